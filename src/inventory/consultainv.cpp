// The stock inquiry of one product.
#include "inventory/consultainv.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/impresion.h"
#include "inventory/posicion.h"

namespace talvero::Inventario {

namespace {

QString texto(const char* t)
{
    return QString::fromUtf8(t);
}
// Figures are fetched by column name, so the query behind rs has to return a column named exactly
// campo. The SELECT * reads of INV_Existencias and INV_Kardex rely on the tables themselves for
// this.
Decimal dec(const db::Recordset& rs, const char* campo)
{
    return MenuModulo::NzDecimal(rs.value(QLatin1String(campo)));
}
QString formato(const Decimal& d, const char* mascara)
{
    return printmask::formatoNumero(d, QString::fromLatin1(mascara));
}
QString importe(const Decimal& d)
{
    return formato(d, "###,###,###.00");
}

// The purchase rows 1 to 10 of one column from the figures of a stock row (a slot or the
// accumulation): quantity, unit price, amount, discount, discount %, subtotal, expenses,
// returned quantity and amount, total.
void columnaCompras(std::array<std::array<QString, 15>, 11>& c, int col, Decimal cantidad, Decimal original,
                    Decimal descuentos, Decimal gastos, Decimal devuelta, Decimal devuelto,
                    const char* mascaraPorcentaje)
{
    // TOTAL is the column's own figures added up, in the last purchase's column as in the year's
    // and the months':
    // the stock's net amount carries the VAT of a company that keeps it in the cost, and one
    // purchase must not show two totals.
    const Decimal total = original - descuentos + gastos - devuelto;
    // Worked example: quantity 10, original 1,000, discounts 100, expenses 50 and returns 0 give a
    // unit price of 100, a discount of 10 per cent, a subtotal of 900 and a total of 950.
    c[1][size_t(col)] = cantidad.toString();
    // The unit price is the gross one, before discounts and expenses. With no quantity the cell
    // stays an empty text, which also avoids a division by zero.
    if (!cantidad.isZero()) c[2][size_t(col)] = importe(original / cantidad);
    c[3][size_t(col)] = importe(original);
    c[4][size_t(col)] = importe(descuentos);
    // The original amount is the divisor, so it must not be zero. Without a discount the
    // percentage is left blank rather than shown as zero.
    if (!descuentos.isZero() && !original.isZero())
        c[5][size_t(col)] = formato(descuentos / original * Decimal(100), mascaraPorcentaje);
    c[6][size_t(col)] = importe(original - descuentos);
    c[7][size_t(col)] = importe(gastos);
    c[8][size_t(col)] = importe(devuelta);
    c[9][size_t(col)] = importe(devuelto);
    c[10][size_t(col)] = importe(total);
}

} // namespace

// codigo changes only when a product is found. After a false result it still holds the previous
// product, so the caller can go on browsing from there.
bool ConsultaInventario::Localiza(int modo, const QString& tecleado)
{
    db::Recordset rs;
    switch (modo) {
    case Primero:
        // An aggregate without GROUP BY gives one row even over an empty table, with NULL in it.
        // That is why the result is tested for null as well as for end of rows.
        rs = gCnn.execute(QStringLiteral("SELECT MIN(PRD_Codigo) FROM GEN_Producto"));
        break;
    case Ultimo:
        rs = gCnn.execute(QStringLiteral("SELECT MAX(PRD_Codigo) FROM GEN_Producto"));
        break;
    case Anterior:
        // The strict comparison leaves the present product out. On the first product no code is
        // lower, MAX gives NULL and the search returns false with codigo untouched; Siguiente
        // works the same way at the other end.
        rs = gCnn.execute(QStringLiteral("SELECT MAX(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo < ?"), {codigo});
        break;
    case Siguiente:
        rs = gCnn.execute(QStringLiteral("SELECT MIN(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo > ?"), {codigo});
        break;
    // Tecleado arrives here, and so does a mode that none of the cases above names.
    default: {
        const QString normal = NormalizaCodigo(tecleado);
        rs = gCnn.execute(QStringLiteral("SELECT PRD_Codigo FROM GEN_Producto WHERE PRD_Codigo = ?"), {normal});
        // The supplier's code is compared as typed, only trimmed, because the product mask does
        // not apply to it. Where several products share one supplier code, MIN settles on the
        // lowest product code.
        if (rs.eof())
            rs = gCnn.execute(QStringLiteral("SELECT MIN(PRD_Codigo) FROM GEN_Producto WHERE PRD_CodigoProveedor = ?"),
                              {tecleado.trimmed()});
        // When the second query ran it always gave a row, so a missing product shows there as a
        // null value. The message belongs to typed codes; running off either end of the catalogue
        // while browsing is silent.
        if (rs.eof() || rs.value(0).isNull()) {
            MsgBox(QStringLiteral("El Producto NO está Registrado, verifique..."), vbCritical, QStringLiteral("ERROR"));
            return false;
        }
        break;
    }
    }
    if (rs.eof() || rs.value(0).isNull()) return false;
    // The code is kept just as the table stores it, since it is the key of the next search and of
    // the queries in Lee and ImprimeKardex.
    codigo = rs.value(0).toString();
    return true;
}

int ConsultaInventario::CuentaProductos()
{
    // COUNT returns a row in every case, so the value is read without testing for end of rows.
    // Products with an empty code are left out of the count.
    return int(gCnn.execute(QStringLiteral("SELECT COUNT(PRD_Codigo) FROM GEN_Producto WHERE PRD_Codigo <> ''"))
                   .value(0)
                   .toLongLong());
}

namespace {

using Datos = ConsultaInventario::Datos;
using Proveedor = ConsultaInventario::Proveedor;

// The product's own row: its code, name and limits; false for a code no product has.
bool leeProducto(const QString& codigo, Datos& d)
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PRD_Codigo, PRD_Descripcion, PRD_Maximo, PRD_Minimo, PRD_Reorden "
                                    "FROM GEN_Producto WHERE PRD_Codigo = ?"),
                     {codigo});
    if (rs.eof()) return false;
    // Only the copy to be shown is trimmed; the queries that follow go on using the codigo they
    // were passed.
    d.codigo = rs.value(0).toString().trimmed();
    d.descripcion = rs.value(1).toString();
    d.maximo = dec(rs, "PRD_Maximo");
    d.minimo = dec(rs, "PRD_Minimo");
    d.reorden = dec(rs, "PRD_Reorden");
    return true;
}

