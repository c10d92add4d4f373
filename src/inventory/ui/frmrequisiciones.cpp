// frmRequisicionesNueva: the window "REQUISICIONES de ALMACEN" (menu Inventario5, SolMat4).
// frmREQUISICIONES: the window "REQUISICIONES de ALMACEN" (menu Inventario5, SolMat4).
#include "inventory/ui/frmrequisiciones.h"

#include "controls/ui/btnbarra.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"
#include "inventory/ui/controlesventana.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

using namespace rqa;

using ventanas::Etiqueta;
using ventanas::Nombre;

// The order of the steps matters: construye makes the controls, the logic is then created on the
// window and its grid, conecta takes a reference to that logic, and termina closes the sequence.
// Moving conecta ahead of make_unique would dereference a null logica_, and moving it ahead of
// construye would connect null boxes.
VentanaRequisiciones::VentanaRequisiciones(const VarianteRequisicion& variante, QWidget* parent)
    : VentanaAlmacenDe<Requisicion>(parent)
{
    setObjectName(variante.ventana);
    setWindowTitle(Requisicion::kTitulo);
    setProperty("HelpContextID", 8125);
    construye(variante);
    logica_ = std::make_unique<Requisicion>(variante, *this, rejilla(), *this);
    conecta();
    termina();
}

VentanaRequisiciones::~VentanaRequisiciones() = default;

// A failed Carga of the logic returns false at once, so neither the account box's length nor the
// folio box is prepared. On success the result is true.
bool VentanaRequisiciones::AlCargar()
{
    if (!logica_->Carga()) return false;
    // The major account box takes as many characters as the first level of the accounts has. With
    // no levels loaded it falls back to 4, the same length construye gave it.
    txtCuentaMAYOR->setMaxLength(gNivelesCuenta.value(0, 4));
    alCargar(stxtCES.at(rqa::kFolio));
    return true;
}

