// The request's save, its folio, and its direct-assignment table.
//
// A save goes in three steps. First everything that can refuse or ask is settled with nothing
// written: quotations already made, the assignment dialog and its supplier, the minimum process
// date, the folio check. Then one transaction writes the request's header and lines, its
// direct-assignment table and payment terms (or their removal), its goals, the quotation lines
// that follow it in purchasing mode, and the hand-over to purchasing with its purchasing
// number: all of it or nothing. Only after the commit come the activity-log line, the window's
// new state, the reorder bookkeeping, the print offer and the next blank request.
#include "requests/solicitudmaterial.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/db/trozos.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/concentrado.h"
#include "requests/solicitudmaterial_p.h"

namespace talvero {

using namespace sms;

// ---- Folios ---------------------------------------------------------------------------------------

void SolicitudMaterial::SiguienteDOCTO()
{
    try {
        // The assignment dialog belongs to the request being left, so it is closed before another
        // folio is proposed.
        vs().CierraAsignacion();
        // The first folio stays in the box when the highest cannot be read.
        c.FijaTexto(txtConsecutivo, QString::number(Parametros.PAR_FolioInicialSMS));
        c.FijaTexto(txtConsecutivo, QString::number(Concentrado::FolioPropuesto(gCnn)));
        ventana.Ocupado(false);
    } catch (const std::exception& e) {
        // AvisaFalloDeFolio deals with the error and answers whether the window has to close.
        if (Concentrado::AvisaFalloDeFolio(e)) ventana.Cierra();
    }
}

// Highest folio from the company's first one upwards. MAX returns a row even when no request
// matches, so having none arrives as a null, which gives 1, and not as an empty result.
qint32 SolicitudMaterial::BuscaUltimo()
{
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MAX(SMSC_Consecutivo) AS Ultimo FROM COM_SolicMaterialC WHERE SMSC_Consecutivo >= ?"),
        {Parametros.PAR_FolioInicialSMS});
    if (rs.eof()) return Parametros.PAR_FolioInicialSMS;
    const QVariant ultimo = rs.value(0);
    return !ultimo.isValid() || ultimo.isNull() ? 1 : qint32(ultimo.toLongLong());
}

// Only a new request may take another number; an existing one is identified by its folio and keeps
// it.
void SolicitudMaterial::FolioLibre()
{
    if (!EsNueva()) return;
    c.FijaTexto(txtConsecutivo, QString::number(DocumentoCaptura::FolioLibre(gCnn, Documento, Folio())));
}

// Last look at the folio before a new request is written. The window's hold on the folio is given
// up, a free one is looked for starting from the number in the box, and the user is told if it is
// a different one. If the save fails later, GuardaDATOS takes the hold again.
void SolicitudMaterial::VerificaFolio()
{
    if (!EsNueva()) return;
    try {
        GLOBALES::LiberaRecordset();
        const qint32 anterior = qint32(Numero(c.Texto(txtConsecutivo).trimmed()));
        LiberaFolio(kFormaVentana);
        FolioLibre();
        if (Folio() != anterior) MsgBox(RenglonesCaptura::MensajeFolioCambiado(anterior, Folio()));
    } catch (const std::exception& e) {
        ReportaError(e);
    }
}

// ---- The save --------------------------------------------------------------------------------------

