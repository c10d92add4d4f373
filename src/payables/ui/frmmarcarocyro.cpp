#include "payables/ui/frmmarcarocyro.h"

#include "controls/ui/boton.h"
#include "core/servicios/menumodulo.h"
#include "payables/ui/rejillapagos.h"

#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/al_abrir.h"
#include "core/ui/columnas_rejilla.h"
#include "core/ui/menumodulo_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

using PagosRevision::FilaPago;

constexpr int kEnterMarca = vbKeyReturn, kEscMarca = vbKeyEscape, kSuprMarca = vbKeyDelete;
// Tipo, Folio, Nombre, Importe and the hidden document folio and withdrawn flag (the withdrawal
// lists have no sixth column: it reads empty).
const ColumnasPago kColumnasMarca{0, -1, 1, 2, 3, -1, 4, 5};

QString hoyMarca()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

frmMarcarOCyRO::frmMarcarOCyRO(Marcas::Lista lista, QWidget* parent)
    : QWidget(parent), lista_(lista), def_(Marcas::DefinicionDe(lista))
{
    setObjectName(def_.ventana);
    setWindowTitle(def_.titulo);
    construye();
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    EnfocaAlAbrir(this, txtFecha);
    txtFecha->setText(hoyMarca());
    resize(sizeHint());
}

void frmMarcarOCyRO::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QHBoxLayout;
    txtFecha = NuevaCaja(this, QStringLiteral("txtFecha"),
                         {.largo = 10, .ancho = 100, .pista = QStringLiteral("Fecha de la lista (DD/MM/AAAA)")});
    cabeza->addWidget(EtiquetaDe(QStringLiteral("&Fecha"), txtFecha, this));
    cabeza->addWidget(txtFecha);
    cabeza->addStretch();
    raiz->addLayout(cabeza);

    // The mark lists keep the withdrawn flag of each row in a hidden sixth column.
    const bool conCancelado = !def_.marcas;
    const int columnas = conCancelado ? 6 : 5;
    // Only Tipo and Folio are typed.
    const QList<ColumnaRejilla> col = {{QStringLiteral("Tipo"), 1500, 15},
                                       {QStringLiteral("Folio"), 1500, 10},
                                       {.titulo = QStringLiteral("Nombre"), .ancho = 8400, .bloqueada = true},
                                       {.titulo = QStringLiteral("Importe"), .ancho = 1500, .bloqueada = true},
                                       {.titulo = QStringLiteral("Referencia"), .oculta = true, .bloqueada = true},
                                       {.titulo = QStringLiteral("Cancelado"), .oculta = true, .bloqueada = true}};
    fg = RejillaConColumnas(this, QStringLiteral("fg"), kFilasMinimas, true, col.mid(0, columnas));
    fg->setColAlignment(3, flexAlignRightCenter);
    raiz->addWidget(fg, 1);

    auto* pie = new QHBoxLayout;
    btnPROCESAR = CreaBoton<chameleonButton>(QStringLiteral("&Procesar"), QStringLiteral("btnPROCESAR"), this);
    btnIMPRIMIR = CreaBoton<chameleonButton>(QStringLiteral("&Imprimir"), QStringLiteral("btnIMPRIMIR"), this);
    btnCERRAR = CreaBoton<chameleonButton>(QStringLiteral("&Cerrar"), QStringLiteral("btnCERRAR"), this);
    sText::NoCausaValidacion(btnCERRAR);
    pie->addStretch();
    for (chameleonButton* b : {btnPROCESAR, btnIMPRIMIR, btnCERRAR})
        pie->addWidget(b);
    raiz->addLayout(pie);
    setTabOrder(txtFecha, fg);
    setTabOrder(fg, btnPROCESAR);
    setTabOrder(btnPROCESAR, btnIMPRIMIR);
    setTabOrder(btnIMPRIMIR, btnCERRAR);
}

void frmMarcarOCyRO::conecta()
{
    connect(txtFecha, &sText::Validar, this, [this](int, bool& cancelar) { cancelar = !txtFecha_LostFocus(); });
    connect(btnPROCESAR, &chameleonButton::Click, this, &frmMarcarOCyRO::btnPROCESAR_Click);
    connect(btnIMPRIMIR, &chameleonButton::Click, this, &frmMarcarOCyRO::btnIMPRIMIR_Click);
    connect(btnCERRAR, &chameleonButton::Click, this, &frmMarcarOCyRO::cierra);
    // The folio and the columns after it only on a row that has its kind.
    connect(fg, &FlexGrid::BeforeEdit, this, [this](int renglon, int columna, bool& cancelar) {
        if (columna >= 1 && fg->TextMatrix(renglon, 0).trimmed().isEmpty()) {
            cancelar = true;
            fg->Select(std::min<int>(cargadas_.size() + 1, fg->Rows() - 1), 0);
            fg->setFocus();
        }
    });
    connect(fg, &FlexGrid::ValidateEdit, this, &frmMarcarOCyRO::validaCelda);
    connect(fg, &FlexGrid::AfterEdit, this, [this](int, int) {
        if (!llenando_) cambiado_ = true;
    });
    PiezasPago::EnterTerminaEdicion(fg, this, [this](int& tecla) { teclaEnRejilla(tecla); });
    connect(fg, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla == kSuprMarca && fg->Col() == 0)
            borraRenglon();
        else if (tecla == kEnterMarca || tecla == kEscMarca)
            teclaEnRejilla(tecla);
        else
            return;
        tecla = 0;
    });
}

