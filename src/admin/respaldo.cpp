#include "admin/respaldo.h"

#include "core/db/maintenance.h"
#include "core/db/sessionlock.h"
#include "core/platform/ui.h"
#include "core/platform/workstation.h"
#include "core/servicios/globales_archivos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "mainwin/usuariosconectados.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace talvero {

namespace {

const QString kSinError = QStringLiteral("Sin error");
const QString kReconectar = QStringLiteral("Reconectar");
constexpr int kEsperaSesionesMs = 60 * 1000;
constexpr int kRutaNoEncontrada = 76;

// The Ui port's progress for a backup or a restore; false when the user cancelled.
db::Progress avanceRespaldo()
{
    return [](qint64 hecho, qint64 total) { return ui().progressStep(total > 0 ? int(hecho * 100 / total) : 0); };
}

// Ends the Ui port's progress whichever way the work ends.
struct Avance {
    explicit Avance(const QString& texto) { ui().progressBegin(texto, 100, true); }
    ~Avance() { ui().progressEnd(); }
};

// The tables every company database of the program has had since its first version; with its
// company row they tell one from any other database.
const char* const kTablasDeEmpresa[] = {"GEN_Empresa",         "GEN_Empresa_Parametros", "AU_Usuario",
                                        "AU_Usuario_Hostname", "AU_OpcionesMenu",        "GEN_FechaProceso"};

bool esBaseDeEmpresa(const db::ConnectionInfo& info)
{
    db::Connection cnn;
    cnn.open(info);
    for (const char* tabla : kTablasDeEmpresa)
        if (!cnn.tableExists(QLatin1String(tabla))) return false;
    return !cnn.execute(QStringLiteral("SELECT EMP_Clave FROM GEN_Empresa")).eof();
}

// A file as the messages name it: by its name in the program folder, whole where the clerk put it.
QString archivoDelMensaje(const QString& ruta)
{
    return GLOBALES::ArchivoParaMensaje(ruta, gRutaApp);
}

} // namespace

SQLServer::SQLServer()
{
    servidor_ = gCnn.isOpen() ? gCnn.info() : gEmpresa->conexion();
    baseSesion_ =
        servidor_.engine == db::Engine::SQLite ? QFileInfo(servidor_.path).completeBaseName() : servidor_.database;
    NombreComputadora = gNombreComputadora.isEmpty() ? workstationName().left(30).trimmed() : gNombreComputadora;
}

db::ConnectionInfo SQLServer::base(const QString& nombreBD) const
{
    db::ConnectionInfo info = db::withDatabase(servidor_, nombreBD);
    info.schema.clear();
    return info;
}

bool SQLServer::esDeSesion(const QString& nombreBD) const
{
    return nombreBD == baseSesion_;
}

void SQLServer::falla(int numero, const QString& texto)
{
    ErrorNumber = numero;
    ErrorDescription = texto;
}

void SQLServer::reconecta()
{
    reconectar_ = false;
    try {
        if (!gCnn.isOpen() && db::databaseExists(servidor_)) gCnn.open(servidor_);
    } catch (const db::DbError& e) {
        Aviso += QStringLiteral("\r\nNo se pudo conectar de nuevo a la base de datos %1; salga del Talvero y entre "
                                "de nuevo.\r\n")
                     .arg(baseSesion_) +
                 e.description();
    }
}

QStringList SQLServer::ListaBasesDatos() const
{
    return GlobalesResp::ListaBasesDatos(servidor_);
}

QString SQLServer::TextoAyuda()
{
    const QString fin = QStringLiteral("\r\n");
    const QString fin3 = fin.repeated(3);
    const auto titulo = [&](const char* accion) { return QString(46, u' ') + QLatin1String(accion) + fin.repeated(2); };
    return QStringLiteral("1. Seleccione la acción que desea hacer (Respaldar/Restaurar/Eliminar)") + fin3 +
           titulo("RESPALDAR") + QStringLiteral("a. Seleccione la base de datos a respaldar de la lista.") + fin +
           QStringLiteral("b. Seleccione la ruta y nombre del archivo donde se guardará el respaldo.") + fin +
           QStringLiteral("c. Presione el botón de respaldar.") + fin3 + titulo("RESTAURAR") +
           QStringLiteral("a. Especifique el archivo de respaldo que desea restaurar.") + fin +
           QStringLiteral("b. Especifique el nombre de la base de datos que se creará a partir del respaldo.") + fin +
           QStringLiteral("c. Presione el botón de restaurar.") + fin3 + titulo("ELIMINAR") +
           QStringLiteral("a. Especifique la base de datos que desea eliminar.") + fin +
           QStringLiteral("b. Presione el botón de eliminar.") + fin + kPrecaucion + fin3;
}

