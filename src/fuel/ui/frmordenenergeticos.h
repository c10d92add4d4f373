// frmOrdenEnergeticos: the fuel order window ("Orden de Energéticos", menu option
// ORDENERGETICO). A document window (controls/ui/ventanadocumento.h) whose rules all live in
// OrdenEnergeticos (fuel/ordenenergeticos.h): this class lays the controls out under the names
// the logic uses and forwards every event to the logic routine named after it. It works with its
// own buttons (Nuevo, Grabar, Cancelar orden, Imprimir, Salir) in place of the record toolbar.
#pragma once

#include "controls/stext.h"
#include "controls/ui/ventanadocumento.h"
#include "fuel/ordenenergeticos.h"
#include "requests/ui/ventanarenglones.h"

#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace talvero {

class sText;

class frmOrdenEnergeticos : public VentanaRenglonesDe<VentanaDocumentoCon<VentanaOrdenEnergeticos>, OrdenEnergeticos> {
    Q_OBJECT

public:
    explicit frmOrdenEnergeticos(QWidget* parent = nullptr);
    ~frmOrdenEnergeticos() override;

    OrdenEnergeticos& Logica() { return *logica_; }

    // The controls, named as the logic names them.
    sText* txtFolio = nullptr;
    QLineEdit* txtFecha = nullptr;
    QComboBox* cboDepartamento = nullptr;
    sText* txtClavePROVEEDOR = nullptr;
    QCheckBox* chkParticular = nullptr;
    sText* txtVehiculo = nullptr;
    QLineEdit* txtVehiculoDesc = nullptr;
    sText* txtConductor = nullptr;
    QLineEdit* txtConductorNom = nullptr;
    QComboBox* txtTipo = nullptr;
    QComboBox* txtCuenta = nullptr;
    QList<QLineEdit*> txtCentroCOSTO;
    QLineEdit* txtObservaciones = nullptr;
    QLineEdit* txtObservaciones2 = nullptr;
    QLineEdit* txtObservaciones3 = nullptr;
    QLabel* lblSUBTOTAL = nullptr;
    QLabel* lblIMPUESTO = nullptr;
    QLabel* lblTOTAL = nullptr;
    QPushButton* cmdNuevo = nullptr;
    QPushButton* cmdGrabar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;

    QSize sizeHint() const override { return {1100, 660}; }

    // ---- VentanaOrdenEnergeticos ----
    int CreaCajasCentroCosto(const QString& mascara) override;
    QString Localiza(const LocalizarCampos& campos) override;
    void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) override;
    void LlenaLista(const QString& control, const QStringList& elementos) override;
    void EligeFormato() override;

protected:
    bool AlCargar() override;
    void AlActivar() override { logica_->Activa(); }

    // The grid's other events are forwarded by VentanaRenglonesDe.
    void AntesDeCambiarCelda(int, int) override { logica_->AntesDeCambiarCelda(); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeFolio(QVBoxLayout* raiz);
    void construyeSolicitante(QGridLayout* encabezado);
    void construyeTipoYNotas(QGridLayout* encabezado);
    void construyeCentro(QGridLayout* encabezado);
    void construyeTotales(QVBoxLayout* raiz);
    void construyeBotones(QVBoxLayout* raiz);
    void ordenaTab();
    void conecta();
    void conectaCentroCosto(QLineEdit* caja, int indice);
    // The grid stands in the Tab chain only once it can be entered (a click on it still hears why
    // not): until then Tab goes from the header on to the buttons.
    void rejillaEnTab();
    // A numeric key box of the header, narrow.
    sText* cajaClave(const QString& nombre, int largo, const QString& pista);
    // A key of the header's second row, laid out in one cell at `columna`, `columnas` wide: its
    // caption, the key box `objeto` with its catalogue, the label `objetoNombre` of the name it
    // finds, and the free text `objetoLibre` beside them (what a key not in the catalogue is
    // written as). The key box and the free text.
    std::pair<sText*, QLineEdit*> claveConTexto(QGridLayout* encabezado, int columna, int columnas,
                                                const QString& texto, const QString& objeto, int largo,
                                                const QString& pista, const stext::CatalogoCaja& catalogo,
                                                const QString& encabezadoBusqueda, const QString& objetoNombre,
                                                const QString& objetoLibre);
};

} // namespace talvero
