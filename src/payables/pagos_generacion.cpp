// The generation of a payment with its journal entry, and its cancel.
#include "payables/pagos_generacion.h"

#include "accounting/dosbases.h"
#include "accounting/facturaspago.h"
#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "core/db/transaccion.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/workstation.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/pagos_revision.h"
#include "payables/procedures.h"

#include <QDateTime>
#include <QHash>

namespace talvero::PagosGeneracion {

namespace {

using Polizas::InicioDelDia;
using Polizas::TextoNoNulo;

// Every date the generation takes as text passes through here, and callers test the result with
// isValid. A bad payment date refuses the payment, a bad replenishment day gives no key, and a bad
// due date of a chain payment is stored as Null.
QDate leeFechaPago(const QString& texto)
{
    return Polizas::LeeFechaPoliza(texto);
}

qint32 numeroDe(const QString& texto)
{
    return MenuModulo::ValLargo(texto.trimmed());
}

// The document's own folio of the hidden cell: its leading number ("120-2" of an earlier order's
// partial delivery is order 120).
qint32 folioDocDe(const QString& texto)
{
    return qint32(rGenerales::Val(texto.trimmed()));
}

// The year is part of a document's key for kinds 3 and 4 alone; the others key with 0 whatever the
// cell holds. A row of kind 1 with "2023" gives 0, one of kind 3 gives 2023. The checks, the
// stored rows and the chain marks all build their key here, so they agree with one another.
int anioDe(const RenglonPago& r)
{
    return r.tipo == 3 || r.tipo == 4 ? int(rGenerales::Val(r.anio.trimmed())) : 0;
}

// The chain lists' marks of the documents a chain payment pays (or, cancelled, gives back): the
// document's row on its live list turns 'P', so the chain payment's own check sees it paid and the
// list, holding a paid document, can no longer be cancelled (and its document sent elsewhere);
// cancelling the payment returns the rows to 'G', so the documents can be paid again.
QList<db::Connection::Sentencia> MarcasDeCadena(const QList<RenglonPago>& pagados, bool paga)
{
    QList<db::Connection::Sentencia> s;
    const QString a = paga ? QStringLiteral("P") : QStringLiteral("G");
    for (const RenglonPago& p : pagados) {
        // Paying skips rows without a positive amount. Giving back must not look at the amount:
        // CancelaPago builds its rows from kind, year and reference alone, and its query has
        // already kept the amounts above 0.
        if (paga && GLOBALES::ValorMoneda(p.importe) <= Decimal()) continue;
        // The target mark is bound twice, first as the new value and last in the test, so a row
        // that already carries it is left alone. Lists with status 'B' are left out by the
        // subquery, so a document that also appears on a cancelled list changes on its live one.
        s.append({QStringLiteral("UPDATE CXP_CadenaProductivaDet SET CPD_Estatus = ? WHERE CPD_TipoDoc = ? AND "
                                 "CPD_Anio = ? AND CPD_Referencia = ? AND CPD_Estatus <> ? AND CPD_Folio IN "
                                 "(SELECT CAP_Folio FROM CXP_CadenaProductiva WHERE CAP_Estatus <> 'B')"),
                  {a, p.tipo, anioDe(p), p.referencia.trimmed(), a}});
    }
    return s;
}

// A stop inside a generation with its message already chosen: everything is rolled back.
struct Detiene {
    QString mensaje;
    // The control the window should return to, empty when no field is to blame, as with an entry
    // number already in use. It also decides what a silent run shows: Ejecuta still displays a
    // stop that names a control and keeps quiet about one that doesn't.
    QString foco;
};

// The days of a replenishment as keys (each group's marks and values in an IN list from
// db::MarcasDeGrupo): its days are read and marked together, a statement for each would cost a
// round trip each on a server.
QList<QList<QVariantList>> gruposDeDias(const QList<RenglonPago>& dias)
{
    QList<QVariantList> claves;
    for (const RenglonPago& p : dias) {
        const QDate dia = leeFechaPago(p.dia);
        // A day that can't be read gives no key and so never reaches the SQL. It isn't lost from
        // view, though: revisaRenglones walks the rows themselves and refuses the payment on such
        // a day before the marks are written.
        if (dia.isValid()) claves.append(QVariantList{InicioDelDia(dia)});
    }
    return db::GruposDeClaves(gCnn, claves);
}

} // namespace

// What a new payment's save reads under the lock before it writes, sent with the folio's read (in
// one round trip on a server): whether another live payment holds one of its documents, their
// invoice sets, and whether a stored payment carries the bank number typed. Each answer is read
// only where the save asks it, in the order it always did.
struct GeneradorPago::Previas {
    // First, so that what follows is read with the documents held.
    std::optional<PagosRevision::VigenciaDocumentos> vigencia;
    // These are filled by leeGuardado for a new cheque or chain payment. For a replenishment, or a
    // payment not flagged as new, all of them stay empty, sentencias() adds nothing to the batch,
    // and the later steps read what they need directly.
    std::optional<PagosRevision::RevisionDocumentos> revision;
    std::optional<FacturasPago::ConsultaFacturas> facturas;
    std::optional<db::Connection::Sentencia> numero;
    // The answers of each, in turn.
    QList<db::Recordset> deVigencia, deRevision, deFacturas;
    // Optional so that "not asked" stays apart from "asked, and no row came back"; numeroUsado
    // turns the first into nullopt and the second into false.
    std::optional<db::Recordset> deNumero;

