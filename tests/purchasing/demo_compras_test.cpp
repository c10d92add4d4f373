// The demo company's awarded quotation (dist/demo/compras.SQL, the last of the demo's scripts)
// loads on both engines and is issued as a purchase order against the demo's
// accounting database: its lines, its schedule, its commitment and the commitment report.
#include "ordencompra_fixture.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/menumodulo.h"
#include "core/formato/formato_impresion.h"
#include "core/platform/printer.h"
#include "purchasing/formato_ordencompra.h"
#include "purchasing/ordencompra_campos.h"
#include "purchasing/reportescompras.h"
#include "purchasing/seguimientoorden.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Puts the demo company on top of a linked accounting database. Issued orders are collected in
// impresas instead of being printed, so a test can count them and look at them.
class DemoComprasTest : public EnlaceContableTest, public Compras {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        registerRequestsProcedures();
        registerPurchasingProcedures();
        // The accounting script runs first because the account structure and the cost centre
        // levels are taken right after it, and the orders' accounts and cost centres, such as 01
        // 01 001, are split by those levels.
        conta->ejecutaGuion(QStringLiteral("dist/demo/contabilidad.SQL"));
        ModContabilidad::CargaEstructuraCuenta();
        gNivelesCCosto =
            ModContabilidad::NivelesDeMascara(ModContabilidad::MascaraContable(ModContabilidad::tipoCCosto));
        loadDemoCompany(gCnn);
        gEmpClave = 1;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA");
        ASSERT_TRUE(carpeta_.isValid());
        // Ends in a slash because file names are appended to it directly, as the layout test does
        // with the order layout.
        gDirectorioPrograma = carpeta_.path() + u'/';
        QFile::copy(sourcePath(QStringLiteral("dist/Orden de compra.ORD")),
                    carpeta_.filePath(QStringLiteral("Orden de compra.ORD")));
        // Stands in for the printing of an issued order and keeps a copy of it. The layout test
        // takes it away again, as it prints for real into memory.
        OrdenCompra::FijaImpresion(
            [this](const OrdenCompra::Orden& o, const Formato::TablaImpresion&) { impresas.append(o); });
        datos.datos.solicito = QStringLiteral("LIC. ANA LUISA MORENO");
    }
    void TearDown() override
    {
        // Undone in the reverse order of the set-up: the purchasing part first, then the base
        // fixture.
        terminaCompras();
        EnlaceContableTest::TearDown();
    }

private:
    // The folder is deleted along with the fixture, so gDirectorioPrograma is valid for the length
    // of one test.
    QTemporaryDir carpeta_;
};

TEST_F(DemoComprasTest, TheAwardedQuotationIsIssuedAndCommitted)
{
    OrdenCompra::Orden o;
    // Fatal, since everything below is issued from the order that this call fills in.
    ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 2, 1, 1).estado, OrdenCompra::Carga::Cargada);
    EXPECT_EQ(o.proveedor.nombre, QStringLiteral("PAPELERÍA Y SUMINISTROS DEL CENTRO SA DE CV"));
    EXPECT_EQ(o.nombreCCosto, QStringLiteral("DEPARTAMENTO DE COMPRAS"));
    EXPECT_EQ(o.totales.total, dec("8015.60"));
    EXPECT_EQ(OrdenCompra::ProgramaDeSolicitud(4), std::make_pair(QStringLiteral("1"), QStringLiteral("1")));

    const OrdenCompra::Emision e = OrdenCompra::Emite(o, interaccion());
    // On failure the notices shown to the user are printed too, because they tell why the order
    // was refused.
    ASSERT_EQ(e.estado, OrdenCompra::Emision::Emitida) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(e.folio, 7003); // after the demo's two orders
    // The order's two lines and its single payment were written under the new number, not just its
    // header.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 7003")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoOC WHERE SMSC_FolioORC = 7003")), 1);
    // The paper's account now holds the order too (besides the demo's committed official receipt
    // 1 of 2,320.00).
    EXPECT_EQ(
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE "
                                                   "PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001'"))),
        dec("11495.60"));
    // The report row carries names and not just keys: the account's name here and the programme's
    // below, so both were looked up while the order was being issued.
    EXPECT_EQ(valor(QStringLiteral("SELECT RCO_NombreCuenta FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 7003"))
                  .toString(),
              QStringLiteral("PAPELERÍA"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT RCO_Programa FROM COM_CorviReporteCompromiso WHERE RCO_Folio = 7003")).toString(),
        QStringLiteral("ADMINISTRACIÓN DEL ORGANISMO"));
    // Issuing printed the order exactly once, through the function set in SetUp.
    EXPECT_EQ(impresas.size(), 1);
}