bool SolicitudMaterial::GuardaDATOS()
{
    ventana.Ocupado(true);
    // Taken before anything is written, because the steps after the save need to know how the
    // request started: the log line, the print offer and the next blank request depend on it.
    const bool nueva = EsNueva();
    bool guardada = false;
    try {
        bool sigue = true;
        // The save goes on only if the method returns true and has left sigue true. The call
        // stands on the left, so sigue is read after it has been set.
        if (preparaGuardado(sigue) && sigue) {
            // These values are read from the screen once, before the transaction, so that a
            // repeated run of escribe works from the same total, type and purchasing number as the
            // first.
            const Decimal total = Importe(c.Texto(lblTOTAL));
            const bool asignada = EsAsignada();
            const bool metas = Parametros.EMP_UsaMetas && !EnviaACompras;
            const qint32 consecutivoCompras = qint32(Numero(c.Texto(lblConsecutivoCompras)));
            // Starts out equal to the number on screen, so a save without hand-over compares as
            // unchanged further down and the purchasing boxes are left alone.
            qint32 entregado = consecutivoCompras;
            cCampo& campoFolio = Documento.Campo(QStringLiteral("SMSC_Consecutivo"));
            const auto escribe = [&] {
                // Read inside the lambda from the document's field, because the folio can change
                // between two runs; the related tables must be written under the number the
                // document is saved with.
                const qint32 folio = qint32(Numero(campoFolio.ValorActual.toString()));
                // The document goes first: the quotation update reads the lines just written, and
                // EntregaACompras updates the header row, which must already be there for a new
                // request.
                Documento.GuardaEnTransaccion();
                // An assigned request writes its table only when the dialog was applied. Any other
                // type removes payment terms and table, so a request that stops being assigned
                // keeps nothing of them.
                if (asignada) {
                    if (Asignacion.chAplicar) EscribeCuadroAsignacion(gCnn, folio, total);
                } else {
                    gCnn.execute(QStringLiteral("DELETE FROM COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = ?"),
                                 {folio});
                    gCnn.execute(QStringLiteral("DELETE FROM COM_CuadroASIG WHERE SMSC_Consecutivo = ?"), {folio});
                }
                // Goals are written when the company uses them, but not in the save that sends the
                // request to purchasing.
                if (metas) escribeMetas(gCnn, folio);
                if (gModoCompras) ActualizaCotizacionDesdeSolicitud(gCnn, folio);
                if (EnviaACompras) entregado = EntregaACompras(gCnn, folio, consecutivoCompras);
            };
            // Receives the old and the new folio when the number changes during the save. The box
            // is updated as well, since Folio() is asked for again after the save.
            const auto aviso = [this](qint32 anterior, qint32 nuevo) {
                MsgBox(RenglonesCaptura::MensajeFolioCambiado(anterior, nuevo));
                c.FijaTexto(txtConsecutivo, QString::number(nuevo));
            };
            guardada = GuardaEnTransaccion(gCnn, Documento, nueva, escribe, aviso);
            if (guardada) {
                // The document's field holds the number that was finally saved, so the box is set
                // from it and not the other way round.
                c.FijaTexto(txtConsecutivo, QString::number(Numero(campoFolio.ValorActual.toString())));
                // Only a newly given purchasing number is put on screen, with the date and time of
                // reception beside it. If the request already had its number, these boxes keep
                // their contents.
                if (EnviaACompras && entregado != consecutivoCompras) {
                    c.FijaTexto(lblConsecutivoCompras, QString::number(entregado));
                    c.FijaTexto(TxtSolicitud(3), textoFecha(QDate::currentDate()));
                    c.FijaTexto(TxtSolicitud(4), QTime::currentTime().toString(QStringLiteral("HH:mm")));
                }
            } else if (nueva) {
                // The request stays on screen and keeps its folio held for this workstation.
                ReservaFolio(txtConsecutivo, kFormaVentana);
            }
        }
    } catch (const std::exception& e) {
        ReportaError(e);
        guardada = false;
    }
    ventana.Ocupado(false);
    if (!guardada) {
        // The refused request stays on screen as it was: the folio box takes the focus without
        // proposing the next folio over it (which would then load an empty request).
        if (c.ConFoco() != txtConsecutivo) OmiteFocoFolio = true;
        c.Foco(txtConsecutivo);
        return false;
    }
    // Reached only when the save succeeded; each refusal and failure has already left through the
    // return above.
    despuesDeGuardar(nueva);
    return true;
}

