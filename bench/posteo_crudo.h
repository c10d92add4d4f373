// The floor of a stock posting's writes, inside the caller's transaction, doing what the stored
// result needs and no more: the document's stock rows read in one statement (its products'
// company and warehouse rows, current and of the document's period), their new figures worked
// out in memory, then each table written in multi-row statements: the stock rows and their
// mirrors made or set (the warehouse's current row with its kardex counter), the least date of
// the products' earlier lines in the warehouse moved where it lies after the document's, and the
// kardex lines, numbered from the counters read. An entry adds to its rows' quantity, amount and
// entries; an exit takes from their quantity and amount at the rows' average cost and adds to
// their exits. The figures are worked out once for both engines (PosteoCrudo::calcula); raw
// sqlite3 writes them here, raw libpq in posteo_crudo_pg.h.
#pragma once

#include "inventory/posicion.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <initializer_list>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "medicion.h"

namespace talvero::bench {

// A document line of a raw posting: product, quantity, unit cost and amount.
struct RenglonCrudo {
    QByteArray codigo;
    double cantidad = 0, costo = 0, importe = 0;
};

// A document of a raw posting: its folio, date and processing moment, warehouse, kardex kind,
// document kind, the kardex lines' remark and its lines.
struct DocumentoCrudo {
    int folio = 0;
    QDate fecha;
    QDateTime procesada;
    int almacen = 1;
    int tipo = 0;
    int tipoDocumento = 0;
    QByteArray observacion;
    std::vector<RenglonCrudo> renglones;

    bool salida() const { return tipo == Inventario::kSalida; }
};

// A document's lines read by raw sqlite3 into it: `st` (run to its end and made ready again)
// gives each line's product, quantity, unit cost and amount.
inline void leeRenglonesCrudos(sqlite3_stmt* st, DocumentoCrudo& d)
{
    while (sqlite3_step(st) == SQLITE_ROW)
        d.renglones.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                               sqlite3_column_double(st, 1), sqlite3_column_double(st, 2),
                               sqlite3_column_double(st, 3)});
    sqlite3_reset(st);
}

// A kardex line a raw posting writes: its product, its number in the warehouse, its line in
// the document, quantity, amount, unit cost and the stock after it.
struct LineaKardexCruda {
    const QByteArray* codigo;
    int consecutivo, renglon;
    double cantidad, importe, costo, existencia;
};

// What a raw posting works out for a document, whatever the engine: its products once each (the
// stock rows are read for them), then, from the rows read, every row's new figures and the
// kardex lines.
class PosteoCalculado {
public:
    explicit PosteoCalculado(const DocumentoCrudo& d)
        : doc(d), fecha(texto(QDateTime(d.fecha, QTime(0, 0)))), procesada(texto(d.procesada)),
          anio(Inventario::PeriodoAnio(d.fecha)), mes(Inventario::PeriodoMes(d.fecha))
    {
        std::map<QByteArray, int> vistos;
        for (const RenglonCrudo& r : d.renglones)
            if (vistos.try_emplace(r.codigo, int(vistos.size())).second) productos.push_back(r.codigo);
    }

    // Works out the rows' figures over those read into `filas` (the rows not read are made) and
    // the kardex lines.
    void calcula()
    {
        const double signo = doc.salida() ? -1 : 1;
        std::map<QByteArray, const QByteArray*> codigos;
        for (const QByteArray& p : productos)
            codigos[p] = &p;
        kardex.reserve(doc.renglones.size());
        for (size_t n = 0; n < doc.renglones.size(); ++n) {
            const RenglonCrudo& r = doc.renglones[n];
            const QByteArray* codigo = codigos.at(r.codigo);
            double importe = r.importe;
            FigurasCrudas& almacen = filas[{*codigo, Inventario::kPeriodoActual, doc.almacen}];
            // An exit leaves at the warehouse's average cost.
            if (doc.salida() && almacen.existencia > 0) importe = r.cantidad * almacen.importe / almacen.existencia;
            for (const auto& [periodo, clave] :
                 {std::pair{Inventario::kPeriodoActual, 0}, std::pair{anio, 0},
                  std::pair{Inventario::kPeriodoActual, doc.almacen}, std::pair{mes, doc.almacen}}) {
                FigurasCrudas& f = filas[{*codigo, periodo, clave}];
                f.existencia += signo * r.cantidad;
                f.importe += signo * importe;
                f.cantidadLado += r.cantidad;
                f.importeLado += importe;
                f.costo = f.existencia > 0 ? f.importe / f.existencia : r.costo;
            }
            kardex.push_back(
                {codigo, ++almacen.ultimo, int(n), r.cantidad, importe, almacen.costo, almacen.existencia});
        }
    }

