// The demo company: its databases made from the shipped scripts and the demo's rows, the
// user, passcodes and process date a clerk needs from the first login, the stock movements,
// requisitions and receipts made through their own logic, and the companies file.
#include "app/empresademo.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/sesion/actualizacion.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/empresas.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "inventory/demoentradas.h"
#include "inventory/demoexistencias.h"
#include "inventory/demorequisiciones.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace talvero::EmpresaDemo {

namespace {

const QString kBaseLocal = QStringLiteral("TALVERO_DEMO");
const QString kNombreEmpresa = QStringLiteral("Organismo Operador de Agua Potable de Villa Esperanza");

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

// The schema, then the demo's rows in the order dist/demo/guiones.txt gives.
QStringList guionesEmpresa(const QDir& fuente)
{
    QStringList guiones = {fuente.filePath(QStringLiteral("sql/Instalacion.SQL"))};
    const QString lista = lee(fuente.filePath(QStringLiteral("dist/demo/guiones.txt")));
    for (const QString& linea : lista.split(u'\n')) {
        const QString nombre = linea.trimmed();
        if (!nombre.isEmpty() && !nombre.startsWith(u'#'))
            guiones << fuente.filePath(QStringLiteral("dist/demo/") + nombre);
    }
    return guiones;
}

// What the company needs beyond its scripts' rows: the accounting link and backup folders of
// this program folder, the administrators' group, the user with its cost centres, the warehouse
// supervisor's passcode and the process date.
void llenaEmpresa(const db::ConnectionInfo& info, const QString& enlace, const QString& respaldos, const QDate& hoy)
{
    db::Connection cnn;
    cnn.open(info);
    cnn.BeginTrans();
    const QString supervisor = MenuModulo::HashClaveUsuario(
        MenuModulo::EncriptaClave(kClaveSupervisor, QLatin1String(kLlaveSupervisor)));
    cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?, "
                               "EMP_RutaFisicaRespaldo = ?, EMP_RutaLogicaRespaldo = ?, "
                               "EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                {enlace, respaldos, respaldos, supervisor});
    cnn.execute(
        QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (1, ?, ?)"),
        {QStringLiteral("ADMINISTRADORES"),
         MenuModulo::EncriptaClave(QString::fromLatin1(MenuModulo::kMarcaAdministradores), QStringLiteral("1"))});
    cnn.execute(
        QStringLiteral(
            "INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente, "
            "Usuario_Almacen, Usuario_CCostos, Usuario_RememberLastCaptured, Usuario_NoUserConta, grupo_id) "
            "VALUES (1, ?, ?, 1, 0, ?, 0, 1, 1)"),
        {kUsuario, MenuModulo::HashClaveUsuario(kClave), kCentrosUsuario});
    // The process date starts on the day the demo is made.
    cnn.execute(
        QStringLiteral(
            "INSERT INTO GEN_FechaProceso (FPR_FechaProceso, FPR_Motivo, FPR_FechaCambio, FPR_Usuario, "
            "FPR_Computadora) VALUES (?, ?, ?, 1, '')"),
        {QDateTime(hoy, QTime(0, 0)), QStringLiteral("EMPRESA DE DEMOSTRACION"), QDateTime::currentDateTime()});
    cnn.CommitTrans();
}

// The documents made through their own logic: four months of stock movements, the requisitions
// and the receipts (which work on the session's connection).
void llenaDocumentos(const db::ConnectionInfo& info, const QDate& hoy)
{
    {
        db::Connection cnn;
        cnn.open(info);
        Inventario::CargaExistenciasDemo(cnn, hoy);
        Inventario::CargaRequisicionesDemo(cnn, hoy);
    }
    gCnn.open(info);
    gEmpClave = 1;
    gUsuarioID = 1;
    // The company captures its receipts' invoices (empresa.SQL): they are stored with them.
    const bool capturaFacturas = Parametros.PAR_CapturaFacturas;
    Parametros.PAR_CapturaFacturas = true;
    Inventario::CargaEntradasDemo(hoy);
    Parametros.PAR_CapturaFacturas = capturaFacturas;
    gCnn.close();
}

} // namespace

Base BaseLocal(const QString& programa)
{
    return {QStringLiteral("DEMO"), QDir(programa).filePath(QStringLiteral("datos")), kBaseLocal, QString()};
}

void Crea(const QString& programaTexto, const QString& fuenteTexto, const QList<Base>& bases, const QDate& hoy)
{
    const QDir programa(QDir(programaTexto).absolutePath());
    const QDir fuente(QDir(fuenteTexto).absolutePath());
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

    const QStringList guiones = guionesEmpresa(fuente);
    gEmpresas.Clear();
    for (const Base& b : bases) {
        const db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(b.dataSource, b.nombreBD, b.usuario);
        creaBase(info, guiones);
        llenaEmpresa(info, enlace, respaldos, hoy);
        llenaDocumentos(info, hoy);
        gEmpresas.Add(kNombreEmpresa, b.nombreCorto, b.dataSource, b.nombreBD, 1, QStringLiteral("default"), b.usuario,
                      QString(), b.nombreCorto);
        // A database just made from the shipped schema needs no update at its first login.
        ActualizacionBD(info, b.dataSource, b.nombreBD, programa.path(), 1).MarcaAplicada();
    }
    const QString archivo = programa.filePath(QString::fromLatin1(kArchivoEmpresas));
    QFile::remove(archivo);
    if (!ModInicioSesion::GrabaEmpresas(archivo))
        throw db::DbError(db::native::Other, QStringLiteral("No se pudo escribir ") + archivo);
}

} // namespace talvero::EmpresaDemo
