// A posting day is all or nothing across the two databases: a failure in the after-entry step,
// a company commit refused, a commit whose answer is lost, a stop between the two commits
// followed by a new run, and another session of the same workstation settling its own run never
// leave an entry without its marks, marks without their entry, or a document posted twice.
#include "polizas_fixture.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/procedures.h"
#include "core/db/sessionlock.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

class PolizasFallasTest : public PolizasTest {
protected:
    const DefinicionPoliza& entradas = definicion("Cont_GenPoliza", "GenerarPolizaEntradaNueva");
    const QDate lunes{2024, 3, 4};
    const QDate martes{2024, 3, 5};

    void SetUp() override
    {
        PolizasTest::SetUp();
        orden(100, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "1000", "1000"}});
        orden(101, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "500", "500"}});
        comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "1500");
        entrada(10, lunes, 100, {{"P1", 1, "1000", "1000"}});
        entrada(11, martes, 101, {{"P1", 1, "500", "500"}});
    }

    // Replaces a procedure by one that does `antes` first and then the real one.
    void envuelve(const char* nombre, const std::function<void(db::Connection&, const QVariantList&)>& antes)
    {
        const db::Procedure original = *db::findProcedure(QString::fromLatin1(nombre));
        db::registerProcedure(QString::fromLatin1(nombre),
                              [original, antes](db::Connection& cnn, const QVariantList& a) {
                                  antes(cnn, a);
                                  return original(cnn, a);
                              });
    }

    ResultadoPoliza postea(const QDate& inicio, const QDate& fin, const QString& numero = QStringLiteral("1"))
    {
        return GeneraPolizasDiarias(entradas, entradaPoliza(numero, inicio, fin));
    }
    bool posteada(int folio)
    {
        return cuenta(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"),
                      {folio}) == 1;
    }
    int pendientes() { return cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")); }
    int lineasDe(int numero)
    {
        return cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = ?"), {numero});
    }
    // Each receipt's rows in CON_PolizasGeneradas, and the entries that name it.
    QStringList publicados()
    {
        QStringList filas;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT CPG_Documento, CPG_NoPoliza FROM CON_PolizasGeneradas "
                                             "WHERE CPG_TipoDocumento = 1 ORDER BY CPG_Documento"));
             !rs.eof(); rs.moveNext())
            filas << QStringLiteral("%1:%2").arg(rs.value(0).toInt()).arg(rs.value(1).toInt());
        return filas;
    }
    // Monday's steps as a run takes them, up to a stop of the program: after the accounting
    // commit, or after the company commit too. Answers the entry's number.
    qint32 lunesHastaElParo(bool confirmaEmpresa)
    {
        const EntradaPoliza e = entradaPoliza(QStringLiteral("1"), lunes, lunes);
        GeneradorPolizas g(entradas, e);
        ResultadoPoliza r;
        if (!g.Verifica(r)) return 0;
        ModContabilidad::AbreConexionContable();
        gCnn.BeginTrans();
        const GeneradorPolizas::LineasDelDia lineas = g.LeeLineas(lunes);
        const qint32 numero = g.EscribeEnContabilidad(lunes, 1, lineas);
        g.MarcaEnEmpresa(lunes, numero, lineas);
        if (confirmaEmpresa)
            gCnn.CommitTrans();
        else
            gCnn.RollbackTrans();
        ModContabilidad::CierraConexionContable();
        return numero;
    }

    // The state both databases must agree on after any run: every entry written has its
    // company rows and every posted receipt its entry.
    void coherente()
    {
        for (int numero : polizas())
            EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_NoPoliza = ? AND "
                                            "CPG_TipoDocumento = 0"),
                             {numero}),
                      1)
                << "entry " << numero << " has no company rows";
        for (const QString& p : publicados())
            EXPECT_TRUE(polizas().contains(p.section(u':', 1).toInt())) << p.toStdString() << " has no entry";
        EXPECT_EQ(pendientes(), 0);
    }
};

TEST_F(PolizasFallasTest, AFallaInTheAfterEntryStepUndoesThatDayOnBothSides)
{
    envuelve("COM_DefineOCPagada", [](db::Connection&, const QVariantList& a) {
        if (MenuModulo::NzLargo(a.value(1)) == 101)
            throw db::DbError(db::native::Other, QStringLiteral("falla del servidor"));
    });
    const ResultadoPoliza r = postea(lunes, martes);
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(r.numeros, QList<qint32>{1});
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se generó la póliza del día 05/03/2024; no se guardó "
                                                        "nada de ese día. Las pólizas de los días anteriores quedaron "
                                                        "generadas: 1.\nfalla del servidor - 50000")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Póliza para Brelith"));
    EXPECT_EQ(polizas(), QList<int>{1});
    EXPECT_TRUE(posteada(10));
    EXPECT_FALSE(posteada(11));
    EXPECT_EQ(pagada(100), QStringLiteral("T"));
    EXPECT_EQ(pagada(101), QString());
    EXPECT_EQ(publicados(), QStringList{QStringLiteral("10:1")});
    coherente();
    EXPECT_FALSE(gCnnContable.isOpen());

    // Mended, a new run over both days posts the second one alone, with the next free number.
    registerAccountingProcedures();
    ui.clear();
    EXPECT_EQ(postea(lunes, martes).numeros, QList<qint32>{2});
    EXPECT_TRUE(posteada(11));
    EXPECT_EQ(pagada(101), QStringLiteral("T"));
    EXPECT_EQ(publicados(), (QStringList{QStringLiteral("10:1"), QStringLiteral("11:2")}));
    coherente();
}

