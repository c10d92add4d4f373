/*
 * Puts several workstations to work at once on one company and checks what they leave behind.
 * PreparaEmpresa seeds both databases, Corre launches the workstations and releases them together,
 * and Revisa holds their reports against the stored rows; they run in that order, with the same
 * Plan. In each workstation a Puesto opens its windows, then goes through its rounds of documents
 * and writes a line for each result. Seeding, work and checking share the small functions that
 * turn a workstation, round and line into folios, products and budget lines, so changing one of
 * them changes all three stages.
 */
#include "support/carga.h"

#include "accounting/dosbases.h"
#include "accounting/numerospoliza.h"
#include "accounting/procedures.h"
#include "core/base/decimal.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_folios.h"
#include "core/estado/estado.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/existencias.h"
#include "inventory/procedures.h"
#include "payables/pagos_generacion.h"
#include "payables/procedures.h"
#include "purchasing/procedures.h"
#include "support/almacen_en_memoria.h"
#include "support/cuadre.h"
#include "support/procesos.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>

namespace talvero::test::carga {
namespace {

// The receipts and cheques of the run carry this date. What is seeded for them is dated earlier,
// from 2 January to 1 March 2024.
const QDate kDia(2024, 3, 15);
const QString kCentro = QStringLiteral("01 001");
// Only the start of the message, searched for inside what was said, since the folio follows the
// bracket.
const QString kMensajeFolio = QStringLiteral("Este Documento se registro con el folio [");
// Compared with everything said since the last reading, not searched for in it: paga tries again
// only when this was the one message shown.
const QString kPolizaExiste = QStringLiteral("Ya existe la póliza. No se genero. Verifique...");

// Product 7 is C007. The same code goes into the catalogue, the orders, the typed cells and the
// keys Revisa looks up.
QString producto(int p)
{
    return QStringLiteral("C%1").arg(p, 3, 10, QChar(u'0'));
}
QString partida(int b)
{
    return QStringLiteral("5121 001 %1").arg(b + 1, 3, 10, QChar(u'0'));
}
// Starts at 11 to stay clear of key 1, which catalogos gives to the general warehouse in the same
// table.
int destinoDe(int b)
{
    return 11 + b;
}
// The products of a round's documents: over the same 20, or three of the workstation's own.
int productoDe(const Plan& plan, int estacion, int ronda, int renglon)
{
    if (plan.mismosProductos) return 1 + (estacion * 7 + ronda * 3 + renglon * 5) % kProductos;
    // Workstation 0 uses products 1 to 3 and workstation 1 uses 4 to 6, the same three in every
    // round, so no two workstations touch the same product.
    return 1 + estacion * 3 + renglon;
}
// How many products to seed. They are numbered from 1 without gaps, and productoDe has to stay
// within this count: with products of their own, the last of n workstations reaches 1 + (n - 1) *
// 3 + 2 = 3n.
int productos(const Plan& plan)
{
    return plan.mismosProductos ? kProductos : plan.estaciones * 3;
}
int partidaDe(int estacion, int ronda)
{
    return (estacion + ronda) % kPartidas;
}
// Workstation 2 in round 3 receives order 10203. The numbers stay distinct, and below those of
// ordenAPagar, while a plan has at most 100 workstations and 100 rounds.
qint32 ordenARecibir(int estacion, int ronda)
{
    return 10000 + estacion * 100 + ronda;
}
// The same layout from 20000 on: the order paid in a round is never the one received in it, so a
// refused receipt does not hold back the cheque.
qint32 ordenAPagar(int estacion, int ronda)
{
    return 20000 + estacion * 100 + ronda;
}
// The receipts of the orders to pay, stored before the day: the first folios.
qint32 entradaPrevia(const Plan& plan, int estacion, int ronda)
{
    // Runs without gaps over workstations and rounds: with 4 rounds, workstation 2 in round 1 has
    // folio 1 + 8 + 1 = 10.
    return 1 + estacion * plan.rondas + ronda;
}
// Also the highest folio seeded, since they start at 1. Revisa takes the receipts above it as
// those of the run.
qint32 entradasPrevias(const Plan& plan)
{
    return plan.estaciones * plan.rondas;
}
QVariant dec(const char* texto)
{
    // The result of the parse is used unchecked, so the text must be a valid number.
    return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(texto)));
}
QDateTime dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The company's catalogues. The account codes of the warehouses, the supplier and the tax have to
// match those that contabilidad creates, and the keys here are the ones the workstations type:
// types 1 and 2, destinations, warehouses 1 and 7, department 10/101.
void catalogos(const Plan& plan)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'ORGANISMO DE "
                                "AGUA DE CARGA', 'OAC950316KT4')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA, PAR_CtaCajaPagadora, PAR_SepararIVA) "
        "VALUES (1, '1119 001 001', '1111 001 001', 1)"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES (1, 1, 'ALMACÉN GENERAL', "
        "'1115 001 001'), (1, 7, 'REFACCIONES', '1115 001 002')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES (1, "
                                "'PAPELERÍA DEL CENTRO', '2112 001 001')"));
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA', 16)"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')"));
    for (int p = 1; p <= productos(plan); ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, "
                                    "PRD_UnidadCompra) VALUES (?, ?, ?, 1, 1)"),
                     {p, producto(p), QStringLiteral("MATERIAL %1").arg(p)});
    // A transfer is two documents of type 2, an S out of warehouse 1 and an E into warehouse 7;
    // requisitions use S type 1.
    gCnn.execute(QStringLiteral(
        "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, "
        "TES_ActualizaCosto) VALUES ('S', 1, 'CONSUMO', 0, 0), ('S', 2, 'TRASPASO A REFACCIONES', 0, 0), "
        "('E', 2, 'TRASPASO DEL GENERAL', 1, 1)"));
    gCnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, "
                                "'ALMACÉN GENERAL')"));
    for (int b = 0; b < kPartidas; ++b) {
        gCnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (?, ?)"),
                     {destinoDe(b), QStringLiteral("POZO %1").arg(b + 1)});
        // Ties each destination to its budget line. The requisition types only the destination,
        // chosen with destinoDe from the round's line.
        gCnn.execute(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                                    "INV_DestinoPartidaAlterna) VALUES (1, ?, ?, ?)"),
                     {destinoDe(b), QStringLiteral("POZO %1").arg(b + 1), partida(b)});
    }
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor) "
        "VALUES (10, 0, 'DIRECCIÓN DE OPERACIÓN', 'ING. LUIS PÉREZ', 5121), (10, 101, 'DEPARTAMENTO DE REDES', 'ING. "
        "ANA GÓMEZ', 0)"));
}

