// The cheque reports (reportecheques.h): one read of the cheques with the documents the lists
// keep, and the walk of the three forms by bank account.
#include "payables/reportecheques.h"

#include "accounting/facturaspago.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras_p.h"

namespace talvero::ReporteCheques {

using namespace ReportesCompras::detalle;
using ReportesCompras::Resultado;

namespace {

// The form decides which headings are printed, how deep each cheque is opened and what counts as a
// row for the bank totals.
enum class FormaCheques { Resumen, Detalle, Facturas };

// Every line starts after this margin.
const QString kMargenCheques = QStringLiteral("   ");

// The pattern is 14 characters long; the dashes of rayaTotal repeat that length and must change
// with it.
QString numeroCheques()
{
    return QStringLiteral("###,###,##0.00");
}

// The accounting connection, open while the printout names banks and suppliers.
class ConexionNombresCheques {
public:
    // Opening in the constructor and closing in the destructor ties the connection to the scope of
    // the printout, so it is closed on every way out, exceptions included. The ...EnConexion name
    // lookups are made while this object lives.
    ConexionNombresCheques() { ModContabilidad::AbreConexionContable(); }
    ~ConexionNombresCheques() { ModContabilidad::CierraConexionContable(); }
};

// The documents' condition: each typed list on the folios of its own kind; both lists together
// keep a document of either.
QString condicionDocumentosCheques(ReportesCompras::Filtros& f, QVariantList& valores)
{
    QStringList partes;
    // Handles one text box: the condition goes to partes and its bound values to valores together,
    // or neither does. That keeps the placeholders and values in step.
    const auto lista = [&](const QString& caja, int tipo) {
        const QString texto = f.texto(caja);
        if (texto.trimmed().isEmpty()) return;
        QString condicion;
        QVariantList propios;
        // What CondicionRangos returns replaces the typed text in the caller's filters, which is
        // why f is not const here or in the functions above it.
        f.textos[caja] = SQL::CondicionRangos(condicion, propios, QStringLiteral("D.CHD_FolioDoc"), texto, false);
        if (condicion.isEmpty()) return;
        partes << QStringLiteral("(D.CHD_Tipo = %1 AND %2)").arg(tipo).arg(condicion);
        valores += propios;
    };
    lista(QStringLiteral("txtOrdenCompra"), 1);
    lista(QStringLiteral("txtReciboOficial"), 2);
    if (partes.isEmpty()) return {};
    // The outer parentheses matter because the caller joins this with AND, which binds tighter
    // than OR; without them the second list would escape the date, supplier and bank conditions.
    return u'(' + partes.join(QStringLiteral(" OR ")) + u')';
}

QStringList segmentosBancoCheques(const ReportesCompras::Filtros& f)
{
    QStringList l;
    // One entry per account level, in level order, read from txtBanco_0 onwards.
    for (int i = 0; i < gNivelesCuenta.size(); ++i)
        l << f.texto(QStringLiteral("txtBanco_%1").arg(i));
    return l;
}

bool chequeCancelado(const Cheque& c)
{
    // Compares without trimming, relying on Cheques having trimmed the status.
    return c.estatus == u"B";
}

// Rows of a bank group: what its total line waits for (more than one).
int renglonesGrupoCheques(const Cheque& c, FormaCheques forma, const QList<int>& facturasPorDocumento)
{
    if (forma == FormaCheques::Resumen) return 1;
    if (forma == FormaCheques::Detalle) return int(c.documentos.size());
    // A document without invoices still counts as one row: documents with 0 and 3 invoices give 1
    // + 3 = 4.
    int n = 0;
    for (int k : facturasPorDocumento)
        n += std::max(k, 1);
    return n;
}

// The three forms share this path: read all cheques, start the job with its headings, then let
// RecorreLista call one function per cheque and another for the closing totals. Both work on the
// local totals and the row counter by reference.
Resultado imprimeCheques(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp, FormaCheques forma)
{
    const QList<Cheque> cheques = Cheques(cnn, f);
    // Leaving before the job starts also guarantees that at least one cheque exists, which
    // cheques.last() in the closing function needs.
    if (cheques.isEmpty()) return SinDatos(QString::fromUtf8(kSinInformacion), vbCritical, QString::fromUtf8(kTitulo));

    const QString m = kMargenCheques;
    Encabezado e;
    e.titulo = forma == FormaCheques::Resumen   ? QStringLiteral("REPORTE DE CHEQUES")
               : forma == FormaCheques::Detalle ? QStringLiteral("REPORTE DE CHEQUES CON DETALLE")
                                                : QStringLiteral("REPORTE DE CHEQUES CON DETALLE DE FACTURAS");
    e.alineacion = 0;
    e.ahora = f.ahora;
    e.lineas << QStringLiteral(" ")
             << m + QStringLiteral("Folio   Fecha       Tipo Poliza  Cheque Concepto") + Blancos(60) +
                    QStringLiteral("Total") + Blancos(4) + QStringLiteral("Estatus") + Blancos(10);
    if (forma != FormaCheques::Resumen)
        e.lineas << m + Blancos(12) + QStringLiteral("Tipo") + Blancos(15) + QStringLiteral("Folio") + Blancos(4) +
                        QStringLiteral("Concepto") + Blancos(69) + QStringLiteral("Total") +
                        Blancos(forma == FormaCheques::Detalle ? 21 : 12);
    if (forma == FormaCheques::Facturas)
        e.lineas << m + Blancos(12) + QStringLiteral("Factura") + Blancos(9) + QStringLiteral("Fecha") + Blancos(15) +
                        QStringLiteral("Importe") + Blancos(2) + QStringLiteral("Proveedor") + Blancos(68);
    e.lineas << m + QString(134, u'=');
    IniciaTrabajo(imp, e);
    ConexionNombresCheques nombres;

    const QString n = numeroCheques();
    const QString lineaBanco = m + Campo(132) + Blancos(2);
    const QString lineaCheque = m + QStringLiteral("######") + Blancos(2) + Campo(11) + Blancos(2) + Campo(2) +
                                Blancos(3) + QStringLiteral("#####") + Blancos(2) + QStringLiteral("######") + u' ' +
                                Campo(51) + Blancos(8) + n + Blancos(4) + Campo(15) + Blancos(2);
    const QString lineaDocumento = m + Blancos(12) + Campo(15) + u' ' + QStringLiteral("########") + Blancos(4) +
                                   Campo(60) + Blancos(8) + n + Blancos(forma == FormaCheques::Detalle ? 21 : 12);
    const QString lineaFactura =
        m + Blancos(12) + Campo(15) + u' ' + Campo(12) + u' ' + n + Blancos(2) + Campo(75) + Blancos(2);
    // The total must fall under the cheque amounts: 74 blanks, the 24 of the label and one space
    // make the 99 blanks that precede the dashes in rayaTotal.
    const QString lineaTotal = m + Blancos(74) + Campo(24) + u' ' + n + Blancos(21);
    const QString rayaTotal = m + Blancos(99) + QString(14, u'-') + Blancos(21);

    Decimal totalGrupo, totalGeneral;
    int renglones = 0;
    // A group with a single row gets no total line, as it would repeat the amount above. It reads
    // totalGrupo and renglones, so it has to run before they are reset.
    const auto cierraGrupo = [&](const QString& banco) {
        if (renglones > 1) {
            imp.ImprimeLinea(rayaTotal);
            imp.ImprimeUsing(lineaTotal, QStringLiteral("Total ") + banco, totalGrupo);
        }
    };
    return RecorreLista(
        imp, int(cheques.size()),
        [&](int i) {
            const Cheque& c = cheques.at(i);
            // Comparing with the previous cheque is enough to find a new group because the query
            // sorts by bank account first.
            if (i == 0 || cheques.at(i - 1).banco != c.banco) {
                if (i > 0) {
                    cierraGrupo(cheques.at(i - 1).banco);
                    totalGrupo = Decimal();
                    imp.ImprimeLinea(QStringLiteral(" "));
                    renglones = 0;
                }
                imp.Atributo(11);
                imp.ImprimeUsing(lineaBanco, c.banco + u' ' + ModContabilidad::NombreLargoCuentaEnConexion(c.banco));
                imp.Atributo(12);
            } else if (forma != FormaCheques::Resumen) {
                imp.ImprimeLinea(QStringLiteral(" "));
            }
            imp.ImprimeUsing(lineaCheque, c.folio, c.fecha.toString(QStringLiteral("dd/MM/yyyy")), c.tipoPoliza,
                             c.noPoliza, c.noCheque, c.concepto, c.total, TextoEstatus(c.estatus));
            // A cancelled cheque is listed, but it paid nothing.
            if (!chequeCancelado(c)) {
                // The cancelled cheque still adds to renglones below. A bank with a cheque of 100
                // and a cancelled one of 50 has two rows, so it prints a total, and that total is
                // 100.
                totalGrupo += c.total;
                totalGeneral += c.total;
            }
            QList<int> facturasPorDocumento;
            for (const Documento& d : c.documentos) {
                // The summary prints no documents and leaves facturasPorDocumento empty, which its
                // row count does not use.
                if (forma == FormaCheques::Resumen) break;
                imp.ImprimeUsing(lineaDocumento, TextoTipo(d.tipo), d.folioDoc, d.nombre, d.importe);
                if (forma != FormaCheques::Facturas) continue;
                // Invoices are looked up per document, with the cheque's entry, date and folio as
                // the second half of the key; only the invoice form pays for this query.
                const QList<FacturasPago::FacturaMarcada> facturas = FacturasPago::FacturasMarcadas(
                    cnn, {d.tipo, d.anio, d.referencia, d.folioDoc}, {c.tipoPoliza, c.noPoliza, c.fecha, c.folio});
                for (const FacturasPago::FacturaMarcada& fm : facturas)
                    imp.ImprimeUsing(
                        lineaFactura, fm.factura,
                        fm.fecha.isValid() ? fm.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(), fm.importe,
                        fm.directorio ? ModContabilidad::NombreDirectorioEnConexion(fm.directorio) : QString());
                facturasPorDocumento << int(facturas.size());
            }
            renglones += renglonesGrupoCheques(c, forma, facturasPorDocumento);
        },
        [&] {
            // The last group has no following cheque to close it, so it is closed here, before the
            // grand total.
            cierraGrupo(cheques.last().banco);
            imp.ImprimeLinea(rayaTotal);
            imp.Atributo(11);
            imp.ImprimeUsing(lineaTotal, QStringLiteral("TOTAL GENERAL"), totalGeneral);
            imp.Atributo(12);
        });
}

} // namespace

// Codes other than these four give an empty text, so the status column stays blank.
QString TextoEstatus(const QString& estatus)
{
    const QString e = estatus.trimmed();
    if (e == u"B") return QStringLiteral("CANCELADO");
    if (e == u"C") return QStringLiteral("EN CAJA");
    if (e == u"G") return QStringLiteral("GENERADO");
    if (e == u"E") return QStringLiteral("ENTREGADO");
    return {};
}

QString TextoTipo(int tipo)
{
    // Types 1 and 2 are the ones the order and receipt lists filter by. Once either list is in
    // force, types 3 and 4 no longer appear in the report.
    switch (tipo) {
    case 1:
        return QStringLiteral("Orden de Compra");
    case 2:
        return QStringLiteral("Recibo Oficial");
    case 3:
        return QStringLiteral("OC Ant.");
    case 4:
        return QStringLiteral("RO Ant.");
    default:
        return {};
    }
}

// Builds the condition piece by piece, runs one joined query and folds its rows into cheques with
// their documents. The values are bound by position, so each condition must be appended in the
// same order in which its values enter valores.
QList<Cheque> Cheques(db::Connection& cnn, ReportesCompras::Filtros& f)
{
    QDate desde, hasta;
    ReportesCompras::Rango(ReportesCompras::RangoFechas::Desde1900, f.fechaIni, f.fechaFin, f.hoy(), desde, hasta);
    QString condicion;
    QVariantList valores;
    ReportesCompras::CondicionFechas(condicion, valores, QStringLiteral("C.CHE_Fecha"), desde, hasta);
    const QString proveedor =
        ReportesCompras::CondicionSegmentos(valores, QStringLiteral("C.CHE_CtaProveedor"), f.cuentas, gNivelesCuenta,
                                            ReportesCompras::TextoSegmento::ComoSeTeclea);
    if (!proveedor.isEmpty()) condicion += QStringLiteral(" AND ") + proveedor;
    const QString banco =
        ReportesCompras::CondicionSegmentos(valores, QStringLiteral("C.CHE_CtaBanco"), segmentosBancoCheques(f),
                                            gNivelesCuenta, ReportesCompras::TextoSegmento::ComoSeTeclea);
    if (!banco.isEmpty()) condicion += QStringLiteral(" AND ") + banco;
    const QString documentos = condicionDocumentosCheques(f, valores);
    if (!documentos.isEmpty()) condicion += QStringLiteral(" AND ") + documentos;

    // The inner join leaves out cheques without documents. A document list filters the joined
    // rows, so a cheque keeps only the matching documents, while its total is still the one stored
    // for the whole cheque.
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT C.CHE_Folio, C.CHE_Fecha, C.CHE_TipoPoliza, C.CHE_NoPoliza, C.CHE_NoCheque, C.CHE_Concepto, "
            "C.CHE_CtaBanco, C.CHE_Estatus, C.CHE_Total, D.CHD_Tipo, D.CHD_Anio, D.CHD_Referencia, "
            "D.CHD_FolioDoc, D.CHD_Nombre, D.CHD_Importe FROM CXP_Cheques C INNER JOIN CXP_ChequesDet D ON "
            "C.CHE_Folio = D.CHD_Folio WHERE ") +
            condicion +
            QStringLiteral(" ORDER BY C.CHE_CtaBanco, C.CHE_Folio, C.CHE_Fecha, D.CHD_Tipo, D.CHD_FolioDoc, "
                           "D.CHD_Anio, D.CHD_Referencia"),
        valores);
    QList<Cheque> cheques;
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(0));
        // Rows of one cheque arrive together thanks to the ORDER BY, so a change of folio starts a
        // new one: folios 7, 7, 8 give two cheques, with two documents and one. Sorting otherwise
        // would split a cheque into repeated entries.
        if (cheques.isEmpty() || cheques.last().folio != folio) {
            Cheque c;
            c.folio = folio;
            c.fecha = MenuModulo::NzFecha(rs.value(1)).date();
            c.tipoPoliza = MenuModulo::NzTexto(rs.value(2)).trimmed();
            c.noPoliza = MenuModulo::NzLargo(rs.value(3));
            c.noCheque = MenuModulo::NzLargo(rs.value(4));
            c.concepto = MenuModulo::NzTexto(rs.value(5));
            // Trimmed so that trailing blanks cannot split a bank group in the printout.
            c.banco = MenuModulo::NzTexto(rs.value(6)).trimmed();
            c.estatus = MenuModulo::NzTexto(rs.value(7)).trimmed();
            c.total = MenuModulo::NzDecimal(rs.value(8));
            cheques.append(c);
        }
        Documento d;
        d.tipo = MenuModulo::NzLargo(rs.value(9));
        d.anio = MenuModulo::NzLargo(rs.value(10));
        d.referencia = MenuModulo::NzTexto(rs.value(11));
        d.folioDoc = MenuModulo::NzLargo(rs.value(12));
        d.nombre = MenuModulo::NzTexto(rs.value(13));
        d.importe = MenuModulo::NzDecimal(rs.value(14));
        // Runs for every row, including the one that has just created the cheque, so no cheque is
        // returned without a document.
        cheques.last().documentos.append(d);
    }
    return cheques;
}

Resultado ReporteResumen(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    return imprimeCheques(cnn, f, imp, FormaCheques::Resumen);
}

Resultado ReporteDetalle(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    return imprimeCheques(cnn, f, imp, FormaCheques::Detalle);
}

Resultado ReporteFacturas(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    return imprimeCheques(cnn, f, imp, FormaCheques::Facturas);
}

// Entry by the option chosen in the window: 1 gives the detail, 2 the invoices, and any other
// value falls back to the summary.
Resultado Imprime(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    switch (f.opcion(QStringLiteral("optResumen"))) {
    case 1:
        return ReporteDetalle(cnn, f, imp);
    case 2:
        return ReporteFacturas(cnn, f, imp);
    default:
        return ReporteResumen(cnn, f, imp);
    }
}

} // namespace talvero::ReporteCheques
