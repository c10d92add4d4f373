// The request window's set-up, activation and unloading, and the small readers every other
// file of the window uses.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

// The base is built first, so creaRejilla already runs with the controls, grid and window in
// place. Members declared after rejilla_ in the class are not initialised yet at that moment.
SolicitudMaterial::SolicitudMaterial(ControlesDocumento& controles, RejillaDocumento& rejilla, VentanaSolicitud& v)
    : DocumentoCaptura(controles, rejilla, v), rejilla_(creaRejilla())
{
    // Documento is both sender and context object, so the connection ends with it. Each
    // DatosNuevos signal is handed on to Documento_DatosNuevos, which is how a Buscar started in
    // Carga or Activa gets its result handled.
    QObject::connect(&Documento, &cCuerpoDetalle::DatosNuevos, &Documento,
                     [this](int msg) { Documento_DatosNuevos(msg); });
}

VentanaSolicitud& SolicitudMaterial::vs() const
{
    // The cast has no run-time check. It holds because the constructor accepts only a
    // VentanaSolicitud and passes that same object to the base.
    return static_cast<VentanaSolicitud&>(ventana);
}

// ---- Set-up -----------------------------------------------------------------------------------

bool SolicitudMaterial::Carga()
{
    // The dialog works over Asignacion, so it is unloaded before those values are loaded afresh.
    vs().CierraAsignacion();
    Asignacion.Carga();
    CargandoSolicitud = OmiteEventosGrid = GeneradaPorReorden = false;
    UltimoRenglonCapturado = 0;
    // 20 is the limit until activation, which sets it again and then replaces it with
    // PAR_MaxRenCapturaSMS when that parameter is above zero.
    MaxRenglonesCaptura = 20;
    RenglonesMinimos = 8;
    gRegresoDeCuadro = false;
    PrimeraCargaFolio = true;
    OlvidaSolicitud();
    try {
        // These are the default captions. Activa later writes the company's own over them, and a
        // blank company caption leaves the default standing.
        PoneTitulos();
        // The situations open only as the mode and the request allow (activation and load).
        for (int i = 1; i <= 5; ++i)
            c.Habilita(Option3(i), false);
        // So does the supplier's box, which only a contract request fills: a request handed in
        // by a list opens without the clearing that closes it.
        c.Habilita(txtClavePROVEEDOR, false);
        // The layout starts from a fresh value, so no levels of an earlier load remain before the
        // accounting structure is read or the single-level case is set.
        col = ColumnasSolicitud();
        if (Parametros.EMP_EnlaceContable) {
            // The callback lets the reader have the window build its cost-centre boxes for the
            // mask it finds. A false answer ends the load before Valida is set, so on a first load
            // Activa returns at once.
            if (!RenglonesCaptura::LeeEstructuraContable(
                    col, NumCajasCCosto, [this](const QString& mascara) { return vs().CreaCajasCentroCosto(mascara); }))
                return false;
            MuestraCajasCentroCosto();
        } else {
            // Without the accounting link the account and cost-centre controls are both hidden and
            // disabled, the box count is 0 and each code has a single level.
            for (const QString& control :
                 {txtCentroCOSTO(0), lblCCosto, txtCuentaMAYOR, lblCuentaMAYOR, lblAplicacion, chkValidaPresupuesto}) {
                c.Muestra(control, false);
                c.Habilita(control, false);
            }
            NumCajasCCosto = 0;
            col.nivelesCuenta = col.nivelesCCosto = 1;
        }
        // Both branches above have settled the levels in col by now, so the grid is prepared after
        // them.
        PreparaRejilla();
        for (const QString& control : {lblAgrupador, txtAgrupador, lblNomAgrupador})
            c.Muestra(control, Parametros.PAR_AgrupadorEnSMS);
        fechasDeHoy();

        Documento.TablaCuerpo = QStringLiteral("COM_SolicMaterialC");
        Documento.TablaDetalle = QStringLiteral("COM_SolicMaterialD");
        Documento.RelacionaFKDetalle(QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion"),
                                     QStringLiteral("GEN_Producto"));
        Documento.INICIALIZA(gCnn);
        Documento.CampoFOLIOCuerpo = QStringLiteral("SMSC_Consecutivo");
        Documento.CampoORDENDetalle = QStringLiteral("SMSD_Renglon");
        Documento.TextoFolioCambiado = nullptr; // the window words it (VerificaFolio)

        Barra().upGUARDAR = false;
        AplicaBarra();
        c.Muestra(FrameDESCRIPCION, false);
        c.Muestra(MensajeALTA, false);
        // Set before any request is opened or begun. If one of those steps throws, the catch below
        // takes it back and Activa stays idle.
        Valida = true;
        IgnorarFocoFolio = true;
        // Three ways to start: the sub-directorate mode opens nothing here, a request handed in is
        // loaded, and otherwise a new folio is begun. With gSolicitudPorAbrir at 125, the box gets
        // "125" and Buscar looks for folio 125.
        if (!gModoSubDireccion) {
            if (gSolicitudPorAbrir > 0 || gSolicitudDeContrato) {
                // The folio box's handler is about to be called for a contract request, so its
                // focus change must not be ignored.
                IgnorarFocoFolio = false;
                c.FijaTexto(txtConsecutivo, QString::number(gSolicitudPorAbrir));
                if (gSolicitudDeContrato) {
                    // The type is marked before the folio box is processed, so the contract type
                    // is already chosen when the handler runs.
                    EligeTipo(Contrato);
                    txtConsecutivo_LostFocus();
                } else {
                    Documento.Buscar(QStringLiteral("SMSC_Consecutivo = ?"), {Folio()});
                }
                return true;
            }
            SiguienteDOCTO();
        }
        // Reached only when no request was handed in, since that path has already returned. The
        // name is compared as a fragment, ignoring case.
        if (NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive)) {
            c.Muestra(Option2(Cotizar), true);
            c.Muestra(Option1(Contrato), false);
            c.Habilita(Option1(AsignadaOrdinaria), true);
            c.Habilita(Option1(AsignadaUrgente), true);
        }
        return true;
    } catch (const std::exception& e) {
        MsgBox(GLOBALES::errorDeEjecucion(e).descripcion, vbCritical, QStringLiteral("ERROR-1"));
        Valida = false;
        return false;
    }
}

