// CapturaRecibo: the logic of the official receipt window CorvifrmReciboSolPagoAlt ("RECIBO
// OFICIAL"). The header boxes, the budget-line grid FG, the withholding grid fgRetenciones and the
// invoice grid fgFacturas are read and written through the document-window interfaces
// (core/documento/documentocaptura.h) and VentanaRecibo below; the receipt's rules (checks, save,
// exercise, undo, cancellation) are those of recibooficial_datos.h, fed with what the screen holds.
//
// Grids: FG and fgRetenciones have their heading in row 0 and their lines from row 1 (the
// messages of the checks number the lines from 2, as the clerks know them); fgFacturas likewise.
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"
#include "inventory/marcofacturas.h"
#include "payables/recibooficial_captura.h"
#include "payables/recibooficial_datos.h"

#include <QDate>
#include <QString>
#include <optional>

namespace talvero {

// The names of the window's own controls (those it shares with the road board's window are in
// recibooficial_captura.h).
namespace rof {
inline const QString cboTipo = QStringLiteral("cboTipo");
inline const QString lblCuentaProveedor = QStringLiteral("lblCuentaProveedor");
inline const QString lblGastosXComprobar = QStringLiteral("lblGastosXComprobar");
inline const QString lblTitGastosXComprobar = QStringLiteral("lblTitGastosXComprobar");
inline const QString lblCuentaIVA = QStringLiteral("lblCuentaIVA");
inline const QString lblTitCtaIVA = QStringLiteral("lblTitCtaIVA");
inline const QString lblTitImporteIVA = QStringLiteral("lblTitImporteIVA");
inline const QString txtImporteIVA = QStringLiteral("txtImporteIVA");
inline const QString lblTotalRet = QStringLiteral("lblTotalRet");
inline const QString lblTotalFac = QStringLiteral("lblTotalFac");
inline const QString lblCuentaCentroCosto = QStringLiteral("lblCuentaCentroCosto");
inline const QString lblMeta = QStringLiteral("lblMeta");
inline const QString lblActividad = QStringLiteral("lblActividad");
inline const QString lblCuentaRet = QStringLiteral("lblCuentaRet");
inline const QString lblNombreDirectorio = QStringLiteral("lblNombreDirectorio");
inline const QString cmdRetenciones = QStringLiteral("cmdRetenciones");
inline const QString fraRetenciones = QStringLiteral("fraRetenciones");
inline const QString cmdFacturas = QStringLiteral("cmdFacturas");
inline const QString fraFacturas = QStringLiteral("fraFacturas");
inline const QString btnIMPRIMIR = QStringLiteral("btnIMPRIMIR");

// The invoice grid's columns.
enum ColumnaFactura : int {
    fFactura = 0,
    fFecha,
    fVencimiento,
    fPorIva,
    fRetIsr,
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
// The invoice frame as the receipt lays it out (Inventario::MarcoFacturas' table).
const Inventario::DiferenciasMarcoFacturas& DiferenciasFacturas();
} // namespace rof

// The three account fields of the header, each typed in one box per account segment.
enum class CampoCuenta { Proveedor, XComprobar, IVA };

// What the receipt's logic asks of its window besides what every document window does.
class VentanaRecibo : public VentanaReciboOficial {
public:
    virtual RejillaDocumento& Retenciones() = 0;
    virtual RejillaDocumento& Facturas() = 0;
    virtual void FocoARetenciones() = 0;
    virtual void FocoAFacturas() = 0;
    // The account typed in a field's segment boxes ('' when none), shown, enabled, visible.
    virtual QString Cuenta(CampoCuenta campo) const = 0;
    virtual void MuestraCuenta(CampoCuenta campo, const QString& cuenta) = 0;
    virtual void HabilitaCuenta(CampoCuenta campo, bool habilitada) = 0;
    virtual void MuestraCajasCuenta(CampoCuenta campo, bool visibles) = 0;
    virtual void FocoACuenta(CampoCuenta campo) = 0;
    // Builds the three fields' segment boxes for the account mask.
    virtual void CreaCajasCuenta(const QString& mascara) = 0;
    // The lookup dialog over a catalogue: the key chosen, empty when none.
    virtual QString Localiza(const LocalizarCampos& campos) = 0;
    // The printer and ".ROF" layout chooser: fills gImpresora and gFormato (empty when cancelled).
    virtual void EligeFormato() = 0;
};

class CapturaRecibo : public CapturaReciboOficial {
public:
    CapturaRecibo(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaRecibo& ventana);

    // ---- Columns (set by Carga from the account and cost-centre structures) ----
    int A = 0, C = 0; // account and cost-centre segments
    int colMeta = -1, colActividad = -1;
    int colAsignado = 0, colEjercido = 0, colComprometido = 0, colImporte = 0, colSaldo = 0;
    int colImporteRet = 0;

    // ---- Window state (besides CapturaReciboOficial's) ----
    QString EstatusRecibo;
    std::optional<QDate> FechaAlEntrar;
    bool ReciboEliminado = false;
    bool Cargando = false;

