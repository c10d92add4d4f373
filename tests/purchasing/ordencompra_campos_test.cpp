// The purchase order's field routine over the fixture order, in its three variants (the order
// from a quotation, the direct order, the reprint): the codes where the variants part, the codes
// all share, and every date format of the three date codes as printed.
#include "purchasing/formato_ordencompra.h"
#include "reimpresion_fixture.h"

namespace talvero::test {
namespace {

using OrdenCompra::Tipo;
namespace OC = talvero::OrdenCompra;

class OrdenCompraCamposTest : public ReimpresionDbTest {
protected:
    void SetUp() override
    {
        ReimpresionDbTest::SetUp();
        ASSERT_TRUE(carga(orden, kOrden));
        valores = OC::ValoresDeOrden(orden);
    }

    static QString nombre(Tipo v)
    {
        return v == Tipo::Cotizacion ? QStringLiteral("quotation")
               : v == Tipo::Directa  ? QStringLiteral("direct")
                                     : QStringLiteral("reprint");
    }

    // The text a code takes; "<none>" when the routine gives it nothing.
    QString texto(Tipo variante, int codigo)
    {
        const Formato::RegistroImpresion r = OC::ImprimeCampoFormato(variante, valores);
        return r.valores.contains(codigo) ? r.valores.value(codigo).text() : QStringLiteral("<none>");
    }

    // The first line of a layout of one entry and the order's lines under it: the code at
    // column 1, that date format, mask X30.
    QString fechaImpresa(Tipo variante, int codigo, int formato)
    {
        const QString linea = QStringLiteral("%1,  1,%2,\"\\%3\\\"")
                                  .arg(codigo, 2, 10, QChar(u'0'))
                                  .arg(formato == 0 ? QStringLiteral(" ") : QString::number(formato))
                                  .arg(QString(28, u' '));
        Formato::TablaImpresion layout = Formato::LeeTablaTexto(
            (QStringLiteral("MATRIZ\r\n") + linea + QStringLiteral("\r\n@\r\n77,  9, ,\"\"\r\n88\r\n/*\r\n"))
                .toLatin1(),
            Formato::Clase::OrdenCompra);
        OC::PreparaFormato(variante, layout);
        PrinterControl p;
        EXPECT_EQ(Formato::Imprime(OC::TablaFormato(), layout, OC::ImprimeCampoFormato(variante, valores), {}, {}, p),
                  Formato::Resultado::Impreso);
        return p.trabajo().pages.value(0).text().value(0).trimmed();
    }

    OC::Orden orden;
    OC::ValoresOrden valores;
};

TEST_F(OrdenCompraCamposTest, WhereTheThreeVariantsPart)
{
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                "SMSC_Consecutivo, SCOC_Observaciones) VALUES (57, 1, 1, 1, 1001, 'LA PRIMERA')"));
    const struct {
        int codigo;
        int opcion1; // the window's chosen Option1
        const char* cotizacion;
        const char* directa;
        const char* reimpresion;
    } casos[] = {
        {OC::ConsecutivoCompras, 1, "57", "57", "57"},
        {OC::CuentaContable, 1, "1", "5101  - Asig.", "5101       RI"},
        {OC::ObservacionesCot, 1, "PRECIOS CON FLETE INCLUIDO", "LA PRIMERA", "PRECIOS CON FLETE INCLUIDO"},
        {OC::Ordinaria, 1, "X", " ", "X"},
        {OC::Urgente, 1, " ", " ", " "},
        {OC::Ordinaria, 2, " ", "X", " "},
        {OC::Urgente, 2, "X", " ", "X"},
        {OC::Ordinaria, 3, " ", " ", " "},
        {OC::Urgente, 3, " ", "X", " "},
        {OC::Ordinaria, 4, " ", " ", "X"},
        {OC::Urgente, 5, " ", " ", "X"},
    };
    for (const auto& caso : casos) {
        valores.opcion1 = caso.opcion1;
        for (const auto& [variante, esperado] :
             {std::pair{Tipo::Cotizacion, caso.cotizacion}, std::pair{Tipo::Directa, caso.directa},
              std::pair{Tipo::Reimpresion, caso.reimpresion}})
            EXPECT_EQ(texto(variante, caso.codigo), QString::fromLatin1(esperado))
                << "code " << caso.codigo << " option " << caso.opcion1 << " " << nombre(variante).toStdString();
    }
    // A reprint of an assigned request marks its account so.
    valores.tipoSolicitud = 4;
    EXPECT_EQ(texto(Tipo::Reimpresion, OC::CuentaContable), QStringLiteral("5101-Asig. RI"));
    // A quotation that is not stored gives no observations; an order whose request is not found
    // by its purchasing number no destination.
    valores.numero = QStringLiteral("9");
    valores.consecutivo = QStringLiteral("58");
    EXPECT_EQ(texto(Tipo::Cotizacion, OC::ObservacionesCot), QStringLiteral("<none>"));
    EXPECT_EQ(texto(Tipo::Directa, OC::ClaveDestino), QStringLiteral("<none>"));
    EXPECT_EQ(texto(Tipo::Reimpresion, OC::DescripcionDestino), QStringLiteral("<none>"));
}

