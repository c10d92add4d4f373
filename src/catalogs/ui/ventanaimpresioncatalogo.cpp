/*
 * Builds a catalog printout's window from its definition and turns what the user enters into a
 * print. The definition is moved into impresion_, and the constructor and each later step read it
 * from there. A click on Imprimir passes through the virtual AlImprimir, whose base version calls
 * ImprimeCatalogo; that hands the key text and the order to impresion_ and writes the returned
 * list back to the box. The lookup adds its key to the same box, so typed and chosen keys form one
 * list.
 */
#include "catalogs/ui/ventanaimpresioncatalogo.h"

#include "catalogs/ui/controlesimpresion.h"
#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/opcionconfoco.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/ui/punteroespera.h"
#include "core/ui/localizar.h"
#include "core/ui/teclado.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QShowEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

namespace talvero {

// The pair is in the order Imprimir, Salir, which the caller's std::tie relies on. Both buttons
// are children of the window, which deletes them; the caller connects their Click and places them
// in a layout.
std::pair<chameleonButton*, chameleonButton*> BotonesImpresion(QWidget* ventana, const QString& imprimir,
                                                               const QString& salir)
{
    auto* botonImprimir = new chameleonButton(ventana);
    botonImprimir->setObjectName(imprimir);
    botonImprimir->setCaption(QStringLiteral("&Imprimir"));
    auto* botonSalir = new chameleonButton(ventana);
    botonSalir->setObjectName(salir);
    botonSalir->setCaption(QStringLiteral("&Salir"));
    for (chameleonButton* b : {botonImprimir, botonSalir})
        b->setMinimumSize(100, 30);
    return {botonImprimir, botonSalir};
}

VentanaImpresionCatalogo::VentanaImpresionCatalogo(DefinicionImpresion definicion, QWidget* parent)
    : QWidget(parent), impresion_(std::move(definicion))
{
    // Reads from impresion_, not from the parameter, which has already been moved from.
    const DefinicionImpresion& d = impresion_.definicion();
    setObjectName(d.ventana);
    setWindowTitle(d.titulo);
    setProperty("HelpContextID", d.temaAyuda);

    // Must run before the lines below: it fills OptionNumerico and OptionAlfabetico, null until
    // then.
    QGroupBox* marcoOrden = MarcoOrden(this, QStringLiteral("Orden "), OptionNumerico, OptionAlfabetico);
    OptionNumerico->setToolTip(
        QStringLiteral("Active esta opción si requiere que el catálogo se imprima en orden numérico"));
    OptionAlfabetico->setToolTip(
        QStringLiteral("Active esta opción si requiere que el catálogo se imprima en orden alfabético."));
    for (QRadioButton* opcion : {OptionNumerico, OptionAlfabetico})
        PreparaOpcion(opcion, this);

    Label1 = new QLabel(d.etiquetaClaves, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RtxtClaves = new sText(this);
    RtxtClaves->setObjectName(d.cajaClaves);
    Label1->setBuddy(RtxtClaves);
    Label5 = AyudaRangos(this, d.ayudaClaves);

    std::tie(Imprimir, Salir) = BotonesImpresion(this, QStringLiteral("Imprimir"), QStringLiteral("Salir"));
    // The virtual call happens at click time, when the object is complete, so a subclass's
    // AlImprimir is the one that runs.
    connect(Imprimir, &chameleonButton::Click, this, [this] { AlImprimir(); });
    connect(Salir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });

    auto* claves = new QGridLayout;
    claves->addWidget(Label1, 0, 0);
    claves->addWidget(RtxtClaves, 0, 1);
    claves->addWidget(Label5, 1, 1);
    // An empty button name means no lookup at all: BotonBusqueda stays null and F2 and F3 are not
    // connected, whatever busquedaConTeclas says.
    if (!d.botonBusqueda.isEmpty()) {
        BotonBusqueda = new chameleonButton(this);
        BotonBusqueda->setObjectName(d.botonBusqueda);
        BotonBusqueda->setCaption(QStringLiteral("..."));
        BotonBusqueda->setFixedSize(30, 24);
        claves->addWidget(BotonBusqueda, 0, 2);
        connect(BotonBusqueda, &chameleonButton::Click, this, [this] { BuscaClave(); });
        if (d.busquedaConTeclas)
            connect(RtxtClaves, &sText::KeyDown, this, [this](int& tecla, int) {
                if (tecla != vbKeyF2 && tecla != vbKeyF3) return; // F2, F3
                // tecla is a reference, so the sender of KeyDown gets the zero back; other keys
                // return unchanged.
                tecla = 0;
                BuscaClave();
            });
    }
    zonaExtra = new QVBoxLayout;
    auto* botones = FilaBotones({Imprimir, Salir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marcoOrden);
    todo->addLayout(claves);
    todo->addLayout(zonaExtra);
    todo->addStretch();
    todo->addLayout(botones);
    // A printout chosen by its own controls shows neither the order nor the key list.
    // (Hidden controls take no focus either: the frame's activation would hand it to them.)
    if (!d.conListaClaves)
        for (QWidget* w : std::initializer_list<QWidget*>{marcoOrden, OptionNumerico, OptionAlfabetico, Label1,
                                                          RtxtClaves, Label5}) {
            w->hide();
            w->setFocusPolicy(Qt::NoFocus);
        }
    resize(460, 230);
}

ImpresionCatalogo::Resultado VentanaImpresionCatalogo::ImprimeCatalogo()
{
    // The optional creates the wait pointer only when the definition asks for it; the reset ends
    // it as soon as the print returns.
    std::optional<PunteroEspera> espera;
    if (impresion_.definicion().relojDeArena) espera.emplace();
    const ImpresionCatalogo::Resultado resultado =
        impresion_.Imprime(RtxtClaves->text(), OptionNumerico->isChecked(), sPrinter());
    espera.reset();
    // The box now holds the list the print returned, not the typed text, and the next print starts
    // from it.
    RtxtClaves->setText(resultado.lista);
    return resultado;
}

void VentanaImpresionCatalogo::BuscaClave()
{
    // A copy, so the two changes below apply to this lookup and leave the definition as it was.
    LocalizarCampos busca = impresion_.definicion().busqueda;
    busca.FldSCve.clear();
    busca.FldFind = 1;
    const QString codigo = Localizar::Elige(this, busca);
    // An empty or non-numeric code converts to 0 and adds nothing; "12" converts to 12 and is
    // added.
    if (codigo.toLongLong() > 0) AgregaClave(codigo);
    RtxtClaves->setFocus(Qt::OtherFocusReason);
    RtxtClaves->end(false);
}

void VentanaImpresionCatalogo::AgregaClave(const QString& clave)
{
    const QString actual = RtxtClaves->text();
    // "3,7" and key 12 give "3,7,12"; a box with only spaces becomes "12". A key already listed is
    // added again.
    RtxtClaves->setText(actual.trimmed().isEmpty() ? clave : actual + u',' + clave);
    RtxtClaves->end(false);
}

void VentanaImpresionCatalogo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as on restoring a minimized window;
    // centring then would move the window from where the user left it.
    if (event->spontaneous()) return;
    GLOBALES::CentraForma(this);
    if (impresion_.definicion().conListaClaves)
        RtxtClaves->setFocus(Qt::OtherFocusReason);
    else
        rGenerales::FocoAlPrimerCampo(this);
}

// The order options: green while focused, light grey otherwise; Enter and Esc move as Tab and
// Shift+Tab.
bool VentanaImpresionCatalogo::eventFilter(QObject* watched, QEvent* event)
{
    auto* opcion = qobject_cast<QRadioButton*>(watched);
    if (!opcion) return QWidget::eventFilter(watched, event);
    PintaOpcion(opcion, event);
    // An empty optional means the event does not move the focus; otherwise true goes forward and
    // false back. Returning true stops the key before the option sees it.
    if (const std::optional<bool> adelante = PasoEnterEsc(event)) {
        focusNextPrevChild(*adelante);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace talvero
