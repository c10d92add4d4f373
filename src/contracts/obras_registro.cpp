// The contract registration window's steps (CorvifrmObrasXContrato).
#include "contracts/obras_ventanas.h"

#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::Obras {

namespace {

const QString kAlta = QStringLiteral("** ALTA **");
const QString kBajaMarca = QStringLiteral("** BAJA **");

// A box that must hold a value at a save: its text, or for the dates a valid date.
bool tieneValor(const PantallaObra& p, int i)
{
    // Boxes 1, 5 and 6 must parse as valid dates, so text that cannot be read as a date counts as
    // missing. The amount in 14 must be above zero: 0.00 does not pass.
    if (i == 1 || i == 5 || i == 6) return LeeFecha(p.dato[i]).isValid();
    if (i == 14) return LeeImporte(p.dato[i]) > Decimal();
    return !p.dato[i].trimmed().isEmpty();
}

} // namespace

RegistroObra::RegistroObra() : VentanaObra(kTitulo) {}

void RegistroObra::Abre()
{
    CargarComboTipo();
    pantalla.dato[15].clear();
    pantalla.barra.alta = true;
    pantalla.barra.baja = false;
    Alta();
}

// Clears the window and proposes the highest stored folio plus one: 41 gives 42, and an empty
// table gives 1 through COALESCE. The folio is not reserved, so Guardar can still store the
// contract under another one and then tells the clerk. Focus is left to the caller.
void RegistroObra::nuevoRegistro()
{
    LimpiaContrato();
    const auto folio = GLOBALES::EjecutaComando(
        gCnn, false, QStringLiteral("SELECT COALESCE(MAX(OBR_Folio), 0) + 1 AS Folio FROM COM_Corvi_ControldeObra"));
    pantalla.folio = folio && !folio->eof() ? MenuModulo::NzTexto(folio->value(0)) : QStringLiteral("1");
    pantalla.proceso = kAlta;
    pantalla.procesoVisible = true;
    // Saving stays off until SaleDeImporte accepts an amount within the budget.
    pantalla.barra.guardar = false;
    estado_ = Estado::Nuevo;
}

void RegistroObra::Alta()
{
    nuevoRegistro();
    foco = Caja(0);
}

void RegistroObra::Otro()
{
    pantalla.barra.baja = false;
    Alta();
}

// Undoes the lock that MuestraContrato puts on the frame and lists. The fund list goes because it
// belongs to the chosen type; the list of types stays as CargarComboTipo left it.
void RegistroObra::LimpiaContrato()
{
    LimpiaMarco();
    HabilitaMarco(true);
    pantalla.listasHabilitadas = true;
    pantalla.tipo.clear();
    pantalla.fondo.clear();
    pantalla.fondos.clear();
}

void RegistroObra::CargarComboTipo()
{
    pantalla.tipos.clear();
    const auto rs = GLOBALES::EjecutaComando(
        gCnn, false,
        QStringLiteral("SELECT TII_TipoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Renglon = 0 "
                       "ORDER BY TII_Clave"));
    if (!rs) return;
    for (db::Recordset r = *rs; !r.eof(); r.moveNext())
        pantalla.tipos << MenuModulo::NzTexto(r.value(0));
}

void RegistroObra::CargarComboFondo()
{
    pantalla.fondos.clear();
    if (pantalla.tipo.trimmed().isEmpty()) return;
    const auto rs = GLOBALES::EjecutaComando(
        gCnn, false,
        QStringLiteral("SELECT TII_FondoDescripcion FROM COM_Corvi_TipoInversionFondo WHERE TII_Renglon <> 0 AND "
                       "TII_TipoDescripcion = ? ORDER BY TII_Renglon"),
        {pantalla.tipo.trimmed()});
    if (!rs) return;
    for (db::Recordset r = *rs; !r.eof(); r.moveNext())
        pantalla.fondos << MenuModulo::NzTexto(r.value(0));
}

