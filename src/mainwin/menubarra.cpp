// The menu-bar control's model: bands, tools and clicks.
#include "mainwin/menubarra.h"

#include <QStringList>

namespace talvero {

Herramienta& Banda::AgregaHerramienta(qint32 id, const QString& nombre)
{
    Herramienta& h = herramientas.emplace_back();
    h.id = id;
    h.nombre = nombre;
    return h;
}

Herramienta* Banda::Herramienta_(const QString& idTexto)
{
    for (Herramienta& h : herramientas)
        if (h.idTexto() == idTexto) return &h;
    return nullptr;
}

BarraMenu::BarraMenu(QObject* parent) : QObject(parent) {}
BarraMenu::~BarraMenu() = default;

Banda& BarraMenu::AgregaBanda(const QString& nombre)
{
    bandas_.push_back(std::make_unique<Banda>());
    bandas_.back()->nombre = nombre;
    return *bandas_.back();
}

Banda* BarraMenu::BuscaBanda(const QString& nombre)
{
    for (auto& b : bandas_)
        if (b->nombre.compare(nombre, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

const Banda* BarraMenu::BuscaBanda(const QString& nombre) const
{
    return const_cast<BarraMenu*>(this)->BuscaBanda(nombre);
}

void BarraMenu::QuitaBandas()
{
    bandas_.clear();
}

Herramienta& BarraMenu::AgregaHerramienta(qint32 id, const QString& nombre)
{
    Herramienta& h = herramientas_.emplace_back();
    h.id = id;
    h.nombre = nombre;
    return h;
}

void BarraMenu::QuitaHerramientas()
{
    herramientas_.clear();
}

Herramienta* BarraMenu::BuscaHerramienta(const QString& idTexto)
{
    for (Herramienta& h : herramientas_)
        if (h.idTexto() == idTexto) return &h;
    for (auto& b : bandas_)
        if (Herramienta* h = b->Herramienta_(idTexto)) return h;
    return nullptr;
}

bool BarraMenu::Click(const QString& idTexto)
{
    const Herramienta* h = BuscaHerramienta(idTexto);
    if (!h || !h->habilitada) return false;
    emit ToolClick(h->nombre);
    return true;
}

void BarraMenu::arbolBanda(const Banda& b, int nivel, QStringList& lineas) const
{
    const QString sangria(nivel * 2, u' ');
    for (const Herramienta& h : b.herramientas) {
        QString l = sangria + h.caption;
        if (!h.nombre.isEmpty()) l += QStringLiteral(" <%1>").arg(h.nombre);
        if (!h.habilitada) l += QStringLiteral(" (deshabilitada)");
        if (!h.imagen.isEmpty()) l += QStringLiteral(" {imagen}");
        if (h.inicioGrupo) lineas.append(sangria + QStringLiteral("---"));
        lineas.append(l);
        if (h.subBanda.isEmpty()) continue;
        if (const Banda* sub = BuscaBanda(h.subBanda)) arbolBanda(*sub, nivel + 1, lineas);
    }
}

QString BarraMenu::Arbol() const
{
    QStringList lineas;
    for (const auto& b : bandas_) {
        if (b->tipo != Banda::Acoplada) continue;
        lineas.append(QStringLiteral("[%1] %2").arg(b->nombre, b->visible ? QStringLiteral("visible")
                                                                          : QStringLiteral("oculta")));
        arbolBanda(*b, 1, lineas);
    }
    return lineas.join(u'\n');
}

} // namespace talvero
