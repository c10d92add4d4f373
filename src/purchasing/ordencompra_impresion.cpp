// The printed order: what an order window shows, as the values the layout's field routine
// reads (ordencompra_campos.h), and the print of an order on the program's printing control
// (whose ended job the print preview shows).
#include "purchasing/ordencompra.h"

namespace talvero::OrdenCompra {

namespace {

// The window's chosen Option1, in its own numbering: the quotation's 1 "Ordinaria" or 2
// "Urgente"; the direct order's 1 "Contrato", 2 "Asignada Ordinaria", 3 "Asignada Urgente"; the
// reprint's the request's type itself.
int opcionDeTipo(Tipo tipo, int tipo1)
{
    switch (tipo) {
    case Tipo::Cotizacion:
        return tipo1 == 1 ? 1 : 2;
    case Tipo::Directa:
        return tipo1 >= 3 && tipo1 <= 5 ? tipo1 - 2 : 0;
    case Tipo::Reimpresion:
        break;
    }
    return tipo1;
}

LineaImpresa lineaDe(const Renglon& r)
{
    LineaImpresa l;
    l.codigo = r.codigo;
    l.descripcion = r.descripcion;
    l.cantidad = r.cantidad.toString();
    l.unidad = r.unidad;
    l.marca = r.marca;
    l.tiempoEntrega = r.tiempoEntrega.toString();
    l.precio = r.precio.toString();
    l.importe = r.importe.toString();
    l.cuenta = r.cuenta;
    l.centroCosto = r.ccosto;
    l.partida = r.partida;
    return l;
}

} // namespace

ValoresOrden ValoresDeOrden(const Orden& o)
{
    ValoresOrden v;
    v.consecutivo = QString::number(o.consecCOM);
    v.grupo = QString::number(o.grupo);
    v.numero = QString::number(o.numero);
    v.fechaElaboracion = QDate::fromString(o.fechaElaboracion, QStringLiteral("dd/MM/yyyy"));
    v.folioSolicitud = QString::number(o.solicitud);
    v.fechaSolicitud = o.fechaSolicitud;
    v.usoEn = o.usoEn;
    v.personaSol = o.personaSol;
    v.direccion = o.direccion;
    v.subtotal = TextoTotal(o.totales.subtotal);
    v.impuesto = TextoTotal(o.totales.impuesto);
    v.total = TextoTotal(o.totales.total);
    v.folio = o.folio;
    v.formulo = o.formulo;
    v.controlPresupuestal = o.controlPresupuestal;
    const DatosAdicionales& a = o.adicionales;
    v.autorizo = a.solicito;
    v.dependencia = a.dependencia;
    v.claveProg = a.claveProg;
    v.nombreProg = a.nombreProg;
    v.claveSProg = a.claveSProg;
    v.nombreSProg = a.nombreSProg;
    v.claveObra = a.claveObra;
    v.nombreObra = a.nombreObra;
    v.numReq = a.numReq;
    v.nomUnidad = a.nomUnidad;
    v.numReq1 = a.numReq1;
    v.nomUnidad1 = a.nomUnidad1;
    v.fechaCompromiso = a.fechaCompromiso;
    v.tipoMaterial = a.tipoMaterial;
    v.laboratorio = a.laboratorio;
    v.chequeUrgente = a.chequeUrgente;
    v.observaciones = o.observaciones;
    v.cuenta = o.cuentaTexto;
    v.tipoSolicitud = o.tipo1;
    v.centroCosto = o.ccosto;
    v.nombreCentroCosto = o.nombreCCosto;
    v.formaPago = o.formaPago;
    v.moneda = o.monedaDescripcion;
    v.monedaExtranjera = o.monedaExtranjera;
    v.proveedorNombre = o.proveedor.nombre;
    v.proveedorDomicilio = o.proveedor.domicilio;
    v.proveedorCiudad = o.proveedor.ciudad;
    v.proveedorTelefono = o.proveedor.telefono;
    v.proveedorRFC = o.proveedor.rfc;
    v.proveedorClabe = o.proveedor.clabe;
    v.opcion1 = opcionDeTipo(o.tipo, o.tipo1);
    v.opcion2 = o.tipoOrden;
    v.almacen = o.almacen;
    for (const Renglon& r : o.renglones)
        v.lineas.append(lineaDe(r));
    return v;
}

Formato::Resultado ImprimeOrden(const Orden& orden, const Formato::TablaImpresion& tabla)
{
    return ImprimeOrdenCompra(orden.tipo, ValoresDeOrden(orden), tabla);
}

} // namespace talvero::OrdenCompra
