// Requisicion: the logic of the two warehouse requisition windows ("REQUISICIONES de ALMACEN"),
// frmREQUISICIONES (the classic one, entries and exits) and frmRequisicionesNueva (the newer
// one, exits only, with the stock of every warehouse beside the lines). One logic serves both:
// what differs between them is one table, VarianteRequisicion, and each window hands its row
// of that table to the logic. The logic reads and writes its window only through the
// document-window interfaces (core/documento/documentocaptura.h) and VentanaRequisicion below,
// so every rule runs and is tested without widgets.
//
// The header boxes, readers, grid order, lookup, totals and the save's hold on the stored header
// it shares with the other movements are the stock documents' engine, inventory/documentoalmacen.h.
//
// Files by topic: requisicion.cpp (set-up, activation, grid layout, clearing, readers),
// _encabezado.cpp (the header boxes), _rejilla.cpp (the lines: product, quantity, account and
// cost-centre cells, keys, stock checks of the whole grid), _presupuesto.cpp (account
// existence and the budget check), _guarda.cpp (save, load, navigation, cancellation, the
// activity-log summary), _proceso.cpp (processing into stock), _impresion.cpp (the printout),
// _solicitud.cpp (an authorised warehouse request loaded into a new requisition). What the
// requisition does in the database without its window is requisicion_datos.h.
//
// The lines grid FG has its heading in row 0; grid row r shows the document's line r - 1
// (DRQ_Consecutivo r - 1, engine key "ROW" + (r - 1)). The grid is what the user works on: the
// save copies every row with a product into the engine, the load copies the engine's lines
// into the grid.
#pragma once

#include "core/documento/arreglo_controles.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "inventory/documentoalmacen.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero {

namespace SolicitudesAlmacen {
struct Entrega;
}

// The names of the windows' controls.
namespace rqa {
struct RestriccionCaja; // requisicion_p.h
inline constexpr ArregloControles stxtCES{"stxtCES"};
inline constexpr ArregloControles slblCES{"slblCES"};
inline constexpr ArregloControles txtCentrodeCostos{"txtCentrodeCostos"};
inline const QString lblTipoMovimiento = QStringLiteral("lblTipoMovimiento");
inline const QString OptEntradas = QStringLiteral("OptEntradas");
inline const QString OptSalidas = QStringLiteral("OptSalidas");
inline const QString txtClaveDire = QStringLiteral("txtClaveDire");
inline const QString lblNomTitDire = QStringLiteral("lblNomTitDire");
inline const QString txtClaveDepa = QStringLiteral("txtClaveDepa");
inline const QString lblNomTitDepa = QStringLiteral("lblNomTitDepa");
inline const QString txtCuentaMAYOR = QStringLiteral("txtCuentaMAYOR");
inline const QString lblCuentaMAYOR = QStringLiteral("lblCuentaMAYOR");
inline const QString lblCentroCosto = QStringLiteral("lblCentroCosto");
inline const QString lblNOMCTAS = QStringLiteral("lblNOMCTAS");
inline const QString txtReferencia = QStringLiteral("txtReferencia");
inline const QString txtOrdenCompra = QStringLiteral("txtOrdenCompra");
inline const QString MensajeALTA = QStringLiteral("MensajeALTA");
inline const QString MensajeACTUALIZADA = QStringLiteral("MensajeACTUALIZADA");
inline const QString MensajeBAJA = QStringLiteral("MensajeBAJA");
inline const QString ChReqNoProcesadas = QStringLiteral("ChReqNoProcesadas");
inline const QString lblRenglones = QStringLiteral("lblRenglones");
inline const QString lblTCant = QStringLiteral("lblTCant(0)");
inline const QString TOTAL = QStringLiteral("TOTAL");
inline const QString btnIMPRIMIR = QStringLiteral("btnIMPRIMIR");
inline const QString btnPROCESAR = QStringLiteral("btnPROCESAR");
// The header boxes by their index in stxtCES; a movement names box 1 its origin and box 3 its
// observations.
enum Caja : int {
    kTipo = 0,
    kDestino = 1,
    kOrigen = 1,
    kAlmacen = 2,
    kRecibe = 3,
    kObservaciones = 3,
    kFolio = 6,
    kFecha = 7
};
} // namespace rqa

