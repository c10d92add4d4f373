/*
 * Empties the operational tables of a company database after making sure nobody else is in it and
 * a backup has been made. Ejecuta drives the run: the checks and the backup come before the
 * transaction opens, so a refusal there has nothing to undo. Inside the transaction the paid
 * prior-year documents go first, because finding them needs the payment rows that the table groups
 * delete later. The tables of Grupos are then emptied one by one in list order, with the progress
 * worked out from their number, and a single commit at the end makes the deletions count.
 */
#include "admin/inicializa.h"
#include "core/db/sessionlock.h"

#include "admin/respaldo.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace talvero::InicializaBase {

namespace {

// The payments of each channel that are not cancelled and pay a document of an earlier year:
// its kind, year and folio. A channel whose tables this database lacks pays nothing.
struct Canal {
    // Both tables must exist for the channel to take part, since its query joins them.
    const char* detalle;
    const char* encabezado;
    const char* consulta;
};
// The three queries give their columns the same names (Tipo, Anio, Folio), so they can be joined
// into one list whatever the channel calls them. The first two tie detail to header by folio, the
// third by date. A header whose status is null is left out too, because a comparison with null is
// not true in SQL.
const Canal kCanales[] = {
    {"CXP_ChequesDet", "CXP_Cheques",
     "SELECT D.CHD_Tipo AS Tipo, D.CHD_Anio AS Anio, D.CHD_FolioDoc AS Folio FROM CXP_ChequesDet D "
     "INNER JOIN CXP_Cheques C ON D.CHD_Folio = C.CHE_Folio WHERE C.CHE_Estatus <> 'B' AND D.CHD_Anio > 0"},
    {"CXP_CadenaProductivaPagoDet", "CXP_CadenaProductivaPago",
     "SELECT D.CPPD_Tipo AS Tipo, D.CPPD_Anio AS Anio, D.CPPD_FolioDoc AS Folio FROM CXP_CadenaProductivaPagoDet D "
     "INNER JOIN CXP_CadenaProductivaPago C ON D.CPPD_Folio = C.CPP_Folio WHERE C.CPP_Estatus <> 'B' AND D.CPPD_Anio > 0"},
    {"CXP_CajaPagadoraPagoDet", "CXP_CajaPagadoraPago",
     "SELECT D.CPD_TipoDoc AS Tipo, D.CPD_Anio AS Anio, D.CPD_FolioDoc AS Folio FROM CXP_CajaPagadoraPagoDet D "
     "INNER JOIN CXP_CajaPagadoraPago C ON D.CPD_Fecha = C.CJP_Fecha WHERE C.CJP_Estatus <> 'B' AND D.CPD_Anio > 0"},
};

// The prior-year documents a payment settles: kind 3 purchase orders, 4 official receipts.
struct Adefa {
    const char* tabla;
    const char* anio;
    const char* folio;
    // Extra test placed before EXISTS in the DELETE. It carries its own trailing AND, so an empty
    // text leaves a valid statement.
    const char* condicion;
    int tipo;
};
// Detail tables stand before their headers: OrdenesD before Ordenes, RecibosRet and RecibosD
// before Recibos. CXP_ADEFASDetalleFacturas appears twice because it holds both kinds of document:
// its rows with FAC_TipoDoc 1 are matched with payments of kind 3, those with 2 with payments of
// kind 4.
const Adefa kAdefas[] = {
    {"CXP_ADEFASOrdenesD", "OCD_Anio", "OCD_Folio", "", 3},
    {"CXP_ADEFASOrdenes", "OCE_Anio", "OCE_Folio", "", 3},
    {"CXP_ADEFASDetalleFacturas", "FAC_Anio", "FAC_FolioDoc", "FAC_TipoDoc = 1 AND ", 3},
    {"CXP_ADEFASRecibosRet", "ROR_Anio", "ROR_Folio", "", 4},
    {"CXP_ADEFASRecibosD", "ROD_Anio", "ROD_Folio", "", 4},
    {"CXP_ADEFASRecibos", "ROE_Anio", "ROE_Folio", "", 4},
    {"CXP_ADEFASDetalleFacturas", "FAC_Anio", "FAC_FolioDoc", "FAC_TipoDoc = 2 AND ", 4},
};

// The paid prior-year documents go, while the payment tables still hold their rows.
void borraAdefasPagadas(db::Connection& cnn)
{
    QStringList pagos;
    for (const Canal& c : kCanales)
        if (cnn.tableExists(QLatin1String(c.detalle)) && cnn.tableExists(QLatin1String(c.encabezado)))
            pagos << QLatin1String(c.consulta);
    // With no channel the subquery would be an empty pair of parentheses, which is not valid SQL.
    if (pagos.isEmpty()) return;
    // UNION ALL may list a document twice when two payments settle it; that does no harm, as the
    // list is used inside EXISTS. P is the alias the DELETE refers to.
    const QString pagados = u'(' + pagos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") P");
    for (const Adefa& a : kAdefas) {
        const QString tabla = QLatin1String(a.tabla);
        if (!cnn.tableExists(tabla)) continue;
        // The subquery is tied to the row being deleted by naming the target table (%1) again
        // inside it. Kind, year and folio must all match, since a folio number alone can repeat in
        // another year or kind. For the first entry it reads: delete from CXP_ADEFASOrdenesD where
        // a payment has Tipo 3, Anio equal to OCD_Anio and Folio equal to OCD_Folio.
        cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2EXISTS (SELECT 1 FROM %3 WHERE P.Tipo = ? AND "
                                   "P.Anio = %1.%4 AND P.Folio = %1.%5)")
                        .arg(tabla, QLatin1String(a.condicion), pagados, QLatin1String(a.anio), QLatin1String(a.folio)),
                    {a.tipo});
    }
}