// Creates the controls that conecta later wires, so each pointer used there has to be set here.
// The one exception is the pair of direction buttons, which depends on the variant.
void VentanaRequisiciones::construye(const VarianteRequisicion& v)
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(5);

    // The list is indexed by the rqa constants and not by order of creation. Slots 4 and 5 stay
    // null, so code that walks the list must test for null or name its indices, as conecta does.
    stxtCES = QList<sText*>(8, nullptr);
    stxtCES[rqa::kTipo] = caja(rqa::stxtCES(rqa::kTipo), 3, QString(), 1);
    stxtCES[rqa::kDestino] =
        caja(rqa::stxtCES(rqa::kDestino), 4,
             QStringLiteral("Clave del Tipo de Destino:  de 1 a 999. Catálogo <F2> Alfabético  <F3> "
                            "Numérico."),
             1);
    stxtCES[rqa::kAlmacen] =
        caja(rqa::stxtCES(rqa::kAlmacen), 4,
             QStringLiteral("Clave del Almacén a Afectar: Numérico de 1 a 999. Catálogo <F2> Alfabético  "
                            "<F3> Numérico."),
             1);
    stxtCES[rqa::kRecibe] =
        caja(rqa::stxtCES(rqa::kRecibe), 100, QStringLiteral("Observaciones: Hasta 100 caracteres."));
    stxtCES[rqa::kFolio] = caja(rqa::stxtCES(rqa::kFolio), 7, QStringLiteral("Indique el folio de la REQUISICION"), 1);
    stxtCES[rqa::kFecha] = caja(rqa::stxtCES(rqa::kFecha), 10, QStringLiteral("Indique la fecha de la REQUISICION"));
    for (int i : {int(rqa::kTipo), int(rqa::kDestino), int(rqa::kAlmacen), int(rqa::kFolio)})
        stxtCES.at(i)->setMaximumWidth(80);
    stxtCES.at(rqa::kFecha)->setMaximumWidth(100);
    slblCES = {Nombre(this, rqa::slblCES(0)), Nombre(this, rqa::slblCES(1)), Nombre(this, rqa::slblCES(2))};

    // ---- Direction, movement type, folio, date, marks ----
    auto* arriba = new QHBoxLayout;
    // Without entradasYSalidas neither button is made and both pointers stay null. conecta tests
    // OptEntradas before it wires the pair; other uses need the same test.
    if (v.entradasYSalidas) {
        OptSalidas = new QRadioButton(QStringLiteral("Salidas"), this);
        OptSalidas->setObjectName(rqa::OptSalidas);
        OptEntradas = new QRadioButton(QStringLiteral("Entradas"), this);
        OptEntradas->setObjectName(rqa::OptEntradas);
        // Salidas is the opening direction, which agrees with the text "Tipo de Salida:" given to
        // the label below. The clicked signal does not fire for setChecked, so this line would not
        // run TipoMovimiento_Click even if the button were already wired.
        OptSalidas->setChecked(true);
        arriba->addWidget(OptSalidas);
        arriba->addWidget(OptEntradas);
        arriba->addSpacing(10);
    }
    arriba->addWidget(Etiqueta(QStringLiteral("Tipo de Salida:"), this, lblTipoMovimiento));
    arriba->addWidget(stxtCES.at(rqa::kTipo));
    arriba->addWidget(slblCES.at(0), 1);
    arriba->addSpacing(10);
    arriba->addWidget(Etiqueta(QStringLiteral("Folio:"), this));
    arriba->addWidget(stxtCES.at(rqa::kFolio));
    arriba->addWidget(Etiqueta(QStringLiteral("Fecha:"), this));
    arriba->addWidget(stxtCES.at(rqa::kFecha));
    MensajeALTA = ventanas::Marca(QStringLiteral("ALTA DE DOCUMENTO"), rqa::MensajeALTA, "#B00000", this);
    MensajeACTUALIZADA = ventanas::Marca(QStringLiteral("ACTUALIZADA"), rqa::MensajeACTUALIZADA, "#006000", this);
    MensajeBAJA = ventanas::Marca(QStringLiteral("DADO DE BAJA"), rqa::MensajeBAJA, "#B00000", this);
    arriba->addWidget(MensajeALTA);
    arriba->addWidget(MensajeACTUALIZADA);
    arriba->addWidget(MensajeBAJA);
    raiz->addLayout(arriba);

    // ---- Destination, warehouse, area, receiver, accounts, numbers: two fields to a row ----
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    txtClaveDire = caja(rqa::txtClaveDire, 4, QStringLiteral("Clave de la dirección de área, de 1 a 9999."), 1);
    txtClaveDepa = caja(rqa::txtClaveDepa, 6, QStringLiteral("Clave del  Departamento"), 1);
    txtCuentaMAYOR =
        caja(rqa::txtCuentaMAYOR, 4, QStringLiteral("Cuenta de mayor del catálogo de contabilidad, 4 posiciones."), 1);
    txtReferencia = caja(rqa::txtReferencia, 15, QString());
    txtOrdenCompra = caja(rqa::txtOrdenCompra, 15, QString(), 1);
    for (sText* c : {txtClaveDire, txtClaveDepa, txtCuentaMAYOR})
        c->setMaximumWidth(80);
    txtClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        nullptr, QStringLiteral("Catálogo de DIRECCIONES"));
    // GEN_DirecDepa serves both catalogues. A row with DYD_ClaveDepa = 0 is a direction, so
    // without this filter the departments would be offered here too. The department box gets no
    // filter at this point; FiltraCatalogo can set one later by the control's name.
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveDepa->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 6},
        nullptr, QStringLiteral("Catálogo de DEPARTAMENTOS"));
    // Places one label, its box and an optional description in half a row of the grid. Each half
    // takes three columns: mitad 0 uses columns 0, 1 and 2; mitad 1 gives k = 3 and uses 3, 4 and
    // 5. A null d leaves the third column empty.
    auto campo = [&](int fila, int mitad, const QString& texto, QWidget* c, QWidget* d, const QString& objeto = {}) {
        const int k = mitad * 3;
        g->addWidget(Etiqueta(texto, this, objeto), fila, k);
        g->addWidget(c, fila, k + 1);
        if (d) g->addWidget(d, fila, k + 2);
    };
    campo(0, 0, QStringLiteral("Clave DESTINO"), stxtCES.at(rqa::kDestino), slblCES.at(1));
    campo(0, 1, QStringLiteral("Almacén"), stxtCES.at(rqa::kAlmacen), slblCES.at(2));
    campo(1, 0, QStringLiteral("Area/Dirección"), txtClaveDire, Nombre(this, lblNomTitDire));
    campo(1, 1, QStringLiteral("Departamento"), txtClaveDepa, Nombre(this, lblNomTitDepa));
    g->addWidget(Etiqueta(QStringLiteral("Recibe:"), this), 2, 0);
    g->addWidget(stxtCES.at(rqa::kRecibe), 2, 1, 1, 2);
    auto* contable = new QHBoxLayout;
    contable->addWidget(Etiqueta(QStringLiteral("Cuenta de Mayor"), this, lblCuentaMAYOR));
    contable->addWidget(txtCuentaMAYOR);
    contable->addSpacing(6);
    contable->addWidget(Etiqueta(QStringLiteral("Centro de Costo"), this, lblCentroCosto));
    auto* centro = new QLineEdit(this);
    // Only the first segment of the cost centre is made here. CreaCajasCentroCosto starts from
    // this box and adds the others once the mask is known, so the list must hold this one before
    // that call.
    centro->setObjectName(rqa::txtCentrodeCostos(0));
    centro->setMaximumWidth(40);
    contable->addWidget(centro);
    txtCentrodeCostos = {centro};
    contable->addWidget(Nombre(this, lblNOMCTAS), 1);
    // The account, the cost centre boxes and the account's name share the right half of row 2,
    // columns 3 to 5. They sit in a layout of their own because they do not fit the label, box and
    // description pattern.
    g->addLayout(contable, 2, 3, 1, 3);
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(txtReferencia);
    numeros->addSpacing(10);
    numeros->addWidget(Etiqueta(QStringLiteral("No. Orden de Compra"), this));
    numeros->addWidget(txtOrdenCompra);
    g->addWidget(Etiqueta(QStringLiteral("No. Requisición"), this), 3, 0);
    g->addLayout(numeros, 3, 1, 1, 2);
    ChReqNoProcesadas = new QCheckBox(QStringLiteral("Tomar en cuenta requisiciones no procesadas"), this);
    ChReqNoProcesadas->setObjectName(rqa::ChReqNoProcesadas);
    g->addWidget(ChReqNoProcesadas, 3, 3, 1, 3);
    // Columns 2 and 5 hold the descriptions in each half, so extra window width goes to them and
    // the key boxes keep their size.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
    raiz->addLayout(g);

    // ---- The lines, and the stock per warehouse beside them (new window) ----
    raiz->addLayout(lineas(true), 1);
    raiz->addLayout(pie(QString()));
    raiz->addWidget(BtnBarra1);
}

