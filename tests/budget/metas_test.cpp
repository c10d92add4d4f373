// The goals and activities of a cost centre and their quarterly progress: the whole list
// written in one transaction, refused whole when a row is wrong, when another session changed
// it meanwhile, or when a document still names a goal the save would delete; the progress of
// the open quarter only, which the blocked quarter of the requests reads.
#include "presupuesto_fixture.h"

#include "requests/renglones_captura.h"

#include <QDate>

namespace talvero::test {
namespace {

using MetasTest = PresupuestoTest;

TEST_F(MetasTest, GoalsAndActivitiesAreWrittenKeyedUnderTheCentre)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    actividad(QStringLiteral("01"), 1, 1, QStringLiteral("SURTIR"));
    meta(QStringLiteral("02"), 1, QStringLiteral("OTRO CENTRO"));
    const QList<Metas::Renglon> leidos = Metas::Lista(gCnn, QStringLiteral("01"));
    // A changed description, a new goal with its activity (typed before it), a blank spare row,
    // a unit typed on a goal row (goals have none), surrounding blanks trimmed.
    const QList<Metas::Renglon> nuevos{M(1, 0, QStringLiteral("ABASTECER A TIEMPO")), M(1, 1, QStringLiteral("SURTIR")),
                                       M(2, 3, QStringLiteral(" COTIZAR "), QStringLiteral("PIEZA ")), M(0, 0, {}),
                                       M(2, 0, QStringLiteral("AHORRAR"), QStringLiteral("PESOS"))};
    EXPECT_EQ(Metas::Guarda(gCnn, QStringLiteral("01"), leidos, nuevos), QString());
    EXPECT_EQ(metas(QStringLiteral("01")),
              (QStringList{QStringLiteral("1/0 ABASTECER A TIEMPO"), QStringLiteral("1/1 SURTIR"),
                           QStringLiteral("2/0 AHORRAR"), QStringLiteral("2/3 COTIZAR PIEZA")}));
    EXPECT_EQ(metas(QStringLiteral("02")), QStringList{QStringLiteral("1/0 OTRO CENTRO")});

    // Rows left out of the list are deleted, activities with their goal.
    EXPECT_EQ(Metas::Guarda(gCnn, QStringLiteral("01"), Metas::Lista(gCnn, QStringLiteral("01")),
                            {M(1, 0, QStringLiteral("ABASTECER A TIEMPO")), M(1, 1, QStringLiteral("SURTIR"))}),
              QString());
    EXPECT_EQ(metas(QStringLiteral("01")),
              (QStringList{QStringLiteral("1/0 ABASTECER A TIEMPO"), QStringLiteral("1/1 SURTIR")}));
}

TEST_F(MetasTest, AWrongListIsRefusedWholeWithItsReason)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    const struct {
        QList<Metas::Renglon> lista;
        const char* mensaje;
    } casos[] = {
        {{M(1, 0, QStringLiteral("ABASTECER")), M(0, 2, QStringLiteral("SIN META"))}, "La meta debe ser de 1 a 9999"},
        {{M(1, 0, QStringLiteral("ABASTECER")), M(10000, 0, QStringLiteral("GRANDE"))}, "La meta debe ser de 1 a 9999"},
        {{M(1, 0, QStringLiteral("ABASTECER")), M(1, 1, QStringLiteral("  "))},
         "La actividad 1 de la meta 1 no tiene descripción"},
        {{M(1, 0, QStringLiteral("ABASTECER")), M(1, 0, QStringLiteral("OTRA VEZ"))},
         "La meta 1 está capturada dos veces"},
        {{M(1, 0, QStringLiteral("ABASTECER")), M(3, 1, QStringLiteral("HUÉRFANA"))},
         "La actividad 1 de la meta 3 no tiene su meta"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const QString r =
            Metas::Guarda(gCnn, QStringLiteral("01"), Metas::Lista(gCnn, QStringLiteral("01")), caso.lista);
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(caso.mensaje))) << r.toStdString();
        EXPECT_EQ(metas(QStringLiteral("01")), QStringList{QStringLiteral("1/0 ABASTECER")});
    }
    EXPECT_FALSE(Metas::Guarda(gCnn, QStringLiteral(" "), {}, {M(1, 0, QStringLiteral("X"))}).isEmpty());
}

