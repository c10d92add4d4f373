// The journal-entry writer with a line source of the test's own: entry numbers, concept and
// amount lines, fiscal rows, two-source postings, the checks before anything is written, the
// cancel between days, and two workstations posting at once on the server kind.
#include "polizas_fixture.h"

#include "accounting/numerospoliza.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/procedures.h"

#include <QMap>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

// A line of the test's sources.
struct L {
    // Every cell is a QVariant so that a test can hand the writer a null, a text or a number in
    // any column. The braces used in the tests fill these members by position, so changing the
    // order changes the meaning of each case.
    QVariant cuenta, ccosto, concepto, tipo, total, senal, datosSAT;
};

// The two sources are procedures registered in SetUp that answer out of fuentes. A test loads days
// with lineas(), adjusts prueba, runs the writer and then reads the journal tables back through
// conta.
class EscritorPolizasTest : public PolizasTest {
protected:
    void SetUp() override
    {
        PolizasTest::SetUp();
        for (const char* nombre : {"PRU_LineasPoliza", "PRU_Abonos"}) {
            const QString n = QString::fromLatin1(nombre);
            // n is captured by value so that each procedure finds its own lines. The lines are
            // looked up at call time through this, so a test may set them after SetUp has
            // registered the procedures.
            db::registerProcedure(n, [this, n](db::Connection&, const QVariantList& args) {
                const QDate dia = MenuModulo::NzFecha(args.value(0)).date();
                // Both sources log into the same list, and a day without lines is logged too, so a
                // test can tell a day that was asked and found empty from one never reached.
                llamadas << dia;
                QList<QVariantList> filas;
                // value() answers an empty list for an unknown source or day, so a day nobody
                // loaded gives a recordset with its columns and no rows.
                for (const L& l : fuentes.value(n).value(dia))
                    filas.append({l.cuenta, l.ccosto, l.concepto, l.tipo, l.total, l.senal, l.datosSAT});
                // The names must follow the order in which the cells are appended above, since the
                // rows carry values only.
                return db::Recordset({"Cuenta", "CentroCosto", "Concepto", "tipo", "TOTAL", "Senal", "DatosSAT"},
                                     filas);
            });
        }
        prueba.operacion = QStringLiteral("GenerarPoliza");
        prueba.ventana = QStringLiteral("Cont_PolizaPrueba");
        prueba.titulo = QStringLiteral("Prueba de pólizas");
        prueba.fuente = QStringLiteral("PRU_LineasPoliza");
        // The leading space matters: the number of entries is put right before this text, as in "2
        // Pólizas de entrada generada correctamente".
        prueba.textoExito = QStringLiteral(" Pólizas de entrada generada correctamente");
    }

    void lineas(const QDate& dia, const QList<L>& l, const char* fuente = "PRU_LineasPoliza")
    {
        // This replaces the list, so a second call for the same source and day drops the lines of
        // the first.
        fuentes[QString::fromLatin1(fuente)][dia] = l;
    }
    // The source's "C" is written as "D" in the journal and its "A" as "H"; the expected lines
    // further down show the journal's letters.
    static L cargo(const char* cuenta, const char* total) { return {cuenta, "", "MOV", "C", v(total), "", ""}; }
    static L abono(const char* cuenta, const char* total) { return {cuenta, "", "MOV", "A", v(total), "", ""}; }

    // A journal line taken by another workstation (or an earlier run), on its own connection.
    void ocupada(int numero, const QDate& dia, int usuario = 1, const QString& tipo = QStringLiteral("D"))
    {
        // One concept row (PCNC1 0, PCNC2 1) without amount lines is enough to make the number
        // count as taken.
        conta->ejecuta(
            QStringLiteral("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCNC1, PCNC2, "
                           "PMUSUARIO) VALUES ('', ?, ?, ?, ?, 0, 1, ?)"),
            {dia.month(), tipo, numero, dt(dia), usuario});
    }

    DefinicionPoliza prueba;
    // Keyed by procedure name, then by day.
    QMap<QString, QMap<QDate, QList<L>>> fuentes;
    QList<QDate> llamadas;
};

