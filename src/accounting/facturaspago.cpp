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
        return {QStringLiteral("CXP_ADEFASDetalleFacturas"), QStringLiteral("FAC_"),
                QStringLiteral("FAC_TipoDoc = ? AND FAC_Anio = ? AND FAC_FolioDoc = ?"),
                {g.tipo, g.anio, g.folio}};
    return {QStringLiteral("CXP_DetalleFacturas"), QStringLiteral("CXP_"),
            QStringLiteral("EMP_Clave = ? AND CXP_Tipo = ? AND CXP_Folio = ?"),
            {Polizas::EmpresaDeFacturas(g.tipo, gEmpClave), g.tipo, g.folio}};
}

QDateTime medianoche(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The invoices whose marks name this payment (its folio, entry and day), on a set's table (its
// column prefix written %P), and the condition's values.
// The paid mark is read with a unary plus here and in the marking: beside the sets of a whole
// payment it would otherwise lead an engine to read every paid (or unpaid) invoice through the
// index of the mark instead of each set through its own.
const QString kMarcadasPor = QStringLiteral("+%PPagado = 1 AND %PFolioCheque = ? AND %PNoPoliza = ? AND "
                                            "%PTipoPoliza = ? AND %PFechaPoliza >= ? AND %PFechaPoliza < ?");
QVariantList valoresMarca(const MarcaPago& marca)
{
    return {marca.folioPago, marca.numeroPoliza, Polizas::TextoNoNulo(marca.tipoPoliza),
            medianoche(marca.fecha), medianoche(marca.fecha.addDays(1))};
}

// The invoice sets of the documents of D (document, kind, year, order folio of kinds 1 and 3,
// delivery, whether a delivery is named, own folio), one row per set as G (document, step,
// whether of an earlier year, kind, year, folio, company of the invoice rows), in each document's
// order: an order's payment request first (its invoices keyed by the order folio), then the
// processed receipts of the order or of the delivery named, by folio; a receipt's own; an earlier
// order's, or for a delivery those of that delivery's receipt found in the same year (the same
// order folio of another year is another order); an earlier receipt's. The one rule the marking,
// the release and the reports read, as a relation a lookup lists and a change joins: a payment's
// documents cost one statement, never one for each. Each branch reads the few documents first (a
// CROSS JOIN keeps that order on an engine that would start from a table).
const QString kConjuntos = QStringLiteral(
    "SELECT D.n, 0, 0, 3, 0, S.SPA_FolioOC, ? FROM D CROSS JOIN COM_OrdenCompraSolPago S WHERE S.SPA_FolioOC "
    "= "
    "D.orden AND D.tipo = 1 UNION ALL SELECT D.n, 1, 0, 1, 0, E.CEC_Folio, ? FROM D CROSS JOIN "
    "INV_CuerpoEntradaCompra E WHERE E.COC_Folio = D.orden AND D.tipo = 1 AND D.parcial = 0 AND E.EMP_Clave "
    "= ? "
    "AND E.CEC_Estatus = 'A' UNION ALL SELECT D.n, 1, 0, 1, 0, E.CEC_Folio, ? FROM D CROSS JOIN "
    "COM_OrdenCompraParcialidades P CROSS JOIN INV_CuerpoEntradaCompra E WHERE P.OCP_Folio = D.orden AND "
    "P.OCP_Parcialidad = D.parcialidad AND E.CEC_Folio = P.OCP_Entrada AND D.tipo = 1 AND D.parcial = 1 AND "
    "E.EMP_Clave = ? AND E.CEC_Estatus = 'A' UNION ALL SELECT D.n, 0, 0, 2, 0, D.folio, ? FROM D WHERE "
    "D.tipo = 2 "
    "UNION ALL SELECT D.n, 0, 1, 1, D.anio, D.orden, 0 FROM D WHERE D.tipo = 3 AND D.parcial = 0 UNION ALL "
    "SELECT "
    "D.n, 0, 1, 3, D.anio, P.OCP_Entrada, 0 FROM D CROSS JOIN CXP_ADEFASOrdenesParcialidades P WHERE "
    "P.OCP_Anio = "
    "D.anio AND P.OCP_Folio = D.orden AND P.OCP_Parcialidad = D.parcialidad AND D.tipo = 3 AND D.parcial = 1 "
    "UNION ALL SELECT D.n, 0, 1, 2, D.anio, D.folio, 0 FROM D WHERE D.tipo = 4");

// The documents' keys for D, in the groups that go in one statement each.
QList<QList<QVariantList>> gruposDeDocumentos(db::Connection& cnn, const QList<DocumentoPagable>& documentos)
{
    QList<QVariantList> claves;
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        const DocumentoPagable& d = documentos.at(i);
        const ReferenciaOrden r = LeeReferenciaOrden(d.referencia);
        const qint32 orden = d.tipo == 1 && d.folioDoc != 0 ? d.folioDoc : r.orden;
        claves.append({int(i), d.tipo, d.anio, orden, r.parcialidad, r.conParcialidad ? 1 : 0, d.folioDoc});
    }
    return db::GruposDeClaves(cnn, claves);
}

