// The company-database procedures of purchasing: what the purchase-order windows ask of an
// order's request, quotation, accounts and payment terms, and what the issue writes with the
// order (payment schedule, committed budget).
//
// Keys: a procedure given a quotation's keys (purchasing number, group, number) reads the
// quotation; given a request number with group and number 0 (a direct order) it reads the
// request itself.
#include "purchasing/procedures.h"

#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QMap>
#include <algorithm>
#include <optional>

namespace talvero {

namespace {

using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

QVariant valor(const Decimal& d)
{
    return QVariant::fromValue(d);
}

struct Llaves {
    qint32 consecutivo = 0, grupo = 0, numero = 0;
    bool directa() const { return grupo == 0 && numero == 0; }
};
Llaves llavesDe(const QVariantList& args)
{
    return {NzLargo(args.value(0)), NzLargo(args.value(1)), NzLargo(args.value(2))};
}

// The request a quotation belongs to, or the request itself for a direct order; 0 when none.
qint32 solicitudDe(db::Connection& cnn, const Llaves& k)
{
    if (k.directa()) return k.consecutivo;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? "
                                                  "AND SCOC_Grupo = ? AND SCOC_Numero = ?"),
                                   {k.consecutivo, k.grupo, k.numero});
    return rs.eof() ? 0 : NzLargo(rs.value(0));
}

// One line that carries amounts to the budget: account, cost centre and the amount the company
// commits (before tax when it holds commitments without VAT).
struct Cargo {
    QString cuenta, ccosto;
    Decimal cantidad, importe;
};

// The lines of a quotation (COM_SolicCOTD) or of a request (COM_SolicMaterialD) with their
// amounts; `codigo` restricts them to one product.
QList<Cargo> cargosDe(db::Connection& cnn, const Llaves& k, const QString& codigo = {}, int* renglonPreferido = nullptr)
{
    const bool sinIVA = SeparaIVA(cnn);
    QString sql;
    QVariantList valores;
    if (k.directa()) {
        sql = QStringLiteral("SELECT SMSD_Cuenta, SMSD_CCostos, SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe, "
                             "SMSD_Impuesto, SMSD_Total, SMSD_Renglon FROM COM_SolicMaterialD WHERE "
                             "SMSC_Consecutivo = ?");
        valores << k.consecutivo;
    } else {
        sql = QStringLiteral("SELECT SMSD_Cuenta, SMSD_CCostos, SCOC_Cantidad, SCOC_PrecioUNITARIO, SCOC_Importe, "
                             "SCOC_Impuesto, SCOC_Total, SCOC_Renglon FROM COM_SolicCOTD WHERE SMSC_ConsecCOM = ? AND "
                             "SCOC_Grupo = ? AND SCOC_Numero = ?");
        valores << k.consecutivo << k.grupo << k.numero;
    }
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND TRIM(PRD_Codigo) = ?");
        valores << codigo.trimmed();
    }
    QList<Cargo> cargos;
    for (db::Recordset rs = cnn.execute(sql + QStringLiteral(" ORDER BY 8"), valores); !rs.eof(); rs.moveNext()) {
        const Decimal cantidad = NzDecimal(rs.value(2));
        const Decimal precio = NzDecimal(rs.value(3));
        Decimal importe = NzDecimal(rs.value(4));
        if (importe.isZero()) importe = rGenerales::Redondea2(cantidad * precio);
        Decimal total = NzDecimal(rs.value(6));
        if (total.isZero()) total = importe + NzDecimal(rs.value(5));
        Cargo c{NzTexto(rs.value(0)), NzTexto(rs.value(1)), cantidad, sinIVA ? importe : total};
        if (renglonPreferido && NzLargo(rs.value(7)) == *renglonPreferido) return {c};
        cargos.append(c);
    }
    return cargos;
}

// COM_ValidaPresupuesto (keys): SMSC_ValidaPresupuesto 1 when the request was captured as a
// stock purchase (its own mark stored 0), whose budget the capture did not check; no row
// without a request.
db::Recordset validaPresupuesto(db::Connection& cnn, const QVariantList& args)
{
    const QStringList campos{QStringLiteral("SMSC_ValidaPresupuesto")};
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SMSC_ValidaPresupuesto FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                    {solicitudDe(cnn, llavesDe(args))});
    if (rs.eof()) return db::Recordset(campos, {});
    return db::Recordset(campos, {{NzLargo(rs.value(0)) == 0 ? 1 : 0}});
}

