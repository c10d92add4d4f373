/*
 * Creates, extends and transfers the custody records of assets. A record is a number in
 * INV_Activo.ACT_NResguardo, with its holders in INV_Asigna, its lines in INV_Resguardo and the
 * numbers it came from in INV_ResguardoHistorial. CapturaResguardo opens or starts a record,
 * stages added assets in INV_ActivosEnAsignacion so other workstations see them, and writes
 * everything in Graba. TransferenciaResguardo loads a record with a fingerprint, lets holders and
 * assets be chosen, and in Guarda moves the marked assets to a new number or back to the
 * warehouse. Both save in one transaction and take their numbers through TomaNumero.
 */
#include "assets/resguardo.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/vigencia.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

namespace talvero::Resguardos {

namespace {

QString resgTitulo(const char* t)
{
    return QString::fromUtf8(t);
}

ActivoResguardo resgActivoDe(const db::Recordset& rs)
{
    ActivoResguardo a;
    // Both queries that feed this begin with the same seven columns, from ACT_Clave to ACT_Tipo,
    // in the same order. AgregaActivo puts its extra columns after them; one added in between
    // would shift what is read here.
    Activos::LeeFichaActivo(rs, a);
    return a;
}

// The unit of an employee and its names: department keys compared as numbers, however the
// stored department is padded.
const char* const kResgUnidad =
    "SELECT P.CAT_Clave, P.CAT_Nombre, D.DYD_ClaveDire, D.DYD_ClaveDepa, DI.DYD_NombreDD AS Dire, DE.DYD_NombreDD AS Depa "
    "FROM GEN_Personal P LEFT JOIN GEN_PersonalDpto D ON D.CAT_Clave = P.CAT_Clave "
    "LEFT JOIN GEN_DirecDepa DI ON DI.DYD_ClaveDire = D.DYD_ClaveDire AND DI.DYD_ClaveDepa = 0 "
    "LEFT JOIN GEN_DirecDepa DE ON DE.DYD_ClaveDire = D.DYD_ClaveDire AND DE.DYD_ClaveDepa = CAST(D.DYD_ClaveDepa AS BIGINT) ";

Titular resgTitularDe(const db::Recordset& rs)
{
    Titular t;
    t.clave = MenuModulo::NzLargo(rs.value(0));
    t.nombre = MenuModulo::NzTexto(rs.value(1)).trimmed();
    t.direccion = MenuModulo::NzLargo(rs.value(2));
    // The department is read as text, trimmed and then turned into a number, so a stored "000045"
    // gives 45, to be compared with other units as a number.
    t.departamento = MenuModulo::NzLargo(MenuModulo::NzTexto(rs.value(3)).trimmed());
    t.nombreDireccion = MenuModulo::NzTexto(rs.value(4)).trimmed();
    t.nombreDepartamento = MenuModulo::NzTexto(rs.value(5)).trimmed();
    return t;
}

QDateTime resgAhora()
{
    return QDateTime::currentDateTime();
}

QString resgDeptoTexto(qint32 depa)
{
    // Widens to the six digits in which a department is stored: 45 becomes "000045". A longer
    // number is left whole.
    return QString::number(depa).rightJustified(6, u'0');
}

bool resgExiste(db::Connection& cnn, const char* sql, const QVariantList& valores)
{
    return !cnn.execute(QString::fromUtf8(sql), valores).eof();
}

// A custody line unless it is there already.
void resgLinea(db::Connection& cnn, qint32 numero, qint32 activo, qint32 usuario)
{
    // A capture saved on an existing record passes again over the assets and holders it already
    // had; without this test their lines would be doubled.
    if (resgExiste(cnn, "SELECT 1 FROM INV_Resguardo WHERE INV_Resguardo = ? AND INV_Clave = ? AND INV_Usuario = ?",
                   {numero, activo, usuario}))
        return;
    cnn.execute(QStringLiteral("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (?, ?, ?)"),
                {numero, activo, usuario});
}

// A line of a number taken by this save: none can be there yet.
void resgLineaNueva(db::Connection& cnn, qint32 numero, qint32 activo, qint32 usuario)
{
    cnn.execute(QStringLiteral("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (?, ?, ?)"),
                {numero, activo, usuario});
}

// A statement over a list of assets ("%1" stands for the list's marks), run in batches so a
// large record never exceeds the engines' limit of values; `antes` are the values before the list.
void resgPorLotes(db::Connection& cnn, const QString& sql, const QList<qint32>& claves, const QVariantList& antes = {})
{
    // The limit counts the assets of a batch; the values in `antes` come on top. 1200 assets make
    // three statements of 500, 500 and 200.
    constexpr int kLote = 500;
    // With an empty list no statement runs, which also avoids an "IN ()" without marks.
    for (int desde = 0; desde < claves.size(); desde += kLote) {
        // The fixed values are repeated in each batch and go first, so in the text of `sql` their
        // marks must stand before "%1".
        QVariantList valores = antes;
        QStringList marcas;
        for (int i = desde; i < qMin<int>(int(claves.size()), desde + kLote); ++i) {
            valores << claves.at(i);
            marcas << QStringLiteral("?");
        }
        cnn.execute(sql.arg(marcas.join(QStringLiteral(", "))), valores);
    }
}

void resgAsigna(db::Connection& cnn, qint32 activo, qint32 usuario)
{
    if (resgExiste(cnn, "SELECT 1 FROM INV_Asigna WHERE INV_Clave = ? AND INV_Usuario = ?", {activo, usuario})) return;
    cnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"), {activo, usuario});
}

void resgMovimiento(db::Connection& cnn, qint32 activo, const QVariant& lugar, const QVariant& segundo,
                    const QString& motivo)
{
    // `lugar` and `segundo` are the directorate and department for an assignment, or the text
    // "ALMACEN" and null for a return to the warehouse.
    cnn.execute(QStringLiteral(" {CALL ACT_InsertaMovimiento(?, ?, ?, ?) }"), {activo, lugar, segundo, motivo});
}

qint32 resgSiguienteIndice(db::Connection& cnn, qint32 numero)
{
    // A number without history gives 0 + 1, so its chain starts at index 1.
    return MenuModulo::NzLargo(
               cnn.execute(QStringLiteral("SELECT COALESCE(MAX(INV_Indice), 0) FROM INV_ResguardoHistorial "
                                          "WHERE INV_Resguardo = ?"),
                           {numero})
                   .value(0)) +
           1;
}

bool resgNumeroUsado(db::Connection& cnn, qint32 numero)
{
    // A number counts as used even when no asset carries it now: old lines and both sides of the
    // history still refer to it, and giving it out again would mix two records.
    return resgExiste(cnn, "SELECT 1 FROM INV_Activo WHERE ACT_NResguardo = ?", {numero}) ||
           resgExiste(cnn, "SELECT 1 FROM INV_Resguardo WHERE INV_Resguardo = ?", {numero}) ||
           resgExiste(cnn, "SELECT 1 FROM INV_ResguardoHistorial WHERE INV_Resguardo = ? OR INV_Anterior = ?",
                      {numero, numero});
}

// Runs a save in one transaction; number changes are told after the commit. A record another
// workstation changed meanwhile writes nothing and is told under `titulo`.
bool resgEnTransaccion(db::Connection& cnn, const std::function<void()>& escribe, const QString& titulo = {})
{
    // Only a change made by another workstation turns into a message and a false result. Any other
    // exception passes through to the caller.
    try {
        return DocumentoCaptura::EnTransaccion(cnn, escribe);
    } catch (const db::CambioDeOtraEstacion& cambio) {
        MsgBox(cambio.mensaje, vbInformation, titulo);
        return false;
    }
}

// The record's live assets with their holders, as one fingerprint.
QString resgHuella(db::Connection& cnn, qint32 numero)
{
    // An asset with two holders gives two rows, so adding, removing or changing an asset or a
    // holder alters the fingerprint, while an edited description doesn't. The order by both keys
    // is needed: the same rows in another order would look like a change.
    return db::Huella(
        cnn,
        QStringLiteral("SELECT A.ACT_Clave, S.INV_Usuario FROM INV_Activo A JOIN INV_Asigna S ON S.INV_Clave = "
                       "A.ACT_Clave WHERE A.ACT_NResguardo = ? AND A.ACT_Eliminado = 0 ORDER BY A.ACT_Clave, "
                       "S.INV_Usuario"),
        {numero});
}

} // namespace

qint32 UltimoResguardo(db::Connection& cnn)
{
    // Deleted assets and those without holders count too, so the highest number may belong to a
    // record that ActivosDelResguardo lists as empty.
    return MenuModulo::NzLargo(
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(ACT_NResguardo), 0) FROM INV_Activo")).value(0));
}

QList<ActivoResguardo> ActivosDelResguardo(db::Connection& cnn, qint32 numero)
{
    QList<ActivoResguardo> lista;
    if (numero <= 0) return lista;
    // EXISTS rather than a join on INV_Asigna, so an asset shared by several holders is listed
    // once. Deleted assets and those nobody holds are left out.
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT A.ACT_Clave, A.ACT_Inventario, A.ACT_Descripcion, A.ACT_Marca, A.ACT_Modelo, A.ACT_Serie, A.ACT_Tipo "
            "FROM INV_Activo A WHERE A.ACT_NResguardo = ? AND A.ACT_Eliminado = 0 "
            "AND EXISTS (SELECT 1 FROM INV_Asigna S WHERE S.INV_Clave = A.ACT_Clave) ORDER BY A.ACT_Clave"),
        {numero});
    for (; !rs.eof(); rs.moveNext())
        lista << resgActivoDe(rs);
    return lista;
}

