// The demo company's stock movements, stored and processed as the program processes them.
#include "inventory/demoexistencias.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "inventory/demo_cifras.h"
#include "inventory/existencias.h"

#include <QHash>
#include <QRandomGenerator>
#include <map>

namespace talvero::Inventario {

namespace {

// What the demo starts with: product, warehouse, quantity and unit cost.
struct Inicial {
    // The amounts are text so that D reads them as exact decimals. They must be valid numbers,
    // because D dereferences the parsed result directly.
    const char* producto;
    int almacen;
    const char* cantidad;
    const char* costo;
};

// The same product may stand in two warehouses, as the first one does in 1 and 2. The order of the
// rows counts: replenishment makes a random draw for each row of warehouse 1 and keeps the first
// three chosen, so moving rows changes the generated data.
const Inicial kIniciales[] = {
    {"02 02 001 0001", 1, "420", "48.50"},  {"02 02 001 0002", 1, "150", "131.20"},
    {"02 02 002 0002", 1, "18", "1385.00"}, {"02 01 001 0001", 1, "260", "9.85"},
    {"02 02 002 0001", 1, "45", "412.30"},  {"02 02 001 0001", 2, "60", "48.50"},
    {"01 03 001 0001", 3, "9000", "6.95"},  {"01 03 002 0001", 3, "7200", "8.40"},
    {"01 03 001 0002", 3, "600", "74.10"},  {"02 01 002 0002", 2, "6", "2150.00"},
    {"02 01 002 0001", 2, "24", "96.75"},   {"02 03 001 0002", 2, "220", "58.90"},
    {"02 05 001 0001", 2, "45", "112.40"},
};

// The movement types and the origins and destinations the movements use.
enum : int { kSobrante = 1, kDonacion = 2, kTraspasoEntrada = 3, kReposicion = 4 }; // entries
// These numbers overlap with those of the entries, so a type means something only together with
// the entrada flag, which selects 'E' or 'S' in the type table.
enum : int { kMerma = 2, kTraspasoSalida = 3, kConsumo = 4 };                       // exits
enum : int { kPlanta = 1, kPozo = 2, kCuadrilla = 3 };

// Exits may leave costo empty, since procesa replaces it with the warehouse's own cost.
struct Linea {
    QString producto;
    Decimal cantidad, costo;
};

// Stores each document and remembers the stock and cost that result from it, so that the next
// quantities are drawn from what is really left. Documents therefore have to be processed in date
// order.
class Demo {
public:
    Demo(db::Connection& cnn, const QDate& inicio) : cnn_(cnn), inicio_(inicio) {}

    bool existe(const QString& producto) const { return productos_.contains(producto); }
    // Must run before the first document: until the list is loaded existe is false for every
    // product, and procesa would drop all lines and store nothing.
    void leeProductos()
    {
        db::Recordset rs = cnn_.execute(QStringLiteral("SELECT PRD_Codigo FROM GEN_Producto"));
        for (; !rs.eof(); rs.moveNext())
            productos_.insert(rs.value(0).toString(), true);
    }

    // The position a warehouse holds of a product (kept as the documents are processed).
    Decimal existencia(const QString& producto, int almacen) const { return existencias_.value({producto, almacen}); }
    Decimal costo(const QString& producto, int almacen) const { return costos_.value({producto, almacen}); }

