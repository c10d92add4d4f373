// The daily lists of exercised and paid documents, over their four members: the entry check of
// each list as a table; a save replacing its day and keeping the withdrawn flags; a withdrawal
// freeing the mark and giving it back; a refusal in the middle of a save leaving the day as it
// was; a day changed by another workstation, or a document another day marks, never saved twice,
// also by two workstations at the same moment; the printout's golden page.
#include "pagos_fixture.h"

#include "core/db/dberror.h"
#include "core/platform/printer.h"
#include "payables/marcas.h"
#include "support/estaciones.h"
#include "support/golden.h"

#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Marcas::Lista;
using PagosRevision::Canal;
using PagosRevision::ColumnaRevision;
using PagosRevision::FilaPago;

const QDate kDia1(2024, 9, 3), kDia2(2024, 9, 4), kDia3(2024, 9, 5);

class MarcasTest : public PagosTest {
protected:
    void SetUp() override
    {
        PagosTest::SetUp();
        ordenDe(120, "500");
        ordenDe(121, "116");
        ordenDe(122, "80", QStringLiteral("C"));
        reciboDe(41, QStringLiteral("777"), "50", "0", "8", QStringLiteral("B"));
        reciboDe(42, QStringLiteral("777"), "70", "0", "0");
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OPR010101AAA");
    }

    // The kind and the folio typed into row `fila` as the window does, through the list's check.
    PagosRevision::ResultadoRevision escribe(Lista lista, QList<FilaPago>& filas, int fila, const QString& tipo,
                                             const QString& folio)
    {
        const Marcas::Definicion& d = Marcas::DefinicionDe(lista);
        const PagosRevision::ContextoRevision c{d.miembro, d.titulo, {}, false};
        PagosRevision::ResultadoRevision r = PagosRevision::RevisaCelda(c, filas, fila, ColumnaRevision::Tipo, tipo);
        if (!r.acepta) return r;
        filas[fila].tipo = tipo;
        return PagosRevision::RevisaCelda(c, filas, fila, ColumnaRevision::Folio, folio);
    }
    // The day's list with these documents typed and saved, from what the day held.
    bool guarda(Lista lista, const QDate& dia, const QList<std::pair<const char*, const char*>>& documentos)
    {
        const QList<FilaPago> cargadas = Marcas::CargaDia(lista, dia);
        QList<FilaPago> filas = cargadas;
        for (const auto& [tipo, folio] : documentos) {
            filas.append(FilaPago{});
            if (!escribe(lista, filas, int(filas.size()) - 1, QString::fromUtf8(tipo), QString::fromLatin1(folio))
                     .acepta)
                return false;
        }
        return Marcas::GuardaDia(lista, dia, filas, cargadas).guardado;
    }
    // A day's rows as "kind folio reference cancelled".
    QStringList dia(Lista lista, const QDate& fecha)
    {
        QStringList l;
        for (const FilaPago& f : Marcas::CargaDia(lista, fecha))
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(PagosRevision::TipoDocumento(f.tipo))
                     .arg(f.referencia, f.folio, f.cancelado.isEmpty() ? QStringLiteral("-") : f.cancelado);
        return l;
    }
    static void vaciaListas()
    {
        for (const char* t : {"COM_EjercidoDocumentos", "COM_PagoDocumentos", "COM_EjercidoDocumentosCancela",
                              "COM_PagoDocumentosCancela"})
            gCnn.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }
    int cancelado(const char* tabla, const char* prefijo, int tipo, int folio)
    {
        return gCnn
            .execute(QStringLiteral("SELECT %1_Cancelado FROM %2 WHERE %1_Tipo = ? AND %1_Folio = ?")
                         .arg(QString::fromLatin1(prefijo), QString::fromLatin1(tabla)),
                     {tipo, folio})
            .value(0)
            .toInt();
    }
};

