// The purchase order's layout definition, as its designer lists it, and the totals that wait
// for the order's last line.
#include "purchasing/formato_ordencompra.h"

#include "core/formato/definicion.h"

namespace talvero::OrdenCompra {

// Describes the fields that a purchase-order layout can place and fills the ones whose value
// depends on the page. The table ties each data code to its caption, mask and kind, and the same
// codes are the keys under which printouts store their values, so a code must mean the same in
// both. Long request observations are spread over several codes, and the totals are stored twice:
// the final values, and what stands in their place until the order's last line.
const Formato::TablaCampos& TablaFormato()
{
    using enum Formato::TipoCampo;
    // Static, so the rows outlive the call and a table that refers to them stays valid. A row
    // marked Renglon is filled per order line, and one without a kind takes the default. A caption
    // with %1 stands for a numbered run of fields with consecutive codes: observations 2 to 10
    // start at 63 and end at 71, and stores 1 to 4 go from 82 to 85. The enum must keep those
    // codes free and in step with the two numbers at the end of the row.
    static constexpr Formato::DefinicionCampo kCampos[] = {
        {ConsecutivoCompras, "Consecutivo    Compras", "##########"},
        {Grupo, "Grupo", "###"},
        {Cotizacion, "Cotización No.", "###"},
        {FechaElaboracion, "Fecha de elaboración", "X11", Fecha},
        {ProveedorNombre, "Proveedor Nombre", "X30"},
        {Solicitud, "Solicitud", "##########"},
        {FechaSolicitud, "Fecha de solicitud", "X11", Fecha},
        {ParaUsoEn, "Para uso en", "X50"},
        {Solicito, "Solicitó", "X50"},
        {Direccion, "Dirección", "X50"},
        {Subtotal, "Subtotal", "###,###,###.##"},
        {Impuesto, "Impuesto", "###,###,###.##"},
        {Total, "Total", "###,###,###.##"},
        {FolioOC, "Folio OC", "##########"},
        {Formulo, "Firma de quien formuló", "X35"},
        {ControlPresupuestal, "Firma de control presupuestal", "X35"},
        {CodigoProducto, "Código del producto", "X11", Renglon},
        {Descripcion, "Descripción del producto", "X35", Renglon},
        {Cantidad, "Cantidad del producto", "######", Renglon},
        {Unidad, "Unidad del producto", "X6", Renglon},
        {Marca, "Marca del producto", "X30", Renglon},
        {TiempoEntrega, "Tiempo de entrega del prod.", "###", Renglon},
        {PrecioUnitario, "Precio unitario del producto", "###,###,###.##", Renglon},
        {Importe, "Importe del producto", "###,###,###.##", Renglon},
        {Partida, "Partida del producto", "#####", Renglon},
        {Autorizo, "Autorizó", "X35"},
        {Dependencia, "Dependencia", "X20"},
        {ClavePrograma, "Clave programa", "X10"},
        {NombrePrograma, "Nombre programa", "X20"},
        {ClaveSubprograma, "Clave subprograma", "X10"},
        {NombreSubprograma, "Nombre subprograma", "X20"},
        {ClaveObra, "Clave Obra", "X10"},
        {NombreObra, "Nombre obra", "X20"},
        {NumRequisicion, "Num. requisición", "X20"},
        {NombreUnidad, "Nombre Unidad", "X30"},
        {TotalConLetra, "Total(Con letra)", "X75"},
        {ObservacionesSol, "Observaciones Sol.", "X100"},
        {ObservacionesCot, "Observaciones Cot.", "X75"},
        {NumRequisicion2, "Num. requisición 2", "X40"},
        {NombreUnidad2, "Nombre Unidad 2", "X40"},
        {FechaCompromiso, "Fecha de compromiso", "X11", Fecha},
        {ProveedorDomicilio, "Proveedor Domicilio", "X50"},
        {ProveedorCiudad, "Proveedor Ciudad/Estado", "X40"},
        {ProveedorTelefono, "Proveedor Telefono/Fax", "X30"},
        {CuentaContable, "Cuenta Contable", "X24"},
        {ClaveDestino, "Clave del Destino", "####"},
        {DescripcionDestino, "Descripcion del Destino", "X30"},
        {CentroCostos, "Centro de Costos", "X10"},
        {NombreCentroCosto, "Nombre Centro de Costo", "X30"},
        {Departamento, "Departamento", "X50"},
        {ObservacionesSol2, "Observaciones Sol. %1", "X100", Pagina, 2, 10},
        {TipoMaterial, "Tipo de material", "X60"},
        {LaboratorioSi, "Laboratorio SI", "X1"},
        {LaboratorioNo, "Laboratorio NO", "X1"},
        {ChequeUrgenteSi, "Cheque urgente SI", "X1"},
        {ChequeUrgenteNo, "Cheque urgente NO", "X1"},
        {FormaPago, "Forma Pago", "X60"},
        {ProveedorRFC, "Proveedor  R.F.C.", "X15"},
        {OrdenDeCompra, "Orden de Compra", "X1"},
        {OrdenDeTrabajo, "Orden de Trabajo", "X1"},
        {Almacen1, "Almacen %1", "X1", Pagina, 1, 4},
        {Ordinaria, "Ordinaria", "X1"},
        {Urgente, "Urgente", "X1"},
        {TipoMoneda, "Tipo de MONEDA", "X20"},
        {LeyendaDolares, "Leyenda Dolares", "X22"},
        {ProveedorClabe, "Proveedor CLABE", "X16"},
    };
    // The logo has a code but no row among the fields, so it is handed over on its own. The
    // description is an ordinary line field that is also named here.
    return Formato::Tabla({
        .clase = Formato::Clase::OrdenCompra,
        .titulo = "Formato de orden de compra",
        .formatoInicial = "Orden de compra",
        .campos = kCampos,
        .codigoLogotipo = Logotipo,
        .codigoDescripcion = Descripcion,
    });
}

QList<int> CodigosObservaciones()
{
    // The codes are not consecutive, so the first is given apart from the run that follows. A text
    // of 250 characters goes 1 to 100 under 37, 101 to 200 under 63 and the last 50 under 64; the
    // ten codes hold 1000 characters.
    return Formato::CodigosPorPartes(ObservacionesSol, ObservacionesSol2, ObservacionesSol10);
}

// Takes the amounts as given: it neither adds the tax to the subtotal nor checks the total or its
// words against them, so the caller must pass figures that agree. On an order of three pages, the
// first two show the waiting entries and the third the real ones.
void PonTotales(Formato::RegistroImpresion& registro, const PrintValue& subtotal, const PrintValue& impuesto,
                const PrintValue& total, const QString& totalConLetra)
{
    const PrintValue continua(QString::fromLatin1(Formato::kContinua));
    registro.valores.insert(Subtotal, subtotal);
    registro.valores.insert(Impuesto, impuesto);
    registro.valores.insert(Total, total);
    registro.valores.insert(TotalConLetra, totalConLetra);
    // Each of the four codes needs an entry here as well as its value above, since this is what
    // holds the final figure back on the earlier pages.
    registro.hastaUltimo.insert(Subtotal, continua);
    // An entry with no value is not the same as no entry: it states that the place stays empty
    // until the last line. The total is treated the same way, so no partial page shows a figure
    // that could be taken for the amount due.
    registro.hastaUltimo.insert(Impuesto, std::nullopt);
    registro.hastaUltimo.insert(Total, std::nullopt);
    registro.hastaUltimo.insert(TotalConLetra, continua);
}

} // namespace talvero::OrdenCompra
