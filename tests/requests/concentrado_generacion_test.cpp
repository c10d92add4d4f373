// The generation of a consolidation on both engines: a table of searches of the candidate list,
// the summed products against the present stock, their printout as a golden text, the new
// request and the marks of exactly the requests summed, a folio stored meanwhile, a source
// taken meanwhile, a fault injected at each write leaving nothing, two connections of the
// server consolidating the same requests (one succeeds), and the window driven offscreen.
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/concentrado.h"
#include "requests/gestiones_fixture.h"
#include "requests/ui/frmgenerarconcentradosol.h"
#include "requests/ui/globosolicitud.h"
#include "requests/ui/registro_solicitudes.h"
#include "support/archivos.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace talvero::test {
namespace {

using Concentrado::Resultado;

const QString kTitulo = QStringLiteral("Concentrado de Solicitudes de MATERIALES y SERVICIOS");
// The three codes sort as cable, tube, valve, and the products come back in that order, not in the
// order in which the requests' lines name them.
const QString kTubo = QStringLiteral("01 02 003 0005");
const QString kCable = QStringLiteral("01 02 003 0004");
const QString kValvula = QStringLiteral("02 01 001 0001");

// Nine requests, 501 to 509, cover the ways a request can be listed or left out, with lines and
// stock small enough to add up by hand. Many expected numbers below follow from them: the next
// folio is 510, the next purchasing number 701, and nadaEscrito counts these very rows. A request
// or line added here changes those figures.
class ConcentradoGeneracionTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        ComprasDbTest::SetUp();
        // Parametros is global and the next lines change it, so the whole structure is kept for
        // TearDown.
        parametros_ = Parametros;
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) "
            "VALUES (4, 'CONCENTRADOS DE COMPRAS', 'ALMACÉN', 0);\n"
            "INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (5, 'LIMPIEZA');\n"));
        // These values fill the header of the new request: directorate 20, department 3, no
        // sub-directorate and the destination 4 inserted above are read back from it in the
        // consolidation test.
        Parametros.PAR_FolioInicialSMS = 1;
        Parametros.PAR_CONClaveDire = 20;
        Parametros.PAR_CONClaveSubDire = 0;
        Parametros.PAR_CONClaveDepa = 3;
        Parametros.PAR_CONUsarEn = 4;
        Parametros.PAR_CONEntregarEn = 1;
        const QDate hoy = QDate::currentDate();
        const auto hoyA = [&](int h, int m) { return QDateTime(hoy, QTime(h, m)); };
        // Builds the overrides for solicitud: situation and type first, then whatever else the
        // request needs, which may replace them.
        const auto autorizada = [](int situacion, int tipo, const QVariantMap& mas = {}) {
            QVariantMap v{{QStringLiteral("SMSC_Situacion"), situacion}, {QStringLiteral("SMSC_Tipo1SolMA"), tipo}};
            for (auto it = mas.cbegin(); it != mas.cend(); ++it)
                v.insert(it.key(), it.value());
            return v;
        };
        // Changed at 07:00 sharp, the lower limit of the preset hours. It holds the only
        // purchasing number, 700, from which the next one is taken.
        solicitud(501, hoyA(7, 0),
                  autorizada(2, 1,
                             {{QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ")},
                              {QStringLiteral("SMSC_ConsecCOM"), 700}}));
        linea(501, 1, kTubo, QStringLiteral("5"));
        linea(501, 2, kCable, QStringLiteral("2"));
        // Changed at 23:59, the upper limit, which must still be listed. It differs from 501 in
        // situation, type, sub-directorate, department and person, so each filter can tell the two
        // apart.
        solicitud(502, hoyA(23, 59),
                  autorizada(5, 2,
                             {{QStringLiteral("SMSC_Recibio"), QStringLiteral("MARÍA LÓPEZ")},
                              {QStringLiteral("SDD_ClaveSubDire"), 1},
                              {QStringLiteral("DYD_ClaveDepa"), 10202}}));
        linea(502, 1, kTubo, QStringLiteral("3"));
        linea(502, 2, kValvula, QStringLiteral("1"));
        // One minute before the preset hours begin, so it is listed only when the hours are left
        // empty.
        solicitud(503, hoyA(6, 59),
                  autorizada(2, 3, {{QStringLiteral("DYD_ClaveDire"), 20}, {QStringLiteral("DYD_ClaveDepa"), 9}}));
        linea(503, 1, kValvula, QStringLiteral("2"));
        // From here to 508 each request has one reason to stay out of the list: situation 1, an
        // order, an earlier consolidation, situation 3 and situation 4. None has lines.
        solicitud(504, hoyA(10, 0), autorizada(1, 1));
        solicitud(505, hoyA(10, 0), autorizada(2, 1, {{QStringLiteral("SMSC_FolioORC"), 7000}}));
        solicitud(
            506, hoyA(10, 0),
            autorizada(2, 1, {{QStringLiteral("SMSC_Concentrado"), 1}, {QStringLiteral("SMSC_FolioConcentra"), 990}}));
        solicitud(507, hoyA(10, 0), autorizada(3, 1));
        solicitud(508, hoyA(10, 0), autorizada(4, 1));
        // Listable, but on a past day, and the only one with a grouper. It is also the highest
        // folio, which makes 510 the next.
        solicitud(509, momento(2023, 6, 1, 10),
                  autorizada(2, 4,
                             {{QStringLiteral("DYD_ClaveDire"), 20},
                              {QStringLiteral("DYD_ClaveDepa"), 3},
                              {QStringLiteral("AGP_Clave"), 5}}));
        linea(509, 1, kCable, QStringLiteral("4"));
        // The tube's 6 fall short of the 5 + 3 asked for by 501 and 502, while the cable's 10
        // cover its 2.
        existencia(kTubo, 0, QStringLiteral("6"));
        existencia(kCable, 0, QStringLiteral("10"));
        existencia(kValvula, 1, QStringLiteral("5")); // one warehouse's stock: not the present total
    }
    void TearDown() override
    {
        Parametros = parametros_;
        ComprasDbTest::TearDown();
    }

    // Runs the list's query without the window and keeps the order of the rows, so the expected
    // folios check the sorting as well. The folio is the text shown in the grid, with six digits.
    static QStringList candidatos(const Concentrado::FiltroCandidatos& f)
    {
        const Autorizacion::Consulta consulta = Concentrado::ConsultaCandidatos(f, gCnn.dialect());
        QStringList folios;
        for (db::Recordset rs = gCnn.execute(consulta.sql, consulta.valores); !rs.eof(); rs.moveNext())
            folios << Concentrado::TextosCandidato(rs).at(Concentrado::CanSolicitud);
        return folios;
    }

    static Concentrado::Generacion generacion(const QList<qint32>& fuentes)
    {
        // The products are summed at this moment. What another workstation changes between this
        // call and the generation is therefore not in them, which the tests of a source or folio
        // taken meanwhile make use of.
        Concentrado::Generacion g;
        g.fuentes = fuentes;
        g.productos = Concentrado::Productos(gCnn, fuentes);
        // A fixed time with seconds, so that the consolidation test can see them dropped when the
        // hour is stored.
        g.momento = QDateTime(QDate::currentDate(), QTime(12, 34, 56));
        return g;
    }

    // Flag and folio have to agree: a request marked for another consolidation is not counted.
    static qlonglong marcadas(qint32 folio)
    {
        return cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_Concentrado = 1 AND "
                                          "SMSC_FolioConcentra = ?"),
                           {folio});
    }

    // What a failed or stopped generation must leave: the requests of the set-up only, none of
    // them marked, no line of another request, no purchasing number given.
    static void nadaEscrito()
    {
        // The set-up's nine requests; the one already marked is 506. The six lines are two each of
        // 501 and 502 and one each of 503 and 509, and 700 is the purchasing number of 501.
        EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")), 9);
        EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_Concentrado = 1")), 1);
        EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD")), 6);
        EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT MAX(SMSC_ConsecCOM) FROM COM_SolicMaterialC")), 700);
    }

    CParametros parametros_;
};

