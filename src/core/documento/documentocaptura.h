// The logic every document capture window shares (requests first; requisitions, other
// movements, returns, receipts and orders after it): a header of named boxes, a lines grid, the
// record toolbar, the document engine behind them, the folio held for the workstation while a
// new document is typed, the unsaved-changes state with its questions, and a save that writes
// the document and every table that goes with it in one transaction.
//
// The logic touches no widget. It reads and writes the window through three small interfaces:
//   ControlesDocumento   the header's controls by their names ("txtClaveDire", "Option1(3)"):
//                        text, enabled, visible, ticked, colour, focus;
//   RejillaDocumento     the lines grid by row and column, row 0 the heading;
//   VentanaDocumentoLogica  the rest the logic asks of its window (toolbar state, focus on the
//                        toolbar or the grid, status-bar hint, closing, busy pointer).
// The window base controls/ui/ventanadocumento.h implements them over the real widgets;
// ControlesEnMemoria and RejillaEnMemoria below implement them without widgets, for tests,
// benchmarks and any logic run without a window.
//
// How a document kind uses it: its logic class (requests/solicitudmaterial.h is the first)
// derives from DocumentoCaptura, sets up Documento (tables, folio and order columns, relations)
// in its set-up, keeps its own rules, and saves through GuardaEnTransaccion, writing its tables
// in the function it passes. See controls/ui/ventanadocumento.h for the window side.
#pragma once

#include "core/documento/ccuerpodetalle.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

// ---- The header's controls ------------------------------------------------------------------

// A control is named as the window names it; a member of a control array carries its index in
// brackets ("Option3(2)"). Option buttons of one array are exclusive: ticking one unticks the
// others. A name the window lacks reads empty, enabled and visible, and ignores writes.
class ControlesDocumento {
public:
    virtual ~ControlesDocumento() = default;
    virtual QString Texto(const QString& control) const = 0;
    virtual void FijaTexto(const QString& control, const QString& texto) = 0;
    virtual bool Habilitado(const QString& control) const = 0;
    virtual void Habilita(const QString& control, bool habilitado) = 0;
    virtual bool Visible(const QString& control) const = 0;
    virtual void Muestra(const QString& control, bool visible) = 0;
    virtual bool Marcado(const QString& control) const = 0; // option button or check box
    virtual void Marca(const QString& control, bool marcado) = 0;
    virtual void FijaColor(const QString& control, quint32 rgb) = 0; // background, 0xRRGGBB
    // The focus to the control, when it is enabled (MenuModulo.PonFoco).
    virtual void Foco(const QString& control) = 0;
    // The control that has the focus (empty when none of the header's has it).
    virtual QString ConFoco() const = 0;
};

// "Option3(2)".
QString ControlDeArreglo(const QString& arreglo, int indice);

class ControlesEnMemoria : public ControlesDocumento {
public:
    QString Texto(const QString& control) const override;
    void FijaTexto(const QString& control, const QString& texto) override;
    bool Habilitado(const QString& control) const override;
    void Habilita(const QString& control, bool habilitado) override;
    bool Visible(const QString& control) const override;
    void Muestra(const QString& control, bool visible) override;
    bool Marcado(const QString& control) const override;
    void Marca(const QString& control, bool marcado) override;
    void FijaColor(const QString& control, quint32 rgb) override;
    void Foco(const QString& control) override;
    QString ConFoco() const override { return foco_; }
    quint32 Color(const QString& control) const;

private:
    struct Estado {
        QString texto;
        bool habilitado = true;
        bool visible = true;
        bool marcado = false;
        quint32 color = 0;
    };
    Estado& estado(const QString& control);
    const Estado* busca(const QString& control) const;
    QHash<QString, Estado> estados_;
    QString foco_;
};

// ---- The lines grid ---------------------------------------------------------------------------

