// The demo company: its databases made from the shipped scripts and the demo's rows, the
// user, passcodes and process date a clerk needs from the first login, the stock movements,
// requisitions and receipts made through their own logic, and the companies file.
#include "app/empresademo.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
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

// The schema, then a company's rows in the order the guiones.txt of its folder gives.
QStringList guionesEmpresa(const QDir& fuente, const QString& carpeta = QStringLiteral("dist/demo/"))
{
    QStringList guiones = {fuente.filePath(QStringLiteral("sql/Instalacion.SQL"))};
    const QString lista = lee(fuente.filePath(carpeta + QStringLiteral("guiones.txt")));
    for (const QString& linea : lista.split(u'\n')) {
        const QString nombre = linea.trimmed();
        if (!nombre.isEmpty() && !nombre.startsWith(u'#')) guiones << fuente.filePath(carpeta + nombre);
    }
    return guiones;
}

// An accounting database of the program folder's datos/ made from the shipped schema and a
// demo script; answers the company's link setting ("1 <file>"; the path must hold no blank).
QString creaContabilidad(const QDir& fuente, const QString& datos, const QString& archivo, const QString& guion)
{
    const QString ruta = QDir(datos).filePath(archivo);
    db::ConnectionInfo info;
    info.path = ruta;
    creaBase(info, {fuente.filePath(QStringLiteral("sql/Contabilidad.SQL")), fuente.filePath(guion)});
    return QStringLiteral("1 ") + ruta;
}

// What the company needs beyond its scripts' rows: the accounting link and backup folders of
// this program folder, the administrators' group, the user with its cost centres, the warehouse
// supervisor's passcode and the process date.
void llenaEmpresa(const db::ConnectionInfo& info, const QString& enlace, const QString& respaldos, const QDate& hoy)
{
    db::Connection cnn;
    cnn.open(info);
    db::Transaccion transaccion(cnn);
    const QString supervisor =
        MenuModulo::HashClaveUsuario(MenuModulo::EncriptaClave(kClaveSupervisor, QLatin1String(kLlaveSupervisor)));
    cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?, "
                               "EMP_RutaFisicaRespaldo = ?, EMP_RutaLogicaRespaldo = ?, "
                               "EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                {enlace, respaldos, respaldos, supervisor});
    cnn.execute(
        QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (1, ?, ?)"),
        {QStringLiteral("ADMINISTRADORES"),
         MenuModulo::EncriptaClave(QString::fromLatin1(MenuModulo::kMarcaAdministradores), QStringLiteral("1"))});
    cnn.execute(
        QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente, "
                       "Usuario_Almacen, Usuario_CCostos, Usuario_RememberLastCaptured, Usuario_NoUserConta, grupo_id) "
                       "VALUES (1, ?, ?, 1, 0, ?, 0, 1, 1)"),
        {kUsuario, MenuModulo::HashClaveUsuario(kClave), kCentrosUsuario});
    // The process date starts on the day the demo is made.
    cnn.execute(
        QStringLiteral("INSERT INTO GEN_FechaProceso (FPR_FechaProceso, FPR_Motivo, FPR_FechaCambio, FPR_Usuario, "
                       "FPR_Computadora) VALUES (?, ?, ?, 1, '')"),
        {QDateTime(hoy, QTime(0, 0)), QStringLiteral("EMPRESA DE DEMOSTRACION"), QDateTime::currentDateTime()});
    transaccion.commit();
}

