// The requisition windows' set-up, activation and unloading, their grid layout, the clearing
// for another document, the enabled states, the two rows of the table of differences, the
// destination reader, and the small helpers every stock document's file uses (rqa). What the
// requisition shares with the other movements (header boxes, readers, totals) is
// inventory/documentoalmacen.h.
#include "inventory/requisicion.h"

#include "accounting/presupuesto.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/printmask.h"
#include "core/contabilidad/sin_contabilidad.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace rqa;

// ---- Helpers of every file -----------------------------------------------------------------------

namespace rqa {

// Common ending of a failed save. The busy state is lifted before the message box because the box
// is modal and the window would otherwise stay marked busy behind it; the general error handler
// then gets the exception itself, after the user knows that nothing was stored.
void FallaTransaccion(VentanaDocumentoLogica& ventana, const std::exception& e)
{
    ventana.Ocupado(false);
    MsgBox(QStringLiteral("Ocurrió un error en la transacción de guardado de información\n"
                          "No se llevó a cabo la inserción, favor de verificar"),
           vbCritical, QStringLiteral("ERROR"));
    GLOBALES::ManejaErrorADO(e);
}

// Answers whether the cancellation may go on and cancels nothing itself. "No" is the default
// button, so a stray Enter refuses; that path returns the focus to the toolbar. After "Yes" the
// answer is whatever the supervisor's passcode check gives.
bool ConfirmaBaja(VentanaDocumentoLogica& ventana, const QString& titulo)
{
    if (MsgBox(QStringLiteral("¿Desea dar de baja el DOCUMENTO ?. Una vez eliminado no se podrá recuperar. "),
               vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("BORRAR")) == vbNo) {
        ventana.FocoABarra();
        return false;
    }
    MsgBox(QStringLiteral("Para eliminar un documento debe ingresar la contraseña del supervisor de almacenes"),
           vbInformation, titulo);
    return GLOBALES::ClaveSupervisorOK();
}

// Brings the document's date within the minimum process date and today, asking the user only when
// an unprocessed document is older than that minimum. An empty or unreadable date is left as
// typed.
void RevisaFechaDocumento(ControlesDocumento& c, VentanaRequisicion& ventana, const QString& caja, bool procesado)
{
    const QDate hoy = QDate::currentDate();
    const QDate fecha = fechaDeTexto(c.Texto(caja));
    if (!fecha.isValid()) return;
    QDate nueva = fecha;
    // With a process date of 10/03 and an unprocessed document of 05/03 the question appears. A
    // processed document skips this branch, so an old date stays as it is, while a date after
    // today is still brought back by the branch below.
    if (gFechaProceso.date() > fecha && !procesado) {
        const int r =
            MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. ¿Desea "
                                  "modificar la fecha mínima de proceso? (Necesitará la clave de supervisor)"),
                   vbYesNoCancel + vbQuestion);
        if (r == vbYes) {
            ventana.CambiaFechaProceso();
            // The modal window may have changed the global, so it is read again: moved back to
            // 05/03 or earlier, the document keeps its date; left at 10/03, the date becomes
            // today, as it does on "No" and "Cancel".
            if (gFechaProceso.date() > fecha) nueva = hoy;
        } else {
            nueva = hoy;
        }
    } else if (fecha > hoy) {
        nueva = hoy;
    }
    // Dates are compared, not texts, so an accepted "5/3/2024" is not rewritten as "05/03/2024".
    if (nueva != fecha) c.FijaTexto(caja, textoFecha(nueva));
}

// Gives the condition of a catalogue box with the values for its "?" marks, in their order.
// Movement types are narrowed to entries or exits and warehouses to the current company. The
// caller's own condition goes back with no values, so it must not contain a "?".
RestriccionCaja RestriccionDeCatalogo(const QString& tabla, bool entradas, const QString& restriccionDestino)
{
    if (tabla == u"INV_TipoEntradaSalida")
        return {entradas ? QStringLiteral("TES_Tipo = 'E'") : QStringLiteral("TES_Tipo = 'S'"), {}};
    if (tabla == u"INV_Almacen") return {QStringLiteral("EMP_Clave = ?"), {gEmpClave}};
    return {restriccionDestino, {}};
}

