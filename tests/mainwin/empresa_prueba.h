// A company for the login tests: a program folder of its own (schema scripts, companies file,
// backup folders) and a company database that the login reaches the way the program does,
// through a companies-file line: an SQLite file in a folder, or a database of the PostgreSQL
// test server (TALVERO_TEST_PG) named "host:port". Whole databases are made and dropped here
// (the update creates and renames databases, so a schema of a shared database would not do).
#pragma once

#include "core/sesion/actualizacion.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/sesion/empresas.h"
#include "core/platform/settings.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

namespace talvero::test {

class EmpresaPrueba {
public:
    static constexpr const char* kClave = "secreta";

    EmpresaPrueba()
    {
        static std::atomic<int> contador{0};
        carpeta_ = dir_.path();
        QDir(carpeta_).mkpath(QStringLiteral("datos"));
        QDir(carpeta_).mkpath(QStringLiteral("respaldos"));
        QDir(carpeta_).mkpath(QStringLiteral("respaldos2"));
        setSettingsFile(QDir(carpeta_).filePath(QStringLiteral("registro.ini")));
        copia(QStringLiteral("sql/Instalacion.SQL"), QStringLiteral("Instalacion.SQL"));
        copia(QStringLiteral("sql/Actualizacion.SQL"), QStringLiteral("Actualizacion.SQL"));
        // The menu definition a company without menu rows imports at its first login.
        copia(QStringLiteral("dist/Menus.xml"), QStringLiteral("Menus.xml"));
        if (usingPostgres()) {
            dataSource_ = qEnvironmentVariable("TALVERO_TEST_PG");
            nombreBD_ = QStringLiteral("tlv_login_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
            usuario_ = QStringLiteral("postgres");
        } else {
            dataSource_ = QDir(carpeta_).filePath(QStringLiteral("datos"));
            nombreBD_ = QStringLiteral("EMPRESA%1").arg(++contador);
        }
        info_ = db::ConnectionInfo::fromDataSource(dataSource_, nombreBD_, usuario_);
        limpiaServidor();
    }

    ~EmpresaPrueba()
    {
        gCnn.close();
        gCnnContable.close();
        limpiaServidor();
        setSettingsFile(QString());
    }

    // The company database from the schema script, with companies 1 and 2 (each with its own
    // backup folder), a current user ANA and a user LUIS who is not current. `instalacion`, when
    // given, is the schema script instead of the shipped one, in the program folder too.
    void crea(bool conUsuarios = true, const QString& instalacion = {})
    {
        if (!instalacion.isEmpty()) escribeScript(QStringLiteral("Instalacion.SQL"), instalacion);
        db::createDatabase(info_);
        db::Connection cnn;
        cnn.open(info_);
        cnn.executeScript(instalacion.isEmpty() ? leeFuente(QStringLiteral("sql/Instalacion.SQL")) : instalacion);
        const char* insertaEmpresa = "INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC, "
                                     "EMP_RutaFisicaRespaldo) VALUES (?, ?, ?, ?)";
        cnn.execute(QString::fromLatin1(insertaEmpresa),
                    {1, QStringLiteral("AGUA POTABLE DE PRUEBA"), QStringLiteral("APP010101AAA"), respaldos(1)});
        cnn.execute(QString::fromLatin1(insertaEmpresa),
                    {2, QStringLiteral("SEGUNDA EMPRESA"), QStringLiteral("SEG010101BBB"), respaldos(2)});
        if (conUsuarios) {
            agregaUsuario(cnn, 7, QStringLiteral("ANA"), true);
            agregaUsuario(cnn, 8, QStringLiteral("LUIS"), false);
        }
        cnn.close();
        escribeArchivoEmpresas();
        actualizacion().MarcaAplicada();
    }

    // The companies file with this company's line, read back as the company list does, and the
    // line chosen (gEmpresa).
    void escribeArchivoEmpresas(int clave = 1, const QString& dataSource = {})
    {
        gEmpresas.Clear();
        gEmpresas.Add(QStringLiteral("Agua Potable de Prueba"), QStringLiteral("PRUEBA"),
                      dataSource.isEmpty() ? dataSource_ : dataSource, nombreBD_, qint16(clave),
                      QStringLiteral("default"), usuario_, QString(), QStringLiteral("PRUEBA"));
        const QString archivo = QDir(carpeta_).filePath(QString::fromLatin1(kArchivoEmpresas));
        QFile::remove(archivo);
        ModInicioSesion::GrabaEmpresas(archivo);
        gEmpresas.Clear();
        ModInicioSesion::LeeEmpresas(archivo);
        ModInicioSesion::SeleccionaEmpresa(QStringLiteral("PRUEBA"));
        gRutaApp = carpeta_;
        gDirectorioPrograma = carpeta_ + u'/';
    }

    ActualizacionBD actualizacion() const
    {
        return ActualizacionBD(info_, dataSource_, nombreBD_, carpeta_, gEmpresa ? gEmpresa->Clave : 1);
    }

    // A connection of the test's own to the company database.
    void abre(db::Connection& cnn) const { cnn.open(info_); }
    qlonglong cuenta(const QString& tabla) const
    {
        db::Connection cnn;
        cnn.open(info_);
        return cnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toLongLong();
    }

    // Databases of this company on the server (or files in its folder) besides the company's own.
    QStringList basesSobrantes() const
    {
        QStringList sobrantes;
        if (info_.engine == db::Engine::SQLite) {
            for (const QString& f : QDir(QDir(carpeta_).filePath(QStringLiteral("datos"))).entryList(QDir::Files))
                if (f.startsWith(nombreBD_ + u'#')) sobrantes << f;
            return sobrantes;
        }
        db::Connection cnn;
        db::ConnectionInfo mantenimiento = info_;
        mantenimiento.database = QStringLiteral("postgres");
        cnn.open(mantenimiento);
        db::Recordset rs = cnn.execute(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ?"),
                                       {nombreBD_ + QStringLiteral("#%")});
        for (; !rs.eof(); rs.moveNext())
            sobrantes << rs.value(0).toString();
        return sobrantes;
    }

    void escribeScript(const QString& nombre, const QString& texto) const
    {
        QFile file(QDir(carpeta_).filePath(nombre));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(texto.toUtf8());
    }

    QString respaldos(int clave) const
    {
        return QDir(carpeta_).filePath(clave == 1 ? QStringLiteral("respaldos") : QStringLiteral("respaldos2"));
    }
    const QString& carpeta() const { return carpeta_; }
    const QString& nombreBD() const { return nombreBD_; }
    const QString& dataSource() const { return dataSource_; }
    const db::ConnectionInfo& info() const { return info_; }

    static void agregaUsuario(db::Connection& cnn, int id, const QString& nombre, bool vigente)
    {
        cnn.execute(
            QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente, "
                           "Usuario_Almacen, Usuario_NoUserConta) VALUES (?, ?, ?, ?, 0, 1)"),
            {id, nombre, MenuModulo::HashClaveUsuario(QString::fromLatin1(kClave)), vigente ? 1 : 0});
    }

    static QString leeFuente(const QString& relativo)
    {
        QFile file(sourcePath(relativo));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

private:
    void copia(const QString& fuente, const QString& destino)
    {
        QFile::copy(sourcePath(fuente), QDir(carpeta_).filePath(destino));
    }

    void limpiaServidor()
    {
        if (info_.engine == db::Engine::SQLite) return;
        try {
            db::dropDatabase(info_);
            for (const QString& sobrante : basesSobrantes())
                db::dropDatabase(db::withDatabase(info_, sobrante));
        } catch (const db::DbError&) {
        }
    }

    QTemporaryDir dir_;
    QString carpeta_;
    QString dataSource_;
    QString nombreBD_;
    QString usuario_;
    db::ConnectionInfo info_;
};

} // namespace talvero::test
