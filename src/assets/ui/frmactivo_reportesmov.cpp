// frmActivo_Rep_Ubc: the window "Reporte de Situación de Activos" (menu frmActivo_Rep_Ubc).
// frmActivo_Rep_Mov: the window "Reporte de Movimiento de Activos" (menu Act9).
#include "assets/ui/frmactivo_reportesmov.h"

#include "assets/ui/controles_consulta.h"
#include "controls/ui/filabotones.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "core/platform/vbkeys.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

// ---- frmActivo_Rep_Mov ----------------------------------------------------------------------------

frmActivo_Rep_Mov::frmActivo_Rep_Mov(QWidget* parent)
    : VentanaActivosMov(
          QStringLiteral("frmActivo_Rep_Mov"), QStringLiteral("Reporte de Movimiento de Activos"), 9650,
          {QStringLiteral("¿Deseas Salir de Consulta de Movimientos?  "), vbOKCancel + vbInformation, vbOK}, parent)
{
    PreparaGrid();

    auto* generales = new QGroupBox(QStringLiteral("Datos Generales"), this);
    txtClave = caja("txtClave", 8, true, QStringLiteral("Clave del Activo"));
    btnBuscaCLI = boton("btnBuscaCLI", QStringLiteral("..."), QStringLiteral("Buscar Resguardos"));
    txtInven = caja("txtInven", 15, false, QStringLiteral("Número de inventario del activo"));
    sText::EnMayusculas(txtInven);
    btnBuscaINV = boton("btnBuscaINV", QStringLiteral("..."), QStringLiteral("Buscar Resguardos"));
    for (chameleonButton* b : {btnBuscaCLI, btnBuscaINV}) {
        b->setFixedSize(32, 24);
        // The search buttons stay out of the Tab order and do not take the focus from the boxes
        // when clicked; F3 in the box does the same as its button.
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* g = new QGridLayout(generales);
    g->addWidget(new QLabel(QStringLiteral("Clave"), generales), 0, 0);
    g->addWidget(txtClave, 0, 1);
    g->addWidget(btnBuscaCLI, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Inventario"), generales), 1, 0);
    g->addWidget(txtInven, 1, 1);
    g->addWidget(btnBuscaINV, 1, 2);
    g->setColumnStretch(3, 1);

    auto* fechas = new QGroupBox(QStringLiteral("Rango De Fechas"), this);
    txtFecha[0] = cajaFecha("txtFecha(0)");
    txtFecha[1] = cajaFecha("txtFecha(1)");
    auto* gf = new QGridLayout(fechas);
    gf->addWidget(new QLabel(QStringLiteral("Desde"), fechas), 0, 0);
    gf->addWidget(txtFecha[0], 0, 1);
    gf->addWidget(new QLabel(QStringLiteral("Hasta"), fechas), 1, 0);
    gf->addWidget(txtFecha[1], 1, 1);

    // Index 0 is the origin and 1 the destination in all the paired arrays, and Filtro() reads
    // them by the same index.
    QGroupBox* marcos[2] = {new QGroupBox(QStringLiteral("Origen"), this),
                            new QGroupBox(QStringLiteral("Destino"), this)};
    for (int i = 0; i < 2; ++i) {
        lblNomTitDire[i] = etiqueta(i == 0 ? "lblNomTitDire0" : "lblNomTitDire1");
        lblNomTitDepa[i] = etiqueta(i == 0 ? "lblNomTitDepa0" : "lblNomTitDepa1");
        txtClaveDire[i] = cajaDireccion(i == 0 ? "txtClaveDire(0)" : "txtClaveDire(1)", lblNomTitDire[i]);
        txtClaveDepa[i] = cajaDepartamento(i == 0 ? "txtClaveDepa(0)" : "txtClaveDepa(1)", lblNomTitDepa[i]);
        PonUnidad(new QGridLayout(marcos[i]), 0, marcos[i], txtClaveDire[i], lblNomTitDire[i], txtClaveDepa[i],
                  lblNomTitDepa[i]);
        // The lambdas below copy these two local pointers, so each pair of boxes keeps its own
        // connection. They must not capture i by reference, as it is gone when the loop ends.
        sText* dire = txtClaveDire[i];
        sText* depa = txtClaveDepa[i];
        // The department filter is renewed when the direction changes and again when the
        // department box gets the focus, so a lookup opened there works with the direction now
        // typed.
        connect(dire, &QLineEdit::textChanged, this, [dire, depa] { filtraDepartamento(dire, depa); });
        connect(depa, &sText::GotFocus, this, [dire, depa] { filtraDepartamento(dire, depa); });
    }

    btnGenerar = boton("btnGenerar", QStringLiteral("&Consultar"), QStringLiteral("Consultar Reporte"));
    btnImprimir = boton("btnImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir consulta"));
    btnSalir = boton("btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Consulta de Movimientos"));

    auto* arriba = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(generales);
    izquierda->addWidget(fechas);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(marcos[0]);
    derecha->addWidget(marcos[1]);
    arriba->addLayout(izquierda);
    arriba->addLayout(derecha, 1);
    auto* botones = FilaBotones({btnGenerar, btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(FG, 1);
    todo->addLayout(botones);
    setMinimumSize(980, 600);

    auto busca = [this](bool porClave) {
        LocalizarCampos c = CamposBuscaActivo(QStringLiteral("INVENTARIOS"), porClave, porClave ? 10 : 15);
        // Only the search by inventory number replaces the filter; the search by key keeps the one
        // that CamposBuscaActivo() answered.
        if (!porClave) c.FldFiltro = QStringLiteral("ACT_Eliminado = 0 ");
        c.OrderBy = c.FldCve + QStringLiteral(" ASC");
        const QString codigo = EligeCodigo(c);
        // An empty code means nothing was chosen, and the box keeps its text. A chosen code is
        // only written into the box; the query waits for btnGenerar.
        if (!codigo.isEmpty()) (porClave ? txtClave : txtInven)->setText(codigo);
    };
    buscaConF3(txtClave, btnBuscaCLI, txtInven, btnBuscaINV, busca);
    // editingFinished fires on Enter or when the box loses the focus, so a half-typed date is not
    // compared.
    for (QLineEdit* f : txtFecha)
        connect(f, &QLineEdit::editingFinished, this, [this] { revisaFechas(); });
    connect(btnGenerar, &chameleonButton::Click, this, [this] { Genera(); });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Cierra(); });
    TerminaConstruccion();
}