    // The line list is taken by value because it is filtered here. The document is written as
    // header and details, then applied to the stock, and the results are kept for the next one.
    void procesa(int dia, bool entrada, int tipoMovimiento, int origen, int almacen, const QString& observaciones,
                 QList<Linea> lineas)
    {
        // Products missing from the catalogue and quantities of zero or less are dropped, so
        // callers can pass what parte gives them without checking it.
        lineas.removeIf([&](const Linea& l) { return !existe(l.producto) || l.cantidad <= Decimal(); });
        if (lineas.isEmpty()) return;
        // Numbered after the filter, so a document left without lines uses up no folio.
        const int folio = ++folio_;
        const QDateTime fecha(inicio_.addDays(dia), QTime(0, 0));
        // Each folio falls seven minutes after the one before, counted from nine: folio 1 at
        // 09:07, folio 10 at 10:10. The load makes at most 66 documents, so the time stays within
        // the day.
        const QDateTime momento = fecha.addSecs(9 * 3600 + folio * 420);
        // The two tables are not joined to each other; each is narrowed by its own key, so the row
        // pairs one type with one origin. If either is missing no row comes back and the document
        // is not stored.
        db::Recordset rs = cnn_.execute(
            QStringLiteral(
                "SELECT T.TES_Descripcion, T.TES_ActualizaCosto, O.TOD_Descripcion FROM INV_TipoEntradaSalida T, "
                "INV_TipoOrigenDestino O WHERE T.TES_Tipo = ? AND T.TES_Clave = ? AND O.TOD_Clave = ?"),
            {entrada ? QStringLiteral("E") : QStringLiteral("S"), tipoMovimiento, origen});
        if (rs.eof()) return;
        DocumentoExistencias d;
        d.empresa = 1;
        d.tipoDocumento = kDocEntradaSalida;
        d.tipo = entrada ? kEntrada : kSalida;
        d.forClave = 1;
        d.folio = folio;
        d.fecha = fecha.date();
        d.almacen = almacen;
        // Only an entry can update the cost, and only when its type says so.
        d.actualizaCosto = entrada && rs.value(1).toLongLong() != 0;
        d.tesClave = tipoMovimiento;
        d.todClave = origen;
        d.observacion = ObservacionKardex(kDocEntradaSalida, d.tipo, rs.value(0).toString(), rs.value(2).toString());
        d.vendidoA = observaciones;
        d.fechaProcesada = momento;

        // The company and form are written as 1 here and in the details, and must agree with
        // d.empresa and d.forClave, which the stock update receives.
        cnn_.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, "
                                    "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CES_Estatus, CES_Observaciones, "
                                    "CES_FechaProcesada) VALUES (1, 1, ?, ?, ?, ?, ?, ?, 'A', ?, ?)"),
                     {folio, fecha, entrada ? QStringLiteral("E") : QStringLiteral("S"), tipoMovimiento, origen,
                      almacen, observaciones, momento});
        QList<RenglonExistencias> renglones;
        for (int i = 0; i < lineas.size(); ++i) {
            const Linea& l = lineas.at(i);
            RenglonExistencias r;
            r.producto = l.producto;
            r.renglon = i;
            r.cantidad = l.cantidad;
            // An exit leaves at the warehouse's cost; an entry brings its own.
            r.costo = entrada ? l.costo : costo(l.producto, almacen);
            r.importe = (r.cantidad * r.costo).rounded(2);
            cnn_.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, "
                                        "DES_Consecutivo, CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe, "
                                        "DES_Estatus) VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?, 'A')"),
                         {folio, i, fecha, r.producto, QVariant::fromValue(r.cantidad), QVariant::fromValue(r.costo),
                          QVariant::fromValue(r.importe)});
            renglones << r;
        }
        // The whole document is applied in one call. The results are read by position below, so
        // they have to correspond one to one with renglones.
        const QList<ResultadoRenglon> resultado = AfectaExistenciasRenglon(cnn_, d, renglones);
        for (int i = 0; i < renglones.size(); ++i) {
            existencias_[{renglones.at(i).producto, almacen}] = resultado.at(i).existencia;
            costos_[{renglones.at(i).producto, almacen}] = resultado.at(i).costo;
        }
    }

private:
    db::Connection& cnn_;
    QDate inicio_;
    int folio_ = 0;
    // Used as a set: only the presence of the key counts.
    QHash<QString, bool> productos_;
    QHash<QPair<QString, int>, Decimal> existencias_, costos_;
};

// A part of the warehouse's stock, whole units, at least one when there is any.
Decimal parte(const Decimal& existencia, int porcentajeMinimo, int porcentajeMaximo, QRandomGenerator& azar)
{
    // The upper limit of bounded is exclusive, hence the added 1: for 6 to 11 it draws 0 to 5, and
    // both ends can come up.
    const int porcentaje = porcentajeMinimo + int(azar.bounded(porcentajeMaximo - porcentajeMinimo + 1));
    Decimal q = (existencia * Decimal(porcentaje) * D("0.01")).rounded(0);
    // With 6 units at 8 per cent the result 0.48 rounds to 0 and is raised to 1. A stock below one
    // unit is left at zero, and procesa then drops the line.
    if (q <= Decimal() && existencia >= Decimal(1)) q = Decimal(1);
    return q;
}

} // namespace