void LeeBanderasTipo(const QString& tipo, int clave, bool& capturaCosto, bool& actualizaCosto)
{
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT TES_CapturaCosto, TES_ActualizaCosto FROM "
                                                         "INV_TipoEntradaSalida WHERE TES_Tipo = ? AND TES_Clave = ?"),
                                          {tipo, clave});
    // The end-of-rows test comes first so that no value is read from an empty result: a type that
    // does not exist leaves both flags false. Positions 0 and 1 follow the order of the SELECT
    // list.
    capturaCosto = !rs.eof() && MenuModulo::NzBooleano(rs.value(0));
    actualizaCosto = !rs.eof() && MenuModulo::NzBooleano(rs.value(1));
}

// Runs a step with the window busy and its events muted. A standard exception is reported here and
// goes no further, so the caller is not told of the failure and the flag is still restored.
void SinEventos(VentanaDocumentoLogica& ventana, bool& omitir, const std::function<void()>& paso)
{
    ventana.Ocupado(true);
    // The previous value is kept, instead of plainly setting false at the end, so that a call made
    // while events were already muted leaves them muted.
    const bool antes = omitir;
    omitir = true;
    try {
        paso();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    omitir = antes;
    ventana.Ocupado(false);
}

// With no document to stand on, closing is the one action left on.
void BarraSinDocumentos(EstadoBarra& b)
{
    b.viCANCELAR = b.upALTA = b.upANTERIOR = b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upFIN = b.upINICIO = b.upOTRO =
        b.upSIGUIENTE = b.upGUARDAR = false;
    b.upCERRAR = true;
}

// At rest on a stored document one can move, add, change or cancel, but not save, since nothing is
// being captured.
void BarraDeDocumentoGuardado(EstadoBarra& b)
{
    b.viCANCELAR = false;
    b.upALTA = b.upANTERIOR = b.upBAJA = b.upCAMBIO = b.upFIN = b.upINICIO = b.upOTRO = b.upSIGUIENTE = true;
    b.upBUSCAR = b.upGUARDAR = false;
    b.upCERRAR = true;
    b.btnDEFAULT = 9;
}

// Removes a line and restores the grid's shape: at least `minimos` rows under the heading, and a
// blank last row to type in. With `minimos` 8, a grid of 9 rows drops to 8 and gets one back; if
// the last row then holds a product, another is added.
void QuitaFilaDeRejilla(RejillaDocumento& rejilla, int renglon, int minimos)
{
    // Row 0 is the heading and cannot be removed; a row past the end is ignored too.
    if (renglon < 1 || renglon >= rejilla.Rows()) return;
    // The editor is closed without accepting its text before the rows shift, or it would stand
    // over a different line.
    if (rejilla.Editando()) rejilla.CancelaEdicion();
    rejilla.RemoveItem(renglon);
    while (rejilla.Rows() < minimos + 1)
        rejilla.AddItem();
    if (!rejilla.TextMatrix(rejilla.Rows() - 1, 0).trimmed().isEmpty()) rejilla.AddItem();
}

TotalesBitacora TotalesDeRejilla(const RejillaDocumento& rejilla, int columnaCantidad, int columnaImporte)
{
    TotalesBitacora t;
    for (int r = 1; r < rejilla.Rows(); ++r) {
        // Only rows with a product count; the blank ones that pad the grid are skipped.
        if (rejilla.TextMatrix(r, 0).trimmed().isEmpty()) continue;
        ++t.renglones;
        // The running quantity is rounded to a whole number, halves to even, after each row: 1.5
        // and 1.5 give 2 and then 4. The total therefore depends on the order of the rows. The
        // amount is added without rounding.
        t.cantidad = (t.cantidad + GLOBALES::ValorMoneda(rejilla.TextMatrix(r, columnaCantidad))).roundedHalfEven(0);
        t.importe += GLOBALES::ValorMoneda(rejilla.TextMatrix(r, columnaImporte));
    }
    return t;
}

// Reads a whole number as the boxes show it: separators and the currency sign are dropped first,
// so "$1,250" is read as 1250.
qlonglong Numero(const QString& texto)
{
    QString limpio = texto;
    limpio.remove(u',').remove(u'$');
    return rGenerales::ValDecimal(limpio.trimmed()).toLongLong();
}

// The inverse of fechaDeTexto for a valid date; an invalid one becomes an empty text, which blanks
// a box.
QString textoFecha(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The forms are tried in order and the day comes before the month, so "5/3/2024" is 5 March. Text
// that fits none gives an invalid date, which callers must test with isValid().
QDate fechaDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QString& forma :
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(t, forma);
        if (d.isValid()) return d;
    }
    return {};
}

