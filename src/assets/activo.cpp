// The asset record's logic (see activo.h): the saves, the load, the holders, the delete, the
// picture file and the label of frmActivo.
#include "assets/activo.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace talvero::Activos {

namespace {

const QString kTituloVerificar = QStringLiteral("VERIFICAR CAPTURA");
const QString kCaptionActivo = QStringLiteral("Mantenimiento de Activos");

// A key of zero or less means nothing was chosen and is stored as NULL. NULL passes a foreign key,
// while 0 would be looked up as a row and refused with the message of reportaFalla.
QVariant claveONulo(qint32 clave)
{
    return clave > 0 ? QVariant(clave) : QVariant();
}
// Blank text becomes NULL, so a box holding only spaces and an empty one are stored alike; other
// text loses its outer spaces.
QVariant textoONulo(const QString& texto)
{
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto.trimmed());
}
// The columns hold date and time, so a day is stored as its midnight; an invalid date becomes
// NULL.
QVariant fechaDia(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}
// Written to ACT_Vigencia when the asset has no guarantee. datosDe reads that column only when
// ACT_Garantia is set, so this date does not come back as a real expiry.
const QDate kSinVigencia(1900, 1, 1);

// Reports a failure of the asset's statements through the shared handler (a lost connection
// gets the core's message and nothing is run again here).
// A refused reference (547) gets the asset's own words: a key typed into a catalog box that
// names no row.
void reportaFalla(const std::exception& e)
{
    // The handler's signature asks for this flag; its value is not read afterwards, whatever the
    // handler answers.
    bool reintentar = false;
    int codigo = 0;
    GLOBALES::ManejaErrorADO(e, reintentar, codigo);
    if (codigo == db::native::ReferenceViolated)
        MsgBox(
            QStringLiteral(
                "El activo no se guardó: el grupo, subgrupo, clasificación, ubicación, proveedor o unidad que indica no "
                "existe."),
            vbCritical, QStringLiteral("ERROR"));
}

// The columns a save writes and a change rewrites, in order, with their values.
struct Columnas {
    // The two lists run in parallel: the name at one position belongs to the value at the same
    // position. Both saves bind by position, so add columns only through agrega, which grows both
    // at once.
    QStringList nombres;
    QVariantList valores;
    void agrega(const char* nombre, const QVariant& valor)
    {
        nombres << QString::fromLatin1(nombre);
        valores << valor;
    }
};

// ACT_Clave, ACT_Uso, ACT_Eliminado and ACT_FechaCaptura are left out on purpose of use:
// insertaNuevo writes them once, and a change therefore keeps the capture date and the deleted
// mark as they were. The picture's two columns belong to GuardaImagen.
Columnas columnasDe(const DatosActivo& a)
{
    Columnas c;
    c.agrega("ACT_Inventario", a.inventario.trimmed());
    // The stored text has its apostrophes replaced, and ValidaSerieDuplicada replaces them in the
    // same way before comparing. Both sides must keep the same rule or equal descriptions would no
    // longer match.
    c.agrega("ACT_Descripcion", SinApostrofe(a.descripcion.trimmed()));
    c.agrega("ACT_Fecha", fechaDia(a.fecha));
    c.agrega("LIN_Clave", claveONulo(a.grupo));
    c.agrega("SLI_Clave", claveONulo(a.subgrupo));
    c.agrega("ACT_Tipo", textoONulo(SinApostrofe(a.tipo)));
    c.agrega("ACT_Marca", textoONulo(SinApostrofe(a.marca)));
    c.agrega("ACT_Modelo", textoONulo(SinApostrofe(a.modelo)));
    c.agrega("ACT_Serie", textoONulo(SinApostrofe(a.serie)));
    c.agrega("ACT_NResguardo", a.resguardo);
    c.agrega("ACT_Conjunto", a.conjunto ? 1 : 0);
    // The number of pieces counts only for a set: with conjunto off, a 5 left in piezas is stored
    // as 0.
    c.agrega("ACT_Cantidad", a.conjunto ? a.piezas : 0);
    c.agrega("ACT_Observacion", SinApostrofe(a.observacion.trimmed().toUpper()));
    // The amount travels as text in DatosActivo and becomes a number only here; datosDe does the
    // reverse with two decimals.
    c.agrega("ACT_Importe", QVariant::fromValue(GLOBALES::ValorMoneda(a.importe)));
    c.agrega("ACT_Cuenta", a.cuenta.trimmed());
    c.agrega("ACT_Proveedor", claveONulo(a.proveedor));
    c.agrega("ACT_Factura", textoONulo(a.factura));
    c.agrega("ACT_OrdenCompra", textoONulo(a.ordenCompra));
    c.agrega("ACT_Color", textoONulo(a.color));
    c.agrega("ACT_Ubicacion", claveONulo(a.ubicacion));
    c.agrega("ACT_Placas", textoONulo(a.placas));
    c.agrega("ACT_Aseguradora", textoONulo(a.aseguradora));
    c.agrega("ACT_NoPoliza", textoONulo(a.poliza));
    c.agrega("ACT_Cobertura", textoONulo(a.cobertura));
    c.agrega("ACT_TelAsignado", textoONulo(a.telefono));
    c.agrega("CLS_Clave", claveONulo(a.clasificacion));
    c.agrega("ACT_Garantia", a.garantia ? 1 : 0);
    // revisa has already refused a guarantee without a valid date, so within Guarda the substitute
    // date is reached only when there is no guarantee.
    c.agrega("ACT_Vigencia", fechaDia(a.garantia && a.vigencia.isValid() ? a.vigencia : kSinVigencia));
    c.agrega("ACT_Unidad", claveONulo(a.unidad));
    return c;
}

