// The floor of a stock posting on a server by raw libpq, doing what posteo_crudo.h does on
// SQLite with the figures worked out alike (PosteoCalculado), in the least waits a client can
// have: the document's stock rows read and locked in one statement of the first round trip (the
// caller's, which begins the transaction and reads what it needs besides), then every table
// written, each in one statement of arrays unnested side by side, and the commit, all in the
// second.
#pragma once

#include <string>
#include <vector>

#include "crudo_pg.h"
#include "posteo_crudo.h"

namespace talvero::bench {

class PosteoCrudoPG {
public:
    // The mirrors of stock rows set to their figures ($1 products, $2 periods, $3 warehouses, $4
    // quantities, $5 costs, $6 amounts), made where they are not.
    static constexpr const char* kEspejos =
        "INSERT INTO INV_ExiGlobal (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
        "EXI_CostoActual, EXI_ImporteActual) SELECT 1, * FROM unnest($1::text[], $2::int[], $3::int[], "
        "$4::numeric[], $5::numeric[], $6::numeric[]) ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, "
        "ALM_Clave) DO UPDATE SET EXI_ExistenciaActual = excluded.EXI_ExistenciaActual, EXI_CostoActual = "
        "excluded.EXI_CostoActual, EXI_ImporteActual = excluded.EXI_ImporteActual";

    // The statements every raw posting on a server uses, prepared once on `pg`: "begin" and
    // "commit", "lee_entrada" and "lee_salida" (the stock rows of $1 products, $2 year, $3
    // month, $4 warehouse, locked), and the writes.
    explicit PosteoCrudoPG(CrudoPG& pg) : pg_(pg)
    {
        pg.prepara("begin", "BEGIN");
        pg.prepara("commit", "COMMIT");
        for (bool salida : {false, true}) {
            preparaLectura(pg, salida ? "lee_salida" : "lee_entrada", salida, "SELECT DISTINCT unnest($1::text[])");
            pg.prepara(salida ? "existencias_salida" : "existencias_entrada",
                       "INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                       "EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual, " +
                           columnasDeLado(salida) +
                           ", EXI_UltimoMovKardex) SELECT 1, * FROM unnest($1::text[], $2::int[], $3::int[], "
                           "$4::numeric[], $5::numeric[], $6::numeric[], $7::numeric[], $8::numeric[], "
                           "$9::timestamp[], $10::int[], $11::int[])" +
                           existenciaPropuesta(salida));
        }
        pg.prepara("espejos", kEspejos);
        pg.prepara("posterior", "UPDATE INV_Kardex SET KAR_FechaMinPosterior = $1 WHERE EMP_Clave = 1 AND ALM_Clave = "
                                "$2 AND KAR_FechaMinPosterior > $1 AND PRD_Codigo = ANY($3::text[])");
        pg.prepara("kardex", std::string(kColumnasKardexCrudo) +
                                 "SELECT 1, c, $2::int, k, $3::timestamp, 1, $4::int, $5::int, $6::int, r, 1, 1, "
                                 "$7::text, q, i, co, e, $8::timestamp, co, 1, $3::timestamp FROM unnest($1::text[], "
                                 "$9::int[], $10::int[], $11::numeric[], $12::numeric[], $13::numeric[], "
                                 "$14::numeric[]) AS t(c, k, r, q, i, co, e)");
    }

    // A read of a posting's stock rows, as leeFilas() takes them, prepared as `nombre`: the four
    // rows (the company's current and year rows, the warehouse's current and month rows: $2
    // year, $3 month, $4 warehouse) of each product `productos` names (a statement of one column
    // that may use $1), each read by its whole key and locked. A condition on periods and
    // warehouses beside the products would have the server read every row of each product.
    static void preparaLectura(CrudoPG& pg, const char* nombre, bool salida, const std::string& productos)
    {
        pg.prepara(nombre, "SELECT E.PRD_Codigo, E.EXI_AAAAMMProceso, E.ALM_Clave, E.EXI_ExistenciaActual, "
                           "E.EXI_ImporteActual, E.EXI_UltimoMovKardex, E." +
                               columnaDeLado(salida, "EXI_Cantidad") + ", E." + columnaDeLado(salida, "EXI_Importe") +
                               " FROM INV_Existencias E INNER JOIN (SELECT P.c, k.p, k.a FROM (" + productos +
                               ") AS P(c) CROSS JOIN " + llavesDeFila("$2::int", "$3::int", "$4::int") + ") AS L" +
                               porLlave());
    }
    // The four rows of a product a posting reads, as (period, warehouse) pairs.
    static std::string llavesDeFila(const char* anio, const char* mes, const char* almacen)
    {
        return std::string("(VALUES (999999, 0), (") + anio + ", 0), (999999, " + almacen + "), (" + mes + ", " +
               almacen + ")) AS k(p, a)";
    }
    // The join of the rows asked for (L: product c, period p, warehouse a) with the stock rows,
    // those locked.
    static const char* porLlave()
    {
        return " ON E.EMP_Clave = 1 AND E.PRD_Codigo = L.c AND E.EXI_AAAAMMProceso = L.p AND E.ALM_Clave = L.a FOR "
               "UPDATE OF E";
    }

