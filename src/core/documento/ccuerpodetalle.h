// cCuerpoDetalle: the header/detail document engine behind every document window (requests,
// orders, receipts, requisitions, returns, other movements, physical inventories). It learns
// both tables from the database catalogue, holds one document in memory (the header as cCampo
// fields, the lines as rows of cCampo keyed "ROW" + the order column's value), loads and
// navigates by folio, saves header and lines in one transaction and cancels by status 'B'.
// Every load is reported through the signal DatosNuevos, inside the call that loads:
//   1 loaded, 0 not found, 2 no previous, 3 no last document, 4 no next (or, from Fin, none).
//
// Conditions (FiltroSQL) are program text of the calling window; values that come from the
// user travel in `valores`, one per "?" of the condition. Values the engine puts into its own
// statements (keys, folios, dates) are always bound.
#pragma once

#include "core/documento/ccampo.h"
#include "core/db/connection.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace talvero {

class cCuerpoDetalle : public QObject {
    Q_OBJECT

public:
    explicit cCuerpoDetalle(QObject* parent = nullptr);
    ~cCuerpoDetalle() override;

    // Configured by the window: the two tables before INICIALIZA, the folio and order columns
    // before the first load.
    QString TablaCuerpo;
    QString TablaDetalle;
    QString CampoFOLIOCuerpo;
    QString CampoORDENDetalle;
    // The lines' column that repeats a header key column under another name (a fuel order's
    // lines keep its OEN_Folio as OED_Folio), by the header's column; set before INICIALIZA.
    // A key column not named here is repeated under its own name.
    QHash<QString, QString> ColumnasLlaveEnDetalle;

    // ---- Schema ------------------------------------------------------------------------------
    // Reads both tables' columns and primary keys from the catalogue of the connection (the
    // windows pass gCnn) and builds the save statements. Called once per object, after
    // TablaCuerpo, TablaDetalle and RelacionaFKDetalle. A failure goes to the error handler.
    void INICIALIZA(db::Connection& conexion);

    // Ties a header column to a catalogue (after INICIALIZA); a column the header lacks is
    // passed over. CampoDescripcion2 names the catalogue's second description (may be empty).
    void RelacionaFK(const QString& CampoClave, const QString& CampoDescripcion, const QString& TablaReferencia,
                     const QString& CampoDescripcion2 = {});
    // The relation of the lines (one): marks the template field at INICIALIZA; every row
    // added later takes the description columns current at the time it is added.
    void RelacionaFKDetalle(const QString& CampoClave, const QString& CampoDescripcion, const QString& TablaReferencia,
                            const QString& CampoDescripcion2 = {});

    // ---- Fields ------------------------------------------------------------------------------
    // The header field of a column (any letter case) or a position from 1; the object itself.
    // An unknown name or position throws GLOBALES::FalloEjecucion.
    cCampo& Campo(const QString& nombre);
    cCampo& Campo(int posicion);
    // The same on the row template: a value written here starts every row added afterwards.
    cCampo& Registro(const QString& nombre);
    cCampo& Registro(int posicion);

    // A field of a row. A missing row or column gives a blank field (value 0, CampoNoExiste
    // true) that belongs to no row.
    cCampo& GetCampoDetalle(const QString& RegKey, const QString& FieldName);
    // Sets a row field and, when it names a catalogue row, looks its descriptions up. A missing
    // row or column changes nothing. The value is taken over (a temporary is moved in).
    void SetCampoDetalle(const QString& RegKey, const QString& FieldName, QVariant valor);
    // The number of rows held.
    int CountDetalle();
    // Row keys in collection order (the order the rows are saved in).
    QStringList ClavesDetalle() const;

    // ---- Rows --------------------------------------------------------------------------------
    // Appends a row built from the template under the key; a key in use keeps its row.
    void AgregaDetalle(const QString& R);
    // Makes room at number Row (the rows keyed "Row" + number move up by one, their order
    // column renumbered) and adds the new row under R.
    void InsertaDetalle(const QString& R, int Row);
    // Removes the row R (number Row) and closes the gap the same way.
    void EliminaDetalle(const QString& R, int Row);
    // Removes every row at once (nothing renumbered): a window that writes its lines afresh
    // from its grid before a save.
    void VaciaDetalle();
    // Blanks the document for a new one: no rows, numbers 0, everything else empty.
    void Restaura();

