// CapturaReciboOficial: what the two official receipt windows' logics share ("RECIBO OFICIAL":
// CorvifrmReciboSolPagoAlt, the general window, with CapturaRecibo; CorvifrmReciboSolPago, the
// road-board customer's, with CapturaReciboCaminos). Both keep one receipt table, so the folio
// box, the new receipt with its reserved folio, the navigation, the stored receipt's state marks,
// the exercise frame, the modes' access code and the change of an exercised receipt are one
// routine each here. What differs is one table (DiferenciasCaptura):
//
//   window       save and reports   F7 (no budget check)  F9, F8           initial balances    Cambio
//   general      General()          yes                   new receipt only "Saldo Ejercido"    focus to
//                                                                          stays as it was     "Saldo Ejercido"
//   road board   Caminos()          no                    any receipt      "Saldo Ejercido"    focus stays
//                                                                          cleared
//
// The header, the budget grid, the checks and the save are each window's own (recibocaptura.h,
// recibocaminos.h); they are called through the virtual routines below.
#pragma once

#include "core/documento/documentocaptura.h"
#include "payables/recibooficial_datos.h"

#include <QDate>
#include <QString>

namespace talvero {

// The controls both windows have, under one name.
namespace rof {
inline const QString txtFolio = QStringLiteral("txtFolio");
inline QString txtDato(int i)
{
    return ControlDeArreglo(QStringLiteral("txtDato"), i);
}
inline constexpr int dReferencia = 0, dUnidad = 1, dConcepto = 2, dNombre = 3, dFecha = 4, dBeneficiario = 5,
                     dPoliza = 9, dTipoPol = 10, dFechaEjercido = 11;
inline const QString chkEjercer = QStringLiteral("chkEjercer");
inline const QString lblTipo = QStringLiteral("lblTipo");
inline const QString lblComprometido = QStringLiteral("lblComprometido");
inline const QString lblActualizado = QStringLiteral("lblActualizado");
inline const QString lblBaja = QStringLiteral("lblBaja");
inline const QString lblAnterior = QStringLiteral("lblAnterior");
inline const QString lblSaldos = QStringLiteral("lblSaldos");
inline const QString lblSinPresupuesto = QStringLiteral("lblSinPresupuesto");
inline const QString fraContrasena = QStringLiteral("fraContrasena");
inline const QString txtContrasena = QStringLiteral("txtContrasena");
inline const QString lblTotal = QStringLiteral("lblTotal");
} // namespace rof

// What sets one window's capture apart from the other's (the table above).
struct DiferenciasCaptura {
    const Recibos::VarianteRecibo* variante = &Recibos::VarianteRecibo::General();
    bool sinValidar = true;          // F7 and its key: a receipt saved without the budget check
    bool modosSoloNuevo = true;      // F9 and F8 answer only while a new receipt is typed
    bool saldosSinEjercicio = false; // initial balances untick and empty "Saldo Ejercido"
    bool cambioAlEjercicio = true;   // Cambio puts the focus on "Saldo Ejercido"
    static const DiferenciasCaptura& General();
    static const DiferenciasCaptura& Caminos();
};

// What both logics ask of their window besides what every document window does.
class VentanaReciboOficial : public VentanaDocumentoLogica {
public:
    // The budget authorisation key dialog over the folio: true when a valid key was given.
    virtual bool PideClaveAutorizacion(const QString& folio) = 0;
};

class CapturaReciboOficial : public DocumentoCaptura {
public:
    static inline const QString kTitulo = QString::fromUtf8(Recibos::kTitulo);

    const DiferenciasCaptura& diferencias() const { return d_; }

    // ---- Window state ----
    bool EsAlta = false;         // a new receipt is on screen (its folio reserved)
    bool CambioEjercido = false; // Cambio on an exercised receipt: Guardar undoes the exercise
    bool ModoAnterior = false, ModoSaldosIniciales = false, ModoNoValidar = false;
    enum class Solicitud { Ninguna, Anterior, SaldosIniciales };
    Solicitud ModoSolicitado = Solicitud::Ninguna;
    Recibos::PolizaPrevia PolizaPrevia; // the journal entry the receipt was exercised with at Cambio

    qint32 Folio() const;

    // ---- The receipt on screen ----
    // A blank receipt with the next folio reserved for this workstation.
    virtual void Alta();
    virtual void LimpiaRecibo() = 0;
    void Navega(Recibos::Navegacion donde);
    void txtFolio_LostFocus();

