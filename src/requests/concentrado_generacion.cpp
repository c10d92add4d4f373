// The generation of a consolidation: its candidates, the summed products against the stock,
// their printout, and the new request with the marks of its sources in one transaction.
#include "requests/concentrado.h"

#include "core/db/connection.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/globales_folios.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial.h"
#include "requests/textos_solicitud.h"

namespace talvero::Concentrado {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The folio kind under which this workstation holds request folios.
constexpr int kClaseFolio = 6;

// Thrown inside the transaction when a source is no longer free to be consolidated: it is not
// a std::exception, so the save's routine rolls back and lets it through without a message of
// its own.
struct FuenteNoLibre {
    qint32 folio;
};

// Takes a Decimal as it is and reads any other type through its text. Null, invalid or unreadable
// values count as 0, so the sums and comparisons in Productos need no special case.
Decimal decimal(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    if (v.isNull() || !v.isValid()) return Decimal(0);
    return Decimal::parse(v.toString()).value_or(Decimal(0));
}

QString hoyTexto(const QDateTime& momento)
{
    return momento.date().toString(QStringLiteral("yyyyMMdd"));
}
// Seconds are dropped: 15 March 2024 at 14:37:52 gives "20240315 14:37:00", while hoyTexto gives
// "20240315" for the date columns.
QString momentoTexto(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("yyyyMMdd HH:mm")) + QStringLiteral(":00");
}

// For 3 it gives "?, ?, ?". For 0 it gives an empty text, and "IN ()" is not valid SQL in general,
// so the caller must rule out an empty list first, as Productos does.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

} // namespace

// Condicion gathers each term together with its values, so the order of the calls sets the order
// of the bound values and terms can be added without counting placeholders.
Autorizacion::Consulta ConsultaCandidatos(const FiltroCandidatos& f, const db::Dialect& dialecto)
{
    Autorizacion::Condicion c;
    c.Agrega(QStringLiteral("SMSC_Concentrado = 0"));
    c.EnLista(QStringLiteral("SMSC_Tipo1SolMA"), f.tipos);
    // These two situations, with the unmarked and unordered terms, are what Genera asks again of
    // each source when it marks it. A change here needs the same change in that UPDATE, or the
    // list would offer requests that the generation refuses.
    c.EnLista(QStringLiteral("SMSC_Situacion"), {2, 5});
    c.RangoFechas(QStringLiteral("SMSC_FechaSituac"), f.desde, f.hasta);
    c.RangoHoras(dialecto, QStringLiteral("SMSC_HoraSituac"), f.horaDesde, f.horaHasta);
    c.Unidad(f.direccion, f.departamento, f.subDireccion);
    c.Agrega(QStringLiteral("SMSC_FolioORC = 0"));
    c.PersonaPrefijo(QStringLiteral("SMSC_Recibio"), f.persona);
    if (f.agrupador > 0) c.Agrega(QStringLiteral("AGP_Clave = ?"), {f.agrupador});
    // The folio breaks ties between requests whose situation changed at the same moment, so the
    // list keeps a stable order.
    return {QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE ") + c.Texto() +
                QStringLiteral(" ORDER BY SMSC_HoraSituac, SMSC_Consecutivo"),
            c.Valores()};
}

// Borrows the row texts of the purchasing list and picks them by column name, so both lists show a
// request alike. The positions must follow ColumnaCandidato. The "0" for "Incluir" makes every
// candidate start unmarked.
QStringList TextosCandidato(const db::Recordset& rs)
{
    const QStringList fila = Autorizacion::TextosRenglon(rs, Autorizacion::Lista::Compras);
    return {fila.at(Autorizacion::ColSolicitud),
            fila.at(Autorizacion::ColFecha),
            fila.at(Autorizacion::ColFechaSit),
            fila.at(Autorizacion::ColHora),
            fila.at(Autorizacion::ColTipo),
            fila.at(Autorizacion::ColSituacion),
            fila.at(Autorizacion::ColConsecCompras),
            QStringLiteral("0"),
            fila.at(Autorizacion::ColAtiende).trimmed(),
            fila.at(Autorizacion::ColObservaciones).trimmed()};
}