// What differs between the two windows.
struct VarianteRequisicion {
    QString ventana;                        // the window's name
    bool entradasYSalidas = false;          // the options "Entradas" and "Salidas" (else exits only)
    bool existenciasPorAlmacen = false;     // the stock per warehouse beside the lines (FgALMACEN)
    bool solicitudAlmacen = false;          // takes warehouse requests and writes CRQ_SolAlmacen
    bool presupuestoDeRejilla = false;      // the budget check groups the grid's rows and refuses the
                                            // save; else it sums the stored requisitions of the ledger
                                            // account and only lists after a save
    bool nivelPorPartida = false;           // the budget-item level column by EMP_PttosNivelPartidaenCuenta
                                            // (else EMP_PttosNivelLineaenCuenta)
    bool segmentosBloqueados = false;       // account columns locked unless the company is one of three
    bool ccOcultaConCuentaYCCosto = false;  // cost-centre columns hidden when the header holds it
    bool columnaCCSinEnlace = false;        // without the accounting link, one hidden cost-centre column
    bool quitaRenglonRechazado = false;     // a refused product or quantity removes its row
    bool duplicadoNombraRenglon = false;    // the repeated-product message names the row holding it
    bool imprimeCantidadCero = true;        // the printout lists rows of quantity 0
    bool centroCostoDeDepartamento = false; // the printout's cost-centre line names the department
    bool completosConImporte = false;       // a complete row has quantity, cost and amount above 0
    QString encabezadoImpresion, mascaraEntera, mascaraFraccion; // the printout's columns
    bool imprimeCCosto = false;                                  // the printout's rows carry the cost centre

    static const VarianteRequisicion& Clasica();
    static const VarianteRequisicion& Nueva();
};

// The grid's columns, set by the layout.
struct ColumnasRequisicion {
    int NumSegCuenta = 0, NumSegCCosto = 0; // segment columns shown (0 without the link)
    int ColCuenta1 = 3, ColCCosto1 = -1;
    int ColCantidad = 3, ColCosto = 4, ColImporte = 5;
    int ColNivelPartida = 0; // 0: none
    int total = 6;
    bool esCuenta(int c) const { return NumSegCuenta > 0 && c >= ColCuenta1 && c < ColCuenta1 + NumSegCuenta; }
    bool esCCosto(int c) const
    {
        return NumSegCCosto > 0 && ColCCosto1 >= 0 && c >= ColCCosto1 && c < ColCCosto1 + NumSegCCosto;
    }
};

// What the requisition asks of its window besides what every document window does.
class VentanaRequisicion : public VentanaDocumentoLogica {
public:
    // Builds the header's cost-centre boxes txtCentrodeCostos(0..n-1) for the mask; answers n.
    virtual int CreaCajasCentroCosto(const QString& mascara) = 0;
    // The lookup dialog over a catalogue: the key chosen, empty when none.
    virtual QString Localiza(const LocalizarCampos& campos) = 0;
    // The stock per warehouse beside the lines: its rows shown, or hidden with no rows.
    virtual void MuestraExistencias(const QList<QStringList>& renglones) = 0;
    // The process-date window, modal (it asks the supervisor's passcode).
    virtual void CambiaFechaProceso() = 0;
    // Restricts the keys a catalogue box accepts and lists (program text with "?" values).
    virtual void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) = 0;
};

class Requisicion : public DocumentoAlmacen {
public:
    Requisicion(const VarianteRequisicion& variante, ControlesDocumento& controles, RejillaDocumento& rejilla,
                VentanaRequisicion& ventana);

    static inline const QString kTitulo = QStringLiteral("REQUISICIONES de ALMACEN");
    static constexpr int kClaseFolio = 4; // GEN_FolioUtilizado kind of requisitions
    static constexpr int kRenglonesMinimos = 8;

    const VarianteRequisicion& variante;
    ColumnasRequisicion col;

    // ---- Window state ----
    bool UsuarioComun = false; // capture-only: the process button stays off
    QString TipoMovimiento = QStringLiteral("S");
    int FormaClave = 1;         // FOR_Clave of every requisition
    qint32 FolioSolAlmacen = 0; // the warehouse request the requisition comes from
    QList<int> LongSegCuenta;   // account segment lengths read at each activation
    int NumCajasCCosto = 0;
    bool EnEdicion = false; // a header field or a row changed
    bool ExistenciaInsuficiente = false;

    // ---- Set-up, activation, unloading (requisicion.cpp) ----
    bool Carga();
    void Activa();
    void Descarga();
    bool PuedeCerrar();
    void setUsuarioComun(bool comun);

