// frmActivo_ResguardoImp: the window "Impresión de Resguardos" (menu Act52).
#include "assets/ui/frmactivo_resguardoimp.h"

#include "controls/ui/filabotones.h"
#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "assets/ui/resguardo_controles.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Both grids of this window only show data: the clerk can't type in the cells, and a selection
// takes the whole row. The code still fills them through setTextMatrix.
FlexGrid* rejillaResguardoImp(QWidget* padre, const char* nombre, const QStringList& titulos, const QList<int>& anchos)
{
    FlexGrid* g = NuevaRejilla(padre, nombre, titulos, anchos);
    g->setEditable(false);
    g->setFlexSelectionMode(flexSelectionByRow);
    return g;
}

} // namespace

// Builds the window and wires its two paths. A number typed or searched goes through
// CargaResguardo() into resguardo_ and the grids; Imprime() sends that same resguardo_ to the
// printer with the options on screen. numeroCargado_ remembers which text was last loaded, so that
// leaving the box does not read the record again.
frmActivo_ResguardoImp::frmActivo_ResguardoImp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivo_ResguardoImp"));
    setWindowTitle(QStringLiteral("Impresión de Resguardos"));
    setProperty("HelpContextID", 9400);

    auto* datos = new QGroupBox(this);
    txtDato0 = CajaDigitos(datos, "txtDato_0", 8, 90, QStringLiteral("Número de resguardo / F3 Buscar"));
    sButton3 = BotonActivos(datos, "sButton3", QStringLiteral("..."), QStringLiteral("Buscar resguardo"));
    sButton3->setMinimumSize(30, 24);
    sButton3->setFixedWidth(34);
    lblFecha = new QLabel(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), datos);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    lblNomTitDire = EtiquetaNombreActivos(datos, "lblNomTitDire", 240);
    lblNomTitDepa = EtiquetaNombreActivos(datos, "lblNomTitDepa", 240);
    txtClaveDire = new sText(datos);
    txtClaveDire->setObjectName(QStringLiteral("txtClaveDire"));
    // The unit comes from the record and can't be edited here; CargaResguardo() fills both boxes.
    txtClaveDire->setEnabled(false);
    txtClaveDire->setFixedWidth(70);
    txtClaveDepa = new sText(datos);
    txtClaveDepa->setObjectName(QStringLiteral("txtClaveDepa"));
    txtClaveDepa->setEnabled(false);
    txtClaveDepa->setFixedWidth(70);
    auto* numero = new QLabel(QStringLiteral("&Resguardo"), datos);
    numero->setBuddy(txtDato0);

    auto* usos = new QGroupBox(QStringLiteral("Uso"), datos);
    auto* u = new QHBoxLayout(usos);
    // The order is fixed by position: CargaResguardo() ticks Option1 by the index of the use in a
    // list of its own, and Imprime() reads Option1[0] and Option1[1] by number. A change here must
    // be made in both.
    const char* const nombresUso[] = {"Personal", "Compartido", "Colectivo"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(nombresUso[i]), usos);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        u->addWidget(Option1[i]);
    }

    auto* g = new QGridLayout(datos);
    g->addWidget(numero, 0, 0);
    auto* n = new QHBoxLayout;
    n->addWidget(txtDato0);
    n->addWidget(sButton3);
    n->addStretch();
    n->addWidget(new QLabel(QStringLiteral("Fecha:"), datos));
    n->addWidget(lblFecha);
    g->addLayout(n, 0, 1, 1, 2);
    PonUnidad(g, 1, datos, txtClaveDire, lblNomTitDire, txtClaveDepa, lblNomTitDepa);
    g->addWidget(usos, 3, 0, 1, 3);

    FGActivos = rejillaResguardoImp(this, "FGActivos",
                                    {QStringLiteral("Clave"), QStringLiteral("No. Inventario"),
                                     QStringLiteral("Descripción"), QStringLiteral("Marca"), QStringLiteral("Modelo"),
                                     QStringLiteral("Serie"), QStringLiteral("Importe"), QStringLiteral("Vigencia")},
                                    {800, 1300, 3800, 1400, 1400, 1400, 1300, 1100});
    // Column 6 is the amount, aligned right so that the decimals line up.
    FGActivos->setColAlignment(6, flexAlignRightCenter);
    FGResp = rejillaResguardoImp(this, "FGResp", {QStringLiteral("Clave"), QStringLiteral("Nombre")}, {900, 5200});

    chkObs = new QCheckBox(QStringLiteral("Incluir &Observaciones"), this);
    chkObs->setObjectName(QStringLiteral("chkObs"));
    chkHistorial = new QCheckBox(QStringLiteral("Imprimir &Historial"), this);
    chkHistorial->setObjectName(QStringLiteral("chkHistorial"));
    txtElaboro = new sText(this);
    txtElaboro->setObjectName(QStringLiteral("txtElaboro"));
    txtElaboro->setMaxLength(60);
    sText::EnMayusculas(txtElaboro);
    auto* elaboro = new QLabel(QStringLiteral("&Elaboró:"), this);
    elaboro->setBuddy(txtElaboro);

    btnImprimir =
        BotonActivos(this, "btnImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir el resguardo"));
    btnSalir =
        BotonActivos(this, "btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Impresión de Resguardos"));
    // Stays off until someone is named in txtElaboro; its textChanged handler below turns it on
    // and off.
    btnImprimir->setEnabled(false);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(chkObs);
    opciones->addWidget(chkHistorial);
    opciones->addSpacing(20);
    opciones->addWidget(elaboro);
    opciones->addWidget(txtElaboro, 1);
    auto* botones = FilaBotones({btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(datos);
    todo->addWidget(FGActivos, 2);
    todo->addWidget(FGResp, 1);
    todo->addLayout(opciones);
    todo->addLayout(botones);
    setMinimumSize(900, 620);
    resize(minimumSize());
    setTabOrder(txtDato0, sButton3);
    setTabOrder(sButton3, FGActivos);
    setTabOrder(FGActivos, FGResp);
    setTabOrder(FGResp, chkObs);
    setTabOrder(chkObs, chkHistorial);
    setTabOrder(chkHistorial, txtElaboro);
    setTabOrder(txtElaboro, btnImprimir);
    setTabOrder(btnImprimir, btnSalir);

    // F3 searches and Enter loads. Setting the key to 0 marks it as used. The focus moves on to
    // txtElaboro only if a record was found; otherwise it stays where CargaResguardo() left it.
    connect(txtDato0, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyF3) {
            tecla = 0;
            BuscaResguardo();
        } else if (tecla == vbKeyReturn) {
            tecla = 0;
            CargaResguardo();
            if (resguardo_.existe) txtElaboro->setFocus();
        }
    });
    // Leaving the box loads a number that was typed without Enter. After loading 120, leaving with
    // 120 does nothing, while 121 starts a load. The load waits for the event loop because it can
    // show an error or move the focus, which must not happen in the middle of the validation.
    connect(txtDato0, &sText::Validar, this, [this](int, bool&) {
        if (txtDato0->text().trimmed() != numeroCargado_) QTimer::singleShot(0, this, [this] { CargaResguardo(); });
    });
    connect(sButton3, &chameleonButton::Click, this, [this] {
        BuscaResguardo();
        txtDato0->setFocus();
    });
    // Blanks alone don't count as a name.
    connect(txtElaboro, &QLineEdit::textChanged, this, [this](const QString& texto) {
        const bool hay = !texto.trimmed().isEmpty();
        btnImprimir->setEnabled(hay);
    });
    // Enter goes to the print button only when it is enabled; otherwise the key is left unused.
    connect(txtElaboro, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn || !btnImprimir->isEnabled()) return;
        tecla = 0;
        btnImprimir->setFocus();
    });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    // The signal covers the whole program, not only this window, so alVolver() has to sort out
    // which changes concern it. The connection ends when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &frmActivo_ResguardoImp::alVolver);
    EscDeLaVentana(this, [this] {
        SalirSiConfirma(this, QStringLiteral("¿Deseas Salir de Impresión de resguardos?  "), vbYesNo + vbQuestion,
                        vbYes);
    });
    BorraPistaAlCerrar(this);
    AbreCentrada(this, [this] { txtDato0->setFocus(); });
}

