// The classifications' capture: the system rows stay as they are, keys are typed only in the new
// row, usable and restorable never together, one base, a new empty row only below a complete
// row, the delete of a classification in use refused, and the save.
#include "activos_fixture.h"

#include "assets/clasificaciones.h"

#include <algorithm>

namespace talvero::test {
namespace {

using C = CapturaClasificaciones;

TEST_F(ActivosTest, LaCapturaDeClasificacionesSigueSusReglas)
{
    C cap;
    cap.Lista();
    ASSERT_EQ(cap.Renglones().size(), 7) << "six rows and the new one";
    EXPECT_EQ(cap.RenglonBase(), 0);
    EXPECT_FALSE(cap.PuedeEditar(0, C::Nombre)) << "a system row is never edited";
    EXPECT_TRUE(ui.messages().isEmpty());

    // The new row: a classification with neither flag gets no row below it and is not saved.
    EXPECT_TRUE(cap.Edita(6, C::Clave, QStringLiteral("7")));
    EXPECT_TRUE(cap.Edita(6, C::Nombre, QStringLiteral("en taller")));
    EXPECT_EQ(cap.Renglones().size(), 7);
    struct Caso {
        const char* nombre;
        C::Columna columna;
        const char* valor;
        bool aceptado;
        QString mensaje;
    };
    const Caso casos[] = {
        {"restaurable", C::Restaurable, "1", true, {}},
        {"también utilizable", C::Utilizable, "1", false,
         QStringLiteral("Una clasificación no puede establecerse como Restaurable y Utilizable")},
        {"otra base", C::Base, "1", false, QStringLiteral("No se pueden establecer dos clasificaciones como Base")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.clear();
        EXPECT_EQ(cap.Edita(6, c.columna, QString::fromLatin1(c.valor)), c.aceptado);
        EXPECT_EQ(ui.messages(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje});
    }
    const auto& taller = cap.Renglones().at(6);
    EXPECT_TRUE(taller.restaurable);
    EXPECT_FALSE(taller.utilizable);
    EXPECT_FALSE(taller.base);
    ASSERT_EQ(cap.Renglones().size(), 8) << "a complete row gets a new empty row below it";

    ui.clear();
    EXPECT_FALSE(cap.PuedeEditar(6, C::Clave));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La clave no puede ser modificada")});
    EXPECT_TRUE(cap.Edita(7, C::Clave, QStringLiteral("8")));
    EXPECT_TRUE(cap.Edita(7, C::Nombre, QStringLiteral("sin banderas")));

    ASSERT_TRUE(cap.Guarda());
    EXPECT_EQ(valor("SELECT CLS_Descripcion FROM INV_Clasificacion WHERE CLS_Clave = 7").toString(),
              QStringLiteral("EN TALLER"));
    EXPECT_EQ(cuenta("SELECT CLS_Restaurable FROM INV_Clasificacion WHERE CLS_Clave = 7"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Clasificacion WHERE CLS_Clave = 8"), 0) << "the last row is never saved";
}

// A heading sorts the rows above the new one, which stays last, whatever it holds; the base row
// is found again where the sort put it.
TEST_F(ActivosTest, OrdenarPorUnEncabezadoDejaElRenglonNuevoAlFinal)
{
    C cap;
    cap.Lista();
    ASSERT_EQ(cap.Renglones().size(), 7);
    ASSERT_TRUE(cap.Edita(6, C::Clave, QStringLiteral("9")));
    ASSERT_TRUE(cap.Edita(6, C::Nombre, QStringLiteral("a medias"))); // no flag: stays the new row
    const auto claves = [&cap] {
        QStringList r;
        for (const C::Renglon& f : cap.Renglones())
            r << f.clave;
        return r;
    };
    const auto nombres = [&cap] {
        QStringList r;
        for (int i = 0; i < cap.Renglones().size() - 1; ++i)
            r << cap.Renglones().at(i).nombre;
        return r;
    };

    cap.Ordena(C::Clave, false);
    EXPECT_EQ(claves(), (QStringList{"6", "5", "4", "3", "2", "1", "9"}));
    EXPECT_EQ(cap.RenglonBase(), 5) << "the base row moved with the sort";

    cap.Ordena(C::Nombre, true);
    QStringList ordenados = nombres();
    std::sort(ordenados.begin(), ordenados.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(nombres(), ordenados);
    EXPECT_EQ(cap.Renglones().last().clave, QStringLiteral("9"));
    EXPECT_TRUE(cap.Renglones().at(cap.RenglonBase()).base);

    // A flag, the other way round: the ticked row first, the others in the order they had.
    cap.Ordena(C::Clave, true);
    cap.Ordena(C::Base, false);
    EXPECT_EQ(claves(), (QStringList{"1", "2", "3", "4", "5", "6", "9"}));
    EXPECT_EQ(cap.RenglonBase(), 0);
}

TEST_F(ActivosTest, ElBorradoDeUnaClasificacionEnUsoSeNiegaConMensaje)
{
    ejecuta("INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Restaurable) VALUES (7, 'EN TALLER', 1), "
            "(8, 'PRESTADO', 1)");
    ejecuta("INSERT INTO INV_Activo (ACT_Clave, ACT_Descripcion, CLS_Clave) VALUES (1, 'SILLA', 7)");
    C cap;
    cap.Lista();
    EXPECT_FALSE(cap.Elimina(0)) << "a system row is never deleted";
    ui.answer(vbYes);
    EXPECT_FALSE(cap.Elimina(6));
    EXPECT_EQ(ui.messages().first(), QStringLiteral("Esta seguro de que desea eliminar la clasificaciónEN TALLER?"));
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("La clasificación no puede eliminarse: hay activos registrados con ella."));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Clasificacion WHERE CLS_Clave = 7"), 1);
    ui.answer(vbYes);
    EXPECT_TRUE(cap.Elimina(7));
    EXPECT_EQ(cap.Renglones().size(), 8);

    // Without a base the save is refused.
    ejecuta("UPDATE INV_Clasificacion SET CLS_Base = 0");
    cap.Lista();
    ui.clear();
    EXPECT_FALSE(cap.Guarda());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe establecerse una clasificación como Base")});
}

} // namespace
} // namespace talvero::test
