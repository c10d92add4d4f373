// frmActivo_Resguardo: the window "Manteminiento Resguardos" (menu Act51).
#include "assets/ui/frmactivo_resguardo.h"

#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "controls/ui/filabotones.h"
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

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {
const QString kPreguntaSalirResguardos = QStringLiteral("¿Deseas Salir de Mantenimiento de resguardos?  ");
}

frmActivo_Resguardo::frmActivo_Resguardo(QWidget* parent) : QWidget(parent)
{
    // Everything the window knows lives in t_: each handler passes a key or a choice to it and
    // muestra() then redraws all the controls from it. The order here matters. construye() creates
    // the controls, conecta() wires them, and only then may LimpiaResguardo() call muestra(),
    // which writes to nearly all of them.
    setObjectName(QStringLiteral("frmActivo_Resguardo"));
    setWindowTitle(QString::fromUtf8(Resguardos::kTituloTransferencia));
    setProperty("HelpContextID", 9250);
    construye();
    conecta();
    LimpiaResguardo();
    // At opening the new number is the highest plus one, 1 for the first record.
    t_.numeroNuevo = Resguardos::UltimoResguardo(t_.cnn) + 1;
    // LimpiaResguardo() already drew the window, but before numeroNuevo was set, so this second
    // pass is what puts the number in txtDato6.
    muestra();
    BorraPistaAlCerrar(this);
    // The zero timer leaves the focus change to the next turn of the event loop, after the opening
    // itself has finished. With txtDato0 as its context, the timer dies with the box.
    AbreCentrada(this, [this] { QTimer::singleShot(0, txtDato0, [this] { txtDato0->setFocus(); }); });
}

