// frmActivos_Consulta: the window "Consulta de Activos" (menu Act8).
#include "assets/ui/frmactivos_consulta.h"

#include "assets/listado_activos.h"
#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Builds the asset inquiry window, where check boxes switch filters on, a query fills a grid and
// the result can be printed or exported. The constructor lays out the widgets before conecta walks
// the maps they register in, and leaves the account segments to the function handed to
// AbreCentrada. alMarcar keeps marks and boxes consistent. Genera reads the window through Filtros
// and keeps the rows and filter names that Imprime reuses, while Municipio reads the filters
// afresh; invalidaResultado turns both outputs off when a mark changes. The constant is the date
// that stands for an empty date box.
const QDate kFechaVaciaConsulta(1900, 1, 1);

// The box starts disabled; alMarcar enables it with its mark. Here edit is 1 for the key boxes
// with a catalogue and 0 for free text.
sText* cajaConsulta(QWidget* padre, const QString& nombre, int largo, int edit, const QString& pista = {})
{
    auto* c = new sText(padre);
    c->setObjectName(nombre);
    c->setMaxLength(largo);
    c->setEdit(edit);
    c->setPista(pista);
    c->setEnabled(false);
    return c;
}

// A date box that shows nothing while it holds no date.
QDateEdit* fechaConsulta(QWidget* padre, const QString& nombre)
{
    auto* f = new QDateEdit(padre);
    f->setObjectName(nombre);
    f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    f->setCalendarPopup(true);
    f->setMinimumDate(kFechaVaciaConsulta);
    // Qt shows this text instead of the date while the box holds its minimum, so 01/01/1900 reads
    // as blank. It is a space because Qt takes an empty string as no special text.
    f->setSpecialValueText(QStringLiteral(" "));
    f->setDate(kFechaVaciaConsulta);
    f->setEnabled(false);
    return f;
}

// Turns the blank marker into a null date, so a blank box reaches the filters as no date:
// 15/03/2020 comes back as it is, 01/01/1900 as QDate().
QDate fechaDeCaja(const QDateEdit* f)
{
    return f->date() == kFechaVaciaConsulta ? QDate() : f->date();
}

// The number in a key box, without surrounding blanks. filtraDepartamento and filtraUsuario read 0
// as no key given.
qint32 claveCaja(const sText* c)
{
    return MenuModulo::NzLargo(c->text().trimmed());
}

} // namespace

frmActivos_Consulta::frmActivos_Consulta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivos_Consulta"));
    setWindowTitle(QStringLiteral("Consulta de Activos"));
    setProperty("HelpContextID", 9600);
    // Has to precede conecta, which connects what it finds in Check1, txtDato and txtFecha; with
    // the maps still empty no filter would react.
    construye();
    conecta();
    BorraPistaAlCerrar(this);
    AbreCentrada(this, [this] {
        construyeCuentas();
        Check1[5]->setFocus();
    });
}

// The mark Check1(i), captioned `texto`, in `padre`.
QCheckBox* frmActivos_Consulta::casilla(int i, const QString& texto, QWidget* padre)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // The number ties the window together: conecta passes it to alMarcar and Filtros reads the
    // mark by it. A second box under the same number would replace the first in the map.
    Check1[i] = c;
    return c;
}

