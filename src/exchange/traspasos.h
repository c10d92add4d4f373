// The fixed-width imports of an earlier system's files: product lines and sub-lines, products and
// suppliers (files of the program folder, written with statements of their own), and personnel,
// assets and their assignments (a file the clerk chooses, each record handed to a procedure).
// The cutters are pure; each import runs in one transaction: the deletions and every record, a
// refused record undoing only itself and counted, a failed deletion or a bad personnel record
// stopping the whole import unchanged.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::traspasos {

enum class Traspaso { Lineas, Productos, Proveedores, Personal, Activos, Asignaciones };

// The characters at positions desde..hasta (from 1; hasta < 0: to the end of the line); a short
// line gives a short or empty field.
QString Corta(const QString& linea, int desde, int hasta);
// The text's lines (CR LF, CR or LF ends one), Windows-1252 decoded.
QStringList Lineas(const QByteArray& contenido);

struct RegLinea {
    long long linea = 0;
    long long subLinea = 0;
    QString descripcion;
};
// nullopt when the line key is below 1 (the record is skipped).
std::optional<RegLinea> CortaLinea(const QString& linea);

struct RegProducto {
    long long linea = 0;
    long long subLinea = 0;
    QString codigo; // trimmed, laid into the product segments
    QString descripcion;
};
std::optional<RegProducto> CortaProducto(const QString& linea, const QStringList& segmentos);

struct RegProveedor {
    long long clave = 0;
    QString nombre, domicilio, ciudad, estado, telefono, rfc;
};
std::optional<RegProveedor> CortaProveedor(const QString& linea);

struct RegPersonal {
    QString clave, direccion, departamento, nombre;
};
RegPersonal CortaPersonal(const QString& linea);
// Empty when the record may go; otherwise the second line of its message.
QString RevisaPersonal(const RegPersonal& r);

// Fields 1 to 14 of an asset record, trimmed; field 3 as "YYYY/MM/DD" when it reads as a date.
QStringList CortaActivo(const QString& linea);
// Asset key in the earlier system and custodian key.
QPair<QString, QString> CortaAsignacion(const QString& linea);

// What a run did.
struct Resultado {
    bool ok = false;
    QString error; // what stopped it; nothing was changed
    int generados = 0;
    int duplicados = 0; // catalog imports: refused as duplicates; procedure imports: failed records
};

// `borrar`: delete the table's rows first (the lines and products always do).
Resultado Importa(db::Connection& cnn, Traspaso traspaso, const QString& ruta, bool borrar);

// The file of a catalog import in the program folder ("CATLINEAS.TXT", ...); empty for the others.
QString ArchivoCatalogo(Traspaso traspaso);

} // namespace talvero::traspasos

namespace talvero::traspasos {

// The run behind a window's "Procesar": the question, the deletion question of the procedure
// imports (when `casilla` is ticked), the import and its closing message, through the Ui port.
enum class Fin { Declinado, Terminado, Fallido };
Fin Ejecuta(db::Connection& cnn, Traspaso traspaso, const QString& ruta, bool casilla);

// The catalog file in the program folder, its name matched without regard to case.
QString RutaCatalogo(Traspaso traspaso, const QString& carpeta);

// The windows' names as the menu knows them, their captions and their check box's label.
QString NombreVentana(Traspaso traspaso);
QString TituloVentana(Traspaso traspaso);
QString EtiquetaCasilla(Traspaso traspaso);

} // namespace talvero::traspasos
