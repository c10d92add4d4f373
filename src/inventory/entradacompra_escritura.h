// The writes a receipt's save shares with its other transactions: the named write points (tests
// make one fail to see that the transaction leaves nothing behind), the invoice rows and the
// invoice files copied into the archive under temporary names until the commit.
#pragma once

#include "inventory/entradacompra_datos.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace talvero::Inventario {

// Called with the name of each write of a save, cancellation, posting or marking before it runs
// ("INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CXP_DetalleFacturas",
// "INV_ActualizaRestantesOC", ...); what it throws fails that write. Empty in the program.
void FijaPuntoDeEscrituraEntrada(std::function<void(const QString& paso)> punto);
void PuntoDeEscrituraEntrada(const QString& paso);

// Holds the stored receipt's header row until the caller's transaction ends (another
// workstation's save, posting or cancellation of it waits) and answers its status as stored
// then; nullopt when the company has no receipt of that folio.
std::optional<QString> BloqueaEntrada(db::Connection& cnn, int empresa, qint32 folio);

// What the save, the posting and the cancellation tell when another workstation posted or
// cancelled the receipt meanwhile.
inline constexpr char kEntradaYaNoCapturada[] =
    "La Entrada por Compra ya fue actualizada o dada de baja por otro usuario.";

class ArchivosPendientes {
public:
    // Copies the chosen file beside its archived name under a temporary name (a missing source
    // and the archived file itself are passed over); a folder or a copy that fails throws.
    void agrega(const QString& origen, const QString& destino);
    // After the commit: each copy takes its archived name in one rename (an archived file of
    // that name is replaced, and kept when the rename fails).
    void confirma();
    // After a rollback: the copies go.
    void descarta();
    ~ArchivosPendientes() { descarta(); }

private:
    QList<std::pair<QString, QString>> copias_;
};

// The invoice rows of a payable document rewritten inside the caller's transaction: the rows of
// the company `empresa` (0 for the kinds that belong to no company), kind `tipo` and folio are
// replaced by the non-empty invoices of the list, numbered from 1 in their order, with the
// archive's relative paths `carpeta` + `prefijo` + folio in eight digits + "_" + number in three
// (".xml", ".pdf"); their files go to `archivos`. A paid invoice (CXP_Pagado or 'P') stays as it
// is stored: the list's invoice of the same fiscal folio (or number and directory key) is not
// written again, and keeps its number.
void EscribeFacturas(db::Connection& cnn, int empresa, int tipo, qint32 folio, const QString& carpeta,
                     const QList<FacturaEntrada>& facturas, ArchivosPendientes& archivos, const QString& prefijo);
// The purchase receipt's (of gEmpClave), in the folder of its date and its order's chapter.
void EscribeFacturas(db::Connection& cnn, DatosEntrada& entrada, ArchivosPendientes& archivos, int tipo,
                     const QString& prefijo);

} // namespace talvero::Inventario