    // ---- Clearing, enabling, totals (requisicion.cpp) ----
    void LimpiaVentana();
    void HabilitaCaptura(bool habilitado);
    void HabilitaClaves(bool habilitado);
    void MuestraMarca(const QString& marca); // one of the three marks, or none with an empty name
    bool EsNueva() const { return c.Visible(rqa::MensajeALTA); }
    bool EsProcesada() const { return c.Visible(rqa::MensajeACTUALIZADA); }
    bool EsCancelada() const { return c.Visible(rqa::MensajeBAJA); }

    // ---- Header (requisicion_encabezado.cpp) ----
    void TipoMovimiento_Click(bool entradas);
    void stxtCES_Buscar(int i); // F2, F3: the box's lookup
    void stxtCES_Validar(int i, bool& cancelar);
    void stxtCES_Cambio(int i) override; // an accepted change
    void stxtCES_LostFocus(int i);
    void txtClaveDire_Validar(bool& cancelar);
    void txtClaveDire_LostFocus(int ultimaTecla = 0);
    void txtClaveDepa_GotFocus();
    void txtClaveDepa_Validar(bool& cancelar, int ultimaTecla = 0);
    void txtClaveDepa_LostFocus();
    void txtCuentaMAYOR_Validar(bool& cancelar, int ultimaTecla = 0);
    void txtCuentaMAYOR_Cambio();
    void txtCentrodeCostos_Cambio(int i);
    void txtCentrodeCostos_LostFocus(int i);
    void txtReferencia_Cambio();
    void txtOrdenCompra_Cambio();
    void txtOrdenCompra_LostFocus();
    void EncabezadoADocumento();
    bool VerificaEncabezados();
    QString ArmaCuenta(int renglon);
    // "  BETWEEN 'yyyymmdd' AND 'yyyy1231'" of the date's year.
    static QString FechaIniFin(const QDate& fecha);
    // The process-date rule of the date box.
    void RevisaFecha();
    // A change of a header field: edit mode.
    void CambioEnEncabezado();
    // The toolbar while the document is typed (true: Guardar, Cancelar and Cerrar only), or at
    // rest on a stored document (false).
    void EstadoBotonesCaptura(bool enCaptura);
    QString CentroCostoEncabezado() const;

    // ---- Lines (requisicion_rejilla.cpp) ----
    void PreparaRejilla();
    // The grid taking the focus: the header looked at first (RevisaEncabezado).
    void RejillaRecibeFoco();
    // The header's boxes the lines need, each told and given the focus when missing.
    void RevisaEncabezado();
    void RejillaPierdeFoco();
    void AntesDeEditar(int renglon, int columna, bool& cancelar) override;
    void ValidaCelda(int renglon, int columna, bool& cancelar) override;
    void DespuesDeEditar(int renglon, int columna) override;
    void TerminoEdicion() override;
    // The cursor has left the cell (renglon, columna) for (nuevoRenglon, nuevaColumna).
    void ColumnaDejada(int renglon, int columna, int nuevoRenglon, int nuevaColumna);
    void BuscaProducto() override;
    // Every row's quantity checked again against the stock: false at the first refused row
    // (its message shown). The save and the processing run it; a failed read reaches them, which
    // tell it as what was not saved or processed.
    bool VerificaExistencias();
    // Every row with a product complete: false after "Los datos están incompletos".
    bool ValidaDatosCompletos();
    // The new window's check of the same (ValidaDatosCompletos runs it for that window).
    bool VerificaRenglones();
    // The rows with a product become the document's lines, each through AgregaRenglonDocumento.
    void AsignaRenglon();
    // Grid row `renglon` as the document's line `clave`.
    void AgregaRenglonDocumento(const QString& clave, int renglon);
    // Removes a grid row (a blank one joins at the end so the grid keeps its size).
    void QuitaRenglon(int renglon);
    void InsertaRenglon(int renglon) override;
    QString CodigoRenglon(int renglon, int tipo) const;
    void MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo);

    // ---- Accounts and budget (requisicion_presupuesto.cpp) ----
    int ValidaPresupuesto();
    bool ValidarSiExisteCuenta(int renglon);
    bool CuentaMayorSeValida();

    // ---- Save, load, navigation, cancellation (requisicion_guarda.cpp) ----
    void btnALTAClick();
    // A blank new document: keys open, the first movement type proposed, the focus on the date.
    void NuevoDocumento();
    // Guardar: true when the requisition was stored.
    bool btnGUARDARClick();
    void btnCANCELARClick();
    void btnBAJAClick();
    void btnOTROClick();
    void Documento_DatosNuevos(int msg);
    void CargarDocumento();
    qint32 BuscaUltimo();
    QString DatosBITdeRQA() const;
    // The document filter of one folio (" EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ?",
    // with the user's warehouse when bound to one) and its values.
    void BuscaFolio(qint32 folio);

    // ---- Processing (requisicion_proceso.cpp) ----
    void ProcesarRequisicion();

    // ---- Printout (requisicion_impresion.cpp) ----
    void btnIMPRIMIR_Click();

    // ---- Warehouse request (requisicion_solicitud.cpp) ----
    // A new requisition filled from what the warehouse desk hands over.
    void CargaSolAlmacen(const SolicitudesAlmacen::Entrega& entrega);

    // ---- Readers ----
    int Destino() const;
    Decimal ValorCelda(int renglon, int columna) const override;
    bool EsEntrada() const override { return TipoMovimiento == QLatin1String("E"); }

