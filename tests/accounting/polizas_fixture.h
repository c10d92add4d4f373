// The journal postings' fixture: a company with two warehouses (1 and 7) whose accounts are
// "1115 001 001" and "1115 001 002", a supplier with account "2112 001 001", two products, the
// company's VAT and cash-office accounts, and a stand-in accounting database with the entry types
// of REGISTRO 'TPOL1'. Helpers write orders, receipts, requisitions and payable documents, and
// read the journal back.
#pragma once

#include "accounting/polizas.h"
#include "contabilidad_fixture.h"
#include "core/servicios/menumodulo.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace talvero::test {

// Gives midnight of the day, the form in which the helpers below store document dates, so a test
// can compare a stored date with dt(day) for equality.
inline QDateTime dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The helpers write table rows directly through gCnn (company) and conta (accounting), so a test
// decides each figure itself, including states such as a receipt that names an order nobody wrote.
class PolizasTest : public CuentasTest {
protected:
    void SetUp() override
    {
        // Nothing here opens gCnn or conta, so the base set-up has to come before the inserts.
        CuentasTest::SetUp();
        gUsuarioConta = 1;
        gNombreComputadora = QStringLiteral("ESTACION-1");
        // Each warehouse has its own account, so a journal line shows which warehouse it came
        // from: a receipt of 100 into 1 and 50 into 7 gives two separate debits.
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES "
                           "(1, 1, 'ALMACÉN GENERAL', '1115 001 001'), (1, 7, 'REFACCIONES', '1115 001 002')"));
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                           "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001'), (2, 'QUÍMICOS DEL NORTE', '2112 001 002')"));
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                                    "(1, 'P1', 'HOJAS BLANCAS'), (2, 'P2', 'TÓNER NEGRO')"));
        // PAR_SepararIVA starts at 0, which keeps VAT in the stock's cost: a line of 100 plus 16
        // debits its warehouse with 116. Tests that want the 16 on the VAT account set it to 1
        // before posting.
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA, "
                           "PAR_CtaCajaPagadora, PAR_SepararIVA) VALUES (1, '1119 001 001', '1111 001 001', 0)"));
        // This key ('S', 1) and destination 1 below are the ones requisicion() writes in its
        // headers, so they must change together.
        gCnn.execute(QStringLiteral("INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES "
                                    "('S', 1, 'CONSUMO')"));
        gCnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES "
                                    "(1, 'PLANTA NORTE')"));
        // The value is a run of 15-character blocks, a one-letter type followed by its name padded
        // to 14, so the trailing spaces count. The letter D is the type entradaPoliza() asks for.
        conta->ejecuta(QStringLiteral("INSERT INTO REGISTRO (CLAVE, VALOR) VALUES ('TPOL1', ?)"),
                       {QStringLiteral("DDIARIO        IINGRESOS      EEGRESOS       ")});
    }

    // ---- Company documents -----------------------------------------------------------------------
    struct LineaOrden {
        // Texts go through fromLatin1, so these literals must stay plain ASCII; an accented letter
        // in a UTF-8 source would be stored as two wrong characters.
        const char* producto;
        const char* cuenta;
        const char* ccosto;
        // Amount before VAT, as decimal text so that no binary rounding enters. The tax is derived
        // as total less importe: "100" and "116" store 16.
        const char* importe;
        const char* total;
        // The default lets a test write a line with five values when the budget item does not
        // matter.
        const char* partida = "";
    };
    // With no lines only the header is written, which is how a test gets an order without detail.
    void orden(int folio, const QDate& fecha, const QList<LineaOrden>& lineas, const QString& estatus = {},
               int proveedor = 1, int solicitud = 0)
    {
        // The default estatus is a null QString; it is turned into empty text so that the column
        // holds '' and not NULL.
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EstatusC, "
                           "SMSC_Consecutivo) VALUES (?, ?, ?, ?, ?)"),
            {folio, dt(fecha), proveedor, estatus.isNull() ? QStringLiteral("") : estatus, solicitud});
        // Order lines are numbered from 1 (pre-increment), while receipts and requisitions number
        // theirs from 0.
        int renglon = 0;
        for (const LineaOrden& l : lineas)
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Cuenta, "
                               "SMSD_CCostos, SMSD_Partida, ORDC_Importe, ORDC_Impuesto, ORDC_Total) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {folio, ++renglon, QString::fromLatin1(l.producto), QString::fromLatin1(l.cuenta),
                 QString::fromLatin1(l.ccosto), QString::fromLatin1(l.partida), v(l.importe),
                 QVariant::fromValue(dec(l.total) - dec(l.importe)), v(l.total)});
    }
    struct LineaEntrada {
        const char* producto;
        int almacen;
        const char* subtotal;
        const char* total;
    };
    // Without an order COC_Folio is NULL. The order is not checked, so it may be cancelled or
    // absent. Estatus "A" makes a receipt that gets posted; an empty one leaves it merely
    // captured.
    void entrada(int folio, const QDate& fecha, std::optional<int> orden, const QList<LineaEntrada>& lineas,
                 const QString& estatus = QStringLiteral("A"), int proveedor = 1)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                           "COC_Folio, PRO_Clave, CEC_Estatus) VALUES (1, 1, ?, ?, ?, ?, ?)"),
            {folio, dt(fecha), orden ? QVariant(*orden) : QVariant(), proveedor, estatus});
        int renglon = 0;
        // Sums for the header, kept in step with the lines: 100/116 and 50/58 end as productos 150
        // and impuesto 24. A receipt without lines gets zero in both.
        Decimal productos, impuesto;
        for (const LineaEntrada& l : lineas) {
            gCnn.execute(
                QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, "
                               "CEC_Fecha, DEC_Consecutivo, PRD_Codigo, ALM_Clave, DEC_Subtotal, DEC_Total) "
                               "VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?)"),
                {folio, dt(fecha), renglon++, QString::fromLatin1(l.producto), l.almacen, v(l.subtotal), v(l.total)});
            productos += dec(l.subtotal);
            impuesto += dec(l.total) - dec(l.subtotal);
        }
        // The header's figures as the receipt window stores them (its TOTAL ENTRADA).
        gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_ImporteProductos = ?, "
                                    "CEC_Impuesto1Productos = ? WHERE CEC_Folio = ?"),
                     {QVariant::fromValue(productos), QVariant::fromValue(impuesto), folio});
    }
    struct LineaRequisicion {
        const char* producto;
        const char* cuenta;
        const char* ccosto;
        const char* importe;
    };
    // The one warehouse goes to the header and to every line, so goods from two warehouses need
    // two requisitions.
    void requisicion(int folio, const QDate& fecha, int almacen, std::optional<int> orden,
                     const QList<LineaRequisicion>& lineas, const QString& estatus = QStringLiteral("A"))
    {
        gCnn.execute(QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                    "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_OrdenCompra, CRQ_Estatus) "
                                    "VALUES (1, 1, ?, ?, 'S', 1, 1, ?, ?, ?)"),
                     {folio, dt(fecha), almacen, orden ? QVariant(*orden) : QVariant(), estatus});
        int renglon = 0;
        for (const LineaRequisicion& l : lineas)
            gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, "
                                        "DRQ_Consecutivo, CRQ_Fecha, ALM_Clave, PRD_Codigo, DRQ_Importe, DRQ_Cuenta, "
                                        "DRQ_CCosto) VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {folio, renglon++, dt(fecha), almacen, QString::fromLatin1(l.producto), v(l.importe),
                          QString::fromLatin1(l.cuenta), QString::fromLatin1(l.ccosto)});
    }
    // Importe and CFDI total are fixed at 116 whatever the receipt adds up to, so the invoice data
    // read back ends in 116.00 even for a receipt of 580.
    void factura(int tipo, int folio, const char* numero, bool pagada = false, const QString& uuid = {})
    {
        // The company key comes from EmpresaDeFacturas, because it depends on the document type
        // and need not be gEmpClave itself.
        gCnn.execute(
            QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                           "CXP_Importe, CXP_Pagado, CXP_UUID, CXP_RFC, CXP_TotalCFDI) VALUES (?, ?, ?, ?, 116, ?, ?, "
                           "'PCE980312KL4', 116)"),
            {Polizas::EmpresaDeFacturas(tipo, gEmpClave), tipo, folio, QString::fromLatin1(numero), pagada ? 1 : 0,
             uuid.isNull() ? QStringLiteral("") : uuid});
    }
    // The month is year * 100 + month, 202403 for March 2024. This fills just the monthly table;
    // COM_CorviPresupuestoComprometido, which has no month, must be filled separately when a test
    // checks both.
    void comprometidoMes(const QString& cuenta, const QString& ccosto, int aaaamm, const char* importe)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                    "PRE_Importe) VALUES (?, ?, ?, ?)"),
                     {cuenta, ccosto, aaaamm, v(importe)});
    }
    // Returns the first row found, with no month filter or order, so use it where the account and
    // cost centre have a single row. A missing row reads as zero, the same as a fully released
    // one.
    Decimal comprometidoDe(const QString& tabla, const QString& cuenta, const QString& ccosto)
    {
        // A table name cannot be a bound value, so it is spliced into the text; the account and
        // cost centre are bound.
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT PRE_Importe FROM %1 WHERE PRE_Cuenta = ? AND PRE_CCosto = ?").arg(tabla),
            {cuenta, ccosto});
        return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0));
    }
    // An order with no paid row gives a null QString, which Qt also holds equal to an empty one,
    // so comparing with QString() does not tell a missing row from a blank status.
    QString pagada(int orden)
    {
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT PAG_Estatus FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"), {orden});
        return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
    }
    // Reads the first column of the first row, so it serves flags as well as COUNT(*); a NULL flag
    // counts as 0.
    int cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return gCnn.execute(sql, valores).value(0).toInt();
    }
    int cuentaConta(const QString& sql, const QVariantList& valores = {})
    {
        return conta->ejecuta(sql, valores).value(0).toInt();
    }

    // ---- The run ---------------------------------------------------------------------------------
    static Polizas::EntradaPoliza entradaPoliza(const QString& numero, const QDate& inicio, const QDate& fin,
                                                const QString& concepto = QStringLiteral("POLIZA DEL DIA"))
    {
        // Warehouse and release options keep the struct's defaults; tests that need them set them
        // on the returned value.
        Polizas::EntradaPoliza e;
        e.tipo = QStringLiteral("D");
        // The number is that of the first entry; a range takes consecutive ones, so "10" over
        // three days with receipts posts 10, 11 and 12.
        e.numero = numero;
        e.usuario = QStringLiteral("1");
        e.concepto = concepto;
        // Dates travel as text, day first: 4 March 2024 is "04/03/2024".
        e.fechaInicio = inicio.toString(QStringLiteral("dd/MM/yyyy"));
        e.fechaFin = fin.toString(QStringLiteral("dd/MM/yyyy"));
        return e;
    }
    // Test classes keep the returned reference as a member, so the definition has to outlive the
    // call and the temporary strings passed to it.
    static const Polizas::DefinicionPoliza& definicion(const char* ventana, const char* operacion = "")
    {
        return Polizas::DefinicionPolizaDe(QString::fromLatin1(ventana), QString::fromLatin1(operacion));
    }

    // One journal line as "number cnc1,cnc2 side account ccosto amount concept", in entry and
    // line order.
    QStringList diario(const QString& condicion = QStringLiteral("1 = 1"))
    {
        QStringList lineas;
        // The condition is raw SQL placed in the WHERE; "PCNC1 > 0" leaves out the entry's heading
        // row. The texts are filled in by one arg() call, so a percent sign in a concept is not
        // taken for a placeholder.
        for (db::Recordset rs = conta->ejecuta(
                 QStringLiteral(
                     "SELECT PNPOL, PCNC1, PCNC2, PDH, PCUENTA, PCONTAD, PIMP, PCONC FROM \"Polizas Diario\" "
                     "WHERE %1 ORDER BY PNPOL, PMES, PCNC1, PCNC2")
                     .arg(condicion));
             !rs.eof(); rs.moveNext())
            lineas << QStringLiteral("%1 %2,%3 %4|%5|%6|%7|%8")
                          .arg(rs.value(0).toInt())
                          .arg(rs.value(1).toInt())
                          .arg(rs.value(2).toInt())
                          .arg(MenuModulo::NzTexto(rs.value(3)), rs.value(4).toString(), rs.value(5).toString(),
                               MenuModulo::NzDecimal(rs.value(6)).toString(2), rs.value(7).toString());
        return lineas;
    }
    // The entries written: their distinct numbers.
    QList<int> polizas()
    {
        QList<int> numeros;
        // An entry has many rows, hence DISTINCT; a repeated run that posts nothing leaves this
        // list as it was.
        for (db::Recordset rs =
                 conta->ejecuta(QStringLiteral("SELECT DISTINCT PNPOL FROM \"Polizas Diario\" ORDER BY PNPOL"));
             !rs.eof(); rs.moveNext())
            numeros << rs.value(0).toInt();
        return numeros;
    }
};

} // namespace talvero::test