// Keeps the fund only if the new type also offers it. Both choices are copied to boxes 15 and 9
// because Guardar reads the boxes, not the lists.
void RegistroObra::EligeTipo()
{
    CargarComboFondo();
    if (!pantalla.fondos.contains(pantalla.fondo)) pantalla.fondo.clear();
    pantalla.dato[15] = pantalla.tipo;
    pantalla.dato[9] = pantalla.fondo;
}

void RegistroObra::EligeFondo()
{
    pantalla.dato[9] = pantalla.fondo;
}

void RegistroObra::CambioFolio()
{
    const qint32 folio = FolioDePantalla();
    if (folio <= 0) return;
    if (!MuestraContrato(folio, QString())) {
        foco = Caja(0);
    }
}

// Looks up by folio when it is positive, otherwise by contract number, and returns true only when
// a contract is shown. The two misses differ: an unknown folio starts a new registration, while an
// unknown number leaves the window untouched, so a clerk typing a new contract number loses
// nothing already entered.
bool RegistroObra::MuestraContrato(qint32 folio, const QString& numero)
{
    std::optional<Renglon> r;
    if (folio > 0) {
        r = Contrato(gCnn, folio);
    } else if (!numero.trimmed().isEmpty()) {
        r = ContratoDeNumeroUsado(numero);
        if (!r) return false;
        pantalla.folio = QString::number(r->folio);
    } else {
        return false;
    }
    if (!r) {
        nuevoRegistro();
        return false;
    }
    // Must come before the boxes are filled, since it empties them and enables the frame; the
    // frame and lists are locked again at the end.
    LimpiaContrato();
    pantalla.folio = QString::number(r->folio);
    pantalla.proceso.clear();
    pantalla.procesoVisible = false;
    MuestraDatosContrato(*r);
    // CargarComboFondo reads pantalla.tipo, so the type goes in before the call and the fund after
    // it.
    pantalla.tipo = r->tipoInversion;
    CargarComboFondo();
    pantalla.fondo = r->fondo;
    if (r->activo()) {
        pantalla.barra.baja = true;
        pantalla.barra.cambio = false;
        estado_ = Estado::Activo;
    } else {
        pantalla.barra.baja = pantalla.barra.cambio = false;
        pantalla.proceso = kBajaMarca;
        pantalla.procesoVisible = true;
        estado_ = Estado::Cancelado;
    }
    pantalla.dato[14] = FormatoImporte(TotalContrato(r->folio));
    LlenaPanel(r->cuenta, r->ccosto, r->folio);
    CargarInformacion(r->folio);
    pantalla.barra.guardar = false;
    pantalla.barra.defecto = 9;
    HabilitaMarco(false);
    pantalla.listasHabilitadas = false;
    return true;
}

// Handles a confirmed box: 0 is the contract number, 11 to 13 the account, 17 to 19 the
// supervision account; other boxes are ignored. A number already in use brings up its contract,
// and a free one leaves the new registration as it is.
void RegistroObra::AceptaDato(int i)
{
    if (i == 0) {
        if (pantalla.dato[0].trimmed().isEmpty()) return;
        if (MuestraContrato(0, pantalla.dato[0])) foco = QStringLiteral("Barra");
        return;
    }
    if ((i < 11 || i > 13) && (i < 17 || i > 19)) return;
    // A box left empty confirms nothing: the supervision account may stay blank.
    if (pantalla.dato[i].trimmed().isEmpty()) return;
    const bool supervision = i >= 17;
    const QString nombre = AceptaSegmentoCuenta(i);
    QString& etiqueta = supervision ? pantalla.nombreCuentaSupervision : pantalla.nombreCuenta;
    etiqueta = nombre;
    if (nombre.isEmpty()) {
        // An account that does not exist is emptied without a message.
        const int base = supervision ? 17 : 11;
        // One bad level empties the whole account: a miss at 18 clears 17, 18 and 19 and returns
        // to 17.
        for (int k = base; k < base + 3; ++k)
            pantalla.dato[k].clear();
        foco = Caja(base);
    }
}

