// The invoice frame shared by the purchase receipt and the official receipt: rows read and
// written under the frame's table, the repeated invoice, the directory, the files.
#include "inventory/marcofacturas.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "inventory/cfdi.h"

namespace talvero::Inventario {

namespace {

QString fechaMarco(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A zero amount gives an empty cell, and 1234.5 gives "1,234.50".
QString importeEntrada(const Decimal& d)
{
    return d.isZero() ? QString() : printmask::formatoNumero(d, u"#,##0.00");
}

} // namespace

const DiferenciasMarcoFacturas& DiferenciasMarcoFacturas::Entrada()
{
    // The flags after the first two members keep their defaults, so marks count without a path and
    // files may be chosen on a locked grid. It is static because MarcoFacturas keeps only a
    // reference to its table.
    static const DiferenciasMarcoFacturas d{ColumnasFactura{}, &importeEntrada};
    return d;
}

// `controles` and `diferencias` are held by reference and must outlive the frame. The grid is
// asked for again through `rejilla_` on each use, so it need not exist yet at construction.
MarcoFacturas::MarcoFacturas(ControlesDocumento& controles, std::function<RejillaDocumento&()> rejilla,
                             const DiferenciasMarcoFacturas& diferencias, QString titulo, std::function<void()> foco)
    : c(controles), rejilla_(std::move(rejilla)), d_(diferencias), titulo_(std::move(titulo)), foco_(std::move(foco))
{
}

// ---- Rows -------------------------------------------------------------------------------------------------

FacturaEntrada FacturaDeRejilla(const RejillaDocumento& r, int fila, const DiferenciasMarcoFacturas& d)
{
    const ColumnasFactura& k = d.col;
    const auto t = [&r, fila](int col) { return r.TextMatrix(fila, col).trimmed(); };
    FacturaEntrada f;
    f.factura = t(k.factura);
    // Text not in dd/MM/yyyy form gives an invalid date, which fechaMarco later writes back as an
    // empty cell.
    f.fecha = QDate::fromString(t(k.fecha), QStringLiteral("dd/MM/yyyy"));
    f.vencimiento = QDate::fromString(t(k.vencimiento), QStringLiteral("dd/MM/yyyy"));
    f.porIva = t(k.porIva);
    // With the column at -1 the grid is not asked, and the field keeps its default.
    if (k.retIsr >= 0) f.retIsr = t(k.retIsr).compare(QStringLiteral("Si"), Qt::CaseInsensitive) == 0;
    f.importe = GLOBALES::ValorMoneda(t(k.importe));
    f.directorio = MenuModulo::ValLargo(t(k.directorio));
    f.uuid = t(k.uuid);
    // Under marcaConRuta a path made only of blanks becomes empty and so cancels the mark read
    // below; the paths must therefore be read before the marks. Otherwise the path is kept exactly
    // as the cell holds it.
    f.rutaXml = d.marcaConRuta ? t(k.rutaXml) : r.TextMatrix(fila, k.rutaXml);
    f.rutaPdf = d.marcaConRuta ? t(k.rutaPdf) : r.TextMatrix(fila, k.rutaPdf);
    f.xml = t(k.xml) == u"1" && (!d.marcaConRuta || !f.rutaXml.isEmpty());
    f.pdf = t(k.pdf) == u"1" && (!d.marcaConRuta || !f.rutaPdf.isEmpty());
    f.moneda = t(k.moneda);
    f.tipoCambio = GLOBALES::ValorMoneda(t(k.tipoCambio));
    f.rfc = t(k.rfc);
    f.totalCfdi = GLOBALES::ValorMoneda(t(k.totalCfdi));
    return f;
}

void MuestraFacturaEnRejilla(RejillaDocumento& r, int fila, const FacturaEntrada& f, const DiferenciasMarcoFacturas& d)
{
    const ColumnasFactura& k = d.col;
    // Rows() is a count and `fila` an index, so rows are added until the count passes it: row 5
    // needs at least 6 rows.
    while (r.Rows() <= fila)
        r.AddItem();
    // Same rule as in FacturaDeRejilla: under marcaConRuta a mark without a path is written as
    // "0", so a row reads back as it was written.
    const auto marca = [&d](bool puesta, const QString& ruta) {
        return puesta && (!d.marcaConRuta || !ruta.isEmpty()) ? QStringLiteral("1") : QStringLiteral("0");
    };
    r.setTextMatrix(fila, k.factura, f.factura);
    r.setTextMatrix(fila, k.fecha, fechaMarco(f.fecha));
    r.setTextMatrix(fila, k.vencimiento, fechaMarco(f.vencimiento));
    r.setTextMatrix(fila, k.porIva, f.porIva);
    if (k.retIsr >= 0) r.setTextMatrix(fila, k.retIsr, f.retIsr ? QStringLiteral("Si") : QStringLiteral("No"));
    // The table must supply this function; its default is null and it is called without a test.
    r.setTextMatrix(fila, k.importe, d.importe(f.importe));
    // Key 0 means no directory and leaves the cell blank.
    r.setTextMatrix(fila, k.directorio, f.directorio ? QString::number(f.directorio) : QString());
    r.setTextMatrix(fila, k.uuid, f.uuid);
    r.setTextMatrix(fila, k.xml, marca(f.xml, f.rutaXml));
    r.setTextMatrix(fila, k.pdf, marca(f.pdf, f.rutaPdf));
    r.setTextMatrix(fila, k.rutaXml, f.rutaXml);
    r.setTextMatrix(fila, k.rutaPdf, f.rutaPdf);
    r.setTextMatrix(fila, k.moneda, f.moneda);
    r.setTextMatrix(fila, k.tipoCambio, f.tipoCambio.isZero() ? QString() : f.tipoCambio.toString());
    r.setTextMatrix(fila, k.rfc, f.rfc);
    r.setTextMatrix(fila, k.totalCfdi,
                    d.totalCfdiEnBlanco && f.totalCfdi.isZero() ? QString() : f.totalCfdi.toString());
}

FacturaEntrada MarcoFacturas::Factura(int fila) const
{
    return FacturaDeRejilla(g(), fila, d_);
}

void MarcoFacturas::MuestraFactura(int fila, const FacturaEntrada& f)
{
    MuestraFacturaEnRejilla(g(), fila, f, d_);
}

QList<FacturaEntrada> MarcoFacturas::Facturas() const
{
    QList<FacturaEntrada> facturas;
    // Row 0 holds no invoice, so the entry at index i of the list comes from grid row i + 1.
    // FacturaDuplicada and LeeXml count on that shift.
    for (int fila = 1; fila < g().Rows(); ++fila)
        facturas << Factura(fila);
    return facturas;
}

QString PistaFactura(const ColumnasFactura& col, int columna)
{
    const std::pair<int, const char*> pistas[] = {
        {col.factura, "Folio de la factura."},
        {col.fecha, "Fecha de la factura."},
        {col.vencimiento, "Fecha de vencimiento de la factura."},
        {col.porIva, "Porcentaje de IVA de la factura."},
        {col.retIsr, "Si la factura tiene retención de ISR."},
        {col.importe, "Total de la factura."},
        {col.directorio, "Clave de directorio del proveeror de la factura. <F3> Buscar"},
        {col.uuid, "Folio fiscal de la factura."},
    };
    // The test for c >= 0 keeps a `columna` of -1 from matching a column the grid lacks, such as
    // retIsr in the purchase receipt.
    for (const auto& [c, pista] : pistas)
        if (c >= 0 && c == columna) return QString::fromUtf8(pista);
    return {};
}

bool MarcoFacturas::FacturaDuplicada(int fila) const
{
    // The list starts at row 1, so grid row 3 is entry 2.
    return FacturaRepetida(Facturas(), fila - 1);
}

// ---- The directory ----------------------------------------------------------------------------------------

bool MarcoFacturas::BuscaNomDirectorio(int fila)
{
    RejillaDocumento& r = g();
    const QString nombre =
        ModContabilidad::NombreDirectorio(MenuModulo::ValLargo(r.TextMatrix(fila, d_.col.directorio)));
    if (!nombre.isEmpty()) {
        c.FijaTexto(lblNombreDirectorio, nombre);
        return true;
    }
    MsgBox(QStringLiteral("El número de directorio que indico no existe."), vbInformation, titulo_);
    if (d_.borraDirectorio) r.setTextMatrix(fila, d_.col.directorio, QString());
    r.Select(fila, d_.col.directorio);
    foco_();
    return false;
}

qint32 MarcoFacturas::EligeDirectorio(int fila, const std::function<QString(const LocalizarCampos&)>& localiza)
{
    // Without a data row the lookup is not even shown.
    if (fila < 1) return 0;
    const qint32 clave = MenuModulo::ValLargo(localiza(BusquedaDirectorio()));
    if (clave <= 0) return 0;
    g().setTextMatrix(fila, d_.col.directorio, QString::number(clave));
    c.FijaTexto(lblNombreDirectorio, ModContabilidad::NombreDirectorio(clave));
    return clave;
}

// ---- Files ------------------------------------------------------------------------------------------------

bool MarcoFacturas::EligeXml(qint32 folio, bool& leido)
{
    // Set first, so that the early return below also leaves a definite answer.
    leido = false;
    RejillaDocumento& r = g();
    const int fila = r.Row();
    if (fila < 1 || (d_.soloEditable && !r.Editable())) return false;
    const QString ruta = EligeXmlFactura(r.TextMatrix(fila, d_.col.rutaXml));
    // Fewer than 3 characters counts as no file chosen. Only the path and the mark are emptied;
    // the values an earlier CFDI put in the row stay. The result is still true, with `leido`
    // false.
    if (ruta.size() < 3) {
        r.setTextMatrix(fila, d_.col.rutaXml, QString());
        r.setTextMatrix(fila, d_.col.xml, QStringLiteral("0"));
    } else {
        leido = LeeXml(ruta, fila, folio);
    }
    return true;
}

bool MarcoFacturas::LeeXml(const QString& ruta, int fila, qint32 folio)
{
    // The CFDI is read into a copy of the row, so when LeerArchivo refuses it the grid stays as it
    // was.
    FacturaEntrada f = Factura(fila);
    QStringList otras;
    const QList<FacturaEntrada> todas = Facturas();
    // The row's own UUID is left out, at index fila - 1; otherwise reading the same file again
    // into its row would count as a repeat.
    for (int i = 0; i < todas.size(); ++i)
        if (i != fila - 1 && !todas.at(i).uuid.isEmpty()) otras << todas.at(i).uuid;
    if (!LeerArchivo(ruta, f, folio, titulo_, otras, d_.tipoFactura, d_.empresa)) return false;
    // Path and mark go together: under marcaConRuta, MuestraFactura would write the mark as "0" if
    // the path were empty.
    f.rutaXml = ruta;
    f.xml = true;
    MuestraFactura(fila, f);
    return true;
}

bool MarcoFacturas::EligePdf()
{
    RejillaDocumento& r = g();
    const int fila = r.Row();
    if (fila < 1 || (d_.soloEditable && !r.Editable())) return false;
    const QString ruta = EligePdfFactura(r.TextMatrix(fila, d_.col.rutaPdf));
    // Same limit of 3 characters as for the XML; giving up the chooser empties both the path and
    // the mark.
    const bool elegido = ruta.size() >= 3;
    r.setTextMatrix(fila, d_.col.rutaPdf, elegido ? ruta : QString());
    r.setTextMatrix(fila, d_.col.pdf, elegido ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

} // namespace talvero::Inventario
