// DocumentoAlmacen: the engine of the stock documents' capture windows, the requisitions
// (inventory/requisicion.h: frmREQUISICIONES, frmRequisicionesNueva) and the other movements
// and returns (inventory/movimientoalmacen.h: frmOtrasEntradasSalidas, frmDEVREQUISICIONES).
// Both keep the same header of key boxes over the movement types, origins or destinations and
// warehouses, the same lines grid of product, quantity, cost and amount, the same moves of the
// toolbar through the stored documents, and the same save over a header that the processing may
// have marked meanwhile; what is written once here is that common part, and what differs between
// the two families is one table, DiferenciasAlmacen:
//
//   requisitions: a row inserted with Ins never stands empty among the lines; the workshops
//     hidden by TOD_Ubicacion <> 'TALLERES'; a folio moved at save told as the "folio Anterior",
//     with the information icon and the title; Esc on the first cell without a movement type box
//     to go to left to the grid;
//   movements: an inserted row may wait empty; the workshops hidden by COALESCE(TOD_Ubicacion,
//     ''); a folio moved told as the "folio original"; Esc on the first cell always taken.
//
// Each family keeps its own rules (the requisition's accounts and budget, the return's
// requisition, the processing) in its own class, which derives from this one.
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace talvero {

class PrinterControl;
class VentanaRequisicion;
namespace rqa {
struct RestriccionCaja;
}

// What differs between the two families of stock documents.
struct DiferenciasAlmacen {
    bool huecoDeInsercion = false;      // a row inserted with Ins may stand empty among the lines
    bool escSinTipoEsDeRejilla = false; // Esc on the first cell, with no movement type box to go
                                        // to, is left to the grid (back a field, out of the window)
    QString restriccionTalleres;        // the destinations hidden from users of a warehouse above 1
    QString totales;                    // the mask of the quantity and amount totals
    bool totalRenglones = false;        // the totals show the number of rows too
    QString folioCambiado;              // the notice of a folio moved at save ("%1" new, "%2" the one typed)
    int estiloFolioCambiado = 0;        // its icon
    QString tituloFolioCambiado;        // its title (empty: the program's)

    static const DiferenciasAlmacen& Requisiciones();
    static const DiferenciasAlmacen& Movimientos();
};

class DocumentoAlmacen : public DocumentoCaptura {
public:
    DocumentoAlmacen(const DiferenciasAlmacen& diferencias, ControlesDocumento& controles, RejillaDocumento& rejilla,
                     VentanaRequisicion& ventana);

    static inline const QString kNoSeModifica =
        QStringLiteral("El documento ya fue ACTUALIZADO o DADO DE BAJA, no puede ser modificado, verifique...");

    const DiferenciasAlmacen& diferencias;

    // ---- Window state ----
    bool CapturaCosto = false, ActualizaCosto = false; // of the movement type
    bool OmitirEvento = false;                         // the window moves or fills things itself
    bool Activada = false;
    bool GuardadoRechazado = false;
    bool Valida = false; // the set-up finished

    // ---- Header readers ----
    qint32 Folio() const;
    int Almacen() const;
    int TipoES() const;
    QDate Fecha() const;
    virtual bool EsEntrada() const = 0;
    // An accepted change of header box i.
    virtual void stxtCES_Cambio(int i) = 0;

    // ---- Lines ----
    bool EsRenglonVacio(int renglon) const { return FG.TextMatrix(renglon, 0).trimmed().isEmpty(); }
    // The rows that hold a product.
    int RenglonesCapturados() const;
    virtual Decimal ValorCelda(int renglon, int columna) const = 0;
    void CalculaTotales();
    // The grid's edit events, as the window forwards them.
    virtual void AntesDeEditar(int renglon, int columna, bool& cancelar) = 0;
    virtual void ValidaCelda(int renglon, int columna, bool& cancelar) = 0;
    virtual void DespuesDeEditar(int renglon, int columna) = 0;
    // The cell editor has closed.
    virtual void TerminoEdicion() {}
    // The grid's keys, the same in every stock document. On the grid: F2 and F3 on the product
    // column open the product lookup; Enter goes one cell on, or to the toolbar's Guardar once the
    // document is ready for it; Esc goes one cell back, and from the first cell to the movement
    // type box; Supr removes the row and Ins opens an empty one at it, each as the family does.
    // While a cell is edited: F2 and F3 on the product column drop the edit for the lookup, and
    // Enter stores what was typed and goes on as the family does. A key taken comes back 0.
    void TeclaEnRejilla(int& tecla);
    void TeclaEnEdicion(int& tecla);
    virtual void BuscaProducto() = 0;
    virtual void InsertaRenglon(int renglon) = 0;
    bool EscapeOprimido = false; // the last key on the grid was Esc

    // A value typed into a cell as the user types it: the edit's start, its commit check, then the
    // after-edit handling (the lookups type their choice this way; so do tests). False when the
    // cell refused it (its value stays as it was).
    bool TecleaCelda(int renglon, int columna, const QString& texto);

    // ---- Toolbar: the four moves and Cerrar ----
    // A move goes through the stored documents the family's filter lets through, once a
    // movement type is known; Fin first gives back the folio a new document held.
    void btnINICIOClick();
    void btnANTERIORClick();
    void btnSIGUIENTEClick();
    void btnFINClick();
    void btnCERRARClick();

protected:
    VentanaRequisicion& vr() const;

    // The moves' filter of the stored documents, and its values.
    virtual QString filtroNavegacion(QVariantList& valores) const = 0;
    // What follows a move (`boton` its button on the toolbar, 4 Inicio to 7 Fin).
    virtual void trasNavegar(int boton) {}
    // The folio a new document held, given back before Fin.
    virtual void liberaFolioAlFin() = 0;

    // The window's load as every stock document takes it: the busy pointer while it runs, the
    // document engine over the two tables (the lines' products named from the catalogue, the
    // order column, a folio moved at save told by the window itself), today's date in the date
    // box, then the document's own set-up (`propia`, false when the window must close). A failure
    // is told ("Error: " with its number and text) and closes the window. Valida says how it went.
    bool cargaDocumento(const QString& cuerpo, const QString& detalle, const QString& folio, const QString& orden,
                        const std::function<bool()>& propia);

    // What the grid's keys do that each family does its own way.
    enum class Enter { Guardar, Nada, Sigue };
    // Enter on the grid at a row: to the toolbar's Guardar, nothing, or one cell on.
    virtual Enter enterEnRejilla(int renglon) = 0;
    // One cell on from the cell, and one back.
    virtual void celdaSiguiente(int renglon, int columna) = 0;
    virtual void celdaAnterior(int renglon, int columna) = 0;
    // Supr on a row.
    virtual void suprimeRenglon(int renglon) = 0;
    // Whether Ins is taken on a row (an empty one only where an inserted row may wait empty).
    virtual bool tomaInsercion(int renglon) const;
    // Enter in an edited cell, once what was typed is stored (or refused).
    virtual void enterEnEdicion(int renglon, int columna) = 0;

    // The grid's quantity, cost and amount columns.
    struct ColumnasImporte {
        int cantidad, costo, importe;
    };
    virtual ColumnasImporte columnasImporte() const = 0;

    // ---- Header boxes: movement type, origin or destination, warehouse ----
    // The key in its catalogue with its box's restriction; its description into `descripcion`.
    bool buscaClave(int i, const QString& valor, QString& descripcion);
    rqa::RestriccionCaja restriccionDe(int i) const;
    // The destinations a box hides (the workshops from users of a warehouse above 1).
    virtual QString restriccionDestino() const;
    // F2, F3 on box i: the catalogue's lookup; a key chosen goes into the box with its name and
    // counts as the box's change.
    void buscaEnCatalogo(int i);
    // "La clave del … es dato requerido" (an empty box) or "La clave … del … no existe".
    void mensajeClave(int i, bool vacio, const QString& valor) const;
    // A key typed into box i: its catalogue's name beside the box, true; a key the catalogue
    // lacks told, the name blanked, false.
    bool nombraClave(int i, const QString& valor);
    // The folio and the date are required: their messages.
    static void faltaFolio();
    static void faltaFecha();
    void leeBanderasTipo();
    // The catalogues every stock document names must hold rows: false after the message of the
    // first empty one.
    static bool revisaCatalogos();
    // The company's last document (of the user's warehouse, when `porAlmacen` and the user has one).
    void ultimoDocumento(const QString& columnaFecha, bool porAlmacen);

    // ---- Lines ----
    // A quantity or cost typed into a cell: digits and one point only (thousands commas allowed).
    static std::optional<Decimal> cifra(const QString& texto);
    // Rows are typed one after another and a row's product first: an edit out of that order is
    // cancelled with the cursor sent where typing goes on. True when it was.
    bool fueraDeOrden(int renglon, int columna, bool& cancelar);
    // A product the catalogue does not hold, or one the document already has: their messages.
    static void productoNoExiste();
    static void productoRepetido();
    // The lines grid emptied to `minimos` rows below the heading: every cell blank, plain and
    // white, the counts and totals cleared, the cursor on the first product.
    void vaciaRejilla(int minimos);
    // An empty row opened at `renglon`, the rows from it down one lower.
    void abreRenglon(int renglon);
    // The product catalogue's lookup: the code chosen, empty when none.
    QString localizaProducto();
    void importeRenglon(int renglon);
    // The commit check of a value typed by TecleaCelda has answered (before the cell is put back
    // or the after-edit handling runs).
    virtual void celdaRevisada(int renglon, int columna, bool aceptada) {}
    // An account or cost-centre segment's heading: "Niv k" over a segment of more than two
    // characters, "Nk" over a narrower one; 180 twips a character.
    static QString tituloSegmento(int nivel, int digitos);
    static constexpr int kTwipsPorCaracter = 180;

    // ---- Printout ----
    // A product as the stock documents show and print it: its description, its unit of purchase
    // (or of sale, `unidadVenta`) and its sub-line as stored; `existe` false for a code the
    // catalogue lacks.
    struct Producto {
        bool existe = false;
        QString descripcion, unidad;
        QVariant sublinea;
    };
    static Producto LeeProducto(const QString& codigo, bool unidadVenta = false);
    // The printout of the document held, on the program's printing control: the title, the
    // heading lines, the lines' heading and rule (each after a blank), one line for each line of
    // the document that `linea` prints (it answers the line's quantity and amount; false: the
    // line is not printed), for more than one printed line the totals (the rules
    // `columnaRegla` blanks in, "Total Documento:" `columnaTexto` blanks in, the quantity and
    // the amount `hueco` blanks apart; `columnaRegla` -1: none) and the number of lines, then
    // what closes the page.
    struct Impresion {
        QString titulo;
        std::function<void(PrinterControl&)> encabezado;
        QString columnas, regla;
        std::function<bool(PrinterControl&, const QString& clave, Decimal& cantidad, Decimal& importe)> linea;
        int columnaRegla = -1, columnaTexto = 0, hueco = 0;
        std::function<void(PrinterControl&)> cierre;
    };
    void imprime(const Impresion& impresion);

    // ---- Save ----
    // The stored header's columns.
    struct TablaCuerpo {
        QString tabla, estatus, procesada, folio;
    };
    // Inside the save's transaction: the stored header's row held until the commit (a processing
    // or a cancellation elsewhere waits) and its status and processing moment as stored; a
    // document processed or cancelled meanwhile refuses the save (Inventario::Rehusado).
    struct EstadoGuardado {
        QVariant estatus = QStringLiteral("");
        QVariant procesada = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    };
    static EstadoGuardado retieneEstado(const TablaCuerpo& t, const QVariantList& llave);

    // ---- Processing ----
    // Procesar: what is processed is what is stored, so a new or changed document (`cambiado`)
    // is saved first by `guarda`, and a save that refuses ends it; then `procesa` runs. A
    // document this click saved that `procesa` did not process is told (`aviso`, "%1" its folio)
    // under `titulo`: it stands saved.
    void procesaAlmacenado(bool cambiado, const std::function<bool()>& guarda, const std::function<bool()>& procesa,
                           const QString& aviso, const QString& titulo);
    // What the save hears of a folio moved off one another workstation took, and its notice.
    std::function<void(qint32, qint32)> avisoDeFolio();
    void avisaFolioCambiado() const;
    qint32 folioAnterior_ = 0, folioNuevo_ = 0; // a new document moved to another folio at save

private:
    void navega(void (cCuerpoDetalle::*mueve)(const QString&, const QVariantList&), int boton);
};

} // namespace talvero