// The product's position over every warehouse, with its last purchase and the purchases' first two
// columns; false where it has none.
bool leePosicion(const QString& codigo, Datos& d)
{
    // This row and the rows of leeMeses never overlap: here the period is 999999 and the warehouse
    // 0, while the months are read with ALM_Clave above 0 and a period inside the year. Mixing
    // them would count the same stock twice.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM INV_Existencias WHERE PRD_Codigo = ? AND EMP_Clave = ? AND "
                                    "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"),
                     {codigo, gEmpClave});
    if (rs.eof()) return false;
    // Set only once the row is found, so a caller can tell a product without a position from one
    // whose stock is zero.
    d.conPosicion = true;
    d.existencia = dec(rs, "EXI_ExistenciaActual");
    d.costoPromedio = formato(dec(rs, "EXI_CostoActual"), "###,###,##0.00#");
    // The last cost divides the net amount, whereas column 1 of the purchases works from the
    // original one. With 10 units, a net amount of 1,160 and an original of 1,000, the cost shown
    // is 116 and the unit price in the column 100. A zero quantity leaves the cost blank.
    const Decimal cantidad1 = dec(rs, "EXI_CantidadCompra1");
    if (!cantidad1.isZero()) d.costoUltimaCompra = formato(dec(rs, "EXI_ImporteNeto1") / cantidad1, "###,###,##0.00#");
    d.fechaUltimaCompra = FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("EXI_FechaCompra1"))).date());
    columnaCompras(d.compras, 1, cantidad1, dec(rs, "EXI_ImporteOriginal1"), dec(rs, "EXI_Descuentos1"),
                   dec(rs, "EXI_FletesyGastos1"), dec(rs, "EXI_CantidadDevuelta1"), dec(rs, "EXI_ImporteDevuelto1"),
                   "##.00");
    // The fields without the suffix 1 hold the accumulated figures and fill column 2; the suffixed
    // ones above describe the last purchase alone.
    columnaCompras(d.compras, 2, dec(rs, "EXI_CantidadRecibida"), dec(rs, "EXI_ImporteOriginal"),
                   dec(rs, "EXI_Descuentos"), dec(rs, "EXI_FletesyGastos"), dec(rs, "EXI_CantidadDevuelta"),
                   dec(rs, "EXI_ImporteDevuelto"), "###.00");
    return true;
}

