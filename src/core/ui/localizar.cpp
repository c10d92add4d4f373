#include "core/ui/localizar.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/ccuerpodetalle_valores.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/parametros.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"
#include "core/ui/punteroespera.h"
#include "core/sesion/session.h"
#include "core/platform/vbkeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvero {
namespace {

constexpr int kFilasMinimas = 11; // a heading and ten rows at least
constexpr int kLargoBusqueda = 100;

QString sinBlancosFinales(QString texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// Runs a search's statement with the error handler's protocol: the failed step runs again
// while the person asks to reconnect (a few times at most); nullopt when it gave up. A closed
// connection is opened again only on a database that is there, as the login opens it: opening
// a missing database file by its path would leave an empty one in its place.
std::optional<db::Recordset> ejecutaBusqueda(db::Connection& cnn, const ConsultaLocalizar& consulta)
{
    std::optional<db::Recordset> filas;
    const bool ejecutada = documento::conReintentos([&] {
        if (!cnn.isOpen()) ModContabilidad::AbreExistente(cnn, cnn.info());
        filas = cnn.execute(consulta.sql, consulta.valores);
    });
    return ejecutada ? std::move(filas) : std::nullopt;
}

} // namespace

// ---- The shared dialog --------------------------------------------------------------------------

LocalizarBase::LocalizarBase(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Localizar"));
    setObjectName(QStringLiteral("Localizar"));

    encabezado_ = new QLabel(this);
    LetraDeEncabezado(encabezado_, 1.15);

    rtxtbox1 = new QLineEdit(this);
    rtxtbox1->setObjectName(QStringLiteral("rtxtbox1"));
    rtxtbox1->setMaxLength(kLargoBusqueda);
    const QString ayuda = QStringLiteral("Teclee el texto o parte del texto que debe de contener la descripción");
    rtxtbox1->setToolTip(ayuda);
    rtxtbox1->setPlaceholderText(ayuda);
    rtxtbox1->setClearButtonEnabled(true);

    Command1 = new QPushButton(QStringLiteral("Buscar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    Fg = new FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setFixedRows(1);
    Fg->setFixedCols(0);
    Fg->setEditable(false);
    Fg->setFlexSelectionMode(flexSelectionByRow);
    Fg->setExplorerBar(flexExSort);
    Fg->setTabKeyNavigation(false);
    Fg->horizontalHeader()->setStretchLastSection(true);
    Fg->setAutoResize(false); // each search lays out the columns after filling them

    Label1 = new QLabel(QStringLiteral("Registros:"), this);
    Cantidad = new QLabel(QStringLiteral("0"), this);
    Cantidad->setObjectName(QStringLiteral("Cantidad"));

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(rtxtbox1, 1);
    busqueda->addWidget(Command1);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(Label1);
    pie->addWidget(Cantidad);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(encabezado_);
    todo->addLayout(busqueda);
    todo->addWidget(Fg, 1);
    todo->addLayout(pie);
    resize(620, 430);

    setTabOrder(rtxtbox1, Fg);
    setTabOrder(Fg, Command1);

    // Keys typed on the button move the focus like Tab and Shift+Tab.
    rGenerales::InstalaTeclaComoTabEn(Command1, new rGenerales::TeclaComoTabFiltro(this));
    rtxtbox1->installEventFilter(this);
    Fg->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &LocalizarBase::Busca);
    connect(Fg, &FlexGrid::DblClick, this, [this] {
        if (Fg->MouseRow() > 0) eligeRenglon();
    });
    connect(Fg, &FlexGrid::KeyDown, this, [this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            KeyCode = 0;
            eligeRenglon();
        } else if (KeyCode == vbKeyEscape) {
            KeyCode = 0;
            rtxtbox1->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(Fg, &FlexGrid::MouseMove, this,
            [this](int row, int) { Fg->setToolTipText(row > 0 ? Fg->TextMatrix(row, 1) : QString()); });
}

int LocalizarBase::faIndice(int Fila, int Col) const
{
    return Fila * Fg->Cols() + Col;
}

void LocalizarBase::Unload()
{
    hide();
    FldTxtBUS.clear();
    if (auto* principal = qobject_cast<QMainWindow*>(registeredMainWindow()))
        if (principal->statusBar()) principal->statusBar()->clearMessage();
}

QString LocalizarBase::EligeCodigo()
{
    CodigoSalida = 0;
    exec();
    Unload();
    const QString codigo = CodigoSalida.toString().trimmed();
    return codigo == QLatin1String("0") ? QString() : codigo;
}

void LocalizarBase::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Busca();
}

void LocalizarBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ultimaBusqueda_.clear(); // each showing searches afresh
    Busca();
    rtxtbox1->setFocus(Qt::OtherFocusReason);
    rtxtbox1->selectAll();
}

void LocalizarBase::alEntrarALista()
{
    if (Fg->Rows() > 1 && (Fg->currentRow() < 0)) Fg->setRow(1);
}

bool LocalizarBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rtxtbox1 && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the dialog searches; the dialog losing the
        // active window (or being closed) does not.
        const auto razon = static_cast<QFocusEvent*>(event)->reason();
        if (!buscaHecha_ && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason && isVisible())
            Busca();
        buscaHecha_ = false;
    } else if (watched == rtxtbox1 && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            Busca();
            buscaHecha_ = rtxtbox1->hasFocus(); // the focus-out that follows needs no search
            Fg->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Escape:
            reject(); // closing without choosing leaves CodigoSalida as the caller set it
            return true;
        default:
            break;
        }
    } else if (watched == Fg && event->type() == QEvent::FocusIn) {
        alEntrarALista();
    }
    return QDialog::eventFilter(watched, event);
}