void frmActivo_Resguardo::construye()
{
    using namespace ControlesResguardo;
    auto* marco = new QGroupBox(QStringLiteral("Resguardo"), this);
    txtDato0 =
        CajaClave(marco, "txtDato0", 8, QStringLiteral("Clave de Resguardo a Reemplazar / F3 Consultar Resguardos "));
    btnBuscar = Boton(marco, "btnBuscar", QStringLiteral("&Buscar"), QStringLiteral("Buscar Resguardos"));
    txtDato1 = EtiquetaNombre(marco, QStringLiteral("txtDato1"));
    txtDato1->setToolTip(QStringLiteral("Fecha de Creación del Resguardo"));
    txtDato1->setMinimumWidth(100);
    txtDato1->setMaximumWidth(110);
    auto* marcoNuevo = new QGroupBox(QStringLiteral("Nuevo Resguardo"), this);
    txtDato6 =
        CajaClave(marcoNuevo, "txtDato6", 8, QStringLiteral("Clave de Resguardo a Asignar / F3 Consultar Resguardos "));
    lblactivos14 = new QLabel(QStringLiteral("< F3 Buscar >"), this);
    lblactivos14->setObjectName(QStringLiteral("lblactivos14"));
    // Hidden until txtDato0 or txtDato6 takes the focus; conecta() shows and hides it, as F3
    // searches only in those two boxes.
    lblactivos14->setVisible(false);
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("No. Resguardo"), marco), 0, 0);
    g->addWidget(txtDato0, 0, 1);
    g->addWidget(btnBuscar, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Fecha"), marco), 0, 3);
    g->addWidget(txtDato1, 0, 4);
    // Column 5 is empty and takes the spare width, so the number, button and date keep together at
    // the left.
    g->setColumnStretch(5, 1);
    (new QHBoxLayout(marcoNuevo))->addWidget(txtDato6);

    chkSelActivos = new QCheckBox(QStringLiteral("Seleccionar &Todos"), this);
    chkSelActivos->setObjectName(QStringLiteral("chkSelActivos"));
    FGActivos = RejillaActivos(this);

    FGResp = Rejilla(this, "FGResp", {QStringLiteral("Clave"), QStringLiteral("Nombre")}, {800, 3800});
    btnQuita = Boton(this, "btnQuita", QStringLiteral("&Quitar Responsable"),
                     QStringLiteral("Quitar como responsable del activo"));
    FGNvoResp = Rejilla(this, "FGNvoResp", {QStringLiteral("Clave"), QStringLiteral("Nombre")}, {800, 3800});
    lblNombreResp = EtiquetaNombre(this, QStringLiteral("lblNombreResp"));
    txtClaveResp = CajaResponsable(this, QStringLiteral("Clave del Responsable a Asignar "), lblNombreResp);
    btnAsignar = Boton(this, "btnAsignar", QStringLiteral("&Asignar Responsable"),
                       QStringLiteral("Asigna el Personal, Sustituye al/los Responsables Anteriores "));

    txtClaveDire = CajaClave(
        this, "txtClaveDire", 4,
        QStringLiteral("Clave de la dirección de área, de 1 a 9999,  0/Nada y Enter = Todas las direcciones."));
    lblNomTitDire = EtiquetaNombre(this, QStringLiteral("lblNomTitDire"));
    txtClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        lblNomTitDire, QStringLiteral("Catálogo de DIRECCIONES"));
    // Directions and departments share the table GEN_DirecDepa. A row with department 0 is the
    // direction itself, so this filter keeps departments out of the direction catalogue. The
    // department box gets its own filter from filtraDepartamento(), because that one depends on
    // the direction typed.
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveDepa =
        CajaClave(this, "txtClaveDepa", 6,
                  QStringLiteral("Clave del departamento, de 1 a 9999,  0/Nada y Enter = Todos los departamentos."));
    lblNomTitDepa = EtiquetaNombre(this, QStringLiteral("lblNomTitDepa"));
    txtClaveDepa->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 6},
        lblNomTitDepa, QStringLiteral("Catálogo de DEPARTAMENTOS"));

    btnGuardar =
        Boton(this, "btnGuardar", QStringLiteral("&Guardar"), QStringLiteral("Guarda el Nuevo registro de resguardo"));
    btnSalir =
        Boton(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Mantenimiento de Resguardos"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(marco, 1);
    arriba->addWidget(marcoNuevo);
    auto* activos = new QVBoxLayout;
    auto* tituloActivos = new QHBoxLayout;
    tituloActivos->addWidget(new QLabel(QStringLiteral("Activos del resguardo"), this));
    tituloActivos->addWidget(lblactivos14);
    tituloActivos->addStretch();
    tituloActivos->addWidget(chkSelActivos);
    activos->addLayout(tituloActivos);
    activos->addWidget(FGActivos, 1);

    auto* marcoResp = new QGroupBox(QStringLiteral("Responsables"), this);
    auto* r = new QVBoxLayout(marcoResp);
    r->addWidget(FGResp, 1);
    r->addWidget(btnQuita, 0, Qt::AlignRight);
    FGResp->setParent(marcoResp);
    btnQuita->setParent(marcoResp);
    auto* marcoNvo = new QGroupBox(QStringLiteral("Nuevo Responsable"), this);
    auto* n = new QGridLayout(marcoNvo);
    n->addWidget(new QLabel(QStringLiteral("Dirección"), marcoNvo), 0, 0);
    n->addWidget(txtClaveDire, 0, 1);
    n->addWidget(lblNomTitDire, 0, 2, 1, 2);
    n->addWidget(new QLabel(QStringLiteral("Departamento"), marcoNvo), 1, 0);
    n->addWidget(txtClaveDepa, 1, 1);
    n->addWidget(lblNomTitDepa, 1, 2, 1, 2);
    n->addWidget(new QLabel(QStringLiteral("Responsable"), marcoNvo), 2, 0);
    n->addWidget(txtClaveResp, 2, 1);
    n->addWidget(lblNombreResp, 2, 2);
    n->addWidget(btnAsignar, 2, 3);
    n->addWidget(FGNvoResp, 3, 0, 1, 4);
    n->setColumnStretch(2, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{txtClaveDire, lblNomTitDire, txtClaveDepa, lblNomTitDepa,
                                                      txtClaveResp, lblNombreResp, btnAsignar, FGNvoResp})
        w->setParent(marcoNvo);
    auto* responsables = new QHBoxLayout;
    responsables->addWidget(marcoResp, 2);
    responsables->addWidget(marcoNvo, 3);

    auto* botones = FilaBotones({btnGuardar, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(activos, 1);
    todo->addLayout(responsables, 1);
    todo->addLayout(botones);
    setMinimumSize(900, 640);
    resize(minimumSize());

    // Tab follows the screen: number, search, new number, assets, holders, new holder's unit
    // and key, then the buttons.
    OrdenTab({txtDato0, btnBuscar, txtDato6, chkSelActivos, FGActivos, FGResp, btnQuita, txtClaveDire, txtClaveDepa,
              txtClaveResp, btnAsignar, FGNvoResp, btnGuardar, btnSalir});
}

void frmActivo_Resguardo::conecta()
{
    // Ties Enter in a box to an action. The key arrives by reference, so setting it to 0 marks it
    // as used for whoever looks at it next, such as the F3 handler on the same box. The zero is
    // written before the action runs, since the action may move the focus or open a message.
    const auto enter = [](sText* caja, auto accion) {
        connect(caja, &sText::KeyDown, caja, [caja, accion](int& tecla, int) {
            if (tecla == vbKeyReturn) {
                tecla = 0;
                accion();
            }
            (void)caja;
        });
    };
    enter(txtDato0, [this] { CargaResguardo(); });
    connect(txtDato0, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF3) return;
        tecla = 0;
        BuscaResguardo();
    });
    // CargaResguardo() leaves the focus in the asset grid when a record loads. From the button the
    // focus comes back to the number box afterwards, while F3 in the box keeps what the load
    // decided.
    connect(btnBuscar, &chameleonButton::Click, this, [this] {
        BuscaResguardo();
        txtDato0->setFocus();
    });
    // Enter hands the typed number to t_ for checking. A refused number is wiped from the box, and
    // the focus goes on to the assets in either case.
    enter(txtDato6, [this] {
        if (!t_.ValidaNumeroNuevo(MenuModulo::NzLargo(txtDato6->text().trimmed()))) txtDato6->clear();
        chkSelActivos->setFocus();
    });
    // F3 here only lets the clerk look at the existing records; unlike F3 in txtDato0, it loads
    // nothing.
    connect(txtDato6, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF3) return;
        tecla = 0;
        ConsultaResguardos();
    });
    for (sText* caja : {txtDato0, txtDato6}) {
        connect(caja, &sText::GotFocus, this, [this] { lblactivos14->setVisible(true); });
        connect(caja, &sText::LostFocus, this, [this] { lblactivos14->setVisible(false); });
    }

    connect(chkSelActivos, &QCheckBox::toggled, this, [this](bool si) {
        if (sinEventos_) return;
        t_.SeleccionaTodos(si);
        muestra();
        // Unticked, the clerk goes on choosing rows: Space marks the current one.
        if (!si && FGActivos->Rows() > 1) {
            FGActivos->setFocus();
            // Row 0 holds the headings, so row 1 is the first asset, and Rows() > 1 above means
            // that there is at least one.
            FGActivos->Select(1, 0);
        }
    });
    // Turns a grid row into an index of the asset list: row 3 toggles asset 2, and a click on row
    // 0 does nothing. The grid is redrawn only if t_ says that the mark changed.
    const auto conmuta = [this](int fila) {
        if (fila >= 1 && t_.ConmutaActivo(fila - 1)) muestra();
    };
    connect(FGActivos, &QTableWidget::cellClicked, this, [conmuta](int fila, int) { conmuta(fila); });
    // The keyboard acts on the current row, the mouse on the row clicked; both go through conmuta
    // so that the row arithmetic stays in one place.
    connect(FGActivos, &FlexGrid::KeyDown, this, [this, conmuta](int& tecla, int) {
        if (tecla != vbKeySpace && tecla != vbKeyReturn) return;
        tecla = 0;
        conmuta(FGActivos->Row());
    });

    connect(btnQuita, &chameleonButton::Click, this, [this] { Quita(); });
    connect(FGResp, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyDelete) return; // Supr takes the holder off as the button does
        tecla = 0;
        Quita();
    });

    // A direction typed by the clerk goes into t_ and at once narrows the department catalogue.
    // During muestra() the value comes from t_ itself, so nothing is written back.
    connect(txtClaveDire, &sText::Modificado, this, [this] {
        if (sinEventos_) return;
        t_.direccion = MenuModulo::NzLargo(txtClaveDire->text().trimmed());
        filtraDepartamento();
    });
    connect(txtClaveDepa, &sText::GotFocus, this, [this] { filtraDepartamento(); });
    connect(txtClaveDepa, &sText::Modificado, this, [this] {
        if (!sinEventos_) t_.departamento = MenuModulo::NzLargo(txtClaveDepa->text().trimmed());
    });
    // The filter is built when the box is entered, not once at the start, because it depends on
    // the unit and on the current holders, and both change with the record loaded and the clerk's
    // choices.
    connect(txtClaveResp, &sText::GotFocus, this, [this] { filtraResponsable(); });
    enter(txtClaveResp, [this] { Asigna(); });
    connect(btnAsignar, &chameleonButton::Click, this, [this] { Asigna(); });
    connect(btnGuardar, &chameleonButton::Click, this, [this] { Guarda(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { sale(); });
}

void frmActivo_Resguardo::keyPressEvent(QKeyEvent* event)
{
    // Esc asks the same question as the Salir button and stops here; other keys go on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        sale();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmActivo_Resguardo::sale()
{
    // The unloading waits for the event loop, so the key or click handler that called sale() has
    // returned before the window goes away. If the window is destroyed earlier, the timer is
    // cancelled with it.
    if (MsgBox(kPreguntaSalirResguardos, vbYesNo + vbQuestion, QStringLiteral("CONFIRMAR SALIDA")) == vbYes)
        QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); });
}

