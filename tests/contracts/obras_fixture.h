// The works tests' company: linked to the road board's stand-in accounting database
// (dist/demo/caminos/contabilidad.SQL: accounts "XXXX XXXX XXX" whose second level is the
// budget item, cost centres "XX XX XXX" of residence, program and work), with the procedures of
// core, accounting and contracts registered, and helpers that register a contract and read the
// commitments and the commitment report back.
#pragma once

#include "accounting/procedures.h"
#include "contracts/obras.h"
#include "contracts/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"

#include <gtest/gtest.h>

namespace talvero::test {

inline Decimal importe(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

class ObrasTest : public EnlaceContableTest {
protected:
    static inline const QString kCuenta = QStringLiteral("6100 6151 001");
    static inline const QString kCCosto = QStringLiteral("01 01 001");
    static inline const QString kCuentaSupervision = QStringLiteral("6100 6107 001");

    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        registerContractsProcedures();
        addCompany(gCnn, 1, QStringLiteral("JUNTA DE CAMINOS DEL ESTADO DE CORVINA"));
        gEmpClave = 1;
        gUsuarioID = 1;
        DBINSGRAL.CIANOM = QStringLiteral("JUNTA DE CAMINOS DEL ESTADO DE CORVINA");
        DBINSGRAL.ERFC1 = QStringLiteral("JCE850101AB1");
        conta->ejecutaGuion(QStringLiteral("dist/demo/caminos/contabilidad.SQL"));
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        // The year's budget is the sum of its months.
        Parametros.EMP_ComparaPresupuestoAcumulado = 1;
    }

    // A contract as the registration window gives it.
    static Obras::Renglon contrato(const char* monto = "1000", const QString& numero = QStringLiteral("JC-OP-001/2024"))
    {
        Obras::Renglon r;
        r.folio = 1;
        r.contrato = numero;
        r.fecha = QDate(2024, 3, 4);
        r.oficioAutorizacion = QStringLiteral("OF-DG-115/2024");
        r.numeroObra = QStringLiteral("OB-0117");
        r.nombreObra = QStringLiteral("REHABILITACIÓN DEL TRAMO ALAMEDA - SAN FELIPE");
        r.ejecucionIni = QDate(2024, 3, 15);
        r.ejecucionFin = QDate(2024, 9, 30);
        r.rfcContratista = QStringLiteral("CPS980312K45");
        r.contratista = QStringLiteral("CONSTRUCTORA PEÑA Y SOTO SA DE CV");
        r.programa = QStringLiteral("01 CONSERVACIÓN DE CARRETERAS");
        r.fondo = QStringLiteral("FAFEF");
        r.origen = QStringLiteral("ESTATAL");
        r.tipoInversion = QStringLiteral("OBRA PÚBLICA");
        r.cuenta = kCuenta;
        r.ccosto = kCCosto;
        r.cuentaSupervision = kCuentaSupervision;
        r.ccostoSupervision = kCCosto;
        r.importe = importe(monto);
        return r;
    }
    static Obras::Contexto contexto() { return {QStringLiteral("CARRETERAS ESTATALES"), {}}; }

    qint32 registra(const char* monto = "1000", const QString& numero = QStringLiteral("JC-OP-001/2024"))
    {
        const Obras::Escritura e = Obras::GuardaContrato(gCnn, contrato(monto, numero), contexto());
        EXPECT_TRUE(e.hecho()) << ui.messages().join(u'|').toStdString();
        return e.folio;
    }
    // A change of the kind with its amount (0 for a reprogramming alone).
    Obras::Escritura cambio(qint32 folio, const QString& tipo, const char* monto)
    {
        Obras::Renglon c;
        c.folio = folio;
        c.tipoObra = tipo;
        c.importeMov = importe(monto);
        c.fechaMov = QDate(2024, 4, 10);
        c.oficioAutorizacion = QStringLiteral("ACUERDO ") + tipo;
        c.ejecucionIni = QDate(2024, 3, 15);
        c.ejecucionFin = QDate(2024, 11, 30);
        return Obras::GuardaCambio(gCnn, c, contexto());
    }
    Obras::Escritura pago(qint32 folio, const char* monto)
    {
        Obras::Renglon p;
        p.folio = folio;
        p.importeMov = importe(monto);
        p.fechaMov = QDate(2024, 5, 2);
        p.conceptoMov = QStringLiteral("ESTIMACIÓN 1");
        p.noReferencia = QStringLiteral("FAC-2231");
        p.oficioAutorizacion = QStringLiteral("AUT-PAGO-7");
        return Obras::GuardaPago(gCnn, p);
    }

    // What is committed on an account and cost centre ('' for the account alone).
    Decimal comprometido(const QString& cuenta, const QString& ccosto)
    {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE "
                                                       "PRE_Cuenta = ? AND PRE_CCosto = ?"),
                                        {cuenta, ccosto});
        return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0)).rounded(2);
    }
    // Every committed amount of the works account, whatever the cost centre.
    Decimal comprometidoCuenta()
    {
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta = ?"),
            {kCuenta});
        return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0)).rounded(2);
    }
    // The works rows of the commitment report: committed and exercised sums, and how many.
    struct SumaReporte {
        Decimal comprometido, ejercido;
        int renglones = 0;
    };
    SumaReporte reporte(qint32 folio)
    {
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT SUM(RCO_Importe), SUM(RCO_ImporteEjercido), COUNT(*) FROM COM_CorviReporteCompromiso "
                "WHERE RCO_Origen = 'OB' AND RCO_Folio = ?"),
            {folio});
        return {MenuModulo::NzDecimal(rs.value(0)).rounded(2), MenuModulo::NzDecimal(rs.value(1)).rounded(2),
                MenuModulo::NzLargo(rs.value(2))};
    }
    int cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzLargo(gCnn.execute(sql, valores).value(0));
    }
};

} // namespace talvero::test
