// The request's header boxes: who asks (directorate, sub-directorate, department), where the
// cost falls (major account, cost centre), where the goods go (deliver-to warehouse, use-in
// destination), the contract supplier and the dates. Each box checks what was typed when the
// focus leaves it, fills the names, and opens the next boxes in order.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace sms;

namespace {

// The window name under which the boxes' last values are remembered. The directorate,
// sub-directorate, department and cost centre boxes all pass it, so changing it would cut them off
// from values remembered under the old name.
const QString kVentana = QStringLiteral("Solmaterial");
const QString kTituloError = QStringLiteral("ERROR");

} // namespace

// The common exit of the boxes' change handlers. While a request is being loaded the boxes change
// too, and those changes must not count as edits, so CargandoSolicitud stops everything here. A
// new request only gets the HuboCambios mark; for an existing one the bar also goes into its
// editing state.
void SolicitudMaterial::CambioEnEncabezado()
{
    if (CargandoSolicitud) return;
    HuboCambios = true;
    if (!EsNueva()) BarraEnEdicion(true);
}

// Joins the cost centre boxes into one code. The code depends on each box having the width of its
// level, which is why txtCentroCOSTO_Validar pads the box before it calls this.
QString SolicitudMaterial::CentroCostoEncabezado() const
{
    return RenglonesCaptura::CentroCostoDeCajas(c, NumCajasCCosto);
}

void SolicitudMaterial::MuestraCajasCentroCosto()
{
    // Without the accounting link the boxes are left exactly as they are, neither shown nor
    // hidden.
    if (!Parametros.EMP_EnlaceContable) return;
    // Account-only validation wins over account-and-centre validation: with both settings on, the
    // boxes and their label are hidden, as the centre then plays no part in the budget lookup.
    const bool cajas = !Parametros.EMP_PttosValidarSoloCuenta && Parametros.EMP_PttosValidarCuentayCCosto;
    for (int i = 0; i < NumCajasCCosto; ++i) {
        c.Habilita(txtCentroCOSTO(i), cajas);
        c.Muestra(txtCentroCOSTO(i), cajas);
    }
    c.Muestra(lblCCosto, cajas);
}

bool SolicitudMaterial::CentroCostoDelUsuario(const QString& codigo)
{
    return RenglonesCaptura::CentroCostoDelUsuario(codigo);
}

// ---- Directorate --------------------------------------------------------------------------------

void SolicitudMaterial::txtClaveDire_Cambio()
{
    // A sub-directorate key means something only within its directorate, so a change of
    // directorate drops the key and the name that were shown for the earlier one.
    c.FijaTexto(txtClaveSubDire, QString());
    c.FijaTexto(lblNomTitSubDire, QString());
    CambioEnEncabezado();
}

// Shows the directorate's holder and name and returns its major account. The directorate's own row
// in GEN_DirecDepa is the one with department 0. An unknown key returns nullopt and leaves
// TitularDireccion and the label as they were.
std::optional<qlonglong> SolicitudMaterial::MuestraDireccion(qlonglong direccion)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor FROM GEN_DirecDepa WHERE "
                                    "DYD_ClaveDire = ? AND DYD_ClaveDepa = 0"),
                     {direccion});
    if (rs.eof()) return std::nullopt;
    TitularDireccion = MenuModulo::NzTexto(rs.value(1));
    c.FijaTexto(lblNomTitDire, TitularDireccion + QStringLiteral(" - ") + MenuModulo::NzTexto(rs.value(0)));
    return MenuModulo::NzLargo(rs.value(2));
}

// Refuses a key that reads below 1. Whether the directorate exists is not asked here:
// txtClaveDire_LostFocus looks it up, and lets an unknown key go on without a message.
void SolicitudMaterial::txtClaveDire_Validar(bool& cancelar, int ultimaTecla)
{
    // Esc steps back to the folio or out of the window: the key is asked for going on.
    if (ultimaTecla == vbKeyEscape || Numero(c.Texto(txtClaveDire)) >= 1) return;
    MsgBox(QStringLiteral("Debe de especificar la CLAVE de la DIRECCION del área solicitante..."), vbInformation,
           kTituloError);
    cancelar = true;
}

