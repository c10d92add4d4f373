/*
 * Builds the controls of the custody windows, fills their asset grid and runs the search for a
 * custody number. The specific builders rest on the general ones: the holder's box is a key box
 * with a catalog added, and the asset grid is the plain grid with fixed columns. Filling the grid
 * relies on that column order, so the two must change together. No state is kept here; what is
 * built goes back to the caller.
 */
#include "assets/ui/resguardo_controles.h"

#include "assets/ui/controles_consulta.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/documento/localizar_busqueda.h"

#include <QHeaderView>

namespace talvero::ControlesResguardo {

chameleonButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& pista)
{
    return BotonActivos(padre, nombre, texto, pista, 110);
}

sText* CajaClave(QWidget* padre, const char* nombre, int largo, const QString& pista)
{
    return CajaDigitos(padre, nombre, largo, 90, pista);
}

sText* CajaResponsable(QWidget* padre, const QString& pista, QLabel* nombre)
{
    sText* caja = CajaClave(padre, "txtClaveResp", 6, pista);
    caja->setCatalogo(
        {QStringLiteral("GEN_Personal"), QStringLiteral("CAT_Clave"), QStringLiteral("CAT_Nombre"), true, 6}, nombre,
        QStringLiteral("Catálogo de Personal"));
    // Narrows the catalog to positive keys: 15 can be found, while 0 and negative keys in the
    // table cannot.
    caja->setFiltro(QStringLiteral("CAT_Clave > 0"));
    return caja;
}

FlexGrid* Rejilla(QWidget* padre, const char* nombre, const QStringList& titulos, const QList<int>& anchos)
{
    FlexGrid* g = NuevaRejilla(padre, nombre, titulos, anchos);
    g->setColAlignment(0, flexAlignRightCenter);
    g->setFlexSelectionMode(flexSelectionByRow);
    g->setTabKeyNavigation(false); // Tab goes on to the next control, as on the rest of the window
    // The header hands out its font read-only, so a copy is made bold and set back; changing the
    // copy alone would show nothing.
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    g->horizontalHeader()->setFont(negrita);
    return g;
}

FlexGrid* RejillaActivos(QWidget* padre)
{
    FlexGrid* g = Rejilla(padre, "FGActivos",
                          {QStringLiteral("Clave"), QStringLiteral("No. Inventario"), QStringLiteral("Descripción"),
                           QStringLiteral("Marca"), QStringLiteral("Modelo"), QStringLiteral("Serie"),
                           QStringLiteral("Tipo"), QStringLiteral("ColEditado")},
                          {800, 1700, 3800, 1300, 1400, 1700, 1000, 600});
    // Columns are hidden by position: 6 is Tipo and 7 is ColEditado. Both still hold text, and a
    // column inserted before them would shift these numbers.
    g->setColumnHidden(6, true);
    g->setColumnHidden(7, true);
    return g;
}

void LlenaActivos(FlexGrid* grid, const QList<Resguardos::ActivoResguardo>& activos, bool pinta)
{
    // Row 0 is the heading, so 3 assets need 4 rows and asset 0 goes to row 1; an empty list
    // leaves the heading alone.
    grid->setRows(1 + int(activos.size()));
    for (int i = 0; i < activos.size(); ++i) {
        const Resguardos::ActivoResguardo& a = activos.at(i);
        // Same order as the titles in RejillaActivos. The last text keeps the mark as "1" or "0",
        // even when nothing is painted.
        const QStringList textos{QString::number(a.clave),
                                 a.inventario,
                                 a.descripcion,
                                 a.marca,
                                 a.modelo,
                                 a.serie,
                                 a.tipo,
                                 a.marcado ? QStringLiteral("1") : QStringLiteral("0")};
        for (int c = 0; c < textos.size(); ++c) {
            grid->setTextMatrix(i + 1, c, textos.at(c));
            if (!pinta) continue;
            // Unmarked rows get their colors too, so a row painted blue by an earlier fill turns
            // white again.
            grid->setCellBackColor(i + 1, c, a.marcado ? QColor(0, 0, 255) : QColor(255, 255, 255));
            grid->setCellForeColor(i + 1, c, a.marcado ? QColor(255, 255, 255) : QColor(0, 0, 0));
        }
    }
}

void OrdenTab(std::initializer_list<QWidget*> orden)
{
    QWidget* anterior = nullptr;
    for (QWidget* w : orden) {
        // A null widget leaves `anterior` as it was, so {A, null, C} links A straight to C.
        if (!w) continue;
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

qint32 BuscaResguardo(QWidget* padre)
{
    // The search reads from a subquery, not a table. DISTINCT folds the assets of one custody
    // record into one row per number and name, so a number shared by two holders shows twice.
    LocalizarCampos c = CamposBusqueda(
        QStringLiteral("RESGUARDOS"),
        QStringLiteral(
            "(SELECT DISTINCT ACT.ACT_NResguardo, PER.CAT_Nombre FROM INV_Asigna ASI INNER JOIN GEN_Personal PER "
            "ON ASI.INV_Usuario = PER.CAT_Clave INNER JOIN INV_Activo ACT ON ASI.INV_Clave = ACT.ACT_Clave) "
            "RESGUARDOS"),
        QStringLiteral("ACT_NResguardo"), QStringLiteral("CAT_Nombre"), 8);
    c.FldFiltro = QStringLiteral("ACT_NResguardo > 0");
    c.OrderBy = QStringLiteral("ACT_NResguardo DESC");
    c.TipoFldCve = 1;
    // Text that is no number converts to 0 and negatives are raised to 0: "125" gives 125, an
    // empty answer gives 0.
    return qMax<qint32>(0, EligeConEspera(padre, c).trimmed().toInt());
}

} // namespace talvero::ControlesResguardo
