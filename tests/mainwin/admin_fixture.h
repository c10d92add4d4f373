// A company database for the tests of the users, groups, rights and menu editor logic, with
// small helpers that write the rows a test starts from and read back what a save left.
#pragma once

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/administracion.h"
#include "support/testdb.h"

#include <QHash>
#include <optional>

namespace talvero::test {

// Builds the database state that administration tests start from and reads back what they leave,
// everything through the global connection gCnn. SetUp runs the base fixture first, then readies
// the core procedures and the menu tables, and resets the session globals, so a test that changes
// gUsuarioID does not affect the next. The writing helpers insert rows directly with SQL,
// enciphering group marks and access words through MenuModulo and Administracion, so the code
// under test can decipher them. The reading helpers undo that or return raw values. The two menu
// helpers combine the row writers into ready-made scenarios.
class AdminDbTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        MenuModulo::InicializaTablasMenu();
        MenuModulo::EstableceConexion(gCnn);
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 0; // the master passcode's session unless a test says otherwise
        gNombreComputadora = QStringLiteral("ESTACION-PRUEBA");
    }

    // Without a group, an empty QVariant is bound, so grupo_id is stored as NULL and not as 0.
    static void usuario(int id, const QString& nombre, std::optional<int> grupo = std::nullopt)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, Usuario_Vigente, "
                           "Usuario_Almacen, grupo_id) VALUES (?, ?, '', 1, 0, ?)"),
            {id, nombre, grupo ? QVariant(*grupo) : QVariant()});
    }
    // Whether a group is an administrators' one is not stored as a plain flag: grupo_su holds one
    // of two marks enciphered with the group's own id as text, "1" for group 1. The id bound to
    // grupo_id and the one given to the cipher must stay the same.
    static void grupo(int id, const QString& nombre, bool administradores)
    {
        gCnn.execute(QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (?, ?, ?)"),
                     {id, nombre,
                      MenuModulo::EncriptaClave(QLatin1String(administradores ? MenuModulo::kMarcaAdministradores
                                                                              : MenuModulo::kMarcaGrupoOrdinario),
                                                QString::number(id))});
    }
    static void opcion(int id, int padre, int nivel, int posicion, const QString& nombre, const QString& interno = {})
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO AU_OpcionesMenu (Menu_ID, Menu_Padre, Menu_Nivel, Menu_Posicion, Menu_Nombre, "
                           "Menu_NombreInterno, Menu_Descripcion, Menu_ToolTip, Menu_Alignment) "
                           "VALUES (?, ?, ?, ?, ?, ?, '', '', 4)"),
            {id, padre, nivel, posicion, nombre, interno});
    }
    // The word is enciphered for this exact option and user, so the same text gives a row that
    // counts only for that pair. A test that needs a mismatched row has to insert it by hand.
    static void derecho(int usuarioId, int menu, const QString& palabra)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO AU_DerechosUsuario (Usuario_ID, Menu_ID, Usuario_Acceso) VALUES (?, ?, ?)"),
            {usuarioId, menu, Administracion::CifraAcceso(palabra, menu, usuarioId)});
    }
    // The user's rights rows deciphered, by option.
    static QHash<int, QString> derechos(int usuarioId)
    {
        QHash<int, QString> palabras;
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT Menu_ID, Usuario_Acceso FROM AU_DerechosUsuario WHERE Usuario_ID = ?"), {usuarioId});
        for (; !rs.eof(); rs.moveNext()) {
            const int menu = rs.value(0).toInt();
            // Deciphering takes the row's own option and the requested user, the same pair derecho
            // enciphers with. An option without a row is absent from the hash, so value() gives an
            // empty string for it; if an option had two rows, the later one read would win.
            palabras.insert(menu, Administracion::DescifraAcceso(rs.value(1).toString(), menu, usuarioId));
        }
        return palabras;
    }
    // Gives the first column of the first row, or an invalid QVariant when the query finds no row.
    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    // Counts the rows the query returns, so pass a plain SELECT: a SELECT COUNT(*) returns one row
    // and would give 1 whatever the total.
    static int cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return gCnn.execute(sql, valores).recordCount();
    }
    // A small menu: bar 1 with "Catálogos" (10) holding "Usuarios" (11) and "Grupos" (12), and
    // "Compras" (20) holding "Órdenes" (21); quick-launch bar -1 with a button -2 for "Usuarios".
    static void menuBasico()
    {
        opcion(1, 0, 0, 1, QStringLiteral("Barra de menú 1"));
        opcion(10, 1, 1, 1, QStringLiteral("Catálogos"));
        opcion(11, 10, 2, 1, QStringLiteral("Usuarios"), QStringLiteral("CATUSUARIOSNEW"));
        opcion(12, 10, 2, 2, QStringLiteral("Grupos"), QStringLiteral("CAT_GRUPOS"));
        opcion(20, 1, 1, 2, QStringLiteral("Compras"));
        opcion(21, 20, 2, 1, QStringLiteral("Órdenes"), QStringLiteral("SORDENCOMPRA"));
        opcion(-1, 0, 0, 1, QStringLiteral("Barra de inicio rápido 1"));
        // Shares its internal name with option 11, so a right to either id concerns the same
        // window.
        opcion(-2, -1, 1, 1, QStringLiteral("Usuarios"), QStringLiteral("CATUSUARIOSNEW"));
        gCnn.execute(QStringLiteral("INSERT INTO AU_OpcionesGenerales (OpcionesMenu_Version, OpcionesMenu_FontName, "
                                    "OpcionesMenu_XMLAutomatico) VALUES (3, 'Arial', 0)"));
    }
    // The small menu and an administrators' group "Supervisores" (1) with its member
    // "Supervisor" (user 1).
    static void menuConSupervisor()
    {
        // The session stays that of user 0; a test acting as the supervisor sets gUsuarioID to 1
        // itself.
        menuBasico();
        grupo(1, QStringLiteral("Supervisores"), true);
        usuario(1, QStringLiteral("Supervisor"), 1);
    }
};

} // namespace talvero::test
