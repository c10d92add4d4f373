// The budget authorisation key (CorviFrmClavedeAutorizacion) and the access codes of the official
// receipt's capture modes. The key dialog accepts the key stored in ValidaPptosInRO.PSW of the
// program folder or, while none is stored or nobody is logged in, the one-time key built from the
// receipt's folio, the clock's minutes and the day of the month. An empty key never matches; the
// third wrong key closes the dialog refused. The window only shows what this answers.
#pragma once

#include "core/sesion/archivoclave.h"

#include <QDateTime>
#include <QString>

namespace talvero::Recibos {

inline constexpr char kArchivoClavePresupuesto[] = "ValidaPptosInRO.PSW";

// The one-time key: the folio, the 4th and 5th characters of the time as "hh:mm:ss" (its minutes)
// and the day in two digits.
QString ClaveDelMomento(const QString& folio, const QDateTime& ahora);

class ClaveAutorizacion {
public:
    // `ruta`: the key file (the program folder's ValidaPptosInRO.PSW in the program).
    ClaveAutorizacion(QString ruta, QString folio);

    // On activation: builds the one-time key and reads the stored one (the file created empty
    // when absent).
    void Activa(const QDateTime& ahora);

    enum class Juicio { Aceptada, Reintentar, Agotada };
    // Aceptar: with a stored key and a user logged in only the stored key; otherwise either.
    // Accepted: a non-blank new key is stored. Refused: "La Clave Capturada es Incorrecta.";
    // the third refusal closes the dialog (IntentosClave's message).
    Juicio Acepta(const QString& entrada, const QString& nueva = {});
    // Modificar: the one-time key built again; the entry must pass Aceptar's rule to open the
    // new-key box. Refused: "La Clave capturada es incorrecta, favor de verificar y corregir".
    Juicio Modifica(const QString& entrada, const QDateTime& ahora);
    // Stores a new key when it is not blank; a blank one leaves the stored key as it was.
    bool GrabaNueva(const QString& nueva);

    const QString& titulo() const { return titulo_; }

private:
    bool Valida(const QString& entrada) const;
    Juicio Falla(const QString& mensaje, int estilo);

    QString ruta_, folio_, guardada_, momento_;
    QString titulo_ = QStringLiteral("Clave de Autorización");
    IntentosClave intentos_;
};

// The capture modes' access codes: the administrator's system-wide settings (section "Seguridad",
// keys ReciboOficialAnterior, ReciboOficialSaldosIniciales, ReciboOficialNoValidar) with their
// built-in defaults; the user's own settings are never read for them.
enum class ModoClave { Anterior, SaldosIniciales, NoValidar };
bool ClaveDeModo(ModoClave modo, const QString& entrada);

} // namespace talvero::Recibos