void frmActivos_Consulta::construye()
{
    auto* activo = construyeActivo();
    auto* resp = construyeResponsables();

    // Scope, classification, brand / model / serial.
    auto* total = new QGroupBox(QStringLiteral("Selección Total"), this);
    txtFechaEliminado = fechaConsulta(total, QStringLiteral("txtFechaEliminado"));
    auto* t = new QGridLayout(total);
    t->addWidget(casilla(1, QStringLiteral("Asignados"), total), 0, 0);
    t->addWidget(casilla(0, QStringLiteral("Sin Asignar"), total), 0, 1);
    t->addWidget(casilla(9, QStringLiteral("Eliminados a:"), total), 1, 0);
    t->addWidget(txtFechaEliminado, 1, 1);

    auto* clas = new QGroupBox(QStringLiteral("Clasificacion"), this);
    // The label is made before the box because setCatalogo takes its pointer; the other catalogue
    // boxes of this window keep the same order.
    lblClasificacion = EtiquetaNombreActivos(clas, "lblClasificacion", 200);
    txtClasificacion =
        cajaConsulta(clas, QStringLiteral("txtClasificacion"), 4, 1, QStringLiteral("Clave de la clasificación"));
    txtClasificacion->setCatalogo(
        {QStringLiteral("INV_Clasificacion"), QStringLiteral("CLS_Clave"), QStringLiteral("CLS_Descripcion"), true, 4},
        lblClasificacion, QStringLiteral("CLASIFICACIONES"));
    auto* c = new QHBoxLayout(clas);
    c->addWidget(casilla(8, QString(), clas));
    c->addWidget(txtClasificacion);
    c->addWidget(lblClasificacion, 1);

    auto* marca = new QGroupBox(QStringLiteral("Activo"), this);
    txtDato[11] = cajaConsulta(marca, QStringLiteral("txtDato_11"), 30, 0);
    sText::EnMayusculas(txtDato[11]);
    auto* m = new QHBoxLayout(marca);
    m->addWidget(casilla(18, QStringLiteral("Marca"), marca));
    m->addWidget(casilla(19, QStringLiteral("Modelo"), marca));
    m->addWidget(casilla(17, QStringLiteral("No. de serie"), marca));
    m->addWidget(txtDato[11], 1);

    construyeRejilla();

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFrameShape(QFrame::Panel);
    lblTotal->setFrameShadow(QFrame::Sunken);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(160);

    btnGenerar = BotonActivos(this, "btnGenerar", QStringLiteral("&Generar"), QStringLiteral("Crear Consulta"));
    btnImprimir = BotonActivos(this, "btnImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir Consulta"));
    btnExcel = BotonActivos(this, "btnExcel", QStringLiteral("E&xcel"), QStringLiteral("Exporta Consulta a Excel"));
    btnSalir = BotonActivos(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Consulta de Activos"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(activo);
    izquierda->addWidget(marca);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(resp);
    derecha->addWidget(total);
    derecha->addWidget(clas);
    derecha->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda, 1);
    arriba->addLayout(derecha, 1);
    auto* abajo = new QHBoxLayout;
    for (chameleonButton* b : {btnGenerar, btnImprimir, btnExcel})
        abajo->addWidget(b);
    abajo->addStretch();
    abajo->addWidget(new QLabel(QStringLiteral("TOTAL"), this));
    abajo->addWidget(lblTotal);
    abajo->addWidget(btnSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(FG, 1);
    todo->addLayout(abajo);
    setMinimumSize(1000, 680);
    resize(minimumSize());

    // Has to wait until the grid, the buttons and the filter boxes exist, since the order is built
    // from their pointers.
    ordenaTab();

    btnImprimir->setEnabled(false);
    btnExcel->setEnabled(false);
    // The department depends on the directorate (3) and the sub-group on the group (5), so both
    // start off until alMarcar sees their parent marked.
    Check1[7]->setEnabled(false);
    Check1[6]->setEnabled(false);
}

