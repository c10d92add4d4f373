// The receipt's totals, its order intake, its supplier, its load and navigation, and the small
// checks and summaries the window and the log use.
#include "inventory/entradacompra_datos.h"

#include "core/db/connection.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_p.h"

#include <QHash>

namespace talvero::Inventario {

using rGenerales::Redondea2;
using rGenerales::Redondea3;

// ---- Shared readers -----------------------------------------------------------------------------

namespace entrada {

Decimal Dec(const QVariant& valor)
{
    return MenuModulo::NzDecimal(valor);
}

// A NULL or invalid value comes back as an invalid QDate, which callers can test with isValid().
// Any time of day in the value is dropped.
QDate Fecha(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    return MenuModulo::NzFecha(valor).date();
}

QVariant Valor(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// A null QString is replaced by an empty one, so the variant handed on holds a real string, not a
// null one.
QVariant Texto(const QString& texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

// The inverse of Fecha: a valid date becomes that day at 00:00. An invalid one becomes a null that
// still carries the QDateTime type, so whoever binds it knows the type of the missing value.
QVariant ValorFecha(const QDate& fecha)
{
    if (!fecha.isValid()) return QVariant(QMetaType::fromType<QDateTime>());
    return QDateTime(fecha, QTime(0, 0));
}

// Tells the user about a failed transaction. A deadlock or lock timeout gets its description
// alone. Other failures get the general message first and then the detail: the exception's text,
// or one box for each error the database listed. `operacion` matters only for the wording of a
// violated reference.
void ReportaFallo(const std::exception& e, Operacion operacion)
{
    // The cast gives null for an exception that did not come from the database, so `error` must be
    // tested before each use below.
    const auto* error = dynamic_cast<const db::DbError*>(&e);
    if (error && (error->nativeNumber() == db::native::Deadlock || error->nativeNumber() == db::native::LockTimeout)) {
        MsgBox(error->description(), vbExclamation, QStringLiteral("ERROR"));
        return;
    }
    MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                          "No se llevó a cabo la inserción, favor de verificar"),
           vbCritical, QStringLiteral("ERROR"));
    if (!error) {
        const QString texto = QString::fromUtf8(e.what());
        MsgBox(QStringLiteral("Error número: %1, %2").arg(GLOBALES::errorDeEjecucion(e).numero).arg(texto), vbCritical,
               QStringLiteral("ERROR"));
        return;
    }
    const QList<db::ErrorInfo>& errores = error->errors();
    // The position counts: a "statement terminated" is skipped when it follows another error, but
    // as the first entry it has no cause before it and gets its own message.
    for (qsizetype i = 0; i < errores.size(); ++i) {
        const db::ErrorInfo& info = errores.at(i);
        // The server's "statement terminated" follows the error that terminated it.
        if (info.nativeNumber == db::native::StatementTerminated && i > 0) continue;
        // The wording about related records suits a cancellation only. During other operations the
        // same violation falls through to the numbered message.
        if (info.nativeNumber == db::native::ReferenceViolated && operacion == Operacion::Cancelar)
            MsgBox(QStringLiteral("El registro seleccionado no puede ser eliminado ya que tiene realciones con otros "
                                  "archivos dentro del sistema."),
                   vbCritical, QStringLiteral("ERROR"));
        else if (info.nativeNumber == db::native::StatementTerminated)
            MsgBox(QStringLiteral("Operación cancelada, el registro no sera actualizado"), vbCritical);
        else
            MsgBox(QStringLiteral("Error número: %1, %2").arg(info.nativeNumber).arg(info.description), vbCritical,
                   QStringLiteral("ERROR"));
    }
}

// Writes the log line at once. The text is joined without separators, so `encabezado` must end and
// `resumen` begin with the blanks they need, as the summary of DatosBITdeEXC does.
void Bitacora(int accion, const QString& encabezado, qint32 folio, const QString& resumen)
{
    GLOBALES::RecordTrace(GLOBALES::bitacora::EntradaPorCompra, accion, encabezado + QString::number(folio) + resumen);
}

// Same text as Bitacora, but returned as a statement and not run here, so that a caller can
// execute it among the statements of its own transaction and have the log line committed or rolled
// back with them.
db::Connection::Sentencia LineaBitacora(int accion, const QString& encabezado, qint32 folio, const QString& resumen)
{
    return GLOBALES::LineaBitacora(GLOBALES::bitacora::EntradaPorCompra, accion,
                                   encabezado + QString::number(folio) + resumen);
}

} // namespace entrada

using entrada::Dec;

// ---- Totals ---------------------------------------------------------------------------------------

Decimal GastosEntrada::suma() const
{
    Decimal s;
    for (const Decimal& d : importe)
        s += d;
    return s;
}

Decimal GastosEntrada::sumaImpuestos() const
{
    Decimal s;
    for (const Decimal& d : impuesto)
        s += d;
    return s;
}

Decimal TotalesEntrada::total() const
{
    return Redondea2(subtotal) + Redondea2(impuestos);
}

// Adds the five expenses whatever the freight's class, unlike TotalAFacturar. Each amount and each
// tax is rounded separately: freight 100.004 and handling 50.004 add 150.00, not 150.01.
Decimal TotalesEntrada::totalEntrada(const GastosEntrada& gastos) const
{
    Decimal t = total();
    for (size_t i = 0; i < gastos.importe.size(); ++i)
        t += Redondea2(gastos.importe[i]) + Redondea2(gastos.impuesto[i]);
    return t;
}

// Each percentage applies to what the previous ones left, not to the original amount. 200 with 10,
// 0 and 5 from the supplier and 2 of its own: 20 leaves 180, 9 leaves 171, 3.42 leaves 167.58, and
// the discount is 32.42. Nothing is rounded here, so the remainder and the discount add up to
// `importe`. `descuento` may be null.
Decimal Descuenta(Decimal importe, const std::array<Decimal, 6>& descuentos, Decimal propio, Decimal* descuento)
{
    Decimal n = importe;
    Decimal d;
    const auto paso = [&](const Decimal& porcentaje) {
        if (porcentaje.isZero()) return;
        const Decimal tramo = n * porcentaje / Decimal(100);
        d += tramo;
        n -= tramo;
    };
    for (const Decimal& k : descuentos)
        paso(k);
    paso(propio);
    if (descuento) *descuento = d;
    return n;
}

// Works in two passes over the lines and writes its results into them. The first pass takes
// discounts and taxes and builds the totals; the second spreads the expenses and needs the
// finished subtotal, so the two cannot be merged.
TotalesEntrada CalculaTotales(QList<RenglonEntrada>& renglones, const std::array<Decimal, 6>& descuentos,
                              const GastosEntrada& gastos, bool nueva)
{
    TotalesEntrada t;
    for (RenglonEntrada& r : renglones) {
        // Stands before the test of the amount so that lines without one are cleared too.
        if (nueva) r.acumulado = Decimal();
        // A line with a zero amount adds nothing to the totals, its received and pending units
        // included.
        if (r.importe.isZero()) continue;
        Decimal d;
        // The amount is rounded to three decimals before the cascade, so the discount and the
        // subtotal both start from the rounded figure.
        const Decimal n = Descuenta(Redondea3(r.importe), descuentos, r.porDescuento, &d);
        t.descuento += d;
        // The line keeps its tax rounded to three decimals, while the total below accumulates it
        // unrounded and leaves the rounding to total(). A net of 3.333 at 16 % stores 0.533 on the
        // line and adds 0.53328 to the total.
        r.importeIva = r.porIva.isZero() ? Decimal() : Redondea3(n * r.porIva / Decimal(100));
        r.importeDescuento = d;
        t.subtotal += n;
        t.impuestos += n * r.porIva / Decimal(100);
        t.unidades += r.recibido;
        t.pendientes += r.porRecibir;
    }
    // The expenses spread over the lines by their discounted amounts; the first line takes what
    // the rounding of the shares leaves. Lines all discounted to nothing share nothing.
    if (!(gastos.suma() + gastos.sumaImpuestos()).isZero()) {
        // Three lines of 100.00 without discounts get 33.333 each, 99.999 together, and the first
        // is raised by 0.001 to 33.334. The shares are percentages, not money, and do not depend
        // on how large the expenses are.
        Decimal suma;
        for (RenglonEntrada& r : renglones) {
            if (r.importe.isZero()) continue;
            // The zero test guards the division: lines with amounts can still leave a subtotal of
            // zero, for instance under a 100 % discount.
            r.prorrateo = t.subtotal.isZero() ? Decimal()
                                              : Redondea3((r.importe - r.importeDescuento) / t.subtotal * Decimal(100));
            suma += r.prorrateo;
        }
        if (!renglones.isEmpty() && !t.subtotal.isZero()) renglones.first().prorrateo += Decimal(100) - suma;
    }
    return t;
}

TotalesEntrada CalculaTotales(DatosEntrada& entrada, bool nueva)
{
    return CalculaTotales(entrada.renglones, entrada.descuentos, entrada.gastos, nueva);
}

QString TextoImporte(Decimal importe)
{
    return printmask::formatoNumero(importe, u"###,###.00");
}

QString TextoCantidad(Decimal cantidad)
{
    return cantidad.toString();
}

// With products of 1,000.00 and 160.00 tax, and freight of 200.00 and 32.00 tax, an invoiced
// freight gives 1,392.00 and one payable apart gives 1,160.00. The other four expenses stay out in
// both cases. Index 0 is the freight in GastosEntrada.
Decimal TotalAFacturar(const TotalesEntrada& totales, const GastosEntrada& gastos)
{
    Decimal total = totales.total();
    if (gastos.flete == ClaseFlete::Facturado) total += Redondea2(gastos.importe[0]) + Redondea2(gastos.impuesto[0]);
    return total;
}

// ---- Supplier and order intake ----------------------------------------------------------------------

std::optional<ProveedorEntrada> LeeProveedor(qint32 clave)
{
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
    if (rs.eof()) return std::nullopt;
    ProveedorEntrada p;
    p.clave = clave;
    p.nombre = MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre")));
    // The columns are numbered from 1 and the array from 0: PRO_Descuento1 goes to descuentos[0].
    // The order must be kept, since Descuenta applies them in sequence and CalculaTotales receives
    // them as they stand.
    for (int i = 0; i < 6; ++i)
        p.descuentos[size_t(i)] = Dec(rs.value(QStringLiteral("PRO_Descuento%1").arg(i + 1)));
    p.tipo = MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_TipoProveedor")));
    const auto texto = [&rs](const char* columna) {
        return MenuModulo::NzTexto(rs.value(QString::fromLatin1(columna)));
    };
    p.domicilio = texto("PRO_Domicilio");
    p.numExterior = texto("PRO_NumExterior");
    p.numInterior = texto("PRO_NumInterior");
    p.colonia = texto("PRO_Colonia");
    p.ciudad = texto("PRO_Ciudad");
    p.municipio = texto("PRO_Municipio");
    p.estado = texto("PRO_Estado");
    p.pais = texto("PRO_Pais");
    return p;
}

// The two line breaks are written even when the parts around them are empty, so the address keeps
// its three-line layout. Apart from the street, a part is left out with its label when it is
// blank.
QString DireccionProveedor(const ProveedorEntrada& p)
{
    QString s = QStringLiteral("DOMICILIO: ") + p.domicilio;
    if (!p.numExterior.isEmpty()) s += u' ' + p.numExterior;
    if (!p.numInterior.isEmpty()) s += QStringLiteral(" No.Int.") + p.numInterior;
    s += u'\n';
    if (!p.colonia.isEmpty()) s += QStringLiteral("COLONIA: ") + p.colonia + QStringLiteral(", ");
    if (!p.ciudad.isEmpty()) s += QStringLiteral("CIUDAD: ") + p.ciudad + QStringLiteral(", ");
    if (!p.municipio.isEmpty()) s += QStringLiteral("MUNICIPIO: ") + p.municipio;
    s += u'\n';
    if (!p.estado.isEmpty()) s += p.estado.toUpper();
    if (!p.pais.isEmpty()) s += QStringLiteral(", ") + p.pais;
    return s;
}

Decimal TasaGastos()
{
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT TII_Porcentaje FROM GEN_TipoImpuesto WHERE TII_Clave = ?"), {1});
    return rs.eof() ? Decimal() : Dec(rs.value(0));
}

// Tests run from the header outwards and stop at the first refusal, so the user sees one message
// even when several apply. A cancelled order without a warehouse, for example, is reported as a
// direct charge. Reads only; the order is not held or changed.
std::optional<OrdenEntrada> ValidaOrdenCompra(qint32 orden, const QString& textoCaja, bool* noExiste, bool propia)
{
    // Cleared first so that true is left only by a missing order; the other refusals also return
    // nullopt but leave it false.
    if (noExiste) *noExiste = false;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM COM_OrdenCompra WHERE SMSC_FolioORC = ?"), {orden});
    if (rs.eof()) {
        if (noExiste) *noExiste = true;
        MsgBox(QStringLiteral("La Orden de Compra ") + textoCaja + QStringLiteral(", NO EXISTE, Verifique...."),
               vbCritical, QStringLiteral("ERROR"));
        return std::nullopt;
    }
    const int almacen = MenuModulo::NzLargo(rs.value(QStringLiteral("ORDC_EntregarEN")));
    const QString estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("ORDC_EstatusC")));
    // Shows the message and hands back nullopt, which lets each test below refuse in a single
    // return.
    const auto rechaza = [](const char* texto, const char* titulo) {
        MsgBox(QString::fromUtf8(texto), vbInformation, QString::fromUtf8(titulo));
        return std::nullopt;
    };
    if (almacen <= 0)
        return rechaza("La Orden de Compra es de CARGO DIRECTO y no se puede dar entrada al almacen", "ERROR");
    if (estatus == u"C") return rechaza("La Orden de Compra está CANCELADA, Verifique....", "CANCELADA");
    if (estatus == u"T" && !propia)
        return rechaza("La Orden de Compra ya ha sido surtida en su totalidad, Verifique....", "SURTIDA");
    if (almacen == Parametros.PAR_AlmacenEntregaDirecta)
        return rechaza("La Orden de Compra es para Entrega Directa, Verifique....", "ENTREGA DIRECTA");
    // The release is demanded of one company only, recognised by its name. A NULL column passes; a
    // stored 0 is what refuses.
    const QVariant liberada = rs.value(QStringLiteral("ORDC_Liberada"));
    if (GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO")) && liberada.isValid() &&
        !liberada.isNull() && MenuModulo::NzLargo(liberada) == 0)
        return rechaza("La Orden de Compra no está LIBERADA, Verifique....", "LIBERADA");

    OrdenEntrada o;
    o.folio = orden;
    o.almacen = almacen;
    o.proveedor = MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave")));
    // A supplier that is not found does not refuse the order: nombreProveedor stays without a
    // value and the caller can tell that from a blank name.
    db::Recordset p =
        gCnn.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {o.proveedor});
    if (!p.eof()) o.nombreProveedor = MenuModulo::NzTexto(p.value(0));
    return o;
}