QString SQLServer::NombreRespaldo(const QString& nombreBD, const QDateTime& momento)
{
    static const char* const meses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                        "jul", "ago", "sep", "oct", "nov", "dic"};
    const QTime hora = momento.time();
    const int hora12 = hora.hour() % 12 == 0 ? 12 : hora.hour() % 12;
    return nombreBD + u'_' + QString::number(momento.date().year()) + u'_' +
           QLatin1String(meses[momento.date().month() - 1]) + u'_' +
           QStringLiteral("%1").arg(momento.date().day(), 2, 10, QChar(u'0')) + u'_' +
           QStringLiteral("%1%2").arg(hora12, 2, 10, QChar(u'0')).arg(hora.minute(), 2, 10, QChar(u'0')) +
           (hora.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")) + QStringLiteral("BAK");
}

QString SQLServer::CarpetaRespaldos() const
{
    QString carpeta;
    if (gCnn.isOpen()) {
        try {
            carpeta = RutaFisicaRespaldoEmpresa(gCnn, gEmpClave).trimmed();
        } catch (const db::DbError&) {
        }
    }
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = gRutaApp.isEmpty() ? QDir::currentPath() : gRutaApp;
    return carpeta;
}

bool SQLServer::RespaldarBD(const QString& nombreBD, const QString& ruta)
{
    falla(0, {});
    const db::ConnectionInfo info = base(nombreBD);
    if (!QFileInfo(ruta).dir().exists()) {
        falla(kRutaNoEncontrada, QStringLiteral("No se ha encontrado la ruta del archivo de destino."));
        return false;
    }
    try {
        if (!db::databaseExists(info)) {
            falla(kNoExiste, QStringLiteral("La base de datos %1 no existe.").arg(nombreBD));
            return false;
        }
        db::Connection origen;
        origen.open(info);
        Avance avance(QStringLiteral("Respaldando la base de datos %1...").arg(nombreBD));
        db::backupTo(origen, ruta, avanceRespaldo());
        return true;
    } catch (const db::DbError& e) {
        falla(e.nativeNumber(), e.description());
        return false;
    }
}

QString SQLServer::DevuelveDatos(const QString& nombreBD) const
{
    if (nombreBD.trimmed().isEmpty()) return {};
    const db::ConnectionInfo info = base(nombreBD.trimmed());
    if (info.engine == db::Engine::SQLite) return QDir::toNativeSeparators(info.path);
    return QStringLiteral("%1 en el servidor %2:%3").arg(info.database, info.host).arg(info.port);
}

bool SQLServer::DevuelveFileList(const QString& ruta)
{
    const std::optional<db::Engine> motor = db::backupEngine(ruta);
    auto nombre = [](db::Engine e) {
        return e == db::Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
    };
    if (!motor) {
        MsgBox(QStringLiteral("El archivo %1 no es un respaldo de base de datos.").arg(archivoDelMensaje(ruta)),
               vbCritical);
        return false;
    }
    if (*motor != servidor_.engine) {
        MsgBox(QStringLiteral("El archivo %1 es un respaldo de %2 y las bases de datos de la empresa son de %3.")
                   .arg(archivoDelMensaje(ruta), nombre(*motor), nombre(servidor_.engine)),
               vbCritical);
        return false;
    }
    return true;
}