// Rows count the heading row 0; columns from 0. Moves made here raise none of the grid's events.
class RejillaDocumento {
public:
    virtual ~RejillaDocumento() = default;
    virtual int Rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int Cols() const = 0;
    virtual void setCols(int cols) = 0;
    virtual int Row() const = 0;
    virtual int Col() const = 0;
    virtual void Select(int row, int col) = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual void setTextMatrix(int row, int col, const QString& texto) = 0;
    // The editor's text while a cell is edited; the current cell's otherwise.
    virtual QString EditText() const = 0;
    virtual void setEditText(const QString& texto) = 0;
    virtual bool Editando() const = 0;
    // Ends the open edit as leaving the cell does: the commit check runs, the text is stored
    // unless it refused, and the after-edit handling runs. Nothing without an open edit.
    virtual void TerminaEdicion() = 0;
    virtual void CancelaEdicion() = 0;
    virtual void RemoveItem(int row) = 0;
    virtual void AddItem() = 0; // a blank row at the end
    virtual int TopRow() const = 0;
    virtual void setTopRow(int row) = 0;
    virtual int ColWidth(int col) const = 0; // twips
    virtual void setColWidth(int col, int twips) = 0;
    virtual bool ColHidden(int col) const = 0;
    virtual void setColHidden(int col, bool oculta) = 0;
    virtual void setColMaxLength(int col, int largo) = 0;
    virtual void setColCasilla(int col, bool casilla) = 0; // a check-box column
    // A locked column takes no edit from the user; code still writes its cells.
    virtual bool ColLocked(int col) const = 0;
    virtual void setColLocked(int col, bool bloqueada) = 0;
    // Supr on a row asks the window before the grid deletes it (off: Supr does nothing).
    virtual bool AllowUserDelete() const = 0;
    virtual void setAllowUserDelete(bool permitir) = 0;
    virtual bool CellBold(int row, int col) const = 0;
    virtual void setCellBold(int row, int col, bool negrita) = 0;
    virtual quint32 CellForeColor(int row, int col) const = 0;
    virtual void setCellForeColor(int row, int col, quint32 rgb) = 0;
    virtual quint32 CellBackColor(int row, int col) const = 0;
    virtual void setCellBackColor(int row, int col, quint32 rgb) = 0;
    // The normal text colour of the grid's cells (what a cell returns to).
    virtual quint32 ColorTexto() const = 0;
    virtual bool Habilitada() const = 0;
    virtual void Habilita(bool habilitada) = 0;
    virtual bool Editable() const = 0;
    virtual void setEditable(bool editable) = 0;
    // The width the grid has for its columns, in twips.
    virtual int AnchoTwips() const = 0;
};

class RejillaEnMemoria : public RejillaDocumento {
public:
    int Rows() const override { return int(celdas_.size()); }
    void setRows(int rows) override;
    int Cols() const override { return cols_; }
    void setCols(int cols) override;
    int Row() const override { return row_; }
    int Col() const override { return col_; }
    void Select(int row, int col) override;
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& texto) override;
    QString EditText() const override { return editando ? edicion : TextMatrix(row_, col_); }
    void setEditText(const QString& texto) override
    {
        if (editando) edicion = texto;
    }
    bool Editando() const override { return editando; }
    void TerminaEdicion() override;
    void CancelaEdicion() override;
    void RemoveItem(int row) override;
    void AddItem() override { setRows(Rows() + 1); }
    int TopRow() const override { return top_; }
    void setTopRow(int row) override { top_ = row; }
    int ColWidth(int col) const override { return anchos_.value(col); }
    void setColWidth(int col, int twips) override { anchos_[col] = twips; }
    bool ColHidden(int col) const override { return ocultas_.contains(col); }
    void setColHidden(int col, bool oculta) override;
    void setColMaxLength(int, int) override {}
    void setColCasilla(int, bool) override {}
    bool ColLocked(int col) const override { return bloqueadas_.contains(col); }
    void setColLocked(int col, bool bloqueada) override
    {
        if (bloqueada)
            bloqueadas_.insert(col);
        else
            bloqueadas_.remove(col);
    }
    bool AllowUserDelete() const override { return borraConSupr_; }
    void setAllowUserDelete(bool permitir) override { borraConSupr_ = permitir; }
    bool CellBold(int row, int col) const override { return negritas_.contains(clave(row, col)); }
    void setCellBold(int row, int col, bool negrita) override;
    quint32 CellForeColor(int row, int col) const override { return textos_.value(clave(row, col), kTexto); }
    void setCellForeColor(int row, int col, quint32 rgb) override { textos_[clave(row, col)] = rgb; }
    quint32 CellBackColor(int row, int col) const override { return fondos_.value(clave(row, col), 0xFFFFFF); }
    void setCellBackColor(int row, int col, quint32 rgb) override { fondos_[clave(row, col)] = rgb; }
    quint32 ColorTexto() const override { return kTexto; }
    bool Habilitada() const override { return habilitada_; }
    void Habilita(bool habilitada) override { habilitada_ = habilitada; }
    bool Editable() const override { return editable_; }
    void setEditable(bool editable) override { editable_ = editable; }
    int AnchoTwips() const override { return ancho; }

    // A cell edit in progress, as a test types it, and the window's handlers of its end: the
    // commit check, the after-edit handling and the editor's closing.
    bool editando = false;
    QString edicion;
    std::function<void(int row, int col, bool& cancelar)> alValidar;
    std::function<void(int row, int col)> despuesDeEditar;
    std::function<void()> alCerrarEditor;
    // Starts an edit of the current cell with the text typed (the window's "before edit" check is
    // the caller's to run).
    void Edita(const QString& texto)
    {
        editando = true;
        edicion = texto;
    }
    int ancho = 12000;