// COM_CuentasImportesOCXProducto (keys, product, quantity[, line]): account, cost centre and the
// amount of that quantity of the product at its line's price. A line number (services, whose
// code may repeat) picks that line when it carries the product.
db::Recordset cuentasImportesOCXProducto(db::Connection& cnn, const QVariantList& args)
{
    const QStringList campos{QStringLiteral("Cuenta"), QStringLiteral("CCosto"), QStringLiteral("Importe")};
    int renglon = args.size() > 5 ? NzLargo(args.value(5)) : 0;
    const QList<Cargo> cargos =
        cargosDe(cnn, llavesDe(args), NzTexto(args.value(3)), args.size() > 5 ? &renglon : nullptr);
    if (cargos.isEmpty()) return db::Recordset(campos, {});
    const Cargo& c = cargos.first();
    const Decimal pedida = rGenerales::ValDecimal(args.value(4));
    const Decimal importe = c.cantidad.isZero() ? Decimal() : rGenerales::Redondea2(c.importe * pedida / c.cantidad);
    return db::Recordset(campos, {{c.cuenta, c.ccosto, valor(importe)}});
}

// COM_CuentasImportesOC (request, group, number): the amounts an order of the request would
// charge, by account and cost centre: a direct order's request lines, or the lines of the
// request's quotation of that group and number.
db::Recordset cuentasImportesOC(db::Connection& cnn, const QVariantList& args)
{
    Llaves k = llavesDe(args);
    if (!k.directa()) {
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                        {k.consecutivo});
        k.consecutivo = rs.eof() ? 0 : NzLargo(rs.value(0));
    }
    QMap<std::pair<QString, QString>, Decimal> suma;
    for (const Cargo& c : cargosDe(cnn, k))
        if (c.cantidad > Decimal() && c.importe > Decimal()) suma[{c.cuenta, c.ccosto}] += c.importe;
    QList<QVariantList> filas;
    for (auto s = suma.cbegin(); s != suma.cend(); ++s)
        filas.append({s.key().first, s.key().second, valor(s.value())});
    return db::Recordset({QStringLiteral("Cuenta"), QStringLiteral("CCosto"), QStringLiteral("Importe")}, filas);
}

// The keys, request, date and total of an issued order.
struct DatosOrden {
    bool existe = false;
    Llaves llaves;
    qint32 solicitud = 0;
    QDate fecha;
    Decimal total;
};
DatosOrden orden(db::Connection& cnn, qint32 folio)
{
    DatosOrden o;
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT C.SMSC_ConsecCOM, C.SCOC_Grupo, C.SCOC_Numero, C.SMSC_Consecutivo, C.ORDC_FechaELAB, "
                       "(SELECT SUM(D.ORDC_Total) FROM COM_OrdenCOMPRAD D WHERE D.SMSC_FolioORC = C.SMSC_FolioORC) "
                       "FROM COM_OrdenCOMPRA C WHERE C.SMSC_FolioORC = ?"),
        {folio});
    if (rs.eof()) return o;
    o.existe = true;
    o.llaves = {NzLargo(rs.value(0)), NzLargo(rs.value(1)), NzLargo(rs.value(2))};
    o.solicitud = NzLargo(rs.value(3));
    o.fecha = NzFecha(rs.value(4)).date();
    o.total = NzDecimal(rs.value(5));
    return o;
}

QVariant fechaMas(const QDate& fecha, const QVariant& dias)
{
    if (!fecha.isValid()) return {};
    return QDateTime(fecha.addDays(NzLargo(dias)), QTime(0, 0));
}

// COM_ObtenerTextoFormaPagoOC (order): the payment text of its quotation's terms, or of its
// request's assignment for a direct order (R1, R2; no row without terms).
db::Recordset obtenerTextoFormaPagoOC(db::Connection& cnn, const QVariantList& args)
{
    const DatosOrden o = orden(cnn, NzLargo(args.value(0)));
    if (!o.existe) return db::Recordset({QStringLiteral("R1"), QStringLiteral("R2")}, {});
    if (o.llaves.directa()) return cnn.callProcedure(QStringLiteral("COM_ObtenerTextoFormaPago"), {o.solicitud});
    return cnn.callProcedure(QStringLiteral("COM_ObtenerTextoFormaPago"),
                             {o.llaves.consecutivo, o.llaves.grupo, o.llaves.numero});
}

