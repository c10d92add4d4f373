// The purchase receipts' test fixture: a company with three warehouses, two tax types (16 and
// 8 per cent), units, lines and groupers, three suppliers (the second with discounts of 10 and 5,
// the third a foreign one) and products A001 to A005; purchase orders made to measure; an
// invoice archive folder of its own; helpers that take an order in, save, post and read back.
#pragma once

#include "support/golden.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"
#include "inventory/procedures.h"
#include "support/decimales.h"
#include "support/testdb.h"

#include <QDate>
#include <QTemporaryDir>

namespace talvero {
// Failed assertions on amounts print the amount.
inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}
} // namespace talvero

namespace talvero::test {

// Tests build on rows written through the global gCnn and on process-wide globals and Parametros.
// The usual path is orden, which writes the purchase order, then deOrden, which reads it back as a
// receipt in memory, then guarda, which totals and stores it. Posting and cancelling are called by
// the tests themselves, and valor, cuenta, dec and texto then look at what the tables hold. The
// helpers that touch only the database are static, so lambdas can call them without holding the
// fixture.
class EntradasTest : public CompanyDbTest {
protected:
    // Holds bare pointers, not copies, so the text must outlive the line. Literals do; codes from
    // masProductos live only as long as the vector it returned. The account and budget item have
    // defaults, so a test may give just product, quantity and price.
    struct LineaOrden {
        const char* producto;
        const char* cantidad;
        const char* precio;
        const char* cuenta = "5121000002 001";
        const char* partida = "2111";
    };

    // The globals are set anew for each test because they outlive the fixture object, and a value
    // changed by one test would otherwise carry over into the next.
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerInventoryProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("ALMACEN-01");
        gAlmacenUsuario = 0;
        gFechaProceso = noDate();
        gSegmentosProducto.clear();
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OPR010101AB1");
        // A fatal failure here leaves SetUp at once, so neither the archive path nor the
        // catalogues are set without a folder behind them, and GoogleTest skips the test body.
        ASSERT_TRUE(archivo.isValid());
        Parametros.PAR_CapturaFacturas = false;
        Parametros.PAR_XMLFactura = false;
        Parametros.PAR_SepararIVA = true;
        Parametros.PAR_RutaXML = archivo.path();
        Parametros.PAR_AlmacenEntregaDirecta = 0;
        Parametros.PAR_DecimalesRedondeo = 2;
        Parametros.PAR_IdDoctoEC = QStringLiteral("F-ALM-01");
        Parametros.EMP_SegmentoProducto.clear();
        Parametros.EMP_Logotipo.clear();
        Parametros.EMP_TipoCodigoProducto = false;
        catalogos();
    }

    // Undoes what a test may have left in process-wide state. The path is cleared because the
    // folder it names is deleted with the fixture object, right after this.
    void TearDown() override
    {
        Inventario::FijaPuntoDeEscrituraEntrada({});
        Parametros.PAR_RutaXML.clear();
        CompanyDbTest::TearDown();
    }

