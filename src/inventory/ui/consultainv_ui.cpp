// ConsultaINV: the window "Consulta de Inventarios" (menu Inventario8, SolMat3).
// The stock inquiry window.
#include "inventory/ui/consultainv_ui.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printmask.h"
#include "core/platform/ui/grid.h"
#include "core/ui/localizar.h"
#include "core/ui/menumodulo_ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvero::Inventario {

namespace {

// A read-only box for a figure. Being a line edit, its text can still be selected and copied,
// which a label would not allow by default.
QLineEdit* cifra(QWidget* padre, const QString& nombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(110);
    return e;
}

// A year box that also takes a typed year. The list runs from 2000 to one year past the current
// one: in 2030 it would end at 2031. The box is filled before conecta wires it, so filling it sets
// off no reading.
QComboBox* anios(QWidget* padre, const QString& nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    for (int a = 2000; a <= QDate::currentDate().year() + 1; ++a)
        c->addItem(QString::number(a));
    // In an editable box setCurrentText changes the text and leaves the current index on the first
    // item, 2000. The year must therefore be read with currentText, as muestra does, and not from
    // the index.
    c->setCurrentText(QString::number(QDate::currentDate().year()));
    return c;
}

// The columns of "Compras Generales": the last purchase, the year and its months.
const QStringList& columnasCompras()
{
    // The positions count: 0 is the blank heading over the row names, 1 and 2 the last purchase
    // and the year, 3 to 14 the months. muestra writes by these numbers and construyeInventario
    // takes its months with mid(3), so a column inserted before ENE would shift both.
    static const QStringList columnas{QString(),
                                      QStringLiteral("Ult.Compra"),
                                      QStringLiteral("Acum.Anual"),
                                      QStringLiteral("ENE"),
                                      QStringLiteral("FEB"),
                                      QStringLiteral("MZO"),
                                      QStringLiteral("ABR"),
                                      QStringLiteral("MYO"),
                                      QStringLiteral("JUN"),
                                      QStringLiteral("JUL"),
                                      QStringLiteral("AGO"),
                                      QStringLiteral("SEP"),
                                      QStringLiteral("OCT"),
                                      QStringLiteral("NOV"),
                                      QStringLiteral("DIC")};
    return columnas;
}

// A grid of figures: `encabezados` over its columns (the first, of the rows' names, 1900 twips
// wide; the others `ancho`, right-aligned) and `filas` down its first column, under the heading.
FlexGrid* rejillaDeCifras(QWidget* padre, const QString& nombre, const QStringList& encabezados,
                          const QStringList& filas, int ancho)
{
    // The heading adds one row: ten names give 11 rows, the names in rows 1 to 10. LimpiaPantalla
    // and muestra go over 1 to 10 in FG0 and 1 to 7 in Fg with fixed bounds, so a name added to a
    // grid needs those loops changed as well.
    auto* g = new FlexGrid(padre);
    g->setObjectName(nombre);
    g->setCols(int(encabezados.size()));
    g->setRows(int(filas.size()) + 1);
    g->setFixedCols(1);
    for (int c = 0; c < encabezados.size(); ++c) {
        g->setTextMatrix(0, c, encabezados.at(c));
        g->setColWidth(c, c == 0 ? 1900 : ancho);
        if (c > 0) g->setColAlignment(c, flexAlignRightCenter);
    }
    for (int r = 0; r < filas.size(); ++r)
        g->setTextMatrix(r + 1, 0, filas.at(r));
    return g;
}

} // namespace

// The builders run in the order their controls are needed. construyeCostos makes sText3[5], which
// construyeCompras lays out, and construyeProveedores makes Fg2, which construyePestanas puts in a
// tab. dispone then places the tabs, the toolbar and the kardex button, and LimpiaPantalla needs
// the three grids to exist.
ConsultaINV::ConsultaINV(QWidget* parent) : VentanaInventario(parent)
{
    setObjectName(QStringLiteral("ConsultaINV"));
    setWindowTitle(QStringLiteral("Consulta de Inventarios"));

    QGridLayout* producto = construyeProducto();
    QGridLayout* costos = construyeCostos();
    QVBoxLayout* compras = construyeCompras();
    construyeProveedores();
    QVBoxLayout* inventario = construyeInventario();
    construyePestanas(compras, inventario);
    construyeBarra();
    dispone(producto, costos);
    conecta();
    LimpiaPantalla();
}

