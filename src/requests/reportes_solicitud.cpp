/*
 * Prints two reports over a filtered set of requests: a narrative of their steps, and a table of
 * step dates with two day counts. Both go through selecciona, which can refuse before a print job
 * exists, and then recorre, which walks the rows and closes the job itself on a cancel. The steps
 * report preloads a Fuente with the selection's own condition and leaves the text to
 * Gestiones::Narra. The times report takes its lines from LineasTiempos, whose masks must agree in
 * width with the headings. A run that completes ends with the request count and FinReporte.
 */
#include "requests/reportes_solicitud.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "requests/textos_solicitud.h"

namespace talvero::ReportesSolicitud {

using namespace TextosSolicitud;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// Collects SQL fragments with their bound values, so the text and the values must be used together
// and in the same order. Seleccion and the preloading in ImprimeGestiones both call it, which
// keeps the two on the same set of requests.
Autorizacion::Condicion CondicionSeleccion(const Filtro& f, Reporte reporte)
{
    Autorizacion::Condicion c;
    // Returns before the other criteria are added, so a request asked for by folio is found
    // whatever its type, dates, unit or person.
    if (f.solicitud > 0) {
        c.Agrega(QStringLiteral("SMSC_Consecutivo = ?"), {f.solicitud});
        return c;
    }
    c.EnLista(QStringLiteral("SMSC_Tipo1SolMA"), f.tipos);
    c.EnLista(QStringLiteral("SMSC_Situacion"), f.situaciones);
    c.RangoFechas(reporte == Reporte::Gestiones ? QStringLiteral("SMSC_FechaElab") : QStringLiteral("SMSC_FechaSolMA"),
                  f.desde, f.hasta);
    c.Unidad(f.direccion, f.departamento, f.subDireccion);
    // Equal marks add no condition: with both ticked, received and unreceived requests all pass. A
    // NULL SMSC_ConsecCOM counts as 0, that is, not received. For the times report an order folio
    // above 0 is enough to count as received, even without a purchasing number.
    if (f.sinTramitar != f.conTramites) {
        if (f.sinTramitar)
            c.Agrega(QStringLiteral("COALESCE(SMSC_ConsecCOM, 0) = 0"));
        else if (reporte == Reporte::Gestiones)
            c.Agrega(QStringLiteral("SMSC_ConsecCOM > 0"));
        else
            c.Agrega(QStringLiteral("(SMSC_ConsecCOM > 0 OR SMSC_FolioORC > 0)"));
    }
    if (reporte == Reporte::Tiempos) c.PersonaPrefijo(QStringLiteral("SMSC_Recibio"), f.persona);
    return c;
}

// SMSC_Consecutivo breaks ties between requests created at the same moment, so their printed order
// is stable. The columns are read by name afterwards, so their order in the table does not matter.
Autorizacion::Consulta Seleccion(const Filtro& f, Reporte reporte)
{
    const Autorizacion::Condicion c = CondicionSeleccion(f, reporte);
    return {QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE ") + c.Texto() +
                QStringLiteral(" ORDER BY SMSC_HoraElab, SMSC_Consecutivo"),
            c.Valores()};
}

namespace {

// The refusals both reports share; true when the report may go on. The rows come in `rs`.
bool selecciona(db::Connection& cnn, const Filtro& f, Reporte reporte, db::Recordset& rs, Resultado& resultado)
{
    // Checked before the query runs. In CondicionSeleccion two unticked marks would look the same
    // as two ticked ones and select everything.
    if (!f.sinTramitar && !f.conTramites) {
        MsgBox(QStringLiteral("Debe de seleccionar \"SIN TRAMITAR\" y/o \"CON TRAMITES\", Verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        resultado = Resultado::SinTramite;
        return false;
    }
    const Autorizacion::Consulta consulta = Seleccion(f, reporte);
    rs = cnn.execute(consulta.sql, consulta.valores);
    // The callers start the job after this test, so an empty selection leaves nothing to close on
    // the printer.
    if (rs.eof()) {
        MsgBox(
            QStringLiteral("No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con esos criterios, Verifique..."),
            vbCritical, QStringLiteral("ERROR"));
        resultado = Resultado::SinSolicitudes;
        return false;
    }
    return true;
}

// Walks the selection with the progress shown; false when the user cancelled (the job then
// ends with the cancel line).
template <class PorSolicitud>
bool recorre(db::Recordset& rs, PrinterControl& impresora, const QString& texto, PorSolicitud porSolicitud)
{
    ui().progressBegin(texto, rs.recordCount(), true);
    int n = 0;
    bool seguir = true;
    // Rewinds first, so the walk does not depend on where earlier use left the recordset.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Reports the rows already done, 0 for the first, and asks before the row is printed. On a
        // cancel the current request is left out entirely, never cut halfway.
        if (!ui().progressStep(n, texto)) {
            seguir = false;
            break;
        }
        porSolicitud(rs);
        ++n;
    }
    ui().progressEnd();
    // The job is ended here, after the progress is closed. A caller that gets false must return
    // without printing more or calling FinReporte again.
    if (!seguir) {
        impresora.ImprimeCancelacion();
        impresora.FinReporte();
    }
    return seguir;
}

} // namespace

Resultado ImprimeGestiones(db::Connection& cnn, const Filtro& f, const Gestiones::Opciones& opciones,
                           PrinterControl& impresora, const QDate& hoy)
{
    db::Recordset rs;
    Resultado resultado = Resultado::Impreso;
    if (!selecciona(cnn, f, Reporte::Gestiones, rs, resultado)) return resultado;

    // Everything the narratives will read, in a few statements rather than several per request.
    Gestiones::Fuente fuente(cnn);
    // Rebuilt from the same filter and report as the rows in rs; a different condition would
    // preload data for other requests than those narrated.
    const Autorizacion::Condicion condicion = CondicionSeleccion(f, Reporte::Gestiones);
    fuente.Precarga(condicion.Texto(), condicion.Valores(), rs);

    impresora.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
    impresora.EncabezadoEstandar();
    impresora.Titulo(QStringLiteral("RELACION DE GESTIONES DE SOLICITUDES DE MATERIALES Y SERVICIOS."));
    Gestiones::SalidaImpresion salida(impresora);
    int cuenta = 0;
    const bool completo = recorre(rs, impresora, QStringLiteral("Imprimiendo gestiones de solicitudes..."),
                                  [&](const db::Recordset& fila) {
                                      ++cuenta;
                                      Gestiones::Narra(NzLargo(fila.value(QStringLiteral("SMSC_Consecutivo"))),
                                                       Gestiones::Productor::Reporte, opciones, fuente, salida, hoy);
                                  });
    if (!completo) return Resultado::Cancelado;
    impresora.ImprimeLinea(u' ' + QString::number(cuenta) + QStringLiteral(" Solicitudes."));
    impresora.FinReporte();
    return Resultado::Impreso;
}

// ---- The times report --------------------------------------------------------------------------

namespace {

// Builds a text field n characters wide, counting both backslashes: campo(5) is a backslash, three
// blanks and a backslash. n must be at least 2.
QString campo(int n)
{
    return u'\\' + QString(n - 2, u' ') + u'\\';
}

// From column 92 on: quotation number, its request, table, answer, order folio and time, counts.
QString mascaraCotizacion()
{
    return campo(12) + u' ' + campo(20) + u' ' + campo(17) + u' ' + campo(17) + QStringLiteral(" ###### ") + campo(17) +
           QStringLiteral("  ####0 ####0");
}

// Takes seven request values followed by the eight of the quotation. The request part fills 91
// columns, separators included: 7 + 8 + 18 + 6 + 18 + 18 + 16.
QString mascaraCompleta()
{
    return QStringLiteral("###### ") + campo(7) + u' ' + campo(17) + u' ' + campo(5) + u' ' + campo(17) + u' ' +
           campo(17) + u' ' + campo(15) + u' ' + mascaraCotizacion();
}

// Takes the eight quotation values alone. The 91 blanks stand in for the request part of
// mascaraCompleta, so a change of width there must be repeated here.
QString mascaraContinuacion()
{
    return QString(91, u' ') + mascaraCotizacion();
}

// Maps 1 to 4 onto the table by subtracting one, so 3 gives "Rech."; any other value gives an
// empty text instead of reading outside the array.
QString situacionTiempos(int situacion)
{
    static const char* const textos[] = {"Val.", "Aut.", "Rech.", "Canc."};
    return situacion >= 1 && situacion <= 4 ? QString::fromLatin1(textos[situacion - 1]) : QString();
}

// Keeps an empty text from reaching the print mask: a missing value is passed as one blank.
QString textoOBlanco(const QString& t)
{
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// A date of a step: present or absent.
using Fecha = std::optional<QDate>;

// Absence must stay distinct from a date, because the day counts choose their start and end by
// testing which steps have one.
Fecha fechaSiPresente(const QVariant& v)
{
    return FechaPresente(v) ? Fecha(NzFecha(v).date()) : std::nullopt;
}

// The default value, empty text and no date, means that there is no order.
struct Orden {
    QString texto;
    Fecha fecha;
};

// A folio of 0 or less skips the query, and an unknown folio gives the same empty result. The
// printed text comes from the time column, the date used for counting from the date column.
Orden leeOrden(db::Connection& cnn, qint32 folio)
{
    if (folio <= 0) return {};
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT ORDC_HoraELAB, ORDC_FechaELAB FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folio});
    if (rs.eof()) return {};
    return {FechaHora(NzFecha(rs.value(0))), NzFecha(rs.value(1)).date()};
}

} // namespace

// Types 1 and 2 give one line per quotation; the others give one line with the request's own
// order. The first count runs from inicio (reception) to ultima (the last step). Reception on day
// 1, quotation on day 3, answer on day 5, table on day 8 and order on day 10 give 9 and 0; without
// the order they give 7, and on day 20 a second count of 12.
QStringList LineasTiempos(db::Connection& cnn, const db::Recordset& sol, const QDate& hoy)
{
    const qint32 folio = NzLargo(sol.value(QStringLiteral("SMSC_Consecutivo")));
    const int tipo = NzLargo(sol.value(QStringLiteral("SMSC_Tipo1SolMA")));
    const qint32 consec = NzLargo(sol.value(QStringLiteral("SMSC_ConsecCOM")));
    const qint32 folioOrdenSolicitud = NzLargo(sol.value(QStringLiteral("SMSC_FolioORC")));
    // Either of these folios fixes the dates to the reception date and brings both counts to 0
    // further down.
    const bool concluida = folioOrdenSolicitud == 9999999 || folioOrdenSolicitud == 8888888;
    const QVariant fechaRec = sol.value(QStringLiteral("SMSC_FechaREC"));
    const Fecha recepcion = concluida ? Fecha(NzFecha(fechaRec).date()) : fechaSiPresente(fechaRec);
    const PrintValues solicitud{
        folio,
        textoOBlanco(TipoCorto(tipo)),
        textoOBlanco(FechaHora(NzFecha(sol.value(QStringLiteral("SMSC_HoraElab"))))),
        textoOBlanco(situacionTiempos(NzLargo(sol.value(QStringLiteral("SMSC_Situacion"))))),
        textoOBlanco(FechaHora(NzFecha(sol.value(QStringLiteral("SMSC_HoraSituac"))))),
        textoOBlanco(FechaPresente(fechaRec) ? FechaHora(NzFecha(sol.value(QStringLiteral("SMSC_HoraREC"))))
                                             : QString()),
        textoOBlanco(NzTexto(sol.value(QStringLiteral("SMSC_Recibio")))),
    };
    // inicio and ultima live outside the quotation loop, so what one line sets is the starting
    // state of the next.
    Fecha inicio = recepcion;
    Fecha ultima;
    const auto dias = [](const Fecha& desde, const QDate& hasta) -> qint64 { return desde ? desde->daysTo(hasta) : 0; };
    QStringList lineas;
    // The request's columns go on the first line only; whether lineas is still empty decides the
    // mask, so the lines must be added in printing order.
    const auto imprime = [&](const PrintValues& cotizacion) {
        lineas << (lineas.isEmpty() ? printmask::aplica(mascaraCompleta(), solicitud + cotizacion, true)
                                    : printmask::aplica(mascaraContinuacion(), cotizacion, true));
    };

    if (tipo == 1 || tipo == 2) {
        // Without a purchasing number there are no quotations to look for. The caller still counts
        // the request and prints its blank line.
        if (consec <= 0) return lineas;
        db::Recordset q = cnn.execute(
            QStringLiteral("SELECT SCOC_Grupo, SCOC_Numero, SMSC_FolioORC, SCOC_HoraELAB, SCOC_FechaELAB, "
                           "SCOC_SenCuadro, "
                           "SCOC_FechaCuadro, SCOC_HoraCuadro, SCOC_FechaCOT, SCOC_HoraCOT FROM COM_SolicCOTC "
                           "WHERE SMSC_ConsecCOM = ? ORDER BY SCOC_Grupo, SCOC_Numero"),
            {consec});
        for (; !q.eof(); q.moveNext()) {
            const qint32 folioOrden = NzLargo(q.value(2));
            const QString numero = QString::number(consec) + u'-' + QString::number(NzLargo(q.value(0))) + u'-' +
                                   QString::number(NzLargo(q.value(1)));
            // The asterisk marks a quotation left out of the comparison table. It also serves as a
            // flag when hastaHoy is worked out below, so the text must not be altered in between.
            QString textoCot = FechaHora(NzFecha(q.value(3))) + QStringLiteral(" *");
            const Fecha fechaCot = fechaSiPresente(q.value(4));
            QString textoCuadro, textoRespuesta;
            Fecha fechaCuadro, fechaRespuesta;
            if (NzLargo(q.value(5)) != 0) {
                // Cuts off the " *" added above, relying on a date and time text of 17 characters,
                // the width of the other date fields.
                textoCot = textoCot.left(17);
                if (FechaPresente(q.value(6))) {
                    textoCuadro = FechaHora(NzFecha(q.value(7)));
                    fechaCuadro = NzFecha(q.value(6)).date();
                }
                if (FechaPresente(q.value(8))) {
                    textoRespuesta = FechaHora(NzFecha(q.value(9)));
                    fechaRespuesta = NzFecha(q.value(8)).date();
                }
            }
            const Orden orden = leeOrden(cnn, folioOrden);
            // The last date present in this list wins, not the latest in the calendar. The list's
            // order therefore matters: order, then table, then answer, then quotation.
            for (const Fecha& f : {fechaCot, fechaRespuesta, fechaCuadro, orden.fecha})
                if (f) ultima = f;
            // With no step dated, the count ends today; with no reception, it starts at the last
            // step and gives 0.
            if (!ultima) ultima = hoy;
            if (!inicio) inicio = ultima;
            qint64 duracion = dias(inicio, *ultima);
            // An order, or a quotation outside the table, leaves nothing pending, hence 0. The
            // printed note at the end of the report explains this zero to the reader.
            qint64 hastaHoy = orden.fecha || textoCot.endsWith(u'*') ? 0 : dias(ultima, hoy);
            if (concluida) {
                inicio = ultima = NzFecha(fechaRec).date();
                duracion = hastaHoy = 0;
            }
            imprime({numero, textoCot, textoOBlanco(textoCuadro), textoOBlanco(textoRespuesta), folioOrden,
                     textoOBlanco(orden.texto), duracion, hastaHoy});
        }
        return lineas;
    }

    // Contract and assigned requests: one line, with their order.
    Orden orden = leeOrden(cnn, folioOrdenSolicitud);
    // With the three dates equal, the subtraction below gives 0 without a separate case.
    if (concluida) orden.fecha = inicio = ultima = NzFecha(fechaRec).date();
    if (orden.fecha) ultima = orden.fecha;
    // Without an order the days keep running: reception on day 1 and today on day 11 print 10.
    if (!ultima) ultima = hoy;
    if (!inicio) inicio = ultima;
    imprime({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), folioOrdenSolicitud,
             textoOBlanco(orden.texto), dias(inicio, *ultima), 0});
    return lineas;
}

