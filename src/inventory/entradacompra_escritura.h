// The writes a receipt's save shares with its other transactions: the named write points (tests
// make one fail to see that the transaction leaves nothing behind), the invoice rows and the
// invoice files copied into the archive under temporary names until the commit.
#pragma once

#include "inventory/entradacompra_datos.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace talvero::Inventario {

// Called with the name of each write of a save, cancellation, posting or marking before it runs
// ("INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CXP_DetalleFacturas",
// "INV_ActualizaRestantesOC", ...); what it throws fails that write. Empty in the program.
void FijaPuntoDeEscrituraEntrada(std::function<void(const QString& paso)> punto);
void PuntoDeEscrituraEntrada(const QString& paso);

class ArchivosPendientes {
public:
    // Copies the chosen file beside its archived name under a temporary name (a missing source
    // and the archived file itself are passed over); a folder or a copy that fails throws.
    void agrega(const QString& origen, const QString& destino);
    // After the commit: each copy takes its archived name.
    void confirma();
    // After a rollback: the copies go.
    void descarta();
    ~ArchivosPendientes() { descarta(); }

private:
    QList<std::pair<QString, QString>> copias_;
};

// The invoice rows of a document (its kind and folio) rewritten inside the caller's transaction,
// numbered from 1, with the archive's paths under `prefijo` ("ENT_"); their files go to `archivos`.
void EscribeFacturas(db::Connection& cnn, DatosEntrada& entrada, ArchivosPendientes& archivos, int tipo,
                     const QString& prefijo);

} // namespace talvero::Inventario
