// SolAlmacen ("Solicitud de Almacén", menu SOLALMACEN): the warehouse request window, a
// document window (controls/ui/ventanadocumento.h) whose rules all live in SolicitudAlmacen
// (inventory/solicitudalmacen_captura.h): this class lays the controls out under the names the
// logic uses and forwards their events to it. It works with its own buttons (Nueva, Guardar,
// Cancelar solicitud, Imprimir, Salir) in place of the record toolbar.
//
// Formato_SolAlm ("Formato de solicitud de almacén", menu FORMATO_SOLALM): the designer of the
// ".SAL" layouts.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "core/ui/frmdisenadorformato.h"
#include "inventory/solicitudalmacen_captura.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;

class SolAlmacen : public VentanaDocumentoCon<VentanaSolicitudAlmacen> {
    Q_OBJECT
public:
    explicit SolAlmacen(QWidget* parent = nullptr);
    ~SolAlmacen() override;

    SolicitudAlmacen& Logica() { return *logica_; }

    // Grid columns.
    enum Columna {
        ColCodigo = sal::ColCodigo,
        ColDescripcion = sal::ColDescripcion,
        ColUnidad = sal::ColUnidad,
        ColPorSolicitar = sal::ColPorSolicitar,
        ColCantidad = sal::ColCantidad,
        ColCuenta = sal::ColCuenta,
        ColCCostos = sal::ColCCostos,
        NumColumnas = sal::NumColumnas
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
    chameleonButton* btnNUEVO = nullptr;
    chameleonButton* btnGUARDAR = nullptr;
    chameleonButton* btnBAJA = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // Opened from an authorisation list on a request.
    void AbreEnModo(qint32 folio, SolicitudesAlmacen::Modo modo) { logica_->AbreEnModo(folio, modo); }
    SolicitudesAlmacen::Modo ModoActual() const { return logica_->ModoActual(); }
    qint32 FolioMostrado() const { return logica_->FolioMostrado(); }

    // The layout chooser (tests replace it).
    std::function<void()> eligeFormato;

    // ---- VentanaSolicitudAlmacen ----
    void LlenaLista(const QString& control, const QStringList& textos, const QStringList& valores) override;
    void EligeFormato() override { eligeFormato(); }

protected:
    bool AlCargar() override { return logica_->Carga(); }
    void ValidaEdicion(int renglon, int columna, bool& cancelar) override
    {
        logica_->ValidaCelda(renglon, columna, cancelar);
    }
    void DespuesDeEditar(int renglon, int columna) override { logica_->DespuesDeEditar(renglon, columna); }

private:
    void construye();
    std::unique_ptr<SolicitudAlmacen> logica_;
};

class Formato_SolAlm : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_SolAlm(QWidget* parent = nullptr);
};

} // namespace talvero