// Everything that can refuse the save or ask the user, with nothing written. False (sigue
// false) ends the save.
bool SolicitudMaterial::preparaGuardado(bool& sigue)
{
    const qint32 folio = Folio();
    // A request that already has a quotation request can no longer be saved as a whole: each path
    // in this block ends by returning false.
    if (!gCnn.execute(QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicCOTC WHERE SMSC_Consecutivo = ?"), {folio})
             .eof()) {
        sigue = false;
        if (!NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive)) {
            MsgBox(QStringLiteral("No se puede MODIFICAR la SMS porque ya tiene solicitud de cotización. Verifique."),
                   vbInformation, kTitulo);
            return false;
        }
        // For one company the block still offers a reduced change. It writes situation and
        // observations directly, outside the document, and the default button is No, so Enter
        // alone changes nothing.
        if (MsgBox(QStringLiteral("No se puede MODIFICAR la SMS porque ya tiene solicitud de cotización.\r¿Desea solo "
                                  "modificar la situación y las observaciones de la SMS?"),
                   vbQuestion + vbYesNo + vbDefaultButton2, kTitulo) == vbYes) {
            const QDateTime ahora = QDateTime::currentDateTime();
            // The statement and its values grow together, so the values must stay in the order of
            // the question marks. The situation joins only if one is chosen; without a choice the
            // stored one stays and only its date and time are renewed.
            QString sql = QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ObsDirector = ?, SMSC_Observaciones = ?");
            QVariantList valores{c.Texto(txtObservaciones), c.Texto(TxtSolicitud(2))};
            if (const int situacion = SituacionElegida(); situacion > 0) {
                sql += QStringLiteral(", SMSC_Situacion = ?");
                valores << situacion;
            }
            sql += QStringLiteral(", SMSC_FechaSituac = ?, SMSC_HoraSituac = ? WHERE SMSC_Consecutivo = ?");
            // The date goes in with the time at midnight and the time is cut to the minute. The
            // folio comes last, for the WHERE.
            valores << QDateTime(ahora.date(), QTime(0, 0))
                    << QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute())) << folio;
            gCnn.execute(sql, valores);
        }
        return false;
    }
    if (EsAsignada()) {
        // The first check went by folio; this one goes by purchasing number, which also finds
        // quotation requests tied to the request in that way. Requests without a number hold no
        // real link, hence the condition that it be above 0.
        if (!gCnn.execute(QStringLiteral("SELECT S.SMSC_Consecutivo FROM COM_SolicMaterialC S INNER JOIN COM_SolicCOTC "
                                         "C ON S.SMSC_ConsecCOM = C.SMSC_ConsecCOM WHERE S.SMSC_Consecutivo = ? AND "
                                         "S.SMSC_ConsecCOM > 0"),
                          {folio})
                 .eof()) {
            MsgBox(QStringLiteral("No se puede Asignar la SMS porque ya tiene solicitud de cotización. Verifique."),
                   vbInformation, kTitulo);
            return false;
        }
        const QString pregunta = QStringLiteral(
            "No ha proporcionado los datos del CUADRO de ASIGNACION, desea SALIR de la solicitud SIN GRABAR los "
            "cambios ?");
        // If the dialog was already applied, its data is taken without opening it again. The loop
        // below ends in one of two ways: with a supplier that exists in GEN_Proveedor, or with the
        // user choosing to leave without saving.
        bool confirmada = GuardaCuadroAsignacion();
        for (;;) {
            while (!confirmada) {
                // The dialog gets the current subtotal and total before each showing, since the
                // lines may have changed since the last one.
                Asignacion.Monto = SubtotalSolicitud;
                Asignacion.TotalSolicitud = Importe(c.Texto(lblTOTAL));
                vs().MuestraAsignacion();
                confirmada = GuardaCuadroAsignacion();
                // Answering No, which is the default, brings the dialog back; Yes gives up the
                // save.
                if (!confirmada &&
                    MsgBox(pregunta, vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("SALIR")) == vbYes)
                    return false;
            }
            const qlonglong proveedor = Numero(c.Texto(txtClavePROVEEDOR));
            if (proveedor < 1) {
                if (MsgBox(pregunta, vbQuestion + vbYesNo + vbDefaultButton2, QStringLiteral("SALIR")) == vbYes)
                    return false;
                // Clearing confirmada sends the outer loop back into the inner one, so the dialog
                // opens again for another supplier.
                confirmada = false;
                continue;
            }
            if (gCnn.execute(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor})
                    .eof()) {
                MsgBox(QStringLiteral("La clave del proveedor no es valida \r\n! Favor de corregir !"), vbInformation,
                       kTitulo);
                confirmada = false;
                continue;
            }
            break;
        }
    } else if (TipoElegido() != Contrato) {
        // Only an assigned request (and a contract's) names a supplier.
        c.FijaTexto(txtClavePROVEEDOR, QString());
        c.FijaTexto(lblNombrePROVEEDOR, QString());
    }
    // A new document dated before the company's minimum process date is refused, whatever its type.
    if (EsNueva() && RenglonesCaptura::FechaAntesDeProceso(fechaDeTexto(c.Texto(TxtSolicitud(0))))) return false;
    // These values are set only once everything that can refuse has passed. An existing request
    // keeps its own times, purchase order and status, which llenaDocumento writes back as they
    // are.
    if (EsNueva()) {
        HoraSolicitud = HoraElaboracion = QDateTime::currentDateTime();
        c.FijaTexto(lblHoraSituacion, QTime::currentTime().toString(QStringLiteral("HH:mm")));
        FolioOrdenCompra = 0;
        EstatusSolicitud.clear();
    }
    if (Numero(c.Texto(lblConsecutivoCompras)) < 1) c.FijaTexto(lblConsecutivoCompras, QStringLiteral("0"));
    // The order counts: VerificaFolio may put another number in the folio box and AgrupaRenglones
    // works on the grid, and llenaDocumento then copies both into the document.
    VerificaFolio();
    AgrupaRenglones();
    llenaDocumento();
    return true;
}

