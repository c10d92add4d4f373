// The invoices of a payable document and their paid marks.
#include "accounting/facturaspago.h"

#include "accounting/polizas.h"
#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QDateTime>

namespace talvero::FacturasPago {

namespace {

qint32 numeroEntero(const QString& texto, bool* ok)
{
    const QString t = texto.trimmed();
    bool valido = !t.isEmpty() && t.size() <= 9;
    for (QChar c : t)
        valido = valido && c.isDigit();
    if (ok) *ok = valido;
    return valido ? t.toInt() : 0;
}

// The SET and WHERE parts of one invoice set.
struct ClaveFacturas {
    QString tabla, prefijo, donde;
    QVariantList valores;
};
ClaveFacturas claveDe(const GrupoFacturas& g)
{
    if (g.anterior)
        return {QStringLiteral("CXP_ADEFASDetalleFacturas"),
                QStringLiteral("FAC_"),
                QStringLiteral("FAC_TipoDoc = ? AND FAC_Anio = ? AND FAC_FolioDoc = ?"),
                {g.tipo, g.anio, g.folio}};
    return {QStringLiteral("CXP_DetalleFacturas"),
            QStringLiteral("CXP_"),
            QStringLiteral("EMP_Clave = ? AND CXP_Tipo = ? AND CXP_Folio = ?"),
            {Polizas::EmpresaDeFacturas(g.tipo, gEmpClave), g.tipo, g.folio}};
}

QDateTime medianoche(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The invoices whose marks name this payment (its folio, entry and day), on a set's table (its
// column prefix written %P), and the condition's values.
// The paid mark is read with a unary plus here and in the marking: beside the sets of a whole
// payment it would otherwise lead an engine to read every paid (or unpaid) invoice through the
// index of the mark instead of each set through its own.
const QString kMarcadasPor = QStringLiteral("+%PPagado = 1 AND %PFolioCheque = ? AND %PNoPoliza = ? AND "
                                            "%PTipoPoliza = ? AND %PFechaPoliza >= ? AND %PFechaPoliza < ?");
QVariantList valoresMarca(const MarcaPago& marca)
{
    return {marca.folioPago, marca.numeroPoliza, Polizas::TextoNoNulo(marca.tipoPoliza), medianoche(marca.fecha),
            medianoche(marca.fecha.addDays(1))};
}

// The invoice sets a document names without a lookup (receipts, earlier orders delivered whole),
// or false when they take one.
bool gruposSinConsulta(const DocumentoPagable& d, QList<GrupoFacturas>& grupos)
{
    switch (d.tipo) {
    case 1:
        return false;
    case 2:
        grupos.append({false, 2, 0, d.folioDoc});
        return true;
    case 3: {
        const ReferenciaOrden r = LeeReferenciaOrden(d.referencia);
        if (r.conParcialidad) return false;
        grupos.append({true, 1, d.anio, r.orden});
        return true;
    }
    case 4:
        grupos.append({true, 2, d.anio, d.folioDoc});
        return true;
    default:
        return true;
    }
}

// The lookup of the sets of the orders among the documents (D: document, kind, year, order,
// delivery, whether a delivery is named), one row per set as (document, step, folio), in each
// document's order: an order's payment request first (its invoices keyed by the order folio), then
// the processed receipts of the order or of the delivery named, by folio; an earlier order's
// delivery gives the folio of that delivery's receipt, found in the same year (the same order
// folio of another year is another order). Each branch reads the few documents first (a CROSS
// JOIN keeps that order on an engine that would start from a table), never a whole table.
const QString kGruposDeOrdenes = QStringLiteral(
    "SELECT D.n, 0, S.SPA_FolioOC FROM D CROSS JOIN COM_OrdenCompraSolPago S "
    "WHERE S.SPA_FolioOC = D.orden AND D.tipo = 1 "
    "UNION ALL SELECT D.n, 1, E.CEC_Folio FROM D CROSS JOIN INV_CuerpoEntradaCompra E "
    "WHERE E.COC_Folio = D.orden AND D.tipo = 1 AND D.parcial = 0 AND E.EMP_Clave = ? AND E.CEC_Estatus = 'A' "
    "UNION ALL SELECT D.n, 1, E.CEC_Folio FROM D CROSS JOIN COM_OrdenCompraParcialidades P "
    "CROSS JOIN INV_CuerpoEntradaCompra E WHERE P.OCP_Folio = D.orden AND P.OCP_Parcialidad = D.parcialidad "
    "AND E.CEC_Folio = P.OCP_Entrada AND D.tipo = 1 AND D.parcial = 1 AND E.EMP_Clave = ? "
    "AND E.CEC_Estatus = 'A' "
    "UNION ALL SELECT D.n, 2, P.OCP_Entrada FROM D CROSS JOIN CXP_ADEFASOrdenesParcialidades P "
    "WHERE P.OCP_Anio = D.anio AND P.OCP_Folio = D.orden AND P.OCP_Parcialidad = D.parcialidad AND D.tipo = 3 "
    "ORDER BY 1, 2, 3");

// The sets of the documents, each once, by the table that holds their invoices.
QList<QList<GrupoFacturas>> porTabla(const QList<QList<GrupoFacturas>>& deDocumentos)
{
    QList<QList<GrupoFacturas>> tablas(2);
    for (const QList<GrupoFacturas>& grupos : deDocumentos)
        for (const GrupoFacturas& g : grupos) {
            QList<GrupoFacturas>& t = tablas[g.anterior ? 1 : 0];
            if (!t.contains(g)) t.append(g);
        }
    return tablas;
}

// `cambio` ("UPDATE ... WHERE (%1) AND ...", with `antes` and `despues` the values before and
// after the condition's) on the invoices of the sets, many sets a statement: one for each set
// would cost a round trip each. The statements, one or more for each table.
QList<db::Connection::Sentencia> cambiosDeGrupos(db::Connection& cnn, const QList<QList<GrupoFacturas>>& deDocumentos,
                                                 const QString& cambio, const QVariantList& antes,
                                                 const QVariantList& despues)
{
    QList<db::Connection::Sentencia> sentencias;
    for (const QList<GrupoFacturas>& grupos : porTabla(deDocumentos)) {
        if (grupos.isEmpty()) continue;
        QList<QVariantList> claves;
        for (const GrupoFacturas& g : grupos)
            claves.append(claveDe(g).valores);
        const ClaveFacturas c = claveDe(grupos.constFirst());
        for (const QList<QVariantList>& grupo : db::GruposDeClaves(cnn, claves)) {
            QStringList condiciones;
            QVariantList valores = antes;
            for (const QVariantList& clave : grupo) {
                condiciones << u'(' + c.donde + u')';
                valores += clave;
            }
            valores += despues;
            sentencias.append({QString(cambio)
                                   .replace(QStringLiteral("%1"), condiciones.join(QStringLiteral(" OR ")))
                                   .replace(QStringLiteral("%T"), c.tabla)
                                   .replace(QStringLiteral("%P"), c.prefijo),
                               valores});
        }
    }
    return sentencias;
}

// Runs the changes together; answers the rows changed.
int cambia(db::Connection& cnn, const QList<db::Connection::Sentencia>& cambios)
{
    int cambiadas = 0;
    for (const db::Recordset& rs : cnn.executeBatchAll(cambios))
        cambiadas += rs.recordsAffected();
    return cambiadas;
}

} // namespace

ReferenciaOrden LeeReferenciaOrden(const QString& referencia)
{
    ReferenciaOrden r;
    const qsizetype guion = referencia.indexOf(u'-');
    if (guion < 0) {
        r.orden = numeroEntero(referencia, nullptr);
        return r;
    }
    r.orden = numeroEntero(referencia.left(guion), nullptr);
    r.parcialidad = numeroEntero(referencia.mid(guion + 1), nullptr);
    r.conParcialidad = true;
    return r;
}

ConsultaFacturas::ConsultaFacturas(db::Connection& cnn, QList<DocumentoPagable> documentos)
    : documentos_(std::move(documentos)), sinConsulta_(documentos_.size())
{
    QList<QVariantList> claves;
    for (qsizetype i = 0; i < documentos_.size(); ++i) {
        const DocumentoPagable& d = documentos_.at(i);
        if (gruposSinConsulta(d, sinConsulta_[i])) continue;
        const ReferenciaOrden r = LeeReferenciaOrden(d.referencia);
        const qint32 orden = d.tipo == 1 && d.folioDoc != 0 ? d.folioDoc : r.orden;
        claves.append({int(i), d.tipo, d.anio, orden, r.parcialidad, r.conParcialidad ? 1 : 0});
    }
    // The orders of a payment in one statement: one for each document would cost a round trip each.
    for (const QList<QVariantList>& grupo : db::GruposDeClaves(cnn, claves)) {
        QVariantList valores;
        const QString marcas = db::MarcasDeGrupo(grupo, valores);
        valores << gEmpClave << gEmpClave;
        sentencias_.append({QStringLiteral("WITH D (n, tipo, anio, orden, parcialidad, parcial) AS (VALUES ") + marcas +
                                QStringLiteral(") ") + kGruposDeOrdenes,
                            valores});
    }
}

QList<QList<GrupoFacturas>> ConsultaFacturas::Grupos(const QList<db::Recordset>& respuestas) const
{
    QList<QList<GrupoFacturas>> grupos = sinConsulta_;
    for (db::Recordset rs : respuestas)
        for (; !rs.eof(); rs.moveNext()) {
            const qsizetype i = MenuModulo::NzLargo(rs.value(0));
            const int paso = MenuModulo::NzEntero(rs.value(1));
            const qint32 folio = MenuModulo::NzLargo(rs.value(2));
            const GrupoFacturas g = paso == 0   ? GrupoFacturas{false, 3, 0, folio}
                                    : paso == 1 ? GrupoFacturas{false, 1, 0, folio}
                                                : GrupoFacturas{true, 3, documentos_.at(i).anio, folio};
            if (!grupos[i].contains(g)) grupos[i].append(g);
        }
    return grupos;
}

QList<QList<GrupoFacturas>> FacturasDeDocumentos(db::Connection& cnn, const QList<DocumentoPagable>& documentos)
{
    const ConsultaFacturas consulta(cnn, documentos);
    return consulta.Grupos(cnn.executeBatchAll(consulta.Sentencias()));
}

QList<GrupoFacturas> FacturasDeDocumento(db::Connection& cnn, const DocumentoPagable& documento)
{
    return FacturasDeDocumentos(cnn, {documento}).constFirst();
}

QList<db::Connection::Sentencia> MarcasDePago(db::Connection& cnn, const QList<QList<GrupoFacturas>>& grupos,
                                              const MarcaPago& marca)
{
    return cambiosDeGrupos(
        cnn, grupos,
        QStringLiteral("UPDATE %T SET %PPagado = 1, %PNoPoliza = ?, %PTipoPoliza = ?, "
                       "%PFechaPoliza = ?, %PFolioCheque = ?, %PEstatus = 'P' WHERE (%1) AND "
                       "+%PPagado = 0 AND %PEstatus <> 'B'"),
        {marca.numeroPoliza, Polizas::TextoNoNulo(marca.tipoPoliza), medianoche(marca.fecha), marca.folioPago}, {});
}

int MarcaFacturasPagadas(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const MarcaPago& marca)
{
    return cambia(cnn, MarcasDePago(cnn, FacturasDeDocumentos(cnn, documentos), marca));
}

int LiberaFacturas(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const MarcaPago& marca)
{
    return cambia(
        cnn, cambiosDeGrupos(cnn, FacturasDeDocumentos(cnn, documentos),
                             QStringLiteral("UPDATE %T SET %PPagado = 0, %PNoPoliza = 0, %PTipoPoliza = '', "
                                            "%PFechaPoliza = ?, %PFolioCheque = 0, %PEstatus = '' WHERE (%1) AND ") +
                                 kMarcadasPor,
                             {medianoche(QDate(1900, 1, 1))}, valoresMarca(marca)));
}

QList<FacturaMarcada> FacturasMarcadas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca)
{
    QList<FacturaMarcada> facturas;
    for (const GrupoFacturas& g : FacturasDeDocumento(cnn, documento)) {
        const ClaveFacturas c = claveDe(g);
        const QVariantList valores = c.valores + valoresMarca(marca);
        const QString donde =
            c.donde + QStringLiteral(" AND ") + QString(kMarcadasPor).replace(QStringLiteral("%P"), c.prefijo);
        const QString columnas =
            g.anterior ? QStringLiteral(
                             "FAC_Factura, CAST(NULL AS TIMESTAMP), FAC_Importe, 0 FROM %1 WHERE %2 ORDER BY FAC_Id")
                       : QStringLiteral("CXP_Factura, CXP_FechaFac, CXP_Importe, CXP_ClaveDirectorio FROM %1 "
                                        "WHERE %2 ORDER BY CXP_Id");
        for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT ") + columnas.arg(c.tabla, donde), valores);
             !rs.eof(); rs.moveNext()) {
            FacturaMarcada f;
            f.factura = MenuModulo::NzTexto(rs.value(0));
            if (!rs.value(1).isNull()) f.fecha = MenuModulo::NzFecha(rs.value(1)).date();
            f.importe = MenuModulo::NzDecimal(rs.value(2));
            f.directorio = MenuModulo::NzLargo(rs.value(3));
            facturas.append(f);
        }
    }
    return facturas;
}

} // namespace talvero::FacturasPago
