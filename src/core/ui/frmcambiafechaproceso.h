// frmCambiaFechaProceso: the window "Fecha de Proceso" (menu mnuFechaProceso).
// "Fecha de Proceso": changes the company's process date with the supervisor passcode and a
// reason (the rules are in core/sesion/fechaproceso.h). Modal from the document windows, modeless
// from the menu; callers read gFechaProceso when it closes.
#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace talvero {

class frmCambiaFechaProceso : public QDialog {
    Q_OBJECT
public:
    explicit frmCambiaFechaProceso(QWidget* parent = nullptr);

    QDateEdit* txtFecha = nullptr;
    QLineEdit* txtMotivo = nullptr;
    QLineEdit* txtPass = nullptr;
    QPushButton* btnAceptar = nullptr;

private:
    void acepta();
};

} // namespace talvero
