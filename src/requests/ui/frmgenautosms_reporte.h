// frmLimpiarHistorialPSR: the window "Limpiar Historial" (menu InventarioReorden2).
// The reports of the reorder history (frmGenAutoSMS_Reporte: menu options ReordenReporte0, 1
// and 2 set TipoReporte) and its clearing (frmLimpiarHistorialPSR, "Limpiar Historial", menu
// InventarioReorden2), for the warehouse chosen.
#pragma once

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmGenAutoSMS_Reporte : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int TipoReporte READ TipoReporte WRITE setTipoReporte)
public:
    explicit frmGenAutoSMS_Reporte(QWidget* parent = nullptr);

    int TipoReporte() const { return tipo_; }
    void setTipoReporte(int tipo);

    sText* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    QGroupBox* Frame1 = nullptr;
    FlexGrid* FG = nullptr;
    chameleonButton* btnGenerar = nullptr;
    chameleonButton* btnMostrar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    // Loads the report of the warehouse: true when it has rows.
    bool btnGenerar_Click();
    // Shows the request of the current row, read-only.
    void btnMostrar_Click();
    void btnImprimir_Click();

private:
    void INICIALIZA();
    int tipo_ = 0;
    QList<QStringList> filas_;
};

class frmLimpiarHistorialPSR : public QWidget {
    Q_OBJECT
public:
    explicit frmLimpiarHistorialPSR(QWidget* parent = nullptr);

    sText* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    chameleonButton* btnLimpiar = nullptr;
    chameleonButton* btnSalir = nullptr;

    bool btnLimpiar_Click();
};

} // namespace talvero
