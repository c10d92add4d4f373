#include "assets/impresion_resguardo.h"

#include "assets/consulta_activos.h"
#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::ImpresionResguardo {

namespace {

const QString kMargen = QStringLiteral("   ");
const QString kFirma70 = QString(70, u' ');
const QString kRegla = kMargen + QString(150, u'-');
const QString kEncabezadoActivos =
    kMargen +
    QStringLiteral(
        "   Clave    No. Invt.    Descripción                                 Marca             Modelo          Serie                Garantía           Importe");
const QString kMascaraActivo =
    kMargen +
    QStringLiteral(
        R"(######## \              \\                                        \  \               \ \             \ \                  \ \         \ ###,###,###.#0)");
const QString kMascaraObs =
    kMargen +
    QStringLiteral(
        R"(         \              \\                                                                                                              \)");
const QString kMascaraObsSigue =
    kMargen +
    QStringLiteral(
        R"(                             \                                                                                                              \)");
const QString kMascaraResponsable =
    kMargen + QStringLiteral(R"(########     \                                             \)");
const QString kSinObservaciones = QStringLiteral("Sin Observaciones ");

QString fechaCorta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool empresaLogin(const char* texto)
{
    return gEmpresa->Nombre.toUpper().contains(QString::fromUtf8(texto));
}

ActivoResguardo leeActivo(const db::Recordset& rs)
{
    ActivoResguardo a;
    Activos::LeeFichaActivo(rs, a);
    a.importe = MenuModulo::NzDecimal(rs.value(QStringLiteral("ACT_Importe")));
    if (MenuModulo::NzBooleano(rs.value(QStringLiteral("ACT_Garantia"))))
        a.vigencia = MenuModulo::NzFecha(rs.value(QStringLiteral("ACT_Vigencia"))).date();
    a.observacion = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Observacion"))).trimmed();
    a.sinObservacion = a.observacion.isEmpty();
    return a;
}

void imprimeActivo(PrinterControl& p, const ActivoResguardo& a)
{
    p.ImprimeUsing(kMascaraActivo, a.clave, a.inventario, a.descripcion.left(40), a.marca, a.modelo, a.serie,
                   fechaCorta(a.vigencia), a.importe);
}

// Remarks laid out by paragraphs and words (the record) or cut in plain pieces (the history).
void imprimeObservacion(PrinterControl& p, const ActivoResguardo& a, bool enParrafos)
{
    if (a.sinObservacion) {
        p.ImprimeUsing(kMascaraObs, QStringLiteral("Observaciones:"), kSinObservaciones);
        return;
    }
    QStringList piezas;
    if (enParrafos) {
        piezas = PiezasObservacion(a.observacion);
    } else {
        for (int i = 0; i < a.observacion.size(); i += 100)
            piezas << a.observacion.mid(i, 100);
    }
    for (int i = 0; i < piezas.size(); ++i) {
        if (i == 0)
            p.ImprimeUsing(kMascaraObs, QStringLiteral("Observaciones:"), piezas.at(i));
        else
            p.ImprimeUsing(kMascaraObsSigue, piezas.at(i));
    }
}

// The earlier records of the chain: for each, the record's assets once each, their remarks when
// asked, and the holders whose lines the change closed.
void imprimeHistorial(PrinterControl& p, qint32 numero, bool observaciones)
{
    db::Recordset hist = gCnn.execute(
        QStringLiteral("SELECT INV_Anterior FROM INV_ResguardoHistorial WHERE INV_Resguardo = ? ORDER BY INV_Indice"),
        {numero});
    if (hist.eof()) {
        MsgBox(QStringLiteral("No existe un historial de ese resguardo"), vbInformation);
        return;
    }
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(kMargen + QStringLiteral(" RESGUARDOS ANTERIORES "));
    p.ImprimeLinea(kMargen + QStringLiteral(" "));
    for (; !hist.eof(); hist.moveNext()) {
        const qint32 anterior = MenuModulo::NzLargo(hist.value(0));
        if (anterior == 0) continue;
        // The closed lines of the earlier record with a known holder.
        const QString lineas =
            QStringLiteral("FROM INV_Resguardo RESG INNER JOIN GEN_Personal PER ON RESG.INV_Usuario = PER.CAT_Clave "
                           "WHERE RESG.INV_Resguardo = ? AND RESG.INV_FechaCambio IS NOT NULL");
        db::Recordset fecha = gCnn.execute(QStringLiteral("SELECT MIN(RESG.INV_FechaCambio) ") + lineas, {anterior});
        if (fecha.eof() || fecha.value(0).isNull()) continue;
        db::Recordset activos = gCnn.execute(
            QStringLiteral(
                "SELECT ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Marca, ACT_Modelo, ACT_Serie, ACT_Tipo, "
                "ACT_Importe, ACT_Garantia, ACT_Vigencia, ACT_Observacion FROM INV_Activo WHERE ACT_NResguardo = ? "
                "ORDER BY ACT_Clave"),
            {numero});
        if (activos.eof()) continue;
        p.ImprimeLinea(kMargen + QStringLiteral(" Fecha de Cambio: ") + PrintValue(fecha.value(0)).text());
        p.ImprimeLinea(kEncabezadoActivos);
        p.ImprimeLinea(kRegla);
        for (; !activos.eof(); activos.moveNext()) {
            const ActivoResguardo a = leeActivo(activos);
            imprimeActivo(p, a);
            if (observaciones) imprimeObservacion(p, a, false);
        }
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(kMargen + QStringLiteral(" RESPONSABLES "));
        p.ImprimeLinea(kMargen + QStringLiteral("   Clave     Nombre"));
        db::Recordset resp = gCnn.execute(QStringLiteral("SELECT DISTINCT PER.CAT_Clave, PER.CAT_Nombre ") + lineas +
                                              QStringLiteral(" ORDER BY PER.CAT_Clave"),
                                          {anterior});
        for (; !resp.eof(); resp.moveNext())
            p.ImprimeUsing(kMascaraResponsable, MenuModulo::NzLargo(resp.value(0)), MenuModulo::NzTexto(resp.value(1)));
        p.ImprimeLinea(kRegla);
        p.ImprimeLinea(QStringLiteral(" "));
    }
}

} // namespace

