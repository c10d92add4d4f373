// The classifications' capture (frmActivo_Clasificacion) without its widgets: the rows read
// through ACT_ListaClasificaciones with one empty row below them for a new classification, the
// edit rules of the grid (system rows never edited, keys typed only in the new row, never usable
// and restorable at once, one base classification), the delete (at once, refused by the
// database while assets carry the classification) and the save through
// ACT_ActualizaClasificaciones in one transaction.
#pragma once

#include <QList>
#include <QString>

namespace talvero {

class CapturaClasificaciones {
public:
    enum Columna { Clave, Nombre, Base, Utilizable, Restaurable };
    struct Renglon {
        QString clave, nombre;
        bool base = false, utilizable = false, restaurable = false, defecto = false;
        bool vacio() const { return clave.trimmed().isEmpty() && nombre.trimmed().isEmpty(); }
    };
    inline static const QString kTitulo = QStringLiteral("CAPTURA DE CLASIFICACION DE ACTIVOS");

    // Reads the classifications; the grid keeps one empty row at the end.
    void Lista();
    const QList<Renglon>& Renglones() const { return renglones_; }
    int RenglonBase() const { return base_; }

    // Before a cell is edited: false cancels the edit (a system row; a stored key, with its
    // message). The caller then moves to the last row.
    bool PuedeEditar(int r, Columna c) const;
    // A cell edited to `valor` (text for key and name, "1"/"0" for the check columns), then the
    // rules in order. False when the edit was undone (its message shown).
    bool Edita(int r, Columna c, const QString& valor);
    // Delete key on a row: asked, deleted at once and listed again. A classification that assets
    // carry is refused by the database: said, and the row stays.
    bool Elimina(int r);
    // The save: refused without a base; every row with a key written in one transaction.
    bool Guarda();
    // Sorting by a column heading: the rows above the last one are sorted by the column (keys as
    // numbers, names without regard to case, a ticked flag after an unticked one), the rows of
    // equal value keeping their order; the new row stays last.
    void Ordena(Columna c, bool ascendente);

private:
    void agregaVacio();
    QList<Renglon> renglones_;
    int base_ = -1;
};

} // namespace talvero
