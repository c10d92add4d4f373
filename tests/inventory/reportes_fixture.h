// A company with a small, classified catalogue and a month of stock movements, for the tests of
// the stock reports, which compare their printouts with golden texts (golden.h).
#pragma once

#include "support/golden.h"
#include "inventario_fixture.h"

#include "core/platform/printer.h"
#include "core/sesion/parametros.h"

namespace talvero::test {

// SetUp builds in dependency order: the catalogue keys, then the product rows that point at them,
// then the documents that move those products. The printed pages are compared whole, so changing a
// name, quantity or date here can change the golden text of several reports at once.
class ReportesTest : public InventarioTest {
protected:
    void SetUp() override
    {
        InventarioTest::SetUp();
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OOA950316KT4");
        // Line and subline are both switched on and renamed, which is why the tests speak of
        // capítulo for kPorLinea and partida for kPorSublinea.
        Parametros.EMP_Linea = Parametros.EMP_Slinea = true;
        Parametros.EMP_NomLinea = QStringLiteral("CAPITULO");
        Parametros.EMP_NomSLinea = QStringLiteral("PARTIDA");
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES Y SUMINISTROS');\n"
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2400, 'MATERIALES DE CONSTRUCCIÓN');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2110, 'MATERIALES DE OFICINA');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2160, 'MATERIAL DE LIMPIEZA');\n"
            "INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2400, 2461, 'MATERIAL ELÉCTRICO');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (2, 'LITRO');\n"
            "INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (3, 'METRO');\n"
            "INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (1, 'CONSUMIBLES');\n"
            "INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'PAPELERÍA');\n"
            "INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (2, 'LIMPIEZA');\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (2, 'PAPELERÍA LA ESCUELA');\n"));
        // The codes do not follow the alphabet (A001 HOJAS, A002 CLORO, A003 CABLE), so ordering
        // by description differs from ordering by code. Product 3 has group 0 and type 0, which
        // match none of the rows inserted above, and so stands for an unclassified product.
        clasifica(1, "HOJAS BLANCAS CARTA", 2000, 2110, 1, 1, 1, "A-1", "100", "10", "20");
        clasifica(2, "CLORO LÍQUIDO", 2000, 2160, 2, 2, 1, "B-2", "60", "5", "15");
        clasifica(3, "CABLE THW CAL. 12", 2400, 2461, 3, 0, 0, "C-1", "300", "50", "80");
        clasifica(4, "BOLÍGRAFO AZUL", 2000, 2110, 1, 1, 1, "A-2", "50", "5", "5");
        clasifica(5, "JABÓN LÍQUIDO", 2000, 2160, 2, 2, 1, "B-1", "20", "0", "0");
        // A001 has two suppliers, A002 and A004 one each, A003 and A005 none; a join on this table
        // repeats A001.
        gCnn.execute(QStringLiteral("INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES "
                                    "('A001', 1), ('A001', 2), ('A002', 1), ('A004', 2)"));

        using namespace Inventario;
        // The March documents leave in warehouse 1 product 1 at 100 - 30 = 70, product 2 at 40 -
        // 12 = 28 and product 3 at 120.5 - 45.25 = 75.25, and in warehouse 2 product 1 at 20 and
        // product 5 at 10. Product 4 never moves.
        postea(documento(kEntrada, QDate(2024, 3, 4), 1, 1),
               {renglon(1, "100", "0.85"), renglon(2, "40", "12.50"), renglon(3, "120.5", "8.40")});
        postea(documento(kSalida, QDate(2024, 3, 10), 1, 2), {renglon(1, "30", "0.85"), renglon(2, "12", "12.50")});
        postea(documento(kEntrada, QDate(2024, 3, 15), 2, 3), {renglon(1, "20", "0.90"), renglon(5, "10", "25")});
        postea(documento(kSalida, QDate(2024, 3, 20), 1, 4), {renglon(3, "45.25", "8.40")});
        // The two April documents fall after a cut at 31 March but inside a range that ends on 30
        // April, so they tell the two kinds of filter apart.
        postea(documento(kAjuste, QDate(2024, 4, 2), 1, 5), {renglon(2, "-1", "0", "0")});
        postea(documento(kEntrada, QDate(2024, 4, 5), 1, 6), {renglon(1, "50", "0.80")});
        sPrinter().setSalida({});
    }

    // Updates a product that must already exist: a code without a row changes nothing and raises
    // no error here. The bound values follow the order of the SET list, with the code last for the
    // WHERE. Quantities arrive as text and pass through D, so they never go through a binary
    // double.
    static void clasifica(int p, const char* descripcion, int linea, int sublinea, int unidad, int agrupador,
                          int genero, const char* ubicacion, const char* maximo, const char* minimo,
                          const char* reorden)
    {
        gCnn.execute(
            QStringLiteral("UPDATE GEN_Producto SET PRD_Descripcion = ?, LIN_Clave = ?, SLI_Clave = ?, "
                           "PRD_UnidadCompra = ?, AGP_Clave = ?, TIP_Clave = ?, PRD_Ubicacion = ?, PRD_Maximo = ?, "
                           "PRD_Minimo = ?, PRD_Reorden = ?, PRD_CodigoProveedor = ? WHERE PRD_Codigo = ?"),
            {QString::fromUtf8(descripcion), linea, sublinea, unidad, agrupador, genero, QString::fromLatin1(ubicacion),
             QVariant::fromValue(D(maximo)), QVariant::fromValue(D(minimo)), QVariant::fromValue(D(reorden)),
             QStringLiteral("P-%1").arg(p), codigo(p)});
    }

    static QString impreso() { return ImpresoActual(); }
    static void comparaConGolden(const QString& nombre) { ComparaConGolden(nombre); }
};

} // namespace talvero::test
