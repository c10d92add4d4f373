// The receipt's printout.
#include "inventory/entradacompra_impresion.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"

#include <QHash>
#include <algorithm>

namespace talvero::Inventario {

namespace {

// A text field of the mask language as wide as `ancho` characters.
QString campo(int ancho)
{
    // The two backslashes count towards the width, so campo(19) is 17 spaces between them. ancho
    // must be at least 2.
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}
QString blancos(int n)
{
    return QString(n, u' ');
}

// Eight fields, in the order ImprimeEntrada passes them. Both endings have the same width, so
// whole and fractional quantities share one column: 93 characters for the text part and 38 for the
// figures make 131, the length of the dashed rule under the headings.
QString mascaraRenglon(bool fraccion)
{
    return campo(19) + u' ' + campo(52) + QStringLiteral("  ") + campo(8) + u' ' + campo(10) +
           (fraccion ? QStringLiteral("  ###.##0 ##,###.##00 ###,###.#0 ##.##")
                     : QStringLiteral("  ###,##0 ##,###.##00 ###,###.#0 ##.##"));
}

// The quantity ends at column 102, as in the product lines: 75 + 17 + 10. The amount ends at
// column 123.
QString mascaraTotalProductos(bool fraccion)
{
    return blancos(75) + campo(17) +
           (fraccion ? QStringLiteral(" #,###.##0         #,###,###.#0")
                     : QStringLiteral(" #,###,##0         #,###,###.#0"));
}

// Ends at column 123 as well (75 + 17 + 19 + 12), so the totals stand under the amount of the
// products total.
QString mascaraTotal()
{
    return blancos(75) + campo(17) + blancos(19) + QStringLiteral("#,###,###.#0");
}
// Name, amount, tax and their sum; the last figure also ends at column 123, in line with the
// totals.
QString mascaraGasto()
{
    return blancos(57) + campo(26) + QStringLiteral(" #,###,###.#0  #,###,###.#0 #,###,###.#0");
}
QString mascaraObservaciones()
{
    return campo(23) + campo(100);
}

// Chooses the mask for each quantity: 12 prints without decimals, 12.5 with them.
bool conFraccion(const Decimal& q)
{
    return !EsEntero(q);
}

// The initial texts are what gets printed when the order has no row.
struct Programa {
    QString programa = QStringLiteral("NO EXISTE"), subprograma = QStringLiteral("NO EXISTE"),
            obra = QStringLiteral("NO EXISTE");
};

// The outer joins keep the order's row even if its programme, subprogramme or work is not found,
// so the initial texts remain only when the order itself is missing. The work is matched within
// its programme and subprogramme, not by its key alone.
Programa programaDeOrden(qint32 orden)
{
    Programa p;
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT PROG.PRG_Descripcion AS NombreProg, SPROG.SPRG_Descripcion AS NombreSProg, "
            "OBRA.OBR_Descripcion AS NombreObra, PROG.PRG_Clave AS ClaveProg, SPROG.SPRG_Clave AS ClaveSProg, "
            "OBRA.OBR_Clave AS ClaveOBRA FROM COM_OrdenCompra_Datos OC LEFT JOIN GEN_Programa PROG ON "
            "OC.NombreProg = PROG.PRG_Clave LEFT JOIN GEN_SubPrograma SPROG ON PROG.PRG_Clave = "
            "SPROG.PRG_Clave AND OC.NombreSProg = SPROG.SPRG_Clave LEFT JOIN GEN_Obra OBRA ON "
            "PROG.PRG_Clave = OBRA.PRG_Clave AND SPROG.SPRG_Clave = OBRA.SPRG_Clave AND OC.NombreOBRA = "
            "OBRA.OBR_Clave WHERE SMSC_FolioORC = ?"),
        {orden});
    if (rs.eof()) return p;
    // Joins key and description: key 3 with description Norte gives "3 - Norte".
    const auto nombre = [&rs](const char* clave, const char* descripcion) {
        return MenuModulo::NzTexto(rs.value(QString::fromLatin1(clave))) + QStringLiteral(" - ") +
               MenuModulo::NzTexto(rs.value(QString::fromLatin1(descripcion)));
    };
    p.programa = nombre("ClaveProg", "NombreProg");
    p.subprograma = nombre("ClaveSProg", "NombreSProg");
    p.obra = nombre("ClaveOBRA", "NombreObra");
    return p;
}

// Runs a query for each printed line. The dashes mean that the product is not in the catalogue.
QString unidadDe(const QString& producto)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PRD_Codigo, SLI_Clave, UNI_Descripcion FROM GEN_Producto LEFT "
                                    "JOIN GEN_Unidad ON PRD_UnidadCompra = UNI_Clave WHERE PRD_Codigo = ?"),
                     {producto});
    return rs.eof() ? QStringLiteral("----") : MenuModulo::NzTexto(rs.value(2));
}