// The run starts at 5. Numbers 5 and 6 belong to user 1, so 4 March gets 7; 5 March has no lines
// and uses up no number, so 6 March gets 8.
TEST_F(EscritorPolizasTest, TakenNumbersAreSkippedAndDaysWithoutLinesTakeNone)
{
    // These two lie in January and February while the run is in March: a number is taken for the
    // user whatever the month of its entry.
    ocupada(5, QDate(2024, 1, 31));
    ocupada(6, QDate(2024, 2, 1));
    ocupada(7, QDate(2024, 3, 1), 2); // another user's number 7 does not count
    lineas(QDate(2024, 3, 4), {cargo("5121 001 001", "100"), abono("2112 001 001", "100")});
    lineas(QDate(2024, 3, 6), {cargo("5121 001 001", "40"), abono("2112 001 001", "40")});

    const ResultadoPoliza r =
        GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("5"), QDate(2024, 3, 4), QDate(2024, 3, 6)));

    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(r.numeros, (QList<qint32>{7, 8}));
    EXPECT_EQ(llamadas, (QList<QDate>{QDate(2024, 3, 4), QDate(2024, 3, 5), QDate(2024, 3, 6)}));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("2 Pólizas de entrada generada correctamente")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Prueba de pólizas"));
    // Three rows make the entry: one for the concept and one for each of the two amount lines.
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 8 AND PFEC = ?"),
                          {dt(QDate(2024, 3, 6))}),
              3);
    // The company knows each entry; nothing is left pending.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_Ventana = 'Cont_PolizaPrueba' "
                                    "AND CPG_TipoDocumento = 0")),
              2);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
    // The run must close the accounting link it opened, even though it succeeded.
    EXPECT_FALSE(gCnnContable.isOpen());
    EXPECT_FALSE(gConexionContablePermanente);
}

TEST_F(EscritorPolizasTest, TheConceptIsWrittenInPiecesOfThirtyCharacters)
{
    struct Caso {
        QString concepto;
        QStringList lineas;
    };
    const QString treinta = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // 31 characters give a piece of 30 and one of 1. An empty concept still gets its one row. The
    // last case has 305 characters: ten full pieces are written and "SOBRA" is dropped.
    const QList<Caso> casos{
        {treinta + QStringLiteral("4"), {treinta, QStringLiteral("4")}},
        {QStringLiteral("  CORTO  "), {QStringLiteral("  CORTO  ")}}, // as typed when it fits
        {QString(), {QString()}},
        {treinta.repeated(10) + QStringLiteral("SOBRA"), QStringList(10, treinta)},
    };
    // The counter serves as entry number and as day of April, so each case has its own lines and
    // its rows can be picked out by PNPOL.
    int numero = 1;
    for (const Caso& c : casos) {
        const QDate dia(2024, 4, numero);
        lineas(dia, {cargo("5121 001 001", "1"), abono("2112 001 001", "1")});
        EntradaPoliza e = entradaPoliza(QString::number(numero), dia, dia, c.concepto);
        ASSERT_EQ(GeneraPolizasDiarias(prueba, e).numeros, QList<qint32>{numero}) << c.concepto.toStdString();
        QStringList escritas;
        // PCNC1 = 0 selects the concept rows, and PCNC2 numbers their pieces from 1.
        for (db::Recordset rs =
                 conta->ejecuta(QStringLiteral("SELECT PCONC, PCNC2 FROM \"Polizas Diario\" WHERE PNPOL = ? "
                                               "AND PCNC1 = 0 ORDER BY PCNC2"),
                                {numero});
             !rs.eof(); rs.moveNext()) {
            escritas << rs.value(0).toString();
            EXPECT_EQ(rs.value(1).toInt(), escritas.size());
        }
        EXPECT_EQ(escritas, c.lineas) << c.concepto.toStdString();
        ++numero;
    }
}