    QList<db::Connection::Sentencia> sentencias() const
    {
        // The order here is a contract with reparte, which has nothing but position to tell the
        // answers apart. A statement added or moved here must be added or moved there too.
        QList<db::Connection::Sentencia> l;
        if (vigencia) l += vigencia->Sentencias();
        if (revision) l += revision->Sentencias();
        if (facturas) l += facturas->Sentencias();
        if (numero) l << *numero;
        return l;
    }
    // The answers of sentencias(), in their order.
    void reparte(QList<db::Recordset> respuestas)
    {
        // Cuts the next n answers off the front of the list. With 2 statements for vigencia, 1 for
        // revision, 3 for facturas and the number, 7 answers arrive and are dealt as 0-1, 2, 3-5
        // and 6. The batch must bring one answer per statement, as first(n) may not ask for more
        // than remain.
        const auto toma = [&respuestas](qsizetype n) {
            const QList<db::Recordset> primeras = respuestas.first(n);
            respuestas.remove(0, n);
            return primeras;
        };
        if (vigencia) deVigencia = toma(vigencia->Sentencias().size());
        if (revision) deRevision = toma(revision->Sentencias().size());
        if (facturas) deFacturas = toma(facturas->Sentencias().size());
        // The earlier cuts have removed their answers by now, so the number's own is at the front,
        // whichever of the others were asked.
        if (numero) deNumero = respuestas.value(0);
    }
    // The three that follow dereference their optional, so a caller must first know that it was
    // filled; leeGuardado, exigeVigentes and escribeEmpresa each test it before they call.
    QString ocupado() const { return revision->Mensaje(deRevision); }
    QString cambiado() const { return vigencia->Mensaje(deVigencia); }
    QList<QList<FacturasPago::GrupoFacturas>> grupos() const { return facturas->Grupos(deFacturas); }
    std::optional<bool> numeroUsado() const
    {
        // Without an answer, numeroBancoLibre runs the query itself. With one, any row at all
        // means that the number is in use.
        if (!deNumero) return std::nullopt;
        return !deNumero->eof();
    }
};

// The company's row, held until the transaction ends.
db::Recordset BloqueaPagos(const db::Connection::Sentencia& despues)
{
    // An empty statement means that the caller wants just the lock. The list of answers is then
    // empty, and value(0) gives a default Recordset instead of reading past the end.
    return BloqueaPagos(despues.sql.isEmpty() ? QList<db::Connection::Sentencia>()
                                              : QList<db::Connection::Sentencia>{despues})
        .value(0);
}

QList<db::Recordset> BloqueaPagos(const QList<db::Connection::Sentencia>& despues)
{
    // The lock goes ahead of the caller's statements in the same batch, so whatever they read is
    // read with the row held. Its own answers are cut off at the end: with two lock statements and
    // three reads, five answers come back and mid(2) leaves the three, matched by position to
    // `despues`. Generation and cancel both come through here, which is what makes them wait for
    // each other.
    const QList<db::Connection::Sentencia> bloqueo =
        db::SentenciasDeBloqueo(gCnn, QStringLiteral("GEN_Empresa"), QStringLiteral("EMP_Clave = ?"), {gEmpClave});
    return gCnn.executeBatchAll(bloqueo + despues).mid(bloqueo.size());
}

// The three sets are local statics, built on the first call and alive until the program ends, so
// the reference returned can be kept. The rest of the code asks these values where it can, instead
// of testing the class; a change here reaches the checks, the writes, the entry and the cancel.
const DiferenciasPago& DiferenciasDe(ClasePago clase)
{
    // Each class names what it changes of the defaults (DiferenciasPago in pagos_generacion.h).
    static const DiferenciasPago cheque{
        .ventana = QStringLiteral("frmGeneraCheques"),
        .procedimiento = QStringLiteral("CON_SP_PolizaCheques"),
        .tabla = QStringLiteral("CXP_Cheques"),
        .prefijo = QStringLiteral("CHE_"),
        .documentoPoliza = Polizas::documento::Cheque,
        .bitacora = GLOBALES::bitacora::Cheque,
        .textoBitacora = QStringLiteral("Cheque No.: "),
        .exito = QStringLiteral("Póliza de cheques generada con éxito."),
        .cancelado = QStringLiteral("El cheque está cancelado."),
        .faltaSegunda = QStringLiteral("Debe indicar la cuenta contable del proveedor."),
        .faltanDocumentos = QStringLiteral("Debe indicar los documentos que va a pagar.")};
    // A replenishment marks cash days where the others mark invoices, hence marcaFacturas = false.
    // Its table shares the column endings of the cheques' (Folio, Estatus, TipoPoliza, NoPoliza,
    // Fecha, Total), and the queries built from `prefijo` and `tabla` depend on that.
    static const DiferenciasPago reposicion{
        .ventana = QStringLiteral("frmCajaPagadoraReposicion"),
        .procedimiento = QStringLiteral("CON_SP_PolizaReposicion"),
        .tabla = QStringLiteral("CXP_CajaPagadoraReposicion"),
        .prefijo = QStringLiteral("CPR_"),
        .documentoPoliza = Polizas::documento::ReposicionCaja,
        .bitacora = GLOBALES::bitacora::CajaPagadoraReposicion,
        .textoBitacora = QStringLiteral("Reposición No.: "),
        .marcaFacturas = false,
        .exito = QStringLiteral("Póliza de cheques generada con éxito."),
        .cancelado = QStringLiteral("El cheque está cancelado."),
        .faltaSegunda = QStringLiteral("Debe indicar la cuenta contable de la caja pagadora."),
        .faltanDocumentos = QStringLiteral("Debe indicar los días que va a reponer.")};
    // A chain payment has no bank number, so verifica asks for neither a second account nor a
    // payee and demands the concept instead. That is why faltaSegunda isn't set here. It writes no
    // payee lines either.
    static const DiferenciasPago cadena{.ventana = QStringLiteral("frmCadenasProductivasPagar"),
                                        .procedimiento = QStringLiteral("CON_SP_PolizaCadena"),
                                        .tabla = QStringLiteral("CXP_CadenaProductivaPago"),
                                        .prefijo = QStringLiteral("CPP_"),
                                        .documentoPoliza = Polizas::documento::PagoCadena,
                                        .bitacora = GLOBALES::bitacora::PagoCadenaProductiva,
                                        .textoBitacora = QStringLiteral("Pago Cadena Productiva No.: "),
                                        .numeroBanco = false,
                                        .lineasBeneficiario = false,
                                        .exito = QStringLiteral("Póliza generada con éxito."),
                                        .cancelado = QStringLiteral("El pago de la cadena productiva está cancelado."),
                                        .faltanDocumentos =
                                            QStringLiteral("Debe indicar los documentos que va a pagar.")};
    switch (clase) {
    case ClasePago::Cheque:
        return cheque;
    case ClasePago::Reposicion:
        return reposicion;
    case ClasePago::Cadena:
        return cadena;
    }
    // Reached just by a value outside the enum. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point at a class added without its set.
    return cheque;
}

// MAX over an empty table gives one row holding Null, not an empty result, so the value passes
// through NzLargo. There is no filter on status: if the last folio, 57, is cancelled, the answer
// is still 57 and the next payment takes 58. A caller that stores the next folio must hold the
// payments' lock, as leeGuardado does.
qint32 UltimoFolio(ClasePago clase)
{
    const DiferenciasPago& d = DiferenciasDe(clase);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(%1Folio) AS Ultimo FROM %2").arg(d.prefijo, d.tabla));
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

GeneradorPago::GeneradorPago(const EntradaPago& entrada) : e_(entrada), d_(DiferenciasDe(entrada.clase)) {}

// The way in for a single payment, with its messages shown. PolizasDeRango builds the generator
// itself because it has to set `silencioso` before the run.
ResultadoPago GeneraPago(const EntradaPago& entrada)
{
    GeneradorPago generador(entrada);
    return generador.Ejecuta();
}

// Works on the input alone, before any link or lock is taken, and stops at the first refusal with
// its message and the control to return to. On the way it fills fecha_, numero_, usuario_, total_
// and pagados_, which the later steps use without testing them again, so it has to run first. The
// refusals are shown in a silent run as well.
bool GeneradorPago::verifica(ResultadoPago& r)
{
    auto rehusa = [&](const QString& mensaje, const char* foco) {
        MsgBox(mensaje, vbInformation, e_.titulo);
        r.foco = QString::fromLatin1(foco);
        return false;
    };
    const bool conBanco = d_.numeroBanco;
    if (numeroDe(e_.folio) <= 0) return rehusa(QStringLiteral("Debe indicar el folio."), "txtFolio");
    fecha_ = leeFechaPago(e_.fecha);
    if (!fecha_.isValid()) return rehusa(QStringLiteral("Debe indicar la fecha del cheque."), "txtFecha");
    if (e_.tipo.trimmed().isEmpty() || e_.nombreTipo.trimmed().isEmpty())
        return rehusa(QStringLiteral("Debe indicar el tipo de póliza."), "txtTipo");
    numero_ = numeroDe(e_.numero);
    if (numero_ == 0) return rehusa(QStringLiteral("Debe indicar el número de póliza."), "txtNumero");
    // The user number goes into every line: anything but digits is refused here.
    const QString usuario = e_.usuario.trimmed();
    // Nine digits at most keep the value within an int (999999999 against a limit of 2147483647).
    // Zero doubles as the refusal, so "000" is turned down just as "12a" or an empty cell is.
    bool esNumero = !usuario.isEmpty() && usuario.size() <= 9;
    for (QChar c : usuario)
        esNumero = esNumero && c.isDigit();
    usuario_ = esNumero ? usuario.toInt() : 0;
    if (usuario_ == 0) return rehusa(QStringLiteral("Debe indicar el número de usuario en Brelith."), "txtUsuario");
    if (e_.cuentaBanco.trimmed().isEmpty() || e_.nombreBanco.trimmed().isEmpty())
        return rehusa(QStringLiteral("Debe indicar la cuenta contable del banco."), "txtCtaBanco");
    // Cheques and replenishments need a number, a second account and a payee, since all three are
    // stored and the payee gets lines in the entry. Their concept may be blank; it is demanded of
    // the chain payment alone, in the other branch.
    if (conBanco) {
        if (numeroDe(e_.cheque) == 0)
            return rehusa(QStringLiteral("Debe indicar el número de cheque o transferencia."), "txtCheque");
        if (e_.cuentaSegunda.trimmed().isEmpty() || e_.nombreSegunda.trimmed().isEmpty())
            return rehusa(d_.faltaSegunda, "txtCtaProveedor");
        if (e_.beneficiario.trimmed().isEmpty())
            return rehusa(QStringLiteral("Debe indicar el beneficiario del cheque."), "txtBeneficiario");
    } else if (e_.concepto.trimmed().isEmpty()) {
        return rehusa(QStringLiteral("Debe indicar el concepto."), "txtConcepto");
    }
    // Zero or less is taken as nothing chosen to pay, so the message is the one about missing
    // documents or days. The focus goes to the grid, whose name differs on the replenishment
    // window.
    total_ = GLOBALES::ValorMoneda(e_.total);
    if (!(total_ > Decimal()))
        return rehusa(d_.faltanDocumentos, e_.clase == ClasePago::Reposicion ? "fgPagados" : "fg");
    // This is the state as the window last knew it. The stored status is read again under the lock
    // in leeGuardado, which catches a cancel made from elsewhere in between.
    if (e_.cancelado) return rehusa(d_.cancelado, "txtFolio");
    pagados_.clear();
    // Keeps the rows that are really paid; the checks, the stored rows and the marks all work from
    // this list and not from e_.renglones. Of two rows with 1500.00 and 0.00, the first stays. A
    // replenishment's rows carry a day and no kind, so the range 1 to 4 is asked of documents
    // only.
    for (const RenglonPago& p : e_.renglones) {
        if (!(GLOBALES::ValorMoneda(p.importe) > Decimal())) continue;
        if (e_.clase != ClasePago::Reposicion && (p.tipo < 1 || p.tipo > 4)) continue;
        pagados_.append(p);
    }
    return true;
}

// Returns the message of the first row that can't be paid, or an empty text. leeGuardado calls it
// when no check was sent along with the lock, which is the case of every replenishment. It must
// run under the lock, or a day could be taken between this reading and the marks.
QString GeneradorPago::revisaRenglones()
{
    if (e_.clase == ClasePago::Reposicion) {
        // The first day, in row order, not paid or replenished already.
        QHash<QDate, QString> estados;
        for (const QList<QVariantList>& grupo : gruposDeDias(pagados_)) {
            QVariantList valores;
            const QString lista = db::MarcasDeGrupo(grupo, valores);
            for (db::Recordset rs =
                     gCnn.execute(QStringLiteral("SELECT CJP_Fecha, CJP_Estatus FROM CXP_CajaPagadoraPago "
                                                 "WHERE CJP_Fecha IN (") +
                                      lista + u')',
                                  valores);
                 !rs.eof(); rs.moveNext())
                estados.insert(MenuModulo::NzFecha(rs.value(0)).date(), MenuModulo::NzTexto(rs.value(1)).trimmed());
        }
        for (const RenglonPago& p : pagados_) {
            const QDate dia = leeFechaPago(p.dia);
            // Three cases share one refusal: a day that can't be read, a day with no row in the
            // table (not paid) and a day whose status isn't blank. With the 3rd blank and the 4th
            // at 'P', the message names the 4th. Blank is also the state that the UPDATE in
            // escriturasEmpresa asks for.
            if (!dia.isValid() || !estados.contains(dia) || !estados.value(dia).isEmpty())
                return QStringLiteral("El día ") + p.dia +
                       QStringLiteral(" ya fue repuesto o no está pagado, Verifique...");
        }
        return {};
    }
    // The same check that leeGuardado otherwise sends with the lock, read here on its own. The
    // member tells it which of the two windows is asking.
    const PagosRevision::MiembroRevision miembro = e_.clase == ClasePago::Cheque
                                                       ? PagosRevision::MiembroRevision::GeneraCheques
                                                       : PagosRevision::MiembroRevision::CadenasPagar;
    QList<PagosRevision::DocumentoEnCanal> documentos;
    for (const RenglonPago& p : pagados_)
        documentos.append({p.tipo, anioDe(p), p.referencia.trimmed()});
    return PagosRevision::DocumentoOcupado(miembro, documentos);
}

// The documents paid as the check of what is stored keys them.
QList<PagosRevision::DocumentoPagado> GeneradorPago::documentosPagados() const
{
    QList<PagosRevision::DocumentoPagado> documentos;
    for (const RenglonPago& p : pagados_)
        documentos.append({p.tipo, anioDe(p), p.referencia.trimmed(), folioDocDe(p.folioDoc)});
    return documentos;
}

// The same four values as documentosPagados, in the type the invoice side takes. Both lists are
// filled by position, so kind, year, reference and folio have to keep this order.
QList<FacturasPago::DocumentoPagable> GeneradorPago::documentosPagables() const
{
    QList<FacturasPago::DocumentoPagable> documentos;
    for (const RenglonPago& p : pagados_)
        documentos.append({p.tipo, anioDe(p), p.referencia.trimmed(), folioDocDe(p.folioDoc)});
    return documentos;
}

// A new payment's writes on the company side, to go together: its header, its rows, the marks
// (the invoices of its documents' sets, or its cash days) and the log line.
QList<db::Connection::Sentencia>
GeneradorPago::escriturasEmpresa(qint32 folio, qint32 banco, const QList<QList<FacturasPago::GrupoFacturas>>& grupos)
{
    // Nothing is executed here. The statements go back to escribeEmpresa, which sends them in one
    // batch with the entry's row, so they succeed or are rolled back together. The caller must
    // have settled `folio` and `banco` already, as both are written into the header.
    const QDateTime fecha = InicioDelDia(fecha_);
    const QVariant total = QVariant::fromValue(total_);
    QList<db::Connection::Sentencia> escrituras;
    switch (e_.clase) {
    case ClasePago::Cheque:
        // The stored form is 1 for a transfer, and for any cheque when PAR_MomentoPagadoCheque is
        // on. usoDeNumero searches with the same rule. If the two drifted apart, a number stored
        // under form 1 would be looked for under 0 and appear free.
        escrituras.append(
            {QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, "
                            "CHE_CtaBanco, CHE_NoCheque, CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, "
                            "CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono) VALUES (?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?, 'G', ?, ?)"),
             {folio, fecha, TextoNoNulo(e_.tipo.trimmed()), numero_, TextoNoNulo(e_.cuentaBanco.trimmed()), banco,
              TextoNoNulo(e_.cuentaSegunda.trimmed()), TextoNoNulo(e_.concepto), TextoNoNulo(e_.beneficiario), total,
              (Parametros.PAR_MomentoPagadoCheque || e_.transferencia) ? 1 : 0, e_.paraAbono ? 1 : 0}});
        break;
    case ClasePago::Reposicion:
        escrituras.append(
            {QStringLiteral("INSERT INTO CXP_CajaPagadoraReposicion (CPR_Folio, CPR_Fecha, CPR_TipoPoliza, "
                            "CPR_NoPoliza, CPR_CtaBanco, CPR_NoCheque, CPR_CtaCajaPagadora, CPR_Concepto, "
                            "CPR_Beneficiario, CPR_Total, CPR_Estatus, CPR_Transferencia, CPR_ParaAbono) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'G', ?, ?)"),
             {folio, fecha, TextoNoNulo(e_.tipo.trimmed()), numero_, TextoNoNulo(e_.cuentaBanco.trimmed()), banco,
              TextoNoNulo(e_.cuentaSegunda.trimmed()), TextoNoNulo(e_.concepto), TextoNoNulo(e_.beneficiario), total,
              e_.transferencia ? 1 : 0, e_.paraAbono ? 1 : 0}});
        break;
    case ClasePago::Cadena: {
        // The due date is optional: without a readable one, a Null that still carries the
        // date-time type is bound. This header has no columns for a bank number, a second account
        // or a payee.
        const QDate vence = leeFechaPago(e_.fechaVence);
        escrituras.append(
            {QStringLiteral("INSERT INTO CXP_CadenaProductivaPago (CPP_Folio, CPP_Fecha, CPP_FechaVen, "
                            "CPP_TipoPoliza, CPP_NoPoliza, CPP_CtaBanco, CPP_Concepto, CPP_Total, CPP_Estatus) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'G')"),
             {folio, fecha, vence.isValid() ? QVariant(InicioDelDia(vence)) : QVariant(QMetaType(QMetaType::QDateTime)),
              TextoNoNulo(e_.tipo.trimmed()), numero_, TextoNoNulo(e_.cuentaBanco.trimmed()), TextoNoNulo(e_.concepto),
              total}});
        break;
    }
    }

    // The rows go in together: a statement for each would cost a round trip each on a server.
    QList<QVariantList> filas;
    if (e_.clase == ClasePago::Reposicion) {
        // The days can be converted without a test because revisaRenglones has already refused a
        // payment with an unreadable one.
        for (const RenglonPago& p : pagados_)
            filas.append(
                {folio, InicioDelDia(leeFechaPago(p.dia)), QVariant::fromValue(GLOBALES::ValorMoneda(p.importe))});
        escrituras.append(db::FilasInsertadas(QStringLiteral("CXP_CajaPagadoraReposicionDet"),
                                              QStringLiteral("CPRD_Folio CPRD_Fecha CPRD_Importe").split(u' '), filas));
    } else {
        // The values follow the column names listed below: folio, kind, document folio, name,
        // amount, reference, year. Both detail tables name their columns in that same order under
        // different prefixes, so one list of rows serves either; a column added to one needs its
        // own handling.
        for (const RenglonPago& p : pagados_)
            filas.append({folio, p.tipo, folioDocDe(p.folioDoc), TextoNoNulo(p.nombre),
                          QVariant::fromValue(GLOBALES::ValorMoneda(p.importe)), TextoNoNulo(p.referencia.trimmed()),
                          anioDe(p)});
        const bool cheque = e_.clase == ClasePago::Cheque;
        escrituras.append(db::FilasInsertadas(
            cheque ? QStringLiteral("CXP_ChequesDet") : QStringLiteral("CXP_CadenaProductivaPagoDet"),
            (cheque ? QStringLiteral("CHD_Folio CHD_Tipo CHD_FolioDoc CHD_Nombre CHD_Importe CHD_Referencia CHD_Anio")
                    : QStringLiteral("CPPD_Folio CPPD_Tipo CPPD_FolioDoc CPPD_Nombre CPPD_Importe "
                                     "CPPD_Referencia CPPD_Anio"))
                .split(u' '),
            filas));
    }
    // A chain payment marks twice: here its documents' rows on the live list, and below the
    // invoices, as a cheque does.
    if (e_.clase == ClasePago::Cadena) escrituras += MarcasDeCadena(pagados_, true);

    if (d_.marcaFacturas) {
        escrituras += FacturasPago::MarcasDePago(gCnn, grupos, {e_.tipo.trimmed(), numero_, fecha_, folio});
    } else {
        for (const QList<QVariantList>& grupo : gruposDeDias(pagados_)) {
            // The four SET values go in first because their marks come before the IN list in the
            // statement; MarcasDeGrupo then receives the list to put the group's days in. A value
            // added to the SET part belongs before that call.
            QVariantList valores{TextoNoNulo(e_.tipo.trimmed()), numero_, fecha,
                                 TextoNoNulo(e_.cuentaSegunda.trimmed())};
            const QString lista = db::MarcasDeGrupo(grupo, valores);
            // The test on a blank status keeps a day that already belongs to another replenishment
            // from being overwritten with this entry's type, number and date.
            escrituras.append({QStringLiteral("UPDATE CXP_CajaPagadoraPago SET CJP_TipoPoliza = ?, CJP_NoPoliza = ?, "
                                              "CJP_FechaPoliza = ?, CJP_Estatus = 'P', CJP_CtaCaja = ? WHERE "
                                              "CJP_Estatus = '' AND CJP_Fecha IN (") +
                                   lista + u')',
                               valores});
        }
    }

    escrituras.append(
        GLOBALES::LineaBitacora(d_.bitacora, GLOBALES::bitacora::Alta,
                                d_.textoBitacora + QString::number(folio) + QStringLiteral(" Total: ") + e_.total));
    return escrituras;
}

// Whether a stored cheque or replenishment of the account and form carries the number.
db::Connection::Sentencia GeneradorPago::usoDeNumero(qint32 numero) const
{
    // Cheques and replenishments draw on the same numbers of a bank account, so both tables are
    // searched, within one form (cheque or transfer). Status isn't asked: the number of a
    // cancelled payment still counts as used. A replenishment's form comes from its transfer flag
    // alone, matching how its header is stored.
    const QString cuenta = e_.cuentaBanco.trimmed();
    const int forma =
        e_.clase == ClasePago::Cheque && Parametros.PAR_MomentoPagadoCheque ? 1 : (e_.transferencia ? 1 : 0);
    return {QStringLiteral("SELECT 1 FROM CXP_Cheques WHERE CHE_CtaBanco = ? AND CHE_NoCheque = ? AND "
                           "CHE_Transferencia = ? UNION ALL SELECT 1 FROM CXP_CajaPagadoraReposicion "
                           "WHERE CPR_CtaBanco = ? AND CPR_NoCheque = ? AND CPR_Transferencia = ?"),
            {cuenta, numero, forma, cuenta, numero, forma}};
}

// `contador`: the account's counter row, held until the entry commits and read as it stands once
// held; `usadoTecleado`: whether the number typed is in use, when already read. The counter's new
// value goes in `nuevoContador`, to be written with the entry's lines.
qint32 GeneradorPago::numeroBancoLibre(qint32 numero, const db::Recordset& contador, std::optional<bool> usadoTecleado,
                                       QString& aviso, QString& rechazo, db::Connection::Sentencia& nuevoContador)
{
    const QString cuenta = e_.cuentaBanco.trimmed();
    // An account may have no counter row. Then `actual` is 0 and no counter is written, but the
    // number is still tested against the stored payments.
    const bool conContador = !contador.eof();
    const qint32 actual = conContador ? MenuModulo::NzLargo(contador.value(0)) : 0;
    auto usado = [&](qint32 n) {
        // The answer read together with the lock is good for the typed number and no other. Each
        // further candidate in the search costs its own query.
        if (n == numero && usadoTecleado) return *usadoTecleado;
        const db::Connection::Sentencia s = usoDeNumero(n);
        return !gCnn.execute(s.sql, s.params).eof();
    };
    qint32 n = numero;
    // The number the window proposed, taken by another workstation meanwhile: the next free one.
    // A number typed instead is refused when in use.
    const bool propuesto = numero == e_.chequePropuesto;
    // The search starts from the counter when that is ahead. Say 120 was proposed, the counter
    // stands at 125, and 125 turns out to be used: n jumps to 125, the loop moves it to 126, and
    // the notice tells the user that 120 became 126.
    if (propuesto && conContador && actual > n) n = actual;
    if (propuesto) {
        while (usado(n))
            ++n;
    } else if (usado(n)) {
        rechazo = QStringLiteral("El número ") + QString::number(n) +
                  QStringLiteral(" ya fue utilizado en la cuenta ") + cuenta + QStringLiteral(", Verifique...");
        // The caller must look at `rechazo` and not at this 0. No counter has been prepared at
        // this point, so a refusal leaves nothing to write.
        return 0;
    }
    if (n != numero)
        aviso = QStringLiteral("El número ") + QString::number(numero) +
                QStringLiteral(" ya ha sido utilizado. El número actual se cambiará a: ") + QString::number(n);
    // Counters never go back.
    if (conContador && n + 1 > actual)
        nuevoContador = ModContabilidad::ActualizaFolioBanco(cuenta, n, e_.transferencia);
    return n;
}

void GeneradorPago::ConfirmaEmpresa()
{
    gCnn.CommitTrans();
}

namespace {

// A failure of the generation. A link to either database lost on the way is told in the
// program's words, not the driver's: before the commits nothing was kept; at the company's commit
// whether it took the payment is settled by the next posting from what it stores.
void muestraFallaPago(const std::exception& e, const QString& titulo, bool alConfirmar)
{
    Polizas::MuestraFallaGuardado(e, titulo, QStringLiteral("pago"), alConfirmar,
                                  QStringLiteral("No se guardó el pago ni su póliza."));
}

} // namespace

// What a generation carries from one step to the next.
struct GeneradorPago::Curso {
    QString tipo;     // the entry type, trimmed
    qint32 folio = 0; // the folio stored (moved when another workstation took it)
    QString avisoFolio, avisoBanco;
    bool guarda = false; // a new payment: its rows are stored; else its entry is posted again
    Previas previas;
    // Read by its ends: the first answer is the entry number's test and the last one the counter.
    // What the hold on the counter row may return in between isn't used.
    QList<db::Recordset> contable; // the entry number's test and, with a bank number, the counter
    // Stays 0 when no number is taken: for a chain payment, and for a stored payment posted again,
    // whose header already has its number.
    qint32 banco = 0;
    // An empty statement means that the counter doesn't move.
    db::Connection::Sentencia contador; // the counter's new value, written with the lines
    QList<Polizas::LineaDiario> lineas;
};

// Runs the whole posting over two databases. The input is checked, the link opened, and the stored
// payment read under the company's lock; then the numbers are reserved on the accounting side, the
// company rows written and the entry written from them. Accounting commits first and the company
// after it. On any return before the end, r.generado isn't set.
ResultadoPago GeneradorPago::Ejecuta()
{
    ResultadoPago r;
    if (!verifica(r)) return r;
    // A run that keeps the link open for many payments (Rango) keeps it open.
    Polizas::ProtocoloDosBases protocolo;
    if (!protocolo.AbreEnlace()) return r;

    Curso c;
    c.tipo = e_.tipo.trimmed();
    c.folio = numeroDe(e_.folio);
    try {
        // The order of these steps matters. The company's rows are locked before the accounting
        // ones. The bank number is reserved before escribeEmpresa because the header stores it,
        // and the entry comes after because its lines are read from the payment just written.
        protocolo.BloqueaYSalda();
        protocolo.IniciaEmpresa();
        leeGuardado(c);
        protocolo.IniciaContable();
        reservaNumeros(c);
        escribeEmpresa(c);
        escribeAsiento(c, protocolo);
        // Still inside the first try: if this commit fails, both sides are undone. Once it
        // returns, the entry stands, and a later failure has to be handled differently.
        protocolo.ConfirmaContable();
        r.numeroBanco = c.banco;
    } catch (const Detiene& alto) {
        protocolo.Deshace();
        // In a silent run, a payment whose entry already exists is passed over without a box,
        // while a stop that names a control, such as a cancelled cheque, is still shown.
        if (!silencioso || !alto.foco.isEmpty()) MsgBox(alto.mensaje, vbInformation, e_.titulo);
        r.foco = alto.foco;
        return r;
    } catch (const std::exception& ex) {
        protocolo.Deshace();
        muestraFallaPago(ex, e_.titulo, false);
        return r;
    }
    // A separate try because the accounting side has committed and can't be rolled back any more.
    // No Deshace is called here, and the failure is reported as one at the commit. What allows it
    // to be settled later is the pending row that escribeAsiento stored along with the lines.
    try {
        protocolo.ConfirmaEmpresa([this] { ConfirmaEmpresa(); });
    } catch (const std::exception& ex) {
        muestraFallaPago(ex, e_.titulo, true);
        return r;
    }
    // Comes after both commits. Any earlier, and the pending row could be gone while the company's
    // side was still in doubt.
    protocolo.TerminaPendiente();

    QString mensaje = d_.exito;
    if (!c.avisoFolio.isEmpty()) mensaje += u'\n' + c.avisoFolio;
    if (!c.avisoBanco.isEmpty()) mensaje += u'\n' + c.avisoBanco;
    if (!silencioso) MsgBox(mensaje, vbInformation, e_.titulo);
    // Set at the very end, so a caller that sees it true knows that both databases committed. The
    // folio returned is the one stored, which may differ from the one typed.
    r.generado = true;
    r.folio = c.folio;
    r.numeroPoliza = numero_;
    return r;
}

// Under the payments' lock: the folio as stored, read with a new payment's checks (in one round
// trip on a server). A folio another workstation stored after the window proposed it moves to
// the next; a cancelled payment, or a document another payment took meanwhile, stops it.
void GeneradorPago::leeGuardado(Curso& c)
{
    // A replenishment pays days, not documents, so it has none of these checks to send. A payment
    // not flagged as new normally exists already and needs none.
    if (e_.nuevo && e_.clase != ClasePago::Reposicion) {
        QList<PagosRevision::DocumentoEnCanal> enCanal;
        for (const RenglonPago& p : pagados_)
            enCanal.append({p.tipo, anioDe(p), p.referencia.trimmed()});
        c.previas.vigencia.emplace(documentosPagados());
        c.previas.revision.emplace(e_.clase == ClasePago::Cheque ? PagosRevision::MiembroRevision::GeneraCheques
                                                                 : PagosRevision::MiembroRevision::CadenasPagar,
                                   enCanal);
        if (d_.marcaFacturas) c.previas.facturas.emplace(gCnn, documentosPagables());
        if (d_.numeroBanco) c.previas.numero = usoDeNumero(numeroDe(e_.cheque));
    }
    // The status query goes first and the checks after it, so takeFirst leaves exactly the answers
    // that reparte expects. All of them are read after the lock, in the same batch.
    QList<db::Recordset> leido = BloqueaPagos(
        QList<db::Connection::Sentencia>{
            {QStringLiteral("SELECT %1Estatus FROM %2 WHERE %1Folio = ?").arg(d_.prefijo, d_.tabla), {c.folio}}} +
        c.previas.sentencias());
    const db::Recordset guardado = leido.takeFirst();
    c.previas.reparte(std::move(leido));
    c.guarda = guardado.eof();
    // The window proposed a folio that another workstation stored first. With 120 typed and 123 as
    // the highest stored, the cheque becomes 124. The lock is held, so no other generation can
    // take 124 before this one commits. The change is told at the end, with the success message.
    if (!c.guarda && e_.clase == ClasePago::Cheque && e_.nuevo) {
        const qint32 tecleado = c.folio;
        c.folio = UltimoFolio(e_.clase) + 1;
        c.avisoFolio = QStringLiteral("El folio ") + QString::number(tecleado) +
                       QStringLiteral(" ya ha sido utilizado por otro cheque. El folio actual se cambiará a: ") +
                       QString::number(c.folio);
        c.guarda = true;
    }
    // Concerns a payment that is already stored and is being posted again; status 'B' is the one
    // CancelaPago writes.
    if (!c.guarda && MenuModulo::NzTexto(guardado.value(0)).trimmed() == u"B")
        throw Detiene{d_.cancelado, QStringLiteral("txtFolio")};
    // Both checks are for a payment about to be stored. One that is stored already skips them, as
    // its rows and marks aren't written again.
    if (c.guarda) {
        const QString ocupado = c.previas.revision ? c.previas.ocupado() : revisaRenglones();
        if (!ocupado.isEmpty()) throw Detiene{ocupado, QStringLiteral("fg")};
        exigeVigentes(c);
    }
}

// Inside the company transaction, with the documents held: each one is still stored as its row
// was typed (not cancelled, not carried over to the prior-year debts meanwhile), or nothing is
// written and the clerk is told which one changed.
void GeneradorPago::exigeVigentes(const Curso& c) const
{
    if (e_.clase == ClasePago::Reposicion) return;
    // Uses the answers read with the lock when they exist. Otherwise, for a payment not flagged as
    // new whose folio turned out not to be stored, it reads them now, still under the lock.
    const QString cambiado =
        c.previas.vigencia ? c.previas.cambiado() : PagosRevision::DocumentoCambiado(documentosPagados());
    if (!cambiado.isEmpty()) throw Detiene{cambiado, QStringLiteral("fg")};
}

// Inside the accounting transaction: the entry number stays the one typed (in use, or being
// written by another session, nothing is written); a new payment holds its account's counter
// row until the entry commits, read with it in one round trip on a server, and takes the bank
// number.
void GeneradorPago::reservaNumeros(Curso& c)
{
    // A stored payment posted again keeps the bank number of its header, so it neither holds nor
    // moves the counter.
    const bool conBanco = c.guarda && d_.numeroBanco;
    // Transfers and cheques are counted apart, in two columns of the same account's row.
    const QString columnaBanco = e_.transferencia ? QStringLiteral("FOLIOT") : QStringLiteral("FOLIO");
    QList<db::Connection::Sentencia> previasContables{
        ModContabilidad::NumeroPolizaOcupado(gCnnContable, c.tipo, numero_, usuario_)};
    if (conBanco)
        previasContables.append(db::SentenciasDeRetencion(QStringLiteral("BANCOS"), {columnaBanco},
                                                          QStringLiteral("CUENTA = ?"), {e_.cuentaBanco.trimmed()}));
    c.contable = gCnnContable.executeBatchAll(previasContables);
    // Any row means that the number can't be used. There is no control to return to, so a range
    // run passes over such a payment quietly.
    if (!c.contable.constFirst().eof())
        throw Detiene{QStringLiteral("Ya existe la póliza. No se genero. Verifique..."), QString()};
    if (!conBanco) return;
    QString rechazo;
    c.banco = numeroBancoLibre(numeroDe(e_.cheque), c.contable.constLast(), c.previas.numeroUsado(), c.avisoBanco,
                               rechazo, c.contador);
    // Both transactions are open by now, and the throw is what has them rolled back: the payment
    // isn't stored with a number already in use.
    if (!rechazo.isEmpty()) throw Detiene{rechazo, QStringLiteral("txtCheque")};
    DespuesDe(QStringLiteral("banco"));
}

// The company side in one batch: a new payment's rows, the entry's row in CON_PolizasGeneradas
// (a stored payment posted again keeps its document row of the former posting), the log line of
// the entry and, when it can go with them, the lines' source; then the entry's lines from it.
void GeneradorPago::escribeEmpresa(Curso& c)
{
    QList<db::Connection::Sentencia> escrituras;
    // Three cases for the invoice groups: none when the class marks days, those read with the lock
    // when they were asked for there, and otherwise a reading made now.
    if (c.guarda)
        escrituras =
            escriturasEmpresa(c.folio, c.banco,
                              !d_.marcaFacturas    ? QList<QList<FacturasPago::GrupoFacturas>>()
                              : c.previas.facturas ? c.previas.grupos()
                                                   : FacturasPago::FacturasDeDocumentos(gCnn, documentosPagables()));
    escrituras.append(
        Polizas::PolizaGenerada(d_.ventana, c.tipo, numero_, usuario_, fecha_, {{d_.documentoPoliza, c.folio}}, true));
    // Written for a new payment and for one posted again. The log line of the payment's creation
    // is added by escriturasEmpresa, and so goes in for the new one alone.
    escrituras.append(
        GLOBALES::LineaBitacora(d_.bitacora, GLOBALES::bitacora::Impresion,
                                d_.textoBitacora + QString::number(c.folio) + QStringLiteral(" Total: ") + e_.total));
    // The statement is empty when the procedure registered under this name isn't one of the
    // built-in sources. That replacement can't be folded into the batch, so it is called
    // afterwards on the same connection and, being inside the transaction, finds the payment's
    // rows in place.
    const FuenteDePago fuenteDePago(d_.procedimiento, c.folio);
    const bool fuenteJunta = !fuenteDePago.Sentencia().sql.isEmpty();
    // Has to be the last statement: it reads the header and rows that the ones before it insert,
    // and its result is what executeBatch is relied on to return.
    if (fuenteJunta) escrituras.append(fuenteDePago.Sentencia());
    const db::Recordset leidas = gCnn.executeBatch(escrituras);
    if (c.guarda)
        for (const char* paso : {"cabecera", "renglones", "marcas", "bitacora"})
            DespuesDe(QString::fromLatin1(paso));
    DespuesDe(QStringLiteral("polizas"));
    c.lineas = lineasDelAsiento(c.tipo, fuenteJunta ? fuenteDePago.Lineas(leidas)
                                                    : gCnn.callProcedure(d_.procedimiento, {c.folio}));
}

// The entry's lines: the concept's pieces, the payee's (cheques and replenishments), then the
// source's classified lines. A source with no line, or a Null first total, stops the generation.
QList<Polizas::LineaDiario> GeneradorPago::lineasDelAsiento(const QString& tipo, db::Recordset rs) const
{
    struct LineaFuente {
        QString cuenta, centroCosto, concepto, tipo, senal;
        // Kept optional to tell a Null total from a zero. A Null on the first line stops the
        // generation, while on a later line it is posted as 0.
        std::optional<Decimal> total;
    };
    QList<LineaFuente> fuente;
    for (; !rs.eof(); rs.moveNext()) {
        LineaFuente l;
        l.cuenta = MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta")));
        l.centroCosto = MenuModulo::NzTexto(rs.value(QStringLiteral("CentroCosto")));
        l.concepto = MenuModulo::NzTexto(rs.value(QStringLiteral("Concepto")));
        l.tipo = MenuModulo::NzTexto(rs.value(QStringLiteral("tipo"))).trimmed();
        l.senal = MenuModulo::NzTexto(rs.value(QStringLiteral("Senal")));
        const QVariant t = rs.value(QStringLiteral("TOTAL"));
        if (!t.isNull()) l.total = MenuModulo::NzDecimal(t);
        fuente.append(l);
    }
    // Thrown after the company's rows were sent, so the rollback in Ejecuta takes a new payment
    // away as well; no payment is left without its entry.
    if (fuente.isEmpty() || !fuente.constFirst().total)
        throw Detiene{QStringLiteral("No se encontro información que procesar."), QString()};

    Polizas::LineaDiario base;
    base.fecha = fecha_;
    base.tipo = tipo;
    base.numero = numero_;
    base.usuario = usuario_;
    // "1" marks the lines of a cheque or replenishment paid by transfer. A chain payment gets "0"
    // whatever its flag says.
    base.concilia = e_.clase != ClasePago::Cadena && e_.transferencia ? QStringLiteral("1") : QStringLiteral("0");
    QList<Polizas::LineaDiario> lineas;
    // The concept is split into pieces, a line for each, numbered 1, 2, 3 in cnc2. These lines set
    // no account and no amount; they carry text.
    const QStringList conceptos = Polizas::PiezasConcepto(e_.concepto);
    for (int k = 0; k < conceptos.size(); ++k) {
        Polizas::LineaDiario l = base;
        l.concepto = conceptos.at(k);
        l.cnc2 = k + 1;
        lineas.append(l);
    }
    if (d_.lineasBeneficiario) {
        const QStringList beneficiario = Polizas::PiezasConcepto(e_.beneficiario);
        for (int k = 0; k < beneficiario.size(); ++k) {
            Polizas::LineaDiario l = base;
            l.concepto = beneficiario.at(k);
            l.lado = e_.paraAbono ? QStringLiteral("1") : QString();
            // The payee's pieces count from 11, which keeps them apart from the concept's 1, 2, 3
            // in the same field. Two pieces give 11 and 12.
            l.cnc2 = 11 + k;
            lineas.append(l);
        }
    }
    // A cheque of 1500 that pays documents of 1000 and 500 brings three source lines, "C" 1000,
    // "C" 500 and "A" 1500. They become "D", "D" and "H" with cnc1 1, 2 and 3, and the debits
    // equal the credit.
    int n = 0;
    for (const LineaFuente& f : fuente) {
        ++n;
        QString lado;
        if (f.tipo == u"C")
            lado = QStringLiteral("D");
        else if (f.tipo == u"A")
            lado = QStringLiteral("H");
        else
            continue; // another kind keeps its number but writes no line
        Polizas::LineaDiario l = base;
        l.cuenta = f.cuenta.trimmed();
        // The built-in sources leave the bank credit's concept empty, so that line takes the
        // payment's own. Either text is cut to 30 characters.
        l.concepto = (f.concepto.isEmpty() ? e_.concepto : f.concepto).left(30);
        l.lado = lado;
        l.importe = rGenerales::Redondea2(f.total.value_or(Decimal()));
        l.senal = f.senal;
        l.centroCosto = f.centroCosto.trimmed();
        l.cnc1 = n;
        lineas.append(l);
    }
    return lineas;
}

// The bank counter, the entry's lines and its pending row together: one round trip on a server.
void GeneradorPago::escribeAsiento(Curso& c, Polizas::ProtocoloDosBases& protocolo)
{
    QList<db::Connection::Sentencia> asiento;
    // The pending row identifies the entry by window, type, number, user and date. It is sent in
    // the same batch and transaction as the lines, so one can't exist without the other.
    Polizas::AsientoPendiente pendiente{d_.ventana, c.tipo, numero_, usuario_, fecha_};
    // The bank data joins the pending row only when the counter moves, so the row tells which
    // account, form and number this posting advanced.
    if (!c.contador.sql.isEmpty()) {
        asiento.append(c.contador);
        pendiente.banco = {e_.cuentaBanco.trimmed(), e_.transferencia, c.banco};
    }
    asiento << Polizas::LineasDiario(c.lineas) << protocolo.RegistraPendiente(pendiente);
    gCnnContable.executeBatch(asiento);
    DespuesDe(QStringLiteral("lineas"));
}

// Reads a payment back in the shape a window works with: dates and amounts of the rows as text,
// ready to go through verifica again, as PolizasDeRango does. An unknown folio gives nullopt; a
// cancelled payment is returned, with its status.
std::optional<PagoGuardado> LeePago(ClasePago clase, qint32 folio)
{
    // The header's columns in one order for the three classes; a column a class lacks reads as Null.
    const QString cabecera =
        clase == ClasePago::Cheque
            ? QStringLiteral("SELECT CHE_Fecha, NULL, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque, "
                             "CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Transferencia, CHE_ParaAbono, "
                             "CHE_Estatus, CHE_Total FROM CXP_Cheques WHERE CHE_Folio = ?")
        : clase == ClasePago::Reposicion
            ? QStringLiteral("SELECT CPR_Fecha, NULL, CPR_TipoPoliza, CPR_NoPoliza, CPR_CtaBanco, CPR_NoCheque, "
                             "CPR_CtaCajaPagadora, CPR_Concepto, CPR_Beneficiario, CPR_Transferencia, CPR_ParaAbono, "
                             "CPR_Estatus, CPR_Total FROM CXP_CajaPagadoraReposicion WHERE CPR_Folio = ?")
            : QStringLiteral("SELECT CPP_Fecha, CPP_FechaVen, CPP_TipoPoliza, CPP_NoPoliza, CPP_CtaBanco, NULL, NULL, "
                             "CPP_Concepto, NULL, NULL, NULL, CPP_Estatus, CPP_Total FROM CXP_CadenaProductivaPago "
                             "WHERE CPP_Folio = ?");
    db::Recordset rs = gCnn.execute(cabecera, {folio});
    if (rs.eof()) return std::nullopt;
    PagoGuardado c;
    c.fecha = MenuModulo::NzFecha(rs.value(0)).date();
    // The two classes without a due date select NULL in this position, so the field keeps its
    // default for them.
    if (!rs.value(1).isNull()) c.fechaVence = MenuModulo::NzFecha(rs.value(1)).date();
    c.tipo = MenuModulo::NzTexto(rs.value(2)).trimmed();
    c.numero = MenuModulo::NzLargo(rs.value(3));
    c.cuentaBanco = MenuModulo::NzTexto(rs.value(4));
    c.noCheque = MenuModulo::NzLargo(rs.value(5));
    c.cuentaSegunda = MenuModulo::NzTexto(rs.value(6));
    c.concepto = MenuModulo::NzTexto(rs.value(7));
    c.beneficiario = MenuModulo::NzTexto(rs.value(8));
    c.transferencia = MenuModulo::NzBooleano(rs.value(9));
    c.paraAbono = MenuModulo::NzBooleano(rs.value(10));
    c.estatus = MenuModulo::NzTexto(rs.value(11)).trimmed();
    c.total = MenuModulo::NzDecimal(rs.value(12));
    const QString mascara = QStringLiteral("#,###,###,###.#0");
    // Replenishments end here with rows of day and amount. Kind, year and reference keep their
    // defaults, because the detail table has no such columns.
    if (clase == ClasePago::Reposicion) {
        for (db::Recordset d =
                 gCnn.execute(QStringLiteral("SELECT CPRD_Fecha, CPRD_Importe FROM "
                                             "CXP_CajaPagadoraReposicionDet WHERE CPRD_Folio = ? ORDER BY "
                                             "CPRD_Fecha"),
                              {folio});
             !d.eof(); d.moveNext()) {
            RenglonPago r;
            r.dia = MenuModulo::NzFecha(d.value(0)).date().toString(QStringLiteral("dd/MM/yyyy"));
            r.importe = printmask::formatoNumero(MenuModulo::NzDecimal(d.value(1)), mascara);
            c.renglones.append(r);
        }
        return c;
    }
    const QString detalle =
        clase == ClasePago::Cheque
            ? QStringLiteral("SELECT CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe FROM "
                             "CXP_ChequesDet WHERE CHD_Folio = ? ORDER BY CHD_Tipo, CHD_Anio, CHD_Referencia")
            : QStringLiteral("SELECT CPPD_Tipo, CPPD_Anio, CPPD_Referencia, CPPD_FolioDoc, CPPD_Nombre, CPPD_Importe "
                             "FROM CXP_CadenaProductivaPagoDet WHERE CPPD_Folio = ? ORDER BY CPPD_Tipo, CPPD_Anio, "
                             "CPPD_Referencia");
    for (db::Recordset d = gCnn.execute(detalle, {folio}); !d.eof(); d.moveNext()) {
        RenglonPago r;
        r.tipo = MenuModulo::NzEntero(d.value(0));
        const qint32 anio = MenuModulo::NzLargo(d.value(1));
        // The counterpart of anioDe: the year is shown for kinds 3 and 4 when above 0 and left
        // blank otherwise. The 0 stored for kind 1 comes back as an empty cell, which anioDe would
        // turn into 0 again.
        r.anio = (r.tipo == 3 || r.tipo == 4) && anio > 0 ? QString::number(anio) : QString();
        r.referencia = MenuModulo::NzTexto(d.value(2));
        r.folioDoc = QString::number(MenuModulo::NzLargo(d.value(3)));
        r.nombre = MenuModulo::NzTexto(d.value(4));
        r.importe = printmask::formatoNumero(MenuModulo::NzDecimal(d.value(5)), mascara);
        c.renglones.append(r);
    }
    return c;
}

// A day drops off this list when a generation marks it 'P', and comes back when CancelaPago blanks
// its status. Rows are given as text, oldest day first, in the same format LeePago uses.
QList<RenglonPago> DiasPorReponer()
{
    QList<RenglonPago> dias;
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT C.CJP_Fecha, C.CJP_Total FROM CXP_CajaPagadoraPago C "
                                                        "WHERE C.CJP_Estatus <> 'C' AND C.CJP_Estatus <> 'P' ORDER BY "
                                                        "C.CJP_Fecha"));
         !rs.eof(); rs.moveNext()) {
        RenglonPago r;
        r.dia = MenuModulo::NzFecha(rs.value(0)).date().toString(QStringLiteral("dd/MM/yyyy"));
        r.importe = printmask::formatoNumero(MenuModulo::NzDecimal(rs.value(1)), QStringLiteral("#,###,###,###.#0"));
        dias.append(r);
    }
    return dias;
}