// Empties a table, and first takes out the rows of other tables that hang from its rows (a
// purchase order's stages, invoices and releases; a count of a physical inventory): a row
// that names a deleted document cannot stay.
void vacia(db::Connection& cnn, const QString& tabla)
{
    if (!cnn.tableExists(tabla)) return;
    for (const db::ForeignKeyInfo& fk : cnn.referencingKeys(tabla)) {
        // A table that refers to itself needs no first pass: the DELETE at the end takes its rows
        // along with the rest.
        if (fk.table.compare(tabla, Qt::CaseInsensitive) == 0) continue;
        // The whole parent table is about to be emptied, so a child row has to go as soon as its
        // key points anywhere, and no join is needed. With a key of several columns, one null
        // among them means the row refers to nothing, so such a row stays; hence the test that
        // each column has a value.
        QStringList conValor;
        for (const QString& columna : fk.columns)
            conValor << columna + QStringLiteral(" IS NOT NULL");
        cnn.execute(QStringLiteral("DELETE FROM ") + fk.table + QStringLiteral(" WHERE ") +
                    conValor.join(QStringLiteral(" AND ")));
    }
    cnn.execute(QStringLiteral("DELETE FROM ") + tabla);
}

// The name the database goes by in the check of other workstations and in the backup's file name.
// A database file has no name of its own, so its file name without the last extension serves:
// "/datos/empresa.db" gives "empresa".
QString baseDe(const db::Connection& cnn)
{
    const db::ConnectionInfo& info = cnn.info();
    return info.engine == db::Engine::SQLite ? QFileInfo(info.path).completeBaseName() : info.database;
}

} // namespace

QString PalabraAcceso()
{
    return GetSystemSetting(QStringLiteral("Seguridad"), QStringLiteral("PalabraInicializarBase"),
                            QStringLiteral("VaciarBaseXZ"));
}

