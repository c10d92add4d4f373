// MovimientoAlmacen: the logic of the warehouse's two movement windows, frmOtrasEntradasSalidas
// ("Otras Entradas/Salidas": other entries and exits by movement type) and frmDEVREQUISICIONES
// ("DEVOLUCIÓN de REQUISICIONES al ALMACEN": goods a processed requisition issued, given back).
// One logic serves both: what differs is one table, VarianteMovimiento, and each window hands
// its row to the logic. The logic reads and writes its window only through the document-window
// interfaces (core/documento/documentocaptura.h) and the stock windows' VentanaRequisicion, so
// every rule runs and is tested without widgets. What the documents do in the database is
// inventory/movimientos_datos.h.
//
// The header boxes, readers, grid order, lookup, totals, the toolbar's moves and the save's hold
// on the stored header it shares with the requisitions are the stock documents' engine,
// inventory/documentoalmacen.h.
//
// Files by topic: movimientoalmacen.cpp (set-up, activation, header boxes, load, clearing),
// _rejilla.cpp (the lines), _guarda.cpp (toolbar: new, save, cancel, the
// cancellation; the processing button), _impresion.cpp (the printed document).
//
// The lines grid has its heading in row 0; grid row r shows the document's line r - 1 (engine key
// "ROW" + (r - 1), its consecutive r - 1). A row becomes a line when the cursor leaves it
// complete (down onto the empty row, or off a row inserted with Ins), and at the latest at the
// save; Supr takes a line away after its question (movimientoalmacen_renglones.cpp).
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/base/decimal.h"
#include "inventory/movimientos_datos.h"
#include "inventory/requisicion.h"

#include <QDate>
#include <QString>

namespace talvero {

// The names of the windows' controls: those the requisition windows' controls share are theirs.
namespace mva {
using rqa::btnIMPRIMIR;
using rqa::btnPROCESAR;
using rqa::lblNomTitDepa;
using rqa::lblNomTitDire;
using rqa::lblRenglones;
using rqa::lblTCant;
using rqa::MensajeACTUALIZADA;
using rqa::MensajeALTA;
using rqa::MensajeBAJA;
using rqa::slblCES;
using rqa::stxtCES;
using rqa::TOTAL;
using rqa::txtClaveDepa;
using rqa::txtClaveDire;
using rqa::txtCuentaMAYOR;
inline const QString opcENTRADA = QStringLiteral("opcENTRADA");
inline const QString opcSALIDA = QStringLiteral("opcSALIDA");
inline const QString slabel1 = QStringLiteral("slabel1");     // "Tipo de Entrada:" / "Tipo de Salida:"
inline const QString lblOrigen = QStringLiteral("Label6(1)"); // "Clave de ORIGEN" / "Clave de DESTINO"
inline const QString txtFolREQUISICION = QStringLiteral("txtFolREQUISICION");
using rqa::Caja;
using rqa::kAlmacen;
using rqa::kFecha;
using rqa::kFolio;
using rqa::kObservaciones;
using rqa::kOrigen;
using rqa::kTipo;
using rqa::txtCentrodeCostos;
} // namespace mva

// What differs between the two windows.
struct VarianteMovimiento {
    Inventario::ClaseMovimiento clase = Inventario::ClaseMovimiento::OtraEntradaSalida;
    QString ventana, titulo; // the window's name and the title its messages carry
    QString tablaCuerpo, tablaDetalle, folio, fecha, estatus, observaciones, procesada, renglon; // columns
    bool reservaFolio = false;          // proposes and reserves its folio (keys 2 entries, 3 exits)
    bool bitacora = false;              // writes the activity log (document code 14)
    bool requisicion = false;           // names a processed requisition and takes its lines
    bool existenciasPorAlmacen = false; // the stock per warehouse beside the lines (FgALMACEN)
    QString pistaCantidad;              // the hint of an empty quantity cell
    int helpContext = 0;