// The product's code, name and figures.
QGridLayout* ConsultaINV::construyeProducto()
{
    rtxtbox1 = new QLineEdit(this);
    rtxtbox1->setObjectName(QStringLiteral("rtxtbox1"));
    rtxtbox1->setFixedWidth(180);
    // Brings the keys of the box to eventFilter, where F2 and F3 open the lookup.
    rtxtbox1->installEventFilter(this);
    Administracion::PonAyuda(rtxtbox1, QStringLiteral("Código del producto o del proveedor. Catálogo <F2> o <F3>"));
    // Label 0 holds the description, 1 to 4 the figures placed below it, and 5 the number of
    // products, which dispone places beside the kardex button.
    for (int i = 0; i < 6; ++i) {
        sLabel1[size_t(i)] = new QLabel(this);
        sLabel1[size_t(i)]->setObjectName(QStringLiteral("sLabel1_%1").arg(i));
    }
    sLabel1[0]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* producto = new QGridLayout;
    producto->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 0);
    producto->addWidget(rtxtbox1, 0, 1);
    producto->addWidget(sLabel1[0], 0, 2, 1, 6);
    const char* const rotulos[4] = {"Existencia", "Máximo", "Mínimo", "Punto Reorden"};
    // A figure takes two grid columns, caption and value: Mínimo, with i = 2, has its caption in
    // column 4 and sLabel1[3] in column 5. That makes eight columns, and the description above
    // spans 2 to 7.
    for (int i = 0; i < 4; ++i) {
        producto->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), 1, i * 2);
        producto->addWidget(sLabel1[size_t(i) + 1], 1, i * 2 + 1);
    }
    return producto;
}

// The costs, the date of the last purchase and VER KARDEX.
QGridLayout* ConsultaINV::construyeCostos()
{
    auto* costos = new QGridLayout;
    // Pairs of an index in sText3 and its caption. The indices have gaps: 5 is made apart below
    // and 6 gets no box, so sText3[6] stays null and a loop over the array must test for it.
    const std::array<std::pair<int, const char*>, 6> cifras{
        {{0, "Promedio"}, {1, "Ult. Compra"}, {2, "Reposición"}, {3, "Estandar"}, {4, "Nuestro Costo"}, {7, "Precio"}}};
    for (int i = 0; i < 6; ++i) {
        const int k = cifras[size_t(i)].first;
        sText3[size_t(k)] = cifra(this, QStringLiteral("sText3_%1").arg(k));
        // Three rows by two blocks of caption and box: i = 4, Nuestro Costo, falls in row 1 with
        // its caption in column 2 and its box in column 3.
        costos->addWidget(new QLabel(QString::fromUtf8(cifras[size_t(i)].second), this), i % 3, (i / 3) * 2);
        costos->addWidget(sText3[size_t(k)], i % 3, (i / 3) * 2 + 1);
    }
    // Made here with the other figures but placed by construyeCompras under the purchases' grid,
    // so this method has to run before that one.
    sText3[5] = cifra(this, QStringLiteral("sText3_5"));
    SBOTON1 = Administracion::Boton(QStringLiteral("VER KARDEX"), "SBOTON1", QString(), this);
    SBOTON1->setMinimumWidth(120);
    return costos;
}

// "Compras Generales": the purchases' grid and its year.
QVBoxLayout* ConsultaINV::construyeCompras()
{
    FG0 = rejillaDeCifras(this, QStringLiteral("FG0"), columnasCompras(),
                          {QStringLiteral("Cantidad"), QStringLiteral("Precio Unitario"), QStringLiteral("Importe"),
                           QStringLiteral("Descuento"), QStringLiteral("% Descuento"), QStringLiteral("Subtotal"),
                           QStringLiteral("Gastos"), QStringLiteral("Cant. Devuelta"),
                           QStringLiteral("Importe Devuelto"), QStringLiteral("TOTAL")},
                          1080);
    // The rows about returned goods, in red. Cant. Devuelta and Importe Devuelto are rows 8 and 9
    // for setTextMatrix, which has the heading as row 0, and are asked of item() as 7 and 8.
    // item() returns null where a cell holds no item, hence the test.
    for (int c = 0; c < 15; ++c)
        for (int r : {8, 9})
            if (QTableWidgetItem* i = FG0->item(r - 1, c)) i->setForeground(Qt::red);
    Combo2 = anios(this, QStringLiteral("Combo2"));
    auto* compras = new QVBoxLayout;
    auto* pieCompras = new QHBoxLayout;
    pieCompras->addWidget(new QLabel(QStringLiteral("Año de Proceso"), this));
    pieCompras->addWidget(Combo2);
    pieCompras->addSpacing(24);
    pieCompras->addWidget(new QLabel(QStringLiteral("Fecha Ultima Compra"), this));
    pieCompras->addWidget(sText3[5]);
    pieCompras->addStretch();
    compras->addWidget(FG0);
    compras->addLayout(pieCompras);
    return compras;
}

