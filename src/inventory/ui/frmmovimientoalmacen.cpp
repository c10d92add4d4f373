// frmOtrasEntradasSalidas: the window "Otras Entradas/Salidas" (menu Inventario7).
// frmDEVREQUISICIONES: the window "DEVOLUCIÓN de REQUISICIONES al ALMACEN" (menu Inventario6).
#include "inventory/ui/frmmovimientoalmacen.h"

#include "controls/ui/btnbarra.h"
#include "core/platform/ui/grid.h"
#include "inventory/ui/controlesventana.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using namespace mva;
using ventanas::Etiqueta;
using ventanas::Nombre;

// Builds one warehouse movement window whose variant decides titles, hints and which controls
// exist; the two classes at the end only choose that variant. The constructor's order matters:
// construye() makes the controls, the logic is created over them, conecta() needs both, and
// termina() closes the setup. Afterwards the grid's and the boxes' events go to the logic, while
// the window itself keeps the grid's hints and the colour of its cursor.
VentanaMovimientoAlmacen::VentanaMovimientoAlmacen(const VarianteMovimiento& variante, QWidget* parent)
    : VentanaAlmacenDe<MovimientoAlmacen>(parent)
{
    setObjectName(variante.ventana);
    setWindowTitle(variante.titulo);
    setProperty("HelpContextID", variante.helpContext);
    construye(variante);
    logica_ = std::make_unique<MovimientoAlmacen>(variante, *this, rejilla(), *this);
    conecta();
    termina();
}

VentanaMovimientoAlmacen::~VentanaMovimientoAlmacen() = default;

// A failed load returns before alCargar() is given the folio box, so that step runs only for a
// window that is going to open.
bool VentanaMovimientoAlmacen::AlCargar()
{
    if (!logica_->Carga()) return false;
    alCargar(stxtCES.at(mva::kFolio));
    return true;
}

