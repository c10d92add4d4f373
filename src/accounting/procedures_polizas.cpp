// The company-database procedures of the journal postings: the ten line sources of the posting
// windows, the paid mark of a purchase order, the commitment report and the release of an
// order's commitment.
//
// Line sources. Each gives, for one day, balanced lines of the documents not yet posted, with the
// columns the writer reads (Cuenta, CentroCosto, Concepto, tipo "C" charge / "A" credit, TOTAL,
// Senal, DatosSAT) and the document each line comes from (TipoDocumento, Documento), so that the
// entry's after-entry step marks exactly what the entry posted:
//   - entries (CON_SP_PolizaEntradas): each processed, unposted receipt charges the account of
//     the warehouse of its lines (ALM_CuentaContab) with their amount before VAT and the
//     company's VAT account (PAR_CuentaIVA) with the VAT, against its supplier's account
//     (PRO_CuentaContab) for the total; without a VAT account the warehouse takes the total;
//   - exits (INV_DatosPolizaSalida_Destinos / _Almacen): each processed, unposted requisition
//     charges the account and cost centre of its lines (DRQ_Cuenta, DRQ_CCosto) against its
//     warehouse's account;
//   - cash office (CON_SP_PolizaPagosCaja): each payment charges the supplier's account against
//     the cash office's (PAR_CtaCajaPagadora);
//   - official receipts (CON_SP_PolizaRecibosOficiales): each receipt committed that day charges
//     the accounts of its lines and its VAT account against its withholdings' accounts (each its
//     share) and the supplier's account (or the account to be proved) for the rest;
//   - direct orders (CON_SP_PolizaOCDirectas): each order with a payment request of that day
//     charges its lines' accounts and the VAT account against its supplier's account;
//   - budget moments (CON_SP_PolizaCompromiso, _CtasOrden, _Ejercido, _Pagado): each document of
//     the moment (orders issued, orders issued in memorandum accounts, receipts processed,
//     orders paid in total) charges and credits the moment's accounts of CON_CuentasMomento;
//     a moment without accounts gives nothing. These mark nothing: the documents already in
//     CON_PolizasGeneradas for their window are skipped.
#include "accounting/importesentrada.h"
#include "accounting/ordenesdeldia.h"
#include "accounting/polizas.h"
#include "accounting/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <tuple>

namespace talvero {

namespace {

using Polizas::InicioDelDia;
using Polizas::TextoNoNulo;
using Polizas::documento::Entrada;
using Polizas::documento::OrdenCompra;
using Polizas::documento::PagoCaja;
using Polizas::documento::ReciboOficial;
using Polizas::documento::Requisicion;

QDate diaDe(const QVariant& v)
{
    return MenuModulo::NzFecha(v).date();
}
Decimal importe(const QVariant& v)
{
    return MenuModulo::NzDecimal(v);
}

// The lines a source gives.
class Lineas {
public:
    void agrega(const QString& cuenta, const QString& ccosto, const QString& concepto, const char* tipo,
                const Decimal& total, int tipoDocumento, qint32 documento, const QString& senal = {},
                const QString& datosSAT = {})
    {
        filas_.append({TextoNoNulo(cuenta), TextoNoNulo(ccosto), TextoNoNulo(concepto), QString::fromLatin1(tipo),
                       QVariant::fromValue(total), TextoNoNulo(senal), TextoNoNulo(datosSAT), tipoDocumento,
                       documento});
    }
    db::Recordset recordset() const
    {
        return db::Recordset({QStringLiteral("Cuenta"), QStringLiteral("CentroCosto"), QStringLiteral("Concepto"),
                              QStringLiteral("tipo"), QStringLiteral("TOTAL"), QStringLiteral("Senal"),
                              QStringLiteral("DatosSAT"), QStringLiteral("TipoDocumento"), QStringLiteral("Documento")},
                             filas_);
    }

private:
    QList<QVariantList> filas_;
};

// An account of the company's posting settings (GEN_Empresa_Parametros): its read (to go with
// others), the account a read gives ('' when unset), and both at once.
db::Connection::Sentencia lecturaParametro(const QString& columna)
{
    return {QStringLiteral("SELECT %1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?").arg(columna),
            {gEmpClave}};
}
QString cuentaLeida(const db::Recordset& rs)
{
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}
QString cuentaParametro(db::Connection& cnn, const QString& columna)
{
    const db::Connection::Sentencia lectura = lecturaParametro(columna);
    return cuentaLeida(cnn.execute(lectura.sql, lectura.params));
}

// The fiscal data of payable documents' first live invoice with a fiscal stamp: its UUID, the
// issuer's tax id and the invoice's total, separated by "|", by folio, into `datos`; none for a
// document without one. A day's documents in one statement.
Polizas::LecturaDeFolios lecturaDatosFiscales(int tipoFactura, QHash<qint32, QString>& datos)
{
    return {QStringLiteral("SELECT CXP_Folio, CXP_UUID, CXP_RFC, CXP_TotalCFDI FROM CXP_DetalleFacturas WHERE "
                           "EMP_Clave = ? AND CXP_Tipo = ? AND CXP_Estatus <> 'B' AND CXP_UUID <> '' AND %1 "
                           "ORDER BY CXP_Folio, CXP_Id"),
            QStringLiteral("CXP_Folio"),
            {Polizas::EmpresaDeFacturas(tipoFactura, gEmpClave), tipoFactura},
            [&datos](const db::Recordset& rs) {
                const qint32 folio = MenuModulo::NzLargo(rs.value(0));
                if (!datos.contains(folio))
                    datos.insert(folio, MenuModulo::NzTexto(rs.value(1)) + u'|' + MenuModulo::NzTexto(rs.value(2)) +
                                            u'|' + importe(rs.value(3)).toString(2));
            }};
}
QHash<qint32, QString> datosFiscales(db::Connection& cnn, int tipoFactura, const QList<qint32>& folios)
{
    QHash<qint32, QString> datos;
    Polizas::PorGruposDeFolios(cnn, folios, {lecturaDatosFiscales(tipoFactura, datos)});
    return datos;
}
// One document's; '' when it has none.
QString datosFiscales(db::Connection& cnn, int tipoFactura, qint32 folio)
{
    return datosFiscales(cnn, tipoFactura, QList<qint32>{folio}).value(folio);
}

// "NOT EXISTS" of the documents a window already posted: its values are the company, the window
// and (unless the kind is an expression of the query) the document kind.
QString noPublicado(const QString& columnaDocumento, const QString& tipoDocumento = QStringLiteral("?"))
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM CON_PolizasGeneradas G WHERE G.EMP_Clave = ? AND "
                          "G.CPG_Ventana = ? AND G.CPG_TipoDocumento = %1 AND G.CPG_Documento = %2)")
        .arg(tipoDocumento, columnaDocumento);
}

