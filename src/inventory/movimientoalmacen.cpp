// The movement windows' set-up, activation, header boxes, the load of a stored document, the
// clearing for another one, the enabled states and the two rows of the table of differences
// (what they share with the requisitions is inventory/documentoalmacen.h).
#include "inventory/movimientoalmacen.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/documento/cbuscaclave.h"
#include "core/documento/globales_folios.h"
#include "core/contabilidad/sin_contabilidad.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/requisicion_p.h"

namespace talvero {

using namespace mva;
using rqa::formato;
using rqa::Numero;
using rqa::textoFecha;

// ---- The table of differences ------------------------------------------------------------------

const VarianteMovimiento& VarianteMovimiento::OtrasEntradasSalidas()
{
    // The lambda runs once, on the first call, and every later call gets the same object.
    static const VarianteMovimiento v = [] {
        VarianteMovimiento d;
        d.clase = Inventario::ClaseMovimiento::OtraEntradaSalida;
        d.ventana = QStringLiteral("frmOtrasEntradasSalidas");
        d.titulo = QStringLiteral("Otras Entradas/Salidas");
        d.tablaCuerpo = QStringLiteral("INV_CuerpoEntradaSalida");
        d.tablaDetalle = QStringLiteral("INV_DetalleEntradaSalida");
        d.folio = QStringLiteral("CES_Folio");
        d.fecha = QStringLiteral("CES_Fecha");
        d.estatus = QStringLiteral("CES_Estatus");
        d.observaciones = QStringLiteral("CES_Observaciones");
        d.procesada = QStringLiteral("CES_FechaProcesada");
        // Prefix of the line table's columns: joined to "Cantidad" it gives DES_Cantidad, and to
        // "Consecutivo" the line key passed on in Carga.
        d.renglon = QStringLiteral("DES_");
        // Makes Activa let go of both kinds' folios, and TipoMovimiento_Click move the reservation
        // when a new document changes kind.
        d.reservaFolio = true;
        d.bitacora = true;
        d.existenciasPorAlmacen = true;
        // An entry's or an exit's quantity, nothing bought: the requisition's words.
        d.pistaCantidad = QStringLiteral("Cantidad del Producto.");
        d.helpContext = 8175;
        return d;
    }();
    return v;
}

const VarianteMovimiento& VarianteMovimiento::DevRequisiciones()
{
    static const VarianteMovimiento v = [] {
        VarianteMovimiento d;
        d.clase = Inventario::ClaseMovimiento::DevRequisicion;
        d.ventana = QStringLiteral("frmDEVREQUISICIONES");
        d.titulo = QStringLiteral("DEVOLUCIÓN de REQUISICIONES al ALMACEN");
        d.tablaCuerpo = QStringLiteral("INV_CuerpoDEVREQUISICION");
        d.tablaDetalle = QStringLiteral("INV_DetalleDEVREQUISICION");
        d.folio = QStringLiteral("CRQ_Folio");
        d.fecha = QStringLiteral("CRQ_Fecha");
        d.estatus = QStringLiteral("CRQ_Estatus");
        d.observaciones = QStringLiteral("CRQ_Observaciones");
        d.procesada = QStringLiteral("CRQ_FechaProcesada");
        // With this prefix MuestraDocumento reads DRQ_Cantidad, DRQ_Costo and DRQ_Importe, and
        // Carga names DRQ_Consecutivo as the line key.
        d.renglon = QStringLiteral("DRQ_");
        d.requisicion = true;
        d.pistaCantidad = QStringLiteral("Cantidad a comprar.");
        d.helpContext = 8150;
        return d;
    }();
    return v;
}

// ---- Set-up ------------------------------------------------------------------------------------

MovimientoAlmacen::MovimientoAlmacen(const VarianteMovimiento& v, ControlesDocumento& controles,
                                     RejillaDocumento& rejilla, VentanaRequisicion& ventanaMovimiento)
    : DocumentoAlmacen(DiferenciasAlmacen::Movimientos(), controles, rejilla, ventanaMovimiento), variante(v)
{
    // The lambda captures this object, which must therefore stay alive for as long as Documento
    // can emit the signal.
    QObject::connect(&Documento, &cCuerpoDetalle::DatosNuevos, &Documento,
                     [this](int msg) { Documento_DatosNuevos(msg); });
}

bool MovimientoAlmacen::Carga()
{
    // The table, folio and line key names come from the variant; the lambda holds the steps that
    // belong to this window alone.
    return cargaDocumento(variante.tablaCuerpo, variante.tablaDetalle, variante.folio,
                          variante.renglon + QStringLiteral("Consecutivo"), [this] {
                              FormaClave = variante.esDevolucion() ? 1 : 0;
                              // An exit needs its option marked and the entry's unmarked; with
                              // both or neither marked the window starts as an entry. aplicaTipo
                              // then rewrites the two options so that just one is marked.
                              Tipo = c.Marcado(opcSALIDA) && !c.Marcado(opcENTRADA) ? QStringLiteral("S")
                                                                                    : QStringLiteral("E");
                              aplicaTipo();
                              Documento.Campo(QStringLiteral("EMP_Clave")).ValorActual = gEmpClave;
                              if (variante.esDevolucion()) {
                                  // Origin, warehouse, area and accounts come from the requisition.
                                  for (const QString& k : {stxtCES(kOrigen), stxtCES(kAlmacen), txtClaveDire,
                                                           txtClaveDepa, txtCuentaMAYOR, txtCentrodeCostos(0)})
                                      c.Habilita(k, false);
                                  // Only a warning: the load goes on without a cost centre mask.
                                  // The account mask is stricter, since Activa closes the window
                                  // when that one is empty.
                                  if (Parametros.EMP_EnlaceContable &&
                                      ModContabilidad::MascaraContable(ModContabilidad::tipoCCosto).isEmpty())
                                      MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura del "
                                                            "Centro de Costo es Incorreta"));
                              }
                              // The grid is prepared before anything is shown. The empty status
                              // passed to muestraEstado hides both status messages and locks
                              // nothing.
                              PreparaRejilla();
                              c.Muestra(MensajeALTA, false);
                              muestraEstado(QString());
                              vr().MuestraExistencias({});
                              return true;
                          });
}