private:
    static constexpr quint32 kTexto = 0x000000;
    static qint64 clave(int row, int col) { return (qint64(row) << 16) | col; }
    void recorreFormatos(int desde); // after a removed row, the formats of the rows below move up
    QList<QStringList> celdas_;
    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int top_ = 1;
    QHash<int, int> anchos_;
    QSet<int> ocultas_;
    QSet<int> bloqueadas_;
    bool borraConSupr_ = false;
    QSet<qint64> negritas_;
    QHash<qint64, quint32> textos_;
    QHash<qint64, quint32> fondos_;
    bool habilitada_ = true;
    bool editable_ = true;
};

// ---- The toolbar and the window --------------------------------------------------------------

// The record toolbar as the logic sets it (BtnBarra's properties).
struct EstadoBarra {
    bool upALTA = true, upBAJA = false, upCAMBIO = false, upINICIO = true, upANTERIOR = true, upSIGUIENTE = true,
         upFIN = true, upBUSCAR = false, upOTRO = true, upGUARDAR = false, upCERRAR = true;
    bool viCANCELAR = false;
    int btnDEFAULT = 9;
    bool operator==(const EstadoBarra&) const = default;
};

class VentanaDocumentoLogica {
public:
    virtual ~VentanaDocumentoLogica() = default;
    virtual void AplicaBarra(const EstadoBarra& barra) = 0;
    virtual void FocoABarra() = 0;
    virtual void FocoARejilla() = 0;
    virtual void Pista(const QString& texto) = 0; // panel 1 of the main window's status bar
    virtual void Cierra() = 0;                    // unload without asking again
    virtual void Ocupado(bool ocupado) = 0;       // the busy pointer
};

// ---- The shared logic ------------------------------------------------------------------------

class DocumentoCaptura {
public:
    DocumentoCaptura(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaDocumentoLogica& ventana);
    virtual ~DocumentoCaptura() = default;
    DocumentoCaptura(const DocumentoCaptura&) = delete;
    DocumentoCaptura& operator=(const DocumentoCaptura&) = delete;

    // The document engine over the window's two tables.
    cCuerpoDetalle Documento;

    // Set by every edit of a box, option or cell; cleared by a save, a load and clearing the window.
    bool HuboCambios = false;

    EstadoBarra& Barra() { return barra_; }
    const EstadoBarra& Barra() const { return barra_; }
    // Hands the toolbar state to the window.
    void AplicaBarra();
    // The toolbar of an open document: Alta, Cambio, Otro, Cerrar and Guardar to the flag,
    // Cancelar hidden, Baja, Localizar and the four moves off.
    void BarraEnEdicion(bool bandera);