    // ---- Opening, blank and loaded receipt, header ----
    // The window's load: false when it must close (its message shown).
    bool Carga();
    void Descarga() override;
    void LimpiaRecibo() override;
    bool MuestraRecibo(qint32 folio, const QString& referencia);
    void HabilitaCaptura(bool habilita);
    void CalculaTotalRecibo();
    void TotalFacturas();
    bool CampoCapturado(const QString& control, bool numerico);
    // Whether header box i can be entered and left: the reference once the folio is given, each
    // of the next five once the box before it holds a value (their leave sends the focus back to
    // an empty one). Tab passes the others by.
    bool CajaAbierta(int i) const;
    // Whether the budget lines can be entered: once the date is given (their entry asks for it).
    bool RejillaAbierta() const;
    void txtDato_GotFocus(int i) override;
    // Leaving a header box; false when the focus was sent back.
    bool txtDato_Sale(int i) override;
    void cboTipo_Validar();
    // The VAT amount left: the total follows it.
    void txtImporteIVA_Sale();
    QString NombreDeCuenta(const QString& cuenta) const;

    // ---- Budget lines (FG) ----
    // The grid taking the focus: a receipt without its date sends the clerk back to it.
    void FG_GotFocus();
    void RejillaRecibeFoco() override { FG_GotFocus(); }
    void AntesDeCambiarCelda(int r, int c, int nr, int nc, bool& cancelar) override;
    void DespuesDeCambiarCelda(int r, int c, int nr, int nc) override;
    void DespuesDeEditar(int r, int c) override;
    void TeclaEnRejilla(int& tecla) override;
    void TeclaEnEdicion(int& tecla) override;
    void AntesDeBorrarRenglon(int r, bool& cancelar) override;
    void BuscaCuenta();
    bool ValidarSiExisteCuenta(int renglon, int tipo);
    QString CuentaRenglon(int r) const;
    QString CCostoRenglon(int r) const;
    bool EsColumnaClave(int c) const { return c >= 0 && c < ultimaClave() + 1; }

    // ---- Withholdings (fgRetenciones) ----
    void cmdRetenciones_Click();
    void RetencionesAntesDeCambiarCelda(int r, int c, int nr, int nc, bool& cancelar);
    void RetencionesDespuesDeCambiarCelda(int r, int c, int nr, int nc);
    void RetencionesDespuesDeEditar(int r, int c);
    void RetencionesBorraRenglon(int r, bool& cancelar);
    void RetencionesTeclaEnEdicion(int& tecla);
    bool ValidarSiExisteCuentaRet(int renglon);

    // ---- Invoices (fgFacturas) ----
    void cmdFacturas_Click();
    void cmdAceptarFac_Click();
    void FacturasDespuesDeEditar(int r, int c);
    void FacturasTecla(int& tecla);
    void cmdXML_Click();
    void cmdPDF_Click();
    void LeerArchivo(const QString& ruta, int fila);
    void BuscarDirectorio(int fila);
    bool BuscaNomDirectorio(int fila);
    Inventario::FacturaEntrada Factura(int fila) const;
    void MuestraFactura(int fila, const Inventario::FacturaEntrada& f);
    // An earlier row holds the same invoice (number, VAT percentage and directory).
    bool FacturaDuplicada(int fila) const;

    // ---- Save, cancellation, change ----
    // The receipt as the screen holds it (only rows holding something).
    Recibos::DatosRecibo DelaPantalla() const;

    // ---- Print ----
    void btnIMPRIMIR_Click();

    QDate Fecha() const;
    int TipoActual() const;

protected:
    bool MuestraGuardado(qint32 folio) override { return MuestraRecibo(folio, QString()); }
    int ColumnaImporte() const override { return colImporte; }
    // Guardar: checks, save, then a new receipt. True when stored.
    bool guardaEnPantalla() override;
    void eliminaEnPantalla() override;

private:
    VentanaRecibo& vr() const;
    int ultimaClave() const { return colMeta >= 0 ? colActividad : A + C - 1; }
    // The accounting connection kept open by the window's load (and the keep-open flag as it was).
    bool conexionRetenida_ = false;
    bool permanenteAntes_ = false;
    void preparaRejillas();
    void figurasRenglon(int r);
    // Steps of AntesDeCambiarCelda.
    void nombraClaveDejada(int r, int col);
    bool renglonRepetido(int r, const QString& cuenta);
    void rehusaClaves(int r, bool contables, bool meta);
    // Steps of txtDato_Sale.
    bool saleDeFecha();
    // The row's goal and activity descriptions ('' when the cost centre has no such one).
    QString descripcionMeta(int r) const;
    QString descripcionActividad(int r) const;
    bool mueve(int r, int col, int nr, int nc);
    void calculaTotal(bool conRetenciones);
    void aplicaRechazo(const Recibos::Rechazo& rechazo);
    void muestraNombreTipo();
    bool renglonVacio(int r) const;

    Inventario::MarcoFacturas marco_;
};

} // namespace talvero