// COM_ActualizaFormaPago (order): the quotation's payment terms dated from the order's date, each
// part its days of credit later.
db::Recordset actualizaFormaPago(db::Connection& cnn, const QVariantList& args)
{
    const DatosOrden o = orden(cnn, NzLargo(args.value(0)));
    if (!o.existe || o.llaves.directa()) return {};
    const QVariantList llave{o.llaves.consecutivo, o.llaves.grupo, o.llaves.numero};
    QList<std::pair<qint32, QVariant>> partes;
    for (db::Recordset rs =
             cnn.execute(QStringLiteral("SELECT PAG_Consecutivo, PAG_DiasCredito FROM COM_FormaPagoCotizacion WHERE "
                                        "SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ?"),
                         llave);
         !rs.eof(); rs.moveNext())
        partes.append({NzLargo(rs.value(0)), rs.value(1)});
    for (const auto& [parte, dias] : partes)
        cnn.execute(QStringLiteral("UPDATE COM_FormaPagoCotizacion SET PAG_FechaEstimada = ? WHERE SMSC_ConsecCOM = ? "
                                   "AND SCOC_Grupo = ? AND SCOC_Numero = ? AND PAG_Consecutivo = ?"),
                    QVariantList{fechaMas(o.fecha, dias)} + llave + QVariantList{parte});
    return {};
}

// COM_GeneraListaPagosOC (order): a direct order's payment schedule from its request's assignment
// terms: the advance of a part by its per cent or amount of the order's total, the last part
// what remains; each dated its days of credit after the order. Nothing without terms.
db::Recordset generaListaPagosOC(db::Connection& cnn, const QVariantList& args)
{
    const qint32 folio = NzLargo(args.value(0));
    const DatosOrden o = orden(cnn, folio);
    if (!o.existe) return {};
    struct Parte {
        qint32 consecutivo, forma;
        Decimal porcentaje, importe;
        QVariant dias;
    };
    QList<Parte> partes;
    for (db::Recordset rs =
             cnn.execute(QStringLiteral("SELECT PAG_Consecutivo, PAG_FormaPago, PAG_PorcAnticipo, PAG_ImporteAnticipo, "
                                        "PAG_DiasCredito FROM COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = ? "
                                        "ORDER BY PAG_Consecutivo"),
                         {o.solicitud});
         !rs.eof(); rs.moveNext())
        partes.append(
            {NzLargo(rs.value(0)), NzLargo(rs.value(1)), NzDecimal(rs.value(2)), NzDecimal(rs.value(3)), rs.value(4)});
    Decimal restante = o.total;
    for (int i = 0; i < partes.size(); ++i) {
        const Parte& p = partes.at(i);
        Decimal monto = restante;
        if (i + 1 < partes.size()) {
            if (p.porcentaje > Decimal())
                monto = rGenerales::Redondea2(o.total * p.porcentaje / Decimal(100));
            else if (p.importe > Decimal())
                monto = p.importe;
            monto = std::min(monto, restante);
        }
        restante -= monto;
        cnn.execute(
            QStringLiteral("INSERT INTO COM_FormaPagoOC (SMSC_FolioORC, PAG_Consecutivo, SMSC_Consecutivo, "
                           "SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_FormaPago, PAG_ImportePago, "
                           "PAG_ImporteDcto, PAG_FechaEstimada, PAG_Generada, PAG_ImportePagado, "
                           "PAG_PermiteActualizarPago, SCH_Folio) VALUES (?, ?, ?, ?, 0, 0, ?, ?, ?, ?, 0, 0, 0, 0)"),
            {folio, p.consecutivo, o.solicitud, o.llaves.consecutivo, p.forma, valor(monto), valor(monto),
             fechaMas(o.fecha, p.dias)});
    }
    return {};
}

