// frmRepOCDirectasSolicPagoSeleccionar ("Seleccionar"): the chooser of the report "OC Directas con
// Solicitud de pago". The report window fills it with the requests of its range, every row
// ticked; the clerk clears the rows not to print and Aceptar prints the ticked ones, in the
// grid's order, with the grid's texts. Closing it any other way prints nothing.
#pragma once

#include "purchasing/reportescompras.h"

#include <QDialog>

namespace talvero {

class chameleonButton;
class FlexGrid;

class frmRepOCDirectasSolicPagoSeleccionar : public QDialog {
    Q_OBJECT

public:
    explicit frmRepOCDirectasSolicPagoSeleccionar(QWidget* parent = nullptr);

    enum Columna : int { cSel = 0, cFolio, cFechaElab, cFechaSolic, cFactura, cProveedor, cImporte, kColumnas };

    FlexGrid* fgDatos = nullptr;
    chameleonButton* btnAceptar = nullptr;

    // The report window's print with "Seleccionar" ticked: the requests of the range listed
    // (nothing found: the report's message, no chooser), the chooser shown modally, and what
    // its Aceptar printed.
    static ReportesCompras::Resultado Elige(QWidget* ventana, const ReportesCompras::Filtros& filtros);

    void Llena(const QList<ReportesCompras::SolicitudDirecta>& solicitudes);
    // The ticked rows' texts, in the grid's order.
    QList<QStringList> Elegidas() const;

private:
    void btnAceptar_Click();
    ReportesCompras::Filtros filtros_;
    ReportesCompras::Resultado resultado_ = ReportesCompras::Resultado::Cancelado;
};

} // namespace talvero
