#include "requests/ui/globosolicitud.h"

#include "controls/ui/frmtip.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace talvero::GloboSolicitud {

namespace {

bool& sinEspera()
{
    static bool valor = false;
    return valor;
}

constexpr int kTwips = 15; // per pixel

} // namespace

void SinEspera(bool valor)
{
    sinEspera() = valor;
}

frmTip* Muestra(QWidget* ancla, const QString& titulo, const QString& texto, int alto, int ancho, const QString& fuente)
{
    QWidget* ventana = ancla ? ancla->window() : nullptr;
    const QPoint esquina = ancla ? ancla->mapToGlobal(QPoint(0, ancla->height())) : QPoint();
    auto* globo = new frmTip(ventana);
    globo->SetBalloon(titulo, texto, esquina.x() * kTwips, esquina.y() * kTwips, QStringLiteral("i"), true, 0, alto,
                      ancho, fuente);
    // The narratives line their figures up with runs of blanks: a line keeps its place whole
    // (the balloon scrolls sideways) rather than breaking inside a run.
    globo->TxtTIP->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (sinEspera()) {
        globo->setAttribute(Qt::WA_DeleteOnClose);
        globo->Show(0);
        return globo;
    }
    globo->Show(1);
    delete globo;
    return nullptr;
}

} // namespace talvero::GloboSolicitud
