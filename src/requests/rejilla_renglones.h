// The keys, the cursor's moves and the commit checks of the lines grid that the material and
// service request (requests/solicitudmaterial.h) and the fuel order (fuel/ordenenergeticos.h)
// share: one engine, RejillaRenglones, and a table of what differs between the two grids,
// DiferenciasRejilla. Each document's logic owns one engine over its grid and hands it what only
// it knows (its last typed column, the columns its cursor passes over, what ends a line, where
// Esc goes back to in the header) as AccionesRejilla.
//
//   request: Right moves only within the row; Enter on the last column asks the quantity, then
//     the price; a code the product code's levels refuse is looked up as they left it;
//   fuel order: Right does what Enter does; Enter on the last column asks the price; such a code
//     is no product.
//
// It reads and writes the grid through the document-window interface only; nothing here touches
// a widget.
#pragma once

#include "requests/renglones_captura.h"

#include <QString>
#include <exception>
#include <functional>

namespace talvero {

class RejillaDocumento;

// What differs between the two grids.
struct DiferenciasRejilla {
    bool derechaComoEnter = false; // Right on a cell does what Enter does (else only moves within the row)
    bool cantidadEnUltima = false; // Enter on the last column asks the line's quantity before its price
    bool codigoEstricto = false;   // a code the product code's levels refuse is no product
    static const DiferenciasRejilla& Solicitud();
    static const DiferenciasRejilla& OrdenEnergeticos();
};

// What the document's logic answers and does for its grid.
struct AccionesRejilla {
    std::function<int()> ultimaColumna;    // the last column typed on a line
    std::function<bool(int)> saltaColumna; // the columns the cursor passes over (besides the hidden ones)
    std::function<void()> fijaSalto;       // refreshes both above before a move (may be empty)
    std::function<void()> buscaProducto;   // F3 on the product
    std::function<void(int)> buscaCuenta;  // F3 on an account level; empty: no account lookup
    std::function<void(int)> quitaLinea;   // Supr answered yes on a line
    std::function<void(int)> finDeRenglon; // an edit committed on the last column
    std::function<void()> alEncabezado;    // Esc on the first cell: back to the header
    std::function<void(const std::exception&)> reportaError; // a failed lookup of a commit check
};

class RejillaRenglones {
public:
    RejillaRenglones(RejillaDocumento& rejilla, const ColumnasSolicitud& columnas,
                     const DiferenciasRejilla& diferencias, AccionesRejilla acciones);

    // The last commit check refused the edit (set by RevisaCelda, read by the keys).
    bool Rehusada = false;

    // The next column the cursor may stop in, up to the last typed one (the column itself when
    // there is none); the one before (0 when none).
    int ColumnaSiguiente(int columna) const;
    int ColumnaAnterior(int columna) const;
    // Column 0 of the next row, adding a row at the end when there is none.
    void SiguienteRenglon(int renglon);
    // F3 in the column: the product catalogue, or the accounts of the column's level.
    void BuscaEnColumna(int columna);

    // The keys while a cell is typed, and on the grid.
    void TeclaEnEdicion(int& tecla);
    void TeclaEnRejilla(int& tecla);

    // The commit check of the quantity, the price and the product code (with its product written
    // into the row's hidden cells), each refusal with its message; `capturados` is the number of
    // lines captured. Other columns pass untouched. A failed lookup is reported and refuses.
    enum class Revision { Otra, Cantidad, Precio, CodigoVacio, Producto, Rehusada };
    Revision RevisaCelda(int renglon, int columna, const QString& texto, int capturados, QString* codigo = nullptr);

private:
    Revision revisa(int renglon, int columna, const QString& texto, int capturados, QString* codigo);
    bool salta(int columna) const;
    void fijaSalto() const;

    RejillaDocumento& FG;
    const ColumnasSolicitud& col;
    const DiferenciasRejilla& d;
    AccionesRejilla a;
};

} // namespace talvero
