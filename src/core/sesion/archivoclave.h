// Passcode files of the program folder (*.PSW) and the rules of the passcode dialogs that guard
// protected actions (adding or deleting companies, purchasing and directorate authorisations,
// budget overrides). A file holds one line, each character stored as the one whose code is 100
// higher, in the same order; an empty file means only the dialog's built-in fallback passcode
// opens it. The fallbacks are settings (section "Claves", key = the file's base name) whose
// default is the program's built-in value.
#pragma once

#include <QString>

namespace talvero {

// The file's passcode (first line, trimmed, each code minus 100); empty for an empty or absent
// file.
QString LeeArchivoClave(const QString& ruta);
// Replaces the file with the passcode (trimmed, each code plus 100) and CR LF. False when the
// file cannot be written or a character cannot be stored (codes 32 to 155 only).
bool GrabaArchivoClave(const QString& ruta, const QString& clave);
// Creates the file empty when it does not exist.
void AseguraArchivoClave(const QString& ruta);
// The one-line codec of the file.
QByteArray CodificaClave(const QString& clave); // empty when a character is out of range
QString DecodificaClave(const QByteArray& linea);

// The dialogs' files and built-in fallbacks.
inline constexpr const char* kArchivoAutUsuarioCaja = "AutUsuarioCaja.PSW";
inline constexpr const char* kRespaldoAutUsuarioCaja = "TVN4826RB";
inline constexpr const char* kSeccionClaves = "Claves";
// The caption of the passcode dialogs' messages.
inline const QString kTituloContrasena = QStringLiteral("CONTRASEÑA");

// The fallback of a passcode file: the setting named after the file's base name, or `defecto`.
QString ClaveRespaldo(const QString& archivo, const QString& defecto);

// The wrong passcodes of one showing of a passcode dialog. Each one beeps; the third shows "Solo
// se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS" and tells the
// dialog to close. A new showing starts a new count.
class IntentosClave {
public:
    static constexpr int kMaximo = 3;
    // Counts one wrong passcode; true when it was the last one allowed.
    bool Falla();
    int fallidos() const { return fallidos_; }

private:
    int fallidos_ = 0;
};

// The logic of one showing of a passcode dialog (FrmAutUsuarioCaja and its kin): reads the file
// on activation, judges entries, counts failures, changes the passcode. The window only shows
// what this answers. "Trimmed" here and above means without the blanks (U+0020) around a text:
// a tab or another character at either end is part of the passcode.
class ValidacionClave {
public:
    // `ruta`: the passcode file; `respaldo`: the built-in fallback (compared in capitals).
    ValidacionClave(QString ruta, QString respaldo);

    // Creates the file when absent and reads the current passcode (the fallback when empty).
    void Activa();

    enum class Juicio { Aceptada, Reintentar, Agotada };
    // An entry: accepted when its trimmed text equals the current passcode (case counts) or its
    // capitals equal the fallback. The third failure shows "Solo se aceptan 3 intentos, LO
    // SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS" and answers Agotada; a failure beeps.
    Juicio Evalua(const QString& entrada);
    int intentosFallidos() const { return intentos_.fallidos(); }

    // Validation of the new passcode boxes, with the dialog's messages; true when acceptable.
    static bool ValidaNueva(const QString& nueva);
    static bool ValidaConfirmacion(const QString& nueva, const QString& confirmacion);
    // Writes the new passcode (trimmed) to the file. The passcode of this showing stays the
    // old one. False (after a message) when it cannot be stored.
    bool CambiaClave(const QString& nueva);

    const QString& ruta() const { return ruta_; }

private:
    QString ruta_;
    QString respaldo_;
    QString actual_;
    IntentosClave intentos_;
};

} // namespace talvero