// A receipt line's row under its supplier, `primera` in its first column.
Proveedor recibo(const db::Recordset& r, QString primera)
{
    // Columns 1 and 2 stay empty here. leeProveedores fills them with date and folio for the
    // product's own line, and otrosDelRecibo leaves them blank so that its lines read as part of
    // the receipt above.
    Proveedor n;
    n.nivel = 2;
    const Decimal cantidad = dec(r, "DEC_Cantidad"), costo = dec(r, "DEC_CostoUnitario"),
                  porDesc = dec(r, "DEC_PorDesc");
    // The order must match that of totalProveedor, as both kinds of row share the same columns. At
    // cost 50, quantity 10 and discount 8 per cent the gross amount is 500 and the discount 40;
    // the subtotal is the stored one, not worked out from these. The two fixed zeros stand in the
    // columns for returns and expenses, which are filled from the supplier's accumulation.
    n.columnas = {std::move(primera),
                  QString(),
                  QString(),
                  cantidad.toString(),
                  formato(dec(r, "DEC_Subtotal"), "#,###,##0.00"),
                  formato(costo, "#,###,##0.00"),
                  formato(costo * cantidad, "#,###,##0.00"),
                  formato(costo * cantidad * porDesc / Decimal(100), "#,###,##0.00"),
                  formato(porDesc, "##0.00"),
                  QStringLiteral("0.00"),
                  QStringLiteral("0.00")};
    return n;
}

// A supplier's row: what was bought from it altogether.
Proveedor totalProveedor(const db::Recordset& rs)
{
    const Decimal q = dec(rs, "ACP_CantidadComprada"), o = dec(rs, "ACP_ImporteOriginal"),
                  ds = dec(rs, "ACP_Descuentos"), g = dec(rs, "ACP_FletesyGastos"), dv = dec(rs, "ACP_ImporteDevuelto");
    // nivel keeps its default of 1, which marks a supplier's row.
    Proveedor n;
    // The name is read by position, so PRO_Nombre has to remain the second column of the query in
    // leeProveedores. With 20 units, original 2,000, discounts 100, expenses 50 and returns 200,
    // the total is 1,750, the unit price 100 and the discount 5 per cent. A zero divisor leaves
    // its cell blank.
    n.columnas = {rs.value(1).toString(),
                  QString(),
                  QString(),
                  q.toString(),
                  formato(o - ds + g - dv, "#,###,##0.00"),
                  q.isZero() ? QString() : formato(o / q, "#,###,##0.00"),
                  formato(o, "#,###,##0.00"),
                  formato(ds, "#,###,##0.00"),
                  o.isZero() ? QString() : formato(ds / o * Decimal(100), "##0.00"),
                  formato(dv, "#,###,##0.00"),
                  formato(g, "#,###,##0.00")};
    return n;
}

