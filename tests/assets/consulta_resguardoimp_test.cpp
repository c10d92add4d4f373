// The custody record printout, both engines: the load of a record (its use, directorate,
// department and holders; a number whose assets are all deleted does not exist), the printout
// with remarks and history as golden pages, the company branches of the clause and signature
// blocks, the remarks laid out in lines, the history's message, the logo once a page, and the
// printout of a number 0.
#include "consulta_fixture.h"

#include "assets/impresion_resguardo.h"
#include "core/platform/printer.h"
#include "core/sesion/empresas.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

using ImpresionResguardo::Opciones;

// Each test runs against its own company object and shared globals: gEmpresa picks the printed
// branch, Parametros supplies the form's data, and impresora keeps the last job, which the page
// checks read after Imprime.
class ResguardoImpTest : public ConsultaActivosFixture {
protected:
    // A reference to the one shared printer, so what a test leaves set on it outlives that test.
    PrinterControl& impresora = sPrinter();
    EmpresaPtr empresaAnterior;
    void SetUp() override
    {
        // The base goes first, so the values below are laid over what it prepares.
        ConsultaActivosFixture::SetUp();
        empresaAnterior = gEmpresa;
        // A new object rather than a rename of the current one: tests change Nombre freely and the
        // previous company keeps its own.
        gEmpresa = std::make_shared<CEmpresa>();
        gEmpresa->Nombre = QStringLiteral("Municipio de Prueba");
        Parametros.PAR_IdDoctoResguardo = QStringLiteral("RA-01");
        Parametros.EMP_NombreControldeInventarios = QStringLiteral("ING. LUZ MORA");
        // The CR LF inside the remark makes the golden page cover a line break as well as plain
        // text.
        ejecuta("UPDATE INV_Activo SET ACT_Observacion = ? WHERE ACT_Clave = 1",
                {QStringLiteral("EQUIPO NUEVO CON GARANTIA DEL PROVEEDOR\r\nINCLUYE TECLADO Y RATON")});
    }
    void TearDown() override
    {
        // Undone before the base's own teardown, in the reverse order of SetUp; an output handler
        // left on the shared printer would be called by later tests.
        gEmpresa = empresaAnterior;
        impresora.setSalida({});
        ConsultaActivosFixture::TearDown();
    }
    // Both optional sections are off unless asked for. The use and date are fixed texts, not taken
    // from the loaded record; the date is passed as text while kHoy goes to Imprime separately.
    Opciones opciones(bool obs = false, bool historial = false)
    {
        Opciones o;
        o.uso = QStringLiteral("PERSONAL");
        o.fecha = QStringLiteral("18/12/2026");
        o.observaciones = obs;
        o.historial = historial;
        o.elaboro = QStringLiteral("MARTA DIAZ");
        return o;
    }
};

TEST_F(ResguardoImpTest, LaCargaDeUnResguardo)
{
    const auto r = ImpresionResguardo::CargaResguardo(10);
    ASSERT_TRUE(r.existe);
    // Record 10 has one asset with two holders: the asset must come once, not once per holder.
    ASSERT_EQ(r.activos.size(), 1);
    EXPECT_EQ(r.activos[0].clave, 1);
    EXPECT_EQ(r.activos[0].vigencia, QDate(2027, 6, 30));
    EXPECT_EQ(r.uso, QStringLiteral("PERSONAL"));
    EXPECT_EQ(r.direccion, 3);
    // The department is text padded to six digits, while the directorate is a plain number.
    EXPECT_EQ(r.departamento, QStringLiteral("000007"));
    EXPECT_EQ(r.nombreDepartamento, QStringLiteral("DEPTO. DE CONTABILIDAD"));
    ASSERT_EQ(r.responsables.size(), 2);
    EXPECT_EQ(r.responsables[1].second, QStringLiteral("LUIS SOTO"));

    // Without a live asset held by someone the record does not exist.
    ejecuta("UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = 5");
    // Number 12 goes once asset 5 is marked deleted, though its row stays in the table; 99 must
    // answer alike. Clearing the messages on each pass keeps the list to one.
    for (int numero : {12, 99}) {
        ui.clear();
        EXPECT_FALSE(ImpresionResguardo::CargaResguardo(numero).existe);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existe el resguardo especificado")});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("RESGUARDOS"));
    }
    // Number 0 is refused without a message, and an empty record does not print.
    ui.clear();
    EXPECT_FALSE(ImpresionResguardo::CargaResguardo(0).existe);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(ImpresionResguardo::Imprime({}, opciones(), impresora, kHoy));
}

TEST_F(ResguardoImpTest, ElResguardoConObservacionesEHistorial)
{
    const auto r = ImpresionResguardo::CargaResguardo(10);
    ASSERT_TRUE(ImpresionResguardo::Imprime(r, opciones(true, true), impresora, kHoy));
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("RESGUARDO DE BIENES"));
    // The comparison is given only the golden's name and area, not a job, so it has to follow the
    // print it checks.
    ComparaConGolden(QStringLiteral("resguardo_general"), QStringLiteral("assets"));
}