// Copies the screen into the document that GuardaDATOS writes; nothing reaches the database here.
// A field that is skipped under some condition keeps the value the document already had, as with
// the user, the reception date and the reorder warehouse.
void SolicitudMaterial::llenaDocumento()
{
    const bool nueva = EsNueva();
    auto campo = [this](const char* nombre, const QVariant& valor) {
        Documento.Campo(QString::fromLatin1(nombre)).ValorActual = valor;
    };
    campo("SMSC_Consecutivo", Folio());
    // The user is recorded when the request is created. Someone else changing it later does not
    // replace the creator.
    if (nueva) campo("Usuario_ID", gUsuarioID);
    campo("SMSC_FechaSolMA", fechaDocumento(c.Texto(lblFechaCaptura)));
    campo("SMSC_HoraSolMA", momentoDocumento(HoraSolicitud));
    campo("SMSC_Tipo1SolMA", TipoElegido());
    campo("PRO_Clave", Numero(c.Texto(txtClavePROVEEDOR)));
    campo("SMSC_Tipo2SolMA", CompraElegida());
    campo("SMSC_FechaElab", fechaDocumento(c.Texto(TxtSolicitud(0))));
    campo("SMSC_HoraElab", momentoDocumento(HoraElaboracion));
    campo("DYD_ClaveDire", Numero(c.Texto(txtClaveDire)));
    campo("SMSC_TitularDire", TitularDireccion.left(60));
    campo("DYD_ClaveDepa", Numero(c.Texto(txtClaveDepa)));
    campo("SMSC_TitularDepa", TitularDepartamento.left(60));
    const qlonglong subdireccion = Numero(c.Texto(txtClaveSubDire));
    // Three outcomes: a typed key is stored as it is, an empty box with SubDireccionGuardar at -1
    // stores -1, and any other empty box stores 0. So an empty box after key 7 had been looked up
    // gives 0, not 7.
    campo("SDD_ClaveSubDire", subdireccion > 0 ? subdireccion : (SubDireccionGuardar == -1 ? -1 : 0));
    campo("TOD_Clave", Numero(c.Texto(stxtCES1)));
    campo("SMSC_ObsDirector", c.Texto(txtObservaciones).left(255));
    campo("SMSC_NombreSD", subdireccion > 0 ? NombreSubdireccion.left(40) : QString());
    campo("SMSC_TitularSD", subdireccion > 0 ? TitularSubdireccion.left(60) : QString());
    // Despite the field's name, this is the deliver-to warehouse. The use-in destination from
    // stxtCES1 goes to TOD_Clave above.
    campo("SMSC_ParaUsoEn", Numero(c.Texto(TxtSolicitud(1))));
    campo("SMSC_Observaciones", c.Texto(TxtSolicitud(2)).left(255));
    campo("SMSC_CuentaMayor", c.Texto(txtCuentaMAYOR).trimmed());
    campo("SMSC_CentroCosto", Parametros.EMP_EnlaceContable ? CentroCostoEncabezado().trimmed() : QString());
    cCampo& situacion = Documento.Campo(QStringLiteral("SMSC_Situacion"));
    // Choosing the directorate's authorisation outside its own mode leaves the document's
    // situation as it was, and no choice does the same. The test after the switch then takes the
    // chosen option, this one included, if the field is still 0.
    switch (const int elegida = SituacionElegida()) {
    case AutorizadaDireccion:
        // Outside the directorate's mode only the send-to-purchasing button authorises.
        if (gModoDireccion) situacion.ValorActual = elegida;
        break;
    case 0:
        break;
    default:
        situacion.ValorActual = elegida;
        break;
    }
    // A new request never goes in without a situation.
    if (Numero(situacion.ValorActual.toString()) == 0 && SituacionElegida() > 0)
        situacion.ValorActual = SituacionElegida();
    // fechaDocumento gives today for a missing date, so the time text below can rely on a full
    // date in front of it: 20240315 with an empty time becomes 20240315 00:00:00.
    const QString fechaSituacion = fechaDocumento(c.Texto(lblFechaSituacion));
    campo("SMSC_FechaSituac", fechaSituacion);
    const QString hora = c.Texto(lblHoraSituacion).trimmed();
    campo("SMSC_HoraSituac",
          fechaSituacion + u' ' + (hora.isEmpty() ? QStringLiteral("00:00") : hora) + QStringLiteral(":00"));
    campo("SMSC_ConsecCOM", Numero(c.Texto(lblConsecutivoCompras)));
    const QDate recepcion = fechaDeTexto(c.Texto(TxtSolicitud(3)));
    // Reception is written only for a readable date after 1 January 2000. Otherwise both fields
    // are left alone, so an empty box does not erase a reception already stored.
    if (recepcion.isValid() && recepcion > QDate(2000, 1, 1)) {
        const QString texto = recepcion.toString(QStringLiteral("yyyyMMdd"));
        const QString horaRecepcion = c.Texto(TxtSolicitud(4)).trimmed();
        campo("SMSC_FechaREC", texto);
        // Only hours and minutes are kept: 09:45:30 is stored as 09:45:00.
        campo("SMSC_HoraREC", texto + u' ' +
                                  (horaRecepcion.isEmpty() ? QStringLiteral("00:00") : horaRecepcion.left(5)) +
                                  QStringLiteral(":00"));
    }
    campo("SMSC_Recibio", c.Texto(TxtSolicitud(5)).left(40));
    campo("SMSC_FolioORC", FolioOrdenCompra);
    campo("SMSC_Estatus", EstatusSolicitud);
    // The stored value is the opposite of the box: marked gives 0, unmarked gives 1.
    campo("SMSC_ValidaPresupuesto", c.Marcado(chkValidaPresupuesto) ? 0 : 1);
    campo("SMSC_GSR", GeneradaPorReorden ? 1 : 0);
    // Skipped when the request is being sent to purchasing, so that save keeps the warehouse the
    // document already has.
    if (GeneradaPorReorden && !EnviaACompras) campo("ALM_Clave", AlmacenReorden);
    campo("AGP_Clave", Numero(c.Texto(txtAgrupador)));

    // The lines are rebuilt from the grid each time. Without emptying them first, lines the user
    // removed would stay in the document beside the new ones.
    Documento.VaciaDetalle();
    const bool enlace = Parametros.EMP_EnlaceContable;
    const QString fechaCaptura = fechaDocumento(c.Texto(lblFechaCaptura));
    for (const RenglonesCaptura::LineaCapturada& l : RenglonesCaptura::LineasAGuardar(FG, col)) {
        const int r = l.renglon;
        // The grid row number makes both the detail's key and SMSD_Renglon. It must be unique per
        // line, as each SetCampoDetalle finds its line by this key.
        const QString clave = QStringLiteral("Row%1").arg(r);
        Documento.AgregaDetalle(clave);
        auto linea = [&](const char* nombre, QVariant valor) {
            Documento.SetCampoDetalle(clave, QString::fromLatin1(nombre), std::move(valor));
        };
        const QString& cuenta = l.cuenta;
        linea("SMSC_FechaSolMA", fechaCaptura);
        linea("SMSD_Renglon", r);
        linea("PRD_Codigo", l.codigo);
        linea("SMSD_Descripcion", l.descripcion);
        linea("SMSD_Cuenta", cuenta);
        linea("SMSD_CCostos", l.centro);
        // The budget item: the account's segment where the classification level of the item sits.
        QString partida;
        const QList<int> colocaciones{Parametros.EMP_PttosNivelLineaenCuenta, Parametros.EMP_PttosNivelSubLineaenCuenta,
                                      Parametros.EMP_PttosNivelSubSubLineaenCuenta,
                                      Parametros.EMP_PttosNivelSubSubSubLineaenCuenta};
        // The level says which of the four positions to use: 2 takes the second entry, the
        // sub-line's, and cuts that segment out of the account. A level outside 1 to 4, or no
        // accounting link, leaves the item empty; the range test also keeps the list index valid.
        const int nivelPartida = Parametros.EMP_PttosNivelPartidaenCuenta;
        if (enlace && nivelPartida >= 1 && nivelPartida <= 4)
            partida = ModContabilidad::ObtieneSegmento(cuenta, colocaciones.at(nivelPartida - 1),
                                                       ModContabilidad::tipoCuenta);
        linea("SMSD_Partida", partida);
        linea("SMSD_SubCta", 0);
        linea("SMSD_SSubCta", 0);
        linea("SMSD_SSSubCta", 0);
        linea("SMSD_UnidadM", l.unidad.left(8));
        linea("SMSD_Marca", QString());
        linea("SMSD_TiempoENT", 0);
        linea("SMSD_Cantidad", QVariant::fromValue(l.cantidad));
        linea("SMSD_PrecioUNITARIO", QVariant::fromValue(l.precio));
        linea("SMSD_Importe", QVariant::fromValue(l.importe));
        linea("SMSD_Impuesto", QVariant::fromValue(l.impuesto));
        linea("SMSD_Total", QVariant::fromValue(l.total));
        // A line without status gets X in the grid as well as in the document, so both agree after
        // the save. Only the first letter is stored.
        if (FG.TextMatrix(r, col.estatus).trimmed().isEmpty()) FG.setTextMatrix(r, col.estatus, QStringLiteral("X"));
        linea("SMSD_Estatus", FG.TextMatrix(r, col.estatus).trimmed().left(1));
    }
}