void MovimientoAlmacen::Activa()
{
    // The test on Valida comes before everything else, so a window that is not valid opens no
    // document and shows no message.
    if (!Valida) return;
    if (variante.esDevolucion()) FormaClave = 1;
    try {
        // A return's accounts come from the accounting database: without it the window closes.
        if (variante.esDevolucion() && Parametros.EMP_EnlaceContable &&
            ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta).isEmpty()) {
            ModContabilidad::AvisaSinContabilidad();
            ventana.Cierra();
            return;
        }
        if (Activada) return;
        // Set before the work starts, so that a further activation arriving meanwhile, for
        // instance after a message box, stops at the test above instead of opening the document
        // twice.
        Activada = true;
        CapturaCosto = ActualizaCosto = false;
        if (!revisaCatalogos()) {
            ventana.Cierra();
            return;
        }
        // Both kinds are let go, whichever is marked, so no folio reserved earlier under either
        // kind is still held when the window starts.
        if (variante.reservaFolio) {
            LiberaFolio(GLOBALES::folio::OtraEntrada);
            LiberaFolio(GLOBALES::folio::OtraSalida);
        }
        ultimoDocumento(variante.fecha, variante.esDevolucion());
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    // Reached after a caught exception as well, so an error does not leave the window busy.
    ventana.Ocupado(false);
}

void MovimientoAlmacen::Descarga()
{
    ventana.Pista(QString());
    // Lets the next Activa run its opening steps again.
    Activada = false;
}

// ---- Kind of movement -------------------------------------------------------------------------------

int MovimientoAlmacen::ClaveFolioReservado() const
{
    // The key follows the current kind, so Tipo must already hold the new kind when a folio is
    // reserved.
    return EsEntrada() ? GLOBALES::folio::OtraEntrada : GLOBALES::folio::OtraSalida;
}

// The test answers true for a folio that is taken: the search for a free folio starts at the
// candidate and gives back that same number only if it is free. If 12 is stored and the search
// answers 13, then 13 differs from 12 and 12 is taken.
std::function<bool(qlonglong)> MovimientoAlmacen::FolioOcupado() const
{
    // Entries and exits number one sequence: a folio stored meanwhile as either is taken.
    return [](qlonglong folio) { return Inventario::SiguienteFolioLibre(gCnn, gEmpClave, 1, qint32(folio)) != folio; };
}

// Brings options, labels and colours in line with Tipo; it must be called after each change of
// Tipo, as it changes neither Tipo nor the document. A return keeps its own origin label.
void MovimientoAlmacen::aplicaTipo()
{
    c.Marca(opcENTRADA, EsEntrada());
    c.Marca(opcSALIDA, !EsEntrada());
    c.FijaTexto(slabel1, EsEntrada() ? QStringLiteral("Tipo de Entrada:") : QStringLiteral("Tipo de Salida:"));
    if (!variante.esDevolucion())
        c.FijaTexto(lblOrigen, EsEntrada() ? QStringLiteral("Clave de ORIGEN") : QStringLiteral("Clave de DESTINO"));
    c.FijaColor(opcENTRADA, EsEntrada() ? rqa::kAmarillo : rqa::kGrisClaro);
    c.FijaColor(opcSALIDA, EsEntrada() ? rqa::kGrisClaro : rqa::kAmarillo);
}

