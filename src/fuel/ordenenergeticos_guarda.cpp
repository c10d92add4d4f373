// The fuel order's save, folio and cancellation.
//
// A save first settles, with nothing written, everything that can refuse it: the supplier, the
// order's cost centre, each line's account, cost centre, goal and activity, at least one line,
// the process date of a new order and its folio. Then one transaction writes the header and
// every line (the old lines deleted first): all of it or nothing, the order staying on screen
// when it fails. Only after the commit come the print offer, the activity-log line, the
// department list and the next blank order.
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "fuel/ordenenergeticos_p.h"

namespace talvero {

using namespace oen;

// ---- The save button ------------------------------------------------------------------------------

bool OrdenEnergeticos::cmdGrabar_Click()
{
    if (EsCancelada()) return false;
    if (!revisaOrden()) return false;
    const bool nueva = EsNueva();
    if (!GuardaDatos()) return false;
    GLOBALES::RecordTrace(
        GLOBALES::bitacora::OrdenEnergeticos, nueva ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
        QStringLiteral("Orden de energéticos No. ") + QString::number(Folio()) + QStringLiteral(" Fecha: ") +
            Fecha().toString(QStringLiteral("dd/MM/yyyy")) + DatosBITdeOE());
    try {
        LlenarDeptos();
        Nuevo();
    } catch (const std::exception& e) {
        ReportaError(e);
    }
    c.Foco(txtFolio);
    return true;
}

// The checks of the save, in order; false after the failing one's message, nothing written.
bool OrdenEnergeticos::revisaOrden()
{
    try {
        if (!Fecha().isValid())
            return rehusa(QStringLiteral("Debe indicar la fecha de la orden (DD/MM/AAAA)."), txtFecha);
        const qlonglong proveedor = GLOBALES::ValorMoneda(c.Texto(txtClavePROVEEDOR)).toLongLong();
        if (proveedor > 0 &&
            gCnn.execute(QStringLiteral("SELECT PRO_Clave FROM GEN_Proveedor WHERE PRO_Clave = ?"), {proveedor}).eof())
            return rehusa(QStringLiteral("La clave del proveedor no es valida \r\n! Favor de corregir !"),
                          txtClavePROVEEDOR);
        if (Parametros.EMP_EnlaceContable && !(revisaCentroCosto() && revisaCuentas() && revisaMetas())) return false;
        bool hayLinea = false;
        for (int r = 1; r < FG.Rows() && !hayLinea; ++r)
            hayLinea = !EsRenglonVacio(r) && !ValorCelda(r, col.cantidad).isZero();
        if (!hayLinea)
            return rehusa(QStringLiteral("Debe capturar al menos un producto con su cantidad"), {}, QString());
        return true;
    } catch (const std::exception& e) {
        ReportaError(e);
        return false;
    }
}

// Tells `texto` (under `titulo`), puts the focus on `foco` when one is named, and answers false.
bool OrdenEnergeticos::rehusa(const QString& texto, const QString& foco, const QString& titulo)
{
    MsgBox(texto, vbInformation, titulo);
    if (!foco.isEmpty()) c.Foco(foco);
    return false;
}

// A whole cost centre, and one of the user's, however it got into the boxes.
bool OrdenEnergeticos::revisaCentroCosto()
{
    if (NumCajasCCosto <= 0 || !c.Visible(txtCentroCOSTO(0))) return true;
    const QString centro = CentroCostoEncabezado();
    if (!ModContabilidad::EsUltimoNivel(centro, ModContabilidad::tipoCCosto))
        return rehusa(QStringLiteral("Debe indicar el centro de costos completo"), txtCentroCOSTO(0));
    if (!RenglonesCaptura::CentroCostoDelUsuario(centro)) {
        c.Foco(txtCentroCOSTO(0));
        return false;
    }
    return true;
}

// Each line's account exists and, with the mixed budget check, takes its cost centre.
bool OrdenEnergeticos::revisaCuentas()
{
    const QString incorrectos = QStringLiteral("Los datos contables del renglon %1 estan incorrectos!! ");
    for (int r = 1; r <= RenglonesCapturados && r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r) && !VerificaCuentaExiste(r)) return rehusa(incorrectos.arg(r));
    if (Parametros.EMP_PttosValidarMixto)
        for (int r = 1; r <= RenglonesCapturados && r < FG.Rows(); ++r)
            if (!EsRenglonVacio(r) && !VerificaCuentaUsaCC(r)) return rehusa(incorrectos.arg(r));
    return true;
}

