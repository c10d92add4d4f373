// The grid catalog: the maintenance window of one small code table (numeric key, description,
// active flag, sometimes a few more columns) held whole in an editable grid and written row by
// row through the table's stored procedure, with no save button: a written row again at each
// cell the clerk changes, a new row whole once he leaves it complete, its key checked against
// the table first. Sixteen windows are made this
// way; each is a DefinicionCatalogo (a table of its names, limits, texts and hooks) given to the
// one engine below, never a copy of it.
//
// How to add a grid catalog window:
//   1. Write its DefinicionCatalogo (catalogos_definiciones.cpp keeps them all): caption, help
//      topic, table and procedure (InicioCatalogo, definiciones_inicio.h), the procedure's
//      parameters in call order, the columns in grid order, key limit, the message texts, the
//      search fields, the hints. Start from the genres one.
//   2. Register the procedure's C++ body in catalogs/procedures.cpp (EXEC-able by name).
//   3. The window is VentanaCatalogoRejilla (catalogs/ui/ventanacatalogorejilla.h) built with
//      that definition: one class of a few lines, registered under its menu key.
//   4. Behaviour that no field of the definition covers (the warehouse's account check, F3 on a
//      column, the single base currency) goes into the hooks of ColumnaCatalogo /
//      DefinicionCatalogo; add a hook here when a window needs a new kind, never a branch on
//      the window's name.
//
// The engine touches no widget. It works on a RejillaCatalogo (the grid, by role: cells,
// current cell, edit text, rows, colours) and tells its window what to do through a
// VentanaCatalogo (focus, toolbar state, status-bar hint, unload, lookup dialog). The window
// base forwards the grid's and the toolbar's events to the handlers below, named after them.
//
// Moves: the grid raises its events only for what the user does. The engine's own steps
// "next cell" and "previous cell" (Enter, the arrow wraps, the toolbar's moves) act as the
// user's key would: the open edit is committed, the row change is checked, and the column-left
// and row-left handling runs. A direct placement (Coloca) is silent.
//
// Errors of the procedure are reported here in the window's own words (no retry, no shared
// error handler), the transaction of a save or delete rolled back, and the failure left in
// ErrorGuardar() for the step that reads it.
#pragma once

#include "core/db/recordset.h"
#include "core/documento/localizar_busqueda.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <functional>
#include <optional>
#include <utility>

