// Processing other entries and exits and requisition returns into stock, as a table of cases on
// the stored document: the rows, the kardex kinds and observations, one moment on header and
// kardex; what a fault at the last line leaves; a second press and a cancelled document; the
// bound of a return; cancelling a processed document.
#include "movimientos_fixture.h"

#include "core/servicios/menumodulo.h"

namespace talvero::test {
namespace {

using namespace Inventario;

// One fixed moment is passed to the processing, so the processed date in the header and the time
// in the kardex can be compared exactly instead of against the clock.
const QDateTime kMomento(QDate(2024, 3, 25), QTime(11, 12, 13));

// Gives the cases two helpers over the shared fixture: one processes a document at kMomento, the
// other empties the tables so that several cases can run inside one test.
class ProcesoMovimientos : public MovimientosTest {
protected:
    // The key is company 1, format 1 and the folio, so a case names its document by folio alone.
    // The result is returned unchecked because many cases expect a refusal.
    ResultadoMovimiento procesa(Clase clase, qint32 folio, db::Connection& cnn = gCnn)
    {
        return ProcesaMovimiento(cnn, clase, {1, 1, folio}, kMomento);
    }
    void limpia()
    {
        // Lines go before their headers and returns before the requisitions they name, so no
        // delete leaves a row pointing at a parent already gone. Catalogues such as products and
        // warehouses are not touched.
        for (const char* t : {"INV_Kardex", "INV_Existencias", "INV_ExiGlobal", "INV_DetalleEntradaSalida",
                              "INV_CuerpoEntradaSalida", "INV_DetalleDEVREQUISICION", "INV_CuerpoDEVREQUISICION",
                              "INV_DetalleRequisicion", "INV_CuerpoRequisicion"})
            gCnn.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
};

TEST_F(ProcesoMovimientos, CadaClaseDejaSusRenglonesYSuKardex)
{
    // One row of the table: the document to store, then the stock row and the kardex line it must
    // leave. The warehouse starts at 10 units costing 5 in each case.
    struct Caso {
        const char* nombre;
        Clase clase;
        QString tipo;
        int tes;
        const char* cantidad;
        const char* costo;
        Posicion almacen; // the warehouse's current row after it
        QString kardex;   // product|kind|observation|quantity|receiver|moment
    };
    // kMomento as the kardex text shows it; each expected line ends with it.
    const QString m = QStringLiteral("20240325 11:12:13");
    // Type 1 entries average: (10 x 5 + 4 x 6) / 14 = 5.2857, kept as 5.29, and the amount is 14 x
    // 5.29 = 74.06, taken from the rounded cost and not the exact 74. Type 2 keeps the cost at 5,
    // so 14 x 5 = 70. The exit of 15 is not refused for lack of stock: 10 - 15 = -5, worth -25.
    const QList<Caso> casos{
        {"entrada que promedia",
         Clase::OtraEntradaSalida,
         QStringLiteral("E"),
         1,
         "4",
         "6",
         {D("14"), D("5.29"), D("74.06"), 2},
         QStringLiteral("A001|2|Entrada:COMPRA DIRECTA/TALLER CENTRAL|4|VALE 17|") + m},
        {"entrada que no promedia",
         Clase::OtraEntradaSalida,
         QStringLiteral("E"),
         2,
         "4",
         "6",
         {D("14"), D("5"), D("70"), 2},
         QStringLiteral("A001|2|Entrada:SOBRANTE/TALLER CENTRAL|4|VALE 17|") + m},
        {"salida a existencia negativa",
         Clase::OtraEntradaSalida,
         QStringLiteral("S"),
         1,
         "15",
         "5",
         {D("-5"), D("5"), D("-25"), 2},
         QStringLiteral("A001|12|Salida:CONSUMO/TALLER CENTRAL|15|VALE 17|") + m},
        {"devolución como entrada",
         Clase::DevRequisicion,
         QStringLiteral("E"),
         2,
         "3",
         "5",
         {D("13"), D("5"), D("65"), 2},
         QStringLiteral("A001|2|Entrada:Dev.Requisición/TALLER CENTRAL|3|SOBRÓ DE LA OBRA|") + m},
        {"devolución como salida",
         Clase::DevRequisicion,
         QStringLiteral("S"),
         1,
         "3",
         "5",
         {D("7"), D("5"), D("35"), 2},
         QStringLiteral("A001|12|Salida:Requisición/TALLER CENTRAL|3|SOBRÓ DE LA OBRA|") + m},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case reuses folio 7 and the same product, so the rows of the case before must go
        // first.
        limpia();
        existencia(1, 1, "10", "5");
        const bool dev = c.clase == Clase::DevRequisicion;
        if (dev) {
            // The requisition issued 4 and was processed: the warehouse is put back at 10.
            guarda(50, 1, {{1, "4", "5"}}, QStringLiteral("A"));
            // The return is stored without a status, which is what makes it pending. It gives back
            // 3 of the 4 issued, within the bound, so the case exercises the posting and not the
            // refusal.
            guardaDevolucion(7, 50, {{1, c.cantidad, c.costo}}, QString(), c.tipo, c.tes);
        } else {
            guardaOtro(7, c.tipo, c.tes, 1, {{1, c.cantidad, c.costo}});
        }
        const ResultadoMovimiento r = procesa(c.clase, 7);
        // An assertion and not an expectation: the stock row and kardex read below mean nothing if
        // the document was not posted.
        ASSERT_EQ(r.estado, ResultadoMovimiento::Procesado);
        EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1), c.almacen);
        const int tipoDoc = dev ? kDocDevRequisicion : kDocEntradaSalida;
        // The whole list is compared, so a duplicated kardex line fails as surely as a wrong one.
        EXPECT_EQ(kardexDe(tipoDoc, 7), QStringList{c.kardex});
        EXPECT_EQ(estatusDe(c.clase, 7), QStringLiteral("A"));
        EXPECT_EQ(procesadaDe(c.clase, 7), kMomento);
        // The processing must close the transaction it works in; a level left open would swallow
        // the statements of the next case.
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        // A second press, from any workstation, changes nothing.
        const QStringList despues = figuras();
        EXPECT_EQ(procesa(c.clase, 7).estado, ResultadoMovimiento::NoPendiente);
        EXPECT_EQ(figuras(), despues);
    }
}

// The kardex observation takes the descriptions trimmed, and is cut at 120 characters.
TEST_F(ProcesoMovimientos, LaObservacionDelKardex)
{
    // Both descriptions get blanks around them, and the one for the origin also has a blank
    // inside, which must survive the trimming.
    gCnn.execute(
        QStringLiteral("UPDATE INV_TipoOrigenDestino SET TOD_Descripcion = '  BODEGA NORTE  ' WHERE TOD_Clave = 1"));
    gCnn.execute(
        QStringLiteral("UPDATE INV_TipoEntradaSalida SET TES_Descripcion = ' TRASPASO ' WHERE TES_Tipo = 'E' AND "
                       "TES_Clave = 2"));
    // An entry of type 2 picks up the renamed type, and its single line leaves a single kardex row
    // for the query below.
    guardaOtro(3, QStringLiteral("E"), 2, 1, {{1, "1", "1"}});
    ASSERT_EQ(procesa(Clase::OtraEntradaSalida, 3).estado, ResultadoMovimiento::Procesado);
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT KAR_Observacion FROM INV_Kardex WHERE KAR_Folio = 3")).value(0).toString(),
        QStringLiteral("Entrada:TRASPASO/BODEGA NORTE"));
    // Longer than the 120 characters by itself, so the cut falls inside the description whichever
    // one it is passed as.
    const QString largo(130, u'X');
    // A return takes a fixed text in place of the type's description, which is why an empty one is
    // passed. The prefix has 24 characters, so 96 of the 130 X remain.
    EXPECT_EQ(ObservacionKardex(kDocDevRequisicion, kEntrada, QString(), largo),
              (QStringLiteral("Entrada:Dev.Requisición/") + largo).left(120));
    // Here the type's description is the long one: "Salida:" takes 7 characters and 113 X fill the
    // rest, so the slash and the origin are lost entirely.
    EXPECT_EQ(ObservacionKardex(kDocEntradaSalida, kSalida, largo, QStringLiteral("B")),
              (QStringLiteral("Salida:") + largo).left(120));
}

