// frmActivo_ResguardoMttoCompartidos: the window "Alta de Resguardos" (menu Act54).
#include "assets/ui/frmactivo_resguardomtto.h"

#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "assets/ui/resguardo_controles.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace talvero {

namespace {
// Runs the capture window for a custody record: the record lives in c_, and the widgets are a view
// that muestra() redraws from it. construye() builds the boxes, conecta() ties them to the
// actions, and the opening callback starts c_ and fills the window. Changing the number, starting
// a new record or adding an asset or holder goes to c_ first and is then drawn; saving ends in a
// new record. While muestra() writes, sinEventos_ keeps the holder box from answering as if the
// clerk had typed. Dates are dd/MM/yyyy text throughout, set here and checked by fechaValida().
QString hoyResguardo()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

// The mode goes into c_ in the initializer list because construye() already reads c_.compartido to
// decide which controls exist. conecta() must follow construye(), since it connects the widgets
// made there.
frmActivo_ResguardoMttoCompartidos::frmActivo_ResguardoMttoCompartidos(bool compartido, QWidget* parent)
    : QWidget(parent), c_(compartido)
{
    setObjectName(compartido ? QStringLiteral("frmActivo_ResguardoMttoCompartidos")
                             : QStringLiteral("frmActivo_ResguardoMtto"));
    setWindowTitle(QString::fromUtf8(Resguardos::kTituloCaptura));
    construye();
    conecta();
    AbreCentrada(this, [this] {
        c_.Abre();
        txtFecha->setText(hoyResguardo());
        muestra();
        // The zero timer sets the focus from the event loop, once the opening has finished its own
        // work. With txtResguardo as context, the call is dropped if the box is gone by then.
        QTimer::singleShot(0, txtResguardo, [this] { txtResguardo->setFocus(); });
    });
}

void frmActivo_ResguardoMttoCompartidos::construye()
{
    using namespace ControlesResguardo;
    auto* marco = new QGroupBox(QStringLiteral("Resguardo"), this);
    txtResguardo = CajaClave(marco, "txtResguardo", 8, QStringLiteral("Clave de Resguardo / F3 Consultar Resguardos"));
    txtFecha = new sText(marco);
    txtFecha->setObjectName(QStringLiteral("txtFecha"));
    // The mask keeps the slashes in the text, so the box reads as dd/MM/yyyy without the clerk
    // typing them. It checks digits only: 31/02/2024 fits it and is refused later by
    // fechaValida().
    txtFecha->setInputMask(QStringLiteral("99/99/9999"));
    txtFecha->setPista(QStringLiteral("Fecha de creación del Resguardo"));
    txtFecha->setFixedWidth(100);
    lblNuevo = new QLabel(QStringLiteral("* * N U E V O * *"), marco);
    lblNuevo->setObjectName(QStringLiteral("lblNuevo"));
    lblNuevo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("No. Resguardo"), marco), 0, 0);
    g->addWidget(txtResguardo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha cambio"), marco), 0, 2);
    g->addWidget(txtFecha, 0, 3);
    g->addWidget(lblNuevo, 0, 4);
    g->setColumnStretch(5, 1);

    auto* marcoResp = new QGroupBox(QStringLiteral("Responsables"), this);
    lblPersonal = EtiquetaNombre(marcoResp, QStringLiteral("lblPersonal"));
    txtClaveResp = CajaResponsable(marcoResp, QStringLiteral("Clave del Responsable "), lblPersonal);
    lblDireccion = EtiquetaNombre(marcoResp, QStringLiteral("lblDireccion"));
    lblDepartamento = EtiquetaNombre(marcoResp, QStringLiteral("lblDepartamento"));
    auto* r = new QGridLayout(marcoResp);
    r->addWidget(new QLabel(QStringLiteral("Responsable"), marcoResp), 0, 0);
    r->addWidget(txtClaveResp, 0, 1);
    r->addWidget(lblPersonal, 0, 2);
    r->addWidget(new QLabel(QStringLiteral("Dirección"), marcoResp), 1, 0);
    r->addWidget(lblDireccion, 1, 1, 1, 2);
    r->addWidget(new QLabel(QStringLiteral("Departamento"), marcoResp), 2, 0);
    r->addWidget(lblDepartamento, 2, 1, 1, 2);
    r->setColumnStretch(2, 1);
    // In the personal form this block is skipped and both pointers stay null. conecta() tests
    // btnAgregarResponsable and MuestraResponsables() tests FG to tell the forms apart, so neither
    // may be created there.
    if (c_.compartido) {
        btnAgregarResponsable = Boton(marcoResp, "btnAgregarResponsable", QStringLiteral("Agregar &Responsable"),
                                      QStringLiteral("Asigna el el activo al resguardo"));
        r->addWidget(btnAgregarResponsable, 0, 3);
        FG = Rejilla(marcoResp, "FG",
                     {QStringLiteral("Clave"), QStringLiteral("Responsables"), QStringLiteral("Dirección"),
                      QStringLiteral("Departamento")},
                     {800, 3200, 3000, 3000});
        r->addWidget(FG, 3, 0, 1, 4);
    }

    auto* marcoActivo = new QGroupBox(QStringLiteral("Activo a agregar"), this);
    txtActivo = CajaClave(marcoActivo, "txtActivo", 8, QStringLiteral("Clave del Activo"));
    lblDescActivo = EtiquetaNombre(marcoActivo, QStringLiteral("lblDescActivo"));
    txtActivo->setCatalogo(
        {QStringLiteral("INV_Activo"), QStringLiteral("ACT_Clave"), QStringLiteral("ACT_Descripcion"), true, 8},
        lblDescActivo, QStringLiteral("INVENTARIOS"));
    btnAgregar = Boton(marcoActivo, "btnAgregar", QStringLiteral("&Agregar Activo"),
                       QStringLiteral("Asigna el el activo al resguardo"));
    auto* a = new QHBoxLayout(marcoActivo);
    a->addWidget(new QLabel(QStringLiteral("No. Activo"), marcoActivo));
    a->addWidget(txtActivo);
    a->addWidget(lblDescActivo, 1);
    a->addWidget(btnAgregar);

    auto* marcoActivos = new QGroupBox(QStringLiteral("Activos incluidos"), this);
    FGActivos = RejillaActivos(marcoActivos);
    (new QVBoxLayout(marcoActivos))->addWidget(FGActivos);

    btnNuevo = Boton(this, "btnNuevo", QStringLiteral("&Nuevo"), QStringLiteral("Capturar Activo Nuevo"));
    btnGrabar = Boton(this, "btnGrabar", QStringLiteral("&Grabar"), QStringLiteral("Guarda el Nuevo registro"));
    btnSalir = Boton(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Captura / Corrección"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnNuevo);
    botones->addStretch();
    botones->addWidget(btnGrabar);
    botones->addWidget(btnSalir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    // Spare height is shared out by these factors. In the shared form the holders take one part
    // and the assets two, so 90 extra pixels split about 30 and 60; in the personal form the
    // holders have no grid and the assets take it all.
    todo->addWidget(marcoResp, c_.compartido ? 1 : 0);
    todo->addWidget(marcoActivo);
    todo->addWidget(marcoActivos, 2);
    todo->addLayout(botones);
    setMinimumSize(860, c_.compartido ? 680 : 560);
    resize(minimumSize());

    OrdenTab({txtResguardo, txtFecha, txtClaveResp, btnAgregarResponsable, FG, txtActivo, btnAgregar, FGActivos,
              btnNuevo, btnGrabar, btnSalir});
}

void frmActivo_ResguardoMttoCompartidos::conecta()
{
    // The key arrives by reference, so writing 0 tells the sender that Enter was used here. Enter
    // calls cambiaNumero() even for the number already shown, which also resets the date and
    // empties a half-typed asset or holder.
    connect(txtResguardo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        cambiaNumero();
    });
    // Leaving the box with another number (Tab, a click) shows that record as Enter does: the
    // record on screen is always the one of the number shown.
    connect(txtResguardo, &sText::Validar, this, [this](int, bool&) {
        // After Enter, muestra() has already put c_.numero back in the box, so the focus change
        // that follows finds no difference and the record is not loaded twice.
        if (numeroCambiado()) cambiaNumero();
    });
    connect(txtFecha, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        (txtClaveResp->isEnabled() ? static_cast<QWidget*>(txtClaveResp) : static_cast<QWidget*>(txtActivo))
            ->setFocus();
    });
    // muestra() fills this box too. Without the flag its writing would pass for typing, and in the
    // personal form titularTecleado() would hand the key back to c_.
    connect(txtClaveResp, &sText::Modificado, this, [this] {
        if (!sinEventos_) titularTecleado();
    });
    connect(txtClaveResp, &sText::Validar, this, [this](int, bool& cancela) {
        // A key typed as 0 or below is refused; an empty box lets the clerk go on (the save
        // asks for a holder in any case).
        const QString texto = txtClaveResp->text().trimmed();
        // A typed 0 gets the message and 15 passes. Esc as the last key skips the check, so a
        // clerk who is leaving the window is not held in the box.
        if (texto.isEmpty() || MenuModulo::NzLargo(texto) > 0 || txtClaveResp->UltimaTecla() == vbKeyEscape) return;
        MsgBox(QStringLiteral("Debe indicar la clave del responsable."), vbInformation, windowTitle());
        cancela = true;
    });
    connect(txtClaveResp, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        // The lookup comes first because titularTecleado() reads the box as the lookup leaves it.
        txtClaveResp->BuscaClave();
        titularTecleado();
        if (c_.compartido)
            btnAgregarResponsable->setFocus();
        else
            txtActivo->setFocus();
    });
    // The button is null in the personal form, and connecting a null sender only yields a Qt
    // warning.
    if (btnAgregarResponsable)
        connect(btnAgregarResponsable, &chameleonButton::Click, this, [this] { agregaResponsable(); });
    connect(txtActivo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        // agregaActivo() sends the description label along with the key, so the lookup has to run
        // before it.
        txtActivo->BuscaClave();
        agregaActivo();
    });
    connect(btnAgregar, &chameleonButton::Click, this, [this] { agregaActivo(); });
    connect(btnNuevo, &chameleonButton::Click, this, [this] { nuevo(); });
    connect(btnGrabar, &chameleonButton::Click, this, [this] { graba(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

// Qt brings a key here only when the focused child did not accept it. Esc unloads the window by
// the same call as Salir, and returning without the base class keeps the key from going on to a
// parent.
void frmActivo_ResguardoMttoCompartidos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        GLOBALES::Descarga(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// However the window closes, its staged assets are released and its number let go.
void frmActivo_ResguardoMttoCompartidos::closeEvent(QCloseEvent* event)
{
    // Qt can send a window more than one close event, as closing may hide it without destroying
    // it. The flag lets Sale() run once for this object.
    if (!cerrada_) {
        cerrada_ = true;
        c_.Sale();
    }
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

// Both the pattern and the calendar must hold: 29/02/2023 or a half-filled mask is invalid. Any
// real date passes, past or future.
bool frmActivo_ResguardoMttoCompartidos::fechaValida() const
{
    return QDate::fromString(txtFecha->text(), QStringLiteral("dd/MM/yyyy")).isValid();
}

// Call it after every change to c_, or the window shows the old record. It leaves txtFecha alone,
// so callers set the date themselves. An early return added here would leave sinEventos_ on and
// the holder box deaf to typing.
void frmActivo_ResguardoMttoCompartidos::muestra()
{
    sinEventos_ = true;
    txtResguardo->setText(c_.numero > 0 ? QString::number(c_.numero) : QString());
    lblNuevo->setVisible(c_.nuevo);
    ControlesResguardo::LlenaActivos(FGActivos, c_.activos, false);
    MuestraResponsables();
    // With no number the box is blank and Grabar is off.
    btnGrabar->setEnabled(c_.numero > 0);
    sinEventos_ = false;
}

// The holders of the record: all of them in the grid (shared form), or the one in the key box,
// which a loaded record keeps (personal form).
void frmActivo_ResguardoMttoCompartidos::MuestraResponsables()
{
    if (FG) {
        // Row 0 holds the headings, so two holders need three rows and fill rows 1 and 2. Setting
        // the count first also drops rows left by a longer list.
        FG->setRows(1 + int(c_.responsables.size()));
        for (int i = 0; i < c_.responsables.size(); ++i) {
            const Resguardos::Titular& t = c_.responsables.at(i);
            // The order must match the headings given to the grid in construye().
            const QStringList textos{QString::number(t.clave), t.nombre, t.nombreDireccion, t.nombreDepartamento};
            for (int col = 0; col < textos.size(); ++col)
                FG->setTextMatrix(i + 1, col, textos.at(col));
        }
        // The box is disabled only when titularFijo is set and the list is empty; a fixed record
        // that has holders still takes more.
        txtClaveResp->setEnabled(!(c_.titularFijo && c_.responsables.isEmpty()));
        return;
    }
    // value(0) gives a default Titular when the list is empty, where at(0) would be out of range.
    const Resguardos::Titular t = c_.responsables.value(0);
    txtClaveResp->setText(t.clave > 0 ? QString::number(t.clave) : QString());
    lblPersonal->setText(t.nombre);
    lblDireccion->setText(t.nombreDireccion);
    lblDepartamento->setText(t.nombreDepartamento);
    txtClaveResp->setEnabled(!c_.titularFijo);
}

// Runs at each change of the holder box outside muestra(), and again on Enter, with a fresh lookup
// each time. The personal form passes the key found to c_ at once; in the shared form the holder
// is only a candidate until agregaResponsable().
void frmActivo_ResguardoMttoCompartidos::titularTecleado()
{
    const Resguardos::Titular t = Resguardos::DatosTitular(c_.cnn, MenuModulo::NzLargo(txtClaveResp->text().trimmed()));
    lblDireccion->setText(t.nombreDireccion);
    lblDepartamento->setText(t.nombreDepartamento);
    if (!c_.compartido) c_.FijaResponsable(t.clave);
}

// What the clerk had typed for the record on screen: an asset, a holder looked up and not yet
// added. Another record, or a new one, starts without them.
void frmActivo_ResguardoMttoCompartidos::limpiaCaptura()
{
    txtActivo->clear();
    lblDescActivo->clear();
    txtClaveResp->clear();
    lblPersonal->clear();
    lblDireccion->clear();
    lblDepartamento->clear();
}

// Compares numbers, not text, so 012 in the box still matches record 12.
bool frmActivo_ResguardoMttoCompartidos::numeroCambiado() const
{
    return MenuModulo::NzLargo(txtResguardo->text().trimmed()) != c_.numero;
}

// The order matters: c_ changes record, the typed leftovers are cleared, then muestra() draws.
// Clearing after muestra() would wipe the holder it has just shown in the personal form. The date
// becomes today's even for an existing record. Focus then goes to the date for a new record, to
// the asset box otherwise.
void frmActivo_ResguardoMttoCompartidos::cambiaNumero()
{
    c_.CambiaNumero(MenuModulo::NzLargo(txtResguardo->text().trimmed()));
    txtFecha->setText(hoyResguardo());
    limpiaCaptura();
    muestra();
    (c_.nuevo ? static_cast<QWidget*>(txtFecha) : static_cast<QWidget*>(txtActivo))->setFocus();
}

void frmActivo_ResguardoMttoCompartidos::nuevo()
{
    c_.Nuevo();
    txtFecha->setText(hoyResguardo());
    limpiaCaptura();
    muestra();
    txtFecha->setFocus();
}

void frmActivo_ResguardoMttoCompartidos::agregaActivo()
{
    // Only an accepted asset clears the box and redraws; a refused one stays there to be
    // corrected. Focus returns to the box either way, ready for the next key.
    if (c_.AgregaActivo(MenuModulo::NzLargo(txtActivo->text().trimmed()), lblDescActivo->text())) {
        txtActivo->clear();
        lblDescActivo->clear();
        muestra();
    }
    txtActivo->setFocus();
}

void frmActivo_ResguardoMttoCompartidos::agregaResponsable()
{
    // An accepted holder moves the focus on to the assets. A refused one keeps its key and names
    // on screen.
    if (c_.AgregaResponsable(MenuModulo::NzLargo(txtClaveResp->text().trimmed()), lblPersonal->text())) {
        txtClaveResp->clear();
        lblPersonal->clear();
        lblDireccion->clear();
        lblDepartamento->clear();
        muestra();
        txtActivo->setFocus();
        return;
    }
    txtClaveResp->setFocus();
}

void frmActivo_ResguardoMttoCompartidos::graba()
{
    // Grabar pressed with the number box still holding another number (its access key leaves no
    // box): that record is shown first, and nothing of the one before it is saved under it.
    if (numeroCambiado()) {
        cambiaNumero();
        return;
    }
    // The personal form reads the box once more, so c_ saves the key now shown. A fixed holder is
    // left as loaded.
    if (!c_.compartido && !c_.titularFijo) c_.FijaResponsable(MenuModulo::NzLargo(txtClaveResp->text().trimmed()));
    const Resguardos::CapturaResguardo::Resultado r = c_.Graba(fechaValida());
    using F = Resguardos::CapturaResguardo::Foco;
    // Ties each focus value to its box. A result that names one of these stops before nuevo(),
    // leaving the capture on screen; any other value falls through to the guardado test.
    const std::pair<F, QWidget*> cajas[] = {
        {F::Numero, txtResguardo}, {F::Fecha, txtFecha}, {F::Responsable, txtClaveResp}};
    for (const auto& [foco, caja] : cajas)
        if (foco == r.foco) {
            caja->setFocus();
            return;
        }
    if (!r.guardado) return;
    // A successful save ends in an empty new record, so the next custody can be typed straight
    // away.
    nuevo();
}

} // namespace talvero
