// The load: a stored request from the document engine onto the window's boxes, options and
// grid, with the owner check and the enabling each mode allows.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

namespace {

// Missing and null fields read as empty text. Decimal needs its own branch because QVariant has no
// built-in text conversion for a custom type, and an amount would otherwise come out empty.
QString texto(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    return v.toString().trimmed();
}

QDateTime momento(const QVariant& v)
{
    return MenuModulo::NzFecha(v, noDate());
}

} // namespace

// Shows the record on which the document engine stands. The steps depend on one another:
// muestraTipos fills the folio box, muestraDestino the destination that cargaRenglones reads, and
// muestraSituacion the order folio that habilitaPorModo tests. Returns false when the request
// belongs to another user and the window has been cleared.
bool SolicitudMaterial::CargaSolicitud()
{
    // Keeps EligeOpcion from taking the marks set by the load for choices of the user, which would
    // set HuboCambios on an untouched request.
    CargandoSolicitud = true;
    ventana.Ocupado(true);
    for (const QString& caja : {TxtSolicitud(0), TxtSolicitud(1), TxtSolicitud(2), txtClaveDire, txtClaveDepa})
        c.Habilita(caja, true);
    // Ownership is checked before any field is shown. A refusal goes through LimpiaPantalla, which
    // also disables most of the boxes enabled just above, and both the loading flag and the busy
    // state are released before returning.
    if (!delUsuario()) {
        LimpiaPantalla();
        c.Foco(txtConsecutivo);
        CargandoSolicitud = false;
        ventana.Ocupado(false);
        return false;
    }
    const int tipo = muestraTipos();
    muestraUnidades();
    muestraDestino();
    const int situacion = muestraSituacion();
    // Only the two assigned kinds open the assignment table; LimpiaPantalla leaves its button
    // disabled.
    if (tipo == AsignadaOrdinaria || tipo == AsignadaUrgente) c.Habilita(btnCUADRO, true);
    // Taken after muestraDestino has filled the box, so it holds the account as loaded, to compare
    // with later edits.
    CuentaMayorAnterior = c.Texto(txtCuentaMAYOR);
    // cargaRenglones adds one for each line it loads, so the count has to start from zero.
    UltimoRenglonCapturado = 0;

    cargaRenglones();

    CargandoSolicitud = false;
    ventana.Ocupado(false);
    // Scrolls so that the last lines are in view. Were RenglonesMinimos 10, a request of 25 lines
    // would start at row 16 and show rows 16 to 25.
    if (UltimoRenglonCapturado > RenglonesMinimos) FG.setTopRow(UltimoRenglonCapturado - RenglonesMinimos + 1);
    // Totals need the grid filled, so they come after the lines, and only for kinds that carry
    // prices.
    if (EsTipoConPrecio()) CalculaTotales();
    c.Habilita(btnIMPRIMIR, true);
    // Comes last so that the permissions of the mode have the final word over what the earlier
    // steps enabled.
    habilitaPorModo(situacion);
    return true;
}

// Reads the engine's current record, so the values belong to whichever request Documento stands on
// at that moment.
QVariant SolicitudMaterial::campoCargado(const char* nombre)
{
    return Documento.Campo(QString::fromLatin1(nombre)).ValorActual;
}

// Outside the authorising modes a user sees only the requests he captured: false, told, for one of
// another user.
bool SolicitudMaterial::delUsuario()
{
    const QVariant usuario = campoCargado("Usuario_ID");
    // A request without an owner becomes -1, so it does not match an ordinary user's number and is
    // shown only in an authorising mode or to a session whose gUsuarioID is 0.
    const qlonglong dueno = texto(usuario).isEmpty() ? -1 : Numero(texto(usuario));
    if (gUsuarioID == 0 || dueno == gUsuarioID || ModoAutorizacion()) return true;
    // The message ends with printing or modifying according to Reimpresion; the check itself is
    // the same in both cases.
    MsgBox(
        QStringLiteral("La Solicitud Indicada no corresponde al Usuario, no esta autorizado para visualizarla y/o ") +
            (Reimpresion ? QStringLiteral("imprimirla") : QStringLiteral("modificarla")),
        vbInformation, kTitulo);
    return false;
}

