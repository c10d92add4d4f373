/*
 * Three windows that carry unpaid documents of earlier years into ADEFAS: one stores the
 * connection to their database, one keeps the pairs of supplier and ADEFAS accounts, and one lists
 * the documents and transfers those ticked. The windows hold the controls and the messages, while
 * the ADEFAS functions do the database work, on gCnn and, for the documents, on a second
 * connection opened for each action. Each window fills itself on its first show event. In the
 * documents window the listing comes before the transfer, which works on the rows and the year
 * that the last listing left in listados_ and anioListado_.
 */
#include "budget/ui/frmadefas.h"

#include "accounting/polizas.h"
#include "budget/adefas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/dberror.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/platform/vbkeys.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/ui/ventanas.h"
#include "core/sesion/session.h"
#include "core/ui/menumodulo_ui.h"
#include "core/ui/ventanas.h"
#include "payables/pagos_revision.h"
#include "requests/ui/controles_compras.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace talvero {

namespace {

// Builds a text box with the settings the windows share. The object name matters beyond styling:
// the configuration window finds the box to focus by it when a value is refused.
sText* caja(QWidget* padre, const char* nombre, int largo, int ancho, const QString& pista)
{
    auto* c = new sText(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaxLength(largo);
    c->setFixedWidth(ancho);
    c->setPista(pista);
    return c;
}

QLabel* rotulo(QWidget* padre, const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto, padre);
    // The buddy makes the letter marked with & in the label move the focus to the field.
    l->setBuddy(campo);
    return l;
}

QHBoxLayout* filaBotones(const QList<QWidget*>& botones)
{
    // The stretch comes first, so it takes the spare width and the buttons stay together at the
    // right.
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (QWidget* b : botones)
        fila->addWidget(b);
    return fila;
}

// The message of a failed database step, in the window's title: what was not done, when the
// step was a transfer, then the failure's text.
void muestraFalla(const std::exception& e, const QString& titulo, const QString& queNoSeHizo = {})
{
    // A database error carries its own description; other exceptions fall back to what(), read as
    // UTF-8.
    const auto* error = dynamic_cast<const db::DbError*>(&e);
    const QString texto = error ? error->description() : QString::fromUtf8(e.what());
    MsgBox(queNoSeHizo.isEmpty() ? texto : queNoSeHizo + u'\n' + texto, vbExclamation, titulo);
}

// What a transfer that failed did: nothing, or, with the link lost on its way, what the listing
// shows once the next one settles it.
QString queNoSeTraspaso(const std::exception& e)
{
    // With the link lost, the exception cannot tell whether the transfer took effect, so the
    // message sends the user to the listing instead of stating that nothing was done.
    const auto* error = dynamic_cast<const db::DbError*>(&e);
    if (error && error->nativeNumber() == db::native::ConnectionLost)
        return QStringLiteral("Se perdió la conexión durante el traspaso; consulte la lista para ver qué documentos "
                              "quedan por traspasar.");
    return QStringLiteral("No se traspasó ningún documento a ADEFAS.");
}

// Ends the first show of a window. The flag is the window's own member, passed by reference, and
// it goes up before the window is centred and focused, so a show event arriving meanwhile does not
// load the data again.
void preparaVentana(QWidget* w, bool& cargada, QWidget* primero)
{
    if (cargada) return;
    cargada = true;
    rGenerales::MuestraCentrada(w);
    rGenerales::InstalaTeclaComoTab(w);
    MenuModulo::PonFoco(primero, true);
}

} // namespace

// ---- Configuration ---------------------------------------------------------------------------------

