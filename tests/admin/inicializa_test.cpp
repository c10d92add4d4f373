// The initialisation of a company database: its access word, the refusal while another
// workstation is connected, the backup first, and the deletions in one transaction.
#include "admin/inicializa.h"
#include "admin/respaldo_fixture.h"
#include "admin/ui/frminicializabase.h"
#include "core/procedures.h"
#include "core/db/sessionlock.h"
#include "core/sesion/session.h"
#include "support/ventanas.h"

#include <QDir>
#include <QLineEdit>

namespace talvero::test {
namespace {

using InicializaTest = RespaldoTest;

// The table name is joined into the SQL because a table name cannot be bound as a value, so pass
// fixed names only. COUNT(*) returns one row even for an empty table, so the value is read without
// testing for the end.
int cuenta(const QString& tabla)
{
    return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toInt();
}

// Counts the rows before the run and compares after it: the document tables must reach zero, the
// catalogues must keep their exact counts. A second run on the emptied database must then end the
// same way.
TEST_F(InicializaTest, TheDemoCompanyKeepsItsCatalogsAndLosesItsDocumentsAfterABackup)
{
    registerCoreProcedures();
    // Emptied first, so that the company rows counted below are those the demo load leaves and not
    // any from before it.
    gCnn.execute(QStringLiteral("DELETE FROM GEN_Empresa"));
    loadDemoCompany(gCnn);
    const QStringList documentos{QStringLiteral("COM_SolicMaterialC"), QStringLiteral("COM_OrdenCOMPRA"),
                                 QStringLiteral("INV_Kardex"), QStringLiteral("INV_Existencias")};
    const QStringList catalogos{QStringLiteral("GEN_Producto"), QStringLiteral("GEN_Proveedor"),
                                QStringLiteral("GEN_Empresa"), QStringLiteral("AU_Usuario")};
    // One sum is enough here: it only has to show that there was something to delete, or the
    // checks for zero afterwards would also pass on an empty load.
    int antes = 0;
    for (const QString& t : documentos)
        antes += cuenta(t);
    ASSERT_GT(antes, 0) << "the demo holds documents";
    // Kept in the order of catalogos, since the comparison after the run pairs both lists by
    // index.
    QList<int> enCatalogos;
    for (const QString& t : catalogos)
        enCatalogos << cuenta(t);

    // Consecutive calls with the same text are folded into one entry: texts A, A, B give A, B. The
    // checks below can then look at the stages without depending on how many steps each one
    // reports.
    QStringList grupos;
    ASSERT_TRUE(InicializaBase::Ejecuta(gCnn, [&](int, const QString& texto) {
        if (grupos.isEmpty() || grupos.last() != texto) grupos << texto;
    })) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Proceso concluido satisfactoriamente"));
    for (const QString& t : documentos)
        EXPECT_EQ(cuenta(t), 0) << t.toStdString();
    for (int i = 0; i < catalogos.size(); ++i)
        EXPECT_EQ(cuenta(catalogos[i]), enCatalogos[i]) << catalogos[i].toStdString();
    EXPECT_TRUE(grupos.contains(QStringLiteral("Proceso: Borrando ordenes de compra")));
    EXPECT_EQ(grupos.last(), QStringLiteral("Proceso: completo"));
    // The backup came first and holds what was deleted.
    const QStringList copias = QDir(carpeta.path()).entryList({nombreSesion() + QStringLiteral("_*BAK")}, QDir::Files);
    ASSERT_EQ(copias.size(), 1);
    EXPECT_EQ(db::backupEngine(carpeta.filePath(copias.first())), gCnn.engine());

    // Once more: nothing more to delete, the same end.
    ui.clear();
    // The messages were cleared before this run, so the comparison of the whole list also shows
    // that no question or refusal preceded the closing message.
    ASSERT_TRUE(InicializaBase::Ejecuta(gCnn));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Proceso concluido satisfactoriamente")});
}

TEST_F(InicializaTest, RefusedWhileAnotherWorkstationIsConnected)
{
    // This single log row is the witness: a completed initialisation empties the table, so a count
    // still at 1 shows that nothing was deleted.
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion) VALUES (1, CURRENT_TIMESTAMP, 0, 1)"));
    otraEstacion(gCnn, QStringLiteral("ALMACEN"));
    // Queued before the call because the question about the connected workstations is asked inside
    // it. Answering No does not let the run go on; it still ends with the in-use message.
    ui.answer(vbNo);
    EXPECT_FALSE(InicializaBase::Ejecuta(gCnn));
    EXPECT_EQ(ui.messages().last(), SQLServer::kMensajeEnUso);
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Bitacora")), 1);
    // The refusal comes before the backup step, so not even a copy is left in the folder.
    EXPECT_TRUE(QDir(carpeta.path()).entryList({QStringLiteral("*BAK")}, QDir::Files).isEmpty());
}

// Another session of this same workstation (the program opened twice, a terminal server) is
// told only by its lock on the database: the initialisation waits for it to end.
TEST_F(InicializaTest, RefusedWhileAnotherSessionOfThisWorkstationHoldsTheDatabase)
{
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion) VALUES (1, CURRENT_TIMESTAMP, 0, 1)"));
    AseguraCandadoSesion(); // this session's own lock, as the login takes it
    // The second connection uses the same database settings, but with session reuse turned off:
    // the lock has to belong to a session other than gCnn's for the refusal to mean anything.
    db::ConnectionInfo info = gCnn.info();
    info.reuseSession = false;
    db::Connection otraCnn;
    otraCnn.open(info);
    // Held by pointer so that the lock can be dropped halfway through the test. It is declared
    // after its connection, so on an early exit it is also destroyed before it.
    auto otra = std::make_unique<db::SessionLock>();
    otra->hold(otraCnn, db::newSessionToken());
    EXPECT_FALSE(InicializaBase::Ejecuta(gCnn));
    EXPECT_EQ(ui.messages().last(), SQLServer::kMensajeEnUso);
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Bitacora")), 1);
    // Once that session has ended, the initialisation goes on.
    otra.reset();
    // The lock has been released by now; its connection is closed only afterwards.
    otraCnn.close();
    ui.clear();
    EXPECT_TRUE(InicializaBase::Ejecuta(gCnn));
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Bitacora")), 0);
}

