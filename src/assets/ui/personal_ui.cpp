// frmActivo_Personal: the window "Catálogo de Personal" (menu Act1).
#include "assets/ui/personal_ui.h"

#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/ventanas.h"
#include "mainwin/despachador.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Runs two windows over the staff records: the catalogue, where employees are added, renamed,
// moved to another department and dismissed, and the dialog that chooses what to print. Both build
// their directorate and department boxes with the helpers at the top. In the catalogue a typed key
// goes through entraClave to CargaEmpleado, which fills the boxes; graba, modifica and daDeBaja
// store through PersonalActivos. Three fields steer this: sinEventos_ mutes change handlers while
// code fills boxes, claveEntrada_ holds the last key entered, and cargado_ tells a stored employee
// from a new one.
const QString kPreguntaSalirPersonal = QStringLiteral("¿Deseas Salir de Mantenimiento de personal?  ");

// The directorate and department boxes both custodian windows show: the directorate among the
// directorate rows, the department among that directorate's departments (none without one).
struct CajasDireccionPersonal {
    sText* dire = nullptr;
    sText* depa = nullptr;
    QLabel* lblDire = nullptr;
    QLabel* lblDepa = nullptr;
};

QLabel* etiquetaNombrePersonal(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(260);
    return l;
}

// A digits box over the directorate rows of GEN_DirecDepa, by one of their key columns.
sText* cajaDirecDepaPersonal(QWidget* padre, const char* nombre, int largo, const QString& pista, const char* columna,
                             int largoClave, QLabel* etiqueta, const QString& encabezado)
{
    // largo goes to the box and largoClave to the catalogue, and they need not agree: the
    // department takes 10 and 6.
    sText* caja = CajaDigitos(padre, nombre, largo, 80, pista);
    caja->setCatalogo({QStringLiteral("GEN_DirecDepa"), QString::fromLatin1(columna), QStringLiteral("DYD_NombreDD"),
                       true, largoClave},
                      etiqueta, encabezado);
    return caja;
}

// The labels come first because the boxes receive them for the catalogue. The directorate filter
// is fixed, as department key 0 marks a directorate's own row; the department filter depends on
// what is typed and is set by filtraDepartamentoPersonal.
CajasDireccionPersonal creaCajasDireccionPersonal(QWidget* padre)
{
    CajasDireccionPersonal c;
    c.lblDire = etiquetaNombrePersonal(padre, "lblNomTitDire");
    c.lblDepa = etiquetaNombrePersonal(padre, "lblNomTitDepa");
    c.dire = cajaDirecDepaPersonal(padre, "txtClaveDire", 4, QStringLiteral("Clave de la dirección de área"),
                                   "DYD_ClaveDire", 4, c.lblDire, QStringLiteral("Catálogo de DIRECCIONES"));
    c.dire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    c.depa = cajaDirecDepaPersonal(padre, "txtClaveDepa", 10, QStringLiteral("Clave del departamento"), "DYD_ClaveDepa",
                                   6, c.lblDepa, QStringLiteral("Catálogo de DEPARTAMENTOS"));
    return c;
}

// Makes a custodian window's directorate and department boxes and sets them in rows `fila` and
// `fila + 1` of its frame's grid.
template <class Ventana>
void ponCajasDireccionPersonal(Ventana* w, QWidget* marco, QGridLayout* g, int fila, const QString& departamento)
{
    // Works for a window class that has these four members by name, as both windows here do.
    const CajasDireccionPersonal c = creaCajasDireccionPersonal(marco);
    w->txtClaveDire = c.dire;
    w->txtClaveDepa = c.depa;
    w->lblNomTitDire = c.lblDire;
    w->lblNomTitDepa = c.lblDepa;
    PonUnidad(g, fila, marco, c.dire, c.lblDire, c.depa, c.lblDepa, departamento);
}

