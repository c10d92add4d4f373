// Solmaterial: the window "Solicitud de MATERIALES y SERVICIOS" (menu COMPRASSOL, SolMat1).
#include "requests/ui/solmaterial.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/captura_ventana.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/solicitautstock.h"
#include "requests/ui/solmaterial1.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

// A field of the header's grid: its caption, its box and its description, two fields to a row.
void campo(QGridLayout* encabezado, QWidget* padre, int fila, int mitad, const QString& objetoEtiqueta,
           const QString& texto, QWidget* caja, QWidget* descripcion)
{
    // Each half of a row owns three grid columns: half 0 uses 0, 1 and 2, half 1 uses 3, 4 and 5.
    // The stretch that construye gives columns 2 and 5 relies on this, since those are the two
    // description columns.
    const int columna = mitad * 3;
    encabezado->addWidget(CapturaVentana::Etiqueta(texto, padre, objetoEtiqueta), fila, columna);
    encabezado->addWidget(caja, fila, columna + 1);
    if (descripcion) encabezado->addWidget(descripcion, fila, columna + 2);
}

} // namespace

// The steps depend on their order. construye creates the controls, then the logic is built over
// this window and its grid, and conecta comes last because it dereferences logica_. The radio
// buttons get their event filter inside construye, before logica_ exists, and eventFilter uses
// logica_ on focus changes, so nothing in construye may give them the focus.
Solmaterial::Solmaterial(QWidget* parent) : VentanaRenglonesDe<VentanaDocumento, SolicitudMaterial>(parent)
{
    setObjectName(QStringLiteral("Solmaterial"));
    setWindowTitle(SolicitudMaterial::kTitulo);
    setProperty("HelpContextID", 4100);
    construye();
    logica_ = std::make_unique<SolicitudMaterial>(*this, rejilla(), *this);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    resize(sizeHint());
}

Solmaterial::~Solmaterial() = default;

// The load lays the grid out; the description takes what the grid's width leaves, and the
// folio box waits for the user.
bool Solmaterial::AlCargar()
{
    // When the logic's load fails, the method leaves before touching the grid. The description's
    // column number is read from the logic only after a successful load.
    if (!logica_->Carga()) return false;
    FG->horizontalHeader()->setSectionResizeMode(logica_->col.descripcion, QHeaderView::Stretch);
    txtConsecutivo->setFocus(Qt::OtherFocusReason);
    return true;
}

void Solmaterial::construye()
{
    using namespace sms;
    // Stacks the sections from top to bottom. The calls cannot be reordered freely, because some
    // builders use boxes made by earlier ones.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(6);

    construyeSituacion(raiz);

    // ---- Who asks, where it falls, where it goes: two fields to a row ----
    auto* encabezado = new QGridLayout;
    encabezado->setHorizontalSpacing(6);
    encabezado->setVerticalSpacing(4);
    // construyeUnidades must run before construyeDestino, which attaches the catalogues to its
    // three unit boxes. construyeDestino must in turn run before construyeCompras, which places
    // TxtSolicitud 3, 4 and 5 in its own frame.
    construyeUnidades(encabezado);
    construyeContable(encabezado);
    construyeDestino(encabezado);
    // Spare width goes to the description columns of both halves, so the captions and key boxes
    // keep their places when the window is widened.
    encabezado->setColumnStretch(2, 1);
    encabezado->setColumnStretch(5, 1);
    raiz->addLayout(encabezado);

    construyeCompras(raiz);
    construyeRejilla(raiz);
    construyePie(raiz);
    raiz->addWidget(BtnBarra1);
}

