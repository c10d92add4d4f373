// The option dispatcher: its table against the list of option keys of the menu tables
// (despachador_opciones.txt: key, window, gate), the gates and their messages, the twin
// windows, and what a click does when a window has, or has not, an opener.
#include "core/sesion/parametros.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "support/testdb.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace Despachador;

// Holds one line of the list file as plain text. ventanas may name several windows joined by '/',
// one for each window the key can lead to, and is split only when it is compared.
struct Esperada {
    QString clave, ventanas, compuerta;
};

// Blank lines and lines starting with '#' are skipped, the others are cut at '|'.
// QStringList::value gives an empty text for a field the line lacks, so "X|frmY" reads as key X,
// window frmY and no gate. If the file does not open, the failure is recorded and the list comes
// back empty, which the size check of the table test then stops on.
QList<Esperada> listaDeClaves()
{
    QFile f(test::sourcePath(QStringLiteral("tests/mainwin/despachador_opciones.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<Esperada> lista;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
        const QStringList p = linea.split(u'|');
        lista.append({p.value(0), p.value(1), p.value(2)});
    }
    return lista;
}

// Only the accounting database has to be stated. lineas is true by default so that the
// product-lines refusal does not hide the gate a test is looking at.
Contexto contexto(bool baseContable, bool enlace = false, const QString& nombre = {}, bool lineas = true)
{
    Contexto c;
    c.baseContable = baseContable;
    c.enlaceContable = enlace;
    c.nombreEmpresa = nombre;
    c.lineas = lineas;
    return c;
}

// The gate a key shows by its behaviour: A / A2 refuse without the accounting database, L only
// when the company also uses the accounting link.
QString compuertaObservada(const QString& clave)
{
    // The order of the two probes matters. Without database and link, a message means A or A2,
    // told apart by its text. Only a key that passes this probe is tried again with the link on,
    // and a message there means L: SolMat1 opens in the first probe and is refused in the second.
    const Decision sinBase = Decide(clave, contexto(false));
    if (sinBase.tipo == Decision::Tipo::Mensaje) return sinBase.mensaje == MensajeBrelith2() ? "A2" : "A";
    const Decision conEnlace = Decide(clave, contexto(false, true));
    return conEnlace.tipo == Decision::Tipo::Mensaje ? "L" : "";
}

// Every window a key can open, whatever the company name and the accounting database.
QSet<QString> ventanasObservadas(const QString& clave)
{
    QSet<QString> ventanas;
    // The answers of the three contexts are joined in one set. The company name holds both
    // fragments that choose a twin window, CORVINA and DE PRAVELIA, so one context covers both.
    // ReportesCOMPRAS12 gives SRepSolicRECIBIDAS with the database and SRepSolicRECIBIDASSinSC
    // without it.
    for (const Contexto& c : {contexto(true), contexto(true, false, "CORVINA DE PRAVELIA"), contexto(false)}) {
        const Decision d = Decide(clave, c);
        if (d.tipo == Decision::Tipo::Abre) ventanas.insert(d.ventana);
        // Closing the main window opens nothing, so it is recorded under the name frmMAIN to be
        // comparable with the list.
        if (d.tipo == Decision::Tipo::CierraPrincipal) ventanas.insert("frmMAIN");
    }
    return ventanas;
}

TEST(DespachadorTabla, EveryKeyOpensItsWindowBehindItsGate)
{
    const QList<Esperada> lista = listaDeClaves();
    // Equal sizes together with the lookup of each listed key leave no room for a key that only
    // the table has, as long as the list repeats none.
    ASSERT_EQ(lista.size(), 201);
    EXPECT_EQ(Tabla().size(), 201);
    QSet<QString> claves;
    // Keys are folded to capitals because they match in any case: two that differ only in case
    // would leave 200 here.
    for (const Opcion& o : Tabla())
        claves.insert(o.clave.toUpper());
    EXPECT_EQ(claves.size(), 201) << "keys repeat in the table";

    QMap<QString, int> porCompuerta;
    for (const Esperada& e : lista) {
        SCOPED_TRACE(e.clave.toStdString());
        ASSERT_NE(BuscaOpcion(e.clave), nullptr);
        const QString compuerta = compuertaObservada(e.clave);
        EXPECT_EQ(compuerta, e.compuerta);
        // The tally counts the gate seen, not the one listed, so a gate changed in both the table
        // and the list still shows in the totals below. The other 201 - 44 - 15 - 13 = 129 keys
        // fall outside the three.
        ++porCompuerta[compuerta];
        // Splitting an empty text gives a list with one empty item, which would never equal the
        // empty set of a key that opens no window.
        const QStringList ventanas = e.ventanas.isEmpty() ? QStringList() : e.ventanas.split(u'/');
        EXPECT_EQ(ventanasObservadas(e.clave), QSet<QString>(ventanas.begin(), ventanas.end()));
    }
    EXPECT_EQ(porCompuerta.value("A"), 44);
    EXPECT_EQ(porCompuerta.value("A2"), 15);
    EXPECT_EQ(porCompuerta.value("L"), 13);
}

TEST(DespachadorDecide, KeysMatchInAnyCaseAndUnknownOnesDoNothing)
{
    for (const char* clave : {"SolMat1", "solmat1", "SOLMAT1", "sOlMaT1"}) {
        const Decision d = Decide(clave, contexto(true));
        EXPECT_EQ(d.tipo, Decision::Tipo::Abre) << clave;
        EXPECT_EQ(d.ventana, "Solmaterial") << clave;
    }
    for (const char* clave : {"NoExiste", "", "Mulsolic"})
        EXPECT_EQ(Decide(clave, contexto(true)).tipo, Decision::Tipo::Nada) << clave;
}

TEST(DespachadorDecide, GatesAndTheirExactMessages)
{
    // The link gate: without the accounting database SolMat1 opens unless the company posts to it.
    EXPECT_EQ(Decide("SolMat1", contexto(false, false)).tipo, Decision::Tipo::Abre);
    const Decision enlace = Decide("SolMat1", contexto(false, true));
    EXPECT_EQ(enlace.tipo, Decision::Tipo::Mensaje);
    EXPECT_EQ(enlace.mensaje, MensajeBrelith1());

    // The two accounting texts differ only in spaces, before the line break and after the hyphen
    // of the last words. compuertaObservada tells A from A2 by that difference: with equal texts
    // all 59 keys of both gates would read as A2.
    const Decision m1 = Decide("REGENERARSALDOS", contexto(false));
    EXPECT_EQ(m1.mensaje, QString("No se ha definido la base de datos de Brelith\no se perdio la conexión, favor de "
                                  "verificar los datos en: Datos Generales -Empresa"));
    EXPECT_EQ(m1.titulo, "Conexión con Brelith");
    EXPECT_EQ(m1.estilo, vbInformation);
    const Decision m2 = Decide("REPPRESUPUESTOS", contexto(false));
    EXPECT_EQ(m2.mensaje, QString("No se ha definido la base de datos de Brelith \no se perdio la conexión, favor de "
                                  "verificar los datos en: Datos Generales - Empresa"));
    EXPECT_EQ(m2.titulo, "Conexión con Brelith");
    EXPECT_EQ(Decide("REPPRESUPUESTOS", contexto(true)).ventana, "frmReportePresupuestos");

    // Product lines: refused while the company does not use them, whatever else holds.
    const Decision lineas = Decide("LINSUB1", contexto(true, false, {}, false));
    EXPECT_EQ(lineas.tipo, Decision::Tipo::Mensaje);
    EXPECT_EQ(lineas.titulo, "ERROR");
    EXPECT_EQ(lineas.estilo, vbCritical);
    EXPECT_EQ(lineas.mensaje,
              QString("No se ha registrado el uso de Líneas para ser asigandas a los producto. Para tener acceso a "
                      "esta "
                      "opción favor de llavar a cabo el registro en la opción del Menú: \r\nDatos Generales-Empresas-"
                      "Parametros Generales... "));
    // With lines in use the key opens even with the database gone and the link on, so neither
    // accounting gate applies to it.
    EXPECT_EQ(Decide("LINSUB2", contexto(false, true, {}, true)).ventana, "frmCatLinea");
}

TEST(DespachadorDecide, TwinWindowsAndValuesGiven)
{
    struct Caso {
        const char* clave;
        bool base;
        const char* empresa;
        const char* ventana;
    } casos[] = {
        {"mnuCapturaSolicPago", true, "COMISION CORVINA", "CorvifrmReciboSolPago"},
        {"mnuCapturaSolicPago", true, "Comision Corvina", "CorvifrmReciboSolPagoAlt"}, // capitals count
        {"Inventario5", true, "AGUA DE PRAVELIA", "frmRequisicionesNueva"},
        {"Inventario5", true, "SISTEMA TORVANEL", "frmRequisicionesNueva"},
        {"Inventario5", true, "PRAVELIA", "frmREQUISICIONES"},
        {"SolMat4", true, "DE PRAVELIA", "frmRequisicionesNueva"},
        {"ReportesCOMPRAS12", true, "", "SRepSolicRECIBIDAS"},
        {"ReportesCOMPRAS12", false, "", "SRepSolicRECIBIDASSinSC"},
        {"VACIARBASEXZ", true, "", "frmInicializaBase"},
        {"VACIARBASEXZ", false, "", ""},
        {"mnuReporteSolPago", true, "", ""},
        {"VerifProdSolic", true, "", ""},
    };
    // The name is matched by fragment: "AGUA DE PRAVELIA" gets the new requisitions window, while
    // "PRAVELIA" alone gets the ordinary one.
    for (const Caso& c : casos) {
        const Decision d = Decide(c.clave, contexto(c.base, false, c.empresa));
        EXPECT_EQ(d.ventana, QString(c.ventana)) << c.clave << " / " << c.empresa;
    }

    // SolMat4 and Inventario5 can lead to the same window; the value handed over is what sets them
    // apart.
    const Decision solMat4 = Decide("SolMat4", contexto(true));
    ASSERT_EQ(solMat4.valores.size(), 1);
    EXPECT_EQ(solMat4.valores[0].propiedad, "UsuarioComun");
    EXPECT_EQ(solMat4.valores[0].valor, QVariant(true));
    EXPECT_TRUE(solMat4.valores[0].despues);
    EXPECT_TRUE(Decide("Inventario5", contexto(true)).valores.isEmpty());
    for (int tipo = 0; tipo < 3; ++tipo) {
        // The digit that ends the key arrives as a number: ReordenReporte2 carries TipoReporte =
        // 2.
        const Decision d = Decide(QString("ReordenReporte%1").arg(tipo), contexto(true));
        ASSERT_EQ(d.valores.size(), 1);
        EXPECT_EQ(d.valores[0].propiedad, "TipoReporte");
        EXPECT_EQ(d.valores[0].valor, QVariant(tipo));
        EXPECT_FALSE(d.valores[0].despues);
    }
    EXPECT_EQ(Decide("SUBDIR", contexto(true)).modo, Modo::AlFrente);
    EXPECT_EQ(Decide("ID_RESPALDO", contexto(true)).modo, Modo::PropiedadPrincipal);
    EXPECT_EQ(Decide("SALIR", contexto(false)).tipo, Decision::Tipo::CierraPrincipal);
}

// Clicks work on state shared by the whole process: session globals, registered openers, the close
// handler and the installed ui. Both ends of each test therefore clear it.
class DespachadorClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        QuitaAbridores();
        // Set after the reset, so that the reset cannot undo it; the gates then stay open unless a
        // test closes them.
        gBaseContableDisponible = true;
    }
    void TearDown() override
    {
        // The openers and the close handler hold references to locals of the test body, which are
        // already gone here. They must be dropped before another click can reach them.
        QuitaAbridores();
        FijaCierrePrincipal(nullptr);
        resetSession();
    }
    // Declared before instalada, which takes its address; members are destroyed in reverse order,
    // so the ui outlives its installation.
    ScriptedUi ui;
    ScopedUi instalada{&ui};
};

