// Formato_ReciboOficial offscreen: the layout designer with the receipt's field table, opened
// from its menu option, writing a ".ROF" file byte for byte (CR LF, Windows-1252, "X5" as
// "\   \").
#include "core/formato/formato_disenador.h"
#include "core/formato/formato_impresion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/formato_recibooficial.h"
#include "payables/impresion_recibo.h"
#include "payables/ui/formato_recibooficial.h"
#include "requests/disenador_prueba.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/golden.h"

namespace talvero {
// Declared in talvero, outside the test namespace, so that the call in SetUp links to the area's
// own registration and not to a new function of the tests.
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

// The window is opened through its menu option, with a temporary folder standing as the program's
// directory, so the layout file is written there and goes away with the fixture.
class FormatoReciboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The closing slash is needed because file names are appended directly to this text.
        carpeta_ = dir_.path() + u'/';
        // Must be set before the option runs: the window already leaves its layout file in this
        // folder on opening, as the test checks.
        gDirectorioPrograma = carpeta_;
        // Openers left by an earlier test are dropped first, so the option is served by what the
        // payables area registers next.
        Despachador::QuitaAbridores();
        RegistraArea_payables();
        Despachador::EjecutaOpcion(QStringLiteral("FORMATO_RO"));
        // The cast gives null both when no window opened and when it is of another class; the
        // assert stops the test before it is used.
        w_ = qobject_cast<Formato_ReciboOficial*>(Despachador::VentanaAbierta(QStringLiteral("Formato_ReciboOficial")));
        ASSERT_NE(w_, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there may be no window to close.
        if (w_) {
            ScriptedUi guion;
            // The answer is queued before closing, so a question about unsaved changes gets No
            // instead of waiting for a user. The script is declared before the object that
            // installs it and so outlives it.
            guion.answer(vbNo);
            ScopedUi instalado(&guion);
            w_->close();
        }
        Despachador::QuitaAbridores();
        // The folder is deleted with dir_, so the global path must not go on pointing to it.
        gDirectorioPrograma.clear();
    }
    QTemporaryDir dir_;
    QString carpeta_;
    // A QPointer turns null by itself if the window is destroyed, which keeps the check in
    // TearDown valid.
    QPointer<Formato_ReciboOficial> w_;
};

TEST_F(FormatoReciboTest, ItListsTheReceiptsFieldsAndWritesTheFileByteForByte)
{
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Formato de Recibos Oficiales"));
    EXPECT_EQ(w_->cboFormato->currentText(), QStringLiteral("Recibos Oficiales"));
    // The file is there before anything is saved, so its existence proves nothing about
    // GrabarArchivo; the bytes read at the end do.
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Recibos Oficiales.ROF")));
    // An entry is the field's name padded to 30 columns and then its two-digit number: "Folio
    // Recibo Oficial" takes 20, so ten blanks come before 01.
    const QStringList entradas = Formato::EntradasLista(Recibos::TablaFormato());
    EXPECT_TRUE(entradas.contains(QStringLiteral("Folio Recibo Oficial          01")));
    EXPECT_TRUE(entradas.contains(QStringLiteral("Estado del Recibo Oficial     14")));
    EXPECT_TRUE(entradas.contains(QStringLiteral("Logotipo de la Empresa        36")));
    // The line's end and the line fields (21 to 27) one blank wider than the others.
    for (const char* e : {"@ Fin de Renglón               00", "Cuenta Contable                21",
                          "Saldo                          27", "Fecha de Recibo Oficial       16"})
        EXPECT_TRUE(entradas.contains(QString::fromUtf8(e))) << e;
    // Number 15 is a gap in the table: asking for it gives a field with an empty name.
    EXPECT_FALSE(Recibos::TablaFormato().campo(15).nombre.size());
    EXPECT_TRUE(Recibos::TablaFormato().esFecha(Recibos::Campos::FechaRecibo));
    EXPECT_TRUE(Recibos::TablaFormato().esDetalle(Recibos::Campos::ImporteComprometer));

    // Row 1 gets only a position, so the mask in its saved line, 01 at 60, is one the test did not
    // type.
    eligeCampo(w_, 1, Recibos::Campos::FolioRecibo);
    EXPECT_TRUE(escribe(w_, 1, Formato::ColPosicion, QStringLiteral("60")));
    eligeCampo(w_, 2, Recibos::Campos::Concepto);
    EXPECT_TRUE(escribe(w_, 2, Formato::ColPosicion, QStringLiteral("5")));
    // X5 is five characters wide and is saved as a backslash, three blanks and a backslash.
    EXPECT_TRUE(escribe(w_, 2, Formato::ColMascara, QStringLiteral("X5")));
    eligeCampo(w_, 3, Recibos::Campos::FechaRecibo);
    EXPECT_TRUE(escribe(w_, 3, Formato::ColPosicion, QStringLiteral("12")));
    // The 7 goes into the third column of the saved line, which stays blank for the fields that
    // are not dates.
    EXPECT_TRUE(escribe(w_, 3, Formato::ColFecha, QStringLiteral("7")));
    eligeCampo(w_, 4, Formato::FinRenglon);
    EXPECT_TRUE(w_->GrabarArchivo());
    QFile f(carpeta_ + QStringLiteral("Recibos Oficiales.ROF"));
    // Opened without text mode, so that no platform turns CR LF into LF before the comparison.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QString::fromLatin1(f.readAll()),
        QString::fromLatin1(
            "MATRIZ\r\n01, 60, ,\"#########\"\r\n04,  5, ,\"\\   \\\"\r\n16, 12,7,\"\\         \\\"\r\n@\r\n/*\r\n"));
}

