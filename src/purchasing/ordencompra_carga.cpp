// Loading an order into its window: the key checks of SOrdenCOMPRA, the awarded quotation, the
// assigned or contract request of a direct order, and the issued order of a reprint. Loading
// writes nothing; a missing request, supplier or catalogue row leaves its values empty.
#include "purchasing/ordencompra.h"
#include "purchasing/ordencompra_p.h"

#include "accounting/validapresupuesto.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::OrdenCompra {

using namespace detalle;
using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace detalle {

// The match is a case-insensitive substring, so part of the company's name is enough to switch on
// its special behaviour. The text is read one byte per character, so it should be plain ASCII; an
// accented letter in UTF-8 would be read as two characters and would not match.
bool empresaContiene(const char* texto)
{
    return GLOBALES::NombreEmpresa().contains(QLatin1String(texto), Qt::CaseInsensitive);
}

// An invalid or null date becomes an empty text. The format is the one leeFecha parses, and
// CargaSolicitud sends the order's date through both, so the two must change together.
QString textoFecha(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A text that does not fit the format, an empty one included, gives an invalid QDate, which the
// caller has to expect.
QDate leeFecha(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The optional separates a query that gave no recordset from one that found no rows, so callers
// test it before they call eof().
std::optional<db::Recordset> consulta(const QString& sql, const QVariantList& valores)
{
    return GLOBALES::EjecutaComando(gCnn, false, sql, valores);
}

// Same contract as consulta; the flag set to true makes the text a procedure's name instead of
// SQL.
std::optional<db::Recordset> procedimiento(const QString& nombre, const QVariantList& valores)
{
    return GLOBALES::EjecutaComando(gCnn, true, nombre, valores);
}

// nullopt means that no product row with a tax type was found, which is not the same as a rate of
// 0. The inner join also leaves out a product whose tax type is not in its catalogue.
std::optional<Decimal> tasaDeProducto(const QString& codigo)
{
    QString formado = codigo;
    int modo = 0;
    // The query matches both the code as it stands after this call and the trimmed original, so a
    // product is found under either spelling.
    GLOBALES::ValidaCodigoNiveles(formado, modo);
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT T.TII_Porcentaje FROM GEN_Producto P INNER JOIN GEN_TipoImpuesto T ON "
                                    "T.TII_Clave = P.TII_Clave WHERE P.PRD_Codigo = ? OR P.PRD_Codigo = ?"),
                     {formado, codigo.trimmed()});
    if (rs.eof()) return std::nullopt;
    return NzDecimal(rs.value(0));
}

} // namespace detalle

namespace {

QString mensajeRefuso(const char* texto, int estilo, const char* titulo)
{
    // The literals are UTF-8, so they are converted explicitly to keep their accents in the
    // message.
    MsgBox(QString::fromUtf8(texto), estilo, QString::fromUtf8(titulo));
    return {};
}

// The quotations of the keys given (one, two or three of them).
bool existeCotizacion(const QVariantList& llaves)
{
    // Keys are matched to conditions by position, so the list must follow this order: two keys
    // give "SMSC_ConsecCOM = ? AND SCOC_Grupo = ?". It needs at least one key to complete the
    // WHERE and may not hold more than three.
    static const char* condiciones[] = {"SMSC_ConsecCOM = ?", " AND SCOC_Grupo = ?", " AND SCOC_Numero = ?"};
    QString sql = QStringLiteral("SELECT 1 FROM COM_SolicCOTC WHERE ");
    for (int i = 0; i < llaves.size(); ++i)
        sql += QLatin1String(condiciones[i]);
    std::optional<db::Recordset> rs = consulta(sql + QStringLiteral(" LIMIT 1"), llaves);
    // A query that gave no recordset counts as no quotation, so the callers then show their "does
    // not exist" message.
    return rs && !rs->eof();
}

// The supplier's texts as the order prints them; all empty without a supplier row.
bool cargaProveedor(Orden& orden)
{
    // The key is saved across the reset, which wipes the texts of a supplier loaded before.
    // Without a row the order therefore keeps its supplier key, and MuestraOrden can still name it
    // in its warning.
    const qint32 clave = orden.proveedor.clave;
    orden.proveedor = DatosProveedor{};
    orden.proveedor.clave = clave;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
    if (rs.eof()) return false;
    const auto t = [&rs](const char* columna) { return NzTexto(rs.value(QString::fromLatin1(columna))); };
    DatosProveedor& p = orden.proveedor;
    p.nombre = t("PRO_Nombre");
    // Only the ends are trimmed: an empty part in the middle, such as a missing interior number,
    // still leaves its separating space.
    p.domicilio = (t("PRO_Domicilio") + u' ' + t("PRO_NumExterior") + u' ' + t("PRO_NumInterior") + u' ' +
                   t("PRO_Colonia") + u' ' + t("PRO_CodigoPostal"))
                      .trimmed();
    p.ciudad = t("PRO_Ciudad") + u' ' + t("PRO_Municipio") + u' ' + t("PRO_Estado");
    p.telefono = t("PRO_Telefono") + QStringLiteral("  ") + t("PRO_Fax");
    p.rfc = t("PRO_RFC");
    p.clabe = t("PRO_ClabeBancaria");
    return true;
}

// A unit is found by direction and department together. Department 0 gives the direction's own
// name, which is how cargaDatosSolicitud asks for it.
QString nombreUnidad(qint32 direccion, qint64 departamento)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
    return rs.eof() ? QString() : NzTexto(rs.value(0));
}