QStringList EncabezadosCandidatos()
{
    return {QStringLiteral("Solicitud"),
            QStringLiteral("Fecha Sol."),
            QStringLiteral("Fecha Aut."),
            QStringLiteral("Hora"),
            QStringLiteral("Tipo"),
            QStringLiteral("Sit."),
            QStringLiteral("Con.Com."),
            QStringLiteral("Incluir"),
            QStringLiteral("Atendiendo solicitud"),
            QStringLiteral("O b s e r v a c i o n e s")};
}

QList<int> AnchosCandidatos()
{
    // One width per entry of ColumnaCandidato, in its order. A new column needs an entry here, in
    // EncabezadosCandidatos and in TextosCandidato.
    return {900, 1245, 1245, 600, 750, 700, 900, 700, 2400, 5000};
}

// Sums the lines of all the sources by product in one query. The conditions on the stock stand in
// the ON of the left join, not in the WHERE, so a product without a stock row for this company
// stays in the list with 0 in stock.
QList<Producto> Productos(db::Connection& cnn, const QList<qint32>& fuentes)
{
    QList<Producto> productos;
    if (fuentes.isEmpty()) return productos;
    // The company goes first because its placeholder, in the join, comes before those of the IN
    // list.
    QVariantList valores{gEmpClave};
    for (qint32 f : fuentes)
        valores << f;
    // Period 999999 of warehouse 0 is the present stock of all warehouses.
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT S.PRD_Codigo, P.PRD_Descripcion, COALESCE(E.EXI_ExistenciaActual, 0) AS Existencia, "
                       "U.UNI_Descripcion, SUM(S.SMSD_Cantidad) AS Solicitado "
                       "FROM COM_SolicMaterialD S "
                       "INNER JOIN GEN_Producto P ON S.PRD_Codigo = P.PRD_Codigo "
                       "INNER JOIN GEN_Unidad U ON P.PRD_UnidadCompra = U.UNI_Clave "
                       "LEFT JOIN INV_Existencias E ON S.PRD_Codigo = E.PRD_Codigo AND E.EXI_AAAAMMProceso = 999999 "
                       "AND E.ALM_Clave = 0 AND E.EMP_Clave = ? "
                       "WHERE S.SMSC_Consecutivo IN (") +
            marcas(fuentes.size()) +
            QStringLiteral(") GROUP BY S.PRD_Codigo, P.PRD_Descripcion, E.EXI_ExistenciaActual, U.UNI_Descripcion "
                           "ORDER BY S.PRD_Codigo"),
        valores);
    for (; !rs.eof(); rs.moveNext()) {
        Producto p;
        p.codigo = NzTexto(rs.value(0));
        p.descripcion = NzTexto(rs.value(1));
        p.existencia = decimal(rs.value(2));
        p.unidad = NzTexto(rs.value(3));
        p.solicitados = decimal(rs.value(4));
        const Decimal diferencia = p.Diferencia();
        // Only a shortage is ordered. With 10 requested and 4 in stock the difference is -6 and 6
        // are ordered; with 15 in stock it is +5 and nothing is. A stock of -2 raises the order to
        // 12.
        p.pedir = diferencia < Decimal(0) ? Decimal(0) - diferencia : Decimal(0);
        productos << p;
    }
    return productos;
}

QString ListaElegida(const QList<qint32>& fuentes)
{
    QStringList folios;
    for (qint32 f : fuentes)
        folios << QString::number(f);
    return u'(' + folios.join(QStringLiteral(", ")) + u')';
}