// The order matters: within a group a detail table comes before its header, as CXP_ChequesDet
// before CXP_Cheques, so rows go before what they refer to. Ejecuta counts these tables for its
// progress, so a table added here is counted without further change. The list is built on the
// first call and the reference stays good afterwards.
const QList<Grupo>& Grupos()
{
    static const QList<Grupo> grupos{
        {QStringLiteral("Proceso: Borrando Ordenes Energeticos"),
         {QStringLiteral("COM_OrdenEnergeticosDet"), QStringLiteral("COM_OrdenEnergeticos")}},
        {QStringLiteral("Proceso: Borrando Cadenas Productivas"),
         {QStringLiteral("CXP_CadenaProductivaPagoDet"), QStringLiteral("CXP_CadenaProductivaPago"),
          QStringLiteral("CXP_CadenaProductivaDet"), QStringLiteral("CXP_CadenaProductiva")}},
        {QStringLiteral("Proceso: Borrando Caja Pagadora"),
         {QStringLiteral("CXP_CajaPagadoraReposicionDet"), QStringLiteral("CXP_CajaPagadoraReposicion"),
          QStringLiteral("CXP_CajaPagadoraPagoDet"), QStringLiteral("CXP_CajaPagadoraPago"),
          QStringLiteral("CXP_CajaPagadoraDet"), QStringLiteral("CXP_CajaPagadora")}},
        {QStringLiteral("Proceso: Borrando Fecha de proceso"), {QStringLiteral("GEN_FechaProceso")}},
        {QStringLiteral("Proceso: Borrando presupuesto"),
         {QStringLiteral("COM_CorviPresupuestoComprometido"), QStringLiteral("COM_PresupuestoComprometido")}},
        {QStringLiteral("Proceso: Borrando datos tarjeta"), {QStringLiteral("COM_CorviReporteSolicPago")}},
        {QStringLiteral("Proceso: Borrando recibos oficiales"),
         {QStringLiteral("COM_CorviReciboSolicPagoD"), QStringLiteral("COM_CorviReciboSolicPagoRet"),
          QStringLiteral("COM_CorviReciboSolicPago")}},
        {QStringLiteral("Proceso: Borrando ordenes de compra"),
         {QStringLiteral("COM_OrdenCompraPagada"), QStringLiteral("COM_OrdenCompraSolPago"),
          QStringLiteral("COM_OrdenCOMPRAD"), QStringLiteral("COM_OrdenCompra_Datos"),
          QStringLiteral("COM_OrdenCompraD_DatosCancel"), QStringLiteral("COM_OrdenCompraParcialidades"),
          QStringLiteral("COM_EntradaSolPago"), QStringLiteral("COM_OrdenCOMPRA")}},
        {QStringLiteral("Proceso: Borrando solicitud de cotización"),
         {QStringLiteral("COM_SolicCOTD"), QStringLiteral("COM_FormaPagoCotizacion"),
          QStringLiteral("COM_FormaPagoCuadroAsignacion"), QStringLiteral("COM_SolicCOTC")}},
        {QStringLiteral("Proceso: Borrando Pagos Documentos"),
         {QStringLiteral("COM_PagoDocumentos"), QStringLiteral("COM_PagoDocumentosCancela")}},
        {QStringLiteral("Proceso: Borrando Ejercido Documentos"),
         {QStringLiteral("COM_EjercidoDocumentos"), QStringLiteral("COM_EjercidoDocumentosCancela")}},
        {QStringLiteral("Proceso: Borrando solicitud de materiales"),
         {QStringLiteral("COM_SolicMaterialDxMetas"), QStringLiteral("COM_SolicMaterialD"),
          QStringLiteral("COM_SolicMaterialC"), QStringLiteral("COM_CuadroASIG")}},
        {QStringLiteral("Proceso: Borrando entradas por compra"),
         {QStringLiteral("INV_DetalleEntradaCompra"), QStringLiteral("INV_CuerpoEntradaCompra")}},
        {QStringLiteral("Proceso: Borrando Cheques entregados a proveedores"), {QStringLiteral("CXP_ChequesEntProv")}},
        {QStringLiteral("Proceso: Borrando Cheques entregados a caja pagadora"),
         {QStringLiteral("CXP_ChequesEntCaja")}},
        {QStringLiteral("Proceso: Borrando Cheques"),
         {QStringLiteral("CXP_ChequesDet"), QStringLiteral("CXP_Cheques")}},
        {QStringLiteral("Proceso: Borrando Detalle de Facturas"), {QStringLiteral("CXP_DetalleFacturas")}},
        {QStringLiteral("Proceso: Borrando otras entradas/salidas"),
         {QStringLiteral("INV_DetalleEntradaSalida"), QStringLiteral("INV_CuerpoEntradaSalida")}},
        {QStringLiteral("Proceso: Borrando salidas"),
         {QStringLiteral("INV_DetalleRequisicion"), QStringLiteral("INV_CuerpoRequisicion")}},
        {QStringLiteral("Proceso: Borrando dev. salidas"),
         {QStringLiteral("INV_DetalleDEVRequisicion"), QStringLiteral("INV_CuerpoDEVRequisicion")}},
        {QStringLiteral("Proceso: Borrando Solicitudes de Almacén"),
         {QStringLiteral("INV_SolicitudAlmacenDet"), QStringLiteral("INV_SolicitudAlmacen")}},
        {QStringLiteral("Proceso: Inventario Fisico"),
         {QStringLiteral("INV_InventarioFisico"), QStringLiteral("INV_DetalleInventarioFisico"),
          QStringLiteral("INV_CuerpoInventarioFisico")}},
        {QStringLiteral("Proceso: Borrando existencias"),
         {QStringLiteral("INV_ExiGlobal"), QStringLiteral("INV_Existencias")}},
        {QStringLiteral("Proceso: Kardex"), {QStringLiteral("INV_Kardex")}},
        {QStringLiteral("Proceso: Varios"),
         {QStringLiteral("COM_Corvi_ControldeObra"), QStringLiteral("GEN_FolioUtilizado"),
          QStringLiteral("GEN_Bitacora"), QStringLiteral("COM_CorviDatosRepGastos")}},
    };
    return grupos;
}

