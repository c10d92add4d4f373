// The PSR_ procedures of the reorder-point generation, as the company database offers them to
// the program: their arguments as the callers pass them, their result columns in the order the
// windows read them by position. A process's working data belong to the workstation that runs
// it (gNombreComputadora); the history belongs to the warehouse. Each procedure that writes more
// than one statement does it in one transaction (nested inside the caller's when there is one).
#include "requests/reorden.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/db/transaccion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <functional>

namespace talvero::Reorden {

namespace {

QVariant arg(const QVariantList& args, int i)
{
    return i < args.size() ? args.at(i) : QVariant();
}

qint32 entero(const QVariantList& args, int i)
{
    return MenuModulo::NzLargo(arg(args, i));
}

void eliminaTemporales(db::Connection& cnn)
{
    cnn.execute(QStringLiteral("DELETE FROM COM_ReordenPreSolicitudD WHERE RPS_Computadora = ?"), {gNombreComputadora});
    cnn.execute(QStringLiteral("DELETE FROM COM_ReordenPreSolicitud WHERE RPS_Computadora = ?"), {gNombreComputadora});
}

// The products of the warehouse's present stock at or below their reorder point, with something
// to ask for. Values: company, warehouse.
const QString kBajoReorden = QStringLiteral(
    "E.EMP_Clave = ? AND E.EXI_AAAAMMProceso = 999999 AND E.ALM_Clave = ? AND P.PRD_Activo = 1 "
    "AND P.PRD_Reorden > 0 AND E.EXI_ExistenciaActual <= P.PRD_Reorden "
    "AND (CASE WHEN P.PRD_Maximo > 0 THEN P.PRD_Maximo ELSE P.PRD_Reorden END) > E.EXI_ExistenciaActual");

// PSR_ProcesoGSR(warehouse): prepares the pre-requests of the warehouse for this workstation,
// replacing any it had.
db::Recordset procesoGSR(db::Connection& cnn, const QVariantList& args)
{
    const qint32 almacen = entero(args, 0);
    return db::EnTransaccion(cnn, [&] {
        eliminaTemporales(cnn);
        cnn.execute(
            QStringLiteral("INSERT INTO COM_ReordenPreSolicitud (RPS_Computadora, RPS_Numero, ALM_Clave, LIN_Clave, "
                           "RPS_ParaUsoEn, RPS_Linea, RPS_Generar) "
                           "SELECT ?, ROW_NUMBER() OVER (ORDER BY L.LIN_Clave), ?, L.LIN_Clave, "
                           "COALESCE((SELECT A.ALM_Nombre FROM INV_Almacen A WHERE A.EMP_Clave = ? AND A.ALM_Clave = "
                           "?), ''), "
                           "L.LIN_Descripcion, 1 FROM GEN_Linea L WHERE L.LIN_Clave IN "
                           "(SELECT P.LIN_Clave FROM INV_Existencias E INNER JOIN GEN_Producto P "
                           "ON P.PRD_Codigo = E.PRD_Codigo WHERE ") +
                kBajoReorden + u')',
            {gNombreComputadora, almacen, gEmpClave, almacen, gEmpClave, almacen});
        cnn.execute(QStringLiteral("INSERT INTO COM_ReordenPreSolicitudD (RPS_Computadora, PRD_Codigo, RPS_Numero, "
                                   "RPD_Cantidad, RPD_Existencia, RPD_Reorden, RPD_Minimo, RPD_Maximo, RPD_Generar) "
                                   "SELECT H.RPS_Computadora, P.PRD_Codigo, H.RPS_Numero, "
                                   "(CASE WHEN P.PRD_Maximo > 0 THEN P.PRD_Maximo ELSE P.PRD_Reorden END) "
                                   "- E.EXI_ExistenciaActual, E.EXI_ExistenciaActual, P.PRD_Reorden, P.PRD_Minimo, "
                                   "P.PRD_Maximo, 1 FROM INV_Existencias E INNER JOIN GEN_Producto P "
                                   "ON P.PRD_Codigo = E.PRD_Codigo INNER JOIN COM_ReordenPreSolicitud H "
                                   "ON H.RPS_Computadora = ? AND H.LIN_Clave = P.LIN_Clave WHERE ") +
                        kBajoReorden,
                    {gNombreComputadora, gEmpClave, almacen});
        return db::Recordset();
    });
}

// PSR_ObtenerListaPreSolicitudes(): number, use, line and generate mark of each pre-request.
db::Recordset listaPreSolicitudes(db::Connection& cnn, const QVariantList&)
{
    return cnn.execute(QStringLiteral("SELECT RPS_Numero, RPS_ParaUsoEn, RPS_Linea, RPS_Generar "
                                      "FROM COM_ReordenPreSolicitud WHERE RPS_Computadora = ? ORDER BY RPS_Numero"),
                       {gNombreComputadora});
}

// PSR_ObtenerListaProductos_PreSolicitud(number): the nine columns of the product window;
// (number, 1): the products to request, as ALM_Clave, PRD_Codigo and PRD_Cantidad.
db::Recordset listaProductos(db::Connection& cnn, const QVariantList& args)
{
    const qint32 numero = entero(args, 0);
    if (entero(args, 1) == 1)
        return cnn.execute(QStringLiteral("SELECT H.ALM_Clave, D.PRD_Codigo, D.RPD_Cantidad AS PRD_Cantidad "
                                          "FROM COM_ReordenPreSolicitudD D INNER JOIN COM_ReordenPreSolicitud H "
                                          "ON H.RPS_Computadora = D.RPS_Computadora AND H.RPS_Numero = D.RPS_Numero "
                                          "WHERE D.RPS_Computadora = ? AND D.RPS_Numero = ? AND D.RPD_Generar = 1 "
                                          "ORDER BY D.PRD_Codigo"),
                           {gNombreComputadora, numero});
    return cnn.execute(
        QStringLiteral("SELECT D.PRD_Codigo, P.PRD_Descripcion, COALESCE(S.SLI_Descripcion, '') AS SubLinea, "
                       "D.RPD_Cantidad, D.RPD_Reorden, D.RPD_Minimo, D.RPD_Maximo, D.RPD_Generar, "
                       "D.RPD_Existencia FROM COM_ReordenPreSolicitudD D INNER JOIN GEN_Producto P "
                       "ON P.PRD_Codigo = D.PRD_Codigo LEFT JOIN GEN_SubLinea S "
                       "ON S.LIN_Clave = P.LIN_Clave AND S.SLI_Clave = P.SLI_Clave "
                       "WHERE D.RPS_Computadora = ? AND D.RPS_Numero = ? ORDER BY D.PRD_Codigo"),
        {gNombreComputadora, numero});
}

// PSR_GenerarProd(code, mark): the product's generate mark.
db::Recordset generarProd(db::Connection& cnn, const QVariantList& args)
{
    cnn.execute(QStringLiteral("UPDATE COM_ReordenPreSolicitudD SET RPD_Generar = ? WHERE RPS_Computadora = ? "
                               "AND PRD_Codigo = ? AND RPD_Generar <> 2"),
                {entero(args, 1) != 0 ? 1 : 0, gNombreComputadora, MenuModulo::NzTexto(arg(args, 0))});
    return {};
}

// The warehouse a pre-request was prepared for (its process's), 0 when it is gone.
qint32 almacenDe(db::Connection& cnn, qint32 numero)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT ALM_Clave FROM COM_ReordenPreSolicitud WHERE RPS_Computadora = ? AND RPS_Numero = ?"),
        {gNombreComputadora, numero});
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

// PSR_InsertaProdGeneradosGSR(number, folio, warehouse): the request and the products of the
// pre-request it holds go into the history with the request's quantities; those products are
// marked as generated (2) in the working data. The history goes under the warehouse the process
// was run for (the window's field may show another one by now).
db::Recordset insertaGenerados(db::Connection& cnn, const QVariantList& args)
{
    const qint32 numero = entero(args, 0);
    const qint32 folio = entero(args, 1);
    return db::EnTransaccion(cnn, [&] {
        const qint32 almacen = almacenDe(cnn, numero);
        const qint32 destino = almacen > 0 ? almacen : entero(args, 2);
        const QDateTime ahora = QDateTime::currentDateTime();
        const QString deLaPreSolicitud = QStringLiteral(
            "SELECT PRD_Codigo FROM COM_ReordenPreSolicitudD WHERE RPS_Computadora = ? AND RPS_Numero = ? "
            "AND RPD_Generar = 1");
        cnn.execute(QStringLiteral("INSERT INTO COM_ReordenHistorial (ALM_Clave, SMSC_Consecutivo, RHI_Computadora, "
                                   "RHI_Fecha) VALUES (?, ?, ?, ?)"),
                    {destino, folio, gNombreComputadora, ahora});
        cnn.execute(QStringLiteral("INSERT INTO COM_ReordenHistorialProd (ALM_Clave, SMSC_Consecutivo, PRD_Codigo, "
                                   "RHP_Cantidad, RHP_Fecha) SELECT ?, ?, S.PRD_Codigo, SUM(S.SMSD_Cantidad), ? "
                                   "FROM COM_SolicMaterialD S WHERE S.SMSC_Consecutivo = ? AND S.PRD_Codigo IN (") +
                        deLaPreSolicitud + QStringLiteral(") GROUP BY S.PRD_Codigo"),
                    {destino, folio, ahora, folio, gNombreComputadora, numero});
        cnn.execute(QStringLiteral("UPDATE COM_ReordenPreSolicitudD SET RPD_Generar = 2 WHERE RPS_Computadora = ? "
                                   "AND RPS_Numero = ? AND RPD_Generar = 1 AND PRD_Codigo IN "
                                   "(SELECT PRD_Codigo FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ?)"),
                    {gNombreComputadora, numero, folio});
        return db::Recordset();
    });
}

// PSR_RemueveSR(number): drops what of the pre-request went into a request; the products left
// (none: the pre-request goes too).
db::Recordset remueveSR(db::Connection& cnn, const QVariantList& args)
{
    const qint32 numero = entero(args, 0);
    return db::EnTransaccion(cnn, [&] {
        cnn.execute(QStringLiteral("DELETE FROM COM_ReordenPreSolicitudD WHERE RPS_Computadora = ? AND RPS_Numero = ? "
                                   "AND RPD_Generar = 2"),
                    {gNombreComputadora, numero});
        db::Recordset quedan = cnn.execute(
            QStringLiteral("SELECT PRD_Codigo, RPD_Cantidad FROM COM_ReordenPreSolicitudD WHERE RPS_Computadora = ? "
                           "AND RPS_Numero = ? ORDER BY PRD_Codigo"),
            {gNombreComputadora, numero});
        if (quedan.eof())
            cnn.execute(
                QStringLiteral("DELETE FROM COM_ReordenPreSolicitud WHERE RPS_Computadora = ? AND RPS_Numero = ?"),
                {gNombreComputadora, numero});
        return quedan;
    });
}

// PSR_InsertaProdNoGeneradosGSR(warehouse): the products of the process that went into no
// request, into the history with folio 0, under their process's warehouse.
db::Recordset insertaNoGenerados(db::Connection& cnn, const QVariantList&)
{
    cnn.execute(QStringLiteral("INSERT INTO COM_ReordenHistorialProd (ALM_Clave, SMSC_Consecutivo, PRD_Codigo, "
                               "RHP_Cantidad, RHP_Fecha) SELECT H.ALM_Clave, 0, D.PRD_Codigo, D.RPD_Cantidad, ? "
                               "FROM COM_ReordenPreSolicitudD D INNER JOIN COM_ReordenPreSolicitud H "
                               "ON H.RPS_Computadora = D.RPS_Computadora AND H.RPS_Numero = D.RPS_Numero "
                               "WHERE D.RPS_Computadora = ? AND D.RPD_Generar <> 2"),
                {QDateTime::currentDateTime(), gNombreComputadora});
    return {};
}

// PSR_EliminaTemporalesGSR(): ends this workstation's process.
db::Recordset eliminaTemporalesGSR(db::Connection& cnn, const QVariantList&)
{
    return db::EnTransaccion(cnn, [&] {
        eliminaTemporales(cnn);
        return db::Recordset();
    });
}

// PSR_ReporteSR(warehouse): folio, request date, workstation, products, moment recorded.
db::Recordset reporteSR(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(
        QStringLiteral("SELECT H.SMSC_Consecutivo, C.SMSC_FechaSolMA AS Creado, H.RHI_Computadora, "
                       "(SELECT COUNT(*) FROM COM_ReordenHistorialProd P WHERE P.ALM_Clave = H.ALM_Clave "
                       "AND P.SMSC_Consecutivo = H.SMSC_Consecutivo) AS Productos, H.RHI_Fecha "
                       "FROM COM_ReordenHistorial H LEFT JOIN COM_SolicMaterialC C "
                       "ON C.SMSC_Consecutivo = H.SMSC_Consecutivo WHERE H.ALM_Clave = ? "
                       "ORDER BY H.SMSC_Consecutivo"),
        {entero(args, 0)});
}

// PSR_ReporteProdSR(warehouse) and PSR_ReporteProdDescartados(warehouse): code, description,
// quantity, (the request's folio,) moment.
db::Recordset reporteProductos(db::Connection& cnn, const QVariantList& args, bool generados)
{
    return cnn.execute(
        QStringLiteral("SELECT H.PRD_Codigo, COALESCE(P.PRD_Descripcion, ''), H.RHP_Cantidad, ") +
            (generados ? QStringLiteral("H.SMSC_Consecutivo, ") : QString()) +
            QStringLiteral("H.RHP_Fecha FROM COM_ReordenHistorialProd H LEFT JOIN GEN_Producto P "
                           "ON P.PRD_Codigo = H.PRD_Codigo WHERE H.ALM_Clave = ? AND ") +
            (generados ? QStringLiteral("H.SMSC_Consecutivo > 0") : QStringLiteral("H.SMSC_Consecutivo = 0")) +
            QStringLiteral(" ORDER BY H.SMSC_Consecutivo, H.PRD_Codigo, H.RHP_Id"),
        {entero(args, 0)});
}

// PSR_LimpiarHistorialPSR(warehouse): the warehouse's history goes; a failure is left in the
// connection's errors.
db::Recordset limpiarHistorial(db::Connection& cnn, const QVariantList& args)
{
    const qint32 almacen = entero(args, 0);
    return db::EnTransaccion(cnn, [&] {
        cnn.execute(QStringLiteral("DELETE FROM COM_ReordenHistorialProd WHERE ALM_Clave = ?"), {almacen});
        cnn.execute(QStringLiteral("DELETE FROM COM_ReordenHistorial WHERE ALM_Clave = ?"), {almacen});
        return db::Recordset();
    });
}

} // namespace

