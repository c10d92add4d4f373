// CapInvFisico: the window "Captura de INVENTARIO FISICO" (menu Invfisico2).
// The physical count capture window.
#include "inventory/ui/capinvfisico.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/rmframe.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "core/ui/localizar.h"
#include "core/ui/menumodulo_ui.h"
#include "inventory/existencias.h"
#include "inventory/filtrosinventario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero::Inventario {

namespace {

// The grid shows at least ten rows below its header, so the row count passed to setRows is this
// plus one, 11. aseguraRenglones adds rows once the lines need more.
constexpr int kRenglonesMinimos = 10;
// Marks cells changed by hand. AfterEdit paints them, and the colour lasts until limpiaPantalla
// rebuilds the rows.
const QColor kAzulEditado(0, 0, 192);

// Builds a state band hidden. Its visibility then carries the state: conteoEnPantalla reads the
// count's status from which of lblActualizada and lblBaja is showing.
QLabel* banda(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    l->hide();
    return l;
}

QString textoDe(const Decimal& d)
{
    return d.toString();
}

} // namespace

// Builds the window in an order the steps depend on. The widgets come first, because dispone
// places them and the conecta methods use their pointers; conectaEncabezado already ends by
// setting the grid's focus policy, so FG must exist by then. No count is read here: Activada asks
// the document for one, and the answer reaches the screen through datosNuevos.
CapInvFisico::CapInvFisico(QWidget* parent) : VentanaInventario(parent), Documento(std::make_unique<cCuerpoDetalle>())
{
    setObjectName(QStringLiteral("CapInvFisico"));
    setWindowTitle(QString::fromUtf8(kTituloConteo));

    QGridLayout* encabezado = construyeEncabezado();
    construyeRejilla();
    dispone(encabezado);
    preparaDocumento();
    conectaEncabezado();
    conectaRejilla();
    conectaBarra();
    estadoBarra(false);
}

// The document's boxes and state bands.
QGridLayout* CapInvFisico::construyeEncabezado()
{
    txtFolio = new QLineEdit(this);
    txtFolio->setObjectName(QStringLiteral("txtFolio"));
    txtFolio->setFixedWidth(90);
    txtFecha = new CajaFecha(this);
    txtFecha->setObjectName(QStringLiteral("txtFecha"));
    txtAlmacen = new QLineEdit(this);
    txtAlmacen->setObjectName(QStringLiteral("txtAlmacen"));
    txtAlmacen->setFixedWidth(60);
    // Three digits hold the largest warehouse key, 999.
    txtAlmacen->setMaxLength(3);
    slblALM_Descripcion = new QLabel(this);
    slblALM_Descripcion->setObjectName(QStringLiteral("slblALM_Descripcion"));
    txtObservaciones = new QLineEdit(this);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setMaxLength(100);
    Administracion::PonAyuda(txtFolio, QStringLiteral("Indique el folio de Documento"));
    Administracion::PonAyuda(txtFecha, QStringLiteral("Indique la fecha de captura del documento"));
    Administracion::PonAyuda(
        txtAlmacen,
        QStringLiteral("Clave del Almacen a Afectar: Numerico de 1 a 999. Catálogo <F2> Alfabético  <F3> Numérico."));
    Administracion::PonAyuda(txtObservaciones, QStringLiteral("Observaciones: Hasta 100 caracteres."));
    lblAlta = banda(QStringLiteral("**ALTA**  "), QStringLiteral("lblAlta"), this);
    lblActualizada = banda(QStringLiteral("**Actualizada**  "), QStringLiteral("lblActualizada"), this);
    lblBaja = banda(QStringLiteral("**Dado de Baja**  "), QStringLiteral("lblBaja"), this);

    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Folio"), this), 0, 0);
    encabezado->addWidget(txtFolio, 0, 1);
    encabezado->addWidget(new QLabel(QStringLiteral("Fecha"), this), 0, 2);
    encabezado->addWidget(txtFecha, 0, 3);
    auto* bandas = new QHBoxLayout;
    bandas->addWidget(lblAlta);
    bandas->addWidget(lblActualizada);
    bandas->addWidget(lblBaja);
    bandas->addStretch();
    encabezado->addLayout(bandas, 0, 4);
    encabezado->addWidget(new QLabel(QStringLiteral("Almacén"), this), 1, 0);
    encabezado->addWidget(txtAlmacen, 1, 1);
    encabezado->addWidget(slblALM_Descripcion, 1, 2, 1, 3);
    encabezado->addWidget(new QLabel(QStringLiteral("Observaciones"), this), 2, 0);
    encabezado->addWidget(txtObservaciones, 2, 1, 1, 4);
    encabezado->setColumnStretch(4, 1);
    return encabezado;
}

// The products' grid, the lines' count, Imprimir and the toolbar.
void CapInvFisico::construyeRejilla()
{
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setCols(5);
    FG->setFixedRows(1);
    FG->setRows(kRenglonesMinimos + 1);
    // The titles and widths are indexed by column number, so their order has to agree with the
    // constants Clave, Descripcion, Teorica, Fisica and Costo that the rest of the class uses as
    // columns.
    const char* const titulos[5] = {"Clave", "Descripción", "Exis.Teórica", "Exis.Física", "Costo"};
    const int anchos[5] = {1005, 6675, 1005, 1155, 960};
    for (int c = 0; c < 5; ++c) {
        FG->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        FG->setColWidth(c, anchos[c] + 300);
    }
    for (int c : {Teorica, Fisica, Costo})
        FG->setColAlignment(c, flexAlignRightCenter);
    FG->setEditable(true);
    lblRenglones = new QLabel(QStringLiteral("Renglones: 0"), this);
    lblRenglones->setObjectName(QStringLiteral("lblRenglones"));
    btnIMPRIMIR = Administracion::Boton(QStringLiteral("Imprimir"), "btnIMPRIMIR", QString(), this);
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    BtnBarra1->setMinimumHeight(34);
}

