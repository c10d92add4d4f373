// The two movement windows' logic over a window held in memory, typed into as a user types:
// capture, save and process in one click; the shared folio sequence of entries and exits; a
// return's typed folio stored meanwhile; the save's refusals; the requisition a return names and
// the bound of its quantities; the cancellation with the supervisor's passcode; the activity-log
// summary and the centring of the printed name.
#include "movimientos_fixture.h"

#include "core/platform/vbkeys.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "inventory/movimientoalmacen.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class VentanaMovimientos : public MovimientosTest {
protected:
    void otro(VentanaMovimiento& v, bool entrada, int tipo, int almacen = 1)
    {
        CapturaOtroMovimiento(v, entrada, tipo, almacen);
    }
    // A new return of requisition `req` under folio `folio`.
    void devolucion(VentanaMovimiento& v, qint32 folio, qint32 req)
    {
        MovimientoAlmacen& m = *v;
        m.btnALTAClick();
        teclea(m, v.controles, mva::kTipo, QStringLiteral("2"));
        v.controles.FijaTexto(mva::stxtCES(mva::kFolio), QString::number(folio));
        v.controles.FijaTexto(mva::txtFolREQUISICION, QString::number(req));
        bool cancelar = false;
        m.txtFolREQUISICION_Validar(cancelar);
        EXPECT_FALSE(cancelar) << ui.messages().join(u'|').toStdString();
    }
    qlonglong bitacora(int accion, const QString& como)
    {
        return cuenta(
            QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 14 AND BIT_Accion = ? AND "
                           "BIT_Descripcion LIKE ?"),
            {accion, como});
    }
};

// An entry typed, saved and processed in one click: stored under the first folio, posted, logged
// (saved with action 1, processed with 5) and shown processed; pressing again does nothing.
TEST_F(VentanaMovimientos, OtraEntradaSeGuardaYProcesaEnUnClic)
{
    existencia(1, 1, "10", "5");
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    EXPECT_FALSE(v->ventana.barra.upALTA == false && v->ventana.barra.upCERRAR == false);
    otro(*v, true, 1);
    EXPECT_EQ(m.Folio(), 1);
    EXPECT_TRUE(m.CapturaCosto);
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(m.ValorCelda(1, m.col.ColCosto), D("5"));
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("4")));
    // A captured cost of 0 cannot be left towards the right.
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCosto, QStringLiteral("0")));
    m.MueveA(1, m.col.ColImporte);
    EXPECT_EQ(v->rejilla.Col(), m.col.ColCosto);
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCosto, QStringLiteral("6")));
    EXPECT_EQ(v->rejilla.TextMatrix(1, m.col.ColImporte), QStringLiteral("24.00"));
    EXPECT_EQ(v->controles.Texto(mva::TOTAL), QStringLiteral("24.00"));
    ui.clear();
    m.btnPROCESAR_Click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(m.EsProcesado());
    EXPECT_FALSE(m.EsNuevo());
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 1), QStringLiteral("A"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->costo, D("5.29"));
    EXPECT_EQ(bitacora(1, QStringLiteral("Otra Entrada/Salida - Grabar-  Folio.  1ENTRADA con Renglones = 1%")), 1);
    EXPECT_EQ(bitacora(5, QStringLiteral("Otra Entrada/Salida - Procesar -  Folio.  1ENTRADA con Renglones = 1%")), 1);
    const QStringList antes = figuras();
    m.btnPROCESAR_Click();
    EXPECT_EQ(figuras(), antes);
    EXPECT_FALSE(v->rejilla.Habilitada());
}