TEST_F(PolizasFallasTest, AFallaAtTheCompanyCommitDeletesTheEntryAgain)
{
    // A reference that only the commit checks: the company database refuses the whole day.
    envuelve("COM_Corvi_ActualizaReporteCompromisoOC", [](db::Connection& cnn, const QVariantList& a) {
        if (MenuModulo::NzLargo(a.value(7)) == 101)
            cnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (99999, ?)"),
                        {dt(QDate(2024, 3, 5))});
    });
    const ResultadoPoliza r = postea(lunes, martes);
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(r.numeros, QList<qint32>{1});
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().endsWith(QStringLiteral(" - 547"))) << ui.messages().first().toStdString();
    EXPECT_EQ(polizas(), QList<int>{1});
    EXPECT_EQ(lineasDe(2), 0);
    EXPECT_FALSE(posteada(11));
    EXPECT_EQ(pagada(101), QString());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 101")), 0);
    coherente();
}

TEST_F(PolizasFallasTest, AStopBetweenTheCommitsIsSettledByTheNextRun)
{
    // The accounting side of Monday committed, then the program stopped: the company side never
    // committed.
    ASSERT_EQ(lunesHastaElParo(false), 1);
    ASSERT_EQ(lineasDe(1), 3);
    ASSERT_EQ(pendientes(), 1);
    ASSERT_FALSE(posteada(10));

    // The next run deletes the orphan entry before it posts, then posts Monday once.
    const ResultadoPoliza r = postea(lunes, martes);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(r.numeros, (QList<qint32>{1, 2}));
    EXPECT_EQ(lineasDe(1), 3);
    EXPECT_TRUE(posteada(10));
    EXPECT_TRUE(posteada(11));
    EXPECT_EQ(publicados(), (QStringList{QStringLiteral("10:1"), QStringLiteral("11:2")}));
    coherente();
}

TEST_F(PolizasFallasTest, AStopAfterTheCompanyCommitKeepsTheEntryAndPostsNothingAgain)
{
    // Both sides of Monday committed, then the program stopped before the pending row went.
    ASSERT_EQ(lunesHastaElParo(true), 1);
    ASSERT_EQ(pendientes(), 1);
    const ResultadoPoliza r = postea(lunes, lunes, QStringLiteral("2"));
    EXPECT_TRUE(r.numeros.isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se encontro información que procesar.")});
    EXPECT_EQ(polizas(), QList<int>{1});
    EXPECT_EQ(lineasDe(1), 3);
    EXPECT_EQ(publicados(), QStringList{QStringLiteral("10:1")});
    coherente();
}

TEST_F(PolizasFallasTest, AnotherWorkstationsRecentPendingEntryIsLeftAlone)
{
    auto pendiente = [&](int numero, const QString& estacion, const QDateTime& escrito) {
        conta->ejecuta(
            QStringLiteral("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCNC1, PCNC2, "
                           "PMUSUARIO) VALUES ('', 3, 'D', ?, ?, 0, 1, 1)"),
            {numero, dt(QDate(2024, 3, 1))});
        conta->ejecuta(
            QStringLiteral("INSERT INTO \"Polizas En Proceso\" (PTPOL, PNPOL, PMUSUARIO, PMES, PFEC, BASEEMPRESA, "
                           "EMPRESA, VENTANA, ESTACION, PMFECHA) VALUES ('D', ?, 1, 3, ?, ?, 1, "
                           "'Cont_GenPoliza', ?, ?)"),
            {numero, dt(QDate(2024, 3, 1)), IdentidadBaseEmpresa(), estacion, escrito});
    };
    // Another workstation may be between its two commits right now; one a day old has stopped.
    pendiente(50, QStringLiteral("ESTACION-2"), QDateTime::currentDateTime());
    pendiente(51, QStringLiteral("ESTACION-2"), QDateTime::currentDateTime().addDays(-2));
    ModContabilidad::AbreConexionContable();
    SaldaPolizasEnProceso();
    ModContabilidad::CierraConexionContable();
    EXPECT_EQ(lineasDe(50), 1);
    EXPECT_EQ(lineasDe(51), 0);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT PNPOL FROM \"Polizas En Proceso\"")), 50);
}

