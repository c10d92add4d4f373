/*
 * Loads a material request, turns its marked rows into one numbered quotation per chosen supplier,
 * and prints them. CargaSolicitud checks the request, proposes a group and reads the rows.
 * GeneraSolicitudes then numbers the suppliers, has guardaGrupo store everything under that group,
 * and prints. The group number inside the run's Solicitud is shared state: saving may raise it, so
 * the result and the pages must read it afterwards. Renglon::seleccionado decides which rows are
 * stored, marked and printed, which keeps the three in step.
 */
#include "purchasing/cotizacion_solicitudes.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/cotizacion_pagina.h"

#include <QHash>

namespace talvero::SolicitudesCotizacion {

using namespace Cotizaciones;

namespace {

const QString kNoExiste = QStringLiteral("No existe la SOLICITUD DE MATERIALES Y SERVICIOS, Verifique...");
const QString kTituloError = QStringLiteral("ERROR");

// How many times one run may move to another group before it gives up.
constexpr int kCambiosDeGrupo = 20;

// The words the refusals name a request by: its types ordered directly, and its states other
// than authorised.
const QHash<int, QString> kPalabrasTipo{{3, QStringLiteral("*CONTRATO*")},
                                        {4, QStringLiteral("*ASIGNADA ORDINARIA*")},
                                        {5, QStringLiteral("*ASIGNADA URGENTE*")}};
// State 2 is missing because it is the one that passes. A state found neither here nor there gives
// an empty word, and the refusal then names none.
const QHash<int, QString> kPalabrasSituacion{
    {1, QStringLiteral("*VALORACION*")}, {3, QStringLiteral("*RECHAZADA*")}, {4, QStringLiteral("*CANCELADA*")}};

// A request refused for what `palabra` names it, with what the clerk must do instead.
void rechazaComo(const QString& palabra, const QString& remedio)
{
    MsgBox(QStringLiteral("Esa SOLICITUD DE MATERIALES Y SERVICIOS está como ") + palabra + remedio, vbExclamation,
           palabra);
}

// One header row is enough to make a group taken. The answer holds just for the moment of the
// query, so guardaGrupo still has to handle a duplicate key on insert.
bool grupoOcupado(const Solicitud& s)
{
    return !gCnn.execute(QStringLiteral("SELECT SCOC_Numero FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ? AND "
                                        "SCOC_Grupo = ?"),
                         {s.consecutivoCompras, s.grupo})
                .eof();
}

// The group moves to the next free one and the user is told.
void cambiaDeGrupo(Solicitud& s)
{
    const qint32 anterior = s.grupo;
    // The maximum guarantees a step forward even when the query does not see the rival's rows. If
    // group 4 collided and GrupoNuevo still answers 4, the result is 5; if it answers 7, the
    // result is 7.
    s.grupo = std::max(GrupoNuevo(s.consecutivoCompras), anterior + 1);
    MsgBox(QStringLiteral("Las SOLICITUDES DE COTIZACION se registrarán con el grupo [ %1 ] debido a que el grupo "
                          "Anterior [ %2 ] ya fue utilizado por otro usuario")
               .arg(s.grupo)
               .arg(anterior),
           vbInformation, QStringLiteral("GRUPO"));
}

// Writes one supplier's header and then its lines. It opens no transaction of its own and catches
// nothing, so an error undoes the whole group in the caller.
void insertaCotizacion(const Generacion& g, qint32 numero, qint32 proveedor)
{
    const Solicitud& s = g.solicitud;
    const QDateTime dia(g.ahora.date(), QTime(0, 0));
    // The time is cut to the minute, so 14:35:48 is stored as 14:35:00, while the date column gets
    // the same day at midnight.
    const QDateTime momento(g.ahora.date(), QTime(g.ahora.time().hour(), g.ahora.time().minute()));
    // The quotation starts unanswered, with no order folio and not flagged for the comparison
    // table. CargaGrupo in cuadrocot.cpp reads these two zeros as exactly that.
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, "
                                "SCOC_HoraELAB, PRO_Clave, SMSC_Consecutivo, SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, "
                                "SCOC_Observaciones, SCOC_FechaCOT, SCOC_HoraCOT, SMSC_FolioORC, SCOC_SenCuadro, "
                                "SCOC_Estatus) VALUES (?, ?, ?, ?, ?, ?, ?, '', 1, '', '', ?, ?, 0, 0, '')"),
                 {s.consecutivoCompras, s.grupo, numero, dia, momento, proveedor, s.folio, noDate(), noDate()});
    // Below level 1 the budget item is stored as an empty text, whatever the row holds.
    const bool conPartida = Parametros.EMP_PttosNivelPartidaenCuenta >= 1;
    qint32 linea = 0;
    for (const Renglon& r : s.renglones) {
        if (!r.seleccionado()) continue;
        const Subcuentas sub = SeparaSubcuentas(r.subcuentas);
        // A sub-account that could not be split out arrives as an invalid variant and is stored as
        // 0.
        const auto subcuenta = [](const QVariant& v) { return v.isValid() ? v : QVariant(qlonglong(0)); };
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, "
                           "SCOC_FechaELAB, PRD_Codigo, SMSD_Descripcion, SMSD_SubCta, SMSD_SSubCta, SMSD_SSSubCta, "
                           "SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, "
                           "SCOC_Importe, SCOC_Impuesto, SCOC_Total, SCOC_Estatus, SMSD_Cuenta, SMSD_CCostos, "
                           "SMSD_Partida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, '', ?, ?, ?)"),
            {s.consecutivoCompras, s.grupo, numero, ++linea, dia, NoNulo(r.codigo.trimmed()),
             NoNulo(r.descripcion.trimmed()), subcuenta(sub.subCta), subcuenta(sub.sSubCta), subcuenta(sub.ssSubCta),
             QVariant::fromValue(ValorCelda(r.cantidad)), NoNulo(r.unidad.trimmed()), NoNulo(r.marca.trimmed()),
             qlonglong(ValorCelda(r.tiempoEntrega).toLongLong()), NoNulo(r.cuenta), NoNulo(r.centroCostos),
             NoNulo(conPartida ? r.partida : QString())});
    }
}

