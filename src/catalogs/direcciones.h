// The directorates and their departments (GEN_DirecDepa) apart from their window MantDirecDepa:
// one directorate at a time with its departments, which are the cost centres of the accounting
// database; the checks of the header and of each department typed in the grid; and the save
// that rewrites the directorate with all its departments in one transaction (GuardaDireccion).
//
// A department key is the digits of its cost-centre code. The table keeps it as a number, so a
// code that begins with zeros ("01 01 001") is stored without them; the window shows it again
// with its zeros, as many digits as the cost-centre levels have together.
//
// The window copies its boxes and grid into `pantalla` before each step and shows `pantalla`
// after it. Grid rows count from 1 (row 0 is the grid's heading).
#pragma once

#include <QList>
#include <QString>

namespace talvero {

// The number typed in a directorate's or sub-directorate's key box (0 when none).
qint64 ClaveTecleada(const QString& texto);

struct Departamento {
    QString clave, nombre, responsable, funcion;
    bool operator==(const Departamento&) const = default;
};

struct PantallaDireccion {
    static constexpr int kSinFoco = -1, kClave = 0, kNombre = 1, kTitular = 2, kCuenta = 3, kRejilla = 4, kBarra = 5;
    static constexpr int kMinRenglones = 15;

    QString clave;                                                      // ClaveDire
    QString nombre;                                                     // NombreDire
    QString titular;                                                    // TitularDire
    QString cuentaMayor;                                                // txtCuentaMayor
    QString nombreCuenta;                                               // lblNOMCTAS
    bool noValidar = false;                                             // sCheck1 "NO validar en Contabilidad"
    bool conEnlace = false;                                             // the account, its name and sCheck1 show
    bool mensajeAlta = false;                                           // "* ALTA *"
    QList<Departamento> renglones = QList<Departamento>(kMinRenglones); // grid rows 1..
    int cuenta = 0;                                                     // departments: rows 1 to cuenta (Tregistros)
    bool rejillaHabilitada = true;
    bool barraHabilitada = true; // HabilitaBarra
    bool cancelarVisible = false;
    int btnDefault = 9;
    int foco = kSinFoco;
    int fila = 1, columna = 0; // the grid's cursor when the focus goes to it

    Departamento& renglon(int fila); // grid row fila (from 1), grown as needed
};

class DireccionesDepartamentos {
public:
    PantallaDireccion pantalla;
    bool cambios = false;  // the directorate's own fields changed
    bool cargando = false; // the window fills itself: cell changes do not save
    bool cuentaValidada = false;

    static inline const QString kTitulo = QStringLiteral("Mantenimiento a DIRECCIONES y DEPARTAMENTOS");

    // The load: the link decides whether the account is checked; the highest directorate shown.
    void Abre();
    // The key's change notification: the directorate of the key, or a new one.
    void CargaDireccion();
    // Saves the directorate and its departments in one transaction (Baja: deletes them all).
    // False when it failed (said, nothing changed). A directorate without departments is not
    // stored: the user is told and the directorate shows as new, so the next save writes it.
    bool GuardaDireccion(bool baja = false);
    void LimpiaPantalla();

    // Header fields, when left: false keeps the focus there.
    bool ValidaNombre();
    bool ValidaTitular();
    bool ValidaCuentaMayor(int ultimaTecla);
    void CambiaEncabezado(); // a change of name, titular or account

    // The grid. PuedeEditar: false refuses the edit (the cursor goes to the first free row).
    // ValidaCelda: the typed text's checks (false: the edit is cancelled). AceptaCelda: the
    // cell takes the text; the cost centre is checked, the department saved.
    bool PuedeEditar(int fila, int columna);
    bool ValidaCelda(int fila, int columna, const QString& texto);
    void AceptaCelda(int fila, int columna, const QString& texto);
    // Delete on a department's key: asked, removed, the directorate saved.
    void BorraDepartamento(int fila);

    // The toolbar.
    void Alta();
    void Anterior();
    void Siguiente();
    void Inicio();
    void Fin();
    void Baja();
    void Cambio();
    void Guardar();
    void Otro();
    void Cancelar();
    // Closing: false keeps the window open (an account typed and no department).
    bool PuedeCerrar();

    // Characters of the cost-centre levels together (0 when they are not known).
    static int CaracteresCCosto();

private:
    qint64 claveDireccion() const;
    void navega(const QString& sql);
    void muestraNombreCuenta();
    bool revisaCentroDeCosto(int fila);
    void habilitaBarra(bool activa);
};

} // namespace talvero
