// talvero_makedemo: makes the demo company of a program folder, so that the program logs in on
// a fresh machine. scripts/prepare-demo.sh runs it after copying the program folder's files.
//
//   talvero_makedemo PROGRAM_FOLDER SOURCE_FOLDER [HOST:PORT]
//
// It writes, under PROGRAM_FOLDER:
//   datos/TALVERO_DEMO.db   the company database (sql/Instalacion.SQL, then the demo's rows: the
//                           scripts dist/demo/guiones.txt lists, in its order; then four months
//                           of processed stock movements)
//   datos/contabilidad.db   the stand-in accounting database (sql/Contabilidad.SQL and
//                           dist/demo/contabilidad.SQL), linked from the company record
//   respaldos/              the company's backup folder
//   Talvero.MNU             the companies file, with the demo company (and, when a PostgreSQL
//                           server is named, a second line for the same company on it, in the
//                           database talvero_demo, made anew)
//   <source>_<database>.SQL the update script as applied to each demo database (the login's
//                           record, named after the data source and the database), so that the
//                           first login finds nothing to update
// The demo user is ADMIN with the password talvero2022.
#include "core/sesion/actualizacion.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/procedures.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "inventory/demoentradas.h"
#include "inventory/demoexistencias.h"
#include "inventory/demorequisiciones.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace talvero;

