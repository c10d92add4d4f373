// A sample report through the printing control, to look at what the user gets: with no
// argument it opens the print preview window; with "--png FOLDER" it writes each page as a
// picture instead (and "--pdf FILE" the PDF). With "--formato FOLDER" it is a purchase order
// printed through a layout of that folder: the printer and layout chooser first, then the
// preview when a printer and a layout were chosen and the layout is there.
#include "core/formato/formato.h"
#include "core/platform/printer.h"
#include "core/platform/ui/printrender.h"
#include "core/platform/ui/qtui.h"
#include "core/servicios/globales_impresion.h"
#include "core/sesion/session.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/frmvistaprevia.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

using namespace talvero;

namespace {

// Builds sample print jobs on the shared printer control and sends them to picture files, a PDF or
// the preview window, according to the program's arguments. This routine makes a wide listing that
// exercises headings, masks and type attributes, while ordenDeMuestra makes a two-page form. Both
// run from IniciaReporte to FinReporte, and the finished job then stays readable through the
// control. main writes files directly from that job, or installs the print outputs before the
// report starts and then enters the event loop to keep the preview open.
void reporteDeMuestra(PrinterControl& p, int renglones)
{
    p.IniciaReporte(QStringLiteral("ORGANISMO OPERADOR DE AGUA DE MUESTRA"), QStringLiteral("OOA010101AB1"));
    p.EncabezadoEstandar();
    // These settings give a landscape page in condensed type. At 21 columns per inch the
    // 212-column rules below need about 10.1 inches, which a portrait page could not hold.
    p.ConfiguraPagina(-1, -1, 2, 1);
    p.Titulo(QStringLiteral("REPORTE ESTADÍSTICO DE CHEQUES POR ORDEN DE COMPRA, TODAS LAS ETAPAS"), 2);
    p.AgregaEncabezado(QStringLiteral("LUN - 15/Ene/2024"), 1);
    p.AgregaEncabezado(QStringLiteral("10:30:00"), 1);
    p.AgregaEncabezado(QStringLiteral("TODAS LAS ETAPAS Y ESTADOS"), 2, 0, 10); // normal type
    p.TextoAdicional(QStringLiteral("REPORTE DE MUESTRA - CHEQUES POR ORDEN DE COMPRA").leftJustified(180), 1);
    p.AgregaEncabezado(QString(212, u'-'));
    p.AgregaEncabezado(
        QStringLiteral(" ORDEN  SOLIC.   P R O V E E D O R                           IMPORTE  DIAS   ETAPA      "
                       "ESTADO       FECHA      BANCO      ##  CHEQUE       CUENTA     CONCEPTO                     "
                       " OBSERVACIONES")
            .leftJustified(212));
    p.AgregaEncabezado(QString(212, u'-'));
    // The mask has fourteen fields, filled in order by the fourteen values passed below, so a
    // field and its value must be added or removed together. The supplier's text field may touch
    // the amount that follows it, but a numeric field touching a following text field would get
    // the whole line refused.
    const QString mascara = QStringLiteral(" ###### ######   \\                                          "
                                           "\\#,###,##0.00 ######  \\         \\ \\           "
                                           "\\ \\         \\ \\         \\ ##0 ############ \\         \\ \\ "
                                           "                           \\ \\                  \\");
    Decimal total;
    for (int i = 1; i <= renglones; ++i) {
        const Decimal importe = Decimal(i * 1375) / Decimal(7);
        // Each amount is rounded before it is added, so the total agrees with the printed rows.
        // The first three rows print 196.43, 392.86 and 589.29, which add up to 1178.58; the
        // unrounded sum would print 1178.57.
        total += importe.rounded(2);
        // The remainder keeps the day between 1 and 28, a valid date however many rows are asked
        // for.
        p.ImprimeUsing(mascara, 1000 + i, 500 + i,
                       QStringLiteral("PROVEEDOR DE MATERIALES NÚMERO %1, S.A. DE C.V.").arg(i), importe, i % 30,
                       QStringLiteral("PAGADA"), QStringLiteral("ENTREGADO"), QDate(2024, 1, 1 + i % 28),
                       QStringLiteral("BANORTE"), i % 7, 10000 + i, QStringLiteral("1120-001"),
                       QStringLiteral("PAGO DE FACTURA %1").arg(i), QStringLiteral("SIN OBSERVACIONES"));
        if (i % 20 == 0) {
            // Attributes stay on until their closing code is sent: 11 and 12 bracket emphasised
            // type, 8 and 9 underlining, 6 and 7 double width. A missing close would carry over
            // into the following rows.
            p.Atributo(11);
            p.ImprimeLinea(QStringLiteral("   SUBTOTAL DEL GRUPO"));
            p.Atributo(12);
            p.Atributo(8);
            p.ImprimeLinea(QStringLiteral("   línea subrayada"));
            p.Atributo(9);
        }
    }
    p.ImprimeLinea(QString(90, u' ') + QString(14, u'-'));
    p.Atributo(11);
    p.ImprimeUsing(QString(43, u' ') + QStringLiteral("TOTAL IMPORTES: ###,###,##0.00"), total);
    p.Atributo(12);
    // Ends the condensed type first, so that the double width applies to the normal pitch.
    p.Atributo(0);
    p.Atributo(6);
    p.ImprimeLinea(QStringLiteral("DOBLE ANCHO"));
    p.Atributo(7);
    p.FinReporte();
}

// A stand-in for a document's print routine: the layout's constants at their columns, page after page.
void ordenDeMuestra(PrinterControl& p, const QString& archivo)
{
    p.IniciaReporte(QStringLiteral("ORGANISMO OPERADOR DE AGUA DE MUESTRA"), QStringLiteral("OOA010101AB1"));
    p.EncabezadoEstandar(false, false, false);
    p.ModoForma(true);
    for (int pagina = 1; pagina <= 2; ++pagina) {
        // Breaking before each page except the first avoids a blank page at the end.
        if (pagina > 1) p.SaltoPagina();
        p.Atributo(11);
        p.Columna(20);
        // The page number is padded to four digits after a fixed 1, so page 2 reads 10002.
        p.ImprimeLinea(QStringLiteral("ORDEN DE COMPRA 1%1").arg(pagina, 4, 10, QLatin1Char('0')));
        p.Atributo(12);
        p.Salta(2);
        p.Columna(5);
        p.ImprimeLinea(QStringLiteral("Formato: %1").arg(archivo));
    }
    p.FinReporte();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    PrinterControl& p = sPrinter();
    const int png = int(args.indexOf(QStringLiteral("--png")));
    const int pdf = int(args.indexOf(QStringLiteral("--pdf")));
    // Index 0 is the program's own name, so an option counts only from 1 on. This branch ends
    // before any print output is installed, so no window opens and no event loop is needed.
    if (png > 0 || pdf > 0) {
        reporteDeMuestra(p, 120);
        if (png > 0 && png + 1 < args.size()) {
            QDir().mkpath(args.at(png + 1));
            for (const PrintPage& page : p.trabajo().pages)
                printrender::imagenPagina(page, 150).save(
                    QDir(args.at(png + 1)).filePath(QStringLiteral("pagina%1.png").arg(page.number)));
        }
        if (pdf > 0 && pdf + 1 < args.size()) printrender::guardaPdf(p.trabajo(), args.at(pdf + 1));
        return 0;
    }
    // Must come before the report, whose end hands the job to the installed output.
    instalaSalidasDeImpresion(nullptr);
    const int formato = int(args.indexOf(QStringLiteral("--formato")));
    if (formato > 0 && formato + 1 < args.size()) {
        QtUi qtUi;
        ScopedUi instalado(&qtUi);
        gDirectorioPrograma = args.at(formato + 1);
        FrmFormatoImpresion elegir;
        elegir.ExtensionConPunto = QStringLiteral(".ORD");
        elegir.Encabezado->setText(QStringLiteral("Impresión de ordenes de compra"));
        // The dialog's result can be ignored: cancelling clears the chosen layout, and the lookup
        // below then returns an empty name.
        elegir.exec();
        const QString archivo = GLOBALES::ArchivoFormatoElegido(elegir.ExtensionConPunto);
        // Leaves without entering the event loop, as there is no preview window whose closing
        // would end it.
        if (archivo.isEmpty()) return 0;
        ordenDeMuestra(p, archivo);
        return app.exec();
    }
    reporteDeMuestra(p, 120);
    return app.exec();
}
