// The company settings window driven offscreen inside a main window, by keyboard as a clerk
// would: the menu option opens it on the street box; the street, a validation mode, a
// withholding account typed segment by segment and a withholding row of the grid are saved with
// its access key; a bad withholding row is refused on its tab and writes nothing, and closing
// with that change asks to save, and a save that fails again keeps the window open; without the
// accounting link the account fields are single boxes. A segment typed over the one shown is
// completed and checked like a fresh one; a grouping level left unticked sends the clerk back to
// the first tab; the organisational keys lead from one to the next and are offered again, and a
// department of another directorate leaves the name shown; the withholding grids are walked by
// keyboard, take only their characters, step back with Esc and never refuse their first row as
// a duplicate.
#include "admin/procedures.h"
#include "admin/ui/frmdatosempresa.h"
#include "admin/ui/frmdatosempresa_cuentas.h"
#include "admin/ui/frmregenerarsaldos.h"
#include "admin/ui/vinculocontable.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/globales_bitacora.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "support/contabilidad.h"
#include "support/principal_demo.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace talvero {
void RegistraArea_admin();
}

namespace talvero::test {
namespace {

std::string foco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                       : std::string("(nada)");
}

class VentanaDatosEmpresaTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        addCompany(gCnn, 1, QStringLiteral("AGUA POTABLE"));
        gEmpClave = 1;
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XX XXX"));
        conta->cuenta(QStringLiteral("2117"), QStringLiteral("RETENCIONES"), false);
        conta->cuenta(QStringLiteral("2117 001"), QStringLiteral("ISR"), false);
        conta->cuenta(QStringLiteral("2117 001 001"), QStringLiteral("ISR HONORARIOS"));
        conta->cuenta(QStringLiteral("2117 001 002"), QStringLiteral("ISR ARRENDAMIENTOS"));
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 1, EMP_DBaseContable = ?"),
                     {conta->enlace()});
        ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 2, 3};
        principal = std::make_unique<PrincipalDemo>();
        QApplication::setActiveWindow(&principal->principal);
        RegistraArea_admin();
    }
    void TearDown() override
    {
        principal->mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        principal.reset();
        EnlaceContableTest::TearDown();
    }
    frmDatosEMPRESA* abre()
    {
        Despachador::EjecutaOpcion(QStringLiteral("DATOSEMPRESA"));
        asienta();
        return qobject_cast<frmDatosEMPRESA*>(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
    }
    QVariant valor(const QString& sql)
    {
        db::Recordset rs = gCnn.execute(sql);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    QLineEdit* caja(frmDatosEMPRESA* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    // Types into the cell the grid's cursor is on and commits it with Enter.
    static void celda(QTableWidget* g, int fila, int columna, const QString& texto)
    {
        g->setFocus();
        g->setCurrentCell(fila, columna);
        teclea(texto);
        pulsaTecla(Qt::Key_Return);
    }

    std::unique_ptr<PrincipalDemo> principal;
};

TEST_F(VentanaDatosEmpresaTest, TheClerkTypesAndSavesTheSettingsByKeyboard)
{
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->ConEstructura());
    EXPECT_EQ(foco(), "RtxtDatosEMPRESA(2)");
    EXPECT_FALSE(w->btnGUARDAR->isEnabled());
    teclea(QStringLiteral("AV. MADERO 100"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), "RtxtDatosEMPRESA(3)");
    EXPECT_TRUE(w->btnGUARDAR->isEnabled());

    // The validation mode, on its tab.
    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 3);
    w->CheckMixto->setFocus();
    pulsaTecla(Qt::Key_Space);
    w->CheckSoloCuenta->setFocus();
    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(w->CheckSoloCuenta->isChecked());
    EXPECT_FALSE(w->CheckMixto->isChecked());

    // A withholding account typed segment by segment: each number completed with zeros, the
    // account named beside it.
    pulsaTecla(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 5);
    caja(w, "txtCtaISRHonorarios")->setFocus();
    llenaConTab(QStringLiteral("2117"));
    llenaConTab(QStringLiteral("1"));
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(caja(w, "txtCtaISRHonorarios(1)")->text(), QStringLiteral("001"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblCuentaISRHonorarios"))->text(),
              QStringLiteral("ISR HONORARIOS"));
    // A withholding row of the grid, one segment per column.
    celda(w->fgRetenciones, 0, 0, QStringLiteral("2117"));
    celda(w->fgRetenciones, 0, 1, QStringLiteral("1"));
    celda(w->fgRetenciones, 0, 2, QStringLiteral("2"));
    EXPECT_EQ(w->fgRetenciones->item(0, 2)->text(), QStringLiteral("002"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblCuentaRet"))->text(), QStringLiteral("ISR ARRENDAMIENTOS"));

    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_FALSE(w->Modificado());
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_CalleNumero FROM GEN_Empresa")).toString(),
              QStringLiteral("AV. MADERO 100"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_PttosValidarSoloCuenta FROM GEN_Empresa")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CtaISRHonorarios FROM GEN_Empresa_Parametros")).toString(),
              QStringLiteral("2117 001 001"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasRetenciones")).toString(),
              QStringLiteral("2117 001 002"));
    EXPECT_TRUE(gBaseContableDisponible);

    // Esc with nothing changed closes without a question.
    pulsaTecla(Qt::Key_Escape);
    asienta();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
}

// The invoice frame's account boxes are typed segment by segment as the withholding ones are:
// Tab goes from each segment to the next, not out of the frame.
TEST_F(VentanaDatosEmpresaTest, TheInvoiceFrameAccountIsTypedSegmentBySegment)
{
    conta->cuenta(QStringLiteral("2119"), QStringLiteral("ACREEDORES DIVERSOS"), false);
    conta->cuenta(QStringLiteral("2119 001"), QStringLiteral("GASTOS"), false);
    conta->cuenta(QStringLiteral("2119 001 001"), QStringLiteral("FLETES Y GASTOS POR PAGAR"));
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    QLineEdit* primera = caja(w, "txtCtaGastosPorPagar");
    ASSERT_TRUE(primera);
    // The save asks for a validation mode.
    pulsaTecla(Qt::Key_R, Qt::AltModifier);
    w->CheckSoloCuenta->setFocus();
    pulsaTecla(Qt::Key_Space);
    pulsaTecla(Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(w->sTabStrip1->currentWidget()->isAncestorOf(primera));
    primera->setFocus();
    llenaConTab(QStringLiteral("2119"));
    EXPECT_EQ(foco(), "txtCtaGastosPorPagar(1)");
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(foco(), "txtCtaGastosPorPagar(2)");
    llenaConTab(QStringLiteral("1"));
    EXPECT_EQ(caja(w, "txtCtaGastosPorPagar(1)")->text(), QStringLiteral("001"));
    EXPECT_EQ(caja(w, "txtCtaGastosPorPagar(2)")->text(), QStringLiteral("001"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblCuentaGastosPorPagar"))->text(),
              QStringLiteral("FLETES Y GASTOS POR PAGAR"));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CtaGastosPorPagar FROM GEN_Empresa_Parametros")).toString(),
              QStringLiteral("2119 001 001"));
}

TEST_F(VentanaDatosEmpresaTest, ABadWithholdingRowIsRefusedOnItsTabAndAFailedSaveKeepsTheWindow)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_PttosValidarCuentayCCosto = 1"));
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    w->RtxtDatosEMPRESA[1]->setFocus();
    llenaConTab(QStringLiteral("AGUA Y SANEAMIENTO"));
    // An account that exists but is not of the last level is taken while typing.
    celda(w->fgRetenciones, 0, 0, QStringLiteral("2117"));
    celda(w->fgRetenciones, 0, 1, QStringLiteral("1"));
    w->RtxtDatosEMPRESA[1]->setFocus();

    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El renglon 1 Tiene los datos de Cuenta incompletos ó incorrectos ")});
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 5);
    EXPECT_EQ(foco(), "fgRetenciones");
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(), QStringLiteral("AGUA POTABLE"));

    // Closing asks to save; the save is refused again and the window stays with what was typed.
    ui.clear();
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_Escape);
    asienta();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().at(0), QStringLiteral("Desea GUARDAR los cambios ?..."));
    ASSERT_TRUE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
    EXPECT_EQ(w->RtxtDatosEMPRESA[1]->text(), QStringLiteral("AGUA Y SANEAMIENTO"));

    // Answering No closes it and writes nothing.
    ui.clear();
    ui.answer(vbNo);
    w->RtxtDatosEMPRESA[1]->setFocus();
    pulsaTecla(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Desea GUARDAR los cambios ?...")});
    EXPECT_FALSE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Nombre FROM GEN_Empresa")).toString(), QStringLiteral("AGUA POTABLE"));
}