// An entry and an exit begun on one folio (each kind holds its own reservation) are stored on two.
TEST_F(VentanaMovimientos, EntradaYSalidaDelMismoFolioQuedanEnDos)
{
    existencia(1, 1, "10", "5");
    auto entrada = abre(VarianteMovimiento::OtrasEntradasSalidas());
    auto salida = abre(VarianteMovimiento::OtrasEntradasSalidas());
    otro(*entrada, true, 2);
    otro(*salida, false, 1);
    ASSERT_EQ((*entrada)->Folio(), 1);
    ASSERT_EQ((*salida)->Folio(), 1);
    ASSERT_TRUE((*entrada)->TecleaCelda(1, 0, codigo(1)));
    ASSERT_TRUE((*entrada)->TecleaCelda(1, (*entrada)->col.ColCantidad, QStringLiteral("1")));
    ASSERT_TRUE((*salida)->TecleaCelda(1, 0, codigo(1)));
    ASSERT_TRUE((*salida)->TecleaCelda(1, (*salida)->col.ColCantidad, QStringLiteral("2")));
    ASSERT_TRUE((*entrada)->btnGUARDARClick());
    ui.clear();
    ASSERT_TRUE((*salida)->btnGUARDARClick());
    EXPECT_EQ((*salida)->Folio(), 2);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Este Documento se registro con el folio [ 2 ] debido a que el "
                                                        "folio original [ 1 ] ya fue utilizado por otro usuario")});
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaSalida WHERE CES_Folio = 1 AND TES_Tipo = 'E'")),
        1);
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaSalida WHERE CES_Folio = 2 AND TES_Tipo = 'S'")),
        1);
    EXPECT_EQ(bitacora(1, QStringLiteral("Otra Entrada/Salida - Grabar-  Folio.  2SALIDA%")), 1);
}

// The save's refusals: incomplete lines, a document processed meanwhile, no lines.
TEST_F(VentanaMovimientos, LoQueElGuardadoRehusa)
{
    existencia(1, 1, "10", "5");
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    otro(*v, false, 1);
    ui.clear();
    EXPECT_FALSE(m.btnGUARDARClick());
    EXPECT_TRUE(m.GuardadoRechazado);
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("El documento no puede ser actualizado ya que no se capturaron "
                                                     "movimientos.  Favor de verificar su captura..."));
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1)));
    v->rejilla.setTextMatrix(1, m.col.ColCantidad, QString());
    ui.clear();
    EXPECT_FALSE(m.btnGUARDARClick());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Los datos están incompletos")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaSalida")), 0);
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("3")));
    ASSERT_TRUE(m.btnGUARDARClick());
    // Processed from another workstation meanwhile: not written over, status kept.
    ASSERT_EQ(ProcesaMovimiento(gCnn, Clase::OtraEntradaSalida, {1, 1, m.Folio()}, QDateTime::currentDateTime()).estado,
              ResultadoMovimiento::Procesado);
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("1")));
    ui.clear();
    EXPECT_FALSE(m.btnGUARDARClick());
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, m.Folio()), QStringLiteral("A"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaSalida WHERE DES_Cantidad = 3")), 1);
}

// The products an other movement takes: unknown, named twice, an exit without stock, an entry of
// a product the warehouse never had (asked unless the type averages the cost).
TEST_F(VentanaMovimientos, ProductosDeUnaOtraEntradaOSalida)
{
    existencia(1, 1, "10", "5");
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    otro(*v, false, 1);
    struct Caso {
        QString codigo;
        bool pasa;
        QString mensaje;
    };
    const QList<Caso> salidas{
        {QStringLiteral("ZZZ"), false,
         QStringLiteral("El producto seleccionado no existe.  Favor de verificar su captura...")},
        {codigo(2), false,
         QStringLiteral("El producto seleccionado NO tiene existencia, imposible aplicar el movimiento.")},
        {codigo(1), true, QString()},
    };
    for (const Caso& c : salidas) {
        SCOPED_TRACE(c.codigo.toStdString());
        ui.clear();
        EXPECT_EQ(m.TecleaCelda(1, 0, c.codigo), c.pasa);
        EXPECT_EQ(ui.messages().value(0), c.mensaje);
    }
    // The stock of the product per warehouse, as of today, beside the lines.
    ASSERT_FALSE(v->ventana.existencias.isEmpty());
    EXPECT_EQ(v->ventana.existencias.first().mid(0, 2),
              (QStringList{QStringLiteral("1"), QStringLiteral("ALMACÉN 1")}));
    EXPECT_EQ(v->ventana.existencias.last().value(1), QStringLiteral("Total "));
    ui.clear();
    EXPECT_FALSE(m.TecleaCelda(2, 0, codigo(1)));
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("El producto seleccionado ya existe en el documento. Favor de verificar su captura..."));
    // The cost of an exit cannot be typed.
    bool cancelar = false;
    m.AntesDeEditar(1, m.col.ColCosto, cancelar);
    EXPECT_TRUE(cancelar);

    auto e = abre(VarianteMovimiento::OtrasEntradasSalidas());
    otro(*e, true, 2); // keeps the cost: a product without stock is asked for
    ui.clear();
    ui.answer(vbNo);
    EXPECT_FALSE((*e)->TecleaCelda(1, 0, codigo(3)));
    EXPECT_TRUE(ui.messages().value(0).startsWith(QStringLiteral("Se intenta dar entrada a un producto que no tiene")));
    ui.answer(vbYes);
    EXPECT_TRUE((*e)->TecleaCelda(1, 0, codigo(3)));
    EXPECT_EQ((*e)->ValorCelda(1, (*e)->col.ColCosto), D("0"));
}

