// The companies this workstation serves: the companies file Talvero.MNU of the program folder
// (one line per company, Windows-1252, fields ended by ";", credentials scrambled in at-sign
// form) read into the collection gEmpresas, and the company chosen for the login, gEmpresa.
// Every rewrite first copies the old file to MNUResp.mnu beside it.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace talvero {

// One company of the list. Plain values, no validation; the credentials are clear in memory.
class CEmpresa {
public:
    QString Contrasena;  // database passcode
    QString Usuario;     // database user
    QString ImageFile;   // a *.jpg of the program folder, or "default"
    qint16 Clave = 0;    // EMP_Clave of GEN_Empresa in its database
    QString NombreBD;    // database name
    QString DataSource;  // a folder (file database) or "host[:port]" (server)
    QString NombreCorto; // short name: the key of the collection
    QString Nombre;      // name shown on the login and in the main window's caption

    // Where the company's database lives: DataSource/NombreBD and the credentials, unless a
    // connection was set explicitly (tests and the demo point a company at a database that a
    // companies-file line cannot name, such as a schema of a shared test server).
    db::ConnectionInfo conexion() const;
    void setConexion(const db::ConnectionInfo& info) { conexion_ = info; }

private:
    std::optional<db::ConnectionInfo> conexion_;
};

using EmpresaPtr = std::shared_ptr<CEmpresa>;

// The companies in insertion order, keyed by short name without regard to letter case. Read
// from the companies file it also keeps, in their places among the companies, the file's
// lines that hold no company of the list (unreadable, or naming a company already listed), so
// that a rewrite puts them back as they stood.
class CollEmpresas {
public:
    // Adds a company under sKey (without a key when sKey is empty). Returns nullptr, without a
    // message, when the key is already present.
    EmpresaPtr Add(const QString& Nombre, const QString& NombreCorto, const QString& DataSource,
                   const QString& NombreBD, qint16 Clave, const QString& Imagen, const QString& Usuario,
                   const QString& Contrasena, const QString& sKey);
    EmpresaPtr Item(int index) const;          // 1-based, as the original counts; nullptr when absent
    EmpresaPtr Item(const QString& key) const; // nullptr when absent
    int Count() const;
    bool Remove(int index); // false when absent
    bool Remove(const QString& key);
    void Clear()
    {
        items_.clear();
        lecturaIncompleta_ = false;
    }

    // The companies in insertion order (the original's NewEnum): for (auto& e : gEmpresas.lista()).
    QList<EmpresaPtr> lista() const;

    // A line of the file kept as it stands, after the entries added so far.
    void AgregaLineaConservada(const QString& linea);
    // The file's lines in order: a company (empresa set) or a kept line (linea).
    struct Renglon {
        EmpresaPtr empresa;
        QString linea;
    };
    QList<Renglon> renglones() const;
    // Set when the file could not be read whole: such a list must never be written over it.
    bool lecturaIncompleta() const { return lecturaIncompleta_; }
    void marcaLecturaIncompleta() { lecturaIncompleta_ = true; }

private:
    struct Entry {
        QString key;        // empty for an entry added without a key
        EmpresaPtr empresa; // null for a kept line
        QString linea;
    };
    QList<Entry> items_;
    bool lecturaIncompleta_ = false;
};

// The fixed key of the credentials' scramble in the companies file.
inline constexpr const char* kLlaveArchivoEmpresas = "VEvod";
inline constexpr const char* kArchivoEmpresas = "Talvero.MNU";
inline constexpr const char* kRespaldoEmpresas = "MNUResp.mnu";

namespace ModInicioSesion {

// Reads the companies file into gEmpresas, adding to what is there; an absent file adds
// nothing. `ruta` is the file's path. Fields are trimmed of blanks (U+0020) only. A line that
// cannot be read (fewer than five fields, a key out of the 16-bit range, a scrambled field of
// one character) or that repeats a short name already listed adds no company: it is kept as it
// stands for the next rewrite, and the lines are reported together (message "El archivo ...
// tiene líneas que no se pudieron leer"). A file that exists but cannot be read whole is
// reported and marks gEmpresas as read in part, which no rewrite will then write over.
// Returns the numbers (from 1) of the lines not read.
QList<int> LeeEmpresas(const QString& ruta);

// Makes gEmpresa the company with that short name (a blank company when there is none, so
// reading it never fails); true when found.
bool SeleccionaEmpresa(const QString& nombreCorto);

// Rewrites the companies file from gEmpresas (its kept lines in their places) after copying
// it to MNUResp.mnu. False when the file cannot be written, or when gEmpresas was read from a
// file in part (the caller shows its own message); the file and its backup are then untouched.
bool GrabaEmpresas(const QString& ruta);

// Asks twice, then removes gEmpresa from the file and from gEmpresas and clears gEmpresa.
// `textoElemento` is the text of the selected list item. True when the company was removed
// (the window then removes its item); false when the user said No or the file could not be
// changed, a file read in part included (message "No se puede Eliminar la Empresa. Contacte a
// su proveedor").
bool EliminaEmpresa(const QString& ruta, const QString& textoElemento);

// One line of the file for a company (without CR LF), and the company of one line (nullopt
// for a line that holds no company or cannot be read).
QString LineaEmpresa(const CEmpresa& empresa);
struct LecturaLinea {
    bool valida = false; // false: the line cannot be read
    bool vacia = false;  // a line with no ";": no company
    CEmpresa empresa;
};
LecturaLinea LeeLineaEmpresa(const QString& linea);

} // namespace ModInicioSesion

} // namespace talvero