// The accounting side: masks, entry types, accounts with their budgets, cost centres and the bank.
// The masks must agree with the level widths PreparaEmpresa sets, 4-3-3 for accounts and 2-3 for
// cost centres.
void contabilidad(db::Connection& contable)
{
    const auto ejecuta = [&](const QString& sql, const QVariantList& valores = {}) { contable.execute(sql, valores); };
    ejecuta(QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCTA', 'XXXX XXX XXX'), "
                           "('RCCTO', 'XX XXX')"));
    // Each entry type takes fifteen characters, its letter first and its name padded with blanks.
    // The cheques use E, EGRESOS.
    ejecuta(QStringLiteral("INSERT INTO REGISTRO (CLAVE, VALOR) VALUES ('TPOL1', ?)"),
            {QStringLiteral("DDIARIO        IINGRESOS      EEGRESOS       ")});
    struct Cuenta {
        const char* codigo;
        const char* nombre;
        bool ultimo;
    };
    const Cuenta cuentas[] = {
        {"1112", "BANCOS", false},
        {"1112 001", "BANCO DEL NORTE", false},
        {"1112 001 001", "CUENTA DE CHEQUES", true},
        {"1115", "ALMACENES", false},
        {"1115 001", "ALMACENES DEL ORGANISMO", false},
        {"1115 001 001", "ALMACÉN GENERAL", true},
        {"1115 001 002", "REFACCIONES", true},
        {"1119", "IMPUESTOS", false},
        {"1119 001", "IVA", false},
        {"1119 001 001", "IVA ACREDITABLE", true},
        {"2112", "PROVEEDORES", false},
        {"2112 001", "PROVEEDORES LOCALES", false},
        {"2112 001 001", "PAPELERÍA DEL CENTRO", true},
        {"5121", "MATERIALES Y SUMINISTROS", false},
        {"5121 001", "MATERIALES DE OPERACIÓN", false},
    };
    const QString alta = QStringLiteral("INSERT INTO CUENTAS (CCTAS, NIVEL, NIVELA, CCCTO, CNOM, CNOMLARGO, CNAT, "
                                        "CTIPO) VALUES (?, ?, ?, 'N', ?, '', 'D', '')");
    for (const Cuenta& c : cuentas) {
        const QString codigo = QString::fromLatin1(c.codigo);
        // The level comes from the blanks in the code: 1115 has none and is level 1, 1115 001 001
        // has two and is level 3. Codes are plain ASCII, but names carry accents and must be read
        // as UTF-8.
        ejecuta(alta, {codigo, int(codigo.count(u' ') + 1), c.ultimo ? 1 : 0, QString::fromUtf8(c.nombre)});
    }
    QStringList columnas{QStringLiteral("PCTAS"), QStringLiteral("PPTIPO"), QStringLiteral("PPREG")};
    // Gives PPVAL01 to PPVAL12. With the three columns before them that makes fifteen, and the
    // values below must be added in the same order and number.
    for (int m = 1; m <= 12; ++m)
        columnas << QStringLiteral("PPVAL%1").arg(m, 2, 10, QChar(u'0'));
    for (int b = 0; b < kPartidas; ++b) {
        ejecuta(alta, {partida(b), 3, 1, QStringLiteral("PARTIDA %1").arg(b + 1)});
        QVariantList valores{partida(b), QStringLiteral("P"), QStringLiteral("S")};
        for (int m = 1; m <= 12; ++m)
            valores << dec("1000000");
        // The placeholders are counted from the column list, so the two cannot drift apart; the
        // values still have to match it.
        ejecuta(QStringLiteral("INSERT INTO \"Presupuestos\" (%1) VALUES (%2)")
                    .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u',')),
                valores);
    }
    ejecuta(QStringLiteral("INSERT INTO \"Centros de Costo\" (CCTO_CVE, NIVEL, NIVELA, CCTO_NOM) VALUES ('01', 1, 0, "
                           "'DIRECCIÓN GENERAL'), ('01 001', 2, 1, 'REDES')"));
    ejecuta(QStringLiteral("INSERT INTO BANCOS (CUENTA, FOLIO, FOLIOT) VALUES ('1112 001 001', 51, 7)"));
}

