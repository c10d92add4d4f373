// The product window's fields: the code box, the key boxes looked up in their catalogs (a key
// travels as a bound number: text that is no number is simply not found), the classification
// levels chained one under the other, product or service, units and factor, maximum, reorder
// point and minimum, the hints, and the account boxes of the accounting link.
#include "catalogs/producto.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/globales.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/platform/vbkeys.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace talvero {

namespace {

const QString kError = QStringLiteral("ERROR");
const QString kVerifique = QStringLiteral(". Favor de verificar su captura...");

// Shows the text under the ERROR title and does nothing else. Putting text back, emptying boxes
// and moving the focus stay with the caller.
void error(const QString& texto)
{
    MsgBox(texto, vbCritical, kError);
}

// The key typed in a box as a whole number; nullopt for text that is no number ("1A").
std::optional<qint32> clave(const QString& texto)
{
    // toInt takes the whole trimmed text or fails. " 12 " gives 12, while "", "1A", "1.5" and a
    // number too large for 32 bits give nullopt. Callers tell that apart from a typed 0.
    bool ok = false;
    const qint32 v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// Looks a key up in a catalog: the description, or nullopt when no row has it (or the text is
// no key). `padres` are the keys of the levels above, bound before it.
std::optional<QString> busca(const QString& sql, const QString& texto, const QVariantList& padres = {})
{
    // Text that is no key ends here without a query.
    const auto k = clave(texto);
    if (!k) return std::nullopt;
    GLOBALES::LiberaRecordset();
    // The values go in the order of the placeholders, parents first and the key itself last. The
    // description is read from column 1, so a statement passed here must select the key first and
    // the description second.
    const db::Recordset rs = gCnn.execute(sql, padres + QVariantList{*k});
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(1));
}

// Looks at the first character after trimming, and only at A to Z without accents. "Ñ1", "5a" and
// an empty text give false.
bool empiezaConLetra(const QString& texto)
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && ((t.at(0) >= u'A' && t.at(0) <= u'Z') || (t.at(0) >= u'a' && t.at(0) <= u'z'));
}

// Control names by level, at index level minus 1: level 3 is at index 2. They go into foco and
// must stay equal to the names Cambio and Pista compare with.
const char* const kControlNivel[] = {"RtxtLIN_Clave", "RtxtSLI_Clave", "RtxtSSL_Clave", "RtxtSSS_Clave"};

} // namespace

// ---- The code box --------------------------------------------------------------------------------

void Producto::CodigoEnfocado()
{
    // Coming back into the box ends an exemption left by the toolbar, so that the next exit is
    // checked again by SaleDeCodigo.
    barraConRaton_ = false;
    if (Parametros.EMP_SegmentoProducto.trimmed().isEmpty()) {
        MsgBox(
            QStringLiteral(
                "No se han registrado el Tipo de Código(numérico o alfanumérico)ni la mascarilla de captura. Favor de "
                "llavar a cabo el registro en la opción del Menú Datos Generales-Empresas-Parámetros Generales... "),
            vbCritical, QStringLiteral("MENSAJE DEL SISTEMA"));
        // Without a mask no code can be captured, so the window is told to close. The flag goes
        // back up first, so that the exit caused by the closing passes through saltaSalida without
        // checks or messages.
        marcaNoModificado();
        barraConRaton_ = true;
        cerrar = true;
    }
}

// Filters one key press. True lets the key into the box. On a refused key or on Esc, c is set to
// 0, so the caller's own variable no longer holds the key.
bool Producto::TeclaEnCodigo(int& c)
{
    if (c == vbKeyReturn) return true;
    if (c == vbKeyEscape) {
        // Esc leaves the window at once; what was typed counts as not modified.
        marcaNoModificado();
        // Raised before the close so that SaleDeCodigo does not check or look up a half-typed code
        // on the way out.
        barraConRaton_ = true;
        cerrar = true;
        c = 0;
        return false;
    }
    const bool digito = c >= '0' && c <= '9';
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Character 8 is backspace and must pass, or typing could not be corrected. Letters pass only
    // when the company's codes are not numeric: with numeric codes "A" is refused and "7" is
    // accepted.
    if (digito || c == 8 || c == ' ' || (!codigoNumerico() && letra)) return true;
    c = 0;
    return false;
}