// The request's header values shared by the three windows: units, kinds, cost centre, date,
// destination; the delivery place when `conEntrega`. False without a request row.
bool cargaDatosSolicitud(Orden& orden, bool conEntrega)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SMSC_Tipo1SolMA, "
                       "SMSC_Tipo2SolMA, SMSC_ParaUsoEn, SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_CuentaMayor, "
                       "SMSC_CentroCosto, TOD_Clave FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {orden.solicitud});
    // Nothing has been assigned yet at this point, so without a request row the order keeps the
    // values its caller gave it, the delivery place included.
    if (rs.eof()) return false;
    orden.direccionClave = NzLargo(rs.value(QStringLiteral("DYD_ClaveDire")));
    // The department key is read as a decimal and kept in 64 bits, wider than the other keys here,
    // so it must not be narrowed to qint32.
    orden.departamento = rGenerales::ValDecimal(rs.value(QStringLiteral("DYD_ClaveDepa"))).toLongLong();
    orden.tipo1 = NzLargo(rs.value(QStringLiteral("SMSC_Tipo1SolMA")));
    orden.tipo2 = NzLargo(rs.value(QStringLiteral("SMSC_Tipo2SolMA")));
    orden.ccosto = NzTexto(rs.value(QStringLiteral("SMSC_CentroCosto")));
    // The cost centre's name comes from accounting, so it is looked up only when the accounting
    // link is on; otherwise it stays empty.
    orden.nombreCCosto = Parametros.EMP_EnlaceContable ? ModContabilidad::NombreCCosto(orden.ccosto) : QString();
    // This is the request's main account. With the accounting link on, CargaSolicitud replaces it
    // with the text of its lines' accounts.
    orden.cuentaTexto = QString::number(NzLargo(rs.value(QStringLiteral("SMSC_CuentaMayor"))));
    orden.fechaSolicitud = NzFecha(rs.value(QStringLiteral("SMSC_FechaSolMA"))).date();
    // MuestraOrden passes false so that the delivery place ValidaFolioOrden read from the order
    // itself is not overwritten by the request's.
    if (conEntrega) {
        const qint32 uso = NzLargo(rs.value(QStringLiteral("SMSC_ParaUsoEn")));
        // A negative place means a direct charge. A stored -1 sets cargoDirecto and still leaves
        // "-1" in almacen, so readers must look at the flag before using the warehouse.
        orden.cargoDirecto = uso < 0;
        orden.almacen = QString::number(uso);
    }
    db::Recordset destino =
        gCnn.execute(QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"),
                     {NzLargo(rs.value(QStringLiteral("TOD_Clave")))});
    orden.usoEn = destino.eof() ? QString() : NzTexto(destino.value(0));
    orden.direccion = nombreUnidad(orden.direccionClave, 0);
    // The separator is added even when the unit or its head is missing, so the text is then " / "
    // with one side or both empty.
    orden.personaSol = nombreUnidad(orden.direccionClave, orden.departamento) + QStringLiteral(" / ") +
                       NzTexto(rs.value(QStringLiteral("SMSC_TitularDepa")));
    return true;
}

// The request's observations as the order prints them ("TECNOLOGICA DE TORVANEL": the request
// number first, and the assignment's reason for an assigned request).
void cargaObservaciones(Orden& orden, bool conMotivo)
{
    // The left join keeps a request that has no assignment row; its reason is then null and adds
    // no text after the label.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT S.SMSC_Observaciones, C.CUAA_Motivo FROM COM_SolicMaterialC S "
                                    "LEFT JOIN COM_CuadroASIG C ON S.SMSC_Consecutivo = C.SMSC_Consecutivo "
                                    "WHERE S.SMSC_Consecutivo = ?"),
                     {orden.solicitud});
    // Without a request row the observations stay as the caller left them.
    if (rs.eof()) return;
    const QString observaciones = NzTexto(rs.value(0));
    orden.observaciones = observaciones;
    if (empresaContiene("TECNOLOGICA DE TORVANEL")) {
        // For request 120 with the observation "URGENTE" this gives "120 // URGENTE", and the
        // reason follows after a second separator when conMotivo is set.
        orden.observaciones = QString::number(orden.solicitud) + QStringLiteral(" // ") + observaciones;
        if (conMotivo) orden.observaciones += QStringLiteral(" // MOTIVO ASIGNACIÓN: ") + NzTexto(rs.value(1));
    }
}

