// The road of a debt of an earlier year on the demo company, by keyboard inside a main window:
// the company's own database configured as the one of 2023 (as the demo maker does), its unpaid
// order 6801 of 2023 listed and carried over in "Traspaso de documentos a ADEFAS", then paid as
// "OC Ant." 2023/6801 in "Generación de cheques", its invoice marked paid by the cheque; an order
// of 2023 delivered in parts is carried over with its delivery still to be paid, which the cheque
// then pays as "OC Ant." 2023/folio-delivery, marking that delivery's receipt invoice.
#include "../payables/recibos_fixture.h"
#include "../payables/ventanas_fixture.h"

#include "budget/adefas.h"
#include "adefas_origen.h"
#include "budget/ui/frmadefas.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "payables/pagos_revision.h"
#include "payables/ui/frmgeneracheques.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace talvero {
void RegistraArea_budget();
}

namespace talvero::test {
namespace {

class VentanasAdefas : public ConVentanasPayables<RecibosTest> {
protected:
    void SetUp() override
    {
        enLaDemo(QStringLiteral("TESORERIA-03"));
        gUsuarioConta = 1;
        gBaseContableDisponible = true;
        gFichaSesion = QStringLiteral("FICHA-TESORERIA-03");
        ASSERT_EQ(ModContabilidad::AbreEnlaceContableSesion(), ModContabilidad::EnlaceSesion::Disponible)
            << ui.messages().join(u'|').toStdString();
        abrePrincipal();
        RegistraArea_budget();
        // The earlier year's database is this company's own.
        const db::ConnectionInfo& info = gCnn.info();
        ADEFAS::GuardaConfiguracion(gCnn, ConfiguracionHacia(info, 2023));
    }
    void TearDown() override
    {
        cierraPrincipal();
        RecibosTest::TearDown();
    }
    template <class V> V* abreOpcion(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        V* w = nullptr;
        // Shown, with the focus inside it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                w = qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
                return w && QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget());
            },
            5000))
            << ventana;
        return w;
    }
    // Tab along the window's order until the box is reached (a few presses at most).
    static bool tabHasta(QWidget* destino)
    {
        for (int i = 0; i < 8 && QApplication::focusWidget() != destino; ++i) {
            pulsaTecla(Qt::Key_Tab);
            // The focus may rest nowhere for a moment while it moves; the loop's test decides.
            (void)QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 1000);
        }
        return QApplication::focusWidget() == destino;
    }
    QString factura(const char* numero)
    {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT FAC_Pagado, FAC_FolioCheque, FAC_Estatus FROM "
                                                       "CXP_ADEFASDetalleFacturas WHERE FAC_Factura = ?"),
                                        {QString::fromLatin1(numero)});
        if (rs.eof()) return QStringLiteral("sin factura");
        return QStringLiteral("%1 %2 '%3'")
            .arg(rs.value(0).toInt())
            .arg(rs.value(1).toInt())
            .arg(rs.value(2).toString().trimmed());
    }
    QString factura6801() { return factura("FB-6801"); }
    // The cheque window with the bank, the supplier's account and the concept typed, the focus in
    // its grid.
    frmGeneraCheques* chequeAlGrid()
    {
        auto* w = abreOpcion<frmGeneraCheques>("GENCHEQUES", "frmGeneraCheques");
        if (!w) return nullptr;
        EXPECT_EQ(QApplication::focusWidget(), w->txtFolio) << focoPago().toStdString();
        EXPECT_TRUE(tabHasta(w->txtCtaBanco.first())) << focoPago().toStdString();
        for (const char* segmento : {"1112", "001", "001"}) {
            teclea(QString::fromLatin1(segmento));
            pulsaTecla(Qt::Key_Tab);
        }
        EXPECT_EQ(w->lblCuentaBanco->text(), u"BANCO DEL BAJÍO CTA. 0123");
        EXPECT_TRUE(tabHasta(w->txtCtaProveedor.first())) << focoPago().toStdString();
        for (const char* segmento : {"2112", "001", "001"}) {
            teclea(QString::fromLatin1(segmento));
            pulsaTecla(Qt::Key_Tab);
        }
        EXPECT_TRUE(tabHasta(w->txtConcepto)) << focoPago().toStdString();
        teclea(QStringLiteral("PAGO ADEFAS 2023"));
        return tabHasta(w->fg) ? w : nullptr;
    }
    // A grid row of the cheque typed cell by cell: kind 3 ("OC Ant."), the year, the folio.
    static void ordenAnterior(frmGeneraCheques* w, const QString& folio)
    {
        escribePago(QStringLiteral("3"));
        pulsaTecla(Qt::Key_Return);
        EXPECT_EQ(w->fg->TextMatrix(1, 0), u"OC Ant.");
        escribePago(QStringLiteral("2023"));
        pulsaTecla(Qt::Key_Return);
        escribePago(folio);
        pulsaTecla(Qt::Key_Return);
    }
};