// The stock the requisitions and transfers issue: an entry of each product into warehouse 1.
void existencias(const Plan& plan)
{
    for (int p = 1; p <= productos(plan); ++p) {
        // The stock goes in through the program's own posting, not by plain inserts, so that
        // existences and kardex start in agreement for the check in Revisa.
        Inventario::DocumentoExistencias d;
        d.empresa = 1;
        d.tipo = Inventario::kEntrada;
        d.tipoDocumento = Inventario::kDocEntradaSalida;
        d.forClave = 9; // no document of the day's
        d.folio = p;
        d.fecha = QDate(2024, 1, 2);
        d.almacen = 1;
        d.actualizaCosto = true;
        d.tesClave = 2;
        d.todClave = 1;
        d.observacion = QStringLiteral("INVENTARIO INICIAL");
        d.fechaProcesada = QDateTime(d.fecha, QTime(9, 0));
        Inventario::RenglonExistencias r;
        r.producto = producto(p);
        // Revisa starts its expected stock from this same 100000, so both must change together. It
        // is far more than the rounds issue, which keeps refusals for lack of stock out of the
        // run.
        r.cantidad = Decimal(100000);
        // The cost differs by product: product 3 costs 13.25, and its entry is worth 1325000.00.
        r.costo = *Decimal::parse(QStringLiteral("%1.25").arg(10 + p));
        r.importe = (r.cantidad * r.costo).rounded(2);
        Inventario::AfectaExistenciasRenglon(gCnn, d, QList<Inventario::RenglonExistencias>{r});
    }
}

// Two orders for each workstation and round: one still to be received, and one already received
// and invoiced that waits for its cheque. Seeding them apart lets a round receive and pay without
// one step needing the other.
void ordenes(const Plan& plan)
{
    for (int e = 0; e < plan.estaciones; ++e)
        for (int k = 0; k < plan.rondas; ++k) {
            // To receive: three lines on one budget line, delivered at warehouse 1.
            const qint32 folio = ordenARecibir(e, k);
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                        "ORDC_EntregarEN, ORDC_EstatusC) VALUES (?, ?, 1, 1, '')"),
                         {folio, dt(QDate(2024, 3, 1))});
            for (int j = 0; j < 3; ++j) {
                const Decimal cantidad(2 + j), precio = *Decimal::parse(QStringLiteral("%1.40").arg(11 + j + k));
                // Amount and tax are each rounded to cents before they are added: 2 at 11.40 is
                // 22.80, its tax 3.648 becomes 3.65, and the total is 26.45.
                const Decimal importe = (cantidad * precio).rounded(2),
                              iva = (importe * Decimal(16) / Decimal(100)).rounded(2);
                // The three lines share one account and cost centre, so a commitment of the order
                // adds up on a single key. In round 0 that is 22.80 + 37.20 + 53.60 = 113.60,
                // without tax.
                gCnn.execute(
                    QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                   "SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, ORDC_Cantidad, "
                                   "ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) VALUES (?, ?, ?, "
                                   "'MATERIAL', ?, ?, '2111', ?, ?, ?, ?, ?)"),
                    {folio, j + 1, producto(productoDe(plan, e, k, j)), partida(partidaDe(e, k)), kCentro,
                     QVariant::fromValue(cantidad), QVariant::fromValue(precio), QVariant::fromValue(importe),
                     QVariant::fromValue(iva), QVariant::fromValue(importe + iva)});
            }
            // To pay: received before the day, with its invoice.
            const qint32 pagar = ordenAPagar(e, k), entrada = entradaPrevia(plan, e, k);
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                        "ORDC_EstatusC) VALUES (?, ?, 1, 'T')"),
                         {pagar, dt(QDate(2024, 2, 1))});
            gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                        "SMSD_Cuenta, SMSD_CCostos, ORDC_Importe, ORDC_Impuesto, ORDC_Total) VALUES "
                                        "(?, 1, ?, ?, ?, 100, 16, 116)"),
                         {pagar, producto(1), partida(partidaDe(e, k)), kCentro});
            // Inserted straight as a posted receipt, with no stock moved for it. That is why
            // Revisa leaves these folios out when it works out the expected stock.
            gCnn.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, "
                                        "CEC_Fecha, COC_Folio, PRO_Clave, CEC_Estatus, CEC_ImporteProductos, "
                                        "CEC_Impuesto1Productos) VALUES (1, 1, ?, ?, ?, 1, 'A', 100, 16)"),
                         {entrada, dt(QDate(2024, 2, 5)), pagar});
            gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, "
                                        "CEC_Fecha, DEC_Consecutivo, PRD_Codigo, ALM_Clave, DEC_Subtotal, DEC_Total) "
                                        "VALUES (1, 1, ?, ?, 0, ?, 7, 100, 116)"),
                         {entrada, dt(QDate(2024, 2, 5)), producto(1)});
            // The open invoice the cheque settles: 100 plus 16 of tax, nothing paid yet.
            // ChequeDeOrden writes the same 116.00 as its total, so the amounts must stay equal.
            gCnn.execute(QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                        "CXP_Importe, CXP_Pagado, CXP_UUID, CXP_RFC, CXP_TotalCFDI) VALUES (1, 1, ?, "
                                        "?, 116, 0, '', 'PCE980312KL4', 116)"),
                         {entrada, QStringLiteral("F-%1").arg(entrada)});
        }
}

} // namespace