    bool esDevolucion() const { return requisicion; }
    static const VarianteMovimiento& OtrasEntradasSalidas();
    static const VarianteMovimiento& DevRequisiciones();
};

// The grid's columns.
struct ColumnasMovimiento {
    // Returns: the requisition line's account and cost centre, one column per segment of each
    // structure from ColCuenta and ColCCosto (one hidden column each without the accounting
    // link); ColSubCta the 2nd, 3rd and 4th account segments (-1 where the structure has none).
    int ColCuenta = -1, NumSegCuenta = 0, ColCCosto = -1, NumSegCCosto = 0;
    int ColSubCta[3] = {-1, -1, -1};
    int ColCantidad = 2, ColCosto = 3, ColImporte = 4;
    int ColImpuesto = -1, ColPartida = -1, ColUnidad = -1; // other movements
    int total = 8;
};

class MovimientoAlmacen : public DocumentoAlmacen {
public:
    MovimientoAlmacen(const VarianteMovimiento& variante, ControlesDocumento& controles, RejillaDocumento& rejilla,
                      VentanaRequisicion& ventana);

    static constexpr int kRenglonesMinimos = 8;

    const VarianteMovimiento& variante;
    ColumnasMovimiento col;

    // ---- Window state ----
    QString Tipo = QStringLiteral("E"); // follows the options "Entradas" / "Salidas"
    int FormaClave = 0;                 // 1 once a movement type was accepted or a document loaded
    bool Modificado = false;            // changes not yet saved (Cancelar shown)
    bool Ocupado = false;               // Alta, Otro or Cancelar rebuild the screen
    bool InsercionPendiente = false;    // Ins left a row that is not yet a line

    // ---- Set-up, activation (movimientoalmacen.cpp) ----
    bool Carga();
    void Activa();
    void Descarga();

    // ---- Header (movimientoalmacen.cpp) ----
    void LimpiaPantalla();
    void MuestraDocumento();
    void AsignaCuerpo();
    void HabilitaTipoYFecha(bool habilitado);
    void HabilitaCaptura(bool habilitado);
    void TipoMovimiento_Click(bool entradas);
    void stxtCES_Buscar(int i); // F2, F3: the box's lookup, one of the three below
    void BuscaTipoMovimiento();
    void BuscaOrigenDestino();
    void BuscaAlmacen();
    void stxtCES_Validar(int i, bool& cancelar);
    void stxtCES_Cambio(int i) override; // an accepted change
    void stxtCES_LostFocus(int i);
    void txtFolREQUISICION_Validar(bool& cancelar);
    void Documento_DatosNuevos(int msg);
    void RevisaFecha(bool confirmado);
    bool EsNuevo() const { return c.Visible(mva::MensajeALTA); }
    bool EsProcesado() const { return c.Visible(mva::MensajeACTUALIZADA); }
    bool EsCancelado() const { return c.Visible(mva::MensajeBAJA); }
    bool EsEntrada() const override { return Tipo == QLatin1String("E"); }
    int ClaveFolioReservado() const; // 2 entries, 3 exits
    // For ReservaFolio: whether an entry or an exit is stored under a folio.
    std::function<bool(qlonglong)> FolioOcupado() const;

    // ---- Lines (movimientoalmacen_rejilla.cpp) ----
    void PreparaRejilla();
    void ValidaCuerpoCompleto(); // the grid takes the focus
    void AntesDeEditar(int renglon, int columna, bool& cancelar) override;
    void ValidaCelda(int renglon, int columna, bool& cancelar) override;
    void DespuesDeEditar(int renglon, int columna) override;
    void CaracterEnEdicion(int& caracter); // the characters typed into a cell
    void BuscaProducto() override;
    bool ProductoRepetido(const QString& codigo, int renglon) const;
    int CuentaRenglones() const { return RenglonesCapturados(); }
    bool ValidaRenglones();
    void AgregaRenglones();                    // the save: every row with a product becomes or stays a line
    void EliminaRenglon(int renglon);          // Supr, after its question
    void InsertaRenglon(int renglon) override; // Ins: an empty row at the cursor