TEST_F(ConcentradoGeneracionTest, TheCandidateListSearches)
{
    const QDate hoy = QDate::currentDate();
    struct Caso {
        const char* nombre;
        Concentrado::FiltroCandidatos filtro;
        QStringList folios;
    };
    // Takes the filter by copy, so presets and abierto stay as they are for the cases that follow.
    const auto conHoy = [&](Concentrado::FiltroCandidatos f) {
        f.desde = f.hasta = hoy;
        return f;
    };
    Concentrado::FiltroCandidatos presets;
    // An hour alone is enough: 7 is read as 07:00.
    presets.horaDesde = QStringLiteral("7");
    presets.horaHasta = QStringLiteral("23:59");
    Concentrado::FiltroCandidatos abierto;
    const auto con = [](Concentrado::FiltroCandidatos f, auto cambia) {
        cambia(f);
        return f;
    };
    // The expected order is that of the moment of change, not of the folio: 509 from 2023 comes
    // first, then 503 at 06:59, 501 at 07:00 and 502 at 23:59.
    const QList<Caso> casos{
        // The presets list the changes at 07:00 and 23:59, not the one at 06:59.
        {"presets", conHoy(presets), {"000501", "000502"}},
        {"hours empty", conHoy(abierto), {"000503", "000501", "000502"}},
        // Empty dates run from 1899 to 2099; situations 1, 3, 4, an order or a consolidation
        // never list.
        {"open", abierto, {"000509", "000503", "000501", "000502"}},
        {"urgent", con(abierto, [](auto& f) { f.tipos = {2}; }), {"000502"}},
        {"ordinary and contract",
         con(abierto,
             [](auto& f) {
                 // Several types widen the search: 501 has type 1 and 503 type 3, while 502 with 2
                 // and 509 with 4 drop out.
                 f.tipos = {1, 3};
             }),
         {"000503", "000501"}},
        {"directorate", con(abierto, [](auto& f) { f.direccion = 10; }), {"000501", "000502"}},
        {"department",
         con(abierto,
             [](auto& f) {
                 // A department narrows the list only together with its directorate; the case
                 // without a directorate further down gets all four requests back.
                 f.direccion = 10;
                 f.departamento = 10202;
             }),
         {"000502"}},
        {"sub-directorate",
         con(abierto,
             [](auto& f) {
                 f.direccion = 10;
                 f.subDireccion = 1;
             }),
         {"000502"}},
        {"unit without directorate",
         con(abierto, [](auto& f) { f.departamento = 10202; }),
         {"000509", "000503", "000501", "000502"}},
        {"person's prefix", con(abierto, [](auto& f) { f.persona = QStringLiteral("juan"); }), {"000501"}},
        {"person's name", con(abierto, [](auto& f) { f.persona = QStringLiteral("MARÍA LÓPEZ"); }), {"000502"}},
        {"a quote in a name", con(abierto, [](auto& f) { f.persona = QStringLiteral("O'HARA"); }), {}},
        {"grouper", con(abierto, [](auto& f) { f.agrupador = 5; }), {"000509"}},
        {"a past day", con(abierto, [](auto& f) { f.desde = f.hasta = QDate(2023, 6, 1); }), {"000509"}},
    };
    // A failed comparison does not end the loop, and the case's name in the message tells which
    // search went wrong.
    for (const Caso& caso : casos)
        EXPECT_EQ(candidatos(caso.filtro), caso.folios) << caso.nombre;
}