// Builds proposed receipt lines in the order's own sequence. The left join keeps lines whose
// product is no longer in the catalogue. Discounts are not applied here; CalculaTotales does that
// on the returned list.
QList<RenglonEntrada> RenglonesDeOrden(qint32 orden, int almacen, bool* hayRenglones)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT D.*, P.TII_Clave AS TipoImpuesto FROM COM_OrdenCOMPRAD D LEFT JOIN GEN_Producto P ON "
                       "P.PRD_Codigo = D.PRD_Codigo WHERE D.SMSC_FolioORC = ? ORDER BY D.ORDC_Renglon"),
        {orden});
    // Must be read before the loop, which leaves the recordset at its end. It lets a caller tell
    // an order without lines from one whose lines all lack an amount, since both return an empty
    // list.
    if (hayRenglones) *hayRenglones = !rs.eof();
    QList<RenglonEntrada> renglones;
    for (; !rs.eof(); rs.moveNext()) {
        const auto v = [&rs](const char* columna) { return Dec(rs.value(QString::fromLatin1(columna))); };
        const Decimal importe = v("ORDC_Importe");
        // Besides leaving out lines without a positive amount, this keeps the divisor of the tax
        // percentage below from being zero.
        if (importe <= Decimal()) continue;
        RenglonEntrada r;
        r.almacen = almacen;
        r.producto = MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Codigo")));
        r.descripcion = MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_Descripcion")));
        r.claveIva = MenuModulo::NzLargo(rs.value(QStringLiteral("TipoImpuesto")));
        Decimal q = v("DOC_CantSaldo");
        const Decimal entrada = v("DOC_CantEntrada");
        const Decimal minimo = *Decimal::parse(u"0.001");
        // The stored balance is trusted unless both it and the received quantity are under 0.001,
        // in which case the pending quantity is worked out. Ordered 10, cancelled 2 and the rest 0
        // gives 10 - 0 + 0 - 2 - 0 = 8. A line with 10 received and balance 0 stays at 0.
        if (q < minimo && entrada < minimo)
            q = v("ORDC_Cantidad") - entrada + v("DOC_CantDevuelta") - v("DOC_CantCancelada") -
                v("DOC_CantDevueltaDef");
        r.porRecibir = q;
        r.recibido = q;
        const Decimal precio = v("ORDC_PrecioUNITARIO");
        // The cost shown has four decimals, but the amount is taken from the full price: 1.23456
        // by 1000 gives 1,234.56, where the rounded cost 1.2346 would give 1,234.60.
        r.costo = precio.rounded(4);
        r.importe = (precio * q).rounded(2);
        // The percentage comes from the whole order line, tax over amount, so it holds for a
        // partial quantity too: 80 on 500 is 16. `importe` here is the order's amount, not
        // r.importe.
        r.porIva = q.isZero() ? Decimal() : v("ORDC_Impuesto") / importe * Decimal(100);
        // This is the tax of the whole order line. CalculaTotales replaces it with the tax on the
        // quantity received for lines that have an amount.
        r.importeIva = v("ORDC_Impuesto");
        r.acumulado = entrada;
        r.cuenta = MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_Cuenta")));
        r.ccosto = MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_CCostos")));
        r.partida = MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_Partida")));
        renglones << r;
    }
    return renglones;
}