// A return names a processed requisition of the company: the header comes from it, its products
// fill what they may still return, a larger quantity is refused naming what remains.
TEST_F(VentanaMovimientos, LaDevolucionTomaSuRequisicion)
{
    existencia(1, 1, "20", "5");
    guarda(50, 1, {{1, "10", "5"}, {2, "3", "2"}}, QStringLiteral("A"));
    guarda(51, 1, {{1, "10", "5"}}, QStringLiteral(""));
    guarda(52, 1, {{1, "10", "5"}}, QStringLiteral("B"));
    guardaDevolucion(1, 50, {{1, "4", "5"}}, QStringLiteral("A"));
    guardaDevolucion(2, 50, {{1, "3", "5"}});
    guardaDevolucion(3, 50, {{1, "5", "5"}}, QStringLiteral("B"));
    auto v = abre(VarianteMovimiento::DevRequisiciones());
    MovimientoAlmacen& m = **v;
    m.btnALTAClick();
    teclea(m, v->controles, mva::kTipo, QStringLiteral("2"));
    v->controles.FijaTexto(mva::stxtCES(mva::kFolio), QStringLiteral("10"));
    struct Caso {
        const char* requisicion;
        QString mensaje;
    };
    for (const Caso& c : {Caso{"51", QStringLiteral("La REQUISICION NUMERO 51 no está PROCESADA, Verifique...")},
                          Caso{"52", QStringLiteral("La REQUISICION NUMERO 52 está DADA DE BAJA, Verifique...")},
                          Caso{"99", QStringLiteral("NO EXISTE LA REQUISICION NUMERO 99, Verifique...")},
                          Caso{"", QStringLiteral("Debe de especificar el FOLIO DE LA REQUISICION de la que hará la "
                                                  "DEVOLUCION, Verifique...")}}) {
        ui.clear();
        v->controles.FijaTexto(mva::txtFolREQUISICION, QString::fromLatin1(c.requisicion));
        bool cancelar = false;
        m.txtFolREQUISICION_Validar(cancelar);
        EXPECT_TRUE(cancelar);
        EXPECT_EQ(ui.messages().value(0), c.mensaje);
    }
    v->controles.FijaTexto(mva::txtFolREQUISICION, QStringLiteral("50"));
    bool cancelar = false;
    m.txtFolREQUISICION_Validar(cancelar);
    ASSERT_FALSE(cancelar);
    EXPECT_EQ(m.Almacen(), 1);
    EXPECT_EQ(v->controles.Texto(mva::slblCES(mva::kOrigen)), QStringLiteral("TALLER CENTRAL"));
    EXPECT_EQ(v->controles.Texto(mva::txtClaveDepa), QStringLiteral("101"));
    ui.clear();
    // An entry of a type that keeps the cost needs the product's stock record first.
    EXPECT_FALSE(m.TecleaCelda(1, 0, codigo(3)));
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("Se intenta dar entrada a un producto que no tiene registrados "
                                                     "movimientos en el inventario"));
    existencia(3, 1, "1", "1");
    ui.clear();
    EXPECT_FALSE(m.TecleaCelda(1, 0, codigo(3)));
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("El Producto A003 no está registrado en la requisición 50, Verifique..."));
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1)));
    EXPECT_EQ(m.ValorCelda(1, m.col.ColCantidad), D("3"));
    EXPECT_EQ(m.ValorCelda(1, m.col.ColCosto), D("5"));
    ui.clear();
    EXPECT_FALSE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("3.0001")));
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("La cantidad no debe de ser mayor a la registrada en la requisición: 3"));
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("2.5")));
    ui.clear();
    m.btnPROCESAR_Click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatusDe(Clase::DevRequisicion, 10), QStringLiteral("A"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("22.5"));
    // Returns write no activity log.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
}

