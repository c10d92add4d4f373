// frmImpresionConcentradoSMS: the window "Impresión de Concentrado de SMS" (menu IMPRESIONCONCENTRADO).
// frmCancelacionConcentradoSMS: the window "Cancelación de Concentrados de SMS" (menu CANCELACONCENTRADO).
#include "requests/ui/frmconcentradosms.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/textos_solicitud.h"
#include "requests/ui/controles_compras.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Frames a label so it reads as a field the user cannot type in. Word wrap lets long text run over
// several lines instead of being cut.
QLabel* campo(QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setWordWrap(true);
    l->setMinimumWidth(360);
    return l;
}

} // namespace

// Builds both windows: uso picks the object name, the title and the action button. The button of
// the other use stays nullptr, so code shared by both windows must test btnIMPRIMIR and
// btnPROCESAR before touching them.
VentanaConcentradoSMS::VentanaConcentradoSMS(Uso uso, QWidget* parent) : QWidget(parent)
{
    const bool impresion = uso == Uso::Impresion;
    setObjectName(impresion ? QStringLiteral("frmImpresionConcentradoSMS")
                            : QStringLiteral("frmCancelacionConcentradoSMS"));
    setWindowTitle(impresion ? QStringLiteral("Impresión de Concentrado de SMS")
                             : QStringLiteral("Cancelación de Concentrados de SMS"));
    txtConsecutivo = new sText(this);
    txtConsecutivo->setObjectName(QStringLiteral("txtConsecutivo"));
    // Nine digits reach at most 999,999,999, which fits the qint32 that folio() returns.
    txtConsecutivo->setMaxLength(9);
    txtConsecutivo->setEdit(1);
    txtConsecutivo->setPista(QStringLiteral("Folio de la solicitud del concentrado."));
    txtConsecutivo->setMaximumWidth(txtConsecutivo->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    lblFechaCaptura = campo(this, QStringLiteral("lblFechaCaptura"));
    lblObservaciones = campo(this, QStringLiteral("lblObservaciones"));
    // Room for three lines of remarks even while empty; the top alignment makes a short remark
    // start at the first line.
    lblObservaciones->setMinimumHeight(3 * lblObservaciones->fontMetrics().height());
    lblObservaciones->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFechaCaptura->setMaximumWidth(lblFechaCaptura->fontMetrics().horizontalAdvance(QStringLiteral("00/Mmm/0000")) +
                                     16);
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Consecutivo SMS"), this), 0, 0);
    datos->addWidget(txtConsecutivo, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Fecha captura"), this), 1, 0);
    datos->addWidget(lblFechaCaptura, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Observaciones"), this), 2, 0, Qt::AlignTop);
    datos->addWidget(lblObservaciones, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    if (impresion) {
        btnIMPRIMIR = BotonCompras(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
        botones->addWidget(btnIMPRIMIR);
        connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    } else {
        btnPROCESAR = BotonCompras(this, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
        botones->addWidget(btnPROCESAR);
        connect(btnPROCESAR, &chameleonButton::Click, this, [this] { btnPROCESAR_Click(); });
    }
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    botones->addWidget(btnSALIR);
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addStretch();
    todo->addLayout(botones);
    resize(560, 240);
    // Salir is left out because an invalid folio sends the focus back to the box, and the check
    // would then pull the user away from the way out. The action button is not left out, so going
    // to it with the mouse or Tab runs the check first. btnSALIR has to exist before this can
    // fire.
    connect(txtConsecutivo, &sText::LostFocus, this, [this] {
        if (!btnSALIR->hasFocus()) RevisaFolio();
    });
    // Enter moves the focus on, and that loss of focus is what starts the check above.
    connect(txtConsecutivo, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

qint32 VentanaConcentradoSMS::folio() const
{
    return MenuModulo::ValLargo(txtConsecutivo->text());
}

bool VentanaConcentradoSMS::RevisaFolio()
{
    Concentrado::Datos datos;
    const bool valido =
        conErrores([&] { return Concentrado::RevisaFolio(gCnn, folio(), windowTitle(), &datos); }, false);
    // Both labels are written whether or not the folio was accepted, so the data of the folio
    // checked before does not stay beside a new number.
    lblFechaCaptura->setText(TextosSolicitud::FechaMes(datos.fechaCaptura));
    lblObservaciones->setText(datos.observaciones);
    if (!valido) txtConsecutivo->setFocus(Qt::OtherFocusReason);
    return valido;
}

bool VentanaConcentradoSMS::btnIMPRIMIR_Click()
{
    // The folio is read from the box again and handed to Imprime; the result of RevisaFolio is not
    // kept. A failed printout returns the user to the folio, while a good one leaves focus and
    // fields as they are.
    const bool impreso =
        conErrores([&] { return Concentrado::Imprime(gCnn, folio(), sPrinter(), windowTitle()); }, false);
    if (!impreso) txtConsecutivo->setFocus(Qt::OtherFocusReason);
    return impreso;
}

Concentrado::Cancelacion VentanaConcentradoSMS::btnPROCESAR_Click()
{
    // Cancela gets the folio twice, as a number and as the trimmed text of the box. Fallo is the
    // result handed to conErrores for the case of an error.
    const Concentrado::Cancelacion r =
        conErrores([&] { return Concentrado::Cancela(gCnn, folio(), txtConsecutivo->text().trimmed(), windowTitle()); },
                   Concentrado::Cancelacion::Fallo);
    // The fields are emptied just for Cancelada, as they would describe a consolidation that has
    // been cancelled. With another result the number and its data stay on screen.
    if (r == Concentrado::Cancelacion::Cancelada) {
        lblFechaCaptura->clear();
        lblObservaciones->clear();
        txtConsecutivo->clear();
    }
    // Runs for every outcome: the box is ready for the next folio or for correcting this one.
    txtConsecutivo->setFocus(Qt::OtherFocusReason);
    return r;
}

} // namespace talvero
