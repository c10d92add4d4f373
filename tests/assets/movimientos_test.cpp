// Movements of assets in the warehouse and returns from storage, both engines: which assets may
// move, the required data, the classification rule, the rows a movement to storage or elsewhere
// writes, a failure at the last step that leaves everything as it was, and the return of a
// restorable and a not restorable asset (one asset, one transaction).
#include "activos_fixture.h"

#include "assets/movimientos.h"

namespace talvero::test {
namespace {

using namespace MovimientosActivos;

// Each test follows the window's path: CargaActivoMovible decides whether an asset may move, a
// Movimiento is filled with what it loaded, and GuardaMovimiento checks it again and writes the
// rows. RegresaDeBodega undoes a movement to storage. The results are read from the tables as well
// as from the returned values, because a refusal must leave no row behind. Messages gather in the
// shared ui, so it is cleared before a check that compares the whole list.
class MovimientosTest : public ActivosTest {
protected:
    void SetUp() override
    {
        ActivosTest::SetUp();
        guardaNuevo(activo(1));
        guardaNuevo(activo(2, QStringLiteral("SILLA SECRETARIAL")));
        // Asset 3 is sold (neither usable nor restorable); 4 is lost (restorable).
        Activos::DatosActivo vendido = activo(3, QStringLiteral("IMPRESORA LASER"));
        vendido.clasificacion = 2;
        guardaNuevo(vendido);
        Activos::DatosActivo perdido = activo(4, QStringLiteral("PROYECTOR"));
        perdido.clasificacion = 4;
        guardaNuevo(perdido);
        // Drops whatever the setup may have shown, since several tests expect the list of messages
        // to be empty or to hold exactly one.
        ui.clear();
    }
    // Loads the asset as the window would and carries its classification along, which the rule in
    // GuardaMovimiento needs. Nothing is saved here, so a test can change the fields, or the asset
    // itself, before saving.
    Movimiento movimiento(qint32 clave, Destino destino, const QString& motivo = QStringLiteral("REVISION"))
    {
        const ActivoMovible a = CargaActivoMovible(clave);
        Movimiento m;
        m.clave = clave;
        m.destino = destino;
        m.observaciones = motivo;
        m.clasificacionActual = a.clasificacion;
        return m;
    }
    int movimientos(qint32 clave) { return cuenta("SELECT COUNT(*) FROM INV_Movimiento WHERE ACT_Clave = ?", {clave}); }
    // Sends the asset to storage as a step of a larger test. The assertion leaves only this helper
    // when it fails, not the calling test; the messages shown are added to the failure to give its
    // cause.
    void aBodega(qint32 clave)
    {
        Movimiento m = movimiento(clave, Destino::Bodega, QStringLiteral("SIN USO"));
        ASSERT_TRUE(GuardaMovimiento(m).guardado) << ui.messages().join(u'|').toStdString();
        ui.clear();
    }
};

TEST_F(MovimientosTest, SoloSeMueveLoQueEstaEnElAlmacenOTodaviaNoSeMueve)
{
    // An asset with no movement has no location yet, and the warehouse is offered as a
    // destination.
    const ActivoMovible nuevo = CargaActivoMovible(1);
    EXPECT_TRUE(nuevo.cargado);
    EXPECT_EQ(nuevo.inventario, QStringLiteral("INV-1"));
    EXPECT_EQ(nuevo.clasificacion, QStringLiteral("ACTIVO"));
    EXPECT_TRUE(nuevo.ubicacion.isEmpty());
    EXPECT_TRUE(nuevo.almacenHabilitado);

    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {2, QStringLiteral("ALMACEN"), QVariant(), QStringLiteral("X")});
    // Already in the warehouse, it may still move, but the warehouse itself is no longer offered.
    const ActivoMovible enAlmacen = CargaActivoMovible(2);
    EXPECT_TRUE(enAlmacen.cargado);
    EXPECT_EQ(enAlmacen.ubicacion, QStringLiteral("ALMACEN"));
    EXPECT_FALSE(enAlmacen.almacenHabilitado);
    EXPECT_TRUE(ui.messages().isEmpty());