    static QByteArray texto(const QDateTime& momento)
    {
        return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    }

    const DocumentoCrudo& doc;
    const QByteArray fecha, procesada;
    const int anio, mes;
    std::vector<QByteArray> productos;
    std::map<LlaveCruda, FigurasCrudas> filas; // filled by the read, then worked out
    std::vector<LineaKardexCruda> kardex;
};

// The columns of the entries' side or the exits' side of a stock row: `raiz` with "Entrada" or
// "Salida", and `tras` then the same column again (an assignment from the row proposed) where
// `tras` is not empty.
inline std::string columnaDeLado(bool salida, const char* raiz, const char* tras = "")
{
    const std::string columna = std::string(raiz) + (salida ? "Salida" : "Entrada");
    return *tras ? columna + tras + columna : columna;
}

// The sides' columns a posting sets: quantity and amount, date and folio of the last document.
inline std::string columnasDeLado(bool salida, const char* tras = "")
{
    return columnaDeLado(salida, "EXI_Cantidad", tras) + ", " + columnaDeLado(salida, "EXI_Importe", tras) + ", " +
           columnaDeLado(salida, "ENS_Fecha", tras) + ", " + columnaDeLado(salida, "ENS_Folio", tras);
}

// The statement's tail that sets a stock row to the figures proposed.
inline std::string existenciaPropuesta(bool salida)
{
    return " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET "
           "EXI_ExistenciaActual = excluded.EXI_ExistenciaActual, EXI_CostoActual = excluded.EXI_CostoActual, "
           "EXI_ImporteActual = excluded.EXI_ImporteActual, " +
           columnasDeLado(salida, " = excluded.") + ", EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex";
}

// The kardex columns a posting writes.
inline constexpr const char* kColumnasKardexCrudo =
    "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, KAR_Folio, "
    "KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, KAR_Observacion, KAR_Cantidad, KAR_Importe, "
    "KAR_Costo, KAR_Existencia, KAR_FechaProcesada, KAR_CostoUnitario, KAR_ActualizaCosto, KAR_FechaMinPosterior) ";

class PosteoCrudo {
public:
    static constexpr int kMaxProductos = 200; // the most distinct products a document has

