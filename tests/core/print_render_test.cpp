// What the user sees of a print job: pages drawn within the paper (the widest reports included),
// attributes drawn as attributes, the PDF file, the preview window, the printer and layout
// chooser and the bar-code picture.
#include "core/servicios/globales_impresion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/ui/codigobarras.h"
#include "core/formato/formato.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/frmvistaprevia.h"
#include "core/platform/ui/printrender.h"
#include "core/sesion/session.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Draws print jobs into pictures and measures the dark pixels to check widths, margins and
// attributes, then follows the same jobs into the PDF, the preview window and the layout chooser.
// trabajo builds a job on a control of its own, and tinta measures the ink in a band of the
// picture, so expected sizes are inches multiplied by this resolution. The fixture further down
// works on the program's shared printer control and global choices instead, and has to reset them
// after each test. Dialogs are driven by zero-delay timers, because exec blocks the test until the
// dialog closes.
constexpr double kDpi = 100;

// Columns of the picture that hold ink, left and right, and how many dark pixels it has.
struct Tinta {
    // Both edges stay at -1 when the band holds no ink, so a width computed from them is then 0.
    int izquierda = -1, derecha = -1;
    qint64 pixeles = 0;
};

// Scans the rows from desdeY up to but not including hastaY, so adjoining bands never count a row
// twice; a negative hastaY means the bottom of the picture. Pixels are read as 32-bit QRgb values,
// which the picture's format must match.
Tinta tinta(const QImage& imagen, int desdeY = 0, int hastaY = -1)
{
    Tinta t;
    if (hastaY < 0) hastaY = imagen.height();
    for (int y = desdeY; y < hastaY; ++y) {
        const auto* linea = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            // Greys lighter than the middle are taken as paper, so the faint edges of smoothed
            // letters do not widen the measure.
            if (qGray(linea[x]) > 128) continue;
            ++t.pixeles;
            if (t.izquierda < 0 || x < t.izquierda) t.izquierda = x;
            t.derecha = std::max(t.derecha, x);
        }
    }
    return t;
}

// Uses a local control, so the shared one and its outputs are not touched, and returns the job by
// value because that control ends here. The standard heading is off, which puts the first line
// printed by cuerpo right at the top margin.
PrintJob trabajo(const std::function<void(PrinterControl&)>& cuerpo)
{
    PrinterControl p;
    p.IniciaReporte(QStringLiteral("EMPRESA DE PRUEBA SA DE CV"), QStringLiteral("EPR010101AB1"));
    p.EncabezadoEstandar(false, false, false);
    cuerpo(p);
    p.FinReporte();
    return p.trabajo();
}

TEST(PrintRenderTest, WidestReportFillsALandscapePageInCondensedType)
{
    const PrintJob job = trabajo([](PrinterControl& p) {
        p.ConfiguraPagina(-1, -1, 2, 1);
        p.ImprimeLinea(QString(213, u'X'));
    });
    const QImage imagen = printrender::imagenPagina(job.pages.at(0), kDpi);
    // A letter page on its side, 11 by 8.5 inches at 100 dots per inch.
    EXPECT_EQ(imagen.size(), QSize(1100, 850));
    const Tinta t = tinta(imagen);
    const int margen = int(printgeom::kMargin * kDpi);
    EXPECT_GE(t.izquierda, margen - 1);
    EXPECT_LE(t.derecha, imagen.width() - margen);
    // 213 columns at 21 per inch take nearly the whole printable width.
    EXPECT_GT(t.derecha - t.izquierda, int(213.0 / 21 * kDpi) - 15);
}