// ---- Load and navigation ---------------------------------------------------------------------------

QList<FacturaEntrada> FacturasDeEntrada(db::Connection& cnn, int empresa, qint32 folio, bool todas)
{
    return FacturasDeDocumento(cnn, empresa, 1, folio, todas);
}

// The marker %1 takes a fixed piece of SQL, while the values travel as parameters. A row whose
// status is NULL does not satisfy the `<>` test, so it is read only with `todas`.
QList<FacturaEntrada> FacturasDeDocumento(db::Connection& cnn, int empresa, int tipo, qint32 folio, bool todas)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT * FROM CXP_DetalleFacturas WHERE EMP_Clave = ? AND CXP_Tipo = ? "
                                   "AND CXP_Folio = ?%1 ORDER BY CXP_Id")
                        .arg(todas ? QString() : QStringLiteral(" AND CXP_Estatus <> 'B'")),
                    {empresa, tipo, folio});
    QList<FacturaEntrada> facturas;
    for (; !rs.eof(); rs.moveNext()) {
        const auto texto = [&rs](const char* c) { return MenuModulo::NzTexto(rs.value(QString::fromLatin1(c))); };
        FacturaEntrada f;
        f.factura = texto("CXP_Factura");
        f.fecha = entrada::Fecha(rs.value(QStringLiteral("CXP_FechaFac")));
        f.vencimiento = entrada::Fecha(rs.value(QStringLiteral("CXP_FechaVen")));
        f.porIva = texto("CXP_PorcIVA");
        f.importe = Dec(rs.value(QStringLiteral("CXP_Importe")));
        f.directorio = MenuModulo::NzLargo(rs.value(QStringLiteral("CXP_ClaveDirectorio")));
        f.uuid = texto("CXP_UUID");
        const QString xml = texto("CXP_RutaXML");
        const QString pdf = texto("CXP_RutaPDF");
        // The flags say that a path is stored, not that the file exists on disk. PDF and XML paths
        // hang from the same root, PAR_RutaXML.
        f.xml = !xml.isEmpty();
        f.pdf = !pdf.isEmpty();
        f.rutaXml = f.xml ? RutaEnDisco(Parametros.PAR_RutaXML, xml) : QString();
        f.rutaPdf = f.pdf ? RutaEnDisco(Parametros.PAR_RutaXML, pdf) : QString();
        f.moneda = texto("CXP_Moneda");
        f.tipoCambio = Dec(rs.value(QStringLiteral("CXP_TipoCambio")));
        f.rfc = texto("CXP_RFC");
        f.totalCfdi = Dec(rs.value(QStringLiteral("CXP_TotalCFDI")));
        f.retIsr = !Dec(rs.value(QStringLiteral("CXP_RetISR"))).isZero();
        // Either mark is enough: the paid flag, or status 'P' once blanks around it are trimmed.
        f.pagada =
            MenuModulo::NzLargo(rs.value(QStringLiteral("CXP_Pagado"))) != 0 || texto("CXP_Estatus").trimmed() == u"P";
        facturas << f;
    }
    return facturas;
}

