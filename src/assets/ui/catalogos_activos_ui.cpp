// frmUbicaciones: the window "Mantenimiento a Tipos de UBICACIONES" (menu Activo_Ubicaciones).
// frmActivo_Grupo: the window "Mantenimiento de Grupos de Activos" (menu Act2).
#include "assets/ui/catalogos_activos_ui.h"

#include "catalogs/ui/ventananivellinea.h"
#include "core/platform/ui/grid.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace talvero {

frmActivo_Grupo::frmActivo_Grupo(QWidget* parent) : VentanaCatalogoRejilla(CatalogosActivos::Grupo(), parent)
{
    // The parent is this window, so Qt deletes the button with it; colocaExtras gives it its
    // place.
    btnSubGrupos = new QPushButton(QStringLiteral("S&ubGrupos"), this);
    btnSubGrupos->setObjectName(QStringLiteral("btnSubGrupos"));
    btnSubGrupos->setFocusPolicy(Qt::TabFocus);
    connect(btnSubGrupos, &QPushButton::clicked, this, [this] { AbreSubGrupos(); });
    // The button and the double click share one method, so its row checks hold for both.
    connect(dtb, &FlexGrid::DblClick, this, [this] { AbreSubGrupos(); });
}

void frmActivo_Grupo::AbreSubGrupos()
{
    const int r = dtb->Row();
    // Nothing opens without a current row, past the last record, or on a record whose saved key is
    // still 0: with 5 records, rows 0 to 4 can open.
    if (r < 0 || r >= catalogo().Registros() || catalogo().ClaveGuardadaDe(r) == 0) return;
    auto* sub = new frmActivo_SubGrupo;
    VentanasArbol::colocaJunto(this, sub);
    // Handed over before this window hides, because the sub-group window is what brings it back on
    // closing.
    sub->FijaVentanaGrupo(this);
    sub->lee_LINEA(catalogo().ClaveDe(r), dtb->TextMatrix(r, 1).trimmed());
    VentanasArbol::oculta(this);
    VentanasArbol::muestra(sub);
}

void frmActivo_Grupo::colocaExtras(int x0, int, int yCuenta)
{
    // A caption 50 pixels wide gives the minimum of 110, one of 100 pixels gives 124.
    btnSubGrupos->setGeometry(
        x0 + 160, yCuenta, std::max(110, btnSubGrupos->fontMetrics().horizontalAdvance(btnSubGrupos->text()) + 24), 26);
}

frmActivo_SubGrupo::frmActivo_SubGrupo(QWidget* parent) : VentanaCatalogoRejilla(CatalogosActivos::SubGrupo(), parent)
{
    lblGrupo = new QLabel(this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    lblDescripcion = new QLabel(this);
    lblDescripcion->setObjectName(QStringLiteral("lblDescripcion"));
    lblDescripcion->setFrameShape(QFrame::Panel);
    lblDescripcion->setFrameShadow(QFrame::Sunken);
    reservaArriba(34);
}

void frmActivo_SubGrupo::lee_LINEA(int grupo, const QString& descripcion)
{
    // The number is padded to three digits: group 7 reads "Grupo: 007".
    lblGrupo->setText(QStringLiteral("Grupo: %1").arg(grupo, 3, 10, QLatin1Char('0')));
    lblDescripcion->setText(descripcion);
    // The parent key is set before any load, so the records are those of this group. The first
    // call stops there; later calls drop the old rows and load again.
    catalogo().FijaPadres({grupo});
    if (listado_) {
        catalogo().Inicializa();
        dtb->setRows(0);
        catalogo().Carga();
    }
    listado_ = true;
}

void frmActivo_SubGrupo::closeEvent(QCloseEvent* event)
{
    VentanaCatalogoRejilla::closeEvent(event);
    // A refused close must leave the group window hidden, so the base class decides first. The
    // QPointer is null if that window is already gone.
    if (event->isAccepted() && grupo_) VentanasArbol::muestra(grupo_);
}

void frmActivo_SubGrupo::colocaExtras(int x0, int yArriba, int)
{
    lblGrupo->setGeometry(x0, yArriba, 120, 24);
    lblDescripcion->setGeometry(x0 + 124, yArriba, std::max(100, dtb->width() - 124), 24);
}

} // namespace talvero
