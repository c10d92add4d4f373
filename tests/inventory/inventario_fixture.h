// A company database for the stock tests: three warehouses, movement types that average the
// cost and that keep it, an origin, a supplier and a handful of products; helpers that post
// documents through the rule and read back the stock rows and kardex lines.
#pragma once

#include "core/db/connection.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/procedures.h"
#include "support/decimales.h"
#include "support/testdb.h"

#include <QDate>
#include <optional>

namespace talvero::test {

// What a stock row holds of the position (the same four columns in both tables).
struct Posicion {
    // Equality compares these three and the counter. The equality is member by member, so a cost
    // or an amount that is off fails a comparison even when the quantity agrees.
    Decimal existencia, costo, importe;
    int contador = 0;
    bool operator==(const Posicion&) const = default;
};
// Lets GoogleTest print both positions when a comparison fails. It stays in the namespace of
// Posicion, where argument-dependent lookup finds it. The letters stand for quantity, cost, amount
// and movement counter, in field order.
inline std::ostream& operator<<(std::ostream& os, const Posicion& p)
{
    return os << "{E " << p.existencia.toString().toStdString() << ", C " << p.costo.toString().toStdString() << ", A "
              << p.importe.toString().toStdString() << ", N " << p.contador << "}";
}

// Two ways to make stock live here: postea applies lines to the stock and stores no document,
// while procesa also writes the header and detail rows. A test that rereads documents needs the
// second. The readers fila and figuras then look at the tables directly. The helpers are static
// and most take a connection, gCnn by default, so the same steps can be run on another database.
class InventarioTest : public CompanyDbTest {
protected:
    // A derived fixture calls this before posting anything, since the documents name warehouses,
    // movement types and products inserted here.
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        registerCoreProcedures();
        registerInventoryProcedures();
        addCompany(gCnn);
        // The SQL of the helpers writes company 1 as a literal, and documento sets the same
        // number, so this value cannot change alone.
        gEmpClave = 1;
        gNombreComputadora = QStringLiteral("ESTACION-PRUEBA");
        catalogos(gCnn);
    }