int SQLServer::PreguntaOtrosEquipos(db::Connection& cnn, const QString& nombreBD, const QString& estacion)
{
    QStringList otros;
    for (const QString& equipo :
         GlobalesResp::EquiposConectados(nombreBD, cnn, false).split(QStringLiteral(", "), Qt::SkipEmptyParts))
        if (equipo.compare(estacion, Qt::CaseInsensitive) != 0) otros << equipo;
    if (otros.isEmpty()) return 0;
    const int respuesta =
        MsgBox(QStringLiteral("Para poder restuarar/eliminar la base de datos es necesario que no haya ningún "
                              "usuario conectado.\r\n\r\nLos siguientes equipos se encuentran conectados a ") +
                   nombreBD + QStringLiteral(":\r\n") + otros.join(QStringLiteral(", ")) +
                   QStringLiteral("\r\n\r\n¿Desea enviar un mensaje a los usuarios para que cierren Talvero?"),
               vbYesNoCancel + vbInformation);
    if (respuesta == vbYes)
        for (const QString& equipo : otros)
            UsuariosConectados::EnviaMensaje(cnn, equipo, kAvisoEstaciones);
    return respuesta;
}

bool SQLServer::HayEquiposConectados(const QString& nombreBD)
{
    reconectar_ = false;
    const db::ConnectionInfo info = base(nombreBD);
    if (!db::databaseExists(info)) return false;
    {
        db::Connection adm;
        adm.open(info);
        const int respuesta = PreguntaOtrosEquipos(adm, nombreBD, NombreComputadora);
        if (respuesta != 0) {
            // After Cancel the refusal says nothing more.
            falla(kEnUso, respuesta == vbCancel ? QString() : kMensajeEnUso);
            return true;
        }
        // Another session of the program holds the database, whatever its workstation's name (a
        // terminal server, the program opened twice): a file replaced or removed under it would
        // take its later saves where no database holds them.
        if (db::otherSessionLocks(adm, gFichaSesion) > 0) {
            falla(kEnUso, kMensajeEnUso);
            return true;
        }
    }
    // Only this workstation: the session lets go of the database.
    if (esDeSesion(nombreBD) && gCnn.isOpen()) {
        gCnn.close();
        reconectar_ = true;
        ErrorDescription = kReconectar;
    }
    if (!esperaSesiones(info)) {
        if (reconectar_) reconecta();
        falla(kEnUso, kMensajeEnUso);
        return true;
    }
    return false;
}

// A server keeps a closed session a moment before it ends; at most a minute, shown a second at a
// time. A file database has no sessions to wait for.
bool SQLServer::esperaSesiones(const db::ConnectionInfo& info)
{
    db::releaseIdleSessions();
    if (info.engine == db::Engine::SQLite) return true;
    db::Connection adm;
    adm.open(info);
    QDeadlineTimer limite(kEsperaSesionesMs);
    while (db::otherSessions(adm) > 0) {
        if (limite.hasExpired()) return false;
        if (AvanceEspera) AvanceEspera(int((kEsperaSesionesMs - limite.remainingTime()) / 1000));
    }
    return true;
}

void SQLServer::reemplaza(const QString& nombreBD, const QString& ruta)
{
    const db::ConnectionInfo info = base(nombreBD);
    // The restored database is made and checked under a name of its own first: a file that
    // cannot be restored leaves the existing database as it was.
    const db::ConnectionInfo nueva = base(nombreBD + QStringLiteral("_restaurada"));
    if (db::databaseExists(nueva)) db::dropDatabase(nueva);
    const QString copia = QDir(CarpetaRespaldos()).filePath(NombreRespaldo(nombreBD, QDateTime::currentDateTime()));
    {
        Avance avance(QStringLiteral("Restaurando la base de datos %1...").arg(nombreBD));
        db::restoreFrom(nueva, ruta, avanceRespaldo());
    }
    if (!restauradaEsDeEmpresa(nueva, ruta)) return;
    const QString apartadaNombre = nombreBD + QStringLiteral("_reemplazada");
    const db::ConnectionInfo apartada = base(apartadaNombre);
    // Until it takes the name, a failure drops the restored copy: nothing is left under the
    // working names.
    try {
        if (HayEquiposConectados(nombreBD)) {
            db::dropDatabase(nueva);
            return;
        }
        // What is replaced stays in a backup.
        {
            db::Connection anterior;
            anterior.open(info);
            Avance avance(QStringLiteral("Respaldando la base de datos %1...").arg(nombreBD));
            db::backupTo(anterior, copia, avanceRespaldo());
        }
        if (db::databaseExists(apartada)) db::dropDatabase(apartada);
        db::renameDatabase(info, apartadaNombre);
        try {
            db::renameDatabase(nueva, nombreBD);
        } catch (const db::DbError&) {
            db::renameDatabase(apartada, nombreBD);
            throw;
        }
    } catch (const db::DbError&) {
        try {
            if (db::databaseExists(nueva)) db::dropDatabase(nueva);
        } catch (const db::DbError&) {
        }
        throw;
    }
    // The restore stands: the database it replaced, already in a backup, waits under its working
    // name when it cannot go now, for the next restore, which drops it first.
    try {
        db::dropDatabase(apartada);
    } catch (const db::DbError&) {
        Aviso += QStringLiteral("\r\nLa base de datos anterior quedó aparte como %1; se eliminará en la siguiente "
                                "restauración.")
                     .arg(apartadaNombre);
    }
    if (reconectar_) reconecta();
    falla(0, {});
}

