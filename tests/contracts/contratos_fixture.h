// The supplier contracts' company: the works company (accounting stand-in, so cost centres have
// names) with two suppliers, products with and without tax, and five requests: 1001 and 1002
// to contract, 1003 without observations, 1004 rejected and 1005 cancelled. Helpers build a
// contract through the window's logic as a clerk would and read the stored rows back.
#pragma once

#include "contracts/contratos.h"
#include "obras_fixture.h"
#include "requests/compras_fixture.h"

namespace talvero::test {

// Two kinds of helper share the connection gCnn. The static ones (producto, solicitud, linea,
// orden) insert rows directly, without going through the contract logic, so a test can store any
// state it needs. The contract builders drive a Contratos::Registro instead: empieza takes it from
// the number to the generated detail, the caller fills in prices or amounts, and Grabar stores it.
// A derived fixture has to call this SetUp before building contracts, since they depend on the
// suppliers, products and requests inserted there.
class ContratosTest : public ObrasTest {
protected:
    void SetUp() override
    {
        ObrasTest::SetUp();
        gNombreComputadora = QStringLiteral("COMPRAS-02");
        Parametros.PAR_DecimalesRedondeo = 2;
        // One script with several statements, each closed by its own semicolon. The doubled quote
        // is SQL escaping, so supplier 2 is stored as FERRETERA O'CONNOR, a name that itself
        // contains a quote.
        gCnn.executeScript(QStringLiteral(
            "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (1, 'IVA', 16, 1);\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'MATERIALES DEL NORTE, SA');\n"
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (2, 'FERRETERA O''CONNOR');\n"));
        producto(1, "A-100", "CEMENTO GRIS, SACO 50 KG", 1);
        producto(2, "B-200", "VARILLA CORRUGADA 3/8", 1);
        producto(3, "C-300", "SEÑAL PREVENTIVA", 0);
        // The fourth argument is the request's state: 1 for those open to contracting, 3 for the
        // rejected one and 4 for the cancelled one. All five dates fall before 15/02/2024, the
        // date empieza gives to contracts.
        solicitud(1001, "01 01 001", "MATERIAL PARA BACHEO", 1, QDate(2024, 2, 5));
        solicitud(1002, "01 02 001", "SEÑALAMIENTO DEL CAMINO", 1, QDate(2024, 2, 9));
        solicitud(1003, "01 01 001", "", 1, QDate(2024, 2, 10));
        solicitud(1004, "01 01 001", "RECHAZADA", 3, QDate(2024, 2, 11));
        solicitud(1005, "01 01 001", "CANCELADA", 4, QDate(2024, 2, 12));
        // Requests 1001 and 1002 share A-100 (10 and 4 sacks) but belong to different cost
        // centres, so a contract covering both has a common product and two centres. Requests 1004
        // and 1005 get no lines.
        linea(1001, 1, "A-100", "CEMENTO GRIS, SACO 50 KG", "SACO", "10");
        linea(1001, 2, "B-200", "VARILLA CORRUGADA 3/8", "PIEZA", "5");
        linea(1002, 1, "A-100", "CEMENTO GRIS, SACO 50 KG", "SACO", "4");
        linea(1002, 2, "C-300", "SEÑAL PREVENTIVA", "PIEZA", "2");
        linea(1003, 1, "B-200", "VARILLA CORRUGADA 3/8", "PIEZA", "1");
    }

    // The texts are decoded as UTF-8 because descriptions such as SEÑAL PREVENTIVA hold letters
    // outside ASCII.
    static void producto(int clave, const char* codigo, const char* descripcion, int impuesto)
    {
        inserta(QStringLiteral("GEN_Producto"), {{QStringLiteral("PRD_Clave"), clave},
                                                 {QStringLiteral("PRD_Codigo"), QString::fromUtf8(codigo)},
                                                 {QStringLiteral("PRD_Descripcion"), QString::fromUtf8(descripcion)},
                                                 {QStringLiteral("TII_Clave"), impuesto}});
    }
    static void solicitud(int numero, const char* ccosto, const char* observaciones, int situacion, const QDate& fecha)
    {
        inserta(QStringLiteral("COM_SolicMaterialC"),
                {{QStringLiteral("SMSC_Consecutivo"), numero},
                 {QStringLiteral("SMSC_FechaElab"), QDateTime(fecha, QTime(0, 0))},
                 {QStringLiteral("SMSC_CentroCosto"), QString::fromUtf8(ccosto)},
                 {QStringLiteral("SMSC_Observaciones"), QString::fromUtf8(observaciones)},
                 {QStringLiteral("SMSC_Situacion"), situacion}});
    }
    // The line points to its product by code, not by the numeric key given to producto, so the
    // code must be spelled the same in both calls. The quantity arrives as text and importe
    // converts it before it is bound.
    static void linea(int numero, int renglon, const char* codigo, const char* descripcion, const char* unidad,
                      const char* cantidad)
    {
        inserta(QStringLiteral("COM_SolicMaterialD"),
                {{QStringLiteral("SMSC_Consecutivo"), numero},
                 {QStringLiteral("SMSD_Renglon"), renglon},
                 {QStringLiteral("PRD_Codigo"), QString::fromUtf8(codigo)},
                 {QStringLiteral("SMSD_Descripcion"), QString::fromUtf8(descripcion)},
                 {QStringLiteral("SMSD_UnidadM"), QString::fromUtf8(unidad)},
                 {QStringLiteral("SMSD_Cantidad"), QVariant::fromValue(importe(cantidad))}});
    }
    // An order of a supplier for a request, with lines (product, cost centre, quantity, amount).
    struct LineaOrden {
        // All four are plain C strings filled by position, so two values swapped in a braced list
        // still compile. The member importe does not hide the conversion function of the same name
        // inside orden, because it belongs to this struct.
        const char *codigo, *ccosto, *cantidad, *importe;
    };
    // Inserts the order's header and then its lines. Codes, cost centres and the status are read
    // as Latin-1, so they should stay within ASCII, unlike the descriptions of the other helpers.
    // Nothing here compares the supplier or the cost centres with a contract, which lets tests
    // store orders that do not match one.
    static void orden(int folio, int proveedor, int solicitudOrden, const char* estatus,
                      std::initializer_list<LineaOrden> lineas)
    {
        inserta(QStringLiteral("COM_OrdenCOMPRA"), {{QStringLiteral("SMSC_FolioORC"), folio},
                                                    {QStringLiteral("PRO_Clave"), proveedor},
                                                    {QStringLiteral("SMSC_Consecutivo"), solicitudOrden},
                                                    {QStringLiteral("ORDC_EstatusC"), QString::fromLatin1(estatus)}});
        // Raised before use, so lines are numbered from 1 in the order given: two lines become 1
        // and 2.
        int renglon = 0;
        for (const LineaOrden& l : lineas)
            inserta(QStringLiteral("COM_OrdenCOMPRAD"),
                    {{QStringLiteral("SMSC_FolioORC"), folio},
                     {QStringLiteral("ORDC_Renglon"), ++renglon},
                     {QStringLiteral("PRD_Codigo"), QString::fromLatin1(l.codigo)},
                     {QStringLiteral("SMSD_CCostos"), QString::fromLatin1(l.ccosto)},
                     {QStringLiteral("ORDC_Cantidad"), QVariant::fromValue(importe(l.cantidad))},
                     {QStringLiteral("ORDC_Importe"), QVariant::fromValue(importe(l.importe))}});
    }

    // A new contract typed as a clerk would: number, supplier, the requests, the detail
    // generated. Prices or amounts are left to the caller.
    void empieza(Contratos::Registro& r, int folio, bool porProducto, std::initializer_list<int> solicitudes,
                 int proveedor = 1)
    {
        // The number has to be loaded first, and CargaContrato must find it new: a folio already
        // stored stops the helper at the check on nuevo. ASSERT_TRUE needs a function returning
        // void, which is why the contract is handed back through r.
        r.pantalla.folio = QString::number(folio);
        ASSERT_TRUE(r.CargaContrato());
        ASSERT_TRUE(r.pantalla.nuevo);
        r.pantalla.fecha = QStringLiteral("15/02/2024");
        r.pantalla.proveedor = QString::number(proveedor);
        ASSERT_TRUE(r.ValidaProveedor());
        // Set before the detail is generated, since it decides what the caller fills in
        // afterwards: the productos rows when true, the centros rows when false.
        r.pantalla.porProducto = porProducto;
        int fila = 0;
        // Each request is typed on its own row, counted from 0: {1001, 1002} puts 1001 on row 0
        // and 1002 on row 1.
        for (int s : solicitudes)
            ASSERT_TRUE(r.ValidaSolicitud(fila++, QString::number(s)));
        r.GenerarDetalle();
    }
    // A contract by product of the requests, every product at 10.50, saved.
    void contratoPorProducto(int folio, std::initializer_list<int> solicitudes)
    {
        Contratos::Registro r(gCnn);
        empieza(r, folio, true, solicitudes);
        for (Contratos::FilaProducto& p : r.pantalla.productos) {
            p.marca = QStringLiteral("TOLTECA, SA");
            p.dias = QStringLiteral("5");
            p.precio = QStringLiteral("10.50");
        }
        // The prices were written straight into the rows, so the totals are worked out again
        // before saving. For request 1001 that is 10 + 5 units at 10.50, or 157.50.
        r.TotalizaProductos();
        ASSERT_TRUE(r.Grabar()) << ui.messages().join(u'|').toStdString();
    }
    // A contract by amount of the requests: 1,000 on the first cost centre, 2,500 on any other.
    void contratoPorMonto(int folio, std::initializer_list<int> solicitudes, int proveedor = 1)
    {
        Contratos::Registro r(gCnn);
        empieza(r, folio, false, solicitudes, proveedor);
        // One amount is typed with a thousands separator and the other without, so both spellings
        // go through the save. A contract for 1002 alone has one cost centre and therefore amounts
        // to 1,000.
        for (int i = 0; i < r.pantalla.centros.size(); ++i)
            r.pantalla.centros[i].importe = i == 0 ? QStringLiteral("1,000.00") : QStringLiteral("2500");
        ASSERT_TRUE(r.Grabar()) << ui.messages().join(u'|').toStdString();
    }
};

} // namespace talvero::test