void SolicitudMaterial::escribeMetas(db::Connection& cnn, qint32 folio)
{
    // The folio's goals are removed and written again, so lines that were deleted or lost their
    // quantity leave no goals behind, and a repeated save does not duplicate them.
    cnn.execute(QStringLiteral("DELETE FROM COM_SolicMaterialDxMetas WHERE SMSC_Consecutivo = ?"), {folio});
    // The rows go in a few multi-row statements, where a statement a row cost a server a round
    // trip each.
    QList<QVariantList> filas;
    for (int r = 1; r < FG.Rows(); ++r) {
        // Empty lines and lines with a quantity of zero or less get no goals row.
        if (EsRenglonVacio(r) || ValorCelda(r, col.cantidad) <= Decimal(0)) continue;
        // The values must follow the order of the column names given to InsertaFilas below. The
        // goal and activity columns are optional in the grid: a negative position means the column
        // is absent, and 0 is stored.
        filas << QVariantList{folio,
                              r,
                              FG.TextMatrix(r, 0).trimmed(),
                              FG.TextMatrix(r, col.descripcion).trimmed(),
                              CodigoRenglon(r, ModContabilidad::tipoCuenta),
                              CodigoRenglon(r, ModContabilidad::tipoCCosto),
                              FG.TextMatrix(r, col.unidad).left(8),
                              QVariant::fromValue(ValorCelda(r, col.cantidad)),
                              col.meta >= 0 ? Numero(FG.TextMatrix(r, col.meta)) : 0,
                              col.actividad >= 0 ? Numero(FG.TextMatrix(r, col.actividad)) : 0};
    }
    db::InsertaFilas(cnn, QStringLiteral("COM_SolicMaterialDxMetas"),
                     {QStringLiteral("SMSC_Consecutivo"), QStringLiteral("SMSD_Renglon"), QStringLiteral("PRD_Codigo"),
                      QStringLiteral("SMSD_Descripcion"), QStringLiteral("SMSD_Cuenta"), QStringLiteral("SMSD_CCostos"),
                      QStringLiteral("SMSD_UnidadM"), QStringLiteral("SMSD_Cantidad"), QStringLiteral("SMSD_Meta"),
                      QStringLiteral("SMSD_Actividad")},
                     filas);
}