// The asset's filters: its groups, description, account, dates and guarantee.
QGroupBox* frmActivos_Consulta::construyeActivo()
{
    // Asset filters.
    auto* activo = new QGroupBox(QStringLiteral("Activo"), this);
    lblgrupo = EtiquetaNombreActivos(activo, "lblgrupo", 200);
    lblsubgrupo = EtiquetaNombreActivos(activo, "lblsubgrupo", 200);
    txtDato[1] = cajaConsulta(activo, QStringLiteral("txtDato_1"), 4, 1,
                              QStringLiteral("Clave de clasificación de Primer nivel"));
    txtDato[1]->setCatalogo(
        {QStringLiteral("GEN_Grupo"), QStringLiteral("LIN_Clave"), QStringLiteral("LIN_Descripcion"), true, 4},
        lblgrupo, QStringLiteral("GRUPOS"));
    txtDato[1]->setFiltro(QStringLiteral("LIN_Clave <> 0"));
    txtDato[2] = cajaConsulta(activo, QStringLiteral("txtDato_2"), 4, 1,
                              QStringLiteral("Clave de clasificación de Segundo nivel"));
    txtDato[2]->setCatalogo(
        {QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI_Clave"), QStringLiteral("SLI_Descripcion"), true, 4},
        lblsubgrupo, QStringLiteral("SUBGRUPOS"));
    txtDato[3] =
        cajaConsulta(activo, QStringLiteral("txtDato_3"), 80, 0, QStringLiteral("Descripción del activo a consultar"));
    sText::EnMayusculas(txtDato[3]);
    lblF3 = new QLabel(QStringLiteral("< F3 Buscar >"), activo);
    lblF3->hide();
    // The list starts with one plain box for the whole account. construyeCuentas passes it on to
    // receive the segment boxes when the accounting link is on.
    txtCuentaContable << cajaConsulta(activo, QStringLiteral("txtCuentaContable_0"), 30, 0,
                                      QStringLiteral("Cuenta contable"));
    lblCuenta = EtiquetaNombreActivos(activo, "lblCuenta", 150);
    auto* filaCuenta = new QHBoxLayout;
    filaCuenta->setSpacing(0);
    filaCuenta->addWidget(txtCuentaContable.first());
    // The dates live in txtFecha although their object names are txtDato_5 to txtDato_8, so the
    // loop over txtDato in conecta does not reach them and they have their own.
    for (int i : {5, 6, 7, 8})
        txtFecha[i] = fechaConsulta(activo, QStringLiteral("txtDato_%1").arg(i));

    auto* g = new QGridLayout(activo);
    // fila shares this counter by reference and moves it on after each row; the rows laid by hand
    // below advance it themselves.
    int f = 0;
    const auto fila = [&](int indice, const QString& texto, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(casilla(indice, texto, activo), f, 0);
        g->addWidget(a, f, 1);
        if (b) g->addWidget(b, f, 2);
        ++f;
    };
    fila(5, QStringLiteral("Grupo"), txtDato[1], lblgrupo);
    fila(6, QStringLiteral("Subgrupo"), txtDato[2], lblsubgrupo);
    fila(2, QStringLiteral("Descripción"), txtDato[3], lblF3);
    g->addWidget(casilla(10, QStringLiteral("CuentaContable"), activo), f, 0);
    g->addLayout(filaCuenta, f, 1);
    g->addWidget(lblCuenta, f, 2);
    ++f;
    fila(11, QStringLiteral("Fecha"), txtFecha[5], txtFecha[6]);
    fila(13, QStringLiteral("Fecha captura"), txtFecha[7], txtFecha[8]);
    g->addWidget(casilla(14, QStringLiteral("Garantía"), activo), f++, 0);
    g->setColumnStretch(2, 1);
    return activo;
}

// The holders: the user, the directorate, the department and the location.
QGroupBox* frmActivos_Consulta::construyeResponsables()
{
    // Holders.
    auto* resp = new QGroupBox(QStringLiteral("Responsables"), this);
    lblUsuario = EtiquetaNombreActivos(resp, "lblUsuario", 200);
    lblNomTitDire = EtiquetaNombreActivos(resp, "lblNomTitDire", 200);
    lblNomTitDepa = EtiquetaNombreActivos(resp, "lblNomTitDepa", 200);
    lblUbicacion = EtiquetaNombreActivos(resp, "lblUbicacion", 200);
    txtDato[0] =
        cajaConsulta(resp, QStringLiteral("txtDato_0"), 6, 1, QStringLiteral("Clave de la persona asignada al activo"));
    txtDato[0]->setCatalogo(
        {QStringLiteral("GEN_Personal"), QStringLiteral("CAT_Clave"), QStringLiteral("CAT_Nombre"), true, 6},
        lblUsuario, QStringLiteral("PERSONAL"));
    txtClaveDire =
        cajaConsulta(resp, QStringLiteral("txtClaveDire"), 4, 1, QStringLiteral("Clave de la dirección de área"));
    txtClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        lblNomTitDire, QStringLiteral("Catálogo de DIRECCIONES"));
    // GEN_DirecDepa serves both boxes: department key 0 marks the row of a directorate, another
    // value a department in it.
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveDepa = cajaConsulta(resp, QStringLiteral("txtClaveDepa"), 6, 1, QStringLiteral("Clave del departamento"));
    txtClaveDepa->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 6},
        lblNomTitDepa, QStringLiteral("Catálogo de DEPARTAMENTOS"));
    // With no directorate chosen the department box offers nothing; filtraDepartamento replaces
    // this condition once there is one.
    txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
    txtDato[4] = cajaConsulta(resp, QStringLiteral("txtDato_4"), 6, 1, QStringLiteral("Clave de la ubicación"));
    txtDato[4]->setCatalogo(
        {QStringLiteral("INV_Ubicaciones"), QStringLiteral("UBI_Clave"), QStringLiteral("UBI_Descripcion"), true, 6},
        lblUbicacion, QStringLiteral("UBICACIONES"));
    auto* r = new QGridLayout(resp);
    int f = 0;
    const auto filaR = [&](int indice, const QString& texto, QWidget* a, QWidget* b) {
        r->addWidget(casilla(indice, texto, resp), f, 0);
        r->addWidget(a, f, 1);
        r->addWidget(b, f, 2);
        ++f;
    };
    filaR(4, QStringLiteral("Usuario"), txtDato[0], lblUsuario);
    filaR(3, QStringLiteral("Dirección"), txtClaveDire, lblNomTitDire);
    filaR(7, QStringLiteral("Departamento"), txtClaveDepa, lblNomTitDepa);
    filaR(12, QStringLiteral("Ubicación"), txtDato[4], lblUbicacion);
    r->setColumnStretch(2, 1);
    return resp;
}

