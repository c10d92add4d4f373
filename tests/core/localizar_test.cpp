// The lookup dialog: the statements its fields build, typed words reaching SQL as values, and a
// person driving it with the keyboard (type, Enter, arrows, Enter: the key comes back).
#include "core/documento/localizar_busqueda.h"
#include "core/platform/ui/grid.h"
#include "core/ui/localizar.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace talvero::test {
namespace {

// Tests the lookup dialogs at two levels: the SQL text and bound values built from a
// LocalizarCampos, and the live dialogs searching a test database through gCnn. This function
// gives the field set both levels start from; the statement cases alter a fresh copy, and the
// fixture assigns it to a real Localizar. Many dialog tests add rows behind the dialog's back, so
// that the listed keys tell whether a search really ran. The messages recorded by the test UI are
// expected to stay empty, since a failed statement would otherwise look like an empty list.
LocalizarCampos generos()
{
    LocalizarCampos c;
    c.FldEnca = QStringLiteral("Catálogo de Géneros de Productos");
    c.DabaseName = QStringLiteral("PRU_Genero");
    c.FldName = QStringLiteral("TIP_Descripcion");
    c.FldCve = QStringLiteral("TIP_Clave");
    c.FldCveMaxLen = 2;
    c.FldFind = 1;
    return c;
}

TEST(LocalizarConsulta, BuildsOneStatementWithTheTypedWordsAsValues)
{
    // One case: a change to the base fields, the typed text, and the exact statement and values
    // expected. The values must stand in the order of the question marks.
    struct Caso {
        std::function<void(LocalizarCampos&)> ajusta;
        QString texto;
        QString sql;
        QVariantList valores;
    };
    const QString base = QStringLiteral("SELECT TIP_Clave, TIP_Descripcion FROM PRU_Genero");
    // The doubled backslash is a single one in the SQL, the character put before a typed percent
    // sign or underscore to make it literal.
    const QString palabra = QStringLiteral("UPPER(TIP_Descripcion) LIKE ? ESCAPE '\\'");
    // In the first case the double space yields no empty word: two words come out, each
    // upper-cased, wrapped in percent signs and tested by its own LIKE, joined with AND.
    const QList<Caso> casos{
        {[](LocalizarCampos&) {},
         QStringLiteral("papel  bond"),
         base + QStringLiteral(" WHERE TIP_Clave <> ? AND ") + palabra + QStringLiteral(" AND ") + palabra +
             QStringLiteral(" ORDER BY TIP_Descripcion"),
         {QStringLiteral("0"), QStringLiteral("%PAPEL%"), QStringLiteral("%BOND%")}},
        // No key test, no words, no parents: no WHERE at all.
        {[](LocalizarCampos& c) { c.TipoFldCve = 2; },
         QString(),
         base + QStringLiteral(" ORDER BY TIP_Descripcion"),
         {}},
        // Three levels asked but the second level's column is blank: no parent at all.
        {[](LocalizarCampos& c) {
             c.FldFind = 3;
             c.FldSCve = QStringLiteral("LIN_Clave");
             c.FldSVal = 5;
         },
         QString(),
         base + QStringLiteral(" WHERE TIP_Clave <> ? ORDER BY TIP_Descripcion"),
         {QStringLiteral("0")}},
        // A numeric key, one parent given as a quoted text, the extra condition, the order.
        {[](LocalizarCampos& c) {
             // The parent's value arrives as an SQL literal and is bound without its quotes, the
             // doubled apostrophe made single: O'05. The extra condition is put in parentheses, so
             // its OR cannot loosen the key and parent tests around it.
             c.TipoFldCve = 1;
             c.FldFind = 2;
             c.FldSCve = QStringLiteral("LIN_Clave");
             c.FldSVal = QStringLiteral("'O''05'");
             c.FldFiltro = QStringLiteral("TIP_Clave <> 9 OR TIP_Clave = 8");
             c.OrderBy = QStringLiteral("TIP_Clave ASC");
         },
         QStringLiteral("50%_x"),
         base + QStringLiteral(" WHERE TIP_Clave <> ? AND LIN_Clave = ? AND (TIP_Clave <> 9 OR TIP_Clave = 8) AND ") +
             palabra + QStringLiteral(" ORDER BY TIP_Clave ASC"),
         {QStringLiteral("0"), QStringLiteral("O'05"), QStringLiteral("%50\\%\\_X%")}},
        // The extra condition's values are bound where its marks stand, between the parents'
        // and the words': nothing of them reaches the statement's text.
        {[](LocalizarCampos& c) {
             c.FldFind = 2;
             c.FldSCve = QStringLiteral("LIN_Clave");
             c.FldSVal = 5;
             c.FldFiltro = QStringLiteral("TIP_Descripcion <> ? AND EMP_Clave = ?");
             c.FldFiltroValores = {QStringLiteral("O'HARA') OR ('1' = '1"), 7};
         },
         QStringLiteral("bond"),
         base +
             QStringLiteral(
                 " WHERE TIP_Clave <> ? AND LIN_Clave = ? AND (TIP_Descripcion <> ? AND EMP_Clave = ?) AND ") +
             palabra + QStringLiteral(" ORDER BY TIP_Descripcion"),
         {QStringLiteral("0"), 5, QStringLiteral("O'HARA') OR ('1' = '1"), 7, QStringLiteral("%BOND%")}},
        // A third column is listed and searched instead of the description.
        {[](LocalizarCampos& c) {
             // Only the searched column changes: the order stays by description. FldAgrupa adds
             // its condition after the words and binds no value.
             c.FldName1 = QStringLiteral("TIP_Nota");
             c.FldAgrupa = true;
         },
         QStringLiteral("a"),
         QStringLiteral("SELECT TIP_Clave, TIP_Descripcion, TIP_Nota FROM PRU_Genero WHERE TIP_Clave <> ? AND "
                        "UPPER(TIP_Nota) LIKE ? ESCAPE '\\' AND CLI_Esagrupador = 1 ORDER BY TIP_Descripcion"),
         {QStringLiteral("0"), QStringLiteral("%A%")}},
    };
    // The fields are made anew each time round, so one case's changes cannot reach the next. The
    // index names the failing case.
    for (int i = 0; i < casos.size(); ++i) {
        LocalizarCampos c = generos();
        casos.at(i).ajusta(c);
        const ConsultaLocalizar consulta = ConsultaLocalizarLista(c, casos.at(i).texto);
        EXPECT_EQ(consulta.sql, casos.at(i).sql) << i;
        EXPECT_EQ(consulta.valores, casos.at(i).valores) << i;
    }

    // Digits alone are looked up as an exact product code. Other text is one single LIKE value,
    // not split into words as in the general dialog, and blank text binds nothing.
    EXPECT_EQ(ConsultaLocalizarProd(QStringLiteral("123")).valores, QVariantList{QStringLiteral("123")});
    EXPECT_TRUE(ConsultaLocalizarProd(QStringLiteral("123")).sql.contains(QStringLiteral("PRD_Codigo = ?")));
    EXPECT_EQ(ConsultaLocalizarProd(QStringLiteral("tornillo 3/8")).valores,
              QVariantList{QStringLiteral("%TORNILLO 3/8%")});
    EXPECT_TRUE(ConsultaLocalizarProd(QStringLiteral("  ")).valores.isEmpty());
}

// Gives each test a small table and a dialog set up for it but not shown. Tests either call busca,
// which needs no window, or muestraActivo first when they send keys.
class LocalizarTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the statements below run on gCnn.
        CompanyDbTest::SetUp();
        gCnn.execute(QStringLiteral("CREATE TABLE PRU_Genero (TIP_Clave VARCHAR(2) NOT NULL PRIMARY KEY, "
                                    "TIP_Descripcion VARCHAR(60) NOT NULL)"));
        // The rows are picked to tell searches apart: '0' must stay hidden, 03 holds an
        // apostrophe, and 04 and 05 differ only in what follows the 50, so a percent sign taken as
        // a wildcard would find both.
        gCnn.execute(QStringLiteral("INSERT INTO PRU_Genero (TIP_Clave, TIP_Descripcion) VALUES ('0', 'NINGUNO'), "
                                    "('01', 'PAPEL BOND CARTA'), ('02', 'PAPEL BOND OFICIO'), ('03', 'PAPEL O''HARA'), "
                                    "('04', 'ALGODON 50%'), ('05', 'ALGODON 50 POR CIENTO'), ('06', 'TINTA NEGRA')"));
        dialogo = std::make_unique<Localizar>();
        // The cast assigns just the LocalizarCampos part of the dialog and leaves its widgets
        // alone.
        static_cast<LocalizarCampos&>(*dialogo) = generos();
        // Starts at zero, so a test can tell that nothing was chosen.
        dialogo->CodigoSalida = 0;
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture takes down what it works on.
        dialogo.reset();
        CompanyDbTest::TearDown();
    }

    // The keys the list shows, in order.
    QStringList claves() const
    {
        QStringList out;
        // Row 0 is the heading, and the blank rows that fill up the list are skipped by their
        // empty key.
        for (int r = 1; r < dialogo->Fg->Rows(); ++r)
            if (!dialogo->Fg->TextMatrix(r, 0).isEmpty()) out << dialogo->Fg->TextMatrix(r, 0);
        return out;
    }

    // Searches without key events, calling Busca directly once the text is in place.
    void busca(const QString& texto)
    {
        dialogo->rtxtbox1->setText(texto);
        dialogo->Busca();
    }

    // Key events and focus checks need an active window, so this waits for it. ASSERT_TRUE needs a
    // function that returns void.
    void muestraActivo()
    {
        dialogo->show();
        QApplication::setActiveWindow(dialogo.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    }

    std::unique_ptr<Localizar> dialogo;
};

