// A stored purchase receipt's amounts, from its header in cents, spread over its warehouses and
// over the accounts of its order.
#include "accounting/importesentrada.h"

#include "accounting/procedures.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QHash>
#include <QMap>

namespace talvero::Polizas {

namespace {

constexpr int kFormaEntradaCompra = 1;

// The header's columns that add up to TOTAL ENTRADA, and those of them that are tax.
const char* const kImportes[] = {"CEC_ImporteProductos", "CEC_FleteFacturado", "CEC_FleteXPagar",
                                 "CEC_Maniobras",        "CEC_OtrosGastos",    "CEC_GastosdeImportacion",
                                 "CEC_AgenciaAduanal"};
const char* const kImpuestos[] = {"CEC_Impuesto1Productos", "CEC_Impuesto2Productos", "CEC_IVAFleteFacturado",
                                  "CEC_IVAFleteXPagar",     "CEC_IVAManiobras",       "CEC_IVAOtrosGastos",
                                  "CEC_IVAGastosdeImportacion", "CEC_IVAAgenciaAduanal"};

} // namespace

QList<Decimal> Reparte(const Decimal& importe, const QList<Decimal>& pesos)
{
    QList<Decimal> partes;
    if (pesos.isEmpty()) return partes;
    Decimal suma;
    for (const Decimal& p : pesos) suma += p;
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

thread_local RecuerdaImportesEntrada* tRecuerda = nullptr;

std::optional<ImportesEntrada> Lee(db::Connection& cnn, qint32 folio)
{
    QStringList columnas;
    for (const char* c : kImportes) columnas << QString::fromLatin1(c);
    for (const char* c : kImpuestos) columnas << QString::fromLatin1(c);
    // The header, the company's VAT setting and the lines in one statement (one round trip on a
    // server): the header's columns repeat on each line, and a receipt without lines comes as one
    // row whose line columns are Null.
    const int importes = int(std::size(kImportes));
    const int linea = int(columnas.size()) + 2;
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT COALESCE(C.COC_Folio, 0), C.%1, (SELECT PAR_SepararIVA FROM GEN_Empresa_Parametros "
                       "WHERE PAR_ClaveEmpresa = ?), D.CEC_Folio, D.ALM_Clave, D.PRD_Codigo, D.DEC_Total FROM "
                       "INV_CuerpoEntradaCompra C LEFT JOIN INV_DetalleEntradaCompra D ON D.EMP_Clave = C.EMP_Clave "
                       "AND D.CEC_ForClave = C.CEC_ForClave AND D.CEC_Folio = C.CEC_Folio WHERE C.EMP_Clave = ? AND "
                       "C.CEC_ForClave = ? AND C.CEC_Folio = ? ORDER BY D.DEC_Consecutivo")
            .arg(columnas.join(QStringLiteral(", C."))),
        {gEmpClave, gEmpClave, kFormaEntradaCompra, folio});
    if (rs.eof()) return std::nullopt;
    ImportesEntrada e;
    e.folio = folio;
    e.orden = MenuModulo::NzLargo(rs.value(0));
    for (int i = 0; i < columnas.size(); ++i) {
        const Decimal valor = MenuModulo::NzDecimal(rs.value(i + 1)).rounded(2);
        e.total += valor;
        if (i >= importes) e.iva += valor;
    }
    e.ivaSeparado = MenuModulo::NzLargo(rs.value(linea - 1)) == 1;

    // The lines, weighed by their amounts.
    struct Linea {
        int almacen;
        QString producto;
        Decimal peso;
    };
    QList<Linea> lineas;
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(linea).isNull())
            lineas.append({int(MenuModulo::NzLargo(rs.value(linea + 1))), MenuModulo::NzTexto(rs.value(linea + 2)).trimmed(),
                           MenuModulo::NzDecimal(rs.value(linea + 3)).abs()});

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
    for (qsizetype i = 0; i < almacenes.size(); ++i) e.almacenes.append({almacenes.at(i), valores.at(i)});

