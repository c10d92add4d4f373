/*
 * Takes one stored quotation from the document engine into a Respuesta, works on it there and
 * writes it back with its payment terms. The engine has to be set up by PrepararDocumento and
 * filled by Busca before CargaCotizacion reads its fields. After that the Respuesta holds the
 * working figures: CalculaTotales refreshes them, AplicaContrato fills gaps in them, and
 * ValidaCotizacion compares them with the database without changing them. GuardaCotizacion makes
 * none of those checks itself, so current totals and a passed validation are up to its caller. The
 * queries and the save share the connection gCnn.
 */
#include "purchasing/cotizacion_respuesta.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QMap>

namespace talvero::RespuestaCotizacion {

using namespace Cotizaciones;

namespace {

const QString kTituloError = QStringLiteral("ERROR");

void error(const QString& texto)
{
    MsgBox(texto, vbCritical, kTituloError);
}

QString textoDe(const cCampo& campo)
{
    return MenuModulo::NzTexto(campo.ValorActual);
}

// The cents of a two-decimal amount (0 to 99).
int centavos(const Decimal& importe)
{
    // The sign is dropped first, so -12.99 and 12.99 both give 99.
    const Decimal fraccion = importe.abs() - importe.abs().truncated(0);
    return int((fraccion * Decimal(100)).truncated(0).toLongLong());
}

// Per cent of the product's tax type, found in two steps: product to tax key, tax key to rate. A
// product missing from the catalogue, or one whose tax key matches no tax type, gives nullopt,
// which CalculaTotales treats like a rate of 0.
std::optional<Decimal> tasaDelProducto(const QString& codigo)
{
    // ValidaCodigoNiveles works on this copy, and the search uses the copy as that call leaves it;
    // codigo itself stays as the caller passed it.
    QString formateado = codigo;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(formateado, modo);
    const db::Recordset clave =
        gCnn.execute(QStringLiteral("SELECT TII_Clave FROM GEN_Producto WHERE PRD_Codigo = ?"), {formateado});
    if (clave.eof()) return std::nullopt;
    const db::Recordset tasa = gCnn.execute(
        QStringLiteral("SELECT TII_Porcentaje FROM GEN_TipoImpuesto WHERE TII_Clave = ?"), {clave.value(0)});
    if (tasa.eof()) return std::nullopt;
    return MenuModulo::NzDecimal(tasa.value(0));
}

// The amount of the request's orders from this supplier charged to a cost centre (cancelled
// orders left out).
Decimal ordenado(const Respuesta& r, const QString& centroCostos)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SUM(OD.ORDC_Importe) AS Importe FROM COM_OrdenCOMPRAD OD "
                                    "INNER JOIN COM_OrdenCOMPRA OC ON OD.SMSC_FolioORC = OC.SMSC_FolioORC "
                                    "INNER JOIN COM_ContratosDet CD ON OC.SMSC_Consecutivo = CD.COD_FolioSMS "
                                    "WHERE OC.ORDC_EstatusC <> 'C' AND OC.PRO_Clave = ? AND OC.SMSC_Consecutivo = ? "
                                    "AND OD.SMSD_CCostos = ?"),
                     {r.proveedor, r.solicitud, centroCostos});
    // A SUM without GROUP BY returns one row even when no order matches, and its value is then
    // NULL. That case therefore goes through NzDecimal, not through the eof test.
    return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0));
}

// The amount the supplier's contract for the request gives a cost centre; none without one.
std::optional<Decimal> importeContrato(const Respuesta& r, const QString& centroCostos)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT CC.CCC_CentroCostos, CC.CCC_Importe FROM COM_Contratos C "
                                    "INNER JOIN COM_ContratosDet CD ON C.CON_Folio = CD.COD_Folio "
                                    "INNER JOIN COM_ContratosCC CC ON C.CON_Folio = CC.CCC_Folio "
                                    "WHERE C.CON_Tipo = 0 AND C.CON_Proveedor = ? AND CD.COD_FolioSMS = ? "
                                    "AND CC.CCC_CentroCostos = ?"),
                     {r.proveedor, r.solicitud, centroCostos});
    // No row means no limit for this cost centre, which is not the same as a contract amount of 0:
    // with 0, dentroDelContrato refuses any positive quoted amount.
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzDecimal(rs.value(1));
}