void MovimientoAlmacen::TipoMovimiento_Click(bool entradas)
{
    if (OmitirEvento) return;
    const QString nuevo = entradas ? QStringLiteral("E") : QStringLiteral("S");
    // The type key and its name were chosen under the former kind, so they are emptied before the
    // kind changes.
    c.FijaTexto(stxtCES(kTipo), QString());
    c.FijaTexto(slblCES(kTipo), QString());
    // A return reserves no folio here, so its box is simply emptied; in the other window the box
    // is left to the reservation below.
    if (variante.esDevolucion()) c.FijaTexto(stxtCES(kFolio), QString());
    Tipo = nuevo;
    Documento.Campo(QStringLiteral("TES_Tipo")).ValorActual = Tipo;
    aplicaTipo();
    // Tipo already holds the new kind here, so the kind to let go is the opposite one. Going from
    // entry to exit, EsEntrada() is false: the OtraEntrada folio is released and one is reserved
    // under OtraSalida. A stored document keeps its folio.
    if (variante.reservaFolio && EsNuevo()) {
        // The folio moves to the other kind's reservations, let go under the former kind first: a
        // session that held it under the new kind then keeps it, and never do two sessions that
        // change kinds at once both leave it, so that nobody would propose it again.
        LiberaFolio(EsEntrada() ? GLOBALES::folio::OtraSalida : GLOBALES::folio::OtraEntrada);
        ReservaFolio(stxtCES(kFolio), ClaveFolioReservado(), FolioOcupado());
    }
    // Last, because it copies the boxes into the document and the folio box may just have changed.
    AsignaCuerpo();
}

// ---- Header boxes ----------------------------------------------------------------------------------

QString MovimientoAlmacen::restriccionDestino() const
{
    // In a return the destination is dictated by the requisition, so the base class's restriction
    // is not applied to it.
    return variante.esDevolucion() ? QString() : DocumentoAlmacen::restriccionDestino();
}

void MovimientoAlmacen::stxtCES_Buscar(int i)
{
    switch (i) {
    case kTipo:
        BuscaTipoMovimiento();
        return;
    case kOrigen:
        BuscaOrigenDestino();
        return;
    case kAlmacen:
        BuscaAlmacen();
        return;
    default:
        return;
    }
}

void MovimientoAlmacen::BuscaTipoMovimiento()
{
    buscaEnCatalogo(kTipo);
}

// A return's destination comes from its requisition: it has no lookup.
void MovimientoAlmacen::BuscaOrigenDestino()
{
    if (!variante.esDevolucion()) buscaEnCatalogo(kOrigen);
}

// A return takes its warehouse from the requisition, so the lookup does nothing there.
void MovimientoAlmacen::BuscaAlmacen()
{
    if (!variante.esDevolucion()) buscaEnCatalogo(kAlmacen);
}