// The folio, its dates and situation, and the request's type, purchase kind and situation.
void Solmaterial::construyeSituacion(QVBoxLayout* raiz)
{
    using namespace sms;
    // ---- Folio, dates and situation ----
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Folio:"), this));
    // The sms:: prefix is needed wherever a member has the same name as its object-name constant:
    // inside a method the plain name finds the member first. Names without a member, such as
    // lblFechaCaptura, are reached through the using directive.
    txtConsecutivo = caja(sms::txtConsecutivo, 7, QString(), 1);
    txtConsecutivo->setMaximumWidth(90);
    arriba->addWidget(txtConsecutivo);
    MensajeALTA = CapturaVentana::Etiqueta(QStringLiteral("NUEVA SOLICITUD"), this, sms::MensajeALTA);
    MensajeALTA->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    arriba->addWidget(MensajeALTA);
    arriba->addStretch();
    arriba->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Fecha de captura:"), this));
    arriba->addWidget(CapturaVentana::Nombre(this, lblFechaCaptura));
    arriba->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Situación al:"), this));
    arriba->addWidget(CapturaVentana::Nombre(this, lblFechaSituacion));
    arriba->addWidget(CapturaVentana::Nombre(this, lblHoraSituacion));
    raiz->addLayout(arriba);

    // ---- Type, purchase kind, situation ----
    auto* opciones = new QHBoxLayout;
    // Builds one framed group and fills the list it is given with its buttons. The button's number
    // in its object name, its position in the list and the index later passed to the logic are all
    // the same i.
    auto grupo = [this](const QString& titulo, const QString& objeto, const QString& arreglo, int cuantas,
                        QList<QRadioButton*>& lista) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(objeto);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(6, 2, 6, 2);
        l->setVerticalSpacing(2);
        // The null entry occupies position 0 so that button 1 sits at index 1. Loops over these
        // lists must start at 1, as those in conecta do.
        lista = {nullptr};
        for (int i = 1; i <= cuantas; ++i) {
            // Being children of the same group box makes these buttons exclusive among themselves,
            // while a choice in one group leaves the other two groups alone.
            auto* r = new QRadioButton(g);
            r->setObjectName(ControlDeArreglo(arreglo, i));
            // QRadioButton has no signals for gaining or losing the focus, so eventFilter catches
            // those events and passes them to the logic.
            r->installEventFilter(this);
            // Fills two rows, column by column: button 1 goes to row 0, column 0, button 2 to row
            // 1, column 0, button 3 to row 0, column 1, and button 5 to row 0, column 2.
            l->addWidget(r, (i - 1) % 2, (i - 1) / 2);
            lista << r;
        }
        return g;
    };
    opciones->addWidget(
        grupo(QStringLiteral("Tipo de Solicitud"), QStringLiteral("Frame1"), QStringLiteral("Option1"), 5, Option1));
    opciones->addWidget(
        grupo(QStringLiteral("Tipo de Compra"), QStringLiteral("Frame2"), QStringLiteral("Option2"), 3, Option2));
    opciones->addWidget(
        grupo(QStringLiteral("Situación"), QStringLiteral("Frame3"), QStringLiteral("Option3"), 5, Option3));
    raiz->addLayout(opciones);
}