namespace talvero {

class CatalogoRejilla;

// Colours the engine paints, as 0xRRGGBB; kColorCaraBoton stands for the system's button face.
namespace colores {
inline constexpr quint32 kCianClaro = 0xC0FFFF;
inline constexpr quint32 kBlanco = 0xFFFFFF;
inline constexpr quint32 kAzul = 0x0000FF;
inline constexpr quint32 kCian = 0x00FFFF;
inline constexpr quint32 kCaraBoton = 0xFF000000;
} // namespace colores

// The grid as the engine uses it. Rows and columns count from 0; no heading row.
class RejillaCatalogo {
public:
    virtual ~RejillaCatalogo() = default;
    virtual int Renglones() const = 0;
    virtual void FijaRenglones(int n) = 0; // blank rows added or rows dropped at the end
    virtual void AgregaRenglon() = 0;      // a blank row at the end
    virtual void QuitaRenglon(int r) = 0;  // the row only; nothing is asked
    virtual int Renglon() const = 0;
    virtual int Columna() const = 0;
    virtual void Coloca(int r, int c) = 0; // silent: raises nothing
    virtual QString Texto(int r, int c) const = 0;
    virtual void FijaTexto(int r, int c, const QString& texto) = 0;
    // The text in the open editor, or a check cell's new value while it is committed, or the
    // current cell's text.
    virtual QString TextoEdicion() const = 0;
    virtual bool Editando() const = 0;
    // Ends the open edit as leaving the cell does: the commit runs (CatalogoRejilla::
    // AlConfirmarCelda through the window), then the editor closes.
    virtual void TerminaEdicion() = 0;
    virtual void CancelaEdicion() = 0; // closes the editor; the cell keeps its value
    // After a refused commit: the editor of the current cell opens again, once the refused edit
    // has closed, holding `texto` (what the user typed) with all of it selected, so that the
    // next key replaces it. A check cell has no editor: nothing happens there.
    virtual void ReabreEdicion(const QString& texto) = 0;
    virtual void FijaColorFondo(int r, int c, quint32 rgb) = 0;
    virtual void FijaColorTexto(int r, int c, quint32 rgb) = 0;
    virtual void FijaColorCursor(quint32 rgb) = 0;
    virtual void Redibuja() = 0;
};

// What the engine asks of its window.
class VentanaCatalogo {
public:
    virtual ~VentanaCatalogo() = default;
    virtual void FocoARejilla() = 0;
    virtual void FocoABarra() = 0;
    // The record toolbar's eleven up... flags, all together (browse true, editing false).
    virtual void HabilitaBarra(bool habilitada) = 0;
    virtual bool BarraHabilitada() const = 0;     // upALTA
    virtual void Pista(const QString& texto) = 0; // panel 1 of the main window's status bar
    virtual void MuestraTotal(int registros) = 0; // the label TotalREG
    virtual void Cierra() = 0;                    // unload (its question runs in PuedeCerrar)
    // Shows the window's own lookup dialog set up with these fields and gives back CodigoSalida
    // (0 when nothing was chosen).
    virtual int Localiza(const LocalizarCampos& campos, const QString& texto) = 0;
    // The same for a lookup whose key is a text (an account of the accounting database):
    // the chosen key, empty when nothing was chosen.
    virtual QString LocalizaTexto(const LocalizarCampos& campos, const QString& texto)
    {
        const int codigo = Localiza(campos, texto);
        return codigo > 0 ? QString::number(codigo) : QString();
    }
};

// A message of the window: text, icon and buttons (MsgStyle), title.
struct MensajeCatalogo {
    QString texto;
    int estilo = 16; // vbCritical
    QString titulo = QStringLiteral("ERROR");
};

enum class TipoColumna {
    Clave,         // the numeric key
    Texto,         // a text (the first required one is the description/name)
    Numero,        // a number typed as text (exchange rate, percentage, directorate)
    Activo,        // a check cell holding 1 or 0
    ClaveGuardada, // hidden: the key the row had when read or last written; 0 or empty if never
};

struct ColumnaCatalogo {
    TipoColumna tipo = TipoColumna::Texto;
    QString campo;          // field read from the list ("TIP_Descripcion"); empty for ClaveGuardada
    QString encabezado;     // caption of the heading button over the column
    int ancho = 0;          // twips; 0 hides the column
    int largo = 0;          // characters the cell takes
    bool requerida = false; // a row is written only once every required column holds a value
    bool soloLectura = false;
    // Status-bar hints on reaching the cell: plain, and when the cell holds a value.
    QString pista;
    QString pistaConValor;
    // Where a window gives other hints when the cursor comes from another row (the locations'):
    // plain and with a value; empty, the two above serve.
    QString pistaRenglon;
    QString pistaRenglonConValor;
    // A required text other than the description that has a message of its own when committed
    // empty, or left empty with Enter or Right (the locations' person responsible); empty: the
    // row is only kept back until it holds a value.
    MensajeCatalogo falta;
    // Optional check of a committed value before it is written, after the engine's own checks:
    // false refuses the commit (the hook shows its message). It may change the value.
    std::function<bool(CatalogoRejilla&, int renglon, QString& valor)> valida;
    // Optional check run only when the committed value is about to be written (the row is
    // complete): false keeps the cell as it was and writes nothing (the warehouse's account).
    std::function<bool(CatalogoRejilla&, int renglon, QString& valor)> confirma;
    // Optional text a written value shows afterwards (a number's format); a number column is
    // shown through it again when the cursor leaves it.
    std::function<QString(const QString& valor)> formato;
    // Typing: whether a character typed in the column marks the cell as typed (and puts the
    // toolbar in the editing state); the characters a number column takes (empty: digits,
    // point and comma).
    bool marcaTecleo = true;
    QString caracteres;
    // A text the cell always holds (a list with one value: the movement types' format); the
    // fill and every commit of its row write it, and it is never typed.
    QString valorFijo;
    // F3 on the column opens this lookup (DabaseName set) and commits the chosen key as if
    // typed (the accounts of the accounting database).
    LocalizarCampos busquedaF3;
};

// Where a procedure parameter takes its value.
enum class FuenteParametro {
    Accion,        // the action code (tinyint)
    Clave,         // the key cell as a number
    ClaveAnterior, // the stored key, or the key when that is 0 or empty
    Columna,       // a text or number column (by index)
    Activo,        // the active cell; inverted while CambiaVigente is set
    Empresa,       // gEmpClave
    Orden,         // 0 by key, 1 by description
    Padre,         // a parent key (by index, farthest first: CatalogoRejilla::FijaPadres)
    Constante,     // the parameter's own value (a fixed value, or one the window changes)
};

struct ParametroCatalogo {
    QString nombre;
    FuenteParametro fuente = FuenteParametro::Columna;
    int columna = -1; // FuenteParametro::Columna, and Activo of a window with several check columns
    int largo = 0;    // a text's declared size: longer texts are cut to it
    QVariant valor;   // FuenteParametro::Constante
};

// Shorthands for the definition tables.
ColumnaCatalogo Columna(TipoColumna tipo, const QString& campo, const QString& encabezado, int ancho, int largo,
                        bool requerida = false);
inline ParametroCatalogo Parametro(const QString& nombre, FuenteParametro fuente, int columna = -1, int largo = 0)
{
    ParametroCatalogo p;
    p.nombre = nombre;
    p.fuente = fuente;
    p.columna = columna;
    p.largo = largo;
    return p;
}
inline MensajeCatalogo Mensaje(const QString& texto, int estilo = 16, const QString& titulo = QStringLiteral("ERROR"))
{
    MensajeCatalogo m;
    m.texto = texto;
    m.estilo = estilo;
    m.titulo = titulo;
    return m;
}

// How a window reports the errors of its procedure calls (the genres' wording by default).
struct ErroresCatalogo {
    bool referenciaEnGuardado = true; // a 547 of a save shows `referencia` (else: as any other error)
    bool referenciaTermina = true;    // the 547 message ends the report
    MensajeCatalogo cancelado = {QStringLiteral("Operación cancelada, el registro NO SERA ACTUALIZADO..."), 16,
                                 QStringLiteral("Error de Acceso a la Base de Datos")};
    int estiloOtro = 16; // "Error número: " + number + ", " + text
    QString tituloOtro = QStringLiteral("Error de Acceso a la Base de Datos");
    QString tituloEjecucion = QStringLiteral("ERROR"); // a failure that is not the database's
};

struct DefinicionCatalogo {
    QString ventana; // "frmTipoProducto"
    QString titulo;  // caption
    int temaAyuda = 0;
    QString tabla;                       // as the count query and the search name it
    QString procedimiento;               // "GEN_SP_TipoProducto"
    QList<ParametroCatalogo> parametros; // in call order
    QList<ColumnaCatalogo> columnas;     // in grid order
    // Keys: proposals stop at the limit; above it a typed key is refused with textoLimite
    // unless refusaSobreLimite is false.
    int limiteClave = 99;
    // Where a catalog proposes keys only up to a lower key than it accepts (0: the limit above).
    int limitePropuesta = 0;
    bool refusaSobreLimite = true;
    QString textoLimite;
    // Duplicate key: texto + key + " anteriormente, Verifique...".
    MensajeCatalogo duplicado;
    // AvisaFaltaDescripcion: the message for an empty description.
    MensajeCatalogo faltaDescripcion;
    // A delete or key change that other rows refer to (547); the lines joined by CR LF.
    MensajeCatalogo referencia;
    QString preguntaBaja;       // text before the key: "¿Desea ELIMINAR el Género de Producto "
    QString preguntaSalirVacio; // closing an empty catalog
    LocalizarCampos busqueda;   // FldEnca, DabaseName, FldName, FldCve, FldCveMaxLen
    QStringList pistasFoco;     // when the grid gains the focus, by column
    QString pistaOrdenClave = QStringLiteral("Click para ordenar por clave");
    QString pistaOrdenDescripcion = QStringLiteral("Click para ordenar por descripción");
    QString textoAyudaRejilla = QStringLiteral(
        "Cuando esté seleccionado un renglón puede utilizar las teclas <Ins>para insertar  ó  <Supr>para borrarlo.");
    // Texts that differ between the windows of the family (the defaults are the genres').
    MensajeCatalogo bajaSinDatos{QString(41, u' ') +
                                     QStringLiteral("\r\nEl renglón que trata de ELIMINAR NO TIENE DATOS..."),
                                 64, QStringLiteral("BORRAR")};
    MensajeCatalogo preguntaSalir{QString(26, u' ') + QStringLiteral("\r\nDesea SALIR del programa ?"), 4 + 32 + 256,
                                  QStringLiteral("SALIR")};
    // Baja on the blank new-row position tells bajaSinDatos (false: the row just goes).
    bool avisaBajaEnNuevo = false;
    int estiloSalirVacio = 4 + 32 + 256; // vbYesNo + vbQuestion + vbDefaultButton2
    QString tituloSalirVacio = QStringLiteral("SALIR");
    // Left on the key column lands on this column of the previous row (-1: its last column).
    int columnaIzquierda = -1;
    // Values bound to the "?" of the count query (the movement types' kind).
    QVariantList valoresConteo;
    // Hooks of windows that keep more than the pattern (the single base currency):
    //   antesDeEscribir: before a save (3) or delete (4) of a row; false runs no call (the hook
    //     said why) and leaves ErrorGuardar clear, unless the hook calls MarcaErrorGuardar (the
    //     tree: a refused key change shows the stored key again and a refused Baja keeps the row);
    //   despuesDeEscribir: after a save or delete that succeeded, with the values sent;
    //   despuesDeLlenar: after the grid was filled from a list;
    //   puedeCerrar: the unload of a window with records; false keeps it open.
    std::function<bool(CatalogoRejilla&, int renglon, int accion)> antesDeEscribir;
    std::function<void(CatalogoRejilla&, int renglon, int accion, const QVariantList& valores)> despuesDeEscribir;
    std::function<void(CatalogoRejilla&)> despuesDeLlenar;
    std::function<bool(CatalogoRejilla&)> puedeCerrar;
    // What such a window keeps beyond the pattern's state, for its hooks (HayMonedaBase).
    QVariantHash estado;
    bool leeAlActivar = false; // re-read at every activation (units) instead of once at load
    QString ventanaImpresion;  // the printout window its print button opens
    // A printout made straight from the window, without a window of its own (the locations'):
    // the print button runs it; it reads CatalogoRejilla::OrdenElegido.
    std::function<void(CatalogoRejilla&)> imprime;
    // A third order (the locations' person responsible): the heading button of this column
    // lists with orden 2.
    int columnaOrdenExtra = -1;
    QString pistaOrdenExtra;
    QString opcionImpresion; // the menu key that opens it ("GENEROS2")
    int minRenglones = 20;
    // Colour of the active cell of a row the cursor is not on.
    quint32 colorActivo = colores::kCianClaro;
    // The count query; empty: built from the table and the key column.
    QString consultaConteo;

