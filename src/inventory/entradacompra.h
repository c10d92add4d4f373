// EntradaCompra: the logic of the purchase receipt window EntradaXCompra ("Entrada Por Compra"),
// where the warehouse takes in the goods of a purchase order. One object per open window; it
// reads and writes the window only through the document-window interfaces
// (core/documento/documentocaptura.h) and VentanaEntrada below, so every rule of the window runs
// and is tested without widgets. What the receipt is and how it is stored, posted and printed
// works on values (entradacompra_datos.h); this class turns the window's boxes and grids into
// those values and back, and keeps the window's flow: the order intake, the grid's checks, the
// toolbar, the invoice frame.
//
// Files by topic: entradacompra.cpp (set-up, the window's values in and out, totals, clearing),
// entradacompra_encabezado.cpp (header boxes, the order intake, the supplier), _rejilla.cpp (the
// lines grid), _barra.cpp (OperaEntrada, the toolbar, posting and printing), _marco.cpp (the
// invoice frame).
//
// The lines grid dtb is the window's FG: its heading is row 0, so the receipt's line r is the
// grid's row r + 1. The invoice grid fgFacturas has its heading in row 0 too, invoices from row 1.
#pragma once

#include "core/documento/arreglo_controles.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/marcofacturas.h"

#include <QDate>
#include <QString>

namespace talvero {

// The names of the window's controls.
namespace exc {
inline constexpr ArregloControles rtxtbox1{"rtxtbox1"};
inline constexpr ArregloControles Option1{"Option1"};
inline constexpr ArregloControles Label3{"Label3"};
inline constexpr ArregloControles lblTCant{"lblTCant"};
inline const QString lblProveedor = QStringLiteral("Label1(2)");
inline const QString lblTotalEntrada = QStringLiteral("Label1(19)");
inline const QString lblDescuento = QStringLiteral("Label1(20)");
inline const QString lblReferencia = QStringLiteral("lblReferencia");
inline const QString SubTotal = QStringLiteral("SubTotal");
inline const QString Impuestos = QStringLiteral("Impuestos");
inline const QString TOTAL = QStringLiteral("TOTAL");
inline const QString MensajeALTA = QStringLiteral("MensajeALTA");
inline const QString Frame5 = QStringLiteral("Frame5");
inline const QString MensajeBAJA = QStringLiteral("MensajeBAJA");
inline const QString Frame2 = QStringLiteral("Frame2"); // "Gastos"
inline const QString Command5 = QStringLiteral("Command5");
inline const QString btnIMPRIMIR = QStringLiteral("btnIMPRIMIR");
inline const QString cmdFacturas = QStringLiteral("cmdFacturas");
inline const QString lblDireccion = QStringLiteral("lblDireccion");
inline const QString fraFacturas = QStringLiteral("fraFacturas");
inline const QString lblTotalFac = QStringLiteral("lblTotalFac");
inline const QString lblNombreDirectorio = QStringLiteral("lblNombreDirectorio");
inline const QString cmdXML = QStringLiteral("cmdXML");
inline const QString cmdPDF = QStringLiteral("cmdPDF");
inline const QString cmdVisualizar = QStringLiteral("cmdVisualizar");
inline const QString cmdAceptarFac = QStringLiteral("cmdAceptarFac");

// Header boxes by role.
enum Caja : int {
    kFolio = 0,
    kFecha = 1,
    kOrden = 2,
    kProveedor = 3,
    kFlete = 4,
    kIvaFlete = 5,
    kManiobras = 6,
    kIvaManiobras = 7,
    kOtros = 8,
    kIvaOtros = 9,
    kImportacion = 10,
    kIvaImportacion = 11,
    kAgencia = 12,
    kIvaAgencia = 13,
    kDescuento1 = 14,
    kDescuento6 = 19,
    kReferencia = 20,
    kPorcentajeVenta = 21,
    kObservaciones = 22,
    kCajas = 23
};
// Columns of the lines grid.
enum Columna : int {
    cAlm = 0,
    cProd,
    cDesc,
    cPorRec,
    cRecibido,
    cCosto,
    cImporte,
    cPorIva,
    cUnidad,
    cClaveIva,
    cImporteIva,
    cEstatus,
    cAcumulado,
    cPorDesc,
    cImporteDesc,
    cProrrateo,
    cPrecioVenta,
    cCuenta,
    cCCosto,
    cPartida,
    kColumnas
};
// Columns of the invoice grid.
enum ColumnaFactura : int {
    fFactura = 0,
    fFecha,
    fVencimiento,
    fPorIva,
    fImporte,
    fDirectorio,
    fUUID,
    fXML,
    fPDF,
    fRutaXML,
    fRutaPDF,
    fMoneda,
    fTipoCambio,
    fRFC,
    fTotalCFDI,
    kColumnasFactura
};
inline const QString kTitulo = QStringLiteral("Entrada Por Compra");
inline constexpr quint32 kVerde = 0x00FF00;
// Today as the date boxes show it.
inline QString hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace exc

// What the receipt logic asks of its window besides what every document window does.
class VentanaEntrada : public VentanaDocumentoLogica {
public:
    // The lookup dialog over a catalogue, with its first search words: the key chosen, empty when
    // none.
    virtual QString Localiza(const LocalizarCampos& campos, const QString& busqueda) = 0;
    // The process-date window, modal (the supervisor may lower the process date there).
    virtual void CambiaFechaProceso() = 0;
    // The product window with the code handed over, not modal.
    virtual void AbreProducto(const QString& codigo) = 0;
    // The invoice grid and its focus.
    virtual RejillaDocumento& Facturas() = 0;
    virtual void FocoAFacturas() = 0;
};

namespace Inventario {
// One row of an invoice grid laid out as the receipt's fgFacturas (exc::fFactura to
// exc::fTotalCFDI), read and written; the payment request of a direct order shows its invoices
// in the same layout.
FacturaEntrada FacturaDeRejilla(const RejillaDocumento& rejilla, int fila);
void MuestraFacturaEnRejilla(RejillaDocumento& rejilla, int fila, const FacturaEntrada& factura);
// The message of an invoice cell left wrong after its edit (number or percentage blank, a date
// that is none, an amount of 0 or less); nullptr when the cell is fine or checked elsewhere.
const char* FaltaEnCeldaFactura(int col, const QString& texto);
} // namespace Inventario

class EntradaCompra : public DocumentoCaptura {
public:
    EntradaCompra(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaEntrada& ventana);

