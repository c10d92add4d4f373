// The custody history window frmActivos_Historial (menu Act53): one asset by key or inventory
// number, its data, its current holders with its custody number, the holders of the earlier
// records of its chain, and their printout. The rules are assets/historial.h.
#pragma once

#include "assets/historial.h"
#include "assets/ui/ventana_movimientos_base.h"

class QCheckBox;
class QLabel;

namespace talvero {

class FlexGrid;

class frmActivos_Historial : public VentanaActivosMov {
    Q_OBJECT
public:
    explicit frmActivos_Historial(QWidget* parent = nullptr);

    sText* txtClave = nullptr;                     // txtDato(0)
    sText* txtInventario = nullptr;                // txtDato(1)
    chameleonButton* btnBuscaClave = nullptr;      // btnBuscaCLI(0)
    chameleonButton* btnBuscaInventario = nullptr; // btnBuscaCLI(1)
    QLabel *lblDescripcion = nullptr, *lblMarca = nullptr, *lblModelo = nullptr, *lblSerie = nullptr,
           *lblTipo = nullptr, *lblPiezas = nullptr, *lblUso = nullptr, *lblResguardo = nullptr;
    QCheckBox* chkConjunto = nullptr;
    sText* txtGrupo = nullptr;    // txtDato(7)
    sText* txtSubGrupo = nullptr; // txtDato(8)
    FlexGrid* FGResponsables = nullptr;
    FlexGrid* FGResponsablesAnteriores = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    // The asset by key (inventario empty) or by inventory number into the window.
    void CargaActivo(qint32 clave, const QString& inventario = {});
    void Imprime();
    // The asset look-ups of the key box and of the inventory box (the latter then gives that
    // box the focus): the value chosen goes into its box, the caret at its end, and is answered
    // (empty when none was chosen). F3 and the search buttons then load the asset.
    QString BuscaActivoPorClave();
    QString BuscaActivoPorInventario();

protected:
    bool AlAbrir() override;

private:
    QString buscaActivo(bool porClave);
    void limpia();
    void filtraSubGrupo();
    HistorialActivos::ActivoHistorial activo_;
    HistorialActivos::Actuales actuales_;
    QList<HistorialActivos::TitularAnterior> anteriores_;
};

} // namespace talvero