namespace entrada {

// EntradaLeida and CargaEntrada rely on the order of these statements: header, supplier, lines.
// All three take the same key, whose values must follow the order of the markers. The supplier is
// found through the header itself, so its key need not be known beforehand. `Existe` is NULL when
// the product is missing from the catalogue, which D.PRD_Codigo cannot show.
QList<db::Connection::Sentencia> LecturaEntrada(int empresa, qint32 folio)
{
    const QVariantList llave{folio, kFormaEntradaCompra, empresa};
    return {
        {QStringLiteral(
             "SELECT * FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ? AND CEC_ForClave = ? AND EMP_Clave = ?"),
         llave},
        {QStringLiteral("SELECT PRO_Nombre, PRO_TipoProveedor FROM GEN_Proveedor WHERE PRO_Clave = (SELECT "
                        "COALESCE(PRO_Clave, 0) FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ? AND CEC_ForClave = ? "
                        "AND EMP_Clave = ?)"),
         llave},
        {QStringLiteral("SELECT D.*, P.PRD_Descripcion AS Descripcion, P.PRD_Codigo AS Existe FROM "
                        "INV_DetalleEntradaCompra D LEFT JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo WHERE "
                        "D.CEC_Folio = ? AND D.CEC_ForClave = ? AND D.EMP_Clave = ? ORDER BY D.DEC_Consecutivo"),
         llave}};
}

// Turns the three open recordsets into a receipt without querying again. The lines' discount
// amounts and expense shares are not read; they stay at zero until CalculaTotales fills them.
// Invoices are added by CargaEntrada.
std::optional<DatosEntrada> EntradaLeida(qint32 folio, db::Recordset& rs, db::Recordset& p, db::Recordset& l)
{
    if (rs.eof()) return std::nullopt;
    const auto v = [&rs](const QString& c) { return Dec(rs.value(c)); };
    DatosEntrada e;
    e.folio = folio;
    e.fecha = entrada::Fecha(rs.value(QStringLiteral("CEC_Fecha")));
    e.referencia = MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_Referencia")));
    e.observaciones = MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_ObservacionesAdic")));
    e.orden = MenuModulo::NzLargo(rs.value(QStringLiteral("COC_Folio")));
    e.proveedor = MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave")));
    for (int i = 0; i < 6; ++i)
        e.descuentos[size_t(i)] = v(QStringLiteral("CEC_Descuento%1").arg(i + 1));
    // The freight's class is deduced from which pair of columns holds a figure, the invoiced pair
    // being looked at first. A tax without an amount is enough to choose it. With both pairs at
    // zero the class stays Ninguna.
    if (!v(QStringLiteral("CEC_FleteFacturado")).isZero() || !v(QStringLiteral("CEC_IVAFleteFacturado")).isZero()) {
        e.gastos.flete = ClaseFlete::Facturado;
        e.gastos.importe[0] = v(QStringLiteral("CEC_FleteFacturado"));
        e.gastos.impuesto[0] = v(QStringLiteral("CEC_IVAFleteFacturado"));
    } else if (!v(QStringLiteral("CEC_FleteXPagar")).isZero() || !v(QStringLiteral("CEC_IVAFleteXPagar")).isZero()) {
        e.gastos.flete = ClaseFlete::PorPagar;
        e.gastos.importe[0] = v(QStringLiteral("CEC_FleteXPagar"));
        e.gastos.impuesto[0] = v(QStringLiteral("CEC_IVAFleteXPagar"));
    }
    e.gastos.importe[1] = v(QStringLiteral("CEC_Maniobras"));
    e.gastos.impuesto[1] = v(QStringLiteral("CEC_IVAManiobras"));
    e.gastos.importe[2] = v(QStringLiteral("CEC_OtrosGastos"));
    e.gastos.impuesto[2] = v(QStringLiteral("CEC_IVAOtrosGastos"));
    e.gastos.importe[3] = v(QStringLiteral("CEC_GastosdeImportacion"));
    e.gastos.impuesto[3] = v(QStringLiteral("CEC_IVAGastosdeImportacion"));
    e.gastos.importe[4] = v(QStringLiteral("CEC_AgenciaAduanal"));
    e.gastos.impuesto[4] = v(QStringLiteral("CEC_IVAAgenciaAduanal"));
    e.porcentajeVenta = v(QStringLiteral("CEC_PorcentajeVenta"));
    e.estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_Estatus")));

    e.nombreProveedor = p.eof() ? QString::fromLatin1(kNoExiste) : MenuModulo::NzTexto(p.value(0));
    e.tipoProveedor = p.eof() ? 0 : MenuModulo::NzLargo(p.value(1));

    for (; !l.eof(); l.moveNext()) {
        const auto d = [&l](const char* c) { return Dec(l.value(QString::fromLatin1(c))); };
        // DEC_Consecutivo is the line's row in the grid, not a mere sort key. Rows 0 and 3 give a
        // list of four, with 1 and 2 left as blank lines of warehouse 0. A negative number is
        // taken as row 0, and a repeated one overwrites the earlier line.
        const int fila = std::max(0, MenuModulo::NzLargo(l.value(QStringLiteral("DEC_Consecutivo"))));
        while (e.renglones.size() <= fila)
            e.renglones.append(RenglonEntrada{});
        // The reference is taken after the list has grown, because appending may move its
        // elements.
        RenglonEntrada& r = e.renglones[fila];
        r.almacen = MenuModulo::NzLargo(l.value(QStringLiteral("ALM_Clave")));
        r.producto = MenuModulo::NzTexto(l.value(QStringLiteral("PRD_Codigo")));
        r.descripcion = l.value(QStringLiteral("Existe")).isNull()
                            ? QString::fromLatin1(kNoExiste)
                            : MenuModulo::NzTexto(l.value(QStringLiteral("Descripcion")));
        r.porRecibir = d("DEC_CantSaldo");
        // Must be filled before `acumulado`, which subtracts it: a stored DEC_CantEntrada of 12
        // with 5 received here means 7 before this receipt.
        r.recibido = d("DEC_Cantidad");
        r.costo = d("DEC_CostoUnitario");
        r.importe = d("DEC_Subtotal");
        r.porIva = d("DEC_PorImpuesto1");
        r.claveIva = MenuModulo::NzLargo(l.value(QStringLiteral("DEC_ClaveImpuesto1")));
        r.importeIva = d("DEC_Impuesto1");
        r.estatus = MenuModulo::NzTexto(l.value(QStringLiteral("DEC_Estatus")));
        // What the order had received before this receipt, as the save stored it.
        r.acumulado = d("DEC_CantEntrada") - r.recibido;
        r.porDescuento = d("DEC_PorDesc");
        r.precioVenta = d("DEC_PrecioVenta");
    }
    return e;
}

} // namespace entrada