void SolicitudMaterial::PoneTitulos()
{
    // The texts follow the numbering of the Tipo, Compra and Situacion codes. Lists count from 0
    // and options from 1, so Option1(3), Contrato, takes tipos.at(2). Reordering a list would put
    // the wrong words on a code.
    const QStringList tipos{QStringLiteral("Ordinaria"), QStringLiteral("Urgente"), QStringLiteral("Contrato"),
                            QStringLiteral("Asignada Ordinaria"), QStringLiteral("Asignada Urgente")};
    const QStringList compras{QStringLiteral("Cotizar"), QStringLiteral("Comprar"), QStringLiteral("Activo fijo")};
    const QStringList situaciones{QStringLiteral("En valoración"), QStringLiteral("Autorizada x Direcc Area"),
                                  QStringLiteral("Rechazada"), QStringLiteral("Cancelada"),
                                  QStringLiteral("Autorizada por Subdirección")};
    for (int i = 1; i <= 5; ++i) {
        c.FijaTexto(Option1(i), tipos.at(i - 1));
        c.FijaTexto(Option3(i), situaciones.at(i - 1));
    }
    for (int i = 1; i <= 3; ++i)
        c.FijaTexto(Option2(i), compras.at(i - 1));
    c.FijaTexto(lblDireccion, QStringLiteral("Dirección"));
    c.FijaTexto(lblSubDireccion, QStringLiteral("Subdirección"));
    c.FijaTexto(lblDepartamento, QStringLiteral("Departamento"));
    c.FijaTexto(lblEntregarEn, QStringLiteral("Entregar en"));
    c.FijaTexto(sLabel1, QStringLiteral("Para Usar en"));
}

// The company's own captions, where it has one.
void SolicitudMaterial::TitulosDeEmpresa()
{
    // A caption of blanks only counts as none, so the control keeps the text it had.
    auto pon = [this](const QString& control, const QString& titulo) {
        if (!titulo.trimmed().isEmpty()) c.FijaTexto(control, titulo);
    };
    pon(Option1(Ordinaria), Parametros.EMP_NombreSMSTipoOrdinaria);
    pon(Option1(Urgente), Parametros.EMP_NombreSMSTipoUrgente);
    pon(Option1(Contrato), Parametros.EMP_NombreSMSTipoContrato);
    pon(Option1(AsignadaOrdinaria), Parametros.EMP_NombreSMSTipoAsignadaOrdinaria);
    pon(Option1(AsignadaUrgente), Parametros.EMP_NombreSMSTipoAsignadaUrgente);
    pon(lblDireccion, Parametros.EMP_NombreDireccion);
    pon(lblSubDireccion, Parametros.EMP_NombreSubDireccion);
    pon(lblDepartamento, Parametros.EMP_NombreDepartamento);
    pon(lblEntregarEn, Parametros.EMP_NombreEntregarEn);
    pon(sLabel1, Parametros.EMP_NombreParaUsarEn);
}

// ---- Activation ---------------------------------------------------------------------------------

