// The budget area's test company: the budget procedures registered, and helpers that write and
// read the goals, activities and programs as the windows leave them.
#pragma once

#include "budget/metas.h"
#include "budget/procedures.h"
#include "budget/programas.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QStringList>

namespace talvero::test {

// Prepares company 1 with the core and budget procedures registered, so tests can call the catalog
// code against a real database. Goals and activities are inserted with plain SQL, while the
// readers go through Metas::Lista and Programas::Lista and turn each row into one line of text. A
// test can then compare a whole list, order included, with a single EXPECT_EQ.
class PresupuestoTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerBudgetProcedures();
        addCompany(gCnn, 1, QStringLiteral("ORGANISMO DE PRUEBA"));
        gEmpClave = 1;
    }

    static void ejecuta(const QString& sql, const QVariantList& v = {}) { gCnn.execute(sql, v); }
    // Reads column 0 of the first row, so the query must put its number there, as SELECT COUNT(*)
    // does.
    static int cuenta(const QString& sql, const QVariantList& v = {})
    {
        return MenuModulo::NzLargo(gCnn.execute(sql, v).value(0));
    }
    static void meta(const QString& centro, int clave, const QString& descripcion)
    {
        ejecuta(QStringLiteral("INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion) VALUES (?, ?, ?)"),
                {centro, clave, descripcion});
    }
    static void actividad(const QString& centro, int m, int clave, const QString& descripcion)
    {
        ejecuta(
            QStringLiteral(
                "INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) VALUES (?, ?, ?, ?)"),
            {centro, m, clave, descripcion});
    }
    // The goals and activities of a centre as "meta/actividad DESCRIPCION unidad", in key order.
    static QStringList metas(const QString& centro)
    {
        QStringList l;
        // The unit brings its own leading space, so a row without one ends at its description.
        // Description and unit share one arg call, which keeps a percent sign in the description
        // from being taken as a place marker.
        for (const Metas::Renglon& r : Metas::Lista(gCnn, centro))
            l << QStringLiteral("%1/%2 %3%4")
                     .arg(r.meta)
                     .arg(r.actividad)
                     .arg(r.descripcion, r.unidad.isEmpty() ? QString() : u' ' + r.unidad);
        return l;
    }
    // The progress of quarter q of each row of a centre, in key order.
    static QStringList avances(const QString& centro, int q)
    {
        QStringList l;
        // q runs from 1 to 4 and the array from 0, so quarter 1 is avance[0].
        for (const Metas::Renglon& r : Metas::Lista(gCnn, centro))
            l << r.avance[q - 1].toString(2);
        return l;
    }
    static QStringList programas()
    {
        // Keys 1, 1, 0 with centre 01 read "1-1-0 RECURSOS MATERIALES 01"; without a centre
        // nothing follows the description.
        QStringList l;
        for (const Programas::Renglon& r : Programas::Lista(gCnn))
            l << QStringLiteral("%1-%2-%3 %4%5")
                     .arg(r.programa)
                     .arg(r.subprograma)
                     .arg(r.obra)
                     .arg(r.descripcion, r.centro.isEmpty() ? QString() : u' ' + r.centro);
        return l;
    }
};

inline Metas::Renglon M(int meta, int actividad, const QString& descripcion, const QString& unidad = {})
{
    Metas::Renglon r;
    r.meta = meta;
    r.actividad = actividad;
    r.descripcion = descripcion;
    r.unidad = unidad;
    return r;
}

inline Programas::Renglon P(int programa, int sub, int obra, const QString& descripcion, const QString& centro = {})
{
    // Filled by position, so this order must match the field order of Programas::Renglon.
    return Programas::Renglon{programa, sub, obra, descripcion, centro};
}

} // namespace talvero::test