bool ImprimeProductos(const QList<Producto>& productos, PrinterControl& impresora, const QString& titulo)
{
    if (productos.isEmpty()) {
        MsgBox(QStringLiteral("Aviso: No se encontraron registros por mostrar"), vbInformation, titulo);
        return false;
    }
    QList<PrintValues> renglones;
    // The order of the values must match the column headings below and the four quantity masks:
    // requested, stock, difference, to order.
    for (const Producto& p : productos)
        renglones << PrintValues{p.codigo,     p.descripcion,  p.unidad, p.solicitados,
                                 p.existencia, p.Diferencia(), p.pedir};
    ImprimeLista(impresora, QString(76, u' ') + QStringLiteral("- - - - - -   C  A  N  T  I  D  A  D   - - - - - -"),
                 QStringLiteral("Codigo      D e s c r i p c i ó n                             "
                                "Unidad        Solicitados   Existencia   Diferencia        Pedir"),
                 47, QStringLiteral("###,##0.000  ###,##0.000  ###,##0.000  ###,##0.000"), renglones);
    return true;
}

// Both callers rule out an empty list first. Each row must hold three texts and then as many
// quantities as mascaraCantidades has masks, since values are matched to the mask by position.
void ImprimeLista(PrinterControl& impresora, const QString& encabezadoCantidades, const QString& encabezadoColumnas,
                  int anchoDescripcion, const QString& mascaraCantidades, const QList<PrintValues>& renglones)
{
    const QString margen(5, u' ');
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.Titulo(QStringLiteral("PRODUCTOS DEL CONCENTRADO A GENERAR"));
    impresora.AgregaEncabezado(margen + encabezadoCantidades);
    impresora.AgregaEncabezado(margen + encabezadoColumnas);
    impresora.AgregaEncabezado(margen + QString(126, u'-'));
    // A pair of backslashes frames a text field and counts in its width: 10 blanks between them
    // make a code field of 12. With a description of 47 the texts and gaps take 12 + 49 + 1 + 13 +
    // 1 = 76, and four quantities with their gaps take 50, which fills the 126 dashes of the rule.
    // Changing one width means changing the headings, the rule and the other caller's figures too.
    const QString mascara = margen + u'\\' + QString(10, u' ') + QStringLiteral("\\\\") +
                            QString(anchoDescripcion, u' ') + QStringLiteral("\\ \\") + QString(11, u' ') +
                            QStringLiteral("\\ ") + mascaraCantidades;
    for (const PrintValues& r : renglones)
        impresora.ImprimeUsingValores(mascara, r);
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QString(15, u' ') + QStringLiteral("TOTAL DE REGISTROS: ") +
                           QString::number(renglones.size()));
    impresora.SaltoPagina();
    impresora.FinReporte();
}

// Only a proposal: nothing is reserved, and another workstation may store the same folio before
// the generation does.
qint32 FolioPropuesto(db::Connection& cnn)
{
    const qint32 inicial = Parametros.PAR_FolioInicialSMS;
    const db::Recordset rs = cnn.execute(QStringLiteral("SELECT COALESCE(MAX(SMSC_Consecutivo), 0) + 1 AS FOLIO FROM "
                                                        "COM_SolicMaterialC WHERE SMSC_Consecutivo >= ?"),
                                         {inicial});
    // With no request stored from the initial folio on, the query gives 1 and the initial folio
    // wins. With 5000 as initial folio and 5012 the highest stored, the result is 5013.
    return rs.eof() ? inicial : std::max<qint32>(inicial, qint32(rs.value(0).toLongLong()));
}

bool AvisaFalloDeFolio(const std::exception& e)
{
    const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
    // A missing table is the one error that returns true. Any other is shown with its number and
    // text, and false lets the window stay.
    if (error.numero == GLOBALES::ejecucion::TablaNoEncontrada) {
        MsgBox(QStringLiteral("No se encuentran los DATOS DE CONTABILIDAD o la BASE DE DATOS que se estableció no "
                              "es de Brelith, entre al menú DATOS GENERALES - EMPRESA y especifique la base de "
                              "datos..."),
               vbCritical, QStringLiteral("ERROR"));
        return true;
    }
    MsgBox(QStringLiteral("Proc: SiguienteDOCTO: %1 %2").arg(error.numero).arg(error.descripcion), vbCritical,
           QStringLiteral("ERROR-3"));
    return false;
}