TEST_F(EscritorPolizasTest, AmountLinesRoundSideAndCountAsTheSourceSays)
{
    prueba.conSenal = true;
    prueba.conDatosSAT = true;
    const QDate dia(2024, 3, 7);
    // Numbers go to the lines as 1, 2, 3, none, 4. The "X" line uses up 3 without being written
    // and the zero line uses up nothing, so the journal shows 1, 2 and 4. Sign is kept (-100.004
    // becomes -100.00), halves round away from zero (2.675 becomes 2.68), account and cost centre
    // lose their outer spaces, and nulls become empty text.
    lineas(dia, {
                    {"5121 001 001 ", " 01 001", "", "C", v("-100.004"), "S1", "UUID-1|RFC|10.00"},
                    {QVariant(), QVariant(), "PROVEEDOR", "A", v("2.675"), QVariant(), "||NO"},
                    {"9999", "", "OTRO", "X", v("5"), "", "UUID-3"},         // counted, no line
                    {"5121 001 002", "", "CERO", "C", v("0"), "", "UUID-4"}, // passed over whole
                    {"2112 001 001", "", "PROVEEDOR", "A", v("10"), "S5", ""},
                });
    const ResultadoPoliza r =
        GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("3"), dia, dia, QStringLiteral("COMPRAS DE MARZO")));
    ASSERT_EQ(r.numeros, QList<qint32>{3});
    EXPECT_EQ(diario(), (QStringList{
                            QStringLiteral("3 0,1 |||0.00|COMPRAS DE MARZO"),
                            QStringLiteral("3 1,0 D|5121 001 001|01 001|-100.00|COMPRAS DE MARZO"),
                            QStringLiteral("3 2,0 H|||2.68|PROVEEDOR"),
                            QStringLiteral("3 4,0 H|2112 001 001||10.00|PROVEEDOR"),
                        }));
    db::Recordset rs =
        conta->ejecuta(QStringLiteral("SELECT PBCU, PMES, PTPOL, PMUSUARIO, PFEC, PMFECHA, FECPAGO, PCONCILIA "
                                      "FROM \"Polizas Diario\" WHERE PCNC1 = 1"));
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("S1"));
    EXPECT_EQ(rs.value(1).toInt(), 3);
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("D"));
    EXPECT_EQ(rs.value(3).toInt(), 1);
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(4)), dt(dia));
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(5)), dt(QDate::currentDate()));
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(6)), dt(QDate(1900, 1, 1)));
    EXPECT_EQ(rs.value(7).toString(), QString());
    // Fiscal rows follow every counted line whose data does not begin with "||".
    QStringList fiscales;
    for (db::Recordset f =
             conta->ejecuta(QStringLiteral("SELECT DTP_PCNC1, DTP_Datos, DTP_TipoTransaccion, DTP_Consecutivo, "
                                           "DTP_MES, DTP_PNPOL FROM \"Polizas Diario DatosSAT\" ORDER BY DTP_PCNC1"));
         !f.eof(); f.moveNext())
        fiscales << QStringLiteral("%1 %2 %3%4 %5/%6")
                        .arg(f.value(0).toInt())
                        .arg(f.value(1).toString(), f.value(2).toString())
                        .arg(f.value(3).toInt())
                        .arg(f.value(4).toInt())
                        .arg(f.value(5).toInt());
    EXPECT_EQ(fiscales, (QStringList{QStringLiteral("1 UUID-1|RFC|10.00 X1 3/3"), QStringLiteral("3 UUID-3 X1 3/3")}));

    // Without the mark column PBCU stays empty, and no fiscal rows are written.
    prueba.conSenal = false;
    prueba.conDatosSAT = false;
    // The source still supplies a mark and fiscal data here, so it is the definition's two
    // switches, not the data, that keep them out.
    lineas(dia.addDays(1), {{"1", "", "", "C", v("1"), "S9", "UUID-9"}});
    GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("4"), dia.addDays(1), dia.addDays(1)));
    EXPECT_EQ(
        conta->ejecuta(QStringLiteral("SELECT PBCU FROM \"Polizas Diario\" WHERE PNPOL = 4 AND PCNC1 = 1")).value(0),
        QStringLiteral(""));
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario DatosSAT\" WHERE DTP_PNPOL = 4")), 0);
}

