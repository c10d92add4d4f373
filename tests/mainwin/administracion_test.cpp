// What the administration windows share: who may use them, the bounded retry of a save, and
// the connected users.
#include "admin_fixture.h"
#include "core/db/maintenance.h"
#include "core/platform/workstation.h"
#include "mainwin/usuariosconectados.h"

namespace talvero::test {
namespace {

class AdministracionTest : public AdminDbTest {};

TEST_F(AdministracionTest, OnlyASuperUserOrARightToTheOptionOpensAnAdministrationWindow)
{
    menuConSupervisor();
    usuario(6, QStringLiteral("DANIEL"));
    const QStringList usuarios{QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("CATUSUARIOS")};

    gUsuarioID = 0;
    EXPECT_TRUE(Administracion::TienePermiso(usuarios));
    gUsuarioID = 1;
    EXPECT_TRUE(Administracion::TienePermiso(usuarios));
    gUsuarioID = 6;
    EXPECT_FALSE(Administracion::VerificaPermiso(usuarios));
    EXPECT_EQ(ui.lastMessage().text, Administracion::kSinPermiso);
    derecho(6, 11, QStringLiteral("NEGAR"));
    EXPECT_FALSE(Administracion::TienePermiso(usuarios));
    gCnn.execute(QStringLiteral("DELETE FROM AU_DerechosUsuario"));
    derecho(6, -2, QStringLiteral("PERMITIR")); // the quick-launch button of the same option
    EXPECT_TRUE(Administracion::TienePermiso(usuarios));
    EXPECT_FALSE(Administracion::TienePermiso({QStringLiteral("CAT_GRUPOS")}));
    // A row enciphered for another user counts as not allowed.
    gCnn.execute(QStringLiteral("INSERT INTO AU_DerechosUsuario VALUES (6, 12, ?)"),
                 {Administracion::CifraAcceso(QStringLiteral("PERMITIR"), 12, 1)});
    EXPECT_FALSE(Administracion::TienePermiso({QStringLiteral("CAT_GRUPOS")}));
}

TEST_F(AdministracionTest, AFailedSaveIsUndoneWholeAndRetriedAtMostThreeTimes)
{
    usuario(6, QStringLiteral("DANIEL"));
    derecho(6, 11, QStringLiteral("PERMITIR"));
    for (int i = 0; i < 5; ++i)
        ui.answer(vbYes); // "reconnect?" yes, as often as asked
    int intentos = 0;
    const bool hecho = Administracion::Transaccion(gCnn, [&] {
        ++intentos;
        Administracion::BorraDerechos(6);
        gCnn.setErrors({db::ErrorInfo{db::native::ConnectionLost, QStringLiteral("se perdió el enlace")}});
        throw db::DbError(db::native::ConnectionLost, QStringLiteral("se perdió el enlace"));
    });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(intentos, 3);
    EXPECT_EQ(ui.messages().size(), 3);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR DE CONEXION"));
    EXPECT_EQ(derechos(6).value(11), QStringLiteral("PERMITIR"));
    EXPECT_EQ(gCnn.transactionLevel(), 0);
}

TEST_F(AdministracionTest, ConnectedUsersAreListedAndAStaleWorkstationIsCleared)
{
    usuario(1, QStringLiteral("Supervisor"));
    usuario(2, QStringLiteral("ANA"));
    const auto registra = [](int u, const QString& host) {
        gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (?, ?)"), {u, host});
    };
    registra(1, QStringLiteral("CAJA-01"));
    registra(2, QStringLiteral("CAJA-01"));
    registra(2, gNombreComputadora);
    registra(9, QStringLiteral("BAJA")); // a user that no longer exists: neither counted nor listed
    UsuariosConectados c;
    c.CargarDatos();
    EXPECT_EQ(c.total, 3);
    EXPECT_EQ(c.Etiqueta(), QStringLiteral("Total de usuarios conectados: 3"));

    // Two users on a workstation without sessions go with one click.
    EXPECT_TRUE(c.Desconecta(QStringLiteral("CAJA-01")));
    EXPECT_EQ(c.total, 1);
    EXPECT_EQ(c.sesiones.first().computadora, gNombreComputadora);

    // This workstation always has a session of its own.
    EXPECT_FALSE(c.Desconecta(gNombreComputadora));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se puede desconetar."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Usuarios conectados"));
    EXPECT_EQ(c.total, 1);
}

TEST_F(AdministracionTest, AWorkstationWithASessionOnTheServerCannotBeCleared)
{
    if (!usingPostgres()) GTEST_SKIP() << "an SQLite file keeps no register of sessions";
    // Every connection of this process carries this machine's name: a workstation that still
    // has one open, whatever database it uses, is alive.
    const QString estaMaquina = workstationName();
    usuario(2, QStringLiteral("ANA"));
    gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (2, ?)"), {estaMaquina});
    gNombreComputadora = QStringLiteral("OTRA");
    EXPECT_GE(db::workstationSessions(gCnn, estaMaquina), 1);
    EXPECT_EQ(db::workstationSessions(gCnn, QStringLiteral("NADIE-AQUI")), 0);
    UsuariosConectados c;
    EXPECT_FALSE(c.Desconecta(estaMaquina));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_Usuario_Hostname")), 1);
}

} // namespace
} // namespace talvero::test