int PolizasDeRango(const QDate& desde, const QDate& hasta, const QString& usuario, const QString& titulo)
{
    // The folios are gathered before any posting starts, so the count for the progress bar is
    // known. The end of the range is exclusive at the following midnight: from the 1st to the 31st
    // takes anything before the next 1st, including a cheque stored with a time of day on the
    // 31st.
    QList<qint32> folios;
    for (db::Recordset rs =
             gCnn.execute(QStringLiteral("SELECT CHE_Folio FROM CXP_Cheques WHERE CHE_Estatus <> 'B' AND "
                                         "CHE_Fecha >= ? AND CHE_Fecha < ? ORDER BY CHE_Folio"),
                          {InicioDelDia(desde), InicioDelDia(hasta.addDays(1))});
         !rs.eof(); rs.moveNext())
        folios.append(MenuModulo::NzLargo(rs.value(0)));
    int escritas = 0;
    ModContabilidad::AbreConexionContable();
    // The flag keeps the link open from one payment to the next, as opening it for each would be
    // repeated work. Its earlier value is put back before CierraConexionContable, so the close
    // runs under the caller's setting and not under the loop's.
    const bool permanente = gConexionContablePermanente;
    gConexionContablePermanente = true;
    ui().progressBegin(titulo, int(folios.size()), true);
    for (int i = 0; i < folios.size(); ++i) {
        // The user may stop the run here. Each payment commits on its own, so the entries already
        // posted remain and are counted in the final message.
        if (!ui().progressStep(i, QStringLiteral("Cheque ") + QString::number(folios.at(i)))) break;
        const std::optional<PagoGuardado> c = LeePago(ClasePago::Cheque, folios.at(i));
        if (!c) continue;
        EntradaPago e;
        e.clase = ClasePago::Cheque;
        e.titulo = titulo;
        e.folio = QString::number(folios.at(i));
        e.fecha = c->fecha.toString(QStringLiteral("dd/MM/yyyy"));
        e.tipo = c->tipo;
        // verifica insists on a name beside each code, and the range has none at hand. The code
        // itself fills the place; the generation doesn't use these names for anything else.
        e.nombreTipo = c->tipo;
        e.numero = QString::number(c->numero);
        e.usuario = usuario;
        e.cuentaBanco = c->cuentaBanco;
        e.nombreBanco = c->cuentaBanco;
        e.cheque = QString::number(c->noCheque);
        e.chequePropuesto = c->noCheque;
        e.cuentaSegunda = c->cuentaSegunda;
        e.nombreSegunda = c->cuentaSegunda;
        e.concepto = c->concepto;
        // verifica refuses an empty payee, and a stored cheque may lack one. The dash lets it
        // through and then appears as the payee's line in the entry.
        e.beneficiario = c->beneficiario.trimmed().isEmpty() ? QStringLiteral("-") : c->beneficiario;
        e.transferencia = c->transferencia;
        e.paraAbono = c->paraAbono;
        // With this off and the folio stored, leeGuardado neither sends the new-payment checks nor
        // moves the folio, and no bank number is taken. Just the entry is posted, under the type,
        // number and date of the header.
        e.nuevo = false;
        e.total = PagosRevision::FormatoImporte(c->total);
        e.renglones = c->renglones;
        GeneradorPago generador(e);
        generador.silencioso = true;
        // A payment that is refused or stopped, for instance because its entry already exists,
        // isn't counted, and the run goes on with the next folio.
        if (generador.Ejecuta().generado) ++escritas;
    }
    ui().progressEnd();
    gConexionContablePermanente = permanente;
    ModContabilidad::CierraConexionContable();
    MsgBox(QString::number(escritas) + QStringLiteral(" póliza(s) de cheques generada(s) con éxito."), vbInformation,
           titulo);
    return escritas;
}