// The result's grid, a row an asset.
void frmActivos_Consulta::construyeRejilla()
{
    // The column order is a contract with celdas(), whose cells LlenaGrid writes by position.
    // Inserting a column also shifts the numbers used in this file: 3 for the deletion, 12 for the
    // account, 14 for the amount and 15 for the guarantee.
    FG = NuevaRejilla(
        this, "FG",
        {QStringLiteral("Clave"), QStringLiteral("No. Inventario"), QStringLiteral("Descripción"),
         QStringLiteral("Eliminado"), QStringLiteral("Marca"), QStringLiteral("Modelo"), QStringLiteral("Serie"),
         QStringLiteral("No. Empleado"), QStringLiteral("Responsable"), QStringLiteral("Dirección"),
         QStringLiteral("Departamento"), QStringLiteral("No. Resguardo"), QStringLiteral("Cuenta"),
         QStringLiteral("Ubicación"), QStringLiteral("Importe"), QStringLiteral("Garantía"),
         QStringLiteral("Vigencia")},
        {700, 1200, 3500, 1100, 1300, 1300, 1300, 1100, 2800, 2500, 2500, 1200, 1500, 2000, 1300, 800, 1100});
    FG->setEditable(false);
    FG->setColAlignment(12, flexAlignCenterCenter);
    FG->setColAlignment(14, flexAlignRightCenter);
    FG->setColumnHidden(3, true);
    FG->setFlexSelectionMode(flexSelectionByRow);
}

// Tab follows the screen: each check box, then its boxes; the left column, then the right.
void frmActivos_Consulta::ordenaTab()
{
    const QList<QWidget*> orden = {Check1[5],        txtDato[1],  Check1[6],         txtDato[2],
                                   Check1[2],        txtDato[3],  Check1[10],        txtCuentaContable.first(),
                                   Check1[11],       txtFecha[5], txtFecha[6],       Check1[13],
                                   txtFecha[7],      txtFecha[8], Check1[14],        Check1[18],
                                   Check1[19],       Check1[17],  txtDato[11],       Check1[4],
                                   txtDato[0],       Check1[3],   txtClaveDire,      Check1[7],
                                   txtClaveDepa,     Check1[12],  txtDato[4],        Check1[1],
                                   Check1[0],        Check1[9],   txtFechaEliminado, Check1[8],
                                   txtClasificacion, FG,          btnGenerar,        btnImprimir,
                                   btnExcel,         btnSalir};
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden.at(i - 1), orden.at(i));
}