// Unlike the steps report it preloads nothing: LineasTiempos queries the quotations and orders
// while the rows are walked.
Resultado ImprimeTiempos(db::Connection& cnn, const Filtro& f, PrinterControl& impresora, const QDate& hoy)
{
    db::Recordset rs;
    Resultado resultado = Resultado::Impreso;
    if (!selecciona(cnn, f, Reporte::Tiempos, rs, resultado)) return resultado;

    impresora.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
    impresora.EncabezadoEstandar();
    impresora.ConfiguraPagina(-1, -1, 2);
    impresora.Titulo(QStringLiteral("REPORTE DE TIEMPO DE GESTIONES DE LAS SOLICITUDES DE MATERIALES Y SERVICIOS.  ") +
                     FechaMes(hoy));
    // Spaced by hand to match mascaraCompleta, as is the group heading below. Changing a campo
    // width means moving both; the ruler of "=" follows the length of this text by itself.
    const QString columnas = QStringLiteral(
        "Folio  Tipo      Fecha     Hora   Sit.    Fecha    Hora    Fecha     Hora  Responsable       Número "
        "      "
        "Fecha     Hora  Cu   Fecha     Hora    Fecha     Hora  Folio    Fecha     Hora  Durac. H.Hoy");
    impresora.AgregaEncabezado(
        QStringLiteral("______Solicitud Materiales______ _______Situación_______ __________Inicio Compras_________ "
                       "___________Cotizaciónes__________ ___Cuadro Cotiz__ __Cot.Proveedor__ _______Ord.Compra_______ "
                       "___Tiempo___"));
    impresora.AgregaEncabezado(columnas);
    impresora.AgregaEncabezado(QString(columnas.size(), u'='));
    int cuenta = 0;
    const bool completo =
        recorre(rs, impresora, QStringLiteral("Imprimiendo tiempos de gestiones..."), [&](const db::Recordset& fila) {
            // Counts requests, not lines, including those for which LineasTiempos returns nothing.
            ++cuenta;
            for (const QString& l : LineasTiempos(cnn, fila, hoy))
                impresora.ImprimeLinea(l);
            impresora.SaltaLineas(1);
        });
    if (!completo) return Resultado::Cancelado;
    impresora.SaltaLineas(1);
    impresora.ImprimeLinea(QStringLiteral("Cu(*) = Cotizacion no considerada para el cuadro de cotizaciones."));
    impresora.SaltaLineas(1);
    impresora.ImprimeLinea(QStringLiteral("Nota... Tiempo: Durac.= Dias transcurridos desde la elaboración "
                                          "de la Solicitud o Autorización por la "
                                          "Dirección del Area, hasta la fecha del último trámite."));
    impresora.ImprimeLinea(QString(16, u' ') +
                           QStringLiteral("H.Hoy = Dias transcurridos desde la última gestión hasta el ") +
                           FechaMes(hoy) +
                           QStringLiteral(". Si trae 0 dias es que ya se elaboró la ORDEN DE COMPRA o NO SE CONSIDERO "
                                          "para el CUADRO DE COTIZACIONES."));
    impresora.SaltaLineas(1);
    impresora.ImprimeLinea(u' ' + QString::number(cuenta) + QStringLiteral(" Solicitudes."));
    impresora.FinReporte();
    return Resultado::Impreso;
}

} // namespace talvero::ReportesSolicitud
