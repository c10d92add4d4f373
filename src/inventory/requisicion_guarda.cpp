// The requisition's document cycle: the record toolbar (new, save, cancel the capture, cancel
// the document, browse, other, close), a stored requisition brought into the window, the folio
// of a new one, and the activity-log summary.
//
// A save first settles everything that can refuse, in the window's order, with nothing
// written; then one transaction writes the header and the lines. A new requisition takes the
// company's highest folio + 1; when another workstation stored that folio meanwhile the save
// moves it to the next free one and says so after the commit. A save never changes what the
// processing wrote: a processed or cancelled requisition is not saved, and the header keeps
// its stored status and processing moment (read and held in the save's own transaction).
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/cbuscaclave.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"
#include "inventory/solicitudalmacen.h"

namespace talvero {

using namespace rqa;

namespace {

// The stored status of a requisition ("" captured), or nullopt when none is stored.
std::optional<QString> estatusGuardado(qint32 folio, int forma)
{
    // Asks the database and not the loaded document, whose copy of the status may be out of date.
    // A stored requisition with a blank status gives an empty string, which is a different answer
    // from nullopt.
    const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT CRQ_Estatus FROM INV_CuerpoRequisicion WHERE "
                                                         "EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ?"),
                                          {gEmpClave, forma, folio});
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(0)).trimmed();
}

} // namespace

// ---- Folios ---------------------------------------------------------------------------------------

qint32 Requisicion::BuscaUltimo()
{
    // MAX gives back one row with a null when there are no requisitions, so the empty case passes
    // through NzLargo and not through eof. The search covers all warehouses, because the folio is
    // numbered by company and form, even for a user bound to one of them.
    const db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MAX(CRQ_Folio) FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND FOR_Clave = ?"),
        {gEmpClave, FormaClave});
    return rs.eof() ? 0 : qint32(MenuModulo::NzLargo(rs.value(0)));
}

void Requisicion::BuscaFolio(qint32 folio)
{
    // Looks for one document by its key; Documento_DatosNuevos then shows the result. For a user
    // bound to a warehouse the filter also demands that warehouse, so a folio stored for another
    // one counts as not found. The values must follow the order of the question marks.
    QString filtro = QStringLiteral(" EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ?");
    QVariantList valores{gEmpClave, FormaClave, folio};
    if (gAlmacenUsuario != 0) {
        filtro += QStringLiteral(" And ALM_Clave = ?");
        valores << gAlmacenUsuario;
    }
    Documento.Buscar(filtro, valores);
}

// ---- New --------------------------------------------------------------------------------------------

void Requisicion::btnALTAClick()
{
    // Only a user without an assigned warehouse is asked, and No is the default button, so
    // pressing Enter does not start a document.
    if (gAlmacenUsuario == 0 &&
        MsgBox(QStringLiteral("El  usuario actual no tiene asigando almacen, no se recomienda que de ALTAS de "
                              "documentos \nDesea continuar "),
               vbYesNo + vbDefaultButton2 + vbQuestion,
               QStringLiteral("Alta de Documentos por usuario sin Almacen")) == vbNo)
        return;
    NuevoDocumento();
    c.Habilita(btnIMPRIMIR, false);
}

void Requisicion::NuevoDocumento()
{
    // Starts a new document by running the same steps as a typed type key: stxtCES_Validar first,
    // then stxtCES_Cambio, with the keys enabled beforehand.
    HabilitaClaves(true);
    LimpiaVentana();
    Documento.Restaura();
    c.Foco(stxtCES(kTipo));
    bool cancelar = false;
    stxtCES_Validar(kTipo, cancelar);
    // stxtCES_Validar writes a folio into the box, so it is blanked afterwards. With the box
    // empty, stxtCES_Cambio takes the branch that proposes and reserves a new folio. If the type
    // was refused, that step is skipped and no folio is reserved.
    c.FijaTexto(stxtCES(kFolio), QString());
    if (!cancelar) stxtCES_Cambio(kTipo);
    c.Foco(stxtCES(kFecha));
}