TEST_F(DespachadorClick, WindowWithoutOpenerIsNotAvailableInThisVersion)
{
    EjecutaOpcion("Kardex"); // not a key: nothing at all
    EXPECT_TRUE(ui.shown().isEmpty());
    // This key is in the table, but SetUp removed the openers, so the click is answered with a
    // message instead of silence.
    EjecutaOpcion("RepInvfisico2");
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.lastMessage().text, "Esta opción no está disponible en esta versión.");
    EXPECT_EQ(ui.lastMessage().style, vbInformation);
}

TEST_F(DespachadorClick, OpenerReceivesTheWindowAndPurchasingModeIsSet)
{
    QList<Apertura> abiertas;
    // Openers are found in any case, yet the opening carries the table's spelling: registered as
    // "solmaterial", received as "Solmaterial".
    RegistraAbridor("solmaterial", [&](const Apertura& a) { abiertas.append(a); });
    RegistraAbridor("frmGenAutoSMS_Reporte", [&](const Apertura& a) { abiertas.append(a); });
    EXPECT_TRUE(HayAbridor("SOLMATERIAL"));

    // COMPRASSOL and SolMat1 open the same window and differ in gModoCompras. Each click sets it
    // anew, otherwise the purchasing mode would stay on for SolMat1.
    EjecutaOpcion("COMPRASSOL");
    EXPECT_TRUE(gModoCompras);
    EjecutaOpcion("SolMat1");
    EXPECT_FALSE(gModoCompras);
    EjecutaOpcion("ReordenReporte2");
    ASSERT_EQ(abiertas.size(), 3);
    EXPECT_EQ(abiertas[0].ventana, "Solmaterial");
    EXPECT_EQ(abiertas[0].clave, "COMPRASSOL");
    EXPECT_EQ(abiertas[2].ventana, "frmGenAutoSMS_Reporte");
    EXPECT_EQ(abiertas[2].valores.value(0).valor, QVariant(2));
    EXPECT_TRUE(ui.shown().isEmpty());

    // The session is read at each click: the accounting database lost, the link on.
    gBaseContableDisponible = false;
    Parametros.EMP_EnlaceContable = true;
    EjecutaOpcion("SolMat1");
    // Still three: the gate is decided before the opener is called.
    EXPECT_EQ(abiertas.size(), 3);
    EXPECT_EQ(ui.lastMessage().text, MensajeBrelith1());
    EXPECT_EQ(ui.lastMessage().title, "Conexión con Brelith");
}

