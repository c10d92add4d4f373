// Cont_GenPoliza ("Póliza para Brelith", menu option mnuPolizaConta): the posting window of the
// warehouse's movements. Beside the common frame it chooses entries ("Poliza de Entrada") or
// exits ("Poliza de Salida"), the warehouse (cboAlmacen, "0000 - Todos" first) and, for exits,
// whether the orders named by the day's requisitions are released (chkDescomprometer).
#pragma once

#include "accounting/ui/ventanapoliza.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace talvero {

class Cont_GenPoliza : public VentanaPoliza {
    Q_OBJECT

public:
    explicit Cont_GenPoliza(QWidget* parent = nullptr);

    QRadioButton* optTipoPolizaEntrada = nullptr; // optTipoPoliza(0)
    QRadioButton* optTipoPolizaSalida = nullptr;  // optTipoPoliza(1)
    QCheckBox* chkDescomprometer = nullptr;
    QComboBox* cboAlmacen = nullptr;

protected:
    const Polizas::DefinicionPoliza& DefinicionActual() const override;
    void CompletaEntrada(Polizas::EntradaPoliza& entrada) const override;
};

} // namespace talvero