void SolicitudMaterial::Activa()
{
    if (!Valida) return;
    try {
        // The flag serves for one activation: it is consumed here and the window is left exactly
        // as it was.
        if (gRegresoDeCuadro) {
            gRegresoDeCuadro = false;
            return;
        }
        // The type of a contract request was already chosen by Carga, so the user may not change
        // it.
        if (gSolicitudDeContrato)
            for (int i = 1; i <= 5; ++i)
                c.Habilita(Option1(i), false);
        // Done ahead of the OmiteActivacion exit, so the filter follows the directorate box even
        // on an activation that stops there.
        FiltroSubDireccion();
        MaxRenglonesCaptura = 20;
        if (OmiteActivacion) {
            OmiteActivacion = false;
            return;
        }
        if (gModoCompras) {
            FG.Habilita(true);
            Barra().upCAMBIO = true;
            AplicaBarra();
        }
        if (gSolicitudDeContrato) {
            vs().MuestraVentana(QStringLiteral("SolicAutCOMPRASSub"), false);
            // Remembered apart from the session values, because those may be cleared before
            // Descarga has to show the list again.
            ListaComprasOculta = true;
            Documento.Buscar(QStringLiteral("SMSC_Consecutivo = ?"), {Folio()});
        }
        if (gModoCompras && gSolicitudPorAbrir > 0) {
            vs().MuestraVentana(QStringLiteral("SolicAutCOMPRASSub"), false);
            ListaComprasOculta = true;
        }
        // Purchasing can only choose Rechazada: option 3 is enabled and 1, 2, 4 and 5 are
        // disabled.
        if (gModoCompras)
            for (int i = 1; i <= 5; ++i)
                c.Habilita(Option3(i), i == Rechazada);
        // A sub-directorate alone gets options 1 and 5. When the directorate mode is also on, this
        // restriction does not apply.
        if (gModoSubDireccion && !gModoDireccion)
            for (int i = 1; i <= 5; ++i)
                c.Habilita(Option3(i), i == EnValoracion || i == AutorizadaSubdireccion);
        // The reprint window opens its grid to the directorate only for this company.
        if (gModoDireccion &&
            (!Reimpresion || NombreEmpresa().contains(QLatin1String("CIPIO DE VELASMO"), Qt::CaseInsensitive)))
            FG.Habilita(true);
        const bool autoriza = ModoAutorizacion();
        c.Habilita(txtObservaciones, autoriza);
        c.Muestra(BtnObservacionesDirector, autoriza);
        // The observations frame is only ever hidden here; in an authorising mode its visibility
        // is left as it stands.
        if (!autoriza) c.Muestra(FraObervaciones, false);
        // With the automatic authorisation parameter on, the button is shown but its enabled state
        // is not touched here.
        if (!Parametros.EMP_SolicAutorizaAutomaticoPorDireccion) {
            c.Muestra(BtnEnviarACompras, false);
            c.Habilita(BtnEnviarACompras, false);
        } else {
            c.Muestra(BtnEnviarACompras, true);
        }
        TitulosDeEmpresa();
        LiberaFolio(kFormaVentana);
        CalculaTotales();
        // Zero or a negative parameter keeps the limit of 20 set above.
        if (Parametros.PAR_MaxRenCapturaSMS > 0) MaxRenglonesCaptura = Parametros.PAR_MaxRenCapturaSMS;
    } catch (const std::exception& e) {
        // A missing table gets its own message pointing to the company's accounting database;
        // other errors show number and description. Either way the window closes.
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        if (error.numero == GLOBALES::ejecucion::TablaNoEncontrada)
            MsgBox(QStringLiteral("No se encuentran los DATOS DE CONTABILIDAD o la BASE DE DATOS que se estableció no "
                                  "es de Brelith, entre al menú DATOS GENERALES - EMPRESA y especifique la base de "
                                  "datos..."),
                   vbCritical, QStringLiteral("ERROR"));
        else
            MsgBox(QStringLiteral("Proc: FORM_ACTIVATE: %1 %2").arg(error.numero).arg(error.descripcion), vbCritical,
                   QStringLiteral("ERROR-2"));
        ventana.Cierra();
    }
}

// The sub-directorate box offers the sub-directorates of the directorate typed.
void SolicitudMaterial::FiltroSubDireccion()
{
    const qlonglong direccion = Numero(c.Texto(txtClaveDire));
    // With directorate 3 typed, the filter receives 3 as its "?" value. An empty box or a zero
    // sets an empty filter with no values instead.
    if (direccion > 0)
        vs().FiltraCatalogo(txtClaveSubDire, QStringLiteral("SDD_ClaveDire = ?"), {direccion});
    else
        vs().FiltraCatalogo(txtClaveSubDire, QString(), {});
}

// ---- Unloading ----------------------------------------------------------------------------------

