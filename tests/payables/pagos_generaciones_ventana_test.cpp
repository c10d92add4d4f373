// The replenishment of the paying cash office and the payment of productive chains driven
// offscreen by keyboard on the demo company, inside a main window: the cash office's paid day of
// 20/03/2024 chosen with Enter and replenished from the bank 1112 001 001 to the cash office's
// account, then shown by its folio and cancelled (the day waits again); the earlier receipt 7001
// of the live chain 1 paid and its payment cancelled (its invoice released). And F3 in the cheque
// window's supplier boxes: the account lookup under the segments typed before, bound.
#include "recibos_fixture.h"
#include "ventanas_fixture.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/parametros.h"
#include "core/ui/localizar.h"
#include "mainwin/despachador.h"
#include "payables/ui/frmcadenasproductivaspagar.h"
#include "payables/ui/frmcajapagadorareposicion.h"
#include "payables/ui/frmgeneracheques.h"
#include "accounting/ui/ventanapoliza.h"
#include "core/servicios/menumodulo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace talvero::test {
namespace {

QString hoyGP()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

class VentanasGeneraPago : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("TESORERIA-02"));
        gUsuarioConta = 1;
        gBaseContableDisponible = true;
        ASSERT_EQ(ModContabilidad::AbreEnlaceContableSesion(), ModContabilidad::EnlaceSesion::Disponible)
            << ui.messages().join(u'|').toStdString();
        abrePrincipal();
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    // Each segment typed and left with Tab.
    static void segmentos(std::initializer_list<const char*> lista)
    {
        for (const char* s : lista) {
            escribePago(QString::fromLatin1(s));
            teclaPago(Qt::Key_Tab);
        }
    }
    // Folio typed over and left: the stored payment shows.
    static void folio(sText* caja, const char* texto)
    {
        caja->setFocus();
        caja->selectAll();
        escribePago(QString::fromLatin1(texto));
        teclaPago(Qt::Key_Tab);
    }
    QString dia20()
    {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT CJP_Estatus, CJP_TipoPoliza, CJP_NoPoliza, CJP_CtaCaja FROM "
                                        "CXP_CajaPagadoraPago WHERE CJP_Fecha = ?"),
                         {QDateTime(QDate(2024, 3, 20), QTime(0, 0))});
        return QStringLiteral("'%1' %2%3 %4")
            .arg(rs.value(0).toString().trimmed(), rs.value(1).toString().trimmed())
            .arg(rs.value(2).toInt())
            .arg(rs.value(3).toString().trimmed());
    }
    QString factura7001()
    {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT FAC_Pagado, FAC_TipoPoliza, FAC_FolioCheque, FAC_Estatus FROM "
                                        "CXP_ADEFASDetalleFacturas WHERE FAC_Factura = 'A-7001'"));
        return QStringLiteral("%1 %2 %3 '%4'")
            .arg(rs.value(0).toInt())
            .arg(rs.value(1).toString().trimmed())
            .arg(rs.value(2).toInt())
            .arg(rs.value(3).toString().trimmed());
    }
};