// The department box admits only the departments of the directorate shown.
void filtraDepartamentoPersonal(const CajasDireccionPersonal& c)
{
    // With directorate 3 typed the box offers the departments above 0 of directorate 3. An empty
    // directorate counts as 0, so a department cannot be chosen first.
    const qint32 dire = MenuModulo::NzLargo(c.dire->text().trimmed());
    if (dire != 0)
        c.depa->setFiltro(QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa > 0 "), {dire});
    else
        c.depa->setFiltro(QStringLiteral("DYD_ClaveDepa < 0"));
}

// Esc on a custodian window asks before it closes (the catalog Yes/No, the printout OK/Cancel);
// true when the key was Esc.
bool escSalePersonal(QWidget* ventana, QKeyEvent* event, int estilo, int si)
{
    // Answers true even when the user decides to stay, so the caller does not pass Esc on. estilo
    // and si belong together: si is the closing answer among the buttons of estilo, vbYes for
    // Yes/No and vbOK for OK/Cancel.
    if (event->key() != Qt::Key_Escape) return false;
    SalirSiConfirma(ventana, kPreguntaSalirPersonal, estilo, si);
    return true;
}

// The text goes in first because BuscaClave works on what the box holds; the lookup does not wait
// for the user to visit the box.
void ponTextoCaja(sText* caja, const QString& texto)
{
    caja->setText(texto);
    caja->BuscaClave();
}

} // namespace

// ---- frmActivo_Personal ----------------------------------------------------------------------

frmActivo_Personal::frmActivo_Personal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivo_Personal"));
    setWindowTitle(QStringLiteral("Catálogo de Personal"));
    setProperty("HelpContextID", 9050);

    auto* marco = new QGroupBox(QStringLiteral("Datos Personal"), this);
    txtClave =
        CajaDigitos(marco, "txtClave", 6, 80, QStringLiteral("Clave del Personal / F2 BUSCAR   <Ins> clave nueva"));
    txtClave->setCatalogo(
        {QStringLiteral("GEN_Personal"), QStringLiteral("CAT_Clave"), QStringLiteral("CAT_Nombre"), true, 6}, nullptr,
        QStringLiteral("Catálogo de Personal"));
    // Keeps dismissed employees out of the search; one whose key is typed anyway is stopped in
    // entraClave.
    txtClave->setFiltro(QStringLiteral("CAT_Eliminado = 0"));
    txtNombre = new sText(marco);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setMaxLength(60);
    sText::EnMayusculas(txtNombre);

    auto* g = new QGridLayout(marco);
    ponCajasDireccionPersonal(this, marco, g, 2, QStringLiteral("Depto"));
    g->addWidget(new QLabel(QStringLiteral("Clave"), marco), 0, 0);
    g->addWidget(txtClave, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nombre"), marco), 1, 0);
    g->addWidget(txtNombre, 1, 1, 1, 2);

    FG = NuevaRejilla(this, "FG", {QStringLiteral("Clave"), QStringLiteral("Nombre")}, {870, 4650});
    FG->setColAlignment(0, flexAlignRightCenter);
    FG->setFlexSelectionMode(flexSelectionByRow);
    // The current row white on blue.
    FG->setBackColorSel(QColor(Qt::blue));
    QPalette seleccion = FG->palette();
    seleccion.setColor(QPalette::HighlightedText, Qt::white);
    FG->setPalette(seleccion);
    QFont negrita = FG->horizontalHeader()->font();
    negrita.setBold(true);
    FG->horizontalHeader()->setFont(negrita);
    FG->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: navy; }"));

    btnGrabar = BotonActivos(this, "btnGrabar", QStringLiteral("&Grabar"), {});
    btnMODIFICAR =
        BotonActivos(this, "btnMODIFICAR", QStringLiteral("&Modificar"), QStringLiteral("Guarda los Cambios "));
    btnBorrar = BotonActivos(this, "btnBorrar", QStringLiteral("&Borrar"), {});
    btnImprimir = BotonActivos(this, "btnImprimir", QStringLiteral("&Imprimir"),
                               QStringLiteral("Imprime el Catálogo de Personal"));
    btnSalir =
        BotonActivos(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Mantenimiento de Personal"));

    auto* botones = new QHBoxLayout;
    for (chameleonButton* b : {btnGrabar, btnMODIFICAR, btnBorrar, btnImprimir})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addWidget(FG, 1);
    todo->addLayout(botones);
    setMinimumSize(620, 520);
    resize(minimumSize());

    // No employee is shown yet, so there is nothing to save or dismiss, and the department boxes
    // wait for one. Modificar stays enabled because modifica checks its own conditions.
    btnGrabar->setEnabled(false);
    btnBorrar->setEnabled(false);
    habilitaLiga(false);
    conecta();
    BorraPistaAlCerrar(this);
    AbreCentrada(this, [this] {
        CargaPersonal();
        txtClave->setFocus();
    });
}

