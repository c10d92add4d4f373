/*
 * Reads, checks and saves the tree of programs, sub-programs and works as one flat list, in which
 * zero keys tell the level of a row. Lista and Guarda reach the tables through two procedures
 * whose bodies stand here, so RegistraProcedimientos has to run before either. Guarda cleans the
 * typed rows, has Revisa check them and works out the deletions; then, inside GuardaCatalogo, it
 * rereads the catalog, compares it with the one first read and applies the differences. The
 * listing query and the write calls both follow the column order that renglonDe expects.
 */
#include "budget/programas.h"

#include "budget/guardacatalogo.h"

#include "core/db/procedures.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"

#include <set>
#include <algorithm>
#include <tuple>

namespace talvero::Programas {

namespace {

// The identity of a row, without description or centre, so an edited text still counts as the same
// row. Tuples compare from the left: (3,0,0) sorts before (3,2,0), and that before (3,2,5), a
// parent ahead of its children.
auto llave(const Renglon& r)
{
    return std::make_tuple(r.programa, r.subprograma, r.obra);
}

// Serves both the rows of the list query and the arguments of a write after its action number, so
// the order of the five values must stay the same in both. QList::value gives an empty QVariant
// for a missing position instead of failing.
Renglon renglonDe(const QVariantList& f)
{
    Renglon r;
    r.programa = MenuModulo::NzLargo(f.value(0));
    r.subprograma = MenuModulo::NzLargo(f.value(1));
    r.obra = MenuModulo::NzLargo(f.value(2));
    r.descripcion = MenuModulo::NzTexto(f.value(3));
    r.centro = MenuModulo::NzTexto(f.value(4)).trimmed();
    return r;
}

// The level is read from the first zero key: (3,0,0) gives "El programa 3", (3,2,0) "El
// subprograma 3-2" and (3,2,5) "La obra 3-2-5".
QString nombreDe(const Renglon& r)
{
    if (r.subprograma == 0) return QStringLiteral("El programa %1").arg(r.programa);
    if (r.obra == 0) return QStringLiteral("El subprograma %1-%2").arg(r.programa).arg(r.subprograma);
    return QStringLiteral("La obra %1-%2-%3").arg(r.programa).arg(r.subprograma).arg(r.obra);
}

db::Recordset obtenerLista(db::Connection& cnn, const QVariantList& args)
{
    const QString centro = MenuModulo::NzTexto(args.value(0)).trimmed();
    // One list of the three tables; a centre keeps its sub-programs, their works and the
    // programs they belong to.
    const QString sub = centro.isEmpty() ? QString() : QStringLiteral(" WHERE S.SPRG_CCosto = ?");
    // Programs and works fill the columns they lack with 0 or an empty text, so the three SELECTs
    // line up for the UNION. The zeros also make ORDER BY 1, 2, 3 put each parent just before its
    // children.
    const QString sql =
        QStringLiteral(
            "SELECT P.PRG_Clave, 0 AS SPRG_Clave, 0 AS OBR_Clave, P.PRG_Descripcion AS Descripcion, '' AS CCosto "
            "FROM GEN_Programa P%1 "
            "UNION ALL SELECT S.PRG_Clave, S.SPRG_Clave, 0, S.SPRG_Descripcion, S.SPRG_CCosto FROM GEN_SubPrograma S%2 "
            "UNION ALL SELECT O.PRG_Clave, O.SPRG_Clave, O.OBR_Clave, O.OBR_Descripcion, '' FROM GEN_Obra O%3 "
            "ORDER BY 1, 2, 3")
            .arg(centro.isEmpty() ? QString()
                                  : QStringLiteral(" WHERE EXISTS (SELECT 1 FROM GEN_SubPrograma S WHERE S.PRG_Clave = "
                                                   "P.PRG_Clave AND S.SPRG_CCosto = ?)"),
                 sub,
                 centro.isEmpty()
                     ? QString()
                     : QStringLiteral(" INNER JOIN GEN_SubPrograma S ON S.PRG_Clave = O.PRG_Clave AND S.SPRG_Clave = "
                                      "O.SPRG_Clave WHERE S.SPRG_CCosto = ?"));
    // With a centre each of the three SELECTs holds one placeholder, so it is bound three times;
    // without one there are no placeholders and the list must be empty.
    return cnn.execute(sql, centro.isEmpty() ? QVariantList{} : QVariantList{centro, centro, centro});
}

// Works on one row of one table, chosen by the zero keys. Action 4 deletes; any other value
// updates the row when its key exists and inserts it otherwise. A delete names only the row
// itself, so the caller has to see to the children first.
db::Recordset actualiza(db::Connection& cnn, const QVariantList& args)
{
    const int accion = MenuModulo::NzLargo(args.value(0));
    const Renglon r = renglonDe(args.mid(1));
    // Longer texts are cut, not refused: a description of 120 characters is stored as its first
    // 100.
    const QString descripcion = r.descripcion.left(100);
    const QString centro = r.centro.left(10);
    if (r.subprograma == 0) {
        if (accion == 4) {
            cnn.execute(QStringLiteral("DELETE FROM GEN_Programa WHERE PRG_Clave = ?"), {r.programa});
        } else if (cnn.execute(QStringLiteral("SELECT 1 FROM GEN_Programa WHERE PRG_Clave = ?"), {r.programa}).eof()) {
            cnn.execute(QStringLiteral("INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (?, ?)"),
                        {r.programa, descripcion});
        } else {
            cnn.execute(QStringLiteral("UPDATE GEN_Programa SET PRG_Descripcion = ? WHERE PRG_Clave = ?"),
                        {descripcion, r.programa});
        }
    } else if (r.obra == 0) {
        // The keys go first in the INSERT and last in the UPDATE, where their placeholders stand
        // in the WHERE; the two concatenations below follow that order.
        const QVariantList k{r.programa, r.subprograma};
        if (accion == 4) {
            cnn.execute(QStringLiteral("DELETE FROM GEN_SubPrograma WHERE PRG_Clave = ? AND SPRG_Clave = ?"), k);
        } else if (cnn.execute(QStringLiteral("SELECT 1 FROM GEN_SubPrograma WHERE PRG_Clave = ? AND SPRG_Clave = ?"),
                               k)
                       .eof()) {
            cnn.execute(
                QStringLiteral("INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) "
                               "VALUES (?, ?, ?, ?)"),
                k + QVariantList{descripcion, centro});
        } else {
            cnn.execute(
                QStringLiteral("UPDATE GEN_SubPrograma SET SPRG_Descripcion = ?, SPRG_CCosto = ? WHERE PRG_Clave = ? "
                               "AND SPRG_Clave = ?"),
                QVariantList{descripcion, centro} + k);
        }
    } else {
        // A work stores no centre of its own; the listing by centre finds it through its
        // sub-program.
        const QVariantList k{r.programa, r.subprograma, r.obra};
        const QString donde = QStringLiteral(" WHERE PRG_Clave = ? AND SPRG_Clave = ? AND OBR_Clave = ?");
        if (accion == 4) {
            cnn.execute(QStringLiteral("DELETE FROM GEN_Obra") + donde, k);
        } else if (cnn.execute(QStringLiteral("SELECT 1 FROM GEN_Obra") + donde, k).eof()) {
            cnn.execute(
                QStringLiteral(
                    "INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (?, ?, ?, ?)"),
                k + QVariantList{descripcion});
        } else {
            cnn.execute(QStringLiteral("UPDATE GEN_Obra SET OBR_Descripcion = ?") + donde,
                        QVariantList{descripcion} + k);
        }
    }
    return {};
}

// The purchase order whose additional data names the row, 0 when none.
int ordenQueUsa(db::Connection& cnn, const Renglon& r)
{
    // A zero key adds no condition, so a parent is also in use through its children: for (3,2,0)
    // an order naming work 3-2-5 matches, and for (3,0,0) any order naming program 3.
    QString donde = QStringLiteral("NombreProg = ?");
    QVariantList v{r.programa};
    if (r.subprograma) {
        donde += QStringLiteral(" AND NombreSprog = ?");
        v << r.subprograma;
    }
    if (r.obra) {
        donde += QStringLiteral(" AND NombreObra = ?");
        v << r.obra;
    }
    // MIN without GROUP BY returns one row even when no order matches, so that case arrives here
    // as a NULL value and not as an empty recordset.
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT MIN(SMSC_FolioORC) FROM COM_OrdenCompra_Datos WHERE ") + donde, v);
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

} // namespace

void RegistraProcedimientos()
{
    db::registerProcedure(QStringLiteral("GEN_ObtenerListaProgramas"), obtenerLista);
    db::registerProcedure(QStringLiteral("GEN_ActualizaProgramas"), actualiza);
}

// The centre is not looked at: a row holding nothing but a centre counts as blank and is dropped
// on saving. A description without keys is not blank, and Revisa refuses it for its missing
// program.
bool EnBlanco(const Renglon& r)
{
    return r.programa == 0 && r.subprograma == 0 && r.obra == 0 && r.descripcion.trimmed().isEmpty();
}

QList<Renglon> Lista(db::Connection& cnn, const QString& centro)
{
    QList<Renglon> l;
    const db::Recordset rs = cnn.execute(QStringLiteral("EXEC GEN_ObtenerListaProgramas ?"), {centro});
    for (const QVariantList& f : rs.rows())
        l << renglonDe(f);
    return l;
}

// Takes two passes because a child may be typed above its parent: the first checks each row alone
// and collects the keys, the second looks for the parents among them.
QString Revisa(const QList<Renglon>& renglones)
{
    std::set<std::tuple<int, int, int>> vistos;
    for (const Renglon& r : renglones) {
        if (EnBlanco(r)) continue;
        if (r.programa < 1 || r.programa > 9999 || r.subprograma < 0 || r.subprograma > 9999 || r.obra < 0 ||
            r.obra > 9999)
            return QStringLiteral("Las claves de programa, subprograma y obra deben ser de 1 a 9999; el programa es "
                                  "obligatorio. Verifique...");
        // Without this check (3,0,5) would pass for a program further on, since the sub-program's
        // zero is tested before the work's.
        if (r.obra > 0 && r.subprograma == 0)
            return QStringLiteral("La obra %1 debe pertenecer a un subprograma. Verifique...").arg(r.obra);
        if (r.descripcion.trimmed().isEmpty())
            return nombreDe(r) + QStringLiteral(" no tiene descripción. Verifique...");
        if (vistos.count(llave(r))) return nombreDe(r) + QStringLiteral(" está capturado dos veces. Verifique...");
        vistos.insert(llave(r));
    }
    for (const Renglon& r : renglones) {
        if (EnBlanco(r) || r.subprograma == 0) continue;
        // Parents are looked up by key with zeros below their level: work (3,2,5) needs both
        // (3,0,0) and (3,2,0) in the list.
        if (!vistos.count({r.programa, 0, 0}))
            return nombreDe(r) +
                   QStringLiteral(" pertenece al programa %1, que no está capturado. Verifique...").arg(r.programa);
        if (r.obra && !vistos.count({r.programa, r.subprograma, 0}))
            return nombreDe(r) + QStringLiteral(" pertenece al subprograma %1-%2, que no está capturado. Verifique...")
                                     .arg(r.programa)
                                     .arg(r.subprograma);
    }
    return {};
}

// `leidos` must be the whole catalog as Lista gives it without a centre, because it is compared
// with a full reread; a list filtered by centre would look like another session's change. `nuevos`
// is a copy, so the cleaning leaves the caller's rows as they are.
QString Guarda(db::Connection& cnn, const QList<Renglon>& leidos, QList<Renglon> nuevos)
{
    nuevos.erase(std::remove_if(nuevos.begin(), nuevos.end(), EnBlanco), nuevos.end());
    for (Renglon& r : nuevos) {
        r.descripcion = r.descripcion.trimmed();
        // Only sub-programs keep a centre. The listing returns an empty one for programs and
        // works, so clearing it here lets unchanged rows compare equal.
        r.centro = r.subprograma && !r.obra ? r.centro.trimmed() : QString();
    }
    if (const QString falta = Revisa(nuevos); !falta.isEmpty()) return falta;
    std::set<std::tuple<int, int, int>> quedan;
    for (const Renglon& r : nuevos)
        quedan.insert(llave(r));
    // A row whose key was changed counts as two: its old key is missing from the new list and gets
    // deleted, and the new key is written as another row.
    QList<Renglon> borrar;
    for (const Renglon& r : leidos)
        if (!quedan.count(llave(r))) borrar << r;
    // Works before their sub-programs, sub-programs before their programs.
    std::sort(borrar.begin(), borrar.end(), [](const Renglon& a, const Renglon& b) {
        // False sorts before true, so works give (false, false), sub-programs (true, false) and
        // programs (true, true), in that order.
        return std::make_tuple(a.obra == 0, a.subprograma == 0) < std::make_tuple(b.obra == 0, b.subprograma == 0);
    });
    const QString cambiado =
        QStringLiteral("El catálogo de programas fue modificado en otra sesión mientras lo capturaba. No se guardó "
                       "nada: vuelva a abrir la ventana para verlo como está.");
    // The first programs, written by another session meanwhile under the same key, are a changed catalog.
    return GuardaCatalogo(
        cnn,
        [&]() -> QString {
            // The programs held until the commit: another session saving the catalog waits for this
            // one, then finds it changed (every sub-program and work hangs from a program).
            db::RetieneFila(cnn, QStringLiteral("GEN_Programa"), {QStringLiteral("PRG_Descripcion")},
                            QStringLiteral("PRG_Clave > ?"), {0});
            // Read only after the programs are held, so that what is compared is still what is
            // stored when the writes follow.
            QList<Renglon> ahora = Lista(cnn);
            QList<Renglon> antes = leidos;
            std::sort(ahora.begin(), ahora.end(),
                      [](const Renglon& a, const Renglon& b) { return llave(a) < llave(b); });
            // Both copies are sorted by key because the lists are compared position by position;
            // the order in which the caller kept its rows then makes no difference. Description
            // and centre take part in the comparison too.
            std::sort(antes.begin(), antes.end(),
                      [](const Renglon& a, const Renglon& b) { return llave(a) < llave(b); });
            if (ahora != antes) {
                return cambiado;
            }
            // Each row is checked for orders just before its own delete, so a later row in use can
            // stop the save after earlier deletes have run; the transaction is what takes those
            // back.
            for (const Renglon& r : borrar) {
                if (const int orden = ordenQueUsa(cnn, r)) {
                    return nombreDe(r) +
                           QStringLiteral(
                               " no puede ser eliminado(a) ya que lo utiliza la orden de compra %1. No se guardó nada.")
                               .arg(orden);
                }
                cnn.execute(QStringLiteral("EXEC GEN_ActualizaProgramas 4, ?, ?, ?, ?, ?"),
                            {r.programa, r.subprograma, r.obra, r.descripcion, r.centro});
            }
            for (const Renglon& r : nuevos) {
                // Compares whole rows, not just keys, so a new description or centre is enough to
                // have the row written.
                const auto igual = std::find(leidos.begin(), leidos.end(), r);
                if (igual != leidos.end()) continue; // unchanged
                cnn.execute(QStringLiteral("EXEC GEN_ActualizaProgramas 3, ?, ?, ?, ?, ?"),
                            {r.programa, r.subprograma, r.obra, r.descripcion, r.centro});
            }
            return {};
        },
        cambiado, QStringLiteral("No se guardó el catálogo de programas: "));
}

} // namespace talvero::Programas
