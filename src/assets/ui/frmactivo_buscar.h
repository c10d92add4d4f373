// frmActivo_Buscar: the asset search, "Búsqueda de  Activos". The search runs as the text
// changes (by key, else inventory number, else description: Activos::BuscaActivos); Enter or a
// double click on a row hands its asset over through gClaveActivoBuscado / gTextoActivoBuscado
// and closes the window; Esc closes it without a question. The asset window that opened it
// loads the asset when it is active again.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class FlexGrid;

class frmActivo_Buscar : public QWidget {
    Q_OBJECT

public:
    explicit frmActivo_Buscar(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {760, 420}; }

    // Runs the search for the text of the box.
    void Busca();
    // Hands the current row's asset over and closes; nothing for the header or an empty row.
    void Elige();

    QLineEdit* txtBuscar = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblNoEncontrado = nullptr;
    QPushButton* btnSalir = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void preparaRejilla();
    void cierra();
};

} // namespace talvero