// A fault at the last of three lines takes everything back: stock, kardex and the status.
TEST_F(ProcesoMovimientos, UnaFallaEnElUltimoRenglonNoDejaNada)
{
    for (Clase clase : {Clase::OtraEntradaSalida, Clase::DevRequisicion}) {
        const bool dev = clase == Clase::DevRequisicion;
        SCOPED_TRACE(dev ? "devolución" : "otra entrada");
        limpia();
        // The second round would otherwise find the trigger of the first, and CREATE TRIGGER fails
        // on a name in use. PostgreSQL needs the table in the DROP; SQLite does not accept it.
        gCnn.execute(QStringLiteral("DROP TRIGGER IF EXISTS mov_falla") +
                     (usingPostgres() ? QStringLiteral(" ON INV_Kardex") : QString()));
        for (int p = 1; p <= 3; ++p)
            existencia(p, 1, "10", "1");
        if (dev) {
            // The requisition issued 2 of each product and the return brings back 1, so nothing
            // but the trigger can stop the processing.
            guarda(50, 1, {{1, "2", "1"}, {2, "2", "1"}, {3, "2", "1"}}, QStringLiteral("A"));
            guardaDevolucion(9, 50, {{1, "1", "1"}, {2, "1", "1"}, {3, "1", "1"}});
        } else {
            guardaOtro(9, QStringLiteral("S"), 1, 1, {{1, "1", "1"}, {2, "1", "1"}, {3, "1", "1"}});
        }
        // Taken once the documents are stored and before the processing, so it is the state the
        // rollback has to restore.
        const QStringList antes = figuras();
        const int tipoDoc = dev ? kDocDevRequisicion : kDocEntradaSalida;
        if (usingPostgres()) {
            // The trigger fires for the third product and this document type alone, so the kardex
            // rows of the first two products are accepted before the fault comes.
            gCnn.execute(
                QStringLiteral("CREATE OR REPLACE FUNCTION mov_falla() RETURNS trigger AS $$ BEGIN "
                               "IF NEW.PRD_Codigo = 'A003' AND NEW.KAR_TipoDocumento = %1 THEN "
                               "RAISE EXCEPTION 'falla del último renglón'; END IF; RETURN NEW; END $$ LANGUAGE "
                               "plpgsql")
                    .arg(tipoDoc));
            gCnn.execute(
                QStringLiteral("CREATE TRIGGER mov_falla BEFORE INSERT ON INV_Kardex FOR EACH ROW EXECUTE FUNCTION "
                               "mov_falla()"));
        } else {
            // RAISE(ABORT) undoes just the failing statement and leaves the transaction open in
            // SQLite, so the earlier writes disappear only if the processing itself rolls back.
            gCnn.execute(
                QStringLiteral("CREATE TRIGGER mov_falla BEFORE INSERT ON INV_Kardex WHEN NEW.PRD_Codigo = 'A003' "
                               "AND NEW.KAR_TipoDocumento = %1 BEGIN SELECT RAISE(ABORT, 'falla'); END")
                    .arg(tipoDoc));
        }
        // A database fault reaches the caller as an exception; the states of ResultadoMovimiento
        // are for refusals the processing decides itself.
        EXPECT_THROW(procesa(clase, 9), db::DbError);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        // The empty status means the document is still pending and can be processed once the cause
        // is gone.
        EXPECT_EQ(estatusDe(clase, 9), QString());
        EXPECT_EQ(figuras(), antes);
    }
}

