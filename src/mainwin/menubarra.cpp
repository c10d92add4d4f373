// The menu-bar control's model: bands, tools and clicks.
#include "mainwin/menubarra.h"

#include <QStringList>

namespace talvero {

namespace {

// A letter or digit a keyboard types without a dead key: the access keys use only these.
bool teclaSimple(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The caption's own key: the character after a single "&" (a doubled one stands for itself).
QChar teclaPropia(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).isLetterOrNumber() ? caption.at(i + 1).toLower() : QChar();
    }
    return {};
}

} // namespace

QStringList ConTeclasDeAcceso(const QStringList& captions)
{
    QStringList resultado = captions;
    QList<QChar> usadas;
    QList<int> pendientes;
    for (int i = 0; i < captions.size(); ++i) {
        const QChar propia = teclaPropia(captions.at(i));
        if (propia.isNull())
            pendientes << i;
        else
            usadas << propia;
    }
    for (const int i : pendientes) {
        const QString& texto = captions.at(i);
        int lugar = -1;
        for (int pasada = 0; pasada < 2 && lugar < 0; ++pasada)
            for (qsizetype j = 0; j < texto.size(); ++j) {
                const QChar c = texto.at(j);
                const bool iniciaPalabra = j == 0 || texto.at(j - 1).isSpace();
                if ((pasada == 0 && !iniciaPalabra) || !teclaSimple(c) || usadas.contains(c.toLower())) continue;
                lugar = int(j);
                break;
            }
        if (lugar >= 0) usadas << texto.at(lugar).toLower();
        // A doubled "&" already stands for itself; a single one is doubled so that it does too.
        QString conTecla;
        for (qsizetype j = 0; j < texto.size(); ++j) {
            if (j == lugar) conTecla += u'&';
            if (texto.at(j) != u'&') {
                conTecla += texto.at(j);
                continue;
            }
            conTecla += QStringLiteral("&&");
            if (j + 1 < texto.size() && texto.at(j + 1) == u'&') ++j;
        }
        resultado[i] = conTecla;
    }
    return resultado;
}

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
    const QString sangria(qsizetype(nivel) * 2, u' ');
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
        lineas.append(QStringLiteral("[%1] %2").arg(b->nombre,
                                                    b->visible ? QStringLiteral("visible") : QStringLiteral("oculta")));
        arbolBanda(*b, 1, lineas);
    }
    return lineas.join(u'\n');
}

} // namespace talvero
