// MovimientoAlmacen: the logic of the warehouse's two movement windows, frmOtrasEntradasSalidas
// ("Otras Entradas/Salidas": other entries and exits by movement type) and frmDEVREQUISICIONES
// ("DEVOLUCIÓN de REQUISICIONES al ALMACEN": goods a processed requisition issued, given back).
// One logic serves both: what differs is one table, VarianteMovimiento, and each window hands
// its row to the logic. The logic reads and writes its window only through the document-window
// interfaces (core/documento/documentocaptura.h) and the stock windows' VentanaRequisicion, so
// every rule runs and is tested without widgets. What the documents do in the database is
// inventory/movimientos_datos.h.
//
// Files by topic: movimientoalmacen.cpp (set-up, activation, header boxes, load, clearing,
// totals), _rejilla.cpp (the lines), _guarda.cpp (toolbar: new, save, cancel, browse, the
// cancellation; the processing button), _impresion.cpp (the printed document).
//
// The lines grid has its heading in row 0; grid row r shows the document's line r - 1 (engine key
// "ROW" + (r - 1), its consecutive r - 1).
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/servicios/decimal.h"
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
inline const QString slabel1 = QStringLiteral("slabel1");          // "Tipo de Entrada:" / "Tipo de Salida:"
inline const QString lblOrigen = QStringLiteral("Label6(1)");      // "Clave de ORIGEN" / "Clave de DESTINO"
inline const QString txtFolREQUISICION = QStringLiteral("txtFolREQUISICION");
inline const QString txtCentrodeCostos = QStringLiteral("txtCentrodeCostos(0)");
enum Caja : int { kTipo = 0, kOrigen = 1, kAlmacen = 2, kObservaciones = 3, kFolio = 6, kFecha = 7 };
} // namespace mva

// What differs between the two windows.
struct VarianteMovimiento {
    Inventario::ClaseMovimiento clase = Inventario::ClaseMovimiento::OtraEntradaSalida;
    QString ventana, titulo;          // the window's name and the title its messages carry
    QString tablaCuerpo, tablaDetalle, folio, fecha, estatus, observaciones, procesada, renglon; // columns
    bool reservaFolio = false;        // proposes and reserves its folio (keys 2 entries, 3 exits)
    bool bitacora = false;            // writes the activity log (document code 14)
    bool requisicion = false;         // names a processed requisition and takes its lines
    bool existenciasPorAlmacen = false; // the stock per warehouse beside the lines (FgALMACEN)
    int helpContext = 0;

    bool esDevolucion() const { return requisicion; }
    static const VarianteMovimiento& OtrasEntradasSalidas();
    static const VarianteMovimiento& DevRequisiciones();
};

// The grid's columns.
struct ColumnasMovimiento {
    int ColCuenta = -1, ColCCosto = -1; // returns: the requisition line's account and cost centre
    int ColCantidad = 2, ColCosto = 3, ColImporte = 4;
    int ColImpuesto = -1, ColPartida = -1, ColUnidad = -1; // other movements
    int total = 8;
};

class MovimientoAlmacen : public DocumentoCaptura {
public:
    MovimientoAlmacen(const VarianteMovimiento& variante, ControlesDocumento& controles, RejillaDocumento& rejilla,
                      VentanaRequisicion& ventana);

    static constexpr int kRenglonesMinimos = 8;
    static inline const QString kNoSeModifica =
        QStringLiteral("El documento ya fue ACTUALIZADO o DADO DE BAJA, no puede ser modificado, verifique...");

    const VarianteMovimiento& variante;
    ColumnasMovimiento col;

