// The comparison table, both engines: the group's load and its notices, the award as a table,
// rows matched by line number, one and two blocks as golden texts, the customer's two-decimal
// masks, the first print's moment kept on a reprint, and the staff of the signatures dialog.
#include "core/servicios/rgenerales.h"
#include "cotizaciones_fixture.h"
#include "purchasing/cuadrocot.h"
#include "support/decimales.h"

namespace talvero::test {
namespace {

using namespace CuadroCotizaciones;

// Runs Adjudica on tables built in memory, with no database. Each case is a single product row
// with one column per supplier. The expected winner is a column position counted from 0, and -1
// means that nobody wins the row.
TEST(AdjudicacionTest, TheLowestPriceAboveZeroWinsTheRow)
{
    // A std::nullopt in valores stands for a supplier with no line for the product, which is a
    // different case from a line priced at 0. Neither may win the row.
    struct Caso {
        const char* nombre;
        QList<std::optional<std::pair<const char*, const char*>>> valores; // price, amount per column
        int elegida;
        const char *subtotal, *impuesto;
    };
    const auto v = [](const char* precio, const char* importe) {
        return std::optional<std::pair<const char*, const char*>>({precio, importe});
    };
    // In the first case the 0 of column 0 is passed over and 11 beats 12.50, so column 2 wins with
    // 110 and its tax of 110 x 16 / 100 = 17.6. In the tie, columns 0 and 2 both offer 11 and the
    // earlier one keeps the row.
    const Caso casos[] = {
        {"sin precio en la primera", {v("0", "0"), v("12.50", "125"), v("11", "110")}, 2, "110", "17.6"},
        {"empate", {v("11", "110"), v("12", "120"), v("11", "110")}, 0, "110", "17.6"},
        {"ninguna", {v("0", "0"), v("0", "0"), std::nullopt}, -1, "0", "0"},
        {"sin renglon en la mas barata", {v("20", "200"), std::nullopt, v("21", "210")}, 0, "200", "32"},
        // The lowest price whose amount is 0 is chosen but counts for nothing.
        {"importe cero", {v("5", "0"), v("6", "60")}, 0, "0", "0"},
    };
    for (const Caso& c : casos) {
        Grupo g;
        g.renglones.resize(1);
        QList<Columna> columnas;
        for (const auto& valor : c.valores) {
            Columna col;
            col.valores.resize(1);
            // A missing answer still adds a column with its one row, just without setting hay.
            // Skipping the column instead would shift the later ones, and elegida would no longer
            // point at the expected supplier.
            if (valor) {
                col.valores[0].hay = true;
                col.valores[0].precio = D(valor->first);
                col.valores[0].importe = D(valor->second);
                col.valores[0].impuesto = rGenerales::Redondea2(col.valores[0].importe * Decimal(16) / Decimal(100));
            }
            columnas << col;
        }
        // The group contributes nothing here but its number of rows; prices, amounts and taxes
        // come from the columns.
        const Adjudicacion a = Adjudica(g, columnas);
        EXPECT_EQ(a.elegida.first(), c.elegida) << c.nombre;
        EXPECT_EQ(a.subtotal, D(c.subtotal)) << c.nombre;
        EXPECT_EQ(a.impuesto, D(c.impuesto)) << c.nombre;
    }
}

class CuadroCotizacionesTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        CotizacionesDbTest::SetUp();
        // The tests below count on this group being consecutive 57, group 1, with quotations 1 to
        // 3 of three lines each.
        generaGrupo();
        // Type 1 with key 7 is the row PreparadorPorNombre has to find in the staff test. The
        // accents matter there, and the same name signs the printed tables.
        gCnn.execute(QStringLiteral("INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES "
                                    "(1, 7, 'JOSÉ LÓPEZ')"));
    }
    // Supplier n's answer to a line: its price, brand and days, amount and 16 % tax.
    static void responde(int numero, int renglon, const char* precio, const QString& marca, int dias)
    {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT SCOC_Cantidad FROM COM_SolicCOTD WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 AND "
                           "SCOC_Numero = ? AND SCOC_Renglon = ?"),
            {numero, renglon});
        // The tax is taken on the amount once rounded, and the total is the sum of both. Ten units
        // at 12.50 give 125, a tax of 20 and a total of 145.
        const Decimal importe = rGenerales::Redondea2(MenuModulo::NzDecimal(rs.value(0)) * D(precio));
        const Decimal impuesto = rGenerales::Redondea2(importe * Decimal(16) / Decimal(100));
        gCnn.execute(
            QStringLiteral("UPDATE COM_SolicCOTD SET SCOC_PrecioUNITARIO = ?, SCOC_Importe = ?, SCOC_Impuesto = "
                           "?, SCOC_Total = ?, SCOC_Marca = ?, SCOC_TiempoENT = ? WHERE SMSC_ConsecCOM = 57 AND "
                           "SCOC_Grupo = 1 AND SCOC_Numero = ? AND SCOC_Renglon = ?"),
            {QVariant::fromValue(D(precio)), QVariant::fromValue(importe), QVariant::fromValue(impuesto),
             QVariant::fromValue(importe + impuesto), marca, dias, numero, renglon});
    }
    static void senala(int numero, const QString& cotizo, const QString& observaciones = QStringLiteral(""))
    {
        // SCOC_SenCuadro = 1 marks the quotation for the table. While no quotation of the group
        // has it, CargaGrupo answers SinSenalar.
        gCnn.execute(
            QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_SenCuadro = 1, SCOC_Cotizo = ?, SCOC_Observaciones = "
                           "? WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 AND SCOC_Numero = ?"),
            {cotizo, observaciones, numero});
    }
    // Answers of suppliers 1 to 3: quotation 1 prices nothing of A-100, 2 and 3 compete.
    void contestaGrupo()
    {
        responde(1, 2, "150", QStringLiteral("DEACERO"), 3);
        responde(1, 3, "95", QStringLiteral("AMANCO"), 10);
        responde(2, 1, "12.50", QStringLiteral("TOLTECA"), 2);
        responde(2, 2, "150", QStringLiteral("SIMEC"), 5);
        responde(3, 1, "11", QStringLiteral("APASCO"), 1);
        responde(3, 3, "99.5", QStringLiteral("REXOLIT"), 7);
        senala(1, QStringLiteral("ANA GIL"), QStringLiteral("ENTREGA INMEDIATA"));
        senala(2, QStringLiteral("MARIO SOTO"));
        senala(3, QStringLiteral("LUZ PAZ"));
    }
    Grupo carga()
    {
        Grupo g;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed load the caller still receives g.
        EXPECT_EQ(CargaGrupo(57, 1, QDate(2024, 5, 20), g), Carga::Cargado);
        return g;
    }

    // The first text must end up in SCOC_ElabCuadro and the last one in SCOC_ObseCuadro of the
    // quotations, as the one block test checks.
    const Firmas firmas{QStringLiteral("JOSÉ LÓPEZ"), QStringLiteral("ING. RAÚL DÍAZ"),
                        QStringLiteral("SE RECOMIENDA ADJUDICAR POR PARTIDA")};
};