// ---- Inventory entries and exits -------------------------------------------------------------

// CON_SP_PolizaEntradas (day, first warehouse, last warehouse): each processed receipt of the
// day with a line in the range, whole: its warehouses debited with its value, its VAT apart when
// the company separates it and has a VAT account, and its supplier credited with what the receipt
// window showed as TOTAL ENTRADA (accounting/importesentrada.h), less the expenses billed apart
// where the company names an account for them, which takes them.
db::Recordset polizaEntradas(db::Connection& cnn, const QVariantList& args)
{
    const QDate dia = diaDe(args.value(0));
    // The day's receipts with their suppliers, the VAT account and the accounts of the company's
    // warehouses (a company has a few; '' for one that is not there), read together: one round
    // trip on a server inside the day's transaction.
    QList<db::Recordset> leidas = cnn.executeBatchAll(
        {{QStringLiteral(
              "SELECT C.CEC_Folio, P.PRO_CuentaContab, P.PRO_Nombre FROM INV_CuerpoEntradaCompra C LEFT JOIN "
              "GEN_Proveedor P ON P.PRO_Clave = C.PRO_Clave WHERE C.EMP_Clave = ? AND C.CEC_ForClave = ? AND "
              "C.CEC_Estatus = 'A' AND C.CEC_PolizaGenerada = 0 AND C.CEC_Fecha >= ? AND C.CEC_Fecha < ? AND EXISTS "
              "(SELECT 1 FROM INV_DetalleEntradaCompra D WHERE D.EMP_Clave = C.EMP_Clave AND D.CEC_ForClave = "
              "C.CEC_ForClave AND D.CEC_Folio = C.CEC_Folio AND D.ALM_Clave >= ? AND D.ALM_Clave <= ?) ORDER BY "
              "C.CEC_Folio"),
          {gEmpClave, Polizas::kFormaEntradaCompra, InicioDelDia(dia), InicioDelDia(dia.addDays(1)),
           MenuModulo::NzLargo(args.value(1)), MenuModulo::NzLargo(args.value(2))}},
         lecturaParametro(QStringLiteral("PAR_CuentaIVA")),
         {QStringLiteral("SELECT ALM_Clave, ALM_CuentaContab FROM INV_Almacen WHERE EMP_Clave = ?"), {gEmpClave}},
         lecturaParametro(QStringLiteral("PAR_CtaGastosPorPagar"))});
    struct Proveedor {
        QString cuenta;
        QString nombre;
    };
    QList<std::pair<qint32, Proveedor>> entradas;
    for (db::Recordset& rs = leidas[0]; !rs.eof(); rs.moveNext())
        entradas.append(
            {MenuModulo::NzLargo(rs.value(0)), {MenuModulo::NzTexto(rs.value(1)), MenuModulo::NzTexto(rs.value(2))}});
    const QString cuentaIVA = cuentaLeida(leidas[1]);
    const QString cuentaGastos = cuentaLeida(leidas[3]).trimmed();
    QHash<int, QString> cuentasAlmacen;
    for (db::Recordset& rs = leidas[2]; !rs.eof(); rs.moveNext())
        cuentasAlmacen.insert(int(MenuModulo::NzLargo(rs.value(0))), MenuModulo::NzTexto(rs.value(1)));
    // The day's receipts and their invoices are read at once.
    QList<qint32> folios;
    for (const auto& entrada : entradas)
        folios << entrada.first;
    QHash<qint32, QString> fiscales;
    Polizas::LeeImportesEntradas(cnn, folios, {lecturaDatosFiscales(1, fiscales)});
    Lineas lineas;
    for (const auto& [folio, prov] : entradas) {
        const std::optional<Polizas::ImportesEntrada> e = Polizas::LeeImportesEntrada(cnn, folio);
        if (!e || e->almacenes.isEmpty()) continue;
        const QString concepto = QStringLiteral("ENTRADA %1 %2").arg(folio).arg(prov.nombre);
        const QString senal = QStringLiteral("E%1").arg(folio);
        // Without a VAT account the tax stays with the goods, as it does in the stock of a
        // company that does not separate it.
        const bool ivaAparte = e->ivaSeparado && !cuentaIVA.isEmpty() && !e->iva.isZero();
        QList<Decimal> pesos;
        for (const auto& a : e->almacenes)
            pesos << a.importe;
        const QList<Decimal> cargos = Polizas::Reparte(ivaAparte ? e->total - e->iva : e->total, pesos);
        for (qsizetype i = 0; i < e->almacenes.size(); ++i)
            lineas.agrega(cuentasAlmacen.value(e->almacenes.at(i).almacen), {}, concepto, "C", cargos.at(i), Entrada,
                          folio, senal);
        if (ivaAparte) lineas.agrega(cuentaIVA, {}, concepto, "C", e->iva, Entrada, folio, senal);
        // The supplier is credited with what he is owed; the expenses billed apart, where the
        // company names their account, are owed to whoever bills them.
        const Decimal adeudo = e->adeudoProveedor(!cuentaGastos.isEmpty());
        lineas.agrega(prov.cuenta, {}, concepto, "A", adeudo, Entrada, folio, senal, fiscales.value(folio));
        if (e->total != adeudo)
            lineas.agrega(cuentaGastos, {}, concepto, "A", e->total - adeudo, Entrada, folio, senal);
    }
    return lineas.recordset();
}

