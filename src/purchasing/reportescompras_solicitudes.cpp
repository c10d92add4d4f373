// The request reports: the requests purchasing received (one line per request with the days it
// took to order, or one line per request line), the same without the accounting filters, and
// the global count by directorate with the average days per type.
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

#include <array>
#include <map>
#include <vector>

namespace talvero::ReportesCompras::detalle {

using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

const char kSinSolicitudes[] =
    "No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con esos criterios, Verifique...";

// The request header and line columns the listings print, with what the reference date needs:
// the order's date and its release (read with the rows, not per request).
const char kColumnasSolicitud[] =
    "SELECT SC.SMSC_Consecutivo, SC.SMSC_ConsecCOM, SC.SMSC_FechaSolMA, SC.SMSC_FechaREC, SC.SMSC_Tipo1SolMA, "
    "SC.SMSC_Situacion, SC.SMSC_Recibio, SC.SMSC_FolioORC, SC.SMSC_FolioConcentra, SC.DYD_ClaveDire, "
    "SC.DYD_ClaveDepa, SD.SMSD_Renglon, SD.SMSD_Cuenta, SD.SMSD_CCostos, SD.PRD_Codigo, SD.SMSD_Descripcion, "
    "SD.SMSD_Cantidad, SD.SMSD_PrecioUNITARIO, SD.SMSD_Importe, OC.ORDC_FechaELAB AS FechaOrden, "
    "L.COM_FechaLIBERACION AS FechaLiberacion FROM COM_SolicMaterialC SC INNER JOIN COM_SolicMaterialD SD ON "
    "SC.SMSC_Consecutivo = SD.SMSC_Consecutivo LEFT JOIN COM_OrdenCOMPRA OC ON OC.SMSC_FolioORC = SC.SMSC_FolioORC "
    "AND SC.SMSC_FolioORC > 0 LEFT JOIN COM_LiberacionORDENCOMPRA L ON L.SMSC_FolioORC = SC.SMSC_FolioORC AND "
    "SC.SMSC_FolioORC > 0";

// The order of the listings by the chosen option (line view adds the line number).
QString ordenSolicitudes(int opcion, bool porRenglon)
{
    static const char* const ordenes[] = {
        "SC.SMSC_Consecutivo",
        "SC.SMSC_FechaREC, SC.SMSC_Consecutivo",
        "SD.SMSD_Cuenta, SD.SMSD_CCostos, SC.SMSC_Consecutivo",
        "SD.SMSD_CCostos, SD.SMSD_Cuenta, SC.SMSC_Consecutivo",
        "SC.DYD_ClaveDire, SC.DYD_ClaveDepa, SC.SMSC_Consecutivo",
        "SC.SMSC_Tipo1SolMA, SC.DYD_ClaveDire, SC.DYD_ClaveDepa, SC.SMSC_Consecutivo",
    };
    QString orden = QString::fromLatin1(ordenes[opcion >= 0 && opcion <= 5 ? opcion : 0]);
    if (porRenglon) {
        if (opcion == 1) orden = QStringLiteral("SC.SMSC_FechaSolMA, SC.SMSC_Consecutivo");
        orden += QStringLiteral(", SD.SMSD_Renglon");
    }
    return QStringLiteral(" ORDER BY ") + orden;
}

QString abreviaturaTipo(int tipo)
{
    static const char* const textos[] = {"Ord", "Urg", "Con", "AsO", "AsU"};
    return tipo >= 1 && tipo <= 5 ? QString::fromLatin1(textos[tipo - 1]) : QString();
}

// The description a request prints: the row's, or its rejection or cancellation marker.
QString descripcion(const db::Recordset& rs, int situacion)
{
    if (situacion == 3) return QStringLiteral("** R E C H A Z A D A **");
    if (situacion == 4) return QStringLiteral("** C A N C E L A D A **");
    return NzTexto(rs.value(QStringLiteral("SMSD_Descripcion")));
}

QString fechaDMY(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    return NzFecha(valor).date().toString(QStringLiteral("dd/MM/yy"));
}

// The day a request's processing is measured to: today; the date of its order; for the marks of
// no order, its own receipt; a release after 01/01/1999 wins (completo false: the first two only).
QDateTime fechaReferencia(const db::Recordset& rs, const QDate& hoy, bool completo)
{
    QDateTime referencia(hoy, QTime(0, 0));
    const qint32 folio = NzLargo(rs.value(QStringLiteral("SMSC_FolioORC")));
    const QVariant orden = rs.value(QStringLiteral("FechaOrden"));
    if (folio > 0 && orden.isValid() && !orden.isNull()) referencia = NzFecha(orden);
    if (!completo) return referencia;
    if (folio == 8888888 || folio == 9999999) referencia = NzFecha(rs.value(QStringLiteral("SMSC_FechaREC")));
    const QVariant liberacion = rs.value(QStringLiteral("FechaLiberacion"));
    if (liberacion.isValid() && !liberacion.isNull() && NzFecha(liberacion).date() > QDate(1999, 1, 1))
        referencia = NzFecha(liberacion);
    return referencia;
}

// Whole days from purchasing's receipt to the reference date.
qint64 diasGestion(const db::Recordset& rs, const QDateTime& referencia)
{
    const QDateTime recibida = NzFecha(rs.value(QStringLiteral("SMSC_FechaREC")));
    if (!recibida.isValid() || !referencia.isValid()) return 0;
    return Entero(Decimal(recibida.secsTo(referencia)) / Decimal(86400));
}

// The directorate and department heading lines of the line listings, when they change.
class EncabezadosUnidad {
public:
    EncabezadosUnidad(PrinterControl& imp, const NombresUnidades& nombres) : imp_(imp), nombres_(nombres) {}
    void imprime(qint32 direccion, qint64 departamento)
    {
        imp_.Atributo(11);
        if (!primero_ && direccion == direccion_ && departamento == departamento_) {
            imp_.Atributo(12);
            return;
        }
        if (primero_ || direccion != direccion_)
            imp_.ImprimeLinea(T("Direccion    : ") + GLOBALES::RellenaCeros(direccion, 4) + QStringLiteral(" - ") +
                              (direccion > 0 ? nombres_.Direccion(direccion) : QString()));
        imp_.ImprimeLinea(
            T("Departamento : ") + GLOBALES::RellenaCeros(departamento, 4) + QStringLiteral(" - ") +
            (direccion > 0 && departamento > 0 ? nombres_.Departamento(direccion, departamento) : QString()));
        imp_.Atributo(12);
        primero_ = false;
        direccion_ = direccion;
        departamento_ = departamento;
    }

private:
    PrinterControl& imp_;
    const NombresUnidades& nombres_;
    bool primero_ = true;
    qint32 direccion_ = 0;
    qint64 departamento_ = 0;
};

// The received-requests checks: the types, then the warehouse and the dates (both messages
// when both apply).
bool verificaRecibidas(Contexto& c, QString& condicion, QVariantList& valores, bool conAlmacen, QDate& desde,
                       QDate& hasta)
{
    if (!CondicionTiposFiltro(c, QStringLiteral("SC.SMSC_Tipo1SolMA"), condicion, valores)) return false;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    return VerificaAlmacenYFechas(c, conAlmacen, desde, hasta, vbOKOnly);
}

// The line view of both received-request windows.
Resultado listaRenglones(Contexto& c, db::Recordset& rs, const QDate& desde, const QDate& hasta, bool conImportes)
{
    const NombresUnidades nombres(c.cnn);
    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE SOLICITUDES RECIBIDAS del "), desde, hasta);
    e.pagina = {-1};
    QString larga, corta;
    if (conImportes) {
        e.lineas << T(" # SMS Consec. Fecha   Cuenta") + Blancos(19) + T("CCosto   Codigo") + Blancos(10) +
                        T("Descripción") + Blancos(12) + T("Cantidad Prec. Unit") + Blancos(5) + T("Importe Tipo")
                 << QString(132, u'=');
        larga = T("###### ###### ") + Campo(8) + T(" ") + Campo(24) + T(" ") + Campo(10) + T(" ") + Campo(13) + T(" ") +
                Campo(23) + T(" ###,###  ###,##0.0 #,###,##0.0 ") + Campo(4);
        corta = T("###### ###### ") + Campo(8) + T(" ") + Campo(24) + T(" ") + Campo(10) + T(" ") + Campo(13) + T(" ") +
                Campo(23) + T("  ") + Campo(6) + Blancos(28);
    } else {
        e.lineas << T(" # SMS  Consec. Fecha") + Blancos(5) + T("Codigo") + Blancos(10) + T("Descripción") +
                        Blancos(33) + T("Cantidad  Concentrado  O. Compra  Tipo")
                 << QString(132, u'=');
        larga = T("######  ######  ") + Campo(9) + T(" ") + Campo(13) + T(" ") + Campo(46) + T(" ###,###") +
                Blancos(5) + T("######") + Blancos(6) + T("######   ") + Campo(4);
        corta = T("######  ######  ") + Campo(9) + T(" ") + Campo(13) + T(" ") + Campo(46) + T("  ") + Campo(6) +
                Blancos(28);
    }
    IniciaTrabajo(c.imp, e);

    EncabezadosUnidad unidades(c.imp, nombres);
    const QString mascaraTotal = Blancos(73) + Campo(23) + T(" ###,###") + Blancos(12) + T("#,###,##0.0") + Blancos(5);
    qint32 folioActual = 0;
    bool primera = true;
    int situacionActual = 0, renglones = 0;
    qint64 cantidad = 0;
    Decimal importe;
    const auto totalSolicitud = [&](const QString& raya) {
        if (conImportes && renglones > 1 && importe > Decimal() && situacionActual != 3 && situacionActual != 4) {
            c.imp.ImprimeLinea(raya);
            c.imp.ImprimeUsing(mascaraTotal, T("Total SMS : "), cantidad, importe);
        }
        cantidad = 0;
        importe = Decimal();
        renglones = 0;
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_Consecutivo")));
            if (!conImportes && folio == 0) return;
            const int situacion = NzLargo(fila.value(QStringLiteral("SMSC_Situacion")));
            if (primera || folio != folioActual) {
                totalSolicitud(Blancos(93) + T("-------") + Blancos(11) + T("------------"));
                if (!primera) c.imp.SaltaLineas(1);
                unidades.imprime(NzLargo(fila.value(QStringLiteral("DYD_ClaveDire"))),
                                 fila.value(QStringLiteral("DYD_ClaveDepa")).toLongLong());
                primera = false;
                folioActual = folio;
            }
            situacionActual = situacion;
            const QVariant consec = fila.value(QStringLiteral("SMSC_ConsecCOM"));
            const QString fecha = fechaDMY(fila.value(QStringLiteral("SMSC_FechaSolMA")));
            const QString codigo = NzTexto(fila.value(QStringLiteral("PRD_Codigo")));
            const QString tipo = abreviaturaTipo(NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA"))));
            if (conImportes) {
                const QString cuenta = NzTexto(fila.value(QStringLiteral("SMSD_Cuenta")));
                const QString ccosto = NzTexto(fila.value(QStringLiteral("SMSD_CCostos")));
                if (situacion < 3)
                    c.imp.ImprimeUsing(larga, folio, consec, fecha, cuenta, ccosto, codigo,
                                       descripcion(fila, situacion), Num(fila.value(QStringLiteral("SMSD_Cantidad"))),
                                       Num(fila.value(QStringLiteral("SMSD_PrecioUNITARIO"))),
                                       Num(fila.value(QStringLiteral("SMSD_Importe"))), tipo);
                else
                    c.imp.ImprimeUsing(corta, folio, consec, fecha, cuenta, ccosto, codigo,
                                       descripcion(fila, situacion));
            } else {
                if (situacion < 3)
                    c.imp.ImprimeUsing(larga, folio, consec, fecha, codigo, descripcion(fila, situacion),
                                       Num(fila.value(QStringLiteral("SMSD_Cantidad"))),
                                       fila.value(QStringLiteral("SMSC_FolioConcentra")),
                                       fila.value(QStringLiteral("SMSC_FolioORC")), tipo);
                else
                    c.imp.ImprimeUsing(corta, folio, consec, fecha, codigo, descripcion(fila, situacion));
            }
            ++renglones;
            cantidad = Entero(Decimal(cantidad) + Num(fila.value(QStringLiteral("SMSD_Cantidad"))));
            importe += Num(fila.value(QStringLiteral("SMSD_Importe")));
        },
        [&] { totalSolicitud(Blancos(105) + T("----------") + Blancos(15) + T("------------")); });
}

// The processing view: one line per request received by purchasing, with its days.
Resultado listaGestion(Contexto& c, db::Recordset& rs, const QDate& desde, const QDate& hasta)
{
    const NombresUnidades nombres(c.cnn);
    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE SOLICITUDES RECIBIDAS del "), desde, hasta);
    e.pagina = {-1};
    e.lineas << T(" # SMS Fecha") + Blancos(5) + T("DIRECCION") + Blancos(4) + T("DEPARTAMENTO") + Blancos(10) +
                    T("C O N C E P T O") + Blancos(8) + T("Tipo Responsable   Orden Fecha Lib.  DOr DUr DAs")
             << QString(124, u'=');
    IniciaTrabajo(c.imp, e);

    const QString corta = T("###### ") + Campo(9) + T(" ") + Campo(13) + T(" ") + Campo(18) + T(" ") + Campo(26) +
                          T(" ") + Campo(3) + T(" ") + Campo(12);
    const QString larga = corta + T(" #####0 ") + Campo(11) + T(" ##0 ##0 ##0");
    qint32 ultimo = -1;
    qint64 dias[3] = {}, cuenta[3] = {};
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_Consecutivo")));
            if (folio == ultimo || NzLargo(fila.value(QStringLiteral("SMSC_ConsecCOM"))) == 0) return;
            ultimo = folio;
            const qint32 dire = NzLargo(fila.value(QStringLiteral("DYD_ClaveDire")));
            const qint64 depa = fila.value(QStringLiteral("DYD_ClaveDepa")).toLongLong();
            const int tipo = NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA")));
            const int situacion = NzLargo(fila.value(QStringLiteral("SMSC_Situacion")));
            const QDateTime referencia = fechaReferencia(fila, c.f.hoy(), true);
            const QString nombreDire = dire > 0 ? nombres.Direccion(dire) : QString();
            const QString nombreDepa = dire > 0 && depa > 0 ? nombres.Departamento(dire, depa) : QString();
            const QString fecha = fechaDMY(fila.value(QStringLiteral("SMSC_FechaREC")));
            const QString recibio = NzTexto(fila.value(QStringLiteral("SMSC_Recibio")));
            if (situacion < 3) {
                const qint64 d = diasGestion(fila, referencia);
                const int columna = tipo == 1 ? 0 : tipo == 2 ? 1 : 2;
                qint64 columnas[3] = {};
                columnas[columna] = d;
                dias[columna] += d;
                ++cuenta[columna];
                c.imp.ImprimeUsing(larga, folio, fecha, nombreDire, nombreDepa, descripcion(fila, situacion),
                                   abreviaturaTipo(tipo), recibio, fila.value(QStringLiteral("SMSC_FolioORC")),
                                   FechaRep(referencia.date()), columnas[0], columnas[1], columnas[2]);
            } else {
                c.imp.ImprimeUsing(corta, folio, fecha, nombreDire, nombreDepa, descripcion(fila, situacion),
                                   abreviaturaTipo(tipo), recibio);
            }
        },
        [&] {
            c.imp.ImprimeLinea(Blancos(113) + T("--- --- ---"));
            c.imp.ImprimeUsing(Blancos(113) + T("##0 ##0 ##0"), dias[0], dias[1], dias[2]);
            c.imp.SaltaLineas(2);
            c.imp.ImprimeLinea(Blancos(19) + T("PROMEDIO DE GESTION EN DIAS."));
            c.imp.SaltaLineas(1);
            c.imp.ImprimeLinea(Blancos(19) + T("Solicitudes") + Blancos(11) + T("Cantidad  Dias") + Blancos(5) +
                               T("Promedio"));
            c.imp.ImprimeLinea(Blancos(19) + QString(49, u'-'));
            static const char* const grupos[] = {"ORDINARIAS", "URGENTES", "ASIGNADAS/CONTRATOS"};
            for (int g = 0; g < 3; ++g) {
                if (dias[g] <= 0) continue;
                c.imp.ImprimeUsing(Blancos(19) + Campo(21) + T("   ###0") + Blancos(4) + T("##0") + Blancos(7) +
                                       T("###.#0 "),
                                   T(grupos[g]), cuenta[g], dias[g], Decimal(dias[g]) / Decimal(cuenta[g]));
            }
        });
}

} // namespace