// The other products of a receipt, below the product's own line, and a blank row after them.
void otrosDelRecibo(const QString& codigo, const db::Recordset& rs, QList<Proveedor>& proveedores)
{
    // A receipt is identified by company, CEC_ForClave and folio together, so all three are needed
    // to stay within it. Excluding the product by code drops every line it has on the receipt, not
    // just the one being listed.
    db::Recordset otros = gCnn.execute(
        QStringLiteral("SELECT D.DEC_Cantidad, D.DEC_Subtotal, D.DEC_CostoUnitario, D.DEC_PorDesc, P.PRD_Descripcion "
                       "FROM INV_DetalleEntradaCompra D INNER JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo "
                       "WHERE D.EMP_Clave = ? AND D.CEC_ForClave = ? AND D.CEC_Folio = ? AND D.PRD_Codigo <> ? "
                       "ORDER BY D.DEC_Consecutivo"),
        {gEmpClave, rs.value(QStringLiteral("CEC_ForClave")), rs.value(QStringLiteral("CEC_Folio")), codigo});
    // A receipt with no other product adds nothing, not even the blank separating row.
    if (otros.eof()) return;
    for (; !otros.eof(); otros.moveNext()) {
        Proveedor o = recibo(otros, otros.value(QStringLiteral("PRD_Descripcion")).toString());
        o.nivel = 3;
        proveedores << o;
    }
    proveedores << Proveedor{3, {}};
}

// Purchases by supplier, each with the receipts behind them and the other products of each receipt.
void leeProveedores(const QString& codigo, Datos& d)
{
    // Each row is one receipt line with its supplier's accumulated figures repeated on it. The
    // inner joins mean that a supplier appears only if it has at least one receipt of the product
    // with status 'A', even when it has accumulated purchases.
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT A.PRO_Clave, P.PRO_Nombre, A.ACP_CantidadComprada, A.ACP_ImporteOriginal, A.ACP_Descuentos, "
            "A.ACP_FletesyGastos, A.ACP_ImporteDevuelto, D.CEC_Folio, D.CEC_Fecha, D.DEC_Cantidad, D.DEC_Subtotal, "
            "D.DEC_CostoUnitario, D.DEC_PorDesc, C.CEC_ForClave FROM INV_AcumComprasProveedor A "
            "INNER JOIN GEN_Proveedor P ON P.PRO_Clave = A.PRO_Clave "
            "INNER JOIN INV_DetalleEntradaCompra D ON D.PRD_Codigo = A.PRD_Codigo AND %1 = A.EMP_Clave "
            "INNER JOIN INV_CuerpoEntradaCompra C ON C.EMP_Clave = D.EMP_Clave AND C.CEC_ForClave = "
            "D.CEC_ForClave AND C.CEC_Folio = D.CEC_Folio AND C.PRO_Clave = A.PRO_Clave "
            "WHERE A.PRD_Codigo = ? AND A.EMP_Clave = ? AND A.ACP_AnoMesProceso = 999999 AND C.CEC_Estatus = 'A' "
            "ORDER BY A.ACP_FechaUltimaCompra DESC, A.PRO_Clave, D.CEC_Fecha DESC, D.CEC_Folio")
            // The product's receipt lines by the product's index, not every line of the company.
            .arg(gCnn.dialect().notForIndex(QStringLiteral("D.EMP_Clave"))),
        {codigo, gEmpClave});
    qlonglong proveedor = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // A change of key starts a new supplier. PRO_Clave comes second in the sort so that two
        // suppliers with the same last purchase date do not interleave, which would repeat their
        // total rows.
        if (rs.value(0).toLongLong() != proveedor) {
            proveedor = rs.value(0).toLongLong();
            d.proveedores << totalProveedor(rs);
        }
        // The description comes from d, so leeProducto must have filled it beforehand.
        Proveedor n = recibo(rs, d.descripcion);
        n.columnas[1] = FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("CEC_Fecha"))).date());
        n.columnas[2] = rs.value(QStringLiteral("CEC_Folio")).toString();
        d.proveedores << n;
        otrosDelRecibo(codigo, rs, d.proveedores);
    }
}

