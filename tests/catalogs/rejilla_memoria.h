// The grid catalog engine without widgets: a grid held in memory that behaves as the window's
// grid does (a removed row above the cursor moves the cursor up with its row; a commit runs the
// engine's handler and stores the text unless cancelled), a window that records what it was
// told, and a user who clicks, types and presses keys the way the window forwards them.
#pragma once

#include "catalogs/catalogorejilla.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace talvero::test {

class RejillaMemoria : public RejillaCatalogo {
public:
    explicit RejillaMemoria(int columnas) : columnas_(columnas) {}

    CatalogoRejilla* catalogo = nullptr;
    bool editando = false;
    QString edicion;
    std::optional<QString> casilla; // a check cell's new value while it is committed
    bool seleccionada = false;      // the editor's text is all selected: a key replaces it
    quint32 colorCursor = 0;

    int Renglones() const override { return int(celdas_.size()); }
    void FijaRenglones(int n) override
    {
        while (celdas_.size() < n)
            AgregaRenglon();
        while (celdas_.size() > n)
            celdas_.removeLast();
        r_ = std::min(r_, std::max(0, n - 1));
    }
    void AgregaRenglon() override { celdas_ << QStringList(columnas_); }
    void QuitaRenglon(int r) override
    {
        if (r < 0 || r >= celdas_.size()) return;
        celdas_.removeAt(r);
        if (r_ > r) --r_;
        r_ = std::min(r_, std::max(0, int(celdas_.size()) - 1));
    }
    int Renglon() const override { return r_; }
    int Columna() const override { return c_; }
    void Coloca(int r, int c) override
    {
        if (r >= 0 && r < celdas_.size()) r_ = r;
        if (c >= 0 && c < columnas_) c_ = c;
    }
    QString Texto(int r, int c) const override
    {
        return r >= 0 && r < celdas_.size() && c >= 0 && c < columnas_ ? celdas_.at(r).at(c) : QString();
    }
    void FijaTexto(int r, int c, const QString& texto) override
    {
        if (r >= 0 && r < celdas_.size() && c >= 0 && c < columnas_) celdas_[r][c] = texto;
    }
    QString TextoEdicion() const override
    {
        if (casilla) return *casilla;
        return editando ? edicion : Texto(r_, c_);
    }
    bool Editando() const override { return editando; }
    void TerminaEdicion() override
    {
        if (!editando) return;
        bool cancelar = false;
        const int r = r_, c = c_;
        catalogo->AlConfirmarCelda(r, c, cancelar);
        if (!cancelar) FijaTexto(r, c, edicion);
        editando = false;
        seleccionada = false;
        catalogo->AlTerminarEdicion();
    }
    void CancelaEdicion() override
    {
        if (!editando) return;
        editando = false;
        seleccionada = false;
        catalogo->AlTerminarEdicion();
    }
    // The window's grid opens the editor again once the user's action is over (the event loop
    // turns): here when the user's next step begins or the test says so (abrePendiente), on
    // the same cell only.
    void ReabreEdicion(const QString& texto) override { reabrir_ = Reapertura{r_, c_, texto}; }
    void abrePendiente()
    {
        if (!reabrir_) return;
        const Reapertura p = *std::exchange(reabrir_, std::nullopt);
        if (p.r != r_ || p.c != c_) return;
        editando = true;
        edicion = p.texto;
        seleccionada = true;
        catalogo->AlIniciarEdicion(r_, c_);
    }
    void FijaColorFondo(int, int, quint32) override {}
    void FijaColorTexto(int, int, quint32) override {}
    void FijaColorCursor(quint32 rgb) override { colorCursor = rgb; }
    void Redibuja() override {}

private:
    struct Reapertura {
        int r, c;
        QString texto;
    };
    int columnas_;
    QList<QStringList> celdas_;
    int r_ = 0, c_ = 0;
    std::optional<Reapertura> reabrir_;
};

class VentanaMemoria : public VentanaCatalogo {
public:
    enum class Foco { Ninguno, Rejilla, Barra };
    Foco foco = Foco::Ninguno;
    bool barra = true;
    QString pista;
    int total = -1;
    int cierres = 0;
    int respuestaLocaliza = 0;
    LocalizarCampos camposLocaliza;