Resultado SolicitudesRecibidas(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    QDate desde, hasta;
    if (!verificaRecibidas(c, condicion, valores, true, desde, hasta)) return Resultado::Rechazado;
    const bool gestion = c.f.opcion(QStringLiteral("opTramites")) == 0;
    CondicionFechas(condicion, valores,
                    gestion ? QStringLiteral("SC.SMSC_FechaREC") : QStringLiteral("SC.SMSC_FechaSolMA"), desde, hasta);
    CondicionCuentas(c, QStringLiteral("SD.SMSD_Cuenta"), QStringLiteral("SD.SMSD_CCostos"), true, condicion, valores);
    CondicionLista(c, QStringLiteral("txtProductos"), QStringLiteral("SD.PRD_Codigo"), condicion, valores);
    condicion += QStringLiteral(" AND SC.SMSC_ParaUsoEn = ?");
    valores << MenuModulo::ValLargo(c.f.texto(QStringLiteral("stxtCES_2")));
    db::Recordset rs = c.cnn.execute(T(kColumnasSolicitud) + QStringLiteral(" WHERE ") + condicion +
                                         ordenSolicitudes(c.f.opcion(QStringLiteral("opOrdenadoPor")), !gestion),
                                     valores);
    if (rs.eof()) return SinDatos(T(kSinSolicitudes), vbCritical, QStringLiteral("ERROR"));
    return gestion ? listaGestion(c, rs, desde, hasta) : listaRenglones(c, rs, desde, hasta, true);
}

