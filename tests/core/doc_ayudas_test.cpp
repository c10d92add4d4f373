// The capture windows' small helpers: key filters, Enter and Esc as field movement, grid cell
// moves and limits, path and file helpers, and enabling dependent controls.
#include "core/servicios/globales_archivos.h"
#include "core/servicios/globales_teclado.h"
#include "core/ui/globales_controles.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/rgenerales_teclado.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace talvero::test {
namespace {

TEST(DocAyudas, KeyFiltersAcceptWhatTheFieldTakes)
{
    struct Caso {
        int resultado;
        int esperado;
    };
    // The filters work on a variable, so both lambdas load k first and hand it over. Sharing it is
    // harmless because each returned value is stored in its case before the next call overwrites
    // k.
    int k = 0;
    auto filtraDigitos = [&](int key, const QString& extras) {
        k = key;
        return GLOBALES::FiltraDigitos(k, extras);
    };
    auto filtraLetras = [&](int key, const QString& extras) {
        k = key;
        return GLOBALES::FiltraLetras(k, extras);
    };
    // A filter returns the key to let it through and 0 to drop it. FiltraDecimal also receives the
    // text typed so far, which is how it can refuse a second point. Backspace (8) and Enter (13)
    // pass. A key matched through the extras keeps its own case: 'x' against "X" comes back as
    // 'x'.
    const QList<Caso> casos{
        {GLOBALES::FiltraDecimal(QStringLiteral("12"), '.'), '.'},
        {GLOBALES::FiltraDecimal(QStringLiteral("1.2"), '.'), 0}, // a second point
        {GLOBALES::FiltraDecimal(QStringLiteral("1.2"), 8), 8},   // backspace anywhere
        {GLOBALES::FiltraDecimal(QStringLiteral("1.2"), 13), 13},
        {GLOBALES::FiltraDecimal(QString(), 'a'), 0},
        {filtraDigitos(',', QStringLiteral(",-")), ','},
        {filtraDigitos('-', QStringLiteral(",-")), '-'},
        {filtraDigitos('a', QStringLiteral(",-")), 0},
        {filtraDigitos('7', QString()), '7'},
        {filtraDigitos('x', QStringLiteral("X")), 'x'}, // extras without regard to case
        {filtraLetras('Q', QString()), 'Q'},
        {filtraLetras('q', QString()), 0},
        {filtraLetras('q', QStringLiteral("Q")), 'q'},
        {filtraLetras(8, QString()), 8},
    };
    for (int i = 0; i < casos.size(); ++i)
        EXPECT_EQ(casos.at(i).resultado, casos.at(i).esperado) << i;

    // The flag decides whether letters are let through; digits pass without it. The variable is
    // loaded again before each call, since a refusal leaves 0 in it.
    int tecla = 'b';
    EXPECT_EQ(GLOBALES::FiltraAlfanumerico(tecla, false), 0);
    EXPECT_EQ(tecla, 0); // a refused key is dropped in the caller's variable too
    tecla = 'b';
    EXPECT_EQ(GLOBALES::FiltraAlfanumerico(tecla, true), 'b');
    tecla = '5';
    EXPECT_EQ(GLOBALES::FiltraAlfanumerico(tecla, false), '5');
}

TEST(DocAyudas, EnterAndEscMoveTheFocusBetweenFields)
{
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    // Creation order sets Qt's tab order, a, b, c, and that is the order the key presses below
    // walk through.
    auto* a = new QLineEdit(&ventana);
    auto* b = new QLineEdit(&ventana);
    auto* c = new QCheckBox(QStringLiteral("c"), &ventana);
    capa->addWidget(a);
    capa->addWidget(b);
    capa->addWidget(c);
    rGenerales::InstalaTeclaComoTab(&ventana);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // Keyboard focus needs an active window. Without one every hasFocus check below would mislead,
    // so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    a->setFocus();
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are pressed.
    // The second also shows the move landing on a control that is not a text field.
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Enter);
    EXPECT_TRUE(c->hasFocus());
    // Esc goes one field back, from the checkbox to b, and the window stays in use.
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_A); // any other key types as usual
    EXPECT_EQ(b->text(), QStringLiteral("a"));

    int key = 'x';
    EXPECT_EQ(rGenerales::TeclaComoTab(key), rGenerales::FocoQuieto);
    EXPECT_EQ(key, 'x');
    // This form takes a key code and no control, so it moves from whichever field has the focus; b
    // is focused first to fix the starting point. A key that caused a move is set to 0, leaving
    // the caller nothing more to handle, while 'x' above is untouched.
    key = 13;
    b->setFocus();
    EXPECT_EQ(rGenerales::TeclaComoTab(key), rGenerales::FocoSiguiente);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(c->hasFocus());
}