// Expects gCnn open on an empty company and `contable` on its accounting database, both with their
// tables made. Procedures and session values are set first because the stock that existencias
// posts goes through the program's code. The plan must be the one later given to Corre and Revisa.
void PreparaEmpresa(db::Connection& contable, const Plan& plan)
{
    registerCoreProcedures();
    registerAccountingProcedures();
    registerInventoryProcedures();
    registerPurchasingProcedures();
    registerPayablesProcedures();
    gEmpClave = 1;
    gUsuarioID = 1;
    gUsuarioConta = 1;
    // Zero stands for a user of every warehouse, which is why the requisition window asks a
    // question at Alta that Puesto has to answer.
    gAlmacenUsuario = 0;
    gFechaProceso = noDate();
    gSegmentosProducto.clear();
    gNombreComputadora = plan.computadora;
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE AGUA DE CARGA");
    DBINSGRAL.ERFC1 = QStringLiteral("OAC950316KT4");
    // Widths of the segments in the masks XXXX XXX XXX and XX XXX; the two level counts below are
    // the lengths of these lists.
    gNivelesCuenta = {4, 3, 3};
    gNivelesCCosto = {2, 3};
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_NivelesCuenta = 3;
    Parametros.EMP_NivelesCCosto = 2;
    Parametros.EMP_PttosValidarRequisiciones = false;
    Parametros.EMP_PttosValidarCuentayCCosto = false;
    Parametros.PAR_CapturaFacturas = false;
    Parametros.PAR_XMLFactura = false;
    // The same setting is in the parameters row catalogos inserts; keep both alike.
    Parametros.PAR_SepararIVA = true;
    Parametros.PAR_DecimalesRedondeo = 2;
    Parametros.EMP_SegmentoProducto.clear();
    Parametros.EMP_TipoCodigoProducto = false;
    catalogos(plan);
    contabilidad(contable);
    existencias(plan);
    ordenes(plan);
}

namespace {

// What the clerk was told since the last document, one line.
QString dicho(ScriptedUi& ui)
{
    // Reading also empties the list, so a text belongs to the step just done. Several messages
    // become one line because a report is read line by line.
    const QString texto = ui.messages().join(QStringLiteral(" / "));
    ui.clear();
    return texto;
}

// One workstation: its own scripted Ui, a requisition window and a movement window kept open for
// all its rounds, and the report its results go to. Receipts, cheques and commitments call the
// program's functions without a window. A refused document is reported and the round goes on with
// the next.
class Puesto {
public:
    // The workstation's windows, opened as a clerk opens them before the day's work.
    Puesto(const Plan& plan, int estacion) : plan_(plan), e_(estacion)
    {
        // There is no report yet while the windows open, so a window that does not load ends in an
        // exception carrying what it said.
        requisicion_ = std::make_unique<VentanaEnMemoria>(VarianteRequisicion::Nueva());
        if (!(*requisicion_)->Carga()) throw std::runtime_error(dicho(ui_).toStdString());
        (*requisicion_)->Activa();
        movimiento_ = std::make_unique<VentanaMovimiento>(VarianteMovimiento::OtrasEntradasSalidas());
        if (!(*movimiento_)->Carga()) throw std::runtime_error(dicho(ui_).toStdString());
        (*movimiento_)->Activa();
        // Drops what was said while opening, which would otherwise be read as part of the first
        // document's text.
        ui_.clear();
    }

    void trabaja(Reporte& r)
    {
        // The reporting methods use this pointer unchecked, so it has to be set before the first
        // round.
        r_ = &r;
        for (int k = 0; k < plan_.rondas; ++k)
            ronda(k);
    }

private:
    // The documents of a round, the receipt first: every workstation starts with one at the
    // same moment. The purchasing side commits the order's budget at the round's end.
    void ronda(int k)
    {
        recibe(k);
        requisicion(k);
        traspasa(k);
        paga(k);
        compromete(k);
    }

    void guardada(const char* clase, qint32 folio)
    {
        // foliosDe reads this line back by its first two words and takes the rest as the number,
        // so the folio must come last with nothing after it.
        r_->linea(QStringLiteral("GUARDADA %1 %2").arg(clase).arg(folio));
    }
    void rechazada(const char* clase, const QString& dicho)
    {
        // The text goes at the end because Revisa accepts a refusal only when the line ends with
        // the busy database's message.
        r_->linea(QStringLiteral("RECHAZADA %1 %2").arg(QLatin1String(clase), dicho));
    }
    void dichoDeFolio(const char* clase, qint32 folio, const QString& texto)
    {
        // Being told the folio means the document was stored under another number than the one it
        // held since Alta. Revisa counts each of these lines as a difference.
        if (texto.contains(kMensajeFolio)) r_->linea(QStringLiteral("MOVIDA %1 %2").arg(clase).arg(folio));
    }

    // The order's budget committed, as its issue commits it.
    void compromete(int k)
    {
        const qint32 orden = ordenARecibir(e_, k);
        try {
            // The line of success is written only after the call has returned, so a commitment
            // that throws is never told as saved. Only database errors are caught; another
            // exception leaves trabaja.
            db::ConReintento(gCnn, [&] { gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {orden}); });
            guardada("compromiso", orden);
        } catch (const db::DbError& e) {
            rechazada("compromiso", e.description());
        }
    }