// The checks of both saves, in the window's order; Campo::Ninguno when the save may go on.
Campo revisa(const DatosActivo& a, const QList<Responsable>& responsables)
{
    // Holders need a custody number, because GuardaResguardo files them under it. The reverse is
    // allowed: a number without holders passes.
    if (a.resguardo <= 0 && !responsables.isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar el numero de resguardo"), vbInformation, QStringLiteral("ACTIVOS"));
        return Campo::Resguardo;
    }
    // The chain stops at the first thing missing, so only one box is pointed at. With key 12, a
    // valid date, a blank description and group 0, the answer is Campo::Descripcion; the group is
    // reported on the next try.
    const Campo faltante = a.clave <= 0                        ? Campo::Clave
                           : !a.fecha.isValid()                ? Campo::Fecha
                           : a.descripcion.trimmed().isEmpty() ? Campo::Descripcion
                           : a.grupo <= 0                      ? Campo::Grupo
                           : a.subgrupo <= 0                   ? Campo::SubGrupo
                                                               : Campo::Ninguno;
    if (faltante != Campo::Ninguno) {
        MsgBox(QStringLiteral("Favor de completar datos..."), vbInformation, kTituloVerificar);
        // The change sent the focus to the inventory box; it now refuses the same data the
        // save does, group and sub-group included, and points at the first one missing.
        return faltante;
    }
    if (a.garantia && !a.vigencia.isValid()) {
        MsgBox(QStringLiteral("Debe indicar la Vigencia de la Garantía."), vbInformation, kCaptionActivo);
        return Campo::Vigencia;
    }
    // This check comes last because it may ask the user a question, which is pointless while other
    // data are still missing. True means the user chose not to go on.
    if (ValidaSerieDuplicada(a)) return Campo::Serie;
    return Campo::Ninguno;
}

// The picture's bytes and extension, or false (with its message) when the file cannot be read.
bool leeImagen(const QString& archivo, QByteArray& bytes, QString& extension)
{
    QFile f(archivo);
    // The extension is worked out before the test below, since a file without a usable one is
    // refused like an unreadable one: ArchivoImagen could not build a name for it when the asset
    // is loaded again.
    extension = ExtensionImagen(archivo);
    if (!f.open(QIODevice::ReadOnly) || extension.isEmpty()) {
        MsgBox(QStringLiteral("No se pudo leer la imagen \"%1\". El activo no se guardó.")
                   .arg(QFileInfo(archivo).fileName()),
               vbExclamation, kCaptionActivo);
        return false;
    }
    bytes = f.readAll();
    return true;
}