TEST_F(CuadroCotizacionesTest, AGroupIsLoadedOnlyWithAnswersMarkedForTheTable)
{
    EXPECT_FALSE(ConsecutivoExiste(58));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No existe ese número CONSECUTIVO asignado por COMPRAS, Verifique..."));
    EXPECT_TRUE(ConsecutivoExiste(57));
    Grupo g;
    EXPECT_EQ(CargaGrupo(57, 2, QDate(2024, 5, 20), g), Carga::NoExiste);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No existe ese número de GRUPO para el CONSECUTIVO de COMPRAS, Verifique..."));
    // The group exists by now but none of its quotations is marked, so this has to run before
    // contestaGrupo.
    EXPECT_EQ(CargaGrupo(57, 1, QDate(2024, 5, 20), g), Carga::SinSenalar);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No hay Solicitudes de Cotización señaladas para generar cuadro de "
                                                    "cotizaciones para ese GRUPO..."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("SEÑALAR COTIZACIONES"));

    contestaGrupo();
    // Drops the notices of the refused loads, so the empty list below speaks for the successful
    // load alone.
    ui.clear();
    g = carga();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(g.yaHecho);
    // Fatal on purpose: the checks that follow index the three rows directly.
    ASSERT_EQ(g.renglones.size(), 3);
    EXPECT_EQ(g.renglones[2].codigo, QStringLiteral("C-300"));
    EXPECT_EQ(g.renglones[2].unidad, QStringLiteral("METROS LINEALES"));
    EXPECT_EQ(g.renglones[1].cantidad, D("25.5"));
    EXPECT_EQ(g.renglones[0].textoImpresion, QStringLiteral("A-100 CEMENTO GRIS 50 KG"));
    EXPECT_EQ(g.renglones[0].cuenta, QString()); // without the accounting link
    EXPECT_EQ(g.solicitud, kFolio);
    EXPECT_EQ(g.textoCuenta, QStringLiteral("5101 - 01 02 03"));
    EXPECT_EQ(g.direccion, QStringLiteral("OBRAS PUBLICAS / ING. LUIS MORA"));
    EXPECT_EQ(g.departamento, QStringLiteral("MANTENIMIENTO / ARQ. ANA RUIZ"));

    // With the accounting link the account loses its first level.
    Parametros.EMP_EnlaceContable = true;
    // Levels of 4, 3 and 3 digits: without the first four, the two groups of three remain, 246
    // 001.
    gNivelesCuenta = {4, 3, 3};
    // The group is loaded again because the load is what fills cuenta, and g was read with the
    // link off.
    EXPECT_EQ(carga().renglones[0].cuenta, QStringLiteral("246 001"));

    // An order issued from one of the group's quotations is announced.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SMSC_FolioORC = 5001 WHERE SCOC_Numero = 2"));
    ui.clear();
    EXPECT_TRUE(carga().yaHecho);
    // The quotation is named by consecutive, group and number, 57-1-2. The two blanks and the four
    // dots are part of the expected text.
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Ya se generó LA ORDEN DE COMPRA 5001 para la cotización 57-1-2  de "
                             "este grupo de cotizaciones...."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("MENSAJE"));
}

