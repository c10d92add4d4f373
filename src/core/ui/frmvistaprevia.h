// The print preview every ended print job opens in: the pages as they will come out, with
// printing (choosing the printer), saving as PDF, page navigation and zoom.
#pragma once

#include "core/platform/printer.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace talvero {

class FrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    explicit FrmVistaPrevia(PrintJob job, QWidget* parent = nullptr);
    ~FrmVistaPrevia() override;

    const PrintJob& trabajo() const { return job_; }
    QPrintPreviewWidget* vista() const { return vista_; }
    int paginaActual() const;

    // The toolbar's actions, for the keyboard and tests.
    void Imprimir();
    // Asks where (through the Ui port) and writes the PDF; true when written.
    bool GuardarPdf();
    void IrAPagina(int pagina);

private:
    void actualizaIndicador();
    void colocaEnPantalla();

    PrintJob job_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* vista_ = nullptr;
    QLabel* indicador_ = nullptr;
};

// Sends the printing control's ended jobs to a print preview over the main window (saved
// workbooks open through the Ui port).
void instalaSalidasDeImpresion(QWidget* ventanaPrincipal);

} // namespace talvero
