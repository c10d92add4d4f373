// The part of the session state (core/sesion/session.h) that the services below the session
// read: the company connection and key, the shared recordset, the program folder, the user's
// warehouse, the menu module's connection, the product code levels, the chosen printer and
// layout, and the report heading data. They live here, under the original's names, so those
// layers read them without looking up at the login; session.h includes this header, so every
// other reader finds them there as before, and resetSession() puts them back too.
#pragma once

#include "core/db/connection.h"
#include "core/db/recordset.h"

#include <QString>
#include <QStringList>

namespace talvero {

extern db::Connection gCnn;            // the company database
extern int gEmpClave;                  // company key
extern QString gDirectorioPrograma;    // program folder, with a trailing separator
extern QStringList gSegmentosProducto; // level masks of product codes, level 1 first (GLOBALES::SeparaSegmentos)
extern int gAlmacenUsuario;            // the user's warehouse, 0 = all
extern db::Connection* gConexionMenu;  // the menu module's connection (MenuModulo::EstableceConexion)
// The printer and the print layout (file name without extension) chosen in frmFormatoImpresion;
// both empty after Cancelar.
extern QString gImpresora, gFormato;

// Report heading data, read at login: the company's name and tax id.
struct DatosInstitucion {
    QString CIANOM;                                 // company name
    QString ERFC1;                                  // tax id
    QString CIADIR, CIACOL, CIACODP, CIAPOB, MICRO; // street, neighbourhood, postcode, town; "R" once read
    bool Leer();                                    // reads GEN_Empresa for gEmpClave on gCnn; false keeps the values
};
extern DatosInstitucion DBINSGRAL;
// The shared recordset of the original's one-query-at-a-time shape (GLOBALES::LiberaRecordset).
extern db::Recordset gRs;

} // namespace talvero
