// The line sources of the payments' journal entries, on both engines. Each reads its stored
// payment by its folio and gives a charge per document (cheques, chain payments: on the supplier's
// account) or per day (replenishments: on the cash office's account), then one credit to the bank
// for the total, with the columns the generation reads (Cuenta, CentroCosto, Concepto, tipo "C"
// charge / "A" credit, TOTAL, Senal).
#include "payables/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "payables/pagos_revision.h"

#include <iterator>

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

// A document's charge: kind, reference, name and amount from the third column on, the account in
// the seventh.
void cargoDocumento(LineasPago& lineas, const db::Recordset& rs)
{
    lineas.agrega(MenuModulo::NzTexto(rs.value(6)),
                  conceptoDocumento(MenuModulo::NzEntero(rs.value(2)), rs.value(3), rs.value(4)), "C",
                  MenuModulo::NzDecimal(rs.value(5)));
}

// A replenished day's charge on the cash office's account.
void cargoDia(LineasPago& lineas, const db::Recordset& rs)
{
    lineas.agrega(MenuModulo::NzTexto(rs.value(4)),
                  QStringLiteral("CAJA ") +
                      MenuModulo::NzFecha(rs.value(2)).date().toString(QStringLiteral("dd/MM/yyyy")),
                  "C", MenuModulo::NzDecimal(rs.value(3)));
}

// Each source reads the payment's header and its rows in one statement (the rows joined to the
// header, Null where a payment has none), as one round trip on a server: its first columns are the
// bank account and the total, its third Null where the payment has no rows; `cargo` adds a row's
// charge.
struct FuenteLineasPago {
    const char* nombre;
    const char* sql;
    void (*cargo)(LineasPago&, const db::Recordset&);
};
const FuenteLineasPago kFuentes[] = {
    // Cheques: each document on the supplier's account of the cheque.
    {"CON_SP_PolizaCheques",
     "SELECT C.CHE_CtaBanco, C.CHE_Total, D.CHD_Tipo, D.CHD_Referencia, D.CHD_Nombre, D.CHD_Importe, "
     "C.CHE_CtaProveedor FROM CXP_Cheques C LEFT JOIN CXP_ChequesDet D ON D.CHD_Folio = C.CHE_Folio "
     "WHERE C.CHE_Folio = ? ORDER BY D.CHD_Tipo, D.CHD_Anio, D.CHD_Referencia",
     cargoDocumento},
    {"CON_SP_PolizaReposicion",
     "SELECT C.CPR_CtaBanco, C.CPR_Total, D.CPRD_Fecha, D.CPRD_Importe, C.CPR_CtaCajaPagadora FROM "
     "CXP_CajaPagadoraReposicion C LEFT JOIN CXP_CajaPagadoraReposicionDet D ON D.CPRD_Folio = "
     "C.CPR_Folio WHERE C.CPR_Folio = ? ORDER BY D.CPRD_Fecha",
     cargoDia},
    // Chain payments: each document on the supplier account its chain row keeps.
    {"CON_SP_PolizaCadena",
     "SELECT C.CPP_CtaBanco, C.CPP_Total, P.CPPD_Tipo, P.CPPD_Referencia, P.CPPD_Nombre, "
     "P.CPPD_Importe, (SELECT MAX(D.CPD_CtaProveedor) FROM CXP_CadenaProductiva K INNER JOIN "
     "CXP_CadenaProductivaDet D ON K.CAP_Folio = D.CPD_Folio WHERE K.CAP_Estatus <> 'B' AND "
     "D.CPD_TipoDoc = P.CPPD_Tipo AND D.CPD_Anio = P.CPPD_Anio AND D.CPD_Referencia = "
     "P.CPPD_Referencia) AS Cuenta FROM CXP_CadenaProductivaPago C LEFT JOIN "
     "CXP_CadenaProductivaPagoDet P ON P.CPPD_Folio = C.CPP_Folio WHERE C.CPP_Folio = ? ORDER BY "
     "P.CPPD_Tipo, P.CPPD_Anio, P.CPPD_Referencia",
     cargoDocumento},
};

db::Recordset lineasDe(const FuenteLineasPago& f, db::Recordset rs)
{
    LineasPago lineas;
    if (rs.eof()) return lineas.recordset();
    const QString banco = MenuModulo::NzTexto(rs.value(0));
    const Decimal total = MenuModulo::NzDecimal(rs.value(1));
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(2).isNull()) f.cargo(lineas, rs);
    lineas.agrega(banco, {}, "A", total);
    return lineas.recordset();
}

// A source as its procedure: it reads its statement on the connection it is called on.
struct ProcedimientoFuente {
    int fuente; // in kFuentes
    db::Recordset operator()(db::Connection& cnn, const QVariantList& a) const
    {
        const FuenteLineasPago& f = kFuentes[fuente];
        return lineasDe(f, cnn.execute(QString::fromLatin1(f.sql), {MenuModulo::NzLargo(a.value(0))}));
    }
};

} // namespace

FuenteDePago::FuenteDePago(const QString& procedimiento, qint32 folio)
{
    // A procedure registered in its place under that name is called as always.
    const db::Procedure* registrado = db::findProcedure(procedimiento);
    const ProcedimientoFuente* propio = registrado ? registrado->target<ProcedimientoFuente>() : nullptr;
    if (propio) {
        fuente_ = propio->fuente;
        sentencia_ = {QString::fromLatin1(kFuentes[fuente_].sql), {folio}};
    }
}

db::Recordset FuenteDePago::Lineas(const db::Recordset& leido) const
{
    return lineasDe(kFuentes[fuente_], leido);
}

void registerPagosProcedures()
{
    for (int f = 0; f < int(std::size(kFuentes)); ++f)
        db::registerProcedure(QString::fromLatin1(kFuentes[f].nombre), ProcedimientoFuente{f});
}

} // namespace talvero
