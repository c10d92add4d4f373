// frmAdminUsuarios: the window "Administrador de usuarios" (menu FRMADMINUSUARIOS).
#include "mainwin/ui/frmadminusuarios.h"

#include "controls/statushint.h"
#include "mainwin/administracion.h"
#include "mainwin/despachador.h"
#include "mainwin/menubarra.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/administracion_ui.h"

#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

namespace {

// One tool of a submenu. The name identifies the click and the option opens the window; they may
// differ, as CATUSUARIOS opens CATUSUARIOSNEW. Captions hold accents and are read as UTF-8, the
// other two as Latin-1.
struct HerramientaAdmin {
    const char* nombre;
    const char* caption;
    const char* opcion; // the dispatcher's key of the window it opens
};

// Names here must be in capitals, because the lookup uppercases the clicked name before comparing.
constexpr HerramientaAdmin kCatalogos[] = {
    {"ID_CATMENU", "Opciones de menú", "ID_CATMENU"},
    {"CATUSUARIOS", "Usuarios", "CATUSUARIOSNEW"},
    {"CAT_GRUPOS", "Grupos de usuarios", "CAT_GRUPOS"},
};
constexpr HerramientaAdmin kPermisos[] = {
    {"ID_FRMPERMISOSMENU", "Permisos por usuario o por grupo", "ID_FRMPERMISOSMENU"},
};

} // namespace

// Searches both tables in turn, ignoring the case of the name given: "cat_grupos" yields
// CAT_GRUPOS. A name in neither table, such as a submenu's own heading, yields an empty string.
QString frmAdminUsuarios::OpcionDeHerramienta(const QString& herramienta)
{
    const QString nombre = herramienta.toUpper();
    for (const HerramientaAdmin& h : kCatalogos)
        if (nombre == QLatin1String(h.nombre)) return QLatin1String(h.opcion);
    for (const HerramientaAdmin& h : kPermisos)
        if (nombre == QLatin1String(h.nombre)) return QLatin1String(h.opcion);
    return {};
}

frmAdminUsuarios::frmAdminUsuarios(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmAdminUsuarios"));
    setWindowTitle(QStringLiteral("Administrador de usuarios"));
    ActiveBar1 = new ActiveBar(this);
    ActiveBar1->setObjectName(QStringLiteral("ActiveBar1"));
    auto* titulo = new QLabel(QStringLiteral("Administrador de usuarios"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    auto* nota = new QLabel(QStringLiteral("Elija en el menú el catálogo o los permisos que desea administrar."), this);
    nota->setAlignment(Qt::AlignCenter);
    nota->setWordWrap(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);
    raiz->addWidget(ActiveBar1);
    raiz->addStretch();
    raiz->addWidget(titulo);
    raiz->addWidget(nota);
    raiz->addStretch();
    ConstruyeBarra();
    connect(ActiveBar1, &ActiveBar::ToolClick, this, &frmAdminUsuarios::ActiveBar1_ToolClick);
    FijaTamano(460, 220);
    // Runs after ConstruyeBarra, so the model already holds its bands and tools when the menu
    // options are loaded.
    Administracion::Protegido([this] { MenuModulo::CargaOpcionesMenu(ActiveBar1->modelo()); });
}

// The bar as laid out at design time: "Catálogos" and "Permisos" with their tools, and "Salir".
// A tool whose window the session user may not use shows disabled.
void frmAdminUsuarios::ConstruyeBarra()
{
    BarraMenu& barra = ActiveBar1->modelo();
    Banda& principal = barra.AgregaBanda(QStringLiteral("1"));
    // Adds a heading to the main band and a popup band linked to it by the id as text. Tools are
    // numbered on from the heading: 10 gives band "10" with tools 11, 12 and 13. The next heading
    // is 20, so a tenth tool under "Catálogos" would collide with it.
    const auto submenu = [&](qint32 id, const QString& caption, const auto& herramientas) {
        Herramienta& h = principal.AgregaHerramienta(id, caption);
        h.caption = caption;
        h.subBanda = QString::number(id);
        Banda& emergente = barra.AgregaBanda(h.subBanda);
        emergente.tipo = Banda::Emergente;
        qint32 n = id;
        for (const HerramientaAdmin& d : herramientas) {
            Herramienta& t = emergente.AgregaHerramienta(++n, QLatin1String(d.nombre));
            t.caption = t.caption2 = QString::fromUtf8(d.caption);
            // Starts as false, so a permission check that does not complete leaves the tool
            // disabled.
            bool permitido = false;
            Administracion::Protegido([&] { permitido = Administracion::TienePermiso({QLatin1String(d.opcion)}); });
            t.habilitada = permitido;
        }
    };
    submenu(10, QStringLiteral("Catálogos"), kCatalogos);
    submenu(20, QStringLiteral("Permisos"), kPermisos);
    // This name is what the click handler compares to close the window, so both must change
    // together.
    Herramienta& salir = principal.AgregaHerramienta(30, QStringLiteral("Salir"));
    salir.caption = QStringLiteral("Salir");
    // Comes last, once the bands and tools are all in the model.
    barra.RecalculaLayout();
}

// Salir is handled first because it has no entry in the tables. Other names are translated to a
// dispatcher option, and those without one, such as the headings, do nothing.
void frmAdminUsuarios::ActiveBar1_ToolClick(const QString& nombre)
{
    if (nombre.compare(QLatin1String("SALIR"), Qt::CaseInsensitive) == 0) {
        Administracion::CierraVentana(this);
        return;
    }
    const QString opcion = OpcionDeHerramienta(nombre);
    if (!opcion.isEmpty()) Despachador::EjecutaOpcion(opcion);
}

void frmAdminUsuarios::Activada()
{
    StatusHint::instance().setText(QStringLiteral("Administrador de usuarios"));
}

} // namespace talvero
