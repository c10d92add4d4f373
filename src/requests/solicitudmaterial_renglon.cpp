// The row check run after every committed cell edit: the product entry with its request-level
// refusals, the account proposed for a product, the account and cost-centre levels checked
// against the accounting database, the budget that must exist for them, the goal and activity,
// and the row's amount and tax.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

void SolicitudMaterial::ValidaRenglon(int renglon, int columna)
{
    // For callers whose text is already in the cell; the other form takes the text separately, as
    // the committed edit hands it over.
    ValidaRenglon(renglon, columna, FG.TextMatrix(renglon, columna));
}

// A failing step is reported and the check tried once more; a second failure ends it.
void SolicitudMaterial::ValidaRenglon(int renglon, int columna, const QString& texto)
{
    // The second callback lowers CargandoSolicitud. If a step threw while entradaDeProducto held
    // it up, the retry would otherwise return at its first test without checking anything.
    RenglonesCaptura::ValidaConReintento([&] { validaRenglon(renglon, columna, texto); },
                                         [this] { CargandoSolicitud = false; });
}

void SolicitudMaterial::validaRenglon(int renglon, int columna, const QString& texto)
{
    // Row 0 holds the headings. The two flags mark moments when the program itself writes the
    // cells, and those writes must not be checked as if the user had typed them.
    if (renglon == 0 || OmiteEventosGrid || CargandoSolicitud) return;
    const bool enlace = Parametros.EMP_EnlaceContable;
    const int ultimoNivel = col.ultimoCCosto();
    // The product comes first because the later steps read what it fills in: the description, the
    // kind of product and the proposed account. A refusal ends the check, so a rejected row is
    // neither painted nor added up.
    if (columna == 0 && !entradaDeProducto(renglon, columna, texto)) return;
    if (enlace && columna >= col.cuenta && columna <= ultimoNivel && !columnaDeNivel(renglon, columna, texto)) return;
    if (columna != col.descripcion) {
        FG.setCellBold(renglon, columna, true);
        FG.setCellForeColor(renglon, columna, kAzulCambio);
        // The request counts as changed here only once the row has a quantity and the edited
        // column lies left of the amount.
        if (ValorCelda(renglon, col.cantidad) > Decimal(0) && columna < col.importe) {
            HuboCambios = true;
            BarraEnEdicion(true);
        }
    }
    // The product matters to the amounts as well as the quantity and the price, because the tax
    // rate is looked up by its code.
    if (columna == 0 || columna == col.cantidad || columna == col.precio) importeEImpuesto(renglon);
    if (enlace) {
        // The level was completed and found in accounting above; only then is it worth asking
        // whether it has a budget. Each refusal returns before the end, so Guardar stays off where
        // the refusal turned it off.
        if (columna >= col.cuenta && columna <= ultimoNivel && !existenciaPresupuesto(renglon, columna)) return;
        if (columna == col.meta && !revisaMeta(renglon, texto)) return;
        if (columna == col.actividad && !revisaActividad(renglon, texto)) return;
    }
    // Being last, this decides the state of Guardar for an accepted edit, whatever CalculaTotales
    // set a moment before. A new step that must keep Guardar off has to return false ahead of it.
    if (columna < col.impuesto) {
        HuboCambios = true;
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
}

// ---- Product entry -----------------------------------------------------------------------------------

bool SolicitudMaterial::entradaDeProducto(int renglon, int columna, const QString& texto)
{
    // A generated request keeps its products, so the code already in the cell is used and the
    // typed text is ignored.
    QString codigo = GeneradaPorReorden ? FG.TextMatrix(renglon, 0) : texto;
    codigo = codigo.trimmed();
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);

    // A request with quotations already takes a product only once.
    const db::Recordset cotizacion = gCnn.execute(
        QStringLiteral("SELECT COALESCE(SMSC_ConsecCOM, 0) AS ConsecCOM FROM COM_SolicCOTC WHERE SMSC_Consecutivo = ?"),
        {Folio()});
    // Quotations whose purchase number is null or 0 do not bring in the rule, and a request
    // without quotations gives no record at all.
    if (!cotizacion.eof() && MenuModulo::NzLargo(cotizacion.value(0)) > 0) {
        for (int r = 1; r < FG.Rows(); ++r) {
            if (FG.TextMatrix(r, 0).trimmed() != codigo) continue;
            if (r == renglon) break;
            MsgBox(QStringLiteral("No puede incluir dos veces el mismo producto en una solicitud"), vbInformation);
            RenglonesCaptura::QuitaProducto(FG, col, renglon);
            return false;
        }
    }
    const db::Recordset producto = gCnn.execute(
        QStringLiteral("SELECT PRD_Descripcion, PRD_EsPRODUCTO, LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, AGP_Clave "
                       "FROM GEN_Producto WHERE PRD_Codigo = ?"),
        {codigo});
    if (producto.eof()) {
        MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
               QStringLiteral("ERROR"));
        // The row is not removed here, since its edit has not ended yet. Its position is noted and
        // TerminoEdicion takes it out afterwards.
        renglonPorQuitar_ = renglon;
        columnaPorQuitar_ = columna;
        return false;
    }
    // Applies only where the parameter asks for it. A blank group box reads as 0, so a product
    // that belongs to a group is refused until one is chosen.
    if (!Reimpresion && Parametros.PAR_AgrupadorEnSMS &&
        MenuModulo::NzLargo(producto.value(QStringLiteral("AGP_Clave"))) != Numero(c.Texto(txtAgrupador))) {
        MsgBox(QStringLiteral("El producto no corresponde al agrupador seleccionado."), vbInformation, kTitulo);
        renglonPorQuitar_ = renglon;
        columnaPorQuitar_ = columna;
        return false;
    }
    if (!Reimpresion && RenglonesCaptura::AvanceTrimestralPendiente(fechaDeTexto(c.Texto(lblFechaCaptura)),
                                                                    c.Texto(txtCentroCOSTO(0)), kTitulo)) {
        RenglonesCaptura::QuitaProducto(FG, col, renglon);
        return false;
    }
    // Services pass even where requests are disabled, as do the purchasing and direction modes;
    // only catalogue products are stopped.
    if (Parametros.PAR_NoPermiteSMS && !gModoCompras && !gModoDireccion &&
        MenuModulo::NzBooleano(producto.value(QStringLiteral("PRD_EsPRODUCTO")))) {
        const QString mensaje = Parametros.PAR_NoPermiteSMSMensaje.trimmed().isEmpty()
                                    ? QStringLiteral("Se a deshabilitado la opción de elaborar SMS, revisar con el "
                                                     "departamento de compras o el supervisor del sistema.")
                                    : Parametros.PAR_NoPermiteSMSMensaje;
        MsgBox(mensaje, vbInformation, kTitulo);
        RenglonesCaptura::QuitaProducto(FG, col, renglon);
        return false;
    }
    // The cells written below would otherwise come back into validaRenglon as edits. The flag has
    // to be up before the first write and down again before the row's amounts are worked out.
    CargandoSolicitud = true;
    FG.setTextMatrix(renglon, 0, codigo);
    FG.setTextMatrix(renglon, col.descripcion, MenuModulo::NzTexto(producto.value(QStringLiteral("PRD_Descripcion"))));
    // Stored as text, and the spelling matters: fijaSalto and AntesDeCambiarCelda compare it with
    // "False" to open the description of a service.
    FG.setTextMatrix(renglon, col.esprse,
                     MenuModulo::NzBooleano(producto.value(QStringLiteral("PRD_EsPRODUCTO")))
                         ? QStringLiteral("True")
                         : QStringLiteral("False"));
    if (Parametros.EMP_EnlaceContable) proponeCuenta(renglon, producto);
    CargandoSolicitud = false;
    GLOBALES::LiberaRecordset();
    // validaRenglon paints just the edited column, so the cells the program filled in get their
    // change colour here.
    for (int k : {col.descripcion, col.ultimaCuenta()}) {
        FG.setCellBold(renglon, k, true);
        FG.setCellForeColor(renglon, k, kAzulCambio);
    }
    return true;
}