// The whole group in one transaction: every supplier's quotation with its lines and the marks
// of the request rows sent. True when committed.
bool guardaGrupo(Generacion& g, const QList<std::pair<qint32, qint32>>& numerados)
{
    // Lives outside the retry loop, so the limit of 20 changes covers the whole run, whether a
    // change comes from the check, from a duplicate key or from a later attempt.
    int cambios = 0;
    for (int intento = 1;;) {
        try {
            // Another workstation that wrote the same group between the check and the insert
            // moves this one to the next group; the changes count across the handler's retries.
            db::ConReintento(
                gCnn,
                [&] {
                    // The check sits inside the repeated work, so each repetition tests the group
                    // it is about to use before it inserts anything.
                    if (grupoOcupado(g.solicitud)) {
                        // At the 21st change the count is past the limit, so `repite` refuses to
                        // go on and the error reaches the catch below.
                        if (++cambios > kCambiosDeGrupo) throw db::DbError(db::native::DuplicateKey, QString());
                        cambiaDeGrupo(g.solicitud);
                    }
                    // The group is read from g.solicitud inside insertaCotizacion, so a change
                    // made just above applies to all suppliers.
                    for (const auto& [numero, proveedor] : numerados)
                        insertaCotizacion(g, numero, proveedor);
                    for (const Renglon& r : g.solicitud.renglones)
                        if (r.seleccionado())
                            gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialD SET SMSD_Estatus = '*' WHERE "
                                                        "SMSC_Consecutivo = ? AND PRD_Codigo = ?"),
                                         {g.solicitud.folio, NoNulo(r.codigo.trimmed())});
                },
                {.intentos = kCambiosDeGrupo + 1,
                 .repite = [&](const db::DbError& e) { return db::EsLlaveTomada(e) && ++cambios <= kCambiosDeGrupo; },
                 .antesDeRepetir = [&](const db::DbError&, int) { cambiaDeGrupo(g.solicitud); }});
            return true;
        } catch (const std::exception& e) {
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            // This retry is for errors that ManejaErrorADO declares repeatable, and `intento`
            // rises just for those. A group already changed stays changed in the next attempt.
            if (reintentar && intento++ < GLOBALES::kIntentosComando) continue;
            MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\nNo se llevó a cabo "
                                  "la inserción, favor de verificar"),
                   vbCritical, kTituloError);
            return false;
        }
    }
}

} // namespace

