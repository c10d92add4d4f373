// SolicAutALMACEN ("Solicitudes de Almacén", menu SOLICITUDESALMACEN), the warehouse desk: its
// list, the lines of the current request and the hand-over to a requisition.
#include "inventory/ui/ventanillaalmacen.h"

#include "controls/ui/stext.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "inventory/solicitudalmacen.h"
#include "inventory/ui/frmrequisiciones.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>

namespace talvero {

using namespace SolicitudesAlmacen;

// The base constructor runs before FGLineas exists. A virtual call made in there reaches the base
// version, not the overrides of this class.
VentanillaAlmacen::VentanillaAlmacen(QWidget* parent) : ListaSolAlmacen({}, false, parent)
{
    setObjectName(QStringLiteral("SolicAutALMACEN"));
    setWindowTitle(QString::fromUtf8(SolicAutALMACEN::kTitulo));
    // A user tied to a warehouse sees its number fixed in the box; with 0 the box stays open for
    // typing.
    if (gAlmacenUsuario != 0) {
        txtAlmacen->setText(QString::number(gAlmacenUsuario));
        txtAlmacen->setReadOnly(true);
    }
    // The authorised requests wait for days: the desk looks back a month by default.
    txtFechaINI->setText(QDate::currentDate().addMonths(-1).toString(QStringLiteral("dd/MM/yyyy")));
    // Row 0 holds the titles. The seven columns follow the order of the texts built in
    // MuestraLineas, so a new column has to be added in the count, the titles, the widths, both
    // loops and that list.
    FGLineas = new FlexGrid(this);
    FGLineas->setObjectName(QStringLiteral("FGLineas"));
    FGLineas->setCols(7);
    FGLineas->setRows(1);
    const QStringList titulos{QStringLiteral("Código"),     QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                              QStringLiteral("Solicitado"), QStringLiteral("Surtido"),     QStringLiteral("Por surtir"),
                              QStringLiteral("Existencia")};
    const QList<int> anchos{1900, 4200, 900, 1200, 1200, 1200, 1200};
    for (int c = 0; c < 7; ++c) {
        FGLineas->setTextMatrix(0, c, titulos.at(c));
        FGLineas->setColWidth(c, anchos.at(c));
    }
    // Without focus of its own, the grid leaves the keyboard with the request list, where Enter
    // opens the hand-over.
    FGLineas->setFocusPolicy(Qt::NoFocus);
    FGLineas->setMinimumHeight(140);
    FG->setToolTipText(QStringLiteral("Oprima <Enter> sobre la SOLICITUD para surtirla en una requisición"));
    // The grid goes to the end of the base window's layout, below the list, provided that layout
    // is a box layout.
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout())) raiz->addWidget(FGLineas);
}

// Keeps what the base window reads from its boxes but replaces the situations, so the desk asks
// for kAutDireccion requests whatever the base filter held.
Filtro VentanillaAlmacen::FiltroActual() const
{
    Filtro f = ListaSolAlmacen::FiltroActual();
    f.situaciones = {QLatin1String(kAutDireccion)};
    return f;
}

// Cuts the grid down to its title row before anything else, so the lines of the previous request
// do not linger when there is no current row or the reading fails.
void VentanillaAlmacen::MuestraLineas()
{
    FGLineas->setRows(1);
    const Fila* f = FilaActual();
    if (!f) return;
    // The number is copied out so that the work below does not depend on a pointer into the list's
    // rows.
    const qint32 folio = f->folio;
    conErrores(
        [&] {
            const QList<LineaSurtido> lineas = LineasSurtido(gCnn, gEmpClave, folio);
            // One row more than the lines, for the titles: three lines make four rows, and line i
            // lands in row i + 1.
            FGLineas->setRows(int(lineas.size()) + 1);
            for (int i = 0; i < lineas.size(); ++i) {
                const LineaSurtido& l = lineas.at(i);
                const QStringList textos{l.producto,
                                         l.descripcion,
                                         l.unidad,
                                         l.pedida.toString(2),
                                         l.surtida.toString(2),
                                         l.porSurtir.toString(2),
                                         l.existencia.toString(2)};
                for (int c = 0; c < 7; ++c)
                    FGLineas->setTextMatrix(i + 1, c, textos.at(c));
            }
            return true;
        },
        false);
}

void VentanillaAlmacen::AbreSolicitud()
{
    const Fila* f = FilaActual();
    if (!f) return;
    SolicAutALMACEN::SurteSolicitud(f->folio);
}

// ---- The hand-over ---------------------------------------------------------------------------------

namespace SolicAutALMACEN {

// The steps depend on each other: the request is read before a window opens, so one with nothing
// to issue opens none, and the window must exist before it can be loaded.
bool SurteSolicitud(qint32 folio)
{
    return conErrores(
        [folio] {
            // An absent hand-over and one whose proposal is empty end in the same message.
            const std::optional<Entrega> entrega = LeeEntrega(gCnn, gEmpClave, folio);
            if (!entrega || entrega->propuesta.isEmpty()) {
                MsgBox(
                    QStringLiteral("No hay existencias para los productos de la Solicitud de Almacén: %1").arg(folio),
                    vbOKOnly, QString::fromUtf8(kTitulo));
                return false;
            }
            if (!Despachador::AbreVentana(QStringLiteral("frmREQUISICIONES"))) return false;
            // Lets the events pending from the opening run first, so they are handled before the
            // request is loaded and not on top of it.
            QApplication::processEvents();
            auto* ventana =
                qobject_cast<frmREQUISICIONES*>(Despachador::VentanaAbierta(QStringLiteral("frmREQUISICIONES")));
            // The window is looked up again by name; if it is not open, or is of another class,
            // the hand-over ends without a message.
            if (!ventana) return false;
            // The request goes in as it was read above, so the window receives the same quantities
            // that passed the check.
            ventana->CargaSolAlmacen(*entrega);
            ventana->stxtCES.at(rqa::kFecha)->setFocus(Qt::OtherFocusReason);
            return true;
        },
        false);
}

} // namespace SolicAutALMACEN

} // namespace talvero
