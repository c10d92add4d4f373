// Movements and storage of assets (see movimientos.h).
#include "assets/movimientos.h"

#include "assets/reportes_activos.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::MovimientosActivos {

namespace {

// One text for several refusals: the asset does not exist, its inventory number is unknown, or its
// present place does not allow a move.
const QString kNoMovible = QStringLiteral("El activo especificado no puede ser enviado a otra ubicacion");

// Place given by the latest movement, or empty if the asset never moved. MOV_Serie decides between
// movements with the same date. Database errors go to the caller, which in both uses has its own
// catch.
QString lugarActual(qint32 clave)
{
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = ? "
                                                   "ORDER BY MOV_Fecha DESC, MOV_Serie DESC LIMIT 1"),
                                    {clave});
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}

// Only an asset whose latest place is the warehouse, or that never moved, moves here; one in
// storage (its place is then "BODEGA") or held by somebody never does.
bool puedeMoverse(const QString& lugar)
{
    return lugar.isEmpty() || lugar == QLatin1String(kAlmacen);
}

} // namespace

// Returns the asset with cargado true only if it exists and may be moved. A key of 0 or less gives
// an empty result in silence; a refusal or a database error shows a message first.
ActivoMovible CargaActivoMovible(qint32 clave)
{
    ActivoMovible a;
    if (clave <= 0) return a;
    try {
        // The inner join also leaves out an asset without a valid classification, which is then
        // refused like one that does not exist.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, C.CLS_Descripcion "
                                        "FROM INV_Activo A JOIN INV_Clasificacion C ON C.CLS_Clave = A.CLS_Clave "
                                        "WHERE A.ACT_Clave = ?"),
                         {clave});
        const QString lugar = rs.eof() ? QString() : lugarActual(clave);
        if (rs.eof() || !puedeMoverse(lugar)) {
            MsgBox(kNoMovible, vbInformation);
            return a;
        }
        a.cargado = true;
        a.clave = clave;
        a.inventario = MenuModulo::NzTexto(rs.value(1));
        a.descripcion = MenuModulo::NzTexto(rs.value(2));
        a.clasificacion = MenuModulo::NzTexto(rs.value(3));
        a.ubicacion = lugar;
        // Past puedeMoverse the place is either empty or the warehouse, so this separates an asset
        // that never moved from one already there.
        a.almacenHabilitado = lugar.trimmed().toUpper() != QLatin1String(kAlmacen);
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
    }
    return a;
}

// Returns 0 for blank text, an unknown number or a database error. If several assets share the
// number, the lowest key wins. Whether the asset may move is not checked here but in
// CargaActivoMovible.
qint32 ClavePorInventario(const QString& inventario)
{
    if (inventario.trimmed().isEmpty()) return 0;
    try {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ACT_Clave FROM INV_Activo WHERE ACT_Inventario = ? ORDER BY ACT_Clave"),
                         {inventario.trimmed()});
        if (!rs.eof()) return MenuModulo::NzLargo(rs.value(0));
        MsgBox(kNoMovible, vbInformation);
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
    }
    return 0;
}

// Refuses blank text and anything that reads as the number zero, such as "0" or "0.00". "15"
// passes, and so does "0 PIEZAS", which is not a number.
bool ObservacionesValidas(const QString& observaciones)
{
    const QString t = observaciones.trimmed();
    if (t.isEmpty()) return false;
    bool numero = false;
    const double v = t.toDouble(&numero);
    return !(numero && v == 0);
}