// A quick check that only beeps. It stops a blank box and a plain "0"; "00" gets past it and is
// refused with a message in SaleDeCodigo.
bool Producto::ValidaCodigo()
{
    const QString t = pantalla.codigo.trimmed();
    if (!t.isEmpty() && t != QStringLiteral("0")) return true;
    ui().beep();
    return false;
}

// Tells an exit handler whether to skip its work. barraConRaton_ lasts until another method lowers
// it, while silencio_ serves for one exit and is used up here. The first is tested before the
// second, so a pending silencio_ survives an exit that the toolbar already excuses.
bool Producto::saltaSalida()
{
    if (barraConRaton_) return true;
    if (silencio_) {
        silencio_ = false;
        return true;
    }
    return false;
}

void Producto::SaleDeCodigo()
{
    if (saltaSalida()) return;
    // The code is formatted before anything else and written back, so the screen, the comparison
    // with the product shown and the queries work on the same form.
    const QString codigo = formatea(pantalla.codigo);
    pantalla.codigo = codigo;
    // Zero is tested with the spaces removed, so "0 00" counts as 0. The clave test goes first and
    // limits this to codes that read as whole numbers: one such as "A01" is not judged by its
    // numeric value.
    if (codigo.trimmed().isEmpty() ||
        (clave(QString(codigo).remove(u' ')) && rGenerales::Val(QString(codigo).remove(u' ')) == 0)) {
        error(QStringLiteral("El código del producto es dato requerido. Favor de verificar su captura..."));
        foco = QStringLiteral("RtxtPRD_Codigo");
        return;
    }
    if (!modoCambio_) {
        // The code of the product shown, left as it is, reads nothing: the clerk goes on into its
        // boxes with what was typed in them.
        if (!pantalla.mensajeAlta && codigoMostrado_.EsLaMostrada(codigo)) return;
        // Saved before the record routine runs. In a later change this is the code the product
        // already has, which the duplicate check leaves out and which is put back when the new one
        // is taken.
        pantalla.codigoOld = codigo;
        EjecutaProducto(1);
        // With the product found, the focus goes to the toolbar. For a new one mensajeAlta is up
        // and foco stays as the routine left it, so the capture can go on.
        if (!pantalla.mensajeAlta) {
            pantalla.barra.defecto = 9;
            foco = QStringLiteral("BtnBarra1");
        }
        return;
    }
    // Cambio: the new code must be free.
    if (!gCnn.execute(QStringLiteral("SELECT PRD_Codigo FROM GEN_Producto WHERE PRD_Codigo = ? AND PRD_Codigo <> ?"),
                      {codigo, formatea(pantalla.codigoOld)})
             .eof()) {
        // A row here belongs to another product, since the query leaves out the product's own old
        // code. Leaving the code unchanged in a change therefore raises no error.
        error(QStringLiteral("Ya existe un registro con clave ") + codigo +
              QStringLiteral(". Favor de verificar su captura..."));
        // The message above is built while the box still holds the refused code, so the old one
        // can only come back after it.
        pantalla.codigo = pantalla.codigoOld;
        foco = QStringLiteral("RtxtPRD_Codigo");
    }
}

// Takes the code picked in a search and runs the same path as leaving the box by hand. Blank or
// "0" means nothing was picked and leaves the screen alone. The focus is set before SaleDeCodigo,
// which may then move it to the toolbar.
void Producto::ProductoElegido(const QString& codigo)
{
    // A silencio_ left from an earlier key would otherwise be used up by the SaleDeCodigo call
    // below, and the product picked would not be read.
    silencio_ = false;
    if (codigo.trimmed().isEmpty() || codigo.trimmed() == QStringLiteral("0")) return;
    pantalla.codigo = codigo.trimmed();
    foco = QStringLiteral("RtxtPRD_Codigo");
    SaleDeCodigo();
}

// Only places the code and the focus, with no lookup. Both skip flags are lowered so that the next
// exit from the box does the formatting and the reading.
void Producto::RecibeCodigo(const QString& codigo)
{
    pantalla.codigo = codigo;
    barraConRaton_ = false;
    silencio_ = false;
    foco = QStringLiteral("RtxtPRD_Codigo");
}

// ---- Description, genre and levels -------------------------------------------------------------

bool Producto::ValidaDescripcion()
{
    if (!pantalla.descripcion.trimmed().isEmpty()) return true;
    error(QStringLiteral("La DESCRIPCION del PRODUCTO es dato requerido. Favor de verificar su captura..."));
    return false;
}

