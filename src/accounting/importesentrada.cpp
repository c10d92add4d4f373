// A stored purchase receipt's amounts, from its header in cents, spread over its warehouses and
// over the accounts of its order.
#include "accounting/importesentrada.h"

#include "accounting/ordenesdeldia.h"
#include "accounting/procedures.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace talvero::Polizas {

namespace {

// The header's columns that add up to TOTAL ENTRADA, and those of them that are tax.
const char* const kImportes[] = {"CEC_ImporteProductos", "CEC_FleteFacturado", "CEC_FleteXPagar",
                                 "CEC_Maniobras",        "CEC_OtrosGastos",    "CEC_GastosdeImportacion",
                                 "CEC_AgenciaAduanal"};
const char* const kImpuestos[] = {"CEC_Impuesto1Productos",     "CEC_Impuesto2Productos", "CEC_IVAFleteFacturado",
                                  "CEC_IVAFleteXPagar",         "CEC_IVAManiobras",       "CEC_IVAOtrosGastos",
                                  "CEC_IVAGastosdeImportacion", "CEC_IVAAgenciaAduanal"};
// Those the supplier's invoice holds: the products and an invoiced freight, with their taxes (the
// receipt's invoices are checked against the same figure).
const QSet<QString> kFacturados{QStringLiteral("CEC_ImporteProductos"), QStringLiteral("CEC_Impuesto1Productos"),
                                QStringLiteral("CEC_Impuesto2Productos"), QStringLiteral("CEC_FleteFacturado"),
                                QStringLiteral("CEC_IVAFleteFacturado")};

} // namespace

QList<Decimal> Reparte(const Decimal& importe, const QList<Decimal>& pesos)
{
    QList<Decimal> partes;
    if (pesos.isEmpty()) return partes;
    Decimal suma;
    for (const Decimal& p : pesos)
        suma += p;
    Decimal repartido;
    for (qsizetype i = 0; i + 1 < pesos.size(); ++i) {
        const Decimal parte = suma.isZero() ? (importe / Decimal(int(pesos.size()))).rounded(2)
                                            : (importe * pesos.at(i) / suma).rounded(2);
        partes << parte;
        repartido += parte;
    }
    partes << importe - repartido;
    return partes;
}

namespace {

// A receipt's line, weighed by its amount.
struct Linea {
    int almacen;
    QString producto;
    Decimal peso;
};

// The account, cost centre and budget item of an order line.
struct Cuenta {
    QString cuenta, ccosto, partida;
};
// What an order gives its receipts' figures: its date, its request's ledger account and the
// account of each product (its first line when it has several).
struct CuentasOrden {
    QDate fecha;
    QString cuentaMayor;
    QHash<QString, Cuenta> cuentaDe;
};

// The figures of a receipt from its header's row and lines and its order's accounts.
ImportesEntrada Arma(ImportesEntrada e, const QList<Linea>& lineas, const CuentasOrden* orden)
{
    // By warehouse, in the order the lines name them.
    QList<int> almacenes;
    QList<Decimal> pesosAlmacen;
    for (const Linea& l : lineas) {
        qsizetype i = almacenes.indexOf(l.almacen);
        if (i < 0) {
            almacenes << l.almacen;
            pesosAlmacen << Decimal();
            i = almacenes.size() - 1;
        }
        pesosAlmacen[i] += l.peso;
    }
    const QList<Decimal> valores = Reparte(e.ivaSeparado ? e.total - e.iva : e.total, pesosAlmacen);
    for (qsizetype i = 0; i < almacenes.size(); ++i)
        e.almacenes.append({almacenes.at(i), valores.at(i)});

    // By the account of the order line of each product.
    if (!orden) return e;
    QList<ImportesEntrada::Compromiso> grupos;
    QList<Decimal> pesos;
    for (const Linea& l : lineas) {
        const auto c = orden->cuentaDe.constFind(l.producto);
        if (c == orden->cuentaDe.cend()) continue;
        qsizetype i = 0;
        while (i < grupos.size() && !(grupos.at(i).cuenta == c->cuenta && grupos.at(i).ccosto == c->ccosto &&
                                      grupos.at(i).partida == c->partida))
            ++i;
        if (i == grupos.size()) {
            grupos.append({c->cuenta, c->ccosto, c->partida, orden->cuentaMayor, orden->fecha, {}});
            pesos << Decimal();
        }
        pesos[i] += l.peso;
    }
    const QList<Decimal> partes = Reparte(e.liberado(), pesos);
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        grupos[i].importe = partes.at(i);
        e.compromisos << grupos.at(i);
    }
    return e;
}