// ---- Account proposed for a product ---------------------------------------------------------------------

void SolicitudMaterial::proponeCuenta(int renglon, const db::Recordset& producto)
{
    const int A = col.nivelesCuenta;
    // Levels count from 1: if the account began at column 4, level 3 would go to column 6. A level
    // beyond the grid's own is dropped, so a longer account cannot spill into the columns that
    // follow.
    auto pon = [&](int nivel, const QString& valor) {
        if (nivel >= 1 && nivel <= A) FG.setTextMatrix(renglon, col.cuenta + nivel - 1, valor);
    };
    // The destination's item wins over the product's: when there is one, the account normally
    // proposed for the product and the department is not even looked up.
    const QString alterna = GLOBALES::PartidaAlternaDestino(int(Numero(c.Texto(stxtCES1)))).trimmed();
    if (!alterna.isEmpty()) {
        // The destination charges its own budget item.
        const QStringList segmentos = ModContabilidad::SegmentosDePartidaAlterna(alterna);
        for (int nivel = 1; nivel <= segmentos.size(); ++nivel)
            pon(nivel, segmentos.at(nivel - 1));
    } else {
        // The map is keyed by level and may lack some; the cells of missing levels keep what they
        // had.
        const QMap<int, QString> cuenta = RenglonesCaptura::CuentaPropuesta(producto, c.Texto(txtClaveDepa));
        for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
            pon(it.key(), it.value());
    }
    // The levels are emptied before the header's cost centre is written, so that nothing of a
    // former centre remains where the new code does not reach.
    if (Parametros.EMP_PttosValidarCuentayCCosto && col.ccosto >= 0) {
        for (int i = 0; i < col.nivelesCCosto; ++i)
            FG.setTextMatrix(renglon, col.ccosto + i, QString());
        MuestraCodigoRenglon(renglon, CentroCostoEncabezado(), ModContabilidad::tipoCCosto);
    }
}