// The request's folio, dates, kind with its supplier, and purchase kind; answers the kind.
int SolicitudMaterial::muestraTipos()
{
    c.FijaTexto(txtConsecutivo, texto(campoCargado("SMSC_Consecutivo")));
    c.FijaTexto(lblFechaCaptura, textoFecha(momento(campoCargado("SMSC_FechaSolMA")).date()));
    HoraSolicitud = momento(campoCargado("SMSC_HoraSolMA"));
    // Opening as a contract overrides the stored kind, and the answer carries the override, so
    // CargaSolicitud decides on the same kind that is marked on screen.
    const int tipo = gSolicitudDeContrato ? Contrato : int(Numero(texto(campoCargado("SMSC_Tipo1SolMA"))));
    // Exactly one option ends up marked, or none when the kind is outside 1 to 5. The marks must
    // be in place before PintaOpciones, which takes its colours from them.
    for (int i = 1; i <= 5; ++i)
        c.Marca(Option1(i), i == tipo);
    PintaOpciones(QStringLiteral("Option1"), 5);
    if (gSolicitudDeContrato) c.Habilita(txtClavePROVEEDOR, true);
    const qlonglong proveedor = Numero(texto(campoCargado("PRO_Clave")));
    if (proveedor > 0) {
        c.FijaTexto(txtClavePROVEEDOR, QString::number(proveedor));
        // The name comes from the supplier table as it is now. If the supplier is no longer there,
        // the key stays in the box and the name is left empty.
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor});
        c.FijaTexto(lblNombrePROVEEDOR, rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)));
        // A stored contract opens the supplier box even when the window was not opened in contract
        // mode, in line with what Option1_LostFocus does for that kind.
        if (tipo == Contrato) c.Habilita(txtClavePROVEEDOR, true);
    }
    const int compra = int(Numero(texto(campoCargado("SMSC_Tipo2SolMA"))));
    for (int i = 1; i <= 3; ++i)
        c.Marca(Option2(i), i == compra);
    PintaOpciones(QStringLiteral("Option2"), 3);
    c.FijaTexto(TxtSolicitud(0), textoFecha(momento(campoCargado("SMSC_FechaElab")).date()));
    HoraElaboracion = momento(campoCargado("SMSC_HoraElab"));
    return tipo;
}

