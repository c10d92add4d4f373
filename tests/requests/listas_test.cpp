// The searches of the authorisation and purchasing lists and of the request listing, on both
// engines: what each filter lists (types, situations, open dates, the hour presets, units,
// acceptance, a person's name as a prefix), and the row texts.
#include "requests/autorizacion.h"
#include "requests/compras_fixture.h"
#include "requests/listado.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Autorizacion::FiltroLista;
using Autorizacion::Lista;

// Runs the list searches against ten stored requests, 101 to 110, whose dates, situations, units
// and order folios differ so that each filter picks a known set. A FiltroLista goes through
// ConsultaLista, which gives SQL and its values for the connection's dialect; lista runs them and
// returns the folios in query order. Other tests cover ValidaFiltro, the row texts, and the
// request listing with its product balloon. The expected lists depend on the whole set of
// requests, so a request added or changed in SetUp can alter many of them.
class ListasTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        ComprasDbTest::SetUp();
        // Most requests fall on 5 March 2024, the day dia5 searches. What a request does not name
        // keeps the helper's defaults, which the expected lists show to be type 1, situation 1 and
        // directorate 10.
        const QDateTime dia = momento(2024, 3, 5);
        // Exactly 07:00, the lower preset: it must be listed, so the bound is inclusive.
        solicitud(101, dia.addSecs(qint64{7} * 3600), {{QStringLiteral("SDD_ClaveSubDire"), 1}});
        // 23:59 is the upper preset, also inclusive. Situation 5 together with sub-directorate 1
        // makes this the request that both the sub-directorate and the directorate lists show.
        solicitud(102, dia.addSecs(23 * 3600 + 59 * 60),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 2},
                   {QStringLiteral("SMSC_Situacion"), 5},
                   {QStringLiteral("DYD_ClaveDepa"), 10202},
                   {QStringLiteral("SDD_ClaveSubDire"), 1}});
        // One minute before the 07:00 preset, so it appears when the lower hour is emptied or set
        // earlier. It has no sub-directorate, which the row text test relies on.
        solicitud(103, dia.addSecs(6 * 3600 + 59 * 60),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 3}, {QStringLiteral("SMSC_Situacion"), 2}});
        solicitud(104, momento(2024, 3, 6, 12),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 4},
                   {QStringLiteral("SMSC_Situacion"), 4},
                   {QStringLiteral("SDD_ClaveSubDire"), 2}});
        // 105 and 106 share the start of a person's name, for the prefix search. 106 is a day
        // earlier and has an order folio, so it counts as accepted while 105 does not.
        solicitud(105, dia.addSecs(qint64{10} * 3600),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("DYD_ClaveDire"), 20},
                   {QStringLiteral("DYD_ClaveDepa"), 3},
                   {QStringLiteral("SMSC_ConsecCOM"), 501},
                   {QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ")}});
        solicitud(106, momento(2024, 3, 4, 9),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 5},
                   {QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("DYD_ClaveDire"), 20},
                   {QStringLiteral("DYD_ClaveDepa"), 9},
                   {QStringLiteral("SMSC_FolioORC"), 7001},
                   {QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ GARCÍA")}});
        // Consolidated and without an order folio: neither the accepted nor the not accepted
        // search lists it, and it shows up when both boxes are ticked.
        solicitud(107, dia.addSecs(qint64{11} * 3600),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("DYD_ClaveDire"), 20},
                   {QStringLiteral("SMSC_Concentrado"), 1},
                   {QStringLiteral("SMSC_FolioConcentra"), 900},
                   {QStringLiteral("SMSC_Recibio"), QStringLiteral("MARÍA LÓPEZ")}});
        // Years before the others, so it is found when the dates are emptied; its situation date
        // is later overwritten to test old dates.
        solicitud(108, momento(2019, 6, 1, 8), {{QStringLiteral("SMSC_Situacion"), 3}});
        // Situation 1 without a sub-directorate, against 101, which has one: the directorate list
        // treats the two differently.
        solicitud(109, dia.addSecs(qint64{8} * 3600));
        solicitud(110, dia.addSecs(qint64{9} * 3600),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_FolioORC"), 8888888},
                   {QStringLiteral("SDD_ClaveSubDire"), 1}});
    }

    // Returns the folios in the order the query gives them, without sorting, so comparing with an
    // expected list checks the order as well as the contents.
    static QList<int> lista(const Autorizacion::Consulta& c)
    {
        QList<int> folios;
        for (db::Recordset rs = gCnn.execute(c.sql, c.valores); !rs.eof(); rs.moveNext())
            folios << rs.value(QStringLiteral("SMSC_Consecutivo")).toInt();
        return folios;
    }

    // The starting filter of the cases: one whole day by the hour presets, with both acceptance
    // boxes ticked so that acceptance excludes nothing. Directorate, sub-directorate, types and
    // situations are left for each case to set.
    static FiltroLista dia5(Lista l)
    {
        FiltroLista f;
        f.lista = l;
        f.desde = f.hasta = QDate(2024, 3, 5);
        f.horaDesde = QStringLiteral("7");
        f.horaHasta = QStringLiteral("23:59");
        f.sinAceptar = f.aceptadas = true;
        return f;
    }
};