    // The receipt window: Alta proposes and holds the folio, Guardar stores the order's lines as
    // proposed, Procesar posts.
    void recibe(int k)
    {
        QString folio;
        GLOBALES::ReservaFolio(folio, true, Inventario::SiguienteFolioEntrada(), GLOBALES::folio::EntradaPorCompra,
                               Inventario::EntradaGuardada);
        const qint32 orden = ordenARecibir(e_, k);
        // An order that is not accepted gives no value, and the reason is in the messages.
        const std::optional<Inventario::OrdenEntrada> o = Inventario::ValidaOrdenCompra(orden, QString::number(orden));
        if (!o) {
            rechazada("entrada", dicho(ui_));
            return;
        }
        Inventario::DatosEntrada entrada;
        entrada.folio = folio.toInt();
        entrada.fecha = kDia;
        entrada.orden = orden;
        entrada.proveedor = o->proveedor;
        entrada.renglones = Inventario::RenglonesDeOrden(orden, o->almacen);
        // Comes after the lines are in place, as the totals are worked out from them.
        Inventario::CalculaTotales(entrada, true);
        const Inventario::Guardado g = Inventario::GuardaEntrada(entrada, true);
        // Read on both outcomes, so that a refusal of the posting further down carries only its
        // own messages.
        const QString texto = dicho(ui_);
        if (!g.guardada) {
            rechazada("entrada", texto);
            return;
        }
        dichoDeFolio("entrada", g.folio, texto);
        // Goes on with the folio the save returned, not the one proposed. It is told as saved only
        // once posted, because Revisa compares these lines with receipts in status A.
        if (Inventario::PosteaEntrada(g.folio) == Inventario::Posteo::Posteada)
            guardada("entrada", g.folio);
        else
            rechazada("posteo", dicho(ui_));
    }

    // The requisition window: Alta, the header, three lines, Guardar, Procesar.
    void requisicion(int k)
    {
        VentanaEnMemoria& v = *requisicion_;
        Requisicion& r = *v;
        // Queued before Alta, which is where the question comes up; the scripted Ui has to have
        // its answer ready.
        ui_.answer(vbYes); // a user of every warehouse goes on
        r.btnALTAClick();
        const int b = partidaDe(e_, k);
        TecleaEncabezado(r, v.controles, rqa::stxtCES(rqa::kTipo), QStringLiteral("1"));
        TecleaEncabezado(r, v.controles, rqa::stxtCES(rqa::kDestino), QString::number(destinoDe(b)));
        TecleaEncabezado(r, v.controles, rqa::stxtCES(rqa::kAlmacen), QStringLiteral("1"));
        TecleaEncabezado(r, v.controles, rqa::stxtCES(rqa::kRecibe), QStringLiteral("PEDRO MARTÍNEZ"));
        TecleaEncabezado(r, v.controles, rqa::txtClaveDire, QStringLiteral("10"));
        TecleaEncabezado(r, v.controles, rqa::txtClaveDepa, QStringLiteral("101"));
        // Grid rows count from 1 and column 0 holds the product. The quantities are 1, 2 and 3.
        for (int j = 0; j < 3; ++j)
            if (!r.TecleaCelda(j + 1, 0, producto(productoDe(plan_, e_, k, j))) ||
                !r.TecleaCelda(j + 1, r.col.ColCantidad, QString::number(1 + j))) {
                // Read before cancelling, so that nothing Cancelar says ends up at the end of the
                // refusal, where Revisa looks.
                rechazada("requisicion", dicho(ui_));
                r.btnCANCELARClick();
                return;
            }
        if (!r.btnGUARDARClick()) {
            rechazada("requisicion", dicho(ui_));
            return;
        }
        // Taken after the save, when the window holds the folio the document was stored under.
        const qint32 folio = r.Folio();
        dichoDeFolio("requisicion", folio, dicho(ui_));
        r.ProcesarRequisicion();
        // The window's state decides, not its messages: saved but unprocessed is a refusal here,
        // and Revisa also counts such documents as pending.
        if (r.EsProcesada())
            guardada("requisicion", folio);
        else
            rechazada("proceso", dicho(ui_));
    }