TEST_F(ConcentradoGeneracionTest, TheProductsOfTheChosenRequestsAgainstThePresentStock)
{
    const QList<Concentrado::Producto> productos = Concentrado::Productos(gCnn, {501, 502});
    // Has to stop the test when it fails, because the rows are then read by index.
    ASSERT_EQ(productos.size(), 3);
    // Code, description, unit, asked for, stock, difference, to order.
    const auto fila = [](const Concentrado::Producto& p) {
        // The difference is stock minus quantity asked for, and what is to be ordered is the
        // shortfall, or zero when the stock suffices.
        return QStringList{p.codigo,
                           p.descripcion,
                           p.unidad,
                           p.solicitados.toString(0),
                           p.existencia.toString(0),
                           p.Diferencia().toString(0),
                           p.pedir.toString(0)}
            .join(u'|');
    };
    // Stock 10 less 2 asked for leaves 8, so nothing is proposed.
    EXPECT_EQ(fila(productos.at(0)), QStringLiteral("01 02 003 0004|CABLE THW CAL. 12|METRO|2|10|8|0"));
    // 5 from request 501 and 3 from 502 make 8; with 6 in stock, 2 are missing.
    EXPECT_EQ(fila(productos.at(1)), QStringLiteral("01 02 003 0005|TUBO PVC DE 1/2 PULGADA|PIEZA|8|6|-2|2"));
    // The 5 valves of warehouse 1 do not count as present stock, so the one asked for is missing
    // whole.
    EXPECT_EQ(fila(productos.at(2)), QStringLiteral("02 01 001 0001|VÁLVULA DE COMPUERTA, 2 PULGADAS|PIEZA|1|0|-1|1"));
    EXPECT_EQ(Concentrado::ListaElegida({12, 15}), QStringLiteral("(12, 15)"));

    // The code takes a field of 12 characters whatever its length: a longer code is cut at 12,
    // one of 12 fills it, a shorter one is padded, and the description always starts after it.
    QList<Concentrado::Producto> impresos = productos;
    // The first code added has exactly 12 characters, the second 6. The catalogue's codes have 14,
    // so cable and tube are both printed as 01 02 003 00 and only the description tells them
    // apart.
    impresos << Concentrado::Producto{QStringLiteral("05 01 001 01"),
                                      QStringLiteral("ESCOBA DE MIJO"),
                                      QStringLiteral("PIEZA"),
                                      Decimal(3),
                                      Decimal(1),
                                      Decimal(2)}
             << Concentrado::Producto{QStringLiteral("07 001"),
                                      QStringLiteral("JABÓN LÍQUIDO"),
                                      QStringLiteral("LITRO"),
                                      Decimal(4),
                                      Decimal(0),
                                      Decimal(4)};
    PrinterControl impresora;
    ASSERT_TRUE(Concentrado::ImprimeProductos(impresos, impresora, kTitulo));
    comparaConGolden(QStringLiteral("concentrado_productos.txt"), impresora.trabajo().pageText(1));
    // The five products are on the page's seventh to eleventh lines. The code starts at column 5
    // and is 12 wide, so position 17 must already hold the first letter of the description.
    for (const QString& linea : impresora.trabajo().pageText(1).split(u'\n').mid(6, 5))
        EXPECT_NE(linea.at(5 + 12), u' ') << linea.toStdString(); // each description right after its field
    // An empty list prints nothing: the call answers false and tells the user.
    EXPECT_FALSE(Concentrado::ImprimeProductos({}, impresora, kTitulo));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Aviso: No se encontraron registros por mostrar"));
}

