// The reader of the suppliers' stamped electronic invoices (CFDI) of versions 3.2, 3.3 and 4.0,
// and its use on an invoice row of a receipt (EntradaXCompra.LeerArchivo).
//
// The file is parsed as it stands with QXmlStreamReader, by namespace and local name: the
// Comprobante of "http://www.sat.gob.mx/cfd/3" (3.2 and 3.3) or ".../cfd/4" (4.0), its
// Complemento's TimbreFiscalDigital of "http://www.sat.gob.mx/TimbreFiscalDigital". Version 3.2
// keeps its own attribute names (fecha, folio, total, Emisor/@rfc, Traslado/@impuesto and
// @tasa in per cent); 3.3 and 4.0 theirs (Fecha, Folio, Total, TipoCambio, Emisor/@Rfc,
// Traslado/@Impuesto "002" and @TasaOCuota as a fraction). The tax percentage comes from the VAT
// transfers of the Comprobante itself (not of its concepts): the last one of 8 or 16 per cent.
//
// A file is refused as "no es de un CFDI" when it is larger than 16 MB, carries a document type
// declaration (and with it any entity of its own) or is not well formed. Nothing a file names is
// fetched or run: the reader resolves no external entity, schema or location.
#pragma once

#include "core/base/decimal.h"
#include "inventory/entradacompra_datos.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvero::Inventario {

inline constexpr qint64 kTamanoMaximoCfdi = qint64(16) * 1024 * 1024;

struct DatosCfdi {
    QString version; // "3.2", "3.3", "4.0"
    QString uuid;    // the stamp's fiscal folio
    QDate fecha;
    Decimal total;
    QString moneda;     // empty when the Comprobante has none
    Decimal tipoCambio; // 0 when it has none (or not above 0)
    QString folio;      // the series folio; the last six characters of the UUID when it has none
    QString rfc;        // the issuer's
    Decimal porIva;     // 8, 16 or 0
};

enum class LecturaCfdi {
    Leido,
    NoSeAbre,       // the file cannot be read
    NoEsCfdi,       // too large, a document type declaration, or not well formed
    SinComprobante, // no Comprobante of a CFDI namespace
    NoTimbrado,     // no fiscal stamp
};

struct ResultadoCfdi {
    LecturaCfdi estado = LecturaCfdi::NoEsCfdi;
    DatosCfdi datos;
};

// Reads a file; no message.
ResultadoCfdi LeeCfdi(const QString& ruta);
// The same on the bytes of a file.
ResultadoCfdi LeeCfdiDeBytes(const QByteArray& bytes);

// LeerArchivo: the file checked and read into the invoice row, each refusal told with its message
// under `titulo` (the window's caption) and the row left as it was. The number, dates, percentage,
// amount and directory key go only into empty cells; the fiscal folio, issuer, currency, exchange
// rate and the CFDI total always. A fiscal folio already on a live invoice of another document is
// refused with "La factura ya esta registrada.", and so is one on another row of the same receipt
// (`otrasFilas`). True when the row was filled.
// The document is a purchase receipt of gEmpClave unless its kind and company are given.
bool LeerArchivo(const QString& ruta, FacturaEntrada& fila, qint32 folioEntrada, const QString& titulo,
                 const QStringList& otrasFilas = {}, int tipo = 1, int empresa = -1);

} // namespace talvero::Inventario
