// The option frames of the catalog printouts: two options side by side, the first chosen when
// the window opens; the order frame is one of them, "Numérico" beside "Alfabético", named
// Option1_1 and Option1_2.
#pragma once

#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace talvero {

// One option of a frame: its caption, its name, and the window's member that keeps it.
struct OpcionDeMarco {
    QString texto;
    QString nombre;
    QRadioButton*& boton;
};

// The frame captioned `titulo` in `ventana`, `elegida` chosen beside `otra`.
QGroupBox* MarcoDosOpciones(QWidget* ventana, const QString& titulo, const OpcionDeMarco& elegida,
                            const OpcionDeMarco& otra);
// The order frame, numeric chosen.
QGroupBox* MarcoOrden(QWidget* ventana, const QString& titulo, QRadioButton*& numerico, QRadioButton*& alfabetico);

} // namespace talvero