// Each list's check: what another day's list holding the document says, what a list a
// withdrawal needs says, and what a live document fills.
TEST_F(MarcasTest, TheEntryCheckOfEachListAsATable)
{
    // Exercised on day 1: order 121, receipt 777 (folio 42), and order 7 withdrawn on day 3.
    gCnn.execute(QStringLiteral("INSERT INTO COM_EjercidoDocumentos (EJE_Fecha, EJE_Tipo, EJE_Folio, EJE_Nombre, "
                                "EJE_Importe, EJE_Referencia, EJE_Cancelado) VALUES (?, 1, 121, ' PAPELERÍA ', 116, "
                                "'121', 0), (?, 2, 42, 'MARTHA RÍOS', 70, '777', 0), (?, 1, 7, 'X', 5, '7', 1)"),
                 {dt(kDia1), dt(kDia1), dt(kDia1)});
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_EjercidoDocumentosCancela (CAN_Fecha, CAN_Tipo, CAN_Folio, CAN_Nombre, "
                       "CAN_Importe, CAN_Referencia) VALUES (?, 1, 7, 'X', 5, '7')"),
        {dt(kDia3)});
    // Paid on day 2: order 121.
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_PagoDocumentos (PAG_Fecha, PAG_Tipo, PAG_Folio, PAG_Nombre, "
                       "PAG_Importe, PAG_Referencia, PAG_Cancelado) VALUES (?, 1, 121, 'PAPELERÍA', 116, '121', 0)"),
        {dt(kDia2)});
    const QString oc = QStringLiteral("Orden de Compra"), ro = QStringLiteral("Recibo Oficial");
    const QString noExiste = QStringLiteral("El Folio capturado de no existe.");
    struct Caso {
        Lista lista;
        QString tipo;
        const char* folio;
        QString mensaje; // empty: accepted
        const char* importe = "";
        const char* referencia = "";
    } casos[] = {
        {Lista::Ejercido, oc, "121",
         QStringLiteral(
             "Este Documento Orden de Compra - 121 Ya fue registrado como Ejercido el dia 03/09/2024, Verifique...")},
        {Lista::Ejercido, ro, "777",
         QStringLiteral(
             "Este Documento Recibo Oficial - 777 Ya fue registrado como Ejercido el dia 03/09/2024, Verifique...")},
        {Lista::Ejercido, oc, "7", noExiste}, // withdrawn: listed again only if it exists
        {Lista::Ejercido, oc, "120", {}, "500.00", "120"},
        {Lista::Ejercido, oc, "122", QStringLiteral("La Orden de Compra esta cancelada, Verifique...")},
        {Lista::Pago, oc, "121",
         QStringLiteral(
             "Este Documento Orden de Compra - 121 Ya fue registrado como pagado el dia 04/09/2024, Verifique...")},
        {Lista::Pago, ro, "777", {}, "70.00", "42"}, // the live receipt of a shared reference
        {Lista::EjercidoCancela, oc, "121", {}, "116.00", "121"},
        {Lista::EjercidoCancela, ro, "777", {}, "70.00", "42"},
        {Lista::EjercidoCancela, oc, "120", noExiste}, // not in the exercised list
        {Lista::EjercidoCancela, oc, "7",
         QStringLiteral("Este Documento Orden de Compra - 7 Ya fue cancelado el dia 05/09/2024, Verifique...")},
        {Lista::PagoCancela, oc, "121", {}, "116.00", "121"},
        {Lista::PagoCancela, ro, "777", noExiste},
        {Lista::PagoCancela, QStringLiteral("OC Ant."), "5",
         QStringLiteral("Debe de especificar el tipo del Documento, Verifique...")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(Marcas::DefinicionDe(c.lista).ventana.toStdString() + " " + c.folio);
        ui.clear();
        QList<FilaPago> filas(3);
        const PagosRevision::ResultadoRevision r = escribe(c.lista, filas, 1, c.tipo, QString::fromLatin1(c.folio));
        EXPECT_EQ(r.acepta, c.mensaje.isEmpty());
        EXPECT_EQ(ui.messages(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje});
        if (!c.mensaje.isEmpty()) {
            EXPECT_TRUE(filas[1].referencia.isEmpty()); // nothing loaded stays in a refused row
            continue;
        }
        EXPECT_EQ(filas[1].importe, QString::fromLatin1(c.importe));
        EXPECT_EQ(filas[1].referencia, QString::fromLatin1(c.referencia));
        EXPECT_FALSE(filas[1].nombre.isEmpty());
        EXPECT_FALSE(filas[1].nombre.startsWith(u' '));
    }
}

