// RelOCompras: the window "Órdenes de Compra" (menu RepInvfisico8).
#include "purchasing/ui/relocompras.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/filarotulada.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/al_abrir.h"
#include "core/ui/ventanas.h"
#include "purchasing/ui/ventanaordencompra.h"
#include "requests/textos_solicitud.h"
#include "requests/ui/controles_compras.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Shared by the titles, the widths, the bold headings and resalta. The two arrays in the
// constructor need this many entries, and btnPROCESAR_Click writes columns 0 to 5 by number.
constexpr int kColumnasLiberadas = 6;
// Shown while no positive code is typed. They are read with fromLatin1, so they must stay free of
// accented letters unless that conversion changes too.
const char* const kTodosProveedores = "TODOS LOS PROVEEDORES";
const char* const kTodosAlmacenes = "TODOS LOS ALMACENES";

// Names are plain ASCII, but the hints carry accents and this source is UTF-8, hence the two
// different conversions. The boxes whose text is read as a whole number pass 1 for edit; dates and
// hours keep 0.
sText* cajaLiberadas(QWidget* padre, const char* nombre, int largo, int ancho, const char* pista, int edit = 0)
{
    return NuevaCaja(padre, QString::fromLatin1(nombre),
                     {.largo = largo, .ancho = ancho, .pista = QString::fromUtf8(pista), .edicion = edit});
}

QString pintaOpcion(bool elegida)
{
    return elegida ? QStringLiteral("QRadioButton { background: #ffff00; }")
                   : QStringLiteral("QRadioButton { background: #8080ff; }");
}

} // namespace

// ---- RelOComprasLocalizar -----------------------------------------------------------------------

RelOComprasLocalizar::RelOComprasLocalizar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RelOComprasLocalizar"));
    setWindowTitle(QStringLiteral("LOCALIZAR por..."));
    auto* todo = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("LOCALIZAR por..."), this);
    auto* g = new QGridLayout(marco);
    Option1[0] = new QRadioButton(QStringLiteral("&Proveedor"), marco);
    Option1[1] = new QRadioButton(QStringLiteral("&Orden de compra."), marco);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    Option1[0]->setChecked(true);
    g->addWidget(Option1[0], 0, 0);
    g->addWidget(Option1[1], 0, 1);
    stxtFOLIO = cajaLiberadas(marco, "stxtFOLIO", 8, 110, "Número que busca en la lista.", 1);
    auto* etiqueta = new QLabel(QStringLiteral("&FOLIO"), marco);
    etiqueta->setBuddy(stxtFOLIO);
    g->addWidget(etiqueta, 1, 0);
    g->addWidget(stxtFOLIO, 1, 1);
    todo->addWidget(marco);
    auto* botones = new QHBoxLayout;
    btnACEPTAR = BotonCompras(this, QStringLiteral("btnACEPTAR"), QStringLiteral("&Aceptar"));
    btnCANCELAR = BotonCompras(this, QStringLiteral("btnCANCELAR"), QStringLiteral("&Cancelar"));
    // The box starts empty, so there is nothing to accept yet. The textChanged handler below
    // enables the button once the text reads as a number above zero.
    btnACEPTAR->setEnabled(false);
    botones->addStretch();
    botones->addWidget(btnACEPTAR);
    botones->addWidget(btnCANCELAR);
    todo->addLayout(botones);
    sText::NoCausaValidacion(btnCANCELAR);
    // Comes after the setChecked above, since the colours are taken from the checked state.
    pinta();

    // Enter and Esc on an option move to the next or previous field, as in the other dialogs.
    auto* comoTab = new rGenerales::TeclaComoTabFiltro(this);
    for (QRadioButton* o : Option1)
        rGenerales::InstalaTeclaComoTabEn(o, comoTab);
    // Uses clicked, which setChecked in code does not emit, so only a choice by the user wipes the
    // number. A supplier number means nothing as an order number, hence the clear, which also
    // disables Aceptar through textChanged.
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::clicked, this, [this] {
            pinta();
            stxtFOLIO->clear();
            stxtFOLIO->setFocus(Qt::OtherFocusReason);
        });
    // The number typed opens Aceptar; Enter in the box then accepts at once.
    connect(stxtFOLIO, &QLineEdit::textChanged, this,
            [this] { btnACEPTAR->setEnabled(MenuModulo::ValLargo(stxtFOLIO->text()) > 0); });
    connect(stxtFOLIO, &sText::KeyDown, this, [this](int& tecla, int) {
        // tecla is a reference, and setting it to 0 marks the key as used before the dialog
        // closes. With Aceptar disabled, Enter is left alone and keeps its usual effect in the
        // box.
        if (tecla == vbKeyReturn && btnACEPTAR->isEnabled()) {
            tecla = 0;
            btnACEPTAR_Click();
        }
    });
    connect(btnACEPTAR, &chameleonButton::Click, this, [this] { btnACEPTAR_Click(); });
    // Numero and Busqueda stay untouched here. The caller reads them only after an accepted
    // dialog, so its previous search survives a cancel.
    connect(btnCANCELAR, &chameleonButton::Click, this, [this] {
        stxtFOLIO->clear();
        reject();
    });
    stxtFOLIO->setFocus(Qt::OtherFocusReason);
}

