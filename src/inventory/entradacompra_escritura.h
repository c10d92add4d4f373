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
inline constexpr char kEntradaYaNoCapturada[] = "La Entrada por Compra ya fue actualizada o dada de baja por otro usuario.";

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

// The invoice rows of a document (of gEmpClave, its kind and folio) rewritten inside the caller's
// transaction, numbered from 1, with the archive's paths under `prefijo` ("ENT_"); their files go
// to `archivos`.
void EscribeFacturas(db::Connection& cnn, DatosEntrada& entrada, ArchivosPendientes& archivos, int tipo,
                     const QString& prefijo);

} // namespace talvero::Inventario