// COM_ComprometePresupuesto (order): commits the order's amounts (before tax when the company
// holds commitments without VAT, less what cancelled lines released) by account, cost centre and
// month of the order: exactly what COM_DesComprometePresupuesto releases of an order without
// posted receipts, so a withdrawn payment commits again what its mark released.
db::Recordset comprometePresupuesto(db::Connection& cnn, const QVariantList& args)
{
    const qint32 folio = NzLargo(args.value(0));
    const bool sinIVA = SeparaIVA(cnn);
    struct Renglon {
        QString cuenta, ccosto;
        qint32 mes;
        Decimal importe;
    };
    QList<Renglon> renglones;
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT D.SMSD_Cuenta, D.SMSD_CCostos, C.ORDC_FechaELAB, SUM(%1) FROM COM_OrdenCOMPRA C "
                            "INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC %2 WHERE "
                            "C.SMSC_FolioORC = ? GROUP BY D.SMSD_Cuenta, D.SMSD_CCostos, C.ORDC_FechaELAB")
                 .arg(ImporteComprometidoRenglon(sinIVA), QString::fromLatin1(kUneCancelacionRenglon)),
             {folio});
         !rs.eof(); rs.moveNext()) {
        const QDate fecha = NzFecha(rs.value(2)).date();
        renglones.append(
            {NzTexto(rs.value(0)), NzTexto(rs.value(1)), fecha.year() * 100 + fecha.month(), NzDecimal(rs.value(3))});
    }
    for (const Renglon& r : renglones) {
        if (r.importe <= Decimal()) continue;
        SumaComprometido(cnn, r.cuenta, r.ccosto, r.mes, r.importe);
    }
    return {};
}

// COM_ValidaProductoNoIncluidoEnOC (keys, product, quantity): CantidadExcedida, what that
// quantity would order beyond what the request asked of the product, counting the live orders
// of the request (less their cancelled quantities); 0 when it fits.
db::Recordset validaProductoNoIncluidoEnOC(db::Connection& cnn, const QVariantList& args)
{
    const qint32 solicitud = solicitudDe(cnn, llavesDe(args));
    const QString codigo = NzTexto(args.value(3));
    const Decimal cantidad = rGenerales::ValDecimal(args.value(4));
    db::Recordset pedida =
        cnn.execute(QStringLiteral("SELECT SUM(SMSD_Cantidad) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ? AND "
                                   "TRIM(PRD_Codigo) = ?"),
                    {solicitud, codigo});
    db::Recordset ordenada = cnn.execute(
        QStringLiteral("SELECT SUM(D.ORDC_Cantidad - D.DOC_CantCancelada) FROM COM_OrdenCOMPRAD D INNER JOIN "
                       "COM_OrdenCOMPRA C ON C.SMSC_FolioORC = D.SMSC_FolioORC WHERE C.SMSC_Consecutivo = ? AND "
                       "C.ORDC_EstatusC <> 'C' AND TRIM(D.PRD_Codigo) = ?"),
        {solicitud, codigo});
    const Decimal exceso = NzDecimal(ordenada.value(0)) + cantidad - NzDecimal(pedida.value(0));
    return db::Recordset({QStringLiteral("CantidadExcedida")}, {{valor(std::max(exceso, Decimal()))}});
}