Resultado SolicitudesRecibidasSinSC(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    QDate desde, hasta;
    if (!verificaRecibidas(c, condicion, valores, false, desde, hasta)) return Resultado::Rechazado;
    CondicionFechas(condicion, valores, QStringLiteral("SC.SMSC_FechaSolMA"), desde, hasta);
    if (c.f.direccion > 0) {
        condicion += QStringLiteral(" AND SC.DYD_ClaveDire = ?");
        valores << c.f.direccion;
    }
    if (c.f.departamento > 0) {
        condicion += QStringLiteral(" AND SC.DYD_ClaveDepa = ?");
        valores << c.f.departamento;
    }
    db::Recordset rs = c.cnn.execute(T(kColumnasSolicitud) + QStringLiteral(" WHERE ") + condicion +
                                         ordenSolicitudes(c.f.opcion(QStringLiteral("opOrdenadoPor")), true),
                                     valores);
    if (rs.eof()) return SinDatos(T(kSinSolicitudes), vbCritical, QStringLiteral("ERROR"));
    return listaRenglones(c, rs, desde, hasta, false);
}

Resultado SolicitudesGlobal(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    if (!CondicionTiposFiltro(c, QStringLiteral("SC.SMSC_Tipo1SolMA"), condicion, valores)) return Resultado::Rechazado;
    QDate desde, hasta;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    CondicionFechas(condicion, valores, QStringLiteral("SC.SMSC_FechaREC"), desde, hasta);
    // One row per request that has lines: each request counts once.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT SC.SMSC_Consecutivo, SC.DYD_ClaveDire, SC.SMSC_Tipo1SolMA, SC.SMSC_Situacion, "
                       "SC.SMSC_FolioORC, SC.SMSC_FechaREC, OC.ORDC_FechaELAB AS FechaOrden "
                       "FROM COM_SolicMaterialC SC LEFT JOIN COM_OrdenCOMPRA OC ON OC.SMSC_FolioORC = "
                       "SC.SMSC_FolioORC AND SC.SMSC_FolioORC > 0 WHERE ") +
            condicion +
            QStringLiteral(" AND EXISTS (SELECT 1 FROM COM_SolicMaterialD SD WHERE SD.SMSC_Consecutivo = "
                           "SC.SMSC_Consecutivo) ORDER BY SC.DYD_ClaveDire, SC.SMSC_ConsecCOM, SC.SMSC_Consecutivo"),
        valores);
    if (rs.eof()) return SinDatos(T(kSinSolicitudes), vbCritical, QStringLiteral("ERROR"));

    // Counters by directorate: categories 1 to 5 the types, 6 rejected, 7 cancelled.
    std::map<qint32, std::array<qint64, 8>> cuentas;
    qint64 dias[6] = {};
    for (; !rs.eof(); rs.moveNext()) {
        const int situacion = NzLargo(rs.value(QStringLiteral("SMSC_Situacion")));
        const int tipo = NzLargo(rs.value(QStringLiteral("SMSC_Tipo1SolMA")));
        const int categoria = situacion == 4 ? 7 : situacion == 3 ? 6 : tipo;
        if (categoria < 1 || categoria > 7) continue;
        auto& fila = cuentas[NzLargo(rs.value(QStringLiteral("DYD_ClaveDire")))];
        ++fila[categoria];
        if (categoria <= 5) dias[categoria] += diasGestion(rs, fechaReferencia(rs, c.f.hoy(), false));
    }
    const NombresUnidades nombres(c.cnn);

    const QString margen = Blancos(15);
    Encabezado e = EncabezadoPeriodo(c, T("SOLICITUDES DE MATS. Y SERV. GLOBAL POR DIRECCION del "), desde, hasta);
    e.lineas << T(" ") << margen + Blancos(55) + T("-ASIGNADAS-  Sub-") + Blancos(4) + T("Recha-  Cance-")
             << margen + T("D i r e c c i ó n") + Blancos(18) +
                    T("Ord.  Urg.   Cont.   Ord.  Urg.  TOTAL   zadas.  ladas.   TOTAL")
             << margen + QString(99, u'=');
    IniciaTrabajo(c.imp, e);

    const QString cifras = T(" #,##0  #,##0  #,##0  #,##0 #,##0  #,##0   #,##0   #,##0") + Blancos(4) + T("#,##0");
    const QString mascara = margen + T("### ") + Campo(29) + cifras;
    std::array<qint64, 10> totales{};
    std::vector<std::pair<qint32, std::array<qint64, 8>>> lineas;
    for (const auto& [direccion, fila] : cuentas) {
        qint64 todos = 0;
        for (int k = 1; k <= 7; ++k)
            todos += fila[k];
        if (todos > 0) lineas.emplace_back(direccion, fila);
    }
    return RecorreLista(
        c.imp, int(lineas.size()),
        [&](int i) {
            const auto& [direccion, fila] = lineas.at(i);
            const qint64 validas = fila[1] + fila[2] + fila[3] + fila[4] + fila[5];
            const qint64 todas = validas + fila[6] + fila[7];
            const QString nombre = nombres.Direccion(direccion);
            c.imp.ImprimeUsing(mascara, direccion,
                               nombre.isEmpty() ? T("NO EXISTE DIRECCION ") + QString::number(direccion) : nombre,
                               fila[1], fila[2], fila[3], fila[4], fila[5], validas, fila[6], fila[7], todas);
            const qint64 columnas[9] = {fila[1], fila[2], fila[3], fila[4], fila[5], validas, fila[6], fila[7], todas};
            for (int k = 0; k < 9; ++k)
                totales[k] += columnas[k];
        },
        [&] {
            c.imp.ImprimeLinea(margen + Blancos(34) + T("-----  -----  -----  ----- -----  -----   -----   -----") +
                               Blancos(4) + T("-----"));
            c.imp.ImprimeUsing(margen + Blancos(15) + Campo(18) + cifras, T("TOTAL SOLICITUDES:"), totales[0],
                               totales[1], totales[2], totales[3], totales[4], totales[5], totales[6], totales[7],
                               totales[8]);
            c.imp.ImprimeUsing(margen + Blancos(15) + Campo(18) + T(" #,##0  #,##0  #,##0  #,##0 #,##0"),
                               T("TOTAL DE DIAS") + Blancos(4) + T(":"), dias[1], dias[2], dias[3], dias[4], dias[5]);
            Decimal promedios[6];
            for (int k = 1; k <= 5; ++k)
                promedios[k] = totales[k - 1] == 0 ? Decimal() : Decimal(dias[k]) / Decimal(totales[k - 1]);
            c.imp.ImprimeUsing(margen + Blancos(15) + Campo(18) + T(" ##.#0  ##.#0  ##.#0  ##.#0 ##.#0"),
                               T("DIAS PROMEDIO") + Blancos(4) + T(":"), promedios[1], promedios[2], promedios[3],
                               promedios[4], promedios[5]);
            c.imp.SaltaLineas(1);
        });
}

} // namespace talvero::ReportesCompras::detalle