TEST_F(VentanaDatosEmpresaTest, WithoutTheLinkTheAccountsAreSingleBoxesAndTheLinkFrameIsOff)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_EnlaceContable = 0, EMP_PttosValidarMixto = 1"));
    ASSERT_TRUE(Parametros.LeerParametros(gCnn, 1));
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->ConEstructura());
    EXPECT_FALSE(caja(w, "txtCtaIVA(1)"));
    EXPECT_EQ(w->fgRetenciones->columnCount(), 0);
    EXPECT_FALSE(w->enlace->chkEnlaceContable->isChecked());
    EXPECT_FALSE(w->enlace->chkSQL->isEnabled());
    EXPECT_FALSE(w->enlace->txtRuta->isEnabled());
    // The free account box saves its trimmed text; the link text is still written.
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    caja(w, "txtCtaIVA")->setFocus();
    teclea(QStringLiteral(" 1190 "));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CuentaIVA FROM GEN_Empresa_Parametros")).toString(),
              QStringLiteral("1190"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_DBaseContable FROM GEN_Empresa")).toString(), conta->enlace());
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_EnlaceContable FROM GEN_Empresa")).toInt(), 0);
}

// The rules that follow the clerk's clicks: the grouping levels, the code kind with its format,
// the accounting link's kind, and "Conectar" with a box missing.
TEST_F(VentanaDatosEmpresaTest, LevelsCodeKindAndLinkFollowTheClicks)
{
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    // The demo-less company has its lines and sub-lines on (the names row's defaults).
    EXPECT_TRUE(w->sCheck1[1]->isChecked());
    EXPECT_TRUE(w->sCheck1[2]->isChecked());
    EXPECT_EQ(w->NombreLINSSS[2]->text(), QStringLiteral("PARTIDA"));
    // Level 4 cannot be ticked under an unticked level 3.
    w->sCheck1[4]->setEnabled(true);
    w->sCheck1[4]->click();
    EXPECT_FALSE(w->sCheck1[4]->isChecked());
    // Unticking level 1 clears and disables every name and every deeper level.
    w->sCheck1[1]->click();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(w->sCheck1[n]->isChecked()) << n;
        EXPECT_TRUE(w->NombreLINSSS[n]->text().isEmpty()) << n;
        EXPECT_FALSE(w->NombreLINSSS[n]->isEnabled()) << n;
    }
    EXPECT_TRUE(w->Modificado());

    // The code kinds are a pair (the company's codes are alphanumeric); the format follows the
    // kind; a lower-case x types as X and a 9 is dropped.
    EXPECT_TRUE(w->TipoPRODUCTO[1]->isChecked());
    w->RtxtDatosEMPRESA[16]->setText(QStringLiteral("XXX XXX"));
    w->TipoPRODUCTO[0]->click();
    EXPECT_FALSE(w->TipoPRODUCTO[1]->isChecked());
    EXPECT_EQ(w->RtxtDatosEMPRESA[16]->text(), QStringLiteral("999 999"));
    w->TipoPRODUCTO[1]->click();
    EXPECT_FALSE(w->TipoPRODUCTO[0]->isChecked());
    EXPECT_EQ(w->RtxtDatosEMPRESA[16]->text(), QStringLiteral("XXX XXX"));
    EXPECT_EQ(foco(), "RtxtDatosEMPRESA(16)");
    w->RtxtDatosEMPRESA[16]->end(false);
    teclea(QStringLiteral("x9"));
    EXPECT_EQ(w->RtxtDatosEMPRESA[16]->text(), QStringLiteral("XXX XXXX"));

    // The link: a server kind enables the server boxes; "Conectar" with no server only says so.
    pulsaTecla(Qt::Key_L, Qt::AltModifier);
    // (The test's accounting database is a file on SQLite and a server on PostgreSQL.)
    if (w->enlace->chkSQL->isChecked()) w->enlace->chkSQL->click();
    EXPECT_TRUE(w->enlace->txtRuta->isEnabled());
    EXPECT_FALSE(w->enlace->txtServidorConta->isEnabled());
    w->enlace->chkSQL->click();
    EXPECT_FALSE(w->enlace->txtRuta->isEnabled());
    EXPECT_TRUE(w->enlace->txtServidorConta->isEnabled());
    w->enlace->txtServidorConta->clear();
    ui.clear();
    w->enlace->cmdConectar->click();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar el nombre del Servidor")});
    EXPECT_EQ(foco(), "txtServidorConta");
    // Digits cannot be typed into the database box.
    w->enlace->txtBaseDatosServidorConta->setEditText(QString());
    w->enlace->txtBaseDatosServidorConta->setFocus();
    teclea(QStringLiteral("conta2_b"));
    EXPECT_EQ(w->enlace->txtBaseDatosServidorConta->currentText(), QStringLiteral("conta_b"));
    ui.answer(vbNo);
}