// The frames laid out.
void CapInvFisico::dispone(QGridLayout* encabezado)
{
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblRenglones);
    pie->addStretch();
    pie->addWidget(btnIMPRIMIR);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 8, 8, 8);
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("Datos del documento"), encabezado, this));
    auto* rejilla = new QVBoxLayout;
    rejilla->addWidget(FG);
    // The stretch of 1 gives the spare height to the products' frame; the header and the footer
    // keep theirs.
    cuerpo->addWidget(Administracion::Marco(QStringLiteral("Datos de los productos"), rejilla, this), 1);
    cuerpo->addLayout(pie);
    cuerpo->addWidget(BtnBarra1);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(BandaTitulo(QString::fromUtf8(kTituloConteo), this));
    raiz->addLayout(cuerpo, 1);
    FijaTamano(880, 600);
}

// The document: header and lines of the count.
void CapInvFisico::preparaDocumento()
{
    // INICIALIZA receives just the connection, so the table names have to be in place before it
    // runs.
    Documento->TablaCuerpo = QStringLiteral("INV_CuerpoInventarioFisico");
    Documento->TablaDetalle = QStringLiteral("INV_DetalleInventarioFisico");
    Documento->RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                                  QStringLiteral("GEN_Producto"));
    Administracion::Protegido([this] { Documento->INICIALIZA(gCnn); });
    Documento->CampoFOLIOCuerpo = QStringLiteral("CIF_Folio");
    Documento->CampoORDENDetalle = QStringLiteral("DIF_Consecutivo");
    Documento->RelacionaFK(QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), QStringLiteral("INV_Almacen"));
    // The arguments arrive as old then new, but the text names the new folio first, hence the
    // swapped arg calls. With anterior 12 and nuevo 13 it reads "folio [ 13 ]" and then "Anterior
    // [ 12 ]".
    Documento->TextoFolioCambiado = [](qlonglong anterior, qlonglong nuevo) {
        return QStringLiteral(
                   "Este Documento se registrará con el folio [ %1 ] debido a que el folio Anterior [ %2 ] ya fue "
                   "utilizado por otro usuario")
            .arg(nuevo)
            .arg(anterior);
    };
    // Searches and navigation return no count to their caller; this signal brings the outcome, and
    // datosNuevos sets the window's state from it.
    connect(Documento.get(), &cCuerpoDetalle::DatosNuevos, this, &CapInvFisico::datosNuevos);
    connect(Documento.get(), &cCuerpoDetalle::FolioCambiado, this,
            [this](qlonglong, qlonglong nuevo) { txtFolio->setText(QString::number(nuevo)); });
}

// Header entry.
void CapInvFisico::conectaEncabezado()
{
    // textEdited fires for the clerk's typing and not for setText, so filling a box from a stored
    // count does not put the toolbar into editing.
    for (QLineEdit* e : {txtFolio, static_cast<QLineEdit*>(txtFecha), txtAlmacen, txtObservaciones})
        connect(e, &QLineEdit::textEdited, this, &CapInvFisico::cambiaEncabezado);
    connect(txtFolio, &QLineEdit::editingFinished, this, &CapInvFisico::SaleFolio);
    connect(txtAlmacen, &QLineEdit::editingFinished, this, [this] { SaleAlmacen(); });
    txtAlmacen->installEventFilter(this);
    // textChanged is used here because a value set by code completes or empties the header just as
    // typing does, and the grid's place in the Tab order has to follow both.
    for (QLineEdit* e : {txtFolio, static_cast<QLineEdit*>(txtFecha), txtAlmacen})
        connect(e, &QLineEdit::textChanged, this, &CapInvFisico::rejillaEnTab);
    // Sets the starting policy: with the boxes still empty, no textChanged has fired yet.
    rejillaEnTab();
}

