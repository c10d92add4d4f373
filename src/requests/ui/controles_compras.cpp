/*
 * Builds the controls the purchasing windows share and wires their keys, closing and grid
 * painting. DisponeConcentrado and DisponeReporte make buttons through BotonCompras, lay them out
 * with the filter panel and connect the filter's signals to the window. ListaSolicitudes then
 * turns a recordset into grid rows under the heading. PintaCursor keeps one CursorPintado that
 * follows the grid's current cell and recolours its row, and EditaSolo adds an edit check on the
 * same predicate.
 */
#include "requests/ui/controles_compras.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/sesion/session.h"
#include "requests/ui/activacion.h"
#include "requests/ui/filtrosolicitudes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero {

chameleonButton* BotonCompras(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = new chameleonButton(padre);
    b->setObjectName(nombre);
    b->setCaption(texto);
    b->setMinimumSize(120, 30);
    return b;
}

QPushButton* BotonDialogo(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

// `ventana` must not have a layout yet: the outer one is installed on it here, and Qt refuses a
// second. A widget appended to the returned column lands below the count, while one inserted at an
// earlier index joins the buttons above the stretch.
QVBoxLayout* DisponeLista(QWidget* ventana, QWidget* filtro, const QList<QWidget*>& botones, QLabel* cuenta,
                          QWidget* grid)
{
    auto* columna = new QVBoxLayout;
    for (QWidget* b : botones)
        columna->addWidget(b);
    columna->addStretch();
    auto* renglon = new QHBoxLayout;
    renglon->addWidget(cuenta);
    renglon->addWidget(new QLabel(QStringLiteral("Solicitudes."), ventana));
    columna->addLayout(renglon);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(filtro, 1);
    arriba->addLayout(columna);
    auto* todo = new QVBoxLayout(ventana);
    todo->addLayout(arriba);
    todo->addWidget(grid, 1);
    return columna;
}

// `filtro` must have been built with its directorate, sub-directorate and department boxes,
// because the handlers use them without a test. `ultimaCaja` has to live as long as the window,
// whose connections hold it.
BotonesConcentrado DisponeConcentrado(QWidget* ventana, FiltroSolicitudes* filtro, QWidget* ultimaCaja, QWidget* grid)
{
    BotonesConcentrado b;
    b.listar = BotonCompras(ventana, QStringLiteral("btnListar"), QStringLiteral("&Ver Solicitudes"));
    b.procesar = BotonCompras(ventana, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
    b.salir = BotonCompras(ventana, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    b.cuenta = new QLabel(QStringLiteral("0"), ventana);
    b.cuenta->setObjectName(QStringLiteral("lblSolicitudes"));
    DisponeLista(ventana, filtro, {b.listar, b.procesar, b.salir}, b.cuenta, grid);

    QObject::connect(b.salir, &chameleonButton::Click, ventana, [ventana] { CierraVentana(ventana); });
    QObject::connect(b.procesar, &chameleonButton::KeyDown, ventana, [ultimaCaja](int& codigo, int&) {
        if (codigo == vbKeyEscape) ultimaCaja->setFocus(Qt::BacktabFocusReason);
    });
    QObject::connect(b.salir, &chameleonButton::KeyDown, ventana, [procesar = b.procesar](int& codigo, int&) {
        if (codigo == vbKeyEscape) procesar->setFocus(Qt::BacktabFocusReason);
    });
    QObject::connect(filtro, &FiltroSolicitudes::CierrePedido, ventana, [ventana] { CierraVentana(ventana); });
    // Runs inside FiltroSolicitudes::dejaDireccion, which has already enabled the box chosen here;
    // a disabled one would not take the focus.
    QObject::connect(filtro, &FiltroSolicitudes::DireccionCambiada, ventana, [filtro](qint32, bool tiene) {
        (tiene ? filtro->txtClaveSubDire : filtro->txtClaveDepa)->setFocus(Qt::OtherFocusReason);
    });
    return b;
}

// Row 0 is the heading, so request n goes into row n and 3 requests leave a grid of 4 rows.
// `filtro` needs its directorate box, which takes the focus when nothing is found.
int ListaSolicitudes(FlexGrid* grid, QLabel* cuenta, FiltroSolicitudes* filtro, db::Recordset rs,
                     const std::function<QStringList(const db::Recordset&)>& textos)
{
    if (rs.eof()) {
        MsgBox(
            QStringLiteral("No se encontraron SOLICITUDES DE MATERIALES Y SERVICIOS con esos criterios, Verifique..."),
            vbInformation, QStringLiteral("AVISO"));
        filtro->txtClaveDire->setFocus(Qt::OtherFocusReason);
        return 0;
    }
    int renglones = 0;
    grid->setEnabled(true);
    for (; !rs.eof(); rs.moveNext()) {
        ++renglones;
        // Grows only when the rows run out: with 2 rows in place the first request fits in row 1,
        // and the second makes it 3.
        if (grid->Rows() <= renglones) grid->setRows(renglones + 1);
        const QStringList fila = textos(rs);
        for (int c = 0; c < fila.size(); ++c)
            grid->setTextMatrix(renglones, c, fila.at(c));
    }
    // Cuts the rows left from a longer earlier listing. The widths are measured afterwards, so the
    // texts cut off do not count.
    grid->setRows(renglones + 1);
    AjustaColumnas(grid);
    cuenta->setText(QString::number(renglones));
    grid->setFocus(Qt::OtherFocusReason);
    return renglones;
}

BotonesReporte DisponeReporte(QWidget* ventana, FiltroSolicitudes* filtro, QWidget* propios)
{
    BotonesReporte b;
    b.imprimir = BotonCompras(ventana, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    b.salir = BotonCompras(ventana, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    auto* botones = FilaBotones({b.imprimir, b.salir});
    auto* todo = new QVBoxLayout(ventana);
    todo->addWidget(filtro);
    if (propios) todo->addWidget(propios);
    todo->addStretch();
    todo->addLayout(botones);

    QObject::connect(b.salir, &chameleonButton::Click, ventana, [ventana] { CierraVentana(ventana); });
    QObject::connect(b.salir, &chameleonButton::KeyDown, ventana, [imprimir = b.imprimir](int& codigo, int&) {
        if (codigo == vbKeyEscape) imprimir->setFocus(Qt::BacktabFocusReason);
    });
    QObject::connect(filtro, &FiltroSolicitudes::CierrePedido, ventana, [ventana] { CierraVentana(ventana); });
    return b;
}

// A window without a parent, or whose parent is of another class, fails the cast and is closed
// itself.
void CierraVentana(QWidget* ventana)
{
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
}

FlexGrid* RejillaEnMarco(QGroupBox* marco, int ancho, int alto)
{
    auto* grid = new FlexGrid(marco);
    grid->setObjectName(QStringLiteral("FG"));
    grid->setMinimumSize(ancho, alto);
    auto* lleno = new QVBoxLayout(marco);
    lleno->addWidget(grid);
    return grid;
}

// `renglones` may exceed what the grid holds, as the loop stops at its last row. The number of
// rows does not change here.
void VaciaRenglones(FlexGrid* grid, int renglones, int columnas)
{
    for (int r = 1; r <= renglones && r < grid->Rows(); ++r)
        for (int c = 0; c < columnas; ++c)
            grid->setTextMatrix(r, c, QString());
}

// `consulta` is called inside the guarded function, so an error while it builds the SQL is handled
// like one from the database. A search that finds no rows still answers a recordset; the empty
// optional means failure.
std::optional<db::Recordset>
BuscaConErrores(const std::function<Autorizacion::Consulta(const db::Dialect& dialecto)>& consulta)
{
    return conErrores(
        [&] {
            const Autorizacion::Consulta c = consulta(gCnn.dialect());
            return std::optional<db::Recordset>(gCnn.execute(c.sql, c.valores));
        },
        std::optional<db::Recordset>());
}

void EncabezadoEnNegrita(QWidget* ventana, FlexGrid* grid)
{
    AlActivarse(ventana, [grid] {
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setCellFontBold(0, c, true);
    });
}

// resizeColumnToContents can also shrink a column, so the old width is put back when the new one
// is smaller: from 80 pixels, a need of 60 ends at 80 and a need of 120 at 120. Hidden columns are
// skipped.
void AjustaColumnas(FlexGrid* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int antes = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < antes) grid->setColumnWidth(c, antes);
    }
}

ColoresCursor ColoresConcentrado()
{
    ColoresCursor c;
    c.fondoRenglon = QColor(0, 150, 255);
    c.letraRenglon = Qt::white;
    c.fondoEditable = Qt::cyan;
    c.letraEditable = Qt::black;
    c.fondoFija = Qt::red;
    c.letraFija = Qt::white;
    c.alterna = true;
    return c;
}

// The editable and fixed colours stay unset, and a default QColor is invalid, so
// CursorPintado::pinta gives the current cell the row's blue and white whatever `editable`
// answers.
ColoresCursor ColoresReorden()
{
    ColoresCursor c;
    c.fondoRenglon = QColor(0, 0, 255);
    c.letraRenglon = Qt::white;
    return c;
}

namespace {

// The row of the cursor as PintaCursor keeps it painted (widget rows, heading not counted).
struct CursorPintado {
    // Not owned. The connections that hold this state have the grid as their context and end with
    // it.
    FlexGrid* grid;
    ColoresCursor colores;
    std::function<bool(int, int)> editable;
    // Widget row painted last, -1 for none. With one fixed row, widget row 0 is grid row 1.
    int fila = -1;
    // True while pinta changes colours, so that the dataChanged those changes raise does not start
    // another painting.
    bool pintando = false;

    // An empty background brush lets the grid's own row colours show again. The range check is
    // needed because the remembered row may have been cut off since, and a cell without an item
    // has nothing to reset.
    void limpia(int f) const
    {
        if (f < 0 || f >= grid->rowCount()) return;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* it = grid->item(f, c)) {
                it->setBackground(QBrush());
                it->setForeground(QBrush(Qt::black));
            }
    }

    // The row left is cleaned before the new one is painted; a move within the row skips that,
    // since its cells are all recoloured below. With `f` at -1 the old row is cleaned and nothing
    // is painted.
    void pinta(int f, int columna)
    {
        pintando = true;
        if (fila != f) limpia(fila);
        fila = f;
        if (f >= 0 && columna >= 0) {
            const int renglon = f + grid->FixedRows();
            const bool puede = editable && editable(renglon, columna);
            QColor fondo = puede ? colores.fondoEditable : colores.fondoFija;
            QColor letra = puede ? colores.letraEditable : colores.letraFija;
            if (!fondo.isValid()) {
                fondo = colores.fondoRenglon;
                letra = colores.letraRenglon;
            }
            for (int c = 0; c < grid->Cols(); ++c) {
                grid->setCellBackColor(renglon, c, c == columna ? fondo : colores.fondoRenglon);
                grid->setCellForeColor(renglon, c, c == columna ? letra : colores.letraRenglon);
            }
            // The cell under the cursor is drawn as the grid's selection: the same colours.
            grid->setBackColorSel(fondo);
            QPalette p = grid->palette();
            p.setColor(QPalette::HighlightedText, letra);
            grid->setPalette(p);
        }
        pintando = false;
    }
};

} // namespace

// Both connections share one state through the shared pointer. The closing call paints the cell
// that is already current, for which no change signal will come.
void PintaCursor(FlexGrid* grid, const ColoresCursor& colores, std::function<bool(int, int)> editable)
{
    grid->setAlternatingRowColors(colores.alterna);
    auto cursor = std::make_shared<CursorPintado>(CursorPintado{grid, colores, std::move(editable)});
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [cursor](int fila, int columna, int, int) { cursor->pinta(fila, columna); });
    // A text written into the current row (a listing, a cleared list) can change what its cell
    // takes: the cursor is painted again.
    QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, grid,
                     [cursor](const QModelIndex& desde, const QModelIndex& hasta, const QList<int>& papeles) {
                         // Ignores changes made by the painting itself or outside the painted row.
                         // A list of roles must include the displayed text; an empty list means
                         // that any role may have changed, so it goes on to repaint.
                         if (cursor->pintando || cursor->fila < desde.row() || cursor->fila > hasta.row()) return;
                         if (!papeles.isEmpty() && !papeles.contains(Qt::DisplayRole)) return;
                         cursor->pinta(cursor->grid->currentRow(), cursor->grid->currentColumn());
                     });
    cursor->pinta(grid->currentRow(), grid->currentColumn());
}