bool frmActivo_Rep_Mov::AlAbrir()
{
    btnImprimir->setEnabled(false);
    // Called here too so that an asset handed over before the window was opened is already in the
    // key box.
    AlActivar();
    enfoca(txtClave);
    return true;
}

void frmActivo_Rep_Mov::AlActivar()
{
    // The hand-over is used once: the values are reset after reading, so a later activation does
    // not overwrite a key typed meanwhile. With no asset waiting, the box is left alone.
    if (gClaveActivoBuscado != 0) txtClave->setText(QString::number(gClaveActivoBuscado));
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
}

void frmActivo_Rep_Mov::revisaFechas()
{
    const QDate desde = fechaDe(txtFecha[0]), hasta = fechaDe(txtFecha[1]);
    // A reversed range is closed to one day: with the 10th in "Desde" and the 3rd in "Hasta", the
    // second becomes the 10th. If either date is not valid nothing is touched. setText() does not
    // emit editingFinished, so this does not call itself again.
    if (desde.isValid() && hasta.isValid() && desde > hasta) txtFecha[1]->setText(txtFecha[0]->text());
}

ReportesActivos::FiltroMovimientos frmActivo_Rep_Mov::Filtro() const
{
    // The dates go converted, while the keys and the inventory number go as the text of their
    // boxes, left for ListaMovimientos() to interpret.
    ReportesActivos::FiltroMovimientos f;
    f.desde = fechaDe(txtFecha[0]);
    f.hasta = fechaDe(txtFecha[1]);
    f.clave = txtClave->text();
    f.inventario = txtInven->text();
    f.direccionOrigen = txtClaveDire[0]->text();
    f.departamentoOrigen = txtClaveDepa[0]->text();
    f.direccionDestino = txtClaveDire[1]->text();
    f.departamentoDestino = txtClaveDepa[1]->text();
    return f;
}