TEST_F(VentanaDatosEmpresaTest, TheRebuildNamesTheAccountAndTheCostCentreAsTheyAreTyped)
{
    conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCION GENERAL"), false);
    conta->ccosto(QStringLiteral("01 01"), QStringLiteral("OFICINAS"), false);
    conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("OFICINAS CENTRALES"));
    gBaseContableDisponible = true; // the option asks for the accounting database
    Despachador::EjecutaOpcion(QStringLiteral("REGENERARSALDOS"));
    asienta();
    auto* w = qobject_cast<frmRegenerarSaldos*>(Despachador::VentanaAbierta(QStringLiteral("frmRegenerarSaldos")));
    ASSERT_NE(w, nullptr);
    auto* nombreCuenta = w->findChild<QLabel*>(QStringLiteral("sLblCuenta"));
    auto* nombreCentro = w->findChild<QLabel*>(QStringLiteral("sLblCCosto"));
    ASSERT_TRUE(nombreCuenta && nombreCentro);
    ASSERT_EQ(w->sText2.size(), 3);
    ASSERT_EQ(w->CentroCosto.size(), 3);
    EXPECT_EQ(foco(), "sText2");
    // Each finished segment is completed and the account named.
    for (const char* segmento : {"2117", "1", "2"}) {
        teclea(QString::fromLatin1(segmento));
        pulsaTecla(Qt::Key_Tab);
    }
    EXPECT_EQ(w->sText2[1]->text(), QStringLiteral("001"));
    EXPECT_EQ(nombreCuenta->text(), QStringLiteral("ISR ARRENDAMIENTOS"));
    for (const char* segmento : {"1", "1", "1"}) {
        teclea(QString::fromLatin1(segmento));
        pulsaTecla(Qt::Key_Tab);
    }
    EXPECT_EQ(w->CentroCosto[2]->text(), QStringLiteral("001"));
    EXPECT_EQ(nombreCentro->text(), QStringLiteral("OFICINAS CENTRALES"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // Codes that name nothing are told, and the name is emptied.
    w->sText2[0]->setFocus();
    w->sText2[0]->selectAll();
    teclea(QStringLiteral("9999"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La cuenta especificada no existe")});
    EXPECT_TRUE(nombreCuenta->text().isEmpty());
    ui.clear();
    w->CentroCosto[0]->setFocus();
    w->CentroCosto[0]->selectAll();
    teclea(QStringLiteral("07"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El Centro de costo especificado no existe")});
    EXPECT_TRUE(nombreCentro->text().isEmpty());
}

// A short segment typed over the one a field shows is completed with zeros and checked exactly as
// one typed into an empty box: the later segments are emptied and the code looked up; one that
// names nothing is told and the focus goes back to the first segment.
TEST_F(VentanaDatosEmpresaTest, ASegmentTypedOverTheShownOneIsCompletedAndChecked)
{
    conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCION GENERAL"), false);
    conta->ccosto(QStringLiteral("01 01"), QStringLiteral("OFICINAS"), false);
    conta->ccosto(QStringLiteral("01 01 001"), QStringLiteral("OFICINAS CENTRALES"));
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CtaISRHonorarios, PAR_CCGastoADEFAS) "
                       "VALUES (1, '2117 001 001', '01 01 001')"));
    const struct {
        const char* campo;
        const char* etiqueta;
        const char* tecleado;
        const char* completo;
        const char* aviso; // empty: the code exists
        const char* nombre;
    } casos[] = {
        {"txtCCADEFAS", "lblCCADEFAS", "1", "01", "", "DIRECCION GENERAL"},
        {"txtCCADEFAS", "lblCCADEFAS", "7", "07", "El Centro de costos especificada no existe.", ""},
        {"txtCtaISRHonorarios", "lblCuentaISRHonorarios", "7", "0007", "La cuenta especificada no existe", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.tecleado);
        frmDatosEMPRESA* w = abre();
        ASSERT_TRUE(w);
        QLineEdit* primera = caja(w, c.campo);
        QLineEdit* segunda = caja(w, (std::string(c.campo) + "(1)").c_str());
        ASSERT_TRUE(primera && segunda);
        EXPECT_FALSE(primera->text().isEmpty());
        pulsaTecla(Qt::Key_Z, Qt::AltModifier);
        primera->setFocus();
        ui.clear();
        llenaConTab(QString::fromLatin1(c.tecleado));
        EXPECT_EQ(primera->text(), QString::fromLatin1(c.completo));
        EXPECT_TRUE(segunda->text().isEmpty());
        EXPECT_EQ(w->findChild<QLabel*>(QLatin1String(c.etiqueta))->text(), QString::fromLatin1(c.nombre));
        if (*c.aviso) {
            EXPECT_EQ(ui.messages(), QStringList{QString::fromLatin1(c.aviso)});
            EXPECT_EQ(foco(), c.campo);
        } else {
            EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
            EXPECT_EQ(foco(), std::string(c.campo) + "(1)");
        }
        EXPECT_TRUE(w->Modificado());
        ui.answer(vbNo);
        pulsaTecla(Qt::Key_Escape);
        asienta();
        ASSERT_FALSE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
    }
}

// Moving on from a grouping level left unticked returns the clerk to the first tab, on the
// company's name; the untick of a click (Space) stays, and Shift+Tab goes back as asked.
TEST_F(VentanaDatosEmpresaTest, ALevelBoxLeftUntickedSendsTheClerkBackToTheFirstTab)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_SegmentoProducto = 'XXXXXX'"));
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(w->sCheck1[1]->isChecked());
    w->sCheck1[1]->setFocus();
    pulsaTecla(Qt::Key_Space);
    EXPECT_FALSE(w->sCheck1[1]->isChecked());
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 1);
    EXPECT_EQ(foco(), "sCheck1(1)");
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 0);
    EXPECT_EQ(foco(), "RtxtDatosEMPRESA(1)");

    // Shift+Tab out of the unticked box goes back to the box before it.
    pulsaTecla(Qt::Key_P, Qt::AltModifier);
    w->sCheck1[1]->setFocus();
    pulsaTecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 1);
    EXPECT_NE(foco(), "sCheck1(1)");
    EXPECT_NE(foco(), "RtxtDatosEMPRESA(1)");

    // Ticked again, the level's name box takes the focus; leaving it named stays on the tab.
    w->sCheck1[1]->setFocus();
    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(w->sCheck1[1]->isChecked());
    EXPECT_EQ(foco(), "NombreLINSSS(1)");
    llenaConTab(QStringLiteral("FAMILIA"));
    EXPECT_EQ(w->sTabStrip1->currentIndex(), 1);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ui.answer(vbNo);
}

