// frmFormatoImpresion: the modal chooser of the printer and of the print layout of a document.
// The caller sets ExtensionConPunto (".SOL", ".ORD", ".SAL", ".OEN" or ".ROF") and the caption of
// Encabezado, shows it modally and reads gImpresora and gFormato (core/sesion/session.h) afterwards:
// the chosen printer and layout (file name without extension), both empty after Cancelar. When
// the print starts, GLOBALES::ArchivoFormatoElegido gives the layout's file (or says it is gone).
// The printers are the installed ones and always the print preview (kVistaPrevia), so a
// workstation without printers still previews, prints from the preview or saves a PDF.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace talvero {

class FrmFormatoImpresion : public QDialog {
    Q_OBJECT
public:
    explicit FrmFormatoImpresion(QWidget* parent = nullptr);

    QString ExtensionConPunto;
    QLabel* Encabezado = nullptr;
    QComboBox* cmbImpresora = nullptr;
    QComboBox* cmbFormato = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void Aceptar();
    void Cancelar();

    // The layouts of a folder with that extension (the name up to its first "."), in the
    // folder's order; the extension compares without regard to case.

    // The printer box: the installed printers in their order and then the print preview, the
    // default printer selected (the first entry when there is none, so the preview without
    // printers).
    struct Impresoras {
        QStringList nombres;
        int elegida = 0;
    };
    static Impresoras impresoras(const QStringList& instaladas, const QString& predeterminada);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    bool cargado_ = false;
};

} // namespace talvero