// The beginning of a statement over the sets of a group of documents (D and G), its values added.
QString conConjuntos(const QList<QVariantList>& grupo, QVariantList& valores)
{
    for (const QVariantList& clave : grupo)
        valores += clave;
    const int empresa = gEmpClave;
    valores << Polizas::EmpresaDeFacturas(3, empresa) << Polizas::EmpresaDeFacturas(1, empresa) << empresa
            << Polizas::EmpresaDeFacturas(1, empresa) << empresa << Polizas::EmpresaDeFacturas(2, empresa);
    return QStringLiteral("WITH D (n, tipo, anio, orden, parcialidad, parcial, folio) AS (VALUES ") +
           db::MarcasFilas(grupo.size(), 7) +
           QStringLiteral("), G (n, paso, anterior, tipo, anio, folio, empresa) AS (") + kConjuntos +
           QStringLiteral(") ");
}

// The two tables of invoice rows: their column prefix, the key of a set in them and in G.
struct TablaFacturas {
    bool anterior;
    QString tabla, prefijo, clave, deConjunto;
};
const TablaFacturas kTablas[] = {
    {false, QStringLiteral("CXP_DetalleFacturas"), QStringLiteral("CXP_"),
     QStringLiteral("EMP_Clave, CXP_Tipo, CXP_Folio"), QStringLiteral("empresa, tipo, folio")},
    {true, QStringLiteral("CXP_ADEFASDetalleFacturas"), QStringLiteral("FAC_"),
     QStringLiteral("FAC_TipoDoc, FAC_Anio, FAC_FolioDoc"), QStringLiteral("tipo, anio, folio")},
};