frmADEFAS_Configuracion::frmADEFAS_Configuracion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmADEFAS_Configuracion"));
    setWindowTitle(QString::fromUtf8(ADEFAS::kTituloConfiguracion));
    auto* marco = new QGroupBox(QStringLiteral("Base de datos de los adeudos de ejercicios anteriores"), this);
    auto* g = new QGridLayout(marco);
    txtAnio = caja(marco, "txtAnio", 4, 60, QStringLiteral("Año de los documentos por pagar, AAAA"));
    txtServidor = caja(marco, "txtServidor", 255, 320,
                       QStringLiteral("Carpeta de la base de datos, o servidor[:puerto] de PostgreSQL"));
    txtUsuario = caja(marco, "txtUsuario", 100, 200, QStringLiteral("Usuario del servidor"));
    // Made by hand instead of through caja because it needs the password echo mode, which hides
    // what is typed.
    txtClave = new QLineEdit(marco);
    txtClave->setObjectName(QStringLiteral("txtClave"));
    txtClave->setEchoMode(QLineEdit::Password);
    txtClave->setMaxLength(100);
    txtClave->setFixedWidth(200);
    txtBaseDatos = caja(marco, "txtBaseDatos", 100, 200, QStringLiteral("Nombre de la base de datos"));
    // The order of this list is the order of the rows on screen, and each label becomes the
    // shortcut of the field beside it.
    const QList<std::pair<QString, QWidget*>> filas{{QStringLiteral("&Año"), txtAnio},
                                                    {QStringLiteral("&Servidor"), txtServidor},
                                                    {QStringLiteral("&Usuario"), txtUsuario},
                                                    {QStringLiteral("C&ontraseña"), txtClave},
                                                    {QStringLiteral("&Base de datos"), txtBaseDatos}};
    for (int i = 0; i < filas.size(); ++i) {
        g->addWidget(rotulo(marco, filas.at(i).first, filas.at(i).second), i, 0);
        g->addWidget(filas.at(i).second, i, 1, Qt::AlignLeft);
    }
    btnProbar = BotonCompras(this, QStringLiteral("btnProbar"), QStringLiteral("&Probar"));
    btnGuardar = BotonCompras(this, QStringLiteral("btnGuardar"), QStringLiteral("&Guardar"));
    btnCerrar = BotonCompras(this, QStringLiteral("btnCerrar"), QStringLiteral("&Cerrar"));
    sText::NoCausaValidacion(btnCerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addStretch();
    todo->addLayout(filaBotones({btnProbar, btnGuardar, btnCerrar}));
    connect(btnProbar, &chameleonButton::Click, this, [this] { btnProbar_Click(); });
    connect(btnGuardar, &chameleonButton::Click, this, [this] { btnGuardar_Click(); });
    connect(btnCerrar, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    setMinimumSize(540, 300);
}

// Gathers the boxes as they stand, without checking them. The texts are trimmed except the
// password, where a leading or trailing blank may be part of it.
ADEFAS::Configuracion frmADEFAS_Configuracion::leida() const
{
    ADEFAS::Configuracion c;
    c.anio = MenuModulo::ValLargo(txtAnio->text());
    c.servidor = txtServidor->text().trimmed();
    c.usuario = txtUsuario->text().trimmed();
    c.clave = txtClave->text();
    c.baseDatos = txtBaseDatos->text().trimmed();
    return c;
}

// Tries the values on screen, saved or not, and stores nothing. The result tells a caller whether
// the connection opened.
bool frmADEFAS_Configuracion::btnProbar_Click()
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloConfiguracion);
    ADEFAS::Configuracion c = leida();
    // An empty box tries the password stored.
    if (c.clave.isEmpty() && claveGuardada_)
        if (const auto guardada = ADEFAS::LeeConfiguracion(gCnn)) c.clave = guardada->clave;
    try {
        // A connection of its own, so the test leaves gCnn alone. It is closed at once, as opening
        // it is the whole test.
        db::Connection prueba;
        ADEFAS::AbreOrigen(prueba, c);
        prueba.close();
    } catch (const std::exception& e) {
        muestraFalla(e, titulo);
        return false;
    }
    MsgBox(QStringLiteral("La conexión con la base de datos de ADEFAS es correcta."), vbInformation, titulo);
    return true;
}