    // A transfer: an other exit of warehouse 1 and an other entry into warehouse 7, each typed,
    // saved and processed in one click.
    void traspasa(int k)
    {
        // The two halves do not depend on each other: if the exit is refused, the entry is still
        // made. Revisa works from the documents stored, so its sums hold in either case.
        movimiento(false, 2, 1, k, "salida");
        movimiento(true, 2, 7, k, "entradaotra");
    }
    void movimiento(bool entrada, int tipo, int almacen, int k, const char* clase)
    {
        VentanaMovimiento& v = *movimiento_;
        MovimientoAlmacen& m = *v;
        CapturaOtroMovimiento(v, entrada, tipo, almacen);
        // Moves one unit of the product on the round's first line, the same in both halves of the
        // transfer.
        if (!m.TecleaCelda(1, 0, producto(productoDe(plan_, e_, k, 0))) ||
            !m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("1"))) {
            rechazada(clase, dicho(ui_));
            m.btnCANCELARClick();
            return;
        }
        m.btnPROCESAR_Click();
        const QString texto = dicho(ui_);
        if (m.EsProcesado())
            guardada(clase, m.Folio());
        else
            rechazada(clase, texto);
    }

    // The cheque window: the folio, entry number and bank number proposed, "Generar".
    void paga(int k)
    {
        // The proposed numbers are read here and used later, so another workstation can take the
        // entry number in between. The loop below deals with that.
        PagosGeneracion::EntradaPago e = ChequeDeOrden(ordenAPagar(e_, k), kDia);
        // An entry number another workstation took meanwhile is refused, the number kept: the
        // clerk types the next one and generates again.
        for (int vez = 1;; ++vez) {
            const PagosGeneracion::ResultadoPago p = PagosGeneracion::GeneraPago(e);
            const QString texto = dicho(ui_);
            if (p.generado) {
                guardada("cheque", p.folio);
                return;
            }
            // Gives up on any other message, or at the twentieth try, so that a number that stays
            // taken cannot hold the run forever.
            if (texto != kPolizaExiste || vez == 20) {
                rechazada("cheque", texto);
                return;
            }
            // Kept in the report for the reader; Revisa neither counts nor refuses these lines.
            r_->linea(QStringLiteral("OTRA VEZ cheque ") + texto);
            // The clerk reads the message and types another number: a person's pause.
            db::PausaEntreIntentos(vez);
            // Moves on by at least one even if the next number read is still the refused one:
            // after 12 is refused, a reading of 12 gives 13 and a reading of 15 gives 15.
            e.numero =
                QString::number(std::max(ModContabilidad::SiguienteNumeroPoliza(e.tipo, kDia), e.numero.toInt() + 1));
        }
    }

    Reporte* r_ = nullptr;
    const Plan& plan_;
    const int e_;
    // The members' order matters: puesta_ takes the address of ui_, and the windows, declared
    // last, are destroyed first, while the scripted Ui still exists.
    ScriptedUi ui_;
    ScopedUi puesta_{&ui_};
    std::unique_ptr<VentanaEnMemoria> requisicion_;
    std::unique_ptr<VentanaMovimiento> movimiento_;
};

} // namespace

// Fills in the cheque window as a clerk would leave it, with folio, entry number and bank number
// proposed from what is stored at this moment. Bank, supplier account and amount are the ones
// seeded, so it fits only the orders to pay of ordenes.
PagosGeneracion::EntradaPago ChequeDeOrden(qint32 orden, const QDate& dia)
{
    using PagosGeneracion::ClasePago;
    PagosGeneracion::EntradaPago e;
    e.clase = ClasePago::Cheque;
    e.titulo = QStringLiteral("Generación de cheques");
    e.folio = QString::number(PagosGeneracion::UltimoFolio(ClasePago::Cheque) + 1);
    e.fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
    e.tipo = QStringLiteral("E");
    e.nombreTipo = QStringLiteral("EGRESOS");
    e.numero = QString::number(ModContabilidad::SiguienteNumeroPoliza(e.tipo, dia));
    e.usuario = QStringLiteral("1");
    e.cuentaBanco = QStringLiteral("1112 001 001");
    e.nombreBanco = QStringLiteral("CUENTA DE CHEQUES");
    e.chequePropuesto = ModContabilidad::FolioBanco(e.cuentaBanco, false);
    e.cheque = QString::number(e.chequePropuesto);
    e.cuentaSegunda = QStringLiteral("2112 001 001");
    e.nombreSegunda = QStringLiteral("PAPELERÍA DEL CENTRO");
    e.concepto = QStringLiteral("PAGO DE LA ORDEN %1").arg(orden);
    e.beneficiario = QStringLiteral("PAPELERÍA DEL CENTRO");
    e.paraAbono = true;
    e.total = QStringLiteral("116.00");
    // A single line for the whole order, its amount equal to the total above.
    e.renglones = {{1,
                    QString(),
                    QString::number(orden),
                    QString::number(orden),
                    QStringLiteral("PAPELERÍA DEL CENTRO"),
                    QStringLiteral("116.00"),
                    {}}};
    return e;
}

// Launches the workstations, waits until they are ready, starts them together and gathers their
// reports. This process lets go of its own links first and takes them up again at the end, so
// Revisa can read through gCnn afterwards.
Corrida Corre(const db::ConnectionInfo& empresa, const Plan& plan)
{
    Corrida c;
    SueltaEnlaces();
    std::vector<Estacion> estaciones;
    estaciones.reserve(size_t(plan.estaciones));
    // Each workstation opens its windows before it says it is ready; the work starts at once.
    std::unique_ptr<Puesto> puesto;
    // The second function creates the Puesto and the first one uses it, so the preparation must
    // have run before the work. The workstation's number is captured by value because the loop
    // moves on; the plan, by reference, must outlive the run.
    for (int e = 0; e < plan.estaciones; ++e)
        estaciones.push_back(LanzaEstacion(
            empresa, plan.computadora, [&puesto](Reporte& r) { puesto->trabaja(r); }, true,
            [&puesto, &plan, e] { puesto = std::make_unique<Puesto>(plan, e); }));
    // Every workstation connected with its windows open: then all start at once.
    QList<QStringList> antes(plan.estaciones);
    // Reads each workstation up to LISTO, or to the end of its output if it stopped before. The
    // lines read are kept, as they may hold the reason it failed.
    for (int e = 0; e < plan.estaciones; ++e)
        for (QString l = estaciones[size_t(e)].siguienteLinea(); !l.isNull();
             l = estaciones[size_t(e)].siguienteLinea()) {
            antes[e] << l;
            if (l == u"LISTO") break;
        }
    // Started after the windows are open and read after the last workstation ends: the time is
    // that of the work alone, as long as the slowest one takes.
    QElapsedTimer reloj;
    reloj.start();
    for (Estacion& e : estaciones)
        e.arranca();
    for (int e = 0; e < plan.estaciones; ++e) {
        bool ok = false;
        QStringList lineas = antes[e] + estaciones[size_t(e)].termina(&ok);
        // A workstation that ended badly is reported with all it wrote; its saved documents still
        // count and are still checked.
        if (!ok) c.fallas << QStringLiteral("estación %1: %2").arg(e).arg(lineas.join(u'|'));
        // Commitments are left out of the count because they store no document.
        for (const QString& l : lineas)
            if (l.startsWith(u"GUARDADA ") && !l.startsWith(u"GUARDADA compromiso")) ++c.guardados;
        c.reportes << lineas;
    }
    c.milisegundos = reloj.elapsed();
    RetomaEnlaces(empresa);
    return c;
}