// Each cost centre's quoted amount, with what was ordered so far, within its contract amount.
bool dentroDelContrato(const Respuesta& r)
{
    // Rows are added up per cost centre before comparing, since several rows may draw on one
    // contract amount. Rows without a product code or without a positive amount do not count. The
    // amounts are those before tax, as CalculaTotales last left them in the rows.
    QMap<QString, Decimal> cotizado;
    for (const Renglon& renglon : r.renglones)
        if (!renglon.codigo.trimmed().isEmpty() && renglon.importe > Decimal())
            cotizado[renglon.centroCostos] += renglon.importe;
    for (auto it = cotizado.cbegin(); it != cotizado.cend(); ++it) {
        // With a contract amount of 1000, orders for 700 and rows of 200 and 150, 700 + 350 = 1050
        // exceeds it and the answer is refused. Reaching exactly 1000 still passes.
        const std::optional<Decimal> contrato = importeContrato(r, it.key());
        if (contrato && *contrato < ordenado(r, it.key()) + it.value()) return false;
    }
    return true;
}

// Text that is empty or no real date, such as 31/02/2024, gives an invalid QDate; callers test
// isValid instead of expecting an error.
QDate fechaDe(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The hour as one number, hours times 100 plus minutes: "14:35" becomes 1435. momentoDe splits it
// again, and ValidaCotizacion takes 0 or less as no hour given.
int horaMinutos(const QString& texto)
{
    const QString digitos = QString(texto).remove(u':').trimmed();
    return MenuModulo::NzLargo(digitos);
}

QDateTime momentoDe(const QString& fecha, const QString& hora)
{
    const QDate dia = fechaDe(fecha);
    const int hm = horaMinutos(hora);
    // 1435 gives hour 14 and minute 35. The second modulo of each part keeps it in the range QTime
    // accepts, so 2575 becomes 01:15 and not an invalid time. A date that cannot be read is
    // replaced by the date of noDate().
    return QDateTime(dia.isValid() ? dia : noDate().date(), QTime(hm / 100 % 24, hm % 100 % 60));
}

} // namespace

void PrepararDocumento(cCuerpoDetalle& documento)
{
    documento.TablaCuerpo = QStringLiteral("COM_SolicCOTC");
    documento.TablaDetalle = QStringLiteral("COM_SolicCOTD");
    documento.RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                                 QStringLiteral("GEN_Producto"));
    documento.INICIALIZA(gCnn);
    // These two relations belong to the supplier and currency keys, the fields whose Descripcion
    // CargaCotizacion reads as nombreProveedor and nombreMoneda.
    documento.RelacionaFK(QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), QStringLiteral("GEN_Proveedor"));
    documento.RelacionaFK(QStringLiteral("TIM_Clave"), QStringLiteral("TIM_Descripcion"),
                          QStringLiteral("GEN_TipoMoneda"));
    documento.CampoFOLIOCuerpo = QStringLiteral("SMSC_ConsecCOM");
    // The same column that GuardaCotizacion uses to build the key of each detail line.
    documento.CampoORDENDetalle = QStringLiteral("SCOC_Renglon");
}

// ---- The keys ---------------------------------------------------------------------------------

bool ValidaConsecutivo(qint32 consecutivo)
{
    // A number below 1 is refused without a message, unlike in the two checks that follow.
    if (consecutivo < 1) return false;
    if (gCnn.execute(QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ?"),
                     {consecutivo})
            .eof()) {
        error(QStringLiteral("NO EXISTE ese consecutivo de compras asignado a la solicitud de cotización..."));
        return false;
    }
    return true;
}

// Accepts the group as soon as one quotation of the consecutive carries it; which quotation is
// meant is left to ValidaNumero.
bool ValidaGrupo(qint32 consecutivo, qint32 grupo)
{
    if (grupo < 1) {
        error(QStringLiteral("Debe de especificar el GRUPO de la solicitud de cotización..."));
        return false;
    }
    if (gCnn.execute(QStringLiteral("SELECT SCOC_Numero FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND "
                                    "SCOC_Grupo = ?"),
                     {consecutivo, grupo})
            .eof()) {
        error(QStringLiteral("NO EXISTE ese grupo de cotización para el consecutivo..."));
        return false;
    }
    return true;
}

