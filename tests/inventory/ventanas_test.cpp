// The stock windows offscreen: each opens by its menu key; the report panel's month, levels and
// grouping; the kardex rebuild's refusal list and cancel; the count capture from the first count
// to a saved one that never takes a stored folio.
#include "reportes_fixture.h"
#include "principal_inventario.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/ui/frmvistaprevia.h"
#include "inventory/ui/capinvfisico.h"
#include "inventory/ui/consultainv_ui.h"
#include "inventory/ui/procesosinventario.h"
#include "inventory/ui/registro_inventario.h"
#include "inventory/ui/ventanasreporte.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/golden.h"
#include "support/ventanas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

namespace talvero::test {
namespace {

using namespace Inventario;

class Ventanas : public ConPrincipalInventario<ReportesTest> {};

TEST_F(Ventanas, CadaVentanaAbrePorSuOpcion)
{
    const QList<std::pair<const char*, const char*>> opciones{
        {"APLInvfisico", "AjustesInvFisico"},
        {"GeneracionKARDEX", "GeneracionKARDEX"},
        {"Inventario8", "ConsultaINV"},
        {"SolMat3", "ConsultaINV"},
        {"Invfisico1", "ListadoTomaInvFisico"},
        {"Invfisico2", "CapInvFisico"},
        {"Invfisico4", "DiferenciasInvFisico"},
        {"RepInvfisico1", "ReporteInventarios"},
        {"RepInvfisico2", "Kardex"},
        {"RepInvfisico7", "ReportePuntoReorden"},
        {"ResumenInventario", "ResumenInventario"},
    };
    for (const auto& [opcion, ventana] : opciones) {
        SCOPED_TRACE(opcion);
        EXPECT_NE(abre<QWidget>(QLatin1String(opcion), QLatin1String(ventana)), nullptr);
    }
    EXPECT_FALSE(ui.messages().contains(QString(Despachador::kNoDisponible)));
}

TEST_F(Ventanas, PanelDelReporte)
{
    auto* w = abre<ReporteInventarios>(QStringLiteral("RepInvfisico1"), QStringLiteral("ReporteInventarios"));
    ASSERT_NE(w, nullptr);
    PanelFiltros* p = w->panel;
    // February of a leap year ends on the 29th.
    p->sText1[0]->setText(QStringLiteral("2024"));
    p->sText1[1]->setText(QDate::currentDate().month() == 2 ? QStringLiteral("3") : QStringLiteral("2"));
    p->MesValidado();
    EXPECT_EQ(p->stextFECHA->text(),
              QDate::currentDate().month() == 2 ? QStringLiteral("31/03/2024") : QStringLiteral("29/02/2024"));
    EXPECT_EQ(p->slblFECHA->text(), QDate::currentDate().month() == 2 ? QStringLiteral("31 de Marzo de 2024")
                                                                      : QStringLiteral("29 de Febrero de 2024"));
    p->sText1[1]->clear();
    p->MesValidado();
    EXPECT_TRUE(p->stextFECHA->text().isEmpty());
    // A range of lines disables the sub-lines; one line enables them again.
    EXPECT_TRUE(p->sText1[17]->isEnabled());
    EXPECT_FALSE(p->sText1[18]->isEnabled()); // the company does not use that level
    EXPECT_EQ(p->sLabel1[1]->text(), QStringLiteral("CAPITULO"));
    EXPECT_EQ(p->sLabel1[18]->text(), QStringLiteral("SSlinea"));
    p->sText1[15]->setText(QStringLiteral("3-5"));
    p->NivelValidado(15);
    EXPECT_FALSE(p->sText1[17]->isEnabled());
    p->sText1[15]->setText(QStringLiteral("3"));
    p->NivelValidado(15);
    EXPECT_TRUE(p->sText1[17]->isEnabled());
    // Exactly one grouping box stays ticked.
    p->Check2[5]->click();
    EXPECT_TRUE(p->Check2[5]->isChecked());
    EXPECT_FALSE(p->Check2[0]->isChecked());
    p->Check2[5]->click();
    EXPECT_TRUE(p->Check2[5]->isChecked());
    // Imprimir prints the panel's report and writes the normalised lists back.
    p->sText1[15]->setText(QStringLiteral("2400-2000"));
    p->stextFECHA->setText(QStringLiteral("31/03/2024"));
    w->Imprime();
    EXPECT_EQ(p->sText1[15]->text(), QStringLiteral("2000-2400"));
    EXPECT_TRUE(
        sPrinter().trabajo().pageText(1).contains(QStringLiteral("Relación de Existencias al 31 de Marzo de 2024")));
    // A date that is not one is refused before anything prints.
    p->stextFECHA->setText(QStringLiteral("31/02/2024"));
    const int paginas = int(sPrinter().trabajo().pages.size());
    w->Imprime();
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("Escriba la fecha de las existencias")));
    EXPECT_EQ(sPrinter().trabajo().pages.size(), paginas);
}