std::optional<DatosEntrada> CargaEntrada(db::Connection& cnn, int empresa, qint32 folio, bool todasLasFacturas)
{
    // The header, its supplier and its lines in one round trip on a server.
    QList<db::Recordset> leidos = cnn.executeBatchAll(entrada::LecturaEntrada(empresa, folio));
    std::optional<DatosEntrada> e = entrada::EntradaLeida(folio, leidos[0], leidos[1], leidos[2]);
    // The invoices need a query of their own and are read only once the header is known to exist.
    if (e) e->facturas = FacturasDeEntrada(cnn, empresa, folio, todasLasFacturas);
    return e;
}

std::optional<DatosEntrada> CargaEntrada(qint32 folio, bool todasLasFacturas)
{
    return CargaEntrada(gCnn, gEmpClave, folio, todasLasFacturas);
}

// Looks for neighbours with MIN and MAX, so gaps in the numbering are crossed. With folios 3, 5
// and 9, the one before 5 is the largest below it, 3, and the one after is the smallest above it,
// 9. `actual` need not be a stored folio and is ignored for the first and the last.
std::optional<qint32> FolioVecino(Navegacion donde, qint32 actual)
{
    QString sql;
    QVariantList valores{gEmpClave, kFormaEntradaCompra};
    switch (donde) {
    case Navegacion::Primero:
        sql = QStringLiteral("SELECT MIN(CEC_Folio)");
        break;
    case Navegacion::Ultimo:
    case Navegacion::Anterior:
        sql = QStringLiteral("SELECT MAX(CEC_Folio)");
        break;
    case Navegacion::Siguiente:
        sql = QStringLiteral("SELECT MIN(CEC_Folio)");
        break;
    }
    sql += QStringLiteral(" FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_ForClave = ?");
    if (donde == Navegacion::Anterior) sql += QStringLiteral(" AND CEC_Folio < ?");
    if (donde == Navegacion::Siguiente) sql += QStringLiteral(" AND CEC_Folio > ?");
    // Added last because the folio's marker is the last in the SQL, and only when that marker was
    // written.
    if (donde == Navegacion::Anterior || donde == Navegacion::Siguiente) valores << actual;
    db::Recordset rs = gCnn.execute(sql, valores);
    // MIN and MAX over no rows still return one row holding NULL, so the null test is what detects
    // that there is no neighbour.
    if (rs.eof() || rs.value(0).isNull()) return std::nullopt;
    return MenuModulo::NzLargo(rs.value(0));
}