TEST(PrintRenderTest, ALineTooWideForItsPitchIsShrunkNotCut)
{
    // At the normal 10 columns per inch this line would need 20 inches, far more than a portrait
    // page has.
    const PrintJob job = trabajo([](PrinterControl& p) { p.ImprimeLinea(QString(200, u'X')); });
    EXPECT_FALSE(job.pages.at(0).landscape);
    const QImage imagen = printrender::imagenPagina(job.pages.at(0), kDpi);
    const Tinta t = tinta(imagen);
    EXPECT_LE(t.derecha, imagen.width() - int(printgeom::kMargin * kDpi));
    // Guards the other side: the line may shrink only as far as needed, so it must still fill
    // nearly all the printable width.
    EXPECT_GT(t.derecha - t.izquierda, int(printgeom::printableWidth(false) * kDpi) - 15);
}

TEST(PrintRenderTest, AttributesShowOnThePaper)
{
    // Each attribute gets one line, in the order in which the bands are read back below. Adding or
    // moving a line shifts the index of those after it.
    const PrintJob job = trabajo([](PrinterControl& p) {
        p.ImprimeLinea(QString(30, u'H')); // normal
        p.Atributo(11);
        p.ImprimeLinea(QString(30, u'H')); // emphasised: heavier
        p.Atributo(12);
        p.Atributo(2);
        p.ImprimeLinea(QString(30, u'H')); // condensed: narrower
        // Returns from condensed to normal pitch; without it the double width would not reach the
        // 6 inches expected below.
        p.Atributo(0);
        p.Atributo(6);
        p.ImprimeLinea(QString(30, u'H')); // double width: wider
        p.Atributo(7);
        p.Atributo(8);
        p.ImprimeLinea(QString(30, u' ')); // underlined blanks still draw their rule
    });
    const QImage imagen = printrender::imagenPagina(job.pages.at(0), kDpi);
    const double alto = kDpi / 6;
    const double y0 = printgeom::kMargin * kDpi;
    // Cuts out line n at six lines per inch, counted from the top margin. Each line is 16.67
    // pixels tall, so the limits are rounded from the exact position and the error does not build
    // up.
    auto renglon = [&](int n) { return tinta(imagen, qRound(y0 + n * alto), qRound(y0 + (n + 1) * alto)); };
    const Tinta normal = renglon(0), negrita = renglon(1), condensada = renglon(2), doble = renglon(3),
                rayita = renglon(4);
    EXPECT_NEAR(normal.derecha - normal.izquierda, 3.0 * kDpi, 6); // 30 columns at 10 per inch
    // Emphasised type must hold over a fifth more dark pixels than the same letters in normal
    // type; its width would not tell them apart.
    EXPECT_GT(negrita.pixeles, normal.pixeles * 6 / 5);
    // 30 columns at 21 per inch are 1.43 inches, about 143 pixels.
    EXPECT_NEAR(condensada.derecha - condensada.izquierda, 30 / 21.0 * kDpi, 6);
    EXPECT_NEAR(doble.derecha - doble.izquierda, 6.0 * kDpi, 6);
    EXPECT_NEAR(rayita.derecha - rayita.izquierda, 3.0 * kDpi, 3);
}