bool frmADEFAS_Configuracion::btnGuardar_Click()
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloConfiguracion);
    const ADEFAS::Configuracion c = leida();
    // The refusal brings the message and the object name of the box at fault, so the names given
    // in the constructor have to match those RevisaConfiguracion returns.
    if (const auto rechazo = ADEFAS::RevisaConfiguracion(c)) {
        MsgBox(rechazo->mensaje, vbInformation, titulo);
        MenuModulo::PonFoco(findChild<QWidget*>(rechazo->foco), true);
        return false;
    }
    try {
        ADEFAS::GuardaConfiguracion(gCnn, c);
    } catch (const std::exception& e) {
        muestraFalla(e, titulo);
        return false;
    }
    // Once a password is known to be stored the flag stays up: saving again with the box empty
    // leaves it true, in line with an empty box meaning no change.
    claveGuardada_ = claveGuardada_ || !c.clave.isEmpty();
    // The typed password is removed from the window after saving, and the placeholder takes its
    // place as the sign that one is stored.
    txtClave->clear();
    txtClave->setPlaceholderText(claveGuardada_ ? QStringLiteral("(guardada)") : QString());
    MsgBox(QStringLiteral("La configuración se guardó."), vbInformation, titulo);
    return true;
}

void frmADEFAS_Configuracion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Loading again then, or on a later show, would overwrite what the user has typed.
    if (event->spontaneous() || cargada_) return;
    if (const auto c = ADEFAS::LeeConfiguracion(gCnn)) {
        txtAnio->setText(QString::number(c->anio));
        txtServidor->setText(c->servidor);
        txtUsuario->setText(c->usuario);
        txtBaseDatos->setText(c->baseDatos);
        claveGuardada_ = c->claveGuardada;
        // The stored password is never shown; an empty box keeps it.
        if (claveGuardada_) txtClave->setPlaceholderText(QStringLiteral("(guardada)"));
    } else {
        // With nothing configured the box proposes the previous year: opened in 2031, it offers
        // 2030.
        txtAnio->setText(QString::number(QDate::currentDate().year() - 1));
    }
    preparaVentana(this, cargada_, txtAnio);
}

// ---- Accounts --------------------------------------------------------------------------------------

frmADEFAS_Cuentas::frmADEFAS_Cuentas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmADEFAS_Cuentas"));
    setWindowTitle(QString::fromUtf8(ADEFAS::kTituloCuentas));
    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setCols(4);
    fg->setFixedCols(0);
    // The headings and one blank row, so there is a place to type before anything is loaded.
    fg->setRows(2);
    fg->setTextMatrix(0, 0, QStringLiteral("Cuenta del proveedor"));
    fg->setTextMatrix(0, 1, QStringLiteral("Nombre"));
    fg->setTextMatrix(0, 2, QStringLiteral("Cuenta de ADEFAS"));
    fg->setTextMatrix(0, 3, QStringLiteral("Nombre"));
    // The names are looked up from the accounts, so only the account columns, 0 and 2, can be
    // edited.
    for (int c : {1, 3})
        fg->setColLocked(c, true);
    fg->setColWidth(0, 2200);
    fg->setColWidth(1, 3600);
    fg->setColWidth(2, 2200);
    fg->setColWidth(3, 3600);
    fg->setEditable(true);
    btnGuardar = BotonCompras(this, QStringLiteral("btnGuardar"), QStringLiteral("&Guardar"));
    btnCerrar = BotonCompras(this, QStringLiteral("btnCerrar"), QStringLiteral("&Cerrar"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("Enter en el último renglón agrega otro; Supr quita el renglón."), this));
    todo->addWidget(fg, 1);
    todo->addLayout(filaBotones({btnGuardar, btnCerrar}));
    // The key code arrives by reference: teclaRejilla sets it to 0 for the keys it has dealt with,
    // so they go no further.
    connect(fg, &FlexGrid::KeyDown, this, [this](int& codigo, int shift) { teclaRejilla(codigo, shift); });
    // Each name sits one column to the right of its account, 0 with 1 and 2 with 3, which is why
    // the result is written to col + 1.
    connect(fg, &FlexGrid::AfterEdit, this, [this](int fila, int col) {
        // The name of the account typed, from the accounting database.
        if (col == 0 || col == 2)
            fg->setTextMatrix(fila, col + 1, ModContabilidad::NombreCuenta(fg->TextMatrix(fila, col).trimmed()));
    });
    connect(btnGuardar, &chameleonButton::Click, this, [this] { btnGuardar_Click(); });
    connect(btnCerrar, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    setMinimumSize(860, 420);
}