// Reserves nothing: two workstations can be given the same number, and the save decides which
// folio the receipt finally gets.
qint32 SiguienteFolioEntrada()
{
    const std::optional<qint32> ultimo = FolioVecino(Navegacion::Ultimo, 0);
    return ultimo ? *ultimo + 1 : 1;
}

// The folio is taken as a 64-bit number, so a value too large for qint32 is compared whole instead
// of being cut to another folio.
bool EntradaGuardada(qlonglong folio)
{
    return !gCnn.execute(
                    QStringLiteral("SELECT 1 FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_ForClave = ? "
                                   "AND CEC_Folio = ?"),
                    {gEmpClave, kFormaEntradaCompra, folio})
                .eof();
}

// ---- Checks and summaries ----------------------------------------------------------------------------

bool RenglonesCompletos(const QList<RenglonEntrada>& renglones, const QList<bool>& cantidadVacia)
{
    // The first row without a warehouse ends the list with success, even if rows below it hold
    // data. A row that `cantidadVacia` does not reach counts as having its quantity.
    for (qsizetype i = 0; i < renglones.size(); ++i) {
        if (renglones.at(i).almacen == 0) return true;
        if (cantidadVacia.value(i, false)) {
            MsgBox(QStringLiteral("Los datos están incompletos"), vbInformation);
            return false;
        }
    }
    return true;
}