TEST_F(ConcentradoGeneracionTest, TheConsolidationIsOneAuthorisedRequestReceivedByPurchasing)
{
    Concentrado::Generacion g = generacion({501, 502});
    // The valve's proposal of 1 is taken back and the cable gets 3 although its stock suffices:
    // what counts is the quantity to order as the user leaves it, not the shortfall.
    g.productos[2].pedir = Decimal(0); // the valve is not ordered after all: rows without gaps
    g.productos[0].pedir = Decimal(3); // the cable is
    const Resultado r = Concentrado::GeneraConcentrado(g, Concentrado::FolioPropuesto(gCnn), kTitulo);
    ASSERT_EQ(r.estado, Resultado::Generada) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.folio, 510);
    // One more than the 700 of request 501, the highest in the table.
    EXPECT_EQ(r.consecutivoCompras, 701);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El folio de la solicitud QUEDO con el NUMERO 510, tome nota por favor...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ADVERTENCIA"));

    const db::Recordset c = gCnn.execute(QStringLiteral(
        "SELECT SMSC_Observaciones, SMSC_Situacion, SMSC_ConsecCOM, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, "
        "DYD_ClaveDire, "
        "DYD_ClaveDepa, SDD_ClaveSubDire, TOD_Clave, SMSC_ParaUsoEn, ALM_Clave, SMSC_FolioORC, SMSC_GSR, "
        "SMSC_ValidaPresupuesto, Usuario_ID, SMSC_Concentrado, SMSC_FolioConcentra, SMSC_Recibio, "
        "SMSC_FechaREC, "
        "SMSC_HoraElab FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 510"));
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.value(0).toString(), QStringLiteral("CONCENTRADO DE LAS SOLICITUDES: (501, 502)"));
    // The values follow the order of the SELECT from its second column on, hence the i + 1 below.
    // The two zeros at the end show that the consolidation itself is neither marked nor assigned
    // to another one.
    const QList<int> esperados{2, 701, 1, 2, 20, 3, 0, 4, 1, 1, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(c.value(i + 1).toInt(), esperados.at(i)) << i + 1;
    // The sources were received by different persons; neither name is carried over.
    EXPECT_EQ(c.value(17).toString(), QString());
    EXPECT_EQ(c.value(18).toDateTime().date(), QDate::currentDate());
    // The seconds of 12:34:56 are cut off.
    EXPECT_EQ(c.value(19).toDateTime().time(), QTime(12, 34));

    // The lines carry the quantity to order and not the one asked for, so the tube appears with 2
    // instead of 8. The valve with 0 gets no line, and the numbering runs on as 1 and 2.
    QStringList renglones;
    for (db::Recordset d = gCnn.execute(QStringLiteral(
             "SELECT SMSD_Renglon, PRD_Codigo, SMSD_Cantidad, SMSD_UnidadM, SMSD_Cuenta, SMSD_Estatus FROM "
             "COM_SolicMaterialD WHERE SMSC_Consecutivo = 510 ORDER BY SMSD_Renglon"));
         !d.eof(); d.moveNext())
        renglones << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(d.value(0).toInt())
                         .arg(d.value(1).toString())
                         .arg(d.value(2).toDouble())
                         .arg(d.value(3).toString(), d.value(4).toString(), d.value(5).toString());
    EXPECT_EQ(renglones, (QStringList{QStringLiteral("1|01 02 003 0004|3|METRO|SC|X"),
                                      QStringLiteral("2|01 02 003 0005|2|PIEZA|SC|X")}));
    // Exactly the sources are marked; they keep their situation and lines.
    EXPECT_EQ(marcadas(510), 2);
    // Request 502 was in situation 5 before; the consolidation leaves it there.
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 502")),
              5);
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion = ?"),
                          {QStringLiteral("Concentrado Solicitudes No.: 510")}),
              1);
    // Its sources are gone from the list; the consolidation itself, authorised and without
    // order, is a candidate as any request is.
    EXPECT_EQ(candidatos({}), (QStringList{"000509", "000503", "000510"}));
}