// ---- Save ---------------------------------------------------------------------------------------------

// The checks of Guardar, in order, with nothing written; false after the failing check's message.
bool Requisicion::revisaGuardado()
{
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen()))) return false;
    // This test uses the state known to the window; the database is asked further down, once the
    // other checks have passed.
    if (EsProcesada() || EsCancelada()) {
        MsgBox(kNoSeModifica, vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    // The cost centre is demanded only when the accounting link and its validation parameter are
    // on, there are boxes for it and the first one can be typed in. Otherwise an empty one does
    // not stop the save.
    if (Parametros.EMP_EnlaceContable && Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 &&
        CentroCostoEncabezado().isEmpty() && c.Habilitado(txtCentrodeCostos(0))) {
        MsgBox(QStringLiteral("El Centro de Costos es Requeirdo"), vbInformation, kTitulo);
        c.Foco(txtCentrodeCostos(0));
        return false;
    }
    // The document may not be dated before the process date; the same day is accepted. With a
    // process date of 10 May, 9 May is refused and 10 May goes through.
    if (gFechaProceso.date() > Fecha()) {
        MsgBox(QStringLiteral("La fecha mínima de proceso es menor a la indicada en el documento. "), vbQuestion,
               kTitulo);
        return false;
    }
    {
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT TOD_Direccion FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {Destino()});
        // A destination whose directorate is 0 serves any area; otherwise it must match the one in
        // the header. A destination tied to 5 is refused with directorate 7 on screen, and so is
        // one that is not in the table.
        const qlonglong direccion = rs.eof() ? -1 : MenuModulo::NzLargo(rs.value(0));
        if (rs.eof() || (direccion != 0 && direccion != Numero(c.Texto(txtClaveDire)))) {
            MsgBox(
                QStringLiteral("El documento no puede ser actualizado por que la clave de DESTINO no corresponde a la "
                               "Area/Dirección, verifique..."),
                vbCritical, QStringLiteral("ERROR"));
            c.Foco(stxtCES(kDestino));
            GuardadoRechazado = true;
            return false;
        }
    }
    if (!VerificaExistencias()) return false;
    // The two variants clear the rejection flag at different moments: without the grid budget once
    // the stock check has passed, with it only after the budget has been accepted. btnGUARDARClick
    // reads the flag after a refusal.
    if (!variante.presupuestoDeRejilla) GuardadoRechazado = false;
    if (variante.presupuestoDeRejilla) {
        // Here -1 is the only result that lets the save go on.
        if (Parametros.EMP_EnlaceContable && ValidaPresupuesto() != -1) {
            MsgBox(QStringLiteral("El documento no puede ser guardado ya que no se cuenta con suficiente presupuesto, "
                                  "Modifique..."),
                   vbCritical, QStringLiteral(" Validación de Presupuesto "));
            return false;
        }
        GuardadoRechazado = false;
    }
    if (RenglonesCapturados() == 0) {
        MsgBox(
            QStringLiteral("El documento no puede ser actualizado ya que no se han capturado productos, verifique..."),
            vbCritical, QStringLiteral("ERROR"));
        ventana.FocoARejilla();
        // This flag together with an empty grid makes btnGUARDARClick call listaPresupuestoNueva
        // even though nothing was saved.
        GuardadoRechazado = true;
        return false;
    }
    if (!ValidaDatosCompletos()) return false;
    if (!VerificaEncabezados()) return false;
    // A stored requisition that another workstation processed or cancelled is not saved over.
    if (!EsNueva()) {
        // This gives an early answer before the transaction starts; the save reads the status
        // again inside it. A folio with no stored row passes here.
        const auto estatus = estatusGuardado(Folio(), FormaClave);
        if (estatus && (*estatus == QLatin1String("A") || *estatus == QLatin1String("B"))) {
            MsgBox(kNoSeModifica, vbCritical, QStringLiteral("ERROR"));
            return false;
        }
    }
    EncabezadoADocumento();
    if (Parametros.EMP_EnlaceContable) {
        // Row 0 holds the headings. Empty rows are skipped, and the loop ends at the first row
        // with wrong accounting data, whose number goes into the message.
        for (int r = 1; r < FG.Rows(); ++r) {
            if (EsRenglonVacio(r) || ValidarSiExisteCuenta(r)) continue;
            MsgBox(QStringLiteral("Los datos contables del renglon %1 estan incorrectos!!, %2")
                       .arg(r)
                       .arg(variante.presupuestoDeRejilla ? QStringLiteral("fa vor de corregir")
                                                          : QStringLiteral("favor de corregir")),
                   vbInformation, QStringLiteral("Validacion de Cuentas contables en Requisiones"));
            return false;
        }
    }
    AsignaRenglon();
    return true;
}

