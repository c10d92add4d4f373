// SolicAutSTOCK: the stock-purchase passcode dialog. Marking a request as bought for stock frees
// it from the budget checks, so it asks for the passcode of AutSTOCK.PSW (the program folder's
// one-line passcode file, core/sesion/archivoclave.h), allows three tries and lets a user who
// knows it set a new one. Its fallback passcode is the setting "Claves/AutSTOCK", unset by
// default: an empty or missing file then opens it to nobody until one is set.
#pragma once

#include "core/ui/frmautusuariocaja.h"

class QLabel;

namespace talvero {

inline constexpr const char* kArchivoAutStock = "AutSTOCK.PSW";

class SolicAutSTOCK : public FrmAutUsuarioCaja {
    Q_OBJECT

public:
    SolicAutSTOCK(const QString& ruta, const QString& respaldo, QWidget* parent = nullptr);

    QLabel* lblSolicitud = nullptr;

    // Shows the dialog of the program folder's AutSTOCK.PSW for the request modally; true when
    // the passcode was accepted and confirmed with Aceptar (the opener's answer "OK").
    static bool Autoriza(const QString& carpetaPrograma, qint32 solicitud, QWidget* parent = nullptr);
};

} // namespace talvero
