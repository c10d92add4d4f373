// The product window's data routine (EjecutaProducto over GEN_SP_Producto), the loading of a
// product into the screen, the record count, the deletion and the toolbar with its edit states.
// The field checks and the account are producto_campos.cpp.
#include "catalogs/producto.h"

#include "core/db/dberror.h"
#include "core/globales.h"
#include "core/db/referencias.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/clavesupervisor.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QVariant>

namespace talvero {

namespace {

qint32 numero(const QString& texto)
{
    return qint32(rGenerales::Val(texto));
}
QVariant importe(const QString& texto)
{
    return QVariant::fromValue(rGenerales::QuitaComas(texto));
}
// The same day/month/year text that muestraRenglon gives a stored date, because parametros sends
// the box's text as it stands.
QString hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
QString texto(const db::Recordset& rs, const char* campo)
{
    return MenuModulo::NzTexto(rs.value(QString::fromLatin1(campo)));
}
QString importeTexto(const db::Recordset& rs, const char* campo)
{
    return MenuModulo::NzDecimal(rs.value(QString::fromLatin1(campo))).toString();
}

const QString kTituloError = QStringLiteral("ERROR");

// Cuts trailing blanks but keeps leading ones, unlike trimmed().
QString rtrim(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

// ValidaCodigoNiveles rewrites the copy, so the caller's text stays as typed; what it leaves in
// modo is not used. Codes are compared and sent to the database in this form, so a new query by
// code should pass through here as well.
QString Producto::formatea(const QString& codigo) const
{
    QString c = codigo;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(c, modo);
    return c;
}

bool Producto::codigoNumerico() const
{
    return Parametros.EMP_TipoCodigoProducto;
}

// ---- Edit states --------------------------------------------------------------------------------

void Producto::marcaModificado()
{
    // While a record is being edited the ways out are saving or cancelling. Otro is added for a
    // new product, so mensajeAlta must have its final value before this is called.
    modificado_ = true;
    BarraProducto& b = pantalla.barra;
    b.cancelar = true;
    b.guardar = true;
    b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.siguiente = false;
    b.otro = pantalla.mensajeAlta;
}

// Turns off Cancelar and nothing else; a return to browsing also needs habilitaNavegacion or the
// buttons set by hand.
void Producto::marcaNoModificado()
{
    modificado_ = false;
    pantalla.barra.cancelar = false;
}

void Producto::habilitaNavegacion()
{
    BarraProducto& b = pantalla.barra;
    b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.otro = b.siguiente = true;
    reglaAlta();
}

// Alta proposes a code only for numeric codes of one segment; otherwise it keeps its state.
void Producto::reglaAlta()
{
    // value(1) gives an empty text when the list has a single segment, so no size check is needed.
    if (codigoNumerico() && gSegmentosProducto.value(1).isEmpty()) pantalla.barra.alta = true;
}

// ---- Window life ----------------------------------------------------------------------------------

void Producto::Abre(bool cuentasListas)
{
    // Leaves before any field is set or any product is read.
    if (!cuentasListas) {
        MsgBox(kSinMascaraContable, vbOKOnly);
        return;
    }
    marcaNoModificado();
    barraConRaton_ = true;
    silencio_ = true;
    fallo_ = false;
    pantalla.fechaAlta = hoy();
    pantalla.unidadesHabilitadas = false;
    pantalla.extrasHabilitados = false;
    for (int n = 0; n < 4; ++n)
        pantalla.casillaNivelHabilitada[n] = pantalla.nivelVisible[n];
    // EjecutaProducto turns an error of the load into messages instead of letting it out, so the
    // flags below are reset after a failed load too.
    EjecutaProducto(9);
    // Loading the product has run its steps: the first leave of a box reads it.
    silencio_ = false;
    barraConRaton_ = false;
    // The window opens on the code of the last product: another code shows that one, Tab goes
    // into the one shown, Esc closes the window.
    foco = QStringLiteral("RtxtPRD_Codigo");
}

// ---- The data routine ------------------------------------------------------------------------------

QVariantList Producto::parametros(int accion) const
{
    // The procedure receives these by position, so inserting or moving one shifts all that follow.
    // The same list goes out for reading and for saving. The code is at index 8 and the former
    // code at 41, counted from 0; the stock limits go as maximum, minimum, reorder point, which is
    // not the order muestraRenglon reads them in. The literal constants fill places that no screen
    // field feeds.
    const PantallaProducto& p = pantalla;
    return {
        accion,
        0,
        numero(p.clave),
        numero(p.tipo),
        numero(p.impuesto[0]),
        p.usaTipo,
        numero(p.unidadCompra),
        numero(p.unidadVenta),
        formatea(p.codigo),
        p.descripcion.trimmed(),
        p.observaciones.trimmed(),
        p.usaNivel[0],
        p.usaNivel[1],
        p.usaNivel[2],
        p.usaNivel[3],
        numero(p.nivel[0]),
        numero(p.nivel[1]),
        numero(p.nivel[2]),
        numero(p.nivel[3]),
        false,
        p.activo,
        p.codigoAlterno.trimmed(),
        false,
        false,
        importe(p.factor),
        p.operacion,
        p.esProducto,
        p.fechaAlta,
        false,
        false,
        p.codigoProveedor.trimmed(),
        false,
        numero(p.moneda),
        1,
        numero(p.impuesto[1]),
        numero(p.agrupador),
        importe(p.unidadEXC),
        p.ubicacion.trimmed(),
        importe(p.maximo),
        importe(p.minimo),
        importe(p.reorden),
        formatea(p.codigoOld),
        numero(p.proveedor),
        CuentaDePantalla(),
    };
}

// A changed code of a product that other rows name needs the user's word; the save then carries
// it to them, in its own transaction. False when the user declines: the code goes back.
bool Producto::confirmaCambioDeCodigo()
{
    // Both codes pass through the same trimming, upper case and format, so "ab1 " typed over "AB1"
    // is not taken as a change.
    const QString actual = formatea(pantalla.codigo.trimmed().toUpper());
    const QString viejo = formatea(pantalla.codigoOld.trimmed().toUpper());
    // The conditions short-circuit: the database is asked only when there is a former code and it
    // differs from the one typed.
    const bool existe =
        !viejo.isEmpty() && actual != viejo &&
        !gCnn.execute(QStringLiteral("SELECT PRD_Codigo FROM GEN_Producto WHERE PRD_Codigo = ?"), {viejo}).eof();
    // Either the code did not change or no stored product has the former one. The former code is
    // then made equal to the current one, so the save sends no change of code.
    if (!existe) {
        pantalla.codigoOld = pantalla.codigo.trimmed();
        return true;
    }
    // Nothing refers to the old code, so the change goes ahead without a question; codigoOld is
    // kept, and the save sends both codes.
    if (!db::TieneReferencias(gCnn, QStringLiteral("GEN_Producto"),
                              {db::ValorColumna{QStringLiteral("PRD_Codigo"), viejo}}))
        return true;
    const QString pregunta = QStringLiteral("El código ") + rtrim(pantalla.codigoOld) +
                             QStringLiteral(" sera cambiado por el ") + rtrim(pantalla.codigo) +
                             QStringLiteral(" y todos los datos que se relacionen con dicho código (Facturas, Listas "
                                            "de PRecios, Pedidos, Cotizaciones, etc). ¿DESEA REALIZAR EL CAMBIO? ");
    // No is the default button, so pressing Enter keeps the old code.
    if (MsgBox(pregunta, vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("CAMBIO DE CODIGO")) != vbNo)
        return true;
    pantalla.codigo = pantalla.codigoOld.trimmed();
    marcaNoModificado();
    // The two flags work together in Guardar: fallo_ makes it return false, and declinado_ stops
    // it from marking the record as modified again.
    fallo_ = true;
    declinado_ = true;
    habilitaNavegacion();
    return false;
}

// Action 3: the product saved, and its save in the activity log.
void Producto::guardaProducto(const QVariantList& valores)
{
    if (pantalla.codigo.trimmed().isEmpty()) return;
    // If the procedure throws, the commit, the log entry and the reset of mensajeAlta are all
    // skipped, so a new product still counts as new on the next attempt.
    db::Transaccion transaccion(gCnn);
    gCnn.callProcedure(QStringLiteral("GEN_SP_Producto"), valores);
    transaccion.commit();
    codigoMostrado_.Muestra(formatea(pantalla.codigo));
    // Logged before mensajeAlta is cleared, because that flag tells an addition from a change.
    registraBitacora(pantalla.mensajeAlta ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio, false);
    pantalla.mensajeAlta = false;
}

// Action 5: a new product, with the next code where codes are numbers.
void Producto::nuevoProducto(const QVariantList& valores)
{
    pantalla.mensajeAlta = true;
    if (codigoNumerico()) {
        const db::Recordset rs = gCnn.callProcedure(QStringLiteral("GEN_SP_Producto"), valores);
        const QVariant folio = rs.eof() ? QVariant() : rs.value(QStringLiteral("Folio"));
        // Without a folio the code box is left alone. If the catalog is empty, cuentaRegistros
        // runs after this action and puts in code 1 through preparaPrimerProducto.
        if (folio.isNull()) {
            pantalla.clave = QStringLiteral("1");
        } else {
            QString digitos = QString::number(MenuModulo::NzLargo(folio));
            // A code of several segments is laid into the mask's digits.
            if (!gSegmentosProducto.value(1).isEmpty()) {
                // The width is the length of all segments together. With two segments of three
                // characters, folio 27 becomes "000027" before the mask is applied; a longer
                // number is not cut by the padding.
                const int ancho = int(gSegmentosProducto.join(QString()).size());
                digitos =
                    GLOBALES::AplicaMascaraCodigo(Parametros.EMP_SegmentoProducto, digitos.rightJustified(ancho, u'0'));
            }
            pantalla.codigo = formatea(digitos);
        }
    }
    limpiaParaAlta();
}

// Action 1: the product of the code typed; a code no product has starts a new product with it.
void Producto::buscaCodigo(const QVariantList& valores)
{
    const db::Recordset rs = gCnn.callProcedure(QStringLiteral("GEN_SP_Producto"), valores);
    if (!rs.eof()) {
        pantalla.mensajeAlta = false;
        habilitaNavegacion();
        muestraRenglon(rs, true);
        return;
    }
    BarraProducto& b = pantalla.barra;
    b.alta = false;
    b.defecto = 1;
    // Counts as an unsaved edit from here on, so moving to another product or closing asks whether
    // to save.
    modificado_ = true;
    b.cancelar = true;
    b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.siguiente = false;
    b.otro = true;
    // Clears the boxes only on entering the new-product state. If another unused code is typed
    // during the same capture, the description and the rest already typed stay.
    if (!pantalla.mensajeAlta) {
        pantalla.mensajeAlta = true;
        limpiaParaAlta();
    }
}

// One run of the call; nothing once the user declined a change of code.
void Producto::ejecutaAccion(int accion)
{
    // Has to come before parametros, which reads codigo and codigoOld: the question may change
    // either of them. A refusal also skips the recount at the end.
    if (accion == 3 && !confirmaCambioDeCodigo()) return;
    GLOBALES::LiberaRecordset();
    pantalla.tipoHabilitado = pantalla.usaTipo;
    for (int n = 0; n < 4; ++n)
        pantalla.nivelHabilitado[n] = pantalla.usaNivel[n];
    const QVariantList valores = parametros(accion);
    switch (accion) {
    case 3:
        guardaProducto(valores);
        break;
    case 5:
        nuevoProducto(valores);
        break;
    case 6:
    case 7:
    case 8:
    case 9: {
        // The first, previous, next or last product.
        const db::Recordset rs = gCnn.callProcedure(QStringLiteral("GEN_SP_Producto"), valores);
        // With no row the product on screen stays, while the toolbar still goes back to browsing.
        if (!rs.eof()) {
            pantalla.mensajeAlta = false;
            muestraRenglon(rs, false);
        }
        marcaNoModificado();
        habilitaNavegacion();
        break;
    }
    case 1:
        buscaCodigo(valores);
        break;
    default:
        break;
    }
    // Reached only when the action did not throw. It sets codigoOld to the code on screen, so a
    // save that failed while changing a stored code keeps the former code for the next attempt.
    cuentaRegistros();
}

void Producto::EjecutaProducto(int accion)
{
    // A lost connection that the user asks to retry runs the call again from its start.
    for (;;) {
        try {
            ejecutaAccion(accion);
            return;
        } catch (const std::exception& e) {
            // The exception goes no further than this, so a caller learns of the failure from
            // fallo_. Guardar clears it before the call and reads it afterwards.
            fallo_ = true;
            reportaError(e, accion);
            bool reintentar = false;
            int codigo = 0;
            GLOBALES::ManejaErrorADO(e, reintentar, codigo);
            if (!reintentar) return;
        }
    }
}

// What a new product empties; every other field keeps the product shown before.
void Producto::limpiaParaAlta()
{
    PantallaProducto& p = pantalla;
    codigoMostrado_.Olvida();
    p.activo = true;
    p.fechaAlta = hoy();
    p.descripcion.clear();
    p.observaciones.clear();
    p.lblObservaciones.clear();
    p.codigoAlterno.clear();
    p.codigoProveedor.clear();
    p.proveedor.clear();
    p.proveedorNombre.clear();
}

void Producto::cuentaRegistros()
{
    GLOBALES::LiberaRecordset();
    // Counted again after each completed action, so totalReg also reflects rows added or removed
    // by others. Cancelar reads that text to tell an empty catalog.
    const int registros = MenuModulo::NzLargo(
        gCnn.execute(QStringLiteral("SELECT COUNT(PRD_CLAVE) AS REGISTROS FROM GEN_Producto")).value(0));
    pantalla.totalReg = QString::number(registros);
    modoCambio_ = false;
    pantalla.codigoOld = pantalla.codigo;
    // Covers opening on an empty catalog, deleting the last product and Alta with no rows. In the
    // last case the values nuevoProducto has just set are replaced by those of the first product.
    if (registros == 0) preparaPrimerProducto(false, false);
}

// An empty catalog: the window waits on the first product, with only Guardar.
void Producto::preparaPrimerProducto(bool vaciaImpuesto2, bool conservaActivo)
{
    // The two flags mark how the callers differ: the recount passes false for both, so the second
    // tax stays and the active mark is turned off; Cancelar passes true for both, so the second
    // tax is emptied and the active mark stays.
    PantallaProducto& p = pantalla;
    p.mensajeAlta = true;
    p.clave = QStringLiteral("1");
    QString codigo = formatea(p.codigo);
    // An empty code, or one whose numeric value is 0 such as "000", becomes 1 in the code format;
    // a code such as 25 already in the box is kept.
    if (codigo.isEmpty() || codigo == QStringLiteral("0") || rGenerales::Val(codigo) == 0)
        codigo = formatea(QStringLiteral("1"));
    p.codigo = codigo;
    p.codigoOld = rtrim(codigo);
    p.usaTipo = false;
    p.tipo.clear();
    p.tipoDescripcion.clear();
    p.tipoHabilitado = false;
    p.impuesto[0].clear();
    p.impuestoDescripcion[0].clear();
    if (vaciaImpuesto2) {
        p.impuesto[1].clear();
        p.impuestoDescripcion[1].clear();
    }
    p.unidadCompra.clear();
    p.unidadCompraDescripcion.clear();
    p.unidadVenta.clear();
    p.unidadVentaDescripcion.clear();
    p.descripcion.clear();
    p.observaciones.clear();
    p.lblObservaciones.clear();
    for (int n = 0; n < 4; ++n) {
        p.nivel[n].clear();
        p.nivelDescripcion[n].clear();
        p.usaNivel[n] = false;
        p.nivelHabilitado[n] = false;
    }
    if (!conservaActivo) p.activo = false;
    p.codigoAlterno.clear();
    p.factor.clear();
    p.operacion = 3;
    p.esProducto = true;
    // Takes no argument, so esProducto has to be set before it; muestraRenglon keeps the same
    // order.
    aplicaProductoServicio();
    p.fechaAlta = hoy();
    p.codigoProveedor.clear();
    p.moneda.clear();
    p.monedaDescripcion.clear();
    p.costeoTexto = QStringLiteral("0");
    p.agrupador.clear();
    p.agrupadorDescripcion.clear();
    p.unidadEXC.clear();
    p.ubicacion.clear();
    p.maximo = p.reorden = p.minimo = QStringLiteral("0");
    BarraProducto& b = p.barra;
    b.guardar = true;
    b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.otro = b.siguiente = false;
}

// Fills the screen from one row. porCodigo is true for a code typed by the user and false when
// browsing, and it matters where the row holds an operation out of range.
void Producto::muestraRenglon(const db::Recordset& rs, bool porCodigo)
{
    PantallaProducto& p = pantalla;
    p.clave = texto(rs, "PRD_Clave");
    p.usaTipo = MenuModulo::NzBooleano(rs.value(QStringLiteral("PRD_UsaTipo")));
    p.tipo = p.usaTipo ? texto(rs, "TIP_Clave") : QString();
    p.tipoDescripcion = p.usaTipo ? texto(rs, "TIP_Descripcion") : QString();
    p.tipoHabilitado = p.usaTipo;
    const int impuesto = MenuModulo::NzLargo(rs.value(QStringLiteral("TII_Clave")));
    // A product without a first tax shows key 1 with no description, and the currency below does
    // the same, so neither box is left blank for Guardar's required check. The second tax is
    // optional and shows 0.
    p.impuesto[0] = impuesto == 0 ? QStringLiteral("1") : QString::number(impuesto);
    p.impuestoDescripcion[0] = impuesto == 0 ? QString() : texto(rs, "TII_Descripcion");
    const int impuesto2 = MenuModulo::NzLargo(rs.value(QStringLiteral("TII_Clave2")));
    p.impuesto[1] = QString::number(impuesto2);
    p.impuestoDescripcion[1] = impuesto2 == 0 ? QString() : texto(rs, "TII_Descripcion2");
    p.unidadCompra = texto(rs, "PRD_UnidadCompra");
    if (!rs.value(QStringLiteral("UnidadCompra")).isNull()) p.unidadCompraDescripcion = texto(rs, "UnidadCompra");
    p.unidadVenta = texto(rs, "PRD_UnidadVenta");
    if (!rs.value(QStringLiteral("UnidadVenta")).isNull()) p.unidadVentaDescripcion = texto(rs, "UnidadVenta");
    p.codigo = texto(rs, "PRD_Codigo");
    codigoMostrado_.Muestra(formatea(p.codigo));
    p.descripcion = texto(rs, "PRD_Descripcion");
    p.observaciones = texto(rs, "PRD_Observaciones");
    // Observations over 75 characters are repeated in the label; with exactly 75 it stays empty.
    p.lblObservaciones = p.observaciones.size() > 75 ? p.observaciones : QString();
    p.maximo = importeTexto(rs, "PRD_Maximo");
    p.reorden = importeTexto(rs, "PRD_REORDEN");
    p.minimo = importeTexto(rs, "PRD_Minimo");
    // The three arrays run in parallel with the screen's levels: index 0 is the line and 3 the
    // deepest level. Reordering one alone would mix keys, marks and names of different levels.
    static const char* const claves[] = {"LIN_Clave", "SLI_Clave", "SSL_Clave", "SSS_Clave"};
    static const char* const usos[] = {"PRD_UsaLinea", "PRD_UsaSLinea", "PRD_UsaSSLinea", "PRD_UsaSSSLinea"};
    static const char* const descripciones[] = {"LIN_Descripcion", "SLI_Descripcion", "SSL_Descripcion",
                                                "SSS_Descripcion"};
    for (int n = 0; n < 4; ++n) {
        // A level the product does not use is stored without a key.
        const int clave = MenuModulo::NzLargo(rs.value(QString::fromLatin1(claves[n])));
        p.nivel[n] = clave == 0 ? QString() : QString::number(clave);
        p.usaNivel[n] = MenuModulo::NzBooleano(rs.value(QString::fromLatin1(usos[n])));
        // The box follows the use mark, not the key: a level in use but stored without a key
        // appears empty and enabled, and Guardar then demands it.
        p.nivelHabilitado[n] = p.usaNivel[n];
        p.nivelDescripcion[n].clear();
        if (p.usaNivel[n] && !rs.value(QString::fromLatin1(descripciones[n])).isNull())
            p.nivelDescripcion[n] = texto(rs, descripciones[n]);
    }
    // Remembered as loaded, so that Guardar can tell whether the sub-line was changed and the
    // supervisor's passcode is due.
    sublinea_ = p.nivel[1];
    p.activo = MenuModulo::NzBooleano(rs.value(QStringLiteral("PRD_Activo")));
    p.codigoAlterno =
        porCodigo ? texto(rs, "PRD_CodigoAlterno") : MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_CodigoAlterno")));
    p.factor = importeTexto(rs, "PRD_Factor");
    const int operacion = MenuModulo::NzLargo(rs.value(QStringLiteral("PRD_Operacion")));
    // For a stored value outside 1 to 3, browsing falls back to 3, while a search by code leaves
    // the option that was already on screen.
    if (operacion >= 1 && operacion <= 3)
        p.operacion = operacion;
    else if (!porCodigo)
        p.operacion = 3;
    p.esProducto = MenuModulo::NzBooleano(rs.value(QStringLiteral("PRD_Esproducto")));
    aplicaProductoServicio();
    const QDateTime alta = MenuModulo::NzFecha(rs.value(QStringLiteral("PRD_FechaAlta")));
    // A missing or invalid date leaves the box empty; today's date is given only to new products.
    p.fechaAlta = alta.isValid() ? alta.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    p.codigoProveedor = texto(rs, "PRD_CodigoProveedor");
    const int moneda = MenuModulo::NzLargo(rs.value(QStringLiteral("TIM_Clave")));
    p.moneda = moneda == 0 ? QStringLiteral("1") : QString::number(moneda);
    p.monedaDescripcion = moneda == 0 ? QString() : texto(rs, "TIM_Descripcion");
    const int agrupador = MenuModulo::NzLargo(rs.value(QStringLiteral("AGP_Clave")));
    // Unlike the tax and the currency, a grouper of 0 empties the box, since Guardar does not
    // require one.
    p.agrupador = agrupador == 0 ? QString() : QString::number(agrupador);
    p.agrupadorDescripcion = agrupador == 0 ? QString() : texto(rs, "AGP_Descripcion");
    p.unidadEXC = importeTexto(rs, "PRD_UnidadEXC");
    p.ubicacion = texto(rs, "PRD_Ubicacion");
    // Null and 0 are told apart: null empties both boxes, while 0 shows the key without a supplier
    // name.
    if (rs.value(QStringLiteral("PRO_Clave")).isNull()) {
        p.proveedor.clear();
        p.proveedorNombre.clear();
    } else {
        p.proveedor = texto(rs, "PRO_Clave");
        p.proveedorNombre =
            MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave"))) == 0 ? QString() : texto(rs, "PRO_Nombre");
    }
    // The account: spread over the segment boxes with its name (with the link), or as stored.
    const QString cuenta = texto(rs, "PRD_CuentaContab");
    MuestraCuenta(cuenta);
}

void Producto::registraBitacora(int accion, bool descripcionRecortada)
{
    const PantallaProducto& p = pantalla;
    GLOBALES::RecordTrace(GLOBALES::bitacora::Producto, accion,
                          QStringLiteral("Codigo: ") + p.codigo + QStringLiteral(" Desc: ") +
                              (descripcionRecortada ? p.descripcion.trimmed() : p.descripcion) +
                              QStringLiteral(" Lin: ") + p.nivel[0] + QStringLiteral(" SLi: ") + p.nivel[1] +
                              QStringLiteral(" SSL: ") + p.nivel[2] + QStringLiteral(" SSS: ") + p.nivel[3]);
}

void Producto::reportaError(const std::exception& e, int accion)
{
    const auto* errorDb = dynamic_cast<const db::DbError*>(&e);
    // Other exceptions give no message here; EjecutaProducto still hands them to ManejaErrorADO.
    if (!errorDb) return;
    // One database failure can carry several errors, and each is judged on its own: a refused save
    // that also brings the terminated statement shows two messages.
    for (const db::ErrorInfo& error : errorDb->errors()) {
        if (error.nativeNumber == db::native::ReferenceViolated && accion == 3) {
            // The database refused what the product names (a catalog row gone meanwhile).
            MsgBox(QStringLiteral(
                       "El producto no se guardó: alguno de los catálogos que nombra (género, clasificación, unidades, "
                       "impuestos, moneda, agrupador o proveedor) ya no tiene la clave capturada. Favor de verificar "
                       "su captura..."),
                   vbCritical, kTituloError);
        } else if (error.nativeNumber == db::native::StatementTerminated) {
            MsgBox(QStringLiteral("Operacion cancelada, el registro no sera actualizado"), vbCritical, kTituloError);
        } else if (error.nativeNumber != db::native::ReferenceViolated) {
            // A broken reference outside a save matches none of the branches and stays silent
            // here; Baja has its own message for it.
            MsgBox(QStringLiteral("Error número: ") + QString::number(error.nativeNumber) + QStringLiteral(", ") +
                       error.description,
                   vbCritical, QStringLiteral("ERROR DESCONOCIDO DE BASE DE DATOS"));
        }
    }
}

// ---- The toolbar --------------------------------------------------------------------------------

// "¿Desea guardar los cambios?" while the record is modified: true when the button's action may
// go on (No, or Yes and a save that passed).
bool Producto::preguntaGuardar(const QString& titulo)
{
    if (modificado_) {
        if (MsgBox(QStringLiteral("¿Desea guardar los cambios?"), vbYesNo + vbDefaultButton2 + vbQuestion, titulo) ==
            vbYes) {
            // Guardar has already shown its message and placed the focus, so the failure is
            // cleared and the button's action simply stops.
            if (!Guardar()) {
                fallo_ = false;
                return false;
            }
        }
        // After a No this drops the modified mark without restoring the boxes; it is the action
        // that follows that replaces what was typed.
        marcaNoModificado();
    }
    return true;
}

// accion is the procedure's action and boton the toolbar's number for it, two less in all four
// moves: first is 6 and 4, previous 7 and 5, next 8 and 6, last 9 and 7. A new move must pass
// both.
void Producto::navega(int accion, int boton, const QString& titulo)
{
    if (!preguntaGuardar(titulo)) return;
    EjecutaProducto(accion);
    pantalla.barra.defecto = boton;
    foco = QStringLiteral("BtnBarra1");
}

void Producto::Anterior()
{
    navega(7, 5, QStringLiteral("GUARDAR"));
}
void Producto::Siguiente()
{
    navega(8, 6, QString());
}
void Producto::Inicio()
{
    navega(6, 4, QString());
}
void Producto::Fin()
{
    navega(9, 7, QStringLiteral("GUARDAR"));
}

void Producto::Alta()
{
    pantalla.barra.defecto = 1;
    if (!preguntaGuardar(QString())) return;
    // Emptied before the action so that the old code is not carried into the new product: where
    // codes are not numeric the user starts from a blank box.
    pantalla.codigo.clear();
    EjecutaProducto(5);
    foco = QStringLiteral("RtxtPRD_Codigo");
    // Comes after the action because Otro is enabled from mensajeAlta, which nuevoProducto sets;
    // it also overrides the toolbar left by the recount.
    marcaModificado();
    silencio_ = false;
    barraConRaton_ = false;
}

void Producto::Baja()
{
    const QString pregunta = QStringLiteral("¿Desea eliminar el PRODUCTO ") + rtrim(pantalla.codigo) +
                             QStringLiteral("  ?. Una vez eliminado no se podrá recuperar. ");
    if (MsgBox(pregunta, vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("BORRAR")) == vbNo) {
        foco = QStringLiteral("RtxtPRD_Descripcion");
        return;
    }
    try {
        GLOBALES::LiberaRecordset();
        // No search for related rows is made first: the database's refusal is what reveals them,
        // and it is turned into the message below.
        gCnn.execute(QStringLiteral("DELETE FROM GEN_PRODUCTO WHERE PRD_CODIGO = ?"), {formatea(pantalla.codigo)});
    } catch (const db::DbError& e) {
        if (e.nativeNumber() == db::native::ReferenceViolated) {
            MsgBox(
                QStringLiteral(
                    "El producto seleccionado no puede ser eliminado ya que tiene relaciones con otros archivos dentro del "
                    "sistema. Si desea eliminar el producto, tendrá que eliminar primero los registros relacionados."),
                vbCritical, kTituloError);
        } else {
            reportaError(e, 4);
            GLOBALES::ManejaErrorADO(e);
        }
        // The product stays on screen after a failed deletion, and nothing is logged.
        return;
    }
    // The log text is built from the screen, so it has to be written before the code is cleared
    // and another product is loaded.
    registraBitacora(GLOBALES::bitacora::Baja, true);
    // The last product comes up; when none is left the first is prepared with code 1.
    pantalla.codigo.clear();
    EjecutaProducto(9);
    pantalla.barra.defecto = 9;
}

void Producto::Cambio()
{
    marcaModificado();
    modoCambio_ = true;
    // Taken before the user can edit the code; confirmaCambioDeCodigo later compares against it to
    // detect a change.
    pantalla.codigoOld = pantalla.codigo.trimmed();
    foco = QStringLiteral("RtxtPRD_Descripcion");
    barraConRaton_ = false;
    silencio_ = false;
}

// The checks run from the supervisor's passcode to the required boxes and then the write. True
// means the caller may go on, which includes the case where there was nothing to save.
bool Producto::Guardar()
{
    PantallaProducto& p = pantalla;
    // A new budget item of a stored product needs the warehouse supervisor's passcode; a new
    // product takes the sub-line it is given (the one remembered is the product shown before).
    if (Parametros.EMP_CambiarPartida && !p.mensajeAlta && p.nivel[1].trimmed() != sublinea_.trimmed()) {
        MsgBox(QStringLiteral("Para modificar la PARTIDA debe ingresar la contraseña del Supervisor de Almacenes"),
               vbInformation);
        if (!GLOBALES::ClaveSupervisorOK()) {
            foco = QStringLiteral("RtxtPRD_Codigo");
            fallo_ = true;
            return false;
        }
        sublinea_.clear();
    }
    // valor points into the screen and is read in the loop, while habilitado is copied when the
    // table is built.
    struct Requerido {
        bool habilitado;
        const QString* valor;
        QString mensaje;
        QString control;
    };
    const QString requerido = QStringLiteral(" es dato requerido. Favor de verificar su captura...");
    // The order of the table is the order in which gaps are reported, one per attempt. Boxes that
    // are not enabled are skipped, so a product that does not use its third level is not asked for
    // it.
    const Requerido requeridos[] = {
        {true, &p.codigo,
         QStringLiteral("La clave/codigo del producto es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("RtxtPRD_Codigo")},
        {true, &p.descripcion,
         QStringLiteral("La descripción del producto es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("RtxtPRD_Descripcion")},
        {p.tipoHabilitado, &p.tipo,
         QStringLiteral("El tipo de Producto es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("RtxtTIP_Clave")},
        {p.nivelHabilitado[0], &p.nivel[0], QStringLiteral("El campo ") + Parametros.NombreNivelProducto(1) + requerido,
         QStringLiteral("RtxtLIN_Clave")},
        {p.nivelHabilitado[1], &p.nivel[1], QStringLiteral("El campo ") + Parametros.NombreNivelProducto(2) + requerido,
         QStringLiteral("RtxtSLI_Clave")},
        {p.nivelHabilitado[2], &p.nivel[2], QStringLiteral("El campo ") + Parametros.NombreNivelProducto(3) + requerido,
         QStringLiteral("RtxtSSL_Clave")},
        {p.nivelHabilitado[3], &p.nivel[3], QStringLiteral("El campo ") + Parametros.NombreNivelProducto(4) + requerido,
         QStringLiteral("RtxtSSS_Clave")},
        {true, &p.impuesto[0],
         QStringLiteral("El tipo de impuesto es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("RtxtTII_Clave(0)")},
        {true, &p.moneda, QStringLiteral("El tipo de moneda es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("rtxtTIM_Clave")},
        {p.unidadesHabilitadas, &p.unidadCompra,
         QStringLiteral("La unidad de compra es dato requerido. Favor de verificar su captura..."),
         QStringLiteral("RtxtPRD_UnidadCompra")},
        {p.unidadesHabilitadas, &p.unidadVenta,
         QStringLiteral("La unidad de venta es dato requerido, Favor de verificar su captura..."),
         QStringLiteral("RtxtPRD_UnidadVenta")},
    };
    for (const Requerido& r : requeridos) {
        // Blanks alone count as empty.
        if (!r.habilitado || !r.valor->trimmed().isEmpty()) continue;
        MsgBox(r.mensaje, vbCritical, kTituloError);
        foco = r.control;
        fallo_ = true;
        return false;
    }
    // Placed after the checks, so an incomplete record is refused even when nothing was edited.
    if (!modificado_) return true;
    // The mark is dropped before the write and put back below if it fails. The two flags must
    // start as false, because the run sets them to true but does not clear them.
    marcaNoModificado();
    modoCambio_ = false;
    fallo_ = false;
    declinado_ = false;
    EjecutaProducto(3);
    if (fallo_) {
        // What was typed is still unsaved: a move asks again (unless the user declined the
        // change of code, which put the product back as it was).
        if (!declinado_) marcaModificado();
        return false;
    }
    BarraProducto& b = p.barra;
    b.defecto = 9;
    // Alta is enabled here whatever the kind of code, whereas habilitaNavegacion leaves that to
    // reglaAlta.
    b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.otro = b.siguiente = true;
    foco = QStringLiteral("RtxtPRD_Codigo");
    silencio_ = false;
    return true;
}

void Producto::Otro()
{
    // The focus is set here as well because Guardar returns true without moving it when nothing
    // was modified.
    if (Guardar()) foco = QStringLiteral("RtxtPRD_Codigo");
}

void Producto::Cancelar()
{
    PantallaProducto& p = pantalla;
    // Undoes a code typed over the old one: after A12 was changed to A13, the box returns to A12
    // and action 1 reads that product again.
    p.codigoOld = formatea(p.codigoOld);
    p.codigo = p.codigoOld;
    // Three ways back: a new product in an empty catalog is prepared afresh, a new product in a
    // catalog with rows gives way to the last one, and an edited product is reloaded by its code.
    if (p.mensajeAlta && numero(p.totalReg) == 0)
        preparaPrimerProducto(true, true);
    else
        EjecutaProducto(p.mensajeAlta ? 9 : 1);
    // Must follow the reload: when the code is no longer found, buscaCodigo marks the record as
    // modified and turns Cancelar on.
    marcaNoModificado();
    BarraProducto& b = p.barra;
    // Asked again because the reload has recounted the rows; with none left, the toolbar offers
    // only Guardar.
    if (numero(p.totalReg) == 0) {
        b.guardar = true;
        b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.otro = b.siguiente = false;
        return;
    }
    modoCambio_ = false;
    b.alta = b.anterior = b.baja = b.buscar = b.cambio = b.fin = b.inicio = b.siguiente = b.otro = true;
    silencio_ = false;
}

bool Producto::Cerrar()
{
    // False only when the user chose to save and the save did not pass; a No gives true and the
    // changes are dropped.
    return preguntaGuardar(QStringLiteral("SALIR"));
}

} // namespace talvero
