// The investment types of the road board's works and the funds of each type
// (corvifrmobrasxcontratotipos), apart from its widgets. One type is shown at a time: its key,
// its description and its funds numbered 1, 2, ... in list order. A save replaces every stored
// row of the key (the type row with TII_Renglon 0 and one row per fund) in one transaction.
// Contracts keep the descriptions as text, so nothing else refers to these rows by key.
#pragma once

#include <QList>
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::Obras {

struct FondoInversion {
    int numero = 0; // column 0 of the grid: stays with its row when a fund above is deleted
    QString descripcion;
};

struct PantallaTipos {
    QString clave;                // txtClaveInversion
    QString descripcion;          // txtNombreInversion
    QString fondoNuevo;           // TxtFondo
    QList<FondoInversion> fondos; // the grid's rows under its heading
};

class TiposInversion {
public:
    static inline const QString kTitulo = QStringLiteral("Mantenimiento de Tipos de Inversion y Fondos");
    static inline const QString kFalloGrabar = QStringLiteral("no se Relaizo la Actualzacion");

    explicit TiposInversion(db::Connection& cnn) : cnn_(cnn) {}

    PantallaTipos pantalla;
    // The control the last step sends the focus to: "txtClaveInversion", "txtNombreInversion",
    // "TxtFondo" (empty: the focus stays).
    QString foco;

    // The window opens on type 1 (when it exists) with the focus in the key box.
    void Abre();
    // Shows a type and its funds; false (and nothing shown) for a key of 0 or less, false with
    // an empty description and fund list for a key without type row.
    bool CargarDatos(int clave);
    // Enter in the key box: the typed key loaded; the focus to the new-fund box when the type
    // has a description, else back to the key box.
    void AceptaClave();
    // Enter in the new-fund box: a text that is not blank becomes the next fund.
    void AgregaFondo();
    // Delete on fund `indice` (from 0), after the question: the descriptions below move up one
    // row, the numbers stay in place and the last row goes. True when it was deleted.
    bool EliminaFondo(int indice);
    // Grabar: the type and its funds replace the stored rows of the key, in one transaction; a
    // failure changes nothing, says kFalloGrabar and keeps the window as it is. A key of 0 or
    // less does nothing. True when saved.
    bool Grabar();

private:
    db::Connection& cnn_;
};

} // namespace talvero::Obras
