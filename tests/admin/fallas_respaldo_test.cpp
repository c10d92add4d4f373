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
#include <algorithm>
#include <memory>

namespace talvero::test {
namespace {

using FallasRespaldo = RespaldoTest;

// The session's database cut to the tables a restore reads, so that each run backs up and restores
// a small database (on a server the whole schema costs seconds a run).
void recorta(db::Connection& cnn, const QStringList& conserva)
{
    QStringList sobran;
    if (cnn.engine() == db::Engine::PostgreSQL) {
        for (db::Recordset rs = cnn.execute(
                 QStringLiteral("SELECT CAST(CAST(c.oid AS regclass) AS text), c.relname FROM pg_class c JOIN "
                                "pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND "
                                "n.nspname = current_schema()"));
             !rs.eof(); rs.moveNext())
            if (!conserva.contains(rs.value(1).toString(), Qt::CaseInsensitive)) sobran << rs.value(0).toString();
        // The names are the catalogue's own, quoted by it where they need it; what hangs on them goes too.
        if (!sobran.isEmpty()) cnn.execute(QStringLiteral("DROP TABLE %1 CASCADE").arg(sobran.join(u',')));
        return;
    }
    cnn.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (db::Recordset rs = cnn.execute(QStringLiteral(
             "SELECT type, name FROM sqlite_master WHERE type IN ('view', 'table') AND name NOT LIKE 'sqlite%'"));
         !rs.eof(); rs.moveNext())
        if (!conserva.contains(rs.value(1).toString(), Qt::CaseInsensitive))
            sobran << QStringLiteral("DROP %1 \"%2\"").arg(rs.value(0).toString().toUpper(), rs.value(1).toString());
    for (const QString& sql : sobran)
        cnn.execute(sql);
    cnn.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
}

TEST_F(FallasRespaldo, ABackupRestoredOverTheSessionsOwnDatabase)
{
    const QString propia = nombreSesion();
    const QString archivo = carpeta.filePath(QStringLiteral("propia.bak"));
    recorta(gCnn, {QStringLiteral("GEN_Empresa"), QStringLiteral("GEN_Empresa_Parametros"),
                   QStringLiteral("AU_Usuario"), QStringLiteral("AU_Usuario_Hostname"),
                   QStringLiteral("AU_OpcionesMenu"), QStringLiteral("GEN_FechaProceso")});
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
    // The clerk who was told to enter again does; the administrator drops the replaced database
    // the clerk was told was set aside.
    g.cierra = [&] {
        w.reset();
        if (!gCnn.isOpen()) gCnn.open(sesion);
        if (db::databaseExists(reemplazada)) db::dropDatabase(reemplazada);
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
    // A statement sent again to the same database (the checks of the tables a company has, the
    // count of other sessions before each step) fails at its first and its last turn: the turns
    // between go the same way, and on a server every run builds a database.
    g.elige = [](db::pruebas::Falla, qint64 n, const QList<db::pruebas::Contada>& todas) {
        const db::pruebas::Contada& c = todas.at(n - 1);
        const auto igual = [&c](const db::pruebas::Contada& o) { return o.base == c.base && o.texto == c.texto; };
        const bool antes = std::any_of(todas.cbegin(), todas.cbegin() + (n - 1), igual);
        const bool despues = std::any_of(todas.cbegin() + n, todas.cend(), igual);
        return !antes || !despues;
    };
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 3);
}

} // namespace
} // namespace talvero::test
