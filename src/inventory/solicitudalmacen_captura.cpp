// The warehouse request's capture (SolicitudAlmacen): load, new and shown request, the order's
// products, the save, the change of step, the cancellation and the print.
#include "inventory/solicitudalmacen_captura.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/formato_solalmacen.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace SolicitudesAlmacen;

namespace {

// Runs the screen of one warehouse request, in which mostrada_ holds the stored request on view
// and is empty while a new one is being typed, and modo_ tells capture from authorising. Loading
// prepares the document and starts a new request; the order's folio then fills the grid, and
// saving turns the screen back into a request, writes it and shows it again as stored. With a
// stored request on view the same save gives it a new step instead, passing along the step that
// was on screen. Filling the boxes, the grid and the enabled controls depends on mostrada_ and
// modo_, so both are set before those helpers run.
const QString kTituloSolicitud = QString::fromUtf8(kTitulo);

// Joins the day of one value with the time of the other, because the two are stored apart:
// 05/03/2024 with a time of 14:30 gives "05/03/2024 14:30:00". An invalid day, or one before 1
// January 2000, counts as no moment and gives an empty text.
QString momentoSituacion(const QDateTime& fecha, const QDateTime& hora)
{
    if (!fecha.isValid() || fecha.date() < QDate(2000, 1, 1)) return {};
    return fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + hora.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

SolicitudAlmacen::SolicitudAlmacen(ControlesDocumento& controles, RejillaDocumento& rejilla,
                                   VentanaSolicitudAlmacen& ventana)
    : DocumentoCaptura(controles, rejilla, ventana)
{
}

// The cast is unchecked and holds because the constructor accepts no other kind of window for the
// base's reference.
VentanaSolicitudAlmacen& SolicitudAlmacen::vs() const
{
    return static_cast<VentanaSolicitudAlmacen&>(ventana);
}

// False when the document cannot be prepared; no new request is started then.
bool SolicitudAlmacen::Carga()
{
    // Titles, widths and the texts of llenaRenglones are all taken by column index, so a column
    // added or moved must change in the three lists and in the sal constants together.
    const QStringList titulos{QStringLiteral("Código"),          QStringLiteral("Descripción"),
                              QStringLiteral("Unidad"),          QStringLiteral("Por solicitar"),
                              QStringLiteral("Cantidad"),        QStringLiteral("Cuenta"),
                              QStringLiteral("Centro de costos")};
    const QList<int> anchos{1900, 4200, 900, 1300, 1300, 2200, 2200};
    FG.setCols(sal::NumColumnas);
    FG.setRows(1);
    for (int k = 0; k < sal::NumColumnas; ++k) {
        FG.setTextMatrix(0, k, titulos.at(k));
        FG.setColWidth(k, anchos.at(k));
        // Quantity is the one column the clerk may edit; the rest come from the order or the
        // stored request.
        FG.setColLocked(k, k != sal::ColCantidad);
    }
    if (!conErrores(
            [this] {
                PreparaDocumento(Documento, gCnn);
                return true;
            },
            false))
        return false;
    Nuevo();
    return true;
}

// Empties the screen and forgets the request shown, but leaves modo_ alone, so an authorising
// window keeps its mode from one request to the next. The situation box and the enabled controls
// are left to llenaSituaciones and habilita, which callers run afterwards.
void SolicitudAlmacen::limpia()
{
    mostrada_.reset();
    for (const QString& control : {sal::txtFolio, sal::txtOrdenCompra, sal::txtDestino, sal::txtRecibe, sal::lblDestino,
                                   sal::lblOrden, sal::lblSituacion})
        c.FijaTexto(control, QString());
    // Row 0 holds the titles, so one row means an empty grid.
    FG.setRows(1);
    Documento.Restaura();
    HuboCambios = false;
}

// Derives the state of the controls from mostrada_ and modo_, so it must run after either changes.
// A stored request is never edited here: its order, destination, receiver and quantities are
// locked, and in an authorising mode its step can be chosen.
void SolicitudAlmacen::habilita()
{
    const bool nueva = !mostrada_;
    const bool autoriza = modo_ != Modo::Captura && mostrada_;
    for (const QString& control : {sal::txtOrdenCompra, sal::txtDestino, sal::txtRecibe})
        c.Habilita(control, nueva);
    FG.setEditable(nueva);
    c.Habilita(sal::cboSituacion, autoriza);
    c.Habilita(sal::btnGUARDAR, nueva || autoriza);
    // Cancelling is offered in every mode, for any step but cancelled; whether a requisition
    // already prevents it is decided by CambiaSituacion.
    c.Habilita(sal::btnBAJA, mostrada_ && mostrada_->estatus != QLatin1String(kCancelada));
    c.Habilita(sal::btnIMPRIMIR, bool(mostrada_));
    c.FijaTexto(sal::lblModo, modo_ == Modo::SubDireccion ? QStringLiteral("Autorización por SubDirección")
                              : modo_ == Modo::Direccion  ? QStringLiteral("Autorización por Dirección")
                                                          : QString());
}

// The steps the situation box offers: those of the mode, after the request's own when the mode
// has it not; the request's chosen.
void SolicitudAlmacen::llenaSituaciones(const QString& estatus)
{
    // For example, a request at 'D' opened by the sub-directorate lists 'D', "", 'S', 'R': its own
    // step goes first so that the box can show it. The names must differ from one another, since
    // Guarda finds the step again by its name.
    situaciones_ = mostrada_ ? SituacionesDeModo(modo_) : QStringList{QString()};
    if (!situaciones_.contains(estatus)) situaciones_.prepend(estatus);
    QStringList nombres;
    for (const QString& p : std::as_const(situaciones_))
        nombres << NombreSituacion(p);
    vs().LlenaLista(sal::cboSituacion, nombres, situaciones_);
    c.FijaTexto(sal::cboSituacion, NombreSituacion(estatus));
}

// The mode goes back to capture and the screen is emptied first, because the situation box and
// habilita read both. If the next folio cannot be read, its box stays empty.
void SolicitudAlmacen::Nuevo()
{
    modo_ = Modo::Captura;
    limpia();
    llenaSituaciones(QString());
    conErrores(
        [this] {
            // This folio is a proposal and reserves nothing; the save may end up with another one.
            c.FijaTexto(sal::txtFolio, QString::number(SiguienteFolio(gCnn)));
            return true;
        },
        false);
    c.FijaTexto(sal::lblSituacion, QStringLiteral("NUEVA"));
    habilita();
    c.Foco(sal::txtOrdenCompra);
}

void SolicitudAlmacen::txtFolio_Enter()
{
    const qint32 folio = qint32(rqa::Numero(c.Texto(sal::txtFolio)));
    if (folio > 0 && FolioMostrado() != folio) Muestra(folio);
}

// An unknown destination just leaves the label empty here; it is Revisa that refuses it when
// saving.
void SolicitudAlmacen::txtDestino_LostFocus()
{
    const qlonglong destino = rqa::Numero(c.Texto(sal::txtDestino));
    conErrores(
        [&] {
            const db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT TOD_Descripcion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {destino});
            c.FijaTexto(sal::lblDestino, rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed());
            return true;
        },
        false);
}

void SolicitudAlmacen::muestraOrden(int direccion, qlonglong departamento, int almacen)
{
    c.FijaTexto(
        sal::lblOrden,
        QStringLiteral("Dirección %1  Departamento %2  Almacén %3").arg(direccion).arg(departamento).arg(almacen));
}

// Uses one of the two lists, chosen by mostrada_: the request's own lines when one is shown, the
// order's lines otherwise. Callers pass the other list empty.
void SolicitudAlmacen::llenaRenglones(const QList<Renglon>& renglones, const QList<LineaOrden>& lineas)
{
    const int n = int(mostrada_ ? renglones.size() : lineas.size());
    FG.setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        QStringList textos;
        if (mostrada_) {
            const Renglon& g = renglones.at(i);
            textos = {g.producto, g.descripcion, g.unidad, QString(), g.cantidad.toString(2), g.cuenta, g.ccosto};
        } else {
            const LineaOrden& l = lineas.at(i);
            // The quantity starts as all that can still be asked: with 10 ordered and 4 already
            // requested, both columns read 6.00 and the clerk lowers the second. For a stored
            // request the first of them stays blank.
            textos = {l.producto, l.descripcion, l.unidad, l.porSolicitar.toString(2), l.porSolicitar.toString(2),
                      l.cuenta,   l.ccosto};
        }
        for (int k = 0; k < sal::NumColumnas; ++k)
            FG.setTextMatrix(i + 1, k, textos.at(k));
    }
    if (n > 0) FG.Select(1, sal::ColCantidad);
}