void frmActivo_ResguardoImp::limpia()
{
    FGActivos->setRows(1);
    FGResp->setRows(1);
    // Dropping the record along with the rows keeps Imprime() from printing one that is no longer
    // on screen.
    resguardo_ = {};
}

void frmActivo_ResguardoImp::CargaResguardo()
{
    StatusHint::instance().clear();
    txtClaveDire->clear();
    txtClaveDepa->clear();
    lblNomTitDire->clear();
    lblNomTitDepa->clear();
    const QString texto = txtDato0->text().trimmed();
    // Noted before the read, so a number that failed with a database error is not tried again just
    // by leaving the box; Enter still retries it.
    numeroCargado_ = texto;
    const qint32 numero = MenuModulo::NzLargo(texto);
    // The old record goes before the new one is read, so an empty box, a zero or a failed read
    // leaves the window blank and not with the previous data.
    limpia();
    if (numero == 0) return;
    try {
        resguardo_ = ImpresionResguardo::CargaResguardo(numero);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        btnImprimir->setEnabled(false);
        return;
    }
    // For an unknown number the box and numeroCargado_ are emptied together. They match, so
    // leaving the empty box does not start another load.
    if (!resguardo_.existe) {
        txtDato0->clear();
        numeroCargado_.clear();
        txtDato0->setFocus();
        return;
    }
    // One row more than the assets, for the headings in row 0; asset i goes to row i + 1.
    FGActivos->setRows(int(resguardo_.activos.size()) + 1);
    for (int i = 0; i < resguardo_.activos.size(); ++i) {
        const ImpresionResguardo::ActivoResguardo& a = resguardo_.activos.at(i);
        // The cells follow the order of the column titles given in the constructor. An amount of
        // 1234.5 shows as 1,234.50, and an asset without a valid date gets an empty cell.
        const QStringList celdas = {QString::number(a.clave),
                                    a.inventario,
                                    a.descripcion,
                                    a.marca,
                                    a.modelo,
                                    a.serie,
                                    printmask::formatoNumero(a.importe, u"#,##0.00"),
                                    a.vigencia.isValid() ? a.vigencia.toString(QStringLiteral("dd/MM/yyyy"))
                                                         : QString()};
        for (int c = 0; c < celdas.size(); ++c)
            FGActivos->setTextMatrix(i + 1, c, celdas.at(c));
    }
    const QStringList usos = {QStringLiteral("PERSONAL"), QStringLiteral("COMPARTIDO"), QStringLiteral("COLECTIVO")};
    // The position in usos is the index of the button. A use that is not in the list gives -1,
    // which the test keeps from reaching the array.
    if (const int k = int(usos.indexOf(resguardo_.uso)); k >= 0) Option1[k]->setChecked(true);
    // Direction 0 means none and leaves the box blank; the department is already text and goes in
    // as it is.
    if (resguardo_.direccion != 0) txtClaveDire->setText(QString::number(resguardo_.direccion));
    txtClaveDepa->setText(resguardo_.departamento);
    lblNomTitDire->setText(resguardo_.nombreDireccion);
    lblNomTitDepa->setText(resguardo_.nombreDepartamento);
    FGResp->setRows(int(resguardo_.responsables.size()) + 1);
    for (int i = 0; i < resguardo_.responsables.size(); ++i) {
        FGResp->setTextMatrix(i + 1, 0, QString::number(resguardo_.responsables.at(i).first));
        FGResp->setTextMatrix(i + 1, 1, resguardo_.responsables.at(i).second);
    }
}