// The grid emptied to its heading row, the locations and the reason aligned left.
void frmActivo_Rep_Mov::PreparaGrid()
{
    // Six columns, in the order in which the rows of ListaMovimientos() are poured in; Imprime()
    // also counts on exactly six.
    preparaRejilla({{QStringLiteral("Inventario"), 1005},
                    {QStringLiteral("Descripcion"), 4995},
                    {QStringLiteral("Ubicacion Anterior"), 3390},
                    {QStringLiteral("Ubicacion Actual"), 3390},
                    {QStringLiteral("Fecha Movimiento"), 2310},
                    {QStringLiteral("Motivo"), 3000}});
    for (int c : {2, 3, 5})
        FG->setColAlignment(c, flexAlignLeftCenter);
}

void frmActivo_Rep_Mov::Genera()
{
    btnImprimir->setEnabled(true);
    // The grid is emptied before the query, so rows of an earlier filter do not stay mixed with
    // the new ones.
    PreparaGrid();
    renglones_ = ReportesActivos::ListaMovimientos(Filtro());
    llenaRejilla(FG, renglones_);
}

void frmActivo_Rep_Mov::Imprime()
{
    QList<QStringList> renglones;
    // The rows are read back from the grid, so the printout carries the text shown on screen. The
    // loop starts at 1 to skip the headings; with no data rows an empty list is passed on.
    for (int r = 1; r < FG->Rows(); ++r) {
        QStringList celdas;
        for (int c = 0; c < 6; ++c)
            celdas << FG->TextMatrix(r, c);
        renglones << celdas;
    }
    ReportesActivos::ImprimeMovimientos(renglones, txtFecha[0]->text(), txtFecha[1]->text(), sPrinter());
}

// ---- frmActivo_Rep_Ubc ----------------------------------------------------------------------------

