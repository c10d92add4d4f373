// SImpTiemposG: the window "Reporte de tiempos de gestiones" (menu ReportesCOMPRAS10).
// The two report windows over a selection of requests: SImpGestiones (menu SolMat2, the steps
// report) and SImpTiemposG (menu ReportesCOMPRAS10, the times report). Both print on the
// program's printing control, whose ended job opens in the print preview.
#pragma once

#include "requests/reportes_solicitud.h"
#include "requests/ui/filtrosolicitudes.h"

#include <QWidget>

namespace talvero {

class chameleonButton;

class VentanaReporteSolicitudes : public QWidget {
    Q_OBJECT
public:
    VentanaReporteSolicitudes(ReportesSolicitud::Reporte reporte, FiltroSolicitudes::Config config,
                              QWidget* parent = nullptr);

    FiltroSolicitudes* filtro = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // The Click of Imprimir.
    ReportesSolicitud::Resultado btnIMPRIMIR_Click();
    ReportesSolicitud::Filtro FiltroActual() const;

private:
    void dejaSolicitud();
    ReportesSolicitud::Reporte reporte_;
    bool imprimiendo_ = false;
};

class SImpGestiones : public VentanaReporteSolicitudes {
    Q_OBJECT
public:
    explicit SImpGestiones(QWidget* parent = nullptr);
};

class SImpTiemposG : public VentanaReporteSolicitudes {
    Q_OBJECT
public:
    explicit SImpTiemposG(QWidget* parent = nullptr);
};

} // namespace talvero
