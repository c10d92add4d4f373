// The database update at login failed at each of its statements in turn, in each way the engine
// fails (tests/support/barrido.h), as the accept button runs it: the company's database is the one
// it was (the login going on with it, as after an update declined) or the updated one, never
// neither; no database is left under
// the update's working names; the applied copy is written only with the update; and the clerk is
// told which. The company is made from the shipped schema script cut down to the tables the login
// and the update's own script touch, so that each run builds a small database; every step of the
// update runs over them as over the whole schema.
#include "login_fixture.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "support/barrido.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>

namespace talvero::test {
namespace {

// The statements of the shipped schema script that name only these tables and the tables those
// name in turn (their references), or none, in one batch.
QString esquemaDe(const QSet<QString>& tablas)
{
    const QStringList sentencias =
        db::Connection::splitScript(EmpresaPrueba::leeFuente(QStringLiteral("sql/Instalacion.SQL")));
    const QRegularExpression creaTabla(QStringLiteral("CREATE\\s+TABLE\\s+\"?(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression palabra(QStringLiteral("\\w+"));
    const auto palabras = [&palabra](const QString& s) {
        QSet<QString> p;
        for (auto it = palabra.globalMatch(s); it.hasNext();)
            p.insert(it.next().captured().toLower());
        return p;
    };
    QHash<QString, QSet<QString>> creadas; // each table, and the words of its statement
    for (const QString& s : sentencias)
        if (const QRegularExpressionMatch m = creaTabla.match(s); m.hasMatch())
            creadas.insert(m.captured(1).toLower(), palabras(s));
    QSet<QString> queda;
    for (const QString& t : tablas)
        queda.insert(t.toLower());
    for (qsizetype antes = -1; antes != queda.size();) {
        antes = queda.size();
        for (const QString& t : QSet<QString>(queda))
            for (const QString& w : creadas.value(t))
                if (creadas.contains(w)) queda.insert(w);
    }
    QStringList guardadas;
    for (const QString& s : sentencias) {
        const QSet<QString> nombra = palabras(s);
        if (std::all_of(nombra.cbegin(), nombra.cend(),
                        [&](const QString& w) { return !creadas.contains(w) || queda.contains(w); }))
            guardadas << s;
    }
    return guardadas.join(QStringLiteral(";\n")) + QStringLiteral(";\nGO\n");
}

// What a statement of the update does, to tell the runs of one kind apart.
QString claseDe(const db::pruebas::Contada& c)
{
    const QString t = c.texto.trimmed();
    const QString verbo = t.section(u' ', 0, 0).toUpper();
    if (verbo != u"SELECT") return verbo;
    if (t.contains(QStringLiteral("COUNT(*)"))) return QStringLiteral("CONTEO");
    if (t.contains(QStringLiteral("p.name")) || t.contains(QStringLiteral("attname")))
        return QStringLiteral("COLUMNAS");
    if (!t.contains(QStringLiteral(" WHERE "))) return QStringLiteral("FILAS");
    return t;
}

// The update's statements the suite fails (every one takes minutes: TALVERO_BARRIDO_COMPLETO=1):
// each on the company's database before the new one is begun, each on the server's maintenance
// database (the new database made, the names swapped), and the first of each kind on either
// database while the new one is built, checked and filled, with the last one there; the login's
// own statements after the update are not the update's. A link cut while the new one is built
// ends that database's connection whatever the statement, and the update is undone alike: it is
// cut at the first and the last statement each database gets meanwhile.
bool delaActualizacion(db::pruebas::Falla falla, qint64 numero, const QList<db::pruebas::Contada>& todas,
                       const QString& empresa)
{
    const auto nueva = [&](const db::pruebas::Contada& c) { return c.base.startsWith(empresa + u'#'); };
    qint64 primera = 0, ultima = 0, ultimaAjena = 0;
    for (qint64 n = 1; n <= todas.size(); ++n) {
        const db::pruebas::Contada& c = todas.at(n - 1);
        if (nueva(c)) {
            if (!primera) primera = n;
            ultima = n;
        }
        if (c.base != empresa) ultimaAjena = n;
    }
    const db::pruebas::Contada& c = todas.at(numero - 1);
    if (numero > ultimaAjena) return false;
    if (numero < primera || (c.base != empresa && !nueva(c))) return true;
    if (falla == db::pruebas::Falla::Corte) {
        const auto otraAhi = [&](qint64 desde, qint64 hasta) {
            for (qint64 n = desde; n <= hasta; ++n)
                if (todas.at(n - 1).base == c.base) return true;
            return false;
        };
        return !otraAhi(primera, numero - 1) || !otraAhi(numero + 1, ultima);
    }
    if (numero == ultima) return true;
    for (qint64 n = primera; n < numero; ++n)
        if (todas.at(n - 1).base == c.base && claseDe(todas.at(n - 1)) == claseDe(c)) return false;
    return true;
}

class FallasActualizacion : public ActualizacionLoginTest {
protected:
    QString instalacion() const override
    {
        return esquemaDe({QStringLiteral("AU_Usuario"), QStringLiteral("AU_Usuario_Hostname"),
                          QStringLiteral("AU_OpcionesMenu"), QStringLiteral("AU_DerechosUsuario"),
                          QStringLiteral("GEN_Empresa"), QStringLiteral("GEN_Empresa_Parametros"),
                          QStringLiteral("GEN_Empresa_EtiquetasNombres"),
                          QStringLiteral("GEN_Empresa_PptoEgresosXIngresos"), QStringLiteral("GEN_FechaProceso"),
                          QStringLiteral("COM_FormaPago"), QStringLiteral("GEN_Bitacora"),
                          QStringLiteral("INV_Almacen"), QStringLiteral("INV_Kardex"),
                          QStringLiteral("INV_CuerpoEntradaCompra"), QStringLiteral("CXP_DetalleFacturas")});
    }
};

TEST_F(FallasActualizacion, TheUpdateAtLogin)
{
    const QString copia = empresa().actualizacion().rutaCopiaAplicada();
    const QString aplicada = [&] {
        QFile f(copia);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    ASSERT_FALSE(aplicada.isEmpty());
    // The new version's change, one the rows show.
    empresa().escribeScript(ActualizacionBD::kScriptActualizacion,
                            EmpresaPrueba::leeFuente(QStringLiteral("sql/Actualizacion.SQL")) +
                                QStringLiteral("UPDATE INV_Almacen SET ALM_Ubicacion = 'ACTUALIZADA';\nGO\n"));
    ASSERT_TRUE(empresa().actualizacion().Pendiente());
    Guardado g;
    g.prepara = [&] {
        // The copy of the script applied before this version, as the workstation keeps it.
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aplicada.toUtf8());
    };
    g.guarda = [&] {
        ui_.answer(vbYes); // ¿Desea llevar a cabo la actualización?
        entra();
    };
    // The administrator drops what the error log names as left behind.
    g.cierra = [&] {
        gCnn.close();
        gCnnContable.close();
        for (const QString& sobrante : empresa().basesSobrantes())
            db::dropDatabase(db::withDatabase(empresa().info(), sobrante));
        for (const QString& log : QDir(empresa().carpeta()).entryList({QStringLiteral("ActErrLog_*.log")}))
            QFile::remove(QDir(empresa().carpeta()).filePath(log));
    };
    g.dijoGuardado = [&] { return actualizo_; };
    // Nothing left under the update's working names but the database it replaced, when it could not
    // be dropped once the new one stood in its place, which the error log names.
    g.revisa = [&] {
        for (const QString& sobrante : empresa().basesSobrantes())
            EXPECT_TRUE(sobrante.contains(QStringLiteral("#anterior")) && actualizo_ &&
                        logs().contains(QStringLiteral("No se pudo eliminar la base de datos anterior ") + sobrante))
                << "quedó " << sobrante.toStdString();
        EXPECT_EQ(empresa().actualizacion().Pendiente(), !actualizo_) << "la copia aplicada no va con la base";
    };
    // The login's own steps before the update tell theirs: the connection test, the user's check.
    g.fracaso = {QStringLiteral("No se abrió la sesión en la empresa"),
                 QStringLiteral("El tiempo de espera para lograr la conexión con el servidor"),
                 QStringLiteral("No se pudo verificar el usuario")};
    // An update that did not happen leaves the login going on with the old database, as one whose
    // update the clerk declined does; the next login offers it again.
    g.primerPaso = [&] {
        ui_.answer(vbNo);
        entra();
    };
    g.parcial = {QStringLiteral("La actualización de la base de datos no se llevó a cabo")};
    g.empresa = empresa().info();
    g.elige = [this](db::pruebas::Falla falla, qint64 n, const QList<db::pruebas::Contada>& todas) {
        return delaActualizacion(falla, n, todas, db::pruebas::NombreBase(empresa().info()));
    };
    g.reemplazaBase = true;
    const Barrido b = BarreFallas(ui_, g);
    EXPECT_GT(b.sentencias, 20);
}

} // namespace
} // namespace talvero::test