void frmActivo_Resguardo::muestra()
{
    // While this is true the handlers of chkSelActivos, txtClaveDire and txtClaveDepa ignore the
    // changes made below. It must be cleared at the end on every path: a return added in between
    // would leave those controls deaf to the clerk.
    sinEventos_ = true;
    txtDato0->setText(t_.numero > 0 ? QString::number(t_.numero) : QString());
    txtDato1->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    txtDato6->setText(t_.numeroNuevo > 0 ? QString::number(t_.numeroNuevo) : QString());
    chkSelActivos->setChecked(t_.todos);
    // "Seleccionar Todos" says every asset goes: the rows stay white; one by one, the chosen are blue.
    QList<Resguardos::ActivoResguardo> vista = t_.activos;
    // vista is a copy, so clearing the marks here changes only what is painted; the marks in
    // t_.activos stay as they were.
    if (t_.todos)
        for (Resguardos::ActivoResguardo& a : vista)
            a.marcado = false;
    ControlesResguardo::LlenaActivos(FGActivos, vista, true);
    // Sets the row count first, one for the headings plus one per holder, so rows left from a
    // longer list vanish and an empty list leaves the headings alone. Two holders give three rows,
    // with the holders in rows 1 and 2.
    const auto llena = [](FlexGrid* g, const QList<Resguardos::Titular>& lista) {
        g->setRows(1 + int(lista.size()));
        for (int i = 0; i < lista.size(); ++i) {
            g->setTextMatrix(i + 1, 0, QString::number(lista.at(i).clave));
            g->setTextMatrix(i + 1, 1, lista.at(i).nombre);
        }
    };
    llena(FGResp, t_.responsables);
    llena(FGNvoResp, t_.nuevos);
    // Zero stands for no unit and shows as a blank box. BuscaClave() then runs the catalogue
    // lookup for the key just written, which the clerk has not typed.
    const auto unidad = [](sText* caja, qint32 valor) {
        caja->setText(valor > 0 ? QString::number(valor) : QString());
        caja->BuscaClave();
    };
    unidad(txtClaveDire, t_.direccion);
    // Must stand between the two boxes. It reads the direction just written to txtClaveDire, and
    // the department lookup on the next line needs that direction's filter. The Modificado handler
    // can't do it, as sinEventos_ silences it here.
    filtraDepartamento();
    unidad(txtClaveDepa, t_.departamento);
    txtClaveDire->setEnabled(t_.unidadEditable);
    txtClaveDepa->setEnabled(t_.unidadEditable);
    // Saving needs a loaded record, and t_.numero is above 0 only then.
    btnGuardar->setEnabled(t_.numero > 0);
    sinEventos_ = false;
}