// Fills the grid with the order's products for a new request; does nothing when a stored one is
// shown. True only when the order was accepted and its lines loaded.
bool SolicitudAlmacen::CargaOrden()
{
    if (mostrada_) return false;
    const qint32 folio = qint32(rqa::Numero(c.Texto(sal::txtOrdenCompra)));
    // Cleared before the folio is looked at, so a refused or empty order never leaves the lines of
    // the previous one under the new number.
    FG.setRows(1);
    c.FijaTexto(sal::lblOrden, QString());
    if (folio <= 0) return false;
    return conErrores(
        [&] {
            const std::optional<Orden> orden = LeeOrden(gCnn, folio);
            QString falta;
            if (!orden)
                falta = QStringLiteral("La Orden de Compra %1 no existe, verifique...").arg(folio);
            else if (orden->cancelada)
                falta = QStringLiteral("La Orden de Compra %1 está CANCELADA, verifique...").arg(folio);
            else if (!orden->liberada)
                falta = QStringLiteral("La Orden de Compra %1 no ha sido LIBERADA, verifique...").arg(folio);
            if (!falta.isEmpty()) {
                MsgBox(falta, vbInformation, kTituloSolicitud);
                c.Foco(sal::txtOrdenCompra);
                return false;
            }
            muestraOrden(orden->direccion, orden->departamento, orden->almacen);
            llenaRenglones({}, LineasOrden(gCnn, folio));
            HuboCambios = true;
            return true;
        },
        false);
}

