// The fuel order window's set-up, the blank and the loaded order, and the header boxes: folio,
// department, private vehicle and the order's cost centre.
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/globales_bitacora.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/documento/ccuerpodetalle_valores.h"
#include "core/servicios/rgenerales.h"
#include "fuel/ordenenergeticos_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace oen;

// The single blank after the number is what CodigoDeTexto splits on, so a name may hold blanks of
// its own: code 4 gives "4 GAS AUT.", which reads back as 4.
QString oen::TextoCodigo(const Codigo& c)
{
    return QString::number(c.codigo) + u' ' + QString::fromLatin1(c.nombre);
}

int oen::CodigoDeTexto(const QString& texto)
{
    // Only the part before the first blank is read, so "4 RECURSOS PROPIOS" gives 4 and the name
    // plays no part.
    return int(GLOBALES::ValorMoneda(texto.trimmed().section(u' ', 0, 0)).toLongLong());
}

// The shared exit of the event handlers' catch blocks: the error is told and the window stays
// open. Carga shows its own message instead, because it must also answer false.
void oen::ReportaError(const std::exception& e)
{
    GLOBALES::ManejaErrorADO(e);
}

namespace {

// Both the writing of txtFecha and its reading in Fecha() go through this one format. If the two
// differed, Fecha() would reject the dates the window itself wrote.
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// The header's boxes that ControlesHaDe opens and closes, besides the cost-centre boxes.
const QStringList& controlesEditables()
{
    // txtFolio, cmdNuevo and cmdSalir are left out on purpose of the rule: with a cancelled order
    // on screen the user can still go to another folio, begin a new order or leave.
    static const QStringList c{cmdGrabar,       cmdEliminar,       cmdImprimir,       txtFecha,
                               cboDepartamento, txtClavePROVEEDOR, chkParticular,     txtVehiculo,
                               txtVehiculoDesc, txtConductor,      txtConductorNom,   txtTipo,
                               txtCuenta,       txtObservaciones,  txtObservaciones2, txtObservaciones3};
    return c;
}

} // namespace

// creaRejilla() runs while the members declared after rejilla_ (tabulando_, renglonPorQuitar_,
// renglonVaciado_, segmentosAnteriores_) are not yet initialised, so it must not read their
// values.
OrdenEnergeticos::OrdenEnergeticos(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaOrdenEnergeticos& v)
    : DocumentoCaptura(controles, rejilla, v), rejilla_(creaRejilla())
{
}

// The cast holds because the constructor takes nothing but a VentanaOrdenEnergeticos and hands
// that same object to the base class as its window.
VentanaOrdenEnergeticos& OrdenEnergeticos::vo() const
{
    return static_cast<VentanaOrdenEnergeticos&>(ventana);
}

// ---- Small readers --------------------------------------------------------------------------------

bool OrdenEnergeticos::EsNueva() const
{
    // The visible label is itself the state; no separate flag exists. Showing or hiding
    // MensajeALTA therefore changes how the folio box treats the order, and the same goes for
    // MensajeCANCELA in EsCancelada.
    return c.Visible(MensajeALTA);
}

bool OrdenEnergeticos::EsCancelada() const
{
    return c.Visible(MensajeCANCELA);
}

qint32 OrdenEnergeticos::Folio() const
{
    return qint32(GLOBALES::ValorMoneda(c.Texto(txtFolio)).toLongLong());
}

Decimal OrdenEnergeticos::ValorCelda(int renglon, int columna) const
{
    return GLOBALES::ValorMoneda(FG.TextMatrix(renglon, columna));
}

QDate OrdenEnergeticos::Fecha() const
{
    // Text that does not match the format, an empty box included, gives an invalid QDate, so
    // callers have to test isValid() before using it.
    return QDate::fromString(c.Texto(txtFecha).trimmed(), kFormatoFecha);
}