// Two sessions of one terminal server share the workstation's name. The second one's run starts
// (and settles what it finds pending) between the first one's two commits: the first one's
// entry is its own, alive, and stays; its day ends whole.
TEST_F(PolizasFallasTest, AnotherSessionOfTheSameWorkstationLeavesALiveSessionsEntryAlone)
{
    const EntradaPoliza e = entradaPoliza(QStringLiteral("1"), lunes, lunes);
    GeneradorPolizas g(entradas, e);
    ResultadoPoliza r;
    ASSERT_TRUE(g.Verifica(r));
    ModContabilidad::AbreConexionContable();
    gCnn.BeginTrans();
    const GeneradorPolizas::LineasDelDia lineas = g.LeeLineas(lunes);
    const qint32 numero = g.EscribeEnContabilidad(lunes, 1, lineas);
    ASSERT_EQ(pendientes(), 1);
    {
        db::Connection empresa, contable;
        empresa.open(gCnn.info());
        contable.open(gCnnContable.info());
        SaldaPolizasEnProceso(empresa, contable, db::newSessionToken());
        empresa.close();
        contable.close();
    }
    EXPECT_EQ(lineasDe(numero), 3);
    g.MarcaEnEmpresa(lunes, numero, lineas);
    gCnn.CommitTrans();
    g.TerminaPendiente(lunes, numero);
    ModContabilidad::CierraConexionContable();
    EXPECT_EQ(lineasDe(numero), 3);
    EXPECT_TRUE(posteada(10));
    EXPECT_EQ(publicados(), QStringList{QStringLiteral("10:1")});
    coherente();
}

// A pending row is settled by its own session, or by another once its owner no longer holds its
// lock, whatever its age; a row without a token (written by a former version) only once a day
// old. The workstation's name plays no part.
TEST_F(PolizasFallasTest, APendingRowIsSettledByItsOwnerOrOnceItsOwnerIsGone)
{
    db::Connection otraSesion;
    otraSesion.open(gCnn.info());
    db::SessionLock viva;
    const QString fichaViva = db::newSessionToken();
    viva.hold(otraSesion, fichaViva);
    AseguraCandadoSesion();
    const QDateTime ahora = QDateTime::currentDateTime();
    struct Caso {
        int numero;
        QString sesion;
        QDateTime escrito;
        bool saldada;
    };
    const QList<Caso> casos = {
        {50, gFichaSesion, ahora, true},           // this session's own
        {51, fichaViva, ahora.addDays(-7), false}, // a session still running
        {52, db::newSessionToken(), ahora, true},  // a session gone
        {53, QString(), ahora, false},             // no token, recent
        {54, QString(), ahora.addDays(-2), true},  // no token, two days old
    };
    for (const Caso& c : casos) {
        conta->ejecuta(
            QStringLiteral("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCNC1, PCNC2, "
                           "PMUSUARIO) VALUES ('', 3, 'D', ?, ?, 0, 1, 1)"),
            {c.numero, dt(QDate(2024, 3, 1))});
        conta->ejecuta(QStringLiteral("INSERT INTO \"Polizas En Proceso\" (PTPOL, PNPOL, PMUSUARIO, PMES, PFEC, "
                                      "BASEEMPRESA, EMPRESA, VENTANA, ESTACION, PMFECHA, SESION) VALUES ('D', ?, 1, 3, "
                                      "?, ?, 1, 'Cont_GenPoliza', ?, ?, ?)"),
                       {c.numero, dt(QDate(2024, 3, 1)), IdentidadBaseEmpresa(), gNombreComputadora, c.escrito,
                        c.sesion.isNull() ? QStringLiteral("") : c.sesion});
    }
    ModContabilidad::AbreConexionContable();
    SaldaPolizasEnProceso();
    ModContabilidad::CierraConexionContable();
    for (const Caso& c : casos)
        EXPECT_EQ(lineasDe(c.numero), c.saldada ? 0 : 1) << c.numero;
    EXPECT_EQ(pendientes(), 2);
    viva.release();
    otraSesion.close();
}

// The link goes while the company's commit is on its way (here the commit was taken and its
// answer lost): the entry and its pending row stay, the run says it failed, and the next run
// finds the company's marks and keeps the entry, dropping only the pending row.
TEST_F(PolizasFallasTest, ACommitWhoseAnswerIsLostIsSettledByWhatIsStored)
{
    class SinRespuesta : public GeneradorPolizas {
    public:
        using GeneradorPolizas::GeneradorPolizas;

    protected:
        void ConfirmaEmpresa() override
        {
            GeneradorPolizas::ConfirmaEmpresa();
            throw db::DbError(db::native::ConnectionLost, QStringLiteral("se perdió la conexión"));
        }
    };
    const EntradaPoliza e = entradaPoliza(QStringLiteral("1"), lunes, lunes);
    SinRespuesta g(entradas, e);
    const ResultadoPoliza r = g.Ejecuta();
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Se perdió la conexión con la base de datos mientras se "
                                                        "guardaba la póliza del día 04/03/2024: la siguiente "
                                                        "generación de pólizas la deja completa o la deshace.")});
    EXPECT_EQ(lineasDe(1), 3);
    EXPECT_TRUE(posteada(10));
    EXPECT_EQ(pendientes(), 1);

    ui.clear();
    EXPECT_EQ(postea(lunes, martes).numeros, QList<qint32>{2});
    EXPECT_EQ(lineasDe(1), 3);
    EXPECT_EQ(publicados(), (QStringList{QStringLiteral("10:1"), QStringLiteral("11:2")}));
    coherente();
}

} // namespace
} // namespace talvero::test