void RelOComprasLocalizar::pinta()
{
    Option1[0]->setStyleSheet(pintaOpcion(Option1[0]->isChecked()));
    Option1[1]->setStyleSheet(pintaOpcion(Option1[1]->isChecked()));
}

void RelOComprasLocalizar::btnACEPTAR_Click()
{
    // With 125 typed, the supplier option gives Busqueda 1 and the order option gives 2, both with
    // Numero 125. Anything not above zero gives Busqueda 0, which the caller takes as no search.
    Numero = MenuModulo::ValLargo(stxtFOLIO->text());
    Busqueda = Numero > 0 ? (Option1[0]->isChecked() ? 1 : 2) : 0;
    accept();
}

// ---- RelOCompras -------------------------------------------------------------------------------

RelOCompras::RelOCompras(QWidget* parent) : QWidget(parent)
{
    // The function passed here uses FG and txtFechaINI, which are created further down, so it must
    // not run until the constructor has made them.
    AbreCentrada(this, [this] {
        rGenerales::InstalaTeclaComoTab(this);
        for (int c = 0; c < kColumnasLiberadas; ++c)
            FG->setCellFontBold(0, c, true);
        MenuModulo::PonFoco(txtFechaINI, true);
    });
    setObjectName(QStringLiteral("RelOCompras"));
    setWindowTitle(QStringLiteral("Órdenes de Compra"));
    // Closing destroys the window, so it has to be created with new, and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* filtro = new QGroupBox(QStringLiteral("Órdenes de Compra liberadas"), this);
    auto* g = new QGridLayout(filtro);
    txtFechaINI = cajaLiberadas(filtro, "txtFechaINI", 10, 100, "Fecha inicial, Nada y Enter = desde la primer fecha.");
    txtFechaFIN = cajaLiberadas(filtro, "txtFechaFIN", 10, 100, "Fecha final, Nada y Enter = hasta la última fecha.");
    txtHoraINI = cajaLiberadas(filtro, "txtHoraINI", 5, 60, "Hora inicial, Nada y Enter = desde la primer hora.");
    txtHoraFIN = cajaLiberadas(filtro, "txtHoraFIN", 5, 60, "Hora final, Nada y Enter = hasta la última hora.");
    txtProv = cajaLiberadas(filtro, "txtProv", 6, 70, "Clave del Proveedor", 1);
    txtAlmacen = cajaLiberadas(filtro, "txtAlmacen", 6, 70, "Clave del Almacén", 1);
    lblNomProv = new QLabel(QString::fromLatin1(kTodosProveedores), filtro);
    lblNomProv->setObjectName(QStringLiteral("lblNomProv"));
    lblAlmacen = new QLabel(QString::fromLatin1(kTodosAlmacenes), filtro);
    lblAlmacen->setObjectName(QStringLiteral("lblAlmacen"));
    for (QLabel* l : {lblNomProv, lblAlmacen}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(320);
    }
    txtProv->setCatalogo({QStringLiteral("GEN_Proveedor"), QStringLiteral("PRO_Clave"), QStringLiteral("PRO_Nombre")},
                         lblNomProv);
    txtAlmacen->setCatalogo({QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre")},
                            lblAlmacen);
    chkCargo = new QCheckBox(QStringLiteral("  &Mostrar OC con cargo directo"), filtro);
    chkCargo->setObjectName(QStringLiteral("chkCargo"));

    FilaRotulada(g, filtro, 0, {"&Fecha de liberación del", txtFechaINI, "al", txtFechaFIN});
    FilaRotulada(g, filtro, 1, {"&Hora de liberación de", txtHoraINI, "a", txtHoraFIN});
    FilaRotulada(g, filtro, 2, {"Pro&veedor", txtProv, {lblNomProv, 3}});
    FilaRotulada(g, filtro, 3, {"A&lmacén", txtAlmacen, {lblAlmacen, 3}});
    g->addWidget(chkCargo, 4, 1, 1, 3);
    g->setColumnStretch(4, 1);

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setCols(kColumnasLiberadas);
    FG->setRows(1);
    const char* const titulos[] = {"O. de Compra", "Importe",    "Fecha Lib.",
                                   "Hora Lib.",    "Num. Prov.", "Nombre Proveedor"};
    const int anchos[] = {1305, 1320, 1230, 1245, 1200, 6000};
    for (int c = 0; c < kColumnasLiberadas; ++c) {
        FG->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        FG->setColWidth(c, anchos[c]);
    }
    FG->setColAlignment(1, flexAlignRightCenter);
    FG->setFlexSelectionMode(flexSelectionByRow);
    FG->setToolTipText(QStringLiteral("Para reimprimir la ORDEN DE COMPRA oprima <Enter> o haga doble click en el "
                                      "renglón."));
    FG->setMinimumHeight(240);
    // The grid, Localizar and Imprimir all start disabled because lista_ is empty.
    // btnPROCESAR_Click enables them when a search finds orders and disables them again when it
    // finds none.
    FG->setEnabled(false);

    btnPROCESAR = BotonCompras(this, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
    BtnLOCALIZAR = BotonCompras(this, QStringLiteral("BtnLOCALIZAR"), QStringLiteral("Locali&zar"));
    btnIMPRIMIR = BotonCompras(this, QStringLiteral("btnIMPRIMIR"), QStringLiteral("&Imprimir"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    BtnLOCALIZAR->setEnabled(false);
    btnIMPRIMIR->setEnabled(false);
    lblSolicitudes = new QLabel(QStringLiteral("0"), this);
    lblSolicitudes->setObjectName(QStringLiteral("lblSolicitudes"));
    for (QWidget* b : {static_cast<QWidget*>(btnSALIR), static_cast<QWidget*>(btnPROCESAR)})
        sText::NoCausaValidacion(b);
    auto* columna = new QVBoxLayout;
    for (QWidget* b : {btnPROCESAR, BtnLOCALIZAR, btnIMPRIMIR, btnSALIR})
        columna->addWidget(b);
    columna->addStretch();
    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(lblSolicitudes);
    cuenta->addWidget(new QLabel(QStringLiteral("Órdenes."), this));
    columna->addLayout(cuenta);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(filtro, 1);
    arriba->addLayout(columna);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(FG, 1);
    resize(1000, 600);

    // The filter boxes as they start.
    const QDate hoy = QDate::currentDate();
    // The range starts as the current month so far: opened on the 17th, it runs from the 1st to
    // the 17th.
    txtFechaINI->setText(QDate(hoy.year(), hoy.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    txtFechaFIN->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    txtHoraINI->setText(QStringLiteral("7"));
    txtHoraFIN->setText(QStringLiteral("23:59"));

    // Leaving the first date without a readable date also drops the last one, so the range becomes
    // open at both ends. The hour boxes below do the same, but test only for blank text.
    connect(txtFechaINI, &sText::LostFocus, this, [this] {
        if (!TextosSolicitud::FechaPresente(TextosSolicitud::LeeFecha(txtFechaINI->text()))) txtFechaFIN->clear();
    });
    connect(txtHoraINI, &sText::LostFocus, this, [this] {
        if (txtHoraINI->text().trimmed().isEmpty()) txtHoraFIN->clear();
    });
    // A blank box or a code of zero or less means every supplier, and the label has to say so,
    // because its text is also handed to the printed listing. A positive code leaves the label as
    // it is.
    connect(txtProv, &sText::LostFocus, this, [this] {
        if (MenuModulo::ValLargo(txtProv->text()) <= 0) lblNomProv->setText(QString::fromLatin1(kTodosProveedores));
    });
    connect(txtAlmacen, &sText::LostFocus, this, [this] {
        if (MenuModulo::ValLargo(txtAlmacen->text()) <= 0) lblAlmacen->setText(QString::fromLatin1(kTodosAlmacenes));
    });
    connect(btnPROCESAR, &chameleonButton::Click, this, [this] { btnPROCESAR_Click(); });
    connect(BtnLOCALIZAR, &chameleonButton::Click, this, [this] { BtnLOCALIZAR_Click(); });
    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(btnPROCESAR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo == vbKeyEscape) txtHoraFIN->setFocus(Qt::BacktabFocusReason);
    });
    connect(btnSALIR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo == vbKeyEscape) btnPROCESAR->setFocus(Qt::BacktabFocusReason);
    });
    connect(FG, &FlexGrid::DblClick, this, [this] { ReimprimeOrden(); });
    // Only Enter is taken. codigo is zeroed before the reprint so that the key is already marked
    // as used while ReimprimeOrden runs. Other keys pass through unchanged.
    connect(FG, &FlexGrid::KeyDown, this, [this](int& codigo, int) {
        if (codigo != vbKeyReturn) return;
        codigo = 0;
        ReimprimeOrden();
    });
    // While llenando_ is up, the code is moving the selection itself and calls resalta afterwards
    // with the rows it knows.
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int anterior, int, int nueva, int) {
        if (!llenando_) resalta(anterior, nueva);
    });
}

