// The frame the movement, storage, history and report windows of the assets share: a document
// window without record toolbar, centred on its first show, Enter moving to the next field, Esc
// anywhere asking the window's own question before it closes, the buttons' and boxes' hints in
// the status bar while they have the focus, a key box's entry (Enter or leaving it with a new
// value) as one call, and the lookup dialog with the hourglass.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "core/documento/localizar_busqueda.h"

#include <QDate>
#include <QHash>
#include <functional>

class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;
class sText;

class VentanaActivosMov : public VentanaDocumento {
    Q_OBJECT
public:
    // What Esc asks and which answer closes.
    struct Salida {
        QString pregunta;
        int estilo = 0;
        int cierra = 0;
    };
    VentanaActivosMov(const QString& nombre, const QString& caption, int ayuda, Salida salida,
                      QWidget* parent = nullptr);

protected:
    // Called by the derived constructor once its controls exist.
    void TerminaConstruccion();
    bool AlCargar() override;
    // The first show, after centring; false closes the window.
    virtual bool AlAbrir() { return true; }
    void AlDescargar() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    chameleonButton* boton(const char* nombre, const QString& texto, const QString& pista = {});
    sText* caja(const char* nombre, int largo, bool digitos, const QString& pista = {});
    QLabel* etiqueta(const char* nombre);
    // The box's entry: Enter, or leaving it with a value other than the one last entered.
    void alEntrar(sText* caja, const std::function<void()>& accion);
    // Forgets the value last entered (a box emptied or set by the window).
    void olvidaEntrada(sText* caja);
    // An asset's two look-ups, by key and by inventory number: its button, or F3 in its box, runs
    // `busca` (true: by key).
    void buscaConF3(sText* clave, chameleonButton* porClave, sText* inventario, chameleonButton* porInventario,
                    const std::function<void(bool)>& busca);
    QString Localiza(const LocalizarCampos& campos);
    // The look-up of an asset over INV_Activo by its key (a number) or its inventory number:
    // heading, description, key column and its length; the window adds its filter and order.
    static LocalizarCampos CamposBuscaActivo(const QString& encabezado, bool porClave, int largoClave);
    // Localiza's choice trimmed; empty when none was chosen.
    QString EligeCodigo(const LocalizarCampos& campos);
    void enfoca(QWidget* w);
    // A read-only grid of one heading row: titles and widths in twips (the window's FG unless
    // another is given).
    void preparaRejilla(const QList<QPair<QString, int>>& columnas, FlexGrid* rejilla = nullptr);
    // Fills a grid's rows under its heading, one text list a row.
    static void llenaRejilla(FlexGrid* rejilla, const QList<QStringList>& renglones);
    // The directorate box (the directorate rows of GEN_DirecDepa) and the department box of
    // that directorate, with their name labels.
    sText* cajaDireccion(const char* nombre, QLabel* etiqueta);
    sText* cajaDepartamento(const char* nombre, QLabel* etiqueta);
    // The department box admits only the departments of the directorate typed; none without one.
    static void filtraDepartamento(sText* direccion, sText* departamento);
    // A date box "DD/MM/YYYY" and its date (invalid when not a date).
    QLineEdit* cajaFecha(const char* nombre);
    static QDate fechaDe(const QLineEdit* caja);

private:
    Salida salida_;
    QHash<sText*, QString> entradas_;
};

} // namespace talvero
