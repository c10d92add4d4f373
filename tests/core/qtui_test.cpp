// The Qt message box of the Ui port: the original's Spanish buttons, icon, default button and
// title, and the answer of the button pressed.
#include "core/platform/ui/qtui.h"
#include "core/ui/aplicacion.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace talvero;

namespace {

QStringList captions(QMessageBox* box)
{
    // Qt may return the buttons in an order that depends on the platform's layout, so sorting
    // makes the list comparable everywhere. Any list compared with the result must be sorted too,
    // for example "No" before "Sí".
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

TEST(QtUiTest, EachStyleGetsItsSpanishButtonsIconAndDefault)
{
    struct Caso {
        int estilo;
        QStringList botones; // sorted
        QString porDefecto;
        QMessageBox::Icon icono;
    };
    // Each style adds up a button set, an icon and, in two rows, a default button. Without a
    // vbDefaultButton constant the first button of the set is expected: vbRetryCancel gives
    // "Reintentar". vbDefaultButton3 counts in the order of the set (Anular, Reintentar, Omitir),
    // not in the sorted order of botones, so it gives "Omitir".
    const QList<Caso> casos = {
        {vbOKOnly, {QStringLiteral("Aceptar")}, QStringLiteral("Aceptar"), QMessageBox::NoIcon},
        {vbOKCancel + vbExclamation,
         {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         QStringLiteral("Aceptar"),
         QMessageBox::Warning},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton3,
         {QStringLiteral("Anular"), QStringLiteral("Omitir"), QStringLiteral("Reintentar")},
         QStringLiteral("Omitir"),
         QMessageBox::Critical},
        {vbYesNoCancel + vbQuestion + vbDefaultButton2,
         {QStringLiteral("Cancelar"), QStringLiteral("No"), QStringLiteral("Sí")},
         QStringLiteral("No"),
         QMessageBox::Question},
        {vbRetryCancel + vbInformation,
         {QStringLiteral("Cancelar"), QStringLiteral("Reintentar")},
         QStringLiteral("Reintentar"),
         QMessageBox::Information},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estilo);
        // With a null parent nothing else deletes the box, so the unique_ptr owns it for one pass
        // of the loop.
        std::unique_ptr<QMessageBox> box(QtUi::buildMessageBox(QStringLiteral("texto"), caso.estilo, {}, nullptr));
        EXPECT_EQ(captions(box.get()), caso.botones);
        // ASSERT ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), caso.porDefecto);
        EXPECT_EQ(box->icon(), caso.icono);
        // The title passed above is empty, so the box must fall back to the application's own.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Talvero 2022"));
    }
}

TEST(QtUiTest, TheShownBoxAnswersTheButtonPressed)
{
    QtUi port;
    QStringList vistos;
    QString titulo;
    // msgBox returns only when the box is answered, so the press has to come from inside its event
    // loop. The timer is started before the call and fires while the box is up.
    QTimer presiona;
    presiona.setInterval(10);
    QObject::connect(&presiona, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before the box is the active modal widget. The timer repeats, so the
        // next tick, 10 ms later, looks again.
        if (!box) return;
        presiona.stop();
        // Captions and title are copied out while the box is open, since the test holds no pointer
        // to it once msgBox has returned.
        vistos = captions(box);
        titulo = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("No")) button->click();
    });
    presiona.start();
    const int respuesta =
        port.msgBox(QStringLiteral("¿Desea borrar el registro?"), vbYesNo + vbQuestion, QStringLiteral("BORRAR"));
    EXPECT_EQ(respuesta, vbNo);
    EXPECT_EQ(vistos, QStringList({QStringLiteral("No"), QStringLiteral("Sí")}));
    EXPECT_EQ(titulo, QStringLiteral("BORRAR"));
}

TEST(QtUiTest, TheFirstLetterOfAButtonAnswersTheBox)
{
    // In each row the expected answer differs from the default button's: 'n' is tried where "Sí"
    // is the default, and 's' where vbDefaultButton2 makes it "No". A box that ignored the letter
    // and took its default would fail the row.
    struct Caso {
        int estilo;
        char letra;
        int respuesta;
    } casos[] = {
        {vbYesNo + vbQuestion, 'n', vbNo},
        {vbYesNo + vbQuestion + vbDefaultButton2, 's', vbYes},
        {vbYesNoCancel, 'c', vbCancel},
        {vbAbortRetryIgnore, 'o', vbIgnore},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        QtUi port;
        QTimer teclea;
        teclea.setInterval(10);
        // The lambda captures by reference; c and teclea both outlive the msgBox call during which
        // it runs.
        QObject::connect(&teclea, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            teclea.stop();
            // Where the keys go: the box's focused button.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, c.letra);
            // A box the letter left open ends with its default answer, not the letter's.
            QTimer::singleShot(0, box, [box] {
                // The box is the timer's context object, so the call is dropped if the box is
                // destroyed first. When the letter has already closed the box it is no longer
                // visible, and its result is left alone; otherwise done(0) ends the wait, so the
                // test fails instead of hanging.
                if (box->isVisible()) box->done(0);
            });
        });
        teclea.start();
        EXPECT_EQ(port.msgBox(QStringLiteral("Cambios"), c.estilo, {}), c.respuesta);
    }
}

