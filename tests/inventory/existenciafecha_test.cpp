// The stock at a date: the one-seek subquery gives, at every date, what the long form gives (the
// line with the highest number among those dated on or before the date), over back-dated lines,
// also after a replay.
#include "inventario_fixture.h"

#include "inventory/existenciafecha.h"
#include "inventory/reproceso.h"

#include <QRandomGenerator>

namespace talvero::test {
namespace {

using namespace Inventario;

class ExistenciaFechaTest : public InventarioTest {
protected:
    // Lines posted out of date order: each date is drawn anywhere in the first half of 2024.
    void posteaDesordenado(quint32 semilla, int cuantos)
    {
        QRandomGenerator azar(semilla);
        for (int i = 1; i <= cuantos; ++i) {
            const QDate fecha = QDate(2024, 1, 1).addDays(int(azar.bounded(180)));
            const bool salida = azar.bounded(3) == 0;
            postea(documento(salida ? kSalida : kEntrada, fecha, 1 + int(azar.bounded(2)), i),
                   {renglon(1 + int(azar.bounded(3)), "3", "2")});
        }
    }

    // "producto|almacén|existencia|costo" of every product and warehouse with a line at the date.
    QStringList porSubconsulta(const QDate& fecha, const QString& almacen = {})
    {
        const Subconsulta s = ExistenciaAFechaSubconsulta(gCnn.dialect(), 1, fecha, almacen);
        return lista(
            gCnn.execute(QStringLiteral("SELECT INV_Kardex.PRD_Codigo, INV_Kardex.ALM_Clave, EXI_ExistenciaActual, "
                                        "EXI_CostoActual FROM GEN_Producto INNER JOIN ") +
                             s.sql +
                             QStringLiteral(" ON GEN_Producto.PRD_Codigo = INV_Kardex.PRD_Codigo "
                                            "ORDER BY INV_Kardex.PRD_Codigo, INV_Kardex.ALM_Clave"),
                         s.valores));
    }
    QStringList porFormaLarga(const QDate& fecha)
    {
        return lista(gCnn.execute(
            QStringLiteral(
                "SELECT K.PRD_Codigo, K.ALM_Clave, K.KAR_Existencia, K.KAR_Costo FROM INV_Kardex K INNER JOIN "
                "(SELECT PRD_Codigo, ALM_Clave, MAX(KAR_Consecutivo) AS C FROM INV_Kardex WHERE KAR_Fecha <= ? "
                "GROUP BY PRD_Codigo, ALM_Clave) T ON K.PRD_Codigo = T.PRD_Codigo AND K.ALM_Clave = T.ALM_Clave "
                "AND K.KAR_Consecutivo = T.C ORDER BY K.PRD_Codigo, K.ALM_Clave"),
            {QDateTime(fecha, QTime(0, 0))}));
    }
    static QStringList lista(db::Recordset rs)
    {
        QStringList l;
        for (; !rs.eof(); rs.moveNext())
            l << textoFila(rs);
        return l;
    }
};

TEST_F(ExistenciaFechaTest, IgualALaFormaLargaEnCadaFecha)
{
    posteaDesordenado(11, 60);
    for (QDate d(2023, 12, 30); d <= QDate(2024, 7, 2); d = d.addDays(3)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(porSubconsulta(d), porFormaLarga(d));
    }
    // One product and warehouse alone, as the count capture reads it.
    const ExistenciaFecha e = ExistenciaAFecha(gCnn, 1, codigo(1), 1, QDate(2024, 4, 1));
    const QStringList largo = porFormaLarga(QDate(2024, 4, 1)).filter(QStringLiteral("A001|1|"));
    ASSERT_EQ(largo.size(), e.hayLinea ? 1 : 0);
    if (e.hayLinea) {
        EXPECT_EQ(largo.first(), QStringLiteral("A001|1|%1|%2").arg(e.existencia.toString(), e.costo.toString()));
    }
    EXPECT_FALSE(ExistenciaAFecha(gCnn, 1, codigo(1), 1, QDate(2023, 12, 31)).hayLinea);
}

TEST_F(ExistenciaFechaTest, DespuesDeUnReprocesoYConCondicionDeAlmacen)
{
    posteaDesordenado(5, 40);
    for (int p = 1; p <= 3; ++p)
        ReprocesaProducto(gCnn, 1, codigo(p));
    for (QDate d(2024, 1, 1); d <= QDate(2024, 7, 1); d = d.addDays(7)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(porSubconsulta(d), porFormaLarga(d));
        EXPECT_EQ(porSubconsulta(d, QStringLiteral("(X.ALM_Clave = 2)")),
                  porFormaLarga(d).filter(QRegularExpression(QStringLiteral("^A00\\d\\|2\\|"))));
    }
}

} // namespace
} // namespace talvero::test
