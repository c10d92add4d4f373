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

namespace talvero {

using namespace exc;
using Inventario::FacturaEntrada;

namespace {

constexpr int kArriba = 38, kAbajo = 40, kSupr = 46, kF3 = 114;

QString fecha(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

FacturaEntrada Inventario::FacturaDeRejilla(const RejillaDocumento& g, int fila)
{
    const auto t = [&g, fila](int col) { return g.TextMatrix(fila, col).trimmed(); };
    FacturaEntrada f;
    f.factura = t(fFactura);
    f.fecha = QDate::fromString(t(fFecha), QStringLiteral("dd/MM/yyyy"));
    f.vencimiento = QDate::fromString(t(fVencimiento), QStringLiteral("dd/MM/yyyy"));
    f.porIva = t(fPorIva);
    f.importe = GLOBALES::ValorMoneda(t(fImporte));
    f.directorio = MenuModulo::ValLargo(t(fDirectorio));
    f.uuid = t(fUUID);
    f.xml = t(fXML) == u"1";
    f.pdf = t(fPDF) == u"1";
    f.rutaXml = g.TextMatrix(fila, fRutaXML);
    f.rutaPdf = g.TextMatrix(fila, fRutaPDF);
    f.moneda = t(fMoneda);
    f.tipoCambio = GLOBALES::ValorMoneda(t(fTipoCambio));
    f.rfc = t(fRFC);
    f.totalCfdi = GLOBALES::ValorMoneda(t(fTotalCFDI));
    return f;
}

void Inventario::MuestraFacturaEnRejilla(RejillaDocumento& g, int fila, const FacturaEntrada& f)
{
    while (g.Rows() <= fila) g.AddItem();
    g.setTextMatrix(fila, fFactura, f.factura);
    g.setTextMatrix(fila, fFecha, fecha(f.fecha));
    g.setTextMatrix(fila, fVencimiento, fecha(f.vencimiento));
    g.setTextMatrix(fila, fPorIva, f.porIva);
    g.setTextMatrix(fila, fImporte, f.importe.isZero() ? QString() : printmask::formatoNumero(f.importe, u"#,##0.00"));
    g.setTextMatrix(fila, fDirectorio, f.directorio ? QString::number(f.directorio) : QString());
    g.setTextMatrix(fila, fUUID, f.uuid);
    g.setTextMatrix(fila, fXML, f.xml ? QStringLiteral("1") : QStringLiteral("0"));
    g.setTextMatrix(fila, fPDF, f.pdf ? QStringLiteral("1") : QStringLiteral("0"));
    g.setTextMatrix(fila, fRutaXML, f.rutaXml);
    g.setTextMatrix(fila, fRutaPDF, f.rutaPdf);
    g.setTextMatrix(fila, fMoneda, f.moneda);
    g.setTextMatrix(fila, fTipoCambio, f.tipoCambio.isZero() ? QString() : f.tipoCambio.toString());
    g.setTextMatrix(fila, fRFC, f.rfc);
    g.setTextMatrix(fila, fTotalCFDI, f.totalCfdi.toString());
}

const char* Inventario::FaltaEnCeldaFactura(int col, const QString& texto)
{
    const QString t = texto.trimmed();
    const auto esFecha = [&t] { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid(); };
    switch (col) {
    case fFactura: return t.isEmpty() ? "Debe indicar el folio de la factura." : nullptr;
    case fFecha: return esFecha() ? nullptr : "Debe indicar la fecha de la factura.";
    case fVencimiento: return esFecha() ? nullptr : "Debe indicar la fecha de vencimiento de la factura.";
    case fPorIva: return t.isEmpty() ? "Debe indicar el % de IVA de la factura." : nullptr;
    case fImporte: return GLOBALES::ValorMoneda(t) <= Decimal() ? "Debe indicar el importe de la factura." : nullptr;
    default: return nullptr;
    }
}

FacturaEntrada EntradaCompra::Factura(int fila) const { return Inventario::FacturaDeRejilla(ve().Facturas(), fila); }

void EntradaCompra::MuestraFactura(int fila, const FacturaEntrada& f)
{
    Inventario::MuestraFacturaEnRejilla(ve().Facturas(), fila, f);
}

QList<FacturaEntrada> EntradaCompra::Facturas() const
{
    QList<FacturaEntrada> facturas;
    for (int fila = 1; fila < ve().Facturas().Rows(); ++fila) facturas << Factura(fila);
    return facturas;
}

bool EntradaCompra::FacturaCompleta(int fila) const
{
    return Inventario::FacturaCompleta(Factura(fila), Parametros.PAR_XMLFactura);
}

bool EntradaCompra::FacturaRepetida(int fila) const { return Inventario::FacturaRepetida(Facturas(), fila - 1); }

void EntradaCompra::TotalFacturas()
{
    c.FijaTexto(lblTotalFac, printmask::formatoNumero(Inventario::TotalFacturas(Facturas()), u"#,##0.00"));
}

void EntradaCompra::LimpiaFacturas()
{
    RejillaDocumento& g = ve().Facturas();
    g.setRows(2);
    for (int col = 0; col < kColumnasFactura; ++col) g.setTextMatrix(1, col, QString());
    g.setTextMatrix(1, fXML, QStringLiteral("0"));
    g.setTextMatrix(1, fPDF, QStringLiteral("0"));
    c.FijaTexto(lblTotalFac, QStringLiteral("0.00"));
    FacturaCompletaFila = false;
}

// ---- The frame ---------------------------------------------------------------------------------------------

void EntradaCompra::cmdFacturas_Click()
{
    c.Muestra(fraFacturas, true);
    for (const QString& b : {cmdXML, cmdPDF, cmdVisualizar}) c.Muestra(b, Parametros.PAR_XMLFactura);
    ve().Facturas().Select(1, fFactura);
    ve().FocoAFacturas();
}

void EntradaCompra::cmdAceptarFac_Click()
{
    ventana.FocoARejilla();
    c.Muestra(fraFacturas, false);
}

void EntradaCompra::FacturasCambioDeCelda()
{
    RejillaDocumento& g = ve().Facturas();
    if (g.Row() < 1 || QuitandoFactura) return;
    if (g.Row() >= g.Rows()) g.Select(g.Rows() - 1, g.Col());
    switch (g.Col()) {
    case fFactura: ventana.Pista(QStringLiteral("Folio de la factura.")); break;
    case fFecha: ventana.Pista(QStringLiteral("Fecha de la factura.")); break;
    case fVencimiento: ventana.Pista(QStringLiteral("Fecha de vencimiento de la factura.")); break;
    case fPorIva: ventana.Pista(QStringLiteral("Porcentaje de IVA de la factura.")); break;
    case fImporte: ventana.Pista(QStringLiteral("Total de la factura.")); break;
    case fDirectorio:
        ventana.Pista(QStringLiteral("Clave de directorio del proveeror de la factura. <F3> Buscar"));
        break;
    case fUUID: ventana.Pista(QStringLiteral("Folio fiscal de la factura.")); break;
    default: break;
    }
}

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
    if (tecla == kArriba && !FacturaCompletaFila && !Factura(fila).vacia() && !FacturaCompleta(fila)) {
        tecla = 0;
        return;
    }
    if (tecla == kSupr && fila >= 1) {
        tecla = 0;
        if (MsgBox(QStringLiteral("¿Está seguro que desea eliminar la factura?"), vbYesNo + vbQuestion + vbDefaultButton2,
                   kTitulo) == vbYes)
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
    QuitandoFactura = FacturaCompletaFila = true;
    if (fila > 1) g.Select(fila - 1, g.Col());
    QuitandoFactura = false;
    if (g.Rows() > 2) {
        g.RemoveItem(fila);
    } else {
        MuestraFactura(1, FacturaEntrada{});
        g.setTextMatrix(1, fImporte, QString());
        g.setTextMatrix(1, fTotalCFDI, QString());
    }
    TotalFacturas();
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    ve().FocoAFacturas();
}

void EntradaCompra::FacturasDespuesDeEditar(int fila, int col)
{
    if (QuitandoFactura) return;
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
        if (col == fImporte) g.setTextMatrix(fila, fImporte, QStringLiteral("0"));
        return rehusa(falta);
    }
    switch (col) {
    case fImporte:
        g.setTextMatrix(fila, fImporte, printmask::formatoNumero(GLOBALES::ValorMoneda(texto), u"#,##0.00"));
        break;
    case fDirectorio:
        if (!texto.isEmpty() && !BuscaNomDirectorio(fila)) return;
        if (MenuModulo::ValLargo(texto) <= 0) {
            g.setTextMatrix(fila, fDirectorio, QString());
            return rehusa("Debe indicar el no. de directorio del proveedor.");
        }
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
    default: break;
    }
    if (FacturaCompleta(fila)) FacturaCompletaFila = true;
    TotalFacturas();
}

bool EntradaCompra::BuscaNomDirectorio(int fila)
{
    RejillaDocumento& g = ve().Facturas();
    const QString nombre = ModContabilidad::NombreDirectorio(MenuModulo::ValLargo(g.TextMatrix(fila, fDirectorio)));
    if (!nombre.isEmpty()) {
        c.FijaTexto(lblNombreDirectorio, nombre);
        return true;
    }
    MsgBox(QStringLiteral("El número de directorio que indico no existe."), vbInformation, kTitulo);
    g.Select(fila, fDirectorio);
    ve().FocoAFacturas();
    return false;
}

void EntradaCompra::BuscarDirectorio(int fila)
{
    if (fila < 1) return;
    const LocalizarCampos l = Inventario::BusquedaDirectorio();
    ventana.Ocupado(true);
    const QString clave = ve().Localiza(l, QString());
    ventana.Ocupado(false);
    if (MenuModulo::ValLargo(clave) > 0) {
        ve().Facturas().setTextMatrix(fila, fDirectorio, QString::number(MenuModulo::ValLargo(clave)));
        c.FijaTexto(lblNombreDirectorio, ModContabilidad::NombreDirectorio(MenuModulo::ValLargo(clave)));
        FacturasDespuesDeEditar(fila, fDirectorio);
    }
    ve().FocoAFacturas();
}

// ---- Files -----------------------------------------------------------------------------------------------

void EntradaCompra::cmdXML_Click()
{
    RejillaDocumento& g = ve().Facturas();
    const int fila = g.Row();
    if (fila < 1) return;
    const QString ruta = Inventario::EligeXmlFactura(g.TextMatrix(fila, fRutaXML));
    if (ruta.size() < 3) {
        g.setTextMatrix(fila, fRutaXML, QString());
        g.setTextMatrix(fila, fXML, QStringLiteral("0"));
    } else {
        LeerArchivo(ruta, fila);
    }
    ve().FocoAFacturas();
}

void EntradaCompra::cmdPDF_Click()
{
    RejillaDocumento& g = ve().Facturas();
    const int fila = g.Row();
    if (fila < 1) return;
    const QString ruta = Inventario::EligePdfFactura(g.TextMatrix(fila, fRutaPDF));
    const bool elegido = ruta.size() >= 3;
    g.setTextMatrix(fila, fRutaPDF, elegido ? ruta : QString());
    g.setTextMatrix(fila, fPDF, elegido ? QStringLiteral("1") : QStringLiteral("0"));
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    FacturaCompletaFila = FacturaCompleta(fila);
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
    if (!archivo.open(QIODevice::ReadOnly) || archivo.read(5) != QByteArrayLiteral("%PDF-")) {
        MsgBox(QStringLiteral("El archivo: ") + ruta + QStringLiteral(" no es un PDF."), vbCritical, kTitulo);
        return;
    }
    archivo.close();
    ui().openFile(ruta);
}

void EntradaCompra::LeerArchivo(const QString& ruta, int fila)
{
    FacturaEntrada f = Factura(fila);
    QStringList otras;
    const QList<FacturaEntrada> todas = Facturas();
    for (int i = 0; i < todas.size(); ++i)
        if (i != fila - 1 && !todas.at(i).uuid.isEmpty()) otras << todas.at(i).uuid;
    if (!Inventario::LeerArchivo(ruta, f, Folio(), kTitulo, otras)) return;
    f.rutaXml = ruta;
    f.xml = true;
    MuestraFactura(fila, f);
    HuboCambios = true;
    if (!EsPosteada() && !EsCancelada()) barraEdicion();
    FacturaCompletaFila = FacturaCompleta(fila);
    TotalFacturas();
}

} // namespace talvero