// The lambdas keep a reference to the object logica_ owns. Replacing logica_ after this point
// would leave them pointing at a destroyed object.
void VentanaRequisiciones::conecta()
{
    Requisicion& l = *logica_;
    conectaCajas(l, stxtCES, {rqa::kTipo, rqa::kDestino, rqa::kAlmacen, rqa::kRecibe, rqa::kFolio, rqa::kFecha},
                 rqa::kAlmacen, rqa::kFolio);
    if (OptEntradas) {
        // The buttons use clicked and not toggled: a change of direction toggles both buttons,
        // which would call the logic twice, and a setChecked from code would call it as well.
        connect(OptEntradas, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(true); });
        connect(OptSalidas, &QRadioButton::clicked, this, [&l] { l.TipoMovimiento_Click(false); });
    }
    connect(txtClaveDire, &sText::Validar, this, [&l](int, bool& cancelar) { l.txtClaveDire_Validar(cancelar); });
    // The last key pressed in the box goes along to the logic, so the routine can tell how the
    // user left the field.
    connect(txtClaveDire, &sText::LostFocus, this,
            [this, &l] { l.txtClaveDire_LostFocus(txtClaveDire->UltimaTecla()); });
    connect(txtClaveDepa, &sText::GotFocus, this, [&l] { l.txtClaveDepa_GotFocus(); });
    connect(txtClaveDepa, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtClaveDepa_Validar(cancelar, txtClaveDepa->UltimaTecla()); });
    connect(txtClaveDepa, &sText::LostFocus, this, [&l] { l.txtClaveDepa_LostFocus(); });
    connect(txtCuentaMAYOR, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtCuentaMAYOR_Validar(cancelar, txtCuentaMAYOR->UltimaTecla()); });
    connect(txtCuentaMAYOR, &sText::Modificado, this, [&l] { l.txtCuentaMAYOR_Cambio(); });
    connect(txtReferencia, &sText::Modificado, this, [&l] { l.txtReferencia_Cambio(); });
    connect(txtOrdenCompra, &sText::Modificado, this, [&l] { l.txtOrdenCompra_Cambio(); });
    connect(txtOrdenCompra, &sText::LostFocus, this, [&l] { l.txtOrdenCompra_LostFocus(); });
    // Box 0 is wired here, once. The boxes added later are wired by CreaCajasCentroCosto, which
    // for that reason starts at 1.
    conectaCentroCosto(txtCentrodeCostos.first(), 0);
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [&l] { l.btnIMPRIMIR_Click(); });
    connect(btnPROCESAR, &QPushButton::clicked, this, [&l] { l.ProcesarRequisicion(); });
}

