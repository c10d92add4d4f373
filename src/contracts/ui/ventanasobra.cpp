// CorvifrmObrasXContratoPagar: the window "OBRAS POR CONTRATO - Anticipo y Estimaciones" (menu OBRCONTRATOPAG).
// CorvifrmObrasXContratoCambio: the window "OBRAS POR CONTRATO - Cambios" (menu OBRCONTRATOCAM).
// CorvifrmObrasXContrato: the window "OBRAS POR CONTRATO - Registro de contratos" (menu OBRCONTRATO).
#include "contracts/ui/ventanasobra.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace talvero {

namespace {

using Obras::PantallaObra;

// Builds a framed label for a value the clerk reads but can't type. The object name lets Control
// find it through findChild; right alignment suits amounts, so callers showing names realign it
// afterwards.
QLabel* etiquetaValor(QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Writes only when the text differs. QLineEdit::setText moves the cursor, drops the undo history
// and resets the modified flag, so rewriting equal text on each muestra would disturb a box the
// clerk is working in.
void ponTexto(QLineEdit* caja, const QString& texto)
{
    if (caja->text() != texto) caja->setText(texto);
}

// A plain label with the given caption.
QLabel* titulo(QWidget* padre, const QString& texto)
{
    return new QLabel(texto, padre);
}

} // namespace

// ---- The frame the three windows share ----------------------------------------------------------

// The logic is a member of the window built after this base: only its address is kept here.
VentanaObraUi::VentanaObraUi(Obras::VentanaObra& logica, QWidget* parent) : VentanaPaso(parent), logica_(logica) {}

// A largo of 0 sets no length limit here. The segment boxes are created that way.
sText* VentanaObraUi::nuevaCaja(const QString& nombre, int largo)
{
    auto* c = new sText(this);
    c->setObjectName(nombre);
    if (largo > 0) c->setMaxLength(largo);
    return c;
}

// creaCajas skips these numbers, so their txtDato entries stay null until segmentoCajas fills
// them. Nothing may use them before construyePanel has run.
bool VentanaObraUi::esSegmentoSiguiente(int i)
{
    return i == 12 || i == 13 || i == 18 || i == 19;
}

template <std::size_t N>
void VentanaObraUi::segmentoCajas(std::array<sText*, N>& cajas, int primera, const QList<int>& niveles,
                                  const QString& nombre)
{
    // Every level has its box (one character at least), so the boxes keep the window's
    // numbering; a level the company's structure lacks keeps its box hidden.
    QStringList piezas;
    // Writes the structure as one group of nines per level. Levels {4, 0, 3} give "9999", "9" and
    // "999", joined as "9999 9 999"; the empty level still gets one character, and so a box.
    for (int n : niveles)
        piezas << QString(std::max(1, n), u'9');
    // The list goes in holding only the first box, and the loop below reads the boxes of the
    // following levels from it. siguienteTab only satisfies the call; its value is not used
    // afterwards.
    QList<QLineEdit*> lista{cajas[primera]};
    int siguienteTab = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, piezas.join(u' '), lista, 0,
                                            siguienteTab);
    // Stops at the shorter of the two lists. With primera 17, k = 1 and k = 2 fill entries 18 and
    // 19, the ones creaCajas left null.
    for (int k = 0; k < niveles.size() && k < lista.size(); ++k) {
        auto* caja = qobject_cast<sText*>(lista.at(k));
        Q_ASSERT(caja);
        caja->setObjectName(nombre.arg(primera + k));
        caja->setEdit(1);
        // A level of 0 digits hides its box but keeps it in the array, so lee and muestra can go
        // through every index without testing for null.
        caja->setVisible(niveles.at(k) > 0);
        cajas[primera + k] = caja;
    }
}

// Places a box that creaCajas has already made, so it may be called only after construye. The
// caption goes in `columna` and the box in the next column.
sText* VentanaObraUi::cajaMovimiento(int i, const QString& texto, int largo, QGridLayout* rejilla, int fila,
                                     int columna)
{
    sText* c = txtDato[i];
    // The limit given here replaces the one from creaCajas, since a number can serve different
    // purposes in the two movement windows: box 22 takes 30 characters as "No.:" in one and 10 as
    // a date in the other.
    if (largo > 0) c->setMaxLength(largo);
    rejilla->addWidget(titulo(this, texto), fila, columna);
    rejilla->addWidget(c, fila, columna + 1);
    return c;
}

