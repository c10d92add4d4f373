// Processing a requisition into stock, as a table of cases on the stored document; the window's
// processing on top of it (saved first, one timestamp, one log line); what is refused and what
// a fault inside the transaction leaves; cancelling a processed requisition.
#include "requisicion_fixture.h"

#include "core/servicios/menumodulo.h"
#include "core/sesion/clavesupervisor.h"

namespace talvero::test {
namespace {

using namespace Inventario;

const QDateTime kProcesada(QDate(2024, 3, 15), QTime(10, 20, 30));

class Proceso : public RequisicionTest {
protected:
    ResultadoProceso procesa(qint32 folio, int almacen, db::Connection& cnn = gCnn)
    {
        return ProcesaRequisicion(cnn, {1, 1, folio, almacen}, kProcesada);
    }
    qlonglong kardex(const QString& condicion = QStringLiteral("1 = 1"))
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3 AND ") + condicion);
    }
};

// The newer window's worked example, and an entry: the rows and the kardex line they leave.
TEST_F(Proceso, SalidaYEntradaComoLasDejaLaRegla)
{
    struct Caso {
        const char* nombre;
        QString tipo;
        int tes;
        const char* cantidad;
        const char* costo;
        Posicion almacen; // the warehouse's current row after it
        int karTipo;
        Decimal karCantidad, karImporte, karCosto, karExistencia;
        QString observacion;
        Decimal cantidadSalida, importeSalida, cantidadEntrada;
    };
    const QList<Caso> casos{
        {"salida del ejemplo",
         QStringLiteral("S"),
         1,
         "4",
         "5",
         {D("6"), D("5"), D("30"), 2},
         kSalida,
         D("4"),
         D("20"),
         D("5"),
         D("6"),
         QStringLiteral("Salida:Requisición/TALLER CENTRAL"),
         D("4"),
         D("20"),
         D("10")},
        {"entrada que promedia",
         QStringLiteral("E"),
         1,
         "10",
         "8",
         {D("20"), D("6.50"), D("130"), 2},
         kEntrada,
         D("10"),
         D("80"),
         D("6.50"),
         D("20"),
         QStringLiteral("Entrada:COMPRA DIRECTA/TALLER CENTRAL"),
         D("0"),
         D("0"),
         D("20")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_Existencias"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_DetalleRequisicion"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_CuerpoRequisicion"));
        existencia(1, 2, "10", "5");
        guarda(40, 2, {{1, c.cantidad, c.costo}}, QString(), c.tipo, 1, QDate(2024, 3, 15), 0, c.tes);
        const ResultadoProceso r = procesa(40, 2);
        ASSERT_EQ(r.estado, ResultadoProceso::Procesada);
        EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 2), c.almacen);
        EXPECT_EQ(fila(QStringLiteral("INV_ExiGlobal"), 1, 999999, 2), c.almacen);
        const db::Recordset k = gCnn.execute(QStringLiteral(
            "SELECT KAR_Tipo, KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_Observacion, "
            "KAR_FechaProcesada, KAR_Folio, KAR_VendidoOCompradoA FROM INV_Kardex WHERE KAR_TipoDocumento = 3"));
        ASSERT_EQ(k.recordCount(), 1);
        EXPECT_EQ(k.value(0).toInt(), c.karTipo);
        EXPECT_EQ(dec(k.value(1)), c.karCantidad);
        EXPECT_EQ(dec(k.value(2)), c.karImporte);
        EXPECT_EQ(dec(k.value(3)), c.karCosto);
        EXPECT_EQ(dec(k.value(4)), c.karExistencia);
        EXPECT_EQ(k.value(5).toString(), c.observacion);
        EXPECT_EQ(k.value(6).toDateTime(), kProcesada);
        EXPECT_EQ(k.value(7).toInt(), 40);
        EXPECT_EQ(k.value(8).toString(), QStringLiteral("JUAN LÓPEZ"));
        const db::Recordset e = gCnn.execute(QStringLiteral(
            "SELECT EXI_CantidadSalida, EXI_ImporteSalida, EXI_CantidadEntrada FROM INV_Existencias WHERE "
            "PRD_Codigo = 'A001' AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 2"));
        EXPECT_EQ(dec(e.value(0)), c.cantidadSalida);
        EXPECT_EQ(dec(e.value(1)), c.importeSalida);
        EXPECT_EQ(dec(e.value(2)), c.cantidadEntrada);
        EXPECT_EQ(estatus(40), QStringLiteral("A"));
        EXPECT_EQ(
            gCnn.execute(QStringLiteral("SELECT CRQ_FechaProcesada FROM INV_CuerpoRequisicion WHERE CRQ_Folio = 40"))
                .value(0)
                .toDateTime(),
            kProcesada);
    }
}

