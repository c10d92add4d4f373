// Formato_OrdenCompra offscreen: the same designer with the purchase order's field table, opened
// from its menu option, its own date fields, its hints in the main window's status bar, and
// Ctrl+N asking about unsaved changes as New does.
#include "controls/statushint.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/formato_ordencompra.h"
#include "purchasing/ui/formato_ordencompra.h"
#include "purchasing/ui/registro_compras.h"
#include "requests/disenador_prueba.h"
#include "support/archivos.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::Formato;
using talvero::test::eligeCampo;
using talvero::test::escribe;
namespace OC = talvero::OrdenCompra;

namespace {

class FormatoOrdenCompraVentanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        carpeta_ = dir_.path() + u'/';
        gDirectorioPrograma = carpeta_;
        Despachador::QuitaAbridores();
        Despachador::RegistraVentanasCompras();
        Despachador::EjecutaOpcion(QStringLiteral("FORMATO_ORDENCOMPRA"));
        w_ = qobject_cast<Formato_OrdenCompra*>(Despachador::VentanaAbierta(QStringLiteral("Formato_OrdenCompra")));
        ASSERT_NE(w_, nullptr);
    }
    void TearDown() override
    {
        if (w_) {
            ScriptedUi guion;
            guion.answer(vbNo); // leave without saving
            ScopedUi instalado(&guion);
            w_->close();
        }
        Despachador::QuitaAbridores();
        gDirectorioPrograma.clear();
    }

    QTemporaryDir dir_;
    QString carpeta_;
    QPointer<Formato_OrdenCompra> w_;
};

} // namespace

TEST_F(FormatoOrdenCompraVentanaTest, ItOpensOnTheOrdersFirstLayoutWithTheOrdersFields)
{
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Formato de orden de compra"));
    EXPECT_EQ(w_->cboFormato->currentText(), QStringLiteral("Orden de compra"));
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Orden de compra.ORD")));
    EXPECT_EQ(w_->lstCampos->count(), 94); // codes 00 to 91, 98 and 99

    // A field that needs its column and mask keeps the cursor on its row.
    eligeCampo(w_, 1, OC::ProveedorNombre);
    EXPECT_EQ(w_->fgDetalles->Row(), 1);
    EXPECT_EQ(w_->fgDetalles->Col(), int(ColPosicion));
    EXPECT_FALSE(w_->RenglonCompleto(1));
    EXPECT_FALSE(escribe(w_, 1, ColFecha, QStringLiteral("7")));
    EXPECT_TRUE(escribe(w_, 1, ColPosicion, QStringLiteral("10")));
    EXPECT_TRUE(w_->RenglonCompleto(1));

    // The order's date fields take a date format, 78 and 79 are its fields.
    eligeCampo(w_, 2, OC::FechaCompromiso);
    EXPECT_TRUE(escribe(w_, 2, ColFecha, QStringLiteral("9")));
    EXPECT_EQ(w_->Renglon(2).fecha, QStringLiteral("9"));
    eligeCampo(w_, 3, OC::FormaPago);
    EXPECT_EQ(w_->Renglon(3).descripcion, QStringLiteral("Forma Pago"));

    // The column hint of the detail block's start goes to the main window's status bar.
    eligeCampo(w_, 4, InicioDetalle);
    w_->fgDetalles->setFocus();
    w_->fgDetalles->Select(4, ColPosicion);
    EXPECT_EQ(StatusHint::instance().text(), QStringLiteral("No. de Renglones de Detalle de FACTURA"));
}

TEST_F(FormatoOrdenCompraVentanaTest, CtrlNAsksAboutUnsavedChangesAndALayoutLoadsByName)
{
    ScriptedUi guion;
    ScopedUi instalado(&guion);
    eligeCampo(w_, 1, LetraCompacta);
    guion.answer(vbCancel);
    QTest::keyClick(w_->fgDetalles, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(guion.messages(), QStringList{QString::fromUtf8(kPreguntaGuardar)});
    EXPECT_EQ(w_->Renglon(1).codigo, int(LetraCompacta));

    test::escribeBytes(carpeta_ + QStringLiteral("especial.ord"), "MATRIZ\r\n78,  1, ,\"\\   \\\"\r\n/*\r\n");
    w_->CargaArchivo(QStringLiteral("Especial"));
    EXPECT_EQ(w_->Renglon(1),
              (RenglonFormato{78, QStringLiteral("Forma Pago"), QStringLiteral("1"), {}, QStringLiteral("X5")}));
    EXPECT_EQ(w_->cboFormato->currentText(), QStringLiteral("Especial"));
    EXPECT_FALSE(w_->Cambios());
}