// COM_ObtenerClavePrgSPrg (request): the program and sub-program its cost centre belongs to (the
// cost centre's characters 4 and 5 against GEN_SubPrograma.SPRG_CCosto); no row when none.
db::Recordset obtenerClavePrgSPrg(db::Connection& cnn, const QVariantList& args)
{
    db::Recordset s =
        cnn.execute(QStringLiteral("SELECT SMSC_CentroCosto FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                    {NzLargo(args.value(0))});
    const QString codigo = s.eof() ? QString() : NzTexto(s.value(0)).mid(3, 2);
    return cnn.execute(QStringLiteral("SELECT PRG_Clave, SPRG_Clave FROM GEN_SubPrograma WHERE SPRG_CCosto = ? AND "
                                      "SPRG_CCosto <> '' ORDER BY PRG_Clave, SPRG_Clave LIMIT 1"),
                       {codigo});
}

// PSR_AlmacenSolicSR (purchasing number): the warehouse of the request (generated from reorder
// points for that warehouse); no row when it names none.
db::Recordset almacenSolicSR(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(QStringLiteral("SELECT ALM_Clave FROM COM_SolicMaterialC WHERE SMSC_ConsecCOM = ? AND "
                                      "ALM_Clave > 0"),
                       {NzLargo(args.value(0))});
}

// COM_ObtenerTipoMonedaORDC_MulSolic: the currency an order takes (see procedures.h).
qint32 numero(const QVariantList& args, int posicion)
{
    return posicion < args.size() ? MenuModulo::NzLargo(args.at(posicion)) : 0;
}

db::Recordset monedaDe(db::Connection& cnn, qint32 clave)
{
    return cnn.execute(QStringLiteral("SELECT TIM_Clave, TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                       {clave});
}

// The first part's currency of stored terms, when they have one.
std::optional<qint32> monedaDeTerminos(db::Connection& cnn, const QString& tabla, const QString& condicion,
                                       const QVariantList& llave)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT TIM_Clave FROM %1 WHERE %2 ORDER BY PAG_Consecutivo").arg(tabla, condicion), llave);
    if (rs.eof() || MenuModulo::NzLargo(rs.value(0)) < 1) return std::nullopt;
    return MenuModulo::NzLargo(rs.value(0));
}

db::Recordset tipoMonedaOrden(db::Connection& cnn, const QVariantList& args)
{
    const qint32 consecutivo = numero(args, 0), grupo = numero(args, 1), cotizacion = numero(args, 2);
    if (grupo != 0 || cotizacion != 0) {
        const QString llave = QStringLiteral("SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ?");
        const QVariantList valores{consecutivo, grupo, cotizacion};
        if (const auto moneda = monedaDeTerminos(cnn, QStringLiteral("COM_FormaPagoCotizacion"), llave, valores))
            return monedaDe(cnn, *moneda);
        const db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT TIM_Clave FROM COM_SolicCOTC WHERE ") + llave, valores);
        return monedaDe(cnn, rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0)));
    }
    const qint32 solicitud = numero(args, 3) > 0 ? numero(args, 3) : consecutivo;
    const QString condicion = QStringLiteral("SMSC_Consecutivo = ?");
    if (const auto moneda =
            monedaDeTerminos(cnn, QStringLiteral("COM_FormaPagoCuadroAsignacion"), condicion, {solicitud}))
        return monedaDe(cnn, *moneda);
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT CUAA_TipoMoneda FROM COM_CuadroASIG WHERE ") + condicion, {solicitud});
    return monedaDe(cnn, rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0)));
}

// ---- The purchasing reports' procedures ----------------------------------------------------------

// The day range of a report's two dates: from the first day's start to the end of the last.
QVariantList rangoDias(const QVariantList& args)
{
    return {QDateTime(NzFecha(args.value(0)).date(), QTime(0, 0)),
            QDateTime(NzFecha(args.value(1)).date().addDays(1), QTime(0, 0))};
}

// COM_SRepPrincProveedores (start date, end date): the suppliers of the orders drawn up in the
// period that are not cancelled, each with the sum of its orders' line totals (TotalPROV), the
// largest first (ties by key); every row also carries the sum of all of them (TOTALGRAL) and
// how many suppliers there are (TotReg), with the supplier's tax id and address.
db::Recordset srepPrincProveedores(db::Connection& cnn, const QVariantList& args)
{
    const QStringList campos{
        QStringLiteral("PRO_Clave"),        QStringLiteral("PRO_Nombre"),      QStringLiteral("PRO_RFC"),
        QStringLiteral("PRO_Domicilio"),    QStringLiteral("PRO_NumExterior"), QStringLiteral("PRO_Colonia"),
        QStringLiteral("PRO_CodigoPostal"), QStringLiteral("PRO_Ciudad"),      QStringLiteral("PRO_Estado"),
        QStringLiteral("TotalPROV"),        QStringLiteral("TOTALGRAL"),       QStringLiteral("TotReg")};
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT P.PRO_Clave, P.PRO_Nombre, P.PRO_RFC, P.PRO_Domicilio, P.PRO_NumExterior, "
                       "P.PRO_Colonia, P.PRO_CodigoPostal, P.PRO_Ciudad, P.PRO_Estado, SUM(D.ORDC_Total) AS TotalPROV "
                       "FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = D.SMSC_FolioORC "
                       "INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave WHERE O.ORDC_EstatusC <> 'C' AND "
                       "O.SMSC_FolioORC > 0 AND O.ORDC_FechaELAB >= ? AND O.ORDC_FechaELAB < ? GROUP BY P.PRO_Clave, "
                       "P.PRO_Nombre, P.PRO_RFC, P.PRO_Domicilio, P.PRO_NumExterior, P.PRO_Colonia, "
                       "P.PRO_CodigoPostal, P.PRO_Ciudad, P.PRO_Estado"),
        rangoDias(args));
    QList<QVariantList> filas;
    Decimal total;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList fila;
        for (int i = 0; i < 9; ++i)
            fila << rs.value(i);
        const Decimal importe = NzDecimal(rs.value(9));
        fila << valor(importe);
        total += importe;
        filas << fila;
    }
    std::stable_sort(filas.begin(), filas.end(), [](const QVariantList& a, const QVariantList& b) {
        const Decimal x = NzDecimal(a.at(9)), y = NzDecimal(b.at(9));
        return x != y ? x > y : NzLargo(a.at(0)) < NzLargo(b.at(0));
    });
    for (QVariantList& fila : filas)
        fila << valor(total) << qlonglong(filas.size());
    return db::Recordset(campos, filas);
}