// The directorate, sub-directorate and department with their holders, and the director's remarks.
void SolicitudMaterial::muestraUnidades()
{
    const qlonglong direccion = Numero(texto(campoCargado("DYD_ClaveDire")));
    c.FijaTexto(txtClaveDire, QString::number(direccion));
    // When the directorate cannot be shown from its key, the holder saved with the request is
    // kept, so TitularDireccion still has a value, while the label stays blank.
    if (!MuestraDireccion(direccion)) {
        TitularDireccion = texto(campoCargado("SMSC_TitularDire"));
        c.FijaTexto(lblNomTitDire, QString());
    }
    const qlonglong subdireccion = Numero(texto(campoCargado("SDD_ClaveSubDire")));
    // The box cannot tell -1 from 0, since both show as 0, so SubDireccionGuardar keeps the stored
    // value. With -1 stored, the box reads 0, SubDireccionGuardar holds -1 and the label says
    // there is no name or holder; with 0 the label is empty.
    c.FijaTexto(txtClaveSubDire, subdireccion > 0 ? QString::number(subdireccion) : QStringLiteral("0"));
    SubDireccionGuardar = qint32(subdireccion);
    NombreSubdireccion = subdireccion > 0 ? texto(campoCargado("SMSC_NombreSD")) : QString();
    TitularSubdireccion = subdireccion > 0 ? texto(campoCargado("SMSC_TitularSD")) : QString();
    c.FijaTexto(lblNomTitSubDire, subdireccion == -1 ? QStringLiteral("SIN NOMBRE - SIN TITULAR")
                                  : subdireccion > 0 ? TitularSubdireccion + QStringLiteral(" - ") + NombreSubdireccion
                                                     : QString());
    const QString observacionesDirector = texto(campoCargado("SMSC_ObsDirector"));
    c.FijaTexto(txtObservaciones, observacionesDirector);
    // The button appears only when the director left remarks. Without any, the panel is closed
    // too, or one opened for an earlier request would stay on screen with no button to hide it.
    c.Muestra(BtnObservacionesDirector, !observacionesDirector.isEmpty());
    if (observacionesDirector.isEmpty()) c.Muestra(FraObervaciones, false);

    const qlonglong departamento = Numero(texto(campoCargado("DYD_ClaveDepa")));
    c.FijaTexto(txtClaveDepa, QString::number(departamento));
    // A department is found by its directorate and its own key together; the department key alone
    // is not enough.
    const db::Recordset depa = gCnn.execute(
        QStringLiteral(
            "SELECT DYD_NombreDD, DYD_TitularDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
        {direccion, departamento});
    // The holder listed today wins over the one saved with the request, which serves only when the
    // department is no longer in the table. The label then stays empty, as there is no name to
    // pair with the holder.
    TitularDepartamento = depa.eof() ? texto(campoCargado("SMSC_TitularDepa")) : MenuModulo::NzTexto(depa.value(1));
    c.FijaTexto(lblNomTitDepa, depa.eof()
                                   ? QString()
                                   : TitularDepartamento + QStringLiteral(" - ") + MenuModulo::NzTexto(depa.value(0)));
}

// Where the request goes: its warehouse, remarks, ledger account, cost centre and destination.
void SolicitudMaterial::muestraDestino()
{
    c.FijaTexto(TxtSolicitud(1), texto(campoCargado("SMSC_ParaUsoEn")));
    // Box 1 holds the warehouse key as text; the name is looked up from the number in it and left
    // empty when no warehouse has that key.
    const db::Recordset almacen = gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"),
                                               {Numero(c.Texto(TxtSolicitud(1)))});
    c.FijaTexto(lblNombreAlmacen, almacen.eof() ? QString() : MenuModulo::NzTexto(almacen.value(0)));
    c.FijaTexto(TxtSolicitud(2), texto(campoCargado("SMSC_Observaciones")));
    c.FijaTexto(txtCuentaMAYOR, texto(campoCargado("SMSC_CuentaMayor")));
    if (Parametros.EMP_EnlaceContable) {
        // The stored cost centre is one code, split here over the boxes. value(i) gives empty text
        // past the end of the list, so a code with fewer segments than boxes leaves the last ones
        // blank, where at(i) would fail.
        const QStringList segmentos =
            ModContabilidad::SegmentosDeCodigo(texto(campoCargado("SMSC_CentroCosto")), ModContabilidad::tipoCCosto);
        for (int i = 0; i < NumCajasCCosto; ++i)
            c.FijaTexto(txtCentroCOSTO(i), segmentos.value(i));
        // The whole code is kept besides its pieces, so a later edit can be compared with what was
        // loaded.
        CentroCostoAnterior = texto(campoCargado("SMSC_CentroCosto"));
    }
    c.FijaTexto(stxtCES1, texto(campoCargado("TOD_Clave")));
    bool cancelar = false;
    // Runs the destination box's own validation on the stored key, as if it had been typed. The
    // answer in cancelar is not used, so the key stays whatever it says.
    stxtCES_Validar(cancelar);
}

// The request's situation with its date and hour, its purchasing number, its reception and what
// it holds of its order, reorder and budget; answers the situation.
int SolicitudMaterial::muestraSituacion()
{
    const int situacion = int(Numero(texto(campoCargado("SMSC_Situacion"))));
    for (int i = 1; i <= 5; ++i)
        c.Marca(Option3(i), i == situacion);
    PintaOpciones(QStringLiteral("Option3"), 5);
    // The loaded situation, date and hour are kept apart from the labels so that Option3_Validar
    // can put them back after the user tries another option.
    SituacionCargada = situacion;
    const QDateTime fechaSituacion = momento(campoCargado("SMSC_FechaSituac"));
    const QDateTime horaSituacion = momento(campoCargado("SMSC_HoraSituac"));
    FechaSituacionCargada = textoFecha(fechaSituacion.date());
    HoraSituacionCargada = horaSituacion.time().toString(QStringLiteral("HH:mm"));
    c.FijaTexto(lblFechaSituacion, FechaSituacionCargada);
    c.FijaTexto(lblHoraSituacion, HoraSituacionCargada);
    const qlonglong compras = Numero(texto(campoCargado("SMSC_ConsecCOM")));
    c.FijaTexto(lblConsecutivoCompras, compras >= 1 ? QString::number(compras) : QString());
    const QDateTime recepcion = momento(campoCargado("SMSC_FechaREC"));
    // A date before 1 January 2000 means not yet received, and an invalid QDate sorts before it as
    // well. So 31 December 1999 blanks both boxes, while 1 January 2000 is shown with its hour.
    if (recepcion.date() < QDate(2000, 1, 1)) {
        c.FijaTexto(TxtSolicitud(3), QString());
        c.FijaTexto(TxtSolicitud(4), QString());
    } else {
        c.FijaTexto(TxtSolicitud(3), textoFecha(recepcion.date()));
        c.FijaTexto(TxtSolicitud(4), momento(campoCargado("SMSC_HoraREC")).time().toString(QStringLiteral("HH:mm")));
    }
    c.FijaTexto(TxtSolicitud(5), texto(campoCargado("SMSC_Recibio")));
    // Besides a real order folio, this field can hold the marker that btnCONCLUIDA_Click writes.
    FolioOrdenCompra = qint32(Numero(texto(campoCargado("SMSC_FolioORC"))));
    EstatusSolicitud = texto(campoCargado("SMSC_Estatus"));
    GeneradaPorReorden = Numero(texto(campoCargado("SMSC_GSR"))) != 0;
    AlmacenReorden = int(Numero(texto(campoCargado("ALM_Clave"))));
    // The stored flag says whether to check the budget, the opposite of the box: a stored 0 shows
    // it marked as purchase for stock, and 1 shows it unmarked.
    c.Marca(chkValidaPresupuesto, Numero(texto(campoCargado("SMSC_ValidaPresupuesto"))) == 0);
    const qlonglong agrupador = Numero(texto(campoCargado("AGP_Clave")));
    c.FijaTexto(txtAgrupador, agrupador > 0 ? QString::number(agrupador) : QString());
    return situacion;
}

