// frmActivo_Movimientos: the window "Movimiento de Activos" (menu Act6).
// frmActivo_Bodega: the window "Consulta de Bodega" (menu Act7).
// The movement window frmActivo_Movimientos (menu Act6): one asset in the warehouse sent to the
// warehouse, to storage or to a place typed, with its reason and maybe a new classification;
// and the storage window frmActivo_Bodega (menu Act7): the assets in storage, their printout and
// the return of one of them to the warehouse. The rules are assets/movimientos.h.
#pragma once

#include "assets/movimientos.h"
#include "assets/ui/ventana_movimientos_base.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace talvero {

class frmActivo_Movimientos : public VentanaActivosMov {
    Q_OBJECT
public:
    explicit frmActivo_Movimientos(QWidget* parent = nullptr);

    sText* txtClave = nullptr;
    chameleonButton* btnBuscaCLAVE = nullptr;
    sText* txtInven = nullptr;
    chameleonButton* btnBuscaINV = nullptr;
    QLabel* lblDescripcion = nullptr;      // lblDato(0)
    QLabel* lblUbicacion = nullptr;        // lblDato(4)
    QLabel* lblClasificacionAct = nullptr; // lblDato(3)
    QLabel* lblFecha = nullptr;            // lblDato(1)
    QRadioButton* optDestino[3] = {};
    QLineEdit* txtNuevaUbicacion = nullptr;
    QCheckBox* chkClasificacion = nullptr;
    sText* txtClasificacion = nullptr;
    QLabel* lblClasificacion = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnSalir = nullptr;

    // Empties the window for a new movement.
    void Nuevo();
    void CargaClave();
    void CargaInventario();
    // The lookups of btnBuscaCLAVE and btnBuscaINV (and F3): an asset of the warehouse chosen
    // by key or by inventory number goes into its box and is loaded.
    void BuscaPorClave();
    void BuscaPorInventario();
    void Guardar() override;

protected:
    bool AlAbrir() override;

private:
    void conecta();
    QString buscaEnAlmacen(bool porClave);
    void limpiaActivo();
    void eligeDestino(int i);
    void cambiaClasificacion();
    void limpiaOpciones();
    MovimientosActivos::Destino destino() const;
    QButtonGroup* grupoDestino_ = nullptr;
};

class frmActivo_Bodega : public VentanaActivosMov {
    Q_OBJECT
public:
    explicit frmActivo_Bodega(QWidget* parent = nullptr);

    sText* txtClave = nullptr;
    QLabel* lblDescripcion = nullptr;
    QCheckBox* chkEnviar = nullptr;
    chameleonButton* btnModificar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    // Fills the list of the assets in storage.
    void CargaBodega();
    void Regresa();
    void Imprime();

protected:
    bool AlAbrir() override;
    void DespuesDeCambiarCelda(int renglonAnterior, int columnaAnterior, int renglon, int columna) override;
    void ClickEnRejilla() override;

private:
    void eligeRenglon();
    void cambiaClave();
    void limpiaEleccion();
    QList<MovimientosActivos::RenglonBodega> renglones_;
    bool llenando_ = false;
};

} // namespace talvero
