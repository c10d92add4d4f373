// ReporteCheques: the cheques of a date range (frmReporteCheques, "Reporte de cheques"), grouped
// by bank account with group and grand totals, in three forms: one line per cheque (Resumen),
// each cheque with the documents it paid (Detalle), and each document with the invoices this
// cheque marked paid (Facturas: the invoice selection of the payments, so a productive-chain
// payment that shares the folio number never shows here). The cheques are narrowed by the
// supplier and bank account segment boxes, the typed lists of order and receipt folios (either
// list selects a cheque that paid one of its documents) and the dates. Cancelled cheques print
// "CANCELADO" and stay out of the totals. Printed on the purchasing report frame
// (purchasing/reportescompras.h): its busy flag, nothing-found path and print recipe.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "purchasing/reportescompras.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::ReporteCheques {

inline constexpr char kTitulo[] = "Reporte de cheques";

// A document a cheque paid.
struct Documento {
    int tipo = 0;
    int anio = 0;
    QString referencia;
    qint32 folioDoc = 0;
    QString nombre;
    Decimal importe;
};

struct Cheque {
    qint32 folio = 0;
    QDate fecha;
    QString tipoPoliza;
    qint32 noPoliza = 0;
    qint32 noCheque = 0;
    QString concepto, banco, estatus;
    Decimal total;
    QList<Documento> documentos; // those the order and receipt lists kept
};

// The status text of a cheque ('B' "CANCELADO", 'C' "EN CAJA", 'G' "GENERADO", 'E' "ENTREGADO").
QString TextoEstatus(const QString& estatus);
// A document kind's text (1 "Orden de Compra" ... 4 "RO Ant.").
QString TextoTipo(int tipo);

// The cheques the window's filters select, by bank account, folio and date; the boxes read are
// the dates, `cuentas` (supplier segments), "txtBanco_0".. (bank segments), "txtOrdenCompra" and
// "txtReciboOficial" (their lists are written back as the report read them).
QList<Cheque> Cheques(db::Connection& cnn, ReportesCompras::Filtros& f);

// The three bodies, and the one the option group "optResumen" chooses (0, 1, 2).
ReportesCompras::Resultado ReporteResumen(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ReporteDetalle(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ReporteFacturas(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado Imprime(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);

} // namespace talvero::ReporteCheques