void frmADEFAS_Cuentas::carga()
{
    const QList<ADEFAS::Cuenta> cuentas = ADEFAS::Cuentas(gCnn);
    // One row for the headings and one spare at the end for a new pair: three accounts make five
    // rows.
    fg->setRows(int(cuentas.size()) + 2);
    for (int i = 0; i < cuentas.size(); ++i) {
        fg->setTextMatrix(i + 1, 0, cuentas.at(i).proveedor);
        fg->setTextMatrix(i + 1, 1, ModContabilidad::NombreCuenta(cuentas.at(i).proveedor));
        fg->setTextMatrix(i + 1, 2, cuentas.at(i).adefas);
        fg->setTextMatrix(i + 1, 3, ModContabilidad::NombreCuenta(cuentas.at(i).adefas));
    }
    fg->Select(1, 0);
}

// Handles Esc, Supr and Enter for the grid; other keys pass through with their code unchanged.
void frmADEFAS_Cuentas::teclaRejilla(int& codigo, int)
{
    if (codigo == vbKeyEscape) {
        // The grid hears its keys, so it keeps Esc: the window closes from here, as elsewhere.
        codigo = 0;
        GLOBALES::Descarga(this);
        return;
    }
    if (codigo == vbKeyDelete && fg->Row() >= 1) {
        // The count includes the headings, so more than 2 means at least two rows of data. The
        // only data row is blanked instead of removed, because without it there would be nowhere
        // left to type.
        if (fg->Rows() > 2)
            fg->RemoveItem(fg->Row());
        else
            for (int c = 0; c < fg->Cols(); ++c)
                fg->setTextMatrix(1, c, QString());
        codigo = 0;
    } else if (codigo == vbKeyReturn && fg->Row() == fg->Rows() - 1 && fg->Col() == 2 &&
               !fg->TextMatrix(fg->Row(), 0).trimmed().isEmpty()) {
        // Reached by Enter in the ADEFAS account of the last row, and only when that row has a
        // supplier account, so repeated presses do not pile up blank rows. The cursor goes to the
        // first column of the new row.
        fg->setRows(fg->Rows() + 1);
        fg->Select(fg->Rows() - 1, 0);
        codigo = 0;
    }
}

bool frmADEFAS_Cuentas::btnGuardar_Click()
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloCuentas);
    // Closes a cell still being edited, so that its text is in the grid when the rows are read
    // below.
    fg->TerminaEdicion();
    QList<ADEFAS::Cuenta> cuentas;
    for (int r = 1; r < fg->Rows(); ++r) {
        // Only the two accounts are taken; the names are for display. A row with just one of them
        // filled is kept and passed on, which leaves the decision about it to GuardaCuentas.
        const ADEFAS::Cuenta c{fg->TextMatrix(r, 0).trimmed(), fg->TextMatrix(r, 2).trimmed()};
        if (c.proveedor.isEmpty() && c.adefas.isEmpty()) continue; // a blank row is no row
        cuentas.append(c);
    }
    try {
        // There are two ways to fail: a refusal returned with its message, after which the focus
        // goes back to the grid, and an exception from the database. Both leave the rows on screen
        // as typed.
        if (const auto rechazo = ADEFAS::GuardaCuentas(gCnn, cuentas)) {
            MsgBox(rechazo->mensaje, vbInformation, titulo);
            fg->setFocus(Qt::OtherFocusReason);
            return false;
        }
    } catch (const std::exception& e) {
        muestraFalla(e, titulo);
        return false;
    }
    MsgBox(QStringLiteral("Las cuentas se guardaron."), vbInformation, titulo);
    // Reads the accounts back, so the grid shows what is stored, without the blank rows skipped
    // above and with a fresh spare row at the end.
    carga();
    return true;
}