TEST(PrintRenderTest, HeadingsInTheirOwnTypeAndTheAdditionalTextAtTheHead)
{
    PrinterControl p;
    p.IniciaReporte(QString(), QString());
    p.EncabezadoEstandar(false, false, true);
    p.TextoAdicional(QStringLiteral("SOL-01 ") + QString(40, u'H'), 0);
    // The last argument is the heading's own pitch in columns per inch: 120 / 20 gives 6 inches
    // here, and 10 / 5 gives 2 inches below.
    p.AgregaEncabezado(QString(120, u'H'), 0, 0, 20); // 6 inches in its own type
    p.AgregaEncabezado(QString(10, u'H'), 0, 0, 5);   // 2 inches, a line 1/3 inch tall
    p.ImprimeLinea(QString(30, u'H'));                // 3 inches in the job's type
    p.FinReporte();
    const QImage imagen = printrender::imagenPagina(p.trabajo().pages.at(0), kDpi);
    const double y0 = printgeom::kMargin * kDpi;
    const double reservado = kDpi / 4; // the additional text's quarter inch
    // The bands follow one another from the top margin: 0 to 25 pixels for the additional text, 25
    // to 42 for the narrow heading, 42 to 75 for the tall one and 75 to 92 for the normal line. A
    // change in any height moves all the bands after it.
    const Tinta adicional = tinta(imagen, qRound(y0), qRound(y0 + reservado));
    const Tinta estrecho = tinta(imagen, qRound(y0 + reservado), qRound(y0 + reservado + kDpi / 6));
    const Tinta ancho = tinta(imagen, qRound(y0 + reservado + kDpi / 6), qRound(y0 + reservado + kDpi / 2));
    const Tinta normal = tinta(imagen, qRound(y0 + reservado + kDpi / 2), qRound(y0 + reservado + 4 * kDpi / 6));
    EXPECT_GT(adicional.pixeles, 0);
    EXPECT_NEAR(estrecho.derecha - estrecho.izquierda, 6.0 * kDpi, 6); // not shrunk to the page
    EXPECT_NEAR(ancho.derecha - ancho.izquierda, 2.0 * kDpi, 6);
    EXPECT_NEAR(normal.derecha - normal.izquierda, 3.0 * kDpi, 6);
}

TEST(PrintRenderTest, PdfHasEveryPageAndAFailureLeavesNoFile)
{
    const PrintJob job = trabajo([](PrinterControl& p) {
        for (int i = 0; i < 130; ++i)
            p.ImprimeLinea(QStringLiteral("renglón %1").arg(i));
    });
    ASSERT_EQ(job.pages.size(), 3);
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("reporte.pdf"));
    QString motivo;
    ASSERT_TRUE(printrender::guardaPdf(job, archivo, &motivo)) << motivo.toStdString();
    QFile pdf(archivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray datos = pdf.readAll();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    // The search for a page also matches the page tree's "/Type /Pages", so those matches are
    // subtracted.
    EXPECT_EQ(datos.count("/Type /Page") - datos.count("/Type /Pages"), 3);

    EXPECT_FALSE(printrender::guardaPdf(job, dir.filePath(QStringLiteral("falta/reporte.pdf")), &motivo));
    EXPECT_EQ(motivo, QStringLiteral("La carpeta no existe."));
    // Hidden files are listed too, so a temporary file left behind by the failed save would also
    // be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("reporte.pdf")});
}