// An entry's lines and fiscal rows go in few statements of many rows: 300 lines cross the
// statements' boundaries on either engine, and each line arrives once, numbered and with its own
// amount, and so does each fiscal row.
TEST_F(EscritorPolizasTest, AnEntryOfManyLinesArrivesWholeAcrossItsStatements)
{
    prueba.conDatosSAT = true;
    const QDate dia(2024, 3, 12);
    constexpr int kLineas = 300;
    QList<L> muchas;
    // Odd lines are debits and even ones credits, the amount equals the line number, and every
    // third line carries fiscal data, which makes 100 fiscal rows. A lost, repeated or swapped row
    // therefore shows up in the comparison.
    for (int i = 1; i <= kLineas; ++i)
        muchas.append({"5121 001 001", "", QStringLiteral("LINEA %1").arg(i), i % 2 ? "C" : "A",
                       v(QByteArray::number(i).constData()), "",
                       i % 3 ? QVariant() : QVariant(QStringLiteral("UUID-%1").arg(i))});
    lineas(dia, muchas);
    ASSERT_EQ(GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("9"), dia, dia)).numeros, QList<qint32>{9});
    QStringList esperadas{QStringLiteral("9 0,1 |||0.00|POLIZA DEL DIA")}, fiscales;
    for (int i = 1; i <= kLineas; ++i) {
        esperadas << QStringLiteral("9 %1,0 %2|5121 001 001||%1.00|LINEA %1")
                         .arg(i)
                         .arg(i % 2 ? QStringLiteral("D") : QStringLiteral("H"));
        if (i % 3 == 0) fiscales << QStringLiteral("%1 UUID-%1").arg(i);
    }
    EXPECT_EQ(diario(), esperadas);
    QStringList escritas;
    for (db::Recordset f = conta->ejecuta(QStringLiteral("SELECT DTP_PCNC1, DTP_Datos FROM \"Polizas Diario DatosSAT\" "
                                                         "WHERE DTP_PNPOL = 9 ORDER BY DTP_PCNC1"));
         !f.eof(); f.moveNext())
        escritas << QStringLiteral("%1 %2").arg(f.value(0).toInt()).arg(f.value(1).toString());
    EXPECT_EQ(escritas, fiscales);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
}

// Only the first row's total decides: the second line's 10 is not posted either. The run still
// counts as finished, but takes no number and tells the user there was nothing to process.
TEST_F(EscritorPolizasTest, ADayWhoseFirstTotalIsNullIsPassedOver)
{
    const QDate dia(2024, 3, 8);
    lineas(dia, {{"5121", "", "", "C", QVariant(), "", ""}, cargo("5121", "10")});
    const ResultadoPoliza r = GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("1"), dia, dia));
    EXPECT_TRUE(r.terminada);
    EXPECT_TRUE(r.numeros.isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se encontro información que procesar.")});
    EXPECT_TRUE(polizas().isEmpty());
}

// The side comes from the source, so tipo stays empty. All lines share PCNC1 1 and PCNC2 runs on
// across both sources. Credits lose their cost centre. Amount lines drop apostrophes while the
// concept row keeps them, and the blank concept of the second debit falls back to the entry's.
TEST_F(EscritorPolizasTest, TwoSourcePostingsDebitTheFirstAndCreditTheSecond)
{
    prueba.fuenteAbonos = QStringLiteral("PRU_Abonos");
    prueba.conSenal = true; // two-source postings never carry a mark in the table; the column still says
    const QDate dia(2024, 3, 11);
    lineas(dia, {{"5121 001 001", "01 001", "SALIDA D'ARTE", "", v("50"), "", ""},
                 {"5121 001 002", "01 002", "  ", "", v("25"), "", ""}});
    lineas(dia, {{"1115 001 001", "01 001", "ALMACEN", "", v("75"), "", ""}}, "PRU_Abonos");
    GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("1"), dia, dia, QStringLiteral("SALIDAS D'ALMACEN")));
    EXPECT_EQ(diario(), (QStringList{
                            QStringLiteral("1 0,1 |||0.00|SALIDAS D'ALMACEN"),
                            QStringLiteral("1 1,1 D|5121 001 001|01 001|50.00|SALIDA DARTE"),
                            QStringLiteral("1 1,2 D|5121 001 002|01 002|25.00|SALIDAS DALMACEN"),
                            QStringLiteral("1 1,3 H|1115 001 001||75.00|ALMACEN"),
                        }));
}