// The issued order's kind and date.
void cargaOrdenEmitida(Orden& orden, bool conEntrega)
{
    // Must run after the caller has set today's date and its default kind, because it replaces
    // both with what the issued order stored.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT ORDC_TipoORDEN, ORDC_FechaELAB, ORDC_EntregarEN FROM COM_OrdenCOMPRA WHERE "
                                    "SMSC_FolioORC = ?"),
                     {orden.folio});
    if (rs.eof()) return;
    const qint32 tipo = NzLargo(rs.value(0));
    // A stored kind of 0 is no kind, so the default set before is kept.
    if (tipo > 0) orden.tipoOrden = tipo;
    orden.fechaElaboracion = textoFecha(NzFecha(rs.value(1)).date());
    const qint32 entrega = NzLargo(rs.value(2));
    // Only a positive warehouse replaces the delivery place, and it also clears the direct charge
    // taken from the request. With 0 or a negative value the request's place stands, so
    // cargaDatosSolicitud has to run first.
    if (conEntrega && entrega > 0) {
        orden.almacen = QString::number(entrega);
        orden.cargoDirecto = false;
    }
}

// The tax rate of a line: the product's when the stored tax is (nearly) zero, else the stored
// tax over the amount.
std::optional<Decimal> tasaDeRenglon(const QString& codigo, const Decimal& impuesto, const Decimal& importe,
                                     bool redondeada)
{
    // Below a thousandth the stored tax says nothing about the rate, so the catalogue decides, and
    // an exempt product gets its own rate from there.
    if (impuesto < kMilesima) return tasaDeProducto(codigo);
    // Guards the division; the rate is then unknown rather than 0.
    if (importe.isZero()) return std::nullopt;
    const Decimal cociente = impuesto / importe;
    // A tax of 16.00 on 99.99 gives 0.160016…, which is 16 when rounded and about 16.0016 when
    // not. Rounding the quotient to two decimals thus yields whole percentages and removes the
    // cents' noise.
    return (redondeada ? rGenerales::Redondea2(cociente) : cociente) * Decimal(100);
}

// A stored line of a quotation (SCOC_), a request (SMSD_) or an order (ORDC_): the columns of its
// own under `prefijo`, its status in `estatus`, and the product, description and budget keys the
// three tables name alike. The tax rate, and what each loader makes of the amounts, are the
// caller's.
Renglon leeRenglon(const db::Recordset& rs, const QString& prefijo, const QString& estatus)
{
    // With the prefix "SCOC_" the quantity is read from SCOC_Cantidad, and so on. The recordset
    // must carry each column named here: CargaSolicitud lists its columns one by one, so a column
    // added here has to be added to that query too. The line's number, quoted quantity and mark
    // are left at their defaults.
    const auto t = [&rs](const QString& columna) { return NzTexto(rs.value(columna)); };
    const auto d = [&rs](const QString& columna) { return NzDecimal(rs.value(columna)); };
    Renglon r;
    r.cantidad = d(prefijo + QStringLiteral("Cantidad"));
    r.codigo = t(QStringLiteral("PRD_Codigo"));
    r.descripcion = t(QStringLiteral("SMSD_Descripcion"));
    r.unidad = t(prefijo + QStringLiteral("UnidadM"));
    r.marca = t(prefijo + QStringLiteral("Marca"));
    r.tiempoEntrega = d(prefijo + QStringLiteral("TiempoENT"));
    r.precio = d(prefijo + QStringLiteral("PrecioUNITARIO"));
    r.importe = d(prefijo + QStringLiteral("Importe"));
    r.impuesto = d(prefijo + QStringLiteral("Impuesto"));
    r.total = d(prefijo + QStringLiteral("Total"));
    r.estatus = t(estatus);
    r.cuenta = t(QStringLiteral("SMSD_Cuenta"));
    r.ccosto = t(QStringLiteral("SMSD_CCostos"));
    r.partida = t(QStringLiteral("SMSD_Partida"));
    return r;
}

// The reprint question of an order already issued; true when it is to be printed again.
bool preguntaReimpresion(qint32 folio)
{
    // The second button is the default, so pressing Enter answers No and an order is not reprinted
    // by accident.
    return MsgBox(QStringLiteral("Ya se imprimió con la ORDEN DE COMPRA número. ") + QString::number(folio) +
                      QStringLiteral(", Desea IMPRIMIRLA DE NUEVO ?"),
                  vbYesNo + vbDefaultButton2 + vbInformation, QStringLiteral("MENSAJE")) == vbYes;
}