// Goals per line (EMP_UsaMetas), on the day the demo is made. metas.SQL holds the goals as of the
// fourth quarter (the third open to capture, the fourth blocked, the plant's centre without the
// third quarter's progress); a demo made earlier in the year opens the previous quarter, blocks
// its own and drops the progress of the quarters not yet closed, the lagging centre's previous
// one with them, so the lock shows whatever the day. The first quarter has no earlier quarter to
// wait for: nothing is blocked and the first is open.
void fechaMetas(const db::ConnectionInfo& info, const QDate& hoy)
{
    db::Connection cnn;
    cnn.open(info);
    db::Transaccion transaccion(cnn);
    cnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_UsaMetas = 1 WHERE EMP_Clave = 1"));
    const int trimestre = (hoy.month() + 2) / 3;
    if (trimestre < 4) {
        QStringList rezagados;
        for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT DISTINCT MET_CCostos FROM PPT_Metas WHERE "
                                                           "MET_AvanceTrim3 = 0 ORDER BY MET_CCostos"));
             !rs.eof(); rs.moveNext())
            rezagados << rs.value(0).toString().trimmed();
        cnn.execute(
            QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_TrimCapturaAvance = ?, PAR_TrimBlock = ? WHERE "
                           "PAR_ClaveEmpresa = 1"),
            {qMax(1, trimestre - 1), trimestre > 1 ? trimestre : 0});
        for (int t = trimestre; t <= 4; ++t)
            for (const char* tabla : {"PPT_Metas SET MET", "PPT_Actividades SET ACT"})
                cnn.execute(QStringLiteral("UPDATE %1_AvanceTrim%2 = 0").arg(QLatin1String(tabla)).arg(t));
        if (trimestre > 1)
            for (const QString& centro : rezagados) {
                cnn.execute(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim%1 = 0 WHERE MET_CCostos = ?")
                                .arg(trimestre - 1),
                            {centro});
                cnn.execute(QStringLiteral("UPDATE PPT_Actividades SET ACT_AvanceTrim%1 = 0 WHERE ACT_CCostos = ?")
                                .arg(trimestre - 1),
                            {centro});
            }
    }
    transaccion.commit();
}

// The debts of earlier years come from the company's own database: its order of 2023 still to be
// paid (adefas.SQL) is carried over within it.
void configuraAdefas(const db::ConnectionInfo& info, const Base& b)
{
    db::Connection cnn;
    cnn.open(info);
    cnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASConfiguracion (EMP_Clave, ADC_Anio, ADC_Servidor, ADC_Usuario, "
                               "ADC_BaseDatos) VALUES (1, 2023, ?, ?, ?)"),
                {b.dataSource, b.usuario.isNull() ? QStringLiteral("") : b.usuario, b.nombreBD});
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

Base BaseCaminos(const Base& b)
{
    return {b.nombreCorto + QStringLiteral("-CAMINOS"), b.dataSource, b.nombreBD + QStringLiteral("_CAMINOS"),
            b.usuario};
}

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

    const QString enlace = creaContabilidad(fuente, datos, QStringLiteral("contabilidad.db"),
                                            QStringLiteral("dist/demo/contabilidad.SQL"));
    const QString enlaceCaminos = creaContabilidad(fuente, datos, QStringLiteral("contabilidad_caminos.db"),
                                                   QStringLiteral("dist/demo/caminos/contabilidad.SQL"));

    const QStringList guiones = guionesEmpresa(fuente);
    const QStringList guionesCaminos = guionesEmpresa(fuente, QStringLiteral("dist/demo/caminos/"));
    gEmpresas.Clear();
    for (const Base& b : bases) {
        const db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(b.dataSource, b.nombreBD, b.usuario);
        creaBase(info, guiones);
        llenaEmpresa(info, enlace, respaldos, hoy);
        llenaDocumentos(info, hoy);
        fechaMetas(info, hoy);
        configuraAdefas(info, b);
        gEmpresas.Add(kNombreEmpresa, b.nombreCorto, b.dataSource, b.nombreBD, 1, QStringLiteral("default"), b.usuario,
                      QString(), b.nombreCorto);
        // A database just made from the shipped schema needs no update at its first login.
        ActualizacionBD(info, b.dataSource, b.nombreBD, programa.path(), 1).MarcaAplicada();

        // The road board beside it, on the same server: its own database and accounting link.
        const Base c = BaseCaminos(b);
        const db::ConnectionInfo infoCaminos = db::ConnectionInfo::fromDataSource(c.dataSource, c.nombreBD, c.usuario);
        creaBase(infoCaminos, guionesCaminos);
        llenaEmpresa(infoCaminos, enlaceCaminos, respaldos, hoy);
        gEmpresas.Add(kNombreCaminos, c.nombreCorto, c.dataSource, c.nombreBD, 1, QStringLiteral("default"), c.usuario,
                      QString(), c.nombreCorto);
        ActualizacionBD(infoCaminos, c.dataSource, c.nombreBD, programa.path(), 1).MarcaAplicada();
    }
    const QString archivo = programa.filePath(QString::fromLatin1(kArchivoEmpresas));
    QFile::remove(archivo);
    if (!ModInicioSesion::GrabaEmpresas(archivo))
        throw db::DbError(db::native::Other, QStringLiteral("No se pudo escribir ") + archivo);
}

} // namespace talvero::EmpresaDemo