// Boxes 0 to 3 are the work's cost centre and those from 4 the supervision's. Unlike in
// AceptaDato, a miss shows a message, and this method does not clear the boxes.
void RegistroObra::AceptaCCosto(int i)
{
    if (pantalla.ccosto[i].trimmed().isEmpty()) return;
    const bool supervision = i >= 4;
    const QString nombre = AceptaSegmentoCCosto(i);
    (supervision ? pantalla.nombreCCostoSupervision : pantalla.nombreCCosto) = nombre;
    if (nombre.isEmpty()) {
        Avisa(kCCostoNoExiste);
        foco = QStringLiteral("txtCCosto(%1)").arg(supervision ? 4 : 0);
    }
}

// The supervision boxes, from 4 up, are skipped because the panel is filled from the work's own
// account and cost centre.
void RegistroObra::SaleDeCCosto(int i)
{
    if (i > 3 || estado_ != Estado::Nuevo) return;
    LlenaPanel(CuentaDeCajas(), CCostoDeCajas(), FolioDePantalla());
}

void RegistroObra::EntraAImporte()
{
    if (estado_ != Estado::Nuevo) return;
    LlenaPanel(CuentaDeCajas(), CCostoDeCajas(), FolioDePantalla());
    // The message leaves the clerk in the amount box, from where Shift+Tab goes back to the
    // account; the save refuses an amount beyond the budget.
    if (panel_.disponible <= Decimal()) Avisa(kSinPresupuesto);
}

void RegistroObra::SaleDeImporte()
{
    if (estado_ != Estado::Nuevo) return;
    const Decimal importe = LeeImporte(pantalla.dato[14]);
    if (importe <= Decimal()) return; // no amount yet: nothing to save
    if (panel_.disponible - importe < Decimal()) {
        Avisa(kPresupuestoInsuficiente);
        foco = Caja(11);
        return;
    }
    pantalla.dato[14] = FormatoImporte(importe);
    panel_.saldo = importe - panel_.ejercidoContrato;
    pantalla.panel[PanelSaldo] = FormatoImporte(panel_.saldo);
    pantalla.barra.guardar = true;
    pantalla.barra.defecto = 10;
}

void RegistroObra::Guardar()
{
    if (estado_ != Estado::Nuevo) return;
    const std::array<int, 3> digitos = DigitosCuenta();
    // Boxes 0 to 14 are checked in order and the first one missing takes the focus; 15 to 19 are
    // not demanded, so a contract can be saved without a supervision account.
    for (int i = 0; i <= 14; ++i) {
        if (i >= 11 && i <= 13 && digitos[i - 11] <= 0) continue; // a level the structure lacks
        if (tieneValor(pantalla, i)) continue;
        Avisa(kDebeCapturar);
        foco = i == 9 ? QStringLiteral("cboFondo") : Caja(i);
        return;
    }
    // The end date must be later than the start: a period with both dates equal is refused.
    if (LeeFecha(pantalla.dato[6]) <= LeeFecha(pantalla.dato[5])) {
        Avisa(kFechasIncorrectas);
        foco = Caja(5);
        return;
    }
    // The budget is checked again with what is stored now.
    LlenaPanel(CuentaDeCajas(), CCostoDeCajas(), FolioDePantalla());
    const Decimal importe = LeeImporte(pantalla.dato[14]);
    if (panel_.disponible - importe < Decimal()) {
        Avisa(kPresupuestoInsuficiente);
        foco = Caja(11);
        return;
    }
    Renglon r;
    r.folio = FolioDePantalla();
    r.fecha = LeeFecha(pantalla.dato[1]);
    r.contrato = pantalla.dato[0].trimmed();
    r.programa = pantalla.dato[8];
    r.fondo = pantalla.dato[9];
    r.origen = pantalla.dato[10];
    r.tipoInversion = pantalla.dato[15];
    r.numeroObra = pantalla.dato[3];
    r.nombreObra = pantalla.dato[4];
    r.ejecucionIni = LeeFecha(pantalla.dato[5]);
    r.ejecucionFin = LeeFecha(pantalla.dato[6]);
    r.rfcContratista = pantalla.dato[16];
    r.contratista = pantalla.dato[7];
    r.cuenta = CuentaDeCajas();
    r.ccosto = CCostoDeCajas();
    r.cuentaSupervision = CuentaDeCajas(true);
    r.ccostoSupervision = CCostoDeCajas(true);
    r.importe = importe;
    r.oficioAutorizacion = pantalla.dato[2];
    // A refusal leaves the entry on screen with its reason shown, so the clerk can correct it.
    // Only a completed write reaches nuevoRegistro, which clears the window and proposes the next
    // folio.
    const Escritura e = GuardaContrato(gCnn, r, ContextoEscritura());
    if (e.fin == Fin::Rehusado) {
        Avisa(e.rehuso);
        foco = Caja(0);
        return;
    }
    if (e.fin == Fin::Fallo) return; // reported; the window keeps what it shows
    if (e.folioCambiado) Avisa(kFolioCambiado + QString::number(e.folio));
    pantalla.barra.defecto = 9;
    nuevoRegistro();
    foco = QStringLiteral("txtFolio");
}