// The receipts of the open company with these folios (kind 1), each with its figures or nullopt
// when there is none: their headers with the company's VAT setting, their lines, and their
// orders with the orders' lines, each found by its own key (for a group of folios the three
// statements together: one round trip on a server inside a transaction, however many receipts a
// day has). Read apart, the lines and the orders' lines are found by their keys: joined to the
// headers, a planner may walk every line of the company instead.
QHash<qint32, std::optional<ImportesEntrada>> Lee(db::Connection& cnn, const QList<qint32>& folios,
                                                  const QList<LecturaDeFolios>& ademas)
{
    QStringList columnas;
    for (const char* c : kImportes)
        columnas << QString::fromLatin1(c);
    for (const char* c : kImpuestos)
        columnas << QString::fromLatin1(c);
    const int importes = int(std::size(kImportes));
    const QString cabecera =
        QStringLiteral("SELECT C.CEC_Folio, COALESCE(C.COC_Folio, 0), C.%1, (SELECT PAR_SepararIVA FROM "
                       "GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?) FROM INV_CuerpoEntradaCompra C "
                       "WHERE C.EMP_Clave = ? AND C.CEC_ForClave = ? AND %2")
            .arg(columnas.join(QStringLiteral(", C.")));
    const QString detalle =
        QStringLiteral("SELECT CEC_Folio, ALM_Clave, PRD_Codigo, DEC_Total FROM INV_DetalleEntradaCompra "
                       "WHERE EMP_Clave = ? AND CEC_ForClave = ? AND %1 ORDER BY CEC_Folio, DEC_Consecutivo");
    const QString ordenes =
        QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, S.SMSC_CuentaMayor, D.SMSC_FolioORC, "
                       "D.PRD_Codigo, D.SMSD_Cuenta, D.SMSD_CCostos, D.SMSD_Partida FROM COM_OrdenCOMPRA O "
                       "LEFT JOIN COM_SolicMaterialC S ON S.SMSC_Consecutivo = O.SMSC_Consecutivo "
                       "LEFT JOIN COM_OrdenCOMPRAD D ON D.SMSC_FolioORC = O.SMSC_FolioORC "
                       "WHERE O.SMSC_FolioORC IN (SELECT C.COC_Folio FROM INV_CuerpoEntradaCompra C "
                       "WHERE C.EMP_Clave = ? AND C.CEC_ForClave = ? AND C.COC_Folio <> 0 AND %1) "
                       "ORDER BY O.SMSC_FolioORC, D.ORDC_Renglon");
    QHash<qint32, std::optional<ImportesEntrada>> leidos;
    QMap<qint32, ImportesEntrada> cabeceras;
    QHash<qint32, QList<Linea>> lineas;
    QHash<qint32, CuentasOrden> cuentas;
    const auto cabeceraLeida = [&](const db::Recordset& c) {
        ImportesEntrada e;
        e.folio = MenuModulo::NzLargo(c.value(0));
        e.orden = MenuModulo::NzLargo(c.value(1));
        for (int i = 0; i < columnas.size(); ++i) {
            const Decimal valor = MenuModulo::NzDecimal(c.value(i + 2)).rounded(2);
            e.total += valor;
            if (i >= importes) e.iva += valor;
            if (kFacturados.contains(columnas.at(i))) e.facturado += valor;
        }
        e.ivaSeparado = MenuModulo::NzLargo(c.value(int(columnas.size()) + 2)) == 1;
        cabeceras.insert(e.folio, e);
    };
    const auto lineaLeida = [&](const db::Recordset& d) {
        lineas[MenuModulo::NzLargo(d.value(0))].append({int(MenuModulo::NzLargo(d.value(1))),
                                                        MenuModulo::NzTexto(d.value(2)).trimmed(),
                                                        MenuModulo::NzDecimal(d.value(3)).abs()});
    };
    // An order of receipts of two groups comes in both, alike: its first line of each product
    // stands.
    const auto ordenLeida = [&](const db::Recordset& o) {
        const qint32 orden = MenuModulo::NzLargo(o.value(0));
        auto c = cuentas.find(orden);
        if (c == cuentas.end())
            c = cuentas.insert(orden, {MenuModulo::NzFecha(o.value(1)).date(), MenuModulo::NzTexto(o.value(2)), {}});
        if (o.value(3).isNull()) return;
        const QString producto = MenuModulo::NzTexto(o.value(4)).trimmed();
        if (!c->cuentaDe.contains(producto))
            c->cuentaDe.insert(producto, {MenuModulo::NzTexto(o.value(5)), MenuModulo::NzTexto(o.value(6)),
                                          MenuModulo::NzTexto(o.value(7))});
    };
    const QVariantList empresa{gEmpClave, kFormaEntradaCompra};
    PorGruposDeFolios(cnn, folios,
                      QList<LecturaDeFolios>{
                          {cabecera, QStringLiteral("C.CEC_Folio"), QVariantList{gEmpClave} + empresa, cabeceraLeida},
                          {detalle, QStringLiteral("CEC_Folio"), empresa, lineaLeida},
                          {ordenes, QStringLiteral("C.CEC_Folio"), empresa, ordenLeida}} +
                          ademas);

    for (qint32 folio : folios)
        leidos.emplace(folio);
    for (const ImportesEntrada& e : std::as_const(cabeceras)) {
        const auto o = cuentas.constFind(e.orden);
        leidos[e.folio] = Arma(e, lineas.value(e.folio), o == cuentas.cend() ? nullptr : &*o);
    }
    return leidos;
}

} // namespace