// Reads the request before touching the screen, so a folio that does not exist leaves what was
// shown as it was.
bool SolicitudAlmacen::Muestra(qint32 folio)
{
    return conErrores(
        [&] {
            const std::optional<Solicitud> s = Lee(gCnn, folio);
            if (!s) {
                MsgBox(QStringLiteral("La Solicitud de Almacén %1 no existe, verifique...").arg(folio), vbInformation,
                       kTituloSolicitud);
                return false;
            }
            limpia();
            // Must follow limpia, which empties mostrada_, and precede the calls below that choose
            // the steps, the lines and the enabled controls by it.
            mostrada_ = s;
            c.FijaTexto(sal::txtFolio, QString::number(s->folio));
            c.FijaTexto(sal::txtOrdenCompra, QString::number(s->ordenCompra));
            c.FijaTexto(sal::txtDestino, QString::number(s->destino));
            c.FijaTexto(sal::txtRecibe, s->recibe);
            muestraOrden(s->direccion, s->departamento, s->almacen);
            // Looks up the destination's name from the box, so the box has to be filled by now.
            txtDestino_LostFocus();
            c.FijaTexto(sal::lblSituacion, NombreSituacion(s->estatus).toUpper() + QStringLiteral("  ") +
                                               momentoSituacion(s->fechaSituacion, s->horaSituacion));
            llenaSituaciones(s->estatus);
            llenaRenglones(s->renglones, {});
            habilita();
            if (modo_ != Modo::Captura)
                c.Foco(sal::cboSituacion);
            else
                ventana.FocoARejilla();
            return true;
        },
        false);
}

