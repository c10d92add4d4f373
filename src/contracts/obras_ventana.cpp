// The contract frame the three works windows share.
#include "contracts/obras_ventanas.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

namespace talvero::Obras {

namespace {

// The code of boxes, each completed with zeros to its level, joined without blanks.
QString juntaSegmentos(const QStringList& cajas, const QList<int>& digitos)
{
    // The code is a run of levels from the first box: the loop stops at the first blank box or at
    // a level with 0 digits. With boxes "1", "", "3" the result holds level 1 alone and the "3" is
    // ignored, so a gap can't shift a lower level into the wrong position.
    QString codigo;
    for (int i = 0; i < cajas.size() && i < digitos.size(); ++i) {
        if (digitos.at(i) <= 0 || cajas.at(i).trimmed().isEmpty()) break;
        codigo += ModContabilidad::CompletaSegmento(cajas.at(i), digitos.at(i));
    }
    return codigo;
}

// A segment box accepted in its code's group of N boxes from `primera`: completed with zeros to
// its level, the later boxes of the group emptied.
template <std::size_t N> void completaSegmento(QString* cajas, int caja, int primera, const std::array<int, N>& digitos)
{
    // `caja` is the window's box number and `digitos` starts at 0 for the group, hence the
    // subtraction: box 18 in the group from 17 uses digitos[1]. Neither index is checked, so
    // `caja` must lie within the group.
    QString& texto = cajas[caja];
    if (!texto.trimmed().isEmpty()) texto = ModContabilidad::CompletaSegmento(texto, digitos[caja - primera]);
    // The later boxes are emptied even when the accepted one is blank, since they were levels
    // below the value that was there before.
    for (int i = caja + 1; i < primera + int(N); ++i)
        cajas[i].clear();
}

} // namespace

VentanaObra::VentanaObra(QString titulo) : titulo_(std::move(titulo)) {}

std::array<int, 3> VentanaObra::DigitosCuenta()
{
    std::array<int, 3> d{};
    // value() gives 0 past the end of the list, which is the mark of a level the structure lacks.
    for (int i = 0; i < 3; ++i)
        d[i] = gNivelesCuenta.value(i);
    return d;
}

// The reread also refreshes the global digit counts, which CCostoDeCajas uses without reading them
// again.
std::array<int, 4> VentanaObra::DigitosCCosto()
{
    ModContabilidad::LeeNivelesCCosto();
    return {gCaracteresNivelCCosto1, gCaracteresNivelCCosto2, gCaracteresNivelCCosto3, gCaracteresNivelCCosto4};
}

// The member hides the free function of the same name, so the Obras:: qualifier is needed here and
// in the wrappers below.
Decimal VentanaObra::TotalContrato(qint32 folio) const
{
    return Obras::TotalContrato(gCnn, folio);
}

Decimal VentanaObra::EjercidoContrato(qint32 folio) const
{
    return Obras::EjercidoContrato(gCnn, folio);
}

Decimal VentanaObra::Contratado(const QString& cuenta, const QString& ccosto) const
{
    return Obras::Contratado(gCnn, cuenta, ccosto);
}

Decimal VentanaObra::EjercidoContratado(const QString& cuenta, const QString& ccosto) const
{
    return Obras::EjercidoContratado(gCnn, cuenta, ccosto);
}

void VentanaObra::CargarInformacion(qint32 folio)
{
    pantalla.informacion = Obras::CargarInformacion(gCnn, folio);
}

QString VentanaObra::CuentaDeCajas(bool supervision) const
{
    // Box 17 starts the supervision account and box 11 the contract's own; each takes three
    // consecutive boxes.
    const int base = supervision ? 17 : 11;
    const std::array<int, 3> d = DigitosCuenta();
    QString codigo =
        juntaSegmentos({pantalla.dato[base], pantalla.dato[base + 1], pantalla.dato[base + 2]}, {d[0], d[1], d[2]});
    return codigo.isEmpty() ? QString() : ModContabilidad::FormateaCuenta(codigo);
}

QString VentanaObra::CCostoDeCajas(bool supervision) const
{
    // Uses the global digit counts as they stand, so DigitosCCosto must have run beforehand.
    const int base = supervision ? 4 : 0;
    QString codigo = juntaSegmentos(
        {pantalla.ccosto[base], pantalla.ccosto[base + 1], pantalla.ccosto[base + 2], pantalla.ccosto[base + 3]},
        {gCaracteresNivelCCosto1, gCaracteresNivelCCosto2, gCaracteresNivelCCosto3, gCaracteresNivelCCosto4});
    return codigo.isEmpty() ? QString() : ModContabilidad::FormateaCCostoSubLinea(QString(), codigo, 0).trimmed();
}

void VentanaObra::MuestraDatosContrato(const Renglon& r)
{
    // Box 14, the amount, is left as it was. LlenaPanel reads it, so it has to be set before that
    // call.
    PantallaObra& p = pantalla;
    p.dato[0] = r.contrato;
    p.dato[1] = FormatoFecha(r.fecha);
    p.dato[2] = r.oficioAutorizacion;
    p.dato[3] = r.numeroObra;
    p.dato[4] = r.nombreObra;
    p.dato[5] = FormatoFecha(r.ejecucionIni);
    p.dato[6] = FormatoFecha(r.ejecucionFin);
    p.dato[7] = r.contratista;
    p.dato[8] = r.programa;
    p.dato[9] = r.fondo;
    p.dato[10] = r.origen;
    p.dato[15] = r.tipoInversion;
    p.dato[16] = r.rfcContratista;
    // Called for its effect on the global digit counts; the array it returns is dropped.
    DigitosCCosto();
    const QStringList cuenta = ModContabilidad::SegmentosDeCodigo(r.cuenta, ModContabilidad::tipoCuenta);
    const QStringList supervision =
        ModContabilidad::SegmentosDeCodigo(r.cuentaSupervision, ModContabilidad::tipoCuenta);
    // value(i) gives an empty string for a missing segment, so a code with fewer levels blanks the
    // remaining boxes instead of leaving the previous contract's digits there.
    for (int i = 0; i < 3; ++i) {
        p.dato[11 + i] = cuenta.value(i);
        p.dato[17 + i] = supervision.value(i);
    }
    const QStringList ccosto = ModContabilidad::SegmentosDeCodigo(r.ccosto, ModContabilidad::tipoCCosto);
    const QStringList ccostoSup = ModContabilidad::SegmentosDeCodigo(r.ccostoSupervision, ModContabilidad::tipoCCosto);
    for (int i = 0; i < 4; ++i) {
        p.ccosto[i] = ccosto.value(i);
        p.ccosto[4 + i] = ccostoSup.value(i);
    }
    p.nombreCuenta = r.cuenta.isEmpty() ? QString() : ModContabilidad::NombreCuenta(r.cuenta);
    p.nombreCuentaSupervision =
        r.cuentaSupervision.isEmpty() ? QString() : ModContabilidad::NombreCuenta(r.cuentaSupervision);
    // A cost centre made up of blanks counts as none, and the name is looked up without the
    // padding.
    p.nombreCCosto = r.ccosto.trimmed().isEmpty() ? QString() : ModContabilidad::NombreCCosto(r.ccosto.trimmed());
    p.nombreCCostoSupervision = r.ccostoSupervision.trimmed().isEmpty()
                                    ? QString()
                                    : ModContabilidad::NombreCCosto(r.ccostoSupervision.trimmed());
}

void VentanaObra::LlenaPanel(const QString& cuenta, const QString& ccosto, qint32 folio)
{
    panel_ = CalculaPanel(gCnn, cuenta, ccosto, folio, LeeImporte(pantalla.dato[14]));
    // The order must follow PanelEtiqueta, because the position here is the index into
    // pantalla.panel: the sixth figure, `saldo`, lands in PanelSaldo (5).
    const Decimal cifras[] = {panel_.presupuestado, panel_.ejercido,         panel_.contratado,
                              panel_.disponible,    panel_.ejercidoContrato, panel_.saldo};
    for (int i = 0; i < 6; ++i)
        pantalla.panel[i] = FormatoImporte(cifras[i]);
}

void VentanaObra::LimpiaPanel()
{
    // The figures and their formatted texts are reset together so that neither outlives the other.
    panel_ = Panel{};
    pantalla.panel.fill(QString());
}

void VentanaObra::LimpiaMarco()
{
    PantallaObra& p = pantalla;
    // This covers all 26 boxes, including those of the movement frame (20 to 25). The folio, the
    // process caption and the enabled flags keep their values.
    p.dato.fill(QString());
    p.ccosto.fill(QString());
    p.nombreCuenta.clear();
    p.nombreCCosto.clear();
    p.nombreCuentaSupervision.clear();
    p.nombreCCostoSupervision.clear();
    LimpiaPanel();
    p.informacion = Informacion{};
    p.barra.guardar = false;
    acoplada_ = false;
}

void VentanaObra::HabilitaMarco(bool habilitado)
{
    // Stops at box 19: the movement boxes 20 to 25 keep their own enabled state, while all eight
    // cost-centre boxes follow the flag.
    for (int i = 0; i < 20; ++i)
        pantalla.datoHabilitado[i] = habilitado;
    pantalla.ccostoHabilitado.fill(habilitado);
}

QString VentanaObra::AceptaSegmentoCuenta(int caja)
{
    // Expects boxes 11 to 13 or 17 to 19; the side is chosen by the box number alone.
    const bool supervision = caja >= 17;
    completaSegmento(pantalla.dato.data(), caja, supervision ? 17 : 11, DigitosCuenta());
    // Read after the padding and clearing, so the name belongs to the level just accepted:
    // accepting box 12 empties 13 and names the account formed by boxes 11 and 12.
    const QString cuenta = CuentaDeCajas(supervision);
    return cuenta.isEmpty() ? QString() : ModContabilidad::NombreCuenta(cuenta);
}

QString VentanaObra::AceptaSegmentoCCosto(int caja)
{
    const bool supervision = caja >= 4;
    // DigitosCCosto is evaluated here, which refreshes the counts before CCostoDeCajas relies on
    // them.
    completaSegmento(pantalla.ccosto.data(), caja, supervision ? 4 : 0, DigitosCCosto());
    const QString ccosto = CCostoDeCajas(supervision);
    return ccosto.isEmpty() ? QString() : ModContabilidad::NombreCCosto(ccosto);
}

Contexto VentanaObra::ContextoEscritura() const
{
    // Passes on the name and panel texts as currently shown, without recalculating; after
    // LimpiaPanel the three figures are empty strings.
    return {pantalla.nombreCuenta,
            {pantalla.panel[PanelPresupuestado], pantalla.panel[PanelEjercido], pantalla.panel[PanelSaldo]}};
}

qint32 VentanaObra::FolioDePantalla() const
{
    return MenuModulo::ValLargo(pantalla.folio.trimmed());
}

QString VentanaObra::Caja(int i)
{
    return QStringLiteral("txtDato(%1)").arg(i);
}

void VentanaObra::Avisa(const QString& texto) const
{
    MsgBox(texto, vbInformation, titulo_);
}

std::optional<Renglon> VentanaObra::ContratoDeNumeroUsado(const QString& numero)
{
    std::optional<Renglon> r = ContratoPorNumero(gCnn, numero);
    // When the number is taken, the caption's visibility is left alone and the row goes back to
    // the caller; an empty result means the number names no contract.
    if (r)
        Avisa(kNumeroUsado);
    else
        pantalla.procesoVisible = false;
    return r;
}

} // namespace talvero::Obras
