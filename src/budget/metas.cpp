/*
 * Reads, checks and writes a cost centre's goals and activities, merged into one list of rows
 * keyed by goal and activity. Both saves receive the rows as the clerk read them and compare them
 * with a fresh Lista taken inside the transaction, after the goals are held, so a save built on
 * stale rows writes nothing. Guarda changes descriptions, units and the set of rows but sets no
 * progress, while GuardaAvance sets one quarter's progress and nothing else. The checks and saves
 * answer with text, where an empty string means there is nothing to object to.
 */
#include "budget/metas.h"

#include "budget/guardacatalogo.h"

#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"

#include <set>
#include <algorithm>

namespace talvero::Metas {

namespace {

using Llave = std::pair<int, int>;
Llave llave(const Renglon& r)
{
    return {r.meta, r.actividad};
}
// Pairs compare the goal first and the activity second, so a goal, having activity 0, sorts just
// ahead of its own activities: (2,0), (2,1), (3,0).
bool porLlave(const Renglon& a, const Renglon& b)
{
    return llave(a) < llave(b);
}

QString nombreDe(const Renglon& r)
{
    return r.actividad == 0 ? QStringLiteral("La meta %1").arg(r.meta)
                            : QStringLiteral("La actividad %1 de la meta %2").arg(r.actividad).arg(r.meta);
}

// The documents that charge their lines to goals: table, cost-centre column, goal and
// activity columns, folio column and how the message names one.
struct Uso {
    const char* tabla;
    const char* centro;
    const char* meta;
    const char* actividad;
    const char* folio;
    const char* nombre;
};
// DocumentoQueUsa splices these names into its SQL, so they must stay fixed text. A further kind
// of document that charges goals needs its row here, or the goals it names could be deleted.
constexpr Uso kUsos[] = {
    {"COM_SolicMaterialDxMetas", "SMSD_CCostos", "SMSD_Meta", "SMSD_Actividad", "SMSC_Consecutivo", "la solicitud"},
    {"COM_CorviReciboSolicPagoD", "SPD_CCosto", "SPD_Meta", "SPD_Actividad", "SPA_Folio", "el recibo oficial"},
    {"COM_OrdenEnergeticosDet", "OED_CCostos", "OED_Meta", "OED_Actividad", "OED_Folio", "la orden de energéticos"},
};

// The progress columns of a quarter.
QString columnaMeta(int q)
{
    // The number becomes part of a column name, so callers check that the quarter is 1 to 4 before
    // they get here.
    return QStringLiteral("MET_AvanceTrim%1").arg(q);
}
QString columnaActividad(int q)
{
    return QStringLiteral("ACT_AvanceTrim%1").arg(q);
}

QList<Renglon> ordenada(QList<Renglon> l)
{
    // List equality goes by position, so both sides are sorted before sigueIgual compares them;
    // the caller's own list keeps its order.
    std::sort(l.begin(), l.end(), porLlave);
    return l;
}

// Whether the centre's list is still the one read, asked inside the save's transaction with the
// centre's goals held until it ends: another session saving the same centre waits for this one's
// commit, then finds the list changed (every activity hangs from a goal, so the goals are the
// whole list's hold).
bool sigueIgual(db::Connection& cnn, const QString& centro, const QList<Renglon>& leidos)
{
    db::RetieneFila(cnn, QStringLiteral("PPT_Metas"), {QStringLiteral("MET_Descripcion")},
                    QStringLiteral("MET_CCostos = ?"), {centro});
    // Row equality covers the unit, the description and the four quarters, so progress saved by
    // another session also makes a save of the goals refuse.
    return ordenada(Lista(cnn, centro)) == ordenada(leidos);
}

const QString kMetasCambiadas =
    QStringLiteral("Las metas de este centro de costos fueron modificadas en otra sesión mientras las capturaba. "
                   "No se guardó nada: vuelva a consultarlas.");
const QString kAvanceCambiado =
    QStringLiteral("Las metas de este centro de costos fueron modificadas en otra sesión mientras capturaba su "
                   "avance. No se guardó nada: vuelva a consultarlas.");

} // namespace

QString Centro(const QString& codigo)
{
    // Trimmed first because a leading space would make the first segment empty. A code without
    // spaces comes back whole.
    return codigo.trimmed().section(u' ', 0, 0);
}

QList<Renglon> Lista(db::Connection& cnn, const QString& centro)
{
    QList<Renglon> l;
    // Goals get a constant activity 0 and an empty unit so that both tables share one column
    // layout, and sorting by the first two columns gives the same order as porLlave.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT MET_Clave, 0 AS Actividad, MET_Descripcion, '' AS Unidad, MET_AvanceTrim1, MET_AvanceTrim2, "
            "MET_AvanceTrim3, MET_AvanceTrim4 FROM PPT_Metas WHERE MET_CCostos = ? "
            "UNION ALL SELECT ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2, "
            "ACT_AvanceTrim3, ACT_AvanceTrim4 FROM PPT_Actividades WHERE ACT_CCostos = ? ORDER BY 1, 2"),
        {centro, centro});
    for (const QVariantList& f : rs.rows()) {
        Renglon r;
        r.meta = MenuModulo::NzLargo(f.value(0));
        r.actividad = MenuModulo::NzLargo(f.value(1));
        r.descripcion = MenuModulo::NzTexto(f.value(2));
        r.unidad = MenuModulo::NzTexto(f.value(3));
        // Columns 4 to 7 fill avance[0] to avance[3], so quarter q is found at index q - 1.
        for (int q = 0; q < 4; ++q)
            r.avance[q] = MenuModulo::NzDecimal(f.value(4 + q));
        l << r;
    }
    return l;
}

