// The demo company in a program folder of the test's own, made as scripts/prepare-demo.sh makes
// it: the files of dist/, the schema scripts, and talvero_makedemo's routine
// (app/empresademo.h). On SQLite the company lives in the folder; in the PostgreSQL run
// (TALVERO_TEST_PG) in a database of its own on the test server, dropped at the end.
#pragma once

#include "app/empresademo.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/procedures.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"
#include "inventory/procedures.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

namespace talvero::test {

class DemoPrueba {
public:
    explicit DemoPrueba(const QDate& hoy = QDate::currentDate())
    {
        static std::atomic<int> contador{0};
        carpeta_ = QDir(dir_.path()).filePath(QStringLiteral("programa"));
        QDir().mkpath(carpeta_);
        const QDir dist(sourcePath(QStringLiteral("dist")));
        for (const QString& archivo : dist.entryList(QDir::Files))
            QFile::copy(dist.filePath(archivo), QDir(carpeta_).filePath(archivo));
        for (const char* guion : {"sql/Instalacion.SQL", "sql/Actualizacion.SQL"})
            QFile::copy(sourcePath(QString::fromLatin1(guion)),
                        QDir(carpeta_).filePath(QFileInfo(QString::fromLatin1(guion)).fileName()));
        if (usingPostgres()) {
            base_ = {QStringLiteral("DEMO"), qEnvironmentVariable("TALVERO_TEST_PG"),
                     QStringLiteral("tlv_demo_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador),
                     QStringLiteral("postgres")};
        } else {
            base_ = EmpresaDemo::BaseLocal(carpeta_);
        }
        registerCoreProcedures();
        registerInventoryProcedures();
        EmpresaDemo::Crea(carpeta_, sourcePath(QStringLiteral(".")), {base_}, hoy);
    }
    ~DemoPrueba()
    {
        gCnn.close();
        gCnnContable.close();
        if (usingPostgres()) {
            try {
                db::dropDatabase(info());
            } catch (const db::DbError&) {
            }
        }
    }
    DemoPrueba(const DemoPrueba&) = delete;
    DemoPrueba& operator=(const DemoPrueba&) = delete;

    const QString& carpeta() const { return carpeta_; }
    db::ConnectionInfo info() const
    {
        return db::ConnectionInfo::fromDataSource(base_.dataSource, base_.nombreBD, base_.usuario);
    }
    // The stand-in accounting database of the folder.
    db::ConnectionInfo infoContable() const
    {
        db::ConnectionInfo i;
        i.path = QDir(carpeta_).filePath(QStringLiteral("datos/contabilidad.db"));
        return i;
    }

private:
    QTemporaryDir dir_;
    QString carpeta_;
    EmpresaDemo::Base base_;
};

} // namespace talvero::test
