// frmImpresionSMS: the window "Solicitud de MATERIALES y SERVICIOS" (menu IMPRIMESMS).
#include "requests/ui/frmimpresionsms.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/ui/frmformatoimpresion.h"
#include "requests/ui/controles_compras.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace talvero {

namespace {

// The layout among the window's that holds the widget (the row of action buttons).
QBoxLayout* filaDe(QLayout* raiz, QWidget* w)
{
    if (!raiz) return nullptr;
    if (raiz->indexOf(w) >= 0) return qobject_cast<QBoxLayout*>(raiz);
    for (int i = 0; i < raiz->count(); ++i)
        if (QBoxLayout* fila = filaDe(raiz->itemAt(i)->layout(), w)) return fila;
    return nullptr;
}

} // namespace

frmImpresionSMS::frmImpresionSMS(QWidget* parent) : Solmaterial(parent)
{
    setObjectName(QStringLiteral("frmImpresionSMS"));
    setProperty("HelpContextID", 4300);
    Logica().Reimpresion = true;
    quitaControles();
    btnIMPRIMIR->setText(QStringLiteral("Imp.SMS"));
    btnSalir = BotonDialogo(this, QStringLiteral("btnSalir"), QStringLiteral("Salir"));
    if (QBoxLayout* fila = filaDe(layout(), btnIMPRIMIR)) fila->addWidget(btnSalir);
    // Whatever was changed on the window only ever went to paper: it closes at once.
    connect(btnSalir, &QPushButton::clicked, this, [this] { Cierra(); });
}

// Out go the controls that only serve a request being captured or saved: the logic finds
// them missing and leaves them alone.
void frmImpresionSMS::quitaControles()
{
    BtnBarra1->hide();
    for (const QString& nombre : {sms::MensajeALTA, sms::btnOrdenCOMPRA, sms::btnCONCLUIDA, sms::BtnEnviarACompras,
                                  sms::txtAgrupador, sms::lblAgrupador, sms::lblNomAgrupador, sms::FrameDESCRIPCION})
        delete control(nombre);
    MensajeALTA = nullptr;
    btnOrdenCOMPRA = nullptr;
    btnCONCLUIDA = nullptr;
    BtnEnviarACompras = nullptr;
    txtAgrupador = nullptr;
}

void ImprimeSolicitudConFormato(Solmaterial& ventana)
{
    ventana.Logica().ImprimeSolicitud([&ventana] {
        StatusHint::instance().clear();
        FrmFormatoImpresion chooser(&ventana);
        chooser.ExtensionConPunto = QStringLiteral(".SOL");
        chooser.Encabezado->setText(QStringLiteral("Impresión de solicitud de materiales"));
        chooser.exec();
    });
}

} // namespace talvero
