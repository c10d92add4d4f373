// The warehouse request window (SolAlmacen, "Solicitud de Almacén"): a department's request of
// goods of a released purchase order. A new request proposes the next folio; the order typed
// brings its products with what is still to ask, and the clerk sets the quantities, the
// destination and who receives; Guardar stores it in one transaction. A folio typed shows a
// stored request. Opened from an authorisation list it shows the steps that list may give
// (the situation box) and Guardar records the step with its date and time. "Cancelar solicitud"
// cancels a request no requisition was made from; Imprimir prints it through a ".SAL" layout.
//
// Formato_SolAlm, "Formato de solicitud de almacén": the designer of the ".SAL" layouts.
#pragma once

#include "core/ui/frmdisenadorformato.h"
#include "inventory/solicitudalmacen.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace talvero {

class FlexGrid;
class chameleonButton;

class SolAlmacen : public QWidget {
    Q_OBJECT
public:
    explicit SolAlmacen(QWidget* parent = nullptr);

    // Grid columns.
    enum Columna {
        ColCodigo,
        ColDescripcion,
        ColUnidad,
        ColPorSolicitar,
        ColCantidad,
        ColCuenta,
        ColCCostos,
        NumColumnas
    };

    QLineEdit* txtFolio = nullptr;
    QLineEdit* txtOrdenCompra = nullptr;
    QLineEdit* txtDestino = nullptr;
    QLineEdit* txtRecibe = nullptr;
    QLabel* lblDestino = nullptr;
    QLabel* lblOrden = nullptr;     // the order's directorate, department and warehouse
    QLabel* lblSituacion = nullptr; // the step and its date and time
    QLabel* lblModo = nullptr;
    QComboBox* cboSituacion = nullptr;
    FlexGrid* FG = nullptr;
    chameleonButton* btnNUEVO = nullptr;
    chameleonButton* btnGUARDAR = nullptr;
    chameleonButton* btnBAJA = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // A new request: the next folio proposed, the focus on the order box.
    void Nuevo();
    // The stored request into the window (read only but for the mode's situation box); false
    // when there is none (the clerk is told).
    bool Muestra(qint32 folio);
    // Opened from an authorisation list on a request.
    void AbreEnModo(qint32 folio, SolicitudesAlmacen::Modo modo);
    // The order's products with what is still to ask.
    bool CargaOrden();
    // Guardar: a new request is saved; a stored one in an authorising mode gets the step chosen.
    bool Guarda();
    // Cancelar solicitud.
    bool Cancela();
    void Imprime();

    SolicitudesAlmacen::Modo ModoActual() const { return modo_; }
    qint32 FolioMostrado() const { return mostrada_ ? mostrada_->folio : 0; }

    // The layout chooser (tests replace it).
    std::function<void()> eligeFormato;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void limpia();
    void habilita();
    void llenaRenglones(const QList<SolicitudesAlmacen::Renglon>& renglones,
                        const QList<SolicitudesAlmacen::LineaOrden>& lineas);
    void muestraDestino();
    SolicitudesAlmacen::Solicitud leePantalla() const;

    SolicitudesAlmacen::Modo modo_ = SolicitudesAlmacen::Modo::Captura;
    std::optional<SolicitudesAlmacen::Solicitud> mostrada_;
};

class Formato_SolAlm : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_SolAlm(QWidget* parent = nullptr);
};

} // namespace talvero