void RegistraProcedimientos()
{
    db::registerProcedure(QStringLiteral("PSR_ProcesoGSR"), procesoGSR);
    db::registerProcedure(QStringLiteral("PSR_ObtenerListaPreSolicitudes"), listaPreSolicitudes);
    db::registerProcedure(QStringLiteral("PSR_ObtenerListaProductos_PreSolicitud"), listaProductos);
    db::registerProcedure(QStringLiteral("PSR_GenerarProd"), generarProd);
    db::registerProcedure(QStringLiteral("PSR_InsertaProdGeneradosGSR"), insertaGenerados);
    db::registerProcedure(QStringLiteral("PSR_RemueveSR"), remueveSR);
    db::registerProcedure(QStringLiteral("PSR_InsertaProdNoGeneradosGSR"), insertaNoGenerados);
    db::registerProcedure(QStringLiteral("PSR_EliminaTemporalesGSR"), eliminaTemporalesGSR);
    db::registerProcedure(QStringLiteral("PSR_ReporteSR"), reporteSR);
    db::registerProcedure(QStringLiteral("PSR_ReporteProdSR"), [](db::Connection& cnn, const QVariantList& args) {
        return reporteProductos(cnn, args, true);
    });
    db::registerProcedure(
        QStringLiteral("PSR_ReporteProdDescartados"),
        [](db::Connection& cnn, const QVariantList& args) { return reporteProductos(cnn, args, false); });
    db::registerProcedure(QStringLiteral("PSR_LimpiarHistorialPSR"), limpiarHistorial);
}

} // namespace talvero::Reorden
