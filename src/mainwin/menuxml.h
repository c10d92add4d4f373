// Menus.xml: the menu definition of the system in the XML form in which ADO persists a rowset
// (a schema section naming each column and its type, then one z:row element per row with one
// attribute per non-null value). Each row is one menu entry followed by the general options,
// which repeat on every row. Files written by an existing site read here, and files written here
// read there: single-quoted attributes, booleans as True/False, binary data as bin.hex.
#pragma once

#include "core/db/recordset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

namespace talvero::MenusXml {

enum class Tipo { Entero, Corto, Byte, Texto, SiNo, Binario };

struct Columna {
    QString nombre; // as the program spells it
    Tipo tipo = Tipo::Texto;
    int largo = 0; // characters of a text column
    QString tabla; // the table the column comes from
    bool llave = false;
    bool nulos = true; // the column admits Null
};

// The columns of the file, in order: those of AU_OpcionesMenu, then those of AU_OpcionesGenerales.
const QList<Columna>& Columnas();

struct Lectura {
    enum class Estado {
        Leido,  // `filas` holds the file's rows (maybe none)
        NoAbre, // the file is missing, unreadable, not an XML rowset, or has a row before the
                // end of its column declarations (its rows would be cut short)
    };
    Estado estado = Estado::NoAbre;
    // Fields as the file's schema names them (looked up without regard to case). Values by the
    // schema's types: whole numbers qlonglong, yes/no bool, binary QByteArray, anything else
    // QString; an absent attribute is Null.
    db::Recordset filas;
    QString detalle; // why it could not be read
};

Lectura Lee(const QString& ruta);
Lectura LeeTexto(const QByteArray& xml);

// The text of a file with these columns and rows (one value per column, in order; an invalid
// QVariant is Null and is left out of its row).
QByteArray Escribe(const QList<Columna>& columnas, const QList<QVariantList>& filas);

} // namespace talvero::MenusXml