// Goes from the quotation to the material request it was made for, so the result tells apart a
// missing quotation, a missing request and a cancelled one. A caller can then react differently to
// each, although all three have already been reported to the user.
Numero ValidaNumero(const LlaveCotizacion& llave)
{
    if (llave.numero < 1) {
        error(QStringLiteral("Debe de especificar el NUMERO de la solicitud de cotización..."));
        return Numero::NoExiste;
    }
    const db::Recordset cot = gCnn.execute(
        QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicCOTC WHERE ") + CondicionLlave(), ValoresLlave(llave));
    if (cot.eof()) {
        error(QStringLiteral("NO EXISTE ese número de cotización para el grupo..."));
        return Numero::NoExiste;
    }
    const db::Recordset sol = gCnn.execute(
        QStringLiteral("SELECT SMSC_Situacion, SMSC_ObsDirector FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {cot.value(0)});
    if (sol.eof()) {
        error(QStringLiteral("NO EXISTE esa Solicitud de materiales y servicios..."));
        return Numero::SinSolicitud;
    }
    // Situation 4 is the cancelled request; every other value lets the quotation through.
    if (MenuModulo::NzEntero(sol.value(0)) == 4) {
        error(QStringLiteral("La Solicitud de materiales y servicios esta cancelada..."));
        return Numero::Cancelada;
    }
    return Numero::Valido;
}

void Busca(cCuerpoDetalle& documento, const LlaveCotizacion& llave)
{
    documento.Buscar(CondicionLlave(), ValoresLlave(llave));
}

// Walks the quotations in the order consecutive, group, number with a single query and LIMIT 1.
// Inicio and Fin ignore the key passed in. From 10/2/3 the next one is 10/2/4 if stored, otherwise
// the lowest number of the next group of 10, otherwise the first quotation of a higher
// consecutive.
std::optional<LlaveCotizacion> Vecina(const LlaveCotizacion& a, Movimiento m)
{
    // Compares the three columns as one key: a later column decides only when the earlier ones are
    // equal. Its six placeholders need the six values in exactly the order of the lists below.
    const QString despues = QStringLiteral("(SMSC_ConsecCOM > ? OR (SMSC_ConsecCOM = ? AND SCOC_Grupo > ?) OR "
                                           "(SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero > ?))");
    QString donde;
    QVariantList valores;
    QString orden = QStringLiteral(" ORDER BY SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero");
    const QString descendente = QStringLiteral(" ORDER BY SMSC_ConsecCOM DESC, SCOC_Grupo DESC, SCOC_Numero DESC");
    switch (m) {
    case Movimiento::Inicio:
        break;
    case Movimiento::Fin:
        orden = descendente;
        break;
    case Movimiento::Siguiente:
        donde = QStringLiteral(" WHERE ") + despues;
        valores = {a.consecutivo, a.consecutivo, a.grupo, a.consecutivo, a.grupo, a.numero};
        break;
    case Movimiento::Anterior:
        // Turning every ">" into "<" reverses all three comparisons at once, so this text must not
        // gain a ">" with another meaning, such as ">=" or "<>".
        donde = QStringLiteral(" WHERE ") + QString(despues).replace(u'>', u'<');
        valores = {a.consecutivo, a.consecutivo, a.grupo, a.consecutivo, a.grupo, a.numero};
        // Descending order is needed here too: among all smaller keys, LIMIT 1 must take the
        // largest, which is the direct neighbour. Ascending order would jump to the very first
        // quotation.
        orden = descendente;
        break;
    }
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero FROM COM_SolicCOTC") + donde +
                         orden + QStringLiteral(" LIMIT 1"),
                     valores);
    if (rs.eof()) return std::nullopt;
    return LlaveCotizacion{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzLargo(rs.value(1)),
                           MenuModulo::NzLargo(rs.value(2))};
}

// ---- The answer -------------------------------------------------------------------------------

Totales CalculaTotales(QList<Renglon>& renglones, int decimalesRedondeo)
{
    // Sums the row amounts after each has been rounded, so the subtotal agrees with the amounts
    // shown in the rows.
    Decimal importes, impuestos;
    for (Renglon& r : renglones) {
        r.importe = rGenerales::Redondea2(r.cantidad * r.precio);
        importes += r.importe;
        // The rows are recalculated in place and may hold a tax from an earlier run; without the
        // reset it would remain on a row that has no rate now.
        r.impuesto.reset();
        if (r.tasa && *r.tasa > Decimal()) {
            const Decimal impuesto = r.importe * *r.tasa / Decimal(100);
            // Any setting other than 2 keeps four decimals per row, which can change the summed
            // tax. Three rows of 1.03 at 16 per cent give 0.1648 each: with four decimals 0.4944,
            // so 0.49 in the totals; with two decimals 3 x 0.16 = 0.48.
            r.impuesto = decimalesRedondeo == 2 ? rGenerales::Redondea2(impuesto) : rGenerales::Redondea4(impuesto);
            impuestos += *r.impuesto;
        }
        r.total = r.importe + r.impuesto.value_or(Decimal());
    }
    Totales t;
    t.subtotal = rGenerales::Redondea2(importes);
    t.impuesto = rGenerales::Redondea2(impuestos);
    // The cents are taken once, before either adjustment, so at most one of the two applies.
    // Subtotal 10.35 with tax 1.66 makes 12.01: the tax drops to 1.65 and the total is 12.00.
    // Subtotal 10.34 with tax 1.65 makes 11.99: the tax rises to 1.66 and the total is again
    // 12.00. The subtotal and the taxes of the rows are not touched, and an answer without tax
    // keeps its odd cent.
    const int cents = centavos(rGenerales::Redondea2(t.subtotal + t.impuesto));
    if (!t.impuesto.isZero() && cents == 1) t.impuesto -= *Decimal::parse(u"0.01");
    if (!t.impuesto.isZero() && cents == 99) t.impuesto += *Decimal::parse(u"0.01");
    t.total = t.subtotal + t.impuesto;
    return t;
}

// Reads whatever the engine holds at this moment, so Busca has to come first. Amounts, taxes and
// totals are not read from the stored lines but calculated again.
void CargaCotizacion(cCuerpoDetalle& doc, Respuesta& r, MarcoFormaPago& marco)
{
    // Starts from an empty answer, so no rows or request data of the quotation shown before
    // survive, even if the request is not found below.
    r = Respuesta();
    const auto campo = [&doc](const char* c) -> cCampo& { return doc.Campo(QLatin1String(c)); };
    r.llave = {MenuModulo::NzLargo(campo("SMSC_ConsecCOM").ValorActual),
               MenuModulo::NzLargo(campo("SCOC_Grupo").ValorActual),
               MenuModulo::NzLargo(campo("SCOC_Numero").ValorActual)};
    r.elaboracion = MenuModulo::NzFecha(campo("SCOC_HoraELAB").ValorActual);
    r.proveedor = MenuModulo::NzLargo(campo("PRO_Clave").ValorActual);
    r.nombreProveedor = campo("PRO_Clave").Descripcion;
    r.solicitud = MenuModulo::NzLargo(campo("SMSC_Consecutivo").ValorActual);
    r.cotizo = textoDe(campo("SCOC_Cotizo"));
    r.moneda = textoDe(campo("TIM_Clave"));
    r.nombreMoneda = campo("TIM_Clave").Descripcion;
    r.formaPago = textoDe(campo("SCOC_FormaPAGO"));
    r.observaciones = textoDe(campo("SCOC_Observaciones"));
    const QDateTime fecha = MenuModulo::NzFecha(campo("SCOC_FechaCOT").ValorActual);
    if (HayFecha(fecha)) r.fechaCotizacion = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QDateTime hora = MenuModulo::NzFecha(campo("SCOC_HoraCOT").ValorActual, noDate());
    r.horaCotizacion = hora.time().toString(QStringLiteral("HH:mm"));
    r.folioOrden = MenuModulo::NzLargo(campo("SMSC_FolioORC").ValorActual);
    r.fechaCuadro = campo("SCOC_FechaCuadro").ValorActual;
    r.horaCuadro = campo("SCOC_HoraCuadro").ValorActual;
    r.estatus = textoDe(campo("SCOC_Estatus"));
    r.enCuadro = MenuModulo::NzBooleano(campo("SCOC_SenCuadro").ValorActual);

    const db::Recordset sol = gCnn.execute(
        QStringLiteral("SELECT SMSC_Tipo1SolMA, SMSC_Observaciones, SMSC_Recibio FROM COM_SolicMaterialC WHERE "
                       "SMSC_Consecutivo = ?"),
        {r.solicitud});
    if (!sol.eof()) {
        // Only type 1 is an ordinary request; any other value marks it as urgent.
        r.urgente = MenuModulo::NzEntero(sol.value(0)) != 1;
        r.observacionesSolicitud = MenuModulo::NzTexto(sol.value(1));
        r.recibio = MenuModulo::NzTexto(sol.value(2));
    }

    for (const QString& clave : doc.ClavesDetalle()) {
        const auto linea = [&doc, &clave](const char* c) -> cCampo& {
            return doc.GetCampoDetalle(clave, QLatin1String(c));
        };
        const Decimal cantidad = MenuModulo::NzDecimal(linea("SCOC_Cantidad").ValorActual);
        // Lines without a positive quantity stay out of the answer, so the position of a row and
        // its line number may differ. That is why the row keeps SCOC_Renglon.
        if (cantidad <= Decimal()) continue;
        Renglon rg;
        rg.renglon = MenuModulo::NzLargo(linea("SCOC_Renglon").ValorActual);
        rg.codigo = textoDe(linea("PRD_Codigo"));
        rg.descripcion = textoDe(linea("SMSD_Descripcion"));
        rg.cantidad = cantidad;
        rg.unidad = textoDe(linea("SCOC_UnidadM"));
        rg.marca = textoDe(linea("SCOC_Marca"));
        rg.tiempoEntrega = MenuModulo::NzLargo(linea("SCOC_TiempoENT").ValorActual);
        rg.precio = MenuModulo::NzDecimal(linea("SCOC_PrecioUNITARIO").ValorActual);
        rg.estatus = textoDe(linea("SCOC_Estatus"));
        rg.subCta = textoDe(linea("SMSD_SubCta"));
        rg.sSubCta = textoDe(linea("SMSD_SSubCta"));
        rg.ssSubCta = textoDe(linea("SMSD_SSSubCta"));
        rg.cuenta = textoDe(linea("SMSD_Cuenta"));
        rg.centroCostos = textoDe(linea("SMSD_CCostos"));
        rg.partida = textoDe(linea("SMSD_Partida"));
        // The rate comes from the catalogue as it is today, so a reopened answer may show a
        // different tax from the one saved with it.
        rg.tasa = tasaDelProducto(rg.codigo);
        r.renglones << rg;
    }
    r.totales = CalculaTotales(r.renglones, Parametros.PAR_DecimalesRedondeo);
    marco.Limpia();
    marco.Carga(r.llave);
    // An answer not yet priced is proposed for the comparison table.
    if (r.totales.total.isZero()) r.enCuadro = true;
}

// Controls only the brand check in ValidaCotizacion; GuardaCotizacion stores an empty brand as
// "N/A" whoever the customer is.
bool MarcaOpcional()
{
    return EmpresaEs(kTorvanel) || EmpresaEs(kZorumas);
}

// Checks the rows first, then the header fields, then the contract, and stops at the first failure
// so the user sees one message at a time. The row in the result is a position in renglones, not
// the stored line number.
std::optional<Fallo> ValidaCotizacion(const Respuesta& r, const MarcoFormaPago& marco)
{
    const Decimal minimo = *Decimal::parse(u"0.001");
    for (int i = 0; i < r.renglones.size(); ++i) {
        const Renglon& rg = r.renglones.at(i);
        if (rg.cantidad < minimo) {
            error(QStringLiteral("Debe de especificar CANTIDAD para el producto ") + rg.descripcion +
                  QStringLiteral("..."));
            return Fallo{Foco::Cantidad, i};
        }
        if (!MarcaOpcional() && rg.marca.trimmed().isEmpty()) {
            error(QStringLiteral("Debe de especificar la MARCA para el producto ") + rg.descripcion +
                  QStringLiteral("..."));
            return Fallo{Foco::Marca, i};
        }
    }
    // At least three characters, not counting blanks at either end.
    if (r.cotizo.trimmed().size() < 3) {
        error(QStringLiteral("Debe de especificar el nombre de la persona que cotizó..."));
        return Fallo{Foco::Cotizo};
    }
    // A currency key the catalogue does not hold is no currency either (the order would carry
    // a currency without name).
    if (MenuModulo::NzLargo(r.moneda) < 1 ||
        gCnn.execute(QStringLiteral("SELECT 1 FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                     {MenuModulo::NzLargo(r.moneda)})
            .eof()) {
        error(QStringLiteral("Debe de especificar el tipo de moneda que se cotizó..."));
        return Fallo{Foco::Moneda};
    }
    if (!marco.definida) {
        error(QStringLiteral("Debe de especificar la forma de pago que se cotizó..."));
        return Fallo{Foco::FormaPago};
    }
    const QDate fecha = fechaDe(r.fechaCotizacion);
    // Dates before 1 January 2002 are refused just like unreadable ones.
    if (!fecha.isValid() || fecha < QDate(2002, 1, 1)) {
        error(QStringLiteral("Debe de especificar la fecha en que se cotizó..."));
        return Fallo{Foco::Fecha};
    }
    // Midnight gives 0 as well, so "00:00" counts as no hour.
    if (horaMinutos(r.horaCotizacion) <= 0) {
        error(QStringLiteral("Debe de especificar la hora en que se cotizó..."));
        return Fallo{Foco::Hora};
    }
    if (!dentroDelContrato(r)) {
        error(QStringLiteral("No se puede grabar porque excede el importe asignado en el contrato...."));
        return Fallo{Foco::Rejilla};
    }
    return std::nullopt;
}

// First puts the whole answer into the engine's fields, then writes to the database in a
// transaction that is repeated for errors reported as retryable. False means nothing was
// committed.
bool GuardaCotizacion(cCuerpoDetalle& doc, const Respuesta& r, const MarcoFormaPago& marco)
{
    const auto pon = [&doc](const char* c, const QVariant& v) { doc.Campo(QLatin1String(c)).ValorActual = v; };
    // Seconds are cut off. Each date is then stored twice: once at midnight in the date column and
    // once with its time in the hour column.
    const QDateTime elaboracion(r.elaboracion.date(),
                                QTime(r.elaboracion.time().hour(), r.elaboracion.time().minute()));
    const QDateTime cotizacion = momentoDe(r.fechaCotizacion, r.horaCotizacion);
    pon("SMSC_ConsecCOM", r.llave.consecutivo);
    pon("SCOC_Grupo", r.llave.grupo);
    pon("SCOC_Numero", r.llave.numero);
    pon("SCOC_FechaELAB", QDateTime(r.elaboracion.date(), QTime(0, 0)));
    pon("SCOC_HoraELAB", elaboracion);
    pon("SCOC_Cotizo", r.cotizo);
    pon("TIM_Clave", MenuModulo::NzLargo(r.moneda));
    pon("SCOC_FormaPAGO", r.formaPago);
    pon("SCOC_Observaciones", r.observaciones);
    pon("SCOC_FechaCOT", QDateTime(cotizacion.date(), QTime(0, 0)));
    pon("SCOC_HoraCOT", cotizacion);
    pon("SMSC_FolioORC", r.folioOrden);
    pon("SCOC_SenCuadro", r.enCuadro ? 1 : 0);
    pon("SCOC_FechaCuadro", r.fechaCuadro);
    pon("SCOC_HoraCuadro", r.horaCuadro);
    pon("SCOC_Estatus", r.estatus);
    for (const Renglon& rg : r.renglones) {
        const QString clave = QStringLiteral("ROW") + QString::number(rg.renglon);
        const auto linea = [&doc, &clave](const char* c, const QVariant& v) {
            doc.SetCampoDetalle(clave, QLatin1String(c), v);
        };
        const auto dinero = [](const Decimal& d) { return QVariant::fromValue(d); };
        linea("SMSC_ConsecCOM", r.llave.consecutivo);
        linea("SCOC_Grupo", r.llave.grupo);
        linea("SCOC_Numero", r.llave.numero);
        linea("SCOC_Renglon", rg.renglon);
        linea("SCOC_FechaELAB", QDateTime(r.elaboracion.date(), QTime(0, 0)));
        linea("PRD_Codigo", rg.codigo.trimmed());
        linea("SMSD_SubCta", rg.subCta.trimmed());
        linea("SMSD_SSubCta", rg.sSubCta.trimmed());
        linea("SMSD_SSSubCta", rg.ssSubCta.trimmed());
        linea("SCOC_Cantidad", dinero(rg.cantidad));
        linea("SCOC_UnidadM", rg.unidad.trimmed());
        linea("SCOC_Marca", rg.marca.trimmed().isEmpty() ? QStringLiteral("N/A") : rg.marca.trimmed());
        linea("SCOC_TiempoENT", rg.tiempoEntrega);
        linea("SCOC_PrecioUNITARIO", dinero(rg.precio));
        linea("SCOC_Importe", dinero(rg.importe));
        linea("SCOC_Impuesto", dinero(rg.impuesto.value_or(Decimal())));
        linea("SCOC_Total", dinero(rg.total));
        linea("SCOC_Estatus", rg.estatus);
    }

    // Each turn is one complete attempt with its own transaction. The fields filled above are
    // reused, so only the database work is repeated.
    for (int intento = 1;; ++intento) {
        try {
            db::Transaccion transaccion(gCnn);
            if (!doc.ActualizaDocumento()) {
                // The engine said why and undid its part; nothing of the answer stays.
                transaccion.rollback();
                return false;
            }
            // Removes the terms saved earlier before writing the current ones. Otherwise a second
            // part stored by a previous save would remain when the answer now has only one.
            gCnn.execute(QStringLiteral("DELETE FROM COM_FormaPagoCotizacion WHERE ") + CondicionLlave(),
                         ValoresLlave(r.llave));
            // The first part of the terms is always written, the second only when enabled. Both
            // receive the answer's total, so r.totales must be current.
            gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"),
                               marco.ParametrosGuardado(0, r.llave, r.totales.total));
            if (marco.forma[1].habilitada)
                gCnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"),
                                   marco.ParametrosGuardado(1, r.llave, r.totales.total));
            transaccion.commit();
            return true;
        } catch (const std::exception& e) {
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            // Repeats only if the handler allowed it and attempts are left; with a limit of 3, a
            // failure on the third attempt goes on to the message.
            if (reintentar && intento < GLOBALES::kIntentosComando) continue;
            MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\nNo se llevó a cabo "
                                  "la inserción, favor de verificar"),
                   vbCritical, kTituloError);
            return false;
        }
    }
}