    // ---- Rows and lines (movimientoalmacen_renglones.cpp) ----
    // Makes grid row `renglon` the document's line under `clave` (inserted at its place while an
    // Ins is pending, else appended; a key in use keeps its line) with the row's values.
    void AgregaRenglon(const QString& clave, int renglon);
    // The rows 1 to n + 1 that hold a product.
    int CuentaRenglones(int n) const;
    // The row is one of the document's lines.
    bool EsLinea(int renglon) const;
    // The user moved the cursor from one cell to another (the new one is already current).
    void CambioDeCelda(int renglonAnterior, int columnaAnterior, int renglon, int columna);
    // The cursor moves as the user's keys move it (Enter, Esc, a product chosen in the lookup),
    // with the handling of the move.
    void MueveA(int renglon, int columna);
    Decimal ValorCelda(int renglon, int columna) const override;

    // ---- Toolbar, save, cancellation, processing (movimientoalmacen_guarda.cpp) ----
    void btnALTAClick();
    bool btnGUARDARClick();
    void btnCANCELARClick();
    void btnBAJAClick();
    void btnOTROClick();
    void btnPROCESAR_Click();
    qint32 BuscaUltimo();
    void BuscaFolio(qint32 folio);
    QString DatosBITdeOES() const;

    // ---- Printed document (movimientoalmacen_impresion.cpp) ----
    void btnIMPRIMIR_Click();
    // The blanks before the name typed for the first signature, so it stands centred over its
    // rule of 30 characters.
    static int SangriaCentrada(int largo);

    // ---- Readers ----
    qint32 FolioRequisicion() const;
    int Origen() const;

private:
    // The processing of the document as stored (btnPROCESAR_Click, once it is saved); true when
    // processed.
    bool procesaGuardado();
    // The printouts of a return and of an other entry or exit (movimientoalmacen_impresion.cpp).
    Impresion impresionDevolucion();
    Impresion impresionOtroMovimiento();
    void folioEntero();
    ColumnasImporte columnasImporte() const override { return {col.ColCantidad, col.ColCosto, col.ColImporte}; }
    QString filtroNavegacion(QVariantList& valores) const override;
    void liberaFolioAlFin() override;
    // A return's destination comes from its requisition: no box restricts it.
    QString restriccionDestino() const override;
    void aplicaTipo();
    void muestraEstado(const QString& estatus);
    void estadoCargado();
    void enEdicion();
    void vaciaRequisicion();
    // Lines.
    bool revisaProducto(int renglon, const QString& texto);
    bool revisaCantidad(int renglon, const QString& texto);
    void muestraExistencias(int renglon);
    void celdaRevisada(int renglon, int columna, bool aceptada) override;
    bool columnaEditable(int columna) const;
    void pistaDeCelda(int renglon, int columna);
    void preparaRejillaDevolucion();
    void mueveUnaCelda(int paso);
    // The steps of CambioDeCelda.
    bool dejaRenglonSinProducto(int a, int R, int C);
    bool dejaCifra(int a, int b, int R, int C);
    bool pasaCeldaFija(int a, int b, int R, int C);
    bool cambiaDeRenglon(int a, int b, int R, bool sinProducto);
    // The family's steps of the grid's keys (DocumentoAlmacen::TeclaEnRejilla, TeclaEnEdicion).
    Enter enterEnRejilla(int renglon) override;
    void celdaSiguiente(int, int) override { mueveUnaCelda(1); }
    void celdaAnterior(int, int) override { mueveUnaCelda(-1); }
    void suprimeRenglon(int renglon) override { EliminaRenglon(renglon); }
    void enterEnEdicion(int renglon, int columna) override;
    // Rows and lines.
    std::optional<QString> claveDeRenglon(int renglon) const;
    void llenaLinea(const QString& clave, int renglon, int consecutivo);
    void ponValoresLinea(int renglon);
    void quitaRenglonDeRejilla(int renglon);
    void resuelveInsercion();
    void muestraRenglones();
    void reiniciaLineas();
    // Save.
    bool revisaGuardado();
    void despuesDeGuardar(bool nuevo);

    struct ProductoAceptado {
        QString codigo, descripcion, impuesto, partida, unidad, cuenta, ccosto;
        Decimal costo, cantidad;
        bool deRequisicion = false;
    };
    std::optional<ProductoAceptado> productoPendiente_;
    int renglonInsertado_ = -1;                    // the row an Ins left, while InsercionPendiente
    std::optional<std::pair<int, int>> rechazada_; // the cell whose typed value was just refused
};

} // namespace talvero
