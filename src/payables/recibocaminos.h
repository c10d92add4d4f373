// CapturaReciboCaminos: the logic of the road-board customer's official receipt window
// CorvifrmReciboSolPago ("RECIBO OFICIAL"). One account per receipt typed as three segments in
// the header (boxes 6 to 8), budget lines keyed by responsible unit, program, department and
// budget item, a numeric reference, the previous-year (F9) and initial-balance (F8) modes. The
// receipts are those of the general window: they are loaded, saved, exercised, undone and
// cancelled through the same routines (recibooficial_datos.h) with the road-board's table of
// differences, Recibos::VarianteRecibo::Caminos(), and the window's folio, navigation, modes and
// exercise frame are the general window's too (CapturaReciboOficial, DiferenciasCaptura::Caminos()).
//
// Two layouts, chosen by Parametros.EMP_PttosValidarSoloCuenta: the ordinary one (U.R., Prog,
// Dpto and Partida keys) and the account-only one (Partida alone, the other three hidden).
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/base/decimal.h"
#include "payables/recibooficial_captura.h"
#include "payables/recibooficial_datos.h"

#include <QDate>
#include <QString>

namespace talvero {

// The names of the window's controls: those it shares with the general window are the same.
namespace rsp {
using rof::chkEjercer, rof::dBeneficiario, rof::dConcepto, rof::dFecha, rof::dFechaEjercido, rof::dNombre, rof::dPoliza,
    rof::dReferencia, rof::dTipoPol, rof::dUnidad, rof::fraContrasena, rof::lblActualizado, rof::lblAnterior,
    rof::lblBaja, rof::lblComprometido, rof::lblSaldos, rof::lblTipo, rof::lblTotal, rof::txtContrasena, rof::txtDato,
    rof::txtFolio;
inline constexpr int dCuenta1 = 6, dCuenta2 = 7, dCuenta3 = 8;
inline const QString lblCuenta = QStringLiteral("lblCuenta");
inline const QString lblCCosto = QStringLiteral("lblCCosto");
// The budget grid's columns.
enum Columna : int {
    cUR = 0,
    cProg,
    cDpto,
    cPartida,
    cAsignado,
    cEjercido,
    cComprometido,
    cImporte,
    cSaldo,
    kColumnas
};
} // namespace rsp

// What the logic asks of its window besides what every document window does.
class VentanaReciboCaminos : public VentanaReciboOficial {
public:
    // The maximum length of a header box.
    virtual void LargoCaja(int caja, int largo) = 0;
};

class CapturaReciboCaminos : public CapturaReciboOficial {
public:
    CapturaReciboCaminos(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaReciboCaminos& ventana);

    static constexpr int kRenglones = 8; // lines a blank receipt shows

    // ---- Window state (besides CapturaReciboOficial's) ----
    bool EnBaja = false;
    bool Acoplada = false;
    QString CuentaRenglon;
    bool Almacenado = false; // the receipt on screen is a stored one (Baja has something to cancel)

    // The three account-segment lengths of boxes 6 to 8: the first three account levels.
    int LongSeg[3] = {0, 0, 0};
    bool SoloCuenta() const;

    // ---- Opening, blank and loaded receipt ----
    void Carga();
    void Descarga() override;
    void LimpiaRecibo() override;
    static qint32 BuscaUltimo();
    bool MuestraRecibo(qint32 folio, qint32 referencia);
    void HabilitaCaptura(bool habilita);
    void SumaImportes();

    // ---- Header ----
    void txtDato_GotFocus(int i) override;
    // Leaving box i: its check (false when the focus was sent back).
    bool txtDato_Sale(int i) override;

    // ---- Budget lines ----
    void AntesDeCambiarCelda(int r, int c, int nr, int nc, bool& cancelar) override;
    void DespuesDeCambiarCelda(int r, int c, int nr, int nc) override;
    void DespuesDeEditar(int r, int c) override;
    void TeclaEnRejilla(int& tecla) override;
    void AntesDeBorrarRenglon(int r, bool& cancelar) override;
    void RejillaRecibeFoco() override;
    // The budget columns of a line from its keys (none when a key or the name is missing).
    void FigurasRenglon(int r);
    // The line's account and the cost centre its figures are read under.
    QString CuentaDeRenglon(int r) const;
    QString CCostoDeRenglon(int r) const;

    // ---- Save, cancellation, change ----
    // The receipt as the screen holds it: its lines down to the first with an empty key.
    Recibos::DatosRecibo DelaPantalla() const;
    // The save of each layout: the ordinary one (U.R., Prog, Dpto and Partida keys) and the
    // account-only one; Guardar runs the one the company's layout names.
    bool GuardaRecibo();
    bool GuardaReciboSoloCuenta();
    bool DatosCompletos();
    // The undo of the exercise, in change mode; true when done.
    bool DesejerceRecibo();

    QDate Fecha() const;

protected:
    bool MuestraGuardado(qint32 folio) override { return MuestraRecibo(folio, 0); }
    int ColumnaImporte() const override { return rsp::cImporte; }
    // Guardar: true when stored (a new receipt then follows).
    bool guardaEnPantalla() override;
    void eliminaEnPantalla() override;

private:
    VentanaReciboCaminos& vc() const;
    bool guardaRecibo(bool soloCuenta);
    QString cuentaEncabezado() const;
    QString llave(int r) const; // the line's key column: Partida (account-only) or U.R.
    bool renglonCompleto(int r) const;
    void nombraTipoPoliza();
    bool validaCuenta(int i);
    int ultimoRenglon() const;
    int largoLlave(int col) const;
    void mueve(int r, int col, int nr, int nc);
    // The steps of AntesDeCambiarCelda.
    bool retieneCeldaVacia(int r, int col, int nr, int nc, bool& cancelar);
    bool claveRepetida(int r);
    void nombraRenglon(int r, int col, int nc, bool& cancelar);
};

} // namespace talvero