QList<Titular> TitularesDelResguardo(db::Connection& cnn, qint32 numero)
{
    QList<Titular> lista;
    if (numero <= 0) return lista;
    // The subquery collects the holders of all the record's assets, so somebody holding ten of
    // them isn't repeated ten times. The order by key decides which one counts as first in
    // CargaActivos.
    db::Recordset rs =
        cnn.execute(QString::fromUtf8(kResgUnidad) +
                        QStringLiteral("WHERE P.CAT_Clave IN (SELECT S.INV_Usuario FROM INV_Asigna S JOIN INV_Activo A "
                                       "ON A.ACT_Clave = S.INV_Clave WHERE A.ACT_NResguardo = ?) ORDER BY P.CAT_Clave"),
                    {numero});
    for (; !rs.eof(); rs.moveNext())
        lista << resgTitularDe(rs);
    return lista;
}

Titular DatosTitular(db::Connection& cnn, qint32 clave)
{
    if (clave <= 0) return {};
    db::Recordset rs = cnn.execute(QString::fromUtf8(kResgUnidad) + QStringLiteral("WHERE P.CAT_Clave = ?"), {clave});
    // Without a row the result is an empty Titular; callers look at its `clave` to know whether
    // the employee was found.
    return rs.eof() ? Titular{} : resgTitularDe(rs);
}

qint32 TomaNumero(db::Connection& cnn, const QString& estacion, qint32 desde)
{
    // Numbers start at 1, whatever the caller proposes.
    qint32 numero = qMax<qint32>(desde, 1);
    for (;;) {
        // Reserving and checking take turns: the reservation keeps other workstations off the
        // number, and resgNumeroUsado tells whether stored data already has it. If 120 is reserved
        // but appears in the history, the next turn asks from 121.
        numero = qint32(
            GLOBALES::ReservaFolio(cnn, gEmpClave, estacion, gFichaSesion, true, numero, GLOBALES::folio::Resguardo));
        if (!resgNumeroUsado(cnn, numero)) return numero;
        ++numero;
    }
}

void LiberaNumeros(db::Connection& cnn, const QString& estacion)
{
    // The same call as in TomaNumero with the flag off. It must name the same company,
    // workstation, session and kind of number for the reservation to be found.
    GLOBALES::ReservaFolio(cnn, gEmpClave, estacion, gFichaSesion, false, 0, GLOBALES::folio::Resguardo);
}

QString MensajeNumeroCambiado(qint32 anterior, qint32 nuevo)
{
    // The new number comes first in the text though it is the second parameter; the first arg()
    // fills %1 and the second %2.
    return QStringLiteral(
               "Este Resguardo se registrará con el número [ %1 ] debido a que el número Anterior [ %2 ] ya fue "
               "utilizado por otro usuario")
        .arg(nuevo)
        .arg(anterior);
}

