// frmFormatoImpresion: the modal chooser of the printer and of the print layout of a document.
// The caller sets ExtensionConPunto (".SOL", ".ORD", ".SAL", ".OEN" or ".ROF") and the caption of
// Encabezado, shows it modally and reads gImpresora and gFormato (core/sesion/session.h) afterwards:
// the chosen printer and layout (file name without extension), both empty after Cancelar.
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
    static QStringList formatos(const QString& carpeta, const QString& extensionConPunto);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    bool cargado_ = false;
};

} // namespace talvero