// The account text of a direct order's line: its first segments down to the level before the
// budget item's, with the cost centre unless budgets go by account alone.
QString textoCuenta(const QString& cuenta, const QString& ccosto)
{
    // The setting tells which line level comes right after the account's leading segments. Any
    // value other than 1 to 4 leaves the level at 0, and the text then has no segments.
    int nivel = 0;
    switch (Parametros.EMP_PttosNivelPartidaenCuenta) {
    case 1:
        nivel = Parametros.EMP_PttosNivelLineaenCuenta;
        break;
    case 2:
        nivel = Parametros.EMP_PttosNivelSubLineaenCuenta;
        break;
    case 3:
        nivel = Parametros.EMP_PttosNivelSubSubLineaenCuenta;
        break;
    case 4:
        nivel = Parametros.EMP_PttosNivelSubSubSubLineaenCuenta;
        break;
    default:
        break;
    }
    const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(cuenta, 1);
    QString texto;
    // The level itself is excluded: with level 4, the segments 5100, 01 and 02 give " 5100 01 02".
    // A blank segment is not written but still counts as a level. The bound on the list's size
    // covers accounts with fewer segments than the setting expects.
    for (int i = 0; i < nivel - 1 && i < segmentos.size(); ++i)
        if (!segmentos.at(i).trimmed().isEmpty()) texto += u' ' + segmentos.at(i);
    if (!Parametros.EMP_PttosValidarSoloCuenta) texto += QStringLiteral(" - ") + ccosto;
    return texto;
}

void aplicaDatos(Orden& orden, const std::optional<DatosAdicionales>& datos)
{
    // An order with no stored data keeps the additional data it already has instead of having it
    // cleared.
    if (datos) orden.adicionales = *datos;
}

// A line as the line cancellation shows it: [2] what it still has pending (negative once its
// pending part was cancelled, which marks it), and the tax of that pending part: the line's
// stored tax in proportion, or the pending amount at the product's rate when it stored none.
void aPendiente(Renglon& r, const Decimal& saldo, const Decimal& cancelada)
{
    // The ordered quantity is saved before r.cantidad is overwritten, since the proportion below
    // needs it. The rate must have been worked out before this call as well, because the stored
    // tax is replaced here.
    const Decimal ordenada = r.cantidad;
    r.cantidadCotizada = ordenada;
    // With 10 ordered, 6 in balance and none cancelled, 6 stay pending. With a balance of 0 and 4
    // cancelled the result is -4 and the line is marked.
    r.cantidad = saldo - cancelada;
    r.marcado = cancelada > Decimal();
    // Nothing is pending, so there is no tax to share out and the stored tax is left as it was.
    if (r.cantidad <= Decimal()) return;
    const auto redondea = [](const Decimal& x) {
        // A setting other than 2 rounds with Redondea4.
        return Parametros.PAR_DecimalesRedondeo == 2 ? rGenerales::Redondea2(x) : rGenerales::Redondea4(x);
    };
    // A stored tax of 16.00 on 10 ordered, with 6 pending, becomes 9.60. Without a stored tax, 5
    // pending at 10.00 with a rate of 16 give 50.00 * 16 / 100 = 8.00, and an unknown rate counts
    // as 0. The test on ordenada also protects the division.
    if (r.impuesto >= kMilesima && ordenada > Decimal())
        r.impuesto = redondea(r.impuesto * r.cantidad / ordenada);
    else
        r.impuesto = redondea(rGenerales::Redondea2(r.cantidad * r.precio) * r.tasa.value_or(Decimal()) / Decimal(100));
}

} // namespace

// A number below 1 is refused without a message, unlike in ValidaGrupo and ValidaNumero; only a
// number that is not found is reported.
bool ValidaConsecutivo(qint32 consecutivo)
{
    if (consecutivo < 1) return false;
    if (existeCotizacion({consecutivo})) return true;
    mensajeRefuso("NO EXISTE ese consecutivo de compras asignado a la solicitud de cotización...", vbInformation,
                  "COMPRAS");
    return false;
}

bool ValidaGrupo(qint32 consecutivo, qint32 grupo)
{
    if (grupo < 1) {
        mensajeRefuso("Debe de especificar el GRUPO de la solicitud de cotización...", vbCritical, "ERROR");
        return false;
    }
    // The group is looked up together with its consecutive number, so a group that exists only
    // under another consecutive is refused.
    if (existeCotizacion({consecutivo, grupo})) return true;
    mensajeRefuso("NO EXISTE ese grupo de cotización para el consecutivo...", vbCritical, "ERROR");
    return false;
}

// Returns a state instead of a bool so that the caller can tell a cancelled quotation from one
// that does not exist.
Numero ValidaNumero(qint32 consecutivo, qint32 grupo, qint32 numero)
{
    if (numero < 1) {
        mensajeRefuso("Debe de especificar el NUMERO de la solicitud de cotización...", vbCritical, "ERROR");
        return Numero::NoExiste;
    }
    std::optional<db::Recordset> rs = consulta(
        QStringLiteral("SELECT SCOC_Estatus FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND "
                       "SCOC_Numero = ?"),
        {consecutivo, grupo, numero});
    // Without a recordset the result is NoExiste, but the "does not exist" message is not shown,
    // since nothing was established about the quotation.
    if (!rs) return Numero::NoExiste;
    if (rs->eof()) {
        mensajeRefuso("NO EXISTE ese número de cotización para el grupo...", vbCritical, "ERROR");
        return Numero::NoExiste;
    }
    if (NzTexto(rs->value(0)) == QLatin1String("C")) {
        mensajeRefuso("Esa Cotización está CANCELADA, Verifique...", vbCritical, "ERROR");
        return Numero::Cancelada;
    }
    return Numero::Valido;
}

