// The column/value statement builder: statement shapes, values bound, the collection's keys
// and positions.
#include "core/documento/collcolumnas.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_errores.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace talvero;
using GLOBALES::FalloEjecucion;

namespace {

// Checks the statement builder without a database: the text with a question mark for each value,
// the list of values in the same order, and the rules for keys and positions in the collection.
// The builder signals misuse by throwing FalloEjecucion; this helper runs an action and returns
// the error's number, or 0 if nothing was thrown, so a test can compare it with the named codes.
// Exceptions of other types pass through and fail the test.
int numeroDe(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const FalloEjecucion& e) {
        return e.error().numero;
    }
    return 0;
}

TEST(CollColumnasTest, InsertListsEveryBoundValueInOrder)
{
    CollColumnas columnas;
    columnas.Add(QStringLiteral("PRD_Codigo"), QStringLiteral("A-01"), 1);
    QVariantList valores;
    EXPECT_EQ(columnas.textoInsert(QStringLiteral("FAC_DetalleListaPrecio"), valores),
              QStringLiteral("INSERT INTO FAC_DetalleListaPrecio (PRD_Codigo) VALUES (?)"));
    EXPECT_EQ(valores, QVariantList({QStringLiteral("A-01")}));

    // A column of kind 0 turns text into a number when the statement is built: " 12 " is bound as
    // the integer 12.
    columnas.Add(QStringLiteral("ALM_Clave"), QStringLiteral(" 12 "), 0);
    columnas.Add(QStringLiteral("EXI_Nota"), QStringLiteral("x"), 2); // no value: left out
    columnas.Add(QStringLiteral("EXI_Costo"), QVariant::fromValue(Decimal::parse(u"15.25").value()), 0);
    columnas.Add(QStringLiteral("EXI_Fecha"), QDate(2022, 3, 31), 1);
    EXPECT_EQ(columnas.textoInsert(QStringLiteral("INV_X"), valores),
              QStringLiteral("INSERT INTO INV_X (PRD_Codigo, ALM_Clave, EXI_Costo, EXI_Fecha) VALUES (?, ?, ?, ?)"));
    // The list still held one value from the first call. Four, not five, shows that each call
    // starts it afresh, so values and question marks stay paired.
    ASSERT_EQ(valores.size(), 4);
    EXPECT_EQ(valores.at(1), QVariant(qlonglong(12)));
    EXPECT_EQ(valores.at(2).value<Decimal>(), Decimal::parse(u"15.25").value());
    EXPECT_EQ(valores.at(3), QVariant(QDate(2022, 3, 31)));
}

TEST(CollColumnasTest, UpdateSetsTextAndNumberColumnsUnderTheCallersCondition)
{
    CollColumnas columnas;
    columnas.Add(QStringLiteral("DIR_Nombre"), QStringLiteral("Dirección de O'Higgins"), 1);
    columnas.Add(QStringLiteral("DIR_Memo"), QStringLiteral("fuera"), 2);
    columnas.Add(QStringLiteral("DIR_Nivel"), 3, 0);
    QVariantList valores;
    // DIR_Memo is of kind 2 and drops out of both the text and the values, which leaves two marks
    // for two values. The condition is copied as written and adds no value.
    EXPECT_EQ(columnas.textoUpdate(QStringLiteral("GEN_Direccion"), QStringLiteral("DIR_Clave = 4"), valores),
              QStringLiteral("UPDATE GEN_Direccion SET DIR_Nombre = ?, DIR_Nivel = ? WHERE DIR_Clave = 4"));
    EXPECT_EQ(valores, QVariantList({QStringLiteral("Dirección de O'Higgins"), 3}));
    // Blanks count as no condition, so the statement has no WHERE and would reach every row.
    EXPECT_EQ(columnas.textoUpdate(QStringLiteral("GEN_Direccion"), QStringLiteral("   "), valores),
              QStringLiteral("UPDATE GEN_Direccion SET DIR_Nombre = ?, DIR_Nivel = ?"));
}

TEST(CollColumnasTest, ANumberColumnRefusesTextThatIsNoNumber)
{
    // A number followed by SQL, letters, empty text and a thousands separator. "1,000" is refused
    // outright, not read as 1 or as 1000.
    for (const QString& texto :
         {QStringLiteral("1; DELETE FROM GEN_Empresa"), QStringLiteral("abc"), QString(""), QStringLiteral("1,000")}) {
        SCOPED_TRACE(texto.toStdString());
        CollColumnas columnas;
        columnas.Add(QStringLiteral("ALM_Clave"), texto, 0);
        QVariantList valores;
        // The refusal comes while the text is built, not in Add, which runs outside numeroDe here;
        // both kinds of statement must make the check.
        EXPECT_EQ(numeroDe([&] { columnas.textoInsert(QStringLiteral("INV_Almacen"), valores); }),
                  GLOBALES::ejecucion::TiposNoCoinciden);
        EXPECT_EQ(numeroDe([&] { columnas.textoUpdate(QStringLiteral("INV_Almacen"), {}, valores); }),
                  GLOBALES::ejecucion::TiposNoCoinciden);
    }
}

TEST(CollColumnasTest, KeysAndPositions)
{
    CollColumnas columnas;
    columnas.Add(QStringLiteral("A"), 1, 0);
    columnas.Add(QStringLiteral("B"), 2, 0); // empty keys never collide
    cColumnas& c = columnas.Add(QStringLiteral("C"), 3, 0, QStringLiteral("Costo"));
    // Keys ignore case, so "COSTO" collides with "Costo". The refused pair is not kept: the count
    // stays at 3.
    EXPECT_EQ(numeroDe([&] { columnas.Add(QStringLiteral("D"), 4, 0, QStringLiteral("COSTO")); }),
              GLOBALES::ejecucion::ClaveRepetidaEnColeccion);
    EXPECT_EQ(columnas.Count(), 3);

    c.ValorColumna = 30; // the pair Add returned is the one kept
    EXPECT_EQ(columnas.Item(QStringLiteral("costo")).ValorColumna, QVariant(30));
    // Positions start at 1, so 2 is the second pair added.
    EXPECT_EQ(columnas.Item(2).NombreColumna, QStringLiteral("B"));
    // A position past the end and an unknown key raise different errors, and callers may tell them
    // apart by number.
    EXPECT_EQ(numeroDe([&] { columnas.Item(4); }), GLOBALES::ejecucion::SubindiceFueraDeIntervalo);
    EXPECT_EQ(numeroDe([&] { columnas.Item(QStringLiteral("otra")); }), GLOBALES::ejecucion::LlamadaNoValida);

    // Position 1 takes out A, then the key takes out C in spite of its case; only B is left to
    // iterate over.
    columnas.Remove(1);
    columnas.Remove(QStringLiteral("COSTO"));
    QStringList nombres;
    for (const cColumnas& par : columnas)
        nombres << par.NombreColumna;
    EXPECT_EQ(nombres, QStringList({QStringLiteral("B")}));
    columnas.Add(QStringLiteral("E"), 5, 0, QStringLiteral("costo")); // the key is free again
    EXPECT_EQ(columnas.Item(QStringLiteral("Costo")).NombreColumna, QStringLiteral("E"));
}

} // namespace