bool OrdenEnergeticos::EsRenglonVacio(int renglon) const
{
    // Column 0, the product code, alone decides. A row with a quantity or a description but no
    // code still counts as empty.
    return FG.TextMatrix(renglon, 0).trimmed().isEmpty();
}

QString OrdenEnergeticos::CodigoRenglon(int renglon, int tipo) const
{
    return RenglonesCaptura::CodigoRenglon(FG, col, renglon, tipo);
}

QString OrdenEnergeticos::CentroCostoEncabezado() const
{
    return RenglonesCaptura::CentroCostoDeCajas(c, NumCajasCCosto);
}

// ---- Set-up ---------------------------------------------------------------------------------------

bool OrdenEnergeticos::Carga()
{
    try {
        // Starts from fresh columns, since the branches below and PreparaRejilla complete col and
        // every later cell access relies on its indexes.
        col = ColumnasSolicitud();
        if (Parametros.EMP_EnlaceContable) {
            // The window builds its cost-centre boxes through the callback, because their number
            // depends on the mask. This has to be settled before Nuevo(), whose Restaura walks the
            // boxes up to NumCajasCCosto. A false answer ends the load before the grid is
            // prepared.
            if (!RenglonesCaptura::LeeEstructuraContable(
                    col, NumCajasCCosto, [this](const QString& mascara) { return vo().CreaCajasCentroCosto(mascara); }))
                return false;
        } else {
            // Without the accounting link the order has no cost centre of its own.
            NumCajasCCosto = 1;
            col.nivelesCuenta = col.nivelesCCosto = 1;
            // The hidden box still counts in NumCajasCCosto, so the loops that clear and enable
            // the boxes need no special case for it.
            for (const QString& control : {txtCentroCOSTO(0), lblCCosto})
                c.Muestra(control, false);
        }
        RenglonesCaptura::PreparaRejilla(FG, col, QStringLiteral("Codigo Prod"), 8);

        // Vehicles are the live assets, of the company's vehicle group when it names one.
        if (Parametros.PAR_GrupoVehiculos < 1)
            vo().FiltraCatalogo(txtVehiculo, QStringLiteral("ACT_Eliminado = 0"), {});
        else
            vo().FiltraCatalogo(txtVehiculo, QStringLiteral("ACT_Eliminado = 0 AND LIN_Clave = ?"),
                                {Parametros.PAR_GrupoVehiculos});
        vo().FiltraCatalogo(txtConductor, QStringLiteral("CAT_Clave <> 0"), {});
        vo().FiltraCatalogo(txtClavePROVEEDOR, QStringLiteral("PRO_CLAVE <> 0"), {});
        // Both lists open with an empty item, matching the blank text that Restaura sets and that
        // CargarDatos shows for a code it does not know.
        QStringList cuentas{QString()}, tipos{QString()};
        for (const Codigo& k : kCuentas)
            cuentas << TextoCodigo(k);
        for (const Codigo& k : kTipos)
            tipos << TextoCodigo(k);
        vo().LlenaLista(txtCuenta, cuentas);
        vo().LlenaLista(txtTipo, tipos);

        // The header's OEN_Folio is stored as OED_Folio in the detail table. All of this comes
        // before Nuevo(), which already calls Documento.Restaura.
        Documento.TablaCuerpo = QStringLiteral("COM_OrdenEnergeticos");
        Documento.TablaDetalle = QStringLiteral("COM_OrdenEnergeticosDet");
        Documento.ColumnasLlaveEnDetalle.insert(QStringLiteral("OEN_Folio"), QStringLiteral("OED_Folio"));
        Documento.INICIALIZA(gCnn);
        Documento.CampoFOLIOCuerpo = QStringLiteral("OEN_Folio");
        Documento.CampoORDENDetalle = QStringLiteral("OED_Renglon");
        Documento.TextoFolioCambiado = nullptr; // the window words it (VerificaFolio)

        LlenarDeptos();
        Nuevo();
        // Set last, so a refused account structure or an exception in any step above leaves it
        // false.
        Valida = true;
        return true;
    } catch (const std::exception& e) {
        MsgBox(GLOBALES::errorDeEjecucion(e).descripcion, vbCritical, QStringLiteral("ERROR"));
        return false;
    }
}