// The report's product box with codes typed in it: Tab leaves it as Enter does, for the next box
// on screen, its codes written in the product code's form.
TEST_F(Ventanas, TabSaleDeLaCajaDeProductoConTexto)
{
    auto* w = abre<ReporteInventarios>(QStringLiteral("RepInvfisico1"), QStringLiteral("ReporteInventarios"));
    ASSERT_NE(w, nullptr);
    QLineEdit* producto = w->panel->sText1[3];
    ASSERT_TRUE(producto->isEnabled());
    for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Tab" : "Enter");
        producto->setFocus(Qt::TabFocusReason);
        asienta();
        producto->clear();
        QTest::keyClicks(producto, QStringLiteral("A001-A004"));
        pulsaTecla(tecla);
        EXPECT_NE(QApplication::focusWidget(), producto);
        EXPECT_EQ(producto->text(), QStringLiteral("A001-A004"));
    }
}

// The stock summary from its menu option: April of warehouse 1, every stock, grouped by the
// classification levels, printed by its button from the keyboard; the page is the summary's
// golden one (the moment of printing put as the golden page has it).
TEST_F(Ventanas, ElResumenAbrePorSuOpcionEImprimeSuPagina)
{
    auto* w = abre<ResumenInventario>(QStringLiteral("ResumenInventario"), QStringLiteral("ResumenInventario"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Resúmen de Inventarios"));
    PanelFiltros* p = w->panel;
    const auto llena = [](QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::TabFocusReason);
        caja->selectAll();
        teclea(texto);
        pulsaTecla(Qt::Key_Tab);
    };
    llena(p->sText1[0], QStringLiteral("01/04/2024"));
    llena(p->sText1[1], QStringLiteral("30/04/2024"));
    llena(p->sText1[2], QStringLiteral("1"));
    for (QCheckBox* existencia : p->Check1)
        if (!existencia->isChecked()) existencia->click();
    p->Check2[0]->click();
    w->IMPRIMIR->setFocus(Qt::TabFocusReason);
    pulsaTecla(Qt::Key_Space);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    static const QRegularExpression momento(QStringLiteral("Impresión : \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    QString impreso = ImpresoActual();
    EXPECT_EQ(impreso.count(momento), 1);
    impreso.replace(momento, QStringLiteral("Impresión : 02/05/2024 10:30:00"));
    ComparaConArchivoGolden(QStringLiteral("inventory"), QStringLiteral("resumen_abril.txt"), impreso);
}

TEST_F(Ventanas, GeneracionKardexRechazaYCancela)
{
    auto* w = abre<GeneracionKARDEX>(QStringLiteral("GeneracionKARDEX"), QStringLiteral("GeneracionKARDEX"));
    ASSERT_NE(w, nullptr);
    w->fechaDel->setFecha(QDate(2024, 1, 1));
    w->fechaAl->setFecha(QDate(2024, 12, 31));
    // An unprocessed document refuses it and prints its list.
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave) VALUES (1, 1, 77, '2024-05-02 00:00:00', 'E', 1, 1, 2)"));
    ui.answer(vbYes);
    EXPECT_EQ(w->Procesa(), GeneracionKardex::Resultado::Pendientes);
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("Otras entradas, otras salidas")));
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'A' WHERE CES_Folio = 77"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, "
                       "CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe) VALUES (1, 1, 77, 0, "
                       "'2024-05-02 00:00:00', 'A004', 5, 2, 10)"));
    // Cancelled half-way: nothing changes and the counters go back to 0.
    const QStringList antes = figuras();
    ui.cancelProgressAt(1);
    ui.answer(vbYes);
    EXPECT_EQ(w->Procesa(), GeneracionKardex::Resultado::Cancelado);
    EXPECT_EQ(figuras(), antes);
    EXPECT_EQ(w->sLabel3[1]->text(), QStringLiteral("0"));
    ui.cancelProgressAt(-1);
    ui.answer(vbYes);
    EXPECT_EQ(w->Procesa(), GeneracionKardex::Resultado::Hecho);
    EXPECT_EQ(w->sLabel3[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 4, 999999, 2)->existencia, D("5"));
}