    // ---- Windows that list the rows under a parent (the classification tree) and word their
    // messages their own way; the defaults keep the genres' behaviour.
    // Parent keys: CatalogoRejilla::FijaPadres gives their values, farthest first; a parameter
    // FuenteParametro::Padre takes one by index, the count query binds them all to its "?" in
    // order, and a search with FldFind 2 to 4 takes them as FldSVal, FldSSVal and FldSSSVal.
    // The highest key outlives the window: a count that finds no rows keeps it, and the next
    // window over the same parent starts from it; each parent keeps its own.
    bool recuerdaUltimaClave = false;
    ErroresCatalogo errores;
    int estiloLimite = 16; // the key-limit message
    QString tituloLimite = QStringLiteral("ERROR");
    QString tituloBaja = QStringLiteral("BORRAR"); // the Baja question; empty: no title of its own
    bool salirVacioSoloVisible = false;            // a hidden window closes without that question
    bool duplicadoConOmiteAviso = false;           // the duplicate-key test is skipped while OmiteAviso is set
    bool teclasConTextoEdicion = false;            // the grid keys act whatever the edit text holds
    bool busquedaSinFocoPrevio = false;            // the search opens without first focusing the grid

    int columnaDe(TipoColumna tipo) const; // the first column of that type, -1 when none
    int columnaDescripcion() const;        // the first required text column
    QString consultaConteoEfectiva() const;
};

class CatalogoRejilla {
public:
    CatalogoRejilla(DefinicionCatalogo definicion, RejillaCatalogo& rejilla, VentanaCatalogo& ventana);