// Inserts the new row; a key taken meanwhile by another workstation moves to the next free one.
qint32 insertaNuevo(const DatosActivo& a, const Columnas& c)
{
    qint32 clave = a.clave;
    // There is no limit in the loop header; the catch ends it. Tries run from 0 to 5, so at most
    // six inserts are made.
    for (int intento = 0;; ++intento) {
        try {
            // The placeholders are generated from the number of names, one each, after the two
            // fixed ones. The values must follow the same order: key, capture date, then the list
            // of Columnas.
            gCnn.execute(
                QStringLiteral("INSERT INTO INV_Activo (ACT_Clave, ACT_Uso, ACT_Eliminado, ACT_FechaCaptura, %1) "
                               "VALUES (?, '', 0, ?, %2)")
                    .arg(c.nombres.join(QStringLiteral(", ")),
                         QStringList(c.nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                QVariantList{clave, fechaDia(QDate::currentDate())} + c.valores);
            return clave;
        } catch (const db::DbError& e) {
            // Only a duplicate key is worth another try. Other errors, and a duplicate on the
            // sixth insert, go up to Guarda, which reports them.
            if (e.nativeNumber() != db::native::DuplicateKey || intento >= 5) throw;
            // The maximum is read again, so the new number takes into account the row that won the
            // key.
            clave = SiguienteClave();
        }
    }
}

// The key comes as its own argument because the one finally stored may differ from a.clave. The
// description is filled in last, so a percent mark followed by a digit inside it is not taken for
// a placeholder.
QString textoBitacora(qint32 clave, const DatosActivo& a)
{
    return QStringLiteral("Activo %1 Resg: %2 Desc: %3").arg(clave).arg(a.resguardo).arg(a.descripcion.trimmed());
}

} // namespace

QString SinApostrofe(const QString& texto)
{
    // Works on a copy, as replace changes the string in place. A description such as 3/4' valve is
    // stored as 3/4´ valve.
    QString t = texto;
    return t.replace(u'\'', QStringLiteral("´"));
}

qint32 SiguienteClave()
{
    // Rows marked as deleted still count, so their keys are not handed out again. An empty table
    // gives 1, and a highest key of 41 gives 42. Nothing reserves the number: two workstations can
    // get the same one, which insertaNuevo resolves.
    return MenuModulo::NzLargo(
               gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(ACT_Clave), 0) FROM INV_Activo")).value(0)) +
           1;
}

qint32 SiguienteResguardo()
{
    // As with the key, the number is only a proposal and is not reserved. Several assets may share
    // a custody number, so a repeated one is not an error.
    return MenuModulo::NzLargo(
               gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(ACT_NResguardo), 0) FROM INV_Activo")).value(0)) +
           1;
}

// Keeps the rule that an asset is in the warehouse exactly while it is saved without holders. The
// answer is true when it stays in the warehouse, which tells GuardaResguardo that there is nobody
// to file.
bool ActualizaAlmacen(qint32 clave, bool conResponsables)
{
    if (!conResponsables) {
        // A row already there is left alone, so saving the asset again does not move its entry
        // date.
        if (gCnn.execute(QStringLiteral("SELECT 1 FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {clave}).eof())
            gCnn.execute(QStringLiteral("INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (?, ?)"),
                         {clave, QDateTime::currentDateTime()});
        return true;
    }
    // An asset with holders leaves the warehouse; when it was not there, the statement simply
    // deletes nothing.
    gCnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {clave});
    return false;
}

// Files the holders of an asset already stored, inside the transaction of Guarda. It only adds:
// rows of INV_Asigna for people who are not in the list are not touched.
void GuardaResguardo(qint32 clave, qint32 resguardo, const QList<Responsable>& responsables)
{
    if (ActualizaAlmacen(clave, !responsables.isEmpty())) return;
    QList<qint32> hechos;
    for (const Responsable& r : responsables) {
        // Empty grid lines and repeated people are passed over. The keys 7, 0, 7, 9 leave just 7
        // and 9 to file.
        if (r.clave <= 0 || hechos.contains(r.clave)) continue;
        hechos << r.clave;
        // Someone already assigned keeps the rows on file, and the rest of the turn is skipped;
        // the custody row below is written only along with a new assignment.
        if (!gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Asigna WHERE INV_Clave = ? AND INV_Usuario = ?"),
                          {clave, r.clave})
                 .eof())
            continue;
        gCnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"), {clave, r.clave});
        // The custody row can exist without the assignment, so it is looked for on its own before
        // inserting, to avoid a duplicate.
        if (gCnn.execute(
                    QStringLiteral(
                        "SELECT 1 FROM INV_Resguardo WHERE INV_Resguardo = ? AND INV_Clave = ? AND INV_Usuario = ?"),
                    {resguardo, clave, r.clave})
                .eof())
            gCnn.execute(
                QStringLiteral("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (?, ?, ?)"),
                {resguardo, clave, r.clave});
    }
}

// True means the save must stop. A match is not forbidden in itself: the user is asked and may
// accept it.
bool ValidaSerieDuplicada(const DatosActivo& activo)
{
    const QString serie = SinApostrofe(activo.serie.trimmed());
    // Assets without a serial number are common and say nothing about being the same one, so they
    // are not compared.
    if (serie.isEmpty()) return false;
    // Serial and description must both match. The asset's own key is excluded, or every change
    // would find itself. Rows marked as deleted are also compared, and with several matches the
    // lowest key is the one shown.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ACT_Clave, ACT_Descripcion, ACT_Serie FROM INV_Activo "
                                                   "WHERE ACT_Serie = ? AND ACT_Descripcion = ? AND ACT_Clave <> ? "
                                                   "ORDER BY ACT_Clave"),
                                    {serie, SinApostrofe(activo.descripcion.trimmed()), activo.clave});
    if (rs.eof()) return false;
    const QString pregunta =
        QStringLiteral(" El Activo con descripción: %1, y Serie: %2 ya se encuentra registrado con la clave: %3 "
                       "¿Desea continuar? ")
            .arg(MenuModulo::NzTexto(rs.value(1)), MenuModulo::NzTexto(rs.value(2)))
            .arg(MenuModulo::NzLargo(rs.value(0)));
    return MsgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("CONFIRMAR CAPTURA")) != vbYes;
}