void SolicitudAlmacen::AbreEnModo(qint32 folio, Modo modo)
{
    // Set before Muestra, which uses it for the steps offered, the controls and the focus. If the
    // request cannot be shown, the window returns to capture mode and the controls are worked out
    // again.
    modo_ = modo;
    if (!Muestra(folio)) {
        modo_ = Modo::Captura;
        habilita();
    }
}

// Checks the text still in the editor and keeps the clerk in the cell when it is not a number or
// is negative. Thousands commas are accepted, so "1,250.5" passes as 1250.5; an empty cell passes
// too and is read as zero by leePantalla.
void SolicitudAlmacen::ValidaCelda(int, int columna, bool& cancelar)
{
    if (columna != sal::ColCantidad) return;
    const QString texto = FG.EditText().trimmed();
    if (texto.isEmpty()) return;
    const std::optional<Decimal> d = Decimal::parse(QString(texto).remove(u','));
    if (!d || *d < Decimal()) {
        MsgBox(QStringLiteral("La cantidad debe ser un número mayor o igual a cero, verifique..."), vbInformation,
               kTituloSolicitud);
        cancelar = true;
        return;
    }
    HuboCambios = true;
}

// Rewrites the accepted quantity with two decimals; a text that does not parse, such as an empty
// one, stays as it is.
void SolicitudAlmacen::DespuesDeEditar(int renglon, int columna)
{
    if (columna != sal::ColCantidad) return;
    const QString texto = FG.TextMatrix(renglon, columna).trimmed();
    if (const std::optional<Decimal> d = Decimal::parse(QString(texto).remove(u',')))
        FG.setTextMatrix(renglon, columna, d->toString(2));
}

// Builds the request from the boxes and the grid, skipping rows without a product. Directorate,
// department and warehouse stay at 0, since Escribe takes them from the order. Lines with quantity
// zero are included here and left out when written.
Solicitud SolicitudAlmacen::leePantalla() const
{
    Solicitud s;
    s.folio = qint32(rqa::Numero(c.Texto(sal::txtFolio)));
    s.ordenCompra = qint32(rqa::Numero(c.Texto(sal::txtOrdenCompra)));
    s.destino = int(rqa::Numero(c.Texto(sal::txtDestino)));
    s.recibe = c.Texto(sal::txtRecibe).trimmed();
    for (int r = 1; r < FG.Rows(); ++r) {
        const QString producto = FG.TextMatrix(r, sal::ColCodigo).trimmed();
        if (producto.isEmpty()) continue;
        Renglon g;
        g.producto = producto;
        g.descripcion = FG.TextMatrix(r, sal::ColDescripcion).trimmed();
        g.unidad = FG.TextMatrix(r, sal::ColUnidad).trimmed();
        g.cantidad = Decimal::parse(FG.TextMatrix(r, sal::ColCantidad).trimmed().remove(u',')).value_or(Decimal());
        g.cuenta = FG.TextMatrix(r, sal::ColCuenta).trimmed();
        g.ccosto = FG.TextMatrix(r, sal::ColCCostos).trimmed();
        s.renglones << g;
    }
    return s;
}

