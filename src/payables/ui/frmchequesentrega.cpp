// frmChequesEntregaProv: the window "Cheques entregados al proveedor" (menu CHENTREGADOSPROV).
// frmChequesEntregaCaja: the window "Cheques entregados a caja" (menu CHENTREGADOSCAJA).
#include "payables/ui/frmchequesentrega.h"

#include "controls/ui/boton.h"
#include "payables/ui/rejillapagos.h"

#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/columnas_rejilla.h"
#include "core/ui/eleccion_en_rejilla.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

using EntregaCheques::Renglon;

// The column order is a contract with the rest of the window: column 0 is read as the folio in the
// searches, and the loops that copy a row run over these six columns. A new or moved column has to
// be followed there and in the cells that EntregaCheques::Celdas and DeCeldas exchange.
FlexGrid* rejillaEntrega(QWidget* padre, const char* nombre)
{
    FlexGrid* g = RejillaConColumnas(padre, QString::fromLatin1(nombre), frmChequesEntrega::kFilasMinimas, false,
                                     {{QStringLiteral("Folio"), 900},
                                      {QStringLiteral("Tipo"), 600},
                                      {QStringLiteral("Póliza"), 900},
                                      {QStringLiteral("Fecha"), 1300},
                                      {QStringLiteral("Beneficiario"), 8400},
                                      {QStringLiteral("Importe"), 1700}});
    for (int c : {0, 2, 5})
        g->setColAlignment(c, flexAlignRightCenter);
    return g;
}

} // namespace

// The widgets must exist before conecta, and the first load comes last because it uses both grids
// and the filters. d_ is a reference, so what DiferenciasDe returns has to outlive the window.
frmChequesEntrega::frmChequesEntrega(EntregaCheques::Entrega entrega, QWidget* parent)
    : QWidget(parent), entrega_(entrega), d_(EntregaCheques::DiferenciasDe(entrega))
{
    setObjectName(d_.ventana);
    setWindowTitle(d_.titulo);
    construye();
    conecta();
    rGenerales::InstalaTeclaComoTab(this);

    // Form_Load: the next list (cashier) or today's (suppliers), with the cheques to add.
    txtFecha->setText(PiezasPago::Hoy());
    // If the last stored list is 41, the box proposes 42. In the other window the date handler is
    // called directly, so today's cheques load without the user having to leave the box.
    if (d_.numerada) {
        txtFolio->setText(QString::number(EntregaCheques::BuscaUltimo(gCnn) + 1));
        nuevaLista();
    } else {
        txtFecha_LostFocus();
    }
    resize(sizeHint());
}