    const DefinicionCatalogo& definicion() const { return def_; }
    // A window whose texts and values change while it is open (the movement types' kind)
    // changes them here; the columns themselves stay as built.
    DefinicionCatalogo& definicionVariable() { return def_; }

    // ---- Window life ----------------------------------------------------------------------------
    void Inicializa(); // flags cleared
    void Carga();      // load (or activation of a window that re-reads): list and fill
    void Activa();     // activation: re-reads when the definition says so
    // Unload: false keeps the window open (empty-catalog question); `visible` false for a
    // window closed while hidden behind another.
    bool PuedeCerrar(bool visible = true);
    // The parent keys the rows are listed under (farthest first), set before a load.
    void FijaPadres(const QVariantList& padres);
    const QVariantList& Padres() const { return padres_; }

    // ---- Data -------------------------------------------------------------------------------------
    void GuardaCatalogo(int renglon, int accion, int orden);
    void LlenaRejilla();
    int LocalizaClave(const QString& texto);
    void AjustaRenglones();
    void AvisaFaltaDescripcion();
    // The empty-field message of column c (the description's, or the column's own `falta`): the
    // row's typed mark cleared and the next empty-description message spared, as the
    // description's.
    void AvisaFalta(int c);

    // ---- Grid events ------------------------------------------------------------------------------
    void AlIniciarEdicion(int r, int c);
    void AlTerminarEdicion();
    void AlConfirmarCelda(int r, int c, bool& cancelar);
    void AntesDeCambiarRenglon(int destino, bool& cancelar);
    void AlPulsarCelda(int r, int c, bool& cancelar);
    void AlDejarColumna(int columnaDejada);
    void AlDejarRenglon(int renglonDejado);
    void AntesDeBorrarRenglon(int r, bool& cancelar);
    void TeclaEnEdicion(int& tecla);       // key down while a cell is edited
    void CaracterEnEdicion(int& caracter); // typing filter; 0 discards the character
    void TeclaEnRejilla(int& tecla);       // key down outside an edit; 0 when handled
    void CaracterEnRejilla(int& caracter);
    void AlRecibirFoco();
    void AlPerderFoco();