// Who asks: the directorate, sub-directorate and department, and the contract's supplier.
void Solmaterial::construyeUnidades(QGridLayout* encabezado)
{
    using namespace sms;
    txtClaveDire =
        caja(sms::txtClaveDire, 4, QStringLiteral("Clave de la Dirección del área solicitante, <F3>=Ver catálogo."), 1);
    txtClaveSubDire =
        caja(sms::txtClaveSubDire, 4, QStringLiteral("Clave de la Subdirección del área solicitante."), 1);
    txtClaveDepa =
        caja(sms::txtClaveDepa, 10, QStringLiteral("Clave del Departamento o Centro de Costo solicitante."), 1);
    for (sText* c : {txtClaveDire, txtClaveSubDire, txtClaveDepa})
        c->setMaximumWidth(90);
    campo(encabezado, this, 0, 0, lblDireccion, QStringLiteral("Dirección"), txtClaveDire,
          CapturaVentana::Nombre(this, lblNomTitDire));
    campo(encabezado, this, 0, 1, lblSubDireccion, QStringLiteral("Subdirección"), txtClaveSubDire,
          CapturaVentana::Nombre(this, lblNomTitSubDire));
    campo(encabezado, this, 1, 0, lblDepartamento, QStringLiteral("Departamento"), txtClaveDepa,
          CapturaVentana::Nombre(this, lblNomTitDepa));
    txtClavePROVEEDOR =
        caja(sms::txtClavePROVEEDOR, 5, QStringLiteral("Clave del proveedor del contrato, <F3>=Ver catálogo."), 1);
    txtClavePROVEEDOR->setMaximumWidth(90);
    // The label is kept in a variable because it is used twice: handed to the catalogue together
    // with the box, and placed in the grid beside it.
    auto* proveedor = CapturaVentana::Nombre(this, lblNombrePROVEEDOR);
    // The closing figure of the catalogue description matches the length given to the box, here 5.
    // The other catalogue boxes of this window keep the same agreement, so change both together.
    txtClavePROVEEDOR->setCatalogo(
        {QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre"), true, 5},
        proveedor, QStringLiteral("Catálogo de PROVEEDORES"));
    campo(encabezado, this, 1, 1, QStringLiteral("lblProveedor"), QStringLiteral("Proveedor"), txtClavePROVEEDOR,
          proveedor);
}

// Accounting application: major account and cost centre.
void Solmaterial::construyeContable(QGridLayout* encabezado)
{
    using namespace sms;
    auto* contable = new QHBoxLayout;
    contable->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Aplicación Contable:"), this, lblAplicacion));
    contable->addSpacing(6);
    contable->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Cuenta de Mayor"), this, lblCuentaMAYOR));
    txtCuentaMAYOR = caja(sms::txtCuentaMAYOR, 4, QStringLiteral("Cuenta de Mayor del catálogo de contabilidad."), 1);
    txtCuentaMAYOR->setMaximumWidth(60);
    contable->addWidget(txtCuentaMAYOR);
    contable->addSpacing(6);
    contable->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Centro de Costo"), this, lblCCosto));
    auto* centro = new sText(this);
    centro->setObjectName(sms::txtCentroCOSTO(0));
    centro->setMaximumWidth(40);
    contable->addWidget(centro);
    // The list starts with a single box, index 0, and must never be empty: conecta wires its first
    // element, and CreaCajasCentroCosto takes that element as the starting point for building the
    // boxes of the mask.
    txtCentroCOSTO = {centro};
    contable->addWidget(CapturaVentana::Nombre(this, lblNOMCTAS), 1);
    chkValidaPresupuesto = new QCheckBox(QStringLiteral("Se comprará para Stock"), this);
    chkValidaPresupuesto->setObjectName(sms::chkValidaPresupuesto);
    contable->addWidget(chkValidaPresupuesto);
    // The accounting controls form one strip across all six columns of row 2, so their widths do
    // not disturb the columns of the fields above and below.
    encabezado->addLayout(contable, 2, 0, 1, 6);
}

// Where it goes: the warehouse, the destination, the grouping, and the dates and observations.
void Solmaterial::construyeDestino(QGridLayout* encabezado)
{
    using namespace sms;
    // The position in this list is the index the logic receives: 0 elaboration date, 1 warehouse,
    // 2 observations, 3 reception date, 4 reception time, 5 receiver. The hints and the lengths
    // are read by the same index, so the three must stay in step.
    TxtSolicitud.clear();
    const QStringList pistas{QStringLiteral("Fecha de elaboración (DD/MM/AAAA)."),
                             QStringLiteral("Clave del almacén en que se entregará, <F3>=Ver catálogo."),
                             QStringLiteral("Observaciones."),
                             QStringLiteral("Fecha de recepción en Compras."),
                             QStringLiteral("Hora de recepción en Compras."),
                             QStringLiteral("Persona de Compras que recibió la solicitud.")};
    const QList<int> largos{10, 6, 255, 10, 5, 40};
    for (int i = 0; i <= 5; ++i)
        TxtSolicitud << caja(sms::TxtSolicitud(i), largos.at(i), pistas.at(i), i == 1 ? 1 : 0);
    TxtSolicitud.at(0)->setMaximumWidth(90);
    TxtSolicitud.at(1)->setMaximumWidth(90);
    campo(encabezado, this, 3, 0, lblEntregarEn, QStringLiteral("Entregar en"), TxtSolicitud.at(1),
          CapturaVentana::Nombre(this, lblNombreAlmacen));
    // A four-figure key box with its catalogue, its field in the grid showing the name found.
    const auto campoCatalogo = [&](int fila, int mitad, const QString& objetoEtiqueta, const QString& texto,
                                   const QString& objeto, const QString& pista, const stext::CatalogoCaja& catalogo,
                                   const QString& encabezadoBusqueda, const QString& objetoNombre) {
        // Creates the box, ties it to its catalogue and name label, places both in the grid and
        // returns the box for the caller to keep in its member.
        sText* c = caja(objeto, 4, pista, 1);
        c->setMaximumWidth(90);
        QLabel* nombre = CapturaVentana::Nombre(this, objetoNombre);
        c->setCatalogo(catalogo, nombre, encabezadoBusqueda);
        campo(encabezado, this, fila, mitad, objetoEtiqueta, texto, c, nombre);
        return c;
    };
    stxtCES1 = campoCatalogo(3, 1, sLabel1, QStringLiteral("Para Usar en"), sms::stxtCES1,
                             QStringLiteral("Destino en que se usará lo solicitado, <F3>=Ver catálogo."),
                             {QStringLiteral("INV_TipoOrigenDestino"), QStringLiteral("TOD_Clave"),
                              QStringLiteral("TOD_Descripcion"), true, 4},
                             QStringLiteral("Catálogo de DESTINOS"), slblCES1);
    txtAgrupador = campoCatalogo(4, 0, lblAgrupador, QStringLiteral("Agrupador"), sms::txtAgrupador,
                                 QStringLiteral("Clave del Agrupador de Productos, de 1 a 999."),
                                 {QStringLiteral("GEN_AgrupadorProducto"), QStringLiteral("AGP_Clave"),
                                  QStringLiteral("AGP_Descripcion"), true, 4},
                                 QStringLiteral("Catálogo de AGRUPADORES"), lblNomAgrupador);
    // No label is handed over here, unlike in campoCatalogo, so this call does not link
    // lblNombreAlmacen to the catalogue. The same holds for the directorate, sub-directorate and
    // department boxes below.
    TxtSolicitud.at(1)->setCatalogo(
        {QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), true, 6}, nullptr,
        QStringLiteral("Catálogo de ALMACENES"));
    txtClaveDire->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDire"), QStringLiteral("DYD_NombreDD"), true, 4},
        nullptr, QStringLiteral("Catálogo de DIRECCIONES"));
    // Directorates and departments share the table GEN_DirecDepa. This condition limits the
    // directorate box to the rows whose department key is 0; the department box gets no filter
    // here, and FiltraCatalogo can set one while the window is in use.
    txtClaveDire->setFiltro(QStringLiteral("DYD_ClaveDepa = 0"));
    txtClaveSubDire->setCatalogo({QStringLiteral("GEN_SubDirecDepa"), QStringLiteral("SDD_ClaveSubDire"),
                                  QStringLiteral("SDD_NombreSD"), true, 4},
                                 nullptr, QStringLiteral("Catálogo de SUBDIRECCIONES"));
    txtClaveDepa->setCatalogo(
        {QStringLiteral("GEN_DirecDepa"), QStringLiteral("DYD_ClaveDepa"), QStringLiteral("DYD_NombreDD"), true, 10},
        nullptr, QStringLiteral("Catálogo de DEPARTAMENTOS"));

    auto* fechas = new QHBoxLayout;
    fechas->addWidget(TxtSolicitud.at(0));
    fechas->addSpacing(6);
    fechas->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Observaciones"), this));
    fechas->addWidget(TxtSolicitud.at(2), 1);
    // Row 5 has its caption in column 0, and the strip with the date and the observations spans
    // the remaining five columns.
    encabezado->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Elaboración"), this), 5, 0);
    encabezado->addLayout(fechas, 5, 1, 1, 5);
}