// The receipt's detail block of height N takes N - 1 lines on its one page: the budget lines
// there are, blank lines after them, and none past them; a block of 1 takes none.
TEST(ImpresionReciboTest, TheDetailBlockTakesOneLineLessThanItsHeight)
{
    // A height of 6 gives five lines: with three budget lines, two blanks follow; with seven, the
    // last two are left out. A height of 1 prints neither of its two.
    struct Caso {
        int alto, lineas;
        const char* golden;
    } casos[] = {{6, 3, "recibo_detalle_6_3"}, {6, 7, "recibo_detalle_6_7"}, {1, 2, "recibo_detalle_1_2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        ImpresionRecibo::Pantalla p;
        p.folio = QStringLiteral("12");
        p.estatus = QString();
        for (int i = 1; i <= c.lineas; ++i) {
            ImpresionRecibo::Renglon r;
            // Account and amount both change with i, from 5121 001 001 at 100.00 upwards, so the
            // golden shows which lines were printed.
            r.cuenta = QStringLiteral("5121 001 %1").arg(i, 3, 10, QChar(u'0'));
            r.conSegundoSegmento = true;
            r.importe = QStringLiteral("%1.00").arg(i * 100);
            p.renglones << r;
        }
        // The height goes in after 77, padded to three columns. One field stands before the block
        // and one after it, so the golden also shows where the block ends.
        const QByteArray texto = QStringLiteral("MATRIZ\r\n01,  1, ,\"#########\"\r\n@\r\n77,%1, ,\"\"\r\n"
                                                "21,  3, ,\"X20\"\r\n26, 30, ,\"##,##0.00\"\r\n88\r\n"
                                                "14,  1, ,\"X20\"\r\n@\r\n/*\r\n")
                                     .arg(c.alto, 3)
                                     .toLatin1();
        const Formato::TablaImpresion layout = Formato::LeeTablaTexto(texto, Formato::Clase::ReciboOficial);
        ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
        // An assert, so that a failed print is not followed by checks on the printer's job.
        ASSERT_EQ(Formato::Imprime(Recibos::TablaFormato(), layout, ImpresionRecibo::Registro(p), {}, {}, sPrinter()),
                  Formato::Resultado::Impreso);
        // Seven lines in a block of five must not spill onto a second page.
        EXPECT_EQ(sPrinter().trabajo().pages.size(), 1);
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("payables"));
    }
}

} // namespace
} // namespace talvero::test
