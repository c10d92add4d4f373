#include "inventory/ui/solalmacen.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/ui/frmformatoimpresion.h"
#include "core/ui/ventanas.h"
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

using namespace SolicitudesAlmacen;

namespace {

const QString kTituloVentana = QString::fromUtf8(SolicitudesAlmacen::kTitulo);

QLineEdit* caja(QWidget* padre, const char* nombre, int largo, const QString& pista)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(largo);
    e->setToolTip(pista);
    e->setStatusTip(pista);
    return e;
}

QString momento(const QDateTime& fecha, const QDateTime& hora)
{
    if (!fecha.isValid() || fecha.date() < QDate(2000, 1, 1)) return {};
    return fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

SolAlmacen::SolAlmacen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SolAlmacen"));
    setWindowTitle(kTituloVentana);

    txtFolio =
        caja(this, "txtFolio", 9, QStringLiteral("Folio de la solicitud; teclee uno y <Enter> para consultarla."));
    txtFolio->setValidator(new QIntValidator(0, 999999999, txtFolio));
    txtOrdenCompra =
        caja(this, "txtOrdenCompra", 9, QStringLiteral("Folio de la Orden de Compra LIBERADA del departamento."));
    txtOrdenCompra->setValidator(new QIntValidator(0, 999999999, txtOrdenCompra));
    txtDestino = caja(this, "txtDestino", 6, QStringLiteral("Clave del destino de los productos."));
    txtDestino->setValidator(new QIntValidator(0, 999999, txtDestino));
    txtRecibe = caja(this, "txtRecibe", 100, QStringLiteral("Nombre de quien recibe los productos."));
    lblDestino = new QLabel(this);
    lblOrden = new QLabel(this);
    lblOrden->setObjectName(QStringLiteral("lblOrden"));
    lblSituacion = new QLabel(this);
    lblSituacion->setObjectName(QStringLiteral("lblSituacion"));
    lblModo = new QLabel(this);
    lblModo->setObjectName(QStringLiteral("lblModo"));
    cboSituacion = new QComboBox(this);
    cboSituacion->setObjectName(QStringLiteral("cboSituacion"));
    cboSituacion->setToolTip(QStringLiteral("Situación que se da a la solicitud."));
    cboSituacion->setMinimumContentsLength(18);
    cboSituacion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setCols(NumColumnas);
    FG->setRows(1);
    const QStringList titulos{QStringLiteral("Código"),          QStringLiteral("Descripción"),
                              QStringLiteral("Unidad"),          QStringLiteral("Por solicitar"),
                              QStringLiteral("Cantidad"),        QStringLiteral("Cuenta"),
                              QStringLiteral("Centro de costos")};
    const QList<int> anchos{1900, 4200, 900, 1300, 1300, 2200, 2200};
    for (int c = 0; c < NumColumnas; ++c) {
        FG->setTextMatrix(0, c, titulos.at(c));
        FG->setColWidth(c, anchos.at(c));
        FG->setColLocked(c, c != ColCantidad);
    }
    FG->setEditable(true);
    FG->setToolTipText(QStringLiteral("Teclee la cantidad a solicitar de cada producto; 0 para no solicitarlo."));
    FG->setMinimumHeight(240);

    btnNUEVO = BotonCompras(this, QStringLiteral("btnNUEVO"), QStringLiteral("&Nueva"));
    btnGUARDAR = BotonCompras(this, QStringLiteral("btnGUARDAR"), QStringLiteral("&Guardar"));
    btnBAJA = BotonCompras(this, QStringLiteral("btnBAJA"), QStringLiteral("Cancelar so&licitud"));
    btnIMPRIMIR = BotonCompras(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));

    auto* datos = new QGridLayout;
    auto etiqueta = [this](const char* texto, QWidget* amigo) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setBuddy(amigo);
        return l;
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
    datos->addWidget(etiqueta("Situació&n:", cboSituacion), 2, 0);
    datos->addWidget(cboSituacion, 2, 1);
    datos->addWidget(lblSituacion, 2, 2, 1, 3);
    datos->addWidget(lblModo, 2, 5, 1, 2);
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
    setTabOrder(txtFolio, txtOrdenCompra);
    setTabOrder(txtOrdenCompra, txtDestino);
    setTabOrder(txtDestino, txtRecibe);
    setTabOrder(txtRecibe, cboSituacion);
    setTabOrder(cboSituacion, FG);

    connect(txtFolio, &QLineEdit::returnPressed, this, [this] {
        const qint32 folio = txtFolio->text().toInt();
        if (folio > 0 && (!mostrada_ || mostrada_->folio != folio)) Muestra(folio);
    });
    connect(txtOrdenCompra, &QLineEdit::editingFinished, this, [this] {
        if (!mostrada_ && txtOrdenCompra->isModified()) {
            txtOrdenCompra->setModified(false);
            CargaOrden();
        }
    });
    connect(txtDestino, &QLineEdit::editingFinished, this, [this] { muestraDestino(); });
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col != ColCantidad) return;
        const QString texto = FG->EditText().trimmed();
        if (texto.isEmpty()) return;
        const std::optional<Decimal> d = Decimal::parse(QString(texto).remove(u','));
        if (!d || *d < Decimal()) {
            MsgBox(QStringLiteral("La cantidad debe ser un número mayor o igual a cero, verifique..."), vbInformation,
                   kTituloVentana);
            cancel = true;
        }
    });
    // A quantity typed shows as the stored ones do, with its two decimals.
    connect(FG, &FlexGrid::AfterEdit, this, [this](int r, int col) {
        if (col != ColCantidad) return;
        const QString texto = FG->TextMatrix(r, col).trimmed();
        if (const std::optional<Decimal> d = Decimal::parse(QString(texto).remove(u','))) {
            FG->setTextMatrix(r, col, d->toString(2));
        }
    });
    connect(btnNUEVO, &chameleonButton::Click, this, [this] { Nuevo(); });
    connect(btnGUARDAR, &chameleonButton::Click, this, [this] { Guarda(); });
    connect(btnBAJA, &chameleonButton::Click, this, [this] { Cancela(); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    eligeFormato = [this] {
        StatusHint::instance().clear();
        FrmFormatoImpresion chooser(this);
        chooser.ExtensionConPunto = QStringLiteral(".SAL");
        chooser.Encabezado->setText(QStringLiteral("Impresión de solicitud de almacén"));
        chooser.exec();
    };
    Nuevo();
}

// A new request opens on its order box (the folio is proposed); a shown one where it was left.
void SolAlmacen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!mostrada_) txtOrdenCompra->setFocus(Qt::OtherFocusReason);
}