// A save replaces the day whole: rows taken off go, rows typed come, a loaded withdrawn flag
// stays; other days are not touched; saving an emptied day leaves it empty.
TEST_F(MarcasTest, ASaveReplacesItsDayAndKeepsTheWithdrawnFlags)
{
    for (Lista lista : {Lista::Ejercido, Lista::Pago}) {
        SCOPED_TRACE(Marcas::DefinicionDe(lista).ventana.toStdString());
        ASSERT_TRUE(guarda(lista, kDia1, {{"Orden de Compra", "120"}, {"Recibo Oficial", "777"}}));
        ASSERT_TRUE(guarda(lista, kDia2, {{"Orden de Compra", "121"}}));
        EXPECT_EQ(dia(lista, kDia1), (QStringList{QStringLiteral("1 120 120 0"), QStringLiteral("2 42 777 0")}));

        // The receipt's mark withdrawn meanwhile (its flag as a withdrawal list leaves it); the
        // day reloaded, the order taken off and the day saved: the receipt keeps its flag.
        const char* tabla = lista == Lista::Ejercido ? "COM_EjercidoDocumentos" : "COM_PagoDocumentos";
        const char* prefijo = lista == Lista::Ejercido ? "EJE" : "PAG";
        gCnn.execute(QStringLiteral("UPDATE %1 SET %2_Cancelado = 1 WHERE %2_Folio = 42")
                         .arg(QString::fromLatin1(tabla), QString::fromLatin1(prefijo)));
        QList<FilaPago> cargadas = Marcas::CargaDia(lista, kDia1);
        QList<FilaPago> filas = cargadas;
        filas.removeFirst();
        ASSERT_TRUE(Marcas::GuardaDia(lista, kDia1, filas, cargadas).guardado)
            << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(dia(lista, kDia1), QStringList{QStringLiteral("2 42 777 1")});
        EXPECT_EQ(dia(lista, kDia2), QStringList{QStringLiteral("1 121 121 0")});

        cargadas = Marcas::CargaDia(lista, kDia2);
        ASSERT_TRUE(Marcas::GuardaDia(lista, kDia2, QList<FilaPago>(22), cargadas).guardado);
        EXPECT_TRUE(dia(lista, kDia2).isEmpty());
    }
}

// A withdrawal sets the mark's flag, so the document may be listed again; taking the
// withdrawal off gives the mark back, unless the document was marked again meanwhile.
TEST_F(MarcasTest, AWithdrawalFreesTheMarkAndTakingItOffGivesItBack)
{
    struct Par {
        Lista marcas, retiro;
        const char* tabla;
        const char* prefijo;
    } pares[] = {{Lista::Ejercido, Lista::EjercidoCancela, "COM_EjercidoDocumentos", "EJE"},
                 {Lista::Pago, Lista::PagoCancela, "COM_PagoDocumentos", "PAG"}};
    for (const Par& p : pares) {
        SCOPED_TRACE(p.tabla);
        ASSERT_TRUE(guarda(p.marcas, kDia1, {{"Orden de Compra", "120"}, {"Recibo Oficial", "777"}}));
        QList<FilaPago> otra(1);
        EXPECT_FALSE(escribe(p.marcas, otra, 0, QStringLiteral("Orden de Compra"), QStringLiteral("120")).acepta);

        ASSERT_TRUE(guarda(p.retiro, kDia2, {{"Orden de Compra", "120"}})) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(dia(p.retiro, kDia2), QStringList{QStringLiteral("1 120 120 -")});
        EXPECT_EQ(cancelado(p.tabla, p.prefijo, 1, 120), 1);
        EXPECT_EQ(cancelado(p.tabla, p.prefijo, 2, 42), 0);
        otra = QList<FilaPago>(1);
        EXPECT_TRUE(escribe(p.marcas, otra, 0, QStringLiteral("Orden de Compra"), QStringLiteral("120")).acepta);

        // Taken off the withdrawal list: the mark counts again.
        QList<FilaPago> cargadas = Marcas::CargaDia(p.retiro, kDia2);
        ASSERT_TRUE(Marcas::GuardaDia(p.retiro, kDia2, QList<FilaPago>(22), cargadas).guardado);
        EXPECT_EQ(cancelado(p.tabla, p.prefijo, 1, 120), 0);

        // Withdrawn again, then marked again on day 3: taking the withdrawal off now would make
        // two live marks, and is refused naming day 3; nothing changes.
        ASSERT_TRUE(guarda(p.retiro, kDia2, {{"Orden de Compra", "120"}}));
        ASSERT_TRUE(guarda(p.marcas, kDia3, {{"Orden de Compra", "120"}}));
        ui.clear();
        cargadas = Marcas::CargaDia(p.retiro, kDia2);
        EXPECT_FALSE(Marcas::GuardaDia(p.retiro, kDia2, QList<FilaPago>(22), cargadas).guardado);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().endsWith(QStringLiteral(" el dia 05/09/2024, Verifique...")))
            << ui.messages().first().toStdString();
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("DUPLICADO"));
        EXPECT_EQ(dia(p.retiro, kDia2), QStringList{QStringLiteral("1 120 120 -")});
        EXPECT_EQ(dia(p.marcas, kDia1), (QStringList{QStringLiteral("1 120 120 1"), QStringLiteral("2 42 777 0")}));
        EXPECT_EQ(dia(p.marcas, kDia3), QStringList{QStringLiteral("1 120 120 0")});
    }
}