void frmActivos_Consulta::conecta()
{
    for (auto it = Check1.cbegin(); it != Check1.cend(); ++it) {
        const int i = it.key();
        connect(it.value(), &QCheckBox::toggled, this, [this, i](bool marcado) { alMarcar(i, marcado); });
    }
    for (auto it = txtDato.cbegin(); it != txtDato.cend(); ++it) {
        connect(it.value(), &sText::Modificado, this, [this] { invalidaResultado(); });
        connect(it.value(), &QLineEdit::textEdited, this, [this] { invalidaResultado(); });
    }
    for (QDateEdit* f : txtFecha)
        connect(f, &QDateEdit::dateChanged, this, [this] { invalidaResultado(); });
    // The sub-groups on offer follow the group: with group 12 typed the condition asks for
    // LIN_Clave = 12. The same is done on textChanged, which Qt also sends when code fills or
    // empties the box.
    connect(txtDato[1], &sText::Modificado, this, [this] {
        txtDato[2]->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {claveCaja(txtDato[1])});
    });
    connect(txtDato[1], &QLineEdit::textChanged, this, [this] {
        txtDato[2]->setFiltro(QStringLiteral("SLI_Clave <> 0 AND LIN_Clave = ?"), {claveCaja(txtDato[1])});
    });
    // No double blanks in the description; F3 opens the asset search.
    connect(txtDato[3], &sText::KeyPress, this, [this](int& caracter) {
        // Looks at the character just before the cursor: after "MESA " a second space is turned
        // into 0 and so dropped.
        if (caracter == vbKeySpace && txtDato[3]->text().left(txtDato[3]->cursorPosition()).endsWith(u' '))
            caracter = 0;
    });
    connect(txtDato[3], &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF3) return;
        tecla = 0;
        if (!Despachador::AbreVentana(QStringLiteral("frmActivo_Buscar"))) return;
        // alActivar picks up the choice when the search window goes away. The destroyed signal
        // comes from inside the destructor, so the zero timer lets that finish first. With this
        // window as context, neither step runs if it closes earlier. Should several connections
        // fire, the first call consumes the choice and the rest find none.
        if (QWidget* busqueda = Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")))
            connect(busqueda, &QObject::destroyed, this,
                    [this] { QTimer::singleShot(0, this, [this] { alActivar(); }); });
    });
    connect(txtDato[3], &sText::GotFocus, this, [this] { lblF3->show(); });
    connect(txtDato[3], &sText::LostFocus, this, [this] { lblF3->hide(); });

    // textChanged and not textEdited, because alMarcar also empties this box by code and the
    // department filter must follow that too.
    connect(txtClaveDire, &QLineEdit::textChanged, this, [this] {
        filtraDepartamento();
        invalidaResultado();
    });
    connect(txtClaveDepa, &sText::GotFocus, this, [this] { filtraDepartamento(); });
    connect(txtClaveDepa, &QLineEdit::textChanged, this, [this] {
        filtraUsuario();
        invalidaResultado();
    });
    for (sText* caja : {txtClaveDire, txtClaveDepa}) {
        connect(caja, &sText::GotFocus, this, [caja] { StatusHint::instance().setText(caja->Pista()); });
        connect(caja, &sText::LostFocus, this, [] { StatusHint::instance().clear(); });
    }

    connect(btnGenerar, &chameleonButton::Click, this, [this] { Genera(); });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnExcel, &chameleonButton::Click, this, [this] { Municipio(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    installEventFilter(this);
    EscDeLaVentana(this, [this] {
        SalirSiConfirma(this, QStringLiteral("¿Deseas Salir de consulta de activos?  "), vbYesNo + vbQuestion, vbYes);
    });
}

// Brings the other marks and the boxes into line after mark i changes to si. setChecked sends
// toggled only on a real change, so a mark switched off from here runs alMarcar again for itself,
// while one already off ends the chain. Statements after such a call can overrule what the nested
// run did.
void frmActivos_Consulta::alMarcar(int i, bool si)
{
    const auto desmarca = [this](std::initializer_list<int> indices) {
        for (int k : indices)
            Check1[k]->setChecked(false);
    };
    const auto habilita = [this](std::initializer_list<int> indices, bool valor) {
        for (int k : indices)
            Check1[k]->setEnabled(valor);
    };
    // A box switched off is also emptied, so no leftover value goes with its filter. The focus
    // comes after enabling, as Qt gives none to a disabled widget.
    const auto caja = [](QWidget* w, bool valor, bool foco) {
        w->setEnabled(valor);
        if (!valor) {
            if (auto* t = qobject_cast<QLineEdit*>(w)) t->clear();
            if (auto* d = qobject_cast<QDateEdit*>(w)) d->setDate(kFechaVaciaConsulta);
        }
        if (valor && foco) w->setFocus();
    };
    switch (i) {
    case 0:
        // Unassigned assets are not narrowed by user, directorate or department, so those marks go
        // off and the user and directorate marks are disabled with this one on.
        desmarca({4, 7, 3});
        if (si) Check1[1]->setChecked(false);
        habilita({4, 3}, !si);
        if (si) Check1[7]->setEnabled(false);
        break;
    case 1:
        desmarca({4, 7, 3});
        // Assigned and unassigned exclude each other. Unmarking 0 already enables the holder
        // marks, but if 0 was off no nested call runs, so they are enabled here as well.
        if (si) {
            Check1[0]->setChecked(false);
            habilita({4, 3}, true);
        }
        break;
    case 9:
        if (si) {
            // Marks 0 to 8 go off, while 10 and above keep their state. The loop has to precede
            // the disabling below, because unmarking 0 runs case 0, which enables the user and
            // directorate marks again.
            for (int k = 0; k <= 8; ++k)
                Check1[k]->setChecked(false);
            txtFechaEliminado->setEnabled(true);
            txtFechaEliminado->setDate(QDate::currentDate());
            habilita({4, 7, 3}, false);
        } else {
            caja(txtFechaEliminado, false, false);
            habilita({4, 3}, true);
        }
        break;
    case 2:
        caja(txtDato[3], si, true);
        if (si) txtDato[3]->clear();
        break;
    case 3:
        caja(txtClaveDire, si, true);
        // A department key has no meaning without its directorate, so it goes too, and its mark is
        // reset on each change of this one.
        if (!si) txtClaveDepa->clear();
        Check1[7]->setChecked(false);
        Check1[7]->setEnabled(si);
        break;
    case 4:
        caja(txtDato[0], si, true);
        break;
    case 5:
        caja(txtDato[1], si, true);
        Check1[6]->setEnabled(si);
        if (!si) Check1[6]->setChecked(false);
        break;
    case 6:
        caja(txtDato[2], si, true);
        break;
    case 7:
        caja(txtClaveDepa, si, true);
        break;
    case 8:
        txtClasificacion->clear();
        caja(txtClasificacion, si, true);
        break;
    case 10:
        // Goes from the last segment to the first, so that box 0, the one that takes the focus,
        // comes when the others are done.
        for (int k = txtCuentaContable.size() - 1; k >= 0; --k)
            caja(txtCuentaContable[k], si, k == 0);
        if (!si) lblCuenta->clear();
        break;
    case 11:
        caja(txtFecha[5], si, true);
        caja(txtFecha[6], si, false);
        break;
    case 12:
        caja(txtDato[4], si, true);
        break;
    case 13:
        caja(txtFecha[7], si, true);
        caja(txtFecha[8], si, false);
        break;
    case 17:
    case 18:
    case 19: {
        // One of the three at a time, over the one box that keeps its text while one is on.
        for (int k : {17, 18, 19})
            if (k != i && si) {
                // Marking Modelo while Marca is on moves the same text over to the model: the
                // blocker spares a nested run for the sibling, and the text survives because
                // alguno is still true. Unmarking the last one makes it false, which empties and
                // disables the box.
                QSignalBlocker b(Check1[k]);
                Check1[k]->setChecked(false);
            }
        const bool alguno = Check1[17]->isChecked() || Check1[18]->isChecked() || Check1[19]->isChecked();
        txtDato[11]->setEnabled(alguno);
        if (!alguno) txtDato[11]->clear();
        if (si) txtDato[11]->setFocus();
        break;
    }
    default:
        break;
    }
    // Also reached for marks without a box, such as 14, since a new combination of filters no
    // longer matches the rows in the grid.
    invalidaResultado();
}

// With the accounting link, one box per segment of the account mask, all disabled until the
// account filter is switched on; a mask that cannot be read leaves the single box.
void frmActivos_Consulta::construyeCuentas()
{
    if (!Parametros.EMP_EnlaceContable) return;
    const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
    if (mascara.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"), vbOKOnly);
        return;
    }
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara.trimmed(), txtCuentaContable, 0,
                                            siguiente);
    // From here on Filtros joins the account from the segments instead of reading the first box.
    segmentos_ = true;
    for (int i = 0; i < txtCuentaContable.size(); ++i) {
        QLineEdit* c = txtCuentaContable[i];
        c->setObjectName(QStringLiteral("txtCuentaContable_%1").arg(i));
        c->setEnabled(false);
        // Puts box i behind box i - 1, so Tab runs through the segments before it reaches the date
        // mark.
        if (i > 0) setTabOrder(txtCuentaContable[i - 1], c);
        // Qt sends editingFinished on Enter and on losing the focus; isModified tells whether the
        // user typed. The flag is lowered before the check, since revisaSegmento may move the
        // focus and cause a second signal for the same text.
        connect(c, &QLineEdit::editingFinished, this, [this, c, i] {
            if (!c->isModified()) return;
            c->setModified(false);
            revisaSegmento(i);
        });
        connect(c, &QLineEdit::textEdited, this, [this] { invalidaResultado(); });
    }
}