// The quantity is judged from the cell text, so a marked row whose quantity was edited to 0 is
// left out everywhere.
bool Renglon::seleccionado() const
{
    const QString marca = cotizar.trimmed();
    return (marca == QLatin1String("1") || marca == QLatin1String("-1")) && ValorCelda(cantidad) > Decimal();
}

qint32 GrupoNuevo(qint32 consecutivoCompras)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT MAX(SCOC_Grupo) AS NGrupo FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = ?"),
                     {consecutivoCompras});
    // MAX without GROUP BY returns one row even when nothing matches, and its value is then null;
    // hence the second test. Gaps are not reused: with groups 1, 2 and 5 the next is 6.
    if (rs.eof() || rs.value(0).isNull()) return 1;
    return MenuModulo::NzLargo(rs.value(0)) + 1;
}

std::optional<QString> NombreProveedor(qint32 clave)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
    // An unknown key gives nullopt, while a registered supplier with a blank name gives an empty
    // text; callers can tell them apart.
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(0));
}

// The checks run in a fixed order and the first failure shows its message and returns. A refused
// request is left partly filled: the reset clears the old data, but the group and rows are set
// just when all checks pass.
Carga CargaSolicitud(qint32 folio, Solicitud& s)
{
    s = Solicitud();
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = ?"), {folio});
    if (rs.eof()) {
        MsgBox(kNoExiste, vbCritical, kTituloError);
        return Carga::NoExiste;
    }
    s.folio = folio;
    s.consecutivoCompras = MenuModulo::NzLargo(rs.value(QStringLiteral("SMSC_ConsecCOM")));
    // Groups are numbered within the purchasing number, so without one no quotation could be given
    // a key.
    if (s.consecutivoCompras < 1) {
        MsgBox(QStringLiteral("Esa SOLICITUD DE MATERIALES Y SERVICIOS no tiene asignado CONSECUTIVO DE COMPRAS, "
                              "Verifique..."),
               vbCritical, kTituloError);
        return Carga::SinConsecutivo;
    }
    s.tipo = MenuModulo::NzEntero(rs.value(QStringLiteral("SMSC_Tipo1SolMA")));
    // Types 1 and 2 go to quotation. Anything higher is refused, and a type above 5 has no word in
    // the table, so its message lacks the name.
    if (s.tipo > 2) {
        rechazaComo(kPalabrasTipo.value(s.tipo), QStringLiteral(", debe de generar la ORDEN DE COMPRA directamente."));
        return Carga::TipoDirecto;
    }
    s.recibio = MenuModulo::NzTexto(rs.value(QStringLiteral("SMSC_Recibio")));
    const int situacion = MenuModulo::NzEntero(rs.value(QStringLiteral("SMSC_Situacion")));
    if (situacion != 2) {
        rechazaComo(kPalabrasSituacion.value(situacion), QStringLiteral(", debe de estar señalada como AUTORIZADA..."));
        return Carga::NoAutorizada;
    }
    // A proposal that reserves nothing. Another workstation may take the number before the save,
    // which is why guardaGrupo checks it again.
    s.grupo = GrupoNuevo(s.consecutivoCompras);
    CargaRenglones(s);
    return Carga::Cargada;
}

