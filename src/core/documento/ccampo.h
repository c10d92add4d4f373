// cCampo: one field of a document held by the document engine (cCuerpoDetalle): a column of
// the header or of a line, its current value, and the catalogue row its value names with the
// description looked up there. Windows read and write ValorActual on the object itself.
#pragma once

#include <QString>
#include <QVariant>

namespace talvero {

// What every pass over a document's fields reads (value, name, kind, flags) comes first and
// the catalogue's texts after it, and a field starts a cache line: a long document's fields
// outgrow the processor's caches, and each pass then loads one line per field, not two.
class alignas(64) cCampo {
public:
    // What a column holds, from its data type: decides how a value is read for a key
    // condition and converted for a save.
    enum Tipo : unsigned char { NoClasificado = 0, Numero = 1, Texto = 2, Fecha = 3 };

    // The current value: an empty text, Null (an invalid QVariant), a number (qlonglong or
    // Decimal), a text or a date (QDateTime).
    QVariant ValorActual = QString();
    QString Nombre; // the column name
    unsigned char tipo = NoClasificado;
    bool CampoNoExiste = false; // only on the blank field handed out for a missing row or column
    bool FK = false;            // the value is the key of a catalogue row
    QString Descripcion;        // looked up in the catalogue
    QString TablaRef;           // the catalogue table
    QString CampoRef;           // the catalogue's description column
    QString Descripcion2;       // the second description
    QString CampoRef2;          // the catalogue's second description column; empty when none

    // The original kept no second catalogue table: it always reads as the empty text.
    QString TablaRef2() const { return {}; }
    void setTablaRef2(const QString&) {}

    // Blanks the field: texts empty, tipo 0, value the integer 0, no catalogue link.
    // CampoNoExiste is left as it is.
    void INICIALIZA();
};

} // namespace talvero