TEST(DocAyudas, GridCellMovesStayWithinTheirLimits)
{
    FlexGrid grid;
    grid.setCols(6);
    grid.setRows(4); // the heading and three rows
    struct Caso {
        // direccion is 0 for right, 1 for left, 2 for down and 3 for up. limite is the last column
        // or row the move may reach, and -1 sets none, leaving the grid's own edges. With limit 2,
        // moving down from row 1 reaches row 2, and from row 2 it stays.
        int fila, col, direccion, limite, filaEsperada, colEsperada;
    };
    const QList<Caso> casos{
        {1, 5, 0, -1, 1, 5},                                           // right at the last column
        {1, 4, 0, -1, 1, 5}, {1, 5, 0, 5, 1, 5},                       // right with limit 5 from column 5 stays
        {1, 2, 0, 2, 1, 2},  {1, 0, 1, -1, 1, 0},                      // left at column 0
        {2, 3, 1, -1, 2, 2}, {3, 0, 2, -1, 3, 0},                      // down at the last row
        {1, 0, 2, 2, 2, 0},  {2, 0, 2, 2, 2, 0},  {1, 0, 3, -1, 1, 0}, // up from row 1 stays on row 1
        {3, 0, 3, -1, 2, 0},
    };
    for (int i = 0; i < casos.size(); ++i) {
        const Caso& c = casos.at(i);
        // Each case selects its own starting cell, so it does not depend on where the previous
        // move ended.
        grid.Select(c.fila, c.col);
        GLOBALES::MueveCeldaGrid(&grid, c.direccion, c.limite);
        EXPECT_EQ(grid.Row(), c.filaEsperada) << i;
        EXPECT_EQ(grid.Col(), c.colEsperada) << i;
    }

    grid.setColDataType(0, flexDTCurrency);
    grid.setColDataType(1, flexDTLong);
    grid.setColDataType(2, flexDTShort);
    struct Limite {
        int col;
        QString texto;
        bool excede;
    };
    // The limit comes from the column's data type and is tested on the text already in the cell,
    // before another character is added. Currency stops at 14 characters, long at 9 and short at
    // 4, counting the decimal point. Column 3 was given no type and has no limit.
    const QList<Limite> limites{
        {0, QStringLiteral("1234567890.12"), false}, // 13 characters: the fourteenth is still taken
        {0, QStringLiteral("12345678901.23"), true}, {1, QStringLiteral("12345678"), false},
        {1, QStringLiteral("123456789"), true},      {2, QStringLiteral("123"), false},
        {2, QStringLiteral("1234"), true},           {3, QStringLiteral("123456789012345"), false},
    };
    for (int i = 0; i < limites.size(); ++i) {
        // setText writes to the current cell, so the column has to be selected before the text is
        // set.
        grid.Select(1, limites.at(i).col);
        grid.setText(limites.at(i).texto);
        EXPECT_EQ(GLOBALES::ExcedeLimiteCelda(&grid, limites.at(i).col), limites.at(i).excede) << i;
    }
}