// Reads the boxes as they stand at the moment of the call. Hours go on as typed text, while
// supplier and warehouse become numbers, with zero or less standing for all of them, as the labels
// show.
SeguimientoOrden::FiltroLiberadas RelOCompras::filtro() const
{
    SeguimientoOrden::FiltroLiberadas f;
    f.desde = TextosSolicitud::LeeFecha(txtFechaINI->text());
    f.hasta = TextosSolicitud::LeeFecha(txtFechaFIN->text());
    f.horaDesde = txtHoraINI->text();
    f.horaHasta = txtHoraFIN->text();
    f.proveedor = MenuModulo::ValLargo(txtProv->text());
    f.almacen = MenuModulo::ValLargo(txtAlmacen->text());
    f.cargoDirecto = chkCargo->isChecked();
    return f;
}

void RelOCompras::resalta(int anterior, int nueva)
{
    for (int c = 0; c < kColumnasLiberadas; ++c) {
        // Row 0 is left out because the headings stay bold, and the upper bound covers a former
        // row that a shorter list no longer has. Clearing comes before setting, so when both rows
        // are the same it ends up bold.
        if (anterior >= 1 && anterior < FG->Rows()) FG->setCellFontBold(anterior, c, false);
        if (nueva >= 1 && nueva < FG->Rows()) FG->setCellFontBold(nueva, c, true);
    }
}