// "Compras por Proveedor".
void ConsultaINV::construyeProveedores()
{
    Fg2 = new QTreeWidget(this);
    Fg2->setObjectName(QStringLiteral("Fg2"));
    // The headings serve three levels of rows, the supplier, its receipts and their details.
    // muestra passes the texts of a row in this same column order.
    Fg2->setColumnCount(11);
    Fg2->setHeaderLabels({QStringLiteral("P r o v e e d o r "), QStringLiteral("Fecha"), QStringLiteral("Folio"),
                          QStringLiteral("Cantidad"), QStringLiteral("$ TOTAL"), QStringLiteral("Precio"),
                          QStringLiteral("Importe"), QStringLiteral("Descuento"), QStringLiteral("% Desc."),
                          QStringLiteral("Devolucion"), QStringLiteral("Gastos")});
    // A width in twips, at 15 twips to the pixel: 267 pixels.
    Fg2->setColumnWidth(0, 4005 / 15);
}

// "Inventario": the movements' grid and its year.
QVBoxLayout* ConsultaINV::construyeInventario()
{
    // mid(3) drops the first three headings and leaves ENE to DIC. With a blank heading put back
    // in front the grid has 13 columns and month m stands in column m, which muestra counts on.
    Fg = rejillaDeCifras(this, QStringLiteral("Fg"), QStringList{QString()} + columnasCompras().mid(3),
                         {QStringLiteral("Inventario Inicial"), QStringLiteral("Compras"),
                          QStringLiteral("Otras Entradas"), QStringLiteral("Ventas"), QStringLiteral("Devoluciones"),
                          QStringLiteral("Otras Salidas"), QStringLiteral("Inventario Final")},
                         900);
    Combo1 = anios(this, QStringLiteral("Combo1"));
    auto* inventario = new QVBoxLayout;
    auto* pieInventario = new QHBoxLayout;
    pieInventario->addWidget(new QLabel(QStringLiteral("Año de Proceso"), this));
    pieInventario->addWidget(Combo1);
    pieInventario->addStretch();
    inventario->addWidget(Fg);
    inventario->addLayout(pieInventario);
    return inventario;
}

// The three tabs.
void ConsultaINV::construyePestanas(QVBoxLayout* compras, QVBoxLayout* inventario)
{
    sTab1 = new QTabWidget(this);
    sTab1->setObjectName(QStringLiteral("sTab1"));
    // setLayout makes the page the parent of the widgets in the layout, so grids and year boxes
    // created as children of the window move into their tab.
    const auto pestana = [this](QLayout* contenido, const QString& titulo) {
        auto* w = new QWidget(this);
        w->setLayout(contenido);
        sTab1->addTab(w, titulo);
    };
    pestana(compras, QStringLiteral("Compras Generales"));
    auto* proveedores = new QVBoxLayout;
    proveedores->addWidget(Fg2);
    pestana(proveedores, QStringLiteral("Compras por Proveedor"));
    pestana(inventario, QStringLiteral("Inventario"));
}

// The toolbar: browsing and the lookup only.
void ConsultaINV::construyeBarra()
{
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    BtnBarra1->setMinimumHeight(34);
    BtnBarra1->setUpBAJA(false);
    BtnBarra1->setUpCAMBIO(false);
    BtnBarra1->setUpGUARDAR(false);
    // Alta is in the list to be disabled, the comparison being false for it alone. The other seven
    // are enabled from the start, before a product is shown.
    for (barra::Boton b : {barra::Alta, barra::Inicio, barra::Anterior, barra::Siguiente, barra::Fin, barra::Localizar,
                           barra::Otro, barra::Cerrar})
        BtnBarra1->boton(b)->setEnabled(b != barra::Alta);
}