void CargaExistenciasDemo(db::Connection& cnn, const QDate& hoy)
{
    // The last movement falls on day 116, in week 16, so every document is dated before hoy.
    const QDate inicio = hoy.addDays(-120);
    // The fixed seed repeats the same draws on each run. Adding, removing or reordering a draw
    // shifts all those after it.
    QRandomGenerator azar(20240601);
    Demo demo(cnn, inicio);
    // All the documents share one transaction, committed after the last week.
    db::Transaccion transaccion(cnn);
    demo.leeProductos();
    // Opening stock of each warehouse, as a surplus found by the first count.
    for (int almacen : {1, 3, 2}) {
        QList<Linea> lineas;
        for (const Inicial& i : kIniciales)
            if (i.almacen == almacen) lineas.append({QString::fromLatin1(i.producto), D(i.cantidad), D(i.costo)});
        demo.procesa(0, true, kSobrante, almacen == 3 ? kPlanta : kCuadrilla, almacen,
                     QStringLiteral("INVENTARIO INICIAL DEL SISTEMA"), lineas);
    }
    // The first code is the pipe that is moved between warehouses, so it has to stay first.
    const QStringList hidraulico{QStringLiteral("02 02 001 0001"), QStringLiteral("02 02 001 0002"),
                                 QStringLiteral("02 02 002 0002"), QStringLiteral("02 01 001 0001"),
                                 QStringLiteral("02 02 002 0001")};
    const QStringList quimicos{QStringLiteral("01 03 001 0001"), QStringLiteral("01 03 002 0001"),
                               QStringLiteral("01 03 001 0002")};
    // The first code is taken out separately in the workshop's exits, which use the rest through
    // mid(1).
    const QStringList refacciones{QStringLiteral("02 01 002 0002"), QStringLiteral("02 01 002 0001"),
                                  QStringLiteral("02 03 001 0002"), QStringLiteral("02 05 001 0001")};
    for (int semana = 1; semana <= 16; ++semana) {
        const int dia = semana * 7;
        // The plant uses chemicals every week.
        QList<Linea> consumo;
        for (const QString& p : quimicos)
            consumo.append({p, parte(demo.existencia(p, 3), 6, 11, azar), {}});
        demo.procesa(dia, false, kConsumo, kPlanta, 3, QStringLiteral("CONSUMO SEMANAL DE LA PLANTA"), consumo);
        // The leak crews take pipe and fittings from the general warehouse.
        QList<Linea> cuadrilla;
        // Each product is taken about two weeks in three; for one left out, parte makes no draw.
        for (const QString& p : hidraulico)
            if (azar.bounded(3) != 0) cuadrilla.append({p, parte(demo.existencia(p, 1), 4, 12, azar), {}});
        demo.procesa(dia + 1, false, kConsumo, kCuadrilla, 1,
                     QStringLiteral("ORDEN DE TRABAJO %1").arg(3100 + semana * 3), cuadrilla);
        // Every other week pipe moves to the spare-parts warehouse.
        if (semana % 2 == 0) {
            const QString& tubo = hidraulico.first();
            // Quantity and cost are read before the exit changes the position. The entry then
            // brings the cost the pipe had in warehouse 1, so both sides of the transfer carry the
            // same value.
            const Decimal q = parte(demo.existencia(tubo, 1), 5, 8, azar);
            const Decimal c = demo.costo(tubo, 1);
            const QString nota = QStringLiteral("TRASPASO AL ALMACÉN DE REFACCIONES");
            demo.procesa(dia + 2, false, kTraspasoSalida, kCuadrilla, 1, nota, {{tubo, q, {}}});
            demo.procesa(dia + 2, true, kTraspasoEntrada, kCuadrilla, 2, nota, {{tubo, q, c}});
        }
        // The pumps' workshop: bearings, oil and grease, now and then a seal.
        if (semana % 3 == 1) {
            QList<Linea> taller;
            for (const QString& p : refacciones.mid(1))
                taller.append({p, parte(demo.existencia(p, 2), 8, 15, azar), {}});
            // This happens in weeks 7, 10, 13 and 16, so four of the six units in the opening
            // stock are used.
            if (semana > 6) taller.append({refacciones.first(), Decimal(1), {}});
            demo.procesa(dia + 3, false, kConsumo, kPozo, 2, QStringLiteral("MANTENIMIENTO DE EQUIPO DE BOMBEO"),
                         taller);
        }
        // Replenishment at a new price every four weeks.
        if (semana % 4 == 0) {
            QList<Linea> reposicion;
            // The factor applies to the opening cost and does not build up: 1.02 in week 4, 1.08
            // in week 16. A cost of 48.50 becomes 49.47 in week 4.
            const Decimal aumento = Decimal(100 + semana / 2) * D("0.01");
            for (const Inicial& i : kIniciales)
                if (i.almacen == 1 && azar.bounded(2) == 0)
                    reposicion.append({QString::fromLatin1(i.producto), (D(i.cantidad) * D("0.25")).rounded(0),
                                       (D(i.costo) * aumento).rounded(2)});
            // At most three of the chosen products are replenished. If the draws chose none, the
            // empty list stores no document.
            demo.procesa(dia + 4, true, kReposicion, kPlanta, 1, QStringLiteral("REPOSICIÓN DE EXISTENCIAS"),
                         reposicion.mid(0, 3));
            // The remainder rotates the chemicals: index 1 in week 4, 2 in week 8, 0 in week 12
            // and 1 again in week 16. In week 4 that is 30 per cent of 7,200, or 2,160 units, at
            // 8.40 by 1.02, rounded to 8.57.
            for (const Inicial& i : kIniciales)
                if (QString::fromLatin1(i.producto) == quimicos.at(semana % 3))
                    demo.procesa(dia + 4, true, kReposicion, kPlanta, 3, QStringLiteral("REPOSICIÓN DE EXISTENCIAS"),
                                 {{quimicos.at(semana % 3), (D(i.cantidad) * D("0.3")).rounded(0),
                                   (D(i.costo) * aumento).rounded(2)}});
        }
        // A drum of polymer past its date.
        if (semana == 11)
            demo.procesa(dia + 5, false, kMerma, kPlanta, 3, QStringLiteral("TAMBOR CADUCADO"),
                         {{quimicos.last(), D("25"), {}}});
    }
    transaccion.commit();
}

} // namespace talvero::Inventario
