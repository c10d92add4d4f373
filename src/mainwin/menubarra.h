// The menu-bar control without its widgets: bands (docked bars and pop-up sub-menus), their
// tools, the bar's appearance, and the click of a tool. The menu builder and the editors fill
// it through the calls below; the widget (mainwin/ui/activebar.h) draws it whenever it is told
// to recalculate its layout or apply its appearance, and hands clicks back to it. Tests read the
// model as it stands, without painting anything.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace talvero {

// The light grey that marks the transparent parts of a menu picture.
inline constexpr quint32 kMascaraImagenMenu = 12632256;

struct Herramienta {
    qint32 id = 0;
    QString nombre; // the option key the click reports
    QString caption;
    QString caption2;    // the second caption text: shown as the tool's tip in a tool bar
    QString descripcion; // shown in the status bar while the pointer rests on the tool
    QString imagen;      // the picture's file (empty: none)
    quint32 mascara = kMascaraImagenMenu;
    quint8 estilo = 0, tipoControl = 0, posicionCaption = 0, alineacion = 0;
    int ancho = 0, alto = 0;  // 0: the control's own size
    bool inicioGrupo = false; // a separator goes before it
    bool habilitada = true;
    QString subBanda; // the pop-up band it opens
    QString idTexto() const { return QString::number(id); }
};

struct Banda {
    enum Tipo { Acoplada = 1, Emergente = 2 };
    QString nombre;
    int tipo = Acoplada;
    bool visible = true;
    bool ajusteAcoplada = false; // the second layout switch: the bar takes the window's whole width
    std::deque<Herramienta> herramientas;

    Herramienta& AgregaHerramienta(qint32 id, const QString& nombre);
    Herramienta* Herramienta_(const QString& idTexto);
};

// The captions of one menu (the bar's top menus, or the entries of one pop-up) with an access
// key each, so that Alt and a letter, or the letter inside an open menu, reach them. A caption
// that already marks its key ("&" before a letter or digit) keeps it; any other "&" stands for
// itself. The key is the first free letter that starts a word, else the first free letter or
// digit of the caption; a caption with none free stays without a key.
QStringList ConTeclasDeAcceso(const QStringList& captions);

// One holder of an access key in a window: its caption, whether its key is its own whatever the
// others hold (the record toolbar's letters), whether it is an action (a button, a tool).
struct PiezaConTecla {
    QString caption;
    bool fija = false;
    bool boton = false;
};

// The captions the holders of one window take, in their order, so that every action has an
// access key and no key stands twice: a button without one, or any holder with a key that a
// holder before it keeps, takes the first free letter of its caption (a word's first letter
// preferred). A button that finds none free takes one of its letters from a caption or an
// option, which does without (Tab reaches its field); with none at all it keeps the key it had
// (a key held twice still beats none), and a caption or an option loses it.
QStringList TeclasDeVentana(const QList<PiezaConTecla>& piezas);

class BarraMenu : public QObject {
    Q_OBJECT
public:
    struct Apariencia {
        QString fuente = QStringLiteral("Arial");
        int estiloFuente = 0;         // 1: bold
        quint32 fondo = 0x8000000F;   // system button face
        quint32 letras = 0x80000012;  // system button text
        quint32 resalte = 0x80000014; // system 3-D highlight
        quint32 sombra = 0x80000010;  // system button shadow
    };

    explicit BarraMenu(QObject* parent = nullptr);
    ~BarraMenu() override;

    // Bands.
    int CuentaBandas() const { return int(bandas_.size()); }
    Banda& AgregaBanda(const QString& nombre);
    Banda* BuscaBanda(const QString& nombre);
    const Banda* BuscaBanda(const QString& nombre) const;
    Banda& banda(int i) { return *bandas_.at(size_t(i)); }
    const Banda& banda(int i) const { return *bandas_.at(size_t(i)); }
    void QuitaBandas();

    // Tools of the bar itself (outside any band).
    std::deque<Herramienta>& herramientas() { return herramientas_; }
    const std::deque<Herramienta>& herramientas() const { return herramientas_; }
    Herramienta& AgregaHerramienta(qint32 id, const QString& nombre);
    void QuitaHerramientas();

    // A tool by the text of its id, in any band or on the bar; null when there is none.
    Herramienta* BuscaHerramienta(const QString& idTexto);

    // No band and no bar-level tool.
    bool Vacia() const { return bandas_.empty() && herramientas_.empty(); }

    Apariencia apariencia;
    void AplicaApariencia() { emit aparienciaCambiada(); }
    void RecalculaLayout() { emit layoutCambiado(); }

    // The click on a tool (by id text): reported as ToolClick with the tool's name unless the
    // tool is disabled or missing. True when the click was reported.
    bool Click(const QString& idTexto);

    // The docked bands as an indented text (tests and diagnostics): "[1] visible" or
    // "[6] oculta", then each tool as "  caption <option key>" with " (deshabilitada)" and
    // " {imagen}" as they apply, a "---" line before a tool that begins a group, and the tools
    // of its pop-up band indented below it.
    QString Arbol() const;

signals:
    void ToolClick(const QString& nombre);
    void layoutCambiado();
    void aparienciaCambiada();

private:
    void arbolBanda(const Banda& b, int nivel, QStringList& lineas) const;

    std::vector<std::unique_ptr<Banda>> bandas_;
    std::deque<Herramienta> herramientas_;
};

} // namespace talvero
