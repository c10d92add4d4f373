// The purchase order's field table, as its designer lists it.
#include "purchasing/formato_ordencompra.h"

namespace talvero::OrdenCompra {

namespace {

Formato::TablaCampos construye()
{
    Formato::TablaCampos t = Formato::TablaComun(Formato::Clase::OrdenCompra,
                                                 QStringLiteral("Formato de orden de compra"),
                                                 QStringLiteral("Orden de compra"));
    enum Tipo { Pagina, Renglon, Fecha };
    const auto pon = [&t](int codigo, const QString& nombre, const char* mascara, Tipo tipo = Pagina) {
        Formato::CampoFormato& c = t.campos[codigo];
        c.nombre = nombre;
        c.mascara = QString::fromUtf8(mascara);
        c.detalle = tipo == Renglon;
        c.fecha = tipo == Fecha;
    };
    const auto n = [](const char* texto) { return QString::fromUtf8(texto); };
    pon(ConsecutivoCompras, n("Consecutivo    Compras"), "##########");
    pon(Grupo, n("Grupo"), "###");
    pon(Cotizacion, n("Cotización No."), "###");
    pon(FechaElaboracion, n("Fecha de elaboración"), "X11", Fecha);
    pon(ProveedorNombre, n("Proveedor Nombre"), "X30");
    pon(Solicitud, n("Solicitud"), "##########");
    pon(FechaSolicitud, n("Fecha de solicitud"), "X11", Fecha);
    pon(ParaUsoEn, n("Para uso en"), "X50");
    pon(Solicito, n("Solicitó"), "X50");
    pon(Direccion, n("Dirección"), "X50");
    pon(Subtotal, n("Subtotal"), "###,###,###.##");
    pon(Impuesto, n("Impuesto"), "###,###,###.##");
    pon(Total, n("Total"), "###,###,###.##");
    pon(FolioOC, n("Folio OC"), "##########");
    pon(Formulo, n("Firma de quien formuló"), "X35");
    pon(ControlPresupuestal, n("Firma de control presupuestal"), "X35");
    pon(CodigoProducto, n("Código del producto"), "X11", Renglon);
    pon(Descripcion, n("Descripción del producto"), "X35", Renglon);
    pon(Cantidad, n("Cantidad del producto"), "######", Renglon);
    pon(Unidad, n("Unidad del producto"), "X6", Renglon);
    pon(Marca, n("Marca del producto"), "X30", Renglon);
    pon(TiempoEntrega, n("Tiempo de entrega del prod."), "###", Renglon);
    pon(PrecioUnitario, n("Precio unitario del producto"), "###,###,###.##", Renglon);
    pon(Importe, n("Importe del producto"), "###,###,###.##", Renglon);
    pon(Partida, n("Partida del producto"), "#####", Renglon);
    pon(Autorizo, n("Autorizó"), "X35");
    pon(Dependencia, n("Dependencia"), "X20");
    pon(ClavePrograma, n("Clave programa"), "X10");
    pon(NombrePrograma, n("Nombre programa"), "X20");
    pon(ClaveSubprograma, n("Clave subprograma"), "X10");
    pon(NombreSubprograma, n("Nombre subprograma"), "X20");
    pon(ClaveObra, n("Clave Obra"), "X10");
    pon(NombreObra, n("Nombre obra"), "X20");
    pon(NumRequisicion, n("Num. requisición"), "X20");
    pon(NombreUnidad, n("Nombre Unidad"), "X30");
    pon(TotalConLetra, n("Total(Con letra)"), "X75");
    pon(ObservacionesSol, n("Observaciones Sol."), "X100");
    pon(ObservacionesCot, n("Observaciones Cot."), "X75");
    pon(NumRequisicion2, n("Num. requisición 2"), "X40");
    pon(NombreUnidad2, n("Nombre Unidad 2"), "X40");
    pon(FechaCompromiso, n("Fecha de compromiso"), "X11", Fecha);
    pon(ProveedorDomicilio, n("Proveedor Domicilio"), "X50");
    pon(ProveedorCiudad, n("Proveedor Ciudad/Estado"), "X40");
    pon(ProveedorTelefono, n("Proveedor Telefono/Fax"), "X30");
    pon(CuentaContable, n("Cuenta Contable"), "X24");
    pon(ClaveDestino, n("Clave del Destino"), "####");
    pon(DescripcionDestino, n("Descripcion del Destino"), "X30");
    pon(CentroCostos, n("Centro de Costos"), "X10");
    pon(NombreCentroCosto, n("Nombre Centro de Costo"), "X30");
    pon(Logotipo, n("Logotipo de la Empresa"), "X10");
    pon(Departamento, n("Departamento"), "X50");
    for (int k = 2; k <= 10; ++k)
        pon(ObservacionesSol2 + k - 2, n("Observaciones Sol. ") + QString::number(k), "X100");
    pon(TipoMaterial, n("Tipo de material"), "X60");
    pon(LaboratorioSi, n("Laboratorio SI"), "X1");
    pon(LaboratorioNo, n("Laboratorio NO"), "X1");
    pon(ChequeUrgenteSi, n("Cheque urgente SI"), "X1");
    pon(ChequeUrgenteNo, n("Cheque urgente NO"), "X1");
    pon(FormaPago, n("Forma Pago"), "X60");
    pon(ProveedorRFC, n("Proveedor  R.F.C."), "X15");
    pon(OrdenDeCompra, n("Orden de Compra"), "X1");
    pon(OrdenDeTrabajo, n("Orden de Trabajo"), "X1");
    for (int k = 1; k <= 4; ++k)
        pon(Almacen1 + k - 1, n("Almacen ") + QString::number(k), "X1");
    pon(Ordinaria, n("Ordinaria"), "X1");
    pon(Urgente, n("Urgente"), "X1");
    pon(TipoMoneda, n("Tipo de MONEDA"), "X20");
    pon(LeyendaDolares, n("Leyenda Dolares"), "X22");
    pon(ProveedorClabe, n("Proveedor CLABE"), "X16");
    t.codigoLogotipo = Logotipo;
    t.codigoDescripcion = Descripcion;
    return t;
}

} // namespace

const Formato::TablaCampos& TablaFormato()
{
    static const Formato::TablaCampos tabla = construye();
    return tabla;
}

QList<int> CodigosObservaciones()
{
    QList<int> codigos{ObservacionesSol};
    for (int c = ObservacionesSol2; c <= ObservacionesSol10; ++c)
        codigos.append(c);
    return codigos;
}

void PonTotales(Formato::RegistroImpresion& registro, const PrintValue& subtotal, const PrintValue& impuesto,
                const PrintValue& total, const QString& totalConLetra)
{
    const PrintValue continua(QString::fromLatin1(Formato::kContinua));
    registro.valores.insert(Subtotal, subtotal);
    registro.valores.insert(Impuesto, impuesto);
    registro.valores.insert(Total, total);
    registro.valores.insert(TotalConLetra, totalConLetra);
    registro.hastaUltimo.insert(Subtotal, continua);
    registro.hastaUltimo.insert(Impuesto, std::nullopt);
    registro.hastaUltimo.insert(Total, std::nullopt);
    registro.hastaUltimo.insert(TotalConLetra, continua);
}

} // namespace talvero::OrdenCompra