TEST_F(ListasTest, EachFilterListsItsRequestsInTheOrderOfTheirLastChange)
{
    struct Caso {
        const char* nombre;
        FiltroLista filtro;
        QList<int> folios;
    };
    // Takes the filter by value, so a case changes its own copy and the shared starting filter
    // stays as it was for the next one.
    const auto con = [](FiltroLista f, const std::function<void(FiltroLista&)>& cambia) {
        cambia(f);
        return f;
    };
    const FiltroLista compras = dia5(Lista::Compras);
    const QList<Caso> casos{
        // The presets take 07:00 and 23:59 and leave 06:59 out.
        {"presets", compras, {101, 109, 110, 105, 107, 102}},
        {"empty boxes: every date and hour",
         con(compras,
             [](FiltroLista& f) {
                 f.desde = f.hasta = {};
                 f.horaDesde = f.horaHasta = {};
             }),
         {108, 106, 103, 101, 109, 110, 105, 107, 102, 104}},
        {"hours typed as HHMM",
         con(compras,
             [](FiltroLista& f) {
                 // Hours come in several forms: 0659 is read as 06:59 and 800 as 08:00, beside the
                 // presets' 7 and 23:59. The range then takes in 103 at 06:59, 101 at 07:00 and
                 // 109 at 08:00, and stops before 110 at 09:00.
                 f.horaDesde = QStringLiteral("0659");
                 f.horaHasta = QStringLiteral("800");
             }),
         {103, 101, 109}},
        {"types",
         con(compras,
             [](FiltroLista& f) {
                 f.desde = f.hasta = {};
                 f.horaDesde = {};
                 f.tipos = {3, 4};
             }),
         {103, 104}},
        {"types and situations",
         con(compras,
             [](FiltroLista& f) {
                 // 103 and 106 are also in situation 2 but of types 3 and 5, so the two conditions
                 // are joined: a request must meet both.
                 f.tipos = {1};
                 f.situaciones = {2};
             }),
         {110, 105, 107}},
        {"directorate and department",
         con(compras,
             [](FiltroLista& f) {
                 f.direccion = 10;
                 f.departamento = 10202;
             }),
         {102}},
        {"sub-directorate",
         con(compras,
             [](FiltroLista& f) {
                 // The dates are emptied because 104, the request of sub-directorate 2, is dated 6
                 // March.
                 f.desde = f.hasta = {};
                 f.direccion = 10;
                 f.subDireccion = 2;
             }),
         {104}},
        {"a department without its directorate does nothing",
         con(compras, [](FiltroLista& f) { f.departamento = 10202; }),
         {101, 109, 110, 105, 107, 102}},
        {"not accepted: no order, not consolidated",
         con(compras,
             [](FiltroLista& f) {
                 // Situation 2 up to 5 March gives 103, 105, 106, 107 and 110. The order folios
                 // 7001 and 8888888 take out 106 and 110, and the consolidation takes out 107,
                 // which leaves 103 and 105.
                 f.desde = {};
                 f.horaDesde = {};
                 f.aceptadas = false;
                 f.situaciones = {2};
             }),
         {103, 105}},
        {"accepted: any order folio, the marks included",
         con(compras,
             [](FiltroLista& f) {
                 // The lower date is emptied to let in 106, of 4 March; 110 is listed because its
                 // folio 8888888 counts like any other order folio.
                 f.desde = {};
                 f.sinAceptar = false;
             }),
         {106, 110}},
        {"a person's name as prefix, without regard to case",
         con(compras,
             [](FiltroLista& f) {
                 f.desde = {};
                 // The lower case text, accented letter included, must match JUAN PÉREZ and also
                 // JUAN PÉREZ GARCÍA. 106 comes first because its change is a day older.
                 f.persona = QStringLiteral("juan pérez");
             }),
         {106, 105}},
        {"a person's name is a value, never a pattern",
         con(compras,
             [](FiltroLista& f) {
                 f.desde = {};
                 // Read as a pattern, a percent sign would match every stored name; as a plain
                 // value it begins none of them, so the list is empty.
                 f.persona = QStringLiteral("%");
             }),
         {}},
        // The sub-directorate list lists exactly the situations ticked, with or without types.
        {"sub-directorate list: valuation and authorised by the sub-directorate",
         con(dia5(Lista::SubDireccion),
             [](FiltroLista& f) {
                 f.direccion = 10;
                 f.subDireccion = 1;
                 // 110 belongs to the same sub-directorate and day but is in situation 2, so it
                 // stays out.
                 f.situaciones = {1, 5};
             }),
         {101, 102}},
        {"sub-directorate list: rejected and cancelled of one type",
         con(dia5(Lista::SubDireccion),
             [](FiltroLista& f) {
                 f.desde = f.hasta = {};
                 f.direccion = 10;
                 f.subDireccion = 2;
                 f.tipos = {4};
                 f.situaciones = {3, 4};
             }),
         {104}},
        // The directorate list with its sub-directorate box shown: a request of a sub-directorate
        // only once the sub-directorate authorised it; one without sub-directorate always.
        {"directorate list with sub-directorates",
         con(dia5(Lista::Direccion),
             [](FiltroLista& f) {
                 f.direccion = 10;
                 f.situaciones = {1, 5};
                 // 101 is in situation 1 with sub-directorate 1 and is held back; 102 passes with
                 // situation 5, and 109 passes in situation 1 because it has no sub-directorate.
                 // The next case drops this flag and 101 returns.
                 f.subDireccionesVisible = true;
             }),
         {109, 102}},
        {"directorate list without sub-directorates",
         con(dia5(Lista::Direccion),
             [](FiltroLista& f) {
                 f.direccion = 10;
                 f.situaciones = {1, 5};
             }),
         {101, 109, 102}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The dialect of the open connection is passed in so that the SQL suits the engine the
        // test runs on. The cases only read, so they can share one set of requests.
        EXPECT_EQ(lista(Autorizacion::ConsultaLista(c.filtro, gCnn.dialect())), c.folios);
    }
}

TEST_F(ListasTest, ASearchWithoutItsRequiredBoxesIsRefusedWithItsMessage)
{
    // Both the directorate and the sub-directorate are missing at first, and the directorate is
    // the one reported: a call stops at the first box it misses. Each step then fills one box to
    // reach the next refusal.
    FiltroLista f = dia5(Lista::SubDireccion);
    f.situaciones = {1};
    EXPECT_EQ(Autorizacion::ValidaFiltro(f), Autorizacion::Falta::Direccion);
    f.direccion = 10;
    EXPECT_EQ(Autorizacion::ValidaFiltro(f), Autorizacion::Falta::SubDireccion);
    f.subDireccion = 1;
    f.situaciones.clear();
    EXPECT_EQ(Autorizacion::ValidaFiltro(f), Autorizacion::Falta::Situacion);
    // The purchasing list has no directorate or situation here either, yet the acceptance boxes
    // are what it complains about, so the other two are not required for it.
    FiltroLista c = dia5(Lista::Compras);
    c.sinAceptar = c.aceptadas = false;
    EXPECT_EQ(Autorizacion::ValidaFiltro(c), Autorizacion::Falta::Aceptacion);
    // Comparing the whole list also proves that each refused call shows one message and no more.
    EXPECT_EQ(
        ui.messages(),
        (QStringList{QStringLiteral("Debe de especificar la CLAVE de la DIRECCION para poder hacer consultas..."),
                     QStringLiteral("Debe de especificar la CLAVE de la SUBDIRECCION para poder hacer consultas..."),
                     QStringLiteral("Debe de especificar al menos una situación (En valoración, Aut. subdirección, "
                                    "Cancelada o Rechazada)\npara poder hacer consultas..."),
                     QStringLiteral("Debe de seleccionar \"SIN ACEPTAR\" y/o \"ACEPTADAS\", Verifique...")}));
    EXPECT_EQ(ui.shown().at(0).title, QStringLiteral("SUBDIRECCION"));
    EXPECT_EQ(ui.shown().at(3).title, QStringLiteral("ERROR"));
}

TEST_F(ListasTest, RowTextsShowTheRequestAsEachListSeesIt)
{
    // Reads the stored row directly, past any filter, so that one request can be rendered for
    // different lists.
    const auto fila = [](int folio, Lista l) {
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
        return Autorizacion::TextosRenglon(rs, l);
    };
    // The folio is padded to six digits, and 501 is the purchasing number stored in
    // SMSC_ConsecCOM. Type 1 reads Ord. and situation 2 reads Autor.
    EXPECT_EQ(fila(105, Lista::Compras), (QStringList{"000105", "05/Mar/2024", "05/Mar/2024", "10:00", "Ord.", "Autor.",
                                                      "501", "0", "JUAN PÉREZ", ""}));
    // Without sub-directorate the directorate sees the request past that step, whatever its
    // situation; its last column says so.
    const QStringList direccion = fila(103, Lista::Direccion);
    EXPECT_EQ(direccion.value(Autorizacion::ColSituacion), QStringLiteral("Aut.S."));
    EXPECT_EQ(direccion.value(Autorizacion::ColSubDireccion), QStringLiteral("-1"));
    // The same stored row shows its real situation in the sub-directorate list, so the replacement
    // above belongs to the directorate list alone.
    EXPECT_EQ(fila(103, Lista::SubDireccion).value(Autorizacion::ColSituacion), QStringLiteral("Autor."));
    // A situation dated before 2000 shows blanks.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FechaSituac = ? WHERE SMSC_Consecutivo = 108"),
                 {momento(1900, 1, 1)});
    const QStringList antigua = fila(108, Lista::Compras);
    // The blank is a single space, not an empty text. The update changed the date column and not
    // the hour, yet the hour is blank too: both columns depend on the date.
    EXPECT_EQ(antigua.value(Autorizacion::ColFechaSit), QStringLiteral(" "));
    EXPECT_EQ(antigua.value(Autorizacion::ColHora), QStringLiteral(" "));
}

