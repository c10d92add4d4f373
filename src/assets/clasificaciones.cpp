// The classifications' capture (see clasificaciones.h).
#include "assets/clasificaciones.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <algorithm>

namespace talvero {

namespace {

// Hands the failure to the shared handler, which fills codigo; it starts at 0, so the extra
// message appears only when the handler reports a broken reference. The reintentar flag is there
// because the handler takes it, and nothing here reads it.
void reportaFallaClasificacion(const std::exception& e)
{
    bool reintentar = false;
    int codigo = 0;
    GLOBALES::ManejaErrorADO(e, reintentar, codigo);
    if (codigo == db::native::ReferenceViolated)
        MsgBox(QStringLiteral("La clasificación no puede eliminarse: hay activos registrados con ella."), vbInformation,
               CapturaClasificaciones::kTitulo);
}

} // namespace

void CapturaClasificaciones::agregaVacio()
{
    renglones_ << Renglon{};
}

// Rebuilds the list from the database by column position, so the order of the procedure's columns
// matters. base_ takes the index of the first row flagged as base and stays -1 when there is none.
// Edits not yet saved are lost.
void CapturaClasificaciones::Lista()
{
    renglones_.clear();
    base_ = -1;
    for (db::Recordset rs = gCnn.callProcedure(QStringLiteral("ACT_ListaClasificaciones")); !rs.eof(); rs.moveNext()) {
        Renglon r;
        r.clave = QString::number(MenuModulo::NzLargo(rs.value(0)));
        r.nombre = MenuModulo::NzTexto(rs.value(1));
        r.base = MenuModulo::NzBooleano(rs.value(2));
        r.utilizable = MenuModulo::NzBooleano(rs.value(3));
        r.restaurable = MenuModulo::NzBooleano(rs.value(4));
        r.defecto = MenuModulo::NzBooleano(rs.value(5));
        if (r.base && base_ < 0) base_ = int(renglones_.size());
        renglones_ << r;
    }
    agregaVacio();
}

// The last row is the capture row, so it is taken off before sorting and put back after. With
// fewer than two rows there is nothing above it to sort, and the early return also keeps takeLast
// off an empty list.
void CapturaClasificaciones::Ordena(Columna c, bool ascendente)
{
    if (renglones_.size() < 2) return;
    const Renglon ultimo = renglones_.takeLast();
    const auto compara = [c](const Renglon& a, const Renglon& b) -> int {
        switch (c) {
        case Clave: {
            const qlonglong x = a.clave.toLongLong(), y = b.clave.toLongLong();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        case Nombre:
            return QString::compare(a.nombre, b.nombre, Qt::CaseInsensitive);
        case Base:
            return int(a.base) - int(b.base);
        case Utilizable:
            return int(a.utilizable) - int(b.utilizable);
        case Restaurable:
            return int(a.restaurable) - int(b.restaurable);
        }
        return 0;
    };
    // Descending order tests for > 0 instead of reversing the result, so ties keep their order
    // both ways: b, A, B becomes A, b, B ascending and b, B, A descending.
    std::stable_sort(renglones_.begin(), renglones_.end(), [&](const Renglon& a, const Renglon& b) {
        return ascendente ? compara(a, b) < 0 : compara(a, b) > 0;
    });
    renglones_ << ultimo;
    // base_ is an index, not a key, so it must be found again once the rows have moved.
    base_ = -1;
    for (int i = 0; i < renglones_.size() - 1 && base_ < 0; ++i)
        if (renglones_.at(i).base) base_ = i;
}

// A system row or an index out of range is refused silently; only a stored key gets a message. The
// key can be typed in the last row alone.
bool CapturaClasificaciones::PuedeEditar(int r, Columna c) const
{
    if (r < 0 || r >= renglones_.size() || renglones_.at(r).defecto) return false;
    if (c == Clave && r != renglones_.size() - 1) {
        MsgBox(QStringLiteral("La clave no puede ser modificada"), vbInformation, kTitulo);
        return false;
    }
    return true;
}

bool CapturaClasificaciones::Edita(int r, Columna c, const QString& valor)
{
    if (!PuedeEditar(r, c)) return false;
    Renglon& f = renglones_[r];
    const bool marca = valor == QStringLiteral("1");
    switch (c) {
    case Clave: {
        // Keys are whole numbers above 0.
        const qint32 n = valor.trimmed().toInt();
        // Text that isn't a number, zero or a negative clears the key: " 007 " is stored as 7,
        // "abc" as empty. An empty key keeps the row from being completed below.
        f.clave = n > 0 ? QString::number(n) : QString();
        break;
    }
    case Nombre:
        f.nombre = valor.trimmed().toUpper().left(50);
        break;
    case Base:
        f.base = marca;
        break;
    case Utilizable:
        f.utilizable = marca;
        break;
    case Restaurable:
        f.restaurable = marca;
        break;
    }
    // Only the flag just ticked can have caused the clash, so that one is cleared and the earlier
    // one stays.
    if (f.utilizable && f.restaurable) {
        MsgBox(QStringLiteral("Una clasificación no puede establecerse como Restaurable y Utilizable"), vbInformation,
               kTitulo);
        (c == Restaurable ? f.restaurable : f.utilizable) = false;
        return false;
    }
    // Runs after the clash check and settles both flags itself: ticking base on a restorable row
    // passes that check, then turns the row usable and not restorable. Unticking the base row sets
    // base_ back to -1, which lets another row take its place and makes Guarda refuse until one
    // does.
    if (c == Base) {
        if (f.base && (base_ < 0 || base_ == r)) {
            base_ = r;
            f.restaurable = false;
            f.utilizable = true;
        } else if (f.base) {
            MsgBox(QStringLiteral("No se pueden establecer dos clasificaciones como Base"), vbInformation, kTitulo);
            f.base = false;
            return false;
        } else if (base_ == r) {
            base_ = -1;
        }
    }
    // Once the last row has a key, a name and one of the two flags, a new empty row goes below it,
    // and from then on its key is fixed. The append may move the rows in memory, so f must not be
    // used after it.
    if (r == renglones_.size() - 1 && !f.clave.isEmpty() && !f.nombre.isEmpty() && (f.utilizable || f.restaurable))
        agregaVacio();
    return true;
}

// Works on the database directly, without waiting for Guarda. System rows and rows without a key
// are refused before the question is asked.
bool CapturaClasificaciones::Elimina(int r)
{
    if (r < 0 || r >= renglones_.size() || renglones_.at(r).defecto || renglones_.at(r).clave.isEmpty()) return false;
    if (MsgBox(QStringLiteral("Esta seguro de que desea eliminar la clasificación") + renglones_.at(r).nombre + u'?',
               vbYesNo + vbQuestion) != vbYes)
        return false;
    try {
        gCnn.execute(QStringLiteral("DELETE FROM INV_Clasificacion WHERE CLS_Clave = ?"),
                     {renglones_.at(r).clave.toInt()});
    } catch (const std::exception& e) {
        reportaFallaClasificacion(e);
        return false;
    }
    // Reading again brings the row indexes and base_ back in step with the table.
    Lista();
    return true;
}

bool CapturaClasificaciones::Guarda()
{
    if (base_ < 0) {
        MsgBox(QStringLiteral("Debe establecerse una clasificación como Base"), vbInformation, kTitulo);
        return false;
    }
    try {
        db::Transaccion transaccion(gCnn);
        // Stops short of the last row, so a new classification is written only after Edita has
        // completed it and added another row below.
        for (int i = 0; i + 1 < renglones_.size(); ++i) {
            const Renglon& f = renglones_.at(i);
            if (f.clave.trimmed().isEmpty()) continue;
            gCnn.callProcedure(QStringLiteral("ACT_ActualizaClasificaciones"),
                               {f.clave.toInt(), f.nombre, f.base, f.utilizable, f.restaurable});
        }
        // Reached only when each call has succeeded; an exception leaves the block before the
        // commit.
        transaccion.commit();
        return true;
    } catch (const std::exception& e) {
        reportaFallaClasificacion(e);
        return false;
    }
}

} // namespace talvero
