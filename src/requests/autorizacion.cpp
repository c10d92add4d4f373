/*
 * Builds and presents the lists of material requests for the sub-directorate, the directorate and
 * purchasing, and answers questions about a single request. ValidaFiltro checks the user's filter,
 * ConsultaLista turns it into SQL with bound values through Condicion, and TextosRenglon makes
 * each record into grid texts. RechazaAutorizadaOCancelada later reads those texts back by column,
 * so the column order is shared by the rows, the headings, the widths and the Col constants.
 * ConsultaLista does not repeat the checks, so ValidaFiltro has to run first.
 */
#include "requests/autorizacion.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "requests/textos_solicitud.h"

namespace talvero::Autorizacion {

using namespace TextosSolicitud;

// Terms and values are kept in two parallel lists and placeholders are matched by position, so a
// term must be added together with its values and in the same order. Terms are later joined with
// AND; one that contains OR has to bring its own brackets.
void Condicion::Agrega(const QString& termino, const QVariantList& valores)
{
    terminos_ << termino;
    valores_ << valores;
}

// One placeholder per value: {4, 5} on SMSC_Situacion gives "SMSC_Situacion IN (?, ?)". An empty
// list adds no term, which means no restriction rather than no rows, and avoids the invalid "IN
// ()".
void Condicion::EnLista(const QString& columna, const QList<int>& valores)
{
    if (valores.isEmpty()) return;
    QStringList marcas;
    for (int v : valores) {
        marcas << QStringLiteral("?");
        valores_ << v;
    }
    terminos_ << columna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + u')';
}

// The upper limit is exclusive and one day later: when HastaAbierto yields 3 March, the bound
// value is 4 March 00:00, so 3 March 18:30 is included and 4 March 00:00 is not.
void Condicion::RangoFechas(const QString& columna, const QDate& desde, const QDate& hasta)
{
    // From the first day's start to the end of the last: a moment stored with its hour still
    // counts on its day.
    Agrega(u'(' + columna + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" < ?)"),
           {QDateTime(DesdeAbierto(desde), QTime(0, 0)), QDateTime(HastaAbierto(hasta).addDays(1), QTime(0, 0))});
}

// Time is compared as the number hour * 100 + minute, so 14:05 is 1405 whatever date is stored
// with it. Both ends are included and seconds are ignored, hence 14:05:59 still fits a range
// ending at 14:05. The start must not exceed the end, since BETWEEN 2200 AND 600 matches nothing.
void Condicion::RangoHoras(const db::Dialect& dialecto, const QString& columna, const QString& desde,
                           const QString& hasta)
{
    const QString hhmm = u'(' + dialecto.datePart(QStringLiteral("hour"), columna) + QStringLiteral(" * 100 + ") +
                         dialecto.datePart(QStringLiteral("minute"), columna) + u')';
    Agrega(hhmm + QStringLiteral(" BETWEEN ? AND ?"), {HoraHHMM(desde, 0), HoraHHMM(hasta, 2359)});
}

void Condicion::Unidad(qint32 direccion, qint64 departamento, qint32 subDireccion, const QString& prefijo)
{
    // Department and sub-directorate narrow a directorate, so without one they are ignored as
    // well. Zero or a negative key in either of them means no restriction.
    if (direccion <= 0) return;
    Agrega(prefijo + QStringLiteral("DYD_ClaveDire = ?"), {direccion});
    if (departamento > 0) Agrega(prefijo + QStringLiteral("DYD_ClaveDepa = ?"), {departamento});
    if (subDireccion > 0) Agrega(QStringLiteral("SDD_ClaveSubDire = ?"), {subDireccion});
}

// Upper case on both sides makes the search ignore case, and the ESCAPE clause is needed for the
// backslashes that PatronComienza adds. A blank name adds no term.
void Condicion::PersonaPrefijo(const QString& columna, const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    if (limpio.isEmpty()) return;
    Agrega(QStringLiteral("UPPER(") + columna + QStringLiteral(") LIKE ? ESCAPE '\\'"), {PatronComienza(limpio)});
}