    // Warehouses 1 to 3, entry types 1 (averages the cost) and 2 (keeps it), exit type 1,
    // origin 1, supplier 1 and the products A001 to A005.
    static void catalogos(db::Connection& cnn)
    {
        for (int a = 1; a <= 3; ++a)
            cnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, ?)"),
                        {a, QStringLiteral("ALMACÉN %1").arg(a)});
        // The keys are tied to documento, which picks entry type 1 when the cost is averaged and 2
        // when it is kept. The flags here must go on agreeing with that choice.
        cnn.execute(QStringLiteral(
            "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_ActualizaCosto) VALUES "
            "('E', 1, 'COMPRA DIRECTA', 1), ('E', 2, 'SOBRANTE', 0), ('S', 1, 'CONSUMO', 0)"));
        cnn.execute(QStringLiteral(
            "INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, 'TALLER CENTRAL')"));
        cnn.execute(
            QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'FERRETERÍA DEL CENTRO')"));
        for (int p = 1; p <= 5; ++p)
            producto(cnn, p);
    }

    // Pads to three digits, so 1 gives A001 and 12 gives A012. Up to 999 the text order of the
    // codes is also their numeric order.
    static QString codigo(int p) { return QStringLiteral("A%1").arg(p, 3, 10, QChar(u'0')); }

    // An empty description, passed or defaulted, becomes PRODUCTO and the number, so product 3
    // reads PRODUCTO 3.
    static void producto(db::Connection& cnn, int p, const QString& descripcion = {})
    {
        cnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (?, ?, ?)"),
            {p, codigo(p), descripcion.isEmpty() ? QStringLiteral("PRODUCTO %1").arg(p) : descripcion});
    }

    // Fills the document in memory and writes nothing. Callers change fields of the result before
    // posting, as the rebuild tests do with the document type and the remark.
    static Inventario::DocumentoExistencias documento(int tipo, const QDate& fecha, int almacen, int folio = 1,
                                                      bool actualizaCosto = true)
    {
        Inventario::DocumentoExistencias d;
        d.empresa = 1;
        d.tipo = tipo;
        // Any type other than a purchase or an adjustment counts as an other entry or exit, so a
        // requisition has to replace this value itself.
        d.tipoDocumento = tipo == Inventario::kCompra   ? Inventario::kDocEntradaCompra
                          : tipo == Inventario::kAjuste ? Inventario::kDocInventarioFisico
                                                        : Inventario::kDocEntradaSalida;
        d.forClave = 1;
        d.folio = folio;
        d.fecha = fecha;
        d.almacen = almacen;
        d.actualizaCosto = actualizaCosto;
        // An entry gives 1 or 2 by its cost flag, an exit gives 1 whatever the flag, and the
        // remaining types give 0.
        d.tesClave = tipo == Inventario::kEntrada ? (actualizaCosto ? 1 : 2) : (tipo == Inventario::kSalida ? 1 : 0);
        d.todClave = 1;
        d.observacion = QStringLiteral("PRUEBA");
        // The folio is added as seconds after nine, so documents of one day get distinct times in
        // folio order: folios 9 and 10 are processed at 09:00:09 and 09:00:10.
        d.fechaProcesada = QDateTime(fecha, QTime(9, 0)).addSecs(folio);
        return d;
    }

    static Inventario::RenglonExistencias renglon(int p, const char* cantidad, const char* costo,
                                                  std::optional<const char*> importe = std::nullopt, int almacen = 0)
    {
        Inventario::RenglonExistencias r;
        r.producto = codigo(p);
        r.cantidad = D(cantidad);
        r.costo = D(costo);
        // An amount that is passed is kept as it is, even if it differs from quantity times cost.
        // Without one, the product is rounded to cents: 1.5 at 7.125 is 10.6875 and becomes 10.69.
        r.importe = importe ? D(*importe) : (r.cantidad * r.costo).rounded(2);
        r.almacen = almacen;
        return r;
    }

    // Posts a document of one or more lines in a transaction of its own.
    static void postea(const Inventario::DocumentoExistencias& d, const QList<Inventario::RenglonExistencias>& r,
                       db::Connection& cnn = gCnn)
    {
        // The list is copied because the lines are numbered from 0 here, which overwrites any
        // number the caller had set.
        QList<Inventario::RenglonExistencias> lineas = r;
        for (int i = 0; i < lineas.size(); ++i)
            lineas[i].renglon = i;
        Inventario::AfectaExistenciasRenglon(cnn, d, lineas);
    }

    static std::optional<Posicion> fila(const QString& tabla, int p, int periodo, int almacen,
                                        db::Connection& cnn = gCnn)
    {
        // A table name cannot be a bound value, so it goes into the text; the other conditions are
        // bound.
        db::Recordset rs = cnn.execute(
            QStringLiteral(
                "SELECT EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual, EXI_UltimoMovKardex FROM %1 "
                "WHERE EMP_Clave = 1 AND PRD_Codigo = ? AND EXI_AAAAMMProceso = ? AND ALM_Clave = ?")
                .arg(tabla),
            {codigo(p), periodo, almacen});
        // A missing row is told apart from a row of zeros: the first gives nullopt, the second a
        // Posicion.
        if (rs.eof()) return std::nullopt;
        return Posicion{dec(rs.value(0)), dec(rs.value(1)), dec(rs.value(2)), int(rs.value(3).toLongLong())};
    }

    // An other entry or exit as its processing leaves it: header and lines stored with status
    // 'A' and every line posted through the rule.
    struct OtroMovimiento {
        // Tests fill this struct by position, so the order of the fields is part of its use.
        // Swapping folio and almacen, both int, would still compile and give wrong documents.
        int folio = 1;
        QDate fecha;
        int tipo = Inventario::kEntrada;
        bool actualizaCosto = true;
        int almacen = 1;
        QList<Inventario::RenglonExistencias> lineas;
    };
    static void procesa(const OtroMovimiento& m, db::Connection& cnn = gCnn)
    {
        Inventario::DocumentoExistencias d = documento(m.tipo, m.fecha, m.almacen, m.folio, m.actualizaCosto);
        // Header, lines and posting share one transaction, so the documents and the stock are
        // committed together.
        cnn.BeginTrans();
        cnn.execute(
            QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, "
                           "TES_Clave, TOD_Clave, ALM_Clave, CES_Estatus, CES_FechaProcesada) "
                           "VALUES (1, 1, ?, ?, ?, ?, 1, ?, 'A', ?)"),
            {m.folio, QDateTime(m.fecha, QTime(0, 0)), m.tipo == Inventario::kSalida ? "S" : "E", d.tesClave, m.almacen,
             d.fechaProcesada});
        QList<Inventario::RenglonExistencias> lineas = m.lineas;
        for (int i = 0; i < lineas.size(); ++i) {
            // The same index goes to the posting rule and to DES_Consecutivo, so a posted line and
            // its stored line carry the same number.
            lineas[i].renglon = i;
            cnn.execute(QStringLiteral(
                            "INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, "
                            "CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe) "
                            "VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?)"),
                        {m.folio, i, QDateTime(m.fecha, QTime(0, 0)), lineas[i].producto,
                         QVariant::fromValue(lineas[i].cantidad), QVariant::fromValue(lineas[i].costo),
                         QVariant::fromValue(lineas[i].importe)});
        }
        Inventario::AfectaExistenciasRenglon(cnn, d, lineas);
        cnn.CommitTrans();
    }

    // Every figure of the stock tables, one text per row, in key order: what two databases are
    // compared by.
    static QStringList figuras(db::Connection& cnn = gCnn)
    {
        QStringList out;
        // The order is fixed because the lists are compared position by position. The movement
        // number and the running stock are among the columns, so a rebuild must reproduce the
        // sequence as well as the totals. No company filter is applied.
        db::Recordset rs = cnn.execute(QStringLiteral(
            "SELECT PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_Tipo, KAR_Folio, KAR_Cantidad, KAR_Importe, "
            "KAR_Costo, KAR_Existencia, KAR_FechaMinPosterior FROM INV_Kardex ORDER BY PRD_Codigo, ALM_Clave, "
            "KAR_Consecutivo"));
        for (; !rs.eof(); rs.moveNext())
            out << QStringLiteral("K ") + textoFila(rs);
        for (const char* tabla : {"INV_Existencias", "INV_ExiGlobal"}) {
            // The six columns of entries, exits and folios are asked of INV_Existencias alone; the
            // other table is read for the shared ones.
            const bool completa = QLatin1String(tabla) == QLatin1String("INV_Existencias");
            rs = cnn.execute(QStringLiteral("SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                            "EXI_CostoActual, EXI_ImporteActual, EXI_UltimoMovKardex%1 FROM %2 "
                                            "ORDER BY PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave")
                                 .arg(completa
                                          ? QStringLiteral(", EXI_CantidadEntrada, EXI_ImporteEntrada, "
                                                           "EXI_CantidadSalida, EXI_ImporteSalida, ENS_FolioEntrada, "
                                                           "ENS_FolioSalida")
                                          : QString(),
                                      QLatin1String(tabla)));
            for (; !rs.eof(); rs.moveNext())
                out << QLatin1String(tabla) + u' ' + textoFila(rs);
        }
        return out;
    }
    // Turns a row into text by the type of each value, so rows of different shapes can sit in one
    // list. A NULL becomes an empty field.
    static QString textoFila(const db::Recordset& rs)
    {
        QStringList campos;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.value(i);
            if (v.metaType() == QMetaType::fromType<Decimal>())
                campos << v.value<Decimal>().toString();
            else if (v.metaType() == QMetaType::fromType<QDateTime>())
                campos << v.toDateTime().toString(QStringLiteral("yyyyMMdd"));
            else
                campos << v.toString();
        }
        return campos.join(u'|');
    }

    static Decimal dec(const QVariant& v)
    {
        // A numeric column may arrive as a Decimal or as an integer, and both are accepted. NULL
        // gives 0. A fraction held in another type would be lost, so this suits whole numbers and
        // decimals.
        if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
        return Decimal(v.toLongLong());
    }

    static qlonglong cuenta(const QString& sql, const QVariantList& valores = {}, db::Connection& cnn = gCnn)
    {
        // Reads the first column of the first row without testing for one, so the query should be
        // of a kind that returns a row, such as COUNT(*).
        return cnn.execute(sql, valores).value(0).toLongLong();
    }
};

} // namespace talvero::test
