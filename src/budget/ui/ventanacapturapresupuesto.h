// The budget area's capture windows (programs, goals and activities, their progress): boxes of
// their own above one editable grid with a heading row, and the buttons Guardar and Salir
// below. The grid is walked from the keyboard: typing opens the cell, Enter keeps it and goes
// on to the next cell that takes text (past the last row a blank row is added), Ins opens a
// blank row below the current one and Supr takes the current row out. Nothing is written until
// Guardar, which writes the whole grid in one transaction; Esc and Salir close the window (with
// its frame inside the main window), asking first before dropping what was typed.
#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;

class VentanaCapturaPresupuesto : public QWidget {
    Q_OBJECT
public:
    struct ColumnaCaptura {
        QString encabezado;
        int ancho = 1200;    // twips
        bool captura = true; // takes text
        int largo = 0;       // characters, 0 no limit
        bool numerica = false;
    };

    VentanaCapturaPresupuesto(const QString& titulo, QList<ColumnaCaptura> columnas, QWidget* parent = nullptr);

    FlexGrid* fg = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnSalir = nullptr;
    QLabel* lblMensaje = nullptr; // a line under the grid: what the window is waiting for

    // The data rows' texts (row 1 on), spare blank rows included.
    int RenglonesDatos() const;
    QString Texto(int renglon, int columna) const;
    bool Modificada() const { return modificada_; }
    // Presses Guardar: the subclass's save, then the grid read again when it worked.
    bool Guarda();

protected:
    // The boxes above the grid.
    QGridLayout* arriba() const { return arriba_; }
    // Fills the grid with rows of texts (the columns' order); the grid keeps a few blank rows.
    void Llena(const QList<QStringList>& renglones);
    // Whether a cell takes text now (a column may open only on some rows).
    virtual bool Editable(int renglon, int columna) const;
    // Writes the grid; false when refused (the subclass told why).
    virtual bool GuardaRejilla() = 0;
    // Reads the window's rows again (a save that worked ends so).
    virtual void Consulta() = 0;
    // The end of a save: the refusal shown, or the rows read again and `aviso` shown.
    bool TerminaGuardado(const QString& error, const QString& aviso);
    // The number of blank rows kept at the end (0: no rows are added or removed).
    void FijaRenglonesLibres(int n) { libres_ = n; }
    void MarcaModificada(bool m) { modificada_ = m; }
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void siguienteCelda();
    void agregaLibres();
    QList<ColumnaCaptura> columnas_;
    QGridLayout* arriba_ = nullptr;
    int libres_ = 5;
    bool modificada_ = false;
    bool cerrando_ = false;
};

} // namespace talvero