// ---- A level column edited --------------------------------------------------------------------------------

bool SolicitudMaterial::columnaDeNivel(int renglon, int columna, const QString& texto)
{
    // The typed segment completed with zeros into the cell, the whole code's name shown; the
    // code, and whether the accounting knows it.
    const auto completa = [&](int primera, const QList<int>& niveles, auto tipo, auto nombreDe, QString& codigo) {
        const QString valor = ModContabilidad::CompletaSegmento(texto, niveles.value(columna - primera));
        // Both the editor and the cell get the completed segment: the editor so that closing it
        // does not bring back the short text, the cell because CodigoRenglon builds the code from
        // the row.
        FG.setEditText(valor);
        FG.setTextMatrix(renglon, columna, valor);
        codigo = CodigoRenglon(renglon, tipo);
        const QString nombre = nombreDe(codigo);
        c.FijaTexto(lblNOMCTAS, nombre);
        // A blank name is how an unregistered code shows, so the caller's refusal rests on this
        // text.
        return !nombre.trimmed().isEmpty();
    };
    QString codigo;
    if (columna >= col.cuenta && columna <= col.ultimaCuenta()) {
        // The code is checked as it stands after this level, together with the row's other account
        // levels. An unknown one sends the cursor to the first level and stops the row check.
        if (!completa(col.cuenta, gNivelesCuenta, ModContabilidad::tipoCuenta, ModContabilidad::NombreCuenta, codigo)) {
            MsgBox(QStringLiteral("La CUENTA ") + codigo +
                       QStringLiteral(" no está registrada en Contabilidad, Verifique..."),
                   vbCritical, QStringLiteral("ERROR"));
            FG.Select(renglon, col.cuenta);
            return false;
        }
        // The column is turned into a level counted from 1: with the account at column 4 and three
        // levels, column 6 gives 3, the last.
        if (columna - col.cuenta + 1 == col.nivelesCuenta) {
            // The cursor goes straight to the quantity unless a cost centre must follow, which
            // happens only with mixed validation on, the other two modes off, and an account that
            // uses a cost centre.
            const bool aCantidad = !Parametros.EMP_PttosValidarMixto || Parametros.EMP_PttosValidarSoloCuenta ||
                                   Parametros.EMP_PttosValidarCuentayCCosto ||
                                   !ModContabilidad::CuentaUsaCCosto(codigo);
            if (aCantidad) FG.Select(renglon, col.cantidad);
        }
        return true;
    }
    // Outside mixed validation the cost centre is accepted here without a lookup or a name in the
    // label.
    if (!Parametros.EMP_PttosValidarMixto || col.ccosto < 0) return true;
    if (!completa(col.ccosto, gNivelesCCosto, ModContabilidad::tipoCCosto, ModContabilidad::NombreCCosto, codigo)) {
        MsgBox(QStringLiteral("El Centro de Costo ") + codigo +
                   QStringLiteral(" no está registrado en Contabilidad, Verifique..."),
               vbCritical, QStringLiteral("ERROR"));
        FG.setTextMatrix(renglon, columna, QString());
        FG.Select(renglon, col.ccosto);
    }
    if (columna - col.ccosto + 1 == col.nivelesCCosto) FG.Select(renglon, col.cantidad);
    return true;
}