void CargaRenglones(Solicitud& s)
{
    s.renglones.clear();
    // The inner join to GEN_Producto leaves out rows whose product is not registered; the left
    // join to GEN_Unidad keeps rows whose unit is unknown. The request's observations come
    // repeated on every row.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT D.PRD_Codigo, D.SMSD_Descripcion, D.SMSD_Cantidad, D.SMSD_SubCta, D.SMSD_SSubCta, "
                       "D.SMSD_SSSubCta, D.SMSD_Cuenta, D.SMSD_CCostos, D.SMSD_Partida, C.SMSC_Observaciones, "
                       "P.PRD_UnidadCompra, U.UNI_Descripcion FROM COM_SolicMaterialD D "
                       "INNER JOIN COM_SolicMaterialC C ON C.SMSC_Consecutivo = D.SMSC_Consecutivo "
                       "INNER JOIN GEN_Producto P ON D.PRD_Codigo = P.PRD_Codigo "
                       "LEFT JOIN GEN_Unidad U ON U.UNI_Clave = P.PRD_UnidadCompra "
                       "WHERE D.SMSC_Consecutivo = ? ORDER BY D.SMSD_Renglon"),
        {s.folio});
    if (rs.eof()) MsgBox(kNoExiste, vbCritical, kTituloError);
    db::Recordset filas = rs;
    for (filas.moveFirst(); !filas.eof(); filas.moveNext()) {
        const auto texto = [&filas](const char* c) { return MenuModulo::NzTexto(filas.value(QLatin1String(c))); };
        s.observaciones = texto("SMSC_Observaciones");
        Renglon r;
        r.codigo = texto("PRD_Codigo");
        r.descripcion = texto("SMSD_Descripcion");
        const Decimal cantidad = MenuModulo::NzDecimal(filas.value(QStringLiteral("SMSD_Cantidad")));
        // The shown quantity goes through a mask with two decimals; cantidadSolicitada keeps the
        // full value, so the limit does not depend on the display.
        r.cantidad = printmask::formatoNumero(cantidad, u"##,###.##");
        r.cantidadSolicitada = cantidad.toString();
        if (MenuModulo::NzLargo(filas.value(QStringLiteral("PRD_UnidadCompra"))) > 0)
            r.unidad = texto("UNI_Descripcion").left(8);
        // Packs three values into one cell, for example 12*3#4. SeparaSubcuentas takes them apart
        // again when saving, so both must keep the same two marks and the same order.
        r.subcuentas = texto("SMSD_SubCta") + u'*' + texto("SMSD_SSubCta") + u'#' + texto("SMSD_SSSubCta");
        r.cuenta = texto("SMSD_Cuenta");
        r.centroCostos = texto("SMSD_CCostos");
        r.partida = texto("SMSD_Partida");
        s.renglones << r;
    }
    const db::Recordset contrato =
        gCnn.execute(QStringLiteral("SELECT C.CON_Proveedor, P.PRO_Nombre FROM COM_Contratos C "
                                    "INNER JOIN COM_ContratosDet CD ON C.CON_Folio = CD.COD_Folio "
                                    "INNER JOIN GEN_Proveedor P ON C.CON_Proveedor = P.PRO_Clave "
                                    "WHERE CD.COD_FolioSMS = ? ORDER BY C.CON_Folio"),
                     {s.folio});
    // Several contracts may cover the request; the one with the lowest folio is taken. Without
    // one, both supplier fields keep their defaults.
    if (!contrato.eof()) {
        s.proveedorContrato = MenuModulo::NzLargo(contrato.value(0));
        s.nombreProveedorContrato = MenuModulo::NzTexto(contrato.value(1));
    }
}