// The requisitions that issued goods between two days (first and last warehouse, customer
// flag): with cargos their lines by account and cost centre, otherwise their warehouse's account.
db::Recordset polizaSalida(db::Connection& cnn, const QVariantList& args, bool cargos)
{
    const QDate desde = diaDe(args.value(0));
    const QDate hasta = diaDe(args.value(1));
    const bool porDestino = MenuModulo::NzLargo(args.value(4)) == 1;
    const QString comunes = QStringLiteral(
        "FROM INV_CuerpoRequisicion C INNER JOIN INV_DetalleRequisicion D ON C.EMP_Clave = D.EMP_Clave AND "
        "C.FOR_Clave = D.FOR_Clave AND C.CRQ_Folio = D.CRQ_Folio INNER JOIN INV_Almacen A ON "
        "A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave LEFT JOIN INV_TipoOrigenDestino T ON "
        "T.TOD_Clave = C.TOD_Clave WHERE C.EMP_Clave = ? AND C.CRQ_Estatus = 'A' AND C.TES_Tipo = 'S' AND "
        "C.CRQ_PolizaGenerada = 0 AND C.CRQ_Fecha >= ? AND C.CRQ_Fecha < ? AND C.ALM_Clave >= ? AND "
        "C.ALM_Clave <= ? ");
    const QString sql =
        cargos
            ? QStringLiteral("SELECT C.CRQ_Folio, T.TOD_Descripcion, D.DRQ_Cuenta AS Cuenta, D.DRQ_CCosto AS CCosto, "
                             "SUM(D.DRQ_Importe) AS Importe ") +
                  comunes +
                  QStringLiteral("GROUP BY C.CRQ_Folio, T.TOD_Descripcion, D.DRQ_Cuenta, D.DRQ_CCosto "
                                 "ORDER BY C.CRQ_Folio, D.DRQ_Cuenta, D.DRQ_CCosto")
            : QStringLiteral("SELECT C.CRQ_Folio, T.TOD_Descripcion, A.ALM_CuentaContab AS Cuenta, '' AS CCosto, "
                             "SUM(D.DRQ_Importe) AS Importe ") +
                  comunes +
                  QStringLiteral("GROUP BY C.CRQ_Folio, T.TOD_Descripcion, A.ALM_CuentaContab ORDER BY C.CRQ_Folio");
    Lineas lineas;
    for (db::Recordset rs = cnn.execute(sql, {gEmpClave, InicioDelDia(desde), InicioDelDia(hasta.addDays(1)),
                                              MenuModulo::NzLargo(args.value(2)), MenuModulo::NzLargo(args.value(3))});
         !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("CRQ_Folio")));
        // The customer who asks for it sees the destination in the concept.
        const QString concepto = porDestino ? MenuModulo::NzTexto(rs.value(QStringLiteral("TOD_Descripcion")))
                                            : QStringLiteral("SALIDA %1").arg(folio);
        lineas.agrega(MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))),
                      MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto"))), concepto, cargos ? "C" : "A",
                      importe(rs.value(QStringLiteral("Importe"))), Requisicion, folio);
    }
    return lineas.recordset();
}

db::Recordset salidaDestinos(db::Connection& cnn, const QVariantList& args)
{
    return polizaSalida(cnn, args, true);
}
db::Recordset salidaAlmacen(db::Connection& cnn, const QVariantList& args)
{
    return polizaSalida(cnn, args, false);
}

// ---- Payables --------------------------------------------------------------------------------

// CON_SP_PolizaPagosCaja (day).
db::Recordset polizaPagosCaja(db::Connection& cnn, const QVariantList& args)
{
    const QDate dia = diaDe(args.value(0));
    const QString cuentaCaja = cuentaParametro(cnn, QStringLiteral("PAR_CtaCajaPagadora"));
    Lineas lineas;
    static const char* kClases[] = {"", "OC", "RO", "OC ANT.", "RO ANT."};
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT CPD_TipoDoc, CPD_FolioDoc, CPD_Beneficiario, CPD_CtaProveedor, CPD_Total "
                            "FROM CXP_CajaPagadoraPagoDet WHERE CPD_Estatus <> 'C' AND CPD_Fecha >= ? AND "
                            "CPD_Fecha < ? AND ") +
                 noPublicado(QStringLiteral("CPD_FolioDoc"), QStringLiteral("CPD_TipoDoc + %1").arg(PagoCaja)) +
                 QStringLiteral(" ORDER BY CPD_TipoDoc, CPD_FolioDoc"),
             {InicioDelDia(dia), InicioDelDia(dia.addDays(1)), gEmpClave, QStringLiteral("Cont_PolizaPagosCaja")});
         !rs.eof(); rs.moveNext()) {
        const int clase = MenuModulo::NzEntero(rs.value(0));
        const qint32 folio = MenuModulo::NzLargo(rs.value(1));
        const Decimal total = importe(rs.value(4));
        const QString concepto = QStringLiteral("CAJA %1 %2 %3")
                                     .arg(QString::fromLatin1(clase >= 1 && clase <= 4 ? kClases[clase] : ""))
                                     .arg(folio)
                                     .arg(MenuModulo::NzTexto(rs.value(2)));
        lineas.agrega(MenuModulo::NzTexto(rs.value(3)), {}, concepto, "C", total, PagoCaja + clase, folio);
        lineas.agrega(cuentaCaja, {}, concepto, "A", total, PagoCaja + clase, folio);
    }
    return lineas.recordset();
}