// Checks and the reading of the picture come first, before the database is written to. The row,
// picture, holders and log entry then go in one transaction. The caller should go by guardado:
// foco names the box to correct when a check failed, and clave can already be filled when a later
// statement fails.
ResultadoGuardado Guarda(const DatosActivo& activo, const QList<Responsable>& responsables,
                         const QString& archivoImagen, bool cambio)
{
    ResultadoGuardado r;
    r.foco = revisa(activo, responsables);
    if (r.foco != Campo::Ninguno) return r;
    QByteArray bytes;
    QString extension;
    // An empty path is not a failure; it means the asset has no picture, and GuardaImagen then
    // clears the stored one. A change that should keep the picture must pass its file, such as the
    // one CargaActivo extracted.
    if (!archivoImagen.isEmpty() && !leeImagen(archivoImagen, bytes, extension)) {
        r.foco = Campo::Imagen;
        return r;
    }
    const Columnas columnas = columnasDe(activo);
    try {
        // Opened only after the questions and the file reading, so it is not held open while the
        // user thinks.
        db::Transaccion transaccion(gCnn);
        if (cambio) {
            QStringList asignaciones;
            for (const QString& n : columnas.nombres)
                asignaciones << n + QStringLiteral(" = ?");
            // The key's value goes at the end of the list because its placeholder, in the WHERE,
            // is the last one of the statement.
            const db::Recordset cambiados = gCnn.execute(QStringLiteral("UPDATE INV_Activo SET %1 WHERE ACT_Clave = ?")
                                                             .arg(asignaciones.join(QStringLiteral(", "))),
                                                         columnas.valores + QVariantList{activo.clave});
            // An update that finds no row is not an error for the database. Without this throw the
            // save would go on to file holders and a log entry for an asset that does not exist.
            if (cambiados.recordsAffected() == 0)
                throw db::DbError(db::native::Other, QStringLiteral("El activo %1 no existe.").arg(activo.clave));
            r.clave = activo.clave;
        } else {
            // The key may come back different from the one on screen, so the steps below use
            // r.clave and not activo.clave.
            r.clave = insertaNuevo(activo, columnas);
        }
        // The picture is written with an UPDATE, so the row has to exist by now; on a new asset
        // this cannot go before the insert.
        GuardaImagen(r.clave, archivoImagen, bytes, extension);
        GuardaResguardo(r.clave, activo.resguardo, responsables);
        GLOBALES::RecordTrace(gCnn, GLOBALES::bitacora::Activo,
                              cambio ? GLOBALES::bitacora::Cambio : GLOBALES::bitacora::Alta,
                              textoBitacora(r.clave, activo));
        transaccion.commit();
    } catch (const std::exception& e) {
        reportaFalla(e);
        return r;
    }
    // Set only once the commit has gone through, so a failure in any step above leaves it as it
    // started.
    r.guardado = true;
    // Told after the commit, so the message box does not keep the transaction waiting. If 42 was
    // on screen and another workstation took it, the user learns here that the asset is now 43.
    if (!cambio && r.clave != activo.clave)
        MsgBox(QStringLiteral("La clave %1 fue ocupada por otra estación; el activo se guardó con la clave %2.")
                   .arg(activo.clave)
                   .arg(r.clave),
               vbInformation, kCaptionActivo);
    return r;
}

// ---- The load ------------------------------------------------------------------------------------