// Positions count from 1 because Medio does. For 12*3#4, p is 3 and q is 5: the parts are 2
// characters from 1, 1 character from 4, and the rest from 6, giving 12, 3 and 4.
Subcuentas SeparaSubcuentas(const QString& texto)
{
    Subcuentas s;
    const QString t = texto.trimmed();
    // Three empty sub-accounts are packed as the two marks alone, so a text this short holds no
    // value and all three stay invalid.
    if (t.size() <= 2) return s;
    const int p = int(t.indexOf(u'*')) + 1;
    if (p <= 0) return s;
    const auto numero = [](const QString& parte) { return QVariant(qlonglong(rGenerales::Val(parte))); };
    s.subCta = numero(Medio(t, 1, p - 1));
    const int q = int(t.indexOf(u'#')) + 1;
    // Without the second mark just the first sub-account is set; the other two stay invalid.
    if (q > 0) {
        s.sSubCta = numero(Medio(t, p + 1, q - p - 1));
        s.ssSubCta = numero(Medio(t, q + 1));
    }
    return s;
}

// The number comes from the list's size, not the box, so empty boxes leave no gap: keys 7, 0, 9
// give (1, 7) and (2, 9). The comparison table walks the numbers from 1 and stops at the first one
// missing, so a gap would hide the quotations after it.
QList<std::pair<qint32, qint32>> ProveedoresNumerados(const Generacion& g)
{
    QList<std::pair<qint32, qint32>> numerados;
    for (const qint32 clave : g.proveedores)
        if (clave > 0) numerados.append({qint32(numerados.size() + 1), clave});
    return numerados;
}

QString PideEspecificaciones(const Solicitud& s)
{
    if (EmpresaEs(kZorumasDeVelasmo)) return s.observaciones;
    // When the box returns no value the text is empty, which the caller cannot tell from a blank
    // answer.
    return InputBox(QStringLiteral("Texto : "), QStringLiteral("Especificaciones a imprimirse en la cotización"))
        .value_or(QString());
}

Resultado GeneraSolicitudes(Generacion& g, const QString& especificaciones)
{
    Resultado r;
    r.especificaciones = especificaciones;
    const QList<std::pair<qint32, qint32>> numerados = ProveedoresNumerados(g);
    // Both cases return with guardado false. The failed save has already shown its message; a run
    // without suppliers shows none here.
    if (numerados.isEmpty() || !guardaGrupo(g, numerados)) return r;
    r.guardado = true;
    // Read after the save, because guardaGrupo may have moved the request to another group.
    r.grupo = g.solicitud.grupo;
    for (const auto& [numero, proveedor] : numerados)
        r.cotizaciones << LlaveCotizacion{g.solicitud.consecutivoCompras, g.solicitud.grupo, numero};
    ImprimeSolicitudes(g, especificaciones);
    return r;
}

// Numbers the suppliers again from the same boxes, so `proveedores` must not change between saving
// and printing or the pages would carry other numbers than the stored quotations.
void ImprimeSolicitudes(const Generacion& g, const QString& especificaciones)
{
    IniciaTrabajoCotizacion(false);
    for (const auto& [numero, proveedor] : ProveedoresNumerados(g)) {
        PaginaCotizacion pg;
        pg.momento = g.ahora;
        pg.llave = {g.solicitud.consecutivoCompras, g.solicitud.grupo, numero};
        pg.urgente = g.solicitud.urgente();
        pg.proveedor = LeeProveedor(proveedor);
        pg.especificaciones = especificaciones;
        pg.recibio = g.solicitud.recibio;
        // The last three values stay empty: delivery time, price and amount are for the supplier
        // to give.
        for (const Renglon& r : g.solicitud.renglones)
            if (r.seleccionado())
                pg.renglones << RenglonPagina{
                    r.codigo, r.descripcion, ValorCelda(r.cantidad), r.unidad, r.marca, {}, {}, {}};
        ImprimePaginaCotizacion(pg);
    }
    sPrinter().FinReporte();
}

} // namespace talvero::SolicitudesCotizacion