void SolicitudMaterial::ActualizaCotizacionDesdeSolicitud(db::Connection& cnn, qint32 folio)
{
    // The quotation lines of the request's product follow its line, except in quotation groups
    // that already have a purchase order.
    const QString linea =
        QStringLiteral("(SELECT SD.%1 FROM COM_SolicMaterialD SD WHERE SD.SMSC_Consecutivo = ? AND SD.PRD_Codigo = "
                       "COM_SolicCOTD.PRD_Codigo ORDER BY SD.SMSD_Renglon LIMIT 1)");
    // The seven folios answer five subqueries and two EXISTS conditions, in that order; another
    // copied column needs one more. The EXISTS on COM_SolicMaterialD matters: without it a
    // quotation line whose product is not in the request would get nulls.
    cnn.execute(
        QStringLiteral("UPDATE COM_SolicCOTD SET SMSD_Descripcion = ") + linea.arg(QStringLiteral("SMSD_Descripcion")) +
            QStringLiteral(", SMSD_SubCta = ") + linea.arg(QStringLiteral("SMSD_SubCta")) +
            QStringLiteral(", SMSD_SSubCta = ") + linea.arg(QStringLiteral("SMSD_SSubCta")) +
            QStringLiteral(", SMSD_SSSubCta = ") + linea.arg(QStringLiteral("SMSD_SSSubCta")) +
            QStringLiteral(", SCOC_Cantidad = ") + linea.arg(QStringLiteral("SMSD_Cantidad")) +
            QStringLiteral(
                " WHERE EXISTS (SELECT 1 FROM COM_SolicCOTC SCC WHERE SCC.SMSC_Consecutivo = ? AND "
                "SCC.SMSC_ConsecCOM = COM_SolicCOTD.SMSC_ConsecCOM AND SCC.SCOC_Grupo = COM_SolicCOTD.SCOC_Grupo "
                "AND SCC.SCOC_Numero = COM_SolicCOTD.SCOC_Numero) AND EXISTS (SELECT 1 FROM COM_SolicMaterialD "
                "SD WHERE SD.SMSC_Consecutivo = ? AND SD.PRD_Codigo = COM_SolicCOTD.PRD_Codigo) AND NOT EXISTS "
                "(SELECT 1 FROM COM_OrdenCOMPRA OC WHERE OC.SMSC_ConsecCOM = COM_SolicCOTD.SMSC_ConsecCOM AND "
                "OC.SCOC_Grupo = COM_SolicCOTD.SCOC_Grupo AND OC.SCOC_Numero = COM_SolicCOTD.SCOC_Numero)"),
        {folio, folio, folio, folio, folio, folio, folio});
}