// Gives a plain QLineEdit the change and lost-focus events that an sText has of its own. The index
// is captured by value, so it has to be the box's position in txtCentrodeCostos.
void VentanaRequisiciones::conectaCentroCosto(QLineEdit* caja, int indice)
{
    // Qt emits editingFinished both on Enter and when the focus leaves, so the lambda has to tell
    // the two apart and avoid handling one edit twice.
    connect(caja, &QLineEdit::editingFinished, this, [this, caja, indice] {
        // The modified flag is raised by the user's typing and lowered by setText. A visit without
        // typing, or a text written by the program, therefore runs neither routine.
        if (!caja->isModified()) return;
        // The flag is lowered before the logic is called. If the routine moves the focus, the
        // editingFinished that follows finds the flag down and returns, so the change is not
        // handled again.
        caja->setModified(false);
        logica_->txtCentrodeCostos_Cambio(indice);
        // On Enter the box may still hold the focus, and then only the change is reported.
        if (!caja->hasFocus()) logica_->txtCentrodeCostos_LostFocus(indice);
    });
}

// ---- What the logic asks of the window ------------------------------------------------------------

int VentanaRequisiciones::CreaCajasCentroCosto(const QString& mascara)
{
    // The helper receives a list holding just the existing first box and extends it according to
    // the mask. The result is the number of boxes, at least the one already there.
    QList<QLineEdit*> cajas{txtCentrodeCostos.first()};
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, cajas, 0, siguiente);
    for (int i = 1; i < cajas.size(); ++i) {
        // The name carries the position in the list, and the same number goes to the logic with
        // the box's events. Name, position and index must stay equal.
        cajas.at(i)->setObjectName(rqa::txtCentrodeCostos(i));
        conectaCentroCosto(cajas.at(i), i);
    }
    txtCentrodeCostos = cajas;
    return int(cajas.size());
}

// The control is looked up by its object name. If it does not exist, or is not an sText, the cast
// gives null and the request has no effect. The call is qualified because the parameter named
// control hides the method of that name.
void VentanaRequisiciones::FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores)
{
    if (auto* c = qobject_cast<sText*>(VentanaDocumento::control(control))) c->setFiltro(filtro, valores);
}

// ---- The two windows -------------------------------------------------------------------------------

frmREQUISICIONES::frmREQUISICIONES(QWidget* parent) : VentanaRequisiciones(VarianteRequisicion::Clasica(), parent) {}

// Nothing but the variant's row separates this window from frmREQUISICIONES. A difference in
// controls belongs in that row and is read by construye.
frmRequisicionesNueva::frmRequisicionesNueva(QWidget* parent)
    : VentanaRequisiciones(VarianteRequisicion::Nueva(), parent)
{
}

} // namespace talvero
