// The catalogs' test company: a small table of products that refer to genres (made once, in the
// fixture's template), the catalogs' procedures, and helpers that write and read genre rows.
#pragma once

#include "catalogs/procedures.h"
#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QList>
#include <QString>

namespace talvero::test {

struct Genero {
    int clave = 0;
    QString descripcion;
    bool activo = true;
    bool operator==(const Genero&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Genero& g)
{
    return os << g.clave << " '" << g.descripcion.toStdString() << "' " << (g.activo ? "SI" : "NO");
}

class CatalogosDbTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerCatalogsProcedures();
        addCompany(gCnn, 1, QStringLiteral("MUNICIPIO DE PRUEBA"));
        gEmpClave = 1;
        DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("MPR010101AB1");
    }
    QStringList scripts() const override
    {
        return CompanyDbTest::scripts() << QStringLiteral("tests/catalogs/productos_de_genero.sql");
    }

    static void genero(int clave, const QString& descripcion, bool activo = true)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion, TIP_Activo) VALUES (?, ?, ?)"),
            {clave, descripcion, activo ? 1 : 0});
    }
    // A product that refers to the genre, so the genre cannot change its key or go.
    static void productoDeGenero(int clave)
    {
        static int siguiente = 1;
        gCnn.execute(QStringLiteral("INSERT INTO PRB_ProductoGenero (PRB_Clave, TIP_Clave) VALUES (?, ?)"),
                     {siguiente++, clave});
    }
    static QList<Genero> generos()
    {
        QList<Genero> lista;
        db::Recordset rs = gCnn.execute(QStringLiteral(
            "SELECT TIP_Clave, TIP_Descripcion, TIP_Activo FROM GEN_TipoProducto WHERE TIP_Clave <> 0 ORDER BY TIP_Clave"));
        for (; !rs.eof(); rs.moveNext())
            lista << Genero{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)),
                            MenuModulo::NzBooleano(rs.value(2))};
        return lista;
    }
};

} // namespace talvero::test
