// Formato_SolMat driven offscreen as its user drives it: opened from its menu option, fields
// chosen with F2 and Enter, rows added with Down only after a complete one, saved with Ctrl+G
// and opened again, and the questions before new, close, row deletion and layout deletion.
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/disenador_prueba.h"
#include "requests/formato_solicitud.h"
#include "requests/ui/formato_solmat.h"
#include "requests/ui/registro_solicitudes.h"
#include "support/archivos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvero;
using namespace talvero::Formato;
using talvero::test::eligeCampo;
using talvero::test::escribe;

namespace {

// Each test gets its own temporary folder as the program directory and owns at most one window
// through ventana_. The layout files a test wants listed must be in carpeta_ before abre() is
// called, because the window picks its first layout while it opens.
class FormatoSolMatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // path() ends without a separator, and the tests append file names straight to carpeta_,
        // so the slash has to be added here.
        carpeta_ = dir_.path() + u'/';
        gDirectorioPrograma = carpeta_;
    }
    void TearDown() override
    {
        // The window goes first, while its folder and the directory global still exist. Destroying
        // a widget sends no close event, so a test that leaves unsaved changes raises no question
        // here, where its ScriptedUi is already gone.
        ventana_.reset();
        gDirectorioPrograma.clear();
    }

    Formato_SolMat* abre()
    {
        // The new window is built before the assignment destroys the previous one. A test that
        // reopens must therefore reset ventana_ itself, or two windows would exist for a moment.
        ventana_ = std::make_unique<Formato_SolMat>();
        ventana_->show();
        return ventana_.get();
    }

    QTemporaryDir dir_;
    QString carpeta_;
    std::unique_ptr<Formato_SolMat> ventana_;
};

} // namespace