// COM_ReporteOrdenesProveedor (start date, end date[, supplier]): the lines of the orders drawn
// up in the period that are not cancelled (of the supplier when given), by date drawn up, folio
// and line, with the names of supplier, directorate and department and the remarks of the
// order's request.
db::Recordset reporteOrdenesProveedor(db::Connection& cnn, const QVariantList& args)
{
    QVariantList valores = rangoDias(args);
    QString proveedor;
    if (args.size() > 2 && NzLargo(args.value(2)) > 0) {
        proveedor = QStringLiteral(" AND O.PRO_Clave = ?");
        valores << NzLargo(args.value(2));
    }
    return cnn.execute(
        QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.PRO_Clave, P.PRO_Nombre, O.DYD_ClaveDire, "
                       "DI.DYD_NombreDD AS NombreDireccion, O.DYD_ClaveDepa, DE.DYD_NombreDD AS NombreDepartamento, "
                       "D.PRD_Codigo, D.SMSD_Descripcion, D.ORDC_Cantidad, D.ORDC_PrecioUNITARIO, "
                       "COALESCE(S.SMSC_Observaciones, '') AS SMSC_Observaciones, D.DOC_CantDevuelta, "
                       "D.DOC_CantCancelada FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = "
                       "D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave LEFT JOIN "
                       "GEN_DirecDepa DI ON DI.DYD_ClaveDire = O.DYD_ClaveDire AND DI.DYD_ClaveDepa = 0 LEFT JOIN "
                       "GEN_DirecDepa DE ON DE.DYD_ClaveDire = O.DYD_ClaveDire AND DE.DYD_ClaveDepa = O.DYD_ClaveDepa "
                       "LEFT JOIN COM_SolicMaterialC S ON S.SMSC_Consecutivo = O.SMSC_Consecutivo WHERE "
                       "O.ORDC_EstatusC <> 'C' AND O.ORDC_FechaELAB >= ? AND O.ORDC_FechaELAB < ?") +
            proveedor + QStringLiteral(" ORDER BY O.ORDC_FechaELAB, O.SMSC_FolioORC, D.ORDC_Renglon"),
        valores);
}

} // namespace

void registerPurchasingProcedures()
{
    // Budget of an order.
    db::registerProcedure(QStringLiteral("COM_ValidaPresupuesto"), validaPresupuesto);
    db::registerProcedure(QStringLiteral("COM_CuentasImportesOCXProducto"), cuentasImportesOCXProducto);
    db::registerProcedure(QStringLiteral("COM_CuentasImportesOC"), cuentasImportesOC);
    db::registerProcedure(QStringLiteral("COM_ComprometePresupuesto"), comprometePresupuesto);
    // Payment terms.
    db::registerProcedure(QStringLiteral("COM_ObtenerTextoFormaPagoOC"), obtenerTextoFormaPagoOC);
    db::registerProcedure(QStringLiteral("COM_ActualizaFormaPago"), actualizaFormaPago);
    db::registerProcedure(QStringLiteral("COM_GeneraListaPagosOC"), generaListaPagosOC);
    db::registerProcedure(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"), tipoMonedaOrden);
    // What the windows ask of a request.
    db::registerProcedure(QStringLiteral("COM_ValidaProductoNoIncluidoEnOC"), validaProductoNoIncluidoEnOC);
    db::registerProcedure(QStringLiteral("COM_ObtenerClavePrgSPrg"), obtenerClavePrgSPrg);
    db::registerProcedure(QStringLiteral("PSR_AlmacenSolicSR"), almacenSolicSR);
    // The purchasing reports.
    db::registerProcedure(QStringLiteral("COM_SRepPrincProveedores"), srepPrincProveedores);
    db::registerProcedure(QStringLiteral("COM_ReporteOrdenesProveedor"), reporteOrdenesProveedor);
}

} // namespace talvero