// The order is built in a local and moved to destino only at the end, so a missing quotation or an
// exception on the way leaves the caller's order as it was.
Carga CargaCotizacion(Orden& destino, qint32 consecutivo, qint32 grupo, qint32 numero)
{
    return protegido(
        [&]() -> Carga {
            db::Recordset c = gCnn.execute(
                QStringLiteral("SELECT * FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND "
                               "SCOC_Numero = ?"),
                {consecutivo, grupo, numero});
            if (c.eof()) return {};
            Orden orden;
            orden.tipo = Tipo::Cotizacion;
            // The warehouse the request was generated for (reorder points), until the request says.
            db::Recordset almacen = gCnn.callProcedure(QStringLiteral("PSR_AlmacenSolicSR"), {consecutivo});
            if (!almacen.eof()) {
                orden.almacen = NzTexto(almacen.value(QStringLiteral("ALM_Clave")));
                // This flag stays set even when cargaDatosSolicitud later replaces the warehouse
                // with the request's.
                orden.almacenFijo = true;
            }
            orden.consecCOM = consecutivo;
            orden.grupo = grupo;
            orden.numero = numero;
            orden.fechaElaboracion = textoFecha(QDate::currentDate());
            orden.solicitud = NzLargo(c.value(QStringLiteral("SMSC_Consecutivo")));
            orden.moneda = NzLargo(c.value(QStringLiteral("TIM_Clave")));
            orden.formaPago = NzTexto(c.value(QStringLiteral("SCOC_FormaPAGO")));
            orden.folio = NzLargo(c.value(QStringLiteral("SMSC_FolioORC")));
            orden.obseCuadro = NzTexto(c.value(QStringLiteral("SCOC_ObseCuadro")));
            orden.observacionesCot = NzTexto(c.value(QStringLiteral("SCOC_Observaciones")));
            orden.proveedor.clave = NzLargo(c.value(QStringLiteral("PRO_Clave")));

            // Needs orden.solicitud, which was read from the quotation just above.
            cargaDatosSolicitud(orden, true);
            if (orden.folio > 0) aplicaDatos(orden, DatosGuardados(orden.folio));
            // A quotation without an order folio is a new order. Only an issued one has a stored
            // kind and date to load, and false keeps the delivery place of the request.
            orden.nueva = orden.folio <= 0;
            if (!orden.nueva) cargaOrdenEmitida(orden, false);
            cargaProveedor(orden);

            db::Recordset lineas = gCnn.execute(
                QStringLiteral("SELECT * FROM COM_SolicCOTD WHERE SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND "
                               "SCOC_Numero = ? ORDER BY SCOC_Renglon"),
                {consecutivo, grupo, numero});
            for (; !lineas.eof(); lineas.moveNext()) {
                Renglon r = leeRenglon(lineas, QStringLiteral("SCOC_"), QStringLiteral("SCOC_Estatus"));
                // Lines without a positive quantity were not quoted, so they take part neither in
                // the order nor in its totals.
                if (r.cantidad <= Decimal()) continue;
                // An issued order shows the lines it was issued with.
                if (orden.folio > 0 &&
                    gCnn.execute(QStringLiteral("SELECT 1 FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? AND "
                                                "TRIM(PRD_Codigo) = ? AND ORDC_Cantidad > 0 LIMIT 1"),
                                 {orden.folio, r.codigo})
                        .eof())
                    continue;
                r.cantidadCotizada = r.cantidad;
                // The rate is left unrounded here, while CargaSolicitud rounds it. It may
                // therefore carry decimals such as 16.0016.
                r.tasa = tasaDeRenglon(r.codigo, r.impuesto, r.importe, false);
                orden.renglones.append(r);
            }
            orden.totales = CalculaTotales(orden.renglones, Reglas::Sesion());
            Carga carga{Carga::Cargada};
            // A total under a thousandth is taken as no prices. The order is still filled in and
            // handed over, and only the state tells the caller that it may not be printed.
            if (orden.totales.sumaTotales < kMilesima) {
                MsgBox(QStringLiteral("No se han registrado los PRECIOS en la solicitud de cotización, NO SE PUEDE "
                                      "IMPRIMIR LA ORDEN DE COMPRA..."),
                       vbCritical, QStringLiteral("ERROR"));
                carga.estado = Carga::SinPrecios;
            }
            cargaObservaciones(orden, false);
            // The question is skipped when the flag says the load comes from a cheque request. A
            // No replaces whatever state was set before, SinPrecios included.
            if (!gDesdeSolicitudCheque && orden.folio > 0 && !preguntaReimpresion(orden.folio))
                carga.estado = Carga::NoReimprimir;
            // The flag serves for one load only; left set, it would silence the question for the
            // next order opened.
            gDesdeSolicitudCheque = false;
            // destino is filled whatever the state, so callers must check estado and not whether
            // the order has contents.
            destino = std::move(orden);
            return carga;
        },
        Carga{});
}