frmActivo_Rep_Ubc::frmActivo_Rep_Ubc(QWidget* parent)
    : VentanaActivosMov(
          QStringLiteral("frmActivo_Rep_Ubc"), QStringLiteral("Reporte de Situación de Activos"), 9700,
          {QStringLiteral("¿Deseas Salir de Consulta de Ubicaciones?  "), vbOKCancel + vbInformation, vbOK}, parent)
{
    PreparaGrid();
    auto* marco = new QGroupBox(QStringLiteral("Busqueda Especifica"), this);
    lblNomTitDire = etiqueta("lblNomTitDire");
    lblNomTitDepa = etiqueta("lblNomTitDepa");
    txtClaveDire = cajaDireccion("txtClaveDire", lblNomTitDire);
    txtClaveDepa = cajaDepartamento("txtClaveDepa", lblNomTitDepa);
    txtUsuario = caja("sText1(2)", 8, true, QStringLiteral("Clave del personal asignado al activo"));
    txtUsuario->setCatalogo(
        {QStringLiteral("GEN_Personal"), QStringLiteral("CAT_Clave"), QStringLiteral("CAT_Nombre"), true, 8}, nullptr,
        QStringLiteral("Catálogo de Personal"));
    txtNombre = new QLineEdit(marco);
    txtNombre->setObjectName(QStringLiteral("sText1(3)"));
    // The name is a result and not an input: buscaUsuario() writes it from the key, so the box is
    // read-only and the Tab key passes it by.
    txtNombre->setReadOnly(true);
    txtNombre->setFocusPolicy(Qt::NoFocus);
    txtActivo = caja("sText1(4)", 8, true, QStringLiteral("Clave del Activo /  F3 Buscar"));
    lblDescripcion = etiqueta("Label1(0)");
    lblF3 = new QLabel(QStringLiteral("< F3 Buscar >"), marco);
    lblF3->setObjectName(QStringLiteral("Label1(6)"));
    chkMovimientos = new QCheckBox(QStringLiteral("Activos con &Movimientos"), marco);
    chkMovimientos->setObjectName(QStringLiteral("Check1(0)"));
    auto* g = new QGridLayout(marco);
    PonUnidad(g, 0, marco, txtClaveDire, lblNomTitDire, txtClaveDepa, lblNomTitDepa);
    g->addWidget(new QLabel(QStringLiteral("Usuario"), marco), 2, 0);
    g->addWidget(txtUsuario, 2, 1);
    g->addWidget(txtNombre, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Clave"), marco), 3, 0);
    g->addWidget(txtActivo, 3, 1);
    auto* desc = new QHBoxLayout;
    desc->addWidget(new QLabel(QStringLiteral("Descripción"), marco));
    desc->addWidget(lblDescripcion, 1);
    desc->addWidget(lblF3);
    g->addLayout(desc, 3, 2);
    g->addWidget(chkMovimientos, 4, 1, 1, 2);

    btnConsultar = boton("sButton4", QStringLiteral("&Consultar"), QStringLiteral("Consultar Reporte"));
    btnImprimir = boton("sButton1", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir Consulta"));
    btnSalir = boton("sButton2", QStringLiteral("&Salir"), QStringLiteral("Salir de Consulta de Ubicaciones"));
    auto* botones = FilaBotones({btnConsultar, btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addWidget(FG, 1);
    todo->addLayout(botones);
    setMinimumSize(980, 600);

    // The department's filter is set when its box gets the focus, which is before the user can
    // search in it, so it uses the direction typed at that moment.
    connect(txtClaveDepa, &sText::GotFocus, this, [this] { filtraDepartamento(txtClaveDire, txtClaveDepa); });
    connect(txtUsuario, &QLineEdit::textChanged, this, [this] { buscaUsuario(); });
    // Runs on each change of the text, also when the code sets it; AlActivar() depends on this
    // order of events.
    connect(txtActivo, &QLineEdit::textChanged, this, [this] { buscaActivo(); });
    // The F3 hint is visible only while the asset box has the focus; AlAbrir() hides it at the
    // start, before either signal has come.
    connect(txtActivo, &sText::GotFocus, lblF3, &QWidget::show);
    connect(txtActivo, &sText::LostFocus, lblF3, &QWidget::hide);
    connect(txtActivo, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyF3) return;
        // tecla is a reference, so setting it to 0 tells the sender that the key has been dealt
        // with here.
        tecla = 0;
        // If the search window could not be opened there is nothing to wait for, and the asset box
        // keeps its text.
        if (!Despachador::AbreVentana(QStringLiteral("frmActivo_Buscar"))) return;
        // The asset chosen comes back through the hand-over values when this window is active
        // again, or when the search closes without the focus coming back here.
        if (QWidget* busqueda = Despachador::VentanaAbierta(QStringLiteral("frmActivo_Buscar")))
            connect(busqueda, &QObject::destroyed, this, [this] {
                // The zero timer lets the search window finish its destruction before the values
                // are read. If this window was activated first, AlActivar() has already reset the
                // key to 0 and the test skips a second run. With this as context, nothing runs
                // once this window is gone.
                QTimer::singleShot(0, this, [this] {
                    if (gClaveActivoBuscado != 0) AlActivar();
                });
            });
    });
    connect(btnConsultar, &chameleonButton::Click, this, [this] { Consulta(); });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Cierra(); });
    TerminaConstruccion();
}