    void catalogos()
    {
        // Only warehouse 1 names the people in charge; 2 and 3 hold blank text there.
        ejecuta(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_NombreControlInventarios, "
            "ALM_NombreAlmacenista) VALUES (1, 1, 'ALMACÉN GENERAL', 'C.P. LAURA RÍOS', 'JOSÉ MÁRQUEZ'), "
            "(1, 2, 'ALMACÉN DE QUÍMICOS', '', ''), (1, 3, 'ALMACÉN DE REFACCIONES', '', '')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES "
                               "(1, 'IVA', 16), (2, 'IVA FRONTERA', 8)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA'), (2, 'CAJA')"));
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (1, 'PAPELERÍA'), (2, 'QUÍMICOS'), "
            "(1500, 'LÍNEA DE CLAVE ALTA')"));
        ejecuta(QStringLiteral("INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'OFICINA')"));
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, "
            "PRO_Ciudad, PRO_Estado, PRO_Pais) VALUES (1, 'FERRETERÍA DEL CENTRO', 'AV. JUÁREZ', '120', "
            "'CENTRO', 'QUERÉTARO', 'qro.', 'MÉXICO')"));
        ejecuta(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Descuento1, PRO_Descuento2) VALUES "
                           "(2, 'PAPELERÍA DEL NORTE', 10, 5)"));
        ejecuta(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoProveedor) VALUES "
                               "(3, 'IMPORTADORA DEL PACÍFICO', 3)"));
        const char* descripciones[] = {"HOJAS BLANCAS CARTA", "TÓNER NEGRO", "CLORO LÍQUIDO", "BOLÍGRAFO AZUL",
                                       "GUANTES DE NITRILO"};
        for (int p = 1; p <= 5; ++p)
            ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, "
                                   "PRD_UnidadCompra, LIN_Clave, AGP_Clave) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {p, codigo(p), QString::fromUtf8(descripciones[p - 1]), p == 5 ? 2 : 1, p == 2 ? 2 : 1,
                     p == 3 ? 2 : (p == 5 ? 1500 : 1), 1});
    }

    // Pads with zeros to three digits: 7 gives A007, while 1000 gives A1000, uncut.
    static QString codigo(int p) { return QStringLiteral("A%1").arg(p, 3, 10, QChar(u'0')); }

    // `n` more products, B001 on, of the 16 per cent tax (with `alternas`, the even ones of the
    // 8 per cent); the orders' lines point at their codes, kept here.
    static std::vector<QByteArray> masProductos(int n, bool alternas = false)
    {
        // Keys start at 101, clear of the catalogue's 1 to 5. Numbering restarts at B001 on each
        // call, so call it once per test. With n = 4 and alternas, B002 and B004 take the 8 per
        // cent tax.
        std::vector<QByteArray> codigos;
        for (int p = 1; p <= n; ++p) {
            codigos.push_back(QStringLiteral("B%1").arg(p, 3, 10, QChar(u'0')).toLatin1());
            ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave) "
                                   "VALUES (?, ?, 'PRODUCTO', ?)"),
                    {100 + p, QString::fromLatin1(codigos.back()), alternas && p % 2 == 0 ? 2 : 1});
        }
        return codigos;
    }
    // An order line of each of the first `n` of those codes.
    static QList<LineaOrden> lineasDe(const std::vector<QByteArray>& codigos, size_t n, const char* cantidad,
                                      const char* precio)
    {
        // The lines point into `codigos`, so it must be a named vector that stays alive and
        // unchanged while they are used, not a temporary. Asking for more lines than there are
        // codes gives one per code.
        QList<LineaOrden> l;
        for (size_t p = 0; p < n && p < codigos.size(); ++p)
            l.append({codigos[p].constData(), cantidad, precio});
        return l;
    }

    // An issued order of `proveedor` delivered at `almacen`, its lines numbered 1, 2 ... (amount
    // quantity x price, tax 16 per cent).
    static void orden(qint32 folio, int almacen, int proveedor, const QList<LineaOrden>& lineas,
                      const QString& estatus = {})
    {
        // A null status is stored as empty text, since a null QString can reach the database as
        // NULL.
        ejecuta(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EntregarEN, "
                           "ORDC_EstatusC) VALUES (?, '2024-03-01 00:00:00', ?, ?, ?)"),
            {folio, proveedor, almacen, estatus.isNull() ? QStringLiteral("") : estatus});
        int renglon = 1;
        for (const LineaOrden& l : lineas) {
            // The amount is rounded first, and tax and total are both taken from the rounded
            // figure: 10 x 12.5 gives 125.00, 20.00 and 145.00. The rate is 16 per cent whatever
            // the product's own tax type, A005 included.
            const Decimal importe = (D(l.cantidad) * D(l.precio)).rounded(2);
            ejecuta(QStringLiteral(
                        "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Descripcion, "
                        "SMSD_Cuenta, SMSD_Partida, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, "
                        "ORDC_Impuesto, ORDC_Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {folio, renglon++, QString::fromLatin1(l.producto),
                     QStringLiteral("PEDIDO ") + QString::fromLatin1(l.producto), QString::fromLatin1(l.cuenta),
                     QString::fromLatin1(l.partida), QVariant::fromValue(D(l.cantidad)),
                     QVariant::fromValue(D(l.precio)), QVariant::fromValue(importe),
                     QVariant::fromValue((importe * D("0.16")).rounded(2)),
                     QVariant::fromValue((importe * D("1.16")).rounded(2))});
        }
    }

    // A new receipt of the order as its intake proposes it.
    static Inventario::DatosEntrada deOrden(qint32 orden, qint32 folio, const QDate& fecha)
    {
        // EXPECT, not ASSERT, because a function that returns a value cannot use the fatal form.
        // With a refused order the test is marked failed and the receipt goes on with supplier 0,
        // a blank name and warehouse 0.
        Inventario::DatosEntrada e;
        const std::optional<Inventario::OrdenEntrada> o = Inventario::ValidaOrdenCompra(orden, QString::number(orden));
        EXPECT_TRUE(o.has_value());
        e.folio = folio;
        e.fecha = fecha;
        e.orden = orden;
        e.proveedor = o ? o->proveedor : 0;
        e.nombreProveedor = o && o->nombreProveedor ? *o->nombreProveedor : QString();
        e.renglones = Inventario::RenglonesDeOrden(orden, o ? o->almacen : 0);
        return e;
    }

    // Saves a receipt; true when stored.
    static bool guarda(Inventario::DatosEntrada& e, bool nueva, qint32 ordenAnterior = 0)
    {
        // Totals come before the save, which stores the receipt as it then stands. `e` is open to
        // change here, so a test that repeats the same save passes a fresh copy each time.
        Inventario::CalculaTotales(e, nueva);
        return Inventario::GuardaEntrada(e, nueva, ordenAnterior).guardada;
    }

    static void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }
    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        // First column of the first row. With no row the result is an invalid QVariant, which
        // cuenta turns into 0 and texto into empty text, so neither tells a missing row from a
        // zero or a blank.
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return valor(sql, valores).toLongLong();
    }
    static Decimal dec(const QString& sql, const QVariantList& valores = {})
    {
        const QVariant v = valor(sql, valores);
        // Anything that does not arrive as a Decimal is read as a whole number, and no row or a
        // null gives 0.
        if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
        return Decimal(v.toLongLong());
    }
    static QString texto(const QString& sql, const QVariantList& valores = {})
    {
        // Trimmed so that the padding of fixed-width columns does not upset comparisons.
        return valor(sql, valores).toString().trimmed();
    }

    // GoogleTest builds a new fixture object per test, so each gets an empty folder, removed with
    // the object.
    QTemporaryDir archivo;
};

} // namespace talvero::test