bool Requisicion::btnGUARDARClick()
{
    // A cell still being edited is closed first, so that its value takes part in the checks and in
    // the save.
    if (FG.Editando()) FG.TerminaEdicion();
    ventana.Ocupado(true);
    // Noted before anything is stored, because the log line and despuesDeGuardar need to know what
    // the document was when the button was pressed.
    const bool nueva = EsNueva();
    bool guardada = false;
    try {
        // A refusal returns before the transaction is opened. The busy state has to be lifted on
        // this way out too.
        if (!revisaGuardado()) {
            ventana.Ocupado(false);
            if (GuardadoRechazado && RenglonesCapturados() == 0) listaPresupuestoNueva();
            return false;
        }
        folioAnterior_ = folioNuevo_ = 0;
        // Held as a reference, since the folio can move to another number during the save.
        // Whatever reads it later gets the folio in force at that moment, not the one first
        // proposed.
        cCampo& campoFolio = Documento.Campo(QStringLiteral("CRQ_Folio"));
        // The work done inside the transaction, passed to GuardaEnTransaccion. The order counts:
        // the stored status is held and the warehouse request checked before the document is
        // written, so a refusal comes before the write, and the log line goes last.
        const auto escribe = [&] {
            // The status and processing moment stay as stored; a requisition processed or
            // cancelled meanwhile is not written over (its row is held until the commit).
            EstadoGuardado estado;
            // A new requisition that has no row yet has nothing to hold, so estado keeps its
            // initial values and those are written as status and processing moment.
            if (!nueva || Documento.DocumentoGuardado())
                estado = retieneEstado({QStringLiteral("INV_CuerpoRequisicion"), QStringLiteral("CRQ_Estatus"),
                                        QStringLiteral("CRQ_FechaProcesada"), QStringLiteral("CRQ_Folio")},
                                       {gEmpClave, FormaClave, campoFolio.ValorActual});
            if (variante.solicitudAlmacen && FolioSolAlmacen > 0)
                revisaSolicitudAlmacen(qint32(Numero(campoFolio.ValorActual.toString())));
            // These two assignments replace what EncabezadoADocumento put in the fields. They must
            // come before GuardaEnTransaccion, or the window's values would be stored over the
            // processing data.
            Documento.Campo(QStringLiteral("CRQ_Estatus")).ValorActual = estado.estatus;
            Documento.Campo(QStringLiteral("CRQ_FechaProcesada")).ValorActual = estado.procesada;
            Documento.GuardaEnTransaccion();
            // The log line goes with the requisition, under the folio it is stored with.
            GLOBALES::RecordTrace(gCnn, GLOBALES::bitacora::Requisicion,
                                  nueva ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                                  (nueva ? QStringLiteral("Requisicion de Almacen - Grabar-  Folio.  ")
                                         : QStringLiteral("Requisicion de Almacen - Modificar -  Folio.  ")) +
                                      QString::number(Numero(campoFolio.ValorActual.toString())) + DatosBITdeRQA());
        };
        const auto aviso = avisoDeFolio();
        guardada = GuardaEnTransaccion(gCnn, Documento, nueva, escribe, aviso);
        if (guardada) {
            // Held until the commit: released before it, another session could propose the same
            // folio and one of the two saves would have to move.
            LiberaFolioGuardado(kClaseFolio);
            // The box takes the folio from the document, which may differ from the number shown
            // before the save.
            c.FijaTexto(stxtCES(kFolio), QString::number(Numero(campoFolio.ValorActual.toString())));
            avisaFolioCambiado();
        }
    } catch (const std::exception& e) {
        GLOBALES::MuestraFallaConMotivo(
            e, QStringLiteral("No se guardó la requisición: quedó en la pantalla como se capturó."), kTitulo);
        guardada = false;
    }
    ventana.Ocupado(false);
    // A save that did not go through leaves EnEdicion and HuboCambios as they were, so the capture
    // stays open to be corrected and saved again.
    if (!guardada) {
        listaPresupuestoNueva();
        return false;
    }
    despuesDeGuardar(nueva);
    listaPresupuestoNueva();
    return true;
}