TEST_F(Ventanas, CapturaDeConteos)
{
    auto* w = abre<CapInvFisico>(QStringLiteral("Invfisico2"), QStringLiteral("CapInvFisico"));
    ASSERT_NE(w, nullptr);
    asienta();
    // No count yet: folio 1, today, every toolbar button off but Cerrar.
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->lblAlta->isVisible());
    EXPECT_FALSE(w->BtnBarra1->boton(barra::Alta)->isEnabled());
    EXPECT_TRUE(w->BtnBarra1->boton(barra::Cerrar)->isEnabled());

    w->txtFecha->setFecha(QDate(2024, 3, 31));
    w->txtAlmacen->setText(QStringLiteral("1"));
    ASSERT_TRUE(w->SaleAlmacen());
    EXPECT_EQ(w->slblALM_Descripcion->text(), QStringLiteral("ALMACÉN 1"));
    ASSERT_TRUE(w->ValidaProducto(1, QStringLiteral("a002")));
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Clave), QStringLiteral("A002"));
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Descripcion), QStringLiteral("CLORO LÍQUIDO"));
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Teorica), QStringLiteral("28"));
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Costo), QStringLiteral("12.5"));
    EXPECT_FALSE(w->ValidaFisica(1, QStringLiteral("-3")));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("No es posible capturar inventario físico negativo, Verifique..."));
    ASSERT_TRUE(w->ValidaFisica(1, QStringLiteral("26")));
    EXPECT_FALSE(w->ValidaProducto(2, QStringLiteral("A002")));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Ese PRODUCTO ya se registró con anterioridad..."));
    EXPECT_FALSE(w->ValidaProducto(2, QStringLiteral("NOPE")));
    ASSERT_TRUE(w->ValidaProducto(2, QStringLiteral("A003")));
    EXPECT_EQ(w->renglones(), 2);
    w->Guardar();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleInventarioFisico WHERE CIF_Folio = 1")), 2);
    EXPECT_FALSE(w->lblAlta->isVisible());
    EXPECT_TRUE(w->btnIMPRIMIR->isEnabled());

    // A new count typed under the stored folio takes the next one; the stored count stays.
    w->Alta(false);
    w->txtFolio->setText(QStringLiteral("5"));
    w->SaleFolio();
    EXPECT_TRUE(w->lblAlta->isVisible());
    w->txtFecha->setFecha(QDate(2024, 4, 1));
    w->txtAlmacen->setText(QStringLiteral("2"));
    ASSERT_TRUE(w->ValidaProducto(1, QStringLiteral("A005")));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                       "ALM_Clave) VALUES (1, 0, 5, '2024-04-01 00:00:00', 3)"));
    w->Guardar();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("6"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ALM_Clave FROM INV_CuerpoInventarioFisico WHERE CIF_Folio = 5")), 3);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleInventarioFisico WHERE CIF_Folio = 6")), 1);

    // Printing writes nothing; a cancelled count is read-only.
    const QStringList antes = figuras();
    w->Imprimir();
    EXPECT_EQ(figuras(), antes);
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("FOLIO No.6")));
    ui.answer(vbYes);
    w->Baja();
    EXPECT_TRUE(w->soloLectura());
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CIF_Estatus FROM INV_CuerpoInventarioFisico WHERE CIF_Folio = 6"))
                  .value(0)
                  .toString(),
              QStringLiteral("B"));
    // Navigation loads the stored counts.
    w->Navega(barra::Inicio);
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("1"));
    EXPECT_EQ(w->renglones(), 2);
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Fisica), QStringLiteral("26"));
}

