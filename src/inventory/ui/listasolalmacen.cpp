// The warehouse requests' work lists: their shape, SolicAutSubDIRECCIONAlm ("Autorización
// SubDIRECCION Almacén", menu SUBDIRECCION1), SolicAutDIRECCIONAlm ("Autorización DIRECCION
// Almacén", menu Direccion2) and the listing frmRepSolicitudAlmacen (menu REPSOLALMACEN).
#include "inventory/ui/listasolalmacen.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "inventory/reporte_solalmacen.h"
#include "inventory/solicitudalmacen.h"
#include "inventory/ui/solalmacen.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "requests/ui/activacion.h"
#include "requests/ui/controles_compras.h"
#include "requests/ui/globosolicitud.h"
#include "requests/ui/solicautdireccion.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace talvero {

using namespace SolicitudesAlmacen;

namespace {

// Lists warehouse requests in a grid, filtered by unit or warehouse, status and dates, and opens
// the chosen one for authorisation. ListaSolAlmacen builds the controls and runs the search:
// RevisaFiltro accepts the input, FiltroActual reads it, and CargaLista fills filas_ and the grid
// together, so grid row r stands for filas_[r - 1]. The two derived lists supply the statuses, the
// filter check and AbreSolicitud, which tests the status, asks for the directorate's passcode
// unless marcaClave has it, and ends in AbreEnModo. The last function sets up a report window
// instead.
QLineEdit* clave(QWidget* padre, const char* nombre, int largo, const QString& pista)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(largo);
    e->setValidator(new QIntValidator(0, 999999, e));
    e->setToolTip(pista);
    e->setStatusTip(pista);
    return e;
}

