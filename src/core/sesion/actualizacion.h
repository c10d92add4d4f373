// The database update at login. The program folder carries the schema the current version
// expects (Instalacion.SQL, followed by the changes of Actualizacion.SQL); the workstation keeps,
// per server and database, a copy of the script it last applied. When they differ the login
// offers the update, which never changes the company's database in place: it backs it up,
// builds a new database from Instalacion.SQL, copies every table's rows into it, checks that
// every table has as many rows as before, runs Actualizacion.SQL on it, and only then puts the
// new database under the old name.
// A missing or unreadable Instalacion.SQL is a failure, and so is any loss: a table or a column
// of the old database that the new one lacks, or a table left with fewer rows. Any failure
// leaves the old database in use and untouched, and says so in the message and in the log
// ActErrLog_*.log, naming what would have been lost.
#pragma once

#include "core/db/connection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvero {

// What the update shows while it runs (the window frmActualizacionBD). The default reports
// through the Ui port's progress.
class AvanceActualizacion {
public:
    virtual ~AvanceActualizacion() = default;
    virtual void inicia();
    virtual void progreso(int valor);          // 0 to 100
    virtual void tabla(const QString& nombre); // the table being copied
    virtual void verificando(bool visible);    // "Verificando datos, espere por favor..."
    virtual void termina();
};

class ActualizacionBD {
public:
    inline static const QString kScriptInstalacion = QStringLiteral("Instalacion.SQL");
    inline static const QString kScriptActualizacion = QStringLiteral("Actualizacion.SQL");
    inline static const QString kTitulo = QStringLiteral("ACTUALIZACION DE BASE DE DATOS");
    inline static const QString kEncabezadoErrores = QStringLiteral("ERRORES EN LA ACTUALIZACIÓN");

    // `empresa`: where the company's database is; `dataSource` and `nombreBD` as the companies
    // file names it (they name the applied copy); `carpeta`: the program folder, which holds
    // the scripts, the applied copies and the error logs; `empClave`: the company whose backup
    // folder is used; `tituloLogin`: the caption of the messages the login window shows.
    ActualizacionBD(db::ConnectionInfo empresa, QString dataSource, QString nombreBD, QString carpeta, int empClave,
                    QString tituloLogin = QStringLiteral("Acceso al Sistema"));

    // The applied copy's file name: the server (or folder) without ".", "\", "/" and ":",
    // "_", the database and ".SQL" (SRV\DB01 and EMPRESA1 give SRVDB01_EMPRESA1.SQL).
    static QString NombreCopiaAplicada(const QString& dataSource, const QString& nombreBD);
    // The database name up to its first "#".
    static QString NombreBaseSinSufijo(const QString& nombreBD);
    // The lines of a script text split at line ends.
    static QStringList Lineas(const QString& texto);
    // The batches of a script: lines up to a line that is "GO" alone (any case).
    static QStringList Lotes(const QStringList& lineas);

    // The script the program folder ships: Instalacion.SQL followed by Actualizacion.SQL.
    QString ScriptEnviado() const;
    // Pending when there is no applied copy, or when the two differ in a line (each line
    // trimmed) or in their number of lines.
    bool Pendiente() const;

    // Records the shipped script as applied to this database (a database just made from it
    // needs no update). False when the copy cannot be written.
    bool MarcaAplicada();

    // The question "Se detectaron cambios en la base de datos de ...": Yes, No or Cancel.
    enum class Respuesta { Actualizar, Omitir, Cancelar };
    static Respuesta Pregunta(const QString& nombreEmpresa);

    enum class Resultado {
        Actualizada,        // the new database is in place, the applied copy written
        UsuariosConectados, // other sessions use the database (on a server, its sessions; in a
                            // database file, other workstations' session rows): nothing was done
        Fallida             // something failed: the old database is in use, untouched
    };
    // Runs the update. `ahora` names the new database, the backup and the log.
    Resultado Ejecuta(AvanceActualizacion* avance = nullptr, const QDateTime& ahora = QDateTime::currentDateTime());

    // The errors gathered (empty when none), the log they were written to, the backup taken.
    const QString& errores() const { return errores_; }
    const QString& archivoLog() const { return archivoLog_; }
    const QString& archivoRespaldo() const { return archivoRespaldo_; }
    QString rutaCopiaAplicada() const;

    // How often a database that is still in use is asked again to be renamed or dropped.
    static constexpr int kIntentosEnUso = 5;
    // How often the row copy is tried again after the connection was lost.
    static constexpr int kIntentosCopia = 10;

private:
    struct Fallo;
    void anotaError(const QString& lote, int numero, const QString& descripcion);
    QString respalda(db::Connection& anterior, const QDateTime& ahora);
    QString leeScript(const QString& archivo, bool obligatorio);
    void ejecutaScript(db::Connection& nueva, const QString& archivo, const QString& texto, int desde, int hasta,
                       AvanceActualizacion& avance);
    void revisaPerdidas(db::Connection& anterior, db::Connection& nueva, bool conFilas);
    QStringList copiaFilas(db::Connection& anterior, db::Connection& nueva, AvanceActualizacion& avance);
    void verificaConteos(db::Connection& anterior, db::Connection& nueva, const QStringList& tablas);
    void reemplaza(const db::ConnectionInfo& nuevaInfo, const QDateTime& ahora);
    void grabaCopiaAplicada();
    void grabaLog(const QDateTime& ahora);
    Resultado terminaFallida(AvanceActualizacion& av, const QString& razon, const db::ConnectionInfo* nueva,
                             const QDateTime& ahora);

    db::ConnectionInfo empresa_;
    QString dataSource_;
    QString nombreBD_;
    QString carpeta_;
    int empClave_;
    QString tituloLogin_;
    QString errores_;
    QString archivoLog_;
    QString archivoRespaldo_;
    // Each table's columns as read during one update, by the table's name: the old database's
    // stand, the new one's until the script of changes runs (every table is looked at three
    // times, and reading a table's columns costs a walk of the catalogue).
    QHash<QString, QList<db::ColumnInfo>> columnasAnterior_, columnasNueva_;
};

} // namespace talvero