// Runs when a header box is left. `cancelar` is only ever set to true here; a valid value leaves
// it as the caller passed it.
void MovimientoAlmacen::stxtCES_Validar(int i, bool& cancelar)
{
    if (OmitirEvento) return;
    const QString valor = c.Texto(stxtCES(i)).trimmed();
    try {
        switch (i) {
        case kTipo:
        case kOrigen:
        case kAlmacen: {
            // An origin or warehouse of 0 counts as missing, while a type key is refused here only
            // when it is blank.
            if (valor.isEmpty() || (i != kTipo && Numero(valor) == 0)) {
                // While the window is busy an empty type is still refused, but without a message.
                if (!(Ocupado && i == kTipo)) mensajeClave(i, true, valor);
                cancelar = true;
                return;
            }
            if (!nombraClave(i, valor)) {
                cancelar = true;
                return;
            }
            // Done only once the key has been found, so the flags read belong to an existing type.
            if (i == kTipo) {
                FormaClave = 1;
                folioEntero();
                leeBanderasTipo();
            }
            return;
        }
        case kFolio: {
            if (Numero(valor) < 1) {
                faltaFolio();
                cancelar = true;
                return;
            }
            // The folio of the document on screen: nothing to look for, nothing typed is lost.
            const qint32 folio = qint32(Numero(valor));
            // Both sides are reduced to 32-bit whole numbers before comparing, so "0015" in the
            // box equals a stored 15.
            if (folio == qint32(Numero(Documento.Campo(variante.folio).ValorActual.toString()))) return;
            // A stored document on screen gives way to the one sought; a new one being typed
            // keeps its header when no stored document has the folio (it takes that folio).
            if (!EsNuevo()) LimpiaPantalla();
            BuscaFolio(folio);
            return;
        }
        case kFecha:
            // Blank text and text that gives no valid date are refused alike; RevisaFecha is not
            // called from here.
            if (valor.isEmpty() || !rqa::fechaDeTexto(valor).isValid()) {
                faltaFecha();
                cancelar = true;
            }
            return;
        default:
            return;
        }
    } catch (const std::exception& e) {
        // An error while checking counts as a refusal: the value could not be confirmed.
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
}

// The folio box written back as a whole number; an empty box stays empty (a return proposes no
// folio: a "0" there would stand as one, and then be refused).
void MovimientoAlmacen::folioEntero()
{
    const QString folio = c.Texto(stxtCES(kFolio)).trimmed();
    // "0015" becomes "15".
    if (!folio.isEmpty()) c.FijaTexto(stxtCES(kFolio), QString::number(Numero(folio)));
}

void MovimientoAlmacen::stxtCES_Cambio(int i)
{
    if (OmitirEvento) return;
    switch (i) {
    case kTipo:
        FormaClave = 1;
        folioEntero();
        c.Muestra(MensajeALTA, true);
        // A return starts over when its type changes. LimpiaPantalla spares the type and folio
        // boxes of a return, so the type just typed survives, and AsignaCuerpo must follow it to
        // copy the emptied boxes into the document.
        if (variante.esDevolucion()) LimpiaPantalla();
        AsignaCuerpo();
        enEdicion();
        break;
    // Typing a folio neither changes the document nor starts editing: it may be the folio of
    // another document to look for, which is settled in stxtCES_Validar.
    case kFolio:
        break;
    case kFecha: {
        // The date goes into the document only if it is already valid, but editing starts in
        // either case.
        RevisaFecha(true);
        enEdicion();
        break;
    }
    default:
        AsignaCuerpo();
        enEdicion();
        break;
    }
}

void MovimientoAlmacen::stxtCES_LostFocus(int i)
{
    // Leaving the box checks the date again without copying the header into the document.
    if (i == kFecha && !OmitirEvento) RevisaFecha(false);
}

void MovimientoAlmacen::RevisaFecha(bool confirmado)
{
    rqa::RevisaFechaDocumento(c, vr(), stxtCES(kFecha), EsProcesado());
    // `confirmado` tells a change from a mere loss of focus. A half-typed date is not valid, so
    // the document keeps its former one.
    if (confirmado && Fecha().isValid()) AsignaCuerpo();
}

// Puts the window in its editing state: moving to other documents, printing and closing are shut
// off, leaving saving or cancelling as the ways out. estadoCargado brings back the state of a
// stored document.
void MovimientoAlmacen::enEdicion()
{
    if (OmitirEvento) return;
    Modificado = HuboCambios = true;
    EstadoBarra& b = Barra();
    b.upALTA = b.upBAJA = b.upCAMBIO = b.upINICIO = b.upANTERIOR = b.upSIGUIENTE = b.upFIN = b.upBUSCAR = b.upOTRO =
        false;
    b.upGUARDAR = true;
    b.viCANCELAR = true;
    b.upCERRAR = false;
    AplicaBarra();
    c.Habilita(btnIMPRIMIR, false);
}

// ---- The requisition a return names ------------------------------------------------------------------

void MovimientoAlmacen::vaciaRequisicion()
{
    // Empties what the requisition filled in, but not the folio typed, so that it can be
    // corrected. The document's fields are untouched until the next AsignaCuerpo.
    for (const QString& k :
         {stxtCES(kOrigen), slblCES(kOrigen), stxtCES(kAlmacen), slblCES(kAlmacen), txtClaveDire, lblNomTitDire,
          txtClaveDepa, lblNomTitDepa, stxtCES(kObservaciones), txtCuentaMAYOR, txtCentrodeCostos(0)})
        c.FijaTexto(k, QString());
}

// Checks the requisition a return names and, if it can be returned, fills the header from it. On
// refusal `cancelar` is set and the document is not changed.
void MovimientoAlmacen::txtFolREQUISICION_Validar(bool& cancelar)
{
    if (OmitirEvento || !variante.esDevolucion()) return;
    const QString texto = c.Texto(txtFolREQUISICION).trimmed();
    const qint32 folio = FolioRequisicion();
    // `vacia` says whether the boxes are emptied too. They are for a requisition that exists but
    // is not processed or is cancelled; with no folio or an unknown one they stay as they were.
    auto rehusa = [&](const QString& mensaje, bool vacia) {
        MsgBox(mensaje, vbCritical, QStringLiteral("ERROR"));
        if (vacia) vaciaRequisicion();
        cancelar = true;
    };
    if (folio < 1) {
        rehusa(
            QStringLiteral("Debe de especificar el FOLIO DE LA REQUISICION de la que hará la DEVOLUCION, Verifique..."),
            false);
        return;
    }
    try {
        const Inventario::RequisicionADevolver r = Inventario::LeeRequisicionADevolver(gCnn, gEmpClave, 1, folio);
        // Only Procesada leaves the switch and goes on to fill the boxes; the other three states
        // return.
        switch (r.estado) {
        case Inventario::RequisicionADevolver::NoExiste:
            rehusa(QStringLiteral("NO EXISTE LA REQUISICION NUMERO %1, Verifique...").arg(texto), false);
            return;
        case Inventario::RequisicionADevolver::NoProcesada:
            rehusa(QStringLiteral("La REQUISICION NUMERO %1 no está PROCESADA, Verifique...").arg(texto), true);
            return;
        case Inventario::RequisicionADevolver::Cancelada:
            rehusa(QStringLiteral("La REQUISICION NUMERO %1 está DADA DE BAJA, Verifique...").arg(texto), true);
            return;
        case Inventario::RequisicionADevolver::Procesada:
            break;
        }
        c.FijaTexto(stxtCES(kOrigen), QString::number(r.origen));
        c.FijaTexto(slblCES(kOrigen), r.origenNombre);
        c.FijaTexto(stxtCES(kAlmacen), QString::number(r.almacen));
        c.FijaTexto(slblCES(kAlmacen), r.almacenNombre);
        c.FijaTexto(txtClaveDire, QString::number(r.direccion));
        c.FijaTexto(txtClaveDepa, QString::number(r.departamento));
        // Gives two rows at most for one key pair: department 0 carries the name of the direction
        // itself, the other row that of the department. With department 5, row 0 names
        // lblNomTitDire and row 5 lblNomTitDepa.
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT DYD_ClaveDepa, DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                           "DYD_ClaveDepa IN (0, ?)"),
            {r.direccion, r.departamento});
        // Emptied first, because either row may be missing and the name from a requisition typed
        // earlier would then remain.
        c.FijaTexto(lblNomTitDire, QString());
        c.FijaTexto(lblNomTitDepa, QString());
        for (const QVariantList& f : rs.rows())
            c.FijaTexto(MenuModulo::NzDecimal(f.at(0)).isZero() ? lblNomTitDire : lblNomTitDepa,
                        MenuModulo::NzTexto(f.at(1)).trimmed());
        c.FijaTexto(stxtCES(kObservaciones), r.observaciones);
        c.FijaTexto(txtCuentaMAYOR, QString::number(r.cuentaMayor));
        // "SC" is the stored mark for no cost centre and is shown as an empty box;
        // MuestraDocumento does the same.
        c.FijaTexto(txtCentrodeCostos(0), r.ccosto == QLatin1String("SC") ? QString() : r.ccosto);
        // Must come after every box is filled, as AsignaCuerpo reads the boxes and not the
        // requisition.
        AsignaCuerpo();
        enEdicion();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
}

