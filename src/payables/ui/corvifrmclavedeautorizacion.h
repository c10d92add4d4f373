// CorviFrmClavedeAutorizacion: the budget authorisation key dialog ("Clave de Autorización") of
// the official receipt windows. The rules are Recibos::ClaveAutorizacion
// (payables/claveautorizacion.h); this dialog shows the folio, takes the key, opens the new-key
// box on "Modificar", and answers through CheckClaveValida.
#pragma once

#include "payables/claveautorizacion.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class CorviFrmClavedeAutorizacion : public QDialog {
    Q_OBJECT

public:
    // `ruta`: the key file; empty for the program folder's ValidaPptosInRO.PSW.
    explicit CorviFrmClavedeAutorizacion(const QString& folio, QWidget* parent = nullptr, const QString& ruta = {});
    ~CorviFrmClavedeAutorizacion() override;

    QLabel* lblFolio = nullptr;
    QLineEdit* sTxtClave = nullptr;
    QLineEdit* txtClaveNueva = nullptr;
    QCheckBox* CheckClaveValida = nullptr; // hidden: the answer
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnModificar = nullptr;
    QPushButton* btnCancelar = nullptr;

    bool ClaveValida() const;

    // Shows the dialog modally over `padre` and answers whether a valid key was given.
    static bool Pide(const QString& folio, QWidget* padre);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aceptar();
    void modificar();
    void cancelar();
    void grabaNueva();

    std::unique_ptr<Recibos::ClaveAutorizacion> clave_;
};

} // namespace talvero
