// SolAlmacen ("Solicitud de Almacén", menu SOLALMACEN) and Formato_SolAlm, the ".SAL" designer.
#include "inventory/ui/solalmacen.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmformatoimpresion.h"
#include "inventory/formato_solalmacen.h"
#include "requests/ui/controles_compras.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace talvero {

namespace {

// The object name matters beyond styling, since controls are looked up by name in this window. The
// hint is set twice so that it serves both as the tooltip and as the status text.
QLineEdit* cajaTexto(QWidget* padre, const char* nombre, int largo, const QString& pista)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(largo);
    e->setToolTip(pista);
    e->setStatusTip(pista);
    return e;
}

} // namespace

SolAlmacen::SolAlmacen(QWidget* parent) : VentanaDocumentoCon<VentanaSolicitudAlmacen>(parent)
{
    setObjectName(QStringLiteral("SolAlmacen"));
    setWindowTitle(QString::fromUtf8(SolicitudesAlmacen::kTitulo));
    // The controls have to exist before the logic is built, because it receives this window and
    // its grid. The handlers below reach the logic through logica_ when an event arrives.
    construye();
    logica_ = std::make_unique<SolicitudAlmacen>(*this, rejilla(), *this);

    connect(txtFolio, &QLineEdit::returnPressed, this, [this] { logica_->txtFolio_Enter(); });
    // The signal can also arrive without any typing, for instance on a plain <Enter>, so the order
    // is loaded only after a user edit. The flag is cleared before the load so that a signal
    // raised while CargaOrden() runs doesn't start it again.
    connect(txtOrdenCompra, &QLineEdit::editingFinished, this, [this] {
        if (!txtOrdenCompra->isModified()) return;
        txtOrdenCompra->setModified(false);
        logica_->CargaOrden();
    });
    connect(txtDestino, &QLineEdit::editingFinished, this, [this] { logica_->txtDestino_LostFocus(); });
    connect(btnNUEVO, &chameleonButton::Click, this, [this] { logica_->Nuevo(); });
    connect(btnGUARDAR, &chameleonButton::Click, this, [this] { logica_->Guarda(); });
    connect(btnBAJA, &chameleonButton::Click, this, [this] { logica_->Cancela(); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { logica_->Imprime(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { Cierra(); });
    // Kept in a replaceable function that EligeFormato() calls. The chooser lives on the stack and
    // exec() blocks until it closes, so the logic continues only after the user has finished with
    // it.
    eligeFormato = [this] {
        StatusHint::instance().clear();
        FrmFormatoImpresion chooser(this);
        chooser.ExtensionConPunto = QStringLiteral(".SAL");
        chooser.Encabezado->setText(QStringLiteral("Impresión de solicitud de almacén"));
        chooser.exec();
    };
}

SolAlmacen::~SolAlmacen() = default;

void SolAlmacen::construye()
{
    BtnBarra1->hide();
    txtFolio =
        cajaTexto(this, "txtFolio", 9, QStringLiteral("Folio de la solicitud; teclee uno y <Enter> para consultarla."));
    // Length and validator agree: nine digits reach 999999999, which still fits the qint32 used
    // for folios. The destination below follows the same pattern with six digits and 999999.
    txtFolio->setValidator(new QIntValidator(0, 999999999, txtFolio));
    txtOrdenCompra =
        cajaTexto(this, "txtOrdenCompra", 9, QStringLiteral("Folio de la Orden de Compra LIBERADA del departamento."));
    txtOrdenCompra->setValidator(new QIntValidator(0, 999999999, txtOrdenCompra));
    txtDestino = cajaTexto(this, "txtDestino", 6, QStringLiteral("Clave del destino de los productos."));
    txtDestino->setValidator(new QIntValidator(0, 999999, txtDestino));
    txtRecibe = cajaTexto(this, "txtRecibe", 100, QStringLiteral("Nombre de quien recibe los productos."));
    // The labels, the combo and several buttons take their names from the `sal` constants shared
    // with the logic; a literal that drifted from its constant would leave the logic unable to
    // find the control.
    lblDestino = new QLabel(this);
    lblDestino->setObjectName(sal::lblDestino);
    lblOrden = new QLabel(this);
    lblOrden->setObjectName(sal::lblOrden);
    lblSituacion = new QLabel(this);
    lblSituacion->setObjectName(sal::lblSituacion);
    lblModo = new QLabel(this);
    lblModo->setObjectName(sal::lblModo);
    cboSituacion = new QComboBox(this);
    cboSituacion->setObjectName(sal::cboSituacion);
    cboSituacion->setToolTip(QStringLiteral("Situación que se da a la solicitud."));
    // The width is set by a count of 18 characters and not by the items, so refilling the combo
    // through LlenaLista() doesn't shift the rest of the row.
    cboSituacion->setMinimumContentsLength(18);
    cboSituacion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    FG->setToolTipText(QStringLiteral("Teclee la cantidad a solicitar de cada producto; 0 para no solicitarlo."));
    FG->setMinimumHeight(240);

    // The letters after & are distinct across these buttons and the field labels below (N, G, L,
    // I, S against F, O, D, R, T). A new caption needs a free letter, or its Alt shortcut becomes
    // ambiguous.
    btnNUEVO = BotonCompras(this, QStringLiteral("btnNUEVO"), QStringLiteral("&Nueva"));
    btnGUARDAR = BotonCompras(this, sal::btnGUARDAR, QStringLiteral("&Guardar"));
    btnBAJA = BotonCompras(this, sal::btnBAJA, QStringLiteral("Cancelar so&licitud"));
    btnIMPRIMIR = BotonCompras(this, sal::btnIMPRIMIR, QStringLiteral("&Imprimir"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));

    auto* datos = new QGridLayout;
    // Ties each caption to the field it names, so the fields must be created before this point.
    const auto etiqueta = [this](const char* texto, QWidget* amigo) {
        return EtiquetaDe(QString::fromUtf8(texto), amigo, this);
    };
    datos->addWidget(etiqueta("&Folio:", txtFolio), 0, 0);
    datos->addWidget(txtFolio, 0, 1);
    datos->addWidget(etiqueta("&Orden de Compra:", txtOrdenCompra), 0, 2);
    datos->addWidget(txtOrdenCompra, 0, 3);
    datos->addWidget(lblOrden, 0, 4, 1, 3);
    datos->addWidget(etiqueta("&Destino:", txtDestino), 1, 0);
    datos->addWidget(txtDestino, 1, 1);
    datos->addWidget(lblDestino, 1, 2, 1, 2);
    datos->addWidget(etiqueta("&Recibe:", txtRecibe), 1, 4);
    datos->addWidget(txtRecibe, 1, 5, 1, 2);
    datos->addWidget(etiqueta("Si&tuación:", cboSituacion), 2, 0);
    datos->addWidget(cboSituacion, 2, 1);
    datos->addWidget(lblSituacion, 2, 2, 1, 3);
    datos->addWidget(lblModo, 2, 5, 1, 2);
    // Column 6 absorbs the spare width, which keeps the short entry boxes from spreading when the
    // window is widened.
    datos->setColumnStretch(6, 1);
    auto* botones = new QHBoxLayout;
    for (QWidget* b : {btnNUEVO, btnGUARDAR, btnBAJA, btnIMPRIMIR, btnSALIR})
        botones->addWidget(b);
    botones->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datos);
    raiz->addWidget(FG, 1);
    raiz->addLayout(botones);
    setMinimumSize(1040, 480);
    // Each call places the second control right after the first, so the chain is written in the
    // order of travel: folio, order, destination, receiver, situation, grid.
    setTabOrder(txtFolio, txtOrdenCompra);
    setTabOrder(txtOrdenCompra, txtDestino);
    setTabOrder(txtDestino, txtRecibe);
    setTabOrder(txtRecibe, cboSituacion);
    setTabOrder(cboSituacion, FG);
}

// Replaces the whole content of the named combo, pairing texts and values by position. Where
// `valores` is shorter the item gets an empty value: three texts with two values leave the third
// with an empty one. A name that is not a combo changes nothing.
void SolAlmacen::LlenaLista(const QString& control, const QStringList& textos, const QStringList& valores)
{
    // The class name is required: the parameter `control` hides the method of the same name.
    auto* combo = qobject_cast<QComboBox*>(VentanaDocumento::control(control));
    if (!combo) return;
    combo->clear();
    for (int i = 0; i < textos.size(); ++i)
        combo->addItem(textos.at(i), valores.value(i));
}

// ---- The layout designer -------------------------------------------------------------------------

Formato_SolAlm::Formato_SolAlm(QWidget* parent) : FrmDisenadorFormato(FormatoSolAlmacen::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_SolAlm"));
    // The designer's help texts go to the shared status hint, the same one the request window
    // clears before opening its layout chooser.
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