// ---- Document into the window and back ------------------------------------------------------------

void MovimientoAlmacen::AsignaCuerpo()
{
    auto pon = [this](const QString& campo, const QVariant& valor) { Documento.Campo(campo).ValorActual = valor; };
    pon(QStringLiteral("EMP_Clave"), gEmpClave);
    // The date is stored with the time at midnight.
    pon(variante.fecha, QDateTime(Fecha(), QTime(0, 0)));
    pon(QStringLiteral("FOR_Clave"), FormaClave);
    pon(variante.folio, Folio());
    pon(QStringLiteral("TES_Tipo"), Tipo);
    pon(QStringLiteral("TES_Clave"), TipoES());
    pon(QStringLiteral("TOD_Clave"), Origen());
    pon(QStringLiteral("ALM_Clave"), Almacen());
    pon(variante.observaciones, c.Texto(stxtCES(kObservaciones)));
    // These fields belong to returns alone. The cost centre is not among them: it is kept on the
    // lines, and MuestraDocumento takes it from the first one.
    if (variante.esDevolucion()) {
        pon(QStringLiteral("DYD_ClaveDire"), Numero(c.Texto(txtClaveDire)));
        pon(QStringLiteral("DYD_ClaveDepa"), Numero(c.Texto(txtClaveDepa)));
        pon(QStringLiteral("CRQ_CuentaMayor"), Numero(c.Texto(txtCuentaMAYOR)));
        pon(QStringLiteral("CRQ_FolioREQ"), FolioRequisicion());
    }
}