// Grid cells; the grid is entered with its header complete (a click on it before then hears why
// not).
void CapInvFisico::conectaRejilla()
{
    connect(FG, &FlexGrid::GotFocus, this, &CapInvFisico::ValidaCampos);
    // Refuses an edit before it opens. Descripcion and Teorica come from the product and are not
    // typed. A key can be typed on an existing line or on the row just after the last one, so with
    // n_ = 3 row 4 opens and row 5 does not. The other columns need a product on their row first.
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        if (soloLectura_ || col == Descripcion || col == Teorica || row > n_ + 1 ||
            (col != Clave && FG->TextMatrix(row, Clave).trimmed().isEmpty()))
            cancel = true;
    });
    // Product and count cells are written by ValidaProducto and ValidaFisica themselves, with the
    // normalised code or the parsed number. The grid's own commit is therefore cancelled even when
    // the value is good; otherwise the raw text would replace what they wrote. A cost has no
    // branch here and commits as typed.
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int row, int col, bool& cancel) {
        if (llenando_) return;
        if (col == Clave) {
            ValidaProducto(row, FG->EditText());
            cancel = true;
        } else if (col == Fisica) {
            ValidaFisica(row, FG->EditText());
            cancel = true;
        }
    });
    connect(FG, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (llenando_) return;
        // FlexGrid counts its header as row 0 while item() counts from the first line, so grid row
        // 1 is item row 0. A cell without an item is left unpainted.
        if (QTableWidgetItem* celda = FG->item(row - 1, col)) celda->setForeground(kAzulEditado);
        estadoBarra(true);
    });
    // Both keys act just on the product column. Supr needs no read-only test here because
    // EliminaRenglon makes it; the search does, since buscaProducto and ValidaProducto do not ask
    // soloLectura_. vbKeyF1 + 2 is F3, and setting tecla to 0 consumes the key.
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla == vbKeyDelete && FG->Col() == Clave) {
            EliminaRenglon(FG->Row());
            tecla = 0;
        } else if (tecla == vbKeyF1 + 2 && FG->Col() == Clave && !soloLectura_) {
            buscaProducto();
            tecla = 0;
        }
    });
}