// Builds the widgets from top to bottom. txtFolio, lblCancelado and btnCancelar are made only for
// the numbered window and stay null in the other, so code shared by both has to test the pointer
// or d_.numerada before using them.
void frmChequesEntrega::construye()
{
    auto* raiz = new QVBoxLayout(this);
    // One grid for the header and the filters, so that their boxes line up.
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);
    auto etiqueta = [this](const QString& texto, QWidget* socio) { return EtiquetaDe(texto, socio, this); };
    // The stretch at the end takes up the spare width, which keeps a narrow box at the left of its
    // wide cell.
    const auto aLaIzquierda = [](QWidget* w, QWidget* junto = nullptr) {
        auto* h = new QHBoxLayout;
        h->addWidget(w);
        if (junto) h->addWidget(junto);
        h->addStretch();
        return h;
    };
    // Running row of the header grid, moved on by the last item put in a row. The date lands in
    // row 1 below the folio, or in row 0 when there is no folio.
    int fila = 0;
    txtFecha =
        PiezasPago::Caja(this, "txtFecha", 10,
                         d_.numerada ? QStringLiteral("Fecha de la entrega de los cheques a caja (DD/MM/AAAA)")
                                     : QStringLiteral("Día de la entrega de los cheques al proveedor (DD/MM/AAAA)"));
    txtFecha->setFixedWidth(90);
    if (d_.numerada) {
        txtFolio =
            PiezasPago::Caja(this, "txtFolio", 9, QStringLiteral("Número del listado de cheques entregados a caja"), 1);
        txtFolio->setFixedWidth(90);
        lblCancelado = new QLabel(QStringLiteral("* * CANCELADO * *"), this);
        lblCancelado->setObjectName(QStringLiteral("lblCancelado"));
        lblCancelado->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
        lblCancelado->hide();
        cabeza->addWidget(etiqueta(QStringLiteral("&Folio"), txtFolio), fila, 0);
        cabeza->addLayout(aLaIzquierda(txtFolio, lblCancelado), fila++, 1, 1, 5);
    }
    cabeza->addWidget(etiqueta(QStringLiteral("F&echa"), txtFecha), fila, 0);
    cabeza->addLayout(aLaIzquierda(txtFecha), fila++, 1, 1, 5);

    txtTipo = PiezasPago::Caja(this, "txtTipo", 1, QStringLiteral("Tipo de póliza"));
    sText::EnMayusculas(txtTipo);
    txtTipo->setFixedWidth(28);
    lblTipo = PiezasPago::Panel(this, "lblTipo", 110);
    txtNUMERO = PiezasPago::Caja(this, "txtNUMERO", 9, QStringLiteral("Número de póliza, Nada = todas"), 1);
    txtNUMERO->setFixedWidth(80);
    txtCheque = PiezasPago::Caja(this, "txtCheque", 9, QStringLiteral("Número de cheque, Nada = todos"), 1);
    txtCheque->setFixedWidth(80);
    txtConcepto = PiezasPago::Caja(this, "txtConcepto", 100, QStringLiteral("Parte del concepto del cheque"));
    txtBeneficiario =
        PiezasPago::Caja(this, "txtBeneficiario", 100, QStringLiteral("Parte del nombre del beneficiario"));
    btnBuscar = CreaBoton<chameleonButton>(QStringLiteral("&Buscar"), QStringLiteral("btnBuscar"), this);

    // Columns 0 to 5 hold three pairs of label and box. The long boxes span columns 1 to 5, and
    // Buscar stands alone in column 6. The letter after an ampersand is the Alt key of its
    // caption, and those written in this method are all different, so a new caption needs a free
    // one.
    cabeza->addWidget(etiqueta(QStringLiteral("&Tipo"), txtTipo), fila, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(txtTipo);
    tipo->addWidget(lblTipo, 1);
    cabeza->addLayout(tipo, fila, 1);
    cabeza->addWidget(etiqueta(QStringLiteral("No. &póliza"), txtNUMERO), fila, 2);
    cabeza->addWidget(txtNUMERO, fila, 3);
    cabeza->addWidget(etiqueta(QStringLiteral("C&heque"), txtCheque), fila, 4);
    cabeza->addWidget(txtCheque, fila++, 5);
    cabeza->addWidget(etiqueta(QStringLiteral("C&oncepto"), txtConcepto), fila, 0);
    cabeza->addWidget(txtConcepto, fila++, 1, 1, 5);
    cabeza->addWidget(etiqueta(QStringLiteral("Benefici&ario"), txtBeneficiario), fila, 0);
    cabeza->addWidget(txtBeneficiario, fila, 1, 1, 5);
    cabeza->addWidget(btnBuscar, fila++, 6);
    cabeza->setColumnStretch(1, 1);

    fg = rejillaEntrega(this, "fg");
    fgEntregados = rejillaEntrega(this, "fgEntregados");
    // Both grids get the same stretch, so they share the height left by the header and the
    // buttons.
    raiz->addWidget(etiqueta(d_.atajoPendientes, fg));
    raiz->addWidget(fg, 1);
    raiz->addWidget(etiqueta(QStringLiteral("Cheques entre&gados:"), fgEntregados));
    raiz->addWidget(fgEntregados, 1);

    auto* pie = new QHBoxLayout;
    btnNuevo = CreaBoton<chameleonButton>(QStringLiteral("&Nuevo"), QStringLiteral("btnNuevo"), this);
    btnGrabar = CreaBoton<chameleonButton>(QStringLiteral("G&rabar"), QStringLiteral("btnGrabar"), this);
    pie->addWidget(btnNuevo);
    pie->addWidget(btnGrabar);
    if (d_.numerada) {
        btnCancelar = CreaBoton<chameleonButton>(QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"), this);
        pie->addWidget(btnCancelar);
    }
    btnIMPRIMIR = CreaBoton<chameleonButton>(QStringLiteral("&Imprimir"), QStringLiteral("btnIMPRIMIR"), this);
    btnSALIR = CreaBoton<chameleonButton>(QStringLiteral("&Salir"), QStringLiteral("btnSALIR"), this);
    pie->addWidget(btnIMPRIMIR);
    pie->addWidget(btnSALIR);
    pie->addStretch();
    lblTotal = PiezasPago::Panel(this, "lblTotal", 140);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(new QLabel(QStringLiteral("Total"), this));
    pie->addWidget(lblTotal);
    raiz->addLayout(pie);

    // The tab order on screen.
    QList<QWidget*> orden;
    if (txtFolio) orden << txtFolio;
    orden << txtFecha << txtTipo << txtNUMERO << txtCheque << txtConcepto << txtBeneficiario << btnBuscar << fg
          << fgEntregados << btnNuevo << btnGrabar;
    if (btnCancelar) orden << btnCancelar;
    orden << btnIMPRIMIR << btnSALIR;
    // setTabOrder links two widgets at a time, so the chain is made pair by pair from the front:
    // 15 widgets in the numbered window take 14 calls, 13 in the other take 12.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden.at(i - 1), orden.at(i));
}

void frmChequesEntrega::conecta()
{
    // In the numbered window the folio decides what is loaded and the date is just a field of the
    // list. In the other one the date itself picks the stored day, so it gets the handler.
    if (txtFolio) connect(txtFolio, &sText::Validar, this, [this](int, bool&) { txtFolio_LostFocus(); });
    if (!d_.numerada) connect(txtFecha, &sText::Validar, this, [this](int, bool&) { txtFecha_LostFocus(); });
    connect(txtTipo, &QLineEdit::textChanged, this, [this] {
        const QString tipo = txtTipo->text().trimmed();
        std::optional<QString> nombre;
        // The lookup of the registered types is skipped while the window fills itself. E still
        // gets its name from the next line, and a type without a name leaves the panel empty.
        if (!tipo.isEmpty() && !cargando_) nombre = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), tipo);
        if (tipo == u"E" && !nombre) nombre = QStringLiteral("EGRESOS");
        lblTipo->setText(nombre.value_or(QString()));
    });
    connect(btnBuscar, &chameleonButton::Click, this, &frmChequesEntrega::btnBUSCAR_Click);
    connect(btnNuevo, &chameleonButton::Click, this, &frmChequesEntrega::btnNuevo_Click);
    connect(btnGrabar, &chameleonButton::Click, this, &frmChequesEntrega::btnGrabar_Click);
    if (btnCancelar) connect(btnCancelar, &chameleonButton::Click, this, &frmChequesEntrega::btnCancelar_Click);
    connect(btnIMPRIMIR, &chameleonButton::Click, this, &frmChequesEntrega::btnIMPRIMIR_Click);
    connect(btnSALIR, &chameleonButton::Click, this, &frmChequesEntrega::cierra);
    // A double click, or Enter for the keyboard, on a row adds or takes off its cheque.
    EligeConDobleClicOEnter(fg, this, [this] { AgregaCheque(fg->Row()); });
    EligeConDobleClicOEnter(fgEntregados, this, [this] { QuitaCheque(fgEntregados->Row()); });
}