TEST_F(EscritorPolizasTest, BoxesAreCheckedBeforeAnythingIsWritten)
{
    lineas(QDate(2024, 3, 4), {cargo("5121", "1")});
    struct Caso {
        QString inicio, fin, numero, usuario;
        QString mensaje, titulo, foco;
    };
    const QString fechas = QStringLiteral("Debe especificar las fechas de inicio y final");
    // A blank box and an impossible date such as 31/02/2024 count as missing, without naming a box
    // to focus. Equal dates are accepted: the later cases use them and get as far as the number
    // and user checks.
    const QList<Caso> casos{
        {"", "04/03/2024", "1", "1", fechas, kAppTitle, ""},
        {"04/03/2024", " ", "1", "1", fechas, kAppTitle, ""},
        {"31/02/2024", "04/03/2024", "1", "1", fechas, kAppTitle, ""},
        {"05/03/2024", "04/03/2024", "1", "1", "La fecha inicial debe de ser menor a la fecha final",
         "Prueba de pólizas", "txtFechaINI"},
        {"04/03/2024", "04/03/2024", "", "1", "Debe especificar el número de poliza", kAppTitle, "txtNUMERO"},
        {"04/03/2024", "04/03/2024", "ABC", "1", "Debe especificar el número de poliza", kAppTitle, "txtNUMERO"},
        {"04/03/2024", "04/03/2024", "1", "I", "Debe indicar el número de usuario en Brelith.", "Prueba de pólizas",
         "txtUsuario"},
        {"04/03/2024", "04/03/2024", "1", "", "Debe indicar el número de usuario en Brelith.", "Prueba de pólizas",
         "txtUsuario"},
    };
    for (const Caso& c : casos) {
        ui.clear();
        EntradaPoliza e = entradaPoliza(c.numero, QDate(2024, 3, 4), QDate(2024, 3, 4));
        // The dates are overwritten as text because entradaPoliza takes QDate values, which cannot
        // carry a blank or 31 February.
        e.fechaInicio = c.inicio;
        e.fechaFin = c.fin;
        e.usuario = c.usuario;
        const ResultadoPoliza r = GeneraPolizasDiarias(prueba, e);
        EXPECT_FALSE(r.terminada);
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje}) << c.inicio.toStdString();
        EXPECT_EQ(ui.lastMessage().title, c.titulo);
        EXPECT_EQ(r.foco, c.foco);
    }
    // Checked once after all the cases: none of them asked the source for lines, wrote an entry or
    // left the accounting link open.
    EXPECT_TRUE(llamadas.isEmpty());
    EXPECT_TRUE(polizas().isEmpty());
    EXPECT_FALSE(gCnnContable.isOpen());
}

TEST_F(EscritorPolizasTest, TheUserMayCancelBetweenDays)
{
    for (int d = 4; d <= 6; ++d)
        lineas(QDate(2024, 3, d), {cargo("5121", "1"), abono("2112", "1")});
    // The first day is posted whole and the cancel takes effect before the second, so the source
    // is asked for 4 March alone. A cancelled run still reports itself finished and announces what
    // it posted.
    ui.cancelProgressAt(1);
    const ResultadoPoliza r =
        GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("1"), QDate(2024, 3, 4), QDate(2024, 3, 6)));
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(r.numeros, QList<qint32>{1});
    EXPECT_EQ(llamadas, QList<QDate>{QDate(2024, 3, 4)});
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("1 Pólizas de entrada generada correctamente")});
}

