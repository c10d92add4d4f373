// The catalogs' windows driven offscreen as a user would: a genre typed into the real genres
// window is stored, a refused key waits selected in the reopened editor, the genres' printout
// window prints the typed list, and a key box (sText) looks a typed genre up by itself, "1A"
// included.
#include "catalogs/ui/frmcattipoproducto.h"
#include "catalogs/ui/frmtipoproducto.h"
#include "catalogos_fixture.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

// Keys go where the focus is, as on a desktop.
using VentanasCatalogosTest = CatalogosDbTest;

TEST_F(VentanasCatalogosTest, GenreTypedIntoTheWindowIsStored)
{
    genero(1, QStringLiteral("ABARROTES"));
    frmTipoProducto ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("1"));
    EXPECT_EQ(ventana.dtb->TextMatrix(0, 1), QStringLiteral("ABARROTES"));
    // After the load the cursor waits on the new-row position and Otro starts a new row.
    EXPECT_EQ(ventana.dtb->Row(), 1);
    emit ventana.BtnBarra1->btnOTROClick();
    EXPECT_EQ(ventana.dtb->TextMatrix(1, 0), QStringLiteral("2"));
    ASSERT_TRUE(ventana.dtb->hasFocus());
    tecla(Qt::Key_Return); // keeps the proposed key: on to the description
    EXPECT_EQ(ventana.dtb->Col(), 1);
    teclea(QStringLiteral("PAPELERIA"));
    ASSERT_TRUE(ventana.dtb->editando());
    tecla(Qt::Key_Return);
    EXPECT_EQ(generos().size(), 1); // complete, the clerk still on it: nothing written yet
    tecla(Qt::Key_Return);          // past the row's last cell
    EXPECT_EQ(generos(),
              (QList<Genero>{{1, QStringLiteral("ABARROTES"), true}, {2, QStringLiteral("PAPELERIA"), false}}));
    EXPECT_EQ(ventana.TotalREG->text(), QStringLiteral("2"));
    EXPECT_EQ(ventana.dtb->TextMatrix(1, 3), QStringLiteral("2"));

    // A click on the check cell of the saved row writes the row again, now in use.
    ventana.dtb->Select(1, 2);
    QTest::keyClick(ventana.dtb, Qt::Key_Space);
    EXPECT_EQ(generos().at(1), (Genero{2, QStringLiteral("PAPELERIA"), true}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasCatalogosTest, GenreWindowRefusesADuplicateKeyTypedInTheGrid)
{
    genero(1, QStringLiteral("ABARROTES"));
    genero(2, QStringLiteral("PAPELERIA"));
    frmTipoProducto ventana;
    muestraActiva(ventana);
    ventana.dtb->setFocus();
    ventana.dtb->Select(1, 0);
    teclea(QStringLiteral("1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("YA CAPTURO el Género de Producto 1 anteriormente, Verifique...")});
    EXPECT_EQ(ventana.dtb->TextMatrix(1, 0), QStringLiteral("2"));
    EXPECT_EQ(ventana.dtb->Col(), 0);
    EXPECT_EQ(generos().size(), 2);

    // The key cell's editor opens again on the refused key, all of it selected: the next key
    // typed replaces it, and the row takes the new key.
    QApplication::processEvents();
    ASSERT_TRUE(ventana.dtb->editando());
    EXPECT_EQ(ventana.dtb->Row(), 1);
    EXPECT_EQ(ventana.dtb->EditText(), QStringLiteral("1"));
    EXPECT_EQ(ventana.dtb->EditSelStart(), 0);
    EXPECT_EQ(ventana.dtb->EditSelLength(), 1);
    teclea(QStringLiteral("3"));
    EXPECT_EQ(ventana.dtb->EditText(), QStringLiteral("3"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(generos(),
              (QList<Genero>{{1, QStringLiteral("ABARROTES"), true}, {3, QStringLiteral("PAPELERIA"), true}}));
    EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
}

TEST_F(VentanasCatalogosTest, PrintoutWindowPrintsTheTypedListAndCleansIt)
{
    genero(1, QStringLiteral("ABARROTES"));
    genero(3, QStringLiteral("LIMPIEZA"));
    genero(5, QStringLiteral("BLANCOS"));
    frmCatTipoProducto ventana;
    muestraActiva(ventana);
    EXPECT_EQ(ventana.RtxtClaves->objectName(), QStringLiteral("RtxtTIP"));
    EXPECT_TRUE(ventana.OptionNumerico->isChecked());
    ventana.RtxtClaves->setText(QStringLiteral("5-3, 1"));
    ventana.OptionAlfabetico->setChecked(true);
    const auto r = ventana.ImprimeCatalogo();
    EXPECT_EQ(r.registros, 3);
    EXPECT_EQ(ventana.RtxtClaves->text(), QStringLiteral("3-5,1"));
    const QStringList lineas = sPrinter().trabajo().pages.at(0).text();
    EXPECT_TRUE(lineas.at(5).contains(QStringLiteral("ABARROTES")));
    EXPECT_TRUE(lineas.at(6).contains(QStringLiteral("BLANCOS")));
    EXPECT_TRUE(lineas.at(7).contains(QStringLiteral("LIMPIEZA")));
}

// The order options show the focus in green (light grey without it), and Enter and Esc on
// them move the focus on and back as Tab and Shift+Tab do; the window stays open.
TEST_F(VentanasCatalogosTest, PrintoutOrderOptionsShowTheFocusAndMoveOnEnterAndEsc)
{
    frmCatTipoProducto ventana;
    muestraActiva(ventana);
    QRadioButton* opcion = ventana.OptionAlfabetico;
    const auto fondo = [opcion] { return opcion->palette().color(QPalette::Window); };
    const QColor verde(0, 255, 0), gris(0xF5, 0xF5, 0xF5);
    EXPECT_EQ(fondo(), gris);
    const auto desde = [opcion](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        opcion->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(llegaA([opcion] { return opcion->hasFocus(); }, "la opción con el foco"));
        pulsaTecla(k, mod);
        return QApplication::focusWidget();
    };
    QWidget* trasTab = desde(Qt::Key_Tab);
    QWidget* antesTab = desde(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(trasTab, opcion);
    ASSERT_NE(antesTab, opcion);
    EXPECT_EQ(desde(Qt::Key_Return), trasTab);
    EXPECT_EQ(fondo(), gris);
    EXPECT_EQ(desde(Qt::Key_Escape), antesTab);
    EXPECT_TRUE(ventana.isVisible());
    opcion->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(llegaA([opcion] { return opcion->hasFocus(); }, "la opción con el foco"));
    EXPECT_EQ(fondo(), verde);
}

// A key box with its own catalogue: the typed key is looked up as a bound value; "1A" is no key
// and gets the window's not-found message, the focus staying in the box.
TEST_F(VentanasCatalogosTest, KeyBoxLooksTheGenreUpAndRefusesOneA)
{
    genero(1, QStringLiteral("ABARROTES"));
    QWidget ventana;
    auto* caja = new sText(&ventana);
    auto* etiqueta = new QLabel(&ventana);
    auto* siguiente = new QLineEdit(&ventana);
    etiqueta->move(0, 30);
    siguiente->move(0, 60);
    caja->setCatalogo(
        {QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP_Clave"), QStringLiteral("TIP_Descripcion")}, etiqueta);
    QObject::connect(caja, &sText::Validar, caja, [caja](int, bool& cancelar) {
        if (caja->Encontrado()) return;
        MsgBox(QStringLiteral("No existe el GENERO de producto registrado con la clave ") + caja->Text() +
                   QStringLiteral(". Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        cancelar = true;
    });
    int modificado = 0;
    QObject::connect(caja, &sText::Modificado, caja, [&] { ++modificado; });
    muestraActiva(ventana);
    caja->setFocus();
    teclea(QStringLiteral("1"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("ABARROTES"));
    EXPECT_EQ(QApplication::focusWidget(), siguiente);
    EXPECT_EQ(modificado, 1);

    caja->setFocus();
    caja->selectAll();
    teclea(QStringLiteral("1A"));
    tecla(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(etiqueta->text(), QString());
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "No existe el GENERO de producto registrado con la clave 1A. Favor de verificar su captura...")});
    EXPECT_EQ(QApplication::focusWidget(), caja);
    EXPECT_EQ(caja->UltimaTecla(), 9); // Tab
}

} // namespace
} // namespace talvero::test
