// MarcoFacturas: the invoice frame "Facturas:" of a document window, on its grid fgFacturas: one
// invoice a row (number, dates, VAT, amount, supplier directory, the CFDI's UUID and files),
// read and written, the repeated-invoice check, the directory's name and lookup, the XML and PDF
// chosen for a row. The purchase receipt (EntradaCompra) and the official receipt (CapturaRecibo)
// show the same frame; what differs between them is one table (DiferenciasMarcoFacturas):
//
//   frame             Ret. ISR   amount shown         marks XML/PDF     unknown         files on a
//                    column                          count only with   directory       locked grid
//                                                    their path        emptied
//   purchase receipt  no         "#,##0.00", blank    no                no              chosen
//   official receipt  yes (4)    the receipt's        yes               yes             refused
//
// What a window does after a row changed (its toolbar, its totals) stays with the window's logic.
#pragma once

#include "core/documento/documentocaptura.h"
#include "core/documento/localizar_busqueda.h"
#include "inventory/entradacompra_datos.h"

#include <QList>
#include <QString>
#include <functional>

namespace talvero::Inventario {

// Where each value of an invoice row stands in the grid (-1: the grid has no such column).
struct ColumnasFactura {
    int factura = 0, fecha = 1, vencimiento = 2, porIva = 3, retIsr = -1, importe = 4, directorio = 5, uuid = 6,
        xml = 7, pdf = 8, rutaXml = 9, rutaPdf = 10, moneda = 11, tipoCambio = 12, rfc = 13, totalCfdi = 14;
    int columnas = 15;
};

struct DiferenciasMarcoFacturas {
    ColumnasFactura col;
    QString (*importe)(const Decimal&) = nullptr; // the amount cell's text
    bool totalCfdiEnBlanco = false;               // a CFDI total of 0 shows blank
    bool marcaConRuta = false;                    // XML and PDF count as attached only with their path (read trimmed)
    bool borraDirectorio = false;                 // an unknown directory key is emptied
    bool soloEditable = false;                    // the files are chosen only while the grid can be edited
    int tipoFactura = 1;                          // CXP_Tipo the UUID is looked for under
    int empresa = -1;                             // the company it is looked for under (-1: the session's)
    // The purchase receipt's frame (exc::fFactura to exc::fTotalCFDI).
    static const DiferenciasMarcoFacturas& Entrada();
};

// The status-bar hint of an invoice grid's column: number, dates, VAT, withholding, amount,
// directory (F3) and fiscal folio; empty for the other columns (the hint then stays as it was).
QString PistaFactura(const ColumnasFactura& col, int columna);

// One row of an invoice grid laid out as the table says, read and written.
FacturaEntrada FacturaDeRejilla(const RejillaDocumento& rejilla, int fila, const DiferenciasMarcoFacturas& diferencias);
void MuestraFacturaEnRejilla(RejillaDocumento& rejilla, int fila, const FacturaEntrada& factura,
                             const DiferenciasMarcoFacturas& diferencias);

class MarcoFacturas {
public:
    // `rejilla` answers the window's invoice grid; `foco` gives that grid the focus.
    MarcoFacturas(ControlesDocumento& controles, std::function<RejillaDocumento&()> rejilla,
                  const DiferenciasMarcoFacturas& diferencias, QString titulo, std::function<void()> foco);

    static inline const QString lblNombreDirectorio = QStringLiteral("lblNombreDirectorio");

    const DiferenciasMarcoFacturas& diferencias() const { return d_; }

    FacturaEntrada Factura(int fila) const;
    void MuestraFactura(int fila, const FacturaEntrada& factura);
    // The data rows (from row 1), empty ones too.
    QList<FacturaEntrada> Facturas() const;
    // An earlier row with the same number, VAT percentage and directory.
    bool FacturaDuplicada(int fila) const;

    // The directory's name under the grid; false (with its message, the cursor back on the
    // cell) when the key names none.
    bool BuscaNomDirectorio(int fila);
    // The directory lookup (`localiza` shows it): the key chosen, typed into the row and named,
    // 0 when none was chosen.
    qint32 EligeDirectorio(int fila, const std::function<QString(const LocalizarCampos&)>& localiza);
    // The XML chooser of the current row: false when there is no row to attach it to (nothing
    // done); `leido` tells whether a CFDI was read into the row (an XML given up empties it).
    bool EligeXml(qint32 folio, bool& leido);
    // Reads a CFDI into a row: false (with its message) when it cannot be read or its UUID is
    // another row's or already stored.
    bool LeeXml(const QString& ruta, int fila, qint32 folio);
    // The PDF chooser of the current row: false when there is no row to attach it to.
    bool EligePdf();

private:
    RejillaDocumento& g() const { return rejilla_(); }

    ControlesDocumento& c;
    std::function<RejillaDocumento&()> rejilla_;
    const DiferenciasMarcoFacturas& d_;
    QString titulo_;
    std::function<void()> foco_;
};

} // namespace talvero::Inventario
