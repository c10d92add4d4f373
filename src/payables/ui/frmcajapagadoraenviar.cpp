// frmCajaPagadoraEnviar: the window "Caja pagadora" (menu CAJAENTREGAR).
// frmCadenasProductivas: the window "Cadenas productivas" (menu CADENAPROD).
#include "payables/ui/frmcajapagadoraenviar.h"

#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/al_abrir.h"
#include "core/ui/menumodulo_ui.h"
#include "payables/ui/rejillapagos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

using CajaPagadora::ClaseLista;

// One window serves two kinds of document list, and the ClaseLista given to the protected
// constructor decides the texts, the due date box and which lists are read and written. Leaving
// the folio box loads the stored list and locks it, or clears the window for a new one. Saving
// gathers the boxes and the grid rows into one EntradaLista for GuardaLista, and a successful save
// or cancel moves on to the next folio. Two flags tie this together: nueva_ tells the save whether
// the list is new, and llenando_, shared with RejillaPagos by address, marks the window's own
// writes.
frmCajaPagadoraEnviar::frmCajaPagadoraEnviar(QWidget* parent) : frmCajaPagadoraEnviar(ClaseLista::Caja, parent) {}

// Only the kind differs. The base constructor does all the building, and it stores the kind before
// construye() reads it.
frmCadenasProductivas::frmCadenasProductivas(QWidget* parent) : frmCajaPagadoraEnviar(ClaseLista::Cadena, parent) {}

frmCajaPagadoraEnviar::frmCajaPagadoraEnviar(ClaseLista clase, QWidget* parent) : QWidget(parent), clase_(clase)
{
    // The name follows the kind, because this constructor builds both windows.
    setObjectName(clase == ClaseLista::Caja ? QStringLiteral("frmCajaPagadoraEnviar")
                                            : QStringLiteral("frmCadenasProductivas"));
    setWindowTitle(CajaPagadora::DiferenciasDe(clase).titulo);
    construye();
    rGenerales::InstalaTeclaComoTab(this);
    EnfocaAlAbrir(this, txtFolio);

    // Form_Load: the next folio, today, a new list.
    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    // This also lowers llenando_, which starts out true, so everything up to here counts as the
    // window's own filling.
    LimpiarCampos();
    HabilitarControles(true);
    // Nuevo and Cancelar make sense only with a stored list on screen; txtFolio_Salir enables them
    // when it loads one.
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    resize(sizeHint());
}

frmCajaPagadoraEnviar::~frmCajaPagadoraEnviar() = default;

