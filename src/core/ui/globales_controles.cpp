/*
 * Switches dependent controls on or off from integer flags, plays a short picture animation, and
 * builds password boxes and heading fonts. The two flag helpers share one test, so -1 and 1 both
 * count as true, 0 as false, and other values leave the control untouched. The animation runs
 * synchronously on the calling thread.
 */
#include "core/ui/globales_controles.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QThread>
#include <QWidget>

namespace talvero::GLOBALES {
namespace {

constexpr int kPausaAnimacion = 200;

bool esVerdadero(int bandera)
{
    return bandera == -1 || bandera == 1;
}

void vacia(QWidget* caja)
{
    // A combo box loses its selection but keeps its items; a widget of none of these types is left
    // as it is.
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        linea->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(caja))
        combo->setCurrentIndex(-1);
    else if (auto* texto = qobject_cast<QTextEdit*>(caja))
        texto->clear();
    else if (auto* plano = qobject_cast<QPlainTextEdit*>(caja))
        plano->clear();
}

void muestraSolo(const QList<QWidget*>& imagenes, int cual)
{
    for (int i = 0; i < imagenes.size(); ++i)
        if (imagenes.at(i)) imagenes.at(i)->setVisible(i == cual);
    // Repaints at once, after all the visibility changes, because AnimaInicio sleeps on this
    // thread and no event loop runs to paint between its steps.
    for (QWidget* imagen : imagenes)
        if (imagen && imagen->window()) imagen->window()->repaint();
}

} // namespace

void LimpiaControl(QWidget* caja, int bandera)
{
    if (!caja) return;
    if (esVerdadero(bandera)) {
        caja->setEnabled(true);
    } else if (bandera == 0) {
        caja->setEnabled(false);
        vacia(caja);
    }
}

void MarcaSeleccion(QWidget* casilla, int bandera)
{
    if (!casilla) return;
    if (esVerdadero(bandera))
        casilla->setEnabled(true);
    else if (bandera == 0)
        casilla->setEnabled(false);
}

void AnimaInicio(bool correr, const QList<QWidget*>& imagenes, QWidget* etiqueta)
{
    muestraSolo(imagenes, 0);
    if (!correr) return;
    if (etiqueta) etiqueta->setVisible(true);
    QThread::msleep(kPausaAnimacion);
    muestraSolo(imagenes, 1);
    QThread::msleep(kPausaAnimacion);
    muestraSolo(imagenes, 2);
    QThread::msleep(kPausaAnimacion);
}

} // namespace talvero::GLOBALES

namespace talvero {

QLineEdit* CajaClave(int longitud, const QString& ayuda)
{
    auto* caja = new QLineEdit;
    caja->setEchoMode(QLineEdit::Password);
    caja->setMaxLength(longitud);
    if (!ayuda.isEmpty()) {
        caja->setToolTip(ayuda);
        caja->setStatusTip(ayuda);
    }
    return caja;
}

void LetraDeEncabezado(QWidget* control, double escala)
{
    QFont letra = control->font();
    letra.setBold(true);
    // Scales the current size, so 10 points at 1.15 become 11.5, and a second call would scale
    // again.
    letra.setPointSizeF(letra.pointSizeF() * escala);
    control->setFont(letra);
}

} // namespace talvero
