// CorvifrmReciboSolPago: the road-board customer's official receipt window ("RECIBO OFICIAL",
// menu option mnuCapturaSolicPago for a company whose name holds "CORVINA"). A document window
// (controls/ui/ventanadocumento.h) whose rules all live in CapturaReciboCaminos
// (payables/recibocaminos.h): this class lays the controls out under the names the logic uses and
// forwards every event to the logic routine named after it.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "payables/recibocaminos.h"

#include <QList>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace talvero {

class sText;

class CorvifrmReciboSolPago : public VentanaDocumentoCon<VentanaReciboCaminos> {
    Q_OBJECT

public:
    explicit CorvifrmReciboSolPago(QWidget* parent = nullptr);
    ~CorvifrmReciboSolPago() override;

    CapturaReciboCaminos& Logica() { return *logica_; }

    sText* txtFolio = nullptr;
    QList<sText*> txtDato; // 0..11
    QCheckBox* chkEjercer = nullptr;
    QGroupBox* fraContrasena = nullptr;
    QLineEdit* txtContrasena = nullptr;
    QPushButton* btnAceptarContra = nullptr;

    QSize sizeHint() const override { return {900, 600}; }

    // ---- VentanaReciboCaminos ----
    bool PideClaveAutorizacion(const QString& folio) override;
    void LargoCaja(int caja, int largo) override;
    // The focus moved from inside a box's own leave waits until that leave is over.
    void Foco(const QString& control) override;

protected:
    bool AlCargar() override;
    void AlDescargar() override { logica_->Descarga(); }

    void Alta() override { logica_->Alta(); }
    void Otro() override { logica_->Alta(); }
    void Baja() override { logica_->EliminaRecibo(); }
    void Cambio() override { logica_->Cambio(); }
    void Inicio() override { logica_->Navega(Recibos::Navegacion::Primero); }
    void Anterior() override { logica_->Navega(Recibos::Navegacion::Anterior); }
    void Siguiente() override { logica_->Navega(Recibos::Navegacion::Siguiente); }
    void Fin() override { logica_->Navega(Recibos::Navegacion::Ultimo); }
    void Guardar() override { logica_->Guardar(); }

    void RejillaRecibeFoco() override { logica_->RejillaRecibeFoco(); }
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override { logica_->DespuesDeCambiarCelda(ra, ca, r, c); }
    void DespuesDeEditar(int r, int c) override { logica_->DespuesDeEditar(r, c); }
    void TeclaEnRejilla(int& tecla) override { logica_->TeclaEnRejilla(tecla); }
    void AntesDeBorrarRenglon(int r, bool& cancelar) override { logica_->AntesDeBorrarRenglon(r, cancelar); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void conecta();
    void alSalir(const std::function<void()>& manejador);

    std::unique_ptr<CapturaReciboCaminos> logica_;
    bool saliendo_ = false;
};

} // namespace talvero