// The frames laid out.
void ConsultaINV::dispone(QGridLayout* producto, QGridLayout* costos)
{
    // The product's data and the costs share the width 3 to 2. Below them the tabs get the spare
    // height, and the toolbar closes the body.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Administracion::Marco(QStringLiteral("Datos del Producto"), producto, this), 3);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Administracion::Marco(QStringLiteral("C O S T O S"), costos, this));
    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(new QLabel(QStringLiteral("Productos :"), this));
    cuenta->addWidget(sLabel1[5]);
    cuenta->addStretch();
    cuenta->addWidget(SBOTON1);
    derecha->addLayout(cuenta);
    arriba->addLayout(derecha, 2);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 8, 8, 8);
    cuerpo->addLayout(arriba);
    cuerpo->addWidget(sTab1, 1);
    cuerpo->addWidget(BtnBarra1);
    // The outer layout has no margins, so the title band reaches the window's edges; the margin of
    // 8 belongs to the body below it.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(BandaTitulo(QStringLiteral("Consulta de Inventarios"), this));
    raiz->addLayout(cuerpo, 1);
    FijaTamano(1040, 640);
}

// The code box, the toolbar, VER KARDEX and the years.
void ConsultaINV::conecta()
{
    // editingFinished comes with Enter and also when the box loses the focus. An empty box is left
    // without a search, so the user can go on to the browsing buttons; a code that is not found
    // brings the focus back to the box.
    connect(rtxtbox1, &QLineEdit::editingFinished, this, [this] {
        StatusHint::instance().clear();
        // busca raises the flag because its dialog takes the focus from the box, and the
        // half-typed text must not be searched then. The first such signal uses the flag up; busca
        // also lowers it afterwards, in case none came.
        if (saltaSalida_) {
            saltaSalida_ = false;
            return;
        }
        if (rtxtbox1->text().trimmed().isEmpty()) return;
        if (Localiza(ConsultaInventario::Tecleado)) {
            BtnBarra1->setBtnDEFAULT(9);
        } else {
            MenuModulo::PonFoco(rtxtbox1, true);
        }
    });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { Localiza(ConsultaInventario::Primero); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { Localiza(ConsultaInventario::Anterior); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { Localiza(ConsultaInventario::Siguiente); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { Localiza(ConsultaInventario::Ultimo); });
    connect(BtnBarra1, &BtnBarra::btnLOCALIZARClick, this, [this] { MenuModulo::PonFoco(rtxtbox1, true); });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] { MenuModulo::PonFoco(rtxtbox1, true); });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] { Administracion::CierraVentana(this); });
    // Until a product has been found there is no kardex to print, and the click does nothing.
    connect(SBOTON1, &chameleonButton::Click, this, [this] {
        if (!consulta.codigo.isEmpty()) ConReloj([this] { consulta.ImprimeKardex(); });
    });
    // The boxes are editable, so currentTextChanged comes with typed characters as well as with a
    // choice from the list, and muestra reads the product again. While codigo is empty nothing is
    // read.
    for (QComboBox* c : {Combo1, Combo2})
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!consulta.codigo.isEmpty()) muestra();
        });
    LimpiaPantalla();
}

bool ConsultaINV::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == rtxtbox1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Both keys open the same lookup. Returning true ends the key here, so neither the box nor
        // the base class sees it.
        if (tecla == Qt::Key_F2 || tecla == Qt::Key_F3) {
            busca();
            return true;
        }
    }
    return VentanaInventario::eventFilter(objeto, evento);
}

// Clears the figures but not the code box, whose text is passed on to the lookup. A chosen code
// goes through the same search as a typed one. An empty answer or "0" counts as no choice: the
// screen stays cleared and the focus returns to the box.
void ConsultaINV::busca()
{
    LimpiaPantalla();
    saltaSalida_ = true;
    const QString codigo = Localizar::Elige(this, BusquedaProducto(), rtxtbox1->text());
    saltaSalida_ = false;
    if (codigo.isEmpty() || codigo == u"0") {
        MenuModulo::PonFoco(rtxtbox1, true);
        return;
    }
    rtxtbox1->setText(codigo);
    Localiza(ConsultaInventario::Tecleado);
}

// The code box, the lookup and the browsing buttons all come through here. The search must go
// first, because muestra reads the product that consulta has found. When there is none the screen
// is not touched. The result tells of the search alone.
bool ConsultaINV::Localiza(int modo)
{
    bool encontrado = false;
    ConReloj([&] { encontrado = consulta.Localiza(modo, rtxtbox1->text()); });
    if (!encontrado) return false;
    muestra();
    return true;
}