// ---- Capture ------------------------------------------------------------------------------------

CapturaResguardo::CapturaResguardo(bool compartidoForma) : CapturaResguardo(gCnn, gNombreComputadora, compartidoForma)
{
}

// The name is trimmed once here because it is both written to RTM_Equipo and compared with it when
// the staged rows are deleted.
CapturaResguardo::CapturaResguardo(db::Connection& conexion, const QString& computadora, bool compartidoForma)
    : cnn(conexion), estacion(computadora.trimmed()), compartido(compartidoForma)
{
}

bool CapturaResguardo::Abre()
{
    // Rows a capture of this workstation left behind (a crash, a closed program) free their assets.
    cnn.execute(QStringLiteral("DELETE FROM INV_ActivosEnAsignacion WHERE RTM_Equipo = ?"), {estacion});
    // Opens on the record with the highest number, or on a new one when no asset has a number yet.
    const qint32 ultimo = UltimoResguardo(cnn);
    if (ultimo <= 0) {
        Nuevo();
        return true;
    }
    // This fails when the assets with that number are all deleted or have no holder. CargaActivos
    // has then told the user, and the capture stays without a record.
    if (CargaActivos(ultimo)) return true;
    numero = 0;
    return false;
}

void CapturaResguardo::liberaAsignando()
{
    // The staged rows are found by `numero`, so this must run before `numero` changes; afterwards
    // they would stay behind and keep their assets blocked until Abre runs on this workstation.
    // `asignando` spares the statement when nothing was staged.
    if (asignando)
        cnn.execute(QStringLiteral("DELETE FROM INV_ActivosEnAsignacion WHERE RTM_Resguardo = ? AND RTM_Equipo = ?"),
                    {numero, estacion});
    asignando = false;
}

void CapturaResguardo::CambiaNumero(qint32 nuevoNumero)
{
    liberaAsignando();
    // A number that can't be loaded gives its message and then leaves the capture on a new record,
    // the same as asking for 0.
    if (nuevoNumero > 0 && CargaActivos(nuevoNumero)) return;
    Nuevo();
}

bool CapturaResguardo::CargaActivos(qint32 cual)
{
    liberaAsignando();
    const QList<ActivoResguardo> lista = ActivosDelResguardo(cnn, cual);
    activos.clear();
    responsables.clear();
    agregoResponsables = false;
    titularFijo = false;
    if (lista.isEmpty()) {
        // Number 0 marks the capture as having no record; Graba refuses it.
        numero = 0;
        MsgBox(QStringLiteral("No existe el resguardo especificado."), vbInformation, QStringLiteral("RESGUARDO"));
        return false;
    }
    // An existing record needs no reserved number, so the one Nuevo may have taken is given back
    // for others to use.
    LiberaNumeros(cnn, estacion);
    numero = cual;
    nuevo = false;
    activos = lista;
    const QList<Titular> titulares = TitularesDelResguardo(cnn, cual);
    // The listed assets all have a holding, so this comes up when their holders have no row in
    // GEN_Personal. The holder is fixed as empty, and Graba stops for lack of one.
    if (titulares.isEmpty()) {
        MsgBox(resgTitulo(kSinAsignar), vbInformation);
        titularFijo = true;
    } else if (compartido) {
        responsables = titulares;
    } else {
        // In the form for a single holder, the one with the lowest employee key is shown and can't
        // be replaced: FijaResponsable returns at once while titularFijo is set.
        responsables = {titulares.first()};
        titularFijo = true;
    }
    return true;
}

void CapturaResguardo::Nuevo()
{
    // Order matters: the staged rows go while `numero` is still the old one, then the old
    // reservation is released, and only then is the next number taken.
    liberaAsignando();
    LiberaNumeros(cnn, estacion);
    numero = TomaNumero(cnn, estacion, UltimoResguardo(cnn) + 1);
    nuevo = true;
    activos.clear();
    responsables.clear();
    agregoResponsables = false;
    titularFijo = false;
}

void CapturaResguardo::Sale()
{
    liberaAsignando();
    LiberaNumeros(cnn, estacion);
}

void CapturaResguardo::FijaResponsable(qint32 clave)
{
    if (titularFijo) return;
    // The list is emptied before the lookup, so an unknown key leaves no holder at all and Graba
    // stops at that box, instead of saving the previous one.
    responsables.clear();
    const Titular t = DatosTitular(cnn, clave);
    if (t.clave > 0) responsables << t;
}

bool CapturaResguardo::AgregaResponsable(qint32 clave, const QString& nombre)
{
    const QString titulo = resgTitulo(kTituloCaptura);
    // The name only shows that the form found the employee; what is added comes from DatosTitular.
    if (clave <= 0 || nombre.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe indicar el No. Responsable."), vbInformation, titulo);
        return false;
    }
    for (const Titular& t : responsables)
        if (t.clave == clave) {
            MsgBox(QStringLiteral("Este empleado ya se encuentra agregado a este Resguardo."), vbInformation, titulo);
            return false;
        }
    Titular t = DatosTitular(cnn, clave);
    if (t.clave <= 0) {
        MsgBox(QStringLiteral("Debe indicar el No. Responsable."), vbInformation, titulo);
        return false;
    }
    responsables << t;
    // Lets Graba write an existing record that gained a holder but no asset.
    agregoResponsables = true;
    return true;
}