// Cancels the company's side of a payment: its status, the marks on what it paid and a log line,
// in one transaction. The journal entry isn't touched, and the closing message asks the user to
// cancel it. Returns true only after the commit; a refusal, an unknown folio, a payment already
// cancelled or a failure gives false.
bool CancelaPago(ClasePago clase, qint32 folio, const QString& titulo)
{
    const DiferenciasPago& d = DiferenciasDe(clase);
    // A replenishment is paid by cheque: it asks and answers as the cheque does.
    const bool cadena = clase == ClasePago::Cadena;
    // The second button, No, is the default, so pressing Enter through both questions cancels
    // nothing.
    const int estilo = vbYesNo + vbQuestion + vbDefaultButton2;
    if (MsgBox(cadena ? QStringLiteral("¿Está seguro que desea cancelar el pago de la cadena productiva?")
                      : QStringLiteral("¿Está seguro que desea cancelar el Cheque?"),
               estilo, titulo) != vbYes)
        return false;
    if (MsgBox(cadena ? QStringLiteral("Sí cancela el pago ya no podrá recuperarlo, ¿Aun así desea cancelarlo?")
                      : QStringLiteral("Sí cancela el Cheque ya no podrá recuperarlo, ¿Aun así desea cancelarlo?"),
               estilo, titulo) != vbYes)
        return false;

    QString tipo;
    qint32 numero = 0;
    QDate fecha;
    Decimal total;
    try {
        db::Transaccion transaccion(gCnn);
        // The status is read in the same batch as the lock that the generations take, so it can't
        // be changed by one of them between this test and the update below.
        db::Recordset rs = BloqueaPagos(
            {QStringLiteral("SELECT %1Estatus, %1TipoPoliza, %1NoPoliza, %1Fecha, %1Total FROM %2 WHERE %1Folio = ?")
                 .arg(d.prefijo, d.tabla),
             {folio}});
        const QString estatus = rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
        if (rs.eof() || estatus == u"B") return false;
        // The two states that block a cancel are asked of cheques alone: 'E', already delivered,
        // and 'C', in the cashier's hands.
        if (clase == ClasePago::Cheque && (estatus == u"E" || estatus == u"C")) {
            // Rolled back before the message, so the company's row isn't held while the box waits
            // for an answer and other workstations can go on posting.
            transaccion.rollback();
            MsgBox(estatus == u"E" ? QStringLiteral("No puede cancelar el Cheque por que ya fue entregado.")
                                   : QStringLiteral("No puede cancelar el Cheque por que esta en Caja."),
                   vbInformation, titulo);
            return false;
        }
        // Taken from the stored header and not from the window. Type, number and date pick out the
        // marks to release and later name the entry in the closing message.
        tipo = MenuModulo::NzTexto(rs.value(1)).trimmed();
        numero = MenuModulo::NzLargo(rs.value(2));
        fecha = MenuModulo::NzFecha(rs.value(3)).date();
        total = MenuModulo::NzDecimal(rs.value(4));
        gCnn.execute(QStringLiteral("UPDATE %1 SET %2Estatus = 'B' WHERE %2Folio = ?").arg(d.tabla, d.prefijo),
                     {folio});
        // Released days get a blank status again, which is what revisaRenglones requires, so
        // another replenishment can take them. The other columns return to blank values, not to
        // Null.
        if (clase == ClasePago::Reposicion) {
            // Its stored days, those still marked with its entry: a day another replenishment took
            // after a cancel elsewhere keeps that one's marks.
            gCnn.execute(
                QStringLiteral("UPDATE CXP_CajaPagadoraPago SET CJP_TipoPoliza = '', CJP_NoPoliza = 0, "
                               "CJP_FechaPoliza = ?, CJP_Estatus = '', CJP_CtaCaja = '' WHERE CJP_Estatus = 'P' "
                               "AND CJP_TipoPoliza = ? AND CJP_NoPoliza = ? AND CJP_FechaPoliza = ? AND "
                               "CJP_Fecha IN (SELECT CPRD_Fecha FROM CXP_CajaPagadoraReposicionDet WHERE "
                               "CPRD_Folio = ?)"),
                {InicioDelDia(QDate(1900, 1, 1)), tipo, numero, InicioDelDia(fecha), folio});
        } else {
            // Zero amounts are left out here as they were when the payment was stored, where
            // pagados_ kept only positive ones.
            const QString detalle =
                cadena ? QStringLiteral("SELECT CPPD_Tipo, CPPD_Anio, CPPD_Referencia, CPPD_FolioDoc FROM "
                                        "CXP_CadenaProductivaPagoDet WHERE CPPD_Folio = ? AND CPPD_Importe > 0")
                       : QStringLiteral("SELECT CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc FROM CXP_ChequesDet "
                                        "WHERE CHD_Folio = ? AND CHD_Importe > 0");
            QList<FacturasPago::DocumentoPagable> documentos;
            for (db::Recordset det = gCnn.execute(detalle, {folio}); !det.eof(); det.moveNext())
                documentos.append({MenuModulo::NzEntero(det.value(0)), MenuModulo::NzLargo(det.value(1)),
                                   MenuModulo::NzTexto(det.value(2)), MenuModulo::NzLargo(det.value(3))});
            // Receives type, number, date and folio in the order MarcasDePago was given them when
            // the payment was made, so release and mark speak of the same entry.
            FacturasPago::LiberaFacturas(gCnn, documentos, {tipo, numero, fecha, folio});
            if (cadena) {
                // The rows carry kind, year and reference and no amount, which MarcasDeCadena
                // doesn't ask for when giving back. The year goes in as text because anioDe reads
                // it from there.
                QList<RenglonPago> pagados;
                for (db::Recordset det = gCnn.execute(detalle, {folio}); !det.eof(); det.moveNext())
                    pagados.append({MenuModulo::NzEntero(det.value(0)),
                                    QString::number(MenuModulo::NzLargo(det.value(1))),
                                    MenuModulo::NzTexto(det.value(2))});
                for (const db::Connection::Sentencia& s : MarcasDeCadena(pagados, false))
                    gCnn.execute(s.sql, s.params);
            }
        }
        // Written before the commit and on the same connection, so a cancel that fails leaves no
        // log line behind.
        GLOBALES::RecordTrace(gCnn, d.bitacora, GLOBALES::bitacora::Baja,
                              d.textoBitacora + QString::number(folio) + QStringLiteral(" Total: ") +
                                  PagosRevision::FormatoImporte(total));
        transaccion.commit();
    } catch (const std::exception& ex) {
        Polizas::MuestraFalla(ex, titulo,
                              cadena
                                  ? QStringLiteral("No se canceló el pago de la cadena productiva; quedó como estaba.")
                                  : QStringLiteral("No se canceló el cheque; quedó como estaba."));
        return false;
    }
    // Names the entry as type, number and day, for instance "E-45" followed by the date, so that
    // the user can find it in the accounting program.
    const QString poliza = tipo + u'-' + QString::number(numero) + u' ' + fecha.toString(QStringLiteral("dd/MM/yyyy"));
    MsgBox((cadena ? QStringLiteral("Pago Cadena productiva cancelado con éxito.")
                   : QStringLiteral("Cheque cancelado con éxito.")) +
               QStringLiteral("\n\nDebe cancelar la póliza ") + poliza + QStringLiteral(" en Brelith."),
           vbInformation, titulo);
    return true;
}

} // namespace talvero::PagosGeneracion