// Makes the header boxes from a table first and places them afterwards, since their order on
// screen differs from the table's. The flag dev picks the wording and adds the requisition, area
// and account rows.
void VentanaMovimientoAlmacen::construye(const VarianteMovimiento& v)
{
    const bool dev = v.esDevolucion();
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(5);
    auto* titulo = Etiqueta(v.titulo, this, QStringLiteral("NewSkin1"));
    titulo->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 13pt; color: #1F3A68; }"));
    raiz->addWidget(titulo);

    // The header boxes in their order: the box, its length, its hint in another movement and in
    // a return (none: no hint), and whether it takes digits only.
    struct CajaEncabezado {
        // indice is the position in stxtCES, and largo is the length handed to caja().
        int indice, largo;
        const char* pistaMovimiento;
        const char* pistaDevolucion;
        int edicion;
    };
    static const CajaEncabezado kCajas[] = {
        {mva::kTipo, 3, "Clave del formato: de 1 a 999. Catálogo <F2> Alfabético  <F3> Numérico.", nullptr, 1},
        {mva::kOrigen, 4,
         "Clave del Tipo de Origen/Destino: Numerico de 1 a 999. Catálogo <F2> Alfabético  <F3> Numérico.", nullptr, 1},
        {mva::kAlmacen, 4, "Clave del Almacen a Afectar: Numerico de 1 a 999. Catálogo <F2> Alfabético  <F3> Numérico.",
         nullptr, 1},
        {mva::kObservaciones, 100, "Observaciones: Hasta 100 caracteres.", "Observaciones: Hasta 100 caracteres.", 0},
        {mva::kFolio, 7, "Indique el folio de la Entrada / Salida", "Indique el folio de la DEVOLUCION", 1},
        {mva::kFecha, 10, "Indique la fecha de la Entrada / Salida", "Indique la fecha de la DEVOLUCION", 0},
    };
    // Eight empty places are made first so that each box can be stored by its index in whatever
    // order the table has. The table fills six of them and the other two stay null, so code that
    // walks the whole list must test each pointer.
    stxtCES = QList<sText*>(8, nullptr);
    // A null hint needs no special case, because QString::fromUtf8(nullptr) gives an empty string.
    // In a return, for example, the kTipo box gets length 3, no hint and digits only, while kFolio
    // gets its return text.
    for (const CajaEncabezado& k : kCajas)
        stxtCES[k.indice] = caja(mva::stxtCES(k.indice), k.largo,
                                 QString::fromUtf8(dev ? k.pistaDevolucion : k.pistaMovimiento), k.edicion);
    for (int i : {int(mva::kTipo), int(mva::kOrigen), int(mva::kAlmacen), int(mva::kFolio)})
        stxtCES.at(i)->setMaximumWidth(80);
    stxtCES.at(mva::kFecha)->setMaximumWidth(100);

    // ---- Kind, movement type, folio, date, marks ----
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Etiqueta(QStringLiteral("Tipo de Movimiento:"), this));
    opcENTRADA = new QRadioButton(QStringLiteral("Entradas"), this);
    opcENTRADA->setObjectName(mva::opcENTRADA);
    opcSALIDA = new QRadioButton(QStringLiteral("Salidas"), this);
    opcSALIDA->setObjectName(mva::opcSALIDA);
    // Entradas is the starting kind. The two buttons exclude each other because they share a
    // parent, and setChecked() emits no clicked(), so setting it here does not count as a choice
    // by the user.
    opcENTRADA->setChecked(true);
    for (QRadioButton* o : {opcENTRADA, opcSALIDA}) {
        o->setAutoFillBackground(true);
        // Choosing the kind empties the movement type box: its blank value is no reason to
        // refuse the choice.
        sText::NoCausaValidacion(o);
    }
    arriba->addWidget(opcENTRADA);
    arriba->addWidget(opcSALIDA);
    arriba->addSpacing(10);
    arriba->addWidget(Etiqueta(QStringLiteral("Tipo E/S:"), this, slabel1));
    arriba->addWidget(stxtCES.at(mva::kTipo));
    // The stretch of 1 lets the type's name take the width left over in this row.
    arriba->addWidget(Nombre(this, mva::slblCES(mva::kTipo)), 1);
    arriba->addSpacing(10);
    auto* etFolio = Etiqueta(QStringLiteral("Folio:"), this, QStringLiteral("Label3"));
    auto* etFecha = Etiqueta(QStringLiteral("Fecha:"), this, QStringLiteral("Label4"));
    if (!dev) {
        etFolio->setToolTip(QStringLiteral("Número del consecutivo de la SOLICITUD de MATERIALES y SERVICIOS"));
        etFecha->setToolTip(QStringLiteral("Es la fecha del día que se REGISTRA LA SOLICITUD en el sistema."));
    }
    arriba->addWidget(etFolio);
    arriba->addWidget(stxtCES.at(mva::kFolio));
    arriba->addWidget(etFecha);
    arriba->addWidget(stxtCES.at(mva::kFecha));
    arriba->addWidget(ventanas::Marca(QStringLiteral("ALTA DE DOCUMENTO"), mva::MensajeALTA, "#B00000", this));
    arriba->addWidget(ventanas::Marca(QStringLiteral("ACTUALIZADA"), mva::MensajeACTUALIZADA, "#006000", this));
    arriba->addWidget(ventanas::Marca(QStringLiteral("DADO DE BAJA"), mva::MensajeBAJA, "#B00000", this));
    raiz->addLayout(arriba);

    // ---- Origin, warehouse, observations; a return's requisition, area and accounts ----
    auto* g = new QGridLayout;
    // The grid has six columns, two groups of label, box and name. Columns 2 and 5, which hold the
    // names, receive the spare width further down.
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(
        Etiqueta(dev ? QStringLiteral("Clave ORIGEN") : QStringLiteral("Tipo de Origen/Destino:"), this, lblOrigen), 0,
        0);
    g->addWidget(stxtCES.at(mva::kOrigen), 0, 1);
    g->addWidget(Nombre(this, mva::slblCES(mva::kOrigen)), 0, 2);
    g->addWidget(
        Etiqueta(dev ? QStringLiteral("Almacén") : QStringLiteral("A l m a c é n:"), this, QStringLiteral("Label6(2)")),
        0, 3);
    g->addWidget(stxtCES.at(mva::kAlmacen), 0, 4);
    g->addWidget(Nombre(this, mva::slblCES(mva::kAlmacen)), 0, 5);
    g->addWidget(Etiqueta(QStringLiteral("Observaciones:"), this, QStringLiteral("Label6(3)")), 1, 0);
    // Spans one row and five columns, 1 to 5, so the observations run beneath both groups.
    g->addWidget(stxtCES.at(mva::kObservaciones), 1, 1, 1, 5);
    // These controls exist only in a return, so code shared by both variants must test
    // txtFolREQUISICION before using it, as conecta() does. The area, cost centre and account
    // boxes are kept in local variables only; their object names are what identifies them
    // afterwards.
    if (dev) {
        txtFolREQUISICION =
            caja(mva::txtFolREQUISICION, 7,
                 QStringLiteral("Indique el folio de la REQUISICION de la que va a hacer la DEVOLUCION"), 1);
        txtFolREQUISICION->setMaximumWidth(80);
        auto* req = new QHBoxLayout;
        req->addWidget(Etiqueta(QStringLiteral("FOLIO DE LA REQUISICION A LA QUE PERTENECE LA DEVOLUCION"), this,
                                QStringLiteral("Label6(0)")));
        req->addSpacing(6);
        req->addWidget(txtFolREQUISICION);
        req->addStretch();
        g->addLayout(req, 2, 0, 1, 6);
        auto* dire = caja(mva::txtClaveDire, 4, QString(), 1);
        auto* depa = caja(mva::txtClaveDepa, 10, QString(), 1);
        auto* mayor = caja(mva::txtCuentaMAYOR, 4, QString(), 1);
        auto* centro = new QLineEdit(this);
        centro->setObjectName(mva::txtCentrodeCostos(0));
        for (QWidget* w : std::initializer_list<QWidget*>{dire, depa, mayor})
            w->setMaximumWidth(80);
        centro->setMaximumWidth(140);
        g->addWidget(Etiqueta(QStringLiteral("Area/Dirección"), this, QStringLiteral("Label7")), 3, 0);
        g->addWidget(dire, 3, 1);
        g->addWidget(Nombre(this, lblNomTitDire), 3, 2);
        g->addWidget(Etiqueta(QStringLiteral("Centro Costo"), this, QStringLiteral("Label8")), 3, 3);
        g->addWidget(depa, 3, 4);
        g->addWidget(Nombre(this, lblNomTitDepa), 3, 5);
        g->addWidget(Etiqueta(QStringLiteral("Cuenta de Mayor"), this, QStringLiteral("Label5")), 4, 0);
        g->addWidget(mayor, 4, 1);
        auto* cc = new QHBoxLayout;
        cc->addWidget(Etiqueta(QStringLiteral("Centro de Costo"), this, QStringLiteral("Label11")));
        cc->addWidget(centro);
        cc->addStretch();
        g->addLayout(cc, 4, 3, 1, 3);
    }
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
    raiz->addLayout(g);

    // ---- The lines, and the stock per warehouse beside them (other movements) ----
    raiz->addLayout(lineas(v.existenciasPorAlmacen), 1);
    preparaRejilla();
    raiz->addLayout(pie(QStringLiteral("sLabel7")));
    raiz->addWidget(BtnBarra1);
}

