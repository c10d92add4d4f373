/*
 * Builds widgets that the purchase order windows share, each function returning what it made or
 * storing it in members of the caller. Everything is created under a parent passed in, so Qt
 * deletes it with that parent, except the totals layout, which the caller must place.
 * CreaMarcoSolicitud and CreaTotales make their values through Dato, which gives them one look.
 * TitulosRenglones and PreparaRejilla agree on column positions and have to be changed together.
 */
#include "purchasing/ui/piezasorden.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"

#include <QButtonGroup>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace talvero::PiezasOrden {

QLabel* Encabezado(QWidget* ventana, const QString& texto, int alto)
{
    auto* l = new QLabel(texto, ventana);
    l->setObjectName(QStringLiteral("Encabezado"));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(alto);
    l->setStyleSheet(QStringLiteral("QLabel { background-color: #1F4E79; color: white; font-weight: bold; "
                                    "font-size: 11pt; padding: 4px; }"));
    return l;
}

QLabel* Dato(QWidget* padre, const char* nombre, int ancho, int alto)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("QLabel { background: #fdf9f3; padding: 1px 4px; }"));
    // Width is a minimum that the layout may exceed, while height is fixed. Zero leaves either one
    // to the layout.
    if (ancho > 0) l->setMinimumWidth(ancho);
    if (alto > 0) l->setFixedHeight(alto);
    return l;
}

sText* Llave(QWidget* padre, const char* nombre, int ancho)
{
    auto* t = new sText(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setReadOnly(true);
    // Read-only alone would still let Tab and clicks stop here; without focus the box is passed
    // over.
    t->setFocusPolicy(Qt::NoFocus);
    t->setFixedWidth(ancho);
    return t;
}

chameleonButton* BotonPie(QWidget* ventana, const QString& texto, const char* nombre, int ancho, int alto)
{
    auto* b = new chameleonButton(texto, ventana);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setButtonType(3);
    b->setFixedSize(ancho, alto);
    return b;
}

QGroupBox* CreaMarcoSolicitud(QWidget* ventana, const DiferenciasSolicitud& d, const MarcoSolicitud& en)
{
    auto* marco = new QGroupBox(d.titulo, ventana);
    auto* s = new QGridLayout(marco);
    // The struct is const but its members are references, so these assignments reach the window's
    // own pointers.
    en.folio = Dato(marco, "lblFolioSol", d.anchos[0], d.alto);
    en.fecha = Dato(marco, "lblFechaSol", d.anchos[1], d.alto);
    en.usoEn = Dato(marco, "lblUsoEn", d.anchos[2], d.alto);
    en.persona = Dato(marco, "lblPersonaSol", d.anchos[3], d.alto);
    en.direccion = Dato(marco, d.direccion, d.anchos[4], d.alto);
    s->addWidget(new QLabel(QStringLiteral("Solicitud"), marco), 0, 0);
    s->addWidget(en.folio, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Fecha"), marco), 0, 2);
    s->addWidget(en.fecha, 0, 3);
    s->addWidget(new QLabel(d.paraUso, marco), 0, 4);
    s->addWidget(en.usoEn, 0, 5);
    s->addWidget(new QLabel(QStringLiteral("Solicitó"), marco), 1, 0);
    s->addWidget(en.persona, 1, 1, 1, 3);
    s->addWidget(new QLabel(QStringLiteral("Dirección"), marco), 1, 4);
    s->addWidget(en.direccion, 1, 5);
    // Without a supplier the window's pointer is left as it was, so a caller that leaves the flag
    // off must not count on it being set here.
    if (d.proveedor) {
        en.proveedor = Dato(marco, "lblProveedor", 220, d.alto);
        s->addWidget(en.proveedor, 2, 0, 1, 4);
    }
    auto* tipos = new QHBoxLayout;
    auto* grupo = new QButtonGroup(ventana);
    // The null entry makes the index match the object name: the first kind is tipos[1], named
    // Option1_1. The list has to arrive empty for this to hold, and code that walks it must skip
    // entry 0.
    en.tipos.append(nullptr);
    for (int i = 0; i < d.tipos.size(); ++i) {
        auto* o = new QRadioButton(d.tipos.at(i), marco);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i + 1));
        // The request's kind is shown, not chosen.
        o->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the arrow keys cannot move the choice either.
        o->setFocusPolicy(Qt::NoFocus);
        grupo->addButton(o);
        en.tipos.append(o);
        tipos->addWidget(o);
    }
    tipos->addStretch();
    // With a supplier in columns 0 to 3 the kinds get columns 4 and 5; otherwise they span all
    // six.
    if (d.proveedor)
        s->addLayout(tipos, 2, 4, 1, 2);
    else
        s->addLayout(tipos, 2, 0, 1, 6);
    s->setColumnStretch(5, 1);
    return marco;
}

QStringList TitulosRenglones(const QString& cantidad)
{
    // The order is fixed: quantity, unit price and amount stand at 2, 6 and 7, the columns
    // PreparaRejilla aligns right.
    return {QStringLiteral("Código Prod."),
            QStringLiteral("D e s c r i p c i ó n"),
            cantidad,
            QStringLiteral("Unidad"),
            QStringLiteral("Marca"),
            QStringLiteral("T.Ent"),
            QStringLiteral("P.Unitario"),
            QStringLiteral("Importe"),
            QStringLiteral("CvePresup"),
            QStringLiteral("Impuesto"),
            QStringLiteral("Total"),
            QStringLiteral("Estatus"),
            QStringLiteral("%IVA"),
            QStringLiteral("CantidadX")};
}

void PreparaRejilla(FlexGrid* FG, int columnas, int renglones, const QStringList& titulos, const QList<int>& anchos,
                    bool negritas)
{
    FG->setCols(columnas);
    FG->setRows(renglones + 1);
    for (int c = 0; c < columnas; ++c) {
        // value() gives an empty text past the end of the list, so fewer titles than columns is
        // allowed.
        FG->setTextMatrix(0, c, titulos.value(c));
        // The number of widths decides what shows: with 14 columns and 11 widths, 0 to 10 are
        // visible and 11 to 13 hidden. Hidden columns still exist and can hold data.
        if (c < anchos.size()) {
            FG->setColWidth(c, anchos.at(c));
            if (negritas) FG->setCellFontBold(0, c, true);
            FG->setCellForeColor(0, c, QColor(0, 0, 128));
        } else {
            FG->setColumnHidden(c, true);
        }
    }
    for (int c : {2, 6, 7})
        FG->setColAlignment(c, flexAlignRightCenter);
}

QGridLayout* CreaTotales(QWidget* ventana, const char* nombreTotal, int alto, QLabel*& subtotal, QLabel*& impuesto,
                         QLabel*& total)
{
    auto* rejilla = new QGridLayout;
    subtotal = Dato(ventana, "lblSubTOTAL", 120, alto);
    impuesto = Dato(ventana, "lblImpuesto", 120, alto);
    total = Dato(ventana, nombreTotal, 120, alto);
    const char* const titulos[] = {"Subtotal", "Impuesto", "Total"};
    int fila = 0;
    // The list copies the pointers, so the three labels must be made before this loop. fila picks
    // both the caption and the layout row, and moves on only in the last use.
    for (QLabel* l : {subtotal, impuesto, total}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(new QLabel(QString::fromLatin1(titulos[fila]), ventana), fila, 0, Qt::AlignRight);
        rejilla->addWidget(l, fila++, 1);
    }
    return rejilla;
}

} // namespace talvero::PiezasOrden