// Loads a request as a direct order. Like CargaCotizacion it works on a local and moves it at the
// end, so destino is untouched when the request is not found.
Carga CargaSolicitud(Orden& destino, qint32 solicitud)
{
    return protegido(
        [&]() -> Carga {
            db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT C.SMSC_Tipo1SolMA, C.SMSC_Tipo2SolMA, C.SMSC_FolioORC, C.SMSC_ConsecCOM, "
                               "C.SMSC_FechaSolMA, C.SMSC_Observaciones, C.PRO_Clave, C.SMSC_CentroCosto, "
                               "C.SMSC_CuentaMayor, D.PRD_Codigo, D.SMSD_Descripcion, D.SMSD_Cantidad, D.SMSD_UnidadM, "
                               "D.SMSD_Marca, D.SMSD_TiempoENT, D.SMSD_PrecioUNITARIO, D.SMSD_Importe, "
                               "D.SMSD_Impuesto, D.SMSD_Total, D.SMSD_Estatus, D.SMSD_Cuenta, D.SMSD_CCostos, "
                               "D.SMSD_Partida FROM COM_SolicMaterialD D INNER JOIN COM_SolicMaterialC C ON "
                               "C.SMSC_Consecutivo = D.SMSC_Consecutivo WHERE D.SMSC_Consecutivo = ? "
                               "ORDER BY D.SMSD_Renglon"),
                {solicitud});
            // The inner join starts from the lines, so a request that has a header but no lines is
            // also reported as not existing.
            if (rs.eof()) {
                MsgBox(QStringLiteral("No existe la SOLICITUD DE MATERIALES Y SERVICIOS, Verifique..."), vbCritical,
                       QStringLiteral("ERROR"));
                return {};
            }
            Orden orden;
            orden.tipo = Tipo::Directa;
            orden.tipoOrden = 2; // a direct order starts as "Trabajo"
            orden.solicitud = solicitud;
            orden.folio = NzLargo(rs.value(QStringLiteral("SMSC_FolioORC")));
            orden.consecCOM = NzLargo(rs.value(QStringLiteral("SMSC_ConsecCOM")));
            orden.fechaElaboracion = textoFecha(QDate::currentDate());
            orden.observaciones = NzTexto(rs.value(QStringLiteral("SMSC_Observaciones")));
            orden.proveedor.clave = NzLargo(rs.value(QStringLiteral("PRO_Clave")));
            orden.terminosAsignacion = TerminosAsignacion(solicitud);
            cargaDatosSolicitud(orden, true);
            cargaProveedor(orden);
            orden.nueva = orden.folio <= 0;
            // The order of these calls matters: an issued order's own warehouse, kind and date
            // have to replace the request's place and the defaults set above.
            if (!orden.nueva) cargaOrdenEmitida(orden, true);
            if (orden.folio > 0) aplicaDatos(orden, DatosGuardados(orden.folio));

            // The recordset is still on its first row, whose header columns were read above, so no
            // line is lost.
            for (; !rs.eof(); rs.moveNext()) {
                Renglon r = leeRenglon(rs, QStringLiteral("SMSD_"), QStringLiteral("SMSD_Estatus"));
                // The test is on quantity times price, not on the stored amount: a line of 2 at
                // price 0 is dropped even if it stores an amount.
                if (r.cantidad * r.precio < kMilesima) continue;
                // Filled in before the rate is worked out, because tasaDeRenglon divides by the
                // amount and gives no rate for 0.
                if (r.importe.isZero()) r.importe = r.precio * r.cantidad;
                r.tasa = tasaDeRenglon(r.codigo, r.impuesto, r.importe, true);
                // Set again for each line kept, so the order shows the account of the last one,
                // with the request's cost centre and not the line's.
                if (Parametros.EMP_EnlaceContable) orden.cuentaTexto = textoCuenta(r.cuenta, orden.ccosto);
                orden.renglones.append(r);
            }
            orden.totales = CalculaTotales(orden.renglones, Reglas::Sesion());

            Carga carga{Carga::Cargada};
            // Coming from a cheque request skips the reprint question and the budget check, and
            // leaves the observations as the request stores them.
            if (!gDesdeSolicitudCheque) {
                if (orden.folio > 0) {
                    if (!preguntaReimpresion(orden.folio)) carga.estado = Carga::NoReimprimir;
                } else if (Parametros.EMP_EnlaceContable) {
                    // The budget is checked only for an order not yet issued. The two zeros stand
                    // where a quotation's group and number would go, since a direct order has
                    // neither.
                    db::Recordset valida =
                        gCnn.callProcedure(QStringLiteral("COM_ValidaPresupuesto"), {solicitud, 0, 0});
                    // The procedure's answer decides whether the budget is checked at all, and the
                    // conditions run in this order so that ValidaPresupuestoOC is called only when
                    // it asks for it. No row means no check.
                    if (!valida.eof() &&
                        MenuModulo::NzBooleano(valida.value(QStringLiteral("SMSC_ValidaPresupuesto"))) &&
                        !ModContabilidad::ValidaPresupuestoOC(leeFecha(orden.fechaElaboracion), solicitud, 0, 0,
                                                              orden.consecCOM))
                        carga.estado = Carga::SinPresupuesto;
                }
                // Runs only for an order that may go on; after a refusal the plain observations
                // read above remain.
                if (carga.estado == Carga::Cargada) cargaObservaciones(orden, true);
            }
            gDesdeSolicitudCheque = false;
            destino = std::move(orden);
            return carga;
        },
        Carga{});
}

