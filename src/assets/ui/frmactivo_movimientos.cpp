// frmActivo_Movimientos: the window "Movimiento de Activos" (menu Act6).
// frmActivo_Bodega: the window "Consulta de Bodega" (menu Act7).
#include "assets/ui/frmactivo_movimientos.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/vbkeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

using namespace MovimientosActivos;

namespace {

QLabel* rotuloMov(QWidget* padre, const QString& texto)
{
    // The parent owns the label and deletes it with itself; the layouts below only place it, so
    // nobody has to keep the pointer.
    return new QLabel(texto, padre);
}

} // namespace

// ---- frmActivo_Movimientos ------------------------------------------------------------------

frmActivo_Movimientos::frmActivo_Movimientos(QWidget* parent)
    : VentanaActivosMov(QStringLiteral("frmActivo_Movimientos"), QStringLiteral("Movimiento de Activos"), 9500,
                        {QStringLiteral("¿Deseas Salir de Movimientos de activos ?  "), vbOKCancel, vbOK}, parent)
{
    auto* datos = new QGroupBox(QStringLiteral("Datos del Activo"), this);
    txtClave = caja("txtClave", 8, true, QStringLiteral("Clave del Activo / F3 Buscar"));
    // No description label is given here, unlike for txtClasificacion further down: CargaClave()
    // writes lblDescripcion itself together with the rest of the asset's data.
    txtClave->setCatalogo(
        {QStringLiteral("INV_Activo"), QStringLiteral("ACT_Clave"), QStringLiteral("ACT_Descripcion"), true, 8},
        nullptr, QStringLiteral("INVENTARIOS"));
    txtClave->setFiltro(QStringLiteral("ACT_Eliminado = 0"));
    btnBuscaCLAVE = boton("btnBuscaCLAVE", QStringLiteral("..."), QStringLiteral("Buscar activo por clave"));
    btnBuscaCLAVE->setFixedSize(32, 24);
    // Enter goes from box to box; F3 in the box opens the same lookup.
    btnBuscaCLAVE->setFocusPolicy(Qt::NoFocus);
    txtInven = caja("txtInven", 10, false,
                    QStringLiteral("Número de inventario asignado al activo / F3 Buscar / Alfanumerico"));
    sText::EnMayusculas(txtInven);
    btnBuscaINV = boton("btnBuscaINV", QStringLiteral("..."), QStringLiteral("Buscar activo por número de inventario"));
    btnBuscaINV->setFixedSize(32, 24);
    btnBuscaINV->setFocusPolicy(Qt::NoFocus);
    lblDescripcion = etiqueta("lblDato(0)");
    lblUbicacion = etiqueta("lblDato(4)");
    lblClasificacionAct = etiqueta("lblDato(3)");
    lblFecha = new QLabel(this);
    lblFecha->setObjectName(QStringLiteral("lblDato(1)"));

    auto* g = new QGridLayout(datos);
    g->addWidget(rotuloMov(datos, QStringLiteral("Clave *")), 0, 0);
    g->addWidget(txtClave, 0, 1);
    g->addWidget(btnBuscaCLAVE, 0, 2);
    g->addWidget(rotuloMov(datos, QStringLiteral("No. de Inventario")), 0, 3);
    g->addWidget(txtInven, 0, 4);
    g->addWidget(btnBuscaINV, 0, 5);
    g->addWidget(lblFecha, 0, 6, Qt::AlignRight);
    g->addWidget(rotuloMov(datos, QStringLiteral("Descripción*")), 1, 0);
    g->addWidget(lblDescripcion, 1, 1, 1, 6);
    g->addWidget(rotuloMov(datos, QStringLiteral("Clasificacion")), 2, 0);
    g->addWidget(lblClasificacionAct, 2, 1, 1, 6);
    g->addWidget(rotuloMov(datos, QStringLiteral("Ubicación Actual")), 3, 0);
    g->addWidget(lblUbicacion, 3, 1, 1, 6);
    g->setColumnStretch(6, 1);

    auto* destino = new QGroupBox(QStringLiteral("Destino del Movimiento *"), this);
    grupoDestino_ = new QButtonGroup(this);
    const QString textos[3] = {QStringLiteral("&Almacén"), QStringLiteral("&Bodega"), QStringLiteral("&Otro: ")};
    for (int i = 0; i < 3; ++i) {
        optDestino[i] = new QRadioButton(textos[i], destino);
        optDestino[i]->setObjectName(QStringLiteral("optDestino(%1)").arg(i));
        // The index becomes the button's id, which idClicked hands to eligeDestino(), and
        // destino() casts the same index to Destino. The order of textos must keep matching both:
        // 0 warehouse, 1 storage, 2 another place.
        grupoDestino_->addButton(optDestino[i], i);
    }
    txtNuevaUbicacion = new QLineEdit(destino);
    txtNuevaUbicacion->setObjectName(QStringLiteral("txtNuevaUbicacion"));
    txtNuevaUbicacion->setMaxLength(50);
    txtNuevaUbicacion->setToolTip(QStringLiteral("Motivo, causa del movimiento"));
    chkClasificacion = new QCheckBox(QStringLiteral("&Clasificacion"), destino);
    chkClasificacion->setObjectName(QStringLiteral("chkClasificacion"));
    txtClasificacion = caja("txtClasificacion", 4, true, QStringLiteral("Nueva clasificación del activo"));
    lblClasificacion = etiqueta("lblClasificacion");
    txtClasificacion->setCatalogo(
        {QStringLiteral("INV_Clasificacion"), QStringLiteral("CLS_Clave"), QStringLiteral("CLS_Descripcion"), true, 4},
        lblClasificacion, QStringLiteral("CLASIFICACIONES"));
    txtObservaciones = new QLineEdit(destino);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setMaxLength(40);
    txtObservaciones->setToolTip(QStringLiteral("Motivo, causa del movimiento"));
    auto* d = new QGridLayout(destino);
    d->addWidget(optDestino[0], 0, 0);
    d->addWidget(optDestino[1], 0, 1);
    d->addWidget(optDestino[2], 0, 2);
    d->addWidget(txtNuevaUbicacion, 0, 3, 1, 2);
    d->addWidget(chkClasificacion, 1, 0);
    d->addWidget(txtClasificacion, 1, 1);
    d->addWidget(lblClasificacion, 1, 2, 1, 3);
    d->addWidget(rotuloMov(destino, QStringLiteral("Observaciones")), 2, 0);
    d->addWidget(txtObservaciones, 2, 1, 1, 4);
    d->setColumnStretch(4, 1);

    btnNuevo = boton("btnNuevo", QStringLiteral("&Nuevo"), QStringLiteral("Capturar Nuevo Novimiento"));
    btnGuardar = boton("btnGuardar", QStringLiteral("&Guardar"), QStringLiteral("Guardar Registro"));
    btnSalir = boton("btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Movimiento de Activos"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(rotuloMov(this, QStringLiteral("<* Requeridos >")));
    botones->addWidget(rotuloMov(this, QStringLiteral("< F3 Buscar >")));
    botones->addStretch();
    for (chameleonButton* b : {btnNuevo, btnGuardar, btnSalir})
        botones->addWidget(b);

    // FG comes from the base class and this window puts nothing in it. It is not added to the
    // layout either, so left visible it could lie over the other controls.
    FG->hide();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(datos);
    todo->addWidget(destino);
    todo->addStretch();
    todo->addLayout(botones);
    setMinimumSize(720, 360);
    // Wiring waits until all the controls exist: conecta() passes the member pointers to
    // connect(), and they are null until the lines above fill them.
    conecta();
    TerminaConstruccion();
}

// The lookup of the assets in the warehouse (not in storage), by key or by inventory number.
QString frmActivo_Movimientos::buscaEnAlmacen(bool porClave)
{
    LocalizarCampos c = CamposBuscaActivo(QStringLiteral("INVENTARIOS"), porClave, porClave ? 10 : 15);
    // Both conditions must hold: an asset with a row in INV_ActivoAlmacen and another in
    // INV_Bodega is left out of the list, since it is in storage.
    c.FldFiltro =
        QStringLiteral("ACT_Eliminado = 0 AND ACT_Clave IN (SELECT ACT_Clave FROM INV_ActivoAlmacen) AND ACT_Clave NOT "
                       "IN(SELECT ACT_Clave FROM INV_Bodega)");
    // The order uses whatever column CamposBuscaActivo() left in FldCve, so this line has to
    // follow that call and serves both lookups.
    c.OrderBy = c.FldCve + QStringLiteral(" ASC");
    return Localiza(c).trimmed();
}

void frmActivo_Movimientos::BuscaPorClave()
{
    const QString codigo = buscaEnAlmacen(true);
    // toLongLong() gives 0 for an empty or non-numeric text, so closing the lookup without a
    // choice leaves the window as it was.
    if (codigo.toLongLong() <= 0) return;
    txtClave->setText(codigo);
    // In this window each change the code makes to txtClave or txtInven is followed by
    // olvidaEntrada() for that box. Keep the two together when adding another.
    olvidaEntrada(txtClave);
    CargaClave();
}

void frmActivo_Movimientos::BuscaPorInventario()
{
    const QString codigo = buscaEnAlmacen(false);
    // Inventory numbers are alphanumeric, so the test is on the text. Converted as in
    // BuscaPorClave(), a number like "AB12" would become 0 and a good choice would be dropped.
    if (codigo.isEmpty() || codigo == QStringLiteral("0")) return;
    txtInven->setText(codigo);
    olvidaEntrada(txtInven);
    CargaInventario();
}

void frmActivo_Movimientos::conecta()
{
    alEntrar(txtClave, [this] { CargaClave(); });
    alEntrar(txtInven, [this] { CargaInventario(); });
    // F3 in either box opens its lookup, as the window's caption promises.
    buscaConF3(txtClave, btnBuscaCLAVE, txtInven, btnBuscaINV,
               [this](bool porClave) { porClave ? BuscaPorClave() : BuscaPorInventario(); });
    // idClicked comes from a click, not from setChecked(), so limpiaOpciones() can uncheck the
    // buttons without running eligeDestino().
    connect(grupoDestino_, &QButtonGroup::idClicked, this, [this](int i) { eligeDestino(i); });
    // toggled also fires when the code calls setChecked(), but only if the state really changes.
    // That is why limpiaActivo() and eligeDestino() call cambiaClasificacion() again themselves.
    connect(chkClasificacion, &QCheckBox::toggled, this, [this] { cambiaClasificacion(); });
    connect(txtClasificacion, &QLineEdit::textChanged, this, [this] {
        // For another place the reason stays locked until a classification is typed: an empty box
        // or "0" leaves it locked, "7" opens it. For the other two destinations eligeDestino() has
        // already opened it.
        if (optDestino[2]->isChecked() && MenuModulo::ValLargo(txtClasificacion->text().trimmed()) != 0)
            txtObservaciones->setEnabled(true);
    });
    // The save button follows the reason on each edit. Clearing a box that is already empty emits
    // no textChanged, so the button then keeps the state it had.
    connect(txtObservaciones, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnGuardar->setEnabled(ObservacionesValidas(t)); });
    connect(btnNuevo, &chameleonButton::Click, this, [this] { Nuevo(); });
    connect(btnGuardar, &chameleonButton::Click, this, [this] { Guardar(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Cierra(); });
}

bool frmActivo_Movimientos::AlAbrir()
{
    Nuevo();
    // This must follow Nuevo(): clearing a reason left in the box runs the textChanged handler,
    // which may set the button to another state.
    btnGuardar->setEnabled(true);
    return true;
}

void frmActivo_Movimientos::limpiaOpciones()
{
    // Qt does not let the checked button of an exclusive group be unchecked, so the group is made
    // non-exclusive for the loop and exclusive again after it. Without this the last destination
    // would stay chosen for the next asset.
    grupoDestino_->setExclusive(false);
    for (QRadioButton* o : optDestino)
        o->setChecked(false);
    grupoDestino_->setExclusive(true);
}

void frmActivo_Movimientos::limpiaActivo()
{
    // The key and inventory boxes are left alone, because CargaClave() calls this while they hold
    // the asset being loaded. Enabling the destination buttons, the classification check box and
    // the reason is also left to the callers.
    lblDescripcion->clear();
    lblClasificacionAct->clear();
    lblUbicacion->clear();
    txtNuevaUbicacion->clear();
    txtNuevaUbicacion->setEnabled(false);
    chkClasificacion->setChecked(false);
    // Needed although setChecked(false) is above: a box that was already unticked emits no
    // toggled. On the first opening this call is what disables txtClasificacion.
    cambiaClasificacion();
    limpiaOpciones();
    txtObservaciones->clear();
}

void frmActivo_Movimientos::Nuevo()
{
    limpiaActivo();
    txtClave->clear();
    txtInven->clear();
    olvidaEntrada(txtClave);
    olvidaEntrada(txtInven);
    // With no asset loaded there is nothing to move, so the destination, the classification and
    // the reason stay locked until CargaClave() succeeds.
    for (QWidget* w : std::initializer_list<QWidget*>{optDestino[0], optDestino[1], optDestino[2], chkClasificacion,
                                                      txtObservaciones})
        w->setEnabled(false);
    lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    enfoca(txtClave);
}

void frmActivo_Movimientos::CargaClave()
{
    // An empty key changes nothing: passing through the box without typing does not wipe an asset
    // already shown.
    if (txtClave->text().trimmed().isEmpty()) return;
    const ActivoMovible a = MovimientosActivos::CargaActivoMovible(MenuModulo::ValLargo(txtClave->text().trimmed()));
    // The old asset's data and the choices made for it go before the result is looked at, so
    // neither a failed load nor a new asset shows anything of the previous one.
    limpiaActivo();
    if (!a.cargado) {
        txtClave->clear();
        txtInven->clear();
        olvidaEntrada(txtClave);
        olvidaEntrada(txtInven);
        enfoca(txtClave);
    } else {
        // The inventory number is taken from the record and not from what was typed, so both boxes
        // name the same asset whichever of them started the load.
        txtInven->setText(a.inventario);
        olvidaEntrada(txtInven);
        lblDescripcion->setText(a.descripcion);
        lblClasificacionAct->setText(a.clasificacion);
        lblUbicacion->setText(a.ubicacion);
    }
    // The warehouse needs a second condition. For a loaded asset with almacenHabilitado false only
    // storage and another place can be chosen.
    optDestino[0]->setEnabled(a.cargado && a.almacenHabilitado);
    // The same loop unlocks on success and locks on failure. It opens the reason before a
    // destination is chosen; eligeDestino() locks it again when that is another place.
    for (QWidget* w : std::initializer_list<QWidget*>{optDestino[1], optDestino[2], chkClasificacion, txtObservaciones})
        w->setEnabled(a.cargado);
}

void frmActivo_Movimientos::CargaInventario()
{
    if (txtInven->text().trimmed().isEmpty()) return;
    // The inventory number is only translated to a key here; the loading itself is done by
    // CargaClave(), so both boxes share one path.
    const qint32 clave = MovimientosActivos::ClavePorInventario(txtInven->text());
    if (clave <= 0) {
        txtInven->clear();
        olvidaEntrada(txtInven);
        limpiaActivo();
        for (QWidget* w : std::initializer_list<QWidget*>{optDestino[0], optDestino[1], optDestino[2], chkClasificacion,
                                                          txtObservaciones})
            w->setEnabled(false);
        enfoca(txtInven);
        return;
    }
    // CargaClave() takes no argument and reads the key from txtClave, so the box must be filled
    // before the call. If that load fails, it empties both boxes.
    txtClave->setText(QString::number(clave));
    olvidaEntrada(txtClave);
    CargaClave();
}

void frmActivo_Movimientos::eligeDestino(int i)
{
    // A place typed for one destination does not carry over to another: the box is emptied on each
    // click and opens only for id 2.
    txtNuevaUbicacion->clear();
    txtNuevaUbicacion->setEnabled(i == 2);
    txtObservaciones->setEnabled(true);
    if (i == 0) {
        chkClasificacion->setChecked(false);
        // An asset going to the warehouse may only be given a usable classification; the third
        // destination uses the opposite condition, and storage sets no condition on
        // CLS_Utilizable.
        txtClasificacion->setFiltro(QStringLiteral("CLS_Utilizable = 1"));
    } else if (i == 1) {
        chkClasificacion->setChecked(false);
        txtClasificacion->setFiltro(QString());
    } else {
        // Another place is for an unusable asset: its new classification comes first.
        txtObservaciones->setEnabled(false);
        chkClasificacion->setChecked(true);
        txtClasificacion->setFiltro(QStringLiteral("CLS_Utilizable = 0"));
    }
    // The direct call covers the case where the check box did not change. Clicking "Otro" twice,
    // for example, leaves it ticked and emits no toggled, yet the classification typed before must
    // be cleared because the reason has just been locked again.
    cambiaClasificacion();
    // For another place the reason is disabled at this point and could not take the focus, so the
    // typed place comes first.
    enfoca(i == 2 ? static_cast<QWidget*>(txtNuevaUbicacion) : txtObservaciones);
}

void frmActivo_Movimientos::cambiaClasificacion()
{
    // The code is cleared each time, not only disabled, so with the check box unticked Guardar()
    // cannot pick up a classification typed earlier.
    txtClasificacion->clear();
    lblClasificacion->clear();
    txtClasificacion->setEnabled(chkClasificacion->isChecked());
}

Destino frmActivo_Movimientos::destino() const
{
    // The ids 0 to 2 are cast directly to Destino. Right after Nuevo() or a load no button is
    // checked, and the answer is Ninguno.
    for (int i = 0; i < 3; ++i)
        if (optDestino[i]->isChecked()) return Destino(i);
    return Destino::Ninguno;
}

void frmActivo_Movimientos::Guardar()
{
    // Nothing is validated here: the boxes are copied as they stand, and GuardaMovimiento()
    // answers whether it saved, whether the classification must be marked and which box gets the
    // focus.
    Movimiento m;
    m.clave = MenuModulo::ValLargo(txtClave->text().trimmed());
    m.destino = destino();
    m.nuevaUbicacion = txtNuevaUbicacion->text();
    m.observaciones = txtObservaciones->text();
    m.clasificacionActual = lblClasificacionAct->text();
    m.reclasifica = chkClasificacion->isChecked();
    m.clasificacion = MenuModulo::ValLargo(txtClasificacion->text().trimmed());
    const ResultadoMovimiento r = GuardaMovimiento(m);
    // Only a saved movement empties the window; otherwise what was typed stays for correction.
    if (r.guardado) {
        Nuevo();
        return;
    }
    // Ticking an unticked box runs cambiaClasificacion(), which empties and enables the code box;
    // if it was already ticked, the code typed stays. This comes before the focus loop because a
    // disabled box cannot take the focus.
    if (r.marcaClasificacion) {
        chkClasificacion->setChecked(true);
        txtClasificacion->setEnabled(true);
    }
    const std::pair<CampoMovimiento, QWidget*> cajas[] = {{CampoMovimiento::Clasificacion, txtClasificacion},
                                                          {CampoMovimiento::NuevaUbicacion, txtNuevaUbicacion},
                                                          {CampoMovimiento::Clave, txtClave}};
    // A value of r.foco that is not in the table leaves the focus where it is. Inside the loop the
    // name caja is the widget and hides the method caja().
    for (const auto& [campo, caja] : cajas)
        if (campo == r.foco) enfoca(caja);
}

// ---- frmActivo_Bodega ---------------------------------------------------------------------------

frmActivo_Bodega::frmActivo_Bodega(QWidget* parent)
    : VentanaActivosMov(
          QStringLiteral("frmActivo_Bodega"), QStringLiteral("Consulta de Bodega"), 9550,
          {QStringLiteral("¿Deseas Salir del Módulo de Bodega?  "), vbYesNo + vbQuestion + vbDefaultButton2, vbYes},
          parent)
{
    // The column order is a contract: CargaBodega() fills the cells by position, and
    // eligeRenglon() reads the key from column 0 and the reason from column 10.
    preparaRejilla({{QStringLiteral("Clave"), 930},
                    {QStringLiteral("Inventario"), 1200},
                    {QStringLiteral("Descripcion"), 4500},
                    {QStringLiteral("Linea"), 1110},
                    {QStringLiteral("Sub Linea"), 1125},
                    {QStringLiteral("Tipo"), 1500},
                    {QStringLiteral("Marca"), 1500},
                    {QStringLiteral("Modelo"), 1500},
                    {QStringLiteral("Serie"), 1995},
                    {QStringLiteral("Fecha Ingreso"), 1560},
                    {QStringLiteral("Motivo"), 3000}});
    lblDescripcion = etiqueta("lblDescripcion");
    // Keys of eight digits: any asset in storage can be typed, not only those of four.
    txtClave = caja("txtClave", 8, true, QStringLiteral("Clave del Activo en Bodega"));
    txtClave->setCatalogo(
        {QStringLiteral("INV_Activo"), QStringLiteral("ACT_Clave"), QStringLiteral("ACT_Descripcion"), true, 8},
        lblDescripcion, QStringLiteral("ACTIVOS EN BODEGA"));
    txtClave->setFiltro(QStringLiteral("ACT_Clave IN (SELECT ACT_Clave FROM INV_Bodega)"));
    chkEnviar = new QCheckBox(QStringLiteral("&Enviar A Almacén"), this);
    chkEnviar->setObjectName(QStringLiteral("chkEnviar"));
    btnModificar = boton("btnModificar", QStringLiteral("&Modificar"), QStringLiteral("Enviar el activo al almacén"));
    btnImprimir = boton("btnImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir los activos en bodega"));
    btnSalir = boton("btnSalir", QStringLiteral("&Salir"), QStringLiteral("Salir de Consulta de Bodega"));

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Clave"), this));
    fila->addWidget(txtClave);
    fila->addWidget(lblDescripcion, 1);
    fila->addWidget(chkEnviar);
    auto* botones = FilaBotones({btnModificar, btnImprimir, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(FG, 1);
    todo->addLayout(fila);
    todo->addLayout(botones);
    setMinimumSize(900, 460);

    // llenando_ separates typing from filling. While the code itself sets the box, the flag is up
    // and cambiaClave() does not run, so grid and box do not keep answering each other.
    connect(txtClave, &QLineEdit::textChanged, this, [this] {
        if (!llenando_) cambiaClave();
    });
    connect(chkEnviar, &QCheckBox::toggled, this, [this](bool si) { btnModificar->setEnabled(si); });
    connect(btnModificar, &chameleonButton::Click, this, [this] { Regresa(); });
    connect(btnImprimir, &chameleonButton::Click, this, [this] { Imprime(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { Cierra(); });
    TerminaConstruccion();
}

bool frmActivo_Bodega::AlAbrir()
{
    CargaBodega();
    // The choice is cleared after the list is loaded and before the first row is picked; in the
    // opposite order it would erase that pick.
    limpiaEleccion();
    // The list opens on its first asset, chosen as a click on it would choose it.
    if (FG->Rows() > 1) {
        FG->setRow(1);
        // Called directly so that the choice does not depend on setRow() reporting a change, as
        // when row 1 was already the current one.
        eligeRenglon();
    }
    enfoca(FG->Rows() > 1 ? static_cast<QWidget*>(FG) : txtClave);
    return true;
}

void frmActivo_Bodega::CargaBodega()
{
    renglones_ = MovimientosActivos::CargaBodega();
    // FG emits no signals until this method returns, so resizing and filling the grid are not
    // reported as moves of the user.
    const QSignalBlocker bloqueo(FG);
    llenando_ = true;
    // Going down to the heading row first drops all the old data rows. With 3 assets the grid then
    // gets 4 rows, and asset i sits in row i + 1.
    FG->setRows(1);
    FG->setRows(int(renglones_.size()) + 1);
    for (int i = 0; i < renglones_.size(); ++i) {
        const RenglonBodega& b = renglones_.at(i);
        // These follow the headings given in the constructor, one by one. An invalid entry date
        // gives an empty cell, because toString() answers an empty string for it.
        const QStringList celdas = {QString::number(b.clave),
                                    b.inventario,
                                    b.descripcion,
                                    QString::number(b.linea),
                                    QString::number(b.sublinea),
                                    b.tipo,
                                    b.marca,
                                    b.modelo,
                                    b.serie,
                                    b.ingreso.toString(QStringLiteral("dd/MM/yyyy")),
                                    b.motivo};
        for (int c = 0; c < celdas.size(); ++c)
            FG->setTextMatrix(i + 1, c, celdas.at(c));
    }
    llenando_ = false;
}

void frmActivo_Bodega::limpiaEleccion()
{
    // The flag keeps the clear() below from running cambiaClave(), which would search the grid for
    // an empty key.
    llenando_ = true;
    txtClave->clear();
    lblDescripcion->clear();
    llenando_ = false;
    chkEnviar->setChecked(false);
    chkEnviar->setEnabled(false);
    // Set directly as well, because an already unticked chkEnviar emits no toggled to switch the
    // button off.
    btnModificar->setEnabled(false);
}

void frmActivo_Bodega::DespuesDeCambiarCelda(int, int, int, int)
{
    eligeRenglon();
}
void frmActivo_Bodega::ClickEnRejilla()
{
    // Needed besides the cell change: a click on the row that is already current moves no cell,
    // but must still choose that asset.
    eligeRenglon();
}

void frmActivo_Bodega::eligeRenglon()
{
    const int r = FG->Row();
    // Row 0 holds the headings, and a lower value is no row at all; neither is an asset.
    if (r < 1) return;
    llenando_ = true;
    // Only a row with a reason in column 10 can be chosen for return. Any other row empties the
    // key box and locks chkEnviar.
    if (!FG->TextMatrix(r, 10).trimmed().isEmpty()) {
        txtClave->setText(FG->TextMatrix(r, 0));
        txtClave->BuscaClave();
        chkEnviar->setEnabled(true);
    } else {
        txtClave->clear();
        lblDescripcion->clear();
        chkEnviar->setChecked(false);
        chkEnviar->setEnabled(false);
    }
    llenando_ = false;
    btnModificar->setEnabled(chkEnviar->isChecked());
}

// A typed key moves the list to its row, so the return acts on the asset shown both places.
void frmActivo_Bodega::cambiaClave()
{
    // A changed key withdraws the tick at once, so a return marked for one asset is not applied to
    // the next one typed.
    chkEnviar->setChecked(false);
    const qint32 clave = MenuModulo::ValLargo(txtClave->text().trimmed());
    int encontrado = 0;
    // Row 0 means not found, and a key of 0 skips the loop. With keys 12 and 120 in rows 1 and 2,
    // typing "120" finds nothing at "1", row 1 at "12" and row 2 at "120".
    for (int r = 1; r < FG->Rows() && clave > 0; ++r)
        if (MenuModulo::ValLargo(FG->TextMatrix(r, 0)) == clave) encontrado = r;
    if (encontrado > 0) {
        txtClave->BuscaClave();
        // Without the blocker, moving the row could come back through eligeRenglon(), which would
        // rewrite the box while the user is still typing in it.
        const QSignalBlocker bloqueo(FG);
        FG->setRow(encontrado);
        FG->setTopRow(encontrado);
    } else {
        lblDescripcion->clear();
    }
    // This has to follow the search above: the tick is offered only if the key is in the list and
    // a description is showing for it.
    chkEnviar->setEnabled(encontrado > 0 && !lblDescripcion->text().trimmed().isEmpty());
    btnModificar->setEnabled(chkEnviar->isChecked());
}

void frmActivo_Bodega::Regresa()
{
    const qint32 clave = MenuModulo::ValLargo(txtClave->text().trimmed());
    if (chkEnviar->isChecked() && clave > 0) {
        const ResultadoRegreso r = MovimientosActivos::RegresaDeBodega(clave);
        // A cancelled return keeps the list as it is, since it was not changed, and only drops the
        // choice.
        if (r == ResultadoRegreso::Cancelado) {
            limpiaEleccion();
            return;
        }
    }
    // Any other answer reloads the list, and so does pressing the button without a tick or a key:
    // no return is made then, but the window is refreshed.
    CargaBodega();
    limpiaEleccion();
    enfoca(txtClave);
}

void frmActivo_Bodega::Imprime()
{
    // Prints the rows of the last CargaBodega(), not a new query, so the paper matches the list on
    // screen.
    MovimientosActivos::ImprimeBodega(renglones_, sPrinter());
}

} // namespace talvero