namespace {

// Kept in one place because preparaRejilla() sets it at the start, on a key press and whenever the
// mouse is not over a description.
const QString kAyudaRejilla = QStringLiteral("Oprima la tecla <Tab> para salir de la captura de producto, <Supr> para "
                                             "suprimir un renglon, <Ins> para insertar un renglon.");

} // namespace

// The grid's hints: the keys while typing, a row's description where the mouse rests on it.
void VentanaMovimientoAlmacen::preparaRejilla()
{
    FG->setToolTipText(kAyudaRejilla);
    // The selection starts in the grid's base colour, so no cell looks chosen until
    // RejillaRecibeFoco() paints it green.
    FG->setBackColorSel(FG->palette().base().color());
    // A key press brings the key help back, replacing a description left by the mouse.
    connect(FG, &FlexGrid::KeyDown, this, [this](int&, int) { FG->setToolTipText(kAyudaRejilla); });
    // Column 1 holds the description and row 0 is the heading. Over row 3, column 1, with text in
    // it, the hint is that text; over row 0, another column or a blank cell it is the key help.
    // The trim serves only the test: the text is shown as stored.
    connect(FG, &FlexGrid::MouseMove, this, [this](int r, int k) {
        FG->setToolTipText(k == 1 && r >= 1 && !FG->TextMatrix(r, 1).trimmed().isEmpty() ? FG->TextMatrix(r, 1)
                                                                                         : kAyudaRejilla);
    });
}