void MovimientoAlmacen::MuestraDocumento()
{
    auto campo = [this](const QString& nombre) { return Documento.Campo(nombre).ValorActual; };
    // A null column reads as 0.
    auto numero = [&](const QString& nombre) { return MenuModulo::NzDecimal(campo(nombre)).toLongLong(); };
    // The former value is put back at the end instead of false, so a caller that had already
    // silenced events, as Documento_DatosNuevos does, keeps them silenced.
    const bool antes = OmitirEvento;
    // Without this, filling the boxes could run stxtCES_Cambio, which marks the document as edited
    // and, in a return, clears the screen.
    OmitirEvento = true;
    c.FijaTexto(stxtCES(kFecha), textoFecha(MenuModulo::NzFecha(campo(variante.fecha)).date()));
    FormaClave = int(numero(QStringLiteral("FOR_Clave")));
    c.FijaTexto(stxtCES(kFolio), QString::number(numero(variante.folio)));
    // Anything but "E", null included, is shown as an exit.
    Tipo = MenuModulo::NzTexto(campo(QStringLiteral("TES_Tipo"))).trimmed() == QLatin1String("E") ? QStringLiteral("E")
                                                                                                  : QStringLiteral("S");
    aplicaTipo();
    for (const auto& [caja, columna] :
         {std::pair{int(kTipo), QStringLiteral("TES_Clave")}, std::pair{int(kOrigen), QStringLiteral("TOD_Clave")},
          std::pair{int(kAlmacen), QStringLiteral("ALM_Clave")}}) {
        const QString valor = QString::number(numero(columna));
        c.FijaTexto(stxtCES(caja), valor);
        // Declared anew for each box, so a key that is not found leaves its label empty instead of
        // showing the previous box's name.
        QString descripcion;
        buscaClave(caja, valor, descripcion);
        c.FijaTexto(slblCES(caja), descripcion.trimmed());
    }
    // Comes after the loop, once the type box holds this document's key.
    leeBanderasTipo();
    c.FijaTexto(stxtCES(kObservaciones), MenuModulo::NzTexto(campo(variante.observaciones)));
    const QStringList claves = Documento.ClavesDetalle();
    if (variante.esDevolucion()) {
        c.FijaTexto(txtFolREQUISICION, QString::number(numero(QStringLiteral("CRQ_FolioREQ"))));
        const qlonglong direccion = numero(QStringLiteral("DYD_ClaveDire"));
        const qlonglong departamento = numero(QStringLiteral("DYD_ClaveDepa"));
        c.FijaTexto(txtClaveDire, QString::number(direccion));
        c.FijaTexto(txtClaveDepa, QString::number(departamento));
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT DYD_ClaveDepa, DYD_NombreDD FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND "
                           "DYD_ClaveDepa IN (0, ?)"),
            {direccion, departamento});
        // The two labels are not emptied here; Documento_DatosNuevos runs LimpiaPantalla first, so
        // a missing row leaves its label blank.
        for (const QVariantList& f : rs.rows())
            c.FijaTexto(MenuModulo::NzDecimal(f.at(0)).isZero() ? lblNomTitDire : lblNomTitDepa,
                        MenuModulo::NzTexto(f.at(1)).trimmed());
        c.FijaTexto(txtCuentaMAYOR, QString::number(numero(QStringLiteral("CRQ_CuentaMayor"))));
        // The header has no cost centre of its own, so the first line's stands for the document;
        // without lines the box is empty.
        const QString cc = claves.isEmpty() ? QString()
                                            : Documento.GetCampoDetalle(claves.first(), QStringLiteral("DRQ_CCosto"))
                                                  .ValorActual.toString()
                                                  .trimmed();
        c.FijaTexto(txtCentrodeCostos(0), cc == QLatin1String("SC") ? QString() : cc);
    }

    // The lines, in line order.
    FG.setRows(std::max(kRenglonesMinimos + 1, int(claves.size()) + 2));
    const QString p = variante.renglon;
    int r = 0;
    for (const QString& k : claves) {
        const QString codigo =
            Documento.GetCampoDetalle(k, QStringLiteral("PRD_Codigo")).ValorActual.toString().trimmed();
        // Counted before the skip below, so a line without a product keeps its place as a blank
        // row: if the second of three lines is empty, the third still goes to row 3.
        ++r;
        if (codigo.isEmpty() || codigo == QLatin1String("0")) continue;
        auto cifra = [&](const QString& nombre) {
            return MenuModulo::NzDecimal(Documento.GetCampoDetalle(k, p + nombre).ValorActual);
        };
        // An entry shows the product's purchase unit and an exit its sales unit. The left joins
        // keep the product when its tax or unit is missing. Only the column name is set into the
        // text; the code is bound as a parameter.
        const db::Recordset rs = gCnn.execute(
            QStringLiteral(
                "SELECT P.PRD_Descripcion, I.TII_Porcentaje, P.SLI_Clave, U.UNI_Descripcion FROM GEN_Producto P "
                "LEFT JOIN GEN_TipoImpuesto I ON I.TII_Clave = P.TII_Clave LEFT JOIN GEN_Unidad U ON "
                "U.UNI_Clave = %1 WHERE P.PRD_Codigo = ?")
                .arg(EsEntrada() ? QStringLiteral("P.PRD_UnidadCompra") : QStringLiteral("P.PRD_UnidadVenta")),
            {codigo});
        FG.setTextMatrix(r, 0, codigo);
        // A product no longer in the catalogue still shows its code and stored figures, with a
        // blank description.
        FG.setTextMatrix(r, 1, rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0)).trimmed());
        FG.setTextMatrix(r, col.ColCantidad, cifra(QStringLiteral("Cantidad")).toString());
        FG.setTextMatrix(r, col.ColCosto, cifra(QStringLiteral("Costo")).toString());
        FG.setTextMatrix(r, col.ColImporte, formato(cifra(QStringLiteral("Importe")), "###,##0.00"));
        // ColImpuesto stands for three columns here: when it is negative, the ColPartida and
        // ColUnidad cells are not written either.
        if (col.ColImpuesto >= 0 && !rs.eof()) {
            FG.setTextMatrix(r, col.ColImpuesto, MenuModulo::NzTexto(rs.value(1)).trimmed());
            FG.setTextMatrix(r, col.ColPartida, MenuModulo::NzTexto(rs.value(2)).trimmed());
            FG.setTextMatrix(r, col.ColUnidad, MenuModulo::NzTexto(rs.value(3)).trimmed());
        }
        // A return's account and cost centre, split over their segment columns.
        if (col.ColCuenta >= 0 && Parametros.EMP_EnlaceContable) {
            auto codigoDe = [&](const char* campo) {
                return Documento.GetCampoDetalle(k, QLatin1String(campo)).ValorActual.toString().trimmed();
            };
            ModContabilidad::MuestraCodigoEnGrid(FG, codigoDe("DRQ_Cuenta"), r, col.ColCuenta,
                                                 ModContabilidad::tipoCuenta);
            ModContabilidad::MuestraCodigoEnGrid(FG, codigoDe("DRQ_CCosto"), r, col.ColCCosto,
                                                 ModContabilidad::tipoCCosto);
        }
    }
    muestraRenglones();
    // Totals come last, after all the lines are in the grid.
    CalculaTotales();
    OmitirEvento = antes;
}