// A goal or activity that a document's line names stays, and the rest of that save with it.
TEST_F(MetasTest, AGoalADocumentNamesIsNotDeleted)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    actividad(QStringLiteral("01"), 1, 1, QStringLiteral("SURTIR"));
    actividad(QStringLiteral("01"), 1, 2, QStringLiteral("INVENTARIAR"));
    meta(QStringLiteral("01"), 2, QStringLiteral("AHORRAR"));
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo) VALUES (7)"));
    // The request's line keeps the whole cost centre; the goals, its first segment.
    ejecuta(
        QStringLiteral("INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, SMSD_CCostos, SMSD_Meta, "
                       "SMSD_Actividad) VALUES (7, 1, '01 01 001', 1, 2)"));
    // The same goal number of another centre names nothing here.
    ejecuta(
        QStringLiteral("INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, SMSD_CCostos, SMSD_Meta, "
                       "SMSD_Actividad) VALUES (7, 2, '011 01 001', 2, 1)"));
    const QStringList antes = metas(QStringLiteral("01"));
    const QList<Metas::Renglon> leidos = Metas::Lista(gCnn, QStringLiteral("01"));
    const struct {
        QList<Metas::Renglon> lista;
        const char* mensaje;
    } casos[] = {
        // The activity itself, and its goal with every activity.
        {{M(1, 0, QStringLiteral("ABASTECER")), M(1, 1, QStringLiteral("SURTIR")), M(2, 0, QStringLiteral("AHORRO"))},
         "La actividad 2 de la meta 1 no puede ser eliminada ya que la utiliza la solicitud 7."},
        {{M(2, 0, QStringLiteral("AHORRO"))},
         "La actividad 2 de la meta 1 no puede ser eliminada ya que la utiliza la solicitud 7."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const QString r = Metas::Guarda(gCnn, QStringLiteral("01"), leidos, caso.lista);
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(caso.mensaje))) << r.toStdString();
        EXPECT_EQ(metas(QStringLiteral("01")), antes);
    }
    EXPECT_EQ(Metas::DocumentoQueUsa(gCnn, QStringLiteral("01"), 2, 0), QString());
    // Goal 2 no line names (the line of centre 011 is not centre 01's): it goes.
    EXPECT_EQ(Metas::Guarda(gCnn, QStringLiteral("01"), leidos, leidos.mid(0, 3)), QString());
    EXPECT_EQ(metas(QStringLiteral("01")), antes.mid(0, 3));
}

TEST_F(MetasTest, ASaveOverRowsChangedMeanwhileWritesNothing)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    const QList<Metas::Renglon> leidos = Metas::Lista(gCnn, QStringLiteral("01"));
    // Another session adds an activity after the window read the list.
    actividad(QStringLiteral("01"), 1, 1, QStringLiteral("DE OTRA SESIÓN"));
    const QString r = Metas::Guarda(gCnn, QStringLiteral("01"), leidos, {M(1, 0, QStringLiteral("NUEVO NOMBRE"))});
    EXPECT_TRUE(r.startsWith(QStringLiteral("Las metas de este centro de costos fueron modificadas en otra sesión")))
        << r.toStdString();
    EXPECT_EQ(metas(QStringLiteral("01")),
              (QStringList{QStringLiteral("1/0 ABASTECER"), QStringLiteral("1/1 DE OTRA SESIÓN")}));
    // Progress captured meanwhile counts as a change too.
    ejecuta(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim1 = 10"));
    const QList<Metas::Renglon> otra = Metas::Lista(gCnn, QStringLiteral("01"));
    ejecuta(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim1 = 20"));
    EXPECT_FALSE(Metas::Guarda(gCnn, QStringLiteral("01"), otra, otra).isEmpty());
}

// The goal is written before its activity fails: the failure takes the goal back with it.
TEST_F(MetasTest, AFailureMidwayLeavesTheCentreAsItWas)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    fallaEn(QStringLiteral("PPT_Actividades"), QStringLiteral("INSERT"));
    const QString r = Metas::Guarda(gCnn, QStringLiteral("01"), Metas::Lista(gCnn, QStringLiteral("01")),
                                    {M(1, 0, QStringLiteral("ABASTECER")), M(2, 0, QStringLiteral("NUEVA")),
                                     M(2, 1, QStringLiteral("SU ACTIVIDAD"))});
    quitaFalla(QStringLiteral("PPT_Actividades"), QStringLiteral("INSERT"));
    EXPECT_TRUE(r.startsWith(QStringLiteral("No se guardaron las metas"))) << r.toStdString();
    EXPECT_EQ(metas(QStringLiteral("01")), QStringList{QStringLiteral("1/0 ABASTECER")});
    EXPECT_EQ(gCnn.transactionLevel(), 0);
}

