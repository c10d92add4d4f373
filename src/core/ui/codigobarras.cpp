/*
 * Draws a text as a bar code with its caption below. The overload for a label takes height and
 * font from it, lets the other one draw, then shows the picture and copies it to the clipboard.
 */
#include "core/ui/codigobarras.h"

#include "core/servicios/globales_impresion.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace talvero::GLOBALES {

QImage DibujaCodigoBarras(const QString& texto, int alto, const QFont& tipo)
{
    const QString mayusculas = texto.toUpper();
    const QString modulos = ModulosCodigo39(mayusculas);
    // A height of 100 gives 2.5, rounded to 3 pixels; a height of 10 would round to 0 and is
    // raised to 1.
    const int modulo = std::max(1, qRound(alto / 40.0));
    const QFontMetrics fm(tipo);
    const int altoTexto = fm.height();
    const int anchoImagen = (int(modulos.size()) + 1) * modulo;

    QImage imagen(std::max(1, anchoImagen), std::max(1, alto), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    // With height 80 and text height 16 the bars end at 56 and the caption's top is at 60. The
    // ascent is added below because drawText takes the baseline.
    const int fondoBarras = alto - qRound(1.5 * altoTexto);
    for (int i = 0; i < modulos.size(); ++i)
        if (modulos.at(i) == u'1') p.fillRect(i * modulo, 0, modulo, std::max(0, fondoBarras), Qt::black);
    p.setFont(tipo);
    p.setPen(Qt::black);
    const int anchoTexto = fm.horizontalAdvance(mayusculas);
    p.drawText((anchoImagen - anchoTexto) / 2, fondoBarras + qRound(0.25 * altoTexto) + fm.ascent(), mayusculas);
    p.end();
    return imagen;
}

QImage DibujaCodigoBarras(const QString& texto, QLabel* superficie)
{
    const QImage imagen = DibujaCodigoBarras(texto, superficie->height(), superficie->font());
    superficie->clear();
    superficie->setFixedWidth(imagen.width());
    superficie->setPixmap(QPixmap::fromImage(imagen));
    if (QClipboard* portapapeles = QGuiApplication::clipboard()) {
        portapapeles->clear();
        portapapeles->setImage(imagen);
    }
    return imagen;
}

} // namespace talvero::GLOBALES
