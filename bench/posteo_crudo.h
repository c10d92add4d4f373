// The floor of a stock posting's writes by raw sqlite3, inside the caller's transaction, doing
// what the stored result needs and no more: the document's stock rows read in one statement (its
// products' company and warehouse rows, current and of the document's period), their new figures
// worked out in memory, then each table written in multi-row statements of up to sixteen rows:
// the stock rows and their mirrors made or set (the warehouse's current row with its kardex
// counter), the least date of the products' earlier lines in the warehouse moved where it lies
// after the document's, and the kardex lines, numbered from the counters read. An entry adds to
// its rows' quantity, amount and entries; an exit takes from them and adds to their exits.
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
};

class PosteoCrudo {
public:
    static constexpr int kMaxProductos = 200; // the most distinct products a document has

    // `salida`: the documents posted are exits. Every statement is prepared here: preparing is a
    // session's cost, not a document's.
    PosteoCrudo(sqlite3* db, bool salida)
        : salida_(salida),
          existencias_(
              db,
              std::string("INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                          "EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual, ") +
                  lado("EXI_Cantidad", "") + ", " + lado("EXI_Importe", "") + ", " + lado("ENS_Fecha", "") + ", " +
                  lado("ENS_Folio", "") + ", EXI_UltimoMovKardex) VALUES ",
              "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET "
              "EXI_ExistenciaActual = excluded.EXI_ExistenciaActual, EXI_CostoActual = excluded.EXI_CostoActual, "
              "EXI_ImporteActual = excluded.EXI_ImporteActual, " +
                  lado("EXI_Cantidad", " = excluded.") + ", " + lado("EXI_Importe", " = excluded.") + ", " +
                  lado("ENS_Fecha", " = excluded.") + ", " + lado("ENS_Folio", " = excluded.") +
                  ", EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex"),
          espejos_(db),
          kardex_(db,
                  "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, "
                  "KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, KAR_Observacion, "
                  "KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_FechaProcesada, KAR_CostoUnitario, "
                  "KAR_ActualizaCosto, KAR_FechaMinPosterior) VALUES ",
                  "(1, ?, ?, ?, ?, 1, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, 1, ?)", "")
    {
        std::string marcas;
        for (int i = 0; i < kMaxProductos; ++i)
            marcas += (i ? ", ?" : "?") + std::to_string(i + 5);
        // ?1 year, ?2 month, ?3 warehouse, ?5... the products (unused marks left NULL).
        const std::string columnas = "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                     "EXI_ImporteActual, EXI_UltimoMovKardex, " +
                                     lado("EXI_Cantidad", "") + ", " + lado("EXI_Importe", "") +
                                     " FROM INV_Existencias WHERE EMP_Clave = 1 AND PRD_Codigo IN (" + marcas +
                                     ") AND ";
        lee_ = preparaCrudo(db, (columnas +
                                 "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?4 IS NULL UNION ALL " +
                                 columnas + "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = ?3")
                                    .c_str());
        posterior_ =
            preparaCrudo(db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND ALM_Clave = ?2 "
                              "AND KAR_FechaMinPosterior > ?1 AND ?3 IS NULL AND ?4 IS NULL AND PRD_Codigo IN (" +
                              marcas + ")")
                                 .c_str());
        for (VariasFilas* v : std::initializer_list<VariasFilas*>{&existencias_, &espejos_, &kardex_})
            v->preparaTodas();
    }
    PosteoCrudo(const PosteoCrudo&) = delete;
    PosteoCrudo& operator=(const PosteoCrudo&) = delete;
    ~PosteoCrudo()
    {
        sqlite3_finalize(lee_);
        sqlite3_finalize(posterior_);
    }