    // ---- Toolbar and buttons ----------------------------------------------------------------------
    void Alta(); // Alta, Otro, and Esc on the toolbar
    void Baja();
    void Cambio();
    void Inicio();
    void Fin();
    void Anterior();
    void Siguiente();
    void Localizar();
    void OrdenaPorClave();
    void OrdenaPorDescripcion();
    // Lists in an order (0 key, 1 description, 2 the definition's third order) and remembers it.
    void OrdenaPor(int orden);
    // The order chosen last since the window was last loaded (0 after a load).
    int OrdenElegido() const { return ordenElegido_; }
    void BarraPierdeFoco();
    // F3 on a column with a lookup: the chosen key is committed as if typed, and the cell shows
    // it once accepted.
    void BuscaEnColumna();
    // Empties the cells of the rows from r on (rows left from an earlier list).
    void LimpiaDesde(int r);

    // The user's move to a cell (what the grid's own keys and the mouse do): the open edit is
    // committed, the row change checked, the cursor placed and the left handlers run. False
    // when the row change was refused.
    bool MueveComoUsuario(int r, int c);
    // True (once) when the commit just made was refused: the window's grid then keeps the
    // cursor in the cell instead of the move the user started.
    bool ConsumeRehusada() { return std::exchange(rehusada_, false); }