TEST_F(DespachadorClick, SalirClosesTheMainWindowAndAFailingWindowSaysWhy)
{
    int cierres = 0;
    FijaCierrePrincipal([&] { ++cierres; });
    EjecutaOpcion("salir");
    EXPECT_EQ(cierres, 1);

    // The exception ends inside EjecutaOpcion, which shows its text as a critical message; it does
    // not reach the caller.
    RegistraAbridor("frmALMACEN", [](const Apertura&) { throw std::runtime_error("No hay almacenes capturados"); });
    EjecutaOpcion("Inventario1");
    EXPECT_EQ(ui.lastMessage().text, "No hay almacenes capturados");
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
}

TEST_F(DespachadorClick, CompanyNameComesFromTheReportHeading)
{
    QStringList ventanas;
    for (const char* v : {"CorvifrmReciboSolPago", "CorvifrmReciboSolPagoAlt"})
        RegistraAbridor(v, [&](const Apertura& a) { ventanas.append(a.ventana); });
    // The name is read at each click, so changing it between two clicks of the same key changes
    // the window without registering anything again.
    DBINSGRAL.CIANOM = "COMISION DE AGUA CORVINA";
    EjecutaOpcion("mnuCapturaSolicPago");
    DBINSGRAL.CIANOM = "OTRA EMPRESA";
    EjecutaOpcion("mnuCapturaSolicPago");
    EXPECT_EQ(ventanas, (QStringList{"CorvifrmReciboSolPago", "CorvifrmReciboSolPagoAlt"}));
}

} // namespace
} // namespace talvero