// Toolbar.
void CapInvFisico::conectaBarra()
{
    connect(BtnBarra1, &BtnBarra::btnGUARDARClick, this, &CapInvFisico::Guardar);
    connect(BtnBarra1, &BtnBarra::btnBAJAClick, this, &CapInvFisico::Baja);
    connect(BtnBarra1, &BtnBarra::btnCANCELARClick, this, &CapInvFisico::Cancelar);
    // Alta and Otro differ in one point: Alta leaves the folio in its box, Otro empties it.
    connect(BtnBarra1, &BtnBarra::btnALTAClick, this, [this] { Alta(false); });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] { Alta(true); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { Navega(barra::Inicio); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { Navega(barra::Anterior); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { Navega(barra::Siguiente); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { Navega(barra::Fin); });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] { Administracion::CierraVentana(this); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, &CapInvFisico::Imprimir);
}

// The status hint is a single shared instance that outlives this window, so its text is cleared on
// the way out.
CapInvFisico::~CapInvFisico()
{
    StatusHint::instance().clear();
}

// Runs its work on the first activation and shows the last count. Without a warehouse registered
// for the company nothing could be captured, so the clerk is told and the window closes.
void CapInvFisico::Activada()
{
    if (!primeraActivacion_) return;
    // Cleared before the message box opens: closing that box activates the window again, and the
    // second call has to return at once.
    primeraActivacion_ = false;
    bool hay = false;
    Administracion::Protegido([&] {
        hay = !gCnn.execute(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen WHERE EMP_Clave = ?"), {gEmpClave}).eof();
    });
    if (!hay) {
        MsgBox(
            QStringLiteral("No se han registrado Almacenes para ser asigandos a un movimiento del inventario. Favor de "
                           "llevar a cabo el registro en la opción del Menú Inventario - Almacenes... "),
            vbInformation, QStringLiteral("MENSAJE DEL SISTEMA"));
        // The close waits for the event loop, so the window is not closed from inside its own
        // activation. With this as context, the timer does nothing if the window is already gone.
        QTimer::singleShot(0, this, [this] { Administracion::CierraVentana(this); });
        return;
    }
    // No result is used here; the outcome comes back through datosNuevos.
    Documento->UltimoDocumento(QStringLiteral("EMP_Clave = ?"), QStringLiteral("CIF_Fecha"),
                               QStringLiteral("CIF_ForClave"), {gEmpClave});
}

// Turns the document's answer into a window state. 1: a stored count was found and is shown. 0:
// the folio has no count, so a new one starts under it; typing 25 with no count 25 leaves the
// window in ALTA with folio 25 and the focus on the date. 3: the window enters first-document
// mode.
void CapInvFisico::datosNuevos(int msg)
{
    switch (msg) {
    case 1:
        documentoAPantalla();
        lblAlta->hide();
        esNuevo_ = false;
        // A stored count keeps its header boxes off even when it is still open; its lines can be
        // edited, since the grid asks soloLectura_ and not these boxes.
        habilitaCampos(false);
        estadoBarra(false);
        BtnBarra1->SetFocus();
        break;
    case 0: {
        const QString folio = txtFolio->text();
        lblAlta->show();
        esNuevo_ = true;
        habilitaCampos(true);
        Documento->Restaura();
        limpiaPantalla();
        txtFolio->setText(folio);
        Documento->Campo(QStringLiteral("EMP_Clave")).ValorActual = gEmpClave;
        // Has to follow limpiaPantalla, which puts today's date in the box this line reads.
        Documento->Campo(QStringLiteral("CIF_Fecha")).ValorActual = QDateTime(txtFecha->Fecha(), QTime(0, 0));
        MenuModulo::PonFoco(txtFecha, true);
        break;
    }
    case 3:
        primerDocumento();
        break;
    default:
        break;
    }
}

// Starts the very first count with folio 1 proposed. While modoPrimerDocumento_ is set,
// estadoBarra(false) returns without effect, so the buttons switched off here are not turned back
// on; entering the folio, another header box or the grid moves the toolbar to editing. A
// successful Guardar ends the mode.
void CapInvFisico::primerDocumento()
{
    modoPrimerDocumento_ = true;
    esNuevo_ = true;
    lblAlta->show();
    habilitaCampos(true);
    Documento->Restaura();
    limpiaPantalla();
    txtFolio->setText(QStringLiteral("1"));
    for (barra::Boton b : {barra::Alta, barra::Baja, barra::Cambio, barra::Inicio, barra::Anterior, barra::Siguiente,
                           barra::Fin, barra::Localizar, barra::Otro, barra::Guardar})
        BtnBarra1->boton(b)->setEnabled(false);
    BtnBarra1->setUpCERRAR(true);
    BtnBarra1->setViCANCELAR(false);
    BtnBarra1->setUpGUARDAR(false);
    btnIMPRIMIR->setEnabled(false);
}

// Empties the window except the folio box, which each caller keeps, sets or clears as it needs. It
// also lifts any read-only lock, but does not enable the header boxes: that is left to
// habilitaCampos.
void CapInvFisico::limpiaPantalla()
{
    // While llenando_ is set the edit and focus handlers return early, so changes made by code do
    // not count as the clerk's.
    llenando_ = true;
    txtFecha->setFecha(QDate::currentDate());
    txtAlmacen->clear();
    slblALM_Descripcion->clear();
    txtObservaciones->clear();
    // Dropping to the header row alone discards the line cells with their text and blue colour;
    // the next call creates blank ones.
    FG->setRows(1);
    FG->setRows(kRenglonesMinimos + 1);
    n_ = 0;
    lblRenglones->setText(QStringLiteral("Renglones: 0"));
    BloqueaDocumento(QString());
    btnIMPRIMIR->setEnabled(false);
    FG->setRow(1);
    FG->setCol(Clave);
    llenando_ = false;
}

// Shows the document's current header and lines, starting from a cleared window so that nothing of
// the count shown before remains.
void CapInvFisico::documentoAPantalla()
{
    limpiaPantalla();
    // limpiaPantalla ends by switching llenando_ off, so it has to be set again for the filling
    // below.
    llenando_ = true;
    cCuerpoDetalle& d = *Documento;
    txtFolio->setText(d.Campo(QStringLiteral("CIF_Folio")).ValorActual.toString());
    txtFecha->setFecha(MenuModulo::NzFecha(d.Campo(QStringLiteral("CIF_Fecha")).ValorActual).date());
    txtAlmacen->setText(d.Campo(QStringLiteral("ALM_Clave")).ValorActual.toString());
    slblALM_Descripcion->setText(d.Campo(QStringLiteral("ALM_Clave")).Descripcion);
    txtObservaciones->setText(MenuModulo::NzTexto(d.Campo(QStringLiteral("CIF_Observaciones")).ValorActual));
    const QStringList claves = d.ClavesDetalle();
    n_ = int(claves.size());
    aseguraRenglones(n_);
    for (int i = 0; i < n_; ++i) {
        const QString& k = claves.at(i);
        FG->setTextMatrix(i + 1, Clave,
                          MenuModulo::NzTexto(d.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual));
        // The description is read from the product table for each line. A code no longer found
        // there leaves its description blank, and the line still shows with its figures.
        Administracion::Protegido([&] {
            db::Recordset rs =
                gCnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"),
                             {FG->TextMatrix(i + 1, Clave)});
            if (!rs.eof()) FG->setTextMatrix(i + 1, Descripcion, rs.value(0).toString());
        });
        FG->setTextMatrix(
            i + 1, Teorica,
            textoDe(MenuModulo::NzDecimal(d.GetCampoDetalle(k, QStringLiteral("DIF_ExiTeorica")).ValorActual)));
        FG->setTextMatrix(
            i + 1, Fisica,
            textoDe(MenuModulo::NzDecimal(d.GetCampoDetalle(k, QStringLiteral("DIF_ExiFisica")).ValorActual)));
        FG->setTextMatrix(
            i + 1, Costo,
            textoDe(MenuModulo::NzDecimal(d.GetCampoDetalle(k, QStringLiteral("DIF_Costo")).ValorActual)));
    }
    lblRenglones->setText(QStringLiteral("Renglones: %1").arg(n_));
    const QString estatus = MenuModulo::NzTexto(d.Campo(QStringLiteral("CIF_Estatus")).ValorActual);
    // Comes after the boxes and lines are filled, because the lock also decides the grid's focus
    // policy from the boxes' contents. limpiaPantalla had turned Imprimir off, so the next line
    // turns it on again, for read-only counts as well.
    BloqueaDocumento(estatus);
    btnIMPRIMIR->setEnabled(true);
    llenando_ = false;
}

// An applied ('A') or cancelled ('B') count is read-only: its banner shows, its header fields go
// off, no cell is typed (the grid's edit checks and Supr ask soloLectura_), and Guardar and
// Cancelar stay off. Any other status lifts the lock and hides both banners; the fields' state is
// then the caller's (off for a loaded count, on for a new one).
void CapInvFisico::BloqueaDocumento(const QString& estatus)
{
    lblActualizada->setVisible(estatus == u"A");
    lblBaja->setVisible(estatus == u"B");
    soloLectura_ = estatus == u"A" || estatus == u"B";
    // The focus policy depends on soloLectura_, so it is worked out after the flag changes: a
    // read-only grid can be reached with Tab even if a header box is empty.
    rejillaEnTab();
    if (!soloLectura_) return;
    // An editor left open on a cell is dropped, so its text cannot be committed into a locked
    // count.
    FG->CancelaEdicion();
    habilitaCampos(false);
    BtnBarra1->setUpGUARDAR(false);
    BtnBarra1->setViCANCELAR(false);
}

// Makes room for the header, n lines and one blank row to type the next product in, and never
// below 11 rows. For n = 9 that is 11 rows, for n = 10 it is 12. It does not shrink the grid;
// after a row is removed it restores the minimum.
void CapInvFisico::aseguraRenglones(int n)
{
    if (FG->Rows() < std::max(n + 2, kRenglonesMinimos + 1)) FG->setRows(std::max(n + 2, kRenglonesMinimos + 1));
}

// The folio box is left out on purpose of this switch: it stays available for calling up another
// count.
void CapInvFisico::habilitaCampos(bool si)
{
    txtFecha->setEnabled(si);
    txtAlmacen->setEnabled(si);
    txtObservaciones->setEnabled(si);
}

// Switches the toolbar between browsing (edicion false: navigation, Alta, Baja and Otro on) and
// editing (Guardar and Cancelar on, the rest off). A read-only count gets neither Guardar nor
// Cancelar whichever is asked.
void CapInvFisico::estadoBarra(bool edicion)
{
    if (modoPrimerDocumento_ && !edicion) return;
    BtnBarra1->setUpALTA(!edicion);
    BtnBarra1->setUpANTERIOR(!edicion);
    BtnBarra1->setUpBAJA(!edicion);
    BtnBarra1->setUpCAMBIO(!edicion);
    BtnBarra1->setUpFIN(!edicion);
    BtnBarra1->setUpINICIO(!edicion);
    BtnBarra1->setUpOTRO(!edicion);
    BtnBarra1->setUpSIGUIENTE(!edicion);
    BtnBarra1->setUpBUSCAR(false);
    BtnBarra1->setViCANCELAR(edicion && !soloLectura_);
    BtnBarra1->setUpGUARDAR(edicion && !soloLectura_);
    for (barra::Boton b : {barra::Alta, barra::Baja, barra::Cambio, barra::Inicio, barra::Anterior, barra::Siguiente,
                           barra::Fin, barra::Otro})
        BtnBarra1->boton(b)->setEnabled(!edicion);
}

// The clerk's change to a header box puts the toolbar into editing; filling by code and read-only
// counts are ignored.
void CapInvFisico::cambiaEncabezado()
{
    if (llenando_ || soloLectura_) return;
    estadoBarra(true);
}

// Looks up the folio when its box is left. A folio of 0 counts as none and the focus goes back to
// the box.
void CapInvFisico::SaleFolio()
{
    if (llenando_) return;
    const qlonglong folio = MenuModulo::ValLargo(txtFolio->text().trimmed());
    if (folio == 0) {
        MenuModulo::PonFoco(txtFolio, true);
        return;
    }
    // The search is skipped for a new count whose folio in the document already equals the one
    // typed. Searching again would bring datosNuevos(0), which clears the window and with it the
    // lines captured so far.
    if (!esNuevo_ || modoPrimerDocumento_ ||
        Documento->Campo(QStringLiteral("CIF_Folio")).ValorActual.toLongLong() != folio)
        Documento->Buscar(QStringLiteral("EMP_Clave = ? AND CIF_ForClave = 0 AND CIF_Folio = ?"), {gEmpClave, folio});
    if (modoPrimerDocumento_) estadoBarra(true);
}

// Checks the warehouse on leaving its box and again from Guardar, which does not save when this
// returns false. While filling or read-only it answers true without checking.
bool CapInvFisico::SaleAlmacen()
{
    if (llenando_ || soloLectura_) return true;
    const QString clave = txtAlmacen->text().trimmed();
    if (clave.isEmpty()) {
        MsgBox(QStringLiteral("Favor de especificar el ALMACEN, Verifique..."), vbCritical, QStringLiteral("ERROR"));
        MenuModulo::PonFoco(txtAlmacen, true);
        return false;
    }
    std::optional<QString> nombre;
    Administracion::Protegido([&] { nombre = Catalogos().Almacen(MenuModulo::ValLargo(clave)); });
    if (!nombre) {
        slblALM_Descripcion->clear();
        MsgBox(QStringLiteral("La clave %1 del ALMACEN no existe. Favor de verificar su captura...").arg(clave),
               vbCritical, QStringLiteral("ERROR"));
        MenuModulo::PonFoco(txtAlmacen, true);
        return false;
    }
    slblALM_Descripcion->setText(*nombre);
    // The name is already shown at this point, but the result still depends on whether the user
    // may work with that warehouse.
    return MenuModulo::ValidaAlmacenUsuario(qint16(MenuModulo::ValLargo(clave)));
}

// The first header box still missing, in the order folio, date, warehouse, or nullptr when the
// grid may be entered. A warehouse needs just some text here; whether it exists is SaleAlmacen's
// check. A read-only count waits for nothing.
QLineEdit* CapInvFisico::cajaQueEsperaLaRejilla() const
{
    if (soloLectura_) return nullptr;
    if (MenuModulo::ValLargo(txtFolio->text().trimmed()) == 0) return txtFolio;
    if (!txtFecha->Fecha().isValid()) return txtFecha;
    if (txtAlmacen->text().trimmed().isEmpty()) return txtAlmacen;
    return nullptr;
}

// With a box pending, Tab skips the grid but a click still reaches it, which lets ValidaCampos
// send the clerk to that box. Otherwise Tab and click both enter.
void CapInvFisico::rejillaEnTab()
{
    FG->setFocusPolicy(cajaQueEsperaLaRejilla() ? Qt::ClickFocus : Qt::StrongFocus);
}

// Runs when the grid gets the focus and returns it to the first missing box; a missing warehouse
// is also explained with a message. In first-document mode, entering the grid with a complete
// header starts the editing state.
void CapInvFisico::ValidaCampos()
{
    if (llenando_ || soloLectura_) return;
    if (QLineEdit* caja = cajaQueEsperaLaRejilla()) {
        if (caja == txtAlmacen)
            MsgBox(QStringLiteral("Favor de especificar el ALMACEN, Verifique..."), vbCritical,
                   QStringLiteral("ERROR"));
        MenuModulo::PonFoco(caja, true);
        return;
    }
    if (modoPrimerDocumento_) {
        estadoBarra(true);
        btnIMPRIMIR->setEnabled(false);
    }
}

// Looks up the product typed, with its theoretical stock and cost for the header's warehouse and
// date, and writes the row. It serves both the grid's commit check and the product search. A blank
// key changes nothing; a failed read, an unknown product or a repeated one leaves the row as it
// was and returns false.
bool CapInvFisico::ValidaProducto(int renglon, const QString& tecleado)
{
    if (tecleado.trimmed().isEmpty()) return true;
    ProductoConteo p;
    if (!ConReloj(
            [&] { p = LeeProductoConteo(tecleado, int(MenuModulo::ValLargo(txtAlmacen->text())), txtFecha->Fecha()); }))
        return false;
    if (!p.existe) {
        if (rGenerales::Val(tecleado) != 0 || !tecleado.trimmed().isEmpty())
            MsgBox(QStringLiteral("El producto seleccionado no existe.  Favor de verificar su captura..."), vbCritical,
                   QStringLiteral("ERROR"));
        return false;
    }
    // A product may be on one line of the count. The codes are compared normalised, and the row
    // being edited is skipped so that its own product can be typed again. On a repeat the
    // selection moves to the existing line's physical count, ready to be corrected.
    for (int r = 1; r <= n_; ++r) {
        if (r == renglon) continue;
        if (NormalizaCodigo(FG->TextMatrix(r, Clave)) == p.codigo) {
            MsgBox(QStringLiteral("Ese PRODUCTO ya se registró con anterioridad..."), vbCritical,
                   QStringLiteral("Actualizar Registro"));
            FG->Select(r, Fisica);
            return false;
        }
    }
    llenando_ = true;
    FG->setTextMatrix(renglon, Clave, p.codigo);
    FG->setTextMatrix(renglon, Descripcion, p.descripcion);
    FG->setTextMatrix(renglon, Teorica, textoDe(p.teorica));
    FG->setTextMatrix(renglon, Costo, textoDe(p.costo));
    // A count already typed is kept when the row's product is replaced; a row without one starts
    // at 0.
    if (FG->TextMatrix(renglon, Fisica).trimmed().isEmpty()) FG->setTextMatrix(renglon, Fisica, QStringLiteral("0"));
    llenando_ = false;
    // A product on the row after the last makes it the last: with n_ = 3, row 4 sets n_ to 4.
    // aseguraRenglones then keeps a blank row below it.
    if (renglon > n_) n_ = renglon;
    aseguraRenglones(n_);
    lblRenglones->setText(QStringLiteral("Renglones: %1").arg(n_));
    estadoBarra(true);
    FG->Select(renglon, Fisica);
    return true;
}

// Accepts a physical count of zero or more, reading "1,250" as 1250, and writes the parsed number
// into the cell. A negative one is refused and the cell keeps its value.
bool CapInvFisico::ValidaFisica(int renglon, const QString& tecleado)
{
    const Decimal valor = rGenerales::QuitaComas(tecleado.trimmed());
    if (valor < Decimal()) {
        MsgBox(QStringLiteral("No es posible capturar inventario físico negativo, Verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        return false;
    }
    FG->setTextMatrix(renglon, Fisica, textoDe(valor));
    estadoBarra(true);
    // Goes on to the next row's product so that counts can be typed in a run; the test keeps the
    // selection inside the grid.
    if (renglon + 1 < FG->Rows()) FG->Select(renglon + 1, Clave);
    return true;
}

// Removes a line after confirmation, with No as the default button. The header, rows without a
// product and read-only counts are ignored, which keeps n_ from dropping for a row that was not a
// line.
void CapInvFisico::EliminaRenglon(int renglon)
{
    if (soloLectura_ || renglon < 1 || FG->TextMatrix(renglon, Clave).trimmed().isEmpty()) return;
    if (MsgBox(QStringLiteral("Desea eliminar el renglón ?..."), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Borrar")) != vbYes)
        return;
    FG->RemoveItem(renglon);
    --n_;
    aseguraRenglones(n_);
    lblRenglones->setText(QStringLiteral("Renglones: %1").arg(n_));
    estadoBarra(true);
}

// Takes the count from what the window shows, not from the document, so unsaved changes are
// included. Guardar, Baja and Imprimir all work from it. Figures are parsed back from the cells'
// text without their commas, and a row without a product ends the lines.
Conteo CapInvFisico::conteoEnPantalla() const
{
    Conteo c;
    c.folio = int(MenuModulo::ValLargo(txtFolio->text()));
    c.fecha = txtFecha->Fecha();
    c.almacen = int(MenuModulo::ValLargo(txtAlmacen->text()));
    c.nombreAlmacen = slblALM_Descripcion->text();
    c.observaciones = txtObservaciones->text();
    c.estatus = lblActualizada->isVisible() ? QStringLiteral("A")
                : lblBaja->isVisible()      ? QStringLiteral("B")
                                            : QString();
    for (int r = 1; r <= n_; ++r) {
        if (FG->TextMatrix(r, Clave).trimmed().isEmpty()) break;
        c.lineas << LineaConteo{FG->TextMatrix(r, Clave), FG->TextMatrix(r, Descripcion),
                                rGenerales::QuitaComas(FG->TextMatrix(r, Teorica)),
                                rGenerales::QuitaComas(FG->TextMatrix(r, Fisica)),
                                rGenerales::QuitaComas(FG->TextMatrix(r, Costo))};
    }
    return c;
}

// The header on screen into the document.
void CapInvFisico::CamposADocumento(const Conteo& c)
{
    cCuerpoDetalle& d = *Documento;
    d.Campo(QStringLiteral("EMP_Clave")).ValorActual = gEmpClave;
    // Saved as 0 because SaleFolio and Cancelar search with CIF_ForClave = 0; a count stored with
    // another value would not be found by them.
    d.Campo(QStringLiteral("CIF_ForClave")).ValorActual = 0;
    d.Campo(QStringLiteral("CIF_Folio")).ValorActual = c.folio;
    d.Campo(QStringLiteral("CIF_Fecha")).ValorActual = QDateTime(c.fecha, QTime(0, 0));
    d.Campo(QStringLiteral("ALM_Clave")).ValorActual = c.almacen;
    d.Campo(QStringLiteral("CIF_Observaciones")).ValorActual = c.observaciones;
    // Guardar refuses read-only counts, so what is saved here is neither applied nor cancelled:
    // the status goes empty and there is no processing date.
    d.Campo(QStringLiteral("CIF_Estatus")).ValorActual = QString();
    d.Campo(QStringLiteral("CIF_FechaProcesada")).ValorActual = noDate();
}

// The grid's rows into the document's lines, numbered from 1.
void CapInvFisico::RenglonesADocumento(const Conteo& c)
{
    cCuerpoDetalle& d = *Documento;
    for (int i = 0; i < c.lineas.size(); ++i) {
        // Row key and consecutive number both come from the position, so the third line is "Row3"
        // with DIF_Consecutivo 3. Every save numbers again from 1, and a line removed in the grid
        // leaves no gap. Each line also repeats the header's company, CIF_ForClave, folio and
        // date.
        const QString k = QStringLiteral("Row%1").arg(i + 1);
        const LineaConteo& l = c.lineas.at(i);
        d.AgregaDetalle(k);
        d.SetCampoDetalle(k, QStringLiteral("EMP_Clave"), gEmpClave);
        d.SetCampoDetalle(k, QStringLiteral("CIF_ForClave"), 0);
        d.SetCampoDetalle(k, QStringLiteral("CIF_Folio"), c.folio);
        d.SetCampoDetalle(k, QStringLiteral("CIF_Fecha"), QDateTime(c.fecha, QTime(0, 0)));
        d.SetCampoDetalle(k, QStringLiteral("DIF_Consecutivo"), i + 1);
        d.SetCampoDetalle(k, QStringLiteral("PRD_Codigo"), NormalizaCodigo(l.producto));
        d.SetCampoDetalle(k, QStringLiteral("DIF_ExiTeorica"), QVariant::fromValue(l.teorica));
        d.SetCampoDetalle(k, QStringLiteral("DIF_ExiFisica"), QVariant::fromValue(l.fisica));
        d.SetCampoDetalle(k, QStringLiteral("DIF_Costo"), QVariant::fromValue(l.costo));
    }
}

// Saves the count on screen. It needs at least one line, a valid date and an accepted warehouse,
// then refills the document from the screen and has it stored.
void CapInvFisico::Guardar()
{
    if (soloLectura_) return;
    if (n_ == 0) {
        MsgBox(QStringLiteral("El documento no puede ser actualizado ya que no se capturaron movimientos.  Favor de "
                              "verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        MenuModulo::PonFoco(FG, true);
        return;
    }
    if (!txtFecha->Fecha().isValid() || !SaleAlmacen()) return;
    const Conteo c = conteoEnPantalla();
    cCuerpoDetalle& d = *Documento;
    // Kept aside because esNuevo_ is cleared before the trace is written, and the trace has to
    // tell a new count from a changed one.
    const bool nuevo = esNuevo_;
    d.Restaura();
    CamposADocumento(c);
    RenglonesADocumento(c);
    // On failure the window stays in its editing state with the captured lines, so the clerk can
    // try again.
    if (!d.ActualizaDocumento()) return;
    Conteo guardado = c;
    // The folio is read back because storing may have changed it: a count typed as 12 and
    // registered as 13 has to appear as 13 in the box and in the trace.
    guardado.folio = int(d.Campo(QStringLiteral("CIF_Folio")).ValorActual.toLongLong());
    txtFolio->setText(QString::number(guardado.folio));
    lblAlta->hide();
    esNuevo_ = false;
    habilitaCampos(false);
    GLOBALES::RecordTrace(GLOBALES::bitacora::InventarioFisico,
                          nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                          TextoBitacoraConteo(nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio, guardado));
    // Has to come before estadoBarra(false), which would otherwise return at once and leave the
    // toolbar in editing.
    modoPrimerDocumento_ = false;
    estadoBarra(false);
    btnIMPRIMIR->setEnabled(true);
    BtnBarra1->setBtnDEFAULT(9);
}

// Cancels a stored count after confirmation, with No as the default. A new count or an empty folio
// has nothing to cancel.
void CapInvFisico::Baja()
{
    if (MenuModulo::ValLargo(txtFolio->text()) == 0 || esNuevo_) return;
    if (MsgBox(QStringLiteral("¿Desea dar de baja el DOCUMENTO ?. Una vez eliminado no se podrá recuperar. "),
               vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("BORRAR")) != vbYes) {
        BtnBarra1->SetFocus();
        return;
    }
    if (!Documento->Eliminar(QStringLiteral("CIF_Estatus"))) return;
    // Done before the trace because conteoEnPantalla takes the status from the visible band; this
    // is how the traced count carries "B".
    BloqueaDocumento(QStringLiteral("B"));
    GLOBALES::RecordTrace(GLOBALES::bitacora::InventarioFisico, GLOBALES::bitacora::Baja,
                          TextoBitacoraConteo(GLOBALES::bitacora::Baja, conteoEnPantalla()));
}

void CapInvFisico::Cancelar()
{
    // Tested first because a first document is also a new one (primerDocumento sets esNuevo_), and
    // it needs its own reset with folio 1.
    if (modoPrimerDocumento_) {
        primerDocumento();
        return;
    }
    if (esNuevo_) {
        limpiaPantalla();
        estadoBarra(false);
        // estadoBarra(false) has just raised these three, but no stored count is on screen for
        // them to act on.
        BtnBarra1->setUpBAJA(false);
        BtnBarra1->setUpCAMBIO(false);
        BtnBarra1->setUpOTRO(false);
        MenuModulo::PonFoco(txtFolio, true);
        return;
    }
    // Changes to a stored count are dropped: it is shown again as stored.
    Documento->Buscar(QStringLiteral("EMP_Clave = ? AND CIF_ForClave = 0 AND CIF_Folio = ?"),
                      {gEmpClave, MenuModulo::ValLargo(txtFolio->text())});
}

// Prepares a blank new count and puts the focus on the folio. The toolbar is not touched: it
// changes to editing with the clerk's first keystroke in the header, and leaving the folio box
// hands over to SaleFolio.
void CapInvFisico::Alta(bool limpiaFolio)
{
    BtnBarra1->setBtnDEFAULT(9);
    habilitaCampos(true);
    limpiaPantalla();
    Documento->Restaura();
    esNuevo_ = true;
    lblAlta->show();
    if (limpiaFolio) txtFolio->clear();
    MenuModulo::PonFoco(txtFolio, true);
}

// Moves among the company's counts; the one reached is shown by datosNuevos. Without a folio on
// screen there is no position to move from, and nothing happens. Fin is handled by the default
// branch.
void CapInvFisico::Navega(int boton)
{
    if (MenuModulo::ValLargo(txtFolio->text()) == 0) return;
    const QString filtro = QStringLiteral("EMP_Clave = ?");
    const QVariantList valores{gEmpClave};
    switch (boton) {
    case barra::Inicio:
        Documento->Inicio(filtro, valores);
        break;
    case barra::Anterior:
        Documento->Anterior(filtro, valores);
        break;
    case barra::Siguiente:
        Documento->Siguiente(filtro, valores);
        break;
    default:
        Documento->Fin(filtro, valores);
        break;
    }
    BtnBarra1->setBtnDEFAULT(boton + 1);
}

void CapInvFisico::Imprimir()
{
    // What the window shows prints as it is: the count is saved only by Guardar.
    ConReloj([this] { ImprimeConteo(conteoEnPantalla()); });
}

// F2 and F3 in the warehouse box open its catalogue and go no further. Other keys and events are
// left to the base window.
bool CapInvFisico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtAlmacen && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F2 || tecla == Qt::Key_F3) {
            if (txtAlmacen->isEnabled()) buscaAlmacen();
            return true;
        }
    }
    return VentanaInventario::eventFilter(objeto, evento);
}

// Brings a warehouse chosen from the catalogue into its box; a cancelled search changes nothing.
void CapInvFisico::buscaAlmacen()
{
    qint32 clave = 0;
    QString nombre;
    if (!Administracion::BuscaClave(this, QStringLiteral("Catálogo de Almacenes"), QStringLiteral("INV_Almacen"),
                                    QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), clave, nombre))
        return;
    txtAlmacen->setText(QString::number(clave));
    slblALM_Descripcion->setText(nombre);
    // setText does not fire textEdited, so the change is announced by hand; without this the
    // toolbar would stay in browsing. The focus then returns to the box, and SaleAlmacen checks
    // the choice when it is left.
    cambiaEncabezado();
    MenuModulo::PonFoco(txtAlmacen, true);
}

// An empty or "0" answer means no product was chosen. A chosen one goes through ValidaProducto
// like a typed code, so a repeated product is refused here too.
void CapInvFisico::buscaProducto()
{
    const QString elegido = Localizar::Elige(this, BusquedaProducto());
    if (elegido.isEmpty() || elegido == u"0") return;
    ValidaProducto(FG->Row(), elegido);
}

} // namespace talvero::Inventario