bool SolicitudAlmacen::Guarda()
{
    // Closes an open cell first, so that the quantity being typed is in the grid when leePantalla
    // reads it.
    if (FG.Editando()) FG.TerminaEdicion();
    if (!mostrada_) return guardaNueva();
    // In capture mode a stored request has nothing to save.
    if (modo_ == Modo::Captura) return false;
    // The step chosen, by its name in the box.
    QString nuevo = mostrada_->estatus;
    // A text that matches none of the steps offered leaves the current one, which is then answered
    // as no choice made.
    for (const QString& paso : std::as_const(situaciones_))
        if (NombreSituacion(paso) == c.Texto(sal::cboSituacion)) nuevo = paso;
    if (nuevo == mostrada_->estatus) {
        MsgBox(QStringLiteral("Seleccione la situación que se da a la solicitud."), vbInformation, kTituloSolicitud);
        c.Foco(sal::cboSituacion);
        return false;
    }
    // Copied because Muestra empties mostrada_ before filling it again.
    const qint32 folio = mostrada_->folio;
    return conErrores(
        [&] {
            // Passes the step on screen, not a fresh one: if the clerk sees 'S' and the
            // directorate has meanwhile stored 'D', a rejection is refused and the request is
            // shown again at 'D'.
            const QString rehusa =
                CambiaSituacion(gCnn, folio, mostrada_->estatus, nuevo, QDateTime::currentDateTime());
            if (!rehusa.isEmpty()) {
                MsgBox(rehusa, vbExclamation, kTituloSolicitud);
                Muestra(folio);
                return false;
            }
            MsgBox(
                QStringLiteral("La Solicitud de Almacén %1 quedó %2.").arg(folio).arg(NombreSituacion(nuevo).toUpper()),
                vbInformation, kTituloSolicitud);
            ventana.Cierra();
            return true;
        },
        false);
}

bool SolicitudAlmacen::guardaNueva()
{
    const Solicitud s = leePantalla();
    // What refuses the request, told before anything is written; the save checks it again with
    // the order held, and what another workstation asked of the order meanwhile refuses it there.
    const std::optional<QString> rehusa =
        conErrores([&] { return std::optional<QString>(Revisa(gCnn, s)); }, std::optional<QString>());
    // No value means the check itself failed; an empty text means the request is acceptable.
    if (!rehusa) return false;
    if (!rehusa->isEmpty()) {
        MsgBox(*rehusa, vbInformation, kTituloSolicitud);
        return false;
    }
    const Guardado g =
        GuardaEn(gCnn, Documento, s, QDateTime::currentDateTime(), [this](const std::function<void()>& escribe) {
            return GuardaEnTransaccion(gCnn, Documento, true, escribe, {});
        });
    if (!g.ok) {
        // Empty words mean a database failure, already told by the window, so nothing more is
        // said.
        if (!g.error.isEmpty()) MsgBox(g.error, vbInformation, kTituloSolicitud);
        return false;
    }
    if (g.folioMovido)
        MsgBox(QStringLiteral("Este Documento se registro con el folio [ %1 ] debido a que el folio Anterior [ %2 ] "
                              "ya fue utilizado por otro usuario")
                   .arg(g.folio)
                   .arg(s.folio),
               vbInformation, kTituloSolicitud);
    // Shows what was stored under the final folio, which also clears the pending changes and locks
    // the capture. The result is true even if this reading fails, because the request is already
    // saved.
    Muestra(g.folio);
    return true;
}

// Asks for confirmation, then goes through the same change of step as an authorisation, so a step
// changed meanwhile or an existing requisition refuses it.
bool SolicitudAlmacen::Cancela()
{
    if (!mostrada_ || mostrada_->estatus == QLatin1String(kCancelada)) return false;
    const qint32 folio = mostrada_->folio;
    if (MsgBox(QStringLiteral("¿Desea CANCELAR la Solicitud de Almacén %1?").arg(folio), vbYesNo + vbQuestion,
               kTituloSolicitud) != vbYes)
        return false;
    return conErrores(
        [&] {
            const QString rehusa = CambiaSituacion(gCnn, folio, mostrada_->estatus, QLatin1String(kCancelada),
                                                   QDateTime::currentDateTime());
            if (!rehusa.isEmpty()) MsgBox(rehusa, vbExclamation, kTituloSolicitud);
            // Read again after a refusal as well, so that the screen shows the step now stored.
            Muestra(folio);
            return rehusa.isEmpty();
        },
        false);
}

// Prints by the stored folio, so a new request has to be saved first.
void SolicitudAlmacen::Imprime()
{
    if (!mostrada_) return;
    FormatoSolAlmacen::Imprime(mostrada_->folio, [this] { vs().EligeFormato(); });
}

} // namespace talvero
