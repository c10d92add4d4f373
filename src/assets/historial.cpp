// The custody history of one asset (see historial.h).
#include "assets/historial.h"

#include "assets/reportes_activos.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QSet>

namespace talvero::HistorialActivos {

namespace {

// The use compared as stored, letter for letter, blanks aside (the transfer and the custody
// printout compare it in capitals; the history never did): "PERSONAL" shows nothing here.
QString usoVisible(const QString& uso)
{
    const QString u = uso.trimmed();
    for (const char* conocido : {"Personal", "Compartido", "Colectivo"})
        if (u == QLatin1String(conocido)) return u;
    return {};
}

// The earlier numbers of a record's chain, nearest first, each once (a damaged chain that
// loops back ends where it repeats).
QList<qint32> cadenaAnterior(qint32 resguardo)
{
    QList<qint32> cadena;
    QSet<qint32> vistos{resguardo};
    QList<qint32> pendientes{resguardo};
    while (!pendientes.isEmpty()) {
        const qint32 numero = pendientes.takeFirst();
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT INV_Anterior FROM INV_ResguardoHistorial WHERE INV_Resguardo = ? "
                                             "AND INV_Anterior <> 0 ORDER BY INV_Indice"),
                              {numero});
             !rs.eof(); rs.moveNext()) {
            const qint32 anterior = MenuModulo::NzLargo(rs.value(0));
            if (vistos.contains(anterior)) continue;
            vistos.insert(anterior);
            cadena << anterior;
            pendientes << anterior;
        }
    }
    return cadena;
}

} // namespace

ActivoHistorial CargaActivoHistorial(qint32 clave, const QString& inventario)
{
    ActivoHistorial a;
    try {
        db::Recordset rs =
            inventario.trimmed().isEmpty()
                ? gCnn.execute(QStringLiteral("SELECT * FROM INV_Activo WHERE ACT_Clave = ?"), {clave})
                : gCnn.execute(QStringLiteral("SELECT * FROM INV_Activo WHERE ACT_Inventario = ? ORDER BY ACT_Clave"),
                               {inventario.trimmed()});
        if (rs.eof()) return a;
        a.encontrado = true;
        Activos::LeeFichaActivo(rs, a);
        a.grupo = MenuModulo::NzLargo(rs.value(QStringLiteral("LIN_Clave")));
        a.subgrupo = MenuModulo::NzLargo(rs.value(QStringLiteral("SLI_Clave")));
        a.uso = usoVisible(MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Uso"))));
        a.conjunto = MenuModulo::NzBooleano(rs.value(QStringLiteral("ACT_Conjunto")));
        a.piezas = a.conjunto ? MenuModulo::NzLargo(rs.value(QStringLiteral("ACT_Cantidad"))) : 0;
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
        a = {};
    }
    return a;
}

Actuales CargaResponsablesActuales(qint32 clave)
{
    Actuales r;
    try {
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT DISTINCT P.CAT_Clave, P.CAT_Nombre FROM GEN_Personal P "
                                             "JOIN INV_Asigna S ON S.INV_Usuario = P.CAT_Clave AND S.INV_Clave = ? "
                                             "ORDER BY P.CAT_Clave"),
                              {clave});
             !rs.eof(); rs.moveNext())
            r.titulares << Titular{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1))};
        db::Recordset a =
            gCnn.execute(QStringLiteral("SELECT ACT_NResguardo FROM INV_Activo WHERE ACT_Clave = ?"), {clave});
        r.existe = !a.eof();
        if (r.existe) r.resguardo = MenuModulo::NzLargo(a.value(0));
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
        r = {};
    }
    return r;
}

QList<TitularAnterior> CargaResponsablesAnteriores(qint32 clave, qint32 resguardo)
{
    QList<TitularAnterior> lista;
    if (resguardo <= 0) return lista;
    try {
        for (const qint32 anterior : cadenaAnterior(resguardo))
            for (
                db::Recordset rs = gCnn.execute(
                    QStringLiteral(
                        "SELECT P.CAT_Clave, P.CAT_Nombre, MAX(R.INV_FechaCambio) FROM INV_Resguardo R "
                        "JOIN GEN_Personal P ON P.CAT_Clave = R.INV_Usuario WHERE R.INV_Resguardo = ? AND R.INV_Clave = ? "
                        "AND R.INV_FechaCambio IS NOT NULL GROUP BY P.CAT_Clave, P.CAT_Nombre ORDER BY P.CAT_Clave"),
                    {anterior, clave});
                !rs.eof(); rs.moveNext())
                lista << TitularAnterior{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)),
                                         MenuModulo::NzFecha(rs.value(2)), anterior};
    } catch (const std::exception& e) {
        ReportesActivos::MuestraError(e);
        lista.clear();
    }
    return lista;
}

void ImprimeHistorial(const ActivoHistorial& activo, const Actuales& actuales, const QList<TitularAnterior>& anteriores,
                      PrinterControl& impresora)
{
    const QString m(9, u' ');
    const QString raya = m + QString(109, u'-');
    impresora.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.EncabezadoEstandar();
    impresora.ConfiguraPagina();
    impresora.Titulo(QStringLiteral("HISTORIAL DE RESGUARDO DE ACTIVOS"), 2);
    impresora.AgregaEncabezado(m + QStringLiteral("DATOS DEL ACTIVO:"));
    impresora.AgregaEncabezado(raya);
    impresora.AgregaEncabezado(
        m + QStringLiteral(
                "Clave     No. Inventario    Descripción                                   Marca              Serie"));
    impresora.AgregaEncabezado(raya);
    impresora.ImprimeUsing(
        m + QStringLiteral(
                "#####     \\               \\ \\                                         \\   \\               \\  "
                "\\                 \\"),
        activo.clave, activo.inventario, activo.descripcion, activo.marca, activo.serie);
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QStringLiteral("         RESPONSABLE(S) ACTUAL(ES): "));
    impresora.ImprimeLinea(raya);
    impresora.ImprimeLinea(
        m + QStringLiteral("No. Empleado     Nombre                                                        Resguardo"));
    impresora.ImprimeLinea(raya);
    const QString mascaraActual =
        m +
        QStringLiteral("       #####     \\                                                          \\      #####");
    for (const Titular& t : actuales.titulares)
        impresora.ImprimeUsing(mascaraActual, t.clave, t.nombre, actuales.resguardo);
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(QStringLiteral("         RESPONSABLES ANTERIORES: "));
    impresora.ImprimeLinea(raya);
    impresora.ImprimeLinea(
        m + QStringLiteral(
                "No. Empleado     Nombre                                                        Fecha Cambio        "
                "Resguardo"));
    impresora.ImprimeLinea(raya);
    const QString mascaraAnterior =
        m +
        QStringLiteral(
            "       #####     \\                                                          \\  \\                 \\     #####");
    for (const TitularAnterior& t : anteriores)
        impresora.ImprimeUsing(mascaraAnterior, t.clave, t.nombre,
                               t.fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), t.resguardo);
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.SaltoPagina();
    impresora.FinReporte();
}

} // namespace talvero::HistorialActivos