    // The values of such a read beside the one that names the products.
    static std::vector<CrudoPG::Valor> llaves(const DocumentoCrudo& d, std::string primero)
    {
        return {std::move(primero), std::to_string(Inventario::PeriodoAnio(d.fecha)),
                std::to_string(Inventario::PeriodoMes(d.fecha)), std::to_string(d.almacen)};
    }

    // The read of a document's stock rows, for the first round trip.
    static CrudoPG::Paso lectura(const PosteoCalculado& p)
    {
        return {p.doc.salida() ? "lee_salida" : "lee_entrada",
                llaves(p.doc, CrudoPG::arreglo(p.productos, [](const QByteArray& c) { return c.toStdString(); }))};
    }

    // The rows read into the posting's rows.
    static void leeFilas(const PGresult* r, PosteoCalculado& p)
    {
        for (int i = 0; i < PQntuples(r); ++i) {
            FigurasCrudas& f = p.filas[{QByteArray(PQgetvalue(r, i, 0)), std::atoi(PQgetvalue(r, i, 1)),
                                        std::atoi(PQgetvalue(r, i, 2))}];
            f.existencia = std::atof(PQgetvalue(r, i, 3));
            f.importe = std::atof(PQgetvalue(r, i, 4));
            f.ultimo = std::atoi(PQgetvalue(r, i, 5));
            f.cantidadLado = std::atof(PQgetvalue(r, i, 6));
            f.importeLado = std::atof(PQgetvalue(r, i, 7));
        }
    }

    // The second round trip: the posting's figures worked out over the rows read, every table
    // written and the transaction committed.
    void escribe(PosteoCalculado& p)
    {
        p.calcula();
        const DocumentoCrudo& d = p.doc;
        std::vector<std::string> codigos, periodos, almacenes, existencias, costos, importes, cantidades, lados,
            ultimos;
        for (const auto& [llave, f] : p.filas) {
            codigos.push_back(std::get<0>(llave).toStdString());
            periodos.push_back(std::to_string(std::get<1>(llave)));
            almacenes.push_back(std::to_string(std::get<2>(llave)));
            existencias.push_back(CrudoPG::numero(f.existencia));
            costos.push_back(CrudoPG::numero(f.costo));
            importes.push_back(CrudoPG::numero(f.importe));
            cantidades.push_back(CrudoPG::numero(f.cantidadLado));
            lados.push_back(CrudoPG::numero(f.importeLado));
            ultimos.push_back(std::to_string(f.ultimo));
        }
        const std::size_t filas = codigos.size();
        const auto tal = [](const std::string& s) { return s; };
        const auto lista = [&](const std::vector<std::string>& v) { return CrudoPG::arreglo(v, tal); };
        const std::string fecha = p.fecha.toStdString(), folio = std::to_string(d.folio);
        std::vector<std::string> kc, kk, kr, kq, ki, kco, ke;
        for (const LineaKardexCruda& l : p.kardex) {
            kc.push_back(l.codigo->toStdString());
            kk.push_back(std::to_string(l.consecutivo));
            kr.push_back(std::to_string(l.renglon));
            kq.push_back(CrudoPG::numero(l.cantidad));
            ki.push_back(CrudoPG::numero(l.importe));
            kco.push_back(CrudoPG::numero(l.costo));
            ke.push_back(CrudoPG::numero(l.existencia));
        }
        pg_.ida(
            {{d.salida() ? "existencias_salida" : "existencias_entrada",
              {lista(codigos), lista(periodos), lista(almacenes), lista(existencias), lista(costos), lista(importes),
               lista(cantidades), lista(lados), lista(std::vector<std::string>(filas, fecha)),
               lista(std::vector<std::string>(filas, folio)), lista(ultimos)}},
             {"espejos",
              {lista(codigos), lista(periodos), lista(almacenes), lista(existencias), lista(costos), lista(importes)}},
             {"posterior",
              {fecha, std::to_string(d.almacen),
               CrudoPG::arreglo(p.productos, [](const QByteArray& c) { return c.toStdString(); })}},
             {"kardex",
              {lista(kc), std::to_string(d.almacen), fecha, folio, std::to_string(d.tipo),
               std::to_string(d.tipoDocumento), d.observacion.toStdString(), p.procesada.toStdString(), lista(kk),
               lista(kr), lista(kq), lista(ki), lista(kco), lista(ke)}},
             {"commit", {}}});
    }

private:
    CrudoPG& pg_;
};

} // namespace talvero::bench