void frmChequesEntrega::cierra()
{
    PiezasPago::Cierra(this);
}

void frmChequesEntrega::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A widget gets this event again whenever it is shown after being hidden. The flag keeps the
    // centring and the first focus to the first time, so a moved window stays where the user left
    // it.
    if (activado_) return;
    activado_ = true;
    GLOBALES::CentraForma(this);
    // The zero timer lets the show event finish before the focus is set. With this as its context,
    // the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this,
                       [this] { MenuModulo::PonFoco(d_.numerada ? static_cast<QWidget*>(txtFolio) : txtFecha, true); });
}

// Writes one row and keeps a blank one below it. In a grid of 22 rows, writing row 21 makes 23,
// with row 22 blank. Writing one past the end also works: row 22 makes 24.
void frmChequesEntrega::escribeRenglon(FlexGrid* rejilla, int renglon, const QStringList& celdas)
{
    // A filled row at the last one gets a row after it.
    if (renglon >= rejilla->Rows() - 1) rejilla->setRows(renglon + 2);
    // value gives an empty string past the end of the list, so a short list blanks the remaining
    // cells instead of failing.
    for (int c = 0; c < 6; ++c)
        rejilla->setTextMatrix(renglon, c, celdas.value(c));
}

void frmChequesEntrega::vaciaRejilla(FlexGrid* rejilla)
{
    // Going down to the heading row is what erases the text; the second call brings back blank
    // rows.
    rejilla->setRows(1);
    rejilla->setRows(kFilasMinimas);
}