TEST_F(VentanasAdefas, AnOrderOfTheEarlierYearIsCarriedOverAndPaidByChequeAsOCAnt)
{
    auto* d = abreOpcion<frmADEFAS_Documentos>("ADEFASDOCS", "frmADEFAS_Documentos");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Traspaso de documentos a ADEFAS");
    ASSERT_EQ(QApplication::focusWidget(), d->txtAnio) << focoPago().toStdString();
    EXPECT_EQ(d->txtAnio->text(), u"2023");

    // Consultar lists the unpaid order of 2023, ticked.
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(d->fg->Rows(), 2);
    EXPECT_EQ(d->fg->TextMatrix(1, 1), u"OC");
    EXPECT_EQ(d->fg->TextMatrix(1, 2), u"6801");
    EXPECT_EQ(d->fg->TextMatrix(1, 7), u"2,320.00");
    EXPECT_EQ(d->lblTotal->text(), u"Documentos: 1   Total: 2,320.00");
    EXPECT_EQ(QApplication::focusWidget(), d->fg);

    // Space unticks it: Traspasar then asks for a document; ticked again it is carried over.
    pulsaTecla(Qt::Key_Space);
    EXPECT_EQ(d->fg->TextMatrix(1, 0), u"0");
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Debe seleccionar los documentos que va a traspasar.")});
    ui.clear();
    d->fg->setFocus();
    d->fg->Select(1, 0);
    pulsaTecla(Qt::Key_Space);
    EXPECT_EQ(d->fg->TextMatrix(1, 0), u"1");
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), (QStringList{QStringLiteral("¿Desea traspasar 1 documento(s) de 2023 a ADEFAS?"),
                                          QStringLiteral("Se traspasaron 1 documento(s) a ADEFAS."),
                                          QStringLiteral("No hay documentos por pagar de 2023 por traspasar.")}));
    EXPECT_EQ(d->fg->Rows(), 1);
    EXPECT_EQ(factura6801(), u"0 0 ''");
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT TRA_Estatus FROM CXP_ADEFASTraspasos WHERE TRA_TipoDoc = 1 AND "
                                          "TRA_Anio = 2023 AND TRA_Folio = 6801"))
                  .value(0)
                  .toString(),
              u"T");
    // Consultar again moves nothing twice: nothing is listed.
    ui.clear();
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No hay documentos por pagar de 2023 por traspasar.")});
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!Despachador::VentanaAbierta(QStringLiteral("frmADEFAS_Documentos")), 5000);

    // The cheque: the bank and the supplier's account, then "OC Ant." 2023/6801 in the grid.
    ui.clear();
    auto* w = chequeAlGrid();
    ASSERT_NE(w, nullptr) << focoPago().toStdString();
    ordenAnterior(w, QStringLiteral("6801"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 4), u"2,320.00");
    EXPECT_EQ(w->lblTotal->text(), u"2,320.00");

    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    const int cheque = gCnn.execute(QStringLiteral("SELECT MAX(CHE_Folio) FROM CXP_Cheques")).value(0).toInt();
    EXPECT_EQ(factura6801(), QStringLiteral("1 %1 'P'").arg(cheque));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CHD_Tipo, CHD_Anio, CHD_Referencia FROM CXP_ChequesDet WHERE "
                                          "CHD_Folio = ?"),
                           {cheque})
                  .rows(),
              (QList<QVariantList>{{3, 2023, QStringLiteral("6801")}}));

    // The carried-over order is no longer a document of the year: typed as an order it is
    // refused, so it is never paid twice.
    ui.clear();
    using namespace PagosRevision;
    QList<FilaPago> filas(2);
    const ContextoRevision c{MiembroRevision::GeneraCheques, QStringLiteral("Generación de cheques"),
                             QStringLiteral("2112 001 001"), false};
    ASSERT_TRUE(RevisaCelda(c, filas, 0, ColumnaRevision::Tipo, QStringLiteral("Orden de Compra")).acepta);
    filas[0].tipo = QStringLiteral("Orden de Compra");
    EXPECT_FALSE(RevisaCelda(c, filas, 0, ColumnaRevision::Folio, QStringLiteral("6801")).acepta);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "La Orden de Compra fue traspasada a ADEFAS, páguela como OC Ant., Verifique...")});
}