bool CapturaResguardo::AgregaActivo(qint32 clave, const QString& descripcion)
{
    const QString titulo = resgTitulo(kTituloCaptura);
    if (descripcion.trimmed().isEmpty() || clave < 0) {
        MsgBox(QStringLiteral("Debe indicar la clave del Activo a agregar."), vbInformation, titulo);
        return false;
    }
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Marca, ACT_Modelo, "
                                   "ACT_Serie, ACT_Tipo, ACT_NResguardo, ACT_Eliminado FROM INV_Activo "
                                   "WHERE ACT_Clave = ?"),
                    {clave});
    if (rs.eof()) {
        MsgBox(QStringLiteral("El Activo no existe."), vbInformation, titulo);
        return false;
    }
    // Columns 7 and 8 are the two that follow the asset's seven: the record number and the deleted
    // flag.
    if (MenuModulo::NzLargo(rs.value(8)) != 0) {
        MsgBox(QStringLiteral("El Activo está eliminado y no se puede asignar."), vbInformation, titulo);
        return false;
    }
    // An asset belongs to one record at a time. It becomes available again when a transfer leaves
    // it without holders and sets its number to null.
    if (MenuModulo::NzLargo(rs.value(7)) > 0) {
        MsgBox(QStringLiteral("El Activo está asignado en el Resguardo: ") +
                   QString::number(MenuModulo::NzLargo(rs.value(7))),
               vbInformation, titulo);
        return false;
    }
    const ActivoResguardo activo = resgActivoDe(rs);
    // Staged by any capture (this one included): named with its workstation and user. The
    // table's key decides between two workstations adding the same asset at once.
    const auto enAsignacion = [&]() {
        db::Recordset st =
            cnn.execute(QStringLiteral("SELECT R.RTM_Resguardo, R.RTM_Equipo, R.RTM_Usuario, U.Usuario_Nombre "
                                       "FROM INV_ActivosEnAsignacion R LEFT JOIN AU_Usuario U "
                                       "ON R.RTM_Usuario = U.Usuario_ID WHERE R.RTM_Activo = ?"),
                        {clave});
        if (st.eof()) return false;
        MsgBox(QStringLiteral("El Activo se está asignando en el Resguardo: ") +
                   QString::number(MenuModulo::NzLargo(st.value(0))) + QStringLiteral("\rComputadora: ") +
                   MenuModulo::NzTexto(st.value(1)) + QStringLiteral("\rUsuario: ") +
                   QString::number(MenuModulo::NzLargo(st.value(2))) + QStringLiteral(" - ") +
                   MenuModulo::NzTexto(st.value(3)),
               vbInformation, titulo);
        return true;
    };
    // Asked before the insert so that the usual case ends with a message naming who has the asset,
    // without raising an error.
    if (enAsignacion()) return false;
    try {
        // The row is written now and not in Graba, so that other workstations see the asset as
        // taken while this capture is still open.
        cnn.execute(
            QStringLiteral("INSERT INTO INV_ActivosEnAsignacion (RTM_Resguardo, RTM_Activo, RTM_Usuario, RTM_Fecha, "
                           "RTM_Equipo) VALUES (?, ?, ?, ?, ?)"),
            {numero, clave, gUsuarioID, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), estacion});
    } catch (const db::DbError& e) {
        // Another workstation staged the asset between the check and the insert, so the check runs
        // again to name it. If that row has gone meanwhile, there is nobody to name and the error
        // goes on to the caller.
        if (e.nativeNumber() == db::native::DuplicateKey && enAsignacion()) return false;
        throw;
    }
    ActivoResguardo agregado = activo;
    // The mark separates the assets added in this capture from those the record already had;
    // escribe and DatosBITResguardo depend on it.
    agregado.marcado = true;
    activos << agregado;
    asignando = true;
    return true;
}

QString CapturaResguardo::DatosBITResguardo() const
{
    int nuevos = 0;
    for (const ActivoResguardo& a : activos)
        if (a.marcado) ++nuevos;
    // With five assets of which two were added now the text is " con Activos = 5 Anterior = 3
    // Nuevos 2".
    return QStringLiteral(" con Activos = %1 Anterior = %2 Nuevos %3")
        .arg(activos.size())
        .arg(activos.size() - nuevos)
        .arg(nuevos);
}

QString CapturaResguardo::textoBitacora(qint32 numeroGuardado) const
{
    if (compartido)
        return QStringLiteral("Resguardo: %1 Responsables: %2").arg(numeroGuardado).arg(responsables.size() + 1) +
               DatosBITResguardo();
    const Titular t = responsables.value(0);
    return QStringLiteral("Resguardo: %1 Responsable: %2 %3").arg(numeroGuardado).arg(t.clave).arg(t.nombre) +
           DatosBITResguardo();
}

void CapturaResguardo::escribe(qint32 numeroGuardado)
{
    // The assignment's unit is the first holder's, as stored when the save runs.
    const Titular primero = DatosTitular(cnn, responsables.first().clave);
    // Taken once, so the lines stamped by one save share the same time.
    const QDateTime ahora = resgAhora();
    for (const ActivoResguardo& a : activos) {
        // An added asset takes the record number. One that was already in an existing record goes
        // on below without that update, because holders added now must get their lines and
        // holdings for it too.
        if (a.marcado) {
            cnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_NResguardo = ? WHERE ACT_Clave = ?"),
                        {numeroGuardado, a.clave});
        } else if (nuevo) {
            continue;
        }
        // Stamps the lines already there, before resgLinea adds the new ones. In the reverse order
        // the new lines would carry a change date from the start.
        cnn.execute(
            QStringLiteral("UPDATE INV_Resguardo SET INV_FechaCambio = ? WHERE INV_Resguardo = ? AND INV_Clave = ?"),
            {ahora, numeroGuardado, a.clave});
        for (const Titular& t : responsables) {
            resgLinea(cnn, numeroGuardado, a.clave, t.clave);
            resgAsigna(cnn, a.clave, t.clave);
        }
        // Assets that were in the record before have left the warehouse already and have their
        // movement; repeating it would add a false assignment to their history.
        if (!a.marcado) continue;
        cnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {a.clave});
        resgMovimiento(cnn, a.clave, primero.direccion, primero.departamento, QStringLiteral("ASIGNACION"));
    }
    // Uses `numero` and not numeroGuardado, since the rows were staged under the number on screen,
    // which may differ from the one saved. As part of the transaction, a failed save leaves them
    // in place.
    cnn.execute(QStringLiteral("DELETE FROM INV_ActivosEnAsignacion WHERE RTM_Resguardo = ? AND RTM_Equipo = ?"),
                {numero, estacion});
    // Inside the same transaction, so the log has no entry for a save that was undone.
    GLOBALES::RecordTrace(cnn, GLOBALES::bitacora::Resguardo,
                          nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio, textoBitacora(numeroGuardado));
}