// Clears the window for another document. The folio box is left out on purpose of both lists, so
// the folio being looked for stays readable; Documento itself is not reset here.
void MovimientoAlmacen::LimpiaPantalla()
{
    const bool antes = OmitirEvento;
    OmitirEvento = true;
    c.Muestra(MensajeBAJA, false);
    c.Muestra(MensajeACTUALIZADA, false);
    // Lifts the lock a processed or cancelled document left behind. Callers that need a box
    // disabled must do so after this call.
    HabilitaCaptura(true);
    QStringList cajas{stxtCES(kObservaciones), stxtCES(kOrigen), slblCES(kOrigen), stxtCES(kAlmacen),
                      slblCES(kAlmacen)};
    // A return also empties the requisition's boxes but keeps its type; the other window empties
    // the type instead.
    if (variante.esDevolucion())
        cajas << txtFolREQUISICION << txtClaveDire << lblNomTitDire << txtClaveDepa << lblNomTitDepa << txtCuentaMAYOR
              << txtCentrodeCostos(0);
    else
        cajas << stxtCES(kTipo) << slblCES(kTipo);
    for (const QString& k : std::as_const(cajas))
        c.FijaTexto(k, QString());
    c.FijaTexto(stxtCES(kFecha), textoFecha(QDate::currentDate()));
    vaciaRejilla(kRenglonesMinimos);
    reiniciaLineas();
    vr().MuestraExistencias({});
    OmitirEvento = antes;
}