TEST_F(VentanasGeneraPago, ThePaidDayIsReplenishedByKeyboardAndItsCancelGivesItBack)
{
    auto* w = abre<frmCajaPagadoraReposicion>("CAJAREPOSICION", "frmCajaPagadoraReposicion");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Reposición de Caja Pagadora"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblNuevo, nullptr);
    EXPECT_EQ(w->btnRango, nullptr);
    EXPECT_EQ(w->fg->Rows(), VentanaGeneraPago::kFilasMinimas);
    EXPECT_TRUE(w->fg->TextMatrix(1, 0).isEmpty()); // listed when the folio is left

    // Leaving the new folio lists the pending days, oldest first; on to the bank's boxes.
    teclaPago(Qt::Key_Tab);
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("20/03/2024"));
    EXPECT_EQ(w->fg->TextMatrix(1, 1), QStringLiteral("1,850.00"));
    EXPECT_EQ(w->fg->TextMatrix(2, 0), QStringLiteral("27/03/2024"));
    for (int i = 0; i < 4; ++i)
        teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaBanco.first()) << focoPago().toStdString();
    segmentos({"1112", "001", "001"});
    EXPECT_EQ(w->txtCheque->text(), QStringLiteral("1001"));
    for (int i = 0; i < 3; ++i)
        teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaProveedor.first()) << focoPago().toStdString();
    segmentos({"1111", "001", "001"});
    EXPECT_EQ(w->lblCuentaProveedor->text(), QStringLiteral("Caja pagadora de la tesorería"));
    EXPECT_EQ(w->txtBeneficiario->text(), QStringLiteral("CAJA PAGADORA DE LA TESORERÍA"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtBeneficiario) << focoPago().toStdString();
    teclaPago(Qt::Key_Tab);
    escribePago(QStringLiteral("REPOSICION DE CAJA DEL 20 DE MARZO"));

    // Generar with no day chosen names what is missing and goes to the days to replenish.
    teclaPago(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar los días que va a reponer.")});
    EXPECT_EQ(QApplication::focusWidget(), w->fgPagados) << focoPago().toStdString();

    // Enter on the pending day moves it into the replenishment.
    ui.clear();
    w->fg->setFocus();
    teclaPago(Qt::Key_Return);
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("27/03/2024"));
    EXPECT_TRUE(w->fg->TextMatrix(2, 0).isEmpty());
    EXPECT_EQ(w->fgPagados->TextMatrix(1, 0), QStringLiteral("20/03/2024"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("1,850.00"));

    teclaPago(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    const int poliza =
        gCnn.execute(QStringLiteral("SELECT CPR_NoPoliza FROM CXP_CajaPagadoraReposicion WHERE CPR_Folio = 1"))
            .value(0)
            .toInt();
    EXPECT_EQ(dia20(), QStringLiteral("'P' E%1 1111 001 001").arg(poliza));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CPR_NoCheque, CPR_Total FROM CXP_CajaPagadoraReposicion"))
                  .rows()
                  .value(0)
                  .value(0)
                  .toInt(),
              1001);
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT FOLIO FROM BANCOS WHERE CUENTA = '1112 001 001'")).value(0).toInt(),
              1002);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));
    // The day is replenished: only the other day waits.
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("27/03/2024"));
    EXPECT_TRUE(w->fg->TextMatrix(2, 0).isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();

    // Shown by its folio: its day on the right, both grids locked; then cancelled.
    ui.clear();
    folio(w->txtFolio, "1");
    EXPECT_EQ(w->fgPagados->TextMatrix(1, 0), QStringLiteral("20/03/2024"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("1,850.00"));
    EXPECT_FALSE(w->fgPagados->isEnabled());
    EXPECT_FALSE(w->fg->isEnabled());
    EXPECT_EQ(w->txtCheque->text(), QStringLiteral("1001"));
    ui.answer(vbYes);
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(ui.messages().size(), 3) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.messages().last(),
              QStringLiteral("Cheque cancelado con éxito.\n\nDebe cancelar la póliza E-%1 %2 en Brelith.")
                  .arg(poliza)
                  .arg(hoyGP()));
    EXPECT_EQ(dia20(), QStringLiteral("'' 0 "));
    // The next folio lists the day again.
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("20/03/2024"));
}

