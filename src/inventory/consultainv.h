// ConsultaINV ("Consulta de Inventarios"): one product at a time, its catalogue data, its
// present stock and costs, its purchases (last one, the year's, by month), its purchases by
// supplier with the receipts behind them, its monthly stock movements, and its kardex printout.
// It only reads.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace talvero::Inventario {

class ConsultaInventario {
public:
    enum Modo { Tecleado = 1, Primero = 6, Anterior = 7, Siguiente = 8, Ultimo = 9 };

    // The product code the search starts from (Anterior and Siguiente) and the one found.
    QString codigo;

    // Finds a product: the typed code (fitted to the mask), or else a supplier's code of a
    // product; the first, previous, next or last in code order. False when there is none (a
    // typed code that is not a product says so: "El Producto NO está Registrado, verifique...").
    bool Localiza(int modo, const QString& tecleado = {});
    static int CuentaProductos();

    // What the window shows of the product found.
    struct Proveedor {
        int nivel = 1; // 1 supplier, 2 receipt, 3 another product of the receipt
        std::array<QString, 11> columnas;
    };
    struct Datos {
        QString codigo, descripcion;
        Decimal maximo, minimo, reorden;
        bool conPosicion = false; // the company's present row exists
        Decimal existencia;
        QString costoPromedio, costoUltimaCompra, fechaUltimaCompra;
        // "Compras Generales": rows 1 to 10 by columns 1 ("Ult.Compra"), 2 ("Acum.Anual") and 3 to
        // 14 (the months), as text.
        std::array<std::array<QString, 15>, 11> compras{};
        QList<Proveedor> proveedores;
        // "Inventario": rows 1 to 7 by months 1 to 12, as text (empty: no month row).
        std::array<std::array<QString, 13>, 8> inventario{};
    };
    // The data of the product found, the months of `anio`.
    Datos Lee(int anio) const;

    // The product's kardex on the printing control; false (after the message) without lines.
    bool ImprimeKardex() const;
};

} // namespace talvero::Inventario