// A new return whose typed folio another workstation stored meanwhile moves on; the other stays.
TEST_F(VentanaMovimientos, LaDevolucionConFolioOcupadoSigueAlSiguiente)
{
    existencia(1, 1, "20", "5");
    guarda(50, 1, {{1, "10", "5"}}, QStringLiteral("A"));
    auto v = abre(VarianteMovimiento::DevRequisiciones());
    MovimientoAlmacen& m = **v;
    devolucion(*v, 5, 50);
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1)));
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("2")));
    guardaDevolucion(5, 50, {{1, "1", "5"}});
    ui.clear();
    ASSERT_TRUE(m.btnGUARDARClick());
    EXPECT_EQ(m.Folio(), 6);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Este Documento se registro con el folio [ 6 ] debido a que el "
                                                        "folio original [ 5 ] ya fue utilizado por otro usuario")});
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM INV_DetalleDEVREQUISICION WHERE CRQ_Folio = 5 AND DRQ_Cantidad = 1")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM INV_DetalleDEVREQUISICION WHERE CRQ_Folio = 6 AND DRQ_Cantidad = 2")),
              1);
}

// The window's cancellation of a processed other exit: the passcode, 'B', the stock as before.
TEST_F(VentanaMovimientos, LaBajaPideLaClaveYDeshaceElPosteo)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_ClaveSupervisorAlmacen = ? WHERE EMP_Clave = 1"),
                 {MenuModulo::EncriptaClave(QStringLiteral("Bodega1"), QLatin1String(kLlaveSupervisor))});
    existencia(1, 1, "10", "5");
    const QStringList antes = figuras();
    guardaOtro(30, QStringLiteral("S"), 1, 1, {{1, "4", "5"}});
    ASSERT_EQ(ProcesaMovimiento(gCnn, Clase::OtraEntradaSalida, {1, 1, 30}, QDateTime::currentDateTime()).estado,
              ResultadoMovimiento::Procesado);
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    ASSERT_EQ(m.Folio(), 30);
    ASSERT_TRUE(m.EsProcesado());
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("incorrecta"));
    m.btnBAJAClick();
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 30), QStringLiteral("A"));
    ui.answer(vbYes);
    ui.answerInput(QStringLiteral("Bodega1"));
    m.btnBAJAClick();
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 30), QStringLiteral("B"));
    EXPECT_TRUE(m.EsCancelado());
    EXPECT_EQ(figuras(), antes);
    EXPECT_EQ(bitacora(2, QStringLiteral("Otra Entrada/Salida - Baja -  Folio.  30SALIDA con Renglones = 1%")), 1);
}