bool SolicitudMaterial::PuedeCerrar()
{
    // The question appears only for unsaved changes outside the reprint window, which never writes
    // a request. No is the default button, so a plain Enter keeps the window open.
    if (HuboCambios && !Reimpresion &&
        MsgBox(QStringLiteral("Si se sale PERDERA los CAMBIOS realizados, aún así DESEA SALIR ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("SALIR")) == vbNo) {
        Cerrando = false;
        ventana.FocoABarra();
        return false;
    }
    try {
        // Runs only once closing is decided. A failure here is reported but does not keep the
        // window open.
        LiberaFolio(kFormaVentana);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    // The request handed in is forgotten by the unloading, which still needs it to bring the
    // purchasing list back.
    return true;
}

// The order matters: the steps that bring the purchasing list back read the session values, which
// are cleared only afterwards.
void SolicitudMaterial::Descarga()
{
    // Every step goes on whatever the one before it met.
    auto paso = [](const std::function<void()>& f) {
        // Only std::exception is absorbed, and silently, so one failed step cannot keep the later
        // ones from running.
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    paso([this] { vs().CierraAsignacion(); });
    paso([this] { ventana.Pista(QString()); });
    paso([this] {
        if (gSolicitudDeContrato) {
            gSolicitudDeContrato = false;
            vs().MuestraVentana(QStringLiteral("SolicAutCOMPRASSub"), true);
        }
    });
    // The list this window hid comes back, also when the request it handed in was cleared
    // from the window meanwhile (Otro, Guardar).
    paso([this] {
        if ((gModoCompras && gSolicitudPorAbrir > 0) || ListaComprasOculta)
            vs().MuestraVentana(QStringLiteral("SolicAutCOMPRASSub"), true);
        ListaComprasOculta = false;
    });
    // Clearing these any earlier would make the condition in the step above false for a request
    // still handed in.
    gModoCompras = false;
    gSolicitudPorAbrir = 0;
    paso([] { ModContabilidad::CierraConexionContable(); });
    paso([this] {
        if (HuboGeneracion && PreSolicitudReorden > 0) vs().MuestraVentana(QStringLiteral("frmGenAutoSMS"), true);
    });
}

// ---- Readers ------------------------------------------------------------------------------------

int SolicitudMaterial::elegida(const QString& arreglo, int cuantas) const
{
    // Codes start at 1, so 0 is free to mean that none is marked. If several were marked, the
    // lowest would win.
    for (int i = 1; i <= cuantas; ++i)
        if (c.Marcado(ControlDeArreglo(arreglo, i))) return i;
    return 0;
}

int SolicitudMaterial::TipoElegido() const
{
    return elegida(QStringLiteral("Option1"), 5);
}
int SolicitudMaterial::CompraElegida() const
{
    return elegida(QStringLiteral("Option2"), 3);
}
int SolicitudMaterial::SituacionElegida() const
{
    return elegida(QStringLiteral("Option3"), 5);
}

void SolicitudMaterial::EligeTipo(int i)
{
    // A code outside the range is ignored. EligeTipo(0) therefore does not unmark the current
    // type; it leaves the options untouched.
    if (i >= 1 && i <= 5) c.Marca(Option1(i), true);
}
void SolicitudMaterial::EligeCompra(int i)
{
    if (i >= 1 && i <= 3) c.Marca(Option2(i), true);
}
void SolicitudMaterial::EligeSituacion(int i)
{
    if (i >= 1 && i <= 5) c.Marca(Option3(i), true);
}

bool SolicitudMaterial::EsNueva() const
{
    // Being new is read from the visible MensajeALTA label, not from the folio, so showing or
    // hiding that label changes the answer for every caller.
    return !Reimpresion && c.Visible(MensajeALTA);
}

bool SolicitudMaterial::EsTipoConPrecio() const
{
    const int tipo = TipoElegido();
    // Contrato carries prices but is not an assigned type: with option 3 marked this is true while
    // EsAsignada is false.
    return tipo == Contrato || tipo == AsignadaOrdinaria || tipo == AsignadaUrgente;
}

bool SolicitudMaterial::EsAsignada() const
{
    const int tipo = TipoElegido();
    return tipo == AsignadaOrdinaria || tipo == AsignadaUrgente;
}

qint32 SolicitudMaterial::Folio() const
{
    // Read from the box at each call, so the searches in Carga and Activa use whatever the box
    // holds at that moment.
    return qint32(Numero(c.Texto(txtConsecutivo)));
}

Decimal SolicitudMaterial::ValorCelda(int renglon, int columna) const
{
    return GLOBALES::ValorMoneda(FG.TextMatrix(renglon, columna));
}

QString SolicitudMaterial::NombreEmpresa() const
{
    return GLOBALES::NombreEmpresa();
}

} // namespace talvero