    // ---- Loading and navigation --------------------------------------------------------------
    // The document the condition selects (the first header it returns, with that header's lines).
    void Buscar(const QString& FiltroSQL, const QVariantList& valores = {});
    // Lowest, highest, next higher and next lower folio under the condition (may be empty).
    void Inicio(const QString& FiltroSQL = {}, const QVariantList& valores = {});
    void Fin(const QString& FiltroSQL = {}, const QVariantList& valores = {});
    void Siguiente(const QString& FiltroSQL = {}, const QVariantList& valores = {});
    void Anterior(const QString& FiltroSQL = {}, const QVariantList& valores = {});
    // The document with the latest date in CampoFecha under the condition; CampoFormato names
    // the header's format column (kept for the callers' form; the date and then the folio decide).
    void UltimoDocumento(const QString& FiltroSQL, const QString& CampoFecha, const QString& CampoFormato,
                         const QVariantList& valores = {});

    // ---- Saving and cancelling ---------------------------------------------------------------
    // Saves header and every row in one transaction: all of it or nothing. A document loaded
    // (or saved) and still under the same key is updated; any other is inserted as a new
    // document, and when its folio was taken meanwhile it takes the next free folio and the
    // user is told (TextoFolioCambiado). True when committed.
    bool ActualizaDocumento();
    // The same writes for a window that saves other tables with the document in one transaction
    // of its own (core/documento/documentocaptura.h): header and lines go on the engine's
    // connection inside the transaction the caller holds, with no message and no retry. A new
    // document whose folio is already stored throws db::DbError with native 2627; any other
    // failure is thrown as it came. Nothing changes in the engine's idea of what is stored
    // until the caller has committed and calls DocumentoConfirmado(): from then on the document
    // is the stored one (the next save updates it).
    void GuardaEnTransaccion();
    void DocumentoConfirmado();
    // Cancels the document held: 'B' into the status column. True when a stored document was
    // marked; the rows stay.
    bool Eliminar(const QString& CampoEstatus);

    // True while the engine holds a stored document under the key it was loaded or saved with.
    bool DocumentoGuardado() const;

    // The message shown when a new document's folio was taken by another workstation before
    // it was saved; the window of each document kind may word its own. Empty text: no message.
    std::function<QString(qlonglong anterior, qlonglong nuevo)> TextoFolioCambiado;

    // The save statements as built (UPDATE, header INSERT, line INSERT).
    QString SentenciaActualizaCuerpo() const;
    QString SentenciaInsertaCuerpo() const;
    QString SentenciaInsertaDetalle() const;

signals:
    void DatosNuevos(int msg);
    // A new document moved to another folio at save: the window shows the new one.
    void FolioCambiado(qlonglong anterior, qlonglong nuevo);

private:
    struct Relacion {
        QString campoClave, campoDescripcion, tabla, campoDescripcion2;
    };

    // Collections of fields keyed without regard to case.
    struct Campos {
        std::vector<cCampo*> lista; // in column order
        // Who owns them: the header's and the template's fields one by one (agrega); a line's
        // made together in one block when the line is added, which never grows afterwards.
        std::vector<std::unique_ptr<cCampo>> propios;
        std::vector<cCampo> bloque;
        QHash<QString, int> indice;  // lower-case name -> position
        QHash<QString, int> exactos; // the name as the schema spells it -> position (no case folding)
        cCampo* busca(const QString& nombre) const;
        // The field of the table's column at `posicion` (from 0): the engine builds a
        // document's fields in column order, so the field standing there, when it has that
        // name, is the one; otherwise the search by name. The save's per-line loop uses it.
        cCampo* buscaEn(qsizetype posicion, const QString& nombre) const;
        // The position (from 0) of the field of that name; -1 when there is none.
        qsizetype posicion(const QString& nombre) const;
        void agrega(std::unique_ptr<cCampo> campo);
    };
    struct Renglon {
        QString clave; // as the window or the load gave it
        Campos campos;
        // Made from the template of that generation and, since, changed in nothing but its
        // values: no catalogue description looked up, no field handed out to be written. Such a
        // row made again needs only its values set back (see nuevoRenglon).
        bool intacto = false;
        quint64 generacion = 0;
    };

    // Schema.
    void leeEsquema();
    bool esLlaveCuerpo(const QString& columna) const;

