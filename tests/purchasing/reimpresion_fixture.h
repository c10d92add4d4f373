// The printed purchase order's tests: the quotations' company with an issued order of its own,
// folio 4521 from quotation 57-1-2 of request 1001 (four lines with quantity and one without,
// its additional data with program, sub-program and work, the quotation's observations and its
// payment terms in dollars), the signature file and the tests' ".ORD" layout in the program
// folder.
#pragma once

#include "cotizaciones_fixture.h"
#include "purchasing/ordencompra.h"
#include "support/archivos.h"
#include "support/golden.h"

namespace talvero::test {

// Builds one stored purchase order and gives the reprint tests the helpers to load it, print it
// and read the outcome back. SetUp writes the files and rows once the base fixture is ready; a
// test then fills an Orden through carga, hands it to OrdenCompra::Reimprime with the answer elige
// prepares, and checks the result with paginas or entregaDe. The chosen printer and layout travel
// through the globals gImpresora and gFormato, not through the Orden. The SQL below spells this
// folio out as 4521, so the literals must change together with the constant.
inline constexpr qint32 kOrden = 4521;

class ReimpresionDbTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        // The base comes first because the rows below build on its data: the UPDATE of supplier 2,
        // for one, changes nothing unless that row already exists.
        CotizacionesDbTest::SetUp();
        escribeBytes(gDirectorioPrograma + QStringLiteral("Orden impresa.ORD"),
                     leeBytes(sourcePath(QStringLiteral("tests/purchasing/data/Orden impresa.ORD"))));
        // Written as Latin-1, so Ó and É take one byte each instead of the two of UTF-8.
        escribeBytes(gDirectorioPrograma + QStringLiteral("FolioORC.FOL"),
                     QStringLiteral("4520,LIC. PEDRO GÓMEZ,C.P. LAURA MÉNDEZ\r\n").toLatin1());
        // Quotation 57-1-2 points back to the order through SMSC_FolioORC. Its terms (form 2, 30
        // days) are what the payment text is read from, giving "CREDITO Días: 30" although the
        // order row itself says CONTADO.
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN CENTRAL');\n"
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'TALLER');\n"
            "INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (3, 'AGUA POTABLE');\n"
            "INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion) VALUES (3, 1, 'REDES');\n"
            "INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (3, 1, 7, "
            "'LÍNEA NORTE');\n"
            "UPDATE GEN_Proveedor SET PRO_RFC = 'PNU020202AB2', PRO_ClabeBancaria = '012180001234567890' WHERE "
            "PRO_Clave = 2;\n"
            "INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, SMSC_Consecutivo, "
            "TIM_Clave, SCOC_Observaciones, SMSC_FolioORC) VALUES (57, 1, 2, 2, 1001, 2, 'PRECIOS CON FLETE "
            "INCLUIDO', 4521);\n"
            "INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo, "
            "PAG_FormaPago, PAG_DiasCredito, TIM_Clave) VALUES (57, 1, 2, 1, 2, 30, 2);\n"));
        orden(kOrden, 57, 1, 2, kFolio, 2, 1);
        // NombreProg, NombreSprog and NombreObra take keys here, not names: 3, 1 and 7 must match
        // the catalogue rows inserted above for the load to find AGUA POTABLE, REDES and LÍNEA
        // NORTE.
        gCnn.execute(QStringLiteral(
            "INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, NombreSprog, NombreObra, Solicito, "
            "Dependencia, Unidad, NumReq, Unidad1, NumReq1, FechaCompromiso, TipoMaterial, Laboratorio, "
            "ChequeUrgente) VALUES (4521, 3, 1, 7, 'ING. LUIS MORA', 'OBRAS PÚBLICAS', 'PIPA 12', 'R-77', "
            "'VOLTEO 3', 'R-78', '2024-06-15 00:00:00', 'CONSTRUCCIÓN', 1, 0)"));
        // Amounts are stored as given, not calculated, so they have to agree by hand: 10 x 185.5 =
        // 1855, and 16 % of it is 296.8. The four lines with quantity add up to 7,425.73 plus
        // 605.70 tax, 8,031.43 in all, which the load test expects.
        linea(kOrden, 1, "A-100", "CEMENTO GRIS 50 KG", "10", "BULTO", "CRUZ AZUL", "5", "185.5", "1855", "296.8");
        // 25.5 x 142.75 is 3640.125, stored rounded to 3640.13; the zero tax makes this the line
        // with a rate of 0.
        linea(kOrden, 2, "B-200", "VARILLA CORRUGADA 3/8", "25.5", "TRAMO", "DEACERO", "3", "142.75", "3640.13", "0");
        linea(kOrden, 3, "C-300", "TUBO DE PVC HIDRAULICO DE 4 PULGADAS CEDULA 40", "4", "PZA", "AMANCO", "7", "389.9",
              "1559.6", "249.54");
        // Zero quantity: the load leaves this line out, so five stored lines give four in the
        // order.
        linea(kOrden, 4, "D-400", "ARENA DE RIO", "0", "M3", "", "0", "300", "0", "0");
        linea(kOrden, 5, "A-100", "CEMENTO GRIS 50 KG", "2", "BULTO", "CRUZ AZUL", "5", "185.5", "371", "59.36");
    }

    // An issued order: its folio, quotation keys, request, supplier and delivery place, dated
    // 20 May 2024.
    static void orden(qint32 folio, qint32 consecutivo, qint32 grupo, qint32 numero, qint32 solicitud, qint32 proveedor,
                      qint32 entrega, int tipoOrden = 1)
    {
        // The type is bound before the delivery place, the reverse of the parameters' order,
        // because the values follow the column list.
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, SMSC_ConsecCOM, "
                                    "SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo, PRO_Clave, ORDC_FormaPago, "
                                    "TIM_Clave, ORDC_TipoORDEN, ORDC_EntregarEN) VALUES (?, '2024-05-20 00:00:00', "
                                    "?, ?, ?, ?, ?, 'CONTADO', 1, ?, ?)"),
                     {folio, consecutivo, grupo, numero, solicitud, proveedor, tipoOrden, entrega});
    }

    static void linea(qint32 folio, int renglon, const char* codigo, const char* descripcion, const char* cantidad,
                      const char* unidad, const char* marca, const char* entrega, const char* precio,
                      const char* importe, const char* impuesto)
    {
        // The parsed value is dereferenced unchecked, so every number passed to linea must be
        // valid decimal text; an empty string won't do, use "0".
        const auto dec = [](const char* t) { return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(t))); };
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                    "SMSD_Descripcion, ORDC_Cantidad, ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, "
                                    "ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, SMSD_Cuenta, SMSD_CCostos, "
                                    "SMSD_Partida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '5101 246 001', "
                                    "'01 02 03', '2461')"),
                     {folio, renglon, QString::fromLatin1(codigo), QString::fromUtf8(descripcion), dec(cantidad),
                      QString::fromLatin1(unidad), QString::fromLatin1(marca), dec(entrega), dec(precio), dec(importe),
                      dec(impuesto)});
    }

    // The reprint window's chooser answered with the preview and that layout (empty: cancelled).
    static OrdenCompra::Interaccion elige(const QString& formato = QStringLiteral("Orden impresa"))
    {
        OrdenCompra::Interaccion i;
        // The layout is captured by value because the callback runs after elige has returned. An
        // empty layout also empties gImpresora, which Reimprime reports as Cancelada.
        i.eligeFormato = [formato] {
            gImpresora = formato.isEmpty() ? QString() : QString::fromLatin1(kVistaPrevia);
            gFormato = formato;
        };
        return i;
    }

    // The reprint window's load of an order: its folio's check, then the order; false when the
    // check refused it.
    static bool carga(OrdenCompra::Orden& orden, qint32 folio)
    {
        // MuestraOrden receives no folio, only the order, so it must run after this check has
        // accepted the folio; a refused one returns before anything is loaded.
        if (!OrdenCompra::ValidaFolioOrden(orden, folio)) return false;
        OrdenCompra::MuestraOrden(orden);
        return true;
    }

    static qint32 entregaDe(qint32 folio)
    {
        // Reads the table rather than the Orden, so a test can tell a print that wrote the place
        // (1 becomes -3) from one that left it alone.
        return qint32(
            cuenta(QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folio}));
    }

    // Every page of a job, each under a line "--- página n", without the lines' closing blanks.
    static QString paginas(const PrintJob& trabajo)
    {
        QString texto;
        for (const PrintPage& pagina : trabajo.pages) {
            // Uses the page's own number, not a counter, so a wrongly numbered page shows up as a
            // difference from the golden file.
            texto += QStringLiteral("--- página %1\n").arg(pagina.number);
            for (const QString& l : LineasImpresas(pagina))
                texto += l + u'\n';
        }
        return texto;
    }
};

} // namespace talvero::test