TEST_F(ConcentradoGeneracionTest, AFolioStoredMeanwhileMovesTheConsolidationToTheNextFreeOne)
{
    Concentrado::Generacion g = generacion({501, 503});
    const qint32 propuesto = Concentrado::FolioPropuesto(gCnn);
    ASSERT_EQ(propuesto, 510);
    // Stored after the proposal was read, so 510 is already taken when the generation starts. It
    // is in situation 1 and thus no candidate itself.
    solicitud(510, momento(2024, 1, 1)); // another workstation's request
    const Resultado r = Concentrado::GeneraConcentrado(g, propuesto, kTitulo);
    ASSERT_EQ(r.estado, Resultado::Generada);
    EXPECT_EQ(r.folio, 511);
    // The notice names the new folio first and then the one that was taken.
    EXPECT_EQ(ui.messages().first(), QStringLiteral("Este Documento se registrará con el folio [ 511 ] debido a que el "
                                                    "folio Anterior [ 510 ] ya fue utilizado por otro usuario"));
    EXPECT_EQ(marcadas(511), 2);
    // Inside the transaction too: the engine's duplicate moves it on, and says so.
    ui.clear();
    // 501 and 503 already belong to consolidation 511, so the second round needs the two sources
    // that are still free.
    Concentrado::Generacion otra = generacion({502, 509});
    QList<QPair<qint32, qint32>> avisos;
    // Genera is called directly with 511, which is taken, so that the clash shows up only at the
    // insert. The callback receives the old and the new folio, here once: 511 and 512.
    const Resultado r2 = Concentrado::Genera(gCnn, otra, 511, [&](qint32 a, qint32 n) { avisos << qMakePair(a, n); });
    ASSERT_EQ(r2.estado, Resultado::Generada);
    EXPECT_EQ(r2.folio, 512);
    EXPECT_EQ(avisos, (QList<QPair<qint32, qint32>>{{511, 512}}));
}

TEST_F(ConcentradoGeneracionTest, NothingToOrderStillMakesTheConsolidationAndMarksItsSources)
{
    Concentrado::Generacion g = generacion({501, 502});
    // By reference, so that the quantities change in g and not in a copy.
    for (Concentrado::Producto& p : g.productos)
        p.pedir = Decimal(0);
    const Resultado r = Concentrado::GeneraConcentrado(g, 510, kTitulo);
    ASSERT_EQ(r.estado, Resultado::Generada);
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 510")), 0);
    // Without lines the header still receives its purchasing number, 700 + 1.
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT SMSC_ConsecCOM FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 510")),
              701);
    EXPECT_EQ(marcadas(510), 2);
}