TEST(DocAyudas, GridKeepsTheOriginalsRowNumbering)
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(3);
    grid.setTextMatrix(0, 0, QStringLiteral("Clave"));
    grid.setTextMatrix(1, 0, QStringLiteral("10"));
    grid.setTextMatrix(2, 0, QStringLiteral("9"));
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Clave"));
    // A tab separates the columns of an added row, so a leading tab leaves the key empty and puts
    // the text in column 1. New rows go to the end.
    grid.AddItem(QStringLiteral("\tSin clave"));
    grid.AddItem(QStringLiteral("100\tCien"));
    EXPECT_EQ(grid.Rows(), 5);
    // Sorting as text would give 10, 100, 9. The heading is a fixed row and stays at row 0.
    grid.Sort(0, true); // numbers by value, before texts (an empty key among them)
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("9"));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("10"));
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("100"));
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("Sin clave"));
    // Row numbers count the heading, so 1 removes the first data row, which after the sort is the
    // one with key 9.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 4);
    // Without fixed rows the heading becomes an ordinary row. It must keep number 0 and still be
    // counted, or callers' row numbers would shift by one.
    grid.setFixedRows(0);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Clave"));
    EXPECT_EQ(grid.Rows(), 4);
}

TEST(DocAyudas, PathsAndFileNames)
{
    // The folders come back outermost first, so they can be created in that order. Server and
    // share form a single first entry, because a share cannot be made like a folder. Backslashes
    // become slashes.
    EXPECT_EQ(GLOBALES::CarpetasDeRuta(QStringLiteral("\\\\servidor\\compartida\\a\\b")),
              (QStringList{QStringLiteral("//servidor/compartida/"), QStringLiteral("//servidor/compartida/a/"),
                           QStringLiteral("//servidor/compartida/a/b/")}));
    // The doubled separator and the trailing one add no empty folder, and the bare drive is not
    // listed.
    EXPECT_EQ(GLOBALES::CarpetasDeRuta(QStringLiteral("C:\\Facturas\\\\2023\\")),
              (QStringList{QStringLiteral("C:/Facturas/"), QStringLiteral("C:/Facturas/2023/")}));
    struct Caso {
        QString resultado, esperado;
    };
    // RutaDeArchivo keeps the final separator and gives an empty text when there is none.
    // NombreDeArchivo depends on the separator asked for: without a dot there is no extension and
    // the result is empty, but without a backslash the whole text is already the name. The
    // GlobalesResp pair differs again: with no separator, both return the whole text.
    const QList<Caso> casos{
        {GLOBALES::RutaDeArchivo(QStringLiteral("C:\\x\\y.xml"), QStringLiteral("\\")), QStringLiteral("C:\\x\\")},
        {GLOBALES::RutaDeArchivo(QStringLiteral("y.xml"), QStringLiteral("\\")), QString()},
        {GLOBALES::RutaDeArchivo(QString(), QStringLiteral("\\")), QString()},
        {GLOBALES::NombreDeArchivo(QStringLiteral("y.xml"), QStringLiteral(".")), QStringLiteral("xml")},
        {GLOBALES::NombreDeArchivo(QStringLiteral("README"), QStringLiteral(".")), QString()},
        {GLOBALES::NombreDeArchivo(QStringLiteral("C:\\x\\y.xml"), QStringLiteral("\\")), QStringLiteral("y.xml")},
        {GLOBALES::NombreDeArchivo(QStringLiteral("y.xml"), QStringLiteral("\\")), QStringLiteral("y.xml")},
        // The backup paths split at the last separator of either kind, without keeping it.
        {GlobalesResp::CarpetaDeRuta(QStringLiteral("C:\\Respaldos\\EMPRESA.BAK")), QStringLiteral("C:\\Respaldos")},
        {GlobalesResp::NombreArchivo(QStringLiteral("C:\\Respaldos\\EMPRESA.BAK")), QStringLiteral("EMPRESA.BAK")},
        {GlobalesResp::CarpetaDeRuta(QStringLiteral("C:\\EMPRESA.BAK")), QStringLiteral("C:")},
        {GlobalesResp::CarpetaDeRuta(QStringLiteral("/srv/a\\b/x.bak")), QStringLiteral("/srv/a\\b")},
        {GlobalesResp::NombreArchivo(QStringLiteral("/srv/a\\b/x.bak")), QStringLiteral("x.bak")},
        {GlobalesResp::CarpetaDeRuta(QStringLiteral("EMPRESA.BAK")), QStringLiteral("EMPRESA.BAK")},
        {GlobalesResp::NombreArchivo(QStringLiteral("EMPRESA.BAK")), QStringLiteral("EMPRESA.BAK")},
    };
    for (int i = 0; i < casos.size(); ++i)
        EXPECT_EQ(casos.at(i).resultado, casos.at(i).esperado) << i;

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ruta = tmp.path() + QStringLiteral("/Facturas/2023/05");
    // None of the three levels exists yet, so the parents must be created as well.
    GLOBALES::CreaRuta(ruta);
    EXPECT_TRUE(QDir(ruta).exists());
    // The trailing slash must not prevent the folder from being created.
    uFiles::CreaCarpeta(tmp.path() + QStringLiteral("/Empresa/Respaldos/"));
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/Empresa/Respaldos")).exists());
}