TEST_F(CuadroCotizacionesTest, RowsAreMatchedByLineNumber)
{
    contestaGrupo();
    // Quotation 2 lost its first line: its column keeps row 1 empty and row 2 in row 2.
    gCnn.execute(QStringLiteral("DELETE FROM COM_SolicCOTD WHERE SCOC_Numero = 2 AND SCOC_Renglon = 1"));
    // The group still has its three rows after the deletion, since quotations 1 and 3 keep their
    // lines. Its row order is what the columns are matched against.
    const Grupo g = carga();
    const QList<Columna> columnas = RecolectaColumnas(g);
    ASSERT_EQ(columnas.size(), 3);
    EXPECT_FALSE(columnas[1].valores[0].hay);
    EXPECT_TRUE(columnas[1].valores[1].hay);
    EXPECT_EQ(columnas[1].valores[1].marca, QStringLiteral("SIMEC"));
    EXPECT_EQ(columnas[1].sumaImporte, D("3825")); // 25.5 x 150 only
    EXPECT_EQ(columnas[2].valores[0].precio, D("11"));
    EXPECT_EQ(columnas[2].textoCotizacion, QStringLiteral("Cotización No.: 57-1-3"));
    EXPECT_EQ(columnas[0].cotizo, QStringLiteral("ANA GIL"));
    EXPECT_EQ(columnas[0].telefono, QStringLiteral("442 100 0001"));
    EXPECT_EQ(columnas[0].moneda, QStringLiteral("PESOS"));
    EXPECT_TRUE(columnas[0].pago1.isEmpty()); // no terms stored
    const Adjudicacion a = Adjudica(g, columnas);
    // Row 1 goes to position 2, because quotation 1 has no price there and quotation 2 has no
    // line. Rows 2 and 3 go to position 0, by the tie at 150 and by 95 against 99.5. The amounts
    // add up to 4315.
    EXPECT_EQ(a.elegida, (QList<int>{2, 0, 0}));
    EXPECT_EQ(a.subtotal, D("110") + D("3825") + D("380"));
}