QString formato(const Decimal& valor, const char* mascara)
{
    return printmask::formatoNumero(valor, QString::fromLatin1(mascara));
}

QString FormatoCosto(const Decimal& costo)
{
    // With four rounding decimals the mask fixes all four; with another setting it fixes two and
    // leaves the third and fourth optional.
    return formato(costo, Parametros.PAR_DecimalesRedondeo == 4 ? "#,##0.0000" : "#,##0.00##");
}

bool EmpresaContiene(const char* texto)
{
    // The search respects upper and lower case and takes the text as Latin-1, so an accented
    // letter written in a UTF-8 literal would not match.
    return GLOBALES::NombreEmpresa().contains(QLatin1String(texto));
}

} // namespace rqa

// ---- The table of differences ------------------------------------------------------------------

const VarianteRequisicion& VarianteRequisicion::Clasica()
{
    // Built once, on first use, and kept until the program ends, which lets each Requisicion hold
    // a reference to it. Switches not named here keep the defaults of the structure.
    static const VarianteRequisicion v = [] {
        VarianteRequisicion d;
        d.ventana = QStringLiteral("frmREQUISICIONES");
        d.entradasYSalidas = true;
        d.solicitudAlmacen = true;
        d.presupuestoDeRejilla = true;
        d.segmentosBloqueados = true;
        d.columnaCCSinEnlace = true;
        d.imprimeCantidadCero = true;
        d.encabezadoImpresion = QStringLiteral(
            "Prod.   D e s c r i p c i ó n                    Unidad      Cuenta              Partida     Cant.        "
            "Costo         Importe");
        // This mask and the next differ only in the quantity field, and "#,###,##0" and
        // "#,##0.000" are both nine characters wide, so cost and amount stay in the same print
        // positions whichever is used. Keep the widths equal when changing one, and in step with
        // the heading above.
        d.mascaraEntera =
            QStringLiteral("\\                                              \\ \\         \\\\                   "
                           "\\ \\    \\ #,###,##0  ###,##0.##00  ##,###,##0.00");
        d.mascaraFraccion =
            QStringLiteral("\\                                              \\ \\         \\\\                   "
                           "\\ \\    \\ #,##0.000  ###,##0.##00  ##,###,##0.00");
        return d;
    }();
    return v;
}

const VarianteRequisicion& VarianteRequisicion::Nueva()
{
    static const VarianteRequisicion v = [] {
        VarianteRequisicion d;
        // `entradasYSalidas` is left at its default of false, which makes this window exits only.
        d.ventana = QStringLiteral("frmRequisicionesNueva");
        d.existenciasPorAlmacen = true;
        d.nivelPorPartida = true;
        d.ccOcultaConCuentaYCCosto = true;
        d.quitaRenglonRechazado = true;
        d.duplicadoNombraRenglon = true;
        d.imprimeCantidadCero = false;
        d.completosConImporte = true;
        d.centroCostoDeDepartamento = true;
        d.imprimeCCosto = true;
        d.encabezadoImpresion = QStringLiteral(
            "Prod.   D e s c r i p c i ó n            Unidad      Cuenta             CCto     Partida     Cant.        "
            "Costo         Importe");
        // These masks have one text field more than the classic ones, for the "CCto" column of the
        // heading; it goes together with `imprimeCCosto`.
        d.mascaraEntera =
            QStringLiteral("\\                                      \\ \\       \\\\                   \\\\         "
                           "\\\\    \\ #,###,##0  ###,##0.##00  ##,###,##0.00");
        d.mascaraFraccion =
            QStringLiteral("\\                                      \\ \\       \\\\                   \\\\         "
                           "\\\\    \\ #,##0.000  ###,##0.##00  ##,###,##0.00");
        return d;
    }();
    return v;
}