// The directorate leads to its sub-directorate, or straight to the department when it has none;
// each key left is remembered for the user, and next time an empty key box offers it.
TEST_F(VentanaDatosEmpresaTest, TheKeysLeadOneToTheNextAndAreOfferedNextTime)
{
    for (const auto& [dire, depa, nombre] : {std::tuple{1, 0, "DIRECCION GENERAL"}, std::tuple{1, 10, "CONTABILIDAD"},
                                             std::tuple{2, 0, "OBRAS"}, std::tuple{2, 20, "TALLER"}})
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (?, ?, ?)"),
            {dire, depa, QString::fromLatin1(nombre)});
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES (1, 3, ?)"),
        {QStringLiteral("SUBDIRECCION ADMINISTRATIVA")});
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_PttosValidarSoloCuenta = 1"));
    gUsuarioID = 7;
    gRecordarUltimaCaptura = true;

    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    w->txtClaveDire->setFocus();
    llenaConTab(QStringLiteral("2"));
    EXPECT_EQ(w->lblNomTitDire->text(), QStringLiteral("OBRAS"));
    EXPECT_FALSE(w->txtClaveSubDire->isEnabled());
    EXPECT_EQ(foco(), "txtClaveDepa");
    llenaConTab(QStringLiteral("20"));
    EXPECT_EQ(w->lblNomTitDepa->text(), QStringLiteral("TALLER"));

    w->txtClaveDire->setFocus();
    llenaConTab(QStringLiteral("1"));
    EXPECT_TRUE(w->txtClaveSubDire->isEnabled());
    EXPECT_EQ(foco(), "txtClaveSubDire");
    llenaConTab(QStringLiteral("3"));
    EXPECT_EQ(w->lblNomTitSubDire->text(), QStringLiteral("SUBDIRECCION ADMINISTRATIVA"));
    EXPECT_EQ(foco(), "txtClaveDepa");
    llenaConTab(QStringLiteral("10"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // Shift+Tab out of the directorate goes back, not on to its sub-directorate.
    w->txtClaveDire->setFocus();
    pulsaTecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(foco(), "txtClaveSubDire");
    EXPECT_NE(foco(), "txtClaveDire");

    const QString ventana = QStringLiteral("frmDatosEMPRESA");
    EXPECT_EQ(GLOBALES::RecuerdaValor(ventana, QStringLiteral("DirClave"), 4), QStringLiteral("1"));
    EXPECT_EQ(GLOBALES::RecuerdaValor(ventana, QStringLiteral("SubDirClave"), 4), QStringLiteral("3"));
    EXPECT_EQ(GLOBALES::RecuerdaValor(ventana, QStringLiteral("DepaClave"), 4), QStringLiteral("10"));

    // Closed without saving: next time the empty boxes offer the keys, and Tab takes them.
    ui.answer(vbNo);
    pulsaTecla(Qt::Key_Escape);
    asienta();
    ASSERT_FALSE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
    w = abre();
    ASSERT_TRUE(w);
    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(w->txtClaveDire->text().trimmed().toLongLong() <= 0);
    w->txtClaveDire->setFocus();
    EXPECT_EQ(w->txtClaveDire->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtClaveDire->selectedText(), QStringLiteral("1"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), "txtClaveSubDire");
    EXPECT_EQ(w->txtClaveSubDire->text(), QStringLiteral("3"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), "txtClaveDepa");
    EXPECT_EQ(w->txtClaveDepa->text(), QStringLiteral("10"));
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(w->lblNomTitDepa->text(), QStringLiteral("CONTABILIDAD"));
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CONClaveDire FROM GEN_Empresa_Parametros")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CONClaveSubDire FROM GEN_Empresa_Parametros")).toInt(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT PAR_CONClaveDepa FROM GEN_Empresa_Parametros")).toInt(), 10);
}

