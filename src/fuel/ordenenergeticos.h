// OrdenEnergeticos: the logic of the fuel order window frmOrdenEnergeticos ("Orden de
// Energéticos"). A fuel order asks one supplier to serve fuel or lubricants to a vehicle of the
// asset register (or a private vehicle typed by hand) and its driver, line by line against
// products, accounts, goals and existing budget rows; it is saved under a free folio ('G'),
// cancelled ('C') and printed through a ".OEN" layout the user designs. It has no approval and
// no effect on stock or budget: a line's account only needs a budget row.
//
// One object per open window; it reads and writes the window through the document-window
// interfaces (core/documento/documentocaptura.h) and VentanaOrdenEnergeticos below, so every
// rule runs and is tested without widgets. The line rules the request keeps alike (grid, account
// proposal, budget, goal progress, user's cost centres, totals, folding, process date) are
// requests/renglones_captura.h.
//
// Files by topic: ordenenergeticos.cpp (set-up, the blank and loaded order, header boxes),
// _rejilla.cpp (grid events, keys, lookups, totals), _renglon.cpp (the checks of a line),
// _guarda.cpp (save, folio, cancellation), _impresion.cpp (the print).
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "core/base/decimal.h"
#include "requests/rejilla_renglones.h"
#include "requests/renglones_captura.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace talvero {

// The names of the window's controls (those both lines windows carry are the shared rules').
namespace oen {
using namespace rcap;
inline const QString txtFolio = QStringLiteral("txtFolio");
inline const QString txtFecha = QStringLiteral("txtFecha");
inline const QString cboDepartamento = QStringLiteral("cboDepartamento");
inline const QString chkParticular = QStringLiteral("chkParticular");
inline const QString txtVehiculo = QStringLiteral("txtVehiculo");
inline const QString lblNombreVehiculo = QStringLiteral("lblNombreVehiculo");
inline const QString txtVehiculoDesc = QStringLiteral("txtVehiculoDesc");
inline const QString txtConductor = QStringLiteral("txtConductor");
inline const QString lblNombreConductor = QStringLiteral("lblNombreConductor");
inline const QString txtConductorNom = QStringLiteral("txtConductorNom");
inline const QString txtTipo = QStringLiteral("txtTipo");
inline const QString txtCuenta = QStringLiteral("txtCuenta");
inline const QString txtObservaciones2 = QStringLiteral("txtObservaciones2");
inline const QString txtObservaciones3 = QStringLiteral("txtObservaciones3");
inline const QString MensajeCANCELA = QStringLiteral("MensajeCANCELA");
inline const QString cmdNuevo = QStringLiteral("cmdNuevo");
inline const QString cmdGrabar = QStringLiteral("cmdGrabar");
inline const QString cmdEliminar = QStringLiteral("cmdEliminar");
inline const QString cmdImprimir = QStringLiteral("cmdImprimir");
inline const QString cmdSalir = QStringLiteral("cmdSalir");

// The status of a stored order.
inline constexpr char kGrabada[] = "G";
inline constexpr char kCancelada[] = "C";

// The fuel kinds (OEN_Tipo) and the funding sources (OEN_Cuenta, no code 3), as the coded boxes
// list them: the code, a blank and the name.
struct Codigo {
    int codigo;
    const char* nombre;
};
inline constexpr Codigo kTipos[] = {{1, "GASOLINA"}, {2, "LUB"}, {3, "DIESEL"}, {4, "GAS AUT."}, {5, "GAS BUT."}};
inline constexpr Codigo kCuentas[] = {{1, "ESTADO"}, {2, "FEDERACION"}, {4, "RECURSOS PROPIOS"}};
// "3 DIESEL": a coded box's item.
QString TextoCodigo(const Codigo& c);
// The code of a coded box's text (its leading number); 0 when it names none.
int CodigoDeTexto(const QString& texto);
} // namespace oen

// What the fuel order's logic asks of its window besides what every document window does.
class VentanaOrdenEnergeticos : public VentanaDocumentoLogica {
public:
    // Builds the header's cost-centre boxes txtCentroCOSTO(0..n-1) for the mask; answers n.
    virtual int CreaCajasCentroCosto(const QString& mascara) = 0;
    // The lookup dialog over a catalogue: the key chosen, empty when none.
    virtual QString Localiza(const LocalizarCampos& campos) = 0;
    // Restricts the keys a catalogue box accepts and lists (program text with "?" values).
    virtual void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) = 0;
    // The items of a drop-down or coded box, in order (its text is set apart).
    virtual void LlenaLista(const QString& control, const QStringList& elementos) = 0;
    // The printer and layout chooser for ".OEN" layouts: fills gImpresora and gFormato (both
    // empty when cancelled).
    virtual void EligeFormato() = 0;
};

class OrdenEnergeticos : public DocumentoCaptura {
public:
    OrdenEnergeticos(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaOrdenEnergeticos& ventana);

    static inline const QString kTitulo = QStringLiteral("Orden de Energéticos");
    // The window's name for its remembered values.
    static inline const QString kVentana = QStringLiteral("frmOrdenEnergeticos");

    ColumnasSolicitud col;
    int NumCajasCCosto = 0;        // header cost-centre boxes (1 without the accounting link)
    int RenglonesCapturados = 0;   // N: grid rows 1 to N hold lines
    bool Cargando = false;         // the window writes cells itself: the grid's change handling rests
    bool Ocupada = false;          // a lookup or a cost-centre change runs
    bool PrimerFocoRejilla = true; // the grid's next focus starts in column 0
    bool Valida = false;           // the set-up finished

