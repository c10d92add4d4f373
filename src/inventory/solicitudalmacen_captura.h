// SolicitudAlmacen: the logic of the warehouse request window SolAlmacen ("Solicitud de
// Almacén", menu SOLALMACEN). A new request proposes the next folio; the order typed brings its
// products with what is still to ask, and the clerk sets the quantities, the destination and who
// receives; Guardar stores it in one transaction (SolicitudesAlmacen::GuardaEn, the save of the
// logic without a window, run by DocumentoCaptura::GuardaEnTransaccion). A folio typed shows a
// stored request. Opened from an authorisation list on a request, it offers the steps that list
// may give (the situation box) and Guardar records the step with its date and time. "Cancelar
// solicitud" cancels a request no requisition was made from; Imprimir prints it through a ".SAL"
// layout.
//
// It reads and writes its window only through the document-window interfaces
// (core/documento/documentocaptura.h) and VentanaSolicitudAlmacen below, so every rule runs
// without widgets. The request's data (its reader, its checks, its write, its steps) is
// inventory/solicitudalmacen.h.
#pragma once

#include "core/documento/documentocaptura.h"
#include "inventory/solicitudalmacen.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvero {

// The names of the window's controls.
namespace sal {
inline const QString txtFolio = QStringLiteral("txtFolio");
inline const QString txtOrdenCompra = QStringLiteral("txtOrdenCompra");
inline const QString txtDestino = QStringLiteral("txtDestino");
inline const QString txtRecibe = QStringLiteral("txtRecibe");
inline const QString lblDestino = QStringLiteral("lblDestino");
inline const QString lblOrden = QStringLiteral("lblOrden");         // the order's directorate, department, warehouse
inline const QString lblSituacion = QStringLiteral("lblSituacion"); // the step and its date and time
inline const QString lblModo = QStringLiteral("lblModo");
inline const QString cboSituacion = QStringLiteral("cboSituacion");
inline const QString btnGUARDAR = QStringLiteral("btnGUARDAR");
inline const QString btnBAJA = QStringLiteral("btnBAJA");
inline const QString btnIMPRIMIR = QStringLiteral("btnIMPRIMIR");

// The grid's columns.
enum Columna { ColCodigo, ColDescripcion, ColUnidad, ColPorSolicitar, ColCantidad, ColCuenta, ColCCostos, NumColumnas };
} // namespace sal

// What the request's logic asks of its window besides what every document window does.
class VentanaSolicitudAlmacen : public VentanaDocumentoLogica {
public:
    // The items of a drop-down, each text with its value.
    virtual void LlenaLista(const QString& control, const QStringList& textos, const QStringList& valores) = 0;
    // The printer and layout chooser for ".SAL" layouts: fills gImpresora and gFormato (both
    // empty when cancelled).
    virtual void EligeFormato() = 0;
};

class SolicitudAlmacen : public DocumentoCaptura {
public:
    SolicitudAlmacen(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaSolicitudAlmacen& ventana);

    // The window's load: the document engine over the request's tables, the grid laid out and a
    // new request. False when the tables cannot be read (the failure reported).
    bool Carga();
    // A new request: the next folio proposed, the focus on the order box.
    void Nuevo();
    // The stored request into the window (read only but for the mode's situation box); false
    // when there is none (the clerk is told).
    bool Muestra(qint32 folio);
    // Opened from an authorisation list on a request.
    void AbreEnModo(qint32 folio, SolicitudesAlmacen::Modo modo);
    // The folio box's Enter: the request of the folio typed, unless it is the one shown.
    void txtFolio_Enter();
    // The order typed into a new request: its products with what is still to ask.
    bool CargaOrden();
    void txtDestino_LostFocus();
    // The grid's commit check: a quantity is a number of zero or more.
    void ValidaCelda(int renglon, int columna, bool& cancelar);
    // A quantity typed shows as the stored ones do, with its two decimals.
    void DespuesDeEditar(int renglon, int columna);
    // Guardar: a new request is saved; a stored one in an authorising mode gets the step chosen.
    bool Guarda();
    // Cancelar solicitud.
    bool Cancela();
    void Imprime();

    SolicitudesAlmacen::Modo ModoActual() const { return modo_; }
    qint32 FolioMostrado() const { return mostrada_ ? mostrada_->folio : 0; }
    bool EsNueva() const { return !mostrada_; }

private:
    VentanaSolicitudAlmacen& vs() const;
    void limpia();
    void habilita();
    void muestraOrden(int direccion, qlonglong departamento, int almacen);
    void llenaRenglones(const QList<SolicitudesAlmacen::Renglon>& renglones,
                        const QList<SolicitudesAlmacen::LineaOrden>& lineas);
    void llenaSituaciones(const QString& estatus);
    SolicitudesAlmacen::Solicitud leePantalla() const;
    bool guardaNueva();
    bool cambiaSituacion(const QString& nuevo);

    SolicitudesAlmacen::Modo modo_ = SolicitudesAlmacen::Modo::Captura;
    std::optional<SolicitudesAlmacen::Solicitud> mostrada_;
    QStringList situaciones_; // the steps the situation box lists, in its order
};

} // namespace talvero