// Text that is not a whole, real date gives an invalid QDate and no error: an empty masked box
// reads "//", and "31/02/2024" has no such day. FiltroActual passes that invalid date on as it is.
QDate fecha(const QLineEdit* caja)
{
    return QDate::fromString(caja->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// ---- The list's shape -------------------------------------------------------------------------------

ListaSolAlmacen::ListaSolAlmacen(const QList<Casilla>& casillas, bool conUnidad, QWidget* parent)
    : QWidget(parent), casillas_(casillas)
{
    // conUnidad chooses between the three unit boxes and the single warehouse box. The rest of the
    // class tells the two shapes apart by testing the box pointers, so a box that is not created
    // must stay null.
    auto* panel = new QGroupBox(QStringLiteral("Seleccione OPCIONES"), this);
    auto* rejilla = new QGridLayout(panel);
    int fila = 0;
    // fila is captured by reference and moves on with each call, so the order of the calls is the
    // order on screen, and its final value is the height of the panel.
    auto pon = [&](const char* texto, QWidget* caja) {
        rejilla->addWidget(EtiquetaDe(QString::fromUtf8(texto), caja, panel), fila, 0);
        rejilla->addWidget(caja, fila, 1);
        ++fila;
    };
    if (conUnidad) {
        txtClaveDire = clave(panel, "txtClaveDire", 4, QStringLiteral("Clave de la dirección de área, de 1 a 9999."));
        txtClaveSubDire =
            clave(panel, "txtClaveSubDire", 4, QStringLiteral("Clave de la subdirección, 0/Nada = todas."));
        txtClaveDepa =
            clave(panel, "txtClaveDepa", 6,
                  QStringLiteral("Clave del departamento, de 1 a 9999,  0/Nada y Enter = Todos los departamentos."));
        pon("&Dirección Solicitante", txtClaveDire);
        pon("S&ubDirección Solicitante", txtClaveSubDire);
        pon("D&epartamento", txtClaveDepa);
    } else {
        txtAlmacen = clave(panel, "txtAlmacen", 4, QStringLiteral("Clave del almacén que surte, 0/Nada = todos."));
        pon("&Almacén", txtAlmacen);
    }
    txtFechaINI = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), panel);
    txtFechaINI->setObjectName(QStringLiteral("txtFechaINI"));
    txtFechaINI->setInputMask(QStringLiteral("99/99/9999;_"));
    txtFechaINI->setToolTip(QStringLiteral("Fecha inicial, Nada y Enter = desde la primer fecha."));
    txtFechaFIN = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), panel);
    txtFechaFIN->setObjectName(QStringLiteral("txtFechaFIN"));
    txtFechaFIN->setInputMask(QStringLiteral("99/99/9999;_"));
    txtFechaFIN->setToolTip(QStringLiteral("Fecha final, Nada y Enter = hasta la última fecha."));
    pon("&Fecha... del", txtFechaINI);
    pon("a&l", txtFechaFIN);
    if (!casillas_.isEmpty()) {
        auto* situacion = new QGroupBox(QStringLiteral("SITUACION"), panel);
        auto* lineas = new QVBoxLayout(situacion);
        for (int i = 0; i < casillas_.size(); ++i) {
            auto* c = new QCheckBox(casillas_.at(i).texto, situacion);
            // Object names count from 1 while Check2 counts from 0: Check2_1 is Check2.at(0).
            c->setObjectName(QStringLiteral("Check2_%1").arg(i + 1));
            c->setChecked(casillas_.at(i).marcada);
            lineas->addWidget(c);
            // Check2 keeps the order of casillas_; FiltroActual pairs the two by index to find the
            // status of a ticked box.
            Check2 << c;
        }
        // Spans the rows placed so far, so it has to come after the last pon: 5 rows with the unit
        // boxes (3 and the two dates), 3 with the warehouse box.
        rejilla->addWidget(situacion, 0, 2, fila, 1);
    }

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setCols(NumColumnas);
    FG->setRows(1);
    // The headings, the widths below and the texts in CargaLista are parallel lists of ten
    // entries, read with at() up to NumColumnas. A new column needs an entry at the same place in
    // all three.
    const QStringList titulos{QStringLiteral("Solicitud"), QStringLiteral("Fecha Sit."), QStringLiteral("Hora"),
                              QStringLiteral("Sit."),      QStringLiteral("Ord.Com."),   QStringLiteral("Dir."),
                              QStringLiteral("SubDir."),   QStringLiteral("Depto."),     QStringLiteral("Almacén"),
                              QStringLiteral("Recibe")};
    const QList<int> anchos{900, 1245, 600, 1500, 900, 600, 700, 800, 800, 4000};
    for (int c = 0; c < NumColumnas; ++c) {
        FG->setTextMatrix(0, c, titulos.at(c));
        FG->setColWidth(c, anchos.at(c));
    }
    FG->setFlexSelectionMode(flexSelectionByRow);
    FG->setToolTipText(QStringLiteral("Para seleccionar SOLICITUD oprima <Enter> o haga doble click en el renglón que "
                                      "esté posicionado (azul)"));
    FG->setMinimumHeight(200);

    btnPROCESAR = BotonCompras(this, QStringLiteral("btnPROCESAR"), QStringLiteral("&Procesar"));
    btnPRODUCTOS = BotonCompras(this, QStringLiteral("btnPRODUCTOS"), QStringLiteral("P&roductos"));
    btnGESTIONES = BotonCompras(this, QStringLiteral("btnGESTIONES"), QStringLiteral("Ver &GESTIONES"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    lblSolicitudes = new QLabel(QStringLiteral("0"), this);
    lblSolicitudes->setObjectName(QStringLiteral("lblSolicitudes"));
    zonaExtra = DisponeLista(this, panel, {btnPROCESAR, btnPRODUCTOS, btnGESTIONES, btnSALIR}, lblSolicitudes, FG);
    setMinimumSize(1000, 560);

    connect(btnPROCESAR, &chameleonButton::Click, this, [this] { CargaLista(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(btnPRODUCTOS, &chameleonButton::Click, this, [this] { MuestraProductos(); });
    connect(btnGESTIONES, &chameleonButton::Click, this, [this] { MuestraGestiones(); });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& codigo, int) {
        if (codigo == vbKeyReturn) {
            // The code arrives by reference, and zeroing it keeps Enter from being acted on again
            // once the request has been opened.
            codigo = 0;
            AbreSolicitud();
        }
    });
    connect(FG, &FlexGrid::DblClick, this, [this] { AbreSolicitud(); });
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int) { RenglonCambiado(); });
    // Back from the request it opened (or from another window): the list as it stands now.
    AlActivarse(this, [this] {
        // With no rows loaded, coming back to the window runs no search, so the "not found"
        // message does not appear before the first search or again after an empty one.
        if (!filas_.isEmpty()) CargaLista();
    });
}

// Reads the controls without judging them; RevisaFiltro does that. A blank key becomes 0 through
// toInt(), and boxes this shape lacks leave the Filtro defaults in place.
Filtro ListaSolAlmacen::FiltroActual() const
{
    Filtro f;
    if (txtClaveDire) {
        f.direccion = txtClaveDire->text().toInt();
        f.subDireccion = txtClaveSubDire->text().toInt();
        f.departamento = txtClaveDepa->text().toLongLong();
    }
    if (txtAlmacen) f.almacen = txtAlmacen->text().toInt();
    // An empty estatus is a real entry here, that of the captured requests: ticking "Capturadas"
    // adds an empty string, while ticking nothing leaves the list itself empty, which RevisaUnidad
    // refuses.
    for (int i = 0; i < Check2.size(); ++i)
        if (Check2.at(i)->isChecked()) f.situaciones << casillas_.at(i).estatus;
    f.desde = fecha(txtFechaINI);
    f.hasta = fecha(txtFechaFIN);
    return f;
}