bool frmActivo_Rep_Ubc::AlAbrir()
{
    lblF3->hide();
    // The description is cleared before AlActivar(), which may write that of an asset handed over;
    // the other way round it would be lost.
    lblDescripcion->clear();
    btnImprimir->setEnabled(false);
    AlActivar();
    enfoca(txtClaveDire);
    return true;
}

void frmActivo_Rep_Ubc::AlActivar()
{
    if (gClaveActivoBuscado != 0) {
        // setText() runs buscaActivo() at once if the text changes, and that writes
        // lblDescripcion. The text handed over is therefore set afterwards and is the one that
        // stays.
        txtActivo->setText(QString::number(gClaveActivoBuscado));
        lblDescripcion->setText(gTextoActivoBuscado);
    }
    // Reset even when no asset was waiting, so the values serve one activation only and do not
    // return over a key typed later.
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
}

void frmActivo_Rep_Ubc::buscaUsuario()
{
    // Looked up again on each change of the key, so the name follows the key typed and does not
    // stay from an earlier person. Consulta() later copies this name into the heading of the
    // printout.
    txtNombre->setText(ReportesActivos::NombrePersonal(txtUsuario->text()));
}

void frmActivo_Rep_Ubc::buscaActivo()
{
    lblDescripcion->setText(ReportesActivos::DescripcionActivo(txtActivo->text()));
}

// The grid cleared to its twelve headings.
void frmActivo_Rep_Ubc::PreparaGrid()
{
    // The rows of ConsultaSituacion() are poured in by position: llenaRejilla() is given only the
    // grid and the rows, so a column added or moved here has to be matched there.
    preparaRejilla({{QStringLiteral("Clave"), 735},
                    {QStringLiteral("No. Inventario"), 1185},
                    {QStringLiteral("Descripción"), 4005},
                    {QStringLiteral("Marca"), 1020},
                    {QStringLiteral("Modelo"), 1125},
                    {QStringLiteral("Serie"), 1035},
                    {QStringLiteral("No. Empleado"), 1170},
                    {QStringLiteral("Nombre"), 3090},
                    {QStringLiteral("Dirección"), 2445},
                    {QStringLiteral("Departamento"), 2445},
                    {QStringLiteral("No. Resguardo"), 1170},
                    {QStringLiteral("Ubicación Actual"), 4100}});
}

void frmActivo_Rep_Ubc::Consulta()
{
    btnImprimir->setEnabled(true);
    const qlonglong tope = 99999999;
    // A direction or user key of 99999999 or more stops the query, while 99999998 still passes.
    // Leaving here keeps the grid, renglones_ and consulta_ of the previous query together.
    if (txtClaveDire->text().trimmed().toLongLong() >= tope || txtUsuario->text().trimmed().toLongLong() >= tope)
        return;
    ReportesActivos::FiltroSituacion f;
    f.direccion = MenuModulo::ValLargo(txtClaveDire->text().trimmed());
    f.departamento = MenuModulo::ValLargo(txtClaveDepa->text().trimmed());
    f.usuario = MenuModulo::ValLargo(txtUsuario->text().trimmed());
    f.activo = MenuModulo::ValLargo(txtActivo->text().trimmed());
    f.conUbicacion = chkMovimientos->isChecked();
    // The criteria are kept as text at the moment of the query, so the printout describes the rows
    // it carries even if the boxes are edited afterwards. Empty parts keep their separators:
    // department 12, no user and the description "Mesa" give "12", two spaces and "Mesa".
    consulta_ =
        txtClaveDepa->text().trimmed() + u' ' + txtNombre->text().trimmed() + u' ' + lblDescripcion->text().trimmed();
    PreparaGrid();
    renglones_ = ReportesActivos::ConsultaSituacion(f);
    llenaRejilla(FG, renglones_);
}

void frmActivo_Rep_Ubc::Imprime()
{
    // Uses the rows and the criteria saved by the last Consulta(), and reads neither the boxes nor
    // the grid again.
    ReportesActivos::ImprimeSituacion(renglones_, consulta_, sPrinter());
}

} // namespace talvero