// ---- Set-up ------------------------------------------------------------------------------------

Requisicion::Requisicion(const VarianteRequisicion& v, ControlesDocumento& controles, RejillaDocumento& rejilla,
                         VentanaRequisicion& ventanaRequisicion)
    : DocumentoAlmacen(DiferenciasAlmacen::Requisiciones(), controles, rejilla, ventanaRequisicion), variante(v)
{
    // Documento is the context of the connection, so it ends when Documento is destroyed; the
    // lambda uses this object and must not run after it is gone.
    QObject::connect(&Documento, &cCuerpoDetalle::DatosNuevos, &Documento,
                     [this](int msg) { Documento_DatosNuevos(msg); });
}

bool Requisicion::Carga()
{
    // Loading clears the capture-only mode, so setUsuarioComun has to be called after Carga to
    // have effect.
    UsuarioComun = false;
    return cargaDocumento(
        QStringLiteral("INV_CuerpoRequisicion"), QStringLiteral("INV_DetalleRequisicion"), QStringLiteral("CRQ_Folio"),
        QStringLiteral("DRQ_Consecutivo"), [this] {
            c.FijaTexto(stxtCES(kTipo), QStringLiteral("1"));
            FormaClave = 1;
            // Exits are the proposal unless the window already has entries marked. The options are
            // settled before aplicaTipoMovimiento, so that it runs on the final choice.
            if (variante.entradasYSalidas && !c.Marcado(OptEntradas)) c.Marca(OptSalidas, true);
            aplicaTipoMovimiento();
            if (Parametros.EMP_EnlaceContable) {
                if (!preparaEnlace()) return false;
            } else {
                // Without the accounting link the ledger account and the first cost-centre box are
                // hidden as well as disabled, and the count of 0 makes later loops over the centre
                // boxes skip them.
                for (const QString& control : {lblCuentaMAYOR, txtCuentaMAYOR, lblCentroCosto, txtCentrodeCostos(0)}) {
                    c.Muestra(control, false);
                    c.Habilita(control, false);
                }
                NumCajasCCosto = 0;
            }
            // The layout must follow the link step, since the numbers of account and cost-centre
            // columns come from the accounting levels.
            PreparaRejilla();
            c.Muestra(MensajeALTA, false);
            MuestraMarca(QString());
            vr().MuestraExistencias({});
            Barra().upGUARDAR = false;
            AplicaBarra();
            c.Foco(stxtCES(kFolio));
            return true;
        });
}

// The accounting database gives the cost-centre boxes and the segments of the grid. Without it
// the window cannot lay its grid out: it says so and closes.
bool Requisicion::preparaEnlace()
{
    ModContabilidad::AbreConexionContable();
    if (!gCnnContable.isOpen()) {
        ModContabilidad::AvisaSinContabilidad();
        return false;
    }
    const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCCosto);
    // An empty mask builds no boxes and is not an error: the window still opens, with a count of
    // 0.
    NumCajasCCosto = mascara.isEmpty() ? 0 : vr().CreaCajasCentroCosto(mascara);
    const bool conCentro = Parametros.EMP_PttosValidarCuentayCCosto;
    // At least box 0 is visited even when the mask built none, so it does not stay visible or
    // enabled against the company's setting.
    for (int i = 0; i < std::max(1, NumCajasCCosto); ++i) {
        c.Habilita(txtCentrodeCostos(i), conCentro);
        c.Muestra(txtCentrodeCostos(i), conCentro);
    }
    c.Muestra(lblCentroCosto, conCentro);
    ModContabilidad::CierraConexionContable();
    return true;
}

