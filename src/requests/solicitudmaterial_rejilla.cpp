// The request's capture grid: its columns, how the cursor moves between cells, what each key
// does, what is checked when a cell is entered and when an edit is committed, the lookups on F3,
// row deletion, the totals under the grid and the merging of repeated rows at save.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace sms;

// ---- Columns ---------------------------------------------------------------------------------------

void SolicitudMaterial::PreparaRejilla()
{
    RenglonesCaptura::PreparaRejilla(FG, col, QStringLiteral("Cod.Prod."), RenglonesMinimos);
}

QString SolicitudMaterial::CodigoRenglon(int renglon, int tipo) const
{
    return RenglonesCaptura::CodigoRenglon(FG, col, renglon, tipo);
}

void SolicitudMaterial::MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo)
{
    RenglonesCaptura::MuestraCodigoRenglon(FG, col, renglon, codigo, tipo);
}

// A row counts as empty by its product cell alone: one that still holds a quantity or a
// description but has no code is empty to the totals, the click and the edit checks.
bool SolicitudMaterial::EsRenglonVacio(int renglon) const
{
    return FG.TextMatrix(renglon, 0).trimmed().isEmpty();
}

// ---- Moves -----------------------------------------------------------------------------------------

void SolicitudMaterial::fijaSalto()
{
    // A priced request is filled in by walking down the prices, so the quantity is skipped and the
    // price ends the row. In the other types the price is skipped and the quantity ends it.
    const bool conPrecio = EsTipoConPrecio();
    UltimaColumnaEditable = conPrecio ? col.precio : col.cantidad;
    ColumnasSalto = conPrecio ? QList<int>{col.descripcion, col.cantidad, col.importe, col.unidad}
                              : QList<int>{col.descripcion, col.precio, col.importe, col.unidad};
    // The description can be typed just for services, the rows whose esprse cell reads exactly
    // "False". A blank cell, as in a row not yet typed, keeps the column skipped.
    const int r = FG.Row();
    if (r > 0 && FG.TextMatrix(r, col.esprse) == QLatin1String("False")) ColumnasSalto.removeAll(col.descripcion);
}

// The grid's keys and moves, and the commit checks it shares with the fuel order.
std::unique_ptr<RejillaRenglones> SolicitudMaterial::creaRejilla()
{
    // The callbacks read the window's state when they are called, so a later fijaSalto takes
    // effect without building the object again. They hold the window's pointer, so the object must
    // not outlive it.
    return std::make_unique<RejillaRenglones>(FG, col, DiferenciasRejilla::Solicitud(),
                                              AccionesRejilla{
                                                  .ultimaColumna = [this] { return UltimaColumnaEditable; },
                                                  .saltaColumna = [this](int k) { return esColumnaSalto(k); },
                                                  .fijaSalto = [this] { fijaSalto(); },
                                                  .buscaProducto = [this] { BuscaProducto(); },
                                                  .buscaCuenta =
                                                      [this](int nivel) {
                                                          // The reprint window looks up no account.
                                                          if (!Reimpresion) BuscaCuenta(nivel, QString());
                                                      },
                                                  .quitaLinea = [this](int r) { quitaLinea(r); },
                                                  .finDeRenglon = [this](int r) { finDeRenglon(r); },
                                                  .alEncabezado = [this] { c.Foco(TxtSolicitud(2)); },
                                                  .reportaError = [](const std::exception& e) { ReportaError(e); },
                                              });
}

void SolicitudMaterial::RejillaRecibeFoco()
{
    // Answers true only when the focus really went to the box. A disabled box cannot be filled in
    // by the user, so its missing value does not keep the cursor out of the grid.
    auto redirige = [this](const QString& caja, bool sonido) {
        if (!c.Habilitado(caja)) return false;
        if (sonido) ui().beep();
        c.Foco(caja);
        return true;
    };
    // The header is checked in this order and the first gap takes the focus. Numero gives 0 for a
    // text without a number, so a blank key fails the test as a typed 0 does.
    if (Numero(c.Texto(txtClaveDire)) < 1 && redirige(txtClaveDire, true)) return;
    if (Numero(c.Texto(txtClaveDepa)) < 1 && redirige(txtClaveDepa, true)) return;
    if (c.Texto(TxtSolicitud(1)).trimmed().isEmpty() && redirige(TxtSolicitud(1), true)) return;
    if (Parametros.EMP_EnlaceContable) {
        if (Numero(c.Texto(txtCuentaMAYOR)) < 1 && redirige(txtCuentaMAYOR, true)) return;
        if (Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 && CentroCostoEncabezado().isEmpty() &&
            redirige(txtCentroCOSTO(0), true))
            return;
    }
    // Turned off while the grid has the focus; RejillaPierdeFoco turns it on again, so the two
    // handlers must stay paired.
    Barra().upCAMBIO = false;
    AplicaBarra();
    // The request type and the current row may have changed while the focus was elsewhere, so the
    // last column and the skipped ones are worked out again.
    fijaSalto();
    // Only the first entry sends the cursor to the product code; later ones leave it where it was.
    // The maximum with 1 keeps it off row 0, the headings.
    if (PrimerFocoRejilla) {
        PrimerFocoRejilla = false;
        FG.Select(std::max(1, FG.Row()), 0);
    }
}