CapturaResguardo::Resultado CapturaResguardo::Graba(bool fechaValida)
{
    const QString titulo = resgTitulo(kTituloCaptura);
    if (numero <= 0) {
        MsgBox(QStringLiteral("Debe indicar el No. Resguardo."), vbInformation, titulo);
        return {false, Foco::Numero};
    }
    if (!fechaValida) {
        MsgBox(QStringLiteral("Debe indicar la Fecha cambio."), vbInformation, titulo);
        return {false, Foco::Fecha};
    }
    if (responsables.isEmpty() || responsables.first().clave <= 0) {
        MsgBox(QStringLiteral("Debe indicar el No. Responsable."), vbInformation, titulo);
        return {false, Foco::Responsable};
    }
    // With an existing record and nothing added there is nothing to write: the capture moves on to
    // a new record and reports success.
    if (nuevo || asignando || agregoResponsables) {
        qint32 guardado = numero;
        const bool hecho = resgEnTransaccion(cnn, [&] {
            // A new record asks for its number again inside the transaction, starting from the one
            // on screen, because that one may have been used since it was shown. An existing
            // record keeps its own.
            guardado = nuevo ? TomaNumero(cnn, estacion, numero) : numero;
            escribe(guardado);
        });
        // The assets, holders and staged rows stay as they were, so the user can try again.
        if (!hecho) return {false, Foco::Ninguno};
        // escribe has deleted the staged rows, so Nuevo has none left to free.
        asignando = false;
        // The comparison works because `numero` still holds the number shown: with 120 on screen
        // and 121 saved, the user is told of both.
        if (guardado != numero) MsgBox(MensajeNumeroCambiado(numero, guardado), vbInformation, titulo);
    }
    Nuevo();
    return {true, Foco::Ninguno};
}

// ---- Transfer -----------------------------------------------------------------------------------

TransferenciaResguardo::TransferenciaResguardo() : TransferenciaResguardo(gCnn, gNombreComputadora) {}

TransferenciaResguardo::TransferenciaResguardo(db::Connection& conexion, const QString& computadora)
    : cnn(conexion), estacion(computadora.trimmed())
{
    // A proposal to show, not a reservation; Guarda works out its own and takes it inside the
    // transaction.
    numeroNuevo = UltimoResguardo(cnn) + 1;
}

bool TransferenciaResguardo::esCorval() const
{
    // A company rule chosen by a word in the company's name, in upper or lower case. GeneraLineas
    // uses it to decide what happens to the unmarked assets.
    return gEmpresa->Nombre.toUpper().contains(QStringLiteral("CORVAL"));
}

bool TransferenciaResguardo::CargaActivos(qint32 cual)
{
    const QList<ActivoResguardo> lista = ActivosDelResguardo(cnn, cual);
    activos.clear();
    responsables.clear();
    nuevos.clear();
    if (lista.isEmpty()) {
        numero = 0;
        direccion = departamento = 0;
        todos = false;
        MsgBox(QStringLiteral("No existe el resguardo especificado"), vbInformation, QStringLiteral("RESGUARDO"));
        return false;
    }
    numero = cual;
    activos = lista;
    // A holder taken off a record loaded earlier must not reach GeneraLineas, which moves that
    // person's lines.
    ultimoQuitado = 0;
    const QList<Titular> titulares = TitularesDelResguardo(cnn, cual);
    direccion = departamento = 0;
    unidadEditable = true;
    // The unit shown is that of the first holder, by employee key, who has a directorate or a
    // department. The user may type one only when none of them has.
    for (const Titular& t : titulares)
        if (t.direccion != 0 || t.departamento != 0) {
            direccion = t.direccion;
            departamento = t.departamento;
            unidadEditable = false;
            break;
        }
    if (titulares.isEmpty()) {
        MsgBox(resgTitulo(kSinAsignar), vbInformation);
        LimpiaResguardo();
        return false;
    }
    responsables = titulares;
    // The record's state at loading. Asigna and Guarda compare the stored one with it and refuse
    // to go on if another workstation changed the assets or holders.
    cargado_ = resgHuella(cnn, cual);
    // Starts with everything marked, so saving without touching the list transfers the whole
    // record.
    SeleccionaTodos(true);
    return true;
}

QString TransferenciaResguardo::cambioDeOtraEstacion() const
{
    // Gives the text without showing it: inside Guarda's transaction the message has to wait until
    // the rollback, or the rows would stay held while the box is open. sigueComoSeCargo is the
    // version that shows it at once.
    if (resgHuella(cnn, numero) == cargado_) return {};
    return QStringLiteral("El resguardo %1 fue modificado por otro usuario; vuelva a cargarlo, Verifique...")
        .arg(numero);
}

bool TransferenciaResguardo::sigueComoSeCargo() const
{
    const QString cambio = cambioDeOtraEstacion();
    if (cambio.isEmpty()) return true;
    MsgBox(cambio, vbInformation, resgTitulo(kTituloTransferencia));
    return false;
}

void TransferenciaResguardo::SeleccionaTodos(bool si)
{
    todos = si;
    for (ActivoResguardo& a : activos)
        a.marcado = si;
}

bool TransferenciaResguardo::ConmutaActivo(int fila)
{
    if (fila < 0 || fila >= activos.size()) return false;
    if (todos) {
        MsgBox(QStringLiteral("Debe cancelar la opción 'Seleccionar Todos'"), vbInformation);
        return false;
    }
    activos[fila].marcado = !activos[fila].marcado;
    return true;
}

bool TransferenciaResguardo::QuitaResponsable(int fila)
{
    if (responsables.isEmpty()) return false;
    if (fila < 0 || fila >= responsables.size()) {
        MsgBox(QStringLiteral("Seleccione responsable a eliminar..."), vbInformation,
               QStringLiteral("VERIFICAR CAPTURA"));
        return false;
    }
    // One key is remembered: after taking off two holders it is the second one, and GeneraLineas
    // moves that one's lines.
    ultimoQuitado = responsables.takeAt(fila).clave;
    // With a holder gone and no new one named, the unit no longer follows from anybody and can be
    // typed.
    unidadEditable = nuevos.isEmpty();
    return true;
}

