// The consolidation window (frmGenerarConcentradoSol, "Concentrado de Solicitudes de MATERIALES
// y SERVICIOS", menu GENERACONCENTRADO): the authorised requests without order and not yet
// consolidated, filtered; "Procesar" sums the products of the ticked ones against the stock in
// the frame "Selección productos y cantidades a solicitar:", where the quantities to order can
// be changed and the list printed; "Generar" writes the consolidation and marks exactly the
// requests summed.
#pragma once

#include "requests/concentrado.h"
#include "requests/ui/listaconcentrado.h"

class QGroupBox;
class QStackedWidget;

namespace talvero {

class sText;

class frmGenerarConcentradoSol : public ListaConcentrado {
    Q_OBJECT
public:
    explicit frmGenerarConcentradoSol(QWidget* parent = nullptr);

    QGroupBox* fraSeleccion = nullptr;
    FlexGrid* fgProductos = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* btnGenerar = nullptr;
    sText* txtConsecutivo = nullptr;

    bool btnListar_Click() override;
    void MuestraProductos() override;
    // "Procesar": the product table of the ticked requests; true when the frame opened.
    bool btnPROCESAR_Click();
    // The product list's printout; true when printed.
    bool btnImprimir_Click();
    void btnCancelar_Click();
    // "Generar": the consolidation; its result (Fallo too when it did not start).
    Concentrado::Resultado btnGenerar_Click();

    // The requests summed at "Procesar" and the product table as it stands.
    const QList<qint32>& Fuentes() const { return fuentes_; }
    const QList<Concentrado::Producto>& ProductosTabla() const { return productos_; }

    static constexpr int ColPedir = 6;

private:
    void llenaProductos();
    void muestraFrame(bool visible);

    QStackedWidget* pila_ = nullptr;
    bool impreso_ = false;
    QList<qint32> fuentes_;
    QList<Concentrado::Producto> productos_;
};

} // namespace talvero