void SolAlmacen::limpia()
{
    mostrada_.reset();
    for (QLineEdit* e : {txtFolio, txtOrdenCompra, txtDestino, txtRecibe}) {
        e->clear();
        e->setModified(false);
    }
    for (QLabel* l : {lblDestino, lblOrden, lblSituacion})
        l->clear();
    FG->setRows(1);
}

void SolAlmacen::habilita()
{
    const bool nueva = !mostrada_;
    const bool autoriza = modo_ != Modo::Captura && mostrada_;
    for (QLineEdit* e : {txtOrdenCompra, txtDestino, txtRecibe})
        e->setReadOnly(!nueva);
    FG->setEditable(nueva);
    cboSituacion->setEnabled(autoriza);
    btnGUARDAR->setEnabled(nueva || autoriza);
    btnBAJA->setEnabled(mostrada_ && mostrada_->estatus != QLatin1String(kCancelada));
    btnIMPRIMIR->setEnabled(bool(mostrada_));
    lblModo->setText(modo_ == Modo::SubDireccion ? QStringLiteral("Autorización por SubDirección")
                     : modo_ == Modo::Direccion  ? QStringLiteral("Autorización por Dirección")
                                                 : QString());
}

void SolAlmacen::Nuevo()
{
    modo_ = Modo::Captura;
    limpia();
    cboSituacion->clear();
    cboSituacion->addItem(NombreSituacion(QString()), QString());
    conErrores(
        [this] {
            txtFolio->setText(QString::number(SiguienteFolio(gCnn)));
            return true;
        },
        false);
    lblSituacion->setText(QStringLiteral("NUEVA"));
    habilita();
    txtOrdenCompra->setFocus(Qt::OtherFocusReason);
}

void SolAlmacen::muestraDestino()
{
    const int destino = txtDestino->text().toInt();
    conErrores(
        [&] {
            const db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {destino});
            lblDestino->setText(rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed());
            return true;
        },
        false);
}

