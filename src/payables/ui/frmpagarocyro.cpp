// frmPagarOCyRO: the window "Pagar ordenes de compra y recibos oficiales" (menu PAGAROCYRO).
#include "payables/ui/frmpagarocyro.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/al_abrir.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Builds one label of the Proceso frame. It starts empty and is filled by the callbacks of
// btnPROCESAR_Click; the minimum width reserves room so the columns do not start out collapsed.
QLabel* etiquetaAvance(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(220);
    return l;
}

} // namespace

// Builds the controls, then the layouts, then the connections. The widgets belong to their Qt
// parents, so the raw pointers kept as fields are never deleted here.
frmPagarOCyRO::frmPagarOCyRO(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPagarOCyRO"));
    setWindowTitle(QString::fromUtf8(PagarOCyRO::kTitulo));

    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto* rejilla = new QGridLayout(filtros);
    // The length of 10 given to the date boxes is exactly that of DD/MM/AAAA: 2 + 1 + 2 + 1 + 4.
    const auto caja = [filtros](const char* nombre, int largo, int ancho, const QString& pista) {
        return NuevaCaja(filtros, QString::fromLatin1(nombre), {.largo = largo, .ancho = ancho, .pista = pista});
    };
    txtFechaIni = caja("txtFechaIni", 10, 100, QStringLiteral("Fecha inicial de las pólizas, DD/MM/AAAA"));
    txtFechaFin = caja("txtFechaFin", 10, 100, QStringLiteral("Fecha final de las pólizas, DD/MM/AAAA"));
    txtTipoPoliza = caja("txtTipoPoliza", 1, 40, QStringLiteral("Tipo de póliza de Brelith"));
    sText::EnMayusculas(txtTipoPoliza);
    lblTipo = new QLabel(filtros);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    lblTipo->setFrameShape(QFrame::StyledPanel);
    lblTipo->setMinimumWidth(160);
    // Each label is tied to its field, so the field must already exist when this is called. The
    // ampersand letters I, F and T share the window with P and C of the buttons; a new control
    // needs a different one.
    const auto rotulo = [filtros](const QString& texto, QWidget* campo) { return EtiquetaDe(texto, campo, filtros); };
    rejilla->addWidget(rotulo(QStringLiteral("Fecha &inicial"), txtFechaIni), 0, 0);
    rejilla->addWidget(txtFechaIni, 0, 1);
    rejilla->addWidget(rotulo(QStringLiteral("Fecha &final"), txtFechaFin), 1, 0);
    rejilla->addWidget(txtFechaFin, 1, 1);
    rejilla->addWidget(rotulo(QStringLiteral("&Tipo de póliza"), txtTipoPoliza), 2, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(txtTipoPoliza);
    tipo->addWidget(lblTipo);
    tipo->addStretch();
    rejilla->addLayout(tipo, 2, 1);
    // The empty third column takes the spare width, which keeps labels and boxes together on the
    // left.
    rejilla->setColumnStretch(2, 1);

    auto* proceso = new QGroupBox(QStringLiteral("Proceso"), this);
    auto* avance = new QGridLayout(proceso);
    lblFechaPoliza = etiquetaAvance(proceso, "lblFechaPoliza");
    lblTipoPoliza = etiquetaAvance(proceso, "lblTipoPoliza");
    lblNoPoliza = etiquetaAvance(proceso, "lblNoPoliza");
    lblTipoDoc = etiquetaAvance(proceso, "lblTipoDoc");
    lblNoDoc = etiquetaAvance(proceso, "lblNoDoc");
    avance->addWidget(new QLabel(QStringLiteral("Póliza"), proceso), 0, 0);
    avance->addWidget(lblFechaPoliza, 1, 0);
    avance->addWidget(lblTipoPoliza, 2, 0);
    avance->addWidget(lblNoPoliza, 3, 0);
    avance->addWidget(new QLabel(QStringLiteral("Documento"), proceso), 0, 1);
    avance->addWidget(lblTipoDoc, 1, 1);
    avance->addWidget(lblNoDoc, 2, 1);

    btnPROCESAR = BotonCompras(this, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
    btnCERRAR = BotonCompras(this, QStringLiteral("btnCERRAR"), QStringLiteral("&Cerrar"));
    // Cerrar is left out of validation so that a rejected entry type does not hold the clerk in
    // the window.
    sText::NoCausaValidacion(btnCERRAR);
    auto* botones = FilaBotones({btnPROCESAR, btnCERRAR});

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(filtros);
    todo->addWidget(proceso);
    todo->addStretch();
    todo->addLayout(botones);

    // The handler answers whether the type exists, while the signal asks whether to cancel leaving
    // the box, hence the negation.
    connect(txtTipoPoliza, &sText::Validar, this,
            [this](int, bool& cancelar) { cancelar = !txtTipoPoliza_LostFocus(); });
    connect(btnPROCESAR, &chameleonButton::Click, this, [this] { btnPROCESAR_Click(); });
    connect(btnCERRAR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    resize(520, 340);
    AlAbrir(this, [this] { carga(); });
}

// ValidaTipo may rewrite the type and supplies its name. The name is shown whatever the answer, so
// lblTipo does not keep the name of an earlier type.
bool frmPagarOCyRO::txtTipoPoliza_LostFocus()
{
    QString tipo = txtTipoPoliza->text();
    QString nombre;
    const bool existe = PagarOCyRO::ValidaTipo(tipo, nombre);
    if (tipo != txtTipoPoliza->text()) txtTipoPoliza->setText(tipo);
    lblTipo->setText(nombre);
    return existe;
}

// Passes the three boxes to Procesa as text, with two callbacks that show its progress. The result
// is also returned, so a caller can inspect the run without reading the labels.
PagarOCyRO::Resultado frmPagarOCyRO::btnPROCESAR_Click()
{
    // A call that arrives during a run gets a default Resultado and leaves the running one alone.
    if (corriendo_) return {};
    corriendo_ = true;
    PagarOCyRO::Avance avance;
    // Entry 120 of 5 March 2024 shows as "Fecha:    05/03/2024" and "Póliza:   120".
    avance.poliza = [this](const PagarOCyRO::Poliza& p) {
        lblFechaPoliza->setText(QStringLiteral("Fecha:    ") + p.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        lblTipoPoliza->setText(QStringLiteral("Tipo:     ") + p.tipo);
        lblNoPoliza->setText(QStringLiteral("Póliza:   ") + QString::number(p.numero));
    };
    avance.documento = [this](const QString& tipoDoc, qint32 numero) {
        lblTipoDoc->setText(QStringLiteral("Tipo:     ") + tipoDoc);
        lblNoDoc->setText(QStringLiteral("Número:   ") + QString::number(numero));
    };
    PagarOCyRO::Resultado r;
    try {
        r = PagarOCyRO::Procesa(txtFechaIni->text(), txtFechaFin->text(), txtTipoPoliza->text(), avance);
    } catch (...) {
        // Without this reset an exception would leave the flag set, and every later click would
        // return at the guard above. The exception still reaches the caller.
        corriendo_ = false;
        throw;
    }
    corriendo_ = false;
    // foco holds an object name, looked up among this window's children. Renaming a box therefore
    // also means changing the name Procesa reports; an empty one leaves the focus where it is.
    if (!r.foco.isEmpty()) MenuModulo::PonFoco(findChild<QWidget*>(r.foco), true);
    return r;
}

void frmPagarOCyRO::carga()
{
    rGenerales::MuestraCentrada(this);
    rGenerales::InstalaTeclaComoTab(this);
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    txtFechaIni->setText(hoy);
    txtFechaFin->setText(hoy);
    txtTipoPoliza->setText(QStringLiteral("D"));
    // Setting the text from code does not leave the box, so the check is called by hand to fill
    // lblTipo for the initial type.
    txtTipoPoliza_LostFocus();
    MenuModulo::PonFoco(txtFechaIni, true);
}

} // namespace talvero