bool AlmacenesDelUsuario(const QList<RenglonEntrada>& renglones)
{
    // Rows without a warehouse are skipped, not taken as the end as in RenglonesCompletos, so
    // later rows are checked too. The first warehouse refused ends the check.
    for (const RenglonEntrada& r : renglones)
        if (r.almacen != 0 && !MenuModulo::ValidaAlmacenUsuario(qint16(r.almacen))) return false;
    return true;
}

QString DatosBITdeEXC(const DatosEntrada& entrada, const QString& textoImpuestos)
{
    int n = 0;
    Decimal importe;
    Decimal cantidad;
    for (const RenglonEntrada& r : entrada.renglones) {
        // Rows without a product or with nothing received are left out of the count and of both
        // sums.
        if (r.producto.trimmed().isEmpty() || r.recibido <= Decimal()) continue;
        ++n;
        importe += rGenerales::AMoneda(r.importe);
        // The running quantity is rounded to a whole number after each line, halves to the even
        // one, so the result can differ from the rounded sum: 1.5 twice goes 2, then 3.5 to 4.
        cantidad = (cantidad + r.recibido).roundedHalfEven(0);
    }
    // Each arg() fills the lowest-numbered markers still left, so the calls must follow the order
    // of the markers in the text.
    return QStringLiteral(" con Renglones = %1 Cantidad de Prods: %2  Importe Total ENT = $ %3 + Impuestos: %4  OC : "
                          "%5 Prov : %6 Ref : %7")
        .arg(n)
        .arg(cantidad.toString(), importe.toString(), textoImpuestos)
        .arg(entrada.orden)
        .arg(entrada.proveedor)
        .arg(entrada.referencia);
}

} // namespace talvero::Inventario