// CON_SP_PolizaRecibosOficiales (day, folio or 0).
db::Recordset polizaRecibosOficiales(db::Connection& cnn, const QVariantList& args)
{
    const QDate dia = diaDe(args.value(0));
    const qint32 soloFolio = MenuModulo::NzLargo(args.value(1));
    QString sql = QStringLiteral(
        "SELECT C.SPA_Folio, C.SPA_Beneficiario, C.SPA_CuentaProv, C.SPA_CuentaXComprobar, C.SPA_CuentaIVA, "
        "C.SPA_ImporteIVA, D.SPD_Cuenta, D.SPD_CCosto, D.SPD_ImporteActual FROM COM_CorviReciboSolicPago C "
        "INNER JOIN COM_CorviReciboSolicPagoD D ON C.SPA_Folio = D.SPA_Folio WHERE C.SPA_Estatus <> 'B' AND "
        "C.SPA_Poliza = '' AND C.SPA_TipoPol = '' AND C.SPA_Tipo <> 2 AND C.SPA_FechaComprometido >= ? AND "
        "C.SPA_FechaComprometido < ?");
    QVariantList valores{InicioDelDia(dia), InicioDelDia(dia.addDays(1))};
    if (soloFolio != 0) {
        sql += QStringLiteral(" AND C.SPA_Folio = ?");
        valores << soloFolio;
    }
    sql += QStringLiteral(" ORDER BY C.SPA_Folio, D.SPD_Id");
    // The day's withholdings by receipt, account by account, read in one statement.
    QString sqlRet = QStringLiteral(
        "SELECT R.SPA_Folio, R.SPA_CuentaRet, SUM(R.SPA_Importe) FROM COM_CorviReciboSolicPagoRet R INNER JOIN "
        "COM_CorviReciboSolicPago C ON C.SPA_Folio = R.SPA_Folio WHERE C.SPA_Estatus <> 'B' AND C.SPA_Poliza = '' "
        "AND C.SPA_TipoPol = '' AND C.SPA_Tipo <> 2 AND C.SPA_FechaComprometido >= ? AND "
        "C.SPA_FechaComprometido < ?");
    if (soloFolio != 0) sqlRet += QStringLiteral(" AND C.SPA_Folio = ?");
    sqlRet += QStringLiteral(" GROUP BY R.SPA_Folio, R.SPA_CuentaRet HAVING SUM(R.SPA_Importe) <> 0 ORDER BY "
                             "R.SPA_Folio, R.SPA_CuentaRet");
    QHash<qint32, QList<std::pair<QString, Decimal>>> retenciones;
    for (db::Recordset ret = cnn.execute(sqlRet, valores); !ret.eof(); ret.moveNext())
        retenciones[MenuModulo::NzLargo(ret.value(0))].append(
            {MenuModulo::NzTexto(ret.value(1)), importe(ret.value(2)).rounded(2)});
    Lineas lineas;
    db::Recordset rs = cnn.execute(sql, valores);
    while (!rs.eof()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("SPA_Folio")));
        const QString beneficiario = MenuModulo::NzTexto(rs.value(QStringLiteral("SPA_Beneficiario")));
        const QString concepto = QStringLiteral("R.O. %1 %2").arg(folio).arg(beneficiario);
        const QString senal = QStringLiteral("RO%1").arg(folio);
        QString acreedora = MenuModulo::NzTexto(rs.value(QStringLiteral("SPA_CuentaProv")));
        if (acreedora.isEmpty()) acreedora = MenuModulo::NzTexto(rs.value(QStringLiteral("SPA_CuentaXComprobar")));
        const QString cuentaIVA = MenuModulo::NzTexto(rs.value(QStringLiteral("SPA_CuentaIVA")));
        const Decimal iva = cuentaIVA.isEmpty() ? Decimal() : importe(rs.value(QStringLiteral("SPA_ImporteIVA")));
        Decimal total;
        for (; !rs.eof() && MenuModulo::NzLargo(rs.value(QStringLiteral("SPA_Folio"))) == folio; rs.moveNext()) {
            const Decimal linea = importe(rs.value(QStringLiteral("SPD_ImporteActual")));
            lineas.agrega(MenuModulo::NzTexto(rs.value(QStringLiteral("SPD_Cuenta"))),
                          MenuModulo::NzTexto(rs.value(QStringLiteral("SPD_CCosto"))), concepto, "C", linea,
                          ReciboOficial, folio, senal);
            total += linea;
        }
        if (!iva.isZero()) lineas.agrega(cuentaIVA, {}, concepto, "C", iva, ReciboOficial, folio, senal);
        // Each withholding is owed to its own account: the creditor gets the net, which is what
        // the receipt's payment pays.
        Decimal retenido;
        for (const auto& [cuenta, monto] : retenciones.value(folio)) {
            lineas.agrega(cuenta, {}, concepto, "A", monto, ReciboOficial, folio, senal);
            retenido += monto;
        }
        lineas.agrega(acreedora, {}, concepto, "A", total + iva - retenido, ReciboOficial, folio, senal,
                      datosFiscales(cnn, 2, folio));
    }
    return lineas.recordset();
}

// CON_SP_PolizaOCDirectas (day).
db::Recordset polizaOCDirectas(db::Connection& cnn, const QVariantList& args)
{
    const QDate dia = diaDe(args.value(0));
    const QString cuentaIVA = cuentaParametro(cnn, QStringLiteral("PAR_CuentaIVA"));
    Lineas lineas;
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT C.SMSC_FolioORC, P.PRO_Nombre, P.PRO_CuentaContab, D.SMSD_Cuenta, D.SMSD_CCostos, "
                       "SUM(D.ORDC_Importe) AS Importe, SUM(D.ORDC_Total) AS Total FROM COM_OrdenCOMPRA C "
                       "INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC "
                       "INNER JOIN COM_OrdenCompraSolPago S ON S.SPA_FolioOC = C.SMSC_FolioORC "
                       "LEFT JOIN GEN_Proveedor P ON P.PRO_Clave = C.PRO_Clave WHERE C.ORDC_EstatusC <> 'C' AND "
                       "S.SPA_Fecha >= ? AND S.SPA_Fecha < ? AND NOT EXISTS (SELECT 1 FROM COM_OrdenCompraPagada OP "
                       "WHERE "
                       "OP.PAG_FolioOC = C.SMSC_FolioORC AND OP.PAG_Estatus = 'T') GROUP BY C.SMSC_FolioORC, "
                       "P.PRO_Nombre, "
                       "P.PRO_CuentaContab, D.SMSD_Cuenta, D.SMSD_CCostos ORDER BY C.SMSC_FolioORC, D.SMSD_Cuenta, "
                       "D.SMSD_CCostos"),
        {InicioDelDia(dia), InicioDelDia(dia.addDays(1))});
    while (!rs.eof()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("SMSC_FolioORC")));
        const QString concepto =
            QStringLiteral("O.C. %1 %2").arg(folio).arg(MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre"))));
        const QString cuentaProveedor = MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_CuentaContab")));
        const QString senal = QStringLiteral("OC%1").arg(folio);
        Decimal subtotal, total;
        for (; !rs.eof() && MenuModulo::NzLargo(rs.value(QStringLiteral("SMSC_FolioORC"))) == folio; rs.moveNext()) {
            const Decimal sub = importe(rs.value(QStringLiteral("Importe")));
            const Decimal tot = importe(rs.value(QStringLiteral("Total")));
            lineas.agrega(MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_Cuenta"))),
                          MenuModulo::NzTexto(rs.value(QStringLiteral("SMSD_CCostos"))), concepto, "C",
                          cuentaIVA.isEmpty() ? tot : sub, OrdenCompra, folio, senal);
            subtotal += sub;
            total += tot;
        }
        const Decimal iva = total - subtotal;
        if (!cuentaIVA.isEmpty() && !iva.isZero())
            lineas.agrega(cuentaIVA, {}, concepto, "C", iva, OrdenCompra, folio, senal);
        lineas.agrega(cuentaProveedor, {}, concepto, "A", total, OrdenCompra, folio, senal,
                      datosFiscales(cnn, 3, folio));
    }
    return lineas.recordset();
}