TEST_F(ListasTest, TheListingShowsAuthorisedRequestsOfTheWholeDayConsolidatedOnesIncluded)
{
    // Midnight is the earliest hour of the day, before the 07:00 preset of the other lists; the
    // listing must still include it.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_HoraSituac = ? WHERE SMSC_Consecutivo = 105"),
                 {momento(2024, 3, 5, 0, 0)});
    ListadoSolicitudes::Filtro f;
    f.desde = f.hasta = QDate(2024, 3, 5);
    const Autorizacion::Consulta todas = ListadoSolicitudes::Consulta(f, gCnn.dialect());
    QList<int> folios;
    for (db::Recordset rs = gCnn.execute(todas.sql, todas.valores); !rs.eof(); rs.moveNext())
        folios << rs.value(0).toInt();
    // Situations 2 and 5 only, 00:00 and 23:59 included, the consolidated 107 too.
    EXPECT_EQ(folios, (QList<int>{102, 103, 105, 107, 110}));
    // The dates set above stay in force; the department narrows the same day down to 102.
    f.direccion = 10;
    f.departamento = 10202;
    const Autorizacion::Consulta una = ListadoSolicitudes::Consulta(f, gCnn.dialect());
    db::Recordset rs = gCnn.execute(una.sql, una.valores);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(
        ListadoSolicitudes::TextosRenglon(rs),
        (QStringList{QStringLiteral("000102"), QStringLiteral("05/Mar/2024"), QStringLiteral("OPERACIÓN"), QString()}));
    rs.moveNext();
    // Moving past the first row must reach the end, which proves the department filter left a
    // single request.
    EXPECT_TRUE(rs.eof());
}