// Runs `cambio` ("UPDATE %T SET ... WHERE %C AND ...", with `antes` and `despues` the values
// before and after the condition %C that names the documents' sets) on each table that holds
// invoices of the documents, in one statement for each: answers the rows changed.
int cambiaConjuntos(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const QString& cambio,
                    const QVariantList& antes, const QVariantList& despues)
{
    bool anteriores = false, actuales = false;
    for (const DocumentoPagable& d : documentos) {
        anteriores = anteriores || d.tipo == 3 || d.tipo == 4;
        actuales = actuales || d.tipo == 1 || d.tipo == 2;
    }
    const QList<QList<QVariantList>> grupos = gruposDeDocumentos(cnn, documentos);
    int cambiadas = 0;
    for (const TablaFacturas& t : kTablas) {
        if (!(t.anterior ? anteriores : actuales)) continue;
        const QString sentencia =
            QString(cambio)
                .replace(QStringLiteral("%C"), QStringLiteral("(%1) IN (SELECT %2 FROM G WHERE anterior = ?)")
                                                   .arg(t.clave, t.deConjunto))
                .replace(QStringLiteral("%T"), t.tabla)
                .replace(QStringLiteral("%P"), t.prefijo);
        for (const QList<QVariantList>& grupo : grupos) {
            QVariantList valores;
            const QString inicio = conConjuntos(grupo, valores);
            valores += antes;
            valores << (t.anterior ? 1 : 0);
            valores += despues;
            cambiadas += cnn.execute(inicio + sentencia, valores).recordsAffected();
        }
    }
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

QList<QList<GrupoFacturas>> FacturasDeDocumentos(db::Connection& cnn,
                                                 const QList<DocumentoPagable>& documentos)
{
    QList<QList<GrupoFacturas>> grupos(documentos.size());
    for (const QList<QVariantList>& grupo : gruposDeDocumentos(cnn, documentos)) {
        QVariantList valores;
        const QString inicio = conConjuntos(grupo, valores);
        for (db::Recordset rs =
                 cnn.execute(inicio + QStringLiteral("SELECT n, anterior, tipo, anio, folio FROM G "
                                                     "ORDER BY n, paso, folio"),
                             valores);
             !rs.eof(); rs.moveNext()) {
            const GrupoFacturas g{MenuModulo::NzEntero(rs.value(1)) != 0, MenuModulo::NzEntero(rs.value(2)),
                                  MenuModulo::NzEntero(rs.value(3)), MenuModulo::NzLargo(rs.value(4))};
            QList<GrupoFacturas>& delDocumento = grupos[MenuModulo::NzLargo(rs.value(0))];
            if (!delDocumento.contains(g)) delDocumento.append(g);
        }
    }
    return grupos;
}

QList<GrupoFacturas> FacturasDeDocumento(db::Connection& cnn, const DocumentoPagable& documento)
{
    return FacturasDeDocumentos(cnn, {documento}).constFirst();
}

int MarcaFacturasPagadas(db::Connection& cnn, const QList<DocumentoPagable>& documentos,
                         const MarcaPago& marca)
{
    return cambiaConjuntos(
        cnn, documentos,
        QStringLiteral("UPDATE %T SET %PPagado = 1, %PNoPoliza = ?, %PTipoPoliza = ?, "
                       "%PFechaPoliza = ?, %PFolioCheque = ?, %PEstatus = 'P' WHERE %C AND "
                       "+%PPagado = 0 AND %PEstatus <> 'B'"),
        {marca.numeroPoliza, Polizas::TextoNoNulo(marca.tipoPoliza), medianoche(marca.fecha),
         marca.folioPago},
        {});
}

int LiberaFacturas(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const MarcaPago& marca)
{
    return cambiaConjuntos(
        cnn, documentos,
        QStringLiteral("UPDATE %T SET %PPagado = 0, %PNoPoliza = 0, %PTipoPoliza = '', "
                       "%PFechaPoliza = ?, %PFolioCheque = 0, %PEstatus = '' WHERE %C AND ") +
            kMarcadasPor,
        {medianoche(QDate(1900, 1, 1))}, valoresMarca(marca));
}

QList<FacturaMarcada> FacturasMarcadas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca)
{
    QList<FacturaMarcada> facturas;
    for (const GrupoFacturas& g : FacturasDeDocumento(cnn, documento)) {
        const ClaveFacturas c = claveDe(g);
        const QVariantList valores = c.valores + valoresMarca(marca);
        const QString donde = c.donde + QStringLiteral(" AND ") +
                              QString(kMarcadasPor).replace(QStringLiteral("%P"), c.prefijo);
        const QString columnas = g.anterior
                                     ? QStringLiteral("FAC_Factura, CAST(NULL AS TIMESTAMP), FAC_Importe, 0 FROM %1 WHERE %2 ORDER BY FAC_Id")
                                     : QStringLiteral("CXP_Factura, CXP_FechaFac, CXP_Importe, CXP_ClaveDirectorio FROM %1 "
                                                      "WHERE %2 ORDER BY CXP_Id");
        for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT ") + columnas.arg(c.tabla, donde), valores); !rs.eof();
             rs.moveNext()) {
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