// The demo's cash chain walked whole: the day of 20/03/2024 (1,850.00 paid in cash) posted in
// "Pagos de caja", which takes the money out of the company's cash-office account, then
// replenished from the bank into that box. The box nets to zero and the bank pays once.
TEST_F(VentanasGeneraPago, TheDemosCashDayPostedAndReplenishedLeavesTheBoxAtZero)
{
    const auto saldo = [this](const char* cuenta) {
        Decimal s;
        for (db::Recordset rs = conta->ejecuta(QStringLiteral("SELECT PDH, PIMP FROM \"Polizas Diario\" WHERE "
                                                              "PCUENTA = ?"),
                                               {QString::fromLatin1(cuenta)});
             !rs.eof(); rs.moveNext())
            s += rs.value(0).toString() == u"D" ? MenuModulo::NzDecimal(rs.value(1))
                                                : -MenuModulo::NzDecimal(rs.value(1));
        return s.toString(2);
    };
    auto* pagos = new VentanaPoliza(QStringLiteral("Cont_PolizaPagosCaja"));
    QMdiSubWindow* marco = mdi->addSubWindow(pagos);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->show();
    mdi->setActiveSubWindow(marco);
    asienta();
    for (const auto& [caja, texto] : {std::pair{pagos->txtNUMERO, "610"}, std::pair{pagos->txtFechaINI, "20/03/2024"},
                                      std::pair{pagos->txtFechaFIN, "20/03/2024"}}) {
        caja->setFocus();
        caja->selectAll();
        escribePago(QString::fromLatin1(texto));
        teclaPago(Qt::Key_Tab);
    }
    QTest::mouseClick(pagos->Barra->widgetForAction(pagos->herramientaGenerar), Qt::LeftButton);
    asienta();
    ASSERT_EQ(pagos->UltimoResultado().numeros, QList<qint32>{610}) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(saldo("2112 001 001"), u"1850.00");
    EXPECT_EQ(saldo("1111 001 001"), u"-1850.00");
    EXPECT_EQ(saldo("1112 001 001"), u"0.00");
    marco->close();
    asienta();

    auto* w = abre<frmCajaPagadoraReposicion>("CAJAREPOSICION", "frmCajaPagadoraReposicion");
    ASSERT_NE(w, nullptr);
    w->txtCtaBanco.first()->setFocus();
    segmentos({"1112", "001", "001"});
    w->txtCtaProveedor.first()->setFocus();
    segmentos({"1111", "001", "001"});
    w->txtConcepto->setFocus();
    escribePago(QStringLiteral("REPOSICION DEL 20 DE MARZO"));
    w->fg->setFocus();
    teclaPago(Qt::Key_Return);
    ASSERT_EQ(w->fgPagados->TextMatrix(1, 0), QStringLiteral("20/03/2024"));
    ui.clear();
    teclaPago(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    EXPECT_EQ(saldo("1111 001 001"), u"0.00");
    EXPECT_EQ(saldo("1112 001 001"), u"-1850.00");
    EXPECT_EQ(saldo("2112 001 001"), u"1850.00");
}

TEST_F(VentanasGeneraPago, TheChainsReceiptIsPaidByKeyboardAndThePaymentCancelled)
{
    auto* w = abre<frmCadenasProductivasPagar>("CADENAPRODPAGO", "frmCadenasProductivasPagar");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pago de Cadenas Productivas"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
    EXPECT_EQ(w->txtTipo->text(), QStringLiteral("D"));
    EXPECT_EQ(w->lblTipo->text(), QStringLiteral("DIARIO"));
    EXPECT_EQ(w->txtFecha->text(), hoyGP());
    EXPECT_EQ(w->txtFechaVen->text(), hoyGP());
    EXPECT_EQ(w->txtCheque, nullptr);
    EXPECT_TRUE(w->txtCtaProveedor.isEmpty());

    for (int i = 0; i < 6; ++i)
        teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaBanco.first()) << focoPago().toStdString();
    segmentos({"1112", "001", "001"});
    EXPECT_EQ(w->lblCuentaBanco->text(), QStringLiteral("BANCO DEL BAJÍO CTA. 0123"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtConcepto) << focoPago().toStdString();
    escribePago(QStringLiteral("PAGO DE CADENA PRODUCTIVA 1"));
    teclaPago(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->fg) << focoPago().toStdString();

    // "RO Ant." by its number, its year, the reference it has on the chain.
    escribePago(QStringLiteral("4"));
    teclaPago(Qt::Key_Return);
    EXPECT_EQ(w->fg->TextMatrix(1, 0), QStringLiteral("RO Ant."));
    EXPECT_EQ(w->fg->Col(), 1);
    escribePago(QStringLiteral("2023"));
    teclaPago(Qt::Key_Return);
    escribePago(QStringLiteral("7001"));
    teclaPago(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 3), QStringLiteral("JUAN PÉREZ MORALES"));
    EXPECT_EQ(w->fg->TextMatrix(1, 4), QStringLiteral("3,480.00"));
    EXPECT_EQ(w->lblTotal->text(), QStringLiteral("3,480.00"));

    // Supr on its kind asks with the year as the chain payment words it; No keeps the row.
    w->fg->Select(1, 0);
    ui.answer(vbNo);
    teclaPago(Qt::Key_Delete);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Desea ELIMINAR el Registro...RO Ant. - 2023 - 7001 ?")});
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("7001"));
    ui.clear();

    teclaPago(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza generada con éxito.")});
    EXPECT_EQ(factura7001(), QStringLiteral("1 D 1 'P'"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CPPD_Tipo, CPPD_Anio, CPPD_Referencia, CPPD_FolioDoc FROM "
                                          "CXP_CadenaProductivaPagoDet WHERE CPPD_Folio = 1"))
                  .rows(),
              (QList<QVariantList>{{4, 2023, QStringLiteral("7001"), 7001}}));
    // No bank number moves for a chain payment.
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT FOLIO FROM BANCOS WHERE CUENTA = '1112 001 001'")).value(0).toInt(),
              1001);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("2"));

    ui.clear();
    folio(w->txtFolio, "1");
    EXPECT_EQ(w->fg->TextMatrix(1, 2), QStringLiteral("7001"));
    EXPECT_EQ(w->fg->TextMatrix(1, 1), QStringLiteral("2023"));
    EXPECT_FALSE(w->fg->isEnabled());
    const int poliza =
        gCnn.execute(QStringLiteral("SELECT CPP_NoPoliza FROM CXP_CadenaProductivaPago WHERE CPP_Folio = 1"))
            .value(0)
            .toInt();
    ui.answer(vbYes);
    ui.answer(vbYes);
    teclaPago(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(
        ui.messages(),
        (QStringList{QStringLiteral("¿Está seguro que desea cancelar el pago de la cadena productiva?"),
                     QStringLiteral("Sí cancela el pago ya no podrá recuperarlo, ¿Aun así desea cancelarlo?"),
                     QStringLiteral("Pago Cadena productiva cancelado con éxito.\n\nDebe cancelar la póliza D-%1 %2 en "
                                    "Brelith.")
                         .arg(poliza)
                         .arg(hoyGP())}));
    EXPECT_EQ(factura7001(), QStringLiteral("0  0 ''"));
    // The chain itself stays as it was.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CPD_Estatus FROM CXP_CadenaProductivaDet WHERE CPD_Folio = 1"))
                  .value(0)
                  .toString(),
              QStringLiteral("G"));
}