QString DocumentoQueUsa(db::Connection& cnn, const QString& centro, int meta, int actividad)
{
    for (const Uso& u : kUsos) {
        // A document may hold the full cost-centre code while the goals hold its first segment.
        // Centre "01" matches "01" and "01 01 001" but not "010", because the pattern has a space
        // before the percent sign.
        QString sql =
            QStringLiteral("SELECT MIN(%1) FROM %2 WHERE (%3 = ? OR %3 LIKE ?) AND %4 = ?")
                .arg(QLatin1String(u.folio), QLatin1String(u.tabla), QLatin1String(u.centro), QLatin1String(u.meta));
        QVariantList v{centro, centro + QStringLiteral(" %"), meta};
        // With activity 0 this condition is left out, so a line charged to one of a goal's
        // activities counts as use of the goal too.
        if (actividad) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(u.actividad));
            v << actividad;
        }
        const db::Recordset rs = cnn.execute(sql, v);
        // MIN over no matching rows still answers one row, holding NULL, so the null test is what
        // tells an unused goal. The first table with a match ends the search, with its lowest
        // folio.
        if (!rs.eof() && !rs.value(0).isNull())
            return QString::fromUtf8(u.nombre) + u' ' + MenuModulo::NzTexto(rs.value(0));
    }
    return {};
}

bool EnBlanco(const Renglon& r)
{
    // Progress is not looked at here, so it does not keep an otherwise empty row from counting as
    // blank.
    return r.meta == 0 && r.actividad == 0 && r.descripcion.trimmed().isEmpty() && r.unidad.trimmed().isEmpty();
}

QString Revisa(const QList<Renglon>& renglones)
{
    // Two passes, because rows may be typed in any order: the first collects the keys and the
    // second looks for each activity's goal among them. Activity (3,2) typed above goal (3,0)
    // passes; without (3,0) it is refused.
    std::set<Llave> vistas;
    for (const Renglon& r : renglones) {
        if (EnBlanco(r)) continue;
        // A row with a description but goal 0 is not blank, so it is stopped here instead of being
        // skipped.
        if (r.meta < 1 || r.meta > 9999 || r.actividad < 0 || r.actividad > 9999)
            return QStringLiteral(
                "La meta debe ser de 1 a 9999 y la actividad de 0 a 9999 (0 para la meta misma). Verifique...");
        if (r.descripcion.trimmed().isEmpty())
            return nombreDe(r) + QStringLiteral(" no tiene descripción. Verifique...");
        if (vistas.count(llave(r))) return nombreDe(r) + QStringLiteral(" está capturada dos veces. Verifique...");
        vistas.insert(llave(r));
    }
    for (const Renglon& r : renglones)
        if (!EnBlanco(r) && r.actividad && !vistas.count({r.meta, 0}))
            return nombreDe(r) + QStringLiteral(" no tiene su meta capturada. Verifique...");
    return {};
}