TEST_F(ConcentradoGeneracionTest, ASourceTakenMeanwhileStopsTheGenerationWithNothingWritten)
{
    const Concentrado::Generacion g = generacion({501, 502, 503});
    // Another workstation ordered 503 after it was summed here.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = 7001 WHERE SMSC_Consecutivo = 503"));
    // 501 and 502 are still free, but one taken source is enough to stop the whole generation; the
    // result and the message both name it.
    const Resultado r = Concentrado::GeneraConcentrado(g, 510, kTitulo);
    EXPECT_EQ(r.estado, Resultado::FuenteTomada);
    EXPECT_EQ(r.fuenteTomada, 503);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "La solicitud 000503 ya fue concentrada o atendida en otra estación mientras se "
                                 "preparaba este concentrado; no se generó nada. Vuelva a ver las "
                                 "solicitudes...")});
    // This includes the marks: the two free sources must not stay marked for a consolidation that
    // does not exist.
    nadaEscrito();
    // The log gets its entry only for a consolidation that was really made.
    EXPECT_EQ(cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
}

TEST_F(ConcentradoGeneracionTest, AFaultAtEachWriteLeavesNothing)
{
    // (The clearing of the new folio's lines deletes nothing, so a row trigger has nothing to
    // stop there.)
    const QList<std::pair<QString, QString>> escrituras{
        {QStringLiteral("COM_SolicMaterialC"), QStringLiteral("INSERT")},
        {QStringLiteral("COM_SolicMaterialD"), QStringLiteral("INSERT")},
        {QStringLiteral("COM_SolicMaterialC"), QStringLiteral("UPDATE OF SMSC_ConsecCOM")},
        {QStringLiteral("COM_SolicMaterialC"), QStringLiteral("UPDATE OF SMSC_FolioConcentra")},
    };
    // One set of data serves all rounds, because a failed generation changes neither the sources
    // nor the free folio 510.
    const Concentrado::Generacion g = generacion({501, 502});
    for (const auto& [tabla, operacion] : escrituras) {
        SCOPED_TRACE((tabla + u' ' + operacion).toStdString());
        ui.clear();
        // One write fails in each round, and the fault is removed straight after the call, so the
        // next round reaches its own write. The later the write, the more there is to undo: the
        // last one fails when header and lines are already in.
        fallaEn(tabla, operacion);
        const Resultado r = Concentrado::GeneraConcentrado(g, 510, kTitulo);
        quitaFalla(tabla, operacion);
        EXPECT_EQ(r.estado, Resultado::Fallo);
        // Looks for this message among the others and does not ask for it to be the only one.
        EXPECT_TRUE(ui.messages().contains(QStringLiteral("Ocurrió un error en la transacción de guardado de "
                                                          "información\r\nNo se llevó a cabo la inserción, favor de "
                                                          "verificar")))
            << ui.messages().join(u'|').toStdString();
        nadaEscrito();
    }
    // With the faults gone the same consolidation goes in whole.
    EXPECT_EQ(Concentrado::GeneraConcentrado(g, 510, kTitulo).estado, Resultado::Generada);
    EXPECT_EQ(marcadas(510), 2);
}

