// The two movement windows offscreen, each opened by its menu key: an other entry and a
// requisition return captured on the real widgets, saved and processed with the button, and
// the window's state after it.
#include "movimientos_fixture.h"
#include "principal_inventario.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/printer.h"
#include "core/sesion/parametros.h"
#include "inventory/ui/frmmovimientoalmacen.h"
#include "inventory/ui/listadosmovimientos.h"
#include "inventory/ui/registro_inventario.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/contabilidad.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace talvero::test {
namespace {

using namespace Inventario;

class VentanasMovimientos : public ConPrincipalInventario<MovimientosTest> {
protected:
    // A header box typed as a person types it: its text, then the focus leaves it.
    static void escribe(VentanaMovimientoAlmacen& w, int caja, const QString& texto)
    {
        sText* c = w.stxtCES.at(caja);
        c->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        c->selectAll();
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A new return under `folio` of requisition `requisicion`, typed into its boxes.
    static void nuevaDevolucion(VentanaMovimientoAlmacen& w, int folio, int requisicion)
    {
        w.Logica().btnALTAClick();
        QApplication::processEvents();
        escribe(w, mva::kTipo, QStringLiteral("2"));
        escribe(w, mva::kFolio, QString::number(folio));
        w.txtFolREQUISICION->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(w.txtFolREQUISICION, QString::number(requisicion));
        QTest::keyClick(w.txtFolREQUISICION, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Text typed into the grid's current cell as a person types it: the first key opens the
    // cell's editor, the rest goes to it.
    static void enRejilla(VentanaMovimientoAlmacen& w, const QString& texto)
    {
        QTest::keyClicks(w.FG, texto.left(1));
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        QApplication::processEvents();
    }
    // A key where the focus is (the grid, or the cell's editor).
    static void tecla(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
    static std::pair<int, int> cursor(VentanaMovimientoAlmacen& w) { return {w.FG->Row(), w.FG->Col()}; }
    // The grid takes the focus with the cursor on its first cell.
    static void entraEnRejilla(VentanaMovimientoAlmacen& w)
    {
        w.FG->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        w.FG->Select(1, 0);
    }
    QString texto(QWidget& w, const char* nombre)
    {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(nombre));
        return l ? l->text() : QStringLiteral("(sin control)");
    }
};

TEST_F(VentanasMovimientos, OtraSalidaDesdeSuMenu)
{
    existencia(1, 1, "10", "5");
    auto* w = abre<frmOtrasEntradasSalidas>(QStringLiteral("Inventario7"), QStringLiteral("frmOtrasEntradasSalidas"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    // No document yet: only Cerrar, the focus on the movement type.
    EXPECT_TRUE(texto(*w, "MensajeALTA").contains(QStringLiteral("ALTA")));
    m.btnALTAClick();
    QApplication::processEvents();
    EXPECT_EQ(w->stxtCES.at(mva::kFolio)->text(), QStringLiteral("1"));
    QTest::mouseClick(w->opcSALIDA, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(texto(*w, "slabel1"), QStringLiteral("Tipo de Salida:"));
    EXPECT_EQ(texto(*w, "Label6(1)"), QStringLiteral("Clave de DESTINO"));
    escribe(*w, mva::kTipo, QStringLiteral("1"));
    escribe(*w, mva::kOrigen, QStringLiteral("1"));
    escribe(*w, mva::kAlmacen, QStringLiteral("1"));
    EXPECT_EQ(texto(*w, "slblCES(0)"), QStringLiteral("CONSUMO"));
    EXPECT_EQ(texto(*w, "slblCES(2)"), QStringLiteral("ALMACÉN 1"));
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("4")));
    EXPECT_EQ(w->FG->TextMatrix(1, 1), QStringLiteral("PRODUCTO 1"));
    ui.clear();
    QTest::mouseClick(w->btnPROCESAR, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatusDe(Clase::OtraEntradaSalida, 1), QStringLiteral("A"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("6"));
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("MensajeACTUALIZADA"))->isVisibleTo(w));
    EXPECT_FALSE(w->FG->isEnabled());
    EXPECT_FALSE(w->btnPROCESAR->isEnabled());
}

// The folio of a new other movement, left as it was or changed to one that no stored movement
// has, keeps the header typed so far.
TEST_F(VentanasMovimientos, LeavingTheFolioOfANewMovementKeepsItsHeader)
{
    existencia(1, 1, "10", "5");
    auto* w = abre<frmOtrasEntradasSalidas>(QStringLiteral("Inventario7"), QStringLiteral("frmOtrasEntradasSalidas"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->Logica().btnALTAClick();
    QApplication::processEvents();
    QTest::mouseClick(w->opcSALIDA, Qt::LeftButton);
    escribe(*w, mva::kTipo, QStringLiteral("1"));
    escribe(*w, mva::kOrigen, QStringLiteral("1"));
    escribe(*w, mva::kAlmacen, QStringLiteral("1"));
    for (const char* folio : {"1", "5"}) {
        SCOPED_TRACE(folio);
        escribe(*w, mva::kFolio, QString::fromLatin1(folio));
        EXPECT_EQ(w->stxtCES.at(mva::kFolio)->text(), QString::fromLatin1(folio));
        EXPECT_EQ(w->stxtCES.at(mva::kTipo)->text(), QStringLiteral("1"));
        EXPECT_EQ(w->stxtCES.at(mva::kAlmacen)->text(), QStringLiteral("1"));
        EXPECT_EQ(texto(*w, "slblCES(2)"), QStringLiteral("ALMACÉN 1"));
    }
}

TEST_F(VentanasMovimientos, DevolucionDesdeSuMenu)
{
    existencia(1, 1, "20", "5");
    guarda(50, 1, {{1, "10", "5"}}, QStringLiteral("A"));
    auto* w = abre<frmDEVREQUISICIONES>(QStringLiteral("Inventario6"), QStringLiteral("frmDEVREQUISICIONES"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    nuevaDevolucion(*w, 7, 50);
    EXPECT_EQ(w->stxtCES.at(mva::kAlmacen)->text(), QStringLiteral("1"));
    EXPECT_EQ(texto(*w, "lblNomTitDire"), QStringLiteral("DIRECCIÓN DE OPERACIÓN"));
    ASSERT_TRUE(m.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(m.TecleaCelda(1, m.col.ColCantidad, QStringLiteral("3")));
    ui.clear();
    QTest::mouseClick(w->btnPROCESAR, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(estatusDe(Clase::DevRequisicion, 7), QStringLiteral("A"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("23"));
    EXPECT_EQ(kardexDe(kDocDevRequisicion, 7).value(0).section(u'|', 2, 2),
              QStringLiteral("Entrada:Dev.Requisición/TALLER CENTRAL"));
}

// An other exit typed on the grid's keys: the product's Tab passes the description, Enter after
// the quantity passes the read-only cells of an exit and makes the row a line; a product named
// twice keeps the cursor; a quantity of 0 is told; Ins leaves a row that goes again when it is
// left empty; Supr asks before it takes a line; Enter on the empty row goes to Guardar. The
// cursor's cell is green while the grid has the focus.
TEST_F(VentanasMovimientos, OtraSalidaPorTeclado)
{
    for (int p = 1; p <= 3; ++p)
        existencia(p, 1, "10", "5");
    auto* w = abre<frmOtrasEntradasSalidas>(QStringLiteral("Inventario7"), QStringLiteral("frmOtrasEntradasSalidas"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    m.btnALTAClick();
    QApplication::processEvents();
    QTest::mouseClick(w->opcSALIDA, Qt::LeftButton);
    escribe(*w, mva::kTipo, QStringLiteral("1"));
    escribe(*w, mva::kOrigen, QStringLiteral("1"));
    escribe(*w, mva::kAlmacen, QStringLiteral("1"));
    ui.clear();
    entraEnRejilla(*w);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(w->FG->BackColorSel(), QColor(0, 255, 0));
    auto renglones = [&] { return texto(*w, "lblRenglones"); };

    enRejilla(*w, codigo(1));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(w->FG->TextMatrix(1, 1), QStringLiteral("PRODUCTO 1"));
    EXPECT_EQ(cursor(*w), std::pair(1, m.col.ColCantidad));
    enRejilla(*w, QStringLiteral("2x.5")); // a quantity takes digits and the point only
    tecla(Qt::Key_Return);
    EXPECT_EQ(w->FG->TextMatrix(1, m.col.ColCantidad), QStringLiteral("2.5"));
    EXPECT_EQ(cursor(*w), std::pair(2, 0));
    EXPECT_EQ(renglones(), QStringLiteral("1"));
    EXPECT_TRUE(m.EsLinea(1));
    // Tab from a line's quantity, nothing typed: past an exit's read-only cells to the next row,
    // the painted cursor with it.
    w->FG->Select(1, m.col.ColCantidad);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(cursor(*w), std::pair(2, 0));
    ASSERT_EQ(w->FG->selectedItems().size(), 1);
    EXPECT_EQ(w->FG->selectedItems().first(), w->FG->currentItem());

    // The same product again: refused, the cursor stays.
    ui.clear();
    enRejilla(*w, codigo(1));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("El producto seleccionado ya existe en el documento. Favor de verificar su captura..."));
    EXPECT_EQ(cursor(*w), std::pair(2, 0));
    EXPECT_TRUE(m.EsRenglonVacio(2));
    // Down from the empty row: rows are typed one after another.
    tecla(Qt::Key_Down);
    EXPECT_EQ(cursor(*w), std::pair(2, 0));

    enRejilla(*w, codigo(2));
    tecla(Qt::Key_Tab);
    enRejilla(*w, QStringLiteral("0"));
    ui.clear();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se han capturado unidades, por lo tanto, solo será modificado el costo del producto"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Mensaje del sistema"));
    // Told, not refused: an exit's cost and the rest are passed and the row is a line.
    EXPECT_EQ(cursor(*w), std::pair(3, 0));
    EXPECT_EQ(renglones(), QStringLiteral("2"));

    // Ins on a line leaves an empty row before it, counted; left empty, it goes again.
    w->FG->Select(2, 0);
    tecla(Qt::Key_Insert);
    EXPECT_TRUE(m.EsRenglonVacio(2));
    EXPECT_EQ(w->FG->TextMatrix(3, 0), codigo(2));
    EXPECT_EQ(renglones(), QStringLiteral("3"));
    tecla(Qt::Key_Up);
    EXPECT_EQ(w->FG->TextMatrix(2, 0), codigo(2));
    EXPECT_EQ(renglones(), QStringLiteral("2"));

    // Supr on a line asks, No the default.
    w->FG->Select(2, 0);
    ui.clear();
    tecla(Qt::Key_Delete);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("¿Desea ELIMINAR el renglon?"));
    EXPECT_EQ(ui.lastMessage().style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(w->FG->TextMatrix(2, 0), codigo(2));
    ui.answer(vbYes);
    tecla(Qt::Key_Delete);
    EXPECT_TRUE(m.EsRenglonVacio(2));
    EXPECT_EQ(renglones(), QStringLiteral("1"));
    EXPECT_EQ(texto(*w, "TOTAL"), QStringLiteral("12.50"));

    // Enter where no cell is typed, with lines: to the toolbar, Guardar its default.
    tecla(Qt::Key_Return);
    EXPECT_EQ(w->BtnBarra1->btnDEFAULT(), 10);
    EXPECT_FALSE(w->FG->hasFocus());
    EXPECT_EQ(w->FG->BackColorSel(), w->FG->palette().base().color());
    ASSERT_TRUE(m.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaSalida")), 1);
}

// A return with the accounting link on, typed on the grid's keys: the product fills its
// requisition line's account and cost centre over their segment columns and the Tab passes them
// to the quantity; a quantity of 0 or above what remains keeps the cursor; the line stores the
// account, the cost centre and the 2nd to 4th account segments read from the cells, and a
// return shown again splits them over the columns.
TEST_F(VentanasMovimientos, DevolucionConCuentasPorSegmento)
{
    ContabilidadPrueba conta;
    Parametros.EMP_EnlaceContable = true;
    Parametros.EMP_DBaseContableCta = conta.enlace();
    gBaseContableDisponible = true;
    conta.mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
    gNivelesCuenta = {4, 3, 3};
    gNivelesCCosto = {2, 3};
    conta.cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
    conta.cuenta(QStringLiteral("5121 001 002"), QStringLiteral("LIMPIEZA"));
    conta.ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
    conta.ccosto(QStringLiteral("01 003"), QStringLiteral("TALLERES"));
    existencia(1, 1, "20", "5");
    guarda(50, 1, {{1, "10", "5"}}, QStringLiteral("A"));
    gCnn.execute(
        QStringLiteral("UPDATE INV_DetalleRequisicion SET DRQ_Cuenta = '5121 001 002', DRQ_CCosto = '01 003'"));
    auto* w = abre<frmDEVREQUISICIONES>(QStringLiteral("Inventario6"), QStringLiteral("frmDEVREQUISICIONES"));
    ASSERT_TRUE(w) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    QStringList titulos;
    for (int k = 0; k < w->FG->Cols(); ++k)
        titulos << w->FG->TextMatrix(0, k);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Producto"), QStringLiteral("D e s c r i p c i ó n"),
                                    QStringLiteral("Niv 1"), QStringLiteral("Niv 2"), QStringLiteral("Niv 3"),
                                    QStringLiteral("N1"), QStringLiteral("Niv 2"), QStringLiteral("Cantidad"),
                                    QStringLiteral("Costo"), QStringLiteral("Importe")}));
    nuevaDevolucion(*w, 7, 50);
    ui.clear();
    entraEnRejilla(*w);
    enRejilla(*w, codigo(1));
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    QStringList segmentos;
    for (int k = m.col.ColCuenta; k < m.col.ColCantidad; ++k)
        segmentos << w->FG->TextMatrix(1, k);
    EXPECT_EQ(segmentos, (QStringList{QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("002"),
                                      QStringLiteral("01"), QStringLiteral("003")}));
    EXPECT_EQ(cursor(*w), std::pair(1, m.col.ColCantidad));
    EXPECT_EQ(w->FG->TextMatrix(1, m.col.ColCantidad), QStringLiteral("10"));

    struct Caso {
        const char* cantidad;
        QString mensaje, titulo;
    };
    for (const Caso& c :
         {Caso{"0",
               QStringLiteral("No se han capturado unidades, por lo tanto, solo será modificado el "
                              "costo del producto"),
               QStringLiteral("UNIDADES")},
          Caso{"11", QStringLiteral("La cantidad no debe de ser mayor a la registrada en la requisición: 10"),
               QStringLiteral("ERROR")}}) {
        SCOPED_TRACE(c.cantidad);
        ui.clear();
        enRejilla(*w, QString::fromLatin1(c.cantidad));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(ui.lastMessage().text, c.mensaje);
        EXPECT_EQ(ui.lastMessage().title, c.titulo);
        EXPECT_EQ(cursor(*w), std::pair(1, m.col.ColCantidad));
    }
    enRejilla(*w, QStringLiteral("4"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(cursor(*w), std::pair(2, 0));
    EXPECT_EQ(texto(*w, "lblRenglones"), QStringLiteral("1"));
    ASSERT_TRUE(m.btnGUARDARClick()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(
        textoFila(gCnn.execute(QStringLiteral("SELECT PRD_Codigo, DRQ_Cantidad, DRQ_Cuenta, DRQ_CCosto, DRQ_SubCta, "
                                              "DRQ_SSubCta, DRQ_SSSubCta FROM INV_DetalleDEVREQUISICION"))),
        QStringLiteral("A001|4|5121 001 002|01 003|1|2|0"));

    // Shown again: the segments over their columns.
    m.btnOTROClick();
    escribe(*w, mva::kFolio, QStringLiteral("7"));
    segmentos.clear();
    for (int k = m.col.ColCuenta; k < m.col.ColCantidad; ++k)
        segmentos << w->FG->TextMatrix(1, k);
    EXPECT_EQ(segmentos, (QStringList{QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("002"),
                                      QStringLiteral("01"), QStringLiteral("003")}));
    EXPECT_EQ(texto(*w, "lblRenglones"), QStringLiteral("1"));
    mdi->closeAllSubWindows();
    QCoreApplication::processEvents();
    gCnnContable.close();
}

// The two listing windows from their menu keys: their defaults, the boxes that follow "Entradas"
// and "Salidas", the "Producto" options that follow "Detalle de Productos", and IMPRIMIR.
TEST_F(VentanasMovimientos, ListadosDesdeSuMenu)
{
    guardaOtro(1, QStringLiteral("E"), 1, 1, {{1, "4", "6"}}, QStringLiteral("A"), QDate::currentDate());
    guarda(50, 1, {{1, "6", "5"}}, QStringLiteral("A"));
    guardaDevolucion(2, 50, {{1, "2", "5"}}, QStringLiteral("B"), QStringLiteral("E"), 2, 1, QDate::currentDate());
    const QDate hoy = QDate::currentDate();
    auto* otros =
        abre<frmImprimeEntradasSalidas>(QStringLiteral("RepInvfisico6"), QStringLiteral("frmImprimeEntradasSalidas"));
    ASSERT_TRUE(otros);
    EXPECT_EQ(otros->Texto(5), QStringLiteral("01/%1/%2").arg(hoy.month()).arg(hoy.year()));
    EXPECT_EQ(otros->Texto(6), hoy.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(otros->Orden(), 0);
    EXPECT_EQ(otros->Agrupacion(), 0);
    EXPECT_EQ(otros->Estatus(), 0);
    for (int i : {0, 1, 2})
        EXPECT_TRUE(otros->Check2.value(i)->isChecked());
    otros->Check2.value(0)->click();
    EXPECT_FALSE(otros->sText1.value(0)->isEnabled());
    EXPECT_FALSE(otros->Label1.value(0)->isEnabled());
    otros->Check2.value(0)->click();
    EXPECT_TRUE(otros->sText1.value(0)->isEnabled());
    otros->OpcAgrupador.at(5)->setChecked(true);
    otros->Check2.value(2)->click();
    EXPECT_FALSE(otros->OpcAgrupador.at(5)->isEnabled());
    EXPECT_EQ(otros->Agrupacion(), 0);
    otros->FijaTexto(3, QStringLiteral("1-1,3"));
    otros->Imprime();
    EXPECT_TRUE(
        sPrinter().trabajo().pageText(1).contains(QStringLiteral("VERIFICADOR DE OTRAS ENTRADAS Y SALIDAS Al")));
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("TOTAL DE DOCUMENTOS: 1")));

    auto* dev =
        abre<frmImprimeDevREQUISICIONES>(QStringLiteral("RepInvfisico5"), QStringLiteral("frmImprimeDevREQUISICIONES"));
    ASSERT_TRUE(dev);
    EXPECT_EQ(dev->Orden(), 1);
    EXPECT_EQ(dev->Texto(5), hoy.toString(QStringLiteral("dd/MM/yyyy")));
    dev->optEstatus.at(1)->setChecked(true);
    dev->Imprime();
    const QString pagina = sPrinter().trabajo().pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("RELACION DE DEVOLUCION DE REQUISICIONES AL ALMACEN")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Baja"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("TOTAL DE DOCUMENTOS: 1")));
}

// The product box of the three listings writes its codes in their form at "," and at Enter alike;
// Enter then moves on as Tab does.
TEST_F(VentanasMovimientos, EnterInTheListingsProductBoxWritesTheCodesAndMovesOn)
{
    const QList<std::pair<QString, QString>> listados{
        {QStringLiteral("RepInvfisico4"), QStringLiteral("frmImprimeREQUISICIONES")},
        {QStringLiteral("RepInvfisico5"), QStringLiteral("frmImprimeDevREQUISICIONES")},
        {QStringLiteral("RepInvfisico6"), QStringLiteral("frmImprimeEntradasSalidas")},
    };
    for (const auto& [opcion, nombre] : listados) {
        SCOPED_TRACE(nombre.toStdString());
        auto* w = abre<VentanaListado>(opcion, nombre);
        ASSERT_TRUE(w);
        QLineEdit* producto = w->sText1.value(7);
        ASSERT_TRUE(producto);
        producto->setEnabled(true);
        for (const bool enter : {false, true}) {
            producto->clear();
            producto->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(producto, QStringLiteral("a001-a003"));
            if (enter)
                QTest::keyClick(producto, Qt::Key_Return);
            else
                QTest::keyClick(producto, ',');
            QApplication::processEvents();
            EXPECT_EQ(producto->text(), enter ? QStringLiteral("A001-A003") : QStringLiteral("A001-A003,"));
            if (enter) {
                EXPECT_FALSE(producto->hasFocus());
            }
        }
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// A new return proposes no folio and shows none: its folio box stays empty (not "0", which it
// would then refuse) until the clerk types the folio; an other exit's quantity cell asks for the
// product's quantity, not for one to buy.
TEST_F(VentanasMovimientos, UnaDevolucionNuevaNoMuestraFolioCeroYLaSalidaPideSuCantidad)
{
    auto* d = abre<frmDEVREQUISICIONES>(QStringLiteral("Inventario6"), QStringLiteral("frmDEVREQUISICIONES"));
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    d->Logica().btnALTAClick();
    asienta();
    EXPECT_EQ(d->stxtCES.at(mva::kFolio)->text(), QString());
    escribe(*d, mva::kTipo, QStringLiteral("2"));
    EXPECT_EQ(d->stxtCES.at(mva::kFolio)->text(), QString());
    ui.clear();
    escribe(*d, mva::kFolio, QStringLiteral("7"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(d->stxtCES.at(mva::kFolio)->text(), QStringLiteral("7"));
    d->close();
    asienta();

    existencia(2, 1, "10", "5");
    auto* w = abre<frmOtrasEntradasSalidas>(QStringLiteral("Inventario7"), QStringLiteral("frmOtrasEntradasSalidas"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    m.btnALTAClick();
    asienta();
    QTest::mouseClick(w->opcSALIDA, Qt::LeftButton);
    escribe(*w, mva::kTipo, QStringLiteral("1"));
    escribe(*w, mva::kOrigen, QStringLiteral("1"));
    escribe(*w, mva::kAlmacen, QStringLiteral("1"));
    entraEnRejilla(*w);
    enRejilla(*w, codigo(2));
    tecla(Qt::Key_Tab);
    ASSERT_EQ(cursor(*w), std::pair(1, m.col.ColCantidad));
    EXPECT_EQ(StatusHint::instance().text(), QStringLiteral("Cantidad del Producto."));
}

} // namespace
} // namespace talvero::test