// With goals: each line's goal and activity exist for the cost centre.
bool OrdenEnergeticos::revisaMetas()
{
    if (!Parametros.EMP_UsaMetas || col.meta < 0) return true;
    const QString centro = c.Texto(txtCentroCOSTO(0)).trimmed();
    for (int r = 1; r <= RenglonesCapturados && r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        const QString falta = RenglonesCaptura::FaltaMetaActividad(
            centro, r, GLOBALES::ValorMoneda(FG.TextMatrix(r, col.meta)).toLongLong(),
            GLOBALES::ValorMoneda(FG.TextMatrix(r, col.actividad)).toLongLong());
        if (!falta.isEmpty()) return rehusa(falta);
    }
    return true;
}

bool OrdenEnergeticos::VerificaCuentaExiste(int renglon)
{
    return RenglonesCaptura::CuentaUnica(CodigoRenglon(renglon, ModContabilidad::tipoCuenta));
}

bool OrdenEnergeticos::VerificaCuentaUsaCC(int renglon)
{
    return RenglonesCaptura::CentroDelRenglon(FG, col, renglon);
}

// ---- The writing ---------------------------------------------------------------------------------------

bool OrdenEnergeticos::GuardaDatos()
{
    const bool nueva = EsNueva();
    // A new order may not be dated before the minimum process date; a stored one saves whatever
    // its date.
    if (nueva && RenglonesCaptura::FechaAntesDeProceso(Fecha())) return false;
    ventana.Ocupado(true);
    bool guardada = false;
    try {
        if (nueva) VerificaFolio();
        AcumulaRenglones();
        llenaDocumento();
        cCampo& folio = Documento.Campo(QStringLiteral("OEN_Folio"));
        const auto aviso = [this](qint32 anterior, qint32 nuevo) {
            MsgBox(RenglonesCaptura::MensajeFolioCambiado(anterior, nuevo));
            c.FijaTexto(txtFolio, QString::number(nuevo));
        };
        guardada = GuardaEnTransaccion(
            gCnn, Documento, nueva, [this] { Documento.GuardaEnTransaccion(); }, aviso);
        if (guardada)
            c.FijaTexto(txtFolio, QString::number(GLOBALES::ValorMoneda(folio.ValorActual.toString()).toLongLong()));
    } catch (const std::exception& e) {
        ReportaError(e);
        guardada = false;
    }
    ventana.Ocupado(false);
    if (!guardada) return false;
    if (nueva) c.Muestra(MensajeALTA, false);
    c.Habilita(cmdImprimir, true);
    if (nueva && MsgBox(QStringLiteral("Deseas Imprimir la Solicitud "), vbYesNo + vbDefaultButton2 + vbQuestion,
                        QStringLiteral("Impresión de  Solicitud de Materiales")) == vbYes)
        cmdImprimir_Click();
    return true;
}

void OrdenEnergeticos::VerificaFolio()
{
    const qint32 anterior = Folio();
    const qint32 libre = DocumentoCaptura::FolioLibre(gCnn, Documento, anterior);
    if (libre == anterior) return;
    MsgBox(RenglonesCaptura::MensajeFolioCambiado(anterior, libre));
    c.FijaTexto(txtFolio, QString::number(libre));
}

void OrdenEnergeticos::AcumulaRenglones()
{
    RenglonesCaptura::AgrupaRenglones(FG, col, RenglonesCapturados, 8);
    CalculaTotales();
}

