// A supplier's answer to one quotation request (the window SolCotizacion): the checks of the
// three keys, the load of one quotation into the answer, its totals, the checks before a save
// (the contract's amount per cost centre among them), the save of the answer with its payment
// terms in one transaction, its print, the contract's prices and the move between quotations.
//
// The window owns the document engine over COM_SolicCOTC / COM_SolicCOTD (PrepararDocumento)
// and shows the answer held in Respuesta; these routines work on both and never on a widget.
#pragma once

#include "purchasing/cotizacion_comun.h"
#include "purchasing/cotizacion_formapago.h"

#include <QList>
#include <QVariant>
#include <optional>

namespace talvero {
class cCuerpoDetalle;
}

namespace talvero::RespuestaCotizacion {

// One grid row: a line of the quotation with a quantity above 0.
struct Renglon {
    qint32 renglon = 0; // the stored line's SCOC_Renglon: the save writes it back under its own
    QString codigo;
    QString descripcion;
    Decimal cantidad;
    QString unidad;
    QString marca;
    qint32 tiempoEntrega = 0;
    Decimal precio;
    Decimal importe;
    std::optional<Decimal> impuesto; // none when the product's tax has no rate
    Decimal total;
    QString estatus;
    std::optional<Decimal> tasa; // per cent of the product's tax type
    QString subCta, sSubCta, ssSubCta;
    QString cuenta, centroCostos, partida;
};

struct Totales {
    Decimal subtotal;
    Decimal impuesto;
    Decimal total;
};

// The answer on the window.
struct Respuesta {
    Cotizaciones::LlaveCotizacion llave;
    QDateTime elaboracion; // "F e c h a": the moment the request was prepared
    qint32 proveedor = 0;
    QString nombreProveedor;
    qint32 solicitud = 0;
    QString cotizo; // txtDatos(0)
    QString moneda; // txtDatos(1), the currency's key
    QString nombreMoneda;
    QString formaPago;       // txtDatos(2), free text
    QString observaciones;   // txtDatos(3)
    QString fechaCotizacion; // txtDatos(4), "dd/MM/yyyy" (empty: none)
    QString horaCotizacion;  // txtDatos(5), "HH:MM"
    bool enCuadro = false;   // "Considerar para generar cuadro de cotizaciones."
    // Held as loaded and written back unchanged.
    qint32 folioOrden = 0;
    QVariant fechaCuadro, horaCuadro;
    QString estatus;
    // Of the request.
    bool urgente = false;
    QString observacionesSolicitud;
    QString recibio;
    QList<Renglon> renglones;
    Totales totales;
};

// The engine of the window, bound to the two tables and their catalogues.
void PrepararDocumento(cCuerpoDetalle& documento);

// ---- The keys -------------------------------------------------------------------------------
// Each check says what is wrong (title "ERROR") and answers false.
bool ValidaConsecutivo(qint32 consecutivo);
bool ValidaGrupo(qint32 consecutivo, qint32 grupo);
enum class Numero { Valido, NoExiste, SinSolicitud, Cancelada };
Numero ValidaNumero(const Cotizaciones::LlaveCotizacion& llave);
// Loads exactly that quotation (DatosNuevos 1, or 0 when it is not there).
void Busca(cCuerpoDetalle& documento, const Cotizaciones::LlaveCotizacion& llave);
// The quotation before or after one (by consecutive, group and number), or the first or last;
// nullopt when there is none.
enum class Movimiento { Inicio, Anterior, Siguiente, Fin };
std::optional<Cotizaciones::LlaveCotizacion> Vecina(const Cotizaciones::LlaveCotizacion& actual, Movimiento m);

// ---- The answer -----------------------------------------------------------------------------
// Amounts, taxes and totals of the rows; the total's cents .01 and .99 move the tax by one cent.
Totales CalculaTotales(QList<Renglon>& renglones, int decimalesRedondeo);
// The quotation the engine loaded, with its terms; an answer without a total is proposed for the
// comparison table.
void CargaCotizacion(cCuerpoDetalle& documento, Respuesta& respuesta, MarcoFormaPago& marco);

// Where a failed check leaves the user.
enum class Foco { Ninguno, Cantidad, Marca, Cotizo, Moneda, FormaPago, Fecha, Hora, Rejilla };
struct Fallo {
    Foco foco = Foco::Ninguno;
    int renglon = -1; // index in Respuesta::renglones for the grid's checks
};
// The checks before a save; the first failure is said (title "ERROR") and returned.
std::optional<Fallo> ValidaCotizacion(const Respuesta& respuesta, const MarcoFormaPago& marco);
// The brand may stay empty for these customers.
bool MarcaOpcional();

// Saves the answer: header, the lines shown (each under its own line number; lines not shown
// stay as stored) and the payment terms, all in one transaction. True when committed.
bool GuardaCotizacion(cCuerpoDetalle& documento, const Respuesta& respuesta, const MarcoFormaPago& marco);

// Prints the quotation request filled in with the answer.
void ImprimeCotizacion(const Respuesta& respuesta, const MarcoFormaPago& marco);

// The prices of the supplier's contract for the request fill the rows' empty brand, days and
// price (never a value already there). The cells filled, as (row, grid column 4, 5 or 6); an
// empty list after saying there is no contract.
QList<std::pair<int, int>> AplicaContrato(Respuesta& respuesta);

inline const QString kTitulo = QStringLiteral("Solicitud de COTIZACION");

} // namespace talvero::RespuestaCotizacion