// Runs at each activation: the account levels are read again and the folio looked at every time,
// while the catalogue check and the last document belong to the first activation only.
void Requisicion::Activa()
{
    if (!Valida) return;
    FormaClave = 1;
    // Applied again here so that a capture-only user finds the process button off at every
    // activation.
    if (UsuarioComun) c.Habilita(btnPROCESAR, false);
    try {
        if (Parametros.EMP_EnlaceContable) {
            const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
            if (mascara.isEmpty()) {
                ModContabilidad::AvisaSinContabilidad();
                ventana.Cierra();
                return;
            }
            LongSegCuenta = ModContabilidad::NivelesDeMascara(mascara);
        }
        if (!Activada) {
            // Set before the work, so an activation that comes back, for example after a message
            // box, does not repeat the first-time steps.
            Activada = true;
            CapturaCosto = ActualizaCosto = false;
            if (!revisaCatalogos()) {
                ventana.Cierra();
                return;
            }
            ultimoDocumento(QStringLiteral("CRQ_Fecha"), true);
        }
        ventana.Ocupado(false);
        // A new document keeps the folio it holds; a stored one on screen needs none.
        if (Folio() == 0) {
            // The reservation is given the name of the box and not the number, so the proposed
            // folio is written to the box first.
            c.FijaTexto(stxtCES(kFolio), QString::number(FolioPropuesto(BuscaUltimo(), kClaseFolio)));
            ReservaFolio(stxtCES(kFolio), kClaseFolio, GuardadoEn(Documento));
        } else if (!EsNueva()) {
            LiberaFolio(kClaseFolio);
        }
    } catch (const std::exception& e) {
        ventana.Ocupado(false);
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        // A missing table means the accounting data or the company's database cannot be used, so
        // the window closes; any other error is shown and leaves it open.
        if (error.numero == GLOBALES::ejecucion::TablaNoEncontrada) {
            MsgBox(
                QStringLiteral("No se encuentran los DATOS DE CONTABILIDAD o la BASE DE DATOS que se estableció no es "
                               "de Brelith, entre al menú DATOS GENERALES - EMPRESA y especifique la base de datos..."),
                vbCritical, QStringLiteral("ERROR"));
            ventana.Cierra();
            return;
        }
        MsgBox(QStringLiteral("%1 %2").arg(error.numero).arg(error.descripcion), vbCritical, QStringLiteral("ERROR"));
    }
}

void Requisicion::setUsuarioComun(bool comun)
{
    UsuarioComun = comun;
    // This only switches the button off: passing false clears the mode but does not enable the
    // button.
    if (comun) c.Habilita(btnPROCESAR, false);
}

bool Requisicion::PuedeCerrar()
{
    return true;
}

void Requisicion::Descarga()
{
    // A failure to close the accounting connection is ignored so that the rest of the unloading
    // still happens.
    try {
        ModContabilidad::CierraConexionContable();
    } catch (const std::exception&) {
    }
    ventana.Pista(QString());
    ventana.Ocupado(false);
    // A window loaded again then counts as newly opened, and its next activation repeats the
    // catalogue check and goes to the last document.
    Activada = false;
}

// ---- Grid layout ---------------------------------------------------------------------------------

namespace {

// The account level that holds the product's budget item in the new window: the level of the
// family the company names as its budget item.
int nivelDePartida()
{
    return ModContabilidad::NivelFamiliaEnCuenta(Parametros.EMP_PttosNivelPartidaenCuenta);
}

} // namespace

