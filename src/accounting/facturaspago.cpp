// The invoices of a payable document and their paid marks.
#include "accounting/facturaspago.h"

#include "accounting/polizas.h"
#include "core/db/connection.h"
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

QList<GrupoFacturas> FacturasDeDocumento(db::Connection& cnn, const DocumentoPagable& d)
{
    QList<GrupoFacturas> grupos;
    switch (d.tipo) {
    case 1: {
        const ReferenciaOrden r = LeeReferenciaOrden(d.referencia);
        const qint32 orden = d.folioDoc != 0 ? d.folioDoc : r.orden;
        if (!cnn.execute(QStringLiteral("SELECT 1 FROM COM_OrdenCompraSolPago WHERE SPA_FolioOC = ?"), {orden}).eof())
            grupos.append({false, 3, 0, orden});
        db::Recordset rs;
        if (r.conParcialidad)
            rs = cnn.execute(QStringLiteral("SELECT E.CEC_Folio FROM COM_OrdenCompraParcialidades P INNER JOIN "
                                            "INV_CuerpoEntradaCompra E ON E.CEC_Folio = P.OCP_Entrada WHERE "
                                            "P.OCP_Folio = ? AND P.OCP_Parcialidad = ? AND E.EMP_Clave = ? AND "
                                            "E.CEC_Estatus = 'A' ORDER BY E.CEC_Folio"),
                             {orden, r.parcialidad, gEmpClave});
        else
            rs = cnn.execute(QStringLiteral("SELECT CEC_Folio FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND "
                                            "COC_Folio = ? AND CEC_Estatus = 'A' ORDER BY CEC_Folio"),
                             {gEmpClave, orden});
        for (; !rs.eof(); rs.moveNext()) {
            const GrupoFacturas g{false, 1, 0, MenuModulo::NzLargo(rs.value(0))};
            if (!grupos.contains(g)) grupos.append(g);
        }
        break;
    }
    case 2:
        grupos.append({false, 2, 0, d.folioDoc});
        break;
    case 3: {
        const ReferenciaOrden r = LeeReferenciaOrden(d.referencia);
        if (!r.conParcialidad) {
            grupos.append({true, 1, d.anio, r.orden});
            break;
        }
        // The delivery of that order of that year: the same order folio of another year is
        // another order.
        db::Recordset rs = cnn.execute(
            QStringLiteral("SELECT OCP_Entrada FROM CXP_ADEFASOrdenesParcialidades WHERE OCP_Anio = ? AND "
                           "OCP_Folio = ? AND OCP_Parcialidad = ?"),
            {d.anio, r.orden, r.parcialidad});
        if (!rs.eof()) grupos.append({true, 3, d.anio, MenuModulo::NzLargo(rs.value(0))});
        break;
    }
    case 4:
        grupos.append({true, 2, d.anio, d.folioDoc});
        break;
    default:
        break;
    }
    return grupos;
}

int MarcaFacturasPagadas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca)
{
    int marcadas = 0;
    for (const GrupoFacturas& g : FacturasDeDocumento(cnn, documento)) {
        const ClaveFacturas c = claveDe(g);
        QVariantList valores{marca.numeroPoliza, Polizas::TextoNoNulo(marca.tipoPoliza), medianoche(marca.fecha),
                             marca.folioPago};
        valores += c.valores;
        marcadas += cnn.execute(QStringLiteral("UPDATE %1 SET %2Pagado = 1, %2NoPoliza = ?, %2TipoPoliza = ?, "
                                               "%2FechaPoliza = ?, %2FolioCheque = ?, %2Estatus = 'P' WHERE %3 AND "
                                               "%2Pagado = 0 AND %2Estatus <> 'B'")
                                    .arg(c.tabla, c.prefijo, c.donde),
                                valores)
                        .recordsAffected();
    }
    return marcadas;
}

namespace {

// The invoices of one set whose marks name this payment: the condition and its values after
// the set's own.
QString marcadasPor(const ClaveFacturas& c, const MarcaPago& marca, QVariantList& valores)
{
    valores += c.valores;
    valores << marca.folioPago << marca.numeroPoliza << Polizas::TextoNoNulo(marca.tipoPoliza)
            << medianoche(marca.fecha) << medianoche(marca.fecha.addDays(1));
    return QStringLiteral("%3 AND %2Pagado = 1 AND %2FolioCheque = ? AND %2NoPoliza = ? AND %2TipoPoliza = ? AND "
                          "%2FechaPoliza >= ? AND %2FechaPoliza < ?")
        .replace(QStringLiteral("%3"), c.donde)
        .replace(QStringLiteral("%2"), c.prefijo);
}

} // namespace

int LiberaFacturas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca)
{
    int liberadas = 0;
    for (const GrupoFacturas& g : FacturasDeDocumento(cnn, documento)) {
        const ClaveFacturas c = claveDe(g);
        QVariantList valores{medianoche(QDate(1900, 1, 1))};
        const QString donde = marcadasPor(c, marca, valores);
        liberadas += cnn.execute(QStringLiteral("UPDATE %1 SET %2Pagado = 0, %2NoPoliza = 0, %2TipoPoliza = '', "
                                                "%2FechaPoliza = ?, %2FolioCheque = 0, %2Estatus = '' WHERE ")
                                         .arg(c.tabla, c.prefijo) +
                                     donde,
                                 valores)
                         .recordsAffected();
    }
    return liberadas;
}

QList<FacturaMarcada> FacturasMarcadas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca)
{
    QList<FacturaMarcada> facturas;
    for (const GrupoFacturas& g : FacturasDeDocumento(cnn, documento)) {
        const ClaveFacturas c = claveDe(g);
        QVariantList valores;
        const QString donde = marcadasPor(c, marca, valores);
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