// A stored count as its status leaves it: a captured one is corrected by keyboard; an applied or a
// cancelled one is read-only (banner, header fields off, no cell typed, Supr takes no line away,
// Guardar off), and a count cancelled in the window locks at once.
TEST_F(Ventanas, ElConteoAplicadoOCanceladoNoSeModifica)
{
    struct Caso {
        int folio;
        const char* estatus;
        bool bloqueado, actualizada, baja;
    };
    // The captured count last: it is cancelled in the window at the end.
    const Caso casos[] = {{4, "A", true, true, false}, {5, "B", true, false, true}, {6, "", false, false, false}};
    for (const Caso& caso : casos) {
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                           "ALM_Clave, CIF_Estatus) VALUES (1, 0, ?, '2024-04-30 00:00:00', 1, ?)"),
            {caso.folio, QString::fromLatin1(caso.estatus)});
        gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, "
                                    "CIF_Fecha, DIF_Consecutivo, PRD_Codigo, DIF_ExiTeorica, DIF_ExiFisica) VALUES "
                                    "(1, 0, ?, '2024-04-30 00:00:00', 1, 'A001', 120, 118)"),
                     {caso.folio});
    }
    auto* w = abre<CapInvFisico>(QStringLiteral("Invfisico2"), QStringLiteral("CapInvFisico"));
    ASSERT_NE(w, nullptr);
    asienta();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.folio);
        w->txtFolio->setText(QString::number(caso.folio));
        w->SaleFolio();
        asienta();
        ASSERT_EQ(w->FG->TextMatrix(1, CapInvFisico::Clave), QStringLiteral("A001"));
        EXPECT_EQ(w->soloLectura(), caso.bloqueado);
        EXPECT_EQ(w->lblActualizada->isVisible(), caso.actualizada);
        EXPECT_EQ(w->lblBaja->isVisible(), caso.baja);
        EXPECT_FALSE(w->txtAlmacen->isEnabled());
        EXPECT_FALSE(w->BtnBarra1->boton(barra::Guardar)->isEnabled());

        // The physical count typed over: taken while captured, refused once locked.
        w->FG->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(llegaA([&] { return w->FG->hasFocus(); }, "la rejilla"));
        w->FG->Select(1, CapInvFisico::Fisica);
        QTest::keyClicks(w->FG, QStringLiteral("7")); // the first key opens the cell's editor
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asienta();
        EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Fisica),
                  caso.bloqueado ? QStringLiteral("118") : QStringLiteral("7"));
        EXPECT_EQ(w->BtnBarra1->boton(barra::Guardar)->isEnabled(), !caso.bloqueado);

        // Supr on the line: asked and taken away while captured, nothing asked once locked.
        ui.clear();
        ui.answer(vbYes);
        w->FG->setFocus(Qt::TabFocusReason);
        w->FG->Select(1, CapInvFisico::Clave);
        QTest::keyClick(w->FG, Qt::Key_Delete);
        asienta();
        EXPECT_EQ(ui.messages().isEmpty(), caso.bloqueado);
        EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Clave).isEmpty(), !caso.bloqueado);

        // Guardar, called even so, writes nothing to a locked count.
        if (caso.bloqueado) w->Guardar();
        EXPECT_EQ(cuenta(QStringLiteral("SELECT DIF_ExiFisica FROM INV_DetalleInventarioFisico WHERE CIF_Folio = ?"),
                         {caso.folio}),
                  118);
    }
    // The captured count, its changes dropped, cancelled in the window: locked at once.
    w->Cancelar();
    asienta();
    ASSERT_EQ(w->txtFolio->text(), QStringLiteral("6"));
    ASSERT_FALSE(w->soloLectura());
    ui.answer(vbYes);
    w->Baja();
    EXPECT_TRUE(w->soloLectura());
    EXPECT_TRUE(w->lblBaja->isVisible());
    EXPECT_FALSE(w->BtnBarra1->boton(barra::Guardar)->isEnabled());
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT CIF_Estatus FROM INV_CuerpoInventarioFisico WHERE CIF_Folio = 6"))
                  .value(0)
                  .toString(),
              QStringLiteral("B"));
}

