// The kardex rebuild: an intact database keeps every figure from any date; a cancelled or empty
// rebuild changes nothing; unprocessed documents refuse it with their printed list; a cleared
// kardex is made again from the documents.
#include "inventario_fixture.h"

#include "core/platform/printer.h"
#include "inventory/generacionkardex.h"
#include "support/barrido.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class Reconstruccion : public InventarioTest {
protected:
    void SetUp() override
    {
        InventarioTest::SetUp();
        gCnn.execute(QStringLiteral(
            "UPDATE INV_TipoEntradaSalida SET TES_ActualizaCosto = 1 WHERE TES_Tipo = 'E' AND TES_Clave = 1"));
        // Receipts of a net cost other than their unit cost (discounts, expenses), requisitions
        // issuing and one taking goods in, returns and other movements, in date order.
        compra(1, QDate(2024, 1, 10), 1, {{1, "20", "10.00", "9.512"}, {2, "8", "5.00", "5.125"}});
        procesa({1, QDate(2024, 1, 12), kEntrada, true, 2, {renglon(1, "5", "11"), renglon(3, "4", "7")}});
        requisicion(1, QDate(2024, 2, 3), 1, "S", {{1, "6"}, {2, "3"}});
        procesa({2, QDate(2024, 2, 15), kSalida, false, 2, {renglon(1, "2", "11")}});
        requisicion(2, QDate(2024, 3, 1), 2, "E", {{3, "1.5"}});
        devolucion(1, QDate(2024, 3, 8), 1, {{1, "1"}});
        compra(2, QDate(2024, 3, 20), 2, {{1, "10", "12.00", "12.375"}});
        requisicion(3, QDate(2024, 4, 2), 1, "S", {{1, "30"}});
    }

    struct Linea {
        int producto;
        const char* cantidad;
        const char* costo = "0";
        const char* neto = "0";
    };

    static void compra(int folio, const QDate& fecha, int almacen, const QList<Linea>& lineas)
    {
        DocumentoExistencias d = documento(kCompra, fecha, almacen, folio);
        d.todClave = 1;
        d.vendidoA = QStringLiteral("FERRETERÍA DEL CENTRO");
        d.observacion = ObservacionKardex(kDocEntradaCompra, kCompra, {}, {});
        gCnn.BeginTrans();
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                           "PRO_Clave, CEC_Estatus, CEC_FechaProcesada) VALUES (1, 1, ?, ?, 1, 'A', ?)"),
            {folio, QDateTime(fecha, QTime(0, 0)), d.fechaProcesada});
        QList<RenglonExistencias> renglones;
        for (int i = 0; i < lineas.size(); ++i) {
            const Linea& l = lineas.at(i);
            gCnn.execute(
                QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                               "DEC_Consecutivo, PRD_Codigo, DEC_Cantidad, DEC_CostoUnitario, ALM_Clave) "
                               "VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?)"),
                {folio, QDateTime(fecha, QTime(0, 0)), i, codigo(l.producto), QVariant::fromValue(D(l.cantidad)),
                 QVariant::fromValue(D(l.costo)), almacen});
            RenglonExistencias r;
            r.producto = codigo(l.producto);
            r.renglon = i;
            r.cantidad = D(l.cantidad);
            r.costo = D(l.neto);
            r.importe = r.cantidad * r.costo;
            r.proveedor = 1;
            r.importeOriginal = r.cantidad * D(l.costo);
            renglones << r;
        }
        AfectaExistenciasRenglon(gCnn, d, renglones);
        gCnn.CommitTrans();
    }

    // A requisition (TES_Tipo 'S' issues, 'E' takes in) or a return, as its processing leaves it.
    static void requisicion(int folio, const QDate& fecha, int almacen, const char* tesTipo, const QList<Linea>& lineas,
                            bool devolucion = false)
    {
        const bool entrada = QLatin1String(tesTipo) == QLatin1String("E");
        DocumentoExistencias d = documento(entrada ? kEntrada : kSalida, fecha, almacen, folio, false);
        d.tipoDocumento = devolucion ? kDocDevRequisicion : kDocRequisicion;
        d.tesClave = entrada ? 2 : 1;
        d.observacion =
            ObservacionKardex(d.tipoDocumento, d.tipo, QStringLiteral("SOBRANTE"), QStringLiteral("TALLER CENTRAL"));
        const QString cuerpo =
            devolucion ? QStringLiteral("INV_CuerpoDEVREQUISICION") : QStringLiteral("INV_CuerpoRequisicion");
        const QString detalle =
            devolucion ? QStringLiteral("INV_DetalleDEVREQUISICION") : QStringLiteral("INV_DetalleRequisicion");
        gCnn.BeginTrans();
        gCnn.execute(
            QStringLiteral("INSERT INTO %1 (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, "
                           "TOD_Clave, ALM_Clave, CRQ_Estatus, CRQ_FechaProcesada%2) VALUES (1, 1, ?, ?, ?, ?, 1, "
                           "?, 'A', ?%3)")
                .arg(cuerpo, devolucion ? QStringLiteral(", CRQ_FolioREQ") : QString(),
                     devolucion ? QStringLiteral(", 1") : QString()),
            {folio, QDateTime(fecha, QTime(0, 0)), QString::fromLatin1(tesTipo), d.tesClave, almacen,
             d.fechaProcesada});
        QList<RenglonExistencias> renglones;
        for (int i = 0; i < lineas.size(); ++i) {
            RenglonExistencias r = renglon(lineas.at(i).producto, lineas.at(i).cantidad, "0", "0");
            r.renglon = i;
            gCnn.execute(
                QStringLiteral("INSERT INTO %1 (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, "
                               "ALM_Clave, PRD_Codigo, DRQ_Cantidad) VALUES (1, 1, ?, ?, ?, ?, ?, ?)")
                    .arg(detalle),
                {folio, i, QDateTime(fecha, QTime(0, 0)), almacen, r.producto, QVariant::fromValue(r.cantidad)});
            renglones << r;
        }
        AfectaExistenciasRenglon(gCnn, d, renglones);
        gCnn.CommitTrans();
    }
    static void devolucion(int folio, const QDate& fecha, int almacen, const QList<Linea>& lineas)
    {
        requisicion(folio, fecha, almacen, "E", lineas, true);
    }

    GeneracionKardex::Resultado reconstruye(const QDate& desde, const QDate& hasta, const QString& producto = {})
    {
        GeneracionKardex g;
        g.fechaInicial = desde;
        g.fechaFinal = hasta;
        g.producto = producto;
        ui.answer(vbYes);
        return g.Procesar();
    }
};