// Only an active contract can be cancelled. A failed write keeps it on screen, whereas a refusal
// shows its reason and then clears the window just as a success does.
void RegistroObra::Baja()
{
    if (estado_ != Estado::Activo) return;
    if (MsgBox(kPreguntaBaja, vbYesNo + vbQuestion, Titulo()) != vbYes) return;
    const Escritura e = BajaContrato(gCnn, FolioDePantalla(), ContextoEscritura());
    if (e.fin == Fin::Fallo) return;
    if (e.fin == Fin::Rehusado) Avisa(e.rehuso);
    nuevoRegistro();
    // nuevoRegistro has just turned the registration mark on; it is hidden again after a
    // cancellation.
    pantalla.procesoVisible = false;
    foco = QStringLiteral("txtFolio");
}

void RegistroObra::Navega(int accion)
{
    // Actions 2 and 3 send the folio shown as well; the others send just the action. A search that
    // finds nothing leaves the window as it was.
    const QVariantList valores =
        accion == 2 || accion == 3 ? QVariantList{accion, pantalla.folio} : QVariantList{accion};
    const auto rs = GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("COM_Corvi_BusquedaObra"), valores);
    if (!rs || rs->eof()) return;
    const qint32 folio = MenuModulo::NzLargo(rs->value(QStringLiteral("OBR_Folio")));
    if (folio <= 0) return;
    pantalla.folio = QString::number(folio);
    MuestraContrato(folio, QString());
}

QString RegistroObra::Pista(int i)
{
    switch (i) {
    case 0:
        return QStringLiteral("Captura Numero de contrato");
    case 1:
        return QStringLiteral("Captura Fecha de contrato");
    case 2:
        return QStringLiteral("Oficio de Autorización   ");
    case 3:
        return QStringLiteral("Numero de Obra que Corresponda");
    case 4:
        return QStringLiteral("Nombre o Descripción de la Obra");
    case 5:
        return QStringLiteral("Fecha de Inicio de Ejecución");
    case 6:
        return QStringLiteral("Fecha de Terminación del Periodo de Ejecución");
    case 7:
        return QStringLiteral("Nombre del Contratista");
    case 8:
        return QStringLiteral("Clave y nombre del Programa ");
    case 9:
        return QStringLiteral("Fondo de los Recursos asigandos a la Obra");
    case 10:
        return QStringLiteral("Origen de los Recursos asigandos a la Obra");
    case 15:
        return QStringLiteral("Tipo de Inversión que aplica a la Obra");
    default:
        return {};
    }
}

} // namespace talvero::Obras
