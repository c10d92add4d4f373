// GLOBALES: the recalculation of stock after a processed document is cancelled (or a purchase
// receipt deleted). The document's kardex lines go and each of its products is replayed from
// its remaining kardex (reproceso.h), in one transaction: the caller's when it holds one (so
// the cancellation and the recalculation stand or fall together), else one of its own.
#pragma once

#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::GLOBALES {

// The stock documents, as RecalculaDocumento and KAR_TipoDocumento number them.
namespace documento_stock {
inline constexpr int EntradaCompra = 1;
inline constexpr int EntradaSalida = 2;
inline constexpr int Requisicion = 3;
inline constexpr int DevRequisicion = 4;
} // namespace documento_stock

// Recalculates every product of the document (company, format, folio, kind). A document that
// is no longer processed (status other than 'A', or deleted) loses its kardex lines first; a
// processed one only has its products replayed. Each product is replayed once. A failure undoes
// everything, is shown ("No se pudo recalcular ...", title "Error") and gives false.
bool RecalculaDocumento(int empresa, int forClave, int folio, int tipo);
bool RecalculaDocumento(db::Connection& cnn, int empresa, int forClave, int folio, int tipo);

// Replays one product; the caller's variable receives the code in its normalised form. A
// failure is shown and gives false, and nothing of it stays.
bool RecalculaExistencias(QString& codigo);

} // namespace talvero::GLOBALES