// A segment typed: the later ones emptied, this one zero-filled, the account looked up and named.
void frmActivos_Consulta::revisaSegmento(int i)
{
    // An empty result leaves the window untouched. Otherwise an account that is not valid clears
    // the name, and a negative foco leaves the focus where it is.
    const auto r = RevisaSegmentosCuenta(txtCuentaContable, i);
    if (!r) return;
    lblCuenta->setText(r->valida ? r->nombre : QString());
    if (r->foco >= 0) txtCuentaContable[r->foco]->setFocus();
}

// The rows stay on screen and only the outputs go off. Municipio reads the filters afresh, so
// after a change its file could differ from the grid shown.
void frmActivos_Consulta::invalidaResultado()
{
    btnImprimir->setEnabled(false);
    btnExcel->setEnabled(false);
}

// With directorate 3 typed the condition asks for DYD_ClaveDire = 3 and a department key other
// than 0, which skips the directorate's own row.
void frmActivos_Consulta::filtraDepartamento()
{
    const qint32 dire = claveCaja(txtClaveDire);
    if (dire == 0)
        txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
    else
        txtClaveDepa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {dire});
}

// Limits the users on offer to one department through GEN_PersonalDpto. Both keys are needed, and
// with either missing the filter is lifted. The department goes in as text of six digits, so 45 is
// sent as 000045.
void frmActivos_Consulta::filtraUsuario()
{
    const qint32 dire = claveCaja(txtClaveDire);
    const qint32 depa = claveCaja(txtClaveDepa);
    if (dire != 0 && depa != 0)
        txtDato[0]->setFiltro(
            QStringLiteral("CAT_Clave IN (SELECT CAT_Clave FROM GEN_PersonalDpto WHERE DYD_ClaveDire = ? "
                           "AND DYD_ClaveDepa = ?)"),
            {dire, QStringLiteral("%1").arg(depa, 6, 10, QChar(u'0'))});
    else
        txtDato[0]->setFiltro(QString());
}

