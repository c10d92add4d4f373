/*
 * Shows committed balances on screen by placing a report window, used as a panel of filters, above
 * a grid of results. The constructor builds that panel from the matching report definition and
 * takes over its exit button. Consultar then reads the panel's current filters, runs the query on
 * the session's connection and rewrites the grid and the total line. The panel keeps the filter
 * values, so nothing is stored here between queries.
 */
#include "budget/ui/frmsaldoscomprometidos.h"

#include "budget/reportespresupuesto.h"
#include "budget/ui/reportespresupuesto.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "payables/pagos_revision.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

frmSaldosComprometidos::frmSaldosComprometidos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSaldosComprometidos"));
    setWindowTitle(QString::fromUtf8(ReportesPresupuesto::kTituloSaldos));
    // The panel exists only if a definition carries exactly this window name, and the next
    // statement already uses it. Renaming the entry in DefinicionesReportesPresupuesto therefore
    // means changing the name here too.
    for (const DefinicionReporte& d : DefinicionesReportesPresupuesto())
        if (d.ventana == u"frmSaldosComprometidos") filtros = new VentanaReporteCompras(d, this);
    filtros->setObjectName(QStringLiteral("filtrosSaldos"));
    // The frame's Salir closes this window.
    disconnect(filtros->btnSALIR, &chameleonButton::Click, filtros, nullptr);
    // The handlers the panel had on this click are removed first, so the button acts on the outer
    // window and not on the panel inside it.
    connect(filtros->btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });

    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setFixedCols(0);
    fg->setCols(6);
    fg->setRows(1);
    const QStringList titulos{QStringLiteral("Cuenta"),   QStringLiteral("C.Costo"),      QStringLiteral("Asignado"),
                              QStringLiteral("Ejercido"), QStringLiteral("Comprometido"), QStringLiteral("Disponible")};
    for (int c = 0; c < titulos.size(); ++c) {
        fg->setTextMatrix(0, c, titulos.at(c));
        fg->setColWidth(c, c < 2 ? 1700 : 1600);
        if (c >= 2) fg->setColAlignment(c, flexAlignRightCenter);
    }
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    btnConsultar = BotonCompras(this, QStringLiteral("btnConsultar"), QStringLiteral("C&onsultar"));
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(lblTotal, 1);
    abajo->addWidget(btnConsultar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(filtros);
    todo->addWidget(fg, 1);
    todo->addLayout(abajo);
    connect(btnConsultar, &chameleonButton::Click, this, [this] { btnConsultar_Click(); });
    setMinimumSize(720, 520);
}

int frmSaldosComprometidos::btnConsultar_Click()
{
    const ReportesCompras::Filtros f = filtros->FiltrosActuales();
    QList<ReportesPresupuesto::FilaCuenta> filas;
    // Override cursors are stacked, so each one set needs one restore. The failure path restores
    // it before its message, so the box does not appear under a wait cursor, and returns 0 with
    // the previous rows still in the grid.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        filas = ReportesPresupuesto::SaldosComprometidos(gCnn, f.cuentas, f.ccostos);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(QString::fromUtf8(e.what()), vbExclamation, windowTitle());
        return 0;
    }
    QApplication::restoreOverrideCursor();
    // One row more than the results, for the heading. With no results only the heading remains,
    // which clears the previous query.
    fg->setRows(int(filas.size()) + 1);
    Decimal disponible;
    for (int i = 0; i < filas.size(); ++i) {
        const ReportesPresupuesto::FilaCuenta& fila = filas.at(i);
        fg->setTextMatrix(i + 1, 0, fila.cuenta);
        fg->setTextMatrix(i + 1, 1, fila.ccosto);
        // Amounts 0 to 3 go to columns 2 to 5, so amount 3 is Disponible, the one added to the
        // total. Two rows with 1000 and 250 available give "Cuentas: 2" and a total of 1250.
        for (int k = 0; k < 4; ++k)
            fg->setTextMatrix(i + 1, k + 2, PagosRevision::FormatoImporte(fila.importes.value(k)));
        disponible += fila.importes.value(3);
    }
    lblTotal->setText(QStringLiteral("Cuentas: %1   Disponible: %2")
                          .arg(filas.size())
                          .arg(PagosRevision::FormatoImporte(disponible)));
    if (filas.isEmpty())
        MsgBox(QStringLiteral("No se encontraron informacón con esos criterios, Verifique..."), vbInformation,
               windowTitle());
    else
        fg->setFocus(Qt::OtherFocusReason);
    return int(filas.size());
}

} // namespace talvero