// What the mode lets change of a loaded request: sending it to purchasing, its situations, its
// lines and its kinds.
void SolicitudMaterial::habilitaPorModo(int situacion)
{
    // Sending in one step is offered only while the request is under valuation and the company
    // authorises automatically, the same parameter that AutorizaPorDireccion tests.
    const bool envia = situacion == EnValoracion && Parametros.EMP_SolicAutorizaAutomaticoPorDireccion;
    c.Muestra(BtnEnviarACompras, envia);
    c.Habilita(BtnEnviarACompras, envia);
    // Directorate mode takes precedence: with it on, gSolicitudPorAbrir is not looked at. The
    // purchasing block below is tested separately and can add to either one.
    if (gModoDireccion) {
        for (int i : {EnValoracion, AutorizadaDireccion, Cancelada})
            c.Habilita(Option3(i), true);
        // A reprint is for reading only, so the grid stays closed even to the directorate.
        FG.Habilita(!Reimpresion);
    } else if (gSolicitudPorAbrir > 0) {
        c.Habilita(Option3(Rechazada), true);
        c.Habilita(Option3(Cancelada), true);
    }
    // Purchasing may change the kind and situation only while no order exists: a FolioOrdenCompra
    // of 0 opens the options, one of 152 does not. muestraSituacion must therefore have run first.
    if (gModoCompras && FolioOrdenCompra < 1) {
        for (int i : {Contrato, AsignadaOrdinaria, AsignadaUrgente})
            c.Habilita(Option1(i), true);
        for (int i : {EnValoracion, AutorizadaDireccion, Cancelada})
            c.Habilita(Option3(i), true);
        if (situacion == AutorizadaDireccion) c.Habilita(btnCONCLUIDA, true);
    }
}

