// Formato_ReciboOficial offscreen: the layout designer with the receipt's field table, opened
// from its menu option, writing a ".ROF" file byte for byte (CR LF, Windows-1252, "X5" as
// "\   \").
#include "core/formato/formato_disenador.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/formato_recibooficial.h"
#include "payables/ui/formato_recibooficial.h"
#include "requests/disenador_prueba.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
void RegistraArea_payables();
}

namespace talvero::test {
namespace {

class FormatoReciboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        carpeta_ = dir_.path() + u'/';
        gDirectorioPrograma = carpeta_;
        Despachador::QuitaAbridores();
        RegistraArea_payables();
        Despachador::EjecutaOpcion(QStringLiteral("FORMATO_RO"));
        w_ = qobject_cast<Formato_ReciboOficial*>(Despachador::VentanaAbierta(QStringLiteral("Formato_ReciboOficial")));
        ASSERT_NE(w_, nullptr);
    }
    void TearDown() override
    {
        if (w_) {
            ScriptedUi guion;
            guion.answer(vbNo);
            ScopedUi instalado(&guion);
            w_->close();
        }
        Despachador::QuitaAbridores();
        gDirectorioPrograma.clear();
    }
    QTemporaryDir dir_;
    QString carpeta_;
    QPointer<Formato_ReciboOficial> w_;
};

TEST_F(FormatoReciboTest, ItListsTheReceiptsFieldsAndWritesTheFileByteForByte)
{
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Formato de Recibos Oficiales"));
    EXPECT_EQ(w_->cboFormato->currentText(), QStringLiteral("Recibos Oficiales"));
    EXPECT_TRUE(QFile::exists(carpeta_ + QStringLiteral("Recibos Oficiales.ROF")));
    const QStringList entradas = Formato::EntradasLista(Recibos::TablaFormato());
    EXPECT_TRUE(entradas.contains(QStringLiteral("Folio Recibo Oficial          01")));
    EXPECT_TRUE(entradas.contains(QStringLiteral("Estado del Recibo Oficial     14")));
    EXPECT_TRUE(entradas.contains(QStringLiteral("Logotipo de la Empresa        36")));
    EXPECT_FALSE(Recibos::TablaFormato().campo(15).nombre.size());
    EXPECT_TRUE(Recibos::TablaFormato().esFecha(Recibos::Campos::FechaRecibo));
    EXPECT_TRUE(Recibos::TablaFormato().esDetalle(Recibos::Campos::ImporteComprometer));

    eligeCampo(w_, 1, Recibos::Campos::FolioRecibo);
    EXPECT_TRUE(escribe(w_, 1, Formato::ColPosicion, QStringLiteral("60")));
    eligeCampo(w_, 2, Recibos::Campos::Concepto);
    EXPECT_TRUE(escribe(w_, 2, Formato::ColPosicion, QStringLiteral("5")));
    EXPECT_TRUE(escribe(w_, 2, Formato::ColMascara, QStringLiteral("X5")));
    eligeCampo(w_, 3, Recibos::Campos::FechaRecibo);
    EXPECT_TRUE(escribe(w_, 3, Formato::ColPosicion, QStringLiteral("12")));
    EXPECT_TRUE(escribe(w_, 3, Formato::ColFecha, QStringLiteral("7")));
    eligeCampo(w_, 4, Formato::FinRenglon);
    EXPECT_TRUE(w_->GrabarArchivo());
    QFile f(carpeta_ + QStringLiteral("Recibos Oficiales.ROF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), QString::fromLatin1("MATRIZ\r\n01, 60, ,\"#########\"\r\n04,  5, ,\"\\   \\\"\r\n16, 12,7,\"\\         \\\"\r\n@\r\n/*\r\n"));
}

} // namespace
} // namespace talvero::test
