// The custody capture's rules on both engines: a new record for two holders, holders added to
// an existing record, the refusals of the add and of the save, the staging rows per
// workstation, the log summary, a number taken meanwhile, a failure at the last step, the
// personal form, and two workstations at once.
#include "resguardo_fixture.h"

#include "core/documento/globales_folios.h"
#include "support/estaciones.h"

#include <chrono>
#include <thread>

namespace talvero::test {
namespace {

using Resguardos::CapturaResguardo;

class CapturaResguardoTest : public ResguardoTest {};

TEST_F(CapturaResguardoTest, UnResguardoNuevoConDosTitularesYTresActivos)
{
    for (qint32 a : {10, 11, 12})
        activoLibre(a);
    CapturaResguardo c;
    ASSERT_TRUE(c.Abre());
    EXPECT_TRUE(c.nuevo);
    EXPECT_EQ(c.numero, 1) << "the first record of the company";
    for (qint32 a : {10, 11, 12})
        ASSERT_TRUE(c.AgregaActivo(a, QStringLiteral("ACTIVO"))) << mensajes().toStdString();
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion WHERE RTM_Resguardo = 1 AND RTM_Equipo = 'ESTACION-A' "
               "AND RTM_Usuario = 1"),
        3);
    ASSERT_TRUE(c.AgregaResponsable(2, QStringLiteral("LUIS SOTO")));
    ASSERT_TRUE(c.AgregaResponsable(4, QStringLiteral("RAÚL DÍAZ")));
    EXPECT_EQ(c.responsables.at(1).nombreDepartamento, QStringLiteral("DEPTO. DE COMPRAS")) << "his own department row";

    ASSERT_TRUE(c.Graba(true).guardado) << mensajes().toStdString();
    EXPECT_EQ(
        pares(
            "SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = 1 ORDER BY INV_Clave, INV_Usuario"),
        (QStringList{"10:2", "10:4", "11:2", "11:4", "12:2", "12:4"}));
    EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave, INV_Usuario"),
              (QStringList{"10:2", "10:4", "11:2", "11:4", "12:2", "12:4"}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_NResguardo = 1"), 3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion"), 0);
    // One assignment per asset, to the unit of the first holder of the grid.
    EXPECT_EQ(llamados, (QList<MovimientoLlamado>{
                            {10, "3", "7", "ASIGNACION"}, {11, "3", "7", "ASIGNACION"}, {12, "3", "7", "ASIGNACION"}}));
    db::Recordset log =
        gCnn.execute(QStringLiteral("SELECT BIT_Documento, BIT_Accion, BIT_Descripcion FROM GEN_Bitacora"));
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(MenuModulo::NzLargo(log.value(0)), 16);
    EXPECT_EQ(MenuModulo::NzLargo(log.value(1)), 1);
    EXPECT_EQ(log.value(2).toString(),
              QStringLiteral("Resguardo: 1 Responsables: 3 con Activos = 3 Anterior = 0 Nuevos 3"));
    // The window is on a new record again.
    EXPECT_TRUE(c.nuevo);
    EXPECT_EQ(c.numero, 2);
    EXPECT_TRUE(c.activos.isEmpty());
}