// Purchasing's own data: its number, the reception and who received.
void Solmaterial::construyeCompras(QVBoxLayout* raiz)
{
    using namespace sms;
    auto* compras = new QGroupBox(QStringLiteral("Datos a llenar Exclusivo de COMPRAS"), this);
    compras->setObjectName(Frame6);
    auto* lc = new QHBoxLayout(compras);
    lc->setContentsMargins(6, 2, 6, 2);
    lc->addWidget(CapturaVentana::Etiqueta(QStringLiteral("No. Compras"), compras));
    auto* consecutivo = CapturaVentana::Nombre(compras, lblConsecutivoCompras);
    // Keeps room for the number while the label is still empty, so the reception fields do not
    // shift when it is filled.
    consecutivo->setMinimumWidth(70);
    consecutivo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lc->addWidget(consecutivo);
    lc->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Recibida"), compras));
    // These three boxes were created in construyeDestino. Adding them to this layout makes them
    // children of the group box, so hiding or disabling the group affects them too.
    lc->addWidget(TxtSolicitud.at(3));
    lc->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Hora"), compras));
    lc->addWidget(TxtSolicitud.at(4));
    lc->addWidget(CapturaVentana::Etiqueta(QStringLiteral("Recibió"), compras));
    lc->addWidget(TxtSolicitud.at(5), 1);
    raiz->addWidget(compras);
}