QString Guarda(db::Connection& cnn, const QString& centro, const QList<Renglon>& leidos, QList<Renglon> nuevos)
{
    if (centro.trimmed().isEmpty()) return QStringLiteral("Debe indicar el centro de costos. Verifique...");
    // Revisa skips blank rows without removing them. Left in the list, they would reach the writes
    // below as a goal numbered 0.
    nuevos.erase(std::remove_if(nuevos.begin(), nuevos.end(), EnBlanco), nuevos.end());
    if (const QString falta = Revisa(nuevos); !falta.isEmpty()) return falta;
    // Keys that stay. With (1,0), (1,1), (2,0) read and (1,0), (2,0), (2,1) typed, (1,1) is
    // deleted, the two goals are updated and (2,1) is inserted. Renumbering a row is therefore a
    // delete plus an insert, and its captured progress does not follow it.
    std::set<Llave> quedan;
    for (Renglon& r : nuevos) {
        r.descripcion = r.descripcion.trimmed();
        r.unidad = r.actividad ? r.unidad.trimmed() : QString();
        quedan.insert(llave(r));
    }
    // The first goals of a centre, written by another session meanwhile under the same key, are changed ones.
    return GuardaCatalogo(
        cnn,
        [&]() -> QString {
            // Must run before any write below: it proves that `leidos` matches the stored rows,
            // and both the deletions and the choice between UPDATE and INSERT rely on that.
            if (!sigueIgual(cnn, centro, leidos)) {
                return kMetasCambiadas;
            }
            // Activities before their goals.
            QList<Renglon> borrar;
            for (const Renglon& r : leidos)
                if (!quedan.count(llave(r))) borrar << r;
            // Descending by activity number puts every goal, being activity 0, after all the
            // activities to delete, whichever goal they belong to.
            std::sort(borrar.begin(), borrar.end(),
                      [](const Renglon& a, const Renglon& b) { return a.actividad > b.actividad; });
            for (const Renglon& r : borrar) {
                // Checked row by row between deletions. A refusal on a later row still leaves
                // nothing deleted, since GuardaCatalogo rolls back on any text returned.
                if (const QString doc = DocumentoQueUsa(cnn, centro, r.meta, r.actividad); !doc.isEmpty()) {
                    return nombreDe(r) + QStringLiteral(" no puede ser eliminada ya que la utiliza ") + doc +
                           QStringLiteral(". No se guardó nada.");
                }
                if (r.actividad)
                    cnn.execute(
                        QStringLiteral(
                            "DELETE FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? AND ACT_Clave = ?"),
                        {centro, r.meta, r.actividad});
                else
                    cnn.execute(QStringLiteral("DELETE FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
                                {centro, r.meta});
            }
            // Goals before their activities.
            std::sort(nuevos.begin(), nuevos.end(), porLlave);
            for (const Renglon& r : nuevos) {
                // Whether the key was among the rows read decides between UPDATE and INSERT. The
                // UPDATE leaves the progress columns out, so captured quarters survive a change of
                // wording.
                const bool existia =
                    std::any_of(leidos.begin(), leidos.end(), [&](const Renglon& l) { return llave(l) == llave(r); });
                if (r.actividad == 0) {
                    if (existia)
                        cnn.execute(
                            QStringLiteral(
                                "UPDATE PPT_Metas SET MET_Descripcion = ? WHERE MET_CCostos = ? AND MET_Clave = ?"),
                            {r.descripcion.left(255), centro, r.meta});
                    else
                        cnn.execute(
                            QStringLiteral(
                                "INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion) VALUES (?, ?, ?)"),
                            {centro, r.meta, r.descripcion.left(255)});
                } else if (existia) {
                    cnn.execute(
                        QStringLiteral(
                            "UPDATE PPT_Actividades SET ACT_Descripcion = ?, ACT_Unidad = ? WHERE ACT_CCostos = ? "
                            "AND ACT_Meta = ? AND ACT_Clave = ?"),
                        {r.descripcion.left(255), r.unidad.left(30), centro, r.meta, r.actividad});
                } else {
                    cnn.execute(
                        QStringLiteral(
                            "INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad) "
                            "VALUES (?, ?, ?, ?, ?)"),
                        {centro, r.meta, r.actividad, r.descripcion.left(255), r.unidad.left(30)});
                }
            }
            return {};
        },
        kMetasCambiadas, QStringLiteral("No se guardaron las metas: "));
}

int TrimestreAbierto()
{
    const int q = Parametros.PAR_TrimCapturaAvance;
    // Any setting outside 1 to 4 becomes 0, a value that GuardaAvance refuses and for which
    // MetasSinAvance lists nothing.
    return q >= 1 && q <= 4 ? q : 0;
}

QString GuardaAvance(db::Connection& cnn, const QString& centro, int trimestre, const QList<Renglon>& leidos,
                     const QList<Renglon>& nuevos)
{
    if (trimestre < 1 || trimestre > 4)
        return QStringLiteral("No se ha indicado el trimestre a capturar avance en los parámetros de la empresa.");
    if (ordenada(leidos).size() != nuevos.size()) return QStringLiteral("No se guardó nada: la lista de metas cambió.");
    for (const Renglon& r : nuevos)
        if (r.avance[trimestre - 1] < Decimal())
            return QStringLiteral("El avance de ") + nombreDe(r).toLower() +
                   QStringLiteral(" no puede ser negativo. Verifique...");
    db::Transaccion transaccion(cnn);
    try {
        // The comparison includes progress, so two clerks capturing the same centre cannot
        // silently overwrite each other: the second to get the hold finds different rows and is
        // refused.
        if (!sigueIgual(cnn, centro, leidos)) {
            transaccion.rollback();
            return kAvanceCambiado;
        }
        // Only the column of `trimestre` is written. Other quarters, descriptions or units altered
        // in `nuevos` are ignored.
        for (const Renglon& r : nuevos) {
            const QVariant valor = QVariant::fromValue(r.avance[trimestre - 1]);
            if (r.actividad == 0)
                cnn.execute(QStringLiteral("UPDATE PPT_Metas SET %1 = ? WHERE MET_CCostos = ? AND MET_Clave = ?")
                                .arg(columnaMeta(trimestre)),
                            {valor, centro, r.meta});
            else
                cnn.execute(
                    QStringLiteral(
                        "UPDATE PPT_Actividades SET %1 = ? WHERE ACT_CCostos = ? AND ACT_Meta = ? AND ACT_Clave = ?")
                        .arg(columnaActividad(trimestre)),
                    {valor, centro, r.meta, r.actividad});
        }
        transaccion.commit();
    } catch (const db::DbError& e) {
        transaccion.rollback();
        return QStringLiteral("No se guardó el avance: ") + e.description();
    }
    return {};
}

QList<int> MetasSinAvance(db::Connection& cnn, const QString& centro, int trimestre)
{
    QList<int> l;
    // A quarter out of range answers an empty list, the same as when no goal is pending, so
    // callers cannot tell the two apart.
    if (trimestre < 1 || trimestre > 4) return l;
    // Only the goals' own progress counts, not that of their activities. Since 0 stands for not
    // captured, a goal whose progress was entered as 0 is still listed.
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT MET_Clave FROM PPT_Metas WHERE MET_CCostos = ? AND %1 = 0 ORDER BY MET_Clave")
            .arg(columnaMeta(trimestre)),
        {centro});
    for (const QVariantList& f : rs.rows())
        l << MenuModulo::NzLargo(f.value(0));
    return l;
}

} // namespace talvero::Metas