// One workstation's generation on a connection of its own.
void generaEn(const db::ConnectionInfo& info, const Concentrado::Generacion& g, qint32 folio, std::barrier<>& salida,
              Resultado& r, QString& error)
{
    // An exception leaving a thread's function would end the whole test program, so its text is
    // handed to the main thread, which checks it after the join.
    try {
        // A transaction belongs to its connection, so each thread needs one of its own to compete
        // with the other.
        db::Connection cnn;
        cnn.open(info);
        // Waits until the other thread is connected too. Otherwise the time taken to connect could
        // let one finish before the other begins, and nothing would be tested.
        salida.arrive_and_wait();
        r = Concentrado::Genera(cnn, g, folio, [](qint32, qint32) {});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
}

TEST_F(ConcentradoGeneracionTest, TwoConnectionsConsolidatingTheSameRequestsOneSucceeds)
{
    if (!usingPostgres()) GTEST_SKIP() << "two writers at once need the server";
    // Shared by both threads, which only read it.
    const Concentrado::Generacion g = generacion({501, 502});
    // How the two transactions interleave is different each time, hence more than one round.
    for (int ronda = 0; ronda < 3; ++ronda) {
        SCOPED_TRACE(ronda);
        // Frees the two sources for the next round. The consolidations of earlier rounds stay in
        // the table.
        gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Concentrado = 0, SMSC_FolioConcentra = 0 "
                                    "WHERE SMSC_Consecutivo IN (501, 502)"));
        // Both threads start with the same folio, so they compete for the number as well as for
        // the sources.
        const qint32 folio = Concentrado::FolioPropuesto(gCnn);
        std::barrier salida(2);
        Resultado a, b;
        QString errorA, errorB;
        // std::thread copies its arguments, so the barrier and the results are passed through
        // std::ref to reach the originals.
        std::thread uno(generaEn, gCnn.info(), std::cref(g), folio, std::ref(salida), std::ref(a), std::ref(errorA));
        std::thread dos(generaEn, gCnn.info(), std::cref(g), folio, std::ref(salida), std::ref(b), std::ref(errorB));
        // The results may be read only after both joins, when no thread writes to them any more.
        uno.join();
        dos.join();
        ASSERT_TRUE(errorA.isEmpty()) << errorA.toStdString();
        ASSERT_TRUE(errorB.isEmpty()) << errorB.toStdString();
        // Either thread may win, so the two states are put in order before they are compared.
        const QList<Resultado::Estado> estados{std::min(a.estado, b.estado), std::max(a.estado, b.estado)};
        ASSERT_EQ(estados, (QList<Resultado::Estado>{Resultado::Generada, Resultado::FuenteTomada}));
        const Resultado& ganador = a.estado == Resultado::Generada ? a : b;
        EXPECT_EQ(marcadas(ganador.folio), 2);
        // Earlier rounds used lower folios, so counting from the proposed one finds this round's
        // requests only: the winner's, and none left behind by the loser.
        EXPECT_EQ(
            cuentaFilas(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC WHERE SMSC_Consecutivo >= ?"), {folio}),
            1);
    }
}

