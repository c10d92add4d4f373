// The reports of the purchase orders delivered straight to a department: their payment requests
// dated in a range (printed directly, or the rows the clerk picks in the chooser), and the
// released direct orders made in a range that have no request yet.
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "requests/textos_solicitud.h"

namespace talvero::ReportesCompras {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace detalle {

namespace {

const char kTituloSolicitudes[] = "ORDENES DE COMPRA DIRECTA CON SOLICITUD DE PAGO ";
const char kTituloSinSolicitud[] = "ORDENES DE COMPRA DIRECTA LIBERADAS SIN SOLICITUD DE PAGO ";

// Shared by the titles, masks and footers of these reports, so they keep one left edge. A row with
// another margin would stand out of line with its titles.
QString margen()
{
    return Blancos(3);
}

// The range of both reports: from 01/01/1900 at the earliest, to today for an end before it.
void rango(const Filtros& f, QDate& desde, QDate& hasta)
{
    Rango(RangoFechas::Desde1900, f.fechaIni, f.fechaFin, f.hoy(), desde, hasta);
}

// The heading of a job: the title with the period of the dates as typed (the range's own where a
// box holds no date), the day and hour lines, a blank line, the columns' titles, the "=" line.
void inicia(PrinterControl& imp, const Filtros& f, const char* titulo, const QString& columnas)
{
    QDate desde, hasta;
    rango(f, desde, hasta);
    // The typed dates are read apart from the range: the queries use the adjusted range, the
    // heading what the clerk typed. A typed start of 31/12/1899 goes to the heading as it is,
    // although the rows begin at 01/01/1900.
    const QDate tecleadoIni = TextosSolicitud::LeeFecha(f.fechaIni);
    const QDate tecleadoFin = TextosSolicitud::LeeFecha(f.fechaFin);
    Encabezado e;
    e.titulo = T(titulo);
    e.desde = tecleadoIni.isValid() ? tecleadoIni : desde;
    e.hasta = tecleadoFin.isValid() ? tecleadoFin : hasta;
    e.ahora = f.ahora;
    // The 134 signs are the width of a row without its margin. For mascaraDirectas that is 9 + 11
    // + 1 + 13 + 16 + 1 + 43 + 18 + 14 + 8. A change to a field's width has to be carried to the
    // titles and to this line.
    e.lineas << T(" ") << margen() + columnas << margen() + QString(134, u'=');
    IniciaTrabajo(imp, e);
}

// These titles are spaced by hand to fit mascaraDirectas: "Proveedor" begins after 51 characters,
// as the supplier's field does, and "Importe" ends at 126, where the amount ends.
QString columnasDirectas()
{
    return T("Folio") + Blancos(4) + T("Fecha Elab. Fecha Solic. Factura") + Blancos(10) + T("Proveedor") +
           Blancos(59) + T("Importe") + Blancos(8);
}

QString mascaraDirectas()
{
    return margen() + T("######## ") + Campo(11) + T(" ") + Campo(13) + Campo(16) + T(" ") + Campo(43) + Blancos(18) +
           T("###,###,##0.00") + Blancos(8);
}

QString columnasElegidas()
{
    return T("Folio") + Blancos(6) + T("Fecha Elab.") + Blancos(2) + T("Fecha Solic.") + Blancos(2) + T("Factura") +
           Blancos(6) + T("Proveedor") + Blancos(59) + T("Importe") + Blancos(8);
}

// The invoice gets 12 characters here against 16 in mascaraDirectas, and the gaps differ. The sum
// is still 134, so inicia's rule fits both layouts.
QString mascaraElegidas()
{
    return margen() + T("########   ") + Campo(11) + T("  ") + Campo(13) + T(" ") + Campo(12) + T(" ") + Campo(43) +
           Blancos(18) + T("###,###,##0.00") + Blancos(8);
}

void cuentaOrdenes(PrinterControl& imp, int ordenes)
{
    imp.ImprimeLinea(margen() + T("No. Ordenes: ") + QString::number(ordenes));
}

Resultado sinInformacion(const QString& titulo)
{
    return SinDatos(T(kSinInformacion), vbCritical, titulo);
}

} // namespace

// The whole list is read before inicia opens the job, so a period without requests ends in the
// message and starts no printing.
Resultado OCDirectasSolicPago(Contexto& c)
{
    const QList<SolicitudDirecta> filas = SolicitudesDirectas(c.cnn, c.f);
    if (filas.isEmpty()) return sinInformacion(T("OC Directas con Solicitud de pago"));
    inicia(c.imp, c.f, kTituloSolicitudes, columnasDirectas());
    const QString mascara = mascaraDirectas();
    Decimal total;
    int impresas = 0;
    return RecorreLista(
        c.imp, int(filas.size()),
        [&](int i) {
            const SolicitudDirecta& s = filas.at(i);
            c.imp.ImprimeUsing(mascara, s.folio, FechaCorta(QDateTime(s.fechaElaboracion, QTime(0, 0))),
                               FechaCorta(QDateTime(s.fechaSolicitud, QTime(0, 0))), s.factura, s.proveedor, s.importe);
            // The total adds the same adjusted importe that the row has just printed, so the
            // footer agrees with the column above it.
            total += s.importe;
            ++impresas;
        },
        [&] {
            PieTotalGeneral(c.imp, margen(), total);
            cuentaOrdenes(c.imp, impresas);
        });
}

// An order has no request when the LEFT JOIN finds no row for its folio, which leaves SPA_FolioOC
// null. The period applies to the date the order was made, not to its release.
Resultado OCDirectasLibSinSolPago(Contexto& c)
{
    QDate desde, hasta;
    rango(c.f, desde, hasta);
    // Released: a release date after 01/01/1900, the program's "no date".
    QString condicion = QStringLiteral("O.ORDC_FechaLib >= ? AND O.ORDC_EstatusC <> 'C' AND O.ORDC_EntregarEN = ? "
                                       "AND P.SPA_FolioOC IS NULL");
    // The values stand in the order of the question marks, and CondicionFechas adds its own after
    // them. With >= the limit is 2 January, so that 01/01/1900 stays out whatever its time of day.
    QVariantList valores{QDateTime(QDate(1900, 1, 2), QTime(0, 0)), Parametros.PAR_AlmacenEntregaDirecta};
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), desde, hasta);
    // The orders that pass the filter have no row in P, so that join can't repeat an order's lines
    // and swell the SUM.
    db::Recordset rs =
        c.cnn.execute(QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.ORDC_FechaLib, PR.PRO_Nombre, "
                                     "SUM(OCD.ORDC_Importe + OCD.ORDC_Impuesto) AS TotalOC FROM COM_OrdenCOMPRA O "
                                     "INNER JOIN COM_OrdenCOMPRAD OCD ON O.SMSC_FolioORC = OCD.SMSC_FolioORC "
                                     "INNER JOIN GEN_Proveedor PR ON O.PRO_Clave = PR.PRO_Clave "
                                     "LEFT JOIN COM_OrdenCompraSolPago P ON O.SMSC_FolioORC = P.SPA_FolioOC WHERE ") +
                          condicion +
                          QStringLiteral(" GROUP BY O.SMSC_FolioORC, O.ORDC_FechaELAB, O.ORDC_FechaLib, PR.PRO_Nombre "
                                         "ORDER BY O.SMSC_FolioORC"),
                      valores);
    if (rs.eof()) return sinInformacion(T("OC Directas Liberadas SIN Solicitud de pago"));
    inicia(c.imp, c.f, kTituloSinSolicitud,
           T("Folio") + Blancos(6) + T("Fecha Elab.") + Blancos(2) + T("Fecha Lib. Proveedor") + Blancos(86) +
               T("Importe") + Blancos(8));
    const QString mascara = margen() + T("########   ") + Campo(11) + T("  ") + Campo(11) + Campo(59) + Blancos(18) +
                            T("###,###,##0.00") + Blancos(8);
    return ListaOrdenes(c, rs, mascara, margen(), true);
}

} // namespace detalle

