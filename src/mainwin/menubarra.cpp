// The menu-bar control's model: bands, tools and clicks.
#include "mainwin/menubarra.h"

#include <QHash>
#include <QStringList>

namespace talvero {

namespace {

// A letter or digit a keyboard types without a dead key: the access keys use only these.
bool teclaSimple(QChar c)
{
    // The limit of 128 is needed because isLetterOrNumber also accepts accented letters: "Ó" (211)
    // is refused here, "O" is not.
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
        // The first single "&" settles the matter, even when no letter follows it: "R & D" has no
        // key. Lower case makes "&A" and "&a" the same key.
        return caption.at(i + 1).isLetterOrNumber() ? caption.at(i + 1).toLower() : QChar();
    }
    return {};
}

// A caption without its access key ("&&" stays).
QString sinTecla(const QString& texto)
{
    QString limpio;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'&' && i + 1 < texto.size() && texto.at(i + 1) != u'&') continue;
        limpio += texto.at(i);
        if (texto.at(i) == u'&') limpio += texto.at(++i);
    }
    return limpio;
}

} // namespace

QStringList TeclasDeVentana(const QList<PiezaConTecla>& piezas)
{
    QStringList captions;
    for (const PiezaConTecla& p : piezas)
        captions << p.caption;
    // Keys are in lower case, and each value is an index into piezas, at or before the piece in
    // hand.
    QHash<QChar, qsizetype> duenos; // who holds each key
    // Writes each held key as a tiny caption such as "&a", the form in which ConTeclasDeAcceso
    // recognises a key as used.
    const auto tomadas = [&duenos] {
        QStringList llaves;
        for (auto it = duenos.cbegin(); it != duenos.cend(); ++it)
            llaves << QStringLiteral("&") + it.key();
        return llaves;
    };
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        const PiezaConTecla& p = piezas.at(i);
        const QChar propia = teclaPropia(p.caption);
        // A fixed piece keeps its key even if another holds it; the others keep theirs only if no
        // earlier piece has it.
        if (p.fija || (!propia.isNull() && !duenos.contains(propia))) {
            if (!propia.isNull()) duenos.insert(propia, i);
            continue;
        }
        // A caption or an option without a key of its own needs none.
        if (propia.isNull() && !p.boton) continue;
        // With its own mark stripped, the caption counts as keyless and gets a free letter; being
        // last in the list, its result is the last one.
        QString libre = ConTeclasDeAcceso(tomadas() + QStringList{sinTecla(p.caption)}).last();
        if (teclaPropia(libre).isNull() && p.boton) {
            // Of its letters, one that a caption or an option holds.
            QStringList cedibles = tomadas();
            // Leaving out the keys of pieces that are neither fixed nor buttons makes those
            // letters look free to this button.
            for (auto it = duenos.cbegin(); it != duenos.cend(); ++it) {
                const PiezaConTecla& d = piezas.at(it.value());
                if (!d.fija && !d.boton) cedibles.removeOne(QStringLiteral("&") + it.key());
            }
            libre = ConTeclasDeAcceso(cedibles + QStringList{sinTecla(p.caption)}).last();
            if (const QChar cedida = teclaPropia(libre); !cedida.isNull()) {
                // The old holder must be found before the button is entered under the same key
                // below. The loop has already passed it, so it ends without a key.
                const qsizetype cede = duenos.value(cedida);
                captions[cede] = sinTecla(piezas.at(cede).caption);
            }
        }
        if (const QChar nueva = teclaPropia(libre); !nueva.isNull()) {
            duenos.insert(nueva, i);
            captions[i] = libre;
        } else if (!propia.isNull() && !p.boton) {
            // No letter was free, so a caption or option drops its repeated key. A button in that
            // position keeps the caption it came with.
            captions[i] = sinTecla(p.caption);
        }
    }
    return captions;
}

QStringList ConTeclasDeAcceso(const QStringList& captions)
{
    QStringList resultado = captions;
    QList<QChar> usadas;
    QList<int> pendientes;
    // Captions that bring a key claim it first, wherever they stand, so a keyless one before them
    // cannot take it.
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
        // The first pass tries only word initials, the second any letter. With "a" in use,
        // "Archivo nuevo" becomes "Archivo &nuevo".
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
        // If "A & B" gets its key at position 0, it comes out as "&A && B".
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
    // Bands are held through pointers, so the reference returned here survives later additions;
    // QuitaBandas ends it.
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
    // The bar's own tools are searched before those in the bands, so they win when an id text is
    // repeated.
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

// Recursion follows subBanda by name and skips names with no band. It stops only where tools name
// no further band, so bands must not lead back to themselves.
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
        // Only docked bands start a tree; other bands appear beneath the tool that names them.
        if (b->tipo != Banda::Acoplada) continue;
        lineas.append(QStringLiteral("[%1] %2").arg(b->nombre,
                                                    b->visible ? QStringLiteral("visible") : QStringLiteral("oculta")));
        arbolBanda(*b, 1, lineas);
    }
    return lineas.join(u'\n');
}

} // namespace talvero