// ---- Budget existence ---------------------------------------------------------------------------------------

bool SolicitudMaterial::existenciaPresupuesto(int renglon, int columna)
{
    // Ticking this box turns the budget check off for the rows.
    if (c.Marcado(chkValidaPresupuesto)) return true;
    const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta).trimmed();
    // An account still being typed level by level is let through, because only a complete one can
    // have a budget. So is a code no longer than the header's major account, which has nothing of
    // its own beyond it: with a major of four characters, the check begins at five.
    if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta) ||
        cuenta.size() <= c.Texto(txtCuentaMAYOR).trimmed().size())
        return true;
    bool vaciaCentro = false;
    const RenglonesCaptura::Presupuesto presupuesto = RenglonesCaptura::RevisaPresupuesto(
        cuenta, CodigoRenglon(renglon, ModContabilidad::tipoCCosto).trimmed(), vaciaCentro);
    // RevisaPresupuesto reports through this variable that the row's cost centre has to go. It is
    // emptied before the result is acted on, so it happens in all the outcomes below.
    if (vaciaCentro)
        for (int i = 0; col.ccosto >= 0 && i < col.nivelesCCosto; ++i)
            FG.setTextMatrix(renglon, col.ccosto + i, QString());
    switch (presupuesto) {
    case RenglonesCaptura::Presupuesto::Hay:
        return true;
    case RenglonesCaptura::Presupuesto::FaltaCuenta:
        // Only the level just edited is emptied, so the user types that one again and the others
        // stay.
        FG.setTextMatrix(renglon, columna, QString());
        c.FijaTexto(lblNOMCTAS, QString());
        if (FG.Habilitada()) ventana.FocoARejilla();
        return false;
    case RenglonesCaptura::Presupuesto::FaltaCentro:
        // Here the cursor returns to the start of the account and Guardar is turned off. The false
        // result keeps validaRenglon from turning it on again.
        FG.setTextMatrix(renglon, columna, QString());
        FG.Select(renglon, col.cuenta);
        if (FG.Habilitada()) ventana.FocoARejilla();
        Barra().upGUARDAR = false;
        AplicaBarra();
        return false;
    }
    return true;
}

// ---- Goal and activity ------------------------------------------------------------------------------------

QString SolicitudMaterial::centroDeMetas(int renglon) const
{
    // Without cost-centre columns the goals are those of the header's cost centre.
    return col.ccosto >= 0 ? FG.TextMatrix(renglon, col.ccosto).trimmed() : c.Texto(txtCentroCOSTO(0)).trimmed();
}