// Esc or Up arms silencio_ for whichever handler reads it next. If none has by the time the box is
// left, SaleDeDescripcion lowers it.
void Producto::TeclaEnDescripcion(int tecla)
{
    if (tecla == vbKeyEscape || tecla == vbKeyUp) silencio_ = true;
}

// Lowers both skip flags, so that an exemption meant for this exit does not carry over to the
// boxes that follow.
void Producto::SaleDeDescripcion()
{
    silencio_ = false;
    barraConRaton_ = false;
}

// Returns false to refuse the text, and leaves the box and the focus as they are. With the check
// box off the genre is not required: the box is disabled and passes.
bool Producto::ValidaTipo()
{
    if (!pantalla.usaTipo) {
        pantalla.tipoHabilitado = false;
        return true;
    }
    // Separates a missing key from a wrong one. "", "0" and "00" have no character other than
    // digits and count as missing. "1A" and "-3" do have one, so they go on to the lookup and are
    // told as not found.
    if (clave(pantalla.tipo).value_or(0) < 1 &&
        !pantalla.tipo.trimmed().contains(QRegularExpression(QStringLiteral("\\D")))) {
        error(QStringLiteral(
            "El GENERO de producto es un dato requerido. (o quite la señal) Favor de verificar su captura..."));
        return false;
    }
    const auto d = busca(QStringLiteral("SELECT TIP_Clave, TIP_Descripcion FROM GEN_TipoProducto WHERE TIP_Clave = ?"),
                         pantalla.tipo);
    if (!d) {
        error(QStringLiteral("No existe el GENERO de producto registrado con la clave ") + pantalla.tipo + kVerifique);
        return false;
    }
    pantalla.tipoDescripcion = *d;
    return true;
}

// The parent keys of level n (1 to 4) as the screen holds them.
static QVariantList padresDe(const PantallaProducto& p, int n)
{
    // Gives n - 1 values in the order of the placeholders: for level 3, the keys of levels 1 and
    // 2. A parent that is no number is bound as 0 rather than left out, because the count of
    // values must match the statement.
    QVariantList v;
    for (int i = 0; i < n - 1; ++i)
        v << clave(p.nivel[i]).value_or(0);
    return v;
}

// Level 1 has no parent, so its key is looked up alone. Unlike ValidaNivel, it also sets the focus
// back on a refusal. An unused or disabled level passes.
bool Producto::SaleDeNivel1()
{
    PantallaProducto& p = pantalla;
    if (!p.usaNivel[0] || !p.nivelHabilitado[0]) return true;
    const QString requerido = QStringLiteral("El campo ") + Parametros.NombreNivelProducto(1) +
                              QStringLiteral(" es un dato requerido. Favor de verificar su captura...");
    if (p.nivel[0].trimmed().isEmpty() || p.nivel[0].trimmed() == QStringLiteral("0")) {
        error(requerido);
        p.nivelDescripcion[0].clear();
        foco = QString::fromLatin1(kControlNivel[0]);
        return false;
    }
    const auto d =
        busca(QStringLiteral("SELECT LIN_Clave, LIN_DEscripcion FROM GEN_LINEA WHERE LIN_CLAVE = ?"), p.nivel[0]);
    if (!d) {
        error(QStringLiteral("No existe ") + Parametros.NombreNivelProducto(1) + QStringLiteral(" con la clave ") +
              p.nivel[0] + kVerifique);
        // Emptied after the message, which quotes the refused key. The description goes with it,
        // so that no name from an earlier key stays beside an empty box.
        p.nivel[0].clear();
        p.nivelDescripcion[0].clear();
        foco = QString::fromLatin1(kControlNivel[0]);
        return false;
    }
    p.nivelDescripcion[0] = *d;
    return true;
}