// The grid, and the frame of the line's description below it.
void Solmaterial::construyeRejilla(QVBoxLayout* raiz)
{
    using namespace sms;
    // Reserves nine rows, the header and 4 pixels to spare. With rows of 24 and a header of 26,
    // for example, the minimum would be 9 * 24 + 26 + 4 = 246. The stretch factor below then gives
    // the grid the window's extra height.
    FG->setMinimumHeight(9 * FG->verticalHeader()->defaultSectionSize() + FG->horizontalHeader()->sizeHint().height() +
                         4);
    raiz->addWidget(FG, 1);
    auto* marcoDescripcion = new QFrame(this);
    marcoDescripcion->setObjectName(FrameDESCRIPCION);
    marcoDescripcion->setFrameShape(QFrame::Box);
    auto* ld = new QHBoxLayout(marcoDescripcion);
    ld->setContentsMargins(4, 2, 4, 2);
    // The label starts empty and has no member in the class; it is identified by its object name.
    // Word wrap lets a long description take several lines instead of widening the window.
    auto* descripcion = CapturaVentana::Etiqueta(QString(), marcoDescripcion, lblDESCRIPCION);
    descripcion->setWordWrap(true);
    ld->addWidget(descripcion);
    raiz->addWidget(marcoDescripcion);
}

// The totals and the director's observations, the action buttons.
void Solmaterial::construyePie(QVBoxLayout* raiz)
{
    using namespace sms;
    // ---- Totals and the director's observations ----
    auto* pie = new QHBoxLayout;
    BtnObservacionesDirector = BotonDialogo(this, sms::BtnObservacionesDirector, QStringLiteral("Obs. del Director"));
    pie->addWidget(BtnObservacionesDirector);
    auto* observaciones = new QFrame(this);
    observaciones->setObjectName(FraObervaciones);
    auto* lo = new QHBoxLayout(observaciones);
    lo->setContentsMargins(0, 0, 0, 0);
    txtObservaciones = new QLineEdit(observaciones);
    txtObservaciones->setObjectName(sms::txtObservaciones);
    txtObservaciones->setMaxLength(255);
    lo->addWidget(txtObservaciones);
    pie->addWidget(observaciones, 1);
    pie->addStretch();
    // tuple_cat turns the result of Totales into a std::tuple, which std::tie can be assigned
    // from. The labels arrive by position, so the members, the captions and the object names must
    // all keep the order subtotal, tax, total.
    std::tie(lblSUBTOTAL, lblIMPUESTO, lblTOTAL) = std::tuple_cat(CapturaVentana::Totales(
        this, pie, {QStringLiteral("Subtotal"), QStringLiteral("Impuesto"), QStringLiteral("Total")},
        {sms::lblSUBTOTAL, sms::lblIMPUESTO, sms::lblTOTAL}));
    raiz->addLayout(pie);

    // ---- Action buttons and the toolbar ----
    auto* acciones = new QHBoxLayout;
    btnIMPRIMIR = BotonDialogo(this, sms::btnIMPRIMIR, QStringLiteral("&Imprimir"));
    btnCUADRO = BotonDialogo(this, sms::btnCUADRO, QStringLiteral("Cuadro de &Asignación"));
    btnOrdenCOMPRA = BotonDialogo(this, sms::btnOrdenCOMPRA, QStringLiteral("Orden de Compra"));
    btnCONCLUIDA = BotonDialogo(this, sms::btnCONCLUIDA, QStringLiteral("Concluida"));
    BtnEnviarACompras = BotonDialogo(this, sms::BtnEnviarACompras, QStringLiteral("Enviar a Compras"));
    // These five buttons start disabled, and nothing in this class enables them again. The
    // director's observations button is not in the list and keeps its initial state.
    for (QPushButton* b : {btnIMPRIMIR, btnCUADRO, btnOrdenCOMPRA, btnCONCLUIDA, BtnEnviarACompras}) {
        b->setEnabled(false);
        acciones->addWidget(b);
    }
    acciones->addStretch();
    // Created empty and hidden, yet still placed in the layout, so it appears at the right end of
    // the button row if it is shown later.
    lblPASSWORD = CapturaVentana::Etiqueta(QString(), this, sms::lblPASSWORD);
    lblPASSWORD->hide();
    acciones->addWidget(lblPASSWORD);
    raiz->addLayout(acciones);
}