TEST(PrintRenderTest, PreviewShowsThePagesAndSavesThePdf)
{
    const PrintJob job = trabajo([](PrinterControl& p) {
        p.Titulo(QStringLiteral("REPORTE DE PRUEBA"));
        for (int i = 0; i < 130; ++i)
            p.ImprimeLinea(QStringLiteral("renglón %1").arg(i));
    });
    FrmVistaPrevia vista(job);
    vista.show();
    EXPECT_EQ(vista.windowTitle(), QStringLiteral("Vista previa - REPORTE DE PRUEBA"));
    // The whole window stands inside the screen's free area.
    EXPECT_TRUE(vista.screen()->availableGeometry().contains(vista.frameGeometry()))
        << vista.frameGeometry().width() << "x" << vista.frameGeometry().height();
    EXPECT_EQ(vista.vista()->pageCount(), 3);
    vista.IrAPagina(3);
    EXPECT_EQ(vista.paginaActual(), 3);
    // A page beyond the last one leaves the preview on page 3.
    vista.IrAPagina(9);
    EXPECT_EQ(vista.paginaActual(), 3);

    ScriptedUi ui;
    ScopedUi instalado(&ui);
    QTemporaryDir dir;
    // The name is given without an extension, and the saved file must come out as copia.pdf.
    ui.answerFile(dir.filePath(QStringLiteral("copia")));
    EXPECT_TRUE(vista.GuardarPdf());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("copia.pdf"))));
    ui.answerFile(QString()); // the user gave up choosing
    EXPECT_FALSE(vista.GuardarPdf());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(PrintRenderTest, LayoutChooserListsTheLayoutsAndCancelLeavesNothing)
{
    QTemporaryDir dir;
    // The extension is matched whatever its case, but only at the end of the name: ORDEN2.ord is
    // listed, VIEJA.ORD.bak is not.
    for (const char* nombre : {"ORDEN1.ORD", "ORDEN2.ord", "SOLICITUD.SOL", "VIEJA.ORD.bak"}) {
        QFile f(dir.filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gDirectorioPrograma = dir.path() + u'/';
    EXPECT_EQ(Formato::Lista(QStringLiteral(".ORD")),
              (QStringList{QStringLiteral("ORDEN1"), QStringLiteral("ORDEN2")}));

    // Old values are put in first, so that finding them empty afterwards proves that cancelling
    // clears them.
    gImpresora = QStringLiteral("anterior");
    gFormato = QStringLiteral("anterior");
    FrmFormatoImpresion cancelar;
    cancelar.ExtensionConPunto = QStringLiteral(".ORD");
    cancelar.Encabezado->setText(QStringLiteral("Impresión de ordenes de compra"));
    // exec runs its own event loop, so the clicks must be queued beforehand; the timer fires once
    // that loop is running. Tying it to the dialog drops the call if the dialog goes first.
    QTimer::singleShot(0, &cancelar, [&] {
        EXPECT_EQ(cancelar.cmbFormato->count(), 2);
        EXPECT_EQ(cancelar.cmbFormato->currentText(), QStringLiteral("ORDEN2")); // the last one found
        cancelar.cmdCancelar->click();
    });
    EXPECT_EQ(cancelar.exec(), QDialog::Rejected);
    EXPECT_TRUE(gImpresora.isEmpty());
    EXPECT_TRUE(gFormato.isEmpty());

    FrmFormatoImpresion aceptar;
    aceptar.ExtensionConPunto = QStringLiteral(".ORD");
    QTimer::singleShot(0, &aceptar, [&] {
        // Picks the first layout on purpose, since the chooser starts on the last one and
        // accepting that would not show that the user's choice counts.
        aceptar.cmbFormato->setCurrentIndex(0);
        aceptar.cmdAceptar->click();
    });
    EXPECT_EQ(aceptar.exec(), QDialog::Accepted);
    EXPECT_EQ(gFormato, QStringLiteral("ORDEN1"));
    EXPECT_EQ(gImpresora, aceptar.cmbImpresora->currentText());
    // These globals outlive the test, so they are emptied for the tests that follow.
    gDirectorioPrograma.clear();
    gFormato.clear();
    gImpresora.clear();
}

TEST(PrintRenderTest, ThePreviewIsAlwaysAPrinterAndTheDefaultPrinterIsChosen)
{
    struct Caso {
        QStringList instaladas;
        QString predeterminada;
        QStringList nombres;
        int elegida;
    };
    const QString vista = QString::fromLatin1(kVistaPrevia);
    // The preview always closes the list. The default printer is chosen when it is installed, as
    // Matriz at index 1; with no default, or one that is not in the list, the choice falls to
    // index 0, which is the preview itself when no printer exists.
    const Caso casos[] = {
        {{}, {}, {vista}, 0},
        {{"Laser", "Matriz"}, "Matriz", {"Laser", "Matriz", vista}, 1},
        {{"Laser", "Matriz"}, {}, {"Laser", "Matriz", vista}, 0},
        {{"Laser"}, "Desconectada", {"Laser", vista}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instaladas.join(u',').toStdString());
        const auto lista = FrmFormatoImpresion::impresoras(c.instaladas, c.predeterminada);
        EXPECT_EQ(lista.nombres, c.nombres);
        EXPECT_EQ(lista.elegida, c.elegida);
    }
    EXPECT_TRUE(esVistaPrevia(vista));
    // An empty printer name also counts as the preview.
    EXPECT_TRUE(esVistaPrevia(QString()));
    EXPECT_FALSE(esVistaPrevia(QStringLiteral("Laser")));
}

// A document printed through a layout from the chooser's choice to the preview window, on a
// workstation without printers; a layout gone when the print starts prints nothing.
class ImpresionConFormatoTest : public ::testing::Test {
protected:
    // The order matters: the folder must exist before the global points to it, and escribe creates
    // its files through that global. The preview windows get principal as their parent, which is
    // how vistas finds them.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("programa")));
        gDirectorioPrograma = dir.filePath(QStringLiteral("programa/"));
        escribe(QStringLiteral("ORDEN1.ORD"));
        escribe(QStringLiteral("orden2.ord"));
        instalaSalidasDeImpresion(&principal);
    }
    void TearDown() override
    {
        // The shared control outlives the fixture while principal does not, so its output is
        // removed before the window is destroyed.
        sPrinter().setSalida({});
        gDirectorioPrograma.clear();
        gFormato.clear();
        gImpresora.clear();
    }
    void escribe(const QString& nombre)
    {
        QFile f(QDir(gDirectorioPrograma).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The tests look only at the layout's name and presence; imprimeConFormato never reads
        // this content.
        f.write("LASER\r\n99,  5, ,\"ORDEN DE COMPRA\"\r\n@\r\n/*\r\n");
    }
    // The chooser as the user leaves it: the printer it offers first, the layout named.
    int elige(const QString& formato, bool acepta = true)
    {
        FrmFormatoImpresion elegir;
        elegir.ExtensionConPunto = QStringLiteral(".ORD");
        elegir.Encabezado->setText(QStringLiteral("Impresión de ordenes de compra"));
        QTimer::singleShot(0, &elegir, [&] {
            // The list can be checked exactly only where no printer is installed; elsewhere the
            // names depend on the workstation.
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                EXPECT_EQ(elegir.cmbImpresora->count(), 1);
                EXPECT_EQ(elegir.cmbImpresora->currentText(), QString::fromLatin1(kVistaPrevia));
            }
            // Selects the preview explicitly, so that no real printer is used on a workstation
            // that has one.
            elegir.cmbImpresora->setCurrentText(QString::fromLatin1(kVistaPrevia));
            elegir.cmbFormato->setCurrentText(formato);
            (acepta ? elegir.cmdAceptar : elegir.cmdCancelar)->click();
        });
        return elegir.exec();
    }
    // What a document's print routine does with the layout's file: one page per copy, each
    // with the layout's constant at its column, in form mode on the program's printing control.
    void imprimeConFormato(const QString& archivo, int paginas)
    {
        // Must be the shared control, since the fixture installed the preview output there; a
        // local one would open no window.
        PrinterControl& p = sPrinter();
        p.IniciaReporte(QStringLiteral("EMPRESA DE PRUEBA SA DE CV"), QStringLiteral("EPR010101AB1"));
        p.EncabezadoEstandar(false, false, false);
        p.ModoForma(true);
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            if (pagina > 1) p.SaltoPagina();
            // Column numbers start at 1, so column 5 puts four blanks before the text.
            p.Columna(5);
            p.ImprimeLinea(QStringLiteral("ORDEN DE COMPRA %1 (%2)").arg(pagina).arg(QFileInfo(archivo).fileName()));
        }
        p.FinReporte();
    }
    QList<FrmVistaPrevia*> vistas() const { return principal.findChildren<FrmVistaPrevia*>(); }

    QTemporaryDir dir;
    QWidget principal;
    ScriptedUi ui;
    // Declared after ui because it holds its address: members are destroyed in reverse order, so
    // the scope ends while ui still exists.
    ScopedUi instalado{&ui};
};

