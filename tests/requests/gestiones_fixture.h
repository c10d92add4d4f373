// The requests whose steps the narrative and the two reports tell, on 10/03/2024:
//   201 an ordinary request still in valuation;
//   202 a rejected request that purchasing had already received and quoted;
//   203 an ordinary request with three quotations: one considered, answered and ordered, one
//       not considered for the comparison table, one in the table and priced without order; one
//       line still waits for a quotation;
//   204 a contract request with its purchase order;
//   205 a request received by purchasing, then consolidated into 206, which was quoted;
//   207 an urgent request purchasing has not received yet.
// And the golden texts they are compared with (tests/requests/golden/; TALVERO_GOLDEN_ESCRIBE=1
// writes them).
#pragma once

#include "requests/compras_fixture.h"
#include "support/golden.h"

namespace talvero::test {

// The reports count days up to this date. Keeping it fixed makes those counts repeatable: a
// request made on 08/03 has waited 2 days.
inline const QDate kHoyGestiones(2024, 3, 10);

inline void comparaConGolden(const QString& nombre, const QString& texto)
{
    ComparaConArchivoGolden(QStringLiteral("requests"), nombre, texto);
}

// Adds a fixed set of requests on top of the purchasing fixture. The rows are tied together by
// their numbers: SMSC_ConsecCOM links a request to its quotations, SMSC_FolioORC to its order and
// SMSC_FolioConcentra to the request that absorbed it. The golden texts and the folio lists of the
// tests depend on every date, state and price here, so a changed row means that those have to be
// looked at again.
class GestionesDbTest : public ComprasDbTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the rows below are added through its helpers.
        ComprasDbTest::SetUp();
        const QString cable = QStringLiteral("01 02 003 0004");
        const QString tubo = QStringLiteral("01 02 003 0005");
        const QString valvula = QStringLiteral("02 01 001 0001");

        // Without a map the request keeps the helper's defaults and gets no purchasing number,
        // which is why the selection test counts it as not processed.
        solicitud(201, momento(2024, 3, 7, 9, 15));
        linea(201, 1, cable, QStringLiteral("10"));

        // Number 502 is repeated in the quotation below, and that pair is what joins them. The
        // receipt date and its time of day go into two separate columns, as they do for the other
        // received requests.
        solicitud(202, momento(2024, 3, 1, 8, 30),
                  {{QStringLiteral("SMSC_Situacion"), 3},
                   {QStringLiteral("SMSC_ConsecCOM"), 502},
                   {QStringLiteral("SMSC_FechaREC"), momento(2024, 3, 2)},
                   {QStringLiteral("SMSC_HoraREC"), momento(2024, 3, 2, 10, 0)},
                   {QStringLiteral("SMSC_Recibio"), QStringLiteral("JUAN PÉREZ")}});
        // The "*" is set on each line that a quotation in this fixture takes up. Lines without it
        // have not been quoted.
        linea(202, 1, tubo, QStringLiteral("30"), {{QStringLiteral("SMSD_Estatus"), QStringLiteral("*")}});
        cotizacion(502, 1, 1, 202, 1, {{tubo, 30, 12}},
                   {{QStringLiteral("SCOC_HoraELAB"), momento(2024, 3, 3, 11, 5)},
                    {QStringLiteral("SCOC_FechaELAB"), momento(2024, 3, 3)}});