namespace {

QString texto(const db::Recordset& rs, const char* campo)
{
    return MenuModulo::NzTexto(rs.value(QString::fromLatin1(campo)));
}
qint32 entero(const db::Recordset& rs, const char* campo)
{
    return MenuModulo::NzLargo(rs.value(QString::fromLatin1(campo)));
}

// Turns the current row into the record. ACT_Eliminado and ACT_FechaCaptura are in the query but
// not in the record; CargaActivo reads them from the row itself.
DatosActivo datosDe(const db::Recordset& rs)
{
    DatosActivo a;
    a.clave = entero(rs, "ACT_Clave");
    a.inventario = texto(rs, "ACT_Inventario");
    a.fecha = MenuModulo::NzFecha(rs.value(QStringLiteral("ACT_Fecha"))).date();
    a.descripcion = texto(rs, "ACT_Descripcion");
    a.marca = texto(rs, "ACT_Marca");
    a.modelo = texto(rs, "ACT_Modelo");
    a.serie = texto(rs, "ACT_Serie");
    a.tipo = texto(rs, "ACT_Tipo");
    a.grupo = entero(rs, "LIN_Clave");
    a.subgrupo = entero(rs, "SLI_Clave");
    a.ubicacion = entero(rs, "ACT_Ubicacion");
    a.resguardo = entero(rs, "ACT_NResguardo");
    const Decimal importe = MenuModulo::NzDecimal(rs.value(QStringLiteral("ACT_Importe")));
    // A missing amount stays an empty text, while a stored zero shows as 0.00, so the two can be
    // told apart.
    a.importe = rs.value(QStringLiteral("ACT_Importe")).isNull() ? QString() : importe.toString(2);
    a.conjunto = MenuModulo::NzBooleano(rs.value(QStringLiteral("ACT_Conjunto")));
    a.piezas = entero(rs, "ACT_Cantidad");
    a.observacion = texto(rs, "ACT_Observacion");
    a.clasificacion = entero(rs, "CLS_Clave");
    a.garantia = MenuModulo::NzBooleano(rs.value(QStringLiteral("ACT_Garantia")));
    // Without a guarantee the date stays invalid, which hides the substitute date that columnasDe
    // stores.
    if (a.garantia) a.vigencia = MenuModulo::NzFecha(rs.value(QStringLiteral("ACT_Vigencia"))).date();
    a.unidad = entero(rs, "ACT_Unidad");
    a.cuenta = texto(rs, "ACT_Cuenta");
    a.proveedor = entero(rs, "ACT_Proveedor");
    a.factura = texto(rs, "ACT_Factura");
    a.ordenCompra = texto(rs, "ACT_OrdenCompra");
    a.color = texto(rs, "ACT_Color");
    a.placas = texto(rs, "ACT_Placas");
    a.aseguradora = texto(rs, "ACT_Aseguradora");
    a.poliza = texto(rs, "ACT_NoPoliza");
    a.cobertura = texto(rs, "ACT_Cobertura");
    a.telefono = texto(rs, "ACT_TelAsignado");
    a.uso = texto(rs, "ACT_Uso");
    return a;
}

// The fields are read by name, so the order here is free, but a column read by datosDe or
// CargaActivo must be in the list. The picture is left out and read apart by ExtraeImagen.
const QString kColumnasCarga = QStringLiteral(
    "ACT_Clave, ACT_Inventario, ACT_Fecha, ACT_Descripcion, ACT_Marca, ACT_Modelo, ACT_Serie, ACT_Tipo, LIN_Clave, "
    "SLI_Clave, ACT_Ubicacion, ACT_NResguardo, ACT_Importe, ACT_Conjunto, ACT_Cantidad, ACT_Observacion, CLS_Clave, "
    "ACT_Garantia, ACT_Vigencia, ACT_Unidad, ACT_Cuenta, ACT_Proveedor, ACT_Factura, ACT_OrdenCompra, ACT_Color, "
    "ACT_Placas, ACT_Aseguradora, ACT_NoPoliza, ACT_Cobertura, ACT_TelAsignado, ACT_Uso, ACT_Eliminado, ACT_FechaCaptura");

// The classification box of a loaded asset: whether it may change, and to which ones.
void reclasificacion(ResultadoCarga& r)
{
    const qint32 clave = r.activo.clave;
    // The procedure answers by having rows or not: any row means that the classification may
    // change.
    r.clasificacionHabilitada = !gCnn.callProcedure(QStringLiteral("ACT_HabilitarReclasificacion"), {clave}).eof();
    if (r.clasificacionHabilitada) {
        db::Recordset p = gCnn.callProcedure(QStringLiteral("ACT_ClasificacionesPermitidas"), {clave});
        if (!p.eof()) r.restriccionClasificacion = MenuModulo::NzTexto(p.value(QStringLiteral("Restriccion")));
    }
    // Goes after the procedures because it overrides both of their answers: for company names
    // holding either text, the box is enabled and has no restriction. The name is upper-cased
    // first, so its capitals do not matter.
    const QString empresa = gEmpresa->Nombre.toUpper();
    if (empresa.contains(QStringLiteral("DE PRAVELIA")) || empresa.contains(QStringLiteral("MUNICIPIO DE ORQUILO"))) {
        r.clasificacionHabilitada = true;
        r.restriccionClasificacion.clear();
    }
}

} // namespace

