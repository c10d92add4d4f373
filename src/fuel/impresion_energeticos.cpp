// The printed fuel order: the database's part of the values of a ".OEN" layout, and the print.
#include "fuel/impresion_energeticos.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "fuel/formato_energeticos.h"

namespace talvero::ImpresionEnergeticos {

namespace FE = talvero::FormatoEnergeticos;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

PrintValue importeOE(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

// The stored order and its names (0 and empty texts for an order that is not stored), and its
// supplier.
void encabezadoOE(Formato::RegistroImpresion& r, qlonglong folio)
{
    // The left joins keep the order even when a name is missing from its catalog. The row with
    // department 0 carries the direction's own name. When OEN_Particular is 1, the vehicle
    // description and driver name come from the order itself instead of the asset and personnel
    // tables.
    const db::Recordset c = gCnn.execute(
        QStringLiteral(
            "SELECT C.OEN_Folio, C.OEN_Fecha, C.OEN_Direccion, C.OEN_Departamento, C.OEN_SubDireccion, "
            "C.OEN_DepartamentoNombre, C.OEN_Proveedor, C.OEN_Conductor, C.OEN_Vehiculo, D.DYD_NombreDD AS NombreDire, "
            "S.SDD_NombreSD AS NombreSubDire, CASE WHEN C.OEN_Particular = 1 THEN C.OEN_VehiculoDesc ELSE "
            "A.ACT_Descripcion END AS DescripcionVehiculo, CASE WHEN C.OEN_Particular = 1 THEN C.OEN_ConductorNom ELSE "
            "P.CAT_Nombre END AS NombreConductor FROM COM_OrdenEnergeticos C "
            "LEFT JOIN GEN_DirecDepa D ON C.OEN_Direccion = D.DYD_ClaveDire AND D.DYD_ClaveDepa = 0 "
            "LEFT JOIN GEN_SubDirecDepa S ON C.OEN_Direccion = S.SDD_ClaveDire AND C.OEN_SubDireccion = "
            "S.SDD_ClaveSubDire "
            "LEFT JOIN INV_Activo A ON C.OEN_Vehiculo = A.ACT_Clave "
            "LEFT JOIN GEN_Personal P ON C.OEN_Conductor = P.CAT_Clave WHERE C.OEN_Folio = ?"),
        {folio});
    const bool hay = !c.eof();
    // Without a stored order each field reads as a null QVariant, so the lines below need no
    // branch of their own.
    auto valor = [&](const char* campo) { return hay ? c.value(QString::fromLatin1(campo)) : QVariant(); };
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(FE::Folio, NzLargo(valor("OEN_Folio")));
    const QDateTime fecha = MenuModulo::NzFecha(valor("OEN_Fecha"));
    // A date up to and including 1 January 1900 counts as no date, and the record then has no
    // entry for it.
    if (fecha.isValid() && fecha.date() > QDate(1900, 1, 1)) r.fechas.insert(FE::FechaOrden, fecha.date());
    pon(FE::ClaveConductor, NzLargo(valor("OEN_Conductor")));
    pon(FE::ClaveDireccion, NzLargo(valor("OEN_Direccion")));
    pon(FE::NombreDireccion, NzTexto(valor("NombreDire")).trimmed());
    pon(FE::ClaveDepartamento, NzLargo(valor("OEN_Departamento")));
    pon(FE::NombreDepartamento, NzTexto(valor("OEN_DepartamentoNombre")).trimmed());
    pon(FE::ClaveSubdireccion, NzLargo(valor("OEN_SubDireccion")));
    pon(FE::NombreSubdireccion, NzTexto(valor("NombreSubDire")).trimmed());
    pon(FE::NombreConductor, NzTexto(valor("NombreConductor")).trimmed());
    pon(FE::DescripcionVehiculo, NzTexto(valor("DescripcionVehiculo")).trimmed());
    // Stored as text, unlike the other keys, to match the text mask this field has in the layout
    // table.
    pon(FE::ClaveVehiculo, QString::number(NzLargo(valor("OEN_Vehiculo"))));
    // A separate query, so an order whose supplier is not found keeps its other values and gets an
    // empty name and telephone.
    const db::Recordset p =
        gCnn.execute(QStringLiteral("SELECT PRO_Nombre, PRO_Telefono FROM GEN_Proveedor WHERE PRO_Clave = ?"),
                     {NzLargo(valor("OEN_Proveedor"))});
    pon(FE::ProveedorNombre, p.eof() ? QString() : NzTexto(p.value(0)).trimmed());
    pon(FE::ProveedorTelefono, p.eof() ? QString() : NzTexto(p.value(1)).trimmed());
}

// The values of one line, each only where the line has it.
QHash<int, PrintValue> renglonOE(const Renglon& g, const Pantalla& p)
{
    QHash<int, PrintValue> v;
    // Tests the text but stores the value: a typed "0" is kept as a value, while a blank cell
    // leaves its code out of the line.
    auto pon = [&v](int codigo, const QString& texto, const PrintValue& valor) {
        if (!texto.trimmed().isEmpty()) v.insert(codigo, valor);
    };
    const QString codigo = g.codigo.trimmed();
    v.insert(FE::CodigoProducto, codigo);
    pon(FE::Unidad, g.unidad, g.unidad);
    pon(FE::Cantidad, g.cantidad, importeOE(g.cantidad));
    pon(FE::PrecioUnitario, g.precio, importeOE(g.precio));
    pon(FE::Importe, g.importe, importeOE(g.importe));
    pon(FE::Descripcion, g.descripcion, g.descripcion);
    if (p.cuentas) {
        pon(FE::CuentaDetalle, g.cuenta, g.cuenta);
        pon(FE::CentroCostoDetalle, g.centro, g.centro);
        // The account's segments after the first, each while the one before it is there.
        const QList<int> codigos{FE::SubCuenta, FE::SubSubCuenta, FE::SubSubSubCuenta};
        // The test looks at segment i and the value comes from segment i + 1. With segments
        // "5100", "20" and "", SubCuenta gets "20", SubSubCuenta gets an empty text and
        // SubSubSubCuenta is left out. value() returns an empty text past the end, so short lists
        // need no check.
        for (int i = 0; i < codigos.size(); ++i)
            if (!g.segmentos.value(i).trimmed().isEmpty()) v.insert(codigos.at(i), g.segmentos.value(i + 1).trimmed());
    }
    if (p.metas) {
        pon(FE::Meta, g.meta, importeOE(g.meta));
        pon(FE::Actividad, g.actividad, importeOE(g.actividad));
    }
    // Depends on the accounting link alone, so the account goes in here even when p.cuentas is
    // false.
    if (Parametros.EMP_EnlaceContable) v.insert(FE::AplicacionContable, g.cuenta);
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SLI_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
    // The query runs once per printed line; a product that is not in the table leaves the code
    // out.
    if (!rs.eof()) v.insert(FE::Partida, int(MenuModulo::NzEntero(rs.value(0))));
    return v;
}

} // namespace

Formato::RegistroImpresion Registro(const Pantalla& p)
{
    Formato::RegistroImpresion r;
    // The header comes from the stored order, while the lines, totals and marks below come from p.
    // Changes not yet saved therefore show in the latter but not in the header.
    encabezadoOE(r, GLOBALES::ValorMoneda(p.folio).toLongLong());
    auto pon = [&r](int codigo, const PrintValue& v) { r.valores.insert(codigo, v); };
    pon(FE::CentroCosto, p.centroCosto.trimmed());
    pon(FE::Observaciones1, p.observaciones1.left(100));
    pon(FE::Observaciones2, p.observaciones2.left(100));
    pon(FE::Observaciones3, p.observaciones3.left(100));
    // One value of p.cuenta marks at most one of the three boxes; 3, for instance, marks none. The
    // fuel boxes work the same way with p.tipo from 1 to 5.
    pon(FE::Estado, Formato::Marca(p.cuenta == 1));
    pon(FE::Federacion, Formato::Marca(p.cuenta == 2));
    pon(FE::RecursosPropios, Formato::Marca(p.cuenta == 4));
    pon(FE::Gasolina, Formato::Marca(p.tipo == 1));
    pon(FE::Lub, Formato::Marca(p.tipo == 2));
    pon(FE::Diesel, Formato::Marca(p.tipo == 3));
    pon(FE::GasAut, Formato::Marca(p.tipo == 4));
    pon(FE::GasBut, Formato::Marca(p.tipo == 5));
    pon(FE::SubTotal, importeOE(p.subtotal));
    pon(FE::Impuesto, importeOE(p.impuesto));
    pon(FE::Total, importeOE(p.total));
    // Built from the same text as Total, so the words and the figure agree.
    pon(FE::MontoTotal, GLOBALES::NumeroALetras(GLOBALES::ValorMoneda(p.total)));
    r.logotipo = Parametros.EMP_Logotipo.trimmed();
    // Lines without a product code are skipped, so blank rows on the screen take no entry in the
    // record.
    for (const Renglon& g : p.renglones)
        if (!g.codigo.trimmed().isEmpty()) r.renglones.append(renglonOE(g, p));
    return r;
}

Formato::Resultado Imprime(const Pantalla& p, const std::function<void()>& eligeFormato)
{
    // Registro is passed as a callback, so its queries run only if and when ImprimeElegido asks
    // for the record. The lambda holds p by reference and must not be kept beyond this call.
    return Formato::ImprimeElegido(FE::TablaFormato(), eligeFormato, [&p] { return Registro(p); });
}

} // namespace talvero::ImpresionEnergeticos
