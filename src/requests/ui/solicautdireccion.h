// SolicAutSubDIRECCION: the window "Autorización SubDIRECCION" (menu SUBDIRECCION0).
// SolicAutDIRECCION: the window "Autorización DIRECCION" (menu Direccion1).
// The sub-directorate's and the directorate's authorisation lists (SolicAutSubDIRECCION,
// "Autorización SubDIRECCION", menu SUBDIRECCION0; SolicAutDIRECCION, "Autorización DIRECCION",
// menu Direccion1) and their passcode dialogs (SolicAutSubDIRECCION1, SolicAutDIRECCION1). A
// request opens, after its checks and the directorate's passcode, in the request window in the
// list's authorising mode; the decision is taken and saved there.
#pragma once

#include "core/ui/frmautusuariocaja.h"
#include "requests/autorizacion_claves.h"
#include "requests/ui/ventanalistasolicitudes.h"

class QLabel;

namespace talvero {

// The passcode dialog of a directorate: the request folio and the directorate it asks for, the
// passcode of the directorate's file (or its master value), three tries, and the change of the
// passcode.
class SolicAutClaveDireccion : public FrmAutUsuarioCaja {
    Q_OBJECT
public:
    SolicAutClaveDireccion(Autorizacion::ClaveLista lista, qint32 folio, qint32 direccion, QWidget* parent = nullptr);

    QLabel* lblSolicitud = nullptr;
    QLabel* lblDIRECCION = nullptr;

    // Asks the directorate's passcode for the request: true when it was accepted with Aceptar.
    // A directorate whose passcode cannot be asked (no file or setting, an unreadable file) is
    // told so and nothing opens.
    static bool Pide(Autorizacion::ClaveLista lista, qint32 folio, qint32 direccion, QWidget* parent);
};

class SolicAutSubDIRECCION : public VentanaListaSolicitudes {
    Q_OBJECT
public:
    explicit SolicAutSubDIRECCION(QWidget* parent = nullptr);

    void AbreSolicitud() override;
    void Form_Activate() override;

    Autorizacion::MarcaClave marcaClave;

protected:
    void ColocaCursor() override;
    void FiltroRechazado(Autorizacion::Falta falta) override;

private:
    bool omiteActivacion_ = false;
};

class SolicAutDIRECCION : public VentanaListaSolicitudes {
    Q_OBJECT
public:
    explicit SolicAutDIRECCION(QWidget* parent = nullptr);

    void AbreSolicitud() override;
    void Form_Activate() override;
    // True when the directorate of the request has sub-directorates.
    bool DireccionTieneSubdirecciones(qint32 folio) const;

    Autorizacion::MarcaClave marcaClave;
    int renglonRecordado = 0;

protected:
    void ColocaCursor() override;

private:
    bool omiteActivacion_ = false;
};

} // namespace talvero