// Each window's order reaches the field routine in that window's own numbering of the request's
// kind: the quotation's order marks "Urgente" for any kind but ordinary, the direct order its
// assigned kinds, the reprint the kind itself.
TEST_F(OrdenCompraCamposTest, EachWindowsOrderReachesItsCodes)
{
    const struct {
        Tipo tipo;
        int tipo1;
        const char *cuenta, *ordinaria, *urgente;
    } casos[] = {
        {Tipo::Cotizacion, 1, "1", "X", " "},
        {Tipo::Cotizacion, 2, "1", " ", "X"},
        {Tipo::Cotizacion, 3, "1", " ", "X"},
        {Tipo::Directa, 4, "5101  - Asig.", "X", " "},
        {Tipo::Directa, 5, "5101  - Asig.", " ", "X"},
        {Tipo::Directa, 3, "5101  - Asig.", " ", " "},
        {Tipo::Reimpresion, 2, "5101       RI", " ", "X"},
        {Tipo::Reimpresion, 4, "5101-Asig. RI", "X", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(nombre(c.tipo).toStdString() + " type " + std::to_string(c.tipo1));
        orden.tipo = c.tipo;
        orden.tipo1 = c.tipo1;
        valores = OC::ValoresDeOrden(orden);
        EXPECT_EQ(texto(c.tipo, OC::CuentaContable), QString::fromLatin1(c.cuenta));
        EXPECT_EQ(texto(c.tipo, OC::Ordinaria), QString::fromLatin1(c.ordinaria));
        EXPECT_EQ(texto(c.tipo, OC::Urgente), QString::fromLatin1(c.urgente));
    }
    // The order's type, warehouse and totals as its window shows them.
    orden.tipoOrden = 2;
    orden.almacen = QStringLiteral("3");
    valores = OC::ValoresDeOrden(orden);
    EXPECT_EQ(texto(Tipo::Reimpresion, OC::OrdenDeTrabajo), QStringLiteral("X"));
    EXPECT_EQ(texto(Tipo::Reimpresion, OC::Almacen1 + 2), QStringLiteral("X"));
    EXPECT_EQ(valores.total, QStringLiteral("8,031.43"));
    EXPECT_EQ(valores.fechaElaboracion, QDate(2024, 5, 20));
}

TEST_F(OrdenCompraCamposTest, TheCodesTheVariantsShare)
{
    valores.formulo = QStringLiteral("LIC. PEDRO GÓMEZ");
    valores.moneda = QStringLiteral("DOLARES");
    valores.monedaExtranjera = true;
    valores.observaciones = QString(100, u'a') + QString(100, u'b') + QString(50, u'c');
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {OC::FolioOC, "4521"},
        {OC::ProveedorNombre, "PROVEEDOR NUMERO 2 S.A. DE C.V."},
        {OC::Solicitud, "1001"},
        {OC::ParaUsoEn, "PLANTA NORTE"},
        {OC::Solicito, "MANTENIMIENTO / ARQ. ANA RUIZ"},
        {OC::Departamento, "MANTENIMIENTO / ARQ. ANA RUIZ"},
        {OC::Direccion, "OBRAS PUBLICAS"},
        {OC::Formulo, "LIC. PEDRO GÓMEZ"},
        {OC::Autorizo, "ING. LUIS MORA"},
        {OC::NombreObra, "LÍNEA NORTE"},
        {OC::NombreUnidad2, "VOLTEO 3"},
        {OC::ProveedorCiudad, "QUERETARO QUERETARO QRO"},
        {OC::ProveedorTelefono, "442 100 0002  442 100 0000"},
        {OC::ProveedorRFC, "PNU020202AB2"},
        {OC::ProveedorClabe, "012180001234567890"},
        {OC::ClaveDestino, "1"},
        {OC::DescripcionDestino, "PLANTA NORTE"},
        {OC::CentroCostos, "01 02 03"},
        {OC::TipoMaterial, "CONSTRUCCIÓN"},
        {OC::LaboratorioSi, "X"},
        {OC::LaboratorioNo, " "},
        {OC::ChequeUrgenteSi, " "},
        {OC::ChequeUrgenteNo, "X"},
        {OC::OrdenDeCompra, "X"},
        {OC::OrdenDeTrabajo, " "},
        {OC::Almacen1, "X"},
        {OC::Almacen1 + 1, " "},
        {OC::Almacen4, " "},
        {OC::FormaPago, "CONTADO"},
        {OC::TipoMoneda, "DOLARES"},
        {OC::LeyendaDolares, "EL MONTO ES EN DOLARES"},
        {OC::Subtotal, "7425.73"},
        {OC::Total, "8031.43"},
        {OC::ObservacionesSol,
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {OC::ObservacionesSol2,
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
        {OC::ObservacionesSol2 + 1, "cccccccccccccccccccccccccccccccccccccccccccccccccc"},
        {OC::ObservacionesSol2 + 2, ""},
        {OC::ObservacionesSol10, ""},
    };
    for (Tipo variante : {Tipo::Cotizacion, Tipo::Directa, Tipo::Reimpresion})
        for (const auto& caso : casos)
            EXPECT_EQ(texto(variante, caso.codigo), QString::fromUtf8(caso.texto))
                << "code " << caso.codigo << " " << nombre(variante).toStdString();
    // The totals wait for the order's last line: "Continua..." or nothing until then.
    const Formato::RegistroImpresion r = OC::ImprimeCampoFormato(Tipo::Reimpresion, valores);
    EXPECT_EQ(r.hastaUltimo.value(OC::Subtotal).value_or(PrintValue()).text(), QStringLiteral("Continua..."));
    EXPECT_EQ(r.hastaUltimo.value(OC::TotalConLetra).value_or(PrintValue()).text(), QStringLiteral("Continua..."));
    EXPECT_FALSE(r.hastaUltimo.value(OC::Impuesto).has_value());
    // One line list row per line with quantity; a row without product is an empty line.
    ASSERT_EQ(r.renglones.size(), 4);
    EXPECT_EQ(r.renglones.at(2).value(OC::Descripcion).text(),
              QStringLiteral("TUBO DE PVC HIDRAULICO DE 4 PULGADAS CEDULA 40"));
    EXPECT_EQ(r.renglones.at(2).value(OC::Partida).number(), Decimal(2461));
    EXPECT_EQ(r.renglones.at(2).value(OC::CuentaContable).text(), QStringLiteral("5101 246 001"));
    valores.lineas[1].codigo.clear();
    EXPECT_TRUE(OC::ImprimeCampoFormato(Tipo::Cotizacion, valores).renglones.at(1).isEmpty());
}

TEST_F(OrdenCompraCamposTest, EveryDateFormatOfTheThreeDateCodes)
{
    // Order of 20 May 2024, request of 6 May 2024, commitment of 15 June 2024.
    const struct {
        int formato;
        const char* elaboracion;
        const char* solicitud;
        const char* compromiso;
    } casos[] = {
        {0, "", "", ""},
        {1, "20", "06", "15"},
        {2, "05", "05", "06"},
        {3, "24", "24", "24"},
        {4, "Mayo", "May", "Jun"},
        {5, "2024", "2024", "2024"},
        {6, "20 de Mayo de 2024", "6 de Mayo de 2024", "15 de Junio de 2024"},
        {7, "20/05/2024", "06/05/2024", "15/06/2024"},
        {8, "20/May/2024", "06/May/2024", "15/Jun/2024"},
        {9, "Mayo", "Mayo", "Junio"},
        {10, "", "", ""},
    };
    for (Tipo variante : {Tipo::Cotizacion, Tipo::Directa, Tipo::Reimpresion})
        for (const auto& caso : casos) {
            SCOPED_TRACE(nombre(variante).toStdString() + " format " + std::to_string(caso.formato));
            EXPECT_EQ(fechaImpresa(variante, OC::FechaElaboracion, caso.formato),
                      QString::fromLatin1(caso.elaboracion));
            EXPECT_EQ(fechaImpresa(variante, OC::FechaSolicitud, caso.formato), QString::fromLatin1(caso.solicitud));
            // The direct order does not offer the month's name for the commitment date.
            const bool sinNombre = variante == Tipo::Directa && caso.formato == 9;
            EXPECT_EQ(fechaImpresa(variante, OC::FechaCompromiso, caso.formato),
                      sinNombre ? QString() : QString::fromLatin1(caso.compromiso));
        }
}

} // namespace
} // namespace talvero::test