// A refusal in the middle of a save (the day's rows already deleted, a row already written)
// leaves the day as it was: each list given a second row that another day already holds.
TEST_F(MarcasTest, ARefusalInTheMiddleOfASaveLeavesTheDayAsItWas)
{
    for (Lista lista : Marcas::Listas()) {
        const Marcas::Definicion& d = Marcas::DefinicionDe(lista);
        SCOPED_TRACE(d.ventana.toStdString());
        vaciaListas();
        if (d.marcas) {
            // The marks a withdrawal list needs, on a day of their own.
            const Lista marcas = *d.marcas == Canal::EjercidoDocumentos ? Lista::Ejercido : Lista::Pago;
            ASSERT_TRUE(guarda(marcas, kDia3,
                               {{"Orden de Compra", "120"}, {"Orden de Compra", "121"}, {"Recibo Oficial", "777"}}));
        }
        ASSERT_TRUE(guarda(lista, kDia1, {{"Orden de Compra", "120"}}));
        const QList<FilaPago> cargadas = Marcas::CargaDia(lista, kDia1);
        QList<FilaPago> filas = cargadas;
        filas.append(FilaPago{});
        ASSERT_TRUE(escribe(lista, filas, 1, QStringLiteral("Recibo Oficial"), QStringLiteral("777")).acepta);
        filas.append(FilaPago{});
        ASSERT_TRUE(escribe(lista, filas, 2, QStringLiteral("Orden de Compra"), QStringLiteral("121")).acepta);
        // Another workstation lists order 121 on day 2 before this save.
        ASSERT_TRUE(guarda(lista, kDia2, {{"Orden de Compra", "121"}}));
        ui.clear();
        const Marcas::ResultadoGuarda r = Marcas::GuardaDia(lista, kDia1, filas, cargadas);
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.fila, 2);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(QStringLiteral("Este Documento Orden de Compra - 121 ")));
        EXPECT_TRUE(ui.messages().first().endsWith(QStringLiteral(" el dia 04/09/2024, Verifique...")))
            << ui.messages().first().toStdString();
        EXPECT_EQ(dia(lista, kDia1).size(), 1);
        EXPECT_TRUE(dia(lista, kDia1).first().startsWith(QStringLiteral("1 120 120")));
        if (d.marcas) {
            const Lista marcas = *d.marcas == Canal::EjercidoDocumentos ? Lista::Ejercido : Lista::Pago;
            // The receipt's mark was not withdrawn by the refused save.
            EXPECT_EQ(dia(marcas, kDia3), (QStringList{QStringLiteral("1 120 120 1"), QStringLiteral("1 121 121 1"),
                                                       QStringLiteral("2 42 777 0")}));
        }
    }
}

// Two workstations: one saves a day the other loaded before; the other's save is refused and
// what the first saved stands. A second live mark of one document is refused by the database
// itself; a row whose folio was never accepted is never saved.
TEST_F(MarcasTest, AnotherWorkstationsDayIsNeverOverwrittenNorADocumentMarkedTwice)
{
    for (Lista lista : {Lista::Ejercido, Lista::Pago}) {
        const Marcas::Definicion& d = Marcas::DefinicionDe(lista);
        SCOPED_TRACE(d.ventana.toStdString());
        const QList<FilaPago> vista = Marcas::CargaDia(lista, kDia1);    // workstation A loads the empty day
        ASSERT_TRUE(guarda(lista, kDia1, {{"Orden de Compra", "120"}})); // workstation B saves it
        QList<FilaPago> filas(1);
        ASSERT_TRUE(escribe(lista, filas, 0, QStringLiteral("Recibo Oficial"), QStringLiteral("777")).acepta);
        ui.clear();
        EXPECT_FALSE(Marcas::GuardaDia(lista, kDia1, filas, vista).guardado);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La lista del día 03/09/2024 fue modificada en otra "
                                                            "estación; vuelva a cargarla, Verifique...")});
        EXPECT_EQ(dia(lista, kDia1), QStringList{QStringLiteral("1 120 120 0")});

        const PagosRevision::ListaDiaria& l = PagosRevision::ListaDe(d.tabla);
        try {
            gCnn.execute(
                QStringLiteral("INSERT INTO %1 (%2_Fecha, %2_Tipo, %2_Folio, %2_Cancelado) VALUES (?, 1, 120, 0)")
                    .arg(l.tabla, l.prefijo),
                {dt(kDia2)});
            ADD_FAILURE() << "a second live mark was stored";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
        }

        // A row typed over after its folio was refused keeps no document: the save says so.
        QList<FilaPago> rechazada(1);
        EXPECT_FALSE(escribe(lista, rechazada, 0, QStringLiteral("Orden de Compra"), QStringLiteral("120")).acepta);
        ui.clear();
        const Marcas::ResultadoGuarda r = Marcas::GuardaDia(lista, kDia2, rechazada, {});
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.fila, 0);
        EXPECT_EQ(ui.messages(),
                  QStringList{QStringLiteral("Este Documento Orden de Compra - 120 no fue aceptado; "
                                             "capture de nuevo su Folio o elimine el renglón, Verifique...")});
        EXPECT_TRUE(dia(lista, kDia2).isEmpty());
    }
}