// Checks the input, then the classification, and only then opens the transaction that writes the
// movement. guardado turns true after the commit; on a refusal, foco tells the window which field
// to go to.
ResultadoMovimiento GuardaMovimiento(const Movimiento& m)
{
    ResultadoMovimiento r;
    // A movement needs its asset, its reason and where it goes.
    if (m.clave <= 0 || !ObservacionesValidas(m.observaciones) || m.destino == Destino::Ninguno ||
        (m.destino == Destino::Otro && m.nuevaUbicacion.trimmed().isEmpty())) {
        MsgBox(QStringLiteral("Favor de completar datos..."), vbInformation, QStringLiteral("VERIFICAR CAPTURA"));
        // The focus goes to the new place only when that is all that is missing; a missing key,
        // reason or destination sends it to the key.
        r.foco = m.clave <= 0 || !ObservacionesValidas(m.observaciones) || m.destino == Destino::Ninguno
                     ? CampoMovimiento::Clave
                     : CampoMovimiento::NuevaUbicacion;
        return r;
    }
    try {
        db::Recordset cls = gCnn.execute(
            QStringLiteral("SELECT CLS_Utilizable FROM INV_Clasificacion WHERE UPPER(CLS_Descripcion) = ?"),
            {m.clasificacionActual.trimmed().toUpper()});
        // The classification is looked up by its description. If none matches, the check is
        // skipped and the movement goes on.
        if (!cls.eof()) {
            const bool utilizable = MenuModulo::NzBooleano(cls.value(0));
            // Asking for a reclassification without choosing a valid key counts as not
            // reclassifying.
            const bool sinNueva = !m.reclasifica || m.clasificacion <= 0;
            // A usable asset going to the warehouse, or an unusable one going to another place,
            // needs a new classification. A move to storage does not ask for one.
            if (sinNueva &&
                ((utilizable && m.destino == Destino::Almacen) || (!utilizable && m.destino == Destino::Otro))) {
                MsgBox(QStringLiteral("Debe especificar la clasificacion del activo"), vbInformation);
                r.foco = CampoMovimiento::Clasificacion;
                r.marcaClasificacion = true;
                return r;
            }
        }
        // Destino::Ninguno was refused above, so the last branch is the free text, already known
        // not to be blank.
        const QString destino = m.destino == Destino::Almacen  ? QString::fromLatin1(kAlmacen)
                                : m.destino == Destino::Bodega ? QString::fromLatin1(kBodega)
                                                               : m.nuevaUbicacion.trimmed();
        const QString motivo = m.observaciones.trimmed();
        // The checks and writes from here to the commit form one unit, so a movement is not kept
        // without its storage or classification changes.
        db::Transaccion transaccion(gCnn);
        // Another workstation may have moved or assigned the asset since it was shown.
        const bool enBodega =
            !gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Bodega WHERE ACT_Clave = ?"), {m.clave}).eof();
        // Both conditions are needed: the first looks for a storage row, the second catches an
        // asset whose latest movement took it to a holder or another place.
        if (enBodega || !puedeMoverse(lugarActual(m.clave))) {
            transaccion.rollback();
            MsgBox(kNoMovible, vbInformation);
            r.foco = CampoMovimiento::Clave;
            return r;
        }
        gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                     {m.clave, destino, QVariant(), motivo});
        // Entering storage takes three steps that RegresaDeBodega reverses: add the storage row,
        // mark the asset deleted so that queries such as the asset book's skip it, and take it off
        // the warehouse list.
        if (m.destino == Destino::Bodega) {
            gCnn.execute(
                QStringLiteral(
                    "INSERT INTO INV_Bodega (ACT_Clave, BOD_FechaIngreso, BOD_Motivo, BOD_NuevaUbicacion, BOD_Sirve) "
                    "VALUES (?, ?, ?, NULL, 0)"),
                {m.clave, QDateTime::currentDateTime(), motivo});
            gCnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = ?"), {m.clave});
            gCnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {m.clave});
        }
        // Applies to any destination, storage included.
        if (m.reclasifica && m.clasificacion > 0)
            gCnn.execute(QStringLiteral("UPDATE INV_Activo SET CLS_Clave = ? WHERE ACT_Clave = ?"),
                         {m.clasificacion, m.clave});
        transaccion.commit();
        r.guardado = true;
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
    }
    return r;
}

// ---- Storage ------------------------------------------------------------------------------------

QList<RenglonBodega> CargaBodega()
{
    // Declared outside the try, so a database error halfway returns the rows read up to then,
    // after the message.
    QList<RenglonBodega> lista;
    try {
        // There is no filter on ACT_Eliminado, because GuardaMovimiento marks assets as deleted
        // when they enter storage and the filter would hide them.
        for (db::Recordset rs = gCnn.execute(QStringLiteral(
                 "SELECT B.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.LIN_Clave, A.SLI_Clave, A.ACT_Tipo, "
                 "A.ACT_Marca, A.ACT_Modelo, A.ACT_Serie, B.BOD_FechaIngreso, B.BOD_Motivo "
                 "FROM INV_Bodega B JOIN INV_Activo A ON A.ACT_Clave = B.ACT_Clave ORDER BY B.ACT_Clave"));
             !rs.eof(); rs.moveNext()) {
            RenglonBodega b;
            b.clave = MenuModulo::NzLargo(rs.value(0));
            b.inventario = MenuModulo::NzTexto(rs.value(1));
            b.descripcion = MenuModulo::NzTexto(rs.value(2));
            b.linea = MenuModulo::NzLargo(rs.value(3));
            b.sublinea = MenuModulo::NzLargo(rs.value(4));
            b.tipo = MenuModulo::NzTexto(rs.value(5));
            b.marca = MenuModulo::NzTexto(rs.value(6));
            b.modelo = MenuModulo::NzTexto(rs.value(7));
            b.serie = MenuModulo::NzTexto(rs.value(8));
            b.ingreso = MenuModulo::NzFecha(rs.value(9));
            b.motivo = MenuModulo::NzTexto(rs.value(10));
            lista << b;
        }
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
    }
    return lista;
}

