// The request window's print: what the window shows read into the printed request
// (requests/impresion_solicitud.h), and what the window does after the print.
#include "requests/impresion_solicitud.h"
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

void SolicitudMaterial::ImprimeSolicitud(const std::function<void()>& eligeFormato)
{
    ImpresionSolicitud::Pantalla p;
    p.folio = c.Texto(txtConsecutivo).trimmed();
    p.entregarEn = c.Texto(TxtSolicitud(1));
    p.nombreAlmacen = c.Texto(lblNombreAlmacen);
    p.nombreDireccion = c.Texto(lblNomTitDire);
    p.nombreDepartamento = c.Texto(lblNomTitDepa);
    p.cuentaMayor = c.Texto(txtCuentaMAYOR);
    p.centroCosto = CentroCostoEncabezado();
    p.claveDestino = c.Texto(stxtCES1);
    p.nombreDestino = c.Texto(slblCES1);
    p.observaciones = c.Texto(TxtSolicitud(2));
    p.fechaSituacion = c.Texto(lblFechaSituacion);
    p.horaSituacion = c.Texto(lblHoraSituacion);
    p.consecutivoCompras = c.Texto(lblConsecutivoCompras);
    p.subtotal = c.Texto(lblSUBTOTAL);
    p.impuesto = c.Texto(lblIMPUESTO);
    p.total = c.Texto(lblTOTAL);
    p.tipoSolicitud = TextoTipoSolicitud();
    p.todosLosRenglones = Reimpresion;
    // The account's segments after the first: the sub-account and the two below it.
    auto segmento = [this](int r, int nivel) {
        return nivel < col.nivelesCuenta ? FG.TextMatrix(r, col.cuenta + nivel).trimmed() : QString();
    };
    for (int r = 1; r < FG.Rows(); ++r) {
        ImpresionSolicitud::RenglonPantalla g{RenglonesCaptura::TextosDe(FG, col, r)};
        g.subCuenta = segmento(r, 1);
        g.subSubCuenta = segmento(r, 2);
        g.subSubSubCuenta = segmento(r, 3);
        g.aplicacion = CodigoRenglon(r, ModContabilidad::tipoCuenta);
        p.renglones.append(g);
    }
    ventana.Pista(QString());
    const ImpresionSolicitud::Resultado resultado = ImpresionSolicitud::Imprime(p, eligeFormato);
    // The layout's block is as long as a request may be on paper.
    if (resultado.renglonesPorHoja > 0) MaxRenglonesCaptura = resultado.renglonesPorHoja;
    if (resultado.impresion != Formato::Resultado::Impreso || gModoCompras) return;
    const int situacion = SituacionElegida();
    if (situacion != AutorizadaDireccion && situacion != AutorizadaSubdireccion) return;
    LimpiaSolicitud();
    if (!Reimpresion) btnALTAClick();
}

} // namespace talvero