bool frmMarcarOCyRO::fechaValida(QDate& fecha)
{
    fecha = Polizas::LeeFechaPoliza(txtFecha->text());
    if (fecha.isValid()) return true;
    MsgBox(QStringLiteral("Debe indicar la fecha, Verifique..."), vbCritical, QStringLiteral("Error"));
    MenuModulo::PonFoco(txtFecha, true);
    return false;
}

bool frmMarcarOCyRO::txtFecha_LostFocus()
{
    QDate fecha;
    if (!fechaValida(fecha)) return false;
    // Leaving the box on the day already shown keeps what was typed for it.
    if (fecha == fechaCargada_) return true;
    LimpiaGrid();
    cargadas_ = Marcas::CargaDia(lista_, fecha);
    fechaCargada_ = fecha;
    llenando_ = true;
    if (fg->Rows() < cargadas_.size() + 2) fg->setRows(int(cargadas_.size()) + 2);
    for (int i = 0; i < cargadas_.size(); ++i)
        escribeFila(i + 1, cargadas_[i]);
    llenando_ = false;
    if (cargadas_.isEmpty()) QTimer::singleShot(0, this, [this] { fg->setFocus(); });
    return true;
}

void frmMarcarOCyRO::LimpiaGrid()
{
    llenando_ = true;
    for (int r = 1; r < fg->Rows(); ++r)
        for (int c = 0; c < fg->Cols(); ++c)
            fg->setTextMatrix(r, c, QString());
    llenando_ = false;
    cambiado_ = false;
}

QList<FilaPago> frmMarcarOCyRO::filas() const
{
    return FilasDeRejilla(*fg, kColumnasMarca);
}

void frmMarcarOCyRO::escribeFila(int renglon, const FilaPago& f)
{
    EscribeFilaRejilla(*fg, renglon, f, kColumnasMarca);
}

void frmMarcarOCyRO::validaCelda(int renglon, int columna, bool& cancelar)
{
    if (llenando_ || renglon < 1) return;
    // An edit that leaves a loaded row's kind or folio as it was checks nothing: checked again,
    // the day's own mark would refuse it and the row would lose its document. A withdrawn mark
    // typed again is selected again: its check gives it back as a live mark.
    const bool retirada = fg->Cols() > 5 && MenuModulo::ValLargo(fg->TextMatrix(renglon, 5).trimmed()) != 0;
    if (columna <= 1 && !retirada && !fg->TextMatrix(renglon, 4).isEmpty() &&
        fg->EditText().trimmed() == fg->TextMatrix(renglon, columna).trimmed())
        return;
    const PagosRevision::ResultadoRevision r =
        ValidaEdicionPago(*fg, kColumnasMarca, {def_.miembro, def_.titulo, {}, false}, renglon, columna, cancelar);
    if (r.acepta) return;
    // A refused folio stays typed in its cell: the list has changed.
    if (r.conservaTexto) cambiado_ = true;
    fg->setFocus();
}

void frmMarcarOCyRO::teclaEnRejilla(int& tecla)
{
    const int renglon = fg->Row(), columna = fg->Col();
    if (tecla == kEscMarca) {
        // Esc goes back a cell: from the folio to the kind, from the kind to the row above.
        if (columna >= 1)
            fg->Select(renglon, 0);
        else if (renglon > 1)
            fg->Select(renglon - 1, 1);
        else
            MenuModulo::PonFoco(txtFecha, true);
        return;
    }
    if (columna >= 1) {
        if (renglon >= fg->Rows() - 1) fg->setRows(fg->Rows() + 1);
        fg->Select(renglon + 1, 0);
        return;
    }
    fg->Select(renglon, 1);
}

void frmMarcarOCyRO::borraRenglon()
{
    const int renglon = fg->Row();
    if (renglon < 1 || fg->TextMatrix(renglon, 0).trimmed().isEmpty()) return;
    if (MsgBox(QStringLiteral("Desea ELIMINAR el Registro...") + fg->TextMatrix(renglon, 1) + QStringLiteral(" ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("BORRAR")) != vbYes)
        return;
    fg->RemoveItem(renglon);
    cambiado_ = true;
    if (fg->Rows() < kFilasMinimas) fg->setRows(kFilasMinimas);
    fg->Select(fg->TextMatrix(std::min(renglon, fg->Rows() - 1), 1).trimmed().isEmpty() ? 1 : renglon, 0);
    fg->setFocus();
}

void frmMarcarOCyRO::btnPROCESAR_Click()
{
    if (fg->editando()) {
        fg->TerminaEdicion();
        if (fg->editando()) return;
    }
    QDate fecha;
    if (!fechaValida(fecha)) return;
    if (!cambiado_) return;
    // The rows typed belong to the day loaded; a date typed over without leaving the box is the
    // day shown, not the one saved.
    if (fechaCargada_.isValid()) fecha = fechaCargada_;
    const Marcas::ResultadoGuarda r = Marcas::GuardaDia(lista_, fecha, filas(), cargadas_);
    if (!r.guardado) {
        if (r.fila >= 0) {
            fg->Select(r.fila + 1, 1);
            fg->setFocus();
        }
        return;
    }
    LimpiaGrid();
    fg->Select(1, 0);
    cargadas_.clear();
    fechaCargada_ = QDate();
    txtFecha->setText(hoyMarca());
    MenuModulo::PonFoco(txtFecha, true);
}

void frmMarcarOCyRO::btnIMPRIMIR_Click()
{
    if (fg->editando()) fg->TerminaEdicion();
    QDate fecha;
    if (!fechaValida(fecha)) return;
    Marcas::ImprimeDia(lista_, fechaCargada_.isValid() ? fechaCargada_ : fecha, filas());
}

void frmMarcarOCyRO::cierra()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace talvero
