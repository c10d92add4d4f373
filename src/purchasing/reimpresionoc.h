// ReimpresionOC: the logic of the reprint window SReimprimeOC ("REIMPRIMIR ORDEN DE COMPRA"):
// an issued purchase order loaded by its folio, and its print again through a ".ORD" layout the
// user picks, after which the order's delivery place is written again from its request.
//
// The window holds one ReimpresionOC and shows what MuestraOrden leaves in it (Valores, the
// labels' texts, the lines and totals). Its folio box checks the folio first (its own messages:
// a folio below 1, no such order, an order without lines) and then calls MuestraOrden; a
// cancelled order (Estatus "C") is the window's to refuse. Its print button calls
// btnIMPRIMIR_Click with the chooser of printer and layout. The released-orders report prints
// an order the same way without any window:
//
//     ReimpresionOC r;
//     if (r.MuestraOrden(folio)) r.btnIMPRIMIR_Click(muestraElegidorDeFormato);
//
// Every value of an order is cleared before the next one loads, so nothing of one order is
// printed on another's paper.
#pragma once

#include "core/servicios/decimal.h"
#include "purchasing/ordencompra_campos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero {

class ReimpresionOC {
public:
    static inline const QString kTitulo = QStringLiteral("REIMPRIMIR ORDEN DE COMPRA");
    static inline const QString kArchivoFirmas = QStringLiteral("FolioORC.FOL");

    // What the window shows, as the field routine reads it.
    OrdenCompra::ValoresOrden Valores;

    // ---- The loaded order ----
    qint32 Solicitud = 0;      // the request's consecutive
    qint32 ClaveProveedor = 0;
    QString FormaPagoOrden;    // the order's own payment text, printed when the terms have none
    QString Estatus;           // ORDC_EstatusC
    bool CargoDirecto = false; // chkCargoDirecto
    QString lblCotizacion;     // "consecutive - group - number"
    QString lblFechaOrdenCompra; // "DD/MMM/YYYY"
    QString lblAlmacen;        // the delivery warehouse's name
    QString lblProveedor;      // "Proveedor : key - name"
    // The line list's amounts, tax rates (empty when unknown), taxes and totals, row by row.
    struct Importes {
        Decimal cantidad, precio, importe, impuesto, total;
        std::optional<Decimal> tasa;
    };
    QList<Importes> Renglones;

    // ---- Left by the print (read by other windows) ----
    qint32 ConSMS = 0;     // the printed order's request
    qint32 FolioOrden = 0; // its folio
    QString Proveedor;     // lblProveedor

    // Loads the order of that folio: its header, additional data, request, supplier, lines,
    // totals and observations. False, with everything cleared, when there is no such order.
    // Failing reads reach the caller.
    bool MuestraOrden(qint32 folio);

    // The print button: the request and the supplier read again, the signature names of
    // FolioORC.FOL, the chooser (eligeFormato fills gImpresora and gFormato; both empty print
    // nothing), the layout, the payment text and currency, the print; then the order's delivery
    // place from its request, written only when it is a whole number. True when it printed.
    bool btnIMPRIMIR_Click(const std::function<void()>& eligeFormato);

    // The totals of the line list: each line's amount to the cent, its tax at its rate (to the
    // cent, or to four decimals when the company rounds so), the stray cent of the line's total
    // moved into its tax (not for ZORUMAS DE VELASMO), and the labels from the sums, the stray
    // cent of subtotal and tax moved into the tax.
    void CalculaTotales();

private:
    void leeSolicitud(bool paraImprimir);
    void leeDatosAdicionales();
    void leeProveedor(bool completo);
    void leeRenglones();
    void leeObservaciones();
    void leeFirmas();
    void textoFormaPago();
    void moneda();
    void escribeEntrega();
};

} // namespace talvero