void SolAlmacen::llenaRenglones(const QList<Renglon>& renglones, const QList<LineaOrden>& lineas)
{
    const int n = int(mostrada_ ? renglones.size() : lineas.size());
    FG->setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        if (mostrada_) {
            const Renglon& g = renglones.at(i);
            const QStringList textos{g.producto, g.descripcion, g.unidad, QString(), g.cantidad.toString(2),
                                     g.cuenta,   g.ccosto};
            for (int c = 0; c < NumColumnas; ++c)
                FG->setTextMatrix(r, c, textos.at(c));
        } else {
            const LineaOrden& l = lineas.at(i);
            const QStringList textos{
                l.producto, l.descripcion, l.unidad, l.porSolicitar.toString(2), l.porSolicitar.toString(2),
                l.cuenta,   l.ccosto};
            for (int c = 0; c < NumColumnas; ++c)
                FG->setTextMatrix(r, c, textos.at(c));
        }
    }
    if (n > 0) FG->Select(1, ColCantidad);
}

bool SolAlmacen::CargaOrden()
{
    const qint32 folio = txtOrdenCompra->text().toInt();
    FG->setRows(1);
    lblOrden->clear();
    if (folio <= 0) return false;
    return conErrores(
        [&] {
            const std::optional<Orden> orden = LeeOrden(gCnn, folio);
            QString falta;
            if (!orden)
                falta = QStringLiteral("La Orden de Compra %1 no existe, verifique...").arg(folio);
            else if (orden->cancelada)
                falta = QStringLiteral("La Orden de Compra %1 está CANCELADA, verifique...").arg(folio);
            else if (!orden->liberada)
                falta = QStringLiteral("La Orden de Compra %1 no ha sido LIBERADA, verifique...").arg(folio);
            if (!falta.isEmpty()) {
                MsgBox(falta, vbInformation, kTituloVentana);
                txtOrdenCompra->selectAll();
                txtOrdenCompra->setFocus(Qt::OtherFocusReason);
                return false;
            }
            lblOrden->setText(QStringLiteral("Dirección %1  Departamento %2  Almacén %3")
                                  .arg(orden->direccion)
                                  .arg(orden->departamento)
                                  .arg(orden->almacen));
            llenaRenglones({}, LineasOrden(gCnn, folio));
            return true;
        },
        false);
}

bool SolAlmacen::Muestra(qint32 folio)
{
    return conErrores(
        [&] {
            const std::optional<Solicitud> s = Lee(gCnn, folio);
            if (!s) {
                MsgBox(QStringLiteral("La Solicitud de Almacén %1 no existe, verifique...").arg(folio), vbInformation,
                       kTituloVentana);
                return false;
            }
            limpia();
            mostrada_ = s;
            txtFolio->setText(QString::number(s->folio));
            txtOrdenCompra->setText(QString::number(s->ordenCompra));
            txtDestino->setText(QString::number(s->destino));
            txtRecibe->setText(s->recibe);
            lblOrden->setText(QStringLiteral("Dirección %1  Departamento %2  Almacén %3")
                                  .arg(s->direccion)
                                  .arg(s->departamento)
                                  .arg(s->almacen));
            muestraDestino();
            lblSituacion->setText(NombreSituacion(s->estatus).toUpper() + QStringLiteral("  ") +
                                  momento(s->fechaSituacion, s->horaSituacion));
            cboSituacion->clear();
            QStringList pasos = SituacionesDeModo(modo_);
            if (!pasos.contains(s->estatus)) pasos.prepend(s->estatus);
            for (const QString& p : pasos)
                cboSituacion->addItem(NombreSituacion(p), p);
            cboSituacion->setCurrentIndex(int(pasos.indexOf(s->estatus)));
            llenaRenglones(s->renglones, {});
            habilita();
            (modo_ != Modo::Captura ? static_cast<QWidget*>(cboSituacion) : FG)->setFocus(Qt::OtherFocusReason);
            return true;
        },
        false);
}

void SolAlmacen::AbreEnModo(qint32 folio, Modo modo)
{
    modo_ = modo;
    if (!Muestra(folio)) {
        modo_ = Modo::Captura;
        habilita();
    }
}