// Inside the save's transaction: a requisition made from a warehouse request carries no more
// than the request still owes. Two workstations handing the same request over at once both
// propose what it owes; the request's row is held by the first save, so the second reads the
// first's requisition and is refused.
void Requisicion::revisaSolicitudAlmacen(qint32 requisicion)
{
    // The quantities come from the document's detail, the same lines that are about to be written,
    // and not from the grid. A text returned by Excedente means too much was asked for; the
    // exception then leaves the transaction, and btnGUARDARClick shows its reason.
    QList<SolicitudesAlmacen::Cantidad> cantidades;
    for (const QString& k : Documento.ClavesDetalle())
        cantidades << SolicitudesAlmacen::Cantidad{
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed(),
            MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QStringLiteral("DRQ_Cantidad")).ValorActual)};
    const QString excede = SolicitudesAlmacen::Excedente(gCnn, gEmpClave, FolioSolAlmacen, requisicion, cantidades);
    if (!excede.isEmpty()) throw Inventario::Rehusado(excede.toStdString());
}

// The new window lists the accounts short of budget after its save; the save stands.
void Requisicion::listaPresupuestoNueva()
{
    if (variante.presupuestoDeRejilla || !Parametros.EMP_EnlaceContable) return;
    // The result is ignored on purpose of the flow: this call informs and does not decide. Errors
    // are handled here so that they do not make a finished save look like a failed one.
    try {
        ValidaPresupuesto();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

void Requisicion::despuesDeGuardar(bool nueva)
{
    // Only a new document has its keys locked at this point; a loaded one had them locked by
    // Documento_DatosNuevos.
    if (nueva) {
        c.Muestra(MensajeALTA, false);
        HabilitaClaves(false);
    }
    EnEdicion = HuboCambios = false;
    BarraDeDocumentoGuardado(Barra());
    AplicaBarra();
    // Capture-only users store requisitions; the warehouse processes them.
    c.Habilita(btnPROCESAR, !UsuarioComun);
    c.Habilita(btnIMPRIMIR, true);
    ventana.FocoABarra();
}

// ---- Load ---------------------------------------------------------------------------------------------

void Requisicion::muestraEstado(const QString& estatus)
{
    // "A" is a processed requisition and "B" a cancelled one. Both get their mark and close the
    // capture; with other statuses the mark is removed.
    if (estatus == QLatin1String("A")) {
        MuestraMarca(MensajeACTUALIZADA);
        HabilitaCaptura(false);
    } else if (estatus == QLatin1String("B")) {
        MuestraMarca(MensajeBAJA);
        HabilitaCaptura(false);
    } else {
        MuestraMarca(QString());
    }
}

void Requisicion::Documento_DatosNuevos(int msg)
{
    // Answers the document engine after a search: 1 means a document was found, 2 and 4 need
    // nothing here, and 3 means there is none to show. Other values open a new document under the
    // typed folio. SinEventos covers the filling, since otherwise the change handlers would take
    // each box as typed by the user and mark the document as edited.
    if (msg == 2 || msg == 4) return;
    SinEventos(ventana, OmitirEvento, [&] {
        EstadoBarra& b = Barra();
        if (msg == 1) {
            // The previous document is cleared before the new one is written, so longer contents
            // of the old one do not remain below it.
            LimpiaVentana();
            CargarDocumento();
            c.Muestra(MensajeALTA, false);
            HabilitaClaves(false);
            EnEdicion = HuboCambios = false;
            BarraDeDocumentoGuardado(b);
            AplicaBarra();
            const QString estatus = Documento.Campo(QStringLiteral("CRQ_Estatus")).ValorActual.toString().trimmed();
            c.Habilita(btnIMPRIMIR, true);
            c.Habilita(btnPROCESAR, !UsuarioComun && estatus != QLatin1String("A") && estatus != QLatin1String("B"));
            muestraEstado(estatus);
            ventana.FocoABarra();
        } else {
            // Nothing under the filter: a new document under the folio typed (or none at all).
            const qint32 folio = Folio();
            c.Muestra(MensajeALTA, true);
            c.Habilita(btnPROCESAR, !UsuarioComun);
            HabilitaClaves(true);
            Documento.Restaura();
            HabilitaCaptura(true);
            if (msg == 3) {
                LimpiaVentana();
                BarraSinDocumentos(b);
                AplicaBarra();
                c.Habilita(btnIMPRIMIR, false);
                c.Foco(stxtCES(kTipo));
            } else {
                c.FijaTexto(stxtCES(kFolio), QString::number(folio));
            }
            // Comes last, when the boxes have their final contents, so the reset document receives
            // the key on screen.
            EncabezadoADocumento();
        }
    });
}

void Requisicion::muestraClave(int caja, qlonglong clave)
{
    // Shows a stored key with its name. The description starts out empty, so a key for which
    // buscaClave supplies no text gets a blank name and leaves none from the previous document.
    const QString valor = QString::number(clave);
    c.FijaTexto(stxtCES(caja), valor);
    QString descripcion;
    buscaClave(caja, valor, descripcion);
    c.FijaTexto(slblCES(caja), descripcion.trimmed());
}

void Requisicion::muestraDestinatario()
{
    auto campo = [this](const char* nombre) { return Documento.Campo(QString::fromLatin1(nombre)).ValorActual; };
    auto numero = [&](const char* nombre) { return MenuModulo::NzDecimal(campo(nombre)).toLongLong(); };
    muestraClave(kDestino, numero("TOD_Clave"));
    muestraClave(kAlmacen, numero("ALM_Clave"));
    c.FijaTexto(stxtCES(kRecibe), MenuModulo::NzTexto(campo("CRQ_Observaciones")));
    c.FijaTexto(txtOrdenCompra, QString::number(numero("CRQ_OrdenCompra")));
    const qlonglong direccion = numero("DYD_ClaveDire");
    const qlonglong departamento = numero("DYD_ClaveDepa");
    c.FijaTexto(txtClaveDire, QString::number(direccion));
    // The list of departments is narrowed to the stored directorate before the department key is
    // put in its box.
    vr().FiltraCatalogo(txtClaveDepa, QStringLiteral("DYD_ClaveDire = ? AND DYD_ClaveDepa <> 0"), {direccion});
    c.FijaTexto(txtClaveDepa, QString::number(departamento));
    {
        // One query brings both names: the row with key 0 is the directorate and the other one the
        // department. For directorate 5 and department 10 it asks for keys 0 and 10, and the loop
        // tells them apart by the key, not by their order.
        const db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? "
                "AND DYD_ClaveDepa IN (0, ?)"),
            {direccion, departamento});
        for (const QVariantList& f : rs.rows()) {
            if (MenuModulo::NzDecimal(f.at(0)).isZero())
                c.FijaTexto(lblNomTitDire, MenuModulo::NzTexto(f.at(1)).trimmed() + QStringLiteral(" - ") +
                                               MenuModulo::NzTexto(f.at(2)).trimmed());
            else
                c.FijaTexto(lblNomTitDepa, MenuModulo::NzTexto(f.at(1)).trimmed());
        }
    }
    c.FijaTexto(txtCuentaMAYOR, QString::number(numero("CRQ_CuentaMayor")));
    c.FijaTexto(txtReferencia, QString::number(numero("CRQ_Referencia")));
    // Kept for later: if the document is saved again, the request variant writes this folio back
    // and checks the quantities against it.
    FolioSolAlmacen = qint32(numero("CRQ_SolAlmacen"));
}