// Looks up an asset by inventory number or, lacking one, by key. It answers with the state, and
// with the data only when the asset is loaded; in the other cases the early returns leave the
// record empty.
ResultadoCarga CargaActivo(qint32 clave, const QString& inventario, qint32 claveNueva)
{
    ResultadoCarga r;
    const QString inv = SinApostrofe(inventario.trimmed());
    // An inventory number of 0 counts as none. When there is a real one it wins over the key.
    const bool porInventario = !inv.isEmpty() && inv != QStringLiteral("0");
    // The proposed key of a new asset, claveNueva, has no row to load yet, so it is treated like
    // no key at all.
    if (!porInventario && (clave <= 0 || clave == claveNueva)) return r;
    // Only the first row is used, so if an inventory number is repeated, the asset with the lowest
    // key is loaded.
    db::Recordset rs =
        porInventario
            ? gCnn.execute(QStringLiteral("SELECT %1 FROM INV_Activo WHERE ACT_Inventario = ? ORDER BY ACT_Clave")
                               .arg(kColumnasCarga),
                           {inv})
            : gCnn.execute(QStringLiteral("SELECT %1 FROM INV_Activo WHERE ACT_Clave = ?").arg(kColumnasCarga),
                           {clave});
    if (rs.eof()) {
        // The inventory number is unknown but the key belongs to an asset: the user may be
        // renumbering it. With key 15 on file and A-200 typed, yes keeps working on asset 15 with
        // the new number, and no goes on as a new capture with a proposed custody number.
        if (porInventario && clave > 0 && clave != claveNueva &&
            !gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Activo WHERE ACT_Clave = ?"), {clave}).eof()) {
            if (MsgBox(QStringLiteral("Desea modificar la clave de Inventario del Activo?"), vbYesNo + vbQuestion) ==
                vbYes) {
                r.estado = EstadoCarga::InventarioNuevo;
                return r;
            }
            r.resguardoPropuesto = SiguienteResguardo();
        }
        return r;
    }
    if (MenuModulo::NzBooleano(rs.value(QStringLiteral("ACT_Eliminado")))) {
        // The key is taken from the row, because a search by inventory number may have come with
        // key 0 or another asset's.
        const qint32 encontrado = entero(rs, "ACT_Clave");
        // An asset in INV_Bodega carries the deleted mark too; this row is what separates it from
        // one really deleted.
        const bool enBodega =
            !gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Bodega WHERE ACT_Clave = ?"), {encontrado}).eof();
        MsgBox(enBodega ? QStringLiteral("El activo se encuentra actualmente en la bodega")
                        : QStringLiteral("El activo ha sido eliminado"),
               vbInformation);
        r.estado = enBodega ? EstadoCarga::EnBodega : EstadoCarga::Eliminado;
        return r;
    }
    r.estado = EstadoCarga::Cargado;
    r.activo = datosDe(rs);
    // Under this condition an asset can be edited in full only on the day it was captured.
    // ACT_FechaCaptura is written by the insert and not by a change, so saving again does not
    // extend that day.
    if (Parametros.EMP_EnlaceContable && GLOBALES::NombreEmpresa().contains(QStringLiteral("MUNICIPIO DE VELASMO")))
        r.edicionLimitada =
            MenuModulo::NzFecha(rs.value(QStringLiteral("ACT_FechaCaptura"))).date() != QDate::currentDate();
    r.archivoImagen = ExtraeImagen(r.activo.clave);
    // Needs r.activo already filled, as it takes the key from there.
    reclasificacion(r);
    // Holders without a custody number are shown as they stand: the save asks for the number.
    r.responsables = CargaResponsables(r.activo.clave);
    return r;
}

QList<Responsable> CargaResponsables(qint32 clave)
{
    QList<Responsable> lista;
    // People are listed through their row in GEN_PersonalDpto, and someone with two departments
    // appears once for each. The directorate's name is the GEN_DirecDepa row with department 0.
    // Names come through left joins, so a missing one does not drop the person.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT DISTINCT P.CAT_Clave, P.CAT_Nombre, DI.DYD_NombreDD AS Dire, DE.DYD_NombreDD AS Dpto "
                       "FROM INV_Asigna S JOIN GEN_Personal P ON S.INV_Usuario = P.CAT_Clave "
                       "JOIN GEN_PersonalDpto D ON D.CAT_Clave = P.CAT_Clave "
                       "LEFT JOIN GEN_DirecDepa DI ON DI.DYD_ClaveDire = D.DYD_ClaveDire AND DI.DYD_ClaveDepa = 0 "
                       "LEFT JOIN GEN_DirecDepa DE ON DE.DYD_ClaveDire = D.DYD_ClaveDire "
                       "AND DE.DYD_ClaveDepa = CAST(D.DYD_ClaveDepa AS BIGINT) "
                       "WHERE S.INV_Clave = ? ORDER BY P.CAT_Clave"),
        {clave});
    for (; !rs.eof(); rs.moveNext())
        lista << Responsable{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)),
                             MenuModulo::NzTexto(rs.value(2)), MenuModulo::NzTexto(rs.value(3))};
    return lista;
}

// Finds who already holds other assets under the same custody number, leaving out the asset given
// in clave.
QList<Responsable> ResponsablesDelResguardo(qint32 numero, qint32 clave)
{
    QList<Responsable> lista;
    // Zero stands for no custody number. Searching for it would bring together the holders of
    // unrelated assets.
    if (numero <= 0) return lista;
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT DISTINCT P.CAT_Clave, P.CAT_Nombre FROM GEN_Personal P "
                                    "JOIN GEN_PersonalDpto D ON D.CAT_Clave = P.CAT_Clave "
                                    "JOIN INV_Asigna S ON S.INV_Usuario = P.CAT_Clave "
                                    "JOIN INV_Activo A ON S.INV_Clave = A.ACT_Clave "
                                    "WHERE A.ACT_Clave <> ? AND A.ACT_NResguardo = ? ORDER BY P.CAT_Clave"),
                     {clave, numero});
    // The query brings only key and name, so directorate and department stay empty. DISTINCT
    // leaves a person once, however many assets they hold under the number.
    for (; !rs.eof(); rs.moveNext())
        lista << Responsable{MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzTexto(rs.value(1)), {}, {}};
    return lista;
}

