// The balances and their ageing (saldos.h): one query over the three owner kinds, the ageing
// rules, and the two printouts on the purchasing report frame.
#include "payables/saldos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras_p.h"
#include "requests/textos_solicitud.h"

#include <functional>

namespace talvero::SaldosProveedores {

using namespace ReportesCompras::detalle;
using ReportesCompras::Resultado;

namespace {

// Every line of both reports starts after this margin.
const QString kMargenSaldos = QStringLiteral("   ");

// Null, 01/01/1900 and anything earlier all become an invalid date. DiasTranscurridos depends on
// this to fall back from the due date to the invoice date.
QDate fechaFactura(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    const QDate d = MenuModulo::NzFecha(v).date();
    return d.isValid() && d > QDate(1900, 1, 1) ? d : QDate();
}

// The mask is 14 columns wide. The rulers of 14 hyphens and the range headings justified to 14
// depend on that width.
QString numeroSaldos()
{
    return QStringLiteral("###,###,##0.00");
}

// The closing of a supplier of more than one invoice: the ruler and "Total <account>".
void cierraGrupo(PrinterControl& imp, const QString& cuenta, const Decimal& subtotal)
{
    // 112 blanks, 14 hyphens and 8 blanks make the 134 columns of the page ruler. In the line
    // below, 87 + 24 + 1 also gives 112, so the subtotal stands under the hyphens.
    imp.ImprimeLinea(kMargenSaldos + Blancos(112) + QString(14, u'-') + Blancos(8));
    imp.ImprimeUsing(kMargenSaldos + Blancos(87) + Campo(24) + u' ' + numeroSaldos() + Blancos(8),
                     QStringLiteral("Total ") + cuenta, subtotal);
}

// The account with its long name from the accounting database (open for the printout).
QString cuentaConNombre(const QString& cuenta)
{
    // Call it only while a NombresAbiertos object is alive, since the name is looked up on the
    // connection that object opens.
    return cuenta + u' ' + ModContabilidad::NombreLargoCuentaEnConexion(cuenta);
}

// Holds the accounting connection open while a printout names its accounts.
class NombresAbiertos {
public:
    // Tying the connection to a local object closes it on every way out of the printout, including
    // an exception.
    NombresAbiertos() { ModContabilidad::AbreConexionContable(); }
    ~NombresAbiertos() { ModContabilidad::CierraConexionContable(); }
};

// An invoice without a date leaves its column empty.
QString diaCorto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Puts the margin before each column line and closes with a ruler of 134, the width the print
// masks add up to. The period is left unset; ImprimeAntiguedad fills it in afterwards.
Encabezado encabezadoSaldos(const ReportesCompras::Filtros& f, const QString& titulo, const QStringList& columnas)
{
    Encabezado e;
    e.titulo = titulo;
    e.ahora = f.ahora;
    e.lineas << QStringLiteral(" ");
    for (const QString& c : columnas)
        e.lineas << kMargenSaldos + c;
    e.lineas << kMargenSaldos + QString(134, u'=');
    return e;
}

Resultado sinFacturas(const char* titulo)
{
    return SinDatos(QString::fromUtf8(kSinInformacion), vbCritical, QString::fromUtf8(titulo));
}

// The walk of a listing by supplier account: the suppliers apart by a blank line, one of more
// than one invoice closed by its ruler and total. `linea` prints an invoice (told whether it
// opens its supplier), `pie` the end of the listing.
Resultado recorrePorCuenta(PrinterControl& imp, const QList<FacturaSaldo>& facturas,
                           const std::function<void(const FacturaSaldo&, bool primera)>& linea,
                           const std::function<void()>& pie)
{
    // Both counters belong to the supplier being walked and are shared by the two callbacks
    // through references, so they must outlive the RecorreLista call.
    Decimal subtotal;
    int cuantas = 0;
    return RecorreLista(
        imp, int(facturas.size()),
        [&](int i) {
            const FacturaSaldo& fs = facturas.at(i);
            // A supplier begins where the account differs from the previous row's, so the list
            // must come sorted by account. Otherwise one supplier would be split into several
            // groups.
            const bool nueva = i == 0 || facturas.at(i - 1).cuenta != fs.cuenta;
            // The previous supplier is closed before the counters are reset and before the new one
            // prints. For accounts A, A, B the third row prints the total of A, because it had two
            // invoices, then a blank line, then B.
            if (nueva && i > 0) {
                if (cuantas > 1) cierraGrupo(imp, facturas.at(i - 1).cuenta, subtotal);
                subtotal = Decimal();
                cuantas = 0;
                imp.ImprimeLinea(QStringLiteral(" "));
            }
            linea(fs, nueva);
            subtotal += fs.importe;
            ++cuantas;
        },
        [&] {
            // No later row closes the last supplier, so it is done here, before the end of the
            // listing. The count above 1 also guarantees that last() has an element.
            if (cuantas > 1) cierraGrupo(imp, facturas.last().cuenta, subtotal);
            pie();
        });
}

} // namespace

QList<FacturaSaldo> FacturasPorPagar(db::Connection& cnn, const QStringList& segmentos, const QList<int>& niveles)
{
    // One branch per owner kind: the invoice with the account of the supplier its owner names.
    const auto rama = [](int tipo, const QString& uniones, const QString& cuenta) {
        // Takes unpaid invoices whose state is not B. The joins are inner, so an invoice whose
        // owner is not found is left out, while an owner without an account stays, under an empty
        // one. The first arg call fills %1 with the account and %2 with the joins, the reverse of
        // the parameter order.
        return QStringLiteral("SELECT F.CXP_Id AS Id, F.CXP_Tipo AS Tipo, F.CXP_Folio AS Folio, F.CXP_Factura AS "
                              "Factura, F.CXP_FechaFac AS FechaFac, F.CXP_FechaVen AS FechaVen, F.CXP_Importe AS "
                              "Importe, COALESCE(%1, '') AS CtaProveedor FROM CXP_DetalleFacturas F %2 WHERE "
                              "F.CXP_Pagado = 0 AND F.CXP_Tipo = %3 AND F.CXP_Estatus <> 'B'")
            .arg(cuenta, uniones)
            .arg(tipo);
    };
    // The three branches are wrapped as one table so that the segment filter and the order apply
    // once, on the common name CtaProveedor. Each branch fixes a different CXP_Tipo, so they
    // cannot return the same invoice twice and UNION ALL is enough. Kinds 1 and 3 take the account
    // from the supplier's record, kind 2 from the receipt itself.
    QString sql =
        QStringLiteral("SELECT Tipo, Folio, Factura, FechaFac, FechaVen, Importe, CtaProveedor FROM (") +
        rama(1,
             QStringLiteral("INNER JOIN INV_CuerpoEntradaCompra E ON E.EMP_Clave = F.EMP_Clave AND E.CEC_ForClave = "
                            "1 AND E.CEC_Folio = F.CXP_Folio INNER JOIN GEN_Proveedor P ON E.PRO_Clave = P.PRO_Clave"),
             QStringLiteral("P.PRO_CuentaContab")) +
        QStringLiteral(" UNION ALL ") +
        rama(2, QStringLiteral("INNER JOIN COM_CorviReciboSolicPago R ON R.SPA_Folio = F.CXP_Folio"),
             QStringLiteral("R.SPA_CuentaProv")) +
        QStringLiteral(" UNION ALL ") +
        rama(3,
             QStringLiteral("INNER JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = F.CXP_Folio INNER JOIN GEN_Proveedor P "
                            "ON O.PRO_Clave = P.PRO_Clave"),
             QStringLiteral("P.PRO_CuentaContab")) +
        QStringLiteral(") X");
    QVariantList valores;
    const QString filtro = ReportesCompras::CondicionSegmentos(valores, QStringLiteral("CtaProveedor"), segmentos,
                                                               niveles, ReportesCompras::TextoSegmento::ComoSeTeclea);
    // The WHERE is added only when some segment was typed; with none, every open invoice is
    // listed.
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
    // Account first is required, not cosmetic: the group walk and the sums of ImprimeSaldos
    // compare neighbouring rows only. Id settles the order of invoices of one document and can be
    // used here because the inner table exposes it.
    sql += QStringLiteral(" ORDER BY CtaProveedor, Tipo, Folio, Id");

    QList<FacturaSaldo> facturas;
    db::Recordset rs = cnn.execute(sql, valores);
    // A record count that is not positive reserves nothing; the loop below does not depend on it.
    facturas.reserve(rs.recordCount() > 0 ? rs.recordCount() : 0);
    for (; !rs.eof(); rs.moveNext()) {
        FacturaSaldo f;
        // Positions follow the outer SELECT, which leaves Id out.
        f.tipo = MenuModulo::NzLargo(rs.value(0));
        f.folio = MenuModulo::NzLargo(rs.value(1));
        f.factura = MenuModulo::NzTexto(rs.value(2));
        f.fechaFac = fechaFactura(rs.value(3));
        f.fechaVen = fechaFactura(rs.value(4));
        f.importe = MenuModulo::NzDecimal(rs.value(5));
        f.cuenta = MenuModulo::NzTexto(rs.value(6));
        facturas.append(std::move(f));
    }
    return facturas;
}

// ---- Ageing -----------------------------------------------------------------------------------------

std::optional<RechazoLimites> RevisaLimites(const Limites& l)
{
    // Equal limits pass; only a descending pair is refused. The number in each refusal is the
    // index of the box to focus. First against third is tested before second against third, so
    // 40/50/30 points to box 0 and 30/50/40 to box 1.
    if (l.v1 <= 0) return RechazoLimites{QStringLiteral("El primer vencimiento no puede ser menor a 1."), 0};
    if (l.v1 > l.v2) return RechazoLimites{QStringLiteral("El primer vencimiento no puede ser mayor al segundo."), 0};
    if (l.v1 > l.v3) return RechazoLimites{QStringLiteral("El primer vencimiento no puede ser mayor al tercero."), 0};
    if (l.v2 > l.v3) return RechazoLimites{QStringLiteral("El segundo vencimiento no puede ser mayor al tercero."), 1};
    return std::nullopt;
}

int DiasTranscurridos(const FacturaSaldo& f, const QDate& al)
{
    // Counts from the due date, or from the invoice date when there is none. Due on 10 March and
    // seen on 25 March gives 15; seen on 5 March it gives -5. With neither date the result is 0,
    // which ColumnaAntiguedad treats as not yet due.
    const QDate desde = f.fechaVen.isValid() ? f.fechaVen : f.fechaFac;
    return desde.isValid() ? int(desde.daysTo(al)) : 0;
}

int ColumnaAntiguedad(int dias, const Limites& l)
{
    // With limits 30/60/90, day 0 or less goes to column 0, 1 to 30 to column 1, 31 to 60 to 2, 61
    // to 90 to 3 and 91 onwards to 4. An invoice due on the report date is therefore not overdue.
    // The tests run upwards, so the limits must have passed RevisaLimites.
    if (dias < 1) return 0;
    if (dias <= l.v1) return 1;
    if (dias <= l.v2) return 2;
    if (dias <= l.v3) return 3;
    return 4;
}

QStringList EncabezadosRangos(const Limites& l)
{
    // For 30/60/90 the headings are "1-30 días", "31-60 días", "61-90 días" and "Más de 90 días".
    // They state the same bounds that ColumnaAntiguedad applies, so change the two together.
    return {QStringLiteral("1-%1 días").arg(l.v1), QStringLiteral("%1-%2 días").arg(l.v1 + 1).arg(l.v2),
            QStringLiteral("%1-%2 días").arg(l.v2 + 1).arg(l.v3), QStringLiteral("Más de %1 días").arg(l.v3)};
}

QString LineaEncabezadoAntiguedad(const Limites& l)
{
    // This opening text is 45 columns long and ends where the first amount does: 31 columns of
    // invoice and dates plus 14. Each range then adds 16, as the amounts of the print mask do.
    QString linea = QStringLiteral("Factura  Fecha      Vence          Por vencer");
    for (const QString& h : EncabezadosRangos(l))
        // Right-aligned over its 14 columns; a longer heading takes a blank of the two before it.
        linea += (h.size() > 14 ? QStringLiteral(" ") : QStringLiteral("  ")) + h.rightJustified(14, u' ');
    return linea + QStringLiteral("            Total  ");
}

TotalesAntiguedad Totaliza(const QList<FacturaSaldo>& facturas, const QDate& al, const Limites& l)
{
    TotalesAntiguedad t;
    for (const FacturaSaldo& f : facturas) {
        // Uses the same two functions as the printed rows, so the period totals match the columns
        // above them. The index is always 0 to 4.
        t.columnas[size_t(ColumnaAntiguedad(DiasTranscurridos(f, al), l))] += f.importe;
        t.total += f.importe;
    }
    return t;
}

// ---- The printouts -------------------------------------------------------------------------------------

Resultado ImprimeSaldos(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    const bool detalle = f.opcion(QStringLiteral("optResumen")) == 1;
    const QList<FacturaSaldo> facturas = FacturasPorPagar(cnn, f.cuentas, gNivelesCuenta);
    // Returning here, before IniciaTrabajo, means that an empty result starts no print job and
    // opens no accounting connection.
    if (facturas.isEmpty()) return sinFacturas(kTituloSaldos);

    // The blanks place each title over its mask field. In the detail, 9 + 66 puts "Factura" at
    // column 75, the same as Campo(72) plus three blanks, and in both layouts "Importe" ends at
    // column 126 with the amounts.
    const Encabezado e = encabezadoSaldos(
        f, detalle ? QStringLiteral("REPORTE DE SALDOS") : QStringLiteral("REPORTE DE RESUMEN DE SALDOS"),
        {detalle ? QStringLiteral("Proveedor") + Blancos(66) + QStringLiteral("Factura  Fecha      Vence") +
                       Blancos(19) + QStringLiteral("Importe") + Blancos(8)
                 : QStringLiteral("Proveedor") + Blancos(110) + QStringLiteral("Importe") + Blancos(8)});
    IniciaTrabajo(imp, e);
    // Lives until the function returns, which is after RecorreLista has printed every line, so the
    // names can be looked up during the whole walk.
    NombresAbiertos nombres;
    Decimal total;

    if (!detalle) {
        // One line per account with the sum of its invoices.
        struct Suma {
            QString cuenta;
            Decimal total;
        };
        QList<Suma> sumas;
        for (const FacturaSaldo& fs : facturas) {
            // Comparing with the last entry alone is enough because the invoices come sorted by
            // account. A 100, A 50, B 30 gives A 150 and B 30.
            if (sumas.isEmpty() || sumas.last().cuenta != fs.cuenta) sumas.append({fs.cuenta, Decimal()});
            sumas.last().total += fs.importe;
        }
        const QString mascara = kMargenSaldos + Campo(104) + Blancos(8) + numeroSaldos() + Blancos(8);
        return RecorreLista(
            imp, int(sumas.size()),
            [&](int i) {
                imp.ImprimeUsing(mascara, cuentaConNombre(sumas.at(i).cuenta), sumas.at(i).total);
                // The total grows as the lines print and the closing callback reads it afterwards
                // through the same reference.
                total += sumas.at(i).total;
            },
            [&] { PieTotalGeneral(imp, kMargenSaldos, total); });
    }

    const QString mascara = kMargenSaldos + Campo(72) + Blancos(3) + Campo(8) + u' ' + Campo(10) + u' ' + Campo(10) +
                            Blancos(7) + numeroSaldos() + Blancos(8);
    return recorrePorCuenta(
        imp, facturas,
        [&](const FacturaSaldo& fs, bool primera) {
            // Account and name appear only on the supplier's first invoice, so the name is looked
            // up once per supplier and the following lines leave that field empty.
            imp.ImprimeUsing(mascara, primera ? cuentaConNombre(fs.cuenta) : QString(), fs.factura,
                             diaCorto(fs.fechaFac), diaCorto(fs.fechaVen), fs.importe);
            total += fs.importe;
        },
        [&] { PieTotalGeneral(imp, kMargenSaldos, total); });
}

Resultado ImprimeAntiguedad(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    const QString titulo = QString::fromUtf8(kTituloAntiguedad);
    const QDate al = TextosSolicitud::LeeFecha(f.texto(QStringLiteral("txtFecha")));
    // The date and the limits are checked before anything is read. A refusal names the box to
    // return to in f.foco and yields Rechazado, distinct from the nothing-found result.
    if (!al.isValid()) {
        MsgBox(QStringLiteral("Debe indicar la fecha."), vbInformation, titulo);
        f.foco = QStringLiteral("txtFecha");
        return Resultado::Rechazado;
    }
    const auto limite = [&f](int i) {
        return MenuModulo::ValLargo(f.texto(QStringLiteral("txtVencimientos_%1").arg(i)));
    };
    // Boxes 0, 1 and 2 become the first, second and third limit. The box index that RevisaLimites
    // returns relies on this order.
    const Limites l{limite(0), limite(1), limite(2)};
    if (const std::optional<RechazoLimites> r = RevisaLimites(l)) {
        MsgBox(r->mensaje, vbInformation, titulo);
        f.foco = QStringLiteral("txtVencimientos_%1").arg(r->caja);
        return Resultado::Rechazado;
    }

    const QList<FacturaSaldo> facturas = FacturasPorPagar(cnn, f.cuentas, gNivelesCuenta);
    if (facturas.isEmpty()) return sinFacturas(kTituloAntiguedad);

    Encabezado e = encabezadoSaldos(f, QStringLiteral("REPORTE DE ANTIGÜEDAD DE SALDOS AL "),
                                    {QStringLiteral("Proveedor") + Blancos(125), LineaEncabezadoAntiguedad(l)});
    // The title stops at "AL ", and the report date is handed to the frame as a period of a single
    // day.
    e.desde = e.hasta = al;
    IniciaTrabajo(imp, e);
    NombresAbiertos nombres;

    const QString n = numeroSaldos();
    const QString columnas = n + QStringLiteral("  ") + n + QStringLiteral("  ") + n + QStringLiteral("  ") + n +
                             QStringLiteral("  ") + n + QStringLiteral("   ") + n + Blancos(8);
    // Invoice and dates take 8 + 1 + 10 + 1 + 10 + 1 = 31 columns. The ruler and the totals line
    // at the end start their amounts at the same column, so a change of width here must be
    // repeated there.
    const QString linea = kMargenSaldos + Campo(8) + u' ' + Campo(10) + u' ' + Campo(10) + u' ' + columnas;
    const QString proveedor = kMargenSaldos + Campo(118) + Blancos(16);
    // Worked out before the walk from the whole list, so the rows only print and the closing
    // callback just reads the result.
    const TotalesAntiguedad t = Totaliza(facturas, al, l);
    return recorrePorCuenta(
        imp, facturas,
        [&](const FacturaSaldo& fs, bool primera) {
            // The supplier gets a line of its own here, because the six amounts leave no room for
            // the name beside the invoice.
            if (primera) imp.ImprimeUsing(proveedor, cuentaConNombre(fs.cuenta));
            const int columna = ColumnaAntiguedad(DiasTranscurridos(fs, al), l);
            // All five amounts start at zero and only the invoice's own period receives its value;
            // the last field repeats it as the row's total.
            std::array<Decimal, 5> importes{};
            importes[size_t(columna)] = fs.importe;
            imp.ImprimeUsing(linea, fs.factura, diaCorto(fs.fechaFac), diaCorto(fs.fechaVen), importes[0], importes[1],
                             importes[2], importes[3], importes[4], fs.importe);
        },
        [&] {
            const QString raya(14, u'-');
            imp.ImprimeLinea(kMargenSaldos + Blancos(31) + raya + QStringLiteral("  ") + raya + QStringLiteral("  ") +
                             raya + QStringLiteral("  ") + raya + QStringLiteral("  ") + raya + QStringLiteral("   ") +
                             raya + Blancos(8));
            // The two Atributo calls enclose the period totals line only; the second must stay
            // before PieTotalGeneral so that the first does not carry over to it.
            imp.Atributo(11);
            imp.ImprimeUsing(kMargenSaldos + Campo(30) + u' ' + columnas, QStringLiteral("Totales por periodo"),
                             t.columnas[0], t.columnas[1], t.columnas[2], t.columnas[3], t.columnas[4], t.total);
            imp.Atributo(12);
            PieTotalGeneral(imp, kMargenSaldos, t.total);
        });
}

} // namespace talvero::SaldosProveedores