// A restored database that is not a company database of the program (any other database file
// of the engine restores as well) is dropped before it replaces anything, and the clerk told. One
// that cannot be read to tell is dropped as well, and the failure is the restore's: it is never
// taken for a file of another program.
bool SQLServer::restauradaEsDeEmpresa(const db::ConnectionInfo& restaurada, const QString& ruta)
{
    bool deEmpresa = false;
    try {
        deEmpresa = esBaseDeEmpresa(restaurada);
    } catch (const db::DbError&) {
        try {
            db::dropDatabase(restaurada);
        } catch (const db::DbError&) {
        }
        throw;
    }
    if (deEmpresa) return true;
    db::dropDatabase(restaurada);
    falla(db::kBadBackupFile, QStringLiteral("El archivo %1 no es un respaldo de una base de datos de empresa del "
                                             "Talvero; no se restauró nada.")
                                  .arg(archivoDelMensaje(ruta)));
    return false;
}

// Runs a restore or a deletion: a failure is its outcome, told as the work not done and then the
// failure's own text (a damaged backup's refusal and a cancel already say it), and a session that
// let go of its database for it connects again.
bool SQLServer::accion(const QString& queNoSeHizo, const std::function<bool()>& trabajo)
{
    falla(0, kSinError);
    Aviso.clear();
    try {
        return trabajo();
    } catch (const db::DbError& e) {
        if (reconectar_) reconecta();
        const bool dicho = e.nativeNumber() == db::kBadBackupFile || e.nativeNumber() == db::kCancelled;
        falla(e.nativeNumber(), dicho ? e.description() : queNoSeHizo + QStringLiteral("\r\n") + e.description());
        return false;
    }
}

bool SQLServer::RestaurarBD(const QString& nombreBD, const QString& ruta, bool reemplazar)
{
    return accion(QStringLiteral("No se restauró la base de datos %1.").arg(nombreBD), [&] {
        const db::ConnectionInfo info = base(nombreBD);
        const bool existe = db::databaseExists(info);
        if (existe && !reemplazar) {
            MsgBox(QStringLiteral("La base de datos ") + nombreBD +
                       QStringLiteral(" ya existe en el servidor.\r\nSi desea reemplazarla seleccione la casilla de "
                                      "verificación\r\n'Reemplazar base de datos existente' e intente de nuevo."),
                   vbInformation);
            falla(kYaExiste, {});
            return false;
        }
        if (existe) {
            reemplaza(nombreBD, ruta);
            return ErrorNumber == 0;
        }
        {
            Avance avance(QStringLiteral("Restaurando la base de datos %1...").arg(nombreBD));
            db::restoreFrom(info, ruta, avanceRespaldo());
        }
        if (!restauradaEsDeEmpresa(info, ruta)) return false;
        falla(0, {});
        return true;
    });
}

bool SQLServer::BorrarBD(const QString& nombreBD)
{
    return accion(QStringLiteral("No se eliminó la base de datos %1.").arg(nombreBD), [&] {
        const db::ConnectionInfo info = base(nombreBD);
        if (!db::databaseExists(info)) {
            falla(kNoExiste, QStringLiteral("La base de datos %1 no existe.").arg(nombreBD));
            return false;
        }
        if (HayEquiposConectados(nombreBD)) return false;
        db::dropDatabase(info);
        // The session's own database is gone: its connection stays closed.
        reconectar_ = false;
        falla(0, {});
        return true;
    });
}

} // namespace talvero