TEST_F(FormatoSolMatTest, ItsMenuOptionOpensItOnTheFirstLayoutItCreates)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    // The openers are shared by the whole process, so the test starts from an empty set and
    // empties it again at the end; otherwise a later test would find them registered.
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasSolicitudes();
    Despachador::EjecutaOpcion(QStringLiteral("FORMATO_SOLMAT"));
    auto* w = qobject_cast<Formato_SolMat*>(Despachador::VentanaAbierta(QStringLiteral("Formato_SolMat")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Formato de solicitud de materiales"));
    EXPECT_EQ(w->cboFormato->currentText(), QStringLiteral("Solicitud de materiales"));
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Solicitud de materiales.SOL")));
    // Rows() counts the heading, row 0, so 1 + 14 means that rows 1 to 14 can be filled.
    EXPECT_EQ(w->fgDetalles->Rows(), 1 + 14);
    // Saving is enabled only once there are changes, and a layout just opened has none.
    EXPECT_FALSE(w->Herramienta(QStringLiteral("Guardar"))->isEnabled());
    EXPECT_EQ(w->Herramienta(QStringLiteral("Nuevo"))->toolTip(), QStringLiteral("Nuevo (Ctrl+N)"));
    // Closing comes before the check on messages, so a question asked by the close would fail the
    // test too.
    w->close();
    Despachador::QuitaAbridores();
    EXPECT_TRUE(guion.messages().isEmpty());
}

TEST_F(FormatoSolMatTest, F2AndEnterPickAFieldAndDownAddsARowOnlyAfterACompleteOne)
{
    Formato_SolMat* w = abre();
    // A field complete by itself: its row is done and the cursor goes to the next row.
    w->fgDetalles->Select(14, ColNombre);
    eligeCampo(w, 14, LetraCompacta);
    // Picking a field fills both the code and its description, and the comparison covers the whole
    // row, so a mask or column left over from before would show.
    EXPECT_EQ(w->Renglon(14), (RenglonFormato{LetraCompacta, QStringLiteral("Letra compacta")}));
    // Row 14 was the last one, so completing it had to append row 15 for the cursor to have
    // somewhere to go.
    EXPECT_EQ(w->fgDetalles->Rows(), 1 + 15);
    EXPECT_EQ(w->fgDetalles->Row(), 15);
    EXPECT_EQ(w->fgDetalles->Col(), int(ColNombre));
    EXPECT_TRUE(w->Cambios());

    // A date field takes its mask and stays on the row for its column; its date format cell
    // takes typing, that of a key field does not.
    eligeCampo(w, 15, FormatoSolicitud::FechaSolicitud);
    EXPECT_EQ(w->fgDetalles->TextMatrix(15, ColMascara), QStringLiteral("X11"));
    // The mask came with the field but the column did not, so the row is still incomplete and the
    // cursor waits in ColPosicion.
    EXPECT_EQ(w->fgDetalles->Row(), 15);
    EXPECT_EQ(w->fgDetalles->Col(), int(ColPosicion));
    EXPECT_TRUE(escribe(w, 15, ColFecha, QStringLiteral("78")));
    EXPECT_EQ(w->fgDetalles->TextMatrix(15, ColFecha), QStringLiteral("7")); // one character
    // This overwrites row 13, which is not the last, so the row count stays at 1 + 15 for the
    // checks below.
    eligeCampo(w, 13, FormatoSolicitud::ClaveDireccion);
    EXPECT_FALSE(escribe(w, 13, ColFecha, QStringLiteral("7")));

    // The last row (15) is incomplete: Down adds nothing until its column is typed.
    w->fgDetalles->Select(15, ColNombre);
    // Down is sent from row 15, selected again because the steps just above worked on row 13. From
    // a row further up, the key would not test whether a row is added.
    QTest::keyClick(w->fgDetalles, Qt::Key_Down);
    EXPECT_EQ(w->fgDetalles->Rows(), 1 + 15);
    EXPECT_TRUE(escribe(w, 15, ColPosicion, QStringLiteral("5")));
    // With code, mask and column present the row counts as complete, which is what lets the next
    // Down append row 16.
    EXPECT_TRUE(w->RenglonCompleto(15));
    QTest::keyClick(w->fgDetalles, Qt::Key_Down);
    EXPECT_EQ(w->fgDetalles->Rows(), 1 + 16);
    EXPECT_EQ(w->fgDetalles->Row(), 16);
    // Row 16 is blank and therefore incomplete, so a second Down must leave the count at 17 with
    // the heading.
    QTest::keyClick(w->fgDetalles, Qt::Key_Down);
    EXPECT_EQ(w->fgDetalles->Rows(), 1 + 16);
}

TEST_F(FormatoSolMatTest, ALayoutSavedWithCtrlGOpensAgainWithTheSameRows)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    Formato_SolMat* w = abre();
    // Typing a name loads nothing: the rows on screen stay and will be saved under the new name.
    w->cboFormato->setEditText(QStringLiteral("Requisición"));
    eligeCampo(w, 1, FormatoSolicitud::Consecutivo);
    ASSERT_TRUE(escribe(w, 1, ColPosicion, QStringLiteral("60")));
    eligeCampo(w, 2, FinRenglon);
    eligeCampo(w, 3, InicioDetalle);
    ASSERT_TRUE(escribe(w, 3, ColPosicion, QStringLiteral("12")));
    eligeCampo(w, 4, FormatoSolicitud::Descripcion);
    ASSERT_TRUE(escribe(w, 4, ColPosicion, QStringLiteral("3")));
    // The lower case x is deliberate input: the window keeps it as typed, and only the reopened
    // layout shows X40.
    ASSERT_TRUE(escribe(w, 4, ColMascara, QStringLiteral("x40")));
    eligeCampo(w, 5, FinDetalle);
    eligeCampo(w, 6, Constante);
    ASSERT_TRUE(escribe(w, 6, ColPosicion, QStringLiteral("1")));
    // The text carries quotes, a comma and accents, the three things that could upset a line whose
    // fields are split by commas and whose mask stands between quotes.
    ASSERT_TRUE(escribe(w, 6, ColMascara, QStringLiteral("Firma: \"Almacén\", recibió")));
    w->chImpresoraLaser->setChecked(true);
    EXPECT_TRUE(w->Herramienta(QStringLiteral("Guardar"))->isEnabled());

    // The key goes to the grid rather than to the toolbar button, so the shortcut itself is what
    // gets tested.
    QTest::keyClick(w->fgDetalles, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(guion.messages().isEmpty()) << guion.messages().join(u'|').toStdString();
    EXPECT_FALSE(w->Cambios());
    EXPECT_FALSE(w->Herramienta(QStringLiteral("Guardar"))->isEnabled());
    const QByteArray esperado = QByteArray("LASER\r\n01, 60, ,\"##########\"\r\n@\r\n77, 12, ,\"\"\r\n13,  3, ,\"\\") +
                                QByteArray(38, ' ') +
                                "\\\"\r\n88,   , ,\"\"\r\n99,  1, ,\"Firma: Almac\xe9n, recibi\xf3\"\r\n/*\r\n";
    EXPECT_EQ(test::leeBytes(carpeta_ + QStringLiteral("Requisición.SOL")), esperado);
    // Taken from the window before it is destroyed, so these rows hold what was typed and not what
    // the file gives back.
    const QList<RenglonFormato> guardados = w->Renglones().mid(0, 6);

    // The first window must be gone, so that the second can know the layout only from the disk.
    ventana_.reset();
    Formato_SolMat* otra = abre();
    EXPECT_GE(otra->cboFormato->findText(QStringLiteral("Requisición")), 0);
    // The window opens on the later of the two names in alphabetical order, not on the layout
    // saved last.
    EXPECT_EQ(otra->cboFormato->currentText(), QStringLiteral("Solicitud de materiales"));
    otra->cboFormato->setCurrentIndex(otra->cboFormato->findText(QStringLiteral("Requisición")));
    // Qt emits activated only when a user chooses an item, not on setCurrentIndex, so the test
    // emits it to make the window load the layout.
    emit otra->cboFormato->activated(otra->cboFormato->currentIndex());
    EXPECT_TRUE(otra->chImpresoraLaser->isChecked());
    // Two rows change on the way through the file: the mask comes back in upper case and the
    // constant without its inner quotes. The list counts from 0 and the grid from 1, so
    // esperados[3] is grid row 4.
    QList<RenglonFormato> esperados = guardados;
    esperados[3].mascara = QStringLiteral("X40");
    esperados[5].mascara = QStringLiteral("Firma: Almacén, recibió");
    EXPECT_EQ(otra->Renglones().mid(0, 6), esperados);
    EXPECT_FALSE(otra->Cambios());
}

TEST_F(FormatoSolMatTest, NewAndCloseAskAboutUnsavedChanges)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    Formato_SolMat* w = abre();
    eligeCampo(w, 1, LetraNormal);
    ASSERT_TRUE(w->Cambios());

    // Answers are queued before the action that asks, since the question is answered inside the
    // call. Each question uses up one.
    guion.answer(vbCancel);
    QTest::keyClick(w->fgDetalles, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(guion.messages(), QStringList{QString::fromUtf8(kPreguntaGuardar)});
    EXPECT_EQ(w->Renglon(1).codigo, int(LetraNormal));

    guion.answer(vbCancel);
    // close() returns false when the window rejects the close event, which is how Cancel keeps it
    // open.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());

    guion.answer(vbNo);
    // Sent to the combo box this time, so the shortcut is shown to work whichever of the two
    // controls has the focus.
    QTest::keyClick(w->cboFormato, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->Renglon(1).codigo, 0);
    EXPECT_TRUE(w->cboFormato->currentText().isEmpty());
    EXPECT_FALSE(w->Cambios());
    // Two cancelled questions and the one answered No; nothing else may have spoken up to here.
    EXPECT_EQ(guion.messages().size(), 3);

    // A new layout saved without a name is refused; one named with a folder too.
    eligeCampo(w, 1, FinRenglon);
    EXPECT_FALSE(w->GrabarArchivo());
    EXPECT_EQ(guion.lastMessage().text, QString::fromUtf8(kSinNombre));
    w->cboFormato->setEditText(QStringLiteral("../fuera"));
    EXPECT_FALSE(w->GrabarArchivo());
    // "../fuera" joined to the folder would land one level above it, so that is where the test
    // makes sure that no file appeared.
    EXPECT_FALSE(QFile::exists(dir_.path() + QStringLiteral("/../fuera.SOL")));
    // Yes on closing saves; a save that fails keeps the window open.
    guion.answer(vbYes);
    // The name is still "../fuera", so the save behind the Yes fails and the close is rejected.
    // The next close asks again and needs its own answer.
    EXPECT_FALSE(w->close());
    w->cboFormato->setEditText(QStringLiteral("Nueva"));
    guion.answer(vbYes);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Nueva.SOL")));
}

TEST_F(FormatoSolMatTest, DeletingARowOrTheLayoutAsksFirst)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    // Written as raw bytes before the window opens. The rows become 1 = @, 2 = the comment line, 3
    // = code 52, so deleting row 2 must bring LetraCompacta up into its place.
    test::escribeBytes(carpeta_ + QStringLiteral("Vieja.SOL"), "MATRIZ\r\n@\r\n'nota\r\n52,   , ,\"\"\r\n/*\r\n");
    Formato_SolMat* w = abre();
    ASSERT_EQ(w->cboFormato->currentText(), QStringLiteral("Vieja"));
    EXPECT_EQ(w->Renglon(2).descripcion, QStringLiteral("'nota"));

    guion.answer(vbNo);
    w->fgDetalles->Select(2, ColNombre);
    QTest::keyClick(w->fgDetalles, Qt::Key_Delete);
    EXPECT_EQ(w->Renglon(2).codigo, int(Comentario));
    guion.answer(vbYes);
    QTest::keyClick(w->fgDetalles, Qt::Key_Delete);
    EXPECT_EQ(w->Renglon(2).codigo, int(LetraCompacta));
    EXPECT_TRUE(w->Cambios());
    EXPECT_EQ(guion.messages().last(), QString::fromUtf8(kPreguntaEliminarRenglon));

    // Deleting the layout asks; then the window closes and asks about the deleted row: No.
    guion.answer(vbYes);
    // The order of these two answers matters: Yes goes to the question about deleting the layout,
    // No to the one about saving that the closing window asks next.
    guion.answer(vbNo);
    QTest::keyClick(w->fgDetalles, Qt::Key_E, Qt::ControlModifier);
    // The save question on closing is the last message, so the deletion question is the one before
    // it.
    EXPECT_EQ(guion.messages().at(guion.messages().size() - 2), QStringLiteral("¿Desea borrar el formato: Vieja?"));
    // The No also matters here: saving on the way out would have written the file again.
    EXPECT_FALSE(QFile::exists(carpeta_ + QStringLiteral("Vieja.SOL")));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FormatoSolMatTest, PickingALayoutFirstOffersToSaveTheShownOne)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    test::escribeBytes(carpeta_ + QStringLiteral("A.SOL"), "MATRIZ\r\n@\r\n/*\r\n");
    test::escribeBytes(carpeta_ + QStringLiteral("B.SOL"), "LASER\r\n52,   , ,\"\"\r\n/*\r\n");
    Formato_SolMat* w = abre();
    // The name of the shown layout is kept apart from the combo text, which already says the newly
    // picked name when activated arrives.
    ASSERT_EQ(w->FormatoMostrado(), QStringLiteral("B"));
    // B holds one row, code 52, so row 2 is its first free one and the pick makes B differ from
    // its file.
    eligeCampo(w, 2, FinRenglon);
    guion.answer(vbYes);
    w->cboFormato->setCurrentIndex(0);
    emit w->cboFormato->activated(0);
    // The rows shown were B's: saved under B, then A loaded.
    EXPECT_EQ(test::leeBytes(carpeta_ + QStringLiteral("B.SOL")), QByteArray("LASER\r\n52,   , ,\"\"\r\n@\r\n/*\r\n"));
    EXPECT_EQ(w->FormatoMostrado(), QStringLiteral("A"));
    EXPECT_EQ(w->Renglon(1).codigo, int(FinRenglon));
    EXPECT_FALSE(w->Cambios());

    // Picking the shown layout again asks too; Cancel keeps the rows.
    QTest::keyClick(w->fgDetalles, Qt::Key_Insert);
    eligeCampo(w, 1, LetraNormal);
    EXPECT_EQ(w->Renglon(2).codigo, int(FinRenglon));
    guion.answer(vbCancel);
    // Index 0 is already current. Qt emits activated even when the user picks the same item again,
    // so the window has to ask in this case as well.
    emit w->cboFormato->activated(0);
    EXPECT_EQ(w->Renglon(1).codigo, int(LetraNormal));
    EXPECT_TRUE(w->Cambios());
    EXPECT_EQ(w->cboFormato->currentText(), QStringLiteral("A"));
}
