// The company's settings record as the settings window (frmDatosEMPRESA) keeps it: the row of
// GEN_Empresa, the 64 parameters of GEN_Empresa_Parametros and the 19 names and switches of
// GEN_Empresa_EtiquetasNombres (both by position, as their procedures take them), and the four
// account lists. The load reads them for one company; the save checks everything first and
// then writes all of it in one transaction, so a refused or failed save leaves every table as it
// was.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::DatosEmpresa {

// The GEN_Empresa columns the window shows and writes, in the order of the save.
const QStringList& ColumnasEmpresa();
// The columns behind the positions of GEN_ActualizaParametros (65, the company key first) and
// of GEN_ActualizaNombresLabels (19).
inline constexpr int kNumParametros = 65;
inline constexpr int kNumEtiquetas = 19;
const QStringList& ColumnasParametros();
const QStringList& ColumnasEtiquetas();
// Position (from 1) of a parameter or name column; 0 when it is not one.
int PosicionParametro(const QString& columna);
int PosicionEtiqueta(const QString& columna);

// The kind of a parameter position (from 1): 'T' text, 'N' number, 'F' flag, 'M' money; and a
// value as that position's column stores it (a number from the number the text begins with, a
// flag 1 or 0, money as an exact amount without "$" or commas).
char TipoParametro(int posicion);
QVariant ValorParametro(int posicion, const QVariant& v);

// What a company without a parameters row shows, and saves if the user saves: the names of the
// warehouse keeper and of the inventory controller with their blanks, 2 decimals, every
// number 0, every text and account empty.
QVariantList ParametrosPorDefecto(int empClave);

struct Registro {
    QVariantMap empresa;     // GEN_Empresa by column; texts trimmed on load; a key left out is not written
    QVariantList parametros; // kNumParametros values by position (index 0 = position 1)
    QVariantList etiquetas;  // kNumEtiquetas values by position
    bool hayParametros = false;
    QStringList acopladas; // GEN_Empresa_CuentasAcopladasConCCosto, as typed
    QStringList noValidar; // GEN_Empresa_CuentaNoValidar, as typed
    // The withholding grids' rows in screen order (a row may be blank): accounts in text form.
    QStringList retenciones;
    QList<QPair<QString, QString>> traspasos; // charge, credit
};

// Reads the company's record. nullopt when the company has no GEN_Empresa row. A company
// without a names row gets one holding only its key (its columns' defaults), as the window
// always had one to show. Throws db::DbError.
std::optional<Registro> Carga(db::Connection& cnn, int empClave);

// A save refused by a check, before anything is written: the message and its title, the tab to
// show and, for a withholding row, which grid and which data row (from 0).
struct Rechazo {
    enum Rejilla { Ninguna, Retenciones, Traspasos };
    QString mensaje;
    QString titulo;
    int pestana = -1;
    Rejilla rejilla = Ninguna;
    int renglon = -1;
};
inline constexpr const char* kCaptionDatosEmpresa = "Datos de la EMPRESA";

// Every check of the save. conEstructura: the window knew the account structure when it opened
// (its account boxes and grids are segmented), so the withholding rows are looked up in the
// chart of accounts (through the accounting link).
std::optional<Rechazo> Revisa(const Registro& r, bool conEstructura);

// The withholding account of a data row exists in the chart of accounts (it has a name).
bool ExisteCuentaRetencion(const QString& cuenta);

// Writes the record in one transaction: the company row (by its key), the coupled and
// not-validated lists, the parameters, the names and, with conEstructura, the withholding
// lists. Any failure rolls everything back and is thrown (db::DbError). Checks are the
// caller's (Revisa) and must have passed.
void Guarda(db::Connection& cnn, int empClave, const Registro& r, bool conEstructura);

// The settings window's whole save: Revisa, then Guarda, then the settings object re-read and,
// with the link on, the accounting database checked (ReviseEnlace). The refusal, or the
// failure's message, is shown; the answer says whether the record was written.
bool GuardaYRelee(db::Connection& cnn, int empClave, const Registro& r, bool conEstructura,
                  std::optional<Rechazo>* rechazo = nullptr);

// After a save with the link on: opens the accounting database the link names and reads its
// account mask. gBaseContableDisponible becomes true only when the mask RCTA is there and not
// blank; otherwise "La base de datos de contabilidad no contiene los datos requeridos por el
// sistema" and false. Leaves the accounting connection closed.
bool RevisaEnlaceTrasGuardar();

} // namespace talvero::DatosEmpresa

namespace talvero {
// The settings procedures of the company database, registered by name:
// GEN_ActualizaParametros (64 values by position: the company's parameters row written whole,
// made when missing), GEN_ActualizaNombresLabels (19 values: its names row, likewise),
// GEN_ObtenerListaCuentasAcopladas (EMP_Cuenta of the coupled accounts),
// GEN_ActualizaCuentasAcopladas (account, and two numbers the server's form took, unused) and
// GEN_ActualizaCuentaNoValidar (account): each adds its account once.
void registraProcedimientosDatosEmpresa();
} // namespace talvero