TEST(DocAyudas, InvoiceFilesAreReadAsUtf8)
{
    ScriptedUi ui;
    // Declared after ui, so it is destroyed first and the scripted interface outlives its
    // installation.
    ScopedUi instalado(&ui);
    QTemporaryDir tmp;
    const QString origen = tmp.filePath(QStringLiteral("cfdi.xml"));
    const QString destino = tmp.filePath(QStringLiteral("Pruebas.xml"));
    // The accented letters take two bytes each in UTF-8, so reading the file in a single-byte
    // encoding would change the text.
    const QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cfdi Nombre=\"Peñasco Camión\"/>");
    {
        // The inner block closes the file, which writes out its buffer before the conversion reads
        // it.
        QFile f(origen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    ASSERT_TRUE(GLOBALES::ConvierteArchivoTexto(origen, destino));
    QFile leido(destino);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    // The output ends in CR LF although the source had no line end.
    EXPECT_EQ(QString::fromUtf8(leido.readAll()), texto + QStringLiteral("\r\n"));

    // An empty source still succeeds and gives one line end. Since the destination already held
    // the first result, this also shows that it is replaced and not appended to.
    QFile(origen).resize(0);
    ASSERT_TRUE(GLOBALES::ConvierteArchivoTexto(origen, destino));
    QFile vacio(destino);
    ASSERT_TRUE(vacio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vacio.readAll(), QByteArray("\r\n"));

    EXPECT_FALSE(GLOBALES::ConvierteArchivoTexto(tmp.filePath(QStringLiteral("no.xml")), destino));
    // The list holds exactly one message, so the two successful conversions showed nothing.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Error: 53\nDescripción: No se ha encontrado el archivo")});
    // The style may combine several flags, so only the critical bit is tested.
    EXPECT_EQ(ui.lastMessage().style & vbCritical, vbCritical);
}

TEST(DocAyudas, DependentControlsOpenAndClose)
{
    QLineEdit caja(QStringLiteral("texto"));
    QCheckBox casilla;
    GLOBALES::LimpiaControl(&caja, 5); // neither true nor false: nothing
    EXPECT_TRUE(caja.isEnabled());
    EXPECT_EQ(caja.text(), QStringLiteral("texto"));
    // 0 closes the field and also empties it, so a disabled control keeps no old value. -1 counts
    // as true and opens it again.
    GLOBALES::LimpiaControl(&caja, 0);
    EXPECT_FALSE(caja.isEnabled());
    EXPECT_TRUE(caja.text().isEmpty());
    GLOBALES::LimpiaControl(&caja, -1);
    EXPECT_TRUE(caja.isEnabled());
    GLOBALES::MarcaSeleccion(&casilla, 0);
    EXPECT_FALSE(casilla.isEnabled());
    // 2 is not taken as true: the checkbox, closed by the previous call, stays closed until true
    // is passed.
    GLOBALES::MarcaSeleccion(&casilla, 2);
    EXPECT_FALSE(casilla.isEnabled());
    GLOBALES::MarcaSeleccion(&casilla, true);
    EXPECT_TRUE(casilla.isEnabled());
}

} // namespace
} // namespace talvero::test