// Puts the number in the box and takes the same path as Enter, so a record opened from outside, or
// by Guarda() after a save, gets the same checks.
void frmActivo_Resguardo::VerResguardo(qint32 resguardo)
{
    txtDato0->setText(QString::number(resguardo));
    CargaResguardo();
}

void frmActivo_Resguardo::CargaResguardo()
{
    const qint32 numero = MenuModulo::NzLargo(txtDato0->text().trimmed());
    const bool cargado = t_.CargaActivos(numero);
    // Redraws whether or not the load worked, so the controls show what t_ now holds and not the
    // number as it was typed. The focus then tells the outcome: back in the number box on failure,
    // in the assets on success.
    muestra();
    if (!cargado) {
        txtDato0->setFocus();
        return;
    }
    FGActivos->setFocus();
}

void frmActivo_Resguardo::BuscaResguardo()
{
    const qint32 numero = ControlesResguardo::BuscaResguardo(this);
    // Nothing chosen in the search leaves the record on screen untouched.
    if (numero <= 0) return;
    txtDato0->setText(QString::number(numero));
    CargaResguardo();
    txtDato0->setCursorPosition(int(txtDato0->text().size()));
}

void frmActivo_Resguardo::ConsultaResguardos()
{
    // The number chosen is dropped on purpose: taking it would replace the record being worked on.
    ControlesResguardo::BuscaResguardo(this);
}