TEST_F(ResguardoImpTest, LasRamasPorEmpresa)
{
    // The tqlb flag chooses between two clause wordings, one of which is expected each time; the
    // two signature flags are independent, as the third row shows with inventory but no
    // authorization.
    struct Caso {
        const char* empresa;
        bool tqlb, inventario, autorizo;
    };
    const Caso casos[] = {
        {"Municipio de Prueba", false, true, true},    {"Organismo Corval", true, true, false},
        {"Pravas del Norte", false, true, false},      {"Zorumas", false, false, false},
        {"Municipio de Velasmo", false, false, false},
    };
    const auto r = ImpresionResguardo::CargaResguardo(10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        // The name alone selects the branch, so one loaded record serves all the cases.
        gEmpresa->Nombre = QString::fromLatin1(c.empresa);
        ASSERT_TRUE(ImpresionResguardo::Imprime(r, opciones(), impresora, kHoy));
        const QString texto = ImpresoActual();
        EXPECT_EQ(texto.contains(QStringLiteral("INTERNO DE LA TQLB")), c.tqlb);
        EXPECT_EQ(texto.contains(QStringLiteral("DIAS DEL  MES DE  Diciembre   DE   2026")), !c.tqlb);
        EXPECT_EQ(texto.contains(QStringLiteral("RESPONSABLE DE INVENTARIO")), c.inventario);
        EXPECT_EQ(texto.contains(QStringLiteral("AUTORIZO:")), c.autorizo);
        EXPECT_TRUE(texto.contains(QStringLiteral("ELABORO:             MARTA DIAZ")));
        // Both holders are named after the clause's first line, and each signs.
        EXPECT_EQ(texto.count(QStringLiteral("RESPONSABLE:      ")), 2);
    }
    // The loop ends on another company, so the name is set again and the page reprinted for the
    // golden.
    gEmpresa->Nombre = QStringLiteral("Organismo Corval");
    ImpresionResguardo::Imprime(r, opciones(), impresora, kHoy);
    ComparaConGolden(QStringLiteral("resguardo_corval"), QStringLiteral("assets"));
}

TEST_F(ResguardoImpTest, SinHistorialSeAvisaYSeImprime)
{
    const auto r = ImpresionResguardo::CargaResguardo(11);
    // A missing history only warns: Imprime still returns true and the clause names the sole
    // holder.
    ASSERT_TRUE(ImpresionResguardo::Imprime(r, opciones(false, true), impresora, kHoy));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existe un historial de ese resguardo")});
    EXPECT_TRUE(ImpresoActual().contains(
        QStringLiteral("LOS BIENES QUE HAN SIDO ENLISTADOS ANTERIORMENTE SE ASIGNAN PARA SU RESGUARDO A  EVA RUIZ")));
    // No warranty: nothing under "Garantía".
    EXPECT_FALSE(ImpresoActual().contains(QStringLiteral("01/01/2027")));
}

TEST_F(ResguardoImpTest, LasObservacionesEnRenglones)
{
    const QString palabra = QString(150, u'X');
    struct Caso {
        const char* nombre;
        QString texto;
        QStringList piezas;
    };
    // Pieces hold up to 100 characters. A word of 150 is cut into 100 and 50; 95 letters, a blank
    // and "EFGHIJ" make 102, so the cut moves back to the blank and the word goes down whole.
    const Caso casos[] = {
        {"un carácter", QStringLiteral("A"), {QStringLiteral("A")}},
        {"101 caracteres", QString(101, u'B'), {QString(100, u'B'), QStringLiteral("B")}},
        {"salto en la posición 30",
         QString(29, u'C') + QStringLiteral("\r\nSEGUNDO"),
         {QString(29, u'C'), QStringLiteral("SEGUNDO")}},
        {"palabra larga", palabra, {QString(100, u'X'), QString(50, u'X')}},
        {"palabra que cruza",
         QString(95, u'D') + QStringLiteral(" EFGHIJ"),
         {QString(95, u'D') + u' ', QStringLiteral("EFGHIJ")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QStringList piezas = ImpresionResguardo::PiezasObservacion(c.texto);
        // Blanks at the ends of pieces do not count: 95 letters match with or without the blank
        // after them.
        for (QString& p : piezas)
            p = p.trimmed();
        QStringList esperadas = c.piezas;
        for (QString& p : esperadas)
            p = p.trimmed();
        EXPECT_EQ(piezas, esperadas);
    }
}

TEST_F(ResguardoImpTest, ElLogotipoUnaVezPorPagina)
{
    // Sixty more assets join record 10, enough to run past one page.
    for (int k = 100; k < 160; ++k) {
        alta({.clave = k, .descripcion = "ARCHIVERO", .importe = "10", .resguardo = 10});
        asigna(k, 1);
    }
    Parametros.EMP_Logotipo = carpeta.filePath(QStringLiteral("logo.png"));
    const auto r = ImpresionResguardo::CargaResguardo(10);
    ASSERT_EQ(r.activos.size(), 61);
    ImpresionResguardo::Imprime(r, opciones(), impresora, kHoy);
    const PrintJob& job = impresora.trabajo();
    ASSERT_GT(job.pages.size(), 1);
    // The asset lines fill the first pages: each shows the logo once at its top.
    for (const PrintPage& p : job.pages)
        EXPECT_LE(p.pictures.size(), 1) << "página " << p.number;
    // The loop above also admits later pages without a logo; the first two must have exactly one.
    EXPECT_EQ(job.pages[0].pictures.size(), 1);
    EXPECT_EQ(job.pages[1].pictures.size(), 1);
    // 60 assets at 10 plus asset 1 at 1,000 give 1,600.00 over 61 assets.
    EXPECT_TRUE(
        ImpresoActual().contains(QRegularExpression(QStringLiteral("NO\\. ACTIVOS +61 +TOTAL DOCUMENTO +1,600\\.00"))));
}

} // namespace
} // namespace talvero::test