    // ---- Folio held by this session (GEN_FolioUtilizado) ----
    // Reserves the folio written in the box for this session under the window's kind: the box
    // gets the folio held (moved past the folios other sessions hold, and with `guardado` past
    // the ones stored meanwhile: GLOBALES::ReservaFolio).
    void ReservaFolio(const QString& cajaFolio, int clase, const std::function<bool(qlonglong)>& guardado = {});
    // Gives back the folio this session holds under the window's kind.
    static void LiberaFolio(int clase);
    // The release once the document is stored: should it fail, the document stands all the same
    // (a save is never told lost for its folio's release), and the folio stays this session's
    // until its next release or its end.
    static void LiberaFolioGuardado(int clase);
    // The folio a new document proposes: the lowest one this session already holds for the kind
    // (held when the window opened, or by a new document left unsaved), which no other session
    // proposes any more once documents are stored past it; else the one after `ultimo`.
    static qint32 FolioPropuesto(qint32 ultimo, int clase);
    // Whether a document of `documento`'s header table is stored under a folio (for ReservaFolio).
    static std::function<bool(qlonglong)> GuardadoEn(const cCuerpoDetalle& documento);
    // The lowest folio at or above `desde` that no stored document of the window's header table
    // has (the engine's folio column), on `cnn`.
    static qint32 FolioLibre(db::Connection& cnn, const cCuerpoDetalle& documento, qint32 desde);

    // ---- The save ----
    // What the window's save writes besides the document: it runs inside the transaction and
    // writes every table of the save, the document's header and lines included
    // (Documento.GuardaEnTransaccion()). It reads the folio from the document, which a retry may
    // have moved.
    using Escritura = std::function<void()>;
    // Runs the save in one transaction of `cnn`: all of it is committed or nothing. A duplicate
    // key met by a new document whose folio another workstation stored meanwhile moves the
    // document to the next free folio (`avisoFolio` tells the user, old and new) and runs the
    // whole save again; any other duplicate (a number another workstation took at the same
    // moment) runs it again as it is. Any other failure is rolled back and reported: "Ocurrió un
    // error en la transacción de guardado de información" and "No se llevó a cabo la inserción,
    // favor de verificar" under "ERROR", then the error handler, whose retry runs the save again.
    // True when committed (the engine then holds the document as stored). A write that finds
    // its document changed at another workstation throws db::CambioDeOtraEstacion
    // (core/db/vigencia.h): everything is rolled back and the refusal reaches the caller, who
    // tells the clerk its text; it is no failure and is not reported as one.
    static bool GuardaEnTransaccion(db::Connection& cnn, cCuerpoDetalle& documento, bool nuevo,
                                    const Escritura& escribe,
                                    const std::function<void(qint32 anterior, qint32 nuevo)>& avisoFolio);
    // The same save for a caller without a window (a routine of an area's logic): the folio moves
    // and the runs again alike, and a failure thrown as it came after the rollback, nothing
    // reported; a refusal (db::CambioDeOtraEstacion) reaches the caller the same way.
    static void GuardaOLanza(db::Connection& cnn, cCuerpoDetalle& documento, bool nuevo, const Escritura& escribe,
                             const std::function<void(qint32 anterior, qint32 nuevo)>& avisoFolio);
    // The same for a change of a stored document that takes no folio (a cancellation, an undo):
    // committed, or rolled back and reported alike; a duplicate key runs it again as it is.
    static bool EnTransaccion(db::Connection& cnn, const Escritura& escribe);

    // ---- Helpers of the lines grid ----
    // Every cell of rows 1 to the last emptied, not bold, in the normal text colour; the first
    // row in view.
    static void VaciaRenglones(RejillaDocumento& rejilla);
    // The same for one row.
    static void VaciaRenglon(RejillaDocumento& rejilla, int renglon);

private:
    static bool Transaccion(db::Connection& cnn, cCuerpoDetalle* documento, bool nuevo, const Escritura& escribe,
                            const std::function<void(qint32, qint32)>& avisoFolio);
    // One run of a save with its moves and runs again; `carreras` counts the races lost.
    static void intenta(db::Connection& cnn, cCuerpoDetalle* documento, bool nuevo, const Escritura& escribe,
                        const std::function<void(qint32, qint32)>& avisoFolio, int& carreras);

protected:
    ControlesDocumento& c;
    RejillaDocumento& FG;
    VentanaDocumentoLogica& ventana;

private:
    EstadoBarra barra_;
};

} // namespace talvero
