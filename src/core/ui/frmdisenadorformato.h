// The print-layout designer: one window for the five kinds of layout, each opened with its
// field table (the request's Formato_SolMat, the purchase order's Formato_OrdenCompra, and
// later the warehouse request's, fuel order's and official receipt's). It edits one layout of
// the program folder at a time as a grid of rows, one per line of the file; the format is
// core/formato/formato.h and the rules of rows and cells core/formato/formato_disenador.h.
//
// Keys: F2 on a row's name shows the field list (Enter or a click chooses); Down on the last
// row adds one once a complete row was edited; Supr deletes a row, Insert inserts one; Ctrl+N
// new layout, Ctrl+G save, Ctrl+E delete the layout, Ctrl+S close. New and close ask about
// unsaved changes. Column hints come out through Ayuda, for the main window's status bar.
#pragma once

#include "core/formato/formato.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QToolBar;

namespace talvero {

class FlexGrid;

class FrmDisenadorFormato : public QWidget {
    Q_OBJECT
public:
    explicit FrmDisenadorFormato(Formato::TablaCampos tabla, QWidget* parent = nullptr);
    ~FrmDisenadorFormato() override;

    QToolBar* Barra = nullptr;
    QLabel* lblEncabezado = nullptr;
    QComboBox* cboFormato = nullptr;
    QCheckBox* chImpresoraLaser = nullptr;
    FlexGrid* fgDetalles = nullptr;
    QListWidget* lstCampos = nullptr;

    QSize sizeHint() const override { return {800, 580}; }

    const Formato::TablaCampos& tabla() const { return tabla_; }
    // A tool of the bar: "Nuevo", "Guardar", "Eliminar", "Salir".
    QAction* Herramienta(const QString& nombre) const;

    // Fills the field list and lists the layouts (CargarArchivosCombo).
    void IniciaForma();
    // The kind's layouts in the name box, the last one shown; with none, the kind's first
    // layout name, whose file the load creates empty.
    void CargarArchivosCombo();
    // Reads the layout into the grid and the printer-kind box; the grid then has no changes.
    void CargarArchivo(const QString& nombre);
    // Writes the shown rows under the name in the box; false (told) when it was not written.
    bool GrabarArchivo();
    // Asks, deletes the file of the name in the box and closes the window.
    void EliminarArchivo();
    // A new layout: asks about unsaved changes first; an empty grid, no name.
    void Nuevo();
    bool RenglonCompleto(int fila) const;
    // The unsaved-changes question; false when the user cancelled (or the save failed).
    bool PreguntaGuardar();
    // The heading row and 14 empty rows.
    void LimpiaDetalle();

    // The grid's rows as the file will have them.
    QList<Formato::RenglonFormato> Renglones() const;
    Formato::RenglonFormato Renglon(int fila) const;
    bool Cambios() const { return cambios_; }
    // The layout whose rows the grid holds (the last loaded or saved).
    QString FormatoMostrado() const { return mostrado_; }

signals:
    // The hint of the current column (empty: clear the hint).
    void Ayuda(const QString& texto);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Barra_ToolClick(const QString& nombre);
    void Accion(const QString& nombre);
    void Cierra();
    void MarcaCambios(bool cambios);
    void PonRenglon(int fila, const Formato::RenglonFormato& renglon);
    void AgregaRenglon(int fila = -1);
    void fgDetalles_EnterCell();
    void fgDetalles_KeyDown(int& KeyCode, int Shift);
    void fgDetalles_BeforeEdit(int fila, int columna, bool& cancel);
    void fgDetalles_AfterEdit(int fila, int columna);
    void MuestraLista();
    void EligeCampo(bool conEnter);
    void cboFormato_Elegido(int indice);
    void Resalta();

    Formato::TablaCampos tabla_;
    QString mostrado_;
    bool cambios_ = false;
    bool cargando_ = false;
    bool puedeAgregar_ = false;
    bool mostrada_ = false;
    int filaResaltada_ = -1;
    QString textoAntes_; // the cell's text when its edit began
};

} // namespace talvero
