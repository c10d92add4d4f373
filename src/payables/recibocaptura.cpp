// The official receipt window's logic: opening, the blank and loaded receipt, the header boxes and
// the capture modes, navigation, and the save, cancellation and change of a stored receipt.
// The grids' rules are in recibocaptura_rejillas.cpp.
#include "payables/recibocaptura.h"

#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/db/connection.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/claveautorizacion.h"
#include "payables/impresion_recibo.h"

namespace talvero {

using namespace rof;
using Recibos::Foco;

namespace {
// Shown by Carga when the company has no accounting database named, the one condition that keeps
// the window from opening.
const QString kSinContabilidad = QStringLiteral(
    "NO EXISTE el registro de CONTABILIDAD o no se ha definido la BASE DE DATOS de Brelith, entre a DATOS GENERALES - "
    "EMPRESA y registre la base de datos...");
} // namespace

// The base class takes the budget grid and the general window's table of differences; marco_ runs
// the invoice grid beside it. Both lambdas hold the window by reference, so the window must
// outlive this object.
CapturaRecibo::CapturaRecibo(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaRecibo& v)
    : CapturaReciboOficial(controles, rejilla, v, DiferenciasCaptura::General()),
      marco_(
          controles, [&v]() -> RejillaDocumento& { return v.Facturas(); }, DiferenciasFacturas(), kTitulo,
          [&v] { v.FocoAFacturas(); })
{
}

// The unchecked cast holds because the constructor accepts only a VentanaRecibo and hands that
// same object to the base class.
VentanaRecibo& CapturaRecibo::vr() const
{
    return static_cast<VentanaRecibo&>(ventana);
}

// Returns an invalid QDate when the box is empty or its text is not a real dd/MM/yyyy date
// (31/02/2024, for instance), so callers test isValid() before relying on it.
QDate CapturaRecibo::Fecha() const
{
    return QDate::fromString(c.Texto(txtDato(dFecha)).trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The type is found by comparing the combo's trimmed text with the names in TiposRecibo, the same
// names LimpiaRecibo and MuestraRecibo write there. A text that matches none counts as type 1.
int CapturaRecibo::TipoActual() const
{
    const QString nombre = c.Texto(cboTipo).trimmed();
    for (const Recibos::TipoRecibo& t : Recibos::TiposRecibo())
        if (nombre == QString::fromUtf8(t.nombre)) return t.clave;
    return 1;
}

// ---- Opening -------------------------------------------------------------------------------------

bool CapturaRecibo::Carga()
{
    // The mode flags are reset before the first check, so even an opening that is refused leaves
    // no state from an earlier receipt. The connection and the grid columns come next, and Alta
    // runs last, once both are in place.
    EstatusRecibo.clear();
    CambioEjercido = false;
    EsAlta = false;
    if (Parametros.EMP_DBaseContableCta.trimmed().isEmpty()) {
        MsgBox(kSinContabilidad, vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // The accounting connection stays open while the window is shown: every line's figures,
    // names and checks read the accounting database, and opening it again for each read would
    // cost more than the reads themselves.
    const bool permanenteAntes = gConexionContablePermanente;
    ModContabilidad::AbreConexionContable();
    // The flag's earlier value is saved only the first time the connection is held. Without the
    // conexionRetenida_ test, a second Carga would save the true set here as if it were the
    // earlier value, and Descarga would then leave the connection permanent.
    if (gCnnContable.isOpen() && !conexionRetenida_) {
        conexionRetenida_ = true;
        permanenteAntes_ = permanenteAntes;
        gConexionContablePermanente = true;
    }
    Recibos::PreparaDocumento(Documento, gCnn);
    c.Muestra(cmdFacturas, Parametros.PAR_CapturaFacturas);
    const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
    // An empty mask is reported but does not stop the opening: no account boxes are created here,
    // and Carga still goes on and returns true.
    if (mascara.isEmpty()) {
        MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"), vbCritical,
               kTitulo);
    } else {
        vr().CreaCajasCuenta(mascara);
    }
    preparaRejillas();
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    Alta();
    return true;
}

// Undoes what Carga held. The flag goes back to its earlier value before the close is asked for,
// so the close runs under the setting that ruled before this window. With no connection held, only
// the folio is released.
void CapturaRecibo::Descarga()
{
    LiberaFolio(GLOBALES::folio::ReciboOficial);
    if (conexionRetenida_) {
        conexionRetenida_ = false;
        gConexionContablePermanente = permanenteAntes_;
        ModContabilidad::CierraConexionContable();
    }
}

// The budget grid: one column per account segment, one per cost-centre segment, goal and activity
// with goals, then the five figures; the withholding grid: the account segments and the amount.
void CapturaRecibo::preparaRejillas()
{
    // Column positions depend on the company's account structure, so code must use these members
    // and not fixed numbers. With A = 4, C = 2 and goals in use, the account takes columns 0 to 3,
    // the cost centre 4 and 5, goal 6, activity 7, and the figures 8 to 12, 13 columns in all.
    // Without goals the figures start at 6.
    A = int(gNivelesCuenta.size());
    C = int(gNivelesCCosto.size());
    int col = A + C;
    // The value -1 means the company does not use goals; loading and reading a line test colMeta
    // >= 0 before touching either column.
    colMeta = colActividad = -1;
    if (Parametros.EMP_UsaMetas) {
        colMeta = col++;
        colActividad = col++;
    }
    colAsignado = col++;
    colEjercido = col++;
    colComprometido = col++;
    colImporte = col++;
    colSaldo = col++;
    FG.setCols(col);
    int usado = 0;
    // Narrow segments get the short heading: a level 1 of two characters reads "N1", one of three
    // reads "Niv 1".
    auto titulo = [](int nivel, int largo) {
        return largo > 2 ? QStringLiteral("Niv %1").arg(nivel) : QStringLiteral("N%1").arg(nivel);
    };
    for (int i = 0; i < A; ++i) {
        FG.setTextMatrix(0, i, QStringLiteral("Cta ") + titulo(i + 1, gNivelesCuenta.at(i)));
        // Width grows by 180 twips per character with a floor of 540, so segments of one to three
        // characters share the same width and one of four takes 720.
        FG.setColWidth(i, std::max(180 * gNivelesCuenta.at(i), 540));
        FG.setColMaxLength(i, gNivelesCuenta.at(i));
        usado += FG.ColWidth(i);
    }
    // The cost-centre group's name by its number of segments, in front of each level's heading.
    const QString grupoCC = C == 1   ? QStringLiteral("C.C. ")
                            : C == 2 ? QStringLiteral("C.Costo ")
                                     : QStringLiteral("Centro de Costo ");
    for (int i = 0; i < C; ++i) {
        FG.setTextMatrix(0, A + i, grupoCC + titulo(i + 1, gNivelesCCosto.at(i)));
        FG.setColWidth(A + i, std::max(230 * gNivelesCCosto.at(i), 600));
        FG.setColMaxLength(A + i, gNivelesCCosto.at(i));
        // In the account-only layout the cost-centre columns are hidden, not removed, so A + C and
        // the positions after it stay valid. Their width is then left out of usado, which gives
        // the space to the figures.
        FG.setColHidden(A + i, Parametros.EMP_PttosValidarSoloCuenta);
        if (!Parametros.EMP_PttosValidarSoloCuenta) usado += FG.ColWidth(A + i);
    }
    c.Muestra(lblMeta, colMeta >= 0);
    c.Muestra(lblActividad, colMeta >= 0);
    if (colMeta >= 0) {
        FG.setTextMatrix(0, colMeta, QStringLiteral("Meta"));
        FG.setTextMatrix(0, colActividad, QStringLiteral("Act."));
        FG.setColWidth(colMeta, 540);
        FG.setColWidth(colActividad, 540);
        usado += 1080;
    }
    // The five figures share what the keys leave, after 500 twips are held back. With a grid of
    // 15000 and 4500 used, each gets (15000 - 500 - 4500) / 5 = 2000; the floor of 1000 keeps them
    // readable when there are many segments.
    const int ancho = std::max(1000, (FG.AnchoTwips() - 500 - usado) / 5);
    const char* figuras[] = {"Asignado", "Ejercido", "Comprometido", "Importe", "Saldo"};
    for (int i = 0; i < 5; ++i) {
        FG.setTextMatrix(0, colAsignado + i, QString::fromLatin1(figuras[i]));
        FG.setColWidth(colAsignado + i, ancho);
        // Importe is the one figure the clerk types; the other four are locked and filled by the
        // program.
        if (colAsignado + i != colImporte) FG.setColLocked(colAsignado + i, true);
    }
    FG.setAllowUserDelete(true);

    RejillaDocumento& r = vr().Retenciones();
    r.setCols(A + 1);
    for (int i = 0; i < A; ++i) {
        r.setTextMatrix(0, i, QStringLiteral("Cta ") + titulo(i + 1, gNivelesCuenta.at(i)));
        r.setColWidth(i, std::max(180 * gNivelesCuenta.at(i), 540));
        r.setColMaxLength(i, gNivelesCuenta.at(i));
    }
    // The withholding grid has no cost centre, so its amount comes right after the A account
    // segments, at column A.
    colImporteRet = A;
    r.setTextMatrix(0, A, QStringLiteral("Importe"));
    r.setColWidth(A, ancho);
    r.setAllowUserDelete(true);
}

// ---- Blank receipt --------------------------------------------------------------------------------

void CapturaRecibo::LimpiaRecibo()
{
    // While Cargando is set, txtDato_Sale and txtImporteIVA_Sale return at once, so the values
    // written here are not taken for the clerk's typing, and no check or total is set off halfway
    // through the clearing.
    Cargando = true;
    for (int i = dReferencia; i <= dBeneficiario; ++i) {
        c.FijaTexto(txtDato(i), QString());
        c.Habilita(txtDato(i), true);
    }
    // The blank name is one space, the same value txtDato_Sale puts back when the name is left
    // empty. Tests on this box trim it first, so the space still counts as not filled in.
    c.FijaTexto(txtDato(dNombre), QStringLiteral(" "));
    // The policy boxes belong to the exercise of a receipt, so a blank one starts with them empty
    // and disabled.
    for (int i : {dPoliza, dTipoPol, dFechaEjercido}) {
        c.FijaTexto(txtDato(i), QString());
        c.Habilita(txtDato(i), false);
    }
    c.Habilita(cboTipo, true);
    c.FijaTexto(cboTipo, QString::fromUtf8(Recibos::TiposRecibo().first().nombre));
    c.Muestra(cmdRetenciones, false);
    c.Muestra(fraRetenciones, false);
    for (CampoCuenta campo : {CampoCuenta::Proveedor, CampoCuenta::XComprobar, CampoCuenta::IVA}) {
        vr().MuestraCuenta(campo, QString());
        vr().HabilitaCuenta(campo, true);
    }
    // The accounts to be verified start hidden; cboTipo_Validar and MuestraRecibo show them when
    // the receipt's type has porComprobar.
    vr().MuestraCajasCuenta(CampoCuenta::XComprobar, false);
    c.Muestra(lblTitGastosXComprobar, false);
    c.Muestra(lblGastosXComprobar, false);
    const bool iva = Parametros.PAR_SepararIVA;
    vr().MuestraCajasCuenta(CampoCuenta::IVA, iva);
    for (const QString& n : {lblTitCtaIVA, lblCuentaIVA, lblTitImporteIVA, txtImporteIVA})
        c.Muestra(n, iva);
    // The zero matters even when the VAT controls are hidden, because CalculaTotalRecibo adds this
    // box whatever the company's setting.
    c.FijaTexto(txtImporteIVA, QStringLiteral("0"));
    c.Habilita(txtImporteIVA, true);
    for (const QString& n : {lblCuentaProveedor, lblGastosXComprobar, lblCuentaIVA, lblTotalRet, lblTotal, lblTipo,
                             lblCuentaCentroCosto, lblMeta, lblActividad, lblCuentaRet, lblNombreDirectorio})
        c.FijaTexto(n, QString());
    c.FijaTexto(lblTotalFac, QStringLiteral("0.00"));
    c.Marca(chkEjercer, false);
    c.Habilita(chkEjercer, false);

    RejillaDocumento& ret = vr().Retenciones();
    VaciaRenglones(ret);
    // The extra row is the heading, row 0, which is why the loops over these grids start at 1.
    ret.setRows(Recibos::kRetencionesIniciales + 1);
    ret.Habilita(true);
    ret.setEditable(true);
    ret.Select(1, 0);
    RejillaDocumento& fac = vr().Facturas();
    // Cutting the grid down to its heading first discards the old invoices; going straight to two
    // rows would keep the first one. The new row then starts with its XML and PDF marks at 0.
    fac.setRows(1);
    fac.setRows(2);
    fac.setTextMatrix(1, fXML, QStringLiteral("0"));
    fac.setTextMatrix(1, fPDF, QStringLiteral("0"));
    fac.Habilita(true);
    fac.setEditable(true);
    c.Muestra(fraFacturas, false);
    c.Habilita(btnIMPRIMIR, false);
    LimpiaComun(Recibos::kRenglonesIniciales, 0);
    ReciboEliminado = false;
    EstatusRecibo.clear();
    FechaAlEntrar.reset();
    Cargando = false;
}

// Switches the header, the account boxes and the three grids between typing and reading. The
// budget grid is always enabled here, even for reading, and only its editing follows the argument;
// a caller that wants it disabled must do so afterwards, as MuestraRecibo does.
void CapturaRecibo::HabilitaCaptura(bool habilita)
{
    for (int i = dReferencia; i <= dBeneficiario; ++i)
        c.Habilita(txtDato(i), habilita);
    c.Habilita(cboTipo, habilita);
    c.Habilita(cmdRetenciones, habilita);
    c.Habilita(txtImporteIVA, habilita);
    for (CampoCuenta campo : {CampoCuenta::Proveedor, CampoCuenta::XComprobar, CampoCuenta::IVA})
        vr().HabilitaCuenta(campo, habilita);
    FG.Habilita(true);
    FG.setEditable(habilita);
    vr().Retenciones().setEditable(habilita);
    vr().Facturas().setEditable(habilita);
}

// ---- Loaded receipt -------------------------------------------------------------------------------

bool CapturaRecibo::MuestraRecibo(qint32 folio, const QString& referencia)
{
    // The receipt is read before anything on screen is touched, so when none is found the method
    // returns false and what the clerk has typed stays as it was.
    ventana.Ocupado(true);
    const std::optional<Recibos::DatosRecibo> leido = Recibos::CargaRecibo(gCnn, folio, referencia);
    ventana.Ocupado(false);
    if (!leido) return false;
    // A search by reference that finds a receipt means the reference is already taken. After the
    // notice the receipt is loaded again by its folio; the empty reference passed in that second
    // call keeps it from entering this branch again.
    if (!referencia.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("La referencia ya ha sido incluida en un documento"), vbInformation, kTitulo);
        c.FijaTexto(txtFolio, QString::number(leido->folio));
        return MuestraRecibo(leido->folio, QString());
    }
    LimpiaRecibo();
    // LimpiaRecibo sets Cargando back to false when it ends, so it has to be raised again before
    // the stored values are written.
    Cargando = true;
    const Recibos::DatosRecibo& r = *leido;
    MuestraEncabezado(r, r.referencia.trimmed());
    EstatusRecibo = r.estatus.trimmed();
    c.FijaTexto(cboTipo, QString::fromUtf8(Recibos::Tipo(r.tipo).nombre));
    vr().MuestraCuenta(CampoCuenta::Proveedor, r.cuentaProv.trimmed());
    c.FijaTexto(lblCuentaProveedor, ModContabilidad::NombreCuenta(r.cuentaProv.trimmed()));
    const bool porComprobar = Recibos::Tipo(r.tipo).porComprobar;
    vr().MuestraCajasCuenta(CampoCuenta::XComprobar, porComprobar);
    c.Muestra(lblTitGastosXComprobar, porComprobar);
    c.Muestra(lblGastosXComprobar, porComprobar);
    if (porComprobar) {
        vr().MuestraCuenta(CampoCuenta::XComprobar, r.cuentaXComprobar.trimmed());
        c.FijaTexto(lblGastosXComprobar, ModContabilidad::NombreCuenta(r.cuentaXComprobar.trimmed()));
    }
    if (Parametros.PAR_SepararIVA) {
        vr().MuestraCuenta(CampoCuenta::IVA, r.cuentaIVA.trimmed());
        c.FijaTexto(lblCuentaIVA, ModContabilidad::NombreCuenta(r.cuentaIVA.trimmed()));
        c.FijaTexto(txtImporteIVA, Recibos::TextoTotal(r.importeIVA));
    }
    c.Habilita(btnIMPRIMIR, true);
    muestraNombreTipo();

    // Two rows more than the lines: the heading and a blank row at the end, so 12 lines need 14
    // rows. The grid only grows here, since LimpiaRecibo has already set its initial size.
    if (FG.Rows() < r.renglones.size() + 2) FG.setRows(int(r.renglones.size()) + 2);
    for (int i = 0; i < r.renglones.size(); ++i) {
        const Recibos::RenglonRecibo& l = r.renglones.at(i);
        const int fila = i + 1;
        // The stored account is one code; it is spread over the segment columns from column 0, and
        // the cost centre likewise from column A.
        ModContabilidad::MuestraCodigoEnGrid(FG, l.cuenta.trimmed(), fila, 0, ModContabilidad::tipoCuenta);
        if (C > 0) ModContabilidad::MuestraCodigoEnGrid(FG, l.ccosto.trimmed(), fila, A, ModContabilidad::tipoCCosto);
        if (colMeta >= 0) {
            // A goal or activity of zero means none and is shown as an empty cell.
            FG.setTextMatrix(fila, colMeta, l.meta ? QString::number(l.meta) : QString());
            FG.setTextMatrix(fila, colActividad, l.actividad ? QString::number(l.actividad) : QString());
        }
        MuestraCifras(fila, colAsignado, l);
    }
    // The stored withholdings are shown too, so a clerk sees what the total deducts.
    RejillaDocumento& ret = vr().Retenciones();
    if (ret.Rows() < r.retenciones.size() + 2) ret.setRows(int(r.retenciones.size()) + 2);
    for (int i = 0; i < r.retenciones.size(); ++i) {
        ModContabilidad::MuestraCodigoEnGrid(ret, r.retenciones.at(i).cuenta.trimmed(), i + 1, 0,
                                             ModContabilidad::tipoCuenta);
        ret.setTextMatrix(i + 1, colImporteRet, Recibos::TextoTotal(r.retenciones.at(i).importe));
    }
    c.FijaTexto(lblTotalRet, Recibos::TextoTotal(Recibos::SumaRetenciones(r.retenciones)));
    c.Muestra(cmdRetenciones, Recibos::Tipo(r.tipo).retenciones);
    // Runs only after the folio, the VAT and the line amounts are on screen, because the total is
    // worked out from all three.
    CalculaTotalRecibo();

    RejillaDocumento& fac = vr().Facturas();
    fac.setRows(1);
    // At least one row stays under the heading, even for a receipt without invoices.
    fac.setRows(std::max(2, int(r.facturas.size()) + 1));
    for (int i = 0; i < r.facturas.size(); ++i)
        MuestraFactura(i + 1, r.facturas.at(i));
    TotalFacturas();

    HabilitaCaptura(false);
    // Must follow HabilitaCaptura, which enables this grid whatever its argument; in the opposite
    // order the loaded lines would stay enabled.
    FG.Habilita(false);
    // Saving is offered on a loaded receipt only when its status is blank.
    Barra().upGUARDAR = !r.estatus.trimmed().isEmpty() ? false : true;
    Barra().btnDEFAULT = 9; // Otro
    AplicaBarra();
    HuboCambios = false;
    Cargando = false;
    return true;
}

// Total of a loaded receipt: line amounts plus VAT, less the withholdings stored under the folio,
// not those in the grid. Lines of 1000 and 500 with VAT of 80 and withholdings of 100 give 1480.
void CapturaRecibo::CalculaTotalRecibo()
{
    Decimal suma;
    for (int r = 1; r < FG.Rows(); ++r) {
        // The sum stops at the first row with a blank amount, so amounts below a gap would not be
        // counted; MuestraRecibo fills the rows without gaps.
        if (FG.TextMatrix(r, colImporte).trimmed().isEmpty()) break;
        suma += celda(r, colImporte);
    }
    suma += GLOBALES::ValorMoneda(c.Texto(txtImporteIVA));
    suma -= Recibos::RetencionesGuardadas(gCnn, Folio());
    c.FijaTexto(lblTotal, Recibos::TextoCifra(suma));
}

namespace {

// A numeric box counts as filled only above zero, so a folio of "0" is still missing; a text box
// needs something other than spaces.
bool capturado(const ControlesDocumento& c, const QString& control, bool numerico)
{
    const QString t = c.Texto(control).trimmed();
    return numerico ? MenuModulo::ValLargo(t) > 0 : !t.isEmpty();
}

} // namespace

// Besides answering, it sends the focus to the control that is missing, so a caller that gets
// false should leave the focus alone.
bool CapturaRecibo::CampoCapturado(const QString& control, bool numerico)
{
    const bool hay = capturado(c, control, numerico);
    if (!hay) c.Foco(control);
    return hay;
}

// The header is filled in order: the reference opens once there is a folio, and each box from
// dUnidad to dBeneficiario once the one before it has text. Other boxes are not held back by this
// rule. Unlike CampoCapturado, it never moves the focus.
bool CapturaRecibo::CajaAbierta(int i) const
{
    if (i == dReferencia) return capturado(c, txtFolio, true);
    if (i >= dUnidad && i <= dBeneficiario) return capturado(c, txtDato(i - 1), false);
    return true;
}

// The lines open as soon as the date box has text; whether that text is a valid date is checked by
// saleDeFecha when the box is left.
bool CapturaRecibo::RejillaAbierta() const
{
    return capturado(c, txtDato(dFecha), false);
}

// ---- Header boxes ---------------------------------------------------------------------------------

void CapturaRecibo::txtDato_GotFocus(int i)
{
    ventana.Pista(QString());
    if (i == dReferencia) {
        ventana.Pista(QStringLiteral("Capturar Recibo Oficiales Anteriores <F9>, Saldos Iniciales <F8>"));
        // The answer is not needed here: the call is made for its effect of sending the focus to
        // the folio when that is still missing.
        CampoCapturado(txtFolio, true);
    }
    if (i == dFecha) {
        const QDate f = Fecha();
        // Keeps the date as it was on entry, for saleDeFecha to compare with. With no valid date
        // there is nothing to compare, so the first date typed does not bring up the question
        // about erasing the lines.
        FechaAlEntrar = f.isValid() ? std::optional<QDate>(f) : std::nullopt;
    }
}

// Checks the box being left and returns false when the focus has been sent elsewhere and the exit
// must not go on. The box before it is checked first, so a value is not examined while an earlier
// one is missing.
bool CapturaRecibo::txtDato_Sale(int i)
{
    if (Cargando) return true;
    if (i == dReferencia) {
        if (!CampoCapturado(txtFolio, true)) return false;
    } else if (i >= dUnidad && i <= dBeneficiario) {
        if (!CampoCapturado(txtDato(i - 1), false)) return false;
    }
    HuboCambios = true;
    switch (i) {
    case dReferencia: {
        const QString ref = c.Texto(txtDato(dReferencia)).trimmed();
        // Looks for a receipt that already has this reference, only while a new one is typed and
        // is not being exercised. If found, MuestraRecibo replaces the typed data with the stored
        // receipt.
        if (!ref.isEmpty() && EsAlta && !c.Marcado(chkEjercer)) MuestraRecibo(0, ref);
        break;
    }
    case dNombre: {
        // A blank name sends the clerk on to the date. A name that is filled in also becomes the
        // beneficiary, but only if that box is empty, so one already typed is kept.
        if (c.Texto(txtDato(dNombre)).trimmed().isEmpty()) {
            c.FijaTexto(txtDato(dNombre), QStringLiteral(" "));
            c.Foco(txtDato(dFecha));
        } else if (c.Texto(txtDato(dBeneficiario)).trimmed().isEmpty()) {
            c.FijaTexto(txtDato(dBeneficiario), c.Texto(txtDato(dNombre)).trimmed());
        }
        break;
    }
    case dFecha:
        if (!saleDeFecha()) return false;
        break;
    case dTipoPol: {
        if (c.Texto(txtDato(dTipoPol)).trimmed().isEmpty()) c.FijaTexto(txtDato(dTipoPol), QStringLiteral("D"));
        muestraNombreTipo();
        break;
    }
    case dFechaEjercido: {
        // The number, type and date identify the policy together, so they are checked once, on
        // leaving the date of exercise.
        const qint32 numero = MenuModulo::ValLargo(c.Texto(txtDato(dPoliza)).trimmed());
        const QString tipo = c.Texto(txtDato(dTipoPol)).trimmed();
        const QDate f = QDate::fromString(c.Texto(txtDato(dFechaEjercido)).trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!CompruebaPolizaEjercida(numero, tipo, f)) return false;
        break;
    }
    default:
        break;
    }
    return true;
}

// The date left: a wrong one is refused; a changed one empties the lines, when the clerk agrees,
// or goes back to the one it was.
bool CapturaRecibo::saleDeFecha()
{
    const QString texto = c.Texto(txtDato(dFecha)).trimmed();
    QDate f = Fecha();
    // An empty date passes this test, but if there was a valid one on entry, clearing it still
    // counts as a change below and the question is asked.
    if (!texto.isEmpty() && !f.isValid()) {
        MsgBox(QStringLiteral("Fecha incorrecta, capture la fecha como DD/MM/AAAA"), vbInformation, kTitulo);
        c.Foco(txtDato(dFecha));
        return false;
    }
    if (FechaAlEntrar && f != *FechaAlEntrar) {
        if (MsgBox(QStringLiteral("Esta cambiando la fecha, se borraran todos los detalles. ¿Desea continuar?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, kTitulo) == vbYes) {
            for (int r = 1; r < FG.Rows(); ++r) {
                for (int col = 0; col < A + C; ++col)
                    FG.setTextMatrix(r, col, QString());
                for (int col = colAsignado; col <= colSaldo; ++col)
                    FG.setTextMatrix(r, col, QString());
            }
            calculaTotal(true);
        } else {
            // No is the default answer, and it puts back the date the lines were entered under.
            c.FijaTexto(txtDato(dFecha), FechaRecibo(*FechaAlEntrar));
        }
    }
    // The date now accepted becomes the one to compare with, so leaving the box again without a
    // change does not repeat the question.
    FechaAlEntrar = Fecha().isValid() ? std::optional<QDate>(Fecha()) : std::nullopt;
    return true;
}

// The type is looked up in capitals, so "d" finds the same name as "D". An empty or unregistered
// type leaves the label as it was.
void CapturaRecibo::muestraNombreTipo()
{
    const QString tipo = c.Texto(txtDato(dTipoPol)).trimmed().toUpper();
    if (tipo.isEmpty()) return;
    const std::optional<QString> nombre = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), tipo);
    if (nombre) c.FijaTexto(lblTipo, *nombre);
}

// Adapts the window to the type chosen: the accounts to be verified and the withholdings are shown
// only for types that have them. The VAT account is emptied on each validation, whatever the type,
// and the total is worked out again at the end.
void CapturaRecibo::cboTipo_Validar()
{
    const Recibos::TipoRecibo& t = Recibos::Tipo(TipoActual());
    if (!t.porComprobar) vr().MuestraCuenta(CampoCuenta::XComprobar, QString());
    vr().MuestraCajasCuenta(CampoCuenta::XComprobar, t.porComprobar);
    c.Muestra(lblTitGastosXComprobar, t.porComprobar);
    c.Muestra(lblGastosXComprobar, t.porComprobar);
    c.Muestra(cmdRetenciones, t.retenciones);
    c.Habilita(cmdRetenciones, t.retenciones);
    if (!t.retenciones) c.Muestra(fraRetenciones, false);
    vr().MuestraCuenta(CampoCuenta::IVA, QString());
    vr().MuestraCajasCuenta(CampoCuenta::IVA, Parametros.PAR_SepararIVA);
    c.FijaTexto(lblCuentaIVA, QString());
    calculaTotal(true);
}

// Applies only to a new receipt. The amount is rewritten in the common format before the total is
// refreshed; the previous-year and initial-balance modes pass false to that calculation.
void CapturaRecibo::txtImporteIVA_Sale()
{
    if (Cargando || !EsAlta) return;
    c.FijaTexto(txtImporteIVA, Recibos::TextoTotal(GLOBALES::ValorMoneda(c.Texto(txtImporteIVA))));
    calculaTotal(!ModoAnterior && !ModoSaldosIniciales);
}

QString CapturaRecibo::NombreDeCuenta(const QString& cuenta) const
{
    return ModContabilidad::NombreCuenta(cuenta);
}

// ---- Save ---------------------------------------------------------------------------------------

Recibos::DatosRecibo CapturaRecibo::DelaPantalla() const
{
    // Gathers the receipt from the controls without judging it; RevisaRecibo does the checking.
    // Saving, undoing the exercise and cancelling all start from this record, so a new field on
    // screen has to be read here to reach them.
    Recibos::DatosRecibo r;
    r.folio = Folio();
    r.referencia = c.Texto(txtDato(dReferencia)).trimmed();
    r.unidadResp = c.Texto(txtDato(dUnidad)).trimmed();
    r.concepto = c.Texto(txtDato(dConcepto)).trimmed();
    r.nombre = c.Texto(txtDato(dNombre));
    r.beneficiario = c.Texto(txtDato(dBeneficiario)).trimmed();
    r.fecha = Fecha();
    r.tipo = TipoActual();
    r.cuentaProv = vr().Cuenta(CampoCuenta::Proveedor);
    // Data the type or the company does not use is left at its default, so text remaining in a
    // hidden box does not reach the record. The same goes for VAT, withholdings and invoices.
    if (Recibos::Tipo(r.tipo).porComprobar) r.cuentaXComprobar = vr().Cuenta(CampoCuenta::XComprobar);
    if (Parametros.PAR_SepararIVA) {
        r.cuentaIVA = vr().Cuenta(CampoCuenta::IVA);
        r.importeIVA = GLOBALES::ValorMoneda(c.Texto(txtImporteIVA));
    }
    r.estatus = EstatusRecibo;
    // With the box unmarked the policy fields stay empty whatever their boxes hold.
    // guardaEnPantalla depends on this to tell an undo of the exercise from a change of policy.
    if (c.Marcado(chkEjercer)) {
        r.poliza = c.Texto(txtDato(dPoliza)).trimmed();
        r.tipoPol = c.Texto(txtDato(dTipoPol)).trimmed();
        r.fechaEjercido = QDate::fromString(c.Texto(txtDato(dFechaEjercido)).trimmed(), QStringLiteral("dd/MM/yyyy"));
    }
    for (int f = 1; f < FG.Rows(); ++f) {
        // Empty rows are passed over, so a line's position in the list can differ from its grid
        // row; aplicaRechazo makes the way back.
        if (renglonVacio(f)) continue;
        Recibos::RenglonRecibo l;
        l.cuenta = CuentaRenglon(f);
        l.ccosto = CCostoRenglon(f);
        l.partida = Recibos::PartidaDeCuenta(l.cuenta);
        if (colMeta >= 0) {
            l.meta = MenuModulo::ValLargo(FG.TextMatrix(f, colMeta).trimmed());
            l.actividad = MenuModulo::ValLargo(FG.TextMatrix(f, colActividad).trimmed());
        }
        LeeCifras(f, colAsignado, l);
        r.renglones << l;
    }
    if (Recibos::Tipo(r.tipo).retenciones) {
        const RejillaDocumento& ret = vr().Retenciones();
        for (int f = 1; f < ret.Rows(); ++f) {
            Recibos::RetencionRecibo x;
            x.cuenta = ModContabilidad::LeeCodigoDeGrid(ret, ModContabilidad::tipoCuenta, f, 0);
            x.importe = GLOBALES::ValorMoneda(ret.TextMatrix(f, colImporteRet));
            // A withholding is dropped only when both account and amount are missing, so a
            // half-filled one goes on to be checked. aplicaRechazo must use this same test, or it
            // would select the wrong row.
            if (x.cuenta.isEmpty() && x.importe.isZero()) continue;
            r.retenciones << x;
        }
    }
    if (Parametros.PAR_CapturaFacturas) {
        const RejillaDocumento& fac = vr().Facturas();
        for (int f = 1; f < fac.Rows(); ++f) {
            const Inventario::FacturaEntrada x = Factura(f);
            if (!x.vacia()) r.facturas << x;
        }
    }
    return r;
}

void CapturaRecibo::aplicaRechazo(const Recibos::Rechazo& rechazo)
{
    if (!rechazo.mensaje.isEmpty())
        MsgBox(rechazo.mensaje, vbInformation, rechazo.titulo.isEmpty() ? kTitulo : rechazo.titulo);
    // The row at fault is found again among the rows of the grid (empty rows were passed over).
    auto filaDe = [](const RejillaDocumento& g, int indice, const std::function<bool(int)>& vacia) {
        // Counts filled rows until it reaches the index, which starts at 0. With rows 1 and 3
        // filled and row 2 empty, index 1 leads to row 3. If no row matches, row 1 is selected.
        int n = -1;
        for (int f = 1; f < g.Rows(); ++f) {
            if (vacia(f)) continue;
            if (++n == indice) return f;
        }
        return 1;
    };
    switch (rechazo.foco) {
    case Foco::Fecha:
        c.Foco(txtDato(dFecha));
        break;
    case Foco::CuentaProv:
        vr().FocoACuenta(CampoCuenta::Proveedor);
        break;
    case Foco::CuentaXComprobar:
        vr().FocoACuenta(CampoCuenta::XComprobar);
        break;
    case Foco::CuentaIVA:
        vr().FocoACuenta(CampoCuenta::IVA);
        break;
    case Foco::Retenciones: {
        RejillaDocumento& ret = vr().Retenciones();
        // The frame may be closed when the receipt is refused, so it is shown before its grid
        // takes the focus; the invoices follow the same order.
        c.Muestra(fraRetenciones, true);
        ret.Select(
            filaDe(ret, rechazo.indice,
                   [&](int f) {
                       return ModContabilidad::LeeCodigoDeGrid(ret, ModContabilidad::tipoCuenta, f, 0).isEmpty() &&
                              GLOBALES::ValorMoneda(ret.TextMatrix(f, colImporteRet)).isZero();
                   }),
            0);
        vr().FocoARetenciones();
        break;
    }
    case Foco::Renglones:
        // A negative index, naming no particular line, is raised to 0 and so leads to the first
        // filled row.
        FG.Select(filaDe(FG, std::max(0, rechazo.indice), [this](int f) { return renglonVacio(f); }), 0);
        ventana.FocoARejilla();
        break;
    case Foco::Facturas: {
        RejillaDocumento& fac = vr().Facturas();
        c.Muestra(fraFacturas, true);
        fac.Select(filaDe(fac, std::max(0, rechazo.indice), [this](int f) { return Factura(f).vacia(); }), 0);
        vr().FocoAFacturas();
        break;
    }
    case Foco::Ejercer:
        c.Foco(chkEjercer);
        break;
    case Foco::Poliza:
        c.Foco(txtDato(dPoliza));
        break;
    case Foco::TipoPoliza:
        c.Foco(txtDato(dTipoPol));
        break;
    case Foco::FechaEjercido:
        c.Foco(txtDato(dFechaEjercido));
        break;
    }
}

// Three cases share this save: undoing the exercise, exercising a stored receipt, and storing a
// new one. It returns true only when the database routine has done its work; a cancelled receipt,
// status "B", is turned away at once.
bool CapturaRecibo::guardaEnPantalla()
{
    if (EstatusRecibo == u"B") return false;
    // Closes the open cell first, so that what is being typed in it is in the grid when
    // DelaPantalla reads the lines.
    if (FG.Editando()) FG.TerminaEdicion();
    Recibos::DatosRecibo r = DelaPantalla();
    // A receipt also counts as new when it has no status and is not shown as committed, even if
    // EsAlta is off.
    const bool nuevo = EsAlta || (EstatusRecibo.isEmpty() && !c.Visible(lblComprometido));

    if (CambioEjercido) {
        const qint32 numero = r.numeroPoliza();
        // In change mode, any policy data left on screen means no undo is done: a different policy
        // brings the notice, the same one passes silently, and both end in a blank receipt. Only
        // with number, type and date all empty does the undo go ahead.
        if (!r.poliza.isEmpty() || !r.tipoPol.isEmpty() || r.fechaEjercido.isValid()) {
            if (!(numero == PolizaPrevia.numero && r.tipoPol == PolizaPrevia.tipo &&
                  r.fechaEjercido == PolizaPrevia.fecha))
                MsgBox(QStringLiteral(
                           "Si desea ejercer el recibo con otra póliza, primero debe cancelar el cheque y despues "
                           "volver a ejercer."),
                       vbInformation, kTitulo);
            Alta();
            return false;
        }
        Recibos::NombresDeCuentas(r);
        QString motivo;
        const Recibos::Resultado res =
            Recibos::DesejerceRecibo(gCnn, r, PolizaPrevia, Recibos::VarianteRecibo::General(), &motivo);
        if (res == Recibos::Resultado::Rechazado && !motivo.isEmpty()) MsgBox(motivo, vbInformation, kTitulo);
        // Any result other than Hecho keeps the receipt on screen; Alta clears it only after the
        // undo is done.
        if (res != Recibos::Resultado::Hecho) return false;
        Alta();
        return true;
    }
    if (!nuevo && !(c.Marcado(chkEjercer) && r.numeroPoliza() > 0)) {
        // A stored committed receipt only changes by its exercise.
        MsgBox(QStringLiteral("Debe indicar los datos  de la póliza con el que se ejercio el recibo oficial"),
               vbInformation, kTitulo);
        // The focus goes to what is missing: the policy number if the exercise box is marked,
        // otherwise the box itself.
        c.Foco(c.Marcado(chkEjercer) ? txtDato(dPoliza) : chkEjercer);
        return false;
    }
    const Recibos::Modo modo = ModoAnterior          ? Recibos::Modo::Anterior
                               : ModoSaldosIniciales ? Recibos::Modo::SaldosIniciales
                                                     : Recibos::Modo::Normal;
    // Only a new receipt is reviewed; a stored one gets here just to be exercised. The
    // authorization key is passed as a function, so the window asks for it only if the review
    // calls for it.
    if (nuevo) {
        const std::optional<Recibos::Rechazo> rechazo =
            Recibos::RevisaRecibo(r, modo, [this] { return vr().PideClaveAutorizacion(c.Texto(txtFolio).trimmed()); });
        if (rechazo) {
            aplicaRechazo(*rechazo);
            return false;
        }
    }
    Recibos::NombresDeCuentas(r);
    Recibos::OpcionesGuardado o;
    o.nuevo = nuevo;
    o.modo = modo;
    // The policy number alone decides the state, so a new receipt that already carries one is
    // saved as exercised.
    o.estado = r.numeroPoliza() > 0 ? QStringLiteral(" Ejercido") : QStringLiteral(" Comprometido");
    ventana.Ocupado(true);
    const bool hecho = Recibos::GuardaRecibo(gCnn, Documento, r, o);
    ventana.Ocupado(false);
    if (!hecho) return false; // the receipt stays on screen, as typed
    SiguienteTrasGuardar(QStringLiteral("El recibo se guardó con el folio %1").arg(r.folio));
    return true;
}

// Cancels only a stored receipt that is shown as committed or exercised and is not already
// cancelled; in other cases it does nothing.
void CapturaRecibo::eliminaEnPantalla()
{
    if (c.Visible(lblBaja) || EsAlta || !(c.Visible(lblComprometido) || c.Visible(lblActualizado))) return;
    if (MsgBox(QStringLiteral("Esta seguro de que desea eliminar el documento?"), vbYesNoCancel + vbQuestion,
               kTitulo) == vbYes) {
        Recibos::DatosRecibo r = DelaPantalla();
        Recibos::NombresDeCuentas(r);
        QString motivo;
        const Recibos::Resultado res = Recibos::CancelaRecibo(gCnn, r, &motivo);
        if (res == Recibos::Resultado::Rechazado && !motivo.isEmpty()) MsgBox(motivo, vbInformation, kTitulo);
        // When the cancellation fails, the method leaves here with the receipt still on screen.
        // Answering No or Cancel to the question goes to Alta instead, which starts a blank one.
        if (res != Recibos::Resultado::Hecho) return;
        SiguienteTrasGuardar(QStringLiteral("El recibo %1 se canceló").arg(r.folio));
    } else {
        Alta();
    }
    Barra().btnDEFAULT = 9; // Otro
    AplicaBarra();
}

// ---- Print ----------------------------------------------------------------------------------------

void CapturaRecibo::btnIMPRIMIR_Click()
{
    ventana.Pista(QString());
    // A receipt still being typed is not printed; MuestraRecibo enables the button once a stored
    // one is on screen.
    if (EsAlta || !c.Habilitado(btnIMPRIMIR)) return;
    ImpresionRecibo::Pantalla p;
    p.folio = c.Texto(txtFolio).trimmed();
    p.referencia = c.Texto(txtDato(dReferencia)).trimmed();
    p.unidad = c.Texto(txtDato(dUnidad)).trimmed();
    p.concepto = c.Texto(txtDato(dConcepto)).trimmed();
    p.nombre = c.Texto(txtDato(dNombre)).trimmed();
    p.beneficiario = c.Texto(txtDato(dBeneficiario)).trimmed();
    p.fecha = Fecha();
    // The total and the line figures are passed as the text on screen, not worked out again, so
    // the print shows the same amounts the clerk sees.
    p.total = c.Texto(lblTotal);
    p.ejercido = c.Marcado(chkEjercer);
    p.poliza = c.Texto(txtDato(dPoliza)).trimmed();
    p.tipoPoliza = c.Texto(txtDato(dTipoPol)).trimmed();
    p.fechaEjercido = QDate::fromString(c.Texto(txtDato(dFechaEjercido)).trimmed(), QStringLiteral("dd/MM/yyyy"));
    p.estatus = EstatusRecibo;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (renglonVacio(r)) continue;
        ImpresionRecibo::Renglon g;
        g.cuenta = CuentaRenglon(r);
        g.ccosto = C > 0 ? ModContabilidad::LeeCodigoDeGrid(FG, ModContabilidad::tipoCCosto, r, A) : QString();
        // Tells the print whether the account goes past its first level: true only if the
        // structure has a second segment and this line fills it.
        g.conSegundoSegmento = A > 1 && !FG.TextMatrix(r, 1).trimmed().isEmpty();
        g.asignado = FG.TextMatrix(r, colAsignado);
        g.ejercido = FG.TextMatrix(r, colEjercido);
        g.comprometido = FG.TextMatrix(r, colComprometido);
        g.importe = FG.TextMatrix(r, colImporte);
        g.saldo = FG.TextMatrix(r, colSaldo);
        p.renglones << g;
    }
    ImpresionRecibo::Imprime(p, [this] { vr().EligeFormato(); });
}

} // namespace talvero