// Shows the message itself when there are holders, so Elimina only has to stop.
bool TieneResponsables(qint32 clave)
{
    if (gCnn.execute(QStringLiteral("SELECT 1 FROM INV_Asigna WHERE INV_Clave = ?"), {clave}).eof()) return false;
    MsgBox(QStringLiteral(
               "Imposible Borrar activo, tiene asignado personal. Si desea eliminar activo, primero debe quitar "
               "el responsable... Verifique"),
           vbExclamation, QStringLiteral("VERIFICAR ACCIÓN"));
    return true;
}

bool Elimina(const DatosActivo& activo)
{
    try {
        // Checked before asking for confirmation, so the user is not asked about a delete that
        // cannot be done.
        if (TieneResponsables(activo.clave)) return false;
        if (MsgBox(QStringLiteral("¿Esta seguro que desea eliminar el activo?"), vbYesNo + vbQuestion,
                   QStringLiteral("Confirmacion")) != vbYes)
            return false;
        db::Transaccion transaccion(gCnn);
        // The row stays and is only marked, which keeps its key out of use and lets CargaActivo
        // explain what happened to it. ACT_Fecha is overwritten with the day of the delete.
        gCnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_Eliminado = 1, ACT_Fecha = ? WHERE ACT_Clave = ?"),
                     {fechaDia(QDate::currentDate()), activo.clave});
        GLOBALES::RecordTrace(gCnn, GLOBALES::bitacora::Activo, GLOBALES::bitacora::Baja,
                              textoBitacora(activo.clave, activo));
        transaccion.commit();
        return true;
    } catch (const std::exception& e) {
        reportaFalla(e);
        return false;
    }
}

// ---- Picture and label ---------------------------------------------------------------------------

QString ExtensionImagen(const QString& archivo)
{
    QString nombre = archivo;
    // Cuts the folder at the last slash of either kind. Without one both searches give -1, and the
    // sum of 0 keeps the whole name.
    nombre = nombre.mid(std::max(nombre.lastIndexOf(u'/'), nombre.lastIndexOf(u'\\')) + 1);
    // The first dot counts, not the last: respaldo.tar.gz gives tar.gz. A name without a dot has
    // no extension, and leeImagen refuses it.
    const qsizetype punto = nombre.indexOf(u'.');
    if (punto < 0) return {};
    QString limpia;
    for (const QChar c : nombre.mid(punto + 1))
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.') limpia += c;
    // Cut before the outer dots are removed, because the cut itself can leave one at the end:
    // abcdefghi.jpg becomes abcdefghi. with its dot, and then abcdefghi.
    limpia = limpia.left(10);
    while (limpia.startsWith(u'.'))
        limpia.remove(0, 1);
    while (limpia.endsWith(u'.'))
        limpia.chop(1);
    return limpia;
}

QString ArchivoImagen(qint32 clave, const QString& extension)
{
    // Groups of letters and digits joined by single dots. The extension may come from the
    // database, so it is checked here again: one with a slash or two dots in a row gives an empty
    // path.
    static const QRegularExpression limpia(QStringLiteral("^[A-Za-z0-9]+(\\.[A-Za-z0-9]+)*$"));
    if (clave <= 0 || extension.size() > 10 || !limpia.match(extension).hasMatch()) return {};
    // Key 15 with extension jpg gives Imagen 15.jpg in the program folder.
    return QDir(gDirectorioPrograma).filePath(QStringLiteral("Imagen %1.%2").arg(clave).arg(extension));
}

void GuardaImagen(qint32 clave, const QString& archivo, const QByteArray& bytes, const QString& extension)
{
    // Without a file both columns are emptied together; ExtraeImagen takes a NULL extension as no
    // picture.
    if (archivo.isEmpty()) {
        gCnn.execute(
            QStringLiteral("UPDATE INV_Activo SET ACT_Imagen = NULL, ACT_ExtensionImagen = NULL WHERE ACT_Clave = ?"),
            {clave});
        return;
    }
    gCnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_Imagen = ?, ACT_ExtensionImagen = ? WHERE ACT_Clave = ?"),
                 {bytes, extension, clave});
}

QString ExtraeImagen(qint32 clave)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ACT_Imagen, ACT_ExtensionImagen FROM INV_Activo WHERE ACT_Clave = ?"), {clave});
    if (rs.eof() || rs.value(1).isNull()) return {};
    const QString ruta = ArchivoImagen(clave, MenuModulo::NzTexto(rs.value(1)).trimmed());
    if (ruta.isEmpty()) return {};
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier copy of the picture whole. The path is returned only when commit succeeds.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return {};
    archivo.write(rs.value(0).toByteArray());
    return archivo.commit() ? ruta : QString();
}