void frmADEFAS_Cuentas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The same guard as in the configuration window: a second load would replace pairs typed but
    // not yet saved.
    if (event->spontaneous() || cargada_) return;
    carga();
    preparaVentana(this, cargada_, fg);
}

// ---- Documents -------------------------------------------------------------------------------------

frmADEFAS_Documentos::frmADEFAS_Documentos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmADEFAS_Documentos"));
    setWindowTitle(QString::fromUtf8(ADEFAS::kTituloDocumentos));
    auto* filtro = new QGroupBox(QStringLiteral("Documentos por pagar"), this);
    auto* g = new QGridLayout(filtro);
    txtAnio = caja(filtro, "txtAnio", 4, 60, QStringLiteral("Año de los documentos, AAAA"));
    lblOrigen = new QLabel(filtro);
    lblOrigen->setObjectName(QStringLiteral("lblOrigen"));
    g->addWidget(rotulo(filtro, QStringLiteral("&Año"), txtAnio), 0, 0);
    g->addWidget(txtAnio, 0, 1, Qt::AlignLeft);
    g->addWidget(lblOrigen, 0, 2);
    g->setColumnStretch(2, 1);
    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setCols(8);
    fg->setFixedCols(0);
    // Only the headings until the first listing, which matches an empty listados_.
    fg->setRows(1);
    const QStringList titulos{QStringLiteral("Sel"),    QStringLiteral("Tipo"),
                              QStringLiteral("Folio"),  QStringLiteral("Referencia"),
                              QStringLiteral("Fecha"),  QStringLiteral("Proveedor o beneficiario"),
                              QStringLiteral("Cuenta"), QStringLiteral("Importe")};
    // Widths and headings are parallel lists of eight; a new column needs an entry in both, and a
    // change to setCols.
    const QList<int> anchos{500, 700, 900, 1100, 1100, 3600, 1700, 1500};
    for (int c = 0; c < titulos.size(); ++c) {
        fg->setTextMatrix(0, c, titulos.at(c));
        fg->setColWidth(c, anchos.at(c));
        // Only the tick in column 0 can be changed; the remaining columns show the document as it
        // was read.
        if (c > 0) fg->setColLocked(c, true);
    }
    fg->setColDataType(0, flexDTBoolean);
    fg->setColAlignment(7, flexAlignRightCenter);
    fg->setEditable(true);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    btnConsultar = BotonCompras(this, QStringLiteral("btnConsultar"), QStringLiteral("C&onsultar"));
    btnTraspasar = BotonCompras(this, QStringLiteral("btnTraspasar"), QStringLiteral("&Traspasar"));
    btnCerrar = BotonCompras(this, QStringLiteral("btnCerrar"), QStringLiteral("&Cerrar"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(filtro);
    todo->addWidget(fg, 1);
    todo->addWidget(lblTotal, 0, Qt::AlignRight);
    todo->addLayout(filaBotones({btnConsultar, btnTraspasar, btnCerrar}));
    // Ticking or clearing a document ends in this signal, so the count and the total follow the
    // ticks.
    connect(fg, &FlexGrid::AfterEdit, this, [this](int, int) { muestraTotal(); });
    connect(btnConsultar, &chameleonButton::Click, this, [this] { btnConsultar_Click(); });
    connect(btnTraspasar, &chameleonButton::Click, this, [this] { btnTraspasar_Click(); });
    connect(btnCerrar, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    setMinimumSize(980, 460);
}

// Opens the configured database on the caller's connection. When it returns false the user has
// already been told why, so callers simply leave; the traspaso flag only adds to the message what
// happened to the transfer.
bool frmADEFAS_Documentos::abreOrigen(db::Connection& origen, bool traspaso)
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloDocumentos);
    try {
        const auto c = ADEFAS::LeeConfiguracion(gCnn);
        if (!c) {
            MsgBox(QStringLiteral("No se ha configurado la base de datos de ADEFAS, favor de configurarla."),
                   vbInformation, titulo);
            return false;
        }
        ADEFAS::AbreOrigen(origen, *c);
    } catch (const std::exception& e) {
        muestraFalla(e, titulo, traspaso ? queNoSeTraspaso(e) : QString());
        return false;
    }
    return true;
}