QString TerminosAsignacion(qint32 solicitud)
{
    std::optional<db::Recordset> rs =
        consulta(QStringLiteral("SELECT CUAA_FormaPago, CUAA_DiasCredito, CUAA_PorcAnticipo, CUAA_ImpoAnticipo FROM "
                                "COM_CuadroASIG WHERE SMSC_Consecutivo = ?"),
                 {solicitud});
    // No assignment, or no recordset, gives an empty text.
    if (!rs || rs->eof()) return {};
    switch (NzLargo(rs->value(0))) {
    case 1:
        return QStringLiteral("CONTADO ");
    case 2:
        return QStringLiteral("CREDITO ") + QString::number(NzLargo(rs->value(1)));
    default:
        break;
    }
    // Payment forms other than 1 and 2 are advances. A positive percentage wins over the amount:
    // 50 gives "ANT. 50 %", while 0 with an amount of 1500 gives "ANT.  $1500", with two spaces.
    const Decimal porcentaje = NzDecimal(rs->value(2));
    if (porcentaje > Decimal()) return QStringLiteral("ANT. ") + porcentaje.toString() + QStringLiteral(" %");
    return QStringLiteral("ANT. ") + QStringLiteral(" $") + NzDecimal(rs->value(3)).toString();
}

// The caller's order is replaced only when each check passes. nombreAlmacen may be null; when
// given, it is written as soon as the order is found, even if the check on its lines then fails.
bool ValidaFolioOrden(Orden& orden, qint32 folio, QString* nombreAlmacen, const TextosFolio& textos)
{
    if (folio < 1) {
        mensajeRefuso(textos.sinFolio, vbCritical, "ERROR");
        return false;
    }
    // An order charged directly, or whose warehouse left the catalogue, is still an order.
    std::optional<db::Recordset> rs =
        consulta(QStringLiteral("SELECT O.ORDC_TipoORDEN, O.ORDC_EntregarEN, O.ORDC_FechaELAB, O.SMSC_ConsecCOM, "
                                "O.SCOC_Grupo, O.SCOC_Numero, O.ORDC_EstatusC, A.ALM_Nombre FROM COM_OrdenCOMPRA O "
                                "LEFT JOIN INV_Almacen A ON A.EMP_Clave = ? AND A.ALM_Clave = O.ORDC_EntregarEN "
                                "WHERE O.SMSC_FolioORC = ?"),
                 {gEmpClave, folio});
    if (!rs) return false;
    if (rs->eof()) {
        mensajeRefuso(textos.noExiste, vbCritical, "ERROR");
        return false;
    }
    Orden o;
    o.tipo = Tipo::Reimpresion;
    o.nueva = false;
    o.folio = folio;
    const qint32 tipo = NzLargo(rs->value(0));
    if (tipo > 0) o.tipoOrden = tipo;
    const qint32 entrega = NzLargo(rs->value(1));
    // A negative place is a direct charge and a positive one a warehouse. With 0 the order has
    // neither, and almacen keeps its default.
    o.cargoDirecto = entrega < 0;
    if (entrega > 0) o.almacen = QString::number(entrega);
    if (nombreAlmacen) *nombreAlmacen = entrega > 0 ? NzTexto(rs->value(7)) : QString();
    o.fechaElaboracion = textoFecha(NzFecha(rs->value(2)).date());
    o.consecCOM = NzLargo(rs->value(3));
    o.grupo = NzLargo(rs->value(4));
    o.numero = NzLargo(rs->value(5));
    o.estatus = NzTexto(rs->value(6));
    // Callers that do not need product lines stop here and accept an order without them.
    if (!textos.exigeRenglones) {
        orden = std::move(o);
        return true;
    }
    std::optional<db::Recordset> lineas =
        consulta(QStringLiteral("SELECT 1 FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? LIMIT 1"), {folio});
    if (!lineas) return false;
    if (lineas->eof()) {
        mensajeRefuso("NO EXISTEN datos de productos para la ORDEN DE COMPRA...", vbCritical, "ERROR");
        return false;
    }
    orden = std::move(o);
    return true;
}