void frmActivo_Personal::conecta()
{
    // The key: Enter (or leaving the box with another key than the one looked up) enters it;
    // Ins proposes the next free key; a key found in the list shows that employee.
    connect(txtClave, &sText::GotFocus, this, [this] { cargado_ = false; });
    connect(txtClave, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyReturn) {
            tecla = 0;
            entraClave();
        } else if (tecla == vbKeyInsert) { // Ins
            tecla = 0;
            // The free key has no record, so entraClave takes it down the path that offers to add
            // one.
            txtClave->setText(QString::number(PersonalActivos::ClaveNueva()));
            claveEntrada_.clear();
            entraClave();
        }
    });
    // Leaving after Esc, or with the key already entered, does nothing: after Enter on 25
    // claveEntrada_ is 25, so moving on does not load it twice. The zero timer waits until the
    // focus change is over, because entraClave may open a message or move the focus itself.
    connect(txtClave, &sText::Validar, this, [this](int, bool&) {
        if (txtClave->UltimaTecla() != vbKeyEscape && txtClave->text().trimmed() != claveEntrada_)
            QTimer::singleShot(0, this, [this] { entraClave(); });
    });
    connect(txtClave, &sText::Modificado, this, [this] {
        // CargaEmpleado writes into this same box, so without the sinEventos_ test it could call
        // itself through this signal. The search starts at row 1, below the heading, and a key not
        // in the list waits for Enter or for leaving the box.
        if (sinEventos_ || clave() == 0) return;
        for (int r = 1; r < FG->Rows(); ++r)
            if (MenuModulo::NzLargo(FG->TextMatrix(r, 0)) == clave()) {
                CargaEmpleado(clave());
                btnBorrar->setEnabled(true);
                return;
            }
    });

    // The name: Enter saves the name of a stored employee at once, or goes on to the
    // directorate of a new one; Esc empties it.
    connect(txtNombre, &sText::KeyPress, this, [this](int& caracter) {
        if (caracter == vbKeyEscape) {
            caracter = 0;
            txtNombre->clear();
            return;
        }
        if (caracter != vbKeyReturn) return;
        caracter = 0;
        if (cargado_ && !txtNombre->text().trimmed().isEmpty()) {
            if (PersonalActivos::CambiaNombre(clave(), txtNombre->text())) CargaPersonal();
            // The record is read back whether or not the change was stored, so a refused name
            // gives way to the stored one.
            CargaEmpleado(clave());
            return;
        }
        // The boxes may still be disabled for a new employee, and Qt gives no focus to a disabled
        // widget.
        habilitaLiga(true);
        txtClaveDire->setFocus();
    });

    connect(txtClaveDire, &sText::GotFocus, this, [this] {
        if (clave() == 0) {
            txtClaveDire->clear();
            txtClaveDepa->clear();
        }
    });
    connect(txtClaveDire, &sText::Modificado, this, [this] { cambioDireccion(); });
    connect(txtClaveDire, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        txtClaveDire->BuscaClave();
        txtClaveDepa->setFocus();
    });
    connect(txtClaveDepa, &sText::GotFocus, this, [this] {
        if (clave() == 0) txtClaveDepa->clear();
        filtraDepartamento();
    });
    connect(txtClaveDepa, &sText::Modificado, this, [this] {
        // Text put in by CargaEmpleado or limpiaCajas must not offer Grabar; a choice made by the
        // user does.
        if (!sinEventos_) btnGrabar->setEnabled(true);
    });
    connect(txtClaveDepa, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        txtClaveDepa->BuscaClave();
        // A stored employee changes department with Modificar; a new one is saved with Grabar.
        chameleonButton* siguiente = cargado_ ? btnMODIFICAR : btnGrabar;
        if (siguiente->isEnabled()) siguiente->setFocus();
    });

    // The list: Enter or a double click shows the employee of the row.
    const auto eligeRenglon = [this] {
        const int r = FG->Row();
        // Row 0 is the heading, and an empty list has no other row.
        if (r < 1 || r >= FG->Rows()) return;
        CargaEmpleado(MenuModulo::NzLargo(FG->TextMatrix(r, 0)));
        btnBorrar->setEnabled(true);
        txtNombre->setFocus();
    };
    connect(FG, &FlexGrid::DblClick, this, eligeRenglon);
    connect(FG, &FlexGrid::KeyDown, this, [eligeRenglon](int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        eligeRenglon();
    });

    connect(btnGrabar, &chameleonButton::Click, this, [this] { graba(); });
    connect(btnMODIFICAR, &chameleonButton::Click, this, [this] { modifica(); });
    connect(btnBorrar, &chameleonButton::Click, this, [this] { daDeBaja(); });
    connect(btnImprimir, &chameleonButton::Click, this,
            [] { Despachador::AbreVentana(QStringLiteral("frmActivo_PersonalImp")); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
}

qint32 frmActivo_Personal::clave() const
{
    return MenuModulo::NzLargo(txtClave->text().trimmed());
}

void frmActivo_Personal::keyPressEvent(QKeyEvent* event)
{
    if (!escSalePersonal(this, event, vbYesNo + vbQuestion, vbYes)) QWidget::keyPressEvent(event);
}

// Each pair holds key and name, and employee i goes to row i + 1 below the heading. CargaEmpleado
// looks for its row here, so a changed list is loaded before an employee is shown.
void frmActivo_Personal::CargaPersonal()
{
    const auto lista = PersonalActivos::CargaPersonal();
    FG->setRows(int(lista.size()) + 1);
    for (int i = 0; i < lista.size(); ++i) {
        FG->setTextMatrix(i + 1, 0, QString::number(lista.at(i).first));
        FG->setTextMatrix(i + 1, 1, lista.at(i).second);
    }
}

// Shows employee c, whether from a typed key, a row of the list or a save. The directorate goes in
// before the department, whose filter is made from it; the other way round the department would be
// looked up under the previous directorate.
void frmActivo_Personal::CargaEmpleado(qint32 c)
{
    const PersonalActivos::Empleado e = PersonalActivos::CargaEmpleado(c);
    // Muted until the boxes are filled: otherwise the new directorate would empty the department
    // and enable Grabar. This is a flag, not a counter, so nothing called before it is lowered may
    // set and lower it too.
    sinEventos_ = true;
    txtClave->setText(QString::number(c));
    // Marks the key as entered, so leaving the box does not load it a second time.
    claveEntrada_ = txtClave->text();
    if (e.existe) txtNombre->setText(e.nombre);
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    ponTextoCaja(txtClaveDire, e.direccion > 0 ? QString::number(e.direccion) : QString());
    filtraDepartamento();
    // The department comes as text; as a number it loses its leading zeros, 000012 becoming 12,
    // and 0 or less leaves the box empty.
    const qint32 depa = MenuModulo::NzLargo(e.departamento);
    ponTextoCaja(txtClaveDepa, depa > 0 ? QString::number(depa) : QString());
    sinEventos_ = false;
    habilitaLiga(true);
    // Decides whether Enter in the name renames or goes on to a new record, and which button
    // follows the department.
    cargado_ = e.existe && !e.eliminado;
    for (int r = 1; r < FG->Rows(); ++r)
        if (MenuModulo::NzLargo(FG->TextMatrix(r, 0)) == c) {
            FG->Select(r, 0);
            FG->setTopRow(r);
            break;
        }
}

// Sorts out the key typed: 0 is ignored, an unknown key may be added, a dismissed one is refused
// and a current one is shown.
void frmActivo_Personal::entraClave()
{
    const qint32 c = clave();
    // Noted before a message can open, since that takes the focus away and Validar would otherwise
    // enter the same key again.
    claveEntrada_ = txtClave->text().trimmed();
    if (c == 0) return;
    const PersonalActivos::Empleado e = PersonalActivos::CargaEmpleado(c);
    if (!e.existe) {
        cargado_ = false;
        sinEventos_ = true;
        txtNombre->clear();
        txtClaveDire->clear();
        txtClaveDepa->clear();
        lblNomTitDire->clear();
        lblNomTitDepa->clear();
        sinEventos_ = false;
        // The department boxes stay off until Enter in the name turns them on. Answering No leaves
        // the window emptied, with the key still in place.
        habilitaLiga(false);
        if (MsgBox(QStringLiteral("El usuario no existe. ¿Desea Ingresarlo?"), vbYesNo + vbQuestion) == vbYes) {
            btnGrabar->setEnabled(true);
            btnBorrar->setEnabled(false);
            txtNombre->setFocus();
        }
        return;
    }
    if (e.eliminado) {
        MsgBox(QStringLiteral("La clave corresponde al registro de un empleado que se ha dado de baja."));
        return;
    }
    CargaEmpleado(c);
    btnBorrar->setEnabled(true);
}

// A department belongs to its directorate, so changing directorate 3 to 5 drops the department
// chosen under 3 and renews the filter.
void frmActivo_Personal::cambioDireccion()
{
    if (sinEventos_) return;
    if (MenuModulo::NzLargo(txtClaveDire->text().trimmed()) != 0) {
        txtClaveDepa->clear();
        lblNomTitDepa->clear();
    }
    filtraDepartamento();
    btnGrabar->setEnabled(true);
}

void frmActivo_Personal::filtraDepartamento()
{
    filtraDepartamentoPersonal({txtClaveDire, txtClaveDepa, lblNomTitDire, lblNomTitDepa});
}

void frmActivo_Personal::graba()
{
    // Grabar only adds: a stored employee changes with Enter in the name or with Modificar.
    if (cargado_ || PersonalActivos::CargaEmpleado(clave()).existe) return;
    PersonalActivos::Empleado e;
    e.clave = clave();
    e.nombre = txtNombre->text();
    e.direccion = MenuModulo::NzLargo(txtClaveDire->text().trimmed());
    e.departamento = txtClaveDepa->text().trimmed();
    bool registrado = false;
    // Agrega answers with the key of the employee to show, 0 when there is none, and registrado
    // tells a new record from a namesake. The empty name is tested after the call; in that case,
    // or with 0, the boxes keep what was typed.
    const qint32 mostrada = PersonalActivos::Agrega(e, &registrado);
    if (e.nombre.trimmed().isEmpty()) {
        txtNombre->setFocus();
        return;
    }
    if (mostrada == 0) return;
    // Reloaded before CargaEmpleado, which selects the row, because a reactivated employee may not
    // have been in the list until now.
    CargaPersonal();
    if (!registrado) {
        // A namesake: the employee already stored (or reactivated) is shown.
        CargaEmpleado(mostrada);
        btnBorrar->setEnabled(true);
        return;
    }
    limpiaCajas();
    txtNombre->clear();
    btnGrabar->setEnabled(false);
    habilitaLiga(false);
    txtClave->setFocus();
}

void frmActivo_Personal::modifica()
{
    // Looks both keys up again so that Encontrado speaks of what the boxes hold now. A missing or
    // unknown key ends the method with nothing changed.
    txtClaveDire->BuscaClave();
    txtClaveDepa->BuscaClave();
    const qint32 dire = MenuModulo::NzLargo(txtClaveDire->text().trimmed());
    const qint32 depa = MenuModulo::NzLargo(txtClaveDepa->text().trimmed());
    if (clave() == 0 || dire == 0 || depa == 0 || !txtClaveDire->Encontrado() || !txtClaveDepa->Encontrado()) return;
    PersonalActivos::CambiaDepartamento(clave(), dire, depa);
    limpiaCajas();
    txtClave->setFocus();
}

// When the dismissal is not carried out the window stays as it is. Otherwise the list is reloaded
// and the employee now standing in the grid's current row is shown; the range test covers a list
// left empty or shorter.
void frmActivo_Personal::daDeBaja()
{
    if (clave() <= 0 || !PersonalActivos::DaDeBaja(clave())) return;
    limpiaCajas();
    txtNombre->clear();
    CargaPersonal();
    btnBorrar->setEnabled(false);
    if (FG->Rows() > 1 && FG->Row() >= 1 && FG->Row() < FG->Rows()) {
        CargaEmpleado(MenuModulo::NzLargo(FG->TextMatrix(FG->Row(), 0)));
        btnBorrar->setEnabled(true);
    }
    txtClave->setFocus();
}

// Empties the keys and forgets the employee, muted because clearing the boxes could otherwise
// enable Grabar through their handlers. The name stays: graba and daDeBaja clear it themselves,
// modifica does not.
void frmActivo_Personal::limpiaCajas()
{
    sinEventos_ = true;
    for (sText* s : {txtClave, txtClaveDire, txtClaveDepa})
        s->clear();
    lblNomTitDire->clear();
    lblNomTitDepa->clear();
    claveEntrada_.clear();
    cargado_ = false;
    sinEventos_ = false;
}

void frmActivo_Personal::habilitaLiga(bool si)
{
    txtClaveDire->setEnabled(si);
    txtClaveDepa->setEnabled(si);
}

// ---- frmActivo_PersonalImp -----------------------------------------------------------------

frmActivo_PersonalImp::frmActivo_PersonalImp(QWidget* parent)
    : VentanaImpresionCatalogo(PersonalActivos::ImpresionPersonal(), parent)
{
    auto* marco = new QGroupBox(QStringLiteral("Datos Personal"), this);
    chkDireccion = new QCheckBox(QStringLiteral("Sin dirección"), marco);
    chkDireccion->setObjectName(QStringLiteral("chkDireccion"));
    chkDepartamento = new QCheckBox(QStringLiteral("Sin departamento"), marco);
    chkDepartamento->setObjectName(QStringLiteral("chkDepartamento"));
    auto* g = new QGridLayout(marco);
    ponCajasDireccionPersonal(this, marco, g, 1, QStringLiteral("Depto."));
    g->addWidget(chkDireccion, 0, 0, 1, 2);
    g->addWidget(chkDepartamento, 0, 2);
    zonaExtra->addWidget(marco);
    PistaDeBoton(Imprimir, QStringLiteral("Imprime el Catálogo de Personal"));
    PistaDeBoton(Salir, QStringLiteral("Salir de Mantenimiento de Personal"));
    resize(560, 260);

    // A tick prints those without directorate (or department) and empties its box.
    const auto sinCaja = [](sText* caja, QLabel* etiqueta, bool marcado) {
        // Printing those without a directorate rules out naming one, so the box is emptied and
        // disabled. Removing the tick enables it again, still empty.
        if (marcado) {
            caja->clear();
            etiqueta->clear();
        }
        caja->setEnabled(!marcado);
    };
    connect(chkDireccion, &QCheckBox::toggled, this,
            [this, sinCaja](bool m) { sinCaja(txtClaveDire, lblNomTitDire, m); });
    connect(chkDepartamento, &QCheckBox::toggled, this,
            [this, sinCaja](bool m) { sinCaja(txtClaveDepa, lblNomTitDepa, m); });
    const auto filtra = [this] {
        filtraDepartamentoPersonal({txtClaveDire, txtClaveDepa, lblNomTitDire, lblNomTitDepa});
    };
    connect(txtClaveDire, &sText::Modificado, this, [this, filtra] {
        // The old department need not exist under the new directorate, so it is dropped before the
        // filter is renewed.
        if (MenuModulo::NzLargo(txtClaveDire->text().trimmed()) != 0) {
            txtClaveDepa->clear();
            lblNomTitDepa->clear();
        }
        filtra();
    });
    connect(txtClaveDepa, &sText::GotFocus, this, filtra);
    for (sText* caja : {txtClaveDire, txtClaveDepa})
        connect(caja, &sText::KeyDown, this, [this, caja](int& tecla, int) {
            if (tecla != vbKeyReturn) return;
            tecla = 0;
            // The key is looked up before Enter moves on as Tab would.
            caja->BuscaClave();
            focusNextChild();
        });
}

// A ticked side comes out with key 0, as its box was emptied with the tick.
PersonalActivos::FiltroImpresion frmActivo_PersonalImp::Filtro() const
{
    PersonalActivos::FiltroImpresion f;
    f.sinDireccion = chkDireccion->isChecked();
    f.sinDepartamento = chkDepartamento->isChecked();
    f.direccion = MenuModulo::NzLargo(txtClaveDire->text().trimmed());
    f.departamento = MenuModulo::NzLargo(txtClaveDepa->text().trimmed());
    return f;
}

void frmActivo_PersonalImp::AlImprimir()
{
    PersonalActivos::ImprimePersonal(Filtro(), sPrinter());
}

void frmActivo_PersonalImp::keyPressEvent(QKeyEvent* event)
{
    if (!escSalePersonal(this, event, vbOKCancel + vbInformation, vbOK)) VentanaImpresionCatalogo::keyPressEvent(event);
}

} // namespace talvero
