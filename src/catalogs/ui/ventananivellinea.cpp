// frmLINEA: the window "Mantenimiento de CAPITULO" (menu LINSUB1).
#include "catalogs/ui/ventananivellinea.h"

#include "catalogs/catalogos_definiciones.h"
#include "controls/statushint.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace talvero {

namespace {

// One slot per level, shared by all these windows and returned by reference so the constructor can
// write it. The QPointer turns null by itself when its window is destroyed. Levels out of range
// are clamped: 5 gives the slot of level 4.
QPointer<VentanaNivelLinea>& ventana(int nivel)
{
    static QPointer<VentanaNivelLinea> ventanas[4];
    return ventanas[std::clamp(nivel, 1, 4) - 1];
}

} // namespace

namespace VentanasArbol {

// A window of the tree sits where the one that opened it sits: in the main window's MDI area,
// or on its own.
static QMdiSubWindow* marcoDe(QWidget* w)
{
    // QMdiArea::addSubWindow makes the frame the parent of the widget, so the cast finds it; a
    // null widget or another kind of parent gives null.
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

// Places the new window without showing it. Deletion on close is set on whatever gets closed, the
// MDI frame or the window itself; deleting the frame deletes the window inside, which also empties
// its slot in ventana().
void colocaJunto(QWidget* de, QWidget* nueva)
{
    QMdiSubWindow* marco = marcoDe(de);
    if (marco && marco->mdiArea()) {
        QMdiSubWindow* nuevoMarco = marco->mdiArea()->addSubWindow(nueva);
        nuevoMarco->setAttribute(Qt::WA_DeleteOnClose);
        nuevoMarco->adjustSize();
        return;
    }
    nueva->setAttribute(Qt::WA_DeleteOnClose);
}

void muestra(QWidget* w)
{
    if (!w) return;
    if (QMdiSubWindow* marco = marcoDe(w)) {
        // The frame and its content are both shown, because a child hidden explicitly does not
        // come back with its parent.
        marco->show();
        w->show();
        if (marco->mdiArea()) marco->mdiArea()->setActiveSubWindow(marco);
        return;
    }
    w->show();
    w->activateWindow();
}

void oculta(QWidget* w)
{
    // Hiding only the content would leave an empty frame in the area. With the frame hidden,
    // isVisible() of the content is false too, which closeEvent uses to find the hidden levels.
    if (QMdiSubWindow* marco = marcoDe(w))
        marco->hide();
    else if (w)
        w->hide();
}

bool cierra(QWidget* w)
{
    if (!w) return true;
    // Closing the frame sends a close to its content, which can refuse it; the result is then
    // false. A null window counts as closed.
    if (QMdiSubWindow* marco = marcoDe(w)) return marco->close();
    return w->close();
}

} // namespace VentanasArbol

VentanaNivelLinea::VentanaNivelLinea(int nivel, QWidget* parent)
    : VentanaCatalogoRejilla(Catalogos::NivelLinea(nivel), parent), nivel_(std::clamp(nivel, 1, 4))
{
    // Takes over the slot of its level, so AbreSiguienteNivel and Regresa find this window.
    ventana(nivel_) = this;
    static const char* const nombres[] = {"lblLIN", "lblSLI", "lblSSL"};
    static const char* const claves[] = {"lblLINEA", "lblSLINEA", "lblSSLinea"};
    static const char* const descripciones[] = {"lblLDescripcion", "lblSLDescripcion", "lblSSLDescripcion"};
    // One row of labels for each level above: level 3 gets lblLIN and lblSLI, level 1 none. The
    // three lists grow together, so one index means the same parent in each of them.
    for (int i = 1; i < nivel_; ++i) {
        auto* nombre = new QLabel(Catalogos::NombreNivelArbol(i) + u':', this);
        nombre->setObjectName(QString::fromLatin1(nombres[i - 1]));
        auto* clave = new QLabel(this);
        clave->setObjectName(QString::fromLatin1(claves[i - 1]));
        clave->setFrameShape(QFrame::Panel);
        clave->setFrameShadow(QFrame::Sunken);
        clave->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* descripcion = new QLabel(this);
        descripcion->setObjectName(QString::fromLatin1(descripciones[i - 1]));
        descripcion->setFrameShape(QFrame::Panel);
        descripcion->setFrameShadow(QFrame::Sunken);
        lblNombres << nombre;
        lblClaves << clave;
        lblDescripciones << descripcion;
    }
    // 30 pixels a row, the same step colocaExtras uses, plus 4 of gap: level 3 reserves 64.
    if (nivel_ > 1) reservaArriba(30 * (nivel_ - 1) + 4);

    const auto boton = [this](const QString& nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        // The button is reached with Tab, but a click does not take the focus from the control
        // that has it.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    switch (nivel_) {
    case 1:
        btnSiguiente = boton(QStringLiteral("btnSublineas"), gNombreSLinea);
        break;
    case 2:
        btnAtras = boton(QStringLiteral("btnlineas"), gNombreLinea);
        btnSiguiente = boton(QStringLiteral("btnSSublineas"), gNombreSSLinea);
        btnSiguiente->setVisible(Parametros.EMP_SSlinea);
        break;
    case 3:
        btnAtras = boton(QStringLiteral("btnSublineas"), gNombreSLinea);
        btnSiguiente = boton(QStringLiteral("btnSSSublineas"), gNombreSSSLinea);
        btnSiguiente->setVisible(Parametros.EMP_SSSlinea);
        break;
    default:
        btnAtras = boton(QStringLiteral("btnSSublineas"), gNombreSSLinea);
        btnLineas = boton(QStringLiteral("btnLineas"), gNombreLinea);
        break;
    }
    if (btnSiguiente) {
        connect(btnSiguiente, &QPushButton::clicked, this, [this] { AbreSiguienteNivel(); });
        if (nivel_ == 1) btnSiguiente->installEventFilter(this);
    }
    if (btnAtras) connect(btnAtras, &QPushButton::clicked, this, [this] { Regresa(nivel_ - 1); });
    if (btnLineas) connect(btnLineas, &QPushButton::clicked, this, [this] { Regresa(1); });
    connect(dtb, &FlexGrid::DblClick, this, [this] { AbreSiguienteNivel(); });
}

// The line window's next-level button writes its hint while it has the focus.
bool VentanaNivelLinea::eventFilter(QObject* objeto, QEvent* evento)
{
    // The filter is installed on the button at level 1 only, so this hint appears only there. The
    // event still goes on to the base class.
    if (objeto == btnSiguiente && evento->type() == QEvent::FocusIn)
        StatusHint::instance().setText(QStringLiteral("Click para capturar ") + gNombreSLinea);
    if (objeto == btnSiguiente && evento->type() == QEvent::FocusOut) StatusHint::instance().clear();
    return VentanaCatalogoRejilla::eventFilter(objeto, evento);
}

VentanaNivelLinea::~VentanaNivelLinea() = default;

VentanaNivelLinea* VentanaNivelLinea::Abierta(int nivel)
{
    return ventana(nivel);
}

void VentanaNivelLinea::RecibePadres(const QList<QPair<int, QString>>& padres)
{
    QVariantList claves;
    for (int i = 0; i < padres.size(); ++i) {
        claves << padres.at(i).first;
        if (i < lblClaves.size()) {
            // Pads to three digits: 7 shows as 007, while 1234 stays whole.
            lblClaves.at(i)->setText(QStringLiteral("%1").arg(padres.at(i).first, 3, 10, QLatin1Char('0')));
            lblDescripciones.at(i)->setText(padres.at(i).second);
        }
    }
    // The keys are set before the reload, which would otherwise list the rows of the previous
    // parent. Until the first show they are only stored; showEvent sets mostrada_.
    catalogo().FijaPadres(claves);
    if (mostrada_) Recarga();
}

void VentanaNivelLinea::Recarga()
{
    catalogo().Inicializa();
    // Emptied before Carga, so no row of the former listing is left in the grid.
    dtb->setRows(0);
    catalogo().Carga();
}

bool VentanaNivelLinea::siguienteHabilitado() const
{
    // Checked when opening as well as in the button's visibility, since a double click on the grid
    // gets there without the button. The false of level 4 also keeps AbreSiguienteNivel from
    // asking for level 5, which ventana() would clamp to this same window.
    switch (nivel_) {
    case 1:
        return Parametros.EMP_Slinea;
    case 2:
        return Parametros.EMP_SSlinea;
    case 3:
        return Parametros.EMP_SSSlinea;
    default:
        return false;
    }
}

void VentanaNivelLinea::AbreSiguienteNivel()
{
    if (!siguienteHabilitado()) return;
    const int r = dtb->Row();
    const QString clave = dtb->TextMatrix(r, 0).trimmed();
    if (clave.isEmpty()) return;
    // A row not yet written is no parent: its rows could not be written under it.
    if (r >= catalogo().Registros() || catalogo().ClaveGuardadaDe(r) == 0) return;
    QList<QPair<int, QString>> padres;
    const QVariantList mios = catalogo().Padres();
    for (int i = 0; i < mios.size() && i < lblDescripciones.size(); ++i)
        padres << qMakePair(mios.at(i).toInt(), lblDescripciones.at(i)->text());
    padres << qMakePair(clave.toInt(), dtb->TextMatrix(r, 1).trimmed());

    // The constructor of a new window fills this slot itself. Only a new window is placed; one
    // already open keeps its frame.
    VentanaNivelLinea* abajo = ventana(nivel_ + 1);
    const bool nueva = !abajo;
    if (nueva) {
        switch (nivel_) {
        case 1:
            abajo = new frmSLINEA;
            break;
        case 2:
            abajo = new frmSSLinea;
            break;
        default:
            abajo = new frmSSSLinea;
            break;
        }
        VentanasArbol::colocaJunto(this, abajo);
    }
    // The parents are handed over while both windows are out of sight, so a reused window is
    // listed again before the user sees it.
    VentanasArbol::oculta(this);
    abajo->RecibePadres(padres);
    VentanasArbol::muestra(abajo);
}

void VentanaNivelLinea::Regresa(int destino)
{
    // A QPointer, because closing this window can run code that destroys others.
    QPointer<VentanaNivelLinea> arriba = ventana(destino);
    // Tells closeEvent not to close the hidden levels above. Without it, going back from level 2
    // would also close the line window about to be shown. The flag can be cleared after the close
    // because WA_DeleteOnClose deletes later, from the event loop.
    regresando_ = true;
    VentanasArbol::cierra(this);
    regresando_ = false;
    if (!arriba) return;
    // The lines come back listed afresh; a lower level as it was left.
    if (destino == 1 && nivel_ == 2) arriba->Recarga();
    VentanasArbol::muestra(arriba);
}

void VentanaNivelLinea::showEvent(QShowEvent* event)
{
    VentanaCatalogoRejilla::showEvent(event);
    mostrada_ = true;
}

void VentanaNivelLinea::closeEvent(QCloseEvent* event)
{
    // Both values are taken before the base class handles the close, so they describe the window
    // as it was.
    const bool visible = isVisible();
    const bool vacia = catalogo().Registros() == 0;
    VentanaCatalogoRejilla::closeEvent(event);
    if (!event->isAccepted() || regresando_) return;
    // The sub-line window takes the hidden line window with it; an empty third or fourth level
    // that the user agreed to leave takes the hidden levels above it.
    const bool llevaArriba = nivel_ == 2 || (vacia && (nivel_ == 4 || (nivel_ == 3 && visible)));
    // An empty level 4 closes the hidden levels 3, 2 and 1; with rows in it, they stay open. Level
    // 3 must also be visible, so when level 4 closes it hidden it does not start a second round.
    if (!llevaArriba) return;
    // Goes from the nearest level up and skips any window the user can still see.
    for (int n = nivel_ - 1; n >= 1; --n)
        if (VentanaNivelLinea* w = ventana(n); w && !w->isVisible()) VentanasArbol::cierra(w);
}

void VentanaNivelLinea::colocaExtras(int x0, int yArriba, int yCuenta)
{
    // The description runs to the right edge of the grid, but is at least 100 wide: a grid of 600
    // gives 410, one of 250 gives 100.
    for (int i = 0; i < lblNombres.size(); ++i) {
        const int y = yArriba + 30 * i;
        lblNombres.at(i)->setGeometry(x0, y, 120, 24);
        lblClaves.at(i)->setGeometry(x0 + 124, y, 60, 24);
        lblDescripciones.at(i)->setGeometry(x0 + 190, y, std::max(100, dtb->width() - 190), 24);
    }
    // The level buttons between the record count and the print button.
    int x = x0 + 160;
    // Null buttons take no space. A text 60 wide gives the minimum of 110; one 120 wide gives 144,
    // and the next button starts 152 further on. A hidden btnSiguiente leaves no gap, being last.
    for (QPushButton* b : {btnAtras, btnLineas, btnSiguiente}) {
        if (!b) continue;
        const int ancho = std::max(110, b->fontMetrics().horizontalAdvance(b->text()) + 24);
        b->setGeometry(x, yCuenta, ancho, 26);
        x += ancho + 8;
    }
}

} // namespace talvero