// The header's fields and one line per grid row with a product and a quantity, numbered by its
// row; the texts go to the statements as values, as typed.
void OrdenEnergeticos::llenaDocumento()
{
    auto campo = [this](const char* nombre, const QVariant& valor) {
        Documento.Campo(QString::fromLatin1(nombre)).ValorActual = valor;
    };
    auto numero = [this](const QString& control) { return GLOBALES::ValorMoneda(c.Texto(control)).toLongLong(); };
    const bool particular = c.Marcado(chkParticular);
    campo("OEN_Folio", Folio());
    campo("OEN_Fecha", QDateTime(Fecha(), QTime(0, 0)));
    campo("OEN_Direccion", 0);
    campo("OEN_SubDireccion", 0);
    campo("OEN_Departamento", 0);
    campo("OEN_Proveedor", numero(txtClavePROVEEDOR));
    campo("OEN_Vehiculo", particular ? 0 : numero(txtVehiculo));
    campo("OEN_Conductor", particular ? 0 : numero(txtConductor));
    campo("OEN_Observaciones", c.Texto(txtObservaciones).left(100));
    campo("OEN_Observaciones2", c.Texto(txtObservaciones2).left(100));
    campo("OEN_Observaciones3", c.Texto(txtObservaciones3).left(100));
    campo("OEN_SubTotal", QVariant::fromValue(GLOBALES::ValorMoneda(c.Texto(lblSUBTOTAL))));
    campo("OEN_Impuestos", QVariant::fromValue(GLOBALES::ValorMoneda(c.Texto(lblIMPUESTO))));
    campo("OEN_Total", QVariant::fromValue(GLOBALES::ValorMoneda(c.Texto(lblTOTAL))));
    campo("OEN_Estatus", QString::fromLatin1(kGrabada));
    campo("OEN_Tipo", CodigoDeTexto(c.Texto(txtTipo)));
    campo("OEN_Cuenta", CodigoDeTexto(c.Texto(txtCuenta)));
    campo("OEN_Particular", particular ? 1 : 0);
    campo("OEN_VehiculoDesc", particular ? c.Texto(txtVehiculoDesc).left(100) : QString());
    campo("OEN_ConductorNom", particular ? c.Texto(txtConductorNom).left(100) : QString());
    campo("OEN_DepartamentoNombre", c.Texto(cboDepartamento).left(100));

    Documento.VaciaDetalle();
    for (const RenglonesCaptura::LineaCapturada& l : RenglonesCaptura::LineasAGuardar(FG, col)) {
        const QString clave = QStringLiteral("Row") + QString::number(l.renglon);
        Documento.AgregaDetalle(clave);
        // The column names as literals: no text is built per line and field.
        auto linea = [&](const QString& nombre, QVariant valor) {
            Documento.SetCampoDetalle(clave, nombre, std::move(valor));
        };
        linea(QStringLiteral("OED_Renglon"), qlonglong(l.renglon)); // as the column stores it: no conversion at save
        linea(QStringLiteral("OED_Producto"), l.codigo);
        linea(QStringLiteral("OED_Descripcion"), l.descripcion.left(500));
        linea(QStringLiteral("OED_Unidad"), l.unidad.left(30));
        linea(QStringLiteral("OED_Cuenta"), l.cuenta);
        linea(QStringLiteral("OED_CCostos"), l.centro);
        linea(QStringLiteral("OED_Cantidad"), QVariant::fromValue(l.cantidad));
        linea(QStringLiteral("OED_PrecioUnitario"), QVariant::fromValue(l.precio));
        linea(QStringLiteral("OED_Importe"), QVariant::fromValue(l.importe));
        linea(QStringLiteral("OED_Impuesto"), QVariant::fromValue(l.impuesto));
        linea(QStringLiteral("OED_Total"), QVariant::fromValue(l.total));
        linea(QStringLiteral("OED_Meta"), l.meta);
        linea(QStringLiteral("OED_Actividad"), l.actividad);
    }
}

QString OrdenEnergeticos::DatosBITdeOE() const
{
    int productos = 0;
    Decimal cantidad, importe;
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        ++productos;
        cantidad += ValorCelda(r, col.cantidad);
        importe += ValorCelda(r, col.importe) + ValorCelda(r, col.impuesto);
    }
    return QStringLiteral(" con Producto(s) = %1 Cantidad Total = ").arg(productos) +
           printmask::formatoNumero(cantidad, u"#,##0.0000") + QStringLiteral("  Importe Total = $ ") +
           printmask::formatoNumero(importe, u"#,##0.00");
}

// ---- Cancellation -----------------------------------------------------------------------------------------

void OrdenEnergeticos::cmdEliminar_Click()
{
    if (EsNueva() || EsCancelada()) return;
    const int pregunta = vbYesNo + vbDefaultButton2 + vbQuestion;
    if (MsgBox(QStringLiteral("¿Desea cancelar la orden de energéticos?"), pregunta, kTitulo) != vbYes) return;
    if (MsgBox(
            QStringLiteral("¿Esta seguro de cancelar la orden de energéticos? Un vez cancelada no podra recuperarse."),
            pregunta, kTitulo) != vbYes)
        return;
    try {
        // Only a recorded order is cancelled: one cancelled meanwhile elsewhere is not written again.
        const db::Recordset rs =
            gCnn.execute(QStringLiteral("UPDATE COM_OrdenEnergeticos SET OEN_Estatus = ? WHERE OEN_Folio = ? AND "
                                        "OEN_Estatus = ?"),
                         {QString::fromLatin1(kCancelada), Folio(), QString::fromLatin1(kGrabada)});
        if (rs.recordsAffected() != 1) {
            MsgBox(QStringLiteral("La orden de energéticos %1 ya no está registrada: fue cancelada o borrada por otro "
                                  "usuario. Se muestra como está guardada.")
                       .arg(Folio()),
                   vbInformation, kTitulo);
            BuscarFolio();
            return;
        }
    } catch (const std::exception& e) {
        ReportaError(e);
        return;
    }
    c.Muestra(MensajeCANCELA, true);
    ControlesHaDe(false);
}

} // namespace talvero