// What is not a captured requisition of that warehouse, and what the stock cannot give, posts
// nothing at all.
TEST_F(Proceso, NadaSePosteaFueraDeUnaRequisicionCapturadaConExistencia)
{
    existencia(1, 1, "10", "5");
    existencia(2, 1, "3", "2");
    guarda(50, 1, {{1, "2", "5"}}, QStringLiteral("A"));
    guarda(51, 1, {{1, "2", "5"}}, QStringLiteral("B"));
    guarda(52, 1, {{1, "2", "5"}});
    guarda(53, 1, {{1, "6", "5"}, {2, "4", "2"}});
    guarda(54, 1, {{1, "6", "5"}, {3, "1", "1"}});
    guarda(55, 1, {{1, "6", "5"}, {1, "5", "5"}});
    guarda(56, 1, {});
    const QStringList antes = figuras();
    struct Caso {
        const char* nombre;
        qint32 folio;
        int almacen;
        ResultadoProceso::Estado estado;
        QString mensaje;
        QString estatusDespues;
    };
    const QList<Caso> casos{
        {"procesada", 50, 1, ResultadoProceso::NoPendiente, {}, QStringLiteral("A")},
        {"cancelada", 51, 1, ResultadoProceso::NoPendiente, {}, QStringLiteral("B")},
        {"de otro almacén", 52, 2, ResultadoProceso::NoPendiente, {}, QString()},
        {"no guardada", 99, 1, ResultadoProceso::NoPendiente, {}, QString()},
        {"más que la existencia", 53, 1, ResultadoProceso::SinExistencia, kSalidaMayor, QString()},
        {"sin renglón de existencia", 54, 1, ResultadoProceso::SinExistencia, kSinExistencia, QString()},
        {"un producto en dos renglones", 55, 1, ResultadoProceso::SinExistencia, kSalidaMayor, QString()},
        {"sin renglones", 56, 1, ResultadoProceso::SinRenglones, {}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ResultadoProceso r = procesa(c.folio, c.almacen);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.mensaje, c.mensaje);
        if (c.folio != 99) {
            EXPECT_EQ(estatus(c.folio), c.estatusDespues);
        }
        EXPECT_EQ(figuras(), antes);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
    }
}