// Runs the search and rebuilds the grid from lista_, which the search, print and reprint methods
// then use without querying again. The wait cursor is a stack in Qt, so each way out restores it
// exactly once, and does so before any message appears.
void RelOCompras::btnPROCESAR_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        lista_ = SeguimientoOrden::OrdenesLiberadas(filtro());
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // An empty list makes btnIMPRIMIR_Click and ReimprimeOrden return at once, so orders from
        // an earlier search cannot be printed after a failed one.
        lista_.clear();
        GLOBALES::ManejaErrorADO(e);
        return;
    }
    const bool hay = !lista_.isEmpty();
    BtnLOCALIZAR->setEnabled(hay);
    btnIMPRIMIR->setEnabled(hay);
    // Stays up until the rows are written and selected, since changing the row count or the
    // selection can raise AfterRowColChange on a half-filled grid. Both ways out below lower it
    // again.
    llenando_ = true;
    FG->setRows(1);
    lblSolicitudes->setText(QString::number(lista_.size()));
    if (!hay) {
        llenando_ = false;
        FG->setEnabled(false);
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("No se encontraron ÓRDENES DE COMPRA LIBERADAS con los criterios aplicados..."),
               vbInformation, QStringLiteral("AVISO"));
        MenuModulo::PonFoco(txtProv, true);
        return;
    }
    FG->setEnabled(true);
    // Order i of lista_ goes to row i + 1, below the heading. BuscaEnLista and ReimprimeOrden
    // convert between the two by that offset, so the grid must keep the order of the list.
    FG->setRows(int(lista_.size()) + 1);
    for (int i = 0; i < lista_.size(); ++i) {
        const SeguimientoOrden::OrdenLiberada& o = lista_.at(i);
        const int fila = i + 1;
        FG->setTextMatrix(fila, 0, GLOBALES::RellenaCeros(QString::number(o.folio), 6));
        FG->setTextMatrix(fila, 1, printmask::formatoNumero(o.importe, u"#,###,##0.00"));
        FG->setTextMatrix(fila, 2, TextosSolicitud::FechaMes(o.fechaLib));
        // AP in the format switches to the 12-hour clock: 14:05:00 shows as 02:05:00 PM.
        FG->setTextMatrix(fila, 3, o.horaLib.toString(QStringLiteral("hh:mm:ss AP")));
        FG->setTextMatrix(fila, 4, QString::number(o.proveedor));
        FG->setTextMatrix(fila, 5, o.nombreProveedor.left(60));
    }
    AjustaColumnas(FG);
    QApplication::restoreOverrideCursor();
    // Selected with the handler silenced, so the first row is made bold by the resalta(0, 1) call
    // below; its 0 means there is no former row to clear.
    FG->Select(1, 0);
    llenando_ = false;
    resalta(0, 1);
    MenuModulo::PonFoco(FG, true);
}

