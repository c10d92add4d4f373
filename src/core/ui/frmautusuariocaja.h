// The passcode dialog of the protected actions (adding or deleting companies, and its kin with
// their own passcode files): asks for the passcode, allows three tries, and lets a user who
// knows it set a new one. The rules are ValidacionClave's (core/sesion/archivoclave.h).
#pragma once

#include "core/sesion/archivoclave.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

namespace talvero {

class FrmAutUsuarioCaja : public QDialog {
    Q_OBJECT
public:
    // `ruta`: the passcode file; `respaldo`: its built-in fallback passcode.
    FrmAutUsuarioCaja(const QString& ruta, const QString& respaldo, QWidget* parent = nullptr);

    // Records which window asked (28 = the company list).
    void AsignarFormulario(int formulario) { formulario_ = formulario; }
    int formulario() const { return formulario_; }

    // Shows the dialog of AutUsuarioCaja.PSW in the program folder modally; true when the
    // passcode was accepted and confirmed with Aceptar.
    static bool Autoriza(const QString& carpetaPrograma, int formulario, QWidget* parent = nullptr);

    QLineEdit* txtCONTRASENA = nullptr;
    QLineEdit* txtCONTRASENA1 = nullptr;
    QLineEdit* txtCONTRASENA2 = nullptr;
    QPushButton* btnACEPTAR = nullptr;
    QPushButton* btnCANCELAR = nullptr;
    QPushButton* btnCONTRASENA = nullptr;
    QPushButton* btnACEPTAR1 = nullptr;
    QPushButton* btnCANCELAR1 = nullptr;
    QFrame* FrameCONTRASENA = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // A right passcode was typed: the passcode box closes and Aceptar (and the change) opens. A
    // dialog that asks for more after the passcode does its own.
    virtual void ClaveAceptada();
    // Judges the passcode box now (Enter, or leaving it).
    void evaluaEntrada();

private:
    void evaluaAlSalir();
    void muestraCambio(bool mostrar);

    ValidacionClave validacion_;
    int formulario_ = 0;
    bool cancelando_ = false; // the box was left by a press on Cancelar
};

} // namespace talvero