// Does the real work of the directorate box once the focus has left: proposes the major account,
// finds out whether there are sub-directorates, opens the following boxes and picks the next one
// to focus.
void SolicitudMaterial::txtClaveDire_LostFocus(int ultimaTecla)
{
    if (ultimaTecla == vbKeyEscape) return;
    try {
        // A request needs its folio before anything else, so the focus returns to the folio box
        // before any query or box change.
        if (Folio() < 1) {
            c.Foco(txtConsecutivo);
            return;
        }
        const qlonglong direccion = Numero(c.Texto(txtClaveDire));
        if (direccion > 0) {
            // A directorate that is found puts its own account over whatever the major account box
            // held. For an unknown one the account box is not touched.
            if (const std::optional<qlonglong> mayor = MuestraDireccion(direccion)) {
                c.FijaTexto(txtCuentaMAYOR, QString::number(*mayor));
                // The change handler is called directly so that the lines' accounts are emptied
                // and the budget is checked for the proposed account. One company, recognised by
                // its name, goes without this step. Wherever the handler leaves the focus, the
                // c.Foco at the end of this method moves it on.
                if (!NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive))
                    txtCuentaMAYOR_Cambio();
                // Keeps the account padded with zeros to the width of the first account level, the
                // form in which the accounting catalogue is searched.
                CuentaMayorRellena = GLOBALES::RellenaCeros(c.Texto(txtCuentaMAYOR),
                                                            gNivelesCuenta.isEmpty() ? 0 : gNivelesCuenta.at(0));
            }
            // Only the existence of a row matters here. It decides both whether the
            // sub-directorate can be chosen as authorising level and whether its box opens; with a
            // directorate key below 1 both keep their earlier state.
            const bool conSubdirecciones =
                !gCnn.execute(QStringLiteral("SELECT SDD_ClaveSubDire FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ?"),
                              {direccion})
                     .eof();
            c.Muestra(Option3(AutorizadaSubdireccion), conSubdirecciones);
            c.Habilita(txtClaveSubDire, conSubdirecciones);
        }
        FiltroSubDireccion();
        GLOBALES::RecuerdaValor(kVentana, QStringLiteral("DirClave"), 1, c.Texto(txtClaveDire));
        c.Habilita(txtClaveDepa, true);
        c.Habilita(TxtSolicitud(0), true);
        // The deliver-to warehouse of a request generated by reorder is fixed, so its box stays
        // closed; txtClaveSubDire_LostFocus repeats the same rule.
        c.Habilita(TxtSolicitud(1), !GeneradaPorReorden);
        c.Habilita(TxtSolicitud(2), true);
        // The box was enabled above only if the directorate has sub-directorates; otherwise the
        // focus skips it and goes straight to the department.
        if (c.Habilitado(txtClaveSubDire))
            c.Foco(txtClaveSubDire);
        else
            c.Foco(txtClaveDepa);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- Sub-directorate ----------------------------------------------------------------------------

void SolicitudMaterial::txtClaveSubDire_GotFocus()
{
    ventana.Pista(QStringLiteral("Clave de la Subdirección del área solicitante, <F3>=Ver catálogo."));
    FiltroSubDireccion();
}

// The sub-directorate is optional: a key below 1 just clears the label, and the focus goes on to
// the department either way.
void SolicitudMaterial::txtClaveSubDire_LostFocus()
{
    try {
        const qlonglong subdireccion = Numero(c.Texto(txtClaveSubDire));
        if (subdireccion > 0) {
            // The lookup uses the directorate and sub-directorate keys together, so the same
            // number under another directorate does not match.
            const db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT SDD_NombreSD, SDD_TitularSD FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ? AND "
                               "SDD_ClaveSubDire = ?"),
                {Numero(c.Texto(txtClaveDire)), subdireccion});
            // A key the directorate does not have is left as typed, without a message.
            if (!rs.eof()) {
                // Replaces a possible -1, which llenaDocumento would store for a request whose box
                // holds no key.
                SubDireccionGuardar = qint32(subdireccion);
                // Name and holder are kept apart from the joined label because llenaDocumento
                // stores them in two separate fields.
                NombreSubdireccion = MenuModulo::NzTexto(rs.value(0));
                TitularSubdireccion = MenuModulo::NzTexto(rs.value(1));
                c.FijaTexto(lblNomTitSubDire, TitularSubdireccion + QStringLiteral(" - ") + NombreSubdireccion);
            }
        } else {
            // Only the label is cleared. The name and holder kept from an earlier key do no harm,
            // since llenaDocumento writes empty texts when the box holds no key.
            c.FijaTexto(lblNomTitSubDire, QString());
        }
        GLOBALES::RecuerdaValor(kVentana, QStringLiteral("SubDirClave"), 1, c.Texto(txtClaveSubDire));
        // The condition is true for boxes 0 and 2 in any case; box 1, the warehouse, opens only
        // when the request does not come from reorder.
        for (int i = 0; i <= 2; ++i)
            c.Habilita(TxtSolicitud(i), i != 1 || !GeneradaPorReorden);
        if (c.Habilitado(txtClaveDepa)) c.Foco(txtClaveDepa);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- Department ---------------------------------------------------------------------------------

void SolicitudMaterial::txtClaveDepa_GotFocus()
{
    ventana.Pista(QStringLiteral("Clave del Departamento o Centro de Costo solicitante, <F3>=Ver catálogo."));
    // The catalogue is narrowed to the chosen directorate. Department 0 is left out because that
    // row describes the directorate itself.
    vs().FiltraCatalogo(txtClaveDepa, QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"),
                        {Numero(c.Texto(txtClaveDire))});
}

void SolicitudMaterial::txtClaveDepa_Validar(bool& cancelar)
{
    // Checks only that a key of 1 or more was typed; the lookup of the department waits for
    // txtClaveDepa_LostFocus.
    if (Numero(c.Texto(txtClaveDepa)) >= 1) return;
    MsgBox(QStringLiteral("Debe de especificar la CLAVE del CENTRO de COSTO..."), vbCritical, kTituloError);
    cancelar = true;
}

void SolicitudMaterial::txtClaveDepa_Cambio()
{
    CambioEnEncabezado();
    // With lines already captured, a new department can make their accounts wrong, so they are
    // checked again. The coupled flag is worked out first, so that the check runs with the value
    // that belongs to the current major account.
    if (Numero(c.Texto(txtClaveDepa)) > 0 && Numero(c.Texto(txtCuentaMAYOR)) > 0 && UltimoRenglonCapturado > 0) {
        CuentaAcoplada = ModContabilidad::EsCuentaAcoplada(c.Texto(txtCuentaMAYOR).trimmed());
        ValidaRenglones();
    }
}

// Names the department, opens the grid and proposes a cost centre built from the department's
// function, directorate and key. A key below 1 skips all of that and is only remembered.
void SolicitudMaterial::txtClaveDepa_LostFocus(int ultimaTeclaDireccion)
{
    if (ultimaTeclaDireccion == vbKeyEscape) return;
    try {
        const qlonglong departamento = Numero(c.Texto(txtClaveDepa));
        if (departamento > 0) {
            const db::Recordset rs =
                gCnn.execute(QStringLiteral("SELECT DYD_NombreDD, DYD_TitularDD, DYD_Funcion FROM GEN_DirecDepa WHERE "
                                            "DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
                             {Numero(c.Texto(txtClaveDire)), departamento});
            if (!rs.eof()) {
                TitularDepartamento = MenuModulo::NzTexto(rs.value(1));
                c.FijaTexto(lblNomTitDepa,
                            TitularDepartamento + QStringLiteral(" - ") + MenuModulo::NzTexto(rs.value(0)));
            }
            // The grid opens as soon as a department is typed, even one the query does not find,
            // but not for a reprint. Setting upCAMBIO has no effect on screen until AplicaBarra
            // hands the bar state over.
            if (!FG.Habilitada() && !Reimpresion) {
                FG.Habilita(true);
                Barra().upCAMBIO = true;
                AplicaBarra();
            }
            // Has to come before the visibility test further down, which asks whether the first
            // cost centre box is shown.
            MuestraCajasCentroCosto();
            // A missing department counts as function 0, and then the cost centre boxes keep their
            // contents.
            const qlonglong funcion = rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(2));
            if (funcion > 0) {
                // The first three segments of the centre are function, directorate and department,
                // each padded to the width of its level. With widths 2, 3 and 3, function 4,
                // directorate 12 and department 7 give 04, 012 and 007. The loop also ends early
                // when there are fewer boxes or fewer defined levels than three.
                const QList<qlonglong> valores{funcion, Numero(c.Texto(txtClaveDire)), departamento};
                for (int i = 0; i < 3 && i < NumCajasCCosto && i < gNivelesCCosto.size(); ++i)
                    c.FijaTexto(txtCentroCOSTO(i), GLOBALES::RellenaCeros(valores.at(i), gNivelesCCosto.at(i)));
                // The centre the department gave is named at once, as one typed box by box is.
                if (Parametros.EMP_EnlaceContable && NumCajasCCosto > 0 && c.Visible(txtCentroCOSTO(0))) {
                    const QString nombre = ModContabilidad::NombreCCosto(CentroCostoEncabezado());
                    // A centre without a name leaves the label as it was rather than blanking it,
                    // because the same label also shows the major account's name.
                    if (!nombre.trimmed().isEmpty()) c.FijaTexto(lblNOMCTAS, nombre);
                }
            }
        }
        GLOBALES::RecuerdaValor(kVentana, QStringLiteral("DepaClave"), 1, c.Texto(txtClaveDepa));
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- Major account --------------------------------------------------------------------------------

void SolicitudMaterial::txtCuentaMAYOR_GotFocus()
{
    // Sends the focus back to the first of the earlier boxes that is still missing: directorate,
    // then department, then warehouse. The account's change handler uses the department and opens
    // the grid, so these boxes have to be filled before it.
    if (Numero(c.Texto(txtClaveDire)) < 1) {
        ui().beep();
        c.Foco(txtClaveDire);
    } else if (Numero(c.Texto(txtClaveDepa)) < 1) {
        ui().beep();
        c.Foco(txtClaveDepa);
    } else if (c.Texto(TxtSolicitud(1)).trimmed().isEmpty()) {
        c.Foco(TxtSolicitud(1));
    } else {
        ventana.Pista(QStringLiteral("Cuenta de Mayor del catálogo de contabilidad."));
    }
}

// Accepts the major account only if the accounting catalogue holds an account that begins with it,
// and shows the name found. Esc leaves the box without any check.
void SolicitudMaterial::txtCuentaMAYOR_Validar(bool& cancelar, int ultimaTecla)
{
    if (ultimaTecla == vbKeyEscape) return;
    const QString valor = c.Texto(txtCuentaMAYOR).trimmed();
    if (valor.isEmpty()) {
        MsgBox(QStringLiteral("Debe de registrar la CUENTA DE MAYOR del catálogo de contabilidad, Verifique..."),
               vbCritical, kTituloError);
        cancelar = true;
        return;
    }
    // With no account levels defined, the typed length itself is the width, so the account is
    // compared as typed.
    const int ancho = gNivelesCuenta.isEmpty() ? int(valor.size()) : gNivelesCuenta.at(0);
    CuentaMayorRellena = GLOBALES::RellenaCeros(valor, ancho);
    // The optional keeps two cases apart: an account that is missing, which is refused, and one
    // that exists with an empty name, which is accepted. The SUBSTR comparison looks at the first
    // ancho characters only, so a detail account that starts with the major account is enough for
    // a match.
    const std::optional<QString> nombre = ModContabilidad::EnConexionContable(
        [&] {
            const db::Recordset rs = gCnnContable.execute(
                QStringLiteral("SELECT CNOM FROM CUENTAS WHERE SUBSTR(CCTAS, 1, ?) = ?"), {ancho, CuentaMayorRellena});
            return rs.eof() ? std::optional<QString>() : std::optional<QString>(MenuModulo::NzTexto(rs.value(0)));
        },
        std::optional<QString>());
    if (!nombre) {
        OmiteActivacion = true;
        MsgBox(QStringLiteral("La CUENTA DE MAYOR no está registrada en el catálogo de contabilidad, Verifique..."),
               vbCritical, kTituloError);
        // The refused account is taken out of the box, so the user starts again from an empty one.
        c.FijaTexto(txtCuentaMAYOR, QString());
        cancelar = true;
        return;
    }
    c.FijaTexto(lblNOMCTAS, *nombre);
}

// Runs in four stages: recompute the coupled flag, empty the accounts and centres of the lines,
// look for a budget, and open the grid. It is called by txtClaveDire_LostFocus as well, when the
// directorate supplies the account.
void SolicitudMaterial::txtCuentaMAYOR_Cambio()
{
    try {
        const QString mayor = c.Texto(txtCuentaMAYOR).trimmed();
        // The rows' accounts hang on the major account: a new one empties them (the coupled flag
        // is all the rows need of it until they are typed again).
        if (Numero(c.Texto(txtClaveDepa)) > 0 && Numero(mayor) > 0)
            CuentaAcoplada = ModContabilidad::EsCuentaAcoplada(mayor);
        // The loading flag is raised so that emptying the cells does not pass for user edits. Its
        // earlier value is put back, not false, because this handler may run while a request is
        // already being loaded.
        const bool antes = CargandoSolicitud;
        CargandoSolicitud = true;
        // Row 0 is the grid's heading. The columns from col.cuenta to col.ultimoCCosto() hold the
        // account and centre segments side by side, so one range covers both; only cells with text
        // are written.
        for (int r = 1; r < FG.Rows(); ++r)
            for (int k = col.cuenta; k <= col.ultimoCCosto(); ++k)
                if (!FG.TextMatrix(r, k).isEmpty()) FG.setTextMatrix(r, k, QString());
        CargandoSolicitud = antes;
        // Called after the flag is back at its earlier value: with the flag still raised it would
        // return at once and the change would go unmarked.
        CambioEnEncabezado();
        QString centro = CentroCostoEncabezado();
        // Both an account and a centre are needed for the budget lookup. Without one of them the
        // focus stays on the account and the grid is not opened from here.
        if (Numero(mayor) <= 0 || centro.isEmpty()) {
            c.Foco(txtCuentaMAYOR);
            return;
        }
        const QString formateado = ModContabilidad::FormateaCCostoSubLinea(mayor, centro, 0);
        // True when the accounting database holds a budget row marked 'S'. Account-only validation
        // searches by the account's beginning; otherwise account and centre must both match, in
        // the table of additional budgets. PatronInicio supplies the patterns, and the ESCAPE
        // character in the SQL must stay the backslash that it writes.
        const bool hay = ModContabilidad::EnConexionContable(
            [&] {
                if (Parametros.EMP_PttosValidarSoloCuenta)
                    return !gCnnContable
                                .execute(QStringLiteral("SELECT PCTAS FROM \"Presupuestos\" WHERE PCTAS LIKE ? ESCAPE "
                                                        "'\\' AND PPREG = 'S'"),
                                         {PatronInicio(mayor)})
                                .eof();
                return !gCnnContable
                            .execute(QStringLiteral("SELECT PCTAS FROM \"Presupuestos Adicionales\" WHERE PCTAS LIKE ? "
                                                    "ESCAPE '\\' AND PCONTAD LIKE ? ESCAPE '\\' AND PPREG = 'S'"),
                                     {PatronInicio(mayor), PatronInicio(formateado)})
                            .eof();
            },
            false);
        // The user is told about a missing budget whatever the settings. Only when the company
        // does not allow requests without budget is the account emptied and the grid left
        // unopened; otherwise capture goes on after the message.
        if (!hay) {
            MsgBox(QStringLiteral("No existe presupuesto para el CENTRO DE COSTO ") + formateado +
                       QStringLiteral(" y la CUENTA ") + CuentaMayorRellena + QStringLiteral(", Verifique..."),
                   vbCritical, QStringLiteral("CENTRO DE COSTO"));
            if (!Parametros.EMP_CapturarSolicitudesSinPresupuesto) {
                c.FijaTexto(txtCuentaMAYOR, QString());
                c.Foco(txtCuentaMAYOR);
                return;
            }
        }
        FG.Habilita(true);
        ventana.FocoARejilla();
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- Cost centre ----------------------------------------------------------------------------------

void SolicitudMaterial::txtCentroCOSTO_Cambio(int i)
{
    CambioEnEncabezado();
    RenglonesCaptura::RecuerdaCentroCosto(kVentana, c, i);
}

// Pads the box, checks the joined centre and, when a complete centre replaces another, offers to
// carry it to the lines. CentroCostoAnterior is what the new code is compared with, so it must
// hold the last complete centre that was accepted.
void SolicitudMaterial::txtCentroCOSTO_Validar(int i, bool& cancelar, int ultimaTecla)
{
    // Unlike in the directorate and account boxes, Esc here cancels the exit.
    if (ultimaTecla == vbKeyEscape) {
        cancelar = true;
        return;
    }
    try {
        const QString caja = txtCentroCOSTO(i);
        const QString texto = c.Texto(caja).trimmed();
        // A box with a defined level is padded to that level's width, and a value of zero empties
        // it: with width 3, 7 becomes 007 and 0 becomes blank. A box beyond the defined levels
        // stays as typed.
        if (i < gNivelesCCosto.size())
            c.FijaTexto(caja, Numero(texto) > 0 ? GLOBALES::RellenaCeros(texto, gNivelesCCosto.at(i)) : QString());
        const QString codigo = CentroCostoEncabezado();
        // Level 0 means that no level of the code was recognised. The focus returns to the first
        // box, since the whole code has to be typed again and not just this segment.
        if (ModContabilidad::NivelMaximo(codigo, ModContabilidad::tipoCCosto) == 0) {
            MsgBox(QStringLiteral("Debe de especificar un CENTRO de COSTO válido."), vbInformation);
            c.Foco(txtCentroCOSTO(0));
            return;
        }
        // The question about the lines is asked only for a centre complete to its last level that
        // differs from an earlier accepted one, and only if there are lines. While the code is
        // still being typed box by box, nothing is asked.
        if (codigo.size() > 1 && ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCCosto) &&
            codigo != CentroCostoAnterior && !CentroCostoAnterior.isEmpty() && !SinRenglones()) {
            // On refusal CentroCostoAnterior keeps its value, so the next attempt to leave with
            // the new code asks again.
            if (!RenglonesCaptura::ConfirmaCambioCentroCosto(CentroCostoAnterior, codigo)) {
                cancelar = true;
                return;
            }
            CambiaCCostoRenglones(codigo);
        }
        // Partial codes are not recorded; otherwise completing the next box would look like a
        // change from one centre to another.
        if (ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCCosto)) CentroCostoAnterior = codigo;
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

void SolicitudMaterial::txtCentroCOSTO_LostFocus(int i)
{
    try {
        RenglonesCaptura::SaleDeCentroCosto(c, i, NumCajasCCosto, kVentana);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

void SolicitudMaterial::CambiaCCostoRenglones(const QString& codigo)
{
    // Nothing to rewrite when centres are not validated or when the grid has no centre columns,
    // which a negative col.ccosto marks.
    if (!Parametros.EMP_PttosValidarCuentayCCosto || col.ccosto < 0) return;
    for (int r = 1; r < FG.Rows(); ++r) {
        // The grid's events are held off while the code is written into the cells, so that this
        // write does not set off the handlers meant for typing.
        OmiteEventosGrid = true;
        MuestraCodigoRenglon(r, codigo, ModContabilidad::tipoCCosto);
        OmiteEventosGrid = false;
        if (ValorCelda(r, col.cantidad).isZero()) break;
    }
}

// Checks the account cells of the captured lines again, through validaRenglon. Without the
// accounting link there is nothing to check them against.
void SolicitudMaterial::ValidaRenglones()
{
    if (!Parametros.EMP_EnlaceContable) return;
    // The cell the user was on is noted here and selected again at the end, whatever the walk does
    // to the selection.
    const int renglon = FG.Row();
    const int columna = FG.Col();
    // One accounting connection for the whole walk, not one per lookup (opening it clears the
    // keep-open flag: the flag goes on after).
    const bool permanente = gConexionContablePermanente;
    try {
        ModContabilidad::AbreConexionContable();
        gConexionContablePermanente = true;
        for (int r = 1; r <= UltimoRenglonCapturado && r < FG.Rows(); ++r) {
            // Column 0 holds the product code; a line without one is not a captured line and is
            // passed over.
            if (FG.TextMatrix(r, 0).trimmed().isEmpty()) continue;
            // Goes one column past the last account segment, but stops short of the total column.
            for (int k = col.cuenta; k <= col.ultimaCuenta() + 1 && k < col.total; ++k)
                validaRenglon(r, k, FG.TextMatrix(r, k));
        }
    } catch (const std::exception& e) {
        ReportaError(e);
    }
    // Stands after the catch, so a failure in the walk also gets here. The keep-open flag gets its
    // earlier value before the close call, which would otherwise find it raised by this walk.
    gConexionContablePermanente = permanente;
    ModContabilidad::CierraConexionContable();
    FG.Select(renglon, columna);
}

// ---- Supplier ---------------------------------------------------------------------------------------

void SolicitudMaterial::txtClavePROVEEDOR_Validar(bool& cancelar)
{
    // OmiteProveedor lets one event pass without a message. A refusal below raises it, and
    // whichever of this handler and txtClavePROVEEDOR_LostFocus runs next lowers it, so the user
    // is not told twice about the same empty box.
    if (OmiteProveedor) {
        OmiteProveedor = false;
        return;
    }
    if (Numero(c.Texto(txtClavePROVEEDOR)) >= 1) return;
    OmiteProveedor = true;
    MsgBox(QStringLiteral("Debe de especificar la CLAVE del PROVEEDOR...."), vbCritical, kTituloError);
    cancelar = true;
}

void SolicitudMaterial::txtClavePROVEEDOR_LostFocus(int ultimaTecla)
{
    if (ultimaTecla == vbKeyEscape) return;
    if (OmiteProveedor) {
        OmiteProveedor = false;
        return;
    }
    if (Numero(c.Texto(txtClavePROVEEDOR)) >= 1) return;
    MsgBox(QStringLiteral("Debe de especificar la CLAVE del PROVEEDOR...."), vbCritical, kTituloError);
    // Leaving can no longer be cancelled at this point, so the focus is sent back to the box
    // instead.
    c.Foco(txtClavePROVEEDOR);
}

// ---- Deliver-to, observations, dates, purchasing boxes ----------------------------------------------

void SolicitudMaterial::TxtSolicitud_GotFocus(int i)
{
    // The hints follow the index of TxtSolicitud, so their order must match the boxes. An index
    // outside the list gives an empty hint.
    static const QStringList pistas{
        QStringLiteral("Fecha de elaboración de la solicitud (DD/MM/AAAA)."),
        QStringLiteral("Clave del almacén en el que se entregará lo solicitado, <F3>=Ver catálogo."),
        QStringLiteral("Observaciones de la solicitud."),
        QStringLiteral("Fecha de recepción en Compras."),
        QStringLiteral("Hora de recepción en Compras."),
        QStringLiteral("Persona de Compras que recibió la solicitud.")};
    ventana.Pista(pistas.value(i));
    // Every box of this group except the date of elaboration, box 0, needs the department first.
    if (i > 0 && Numero(c.Texto(txtClaveDepa)) < 1) {
        ui().beep();
        c.Foco(txtClaveDepa);
        return;
    }
    // The warehouse comes before the observations, but only if its box is open: when it is closed,
    // as for a reorder request, sending the focus there would leave the user with nothing to type.
    if (i == 2 && c.Texto(TxtSolicitud(1)).trimmed().isEmpty() && c.Habilitado(TxtSolicitud(1))) {
        c.Foco(TxtSolicitud(1));
        return;
    }
    if (i >= 3 && c.Texto(TxtSolicitud(1)).trimmed().size() < 1) {
        MsgBox(QStringLiteral("Debe de especificar en donde se entregara lo solicitado..."), vbCritical, kTituloError);
        c.Foco(TxtSolicitud(1));
    }
}

void SolicitudMaterial::TxtSolicitud_Cambio(int i)
{
    CambioEnEncabezado();
    if (i != 1) return;
    const QString texto = c.Texto(TxtSolicitud(1)).trimmed();
    // The grid opens and closes with the text of the warehouse box. Any text opens it: whether the
    // key exists only affects the name shown.
    FG.Habilita(!texto.isEmpty());
    try {
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {Numero(texto)});
        // A request generated by reorder keeps the warehouse name it already shows. For the
        // others, an unknown key clears the name.
        if (!GeneradaPorReorden) c.FijaTexto(lblNombreAlmacen, rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)));
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

void SolicitudMaterial::TxtSolicitud_Validar(int i, bool& cancelar)
{
    if (i == 0) {
        // For a new request in purchasing mode the capture date follows the date of elaboration,
        // so the comparison below then finds two equal dates and cannot refuse.
        if (gModoCompras && EsNueva()) c.FijaTexto(lblFechaCaptura, c.Texto(TxtSolicitud(0)));
        const QDate elaboracion = fechaDeTexto(c.Texto(TxtSolicitud(0)));
        const QDate captura = fechaDeTexto(c.Texto(lblFechaCaptura));
        // Refuses only when both texts read as dates and elaboration is the later one; equal dates
        // are accepted. An unreadable date passes here, and fechaDocumento puts today's date in
        // its place when the request is saved.
        if (elaboracion.isValid() && captura.isValid() && elaboracion > captura) {
            MsgBox(QStringLiteral("La FECHA de ELABORACION no puede ser mayor a la de captura..."), vbCritical,
                   kTituloError);
            cancelar = true;
        }
    } else if (i == 1 && c.Texto(TxtSolicitud(1)).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe de especificar en donde se entregara lo solicitado..."), vbCritical, kTituloError);
        cancelar = true;
    }
}

// ---- Use-in destination ------------------------------------------------------------------------------

void SolicitudMaterial::stxtCES_Validar(bool& cancelar)
{
    const qlonglong clave = Numero(c.Texto(stxtCES1));
    if (clave <= 0) {
        MsgBox(QStringLiteral("Debe especificar [Para uso en:]  "), vbInformation,
               QStringLiteral("Valida para Uso en "));
        c.Foco(stxtCES1);
        return;
    }
    try {
        // Warehouse users do not see the workshops' destinations.
        const QString sql = gAlmacenUsuario >= 2
                                ? QStringLiteral("SELECT TOD_Clave, TOD_Descripcion, TOD_Direccion FROM "
                                                 "INV_TipoOrigenDestino WHERE TOD_Ubicacion <> 'TALLERES' AND "
                                                 "TOD_Clave = ?")
                                : QStringLiteral("SELECT TOD_Clave, TOD_Descripcion, TOD_Direccion FROM "
                                                 "INV_TipoOrigenDestino WHERE TOD_Clave = ?");
        const db::Recordset rs = gCnn.execute(sql, {clave});
        if (rs.eof()) {
            MsgBox(QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no existe o es incorrecto!!  "
                                  "favor de corregir "),
                   vbInformation);
            c.Foco(stxtCES1);
            cancelar = true;
            return;
        }
        // The description is shown before the directorate is compared, so on a mismatch the user
        // still sees which destination was typed.
        c.FijaTexto(slblCES1, MenuModulo::NzTexto(rs.value(1)));
        // Directorate 0 marks a destination tied to none, which fits every request; any other
        // value must equal the directorate in the header.
        const qlonglong direccion = MenuModulo::NzLargo(rs.value(2));
        if (direccion != 0 && direccion != Numero(c.Texto(txtClaveDire))) {
            MsgBox(QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no pertenece a la Dirección "
                                  "indicada, favor de corregir "),
                   vbInformation);
            c.Foco(stxtCES1);
            cancelar = true;
        }
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