std::optional<ImportesEntrada> LeeImportesEntrada(db::Connection& cnn, qint32 folio)
{
    RecuerdaImportesEntrada* const recuerda = RecuerdaImportesEntrada::Vigente();
    if (!recuerda) return Lee(cnn, {folio}, {}).value(folio);
    const QPair<const db::Connection*, qint32> clave{&cnn, folio};
    const auto it = recuerda->leidos_.constFind(clave);
    if (it != recuerda->leidos_.cend()) return *it;
    LeeImportesEntradas(cnn, {folio});
    return recuerda->leidos_.value(clave);
}

void LeeImportesEntradas(db::Connection& cnn, const QList<qint32>& folios)
{
    LeeImportesEntradas(cnn, folios, {});
}

void LeeImportesEntradas(db::Connection& cnn, const QList<qint32>& folios, const QList<LecturaDeFolios>& ademas)
{
    RecuerdaImportesEntrada* const recuerda = RecuerdaImportesEntrada::Vigente();
    QList<qint32> faltan;
    QSet<qint32> vistos;
    if (recuerda)
        for (qint32 folio : folios)
            if (!vistos.contains(folio)) {
                vistos.insert(folio);
                if (!recuerda->leidos_.contains({&cnn, folio})) faltan << folio;
            }
    // The other reads go with the receipts' own where those are over the same folios.
    const bool juntas = !faltan.isEmpty() && faltan.size() == vistos.size();
    if (!faltan.isEmpty()) {
        const QHash<qint32, std::optional<ImportesEntrada>> leidos =
            Lee(cnn, faltan, juntas ? ademas : QList<LecturaDeFolios>{});
        for (auto it = leidos.cbegin(); it != leidos.cend(); ++it)
            recuerda->leidos_.insert({&cnn, it.key()}, it.value());
    }
    if (!juntas && !ademas.isEmpty()) PorGruposDeFolios(cnn, folios, ademas);
}

LecturaDeFolios LecturaCompromisoDeOrdenes(QHash<qint32, QList<PendienteOrden>>& compromisos, bool sinIVA)
{
    return {
        QStringLiteral("SELECT C.SMSC_FolioORC, D.SMSD_Cuenta, D.SMSD_CCostos, C.ORDC_FechaELAB, SUM(%1) FROM "
                       "COM_OrdenCOMPRA C INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC %2 WHERE "
                       "%3 GROUP BY C.SMSC_FolioORC, D.SMSD_Cuenta, D.SMSD_CCostos, "
                       "C.ORDC_FechaELAB ORDER BY C.SMSC_FolioORC, D.SMSD_Cuenta, D.SMSD_CCostos")
            .arg(ImporteComprometidoRenglon(sinIVA), QString::fromLatin1(kUneCancelacionRenglon)),
        QStringLiteral("C.SMSC_FolioORC"),
        {},
        [&compromisos](const db::Recordset& rs) {
            QList<PendienteOrden>& pendiente = compromisos[MenuModulo::NzLargo(rs.value(0))];
            const QString cuenta = MenuModulo::NzTexto(rs.value(1));
            const QString ccosto = MenuModulo::NzTexto(rs.value(2));
            const QDate fecha = MenuModulo::NzFecha(rs.value(3)).date();
            const Decimal importe = MenuModulo::NzDecimal(rs.value(4)).rounded(4);
            for (PendienteOrden& p : pendiente)
                if (p.cuenta == cuenta && p.ccosto == ccosto) {
                    p.importe += importe;
                    return;
                }
            pendiente.append({cuenta, ccosto, fecha.year() * 100 + fecha.month(), importe});
        }};
}