// On a server the processing waits for few answers, however many lines it has: the mark with the
// document's header and lines, the lock with the stock rows, all the writes, the commit.
TEST_F(ProcesoMovimientos, UnProcesoCuestaPocosViajesAlServidor)
{
    if (!usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    // Product 3 gets no stock here although the entry names it, so the count also covers a line
    // whose product had no existencia call.
    for (int p = 1; p <= 2; ++p)
        existencia(p, 1, "10", "1");
    guardaOtro(9, QStringLiteral("E"), 1, 1, {{1, "1", "2"}, {2, "3", "1"}, {3, "2", "4"}});
    // The first processing of the connection also reads the tables' column types once.
    guardaOtro(8, QStringLiteral("S"), 1, 1, {{1, "1", "1"}});
    ASSERT_EQ(procesa(Clase::OtraEntradaSalida, 8).estado, ResultadoMovimiento::Procesado);
    // The counter runs for the whole connection, so the cost is the difference between two
    // readings, taken after folio 8 has absorbed the one-time reading of types.
    const quint64 antes = gCnn.roundTrips();
    ASSERT_EQ(procesa(Clase::OtraEntradaSalida, 9).estado, ResultadoMovimiento::Procesado);
    // With three lines, one extra wait per line would already raise this figure; the exact
    // comparison also notices a step that stops travelling with another.
    EXPECT_EQ(gCnn.roundTrips() - antes, 4u);
    EXPECT_EQ(kardexDe(kDocEntradaSalida, 9).size(), 3);
}

// Four documents that must not post: cancelled, without lines, already processed and never stored.
// The missing one answers NoPendiente like the others, so a caller cannot tell it from a finished
// one by the state.
TEST_F(ProcesoMovimientos, NadaSinPendienteNiSinRenglones)
{
    existencia(1, 1, "10", "5");
    guardaOtro(1, QStringLiteral("E"), 1, 1, {{1, "1", "5"}}, QStringLiteral("B"));
    guardaOtro(2, QStringLiteral("E"), 1, 1, {});
    guardaOtro(3, QStringLiteral("E"), 1, 1, {{1, "1", "5"}}, QStringLiteral("A"));
    const QStringList antes = figuras();
    EXPECT_EQ(procesa(Clase::OtraEntradaSalida, 1).estado, ResultadoMovimiento::NoPendiente);
    EXPECT_EQ(procesa(Clase::OtraEntradaSalida, 2).estado, ResultadoMovimiento::SinRenglones);
    EXPECT_EQ(procesa(Clase::OtraEntradaSalida, 3).estado, ResultadoMovimiento::NoPendiente);
    EXPECT_EQ(procesa(Clase::OtraEntradaSalida, 99).estado, ResultadoMovimiento::NoPendiente);
    EXPECT_EQ(figuras(), antes);
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 1), QStringLiteral("B"));
    // The refusal for lack of lines leaves the document pending, without the mark of a processed
    // one.
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 2), QString());
}