Solicitud SolAlmacen::leePantalla() const
{
    Solicitud s;
    s.folio = txtFolio->text().toInt();
    s.ordenCompra = txtOrdenCompra->text().toInt();
    s.destino = txtDestino->text().toInt();
    s.recibe = txtRecibe->text().trimmed();
    for (int r = 1; r < FG->Rows(); ++r) {
        const QString producto = FG->TextMatrix(r, ColCodigo).trimmed();
        if (producto.isEmpty()) continue;
        Renglon g;
        g.producto = producto;
        g.descripcion = FG->TextMatrix(r, ColDescripcion).trimmed();
        g.unidad = FG->TextMatrix(r, ColUnidad).trimmed();
        g.cantidad = Decimal::parse(FG->TextMatrix(r, ColCantidad).trimmed().remove(u',')).value_or(Decimal());
        g.cuenta = FG->TextMatrix(r, ColCuenta).trimmed();
        g.ccosto = FG->TextMatrix(r, ColCCostos).trimmed();
        s.renglones << g;
    }
    return s;
}

bool SolAlmacen::Guarda()
{
    if (FG->editando()) FG->TerminaEdicion();
    if (mostrada_) {
        if (modo_ == Modo::Captura) return false;
        const QString nuevo = cboSituacion->currentData().toString();
        if (nuevo == mostrada_->estatus) {
            MsgBox(QStringLiteral("Seleccione la situación que se da a la solicitud."), vbInformation, kTituloVentana);
            cboSituacion->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const qint32 folio = mostrada_->folio;
        return conErrores(
            [&] {
                const QString rehusa =
                    CambiaSituacion(gCnn, folio, mostrada_->estatus, nuevo, QDateTime::currentDateTime());
                if (!rehusa.isEmpty()) {
                    MsgBox(rehusa, vbExclamation, kTituloVentana);
                    Muestra(folio);
                    return false;
                }
                MsgBox(QStringLiteral("La Solicitud de Almacén %1 quedó %2.")
                           .arg(folio)
                           .arg(NombreSituacion(nuevo).toUpper()),
                       vbInformation, kTituloVentana);
                CierraVentana(this);
                return true;
            },
            false);
    }
    const Solicitud s = leePantalla();
    return conErrores(
        [&] {
            const Guardado g = SolicitudesAlmacen::Guarda(gCnn, s, QDateTime::currentDateTime());
            if (!g.ok) {
                MsgBox(g.error, vbInformation, kTituloVentana);
                return false;
            }
            if (g.folioMovido)
                MsgBox(QStringLiteral(
                           "Este Documento se registro con el folio [ %1 ] debido a que el folio Anterior [ %2 ] "
                           "ya fue utilizado por otro usuario")
                           .arg(g.folio)
                           .arg(s.folio),
                       vbInformation, kTituloVentana);
            Muestra(g.folio);
            return true;
        },
        false);
}

bool SolAlmacen::Cancela()
{
    if (!mostrada_ || mostrada_->estatus == QLatin1String(kCancelada)) return false;
    const qint32 folio = mostrada_->folio;
    if (MsgBox(QStringLiteral("¿Desea CANCELAR la Solicitud de Almacén %1?").arg(folio), vbYesNo + vbQuestion,
               kTituloVentana) != vbYes)
        return false;
    return conErrores(
        [&] {
            const QString rehusa = CambiaSituacion(gCnn, folio, mostrada_->estatus, QLatin1String(kCancelada),
                                                   QDateTime::currentDateTime());
            if (!rehusa.isEmpty()) MsgBox(rehusa, vbExclamation, kTituloVentana);
            Muestra(folio);
            return rehusa.isEmpty();
        },
        false);
}

void SolAlmacen::Imprime()
{
    if (!mostrada_) return;
    FormatoSolAlmacen::Imprime(mostrada_->folio, eligeFormato);
}

// ---- The layout designer -------------------------------------------------------------------------

Formato_SolAlm::Formato_SolAlm(QWidget* parent) : FrmDisenadorFormato(FormatoSolAlmacen::TablaFormato(), parent)
{
    setObjectName(QStringLiteral("Formato_SolAlm"));
    connect(this, &FrmDisenadorFormato::Ayuda, &StatusHint::instance(), &StatusHint::setText);
}

} // namespace talvero