// Rows become lines when they are left downwards; a row inserted (Ins) becomes a line at its place
// when it is left; Supr asks before it takes a line away and takes any other row without asking;
// the save stores the lines in grid order.
TEST_F(VentanaMovimientos, RenglonesInsertadosYBorrados)
{
    for (int p = 1; p <= 5; ++p)
        existencia(p, 1, "10", "5");
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    otro(*v, false, 1);
    auto renglones = [&] { return v->controles.Texto(mva::lblRenglones); };
    auto teclea = [&](int r, int producto, const char* cantidad) {
        ASSERT_TRUE(m.TecleaCelda(r, 0, codigo(producto))) << ui.messages().join(u'|').toStdString();
        ASSERT_TRUE(m.TecleaCelda(r, m.col.ColCantidad, QString::fromLatin1(cantidad)));
    };
    teclea(1, 1, "1");
    EXPECT_FALSE(m.EsLinea(1));
    EXPECT_EQ(renglones(), QStringLiteral("0"));
    m.MueveA(2, m.col.ColCantidad); // down: the row is a line and the cursor waits on the next
    EXPECT_TRUE(m.EsLinea(1));
    EXPECT_EQ(renglones(), QStringLiteral("1"));
    EXPECT_EQ(v->rejilla.Row(), 2);
    EXPECT_EQ(v->rejilla.Col(), 0);
    teclea(2, 3, "1");
    m.MueveA(3, 0);
    EXPECT_EQ(renglones(), QStringLiteral("2"));

    v->rejilla.Select(2, 0);
    int tecla = vbKeyInsert;
    m.TeclaEnRejilla(tecla);
    EXPECT_TRUE(m.EsRenglonVacio(2));
    EXPECT_EQ(v->rejilla.TextMatrix(3, 0), codigo(3));
    EXPECT_EQ(renglones(), QStringLiteral("3"));
    // Left empty, the inserted row goes again.
    m.MueveA(2, 1);
    EXPECT_EQ(v->rejilla.TextMatrix(2, 0), codigo(3));
    EXPECT_EQ(renglones(), QStringLiteral("2"));
    v->rejilla.Select(2, 0);
    tecla = vbKeyInsert;
    m.TeclaEnRejilla(tecla);
    teclea(2, 2, "2");
    EXPECT_FALSE(m.EsLinea(2));
    m.MueveA(3, m.col.ColCantidad); // down onto a line: a line at its place, the ones below renumbered
    EXPECT_TRUE(m.EsLinea(2));
    EXPECT_TRUE(m.EsLinea(3));
    EXPECT_EQ(m.Documento.GetCampoDetalle(QStringLiteral("ROW1"), QStringLiteral("PRD_Codigo")).ValorActual.toString(),
              codigo(2));
    EXPECT_EQ(
        m.Documento.GetCampoDetalle(QStringLiteral("ROW2"), QStringLiteral("DES_Consecutivo")).ValorActual.toInt(), 2);
    EXPECT_EQ(renglones(), QStringLiteral("3"));

    teclea(4, 4, "1");
    m.MueveA(5, 0);
    // Supr on a line asks; No keeps it, Yes takes it away.
    v->rejilla.Select(4, 0);
    ui.clear();
    ui.answer(vbNo);
    tecla = vbKeyDelete;
    m.TeclaEnRejilla(tecla);
    EXPECT_EQ(m.CuentaRenglones(), 4);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("¿Desea ELIMINAR el renglon?")});
    ui.answer(vbYes);
    tecla = vbKeyDelete;
    m.TeclaEnRejilla(tecla);
    EXPECT_EQ(m.CuentaRenglones(), 3);
    EXPECT_EQ(renglones(), QStringLiteral("3"));
    EXPECT_EQ(v->controles.Texto(mva::TOTAL), QStringLiteral("20.00"));
    // A row typed but not left is no line yet: Supr takes it without asking.
    teclea(4, 5, "1");
    ui.clear();
    tecla = vbKeyDelete;
    m.TeclaEnRejilla(tecla);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(m.EsRenglonVacio(4));
    ASSERT_TRUE(m.btnGUARDARClick());
    QStringList lineas;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT DES_Consecutivo, PRD_Codigo, DES_Cantidad FROM "
                                                   "INV_DetalleEntradaSalida ORDER BY DES_Consecutivo"));
    for (; !rs.eof(); rs.moveNext())
        lineas << textoFila(rs);
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("0|A001|1"), QStringLiteral("1|A002|2"), QStringLiteral("2|A003|1")}));
}