void RelOCompras::BtnLOCALIZAR_Click()
{
    RelOComprasLocalizar dialogo(this);
    // Accepting without a usable number sets lblBUSCAR to 0 and keeps the old folio. BuscaEnLista
    // is then still called, but returns at once without a message.
    if (dialogo.exec() == QDialog::Accepted) {
        lblBUSCAR = dialogo.Busqueda;
        lblBUSCARFOLIO = dialogo.Busqueda > 0 ? dialogo.Numero : lblBUSCARFOLIO;
    }
    // A cancelled dialog searches again what the last search asked.
    if (lblBUSCARFOLIO > 0) BuscaEnLista();
    MenuModulo::PonFoco(FG, true);
}

bool RelOCompras::BuscaEnLista()
{
    // Only supplier (1) and order (2) searches exist; any other value, such as before the first
    // search, ends quietly.
    if (lblBUSCAR != 1 && lblBUSCAR != 2) return false;
    const int i = SeguimientoOrden::BuscaEnLista(lista_, lblBUSCAR, lblBUSCARFOLIO);
    if (i < 0) {
        MsgBox(QStringLiteral("El folio que especificó no se encontró, verifique si es el folio que busca o si es de "
                              "otro tipo de documento..."),
               vbExclamation, QStringLiteral("NO ENCONTRADO"));
        return false;
    }
    // Taken before Select changes it, because resalta needs the old row to remove its bold. For a
    // hit at index 4 the row is 5, which is scrolled to the top, selected and made bold.
    const int anterior = FG->Row();
    llenando_ = true;
    FG->setTopRow(i + 1);
    FG->Select(i + 1, 0);
    llenando_ = false;
    resalta(anterior, i + 1);
    return true;
}

void RelOCompras::btnIMPRIMIR_Click()
{
    // Prints the orders already in lista_, with no new query, so there must have been a search
    // that found some.
    if (lista_.isEmpty()) return;
    const qint32 proveedor = MenuModulo::ValLargo(txtProv->text());
    const qint32 almacen = MenuModulo::ValLargo(txtAlmacen->text());
    SeguimientoOrden::ImprimeLiberadas(
        lista_, SeguimientoOrden::TextoOpciones(proveedor, lblNomProv->text(), almacen, lblAlmacen->text()),
        TextosSolicitud::LeeFecha(txtFechaINI->text()), TextosSolicitud::LeeFecha(txtFechaFIN->text()));
}

void RelOCompras::ReimprimeOrden()
{
    const int fila = FG->Row();
    // Row 0 is the heading, and the last valid row equals the size of the list, hence fila > size
    // rather than >=. The test protects the at(fila - 1) below.
    if (lista_.isEmpty() || fila < 1 || fila > lista_.size()) return;
    OrdenCompra::Interaccion interaccion;
    // The choice of layout is passed in as a callback, so the reprint can ask for it through this
    // window when it needs one.
    interaccion.eligeFormato = [this] { EligeFormatoOrden(this); };
    SeguimientoOrden::ReimprimeOrden(lista_.at(fila - 1).folio, interaccion);
    // Focus returns to the grid so that the clerk can go on to another order from the keyboard.
    MenuModulo::PonFoco(FG, true);
}

} // namespace talvero