// A month's figures, every warehouse's row of it added together.
struct Mes {
    // Tells a month without rows, whose cells stay empty, from one whose figures add up to zero
    // and are shown.
    bool hay = false;
    Decimal recibida, original, descuentos, gastos, devuelta, devuelto, entrada, traspasoR, vendida, salida, traspasoE,
        existencia;

    void suma(const db::Recordset& rs)
    {
        hay = true;
        recibida += dec(rs, "EXI_CantidadRecibida");
        original += dec(rs, "EXI_ImporteOriginal");
        descuentos += dec(rs, "EXI_Descuentos");
        gastos += dec(rs, "EXI_FletesyGastos");
        devuelta += dec(rs, "EXI_CantidadDevuelta");
        devuelto += dec(rs, "EXI_ImporteDevuelto");
        entrada += dec(rs, "EXI_CantidadEntrada");
        traspasoR += dec(rs, "EXI_CantidadTraspasoR");
        vendida += dec(rs, "EXI_CantidadVendidaAcum");
        salida += dec(rs, "EXI_CantidadSalida");
        traspasoE += dec(rs, "EXI_CantidadTraspasoE");
        existencia += dec(rs, "EXI_ExistenciaActual");
    }
};

// The year's months: purchases into the month columns of "Compras Generales", and the movements
// of "Inventario".
void leeMeses(const QString& codigo, int anio, Datos& d)
{
    // For 2024 the bounds are above 202400 and up to 202412, that is, the twelve months of the
    // year.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM INV_Existencias WHERE PRD_Codigo = ? AND EMP_Clave = ? AND "
                                    "EXI_AAAAMMProceso > ? AND EXI_AAAAMMProceso <= ? AND ALM_Clave > 0"),
                     {codigo, gEmpClave, anio * 100, anio * 100 + 12});
    std::array<Mes, 13> meses{};
    // The remainder takes the month out of the period: 202403 gives 3. The bounds of the query
    // keep it between 1 and 12, inside the array, whose element 0 goes unused.
    for (; !rs.eof(); rs.moveNext())
        meses[size_t(rs.value(QStringLiteral("EXI_AAAAMMProceso")).toLongLong() % 100)].suma(rs);
    for (int mes = 1; mes <= 12; ++mes) {
        const Mes& m = meses[size_t(mes)];
        if (!m.hay) continue;
        // Columns 1 and 2 are taken by the last purchase and the accumulation, so January goes to
        // column 3 and December to column 14.
        columnaCompras(d.compras, mes + 2, m.recibida, m.original, m.descuentos, m.gastos, m.devuelta, m.devuelto,
                       "###.00");
        // The empty first element makes the index equal to the row number. Row 1, the opening
        // stock, is worked back from the closing one: closing 70, received 20, entries 10,
        // transfers in 5, sold 30, exits 8 and transfers out 7 give 70 - 35 + 45 = 80.
        const std::array<Decimal, 8> filas{Decimal(),
                                           m.existencia - m.recibida - m.entrada - m.traspasoR + m.vendida + m.salida +
                                               m.traspasoE,
                                           m.recibida,
                                           m.entrada + m.traspasoR,
                                           m.vendida,
                                           m.devuelta,
                                           m.salida + m.traspasoE,
                                           m.existencia};
        for (int f = 1; f <= 7; ++f)
            d.inventario[size_t(f)][size_t(mes)] = filas[size_t(f)].toString();
    }
}

} // namespace

ConsultaInventario::Datos ConsultaInventario::Lee(int anio) const
{
    Datos d;
    // The order matters: leePosicion runs only for a product that exists, and without a position
    // the suppliers and months are not read. The caller then gets whatever was filled so far, with
    // conPosicion false.
    if (!leeProducto(codigo, d) || !leePosicion(codigo, d)) return d;
    leeProveedores(codigo, d);
    leeMeses(codigo, anio, d);
    return d;
}