// Numbers the columns from left to right, then titles and sizes them. Other code finds cells
// through `col`, so a new column has to be counted here. With the link, 3 account levels and 1
// cost-centre level: accounts in 3 to 5, centre in 6, quantity 7, cost 8, amount 9, total 10.
void Requisicion::PreparaRejilla()
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    // Starting from the defaults keeps positions of an earlier layout from surviving, such as
    // segment counts when the link is now off.
    col = ColumnasRequisicion();
    // Columns 0 to 2 are product, description and unit in every layout.
    int k = 3;
    int ccSinEnlace = -1;
    if (enlace) {
        col.NumSegCuenta = int(gNivelesCuenta.size());
        col.ColCuenta1 = k;
        k += col.NumSegCuenta;
        col.NumSegCCosto = int(gNivelesCCosto.size());
        col.ColCCosto1 = col.NumSegCCosto > 0 ? k : -1;
        k += col.NumSegCCosto;
    } else if (variante.columnaCCSinEnlace) {
        // The hidden column still takes a position: quantity, cost and amount move to 4, 5 and 6,
        // against 3, 4 and 5 in the new window without the link.
        ccSinEnlace = k++;
    }
    col.ColCantidad = k;
    col.ColCosto = k + 1;
    col.ColImporte = k + 2;
    col.total = k + 3;
    const int nivel = variante.nivelPorPartida ? nivelDePartida() : Parametros.EMP_PttosNivelLineaenCuenta;
    // Levels count from 1: with accounts starting at column 3, level 2 is column 4. A level of 0
    // or beyond the account's segments gives 0, which can mean "none" because column 0 holds the
    // product.
    col.ColNivelPartida = enlace && nivel > 0 && nivel <= col.NumSegCuenta ? col.ColCuenta1 + nivel - 1 : 0;

    FG.setCols(col.total);
    // Rows are added up to the minimum plus the heading but never removed, so laying out again
    // does not cut lines already there.
    FG.setRows(std::max(FG.Rows(), kRenglonesMinimos + 1));
    auto titulo = [this](int columna, const QString& texto, int ancho, bool oculta) {
        FG.setTextMatrix(0, columna, texto);
        FG.setColWidth(columna, ancho);
        FG.setColHidden(columna, oculta);
    };
    titulo(0, QStringLiteral("Producto"), 1080, false);
    FG.setColMaxLength(0, 24);
    titulo(1, QStringLiteral("Descripción"), !enlace && variante.columnaCCSinEnlace ? 6100 : 4080, false);
    titulo(2, QStringLiteral("Unidad"), 990, false);
    // Must repeat the widths given to the first three columns above, because the amount columns
    // are sized from what is left.
    int usado = 1080 + 990 + (!enlace && variante.columnaCCSinEnlace ? 6100 : 4080);
    for (int i = 0; i < col.NumSegCuenta; ++i) {
        const int digitos = gNivelesCuenta.value(i);
        titulo(col.ColCuenta1 + i, tituloSegmento(i + 1, digitos), digitos * kTwipsPorCaracter, false);
        FG.setColMaxLength(col.ColCuenta1 + i, digitos);
        usado += digitos * kTwipsPorCaracter;
    }
    // Centre columns are hidden when only the account is validated. Otherwise the new window hides
    // them if the header carries the centre, and the classic one decides by the company's name.
    const bool ccOcultas =
        Parametros.EMP_PttosValidarSoloCuenta ||
        (variante.ccOcultaConCuentaYCCosto ? Parametros.EMP_PttosValidarCuentayCCosto : EmpresaContiene("DE VELASMO"));
    for (int i = 0; i < col.NumSegCCosto; ++i) {
        const int digitos = gNivelesCCosto.value(i);
        const QString t = col.NumSegCCosto == 1 && !variante.ccOcultaConCuentaYCCosto ? QStringLiteral("CC")
                                                                                      : tituloSegmento(i + 1, digitos);
        titulo(col.ColCCosto1 + i, t, digitos * kTwipsPorCaracter, ccOcultas);
        FG.setColMaxLength(col.ColCCosto1 + i, digitos);
        // Hidden columns take no room, so their width is left for the amounts.
        if (!ccOcultas) usado += digitos * kTwipsPorCaracter;
    }
    if (ccSinEnlace >= 0) {
        titulo(ccSinEnlace, QStringLiteral("N 1"), 360, true);
        FG.setColMaxLength(ccSinEnlace, 2);
    }
    // The three amount columns share what the grid's width leaves.
    // (at most 1,500 twips each, so the description keeps the room the stock beside the lines
    // takes away from the new window's grid).
    const int W = std::clamp((FG.AnchoTwips() - usado - 600) / 3, 1000, 1500);
    titulo(col.ColCantidad, QStringLiteral("Cantidad"), W, false);
    FG.setColMaxLength(col.ColCantidad, 12);
    titulo(col.ColCosto, QStringLiteral("Costo"), W, false);
    FG.setColMaxLength(col.ColCosto, 12);
    titulo(col.ColImporte, QStringLiteral("Importe"), W, false);
    for (int i = 0; i < col.total; ++i)
        FG.setCellBold(0, i, true);
}