void SolicitudMaterial::RejillaPierdeFoco()
{
    Barra().upCAMBIO = true;
    AplicaBarra();
}

void SolicitudMaterial::ClickRejilla()
{
    if (!FG.Habilitada()) return;
    const int r = FG.Row();
    // With three rows captured, row 4 is the one being typed: a click there passes this test,
    // while a click on row 5 or below comes back to row 4.
    if (r > UltimoRenglonCapturado + 1) {
        // Rows are typed one after another: the click goes back to the row being typed, to what
        // it still lacks, so a product already named there is not typed over.
        const int pendiente = UltimoRenglonCapturado + 1;
        const bool conProducto = !FG.TextMatrix(pendiente, 0).trimmed().isEmpty();
        FG.Select(pendiente, conProducto ? columnaSiguiente(0) : 0);
    } else if (esColumnaSalto(FG.Col()) || (Parametros.EMP_EnlaceContable && FG.Col() == col.ultimaCuenta() &&
                                            FG.TextMatrix(r, 0).trimmed().isEmpty())) {
        // A skipped column cannot take the cursor, and the last account column means nothing
        // before the row has a product, so both clicks land on the product code.
        FG.Select(r, 0);
    }
}

void SolicitudMaterial::AntesDeCambiarCelda(int renglon, int columna)
{
    Q_UNUSED(columna);
    ventana.Pista(QString());
    // The headings and the rows not yet captured have no settled kind of product, so the skip list
    // stays as fijaSalto or the previous row left it.
    if (renglon < 1 || renglon > UltimoRenglonCapturado) return;
    // Removed before it is perhaps added again, so that moving through many rows never leaves the
    // column in the list twice.
    ColumnasSalto.removeAll(col.descripcion);
    if (FG.TextMatrix(renglon, col.esprse) != QLatin1String("False")) ColumnasSalto << col.descripcion;
}