bool ConsultaInventario::ImprimeKardex() const
{
    // Sorting by warehouse first is what lets the loop print one heading for each.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM INV_Kardex WHERE PRD_Codigo = ? AND EMP_Clave = ? "
                                                   "ORDER BY ALM_Clave, KAR_Consecutivo, KAR_Fecha"),
                                    {codigo, gEmpClave});
    // Tested before the report is started, so that a product without movements shows the message
    // and opens no printout.
    if (rs.eof()) {
        MsgBox(QStringLiteral("No se encontraron REGISTROS con los criterios seleccionados, verifique..."), vbCritical,
               QStringLiteral("ERROR FACTURAS"));
        return false;
    }
    const QString sangria(5, u' ');
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(QStringLiteral("K A R D E X"));
    p.AgregaEncabezado(
        sangria +
        texto(
            "                                                                                       Existencia     Costo "));
    p.AgregaEncabezado(
        sangria +
        texto(
            " Folio     Fecha       Tipo de Movimiento          Unidades        Costo        Importe      Actual    Promedio"));
    p.AgregaEncabezado(sangria + QString(135, u'-'));
    p.SaltaLineas(1);
    bool primero = true;
    qlonglong almacen = 0;
    // A cancelled report leaves the loop early but still reaches FinReporte, and the method
    // returns true as for a complete one.
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext()) {
        const Decimal cantidad = dec(rs, "KAR_Cantidad");
        // The unit cost below divides by this quantity. Skipping the line before the heading is
        // considered also means that a warehouse with nothing but such lines gets no heading.
        if (cantidad.isZero()) continue;
        const qlonglong alm = rs.value(QStringLiteral("ALM_Clave")).toLongLong();
        // primero forces a heading on the first printed line whatever its warehouse, even one
        // equal to the 0 that almacen starts with.
        if (primero || alm != almacen) {
            if (!primero) p.SaltaLineas(2);
            p.Atributo(11);
            p.Atributo(6);
            p.ImprimeLinea(sangria + QStringLiteral("ALMACEN ") + QString::number(alm));
            p.Atributo(7);
            p.Atributo(12);
            p.SaltaLineas(1);
            almacen = alm;
            primero = false;
        }
        const Decimal existencia = dec(rs, "KAR_Existencia");
        const int tipo = int(rs.value(QStringLiteral("KAR_Tipo")).toLongLong());
        // Types below 11 print the stored quantity and the others its negative. kAjuste is tested
        // by itself so that an adjustment keeps its stored sign whatever its number is.
        const bool entrada = tipo == kAjuste || tipo < 11;
        // The balance alone chooses the mask: when it is whole, both units and balance are printed
        // without decimals. The two masks have the same eight fields, and the values must follow
        // in that order.
        p.ImprimeUsing(
            sangria +
                (EsEntero(existencia)
                     ? texto(
                           "####### \\         \\  \\                       \\  ###,###,##0 ####,###.#0#  ##,###,###.#0# ###,###,##0 ####,###.#0#")
                     : texto(
                           "####### \\         \\  \\                       \\  ###,###.##0 ####,###.#0#  ##,###,###.#0# ###,###.##0 ####,###.#0#")),
            rs.value(QStringLiteral("KAR_Folio")),
            FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("KAR_Fecha"))).date()),
            rs.value(QStringLiteral("KAR_Observacion")).toString(), entrada ? cantidad : -cantidad,
            rGenerales::Redondea3(dec(rs, "KAR_Importe") / cantidad), dec(rs, "KAR_Importe"), existencia,
            dec(rs, "KAR_Costo"));
    }
    p.FinReporte();
    return true;
}

} // namespace talvero::Inventario
