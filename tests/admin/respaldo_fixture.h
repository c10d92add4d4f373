// A company database whose session is this workstation's, with a folder for backups (also the
// program folder), for the tests of the backup window and its work.
#pragma once

#include "core/db/maintenance.h"
#include "core/sesion/session.h"
#include "admin/respaldo.h"
#include "support/testdb.h"

#include <QStringList>
#include <QTemporaryDir>

namespace talvero::test {

class RespaldoTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        addCompany(gCnn);
        gEmpClave = 1;
        gNombreComputadora = QStringLiteral("ESTACION-PRUEBA");
        gRutaApp = carpeta.path();
        sesion = gCnn.info();
        gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (0, ?)"),
                     {gNombreComputadora});
    }
    void TearDown() override
    {
        for (const QString& nombre : creadas) {
            try {
                db::dropDatabase(otra(nombre));
            } catch (const db::DbError&) {
            }
        }
        CompanyDbTest::TearDown();
    }

    // A database of the same server under another name, dropped at the end of the test.
    db::ConnectionInfo otra(const QString& nombre)
    {
        if (!creadas.contains(nombre)) creadas << nombre;
        db::ConnectionInfo info = db::withDatabase(gCnn.isOpen() ? gCnn.info() : sesion, nombre);
        info.schema.clear();
        return info;
    }
    QString nombreSesion() const { return SQLServer().BaseDeSesion(); }

    static int renglones(db::Connection& cnn, const QString& tabla)
    {
        return cnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toInt();
    }
    static void otraEstacion(db::Connection& cnn, const QString& equipo)
    {
        cnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (7, ?)"), {equipo});
    }

    QTemporaryDir carpeta;
    QStringList creadas;
    db::ConnectionInfo sesion;
};

} // namespace talvero::test
