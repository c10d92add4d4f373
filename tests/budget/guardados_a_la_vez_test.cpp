// Two sessions saving the same goals, quarter's progress or programs catalog at the dangerous
// point: the first one's save made and not yet committed when the second one saves. The second is
// refused with the words that say another session changed the list, and the first one's figures
// stand, on either engine: on the server the second save holds what it compares, so it waits for
// the first one's commit and then finds the list changed; SQLite lets one writer at a time, so
// there the second save comes after that commit.
#include "presupuesto_fixture.h"

#include "support/estaciones.h"

#include <functional>

namespace talvero::test {
namespace {

using GuardadosALaVez = PresupuestoTest;

using Guardado = std::function<QString(db::Connection&)>;

// The second save's words, run while the first one's transaction holds its save.
QString segundoMientrasElPrimero(const Guardado& primero, const Guardado& segundo)
{
    db::Connection estacion;
    estacion.open(gCnn.info());
    estacion.BeginTrans();
    EXPECT_EQ(primero(estacion), QString());
    QString respuesta;
    OtraEstacionMientras(estacion, [&](db::Connection& cnn) { respuesta = segundo(cnn); });
    estacion.close();
    return respuesta;
}

TEST_F(GuardadosALaVez, TheSecondSaveOfTheSameListIsRefusedAndTheFirstStands)
{
    meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER"));
    actividad(QStringLiteral("01"), 1, 1, QStringLiteral("SURTIR"));
    ejecuta(QStringLiteral("INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'ADMINISTRACIÓN')"));
    // What both sessions' windows loaded, read again before each case.
    QList<Metas::Renglon> metasLeidas;
    QList<Programas::Renglon> catalogoLeido;
    const auto conAvance = [&](const char* cifra) {
        QList<Metas::Renglon> l = metasLeidas;
        l[0].avance[2] = Decimal::parse(QString::fromLatin1(cifra)).value_or(Decimal());
        return l;
    };
    const auto conDescripcion = [&](const QString& descripcion) {
        QList<Metas::Renglon> l = metasLeidas;
        l[0].descripcion = descripcion;
        return l;
    };
    struct Caso {
        const char* que;
        Guardado primero, segundo;
        QString rechazo;
        std::function<QStringList()> guardado;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"el avance del trimestre",
         [&](db::Connection& c) {
             return Metas::GuardaAvance(c, QStringLiteral("01"), 3, metasLeidas, conAvance("40"));
         },
         [&](db::Connection& c) {
             return Metas::GuardaAvance(c, QStringLiteral("01"), 3, metasLeidas, conAvance("55"));
         },
         QStringLiteral("Las metas de este centro de costos fueron modificadas en otra sesión mientras capturaba su "
                        "avance. No se guardó nada: vuelva a consultarlas."),
         [] { return avances(QStringLiteral("01"), 3); },
         {QStringLiteral("40.00"), QStringLiteral("0.00")}},
        {"las metas",
         [&](db::Connection& c) {
             return Metas::Guarda(c, QStringLiteral("01"), metasLeidas, conDescripcion(QStringLiteral("A TIEMPO")));
         },
         [&](db::Connection& c) {
             return Metas::Guarda(c, QStringLiteral("01"), metasLeidas, conDescripcion(QStringLiteral("COMPLETO")));
         },
         QStringLiteral("Las metas de este centro de costos fueron modificadas en otra sesión mientras las capturaba. "
                        "No se guardó nada: vuelva a consultarlas."),
         [] { return metas(QStringLiteral("01")); },
         {QStringLiteral("1/0 A TIEMPO"), QStringLiteral("1/1 SURTIR")}},
        {"los programas",
         [&](db::Connection& c) {
             return Programas::Guarda(c, catalogoLeido, {P(1, 0, 0, QStringLiteral("ADMINISTRACIÓN CENTRAL"))});
         },
         [&](db::Connection& c) {
             return Programas::Guarda(c, catalogoLeido, {P(1, 0, 0, QStringLiteral("ADMINISTRACIÓN GENERAL"))});
         },
         QStringLiteral("El catálogo de programas fue modificado en otra sesión mientras lo capturaba. No se guardó "
                        "nada: vuelva a abrir la ventana para verlo como está."),
         [] { return programas(); },
         {QStringLiteral("1-0-0 ADMINISTRACIÓN CENTRAL")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        metasLeidas = Metas::Lista(gCnn, QStringLiteral("01"));
        catalogoLeido = Programas::Lista(gCnn);
        EXPECT_EQ(segundoMientrasElPrimero(c.primero, c.segundo), c.rechazo);
        EXPECT_EQ(c.guardado(), c.esperado);
    }
}

} // namespace
} // namespace talvero::test
