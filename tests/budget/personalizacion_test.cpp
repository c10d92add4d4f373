// The budget personalisations on both engines: the months bound to income saved (a company
// without a row gets one) and the parameters following them at once; the level names saved and
// reaching the parameters only when they are read again, as at the next login; a save over a row
// another workstation changed since it was read writes nothing.
#include "presupuesto_fixture.h"

#include "budget/personalizacion.h"

namespace talvero::test {
namespace {

using namespace Personalizacion;

class PersonalizacionTest : public PresupuestoTest {
protected:
    static QVariant guardado(const QString& tabla, const QString& columna)
    {
        return gCnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE EMP_Clave = 1").arg(columna, tabla)).value(0);
    }
};

TEST_F(PersonalizacionTest, LosMesesSeGuardanYLosParametrosLosSiguen)
{
    ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1)) << Parametros.ultimoError().toStdString();
    const MesesPresupuesto ninguno = LeeMeses(gCnn, 1);
    EXPECT_EQ(ninguno, MesesPresupuesto{});

    MesesPresupuesto nuevos;
    nuevos.usa = true;
    nuevos.estatal[4] = true;
    nuevos.federal[1] = true;
    nuevos.federal[12] = true;
    nuevos.usuariosNo = QStringLiteral("  JPEREZ,MLOPEZ ");
    ASSERT_EQ(GuardaMeses(gCnn, 1, ninguno, nuevos), QString());
    MesesPresupuesto esperados = nuevos;
    esperados.usuariosNo = QStringLiteral("JPEREZ,MLOPEZ");
    EXPECT_EQ(LeeMeses(gCnn, 1), esperados);
    // The session follows at once, without a new login.
    EXPECT_TRUE(Parametros.EMP_UsaPptoEgresosXIngresos);
    EXPECT_TRUE(Parametros.EMP_Estatal[4]);
    EXPECT_FALSE(Parametros.EMP_Estatal[5]);
    EXPECT_TRUE(Parametros.EMP_Federal[1]);
    EXPECT_TRUE(Parametros.EMP_Federal[12]);
    EXPECT_EQ(Parametros.EMP_UsuariosNO, QStringLiteral("JPEREZ,MLOPEZ"));

    // Saved again over the row: April taken out.
    MesesPresupuesto otra = esperados;
    otra.estatal[4] = false;
    ASSERT_EQ(GuardaMeses(gCnn, 1, esperados, otra), QString());
    EXPECT_EQ(guardado(QStringLiteral("GEN_Empresa_PptoEgresosXIngresos"), QStringLiteral("EMP_Estatal4")).toInt(), 0);
    EXPECT_FALSE(Parametros.EMP_Estatal[4]);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Empresa_PptoEgresosXIngresos")), 1);
}

TEST_F(PersonalizacionTest, LosNombresSeGuardanYSeVenAlVolverALeerLosParametros)
{
    ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1)) << Parametros.ultimoError().toStdString();
    const NombresNiveles ninguno = LeeNombres(gCnn, 1);
    EXPECT_EQ(ninguno, NombresNiveles{});

    NombresNiveles nuevos;
    nuevos.cuenta[0] = QStringLiteral(" CAPITULO DE GASTO ");
    nuevos.cuenta[1] = QStringLiteral("CONCEPTO DE GASTO CON UN NOMBRE MUY LARGO");
    nuevos.ccosto[4] = QStringLiteral("OFICINA");
    nuevos.nivelImprimirNombreCta = 2;
    ASSERT_EQ(GuardaNombres(gCnn, 1, ninguno, nuevos), QString());
    const NombresNiveles leidos = LeeNombres(gCnn, 1);
    EXPECT_EQ(leidos.cuenta[0], QStringLiteral("CAPITULO DE GASTO"));
    EXPECT_EQ(leidos.cuenta[1], QStringLiteral("CONCEPTO DE GASTO CON UN NOMBR")); // the column's 30
    EXPECT_EQ(leidos.ccosto[4], QStringLiteral("OFICINA"));
    EXPECT_EQ(leidos.nivelImprimirNombreCta, 2);
    // The other captions of the row a company without one gets keep the defaults.
    EXPECT_EQ(guardado(QStringLiteral("GEN_Empresa_EtiquetasNombres"), QStringLiteral("EMP_NomLinea")).toString(),
              QStringLiteral("CAPITULO"));

    // The session sees them when it reads its parameters again, as the next login does.
    EXPECT_TRUE(Parametros.EMP_CtaNivel1.isEmpty());
    EXPECT_EQ(Parametros.EMP_NivelImprimirNombreCta, 0);
    ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1)) << Parametros.ultimoError().toStdString();
    EXPECT_EQ(Parametros.EMP_CtaNivel1, QStringLiteral("CAPITULO DE GASTO"));
    EXPECT_EQ(Parametros.EMP_CCNivel5, QStringLiteral("OFICINA"));
    EXPECT_EQ(Parametros.EMP_NivelImprimirNombreCta, 2);
    EXPECT_EQ(Parametros.EMP_NomLinea, QStringLiteral("CAPITULO"));
}