// Marks the request as received by purchasing and returns its purchasing number, which GuardaDATOS
// compares with the one on screen. It runs in the save's transaction, so a number taken in a save
// that fails is not used up.
qint32 SolicitudMaterial::EntregaACompras(db::Connection& cnn, qint32 folio, qint32 consecutivoCompras)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDateTime hoy(ahora.date(), QTime(0, 0));
    const QDateTime hora(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute()));
    // A request sent before keeps its number; only the date and time of reception are renewed.
    if (consecutivoCompras >= 1) {
        cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FechaREC = ?, SMSC_HoraREC = ? WHERE "
                                   "SMSC_Consecutivo = ?"),
                    {hoy, hora, folio});
        return consecutivoCompras;
    }
    // The highest number plus one; two workstations taking the same number at once meet the
    // number's unique index, and the save runs again.
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(SMSC_ConsecCOM), 0) + 1 AS Consec FROM COM_SolicMaterialC"));
    // With 41 as the highest number the request gets 42. With no numbers yet, COALESCE turns the
    // null into 0 and the first one is 1.
    const qint32 numero = rs.eof() ? 1 : qint32(rs.value(0).toLongLong());
    cnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ConsecCOM = ?, SMSC_FechaREC = ?, SMSC_HoraREC = ? "
                               "WHERE SMSC_Consecutivo = ?"),
                {numero, hoy, hora, folio});
    return numero;
}

void SolicitudMaterial::despuesDeGuardar(bool nueva)
{
    // Read after the folio box has taken the number really saved, so the log and the reorder
    // callback get the final folio.
    const qint32 folio = Folio();
    // The log line names the type by the caption of its option. With no type chosen the index is
    // raised to 1, so that an existing option is read.
    GLOBALES::RecordTrace(GLOBALES::bitacora::SolicitudMaterial,
                          nueva ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                          QStringLiteral("SMS No. %1 del tipo ").arg(folio) +
                              c.Texto(Option1(std::max(1, TipoElegido()))) + DatosBITdeSMS());
    if (nueva) {
        c.Habilita(BtnEnviarACompras, true);
        c.Muestra(MensajeALTA, false);
    }
    HuboCambios = false;
    BarraEnEdicion(true);
    // Set after BarraEnEdicion, so that these two adjustments to the editing state are what
    // AplicaBarra hands over.
    Barra().viCANCELAR = false;
    Barra().upBUSCAR = false;
    AplicaBarra();
    c.Habilita(btnIMPRIMIR, true);
    IgnorarFocoFolio = false;
    OmiteEventosGrid = false;
    if (EsAsignada()) {
        // The dialog's values are written: it closes.
        Asignacion.chAplicar = false;
        vs().CierraAsignacion();
    }
    // RegistroGenerado is an optional callback, so it is tested before the call. It ties the
    // reorder's pre-request to the folio that came out of it, and must run before btnALTAClick
    // moves on to another request.
    if (GeneradaPorReorden && !EnviaACompras && RegistroGenerado) RegistroGenerado(PreSolicitudReorden, folio);
    // A changed request stays on screen; the print offer and the next blank request are for new
    // ones.
    if (!nueva) return;
    if (MsgBox(QStringLiteral("Deseas Imprimir la Solicitud "), vbQuestion + vbYesNo + vbDefaultButton2,
               QStringLiteral("Impresión de  Solicitud de Materiales")) == vbYes)
        vs().ImprimeSolicitud();
    // Comes last because it starts the next request: printing needs the saved one still on screen.
    btnALTAClick();
}

