// The maker's text box sText, the part without widgets: the lookup catalogue a box can carry
// (it looks a typed key up by itself and shows the description in its label), the run-time
// filter that restricts the keys it accepts, and the numbered items of a box used as a list.
//
// Safety: the typed key reaches SQL only as a bound value. A box over a numeric key column
// looks up only a whole number: "1A" is no key of it and is simply not found (the window then
// shows its own not-found message), never an error of the statement. A filter is program text
// with "?" for its values (the levels above, the first payment form), never typed text.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::stext {

// A box's catalogue: table, key and description columns.
struct CatalogoCaja {
    QString tabla;
    QString clave;
    QString descripcion;
    bool claveNumerica = true;
    int largoClave = 0; // characters of the key
};

// A catalogue written as the main window's list writes them: an optional alias and ",", the
// table, then "|" key "," width and "|" description "," width
// ("GEN_TipoProducto|TIP_Clave,2|TIP_Descripcion,50"). nullopt for a malformed text.
std::optional<CatalogoCaja> CatalogoDeDefinicion(const QString& definicion);

struct ConsultaCaja {
    QString sql;
    QVariantList valores;
};

// The key typed as the catalogue's key value: a whole number for a numeric key (nullopt for any
// other text, blanks around it allowed), the trimmed text otherwise (nullopt when empty).
std::optional<QVariant> ValorDeClave(const CatalogoCaja& catalogo, const QString& tecleada);

// "SELECT key, description FROM table WHERE key = ?" with the filter (its "?" values after the
// key's) joined by AND; nullopt when the typed text can be no key of the catalogue.
std::optional<ConsultaCaja> ConsultaDeClave(const CatalogoCaja& catalogo, const QString& tecleada,
                                            const QString& filtro = {}, const QVariantList& valoresFiltro = {});

// Looks the typed key up: its description (trimmed), or nullopt when there is no such key
// (or the text can be none). Database errors reach the caller.
std::optional<QString> BuscaClave(db::Connection& conexion, const CatalogoCaja& catalogo, const QString& tecleada,
                                  const QString& filtro = {}, const QVariantList& valoresFiltro = {});

// The items of a box used as a list: each carries a number, the one given when it was added or
// else its position counted from 1; the list's value is the chosen item's number.
class ListaNumerada {
public:
    // Adds an item; numero below 0 gives it its position (from 1). Returns its number.
    int Agrega(const QString& texto, int numero = -1);
    void Limpia();
    int Cuenta() const { return int(elementos_.size()); }
    QString Texto(int posicion) const; // by position from 0
    int Numero(int posicion) const;
    // The chosen item's number; 0 when none is chosen.
    int Valor() const;
    // Chooses the item with that number; false (and nothing chosen) when none has it.
    bool FijaValor(int numero);
    int Elegido() const { return elegido_; } // position, -1 when none
    void Elige(int posicion);
    QString TextoElegido() const { return Texto(elegido_); }
    // The first item whose text begins with what was typed (without regard to case or accents,
    // blanks before the text skipped), looking from `desde` on and then from the top; -1 when
    // none does.
    int BuscaPorInicio(const QString& tecleado, int desde = 0) const;

private:
    struct Elemento {
        QString texto;
        int numero = 0;
    };
    QList<Elemento> elementos_;
    int elegido_ = -1;
};

} // namespace talvero::stext