// 10 issued; other returns: 4 processed, 3 captured, 5 cancelled: 3 remain, to the last digit.
TEST_F(ProcesoMovimientos, ElTopeDeUnaDevolucion)
{
    existencia(1, 1, "20", "5");
    // Product 1 is on two lines with another product between them: the bound adds them, 6 + 4 =
    // 10, and does not stop at the first.
    guarda(50, 1, {{1, "6", "5"}, {2, "1", "1"}, {1, "4", "5"}}, QStringLiteral("A"));
    guardaDevolucion(1, 50, {{1, "4", "5"}}, QStringLiteral("A"));
    guardaDevolucion(2, 50, {{1, "3", "5"}});
    guardaDevolucion(3, 50, {{1, "5", "5"}}, QStringLiteral("B"));
    // The last argument is the folio of the return being captured, whose own quantity must not
    // count against it. Folio 4 is not stored yet, so the others count in full: 10 - 4 - 3 = 3.
    const auto linea = LineaDeRequisicion(gCnn, 1, 1, 50, codigo(1), 4);
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->requisitado, D("10"));
    EXPECT_EQ(linea->disponible(), D("3"));
    // A product the requisition never issued gives no line at all, which differs from a line with
    // nothing left to return.
    EXPECT_FALSE(LineaDeRequisicion(gCnn, 1, 1, 50, codigo(3), 4));
    // The return being captured leaves itself out.
    EXPECT_EQ(LineaDeRequisicion(gCnn, 1, 1, 50, codigo(1), 2)->disponible(), D("6"));

    struct Caso {
        const char* cantidad;
        bool pasa;
    };
    // Exactly what remains passes and a ten-thousandth more does not, so the comparison must be
    // decimal and without tolerance.
    for (const Caso& c : {Caso{"3", true}, Caso{"3.0001", false}}) {
        SCOPED_TRACE(c.cantidad);
        // Folio 4 is stored anew in each round. The stock its first processing posted is not taken
        // back, which is why the figures are read again inside the loop.
        gCnn.execute(QStringLiteral("DELETE FROM INV_DetalleDEVREQUISICION WHERE CRQ_Folio = 4"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_CuerpoDEVREQUISICION WHERE CRQ_Folio = 4"));
        guardaDevolucion(4, 50, {{1, c.cantidad, "5"}});
        gCnn.BeginTrans();
        // The check made on its own and the one inside the processing must agree; a value returned
        // here means the bound is exceeded.
        const auto excede = ExcedeRequisicion(gCnn, 1, 1, 50, 4, {{codigo(1), D(c.cantidad)}});
        gCnn.CommitTrans();
        EXPECT_EQ(!excede, c.pasa);
        const QStringList antes = figuras();
        const ResultadoMovimiento r = procesa(Clase::DevRequisicion, 4);
        if (c.pasa) {
            EXPECT_EQ(r.estado, ResultadoMovimiento::Procesado);
        } else {
            EXPECT_EQ(r.estado, ResultadoMovimiento::ExcedeRequisicion);
            // The refusal carries what may still be returned, 3, and not the quantity asked for,
            // because the message shows that figure to the user.
            EXPECT_EQ(r.disponible, D("3"));
            EXPECT_EQ(MensajeExcedeRequisicion(r.disponible),
                      QStringLiteral("La cantidad no debe de ser mayor a la registrada en la requisición: 3"));
            EXPECT_EQ(figuras(), antes);
            EXPECT_EQ(estatusDe(Clase::DevRequisicion, 4), QString());
        }
    }
}

// The requisition a return names: found by company, format and folio; only a processed one.
TEST_F(ProcesoMovimientos, LaRequisicionADevolverPorSuClave)
{
    // An empty status and a single blank both count as not processed, so folios 51 and 52 must
    // give the same answer.
    guarda(50, 1, {{1, "6", "5"}}, QStringLiteral("A"));
    guarda(51, 1, {{1, "6", "5"}}, QStringLiteral(""));
    guarda(52, 1, {{1, "6", "5"}}, QStringLiteral(" "));
    guarda(53, 1, {{1, "6", "5"}}, QStringLiteral("B"));
    addCompany(gCnn, 2, QStringLiteral("OTRA EMPRESA"));
    gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (2, 1, 'OTRO')"));
    // Folio 54 is processed but belongs to company 2. Asked for as company 1 it must not exist,
    // which proves the search filters by company and not by folio alone.
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus) VALUES (2, 1, 54, ?, 'S', 1, 1, 1, 'A')"),
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
    gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, "
                                "ALM_Clave, PRD_Codigo, DRQ_Cantidad) VALUES (2, 1, 54, 0, 1, 'A001', 3)"));
    struct Caso {
        qint32 folio;
        RequisicionADevolver::Estado estado;
    };
    for (const Caso& c : {Caso{50, RequisicionADevolver::Procesada}, Caso{51, RequisicionADevolver::NoProcesada},
                          Caso{52, RequisicionADevolver::NoProcesada}, Caso{53, RequisicionADevolver::Cancelada},
                          Caso{54, RequisicionADevolver::NoExiste}, Caso{99, RequisicionADevolver::NoExiste}}) {
        SCOPED_TRACE(c.folio);
        EXPECT_EQ(LeeRequisicionADevolver(gCnn, 1, 1, c.folio).estado, c.estado);
    }
    const RequisicionADevolver r = LeeRequisicionADevolver(gCnn, 1, 1, 50);
    EXPECT_EQ(r.almacen, 1);
    EXPECT_EQ(r.origenNombre, QStringLiteral("TALLER CENTRAL"));
    EXPECT_EQ(r.direccion, 10);
    EXPECT_EQ(r.departamento, 101);
    EXPECT_EQ(r.cuentaMayor, 5121);
    // A return whose requisition was cancelled meanwhile posts nothing.
    guardaDevolucion(5, 53, {{1, "1", "5"}});
    // One unit is well within the 6 issued, so it is the requisition's cancelled status that
    // refuses the return. The return itself stays pending.
    EXPECT_EQ(procesa(Clase::DevRequisicion, 5).estado, ResultadoMovimiento::RequisicionNoVigente);
    EXPECT_EQ(estatusDe(Clase::DevRequisicion, 5), QString());
}

