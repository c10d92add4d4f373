// The users catalogue (frmCatUsuarios) apart from its widgets: what the window shows for a
// user, how it moves between users, and how a user is checked, saved, deleted and printed.
// The window copies its boxes into `pantalla` before each action and shows `pantalla` again
// after it.
//
// Passwords: a stored password never comes back to the screen. The two passcode boxes start
// blank; a password typed and confirmed is stored as a hash (MenuModulo::HashClaveUsuario);
// both boxes left blank on a user that has a password keep it.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvero {

class PrinterControl;

namespace db {
class Recordset;
}

// The boxes of the window and their states.
struct PantallaUsuario {
    QString numero;        // txtUsuarioID
    QString nombre;        // txtUsuarioNombre
    QString clave;         // txtUsuarioPassword
    QString confirmacion;  // txtUsuarioConfirmarPassword
    QString usuarioConta;  // txtNoUsuarioConta
    bool vigente = true;   // opcUsuarioVigente (false: opcUsuarioNoVigente)
    int almacen = -1;      // entry of Cmb_Almacen; -1 none chosen
    QSet<int> centros;     // ticked entries of ListaCCostos
    bool recordar = false; // chkRememberLastCaptured
    bool sinClave = false; // chSinPassword
    bool sinClaveVisible = false;
    bool numeroHabilitado = true;  // the number box and its label
    bool nombreHabilitado = true;  // the name box and its label
    bool clavesHabilitadas = true; // the two passcode boxes
    bool conservaClave = false;    // the user has a passcode: the boxes left blank keep it
    QString panelEstado;           // panel 1 of the window's own status bar
};

class CatUsuarios {
public:
    PantallaUsuario pantalla;
    qint32 actual = 0;      // the current user number (0: none)
    bool cambios = false;   // the changed flag ("Guardar" follows it)
    QString pendiente;      // validation messages of the last save, joined by ","
    QStringList almacenes;  // "0 Todos", then "<key> <name>" per active warehouse
    QStringList centros;    // "<code> - <name>" per postable cost centre (with the accounting link)
    bool conEnlace = false; // the company uses the accounting link: the cost centres show

    // Opening: the two lists, then the first user (or user 1 prepared on an empty table).
    void Abre();

    // The record tools. The window asks PreguntaGuardar first while `cambios` is set.
    void Nuevo();
    void Primero();
    void Ultimo();
    void Siguiente();
    void Anterior();
    // Loads the current number; a number neither stored nor the next asks which to use.
    void CargaUsuario();
    // Saves what the screen holds; false when nothing was written (the messages were shown).
    bool GuardaUsuario();
    void EliminaUsuario();
    // The users report on the printing control; false when there is no user to print.
    bool ImprimeUsuarios(PrinterControl& impresora);

    // "Se realizaron cambios, ¿Desea guardarlos?" while `cambios` is set: true when the action
    // that asked (closing too) may go on: No, or Yes and the save passed. A refused save keeps
    // the window and what was typed.
    bool PreguntaGuardar();

    // Events of the boxes.
    void TeclaEnNumero(); // any key but Enter in the number box
    void SaleDeNumero();  // leaving the number box
    void Edita();         // a key in the name, passcode, confirmation or accounting box
    void UsuarioBuscado(qint32 clave, const QString& descripcion); // the lookup's answer

    // The highest user number.
    static constexpr qint32 kUltimoNumero = 32767;
    // The next free user number: the highest + 1, or 1.
    static qint32 SiguienteNumeroUsuario();
    // The warehouse of an entry: the number before its first blank.
    static int AlmacenDeEntrada(const QString& entrada);
    // The code of a cost-centre entry: its text up to two characters before its first "-".
    static QString CodigoDeEntrada(const QString& entrada);
    // Creates group 1 "Supervisores" as an administrators' group when missing and puts user 1
    // in it (inside the caller's transaction).
    static void CreaGrupoSupervisores();

    // Messages of the window.
    static inline const QString kNoCoincide =
        QStringLiteral("La contraseña no coincide con la confirmación de contraseña");
    static inline const QString kFaltaClave =
        QStringLiteral("Favor de proporcionar la contraseña y la confirmación de la misma");
    static inline const QString kNombreExiste =
        QStringLiteral("El nombre de usuario ya existe, por favor especifique otro");
    static inline const QString kFaltaNombre = QStringLiteral("Favor de proporcionar el nombre del usuario");
    static inline const QString kNumeroFueraDeRango = QStringLiteral("El número de usuario debe estar entre 1 y 32767");
    static inline const QString kSinUsuarios =
        QStringLiteral("No hay usuarios registrados, favor de agregar el usuario Supervisor");

private:
    void MuestraUsuario(const db::Recordset& rs);
    void PreparaNuevoUsuario();
    void LimpiaCaptura();
    void VerificaTablaVacia();
    void Navega(const QString& sql, const QVariantList& valores);
    void AgregaMensaje(const QString& mensaje);
    void BlanqueaClaves();
    QString CentrosMarcados() const;

    bool claveGuardada_ = false; // the user shown has a stored password
};

} // namespace talvero