namespace {

// The folios told saved of a kind, by workstation and all together.
QList<qint32> foliosDe(const Corrida& c, const QString& clase, const QString& que = QStringLiteral("GUARDADA"))
{
    QList<qint32> folios;
    // The blank after the class keeps "entrada" from also matching the lines of "entradaotra".
    const QString prefijo = que + u' ' + clase + u' ';
    for (const QStringList& r : c.reportes)
        for (const QString& l : r)
            if (l.startsWith(prefijo)) folios << l.mid(prefijo.size()).toInt();
    // Repeated folios are kept, so that one told twice shows up as a difference.
    std::sort(folios.begin(), folios.end());
    return folios;
}

QList<qint32> enteros(const QString& sql, const QVariantList& valores = {})
{
    QList<qint32> n;
    for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext())
        n << qint32(rs.value(0).toLongLong());
    return n;
}

Decimal decimal(const QVariant& v)
{
    // Brings amounts to cents, row by row, before they are added, so both commitment tables are
    // compared on the same footing.
    return MenuModulo::NzDecimal(v).rounded(2);
}

// Folios stored and told saved are the same, each once, and run without a gap.
void foliosSinHuecos(QStringList& d, const QString& clase, QList<qint32> dichos, QList<qint32> guardados)
{
    // Works on copies, since both lists are sorted. Comparing them whole finds a folio lost,
    // invented or repeated, even when the counts printed are equal.
    std::sort(dichos.begin(), dichos.end());
    std::sort(guardados.begin(), guardados.end());
    if (dichos != guardados)
        d << QStringLiteral("%1: guardados %2, dichos %3")
                 .arg(clase, QString::number(guardados.size()), QString::number(dichos.size()));
    // Each folio must be one more than the one before: 5, 6, 8 reports a gap between 6 and 8, and
    // 5, 6, 6 a repetition. The first folio is not checked, and an empty list passes.
    for (qsizetype i = 1; i < guardados.size(); ++i)
        if (guardados.at(i) != guardados.at(i - 1) + 1)
            d << QStringLiteral("%1: hueco o repetido entre %2 y %3")
                     .arg(clase)
                     .arg(guardados.at(i - 1))
                     .arg(guardados.at(i));
}

} // namespace

