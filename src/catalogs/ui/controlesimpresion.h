// The controls the catalog printouts share: the option frames, two options side by side with
// the first chosen when the window opens (the order frame is one of them, "Numérico" beside
// "Alfabético", named Option1_1 and Option1_2), and the help under a key list.
#pragma once

#include "catalogs/impresioncatalogo.h"

#include <QString>

class QGroupBox;
class QLabel;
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

// Label5: how to type ranges and intervals in a key list, wrapped under it.
QLabel* AyudaRangos(QWidget* ventana, const QString& texto = kAyudaRangos);

} // namespace talvero