// Replaces whatever the grid held. The grid grows while it is written: 30 cheques end with 32
// rows, of which row 31 is blank.
void frmChequesEntrega::llenaRejilla(FlexGrid* rejilla, const QList<Renglon>& renglones)
{
    vaciaRejilla(rejilla);
    for (int i = 0; i < renglones.size(); ++i)
        escribeRenglon(rejilla, i + 1, EntregaCheques::Celdas(renglones.at(i)));
    rejilla->Select(1, 0);
}

// Reads the list back from the grid, which is its only store in this window: total, saving and
// printing all start here. Rows whose folio is not above zero, such as the blank ones, are left
// out.
QList<Renglon> frmChequesEntrega::entregados() const
{
    QList<Renglon> l;
    for (int r = 1; r < fgEntregados->Rows(); ++r) {
        QStringList celdas;
        for (int c = 0; c < 6; ++c)
            celdas << fgEntregados->TextMatrix(r, c);
        const Renglon x = EntregaCheques::DeCeldas(celdas);
        if (x.folio > 0) l << x;
    }
    return l;
}

// Sums from the lower grid, so it has to run after a change there. The text matters beyond the
// screen: btnGrabar_Click and btnCancelar_Click pass it on.
void frmChequesEntrega::sumaTotal()
{
    lblTotal->setText(EntregaCheques::TextoTotal(EntregaCheques::Total(entregados())));
}

void frmChequesEntrega::LimpiarCampos()
{
    // While this is set, writing the type does not trigger the lookup of its name, which is why
    // the panel is filled by hand below.
    cargando_ = true;
    // Without numbered lists the date must stay, because txtFecha_LostFocus clears the window for
    // the very day just typed.
    if (d_.numerada) {
        txtFecha->setText(PiezasPago::Hoy());
        lblCancelado->hide();
    }
    txtTipo->setText(QStringLiteral("E"));
    lblTipo->setText(QStringLiteral("EGRESOS"));
    txtNUMERO->clear();
    txtConcepto->clear();
    txtBeneficiario->clear();
    lblTotal->setText(QStringLiteral("0.00"));
    vaciaRejilla(fg);
    vaciaRejilla(fgEntregados);
    fg->Select(1, 0);
    fgEntregados->Select(1, 0);
    cargando_ = false;
}

// The folio box and the bottom buttons are left out on purpose of the list: with a stored list
// locked, the user can still type another folio, print, cancel or start a new one.
void frmChequesEntrega::HabilitarControles(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, txtTipo, txtNUMERO, txtCheque, txtConcepto,
                                                      txtBeneficiario, btnBuscar, fg, fgEntregados})
        w->setEnabled(habilitar);
}

void frmChequesEntrega::btnBUSCAR_Click()
{
    // The filter is filled by position: type, policy number, cheque, concept, beneficiary. A
    // change in that order has to be made here too.
    const EntregaCheques::Filtro f{txtTipo->text(), txtNUMERO->text(), txtCheque->text(), txtConcepto->text(),
                                   txtBeneficiario->text()};
    // The upper grid is replaced without looking at the lower one, so a cheque already added can
    // show up again; AgregaCheque deals with that.
    llenaRejilla(fg,
                 d_.numerada ? EntregaCheques::CargaChequesGenerados(gCnn, f) : EntregaCheques::CargaCheques(gCnn, f));
}