    void postea(const DocumentoCrudo& d)
    {
        const QByteArray fecha =
            QDateTime(d.fecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        const QByteArray procesada = d.procesada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        const int anio = Inventario::PeriodoAnio(d.fecha), mes = Inventario::PeriodoMes(d.fecha);
        // The document's products, once each.
        std::map<QByteArray, int> productos;
        for (const RenglonCrudo& r : d.renglones)
            productos.try_emplace(r.codigo, int(productos.size()));
        std::vector<const QByteArray*> codigos(productos.size());
        for (const auto& [codigo, i] : productos)
            codigos[size_t(i)] = &codigo;
        for (sqlite3_stmt* st : {lee_, posterior_})
            sqlite3_clear_bindings(st);
        sqlite3_bind_int(lee_, 1, anio);
        sqlite3_bind_int(lee_, 2, mes);
        sqlite3_bind_int(lee_, 3, d.almacen);
        for (size_t i = 0; i < codigos.size(); ++i) {
            texto(lee_, int(i) + 5, *codigos[i]);
            texto(posterior_, int(i) + 5, *codigos[i]);
        }
        // Its four rows a product: read where they are, made where not.
        std::map<LlaveCruda, FigurasCrudas> filas;
        leeFilasCrudas(lee_, filas);
        struct Linea {
            const QByteArray* codigo;
            int consecutivo, renglon;
            double cantidad, importe, costo, existencia;
        };
        std::vector<Linea> nuevas;
        nuevas.reserve(d.renglones.size());
        const double signo = salida_ ? -1 : 1;
        for (size_t n = 0; n < d.renglones.size(); ++n) {
            const RenglonCrudo& r = d.renglones[n];
            const QByteArray* codigo = codigos[size_t(productos.at(r.codigo))];
            for (const auto& [periodo, almacen] :
                 {std::pair{Inventario::kPeriodoActual, 0}, std::pair{anio, 0},
                  std::pair{Inventario::kPeriodoActual, d.almacen}, std::pair{mes, d.almacen}}) {
                FigurasCrudas& f = filas[{*codigo, periodo, almacen}];
                f.existencia += signo * r.cantidad;
                f.importe += signo * r.importe;
                f.cantidadEntrada += r.cantidad;
                f.importeEntrada += r.importe;
                f.costo = r.costo;
            }
            FigurasCrudas& actual = filas[{*codigo, Inventario::kPeriodoActual, d.almacen}];
            nuevas.push_back({codigo, ++actual.ultimo, int(n), r.cantidad, r.importe, r.costo, actual.existencia});
        }
        std::vector<std::pair<const LlaveCruda*, const FigurasCrudas*>> escritas;
        escritas.reserve(filas.size());
        for (const auto& [llave, f] : filas)
            escritas.push_back({&llave, &f});
        const auto ligaFila = [&](sqlite3_stmt* st, int m, int i) {
            const auto& [llave, f] = escritas[size_t(i)];
            ligaFilaCruda(st, m, *llave, *f);
            return f;
        };
        existencias_.escribe(11, int(escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const FigurasCrudas* f = ligaFila(st, m, i);
            sqlite3_bind_double(st, m + 6, f->cantidadEntrada);
            sqlite3_bind_double(st, m + 7, f->importeEntrada);
            texto(st, m + 8, fecha);
            sqlite3_bind_int(st, m + 9, d.folio);
            sqlite3_bind_int(st, m + 10, f->ultimo);
        });
        espejos_.escribe(6, int(escritas.size()), ligaFila);
        texto(posterior_, 1, fecha);
        sqlite3_bind_int(posterior_, 2, d.almacen);
        pasoCrudo(posterior_);
        kardex_.escribe(16, int(nuevas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const Linea& l = nuevas[size_t(i)];
            texto(st, m, *l.codigo);
            sqlite3_bind_int(st, m + 1, d.almacen);
            sqlite3_bind_int(st, m + 2, l.consecutivo);
            texto(st, m + 3, fecha);
            sqlite3_bind_int(st, m + 4, d.folio);
            sqlite3_bind_int(st, m + 5, d.tipo);
            sqlite3_bind_int(st, m + 6, d.tipoDocumento);
            sqlite3_bind_int(st, m + 7, l.renglon);
            texto(st, m + 8, d.observacion);
            sqlite3_bind_double(st, m + 9, l.cantidad);
            sqlite3_bind_double(st, m + 10, l.importe);
            sqlite3_bind_double(st, m + 11, l.costo);
            sqlite3_bind_double(st, m + 12, l.existencia);
            texto(st, m + 13, procesada);
            sqlite3_bind_double(st, m + 14, l.costo);
            texto(st, m + 15, fecha);
        });
    }

private:
    // A column of the entries' or the exits' side: `raiz` with "Entrada" or "Salida", and `tras`
    // then the same column again (an assignment from the row proposed) where `tras` is not empty.
    std::string lado(const char* raiz, const char* tras) const
    {
        const std::string columna = std::string(raiz) + (salida_ ? "Salida" : "Entrada");
        return *tras ? columna + tras + columna : columna;
    }
    static void texto(sqlite3_stmt* st, int i, const QByteArray& t)
    {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }

    bool salida_;
    VariasFilas existencias_;
    EspejosCrudos espejos_;
    VariasFilas kardex_;
    sqlite3_stmt* lee_ = nullptr;
    sqlite3_stmt* posterior_ = nullptr;
};

} // namespace talvero::bench