TEST_F(CapturaResguardoTest, UnTitularAgregadoAUnResguardoExistente)
{
    resguardo(5, {20, 21}, {1});
    activoLibre(22);
    CapturaResguardo c;
    ASSERT_TRUE(c.Abre()) << "the most recent record is shown";
    EXPECT_FALSE(c.nuevo);
    EXPECT_EQ(c.numero, 5);
    ASSERT_EQ(c.activos.size(), 2);
    ASSERT_EQ(c.responsables.size(), 1);
    EXPECT_EQ(c.responsables.at(0).nombreDireccion, QStringLiteral("DIRECCION DE FINANZAS"));

    ASSERT_TRUE(c.AgregaActivo(22, QStringLiteral("ACTIVO 22")));
    EXPECT_EQ(c.DatosBITResguardo(), QStringLiteral(" con Activos = 3 Anterior = 2 Nuevos 1"));
    ASSERT_TRUE(c.AgregaResponsable(2, QStringLiteral("LUIS SOTO")));
    ASSERT_TRUE(c.Graba(true).guardado) << mensajes().toStdString();

    EXPECT_EQ(
        pares(
            "SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = 5 ORDER BY INV_Clave, INV_Usuario"),
        (QStringList{"20:1", "20:2", "21:1", "21:2", "22:1", "22:2"}));
    EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave, INV_Usuario"),
              (QStringList{"20:1", "20:2", "21:1", "21:2", "22:1", "22:2"}));
    EXPECT_EQ(
        pares(
            "SELECT INV_Clave, INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = 5 AND INV_FechaCambio IS NOT NULL "
            "ORDER BY INV_Clave"),
        (QStringList{"20:1", "21:1"}))
        << "the lines the record had are marked with the time of the save; the new ones stay open";
    EXPECT_EQ(llamados, (QList<MovimientoLlamado>{{22, "3", "7", "ASIGNACION"}})) << "only the added asset moves";
    EXPECT_EQ(MenuModulo::NzLargo(valor("SELECT BIT_Accion FROM GEN_Bitacora")), 3);

    // Nothing staged and nobody added: nothing is written.
    llamados.clear();
    c.CambiaNumero(5);
    ASSERT_FALSE(c.nuevo);
    ASSERT_TRUE(c.Graba(true).guardado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora"), 1);
    EXPECT_TRUE(llamados.isEmpty());
}

TEST_F(CapturaResguardoTest, LosRechazosDeAgregarUnActivo)
{
    resguardo(5, {20}, {1});
    activoLibre(30);
    activoLibre(31);
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = 31");
    activoLibre(32);
    ejecuta("INSERT INTO INV_ActivosEnAsignacion (RTM_Resguardo, RTM_Activo, RTM_Usuario, RTM_Fecha, RTM_Equipo) "
            "VALUES (9, 32, 2, '20260301', 'ESTACION-B')");
    CapturaResguardo c;
    c.Nuevo();
    const struct {
        qint32 clave;
        const char* descripcion;
        const char* mensaje;
    } casos[] = {
        {30, "", "Debe indicar la clave del Activo a agregar."},
        {-1, "X", "Debe indicar la clave del Activo a agregar."},
        {99, "X", "El Activo no existe."},
        {31, "X", "El Activo está eliminado y no se puede asignar."},
        {20, "X", "El Activo está asignado en el Resguardo: 5"},
        {32, "X", "El Activo se está asignando en el Resguardo: 9\rComputadora: ESTACION-B\rUsuario: 2 - CLAUDIA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clave);
        ui.clear();
        EXPECT_FALSE(c.AgregaActivo(caso.clave, QString::fromUtf8(caso.descripcion)));
        EXPECT_EQ(mensajes(), QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Alta de Resguardos"));
    }
    EXPECT_TRUE(c.activos.isEmpty());
    // The same asset twice in one capture: the staging row names this workstation.
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("ACTIVO 30")));
    ui.clear();
    EXPECT_FALSE(c.AgregaActivo(30, QStringLiteral("ACTIVO 30")));
    EXPECT_EQ(
        mensajes(),
        QStringLiteral("El Activo se está asignando en el Resguardo: %1\rComputadora: ESTACION-A\rUsuario: 1 - ADMIN")
            .arg(c.numero));
    EXPECT_EQ(c.activos.size(), 1);
}

TEST_F(CapturaResguardoTest, LosRechazosDelGuardado)
{
    activoLibre(30);
    CapturaResguardo c;
    c.Nuevo();
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("ACTIVO 30")));
    using F = CapturaResguardo::Foco;
    ui.clear();
    EXPECT_EQ(c.Graba(true).foco, F::Responsable) << "assets listed, nobody to hold them";
    EXPECT_EQ(mensajes(), QStringLiteral("Debe indicar el No. Responsable."));
    ASSERT_TRUE(c.AgregaResponsable(1, QStringLiteral("ANA PÉREZ")));
    ui.clear();
    EXPECT_EQ(c.Graba(false).foco, F::Fecha);
    EXPECT_EQ(mensajes(), QStringLiteral("Debe indicar la Fecha cambio."));
    const qint32 numero = c.numero;
    c.numero = 0;
    ui.clear();
    EXPECT_EQ(c.Graba(true).foco, F::Numero);
    EXPECT_EQ(mensajes(), QStringLiteral("Debe indicar el No. Resguardo."));
    c.numero = numero;
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion"), 1) << "a refused save keeps the staged asset";

    // Adding a holder: twice is refused, and a key without a name.
    ui.clear();
    EXPECT_FALSE(c.AgregaResponsable(1, QStringLiteral("ANA PÉREZ")));
    EXPECT_FALSE(c.AgregaResponsable(2, QString()));
    EXPECT_EQ(ui.messages(), (QStringList{"Este empleado ya se encuentra agregado a este Resguardo.",
                                          "Debe indicar el No. Responsable."}));
}

