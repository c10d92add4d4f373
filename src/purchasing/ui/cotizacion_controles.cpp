/*
 * Builds the text boxes, buttons, labels, urgency options and grid of the quotation windows, and
 * restyles them as their state changes. Each builder creates its widget as a child of the parent
 * given, which therefore owns it, and hands it back ready for use. Nothing is kept here between
 * calls: the painting functions work on the widget they receive and can be called again whenever
 * its state changes.
 */
#include "purchasing/ui/cotizacion_controles.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

namespace talvero::ControlesCotizacion {

sText* Caja(QWidget* padre, const char* nombre, int largo, const QString& pista, int edicion)
{
    auto* caja = new sText(padre);
    caja->setObjectName(QLatin1String(nombre));
    // A length of zero or less leaves the box's own limit in place.
    if (largo > 0) caja->setMaxLength(largo);
    caja->setPista(pista);
    caja->setEdit(edicion);
    if (edicion != 0) caja->setAlignment(Qt::AlignRight);
    // The width follows the length within 4 to 40 digits: 0 gives room for 4, 10 for 10 and 255
    // for 40.
    const int letras = std::clamp(largo, 4, 40);
    caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QString(letras, u'0')) + 12);
    return caja;
}

chameleonButton* Boton(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* boton = new chameleonButton(texto, padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setMinimumHeight(30);
    boton->setMinimumWidth(boton->fontMetrics().horizontalAdvance(texto) + 28);
    return boton;
}

QLabel* Etiqueta(QWidget* padre, const QString& texto, const char* nombre)
{
    auto* etiqueta = new QLabel(texto, padre);
    if (nombre) etiqueta->setObjectName(QLatin1String(nombre));
    return etiqueta;
}

QLabel* Valor(QWidget* padre, const char* nombre, int ancho)
{
    auto* valor = new QLabel(padre);
    valor->setObjectName(QLatin1String(nombre));
    valor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    valor->setMinimumHeight(valor->fontMetrics().height() + 6);
    if (ancho > 0) valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QString(ancho, u'0')) + 8);
    return valor;
}

void PintaOpcion(QRadioButton* opcion, bool elegida)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while the state is set; otherwise setChecked(false) could leave it checked.
    opcion->setAutoExclusive(false);
    opcion->setChecked(elegida);
    opcion->setAutoExclusive(true);
    const QColor color = elegida ? kAmarillo : kGris;
    opcion->setStyleSheet(QStringLiteral("QRadioButton { background-color: rgb(%1, %2, %3); padding: 2px; }")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void SoloMuestra(QRadioButton* opcion)
{
    // Mouse and focus are cut off instead of disabling the button, which would draw it greyed.
    opcion->setAttribute(Qt::WA_TransparentForMouseEvents);
    opcion->setFocusPolicy(Qt::NoFocus);
}

void OpcionesUrgencia(QWidget* padre, QRadioButton* (&opciones)[2], bool soloMuestra)
{
    opciones[0] = new QRadioButton(QStringLiteral("Ordinaria"), padre);
    opciones[0]->setObjectName(QStringLiteral("Option1_1"));
    opciones[1] = new QRadioButton(QStringLiteral("Urgente"), padre);
    opciones[1]->setObjectName(QStringLiteral("Option1_2"));
    for (QRadioButton* o : opciones) {
        PintaOpcion(o, false);
        if (soloMuestra) SoloMuestra(o);
    }
}

void EncabezadosEditables(FlexGrid* grid, int ultima)
{
    for (int c = 0; c <= ultima && c < grid->Cols(); ++c) {
        QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        // A column whose header was never given an item is skipped.
        if (!h) continue;
        QFont letra = h->font();
        letra.setBold(true);
        h->setFont(letra);
        h->setForeground(kAzulMarino);
    }
}

FlexGrid* RejillaCotizacion(QWidget* ventana, int columnas, const QStringList& titulos, const QList<int>& anchos,
                            int ultimaEditable)
{
    auto* grid = new FlexGrid(ventana);
    grid->setObjectName(QStringLiteral("FG"));
    grid->setCols(columnas);
    grid->setRows(2);
    grid->setEditable(true);
    for (int c = 0; c < columnas; ++c) {
        if (c < titulos.size()) grid->setTextMatrix(0, c, titulos.at(c));
        // Columns beyond the widths given are hidden but still exist: 12 columns with 9 widths
        // hide 9, 10 and 11.
        if (c < anchos.size())
            grid->setColWidth(c, anchos.at(c));
        else
            grid->setColumnHidden(c, true);
    }
    grid->horizontalHeader()->setStretchLastSection(true);
    // Must follow the titles, since it only styles header items that exist.
    EncabezadosEditables(grid, ultimaEditable);
    return grid;
}

void MarcaCelda(FlexGrid* grid, int renglon, int columna, bool cambiada)
{
    if (renglon < grid->FixedRows() || renglon >= grid->Rows()) return;
    grid->setTextMatrix(renglon, columna, grid->TextMatrix(renglon, columna)); // the cell exists from here on
    // Grid rows count the fixed ones and items do not: with one fixed row, row 3 is item row 2.
    QTableWidgetItem* celda = grid->item(renglon - grid->FixedRows(), columna);
    if (!celda) return;
    // Starts from the grid's font, not the cell's, so unmarking brings back the ordinary look.
    QFont letra = grid->font();
    letra.setBold(cambiada);
    celda->setFont(letra);
    celda->setForeground(cambiada ? QBrush(kAzulCambio) : grid->palette().text());
}

} // namespace talvero::ControlesCotizacion