// Copies the values whether or not their mark is on, so a value has to be read along with its
// mark. Genera and Municipio both use it and so read the window alike.
ConsultaActivos::Filtros frmActivos_Consulta::Filtros() const
{
    using ConsultaActivos::TextoBuscado;
    ConsultaActivos::Filtros f;
    const auto on = [this](int i) { return Check1.value(i)->isChecked(); };
    f.sinAsignar = on(0);
    f.asignados = on(1);
    f.eliminados = on(9);
    f.fechaEliminado = fechaDeCaja(txtFechaEliminado);
    f.descripcion = on(2);
    f.textoDescripcion = txtDato[3]->text();
    f.grupo = on(5);
    f.claveGrupo = claveCaja(txtDato[1]);
    f.subgrupo = on(6);
    f.claveSubgrupo = claveCaja(txtDato[2]);
    f.cuenta = on(10);
    f.textoCuenta = segmentos_ ? ModContabilidad::LeeCodigoDeControles(txtCuentaContable, ModContabilidad::tipoCuenta)
                               : txtCuentaContable.first()->text();
    f.fecha = on(11);
    f.fechaDesde = fechaDeCaja(txtFecha[5]);
    f.fechaHasta = fechaDeCaja(txtFecha[6]);
    f.fechaCaptura = on(13);
    f.capturaDesde = fechaDeCaja(txtFecha[7]);
    f.capturaHasta = fechaDeCaja(txtFecha[8]);
    f.garantia = on(14);
    f.direccion = on(3);
    f.claveDireccion = claveCaja(txtClaveDire);
    f.departamento = on(7);
    f.claveDepartamento = claveCaja(txtClaveDepa);
    f.usuario = on(4);
    f.claveUsuario = claveCaja(txtDato[0]);
    f.ubicacion = on(12);
    f.claveUbicacion = claveCaja(txtDato[4]);
    f.clasificacion = on(8);
    f.claveClasificacion = claveCaja(txtClasificacion);
    // alMarcar leaves at most one of the three on, so the order of the tests does not matter; with
    // none on the kind is Ninguno.
    f.buscado = on(17)   ? TextoBuscado::Serie
                : on(18) ? TextoBuscado::Marca
                : on(19) ? TextoBuscado::Modelo
                         : TextoBuscado::Ninguno;
    f.textoBuscado = txtDato[11]->text();
    return f;
}