    // ---- Window state (the flags the window's handlers pass between them) ----
    int LimiteRenglones = Inventario::kRenglonesEntrada;
    Decimal TasaGastos;          // the expense tax rate (tax type 1)
    int AlmacenEntrega = 0;      // the delivery warehouse of the order taken in
    int TipoProveedor = 0;       // PRO_TipoProveedor of the supplier shown (3 foreign)
    qint32 OrdenAlEntrar = 0;    // the order box's value when it was entered
    bool OrdenCambiada = false;  // the order box's text changed since the last intake
    qint32 OrdenGuardada = 0;    // the order the stored receipt on screen has
    QDate FechaGuardada;         // the date the stored receipt on screen has (none for a new one)
    Decimal PendienteIntake;     // pending quantities the intake proposed
    int NumRenglones = 0;        // grid rows in use
    bool SWAltaProducto = false; // a product not in the catalogue is being registered
    bool OmiteRevision = false;  // one-shot: the next check of a box or the grid does nothing
    bool Cerrando = false;       // Cerrar's mouse-down: the boxes' leave handler stays quiet
    bool BarraPresionada = false;
    bool DesdeOtro = false;
    bool ErrorOperacion = false;   // OperaEntrada reported a failure or a refusal
    bool UltimoGuardadoOK = false; // the last save stored the receipt on screen
    bool TablaVacia = false;       // the company has no receipt
    bool ProductoResuelto = false;
    bool CeldaRehusada = false; // the last commit of a cell's edit was refused
    bool FacturaCompletaFila = false;
    bool QuitandoFactura = false;

    // ---- Set-up and life (entradacompra.cpp) ----
    bool Carga();
    void Descarga();
    bool PuedeCerrar();

    // ---- The window's values ----
    bool EsNueva() const;     // the new mark shows
    bool EsPosteada() const;  // the posted mark shows
    bool EsCancelada() const; // the cancelled mark shows
    qint32 Folio() const;
    QDate Fecha() const;
    qint32 Orden() const;
    Decimal ValorCaja(int caja) const; // the number at the start of a box's text
    // The receipt on screen as values, and back.
    Inventario::DatosEntrada LeeEntrada() const;
    void MuestraEntrada(const Inventario::DatosEntrada& entrada);
    // One line of the grid (line r: grid row r + 1).
    Inventario::RenglonEntrada Renglon(int r) const;
    void MuestraRenglon(int r, const Inventario::RenglonEntrada& renglon);
    QString Celda(int r, int c) const;
    void PonCelda(int r, int c, const QString& texto);
    int Renglones() const; // grid rows for lines
    int RenglonActual() const;
    void VaciaRenglon(int r);
    Inventario::TotalesEntrada CalculaTotales();
    void LimpiaVentana();
    void HabilitaCaptura(bool habilitada);
    void BloqueaColumnas(bool bloqueadas);