// True means that rows are on screen. A refused filter, an error caught by conErrores and a search
// without results all give false, but a refused filter leaves the previous list untouched.
bool ListaSolAlmacen::CargaLista()
{
    if (!RevisaFiltro()) return false;
    const Filtro f = FiltroActual();
    return conErrores(
        [&] {
            // Taken before the row count changes, since shrinking the grid can move the current
            // row.
            const int renglonAntes = FG->Row();
            filas_ = Lista(gCnn, f);
            // One row more than the requests, for the headings in row 0; an empty result leaves
            // just the headings.
            FG->setRows(int(filas_.size()) + 1);
            lblSolicitudes->setText(QString::number(filas_.size()));
            if (filas_.isEmpty()) {
                MsgBox(QStringLiteral("No se encontraron SOLICITUDES DE ALMACEN con los criterios aplicados..."),
                       vbInformation, QStringLiteral("AVISO"));
                // Called by hand so that whatever depends on the current row learns that there is
                // no request any more.
                RenglonCambiado();
                return false;
            }
            for (int i = 0; i < filas_.size(); ++i) {
                const Fila& fila = filas_.at(i);
                // The folio is padded with zeros to six digits: 123 shows as 000123, and a longer
                // number is shown whole. FolioDe and FilaActual take the number from filas_, not
                // from this text.
                const QStringList textos{QStringLiteral("%1").arg(fila.folio, 6, 10, QLatin1Char('0')),
                                         fila.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                                         fila.hora.toString(QStringLiteral("HH:mm")),
                                         NombreSituacion(fila.estatus),
                                         QString::number(fila.orden),
                                         QString::number(fila.direccion),
                                         QString::number(fila.subDireccion),
                                         QString::number(fila.departamento),
                                         QString::number(fila.almacen),
                                         fila.recibe};
                for (int c = 0; c < NumColumnas; ++c)
                    FG->setTextMatrix(i + 1, c, textos.at(c));
            }
            // Keeps the user's place after a reload: from row 8 with 5 requests left it goes to
            // row 5, and from the heading row 0 to row 1. The return for an empty list above keeps
            // the upper limit from falling below 1, which std::clamp requires.
            FG->setRow(std::clamp(renglonAntes, 1, int(filas_.size())));
            FG->setFocus(Qt::OtherFocusReason);
            // The row number may be the same as before while the request in it is another, so the
            // change is announced even if the grid reports none.
            RenglonCambiado();
            return true;
        },
        false);
}