void Requisicion::muestraCentroCosto(const QString& codigo)
{
    // A code with fewer segments than boxes gives empty text for the remaining ones, so boxes left
    // from another document are cleared as well.
    const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(codigo, ModContabilidad::tipoCCosto);
    for (int i = 0; i < NumCajasCCosto; ++i)
        c.FijaTexto(txtCentrodeCostos(i), segmentos.value(i));
}

void Requisicion::CargarDocumento()
{
    auto campo = [this](const char* nombre) { return Documento.Campo(QString::fromLatin1(nombre)).ValorActual; };
    auto numero = [&](const char* nombre) { return MenuModulo::NzDecimal(campo(nombre)).toLongLong(); };
    // Fills the window from the loaded document: keys and direction first, then the lines, then
    // the totals. The direction is set before the type is shown, and the destination before its
    // alternate budget item is looked up for the lines.
    c.FijaTexto(stxtCES(kFecha), textoFecha(MenuModulo::NzFecha(campo("CRQ_Fecha")).date()));
    FormaClave = int(numero("FOR_Clave"));
    c.FijaTexto(stxtCES(kFolio), QString::number(numero("CRQ_Folio")));
    // The stored direction rules: an entry opened in the exits-only window stays an entry.
    TipoMovimiento = MenuModulo::NzTexto(campo("TES_Tipo")).trimmed() == QLatin1String("E") ? QStringLiteral("E")
                                                                                            : QStringLiteral("S");
    if (variante.entradasYSalidas) {
        c.Marca(EsEntrada() ? OptEntradas : OptSalidas, true);
        aplicaTipoMovimiento();
    } else {
        c.FijaTexto(lblTipoMovimiento, QStringLiteral("Tipo de Salida:"));
    }
    muestraClave(kTipo, numero("TES_Clave"));
    leeBanderasTipo();
    muestraDestinatario();

    // The lines, in the order of their positions (a position left blank at save leaves no row).
    const QStringList claves = Documento.ClavesDetalle();
    // Leaves room for the headings, the lines and at least one blank row for further capture: 30
    // lines need 32 rows, unless the minimum is larger.
    FG.setRows(std::max(kRenglonesMinimos + 1, int(claves.size()) + 2));
    const bool enlace = Parametros.EMP_EnlaceContable;
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    int r = 0;
    for (const QString& k : claves) {
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        // Lines without a product are passed over before r advances, so the grid has no gaps: of
        // three lines with the second one blank, the first and third land in rows 1 and 2.
        if (codigo.isEmpty() || codigo == QLatin1String("0")) continue;
        ++r;
        const Producto p = LeeProducto(codigo);
        FG.setTextMatrix(r, 0, codigo);
        FG.setTextMatrix(r, 1, p.descripcion);
        FG.setTextMatrix(r, 2, p.unidad);
        auto cifra = [&](const char* nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, QString::fromLatin1(nombre)).ValorActual);
        };
        FG.setTextMatrix(r, col.ColCantidad, formato(cifra("DRQ_Cantidad"), "#,##0.000"));
        FG.setTextMatrix(r, col.ColCosto, FormatoCosto(cifra("DRQ_Costo")));
        FG.setTextMatrix(r, col.ColImporte, formato(cifra("DRQ_Importe"), "#,##0.00"));
        if (!enlace) continue;
        MuestraCodigoRenglon(r, Documento.GetCampoDetalle(k, QStringLiteral("DRQ_Cuenta")).ValorActual.toString(),
                             ModContabilidad::tipoCuenta);
        MuestraCodigoRenglon(r, Documento.GetCampoDetalle(k, QStringLiteral("DRQ_CCosto")).ValorActual.toString(),
                             ModContabilidad::tipoCCosto);
        // Fills the budget item only where the column exists, the cell is still blank and the
        // product was found. In the variant by item the first account segment must also be above
        // 5000: 5100 is filled, 5000 is not. The destination's alternate item takes precedence
        // over the product's subline.
        if (col.ColNivelPartida > 0 && FG.TextMatrix(r, col.ColNivelPartida).trimmed().isEmpty() && p.existe &&
            (!variante.nivelPorPartida || Numero(FG.TextMatrix(r, col.ColCuenta1)) > 5000))
            FG.setTextMatrix(r, col.ColNivelPartida,
                             alterna.isEmpty() ? MenuModulo::NzTexto(p.sublinea).trimmed() : alterna);
    }
    // The header fields carry no cost centre, so the boxes show that of the first line.
    if (enlace && !claves.isEmpty())
        muestraCentroCosto(
            Documento.GetCampoDetalle(claves.first(), QStringLiteral("DRQ_CCosto")).ValorActual.toString());
    CalculaTotales();

    // A user bound to another warehouse does not see its requisitions.
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(numero("ALM_Clave")))) {
        LimpiaVentana();
        c.Habilita(btnPROCESAR, !UsuarioComun);
        Documento.Restaura();
        HabilitaClaves(true);
        c.Foco(stxtCES(kFolio));
    }
}

