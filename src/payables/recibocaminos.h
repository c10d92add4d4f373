// CapturaReciboCaminos: the logic of the road-board customer's official receipt window
// CorvifrmReciboSolPago ("RECIBO OFICIAL"). One account per receipt typed as three segments in
// the header (boxes 6 to 8), budget lines keyed by responsible unit, program, department and
// budget item, a numeric reference, the previous-year (F9) and initial-balance (F8) modes. The
// receipts are those of the general window: they are loaded, saved, exercised, undone and
// cancelled through the same routines (recibooficial_datos.h) with the road-board's table of
// differences, Recibos::VarianteRecibo::Caminos().
//
// Two layouts, chosen by Parametros.EMP_PttosValidarSoloCuenta: the ordinary one (U.R., Prog,
// Dpto and Partida keys) and the account-only one (Partida alone, the other three hidden).
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/base/decimal.h"
#include "payables/recibocaptura.h"
#include "payables/recibooficial_datos.h"

#include <QDate>
#include <QString>

namespace talvero {

// The names of the window's controls: those it shares with the general window are the same.
namespace rsp {
using rof::chkEjercer, rof::dBeneficiario, rof::dConcepto, rof::dFecha, rof::dFechaEjercido, rof::dNombre, rof::dPoliza,
    rof::dReferencia, rof::dTipoPol, rof::dUnidad, rof::fraContrasena, rof::lblActualizado, rof::lblAnterior, rof::lblBaja,
    rof::lblComprometido, rof::lblSaldos, rof::lblTipo, rof::lblTotal, rof::txtContrasena, rof::txtDato, rof::txtFolio;
inline constexpr int dCuenta1 = 6, dCuenta2 = 7, dCuenta3 = 8;
inline const QString lblCuenta = QStringLiteral("lblCuenta");
inline const QString lblCCosto = QStringLiteral("lblCCosto");
// The budget grid's columns.
enum Columna : int { cUR = 0, cProg, cDpto, cPartida, cAsignado, cEjercido, cComprometido, cImporte, cSaldo, kColumnas };
} // namespace rsp

// What the logic asks of its window besides what every document window does.
class VentanaReciboCaminos : public VentanaDocumentoLogica {
public:
    // The budget authorisation key dialog over the folio: true when a valid key was given.
    virtual bool PideClaveAutorizacion(const QString& folio) = 0;
    // The maximum length of a header box.
    virtual void LargoCaja(int caja, int largo) = 0;
};

class CapturaReciboCaminos : public DocumentoCaptura {
public:
    CapturaReciboCaminos(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaReciboCaminos& ventana);

    static inline const QString kTitulo = QString::fromUtf8(Recibos::kTitulo);
    static constexpr int kRenglones = 8; // lines a blank receipt shows

    // ---- Window state ----
    bool EsNuevo = false, CambioEjercido = false, EnBaja = false;
    bool ModoAnterior = false, ModoSaldosIniciales = false;
    enum class Solicitud { Ninguna, Anterior, SaldosIniciales };
    Solicitud ModoSolicitado = Solicitud::Ninguna;
    bool Acoplada = false;
    QString CuentaRenglon;
    Recibos::PolizaPrevia PolizaPrevia;
    bool Almacenado = false; // the receipt on screen is a stored one (Baja has something to cancel)

    // The three account-segment lengths of boxes 6 to 8: the first three account levels.
    int LongSeg[3] = {0, 0, 0};
    bool SoloCuenta() const;

    // ---- Opening, blank and loaded receipt ----
    void Carga();
    void Descarga();
    void Alta();
    void LimpiaRecibo();
    static qint32 BuscaUltimo();
    bool MuestraRecibo(qint32 folio, qint32 referencia);
    void HabilitaCaptura(bool habilita);
    void SumaImportes();
    void Navega(Recibos::Navegacion donde);
    void txtFolio_LostFocus();

    // ---- Header ----
    void txtDato_GotFocus(int i);
    // Leaving box i: its check (false when the focus was sent back).
    bool txtDato_Sale(int i);
    // Esc, F8 and F9 in a header box; the key is zeroed when handled.
    void txtDato_Tecla(int i, int& tecla);
    void btnAceptarContra_Click();
    void chkEjercer_Click();

    // ---- Budget lines ----
    void AntesDeCambiarCelda(int r, int c, int nr, int nc, bool& cancelar);
    void DespuesDeCambiarCelda(int r, int c, int nr, int nc);
    void DespuesDeEditar(int r, int c);
    void TeclaEnRejilla(int& tecla);
    void AntesDeBorrarRenglon(int r, bool& cancelar);
    void RejillaRecibeFoco();
    // The budget columns of a line from its keys (none when a key or the name is missing).
    void FigurasRenglon(int r);
    // The line's account and the cost centre its figures are read under.
    QString CuentaDeRenglon(int r) const;
    QString CCostoDeRenglon(int r) const;

    // ---- Save, cancellation, change ----
    // The receipt as the screen holds it: its lines down to the first with an empty key.
    Recibos::DatosRecibo DelaPantalla() const;
    // Guardar: true when stored (a new receipt then follows).
    bool Guardar();
    bool GuardaRecibo();
    bool DatosCompletos();
    void EliminaRecibo();
    void Cambio();
    // The undo of the exercise, in change mode; true when done.
    bool DesejerceRecibo();

    qint32 Folio() const;
    QDate Fecha() const;

private:
    VentanaReciboCaminos& vc() const;
    QString cuentaEncabezado() const;
    QString llave(int r) const; // the line's key column: Partida (account-only) or U.R.
    bool renglonCompleto(int r) const;
    Decimal celda(int r, int c) const;
    void muestraEstado(const QString& estatus);
    void nombraTipoPoliza();
    bool validaCuenta(int i);
    int ultimoRenglon() const;
    int largoLlave(int col) const;
    void mueve(int r, int col, int nr, int nc);
};

} // namespace talvero