// ---- Budget moments --------------------------------------------------------------------------

// One moment: its accounts, and its documents of the day not yet posted by its window.
db::Recordset polizaMomento(db::Connection& cnn, const QVariantList& args, const QString& momento,
                            const QString& ventana, int tipoDocumento, const QString& consulta, const QString& prefijo,
                            bool conEmpresa)
{
    db::Recordset cuentas =
        cnn.execute(QStringLiteral("SELECT CMO_CuentaCargo, CMO_CuentaAbono FROM CON_CuentasMomento "
                                   "WHERE EMP_Clave = ? AND CMO_Momento = ?"),
                    {gEmpClave, momento});
    Lineas lineas;
    if (cuentas.eof()) return lineas.recordset();
    const QString cargo = MenuModulo::NzTexto(cuentas.value(0));
    const QString abono = MenuModulo::NzTexto(cuentas.value(1));
    if (cargo.isEmpty() || abono.isEmpty()) return lineas.recordset();
    const QDate dia = diaDe(args.value(0));
    QVariantList valores;
    if (conEmpresa) valores << gEmpClave;
    valores << InicioDelDia(dia) << InicioDelDia(dia.addDays(1)) << gEmpClave << ventana << tipoDocumento;
    for (db::Recordset rs = cnn.execute(consulta, valores); !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("Folio")));
        const QString ccosto = MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto")));
        const Decimal total = importe(rs.value(QStringLiteral("Importe")));
        const QString concepto = prefijo + QString::number(folio);
        lineas.agrega(cargo, ccosto, concepto, "C", total, tipoDocumento, folio);
        lineas.agrega(abono, ccosto, concepto, "A", total, tipoDocumento, folio);
    }
    return lineas.recordset();
}

QString ordenesEmitidas()
{
    return QStringLiteral("SELECT C.SMSC_FolioORC AS Folio, D.SMSD_CCostos AS CCosto, SUM(D.ORDC_Total) AS Importe "
                          "FROM COM_OrdenCOMPRA C INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC "
                          "WHERE C.ORDC_EstatusC <> 'C' AND C.ORDC_FechaELAB >= ? AND C.ORDC_FechaELAB < ? AND ") +
           noPublicado(QStringLiteral("C.SMSC_FolioORC")) +
           QStringLiteral(" GROUP BY C.SMSC_FolioORC, D.SMSD_CCostos ORDER BY C.SMSC_FolioORC, D.SMSD_CCostos");
}

db::Recordset polizaCompromiso(db::Connection& cnn, const QVariantList& args)
{
    return polizaMomento(cnn, args, QStringLiteral("COMPROMETIDO"), QStringLiteral("Cont_PolizaCompromiso"),
                         OrdenCompra, ordenesEmitidas(), QStringLiteral("COMPROMISO O.C. "), false);
}

db::Recordset polizaCtasOrden(db::Connection& cnn, const QVariantList& args)
{
    return polizaMomento(cnn, args, QStringLiteral("CTASORDEN"), QStringLiteral("Cont_PolizaCtasOrden"), OrdenCompra,
                         ordenesEmitidas(), QStringLiteral("CTAS. ORDEN O.C. "), false);
}

db::Recordset polizaEjercido(db::Connection& cnn, const QVariantList& args)
{
    return polizaMomento(
        cnn, args, QStringLiteral("EJERCIDO"), QStringLiteral("Cont_PolizaCtasOrdenEjercido"), Entrada,
        QStringLiteral(
            "SELECT C.CEC_Folio AS Folio, '' AS CCosto, SUM(D.DEC_Total) AS Importe "
            "FROM INV_CuerpoEntradaCompra C INNER JOIN INV_DetalleEntradaCompra D ON C.EMP_Clave = "
            "D.EMP_Clave "
            "AND C.CEC_ForClave = D.CEC_ForClave AND C.CEC_Folio = D.CEC_Folio AND C.CEC_Fecha = D.CEC_Fecha "
            "WHERE C.EMP_Clave = ? AND C.CEC_Estatus = 'A' AND C.CEC_Fecha >= ? AND C.CEC_Fecha < ? AND ") +
            noPublicado(QStringLiteral("C.CEC_Folio")) + QStringLiteral(" GROUP BY C.CEC_Folio ORDER BY C.CEC_Folio"),
        QStringLiteral("EJERCIDO ENTRADA "), true);
}

db::Recordset polizaPagado(db::Connection& cnn, const QVariantList& args)
{
    return polizaMomento(
        cnn, args, QStringLiteral("PAGADO"), QStringLiteral("Cont_PolizaPagado"), OrdenCompra,
        QStringLiteral("SELECT PAG_FolioOC AS Folio, '' AS CCosto, PAG_ImportePagado AS Importe "
                       "FROM COM_OrdenCompraPagada WHERE PAG_Estatus = 'T' AND PAG_FechaPoliza >= ? AND "
                       "PAG_FechaPoliza < ? AND ") +
            noPublicado(QStringLiteral("PAG_FolioOC")) + QStringLiteral(" ORDER BY PAG_FolioOC"),
        QStringLiteral("PAGADO O.C. "), false);
}