bool SolicitudMaterial::revisaMeta(int renglon, const QString& texto)
{
    const QString centro = centroDeMetas(renglon);
    // Goals are numbered within a cost centre, so the same number may exist in one and be refused
    // in another. A text without a number is looked up as 0.
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT MET_Descripcion FROM PPT_Metas WHERE MET_CCostos = ? AND MET_Clave = ?"),
                     {centro, Numero(texto)});
    return nombreDeMeta(renglon, col.meta, rs,
                        QStringLiteral("No existe la Meta ") + texto + QStringLiteral(" para el Centro de costos ") +
                            centro + QStringLiteral(", Verifique..."));
}

bool SolicitudMaterial::revisaActividad(int renglon, const QString& texto)
{
    const QString centro = centroDeMetas(renglon);
    // An activity belongs to the goal in the same row, so the goal has to be typed first; a blank
    // goal is searched as 0.
    const QString meta = FG.TextMatrix(renglon, col.meta).trimmed();
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ACT_Descripcion FROM PPT_Actividades WHERE ACT_CCostos = ? AND ACT_Meta = ? AND "
                       "ACT_Clave = ?"),
        {centro, Numero(meta), Numero(texto)});
    return nombreDeMeta(renglon, col.actividad, rs,
                        QStringLiteral("No existe la Actividad ") + texto + QStringLiteral(" para la Meta ") + meta +
                            QStringLiteral(" del Centro de costos ") + centro + QStringLiteral(", Verifique..."));
}

// The goal's or activity's name into the label; without one, the refusal: the cell emptied,
// the cursor back on it, Guardar off.
bool SolicitudMaterial::nombreDeMeta(int renglon, int columna, const db::Recordset& rs, const QString& rehusa)
{
    // Goal and activity share this ending; the message comes ready made from the caller, which
    // knows the centre and the goal to name in it.
    if (rs.eof()) {
        MsgBox(rehusa, vbCritical, kTitulo);
        FG.setTextMatrix(renglon, columna, QString());
        c.FijaTexto(lblNOMCTAS, QString());
        FG.Select(renglon, columna);
        ventana.FocoARejilla();
        Barra().upGUARDAR = false;
        AplicaBarra();
        return false;
    }
    c.FijaTexto(lblNOMCTAS, MenuModulo::NzTexto(rs.value(0)));
    return true;
}

// ---- Amount and tax ------------------------------------------------------------------------------------------

void SolicitudMaterial::importeEImpuesto(int renglon)
{
    // Emptied first, so a row that loses its price, or changes to a product without tax, does not
    // keep the earlier tax.
    FG.setTextMatrix(renglon, col.impuesto, QString());
    const Decimal precio = rGenerales::ValDecimal(FG.TextMatrix(renglon, col.precio));
    if (precio > Decimal(0)) {
        FG.setTextMatrix(renglon, col.importe,
                         formato(rGenerales::ValDecimal(FG.TextMatrix(renglon, col.cantidad)) * precio, "#,##0.00"));
        QString codigo = FG.TextMatrix(renglon, 0).trimmed();
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(codigo, modo);
        const Decimal tasa = RenglonesCaptura::TasaImpuesto(codigo);
        // The rate is a percentage: 3 pieces at 12.50 with a rate of 16 give 37.50 and a tax of
        // 6.00. The tax starts from quantity and price, not from the amount shown, and is rounded
        // once at the end. With a rate of 0 the cell stays blank.
        if (tasa > Decimal(0))
            FG.setTextMatrix(renglon, col.impuesto,
                             rGenerales::Redondea2(ValorCelda(renglon, col.cantidad) * ValorCelda(renglon, col.precio) *
                                                   tasa / Decimal(100))
                                 .toString(2));
    }
    // Runs without a price too, so that the totals and the buttons that depend on full prices
    // follow a price just removed.
    CalculaTotales();
}

} // namespace talvero
