/*
 * Builds the parts that stock document windows assemble around their lines grid, and answers the
 * logic's requests for a lookup, the process date or the stock per warehouse. lineas() and pie()
 * return layouts for the window to place, and termina() closes the construction. FgALMACEN links
 * two of the steps: lineas() creates it only on request, and MuestraExistencias() does nothing
 * while it is null.
 */
#include "inventory/ui/ventanaalmacen.h"

#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/localizar.h"
#include "inventory/existenciasporalmacen.h"
#include "inventory/ui/controlesventana.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

namespace talvero {

using ventanas::Etiqueta;
using ventanas::Nombre;

VentanaAlmacen::VentanaAlmacen(QWidget* parent) : VentanaDocumentoCon<VentanaRequisicion>(parent) {}

QHBoxLayout* VentanaAlmacen::lineas(bool existenciasPorAlmacen)
{
    FG->setToolTip(QStringLiteral("Oprima la tecla <Tab> para salir de la captura de producto, <Supr> para suprimir un "
                                  "renglon, <Ins> para insertar un renglon."));
    auto* lineas = new QHBoxLayout;
    lineas->addWidget(FG, 1);
    if (existenciasPorAlmacen) {
        FgALMACEN = new FlexGrid(this);
        FgALMACEN->setObjectName(QStringLiteral("FgALMACEN"));
        FgALMACEN->setCols(3);
        FgALMACEN->setRows(5);
        for (int k = 0; k < 3; ++k) {
            FgALMACEN->setTextMatrix(0, k, Inventario::kTitulosFgAlmacen.at(k));
            FgALMACEN->setColWidth(k, Inventario::kAnchosFgAlmacen.at(k));
        }
        FgALMACEN->setFocusPolicy(Qt::NoFocus);
        // The three widths add up to 3330 twips, converted to pixels, plus 8 to spare. The grid
        // starts hidden and appears only when MuestraExistencias() has rows.
        FgALMACEN->setFixedWidth(FgALMACEN->PixelesDeTwips(450 + 2280 + 600) + 8);
        FgALMACEN->hide();
        lineas->addWidget(FgALMACEN);
    }
    return lineas;
}

QHBoxLayout* VentanaAlmacen::pie(const QString& etiquetaRenglones)
{
    auto* pie = new QHBoxLayout;
    btnIMPRIMIR = ventanas::Boton(QStringLiteral("Impimir"), rqa::btnIMPRIMIR, this);
    btnPROCESAR = ventanas::Boton(QStringLiteral("Procesar"), rqa::btnPROCESAR, this);
    pie->addWidget(btnIMPRIMIR);
    pie->addWidget(btnPROCESAR);
    pie->addStretch();
    pie->addWidget(Etiqueta(QStringLiteral("Renglones:"), this, etiquetaRenglones));
    auto* renglones = Nombre(this, rqa::lblRenglones, 50);
    renglones->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    renglones->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(renglones);
    pie->addSpacing(20);
    for (const QString& objeto : {rqa::lblTCant, rqa::TOTAL}) {
        // The caption belongs to the second label only, so it is added just before the amount.
        if (objeto == rqa::TOTAL) pie->addWidget(Etiqueta(QStringLiteral("  T O T A L"), this));
        auto* l = Nombre(this, objeto, 120);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pie->addWidget(l);
    }
    return pie;
}

void VentanaAlmacen::alCargar(sText* folio)
{
    FG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    folio->setFocus(Qt::OtherFocusReason);
}

void VentanaAlmacen::seleccionaAlEntrar(sText* caja)
{
    // The selection waits for the event loop, because the click that gave the focus would
    // otherwise place the cursor and undo it. With `caja` as context, the call is dropped if the
    // box is destroyed first.
    connect(caja, &sText::GotFocus, this, [caja] { QTimer::singleShot(0, caja, [caja] { caja->selectAll(); }); });
}

// Call it once the layouts are in place, since sizeHint() is computed from them.
void VentanaAlmacen::termina()
{
    rGenerales::InstalaTeclaComoTab(this);
    resize(sizeHint());
}

QString VentanaAlmacen::Localiza(const LocalizarCampos& campos)
{
    return talvero::Localizar::Elige(this, campos);
}

void VentanaAlmacen::MuestraExistencias(const QList<QStringList>& renglones)
{
    if (!FgALMACEN) return;
    // One row is the heading and the total never drops below 5: two warehouses leave rows 3 and 4
    // blank, seven give 8 rows. Blanks are written explicitly so that the text of an earlier
    // product doesn't remain.
    FgALMACEN->setRows(std::max(int(renglones.size()) + 1, 5));
    for (int r = 1; r < FgALMACEN->Rows(); ++r)
        for (int k = 0; k < 3; ++k)
            FgALMACEN->setTextMatrix(r, k, r - 1 < renglones.size() ? renglones.at(r - 1).value(k) : QString());
    FgALMACEN->setVisible(!renglones.isEmpty());
}

void VentanaAlmacen::CambiaFechaProceso()
{
    frmCambiaFechaProceso dialogo(this);
    dialogo.exec();
}

} // namespace talvero