    // Loading.
    void cargaDocumento(const QString& sql, const QVariantList& valores, int siNoHay);
    void cargaRenglones();
    void cargaCampos(Campos& campos, const db::Recordset& rs);
    void buscaDescripciones(Campos& campos);
    void buscaDescripcion(cCampo& campo, const Campos& coleccion);
    void avisa(int msg);
    QString dondeFiltro(const QString& FiltroSQL, const QString& condicionPropia = {}) const;

    // Rows.
    Renglon* renglon(const QString& clave) const;
    // Forgets the key renglon() found last: every change to the rows calls it.
    void olvidaUltimoRenglon();
    std::unique_ptr<Renglon> nuevoRenglon(const QString& clave);
    void comoPlantilla(cCampo& campo, const cCampo& molde, bool relacionado) const;
    // The template's position of the lines' related column (RelacionaFKDetalle); -1 for none.
    qsizetype posicionRelacion() const;
    // A row's field by name through the order the window wrote the previous row's fields in
    // (see pasos_); null for a name the lines lack.
    cCampo* campoDeRenglon(Renglon& r, const QString& nombre);
    std::unique_ptr<Renglon> quitaRenglon(const QString& clave);
    void agregaRenglon(std::unique_ptr<Renglon> r);
    void recorreClave(int desde, int hacia);
    void quitaTodosLosRenglones();

    // Saving.
    enum class Resultado { Guardado, FolioOcupado };
    Resultado guardaUnaVez();
    // Converts every field to what its column takes and gathers the lines' values for the
    // save, each line INSERT's together (one pass over the lines' fields).
    void preparaValores();
    QVariantList valoresDe(const Campos& campos, const QList<db::ColumnInfo>& columnas) const;
    // The line INSERT for that many lines at once (one statement, the rows one after another).
    const QString& sentenciaInsertaDetalle(int filas);
    QVariantList valoresLlave() const;
    QVariantList valoresLlaveEnDetalle() const;
    QString condicionLlave(const QStringList& columnas) const;
    bool cambiaAFolioLibre();
    void muestraFalloDeGuardado(const std::exception& e, bool& reintentar, bool& terminar);

    db::Connection* cnn_ = nullptr;
    QList<db::ColumnInfo> columnasCuerpo_;
    QList<db::ColumnInfo> columnasDetalle_;
    QStringList llaveCuerpo_;          // the header's key columns, in column order
    QStringList llaveEnDetalle_;       // those the lines repeat, by the lines' column names
    QStringList origenLlaveEnDetalle_; // the header's column of each
    QString sqlActualiza_, sqlInsertaCuerpo_, sqlInsertaDetalle_;
    QString marcasDetalle_;                   // "(?, ?, ...)": one line's values
    QHash<int, QString> insertaDetalleFilas_; // by its count of lines
    Relacion relacionDetalle_;
    Campos cuerpo_;
    Campos plantilla_;
    std::vector<std::unique_ptr<Renglon>> renglones_;
    std::vector<std::unique_ptr<Renglon>> libres_; // rows let go of, to be made again
    QHash<QString, Renglon*> indiceRenglones_;
    mutable QString ultimaClave_; // the key renglon() found last, as it was given
    mutable Renglon* ultimoRenglon_ = nullptr;
    std::unique_ptr<cCampo> campoInexistente_;
    QHash<QString, QStringList> llavesCatalogo_;
    QHash<QString, QPair<QString, QString>> descripcionesCargadas_; // during one load
    bool cargando_ = false;
    bool guardado_ = false;
    QVariantList llaveGuardada_;
    int countDetalle_ = 0;
    // The lines' values as the save writes them (preparaValores): one line INSERT of `filas`
    // lines for each.
    struct Trozo {
        int filas = 0;
        QVariantList valores;
    };
    std::vector<Trozo> valoresTrozos_;
    // A window writes (or reads) each row's fields one by one, by name, in the same order row
    // after row: pasos_ keeps the names of the row written last with their positions, and
    // paso_ the step the current row has reached. A name that matches the step's is found
    // without a search; any other is searched and takes that step. Rows all stand in the
    // template's order, so a position holds for every row; cleared with the schema.
    struct Paso {
        QString nombre;
        qsizetype posicion = -1;
    };
    std::vector<Paso> pasos_;
    size_t paso_ = 0;
    const Renglon* renglonDePasos_ = nullptr;
    mutable qsizetype posicionRelacion_ = -2; // -2: not worked out since the last change
    // Counts the changes the template may have had (its schema, the lines' relation, a field
    // handed out by Registro), for Renglon::generacion.
    quint64 generacionPlantilla_ = 1;
};

} // namespace talvero
