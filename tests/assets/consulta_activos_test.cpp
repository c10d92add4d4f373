// The asset inquiry, both engines: which assets each scope and filter lists (holders without a
// department link included, with empty names; the description filter only when switched on;
// a typed text with a quote is a value, never SQL), the amount counted once per asset, the
// total's format, and the printout in its two layouts as golden pages.
#include "consulta_fixture.h"

#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

using ConsultaActivos::Filtros;
using ConsultaActivos::TextoBuscado;

class ConsultaActivosTest : public ConsultaActivosFixture {
protected:
    PrinterControl& impresora = sPrinter();
    void TearDown() override
    {
        impresora.setSalida({});
        ConsultaActivosFixture::TearDown();
    }
};

TEST_F(ConsultaActivosTest, CadaAlcanceYFiltroListaSusActivos)
{
    struct Caso {
        const char* nombre;
        Filtros f;
        QList<int> claves;
    };
    Filtros eliminados;
    eliminados.eliminados = true;
    eliminados.fechaEliminado = kHoy;
    Filtros antesDeEliminar = eliminados;
    antesDeEliminar.fechaEliminado = QDate(2026, 1, 9);
    const Caso casos[] = {
        // No filter: both holders of asset 1, EVA's asset without department link, the unheld
        // live asset; the deleted one and the one without classification are left out.
        {"sin filtros", {}, {1, 1, 2, 3, 5}},
        {"asignados", {.asignados = true}, {1, 1, 2, 5}},
        {"sin asignar", {.sinAsignar = true}, {3}},
        {"eliminados a hoy", eliminados, {4}},
        {"eliminados antes", antesDeEliminar, {}},
        {"descripción", {.descripcion = true, .textoDescripcion = QStringLiteral("escritorio")}, {1, 1, 3}},
        {"comilla en el texto", {.descripcion = true, .textoDescripcion = QStringLiteral("O'BRIEN")}, {}},
        {"grupo 2", {.grupo = true, .claveGrupo = 2}, {2, 3}},
        {"subgrupo 2", {.grupo = true, .claveGrupo = 1, .subgrupo = true, .claveSubgrupo = 2}, {5}},
        {"cuenta", {.cuenta = true, .textoCuenta = QStringLiteral("51")}, {2, 5}},
        {"garantía", {.garantia = true}, {1, 1}},
        {"dirección 3", {.direccion = true, .claveDireccion = 3}, {1, 1}},
        {"departamento 12",
         {.direccion = true, .claveDireccion = 5, .departamento = true, .claveDepartamento = 12},
         {5}},
        {"usuario 2", {.usuario = true, .claveUsuario = 2}, {1}},
        {"marca", {.buscado = TextoBuscado::Marca, .textoBuscado = QStringLiteral("off")}, {2, 3}},
        {"serie", {.buscado = TextoBuscado::Serie, .textoBuscado = QStringLiteral("SN")}, {1, 1}},
        {"fecha", {.fecha = true, .fechaDesde = QDate(2026, 3, 15), .fechaHasta = QDate(2026, 3, 15)}, {1, 1, 2, 3, 5}},
        {"fecha captura fuera", {.fechaCaptura = true, .capturaDesde = QDate(2026, 3, 17), .capturaHasta = kHoy}, {}},
        {"clasificación", {.clasificacion = true, .claveClasificacion = 2}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.clear();
        const auto r = ConsultaActivos::Genera(c.f);
        EXPECT_EQ(claves(r.renglones), c.claves);
        EXPECT_EQ(r.hayRenglones, !c.claves.isEmpty());
        if (c.claves.isEmpty()) {
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existen registros")});
        }
    }
}

TEST_F(ConsultaActivosTest, LosRenglonesDeLaRejillaYSuTotal)
{
    const auto r = ConsultaActivos::Genera({});
    ASSERT_EQ(r.renglones.size(), 5);
    // Two holders: the second row of the asset shows 0, so the total counts it once.
    EXPECT_EQ(r.renglones[0].celdas().mid(7, 5),
              (QStringList{"1", "ANA PÉREZ", "DIRECCION DE FINANZAS", "DEPTO. DE CONTABILIDAD", "10"}));
    EXPECT_EQ(r.renglones[0].celdas().at(14), QStringLiteral("1,000.00"));
    EXPECT_EQ(r.renglones[1].celdas().at(14), QStringLiteral("0"));
    EXPECT_EQ(r.renglones[0].celdas().at(16), QStringLiteral("30/06/2027"));
    // A holder without department link: listed, names empty; no warranty, no validity shown.
    EXPECT_EQ(r.renglones[2].celdas().mid(7, 5), (QStringList{"3", "EVA RUIZ", "", "", "11"}));
    EXPECT_EQ(r.renglones[2].celdas().at(16), QString());
    EXPECT_EQ(r.renglones[3].celdas().mid(7, 5),
              (QStringList{"0", "SIN RESPONSABLE", "SIN DIRECCION", "SIN DEPARTAMENTO", ""}));
    EXPECT_EQ(ConsultaActivos::TextoTotal(r.total), QStringLiteral("1,650.50"));

    ejecuta("UPDATE INV_Activo SET ACT_Importe = 1234567.5 WHERE ACT_Clave = 1");
    ejecuta("DELETE FROM INV_Asigna WHERE INV_Clave <> 1");
    const auto grande = ConsultaActivos::Genera({.asignados = true});
    EXPECT_EQ(ConsultaActivos::TextoTotal(grande.total), QStringLiteral("1,234,567.50"));
}

TEST_F(ConsultaActivosTest, SinFechaDeEliminacionNoConsulta)
{
    const auto r = ConsultaActivos::Genera({.eliminados = true});
    EXPECT_FALSE(r.hayRenglones);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe especificar la fecha de eliminacion")});
}

TEST_F(ConsultaActivosTest, LaImpresionEnSusDosFormas)
{
    const auto r = ConsultaActivos::Genera({});
    ConsultaActivos::TextosFiltro textos;
    textos.clasificacion = QStringLiteral("ACTIVO");
    ConsultaActivos::ImprimeConsulta(r.renglones, textos, false, impresora, kHoy);
    EXPECT_EQ(impresora.trabajo().title, QStringLiteral("REPORTE  DE  ACTIVOS al 18/Dic/2026"));
    ComparaConGolden(QStringLiteral("consulta_normal"), QStringLiteral("assets"));
    // The printed total agrees with the label's.
    const QStringList lineas = ImpresoActual().split(u'\n');
    const auto total = std::find_if(lineas.cbegin(), lineas.cend(), [](const QString& l) {
        return l.startsWith(QString(108, u' ') + QStringLiteral("Total"));
    });
    ASSERT_NE(total, lineas.cend());
    EXPECT_EQ(total->simplified(), QStringLiteral("Total 1,650.50"));

    const auto e = ConsultaActivos::Genera({.eliminados = true, .fechaEliminado = kHoy});
    ConsultaActivos::ImprimeConsulta(e.renglones, {}, true, impresora, kHoy);
    ComparaConGolden(QStringLiteral("consulta_eliminados"), QStringLiteral("assets"));
}

} // namespace
} // namespace talvero::test