    // By the account of the order line of each product (its first line when it has several).
    if (e.orden == 0) return e;
    // The order's date and ledger account with its lines, in one statement as above.
    db::Recordset orden = cnn.execute(
        QStringLiteral("SELECT O.ORDC_FechaELAB, S.SMSC_CuentaMayor, D.SMSC_FolioORC, D.PRD_Codigo, D.SMSD_Cuenta, "
                       "D.SMSD_CCostos, D.SMSD_Partida FROM COM_OrdenCOMPRA O LEFT JOIN COM_SolicMaterialC S ON "
                       "S.SMSC_Consecutivo = O.SMSC_Consecutivo LEFT JOIN COM_OrdenCOMPRAD D ON D.SMSC_FolioORC = "
                       "O.SMSC_FolioORC WHERE O.SMSC_FolioORC = ? ORDER BY D.ORDC_Renglon"),
        {e.orden});
    if (orden.eof()) return e;
    const QDate fecha = MenuModulo::NzFecha(orden.value(0)).date();
    const QString cuentaMayor = MenuModulo::NzTexto(orden.value(1));
    struct Cuenta {
        QString cuenta, ccosto, partida;
    };
    QHash<QString, Cuenta> cuentaDe;
    for (; !orden.eof(); orden.moveNext()) {
        if (orden.value(2).isNull()) continue;
        const QString producto = MenuModulo::NzTexto(orden.value(3)).trimmed();
        if (!cuentaDe.contains(producto))
            cuentaDe.insert(producto, {MenuModulo::NzTexto(orden.value(4)), MenuModulo::NzTexto(orden.value(5)),
                                       MenuModulo::NzTexto(orden.value(6))});
    }
    QList<ImportesEntrada::Compromiso> grupos;
    QList<Decimal> pesos;
    for (const Linea& l : lineas) {
        const auto c = cuentaDe.constFind(l.producto);
        if (c == cuentaDe.cend()) continue;
        qsizetype i = 0;
        while (i < grupos.size() && !(grupos.at(i).cuenta == c->cuenta && grupos.at(i).ccosto == c->ccosto &&
                                      grupos.at(i).partida == c->partida))
            ++i;
        if (i == grupos.size()) {
            grupos.append({c->cuenta, c->ccosto, c->partida, cuentaMayor, fecha, {}});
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

} // namespace

RecuerdaImportesEntrada::RecuerdaImportesEntrada() : anterior_(tRecuerda) { tRecuerda = this; }
RecuerdaImportesEntrada::~RecuerdaImportesEntrada() { tRecuerda = anterior_; }

std::optional<ImportesEntrada> LeeImportesEntrada(db::Connection& cnn, qint32 folio)
{
    if (!tRecuerda) return Lee(cnn, folio);
    const QPair<const db::Connection*, qint32> clave{&cnn, folio};
    const auto it = tRecuerda->leidos_.constFind(clave);
    if (it != tRecuerda->leidos_.cend()) return *it;
    std::optional<ImportesEntrada> e = Lee(cnn, folio);
    tRecuerda->leidos_.insert(clave, e);
    return e;
}

QList<PendienteOrden> PendienteDeOrden(db::Connection& cnn, qint32 orden)
{
    const bool sinIVA = SeparaIVA(cnn);
    QList<PendienteOrden> pendiente;
    auto de = [&pendiente](const QString& cuenta, const QString& ccosto) -> PendienteOrden* {
        for (PendienteOrden& p : pendiente)
            if (p.cuenta == cuenta && p.ccosto == ccosto) return &p;
        return nullptr;
    };
    // What the order's lines commit, less what the cancellation of their pending part released.
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT D.SMSD_Cuenta, D.SMSD_CCostos, C.ORDC_FechaELAB, SUM(%1) FROM COM_OrdenCOMPRA C "
                            "INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC %2 WHERE "
                            "C.SMSC_FolioORC = ? GROUP BY D.SMSD_Cuenta, D.SMSD_CCostos, C.ORDC_FechaELAB ORDER BY "
                            "D.SMSD_Cuenta, D.SMSD_CCostos")
                 .arg(ImporteComprometidoRenglon(sinIVA), QString::fromLatin1(kUneCancelacionRenglon)),
             {orden});
         !rs.eof(); rs.moveNext()) {
        const QString cuenta = MenuModulo::NzTexto(rs.value(0));
        const QString ccosto = MenuModulo::NzTexto(rs.value(1));
        const QDate fecha = MenuModulo::NzFecha(rs.value(2)).date();
        const Decimal importe = MenuModulo::NzDecimal(rs.value(3)).rounded(4);
        if (PendienteOrden* p = de(cuenta, ccosto))
            p->importe += importe;
        else
            pendiente.append({cuenta, ccosto, fecha.year() * 100 + fecha.month(), importe});
    }
    QList<qint32> posteadas;
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT CEC_Folio FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_ForClave = ? "
                            "AND COC_Folio = ? AND CEC_Estatus = 'A' AND CEC_PolizaGenerada = 1"),
             {gEmpClave, kFormaEntradaCompra, orden});
         !rs.eof(); rs.moveNext())
        posteadas << MenuModulo::NzLargo(rs.value(0));
    for (qint32 folio : posteadas)
        if (const std::optional<ImportesEntrada> e = LeeImportesEntrada(cnn, folio))
            for (const ImportesEntrada::Compromiso& c : e->compromisos)
                if (PendienteOrden* p = de(c.cuenta, c.ccosto)) p->importe -= c.importe;
    return pendiente;
}

} // namespace talvero::Polizas