bool frmADEFAS_Documentos::btnConsultar_Click()
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloDocumentos);
    const int anio = MenuModulo::ValLargo(txtAnio->text());
    // Refuses an empty box or a year outside 1900 to 9999 before any connection is opened.
    if (anio < 1900 || anio > 9999) {
        MsgBox(QStringLiteral("Debe indicar el año de los documentos."), vbInformation, titulo);
        MenuModulo::PonFoco(txtAnio, true);
        return false;
    }
    db::Connection origen;
    if (!abreOrigen(origen)) return false;
    try {
        // Transfers left unsettled are settled first, so that the listing read next already
        // reflects their outcome. In the opposite order it could show documents whose state is
        // about to change.
        ADEFAS::SaldaPendientes(gCnn, origen, gFichaSesion);
        listados_ = ADEFAS::PorTraspasar(origen, anio);
    } catch (const std::exception& e) {
        muestraFalla(e, titulo);
        return false;
    }
    // The year is kept apart from the box, which the user may edit after listing; the transfer and
    // its question use the year that the rows belong to.
    anioListado_ = anio;
    fg->setRows(int(listados_.size()) + 1);
    // Grid row i + 1 shows listados_[i]. The total and the transfer rely on that pairing, so the
    // rows must not be sorted or removed without doing the same to the list.
    for (int i = 0; i < listados_.size(); ++i) {
        const ADEFAS::Documento& d = listados_.at(i);
        const int r = i + 1;
        // Every document starts ticked; the user clears those that are to stay.
        fg->setTextMatrix(r, 0, QStringLiteral("1"));
        fg->setTextMatrix(r, 1, d.tipo == ADEFAS::Tipo::Orden ? QStringLiteral("OC") : QStringLiteral("RO"));
        fg->setTextMatrix(r, 2, QString::number(d.folio));
        fg->setTextMatrix(r, 3, d.referencia);
        fg->setTextMatrix(r, 4, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        fg->setTextMatrix(r, 5, d.nombre);
        fg->setTextMatrix(r, 6, d.cuenta);
        fg->setTextMatrix(r, 7, PagosRevision::FormatoImporte(d.importe));
    }
    muestraTotal();
    // An empty listing is still a successful query: the user is told, the focus returns to the
    // year, and the method returns true.
    if (listados_.isEmpty()) {
        MsgBox(QStringLiteral("No hay documentos por pagar de %1 por traspasar.").arg(anio), vbInformation, titulo);
        MenuModulo::PonFoco(txtAnio, true);
    } else {
        fg->Select(1, 0);
        fg->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Takes the ticks from the grid and the amounts from listados_, so formatted text is not parsed
// back into money. With amounts of 100, 250 and 50 and the second one cleared, it counts 2
// documents for a total of 150.
void frmADEFAS_Documentos::muestraTotal()
{
    Decimal total;
    int elegidos = 0;
    for (int i = 0; i < listados_.size(); ++i)
        if (fg->TextMatrix(i + 1, 0) == u"1") {
            total += listados_.at(i).importe;
            ++elegidos;
        }
    lblTotal->setText(
        QStringLiteral("Documentos: %1   Total: %2").arg(elegidos).arg(PagosRevision::FormatoImporte(total)));
}

// Returns how many documents were transferred, and 0 when nothing was ticked, the user declined,
// the source did not open or the transfer failed.
int frmADEFAS_Documentos::btnTraspasar_Click()
{
    const QString titulo = QString::fromUtf8(ADEFAS::kTituloDocumentos);
    // A tick still being edited has to reach the grid before the rows are read.
    fg->TerminaEdicion();
    QList<ADEFAS::Documento> elegidos;
    for (int i = 0; i < listados_.size(); ++i)
        if (fg->TextMatrix(i + 1, 0) == u"1") elegidos << listados_.at(i);
    if (elegidos.isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar los documentos que va a traspasar."), vbInformation, titulo);
        // Without a listing the next step is to give a year, so the focus goes there; otherwise it
        // goes to the grid to tick documents.
        MenuModulo::PonFoco(listados_.isEmpty() ? static_cast<QWidget*>(txtAnio) : fg, true);
        return 0;
    }
    if (MsgBox(
            QStringLiteral("¿Desea traspasar %1 documento(s) de %2 a ADEFAS?").arg(elegidos.size()).arg(anioListado_),
            vbYesNo + vbQuestion, titulo) != vbYes)
        return 0;
    // Opened after the user has agreed, and local to this method, so no connection to the source
    // is held while the question is on screen.
    db::Connection origen;
    if (!abreOrigen(origen, true)) return 0;
    ADEFAS::Resultado r;
    // Override cursors stack up, so each one set must be restored once: the failure path and the
    // success path both do it, and both before showing their message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        r = ADEFAS::Traspasa(gCnn, origen, anioListado_, elegidos, gFichaSesion);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // A link lost on the way in the program's words; at this company's side whether the copies
        // were kept is told by the next listing.
        Polizas::MuestraFallaGuardado(e, titulo, QStringLiteral("traspaso"),
                                      dynamic_cast<const ADEFAS::EnlacePerdidoEnEmpresa*>(&e) != nullptr,
                                      queNoSeTraspaso(e));
        // Listed again as the documents stand now, those the clerk ticked still ticked.
        if (btnConsultar_Click()) {
            // The new listing comes with everything ticked, so the ticks are set again from the
            // earlier choice: with 2 of 5 chosen, the 5 come back ticked and this loop leaves
            // those 2, provided they are still listed.
            for (int i = 0; i < listados_.size(); ++i) {
                const ADEFAS::Documento& d = listados_.at(i);
                const bool elegido = std::any_of(elegidos.cbegin(), elegidos.cend(), [&d](const ADEFAS::Documento& x) {
                    // Type and number are compared together, since an order and a receipt can bear
                    // the same number.
                    return x.tipo == d.tipo && x.folio == d.folio;
                });
                fg->setTextMatrix(i + 1, 0, elegido ? QStringLiteral("1") : QStringLiteral("0"));
            }
            // Needed again because btnConsultar_Click worked out its total with every document
            // ticked.
            muestraTotal();
        }
        return 0;
    }
    QApplication::restoreOverrideCursor();
    MsgBox(QStringLiteral("Se traspasaron %1 documento(s) a ADEFAS.").arg(r.traspasados), vbInformation, titulo);
    // Lists the same source again, so the grid does not go on showing the state before the
    // transfer. If nothing is left, the user also gets the message for an empty listing.
    btnConsultar_Click();
    return r.traspasados;
}

void frmADEFAS_Documentos::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || cargada_) return;
    // Only the year and the name of the database are filled in here; the documents are not read
    // until the user asks for them.
    if (const auto c = ADEFAS::LeeConfiguracion(gCnn)) {
        txtAnio->setText(QString::number(c->anio));
        lblOrigen->setText(QStringLiteral("Base de datos: ") + c->baseDatos);
    } else {
        txtAnio->setText(QString::number(QDate::currentDate().year() - 1));
        lblOrigen->setText(QStringLiteral("No se ha configurado la base de datos de ADEFAS."));
    }
    preparaVentana(this, cargada_, txtAnio);
}

} // namespace talvero
