// The test fixture of other entries and exits and of requisition returns: the requisitions'
// company (requisicion_fixture.h) with an origin of long name, other movements and returns
// stored as their windows store them, and readers of their status and kardex lines.
#pragma once

#include "reportes_fixture.h"
#include "requisicion_fixture.h"

#include "core/servicios/menumodulo.h"
#include "inventory/movimientoalmacen.h"
#include "inventory/movimientos_datos.h"

namespace talvero::test {

// The golden-page comparison of the stock reports' fixture, for the printouts of these tests.
struct Dorada : ReportesTest {
    using ReportesTest::comparaConGolden;
    using ReportesTest::impreso;
};

class MovimientosTest : public RequisicionTest {
protected:
    using Clase = Inventario::ClaseMovimiento;
    using RequisicionTest::abre;
    using RequisicionTest::teclea;

    // A movement window, loaded and activated as a person opens it.
    std::unique_ptr<VentanaMovimiento> abre(const VarianteMovimiento& v)
    {
        auto w = std::make_unique<VentanaMovimiento>(v);
        EXPECT_TRUE((*w)->Carga()) << ui.messages().join(u'|').toStdString();
        (*w)->Activa();
        return w;
    }
    // A header box typed, validated and its change handled.
    static void teclea(MovimientoAlmacen& m, ControlesDocumento& c, int caja, const QString& texto)
    {
        TecleaMovimiento(m, c, caja, texto);
    }

    // An other entry ('E') or exit ('S') as the window stores it.
    void guardaOtro(qint32 folio, const QString& tipo, int tes, int almacen, const QList<Linea>& lineas,
                    const QString& estatus = QStringLiteral(""), const QDate& fecha = QDate(2024, 3, 20),
                    const QString& observaciones = QStringLiteral("VALE 17"), int origen = 1, int empresa = 1)
    {
        gCnn.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, "
                                    "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CES_Estatus, CES_Observaciones) "
                                    "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {empresa, folio, QDateTime(fecha, QTime(0, 0)), tipo, tes, origen, almacen,
                      estatus.isNull() ? QStringLiteral("") : estatus,
                      observaciones.isNull() ? QStringLiteral("") : observaciones});
        for (int i = 0; i < lineas.size(); ++i) {
            const Decimal q = D(lineas.at(i).cantidad), c = D(lineas.at(i).costo);
            gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, "
                                        "DES_Consecutivo, CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe) "
                                        "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                         {empresa, folio, i, QDateTime(fecha, QTime(0, 0)), codigo(lineas.at(i).producto),
                          QVariant::fromValue(q), QVariant::fromValue(c), QVariant::fromValue((q * c).rounded(2))});
        }
    }

    // A return of requisition `requisicion` as the window stores it.
    void guardaDevolucion(qint32 folio, qint32 requisicion, const QList<Linea>& lineas,
                          const QString& estatus = QStringLiteral(""), const QString& tipo = QStringLiteral("E"),
                          int tes = 2, int almacen = 1, const QDate& fecha = QDate(2024, 3, 22), int origen = 1)
    {
        gCnn.execute(QStringLiteral("INSERT INTO INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                    "TES_Tipo, TES_Clave, TOD_Clave, CRQ_Observaciones, ALM_Clave, CRQ_Estatus, "
                                    "DYD_ClaveDire, DYD_ClaveDepa, CRQ_CuentaMayor, CRQ_FolioREQ) "
                                    "VALUES (1, 1, ?, ?, ?, ?, ?, 'SOBRÓ DE LA OBRA', ?, ?, 10, 101, 5121, ?)"),
                     {folio, QDateTime(fecha, QTime(0, 0)), tipo, tes, origen, almacen,
                      estatus.isNull() ? QStringLiteral("") : estatus, requisicion});
        guardaLineas(QStringLiteral("INV_DetalleDEVREQUISICION"), folio, almacen, lineas, fecha);
    }

    QString estatusDe(Clase clase, qint32 folio)
    {
        return Inventario::EstatusMovimiento(gCnn, clase, {1, 1, folio}).value_or(QStringLiteral("(ninguno)"));
    }

    // The kardex lines of a document: kind, observation, quantity, processing moment.
    QStringList kardexDe(int tipoDocumento, qint32 folio)
    {
        QStringList l;
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT PRD_Codigo, KAR_Tipo, KAR_Observacion, KAR_Cantidad, "
                                        "KAR_VendidoOCompradoA, KAR_FechaProcesada FROM INV_Kardex WHERE "
                                        "KAR_TipoDocumento = ? AND KAR_Folio = ? ORDER BY KAR_Renglon"),
                         {tipoDocumento, folio});
        for (; !rs.eof(); rs.moveNext()) {
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                          rs.value(3).value<Decimal>().toString(), rs.value(4).toString(),
                          MenuModulo::NzFecha(rs.value(5)).toString(QStringLiteral("yyyyMMdd HH:mm:ss")));
        }
        return l;
    }

    QDateTime procesadaDe(Clase clase, qint32 folio)
    {
        const auto& t = Inventario::Tablas(clase);
        return MenuModulo::NzFecha(
            gCnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t.procesada, t.cuerpo, t.folio), {folio})
                .value(0));
    }
};

} // namespace talvero::test
