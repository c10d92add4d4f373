// The purchase order's field routine: the values of a ".ORD" layout by code, for the order from
// a quotation, the direct order and the reprint.
#include "purchasing/ordencompra_campos.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/formato_ordencompra.h"

#include <optional>

namespace talvero::OrdenCompra {

namespace {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

qlonglong numero(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto).toLongLong();
}

Decimal importe(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

bool vacio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// The values of one row of the line list, each only where the row has its column.
QHash<int, PrintValue> renglon(const LineaImpresa& l)
{
    QHash<int, PrintValue> v;
    if (vacio(l.codigo) || importe(l.cantidad).isZero()) return v; // a blank row
    v.insert(CodigoProducto, l.codigo.trimmed());
    if (!vacio(l.descripcion)) {
        v.insert(Descripcion, l.descripcion);
        v.insert(CuentaContable, l.cuenta);
        v.insert(CentroCostos, l.centroCosto);
    }
    v.insert(Cantidad, importe(l.cantidad));
    if (!vacio(l.unidad)) v.insert(Unidad, l.unidad);
    if (!vacio(l.marca)) v.insert(CampoFormato::Marca, l.marca);
    if (!vacio(l.tiempoEntrega)) v.insert(TiempoEntrega, importe(l.tiempoEntrega));
    if (!vacio(l.precio)) v.insert(PrecioUnitario, importe(l.precio));
    if (!vacio(l.importe)) {
        v.insert(Importe, importe(l.importe));
        v.insert(Partida, numero(l.partida));
    }
    return v;
}

// The account of the page: an order from a quotation prints 1; a direct order its account as
// assigned; a reprint its account marked as a reprint, of an assigned request or not.
PrintValue cuentaDePagina(Tipo variante, const ValoresOrden& v)
{
    switch (variante) {
    case Tipo::Cotizacion:
        return 1;
    case Tipo::Directa:
        return v.cuenta + QStringLiteral("  - Asig.");
    case Tipo::Reimpresion:
        break;
    }
    return v.cuenta + (v.tipoSolicitud < 4 ? QStringLiteral("       RI") : QStringLiteral("-Asig. RI"));
}

// The two boxes of the request's kind ("Ordinaria", "Urgente"), in each window's numbering of
// its Option1: the quotation's 1 and 2, the direct order's 2 ("Asignada Ordinaria") and 3
// ("Asignada Urgente"), the reprint's 1 or 4 and 2 or 5.
std::pair<bool, bool> ordinariaUrgente(Tipo variante, int opcion)
{
    switch (variante) {
    case Tipo::Cotizacion:
        return {opcion == 1, opcion == 2};
    case Tipo::Directa:
        return {opcion == 2, opcion == 3};
    case Tipo::Reimpresion:
        break;
    }
    return {opcion == 1 || opcion == 4, opcion == 2 || opcion == 5};
}

// The quotation's observations (code 38): the order's own quotation, or for a direct order the
// first of its purchasing number. Nothing without a row.
std::optional<QString> observacionesCotizacion(Tipo variante, const ValoresOrden& v)
{
    const db::Recordset rs =
        variante == Tipo::Directa
            ? gCnn.execute(QStringLiteral("SELECT SCOC_Observaciones FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? "
                                          "ORDER BY SCOC_Grupo, SCOC_Numero"),
                           {numero(v.consecutivo)})
            : gCnn.execute(QStringLiteral("SELECT SCOC_Observaciones FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND "
                                          "SCOC_Grupo = ? AND SCOC_Numero = ?"),
                           {numero(v.consecutivo), numero(v.grupo), numero(v.numero)});
    if (rs.eof()) return std::nullopt;
    return NzTexto(rs.value(0));
}

// The request's destination (codes 46 and 47), found by the order's purchasing number: nothing
// without a destination. A destination missing from its catalogue prints nothing, but on the
// direct order, which names it as not registered.
void destino(Formato::RegistroImpresion& r, Tipo variante, const ValoresOrden& v)
{
    const db::Recordset solicitud = gCnn.execute(
        QStringLiteral("SELECT TOD_Clave FROM COM_SolicMaterialC WHERE SMSC_ConsecCOM = ?"), {numero(v.consecutivo)});
    const qint32 clave = solicitud.eof() ? 0 : NzLargo(solicitud.value(0));
    if (clave <= 0) return;
    const db::Recordset tipo =
        gCnn.execute(QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {clave});
    if (tipo.eof() && variante != Tipo::Directa) return;
    r.valores.insert(ClaveDestino, clave);
    r.valores.insert(DescripcionDestino,
                     tipo.eof() ? QStringLiteral("Clave de destino no registrada") : NzTexto(tipo.value(0)).trimmed());
}

} // namespace

Formato::RegistroImpresion ImprimeCampoFormato(Tipo variante, const ValoresOrden& v)
{
    Formato::RegistroImpresion r;
    auto pon = [&r](int codigo, const PrintValue& valor) { r.valores.insert(codigo, valor); };
    if (variante == Tipo::Directa) {
        pon(ConsecutivoCompras, QString::number(numero(v.consecutivo)));
        pon(Grupo, numero(v.grupo));
        pon(Cotizacion, numero(v.numero));
    } else {
        pon(ConsecutivoCompras, v.consecutivo);
        pon(Grupo, v.grupo);
        pon(Cotizacion, v.numero);
    }
    pon(ProveedorNombre, v.proveedorNombre);
    pon(Solicitud, v.folioSolicitud);
    pon(ParaUsoEn, v.usoEn);
    pon(Solicito, v.personaSol);
    pon(Direccion, v.direccion);
    PonTotales(r, importe(v.subtotal), importe(v.impuesto), importe(v.total),
               GLOBALES::NumeroALetras(importe(v.total), QString()));
    pon(FolioOC, v.folio);
    pon(CampoFormato::Formulo, v.formulo);
    pon(CampoFormato::ControlPresupuestal, v.controlPresupuestal);
    pon(Autorizo, v.autorizo);
    pon(CampoFormato::Dependencia, v.dependencia);
    pon(ClavePrograma, v.claveProg);
    pon(NombrePrograma, v.nombreProg);
    pon(ClaveSubprograma, v.claveSProg);
    pon(NombreSubprograma, v.nombreSProg);
    pon(CampoFormato::ClaveObra, v.claveObra);
    pon(CampoFormato::NombreObra, v.nombreObra);
    pon(NumRequisicion, v.numReq);
    pon(NombreUnidad, v.nomUnidad);
    pon(NumRequisicion2, v.numReq1);
    pon(NombreUnidad2, v.nomUnidad1);
    Formato::PonPorPartes(r, v.observaciones, CodigosObservaciones());
    if (const auto observaciones = observacionesCotizacion(variante, v)) pon(ObservacionesCot, *observaciones);
    pon(ProveedorDomicilio, v.proveedorDomicilio);
    pon(ProveedorCiudad, v.proveedorCiudad);
    pon(ProveedorTelefono, v.proveedorTelefono);
    pon(CuentaContable, cuentaDePagina(variante, v));
    destino(r, variante, v);
    pon(CentroCostos, v.centroCosto);
    pon(NombreCentroCosto, v.nombreCentroCosto);
    pon(Departamento, v.personaSol);
    pon(CampoFormato::TipoMaterial, v.tipoMaterial);
    pon(LaboratorioSi, Formato::Marca(v.laboratorio));
    pon(LaboratorioNo, Formato::Marca(!v.laboratorio));
    pon(ChequeUrgenteSi, Formato::Marca(v.chequeUrgente));
    pon(ChequeUrgenteNo, Formato::Marca(!v.chequeUrgente));
    pon(FormaPago, v.formaPago);
    pon(ProveedorRFC, v.proveedorRFC);
    pon(OrdenDeCompra, Formato::Marca(v.opcion2 == 1));
    pon(OrdenDeTrabajo, Formato::Marca(v.opcion2 == 2));
    const qlonglong almacen = vacio(v.almacen) ? 0 : numero(v.almacen);
    for (int k = 1; k <= 4; ++k)
        pon(Almacen1 + k - 1, Formato::Marca(almacen == k));
    const auto [ordinaria, urgente] = ordinariaUrgente(variante, v.opcion1);
    pon(Ordinaria, Formato::Marca(ordinaria));
    pon(Urgente, Formato::Marca(urgente));
    pon(TipoMoneda, v.moneda);
    pon(LeyendaDolares, v.monedaExtranjera ? QString::fromLatin1(kLeyendaDolares) : QString());
    pon(ProveedorClabe, v.proveedorClabe);

    if (v.fechaElaboracion.isValid()) r.fechas.insert(FechaElaboracion, v.fechaElaboracion);
    if (v.fechaSolicitud.isValid()) r.fechas.insert(FechaSolicitud, v.fechaSolicitud);
    if (v.fechaCompromiso.isValid()) r.fechas.insert(CampoFormato::FechaCompromiso, v.fechaCompromiso);
    for (const LineaImpresa& l : v.lineas)
        r.renglones.append(renglon(l));
    r.logotipo = Parametros.EMP_Logotipo.trimmed();
    return r;
}

void PreparaFormato(Tipo variante, Formato::TablaImpresion& layout)
{
    if (variante != Tipo::Directa) return;
    // A format beyond the list prints the empty text through the entry's own mask.
    for (Formato::EntradaFormato& e : layout.entradas)
        if (e.codigo == CampoFormato::FechaCompromiso && e.fecha == 9) e.fecha = 10;
}

Formato::Resultado ImprimeOrdenCompra(Tipo variante, const ValoresOrden& valores, Formato::TablaImpresion layout)
{
    PreparaFormato(variante, layout);
    Formato::RegistroImpresion registro;
    try {
        registro = ImprimeCampoFormato(variante, valores);
    } catch (const std::exception& e) {
        Formato::AvisaError(e);
        return Formato::Resultado::Rechazado;
    }
    return Formato::Imprime(TablaFormato(), layout, registro, DBINSGRAL.CIANOM, DBINSGRAL.ERFC1, sPrinter());
}

} // namespace talvero::OrdenCompra