// Chooses the first row the lookup lists, once, and keeps the statement it ran.
class EligeCuenta {
public:
    EligeCuenta()
    {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<Localizar*>(QApplication::activeModalWidget());
            if (!d) return;
            t_.stop();
            QTest::keyClick(d->rtxtbox1, Qt::Key_Return);
            consulta = d->UltimaConsulta();
            encabezado = d->FldEnca;
            QTest::keyClick(d->Fg, Qt::Key_Return);
        });
        t_.start();
    }
    ConsultaLocalizar consulta;
    QString encabezado;

private:
    QTimer t_;
};

TEST_F(VentanasGeneraPago, F3InASupplierBoxLooksTheAccountUpUnderTheSegmentsTyped)
{
    auto* w = abre<frmGeneraCheques>("GENCHEQUES", "frmGeneraCheques");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtCtaProveedor.size(), 3);

    // Without the accounting link F3 opens nothing, nor in a bank box.
    Parametros.EMP_EnlaceContable = false;
    w->txtCtaProveedor.first()->setFocus();
    teclaPago(Qt::Key_F3);
    EXPECT_EQ(QApplication::focusWidget(), w->txtCtaProveedor.first());
    Parametros.EMP_EnlaceContable = true;
    w->txtCtaBanco.first()->setFocus();
    teclaPago(Qt::Key_F3);
    EXPECT_EQ(QApplication::focusWidget(), w->txtCtaBanco.first());

    // Level 2 under "2112": the typed segment reaches the lookup as a bound value.
    w->txtCtaProveedor.first()->setFocus();
    segmentos({"2112"});
    ASSERT_EQ(QApplication::focusWidget(), w->txtCtaProveedor[1]) << focoPago().toStdString();
    EligeCuenta elige;
    teclaPago(Qt::Key_F3);
    asienta();
    EXPECT_EQ(elige.encabezado, QStringLiteral("Catálogo de CUENTAS"));
    EXPECT_FALSE(elige.consulta.sql.contains(QStringLiteral("2112")));
    EXPECT_TRUE(elige.consulta.valores.contains(QVariant(QStringLiteral("2112"))));
    EXPECT_EQ(w->txtCtaProveedor[1]->text(), QStringLiteral("001"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtCtaProveedor[2]) << focoPago().toStdString();
    segmentos({"001"});
    EXPECT_EQ(w->txtBeneficiario->text(), QStringLiteral("PROVEEDORES DEL EJERCICIO"));
}

} // namespace
} // namespace talvero::test