void OrdenEnergeticos::Activa()
{
    try {
        LiberaFolio(GLOBALES::folio::OrdenEnergeticos);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

qint32 OrdenEnergeticos::SiguienteFolio()
{
    // On an empty table COALESCE gives 0 and the first folio is 1; with 41 as the highest, the
    // answer is 42. Gaps below the highest are not reused. The number is only a proposal, as
    // nothing is reserved here: VerificaFolio settles it at the save.
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(OEN_Folio), 0) AS Ultimo FROM COM_OrdenEnergeticos"));
    return qint32(rs.eof() ? 1 : MenuModulo::NzLargo(rs.value(0)) + 1);
}

void OrdenEnergeticos::LlenarDeptos()
{
    // There is no department catalogue behind this box: the list is made of the names already
    // written on stored orders, each once.
    const db::Recordset rs = gCnn.execute(QStringLiteral(
        "SELECT DISTINCT OEN_DepartamentoNombre FROM COM_OrdenEnergeticos ORDER BY OEN_DepartamentoNombre"));
    QStringList nombres;
    for (const QVariantList& fila : rs.rows())
        nombres << MenuModulo::NzTexto(fila.value(0));
    // The text is kept aside and put back, so that refilling the list does not cost the user what
    // the box shows.
    const QString texto = c.Texto(cboDepartamento);
    vo().LlenaLista(cboDepartamento, nombres);
    c.FijaTexto(cboDepartamento, texto);
}

// ---- The blank order --------------------------------------------------------------------------------

void OrdenEnergeticos::Nuevo()
{
    c.FijaTexto(txtFolio, QString::number(SiguienteFolio()));
    Restaura();
    c.Muestra(MensajeALTA, true);
    // These two follow Restaura because its ControlesHaDe(true) opens every button; there is
    // nothing stored yet to cancel or print.
    c.Habilita(cmdEliminar, false);
    c.Habilita(cmdImprimir, false);
}

// Blanks everything except the folio and the MensajeALTA label, which belong to the callers: Nuevo
// proposes a folio, while BuscarFolio keeps the one typed.
void OrdenEnergeticos::Restaura()
{
    // While this is true, chkParticular_Click and txtCentroCOSTO_Cambio return at once, so the
    // writes below are not taken for the user's.
    Cargando = true;
    c.FijaTexto(txtFecha, QDate::currentDate().toString(kFormatoFecha));
    for (const QString& control :
         {cboDepartamento, txtClavePROVEEDOR, lblNombrePROVEEDOR, txtVehiculo, lblNombreVehiculo, txtConductor,
          lblNombreConductor, txtObservaciones, txtObservaciones2, txtObservaciones3, lblNOMCTAS, txtTipo, txtCuenta})
        c.FijaTexto(control, QString());
    for (int i = 0; i < NumCajasCCosto; ++i)
        c.FijaTexto(txtCentroCOSTO(i), QString());
    // One entry per box, empty, so the first segment accepted in the blank order is compared with
    // nothing rather than with the previous order's value.
    segmentosAnteriores_ = QStringList(NumCajasCCosto, QString());
    for (const QString& total : {lblSUBTOTAL, lblIMPUESTO, lblTOTAL})
        c.FijaTexto(total, QStringLiteral("0.00"));
    VaciaRenglones(FG);
    RenglonesCapturados = 0;
    ControlesHaDe(true);
    c.Muestra(MensajeCANCELA, false);
    c.Marca(chkParticular, false);
    // This also empties txtVehiculoDesc and txtConductorNom, which is why the list of cleared
    // boxes above does not name them.
    muestraParticular(false);
    PrimerFocoRejilla = true;
    Documento.Restaura();
    Cargando = false;
}

void OrdenEnergeticos::ControlesHaDe(bool habilita)
{
    for (const QString& control : controlesEditables())
        c.Habilita(control, habilita);
    FG.Habilita(habilita);
    for (int i = 0; i < NumCajasCCosto; ++i)
        c.Habilita(txtCentroCOSTO(i), habilita);
}

// The catalogue vehicle and driver, or the private vehicle's typed description and driver.
void OrdenEnergeticos::muestraParticular(bool particular)
{
    for (const QString& control : {txtVehiculo, lblNombreVehiculo, txtConductor, lblNombreConductor})
        c.Muestra(control, !particular);
    for (const QString& control : {txtVehiculoDesc, txtConductorNom})
        c.Muestra(control, particular);
    // Returning to the catalogue side drops the typed texts. The opposite direction clears nothing
    // here; chkParticular_Click does that for both sides.
    if (!particular)
        for (const QString& control : {txtVehiculoDesc, txtConductorNom})
            c.FijaTexto(control, QString());
}

void OrdenEnergeticos::chkParticular_Click()
{
    // When the program sets the mark during a load, going on would blank the vehicle and driver
    // just read from the order.
    if (Cargando) return;
    muestraParticular(c.Marcado(chkParticular));
    // Both sides are emptied whichever way the box is switched, so a catalogue key cannot linger
    // hidden behind a private vehicle, nor the reverse.
    for (const QString& control :
         {txtVehiculo, lblNombreVehiculo, txtConductor, lblNombreConductor, txtVehiculoDesc, txtConductorNom})
        c.FijaTexto(control, QString());
}

void OrdenEnergeticos::cmdNuevo_Click()
{
    Nuevo();
    c.Foco(txtFecha);
}

void OrdenEnergeticos::cmdSalir_Click()
{
    ventana.Cierra();
}

// ---- Folio -------------------------------------------------------------------------------------------

void OrdenEnergeticos::txtFolio_GotFocus()
{
    ventana.Pista(QStringLiteral("Folio de la Orden de Energéticos"));
}

void OrdenEnergeticos::txtFolio_LostFocus(int ultimaTecla)
{
    ventana.Pista(QString());
    // Escape is looked at before the folio, so the window can be left even when the box holds no
    // usable number.
    if (ultimaTecla == vbKeyEscape) {
        ventana.Cierra();
        return;
    }
    const qint32 folio = Folio();
    // An order needs a positive folio; otherwise the keyboard goes back to the box and the order
    // on screen stays untouched.
    if (folio <= 0) {
        c.Foco(txtFolio);
        return;
    }
    // The order on screen is not read again (nor a new one begun over what was typed) when its
    // folio is left as it was.
    const qint32 enPantalla =
        qint32(documento::comoNumero(Documento.Campo(QStringLiteral("OEN_Folio")).ValorActual, true).toLongLong());
    // With order 120 loaded, leaving the box at 120 returns here, while 121 goes on to
    // BuscarFolio. Equal numbers alone are not enough: the order must be a new one or one that was
    // really found in the database.
    if (folio == enPantalla && (EsNueva() || Documento.DocumentoGuardado())) return;
    BuscarFolio();
}

void OrdenEnergeticos::BuscarFolio()
{
    try {
        // The status is read first, on its own: no row means a new order, and its value later
        // decides whether the loaded order is open to changes.
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT OEN_Estatus FROM COM_OrdenEnergeticos WHERE OEN_Folio = ?"), {Folio()});
        if (rs.eof()) {
            // A folio not used yet: a new order under it; the grid opens once the department
            // has been given.
            c.Muestra(MensajeALTA, true);
            Restaura();
            // Written after Restaura, which resets Documento. It lets txtFolio_LostFocus recognise
            // this folio as the one on screen; without it, leaving the box again would blank the
            // new order.
            Documento.Campo(QStringLiteral("OEN_Folio")).ValorActual = Folio();
            // Must follow Restaura, which opens the grid. cboDepartamento_LostFocus opens it
            // again.
            FG.Habilita(false);
            c.Habilita(cmdEliminar, false);
            c.Habilita(cmdImprimir, false);
            return;
        }
        FG.Habilita(true);
        VaciaRenglones(FG);
        CargarDatos();
        c.Muestra(MensajeALTA, false);
        // Has to come after CargarDatos, which ends by enabling print and cancel. For a cancelled
        // order this closes those buttons again, together with the boxes and the grid.
        ControlesHaDe(MenuModulo::NzTexto(rs.value(0)).trimmed() != QLatin1String(kCancelada));
        // Lines occupy rows 1 to N, so N is the last line; an order without lines has none to
        // select.
        if (RenglonesCapturados > 0) FG.Select(RenglonesCapturados, 0);
        CalculaTotales();
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- The loaded order ----------------------------------------------------------------------------------

void OrdenEnergeticos::CargarDatos()
{
    Cargando = true;
    ventana.Ocupado(true);
    c.Muestra(MensajeCANCELA, false);
    const qint32 folio = Folio();
    Documento.Buscar(QStringLiteral("OEN_Folio = ?"), {folio});
    // The order may have gone between BuscarFolio's query and this search. The busy state and
    // Cargando are undone on this path too, or the change handlers would stay silent afterwards.
    if (!Documento.DocumentoGuardado()) {
        ventana.Ocupado(false);
        Cargando = false;
        return;
    }
    auto campo = [this](const char* nombre) { return Documento.Campo(QString::fromLatin1(nombre)).ValorActual; };
    // A key of 0 means none and is shown as an empty box: 15 gives "15", 0 gives "". The name
    // lookup below then skips its query for the empty text.
    auto numero = [&](const char* nombre) {
        const qlonglong n = MenuModulo::NzLargo(campo(nombre));
        return n == 0 ? QString() : QString::number(n);
    };
    const QDateTime fecha = MenuModulo::NzFecha(campo("OEN_Fecha"));
    c.FijaTexto(txtFecha, fecha.isValid() ? fecha.date().toString(kFormatoFecha) : QString());
    c.FijaTexto(cboDepartamento, MenuModulo::NzTexto(campo("OEN_DepartamentoNombre")));
    c.FijaTexto(txtClavePROVEEDOR, numero("OEN_Proveedor"));
    c.FijaTexto(txtVehiculo, numero("OEN_Vehiculo"));
    c.FijaTexto(txtConductor, numero("OEN_Conductor"));
    // The catalogue boxes show the names of the keys read, as when the keys are typed.
    auto nombre = [](const char* sql, const QString& clave) {
        if (clave.isEmpty()) return QString();
        const db::Recordset rs = gCnn.execute(QString::fromLatin1(sql), {clave.toLongLong()});
        // A key missing from its catalogue leaves the name blank, while the key itself stays
        // visible in its box.
        return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed();
    };
    c.FijaTexto(lblNombrePROVEEDOR,
                nombre("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?", numero("OEN_Proveedor")));
    c.FijaTexto(lblNombreVehiculo,
                nombre("SELECT ACT_Descripcion FROM INV_Activo WHERE ACT_Clave = ?", numero("OEN_Vehiculo")));
    c.FijaTexto(lblNombreConductor,
                nombre("SELECT CAT_Nombre FROM GEN_Personal WHERE CAT_Clave = ?", numero("OEN_Conductor")));
    c.FijaTexto(txtObservaciones, MenuModulo::NzTexto(campo("OEN_Observaciones")));
    c.FijaTexto(txtObservaciones2, MenuModulo::NzTexto(campo("OEN_Observaciones2")));
    c.FijaTexto(txtObservaciones3, MenuModulo::NzTexto(campo("OEN_Observaciones3")));
    // Turns a stored code into its list item: kind 3 shows "3 DIESEL", but funding 3 is not in
    // kCuentas and shows a blank box.
    auto codigo = [](qlonglong valor, const auto& lista) {
        for (const Codigo& k : lista)
            if (k.codigo == valor) return TextoCodigo(k);
        return QString();
    };
    c.FijaTexto(txtTipo, codigo(MenuModulo::NzLargo(campo("OEN_Tipo")), kTipos));
    c.FijaTexto(txtCuenta, codigo(MenuModulo::NzLargo(campo("OEN_Cuenta")), kCuentas));
    if (MenuModulo::NzTexto(campo("OEN_Estatus")).trimmed() == QLatin1String(kCancelada))
        c.Muestra(MensajeCANCELA, true);
    const bool particular = MenuModulo::NzLargo(campo("OEN_Particular")) == 1;
    c.Marca(chkParticular, particular);
    muestraParticular(particular);
    // Written after muestraParticular, which empties these two boxes when the order uses a
    // catalogue vehicle.
    c.FijaTexto(txtVehiculoDesc, MenuModulo::NzTexto(campo("OEN_VehiculoDesc")));
    c.FijaTexto(txtConductorNom, MenuModulo::NzTexto(campo("OEN_ConductorNom")));
    // Runs while Cargando is still true, so the cells written are not handled as edits.
    cargaRenglones(folio);
    ventana.Ocupado(false);
    Cargando = false;
    // Scrolls to the last eight lines: with 12 lines the top row is 12 - 8 + 1 = 5, showing rows 5
    // to 12.
    if (RenglonesCapturados > 8) FG.setTopRow(RenglonesCapturados - 8 + 1);
    CalculaTotales();
    c.Habilita(cmdImprimir, true);
    c.Habilita(cmdEliminar, true);
}

void OrdenEnergeticos::cargaRenglones(qint32 folio)
{
    // The lines come from Documento, which CargarDatos has just searched by this folio, so the
    // number is not needed again.
    Q_UNUSED(folio);
    const bool enlace = Parametros.EMP_EnlaceContable;
    // Numbering restarts at row 1 and rows past the last line are not cleared here, so the grid
    // must already be empty; BuscarFolio sees to it with VaciaRenglones.
    RenglonesCapturados = 0;
    QString ultimoCentro;
    for (const QString& clave : Documento.ClavesDetalle()) {
        auto linea = [&](const char* nombre) {
            return Documento.GetCampoDetalle(clave, QString::fromLatin1(nombre)).ValorActual;
        };
        const int r = ++RenglonesCapturados;
        // Rows() counts row 0 as well: 9 rows reach index 8, so the ninth line needs one more.
        if (r >= FG.Rows()) FG.AddItem();
        const QString codigo = MenuModulo::NzTexto(linea("OED_Producto")).trimmed();
        const Decimal cantidad = MenuModulo::NzDecimal(linea("OED_Cantidad"));
        const Decimal precio = MenuModulo::NzDecimal(linea("OED_PrecioUnitario"));
        FG.setTextMatrix(r, col.cantidad, cantidad.toString());
        FG.setTextMatrix(r, 0, codigo);
        FG.setTextMatrix(r, col.descripcion, MenuModulo::NzTexto(linea("OED_Descripcion")).trimmed());
        if (enlace) {
            RenglonesCaptura::MuestraCodigoRenglon(FG, col, r, MenuModulo::NzTexto(linea("OED_Cuenta")),
                                                   ModContabilidad::tipoCuenta);
            ultimoCentro = MenuModulo::NzTexto(linea("OED_CCostos"));
            RenglonesCaptura::MuestraCodigoRenglon(FG, col, r, ultimoCentro, ModContabilidad::tipoCCosto);
        }
        // A negative index means the grid has no goal columns.
        if (col.meta >= 0) {
            FG.setTextMatrix(r, col.meta, QString::number(MenuModulo::NzLargo(linea("OED_Meta"))));
            FG.setTextMatrix(r, col.actividad, QString::number(MenuModulo::NzLargo(linea("OED_Actividad"))));
        }
        FG.setTextMatrix(r, col.unidad, MenuModulo::NzTexto(linea("OED_Unidad")).trimmed());
        FG.setTextMatrix(r, col.precio, precio.toString());
        // Whether the product is a stock product (the save folds its repeated lines), and the
        // tax the line was saved with, which stands while the line is as it was loaded.
        const db::Recordset producto =
            gCnn.execute(QStringLiteral("SELECT PRD_EsPRODUCTO FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
        // A product no longer in the catalogue is marked "False", the same as one that is not a
        // stock product.
        FG.setTextMatrix(r, col.esprse,
                         !producto.eof() && MenuModulo::NzBooleano(producto.value(0)) ? QStringLiteral("True")
                                                                                      : QStringLiteral("False"));
        // The hidden mark joins code, quantity, price and tax as loaded, for example
        // 105|10|22.5|36. impuestoGuardado takes it apart, so the order and number of the parts
        // must agree in both places.
        FG.setTextMatrix(r, col.estatus,
                         QStringList{codigo, cantidad.toString(), precio.toString(),
                                     MenuModulo::NzDecimal(linea("OED_Impuesto")).toString()}
                             .join(u'|'));
    }
    // The order's cost centre is that of its last line.
    if (enlace && !ultimoCentro.trimmed().isEmpty()) {
        // When the last line has no cost centre the boxes are left alone. A code with fewer
        // segments than boxes leaves the remaining boxes empty, because value(i) answers an empty
        // string past the end.
        const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(ultimoCentro, ModContabilidad::tipoCCosto);
        for (int i = 0; i < NumCajasCCosto; ++i) {
            c.FijaTexto(txtCentroCOSTO(i), segmentos.value(i));
            // Records the loaded segment as accepted, so merely passing through the box is not
            // taken for a change that would ask about the lines.
            if (i < segmentosAnteriores_.size()) segmentosAnteriores_[i] = segmentos.value(i);
        }
    }
}

std::optional<Decimal> OrdenEnergeticos::impuestoGuardado(int renglon) const
{
    const QString marca = FG.TextMatrix(renglon, col.estatus);
    // A line typed here carries no stored tax: nothing to split (every line, at every total).
    if (!marca.contains(u'|')) return std::nullopt;
    const QStringList guardado = marca.split(u'|');
    // Anything but exactly four parts, as when the code itself contains the separator, is treated
    // as having no stored tax.
    if (guardado.size() != 4) return std::nullopt;
    // Taking the mark 105|10|22.5|36: changing the quantity to 12 makes 10 differ from 12 and the
    // stored tax no longer applies; typing 10 again brings the 36 back, since the mark itself is
    // not altered here.
    if (guardado.at(0) != FG.TextMatrix(renglon, 0).trimmed() ||
        GLOBALES::ValorMoneda(guardado.at(1)) != ValorCelda(renglon, col.cantidad) ||
        GLOBALES::ValorMoneda(guardado.at(2)) != ValorCelda(renglon, col.precio))
        return std::nullopt;
    return rGenerales::Redondea2(GLOBALES::ValorMoneda(guardado.at(3)));
}

// ---- Department -------------------------------------------------------------------------------------

void OrdenEnergeticos::cboDepartamento_LostFocus()
{
    // Reopens the grid that BuscarFolio closed for an unused folio. Whether the department was
    // really filled in is not asked here but in CajaQueEsperaLaRejilla. A cancelled order keeps
    // its grid closed.
    if (!FG.Habilitada() && !EsCancelada()) FG.Habilita(true);
}

// ---- The order's cost centre (with the accounting link) -----------------------------------------------

void OrdenEnergeticos::txtCentroCOSTO_Cambio(int i)
{
    // Segments written by a load or a reset are not the user's choice and must not be remembered
    // as such.
    if (Cargando || !Parametros.EMP_EnlaceContable) return;
    RenglonesCaptura::RecuerdaCentroCosto(kVentana, c, i);
}

void OrdenEnergeticos::txtCentroCOSTO_Validar(int i, bool& cancelar, int ultimaTecla)
{
    if (!Parametros.EMP_EnlaceContable) return;
    // Escape is refused before the text is padded or checked, so the box stays as typed.
    if (ultimaTecla == vbKeyEscape) {
        cancelar = true;
        return;
    }
    try {
        const QString caja = txtCentroCOSTO(i);
        ventana.Pista(QStringLiteral("Centro de costos de la orden."));
        const QString texto = c.Texto(caja).trimmed();
        const int digitos = gNivelesCCosto.value(i);
        // Pads to the width of the level: at a level of 3 digits, "5" becomes "005". A blank box,
        // or a level without a width, keeps its text.
        const QString nuevo = texto.isEmpty() || digitos < 1 ? texto : GLOBALES::RellenaCeros(texto, digitos);
        // The padded segment goes back into the box first, because CentroCostoEncabezado joins the
        // code from the boxes themselves.
        c.FijaTexto(caja, nuevo);
        const QString codigo = CentroCostoEncabezado();
        // With every box blank there is nothing to check. The last accepted segment is kept, so
        // typing that same one again does not count as a change.
        if (codigo.isEmpty() && nuevo.isEmpty()) return;
        // Level 0 means the code was not recognised at any level. The user is sent to the first
        // box, since the wrong segment may be an earlier one than this.
        if (ModContabilidad::NivelMaximo(codigo, ModContabilidad::tipoCCosto) == 0) {
            MsgBox(QStringLiteral("Debe de especificar un CENTRO de COSTO válido."), vbInformation);
            c.Foco(txtCentroCOSTO(0));
            return;
        }
        const QString anterior = segmentosAnteriores_.value(i);
        bool hayLineas = false;
        // Only a row with both a product and a quantity counts as a line; a half-typed row raises
        // no question.
        for (int r = 1; r < FG.Rows() && !hayLineas; ++r)
            hayLineas = !EsRenglonVacio(r) && !ValorCelda(r, col.cantidad).isZero();
        // The question comes only when the code is complete to its last level. With three levels
        // and only two boxes filled, the segment is accepted without asking, and the boxes that
        // follow are checked in turn.
        if (ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCCosto) && nuevo != anterior &&
            !nuevo.isEmpty() && hayLineas) {
            if (!RenglonesCaptura::ConfirmaCambioCentroCosto(anterior, nuevo)) {
                cancelar = true;
                return;
            }
            // The lines take the new cost centre only where the company checks budgets by account
            // and cost centre and the grid has that column; otherwise the change concerns the
            // header alone.
            if (Parametros.EMP_PttosValidarCuentayCCosto && col.ccosto >= 0) {
                Ocupada = true;
                for (int r = 1; r < FG.Rows(); ++r) {
                    // Lines are taken as packed from row 1, so the first row without a quantity
                    // ends the pass.
                    if (ValorCelda(r, col.cantidad).isZero()) break;
                    RenglonesCaptura::MuestraCodigoRenglon(FG, col, r, codigo, ModContabilidad::tipoCCosto);
                }
                Ocupada = false;
            }
        }
        // Reached only by accepted values, as each refusal above returns earlier; the next
        // comparison therefore starts from the last segment that was let through.
        if (i < segmentosAnteriores_.size()) segmentosAnteriores_[i] = nuevo;
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

void OrdenEnergeticos::txtCentroCOSTO_LostFocus(int i)
{
    if (!Parametros.EMP_EnlaceContable) return;
    ventana.Pista(QString());
    try {
        RenglonesCaptura::SaleDeCentroCosto(c, i, NumCajasCCosto, kVentana);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