// The shipped order layout prints every demo order again, and the demo catalogs' longest
// supplier texts, product codes, descriptions and units, without cutting any of them (the
// supplier's telephone and fax read "442 215 8800  442 215" before).
TEST_F(DemoComprasTest, TheShippedLayoutPrintsTheDemosLongestTextsWhole)
{
    // Removes the function set in SetUp, which would otherwise just collect the orders.
    OrdenCompra::FijaImpresion({});
    const Formato::TablaImpresion layout =
        Formato::LeeTabla(gDirectorioPrograma + QStringLiteral("Orden de compra.ORD"), Formato::Clase::OrdenCompra);
    ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
    // Prints an order through the shipped layout into a printer control in memory and returns the
    // text of its pages joined together, so a text that falls on a second page is found as well.
    const auto impresa = [&](const OrdenCompra::Orden& o) {
        PrinterControl p;
        const Formato::RegistroImpresion r =
            OrdenCompra::ImprimeCampoFormato(OrdenCompra::Tipo::Reimpresion, OrdenCompra::ValoresDeOrden(o));
        EXPECT_EQ(Formato::Imprime(OrdenCompra::TablaFormato(), layout, r, DBINSGRAL.CIANOM, {}, p),
                  Formato::Resultado::Impreso);
        QStringList paginas;
        for (const PrintPage& pagina : p.trabajo().pages)
            paginas << pagina.text();
        return paginas.join(u'\n');
    };
    // What a line or the supplier must show whole.
    const auto textos = [](const OrdenCompra::Orden& o) {
        const OrdenCompra::ValoresOrden v = OrdenCompra::ValoresDeOrden(o);
        QStringList t{v.proveedorNombre, v.proveedorDomicilio, v.proveedorCiudad, v.proveedorTelefono, v.proveedorRFC};
        for (const OrdenCompra::LineaImpresa& l : v.lineas)
            t << l.codigo << l.descripcion << l.unidad << l.marca;
        // An empty text is contained in any page, so leaving it in the list would add checks that
        // cannot fail.
        t.removeAll(QString());
        return t;
    };

    int ordenes = 0;
    OrdenCompra::Orden masLarga;
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SMSC_FolioORC FROM COM_OrdenCOMPRA WHERE "
                                                        "ORDC_EstatusC <> 'C' ORDER BY SMSC_FolioORC"));
         !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(0));
        SCOPED_TRACE(folio);
        OrdenCompra::Orden o;
        // An order that ValidaFolioOrden refuses is skipped without being counted; the minimum
        // after the loop keeps the test from passing with few or no orders printed.
        if (!OrdenCompra::ValidaFolioOrden(o, folio)) continue;
        OrdenCompra::MuestraOrden(o);
        ++ordenes;
        const QString pagina = impresa(o);
        for (const QString& t : textos(o))
            EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
        // Keeps the order with the most lines, to be filled below with the longest texts. On a tie
        // the lower number stays, as the orders come sorted and the comparison is strict.
        if (o.renglones.size() > masLarga.renglones.size()) masLarga = o;
    }
    EXPECT_GE(ordenes, 10);

    // The catalogs' longest texts on one order.
    const auto masLargo = [](const char* sql) {
        QString largo;
        // Lengths are compared after trimming, so padding does not make a text long. Among equals
        // the first one read stays.
        for (db::Recordset rs = gCnn.execute(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            if (const QString t = MenuModulo::NzTexto(rs.value(0)).trimmed(); t.size() > largo.size()) largo = t;
        return largo;
    };
    // The first line is overwritten below, so there has to be one.
    ASSERT_FALSE(masLarga.renglones.isEmpty());
    // Each field takes its own longest text, so the name, the telephone and the address may belong
    // to different suppliers: a harder case than any single order in the catalogs. Texts made of
    // several columns are joined within one supplier's row.
    masLarga.proveedor.nombre = masLargo("SELECT PRO_Nombre FROM GEN_Proveedor");
    masLarga.proveedor.telefono = masLargo("SELECT TRIM(PRO_Telefono) || '  ' || TRIM(PRO_Fax) FROM GEN_Proveedor");
    masLarga.proveedor.domicilio =
        masLargo("SELECT TRIM(PRO_Domicilio) || ' ' || TRIM(PRO_NumExterior) || ' ' || TRIM(PRO_NumInterior) || ' ' "
                 "|| TRIM(PRO_Colonia) || ' ' || TRIM(PRO_CodigoPostal) FROM GEN_Proveedor");
    masLarga.proveedor.ciudad =
        masLargo("SELECT TRIM(PRO_Ciudad) || ' ' || TRIM(PRO_Municipio) || ' ' || TRIM(PRO_Estado) FROM GEN_Proveedor");
    masLarga.renglones[0].codigo = masLargo("SELECT PRD_Codigo FROM GEN_Producto");
    masLarga.renglones[0].descripcion = masLargo("SELECT PRD_Descripcion FROM GEN_Producto");
    masLarga.renglones[0].unidad = masLargo("SELECT UNI_Descripcion FROM GEN_Unidad");
    const QString pagina = impresa(masLarga);
    for (const QString& t : textos(masLarga))
        EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
}

// The follow-up windows' orders: one released, one released and paid, one cancelled, and an open
// one whose lines can be cancelled.
TEST_F(DemoComprasTest, TheFollowUpOrdersStandAsTheWindowsNeedThem)
{
    // The same day at both ends, because the demo's releases carry the date on which its data is
    // loaded.
    SeguimientoOrden::FiltroLiberadas f;
    f.desde = QDate::currentDate();
    f.hasta = QDate::currentDate();
    QList<qint32> liberadas;
    for (const SeguimientoOrden::OrdenLiberada& o : SeguimientoOrden::OrdenesLiberadas(f))
        liberadas << o.folio;
    // 6920 and 6921 are the plant's orders the warehouse requests ask for, released today too.
    EXPECT_EQ(liberadas, (QList<qint32>{6901, 6902, 6920, 6921}));
    EXPECT_TRUE(SeguimientoOrden::LeePago(6902).pagada);
    EXPECT_FALSE(SeguimientoOrden::LeePago(6904).pagada);

    SeguimientoOrden::Vista cancelada;
    cancelada.ventana = SeguimientoOrden::Ventana::Cancelacion;
    // The window is set before the number is validated, since what is accepted depends on the
    // window. A cancelled order such as 6903 is still found and shown; the refusal comes from
    // AceptaOrden.
    ASSERT_TRUE(SeguimientoOrden::ValidaFolio(cancelada, 6903));
    SeguimientoOrden::MuestraOrden(cancelada);
    EXPECT_FALSE(SeguimientoOrden::AceptaOrden(cancelada));

    SeguimientoOrden::Vista abierta;
    abierta.ventana = SeguimientoOrden::Ventana::CancelacionProductos;
    ASSERT_TRUE(SeguimientoOrden::ValidaFolio(abierta, 6904));
    SeguimientoOrden::MuestraOrden(abierta);
    EXPECT_TRUE(SeguimientoOrden::AceptaOrden(abierta));
    EXPECT_EQ(abierta.orden.renglones.size(), 2);
    // Lines are counted from 0, so this is the first of the order's two lines.
    EXPECT_TRUE(SeguimientoOrden::PuedeMarcarse(abierta, 0));
    EXPECT_EQ(abierta.orden.totales.total, dec("2494.00"));
    EXPECT_EQ(abierta.orden.direccion.isEmpty(), false);
}

// "Ordenes por fecha" over the demo's own orders: by the date they were made (February 2024)
// with each state, by their release (today, when the demo was made) and by their payment.
TEST_F(DemoComprasTest, TheOrdersByDateReportListsTheDemosOrdersByEachDateAndState)
{
    namespace RC = ReportesCompras;
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // fechaDe chooses the date: 0 when the order was made, 1 its release, 2 its payment. With 0,
    // estado 4 lists all three orders that are not cancelled, 0 the open one, 1 the released ones,
    // 2 those without payment and 3 the paid one. The cancelled 6903 is expected in none of the
    // cases.
    struct Caso {
        int fechaDe, estado;
        QString desde, hasta;
        QList<qint32> ordenes;
    } casos[] = {
        {0, 4, QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), {6901, 6902, 6904}},
        {0, 0, QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), {6904}},
        {0, 1, QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), {6901, 6902}},
        {0, 2, QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), {6901, 6904}},
        {0, 3, QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"), {6902}},
        // Released today; the state choice belongs to the dates of making only.
        {1, 3, hoy, hoy, {6901, 6902}},
        {2, 4, QStringLiteral("28/02/2024"), QStringLiteral("28/02/2024"), {6902}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.fechaDe).arg(c.estado).toStdString());
        RC::Filtros f;
        f.fechaIni = c.desde;
        f.fechaFin = c.hasta;
        f.opciones.insert(QStringLiteral("OpFechaDe"), c.fechaDe);
        f.opciones.insert(QStringLiteral("OpEstado"), c.estado);
        QString texto;
        PrinterControl imp;
        // Gathers the text of all the pages of the job, so an order is found whichever page it is
        // printed on.
        imp.setSalida([&](const PrintJob& t) {
            for (int p = 1; p <= t.pages.size(); ++p)
                texto += t.pageText(p);
        });
        RC::Marco marco;
        ASSERT_EQ(marco.Imprime(RC::Reporte::FechaLiberacion, gCnn, f, imp), RC::Resultado::Impreso)
            << ui.messages().join(u'|').toStdString();
        QList<qint32> ordenes;
        // The number counts when the department's key follows it, as in "6901 5121-", so the same
        // digits in an amount or a date are not taken for an order. Orders 6920 and 6921, also
        // released today, are not looked for here.
        for (qint32 folio : {6901, 6902, 6903, 6904})
            if (texto.contains(QString::number(folio) + QStringLiteral(" 5121-"))) ordenes << folio;
        EXPECT_EQ(ordenes, c.ordenes) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("5121-DIRECCIÓN GENERAL"))) << texto.toStdString();
    }
}

} // namespace
} // namespace talvero::test