// Works in two stages. The header and the rows are first built in memory in doc; then escribe, run
// by the save's routine inside its transaction, stores them, obtains the purchasing number and
// marks the sources. An exception in escribe undoes the whole.
Resultado Genera(db::Connection& cnn, const Generacion& g, qint32 folio,
                 const std::function<void(qint32, qint32)>& avisoFolio)
{
    Resultado resultado;
    // Read once, so the dates and hours of the header and the rows agree even when the generation
    // runs across midnight.
    const QDateTime momento = g.momento.isValid() ? g.momento : QDateTime::currentDateTime();
    const QString hoy = hoyTexto(momento);
    const QString ahora = momentoTexto(momento);

    cCuerpoDetalle doc;
    doc.TablaCuerpo = QStringLiteral("COM_SolicMaterialC");
    doc.TablaDetalle = QStringLiteral("COM_SolicMaterialD");
    doc.RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                           QStringLiteral("GEN_Producto"));
    doc.INICIALIZA(cnn);
    doc.RelacionaFK(QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), QStringLiteral("GEN_DirecDepa"),
                    QStringLiteral("DYD_TitularDD"));
    doc.CampoFOLIOCuerpo = QStringLiteral("SMSC_Consecutivo");
    doc.CampoORDENDetalle = QStringLiteral("SMSD_Renglon");
    doc.Restaura();
    // Sets the value in memory only; the database sees it when escribe stores the document.
    const auto campo = [&doc](const char* nombre, const QVariant& valor) {
        doc.Campo(QString::fromLatin1(nombre)).ValorActual = valor;
    };
    campo("SMSC_Consecutivo", folio);
    campo("Usuario_ID", gUsuarioID);
    for (const char* fecha : {"SMSC_FechaSolMA", "SMSC_FechaElab", "SMSC_FechaSituac", "SMSC_FechaREC"})
        campo(fecha, hoy);
    campo("SMSC_HoraSolMA", ahora);
    campo("SMSC_HoraElab", ahora);
    campo("SMSC_HoraSituac", ahora);
    campo("SMSC_HoraREC", ahora);
    campo("SMSC_Tipo1SolMA", 1);
    campo("SMSC_Tipo2SolMA", 2);
    campo("PRO_Clave", 0);
    // The unit, the use and the warehouse come from the company's parameters, not from the
    // sources, which may belong to different directorates.
    campo("DYD_ClaveDire", Parametros.PAR_CONClaveDire);
    campo("SDD_ClaveSubDire", Parametros.PAR_CONClaveSubDire);
    campo("DYD_ClaveDepa", Parametros.PAR_CONClaveDepa);
    campo("TOD_Clave", Parametros.PAR_CONUsarEn);
    // The warehouse the consolidation is delivered to: a warehouse key, as every request's.
    campo("SMSC_ParaUsoEn", Parametros.PAR_CONEntregarEn);
    campo("ALM_Clave", Parametros.PAR_CONEntregarEn);
    for (const char* texto : {"SMSC_TitularDire", "SMSC_TitularDepa", "SMSC_ObsDirector", "SMSC_NombreSD",
                              "SMSC_TitularSD", "SMSC_CuentaMayor", "SMSC_CentroCosto", "SMSC_Recibio", "SMSC_Estatus"})
        campo(texto, QString());
    // Cut at 255 characters. The opening takes 33 and each six-digit folio with its separator 8,
    // so with 30 sources the last two are missing from the text. The full list is the set of
    // requests that carry this folio in SMSC_FolioConcentra; do not rebuild it from the
    // observations.
    campo("SMSC_Observaciones",
          (QStringLiteral("CONCENTRADO DE LAS SOLICITUDES: ") + ListaElegida(g.fuentes)).left(255));
    // One of the two situations that the candidate list takes as authorised.
    campo("SMSC_Situacion", 2);
    // Stays 0 until EntregaACompras is called inside the transaction.
    campo("SMSC_ConsecCOM", 0);
    campo("SMSC_FolioORC", 0);
    campo("SMSC_ValidaPresupuesto", 1);
    campo("SMSC_GSR", 0);
    campo("AGP_Clave", g.agrupador);

    int renglon = 0;
    for (const Producto& p : g.productos) {
        // Skipped before the counter moves, so the row numbers have no gaps: products to order in
        // quantities 6, 0 and 2 become rows 1 and 2, under the keys "Row1" and "Row2".
        if (p.codigo.trimmed().isEmpty() || p.pedir <= Decimal(0)) continue;
        const QString clave = QStringLiteral("Row%1").arg(++renglon);
        doc.AgregaDetalle(clave);
        const auto linea = [&](const char* nombre, const QVariant& valor) {
            doc.SetCampoDetalle(clave, QString::fromLatin1(nombre), valor);
        };
        // A local copy, because the row takes the code as ValidaCodigoNiveles leaves it, while the
        // product in g stays as it was.
        QString codigo = p.codigo.trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        linea("SMSC_FechaSolMA", hoy);
        linea("SMSD_Renglon", renglon);
        linea("PRD_Codigo", codigo);
        linea("SMSD_Descripcion", p.descripcion.trimmed());
        linea("SMSD_Cuenta", QStringLiteral("SC"));
        linea("SMSD_CCostos", QStringLiteral("SC"));
        for (const char* vacio : {"SMSD_Partida", "SMSD_Marca"})
            linea(vacio, QString());
        for (const char* cero : {"SMSD_SubCta", "SMSD_SSubCta", "SMSD_SSSubCta"})
            linea(cero, 0);
        linea("SMSD_UnidadM", p.unidad.trimmed().left(8));
        for (const char* cero :
             {"SMSD_TiempoENT", "SMSD_PrecioUNITARIO", "SMSD_Importe", "SMSD_Impuesto", "SMSD_Total"})
            linea(cero, 0);
        // The quantity is what is to be ordered, not the sum requested, so the new request may ask
        // for less than its sources together. It travels as a Decimal, without passing through a
        // floating-point number.
        linea("SMSD_Cantidad", QVariant::fromValue(p.pedir));
        linea("SMSD_Estatus", QStringLiteral("X"));
    }

    cCampo& campoFolio = doc.Campo(QStringLiteral("SMSC_Consecutivo"));
    const auto escribe = [&] {
        // Read from the field each time escribe runs, not taken from the parameter: the save's
        // routine may have moved the folio, and the rows and marks below must carry the one that
        // is stored.
        const qint32 nuevo = qint32(campoFolio.ValorActual.toLongLong());
        // Clears any rows already stored under this number, so the consolidation ends with just
        // those built above.
        cnn.execute(QStringLiteral("DELETE FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ?"), {nuevo});
        doc.GuardaEnTransaccion();
        // Shares the transaction with the document, so a source that turns out to be taken undoes
        // this step too. The number is already in resultado by then; it counts only when estado
        // ends as Generada.
        resultado.consecutivoCompras = SolicitudMaterial::EntregaACompras(cnn, nuevo, 0);
        // Each source is taken only while it is still what the list offered: another workstation
        // that consolidated it or ordered it meanwhile has left it otherwise.
        for (qint32 fuente : g.fuentes) {
            const db::Recordset hecho = cnn.execute(
                QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Concentrado = 1, SMSC_FolioConcentra = ? "
                               "WHERE SMSC_Consecutivo = ? AND SMSC_Concentrado = 0 AND SMSC_FolioORC = 0 "
                               "AND SMSC_Situacion IN (2, 5)"),
                {nuevo, fuente});
            // The folio picks the request and the other terms test that it is still free, so a
            // count of 0 means it changed. With sources 12, 15 and 18, if 15 was ordered
            // meanwhile, the mark just put on 12 is undone as well and 15 is named. A folio
            // repeated in the list also stops here, because its first pass has already marked it.
            if (hecho.recordsAffected() != 1) throw FuenteNoLibre{fuente};
        }
    };
    try {
        // On false estado still holds its initial Fallo, and the failure has already been reported
        // by the routine.
        if (!DocumentoCaptura::GuardaEnTransaccion(cnn, doc, true, escribe, avisoFolio)) return resultado;
    } catch (const FuenteNoLibre& tomada) {
        resultado.estado = Resultado::FuenteTomada;
        resultado.fuenteTomada = tomada.folio;
        return resultado;
    }
    resultado.estado = Resultado::Generada;
    // Taken from the field, which holds the folio really stored, and not from the parameter.
    resultado.folio = qint32(campoFolio.ValorActual.toLongLong());
    return resultado;
}

