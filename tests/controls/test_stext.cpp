// sText without widgets: the lookup statement of a typed key (always a bound value; a text that
// can be no key of a numeric catalogue is not looked up), the run-time filter with its values,
// the catalogue written as the main window lists it, and the numbered items.
#include "controls/stext.h"

#include <gtest/gtest.h>

using namespace talvero::stext;

namespace {

const CatalogoCaja kGeneros{QStringLiteral("GEN_TipoProducto"), QStringLiteral("TIP_Clave"),
                            QStringLiteral("TIP_Descripcion"), true, 2};

TEST(sTextLogica, TypedKeyIsABoundWholeNumberOrNoKeyAtAll)
{
    const auto consulta = ConsultaDeClave(kGeneros, QStringLiteral(" 7 "));
    ASSERT_TRUE(consulta);
    EXPECT_EQ(consulta->sql,
              QStringLiteral("SELECT TIP_Clave, TIP_Descripcion FROM GEN_TipoProducto WHERE TIP_Clave = ?"));
    EXPECT_EQ(consulta->valores, (QVariantList{7LL}));
    for (const char* tecleada : {"1A", "", "  ", "7 OR 1=1", "1.5"})
        EXPECT_FALSE(ConsultaDeClave(kGeneros, QString::fromLatin1(tecleada))) << tecleada;
    // A text key is taken trimmed, as a value.
    const CatalogoCaja productos{QStringLiteral("GEN_Producto"), QStringLiteral("PRD_Codigo"),
                                 QStringLiteral("PRD_Descripcion"), false, 30};
    EXPECT_EQ(ConsultaDeClave(productos, QStringLiteral(" A-1' ;"))->valores, (QVariantList{QStringLiteral("A-1' ;")}));
}

TEST(sTextLogica, FilterJoinsWithItsValuesAfterTheKey)
{
    const CatalogoCaja sublineas{QStringLiteral("GEN_SubLinea"), QStringLiteral("SLI_Clave"),
                                 QStringLiteral("SLI_Descripcion")};
    const auto consulta =
        ConsultaDeClave(sublineas, QStringLiteral("12"), QStringLiteral("SLI_CLAVE <> 0 AND LIN_CLAVE = ?"), {3});
    ASSERT_TRUE(consulta);
    EXPECT_EQ(consulta->sql,
              QStringLiteral("SELECT SLI_Clave, SLI_Descripcion FROM GEN_SubLinea WHERE SLI_Clave = ? AND "
                             "(SLI_CLAVE <> 0 AND LIN_CLAVE = ?)"));
    EXPECT_EQ(consulta->valores, (QVariantList{12LL, 3}));
}

TEST(sTextLogica, CatalogueFromTheMainWindowList)
{
    const auto c = CatalogoDeDefinicion(QStringLiteral("DEPARTAMENTO,GEN_DirecDepa|DYD_ClaveDepa,10|DYD_NombreDD,40"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tabla, QStringLiteral("GEN_DirecDepa"));
    EXPECT_EQ(c->clave, QStringLiteral("DYD_ClaveDepa"));
    EXPECT_EQ(c->descripcion, QStringLiteral("DYD_NombreDD"));
    EXPECT_EQ(c->largoClave, 10);
    EXPECT_FALSE(CatalogoDeDefinicion(QStringLiteral("GEN_Unidad|UNI_Clave,2")));
}

TEST(sTextLogica, NumberedItemsChooseByNumber)
{
    ListaNumerada lista;
    EXPECT_EQ(lista.Agrega(QStringLiteral("Promedio  ")), 1);
    EXPECT_EQ(lista.Agrega(QStringLiteral("Contado"), 0), 0);
    EXPECT_EQ(lista.Agrega(QStringLiteral("Crédito"), -1), 3);
    EXPECT_EQ(lista.Valor(), 0);
    EXPECT_TRUE(lista.FijaValor(3));
    EXPECT_EQ(lista.TextoElegido(), QStringLiteral("Crédito"));
    EXPECT_EQ(lista.Valor(), 3);
    EXPECT_FALSE(lista.FijaValor(9));
    EXPECT_EQ(lista.Elegido(), -1);
    lista.Elige(1);
    EXPECT_EQ(lista.Valor(), 0);
    EXPECT_EQ(lista.TextoElegido(), QStringLiteral("Contado"));
}

} // namespace