using namespace detalle;

// Absorbs a difference of one cent around a whole amount: 1250.01 and 1249.99 both give 1250.00,
// while 1250.50 matches neither case and comes back as the rounded total.
Decimal ImporteSolicitud(const Decimal& totalOrden)
{
    const Decimal r = rGenerales::Redondea2(totalOrden);
    // The cents are taken from the rounded figure so that they are a whole number and can be
    // compared exactly. From 100.009, r is 100.01 and centavos is 1; the raw total would give 0.9
    // and miss the case.
    const Decimal centavos = (r - r.truncated(0)) * Decimal(100);
    const Decimal centavo = Decimal(1) / Decimal(100);
    if (centavos == Decimal(1)) return totalOrden - centavo;
    if (centavos == Decimal(99)) return totalOrden + centavo;
    return r;
}

// Gives one row for each combination of order, request date and invoice, by date and then folio.
// The inner joins leave out a request whose order has no lines or no supplier on file.
QList<SolicitudDirecta> SolicitudesDirectas(db::Connection& cnn, const Filtros& filtros)
{
    QDate desde, hasta;
    rango(filtros, desde, hasta);
    QString condicion;
    QVariantList valores;
    CondicionFechas(condicion, valores, QStringLiteral("SP.SPA_Fecha"), desde, hasta);
    QList<SolicitudDirecta> filas;
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT SP.SPA_FolioOC, SP.SPA_Fecha, SP.SPA_Factura, OC.ORDC_FechaELAB, OC.PRO_Clave, "
                            "P.PRO_Nombre, SUM(OCD.ORDC_Importe + OCD.ORDC_Impuesto) AS TotalOC "
                            "FROM COM_OrdenCompraSolPago SP "
                            "INNER JOIN COM_OrdenCOMPRA OC ON SP.SPA_FolioOC = OC.SMSC_FolioORC "
                            "INNER JOIN COM_OrdenCOMPRAD OCD ON OC.SMSC_FolioORC = OCD.SMSC_FolioORC "
                            "INNER JOIN GEN_Proveedor P ON P.PRO_Clave = OC.PRO_Clave WHERE ") +
                 condicion +
                 QStringLiteral(" GROUP BY SP.SPA_FolioOC, SP.SPA_Fecha, SP.SPA_Factura, OC.ORDC_FechaELAB, "
                                "OC.PRO_Clave, P.PRO_Nombre ORDER BY SP.SPA_Fecha, SP.SPA_FolioOC"),
             valores);
         !rs.eof(); rs.moveNext()) {
        SolicitudDirecta s;
        s.folio = NzLargo(rs.value(0));
        s.fechaSolicitud = MenuModulo::NzFecha(rs.value(1)).date();
        s.factura = NzTexto(rs.value(2));
        s.fechaElaboracion = MenuModulo::NzFecha(rs.value(3)).date();
        // Column 4 is the supplier's key, which the grouping needs but the row doesn't, so the
        // reading goes from 3 to 5.
        s.proveedor = NzTexto(rs.value(5));
        // The cent is adjusted on the order's sum. Adjusting line by line could move the total by
        // several cents.
        s.importe = ImporteSolicitud(Num(rs.value(6)));
        filas << s;
    }
    return filas;
}

// Prints rows that arrive as text, with the folio in column 1 and the amount in column 6; column 0
// isn't used. The filters serve the heading alone, since nothing is queried again.
Resultado ImprimeSolicitudesElegidas(PrinterControl& impresora, const Filtros& filtros, const QList<QStringList>& filas)
{
    inicia(impresora, filtros, kTituloSolicitudes, columnasElegidas());
    const QString mascara = mascaraElegidas();
    Decimal total;
    return RecorreLista(
        impresora, int(filas.size()),
        [&](int i) {
            const QStringList& f = filas.at(i);
            // QList::value answers an empty string for a column that a short row lacks, where at()
            // would assert.
            const auto t = [&f](int col) { return f.value(col); };
            impresora.ImprimeUsing(mascara, MenuModulo::ValLargo(t(1)), t(2), t(3), t(4), t(5),
                                   GLOBALES::ValorMoneda(t(6)));
            total += GLOBALES::ValorMoneda(t(6));
        },
        [&] {
            PieTotalGeneral(impresora, margen(), total);
            cuentaOrdenes(impresora, int(filas.size()));
        });
}

} // namespace talvero::ReportesCompras