    void FocoARejilla() override { foco = Foco::Rejilla; }
    void FocoABarra() override { foco = Foco::Barra; }
    void HabilitaBarra(bool habilitada) override { barra = habilitada; }
    bool BarraHabilitada() const override { return barra; }
    void Pista(const QString& texto) override { pista = texto; }
    void MuestraTotal(int registros) override { total = registros; }
    void Cierra() override { ++cierres; }
    int Localiza(const LocalizarCampos& campos, const QString&) override
    {
        camposLocaliza = campos;
        return respuestaLocaliza;
    }
};

// The user, as the window forwards the grid's events to the engine. Each step begins where
// the event loop has left the grid (a refused edit open again).
class UsuarioRejilla {
public:
    UsuarioRejilla(CatalogoRejilla& catalogo, RejillaMemoria& rejilla) : cat_(catalogo), g_(rejilla)
    {
        g_.catalogo = &catalogo;
    }

    // A mouse click on a cell.
    void pulsa(int r, int c)
    {
        g_.abrePendiente();
        bool cancelar = false;
        cat_.AlPulsarCelda(r, c, cancelar);
        if (!cancelar) cat_.MueveComoUsuario(r, c);
    }
    // Characters typed into the current cell: the first opens the editor (the text typed
    // replaces the cell's), each goes through the typing filter; "\b" is Backspace.
    void teclea(const QString& texto)
    {
        g_.abrePendiente();
        for (QChar ch : texto) {
            int tecla = ch.unicode();
            if (!g_.editando) {
                cat_.CaracterEnRejilla(tecla);
                if (tecla == 0) continue;
                cat_.AlIniciarEdicion(g_.Renglon(), g_.Columna());
                g_.editando = true;
                g_.edicion.clear();
            }
            cat_.CaracterEnEdicion(tecla);
            if (tecla == 0) continue;
            if (std::exchange(g_.seleccionada, false)) {
                g_.edicion.clear(); // the key replaces the selected text
                if (tecla == 8) continue;
            }
            if (tecla == 8)
                g_.edicion.chop(1);
            else
                g_.edicion += QChar(tecla);
        }
    }
    // Enter: in the editor, or on the grid.
    void enter() { tecla(13); }
    // A key going down (arrows 37-40, Esc 27, Supr 46): in the editor or on the grid; what the
    // handlers leave unconsumed the grid does itself (arrows move, Esc is a character).
    void tecla(int codigo)
    {
        g_.abrePendiente();
        if (g_.editando) {
            cat_.TeclaEnEdicion(codigo);
            if (codigo == 0) return;
            if (codigo == 27) {
                g_.CancelaEdicion();
                return;
            }
            g_.TerminaEdicion();
        }
        cat_.TeclaEnRejilla(codigo);
        if (codigo == 0) return;
        int caracter = codigo;
        if (codigo == 13 || codigo == 27) {
            cat_.CaracterEnRejilla(caracter);
            return;
        }
        const int r = g_.Renglon(), c = g_.Columna();
        if (codigo == 38 && r > 0) cat_.MueveComoUsuario(r - 1, c);
        if (codigo == 40 && r + 1 < g_.Renglones()) cat_.MueveComoUsuario(r + 1, c);
        if (codigo == 37 && c > 0) cat_.MueveComoUsuario(r, c - 1);
        if (codigo == 39 && c + 1 < 3) cat_.MueveComoUsuario(r, c + 1);
        if (codigo == 46) {
            bool cancelar = false;
            cat_.AntesDeBorrarRenglon(r, cancelar);
            if (!cancelar) g_.QuitaRenglon(r);
        }
    }
    // A click on a check cell: its own edit with the toggled value.
    void marca(int r, int c)
    {
        pulsa(r, c);
        cat_.AlIniciarEdicion(r, c);
        g_.casilla = g_.Texto(r, c).toInt() != 0 ? QStringLiteral("0") : QStringLiteral("1");
        bool cancelar = false;
        cat_.AlConfirmarCelda(r, c, cancelar);
        if (!cancelar) g_.FijaTexto(r, c, *g_.casilla);
        g_.casilla.reset();
        cat_.AlTerminarEdicion();
    }
    // Types a text into a cell and presses Enter.
    void captura(int r, int c, const QString& texto)
    {
        if (g_.Renglon() != r || g_.Columna() != c) pulsa(r, c);
        teclea(texto);
        enter();
    }

private:
    CatalogoRejilla& cat_;
    RejillaMemoria& g_;
};

} // namespace talvero::test