void frmActivo_ResguardoImp::BuscaResguardo()
{
    // The namespace has to be written out, because this method has the same name and would hide
    // the search function.
    const qint32 resguardo = ControlesResguardo::BuscaResguardo(this);
    // A search closed without a choice keeps the current record.
    if (resguardo <= 0) return;
    txtDato0->setText(QString::number(resguardo));
    txtDato0->setCursorPosition(int(txtDato0->text().size()));
    CargaResguardo();
}

void frmActivo_ResguardoImp::Imprime()
{
    // The print button depends only on txtElaboro, so it can be pressed with no record loaded;
    // this test stops the printing then.
    if (!resguardo_.existe) return;
    ImpresionResguardo::Opciones o;
    // The use is taken from the buttons and not from resguardo_.uso, so a change the clerk makes
    // on screen reaches the printout.
    o.uso = Option1[0]->isChecked()   ? QStringLiteral("PERSONAL")
            : Option1[1]->isChecked() ? QStringLiteral("COMPARTIDO")
                                      : QString();
    o.fecha = lblFecha->text();
    o.observaciones = chkObs->isChecked();
    o.historial = chkHistorial->isChecked();
    o.elaboro = txtElaboro->text().trimmed();
    // The record is printed from resguardo_ as it was loaded; the grid cells are not read back.
    ImpresionResguardo::Imprime(resguardo_, o, sPrinter());
}

void frmActivo_ResguardoImp::alVolver(QWidget* antes, QWidget* ahora)
{
    // Coming back to this window from another one of the program: an asset chosen meanwhile in
    // the asset search goes into the key cell of the first asset row, and the hand-over is spent.
    // (The focus may come from no widget at all: an MDI window being activated clears it first.)
    if (!ahora || gClaveActivoBuscado == 0 || !isAncestorOf(ahora)) return;
    // The focus only moved between controls of this window, so nobody is coming back. The window
    // itself is compared apart because isAncestorOf() is false for the widget itself.
    if (antes && (antes == this || isAncestorOf(antes))) return;
    // With no record loaded the grid has only its headings, so row 1 must be made before it is
    // written.
    if (FGActivos->Rows() < 2) FGActivos->setRows(2);
    FGActivos->setTextMatrix(1, 0, QString::number(gClaveActivoBuscado));
    // Zero is what the test at the top takes as nothing pending, so the next return to the window
    // leaves the cell alone.
    gClaveActivoBuscado = 0;
    gTextoActivoBuscado.clear();
}

} // namespace talvero