    // ---- Set-up, blank and loaded order, header (ordenenergeticos.cpp) ----
    // The window's load: false when it must close (its message shown).
    bool Carga();
    // Each time the window becomes active: this workstation's fuel-order folios are let go.
    void Activa();
    qint32 SiguienteFolio();
    void Nuevo();
    void Restaura();
    void BuscarFolio();
    void CargarDatos();
    void ControlesHaDe(bool habilita);
    void LlenarDeptos();
    void cmdNuevo_Click();
    void cmdSalir_Click();
    void txtFolio_GotFocus();
    void txtFolio_LostFocus(int ultimaTecla = 0);
    void cboDepartamento_LostFocus();
    void chkParticular_Click();
    void txtCentroCOSTO_Cambio(int i);
    void txtCentroCOSTO_Validar(int i, bool& cancelar, int ultimaTecla = 0);
    void txtCentroCOSTO_LostFocus(int i);
    // The order's cost centre joined from its boxes.
    QString CentroCostoEncabezado() const;

    // ---- Grid (_rejilla.cpp) ----
    // The header box the grid waits for (the department, the supplier, the cost centre where the
    // budget checks it), or none once the lines can be typed.
    QString CajaQueEsperaLaRejilla() const;
    void RejillaRecibeFoco();
    void ClickRejilla();
    void AntesDeCambiarCelda();
    void AntesDeEditar(int renglon, int columna, bool& cancelar);
    // The check before an edit is committed (the grid's ValidateEdit).
    void ValidaCelda(int renglon, int columna, bool& cancelar);
    void TeclaEnEdicion(int& tecla);
    void TeclaEnRejilla(int& tecla);
    // Tab (forward) in the grid, editing a cell or not: the edit committed, the cursor on to the
    // next cell the line takes as they stand on screen (the goal and the activity included),
    // where Enter after an account goes straight to the quantity; a refused commit keeps its
    // cell. The last typed cell and a row without a product keep the grid's own Tab. True when
    // handled.
    bool TabEnRejilla();
    // The cell editor has closed: a row whose product vanished is removed now.
    void TerminoEdicion();
    void CalculaTotales();
    void BuscaProducto();
    void BuscaCuenta(int nivel);
    bool EsRenglonVacio(int renglon) const;
    QString CodigoRenglon(int renglon, int tipo) const; // account (1) or cost centre (2)

    // ---- The checks of a line (_renglon.cpp) ----
    // After an edit was committed (the grid's AfterEdit).
    void ValidaRenglon(int renglon, int columna);

    // ---- Save, folio, cancellation (_guarda.cpp) ----
    // The save button: checks, save, log line, a new blank order. True when saved.
    bool cmdGrabar_Click();
    // Writes the order on screen in one transaction (the process date of a new order checked,
    // its folio moved off one taken, repeated lines folded); false when refused or failed, the
    // order staying on screen. A new order offers its print after the commit.
    bool GuardaDatos();
    // A new order's folio, moved to the first free one when another workstation took it.
    void VerificaFolio();
    void AcumulaRenglones();
    bool VerificaCuentaExiste(int renglon);
    bool VerificaCuentaUsaCC(int renglon);
    QString DatosBITdeOE() const;
    void cmdEliminar_Click();

    // ---- Print (_impresion.cpp) ----
    // The print button: the chooser, the chosen ".OEN" layout, the order as saved with the
    // window's lines and totals. Nothing for a new or cancelled order.
    void cmdImprimir_Click();

    // ---- Small readers ----
    bool EsNueva() const;     // "ALTA DE DOCUMENTO" shown
    bool EsCancelada() const; // "DOCUMENTO CANCELADO" shown
    qint32 Folio() const;
    Decimal ValorCelda(int renglon, int columna) const;
    QDate Fecha() const;

private:
    VentanaOrdenEnergeticos& vo() const;
    void muestraParticular(bool particular);
    void cargaRenglones(qint32 folio);
    // Steps of a line's check.
    void validaRenglon(int renglon, int columna);
    bool entradaDeProducto(int renglon);
    void proponeCuenta(int renglon, const db::Recordset& producto);
    bool columnaDeNivel(int renglon, int columna);
    bool revisaPresupuesto(int renglon, int columna);
    bool revisaMeta(int renglon, int columna);
    void pintaCambio(int renglon, int columna);
    // Grid helpers.
    void quitaRenglon(int renglon);
    // A code the catalogue refused: the whole line emptied and the totals without it.
    void vaciaRenglonRehusado(int renglon);
    void buscaEnCelda(const LocalizarCampos& campos);
    // The grid's keys, moves and commit checks (requests/rejilla_renglones.h).
    std::unique_ptr<RejillaRenglones> creaRejilla();
    std::unique_ptr<RejillaRenglones> rejilla_;
    bool tabulando_ = false; // the edit being committed was ended by Tab
    // Steps of the save.
    bool revisaOrden();
    // Steps of revisaOrden: each tells its refusal and answers false.
    bool rehusa(const QString& texto, const QString& foco = {}, const QString& titulo = kTitulo);
    bool revisaCentroCosto();
    bool revisaCuentas();
    bool revisaMetas();
    void llenaDocumento();
    // The line's tax as stored, while its code, quantity and price are as loaded.
    std::optional<Decimal> impuestoGuardado(int renglon) const;
    int renglonPorQuitar_ = -1;       // a row to remove once the editor has closed
    int renglonVaciado_ = -1;         // a line a refused code emptied: its code cell gets the keyboard
    QStringList segmentosAnteriores_; // each header cost-centre box's value as last accepted
};

} // namespace talvero