// ---- Purchase orders: paid mark, commitment report, release ----------------------------------

// COM_DefineOCPagada (mode, order, status, amount x3, entry number, type, day[, receipt]): mode 1
// records a payment ('T' in total, 'P' in part: the amounts paid in part add up; a payment in
// total is final), mode 0 withdraws the order's payment record.
db::Recordset defineOCPagada(db::Connection& cnn, const QVariantList& args)
{
    const int modo = MenuModulo::NzEntero(args.value(0));
    const qint32 orden = MenuModulo::NzLargo(args.value(1));
    // A day's receipts step holds the row already, and writes it at its end.
    Polizas::OrdenesDelDia* dia = Polizas::OrdenesDelDia::De(cnn);
    if (dia && !dia->Conoce(orden)) dia = nullptr;
    if (modo == 0) {
        if (dia)
            dia->FijaPagada(orden, std::nullopt);
        else
            cnn.execute(QStringLiteral("DELETE FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {orden});
        return {};
    }
    const QString estado = MenuModulo::NzTexto(args.value(2)).toUpper();
    if (estado != QLatin1String("T") && estado != QLatin1String("P"))
        throw db::DbError(db::native::ReferenceViolated,
                          QStringLiteral("COM_DefineOCPagada: estado de pago no válido: ") + estado);
    const Decimal importeOC = importe(args.value(3));
    const Decimal pagado = importe(args.value(4));
    const Decimal pago = importe(args.value(5));
    const QVariant fecha = MenuModulo::NzFecha(args.value(8));
    const QVariantList poliza{MenuModulo::NzLargo(args.value(6)), TextoNoNulo(MenuModulo::NzTexto(args.value(7))),
                              fecha.toDateTime().isValid() ? fecha : QVariant()};
    // The row the order had: a day's receipts step holds it already; otherwise it is held before it
    // is read (both in one round trip on a server), so a payment of another workstation adds to it
    // after this one, never over it.
    std::optional<Polizas::OrdenPagada> actual;
    if (dia) {
        actual = dia->Pagada(orden);
    } else if (const db::Recordset rs = cnn.executeBatch(
                   db::SentenciasDeRetencion(QStringLiteral("COM_OrdenCompraPagada"),
                                             {QStringLiteral("PAG_Estatus"), QStringLiteral("PAG_ImporteOC"),
                                              QStringLiteral("PAG_ImportePagado")},
                                             QStringLiteral("PAG_FolioOC = ?"), {orden}));
               !rs.eof()) {
        actual = Polizas::OrdenPagada{MenuModulo::NzTexto(rs.value(0)), importe(rs.value(1)), importe(rs.value(2))};
    }
    // Paid in total once either says so; a total payment gives the whole paid amount, a partial
    // one adds to what was paid.
    const bool total = estado == QLatin1String("T") || (actual && actual->estatus == QLatin1String("T"));
    const Polizas::OrdenPagada p{total ? QStringLiteral("T") : QStringLiteral("P"),
                                 actual ? actual->importeOC : importeOC,
                                 estado == QLatin1String("T") ? pagado : (actual ? actual->pagado : Decimal()) + pago,
                                 pago,
                                 poliza.at(0).toInt(),
                                 poliza.at(1).toString(),
                                 poliza.at(2),
                                 MenuModulo::NzLargo(args.value(9))};
    if (dia) {
        dia->FijaPagada(orden, p);
        return {};
    }
    if (!actual) {
        cnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, "
                                   "PAG_ImportePagado, PAG_ImportePago, PAG_NoPoliza, PAG_TipoPoliza, PAG_FechaPoliza, "
                                   "PAG_FolioEntrada) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    QVariantList{orden, p.estatus, QVariant::fromValue(p.importeOC), QVariant::fromValue(p.pagado),
                                 QVariant::fromValue(p.pago)} +
                        poliza + QVariantList{p.entrada});
        return {};
    }
    cnn.execute(QStringLiteral("UPDATE COM_OrdenCompraPagada SET PAG_Estatus = ?, PAG_ImportePagado = ?, "
                               "PAG_ImportePago = ?, PAG_NoPoliza = ?, PAG_TipoPoliza = ?, PAG_FechaPoliza = ?, "
                               "PAG_FolioEntrada = ? WHERE PAG_FolioOC = ?"),
                QVariantList{p.estatus, QVariant::fromValue(p.pagado), QVariant::fromValue(p.pago)} + poliza +
                    QVariantList{p.entrada, orden});
    return {};
}

// COM_Corvi_ListaCuentasOC (order): what it commits by account, cost centre and budget item (its
// lines' amounts without VAT when the company holds commitments without it, less what the
// cancellation of their pending parts released), with the order's date and the request's control
// account.
db::Recordset listaCuentasOC(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(
        QStringLiteral("SELECT D.SMSD_CCostos AS CCosto, SUM(%1) AS Importe, D.SMSD_Cuenta AS Cuenta, "
                       "D.SMSD_Partida AS Partida, D.SMSD_CCostos AS SoloCCosto, C.ORDC_FechaELAB AS Fecha, "
                       "S.SMSC_CuentaMayor AS CuentaMayor FROM COM_OrdenCOMPRA C INNER JOIN COM_OrdenCOMPRAD D ON "
                       "C.SMSC_FolioORC = D.SMSC_FolioORC %2 LEFT JOIN COM_SolicMaterialC S ON "
                       "S.SMSC_Consecutivo = C.SMSC_Consecutivo WHERE C.SMSC_FolioORC = ? GROUP BY D.SMSD_Cuenta, "
                       "D.SMSD_CCostos, D.SMSD_Partida, C.ORDC_FechaELAB, S.SMSC_CuentaMayor "
                       "ORDER BY D.SMSD_Cuenta, D.SMSD_CCostos, D.SMSD_Partida")
            .arg(ImporteComprometidoRenglon(SeparaIVA(cnn)), QString::fromLatin1(kUneCancelacionRenglon)),
        {MenuModulo::NzLargo(args.value(0))});
}