// Of the debts of earlier years only those a payment that is not cancelled settles go, matched
// on kind, year and folio.
TEST_F(InicializaTest, PriorYearDebtsGoOnlyWhenPaid)
{
    // Cheque 1 stands, cheque 2 is cancelled ('B').
    for (const auto& [cheque, estatus] : {std::pair{1, "G"}, std::pair{2, "B"}})
        gCnn.execute(QStringLiteral("INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_Estatus) VALUES (?, ?, ?)"),
                     {cheque, QDateTime(QDate(2024, 1, 15), QTime(0, 0)), QString::fromLatin1(estatus)});
    // Each entry is cheque, kind, year, folio. The results below show kind 3 settling orders and
    // kind 4 receipts. The last entry pays folio 12 under year 0, so it does not settle order
    // 2023/12.
    for (const auto& [cheque, tipo, anio, folio] :
         {std::tuple{1, 3, 2023, 10}, std::tuple{2, 3, 2023, 11}, std::tuple{1, 4, 2023, 20}, std::tuple{1, 3, 0, 12}})
        gCnn.execute(
            QStringLiteral("INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {cheque, tipo, anio, QString::number(folio), folio});
    // Each case differs from the paid order 2023/10 in one respect, and queda tells whether the
    // order must survive. Order 2022/10, for instance, shares the folio but not the year, so it
    // stays.
    const struct {
        const char* caso;
        int anio;
        int folio;
        bool queda;
    } ordenes[] = {
        {"paid by a standing cheque", 2023, 10, false},
        {"paid only by a cancelled cheque", 2023, 11, true},
        {"the paid folio of another year", 2022, 10, true},
        {"not paid", 2023, 12, true},
        {"folio of a receipt paid, not of an order", 2023, 20, true},
    };
    // Every order gets a header, a detail and an invoice row under the same year and folio,
    // because the three have to go or stay together.
    for (const auto& o : ordenes) {
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio) VALUES (?, ?)"),
                     {o.anio, o.folio});
        gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASOrdenesD (OCD_Anio, OCD_Folio) VALUES (?, ?)"),
                     {o.anio, o.folio});
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc) VALUES (1, ?, ?)"),
            {o.anio, o.folio});
    }
    gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio) VALUES (2023, 20)"));
    // Folio 10 is paid only by a kind 3 line, which is for the order of that number. A match on
    // year and folio without the kind would delete this receipt too.
    gCnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio) VALUES (2023, 10)"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc) VALUES (2, 2023, 20)"));

    // The run deletes the cheques as well, so which debts are paid has to be settled while the
    // payment lines can still be read.
    ASSERT_TRUE(InicializaBase::Ejecuta(gCnn));
    for (const auto& o : ordenes) {
        SCOPED_TRACE(o.caso);
        // All three statements take the year first and then the folio, so one argument list serves
        // them; each must count 1 for an order that stays and 0 for one that goes.
        for (const char* sql : {"SELECT COUNT(*) FROM CXP_ADEFASOrdenes WHERE OCE_Anio = ? AND OCE_Folio = ?",
                                "SELECT COUNT(*) FROM CXP_ADEFASOrdenesD WHERE OCD_Anio = ? AND OCD_Folio = ?",
                                "SELECT COUNT(*) FROM CXP_ADEFASDetalleFacturas WHERE FAC_TipoDoc = 1 AND FAC_Anio = ? "
                                "AND FAC_FolioDoc = ?"})
            EXPECT_EQ(gCnn.execute(QString::fromLatin1(sql), {o.anio, o.folio}).value(0).toInt(), o.queda ? 1 : 0)
                << sql;
    }
    // The receipt 2023/20 was paid (kind 4), the receipt 2023/10 was not.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ROE_Folio FROM CXP_ADEFASRecibos")).value(0).toInt(), 10);
    // The check above reads only the first row; this count makes it the only one.
    EXPECT_EQ(cuenta(QStringLiteral("CXP_ADEFASRecibos")), 1);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM CXP_ADEFASDetalleFacturas WHERE FAC_TipoDoc = 2"))
                  .value(0)
                  .toInt(),
              0);
    // The payments themselves went too.
    EXPECT_EQ(cuenta(QStringLiteral("CXP_Cheques")), 0);
}