void frmActivo_Resguardo::Asigna()
{
    const qint32 clave = MenuModulo::NzLargo(txtClaveResp->text().trimmed());
    // Only an employee the box's lookup found (of the unit shown, not a current holder).
    if (clave <= 0 || !txtClaveResp->BuscaClave()) return;
    // The name comes from the label beside the box, which is why the lookup above must have
    // succeeded first; t_ receives key and name together.
    const bool listo = t_.Asigna(clave, lblNombreResp->text());
    // The box is emptied when the assignment was accepted or there are already new holders. If it
    // was refused and the list is still empty, the key stays for the clerk to correct.
    if (listo || !t_.nuevos.isEmpty()) {
        txtClaveResp->clear();
        lblNombreResp->clear();
    }
    muestra();
    txtClaveResp->setFocus();
}

void frmActivo_Resguardo::Quita()
{
    // Grid row 2 is holder 1, as row 0 holds the headings. The window is redrawn only when t_
    // reports a removal.
    if (t_.QuitaResponsable(FGResp->Row() - 1)) muestra();
}

void frmActivo_Resguardo::Guarda()
{
    // After a refused save the window still shows the state of t_, and the focus stays where it
    // was.
    if (!t_.Guarda()) {
        muestra();
        return;
    }
    muestra();
    txtDato0->setFocus();
    // Asked after the redraw, so the saved state is on screen first. A number above 0 is a record
    // to go on with, and it loads as if typed; otherwise the window stays as it is.
    if (const qint32 segundo = t_.PreguntaSegundoResguardo(); segundo > 0) VerResguardo(segundo);
}

void frmActivo_Resguardo::LimpiaResguardo()
{
    t_.LimpiaResguardo();
    muestra();
}

void frmActivo_Resguardo::filtraDepartamento()
{
    // Reads the box and not t_.direccion, because muestra() calls this just after writing the box.
    // With direction 5 the catalogue offers the rows of direction 5 except the one with department
    // 0, which is the direction itself. With no direction the filter asks for negative department
    // keys.
    const qint32 dire = MenuModulo::NzLargo(txtClaveDire->text().trimmed());
    if (dire != 0)
        txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {dire});
    else
        txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
}

// The new holder is sought among the employees of the unit shown, the current holders left out.
void frmActivo_Resguardo::filtraResponsable()
{
    // Without a complete unit the search runs over all the employees with a positive key, and the
    // current holders are not left out.
    if (t_.direccion == 0 || t_.departamento == 0) {
        txtClaveResp->setFiltro(QStringLiteral("CAT_Clave > 0"));
        return;
    }
    // The CAST compares the department as a number, so a key kept as text with leading zeros, such
    // as 012, still equals 12.
    QString filtro = QStringLiteral("CAT_Clave IN (SELECT CAT_Clave FROM GEN_PersonalDpto WHERE DYD_ClaveDire = ? "
                                    "AND CAST(DYD_ClaveDepa AS BIGINT) = ?)");
    QVariantList valores{t_.direccion, t_.departamento};
    // Each holder adds one condition and one value, and the values must follow the order of the
    // question marks. Unit 3, department 7 with holders 15 and 20 gives the values 3, 7, 15, 20.
    for (const Resguardos::Titular& r : t_.responsables) {
        filtro += QStringLiteral(" AND CAT_Clave <> ?");
        valores << r.clave;
    }
    txtClaveResp->setFiltro(filtro, valores);
}

} // namespace talvero