// A return's grid: one column per account segment and per cost-centre segment ("Niv k" over a
// segment of more than two characters, "Nk" otherwise, "CC" for a one-segment cost centre), 180
// twips a character, the cost centre hidden where the budget is checked by account only; one
// hidden column each without the link; quantity, cost and amount share what the width leaves.
TEST_F(VentanaMovimientos, ColumnasDeLaDevolucionPorSegmento)
{
    struct Caso {
        const char* nombre;
        bool enlace, soloCuenta;
        QList<int> cuenta, ccosto;
        QStringList titulos;        // from column 2 to the amount
        QList<int> ocultas, anchos; // the segment columns
        int subcuentas[3];
        int W;
    };
    const QStringList montos{QStringLiteral("Cantidad"), QStringLiteral("Costo"), QStringLiteral("Importe")};
    const QList<Caso> casos{
        {"sin enlace",
         false,
         false,
         {},
         {0},
         QStringList{QStringLiteral("Niv 1"), QStringLiteral("CC")} + montos,
         {2, 3},
         {360, 360},
         {-1, -1, -1},
         (12000 - 300 - 6090) / 3},
        {"cuenta y centro",
         true,
         false,
         {4, 3, 3},
         {2, 3},
         QStringList{QStringLiteral("Niv 1"), QStringLiteral("Niv 2"), QStringLiteral("Niv 3"), QStringLiteral("N1"),
                     QStringLiteral("Niv 2")} +
             montos,
         {},
         {720, 540, 540, 360, 540},
         {3, 4, -1},
         (12000 - 300 - 2700 - 6090) / 3},
        {"solo cuenta",
         true,
         true,
         {4, 3, 3, 2},
         {3},
         QStringList{QStringLiteral("Niv 1"), QStringLiteral("Niv 2"), QStringLiteral("Niv 3"), QStringLiteral("N4"),
                     QStringLiteral("CC")} +
             montos,
         {6},
         {720, 540, 540, 360, 540},
         {3, 4, 5},
         (12000 - 300 - 2160 - 6090) / 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Parametros.EMP_EnlaceContable = caso.enlace;
        Parametros.EMP_PttosValidarSoloCuenta = caso.soloCuenta;
        gNivelesCuenta = caso.cuenta;
        gNivelesCCosto = caso.ccosto;
        VentanaMovimiento v(VarianteMovimiento::DevRequisiciones());
        MovimientoAlmacen& m = *v;
        ASSERT_TRUE(m.Carga());
        const int segmentos = int(caso.anchos.size());
        ASSERT_EQ(m.col.total, 2 + segmentos + 3);
        QStringList titulos;
        for (int k = 2; k < m.col.total; ++k)
            titulos << v.rejilla.TextMatrix(0, k);
        EXPECT_EQ(titulos, caso.titulos);
        for (int i = 0; i < segmentos; ++i) {
            EXPECT_EQ(v.rejilla.ColWidth(2 + i), caso.anchos.at(i)) << i;
            EXPECT_EQ(v.rejilla.ColHidden(2 + i), caso.ocultas.contains(2 + i)) << i;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.col.ColSubCta[i], caso.subcuentas[i]) << i;
        EXPECT_EQ(m.col.ColCantidad, 2 + segmentos);
        for (int k : {m.col.ColCantidad, m.col.ColCosto, m.col.ColImporte})
            EXPECT_EQ(v.rejilla.ColWidth(k), caso.W);
    }
}

// The folio of a new other movement is held for the workstation under its kind; changing the
// kind moves it, discarding the new document lets it go.
TEST_F(VentanaMovimientos, ElFolioReservadoSigueAlTipo)
{
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    m.btnALTAClick();
    auto reservas = [](int clase) {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_ForClave = ?"), {clase});
    };
    EXPECT_EQ(reservas(2), 1);
    EXPECT_EQ(reservas(3), 0);
    v->controles.Marca(mva::opcSALIDA, true);
    m.TipoMovimiento_Click(false);
    EXPECT_EQ(reservas(2), 0);
    EXPECT_EQ(reservas(3), 1);
    EXPECT_TRUE(v->controles.Texto(mva::stxtCES(mva::kTipo)).isEmpty());
    EXPECT_EQ(v->controles.Texto(mva::slabel1), QStringLiteral("Tipo de Salida:"));
    m.btnCANCELARClick();
    EXPECT_EQ(reservas(3), 0);
    EXPECT_FALSE(v->ventana.barra.viCANCELAR);
}

TEST_F(VentanaMovimientos, ResumenDeLaBitacora)
{
    existencia(1, 1, "10", "5");
    existencia(2, 1, "10", "5");
    auto v = abre(VarianteMovimiento::OtrasEntradasSalidas());
    MovimientoAlmacen& m = **v;
    otro(*v, false, 1, 1);
    // Each step of the quantity sum rounds halves to the even number: 2.5 -> 2, 2 + 1.5 -> 4.
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1)));
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("2.5")));
    ASSERT_TRUE(m.TecleaCelda(2, 0, codigo(2)));
    ASSERT_TRUE(m.TecleaCelda(2, m.col.ColCantidad, QStringLiteral("1.5")));
    EXPECT_EQ(m.DatosBITdeOES(),
              QStringLiteral("SALIDA con Renglones = 2 Cantidad de Prods: 4  Importe Total = $ 20 Tipo "
                             ": 1 Origen/Destino : 1 Almacen : 1"));
}

TEST_F(VentanaMovimientos, ElNombreQueElaboraQuedaCentrado)
{
    struct Caso {
        int largo, blancos;
    };
    for (const Caso& c :
         {Caso{0, 15}, Caso{1, 14}, Caso{3, 14}, Caso{5, 12}, Caso{10, 10}, Caso{29, 0}, Caso{30, 0}, Caso{40, 0}}) {
        SCOPED_TRACE(c.largo);
        EXPECT_EQ(MovimientoAlmacen::SangriaCentrada(c.largo), c.blancos);
    }
}

} // namespace
} // namespace talvero::test