// Call it from the body of the final window's constructor. The logic is a member of that window
// and does not exist yet while this base is being constructed, but the title is already asked of
// it here.
void VentanaObraUi::construye(QWidget* movimiento)
{
    setWindowTitle(logica_.Titulo());
    // The order matters: creaCajas makes the widgets the frames then place, and construyePanel
    // completes the segment boxes that conectaCajas connects. Connecting earlier would reach null
    // entries.
    creaCajas();
    QGroupBox* contrato = construyeContrato();
    construyePanel();
    QGroupBox* informacion = construyeInformacion();
    auto* medio = new QHBoxLayout;
    medio->addWidget(marcoPanel_, 3);
    medio->addWidget(informacion, 1);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 4, 8, 4);
    todo->setSpacing(4);
    todo->addWidget(contrato);
    todo->addLayout(medio);
    if (movimiento) todo->addWidget(movimiento);
    todo->addStretch();
    todo->addWidget(Barra);
    // The cast relies on the movement frame having a QGridLayout, which marcoMovimiento gives it.
    // A frame with another kind of layout must not be passed in.
    if (movimiento) ajusta(static_cast<QGridLayout*>(movimiento->layout()));
    conectaCajas();
}

// The boxes and labels of the three frames, and the toolbar.
void VentanaObraUi::creaCajas()
{
    txtFolio = nuevaCaja(QStringLiteral("txtFolio"), 10);
    txtFolio->setEdit(1);
    txtFolio->setFixedWidth(90);
    // Maximum lengths by box number. A 0 leaves the box without a limit here, as for the account
    // segments 11 to 13 and 17 to 19.
    const int largos[26] = {35, 10, 30, 20, 100, 10, 10, 80, 50, 50, 50, 0,  0,
                            0,  20, 20, 20, 0,   0,  0,  30, 30, 30, 10, 50, 20};
    // The later boxes of each account and cost centre are made by the segment control from
    // their first box (see segmentoCajas below).
    for (int i = 0; i < 26; ++i)
        if (!esSegmentoSiguiente(i)) txtDato[i] = nuevaCaja(QStringLiteral("txtDato(%1)").arg(i), largos[i]);
    for (int i : {0, 2, 3, 4, 7, 8, 9, 10, 15, 16})
        sText::EnMayusculas(txtDato[i]);
    // Only the first box of each cost centre is made here. Entries 1 to 3 and 5 to 7 stay null
    // until segmentoCajas fills them.
    for (int i : {0, 4})
        txtCCosto[i] = nuevaCaja(QStringLiteral("txtCCosto(%1)").arg(i), 0);
    // The first box of each of the four codes. The later boxes receive setEdit(1) in segmentoCajas
    // instead.
    for (sText* c : {txtDato[11], txtDato[17], txtCCosto[0], txtCCosto[4]}) {
        c->setEdit(1);
        c->setAlignment(Qt::AlignRight);
    }
    txtDato[14]->setAlignment(Qt::AlignRight);
    txtDato[25]->setAlignment(Qt::AlignRight);
    for (int i : {1, 5, 6})
        txtDato[i]->setFixedWidth(100);

    lblProceso = new QLabel(this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    lblProceso->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    lblFolioInterno = etiquetaValor(this, QStringLiteral("lblFolioInterno"));
    lblFolioInterno->setMinimumWidth(60);
    lblCuenta = etiquetaValor(this, QStringLiteral("lblCuenta"));
    lblCCosto = etiquetaValor(this, QStringLiteral("lblCCosto"));
    LblCuentaSupervision = etiquetaValor(this, QStringLiteral("LblCuentaSupervision"));
    LblCcostoSupervision = etiquetaValor(this, QStringLiteral("LblCcostoSupervision"));
    // These four show names rather than amounts, so they override the right alignment set by
    // etiquetaValor.
    for (QLabel* l : {lblCuenta, lblCCosto, LblCuentaSupervision, LblCcostoSupervision})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The position in this list ties the label to its caption in titulosPanel and to its value in
    // pantalla.panel. Reordering one of the three alone would show an amount under the wrong
    // caption.
    const char* nombresPanel[6] = {"LblPresupuestado", "LblEjercido",         "LblContratado",
                                   "LblDisponible",    "LblEjercidoContrato", "lblComprometido"};
    for (int i = 0; i < 6; ++i)
        lblPanel[i] = etiquetaValor(this, QString::fromLatin1(nombresPanel[i]));
    lblUltimaReprogramacion = etiquetaValor(this, QStringLiteral("lblUltimaReprogramacion"));
    lblUltimaAmpliacion = etiquetaValor(this, QStringLiteral("lblUltimaAmpliacion"));
    lblUltimaReduccion = etiquetaValor(this, QStringLiteral("lblUltimaReduccion"));
    lblUltimaEstimacion = etiquetaValor(this, QStringLiteral("lblUltimaEstimacion"));
    Barra = new BtnBarra(this);
    Barra->setObjectName(QStringLiteral("Barra"));
}

// The contract frame.
QGroupBox* VentanaObraUi::construyeContrato()
{
    auto* contrato = new QGroupBox(this);
    // Captions go in columns 0 and 2 and boxes in 1 and 3. Box numbers do not follow the order on
    // screen: box 16 sits beside box 7, and box 15 beside box 9.
    auto* g = new QGridLayout(contrato);
    auto* fila0 = new QHBoxLayout;
    fila0->addWidget(txtFolio);
    fila0->addSpacing(20);
    fila0->addWidget(lblProceso);
    fila0->addStretch();
    g->addWidget(titulo(this, QStringLiteral("FOLIO:")), 0, 0);
    g->addLayout(fila0, 0, 1);
    g->addWidget(titulo(this, QStringLiteral("Contrato:")), 1, 0);
    g->addWidget(txtDato[0], 1, 1);
    g->addWidget(titulo(this, QStringLiteral("Fecha:")), 1, 2);
    g->addWidget(txtDato[1], 1, 3, Qt::AlignLeft);
    g->addWidget(titulo(this, QStringLiteral("Oficio de autorización:")), 2, 0);
    g->addWidget(txtDato[2], 2, 1);
    g->addWidget(titulo(this, QStringLiteral("No. de obra:")), 2, 2);
    g->addWidget(txtDato[3], 2, 3);
    g->addWidget(titulo(this, QStringLiteral("Nombre de la obra:")), 3, 0);
    g->addWidget(txtDato[4], 3, 1, 1, 3);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(txtDato[5]);
    periodo->addWidget(titulo(this, QStringLiteral("Al")));
    periodo->addWidget(txtDato[6]);
    periodo->addStretch();
    g->addWidget(titulo(this, QStringLiteral("Periodo de ejecucion:")), 4, 0);
    g->addLayout(periodo, 4, 1);
    g->addWidget(titulo(this, QStringLiteral("Nombre del contratista:")), 5, 0);
    g->addWidget(txtDato[7], 5, 1);
    g->addWidget(titulo(this, QStringLiteral("R.F.C. Contratista")), 5, 2);
    g->addWidget(txtDato[16], 5, 3);
    g->addWidget(titulo(this, QStringLiteral("Programa:")), 6, 0);
    g->addWidget(txtDato[8], 6, 1);
    g->addWidget(titulo(this, QStringLiteral("Origen:")), 6, 2);
    g->addWidget(txtDato[10], 6, 3);
    g->addWidget(titulo(this, QStringLiteral("Tipo de Inversión:")), 7, 0);
    // Boxes 15 and 9 must stay directly in this grid. CorvifrmObrasXContrato looks up their cells
    // here to put its lists in the same places, and a box inside a nested row would not be found.
    g->addWidget(txtDato[15], 7, 1);
    g->addWidget(titulo(this, QStringLiteral("Fondo:")), 7, 2);
    g->addWidget(txtDato[9], 7, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    ajusta(g);
    return contrato;
}

// The budget panel with the account, cost centre and amount.
void VentanaObraUi::construyePanel()
{
    marcoPanel_ = new QGroupBox(QStringLiteral("Control Presupuestal"), this);
    auto* p = new QGridLayout(marcoPanel_);
    // Each code is one segment control: its first box and its name in a row, the control adding
    // the other boxes of the structure between them.
    const auto segmentos = [this, p](int fila, const QString& texto, sText* primera, QLabel* nombre) {
        p->addWidget(titulo(this, texto), fila, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(primera);
        h->addWidget(nombre, 1);
        p->addLayout(h, fila, 1);
    };
    segmentos(0, QStringLiteral("Cuenta:"), txtDato[11], lblCuenta);
    segmentos(1, QStringLiteral("Centro de Costo:"), txtCCosto[0], lblCCosto);
    segmentos(2, QStringLiteral("Supervisión Cuenta:"), txtDato[17], LblCuentaSupervision);
    segmentos(3, QStringLiteral("Centro de Costo:"), txtCCosto[4], LblCcostoSupervision);
    // The account has three levels and the cost centre four, which fixes the numbering: accounts
    // at txtDato 11 to 13 and 17 to 19, cost centres at txtCCosto 0 to 3 and 4 to 7.
    const std::array<int, 3> digCuenta = Obras::VentanaObra::DigitosCuenta();
    const std::array<int, 4> digCCosto = Obras::VentanaObra::DigitosCCosto();
    const QList<int> nivelesCuenta(digCuenta.begin(), digCuenta.end());
    const QList<int> nivelesCCosto(digCCosto.begin(), digCCosto.end());
    // The four first boxes must already be in their rows, because the control adds the remaining
    // boxes next to them.
    segmentoCajas(txtDato, 11, nivelesCuenta, QStringLiteral("txtDato(%1)"));
    segmentoCajas(txtDato, 17, nivelesCuenta, QStringLiteral("txtDato(%1)"));
    segmentoCajas(txtCCosto, 0, nivelesCCosto, QStringLiteral("txtCCosto(%1)"));
    segmentoCajas(txtCCosto, 4, nivelesCCosto, QStringLiteral("txtCCosto(%1)"));
    // Runs after segmentoCajas because it touches all 26 boxes, including 12, 13, 18 and 19, which
    // exist only from that point on.
    for (int i = 0; i < 26; ++i) {
        txtDato[i]->setIndex(i);
        txtDato[i]->setPista(Obras::RegistroObra::Pista(i));
    }
    for (int i = 0; i < 8; ++i)
        txtCCosto[i]->setIndex(i);
    p->addWidget(titulo(this, QStringLiteral("Importe del Contrato:")), 4, 0);
    auto* importe = new QHBoxLayout;
    txtDato[14]->setFixedWidth(150);
    importe->addWidget(txtDato[14]);
    importe->addStretch();
    p->addLayout(importe, 4, 1);
    const char* titulosPanel[6] = {
        "Presupuestado", "Ejercido", "Contratado:", "Disponible:", "Ejercido Contrato:", "Saldo del Cotrato:"};
    auto* cifras = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        // Two pairs of caption and value per row. For i = 3 the row is 3 / 2 = 1, the caption
        // column (3 % 2) * 2 = 2 and the value column 3.
        cifras->addWidget(titulo(this, QString::fromUtf8(titulosPanel[i])), i / 2, (i % 2) * 2);
        cifras->addWidget(lblPanel[i], i / 2, (i % 2) * 2 + 1);
    }
    cifras->setVerticalSpacing(2);
    p->addLayout(cifras, 5, 0, 1, 2);
    ajusta(p);
}

// The dates of the contract's last changes.
QGroupBox* VentanaObraUi::construyeInformacion()
{
    auto* informacion = new QGroupBox(QStringLiteral("Información:"), this);
    auto* inf = new QGridLayout(informacion);
    const std::pair<const char*, QLabel*> fechas[] = {{"Ultima Reprogramación:", lblUltimaReprogramacion},
                                                      {"Ultima Ampliacón:", lblUltimaAmpliacion},
                                                      {"Ultima Reducción:", lblUltimaReduccion},
                                                      {"Ultimo Movimiento:", lblUltimaEstimacion}};
    for (int i = 0; i < 4; ++i) {
        inf->addWidget(titulo(this, QString::fromUtf8(fechas[i].first)), i, 0);
        inf->addWidget(fechas[i].second, i, 1);
    }
    // The empty row below the four dates takes the spare height, so they stay together at the top.
    inf->setRowStretch(4, 1);
    ajusta(inf);
    return informacion;
}

// Needs every box in place, so it runs last in construye. The signals lead to the virtual answers
// aceptaDato, entraADato, aceptaCCosto and cambioFolio, through which each window runs its own
// steps.
void VentanaObraUi::conectaCajas()
{
    // Events every box answers alike: Enter confirms it and moves on; its hint while it has the
    // focus; leaving a box is its check.
    const auto conectaCaja = [this](sText* caja, const std::function<void(bool&)>& deja) {
        // The key arrives by reference, and setting it to 0 uses it up. Enter makes no check
        // itself: moving the focus makes the box lose it, and that leads to the check.
        connect(caja, &sText::KeyPress, this, [this, caja](int& tecla) {
            if (tecla != vbKeyReturn) return;
            tecla = 0;
            if (caja->hasFocus()) focusNextChild();
        });
        // muestra can disable the box that has the focus, and Qt then takes the focus away. The
        // flag keeps that from counting as the clerk leaving the box, which would start another
        // step inside the current one. `deja` is copied because the connection outlives this call.
        connect(caja, &sText::Validar, this, [this, deja](int, bool& cancelar) {
            if (!sincronizando_) deja(cancelar);
        });
    };
    conectaCaja(txtFolio, [this](bool&) { cambioFolio(); });
    for (int i = 0; i < 26; ++i) {
        conectaCaja(txtDato[i], [this, i](bool& cancelar) { aceptaDato(i, cancelar); });
        // The hint is shown first and the window's own answer follows. Cost centre boxes are not
        // connected here, so they show no hint from this window.
        connect(txtDato[i], &sText::GotFocus, this, [this, i] {
            if (!txtDato[i]->Pista().isEmpty()) StatusHint::instance().setText(txtDato[i]->Pista());
            entraADato(i);
        });
        connect(txtDato[i], &sText::LostFocus, this, [] { StatusHint::instance().clear(); });
    }
    for (int i = 0; i < 8; ++i)
        conectaCaja(txtCCosto[i], [this, i](bool& cancelar) { aceptaCCosto(i, cancelar); });
    connect(Barra, &BtnBarra::btnCERRARClick, this, [this] { GLOBALES::Descarga(this); });
}

// The frames kept tight, so the window with its movement frame and toolbar fits a 768-line screen
// under the main window's menu and toolbar.
void VentanaObraUi::ajusta(QGridLayout* rejilla)
{
    rejilla->setVerticalSpacing(2);
    rejilla->setContentsMargins(8, 4, 8, 4);
}

// A template so that each window passes its own logic type; that type must offer Alta, Otro,
// Guardar, Baja and Navega. The connections keep a reference to it, so the logic has to live as
// long as the window, as its member does.
template <class Logica> void VentanaObraUi::conectaBarra(Logica& logica)
{
    connect(Barra, &BtnBarra::btnALTAClick, this, [this, &logica] { paso([&logica] { logica.Alta(); }); });
    connect(Barra, &BtnBarra::btnOTROClick, this, [this, &logica] { paso([&logica] { logica.Otro(); }); });
    connect(Barra, &BtnBarra::btnGUARDARClick, this, [this, &logica] { paso([&logica] { logica.Guardar(); }); });
    connect(Barra, &BtnBarra::btnBAJAClick, this, [this, &logica] { paso([&logica] { logica.Baja(); }); });
    const std::pair<void (BtnBarra::*)(), int> navegacion[] = {{&BtnBarra::btnINICIOClick, 1},
                                                               {&BtnBarra::btnANTERIORClick, 2},
                                                               {&BtnBarra::btnSIGUIENTEClick, 3},
                                                               {&BtnBarra::btnFINClick, 4}};
    // The init capture `accion = accion` is needed because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [senal, accion] : navegacion)
        connect(Barra, senal, this,
                [this, &logica, accion = accion] { paso([&logica, accion] { logica.Navega(accion); }); });
}

// Turns a name such as "txtDato(12)" into its box: the parentheses are at 7 and 10, the text
// between them gives 12 and the part before them "txtDato". Names without an index, other bases
// such as CheckTipoCambio(1) and indexes out of range go to findChild by object name, which gives
// null when nothing matches.
QWidget* VentanaObraUi::Control(const QString& nombre) const
{
    if (nombre == QLatin1String("txtFolio")) return txtFolio;
    if (nombre == QLatin1String("Barra")) return Barra;
    const int abre = nombre.indexOf(u'('), cierra = nombre.indexOf(u')');
    if (abre < 0 || cierra < abre) return findChild<QWidget*>(nombre);
    const int i = nombre.mid(abre + 1, cierra - abre - 1).toInt();
    const QString base = nombre.left(abre);
    if (base == QLatin1String("txtDato") && i >= 0 && i < 26) return txtDato[i];
    if (base == QLatin1String("txtCCosto") && i >= 0 && i < 8) return txtCCosto[i];
    return findChild<QWidget*>(nombre);
}

// Copies every box, hidden or disabled ones included, so the logic sees the whole window. Enabled
// states, names and panel amounts travel only the other way, in muestra.
void VentanaObraUi::lee()
{
    PantallaObra& p = logica_.pantalla;
    p.folio = txtFolio->text();
    for (int i = 0; i < 26; ++i)
        p.dato[i] = txtDato[i]->text();
    for (int i = 0; i < 8; ++i)
        p.ccosto[i] = txtCCosto[i]->text();
}

// Runs under sincronizando_ so that the changes made here are not taken for the clerk's own. The
// flag is down again before any focus request is carried out.
void VentanaObraUi::muestra()
{
    sincronizando_ = true;
    PantallaObra& p = logica_.pantalla;
    ponTexto(txtFolio, p.folio);
    txtFolio->setEnabled(p.folioHabilitado);
    for (int i = 0; i < 26; ++i) {
        ponTexto(txtDato[i], p.dato[i]);
        txtDato[i]->setEnabled(p.datoHabilitado[i]);
    }
    for (int i = 0; i < 8; ++i) {
        ponTexto(txtCCosto[i], p.ccosto[i]);
        txtCCosto[i]->setEnabled(p.ccostoHabilitado[i]);
    }
    lblCuenta->setText(p.nombreCuenta);
    lblCCosto->setText(p.nombreCCosto);
    LblCuentaSupervision->setText(p.nombreCuentaSupervision);
    LblCcostoSupervision->setText(p.nombreCCostoSupervision);
    for (int i = 0; i < 6; ++i)
        lblPanel[i]->setText(p.panel[i]);
    lblUltimaReprogramacion->setText(p.informacion.reprogramacion);
    lblUltimaAmpliacion->setText(p.informacion.ampliacion);
    lblUltimaReduccion->setText(p.informacion.reduccion);
    lblUltimaEstimacion->setText(p.informacion.movimiento);
    lblProceso->setText(p.proceso);
    lblProceso->setVisible(p.procesoVisible);
    lblFolioInterno->setText(p.folioInterno);
    Barra->setUpALTA(p.barra.alta);
    Barra->setUpBAJA(p.barra.baja);
    Barra->setUpCAMBIO(p.barra.cambio);
    Barra->setUpGUARDAR(p.barra.guardar);
    Barra->setUpBUSCAR(false); // contracts are found by folio or number
    // These buttons do not depend on the state of the logic, so they are enabled on every pass.
    for (auto s : {&BtnBarra::setUpINICIO, &BtnBarra::setUpANTERIOR, &BtnBarra::setUpSIGUIENTE, &BtnBarra::setUpFIN,
                   &BtnBarra::setUpOTRO, &BtnBarra::setUpCERRAR})
        (Barra->*s)(true);
    // Compared before the focus request is handled, because only the branch without a request uses
    // the result.
    const bool cambiaDefecto = Barra->btnDEFAULT() != p.barra.defecto;
    sincronizando_ = false;
    // Takes the request and empties it in one go, so a focus move happens once. It also means that
    // a non-empty foco inside a step was set by that same step.
    const QString foco = std::exchange(logica_.foco, QString());
    if (foco.isEmpty()) {
        // The default button changes at once only while the clerk is in the bar; otherwise the
        // bar takes it the next time the focus is sent there.
        if (cambiaDefecto && Barra->isAncestorOf(focusWidget())) Barra->setBtnDEFAULT(p.barra.defecto);
        return;
    }
    // Waits until the current event has been handled: a step often runs while the focus is already
    // on its way to another box, and that move would override a focus set now. The name and
    // default button are copied because pantalla may change before then, and `this` as context
    // drops the call if the window is destroyed.
    QTimer::singleShot(0, this, [this, foco, d = p.barra.defecto] {
        if (foco == QLatin1String("Barra")) {
            Barra->SetFocus();
            Barra->setBtnDEFAULT(d);
            return;
        }
        // A name without a control, or a control that is hidden or disabled, leaves the focus
        // where it is.
        if (QWidget* w = Control(foco); w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    });
}

// Escape closes the window only when no modifier is held and the focused control has not used the
// key itself.
void VentanaObraUi::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        GLOBALES::Descarga(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void VentanaObraUi::closeEvent(QCloseEvent* event)
{
    // The status hint is shared by the whole program, so the text of a box that still has the
    // focus must not outlive the window.
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

// ---- Registration -------------------------------------------------------------------------------

CorvifrmObrasXContrato::CorvifrmObrasXContrato(QWidget* parent) : VentanaObraUi(logica_, parent)
{
    setObjectName(QStringLiteral("CorvifrmObrasXContrato"));
    construye(nullptr);
    // No movement frame here.
    lblFolioInterno->hide();
    // The movement boxes are hidden rather than left out, because lee, muestra and the connections
    // go through all 26 entries.
    for (int i = 20; i < 26; ++i)
        txtDato[i]->hide();
    // The type and fund are chosen from lists standing where their boxes stand.
    cboTipo = new QComboBox(this);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboFondo = new QComboBox(this);
    cboFondo->setObjectName(QStringLiteral("cboFondo"));
    // Each list takes the grid cell of the box it replaces. The hidden box stays in the layout,
    // where it takes no room, and keeps passing its text through lee and muestra.
    for (auto [lista, caja] : {std::pair{cboTipo, txtDato[15]}, std::pair{cboFondo, txtDato[9]}}) {
        auto* rejilla = static_cast<QGridLayout*>(caja->parentWidget()->layout());
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        rejilla->getItemPosition(rejilla->indexOf(caja), &fila, &columna, &filas, &columnas);
        caja->hide();
        rejilla->addWidget(lista, fila, columna);
        // A combo box lacks the signals of sText, so Enter, the hint and leaving the list are
        // handled in eventFilter.
        lista->installEventFilter(this);
    }
    cboFondo->setWhatsThis(Obras::RegistroObra::Pista(9));
    conectaBarra(logica_);
}

void CorvifrmObrasXContrato::abre()
{
    logica_.Abre();
}

void CorvifrmObrasXContrato::cambioFolio()
{
    paso([this] { logica_.CambioFolio(); });
}

// The cancel argument is not used: the window never holds the clerk in a box this way. When a step
// wants the focus somewhere, it names the control in foco.
void CorvifrmObrasXContrato::aceptaDato(int i, bool&)
{
    if (i == 14) {
        // A valid amount makes Guardar the default button: the focus goes to it.
        paso([this] {
            logica_.SaleDeImporte();
            // The bar is chosen only when SaleDeImporte asked for no other control and left saving
            // enabled, so a request made by that step takes precedence.
            if (logica_.foco.isEmpty() && logica_.pantalla.barra.guardar) logica_.foco = QStringLiteral("Barra");
        });
        return;
    }
    // All the segments of both accounts, first ones included, unlike esSegmentoSiguiente, which
    // leaves out 11 and 17.
    const bool segmento = (i >= 11 && i <= 13) || (i >= 17 && i <= 19);
    // A segment is taken when the clerk typed it: passing over it keeps the ones after it.
    if (segmento && !txtDato[i]->isModified()) return;
    // The remaining boxes need no step of their own when left; their text reaches the logic with
    // the next lee.
    if (i == 0 || segmento) paso([this, i] { logica_.AceptaDato(i); });
    // muestra does not rewrite a box whose text is unchanged, so its modified flag would stay set.
    // If the clerk types a segment and the logic keeps it as typed, just passing over the box
    // later would take it again.
    if (segmento) txtDato[i]->setModified(false);
}

void CorvifrmObrasXContrato::entraADato(int i)
{
    // The GotFocus connection does not test the flag as the one for leaving does, so the test is
    // made here. Disabling a box during muestra may push the focus into the amount, and that must
    // not start a step.
    if (i == 14 && !sincronizando_) paso([this] { logica_.EntraAImporte(); });
}

void CorvifrmObrasXContrato::aceptaCCosto(int i, bool&)
{
    // Both calls share one step, so the controls are read and shown once. SaleDeCCosto is skipped
    // when accepting the segment has already asked for the focus to go somewhere.
    paso([this, i] {
        logica_.AceptaCCosto(i);
        if (logica_.foco.isEmpty()) logica_.SaleDeCCosto(i);
    });
}

bool CorvifrmObrasXContrato::eventFilter(QObject* objeto, QEvent* evento)
{
    // Events raised while muestra refills or disables the lists are ignored. Otherwise a list
    // losing the focus by being disabled would count as a choice.
    if ((objeto == cboTipo || objeto == cboFondo) && !sincronizando_) {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // Enter moves on as in the text boxes, and returning true keeps the key from the
                // combo box. The other events handled here still reach it through the base call at
                // the end.
                focusNextChild();
                return true;
            }
        } else if (evento->type() == QEvent::FocusIn && objeto == cboFondo) {
            StatusHint::instance().setText(Obras::RegistroObra::Pista(9));
        } else if (evento->type() == QEvent::FocusOut) {
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            // Switching to another window and opening the drop-down list also take the focus away,
            // but the clerk has not finished with the list. Any other reason counts as leaving it,
            // even when the choice is unchanged.
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
                if (objeto == cboTipo)
                    paso([this] { logica_.EligeTipo(); });
                else
                    paso([this] { logica_.EligeFondo(); });
            }
        }
    }
    return VentanaObraUi::eventFilter(objeto, evento);
}

void CorvifrmObrasXContrato::lee()
{
    // The base copies the text of hidden boxes 15 and 9 into `dato`; the chosen type and fund
    // travel separately in `tipo` and `fondo`.
    VentanaObraUi::lee();
    logica_.pantalla.tipo = cboTipo->currentText();
    logica_.pantalla.fondo = cboFondo->currentText();
}

void CorvifrmObrasXContrato::muestra()
{
    const PantallaObra& p = logica_.pantalla;
    // The base raises and lowers the flag around its own work only, so the lists need it raised
    // here as well. They are filled before the base call, which handles the focus request.
    sincronizando_ = true;
    const auto llena = [](QComboBox* lista, const QStringList& elementos, const QString& elegido) {
        QStringList actuales;
        for (int k = 0; k < lista->count(); ++k)
            actuales << lista->itemText(k);
        // Refills the list only when its entries changed. The selection is set either way: with
        // entries {"A", "B"}, "B" selects 1, while "C" gives -1, which selects nothing and reads
        // back as empty text in lee.
        if (actuales != elementos) {
            lista->clear();
            lista->addItems(elementos);
        }
        lista->setCurrentIndex(elementos.indexOf(elegido));
    };
    llena(cboTipo, p.tipos, p.tipo);
    llena(cboFondo, p.fondos, p.fondo);
    cboTipo->setEnabled(p.listasHabilitadas);
    cboFondo->setEnabled(p.listasHabilitadas);
    sincronizando_ = false;
    VentanaObraUi::muestra();
}

// ---- Advances and estimates ------------------------------------------------------------------------

namespace {

// The frame starts with an empty grid because construye needs one to adjust. Each window fills it
// after construye, once the boxes exist.
QGroupBox* marcoMovimiento(QWidget* padre)
{
    auto* marco = new QGroupBox(padre);
    marco->setObjectName(QStringLiteral("marcoMovimiento"));
    new QGridLayout(marco);
    return marco;
}

} // namespace

// Keeps a second reference to the same logic, typed for the movement steps that the base's
// reference does not offer. The object is still unbuilt at this point, so it must not be called
// from here.
VentanaMovimientoObraUi::VentanaMovimientoObraUi(Obras::MovimientoObra& logica, QWidget* parent)
    : VentanaObraUi(logica, parent), movimiento_(logica)
{
}

void VentanaMovimientoObraUi::abre()
{
    movimiento_.Abre();
}

void VentanaMovimientoObraUi::cambioFolio()
{
    paso([this] { movimiento_.CambioFolio(); });
}

// Boxes 0 and 25 mean the same in both movement windows. Every other number goes to
// aceptaMovimiento, including those of the contract frame, so a window must ignore the ones it has
// no step for.
void VentanaMovimientoObraUi::aceptaDato(int i, bool&)
{
    if (i == 0)
        paso([this] { movimiento_.AceptaContrato(); });
    else if (i == 25)
        paso([this] { movimiento_.SaleDeImporte(); });
    else
        aceptaMovimiento(i);
}

CorvifrmObrasXContratoPagar::CorvifrmObrasXContratoPagar(QWidget* parent) : VentanaMovimientoObraUi(logica_, parent)
{
    setObjectName(QStringLiteral("CorvifrmObrasXContratoPagar"));
    QGroupBox* marco = marcoMovimiento(this);
    // The frame comes first because construye places it in the window; its boxes come afterwards
    // because construye is what creates them.
    construye(marco);
    auto* g = static_cast<QGridLayout*>(marco->layout());
    g->addWidget(titulo(this, QStringLiteral("Folio Movto:")), 0, 0);
    g->addWidget(lblFolioInterno, 0, 1, Qt::AlignLeft);
    cajaMovimiento(20, QStringLiteral("No. de Orden de Pago:"), Obras::kLargoOrdenPago, g, 0, 2);
    cajaMovimiento(21, QStringLiteral("Autorizacion de pago:"), 30, g, 1, 0);
    cajaMovimiento(22, QStringLiteral("No.:"), 30, g, 1, 2);
    cajaMovimiento(23, QStringLiteral("Fecha:"), 10, g, 2, 0)->setFixedWidth(100);
    cajaMovimiento(24, QStringLiteral("Concepto:"), 50, g, 2, 2);
    cajaMovimiento(25, QStringLiteral("Importe"), 20, g, 3, 0)->setFixedWidth(150);
    conectaBarra(logica_);
    // Only this window connects the Cambio button; conectaBarra leaves it out.
    connect(Barra, &BtnBarra::btnCambioClick, this, [this] { paso([this] { logica_.Cambio(); }); });
}

void CorvifrmObrasXContratoPagar::aceptaMovimiento(int i)
{
    if (i == 20) paso([this] { logica_.AceptaOrdenPago(); });
}

// ---- Changes --------------------------------------------------------------------------------------

CorvifrmObrasXContratoCambio::CorvifrmObrasXContratoCambio(QWidget* parent) : VentanaMovimientoObraUi(logica_, parent)
{
    setObjectName(QStringLiteral("CorvifrmObrasXContratoCambio"));
    QGroupBox* marco = marcoMovimiento(this);
    construye(marco);
    auto* g = static_cast<QGridLayout*>(marco->layout());
    auto* marcas = new QHBoxLayout;
    const char* nombres[3] = {"Reprogramación", "Ampliación", "Reducción"};
    for (int i = 0; i < 3; ++i) {
        CheckTipoCambio[i] = new QCheckBox(QString::fromUtf8(nombres[i]), this);
        CheckTipoCambio[i]->setObjectName(QStringLiteral("CheckTipoCambio(%1)").arg(i));
        marcas->addWidget(CheckTipoCambio[i]);
        // Uses clicked, which setChecked does not emit, so showing the state in muestra cannot run
        // ClickTipo again. The box has already changed when the signal arrives, so lee passes the
        // new state to the step.
        connect(CheckTipoCambio[i], &QCheckBox::clicked, this,
                [this, i] { paso([this, i] { logica_.ClickTipo(i); }); });
    }
    marcas->addStretch();
    g->addLayout(marcas, 0, 0, 1, 2);
    g->addWidget(titulo(this, QStringLiteral("Folio Movto:")), 0, 2);
    g->addWidget(lblFolioInterno, 0, 3, Qt::AlignLeft);
    cajaMovimiento(20, QStringLiteral("Oficio Modif.:"), 30, g, 1, 0);
    cajaMovimiento(21, QStringLiteral("Acuerdo Modif.:"), 30, g, 1, 2);
    cajaMovimiento(22, QStringLiteral("Fecha:"), 10, g, 2, 0)->setFixedWidth(100);
    // The two dates of the period share one grid cell, so they are placed by hand instead of with
    // cajaMovimiento.
    auto* periodo = new QHBoxLayout;
    txtDato[23]->setFixedWidth(100);
    txtDato[24]->setFixedWidth(100);
    periodo->addWidget(txtDato[23]);
    periodo->addWidget(titulo(this, QStringLiteral("Al:")));
    periodo->addWidget(txtDato[24]);
    periodo->addStretch();
    g->addWidget(titulo(this, QStringLiteral("Periodo de ejecucion:")), 2, 2);
    g->addLayout(periodo, 2, 3);
    cajaMovimiento(25, QStringLiteral("Importe:"), 20, g, 3, 0)->setFixedWidth(150);
    conectaBarra(logica_);
}

void CorvifrmObrasXContratoCambio::aceptaMovimiento(int i)
{
    // The period is handed to the logic when its second date is left; leaving box 23 starts no
    // step.
    if (i == 24) paso([this] { logica_.SaleDeFin(); });
}

// Adds the three check boxes to what the base reads, so ClickTipo and the other steps find their
// current state in pantalla.
void CorvifrmObrasXContratoCambio::lee()
{
    VentanaObraUi::lee();
    for (int i = 0; i < 3; ++i)
        logica_.pantalla.tipoCambio[i] = CheckTipoCambio[i]->isChecked();
}

void CorvifrmObrasXContratoCambio::muestra()
{
    const PantallaObra& p = logica_.pantalla;
    // The check boxes are set before the base call, so their state is already in place when the
    // base takes up the focus request.
    for (int i = 0; i < 3; ++i) {
        CheckTipoCambio[i]->setChecked(p.tipoCambio[i]);
        CheckTipoCambio[i]->setEnabled(p.tipoCambioHabilitado);
    }
    VentanaObraUi::muestra();
}

} // namespace talvero
