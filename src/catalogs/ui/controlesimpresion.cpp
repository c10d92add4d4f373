// The controls the catalog printouts share (see controlesimpresion.h).
#include "catalogs/ui/controlesimpresion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace talvero {

// Builds a framed pair of radio buttons and hands each one back through the reference held in its
// OpcionDeMarco, so the caller's own pointers are set when the call returns; MarcoOrden feeds its
// fixed captions and names through the same path.
QGroupBox* MarcoDosOpciones(QWidget* ventana, const QString& titulo, const OpcionDeMarco& elegida,
                            const OpcionDeMarco& otra)
{
    auto* marco = new QGroupBox(titulo, ventana);
    auto* fila = new QHBoxLayout(marco);
    for (const OpcionDeMarco* o : {&elegida, &otra}) {
        // boton is a reference member, so assigning through a pointer to const still sets the
        // caller's variable.
        o->boton = new QRadioButton(o->texto, marco);
        o->boton->setObjectName(o->nombre);
        fila->addWidget(o->boton);
    }
    elegida.boton->setChecked(true);
    return marco;
}

QGroupBox* MarcoOrden(QWidget* ventana, const QString& titulo, QRadioButton*& numerico, QRadioButton*& alfabetico)
{
    return MarcoDosOpciones(ventana, titulo, {QStringLiteral("Numérico"), QStringLiteral("Option1_1"), numerico},
                            {QStringLiteral("Alfabético"), QStringLiteral("Option1_2"), alfabetico});
}

QLabel* AyudaRangos(QWidget* ventana, const QString& texto)
{
    auto* ayuda = new QLabel(texto, ventana);
    ayuda->setObjectName(QStringLiteral("Label5"));
    ayuda->setWordWrap(true);
    return ayuda;
}

} // namespace talvero