void Solmaterial::conecta()
{
    // The lambdas below keep a reference to the logic object itself, not to the pointer that owns
    // it. logica_ must therefore not be replaced once conecta has run.
    SolicitudMaterial& l = *logica_;
    // The selection waits for the next turn of the event loop because a mouse click first gives
    // the focus and then places the cursor, which would clear a selection made at once. With the
    // box as context, the pending call is dropped if the box is destroyed.
    connect(txtConsecutivo, &sText::GotFocus, this, [this, &l] {
        l.txtConsecutivo_GotFocus();
        // A folio is typed over the one shown.
        QTimer::singleShot(0, txtConsecutivo, [this] { txtConsecutivo->selectAll(); });
    });
    connect(txtConsecutivo, &sText::Validar, this, [this, &l](int, bool& cancelar) {
        // While the leave check runs, this tells the logic whether the focus is going to the
        // toolbar. focusWidget is null when no widget of the application has the focus, and that
        // counts as not being on the toolbar.
        QWidget* foco = QApplication::focusWidget();
        // cancelar is a reference that the logic sets to refuse the leave, so the answer must be
        // ready when the signal returns. The Validar connections have to stay direct; a queued one
        // would answer too late.
        l.txtConsecutivo_Validar(cancelar, foco && BtnBarra1->isAncestorOf(foco));
        // Pressing Cerrar keeps the focus in the box, which then swallows that click: the
        // closing the press began is run here.
        if (cancelar && l.Cerrando) QTimer::singleShot(0, this, [&l] { l.btnCERRARClick(); });
    });
    connect(txtConsecutivo, &sText::LostFocus, this,
            [this, &l] { l.txtConsecutivo_LostFocus(txtConsecutivo->UltimaTecla()); });

    connect(txtClaveDire, &sText::Modificado, this, [&l] { l.txtClaveDire_Cambio(); });
    connect(txtClaveDire, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtClaveDire_Validar(cancelar, txtClaveDire->UltimaTecla()); });
    connect(txtClaveDire, &sText::LostFocus, this,
            [this, &l] { l.txtClaveDire_LostFocus(txtClaveDire->UltimaTecla()); });
    connect(txtClaveSubDire, &sText::GotFocus, this, [&l] { l.txtClaveSubDire_GotFocus(); });
    connect(txtClaveSubDire, &sText::LostFocus, this, [&l] { l.txtClaveSubDire_LostFocus(); });
    connect(txtClaveDepa, &sText::GotFocus, this, [&l] { l.txtClaveDepa_GotFocus(); });
    connect(txtClaveDepa, &sText::Validar, this, [&l](int, bool& cancelar) { l.txtClaveDepa_Validar(cancelar); });
    connect(txtClaveDepa, &sText::Modificado, this, [&l] { l.txtClaveDepa_Cambio(); });
    connect(txtClaveDepa, &sText::LostFocus, this,
            [this, &l] { l.txtClaveDepa_LostFocus(txtClaveDire->UltimaTecla() == vbKeyEscape ? 27 : 0); });
    connect(txtCuentaMAYOR, &sText::GotFocus, this, [&l] { l.txtCuentaMAYOR_GotFocus(); });
    connect(txtCuentaMAYOR, &sText::Validar, this,
            [this, &l](int, bool& cancelar) { l.txtCuentaMAYOR_Validar(cancelar, txtCuentaMAYOR->UltimaTecla()); });
    connect(txtCuentaMAYOR, &sText::Modificado, this, [&l] { l.txtCuentaMAYOR_Cambio(); });
    // Only the first box exists at this point. Those made later from the mask are wired through
    // the callback in CreaCajasCentroCosto.
    conectaCentroCosto(txtCentroCOSTO.first(), 0);
    connect(txtClavePROVEEDOR, &sText::Validar, this,
            [&l](int, bool& cancelar) { l.txtClavePROVEEDOR_Validar(cancelar); });
    connect(txtClavePROVEEDOR, &sText::LostFocus, this,
            [this, &l] { l.txtClavePROVEEDOR_LostFocus(txtClavePROVEEDOR->UltimaTecla()); });
    // The index is captured by value, so each box keeps reporting its own position after the loop
    // has ended.
    for (int i = 0; i < TxtSolicitud.size(); ++i) {
        sText* c = TxtSolicitud.at(i);
        connect(c, &sText::GotFocus, this, [&l, i] { l.TxtSolicitud_GotFocus(i); });
        connect(c, &sText::Modificado, this, [&l, i] { l.TxtSolicitud_Cambio(i); });
        connect(c, &sText::Validar, this, [&l, i](int, bool& cancelar) { l.TxtSolicitud_Validar(i, cancelar); });
    }
    connect(stxtCES1, &sText::Validar, this, [&l](int, bool& cancelar) { l.stxtCES_Validar(cancelar); });
    // clicked reports the user's choice and is not emitted by setChecked, so setting a button from
    // code does not run these routines.
    for (int i = 1; i < Option1.size(); ++i)
        connect(Option1.at(i), &QRadioButton::clicked, this, [&l, i] {
            // The leave routine runs right after the click as well as when the button loses the
            // focus, through eventFilter. One choice can therefore run Option1_LostFocus twice,
            // and the routine must tolerate that.
            l.Option1_Click(i);
            l.Option1_LostFocus(i);
        });
    for (int i = 1; i < Option2.size(); ++i)
        connect(Option2.at(i), &QRadioButton::clicked, this, [&l, i] { l.Option2_Click(i); });
    for (int i = 1; i < Option3.size(); ++i)
        connect(Option3.at(i), &QRadioButton::clicked, this, [&l, i] { l.Option3_Click(i); });
    connect(chkValidaPresupuesto, &QCheckBox::clicked, this, [&l] { l.chkValidaPresupuesto_Click(); });
    connect(BtnEnviarACompras, &QPushButton::clicked, this, [&l] { l.BtnEnviarACompras_Click(); });
    connect(BtnObservacionesDirector, &QPushButton::clicked, this, [&l] { l.BtnObservacionesDirector_Click(); });
    connect(btnCONCLUIDA, &QPushButton::clicked, this, [&l] { l.btnCONCLUIDA_Click(); });
    connect(btnOrdenCOMPRA, &QPushButton::clicked, this, [&l] { l.btnOrdenCOMPRA_Click(); });
    connect(btnCUADRO, &QPushButton::clicked, this, [&l] { l.btnCUADRO_Click(); });
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [&l] { l.btnIMPRIMIR_Click(); });
}