void frmCajaPagadoraEnviar::construye()
{
    const CajaPagadora::DiferenciasLista& d = CajaPagadora::DiferenciasDe(clase_);
    const bool cadena = clase_ == ClaseLista::Cadena;
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);
    auto etiqueta = [this](const QString& texto, QWidget* socio) { return EtiquetaDe(texto, socio, this); };
    txtFolio = PiezasPago::Caja(this, "txtFolio", 9,
                                cadena ? QStringLiteral("Número de la cadena productiva")
                                       : QStringLiteral("Número del envio a la caja pagadora"),
                                1);
    txtFecha = PiezasPago::Caja(this, "txtFecha", 10,
                                cadena ? QStringLiteral("Fecha en que se subio a la cadena productiva (DD/MM/AAAA)")
                                       : QStringLiteral("Fecha del envio (DD/MM/AAAA)"));
    lblCancelado = PiezasPago::Marca(QStringLiteral("* * CANCELADO * *"), this, "lblCancelado");
    cabeza->addWidget(etiqueta(QStringLiteral("&Folio"), txtFolio), 0, 0);
    cabeza->addWidget(txtFolio, 0, 1);
    cabeza->addWidget(lblCancelado, 0, 2, 1, 3);
    cabeza->addWidget(etiqueta(QStringLiteral("F&echa"), txtFecha), 1, 0);
    cabeza->addWidget(txtFecha, 1, 1);
    // For the cash office txtFechaVence stays null, which is why every later use tests the pointer
    // first.
    if (cadena) {
        txtFechaVence = PiezasPago::Caja(this, "txtFechaVence", 10,
                                         QStringLiteral("Fecha de vencimiento de la cadena productiva (DD/MM/AAAA)"));
        cabeza->addWidget(etiqueta(QStringLiteral("&Vencimiento"), txtFechaVence), 1, 2);
        cabeza->addWidget(txtFechaVence, 1, 3);
        txtFechaVence->setFixedWidth(90);
    }
    cabeza->setColumnStretch(4, 1);
    txtFolio->setFixedWidth(90);
    txtFecha->setFixedWidth(90);

    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    raiz->addWidget(fg, 1);

    // Pie receives the addresses of the button pointers and fills them in, so the connections
    // below must come after it. The total label it returns is needed by RejillaPagos, so the grid
    // helper comes later too.
    lblTotal = PiezasPago::Pie(this, raiz,
                               {{&btnNuevo, QStringLiteral("&Nuevo"), "btnNuevo"},
                                {&btnGrabar, QStringLiteral("&Grabar"), "btnGrabar"},
                                {&btnCancelar, QStringLiteral("&Cancelar"), "btnCancelar"},
                                {&btnSalir, QStringLiteral("&Salir"), "btnSalir"}});

    RejillaPagos::Opciones opciones;
    opciones.miembro = d.miembro;
    opciones.titulo = d.titulo;
    opciones.columnas = {0, 1, 2, 3, 4, 5, 6};
    // The helper keeps looking at this flag through its address, so the flag must stay a member of
    // the window and not become a local copy.
    opciones.llenando = &llenando_;
    rejilla_ = new RejillaPagos(fg, lblTotal, opciones, this);
    rejilla_->Configura(7700);

    // Both arguments of the signal are ignored: the handler reads the folio from the box itself
    // and leaves the bool as it came.
    connect(txtFolio, &sText::Validar, this, [this](int, bool&) { txtFolio_Salir(); });
    connect(btnNuevo, &chameleonButton::Click, this, &frmCajaPagadoraEnviar::btnNuevo_Click);
    connect(btnGrabar, &chameleonButton::Click, this, &frmCajaPagadoraEnviar::btnGrabar_Click);
    connect(btnCancelar, &chameleonButton::Click, this, &frmCajaPagadoraEnviar::btnCancelar_Click);
    connect(btnSalir, &chameleonButton::Click, this, [this] { PiezasPago::Cierra(this); });
}

// Answers the last folio used for this window's kind; callers add 1, so after list 41 the box
// offers 42.
qint32 frmCajaPagadoraEnviar::BuscaUltimo()
{
    return CajaPagadora::UltimoFolio(clase_);
}

// The folio is left alone on purpose of its callers: txtFolio_Salir clears the rest while keeping
// the number just typed.
void frmCajaPagadoraEnviar::LimpiarCampos()
{
    llenando_ = true;
    txtFecha->setText(PiezasPago::Hoy());
    if (txtFechaVence) txtFechaVence->setText(PiezasPago::Hoy());
    lblTotal->setText(QStringLiteral("0.00"));
    rejilla_->Limpia();
    // The label is more than decoration: btnGrabar_Click and btnCancelar_Click read its hidden
    // state to know whether the list is cancelled.
    lblCancelado->hide();
    llenando_ = false;
}

// The folio box is not included, so another list can be called up while a stored one is locked.
void frmCajaPagadoraEnviar::HabilitarControles(bool habilitar)
{
    txtFecha->setEnabled(habilitar);
    if (txtFechaVence) txtFechaVence->setEnabled(habilitar);
    fg->setEnabled(habilitar);
}