// A new count's grid is entered only with its header: without the warehouse the clerk is told
// and sent to it.
TEST_F(Ventanas, LaRejillaDelConteoPideElAlmacen)
{
    auto* w = abre<CapInvFisico>(QStringLiteral("Invfisico2"), QStringLiteral("CapInvFisico"));
    ASSERT_NE(w, nullptr);
    w->txtFecha->setFecha(QDate(2024, 3, 31));
    w->txtAlmacen->clear();
    w->txtFecha->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ui.clear();
    w->FG->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Favor de especificar el ALMACEN, Verifique...")});
    EXPECT_EQ(QApplication::focusWidget(), w->txtAlmacen);
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

TEST_F(Ventanas, ConsultaDeUnProducto)
{
    auto* w = abre<ConsultaINV>(QStringLiteral("Inventario8"), QStringLiteral("ConsultaINV"));
    ASSERT_NE(w, nullptr);
    w->Combo1->setCurrentText(QStringLiteral("2024"));
    w->rtxtbox1->setText(QStringLiteral("a001"));
    emit w->rtxtbox1->editingFinished();
    EXPECT_EQ(w->sLabel1[0]->text(), QStringLiteral("HOJAS BLANCAS CARTA"));
    EXPECT_EQ(w->sLabel1[1]->text(), QStringLiteral("140"));
    EXPECT_EQ(w->Fg->TextMatrix(7, 4), QStringLiteral("120"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(w->Localiza(ConsultaInventario::Siguiente));
    EXPECT_EQ(w->rtxtbox1->text(), QStringLiteral("A002"));
}

TEST_F(Ventanas, ConteoGuardadoSeMuestraAlAbrir)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                       "ALM_Clave, CIF_Estatus) VALUES (1, 0, 3, '2024-04-30 00:00:00', 1, '')"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_DetalleInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, "
                       "DIF_Consecutivo, PRD_Codigo, DIF_ExiTeorica, DIF_ExiFisica) VALUES "
                       "(1, 0, 3, '2024-04-30 00:00:00', 1, 'A001', 120, 118)"));
    auto* w = abre<CapInvFisico>(QStringLiteral("Invfisico2"), QStringLiteral("CapInvFisico"));
    ASSERT_NE(w, nullptr);
    asienta();
    EXPECT_EQ(w->txtFolio->text(), QStringLiteral("3"));
    EXPECT_EQ(w->FG->TextMatrix(1, CapInvFisico::Descripcion), QStringLiteral("HOJAS BLANCAS CARTA"));
    EXPECT_TRUE(w->btnIMPRIMIR->isEnabled());
    w->BtnBarra1->SetFocus();
    asienta();
    EXPECT_TRUE(w->btnIMPRIMIR->isEnabled());
    EXPECT_FALSE(w->soloLectura());
}

} // namespace
} // namespace talvero::test
