// Custody records without their widgets: the capture that puts assets on a record (new or
// existing) for one holder or several, and the transfer that passes a record's assets to new
// holders or back to the warehouse under a new number, keeping the chain of earlier numbers.
// Each save is one transaction: a failure anywhere leaves every table as it was and says so.
// New custody numbers are a folio kind of their own (GEN_FolioUtilizado), taken inside the
// saving transaction: one taken meanwhile by another workstation moves the save to the next
// free number, and the clerk is told both. Assets added to a capture are staged per
// workstation in INV_ActivosEnAsignacion, so no other workstation can add them meanwhile.
// Messages go through the Ui port in the windows' words.
#pragma once

#include "assets/ficha_activo.h"

#include <QList>
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::Resguardos {

// A row of the assets grid. `marcado`: added in this capture (capture), or chosen to move
// (transfer).
struct ActivoResguardo : Activos::FichaActivo {
    bool marcado = false;
};

// A holder with his unit: keys 0 and empty names when he has no department row.
struct Titular {
    qint32 clave = 0;
    QString nombre;
    qint32 direccion = 0, departamento = 0;
    QString nombreDireccion, nombreDepartamento;
};

inline constexpr const char* kTituloCaptura = "Alta de Resguardos";
inline constexpr const char* kTituloTransferencia = "Manteminiento Resguardos";
inline constexpr const char* kSinAsignar =
    "Estos activos no se encuentran asignados. Utilice el módulo de 'Captura Corrección'";

// Highest custody number (0 when none).
qint32 UltimoResguardo(db::Connection& cnn);
// The live assets of a record that have holders, once each, in key order (none: empty).
QList<ActivoResguardo> ActivosDelResguardo(db::Connection& cnn, qint32 numero);
// The distinct holders of a record's assets with their units, in key order.
QList<Titular> TitularesDelResguardo(db::Connection& cnn, qint32 numero);
// One employee with his unit; clave 0 when he does not exist.
Titular DatosTitular(db::Connection& cnn, qint32 clave);

// Takes a new custody number inside the caller's transaction: the lowest at or above `desde`
// that no record, line or chain uses and no other workstation holds. Two workstations saving
// at once never take the same one: the workstation's hold on it is written first (the table's
// key decides), then the data is looked at.
qint32 TomaNumero(db::Connection& cnn, const QString& estacion, qint32 desde);
// Lets go of every custody number this workstation holds.
void LiberaNumeros(db::Connection& cnn, const QString& estacion);

// The text of the number change told to the clerk.
QString MensajeNumeroCambiado(qint32 anterior, qint32 nuevo);

// The capture (frmActivo_ResguardoMttoCompartidos, and its personal mode frmActivo_ResguardoMtto).
class CapturaResguardo {
public:
    enum class Foco { Ninguno, Numero, Fecha, Responsable, Activo };
    struct Resultado {
        bool guardado = false;
        Foco foco = Foco::Ninguno;
    };

    // On the session's connection and workstation, or on given ones (a second workstation).
    explicit CapturaResguardo(bool compartido = true);
    CapturaResguardo(db::Connection& cnn, const QString& estacion, bool compartido);

    db::Connection& cnn;
    const QString estacion;

    // Opening: this workstation's leftover staging rows go; the most recent record is loaded,
    // or a new one started when there is none (false: a record number was shown but it has no
    // assets, and the window waits for a number).
    bool Abre();
    // A typed number: the staged assets are released first; a positive number that has assets
    // loads, anything else starts a new record.
    void CambiaNumero(qint32 numero);
    // The load (CargaActivos): true when the record exists; its holders are shown too.
    bool CargaActivos(qint32 numero);
    // A new record: staged assets released, the next number held for this workstation.
    void Nuevo();
    // Staged assets released and the held number let go (the exit).
    void Sale();

    // The holder box (personal form): the one holder of the record.
    void FijaResponsable(qint32 clave);
    // btnAgregarResponsable (shared form).
    bool AgregaResponsable(qint32 clave, const QString& nombre);
    // btnAgregar: checks and stages one asset; `descripcion` is what the box's lookup showed.
    bool AgregaActivo(qint32 clave, const QString& descripcion);
    // btnGrabar: checks, then one transaction; afterwards a new record.
    Resultado Graba(bool fechaValida);

    QString DatosBITResguardo() const;

    bool compartido;
    qint32 numero = 0;
    bool nuevo = true;
    bool asignando = false; // staging rows written for the number on the screen
    bool agregoResponsables = false;
    bool titularFijo = false; // personal form: a loaded record keeps its holder
    QList<ActivoResguardo> activos;
    QList<Titular> responsables;

private:
    void liberaAsignando();
    QString textoBitacora(qint32 numeroGuardado) const;
    void escribe(qint32 numeroGuardado);
};

// The transfer (frmActivo_Resguardo).
class TransferenciaResguardo {
public:
    TransferenciaResguardo();
    TransferenciaResguardo(db::Connection& cnn, const QString& estacion);

    db::Connection& cnn;
    const QString estacion;

    // The number's record loaded with its holders and unit, every asset chosen. False (after
    // its message) when it does not exist; the window is then emptied.
    bool CargaActivos(qint32 numero);
    // "Seleccionar Todos".
    void SeleccionaTodos(bool todos);
    // A click on an asset row: toggles it, refused while "Seleccionar Todos" is ticked.
    bool ConmutaActivo(int fila);
    // btnQuita on the holder row `fila` (-1: none current).
    bool QuitaResponsable(int fila);
    // btnAsignar: names a new holder (the name the box's lookup showed).
    bool Asigna(qint32 clave, const QString& nombre);
    // The new number typed: false (after its message) when its lines belong to another holder.
    bool ValidaNumeroNuevo(qint32 numeroNuevo);

    // The save kind: 0 nothing, 1 new holders named, 2 a holder taken off.
    int ValidaCambios();
    // btnGuardar: true when something was saved (the window is then emptied).
    bool Guarda();
    // After a partial transfer: asks whether to see the number given to the other assets; the
    // number to load, or 0.
    qint32 PreguntaSegundoResguardo() const;
    // Empties the window's state and proposes the next number.
    void LimpiaResguardo();

    qint32 numero = 0;
    qint32 numeroNuevo = 0;
    qint32 segundoNumero = 0;
    bool todos = false;
    QList<ActivoResguardo> activos;
    QList<Titular> responsables; // FGResp
    QList<Titular> nuevos;       // FGNvoResp
    qint32 direccion = 0, departamento = 0;
    bool unidadEditable = false;
    qint32 ultimoQuitado = 0;
    int tipoCambio = 0;

private:
    struct Respaldo {
        qint32 activo = 0, usuario = 0, direccion = 0, departamento = 0;
    };
    bool hayTitulares() const { return !responsables.isEmpty() || !nuevos.isEmpty(); }
    // The refusal naming the record when another workstation changed its assets or holders
    // since it was loaded; empty when it is stored as loaded.
    QString cambioDeOtraEstacion() const;
    // The same told to the clerk; false after the message.
    bool sigueComoSeCargo() const;
    bool esCorval() const;
    QList<qint32> marcados() const;
    // The holdings of the chosen assets with their holders' directorate and department, as
    // they stand before the transfer (the movements read them).
    QList<Respaldo> CopiaAsignaciones() const;
    void CierraHistorial();
    void GeneraLineas();
    // The holdings the transfer ends (every one with new holders, else those of the holders
    // taken off) leave INV_Asigna, and the chosen assets take the new number (null with nobody).
    void ActualizaAsignaciones();
    void AgregaAsignaciones();
    void RegistraMovimientos(const QList<Respaldo>& respaldo);
    QString cargado_; // the record's assets and holders as loaded, one fingerprint
};

} // namespace talvero::Resguardos