TEST_F(CuadroCotizacionesTest, OneBlockPrintsAndMarksTheQuotations)
{
    contestaGrupo();
    Grupo g = carga();
    // The moment is passed in, so the stored marks can be compared to the second.
    ASSERT_TRUE(Imprime(g, firmas, QDateTime(QDate(2024, 5, 20), QTime(12, 30, 15))));
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("cuadro_cotizaciones.txt"), trabajos.first().pageText(1));

    const db::Recordset marcas = gCnn.execute(
        QStringLiteral("SELECT SCOC_ElabCuadro, SCOC_ObseCuadro, SCOC_FechaCuadro, SCOC_HoraCuadro FROM COM_SolicCOTC "
                       "WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 ORDER BY SCOC_Numero"));
    ASSERT_EQ(marcas.recordCount(), 3);
    // All three quotations of the group receive the same marks, including the ones that win no
    // row. The date column holds midnight, while the time column holds the day and the time
    // together.
    for (const QVariantList& m : marcas.rows()) {
        EXPECT_EQ(m.at(0).toString(), QStringLiteral("JOSÉ LÓPEZ"));
        EXPECT_EQ(m.at(1).toString(), QStringLiteral("SE RECOMIENDA ADJUDICAR POR PARTIDA"));
        EXPECT_EQ(m.at(2).toDateTime(), QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
        EXPECT_EQ(m.at(3).toDateTime(), QDateTime(QDate(2024, 5, 20), QTime(12, 30, 15)));
    }

    // A reprint announces the first print, rewrites who prepared it and keeps its moment.
    ui.clear();
    Grupo otra = carga();
    EXPECT_TRUE(otra.yaHecho);
    EXPECT_EQ(otra.elaboro, QStringLiteral("JOSÉ LÓPEZ"));
    // The notice shows the seconds as 00 although 12:30:15 is stored; the check after the reprint
    // confirms that the 15 is still there.
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Ya se imprimió el CUADRO DE COTIZACIONES con fecha 20/May/2024 12:30:00"));
    Firmas otras = firmas;
    // The apostrophe also shows that a name with a quote in it reaches the database whole.
    otras.elaboro = QStringLiteral("O'CONNOR");
    // Printed with a later day and time on purpose: were the moment rewritten, SCOC_HoraCuadro
    // would now read 1 June at 9:00.
    ASSERT_TRUE(Imprime(otra, otras, QDateTime(QDate(2024, 6, 1), QTime(9, 0))));
    const db::Recordset despues = gCnn.execute(
        QStringLiteral("SELECT SCOC_ElabCuadro, SCOC_HoraCuadro FROM COM_SolicCOTC WHERE SCOC_Numero = 3"));
    EXPECT_EQ(despues.value(0).toString(), QStringLiteral("O'CONNOR"));
    EXPECT_EQ(despues.value(1).toDateTime(), QDateTime(QDate(2024, 5, 20), QTime(12, 30, 15)));
}

TEST_F(CuadroCotizacionesTest, FourAnswersOrMorePrintASecondBlock)
{
    contestaGrupo();
    // Suppliers 4 and 5 answer in quotations 4 and 5 of the same group.
    for (int numero = 4; numero <= 5; ++numero) {
        gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                    "SMSC_Consecutivo, SCOC_SenCuadro, SCOC_Cotizo, SCOC_Observaciones) VALUES "
                                    "(57, 1, ?, ?, ?, 1, 'LIC. PEREA', 'PRECIO FIJO HASTA JUNIO')"),
                     {numero, numero, kFolio});
        // Copies the lines of quotation 1 with their quantities but without prices. The lines must
        // exist before responde, which reads the quantity from them and then updates them.
        for (int renglon = 1; renglon <= 3; ++renglon)
            gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, "
                                        "SCOC_Renglon, PRD_Codigo, SMSD_Descripcion, SCOC_Cantidad) SELECT "
                                        "SMSC_ConsecCOM, SCOC_Grupo, ?, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion, "
                                        "SCOC_Cantidad FROM COM_SolicCOTD WHERE SCOC_Numero = 1 AND SCOC_Renglon = ?"),
                         {numero, renglon});
    }
    responde(4, 1, "10.75", QStringLiteral("CRUZ AZUL"), 4);
    responde(5, 2, "149", QStringLiteral("TERNIUM"), 6);
    Grupo g = carga();
    ASSERT_TRUE(Imprime(g, firmas, QDateTime(QDate(2024, 5, 20), QTime(12, 30))));
    ASSERT_EQ(trabajos.size(), 1);
    QString texto;
    // Pages are counted from 1. The form feed after each one makes the place of the page breaks
    // part of the golden text.
    for (int pagina = 1; pagina <= trabajos.first().pages.size(); ++pagina)
        texto += trabajos.first().pageText(pagina) + QStringLiteral("\n\f\n");
    comparaConGolden(QStringLiteral("cuadro_cotizaciones_dos_bloques.txt"), texto);
}

