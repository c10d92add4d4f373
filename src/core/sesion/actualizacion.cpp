/*
 * Updates a company's database by building a new one beside it and swapping the names at the end.
 * Pendiente compares the scripts of the program folder with the copy saved after the last update.
 * Ejecuta then backs up, creates the new database, runs the schema script, copies the rows, runs
 * the script of changes and calls reemplaza. The old database is only read until that swap, so a
 * failure before it just drops the new one. Failed steps throw Fallo, whose reason reaches the
 * user through terminaFallida, while anotaError gathers the details that grabaLog writes.
 */
#include "core/sesion/actualizacion.h"

#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
#include "core/platform/cp1252.h"
#include "core/platform/ui.h"
#include "core/platform/workstation.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <functional>

namespace talvero {

namespace {

const QString kRutasRespaldo = QStringLiteral("Configure las Rutas de Respaldo en (Datos Generales - Empresa "
                                              "- Comportamiento - Directorios para Respaldo)");

// A missing or unreadable file gives the same empty text, which is enough for comparing. The
// scripts that are going to run are read by leeScript instead, which tells the two cases apart.
QString leeTexto(const QString& ruta)
{
    QFile file(ruta);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The other workstations working in the company's database. A server lists its sessions; a
// database file keeps no register of its readers, so the session rows the login writes
// (AU_Usuario_Hostname) tell instead, this workstation's own left out.
int otrasSesiones(db::Connection& anterior)
{
    // A negative count means the sessions cannot be listed, and only then are the login rows
    // consulted. Zero is a real answer and is returned as it is.
    const int sesiones = db::otherSessions(anterior);
    if (sesiones >= 0) return sesiones;
    if (!anterior.tableExists(QStringLiteral("AU_Usuario_Hostname"))) return 0;
    // With no station name set, the workstation's own name is cut to 30 characters and trimmed,
    // and that text is compared with HostName to leave this station out.
    const QString estacion = gNombreComputadora.isEmpty() ? workstationName().left(30).trimmed() : gNombreComputadora;
    return anterior.execute(QStringLiteral("SELECT COUNT(*) FROM AU_Usuario_Hostname WHERE HostName <> ?"), {estacion})
        .value(0)
        .toInt();
}

} // namespace

// A step of the update that failed: what to tell the user; the details are in the log.
struct ActualizacionBD::Fallo {
    // Continues the sentence "no se llevó a cabo: " in terminaFallida, so reasons start in lower
    // case and carry no final period.
    QString razon;
};

// ---------------------------------------------------------------------------------------------
// Progress

void AvanceActualizacion::inicia()
{
    // The 100 is the full scale of the bar; the values Ejecuta passes to progreso are percentages
    // of the whole update.
    ui().progressBegin(QStringLiteral("Actualizando base de datos..."), 100, false);
}
void AvanceActualizacion::progreso(int valor)
{
    ui().progressStep(valor);
}
void AvanceActualizacion::tabla(const QString& nombre)
{
    ui().progressStep(-1, nombre);
}
void AvanceActualizacion::verificando(bool visible)
{
    // Only the start of a check puts up a text; a call with false does nothing here, though a
    // derived class may use it to hide its own notice.
    if (visible) ui().progressStep(-1, QStringLiteral("Verificando datos, espere por favor..."));
}
void AvanceActualizacion::termina()
{
    // Each return of Ejecuta comes after one call to this, and the boxes with the outcome are
    // shown after it.
    ui().progressEnd();
}

// ---------------------------------------------------------------------------------------------
// Names and the check

ActualizacionBD::ActualizacionBD(db::ConnectionInfo empresa, QString dataSource, QString nombreBD, QString carpeta,
                                 int empClave, QString tituloLogin)
    : empresa_(std::move(empresa)), dataSource_(std::move(dataSource)), nombreBD_(std::move(nombreBD)),
      carpeta_(std::move(carpeta)), empClave_(empClave), tituloLogin_(std::move(tituloLogin))
{
}

QString ActualizacionBD::NombreCopiaAplicada(const QString& dataSource, const QString& nombreBD)
{
    // A folder of a file database holds "/" and ":" too: they cannot stand in a file name.
    QString servidor = dataSource.trimmed();
    // Removes periods, backslashes, slashes and colons: "SRV.1\VENTAS" with database "Emp" gives
    // "SRV1VENTAS_Emp.SQL". Changing this rule would make every saved copy unfindable, and
    // Pendiente would report an update for each company.
    servidor.remove(QRegularExpression(QStringLiteral("[.\\\\/:]")));
    return servidor + u'_' + nombreBD + QStringLiteral(".SQL");
}

QString ActualizacionBD::NombreBaseSinSufijo(const QString& nombreBD)
{
    // Cuts at the first "#", so "Emp#123" gives "Emp". The temporary names built here add "#" and
    // a time to this base, so suffixes do not pile up from one update to the next.
    const int corte = int(nombreBD.indexOf(u'#'));
    return corte < 0 ? nombreBD : nombreBD.left(corte);
}

QStringList ActualizacionBD::Lineas(const QString& texto)
{
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lineas = normal.split(u'\n');
    // A line end at the close of the text opens no line: "a\r\nb\r\n" gives two lines, and an
    // empty text gives none. Empty lines in the middle are kept and count.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

QStringList ActualizacionBD::Lotes(const QStringList& lineas)
{
    QStringList lotes;
    QString lote;
    for (const QString& linea : lineas) {
        // A separator is a line holding nothing but "GO", in any case and with blanks around it.
        // It is not part of the batch, because it is a mark for the tool that runs the script and
        // not an SQL statement.
        if (linea.trimmed().compare(u"GO", Qt::CaseInsensitive) == 0) {
            // Blank batches are dropped, so two "GO" lines in a row or one at the top send nothing
            // to the database.
            if (!lote.trimmed().isEmpty()) lotes << lote;
            lote.clear();
            continue;
        }
        lote += linea + u'\n';
    }
    // The last batch runs too, whether a "GO" ends it or not.
    if (!lote.trimmed().isEmpty()) lotes << lote;
    return lotes;
}

QString ActualizacionBD::ScriptEnviado() const
{
    const QDir carpeta(carpeta_);
    QString script = leeTexto(carpeta.filePath(kScriptInstalacion));
    // Without this line end, the last line of the first script and the first line of the second
    // would join into one and the line count would change.
    if (!script.isEmpty() && !script.endsWith(u'\n')) script += u'\n';
    // Pendiente compares this text and MarcaAplicada saves it, so both must take it from here, in
    // the same order.
    return script + leeTexto(carpeta.filePath(kScriptActualizacion));
}

QString ActualizacionBD::rutaCopiaAplicada() const
{
    return QDir(carpeta_).filePath(NombreCopiaAplicada(dataSource_, nombreBD_));
}

bool ActualizacionBD::Pendiente() const
{
    // The existence check comes first because leeTexto gives an empty text for a missing file,
    // which would equal an empty pair of scripts and hide the update.
    if (!QFileInfo::exists(rutaCopiaAplicada())) return true;
    const QStringList aplicado = Lineas(leeTexto(rutaCopiaAplicada()));
    const QStringList enviado = Lineas(ScriptEnviado());
    if (aplicado.size() != enviado.size()) return true;
    // Blanks at either end of a line are ignored, so new indentation alone asks for no update. An
    // added or removed empty line does, through the line counts above.
    for (int i = 0; i < enviado.size(); ++i)
        if (aplicado.at(i).trimmed() != enviado.at(i).trimmed()) return true;
    return false;
}

ActualizacionBD::Respuesta ActualizacionBD::Pregunta(const QString& nombreEmpresa)
{
    const int respuesta = MsgBox(QStringLiteral("Se detectaron cambios en la base de datos de ") + nombreEmpresa +
                                     QStringLiteral(".\r\n¿Desea llevar a cabo la actualización?"),
                                 vbYesNoCancel + vbInformation, kTitulo);
    if (respuesta == vbYes) return Respuesta::Actualizar;
    if (respuesta == vbNo) return Respuesta::Omitir;
    // Whatever is neither Yes nor No counts as Cancelar.
    return Respuesta::Cancelar;
}

// ---------------------------------------------------------------------------------------------
// The update

void ActualizacionBD::anotaError(const QString& lote, int numero, const QString& descripcion)
{
    // The heading goes in with the first note only. An empty errores_ therefore means that nothing
    // was noted, and grabaLog relies on that to write no file.
    if (errores_.isEmpty()) errores_ = kEncabezadoErrores + QStringLiteral("\r\n\r\n");
    // Each note is the batch, then the number and the description. Notes that come from no batch
    // pass an empty text, and those that come from no database error pass 0.
    errores_ +=
        lote + QStringLiteral("\r\n") + QString::number(numero) + u' ' + descripcion + QStringLiteral("\r\n\r\n\r\n");
}

ActualizacionBD::Resultado ActualizacionBD::Ejecuta(AvanceActualizacion* avance, const QDateTime& ahora)
{
    AvanceActualizacion porDefecto;
    AvanceActualizacion& av = avance ? *avance : porDefecto;
    // The object can run more than once. The cached columns must go as well, since they would
    // describe the new database of the earlier run.
    errores_.clear();
    archivoLog_.clear();
    archivoRespaldo_.clear();
    columnasAnterior_.clear();
    columnasNueva_.clear();

    const QString base = NombreBaseSinSufijo(empresa_.database);
    // The new database is named after the base, "#" and fourteen digits of day and time, as in
    // "Emp#" plus the digits. It keeps this name until reemplaza gives it the company's.
    const QString nombreNueva = base + u'#' + ahora.toString(QStringLiteral("ddMMyyyyhhmmss"));
    const db::ConnectionInfo nuevaInfo = db::withDatabase(empresa_, nombreNueva);
    // Tells the handlers below whether there is a database to drop. It is true only from its
    // creation until the swap has succeeded.
    bool nuevaCreada = false;

    av.inicia();
    av.progreso(1);
    try {
        // Both scripts are read before anything is touched: without the schema the new
        // database would be empty.
        const QString instalacion = leeScript(kScriptInstalacion, true);
        const QString cambios = leeScript(kScriptActualizacion, false);
        db::Connection anterior;
        anterior.open(empresa_);
        // Rows that others write after the copy would be missing from the new database, so any
        // other session ends the update here, before the backup and without a log.
        if (otrasSesiones(anterior) > 0) {
            anterior.close();
            av.termina();
            MsgBox(QStringLiteral("El proceso de actualización de la base de datos no se puede llevar a cabo "
                                  "ya que existe uno o "
                                  "más usuarios conectados al sistema, verifique..."),
                   vbInformation, QStringLiteral("ACTUALIZACIÓN DE LA BASE DE DATOS"));
            return Resultado::UsuariosConectados;
        }
        av.progreso(2);
        // The backup must be complete before the new database is created; respalda throws when
        // neither folder can take it.
        archivoRespaldo_ = respalda(anterior, ahora);
        av.progreso(3);

        db::createDatabase(nuevaInfo);
        // Set only once the creation has returned, so a creation that fails, for example over an
        // existing name, never leads to dropping that database.
        nuevaCreada = true;
        db::Connection nueva;
        nueva.open(nuevaInfo);
        av.progreso(4);
        ejecutaScript(nueva, kScriptInstalacion, instalacion, 4, 40, av);
        // Compares tables and columns only, as no rows are in yet. It must run before the copy,
        // because copiaFilas passes over a table or column without a counterpart and reports
        // nothing.
        revisaPerdidas(anterior, nueva, false);
        const QStringList copiadas = copiaFilas(anterior, nueva, av);
        av.verificando(true);
        // The counts must match exactly at this point. After the script of changes they may differ
        // rightly, since it can add rows of its own.
        verificaConteos(anterior, nueva, copiadas);
        av.verificando(false);
        // The copied rows bring their old key values with them, so the identity counters are
        // brought in line before the script of changes can insert rows.
        for (const QString& tabla : copiadas)
            db::syncIdentity(nueva, tabla);
        ejecutaScript(nueva, kScriptActualizacion, cambios, 90, 98, av);
        columnasNueva_.clear(); // the script of changes may have changed them
        av.verificando(true);
        // The second check looks for what the script of changes took away, rows included, while
        // the old database still stands under its own name.
        revisaPerdidas(anterior, nueva, true);
        // Both connections are closed before the swap because a database in use cannot be renamed,
        // and these two would be its users.
        anterior.close();
        nueva.close();
        reemplaza(nuevaInfo, ahora);
        // The new database now bears the company's name, so no handler may take it for a leftover
        // to be dropped.
        nuevaCreada = false;
        // Saved only after the swap, so a failed update is still pending the next time it is
        // checked.
        grabaCopiaAplicada();
    } catch (const Fallo& fallo) {
        return terminaFallida(av, fallo.razon, nuevaCreada ? &nuevaInfo : nullptr, ahora);
    } catch (const db::DbError& e) {
        // Catches the database errors that no step has turned into a Fallo, such as those of
        // opening a connection or creating the database. The engine's own description then serves
        // as the reason.
        anotaError({}, e.nativeNumber(), e.description());
        return terminaFallida(av, e.description(), nuevaCreada ? &nuevaInfo : nullptr, ahora);
    }
    av.progreso(100);
    av.verificando(false);
    av.termina();
    // A successful update can have notes too, such as a first backup folder that failed or an old
    // database that could not be dropped.
    if (!errores_.isEmpty()) grabaLog(ahora);
    return Resultado::Actualizada;
}

ActualizacionBD::Resultado ActualizacionBD::terminaFallida(AvanceActualizacion& av, const QString& razon,
                                                           const db::ConnectionInfo* nueva, const QDateTime& ahora)
{
    // Null means that no new database was created, or that it is already in place. A failed drop
    // is noted and not thrown, so the user still gets the message about the update itself.
    if (nueva) {
        try {
            db::dropDatabase(*nueva);
        } catch (const db::DbError& e) {
            anotaError({}, e.nativeNumber(),
                       QStringLiteral("No se pudo eliminar la base de datos ") + nueva->database +
                           QStringLiteral(": ") + e.description());
        }
    }
    av.verificando(false);
    av.termina();
    // The log ends with the outcome, in the words of the message.
    const QString noSeLlevoACabo = QStringLiteral("La actualización de la base de datos no se llevó a cabo: ") + razon;
    anotaError({}, 0, noSeLlevoACabo);
    // Written before the message is put together, because grabaLog clears archivoLog_ when the
    // file cannot be opened and the message names the file only if there is one.
    grabaLog(ahora);
    QString texto =
        noSeLlevoACabo + QStringLiteral("\r\nLa base de datos no se modificó y se sigue usando como estaba.");
    if (!archivoLog_.isEmpty()) texto += QStringLiteral("\r\nEl detalle está en ") + archivoLog_;
    MsgBox(texto, vbCritical, kTitulo);
    return Resultado::Fallida;
}

// The backup comes first: the update goes on only with a complete copy of the database on disk.
QString ActualizacionBD::respalda(db::Connection& anterior, const QDateTime& ahora)
{
    QString carpeta = RutaFisicaRespaldoEmpresa(anterior, empClave_).trimmed();
    if (carpeta.isEmpty()) {
        MsgBox(kRutasRespaldo + u' ', vbInformation, tituloLogin_);
        // With no folder configured the user is told and the backup goes to the program folder, so
        // a missing setting does not stop the update.
        carpeta = carpeta_;
    }
    const QString nombre = NombreBaseSinSufijo(empresa_.database) + u'_' + ahora.toString(QStringLiteral("ddMMyyyy")) +
                           u'_' + ahora.toString(QStringLiteral("hhmmss")) + QStringLiteral(".Bak");
    QString archivo = QDir(carpeta).filePath(nombre);
    try {
        db::backupTo(anterior, archivo);
        return archivo;
    } catch (const db::DbError& e) {
        anotaError({}, e.nativeNumber(), e.description());
        // When the failed folder already was the program folder, a second try would only repeat
        // the error, so the update ends here.
        if (QDir(carpeta) == QDir(carpeta_))
            throw Fallo{QStringLiteral("no se pudo respaldar la base de datos (") + e.description() + u')'};
    }
    // Once more, in the program folder.
    MsgBox(QStringLiteral("Rutas del respaldo incorrectas.\r") + kRutasRespaldo, vbInformation, tituloLogin_);
    archivo = QDir(carpeta_).filePath(nombre);
    try {
        db::backupTo(anterior, archivo);
    } catch (const db::DbError& e) {
        anotaError({}, e.nativeNumber(), e.description());
        throw Fallo{QStringLiteral("no se pudo respaldar la base de datos (") + e.description() + u')'};
    }
    return archivo;
}

// A script of the program folder. Instalacion.SQL must be there and readable; a missing
// Actualizacion.SQL means no changes, an unreadable one is a failure as well.
QString ActualizacionBD::leeScript(const QString& archivo, bool obligatorio)
{
    QFile file(QDir(carpeta_).filePath(archivo));
    if (!file.exists()) {
        // An empty text splits into no batches, so a missing optional script runs nothing.
        if (!obligatorio) return {};
        anotaError({}, 0, QStringLiteral("No se encontró ") + file.fileName());
        throw Fallo{QStringLiteral("no se encontró el guión ") + archivo +
                    QStringLiteral(" en la carpeta del programa")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        anotaError({}, 0,
                   QStringLiteral("No se pudo leer ") + file.fileName() + QStringLiteral(": ") + file.errorString());
        throw Fallo{QStringLiteral("no se pudo leer el guión ") + archivo};
    }
    const QByteArray contenido = file.readAll();
    // readAll returns what it could read and gives no sign of a failure, so the error is checked
    // apart. A script cut short would otherwise build an incomplete schema.
    if (file.error() != QFileDevice::NoError) {
        anotaError({}, 0,
                   QStringLiteral("No se pudo leer ") + file.fileName() + QStringLiteral(": ") + file.errorString());
        throw Fallo{QStringLiteral("no se pudo leer el guión ") + archivo};
    }
    return QString::fromUtf8(contenido);
}

void ActualizacionBD::ejecutaScript(db::Connection& nueva, const QString& archivo, const QString& texto, int desde,
                                    int hasta, AvanceActualizacion& av)
{
    const QStringList lineas = Lineas(texto);
    const QStringList lotes = Lotes(lineas);
    int leidas = 0;
    for (const QString& lote : lotes) {
        try {
            nueva.executeScript(lote);
        } catch (const db::DbError& e) {
            // The log gets the whole batch with its error, while the user's message names only the
            // script. The batches after the failed one do not run.
            anotaError(lote.trimmed(), e.nativeNumber(), e.description());
            throw Fallo{QStringLiteral("el guión ") + archivo + QStringLiteral(" tiene errores")};
        }
        // Adds one for the "GO" line. With 10 lines, a range of 4 to 40 and a first batch of 4
        // lines, 5 are counted and the bar goes to 4 + 5 * 36 / 10 = 22. The last batch may have
        // no "GO", hence the limit to the number of lines.
        leidas += int(Lineas(lote).size()) + 1;
        if (!lineas.isEmpty())
            av.progreso(desde + qMin(leidas, int(lineas.size())) * (hasta - desde) / int(lineas.size()));
    }
}

namespace {

// The tables of a database by their names in capitals.
QHash<QString, QString> tablasPorNombre(db::Connection& cnn)
{
    // The key is folded and the value keeps the spelling of the database, so "Clientes" and
    // "CLIENTES" are matched as one table and each side is still queried by its own name.
    QHash<QString, QString> tablas;
    for (const QString& tabla : cnn.tables())
        tablas.insert(tabla.trimmed().toUpper(), tabla);
    return tablas;
}

// A table's columns, read once into `leidas`.
const QList<db::ColumnInfo>& columnasDe(db::Connection& cnn, const QString& tabla,
                                        QHash<QString, QList<db::ColumnInfo>>& leidas)
{
    // The result is a reference into `leidas`, so finish with it before reading another table into
    // the same hash, since an insertion can move the entries.
    auto it = leidas.find(tabla);
    if (it == leidas.end()) it = leidas.insert(tabla, cnn.columns(tabla));
    return *it;
}

// The columns both tables have, as (old name, new name); the old columns the new table lacks
// go to `faltantes` when given. Each side's columns are read once into its `leidas`.
QList<QPair<QString, QString>> columnasComunes(db::Connection& anterior, db::Connection& nueva, const QString& tabla,
                                               const QString& tablaNueva,
                                               QHash<QString, QList<db::ColumnInfo>>& leidasAnterior,
                                               QHash<QString, QList<db::ColumnInfo>>& leidasNueva,
                                               QStringList* faltantes = nullptr)
{
    // Column names are matched without regard to case, and the value holds the new table's
    // spelling for use in the INSERT.
    QHash<QString, QString> nuevas;
    for (const db::ColumnInfo& columna : columnasDe(nueva, tablaNueva, leidasNueva))
        nuevas.insert(columna.name.toLower(), columna.name);
    QList<QPair<QString, QString>> comunes;
    for (const db::ColumnInfo& columna : columnasDe(anterior, tabla, leidasAnterior)) {
        const auto it = nuevas.constFind(columna.name.toLower());
        if (it == nuevas.constEnd()) {
            if (faltantes) *faltantes << columna.name;
            continue;
        }
        comunes.append({columna.name, it.value()});
    }
    return comunes;
}

qlonglong registros(db::Connection& cnn, const QString& tabla)
{
    // The name goes into the statement as it stands, so it must be one that the database itself
    // listed, never typed text.
    return cnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toLongLong();
}

} // namespace

// What the company would lose with the new database in place: the old tables and columns
// the new one lacks (a site's own table, a column of an older program) and, once the rows are
// in (`conFilas`), tables left with fewer rows than before. Any loss stops the update before
// the swap, with every loss named in the message and in the log.
void ActualizacionBD::revisaPerdidas(db::Connection& anterior, db::Connection& nueva, bool conFilas)
{
    const QHash<QString, QString> tablasNuevas = tablasPorNombre(nueva);
    QStringList perdidas;
    for (const QString& tabla : anterior.tables()) {
        const auto it = tablasNuevas.constFind(tabla.trimmed().toUpper());
        if (it == tablasNuevas.constEnd()) {
            // A table without a counterpart is a loss even when it has no rows; the count is there
            // to let the user judge its weight.
            perdidas << QStringLiteral("la tabla %1 (%2 registros)").arg(tabla).arg(registros(anterior, tabla));
            continue;
        }
        QStringList faltantes;
        columnasComunes(anterior, nueva, tabla, it.value(), columnasAnterior_, columnasNueva_, &faltantes);
        for (const QString& columna : faltantes)
            perdidas << QStringLiteral("la columna %1.%2").arg(tabla, columna);
        if (!conFilas) continue;
        const qlonglong antes = registros(anterior, tabla);
        const qlonglong despues = registros(nueva, it.value());
        // Only fewer rows are a loss, since the scripts may add some. With 120 rows before and 117
        // after, the text says "3 de los 120 registros".
        if (despues < antes)
            perdidas
                << QStringLiteral("%1 de los %2 registros de la tabla %3").arg(antes - despues).arg(antes).arg(tabla);
    }
    if (perdidas.isEmpty()) return;
    // All the losses are gathered before throwing, so one failed run shows everything that has to
    // be settled, one note for each in the log.
    for (const QString& perdida : perdidas)
        anotaError({}, 0, QStringLiteral("Se perdería ") + perdida);
    throw Fallo{QStringLiteral("se perderían datos que la nueva base de datos no tiene: ") +
                perdidas.join(QStringLiteral("; "))};
}

QStringList ActualizacionBD::copiaFilas(db::Connection& anterior, db::Connection& nueva, AvanceActualizacion& av)
{
    const QHash<QString, QString> tablasNuevas = tablasPorNombre(nueva);

    struct Copia {
        QString anterior, nueva;
        QList<QPair<QString, QString>> columnas;
    };
    // The plan is made once, outside the retry loop, so another attempt repeats the copy without
    // reading tables and columns again.
    QList<Copia> copias;
    // Every table and column of the old database has its place in the new one (revisaPerdidas
    // has made sure before the copy).
    for (const QString& tabla : anterior.tables()) {
        const auto it = tablasNuevas.constFind(tabla.trimmed().toUpper());
        if (it == tablasNuevas.constEnd()) continue;
        copias.append({tabla, it.value(),
                       columnasComunes(anterior, nueva, tabla, it.value(), columnasAnterior_, columnasNueva_)});
    }

    for (int intento = 1;; ++intento) {
        try {
            // One transaction: the script's own rows of a copied table give way to the company's,
            // and foreign keys are checked once everything is in.
            db::Transaccion transaccion(nueva);
            // All the tables are emptied before the first insert. Deleting one at a time could
            // remove, through a cascading key, rows already copied into another table.
            for (const Copia& copia : copias)
                nueva.execute(QStringLiteral("DELETE FROM ") + copia.nueva);
            int hechas = 0;
            for (const Copia& copia : copias) {
                av.tabla(copia.anterior);
                QStringList origen, destino, marcas;
                // The three lists grow together, so the n-th selected column, the n-th target
                // column and the n-th mark belong to the same value. This order is what binds each
                // row correctly below.
                for (const auto& [columnaAnterior, columnaNueva] : copia.columnas) {
                    origen << columnaAnterior;
                    destino << columnaNueva;
                    marcas << QStringLiteral("?");
                }
                if (!origen.isEmpty()) {
                    db::Recordset filas =
                        anterior.execute(QStringLiteral("SELECT ") + origen.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM ") + copia.anterior);
                    const QString insert = QStringLiteral("INSERT INTO ") + copia.nueva + QStringLiteral(" (") +
                                           destino.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                           marcas.join(QStringLiteral(", ")) + u')';
                    for (const QVariantList& fila : filas.rows())
                        nueva.execute(insert, fila);
                }
                // The copy fills the stretch from 40 to 85 by tables, not by rows: with three
                // tables the bar shows 55, 70 and 85.
                av.progreso(40 + (++hechas) * 45 / qMax(1, int(copias.size())));
            }
            // An error before this point leaves the attempt uncommitted, and the next attempt
            // starts again from the deletes.
            transaccion.commit();
            av.tabla({});
            QStringList copiadas;
            for (const Copia& copia : copias)
                copiadas << copia.nueva;
            // These are the names as the new database spells them; Ejecuta hands them to
            // verificaConteos and to syncIdentity.
            return copiadas;
        } catch (const db::DbError& e) {
            // Noted on every failed attempt, so a copy that succeeds on a later try still leaves a
            // log.
            anotaError({}, e.nativeNumber(), e.description());
            if (e.nativeNumber() == db::native::ConnectionLost) {
                // At the last allowed attempt the user is informed and no longer asked. Before
                // that, only a Yes repeats the copy.
                if (intento >= kIntentosCopia) {
                    MsgBox(QStringLiteral("Se ha perdido la comunicación con el servidor que contiene la "
                                          "base de datos. Favor de "
                                          "verificar su red"),
                           vbCritical, QStringLiteral("ERROR"));
                    throw Fallo{QStringLiteral("se perdió la conexión con el servidor")};
                }
                if (MsgBox(QStringLiteral("Se perdio la conexión con la base de datos.  ¿Desea intentar "
                                          "conectarse de nuevo...? "),
                           vbYesNo + vbCritical, QStringLiteral("ERROR DE CONEXION")) == vbYes)
                    continue;
                throw Fallo{QStringLiteral("se perdió la conexión con el servidor")};
            }
            // A broken foreign key gets a box of its own and then goes on to the same failure as
            // any other error; it is not retried.
            if (e.nativeNumber() == db::native::ReferenceViolated)
                MsgBox(QStringLiteral("547 ") + e.description() +
                           QStringLiteral(" Error de Integridad en la Base de datos, favor de anotar el "
                                          "error y llamar a su "
                                          "proveedor de sistemas"),
                       vbCritical, QStringLiteral("ERROR GRAVE"));
            throw Fallo{QStringLiteral("no se pudieron copiar los datos (") + e.description() + u')'};
        }
    }
}

void ActualizacionBD::verificaConteos(db::Connection& anterior, db::Connection& nueva, const QStringList& tablas)
{
    for (const QString& tabla : tablas) {
        const qlonglong antes = registros(anterior, tabla);
        const qlonglong despues = registros(nueva, tabla);
        // A difference either way is a failure, more rows included, because the copy emptied each
        // table first and nothing else has written to it since.
        if (antes != despues) {
            const QString razon =
                QStringLiteral("la tabla %1 tiene %2 registros en la base de datos actual y %3 en la nueva")
                    .arg(tabla)
                    .arg(antes)
                    .arg(despues);
            anotaError({}, 0, razon);
            throw Fallo{razon};
        }
    }
}

// Puts the new database under the old name. The old one is first moved aside, so that at no
// moment is there no complete database; a failure puts it back.
void ActualizacionBD::reemplaza(const db::ConnectionInfo& nuevaInfo, const QDateTime& ahora)
{
    // The old database waits under the base name, "#anterior" and the time, a name that differs
    // from that of the new one.
    const QString apartada = NombreBaseSinSufijo(empresa_.database) + QStringLiteral("#anterior") +
                             ahora.toString(QStringLiteral("ddMMyyyyhhmmss"));
    auto conReintentos = [](const std::function<void()>& paso) {
        for (int intento = 1;; ++intento) {
            try {
                paso();
                return;
            } catch (const db::DbError& e) {
                // Only a database in use is worth waiting for: the step is repeated after a
                // second, up to kIntentosEnUso attempts. Other errors, and the last failure, go to
                // the caller.
                if (e.nativeNumber() != db::kDatabaseInUse || intento >= kIntentosEnUso) throw;
                QThread::msleep(1000);
            }
        }
    };
    try {
        conReintentos([&] { db::renameDatabase(empresa_, apartada); });
    } catch (const db::DbError& e) {
        anotaError({}, e.nativeNumber(), e.description());
        // Nothing has been renamed yet, so there is nothing to put back and the new database is
        // dropped by terminaFallida.
        throw Fallo{QStringLiteral("la base de datos actual está en uso")};
    }
    try {
        conReintentos([&] { db::renameDatabase(nuevaInfo, empresa_.database); });
    } catch (const db::DbError& e) {
        anotaError({}, e.nativeNumber(), e.description());
        try {
            // The company's name is free at this moment, so the old database can take it back
            // before the failure is reported.
            db::renameDatabase(db::withDatabase(empresa_, apartada), empresa_.database);
        } catch (const db::DbError& e2) {
            anotaError({}, e2.nativeNumber(),
                       QStringLiteral("La base de datos quedó con el nombre ") + apartada + QStringLiteral(": ") +
                           e2.description());
            // When the old name cannot be restored either, the reason carries the name under which
            // the old database can be found.
            throw Fallo{QStringLiteral("no se pudo renombrar la base de datos; la anterior quedó como ") + apartada};
        }
        throw Fallo{QStringLiteral("no se pudo renombrar la nueva base de datos")};
    }
    try {
        // The old database is dropped last, once the new one has its name. Until then it is what
        // the restoring step above depends on.
        conReintentos([&] { db::dropDatabase(db::withDatabase(empresa_, apartada)); });
    } catch (const db::DbError& e) {
        // The company already works on the new database; the old one only stays behind.
        anotaError({}, e.nativeNumber(),
                   QStringLiteral("No se pudo eliminar la base de datos anterior ") + apartada + QStringLiteral(": ") +
                       e.description());
    }
}

bool ActualizacionBD::MarcaAplicada()
{
    // With the earlier copy removed first, a copy that cannot be opened for writing leaves no
    // file, and Pendiente takes a missing file as a pending update.
    QFile::remove(rutaCopiaAplicada());
    QFile copia(rutaCopiaAplicada());
    return copia.open(QIODevice::WriteOnly) && copia.write(ScriptEnviado().toUtf8()) >= 0;
}

void ActualizacionBD::grabaCopiaAplicada()
{
    // Only noted, since the swap is already done and the company works on the new database.
    if (!MarcaAplicada()) anotaError({}, 0, QStringLiteral("No se pudo escribir ") + rutaCopiaAplicada());
}

void ActualizacionBD::grabaLog(const QDateTime& ahora)
{
    if (errores_.isEmpty()) return;
    archivoLog_ = QDir(carpeta_).filePath(QStringLiteral("ActErrLog_") +
                                          ahora.toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".log"));
    QFile log(archivoLog_);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Cleared so that the final message does not send the user to a file that was not written.
        archivoLog_.clear();
        return;
    }
    // The notes are kept as Unicode while the update runs and are turned into Windows-1252 bytes
    // only here, so the log must be read in that code page.
    log.write(cp1252::encode(errores_ + QStringLiteral("\r\n")));
}

} // namespace talvero