    // ---- Header boxes, intake, supplier (entradacompra_encabezado.cpp) ----
    void EntraCaja(int caja);
    void CambiaCaja(int caja);
    void CargarOrdenCompra(int caja); // the leave handler of every header box
    void TeclaEnCaja(int caja, int& tecla);
    void RevisaFecha();
    void RevisaProveedor();
    void IntakeOrden();
    void BuscaProveedor();
    void Option1_Click(int i);

    // ---- Lines grid (entradacompra_rejilla.cpp) ----
    void RejillaRecibeFoco();
    void RejillaPierdeFoco();
    void AntesDeEditar(int fila, int col, bool& cancelar);
    void ValidaCelda(int fila, int col, bool& cancelar);
    void DespuesDeEditar(int fila, int col);
    void CambioDeCelda(int filaAnterior, int colAnterior, int fila, int col);
    void TeclaEnRejilla(int& tecla);
    void TeclaEnEdicion(int& tecla);
    void AntesDeBorrarRenglon(int fila, bool& cancelar);
    // Only digits and one point go into the figures' cells.
    bool AceptaCaracter(int col, QChar caracter, const QString& texto) const;
    void BuscaAlmacen(bool conTexto);
    void BuscaProducto(bool conTexto, const QString& texto = {});
    void AjustaRenglones(int renglon);

    // ---- Toolbar, posting, printing (entradacompra_barra.cpp) ----
    void OperaEntrada(int modo);
    void CargarEntrada(const Inventario::DatosEntrada& entrada);
    QString DatosBITdeEXC() const;
    void btnALTAClick();
    void btnBAJAClick();
    void btnCambioClick();
    void btnINICIOClick() { navega(6); }
    void btnANTERIORClick() { navega(7); }
    void btnSIGUIENTEClick() { navega(8); }
    void btnFINClick();
    void btnOTROClick();
    void btnGUARDARClick();
    void btnCERRARClick();
    void btnCANCELARClick();
    void ActualizarEntrada(); // Command5, "Procesar"
    void btnIMPRIMIR_Click();

    // ---- Invoice frame (entradacompra_marco.cpp) ----
    void cmdFacturas_Click();
    void cmdAceptarFac_Click();
    void cmdXML_Click();
    void cmdPDF_Click();
    void cmdVisualizar_Click();
    void FacturasCambioDeCelda();
    void FacturasTecla(int& tecla);
    void FacturasTeclaEnEdicion(int& tecla);
    void FacturasDespuesDeEditar(int fila, int col);
    // Only digits and one point go into the invoice's percentage, amount and directory cells.
    bool FacturasAceptaCaracter(int col, QChar caracter, const QString& texto) const;
    Inventario::FacturaEntrada Factura(int fila) const;
    void MuestraFactura(int fila, const Inventario::FacturaEntrada& factura);
    QList<Inventario::FacturaEntrada> Facturas() const;
    bool FacturaCompleta(int fila) const;
    bool FacturaRepetida(int fila) const;
    void TotalFacturas();
    bool BuscaNomDirectorio(int fila);
    void BuscarDirectorio(int fila);
    void LeerArchivo(const QString& ruta, int fila);
    void LimpiaFacturas();

protected:
    // The lines show no received-before figure (a new receipt; the instalment window always).
    virtual bool SinRecibidoAntes() const { return EsNueva(); }
    VentanaEntrada& ve() const;

private:
    void mueveEnRenglon(int fila, int columna);
    void teclaEnAlmacen(int& tecla, int fila);
    void teclaEnProducto(int& tecla, int fila);
    void teclaEnCifra(int& tecla, int fila, int col);
    void navega(int modo);
    bool preguntaGuardar();
    bool revisaFacturas();
    bool cambioFechaProceso(const QDate& fecha);
    void guarda();
    void cancela();
    void muestraNueva(bool conFolioTecleado);
    void estadoPorEstatus(const QString& estatus);
    void barraEdicion();
    void columnaDejada(int fila, int col, int nuevaCol);
    void renglonDejado(int filaAnterior, int fila, int col);
    void tasaDelProducto(int fila);
    bool productoDeCelda(int fila);
    // A received quantity above the pending one, asked about: true when the clerk refused it.
    bool recibeDeMas(int r, const QString& texto);
    void quitaFactura(int fila);
    void alLeerXml(int fila);

    Inventario::MarcoFacturas marco_;
    Decimal valorCelda(int r, int c) const;
    bool celdaVacia(int r, int c) const;
    bool tieneAlmacen(int r) const;
};

} // namespace talvero