// A line that cannot be written (the third of five) takes the whole processing back with it.
TEST_F(Proceso, UnaFallaEnElTercerRenglonNoDejaNada)
{
    for (int p = 1; p <= 5; ++p)
        existencia(p, 1, "10", "1");
    guarda(60, 1, {{1, "1", "1"}, {2, "1", "1"}, {3, "1", "1"}, {4, "1", "1"}, {5, "1", "1"}});
    const QStringList antes = figuras();
    if (usingPostgres()) {
        gCnn.execute(
            QStringLiteral("CREATE FUNCTION rqa_falla() RETURNS trigger AS $$ BEGIN "
                           "IF NEW.PRD_Codigo = 'A003' AND NEW.KAR_TipoDocumento = 3 THEN "
                           "RAISE EXCEPTION 'falla del renglón 3'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        gCnn.execute(
            QStringLiteral("CREATE TRIGGER rqa_falla BEFORE INSERT ON INV_Kardex FOR EACH ROW EXECUTE FUNCTION "
                           "rqa_falla()"));
    } else {
        gCnn.execute(
            QStringLiteral("CREATE TRIGGER rqa_falla BEFORE INSERT ON INV_Kardex WHEN NEW.PRD_Codigo = 'A003' "
                           "AND NEW.KAR_TipoDocumento = 3 BEGIN SELECT RAISE(ABORT, 'falla del renglón 3'); END"));
    }
    EXPECT_THROW(procesa(60, 1), db::DbError);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(estatus(60), QString());
    EXPECT_EQ(figuras(), antes);
}

// The window: a new requisition typed and processed in one click is saved first; three lines
// share one timestamp with the header; the log gets one line of action 5; the window shows it
// processed and refuses to process it again.
TEST_F(Proceso, LaVentanaGuardaYProcesaEnUnClic)
{
    for (int p = 1; p <= 3; ++p)
        existencia(p, 1, "10", "2");
    for (const VarianteRequisicion* variante : {&VarianteRequisicion::Clasica(), &VarianteRequisicion::Nueva()}) {
        SCOPED_TRACE(variante->ventana.toStdString());
        auto v = abre(*variante);
        Requisicion& r = **v;
        encabezado(*v, 1);
        for (int p = 1; p <= 3; ++p) {
            ASSERT_TRUE(r.TecleaCelda(p, 0, codigo(p))) << ui.messages().join(u'|').toStdString();
            ASSERT_TRUE(r.TecleaCelda(p, r.col.ColCantidad, QStringLiteral("2")));
        }
        ASSERT_TRUE(r.EsNueva());
        ui.clear();
        r.ProcesarRequisicion();
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        const qint32 folio = r.Folio();
        EXPECT_EQ(estatus(folio), QStringLiteral("A"));
        EXPECT_TRUE(r.EsProcesada());
        EXPECT_FALSE(v->controles.Habilitado(rqa::btnPROCESAR));
        EXPECT_FALSE(v->rejilla.Habilitada());
        const QDateTime momento =
            gCnn.execute(QStringLiteral("SELECT CRQ_FechaProcesada FROM INV_CuerpoRequisicion WHERE "
                                        "CRQ_Folio = ?"),
                         {folio})
                .value(0)
                .toDateTime();
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = ? AND KAR_TipoDocumento = 3 AND "
                                  "KAR_FechaProcesada = ?"),
                   {folio, momento}),
            3);
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 3 AND BIT_Accion = 5 AND "
                                  "BIT_Descripcion LIKE ?"),
                   {QStringLiteral("Requisicion de Almacen - Procesar -  Folio.  %1 con Renglones = 3%").arg(folio)}),
            1);
        // Pressed again: nothing more.
        r.ProcesarRequisicion();
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = ? AND KAR_TipoDocumento = 3"),
                   {folio}),
            3);
    }
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("6"));
}

// The stock holds a cost of three decimals (115.506): the window values the exit by it, not by the
// cents it would show, so the stock's value and what its kardex lines net agree to the cent.
TEST_F(Proceso, LaSalidaSeValuaPorElCostoGuardado)
{
    postea(documento(kEntrada, QDate(2024, 3, 1), 1, 710), {renglon(1, "4", "115.506", "462.02")});
    for (const VarianteRequisicion* variante : {&VarianteRequisicion::Clasica(), &VarianteRequisicion::Nueva()}) {
        SCOPED_TRACE(variante->ventana.toStdString());
        auto v = abre(*variante);
        Requisicion& r = **v;
        encabezado(*v, 1);
        ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
        ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("2")));
        EXPECT_EQ(v->rejilla.TextMatrix(1, r.col.ColImporte), QStringLiteral("231.01"));
        ui.clear();
        r.ProcesarRequisicion();
        ASSERT_EQ(estatus(r.Folio()), QStringLiteral("A")) << ui.messages().join(u'|').toStdString();
        const db::Recordset l = gCnn.execute(
            QStringLiteral("SELECT DRQ_Costo, DRQ_Importe FROM INV_DetalleRequisicion WHERE CRQ_Folio = ?"),
            {r.Folio()});
        EXPECT_EQ(dec(l.value(0)), D("115.506"));
        EXPECT_EQ(dec(l.value(1)), D("231.01"));
        const Decimal neto = dec(
            gCnn.execute(QStringLiteral("SELECT SUM(CASE WHEN KAR_Tipo IN (?, ?) THEN KAR_Importe ELSE -KAR_Importe "
                                        "END) FROM INV_Kardex WHERE PRD_Codigo = ? AND ALM_Clave = 1"),
                         {kCompra, kEntrada, codigo(1)})
                .value(0));
        EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->importe.rounded(2), neto);
    }
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("0"));
}