// Staging rows go with a new record, a change of number and the exit, but only this
// workstation's; the leftovers of this workstation go when the window opens.
TEST_F(CapturaResguardoTest, LasFilasEnAsignacionSonDeCadaEstacion)
{
    for (qint32 a : {30, 31, 32, 33})
        activoLibre(a);
    CapturaResguardo c;
    c.Nuevo();
    const qint32 numero = c.numero;
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("A")));
    ASSERT_TRUE(c.AgregaActivo(31, QStringLiteral("B")));
    // Another workstation proposing the same number (nothing reserved there) stages one more.
    ejecuta("INSERT INTO INV_ActivosEnAsignacion (RTM_Resguardo, RTM_Activo, RTM_Usuario, RTM_Fecha, RTM_Equipo) "
            "VALUES (?, 32, 2, '20260301', 'ESTACION-B')",
            {numero});
    c.Nuevo();
    EXPECT_EQ(pares("SELECT RTM_Activo, RTM_Usuario FROM INV_ActivosEnAsignacion"), QStringList{"32:2"});
    EXPECT_TRUE(c.AgregaActivo(30, QStringLiteral("A"))) << "released: it can be added again";
    c.CambiaNumero(0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion WHERE RTM_Activo = 30"), 0);
    ASSERT_TRUE(c.AgregaActivo(31, QStringLiteral("B")));
    c.Sale();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion WHERE RTM_Equipo = 'ESTACION-A'"), 0);

    // Leftovers of a capture that ended otherwise.
    ejecuta("INSERT INTO INV_ActivosEnAsignacion (RTM_Resguardo, RTM_Activo, RTM_Usuario, RTM_Fecha, RTM_Equipo) "
            "VALUES (40, 33, 1, '20260301', 'ESTACION-A')");
    CapturaResguardo otra;
    otra.Abre();
    EXPECT_EQ(pares("SELECT RTM_Activo, RTM_Usuario FROM INV_ActivosEnAsignacion"), QStringList{"32:2"});
}

// The number held while typing was used meanwhile by a save that reserves nothing: the record
// moves to the next free number and the clerk is told both.
TEST_F(CapturaResguardoTest, UnNumeroTomadoEntretantoPasaAlSiguiente)
{
    activoLibre(30);
    activoLibre(31);
    CapturaResguardo c;
    c.Nuevo();
    ASSERT_EQ(c.numero, 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_ForClave = ? AND FOU_Folio = 1 "
                     "AND FOU_NombreComputadora = 'ESTACION-A'",
                     {GLOBALES::folio::Resguardo}),
              1);
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("A")));
    ASSERT_TRUE(c.AgregaResponsable(1, QStringLiteral("ANA PÉREZ")));
    ejecuta("UPDATE INV_Activo SET ACT_NResguardo = 1 WHERE ACT_Clave = 31");
    ASSERT_TRUE(c.Graba(true).guardado) << mensajes().toStdString();
    EXPECT_EQ(
        mensajes(),
        QStringLiteral("Este Resguardo se registrará con el número [ 2 ] debido a que el número Anterior [ 1 ] ya "
                       "fue utilizado por otro usuario"));
    EXPECT_EQ(MenuModulo::NzLargo(valor("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = 30")), 2);
    EXPECT_EQ(pares("SELECT INV_Resguardo, INV_Clave FROM INV_Resguardo"), QStringList{"2:30"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion"), 0)
        << "staged under the number shown, released all the same";
    EXPECT_EQ(c.numero, 3);
}

// The movement of the last asset fails: the whole save is undone and the capture stays as it
// was, staged assets included.
TEST_F(CapturaResguardoTest, UnaFallaAlFinalNoCambiaNada)
{
    for (qint32 a : {30, 31})
        activoLibre(a);
    CapturaResguardo c;
    c.Nuevo();
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("A")));
    ASSERT_TRUE(c.AgregaActivo(31, QStringLiteral("B")));
    ASSERT_TRUE(c.AgregaResponsable(1, QStringLiteral("ANA PÉREZ")));
    fallaEnLlamado = 2;
    ui.clear();
    EXPECT_FALSE(c.Graba(true).guardado);
    EXPECT_TRUE(mensajes().contains(QStringLiteral("movimiento rechazado"))) << mensajes().toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Asigna"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Movimiento"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Activo WHERE ACT_NResguardo IS NOT NULL AND ACT_NResguardo <> 0"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivoAlmacen"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM GEN_Bitacora"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion"), 2);
    EXPECT_EQ(c.activos.size(), 2);
    // Once the fault is gone the same capture saves.
    fallaEnLlamado = 0;
    EXPECT_TRUE(c.Graba(true).guardado) << mensajes().toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_Resguardo"), 2);
}

