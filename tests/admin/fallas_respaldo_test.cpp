// The restore of a backup over the session's own database failed at each of its statements in
// turn, in each way the engine fails (tests/support/barrido.h), from the backup window: the
// database is the one it was or the backup's, never neither; no database is left under the
// restore's working names; the session is connected again; and the clerk is told which.
#include "admin/respaldo_fixture.h"
#include "admin/ui/frmsqlserver.h"
#include "support/barrido.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace talvero::test {
namespace {

using FallasRespaldo = RespaldoTest;

TEST_F(FallasRespaldo, ABackupRestoredOverTheSessionsOwnDatabase)
{
    const QString propia = nombreSesion();
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    db::backupTo(gCnn, archivo);
    // What the restore replaces: a row the backup does not hold.
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (2, 'DESPUES', 'X')"));
    const db::ConnectionInfo restaurada = otra(propia + QStringLiteral("_restaurada"));
    const db::ConnectionInfo reemplazada = otra(propia + QStringLiteral("_reemplazada"));

    std::unique_ptr<frmSQLServer> w;
    Guardado g;
    g.prepara = [&] {
        w = std::make_unique<frmSQLServer>();
        w->optRestaurar->setChecked(true);
        w->stBaseDeDatosNueva->setText(propia);
        w->stDestino->setText(archivo);
        w->chkReemplazar->setChecked(true);
    };
    g.guarda = [&] { w->sbRestaurar_Click(); };
    // The clerk who was told to enter again does.
    g.cierra = [&] {
        w.reset();
        if (!gCnn.isOpen()) gCnn.open(sesion);
    };
    g.conservaCaptura = [&] {
        return w->stBaseDeDatosNueva->text() == propia && w->stDestino->text() == archivo &&
               w->chkReemplazar->isChecked();
    };
    // Nothing under the working names but what the clerk is told of, and a session connected
    // again or a clerk told to enter again.
    const auto dicho = [this](const char* texto) {
        return !ui.messages().isEmpty() && ui.messages().last().contains(QString::fromUtf8(texto));
    };
    g.revisa = [&] {
        EXPECT_FALSE(db::databaseExists(restaurada)) << "quedó la base restaurada aparte";
        EXPECT_TRUE(!db::databaseExists(reemplazada) || dicho("quedó aparte como"))
            << "quedó la base reemplazada aparte sin decirlo";
        EXPECT_TRUE(gCnn.isOpen() || dicho("salga del Talvero y entre de nuevo"))
            << "la sesión no se conectó de nuevo y no se dijo";
    };
    g.exito = {QStringLiteral(" fue restaurada satisfactoriamente.")};
    g.fracaso = {QStringLiteral("No se restauró la base de datos")};
    g.reemplazaBase = true;
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 3);
}

} // namespace
} // namespace talvero::test