TEST_F(ListasTest, TheProductsBalloonOfTheListingAndOfTheConsolidation)
{
    linea(102, 1, QStringLiteral("01 02 003 0004"), QStringLiteral("12.5"));
    linea(102, 2, QStringLiteral("02 01 001 0001"), QStringLiteral("1500"));
    // The balloon is one text with its lines parted by CR LF: directorate, department, an empty
    // line, a heading, a rule of 81 dashes, and then the products.
    const QString listado = ListadoSolicitudes::TextoProductos(gCnn, 102, ListadoSolicitudes::Globo::Listado);
    const QStringList lineas = listado.split(QStringLiteral("\r\n"));
    // Stops the test here if the text is short, because at() below must not be given an index
    // beyond the list.
    ASSERT_GE(lineas.size(), 7);
    EXPECT_EQ(lineas.at(0), QStringLiteral("AREA: 10-OPERACIÓN"));
    EXPECT_EQ(lineas.at(1), QStringLiteral("DEPTO: 10202-REDES"));
    EXPECT_EQ(lineas.at(2), QString());
    EXPECT_EQ(lineas.at(4), QString(81, u'-'));
    // The product text is filled with blanks to 73 characters and the quantity starts right after
    // it, aligned on its left. This one has 32 characters, so 41 blanks follow before 12.50.
    EXPECT_EQ(lineas.at(5),
              QStringLiteral("01 02 003 0004-CABLE THW CAL. 12").leftJustified(73) + QStringLiteral("12.50"));
    // A comma in a description stays in the text.
    EXPECT_EQ(lineas.at(6), QStringLiteral("02 01 001 0001-VÁLVULA DE COMPUERTA, 2 PULGADAS").leftJustified(73) +
                                QStringLiteral("1,500.00"));
    const QStringList concentrado =
        ListadoSolicitudes::TextoProductos(gCnn, 102, ListadoSolicitudes::Globo::Concentrado)
            .split(QStringLiteral("\r\n"));
    // The consolidation's balloon has its first product at index 3 instead of 5, and shows it
    // without padding or quantity. value() gives an empty text if the line is missing, so the
    // check fails without stopping the test.
    EXPECT_EQ(concentrado.value(3), QStringLiteral("01 02 003 0004-CABLE THW CAL. 12"));
    // 101 is stored but is given no lines, and the result is wholly empty, without even the
    // directorate and department headings.
    EXPECT_TRUE(ListadoSolicitudes::TextoProductos(gCnn, 101, ListadoSolicitudes::Globo::Listado).isEmpty());
}

} // namespace
} // namespace talvero::test
