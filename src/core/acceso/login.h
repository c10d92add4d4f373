// The login: what the accept button of FrmLogin does for the company chosen in the company
// list (gEmpresa). It tests the company's connection, checks the user, brings the database up
// to date when the shipped schema changed (only once the user is known), opens the session,
// takes its lock (a lock that cannot be taken stops the attempt with its reason) and registers
// it, reads the process date, the company key and parameters, seeds the payment
// forms, opens the accounting link and reads the report heading data. Every step goes through
// one error policy that decides between carrying on, ending the attempt with the login window
// open, or going back to the company list. The window (mainwin/ui) only shows what this says.
#pragma once

#include <QString>
#include <exception>

namespace talvero {

class AvanceActualizacion;

class Login {
public:
    // The window's side of an attempt; every call defaults to doing nothing (tests).
    class Vista {
    public:
        virtual ~Vista() = default;
        virtual void ocultaLista() {} // the company list hides while the attempt runs
        virtual void animaInicio() {} // the three pictures of the login window
        virtual void cursorEspera(bool espera) {}
        virtual void ocultaLogin() {} // while the database update runs
        virtual void muestraLogin() {}
        virtual void muestraInicio() {} // the start-up window behind the update
        virtual AvanceActualizacion* avanceActualizacion() { return nullptr; }
    };

    enum class Resultado {
        SesionAbierta, // the main window opens
        SigueAbierta,  // the attempt ended; the login window stays for another one
        RegresaALista, // the login window closes and the company list shows again
        Ocupado        // an attempt is already running: nothing was done
    };

    explicit Login(Vista* vista = nullptr);

    // The accept button: user name and passcode as typed.
    Resultado Aceptar(const QString& usuario, const QString& clave);

    static inline const QString kTitulo = QStringLiteral("Acceso al Sistema");

    // The main window's caption for the session just opened.
    const QString& tituloPrincipal() const { return titulo_; }
    // The attempt ran the database update.
    bool actualizo() const { return actualizo_; }
    bool ocupado() const { return ocupado_; }
    // The error text of the attempt ("ERRORES EN LA ACTUALIZACIÓN" and one entry per failed step).
    const QString& errores() const { return errores_; }

    // The one-off fix of the fixed-asset tables: classifications kept by an earlier release
    // in INV_Activo_Clasificacion are copied into INV_Activo.CLS_Clave and the old table
    // emptied.
    static void CorrigeActivo();
    // The payment forms every company starts with, written only into an empty COM_FormaPago, all
    // five in one transaction (a failure writes none and reaches the caller).
    static void SiembraFormasPago();

private:
    enum class Decision { Continua, TerminaAbierta, RegresaALista };

    Resultado intento(const QString& usuario, const QString& clave);
    bool pruebaConexion(Decision& decision);
    Resultado actualizaSiHaceFalta(bool& continuar);
    void enlaceContable();
    Decision politica(const std::exception& e, const QString& lote = {});
    void anota(const QString& lote, int numero, const QString& descripcion);
    Resultado termina(Decision decision);
    void abandonaSesion();

    Vista ninguna_;
    Vista* vista_;
    bool ocupado_ = false;
    bool actualizo_ = false;
    bool sesionRegistrada_ = false;
    QString titulo_;
    QString errores_;
};

// The server procedures that register a user's session on this workstation and end it:
// AU_IniciaSesion and AU_CierraSesion (the rows of AU_Usuario_Hostname that the connected-users
// window lists).
void registerLoginProcedures();

} // namespace talvero