bool TransferenciaResguardo::Asigna(qint32 clave, const QString& nombre)
{
    if (clave <= 0 || activos.isEmpty()) return false;
    // What follows reads the record as stored: one another workstation transferred meanwhile
    // lists other assets or none.
    if (!sigueComoSeCargo()) return false;
    // The listed assets are the record's live assets with holders, as loaded.
    const QString listados =
        QStringLiteral("SELECT A.ACT_Clave FROM INV_Activo A WHERE A.ACT_NResguardo = ? AND A.ACT_Eliminado = 0 "
                       "AND EXISTS (SELECT 1 FROM INV_Asigna S WHERE S.INV_Clave = A.ACT_Clave)");
    db::Recordset tiene =
        cnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Asigna WHERE INV_Usuario = ? AND INV_Clave IN (") +
                        listados + QStringLiteral(")"),
                    {clave, numero});
    // Holding a single one of the listed assets is enough to count as a present holder.
    const bool yaTiene = MenuModulo::NzLargo(tiene.value(0)) > 0;
    const auto listado = [&](const QList<Titular>& l) {
        for (const Titular& t : l)
            if (t.clave == clave) return true;
        return false;
    };
    if (!yaTiene) {
        // Already chosen as a new holder: accepted without a second entry, which would later
        // insert the same holding twice.
        if (listado(nuevos)) return true;
        // The use of the asset with the lowest key stands for the whole record. Unless it is
        // "COMPARTIDO", in any case, the record takes one new holder and a second is refused.
        db::Recordset uso = cnn.execute(QStringLiteral("SELECT ACT_Uso FROM INV_Activo WHERE ACT_Clave IN (") +
                                            listados + QStringLiteral(") ORDER BY ACT_Clave"),
                                        {numero});
        const bool compartido = MenuModulo::NzTexto(uso.value(0)).trimmed().toUpper() == QStringLiteral("COMPARTIDO");
        if (compartido || nuevos.isEmpty()) {
            Titular t = DatosTitular(cnn, clave);
            // The key asked for is kept even when DatosTitular finds no employee, and a name
            // passed in takes precedence over the stored one.
            t.clave = clave;
            if (!nombre.trimmed().isEmpty()) t.nombre = nombre.trimmed();
            nuevos << t;
            return true;
        }
        MsgBox(QStringLiteral("Los activos listados sólo pueden asignarse a un Reponsable"), vbInformation);
        return false;
    }
    if (!listado(nuevos)) {
        // A present holder who had been taken off the list with QuitaResponsable is put back,
        // which undoes that removal; one still listed stays as is.
        if (!listado(responsables)) {
            Titular t = DatosTitular(cnn, clave);
            t.clave = clave;
            if (!nombre.trimmed().isEmpty()) t.nombre = nombre.trimmed();
            responsables << t;
        }
        unidadEditable = false;
        return true;
    }
    MsgBox(activos.size() == 1 ? QStringLiteral("El activo ya se encuentra asignado a este usuario")
                               : QStringLiteral("Los activos ya se encuentran asignados a este usuario"),
           vbInformation);
    return false;
}

bool TransferenciaResguardo::ValidaNumeroNuevo(qint32 cual)
{
    if (cual <= 0 || nuevos.isEmpty()) return true;
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT DISTINCT INV_Usuario FROM INV_Resguardo WHERE INV_Resguardo = ? "
                                   "ORDER BY INV_Usuario"),
                    {cual});
    // A number without lines is free to use. Otherwise the holder with the lowest key in its lines
    // is compared with the first new holder, and with no other.
    if (rs.eof() || MenuModulo::NzLargo(rs.value(0)) == nuevos.first().clave) return true;
    MsgBox(QStringLiteral("El resguardo que eligió ya existe, pero no pertenece a responsable indicado"),
           vbInformation);
    return false;
}

int TransferenciaResguardo::ValidaCambios()
{
    bool algunoSinMarca = false;
    for (const ActivoResguardo& a : activos)
        if (!a.marcado) algunoSinMarca = true;
    // Marks set one by one until none is missing count as "select all", so that CierraHistorial
    // doesn't split the record and take a second number for no assets.
    if (!algunoSinMarca && !activos.isEmpty()) todos = true;
    // Kinds of change: 1 with new holders, 2 when a stored holder is no longer listed, 0 for none.
    // New holders come first because they replace the present ones, whether or not somebody was
    // also taken off. The value is kept in tipoCambio for Guarda.
    if (!nuevos.isEmpty()) return tipoCambio = 1;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT DISTINCT S.INV_Usuario FROM INV_Asigna S JOIN INV_Activo A "
                                                  "ON A.ACT_Clave = S.INV_Clave WHERE A.ACT_NResguardo = ?"),
                                   {numero});
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 clave = MenuModulo::NzLargo(rs.value(0));
        bool sigue = false;
        for (const Titular& t : responsables)
            if (t.clave == clave) sigue = true;
        if (!sigue) return tipoCambio = 2;
    }
    return tipoCambio = 0;
}

QList<TransferenciaResguardo::Respaldo> TransferenciaResguardo::CopiaAsignaciones() const
{
    QSet<qint32> marcados;
    for (const ActivoResguardo& a : activos)
        if (a.marcado) marcados.insert(a.clave);
    QList<Respaldo> lista;
    // Ordered by asset and then by holder, so the first entry of an asset is its holder with the
    // lowest key. The inner join leaves out holders without a unit, as they have none to go back
    // to.
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT S.INV_Clave, S.INV_Usuario, D.DYD_ClaveDire, D.DYD_ClaveDepa "
                                                  "FROM INV_Asigna S JOIN INV_Activo A ON A.ACT_Clave = S.INV_Clave "
                                                  "JOIN GEN_PersonalDpto D ON D.CAT_Clave = S.INV_Usuario "
                                                  "WHERE A.ACT_NResguardo = ? ORDER BY S.INV_Clave, S.INV_Usuario"),
                                   {numero});
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 activo = MenuModulo::NzLargo(rs.value(0));
        if (!marcados.contains(activo)) continue;
        lista << Respaldo{activo, MenuModulo::NzLargo(rs.value(1)), MenuModulo::NzLargo(rs.value(2)),
                          MenuModulo::NzLargo(MenuModulo::NzTexto(rs.value(3)).trimmed())};
    }
    return lista;
}