void SolicitudMaterial::AntesDeEditar(int renglon, int columna, bool& cancelar)
{
    // The checks run from the whole request down to the single cell. A refusal sets cancelar,
    // which stops the edit from opening, and moves the cursor itself to a cell where work can go
    // on.
    if (GeneradaPorReorden) {
        // A generated request keeps its products and quantities.
        if (columna == 0) {
            cancelar = true;
            // A result of 0 from columnaSiguiente means there is no further column to stop at, so
            // the cursor takes the last editable one instead.
            FG.Select(renglon, columnaSiguiente(0) == 0 ? UltimaColumnaEditable : columnaSiguiente(0));
            return;
        }
        if (columna == col.descripcion || columna == col.cantidad) {
            cancelar = true;
            // With prices the cursor stays in the row, on its price. Without them nothing is left
            // to type here, so it goes down a row, and from the last row back to row 1.
            if (UltimaColumnaEditable == col.precio)
                FG.Select(renglon, col.precio);
            else
                FG.Select(renglon + 1 < FG.Rows() ? renglon + 1 : 1, 1);
            return;
        }
    }
    if (columna == col.unidad) {
        cancelar = true;
        FG.Select(renglon, columna - 1);
        return;
    }
    c.Muestra(FrameDESCRIPCION, false);
    // The limit is tested on the row about to be edited, so the row numbered MaxRenglonesCaptura
    // can still be typed and the next one is refused, with the cursor sent back up.
    if (renglon > MaxRenglonesCaptura) {
        MsgBox(QStringLiteral("Sólo se permiten hasta %1 renglones en la captura, en caso de ocupar mas inicie una "
                              "nueva....")
                   .arg(MaxRenglonesCaptura),
               vbCritical, QStringLiteral("RENGLONES"));
        cancelar = true;
        FG.Select(renglon - 1, 0);
        return;
    }
    // Two cases are refused: an empty row beyond the next free one, and a column other than the
    // product in a row without a product. Both go to the next free row, or to the grid's last row
    // when the captured ones already fill it.
    if ((renglon > UltimoRenglonCapturado + 1 && EsRenglonVacio(renglon)) ||
        (columna != 0 && EsRenglonVacio(renglon))) {
        cancelar = true;
        FG.Select(std::min(UltimoRenglonCapturado + 1, FG.Rows() - 1), 0);
        return;
    }
    if (columna == 0) {
        ventana.Pista(QStringLiteral("Código del Producto, <F3>=Ver catálogo."));
        // Search is offered on the product cell, where F3 opens the catalogue; the description and
        // quantity branches below turn it off again.
        Barra().upBUSCAR = true;
        AplicaBarra();
        return;
    }
    if (columna == col.descripcion) {
        // This relies on the skip list being up to date for the row: a catalogue product keeps its
        // own description, and a service gets past this test to the editor.
        if (esColumnaSalto(columna)) {
            cancelar = true;
            FG.Select(renglon, columna - 1);
            return;
        }
        ventana.Pista(QStringLiteral("Descripción del SERVICIO, hasta 250 caracteres."));
        Barra().upBUSCAR = false;
        AplicaBarra();
        const QString texto = FG.TextMatrix(renglon, columna);
        // A text of 55 characters or more is shown whole in the frame under the grid.
        // CambioEnEdicion uses the same limit while typing, so the two numbers must change
        // together.
        if (texto.size() > 54) {
            c.FijaTexto(lblDESCRIPCION, texto);
            c.Muestra(FrameDESCRIPCION, true);
        }
        return;
    }
    if (columna == col.cantidad) {
        ventana.Pista(QStringLiteral("Cantidad a solicitar."));
        Barra().upBUSCAR = false;
        AplicaBarra();
        // The row's accounting data must be complete before a quantity is typed.
        RenglonesCaptura::ExigeDatosContables(FG, col, renglon, cancelar);
    }
}

// ---- Commit check ------------------------------------------------------------------------------------

void SolicitudMaterial::ValidaCelda(int renglon, int columna, bool& cancelar)
{
    // Cleared before the early return too, so that a refusal left by an earlier cell is not taken
    // for one of this cell.
    rejillaRenglones().Rehusada = false;
    if (OmiteEventosGrid) return;
    switch (rejillaRenglones().RevisaCelda(renglon, columna, FG.EditText(), UltimoRenglonCapturado)) {
    case RejillaRenglones::Revision::Rehusada:
        cancelar = true;
        return;
    case RejillaRenglones::Revision::Cantidad:
        if ((TipoElegido() == Ordinaria || TipoElegido() == Urgente) && !Barra().upGUARDAR) BarraEnEdicion(true);
        // A row becomes captured when its quantity is accepted, not when its product is. With
        // three captured, a quantity in row 4 makes it 4, while a new quantity in row 2 leaves it
        // at 3.
        if (renglon >= UltimoRenglonCapturado) UltimoRenglonCapturado = renglon;
        return;
    case RejillaRenglones::Revision::CodigoVacio:
        // An emptied product code is taken as the end of typing: the focus leaves for the toolbar,
        // but only if upOTRO is on.
        BarraEnEdicion(true);
        Barra().upBUSCAR = false;
        AplicaBarra();
        if (Barra().upOTRO) ventana.FocoABarra();
        return;
    default:
        return;
    }
}

// ---- Keys ----------------------------------------------------------------------------------------------

void SolicitudMaterial::TeclaEnEdicion(int& tecla)
{
    rejillaRenglones().TeclaEnEdicion(tecla);
}

void SolicitudMaterial::TeclaEnRejilla(int& tecla)
{
    rejillaRenglones().TeclaEnRejilla(tecla);
}

// The price typed on a line of a priced request: on to the next line's price, or to the toolbar's
// Guardar after the last line; otherwise the next row's product.
void SolicitudMaterial::finDeRenglon(int r)
{
    if (EsTipoConPrecio() && UltimaColumnaEditable == col.precio) {
        if (!EsRenglonVacio(r + 1)) {
            // The amount is written before the cursor leaves the row: 3 at 12.50 gives "37.50".
            FG.setTextMatrix(r, col.importe,
                             formato(ValorCelda(r, col.cantidad) * ValorCelda(r, col.precio), "#,##0.00"));
            FG.Select(r + 1, col.precio);
        } else {
            // No product in the next row means this was the last price, so Guardar is turned on
            // and receives the focus.
            Barra().upGUARDAR = true;
            AplicaBarra();
            ventana.FocoABarra();
        }
        return;
    }
    rejillaRenglones().SiguienteRenglon(r);
}

