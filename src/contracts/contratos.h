// Supplier contracts (frmContratos) apart from their widgets: a contract binds one supplier to
// one or more material and service requests, either by product (brand, delivery days and unit
// price per product the requests ask for) or by amount (an amount per cost centre of the
// requests). The quotations and purchase orders read these rows (purchasing), and the contract
// report prints them (contratos_reporte.h).
//
// The window copies its boxes and grids into `pantalla` before an event, calls the step, shows
// `pantalla` again and moves the focus to `foco`. Each grid is a list of its rows under the
// heading; an empty grid holds one empty row, as the window shows it. Texts of the product
// lines are stored with every "," written as "^" and shown with "," again.
//
// A save rewrites the contract whole (header, requests, and the lines of its kind) and a delete
// removes all its rows, each in one transaction: a failure changes no table and keeps the
// window; the activity-log line (document 26) is written after the commit. A save of a loaded
// contract and its deletion write only while the contract is still stored as the window loaded
// it: one another workstation deleted or changed meanwhile is not revived nor overwritten, and
// the clerk is told which.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::Contratos {

inline const QString kTitulo = QStringLiteral("Registro de Contratos");

struct FilaSolicitud {
    QString numero, fecha, observaciones; // "Solicitud", "Fecha" (DD/MM/YYYY), "Observaciones SMS"
    bool vacia() const { return numero.trimmed().isEmpty() && fecha.isEmpty() && observaciones.isEmpty(); }
};

// The columns of fgProductos, "Código Prod." to "%IVA".
struct FilaProducto {
    QString codigo, descripcion, cantidad, unidad, marca, dias, precio, importe, impuesto, total, iva;
};
enum ColumnaProducto {
    ColCodigo,
    ColDescripcion,
    ColCantidad,
    ColUnidad,
    ColMarca,
    ColDias,
    ColPrecio,
    ColImporte,
    ColImpuesto,
    ColTotal,
    ColIva
};

struct FilaCentro {
    QString ccosto, nombre, importe; // "Centro de Costos", "Nombre", "Importe"
};

struct PantallaContrato {
    QString folio, fecha, proveedor, nombreProveedor, observaciones, fechaLib;
    bool porProducto = true; // chkProducto (else chkMonto)
    int pestana = 0;         // TabStrip1: 0 "SMS", 1 "Detalle"
    QList<FilaSolicitud> solicitudes{FilaSolicitud{}};
    QList<FilaProducto> productos{FilaProducto{}};
    QList<FilaCentro> centros{FilaCentro{}};
    QString total;      // lblTotal
    bool nuevo = false; // lblNuevo visible
    bool generarHabilitado = false, cancelarHabilitado = true, nuevoHabilitado = true;
    // The cell a refusal selects: grid "fgSMS", "fgProductos", "fgCentrosCostos"; row from 0.
    int filaSeleccionada = -1, columnaSeleccionada = -1;
};

// Amounts as the grids show them ("###,###.#0" with at least "0.00"), quantities ("##,###.##").
QString FormatoImporte(const Decimal& importe);
QString FormatoCantidad(const Decimal& cantidad);
// "," written as "^" for storage, and back.
QString AGuardado(const QString& texto);
QString DeGuardado(const QString& texto);

class Registro {
public:
    explicit Registro(db::Connection& cnn) : cnn_(cnn) {}

    PantallaContrato pantalla;
    QString foco;

    // The window blank: today's date, no supplier, by product, tab "SMS", each grid one empty
    // row; the contract number stays.
    void LimpiarDatos(const QDate& hoy = QDate::currentDate());
    // btnNuevo: blank, marked new, the focus to the number.
    void Nuevo();
    // Leaving txtFolio: the contract loaded, or a new one prepared. False when the number was
    // refused ("Debe indicar el folio.").
    bool CargaContrato();
    // Leaving txtProveedor: a key of 1 or more must exist; false (message, focus stays) otherwise.
    bool ValidaProveedor();
    // A request number typed in row `fila` of fgSMS: checked in order; on success the row shows
    // the request. False when refused (the row stays as it was).
    bool ValidaSolicitud(int fila, const QString& texto);
    // Delete on a filled request row, after the question; true when removed.
    bool EliminaSolicitud(int fila);
    // btnGenerarDetalle: the detail built from the requests, keeping what was typed for products
    // and cost centres that remain.
    void GenerarDetalle();
    // An amount typed for a cost centre: above 0, or "Debe de especificar un Importe para el
    // Centro de Costos..." and false (the cell keeps what it had).
    static bool ImporteCentroValido(const QString& texto);
    // After a unit price (or an amount) was edited.
    void TotalizaProductos();
    void TotalizaCentrosCostos();
    // The activity-log summary of the contract on screen.
    QString DatosBITContrato() const;
    // btnGrabar: checks in order, then the contract rewritten; true when saved.
    bool Grabar();
    // btnCancelar: after two questions the contract's rows deleted; true when deleted.
    bool Cancelar();

    // The %IVA of a product code: its tax type's percentage; empty when either is missing.
    QString PorcentajeIva(const QString& codigo) const;

private:
    qint32 folio() const;
    void ponTotal(const Decimal& total);
    bool solicitudValida(const FilaSolicitud& s) const;
    bool productoGuardable(const FilaProducto& p) const;
    bool centroGuardable(const FilaCentro& c) const;
    bool existeContrato(qint32 folio, QString* descripcion = nullptr) const;
    // The refusal naming the contract other than `excepto` that already covers the request, or
    // empty when none does.
    QString contratoDeSolicitud(qint32 solicitud, qint32 excepto) const;
    void rehusa(const QString& texto, const QString& control);
    void escribe(qint32 folio, bool nuevo);
    void borra(qint32 folio);
    // Every stored row of the contract, as one fingerprint.
    QString huella(qint32 folio) const;
    // Inside a save's or deletion's transaction: the header row held, the refusal that says how
    // another workstation changed the contract since the window loaded it (deleted, or any row
    // changed); empty when it is stored as loaded.
    QString cambioDeOtraEstacion(qint32 folio) const;
    bool detalleGenerado_ = false;
    QString cargado_; // the loaded contract's fingerprint
    db::Connection& cnn_;
};

} // namespace talvero::Contratos