    // Every statement is prepared here: preparing is a session's cost, not a document's.
    explicit PosteoCrudo(sqlite3* db)
        : lados_{Lado(db, false), Lado(db, true)}, espejos_(db),
          kardex_(db, std::string(kColumnasKardexCrudo) + "VALUES ",
                  "(1, ?, ?, ?, ?, 1, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, 1, ?)", "")
    {
        posterior_ = preparaCrudo(db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND "
                                       "ALM_Clave = ?2 AND KAR_FechaMinPosterior > ?1 AND ?3 IS NULL AND ?4 IS NULL "
                                       "AND PRD_Codigo IN (" +
                                       marcas() + ")")
                                          .c_str());
        for (VariasFilas* v : std::initializer_list<VariasFilas*>{&espejos_, &kardex_})
            v->preparaTodas();
    }
    PosteoCrudo(const PosteoCrudo&) = delete;
    PosteoCrudo& operator=(const PosteoCrudo&) = delete;
    ~PosteoCrudo() { sqlite3_finalize(posterior_); }

    void postea(const DocumentoCrudo& d)
    {
        Lado& lado = lados_[d.salida() ? 1 : 0];
        PosteoCalculado p(d);
        for (sqlite3_stmt* st : {lado.lee, posterior_})
            sqlite3_clear_bindings(st);
        sqlite3_bind_int(lado.lee, 1, p.anio);
        sqlite3_bind_int(lado.lee, 2, p.mes);
        sqlite3_bind_int(lado.lee, 3, d.almacen);
        for (size_t i = 0; i < p.productos.size(); ++i) {
            texto(lado.lee, int(i) + 5, p.productos[i]);
            texto(posterior_, int(i) + 5, p.productos[i]);
        }
        // Its four rows a product: read where they are, made where not.
        leeFilasCrudas(lado.lee, p.filas);
        p.calcula();
        std::vector<std::pair<const LlaveCruda*, const FigurasCrudas*>> escritas;
        escritas.reserve(p.filas.size());
        for (const auto& [llave, f] : p.filas)
            escritas.push_back({&llave, &f});
        const auto ligaFila = [&](sqlite3_stmt* st, int m, int i) {
            const auto& [llave, f] = escritas[size_t(i)];
            ligaFilaCruda(st, m, *llave, *f);
            return f;
        };
        lado.existencias.escribe(11, int(escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const FigurasCrudas* f = ligaFila(st, m, i);
            sqlite3_bind_double(st, m + 6, f->cantidadLado);
            sqlite3_bind_double(st, m + 7, f->importeLado);
            texto(st, m + 8, p.fecha);
            sqlite3_bind_int(st, m + 9, d.folio);
            sqlite3_bind_int(st, m + 10, f->ultimo);
        });
        espejos_.escribe(6, int(escritas.size()), ligaFila);
        texto(posterior_, 1, p.fecha);
        sqlite3_bind_int(posterior_, 2, d.almacen);
        pasoCrudo(posterior_);
        kardex_.escribe(16, int(p.kardex.size()), [&](sqlite3_stmt* st, int m, int i) {
            const LineaKardexCruda& l = p.kardex[size_t(i)];
            texto(st, m, *l.codigo);
            sqlite3_bind_int(st, m + 1, d.almacen);
            sqlite3_bind_int(st, m + 2, l.consecutivo);
            texto(st, m + 3, p.fecha);
            sqlite3_bind_int(st, m + 4, d.folio);
            sqlite3_bind_int(st, m + 5, d.tipo);
            sqlite3_bind_int(st, m + 6, d.tipoDocumento);
            sqlite3_bind_int(st, m + 7, l.renglon);
            texto(st, m + 8, d.observacion);
            ligaReales(st, m + 9, {l.cantidad, l.importe, l.costo, l.existencia});
            texto(st, m + 13, p.procesada);
            sqlite3_bind_double(st, m + 14, l.costo);
            texto(st, m + 15, p.fecha);
        });
    }

private:
    // ?5... the products (unused marks left NULL).
    static std::string marcas()
    {
        std::string m;
        for (int i = 0; i < kMaxProductos; ++i)
            m += (i ? ", ?" : "?") + std::to_string(i + 5);
        return m;
    }

    // The statements of one side: the entries' or the exits'.
    struct Lado {
        Lado(sqlite3* db, bool salida)
            : existencias(db,
                          "INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                          "EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual, " +
                              columnasDeLado(salida) + ", EXI_UltimoMovKardex) VALUES ",
                          "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", existenciaPropuesta(salida))
        {
            // ?1 year, ?2 month, ?3 warehouse, ?5... the products.
            const std::string columnas =
                "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                "EXI_ImporteActual, EXI_UltimoMovKardex, " +
                columnaDeLado(salida, "EXI_Cantidad") + ", " + columnaDeLado(salida, "EXI_Importe") +
                " FROM INV_Existencias WHERE EMP_Clave = 1 AND PRD_Codigo IN (" + marcas() + ") AND ";
            lee = preparaCrudo(db, (columnas +
                                    "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?4 IS NULL UNION ALL " +
                                    columnas + "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = ?3")
                                       .c_str());
            existencias.preparaTodas();
        }
        Lado(const Lado&) = delete;
        Lado& operator=(const Lado&) = delete;
        ~Lado() { sqlite3_finalize(lee); }

        VariasFilas existencias;
        sqlite3_stmt* lee = nullptr;
    };

    static void texto(sqlite3_stmt* st, int i, const QByteArray& t)
    {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }

    Lado lados_[2];
    EspejosCrudos espejos_;
    VariasFilas kardex_;
    sqlite3_stmt* posterior_ = nullptr;
};

} // namespace talvero::bench