// Checks levels 2 to 4. Level 1 has no statement in the table below and goes through SaleDeNivel1,
// so n must not be 1. On a refusal it returns false without touching the box or the focus.
bool Producto::ValidaNivel(int n)
{
    PantallaProducto& p = pantalla;
    const int i = n - 1;
    if (!p.usaNivel[i]) {
        if (n == 2) p.nivelHabilitado[i] = false;
        return true;
    }
    if (p.nivel[i].trimmed().isEmpty() || p.nivel[i].trimmed() == QStringLiteral("0")) {
        error(QStringLiteral("El campo ") + Parametros.NombreNivelProducto(n) +
              QStringLiteral(" es un dato requerido. Favor de verificar su captura..."));
        return false;
    }
    // Indexed by n - 1, with one placeholder per level down to n. For n = 3 the statement takes
    // three values: two from padresDe, then the level's own key. A key is thus found only under
    // its own parents, and the same number may exist under another line.
    static const char* const sql[] = {
        nullptr,
        "SELECT SLI_Clave, SLI_Descripcion FROM GEN_Sublinea WHERE LIN_Clave = ? AND SLI_Clave = ?",
        "SELECT SSL_Clave, SSL_Descripcion FROM GEN_SubSubLinea WHERE LIN_Clave = ? AND SLI_Clave = ? AND SSL_Clave = ?",
        "SELECT SSS_Clave, SSS_Descripcion FROM GEN_SubSubSublinea WHERE LIN_Clave = ? AND SLI_Clave = ? AND SSL_Clave = ? "
        "AND SSS_Clave = ?",
    };
    const auto d = busca(QString::fromLatin1(sql[i]), p.nivel[i], padresDe(p, n));
    if (!d) {
        error(QStringLiteral("No existe ") + Parametros.NombreNivelProducto(n) + QStringLiteral(" con la clave ") +
              p.nivel[i] + kVerifique);
        return false;
    }
    p.nivelDescripcion[i] = *d;
    return true;
}

// Empties level n and those below it. Level n keeps its check box enabled, so that it can be
// marked again. The deeper ones also lose theirs: with n = 2, levels 3 and 4 are unmarked and
// disabled, since they cannot stand without level 2.
void Producto::vaciaNivelesDesde(int n)
{
    PantallaProducto& p = pantalla;
    for (int i = n - 1; i < 4; ++i) {
        if (i >= n) {
            p.casillaNivelHabilitada[i] = false;
            p.usaNivel[i] = false;
        }
        p.nivelHabilitado[i] = false;
        p.nivel[i].clear();
        p.nivelDescripcion[i].clear();
    }
}

void Producto::ClickTipo()
{
    PantallaProducto& p = pantalla;
    // usaTipo already holds the state after the click. The box follows it, and unmarking also
    // empties the key and its description.
    p.tipoHabilitado = p.usaTipo;
    if (p.usaTipo) {
        foco = QStringLiteral("RtxtTIP_Clave");
    } else {
        p.tipo.clear();
        p.tipoDescripcion.clear();
    }
    ClickOpcion();
}

// Runs after the check box has changed, so usaNivel holds the new state. Marking opens the level's
// box and the check box of the next level; unmarking closes the chain from here down.
void Producto::ClickNivel(int n)
{
    PantallaProducto& p = pantalla;
    const int i = n - 1;
    if (p.usaNivel[i]) {
        // A level is looked up under its parents' keys, so marking it with the parent box empty is
        // undone and the focus goes to the parent. Returning here skips ClickOpcion, so the
        // refused click does not mark the product as modified.
        if (n > 1 && p.nivel[i - 1].trimmed().isEmpty()) {
            error(QStringLiteral("Es necesario tener capturado el campo ") + Parametros.NombreNivelProducto(n - 1) +
                  QStringLiteral("  para poder seleccionar un registro de ") + Parametros.NombreNivelProducto(n) +
                  kVerifique);
            foco = QString::fromLatin1(kControlNivel[i - 1]);
            if (n == 4) silencio_ = true;
            p.usaNivel[i] = false;
            return;
        }
        // A level that is not visible gets neither the focus nor the next check box. The test on n
        // keeps the index inside the four levels.
        if (p.nivelVisible[i]) {
            p.nivelHabilitado[i] = true;
            foco = QString::fromLatin1(kControlNivel[i]);
            if (n < 4) p.casillaNivelHabilitada[i + 1] = true;
        }
    } else {
        vaciaNivelesDesde(n);
    }
    ClickOpcion();
}

// Sets the boxes for a product or a service without marking a change. ClickProductoServicio adds
// that for a click by the clerk.
void Producto::aplicaProductoServicio()
{
    PantallaProducto& p = pantalla;
    p.unidadesHabilitadas = p.esProducto;
    p.extrasHabilitados = p.esProducto;
    p.opcionesHabilitadas = p.esProducto;
    if (p.esProducto) {
        // The cost types are those listed in the hint of RtxtPRD_TipoCosteo: 1 is Promedio for a
        // product, and 5 is Estandar for a service, set below. Switching sides replaces whatever
        // type was chosen before.
        p.costeo = 1;
        return;
    }
    // A service has no units and no factor.
    p.unidadCompra.clear();
    p.unidadVenta.clear();
    p.factor.clear();
    p.unidadCompraDescripcion.clear();
    p.unidadVentaDescripcion.clear();
    p.costeo = 5;
    p.costeoTexto.clear();
}