// Cancelling a processed document leaves the stock as if it had never been posted.
TEST_F(ProcesoMovimientos, LaBajaDeUnProcesadoDejaLaExistenciaComoSiNada)
{
    for (Clase clase : {Clase::OtraEntradaSalida, Clase::DevRequisicion}) {
        const bool dev = clase == Clase::DevRequisicion;
        SCOPED_TRACE(dev ? "devolución" : "otra salida");
        limpia();
        existencia(1, 1, "10", "5");
        existencia(2, 1, "10", "3");
        // The lines carry the same costs as the stock, 5 and 3. For the exit, product 1 goes from
        // 10 to 8 and the cancellation must bring it back to 10.
        if (dev) {
            guarda(50, 1, {{1, "4", "5"}, {2, "4", "3"}}, QStringLiteral("A"));
            guardaDevolucion(8, 50, {{1, "2", "5"}, {2, "1", "3"}});
        } else {
            guardaOtro(8, QStringLiteral("S"), 1, 1, {{1, "2", "5"}, {2, "1", "3"}});
        }
        const QStringList antes = figuras();
        ASSERT_EQ(procesa(clase, 8).estado, ResultadoMovimiento::Procesado);
        // Without this, a processing that posted nothing would pass the comparison after the
        // cancellation too.
        EXPECT_NE(figuras(), antes);
        EXPECT_EQ(CancelaMovimiento(gCnn, clase, {1, 1, 8}), ResultadoBajaMovimiento::Cancelado);
        EXPECT_EQ(figuras(), antes);
        EXPECT_EQ(estatusDe(clase, 8), QStringLiteral("B"));
        // Cancelled: neither processed nor cancelled again.
        EXPECT_EQ(procesa(clase, 8).estado, ResultadoMovimiento::NoPendiente);
        // A document already cancelled answers as if it were not found, so a second cancellation
        // cannot reverse the stock twice.
        EXPECT_EQ(CancelaMovimiento(gCnn, clase, {1, 1, 8}), ResultadoBajaMovimiento::NoEncontrado);
        EXPECT_EQ(figuras(), antes);
    }
}