// The grid rows from the stored lines, in their order; with goals on, each line's goal and
// activity from the goals table (the line keeps its stored price, amount and tax).
void SolicitudMaterial::cargaRenglones()
{
    // The goals are read in one query before the loop and kept by line number, which avoids
    // another query for each row.
    QHash<qlonglong, QPair<QString, QString>> metas;
    if (Parametros.EMP_UsaMetas) {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT SMSD_Renglon, SMSD_Meta, SMSD_Actividad FROM COM_SolicMaterialDxMetas WHERE "
                           "SMSC_Consecutivo = ?"),
            {Folio()});
        for (const QVariantList& fila : rs.rows())
            metas.insert(fila.at(0).toLongLong(), {texto(fila.at(1)), texto(fila.at(2))});
    }
    const bool enlace = Parametros.EMP_EnlaceContable;
    // Depends on stxtCES1, so muestraDestino has to run before the lines are loaded.
    const bool sinPartidaAlterna = GLOBALES::PartidaAlternaDestino(int(Numero(c.Texto(stxtCES1)))).trimmed().isEmpty();
    const QStringList claves = Documento.ClavesDetalle();
    int r = 0;
    for (const QString& clave : claves) {
        ++r;
        // Row 0 is not used for lines, so the last usable row is Rows() - 1; reaching Rows() means
        // one more row must be added before anything is written to it.
        if (r >= FG.Rows()) FG.AddItem();
        auto linea = [&](const char* nombre) {
            return Documento.GetCampoDetalle(clave, QString::fromLatin1(nombre)).ValorActual;
        };
        const Decimal cantidad = rGenerales::ValDecimal(linea("SMSD_Cantidad"));
        if (cantidad <= Decimal(0)) continue;
        const QString codigo = texto(linea("PRD_Codigo"));
        FG.setTextMatrix(r, col.cantidad, cantidad.toString());
        FG.setTextMatrix(r, 0, codigo);
        FG.setTextMatrix(r, col.descripcion, texto(linea("SMSD_Descripcion")));
        // Accounts and cost centres are shown only with the accounting link on, and the cost
        // centre also needs its column, whose index is below 0 when the grid has none.
        if (enlace) MuestraCodigoRenglon(r, texto(linea("SMSD_Cuenta")), ModContabilidad::tipoCuenta);
        if (enlace && col.ccosto >= 0)
            MuestraCodigoRenglon(r, texto(linea("SMSD_CCostos")), ModContabilidad::tipoCCosto);
        FG.setTextMatrix(r, col.unidad, texto(linea("SMSD_UnidadM")));
        const Decimal precio = rGenerales::ValDecimal(linea("SMSD_PrecioUNITARIO"));
        FG.setTextMatrix(r, col.precio, precio.toString());
        // The amount as stored, to the cent; the tax from the product's rate when none was kept,
        // and the cent that the sum of both carries too much or too little goes to the tax.
        const Decimal importe = rGenerales::Redondea2(rGenerales::ValDecimal(linea("SMSD_Importe")));
        Decimal impuesto = rGenerales::ValDecimal(linea("SMSD_Impuesto"));
        // The rate is a percentage. With a stored amount of 116.00, no tax, 2 units at 50 and a
        // rate of 16, the tax becomes 50 * 2 * 16 / 100 = 16 and the base 116.00 - 16 = 100.00.
        // Lines without a price keep a tax of zero.
        if (impuesto.isZero() && !precio.isZero() && !cantidad.isZero())
            impuesto = precio * cantidad * RenglonesCaptura::TasaImpuesto(codigo) / Decimal(100);
        // The base is taken from the unrounded tax; rounding the tax first would change what is
        // subtracted.
        Decimal base = rGenerales::Redondea2(importe - impuesto);
        impuesto = rGenerales::Redondea2(impuesto);
        // Two separate roundings can add a cent: an amount of 10.00 with a tax of 1.375 leaves
        // 8.625, and if halves round up the parts are 8.63 and 1.38, which make 10.01. Both
        // arguments are settled here before either is written to the grid.
        RenglonesCaptura::AjustaCentavo(base, impuesto);
        FG.setTextMatrix(r, col.impuesto, impuesto.toString(2));
        // The column shows base plus tax, so the amount on the row already includes its tax.
        FG.setTextMatrix(r, col.importe, formato(base + impuesto, "#,##0.00"));
        FG.setTextMatrix(r, col.estatus, texto(linea("SMSD_Estatus")));
        if (metas.contains(r) || metas.contains(Numero(texto(linea("SMSD_Renglon"))))) {
            const auto meta = metas.value(Numero(texto(linea("SMSD_Renglon"))));
            if (col.meta >= 0) FG.setTextMatrix(r, col.meta, meta.first);
            if (col.actividad >= 0) FG.setTextMatrix(r, col.actividad, meta.second);
        }
        ++UltimoRenglonCapturado;
        const db::Recordset producto =
            gCnn.execute(QStringLiteral("SELECT PRD_EsPRODUCTO FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
        // The product mark is written only when the product exists and the destination has no
        // alternate account; otherwise the cell is left alone. It is stored as the text True or
        // False, so code that reads it must compare text.
        if (!producto.eof() && sinPartidaAlterna)
            FG.setTextMatrix(r, col.esprse,
                             MenuModulo::NzBooleano(producto.value(0)) ? QStringLiteral("True")
                                                                       : QStringLiteral("False"));
    }
}

} // namespace talvero
