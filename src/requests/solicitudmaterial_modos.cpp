// What the request window does with a load's result, the folio box that loads requests, and
// the two services the reorder generation and its reports call.
#include "requests/solicitudmaterial.h"

#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/solicitudmaterial_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace sms;

// ---- Load result ------------------------------------------------------------------------------

void SolicitudMaterial::Documento_DatosNuevos(int msg)
{
    // cargaEncontrada raises this flag around its call to ImprimeSolicitud. A load result that
    // arrives meanwhile is dropped before FolioEnPantalla is touched.
    if (Imprimiendo) return;
    if (msg == 4 && buscandoFin_) msg = 3; // Fin over an empty table: no last document
    // The request on screen is being replaced; the load that finishes names the new one.
    if (msg == 0 || msg == 1) FolioEnPantalla = 0;
    try {
        switch (msg) {
        case 0:
            Reimpresion ? cargaNoEncontradaReimpresion() : cargaNoEncontrada();
            break;
        case 1:
            Reimpresion ? cargaEncontradaReimpresion() : cargaEncontrada();
            break;
        case 3:
            cargaSinDocumentos();
            break;
        default:
            // Any other message, such as 4 outside a search for the last document, just moves the
            // focus to the toolbar and leaves the request on screen as it is.
            ventana.FocoABarra();
            break;
        }
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// A folio that does not exist never becomes the new request's: the next free one is proposed.
void SolicitudMaterial::cargaNoEncontrada()
{
    OmiteEventosGrid = false;
    OmiteProveedor = false;
    c.Muestra(MensajeALTA, true);
    LimpiaPantalla();
    // The order matters: the screen is emptied, the next folio is proposed, and the window's
    // reservation is released before the folio now in the box is reserved under the same window
    // key.
    SiguienteDOCTO();
    LiberaFolio(kFormaVentana);
    ReservaFolio(txtConsecutivo, kFormaVentana);
    fechasDeHoy();
    CargandoSolicitud = true;
    EligeTipo(Ordinaria);
    EligeCompra(Comprar);
    EligeSituacion(EnValoracion);
    CargandoSolicitud = false;
    Documento.Restaura();
    BarraEnEdicion(false);
    Barra().upCERRAR = true;
    AplicaBarra();
    FG.Habilita(false);
    Barra().upCAMBIO = false;
    AplicaBarra();
    // Read last, from the box, because the folio is no longer the one typed. If 500 was typed and
    // 121 proposed, this keeps 121, and leaving the box with 121 loads nothing again.
    FolioEnPantalla = Folio();
}

// Fills the window and then settles what may be done with the request. The cases are tried in
// order and each one returns: purchasing, purchase order already made, quotations asked for,
// contract, opened for a given folio or by the directorate, authorised. A request that falls in
// none of them stays on screen with its totals calculated.
void SolicitudMaterial::cargaEncontrada()
{
    IgnorarFocoFolio = true;
    FG.Habilita(true);
    Barra().upCAMBIO = true;
    LimpiaRenglones();
    // A failed load leaves FolioEnPantalla at 0, as Documento_DatosNuevos set it, so the folio box
    // does not take this request as already shown and will search for it again.
    if (!CargaSolicitud()) return;
    FolioEnPantalla = Folio();
    const int situacion = bloqueaFueraDeCaptura();
    c.Muestra(MensajeALTA, false);
    OmiteFocoFolio = true;
    BarraEnEdicion(true);
    Barra().upBUSCAR = false;
    AplicaBarra();
    // Row 0 is the heading, so there is a row to select only when the grid has more than one. The
    // last one is chosen.
    if (FG.Rows() > 1) FG.Select(FG.Rows() - 1, 0);
    OmiteProveedor = false;

    // Purchasing leaves here, before the messages about the purchase order and the quotations, so
    // a request that already has them stays open to it.
    if (gModoCompras) {
        FG.Habilita(true);
        Barra().upCAMBIO = true;
        AplicaBarra();
        for (int i : {AutorizadaDireccion, Rechazada, Cancelada})
            c.Habilita(Option3(i), true);
        if (EsTipoConPrecio() && Numero(c.Texto(lblConsecutivoCompras)) > 0) c.Habilita(btnOrdenCOMPRA, true);
        return;
    }
    // OmiteProveedor tells txtConsecutivo_LostFocus, which reads it after its search, to stop
    // there and return the focus to the folio box instead of going on with the directorate and the
    // options.
    if (FolioOrdenCompra > 0) {
        OmiteProveedor = true;
        OmiteFocoFolio = false;
        MsgBox(QStringLiteral("Ya se hizo la ORDEN DE COMPRA número %1 para esta solicitud...").arg(FolioOrdenCompra),
               vbInformation, QStringLiteral("MENSAJE"));
        c.Foco(txtConsecutivo);
        LimpiaPantalla();
        btnALTAClick();
        return;
    }
    if (avisaCotizaciones()) {
        btnALTAClick();
        return;
    }
    if (gSolicitudDeContrato) {
        abreProveedorDeContrato();
        return;
    }
    // A request opened for a given folio or by the directorate goes straight to the toolbar,
    // without the print question below.
    if (gSolicitudPorAbrir > 0 || gModoDireccion) {
        Barra().btnDEFAULT = 9;
        AplicaBarra();
        ventana.FocoABarra();
        return;
    }
    if (situacion == AutorizadaDireccion || situacion == AutorizadaSubdireccion) {
        // On a No the window goes back to a new request. The folio box is emptied first only when
        // the sub-directorate gave the authorisation.
        if (!preguntaImpresion(situacion)) {
            if (situacion == AutorizadaSubdireccion) c.FijaTexto(txtConsecutivo, QString());
            c.Foco(txtConsecutivo);
            btnALTAClick();
            return;
        }
        // After a successful print of an authorised request, ImprimeSolicitud empties the window
        // and begins a new request. The flag keeps any load result raised along the way from being
        // handled inside this one.
        Imprimiendo = true;
        vs().ImprimeSolicitud();
        Imprimiendo = false;
        if (NombreEmpresa().contains(QLatin1String("TECNOLOGICA DE TORVANEL"), Qt::CaseInsensitive)) ventana.Cierra();
        return;
    }
    // Reached by requests in valuation and also by rejected or cancelled ones, since only the two
    // authorised situations return above.
    CalculaTotales();
}

// A request that has left capture is only looked at by the area and the sub-directorate: its
// grid and situations are locked. Answers the request's situation.
int SolicitudMaterial::bloqueaFueraDeCaptura()
{
    const int situacion = SituacionElegida();
    // The directorate and purchasing are exempt because they still change the situation of a
    // request after capture.
    if (situacion != EnValoracion && !gModoDireccion && !gModoCompras) {
        FG.Habilita(false);
        for (int i = 1; i <= 5; ++i)
            c.Habilita(Option3(i), false);
    }
    return situacion;
}

// A contract request handed in by purchasing waits for its supplier.
void SolicitudMaterial::abreProveedorDeContrato()
{
    OmiteEventosGrid = false;
    CargandoSolicitud = false;
    c.Habilita(txtClavePROVEEDOR, true);
    c.Foco(txtClavePROVEEDOR);
}

// A request whose quotations were asked for: the message of how far they went (the comparison
// table made, or the quotations only, which also empties the folio box). False when it has none.
bool SolicitudMaterial::avisaCotizaciones()
{
    const db::Recordset cotizacion =
        gCnn.execute(QStringLiteral("SELECT SCOC_FechaCuadro, SCOC_HoraCuadro, SCOC_HoraELAB FROM COM_SolicCOTC WHERE "
                                    "SMSC_Consecutivo = ?"),
                     {Folio()});
    // With no quotation row the answer is false, no flag has been touched, and cargaEncontrada
    // goes on to its next case.
    if (cotizacion.eof()) return false;
    OmiteProveedor = true;
    OmiteFocoFolio = false;
    const QDateTime cuadro = MenuModulo::NzFecha(cotizacion.value(QStringLiteral("SCOC_FechaCuadro")));
    // The comparison table counts as made only with a valid date after 1 January 2000. A date of
    // 1900-01-01, or 2000-01-01 itself, leads to the quotations message instead.
    if (cuadro.isValid() && cuadro.date() > QDate(2000, 1, 1)) {
        MsgBox(QStringLiteral("Ya se elaboró el CUADRO DE COTIZACIONES para esta solicitud el ") +
                   fechaLarga(MenuModulo::NzFecha(cotizacion.value(QStringLiteral("SCOC_HoraCuadro")))) +
                   QStringLiteral("..."),
               vbInformation, QStringLiteral("MENSAJE"));
        c.Foco(txtConsecutivo);
    } else {
        MsgBox(QStringLiteral("Ya se elaboraron las COTIZACIONES para esta solicitud el ") +
                   fechaLarga(MenuModulo::NzFecha(cotizacion.value(QStringLiteral("SCOC_HoraELAB")))) +
                   QStringLiteral("..."),
               vbInformation, QStringLiteral("MENSAJE"));
        if (c.Habilitado(txtConsecutivo)) {
            c.Foco(txtConsecutivo);
            c.FijaTexto(txtConsecutivo, QString());
        }
    }
    return true;
}

// The question of a request its directorate or sub-directorate authorised: true to print it.
// The asking-to-print flag stays set for the folio box's next focus unless the answer is No.
bool SolicitudMaterial::preguntaImpresion(int situacion)
{
    // Raised before the message because the folio box may get the focus back when it closes.
    // txtConsecutivo_GotFocus then lowers the flag and returns without proposing another folio.
    PreguntandoImpresion = true;
    const QString quien =
        situacion == AutorizadaDireccion ? QStringLiteral("DIRECTOR del AREA") : QStringLiteral("SUBDIRECTOR");
    // No is the default button, so pressing Enter by habit does not print.
    const int respuesta =
        MsgBox(QStringLiteral("La solicitud ya ha sido autorizada por el %1, no se puede modificar, desea IMPRIMIR "
                              "LA SOLICITUD ?")
                   .arg(quien),
               vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("AUTORIZADA"));
    if (respuesta != vbNo) return true;
    PreguntandoImpresion = false;
    return false;
}

// A new request is made, captured and in its situation today.
void SolicitudMaterial::fechasDeHoy()
{
    // The clock is read once so that the three dates and the hour agree even when midnight passes
    // between the lines.
    const QDateTime ahora = QDateTime::currentDateTime();
    c.FijaTexto(TxtSolicitud(0), textoFecha(ahora.date()));
    c.FijaTexto(lblFechaCaptura, textoFecha(ahora.date()));
    c.FijaTexto(lblFechaSituacion, textoFecha(ahora.date()));
    c.FijaTexto(lblHoraSituacion, ahora.toString(QStringLiteral("HH:mm")));
}

void SolicitudMaterial::cargaSinDocumentos()
{
    // While the folio box is to be ignored, an empty result must not overwrite the window.
    // OmiteActivacion below does the same, but for a single result, as it is lowered on use.
    if (IgnorarFocoFolio) return;
    if (OmiteActivacion) {
        OmiteActivacion = false;
        return;
    }
    OmiteEventosGrid = false;
    c.Muestra(MensajeALTA, true);
    fechasDeHoy();
    CargandoSolicitud = true;
    EligeTipo(Ordinaria);
    EligeCompra(Comprar);
    // The parameter decides whether the first request starts already authorised by the directorate
    // or in valuation.
    EligeSituacion(Parametros.EMP_SolicAutorizaAutomaticoPorDireccion ? AutorizadaDireccion : EnValoracion);
    CargandoSolicitud = false;
    Documento.Restaura();
    c.FijaTexto(txtConsecutivo, QStringLiteral("1"));
    FG.Habilita(false);
    Barra().upCAMBIO = false;
    AplicaBarra();
}

// ---- Folio box --------------------------------------------------------------------------------

void SolicitudMaterial::txtConsecutivo_GotFocus()
{
    ventana.Pista(QStringLiteral("Número consecutivo de la Solicitud de Materiales y Servicios."));
    // Each flag excuses one focus. The first one raised, in this order, is lowered and the rest
    // wait: with IgnorarFocoFolio and PreguntandoImpresion both raised, two focuses are skipped,
    // one for each.
    for (bool* bandera : {&IgnorarFocoFolio, &OmiteEventosGrid, &OmiteFocoFolio, &PreguntandoImpresion})
        if (*bandera) {
            *bandera = false;
            return;
        }
    try {
        if (c.Texto(txtConsecutivo).trimmed().isEmpty()) LimpiaPantalla();
        c.Muestra(MensajeALTA, false);
        // A request opened for a given folio, or for a contract, must keep its number, so the next
        // free one is not proposed over it.
        if (gSolicitudPorAbrir > 0 || gSolicitudDeContrato) return;
        SiguienteDOCTO();
        c.FijaTexto(txtObservaciones, QString());
        c.Muestra(BtnObservacionesDirector, false);
        c.Muestra(FraObervaciones, false);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// Leaving the folio box is what loads a request. The guards come first, then the search, whose
// result is handled by Documento_DatosNuevos, and then the names and permissions that depend on
// the request loaded.
void SolicitudMaterial::txtConsecutivo_LostFocus(int ultimaTecla)
{
    ventana.Pista(QString());
    if (ultimaTecla == vbKeyEscape && !Reimpresion) {
        btnCERRARClick();
        return;
    }
    if (!gModoDireccion && !gModoSubDireccion && OmiteEventosGrid) {
        OmiteEventosGrid = false;
        return;
    }
    if (IgnorarFocoFolio) {
        IgnorarFocoFolio = false;
        return;
    }
    try {
        const qint32 folio = Folio();
        if (folio <= 0) {
            c.Foco(txtConsecutivo);
            return;
        }
        // The box holds the request already on screen: leaving it loads nothing over again, so
        // the rows just loaded, captured or generated stay.
        if (folio == FolioEnPantalla) return;
        // Raised for the length of the load. The code after the search relies on the load's
        // handler having already run, since it reads the flags and boxes that handler sets.
        OmiteEventosGrid = true;
        Documento.Buscar(QStringLiteral("SMSC_Consecutivo = ?"), {folio});
        if (OmiteProveedor) {
            OmiteEventosGrid = false;
            c.Foco(txtConsecutivo);
            return;
        }
        // The folio is read again because cargaNoEncontrada may have replaced the one typed.
        FolioTecleado = Folio();
        const qlonglong direccion = Numero(c.Texto(txtClaveDire));
        if (direccion > 0) {
            const std::optional<qlonglong> mayor = MuestraDireccion(direccion);
            // The directorate's main account is only a default: it is written when the request has
            // no account of its own.
            if (mayor && Numero(c.Texto(txtCuentaMAYOR)) < 1) c.FijaTexto(txtCuentaMAYOR, QString::number(*mayor));
        }
        const qlonglong subdireccion = Numero(c.Texto(txtClaveSubDire));
        if (subdireccion > 0) {
            const db::Recordset rs = gCnn.execute(
                QStringLiteral("SELECT SDD_NombreSD, SDD_TitularSD FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ? AND "
                               "SDD_ClaveSubDire = ?"),
                {direccion, subdireccion});
            if (!rs.eof()) {
                TitularSubdireccion = MenuModulo::NzTexto(rs.value(1));
                c.FijaTexto(lblNomTitSubDire,
                            TitularSubdireccion + QStringLiteral(" - ") + MenuModulo::NzTexto(rs.value(0)));
            }
        }
        if (gModoSubDireccion && !gModoDireccion) {
            for (int i : {AutorizadaDireccion, Rechazada, Cancelada})
                c.Habilita(Option3(i), false);
            c.Habilita(Option3(AutorizadaSubdireccion), true);
            c.Habilita(Option3(EnValoracion), true);
            EligeSituacion(EnValoracion);
            // The mode is spent on the first folio loaded under it, so a later load does not put
            // the situation back to valuation.
            gModoSubDireccion = false;
        }
        // The first load keeps the situation options as they were left above. Later loads set all
        // five again by mode: purchasing gets Rechazada, Cancelada and AutorizadaSubdireccion, the
        // directorate gets EnValoracion and AutorizadaDireccion, and with no mode all five are
        // disabled.
        if (PrimeraCargaFolio) {
            PrimeraCargaFolio = false;
        } else {
            for (int i = 1; i <= 5; ++i) {
                const bool habilita =
                    ((i == Rechazada || i == Cancelada || i == AutorizadaSubdireccion) && gModoCompras) ||
                    ((i == EnValoracion || i == AutorizadaDireccion) && gModoDireccion) ||
                    (i == AutorizadaSubdireccion && gModoSubDireccion);
                c.Habilita(Option3(i), habilita);
            }
        }
        if (Reimpresion) {
            // The reprint locks nothing here: the boxes keep what the load gave them.
            if (!OmiteEventosGrid) c.Habilita(txtClaveDire, true);
        } else if (!EsNueva() && SituacionElegida() != EnValoracion) {
            for (const QString& caja : {txtClaveDire, txtClaveSubDire, txtClaveDepa})
                c.Habilita(caja, false);
        } else if (!OmiteEventosGrid || EsNueva()) {
            c.Habilita(txtClaveDire, true);
        }
        if (GeneradaPorReorden) c.Habilita(TxtSolicitud(1), false);
        // The load is over: the grid's checks and the type options work again.
        OmiteEventosGrid = false;
        const QDate elaboracion = fechaDeTexto(c.Texto(TxtSolicitud(0)));
        // This is a warning and stops nothing. A new request dated the 3rd with a process date of
        // the 5th is warned about; with equal dates it is not.
        if (EsNueva() && elaboracion.isValid() && gFechaProceso.date() > elaboracion)
            MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "), vbQuestion);
    } catch (const std::exception& e) {
        // Lowered on failure too, or the next focus change of the folio box would be skipped.
        OmiteEventosGrid = false;
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        MsgBox(QStringLiteral("Proc: txtConsecutivo_LostFocus: %1 %2").arg(error.numero).arg(error.descripcion),
               vbCritical, QStringLiteral("ERROR-2"));
    }
}

void SolicitudMaterial::txtConsecutivo_Validar(bool& cancelar, bool focoABarra)
{
    if (Cerrando) {
        cancelar = true;
        return;
    }
    const QString texto = c.Texto(txtConsecutivo).trimmed();
    // The reprint window starts no request: an empty box asks for a folio as 0 does.
    if (texto.isEmpty() && !Reimpresion) {
        btnALTAClick();
        return;
    }
    // A folio below 1 is refused, except when the focus is going to the toolbar, so that its
    // buttons can still be used. The reprint window refuses it in both cases.
    if (Numero(texto) < 1 && (!focoABarra || Reimpresion)) {
        cancelar = true;
        // Raised before the message, so that the focus change it causes is skipped by the folio
        // box's handlers.
        OmiteEventosGrid = true;
        MsgBox(QStringLiteral("Aviso: Debe de especificar el número CONSECUTIVO de la Solicitud de Materiales y "
                              "Servicios..."),
               vbInformation, kTitulo);
    }
}

// Searches directly, without going through txtConsecutivo_LostFocus, so the lookups and option
// changes made there after a load do not run.
void SolicitudMaterial::AbreSolicitud(qint32 folio)
{
    c.FijaTexto(txtConsecutivo, QString::number(folio));
    Documento.Buscar(QStringLiteral("SMSC_Consecutivo = ?"), {folio});
}

// ---- Reorder services ---------------------------------------------------------------------------

void SolicitudMaterial::GeneraSolicitud(const QList<RenglonPreSolicitud>& renglones, int preSolicitud)
{
    try {
        // The products go into the request in the folio box: a folio the window only proposed
        // is loaded first, which begins the new request, so that they are its rows.
        if (Folio() > 0 && Folio() != FolioEnPantalla) {
            // Either flag left raised would make the call below return without loading.
            IgnorarFocoFolio = false;
            OmiteEventosGrid = false;
            txtConsecutivo_LostFocus();
        }
        PreSolicitudReorden = preSolicitud;
        if (!renglones.isEmpty()) {
            const int almacen = renglones.first().almacen;
            const db::Recordset rs =
                gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen});
            // If the warehouse is not found, its box stays unlocked and AlmacenReorden keeps its
            // value, but the products are still written.
            if (!rs.eof()) {
                // The request is delivered to the warehouse it restocks: its key is what the
                // orders read, its name says why.
                c.FijaTexto(TxtSolicitud(1), QString::number(almacen));
                c.FijaTexto(lblNombreAlmacen,
                            MenuModulo::NzTexto(rs.value(0)) + QStringLiteral(" - Máximos, mínimos y reorden"));
                c.Habilita(TxtSolicitud(1), false);
                AlmacenReorden = almacen;
            }
        }
        GeneradaPorReorden = true;
        HuboGeneracion = true;
        CargandoSolicitud = true;
        // Products start at row 1, under the heading, and rows are added only when missing. With
        // three products and a grid of two rows, the first fills row 1 and two rows are added.
        int r = 1;
        for (const RenglonPreSolicitud& renglon : renglones) {
            if (r >= FG.Rows()) FG.AddItem();
            FG.setTextMatrix(r, 0, renglon.codigo.trimmed());
            FG.setTextMatrix(r, col.importe, QStringLiteral("0"));
            FG.setTextMatrix(r, col.cantidad, renglon.cantidad.toString());
            ++r;
        }
        CargandoSolicitud = false;
        // Rows count from 1, so the number of products is also the last row filled: three products
        // give 3, an empty list gives 0.
        UltimoRenglonCapturado = int(renglones.size());
    } catch (const std::exception& e) {
        CargandoSolicitud = false;
        ReportaError(e);
    }
}

// Loads the request by the same path as leaving the folio box, marks the row of the code asked
// for, and locks the window. The locking comes last because the load enables the grid and some
// boxes.
void SolicitudMaterial::MuestraSolicitudInhabilitada(qint32 folio, const QString& codigo)
{
    try {
        c.FijaTexto(txtConsecutivo, QString::number(folio));
        IgnorarFocoFolio = false;
        OmiteEventosGrid = false;
        txtConsecutivo_LostFocus();
        const QString buscado = codigo.trimmed();
        if (!buscado.isEmpty()) {
            for (int r = 1; r < FG.Rows(); ++r) {
                // Codes are compared without outer spaces or regard to case. The first match is
                // painted and scrolled to the top, and a repeated code further down is not marked.
                if (FG.TextMatrix(r, 0).trimmed().compare(buscado, Qt::CaseInsensitive) != 0) continue;
                FG.Select(r, 0);
                for (int k = 0; k < FG.Cols(); ++k)
                    FG.setCellBackColor(r, k, kAzul);
                FG.setTopRow(r);
                break;
            }
        }
        FG.setEditable(false);
        for (const QString& caja : {txtConsecutivo, txtClaveDire, txtCuentaMAYOR, txtClaveDepa, txtClaveSubDire})
            c.Habilita(caja, false);
        for (int i = 0; i < NumCajasCCosto; ++i) {
            c.Habilita(txtCentroCOSTO(i), false);
            c.Muestra(txtCentroCOSTO(i), false);
        }
        c.Muestra(lblCCosto, false);
        for (const QString& boton : {btnCONCLUIDA, btnCUADRO, btnIMPRIMIR, btnOrdenCOMPRA})
            c.Habilita(boton, false);
        for (int i = 0; i <= 5; ++i)
            c.Habilita(TxtSolicitud(i), false);
        for (int i = 1; i <= 5; ++i) {
            c.Habilita(Option1(i), false);
            c.Habilita(Option3(i), false);
        }
        for (int i = 1; i <= 3; ++i)
            c.Habilita(Option2(i), false);
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

} // namespace talvero