// ---- Clearing and enabling -------------------------------------------------------------------------

void Requisicion::MuestraMarca(const QString& marca)
{
    // At most one of these two marks is visible, and an empty name hides both. They are more than
    // decoration: EsProcesada and EsCancelada read the document's state from their visibility.
    // MensajeALTA is not touched here.
    c.Muestra(MensajeACTUALIZADA, marca == MensajeACTUALIZADA);
    c.Muestra(MensajeBAJA, marca == MensajeBAJA);
}

// Empties the header and the lines for another document. The movement type and folio boxes are not
// cleared, so a caller that needs them changed must do it.
void Requisicion::LimpiaVentana()
{
    // Events are muted while the boxes are emptied, so that clearing is not taken for typing; the
    // earlier value is put back for callers that had already muted them.
    const bool antes = OmitirEvento;
    OmitirEvento = true;
    MuestraMarca(QString());
    HabilitaCaptura(true);
    // Forgotten here so that the next document is not tied to the warehouse request of the
    // previous one.
    FolioSolAlmacen = 0;
    for (const QString& control :
         {stxtCES(kDestino), slblCES(kDestino), stxtCES(kAlmacen), slblCES(kAlmacen), stxtCES(kRecibe), txtClaveDire,
          lblNomTitDire, txtClaveDepa, lblNomTitDepa, txtCuentaMAYOR, lblNOMCTAS, txtReferencia, txtOrdenCompra})
        c.FijaTexto(control, QString());
    for (int i = 0; i < std::max(1, NumCajasCCosto); ++i)
        c.FijaTexto(txtCentrodeCostos(i), QString());
    c.FijaTexto(stxtCES(kFecha), textoFecha(QDate::currentDate()));
    vaciaRenglones();
    vr().MuestraExistencias({});
    OmitirEvento = antes;
}

void Requisicion::vaciaRenglones()
{
    // An open editor is cancelled first, so its text does not outlive the line it belonged to.
    if (FG.Editando()) FG.CancelaEdicion();
    vaciaRejilla(kRenglonesMinimos);
}

void Requisicion::HabilitaCaptura(bool habilitado)
{
    // The folio box is missing from this list on purpose of the rule: its state is not changed by
    // opening or closing the capture.
    for (int i : {int(kTipo), int(kDestino), int(kAlmacen), int(kRecibe), int(kFecha)})
        c.Habilita(stxtCES(i), habilitado);
    FG.Habilita(habilitado);
    if (variante.entradasYSalidas) {
        c.Habilita(OptEntradas, habilitado);
        c.Habilita(OptSalidas, habilitado);
    }
    for (const QString& control : {txtClaveDire, txtClaveDepa, txtOrdenCompra, txtReferencia, ChReqNoProcesadas})
        c.Habilita(control, habilitado);
    if (Parametros.EMP_EnlaceContable) {
        c.Habilita(txtCuentaMAYOR, habilitado);
        // When the header does not carry the centre, its boxes stay disabled as preparaEnlace left
        // them, even with `habilitado` true.
        if (Parametros.EMP_PttosValidarCuentayCCosto)
            for (int i = 0; i < NumCajasCCosto; ++i)
                c.Habilita(txtCentrodeCostos(i), habilitado);
    }
}

// Covers only the type, the date and the entry or exit options, so these can be locked while the
// rest of the capture stays open.
void Requisicion::HabilitaClaves(bool habilitado)
{
    c.Habilita(stxtCES(kTipo), habilitado);
    c.Habilita(stxtCES(kFecha), habilitado);
    if (variante.entradasYSalidas) {
        c.Habilita(OptEntradas, habilitado);
        c.Habilita(OptSalidas, habilitado);
    }
}

// ---- Readers ----------------------------------------------------------------------------------------

int Requisicion::Destino() const
{
    return int(Numero(c.Texto(stxtCES(kDestino))));
}

Decimal Requisicion::ValorCelda(int renglon, int columna) const
{
    return GLOBALES::ValorMoneda(FG.TextMatrix(renglon, columna));
}

} // namespace talvero