// Drives the window by keystrokes alone. Refused words must leave the log row in place, and the
// exact word must empty the table.
TEST_F(InicializaTest, TheWindowRefusesAnAccessWordThatIsNotExactlyTheSetOne)
{
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion) VALUES (1, CURRENT_TIMESTAMP, 0, 1)"));
    frmInicializaBase w;
    muestraActiva(w);
    // The keystrokes below name no target field, so the test stops here unless the access word
    // field has the focus.
    ASSERT_EQ(QApplication::focusWidget(), w.txtContrasena);
    // One word has a trailing blank and the other is in lower case: the comparison neither trims
    // nor ignores case.
    for (const char* palabra : {"VaciarBaseXZ ", "vaciarbasexz"}) {
        SCOPED_TRACE(palabra);
        ui.clear();
        teclea(QString::fromLatin1(palabra));
        pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Contraseña incorrecta")});
        // The field is emptied after a refusal; otherwise the next word typed would be added to
        // the rejected one.
        EXPECT_TRUE(w.txtContrasena->text().isEmpty());
        EXPECT_EQ(cuenta(QStringLiteral("GEN_Bitacora")), 1);
    }
    ui.clear();
    teclea(QStringLiteral("VaciarBaseXZ"));
    // Alt+A starts the run here, while the refused words were sent with Return, so both ways of
    // confirming are exercised.
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Proceso concluido satisfactoriamente")});
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Bitacora")), 0);
}

} // namespace
} // namespace talvero::test