// Order 6802 of 2023 was delivered in two parts by purchase receipts 8201 and 8202; the first is
// paid there, the second not. The transfer carries the order with its second delivery only, and
// the cheque pays that delivery as "OC Ant." 2023/6802-2, marking its receipt's invoice.
TEST_F(VentanasAdefas, AnOrderDeliveredInPartsIsCarriedOverAndItsDeliveryPaidByCheque)
{
    for (
        const char* sql :
        {"INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EstatusC) VALUES (6802, "
         "'2023-10-02 00:00:00', 1, 'T')",
         "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Cantidad, ORDC_Total) VALUES "
         "(6802, 1, '01 01 001 0001', 10, 1160)",
         "INSERT INTO COM_OrdenCompraParcialidades (OCP_Folio, OCP_Parcialidad, OCP_Entrada, OCP_Total) VALUES "
         "(6802, 1, 8201, 464), (6802, 2, 8202, 696)",
         "INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_Importe, CXP_Pagado) VALUES "
         "(1, 1, 8201, 'FB-8201', 464, 1), (1, 1, 8202, 'FB-8202', 696, 0)"})
        gCnn.execute(QString::fromLatin1(sql));

    auto* d = abreOpcion<frmADEFAS_Documentos>("ADEFASDOCS", "frmADEFAS_Documentos");
    ASSERT_NE(d, nullptr);
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(d->fg->Rows(), 3) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(d->fg->TextMatrix(2, 2), u"6802");
    EXPECT_EQ(d->fg->TextMatrix(2, 7), u"696.00"); // what is left to pay of it
    // Only 6802 goes: 6801 unticked with Space.
    pulsaTecla(Qt::Key_Space);
    EXPECT_EQ(d->fg->TextMatrix(1, 0), u"0");
    ui.answer(vbYes);
    pulsaTecla(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("Se traspasaron 1 documento(s) a ADEFAS.")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(gCnn.execute(QStringLiteral(
                               "SELECT OCP_Parcialidad, OCP_Entrada, OCP_CtaProv FROM CXP_ADEFASOrdenesParcialidades "
                               "WHERE OCP_Anio = 2023 AND OCP_Folio = 6802"))
                  .rows(),
              (QList<QVariantList>{{2, 8202, QStringLiteral("2112 001 001")}}));
    EXPECT_EQ(factura("FB-8202"), u"0 0 ''");
    EXPECT_EQ(factura("FB-8201"), u"sin factura");
    pulsaTecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!Despachador::VentanaAbierta(QStringLiteral("frmADEFAS_Documentos")), 5000);

    // The whole order is refused (it is paid by delivery); its second delivery is paid.
    ui.clear();
    auto* w = chequeAlGrid();
    ASSERT_NE(w, nullptr) << focoPago().toStdString();
    ordenAnterior(w, QStringLiteral("6802"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Orden de Compra indicada tiene parcialidades, Verifique...")});
    ui.clear();
    // Back on the row's folio, the delivery typed after the order.
    w->fg->setFocus();
    w->fg->Select(1, 2);
    escribePago(QStringLiteral("6802-2"));
    pulsaTecla(Qt::Key_Return);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->fg->TextMatrix(1, 4), u"696.00");
    pulsaTecla(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("Póliza de cheques generada con éxito.")});
    const int cheque = gCnn.execute(QStringLiteral("SELECT MAX(CHE_Folio) FROM CXP_Cheques")).value(0).toInt();
    EXPECT_EQ(factura("FB-8202"), QStringLiteral("1 %1 'P'").arg(cheque));
    EXPECT_EQ(gCnn.execute(QStringLiteral(
                               "SELECT CHD_Tipo, CHD_Anio, CHD_Referencia FROM CXP_ChequesDet WHERE CHD_Folio = ?"),
                           {cheque})
                  .rows(),
              (QList<QVariantList>{{3, 2023, QStringLiteral("6802-2")}}));
}

} // namespace
} // namespace talvero::test