// Moves an asset from storage back to the warehouse and makes it live again. The question to the
// user comes before the transaction, so nothing stays open or locked while the answer is awaited,
// and a "no" changes nothing.
ResultadoRegreso RegresaDeBodega(qint32 clave)
{
    try {
        db::Recordset cls =
            gCnn.execute(QStringLiteral("SELECT C.CLS_Restaurable, C.CLS_Utilizable FROM INV_Clasificacion C "
                                        "JOIN INV_Activo A ON A.CLS_Clave = C.CLS_Clave WHERE A.ACT_Clave = ?"),
                         {clave});
        // Either flag is enough to skip the question. An asset without a classification row counts
        // as not restorable and does ask.
        const bool restaurable =
            !cls.eof() && (MenuModulo::NzBooleano(cls.value(0)) || MenuModulo::NzBooleano(cls.value(1)));
        QString motivo = QStringLiteral("REACTIVADO PARA REASIGNACION");
        if (!restaurable) {
            if (MsgBox(
                    QStringLiteral(
                        "El Activo esta clasificado como No Restaurable. Si lo envía al almacén no podrá reasignarlo. "
                        "¿Aun desea modificar su ubicación?"),
                    vbYesNo + vbQuestion) != vbYes)
                return ResultadoRegreso::Cancelado;
            motivo = QStringLiteral("SALIDA DE BODEGA");
        }
        // One moment serves both the warehouse entry and the movement, so the two records carry
        // the same date.
        const QDateTime ahora = QDateTime::currentDateTime();
        // The delete doubles as the check: if another workstation already returned the asset, it
        // affects 0 rows and the function stops before writing anything else.
        db::Transaccion transaccion(gCnn);
        // The return acts on this one asset, and only while it is in storage.
        if (gCnn.execute(QStringLiteral("DELETE FROM INV_Bodega WHERE ACT_Clave = ?"), {clave}).recordsAffected() !=
            1) {
            transaccion.rollback();
            MsgBox(QStringLiteral("El activo %1 no se encuentra en la bodega.").arg(clave), vbInformation,
                   QStringLiteral("Consulta de Bodega"));
            return ResultadoRegreso::Fallo;
        }
        // Clears a leftover warehouse row first, so the insert below does not leave the asset
        // listed twice.
        gCnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {clave});
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso, DYD_ClaveDire, DYD_ClaveDepa) "
                           "VALUES (?, ?, NULL, NULL)"),
            {clave, ahora});
        // Undoes the mark set on entering storage; otherwise queries that skip deleted assets
        // would still leave this one out.
        gCnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_Eliminado = 0 WHERE ACT_Clave = ?"), {clave});
        // This becomes the latest movement, so lugarActual gives the warehouse again and
        // puedeMoverse accepts the asset. Without it the last place would still be storage and
        // later moves would be refused.
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, "
                "MOV_Motivo) VALUES (?, ?, ?, ?, ?)"),
            {clave, ahora, QString::fromLatin1(kBodega), QString::fromLatin1(kAlmacen), motivo});
        transaccion.commit();
        return ResultadoRegreso::Regresado;
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
        return ResultadoRegreso::Fallo;
    }
}

// Prints the rows it is given without querying again, so the paper matches the list the caller
// holds.
int ImprimeBodega(const QList<RenglonBodega>& renglones, PrinterControl& impresora, const QDate& hoy)
{
    ReportesActivos::Listado l;
    l.rfc = QStringLiteral(" ");
    l.pagina = {1, 2, -1, -1};
    l.titulo = QStringLiteral("REPORTE  DE  ACTIVOS EN BODEGA ") + ReportesActivos::FechaReporte(hoy);
    l.encabezados = ReportesActivos::EncabezadosConsulta(
        QStringLiteral("ACTIVOS EN BODEGA"),
        QStringLiteral(
            "   Clave   No. Invt.       Descripción                                Marca          Modelo       "
            "Serie             Tipo          Fecha ing.   Motivo                      "),
        171);
    // Nine fields, filled in order by the nine values of each row below. A new column needs its
    // field here, its value there and its title in the heading line above.
    l.mascara = QStringLiteral(
        "########   \\          \\    \\                                        \\ \\            \\ \\          \\ "
        "\\               \\ \\          \\  \\          \\ \\                         \\ ");
    l.margenTotal = 13;
    for (const RenglonBodega& b : renglones)
        l.renglones << PrintValues{PrintValue(b.clave),
                                   PrintValue(b.inventario.left(15)),
                                   PrintValue(b.descripcion.left(40)),
                                   PrintValue(b.marca),
                                   PrintValue(b.modelo),
                                   PrintValue(b.serie),
                                   PrintValue(b.tipo),
                                   PrintValue(ReportesActivos::FechaReporte(b.ingreso.date())),
                                   PrintValue(b.motivo)};
    return ReportesActivos::ImprimeListado(l, impresora);
}

} // namespace talvero::MovimientosActivos