// A product's text longer than its place stops a blank short of the account and goes on under
// itself between words: nothing runs into the account, no letter is lost.
TEST_F(CuadroCotizacionesTest, ALongProductTextStopsShortOfTheAccount)
{
    contestaGrupo();
    Parametros.EMP_EnlaceContable = true;
    gNivelesCuenta = {4, 3, 3};
    Grupo g = carga();
    ASSERT_EQ(g.renglones[0].cuenta, QStringLiteral("246 001"));
    const QString texto = QStringLiteral("A-100 CEMENTO GRIS PORTLAND COMPUESTO 50 KG TIPO CPC 30R EN SACO");
    // Replaced in the loaded group and not in the database, since Imprime prints the text it finds
    // in the row. At 64 characters it does not fit before the account.
    g.renglones[0].textoImpresion = texto;
    ASSERT_TRUE(Imprime(g, firmas, QDateTime(QDate(2024, 5, 20), QTime(12, 30, 15))));
    ASSERT_EQ(trabajos.size(), 1);
    const QStringList lineas = trabajos.first().pageText(1).split(u'\n');
    qsizetype fila = 0;
    while (fila < lineas.size() && !lineas.at(fila).startsWith(QStringLiteral("   10.00 A-100")))
        ++fila;
    // Covers two cases at once: the row was not found, which leaves fila at the end of the list,
    // or it has no line under it to read.
    ASSERT_LT(fila + 1, lineas.size());
    const QString& primera = lineas.at(fila);
    const qsizetype cuenta = primera.indexOf(QStringLiteral("246 001"));
    ASSERT_GT(cuenta, 0) << primera.toStdString();
    EXPECT_EQ(primera.at(cuenta - 1), u' ') << primera.toStdString();
    // The words, in order, over the row and the line under it.
    const QString impreso = (primera.mid(9, cuenta - 9) + lineas.at(fila + 1).left(56)).simplified();
    // The text starts at position 9, after the quantity "   10.00" and a blank. simplified() folds
    // the padding between the two pieces into one blank, so a word broken across the lines would
    // show a blank inside it and fail here.
    EXPECT_EQ(impreso, texto);
}

TEST_F(CuadroCotizacionesTest, ZorumasPricesWithTwoDecimalsAndNoAwardTotals)
{
    contestaGrupo();
    // The company name selects the masks, so it has to be in place before Imprime runs.
    DBINSGRAL.CIANOM = QStringLiteral("AGUAS DE ZORUMAS");
    Grupo g = carga();
    ASSERT_TRUE(Imprime(g, firmas, QDateTime(QDate(2024, 5, 20), QTime(12, 30))));
    const QString texto = trabajos.first().pageText(1);
    // The blanks on both sides pin the width: a price printed as 12.5000 would not match.
    EXPECT_TRUE(texto.contains(QStringLiteral("        12.50 ")));
    EXPECT_FALSE(texto.contains(QStringLiteral("12.5000")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SubTotal:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Elaboró")));
}

TEST_F(CuadroCotizacionesTest, StaffNamesCompareWithoutCaseAndAuthorisersAreKept)
{
    // Outer blanks and letter case are ignored, but accents count. The pair returned carries the
    // key and the name as stored, not as typed.
    const auto preparador = PreparadorPorNombre(QStringLiteral("  josé lópez "));
    ASSERT_TRUE(preparador.has_value());
    EXPECT_EQ(preparador->first, 7);
    EXPECT_EQ(preparador->second, QStringLiteral("JOSÉ LÓPEZ"));
    EXPECT_FALSE(PreparadorPorNombre(QStringLiteral("JOSE LOPEZ")).has_value()); // another name
    // A new authoriser is stored as typed; a correction of an existing one in capitals.
    ASSERT_TRUE(GuardaAutorizador(3, QStringLiteral("ing. raúl d'arcy ")));
    EXPECT_EQ(NombrePersona(3, 2), QStringLiteral("ing. raúl d'arcy"));
    // Type and key identify a person together: key 3 exists as type 2, the authorisers, and not as
    // type 1.
    EXPECT_FALSE(NombrePersona(3, 1).has_value());
    ASSERT_TRUE(GuardaAutorizador(3, QStringLiteral("ing. raúl díaz")));
    EXPECT_EQ(NombrePersona(3, 2), QStringLiteral("ING. RAÚL DÍAZ"));
    // Still one row, so the second save rewrote key 3 instead of adding another authoriser.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_PersonalCOMPRAS WHERE PCO_Tipo = 2")), 1);
}

} // namespace
} // namespace talvero::test