TEST_F(Reconstruccion, UnaBaseIntactaNoCambiaDesdeNingunaFecha)
{
    const QStringList intacto = figuras();
    const QList<QDate> desde{QDate(2024, 1, 1), QDate(2024, 2, 10), QDate(2024, 3, 20), QDate(2024, 5, 1)};
    for (const QDate& d : desde) {
        SCOPED_TRACE(d.toString().toStdString());
        const auto r = reconstruye(d, QDate(2024, 12, 31));
        EXPECT_EQ(figuras(), intacto);
        if (d < QDate(2024, 5, 1))
            EXPECT_EQ(r, GeneracionKardex::Resultado::Hecho);
        else
            EXPECT_EQ(r, GeneracionKardex::Resultado::SinRegistros);
    }
    EXPECT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("a001")),
              GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(figuras(), intacto);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Proceso Concluido satisfactoriamente........."));
}

TEST_F(Reconstruccion, CuentaLasLineasDeCadaPasada)
{
    GeneracionKardex g;
    g.fechaInicial = QDate(2024, 1, 1);
    g.fechaFinal = QDate(2024, 12, 31);
    ui.answer(vbYes);
    ASSERT_EQ(g.Procesar(), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(g.contadores, (std::array<int, 5>{3, 2, 1, 4, 1}));
}

// A kardex that lost its lines and stock is made again from the documents: the receipts come
// back at the gross amount their lines hold (there is no line left to take the net one from).
TEST_F(Reconstruccion, RehaceElKardexBorrado)
{
    const QStringList intacto = figuras();
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Tipo <> 1"));
    gCnn.execute(QStringLiteral("UPDATE INV_Existencias SET EXI_ExistenciaActual = 999"));
    gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
    ASSERT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(figuras(), intacto);
}

// A line without a date of its own counts on its document's date, from a later first date as
// from the first one; the lines of a cancelled document do not count.
TEST_F(Reconstruccion, LaFechaDelDocumentoYLosCancelados)
{
    const QStringList intacto = figuras();
    gCnn.execute(QStringLiteral("UPDATE INV_DetalleRequisicion SET CRQ_Fecha = NULL"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus) VALUES (1, 1, 77, '2024-02-20 00:00:00', "
                       "'S', 1, 1, 1, 'B')"));
    gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, "
                                "CRQ_Fecha, ALM_Clave, PRD_Codigo, DRQ_Cantidad) VALUES (1, 1, 77, 0, "
                                "'2024-02-20 00:00:00', 1, ?, 4)"),
                 {codigo(1)});
    ASSERT_EQ(reconstruye(QDate(2024, 3, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(figuras(), intacto);
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Tipo <> 1"));
    GeneracionKardex g;
    g.fechaInicial = QDate(2024, 1, 1);
    g.fechaFinal = QDate(2024, 12, 31);
    ui.answer(vbYes);
    ASSERT_EQ(g.Procesar(), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(figuras(), intacto);
    EXPECT_EQ(g.contadores, (std::array<int, 5>{3, 2, 1, 4, 1}));
}

// Products whose lines in the range all come from documents cancelled since are replayed too:
// their kardex lines and stock rows go, and every figure is as before they were posted. The last
// of them is the kardex's last product, where stepping through its codes ends.
TEST_F(Reconstruccion, UnProductoSinDocumentosQueCuentenPierdeSusLineas)
{
    const QStringList intacto = figuras();
    procesa({9, QDate(2024, 2, 1), kEntrada, true, 1, {renglon(4, "5", "9")}});
    procesa({10, QDate(2024, 2, 1), kEntrada, true, 1, {renglon(5, "2", "4")}});
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'B' WHERE CES_Folio IN (9, 10)"));
    ASSERT_NE(figuras(), intacto);
    ASSERT_EQ(reconstruye(QDate(2024, 1, 15), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(figuras(), intacto);
}

// A requisition whose movement type is an entry comes back as an entry.
TEST_F(Reconstruccion, SigueLaDireccionDelTipo)
{
    ASSERT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Hecho);
    db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT KAR_Tipo, KAR_Cantidad, KAR_Existencia FROM INV_Kardex WHERE KAR_TipoDocumento = 3 AND KAR_Folio = 2"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), kEntrada);
    EXPECT_EQ(dec(rs.value(1)), D("1.5"));
}

TEST_F(Reconstruccion, CancelarAMitadNoCambiaNada)
{
    const QStringList intacto = figuras();
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Folio = 1"));
    const QStringList danado = figuras();
    ui.cancelProgressAt(2);
    EXPECT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Cancelado);
    EXPECT_EQ(figuras(), danado);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    ui.cancelProgressAt(-1);
    EXPECT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Hecho);
    EXPECT_NE(figuras(), danado);
}

// A write the database refuses midway (a mirror row, against a unique index made for the test)
// leaves nothing of the rebuild, however late a server tells of it.
TEST_F(Reconstruccion, UnaEscrituraRechazadaNoDejaNada)
{
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Folio = 1"));
    gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
    gCnn.execute(
        QStringLiteral("CREATE UNIQUE INDEX IX_Prueba ON INV_ExiGlobal (EMP_Clave, EXI_AAAAMMProceso, ALM_Clave)"));
    const QStringList antes = figuras();
    EXPECT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Fallo);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("No se pudo actualizar el kardex"));
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(figuras(), antes);
}