// Two workstations marking the same order at the same moment, each on its own day and in its own
// transaction: one mark stands, the other is refused as a duplicate (the save's message).
TEST_F(MarcasTest, DosEstacionesALaVezMarcanLaMismaOrden)
{
    int duplicadas = 0;
    std::atomic<int> guardadas{0};
    std::mutex m;
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        try {
            cnn.BeginTrans();
            cnn.execute(QStringLiteral("INSERT INTO COM_EjercidoDocumentos (EJE_Fecha, EJE_Tipo, EJE_Folio, "
                                       "EJE_Referencia, EJE_Cancelado) VALUES (?, 1, 120, '120', 0)"),
                        {dt(n == 0 ? kDia1 : kDia2)});
            cnn.CommitTrans();
            ++guardadas;
        } catch (const db::DbError& e) {
            cnn.RollbackTrans();
            std::lock_guard<std::mutex> l(m);
            if (e.nativeNumber() == db::native::DuplicateKey) ++duplicadas;
        }
    });
    EXPECT_EQ(guardadas.load(), 1);
    EXPECT_EQ(duplicadas, 1);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_EjercidoDocumentos WHERE EJE_Folio = 120"))
                  .value(0)
                  .toInt(),
              1);
}

// The printout: the rows with an amount above 0 and their total, under each list's title.
TEST_F(MarcasTest, ThePrintoutListsTheRowsWithAnAmountAndTheirTotal)
{
    QList<FilaPago> filas(4);
    ASSERT_TRUE(escribe(Lista::Ejercido, filas, 0, QStringLiteral("Orden de Compra"), QStringLiteral("120")).acepta);
    ASSERT_TRUE(escribe(Lista::Ejercido, filas, 1, QStringLiteral("Recibo Oficial"), QStringLiteral("777")).acepta);
    filas[2] = {QStringLiteral("Orden de Compra"),
                {},
                QStringLiteral("999"),
                QStringLiteral("SIN IMPORTE"),
                QStringLiteral("0.00"),
                {},
                QStringLiteral("999"),
                QStringLiteral("0")};
    Marcas::ImprimeDia(Lista::Ejercido, kDia1, filas);
    ComparaConGolden(QStringLiteral("marcas_ejercidos"), QStringLiteral("payables"));

    const char* titulos[] = {"Recibos Oficiales y Ordenes de Compra Ejercidos el 3 de Septiembre de 2024",
                             "Recibos Oficiales y Ordenes de Compra Pagados al 3 de Septiembre de 2024",
                             "Recibos Oficiales y Ordenes de Compra Ejercidos Cancelados el 3 de Septiembre de 2024",
                             "Recibos Oficiales y Ordenes de Compra Pagados Cancelados al 3 de Septiembre de 2024"};
    for (int i = 0; i < 4; ++i) {
        Marcas::ImprimeDia(Marcas::Listas()[i], kDia1, filas);
        const QString pagina = sPrinter().trabajo().pageText(1);
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(titulos[i]))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(QString(88, u' ') + QStringLiteral("Total")) &&
                    pagina.contains(QStringLiteral(" 570.00")))
            << pagina.toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("SIN IMPORTE")));
    }

    // A row its withdrawal list holds is no longer paid: the day's printout leaves it out.
    filas[3] = {QStringLiteral("Orden de Compra"), {}, QStringLiteral("888"), QStringLiteral("RETIRADA"),
                QStringLiteral("1,000.00"),        {}, QStringLiteral("888"), QStringLiteral("1")};
    Marcas::ImprimeDia(Lista::Pago, kDia1, filas);
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_FALSE(pagina.contains(QStringLiteral("RETIRADA"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral(" 570.00"))) << pagina.toStdString();
}

} // namespace
} // namespace talvero::test
