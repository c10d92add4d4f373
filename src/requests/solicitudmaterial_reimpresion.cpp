// The reprint window frmImpresionSMS: the request window used without saving. What it does
// with a load's result differs from the request window; everything else is the request
// window's own routines, which ask SolicitudMaterial::Reimpresion where the two part (no
// question before clearing or closing, no new request, no lock on leaving the folio box, its
// own totals' cent rule). It writes no request: its only write is the release of this
// workstation's folio reservation at each activation.
#include "requests/solicitudmaterial.h"

#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

// A folio without request: a blank window and the message; nothing is begun or reserved.
void SolicitudMaterial::cargaNoEncontradaReimpresion()
{
    OmiteEventosGrid = false;
    OmiteProveedor = false;
    LimpiaPantalla();
    MsgBox(QStringLiteral("La SMS indicada no existe, por favor verifique."), vbInformation, kTitulo);
    Documento.Restaura();
    FG.Habilita(false);
    c.Foco(txtConsecutivo);
}

// Any stored request is shown, whatever its purchase order; one with quotations after their
// message, and one the sub-directorate authorised after the offer to print it.
void SolicitudMaterial::cargaEncontradaReimpresion()
{
    IgnorarFocoFolio = true;
    FG.Habilita(true);
    LimpiaRenglones();
    if (!CargaSolicitud()) return;
    const int situacion = bloqueaFueraDeCaptura();
    OmiteFocoFolio = true;
    if (FG.Rows() > 1) FG.Select(FG.Rows() - 1, 0);
    OmiteProveedor = false;

    if (gModoCompras) {
        FG.Habilita(true);
        for (int i : {AutorizadaDireccion, Rechazada, Cancelada})
            c.Habilita(Option3(i), true);
        return;
    }
    if (avisaCotizaciones()) return;
    if (gSolicitudDeContrato) {
        abreProveedorDeContrato();
        return;
    }
    if (situacion == AutorizadaSubdireccion) {
        if (!preguntaImpresion(situacion)) {
            c.FijaTexto(txtConsecutivo, QString());
            c.Foco(txtConsecutivo);
            return;
        }
        Imprimiendo = true;
        vs().ImprimeSolicitud();
        Imprimiendo = false;
        return;
    }
    CalculaTotales();
}

} // namespace talvero