// The cost-centre boxes are the program's boxes made from the mask: their leave check and
// lost-focus handling are the logic's, under the boxes' own rules (one message for one leave).
void Solmaterial::conectaCentroCosto(QLineEdit* caja, int indice)
{
    // textEdited is emitted for the user's typing and not for setText, so a key written by code
    // does not count as a change. Every call of this method adds new connections, so calling it
    // twice for the same box would run the logic's routines twice.
    connect(caja, &QLineEdit::textEdited, this, [this, indice] { logica_->txtCentroCOSTO_Cambio(indice); });
    // The list holds plain QLineEdit pointers, and the leave and focus signals exist only in
    // sText. A box of another type keeps just the change handler above.
    auto* s = qobject_cast<sText*>(caja);
    if (!s) return;
    // The box must know its index before it is checked, because the Validar handler passes on the
    // index the signal carries, while the other two handlers use the one captured here.
    s->setIndex(indice);
    connect(s, &sText::Validar, this,
            [this, s](int i, bool& cancelar) { logica_->txtCentroCOSTO_Validar(i, cancelar, s->UltimaTecla()); });
    connect(s, &sText::LostFocus, this, [this, indice] { logica_->txtCentroCOSTO_LostFocus(indice); });
}

bool Solmaterial::eventFilter(QObject* objeto, QEvent* evento)
{
    // Focus events of the radio buttons go to the logic by object name. The result is false in
    // every case, so the button still handles the event itself; objects of other types are left to
    // the base window.
    if (auto* opcion = qobject_cast<QRadioButton*>(objeto)) {
        if (evento->type() == QEvent::FocusIn) logica_->Opcion_GotFocus(opcion->objectName());
        if (evento->type() == QEvent::FocusOut) {
            logica_->Opcion_LostFocus(opcion->objectName(), opcion->isChecked());
            // Finds out whether the button belongs to the first group. Its third button gives 3,
            // while a button of Option2 or Option3 gives -1 and skips the extra routine.
            const int i = Option1.indexOf(opcion);
            if (i > 0) logica_->Option1_LostFocus(i);
        }
        return false;
    }
    return VentanaDocumento::eventFilter(objeto, evento);
}