// Moves a cheque from fg to fgEntregados. One pass over the lower grid finds both a repeated folio
// and the first blank row.
void frmChequesEntrega::AgregaCheque(int renglon)
{
    // Blank rows read as folio 0, so a double click on one does nothing.
    if (renglon < 1 || renglon >= fg->Rows() || MenuModulo::ValLargo(fg->TextMatrix(renglon, 0)) == 0) return;
    const qint32 folio = MenuModulo::ValLargo(fg->TextMatrix(renglon, 0));
    int libre = -1;
    bool repetido = false;
    for (int r = 1; r < fgEntregados->Rows(); ++r) {
        const qint32 otro = MenuModulo::ValLargo(fgEntregados->TextMatrix(r, 0));
        if (otro == folio) repetido = true;
        if (otro == 0 && libre < 0) libre = r;
    }
    if (repetido) {
        MsgBox(QStringLiteral("El cheque ya esta agregado."), vbInformation, d_.titulo);
    } else {
        QStringList celdas;
        for (int c = 0; c < 6; ++c)
            celdas << fg->TextMatrix(renglon, c);
        // Without a blank row the index just past the end is passed, and escribeRenglon enlarges
        // the grid for it.
        escribeRenglon(fgEntregados, libre < 0 ? fgEntregados->Rows() : libre, celdas);
    }
    sumaTotal();
    // The row leaves the upper grid even when the cheque was refused, as it already stands below.
    fg->RemoveItem(renglon);
    if (fg->Rows() < kFilasMinimas) fg->setRows(kFilasMinimas);
    // The next cheque has moved up into this index, so Enter can be pressed again to add it.
    fg->Select(std::min(renglon, fg->Rows() - 1), 0);
}

// The cheque does not return to the upper grid; another Buscar is needed to list it there. No is
// the default button, so a stray Enter removes nothing.
void frmChequesEntrega::QuitaCheque(int renglon)
{
    if (renglon >= 1 && renglon < fgEntregados->Rows() &&
        MenuModulo::ValLargo(fgEntregados->TextMatrix(renglon, 0)) != 0 &&
        MsgBox(QStringLiteral("¿Desea quitar el cheque de la lista de entregrados?"),
               vbYesNo | vbQuestion | vbDefaultButton2, d_.titulo) == vbYes) {
        fgEntregados->RemoveItem(renglon);
        if (fgEntregados->Rows() < kFilasMinimas) fgEntregados->setRows(kFilasMinimas);
    }
    sumaTotal();
}

void frmChequesEntrega::quitaDeEntregados(const QList<qint32>& folios)
{
    // Goes from the bottom up because RemoveItem shifts the rows below. Going down, removing row 3
    // would bring row 4 into its place and the loop would step over it.
    for (int r = fgEntregados->Rows() - 1; r >= 1; --r)
        if (folios.contains(MenuModulo::ValLargo(fgEntregados->TextMatrix(r, 0)))) fgEntregados->RemoveItem(r);
    if (fgEntregados->Rows() < kFilasMinimas) fgEntregados->setRows(kFilasMinimas);
    sumaTotal();
}

// A new list of the cashier window: the controls open, the generated cheques loaded.
void frmChequesEntrega::nuevaLista()
{
    // Cleared first, so that saving passes the list on as one not yet shown from storage.
    mostrada_ = false;
    btnNuevo->setEnabled(false);
    if (btnCancelar) btnCancelar->setEnabled(false);
    HabilitarControles(true);
    LimpiarCampos();
    // Has to follow LimpiarCampos, which sets the type filter to E and would empty the grid just
    // loaded.
    btnBUSCAR_Click();
}

// Shows the stored list with the typed folio. A folio that is zero or negative leaves the window
// as it was.
void frmChequesEntrega::txtFolio_LostFocus()
{
    const qint32 folio = PiezasPago::FolioTecleado(txtFolio, d_.titulo);
    if (folio <= 0) return;
    const std::optional<EntregaCheques::Lista> lista = EntregaCheques::LeeLista(gCnn, folio);
    if (!lista) {
        // An unknown number starts a new list under it: nuevaLista does not touch txtFolio, so a
        // typed 50 stays in the box.
        nuevaLista();
        return;
    }
    cargando_ = true;
    txtFecha->setText(lista->fecha.toString(QStringLiteral("dd/MM/yyyy")));
    // This label is also the window's record of the cancelled state: saving, cancelling and
    // printing ask whether it is visible.
    lblCancelado->setVisible(lista->cancelada);
    vaciaRejilla(fg);
    llenaRejilla(fgEntregados, lista->renglones);
    sumaTotal();
    cargando_ = false;
    mostrada_ = true;
    // Enabled for a cancelled list as well; btnCancelar_Click turns that case away by itself.
    btnCancelar->setEnabled(true);
    btnNuevo->setEnabled(true);
    // A stored numbered list is shown locked. Typing an unused folio or pressing Nuevo opens the
    // controls again through nuevaLista.
    HabilitarControles(false);
}