// ---- Direct assignment -------------------------------------------------------------------------------

bool SolicitudMaterial::GuardaCuadroAsignacion()
{
    // False means the dialog has not been applied, which preparaGuardado takes as the sign to open
    // it.
    if (!Asignacion.chAplicar) return false;
    const QString propio = c.Texto(txtClavePROVEEDOR).trimmed();
    // A different supplier in the request is only announced: the assignment's replaces it in any
    // case. An empty box gives no message, as there is nothing to replace.
    if (!propio.isEmpty() && Numero(propio) != Numero(Asignacion.ClaveProveedor)) {
        MsgBox(
            QStringLiteral("Aviso: el Proveedor de la asignación difiere del proveedor de la solicitud. Se tomará la "
                           "clave definida en esta asignacion"),
            vbInformation, QStringLiteral("ASIGNACIONES"));
        Barra().upGUARDAR = true;
        AplicaBarra();
    }
    // The request takes the dialog's supplier, so llenaDocumento stores in the header the same
    // PRO_Clave that goes to the assignment table.
    c.FijaTexto(txtClavePROVEEDOR, QString::number(Numero(Asignacion.ClaveProveedor)));
    c.FijaTexto(lblNombrePROVEEDOR, Asignacion.NombreProveedor);
    return true;
}

void SolicitudMaterial::EscribeCuadroAsignacion(db::Connection& cnn, qint32 folio, const Decimal& total)
{
    const AsignacionSolicitud& a = Asignacion;
    // Without a reason nothing is written or removed, neither the table nor the payment terms.
    if (a.Motivo.trimmed().isEmpty()) return;
    const qlonglong proveedor = Numero(a.ClaveProveedor);
    const qlonglong moneda = Numero(a.Moneda);
    // A folio has one assignment row, so an existing one is updated instead of adding another.
    // Payment form, credit days and advance are set to 0 in both statements, as the payment terms
    // are kept in COM_FormaPagoCuadroAsignacion.
    if (cnn.execute(QStringLiteral("SELECT SMSC_Consecutivo FROM COM_CuadroASIG WHERE SMSC_Consecutivo = ?"), {folio})
            .eof())
        cnn.execute(QStringLiteral("INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto, "
                                   "CUAA_FormaPago, CUAA_TipoMoneda, CUAA_DiasCredito, CUAA_PorcAnticipo, "
                                   "CUAA_ImpoAnticipo) VALUES (?, ?, ?, ?, 0, ?, 0, 0, 0)"),
                    {folio, a.Motivo.trimmed().left(255), proveedor, QVariant::fromValue(a.Monto), moneda});
    else
        cnn.execute(
            QStringLiteral("UPDATE COM_CuadroASIG SET CUAA_Motivo = ?, PRO_Clave = ?, CUAA_Monto = ?, "
                           "CUAA_FormaPago = 0, CUAA_TipoMoneda = ?, CUAA_DiasCredito = 0, CUAA_PorcAnticipo = 0, "
                           "CUAA_ImpoAnticipo = 0 WHERE SMSC_Consecutivo = ?"),
            {a.Motivo.trimmed().left(255), proveedor, QVariant::fromValue(a.Monto), moneda, folio});
    // The terms are cleared before they are written again, so going from two payment forms to one
    // does not leave the second behind.
    cnn.execute(QStringLiteral("DELETE FROM COM_FormaPagoCuadroAsignacion WHERE SMSC_Consecutivo = ?"), {folio});
    cnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), a.ParametrosFormaPago(1, folio, total));
    // The first payment form is written in every case, the second only when its part of the dialog
    // is enabled.
    if (a.FormaPago1Habilitada)
        cnn.callProcedure(QStringLiteral("COM_GuardaFormaPago"), a.ParametrosFormaPago(2, folio, total));
    ActualizaFormaPagoCuadro(cnn, folio, a);
}

void SolicitudMaterial::ActualizaFormaPagoCuadro(db::Connection& cnn, qint32 folio, const AsignacionSolicitud& a)
{
    // The update below touches all of the folio's terms at once. With a second payment form
    // enabled it would put the first one's key over it, so it is meant for a single form only.
    if (a.FormaPago1Habilitada) return;
    cnn.execute(QStringLiteral("UPDATE COM_FormaPagoCuadroAsignacion SET PAG_FormaPago = ? WHERE SMSC_Consecutivo = ?"),
                {Numero(a.FormaPago[0]), folio});
}

} // namespace talvero