    // ---- Header and modes ----
    // Esc goes back a box; F9 and F8 (and F7 where the table has it) in the reference box ask
    // for a mode; the key is zeroed when handled.
    void txtDato_Tecla(int i, int& tecla);
    void btnAceptarContra_Click();
    void chkEjercer_Click();

    // ---- Change ----
    virtual void Cambio();

    // ---- What the window forwards (each logic answers them its own way) ----
    virtual void txtDato_GotFocus(int i) = 0;
    // Leaving header box i: its check (false when the focus was sent back).
    virtual bool txtDato_Sale(int i) = 0;
    virtual void AntesDeCambiarCelda(int r, int c, int nr, int nc, bool& cancelar) = 0;
    virtual void Descarga() = 0;
    // Grabar and Baja: the save and the cancellation of the receipt on screen, each one run as a
    // save (GLOBALES::DuranteGuardado), so that a lookup of the accounting database that
    // fails stops it with nothing written and the clerk told so, never a name left empty or a
    // budget read as 0. Each logic does them its own way (guardaEnPantalla, eliminaEnPantalla).
    bool Guardar();
    void EliminaRecibo();
    virtual void RejillaRecibeFoco() = 0;
    virtual void DespuesDeCambiarCelda(int r, int c, int nr, int nc) = 0;
    virtual void DespuesDeEditar(int r, int c) = 0;
    virtual void TeclaEnRejilla(int& tecla) = 0;
    virtual void TeclaEnEdicion(int& tecla) { (void)tecla; }
    virtual void AntesDeBorrarRenglon(int r, bool& cancelar) = 0;

protected:
    CapturaReciboOficial(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaReciboOficial& ventana,
                         const DiferenciasCaptura& diferencias);

    VentanaReciboOficial& vo() const;
    // The stored receipt of a folio shown; false when there is none.
    virtual bool MuestraGuardado(qint32 folio) = 0;
    // The budget grid's amount column.
    virtual int ColumnaImporte() const = 0;
    // The save and the cancellation proper (Guardar and EliminaRecibo run them).
    virtual bool guardaEnPantalla() = 0;
    virtual void eliminaEnPantalla() = 0;
    // Once a receipt is stored or cancelled (`hecho` says which, to the clerk): the folio's
    // reservation let go and a new receipt on screen. Should that fail, the clerk is told what
    // was done and the screen is left blank, never showing the receipt as one still to save.
    void SiguienteTrasGuardar(const QString& hecho);
    // The state marks and the toolbar of a stored receipt ('' committed, 'A' exercised, 'B' cancelled).
    void muestraEstado(const QString& estatus);

    // A date as the receipt's boxes show it ("dd/MM/yyyy"; empty for none or a year up to 1900).
    static QString FechaRecibo(const QDate& d);
    // What a blank receipt is in both windows besides its header: the budget grid emptied to
    // `renglones` lines with the cursor on `columna`, the state marks and the access frame hidden,
    // the toolbar of a new receipt (Guardar its default), the modes off and nothing changed.
    void LimpiaComun(int renglones, int columna);
    // A stored receipt's folio, its boxes from the reference (written as `referencia`) to the
    // beneficiary, its exercise entry when it has one and its state marks.
    void MuestraEncabezado(const Recibos::DatosRecibo& r, const QString& referencia);
    // Leaving the exercise date with the exercise ticked and its entry typed: an entry that exists
    // sends the focus to Guardar; one that does not is said, its boxes are emptied and the focus
    // goes back to its number (false).
    bool CompruebaPolizaEjercida(qint32 numero, const QString& tipo, const QDate& fecha);
    // The amount in a budget grid's cell.
    Decimal celda(int r, int col) const;
    // A budget line's five figures (assigned, exercised, committed, amount, balance), in the grid's
    // columns from `colAsignado` on: read into `l`, or shown from it.
    void LeeCifras(int r, int colAsignado, Recibos::RenglonRecibo& l) const;
    void MuestraCifras(int r, int colAsignado, const Recibos::RenglonRecibo& l);
    // The deletion of budget line r, asked first: true when it went (a blank line added at the end,
    // the cursor on the same line's `columna`).
    bool BorraRenglon(int r, int columna);

private:
    // The stored receipt of the folio typed, or a new one under it (txtFolio_LostFocus).
    void muestraFolio(qint32 folio);

    const DiferenciasCaptura& d_;
};

} // namespace talvero
