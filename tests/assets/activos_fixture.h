// The asset register's test fixture: a company with the six classifications, two groups with
// their sub-groups, a location, a directorate with a department, three custodians (two placed in
// that department), the asset procedures registered and the program folder in a temporary one.
#pragma once

#include "assets/activo.h"
#include "assets/procedures.h"
#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QTemporaryDir>

namespace talvero::test {

// Tests derive from this to start from the same small company. They build an asset with activo(),
// change the fields under test, save it through Activos and read the tables back with valor() and
// cuenta().
class ActivosTest : public CompanyDbTest {
protected:
    // Each test gets its own fixture object and so its own empty folder, which is deleted with its
    // contents when the test ends.
    QTemporaryDir carpeta;

    void SetUp() override
    {
        // The base class must be set up first, since everything below works on gCnn.
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerAssetsProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        // path() has no slash at the end, so it is added here.
        gDirectorioPrograma = carpeta.path() + QStringLiteral("/");
        DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
        // The parameters are global; a fresh object drops what an earlier test set, such as the
        // label texts or the accounting link.
        Parametros = CParametros{};
        ejecuta("INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, "
                "CLS_Default) VALUES (1, 'ACTIVO', 1, 1, 0, 1), (2, 'VENDIDO', 0, 0, 0, 1), (3, 'ROBADO', 0, 0, 0, 1), "
                "(4, 'PERDIDO', 0, 0, 1, 1), (5, 'OBSOLETO', 0, 1, 0, 1), (6, 'DESCOMPUESTO', 0, 0, 1, 1)");
        ejecuta(
            "INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion) VALUES (1, 'EQUIPO DE COMPUTO'), (2, 'MOBILIARIO')");
        ejecuta(
            "INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (1, 1, 'CPU'), (1, 2, 'MONITOR'), "
            "(2, 1, 'ESCRITORIO')");
        ejecuta(
            "INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (1, 'OFICINAS CENTRALES', "
            "'LIC. ANA PÉREZ')");
        // Department 0 is the row of the directorate itself; 7 is a department within directorate
        // 3.
        ejecuta(
            "INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (3, 0, 'DIRECCION DE FINANZAS'), "
            "(3, 7, 'DEPTO. DE CONTABILIDAD')");
        ejecuta(
            "INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (1, 'ANA PÉREZ'), (2, 'LUIS SOTO'), (3, 'EVA RUIZ')");
        // The department is stored here as text padded with zeros, while GEN_DirecDepa holds the
        // number 7, so a lookup between them has to compare the values as numbers. Person 3 has no
        // department.
        ejecuta(
            "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (1, 3, '000007'), (2, 3, '000007')");
    }

    void ejecuta(const char* sql, const QVariantList& valores = {}) { gCnn.execute(QString::fromUtf8(sql), valores); }
    // Returns the first column of the first row. No row at all gives a null value too, so isNull()
    // alone does not prove that the row exists.
    QVariant valor(const char* sql, const QVariantList& valores = {})
    {
        db::Recordset rs = gCnn.execute(QString::fromUtf8(sql), valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    int cuenta(const char* sql, const QVariantList& valores = {}) { return MenuModulo::NzLargo(valor(sql, valores)); }

    // A complete asset as a clerk types it.
    static Activos::DatosActivo activo(qint32 clave,
                                       const QString& descripcion = QStringLiteral("COMPUTADORA DE ESCRITORIO"))
    {
        // Fields not set here keep their defaults, among them the custody number, the serial
        // number and the warranty. The result passes the checks of Guarda, so a test needs to
        // change only what it is about.
        Activos::DatosActivo a;
        a.clave = clave;
        a.inventario = QStringLiteral("INV-%1").arg(clave);
        a.fecha = QDate(2026, 3, 15);
        a.descripcion = descripcion;
        a.marca = QStringLiteral("DELL");
        a.modelo = QStringLiteral("OPTIPLEX 7010");
        a.grupo = 1;
        a.subgrupo = 1;
        a.clasificacion = 1;
        // Written with a thousands separator on purpose, so that each save also has to parse it.
        a.importe = QStringLiteral("18,500.50");
        return a;
    }
    // Only the keys are filled in; names and departments stay empty because a save does not need
    // them.
    static QList<Activos::Responsable> responsables(std::initializer_list<qint32> claves)
    {
        QList<Activos::Responsable> lista;
        for (qint32 c : claves)
            lista << Activos::Responsable{c, {}, {}, {}};
        return lista;
    }
    // Saves a new asset, answering every question Yes.
    void guardaNuevo(const Activos::DatosActivo& a, const QList<Activos::Responsable>& r = {})
    {
        // ASSERT_TRUE leaves only this function, so after a failed save the test body goes on. The
        // messages shown to the user are printed to tell why the save was refused.
        ASSERT_TRUE(Activos::Guarda(a, r, {}, false).guardado)
            << ui.messages().join(QStringLiteral(" | ")).toStdString();
    }
};

} // namespace talvero::test