// What another workstation saved since the window read the row (or the row it inserted) is
// kept: the save writes nothing and says why.
TEST_F(PersonalizacionTest, UnaFilaQueOtraEstacionCambioNoSeSobrescribe)
{
    MesesPresupuesto abril;
    abril.estatal[4] = true;
    NombresNiveles capitulo;
    capitulo.cuenta[0] = QStringLiteral("CAPITULO");
    // What the window read, and its save of what the clerk typed over it.
    using Guarda = std::function<QString()>;
    const auto leeMeses = [&]() -> Guarda {
        const MesesPresupuesto leidos = LeeMeses(gCnn, 1);
        return [leidos, abril] { return GuardaMeses(gCnn, 1, leidos, abril); };
    };
    const auto leeNombres = [&]() -> Guarda {
        const NombresNiveles leidos = LeeNombres(gCnn, 1);
        return [leidos, capitulo] { return GuardaNombres(gCnn, 1, leidos, capitulo); };
    };
    const struct {
        const char* nombre;
        std::function<Guarda()> lee;
        const char* otraEstacion; // what another workstation writes meanwhile
        const char* tabla;
        const char* columna;
        const char* queda;
    } casos[] = {
        {"meses: la fila que otra estación insertó", leeMeses,
         "INSERT INTO GEN_Empresa_PptoEgresosXIngresos (EMP_Clave, EMP_Federal3) VALUES (1, 1)",
         "GEN_Empresa_PptoEgresosXIngresos", "EMP_Estatal4", ""},
        {"meses: la fila que otra estación cambió", leeMeses,
         "UPDATE GEN_Empresa_PptoEgresosXIngresos SET EMP_UsuariosNO = 'OTRO'", "GEN_Empresa_PptoEgresosXIngresos",
         "EMP_UsuariosNO", "OTRO"},
        {"nombres: la fila que otra estación insertó", leeNombres,
         "INSERT INTO GEN_Empresa_EtiquetasNombres (EMP_Clave, EMP_CCNivel1) VALUES (1, 'ZONA')",
         "GEN_Empresa_EtiquetasNombres", "EMP_CtaNivel1", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        ui.clear();
        const Guarda guarda = k.lee();
        ejecuta(QString::fromLatin1(k.otraEstacion));
        const QString rechazo = guarda();
        EXPECT_TRUE(rechazo.contains(QStringLiteral("se cambiaron en otra estación"))) << rechazo.toStdString();
        EXPECT_TRUE(rechazo.contains(QStringLiteral("No se guardó nada"))) << rechazo.toStdString();
        // As the other workstation left it (an Estatal4 it never wrote stays Null).
        EXPECT_EQ(MenuModulo::NzTexto(guardado(QString::fromLatin1(k.tabla), QString::fromLatin1(k.columna))).trimmed(),
                  QString::fromLatin1(k.queda));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(k.tabla))), 1);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    }
}

} // namespace
} // namespace talvero::test