// ---- Browse, other, cancel, close ------------------------------------------------------------------------

QString Requisicion::filtroNavegacion(QVariantList& valores) const
{
    // Builds the condition for browsing. The list received is replaced, not extended, and its
    // order follows the question marks: company, then warehouse if the user has one, then form. In
    // BuscaFolio the warehouse comes last instead, so the two value lists cannot be exchanged.
    QString filtro = QStringLiteral("EMP_Clave = ?");
    valores = {gEmpClave};
    if (gAlmacenUsuario != 0) {
        filtro += QStringLiteral(" AND ALM_Clave = ?");
        valores << gAlmacenUsuario;
    }
    filtro += QStringLiteral(" AND FOR_Clave = ?");
    valores << FormaClave;
    return filtro;
}

void Requisicion::trasNavegar(int boton)
{
    // The button just used becomes the default one, so the same move can be repeated.
    Barra().btnDEFAULT = boton;
    AplicaBarra();
}

void Requisicion::btnOTROClick()
{
    // Empties the window and waits for a folio. The number typed next goes through stxtCES_Cambio,
    // which looks it up.
    LimpiaVentana();
    c.Habilita(btnPROCESAR, !UsuarioComun);
    Documento.Restaura();
    HabilitaClaves(true);
    c.FijaTexto(stxtCES(kFolio), QString());
    EnEdicion = HuboCambios = false;
    c.Foco(stxtCES(kFolio));
}