TEST_F(ConcentradoGeneracionTest, TheWindowListsSumsPrintsAndGenerates)
{
    QTemporaryDir dir;
    QWidget principal;
    // Sends printing to preview windows with principal as parent, which is why they are found
    // among its children further down.
    instalaSalidasDeImpresion(&principal);
    setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    GloboSolicitud::SinEspera(true);
    // The dispatcher's openers are global; those of other tests are removed before the real
    // windows are registered.
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasSolicitudes();
    Despachador::EjecutaOpcion(QStringLiteral("GENERACONCENTRADO"));
    auto* w = qobject_cast<frmGenerarConcentradoSol*>(
        Despachador::VentanaAbierta(QStringLiteral("frmGenerarConcentradoSol")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), kTitulo);
    w->activateWindow();
    // Without an active window the offscreen platform gives no widget the focus, and the key
    // presses and the focus check at the end depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Today, from 7 to 23:59.
    w->btnListar->Click();
    // 501 and 502 only: 503 was changed at 06:59 and 509 on another day.
    ASSERT_EQ(w->lblSolicitudes->text(), QStringLiteral("2"));
    EXPECT_EQ(w->FG->TextMatrix(1, 0), QStringLiteral("000501"));
    // Request 502 again, with type 2 and situation 5 shown as their short texts.
    EXPECT_EQ(w->FG->TextMatrix(2, Concentrado::CanTipo), QStringLiteral("Urg."));
    EXPECT_EQ(w->FG->TextMatrix(2, Concentrado::CanSituacion), QStringLiteral("Aut.S."));

    // One request is not enough.
    const auto marca = [w](int renglon) {
        // Marks a row as a user would, with the space key on its inclusion cell, so the grid's own
        // key handling is tested too.
        w->FG->setFocus(Qt::OtherFocusReason);
        w->FG->Select(renglon, Concentrado::CanIncluir);
        QTest::keyClick(w->FG, Qt::Key_Space);
    };
    marca(1);
    EXPECT_EQ(w->FG->TextMatrix(1, Concentrado::CanIncluir), QStringLiteral("1"));
    // The cursor: its row white on blue, its cell cyan where it takes an edit, red elsewhere.
    EXPECT_EQ(w->FG->CellBackColor(1, Concentrado::CanIncluir), QColor(Qt::cyan));
    EXPECT_EQ(w->FG->CellBackColor(1, 0), QColor(0, 150, 255));
    EXPECT_EQ(w->FG->CellForeColor(1, 0), QColor(Qt::white));
    // The same row, but the cursor now stands in the folio, a column that takes no edit.
    w->FG->Select(1, 0);
    EXPECT_EQ(w->FG->CellBackColor(1, 0), QColor(Qt::red));
    // With only one request marked the product table is not opened.
    EXPECT_FALSE(w->btnPROCESAR_Click());
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Debe seleccionar por lo menos 2 SOLICITUDES DE MATERIALES Y SERVICIOS."));
    marca(2);
    EXPECT_EQ(w->FG->CellForeColor(1, 0), QColor(Qt::black)); // the row left
    EXPECT_EQ(w->FG->CellBackColor(1, 0), w->FG->palette().base().color());
    w->btnPROCESAR->Click();
    ASSERT_TRUE(w->fraSeleccion->isVisible());
    EXPECT_EQ(w->Fuentes(), (QList<qint32>{501, 502}));
    // The heading and three products.
    ASSERT_EQ(w->fgProductos->Rows(), 4);
    // Row 2 is the tube, with the shortfall of 2 proposed; quantities are shown with three
    // decimals.
    EXPECT_EQ(w->fgProductos->TextMatrix(2, frmGenerarConcentradoSol::ColPedir), QStringLiteral("2.000"));

    // The cable is ordered after all: 4 typed into its "Pedir".
    w->fgProductos->setFocus(Qt::OtherFocusReason);
    w->fgProductos->Select(1, frmGenerarConcentradoSol::ColPedir);
    EXPECT_EQ(w->fgProductos->CellBackColor(1, frmGenerarConcentradoSol::ColPedir), QColor(Qt::cyan));
    EXPECT_EQ(w->fgProductos->CellBackColor(1, 0), QColor(0, 150, 255));
    // The first key opens the cell's editor, which takes the focus, so the widget with the focus
    // is asked for again before each key.
    QTest::keyClick(QApplication::focusWidget(), '4');
    QTest::keyClick(QApplication::focusWidget(), 'x'); // refused
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor commits once its Enter is through
    EXPECT_EQ(w->fgProductos->TextMatrix(1, frmGenerarConcentradoSol::ColPedir), QStringLiteral("4.000"));
    // The grid counts its heading as row 0, so its row 1 is the first product of the list.
    EXPECT_EQ(w->ProductosTabla().at(0).pedir, Decimal(4));

    // The product list in the print preview, saved as PDF.
    ASSERT_TRUE(w->btnImprimir_Click());
    const QList<FrmVistaPrevia*> vistas = principal.findChildren<FrmVistaPrevia*>();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.first()->trabajo().pageText(1).contains(QStringLiteral("PRODUCTOS DEL CONCENTRADO A GENERAR")));
    // The answer has to be ready before GuardarPdf asks for the file. It is given without an
    // ending, and .pdf is added on saving.
    ui.answerFile(dir.filePath(QStringLiteral("productos")));
    EXPECT_TRUE(vistas.first()->GuardarPdf());
    EXPECT_TRUE(leeBytes(dir.filePath(QStringLiteral("productos.pdf"))).startsWith("%PDF"));
    vistas.first()->close();

    // The generation works with the table as edited: the cable's first line is stored below with
    // the 4 typed in, not with the 0 proposed.
    const Resultado r = w->btnGenerar_Click();
    ASSERT_EQ(r.estado, Resultado::Generada) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.folio, 510);
    EXPECT_EQ(marcadas(510), 2);
    EXPECT_EQ(
        cuentaFilas(QStringLiteral("SELECT SMSD_Cantidad FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = 510 AND "
                                   "SMSD_Renglon = 1")),
        4);
    // After a generation the window is back at its start, with the product table hidden, the list
    // empty and the cursor in the filter, ready for another search.
    EXPECT_FALSE(w->fraSeleccion->isVisible());
    EXPECT_TRUE(w->FG->TextMatrix(1, 0).isEmpty());
    EXPECT_TRUE(w->filtro->txtClaveDire->hasFocus());

    w->btnSALIR->Click();
    // Lets the closing of the window finish before the global state it works with is taken away.
    QApplication::processEvents();
    // The printer's output, the openers, the waiting of the balloon and the settings file are
    // global, while principal and dir end with this test; each is put back so that later tests do
    // not meet them.
    sPrinter().setSalida({});
    Despachador::QuitaAbridores();
    GloboSolicitud::SinEspera(false);
    setSettingsFile(QString());
}

} // namespace
} // namespace talvero::test