// The cursor's cell shows green with black text while the grid has the focus, and in the grid's
// own colours when it has not.
void VentanaMovimientoAlmacen::RejillaRecibeFoco()
{
    FG->setBackColorSel(QColor(0, 255, 0));
    // Runs each time the grid gains the focus, not only on the first entry.
    logica_->ValidaCuerpoCompleto();
}

void VentanaMovimientoAlmacen::DespuesDeCambiarCelda(int ra, int ca, int r, int c)
{
    // The logic may move the cursor again from inside this call, so r and c can be out of date
    // once it returns.
    logica_->CambioDeCelda(ra, ca, r, c);
    // Where the logic moved the cursor on, the selection (the painted cursor) follows once the
    // grid has finished its own move.
    QTimer::singleShot(0, FG, [g = FG] {
        // The current cell is read when the timer fires, not taken from r and c: if the grid moved
        // to column 2 and the logic went on to column 4, column 4 is selected. With no current
        // cell nothing is done. FG is also the timer's context, so the call is dropped if the grid
        // is destroyed first.
        if (g->currentIndex().isValid())
            g->selectionModel()->select(g->currentIndex(), QItemSelectionModel::ClearAndSelect);
    });
}

void VentanaMovimientoAlmacen::RejillaPierdeFoco()
{
    // Undoes the green set on entry; the current cell itself does not change.
    FG->setBackColorSel(FG->palette().base().color());
}

// Must run after the logic exists, because each lambda keeps a reference to the object logica_
// owns; replacing that object later would leave them pointing at a destroyed one.
void VentanaMovimientoAlmacen::conecta()
{
    MovimientoAlmacen& l = *logica_;
    // The boxes are named one by one because stxtCES also has places with no box.
    conectaCajas(l, stxtCES, {mva::kTipo, mva::kOrigen, mva::kAlmacen, mva::kObservaciones, mva::kFolio, mva::kFecha},
                 mva::kAlmacen, mva::kFolio);
    // The kind travels as a bool, true for Entradas and false for Salidas. As clicked() does not
    // follow setChecked(), the logic can mark either button without coming back here.
    connect(opcENTRADA, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(true); });
    connect(opcSALIDA, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(false); });
    // The box is there only in a return. Its cancelar goes by reference, so the logic can refuse
    // to let the user leave the requisition's folio.
    if (txtFolREQUISICION)
        connect(txtFolREQUISICION, &sText::Validar, this,
                [&l](int, bool& cancelar) { l.txtFolREQUISICION_Validar(cancelar); });
    // The character is passed by reference, so the logic can change it before the cell editor
    // takes it; the row and column are not forwarded.
    connect(FG, &FlexGrid::KeyPressEdit, this, [&l](int, int, int& caracter) { l.CaracterEnEdicion(caracter); });
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [&l] { l.btnIMPRIMIR_Click(); });
    connect(btnPROCESAR, &QPushButton::clicked, this, [&l] { l.btnPROCESAR_Click(); });
}

// Adds no behaviour of its own: what sets this window apart comes from the variant given to the
// base.
frmOtrasEntradasSalidas::frmOtrasEntradasSalidas(QWidget* parent)
    : VentanaMovimientoAlmacen(VarianteMovimiento::OtrasEntradasSalidas(), parent)
{
}

// Differs from the class above only in its variant, so a change in the shared base must be checked
// against both windows.
frmDEVREQUISICIONES::frmDEVREQUISICIONES(QWidget* parent)
    : VentanaMovimientoAlmacen(VarianteMovimiento::DevRequisiciones(), parent)
{
}

} // namespace talvero