    // Assigned, unknown, or without a classification row: refused with the window's message.
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"),
                 {1, 3, QStringLiteral("7"), QStringLiteral("ASIGNACION")});
    // Asset 4 loses its classification; asset 1 was just assigned to 3-7, and 99 was never stored.
    // The three causes share one message.
    ejecuta("UPDATE INV_Activo SET CLS_Clave = NULL WHERE ACT_Clave = 4");
    for (qint32 clave : {1, 99, 4}) {
        SCOPED_TRACE(clave);
        ui.clear();
        EXPECT_FALSE(CargaActivoMovible(clave).cargado);
        EXPECT_EQ(ui.messages(),
                  QStringList{QStringLiteral("El activo especificado no puede ser enviado a otra ubicacion")});
    }
    // By inventory number any asset is found (the load by key then decides).
    EXPECT_EQ(ClavePorInventario(QStringLiteral(" INV-1 ")), 1);
    ui.clear();
    // Key 0 stands for "not found" and comes with one message. The search above found INV-1
    // although that asset is now assigned and cannot be loaded for a movement.
    EXPECT_EQ(ClavePorInventario(QStringLiteral("NO-EXISTE")), 0);
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(MovimientosTest, SinDatosCompletosNoSeGuardaNada)
{
    struct Caso {
        const char* nombre;
        qint32 clave;
        Destino destino;
        const char* motivo;
        const char* lugar;
        CampoMovimiento foco;
    };
    // A motive of blanks or of zeros counts as missing. The focus returns to the key in every case
    // but the last, where only the new place is lacking.
    const Caso casos[] = {
        {"sin clave", 0, Destino::Bodega, "BAJA", "", CampoMovimiento::Clave},
        {"sin motivo", 1, Destino::Bodega, "  ", "", CampoMovimiento::Clave},
        {"motivo cero", 1, Destino::Bodega, "00", "", CampoMovimiento::Clave},
        {"sin destino", 1, Destino::Ninguno, "BAJA", "", CampoMovimiento::Clave},
        {"otro sin lugar", 1, Destino::Otro, "BAJA", " ", CampoMovimiento::NuevaUbicacion},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.clear();
        // Filled by hand and not with movimiento(), which would load the asset first: loading key
        // 0 could add a message of its own to the list compared below.
        Movimiento m;
        m.clave = c.clave;
        m.destino = c.destino;
        m.observaciones = QString::fromUtf8(c.motivo);
        m.nuevaUbicacion = QString::fromUtf8(c.lugar);
        m.clasificacionActual = QStringLiteral("ACTIVO");
        const ResultadoMovimiento r = GuardaMovimiento(m);
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Favor de completar datos...")});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("VERIFICAR CAPTURA"));
    }
    // Counted over the whole table, once all the cases have run.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Movimiento"), 0);
    // "0.0" is refused because the whole text is a zero; "0 DAÑOS" only begins with one and is a
    // valid motive.
    EXPECT_FALSE(ObservacionesValidas(QStringLiteral("0.0")));
    EXPECT_TRUE(ObservacionesValidas(QStringLiteral("0 DAÑOS")));
}

TEST_F(MovimientosTest, LaClasificacionDecideSiHayQueCambiarla)
{
    struct Caso {
        const char* nombre;
        qint32 clave;
        Destino destino;
        bool refusada;
    };
    // The rule crosses the two kinds: a usable asset may not go to the warehouse, nor an unusable
    // one elsewhere, without a new classification. The order matters for asset 3: its refusal
    // expects no movement, and the accepted case after it expects exactly one.
    const Caso casos[] = {
        {"utilizable al almacén", 1, Destino::Almacen, true},
        {"no utilizable a otro lugar", 3, Destino::Otro, true},
        {"no utilizable al almacén", 3, Destino::Almacen, false},
        {"utilizable a otro lugar", 2, Destino::Otro, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.clear();
        Movimiento m = movimiento(c.clave, c.destino);
        // Set in every case, so that a refusal can come only from the classification and not from
        // a missing place.
        m.nuevaUbicacion = QStringLiteral("TALLER EXTERNO");
        const ResultadoMovimiento r = GuardaMovimiento(m);
        EXPECT_EQ(r.guardado, !c.refusada);
        // The result also marks the classification as what has to be filled in, apart from the
        // message.
        EXPECT_EQ(r.marcaClasificacion, c.refusada);
        EXPECT_EQ(movimientos(c.clave), c.refusada ? 0 : 1);
        if (c.refusada) {
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe especificar la clasificacion del activo")});
        }
    }
    // With a new classification the usable asset goes to the warehouse and takes it.
    Movimiento m = movimiento(1, Destino::Almacen);
    // Asset 1 was refused in the first case and has not moved, so the same movement is tried
    // again, now with a classification.
    m.reclasifica = true;
    m.clasificacion = 5;
    ASSERT_TRUE(GuardaMovimiento(m).guardado);
    EXPECT_EQ(cuenta("SELECT CLS_Clave FROM INV_Activo WHERE ACT_Clave = 1"), 5);
    EXPECT_EQ(valor("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = 1").toString(),
              QStringLiteral("ALMACEN"));
    // Another location is stored as typed; the asset keeps its warehouse row.
    EXPECT_EQ(valor("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = 2").toString(),
              QStringLiteral("TALLER EXTERNO"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 2"), 1);
}

TEST_F(MovimientosTest, ABodegaRetiraElActivoYUnaFallaFinalNoDejaNada)
{
    // A classification that does not exist fails the last statement: nothing of the rest stays.
    Movimiento fallido = movimiento(1, Destino::Bodega, QStringLiteral("SIN USO"));
    fallido.reclasifica = true;
    fallido.clasificacion = 99;
    EXPECT_FALSE(GuardaMovimiento(fallido).guardado);
    // Only the start is compared, since the rest depends on the error that the engine reports.
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("Error número: ")));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    // One check for each change that a movement to storage makes: the movement, the storage row,
    // the deleted mark and the warehouse row. The same four are read again after the successful
    // try, with the opposite result.
    EXPECT_EQ(movimientos(1), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega"), 0);
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);

    // The same asset, now without the wrong classification. That it can still be loaded and saved
    // also shows that the failed try left it free to move.
    aBodega(1);
    EXPECT_EQ(valor("SELECT BOD_Motivo FROM INV_Bodega WHERE ACT_Clave = 1").toString(), QStringLiteral("SIN USO"));
    EXPECT_EQ(cuenta("SELECT BOD_Sirve FROM INV_Bodega WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = 1"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 0);
    EXPECT_EQ(valor("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = 1").toString(),
              QStringLiteral("BODEGA"));
    // From then on the movement window refuses it and the asset window says where it is.
    EXPECT_FALSE(CargaActivoMovible(1).cargado);
    ui.clear();
    // Storage sets the deleted mark, yet the load must answer that the asset is in storage, with
    // its own state and message.
    EXPECT_EQ(Activos::CargaActivo(1, {}, 9).estado, Activos::EstadoCarga::EnBodega);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El activo se encuentra actualmente en la bodega")});

    const QList<RenglonBodega> lista = CargaBodega();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().clave, 1);
    EXPECT_EQ(lista.first().motivo, QStringLiteral("SIN USO"));
    EXPECT_EQ(lista.first().ingreso.date(), QDate::currentDate());
}

TEST_F(MovimientosTest, UnActivoQueSeMovioMientrasTantoSeRehusa)
{
    // Loaded while the asset could still move; the assignment on the next line makes that reading
    // stale. GuardaMovimiento has to look at the asset again when saving, not rely on what the
    // window loaded.
    Movimiento m = movimiento(2, Destino::Bodega);
    gCnn.execute(QStringLiteral("{CALL ACT_InsertaMovimiento(?, ?, ?, ?)}"), {2, 3, 7, QStringLiteral("ASIGNACION")});
    EXPECT_FALSE(GuardaMovimiento(m).guardado);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("El activo especificado no puede ser enviado a otra ubicacion"));
    // The one movement is the assignment; the refused one added nothing.
    EXPECT_EQ(movimientos(2), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega"), 0);
}

TEST_F(MovimientosTest, ElRegresoDeBodegaSegunLaClasificacion)
{
    aBodega(4); // lost: restorable
    aBodega(3); // sold: not restorable
    // Asset 2 stays in storage to the end, to show that returning the others does not touch it.
    aBodega(2);

    // A restorable asset comes back without any question, hence the empty list of messages.
    EXPECT_EQ(RegresaDeBodega(4), ResultadoRegreso::Regresado);
    EXPECT_TRUE(ui.messages().isEmpty());
    // The answer is set before the call, because the question is asked inside RegresaDeBodega.
    ui.answer(vbNo);
    EXPECT_EQ(RegresaDeBodega(3), ResultadoRegreso::Cancelado);
    // The style may carry other flags besides the buttons, so only the yes/no part is compared.
    EXPECT_EQ(ui.lastMessage().style & vbYesNo, vbYesNo);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega WHERE ACT_Clave = 3"), 1);
    ui.answer(vbYes);
    EXPECT_EQ(RegresaDeBodega(3), ResultadoRegreso::Regresado);

    // Both returns leave the same rows and differ only in the motive: 4 was restorable, while 3
    // left storage after the confirmation.
    for (const auto& [clave, motivo] :
         {std::pair{4, "REACTIVADO PARA REASIGNACION"}, std::pair{3, "SALIDA DE BODEGA"}}) {
        SCOPED_TRACE(clave);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega WHERE ACT_Clave = ?", {clave}), 0);
        EXPECT_EQ(cuenta("SELECT ACT_Eliminado FROM INV_Activo WHERE ACT_Clave = ?", {clave}), 0);
        // The warehouse row is created anew, since sending the asset to storage had removed it; it
        // must be a single row and have no directorate.
        EXPECT_EQ(
            cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = ? AND DYD_ClaveDire IS NULL", {clave}), 1);
        // Each asset has two movements by now, into storage and back. The descending order puts
        // the return first, so one row is enough.
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo FROM INV_Movimiento "
                           "WHERE ACT_Clave = ? ORDER BY MOV_Serie DESC"),
            {clave});
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("BODEGA"));
        EXPECT_EQ(rs.value(1).toString(), QStringLiteral("ALMACEN"));
        EXPECT_EQ(rs.value(2).toString(), QString::fromUtf8(motivo));
        // Back in the warehouse it may move again.
        EXPECT_TRUE(CargaActivoMovible(clave).cargado);
    }
    // The return touches only its asset; one not in storage is refused and nothing changes.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Bodega WHERE ACT_Clave = 2"), 1);
    ui.clear();
    // The total is taken just before the call, so the check does not depend on how many movements
    // the steps above wrote.
    const int antes = cuenta("SELECT COUNT(*) FROM INV_Movimiento");
    EXPECT_EQ(RegresaDeBodega(1), ResultadoRegreso::Fallo);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El activo 1 no se encuentra en la bodega.")});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Movimiento"), antes);
    // Asset 1 never left the warehouse in this test: a return that wrote before checking would
    // leave it with a second row.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen WHERE ACT_Clave = 1"), 1);
}

} // namespace
} // namespace talvero::test