TEST_F(ImpresionConFormatoTest, ThePreviewChoicePrintsTheDocumentInThePreview)
{
    ASSERT_EQ(elige(QStringLiteral("ORDEN1")), QDialog::Accepted);
    EXPECT_EQ(gImpresora, QString::fromLatin1(kVistaPrevia));
    EXPECT_EQ(gFormato, QStringLiteral("ORDEN1"));

    const QString archivo = GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD"));
    EXPECT_EQ(archivo, dir.filePath(QStringLiteral("programa/ORDEN1.ORD")));
    imprimeConFormato(archivo, 2);
    ASSERT_EQ(vistas().size(), 1);
    FrmVistaPrevia* vista = vistas().first();
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(vista->vista()->pageCount(), 2);
    EXPECT_EQ(vista->trabajo().pageText(2), QStringLiteral("    ORDEN DE COMPRA 2 (ORDEN1.ORD)"));
    EXPECT_TRUE(ui.messages().isEmpty());
    vista->close();

    // The layout of a site written in small letters is found as the chooser listed it.
    ASSERT_EQ(elige(QStringLiteral("orden2")), QDialog::Accepted);
    // The path keeps the file's own small-letter extension, although the lookup was asked for
    // .ORD.
    EXPECT_EQ(GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD")),
              dir.filePath(QStringLiteral("programa/orden2.ord")));
}