// Blanks the figures and keeps the captions, as the grid loops start at row 1 and column 1. The
// code box keeps its text, and sLabel1[5] is left out because the number of products does not
// depend on the product shown.
void ConsultaINV::LimpiaPantalla()
{
    for (int i = 0; i < 5; ++i)
        sLabel1[size_t(i)]->clear();
    for (QLineEdit* e : sText3)
        if (e) e->clear();
    Fg2->clear();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 14; ++c)
            FG0->setTextMatrix(r, c, QString());
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 12; ++c)
            Fg->setTextMatrix(r, c, QString());
}

// Reads first and clears afterwards, so the figures on screen stay when ConReloj gives false.
// Combo1 sets the year of the stock grid and Combo2 that of the purchases' months; with the same
// year in both, one reading serves the two grids.
void ConsultaINV::muestra()
{
    ConsultaInventario::Datos d, compras;
    if (!ConReloj([&] {
            // toInt gives 0 for text that is no number, as when the year box has just been
            // emptied.
            d = consulta.Lee(Combo1->currentText().toInt());
            compras = Combo2->currentText() == Combo1->currentText() ? d : consulta.Lee(Combo2->currentText().toInt());
        }))
        return;
    LimpiaPantalla();
    rtxtbox1->setText(d.codigo);
    sLabel1[0]->setText(d.descripcion);
    sLabel1[2]->setText(d.maximo.toString());
    sLabel1[3]->setText(d.minimo.toString());
    sLabel1[4]->setText(d.reorden.toString());
    sText3[7]->setText(QStringLiteral("0.00"));
    sLabel1[5]->setText(printmask::formatoNumero(Decimal(ConsultaInventario::CuentaProductos()), u"###,###,###"));
    // Without a position the description, the limits and the number of products stay filled, and
    // the stock, the costs, the grids and the tree remain blank from LimpiaPantalla.
    if (!d.conPosicion) return;
    sLabel1[1]->setText(d.existencia.toString());
    sText3[0]->setText(d.costoPromedio);
    sText3[1]->setText(d.costoUltimaCompra);
    sText3[5]->setText(d.fechaUltimaCompra);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 2; ++c)
            FG0->setTextMatrix(r, c, d.compras[size_t(r)][size_t(c)]);
        // The months come from the reading for Combo2's year.
        for (int c = 3; c <= 14; ++c)
            FG0->setTextMatrix(r, c, compras.compras[size_t(r)][size_t(c)]);
    }
    for (int r = 1; r <= 7; ++r)
        for (int m = 1; m <= 12; ++m)
            Fg->setTextMatrix(r, m, d.inventario[size_t(r)][size_t(m)]);
    // The tree grows from a flat list: level 1 opens a supplier, level 2 a receipt under the
    // latest supplier, and other levels a detail under the latest receipt. The list must give a
    // parent before its children; a row with no parent seen so far goes to the root.
    QTreeWidgetItem* proveedor = nullptr;
    QTreeWidgetItem* recibo = nullptr;
    for (const ConsultaInventario::Proveedor& p : d.proveedores) {
        QStringList textos;
        for (const QString& t : p.columnas)
            textos << t;
        QTreeWidgetItem* item = nullptr;
        if (p.nivel == 1) {
            // Creating the item with a parent adds it to the tree, which owns it from then on;
            // Fg2->clear() in LimpiaPantalla deletes it together with its children.
            item = proveedor = new QTreeWidgetItem(Fg2, textos);
            item->setIcon(0, Administracion::Icono(QStringLiteral("USUARIO")));
            QFont f = item->font(0);
            f.setBold(true);
            for (int c : {0, 3, 4})
                item->setFont(c, f);
            item->setExpanded(true);
        } else if (p.nivel == 2) {
            item = recibo = new QTreeWidgetItem(proveedor ? proveedor : Fg2->invisibleRootItem(), textos);
            item->setIcon(0, Administracion::Icono(QStringLiteral("MENU")));
        } else if (!p.columnas[0].isEmpty()) {
            // Detail rows with an empty first column do not get this far and are left out of the
            // tree.
            item = new QTreeWidgetItem(recibo ? recibo : Fg2->invisibleRootItem(), textos);
            item->setIcon(0, Administracion::Icono(QStringLiteral("SINIMAGEN")));
        }
    }
    Fg2->expandAll();
}

} // namespace talvero::Inventario