// The window refuses before anything is written: a save that refuses, a quantity the stock
// cannot give, a user of another warehouse.
TEST_F(Proceso, LaVentanaNoProcesaLoQueRehusa)
{
    existencia(1, 1, "10", "2");
    auto v = abre(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    encabezado(*v, 1, 3); // a destination of another directorate
    ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1)));
    ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCantidad, QStringLiteral("4")));
    ui.clear();
    r.ProcesarRequisicion();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El documento no puede ser actualizado por que la clave de DESTINO "
                                         "no corresponde a la Area/Dirección, verifique...")});
    EXPECT_FALSE(r.GuardadoRechazado);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoRequisicion")), 0);

    // Stored, then the stock falls under its quantity: the row check refuses at processing.
    teclea(r, v->controles, rqa::stxtCES(rqa::kDestino), QStringLiteral("1"));
    ASSERT_TRUE(r.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    postea(documento(kSalida, QDate(2024, 3, 20), 1, 700), {renglon(1, "8", "2")});
    ui.clear();
    r.ProcesarRequisicion();
    EXPECT_EQ(ui.messages(), QStringList{kSalidaMayor});
    EXPECT_EQ(estatus(r.Folio()), QString());

    // A user bound to warehouse 2.
    postea(documento(kEntrada, QDate(2024, 3, 20), 1, 701), {renglon(1, "8", "2")});
    gAlmacenUsuario = 2;
    ui.clear();
    r.ProcesarRequisicion();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El usuario no esta autorizado para modificar, consultar o procesar "
                                         "documentos en este almacén")});
    EXPECT_EQ(kardex(), 0);
}

// With the other captured exits counted, the check of the whole grid at processing refuses the
// row that they and it together take past the stock, and only that one.
TEST_F(Proceso, LaRevisionDeLaRejillaCuentaLasSalidasCapturadas)
{
    existencia(1, 1, "10", "2");
    existencia(2, 1, "10", "2");
    auto v = abre(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    encabezado(*v, 1);
    for (int p = 1; p <= 2; ++p) {
        ASSERT_TRUE(r.TecleaCelda(p, 0, codigo(p)));
        ASSERT_TRUE(r.TecleaCelda(p, r.col.ColCantidad, QStringLiteral("4")));
    }
    ASSERT_TRUE(r.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    guarda(90, 1, {{2, "7", "2"}}); // another captured exit: 7 of product 2's 10
    v->controles.Marca(rqa::ChReqNoProcesadas, true);
    ui.clear();
    r.ProcesarRequisicion();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "No se puede dar de alta esta requisición debido a que ya hay requisiciones no "
                                 "procesadas para este producto que sumadas a esta cantidad superan la existencia")});
    EXPECT_EQ(v->rejilla.Row(), 2);
    EXPECT_EQ(estatus(r.Folio()), QString());
    EXPECT_EQ(kardex(), 0);
    // The rows' stock and pending exits are read for the whole grid: two round trips on a
    // server, where two a row cost four here.
    if (usingPostgres()) {
        ui.clear();
        const quint64 antes = gCnn.roundTrips();
        EXPECT_FALSE(r.VerificaExistencias());
        EXPECT_EQ(gCnn.roundTrips() - antes, 2u);
    }
}

