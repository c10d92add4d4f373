// The printed order: the values of an order by the field codes of its ".ORD" layout, and the
// print of an order on the program's printing control (whose ended job the print preview shows).
#include "purchasing/ordencompra.h"

#include "core/platform/printer.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/formato_ordencompra.h"

namespace talvero::OrdenCompra {

namespace {

// The account of the page (code 45): an order from a quotation prints 1; a direct order its
// account text; a reprint its request's account text marked as a reprint.
PrintValue cuentaDePagina(const Orden& o)
{
    switch (o.tipo) {
    case Tipo::Cotizacion:
        return 1;
    case Tipo::Directa:
        return o.cuentaTexto + QStringLiteral("  - Asig.");
    case Tipo::Reimpresion:
        break;
    }
    return o.cuentaTexto + (o.tipo1 < 4 ? QStringLiteral("       RI") : QStringLiteral("-Asig. RI"));
}

// The kind of request the two boxes mark (codes 86 and 87).
std::pair<bool, bool> ordinariaUrgente(const Orden& o)
{
    switch (o.tipo) {
    case Tipo::Cotizacion:
        return {o.tipo1 == 1, o.tipo1 != 1};
    case Tipo::Directa:
        return {o.tipo1 == 4, o.tipo1 == 5};
    case Tipo::Reimpresion:
        break;
    }
    return {o.tipo1 == 1 || o.tipo1 == 4, o.tipo1 == 2 || o.tipo1 == 5};
}

QHash<int, PrintValue> renglonImpreso(const Renglon& r)
{
    QHash<int, PrintValue> v;
    if (r.codigo.isEmpty() || r.cantidad <= Decimal()) return v; // a blank row prints an empty line
    v.insert(CodigoProducto, r.codigo);
    if (!r.descripcion.isEmpty()) v.insert(Descripcion, r.descripcion);
    if (!r.cuenta.isEmpty()) v.insert(CuentaContable, r.cuenta);
    if (!r.ccosto.isEmpty()) v.insert(CentroCostos, r.ccosto);
    v.insert(Cantidad, r.cantidad);
    if (!r.unidad.isEmpty()) v.insert(Unidad, r.unidad);
    if (!r.marca.isEmpty()) v.insert(CampoFormato::Marca, r.marca);
    v.insert(TiempoEntrega, r.tiempoEntrega);
    v.insert(PrecioUnitario, r.precio);
    v.insert(Importe, r.importe);
    if (!r.partida.isEmpty()) v.insert(Partida, PrintValue(r.partida).number());
    return v;
}

} // namespace

Formato::RegistroImpresion RegistroDeOrden(const Orden& o)
{
    Formato::RegistroImpresion r;
    auto pon = [&r](int codigo, const PrintValue& valor) { r.valores.insert(codigo, valor); };
    pon(ConsecutivoCompras, o.consecCOM);
    pon(Grupo, o.grupo);
    pon(Cotizacion, o.numero);
    pon(ProveedorNombre, o.proveedor.nombre);
    pon(Solicitud, o.solicitud);
    pon(ParaUsoEn, o.usoEn);
    pon(Solicito, o.personaSol);
    pon(Direccion, o.direccion);
    pon(FolioOC, o.folio);
    pon(CampoFormato::Formulo, o.formulo);
    pon(CampoFormato::ControlPresupuestal, o.controlPresupuestal);
    const DatosAdicionales& a = o.adicionales;
    pon(Autorizo, a.solicito);
    pon(CampoFormato::Dependencia, a.dependencia);
    pon(ClavePrograma, a.claveProg);
    pon(NombrePrograma, a.nombreProg);
    pon(ClaveSubprograma, a.claveSProg);
    pon(NombreSubprograma, a.nombreSProg);
    pon(CampoFormato::ClaveObra, a.claveObra);
    pon(CampoFormato::NombreObra, a.nombreObra);
    pon(NumRequisicion, a.numReq);
    pon(NombreUnidad, a.nomUnidad);
    pon(NumRequisicion2, a.numReq1);
    pon(NombreUnidad2, a.nomUnidad1);
    pon(CampoFormato::TipoMaterial, a.tipoMaterial);
    pon(LaboratorioSi, Formato::Marca(a.laboratorio));
    pon(LaboratorioNo, Formato::Marca(!a.laboratorio));
    pon(ChequeUrgenteSi, Formato::Marca(a.chequeUrgente));
    pon(ChequeUrgenteNo, Formato::Marca(!a.chequeUrgente));
    Formato::PonPorPartes(r, o.observaciones, CodigosObservaciones());
    pon(ObservacionesCot, o.observacionesCot);
    pon(ProveedorDomicilio, o.proveedor.domicilio);
    pon(ProveedorCiudad, o.proveedor.ciudad);
    pon(ProveedorTelefono, o.proveedor.telefono);
    pon(ProveedorRFC, o.proveedor.rfc);
    pon(ProveedorClabe, o.proveedor.clabe);
    pon(CuentaContable, cuentaDePagina(o));
    if (o.destino > 0) {
        pon(ClaveDestino, o.destino);
        pon(DescripcionDestino, o.descripcionDestino.isEmpty() && o.tipo == Tipo::Directa
                                    ? QStringLiteral("Clave de destino no registrada")
                                    : o.descripcionDestino);
    }
    pon(CentroCostos, o.ccosto);
    pon(NombreCentroCosto, o.nombreCCosto);
    pon(Departamento, o.personaSol);
    pon(FormaPago, o.formaPago);
    pon(OrdenDeCompra, Formato::Marca(o.tipoOrden == 1));
    pon(OrdenDeTrabajo, Formato::Marca(o.tipoOrden == 2));
    for (int k = 0; k < 4; ++k)
        pon(Almacen1 + k, Formato::Marca(o.almacen.trimmed() == QString::number(k + 1)));
    const auto [ordinaria, urgente] = ordinariaUrgente(o);
    pon(Ordinaria, Formato::Marca(ordinaria));
    pon(Urgente, Formato::Marca(urgente));
    pon(TipoMoneda, o.monedaDescripcion);
    pon(LeyendaDolares, o.monedaExtranjera ? QString::fromLatin1(kLeyendaDolares) : QString());

    r.fechas.insert(FechaElaboracion, QDate::fromString(o.fechaElaboracion, QStringLiteral("dd/MM/yyyy")));
    if (o.fechaSolicitud.isValid()) r.fechas.insert(FechaSolicitud, o.fechaSolicitud);
    if (a.fechaCompromiso.isValid()) r.fechas.insert(CampoFormato::FechaCompromiso, a.fechaCompromiso);

    PonTotales(r, o.totales.subtotal, o.totales.impuesto, o.totales.total,
               GLOBALES::NumeroALetras(o.totales.total));
    for (const Renglon& renglon : o.renglones)
        r.renglones.append(renglonImpreso(renglon));
    r.logotipo = Parametros.EMP_Logotipo;
    return r;
}

void ImprimeOrden(const Orden& orden, const Formato::TablaImpresion& tabla)
{
    Formato::Imprime(TablaFormato(), tabla, RegistroDeOrden(orden), DBINSGRAL.CIANOM, DBINSGRAL.ERFC1, sPrinter());
}

} // namespace talvero::OrdenCompra
