// The general catalogs as members of the two catalog patterns: the tables of differences of the
// six grid catalogs (warehouses, origins and destinations, movement types, currencies, taxes,
// destinations with an alternate budget item) and of their printouts, with the hooks their
// windows need beyond the pattern (the warehouse's account check, the single base currency,
// the movement types' kind), and the movement types' own printout.
#pragma once

#include "catalogs/catalogorejilla.h"
#include "catalogs/impresioncatalogo.h"

#include <QDate>

namespace talvero {

class PrinterControl;

namespace Catalogos {

// frmALMACEN over INV_Almacen (INV_SP_Almacen), the session's company. A typed account is
// looked up in the accounting database's chart ("=", never a pattern) and confirmed by its
// name before the row is written; F3 on the account column picks it from the chart.
DefinicionCatalogo Almacen();
// frmTipoOrigenDestino over INV_TipoOrigenDestino (INV_SP_TipoOrigenDestino).
DefinicionCatalogo TipoOrigenDestino();
// frmTipoEntradaSalida over INV_TipoEntradaSalida (INV_SP_TipoEntradaSalida) for one kind,
// 'E' (other entries) or 'S' (other exits); the Formato column is read-only and every write
// sends FOR_Clave 1; the cost columns are read-only for exits.
DefinicionCatalogo TipoEntradaSalida(QChar tipo = u'S');
// Switches a movement-type definition to the other kind: texts, the kind sent to the
// procedure and counted, read-only cost columns.
void AplicaTipoEntradaSalida(DefinicionCatalogo& d, QChar tipo);
// frmTipoMoneda over GEN_TipoMoneda (GEN_SP_TipoMoneda): at most one base currency; the window
// does not close while currencies exist and none is marked.
DefinicionCatalogo TipoMoneda();
// FrmTipoImpuesto over GEN_TipoImpuesto (GEN_SP_TipoImpuesto).
DefinicionCatalogo TipoImpuesto();
// frmPartidasAlternas over INV_DestinosPartidas (INV_SP_DestinosPartidasAlternas).
DefinicionCatalogo PartidasAlternas();

// The base-currency mark of a currency window (false for any other window): set by a list that
// shows a base currency and by a save that marks one, cleared by a save that unmarks it or the
// delete of the base currency; a failed save leaves it as it was.
bool HayMonedaBase(const CatalogoRejilla& catalogo);

// Printouts.
DefinicionImpresion CatAlmacen();
DefinicionImpresion CatTipoOrigenDestino();
DefinicionImpresion CatTipoImpuesto();
DefinicionImpresion CatTipoMoneda();

// The movement types' printout (frmCatTipoEntradaSalida): the listed entry types and the listed
// exit types (both lists empty: every type), entries first, each kind with its heading and
// total, key 0 never printed.
struct ImpresionTiposEntradaSalida {
    QString entradas, salidas; // the cleaned lists, for the boxes
    QString sql;
    int registros = 0;
    bool impreso = false;
    bool cancelado = false;
};
QString ConsultaTiposEntradaSalida(const QString& entradas, const QString& salidas, bool numerico,
                                   QString* entradasLimpia = nullptr, QString* salidasLimpia = nullptr);
ImpresionTiposEntradaSalida ImprimeTiposEntradaSalida(const QString& entradas, const QString& salidas, bool numerico,
                                                      PrinterControl& impresora,
                                                      const QDate& hoy = QDate::currentDate());
inline const QString kTituloCatTipoEntradaSalida = QStringLiteral("Catálogo de tipos otras de Entradas/Salidas");

} // namespace Catalogos
} // namespace talvero