// A rebuild of a damaged kardex failed at each of its statements in turn, in each way the engine
// fails (tests/support/barrido.h): the kardex and stock are rebuilt whole or left as they were,
// and the clerk is told which.
TEST_F(Reconstruccion, CadaSentenciaQueFallaDejaElKardexComoEstabaORehecho)
{
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Folio = 1"));
    gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
    using Resultado = GeneracionKardex::Resultado;
    Resultado hecho = Resultado::NoConfirmado;
    Guardado g;
    g.prepara = [&] { hecho = Resultado::NoConfirmado; };
    g.guarda = [&] { hecho = reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)); };
    g.dijoGuardado = [&] { return hecho == Resultado::Hecho; };
    g.exito = {QStringLiteral("Proceso Concluido satisfactoriamente")};
    g.fracaso = {QStringLiteral("No se pudo actualizar el kardex")};
    // Its log records every attempt, its start and its end or failure, by design.
    g.noComparadas = {QStringLiteral("GEN_Bitacora")};
    const Barrido b = BarreFallas(ui, g);
    EXPECT_GT(b.sentencias, 10);
}

TEST_F(Reconstruccion, DocumentosSinProcesarLaRechazanConSuListado)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave) VALUES (1, 1, 88, '2024-04-05 00:00:00', 'S', 1, 1, 3)"));
    gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex WHERE KAR_Folio = 1"));
    const QStringList antes = figuras();
    EXPECT_EQ(reconstruye(QDate(2024, 1, 1), QDate(2024, 12, 31)), GeneracionKardex::Resultado::Pendientes);
    EXPECT_EQ(
        ui.messages().last(),
        QStringLiteral("Existen documentos sin procesar. el proceso de regeneracion de kardex no puede continuar. "
                       "Verifique..."));
    EXPECT_EQ(figuras(), antes);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Documentos sin procesar al ")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("        3         88  05/Abr/2024  Requisición")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("     TOTAL DE DOCUMENTOS SIN PROCESAR: 1")));
}

TEST_F(Reconstruccion, FechaMinimaDelProceso)
{
    gFechaProceso = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
    GeneracionKardex g;
    g.fechaInicial = QDate(2024, 3, 1);
    g.fechaFinal = QDate(2024, 12, 31);
    EXPECT_EQ(g.Procesar(), GeneracionKardex::Resultado::Rechazado);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("La fecha mínima para regenerar kardex es 15/03/2024"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Generacion de KARDEX"));
    EXPECT_EQ(g.fechaInicial, QDate(2024, 3, 15));

    DBINSGRAL.CIANOM = QStringLiteral("JUNTA ESTATAL CORVINA");
    g.fechaInicial = QDate(2024, 3, 1);
    EXPECT_TRUE(g.ValidaFechaMinima());
    EXPECT_EQ(g.fechaInicial, QDate(2024, 3, 1));
}

} // namespace
} // namespace talvero::test