QList<QPair<qint32, QString>> CargaResponsables(qint32 numero)
{
    QList<QPair<qint32, QString>> lista;
    if (numero == 0) return lista;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT DISTINCT PER.CAT_Clave, PER.CAT_Nombre FROM INV_Asigna ASIG "
                                                   "INNER JOIN GEN_Personal PER ON ASIG.INV_Usuario = PER.CAT_Clave "
                                                   "INNER JOIN INV_Activo ACT ON ACT.ACT_Clave = ASIG.INV_Clave "
                                                   "WHERE ACT.ACT_NResguardo = ? ORDER BY PER.CAT_Clave"),
                                    {numero});
    for (; !rs.eof(); rs.moveNext())
        lista << qMakePair(MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)));
    return lista;
}

Resguardo CargaResguardo(qint32 numero)
{
    Resguardo r;
    r.numero = numero;
    if (numero == 0) return r;
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT DISTINCT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.ACT_Uso, A.ACT_Marca, A.ACT_Modelo, "
            "A.ACT_Serie, A.ACT_Tipo, A.ACT_Importe, A.ACT_Garantia, A.ACT_Vigencia, A.ACT_Observacion FROM INV_Activo A "
            "INNER JOIN INV_Asigna S ON A.ACT_Clave = S.INV_Clave "
            "WHERE A.ACT_NResguardo = ? AND A.ACT_Eliminado = 0 ORDER BY A.ACT_Clave"),
        {numero});
    if (rs.eof()) {
        MsgBox(QStringLiteral("No existe el resguardo especificado"), vbInformation, QStringLiteral("RESGUARDOS"));
        return r;
    }
    const QString uso = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Uso"))).trimmed().toUpper();
    if (uso == QLatin1String("PERSONAL") || uso == QLatin1String("COMPARTIDO") || uso == QLatin1String("COLECTIVO"))
        r.uso = uso;
    for (; !rs.eof(); rs.moveNext())
        r.activos << leeActivo(rs);
    r.existe = true;

    db::Recordset dep = gCnn.execute(
        QStringLiteral(
            "SELECT PDEP.DYD_ClaveDire, PDEP.DYD_ClaveDepa, DI.DYD_NombreDD, DE.DYD_NombreDD FROM INV_Asigna ASIG "
            "INNER JOIN GEN_PersonalDpto PDEP ON ASIG.INV_Usuario = PDEP.CAT_Clave "
            "INNER JOIN INV_Activo ACT ON ACT.ACT_Clave = ASIG.INV_Clave "
            "LEFT JOIN GEN_DirecDepa DI ON DI.DYD_ClaveDire = PDEP.DYD_ClaveDire AND DI.DYD_ClaveDepa = 0 "
            "LEFT JOIN GEN_DirecDepa DE ON DE.DYD_ClaveDire = PDEP.DYD_ClaveDire "
            "AND DE.DYD_ClaveDepa = CAST(PDEP.DYD_ClaveDepa AS BIGINT) "
            "WHERE ACT.ACT_NResguardo = ? ORDER BY ASIG.INV_Usuario, ACT.ACT_Clave"),
        {numero});
    if (!dep.eof()) {
        r.direccion = MenuModulo::NzLargo(dep.value(0));
        r.departamento = MenuModulo::NzTexto(dep.value(1));
        r.nombreDireccion = MenuModulo::NzTexto(dep.value(2));
        r.nombreDepartamento = MenuModulo::NzTexto(dep.value(3));
    }
    r.responsables = CargaResponsables(numero);
    return r;
}