// Supr answered yes: the line goes (a loaded one from the document too), an empty row at the end.
void SolicitudMaterial::quitaLinea(int r)
{
    const int cargados = Documento.CountDetalle();
    if (cargados > 0 && cargados < UltimoRenglonCapturado) Documento.EliminaDetalle(QStringLiteral("ROW%1").arg(r), r);
    // Deleting the blank row under the captured ones must not lower the count, or the last
    // captured row would fall outside it.
    if (r <= UltimoRenglonCapturado) --UltimoRenglonCapturado;
    // A row is added for the one removed, so the grid keeps its number of rows.
    FG.RemoveItem(r);
    FG.AddItem();
    HuboCambios = true;
    BarraEnEdicion(true);
    CalculaTotales();
    FG.Select(std::min(r, FG.Rows() - 1), 0);
}

void SolicitudMaterial::CambioEnEdicion()
{
    // The grid reports typing in any column, but the frame belongs to the description alone.
    if (FG.Col() != col.descripcion) return;
    const QString texto = FG.EditText();
    if (texto.size() > 54) {
        c.FijaTexto(lblDESCRIPCION, texto);
        c.Muestra(FrameDESCRIPCION, true);
    } else if (c.Visible(FrameDESCRIPCION)) {
        c.Muestra(FrameDESCRIPCION, false);
        c.FijaTexto(lblDESCRIPCION, QString());
    }
}

void SolicitudMaterial::TerminoEdicion()
{
    // A negative row means nothing is waiting. entradaDeProducto notes the row when it refuses a
    // product, and the removal waits until here because the editor is still closing on that row
    // during the check.
    if (renglonPorQuitar_ < 0) return;
    const int r = renglonPorQuitar_;
    // Cleared before the row is removed, so that an end of edit raised by the removal itself finds
    // nothing to do and cannot take out a second row.
    renglonPorQuitar_ = -1;
    quitaRenglonProducto(r, columnaPorQuitar_);
}