void frmChequesEntrega::txtFecha_LostFocus()
{
    if (d_.numerada) return;
    // An invalid day ends here, leaving both grids as they were.
    const QDate dia = PiezasPago::DiaTecleado(txtFecha, d_.titulo);
    if (!dia.isValid()) return;
    const QList<Renglon> delDia = EntregaCheques::LeeDia(gCnn, dia);
    // Nothing stored for the day: the window is cleared, keeping the date, and the cheques that
    // can be handed over are listed at once.
    if (delDia.isEmpty()) {
        btnNuevo->setEnabled(false);
        HabilitarControles(true);
        LimpiarCampos();
        btnBUSCAR_Click();
        return;
    }
    // A stored day stays open to changes: Buscar brings the cheques at the cashier again.
    cargando_ = true;
    vaciaRejilla(fg);
    llenaRejilla(fgEntregados, delDia);
    sumaTotal();
    cargando_ = false;
    btnNuevo->setEnabled(true);
}

void frmChequesEntrega::btnNuevo_Click()
{
    if (d_.numerada) {
        // The last number is asked for again on each new list, so one saved in the meantime is
        // counted: after saving 42 the box shows 43.
        txtFolio->setText(QString::number(EntregaCheques::BuscaUltimo(gCnn) + 1));
        nuevaLista();
        MenuModulo::PonFoco(txtFolio, true);
        return;
    }
    LimpiarCampos();
    HabilitarControles(true);
    // The order matters: LimpiarCampos leaves the date alone here, and txtFecha_LostFocus reads it
    // from the box. If today already has stored cheques, they are loaded instead of an empty list.
    txtFecha->setText(PiezasPago::Hoy());
    txtFecha_LostFocus();
    MenuModulo::PonFoco(txtFecha, true);
}

// Gathers the screen into a Captura and lets EntregaCheques::Graba decide. The folio goes as an
// empty string from the window without numbers.
void frmChequesEntrega::btnGrabar_Click()
{
    EntregaCheques::Captura c;
    c.entrega = entrega_;
    c.folio = txtFolio ? txtFolio->text() : QString();
    c.fecha = txtFecha->text();
    c.mostrada = mostrada_;
    c.cancelada = lblCancelado && lblCancelado->isVisible();
    c.renglones = entregados();
    c.total = lblTotal->text();
    const EntregaCheques::Resultado r = EntregaCheques::Graba(gCnn, c, sPrinter());
    // Done before looking at the outcome, so the cheques reported in quitados leave the list even
    // when the saving did not go through, and the total follows.
    if (!r.quitados.isEmpty()) quitaDeEntregados(r.quitados);
    if (!r.hecho) {
        // foco is an object name looked up among the children, so the names given in construye are
        // part of the agreement with Graba.
        MenuModulo::PonFoco(findChild<QWidget*>(r.foco), true);
        return;
    }
    // After saving, the numbered window goes on to the next folio, and the other returns to today,
    // showing again what is stored for it.
    if (d_.numerada) {
        btnNuevo_Click();
    } else {
        LimpiarCampos();
        txtFecha->setText(PiezasPago::Hoy());
        txtFecha_LostFocus();
        MenuModulo::PonFoco(txtFecha, true);
    }
}

void frmChequesEntrega::btnCancelar_Click()
{
    // The first test also protects the second: without numbered lists lblCancelado is null and
    // must not be reached.
    if (!d_.numerada || lblCancelado->isVisible()) return;
    // When this returns false the list stays on screen unchanged.
    if (!EntregaCheques::CancelaLista(gCnn, MenuModulo::ValLargo(txtFolio->text()), lblTotal->text())) return;
    btnNuevo_Click();
}

void frmChequesEntrega::btnIMPRIMIR_Click()
{
    // Prints what the lower grid holds at this moment, saved or not. The folio goes as 0 from the
    // window without numbers.
    EntregaCheques::Imprime(sPrinter(), entrega_, txtFolio ? MenuModulo::ValLargo(txtFolio->text()) : 0,
                            Polizas::LeeFechaPoliza(txtFecha->text()), lblCancelado && lblCancelado->isVisible(),
                            entregados());
}

} // namespace talvero