void Producto::ClickProductoServicio()
{
    aplicaProductoServicio();
    ClickOpcion();
}

// The common end of the option clicks. An armed silencio_ is used up by one click, which then does
// not count as a change; the next one does.
void Producto::ClickOpcion()
{
    if (silencio_) {
        silencio_ = false;
        return;
    }
    marcaModificado();
}

void Producto::Cambio(const QString& control)
{
    // The sublevel key is looked up together with the line key, so one typed under the former line
    // would point at another row or at none.
    if (control == QStringLiteral("RtxtLIN_Clave")) {
        pantalla.nivel[1].clear();
        pantalla.nivelDescripcion[1].clear();
    }
    marcaModificado();
}

// Raises the change flag and enables Cancelar directly, without going through marcaModificado.
void Producto::CambioMaxReoMin()
{
    modificado_ = true;
    pantalla.barra.cancelar = true;
}

void Producto::CambioClaveInterna()
{
    CambioMaxReoMin();
}

// ---- Other catalog keys --------------------------------------------------------------------------

// The typed code's description; a code the table lacks is told, and the box and its description
// are emptied with the focus back on the box.
bool Producto::describeCodigo(const QString& sql, const QString& noExiste, QString& codigo, QString& descripcion,
                              const QString& caja)
{
    // codigo and descripcion are the screen's own fields, passed by reference. What is emptied or
    // filled here shows at once, with nothing for the caller to copy back.
    const auto d = busca(sql, codigo);
    if (!d) {
        error(noExiste + codigo + kVerifique);
        codigo.clear();
        descripcion.clear();
        foco = caja;
        return false;
    }
    descripcion = *d;
    return true;
}

// Box 0 is required and box 1 is optional. Returns true when the box may be left.
bool Producto::ValidaImpuesto(int i)
{
    PantallaProducto& p = pantalla;
    // An empty optional does not equal 0, so an empty box 0 is not caught here: it goes on to
    // describeCodigo, which refuses it as not found. In box 1 both empty and 0 mean no second tax,
    // and its description is emptied too.
    if (clave(p.impuesto[i]) == 0 || (i == 1 && p.impuesto[i].trimmed().isEmpty())) {
        if (i == 0) {
            error(QStringLiteral("El tipo de impuesto es dato requerido. Favor de verificar su captura..."));
            return false;
        }
        p.impuesto[1].clear();
        p.impuestoDescripcion[1].clear();
        return true;
    }
    return describeCodigo(QStringLiteral("SELECT TII_Clave, TII_Descripcion FROM GEN_TipoImpuesto WHERE TII_Clave = ?"),
                          QStringLiteral("No existe el Tipo de Impuesto registrado con la clave "), p.impuesto[i],
                          p.impuestoDescripcion[i], QStringLiteral("RtxtTII_Clave(%1)").arg(i));
}