void TransferenciaResguardo::CierraHistorial()
{
    if (todos) {
        // The whole record moves, so all the lines under the old number are stamped as changed.
        // The history follows to the new number only if somebody holds it; otherwise it stays
        // under the old one.
        cnn.execute(QStringLiteral("UPDATE INV_Resguardo SET INV_FechaCambio = ? WHERE INV_Resguardo = ?"),
                    {resgAhora(), numero});
        if (hayTitulares())
            cnn.execute(QStringLiteral("UPDATE INV_ResguardoHistorial SET INV_Resguardo = ? WHERE INV_Resguardo = ?"),
                        {numeroNuevo, numero});
        return;
    }
    // The other assets get a number of their own. With nobody left, the marked assets leave
    // every record, so the new number itself serves them.
    segundoNumero = hayTitulares() ? TomaNumero(cnn, estacion, numeroNuevo + 1) : numeroNuevo;
    // Read before the update below, which moves these rows to the new number; afterwards the old
    // one would have none to copy.
    QList<QPair<qint32, qint32>> cadena; // (index, earlier number)
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT INV_Indice, INV_Anterior FROM INV_ResguardoHistorial "
                                                  "WHERE INV_Resguardo = ? ORDER BY INV_Indice"),
                                   {numero});
    qint32 mayor = 0;
    for (; !rs.eof(); rs.moveNext()) {
        cadena << qMakePair(MenuModulo::NzLargo(rs.value(0)), MenuModulo::NzLargo(rs.value(1)));
        mayor = qMax(mayor, MenuModulo::NzLargo(rs.value(0)));
    }
    cnn.execute(QStringLiteral("UPDATE INV_ResguardoHistorial SET INV_Resguardo = ? WHERE INV_Resguardo = ?"),
                {numeroNuevo, numero});
    // After a split both numbers descend from the old record, so the second gets a copy of its
    // chain. Record 40, which came from 12, split into 51 and 52: the update leaves 51 from 12,
    // this copies 52 from 12, both at index 1, and the insert below adds 52 from 40 at index 2.
    // GeneraLineas adds 51 from 40.
    if (segundoNumero != numeroNuevo)
        for (const auto& [indice, anterior] : cadena)
            cnn.execute(
                QStringLiteral(
                    "INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Anterior, INV_Indice) VALUES (?, ?, ?)"),
                {segundoNumero, anterior, indice});
    cnn.execute(
        QStringLiteral("INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Anterior, INV_Indice) VALUES (?, ?, ?)"),
        {segundoNumero, numero, resgSiguienteIndice(cnn, segundoNumero)});
}

void TransferenciaResguardo::GeneraLineas()
{
    const bool corval = esCorval();
    // When the whole record moves all rows are marked, so the part for unmarked ones doesn't run
    // and the segundoNumero of 0 isn't written to any asset.
    for (const ActivoResguardo& a : activos) {
        // New holders get their lines under the new number. If holders were only taken off,
        // `nuevos` is empty and a marked asset gets no line here.
        if (a.marcado) {
            for (const Titular& t : nuevos)
                resgLineaNueva(cnn, numeroNuevo, a.clave, t.clave);
            continue;
        }
        for (const Titular& t : nuevos)
            resgLineaNueva(cnn, segundoNumero, a.clave, t.clave);
        if (hayTitulares() || !corval)
            cnn.execute(QStringLiteral("UPDATE INV_Activo SET ACT_NResguardo = ? WHERE ACT_Clave = ?"),
                        {segundoNumero, a.clave});
        // Under the company rule the old lines stay in place and are stamped with the change date,
        // instead of one of them moving to the new number.
        if (corval) {
            cnn.execute(QStringLiteral(
                            "UPDATE INV_Resguardo SET INV_FechaCambio = ? WHERE INV_Resguardo = ? AND INV_Clave = ?"),
                        {resgAhora(), numero, a.clave});
        } else if (ultimoQuitado > 0 &&
                   resgExiste(
                       cnn, "SELECT 1 FROM INV_Resguardo WHERE INV_Resguardo = ? AND INV_Clave = ? AND INV_Usuario = ?",
                       {numero, a.clave, ultimoQuitado})) {
            // The line of the holder last taken off moves to the new number.
            cnn.execute(QStringLiteral(
                            "DELETE FROM INV_Resguardo WHERE INV_Resguardo = ? AND INV_Clave = ? AND INV_Usuario = ?"),
                        {numero, a.clave, ultimoQuitado});
            resgLineaNueva(cnn, numeroNuevo, a.clave, ultimoQuitado);
        }
    }
    // Links the new number to the one it replaces. The index comes after the chain CierraHistorial
    // has already moved there. With nobody left no asset carries the new number as a marked one,
    // so no link is written.
    if (hayTitulares())
        cnn.execute(
            QStringLiteral(
                "INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Anterior, INV_Indice) VALUES (?, ?, ?)"),
            {numeroNuevo, numero, resgSiguienteIndice(cnn, numeroNuevo)});
}

QList<qint32> TransferenciaResguardo::marcados() const
{
    QList<qint32> claves;
    for (const ActivoResguardo& a : activos)
        if (a.marcado) claves << a.clave;
    return claves;
}

void TransferenciaResguardo::ActualizaAsignaciones()
{
    const QList<qint32> claves = marcados();
    // With new holders named, the marked assets lose even the holders still listed, and
    // AgregaAsignaciones then writes the new ones. With nobody listed they simply end up free.
    if (!nuevos.isEmpty() || responsables.isEmpty()) {
        resgPorLotes(cnn, QStringLiteral("DELETE FROM INV_Asigna WHERE INV_Clave IN (%1)"), claves);
    } else {
        // Those still listed keep their holdings.
        QVariantList quedan;
        QStringList marcas;
        for (const Titular& t : responsables) {
            quedan << t.clave;
            marcas << QStringLiteral("?");
        }
        // The holders' marks stand before the asset list in the text, so their values go as the
        // fixed ones of each batch: two holders and 600 assets make statements with 502 and 102
        // values.
        resgPorLotes(cnn,
                     QStringLiteral("DELETE FROM INV_Asigna WHERE INV_Usuario NOT IN (") +
                         marcas.join(QStringLiteral(", ")) + QStringLiteral(") AND INV_Clave IN (%1)"),
                     claves, quedan);
    }
    // Without holders the number becomes null, which is what lets AgregaActivo take the asset into
    // another record. The null is given the integer type of the column.
    resgPorLotes(cnn, QStringLiteral("UPDATE INV_Activo SET ACT_NResguardo = ? WHERE ACT_Clave IN (%1)"), claves,
                 {hayTitulares() ? QVariant(numeroNuevo) : QVariant(QMetaType(QMetaType::Int))});
}