    // ---- State, for the window and tests -----------------------------------------------------------
    int Registros() const { return registros_; }
    int UltimaClave() const { return ultimaClave_; }
    bool ErrorGuardar() const { return errorGuardar_; }
    // A hook that refused a write marks it as failed (see DefinicionCatalogo::antesDeEscribir).
    void MarcaErrorGuardar() { errorGuardar_ = true; }
    bool EnEdicion() const { return enEdicion_; }
    bool Tecleo() const { return tecleo_; }
    int UltimaTecla() const { return ultimaTecla_; }
    // Statements of procedure calls, with their values, in order (what reached the database).
    struct Llamada {
        int accion = 0;
        QVariantList valores;
    };
    const QList<Llamada>& Llamadas() const { return llamadas_; }
    void OlvidaLlamadas() { llamadas_.clear(); }
    // The highest keys kept for the rest of the run are forgotten (a new session, tests).
    static void OlvidaUltimasClaves();

    // Cell helpers for hooks.
    RejillaCatalogo& rejilla() { return rejilla_; }
    VentanaCatalogo& ventana() { return ventana_; }
    int ClaveDe(int r) const;         // the key cell read as a number
    int ClaveGuardadaDe(int r) const; // the stored-key cell (0 for a row never written)
    bool RenglonCompleto(int r, int columnaNueva = -1, const QString& valorNuevo = {}) const;
    // A row never written (the new-row position the clerk types in).
    bool EsNuevo(int r) const;
    // A new row is written whole, once complete, when the clerk leaves it (another row, a toolbar
    // action, a sort): a row typed by mistake, or left half done, writes nothing. True unless its
    // write was refused (the key another row holds, the procedure's error), which keeps the
    // clerk on it.
    bool EscribeNuevo(int r);
    // A new row holds something the clerk typed besides its proposed key.
    bool HayNuevoSinEscribir() const;

private:
    // Next and previous cell as the user's keys move (see the header's note on moves).
    void celdaSiguiente();
    void celdaAnterior();
    void pistaDeColumna(bool porRenglon);
    // Cell (r, c) is a description or a column with its own empty-field message, and is empty.
    bool faltaEn(int r, int c) const;
    void quitaRenglonIncompleto(int r);
    bool escribeNuevoAntes();
    bool claveOcupada(int clave) const;
    void navega(int r);
    QString texto(int r, int c) const { return rejilla_.Texto(r, c); }
    QString descripcion(int r) const;
    bool barraNavegando() const { return ventana_.BarraHabilitada(); }
    bool rehusa(bool& cancelar, const QString& tecleado);
    void cargaFinal();
    int columnaVisible(int desde, int paso) const;
    QVariant valorParametro(const ParametroCatalogo& p, int renglon, int accion, int orden, int invertida) const;
    void ponValoresFijos(int r);
    void reportaError(const std::exception& fallo, int accion);
    QString llaveRecuerdo() const;
    void leeConteo();

    DefinicionCatalogo def_;
    RejillaCatalogo& rejilla_;
    VentanaCatalogo& ventana_;
    int colClave_ = 0, colDesc_ = 1, colActivo_ = -1, colGuardada_ = -1;

    // Window state.
    bool enEdicion_ = false;
    bool llenando_ = false;
    bool errorGuardar_ = false;
    int columnaInvertida_ = -1; // CambiaVigente: the check column whose inverse the next save sends
    bool cambioRenglon_ = false;
    bool borrando_ = false;
    bool enAlta_ = false;
    int ultimaTecla_ = 48;
    bool tecleo_ = false;
    bool omiteAviso_ = false;
    int minRenglones_ = 20;
    int ultimaClave_ = 0;
    int ordenElegido_ = 0;
    int registros_ = 0;
    bool rehusada_ = false; // the last commit was refused: the cursor stays in the cell
    QVariantList padres_;
    std::optional<QString> textoForzado_; // the text a lookup commits in place of the editor's
    db::Recordset lista_;                 // rows of the last list call, for LlenaRejilla
    QList<Llamada> llamadas_;
};

} // namespace talvero