void frmCajaPagadoraEnviar::txtFolio_Salir()
{
    const qint32 folio = PiezasPago::FolioTecleado(txtFolio, windowTitle());
    // Without a usable folio the window stays as it was, and no list is looked up.
    if (folio <= 0) return;
    const std::optional<CajaPagadora::ListaGuardada> lista = CajaPagadora::LeeLista(clase_, folio);
    // No list has this number, so the window opens for capture under the folio typed, which need
    // not be the next one in sequence.
    if (!lista) {
        btnNuevo->setEnabled(false);
        btnCancelar->setEnabled(false);
        HabilitarControles(true);
        LimpiarCampos();
        nueva_ = true;
        return;
    }
    // Raised before the first write, so that the grid helper can tell loading from typing.
    llenando_ = true;
    nueva_ = false;
    txtFecha->setText(lista->fecha.toString(QStringLiteral("dd/MM/yyyy")));
    if (txtFechaVence) txtFechaVence->setText(lista->vence.toString(QStringLiteral("dd/MM/yyyy")));
    // Status "B" is the cancelled one.
    lblCancelado->setVisible(lista->estatus == u"B");
    rejilla_->Dimensiona(int(lista->documentos.size()));
    for (int i = 0; i < lista->documentos.size(); ++i) {
        const CajaPagadora::Documento& doc = lista->documentos.at(i);
        // Row 0 holds the headings, so document 0 goes to row 1. The values follow the column
        // order: the reference is in column 2 and folioDoc in column 6, the last of the columns
        // configured.
        rejilla_->EscribeFila(i + 1, {PagosRevision::TextoTipo(doc.tipo),
                                      doc.anio,
                                      doc.referencia,
                                      doc.nombre,
                                      doc.importe,
                                      doc.cta,
                                      doc.folioDoc,
                                      {}});
    }
    rejilla_->SumaTotal();
    btnCancelar->setEnabled(true);
    btnNuevo->setEnabled(true);
    // A stored list is only for viewing: its dates and grid are locked, and what remains is to
    // cancel it or start another.
    HabilitarControles(false);
    llenando_ = false;
}

// Common ending of Nuevo, of a successful save and of a successful cancel. The last folio is asked
// for again here, so a list just saved pushes the number forward.
void frmCajaPagadoraEnviar::siguienteLista()
{
    LimpiarCampos();
    HabilitarControles(true);
    nueva_ = true;
    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    MenuModulo::PonFoco(txtFolio, true);
}

void frmCajaPagadoraEnviar::btnNuevo_Click()
{
    siguienteLista();
}

void frmCajaPagadoraEnviar::btnGrabar_Click()
{
    // A cell still being edited has not yet passed its text to the grid; closing it first lets
    // Filas() and the total include it.
    if (fg->editando()) fg->TerminaEdicion();
    CajaPagadora::EntradaLista e;
    e.clase = clase_;
    e.folio = txtFolio->text();
    e.fecha = txtFecha->text();
    if (txtFechaVence) e.vence = txtFechaVence->text();
    e.nueva = nueva_;
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
    // false whenever the window is not on screen.
    e.cancelada = !lblCancelado->isHidden();
    e.total = lblTotal->text();
    // The braces fill the document by position. The row's folio goes third and its referencia
    // seventh, the places where loading writes referencia and folioDoc, so the two names cross
    // over here.
    for (const PagosRevision::FilaPago& f : rejilla_->Filas())
        e.documentos.append(
            {PagosRevision::TipoDocumento(f.tipo), f.anio, f.folio, f.nombre, f.importe, f.cta, f.referencia, {}});
    const CajaPagadora::ResultadoLista r = CajaPagadora::GuardaLista(e);
    if (r.limpia) {
        siguienteLista();
        return;
    }
    // On a refusal r.foco gives the object name of the widget to correct, so the names set in
    // construye() must match those GuardaLista answers. What was typed stays.
    if (QWidget* foco = findChild<QWidget*>(r.foco)) MenuModulo::PonFoco(foco, true);
}

void frmCajaPagadoraEnviar::btnCancelar_Click()
{
    // A list already cancelled is not cancelled twice.
    if (!lblCancelado->isHidden()) return;
    const qint32 folio = MenuModulo::ValLargo(txtFolio->text().trimmed());
    // If the cancellation does not go through, the list stays on screen.
    if (CajaPagadora::CancelaLista(clase_, folio)) siguienteLista();
}

} // namespace talvero
