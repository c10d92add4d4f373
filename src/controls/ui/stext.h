// sText: the maker's text box on nearly every window. Over a line edit it adds what the windows
// use of the original box:
//   - a hint of its own, written to the status bar while the box has the focus (Pista);
//   - the key last pressed in it (UltimaTecla), so a window knows whether the user left with Esc;
//   - Validar(Index, Cancel) when the user leaves it: Cancel keeps the focus in the box (not
//     raised when the focus goes to a control marked NoCausaValidacion);
//   - Modificado() when the user changed its text (a window that sets the text itself raises
//     it itself when it wants its handler to run);
//   - KeyDown / KeyPress / KeyUp with the key codes of the windows, and GotFocus / LostFocus;
//   - its own lookup catalogue: given a catalogue and a label, leaving the box looks the typed
//     key up and shows the description in the label (empty when not found: Encontrado() false;
//     a box set to keep its name leaves the label as it was);
//     F2 or F3 opens the lookup dialog over that catalogue; a filter set at run time (program
//     text with "?" values) restricts the keys it accepts and lists;
//   - numbered items: a box used as a list shows its chosen item; Up and Down (or F4) choose,
//     and Valor() is the chosen item's number (given when added, else its position from 1);
//   - Edit: 0 any text, 1 digits only, 2 a number with a decimal point; Index for control arrays.
// The rules without widgets (the lookup statement, the numbered list) are controls/stext.h.
#pragma once

#include "controls/stext.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>

class QLabel;

namespace talvero::db {
class Connection;
}

namespace talvero {

class sText : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText_)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(QString Pista READ Pista WRITE setPista)
    Q_PROPERTY(int UltimaTecla READ UltimaTecla)
    Q_PROPERTY(QString Filtro READ Filtro WRITE setFiltro)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(int Edit READ Edit WRITE setEdit)

public:
    // Invokable: the segment boxes of an account or cost centre are made after box 0's class.
    Q_INVOKABLE explicit sText(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText_(const QString& texto) { setText(texto); }
    QString CurrentText() const { return text(); }

    QString Pista() const { return pista_; }
    void setPista(const QString& pista) { pista_ = pista; }
    int UltimaTecla() const { return ultimaTecla_; }
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    int Edit() const { return edit_; }
    void setEdit(int edit) { edit_ = edit; }

    // A control that takes the focus without making the box it comes from check its value, as
    // the platform's CausesValidation off: a window's choice that empties the box anyway (a
    // kind option that clears the type box) must not be refused for that box's blank value.
    static void NoCausaValidacion(QWidget* control);
    // A box whose typed letters become capitals as they are typed (the cursor stays put).
    static void EnMayusculas(QLineEdit* caja);

    // ---- Its own lookup ----
    // The catalogue it looks keys up in, and the label that shows the description (may be null).
    void setCatalogo(const stext::CatalogoCaja& catalogo, QLabel* etiqueta = nullptr,
                     const QString& encabezadoBusqueda = {});
    bool tieneCatalogo() const { return catalogo_.has_value(); }
    // A key not found leaves the label's name as it was instead of emptying it (a key outside
    // the filter names nothing new, and the name of the last key found stays).
    void setConservaNombre(bool conserva) { conservaNombre_ = conserva; }
    QString Filtro() const { return filtro_; }
    void setFiltro(const QString& filtro, const QVariantList& valores = {});
    // Looks the box's key up now (the leave step does it too); true when found.
    bool BuscaClave();
    bool Encontrado() const { return encontrado_; }
    QString Descripcion() const { return descripcion_; }
    // The connection the lookup uses (the company's when none is set).
    void setConexion(db::Connection* conexion) { conexion_ = conexion; }

    // ---- Numbered items ----
    int AddItem(const QString& texto, int numero = -1);
    void ClearItems();
    int ListCount() const { return lista_.Cuenta(); }
    int Valor() const { return lista_.Valor(); }
    bool setValor(int numero);
    const stext::ListaNumerada& lista() const { return lista_; }

signals:
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void GotFocus();
    void LostFocus();
    void Validar(int Index, bool& Cancel);
    void Modificado();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool aceptaCaracter(QChar c) const;
    bool seleccionaAlEntrar(Qt::FocusReason razon) const;
    bool buscaEnLista(const QKeyEvent* event);
    void sale(QWidget* destino, Qt::FocusReason razon);
    // GotFocus; a value its handlers propose on entering is selected as the text was.
    void entra(bool selecciona);
    void esperaDestino(QWidget* marco);
    void abreBusqueda();
    void muestraElegido();
    void eligeMenu();

    QString pista_;
    int ultimaTecla_ = 0;
    int index_ = 0;
    int edit_ = 0;
    std::optional<stext::CatalogoCaja> catalogo_;
    QPointer<QLabel> etiqueta_;
    QString encabezadoBusqueda_;
    QString filtro_;
    QVariantList valoresFiltro_;
    bool encontrado_ = false;
    bool conservaNombre_ = false;
    QString descripcion_;
    db::Connection* conexion_ = nullptr;
    stext::ListaNumerada lista_;
    bool validando_ = false;
    bool ausente_ = false;  // a dialog took the focus: its return is no entering
    bool retenida_ = false; // the check kept the focus: taking it back is no entering
    bool dePaso_ = false;   // the window's frame holds the focus for a press: its return is no entering
    QString busqueda_;      // letters typed on a list, searched together
    QElapsedTimer busquedaReloj_;
};

} // namespace talvero