namespace {

const QString kBaseDemo = QStringLiteral("TALVERO_DEMO");
const QString kBaseDemoServidor = QStringLiteral("talvero_demo");
const QString kUsuarioDemo = QStringLiteral("ADMIN");
const QString kClaveDemo = QStringLiteral("talvero2022");

QString lee(const QString& ruta)
{
    QFile file(ruta);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(db::native::Other, QStringLiteral("No se pudo leer ") + ruta);
    return QString::fromUtf8(file.readAll());
}

void creaBase(const db::ConnectionInfo& info, const QStringList& guiones)
{
    if (db::databaseExists(info)) db::dropDatabase(info);
    db::createDatabase(info);
    db::Connection cnn;
    cnn.open(info);
    for (const QString& guion : guiones)
        cnn.executeScript(lee(guion));
}

void llenaEmpresa(const db::ConnectionInfo& info, const QString& enlace, const QString& respaldos)
{
    db::Connection cnn;
    cnn.open(info);
    cnn.BeginTrans();
    cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?, "
                               "EMP_RutaFisicaRespaldo = ?, EMP_RutaLogicaRespaldo = ? WHERE EMP_Clave = 1"),
                {enlace, respaldos, respaldos});
    cnn.execute(
        QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (1, ?, ?)"),
        {QStringLiteral("ADMINISTRADORES"),
         MenuModulo::EncriptaClave(QString::fromLatin1(MenuModulo::kMarcaAdministradores),
                                   QStringLiteral("1"))});
    cnn.execute(
        QStringLiteral(
            "INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente, "
            "Usuario_Almacen, Usuario_CCostos, Usuario_RememberLastCaptured, Usuario_NoUserConta, grupo_id) "
            "VALUES (1, ?, ?, 1, 0, ?, 0, 1, 1)"),
        // The demo's cost centres of the last level: the user may capture on each of them.
        {kUsuarioDemo, MenuModulo::HashClaveUsuario(kClaveDemo),
         QStringLiteral("01 01 001&01 01 002&02 01 001")});
    // The process date starts on the day the demo is made.
    cnn.execute(
        QStringLiteral(
            "INSERT INTO GEN_FechaProceso (FPR_FechaProceso, FPR_Motivo, FPR_FechaCambio, FPR_Usuario, "
            "FPR_Computadora) VALUES (?, ?, ?, 1, '')"),
        {QDateTime(QDate::currentDate(), QTime(0, 0)), QStringLiteral("EMPRESA DE DEMOSTRACION"),
         QDateTime::currentDateTime()});
    cnn.CommitTrans();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: talvero_makedemo CARPETA_PROGRAMA CARPETA_FUENTES [SERVIDOR:PUERTO]\n");
        return 2;
    }
    const QDir programa(QDir(args.at(1)).absolutePath());
    const QDir fuente(QDir(args.at(2)).absolutePath());
    const QString servidor = args.size() > 3 ? args.at(3) : QString();
    try {
        programa.mkpath(QStringLiteral("datos"));
        programa.mkpath(QStringLiteral("respaldos"));
        const QString datos = programa.filePath(QStringLiteral("datos"));
        const QString respaldos = programa.filePath(QStringLiteral("respaldos"));

        // The accounting database: a file database ("1 <file>"; the path must hold no blank).
        const QString contabilidad = QDir(datos).filePath(QStringLiteral("contabilidad.db"));
        db::ConnectionInfo infoConta;
        infoConta.path = contabilidad;
        creaBase(infoConta, {fuente.filePath(QStringLiteral("sql/Contabilidad.SQL")),
                             fuente.filePath(QStringLiteral("dist/demo/contabilidad.SQL"))});
        const QString enlace = QStringLiteral("1 ") + contabilidad;

        // The schema, then the demo's rows in the order dist/demo/guiones.txt gives.
        QStringList guionesEmpresa = {fuente.filePath(QStringLiteral("sql/Instalacion.SQL"))};
        QFile lista(fuente.filePath(QStringLiteral("dist/demo/guiones.txt")));
        if (!lista.open(QIODevice::ReadOnly)) throw std::runtime_error("no se encontró dist/demo/guiones.txt");
        for (const QString& linea : QString::fromUtf8(lista.readAll()).split(u'\n')) {
            const QString nombre = linea.trimmed();
            if (!nombre.isEmpty() && !nombre.startsWith(u'#'))
                guionesEmpresa << fuente.filePath(QStringLiteral("dist/demo/") + nombre);
        }
        gEmpresas.Clear();
        struct Linea {
            QString nombreCorto, dataSource, nombreBD, usuario;
        };
        QList<Linea> lineas{{QStringLiteral("DEMO"), datos, kBaseDemo, QString()}};
        if (!servidor.isEmpty())
            lineas.append(
                {QStringLiteral("DEMO-SERVIDOR"), servidor, kBaseDemoServidor, QStringLiteral("postgres")});

        for (const Linea& l : lineas) {
            const db::ConnectionInfo info =
                db::ConnectionInfo::fromDataSource(l.dataSource, l.nombreBD, l.usuario);
            creaBase(info, guionesEmpresa);
            llenaEmpresa(info, enlace, respaldos);
            {
                db::Connection cnn;
                cnn.open(info);
                Inventario::CargaExistenciasDemo(cnn, QDate::currentDate());
                Inventario::CargaRequisicionesDemo(cnn, QDate::currentDate());
            }
            // The receipts go through the receipt's own logic, which works on the session's connection.
            gCnn.open(info);
            gEmpClave = 1;
            gUsuarioID = 1;
            Inventario::CargaEntradasDemo(QDate::currentDate());
            gCnn.close();
            gEmpresas.Add(QStringLiteral("Organismo Operador de Agua Potable de Villa Esperanza"),
                          l.nombreCorto, l.dataSource, l.nombreBD, 1, QStringLiteral("default"), l.usuario,
                          QString(), l.nombreCorto);
            // A database just made from the shipped schema needs no update at its first login.
            ActualizacionBD(info, l.dataSource, l.nombreBD, programa.path(), 1).MarcaAplicada();
        }
        const QString archivo = programa.filePath(QString::fromLatin1(kArchivoEmpresas));
        QFile::remove(archivo);
        if (!ModInicioSesion::GrabaEmpresas(archivo))
            throw db::DbError(db::native::Other, QStringLiteral("No se pudo escribir ") + archivo);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "talvero_makedemo: %s\n", qPrintable(e.description()));
        return 1;
    }
    std::printf("Empresa de demostración lista en %s (usuario %s, contraseña %s)\n",
                qPrintable(programa.path()), qPrintable(kUsuarioDemo), qPrintable(kClaveDemo));
    return 0;
}