// Stops at the first failing test, shows its message and puts the focus on the control to correct.
// It uses txtClaveDire and Check2.first() directly, so it is meant for lists built with the unit
// boxes and at least one status.
bool ListaSolAlmacen::RevisaUnidad(const QString& titulo, bool conSubDireccion)
{
    auto falta = [&](const QString& texto, QWidget* foco) {
        MsgBox(texto, vbInformation, titulo);
        foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // A blank box converts to 0, so blank and 0 are refused alike.
    if (txtClaveDire->text().toInt() < 1)
        return falta(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION para poder hacer consultas..."),
                     txtClaveDire);
    if (conSubDireccion && txtClaveSubDire->text().toInt() < 1)
        return falta(QStringLiteral("Debe de especificar la CLAVE de la SUBDIRECCION para poder hacer consultas..."),
                     txtClaveSubDire);
    if (FiltroActual().situaciones.isEmpty())
        return falta(QStringLiteral("Debe de especificar al menos una situación para poder hacer consultas..."),
                     Check2.first());
    return true;
}

// Row 1 is filas_[0]; the heading row and rows past the end give 0.
qint32 ListaSolAlmacen::FolioDe(int renglon) const
{
    return renglon >= 1 && renglon <= filas_.size() ? filas_.at(renglon - 1).folio : 0;
}

// Points into filas_, so the pointer dies with the next CargaLista. That can happen while a
// message or dialog closes, because the list reloads when it is activated; callers copy what they
// need before opening one. Null when the heading row or no row is current.
const Fila* ListaSolAlmacen::FilaActual() const
{
    const int r = FG->Row();
    return r >= 1 && r <= filas_.size() ? &filas_.at(r - 1) : nullptr;
}

void ListaSolAlmacen::MuestraProductos()
{
    muestraGlobo(QStringLiteral("PRODUCTOS DE LA SOLICITUD : "), TextoProductos);
}

void ListaSolAlmacen::MuestraGestiones()
{
    muestraGlobo(QStringLiteral("GESTIONES DE LA SOLICITUD : "), TextoSeguimiento);
}

// Shared by products and follow-up: the caller passes the title and the function that builds the
// text from the folio.
void ListaSolAlmacen::muestraGlobo(const QString& titulo, QString (*texto)(db::Connection&, qint32))
{
    const Fila* f = FilaActual();
    if (!f) return;
    const qint32 folio = f->folio;
    // The optional separates failure from an empty text: after an error there is no value and no
    // balloon, whereas an empty text is still shown.
    const std::optional<QString> contenido =
        conErrores([&] { return std::optional<QString>(texto(gCnn, folio)); }, std::optional<QString>());
    if (!contenido) return;
    GloboSolicitud::Muestra(FG, titulo + QString::number(folio), *contenido, 2500, 9500, QStringLiteral("Tahoma"));
}

void ListaSolAlmacen::AbreEnModo(qint32 folio, Modo modo)
{
    // The passcode dialog just closed gives the activation back to the list first; the request
    // opens over it afterwards.
    QApplication::processEvents();
    // Nothing more is done if the window could not be opened.
    if (!Despachador::AbreVentana(QStringLiteral("SolAlmacen"))) return;
    // Lets the events of the opening run before the window is told which request to load.
    QApplication::processEvents();
    // The cast gives null if no window is found or it is of another class, and the request is then
    // not loaded.
    if (auto* w = qobject_cast<SolAlmacen*>(Despachador::VentanaAbierta(QStringLiteral("SolAlmacen")))) {
        w->AbreEnModo(folio, modo);
        // The keys go on to the request, also where closing the dialog left no window active.
        w->window()->activateWindow();
    }
}

// ---- The sub-directorate's list -----------------------------------------------------------------------

SolicAutSubDIRECCIONAlm::SolicAutSubDIRECCIONAlm(QWidget* parent)
    : ListaSolAlmacen({{QString(), QStringLiteral("Capturadas"), true},
                       {QLatin1String(kAutSubDireccion), QStringLiteral("Autorizadas x Subdirección")},
                       {QLatin1String(kRechazada), QStringLiteral("Rechazadas")},
                       {QLatin1String(kCancelada), QStringLiteral("Canceladas")}},
                      true, parent)
{
    setObjectName(QStringLiteral("SolicAutSubDIRECCIONAlm"));
    setWindowTitle(QStringLiteral("Autorización SubDIRECCION Almacén"));
}

bool SolicAutSubDIRECCIONAlm::RevisaFiltro()
{
    // With true, a sub-directorate key below 1 is refused as well; the directorate's list passes
    // false and accepts it.
    return RevisaUnidad(QStringLiteral("SUBDIRECCION"), true);
}

// Cancelled requests and those the directorate has authorised are turned away with a message;
// captured, sub-directorate-authorised and rejected ones go on to the passcode and then open in
// sub-directorate mode.
void SolicAutSubDIRECCIONAlm::AbreSolicitud()
{
    const Fila* f = FilaActual();
    if (!f) return;
    // Copied now, because f may no longer be valid once the passcode dialog has closed and the
    // list has reloaded.
    const qint32 folio = f->folio;
    if (f->estatus == QLatin1String(kCancelada)) {
        MsgBox(QStringLiteral("Esa solicitud está marcada como CANCELADA, Verifique..."), vbCritical,
               QStringLiteral("CANCELADA"));
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (f->estatus == QLatin1String(kAutDireccion)) {
        MsgBox(QStringLiteral("Esa solicitud YA está marcada como AUTORIZADA por la Dirección..."), vbCritical,
               QStringLiteral("AUTORIZADA"));
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The passcode of the request's own directorate: a key typed over the filter since the search
    // opens no other directorate's request.
    const qint32 direccion = f->direccion;
    if (!marcaClave.Tiene(direccion)) {
        if (!SolicAutClaveDireccion::Pide(Autorizacion::ClaveLista::SubDireccion, folio, direccion, this)) {
            FG->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Noted under the directorate's key after Pide succeeds, so a dismissed dialog leaves no
        // mark and the next attempt asks again.
        marcaClave.Pon(direccion);
    }
    AbreEnModo(folio, Modo::SubDireccion);
}

// ---- The directorate's list ------------------------------------------------------------------------

SolicAutDIRECCIONAlm::SolicAutDIRECCIONAlm(QWidget* parent)
    : ListaSolAlmacen({{QString(), QStringLiteral("Capturadas")},
                       {QLatin1String(kAutSubDireccion), QStringLiteral("Autorizadas x SubDirección"), true},
                       {QLatin1String(kAutDireccion), QStringLiteral("Autorizadas x Dirección de Area")},
                       {QLatin1String(kRechazada), QStringLiteral("Rechazadas")},
                       {QLatin1String(kCancelada), QStringLiteral("Canceladas")}},
                      true, parent)
{
    setObjectName(QStringLiteral("SolicAutDIRECCIONAlm"));
    setWindowTitle(QStringLiteral("Autorización DIRECCION Almacén"));
    // A directorate without sub-directorates authorises captured requests: they are listed.
    connect(txtClaveDire, &QLineEdit::editingFinished, this, [this] {
        const int direccion = txtClaveDire->text().toInt();
        if (direccion < 1) return;
        conErrores(
            [&] {
                // Relies on "Capturadas" being the first status passed to the base class. The box
                // is ticked but not cleared again when a directorate with sub-directorates is
                // typed afterwards.
                if (!TieneSubdirecciones(gCnn, direccion)) Check2.first()->setChecked(true);
                return true;
            },
            false);
    });
}

bool SolicAutDIRECCIONAlm::RevisaFiltro()
{
    return RevisaUnidad(QStringLiteral("DIRECCION"), false);
}

// Runs the status tests first, then the passcode, then opens the request in directorate mode, so
// nobody is asked for a passcode for a request that would be refused anyway.
void SolicAutDIRECCIONAlm::AbreSolicitud()
{
    const Fila* f = FilaActual();
    if (!f) return;
    // The whole row is copied, since the messages and the passcode dialog below can lead to a
    // reload that replaces filas_.
    const Fila fila = *f;
    // The tests query the database, so they run inside conErrores; an error gives false and the
    // request stays closed, just as after a refusal.
    bool seguir = conErrores(
        [&] {
            if (fila.estatus == QLatin1String(kCancelada)) {
                MsgBox(QStringLiteral("Esa solicitud está marcada como CANCELADA, Verifique..."), vbCritical,
                       QStringLiteral("CANCELADA"));
                return false;
            }
            // An authorised request can still be opened while RequisicionDe gives 0; once it has a
            // requisition it is closed to changes from here. The status is compared first, so
            // other requests cost no query.
            if (fila.estatus == QLatin1String(kAutDireccion) &&
                SolicitudesAlmacen::RequisicionDe(gCnn, fila.folio) != 0) {
                MsgBox(
                    QStringLiteral("Esa solicitud YA está marcada como AUTORIZADA y se surtió en una requisición..."),
                    vbCritical, QStringLiteral("AUTORIZADA"));
                return false;
            }
            // An empty status means captured. It blocks the request just where there is a
            // sub-directorate to authorise it first, the same rule by which the constructor ticks
            // "Capturadas".
            if (fila.estatus.isEmpty() && TieneSubdirecciones(gCnn, fila.direccion)) {
                MsgBox(QStringLiteral("Esa solicitud aún no ha sido autorizada por Subdirección..."), vbCritical,
                       QStringLiteral("AUTORIZADA"));
                return false;
            }
            return true;
        },
        false);
    if (!seguir) {
        FG->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!marcaClave.Tiene(fila.direccion)) {
        // Asks with the directorate's kind of passcode, not the sub-directorate's, and for the
        // directorate of the request itself rather than the key in the filter box.
        if (!SolicAutClaveDireccion::Pide(Autorizacion::ClaveLista::Direccion, fila.folio, fila.direccion, this)) {
            FG->setFocus(Qt::OtherFocusReason);
            return;
        }
        marcaClave.Pon(fila.direccion);
    }
    AbreEnModo(fila.folio, Modo::Direccion);
}

// ---- The listing -------------------------------------------------------------------------------------

QWidget* NuevoReporteSolicitudAlmacen()
{
    // The window is the general report window, shaped by these fields: the flags say which filters
    // it offers, and the dates use the InicioMes setting.
    DefinicionReporte d;
    d.ventana = QStringLiteral("frmRepSolicitudAlmacen");
    d.titulo = QString::fromUtf8(ReporteSolAlmacen::kTitulo);
    d.direccion = true;
    d.departamento = true;
    d.subDireccion = true;
    d.almacen = true;
    d.conFechas = true;
    d.fechas = DefinicionReporte::Fechas::InicioMes;
    // Stored, not called: the report window runs it when it prints.
    d.cuerpo = ReporteSolAlmacen::Imprime;
    // Created without a parent, so the caller has to take ownership of it.
    return new VentanaReporteCompras(d);
}

} // namespace talvero