// COM_Corvi_NombreProgSProg (two characters of a cost centre): the program and sub-program tied
// to that code (GEN_SubPrograma.SPRG_CCosto); no row when none is.
db::Recordset nombreProgSProg(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(
        QStringLiteral("SELECT P.PRG_Descripcion AS Programa, S.SPRG_Descripcion AS SubPrograma FROM "
                       "GEN_SubPrograma S INNER JOIN GEN_Programa P ON P.PRG_Clave = S.PRG_Clave WHERE "
                       "S.SPRG_CCosto = ? AND S.SPRG_CCosto <> '' ORDER BY S.PRG_Clave, S.SPRG_Clave LIMIT 1"),
        {TextoNoNulo(MenuModulo::NzTexto(args.value(0)))});
}

// A date of the report: a date value, or a text 'YYYYMMDD'; Null when it holds none.
QVariant fechaReporte(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) {
        // Read by its digits, and made through the recordsets' table of dates: every row reads
        // two (the document's and the entry's), and reading a format and asking the zone's rules
        // anew each time cost more than the row's other values together.
        const QString texto = v.toString().trimmed();
        if (texto.size() != 8) return {};
        int digitos[8];
        for (int i = 0; i < 8; ++i) {
            const char16_t c = texto.at(i).unicode();
            if (c < u'0' || c > u'9') return {};
            digitos[i] = c - u'0';
        }
        const QDate d(digitos[0] * 1000 + digitos[1] * 100 + digitos[2] * 10 + digitos[3], digitos[4] * 10 + digitos[5],
                      digitos[6] * 10 + digitos[7]);
        return d.isValid() ? QVariant(db::localDateTime(d)) : QVariant();
    }
    const QDateTime f = MenuModulo::NzFecha(v);
    return f.isValid() ? QVariant(f) : QVariant();
}

db::Recordset reporteCompromisoRO(db::Connection& cnn, const QVariantList& a)
{
    return EscribeReporteCompromiso(cnn, a, QStringLiteral("RO"));
}
db::Recordset reporteCompromisoOC(db::Connection& cnn, const QVariantList& a)
{
    return EscribeReporteCompromiso(cnn, a, QStringLiteral("OC"));
}

// COM_DesComprometePresupuesto (order): releases what the order still holds of the committed
// budget. Per account and cost centre, the order's amount (without VAT when the company holds
// commitments without it) less what the cancellation of pending lines and its receipts posted so
// far released in part, and never more
// than the committed row holds: a release never leaves a negative commitment nor takes what
// other orders committed.
db::Recordset desComprometePresupuesto(db::Connection& cnn, const QVariantList& args)
{
    const qint32 orden = MenuModulo::NzLargo(args.value(0));
    for (const Polizas::PendienteOrden& p : Polizas::PendienteDeOrden(cnn, orden)) {
        if (p.importe <= Decimal()) continue;
        LiberaComprometido(cnn, p.cuenta, p.ccosto, p.aaaamm, p.importe);
    }
    return {};
}

} // namespace

// One row of the commitment report from the eighteen values (see the header).
db::Recordset EscribeReporteCompromiso(db::Connection& cnn, const QVariantList& a, const QString& origen)
{
    // A day's receipts step writes its rows together at its end.
    if (Polizas::OrdenesDelDia* dia = Polizas::OrdenesDelDia::De(cnn))
        dia->AgregaReporte(a, origen);
    else
        EscribeReporteCompromiso(cnn, QList<QVariantList>{a}, origen);
    return {};
}

void EscribeReporteCompromiso(db::Connection& cnn, const QList<QVariantList>& filas, const QString& origen)
{
    if (!filas.isEmpty()) cnn.executeBatch({ReporteCompromiso(filas, origen)});
}

db::Connection::Sentencia ReporteCompromiso(const QList<QVariantList>& filas, const QString& origen)
{
    static const QStringList columnas{QStringLiteral("RCO_Origen"),
                                      QStringLiteral("RCO_Programa"),
                                      QStringLiteral("RCO_SubPrograma"),
                                      QStringLiteral("RCO_NombreCuenta"),
                                      QStringLiteral("RCO_Cuenta"),
                                      QStringLiteral("RCO_CCosto"),
                                      QStringLiteral("RCO_FechaDocumento"),
                                      QStringLiteral("RCO_FechaPoliza"),
                                      QStringLiteral("RCO_Folio"),
                                      QStringLiteral("RCO_Poliza"),
                                      QStringLiteral("RCO_Partida"),
                                      QStringLiteral("RCO_Beneficiario"),
                                      QStringLiteral("RCO_Importe"),
                                      QStringLiteral("RCO_ImporteEjercido"),
                                      QStringLiteral("RCO_Mes"),
                                      QStringLiteral("RCO_PresupuestoAnual"),
                                      QStringLiteral("RCO_ConPoliza"),
                                      QStringLiteral("RCO_CuentaAcoplada")};
    QList<QVariantList> valores;
    valores.reserve(filas.size());
    for (const QVariantList& a : filas) {
        auto t = [&](int i) { return TextoNoNulo(MenuModulo::NzTexto(a.value(i))); };
        const bool deshace = MenuModulo::NzBandera(a.value(17)) != 0;
        const Decimal comprometido = deshace ? -importe(a.value(11)) : importe(a.value(11));
        valores.append({origen, t(0).left(100), t(1).left(100), t(2).left(255), t(3), t(4), fechaReporte(a.value(5)),
                        fechaReporte(a.value(6)), MenuModulo::NzLargo(a.value(7)), t(8).left(10), t(9), t(10).left(255),
                        QVariant::fromValue(comprometido), QVariant::fromValue(importe(a.value(12))), t(13).left(2),
                        QVariant::fromValue(importe(a.value(14))), MenuModulo::NzBandera(a.value(15)),
                        MenuModulo::NzBandera(a.value(16))});
    }
    return db::FilasInsertadas(QStringLiteral("COM_CorviReporteCompromiso"), columnas, valores);
}

