// frmcatproducto's printout of the product catalog: one line per product and supplier link
// (two more with all data), filtered by the products' codes and by up to eight attributes
// (supplier, location, grouper, the four classification levels, genre), optionally grouped by
// one of them with a count per group, in code or description order.
//
// Lists are typed in the catalog printouts' grammar ("1,3,5-12"); a 0 selects the products
// without a value of that criterion (no supplier link, no level, no grouper). Product codes are
// filtered and printed as the products store them: each typed code is fitted to the company's
// code mask first. A product prints once per supplier link, with that link's supplier; a
// supplier list keeps the links of those suppliers (its 0: the products without a link).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>

namespace talvero {

class PrinterControl;

enum class AgrupacionProductos { Ninguna, Proveedor, Ubicacion, Agrupador, Linea, SLinea, SSLinea, SSSLinea, Genero };

struct FiltroProductos {
    bool activo = false; // the filter's check box
    QString lista;
};

struct OpcionesCatalogoProductos {
    QString productos; // product codes and ranges
    // supplier, location, grouper, levels 1 to 4, genre
    std::array<FiltroProductos, 8> filtros;
    bool numerico = true; // "Numérico" (by code); else "Alfabético"
    bool todos = false;   // "Todos": two more lines per product
    AgrupacionProductos agrupacion = AgrupacionProductos::Ninguna;
};

class ImpresionProductos {
public:
    enum Filtro { Proveedor, Ubicacion, Agrupador, Linea, SLinea, SSLinea, SSSLinea, Genero };

    struct Resultado {
        std::array<QString, 8> listas; // each filter's cleaned list, for its box
        QString sql;
        int productos = 0; // lines of products printed
        bool impreso = false;
        bool cancelado = false;
    };

    // The statement of the options (and the cleaned lists).
    static QString Consulta(const OpcionesCatalogoProductos& opciones, std::array<QString, 8>* listas = nullptr);
    // The product box as the window rewrites it when "-", "," or Enter is typed: each code of the
    // text fitted to the code mask and followed by the separator that ended it.
    static QString FormateaCodigos(const QString& texto, QChar separador);

    // Prints on the control. A query without rows shows "Aviso: No se encontraron registros por
    // mostrar" under "Catálogo de Productos" and starts no job.
    Resultado Imprime(const OpcionesCatalogoProductos& opciones, PrinterControl& impresora,
                      const QDate& hoy = QDate::currentDate(), const QTime& hora = QTime::currentTime()) const;
};

} // namespace talvero
