/*
 * Sets up an invoice grid and its status bar hints for any window that supplies a column map. The
 * map says which index holds which field, so both functions work with different column orders. The
 * layout comes first, as the hints rely on row 0 being the heading.
 */
#include "inventory/ui/rejillafacturas.h"

#include "controls/statushint.h"
#include "core/platform/ui/grid.h"

namespace talvero {

void PreparaRejillaFacturas(FlexGrid* g, const Inventario::ColumnasFactura& k, const ColumnaFacturaRejilla* titulos,
                            const QList<int>& largos)
{
    g->setObjectName(QStringLiteral("fgFacturas"));
    g->setFixedRows(1);
    g->setCols(k.columnas);
    g->setEditable(true);
    for (int c = 0; c < k.columnas; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(titulos[c].titulo));
        g->setColWidth(c, titulos[c].ancho);
        // A column kept out of sight (the files' paths, the CFDI's figures) is out of Tab's way too.
        g->setColumnHidden(c, titulos[c].ancho == 0);
    }
    g->setColDataType(k.xml, flexDTBoolean);
    g->setColDataType(k.pdf, flexDTBoolean);
    for (int c : {k.uuid, k.xml, k.pdf, k.rutaXml, k.rutaPdf, k.moneda, k.tipoCambio, k.rfc, k.totalCfdi})
        g->setColLocked(c, true);
    // A list shorter than the grid leaves the remaining columns without a limit set here.
    for (int c = 0; c < largos.size(); ++c)
        g->setColMaxLength(c, largos.at(c));
    g->setRows(2);
}

void MuestraPistasFacturas(FlexGrid* g, const Inventario::ColumnasFactura& k)
{
    const auto pista = [g, k] {
        if (g->Row() < 1) return;
        const QString texto = Inventario::PistaFactura(k, g->Col());
        if (!texto.isEmpty()) StatusHint::instance().setText(texto);
    };
    QObject::connect(g, &FlexGrid::GotFocus, g, [pista] {
        StatusHint::instance().clear();
        pista();
    });
    // Cursor moves made by code while the grid is neither focused nor being edited leave the bar
    // alone.
    QObject::connect(g, &FlexGrid::EnterCell, g, [g, pista] {
        if (g->hasFocus() || g->editando()) pista();
    });
}

} // namespace talvero