// Returns the differences found, one text each; an empty list means that the run held. It goes on
// after a difference, so one reading shows them all. It reads gCnn, so it comes after Corre has
// taken the links up again.
QStringList Revisa(const Plan& plan, const Corrida& c)
{
    QStringList d = c.fallas;
    // Refusals: only another workstation in the way, told in the program's words.
    for (const QStringList& r : c.reportes)
        for (const QString& l : r) {
            if (l.startsWith(u"FALLA ")) d << l;
            // A busy database is the one refusal accepted, as long as its message was the last one
            // said.
            if (l.startsWith(u"RECHAZADA ") && !l.endsWith(db::kBaseOcupada)) d << l;
            if (l.startsWith(u"MOVIDA ")) d << l + QStringLiteral(": the folio it held moved");
        }
    // Each kind: what was told saved is stored, processed, once, and the folios run without gaps.
    foliosSinHuecos(d, QStringLiteral("entradas"), foliosDe(c, QStringLiteral("entrada")),
                    enteros(QStringLiteral("SELECT CEC_Folio FROM INV_CuerpoEntradaCompra WHERE CEC_Folio > ? AND "
                                           "CEC_Estatus = 'A'"),
                            {entradasPrevias(plan)}));
    foliosSinHuecos(d, QStringLiteral("requisiciones"), foliosDe(c, QStringLiteral("requisicion")),
                    enteros(QStringLiteral("SELECT CRQ_Folio FROM INV_CuerpoRequisicion WHERE CRQ_Estatus = 'A'")));
    // Exits and entries take their folios from one series, so neither list alone runs without
    // gaps; they are checked together.
    foliosSinHuecos(d, QStringLiteral("otras entradas y salidas"),
                    foliosDe(c, QStringLiteral("salida")) + foliosDe(c, QStringLiteral("entradaotra")),
                    enteros(QStringLiteral("SELECT CES_Folio FROM INV_CuerpoEntradaSalida WHERE CES_Estatus = 'A'")));
    foliosSinHuecos(d, QStringLiteral("cheques"), foliosDe(c, QStringLiteral("cheque")),
                    enteros(QStringLiteral("SELECT CHE_Folio FROM CXP_Cheques WHERE CHE_Estatus = 'G'")));
    // The same list goes in on both sides, as the reports do not carry bank numbers: only gaps and
    // repetitions are looked for.
    const QList<qint32> numeros = enteros(QStringLiteral("SELECT CHE_NoCheque FROM CXP_Cheques"));
    foliosSinHuecos(d, QStringLiteral("números de cheque"), numeros, numeros);
    // Nothing stored that was not told saved: every document of the day's stored is processed.
    const QList<qint32> pendientes =
        enteros(QStringLiteral("SELECT (SELECT COUNT(*) FROM INV_CuerpoRequisicion WHERE CRQ_Estatus <> 'A') + (SELECT "
                               "COUNT(*) FROM INV_CuerpoEntradaSalida WHERE CES_Estatus <> 'A') + (SELECT COUNT(*) "
                               "FROM INV_CuerpoEntradaCompra WHERE CEC_Estatus <> 'A')"));
    if (pendientes.value(0) != 0) d << QStringLiteral("%1 documentos guardados sin procesar").arg(pendientes.value(0));

    // Stock against kardex, and against the documents: per product and warehouse, the initial
    // stock plus what was received and taken in, less what was issued.
    d += DescuadresDeExistencias(gCnn);
    // Keyed by product and warehouse. With products of their own and one round, C001 in warehouse
    // 1 ends at 100000 + 2 received - 1 requisitioned - 1 transferred = 100000, and in warehouse 7
    // at 1. A pair not seen before starts from zero.
    QMap<QPair<QString, int>, Decimal> esperado;
    for (int p = 1; p <= productos(plan); ++p)
        esperado[{producto(p), 1}] = Decimal(100000);
    for (
        db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT D.PRD_Codigo, D.ALM_Clave, D.DEC_Cantidad FROM INV_DetalleEntradaCompra D INNER JOIN "
                "INV_CuerpoEntradaCompra C ON C.CEC_Folio = D.CEC_Folio WHERE C.CEC_Estatus = 'A' AND C.CEC_Folio > ?"),
            {entradasPrevias(plan)});
        !rs.eof(); rs.moveNext())
        esperado[{rs.value(0).toString().trimmed(), rs.value(1).toInt()}] += MenuModulo::NzDecimal(rs.value(2));
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT D.PRD_Codigo, C.ALM_Clave, D.DRQ_Cantidad FROM INV_DetalleRequisicion D INNER JOIN "
                            "INV_CuerpoRequisicion C ON C.CRQ_Folio = D.CRQ_Folio WHERE C.CRQ_Estatus = 'A'"));
         !rs.eof(); rs.moveNext())
        esperado[{rs.value(0).toString().trimmed(), rs.value(1).toInt()}] -= MenuModulo::NzDecimal(rs.value(2));
    for (db::Recordset rs = gCnn.execute(QStringLiteral(
             "SELECT D.PRD_Codigo, C.ALM_Clave, D.DES_Cantidad, C.TES_Tipo FROM INV_DetalleEntradaSalida D INNER JOIN "
             "INV_CuerpoEntradaSalida C ON C.CES_Folio = D.CES_Folio WHERE C.CES_Estatus = 'A'"));
         !rs.eof(); rs.moveNext()) {
        const Decimal q = MenuModulo::NzDecimal(rs.value(2));
        // An E adds to its warehouse and an S takes away, so both halves of a transfer are covered
        // by one query.
        esperado[{rs.value(0).toString().trimmed(), rs.value(1).toInt()}] +=
            rs.value(3).toString().trimmed() == u"E" ? q : Decimal() - q;
    }
    for (auto e = esperado.cbegin(); e != esperado.cend(); ++e) {
        // A missing row counts as zero stock, so a pair that documents should have filled is
        // reported and not skipped.
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = ? AND ALM_Clave = ? "
                           "AND EXI_AAAAMMProceso = 999999"),
            {e.key().first, e.key().second});
        const Decimal hay = rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0)).rounded(4);
        if (hay != e.value().rounded(4))
            d << QStringLiteral("%1/%2: existencia %3, documentos %4")
                     .arg(e.key().first)
                     .arg(e.key().second)
                     .arg(hay.toString(), e.value().toString());
    }

    // Both commitment tables agree per account and cost centre (the months add up to the
    // whole), and hold what the orders told committed commit.
    QMap<QPair<QString, QString>, Decimal> meses, total, ordenes;
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe FROM COM_PresupuestoComprometido"));
         !rs.eof(); rs.moveNext())
        meses[{rs.value(0).toString().trimmed(), rs.value(1).toString().trimmed()}] += decimal(rs.value(3));
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_Importe FROM COM_CorviPresupuestoComprometido"));
         !rs.eof(); rs.moveNext())
        total[{rs.value(0).toString().trimmed(), rs.value(1).toString().trimmed()}] += decimal(rs.value(2));
    for (qint32 orden : foliosDe(c, QStringLiteral("compromiso")))
        for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SMSD_Cuenta, SMSD_CCostos, ORDC_Importe FROM "
                                                            "COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"),
                                             {orden});
             !rs.eof(); rs.moveNext())
            ordenes[{rs.value(0).toString().trimmed(), rs.value(1).toString().trimmed()}] += decimal(rs.value(2));
    if (meses != total) d << QStringLiteral("los meses comprometidos no suman lo comprometido de cada cuenta");
    // Catches a commitment lost or applied twice when workstations add to the same account at the
    // same time.
    if (total != ordenes) d << QStringLiteral("lo comprometido no es lo que las órdenes comprometieron");
    return d;
}

} // namespace talvero::test::carga