void SumaComprometido(db::Connection& cnn, const QString& cuenta, const QString& ccosto, int aaaamm,
                      const Decimal& monto)
{
    SumaComprometido(cnn, {{cuenta, ccosto, aaaamm, monto}});
}

void SumaComprometido(db::Connection& cnn, const QList<ImporteComprometido>& importes)
{
    // Each row is added to, or created when missing, by one statement for many rows: a row
    // another workstation creates meanwhile is added to, never written over. A statement may
    // name a row once, so the amounts of one row are added up first.
    QMap<std::tuple<QString, QString, int>, Decimal> porMes;
    QMap<std::pair<QString, QString>, Decimal> total;
    for (const ImporteComprometido& i : importes) {
        const QString c = TextoNoNulo(i.cuenta), cc = TextoNoNulo(i.ccosto);
        porMes[{c, cc, i.aaaamm}] += i.importe;
        total[{c, cc}] += i.importe;
    }
    QList<QVariantList> filas;
    filas.reserve(porMes.size());
    for (auto it = porMes.cbegin(); it != porMes.cend(); ++it)
        filas.append(
            {std::get<0>(it.key()), std::get<1>(it.key()), std::get<2>(it.key()), QVariant::fromValue(it.value())});
    db::InsertaFilas(cnn, QStringLiteral("COM_PresupuestoComprometido"),
                     {QStringLiteral("PRE_Cuenta"), QStringLiteral("PRE_CCosto"), QStringLiteral("PRE_AAAAMM"),
                      QStringLiteral("PRE_Importe")},
                     filas,
                     QStringLiteral("ON CONFLICT (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM) DO UPDATE SET PRE_Importe = "
                                    "COM_PresupuestoComprometido.PRE_Importe + excluded.PRE_Importe"));
    filas.clear();
    for (auto it = total.cbegin(); it != total.cend(); ++it)
        filas.append({it.key().first, it.key().second, QVariant::fromValue(it.value())});
    db::InsertaFilas(cnn, QStringLiteral("COM_CorviPresupuestoComprometido"),
                     {QStringLiteral("PRE_Cuenta"), QStringLiteral("PRE_CCosto"), QStringLiteral("PRE_Importe")}, filas,
                     QStringLiteral("ON CONFLICT (PRE_Cuenta, PRE_CCosto) DO UPDATE SET PRE_Importe = "
                                    "COM_CorviPresupuestoComprometido.PRE_Importe + excluded.PRE_Importe"));
}

void LiberaComprometido(db::Connection& cnn, const QString& cuenta, const QString& ccosto, int aaaamm,
                        const Decimal& monto, bool hastaCero)
{
    // A day's receipts step holds the rows of its orders and writes them at its end.
    if (Polizas::OrdenesDelDia* dia = Polizas::OrdenesDelDia::De(cnn);
        dia && dia->BajaComprometido(cuenta, ccosto, aaaamm, monto, hastaCero))
        return;
    // Both tables move by one amount, so that the months of an account and cost centre always
    // add up to its overall row: the month's row is made when it is missing (a commitment
    // recorded under another month). Up to zero, the amount is bounded by what the overall row
    // holds, read once it is held: a commitment another workstation adds meanwhile waits, and
    // the statements subtract from what the rows hold when they run, never write a read value
    // back.
    const QString c = TextoNoNulo(cuenta), cc = TextoNoNulo(ccosto);
    Decimal libera = monto;
    if (hastaCero) {
        const db::Recordset rs = cnn.executeBatch(db::SentenciasDeRetencion(
            QStringLiteral("COM_CorviPresupuestoComprometido"), {QStringLiteral("PRE_Importe")},
            QStringLiteral("PRE_Cuenta = ? AND PRE_CCosto = ?"), {c, cc}));
        const Decimal queda = rs.eof() ? Decimal() : importe(rs.value(0));
        libera = std::min(monto, std::max(queda, Decimal()));
        if (libera <= Decimal()) return;
    }
    SumaComprometido(cnn, {{c, cc, aaaamm, -libera}});
}

QString ImporteComprometidoRenglon(bool sinIVA)
{
    return sinIVA ? QStringLiteral("(D.ORDC_Importe - COALESCE(X.DAT_Importe, 0))")
                  : QStringLiteral("(D.ORDC_Total - COALESCE(X.DAT_Total, 0))");
}

bool SeparaIVA(db::Connection& cnn)
{
    if (const Polizas::OrdenesDelDia* dia = Polizas::OrdenesDelDia::De(cnn)) return dia->SeparaIVA();
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PAR_SepararIVA FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?"), {gEmpClave});
    return !rs.eof() && MenuModulo::NzLargo(rs.value(0)) == 1;
}

void registraProcedimientosPolizas()
{
    // The line sources of the posting windows.
    db::registerProcedure(QStringLiteral("CON_SP_PolizaEntradas"), polizaEntradas);
    db::registerProcedure(QStringLiteral("INV_DatosPolizaSalida_Destinos"), salidaDestinos);
    db::registerProcedure(QStringLiteral("INV_DatosPolizaSalida_Almacen"), salidaAlmacen);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaPagosCaja"), polizaPagosCaja);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaRecibosOficiales"), polizaRecibosOficiales);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaOCDirectas"), polizaOCDirectas);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaCompromiso"), polizaCompromiso);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaCtasOrden"), polizaCtasOrden);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaEjercido"), polizaEjercido);
    db::registerProcedure(QStringLiteral("CON_SP_PolizaPagado"), polizaPagado);
    // Purchase orders reached by a posting.
    db::registerProcedure(QStringLiteral("COM_DefineOCPagada"), defineOCPagada);
    db::registerProcedure(QStringLiteral("COM_Corvi_ListaCuentasOC"), listaCuentasOC);
    db::registerProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), nombreProgSProg);
    db::registerProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromiso"), reporteCompromisoRO);
    db::registerProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromisoOC"), reporteCompromisoOC);
    db::registerProcedure(QStringLiteral("COM_DesComprometePresupuesto"), desComprometePresupuesto);
}

} // namespace talvero