QStringList PiezasObservacion(const QString& texto)
{
    QString t = texto.trimmed();
    // A paragraph starts the next 100-character line.
    for (qsizetype i = t.indexOf(QLatin1String("\r\n")); i >= 0; i = t.indexOf(QLatin1String("\r\n"))) {
        const qsizetype p = i + 1;
        t.remove(i, 2);
        if (p % 100 != 0) t.insert(i, QString(100 * (p / 100 + 1) - p, u' '));
    }
    // A word that would cross a line moves to the next one.
    for (qsizetype inicio = 1; inicio < t.size(); inicio += 100) {
        const QString ventana = t.mid(inicio - 1, 100);
        const qsizetype q = ventana.lastIndexOf(u' ') + 1;
        if (q == 0 || q == 100) continue;
        const qsizetype g = 100 - q;
        if (inicio + g < t.size()) t.insert(inicio - 1 + q, QString(g, u' '));
    }
    QStringList piezas;
    for (qsizetype inicio = 0; inicio < t.size(); inicio += 100) {
        QString pieza = t.mid(inicio, 100);
        if (pieza.startsWith(u' ')) pieza.remove(0, 1);
        if (pieza.trimmed().isEmpty()) continue;
        piezas << pieza;
    }
    return piezas;
}

bool Imprime(const Resguardo& r, const Opciones& o, PrinterControl& p, const QDate& hoy)
{
    if (r.numero == 0) return false;
    const bool corval = empresaLogin("CORVAL");
    QStringList clausula;
    if (corval) {
        clausula = {
            QStringLiteral(
                "EL PRESENTE RESGUARDO DEBIDAMENTE FIRMADO ANULA CUALQUIER OTRO EMITIDO CON ANTERIORIDAD. EL QUE RECIBE "
                "LOS BIENES SE OBLIGA A RESPONDER "),
            QStringLiteral(
                "DEL MANEJO, CUIDADO O CUALQUIER DAÑO QUE SUFRAN LOS MISMOS, EN BASE A LO ESTABLECIDO EN EL ARTICULO 26 "
                "FRACCION XVIII Y 30 DEL REGLAMENTO"),
            QStringLiteral("INTERNO DE LA TQLB, ASI COMO EN LAS POLITICAS APLICABLES A ESTE ORGANISMO"), QString(),
            QString()};
    } else {
        clausula = {
            QStringLiteral("LOS BIENES QUE HAN SIDO ENLISTADOS ANTERIORMENTE SE ASIGNAN PARA SU RESGUARDO A "),
            QStringLiteral(
                "HACIENDOSE RESPONSABLE DE CONSERVAR DICHOS BIENES EN BUEN ESTADO Y A DARLES UN USO Y MANEJO ADECUADO, "
                "APEGANDOSE A LA POLITICAS DE CONTROL"),
            QStringLiteral(
                "DE ACTIVO FIJO QUE LE HAN SIDO PROPORCIONADAS, COMPROMETIENDOSE A REPORTAR A LA PERSONA RESPONSABLE DEL "
                "CONTROL DE INVENTARIO,"),
            QStringLiteral(
                "CUALQUIER DETERIORO O DAÑOS QUE SUFRAN LOS MISMOS, ASI COMO A DAR AVISO OPORTUNO EN CASO DE ROBO O "
                "EXTRAVÍO."),
            QStringLiteral("ENTERADAS AMBAS PARTES DEL CONTENIDO Y ALCANCE DEL PRESENTE RESGUARDO FIRMAN  A LOS   ") +
                hoy.toString(QStringLiteral("dd")) + QStringLiteral(" DIAS DEL  MES DE  ") +
                rGenerales::Mes2Letra(hoy.month(), 3) + QStringLiteral("  DE   ") +
                hoy.toString(QStringLiteral("yyyy")) + QStringLiteral("  ")};
    }
    const QString uso = o.uso.isEmpty() ? QStringLiteral("COLECTIVO") : o.uso;

    try {
        p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
        p.EncabezadoEstandar();
        p.ConfiguraPagina(20);
        p.Titulo(QStringLiteral("RESGUARDO DE BIENES"));
        p.AgregaEncabezado(Parametros.PAR_IdDoctoResguardo.trimmed() + QString(15, u' '), 1, 0, 10);
        p.AgregaEncabezado(QString());
        p.AgregaEncabezado(kMargen + QStringLiteral("RESGUARDO FOLIO: ") + QString::number(r.numero) +
                           QString(81, u' ') + QStringLiteral("FECHA: ") + o.fecha);
        p.AgregaEncabezado(QStringLiteral("    "));
        p.AgregaEncabezado(kMargen + QStringLiteral("DIRECCION: ") + r.nombreDireccion +
                           QStringLiteral("  DEPARTAMENTO: ") + r.nombreDepartamento);
        p.AgregaEncabezado(QStringLiteral("    "));
        p.AgregaEncabezado(kMargen + QStringLiteral("USO: ") + uso);
        p.AgregaEncabezado(QStringLiteral("    "));
        p.AgregaEncabezado(kRegla);
        p.AgregaEncabezado(kEncabezadoActivos);
        p.AgregaEncabezado(kRegla);

        const bool logo =
            !Parametros.EMP_Logotipo.trimmed().isEmpty() && !ConsultaActivos::EmpresaContiene("ZORUMAS DE VELASMO");
        int paginaLogo = 0;
        Decimal total;
        for (const ActivoResguardo& a : r.activos) {
            if (logo && p.Pagina() != paginaLogo) {
                paginaLogo = p.Pagina();
                p.Imagen(Parametros.EMP_Logotipo, 1.5f, 0, 1.5f, 1.5f, true);
            }
            imprimeActivo(p, a);
            if (o.observaciones) imprimeObservacion(p, a, true);
            total += a.importe;
        }
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeUsing(
            kMargen + QStringLiteral("            NO. ACTIVOS    ########                                            "
                                     "                                        TOTAL DOCUMENTO  ###,###,###.#0"),
            int(r.activos.size()), total);
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(QStringLiteral(" "));
        p.ImprimeLinea(kMargen + QStringLiteral("RESPONSABLES"));
        p.ImprimeLinea(kMargen + QStringLiteral("   Clave     Nombre"));
        p.ImprimeLinea(kRegla);
        for (const auto& [clave, nombre] : r.responsables)
            p.ImprimeUsing(kMascaraResponsable, clave, nombre);

        if (o.historial) imprimeHistorial(p, r.numero, o.observaciones);

        QString nombres;
        for (int i = 0; i < r.responsables.size(); ++i)
            nombres += (i > 0 ? QStringLiteral(", ") : QString()) + u' ' + r.responsables.at(i).second;
        p.SaltaLineas(3);
        p.ImprimeLinea(kMargen + clausula.at(0) + nombres);
        p.ImprimeLinea(kMargen + clausula.at(1));
        p.ImprimeLinea(kMargen + clausula.at(2));
        p.ImprimeLinea(kMargen + clausula.at(3));
        p.ImprimeLinea(QString());
        p.ImprimeLinea(kMargen + clausula.at(4));

        const QString firma = kFirma70 + QStringLiteral("FIRMA  : ______________________________________________");
        p.SaltaLineas(3);
        for (const auto& [clave, nombre] : r.responsables) {
            p.ImprimeLinea(firma);
            p.ImprimeLinea(kFirma70 + QStringLiteral("RESPONSABLE:      ") + QString::number(clave) +
                           QStringLiteral("  ") + nombre);
            p.SaltaLineas(4);
        }
        p.ImprimeLinea(firma);
        p.ImprimeLinea(kFirma70 + QStringLiteral("ELABORO:             ") + o.elaboro);
        if (!empresaLogin("ZORUMAS") && !empresaLogin("MUNICIPIO DE VELASMO")) {
            p.SaltaLineas(4);
            p.ImprimeLinea(firma);
            p.ImprimeLinea(kFirma70 + QString(10, u' ') + Parametros.EMP_NombreControldeInventarios);
            p.ImprimeLinea(kFirma70 + QStringLiteral("                   RESPONSABLE DE INVENTARIO"));
            if (!corval && !empresaLogin("PRAVAS")) {
                p.SaltaLineas(4);
                p.ImprimeLinea(kFirma70 + QStringLiteral("FIRMA   : _____________________________________________"));
                p.ImprimeLinea(kFirma70 + QStringLiteral("AUTORIZO:"));
            }
        }
        p.SaltoPagina();
        p.FinReporte();
        return true;
    } catch (const db::DbError& e) {
        // A fresh, never-ended job takes the place of the unfinished one: nothing half printed
        // reaches the preview.
        p.IniciaReporte(QString(), QString());
        MsgBox(QStringLiteral("Error Número: ") + QString::number(e.nativeNumber()) + QStringLiteral("\r\n") +
               e.description());
        return false;
    }
}

} // namespace talvero::ImpresionResguardo