TEST(QtUiTest, ChooserFiltersOfTheOriginalFormBecomeQtFilters)
{
    EXPECT_EQ(QtUi::qtFilter(QStringLiteral("Archivos XML (*.xml)|*.xml|Todos los archivos|*.*")),
              QStringLiteral("Archivos XML (*.xml);;Todos los archivos (*.*)"));
    // Several patterns of one filter are separated by ";" in the input and by spaces in Qt's form.
    EXPECT_EQ(QtUi::qtFilter(QStringLiteral("Imágenes|*.bmp;*.jpg")), QStringLiteral("Imágenes (*.bmp *.jpg)"));
    // Text without a bar has no separate pattern and comes back unchanged.
    EXPECT_EQ(QtUi::qtFilter(QStringLiteral("Texto (*.txt)")), QStringLiteral("Texto (*.txt)"));
}

TEST(QtUiTest, AShortTextUnderALongTitleDoesNotCutTheTitle)
{
    const QString titulo = QStringLiteral("ACTUALIZACIÓN DE LA BASE DE DATOS");
    std::unique_ptr<QMessageBox> box(QtUi::buildMessageBox(QStringLiteral("Listo"), vbInformation, titulo, nullptr));
    // The width is settled by the layout when the box is shown, so it is measured after show() and
    // a round of events.
    box->show();
    QApplication::processEvents();
    // The title is measured in the box's font made bold, as an estimate of the title bar's text.
    // The box must be at least 100 pixels wider than that, although "Listo" alone needs far less.
    QFont negrita = box->font();
    negrita.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(negrita).horizontalAdvance(titulo) + 100);
    box->hide();
}

TEST(QtUiTest, EveryLineBreakOfAMessageShowsAsOne)
{
    // A lone CR, a CR LF pair and a lone LF must each end as one LF. The pair is the delicate
    // case: replacing CR by itself would turn "uno\r\ndos" into two breaks.
    struct Caso {
        const char* texto;
        const char* muestra;
    } casos[] = {
        {"Cheque entregado.\rProveedor: 12", "Cheque entregado.\nProveedor: 12"},
        {"uno\r\ndos", "uno\ndos"},
        {"uno\ndos", "uno\ndos"},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<QMessageBox> box(
            QtUi::buildMessageBox(QString::fromLatin1(c.texto), vbInformation, {}, nullptr));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.muestra)) << c.texto;
    }
}

// The standard dialogs speak Spanish once Qt's translations are loaded (the file dialog's
// captions, the standard buttons).
TEST(QtUiTest, QtsOwnDialogsSpeakSpanish)
{
    // The lookups below mean nothing without the translations, so a failed load ends the test.
    ASSERT_TRUE(CargaTraduccionesQt()) << "Qt's Spanish translations (qt6-translations-l10n) are installed";
    struct Caso {
        const char* contexto;
        const char* ingles;
    } casos[] = {{"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"}, {"QPlatformTheme", "Cancel"}};
    // translate() returns the source text when it finds no entry, so a result equal to the English
    // means the translation is missing. Context and source text must both match the catalogue,
    // including the "&" of "File &name:".
    for (const Caso& c : casos)
        EXPECT_NE(QCoreApplication::translate(c.contexto, c.ingles), QString::fromLatin1(c.ingles)) << c.ingles;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

} // namespace
// A message naming a folder shows the folder whole: the box is as wide as the line that holds it,
// so the line is not broken inside the path ("…/DEMO-SQLITE/" on one line, "Reportes/…" on the
// next). A message without a path wraps as the box would.
TEST(QtUiTest, AFoldersPathIsNotBrokenAcrossLines)
{
    const QString carpeta = QStringLiteral("/home/almacen/Documentos/Talvero/DEMO-SQLITE/Reportes");
    const QString aviso = QStringLiteral("Se generó el archivo Listado de activos.csv en ") + carpeta;
    std::unique_ptr<QMessageBox> box(QtUi::buildMessageBox(aviso, vbInformation, {}, nullptr));
    box->show();
    QApplication::processEvents();
    // QMessageBox gives its text label this object name, which is the way to reach it from
    // outside.
    auto* etiqueta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(etiqueta, nullptr);
    // A label at least as wide as the whole message, measured in its own font, has no need to
    // break the line.
    EXPECT_GE(etiqueta->contentsRect().width(), QFontMetrics(etiqueta->font()).horizontalAdvance(aviso));
    box->hide();

    const QString prosa = QStringLiteral("La orden de compra no puede cancelarse porque ya tiene entradas al almacén "
                                         "registradas, verifique con el departamento de compras antes de continuar.");
    std::unique_ptr<QMessageBox> otra(QtUi::buildMessageBox(prosa, vbInformation, {}, nullptr));
    otra->show();
    QApplication::processEvents();
    auto* suya = otra->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(suya, nullptr);
    // The prose holds no path, so the label must be narrower than the text laid out in one line;
    // otherwise every long message would stretch the box.
    EXPECT_LT(suya->contentsRect().width(), QFontMetrics(suya->font()).horizontalAdvance(prosa)) << "wrapped";
    otra->hide();
}