void TransferenciaResguardo::AgregaAsignaciones()
{
    // The chosen assets have just lost every holding (new holders named).
    const QList<qint32> claves = marcados();
    for (qint32 clave : claves)
        for (const Titular& t : nuevos)
            cnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"),
                        {clave, t.clave});
    // An asset with a holder is no longer in the warehouse.
    resgPorLotes(cnn, QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave IN (%1)"), claves);
}

void TransferenciaResguardo::RegistraMovimientos(const QList<Respaldo>& respaldo)
{
    const Respaldo primero = respaldo.value(0);
    // The same unit as before means no movement, even if the holder changed: from 3/45 to 3/45
    // nothing is written. When nobody is left Guarda has set the unit to 0/0, which differs from a
    // stored 3/45 and leads to the warehouse part below.
    if (direccion == primero.direccion && departamento == primero.departamento) return;
    for (const ActivoResguardo& a : activos) {
        if (!a.marcado) continue;
        if (!nuevos.isEmpty()) {
            resgMovimiento(cnn, a.clave, direccion, departamento, QStringLiteral("REASIGNACION"));
            continue;
        }
        // Back to the warehouse, under the unit it had.
        Respaldo suyo = primero;
        for (const Respaldo& r : respaldo)
            if (r.activo == a.clave) {
                suyo = r;
                break;
            }
        // Deleted first so that the asset has one warehouse row, with this entry date and unit.
        cnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {a.clave});
        cnn.execute(
            QStringLiteral("INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso, DYD_ClaveDire, DYD_ClaveDepa) "
                           "VALUES (?, ?, ?, ?)"),
            {a.clave, resgAhora(), suyo.direccion, resgDeptoTexto(suyo.departamento)});
        resgMovimiento(cnn, a.clave, QStringLiteral("ALMACEN"), QVariant(),
                       QStringLiteral("ELIMINACION DE ASIGNACIONES"));
    }
}

bool TransferenciaResguardo::Guarda()
{
    // With no holders there is no unit either; RegistraMovimientos compares these zeros with the
    // unit the assets had.
    if (!hayTitulares()) direccion = departamento = 0;
    // The kind of change is read from the stored record: a stale one would read as no change.
    if (!sigueComoSeCargo()) return false;
    if (ValidaCambios() == 0) return false;
    bool alguno = false;
    for (const ActivoResguardo& a : activos)
        if (a.marcado) alguno = true;
    if (!alguno) {
        MsgBox(QStringLiteral("Debe seleccionar al menos un activo."), vbInformation);
        return false;
    }
    // Worked out before the transaction so that the number finally taken can be compared with it
    // and a difference told to the user.
    const qint32 propuesto = UltimoResguardo(cnn) + 1;
    const auto transfiere = [&] {
        // The record's assets held until the commit (another workstation's transfer of it waits),
        // and still as loaded.
        db::RetieneFila(cnn, QStringLiteral("INV_Activo"), {QStringLiteral("ACT_NResguardo")},
                        QStringLiteral("ACT_NResguardo = ?"), {numero});
        // The check made before the transaction could be out of date by now. With the rows held
        // this one stays true until the commit, and a difference undoes the save with its message.
        const QString cambio = cambioDeOtraEstacion();
        db::ExigeSinCambio(cambio.isEmpty(), cambio);
        // A transfer of the whole record doesn't set it, and a value from an earlier one would be
        // offered to the user as a second record.
        segundoNumero = 0;
        numeroNuevo = TomaNumero(cnn, estacion, propuesto);
        // The order is fixed by what each step needs: the holdings are copied before
        // ActualizaAsignaciones deletes them, CierraHistorial settles segundoNumero before
        // GeneraLineas writes it, new holdings go in after the old ones are gone, and the
        // movements use the copy.
        const QList<Respaldo> respaldo = CopiaAsignaciones();
        CierraHistorial();
        GeneraLineas();
        ActualizaAsignaciones();
        if (tipoCambio == 1) AgregaAsignaciones();
        RegistraMovimientos(respaldo);
    };
    const bool hecho = resgEnTransaccion(cnn, transfiere, resgTitulo(kTituloTransferencia));
    if (!hecho) {
        // The number may have been set before the rollback. The rest of the selection stays, so
        // the user can correct it or try again.
        segundoNumero = 0;
        return false;
    }
    if (numeroNuevo != propuesto)
        MsgBox(MensajeNumeroCambiado(propuesto, numeroNuevo), vbInformation, resgTitulo(kTituloTransferencia));
    // LimpiaResguardo sets segundoNumero to 0, so it is kept aside and put back for
    // PreguntaSegundoResguardo, which the form can ask once the save is over.
    const qint32 segundo = segundoNumero;
    LiberaNumeros(cnn, estacion);
    LimpiaResguardo();
    segundoNumero = segundo;
    return true;
}

qint32 TransferenciaResguardo::PreguntaSegundoResguardo() const
{
    // 0 means there is nothing to open, either because the record moved whole or because the user
    // answered no.
    if (segundoNumero <= 0) return 0;
    return MsgBox(
               QStringLiteral("Los activos no seleccionados han generado un nuevo resguardo¿Desea ver el registro? "),
               vbYesNo + vbInformation) == vbYes
               ? segundoNumero
               : 0;
}

void TransferenciaResguardo::LimpiaResguardo()
{
    numero = 0;
    // The fingerprint goes with the record it belonged to; CargaActivos takes a new one.
    cargado_.clear();
    activos.clear();
    responsables.clear();
    nuevos.clear();
    direccion = departamento = 0;
    unidadEditable = false;
    tipoCambio = 0;
    segundoNumero = 0;
    const qint32 ultimo = UltimoResguardo(cnn);
    // With no numbered asset left nothing is proposed on screen. Guarda doesn't depend on this
    // value, as it takes its number afresh.
    numeroNuevo = ultimo > 0 ? ultimo + 1 : 0;
}

} // namespace talvero::Resguardos