private:
    ColumnasImporte columnasImporte() const override { return {col.ColCantidad, col.ColCosto, col.ColImporte}; }
    // The processing of the requisition as stored (ProcesarRequisicion, once it is saved); true
    // when processed.
    bool procesaGuardada();
    // The moves go through the user's warehouse's requisitions when the user has one; each
    // leaves its button the toolbar's default.
    QString filtroNavegacion(QVariantList& valores) const override;
    void trasNavegar(int boton) override;
    void liberaFolioAlFin() override { LiberaFolio(kClaseFolio); }
    // Set-up steps.
    bool preparaEnlace();
    // Header steps.
    void aplicaTipoMovimiento();
    void vaciaRenglones();
    bool incompletos();
    // Row steps.
    bool revisaProducto(int renglon, const QString& texto);
    // What the check of the whole grid reads once for all its rows (requisicion_rejilla.cpp).
    struct LecturaRejilla;
    // `rejilla`: null while a quantity is typed; for the check of the whole grid, what it read.
    bool revisaCantidad(int renglon, const QString& texto, const LecturaRejilla* rejilla);
    bool revisaSegmento(int renglon, int columna, const QString& texto);
    bool revisaCuentaYCentroEncabezado();
    bool revisaEncabezadoClasico();
    bool revisaEncabezadoNuevo();
    void llenaProducto(int renglon);
    void proponeCuenta(int renglon);
    void revisaPresupuestoRenglon(int renglon, int columna);
    bool columnaEditable(int renglon, int columna) const;
    void celdaRevisada(int renglon, int columna, bool aceptada) override;
    int columnaSiguiente(int columna) const;
    // The family's steps of the grid's keys (DocumentoAlmacen::TeclaEnRejilla, TeclaEnEdicion).
    Enter enterEnRejilla(int renglon) override;
    void celdaSiguiente(int renglon, int columna) override;
    void celdaAnterior(int renglon, int columna) override;
    void suprimeRenglon(int renglon) override;
    bool tomaInsercion(int renglon) const override;
    void enterEnEdicion(int renglon, int columna) override;
    void enEdicion();
    // Save steps.
    bool revisaGuardado();
    void despuesDeGuardar(bool nueva);
    void muestraEstado(const QString& estatus);
    // Load steps: a header key box with its catalogue name; the destination, warehouse,
    // receiver, order, area, ledger account, reference and request the document holds, with
    // their names; the header's cost-centre boxes from a code.
    void muestraClave(int caja, qlonglong clave);
    void muestraDestinatario();
    void muestraCentroCosto(const QString& codigo);
    void listaPresupuestoNueva();
    void revisaSolicitudAlmacen(qint32 requisicion);

    // What the commit check of a product found, for the after-edit handling.
    struct ProductoAceptado {
        QString codigo, descripcion, sublinea, linea, subsublinea, subsubsublinea, unidad;
        Decimal costo;
    };
    std::optional<ProductoAceptado> productoPendiente_;
    int renglonPorQuitar_ = -1; // a refused row removed once the editor has closed
    QString productoPrevio_;    // the product a refused row goes back to
    bool rehusada_ = false;
    bool cursorDevuelto_ = false; // the last commit's budget check sent the cursor back
};

} // namespace talvero