// The stored direction decides: an entry opened in the exits-only window posts as an entry.
TEST_F(Proceso, UnaEntradaAbiertaEnLaVentanaNuevaEntra)
{
    existencia(1, 1, "10", "5");
    guarda(70, 1, {{1, "5", "5"}}, QString(), QStringLiteral("E"));
    auto v = abre(VarianteRequisicion::Nueva());
    Requisicion& r = **v;
    r.BuscaFolio(70);
    ASSERT_EQ(r.Folio(), 70);
    EXPECT_EQ(r.TipoMovimiento, QStringLiteral("E"));
    r.ProcesarRequisicion();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("15"));
    EXPECT_EQ(kardex(QStringLiteral("KAR_Tipo = 2")), 1);
}

// Cancelling a processed requisition leaves stock and kardex as if it had never been posted;
// one with a return in force is refused and stays as it was.
TEST_F(Proceso, LaBajaDeUnaProcesadaLaQuitaDeExistenciasYKardex)
{
    existencia(1, 1, "10", "5", 1, QDate(2024, 3, 1));
    existencia(2, 1, "4", "3", 2, QDate(2024, 3, 1));
    const QStringList sinElla = figuras();
    guarda(80, 1, {{1, "4", "5"}, {2, "1", "3"}});
    ASSERT_EQ(procesa(80, 1).estado, ResultadoProceso::Procesada);
    ASSERT_NE(figuras(), sinElla);

    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus, CRQ_FolioREQ) VALUES (1, 1, 5, ?, 'E', 1, 1, "
                       "1, '', 80)"),
        {QDateTime(QDate(2024, 3, 16), QTime(0, 0))});
    const QStringList procesada = figuras();
    EXPECT_EQ(CancelaRequisicion(gCnn, {1, 1, 80, 1}).estado, ResultadoBaja::ConDevoluciones);
    EXPECT_EQ(estatus(80), QStringLiteral("A"));
    EXPECT_EQ(figuras(), procesada);

    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoDEVREQUISICION SET CRQ_Estatus = 'B'"));
    const ResultadoBaja b = CancelaRequisicion(gCnn, {1, 1, 80, 1});
    EXPECT_EQ(b.estado, ResultadoBaja::Cancelada);
    EXPECT_TRUE(b.estabaProcesada);
    EXPECT_EQ(estatus(80), QStringLiteral("B"));
    EXPECT_EQ(figuras(), sinElla);
    EXPECT_EQ(CancelaRequisicion(gCnn, {1, 1, 80, 1}).estado, ResultadoBaja::NoEncontrada);
}

// The window's cancellation asks, takes the supervisor's passcode, and shows the document
// cancelled; a wrong passcode changes nothing.
TEST_F(Proceso, LaVentanaDaDeBajaConLaClaveDelSupervisor)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                 {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QLatin1String(kLlaveSupervisor))});
    existencia(1, 1, "10", "5");
    guarda(90, 1, {{1, "4", "5"}});
    ASSERT_EQ(procesa(90, 1).estado, ResultadoProceso::Procesada);
    auto v = abre(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    r.BuscaFolio(90);
    ASSERT_EQ(r.Folio(), 90);
    ASSERT_TRUE(r.EsProcesada());
    ui.clear();
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("incorrecta"));
    r.btnBAJAClick();
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("La clave especificada es incorrecta. Verifique")));
    EXPECT_EQ(estatus(90), QStringLiteral("A"));
    EXPECT_FALSE(r.EsCancelada());

    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("Bodega1"));
    r.btnBAJAClick();
    EXPECT_EQ(estatus(90), QStringLiteral("B"));
    EXPECT_TRUE(r.EsCancelada());
    EXPECT_FALSE(r.EsProcesada());
    EXPECT_FALSE(v->rejilla.Habilitada());
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("10"));
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 3 AND BIT_Accion = 2 AND "
                              "BIT_Descripcion LIKE 'Requisicion de Almacen - Baja -  Folio.  90 con Renglones = 1%'")),
        1);
}

} // namespace
} // namespace talvero::test
