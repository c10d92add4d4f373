/*
 * Builds the query of the request listing, turns each of its rows into display texts and composes
 * the balloon text of one request's products. TextosRenglon reads the row by position, so it
 * depends on the column order of the SELECT in Consulta. TextoProductos needs neither of them: it
 * reads the request's lines itself and lays them out in one of two widths.
 */
#include "requests/listado.h"

#include "core/db/connection.h"
#include "core/platform/printmask.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "requests/textos_solicitud.h"

namespace talvero::ListadoSolicitudes {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

Autorizacion::Consulta Consulta(const Filtro& f, const db::Dialect& dialecto)
{
    Autorizacion::Condicion c;
    c.EnLista(QStringLiteral("S.SMSC_Situacion"), {2, 5});
    c.RangoFechas(QStringLiteral("S.SMSC_FechaSituac"), f.desde, f.hasta);
    // The whole day, always.
    c.RangoHoras(dialecto, QStringLiteral("S.SMSC_HoraSituac"), QString(), QString());
    c.Unidad(f.direccion, f.departamento, f.subDireccion, QStringLiteral("S."));
    // Department 0 is the directorate's own row in GEN_DirecDepa. The join is an inner one, so a
    // request whose directorate has no such row is not listed.
    return {QStringLiteral("SELECT S.SMSC_Consecutivo, S.SMSC_FechaSolMA, S.SMSC_Observaciones, D.DYD_NombreDD "
                           "FROM COM_SolicMaterialC S INNER JOIN GEN_DirecDepa D ON S.DYD_ClaveDire = D.DYD_ClaveDire "
                           "AND D.DYD_ClaveDepa = 0 WHERE ") +
                c.Texto() + QStringLiteral(" ORDER BY S.SMSC_Consecutivo"),
            c.Valores()};
}

QStringList TextosRenglon(const db::Recordset& rs)
{
    // The last two columns change places here: the query gives observations before the
    // directorate, the list shows the directorate first.
    return {GLOBALES::RellenaCeros(NzLargo(rs.value(0)), 6),
            TextosSolicitud::FechaMes(MenuModulo::NzFecha(rs.value(1)).date()), NzTexto(rs.value(3)),
            NzTexto(rs.value(2))};
}

namespace {

QString nombreUnidad(db::Connection& cnn, qint32 direccion, qint64 departamento)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
    return rs.eof() ? QString() : NzTexto(rs.value(0));
}

QString producto(const QString& codigo, const QString& descripcion)
{
    QString c = codigo.trimmed();
    int modo = 0;
    // The check may rewrite the code, and its answer is ignored: a code it refuses is still shown,
    // as the check left it.
    GLOBALES::ValidaCodigoNiveles(c, modo);
    return c + u'-' + descripcion;
}

} // namespace

QString TextoProductos(db::Connection& cnn, qint32 folio, Globo globo)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT C.DYD_ClaveDire, C.DYD_ClaveDepa, D.PRD_Codigo, D.SMSD_Descripcion, D.SMSD_Cantidad "
                       "FROM COM_SolicMaterialD D INNER JOIN COM_SolicMaterialC C ON C.SMSC_Consecutivo = "
                       "D.SMSC_Consecutivo "
                       "WHERE D.SMSC_Consecutivo = ? ORDER BY D.SMSD_Renglon"),
        {folio});
    if (rs.eof()) return {};
    const int ancho = globo == Globo::Listado ? 75 : 102;
    // The two backslashes count towards the width: 73 spaces between them make a field of 75
    // characters.
    const QString mascara = u'\\' + QString(ancho - 2, u' ') + u'\\';
    const auto linea = [&](const QString& t) {
        return GLOBALES::PrintUSING(mascara, PrintValues{t}, 0) + QStringLiteral("\r\n");
    };
    // Each row repeats the unit from the request's header, so it is read once, from the first row,
    // before the loop moves on.
    const qint32 direccion = NzLargo(rs.value(0));
    const qint64 departamento = rs.value(1).toLongLong();
    QString texto =
        linea(QStringLiteral("AREA: ") + QString::number(direccion) + u'-' + nombreUnidad(cnn, direccion, 0));
    texto += linea(QStringLiteral("DEPTO: ") + QString::number(departamento) + u'-' +
                   nombreUnidad(cnn, direccion, departamento));
    texto += QStringLiteral("\r\n");
    if (globo == Globo::Listado) {
        texto += linea(QStringLiteral("Codigo D e s c r i p c i ó n                       Cantidad"));
        texto += QString(81, u'-') + QStringLiteral("\r\n");
    }
    for (; !rs.eof(); rs.moveNext()) {
        // The description is cut to 65 characters and the code with it to 73, so the quantities
        // start in one column. A 10-character code, the hyphen and 65 characters make 76, of which
        // the last 3 are dropped.
        if (globo == Globo::Listado)
            texto += producto(NzTexto(rs.value(2)), NzTexto(rs.value(3)).left(65)).leftJustified(73, u' ', true) +
                     printmask::formatoNumero(MenuModulo::NzDecimal(rs.value(4)), u"#,##0.00") + QStringLiteral("\r\n");
        else
            texto += linea(producto(NzTexto(rs.value(2)), NzTexto(rs.value(3))));
    }
    return texto;
}

} // namespace talvero::ListadoSolicitudes
