// The reports of the reorder history and its clearing.
#include "requests/reorden.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_errores.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <type_traits>

namespace talvero::Reorden {

namespace {

// Drives the reorder process and its history reports by running named PSR_ procedures on the
// caller's connection and turning their rows into lists, text and print lines. The process keeps
// its state in the database rather than here: IniciaProceso prepares the pre-requests, EnviaMarcas
// and RegistraGenerada work on them one by one, and CierraProceso ends the run, with the caller
// passing flags that tell what has already happened. The reports come from one table of
// descriptions, which FilasReporte uses to fetch rows and ImprimeReporte uses to lay them out.
// Failures reach the user through the error list the connection holds.
constexpr int kIzquierda = 1, kCentro = 4, kDerecha = 7;

// The position in the returned list is the kind that Reporte looks up, so the order must stay as
// it is. Within a kind, the procedure's fields, `columnas`, `columnasImpresas` and the mask depend
// on one another by position; moving a column means changing them together.
QList<TipoReporte> construyeReportes()
{
    TipoReporte solicitudes;
    solicitudes.tituloVentana = QStringLiteral("SOLICITUDES GENERADAS AUTOMÁTICAMENTE");
    solicitudes.marco = QStringLiteral("SOLICITUDES");
    solicitudes.procedimiento = QStringLiteral("PSR_ReporteSR");
    solicitudes.columnas = {{QStringLiteral("Consecutivo"), kDerecha, 960},
                            {QStringLiteral("Creado"), kCentro, 1005},
                            {QStringLiteral("Generada En"), kCentro, 2770},
                            {QStringLiteral("Productos"), kDerecha, 1005},
                            {QStringLiteral("Fecha"), kCentro, 2000}};
    solicitudes.tituloImpreso = QStringLiteral("Solicitudes Generadas Automáticamente");
    solicitudes.encabezadoImpreso =
        QStringLiteral("Consecutivo   Fecha           Generada En                       Productos");
    solicitudes.guiones = 73;
    // Lines up with the heading: five blanks and six digits end at character 11, under the end of
    // "Consecutivo"; the text fields start after characters 14 and 30, under "Fecha" and "Generada
    // En"; the last number ends at 73, the length of the dashed rule.
    solicitudes.mascara =
        QStringLiteral("     ######   \\             \\ \\                               \\ #########");
    // The grid's fifth column stays off the paper; the printed "Fecha" is the grid's "Creado",
    // index 1.
    solicitudes.columnasImpresas = {0, 1, 2, 3};
    solicitudes.muestraSolicitud = true;
    solicitudes.columnaFolio = 0;

    TipoReporte productos;
    productos.tituloVentana = QStringLiteral("PRODUCTOS GENERADOS AUTOMÁTICAMENTE");
    productos.marco = QStringLiteral("PRODUCTOS");
    productos.procedimiento = QStringLiteral("PSR_ReporteProdSR");
    // The fourth column has no heading and no width, so the grid hides it, yet it carries the
    // request folio: `columnaFolio` points at it and the printout shows it under "Solicitud".
    productos.columnas = {{QStringLiteral("Código"), kIzquierda, 1005},
                          {QStringLiteral("Descripción"), kIzquierda, 3795},
                          {QStringLiteral("Cantidad"), kDerecha, 900},
                          {QString(), kDerecha, 0},
                          {QStringLiteral("Fecha"), kCentro, 2000}};
    productos.tituloImpreso = QStringLiteral("Solicitudes Generadas Automáticamente - Lista de Productos ");
    productos.encabezadoImpreso =
        QStringLiteral("Codigo                     Descripción                                 "
                       "             Cantidad    Solicitud");
    productos.guiones = 101;
    productos.mascara = QStringLiteral("\\                        \\ \\                                             "
                                       "     \\   ##########       ######");
    productos.columnasImpresas = {0, 1, 2, 3};
    productos.muestraSolicitud = true;
    productos.columnaFolio = 3;
    productos.columnaCodigo = 0;

    // These products belong to no request, so `muestraSolicitud` and both column indexes keep
    // their defaults of false and -1.
    TipoReporte descartados;
    descartados.tituloVentana = QStringLiteral("PRODUCTOS NO GENERADOS");
    descartados.marco = QStringLiteral("PRODUCTOS");
    descartados.procedimiento = QStringLiteral("PSR_ReporteProdDescartados");
    descartados.columnas = {{QStringLiteral("Código"), kIzquierda, 1005},
                            {QStringLiteral("Descripción"), kIzquierda, 3795},
                            {QStringLiteral("Cantidad"), kDerecha, 900},
                            {QStringLiteral("Fecha"), kCentro, 2000}};
    descartados.tituloImpreso = QStringLiteral("Lista de Productos con existencia menor al punto de Reorden, que no se "
                                               "incluyeron en ninguna Solicitud de Material");
    descartados.encabezadoImpreso =
        QStringLiteral("Codigo                     Descripción                               "
                       "             Cantidad");
    descartados.guiones = 88;
    descartados.mascara = QStringLiteral("\\                        \\ \\                                            "
                                         "      \\ ##########");
    descartados.columnasImpresas = {0, 1, 2};
    return {solicitudes, productos, descartados};
}

// Shows each error the engine gave (but the one saying a statement was ended); true when any.
bool muestraErrores(db::Connection& cnn)
{
    bool alguno = false;
    for (const db::ErrorInfo& e : cnn.errors()) {
        // A skipped entry does not count either: a connection holding only this one answers false,
        // and ReportaErrores then falls back to the exception's own text.
        if (e.nativeNumber == db::native::StatementTerminated) continue;
        alguno = true;
        MsgBox(QStringLiteral("Error número: ") + QString::number(e.nativeNumber) + QStringLiteral(", ") +
                   e.description,
               vbCritical, QStringLiteral("ERROR"));
    }
    return alguno;
}

} // namespace

// Fields are read by position, so the procedure must keep the order number, use, line, mark. Any
// nonzero mark counts as true, and no rows give an empty list.
QList<PreSolicitud> PreSolicitudes(db::Connection& cnn)
{
    QList<PreSolicitud> lista;
    for (db::Recordset rs = cnn.execute(QStringLiteral("PSR_ObtenerListaPreSolicitudes")); !rs.eof(); rs.moveNext())
        lista.append({rs.value(0).toInt(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toInt() != 0});
    return lista;
}

QList<PreSolicitud> IniciaProceso(db::Connection& cnn, qint32 almacen, bool procesoIniciado, bool huboGeneradas)
{
    db::EnTransaccion(cnn, [&] {
        // Must come before the working data are dropped below, since what went into no request is
        // recorded from the process still in place.
        if (huboGeneradas) cnn.callProcedure(QStringLiteral("PSR_InsertaProdNoGeneradosGSR"), {almacen});
        if (procesoIniciado) cnn.execute(QStringLiteral("PSR_EliminaTemporalesGSR"));
        cnn.callProcedure(QStringLiteral("PSR_ProcesoGSR"), {almacen});
    });
    // Read after the transaction has ended, so the list shows what was committed.
    return PreSolicitudes(cnn);
}

// One transaction covers the whole list, so a failure on a later product also undoes the marks
// sent before it.
void EnviaMarcas(db::Connection& cnn, const QList<std::pair<QString, bool>>& marcas)
{
    db::EnTransaccion(cnn, [&] {
        for (const auto& [codigo, generar] : marcas)
            cnn.callProcedure(QStringLiteral("PSR_GenerarProd"), {codigo.trimmed(), generar ? 1 : 0});
    });
}

// The second argument, 1, is what sets this call apart from ProductosDePreSolicitud, which runs
// the same procedure without it and gets the other set of columns.
db::Recordset ProductosParaSolicitud(db::Connection& cnn, qint32 numero)
{
    return cnn.callProcedure(QStringLiteral("PSR_ObtenerListaProductos_PreSolicitud"), {numero, 1});
}

db::Recordset ProductosDePreSolicitud(db::Connection& cnn, qint32 numero)
{
    return cnn.callProcedure(QStringLiteral("PSR_ObtenerListaProductos_PreSolicitud"), {numero});
}

bool RegistraGenerada(db::Connection& cnn, qint32 numero, qint32 folio, qint32 almacen)
{
    return db::EnTransaccion(cnn, [&] {
        cnn.callProcedure(QStringLiteral("PSR_InsertaProdGeneradosGSR"), {numero, folio, almacen});
        // The procedure returns rows while something of the pre-request remains, so an empty
        // result means it is finished. It runs after the history insert, and both stand or fall
        // together.
        return cnn.callProcedure(QStringLiteral("PSR_RemueveSR"), {numero}).eof();
    });
}

void CierraProceso(db::Connection& cnn, qint32 almacen, bool huboGeneradas)
{
    db::EnTransaccion(cnn, [&] {
        // Same order as in IniciaProceso: record first, then delete the working data.
        if (huboGeneradas) cnn.callProcedure(QStringLiteral("PSR_InsertaProdNoGeneradosGSR"), {almacen});
        cnn.execute(QStringLiteral("PSR_EliminaTemporalesGSR"));
    });
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The index is checked first because at() does not accept one outside the list.
const TipoReporte& Reporte(int tipo)
{
    static const QList<TipoReporte> reportes = construyeReportes();
    return reportes.at(tipo >= 0 && tipo < reportes.size() ? tipo : 0);
}

QList<QStringList> FilasReporte(db::Connection& cnn, int tipo, int almacen)
{
    const TipoReporte& r = Reporte(tipo);
    db::Recordset rs = cnn.callProcedure(r.procedimiento, {almacen});
    QList<QStringList> filas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fila;
        // Follows the description's columns, not the procedure's: missing fields become empty
        // texts and extra ones are ignored, so each row has a cell for every grid column.
        for (int c = 0; c < r.columnas.size(); ++c)
            fila << (c < rs.fieldCount() ? TextoCelda(rs.value(c)) : QString());
        filas << fila;
    }
    return filas;
}

// `filas` must come from the same `tipo`, because cells are picked by that kind's column indexes.
// With no rows the headings and a total of 0 are still printed.
void ImprimeReporte(int tipo, const QList<QStringList>& filas, PrinterControl& impresora)
{
    const TipoReporte& r = Reporte(tipo);
    const QString margen(22, u' ');
    impresora.ConfiguraPagina(-1, -1, -1, 0);
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(r.tituloImpreso);
    impresora.AgregaEncabezado(margen + r.encabezadoImpreso);
    impresora.AgregaEncabezado(margen + QString(r.guiones, u'-'));
    for (const QStringList& fila : filas) {
        PrintValues valores;
        // The values must follow the mask's fields in number and order; value() gives an empty
        // text when a row is too short.
        for (int c : r.columnasImpresas)
            valores << fila.value(c).trimmed();
        impresora.ImprimeUsingValores(margen + r.mascara, valores);
    }
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(margen + QStringLiteral("TOTAL DE REGISTROS: ") + QString::number(filas.size()));
    impresora.SaltoPagina();
    impresora.FinReporte();
}

// The type tests come before the general conversion, which would turn a flag into "true" or
// "false" instead of "1" or "0".
QString TextoCelda(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        // Midnight is taken as "no hour": 00:00 shows the date alone, while 14:30 adds " 14:30".
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    return v.toString().trimmed();
}

// `titulo` is used only for the fallback message.
void ReportaErrores(db::Connection& cnn, const std::exception& falla, const QString& titulo)
{
    if (muestraErrores(cnn)) return;
    const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(falla);
    MsgBox(QStringLiteral("Error número: ") + QString::number(error.numero) + QStringLiteral(", ") + error.descripcion,
           vbCritical, titulo);
}

bool LimpiaHistorial(db::Connection& cnn, int almacen, const QString& titulo)
{
    if (almacen <= 0) return false;
    // Empties the list first, so the messages shown at the end belong to this clearing and not to
    // an earlier call.
    cnn.clearErrors();
    bool limpio = true;
    try {
        cnn.callProcedure(QStringLiteral("PSR_LimpiarHistorialPSR"), {almacen});
    } catch (const db::DbError&) {
        limpio = false;
    }
    if (limpio) MsgBox(QStringLiteral("Listo"), vbInformation, titulo);
    // Runs after a success too, since the procedure may leave messages without failing; they do
    // not change the result.
    muestraErrores(cnn);
    return limpio;
}

} // namespace talvero::Reorden
