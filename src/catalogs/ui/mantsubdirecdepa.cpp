// MantSubDirecDepa: the window "DirecDepa" (menu SUBDIR).
#include "catalogs/ui/mantsubdirecdepa.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/ui/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

// Builds the window and wires it to the logic: the boxes and buttons come first, then the layout,
// then the signals that hand each event to a step of Subdirecciones. ClaveDire and MensajeALTA are
// used here without being created, so the base class must have made them before this body runs.
// What the steps decide returns through logica_.pantalla, which muestra() puts on the controls.
MantSubDirecDepa::MantSubDirecDepa(QWidget* parent) : VentanaUnidadDe(parent)
{
    setObjectName(QStringLiteral("MantSubDirecDepa"));
    setWindowTitle(QStringLiteral("Mantenimiento a SUBDIRECCIONES")); // what its skin shows
    setProperty("HelpContextID", 1450);

    const auto caja = [this](const char* nombre, int largo) {
        auto* t = new sText(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setMaxLength(largo);
        return t;
    };
    NombreDire = caja("NombreDire", 40);
    // The directorate's name is display only: muestra() fills it from the logic and the clerk
    // cannot type in it.
    NombreDire->setEnabled(false);
    ClaveSubDire = caja("ClaveSubDire", 4);
    ClaveSubDire->setEdit(1);
    ClaveSubDire->setPista(QStringLiteral("Clave de la SubDirección de Area, de 1 a 9999."));
    ClaveSubDire->setCatalogo({QStringLiteral("GEN_SubDirecDepa"), QStringLiteral("SDD_ClaveSubDire"),
                               QStringLiteral("SDD_NombreSD"), true, 4},
                              nullptr, QStringLiteral("Catálogo de SUBDIRECCIONES"));
    NombreSubDire = caja("NombreSubDire", 40);
    TitularDire = caja("TitularDire", 60);
    TitularDire->setPista(QStringLiteral("Nombre del Director de Area, hasta 60 caracteres."));
    ClaveSubDire->setFixedWidth(70);

    const auto boton = [this](const char* nombre, const QString& titulo, const QString& ayuda = {}) {
        auto* b = new chameleonButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setCaption(titulo);
        b->setToolTip(ayuda);
        b->setMinimumSize(90, 30);
        return b;
    };
    btnGuardar = boton("btnGuardar", QStringLiteral("&Guardar"), QStringLiteral("Guarda el Nuevo registro"));
    btnCambio = boton("btnCambio", QStringLiteral("&Cambio"), QStringLiteral("Guarda los Cambios "));
    btnBaja = boton("btnBaja", QStringLiteral("&Borrar"));
    sButton5 = boton("sButton5", QStringLiteral("Nuevo"));
    btnCerrar = boton("btnCerrar", QStringLiteral("Ce&rrar"));

    // The grid and the row of buttons start without a parent; adding them to the window's layout
    // below gives them their owner.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dirección"), this), 0, 0);
    g->addWidget(ClaveDire, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nombre"), this), 0, 2);
    g->addWidget(NombreDire, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Clave"), this), 1, 0);
    auto* clave = new QHBoxLayout;
    clave->addWidget(ClaveSubDire);
    clave->addWidget(MensajeALTA);
    clave->addStretch();
    g->addLayout(clave, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nombre"), this), 1, 2);
    g->addWidget(NombreSubDire, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Titular"), this), 2, 0);
    g->addWidget(TitularDire, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    auto* botones = new QHBoxLayout;
    for (chameleonButton* b : {btnGuardar, btnCambio, btnBaja, sButton5, btnCerrar})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addStretch();
    todo->addLayout(botones);
    resize(620, 190);

    // Only an emptied box counts here: going from "12" to "1" does nothing, going on to "" runs
    // the step. The flag keeps out the changes muestra() itself makes, since textChanged also
    // fires when code sets the text.
    connect(ClaveDire, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (sincronizando_ || !texto.isEmpty()) return;
        paso(&Subdirecciones::VaciaClaveDire);
    });
    connect(ClaveDire, &sText::Validar, this, [this](int, bool&) {
        if (!sincronizando_) paso(&Subdirecciones::SaleDeClaveDire);
    });
    connect(ClaveSubDire, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (sincronizando_ || !texto.isEmpty()) return;
        paso(&Subdirecciones::VaciaClaveSubDire);
    });
    connect(ClaveSubDire, &sText::Validar, this, [this](int, bool&) {
        if (!sincronizando_) paso(&Subdirecciones::SaleDeClaveSubDire);
    });
    // lee() has to come first so that the check sees what was just typed. A false result sets
    // cancelar, refusing the validation, and muestra() then shows whatever the check changed.
    connect(TitularDire, &sText::Validar, this, [this](int, bool& cancelar) {
        lee();
        cancelar = !logica_.ValidaTitular();
        muestra();
        StatusHint::instance().clear();
    });
    // This goes straight to the logic, with no lee() or muestra() around it, so the handler does
    // not rewrite the box at each modification.
    connect(TitularDire, &sText::Modificado, this, [this] {
        if (!sincronizando_) logica_.CambiaTitular();
    });
    connect(btnGuardar, &chameleonButton::Click, this, [this] { paso(&Subdirecciones::Guardar); });
    connect(btnCambio, &chameleonButton::Click, this, [this] { paso(&Subdirecciones::Cambio); });
    connect(btnBaja, &chameleonButton::Click, this, [this] { paso(&Subdirecciones::Borrar); });
    connect(sButton5, &chameleonButton::Click, this, [this] { paso(&Subdirecciones::Nuevo); });
    connect(btnCerrar, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

// The buttons' states are kept in the logic's screen data, so the mode reaches the controls only
// through the muestra() that follows.
void MantSubDirecDepa::HabilBoton(int modo)
{
    logica_.HabilBoton(modo);
    muestra();
}

void MantSubDirecDepa::BorrarCajas(bool conDireccion)
{
    logica_.BorrarCajas(conDireccion);
    muestra();
}

// The one table that pairs each box with its field, shared by lee() and muestra(): a new box needs
// a single row here to travel both ways.
CajasDe<PantallaSubdireccion> MantSubDirecDepa::cajasDeTexto() const
{
    return {{ClaveDire, &PantallaSubdireccion::claveDire},
            {NombreDire, &PantallaSubdireccion::nombreDire},
            {ClaveSubDire, &PantallaSubdireccion::claveSubDire},
            {NombreSubDire, &PantallaSubdireccion::nombreSub},
            {TitularDire, &PantallaSubdireccion::titular}};
}

void MantSubDirecDepa::lee()
{
    LeeCajas(cajasDeTexto(), logica_.pantalla);
}

void MantSubDirecDepa::muestra()
{
    // Raised while the controls are filled, so that the handlers guarded by it ignore these
    // changes. It is a plain flag, not a counter: a nested muestra() would lower it too early.
    sincronizando_ = true;
    const PantallaSubdireccion& p = logica_.pantalla;
    MuestraCajas(cajasDeTexto(), p);
    // The sub-directorate key's lookup lists the sub-directorates of the directorate found.
    if (logica_.direccionEncontrada)
        ClaveSubDire->setFiltro(QStringLiteral("SDD_ClaveDire = ?"), {p.claveDire.toInt()});
    MensajeALTA->setVisible(p.mensajeAlta);
    btnGuardar->setEnabled(p.guardar);
    btnCambio->setEnabled(p.cambio);
    btnBaja->setEnabled(p.baja);
    sincronizando_ = false;
    // Taking the focus request also clears it, so each request is served once and a later
    // muestra() does not pull the clerk back to an old box.
    const int foco = std::exchange(logica_.pantalla.foco, PantallaSubdireccion::kSinFoco);
    // The focus moves once control is back in the event loop, after the handler that led here has
    // finished, perhaps a validation in the middle of a focus change. foco is captured by value
    // because the field is already reset, and with this as context the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, this, [this, foco] {
        if (foco == PantallaSubdireccion::kClaveDire) ClaveDire->setFocus();
        if (foco == PantallaSubdireccion::kClaveSubDire) ClaveSubDire->setFocus();
        if (foco == PantallaSubdireccion::kTitular) TitularDire->setFocus();
    });
}

} // namespace talvero