QStringList LineasEtiqueta(const DatosActivo& a)
{
    // The setting is held between 0 and 255, so a negative one gives no margin instead of an
    // invalid length.
    const QString margen(std::clamp(Parametros.PAR_EspaciosInicioEtiquetaActivo, 0, 255), u' ');
    // Empty values keep their line, so there are always seven; ImprimeEtiqueta relies on that to
    // place the bar code under the seventh.
    const QStringList lineas = {Parametros.PAR_IdDoctoEtiquetaActivo,
                                Parametros.PAR_EtiquetaActivo1,
                                Parametros.PAR_EtiquetaActivo2,
                                a.descripcion.left(13) + u',' + a.marca,
                                a.modelo,
                                QStringLiteral("S/N: ") + a.serie,
                                a.inventario};
    QStringList salida;
    for (const QString& l : lineas)
        salida << margen + l;
    return salida;
}

void ImprimeEtiqueta(const DatosActivo& activo, const QString& archivoCodigo, double anchoCm, double altoCm,
                     const QString& impresora)
{
    // A twip is 1/1440 of an inch and an inch is 2.54 cm, so the 700 and 60 used below are about
    // 1.23 cm and 0.11 cm.
    constexpr float kCmPorTwip = 2.54f / 1440.0f;
    gImpresora = impresora;
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar(false, false, false);
    p.ModoForma(true);
    p.Titulo(QStringLiteral("Etiqueta del activo %1").arg(activo.clave));
    for (const QString& linea : LineasEtiqueta(activo))
        p.ImprimeLinea(linea);
    // The label printer's small lines put the bar code 1500 twips down, just under the seventh;
    // the printing control's lines are taller, so the picture goes under the seventh line itself.
    if (!archivoCodigo.isEmpty())
        p.Imagen(archivoCodigo, 700 * kCmPorTwip, 60 * kCmPorTwip, float(anchoCm), float(altoCm));
    p.FinReporte();
}

// ---- Search --------------------------------------------------------------------------------------

ResultadoBusqueda BuscaActivos(const QString& texto)
{
    // Tries key, then inventory number, then description, and stops at the first that finds
    // something. Rows marked as deleted are listed too, as no query filters them.
    ResultadoBusqueda r;
    r.textoCaja = texto;
    if (texto.isEmpty()) return r;
    // Nine characters at most are compared with key and inventory number, and nine digits still
    // fit a 32-bit key. The description is searched with the whole text.
    const QString corto = texto.left(9);
    const QString columnas =
        QStringLiteral("SELECT ACT_Clave, ACT_Inventario, ACT_NResguardo, ACT_Descripcion FROM INV_Activo ");
    bool esNumero = false;
    const qlonglong numero = corto.trimmed().toLongLong(&esNumero);
    db::Recordset rs;
    // Being a number is not enough: if 1200 is no asset's key, the search goes on with inventory
    // numbers that contain 1200.
    if (esNumero &&
        MenuModulo::NzLargo(
            gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Activo WHERE ACT_Clave = ?"), {numero}).value(0)) ==
            1) {
        r.textoCaja = corto;
        rs = gCnn.execute(columnas + QStringLiteral("WHERE ACT_Clave = ? ORDER BY ACT_Clave"), {numero});
    } else if (MenuModulo::NzLargo(
                   gCnn.execute(QStringLiteral(
                                    "SELECT COUNT(*) FROM INV_Activo WHERE UPPER(ACT_Inventario) LIKE ? ESCAPE '\\'"),
                                {PatronContiene(corto)})
                       .value(0)) >= 1) {
        r.textoCaja = corto;
        rs = gCnn.execute(
            columnas +
                QStringLiteral("WHERE UPPER(ACT_Inventario) LIKE ? ESCAPE '\\' ORDER BY ACT_Inventario, ACT_Clave"),
            {PatronContiene(corto)});
    } else {
        // The last resort, with no count beforehand, so the result may be empty. The box keeps the
        // full text here, while the two searches above leave it cut to what they compared.
        rs = gCnn.execute(
            columnas +
                QStringLiteral("WHERE UPPER(ACT_Descripcion) LIKE ? ESCAPE '\\' ORDER BY ACT_Descripcion, ACT_Clave"),
            {PatronContiene(texto)});
    }
    for (; !rs.eof(); rs.moveNext()) {
        // A missing custody number is shown blank, not as 0.
        const QVariant resguardo = rs.value(2);
        r.renglones << QStringList{QString::number(MenuModulo::NzLargo(rs.value(0))), MenuModulo::NzTexto(rs.value(1)),
                                   resguardo.isNull() ? QString() : QString::number(MenuModulo::NzLargo(resguardo)),
                                   MenuModulo::NzTexto(rs.value(3))};
    }
    return r;
}

} // namespace talvero::Activos