// The withholding grid by keyboard: entered with Tab it starts on the row's first cell, each
// finished cell moves on to the next, Enter on an empty cell takes the one above, and Enter on a
// first cell still empty leaves the grid for the box after it.
TEST_F(VentanaDatosEmpresaTest, TheWithholdingGridIsWalkedByKeyboard)
{
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    pulsaTecla(Qt::Key_Z, Qt::AltModifier);
    QTableWidget* g = w->fgRetenciones;
    g->setCurrentCell(0, 2);
    g->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(g->currentColumn(), 0);
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(foco(), "chkCtasOrdenGtosXComp");
    g->setFocus(Qt::BacktabFocusReason);
    for (const char* segmento : {"2117", "1", "1"}) {
        teclea(QString::fromLatin1(segmento));
        pulsaTecla(Qt::Key_Return);
    }
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("001"));
    EXPECT_EQ(g->currentColumn(), 2);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblCuentaRet"))->text(), QStringLiteral("ISR HONORARIOS"));

    g->setCurrentCell(1, 0);
    pulsaTecla(Qt::Key_Return);
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("2117"));
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("001"));
    EXPECT_EQ(g->currentColumn(), 2);
    teclea(QStringLiteral("2"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("002"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblCuentaRet"))->text(), QStringLiteral("ISR ARRENDAMIENTOS"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    // A transfer's charge account that names nothing is told and the cursor goes back to the
    // row's first cell instead of moving on to the credit.
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    QTableWidget* t = w->fgRetencionesTraspasos;
    t->setFocus(Qt::TabFocusReason);
    for (const char* segmento : {"9999", "1", "1"}) {
        teclea(QString::fromLatin1(segmento));
        pulsaTecla(Qt::Key_Return);
    }
    EXPECT_EQ(
        ui.messages(),
        QStringList{QStringLiteral(
            "Los datos contables estan incorrectos!!, \n Si es un error, favor de eliminarlo, sino favor de corregir")});
    EXPECT_EQ(t->currentColumn(), 0);
    ui.answer(vbNo);
}

// Both withholding grids: a cell's editor takes digits, Backspace and ".", "-", "$", "#" and
// drops every other character, and Esc there gives up the typing; on the grid Esc steps back one
// cell (from the credit half into the charge half too), and on a row's first cell it is the
// window's Esc, which closes it.
TEST_F(VentanaDatosEmpresaTest, TheWithholdingGridsTakeTheirCharactersAndStepBackWithEsc)
{
    const struct {
        Qt::Key pestana;
        const char* grid;
        int ultima;
    } rejillas[] = {{Qt::Key_Z, "fgRetenciones", 2}, {Qt::Key_I, "fgRetencionesTraspasos", 5}};
    for (const auto& r : rejillas) {
        SCOPED_TRACE(r.grid);
        frmDatosEMPRESA* w = abre();
        ASSERT_TRUE(w);
        pulsaTecla(r.pestana, Qt::AltModifier);
        auto* g = w->findChild<QTableWidget*>(QLatin1String(r.grid));
        ASSERT_TRUE(g);
        ASSERT_EQ(g->columnCount(), r.ultima + 1);
        g->setFocus();
        g->setCurrentCell(0, 0);
        teclea(QStringLiteral("2a.-$#x 1"));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && g->isAncestorOf(editor));
        EXPECT_EQ(editor->text(), QStringLiteral("2.-$#1"));
        pulsaTecla(Qt::Key_Backspace);
        EXPECT_EQ(editor->text(), QStringLiteral("2.-$#"));
        pulsaTecla(Qt::Key_Escape);
        EXPECT_EQ(foco(), r.grid);
        EXPECT_TRUE(!g->item(0, 0) || g->item(0, 0)->text().isEmpty());
        EXPECT_EQ(g->currentColumn(), 0);

        g->setCurrentCell(1, r.ultima);
        for (int columna = r.ultima - 1; columna >= 0; --columna) {
            pulsaTecla(Qt::Key_Escape);
            EXPECT_EQ(g->currentColumn(), columna);
            EXPECT_EQ(g->currentRow(), 1);
        }
        ASSERT_TRUE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
        pulsaTecla(Qt::Key_Escape);
        asienta();
        EXPECT_FALSE(Despachador::VentanaAbierta(QStringLiteral("frmDatosEMPRESA")));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    }
}

// An account typed again on a later row of either withholding grid is refused there and the
// row emptied; the first row is never refused, even when it repeats a row below it, and the
// save keeps the account once.
TEST_F(VentanaDatosEmpresaTest, TheFirstWithholdingRowIsNeverRefusedAsADuplicate)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa SET EMP_PttosValidarSoloCuenta = 1"));
    const QString repetida = QStringLiteral("No puede incluir dos registros con la misma referencia de Cuenta");
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    for (QTableWidget* g : {w->fgRetenciones, w->fgRetencionesTraspasos}) {
        SCOPED_TRACE(g->objectName().toStdString());
        const auto fila = [&](int f) {
            int c = 0;
            for (const char* segmento : {"2117", "1", "1"})
                celda(g, f, c++, QString::fromLatin1(segmento));
        };
        ui.clear();
        fila(1);
        fila(0);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("001"));
        fila(2);
        EXPECT_EQ(ui.messages(), QStringList{repetida});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR DE CAPTURA"));
        EXPECT_TRUE(g->item(2, 0)->text().isEmpty());
        EXPECT_EQ(g->currentRow(), 2);
        EXPECT_EQ(g->currentColumn(), 0);
    }
    ui.clear();
    w->RtxtDatosEMPRESA[1]->setFocus();
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM GEN_Empresa_CuentasRetenciones")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasRetenciones")).toString(),
              QStringLiteral("2117 001 001"));
}

