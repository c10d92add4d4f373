// SImpTiemposG: the window "Reporte de tiempos de gestiones" (menu ReportesCOMPRAS10).
// SImpGestiones: the window "Reporte de gestiones de solicitudes" (menu SolMat2).
#include "requests/ui/simpgestiones.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/ui/controles_compras.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvero {

using ReportesSolicitud::Reporte;
using ReportesSolicitud::Resultado;

// The caller's config brings what differs between the two reports, and the fields set here are
// common to both. They are assigned last, so they replace whatever the caller put in them.
VentanaReporteSolicitudes::VentanaReporteSolicitudes(Reporte reporte, FiltroSolicitudes::Config config, QWidget* parent)
    : QWidget(parent), reporte_(reporte)
{
    config.titulo = QStringLiteral("Seleccione OPCIONES");
    config.solicitud = true;
    config.horas = false;
    config.aceptacion = true;
    config.textoCheck3 = QStringLiteral("SIN TRAMITAR");
    config.textoCheck4 = QStringLiteral("CON TRAMITES");
    // The config is moved into the filter and must not be read after this line.
    filtro = new FiltroSolicitudes(std::move(config), this);
    const BotonesReporte botones = DisponeReporte(this, filtro);
    btnIMPRIMIR = botones.imprimir;
    btnSALIR = botones.salir;
    filtro->Inicializa({}, {});

    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    connect(filtro->TxtSolicitud, &sText::LostFocus, this, &VentanaReporteSolicitudes::dejaSolicitud);
    connect(filtro->TxtSolicitud, &sText::KeyDown, this, [this](int& codigo, int) {
        if (codigo == vbKeyEscape) CierraVentana(this);
    });
}

// The filter panel fills in its own part; the two boxes captioned SIN TRAMITAR and CON TRAMITES
// are added here, because the panel gives them no fixed meaning.
ReportesSolicitud::Filtro VentanaReporteSolicitudes::FiltroActual() const
{
    ReportesSolicitud::Filtro f;
    filtro->Llena(f);
    f.sinTramitar = filtro->Check3->isChecked();
    f.conTramites = filtro->Check4->isChecked();
    return f;
}

// Runs when the request number loses the focus. No number frees the area key, a stored number
// locks it and moves on to Imprimir, and an unknown one is cleared and asked for again.
void VentanaReporteSolicitudes::dejaSolicitud()
{
    const qint32 folio = filtro->Solicitud();
    if (folio <= 0) {
        filtro->txtClaveDire->setEnabled(true);
        return;
    }
    bool existe = false;
    try {
        existe =
            !gCnn.execute(QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                          {folio})
                 .eof();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        // Leaving here keeps a failed query from being reported as a request that does not exist.
        return;
    }
    if (!existe) {
        MsgBox(QStringLiteral("El Consecutivo de Solicitud de Materiales y Servicios que dió no existe, Verifique..."),
               vbCritical, QStringLiteral("ERROR"));
        filtro->TxtSolicitud->clear();
        filtro->TxtSolicitud->setFocus(Qt::OtherFocusReason);
        return;
    }
    filtro->txtClaveDire->setEnabled(false);
    btnIMPRIMIR->setFocus(Qt::OtherFocusReason);
}

Resultado VentanaReporteSolicitudes::btnIMPRIMIR_Click()
{
    // A second call while a report is being printed, for instance a click handled by a nested
    // event loop, returns Cancelado and starts nothing. Both exits below must therefore lower the
    // flag, or the button would stay dead.
    if (imprimiendo_) return Resultado::Cancelado;
    imprimiendo_ = true;
    Resultado r = Resultado::Cancelado;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (reporte_ == Reporte::Gestiones) {
            Gestiones::Opciones opciones;
            // A box that was not created is a null pointer and counts as unticked.
            opciones.detalleCotizaciones = filtro->Check5 && filtro->Check5->isChecked();
            opciones.pendientes = filtro->Check6 && filtro->Check6->isChecked();
            r = ReportesSolicitud::ImprimeGestiones(gCnn, FiltroActual(), opciones, sPrinter());
        } else {
            r = ReportesSolicitud::ImprimeTiempos(gCnn, FiltroActual(), sPrinter());
        }
    } catch (const std::exception& e) {
        // Qt stacks override cursors, so the one set above is removed exactly once on each path,
        // here before the error message appears.
        QApplication::restoreOverrideCursor();
        imprimiendo_ = false;
        GLOBALES::ManejaErrorADO(e);
        return Resultado::Cancelado;
    }
    QApplication::restoreOverrideCursor();
    imprimiendo_ = false;
    // The focus goes to the control the user has to change: the processing boxes when none was
    // chosen, the request number when nothing was found.
    if (r == Resultado::SinTramite) filtro->Check3->setFocus(Qt::OtherFocusReason);
    if (r == Resultado::SinSolicitudes) filtro->TxtSolicitud->setFocus(Qt::OtherFocusReason);
    return r;
}

namespace {

FiltroSolicitudes::Config configGestiones()
{
    FiltroSolicitudes::Config c;
    c.situaciones = FiltroSolicitudes::CincoSituaciones(true);
    c.situacion5PorDireccion = true;
    c.opcionesGestiones = true;
    return c;
}

FiltroSolicitudes::Config configTiempos()
{
    FiltroSolicitudes::Config c;
    c.etiquetaSolicitud = QStringLiteral("No.Solictud de MyS");
    c.situaciones = FiltroSolicitudes::CincoSituaciones(false);
    c.persona = true;
    c.etiquetaPersona = QStringLiteral("Seleccionar las de...");
    return c;
}

} // namespace

SImpGestiones::SImpGestiones(QWidget* parent) : VentanaReporteSolicitudes(Reporte::Gestiones, configGestiones(), parent)
{
    setObjectName(QStringLiteral("SImpGestiones"));
    setWindowTitle(QStringLiteral("Reporte de gestiones de solicitudes"));
    filtro->AplicaNombresEmpresa();
    // This relies on the five situations asked for in configGestiones: the box under key 5 must
    // exist to be hidden.
    filtro->Check2.value(5)->setVisible(false);
    // The two detail options need the accounting link.
    const bool enlace = Parametros.EMP_EnlaceContable;
    // btnIMPRIMIR_Click reads the ticks and not the visibility, so the boxes must be unticked as
    // well as hidden. Without the link both options reach the report as false.
    filtro->Check5->setChecked(enlace);
    filtro->Check6->setChecked(enlace);
    filtro->Check5->setVisible(enlace);
    filtro->Check6->setVisible(enlace);
    filtro->RepintaCasillas();
    resize(820, 460);
}

SImpTiemposG::SImpTiemposG(QWidget* parent) : VentanaReporteSolicitudes(Reporte::Tiempos, configTiempos(), parent)
{
    setObjectName(QStringLiteral("SImpTiemposG"));
    setWindowTitle(QStringLiteral("Reporte de tiempos de gestiones"));
    resize(820, 460);
}

} // namespace talvero
