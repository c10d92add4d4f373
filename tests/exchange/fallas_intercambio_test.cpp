// The exchange imports failed at each of their statements in turn, in each way the engine fails
// (tests/support/barrido.h), as their window's "Procesar" runs them: the site's file (catalogues
// and orders) into an empty company, and the office's file (requests, receipts, requisitions and
// movements) into a company that holds the catalogues; each import is whole or absent, and the
// clerk is told which.
#include "exchange/intercambio.h"

#include "core/sesion/session.h"
#include "support/barrido.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using intercambio::Ventana;

class FallasIntercambio : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        addCompany(gCnn);
    }
    static QString golden(const char* archivo)
    {
        return sourcePath(QStringLiteral("tests/exchange/golden/") + QString::fromLatin1(archivo));
    }
    static Guardado importa(Ventana ventana, const QString& ruta)
    {
        Guardado g;
        g.prepara = [] {};
        g.guarda = [ventana, ruta] { intercambio::Procesa(ventana, ruta); };
        g.exito = {QStringLiteral("Proceso terminado con exito.")};
        g.fracaso = {QStringLiteral("No se importó ningún registro del archivo.")};
        return g;
    }
};

TEST_F(FallasIntercambio, TheSitesFileIntoAnEmptyCompany)
{
    const Barrido b = BarreFallas(ui, importa(Ventana::ImportaSitio, golden("sitio.exp")));
    EXPECT_GT(b.sentencias, 10);
}

TEST_F(FallasIntercambio, TheOfficesFileIntoACompanyWithItsCatalogues)
{
    const intercambio::Resultado r = intercambio::Importa(gCnn, intercambio::Archivo::Sitio, golden("sitio.exp"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const Barrido b = BarreFallas(ui, importa(Ventana::ImportaOficina, golden("oficina.exp")));
    EXPECT_GT(b.sentencias, 5);
}

} // namespace
} // namespace talvero::test