// The department's name is its directorate's: the load names the stored department among the
// stored directorate's (not another directorate's department of the same key), and a department
// key that does not belong to the directorate finds nothing and leaves the name shown.
TEST_F(VentanaDatosEmpresaTest, ADepartmentOfAnotherDirectorateLeavesTheNameShown)
{
    for (const auto& [dire, depa, nombre] :
         {std::tuple{1, 0, "DIRECCION GENERAL"}, std::tuple{1, 10, "CONTABILIDAD"}, std::tuple{1, 11, "NOMINA"},
          std::tuple{2, 0, "OBRAS"}, std::tuple{2, 10, "ALMACEN DE OBRAS"}, std::tuple{2, 20, "TALLER"}})
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (?, ?, ?)"),
            {dire, depa, QString::fromLatin1(nombre)});
    gCnn.execute(
        QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CONClaveDire, PAR_CONClaveDepa) "
                       "VALUES (1, 2, 10)"));
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblNomTitDire->text(), QStringLiteral("OBRAS"));
    EXPECT_EQ(w->lblNomTitDepa->text(), QStringLiteral("ALMACEN DE OBRAS"));

    pulsaTecla(Qt::Key_A, Qt::AltModifier);
    w->txtClaveDire->setFocus();
    pulsaTecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), "txtClaveDepa");
    for (const auto& [depa, nombre] : {std::pair{"20", "TALLER"}, std::pair{"11", "TALLER"}, std::pair{"99", "TALLER"},
                                       std::pair{"10", "ALMACEN DE OBRAS"}, std::pair{"11", "ALMACEN DE OBRAS"}}) {
        w->txtClaveDepa->setFocus();
        llenaConTab(QString::fromLatin1(depa));
        EXPECT_EQ(w->lblNomTitDepa->text(), QString::fromLatin1(nombre)) << depa;
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ui.answer(vbNo);
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// "Modificar" (Alt+M) puts the keyboard in the first field of the tab on show, whichever tab it
// is, never in a field of a hidden tab.
TEST_F(VentanaDatosEmpresaTest, ModificarGoesToTheFirstFieldOfTheTabOnShow)
{
    frmDatosEMPRESA* w = abre();
    ASSERT_TRUE(w);
    for (int pestana = 0; pestana < w->sTabStrip1->count(); ++pestana) {
        SCOPED_TRACE(pestana);
        w->sTabStrip1->setCurrentIndex(pestana);
        asienta();
        pulsaTecla(Qt::Key_M, Qt::AltModifier);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(w->sTabStrip1->currentWidget()->isAncestorOf(foco)) << foco->objectName().toStdString();
        EXPECT_TRUE(foco->isVisible());
        EXPECT_NE(foco, w->btnMODIFICAR);
    }
}

} // namespace
} // namespace talvero::test
