/*
 * Reads the kardex once into totals per product and warehouse, then walks the current stock rows
 * against them and turns each mismatch into a line of text. Two checks wait until that walk is
 * over: kardex keys that no stock row claimed, and each product's warehouse sum against its
 * warehouse 0 row. The mirror table is compared last, inside the database. Nothing is written.
 */
#include "support/cuadre.h"

#include "core/base/decimal.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace talvero::test {
namespace {

// Brings a column of whatever type to a Decimal of one scale, so that amounts can be compared
// exactly. A double passes through fixed text first: 0.1 + 0.2 at scale 4 reads as 0.3000. Null
// and unreadable text count as zero.
Decimal dec(const QVariant& v, int escala)
{
    if (v.isNull()) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().rounded(escala);
    if (v.metaType() == QMetaType::fromType<double>())
        return Decimal::parse(QString::number(v.toDouble(), 'f', escala)).value_or(Decimal());
    return Decimal::parse(v.toString().trimmed()).value_or(Decimal()).rounded(escala);
}

struct Kardex {
    Decimal entradas, salidas, existencia, costo;
    int lineas = 0, ultimo = 0;
    bool numerado = true;
};

} // namespace

QStringList DescuadresDeExistencias(db::Connection& cnn)
{
    QStringList d;
    using Clave = QPair<QString, int>;
    QMap<Clave, Kardex> kardex;
    for (db::Recordset rs = cnn.execute(QStringLiteral(
             "SELECT PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Tipo, KAR_Cantidad, KAR_Existencia, KAR_Costo FROM "
             "INV_Kardex ORDER BY PRD_Codigo, ALM_Clave, KAR_Consecutivo"));
         !rs.eof(); rs.moveNext()) {
        Kardex& k = kardex[{rs.value(0).toString().trimmed(), rs.value(1).toInt()}];
        const int consecutivo = rs.value(2).toInt();
        if (consecutivo != k.ultimo + 1) k.numerado = false;
        k.ultimo = consecutivo;
        ++k.lineas;
        const int tipo = rs.value(3).toInt();
        const Decimal cantidad = dec(rs.value(4), 4);
        // Only type 12 adds to the exits. An entry of 10, an adjustment of -2 and an exit of 3
        // give 8 - 3 = 5.
        if (tipo == 12)
            k.salidas += cantidad;
        else
            k.entradas += cantidad; // receipts, entries, and an adjustment's signed difference
        // Overwritten on each pass: the query's order by KAR_Consecutivo is what leaves the last
        // line's values here.
        k.existencia = dec(rs.value(5), 4);
        k.costo = dec(rs.value(6), 2);
    }
    QHash<QString, Decimal> sumaAlmacenes, todos;
    QSet<Clave> conFila;
    for (db::Recordset rs = cnn.execute(
             QStringLiteral("SELECT PRD_Codigo, ALM_Clave, EXI_ExistenciaActual, EXI_CostoActual, EXI_UltimoMovKardex "
                            "FROM INV_Existencias WHERE EXI_AAAAMMProceso = 999999"));
         !rs.eof(); rs.moveNext()) {
        const QString producto = rs.value(0).toString().trimmed();
        const int almacen = rs.value(1).toInt();
        const Decimal existencia = dec(rs.value(2), 4);
        // Set aside because the query has no order, so the warehouses' sum is complete only after
        // the loop.
        if (almacen == 0) {
            todos.insert(producto, existencia);
            continue;
        }
        sumaAlmacenes[producto] += existencia;
        const Clave clave{producto, almacen};
        conFila.insert(clave);
        // A key without kardex lines yields zeros, so a stock row of zero existence and zero
        // counter still agrees; its cost is then not compared.
        const Kardex k = kardex.value(clave);
        const QString quien = QStringLiteral("%1/%2: ").arg(producto).arg(almacen);
        if (existencia != k.existencia)
            d << quien + QStringLiteral("existencia %1, kárdex %2").arg(existencia.toString(), k.existencia.toString());
        if (existencia != k.entradas - k.salidas)
            d << quien + QStringLiteral("existencia %1, entradas - salidas %2")
                             .arg(existencia.toString(), (k.entradas - k.salidas).toString());
        if (k.lineas > 0 && dec(rs.value(3), 2) != k.costo)
            d << quien + QStringLiteral("costo %1, kárdex %2").arg(dec(rs.value(3), 2).toString(), k.costo.toString());
        if (rs.value(4).toInt() != k.ultimo || !k.numerado)
            d << quien + QStringLiteral("último movimiento %1, kárdex %2 (%3 líneas)")
                             .arg(rs.value(4).toInt())
                             .arg(k.ultimo)
                             .arg(k.lineas);
    }
    for (auto k = kardex.cbegin(); k != kardex.cend(); ++k)
        if (!conFila.contains(k.key()))
            d << QStringLiteral("%1/%2: kárdex sin existencias").arg(k.key().first).arg(k.key().second);
    // A product lacking its warehouse 0 row reads as zero here, and is reported unless its
    // warehouses add up to zero.
    for (auto s = sumaAlmacenes.cbegin(); s != sumaAlmacenes.cend(); ++s)
        if (todos.value(s.key()) != s.value())
            d << QStringLiteral("%1: todos los almacenes %2, suma %3")
                     .arg(s.key(), todos.value(s.key()).toString(), s.value().toString());
    // The mirror holds the same current rows.
    const db::Recordset espejo = cnn.execute(QStringLiteral(
        "SELECT COUNT(*) FROM INV_Existencias E WHERE E.EXI_AAAAMMProceso = 999999 AND NOT EXISTS (SELECT 1 FROM "
        "INV_ExiGlobal G WHERE G.EMP_Clave = E.EMP_Clave AND G.PRD_Codigo = E.PRD_Codigo AND G.EXI_AAAAMMProceso = "
        "E.EXI_AAAAMMProceso AND G.ALM_Clave = E.ALM_Clave AND G.EXI_ExistenciaActual = E.EXI_ExistenciaActual)"));
    if (espejo.value(0).toLongLong() != 0)
        d << QStringLiteral("%1 filas de existencias sin su espejo igual").arg(espejo.value(0).toLongLong());
    return d;
}

} // namespace talvero::test