// Narrower than HabilitaCaptura: a stored document has its type, date and kind fixed while its
// other boxes and lines may still be edited.
void MovimientoAlmacen::HabilitaTipoYFecha(bool habilitado)
{
    for (const QString& k : {stxtCES(kTipo), stxtCES(kFecha), opcENTRADA, opcSALIDA})
        c.Habilita(k, habilitado);
}

void MovimientoAlmacen::HabilitaCaptura(bool habilitado)
{
    QStringList cajas{stxtCES(kTipo), stxtCES(kObservaciones), stxtCES(kFecha), opcENTRADA, opcSALIDA};
    // In a return these two stay disabled as Carga left them, since the requisition fills them,
    // even when everything else is enabled.
    if (!variante.esDevolucion()) cajas << stxtCES(kOrigen) << stxtCES(kAlmacen);
    for (const QString& k : std::as_const(cajas))
        c.Habilita(k, habilitado);
    FG.Habilita(habilitado);
}

// Locks entry for status "A" or "B" but never unlocks it for others; that is left to
// HabilitaCaptura(true), which LimpiaPantalla calls.
void MovimientoAlmacen::muestraEstado(const QString& estatus)
{
    c.Muestra(MensajeACTUALIZADA, estatus == QLatin1String("A"));
    c.Muestra(MensajeBAJA, estatus == QLatin1String("B"));
    if (estatus == QLatin1String("A") || estatus == QLatin1String("B")) HabilitaCaptura(false);
}

// The toolbar of a document loaded or saved.
void MovimientoAlmacen::estadoCargado()
{
    // Undoes what enEdicion set: nothing is pending any more, and printing is allowed again.
    Modificado = HuboCambios = false;
    rqa::BarraDeDocumentoGuardado(Barra());
    AplicaBarra();
    c.Habilita(btnIMPRIMIR, true);
    ventana.FocoABarra();
}

void MovimientoAlmacen::Documento_DatosNuevos(int msg)
{
    // These two notices change nothing on screen.
    if (msg == 2 || msg == 4) return;
    rqa::SinEventos(ventana, OmitirEvento, [&] {
        if (msg == 1) {
            // The order matters: LimpiaPantalla enables every entry box, so the type and date can
            // be disabled only after it, and the lock for the status comes last.
            LimpiaPantalla();
            MuestraDocumento();
            c.Muestra(MensajeALTA, false);
            HabilitaTipoYFecha(false);
            estadoCargado();
            const QString estatus = Documento.Campo(variante.estatus).ValorActual.toString().trimmed();
            muestraEstado(estatus);
            // Only a document that is neither "A" nor "B" can still be processed.
            c.Habilita(btnPROCESAR, estatus != QLatin1String("A") && estatus != QLatin1String("B"));
        } else {
            // Nothing under the filter: a new document under the folio typed (or none at all).
            const QString folio = c.Texto(stxtCES(kFolio));
            c.Muestra(MensajeALTA, true);
            HabilitaTipoYFecha(true);
            // Resets the document, not the boxes, so the header already typed remains on screen
            // unless the branch for 3 clears it.
            Documento.Restaura();
            HabilitaCaptura(true);
            c.Habilita(btnPROCESAR, true);
            // With 3 there is no document to show at all: the window is emptied and the focus goes
            // to the type. Otherwise the folio kept above is written back, and the new document
            // takes it.
            if (msg == 3) {
                LimpiaPantalla();
                rqa::BarraSinDocumentos(Barra());
                AplicaBarra();
                c.Habilita(btnIMPRIMIR, false);
                c.Foco(stxtCES(kTipo));
            } else {
                c.FijaTexto(stxtCES(kFolio), folio);
            }
            // Set after Restaura, so the company is in place whatever the reset left in that
            // field.
            Documento.Campo(QStringLiteral("EMP_Clave")).ValorActual = gEmpClave;
        }
    });
}

// ---- Readers ----------------------------------------------------------------------------------------

qint32 MovimientoAlmacen::FolioRequisicion() const
{
    // Gives 0 for an empty box, which txtFolREQUISICION_Validar refuses as missing because it is
    // below 1.
    return qint32(Numero(c.Texto(txtFolREQUISICION)));
}

int MovimientoAlmacen::Origen() const
{
    return int(Numero(c.Texto(stxtCES(kOrigen))));
}

// Thousands separators are dropped before parsing, so "1,234.50" reads as 1234.50. A blank or
// unreadable cell gives 0, which the caller cannot tell from a typed 0.
Decimal MovimientoAlmacen::ValorCelda(int renglon, int columna) const
{
    QString t = FG.TextMatrix(renglon, columna).trimmed();
    t.remove(u',');
    return t.isEmpty() ? Decimal() : Decimal::parse(t).value_or(Decimal());
}

} // namespace talvero