TEST_F(EscritorPolizasTest, WithoutALinkNothingIsWrittenAndTheUserIsTold)
{
    // With no accounting database named for the company, the run stops before it asks the source
    // for any line.
    Parametros.EMP_DBaseContableCta.clear();
    lineas(QDate(2024, 3, 4), {cargo("5121", "1")});
    const ResultadoPoliza r =
        GeneraPolizasDiarias(prueba, entradaPoliza(QStringLiteral("1"), QDate(2024, 3, 4), QDate(2024, 3, 4)));
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se ha definido la base de datos de Brelith\no se perdio la "
                                         "conexión, favor de verificar los datos en: Datos Generales -Empresa")});
    EXPECT_TRUE(llamadas.isEmpty());
}

TEST_F(EscritorPolizasTest, EntryTypesAreNamedFromTheirSlots)
{
    // Each slot is 15 characters wide: the type's letter, then its name padded with spaces. The
    // letter is matched in either case. "DI" must find nothing even though those letters occur
    // inside the first slot.
    const QString valor = QStringLiteral("DDIARIO        IINGRESOS      EEGRESOS       ");
    EXPECT_EQ(NombreTipoPoliza(valor, QStringLiteral("i")), QStringLiteral("INGRESOS"));
    EXPECT_EQ(NombreTipoPoliza(valor, QStringLiteral("E")), QStringLiteral("EGRESOS"));
    EXPECT_EQ(NombreTipoPoliza(valor, QStringLiteral("X")), std::nullopt);
    EXPECT_EQ(NombreTipoPoliza(valor, QStringLiteral("DI")), std::nullopt);
    EXPECT_EQ(NombreTipoPoliza(valor, QString()), std::nullopt);
    EXPECT_EQ(TiposPolizaRegistrados(), valor);
}

// A workstation that takes an entry's number between this one's number test and its lines.
class GeneradorConRival : public GeneradorPolizas {
public:
    GeneradorConRival(const DefinicionPoliza& d, const EntradaPoliza& e, const db::ConnectionInfo& conta)
        : GeneradorPolizas(d, e), conta_(conta)
    {
    }
    QList<qint32> tomados;

protected:
    void NumeroTomado(qint32 numero) override
    {
        tomados << numero;
        // The rival steps in at the first number only; if it took every number offered, each new
        // attempt would lose its number too.
        if (tomados.size() > 1) return;
        // The rival needs a connection of its own so that its row does not belong to the run's
        // transaction and outlives the undoing of the lost attempt.
        db::Connection otra;
        otra.open(conta_);
        // Same type, month and user as the run's entry, so the two really compete for one number.
        otra.execute(
            QStringLiteral("INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PCNC1, PCNC2, "
                           "PMUSUARIO) VALUES ('', 3, 'D', ?, ?, 'OTRA ESTACION', 0, 1, 1)"),
            {numero, dt(QDate(2024, 3, 4))});
    }

private:
    db::ConnectionInfo conta_;
};

TEST_F(EscritorPolizasTest, TwoWorkstationsPostingAtOnceGetDifferentNumbers)
{
    if (!usingPostgres()) GTEST_SKIP() << "two workstations post at once on the server kind";
    lineas(QDate(2024, 3, 4), {cargo("5121", "10"), abono("2112", "10")});
    const EntradaPoliza e = entradaPoliza(QStringLiteral("5"), QDate(2024, 3, 4), QDate(2024, 3, 4));
    GeneradorConRival generador(prueba, e, conta->info());
    // Ejecuta is called on the object itself, as GeneraPolizasDiarias receives only the definition
    // and the boxes and could not use the overridden hook.
    const ResultadoPoliza r = generador.Ejecuta();
    EXPECT_EQ(generador.tomados, (QList<qint32>{5, 6}));
    EXPECT_EQ(r.numeros, QList<qint32>{6});
    // The one row left under 5 is the rival's: the lost attempt leaves nothing behind, and the
    // whole entry (concept and two lines) stands under 6.
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 5")), 1);
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 6")), 3);
    // The company side must record the number finally kept, not the one first tried.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CPG_NoPoliza FROM CON_PolizasGeneradas")), 6);
}

} // namespace
} // namespace talvero::test
