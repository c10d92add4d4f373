// The demo company's catalogs (dist/demo/empresa.SQL) load on both engines beside the demo's
// accounting database: every general catalog has rows, one currency is the base, the accounts
// of warehouses and suppliers are in the chart, and every department is one of its cost centres.
#include "support/contabilidad.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QFile>

namespace talvero::test {
namespace {

class DemoCatalogos : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        loadDemoCompany(gCnn);
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
    }
    static QStringList columna(const QString& sql)
    {
        QStringList lista;
        for (db::Recordset rs = gCnn.execute(sql); !rs.eof(); rs.moveNext())
            lista << MenuModulo::NzTexto(rs.value(0));
        return lista;
    }
    bool existe(const QString& sql, const QString& codigo) { return !conta->ejecuta(sql, {codigo}).eof(); }
};

TEST_F(DemoCatalogos, EveryCatalogHasRowsThatTheAccountingDatabaseKnows)
{
    for (const char* tabla : {"INV_Almacen", "INV_TipoOrigenDestino", "INV_TipoEntradaSalida", "GEN_TipoMoneda",
                              "GEN_TipoImpuesto", "GEN_Proveedor", "GEN_SubDirecDepa", "INV_DestinosPartidas"})
        EXPECT_GE(columna(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabla))).value(0).toInt(),
                  2)
            << tabla;
    EXPECT_EQ(columna(QStringLiteral("SELECT TIM_Clave FROM GEN_TipoMoneda WHERE TIM_Activo = 1")),
              QStringList{QStringLiteral("1")});

    const QString cuenta = QStringLiteral("SELECT CCTAS FROM CUENTAS WHERE CCTAS = ?");
    for (const QString& c :
         columna(QStringLiteral("SELECT ALM_CuentaContab FROM INV_Almacen")) +
             columna(QStringLiteral("SELECT PRO_CuentaContab FROM GEN_Proveedor WHERE PRO_Clave <> 0")) +
             columna(QStringLiteral("SELECT INV_DestinoPartidaAlterna FROM INV_DestinosPartidas")))
        EXPECT_TRUE(existe(cuenta, c)) << c.toStdString();

    // Departments: a cost centre of the last level made of the department's function, its
    // directorate and its own key ("01 01 001": function 1, directorate 1, department 1).
    QStringList departamentos;
    for (db::Recordset rs = gCnn.execute(QStringLiteral(
             "SELECT DYD_Funcion, DYD_ClaveDire, DYD_ClaveDepa FROM GEN_DirecDepa WHERE DYD_ClaveDepa <> 0"));
         !rs.eof(); rs.moveNext())
        departamentos << QStringLiteral("%1 %2 %3")
                             .arg(rs.value(0).toInt(), 2, 10, QChar(u'0'))
                             .arg(rs.value(1).toInt(), 2, 10, QChar(u'0'))
                             .arg(rs.value(2).toInt(), 3, 10, QChar(u'0'));
    EXPECT_EQ(departamentos.size(), 3);
    for (const QString& codigo : departamentos) {
        EXPECT_TRUE(existe(
            QStringLiteral("SELECT CCTO_CVE FROM \"Centros de Costo\" WHERE CCTO_CVE = ? AND NIVELA = 1"), codigo))
            << codigo.toStdString();
    }
    // Every directorate with departments exists as a directorate, and so do the sub-directorates'.
    EXPECT_TRUE(
        columna(QStringLiteral("SELECT DISTINCT D.DYD_ClaveDire FROM GEN_DirecDepa D WHERE NOT EXISTS (SELECT 1 FROM "
                               "GEN_DirecDepa R WHERE R.DYD_ClaveDire = D.DYD_ClaveDire AND R.DYD_ClaveDepa = 0)"))
            .isEmpty());
    EXPECT_TRUE(
        columna(QStringLiteral("SELECT S.SDD_ClaveDire FROM GEN_SubDirecDepa S WHERE NOT EXISTS (SELECT 1 FROM "
                               "GEN_DirecDepa R WHERE R.DYD_ClaveDire = S.SDD_ClaveDire AND R.DYD_ClaveDepa = 0)"))
            .isEmpty());
}

} // namespace
} // namespace talvero::test