// `editable` must hold a function, because BeforeEdit calls it without a test. PintaCursor alone
// accepts an empty one and then treats each cell as not editable.
void EditaSolo(FlexGrid* grid, const ColoresCursor& colores,
               const std::function<bool(int renglon, int columna)>& editable)
{
    PintaCursor(grid, colores, editable);
    QObject::connect(grid, &FlexGrid::BeforeEdit, grid,
                     [editable](int renglon, int columna, bool& cancelar) { cancelar = !editable(renglon, columna); });
}

sText* CajaAlmacen(QWidget* padre, QLabel* nombre)
{
    auto* caja = new sText(padre);
    caja->setObjectName(QStringLiteral("txtAlmacen"));
    caja->setMaxLength(4);
    caja->setEdit(1);
    caja->setMaximumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    caja->setPista(QStringLiteral("Clave del almacén."));
    caja->setCatalogo(
        {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), true, 4}, nombre,
        QStringLiteral("Almacenes"));
    // gEmpClave is read here, so the session's company must be set before the box is built.
    caja->setFiltro(QStringLiteral("EMP_Clave = ?"), {gEmpClave});
    nombre->setObjectName(QStringLiteral("lblAlmacen"));
    nombre->setFrameShape(QFrame::StyledPanel);
    nombre->setMinimumWidth(260);
    return caja;
}

} // namespace talvero
