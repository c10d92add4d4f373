// The passcodes that guard the authorisation lists and the purchasing person: one file per
// directorate for the sub-directorate list ("AutSDIR" + key + ".PSW") and for the directorate
// list ("AutDIR" + key + ".PSW"), one file for purchasing ("AutCOMPRAS.PSW"), all in the
// program folder and judged by the core's ValidacionClave.
//
// Each has a master value accepted besides the stored passcode. Purchasing's is the setting
// Claves/AutCOMPRAS, "ZUTELBIN" by default. A directorate's is its key followed by a suffix of
// the settings Claves/AutSDIR or Claves/AutDIR, which are unset by default: a site that wants a
// master value sets its own. A directorate with neither a stored passcode nor a suffix cannot be
// opened: the user is told so and nothing opens.
//
// The passcode mark of a list holds for the directorates whose passcode was given in this
// opening of the list, not for all.
#pragma once

#include <QSet>
#include <QString>

namespace talvero::Autorizacion {

enum class ClaveLista { SubDireccion, Direccion };

// The directorate's passcode file in the program folder.
QString RutaClaveDireccion(ClaveLista lista, qint32 direccion);
// The directorate's master value: its key and the list's suffix; empty while the suffix is unset.
QString MaestraDireccion(ClaveLista lista, qint32 direccion);
// The settings (section Claves) of the suffixes.
inline constexpr const char* kSufijoSubDireccion = "AutSDIR";
inline constexpr const char* kSufijoDireccion = "AutDIR";

// Purchasing's passcode file and master value.
inline constexpr const char* kArchivoAutCompras = "AutCOMPRAS.PSW";
inline constexpr const char* kRespaldoAutCompras = "ZUTELBIN";
QString RutaClaveCompras();
QString MaestraCompras();

// True when a passcode dialog over the file can be shown: the file exists or has just been
// created empty, it can be read, and it holds a passcode or a master value stands in. Otherwise
// the reason is shown under "CONTRASEÑA" and false comes back (nothing opens). `quien` names the
// directorate for the message ("de la DIRECCION 7"); empty for purchasing.
bool ClaveDisponible(const QString& ruta, const QString& maestra, const QString& quien);

// The mark of a list: the directorates whose passcode was accepted in this opening.
class MarcaClave {
public:
    bool Tiene(qint32 direccion) const { return direcciones_.contains(direccion); }
    void Pon(qint32 direccion) { direcciones_.insert(direccion); }
    void Limpia() { direcciones_.clear(); }

private:
    QSet<qint32> direcciones_;
};

} // namespace talvero::Autorizacion