// The text is placed straight after WHERE, so an empty condition must still be a valid one; "1 =
// 1" lets every row through.
QString Condicion::Texto() const
{
    return terminos_.isEmpty() ? QStringLiteral("1 = 1") : terminos_.join(QStringLiteral(" AND "));
}

// Wildcards typed by the user are taken literally: "a_5%" becomes "A\_5\%%", where only the last
// percent sign is a wildcard. The backslash is escaped too, or it would change the meaning of the
// character after it.
QString PatronComienza(const QString& texto)
{
    QString patron;
    for (QChar c : texto.toUpper()) {
        if (c == u'%' || c == u'_' || c == u'\\') patron += u'\\';
        patron += c;
    }
    return patron + u'%';
}

// Stops at the first thing missing, so the user gets one message at a time, and the result tells
// the caller which part of the filter to complete. The purchasing list needs only one of its two
// acceptance marks; directorate and situations are not required there.
Falta ValidaFiltro(const FiltroLista& f)
{
    if (f.lista == Lista::Compras) {
        if (f.sinAceptar || f.aceptadas) return Falta::Ninguna;
        MsgBox(QStringLiteral("Debe de seleccionar \"SIN ACEPTAR\" y/o \"ACEPTADAS\", Verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        return Falta::Aceptacion;
    }
    const QString titulo =
        f.lista == Lista::SubDireccion ? QStringLiteral("SUBDIRECCION") : QStringLiteral("DIRECCION");
    if (f.direccion < 1) {
        MsgBox(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION para poder hacer consultas..."),
               vbInformation, titulo);
        return Falta::Direccion;
    }
    if (f.lista == Lista::SubDireccion && f.subDireccion < 1) {
        MsgBox(QStringLiteral("Debe de especificar la CLAVE de la SUBDIRECCION para poder hacer consultas..."),
               vbInformation, titulo);
        return Falta::SubDireccion;
    }
    if (f.situaciones.isEmpty()) {
        MsgBox(QStringLiteral("Debe de especificar al menos una situación (En valoración, Aut. subdirección, "
                              "Cancelada o Rechazada)\npara poder hacer consultas..."),
               vbInformation, titulo);
        return Falta::Situacion;
    }
    return Falta::Ninguna;
}

// Each call on the condition appends its placeholders and values together, so terms may be added
// or moved here without renumbering anything.
Consulta ConsultaLista(const FiltroLista& f, const db::Dialect& dialecto)
{
    Condicion c;
    c.EnLista(QStringLiteral("SMSC_Tipo1SolMA"), f.tipos);
    c.EnLista(QStringLiteral("SMSC_Situacion"), f.situaciones);
    c.RangoFechas(QStringLiteral("SMSC_FechaSituac"), f.desde, f.hasta);
    c.RangoHoras(dialecto, QStringLiteral("SMSC_HoraSituac"), f.horaDesde, f.horaHasta);
    c.Unidad(f.direccion, f.departamento, f.subDireccion);
    // With its sub-directorate box shown and ticked, the directorate list keeps the requests of
    // a sub-directorate only once the sub-directorate authorised them; a request without one
    // passes whatever its situation.
    if (f.lista == Lista::Direccion && f.subDireccionesVisible && f.situaciones.contains(5))
        c.Agrega(QStringLiteral("(SMSC_Situacion = 5 OR SDD_ClaveSubDire = -1)"));
    if (f.lista == Lista::Compras) {
        // With both marks ticked no term is added. That is not merely the sum of the two single
        // cases: a request with SMSC_FolioORC at 0 but SMSC_Concentrado at 1 fits neither and
        // appears only when both are ticked.
        if (f.sinAceptar && !f.aceptadas)
            c.Agrega(QStringLiteral("(SMSC_FolioORC = 0 AND SMSC_Concentrado = 0)"));
        else if (f.aceptadas && !f.sinAceptar)
            c.Agrega(QStringLiteral("SMSC_FolioORC > 0"));
        c.PersonaPrefijo(QStringLiteral("SMSC_Recibio"), f.persona);
    }
    // Rows are sorted by the situation's time first and by request number within equal times. All
    // columns are selected because TextosRenglon reads them by name.
    return {QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE ") + c.Texto() +
                QStringLiteral(" ORDER BY SMSC_HoraSituac, SMSC_Consecutivo"),
            c.Valores()};
}

// Produces ten texts, plus an eleventh with the sub-directorate key in the directorate list.
// Encabezados and Anchos add their extra entry under the same test, so a new column has to be
// added in all three.
QStringList TextosRenglon(const db::Recordset& rs, Lista lista)
{
    using MenuModulo::NzLargo;
    using MenuModulo::NzTexto;
    const QDateTime fechaSit = MenuModulo::NzFecha(rs.value(QStringLiteral("SMSC_FechaSituac")));
    // An invalid date or one before 2000 is treated as no situation date; date and hour are then
    // both shown as a blank.
    const bool conSituacion = fechaSit.isValid() && fechaSit.date() >= QDate(2000, 1, 1);
    const qint32 subDireccion = NzLargo(rs.value(QStringLiteral("SDD_ClaveSubDire")));
    QString situacion = SituacionCorta(NzLargo(rs.value(QStringLiteral("SMSC_Situacion"))));
    // The directorate sees a request without sub-directorate as past that step.
    if (lista == Lista::Direccion && subDireccion == -1) situacion = SituacionCorta(5);
    QStringList fila{
        GLOBALES::RellenaCeros(NzLargo(rs.value(QStringLiteral("SMSC_Consecutivo"))), 6),
        FechaMes(MenuModulo::NzFecha(rs.value(QStringLiteral("SMSC_FechaSolMA"))).date()),
        conSituacion ? FechaMes(fechaSit.date()) : QStringLiteral(" "),
        conSituacion ? Hora(MenuModulo::NzFecha(rs.value(QStringLiteral("SMSC_HoraSituac")))) : QStringLiteral(" "),
        TipoCorto(NzLargo(rs.value(QStringLiteral("SMSC_Tipo1SolMA")))),
        situacion,
        QString::number(NzLargo(rs.value(QStringLiteral("SMSC_ConsecCOM")))),
        QString::number(NzLargo(rs.value(QStringLiteral("SMSC_FolioORC")))),
        NzTexto(rs.value(QStringLiteral("SMSC_Recibio"))),
        NzTexto(rs.value(QStringLiteral("SMSC_Observaciones"))),
    };
    // The raw key is kept, -1 included, so the row still tells a request without sub-directorate
    // even though its situation text has been replaced.
    if (lista == Lista::Direccion) fila << QString::number(subDireccion);
    return fila;
}

QStringList Encabezados(Lista lista)
{
    QStringList h{QStringLiteral("Solicitud"),
                  QStringLiteral("Fecha Sol."),
                  lista == Lista::Compras ? QStringLiteral("Fecha Aut.") : QStringLiteral("Fecha Sit."),
                  QStringLiteral("Hora"),
                  QStringLiteral("Tipo"),
                  QStringLiteral("Sit."),
                  QStringLiteral("Con.Com."),
                  QStringLiteral("Ord.Com."),
                  QStringLiteral("Atendiendo solicitud"),
                  QStringLiteral("O b s e r v a c i o n e s")};
    // The extra column has an empty heading, but it must exist to keep headings and row texts the
    // same length.
    if (lista == Lista::Direccion) h << QString();
    return h;
}

QList<int> Anchos(Lista lista)
{
    QList<int> a{825, 1245, 1245, 600, 600, 600, 900, 900, 1935, 6000};
    if (lista == Lista::Direccion) a << 300;
    return a;
}

// True means the request is refused and the user has already been told. The row's texts are used
// as shown, and value() gives an empty string for a column the row lacks, so a short row does not
// fail here.
bool RechazaAutorizadaOCancelada(db::Connection& cnn, const QStringList& fila)
{
    const QString situacion = fila.value(ColSituacion).toUpper();
    // Authorisation alone does not refuse the request; a purchasing number or an order number
    // above zero must exist too. "Aut.S." in capitals is "AUT.S.", which does not contain "AUTO",
    // so the sub-directorate's approval is not caught by this test.
    if (situacion.contains(QStringLiteral("AUTO")) && (MenuModulo::ValLargo(fila.value(ColConsecCompras)) > 0 ||
                                                       MenuModulo::ValLargo(fila.value(ColOrdenCompra)) > 0)) {
        MsgBox(QStringLiteral("Esa solicitud YA está marcada como AUTORIZADA y se realizaron gestiones de compra..."),
               vbCritical, QStringLiteral("AUTORIZADA"));
        return true;
    }
    bool cancelada = situacion.contains(QStringLiteral("CANC"));
    if (!cancelada) {
        // A request without sub-directorate shows "Aut.S." in the directorate list whatever its
        // situation: the stored situation decides.
        const db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT SMSC_Situacion FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
                        {MenuModulo::ValLargo(fila.value(ColSolicitud))});
        // Situation 4 is the cancelled one. A request no longer in the table counts as not
        // cancelled.
        cancelada = !rs.eof() && MenuModulo::NzLargo(rs.value(0)) == 4;
    }
    if (cancelada) {
        MsgBox(QStringLiteral("Esa solicitud está marcada como CANCELADA, Verifique..."), vbCritical,
               QStringLiteral("CANCELADA"));
        return true;
    }
    return false;
}

// The join finds a row only if the request exists and its directorate has an entry in
// GEN_SubDirecDepa, so false covers an unknown folio as well. One row is enough to answer, hence
// the LIMIT.
bool DireccionTieneSubdirecciones(db::Connection& cnn, qint32 folio)
{
    return !cnn.execute(QStringLiteral("SELECT C.DYD_ClaveDire FROM COM_SolicMaterialC C INNER JOIN GEN_SubDirecDepa S "
                                       "ON C.DYD_ClaveDire = S.SDD_ClaveDire WHERE C.SMSC_Consecutivo = ? LIMIT 1"),
                        {folio})
                .eof();
}

// Same question as DireccionTieneSubdirecciones, for a caller that already has the directorate's
// key instead of a folio.
bool TieneSubdirecciones(db::Connection& cnn, qint32 direccion)
{
    return !cnn.execute(QStringLiteral("SELECT SDD_ClaveSubDire FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ? LIMIT 1"),
                        {direccion})
                .eof();
}

namespace {

struct UnidadDeSolicitud {
    qint32 direccion = 0;
    qint64 departamento = 0;
};
// Empty when the request does not exist, which keeps that case apart from a stored key of 0. Both
// public lookups below rely on this difference.
std::optional<UnidadDeSolicitud> unidadDe(db::Connection& cnn, qint32 folio)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT DYD_ClaveDire, DYD_ClaveDepa FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"),
        {folio});
    if (rs.eof()) return std::nullopt;
    return UnidadDeSolicitud{MenuModulo::NzLargo(rs.value(0)), rs.value(1).toLongLong()};
}

} // namespace

std::optional<qint32> DireccionDeSolicitud(db::Connection& cnn, qint32 folio)
{
    const std::optional<UnidadDeSolicitud> u = unidadDe(cnn, folio);
    if (!u) return std::nullopt;
    return u->direccion;
}

// When the request is not found the result goes back with its defaults and existe is not set, so
// callers must look at it before using direccion.
ClaveDeSolicitud DireccionDeClave(db::Connection& cnn, qint32 folio, const QString& nombreEmpresa)
{
    ClaveDeSolicitud r;
    const std::optional<UnidadDeSolicitud> u = unidadDe(cnn, folio);
    if (!u) return r;
    r.existe = true;
    r.direccion = u->direccion;
    // Special rule for one company, recognised by part of its name. Every request of directorate
    // 20 sets siempre, but only departments 1 to 6 are moved to directorate 7: department 3
    // returns 7, department 9 stays at 20. The test on 20 has to come before the key is replaced.
    if (nombreEmpresa.contains(QStringLiteral("ZORUMAS DE VELASMO")) && r.direccion == 20) {
        r.siempre = true;
        if (u->departamento >= 1 && u->departamento <= 6) r.direccion = 7;
    }
    return r;
}

} // namespace talvero::Autorizacion
