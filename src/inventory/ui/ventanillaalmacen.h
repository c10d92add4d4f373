// SolicAutALMACEN ("Solicitudes de Almacén", menu SOLICITUDESALMACEN), the warehouse desk: the
// authorised warehouse requests of the user's warehouse in the lists' shape
// (inventory/ui/listasolalmacen.h), with the current request's lines below them: what each
// product asks, what its requisitions carry, what it still owes and the stock free to issue.
// Enter on a request hands it over to a new requisition of the classic window.
#pragma once

#include "inventory/ui/listasolalmacen.h"

#include <QtGlobal>

namespace talvero {

class VentanillaAlmacen : public ListaSolAlmacen {
    Q_OBJECT
public:
    explicit VentanillaAlmacen(QWidget* parent = nullptr);
    void AbreSolicitud() override;

    // The lines of the current request: product, description, unit, asked, issued, owed, free stock.
    FlexGrid* FGLineas = nullptr;
    void MuestraLineas();

protected:
    SolicitudesAlmacen::Filtro FiltroActual() const override;
    void RenglonCambiado() override { MuestraLineas(); }
};

namespace SolicAutALMACEN {

inline constexpr const char* kTitulo = "Solicitudes de Almacén";

// The hand-over of a request: read once (SolicitudesAlmacen::LeeEntrega); when it still owes
// products with free stock, the classic requisition window opens, shows, gets the request as
// read (frmREQUISICIONES::CargaSolAlmacen) and puts the focus on its date box; true then.
// Otherwise "No hay existencias para los productos de la Solicitud de Almacén: " and the folio,
// and false. A database failure is reported by the error handler.
bool SurteSolicitud(qint32 folio);

} // namespace SolicAutALMACEN

} // namespace talvero
