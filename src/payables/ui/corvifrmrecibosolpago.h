// CorvifrmReciboSolPago: the road-board customer's official receipt window ("RECIBO OFICIAL",
// menu option mnuCapturaSolicPago for a company whose name holds "CORVINA"). A document window
// (controls/ui/ventanadocumento.h) whose rules all live in CapturaReciboCaminos
// (payables/recibocaminos.h): this class lays the controls out under the names the logic uses and
// forwards every event to the logic routine named after it; what it shares with the general
// window is VentanaReciboOficialCon (payables/ui/ventanarecibooficial.h).
#pragma once

#include "payables/recibocaminos.h"
#include "payables/ui/ventanarecibooficial.h"

#include <memory>

namespace talvero {

class CorvifrmReciboSolPago : public VentanaReciboOficialCon<VentanaReciboCaminos> {
    Q_OBJECT

public:
    explicit CorvifrmReciboSolPago(QWidget* parent = nullptr);
    ~CorvifrmReciboSolPago() override;

    CapturaReciboCaminos& Logica() { return *logica_; }

    QSize sizeHint() const override { return {900, 600}; }

    // ---- VentanaReciboCaminos ----
    void LargoCaja(int caja, int largo) override;

protected:
    bool AlCargar() override;

private:
    void construye();
    void conecta();

    std::unique_ptr<CapturaReciboCaminos> logica_;
};

} // namespace talvero
