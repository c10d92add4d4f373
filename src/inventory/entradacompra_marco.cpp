// The receipt window's invoice frame "Facturas:": the invoice grid fgFacturas with its row checks,
// the supplier directory, and the buttons that attach, read and show the invoice files.
#include "inventory/entradacompra.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "inventory/cfdi.h"

#include <QFile>

#include <iterator>

namespace talvero {

using namespace exc;
using Inventario::FacturaEntrada;

namespace {

constexpr int kArriba = 38, kAbajo = 40, kSupr = 46, kF3 = 114;

} // namespace

// This form and the next bind the shared grid routines to the receipt's own column differences;
// both must name the same set, or a row could be read from other cells than it was written to.
FacturaEntrada Inventario::FacturaDeRejilla(const RejillaDocumento& g, int fila)
{
    return FacturaDeRejilla(g, fila, DiferenciasMarcoFacturas::Entrada());
}

void Inventario::MuestraFacturaEnRejilla(RejillaDocumento& g, int fila, const FacturaEntrada& f)
{
    MuestraFacturaEnRejilla(g, fila, f, DiferenciasMarcoFacturas::Entrada());
}

// Returns the message for a cell that cannot be accepted, or nullptr when it can. Blanks count as
// empty, dates must exist (31/02/2024 is refused) and an amount of zero or less is refused. The
// directory column falls to the default here because FacturasDespuesDeEditar checks it.
const char* Inventario::FaltaEnCeldaFactura(int col, const QString& texto)
{
    const QString t = texto.trimmed();
    const auto esFecha = [&t] { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid(); };
    switch (col) {
    case fFactura:
        return t.isEmpty() ? "Debe indicar el folio de la factura." : nullptr;
    case fFecha:
        return esFecha() ? nullptr : "Debe indicar la fecha de la factura.";
    case fVencimiento:
        return esFecha() ? nullptr : "Debe indicar la fecha de vencimiento de la factura.";
    case fPorIva:
        return t.isEmpty() ? "Debe indicar el % de IVA de la factura." : nullptr;
    case fImporte:
        return GLOBALES::ValorMoneda(t) <= Decimal() ? "Debe indicar el importe de la factura." : nullptr;
    default:
        return nullptr;
    }
}

FacturaEntrada EntradaCompra::Factura(int fila) const
{
    return marco_.Factura(fila);
}

void EntradaCompra::MuestraFactura(int fila, const FacturaEntrada& f)
{
    marco_.MuestraFactura(fila, f);
}

QList<FacturaEntrada> EntradaCompra::Facturas() const
{
    return marco_.Facturas();
}

bool EntradaCompra::FacturaCompleta(int fila) const
{
    return Inventario::FacturaCompleta(Factura(fila), Parametros.PAR_XMLFactura);
}

bool EntradaCompra::FacturaRepetida(int fila) const
{
    return marco_.FacturaDuplicada(fila);
}

void EntradaCompra::TotalFacturas()
{
    c.FijaTexto(lblTotalFac, printmask::formatoNumero(Inventario::TotalFacturas(Facturas()), u"#,##0.00"));
}

void EntradaCompra::LimpiaFacturas()
{
    RejillaDocumento& g = ve().Facturas();
    // Row 0 is the heading, so two rows leave one invoice row, which is then blanked cell by cell;
    // an empty frame keeps this row instead of none.
    g.setRows(2);
    for (int col = 0; col < kColumnasFactura; ++col)
        g.setTextMatrix(1, col, QString());
    // The file marks hold 0 or 1 as text; cmdVisualizar_Click compares with the text 1.
    g.setTextMatrix(1, fXML, QStringLiteral("0"));
    g.setTextMatrix(1, fPDF, QStringLiteral("0"));
    c.FijaTexto(lblTotalFac, QStringLiteral("0.00"));
    FacturaCompletaFila = false;
}

// ---- The frame ---------------------------------------------------------------------------------------------

void EntradaCompra::cmdFacturas_Click()
{
    c.Muestra(fraFacturas, true);
    for (const QString& b : {cmdXML, cmdPDF, cmdVisualizar})
        c.Muestra(b, Parametros.PAR_XMLFactura);
    ve().Facturas().Select(1, fFactura);
    ve().FocoAFacturas();
}

void EntradaCompra::cmdAceptarFac_Click()
{
    // The frame goes first: the lines it stood over take the focus once they show again.
    c.Muestra(fraFacturas, false);
    ventana.FocoARejilla();
}

void EntradaCompra::FacturasCambioDeCelda()
{
    RejillaDocumento& g = ve().Facturas();
    // quitaFactura moves the selection while it removes a row, and that move must not be handled
    // as the user's.
    if (g.Row() < 1 || QuitandoFactura) return;
    if (g.Row() >= g.Rows()) g.Select(g.Rows() - 1, g.Col());
    // The hint of each column, from the invoice's folio to its fiscal folio.
    static const char* const kPistas[] = {"Folio de la factura.",
                                          "Fecha de la factura.",
                                          "Fecha de vencimiento de la factura.",
                                          "Porcentaje de IVA de la factura.",
                                          "Total de la factura.",
                                          "Clave de directorio del proveeror de la factura. <F3> Buscar",
                                          "Folio fiscal de la factura."};
    // The column number indexes the array directly, so a column added up to fUUID without its hint
    // stops the build here.
    static_assert(std::size(kPistas) == fUUID + 1);
    if (g.Col() >= fFactura && g.Col() <= fUUID) ventana.Pista(QString::fromUtf8(kPistas[g.Col()]));
}

// Moving between rows doubles as validation: Down opens a new row only after a finished one, and a
// row begun but incomplete does not let Up leave it. A handled key is set to 0; the others keep
// their value.
void EntradaCompra::FacturasTecla(int& tecla)
{
    RejillaDocumento& g = ve().Facturas();
    const int fila = g.Row();
    if (tecla == kF3 && g.Col() == fDirectorio) {
        tecla = 0;
        BuscarDirectorio(fila);
        return;
    }
    if (tecla == kAbajo && fila == g.Rows() - 1) {
        tecla = 0;
        // With a single blank row Down may append a second. There Rows() is 3 and the flag is
        // false, so another Down adds nothing until that row is complete.
        const bool sinFacturas = g.Rows() == 2 && Factura(1).vacia();
        if (FacturaCompletaFila || sinFacturas) {
            g.AddItem();
            g.setTextMatrix(g.Rows() - 1, fXML, QStringLiteral("0"));
            g.setTextMatrix(g.Rows() - 1, fPDF, QStringLiteral("0"));
            g.Select(g.Rows() - 1, fFactura);
            FacturaCompletaFila = false;
        }
        return;
    }
    // FacturaCompletaFila spares the test when the row is known to be complete; a row still wholly
    // blank may be left.
    if (tecla == kArriba && !FacturaCompletaFila && !Factura(fila).vacia() && !FacturaCompleta(fila)) {
        tecla = 0;
        return;
    }
    if (tecla == kSupr && fila >= 1) {
        tecla = 0;
        if (MsgBox(QStringLiteral("¿Está seguro que desea eliminar la factura?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) == vbYes)
            quitaFactura(fila);
    }
}

void EntradaCompra::FacturasTeclaEnEdicion(int& tecla)
{
    if (tecla == kF3 && ve().Facturas().Col() == fDirectorio) {
        ve().Facturas().TerminaEdicion();
        FacturasTecla(tecla);
    }
}

void EntradaCompra::quitaFactura(int fila)
{
    RejillaDocumento& g = ve().Facturas();
    // QuitandoFactura is raised only around the Select, to silence FacturasCambioDeCelda.
    // FacturaCompletaFila stays true, so Down may add a row straight after the removal.
    QuitandoFactura = FacturaCompletaFila = true;
    if (fila > 1) g.Select(fila - 1, g.Col());
    QuitandoFactura = false;
    if (g.Rows() > 2) {
        g.RemoveItem(fila);
    } else {
        // The last invoice row is emptied, not removed, since other methods here read and select
        // row 1 without checking that it exists.
        MuestraFactura(1, FacturaEntrada{});
        g.setTextMatrix(1, fImporte, QString());
        g.setTextMatrix(1, fTotalCFDI, QString());
    }
    TotalFacturas();
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    ve().FocoAFacturas();
}

// Judges one edited cell: first FaltaEnCeldaFactura, then the amount's format or the directory's
// checks, and at the end whether the whole row is complete. BuscarDirectorio calls it too, so a
// picked key passes the same checks as a typed one.
void EntradaCompra::FacturasDespuesDeEditar(int fila, int col)
{
    if (QuitandoFactura) return;
    // The row counts as unfinished until the test at the end says otherwise; the early returns
    // below leave it so.
    FacturaCompletaFila = false;
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    RejillaDocumento& g = ve().Facturas();
    const QString texto = g.TextMatrix(fila, col).trimmed();
    const auto rehusa = [&](const char* mensaje) {
        MsgBox(QString::fromUtf8(mensaje), vbCritical, kTitulo);
        g.Select(fila, col);
        ve().FocoAFacturas();
        TotalFacturas();
    };
    if (const char* falta = Inventario::FaltaEnCeldaFactura(col, texto)) {
        // A refused amount becomes 0 so that it does not stay in the total: -50 typed is replaced
        // before rehusa adds up the rows.
        if (col == fImporte) g.setTextMatrix(fila, fImporte, QStringLiteral("0"));
        return rehusa(falta);
    }
    switch (col) {
    case fImporte:
        g.setTextMatrix(fila, fImporte, printmask::formatoNumero(GLOBALES::ValorMoneda(texto), u"#,##0.00"));
        break;
    case fDirectorio:
        // An empty key skips the lookup, since the next test refuses it with its own message.
        if (!texto.isEmpty() && !BuscaNomDirectorio(fila)) return;
        if (MenuModulo::ValLargo(texto) <= 0) {
            g.setTextMatrix(fila, fDirectorio, QString());
            return rehusa("Debe indicar el no. de directorio del proveedor.");
        }
        // A duplicate empties the whole row and sends the user back to the folio, with the amounts
        // at 0.
        if (FacturaRepetida(fila)) {
            MsgBox(QStringLiteral("La factura ya esta registrada."), vbInformation, kTitulo);
            MuestraFactura(fila, FacturaEntrada{});
            g.setTextMatrix(fila, fImporte, QStringLiteral("0"));
            g.setTextMatrix(fila, fTipoCambio, QStringLiteral("0"));
            g.setTextMatrix(fila, fTotalCFDI, QStringLiteral("0"));
            g.Select(fila, fFactura);
            ve().FocoAFacturas();
            TotalFacturas();
            return;
        }
        break;
    default:
        break;
    }
    if (FacturaCompleta(fila)) FacturaCompletaFila = true;
    TotalFacturas();
}

bool EntradaCompra::BuscaNomDirectorio(int fila)
{
    return marco_.BuscaNomDirectorio(fila);
}

void EntradaCompra::BuscarDirectorio(int fila)
{
    if (fila < 1) return;
    const qint32 clave = marco_.EligeDirectorio(fila, [this](const LocalizarCampos& l) {
        ventana.Ocupado(true);
        const QString elegida = ve().Localiza(l, QString());
        ventana.Ocupado(false);
        return elegida;
    });
    // Only a positive key counts as a choice; otherwise the receipt is not marked as changed.
    if (clave > 0) FacturasDespuesDeEditar(fila, fDirectorio);
    ve().FocoAFacturas();
}

// ---- Files -----------------------------------------------------------------------------------------------

void EntradaCompra::cmdXML_Click()
{
    bool leido = false;
    if (!marco_.EligeXml(Folio(), leido)) return;
    // Acceptance and reading are reported apart: only a file actually read into the row marks the
    // receipt as edited and refreshes the total.
    if (leido) alLeerXml(ve().Facturas().Row());
    ve().FocoAFacturas();
}

void EntradaCompra::cmdPDF_Click()
{
    if (!marco_.EligePdf()) return;
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    // The row may or may not be complete with its PDF, so the flag is computed afresh instead of
    // just raised.
    FacturaCompletaFila = FacturaCompleta(ve().Facturas().Row());
    ve().FocoAFacturas();
}

// "Ver": the PDF of the row opened by the desktop, when the file is a PDF indeed.
void EntradaCompra::cmdVisualizar_Click()
{
    RejillaDocumento& g = ve().Facturas();
    const int fila = g.Row();
    const QString ruta = fila >= 1 ? g.TextMatrix(fila, fRutaPDF) : QString();
    if (fila < 1 || g.TextMatrix(fila, fPDF) != u"1" || ruta.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No se a seleccionado el PDF de la factura."), vbInformation, kTitulo);
        return;
    }
    QFile archivo(ruta);
    // The signature in the first five bytes decides, not the extension; a file that cannot be
    // opened gets the same message.
    if (!archivo.open(QIODevice::ReadOnly) || archivo.read(5) != QByteArrayLiteral("%PDF-")) {
        MsgBox(QStringLiteral("El archivo: ") + ruta + QStringLiteral(" no es un PDF."), vbCritical, kTitulo);
        return;
    }
    // Closed before the desktop opens it, so that this handle does not stand in the viewer's way.
    archivo.close();
    ui().openFile(ruta);
}

void EntradaCompra::LeerArchivo(const QString& ruta, int fila)
{
    if (marco_.LeeXml(ruta, fila, Folio())) alLeerXml(fila);
}

// A CFDI read into a row: the receipt is edited and the row may be complete now.
void EntradaCompra::alLeerXml(int fila)
{
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    // Assigned, not just raised: an XML that leaves the row incomplete also clears the flag.
    FacturaCompletaFila = FacturaCompleta(fila);
    TotalFacturas();
}

} // namespace talvero