TEST_F(CapturaResguardoTest, LaFormaPersonalConservaSuTitular)
{
    resguardo(5, {20}, {1});
    activoLibre(30);
    CapturaResguardo c(false);
    ASSERT_TRUE(c.Abre());
    ASSERT_EQ(c.responsables.size(), 1);
    EXPECT_EQ(c.responsables.at(0).clave, 1);
    EXPECT_TRUE(c.titularFijo);
    c.FijaResponsable(2);
    EXPECT_EQ(c.responsables.at(0).clave, 1) << "a personal record keeps its holder";
    ASSERT_TRUE(c.AgregaActivo(30, QStringLiteral("A")));
    ASSERT_TRUE(c.Graba(true).guardado) << mensajes().toStdString();
    EXPECT_EQ(valor("SELECT BIT_Descripcion FROM GEN_Bitacora").toString(),
              QStringLiteral("Resguardo: 5 Responsable: 1 ANA PÉREZ con Activos = 2 Anterior = 1 Nuevos 1"));
    EXPECT_EQ(pares("SELECT INV_Clave, INV_Usuario FROM INV_Asigna ORDER BY INV_Clave"), (QStringList{"20:1", "30:1"}));

    // A new personal record takes the holder typed.
    c.FijaResponsable(4);
    ASSERT_EQ(c.responsables.size(), 1);
    EXPECT_EQ(c.responsables.at(0).departamento, 9);
}

// Two workstations saving a new record under the same number at the same moment get two
// numbers; the same asset added by both at once is staged by one only.
TEST_F(CapturaResguardoTest, DosEstacionesALaVez)
{
    for (qint32 a : {30, 31, 32})
        activoLibre(a);
    QMutex mutex;
    QList<qint32> numeros;
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        CapturaResguardo c(cnn, QStringLiteral("ESTACION-%1").arg(n), true);
        c.numero = 1; // proposed by both, held by neither
        c.nuevo = true;
        c.responsables << Resguardos::DatosTitular(cnn, 1 + n);
        ASSERT_TRUE(c.AgregaActivo(30 + n, QStringLiteral("A")));
        ASSERT_TRUE(c.Graba(true).guardado);
        QMutexLocker l(&mutex);
        numeros << MenuModulo::NzLargo(
            cnn.execute(QStringLiteral("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = ?"), {30 + n})
                .value(0));
    });
    std::sort(numeros.begin(), numeros.end());
    // The loser moves past 1, and past the number the winner's next record already holds.
    ASSERT_EQ(numeros.size(), 2);
    EXPECT_EQ(numeros.at(0), 1);
    EXPECT_GT(numeros.at(1), 1);
    // Each number's line is that of the asset stored under it.
    EXPECT_EQ(
        pares(
            "SELECT R.INV_Resguardo, A.ACT_NResguardo FROM INV_Resguardo R JOIN INV_Activo A ON A.ACT_Clave = R.INV_Clave "
            "ORDER BY R.INV_Resguardo"),
        (QStringList{QStringLiteral("1:1"), QStringLiteral("%1:%1").arg(numeros.at(1))}));

    std::atomic<int> ganados{0};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        CapturaResguardo c(cnn, QStringLiteral("ESTACION-%1").arg(n), true);
        c.numero = 10 + n;
        if (c.AgregaActivo(32, QStringLiteral("C"))) ++ganados;
    });
    EXPECT_EQ(ganados.load(), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM INV_ActivosEnAsignacion WHERE RTM_Activo = 32"), 1);
}

} // namespace
} // namespace talvero::test