void LocalizarBase::keyPressEvent(QKeyEvent* event)
{
    // Enter never closes the dialog by itself: only a chosen row does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LocalizarBase::muestraFilas(const QStringList& titulos, const QList<QStringList>& filas)
{
    Fg->setRows(1);
    Fg->setCols(int(titulos.size()));
    Fg->Clear();
    Fg->setRows(std::max(int(filas.size()) + 1, kFilasMinimas));
    for (int c = 0; c < titulos.size(); ++c)
        Fg->setTextMatrix(0, c, titulos.at(c));
    Fg->setTextos(1, filas);
    Cantidad->setText(QString::number(filas.size()));
    if (!filas.isEmpty()) Fg->setRow(1);
}

bool LocalizarBase::muestraLaBusqueda(const QString& texto) const
{
    return !Fg->TextMatrix(1, 0).trimmed().isEmpty() && texto == ultimaBusqueda_;
}

void LocalizarBase::eligeRenglon()
{
    const int row = Fg->Row();
    if (row <= 0) return; // the heading row
    const QString clave = Fg->TextMatrix(row, 0);
    if (!clave.trimmed().isEmpty()) {
        CodigoSalida = sinBlancosFinales(clave);
        Descripcion = sinBlancosFinales(Fg->TextMatrix(row, 1));
    }
    accept();
}

// ---- Localizar ------------------------------------------------------------------------------------

Localizar::Localizar(QWidget* parent) : LocalizarBase(parent) {}

QString Localizar::Elige(QWidget* parent, const LocalizarCampos& campos, const QString& busqueda)
{
    Localizar dialogo(parent);
    static_cast<LocalizarCampos&>(dialogo) = campos;
    dialogo.FldTxtBUS = busqueda;
    return dialogo.EligeCodigo();
}

void Localizar::showEvent(QShowEvent* event)
{
    ajustaColumnas(170);
    LocalizarBase::showEvent(event);
}

void Localizar::Unload()
{
    LocalizarBase::Unload();
    FldSQlstr.clear();
    FldFiltro.clear();
    FldFiltroValores.clear();
}

void Localizar::ajustaColumnas(int margen)
{
    if (Fg->Cols() < 2) return;
    // Wide enough for the key length the caller gave, and never narrower than the heading.
    const int titulo = Fg->TwipsDePixeles(Fg->fontMetrics().horizontalAdvance(Fg->TextMatrix(0, 0)) + 16);
    const int clave = std::max(FldCveMaxLen * 120 + margen, titulo);
    Fg->setColWidth(0, clave);
    // The description takes the rest of the list's width (the last column stretches to it);
    // with a third column, two thirds of it.
    if (Fg->Cols() > 2) {
        const int ancho = Fg->TwipsDePixeles(Fg->viewport()->width());
        Fg->setColWidth(1, std::max(0, (ancho - clave) * 2 / 3));
    }
}

void Localizar::Busca()
{
    PunteroEspera espera;
    const bool enlace = Parametros.EMP_EnlaceContable;
    if (enlace) ModContabilidad::AbreConexionContable();
    encabezado_->setText(FldEnca);
    setWindowTitle(FldEnca.trimmed().isEmpty() ? QStringLiteral("Localizar") : FldEnca);
    if (!FldTxtBUS.trimmed().isEmpty()) {
        rtxtbox1->setText(FldTxtBUS);
        FldTxtBUS.clear();
    }
    const QString texto = rtxtbox1->text().trimmed();
    const bool mostrada = muestraLaBusqueda(texto);
    // The link could not open the accounting database: it has said so, and the list keeps
    // what it showed.
    const bool sinContabilidad = BDConta == 1 && enlace && !gCnnContable.isOpen();
    if (!mostrada && sinContabilidad) ultimaBusqueda_.clear();
    if (!mostrada && !sinContabilidad) {
        ultimaBusqueda_ = texto;
        if (!PalabrasDeBusqueda(texto).isEmpty() && FldCveMaxLen == 0) FldCveMaxLen = 2;
        ultimaConsulta_ = ConsultaLocalizarLista(*this, texto);
        const std::optional<db::Recordset> rs = ejecutaBusqueda(BDConta == 1 ? gCnnContable : gCnn, ultimaConsulta_);
        if (rs) {
            QList<QStringList> filas;
            for (const QVariantList& registro : rs->rows()) {
                QStringList fila;
                for (const QVariant& valor : registro)
                    fila << FlexGrid::textoDeValor(valor);
                if (!fila.isEmpty()) fila[0] = fila[0].trimmed();
                filas << fila;
            }
            QStringList titulos{QStringLiteral("Clave"), QStringLiteral("Descripción")};
            if (!FldName1.trimmed().isEmpty()) titulos << FldName1;
            muestraFilas(titulos, filas);
            ajustaColumnas(120);
        } else {
            ultimaBusqueda_.clear(); // the list keeps what it showed; the next try searches again
        }
    }
    if (enlace) ModContabilidad::CierraConexionContable();
}

// ---- LocalizarProd --------------------------------------------------------------------------------

LocalizarProd::LocalizarProd(QWidget* parent) : LocalizarBase(parent)
{
    setWindowTitle(QStringLiteral("Localizar"));
    encabezado_->setText(QStringLiteral("Catálogo de Productos"));
}

QString LocalizarProd::Elige(QWidget* parent)
{
    LocalizarProd dialogo(parent);
    return dialogo.EligeCodigo();
}

void LocalizarProd::Busca()
{
    PunteroEspera espera;
    if (!FldTxtBUS.trimmed().isEmpty()) {
        rtxtbox1->setText(FldTxtBUS);
        FldTxtBUS.clear();
    }
    // Showing the dialog searches, and so does its activation that follows: the second finds the
    // list showing that search already.
    const QString texto = rtxtbox1->text();
    if (muestraLaBusqueda(texto)) return;
    ultimaBusqueda_.clear();
    const std::optional<db::Recordset> rs = ejecutaBusqueda(gCnn, ConsultaLocalizarProd(texto));
    if (!rs) return; // the list keeps what it showed; the next try searches again
    QList<QStringList> filas;
    for (const QVariantList& registro : rs->rows()) {
        QStringList fila;
        for (const QVariant& valor : registro)
            fila << FlexGrid::textoDeValor(valor);
        filas << fila;
    }
    muestraFilas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad")}, filas);
    ultimaBusqueda_ = texto;
    const int ancho = Fg->TwipsDePixeles(Fg->viewport()->width());
    Fg->setColWidth(0, ancho / 5);
    Fg->setColWidth(1, ancho * 3 / 5); // the unit takes the rest
}

} // namespace talvero
