// An authorised warehouse request loaded into a new requisition of the classic window, from what
// the warehouse desk read and hands over (SolicitudesAlmacen::Entrega): its header becomes the
// new document's and shows as a stored requisition's does, and each line that can be issued now
// becomes a row with that quantity. Nothing is written but the folio held for the workstation;
// the user completes and saves it as any requisition, and the save stores the request's folio in
// CRQ_SolAlmacen.
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"
#include "inventory/solicitudalmacen.h"

namespace talvero {

using namespace rqa;

namespace {

// The ledger account the directorate proposes (0 when it has none).
qlonglong cuentaMayorDe(qlonglong direccion)
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_CuentaMayor FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
        {direccion});
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

} // namespace

void Requisicion::CargaSolAlmacen(const SolicitudesAlmacen::Entrega& entrega)
{
    if (!variante.solicitudAlmacen) return;
    // A request is issued: the requisition is an exit.
    if (variante.entradasYSalidas && !c.Marcado(OptSalidas)) {
        c.Marca(OptSalidas, true);
        aplicaTipoMovimiento();
    }
    NuevoDocumento();
    c.Habilita(btnIMPRIMIR, false);

    // The request's header is the document's. The desk lists only the requests of the user's
    // warehouse, and the save checks the warehouse again.
    const SolicitudesAlmacen::Solicitud& s = entrega.solicitud;
    const std::pair<const char*, QVariant> encabezado[] = {{"TOD_Clave", s.destino},
                                                           {"ALM_Clave", s.almacen},
                                                           {"DYD_ClaveDire", s.direccion},
                                                           {"DYD_ClaveDepa", s.departamento},
                                                           {"CRQ_Observaciones", s.recibe.left(100)},
                                                           {"CRQ_Referencia", s.folio},
                                                           {"CRQ_OrdenCompra", s.ordenCompra},
                                                           {"CRQ_CuentaMayor", cuentaMayorDe(s.direccion)},
                                                           {"CRQ_SolAlmacen", s.folio}};
    for (const auto& [campo, valor] : encabezado)
        Documento.Campo(QString::fromLatin1(campo)).ValorActual = valor;
    muestraDestinatario();
    if (Parametros.EMP_EnlaceContable && !s.renglones.isEmpty()) muestraCentroCosto(s.renglones.first().ccosto);

    const QList<SolicitudesAlmacen::LineaSurtido>& propuesta = entrega.propuesta;
    FG.setRows(std::max(kRenglonesMinimos + 1, int(propuesta.size()) + 2));
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    int r = 0;
    for (const SolicitudesAlmacen::LineaSurtido& p : propuesta) {
        ++r;
        FG.setTextMatrix(r, 0, p.producto);
        FG.setTextMatrix(r, 1, p.descripcion);
        FG.setTextMatrix(r, 2, p.unidad);
        FG.setTextMatrix(r, col.ColCantidad, p.cantidad().toString());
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
    CambioEnEncabezado();
}

} // namespace talvero
