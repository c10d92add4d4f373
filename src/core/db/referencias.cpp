/*
 * Turns the schema's foreign keys into SQL that finds or rewrites the rows naming a given key.
 * Both entry points pair each key's own columns with the columns it names in the parent table, and
 * put values in as bound parameters, with only table and column names joined into the text. The
 * existence check stops at the first row found, while the key change works down table by table,
 * each level's matched columns becoming the next level's input.
 */
#include "core/db/referencias.h"

#include <QStringList>

namespace talvero::db {

namespace {

// The pointer returned points into the caller's list, so it is good only while that list lives
// unchanged; nullptr means the column is not there.
template <typename T> const T* busca(const QList<T>& lista, const QString& columna)
{
    for (const T& v : lista)
        if (v.columna.compare(columna, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

// Deep enough for every chain of the schema (a sub-line to its products through three levels);
// a schema whose keys named each other in a ring would stop here rather than loop.
constexpr int kProfundidadMaxima = 8;

int propaga(Connection& cnn, const QString& tabla, const QList<ValorColumna>& fijas,
            const QList<CambioColumna>& cambios, int profundidad)
{
    // Depth starts at 0, so levels 0 to 8 do work and a call at 9 returns 0.
    if (profundidad > kProfundidadMaxima || cambios.isEmpty()) return 0;
    int cambiados = 0;
    for (const ForeignKeyInfo& fk : cnn.referencingKeys(tabla)) {
        // The key names the changed rows when it holds every fixed column and a changed one;
        // a column of it that is neither stands for any value (the rows under them all moved).
        QList<ValorColumna> fijasHija;
        QList<CambioColumna> cambiosHija;
        int fijasCubiertas = 0;
        for (int i = 0; i < fk.columns.size(); ++i) {
            const QString& nombrada = fk.referencedColumns.at(i);
            if (const CambioColumna* c = busca(cambios, nombrada)) {
                cambiosHija << CambioColumna{fk.columns.at(i), c->anterior, c->nuevo};
            } else if (const ValorColumna* f = busca(fijas, nombrada)) {
                fijasHija << ValorColumna{fk.columns.at(i), f->valor};
                ++fijasCubiertas;
            }
        }
        // With a fixed and b changing, a key naming only b is skipped (0 of 1 fixed columns
        // covered): its rows could belong to another a.
        if (fijasCubiertas < fijas.size() || cambiosHija.isEmpty()) continue;
        QStringList asignaciones, condiciones;
        QVariantList valores, valoresCondicion;
        for (const CambioColumna& c : cambiosHija) {
            asignaciones << c.columna + QStringLiteral(" = ?");
            valores << c.nuevo;
            condiciones << c.columna + QStringLiteral(" = ?");
            valoresCondicion << c.anterior;
        }
        for (const ValorColumna& f : fijasHija) {
            condiciones << f.columna + QStringLiteral(" = ?");
            valoresCondicion << f.valor;
        }
        // Counted before the update, because afterwards the old values no longer match; a zero
        // also spares the descent below this table.
        const Recordset antes = cnn.execute(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(fk.table, condiciones.join(QStringLiteral(" AND "))),
            valoresCondicion);
        const int filas = antes.value(0).toInt();
        if (filas == 0) continue;
        // The new values are bound first, as SET precedes WHERE. For a = 1 and b going from 2 to
        // 3: SET b = ? WHERE b = ? AND a = ?, bound 3, 2, 1.
        cnn.execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(fk.table, asignaciones.join(QStringLiteral(", ")), condiciones.join(QStringLiteral(" AND "))),
            valores + valoresCondicion);
        cambiados += filas;
        // The child's own column names go down, since the next keys name this table's columns. A
        // row reached through two keys is counted twice.
        cambiados += propaga(cnn, fk.table, fijasHija, cambiosHija, profundidad + 1);
    }
    return cambiados;
}

} // namespace

bool TieneReferencias(Connection& cnn, const QString& tabla, const QList<ValorColumna>& clave)
{
    for (const ForeignKeyInfo& fk : cnn.referencingKeys(tabla)) {
        QStringList condiciones;
        QVariantList valores;
        bool cubierta = true;
        for (int i = 0; i < fk.columns.size() && cubierta; ++i) {
            const ValorColumna* v = busca(clave, fk.referencedColumns.at(i));
            if (!v) {
                cubierta = false;
                break;
            }
            condiciones << fk.columns.at(i) + QStringLiteral(" = ?");
            valores << v->valor;
        }
        // A partly covered key is passed over, since the columns given cannot tell which row it
        // names.
        if (!cubierta || condiciones.isEmpty()) continue;
        const Recordset rs = cnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                             .arg(fk.table, condiciones.join(QStringLiteral(" AND "))),
                                         valores);
        if (!rs.eof()) return true;
    }
    return false;
}

int PropagaCambioDeClave(Connection& cnn, const QString& tabla, const QList<ValorColumna>& fijas,
                         const QList<CambioColumna>& cambios)
{
    return propaga(cnn, tabla, fijas, cambios, 0);
}

} // namespace talvero::db
