// An authorised warehouse request loaded into a new requisition of the classic window: its
// header from the request, one row per product the request still owes that has free stock in
// the request's warehouse, with the quantity that can be issued now. Nothing is written but
// the folio held for the workstation; the user completes and saves it as any requisition, and
// the save stores the request's folio in CRQ_SolAlmacen.
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/servicios/globales_comandos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace rqa;

void Requisicion::CargaSolAlmacen(qint32 folio)
{
    if (!variante.solicitudAlmacen) return;
    // A request is issued: the requisition is an exit.
    if (variante.entradasYSalidas && !c.Marcado(OptSalidas)) {
        c.Marca(OptSalidas, true);
        aplicaTipoMovimiento();
    }
    NuevoDocumento();
    FolioSolAlmacen = folio;
    c.Habilita(btnIMPRIMIR, false);

    const auto solicitud = Inventario::LeeSolicitudAlmacen(gCnn, folio);
    if (!solicitud) return;
    auto caja = [this](int i, const QString& valor) {
        c.FijaTexto(stxtCES(i), valor);
        bool rehusa = false;
        stxtCES_Validar(i, rehusa);
    };
    caja(kDestino, QString::number(solicitud->destino));
    caja(kAlmacen, QString::number(solicitud->almacen));
    c.FijaTexto(txtClaveDire, QString::number(solicitud->direccion));
    bool rehusa = false;
    txtClaveDire_Validar(rehusa);
    txtClaveDire_LostFocus();
    txtClaveDepa_GotFocus();
    c.FijaTexto(txtClaveDepa, QString::number(solicitud->departamento));
    txtClaveDepa_Validar(rehusa);
    txtClaveDepa_LostFocus();
    c.FijaTexto(stxtCES(kRecibe), solicitud->recibe.left(100));
    c.FijaTexto(txtReferencia, QString::number(folio));
    c.FijaTexto(txtOrdenCompra, QString::number(solicitud->ordenCompra));
    if (Parametros.EMP_EnlaceContable) {
        const QStringList segmentos =
            ModContabilidad::SegmentosDeCodigo(solicitud->ccosto, ModContabilidad::tipoCCosto);
        for (int i = 0; i < NumCajasCCosto; ++i)
            c.FijaTexto(txtCentrodeCostos(i), segmentos.value(i));
    }

    const QList<Inventario::PropuestaSolicitud> propuesta =
        Inventario::PropuestaSolicitudAlmacen(gCnn, gEmpClave, folio);
    FG.setRows(std::max(kRenglonesMinimos + 1, int(propuesta.size()) + 2));
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    int r = 0;
    for (const Inventario::PropuestaSolicitud& p : propuesta) {
        ++r;
        FG.setTextMatrix(r, 0, p.producto);
        FG.setTextMatrix(r, 1, p.descripcion);
        FG.setTextMatrix(r, 2, p.unidad);
        FG.setTextMatrix(r, col.ColCantidad, p.cantidad.toString());
        // Cost and amount as the save keeps them and as the requisition shows them again once
        // loaded: the total is then the sum of what the lines show, before and after Grabar.
        FG.setTextMatrix(r, col.ColCosto, FormatoCosto(p.costo));
        importeRenglon(r);
        if (!Parametros.EMP_EnlaceContable) continue;
        for (int i = 0; i < col.NumSegCuenta; ++i)
            FG.setTextMatrix(r, col.ColCuenta1 + i, QString());
        MuestraCodigoRenglon(r, p.cuenta, ModContabilidad::tipoCuenta);
        MuestraCodigoRenglon(r, p.ccosto, ModContabilidad::tipoCCosto);
        if (col.ColNivelPartida > 0 && FG.TextMatrix(r, col.ColNivelPartida).trimmed().isEmpty())
            FG.setTextMatrix(r, col.ColNivelPartida, alterna.isEmpty() ? p.sublinea : alterna);
    }
    CalculaTotales();
    EncabezadoADocumento();
    CambioEnEncabezado();
}

} // namespace talvero