// Drops the old total, rows and outputs first, so a failed or empty query leaves an empty grid
// with printing and export disabled, not the previous result.
void frmActivos_Consulta::Genera()
{
    lblTotal->clear();
    invalidaResultado();
    FG->setRows(1);
    renglones_.clear();
    const auto nombre = [](QLabel* l, const QCheckBox* c) { return c->isChecked() ? l->text() : QString(); };
    // Names of the marked filters, fixed at query time for the printout; an unmarked one gives an
    // empty text. They fill TextosFiltro by position, so their order matters.
    textos_ = {nombre(lblNomTitDire, Check1[3]),   nombre(lblNomTitDepa, Check1[7]),
               nombre(lblgrupo, Check1[5]),        nombre(lblsubgrupo, Check1[6]),
               nombre(lblUsuario, Check1[4]),      Check1[2]->isChecked() ? txtDato[3]->text() : QString(),
               nombre(lblClasificacion, Check1[8])};
    ConsultaActivos::Resultado r;
    try {
        // Qt stacks override cursors, so this one is taken off on both paths, and on the failing
        // one before the error is reported.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        r = ConsultaActivos::Genera(Filtros());
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    FG->setColumnHidden(3, !Check1[9]->isChecked());
    if (!r.hayRenglones) return;
    LlenaGrid(r);
    btnImprimir->setEnabled(true);
    btnExcel->setEnabled(true);
}

// Keeps the rows for Imprime and writes them below the heading: row 0 of the result goes to grid
// row 1. Column 15, the guarantee, shows a tick for 1 and is blank otherwise.
void frmActivos_Consulta::LlenaGrid(const ConsultaActivos::Resultado& r)
{
    renglones_ = r.renglones;
    FG->setRows(1);
    FG->setRows(int(r.renglones.size()) + 1);
    for (int i = 0; i < r.renglones.size(); ++i) {
        const QStringList celdas = r.renglones.at(i).celdas();
        for (int c = 0; c < celdas.size(); ++c)
            FG->setTextMatrix(i + 1, c,
                              c == 15 ? (celdas.at(c) == u'1' ? QStringLiteral("✔") : QString()) : celdas.at(c));
    }
    lblTotal->setText(ConsultaActivos::TextoTotal(r.total));
}

// Prints the rows kept by LlenaGrid without a new query, so paper and grid agree.
void frmActivos_Consulta::Imprime()
{
    if (renglones_.isEmpty()) return;
    ConsultaActivos::ImprimeConsulta(renglones_, textos_, Check1[9]->isChecked(), sPrinter());
}

// Works from the filters, not from the rows on screen. The row count passed includes the heading:
// 25 assets give 26. The button is off meanwhile and comes back if the last query had rows, also
// after an error.
void frmActivos_Consulta::Municipio()
{
    btnExcel->setEnabled(false);
    try {
        ListadoActivos::Municipio(Filtros(), FG->Rows());
    } catch (const std::exception& e) {
        // An exception can come in the middle of the work, so the progress display is ended before
        // the error is reported.
        ui().progressEnd();
        GLOBALES::ManejaErrorADO(e);
    }
    btnExcel->setEnabled(!renglones_.isEmpty());
}

// Takes over the asset picked in the search window, left in two globals; key 0 means none. The
// globals are cleared once used, or a later activation of this window would overwrite a
// description typed since.
void frmActivos_Consulta::alActivar()
{
    if (gClaveActivoBuscado == 0) return;
    txtDato[3]->setText(gTextoActivoBuscado);
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
}

bool frmActivos_Consulta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == this && evento->type() == QEvent::WindowActivate) alActivar();
    return QWidget::eventFilter(objeto, evento);
}

} // namespace talvero
