// The login tests' fixtures: the login driven as its accept button drives it on a company of its
// own (tests/mainwin/empresa_prueba.h), and that company with rows and a changed update script,
// for the database update at login.
#pragma once

#include "core/acceso/login.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/actualizacion.h"
#include "core/sesion/session.h"
#include "mainwin/empresa_prueba.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace talvero::test {

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        registerCoreProcedures();
        empresa_ = std::make_unique<EmpresaPrueba>();
    }
    void TearDown() override
    {
        empresa_.reset();
        resetSession();
    }

    Login::Resultado entra(const QString& usuario = QStringLiteral("ANA"),
                           const QString& clave = QString::fromLatin1(EmpresaPrueba::kClave))
    {
        Login login;
        const Login::Resultado r = login.Aceptar(usuario, clave);
        actualizo_ = login.actualizo();
        titulo_ = login.tituloPrincipal();
        return r;
    }

    bool mostro(const QString& fragmento) const
    {
        for (const QString& m : ui_.messages())
            if (m.contains(fragmento)) return true;
        return false;
    }

    EmpresaPrueba& empresa() { return *empresa_; }

    ScriptedUi ui_;
    ScopedUi instalada_{&ui_};
    std::unique_ptr<EmpresaPrueba> empresa_;
    bool actualizo_ = false;
    QString titulo_;
};

class ActualizacionLoginTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        prepara();
    }
    // The schema script the company is made from and the program folder ships: the shipped one
    // when empty.
    virtual QString instalacion() const { return {}; }
    // The company with its rows and a changed update script.
    void prepara()
    {
        empresa().crea(true, instalacion());
        db::Connection cnn;
        empresa().abre(cnn);
        cnn.execute(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL')"));
        cnn.execute(
            QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'REFACCIONES')"));
        cnn.execute(QStringLiteral("INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, "
                                   "BIT_Descripcion) VALUES (1, ?, 7, 1, 'Entrada - Alta - Folio: 1')"),
                    {QDateTime(QDate(2022, 2, 28), QTime(10, 30))});
        // A new version ships a changed script.
        empresa().escribeScript(ActualizacionBD::kScriptActualizacion,
                                EmpresaPrueba::leeFuente(QStringLiteral("sql/Actualizacion.SQL")) +
                                    QStringLiteral("UPDATE INV_Almacen SET ALM_Activo = 1;\nGO\n"));
    }
    QStringList respaldos(int clave) const
    {
        return QDir(empresa_->respaldos(clave)).entryList({QStringLiteral("*.Bak")}, QDir::Files);
    }
    // A company of its own for one case of a table.
    void empresaNueva()
    {
        empresa_.reset();
        resetSession();
        ui_.clear();
        empresa_ = std::make_unique<EmpresaPrueba>();
        prepara();
    }
    // The error logs the update left in the program folder, as one text.
    QString logs()
    {
        QString texto;
        const QDir carpeta(empresa().carpeta());
        for (const QString& log : carpeta.entryList({QStringLiteral("ActErrLog_*.log")})) {
            QFile f(carpeta.filePath(log));
            if (f.open(QIODevice::ReadOnly)) texto += QString::fromLatin1(f.readAll());
        }
        return texto;
    }
    // After a refused update: the login went on with the old database as it was, nothing was
    // left behind, the reason was shown and logged, and the question comes back next time.
    void sinCambios(const QString& razon)
    {
        EXPECT_FALSE(actualizo_);
        ASSERT_EQ(ui_.messages().size(), 2) << ui_.messages().join('\n').toStdString();
        const QString mensaje = ui_.messages().at(1);
        EXPECT_TRUE(mensaje.startsWith(QStringLiteral("La actualización de la base de datos no se llevó a cabo: ")))
            << mensaje.toStdString();
        EXPECT_TRUE(mensaje.contains(razon, Qt::CaseInsensitive)) << mensaje.toStdString();
        EXPECT_TRUE(mensaje.contains(QStringLiteral("La base de datos no se modificó y se sigue usando como estaba.")));
        EXPECT_TRUE(logs().contains(razon, Qt::CaseInsensitive)) << logs().toStdString();
        EXPECT_EQ(empresa().cuenta(QStringLiteral("INV_Almacen")), 2);
        EXPECT_TRUE(empresa().basesSobrantes().isEmpty()) << empresa().basesSobrantes().join(',').toStdString();
        EXPECT_TRUE(empresa().actualizacion().Pendiente());
    }
};

} // namespace talvero::test