    // ---- Window state ----
    QString Tipo = QStringLiteral("E"); // follows the options "Entradas" / "Salidas"
    int FormaClave = 0;                 // 1 once a movement type was accepted or a document loaded
    bool CapturaCosto = false, ActualizaCosto = false; // of the movement type
    bool Modificado = false;            // changes not yet saved (Cancelar shown)
    bool Ocupado = false;               // Alta, Otro or Cancelar rebuild the screen
    bool GuardadoRechazado = false;     // the save refused a document without lines
    bool Activada = false;
    bool OmitirEvento = false;          // the window moves or fills things itself
    bool Valida = false;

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
    void stxtCES_Buscar(int i);                 // F2, F3
    void stxtCES_Validar(int i, bool& cancelar);
    void stxtCES_Cambio(int i);                 // an accepted change
    void stxtCES_LostFocus(int i);
    void txtFolREQUISICION_Validar(bool& cancelar);
    void Documento_DatosNuevos(int msg);
    void CalculaTotales();
    void RevisaFecha(bool confirmado);
    bool EsNuevo() const { return c.Visible(mva::MensajeALTA); }
    bool EsProcesado() const { return c.Visible(mva::MensajeACTUALIZADA); }
    bool EsCancelado() const { return c.Visible(mva::MensajeBAJA); }
    bool EsEntrada() const { return Tipo == QLatin1String("E"); }
    int ClaveFolioReservado() const;            // 2 entries, 3 exits

    // ---- Lines (movimientoalmacen_rejilla.cpp) ----
    void PreparaRejilla();
    void ValidaCuerpoCompleto();                // the grid takes the focus
    void AntesDeEditar(int renglon, int columna, bool& cancelar);
    void ValidaCelda(int renglon, int columna, bool& cancelar);
    void DespuesDeEditar(int renglon, int columna);
    void TeclaEnRejilla(int& tecla);
    void TeclaEnEdicion(int& tecla);
    bool TecleaCelda(int renglon, int columna, const QString& texto);
    void BuscaProducto();
    bool ProductoRepetido(const QString& codigo, int renglon) const;
    int CuentaRenglones() const;
    bool ValidaRenglones();
    void AgregaRenglones();                      // every row with a product becomes a line
    void EliminaRenglon(int renglon);            // Supr, after its question
    void InsertaRenglon(int renglon);            // Ins: an empty row at the cursor
    bool EsRenglonVacio(int renglon) const { return FG.TextMatrix(renglon, 0).trimmed().isEmpty(); }
    Decimal ValorCelda(int renglon, int columna) const;

    // ---- Toolbar, save, cancellation, processing (movimientoalmacen_guarda.cpp) ----
    void btnALTAClick();
    bool btnGUARDARClick();
    void btnCANCELARClick();
    void btnBAJAClick();
    void btnINICIOClick();
    void btnANTERIORClick();
    void btnSIGUIENTEClick();
    void btnFINClick();
    void btnOTROClick();
    void btnCERRARClick();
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
    qint32 Folio() const;
    qint32 FolioRequisicion() const;
    int Almacen() const;
    int Origen() const;
    int TipoES() const;
    QDate Fecha() const;

private:
    VentanaRequisicion& vr() const;
    bool revisaCatalogos();
    bool buscaClave(int i, const QString& valor, QString& descripcion);
    void leeBanderasTipo();
    void aplicaTipo();
    void muestraEstado(const QString& estatus);
    void estadoCargado();
    void enEdicion();
    void mensajeCampo(int i, bool vacio, const QString& valor);
    void vaciaRequisicion();
    // Lines.
    bool revisaProducto(int renglon, const QString& texto);
    bool revisaCantidad(int renglon, const QString& texto);
    void muestraExistencias(int renglon);
    void importeRenglon(int renglon);
    bool columnaEditable(int columna) const;
    // Save.
    bool revisaGuardado();
    void despuesDeGuardar(bool nuevo);

    struct ProductoAceptado {
        QString codigo, descripcion, impuesto, partida, unidad, cuenta, ccosto;
        Decimal costo, cantidad;
        bool deRequisicion = false;
    };
    std::optional<ProductoAceptado> productoPendiente_;
    qint32 folioAnterior_ = 0, folioNuevo_ = 0;
};

} // namespace talvero