// The skip flags are looked at first, so that an exit by Esc or the toolbar raises no message.
// Text that begins with a letter also returns before any lookup, leaving the description as it
// was.
bool Producto::SaleDeMoneda()
{
    if (saltaSalida()) return true;
    PantallaProducto& p = pantalla;
    if (empiezaConLetra(p.moneda)) return true;
    if (p.moneda.trimmed().isEmpty()) {
        error(QStringLiteral("El Tipo de moneda es un dato requerido. Favor de verificar su captura..."));
        p.monedaDescripcion.clear();
        foco = QStringLiteral("rtxtTIM_Clave");
        return false;
    }
    return describeCodigo(QStringLiteral("SELECT TIM_Clave, TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                          QStringLiteral("No existe el Tipo de Moneda registrado con la clave "), p.moneda,
                          p.monedaDescripcion, QStringLiteral("rtxtTIM_Clave"));
}

bool Producto::SaleDeUnidadCompra()
{
    if (saltaSalida()) return true;
    PantallaProducto& p = pantalla;
    if (!p.unidadesHabilitadas || empiezaConLetra(p.unidadCompra)) return true;
    // -1 stands for text that is no number, so only a real 0 or an empty box is told as missing.
    // "0" gets the required message; "1-" goes on to the lookup and is told as not found.
    if (clave(p.unidadCompra).value_or(-1) == 0 || p.unidadCompra.trimmed().isEmpty()) {
        error(QStringLiteral("La unidad de compra es dato requerido, favor de verificar su captura"));
        p.unidadCompra.clear();
        p.unidadCompraDescripcion.clear();
        foco = QStringLiteral("RtxtPRD_UnidadCompra");
        return false;
    }
    return describeCodigo(QStringLiteral("SELECT UNI_Clave, UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = ?"),
                          QStringLiteral("No existe la Unidad de inventario registrada con la clave "), p.unidadCompra,
                          p.unidadCompraDescripcion, QStringLiteral("RtxtPRD_UnidadCompra"));
}

// Has the same rules as the purchase unit, but on a refusal it only returns false: the box, its
// description and the focus stay. It does not consult saltaSalida, so it leaves a pending
// silencio_ in place.
bool Producto::ValidaUnidadVenta()
{
    PantallaProducto& p = pantalla;
    if (!p.unidadesHabilitadas || empiezaConLetra(p.unidadVenta)) return true;
    if (clave(p.unidadVenta).value_or(-1) == 0 || p.unidadVenta.trimmed().isEmpty()) {
        error(QStringLiteral("La unidad de venta es dato requerido. favor de verificar su captura..."));
        return false;
    }
    const auto d =
        busca(QStringLiteral("SELECT UNI_Clave, UNI_Descripcion FROM GEN_Unidad WHERE UNI_Clave = ?"), p.unidadVenta);
    if (!d) {
        error(QStringLiteral("No existe la Unidad de inventario registrada con la clave ") + p.unidadVenta +
              kVerifique);
        return false;
    }
    p.unidadVentaDescripcion = *d;
    return true;
}

// The grouping is optional, so an empty box passes without a query. A typed 0 is looked up like
// other keys and passes only if the table has a row for it.
bool Producto::SaleDeAgrupador()
{
    PantallaProducto& p = pantalla;
    if (p.agrupador.trimmed().isEmpty()) return true;
    if (!describeCodigo(
            QStringLiteral("SELECT AGP_Clave, AGP_Descripcion FROM GEN_AgrupadorProducto WHERE AGP_Clave = ?"),
            QStringLiteral("No existe el Agrupador de Productos registrado con la clave "), p.agrupador,
            p.agrupadorDescripcion, QStringLiteral("RtxtAGP_Clave")))
        return false;
    // Key 0 stands for no grouping, so the text of its row is not shown as if it were one.
    if (clave(p.agrupador).value_or(0) == 0) p.agrupadorDescripcion.clear();
    return true;
}

bool Producto::ValidaProveedor()
{
    PantallaProducto& p = pantalla;
    // Uses the same test as ValidaTipo with the opposite result, because the supplier is optional:
    // "" and "0" pass with no lookup, while "12X" is looked up and refused.
    if (clave(p.proveedor).value_or(0) < 1 &&
        !p.proveedor.trimmed().contains(QRegularExpression(QStringLiteral("\\D"))))
        return true;
    const auto d =
        busca(QStringLiteral("SELECT PRO_Clave, PRO_Nombre FROM GEN_Proveedor WHERE PRO_Clave = ?"), p.proveedor);
    if (!d) {
        error(QStringLiteral("No existe el PROVEEDOR registrado con la clave ") + p.proveedor + kVerifique);
        return false;
    }
    p.proveedorNombre = *d;
    return true;
}

// ---- Units, factor, maximum, reorder point and minimum ----------------------------------------------

void Producto::EntraAUnidadVenta()
{
    // Proposes the purchase unit when the sale unit has no key of 1 or more. Only the key is
    // copied; its description comes when ValidaUnidadVenta looks it up.
    if (clave(pantalla.unidadVenta).value_or(0) < 1) pantalla.unidadVenta = pantalla.unidadCompra;
}

void Producto::EntraAUnidadEXC()
{
    // A zero here is replaced by 1 on entering the box, so the clerk starts from one sale unit per
    // purchase unit.
    if (rGenerales::QuitaComas(pantalla.unidadEXC) == Decimal()) pantalla.unidadEXC = QStringLiteral("1");
}

// Leaving with Esc changes nothing. Otherwise the options follow the factor: above zero they are
// enabled and take the focus, and with zero or less they are disabled and the focus is not moved.
void Producto::SaleDeFactor(bool conEsc)
{
    if (conEsc) return;
    pantalla.opcionesHabilitadas = rGenerales::QuitaComas(pantalla.factor) > Decimal();
    if (!pantalla.opcionesHabilitadas) return;
    // The options are one stop of Tab, on the one chosen (the arrows move among them): the focus
    // on another would leave the chosen one unreachable by Tab.
    foco = pantalla.operacion == 1   ? QStringLiteral("rdoDividir")
           : pantalla.operacion == 3 ? QStringLiteral("rdoNada")
                                     : QStringLiteral("rdoMultiplicar");
}

// Keeps minimum <= reorder point <= maximum, with i naming the box being left: 1 is the reorder
// point and 2 the minimum. Equal values pass. With a maximum of 100 and a reorder point of 120,
// the reorder point goes back to "0" and the result is false.
bool Producto::ValidaMaxReoMin(int i)
{
    PantallaProducto& p = pantalla;
    // Compared as decimals with the commas removed, because as text "1,000" would sort before
    // "200".
    const Decimal maximo = rGenerales::QuitaComas(p.maximo), reorden = rGenerales::QuitaComas(p.reorden),
                  minimo = rGenerales::QuitaComas(p.minimo);
    if (i == 1 && reorden > maximo) {
        error(QStringLiteral("El PUNTO DE REORDEN no puede ser mayor que el MAXIMO, Verifique..."));
        p.reorden = QStringLiteral("0");
        return false;
    }
    if (i == 2 && minimo > reorden) {
        error(QStringLiteral("El MINIMO no puede ser mayor que el PUNTO DE REORDEN, Verifique..."));
        p.minimo = QStringLiteral("0");
        return false;
    }
    return true;
}

// Gives the hint of a control by its name. The code's length comes from the company's mask and the
// level names from the parameters, so these are built on each call. The table below is built once
// and can hold fixed texts only.
QString Producto::Pista(const QString& control) const
{
    const int largo = int(Parametros.EMP_SegmentoProducto.trimmed().size());
    if (control == QStringLiteral("RtxtPRD_Codigo"))
        return codigoNumerico() ? QStringLiteral("Código numérico de %1 dígitos.").arg(largo)
                                : QStringLiteral("Código alfanumérico de %1 caracteres.").arg(largo);
    if (control == QStringLiteral("RtxtLIN_Clave"))
        return Parametros.NombreNivelProducto(1) + QStringLiteral(" del producto, 1 a 999");
    if (control == QStringLiteral("RtxtSLI_Clave"))
        return Parametros.NombreNivelProducto(2) + QStringLiteral(" del producto, 1 a 99999.");
    if (control == QStringLiteral("RtxtSSL_Clave"))
        return Parametros.NombreNivelProducto(3) + QStringLiteral(" del producto, 1 a 999.");
    if (control == QStringLiteral("RtxtSSS_Clave"))
        return Parametros.NombreNivelProducto(4) + QStringLiteral(" del producto, 1 a 999.");
    static const QHash<QString, QString> pistas = {
        {QStringLiteral("RtxtPRD_Descripcion"),
         QStringLiteral("Descripción del Producto, alfanumérico de 1 a 100 caracteres")},
        {QStringLiteral("RtxtTIP_Clave"), QStringLiteral("Género de producto, 1 a 99.")},
        {QStringLiteral("RtxtTII_Clave(0)"), QStringLiteral("Tipo de Impuesto, 1 a 99.")},
        {QStringLiteral("RtxtTII_Clave(1)"), QStringLiteral("Tipo de Impuesto, 1 a 99.")},
        {QStringLiteral("rtxtTIM_Clave"), QStringLiteral("Moneda, 1 a 99.")},
        {QStringLiteral("RtxtPRD_UnidadCompra"), QStringLiteral("Unidad de Compra, 1 a 999.")},
        {QStringLiteral("RtxtPRD_UnidadVenta"), QStringLiteral("Unidad de Venta, 1 a 999.")},
        {QStringLiteral("RtxtPRD_UnidadEXC"),
         QStringLiteral(
             "Ejemplo: Si se compra por cajas y se vende por piezas, se captura el número de piezas que contenga la caja.")},
        {QStringLiteral("RtxtPRD_Factor"), QStringLiteral("Factor de conversión del producto")},
        {QStringLiteral("RtxtFechaAlta"), QStringLiteral("Fecha de registro del producto DD/MM/AAAA")},
        {QStringLiteral("RtxtPRD_TipoCosteo"),
         QStringLiteral(
             "Tipo de costeo aplicado al producto. 0 = Sin Costeo, 1 = Promedio, 2 = Compra, 3 = UEPS, 4 = PEPS, 5 = Estandar.")},
        {QStringLiteral("RtxtAGP_Clave"),
         QStringLiteral("Agrupador de Productos de 1 a 9999, 0 o nada = No tiene Agrupador.")},
        {QStringLiteral("RtxtPRD_Ubicacion"),
         QStringLiteral(
             "Ubicación del producto en el almacén, estantería, sala de exhibición, etc. alfanumérico hasta 10 caracteres.")},
        {QStringLiteral("RtxtPRD_CodigoProveedor"),
         QStringLiteral("Código del producto asignado por el proveedor, alfanumérico hasta 30 caracteres")},
        {QStringLiteral("RtxtPRO_Clave"), QStringLiteral("Codigo del Proveedor, hasta 99999.")},
        {QStringLiteral("RtxtPRD_CodigoAlterno"), QStringLiteral("Código Alterno alfanumérico hasta 30 caracteres")},
        {QStringLiteral("TxtPRD_Observaciones"),
         QStringLiteral("Observaciones adicionales para el producto, hasta 250 caracteres.")},
        {QStringLiteral("MaxReoMin(0)"), QStringLiteral("Existencia máxima del producto en el almacén.")},
        {QStringLiteral("MaxReoMin(1)"), QStringLiteral("Existencia a la que se debe volver a pedir el producto.")},
        {QStringLiteral("MaxReoMin(2)"), QStringLiteral("Existencia mínima del producto en el almacén.")},
    };
    // A control without an entry gives an empty hint.
    return pistas.value(control);
}

// ---- The account ------------------------------------------------------------------------------------

bool Producto::ConEnlace() const
{
    return Parametros.EMP_EnlaceContable;
}

QString Producto::CuentaDePantalla() const
{
    // Without the accounting link the account is one free text in the first position, and value(0)
    // gives an empty string if the list has none. With the link the boxes are segments that have
    // to be joined.
    if (!ConEnlace()) return pantalla.cuenta.value(0);
    return ModContabilidad::CodigoDeSegmentos(pantalla.cuenta, ModContabilidad::tipoCuenta).trimmed();
}

void Producto::MuestraCuenta(const QString& codigo)
{
    if (!ConEnlace()) {
        pantalla.cuenta = QStringList{codigo};
        pantalla.cuentaNombre.clear();
        return;
    }
    pantalla.cuenta = ModContabilidad::SegmentosDeCodigo(codigo, ModContabilidad::tipoCuenta);
    // The code is read back from the boxes so that the name belongs to the account as they now
    // show it. An empty account asks for no name.
    const QString leido = CuentaDePantalla();
    pantalla.cuentaNombre = leido.isEmpty() ? QString() : ModContabilidad::NombreCuenta(leido);
}

// Blank or "0" means no account was picked, and the one on the screen stays. Otherwise the account
// is shown and counted as a change, with the focus on its first box.
void Producto::CuentaElegida(const QString& codigo)
{
    silencio_ = false;
    if (codigo.trimmed().isEmpty() || codigo.trimmed() == QStringLiteral("0")) return;
    MuestraCuenta(codigo.trimmed());
    marcaModificado();
    foco = QStringLiteral("txtCuentaContable(0)");
}

// Runs when segment i changes. Without the link there is nothing to check and the text just counts
// as a change.
void Producto::RevisaSegmento(int i)
{
    PantallaProducto& p = pantalla;
    if (!ConEnlace()) {
        marcaModificado();
        return;
    }
    const ModContabilidad::RevisionSegmento r = ModContabilidad::RevisaSegmentoCuenta(p.cuenta, i);
    // A negative foco leaves the focus where it is.
    if (r.foco >= 0) foco = QStringLiteral("txtCuentaContable(%1)").arg(r.foco);
    if (!r.valida) {
        // After a failed check the name is cleared only when the focus returns to an empty first
        // segment. The method then ends without marking a change.
        if (r.foco == 0 && p.cuenta.at(0).isEmpty()) p.cuentaNombre.clear();
        return;
    }
    p.cuentaNombre = r.nombre;
    marcaModificado();
}

} // namespace talvero