void Requisicion::btnCANCELARClick()
{
    // The open cell is dropped, not completed as in a save, because its value is to be thrown
    // away.
    if (FG.Editando()) FG.CancelaEdicion();
    EnEdicion = HuboCambios = false;
    // A new document has nothing stored to go back to. Its reserved folio is released for others
    // to use, and the toolbar is left with new and browse.
    if (EsNueva()) {
        LiberaFolio(kClaseFolio);
        LimpiaVentana();
        c.Foco(stxtCES(kFolio));
        EstadoBarra& b = Barra();
        b.viCANCELAR = false;
        b.upALTA = b.upANTERIOR = b.upFIN = b.upINICIO = b.upSIGUIENTE = true;
        b.upBAJA = b.upBUSCAR = b.upCAMBIO = b.upOTRO = b.upGUARDAR = false;
        AplicaBarra();
        c.Habilita(btnIMPRIMIR, false);
        return;
    }
    // A stored document is read again from the database, which undoes what was typed. The folio is
    // taken first because LimpiaVentana comes before the search.
    const qint32 folio = Folio();
    LimpiaVentana();
    BuscaFolio(folio);
    ventana.FocoABarra();
}

// ---- Cancel the document ---------------------------------------------------------------------------------

void Requisicion::btnBAJAClick()
{
    if (!MenuModulo::ValidaAlmacenUsuario(qint16(Almacen())) || TipoES() == 0) return;
    if (!ConfirmaBaja(ventana, kTitulo)) return;
    Inventario::ResultadoBaja r;
    ventana.Ocupado(true);
    try {
        r = Inventario::CancelaRequisicion(gCnn, {gEmpClave, FormaClave, Folio(), Almacen()});
    } catch (const std::exception& e) {
        FallaTransaccion(ventana, e);
        return;
    }
    ventana.Ocupado(false);
    // Only a completed cancellation goes past this switch; the other outcomes return, so neither
    // the log line nor the cancelled mark appears for a document that was left as it was.
    switch (r.estado) {
    case Inventario::ResultadoBaja::ConDevoluciones:
        MsgBox(Inventario::kBajaConDevoluciones, vbCritical, QStringLiteral("BORRAR"));
        return;
    case Inventario::ResultadoBaja::NoEncontrada:
        MsgBox(QStringLiteral("El documento no está registrado o ya fue dado de baja, verifique..."), vbInformation,
               kTitulo);
        return;
    case Inventario::ResultadoBaja::FalloRecalculo:
        return;
    case Inventario::ResultadoBaja::Cancelada:
        break;
    }
    GLOBALES::RecordTrace(GLOBALES::bitacora::Requisicion, GLOBALES::bitacora::Baja,
                          QStringLiteral("Requisicion de Almacen - Baja -  Folio.  ") + c.Texto(stxtCES(kFolio)) +
                              DatosBITdeRQA());
    // The document is not loaded again after the cancellation, so its status is set by hand to
    // agree with what the window now shows.
    Documento.Campo(QStringLiteral("CRQ_Estatus")).ValorActual = QStringLiteral("B");
    c.Muestra(MensajeALTA, false);
    MuestraMarca(MensajeBAJA);
    HabilitaCaptura(false);
    c.Habilita(btnPROCESAR, false);
}

// ---- Activity log -------------------------------------------------------------------------------------------

QString Requisicion::DatosBITdeRQA() const
{
    // The count, quantity and amount come from the grid as shown and the area from the boxes, so
    // the text must be built while they still hold the document. The last five values go in
    // through a single arg call, so a percent sign typed in a box is not taken for another
    // placeholder.
    const TotalesBitacora t = TotalesDeRejilla(FG, col.ColCantidad, col.ColImporte);
    return QStringLiteral(" con Renglones = %1 Cantidad de Prods: %2  Importe Total REQ = $ %3 Dirección : %4 "
                          "Departamento : %5 Cuenta Mayor : %6")
        .arg(t.renglones)
        .arg(t.cantidad.toString(), t.importe.toString(), c.Texto(txtClaveDire), c.Texto(txtClaveDepa),
             c.Texto(txtCuentaMAYOR));
}

} // namespace talvero
