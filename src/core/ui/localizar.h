// The lookup dialogs: a person types words, the list shows the catalogue rows whose description
// holds every word (key first, description second), and Enter or a double click on a row hands
// its key (CodigoSalida) and description back to the window that asked.
//
// Calling protocol: Localizar::Elige (or LocalizarProd::Elige) with the fields of the search
// answers the key chosen. A caller that also needs the row's description sets the public
// fields itself and calls EligeCodigo, then reads Descripcion. An instance kept by a window
// keeps its fields from one use to the next.
//
// Keys: typing goes to the search box; Enter or Down there searches and moves to the list;
// in the list the arrows move, Enter chooses and Esc goes back to the search box.
#pragma once

#include "core/documento/localizar_busqueda.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class FlexGrid;

// The part both dialogs share: the search box, the list and its keys, the count.
class LocalizarBase : public QDialog {
    Q_OBJECT

public:
    explicit LocalizarBase(QWidget* parent = nullptr);

    QVariant CodigoSalida;
    QString Descripcion;
    QString FldTxtBUS;

    // The cell's index in row-major order: Fila times the list's columns plus Col.
    int faIndice(int Fila, int Col) const;

    // What the original's Unload does: the dialog hides and forgets the one-use fields.
    virtual void Unload();
    // Shows the dialog and unloads it: the key chosen, trimmed; empty when none (0 is none).
    QString EligeCodigo();

    // The dialog's controls, named as in the original.
    QLineEdit* rtxtbox1 = nullptr;
    FlexGrid* Fg = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Cantidad = nullptr;

public slots:
    // Runs the search for the text in the search box.
    virtual void Busca() = 0;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Shows the rows found; the list keeps at least a heading and ten rows.
    void muestraFilas(const QStringList& titulos, const QList<QStringList>& filas);
    void eligeRenglon();
    // The list shows rows of a search for this text already: searching again would show the same.
    bool muestraLaBusqueda(const QString& texto) const;
    QLabel* encabezado_ = nullptr;
    QString ultimaBusqueda_; // the text of the search the list shows

private:
    void alEntrarALista();
    bool buscaHecha_ = false;
};

class Localizar : public LocalizarBase, public LocalizarCampos {
    Q_OBJECT

public:
    explicit Localizar(QWidget* parent = nullptr);

    // The whole calling protocol over `campos`, the search starting from `busqueda` when given:
    // the key chosen, empty when none.
    static QString Elige(QWidget* parent, const LocalizarCampos& campos, const QString& busqueda = {});

    void Unload() override;
    void Busca() override;

    // The statement of the last search and its values (what reached the database).
    const ConsultaLocalizar& UltimaConsulta() const { return ultimaConsulta_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ajustaColumnas(int margen);
    ConsultaLocalizar ultimaConsulta_;
};

class LocalizarProd : public LocalizarBase {
    Q_OBJECT

public:
    explicit LocalizarProd(QWidget* parent = nullptr);

    // The whole calling protocol: the code of the product chosen, empty when none.
    static QString Elige(QWidget* parent);

    void Busca() override;
};

} // namespace talvero
