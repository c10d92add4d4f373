/*
 * Serves a grid catalog's listing, save and deletion from a description of its table, so catalogs
 * of the same shape need no SQL of their own. ProcedimientoCatalogo returns a closure; on a call
 * it builds a LlamadaCatalogo, whose constructor prepares the column list and the further key
 * conditions, and then runs the method that the action argument selects. Table and column names
 * are spliced into the SQL from the description, while the call's values are bound, so the value
 * lists must follow the order of the question marks. A save is a lookup followed by one write,
 * with no transaction opened here.
 */
#include "catalogs/procedures.h"
#include "catalogs/procedures_generales.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QStringList>
#include <utility>

namespace talvero {

namespace {

// One call of a catalog's procedure: its arguments read as the table says, the key columns' and
// values' lists the three actions share.
class LlamadaCatalogo {
public:
    // The key column goes first in columnas_, and Guarda relies on that: its value list starts
    // with the key too. The body can already call valor() because args_ is bound in the
    // initializer list.
    LlamadaCatalogo(const TablaProcedimiento& t, db::Connection& cnn, const QVariantList& args)
        : t_(t), cnn_(cnn), args_(args), columnas_{t.clave}
    {
        QStringList llaves;
        for (const TablaProcedimiento::Valor& v : t.llaves) {
            llaves << v.columna + QStringLiteral(" = ?");
            valoresLlaves_ << valor(v);
        }
        // With EMP_Clave as a further key this becomes " AND EMP_Clave = ?"; with none it stays
        // empty. It closes the WHERE of the lookup, update and delete, so valoresLlaves_ goes last
        // in what they bind.
        dentro_ = llaves.isEmpty() ? QString() : QStringLiteral(" AND ") + llaves.join(QStringLiteral(" AND "));
        for (const TablaProcedimiento::Valor& v : t.valores)
            columnas_ << v.columna;
    }
    // An index outside the arguments gives a null value, so a table with argOrden -1 or a call
    // that sends fewer arguments needs no check of its own.
    QVariant arg(int i) const { return i >= 0 && i < args_.size() ? args_.at(i) : QVariant(); }

    // Actions 0 and 10: the rows in key order, or (10) in the order the call names.
    db::Recordset Lista(bool conOrden) const
    {
        const int orden = conOrden ? MenuModulo::NzLargo(arg(t_.argOrden)) : 0;
        // Rows alike in the chosen column keep the key's order on every engine.
        const QString columnaOrden = orden == 1 ? t_.descripcion + QStringLiteral(", ") + t_.clave
                                     : orden == 2 && !t_.tercerOrden.isEmpty()
                                         ? t_.tercerOrden + QStringLiteral(", ") + t_.clave
                                         : t_.clave;
        // For the product genres by key: SELECT TIP_Clave, TIP_Descripcion, TIP_Activo FROM
        // GEN_TipoProducto WHERE TIP_Clave <> 0 ORDER BY TIP_Clave.
        return cnn_.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> 0%4 ORDER BY %5")
                                .arg(columnas_.join(QStringLiteral(", ")), t_.tabla, t_.clave, dentro_, columnaOrden),
                            valoresLlaves_);
    }

    // Action 3: the row rewritten under its key (and its former key, where the call names one), or
    // added.
    void Guarda() const
    {
        const int clave = MenuModulo::NzLargo(arg(t_.argClave));
        // The row is sought by its former key and written with the new one: old 3 and new 5 give
        // SET TIP_Clave = 5 ... WHERE TIP_Clave = 3.
        const int anterior = t_.argClaveAnterior < 0 ? clave : MenuModulo::NzLargo(arg(t_.argClaveAnterior));
        QVariantList valores{clave};
        for (const TablaProcedimiento::Valor& v : t_.valores)
            valores << valor(v);
        const bool existe =
            !cnn_.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?%3").arg(t_.clave, t_.tabla, dentro_),
                          QVariantList{anterior} + valoresLlaves_)
                 .eof();
        if (existe) {
            QStringList asignaciones;
            for (const QString& c : columnas_)
                asignaciones << c + QStringLiteral(" = ?");
            // Bound in the order of the marks: the new key and values, the former key, the further
            // keys. The further keys choose the row and are not rewritten.
            cnn_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                             .arg(t_.tabla, asignaciones.join(QStringLiteral(", ")), t_.clave, dentro_),
                         valores + QVariantList{anterior} + valoresLlaves_);
            return;
        }
        // The further key columns are appended last, matching valores + valoresLlaves_ below;
        // without them an added row would not carry its company or kind.
        QStringList todas = columnas_;
        for (const TablaProcedimiento::Valor& v : t_.llaves)
            todas << v.columna;
        cnn_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(t_.tabla, todas.join(QStringLiteral(", ")),
                              QStringList(todas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     valores + valoresLlaves_);
    }

    // Action 4: the row of the key deleted.
    void Borra() const
    {
        cnn_.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3").arg(t_.tabla, t_.clave, dentro_),
                     QVariantList{MenuModulo::NzLargo(arg(t_.argClave))} + valoresLlaves_);
    }

private:
    // The first flag that is set decides, in the order yes/no, amount, whole number; with none set
    // the argument is bound as it came.
    QVariant valor(const TablaProcedimiento::Valor& v) const
    {
        if (v.sinoNo) return MenuModulo::NzBooleano(arg(v.argumento)) ? 1 : 0;
        if (v.numero) return QVariant::fromValue(MenuModulo::NzDecimal(arg(v.argumento)));
        if (v.entero) return MenuModulo::NzDecimal(arg(v.argumento)).truncated(0).toLongLong();
        return arg(v.argumento);
    }

    // References, not copies: the object must not outlive the call whose arguments it reads.
    const TablaProcedimiento& t_;
    db::Connection& cnn_;
    const QVariantList& args_;
    QStringList columnas_;
    QString dentro_;
    QVariantList valoresLlaves_;
};

} // namespace

db::Procedure ProcedimientoCatalogo(TablaProcedimiento t)
{
    // The closure owns its table description, since the one passed in is gone by the time the
    // registered procedure runs.
    return [t = std::move(t)](db::Connection& cnn, const QVariantList& args) -> db::Recordset {
        const LlamadaCatalogo llamada(t, cnn, args);
        switch (MenuModulo::NzLargo(llamada.arg(t.argAccion))) {
        case 0:
            return llamada.Lista(false);
        case 10:
            return llamada.Lista(true);
        case 3:
            llamada.Guarda();
            return {};
        case 4:
            llamada.Borra();
            return {};
        // An action outside the four runs no statement and returns an empty recordset, just as a
        // save or a deletion does.
        default:
            return {};
        }
    };
}

void registerCatalogsProcedures()
{
    // The general catalogs' procedures (catalogs/procedures_generales.h).
    registerCatalogosGeneralesProcedures();

    // Product genres: Accion, TIP_Clave, TIP_ClaveOLD, TIP_Descripcion, TIP_Activo, orden.
    TablaProcedimiento generos;
    generos.tabla = QStringLiteral("GEN_TipoProducto");
    generos.clave = QStringLiteral("TIP_Clave");
    generos.descripcion = QStringLiteral("TIP_Descripcion");
    // The numbers are places in the argument list above, counted from 0 with Accion. The key, old
    // key and order use the struct's defaults 1, 2 and 5.
    generos.valores = {{QStringLiteral("TIP_Descripcion"), 3, false}, {QStringLiteral("TIP_Activo"), 4, true}};
    db::registerProcedure(QStringLiteral("GEN_SP_TipoProducto"), ProcedimientoCatalogo(generos));
    registraProcedimientosProductos();
}

} // namespace talvero