// Folios: entries and exits share one sequence per company; no document takes folio 0.
TEST_F(ProcesoMovimientos, UnaSecuenciaDeFoliosPorEmpresa)
{
    // With no documents the last folio is 0, a value no document can hold, so it serves as the
    // mark of an empty sequence.
    EXPECT_EQ(UltimoFolioOtroMovimiento(gCnn, 1), 0);
    EXPECT_EQ(SiguienteFolioLibre(gCnn, 1, 1, 0), 1);
    guardaOtro(1, QStringLiteral("E"), 1, 1, {});
    guardaOtro(2, QStringLiteral("S"), 1, 1, {});
    guardaOtro(4, QStringLiteral("E"), 1, 1, {});
    EXPECT_EQ(UltimoFolioOtroMovimiento(gCnn, 1), 4);
    // The search begins at the folio given, itself included: 1 and 2 are taken, by an entry and by
    // an exit, so it fills the gap at 3. From 4, which is taken, it gives 5.
    EXPECT_EQ(SiguienteFolioLibre(gCnn, 1, 1, 1), 3);
    EXPECT_EQ(SiguienteFolioLibre(gCnn, 1, 1, 4), 5);
    addCompany(gCnn, 2, QStringLiteral("OTRA EMPRESA"));
    gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (2, 1, 'OTRO')"));
    // The final arguments store this one under company 2, so its folio 9 must neither raise the
    // last folio of company 1 nor occupy 9 there.
    guardaOtro(9, QStringLiteral("E"), 1, 1, {}, QString(), QDate(2024, 3, 20), QString(), 1, 2);
    EXPECT_EQ(UltimoFolioOtroMovimiento(gCnn, 1), 4);
    EXPECT_EQ(SiguienteFolioLibre(gCnn, 1, 1, 9), 9);
    // The database itself rejects folio 0, so the rule holds even for an insert that does not ask
    // for a free folio first.
    EXPECT_THROW(guardaOtro(0, QStringLiteral("E"), 1, 1, {}), db::DbError);
}

} // namespace
} // namespace talvero::test
