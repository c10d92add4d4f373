/*
 * Shows a PrintJob on screen and lets the user page through it, print it or save it as a PDF.
 * instalaSalidasDeImpresion registers the output of sPrinter(), and from then on a job delivered
 * there opens its own window. The window keeps its own job_, from which the preview, the paper
 * copy and the PDF are all drawn through printrender, and whose page count limits navigation.
 * gImpresora is read only in the constructor, so the printer has to be chosen before the job is
 * delivered.
 */
#include "core/ui/frmvistaprevia.h"

#include "core/platform/ui.h"
#include "core/platform/ui/printrender.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvero {

// The body reads job_, not job: the parameter has been moved from by then.
FrmVistaPrevia::FrmVistaPrevia(PrintJob job, QWidget* parent)
    : QDialog(parent), job_(std::move(job)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmVistaPrevia"));
    setWindowTitle(job_.title.trimmed().isEmpty() ? QStringLiteral("Vista previa")
                                                  : QStringLiteral("Vista previa - %1").arg(job_.title.trimmed()));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The printer chosen for the document, when it is one that is installed; the preview
    // choice keeps the workstation's default printer, as every report does.
    if (!esVistaPrevia(gImpresora) && !QPrinterInfo::printerInfo(gImpresora).isNull())
        printer_->setPrinterName(gImpresora);

    vista_ = new QPrintPreviewWidget(printer_.get(), this);
    // The widget asks for its pages through this signal, and the same routine prints on paper in
    // Imprimir.
    connect(vista_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { printrender::imprime(job_, *p); });
    connect(vista_, &QPrintPreviewWidget::previewChanged, this, &FrmVistaPrevia::actualizaIndicador);

    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addAction(QStringLiteral("Imprimir..."), this, &FrmVistaPrevia::Imprimir)->setShortcut(QKeySequence::Print);
    barra->addAction(QStringLiteral("Guardar PDF..."), this, [this] { GuardarPdf(); });
    barra->addSeparator();
    // IrAPagina limits the page number, so the navigation buttons need no checks or disabling at
    // the first and last page.
    barra->addAction(QStringLiteral("|<"), this, [this] { IrAPagina(1); })
        ->setToolTip(QStringLiteral("Primera página"));
    barra->addAction(QStringLiteral("<"), this, [this] { IrAPagina(paginaActual() - 1); })
        ->setToolTip(QStringLiteral("Página anterior"));
    indicador_ = new QLabel(barra);
    indicador_->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(indicador_);
    barra->addAction(QStringLiteral(">"), this, [this] { IrAPagina(paginaActual() + 1); })
        ->setToolTip(QStringLiteral("Página siguiente"));
    barra->addAction(QStringLiteral(">|"), this, [this] { IrAPagina(int(job_.pages.size())); })
        ->setToolTip(QStringLiteral("Última página"));
    barra->addSeparator();
    // The lambdas drop the checked flag of the action's signal; connected directly, zoomIn and
    // zoomOut would receive it as their zoom factor.
    barra->addAction(QStringLiteral("Acercar"), vista_, [this] { vista_->zoomIn(); });
    barra->addAction(QStringLiteral("Alejar"), vista_, [this] { vista_->zoomOut(); });
    barra->addAction(QStringLiteral("Ancho de página"), vista_, &QPrintPreviewWidget::fitToWidth);
    barra->addAction(QStringLiteral("Página completa"), vista_, &QPrintPreviewWidget::fitInView);
    barra->addSeparator();
    barra->addAction(QStringLiteral("Cerrar"), this, &QDialog::close);
    new QShortcut(QKeySequence(Qt::Key_PageDown), this, [this] { IrAPagina(paginaActual() + 1); });
    new QShortcut(QKeySequence(Qt::Key_PageUp), this, [this] { IrAPagina(paginaActual() - 1); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(vista_, 1);
    // The order matters: updatePreview draws through the paintRequested connection made above, and
    // the indicator is written last, when there is a current page to show.
    colocaEnPantalla();
    vista_->fitToWidth();
    vista_->updatePreview();
    actualizaIndicador();
}

// Defaulted here, where QPrinter is a complete type, because the unique_ptr needs that to delete
// it.
FrmVistaPrevia::~FrmVistaPrevia() = default;

void FrmVistaPrevia::colocaEnPantalla()
{
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) {
        resize(1000, 760);
        return;
    }
    // Up to 1000 x 760, never past the screen's free area (a 768-pixel screen cuts the bottom
    // of a 760-pixel window once its title bar is added), centred in it. The window system's
    // frame is known once the window shows; until then a title bar's room is kept.
    const QRect libre = pantalla->availableGeometry();
    // Before the first show the frame equals the client area, so the reserves of 8 and 36 apply.
    // With a free area of 1366 x 768 the size is 1000 x 732 and the position, which counts from
    // the frame, is 179, 0 from the area's corner.
    const int extraAncho = frameGeometry().width() > width() ? frameGeometry().width() - width() : 8;
    const int extraAlto = frameGeometry().height() > height() ? frameGeometry().height() - height() : 36;
    const QSize tamano(qMin(1000, libre.width() - extraAncho), qMin(760, libre.height() - extraAlto));
    resize(tamano);
    move(libre.left() + (libre.width() - tamano.width() - extraAncho) / 2,
         libre.top() + (libre.height() - tamano.height() - extraAlto) / 2);
}

int FrmVistaPrevia::paginaActual() const
{
    return vista_->currentPage();
}

void FrmVistaPrevia::IrAPagina(int pagina)
{
    // With 5 pages, a request for 6 stays on 5 and one for 0 goes to 1. The inner max keeps the
    // upper limit at 1 for a job without pages, since std::clamp requires the low limit not to
    // exceed the high one.
    vista_->setCurrentPage(std::clamp(pagina, 1, std::max(1, int(job_.pages.size()))));
    actualizaIndicador();
}

void FrmVistaPrevia::actualizaIndicador()
{
    indicador_->setText(QStringLiteral("Página %1 de %2").arg(paginaActual()).arg(job_.pages.size()));
}

void FrmVistaPrevia::Imprimir()
{
    // A separate printer object keeps what the user changes in the dialog away from the one behind
    // the preview; only the printer's name is carried over.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printer_->printerName());
    printer.setDocName(job_.title);
    // The first page decides the orientation offered in the dialog. The empty check comes first
    // because first() needs a non-empty list.
    printer.setPageOrientation(job_.pages.isEmpty() || !job_.pages.first().landscape ? QPageLayout::Portrait
                                                                                     : QPageLayout::Landscape);
    QPrintDialog dialogo(&printer, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialogo.exec() != QDialog::Accepted) return;
    if (!printrender::imprime(job_, printer))
        MsgBox(QStringLiteral("No se pudo imprimir en la impresora seleccionada, verifique que esté disponible."),
               vbCritical, QStringLiteral("IMPRIMIR"));
}

// False means that no PDF was written, either because the user cancelled, which gives no message,
// or because writing failed, which does.
bool FrmVistaPrevia::GuardarPdf()
{
    QString nombre = job_.title.trimmed().isEmpty() ? QStringLiteral("Reporte") : job_.title.trimmed();
    // Characters that Windows does not allow in file names become underscores, so a title "Orden
    // 12/3" is offered as "Orden 12_3.pdf" and its slash is not read as a folder.
    nombre.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("_"));
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString archivo = ui().saveFileName(QStringLiteral("Guardar como PDF"), QDir(carpeta).filePath(nombre + ".pdf"),
                                        QStringLiteral("Documento PDF (*.pdf)"));
    if (archivo.isEmpty()) return false;
    // A typed "reporte" becomes "reporte.pdf", while "reporte.PDF" is left alone.
    if (!archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) archivo += QLatin1String(".pdf");
    QString motivo;
    if (!printrender::guardaPdf(job_, archivo, &motivo)) {
        // Both values go into a single arg call, so a "%2" inside the path is not mistaken for the
        // place of the reason.
        MsgBox(QStringLiteral("No se pudo guardar el archivo PDF en:\n%1\n\n%2\n\nVerifique que la carpeta exista, que "
                              "tenga permiso de escritura y que el archivo no esté abierto en otro programa.")
                   .arg(QDir::toNativeSeparators(archivo), motivo),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

void instalaSalidasDeImpresion(QWidget* ventanaPrincipal)
{
    // The output stays registered after this function returns, perhaps longer than the main window
    // lives. The QPointer turns null when that window is destroyed, and a later preview then opens
    // without a parent.
    QPointer<QWidget> principal(ventanaPrincipal);
    sPrinter().setSalida([principal](const PrintJob& job) {
        auto* vista = new FrmVistaPrevia(job, principal);
        // show() does not wait for the window to close, so the window frees itself on closing and
        // several previews can be open at once.
        vista->setAttribute(Qt::WA_DeleteOnClose);
        vista->show();
        vista->raise();
        vista->activateWindow();
    });
}

} // namespace talvero