// Runs in three steps: settle the folio, call Genera, and tell the user the outcome. The folio may
// move in either of the first two, so callers must use the one in the result and not the one they
// proposed.
Resultado GeneraConcentrado(const Generacion& g, qint32 folioPropuesto, const QString& titulo)
{
    qint32 folio = folioPropuesto;
    try {
        // The folio this workstation held for a request goes; the proposal moves past the
        // folios stored meanwhile.
        QString nada;
        GLOBALES::ReservaFolio(nada, false, 1, kClaseFolio);
        // Serves just to say which table and column hold the folios; it is neither initialised nor
        // saved.
        cCuerpoDetalle cabecera;
        cabecera.TablaCuerpo = QStringLiteral("COM_SolicMaterialC");
        cabecera.CampoFOLIOCuerpo = QStringLiteral("SMSC_Consecutivo");
        const qint32 libre = DocumentoCaptura::FolioLibre(gCnn, cabecera, folio);
        if (libre != folio) {
            MsgBox(QStringLiteral("Este Documento se registrará con el folio [ %1 ] debido a que el folio Anterior "
                                  "[ %2 ] ya fue utilizado por otro usuario")
                       .arg(libre)
                       .arg(folio));
            folio = libre;
        }
    } catch (const std::exception& e) {
        // A failure here is reported but does not stop the generation: folio keeps the proposed
        // value, and the save still moves it if another workstation has stored it.
        GLOBALES::ManejaErrorADO(e);
    }
    Resultado r;
    try {
        // Tells of a move that happens during the save itself, after the check above, so the user
        // may see this notice twice with different folios.
        r = Genera(gCnn, g, folio, [](qint32 anterior, qint32 nuevo) {
            MsgBox(QStringLiteral("Este Documento se registrará con el folio [ %1 ] debido a que el folio Anterior "
                                  "[ %2 ] ya fue utilizado por otro usuario")
                       .arg(nuevo)
                       .arg(anterior));
        });
    } catch (const std::exception& e) {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Proc: GuardaDATOS, Error número: %1: %2").arg(error.numero).arg(error.descripcion),
               vbInformation, titulo);
        GLOBALES::ManejaErrorADO(e);
        // The exception left Genera before r was assigned, so r still holds the defaults: estado
        // Fallo and folio 0.
        return r;
    }
    switch (r.estado) {
    case Resultado::Generada:
        // Recorded only for a stored consolidation, with the folio it finally got.
        GLOBALES::RecordTrace(GLOBALES::bitacora::ConcentradoSolicitudes, GLOBALES::bitacora::Alta,
                              QStringLiteral("Concentrado Solicitudes No.: ") + QString::number(r.folio));
        MsgBox(QStringLiteral("El folio de la solicitud QUEDO con el NUMERO ") + QString::number(r.folio) +
                   QStringLiteral(", tome nota por favor..."),
               vbInformation, QStringLiteral("ADVERTENCIA"));
        break;
    case Resultado::FuenteTomada:
        // Zero-filled to 6 as in the candidate list, so that request 152 can be found there as
        // 000152.
        MsgBox(QStringLiteral("La solicitud ") + GLOBALES::RellenaCeros(r.fuenteTomada, 6) +
                   QStringLiteral(" ya fue concentrada o atendida en otra estación mientras se preparaba este "
                                  "concentrado; no se generó nada. Vuelva a ver las solicitudes..."),
               vbInformation, titulo);
        break;
    case Resultado::Fallo:
        // No message here: Genera returns this state when the save's routine has already reported
        // the failure.
        break;
    }
    return r;
}

} // namespace talvero::Concentrado
