// The line sources of the payments' journal entries, on both engines. Each reads its stored
// payment by its folio and gives a charge per document (cheques, chain payments: on the supplier's
// account) or per day (replenishments: on the cash office's account), then one credit to the bank
// for the total, with the columns the generation reads (Cuenta, CentroCosto, Concepto, tipo "C"
// charge / "A" credit, TOTAL, Senal).
#include "payables/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/servicios/decimal.h"
#include "core/servicios/menumodulo.h"
#include "payables/pagos_revision.h"

namespace talvero {

namespace {

class LineasPago {
public:
    void agrega(const QString& cuenta, const QString& concepto, const char* tipo, const Decimal& total)
    {
        filas_.append({cuenta.isNull() ? QStringLiteral("") : cuenta, QStringLiteral(""),
                       concepto.isNull() ? QStringLiteral("") : concepto, QString::fromLatin1(tipo),
                       QVariant::fromValue(total), QStringLiteral("")});
    }
    db::Recordset recordset() const
    {
        return db::Recordset({QStringLiteral("Cuenta"), QStringLiteral("CentroCosto"), QStringLiteral("Concepto"),
                              QStringLiteral("tipo"), QStringLiteral("TOTAL"), QStringLiteral("Senal")},
                             filas_);
    }

private:
    QList<QVariantList> filas_;
};

QString conceptoDocumento(int tipo, const QVariant& referencia, const QVariant& nombre)
{
    static const char* kClases[] = {"", "OC", "RO", "OC ANT.", "RO ANT."};
    return QString::fromLatin1(tipo >= 1 && tipo <= 4 ? kClases[tipo] : "") + u' ' +
           MenuModulo::NzTexto(referencia).trimmed() + u' ' + MenuModulo::NzTexto(nombre).trimmed();
}

// CON_SP_PolizaCheques (folio).
db::Recordset polizaCheques(db::Connection& cnn, const QVariantList& a)
{
    const qint32 folio = MenuModulo::NzLargo(a.value(0));
    LineasPago lineas;
    db::Recordset c = cnn.execute(
        QStringLiteral("SELECT CHE_CtaBanco, CHE_CtaProveedor, CHE_Total FROM CXP_Cheques WHERE CHE_Folio = ?"), {folio});
    if (c.eof()) return lineas.recordset();
    const QString banco = MenuModulo::NzTexto(c.value(0));
    const QString proveedor = MenuModulo::NzTexto(c.value(1));
    const Decimal total = MenuModulo::NzDecimal(c.value(2));
    for (db::Recordset d = cnn.execute(QStringLiteral("SELECT CHD_Tipo, CHD_Referencia, CHD_Nombre, CHD_Importe FROM "
                                                      "CXP_ChequesDet WHERE CHD_Folio = ? ORDER BY CHD_Tipo, CHD_Anio, "
                                                      "CHD_Referencia"),
                                       {folio});
         !d.eof(); d.moveNext())
        lineas.agrega(proveedor, conceptoDocumento(MenuModulo::NzEntero(d.value(0)), d.value(1), d.value(2)), "C",
                      MenuModulo::NzDecimal(d.value(3)));
    lineas.agrega(banco, {}, "A", total);
    return lineas.recordset();
}

// CON_SP_PolizaReposicion (folio).
db::Recordset polizaReposicion(db::Connection& cnn, const QVariantList& a)
{
    const qint32 folio = MenuModulo::NzLargo(a.value(0));
    LineasPago lineas;
    db::Recordset c = cnn.execute(QStringLiteral("SELECT CPR_CtaBanco, CPR_CtaCajaPagadora, CPR_Total FROM "
                                                 "CXP_CajaPagadoraReposicion WHERE CPR_Folio = ?"),
                                  {folio});
    if (c.eof()) return lineas.recordset();
    const QString banco = MenuModulo::NzTexto(c.value(0));
    const QString caja = MenuModulo::NzTexto(c.value(1));
    const Decimal total = MenuModulo::NzDecimal(c.value(2));
    for (db::Recordset d = cnn.execute(QStringLiteral("SELECT CPRD_Fecha, CPRD_Importe FROM CXP_CajaPagadoraReposicionDet "
                                                      "WHERE CPRD_Folio = ? ORDER BY CPRD_Fecha"),
                                       {folio});
         !d.eof(); d.moveNext())
        lineas.agrega(caja,
                      QStringLiteral("CAJA ") + MenuModulo::NzFecha(d.value(0)).date().toString(QStringLiteral("dd/MM/yyyy")),
                      "C", MenuModulo::NzDecimal(d.value(1)));
    lineas.agrega(banco, {}, "A", total);
    return lineas.recordset();
}

// CON_SP_PolizaCadena (folio): each document on the supplier account its chain row keeps.
db::Recordset polizaCadena(db::Connection& cnn, const QVariantList& a)
{
    const qint32 folio = MenuModulo::NzLargo(a.value(0));
    LineasPago lineas;
    db::Recordset c = cnn.execute(
        QStringLiteral("SELECT CPP_CtaBanco, CPP_Total FROM CXP_CadenaProductivaPago WHERE CPP_Folio = ?"), {folio});
    if (c.eof()) return lineas.recordset();
    const QString banco = MenuModulo::NzTexto(c.value(0));
    const Decimal total = MenuModulo::NzDecimal(c.value(1));
    for (db::Recordset d = cnn.execute(
             QStringLiteral("SELECT P.CPPD_Tipo, P.CPPD_Referencia, P.CPPD_Nombre, P.CPPD_Importe, (SELECT "
                            "MAX(D.CPD_CtaProveedor) FROM CXP_CadenaProductiva C INNER JOIN CXP_CadenaProductivaDet D "
                            "ON C.CAP_Folio = D.CPD_Folio WHERE C.CAP_Estatus <> 'B' AND D.CPD_TipoDoc = P.CPPD_Tipo "
                            "AND D.CPD_Anio = P.CPPD_Anio AND D.CPD_Referencia = P.CPPD_Referencia) AS Cuenta FROM "
                            "CXP_CadenaProductivaPagoDet P WHERE P.CPPD_Folio = ? ORDER BY P.CPPD_Tipo, P.CPPD_Anio, "
                            "P.CPPD_Referencia"),
             {folio});
         !d.eof(); d.moveNext())
        lineas.agrega(MenuModulo::NzTexto(d.value(4)),
                      conceptoDocumento(MenuModulo::NzEntero(d.value(0)), d.value(1), d.value(2)), "C",
                      MenuModulo::NzDecimal(d.value(3)));
    lineas.agrega(banco, {}, "A", total);
    return lineas.recordset();
}

} // namespace

void registerPagosProcedures()
{
    db::registerProcedure(QStringLiteral("CON_SP_PolizaCheques"), polizaCheques);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaReposicion"), polizaReposicion);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaCadena"), polizaCadena);
}

} // namespace talvero