TEST_F(ImpresionConFormatoTest, CancelOrALayoutGoneSincePrintsNothing)
{
    ASSERT_EQ(elige(QStringLiteral("ORDEN1"), false), QDialog::Rejected);
    EXPECT_TRUE(gImpresora.isEmpty());
    EXPECT_TRUE(gFormato.isEmpty());
    EXPECT_TRUE(GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD")).isEmpty());
    // With no layout chosen the lookup returns an empty name silently; only a chosen layout that
    // cannot be found is reported, as below.
    EXPECT_TRUE(ui.messages().isEmpty());

    ASSERT_EQ(elige(QStringLiteral("ORDEN1")), QDialog::Accepted);
    // Removed between the choice and the print, so the lookup has to check the disk again and not
    // rely on the chooser's list.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("programa/ORDEN1.ORD"))));
    EXPECT_TRUE(GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD")).isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith(
        QStringLiteral("No se encontró el formato de impresión ORDEN1.ORD en la carpeta del programa:")))
        << ui.messages().first().toStdString();
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    EXPECT_TRUE(vistas().isEmpty());

    // A name that is no file of the folder never reaches another folder.
    gFormato = QStringLiteral("../ORDEN1");
    // Creates the file one folder up, so the name would lead to a real file; the empty result
    // therefore comes from refusing the name, not from a missing file.
    escribe(QStringLiteral("../ORDEN1.ORD"));
    EXPECT_TRUE(GLOBALES::ArchivoFormatoElegido(QStringLiteral(".ORD")).isEmpty());
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST(PrintRenderTest, BarCodePictureHasTheBarsAndTheText)
{
    QFont tipo(QStringLiteral("DejaVu Sans"));
    tipo.setPixelSize(10);
    const QImage imagen = GLOBALES::DibujaCodigoBarras(QStringLiteral("a12"), 80, tipo);
    const QString modulos = GLOBALES::ModulosCodigo39(QStringLiteral("A12"));
    EXPECT_EQ(imagen.height(), 80);
    // A height of 80 gives modules 2 pixels wide. The five symbols of 13 modules plus the closing
    // gap make 66, and with one more module the picture is 67 * 2 = 134 pixels wide.
    EXPECT_EQ(imagen.width(), (modulos.size() + 1) * 2); // modules of 80 / 40 pixels
    // The top row reads the modules.
    QString leidos;
    // Takes the first pixel of each 2-pixel module: dark reads as 1, light as 0. The text was
    // drawn in small letters, so a match also shows that it was upper-cased.
    for (int x = 0; x < modulos.size() * 2; x += 2)
        leidos += qGray(imagen.pixel(x, 0)) < 128 ? u'1' : u'0';
    EXPECT_EQ(leidos, modulos);
    // Under the bars, the text.
    EXPECT_GT(tinta(imagen, 80 - 15, 80).pixeles, 0);
}

} // namespace