QHash<qint32, QList<PendienteOrden>> CompromisoDeOrdenes(db::Connection& cnn, const QList<qint32>& ordenes, bool sinIVA)
{
    QHash<qint32, QList<PendienteOrden>> compromisos;
    PorGruposDeFolios(cnn, ordenes, {LecturaCompromisoDeOrdenes(compromisos, sinIVA)});
    return compromisos;
}

LecturaDeFolios LecturaEntradasDeOrdenes(QHash<qint32, QList<EntradaDeOrden>>& entradas)
{
    // Found by the orders' index: the plus signs keep a planner from walking the key's first
    // columns instead, which hold nearly every receipt of the company.
    return {QStringLiteral("SELECT COC_Folio, CEC_Folio, CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra "
                           "WHERE +EMP_Clave = ? AND +CEC_ForClave = ? AND CEC_Estatus = 'A' AND %1"),
            QStringLiteral("COC_Folio"),
            {gEmpClave, kFormaEntradaCompra},
            [&entradas](const db::Recordset& rs) {
                entradas[MenuModulo::NzLargo(rs.value(0))].append(
                    {MenuModulo::NzLargo(rs.value(1)), MenuModulo::NzLargo(rs.value(2)) == 1});
            }};
}

QHash<qint32, QList<EntradaDeOrden>> EntradasDeOrdenes(db::Connection& cnn, const QList<qint32>& ordenes)
{
    QHash<qint32, QList<EntradaDeOrden>> entradas;
    PorGruposDeFolios(cnn, ordenes, {LecturaEntradasDeOrdenes(entradas)});
    return entradas;
}

QString CuentaGastosAparte(db::Connection& cnn)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PAR_CtaGastosPorPagar FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?"),
        {gEmpClave});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
}

std::optional<Decimal> AdeudoDeOrden(db::Connection& cnn, qint32 orden)
{
    QList<qint32> folios;
    for (const EntradaDeOrden& e : EntradasDeOrdenes(cnn, {orden}).value(orden))
        folios << e.folio;
    if (folios.isEmpty()) return std::nullopt;
    LeeImportesEntradas(cnn, folios);
    const bool aparte = !CuentaGastosAparte(cnn).isEmpty();
    Decimal adeudo;
    for (qint32 folio : folios)
        if (const std::optional<ImportesEntrada> e = LeeImportesEntrada(cnn, folio))
            adeudo += e->adeudoProveedor(aparte);
    return adeudo;
}

QList<PendienteOrden> PendienteDeOrden(db::Connection& cnn, qint32 orden)
{
    const OrdenesDelDia* dia = OrdenesDelDia::De(cnn);
    if (dia && !dia->Conoce(orden)) dia = nullptr;
    // What the order's lines commit, less what the cancellation of their pending part released.
    QList<PendienteOrden> pendiente =
        dia ? dia->Compromete(orden) : CompromisoDeOrdenes(cnn, {orden}, SeparaIVA(cnn)).value(orden);
    QList<qint32> posteadas;
    if (dia)
        posteadas = dia->Posteadas(orden);
    else
        for (const EntradaDeOrden& e : EntradasDeOrdenes(cnn, {orden}).value(orden))
            if (e.posteada) posteadas << e.folio;
    LeeImportesEntradas(cnn, posteadas);
    for (qint32 folio : posteadas)
        if (const std::optional<ImportesEntrada> e = LeeImportesEntrada(cnn, folio))
            for (const ImportesEntrada::Compromiso& c : e->compromisos)
                for (PendienteOrden& p : pendiente)
                    if (p.cuenta == c.cuenta && p.ccosto == c.ccosto) {
                        p.importe -= c.importe;
                        break;
                    }
    return pendiente;
}

} // namespace talvero::Polizas