// ---- What the logic asks of the window ------------------------------------------------------------

int Solmaterial::CreaCajasCentroCosto(const QString& mascara)
{
    // Replaces the whole list with the boxes built for the mask, starting from the existing first
    // one, and returns how many there are. Code that keeps an old copy of the list would miss the
    // new boxes.
    txtCentroCOSTO = CapturaVentana::CreaCajasCentroCosto(
        mascara, txtCentroCOSTO.first(), [this](QLineEdit* caja, int i) { conectaCentroCosto(caja, i); });
    return int(txtCentroCOSTO.size());
}

// Opens the assignment dialog over data owned by the logic. The data is loaded on the first
// opening and reused on later ones until CierraAsignacion clears the flag, but the current folio
// is activated every time.
void Solmaterial::MuestraAsignacion()
{
    AsignacionSolicitud& datos = logica_->Asignacion;
    if (!asignacionCargada_) {
        datos.Carga();
        asignacionCargada_ = true;
    }
    datos.Activa(logica_->Folio());
    // The dialog lives on the stack and exec blocks until it closes. asignacion_ points to it only
    // for that time and is reset before the dialog is destroyed, so DialogoAsignacion returns null
    // once it has closed.
    SolMaterial1 dialogo(datos, this);
    asignacion_ = &dialogo;
    dialogo.exec();
    asignacion_ = nullptr;
}

void Solmaterial::CierraAsignacion()
{
    // Closes no window: it only marks the data as not loaded, so the next MuestraAsignacion calls
    // Carga again.
    asignacionCargada_ = false;
}

bool Solmaterial::AutorizaCompraStock(qint32 folio)
{
    // Blocks on the modal passcode dialog. A false result means the passcode was not both accepted
    // and confirmed, so the caller must not treat the request as authorised.
    return SolicAutSTOCK::Autoriza(gDirectorioPrograma, folio, this);
}

QString Solmaterial::Localiza(const LocalizarCampos& campos)
{
    return talvero::Localizar::Elige(this, campos);
}

void Solmaterial::MuestraVentana(const QString& nombre, bool visible)
{
    // Acts only on a window that is already open; a name with no open window is ignored and
    // nothing is created.
    QWidget* w = Despachador::VentanaAbierta(nombre);
    if (!w) return;
    // Inside an MDI area the window sits in a QMdiSubWindow, and hiding just the inner widget
    // would leave an empty frame behind. A window without such a parent is shown or hidden
    // directly.
    QWidget* marco = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    marco->setVisible(visible);
    // Showing the frame does not bring back a child that was itself hidden explicitly, so the
    // inner window is shown as well. When hiding, the frame is enough.
    if (visible) w->setVisible(true);
}

void Solmaterial::AbreOrdenDirecta(qint32 folio)
{
    Despachador::AbreVentana(QStringLiteral("SOrdenCOMPRAD"), {{QStringLiteral("txtConsecutivo"), folio, false}},
                             Despachador::Modo::AlFrente);
}

void Solmaterial::ImprimeSolicitud()
{
    // The printing function is static and so shared by all windows of this class. An empty
    // std::function tests as false; calling it would throw, hence the check and the message that
    // follows it.
    if (Impresion) {
        Impresion(*this);
        return;
    }
    MsgBox(Despachador::kNoDisponible, vbInformation);
}

void Solmaterial::FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores)
{
    // Both qualifications matter. The parameter control hides the base method of that name, which
    // finds the widget, and without CapturaVentana:: the call would resolve to this same method.
    CapturaVentana::FiltraCatalogo(VentanaDocumento::control(control), filtro, valores);
}

} // namespace talvero