// A row whose product was refused goes, and an empty row takes its place at the end.
void SolicitudMaterial::quitaRenglonProducto(int renglon, int columna)
{
    // An editor left open would sit over a row that is about to disappear, so it is closed first,
    // dropping its text.
    if (FG.Editando()) FG.CancelaEdicion();
    FG.RemoveItem(renglon);
    FG.AddItem();
    FG.Select(renglon, columna);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

// ---- Lookups ------------------------------------------------------------------------------------------

namespace {

// What a lookup chose, as if it were typed into the cell and Enter pressed.
void tecleaEnCelda(SolicitudMaterial& s, RejillaDocumento& rejilla, const QString& texto)
{
    // With the editor open, the text is put in it and Enter goes through the usual editing key
    // path. With it closed no edit will end, so the steps of a commit are run here by hand, in
    // order.
    if (rejilla.Editando()) {
        rejilla.setEditText(texto);
    } else {
        rejilla.setTextMatrix(rejilla.Row(), rejilla.Col(), texto);
        bool cancelar = false;
        s.ValidaCelda(rejilla.Row(), rejilla.Col(), cancelar);
        if (cancelar) return;
        s.ValidaRenglon(rejilla.Row(), rejilla.Col(), texto);
        // Needed after the row check: if the chosen product was refused there, this is what
        // removes its row.
        s.TerminoEdicion();
        int enter = 13;
        s.TeclaEnRejilla(enter);
        return;
    }
    int enter = 13;
    s.TeclaEnEdicion(enter);
}

} // namespace

void SolicitudMaterial::BuscaProducto()
{
    buscaEnCelda(BusquedaProducto());
}

void SolicitudMaterial::buscaEnCelda(const LocalizarCampos& campos)
{
    // The lookup takes the focus away from the window and gives it back, so the folio box's focus
    // handling is held off until it has closed.
    IgnorarFocoFolio = true;
    const QString elegido = vs().Localiza(campos).trimmed();
    IgnorarFocoFolio = false;
    // Leaving the lookup without a choice gives an empty text, and the cell keeps what it had.
    if (!elegido.isEmpty()) tecleaEnCelda(*this, FG, elegido);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

void SolicitudMaterial::BuscaCuenta(int nivel, const QString& condicion)
{
    Q_UNUSED(condicion);
    // Levels count from 1, while gNivelesCuenta is a list that starts at 0; a level outside it
    // opens no lookup.
    if (nivel < 1 || nivel > gNivelesCuenta.size()) return;
    buscaEnCelda(RenglonesCaptura::BusquedaCuenta(FG, col, FG.Row(), nivel));
}

// ---- Totals --------------------------------------------------------------------------------------------

void SolicitudMaterial::CalculaTotales()
{
    // Column 0 is the product code, so a total column of 0 means the grid has no layout yet and
    // there is nothing to add up.
    if (col.total == 0) return;
    try {
        // The totals write into the grid, and validaRenglon returns while this flag is up, so
        // those writes do not start new checks. The earlier value is put back because the call may
        // come in the middle of a load.
        const bool antes = CargandoSolicitud;
        CargandoSolicitud = true;
        const bool conPrecio = EsTipoConPrecio();
        // The reprint window shows ZORUMAS DE VELASMO its prices to the cent and moves the
        // stray cent for every company.
        const bool zorumas = NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
        const RenglonesCaptura::Totales totales = RenglonesCaptura::CalculaTotales(
            FG, c, col, !zorumas || Reimpresion, Reimpresion && zorumas ? "#,##0.00" : "#,##0.0000");
        SubtotalSolicitud = totales.subtotal;
        TodoConPrecio = conPrecio;
        // One row with a product and an amount under 0.001 is enough to make the request not fully
        // priced; rows without a product do not count. A priced request with no rows stays fully
        // priced.
        for (int r = 1; conPrecio && r < FG.Rows(); ++r)
            if (!EsRenglonVacio(r) && ValorCelda(r, col.importe) < *Decimal::parse(u"0.001")) TodoConPrecio = false;
        CargandoSolicitud = antes;
        if (!conPrecio) return;
        if (!gModoDireccion && gSolicitudPorAbrir > 0) {
            c.Habilita(Option3(Rechazada), true);
            c.Habilita(Option3(Cancelada), true);
        }
        if (Reimpresion) return; // it has no purchasing buttons and no toolbar
        // A purchase order needs all of these at once: prices on the rows, a supplier, the
        // direction's authorisation and a stored request.
        const bool enCompras = TodoConPrecio && Numero(c.Texto(txtClavePROVEEDOR)) > 0 &&
                               SituacionElegida() == AutorizadaDireccion && gSolicitudPorAbrir > 0;
        c.Habilita(btnOrdenCOMPRA, enCompras && Numero(c.Texto(lblConsecutivoCompras)) > 0);
        Barra().upOTRO = Barra().upGUARDAR = enCompras;
        // This comes after the assignment above and overrides it: outside contracts, full prices
        // alone turn the buttons on. For a fully priced contract the value of enCompras stands.
        if (TodoConPrecio && TipoElegido() != Contrato) {
            c.Habilita(btnCUADRO, true);
            Barra().upOTRO = Barra().upGUARDAR = true;
        } else if (!TodoConPrecio) {
            c.Habilita(btnCUADRO, false);
            Barra().upOTRO = Barra().upGUARDAR = false;
        }
        AplicaBarra();
    } catch (const std::exception& e) {
        // If the flag stayed up after a failure, validaRenglon would ignore the edits that follow.
        CargandoSolicitud = false;
        ReportaError(e);
    }
}

void SolicitudMaterial::LimpiaRenglones()
{
    CargandoSolicitud = true;
    VaciaRenglones(FG);
    // Starts at row 1, so the headings keep their colour.
    for (int r = 1; r < FG.Rows(); ++r)
        for (int k = 0; k < FG.Cols(); ++k)
            FG.setCellBackColor(r, k, 0xFFFFFF);
    UltimoRenglonCapturado = 0;
    CargandoSolicitud = false;
    HuboCambios = false;
}

// Rows of the same product charged alike (account, cost centre, goal, activity, price) are
// one purchase: their quantities are added into the first. Services never merge.
void SolicitudMaterial::AgrupaRenglones()
{
    // Two rows of 2 and 3 pieces charged alike end as one of 5. A failure is reported here and not
    // passed on, so the caller continues with the rows as they stand.
    try {
        RenglonesCaptura::AgrupaRenglones(FG, col, UltimoRenglonCapturado, RenglonesMinimos);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