// The open quarter's progress only; the requests' blocked fourth quarter waits for the third.
TEST_F(MetasTest, TheOpenQuartersProgressReleasesTheBlockedQuarter)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    actividad(QStringLiteral("01"), 1, 1, QStringLiteral("SURTIR"));
    meta(QStringLiteral("01"), 2, QStringLiteral("AHORRAR"));
    ejecuta(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim1 = 5, MET_AvanceTrim2 = 6"));
    Parametros.EMP_UsaMetas = true;
    Parametros.PAR_TrimBlock = 4;
    Parametros.PAR_TrimCapturaAvance = 3;
    const QDate noviembre(2024, 11, 12);
    EXPECT_TRUE(RenglonesCaptura::AvanceTrimestralPendiente(noviembre, QStringLiteral("01"), QStringLiteral("T")));
    ui.clear();

    const QList<Metas::Renglon> leidos = Metas::Lista(gCnn, QStringLiteral("01"));
    QList<Metas::Renglon> nuevos = leidos;
    ASSERT_EQ(Metas::TrimestreAbierto(), 3);
    nuevos[0].avance[2] = *Decimal::parse(u"75.5");
    nuevos[1].avance[2] = Decimal(30);
    nuevos[0].avance[0] = Decimal(99); // another quarter's figure is not written
    EXPECT_EQ(Metas::GuardaAvance(gCnn, QStringLiteral("01"), 3, leidos, nuevos), QString());
    EXPECT_EQ(avances(QStringLiteral("01"), 3),
              (QStringList{QStringLiteral("75.50"), QStringLiteral("30.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(avances(QStringLiteral("01"), 1),
              (QStringList{QStringLiteral("5.00"), QStringLiteral("0.00"), QStringLiteral("5.00")}));
    EXPECT_EQ(Metas::MetasSinAvance(gCnn, QStringLiteral("01"), 3), QList<int>{2});
    EXPECT_TRUE(RenglonesCaptura::AvanceTrimestralPendiente(noviembre, QStringLiteral("01"), QStringLiteral("T")));

    const QList<Metas::Renglon> otra = Metas::Lista(gCnn, QStringLiteral("01"));
    nuevos = otra;
    nuevos[2].avance[2] = Decimal(10);
    EXPECT_EQ(Metas::GuardaAvance(gCnn, QStringLiteral("01"), 3, otra, nuevos), QString());
    EXPECT_TRUE(Metas::MetasSinAvance(gCnn, QStringLiteral("01"), 3).isEmpty());
    ui.clear();
    EXPECT_FALSE(RenglonesCaptura::AvanceTrimestralPendiente(noviembre, QStringLiteral("01"), QStringLiteral("T")));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(MetasTest, ProgressIsRefusedNegativeStaleOrWithNoQuarterOpen)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    const QList<Metas::Renglon> leidos = Metas::Lista(gCnn, QStringLiteral("01"));
    QList<Metas::Renglon> negativo = leidos;
    negativo[0].avance[1] = Decimal(-1);
    QList<Metas::Renglon> bueno = leidos;
    bueno[0].avance[1] = Decimal(40);
    const struct {
        int trimestre;
        QList<Metas::Renglon> nuevos;
        const char* mensaje;
    } casos[] = {
        {0, bueno, "No se ha indicado el trimestre a capturar avance"},
        {5, bueno, "No se ha indicado el trimestre a capturar avance"},
        {2, negativo, "El avance de la meta 1 no puede ser negativo"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        const QString r = Metas::GuardaAvance(gCnn, QStringLiteral("01"), caso.trimestre, leidos, caso.nuevos);
        EXPECT_TRUE(r.startsWith(QString::fromUtf8(caso.mensaje))) << r.toStdString();
        EXPECT_EQ(avances(QStringLiteral("01"), 2), QStringList{QStringLiteral("0.00")});
    }
    // A goal added by another session since the read.
    meta(QStringLiteral("01"), 2, QStringLiteral("AHORRAR"));
    const QString r = Metas::GuardaAvance(gCnn, QStringLiteral("01"), 2, leidos, bueno);
    EXPECT_TRUE(r.startsWith(QStringLiteral("Las metas de este centro de costos fueron modificadas")))
        << r.toStdString();
    EXPECT_EQ(avances(QStringLiteral("01"), 2), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    for (int q : {-1, 0, 5}) {
        Parametros.PAR_TrimCapturaAvance = q;
        EXPECT_EQ(Metas::TrimestreAbierto(), 0);
    }
}

TEST_F(MetasTest, TheCentreIsTheCodesFirstSegment)
{
    for (const auto& [codigo, centro] : {std::pair{"01 01 001", "01"}, {" 02 ", "02"}, {"", ""}, {"03", "03"}})
        EXPECT_EQ(Metas::Centro(QString::fromLatin1(codigo)), QString::fromLatin1(centro));
}

} // namespace
} // namespace talvero::test
