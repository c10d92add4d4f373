// The sub-directorates (GEN_SubDirecDepa) apart from their window MantSubDirecDepa: one
// sub-directorate of a directorate at a time, found by the two keys, saved
// (GuardaSubdireccion) or deleted in a transaction. The window has no record toolbar: five
// buttons, enabled by HabilBoton as the sub-directorate key is found or not.
#pragma once

#include <QString>

namespace talvero {

struct PantallaSubdireccion {
    static constexpr int kSinFoco = -1, kClaveDire = 0, kClaveSubDire = 1, kTitular = 2;

    QString claveDire, nombreDire, claveSubDire, nombreSub, titular;
    bool mensajeAlta = false;
    bool guardar = false, cambio = false, baja = false; // btnGuardar, btnCambio, btnBaja
    QString filtroSubDire;                              // the restriction of the sub-directorate key's lookup
    int foco = kSinFoco;
};

class Subdirecciones {
public:
    PantallaSubdireccion pantalla;
    bool direccionEncontrada = false;
    bool cambios = false;

    static inline const QString kTitulo = QStringLiteral("Mantenimiento a SUBDIRECCIONES");

    void Abre();
    // 0 none, 1 only Guardar (a new sub-directorate), 2 Cambio and Borrar (a stored one).
    void HabilBoton(int modo);
    void BorrarCajas(bool conDireccion);

    // The key boxes: emptied (their dependants too) and left.
    void VaciaClaveDire();
    void SaleDeClaveDire();
    void VaciaClaveSubDire();
    void SaleDeClaveSubDire();
    bool ValidaTitular(); // false keeps the focus there
    void CambiaTitular();

    // Saves the sub-directorate on screen (new: inserted; stored: updated). False when it
    // was not saved (no directorate, or the transaction failed; said).
    bool GuardaSubdireccion();
    // The buttons.
    void Guardar(); // save, then everything emptied
    void Cambio();  // save, the fields stay
    void Borrar();  // asked; deleted; a failure is said and nothing is deleted
    void Nuevo();
};

} // namespace talvero
