// VentanaUnidad: the frame of MantDirecDepa and MantSubDirecDepa.
#include "catalogs/ui/ventanaunidad.h"

#include "controls/statushint.h"
#include "controls/ui/stext.h"
#include "core/ui/ventanas.h"

#include <QCloseEvent>
#include <QLabel>

namespace talvero {

VentanaUnidad::VentanaUnidad(QWidget* parent) : QWidget(parent)
{
    ClaveDire = new sText(this);
    ClaveDire->setObjectName(QStringLiteral("ClaveDire"));
    ClaveDire->setEdit(1);
    ClaveDire->setMaxLength(4);
    ClaveDire->setFixedWidth(70);
    ClaveDire->setPista(QStringLiteral("Clave de la Dirección de Area, de 1 a 9999."));
    // The directorates are the rows of department 0.
    ClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        nullptr, QStringLiteral("Catálogo de DIRECCIONES"));
    // The 0 is the value for the question mark, so the lookup offers directorates and no
    // departments.
    ClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = ?"), {0});
    MensajeALTA = new QLabel(QStringLiteral("* ALTA *"), this);
    MensajeALTA->setObjectName(QStringLiteral("MensajeALTA"));
    MensajeALTA->setStyleSheet(
        QStringLiteral("QLabel { background: yellow; color: red; font-weight: bold; padding: 2px; }"));
    // Starts hidden, so a window just opened does not announce a new record.
    MensajeALTA->hide();
}

void VentanaUnidad::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centring and loading belong to the first show; later ones keep the position and the data on
    // screen. The flag is set before abre() and muestra(), so a show event arriving while they run
    // does not start them again.
    if (cargada_) return;
    cargada_ = true;
    GLOBALES::CentraForma(this);
    abre();
    muestra();
}

void VentanaUnidad::closeEvent(QCloseEvent* event)
{
    // A refusal leaves the window open and returns before the status hint is cleared.
    if (!puedeCerrar()) {
        event->ignore();
        return;
    }
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

} // namespace talvero