        // Received on 21/02, the day from which the times report counts the duration of its three
        // quotations.
        solicitud(203, momento(2024, 2, 20, 12, 0),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_ConsecCOM"), 503},
                   {QStringLiteral("SMSC_FechaREC"), momento(2024, 2, 21)},
                   {QStringLiteral("SMSC_HoraREC"), momento(2024, 2, 21, 9, 40)},
                   {QStringLiteral("SMSC_Recibio"), QStringLiteral("MARÍA LÓPEZ")}});
        linea(203, 1, cable, QStringLiteral("100"), {{QStringLiteral("SMSD_Estatus"), QStringLiteral("*")}});
        linea(203, 2, valvula, QStringLiteral("4"), {{QStringLiteral("SMSD_Estatus"), QStringLiteral("*")}});
        // Has no "*" and appears in none of the three quotations, so this is the line still
        // pending.
        linea(203, 3, tubo, QStringLiteral("15"));
        // Shared by the two quotations in the comparison table: prepared on 22/02, answered on
        // 24/02, in the table on 26/02. With no order, the table is the last step, and from there
        // to 10/03/2024 the report counts 13 days, 29 February included.
        const QVariantMap enCuadro{{QStringLiteral("SCOC_HoraELAB"), momento(2024, 2, 22, 10, 0)},
                                   {QStringLiteral("SCOC_FechaELAB"), momento(2024, 2, 22)},
                                   {QStringLiteral("SCOC_SenCuadro"), 1},
                                   {QStringLiteral("SCOC_FechaCuadro"), momento(2024, 2, 26)},
                                   {QStringLiteral("SCOC_HoraCuadro"), momento(2024, 2, 26, 16, 45)},
                                   {QStringLiteral("SCOC_ElabCuadro"), QStringLiteral("MARÍA LÓPEZ")},
                                   {QStringLiteral("SCOC_FechaCOT"), momento(2024, 2, 24)},
                                   {QStringLiteral("SCOC_HoraCOT"), momento(2024, 2, 24, 13, 20)},
                                   {QStringLiteral("SCOC_Cotizo"), QStringLiteral("ING. SOTO")}};
        // A copy with only the order folio added, so that the order is the one step in which it
        // differs from the other quotation in the table.
        QVariantMap ganadora = enCuadro;
        ganadora.insert(QStringLiteral("SMSC_FolioORC"), 7001);
        cotizacion(503, 1, 1, 203, 1, {{cable, 100, 9}, {valvula, 4, 850}}, ganadora);
        // Carries no table fields and no answer, only its preparation, which makes it the
        // quotation that was not considered.
        cotizacion(503, 1, 2, 203, 2, {{cable, 100, 11}, {valvula, 4, 790}},
                   {{QStringLiteral("SCOC_HoraELAB"), momento(2024, 2, 22, 10, 0)},
                    {QStringLiteral("SCOC_FechaELAB"), momento(2024, 2, 22)}});
        // The numbers after 503 are group and number, so this is 503-2-1, the first of a second
        // group. It prices only the cable.
        cotizacion(503, 2, 1, 203, 2, {{cable, 100, 10}}, enCuadro);
        // The order names its quotation by the same three numbers, 503, 1 and 1. Its date, 28/02,
        // is 7 days after the receipt.
        orden(7001, 203, momento(2024, 2, 28, 12, 30), 1, 1,
              {{QStringLiteral("SMSC_ConsecCOM"), 503},
               {QStringLiteral("SCOC_Grupo"), 1},
               {QStringLiteral("SCOC_Numero"), 1}});

        // Type 3 is the contract. The order folio stands on the request itself, and there is no
        // quotation in between.
        solicitud(204, momento(2024, 2, 15, 17, 5),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 3},
                   {QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_FolioORC"), 7002},
                   {QStringLiteral("PRO_Clave"), 2},
                   {QStringLiteral("SMSC_ConsecCOM"), 504},
                   {QStringLiteral("SMSC_FechaREC"), momento(2024, 2, 16)},
                   {QStringLiteral("SMSC_HoraREC"), momento(2024, 2, 16, 8, 0)}});
        // The amounts agree with each other: 2 x 800 = 1600, plus 256 of tax gives 1856.
        linea(204, 1, valvula, QStringLiteral("2"),
              {{QStringLiteral("SMSD_PrecioUNITARIO"), 800},
               {QStringLiteral("SMSD_Importe"), 1600},
               {QStringLiteral("SMSD_Impuesto"), 256},
               {QStringLiteral("SMSD_Total"), 1856}});
        orden(7002, 204, momento(2024, 2, 19, 9, 0), 2, 3);

        // Has a purchasing number but no quotation of its own: its further steps are found through
        // 206.
        solicitud(205, momento(2024, 3, 4, 10, 0),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_ConsecCOM"), 505},
                   {QStringLiteral("SMSC_Concentrado"), 1},
                   {QStringLiteral("SMSC_FolioConcentra"), 206}});
        linea(205, 1, tubo, QStringLiteral("8"));
        // Repeats the line of 205, 8 of the same item, and names 205 in its remarks, so the link
        // can be read from both sides.
        solicitud(206, momento(2024, 3, 5, 12, 0),
                  {{QStringLiteral("SMSC_Situacion"), 2},
                   {QStringLiteral("SMSC_ConsecCOM"), 506},
                   {QStringLiteral("SMSC_FechaREC"), momento(2024, 3, 5)},
                   {QStringLiteral("SMSC_HoraREC"), momento(2024, 3, 5, 12, 0)},
                   {QStringLiteral("SMSC_Observaciones"), QStringLiteral("CONCENTRADO DE LAS SOLICITUDES: (205)")}});
        linea(206, 1, tubo, QStringLiteral("8"), {{QStringLiteral("SMSD_Estatus"), QStringLiteral("*")}});
        // In the comparison table but without an answer date or an order, a state that no
        // quotation of 203 has.
        cotizacion(506, 1, 1, 206, 1, {{tubo, 8, 14}},
                   {{QStringLiteral("SCOC_HoraELAB"), momento(2024, 3, 6, 9, 0)},
                    {QStringLiteral("SCOC_FechaELAB"), momento(2024, 3, 6)},
                    {QStringLiteral("SCOC_SenCuadro"), 1}});

        // Type 2 is the urgent one. It has no purchasing number, so it counts as not processed
        // although its situation is 2, the same as that of several received requests.
        solicitud(207, momento(2024, 3, 8, 16, 0),
                  {{QStringLiteral("SMSC_Tipo1SolMA"), 2}, {QStringLiteral("SMSC_Situacion"), 2}});
        linea(207, 1, cable, QStringLiteral("5"));
    }
};

} // namespace talvero::test
