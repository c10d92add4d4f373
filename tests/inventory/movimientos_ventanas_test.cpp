// The two movement windows offscreen, each opened by its menu key: an other entry and a
// requisition return captured on the real widgets, saved and processed with the button, and
// the window's state after it.
#include "movimientos_fixture.h"
#include "principal_inventario.h"

#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/printer.h"
#include "inventory/ui/frmmovimientoalmacen.h"
#include "inventory/ui/listadosmovimientos.h"
#include "inventory/ui/registro_inventario.h"
#include "mainwin/ui/despachador_ventanas.h"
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

TEST_F(VentanasMovimientos, DevolucionDesdeSuMenu)
{
    existencia(1, 1, "20", "5");
    guarda(50, 1, {{1, "10", "5"}}, QStringLiteral("A"));
    auto* w = abre<frmDEVREQUISICIONES>(QStringLiteral("Inventario6"), QStringLiteral("frmDEVREQUISICIONES"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    MovimientoAlmacen& m = w->Logica();
    m.btnALTAClick();
    QApplication::processEvents();
    escribe(*w, mva::kTipo, QStringLiteral("2"));
    escribe(*w, mva::kFolio, QStringLiteral("7"));
    w->txtFolREQUISICION->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w->txtFolREQUISICION, QStringLiteral("50"));
    QTest::keyClick(w->txtFolREQUISICION, Qt::Key_Tab);
    QApplication::processEvents();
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

// The two listing windows from their menu keys: their defaults, the boxes that follow "Entradas"
// and "Salidas", the "Producto" options that follow "Detalle de Productos", and IMPRIMIR.
TEST_F(VentanasMovimientos, ListadosDesdeSuMenu)
{
    guardaOtro(1, QStringLiteral("E"), 1, 1, {{1, "4", "6"}}, QStringLiteral("A"), QDate::currentDate());
    guarda(50, 1, {{1, "6", "5"}}, QStringLiteral("A"));
    guardaDevolucion(2, 50, {{1, "2", "5"}}, QStringLiteral("B"), QStringLiteral("E"), 2, 1, QDate::currentDate());
    const QDate hoy = QDate::currentDate();
    auto* otros = abre<frmImprimeEntradasSalidas>(QStringLiteral("RepInvfisico6"), QStringLiteral("frmImprimeEntradasSalidas"));
    ASSERT_TRUE(otros);
    EXPECT_EQ(otros->Texto(5), QStringLiteral("01/%1/%2").arg(hoy.month()).arg(hoy.year()));
    EXPECT_EQ(otros->Texto(6), hoy.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(otros->Orden(), 0);
    EXPECT_EQ(otros->Agrupacion(), 0);
    EXPECT_EQ(otros->Estatus(), 0);
    for (int i : {0, 1, 2}) EXPECT_TRUE(otros->Check2.value(i)->isChecked());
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
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("VERIFICADOR DE OTRAS ENTRADAS Y SALIDAS Al")));
    EXPECT_TRUE(sPrinter().trabajo().pageText(1).contains(QStringLiteral("TOTAL DE DOCUMENTOS: 1")));

    auto* dev = abre<frmImprimeDevREQUISICIONES>(QStringLiteral("RepInvfisico5"), QStringLiteral("frmImprimeDevREQUISICIONES"));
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

} // namespace
} // namespace talvero::test