// Changes only the answer in memory; nothing is stored until GuardaCotizacion. When the query
// finds no contract products, the answer is returned untouched.
QList<std::pair<int, int>> AplicaContrato(Respuesta& r)
{
    QList<std::pair<int, int>> llenadas;
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT CP.* FROM COM_Contratos C INNER JOIN COM_ContratosDet CD ON C.CON_Folio = CD.COD_Folio "
                       "INNER JOIN COM_ContratosProd CP ON C.CON_Folio = CP.COP_Folio "
                       "WHERE C.CON_Proveedor = ? AND CD.COD_FolioSMS = ? ORDER BY CP.COP_Folio, CP.COP_Producto"),
        {r.proveedor, r.solicitud});
    if (rs.eof()) {
        MsgBox(QStringLiteral("No se encontro información de Contrato para esta solicitud y proveedor."), vbInformation,
               kTitulo);
        return llenadas;
    }
    // Each field is filled only while empty, so if several contract lines name the same product,
    // the first to supply a value wins, lowest folio first. A row with a brand but no days or
    // price keeps its brand and reports columns 5 and 6.
    for (; !rs.eof(); rs.moveNext()) {
        const QString producto = MenuModulo::NzTexto(rs.value(QStringLiteral("COP_Producto")));
        for (int i = 0; i < r.renglones.size(); ++i) {
            Renglon& rg = r.renglones[i];
            if (rg.codigo.trimmed() != producto) continue;
            if (rg.marca.trimmed().isEmpty()) {
                // The contract stores every "," of a brand as "^".
                rg.marca = MenuModulo::NzTexto(rs.value(QStringLiteral("COP_Marca"))).replace(u'^', u',');
                llenadas.append({i, 4});
            }
            if (rg.tiempoEntrega == 0) {
                rg.tiempoEntrega = MenuModulo::NzLargo(rs.value(QStringLiteral("COP_TiempoENT")));
                llenadas.append({i, 5});
            }
            if (rg.precio.isZero()) {
                rg.precio = MenuModulo::NzDecimal(rs.value(QStringLiteral("COP_PrecioUnitario")));
                llenadas.append({i, 6});
            }
            break;
        }
    }
    // New prices make the amounts out of date: a quantity of 4 with a filled price of 12.50 must
    // now show 50.00, and dentroDelContrato relies on that amount.
    r.totales = CalculaTotales(r.renglones, Parametros.PAR_DecimalesRedondeo);
    return llenadas;
}

} // namespace talvero::RespuestaCotizacion