bool Ejecuta(db::Connection& cnn, const std::function<void(int, const QString&)>& avance)
{
    // The callback may be left out, and calling an empty std::function would throw.
    auto dice = [&](int valor, const QString& texto) {
        if (avance) avance(valor, texto);
    };
    // Besides giving this workstation's name and the backup folder, this object keeps the error
    // number and text of the backup, read below when it fails.
    SQLServer servidor;
    const QString base = baseDe(cnn);
    // Nobody else may be working in the database: no other workstation, and no other session of
    // the program under this workstation's name either (a terminal server, the program opened
    // twice), which only the session locks tell on a database file.
    const int respuesta = SQLServer::PreguntaOtrosEquipos(cnn, base, servidor.NombreComputadora);
    // An answer of 0 means the question about other workstations found no obstacle, and then the
    // two session counts must be zero as well. After vbCancel the run ends without the in-use
    // message; the other refusals show it.
    if (respuesta != 0 || db::otherSessions(cnn) > 0 || db::otherSessionLocks(cnn, gFichaSesion) > 0) {
        if (respuesta != vbCancel) MsgBox(SQLServer::kMensajeEnUso, vbInformation, kTitulo);
        return false;
    }
    // A backup first: what is deleted can still be restored.
    dice(0, QStringLiteral("Proceso: Respaldando la base de datos"));
    const QString copia =
        QDir(servidor.CarpetaRespaldos()).filePath(SQLServer::NombreRespaldo(base, QDateTime::currentDateTime()));
    if (!servidor.RespaldarBD(base, copia)) {
        // A cancelled backup ends the run quietly, while a failed one is explained. Either way the
        // return comes before the first deletion, so no data is lost without a copy.
        if (servidor.ErrorNumber != db::kCancelled)
            MsgBox(QStringLiteral("No se pudo respaldar la base de datos antes de inicializarla.\r\n") +
                       servidor.ErrorDescription,
                   vbInformation, kTitulo);
        return false;
    }
    // Starts at 1 for the step of the paid prior-year documents, which belongs to no group. The 64
    // tables listed make 65 steps.
    int total = 1;
    for (const Grupo& g : Grupos())
        total += int(g.tablas.size());
    int hechas = 0;
    try {
        // Declared inside the try, so when a deletion throws, the transaction object is already
        // gone by the time the catch shows its message, and no lock waits on the user.
        db::Transaccion transaccion(cnn);
        dice(1, QStringLiteral("Proceso: Borrando ADEFAS Pagadas"));
        borraAdefasPagadas(cnn);
        ++hechas;
        for (const Grupo& g : Grupos()) {
            for (const QString& tabla : g.tablas) {
                // Integer percentage of the steps already done: the first table shows 1 * 100 / 65
                // = 1 and the last 64 * 100 / 65 = 98. The 100 is left for after the commit.
                // Tables the database lacks still count as steps.
                dice(hechas * 100 / total, g.texto);
                vacia(cnn, tabla);
                ++hechas;
            }
        }
        // Nothing deleted above is final before this line; an error in the last table undoes the
        // first one too.
        transaccion.commit();
    } catch (const db::DbError& e) {
        MsgBox(e.description() + QStringLiteral(" - ") + QString::number(e.nativeNumber()), vbInformation, kTitulo);
        return false;
    }
    dice(100, QStringLiteral("Proceso: completo"));
    MsgBox(QStringLiteral("Proceso concluido satisfactoriamente"), vbInformation, kTitulo);
    return true;
}

} // namespace talvero::InicializaBase