void MuestraOrden(Orden& orden, const ComoMostrar& como)
{
    // Only the header the folio's check read is kept: nothing of an order shown before stays.
    Orden limpia;
    // A header field that ValidaFolioOrden reads and that must survive has to be copied here too,
    // or the reset below drops it.
    limpia.tipo = orden.tipo;
    limpia.nueva = false;
    limpia.folio = orden.folio;
    limpia.tipoOrden = orden.tipoOrden;
    limpia.cargoDirecto = orden.cargoDirecto;
    limpia.almacen = orden.almacen;
    limpia.fechaElaboracion = orden.fechaElaboracion;
    limpia.consecCOM = orden.consecCOM;
    limpia.grupo = orden.grupo;
    limpia.numero = orden.numero;
    limpia.estatus = orden.estatus;
    orden = std::move(limpia);
    // The load fills the order in place, unlike CargaCotizacion and CargaSolicitud, so whatever
    // was read before an exception stays in it. The state is not passed on to the caller.
    protegido(
        [&]() -> Carga {
            db::Recordset c = gCnn.execute(
                QStringLiteral("SELECT SMSC_Consecutivo, ORDC_FormaPago, PRO_Clave, ORDC_EstatusC, TIM_Clave FROM "
                               "COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"),
                {orden.folio});
            // Without the order's row only the header copied above remains, with no lines or
            // totals.
            if (c.eof()) return {};
            orden.solicitud = NzLargo(c.value(0));
            orden.formaPago = NzTexto(c.value(1));
            orden.proveedor.clave = NzLargo(c.value(2));
            orden.estatus = NzTexto(c.value(3));
            orden.moneda = NzLargo(c.value(4));
            aplicaDatos(orden, DatosGuardados(orden.folio));
            // Comes before cargaObservaciones, which needs the request's kind to decide on the
            // reason. False keeps the delivery place of the order itself.
            cargaDatosSolicitud(orden, false);
            // The supplier is loaded in either case because it stands first in the condition; the
            // option only governs the warning.
            if (!cargaProveedor(orden) && como.avisaProveedorBorrado)
                MsgBox(QStringLiteral("Proveedor borrado: ") + QString::number(orden.proveedor.clave), vbInformation,
                       como.titulo.isEmpty() ? orden.titulo() : como.titulo);
            // Group 0 means the order did not come from a quotation, so there are no quotation
            // remarks to read.
            if (orden.grupo > 0) {
                db::Recordset cot =
                    gCnn.execute(QStringLiteral("SELECT SCOC_Observaciones, SCOC_ObseCuadro FROM COM_SolicCOTC WHERE "
                                                "SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ?"),
                                 {orden.consecCOM, orden.grupo, orden.numero});
                if (!cot.eof()) {
                    orden.observacionesCot = NzTexto(cot.value(0));
                    orden.obseCuadro = NzTexto(cot.value(1));
                }
            }
            orden.renglones.clear();
            db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT * FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? ORDER BY ORDC_Renglon"),
                {orden.folio});
            for (; !rs.eof(); rs.moveNext()) {
                const auto d = [&rs](const char* columna) { return NzDecimal(rs.value(QString::fromLatin1(columna))); };
                Renglon r = leeRenglon(rs, QStringLiteral("ORDC_"), QStringLiteral("ORDC_EstatusD"));
                // The line cancellation asks for all lines, so it also gets those without
                // quantity; the other windows leave them out.
                if (r.cantidad <= Decimal() && !como.todasLasLineas) continue;
                r.numero = NzLargo(rs.value(QStringLiteral("ORDC_Renglon")));
                r.cantidadCotizada = r.cantidad;
                // Worked out from the amounts as stored, so it must come before aPendiente changes
                // the tax.
                r.tasa = tasaDeRenglon(r.codigo, r.impuesto, r.importe, !como.tasaExacta);
                if (como.todasLasLineas) aPendiente(r, d("DOC_CantSaldo"), d("DOC_CantCancelada"));
                orden.renglones.append(r);
            }
            // Computed after the loop, so for the line cancellation the totals are worked from the
            // pending quantities and their share of the tax.
            orden.totales = CalculaTotales(orden.renglones, Reglas::Sesion(como.calculo));
            // Only requests of kind 4 or 5 show the assignment's reason.
            cargaObservaciones(orden, orden.tipo1 == 4 || orden.tipo1 == 5);
            return {Carga::Cargada};
        },
        Carga{});
}

} // namespace talvero::OrdenCompra
