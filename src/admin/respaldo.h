// The database backup, restore and deletion of the window SQLServer, apart from its widgets.
// The server is the company's data source: a folder of SQLite files or a PostgreSQL server;
// every copy goes through the database layer's whole-database work (core/db/maintenance.h).
// Restore and deletion need the database to themselves: while another workstation is
// registered in it they refuse (after offering to warn them), and while another session of the
// program holds its lock on it, whatever its workstation's name; when only this one is, the
// session closes its own connection, waits for the server to let its sessions go, and
// reconnects afterwards where the database still exists. A restored database takes a name only
// when it is a company database of the program.
#pragma once

#include "core/db/connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

class SQLServer {
public:
    // The session's server and database are read here, from the open company connection.
    SQLServer();

    enum Accion : int { Respaldar = 1, Restaurar = 2, Eliminar = 4 };
    int bytAccion = Respaldar;

    // The outcome of the last backup, restore or deletion: 0 and empty for success.
    int ErrorNumber = 0;
    QString ErrorDescription;
    // What the clerk is told besides, each part on lines of its own after the outcome: the
    // database a restore replaced left aside under its working name, a session that could not
    // connect again.
    QString Aviso;

    // This workstation's name (at most 30 characters, trimmed).
    QString NombreComputadora;
    // Called once a second while the session's own connections are given time to end (the
    // window shows it on pgbProgreso, maximum 60).
    std::function<void(int segundos)> AvanceEspera;

    // The databases of the company's server, less the server's own.
    QStringList ListaBasesDatos() const;
    // The session's database.
    QString BaseDeSesion() const { return baseSesion_; }

    // The name a backup of `nombreBD` is proposed under: the name, "_", the moment as
    // "YYYY_MMM_DD_HHMMAMPM" (the month's Spanish abbreviation) and "BAK", without a dot.
    static QString NombreRespaldo(const QString& nombreBD, const QDateTime& momento);
    // The folder backups are proposed in: the company's backup folder, else the program folder.
    QString CarpetaRespaldos() const;

    // Writes a complete copy of the database to `ruta` (progress and cancel through the Ui
    // port). False with the outcome set on failure.
    bool RespaldarBD(const QString& nombreBD, const QString& ruta);
    // Where the database lives: its file, or its server and name. Empty for an empty name.
    QString DevuelveDatos(const QString& nombreBD) const;
    // Whether the file is a backup this server can restore; otherwise the reason is shown
    // (critical icon, no title) and the answer is false.
    bool DevuelveFileList(const QString& ruta);
    // True when the action must be refused because other workstations are registered in the
    // database (after the question whether to warn them) or another session holds its lock on
    // it; false when nobody else is, the session's own connection then closed when it was on
    // that database ("Reconectar").
    bool HayEquiposConectados(const QString& nombreBD);
    // The other workstations registered in the database `cnn` is open on: none gives 0;
    // otherwise the question whether to warn them (Yes sends the warning) and its answer.
    static int PreguntaOtrosEquipos(db::Connection& cnn, const QString& nombreBD, const QString& estacion);
    // Restores the backup as the database `nombreBD`: always into a new database first, checked;
    // with `reemplazar` an existing one is backed up and then takes the restored one's place.
    bool RestaurarBD(const QString& nombreBD, const QString& ruta, bool reemplazar);
    // Deletes the database. The session's own database ends the session: its connection stays
    // closed (the window then closes the main window).
    bool BorrarBD(const QString& nombreBD);

    // Outcome numbers the window tells apart.
    static constexpr int kEnUso = -2147217900;    // refused: other workstations connected
    static constexpr int kNoExiste = -2147217865; // the server does not know the database
    static constexpr int kYaExiste = -1;          // restore onto an existing name, message shown
    static inline const QString kMensajeEnUso =
        QStringLiteral("No se pudo obtener acceso exclusivo porque la base de datos está en uso.");
    static inline const QString kAvisoEstaciones =
        QStringLiteral("Se va a actualizar la base de datos del Talvero.\r\nFavor de grabar lo que esté "
                       "haciendo y salirse del Talvero.\r\nGracias.");
    // The caution the window shows in delete mode, and at the end of its help.
    static inline const QString kPrecaucion =
        QStringLiteral("PRECAUCIÓN: Si elimina una base de datos perderá toda la información y no podrá "
                       "recuperarla. Es recomendable hacer un respaldo primero.");
    // The window's help: the three actions step by step, then the caution (CR LF line ends).
    static QString TextoAyuda();

private:
    db::ConnectionInfo base(const QString& nombreBD) const;
    bool esDeSesion(const QString& nombreBD) const;
    void falla(int numero, const QString& texto);
    void reconecta();
    bool esperaSesiones(const db::ConnectionInfo& info);
    void reemplaza(const QString& nombreBD, const QString& ruta);
    bool restauradaEsDeEmpresa(const db::ConnectionInfo& restaurada, const QString& ruta);
    bool accion(const QString& queNoSeHizo, const std::function<bool()>& trabajo);

    db::ConnectionInfo servidor_;
    QString baseSesion_;
    bool reconectar_ = false;
};

} // namespace talvero