// A product can stand on several lines of the order; sorting by line makes the first one decide.
// The dashes show that the order does not have it.
QString partidaDe(const QString& producto, qint32 orden)
{
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PRD_Codigo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, "
                                                   "ORDC_Renglon FROM COM_OrdenCOMPRAD WHERE PRD_Codigo = ? AND "
                                                   "SMSC_FolioORC = ? ORDER BY ORDC_Renglon"),
                                    {producto, orden});
    return rs.eof() ? QStringLiteral("----") : MenuModulo::NzTexto(rs.value(3));
}

} // namespace

// Sends the whole report to the shared printer from top to bottom, so the order of the calls is
// the layout. It stops near the end to ask for a name, and returns the supplier's address as
// printed.
QString ImprimeEntrada(const DatosEntrada& e, bool cancelada)
{
    PrinterControl& p = sPrinter();
    const QString empresa = GLOBALES::NombreEmpresa();

    // Signatures: the warehouse's own names, or the company's for the one customer that keeps them there.
    QString almacenista, controlInventarios;
    if (!empresa.contains(QLatin1String("CORVINA DE CORVALES"))) {
        // The names come from the user's warehouse, not from the warehouses of the receipt's
        // lines.
        almacenista = GLOBALES::NombresAlmacen(gAlmacenUsuario, 2).left(30);
        controlInventarios = GLOBALES::NombresAlmacen(gAlmacenUsuario, 1);
    } else {
        almacenista = Parametros.EMP_NombreAlmacenista.left(30);
        controlInventarios = Parametros.EMP_NombreControldeInventarios;
    }
    const std::optional<ProveedorEntrada> proveedor = LeeProveedor(e.proveedor);
    // A supplier that cannot be read leaves the address blank and the printout goes on.
    const QString direccion = proveedor ? DireccionProveedor(*proveedor) : QString();
    const Programa programa = programaDeOrden(e.orden);

    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(QStringLiteral("ENTRADA POR COMPRA No.%1 - %2").arg(e.folio).arg(FechaReporte(e.fecha)));
    p.SaltaLineas(1);
    if (e.orden != 0) p.ImprimeLinea(QStringLiteral("ORDEN DE COMPRA: %1").arg(e.orden));
    if (!e.referencia.trimmed().isEmpty()) p.ImprimeLinea(QStringLiteral("REFERENCIA     : ") + e.referencia);
    p.ImprimeLinea(QStringLiteral("PROGRAMA       : ") + programa.programa);
    p.ImprimeLinea(QStringLiteral("SUBPROGRAMA    : ") + programa.subprograma);
    p.ImprimeLinea(QStringLiteral("ALMACEN U OBRA : ") + programa.obra);
    p.SaltaLineas(1);
    p.Atributo(11);
    p.ImprimeLinea(QStringLiteral("PROVEEDOR: %1 %2").arg(e.proveedor).arg(e.nombreProveedor));
    p.Atributo(12);
    p.ImprimeTexto(direccion + blancos(94) + Parametros.PAR_IdDoctoEC.trimmed());
    p.SaltaLineas(2);

    Decimal sumaDescuentos;
    for (const Decimal& d : e.descuentos)
        sumaDescuentos += d;
    if (!sumaDescuentos.isZero()) {
        p.ImprimeTexto(QStringLiteral("Descuentos: "));
        QString texto;
        for (int i = 0; i < 6; ++i) {
            const Decimal& d = e.descuentos[size_t(i)];
            if (d.isZero()) continue;
            texto += QStringLiteral("%% Descuento%1 %2").arg(i + 1).arg(d.toString());
            if (i < 5) texto += u' ';
        }
        p.ImprimeTexto(texto);
    }
    p.SaltaLineas(sumaDescuentos.isZero() ? 1 : 2);

    const GastosEntrada& g = e.gastos;
    // The expenses block, headings included, appears when at least one of the amounts is not zero.
    if (std::any_of(g.importe.begin(), g.importe.end(), [](const Decimal& d) { return !d.isZero(); })) {
        p.ImprimeLinea(blancos(84) + QStringLiteral("-------------  G A S T O S -------------"));
        p.ImprimeLinea(blancos(88) + QStringLiteral("Importe     Impuesto       Total"));
        for (int i = 0; i < 5; ++i) {
            const Decimal& importe = g.importe[size_t(i)];
            // Expenses without an amount get no row, so the block is as long as the expenses
            // really present.
            if (importe.isZero()) continue;
            const Decimal& impuesto = g.impuesto[size_t(i)];
            p.ImprimeUsing(mascaraGasto(), QString::fromUtf8(kNombresGastos[size_t(i)]), importe, impuesto,
                           importe + impuesto);
        }
    }
    p.Atributo(11);
    p.ImprimeLinea(QStringLiteral("ESTATUS        : ") +
                   (cancelada ? QStringLiteral("BAJA") : QStringLiteral("ACTIVA")));
    p.Atributo(12);
    p.SaltaLineas(1);
    p.ImprimeLinea(QStringLiteral("Clave Producto                     D e s c r i p c i ó n                  Unidad   "
                                  "Partida        Cant.   Costo     Importe   %Dto."));
    p.ImprimeLinea(QString(131, u'-'));

    // No logo without a configured image, nor for the company whose name contains this text.
    const bool logo =
        !Parametros.EMP_Logotipo.trimmed().isEmpty() && !empresa.contains(QLatin1String("ZORUMAS DE VELASMO"));
    Decimal descuento, cantidad, impuestosRenglones, importes;
    int impresos = 0;
    for (const RenglonEntrada& r : e.renglones) {
        if (logo && p.RenglonActual() == 16) p.Imagen(Parametros.EMP_Logotipo, 1.5f, 0, 1.5f, 1.5f, true);
        // Skipped lines are left out of the totals and of the final count too, so the figures
        // below add up to what is printed.
        if (r.producto.trimmed().isEmpty() || r.recibido <= Decimal() || r.costo <= Decimal()) continue;
        p.ImprimeUsing(mascaraRenglon(conFraccion(r.recibido)), r.producto, r.descripcion.trimmed(),
                       unidadDe(r.producto), partidaDe(r.producto, e.orden), r.recibido, r.costo, r.importe,
                       r.porDescuento);
        Decimal d;
        // Only the discount handed back through d is used; the receipt's six discounts and the
        // line's own percentage both go into it.
        Descuenta(r.importe, e.descuentos, r.porDescuento, &d);
        descuento += d;
        cantidad += r.recibido;
        impuestosRenglones += r.importeIva;
        importes += r.importe;
        ++impresos;
    }

    p.ImprimeLinea(blancos(94) + QStringLiteral("========") + blancos(10) + QStringLiteral("==========="));
    // The mask depends on the sum, not on the lines: 1.5 and 1.5 add up to 3 and print without
    // decimals.
    p.ImprimeUsing(mascaraTotalProductos(conFraccion(cantidad)), QStringLiteral("TOTAL Productos"), cantidad, importes);
    // Without a discount the subtotal would repeat the products total, so both rows are left out.
    if (!descuento.isZero()) {
        p.ImprimeUsing(mascaraTotal(), QStringLiteral("- Descuento : "), descuento);
        p.ImprimeLinea(blancos(111) + QStringLiteral("============"));
        p.ImprimeUsing(mascaraTotal(), QStringLiteral("   SubTOTAL : "), importes - descuento);
    }
    if (!g.suma().isZero()) p.ImprimeUsing(mascaraTotal(), QStringLiteral("+ Gastos    : "), g.suma());
    const Decimal impuestos = impuestosRenglones + g.sumaImpuestos();
    // Taxes of a thousandth or less get no row, though the total below still includes them.
    if (impuestos > *Decimal::parse(u"0.001")) p.ImprimeUsing(mascaraTotal(), QStringLiteral("Impuestos"), impuestos);
    // With products for 1000, a discount of 100, expenses of 50 and taxes of 152, the total is 50
    // + 1000 + 152 - 100 = 1102.
    p.ImprimeUsing(mascaraTotal(), QStringLiteral("T O T A L"), g.suma() + importes + impuestos - descuento);
    p.ImprimeLinea(QStringLiteral(" "));
    if (!e.observaciones.trimmed().isEmpty())
        p.ImprimeUsing(mascaraObservaciones(), QStringLiteral("Observaciones: "), e.observaciones.trimmed());
    for (int i = 0; i < 5; ++i)
        p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(blancos(4) + QString(30, u'_') + blancos(16) + QString(29, u'_') + blancos(17) + QString(32, u'_'));
    // Asked while the report is still open, just before the signature row that needs it.
    // Cancelling the box leaves the name blank and the printout continues.
    const std::optional<QString> nombre =
        InputBox(QStringLiteral("NOMBRE DE LA PERSONA QUE ELABORA EL DOCUMENTO"), QStringLiteral("ENTRADA POR COMPRA"));
    p.ImprimeTexto(blancos(4));
    // A fixed field of 31 characters, so the length of the typed name does not push the other two
    // signatures.
    p.ValorMascara(campo(31), nombre.value_or(QString()));
    p.ImprimeLinea(blancos(17) + almacenista + blancos(16) + controlInventarios);
    p.ImprimeLinea(blancos(14) + QStringLiteral("ELABORO") + blancos(37) + QStringLiteral("ALMACENISTA") + blancos(32) +
                   QStringLiteral("CONTROL DE INVENTARIOS"));
    p.SaltaLineas(1);
    // Counts the lines printed, which can be fewer than those the receipt holds.
    p.ImprimeLinea(QStringLiteral("   Registros:%1").arg(impresos));
    p.FinReporte();
    return direccion;
}

} // namespace talvero::Inventario