TEST_F(LocalizarTest, TypedWordsAreSoughtAsTyped)
{
    busca(QString());
    // 05 comes before 04 because, after the common "ALGODON 50", a space sorts before a percent
    // sign.
    EXPECT_EQ(claves(),
              (QStringList{QStringLiteral("05"), QStringLiteral("04"), QStringLiteral("01"), QStringLiteral("02"),
                           QStringLiteral("03"), QStringLiteral("06")})); // key '0' left out, by description
    EXPECT_EQ(dialogo->Cantidad->text(), QStringLiteral("6"));
    busca(QStringLiteral("o'hara"));
    EXPECT_EQ(claves(), QStringList{QStringLiteral("03")});
    busca(QStringLiteral("50%"));
    EXPECT_EQ(claves(), QStringList{QStringLiteral("04")});
    // Word order and repeated spaces do not matter, but every word must be present, so PAPEL
    // O'HARA is left out.
    busca(QStringLiteral("bond   papel"));
    EXPECT_EQ(claves(), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    // Two matches are followed by eight blank rows.
    EXPECT_EQ(dialogo->Fg->Rows(), 11); // a heading and ten rows at least
    // Split at its spaces into three words, each bound as a value. No description holds them, so
    // the list is empty; run as SQL, the OR would have listed rows.
    busca(QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(claves().isEmpty());
    EXPECT_EQ(dialogo->Cantidad->text(), QStringLiteral("0"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(LocalizarTest, TheSameSearchTwiceRunsOnceWhileTheListShowsRows)
{
    busca(QStringLiteral("tinta"));
    ASSERT_EQ(claves(), QStringList{QStringLiteral("06")});
    // Added behind the dialog's back: this row matches "tinta" too, so it would show up if the
    // search ran again.
    gCnn.execute(QStringLiteral("INSERT INTO PRU_Genero (TIP_Clave, TIP_Descripcion) VALUES ('07', 'TINTA AZUL')"));
    dialogo->Busca(); // re-activated: the list already shows this search
    EXPECT_EQ(claves(), QStringList{QStringLiteral("06")});
    busca(QStringLiteral("tinta ")); // trimmed, the same text
    EXPECT_EQ(claves(), QStringList{QStringLiteral("06")});
    // A different text does run, and finds the row that the two calls before did not read.
    busca(QStringLiteral("tinta azul"));
    EXPECT_EQ(claves(), QStringList{QStringLiteral("07")});

    // After a search that found nothing, the next activation searches again.
    busca(QStringLiteral("verde"));
    gCnn.execute(QStringLiteral("INSERT INTO PRU_Genero (TIP_Clave, TIP_Descripcion) VALUES ('08', 'TINTA VERDE')"));
    // The text is still "verde", but the list shows no rows, so the search is not skipped and the
    // new row appears.
    dialogo->Busca();
    EXPECT_EQ(claves(), QStringList{QStringLiteral("08")});
}

TEST_F(LocalizarTest, APersonFindsAndChoosesWithTheKeyboard)
{
    // The text set beforehand is moved to the search box on showing, searched at once and then
    // cleared from the field, so it serves a single showing.
    dialogo->FldTxtBUS = QStringLiteral("papel");
    muestraActivo();
    EXPECT_EQ(dialogo->rtxtbox1->text(), QStringLiteral("papel"));
    EXPECT_TRUE(dialogo->FldTxtBUS.isEmpty());
    EXPECT_EQ(claves().size(), 3);

    dialogo->rtxtbox1->setFocus();
    dialogo->rtxtbox1->clear();
    QTest::keyClicks(dialogo->rtxtbox1, QStringLiteral("bond"));
    QTest::keyClick(dialogo->rtxtbox1, Qt::Key_Return); // searches and goes to the list
    EXPECT_EQ(claves(), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_TRUE(dialogo->Fg->hasFocus());
    // The first row under the heading is selected on entering the list.
    EXPECT_EQ(dialogo->Fg->Row(), 1);

    // Escape in the list only moves the focus back; the dialog stays open.
    QTest::keyClick(dialogo->Fg, Qt::Key_Escape); // back to the search box
    EXPECT_TRUE(dialogo->rtxtbox1->hasFocus());
    EXPECT_TRUE(dialogo->isVisible());
    // From the search box, Down enters the list with row 1 still selected, which is why one more
    // Down reaches row 2.
    QTest::keyClick(dialogo->rtxtbox1, Qt::Key_Down);
    EXPECT_TRUE(dialogo->Fg->hasFocus());
    QTest::keyClick(dialogo->Fg, Qt::Key_Down);
    EXPECT_EQ(dialogo->Fg->Row(), 2);
    QTest::keyClick(dialogo->Fg, Qt::Key_Return);

    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    // Row 2 holds key 02, handed back as text with its leading zero.
    EXPECT_EQ(dialogo->CodigoSalida.toString(), QStringLiteral("02"));
    EXPECT_EQ(dialogo->Descripcion, QStringLiteral("PAPEL BOND OFICIO"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(LocalizarTest, ABlankRowClosesWithoutChoosingAndUnloadForgetsTheOneUseFields)
{
    // A value with an apostrophe, bound beside the condition.
    dialogo->FldFiltro = QStringLiteral("TIP_Descripcion <> ?");
    // Bound to the mark in the condition, it removes key 03, so "papel" finds two rows instead of
    // three.
    dialogo->FldFiltroValores = {QStringLiteral("PAPEL O'HARA")};
    dialogo->FldSQlstr = QString();
    muestraActivo();
    busca(QStringLiteral("papel"));
    ASSERT_EQ(claves(), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    dialogo->Fg->setFocus();
    // Rows 1 and 2 hold the matches, so row 5 has no key to hand back.
    dialogo->Fg->setRow(5); // one of the blank rows that fill the list
    QTest::keyClick(dialogo->Fg, Qt::Key_Return);
    EXPECT_FALSE(dialogo->isVisible());
    // Still the zero set in SetUp: Enter on a blank row closes the dialog but does not touch the
    // result.
    EXPECT_EQ(dialogo->CodigoSalida.toInt(), 0);

    // The condition and its values are cleared together, as the marks of one go with the other.
    // The title and key column stay for the next use.
    dialogo->Unload();
    EXPECT_TRUE(dialogo->FldFiltro.isEmpty());
    EXPECT_TRUE(dialogo->FldFiltroValores.isEmpty());
    EXPECT_EQ(dialogo->FldEnca, QStringLiteral("Catálogo de Géneros de Productos"));
    EXPECT_EQ(dialogo->FldCve, QStringLiteral("TIP_Clave"));
    EXPECT_EQ(dialogo->faIndice(2, 1), 5);
}

TEST_F(LocalizarTest, AClosedCompanyConnectionReopensOnlyOnADatabaseThatIsThere)
{
    // SQLite by default creates a missing file when opening it, which is the case checked here; a
    // server has no such file to move away.
    if (usingPostgres()) GTEST_SKIP() << "a server never makes a database by connecting to it";
    busca(QStringLiteral("tinta"));
    ASSERT_EQ(claves(), QStringList{QStringLiteral("06")});
    // Taken while the connection is open, as the path is needed after it closes.
    const db::ConnectionInfo empresa = gCnn.info();
    gCnn.close();
    // The file can be moved because the connection is closed. If the move failed the checks below
    // would mean nothing, hence ASSERT_TRUE.
    ASSERT_TRUE(QFile::rename(empresa.path, empresa.path + QStringLiteral(".aparte")));
    busca(QStringLiteral("papel"));
    // The search must neither create an empty database at the old path nor leave the connection
    // open.
    EXPECT_FALSE(QFile::exists(empresa.path));
    EXPECT_FALSE(gCnn.isOpen());
    EXPECT_EQ(claves(), QStringList{QStringLiteral("06")}); // the list keeps what it showed

    // Back in its place, the next search opens it again.
    ASSERT_TRUE(QFile::rename(empresa.path + QStringLiteral(".aparte"), empresa.path));
    // This is the text of the search that failed, and the list still shows a row. It runs only
    // because a failed search is not remembered as the one on show.
    busca(QStringLiteral("papel"));
    EXPECT_EQ(claves().size(), 3);
}

TEST_F(LocalizarTest, TheProductDialogSearchesByCodeOrByTheWholeText)
{
    // The schema's own catalogue: unit 0 is its "none" row, the unit of a service.
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA'), (2, 'CAJA')"));
    // Code 123 is also the start of 1234, to tell an exact code from a prefix. Product 200 lacks
    // the slash, to tell the whole text from separate words, and product 300 uses unit 0.
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UnidadCompra) VALUES "
        "(1, '123', 'TORNILLO 3/8 X 2', 1), (2, '1234', 'TORNILLO 3/8 X 3', 2), (3, '200', 'TORNILLO 3 8', 1), "
        "(4, '300', 'SERVICIO DE FLETE', 0)"));
    LocalizarProd prod;
    // The same reading as claves, for this dialog's own list.
    auto codigos = [&] {
        QStringList out;
        for (int r = 1; r < prod.Fg->Rows(); ++r)
            if (!prod.Fg->TextMatrix(r, 0).isEmpty()) out << prod.Fg->TextMatrix(r, 0);
        return out;
    };
    prod.rtxtbox1->setText(QStringLiteral("123"));
    prod.Busca();
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("123")});
    // Column 2 shows the unit's description, not the number stored in the product.
    EXPECT_EQ(prod.Fg->TextMatrix(1, 2), QStringLiteral("PIEZA"));
    prod.rtxtbox1->setText(QStringLiteral("tornillo 3/8"));
    prod.Busca();
    // "TORNILLO 3 8" is left out because the slash is part of the text sought.
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("123"), QStringLiteral("1234")}));
    prod.rtxtbox1->clear();
    prod.Busca();
    EXPECT_EQ(codigos().size(), 4); // a service is listed with the blank unit of its "none" row
    EXPECT_EQ(prod.Cantidad->text(), QStringLiteral("4"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(LocalizarTest, TheProductDialogSearchesOnceOnOpeningAndAfreshEachShowing)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')"));
    // Adds a product whose code ends in its key padded to four digits, as "02 06 001 0001" for key
    // 1. All use unit 1, inserted just above.
    const auto producto = [](int clave, const char* descripcion) {
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, "
                           "PRD_UnidadCompra) VALUES (?, ?, ?, 1)"),
            {clave, QStringLiteral("02 06 001 %1").arg(clave, 4, 10, QChar(u'0')), QLatin1String(descripcion)});
    };
    producto(1, "TORNILLO 3/8");
    producto(2, "TUERCA 3/8");
    LocalizarProd prod;
    const auto cuantos = [&] {
        int n = 0;
        for (int r = 1; r < prod.Fg->Rows(); ++r)
            n += prod.Fg->TextMatrix(r, 0).isEmpty() ? 0 : 1;
        return n;
    };
    // Showing lists the catalogue; the activation that follows finds the list showing that
    // search and does not read it again (a product added between them is not listed yet).
    prod.show();
    producto(3, "TORNILLO 1/2");
    QApplication::setActiveWindow(&prod);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prod));
    // Product 3 is already in the table, so a count of 3 here would mean a second reading on
    // activation.
    EXPECT_EQ(cuantos(), 2);
    EXPECT_EQ(prod.Cantidad->text(), QStringLiteral("2"));

    // Another text searches; the same text again (Enter pressed twice) does not.
    QTest::keyClicks(prod.rtxtbox1, QStringLiteral("tornillo"));
    QTest::keyClick(prod.rtxtbox1, Qt::Key_Return);
    // The count is 2 again but of other rows: products 1 and 3, with the TUERCA gone.
    EXPECT_EQ(cuantos(), 2);
    // It matches the text on show, so it would raise the count to 3 if Busca read the table again.
    producto(4, "TORNILLO 1/4");
    prod.Busca();
    EXPECT_EQ(cuantos(), 2);

    // Shown again, the dialog searches afresh.
    prod.Unload();
    prod.show();
    QApplication::setActiveWindow(&prod);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prod));
    // The new showing searches again with "tornillo" still in the box: products 1, 3 and 4. An
    // emptied box would have listed all four.
    EXPECT_EQ(cuantos(), 3);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
} // namespace talvero::test
