// The requisition's lines: which cells the user may type, the product check against the
// catalogue and the warehouse's stock, the account proposed from the product's classification
// or the destination's budget item, the account and cost-centre cells with their budget row,
// the quantity check against the stock and the other captured exits, the amounts, the keys,
// rows removed and inserted, the whole-grid checks of the save and the processing, and the
// copy of the rows into the document's lines.
//
// The cursor moves directly (the original sent keystrokes to its grids); a refused value never
// stays in its cell: the commit check refuses it, and where the window removes the row it is
// removed once the editor has closed.
#include "inventory/requisicion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/existenciasporalmacen.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace rqa;

namespace {

// The companies whose account segments the user types in the classic window.
bool segmentosLibres()
{
    return EmpresaContiene("ZORUMAS DE VELASMO") || EmpresaContiene("ROMBAVEL") ||
           EmpresaContiene("MUNICIPIO DE VELASMO");
}

} // namespace

// ---- Cells the user may type --------------------------------------------------------------------

bool Requisicion::columnaEditable(int renglon, int columna) const
{
    if (columna == 0 || columna == col.ColCantidad) return true;
    if (columna == col.ColCosto) return EsEntrada() && CapturaCosto;
    if (col.esCuenta(columna)) {
        if (!variante.segmentosBloqueados || segmentosLibres()) return true;
        // The classic window keeps the account it gave a line; one the classification or the
        // destination could not make a postable account of is the clerk's to complete.
        return !EsRenglonVacio(renglon) &&
               !ModContabilidad::EsUltimoNivel(CodigoRenglon(renglon, ModContabilidad::tipoCuenta),
                                               ModContabilidad::tipoCuenta);
    }
    if (col.esCCosto(columna)) {
        if (FG.ColHidden(columna)) return false;
        if (!variante.segmentosBloqueados) return Parametros.EMP_PttosValidarMixto;
        if (segmentosLibres()) return true;
        // Classic window: the cost centre opens for an account that takes one.
        return !Parametros.EMP_PttosValidarCuentayCCosto &&
               ModContabilidad::CuentaUsaCCosto(CodigoRenglon(renglon, ModContabilidad::tipoCuenta));
    }
    return false;
}

int Requisicion::columnaSiguiente(int columna) const
{
    const int r = std::max(1, FG.Row());
    for (int k = columna + 1; k <= col.ColCantidad; ++k)
        if (!FG.ColHidden(k) && columnaEditable(r, k)) return k;
    return col.ColCantidad;
}

void Requisicion::RejillaRecibeFoco()
{
    RevisaEncabezado();
}

void Requisicion::RevisaEncabezado()
{
    if (variante.entradasYSalidas ? !revisaEncabezadoClasico() : !revisaEncabezadoNuevo()) return;
    ventana.Pista(QString());
    leeBanderasTipo();
    Barra().upCAMBIO = false;
    AplicaBarra();
}

// The ledger account, then (budgets by account and cost centre) the header's cost centre: the
// first left empty in a box the clerk can reach is told and takes the focus (false).
bool Requisicion::revisaCuentaYCentroEncabezado()
{
    const auto disponible = [this](const QString& control) { return c.Habilitado(control) && c.Visible(control); };
    if (c.Texto(txtCuentaMAYOR).trimmed().isEmpty() && disponible(txtCuentaMAYOR)) {
        MsgBox(QStringLiteral("Debe capturar una Cuenta de Mayo válida o dejar la asignada"), vbOKOnly);
        c.Foco(txtCuentaMAYOR);
        return false;
    }
    if (Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 && CentroCostoEncabezado().isEmpty() &&
        disponible(txtCentrodeCostos(0))) {
        MsgBox(QStringLiteral("Debe capturar un Centro de Costos Válido"), vbInformation, kTitulo);
        c.Foco(txtCentrodeCostos(0));
        return false;
    }
    return true;
}

// The classic window: the ledger account and the header's cost centre; then the first of the
// date and the movement type left empty, and with both the first of the destination and the
// warehouse, takes the focus and its own check runs on what it holds. False when a box was sent
// for.
bool Requisicion::revisaEncabezadoClasico()
{
    if (!revisaCuentaYCentroEncabezado()) return false;
    const auto lleva = [this](int caja) {
        if (c.Habilitado(stxtCES(caja))) c.Foco(stxtCES(caja));
        bool cancelar = false;
        stxtCES_Validar(caja, cancelar);
        return false;
    };
    if (!Fecha().isValid()) return lleva(kFecha);
    if (Numero(c.Texto(stxtCES(kTipo))) < 1) return lleva(kTipo);
    leeBanderasTipo();
    if (Destino() < 1) return lleva(kDestino);
    if (Almacen() < 1) return lleva(kAlmacen);
    return true;
}

// The new window: the header's keys first, each with a beep and the focus; then, with the
// accounting link, the ledger account and the header's cost centre.
bool Requisicion::revisaEncabezadoNuevo()
{
    auto lleva = [this](const QString& control) {
        if (!c.Habilitado(control)) return false;
        ui().beep();
        c.Foco(control);
        return true;
    };
    if (c.Texto(stxtCES(kTipo)).trimmed().isEmpty() && lleva(stxtCES(kTipo))) return false;
    if (Destino() < 1 && lleva(stxtCES(kDestino))) return false;
    if (Almacen() < 1 && lleva(stxtCES(kAlmacen))) return false;
    if (Numero(c.Texto(txtClaveDire)) < 1 && lleva(txtClaveDire)) return false;
    if (Numero(c.Texto(txtClaveDepa)) < 1 && lleva(txtClaveDepa)) return false;
    if (Folio() < 1 && lleva(stxtCES(kFolio))) return false;
    return !Parametros.EMP_EnlaceContable || revisaCuentaYCentroEncabezado();
}

void Requisicion::RejillaPierdeFoco()
{
    if (EnEdicion) return;
    Barra().upCAMBIO = true;
    AplicaBarra();
}

void Requisicion::AntesDeEditar(int renglon, int columna, bool& cancelar)
{
    if (OmitirEvento || !FG.Habilitada() || renglon < 1) {
        cancelar = true;
        return;
    }
    if (fueraDeOrden(renglon, columna, cancelar)) return;
    if (!columnaEditable(renglon, columna)) {
        cancelar = true;
        if (columna < col.ColCantidad) FG.Select(renglon, columnaSiguiente(columna));
        return;
    }
    if (columna == 0) {
        ventana.Pista(variante.entradasYSalidas
                          ? QStringLiteral("Clave del Producto. <F2>=Catálogo Alfabético, <F3>=Catálogo Númerico.")
                          : QStringLiteral("Código del Producto, <F3>=Ver catálogo."));
        return;
    }
    if (columna == col.ColCosto) {
        ventana.Pista(QStringLiteral("Costo unitario del Producto."));
        return;
    }
    if (columna != col.ColCantidad) return;
    ventana.Pista(variante.entradasYSalidas ? QStringLiteral("Cantidad del Producto.")
                                            : QStringLiteral("Cantidad a solicitar."));
    if (!Parametros.EMP_EnlaceContable) return;
    try {
        // The row's accounting data must be of the last level before a quantity is typed.
        const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta);
        bool valida = ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta);
        const auto centroValido = [&] {
            return !ModContabilidad::NombreCCosto(CodigoRenglon(renglon, ModContabilidad::tipoCCosto))
                        .trimmed()
                        .isEmpty();
        };
        if (valida && Parametros.EMP_PttosValidarCuentayCCosto) valida = centroValido();
        if (valida && Parametros.EMP_PttosValidarMixto && ModContabilidad::CuentaUsaCCosto(cuenta))
            valida = centroValido();
        if (!valida) {
            MsgBox(QStringLiteral("Los datos contables capturados no corresponden a Cuenta o Centro de Costo de Ultimo "
                                  "Nivel"),
                   vbCritical, QStringLiteral("ERROR"));
            cancelar = true;
            FG.Select(renglon, col.ColCuenta1);
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
}

// ---- The commit check --------------------------------------------------------------------------

void Requisicion::ValidaCelda(int renglon, int columna, bool& cancelar)
{
    rehusada_ = false;
    cursorDevuelto_ = false;
    if (OmitirEvento) return;
    const QString texto = FG.EditText();
    try {
        if (columna == 0)
            cancelar = !revisaProducto(renglon, texto);
        else if (columna == col.ColCantidad)
            cancelar = !revisaCantidad(renglon, texto, nullptr);
        else if (columna == col.ColCosto)
            cancelar = !cifra(texto).has_value();
        else if (col.esCuenta(columna) || col.esCCosto(columna))
            cancelar = !revisaSegmento(renglon, columna, texto);
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        cancelar = true;
    }
    rehusada_ = cancelar;
}

bool Requisicion::revisaProducto(int renglon, const QString& texto)
{
    productoPendiente_.reset();
    const bool nueva = variante.duplicadoNombraRenglon;
    if (texto.trimmed().isEmpty()) {
        if (nueva && RenglonesCapturados() == 0)
            MsgBox(QStringLiteral("Debe de especificar el código del producto...."), vbCritical,
                   QStringLiteral("ERROR"));
        return false;
    }
    const QString codigo = Inventario::NormalizaCodigo(texto);
    const db::Recordset rs =
        codigo.isEmpty()
            ? db::Recordset()
            : gCnn.execute(
                  QStringLiteral("SELECT P.PRD_Descripcion, P.LIN_Clave, P.SLI_Clave, P.SSL_Clave, P.SSS_Clave, "
                                 "U.UNI_Descripcion FROM GEN_Producto P LEFT JOIN GEN_Unidad U ON "
                                 "U.UNI_Clave = P.PRD_UnidadCompra WHERE P.PRD_Codigo = ?"),
                  {codigo});
    if (codigo.isEmpty() || rs.eof()) {
        if (nueva) {
            MsgBox(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."), vbCritical,
                   QStringLiteral("ERROR"));
            if (EsRenglonVacio(renglon)) renglonPorQuitar_ = renglon;
        } else {
            productoNoExiste();
        }
        return false;
    }
    for (int i = 1; i < FG.Rows(); ++i) {
        if (i == renglon || FG.TextMatrix(i, 0).trimmed().toUpper() != codigo.toUpper()) continue;
        if (nueva) {
            MsgBox(QStringLiteral("El producto con el código %1 ya esta capturado en el renglón %2 verifique...")
                       .arg(codigo)
                       .arg(i),
                   vbCritical, QStringLiteral("ERROR"));
            renglonPorQuitar_ = renglon;
        } else {
            productoRepetido();
        }
        return false;
    }
    ProductoAceptado p;
    p.codigo = codigo;
    p.descripcion = MenuModulo::NzTexto(rs.value(0)).trimmed();
    p.linea = MenuModulo::NzTexto(rs.value(1)).trimmed();
    p.sublinea = MenuModulo::NzTexto(rs.value(2)).trimmed();
    p.subsublinea = MenuModulo::NzTexto(rs.value(3)).trimmed();
    p.subsubsublinea = MenuModulo::NzTexto(rs.value(4)).trimmed();
    p.unidad = MenuModulo::NzTexto(rs.value(5)).trimmed();
    // The stock of the header's warehouse: an exit needs some; an entry of a type that averages
    // the cost may bring a product the warehouse never had.
    const auto hay = Inventario::ExistenciaDeAlmacen(gCnn, gEmpClave, Almacen(), codigo);
    const bool sinExistencia = !hay || (!EsEntrada() && hay->existencia <= Decimal());
    if (sinExistencia && !(EsEntrada() && ActualizaCosto)) {
        MsgBox(nueva ? QStringLiteral("No hay existencia de este producto. No se puede registrar la salida.")
                     : QStringLiteral("No hay existencia de este producto. No se puede registrar la salida"),
               vbInformation);
        if (nueva && EsRenglonVacio(renglon)) renglonPorQuitar_ = renglon;
        vr().MuestraExistencias({});
        return false;
    }
    p.costo = hay ? hay->costo : Decimal();
    productoPendiente_ = p;
    if (FG.Editando()) FG.setEditText(codigo);
    return true;
}

struct Requisicion::LecturaRejilla {
    QHash<QString, Inventario::ExistenciaActual> existencias;
    QHash<QString, Decimal> pendientes;
};

bool Requisicion::revisaCantidad(int renglon, const QString& texto, const LecturaRejilla* rejilla)
{
    ExistenciaInsuficiente = false;
    const std::optional<Decimal> q = cifra(texto);
    if (!q) return false;
    const QString codigo = Inventario::NormalizaCodigo(FG.TextMatrix(renglon, 0));
    const bool todos = rejilla != nullptr;
    // Entries take goods in: the stock checks are for exits.
    if (!EsEntrada()) {
        std::optional<Inventario::ExistenciaActual> hay;
        if (!rejilla) {
            hay = Inventario::ExistenciaDeAlmacen(gCnn, gEmpClave, Almacen(), codigo);
        } else if (const auto it = rejilla->existencias.constFind(codigo); it != rejilla->existencias.constEnd()) {
            hay = *it;
        }
        QString mensaje;
        if (!hay) {
            mensaje = Inventario::kSinExistencia;
        } else if (*q > hay->existencia) {
            mensaje = Inventario::kSalidaMayor;
        } else if (c.Marcado(ChReqNoProcesadas)) {
            const Decimal pendiente =
                rejilla ? rejilla->pendientes.value(codigo)
                        : Inventario::PendienteDeSalida(gCnn, gEmpClave, Almacen(), codigo, Folio(), FormaClave);
            if (*q + pendiente > hay->existencia)
                mensaje =
                    QStringLiteral("No se puede dar de alta esta requisición debido a que ya hay requisiciones no "
                                   "procesadas para este producto que sumadas a esta cantidad superan la existencia");
        }
        if (!mensaje.isEmpty()) {
            MsgBox(mensaje, vbInformation);
            ExistenciaInsuficiente = true;
            // While a quantity is typed the new window takes the refused row away; the check of
            // the whole grid leaves every row where it stands.
            if (!todos && variante.quitaRenglonRechazado && hay) renglonPorQuitar_ = renglon;
            return false;
        }
    }
    if (todos) {
        FG.setTextMatrix(renglon, col.ColImporte, formato(*q * ValorCelda(renglon, col.ColCosto), "###,##0.00"));
    } else if (q->isZero()) {
        MsgBox(QStringLiteral("No se han capturado unidades, por lo tanto, solo será modificado el costo del producto"),
               vbInformation, QStringLiteral("UNIDADES"));
    }
    return true;
}

bool Requisicion::revisaSegmento(int renglon, int columna, const QString& texto)
{
    if (!Parametros.EMP_EnlaceContable) return true;
    const bool cuenta = col.esCuenta(columna);
    const int tipo = cuenta ? ModContabilidad::tipoCuenta : ModContabilidad::tipoCCosto;
    const int desde = cuenta ? col.ColCuenta1 : col.ColCCosto1;
    const int niveles = cuenta ? col.NumSegCuenta : col.NumSegCCosto;
    const int nivel = columna - desde;
    const QString relleno =
        texto.trimmed().isEmpty()
            ? QString()
            : GLOBALES::RellenaCeros(texto.trimmed(), (cuenta ? gNivelesCuenta : gNivelesCCosto).value(nivel));
    if (FG.Editando())
        FG.setEditText(relleno);
    else
        FG.setTextMatrix(renglon, columna, relleno);
    if (relleno.isEmpty()) return true;
    QStringList segmentos;
    for (int i = 0; i < niveles; ++i)
        segmentos << (i == nivel ? relleno : FG.TextMatrix(renglon, desde + i));
    const QString codigo = ModContabilidad::CodigoDeSegmentos(segmentos.mid(0, nivel + 1), tipo, true);
    const QString nombre = cuenta ? ModContabilidad::NombreCuenta(codigo) : ModContabilidad::NombreCCosto(codigo);
    c.FijaTexto(lblNOMCTAS, nombre.trimmed());
    if (!nombre.trimmed().isEmpty()) return true;
    if (cuenta) {
        MsgBox(QStringLiteral("La CUENTA %1 no está registrada en Contabilidad, Verifique...").arg(codigo), vbCritical,
               QStringLiteral("ERROR"));
        for (int i = nivel + 1; i < niveles; ++i)
            FG.setTextMatrix(renglon, desde + i, QString());
    } else {
        MsgBox(QStringLiteral("El Centro de Costo %1 no está registrado en Contabilidad, Verifique...").arg(codigo),
               vbCritical, QStringLiteral("ERROR"));
    }
    return false;
}

// ---- After a commit ------------------------------------------------------------------------------

void Requisicion::DespuesDeEditar(int renglon, int columna)
{
    if (OmitirEvento) return;
    try {
        CambioEnEncabezado();
        if (columna == 0) {
            llenaProducto(renglon);
        } else if (columna == col.ColCantidad || columna == col.ColCosto) {
            importeRenglon(renglon);
            vr().MuestraExistencias({});
        } else if (col.esCuenta(columna) || col.esCCosto(columna)) {
            revisaPresupuestoRenglon(renglon, columna);
        }
        FG.setCellBackColor(renglon, columna, kCeldaCambiada);
        CalculaTotales();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

void Requisicion::llenaProducto(int renglon)
{
    if (!productoPendiente_) return;
    const ProductoAceptado p = *productoPendiente_;
    productoPendiente_.reset();
    FG.setTextMatrix(renglon, 0, p.codigo);
    FG.setTextMatrix(renglon, 1, p.descripcion);
    FG.setTextMatrix(renglon, 2, p.unidad);
    FG.setTextMatrix(renglon, col.ColCosto, FormatoCosto(p.costo));
    FG.setTextMatrix(renglon, col.ColCantidad, QStringLiteral("0"));
    FG.setTextMatrix(renglon, col.ColImporte, QStringLiteral("0.00"));
    if (Parametros.EMP_EnlaceContable) {
        proponeCuenta(renglon);
        if (Parametros.EMP_PttosValidarCuentayCCosto) {
            const QString centro = CentroCostoEncabezado();
            if (!centro.isEmpty()) MuestraCodigoRenglon(renglon, centro, ModContabilidad::tipoCCosto);
        }
        // The budget-item column shows the destination's item, else the product's sub-line; an
        // item that names a whole account has already put its segments into the account.
        if (col.ColNivelPartida > 0 && (variante.nivelPorPartida || !EmpresaContiene("ZORUMAS "))) {
            const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
            if (!alterna.contains(u' '))
                FG.setTextMatrix(renglon, col.ColNivelPartida, alterna.isEmpty() ? p.sublinea : alterna);
        }
    }
    if (variante.existenciasPorAlmacen)
        vr().MuestraExistencias(Inventario::RenglonesFgAlmacen(
            Inventario::ExistenciasPorAlmacen(gCnn, gEmpClave, p.codigo, QDate::currentDate())));
    FG.Select(renglon, columnaSiguiente(0));
}

// The line's account from the destination's alternate budget item, or from the product's
// classification by the company's level settings.
void Requisicion::proponeCuenta(int renglon)
{
    if (col.NumSegCuenta == 0) return;
    // The product's classification keys.
    QString claves[4];
    {
        const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave FROM "
                                                             "GEN_Producto WHERE PRD_Codigo = ?"),
                                              {FG.TextMatrix(renglon, 0).trimmed()});
        for (int i = 0; i < 4 && !rs.eof(); ++i)
            claves[i] = MenuModulo::NzTexto(rs.value(i)).trimmed();
    }
    auto celda = [&](int nivel) { return col.ColCuenta1 + nivel - 1; };
    auto pon = [&](int nivel, const QString& valor, bool soloVacia) {
        if (nivel < 1 || nivel > col.NumSegCuenta) return;
        if (soloVacia && !FG.TextMatrix(renglon, celda(nivel)).trimmed().isEmpty()) return;
        FG.setTextMatrix(renglon, celda(nivel), valor);
    };
    const QString alterna = GLOBALES::PartidaAlternaDestino(Destino()).trimmed();
    if (!alterna.isEmpty()) {
        const QStringList segmentos = ModContabilidad::SegmentosDePartidaAlterna(alterna);
        for (int nivel = 1; nivel <= segmentos.size(); ++nivel)
            pon(nivel, segmentos.at(nivel - 1), false);
        return;
    }
    if (!variante.segmentosBloqueados && EmpresaContiene("ZORUMAS DE VELASMO")) {
        pon(1, QString(), false);
        return;
    }
    if (variante.segmentosBloqueados && EmpresaContiene("ROMBAVEL")) return;
    const bool soloVacias = variante.segmentosBloqueados && EmpresaContiene("ZORUMAS ");
    const QList<std::pair<int, QString>> familias{
        {Parametros.EMP_PttosNivelLineaenCuenta, claves[0]},
        {Parametros.EMP_PttosNivelSubLineaenCuenta, claves[1]},
        {Parametros.EMP_PttosNivelSubSubLineaenCuenta, claves[2]},
        {Parametros.EMP_PttosNivelSubSubSubLineaenCuenta, claves[3]},
    };
    for (int i = 0; i < familias.size(); ++i) {
        const int nivel = familias.at(i).first;
        if (nivel > 0)
            pon(nivel, GLOBALES::RellenaCeros(familias.at(i).second, gNivelesCuenta.value(nivel - 1)),
                soloVacias && i < 3);
    }
    if (Parametros.EMP_PttosNivelDeptoenCuenta > 0)
        pon(Parametros.EMP_PttosNivelDeptoenCuenta,
            GLOBALES::RellenaCeros(c.Texto(txtClaveDepa).trimmed(),
                                   gNivelesCuenta.value(Parametros.EMP_PttosNivelDeptoenCuenta - 1)),
            false);
    QString partida;
    const int familia = Parametros.EMP_PttosNivelPartidaenCuenta;
    if (familia >= 1 && familia <= 4) {
        const int nivel = familias.at(familia - 1).first;
        partida = nivel > 0 ? GLOBALES::RellenaCeros(familias.at(familia - 1).second, gNivelesCuenta.value(nivel - 1))
                            : familias.at(familia - 1).second;
    }
    pon(1, ModContabilidad::PrimerSegmentoDePartida(partida), soloVacias);
}

// The budget row of the row's account (and cost centre) once it is of the last level and more
// than the ledger account.
void Requisicion::revisaPresupuestoRenglon(int renglon, int columna)
{
    if (!Parametros.EMP_EnlaceContable) return;
    const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta);
    if (cuenta.size() <= c.Texto(txtCuentaMAYOR).trimmed().size()) return;
    if (!ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta)) return;
    const bool clasica = variante.presupuestoDeRejilla;
    // The classic window spares the accounts the company exempts; the new one the companies that
    // capture without budget.
    const bool exige = clasica ? CuentaMayorSeValida() : !Parametros.EMP_CapturarSolicitudesSinPresupuesto;
    auto existe = [&](const QString& centro) {
        return ModContabilidad::EnConexionContable<bool>(
            [&] {
                const QString patron = cuenta + u'%';
                const db::Recordset rs =
                    centro.isEmpty()
                        ? gCnnContable.execute(QStringLiteral("SELECT 1 FROM \"Presupuestos\" WHERE PCTAS LIKE ? AND "
                                                              "PPREG = 'S' LIMIT 1"),
                                               {patron})
                        : gCnnContable.execute(QStringLiteral("SELECT 1 FROM \"Presupuestos Adicionales\" WHERE PCTAS "
                                                              "LIKE ? AND PCONTAD = ? AND PPREG = 'S' LIMIT 1"),
                                               {patron, centro});
                return !rs.eof();
            },
            true);
    };
    auto rehusa = [&](const QString& mensaje, int estilo, const QString& titulo, int vuelveA = -1) {
        MsgBox(mensaje, estilo, titulo);
        FG.setTextMatrix(renglon, columna, QString());
        c.FijaTexto(lblNOMCTAS, QString());
        FG.Select(renglon, vuelveA < 0 ? col.ColCuenta1 : vuelveA);
        cursorDevuelto_ = true;
        ventana.FocoARejilla();
        Barra().upGUARDAR = false;
        AplicaBarra();
    };
    const QString centro = CodigoRenglon(renglon, ModContabilidad::tipoCCosto);
    const bool porCentro = Parametros.EMP_PttosValidarCuentayCCosto ||
                           (Parametros.EMP_PttosValidarMixto && ModContabilidad::CuentaUsaCCosto(cuenta));
    if (porCentro) {
        if (Parametros.EMP_PttosValidarCuentayCCosto && Numero(c.Texto(txtCentrodeCostos(0))) <= 0) return;
        if (centro.isEmpty() || existe(centro) || !exige) return;
        if (clasica)
            rehusa(QStringLiteral("No existe el CENTRO DE COSTO para la cuenta %1, Verifique...").arg(cuenta),
                   vbCritical, QStringLiteral("CENTRO DE COSTO"));
        else
            rehusa(QStringLiteral("No existe presupuesto para el CENTRO DE COSTO %1 y la CUENTA %2, Verifique...")
                       .arg(centro, cuenta),
                   vbCritical, QStringLiteral("CENTRO DE COSTO"));
        return;
    }
    // The classic window, an account with a cost centre of its own: requisitions checked against
    // the budget want the budget row of the centre typed once its last segment is.
    if (clasica && Parametros.EMP_PttosValidarRequisiciones && col.NumSegCCosto > 0 &&
        columna == col.ColCCosto1 + col.NumSegCCosto - 1 && !centro.isEmpty() &&
        ModContabilidad::CuentaUsaCCosto(cuenta)) {
        if (existe(centro) || !exige) return;
        rehusa(QStringLiteral("No existe el presupuesto para este CENTRO DE COSTO  %1 y cuenta %2, Verifique...")
                   .arg(centro, cuenta),
               vbCritical, QStringLiteral("CENTRO DE COSTO"), col.ColCCosto1);
        return;
    }
    if (Parametros.EMP_PttosValidarMixto)
        for (int i = 0; i < col.NumSegCCosto; ++i)
            FG.setTextMatrix(renglon, col.ColCCosto1 + i, QString());
    if (!(Parametros.EMP_PttosValidarSoloCuenta || Parametros.EMP_PttosValidarMixto) || existe(QString()) || !exige)
        return;
    if (clasica)
        rehusa(QStringLiteral("No existe el CENTRO DE COSTO para la cuenta %1, Verifique...").arg(cuenta), vbCritical,
               QStringLiteral("CENTRO DE COSTO"));
    else
        rehusa(QStringLiteral("NO EXISTE PRESUPUESTO para la cuenta ") + cuenta, vbExclamation,
               QStringLiteral("PRESUPUESTO"));
}

void Requisicion::ColumnaDejada(int renglon, int columna, int nuevoRenglon, int nuevaColumna)
{
    // The classic window with the accounting link: an account left on an empty or zero segment
    // must already be postable (the segments the program filled are passed over too). Going back
    // in the row (Esc, Left) is no leaving: the segment before is the one to correct.
    if (OmitirEvento || !variante.entradasYSalidas || !Parametros.EMP_EnlaceContable || segmentosLibres()) return;
    if (nuevoRenglon == renglon && nuevaColumna <= columna) return;
    if (!col.esCuenta(columna) || EsRenglonVacio(renglon) || Numero(FG.TextMatrix(renglon, columna)) > 0) return;
    try {
        c.FijaTexto(lblNOMCTAS, QString());
        const QString cuenta = CodigoRenglon(renglon, ModContabilidad::tipoCuenta);
        if (ModContabilidad::EsUltimoNivel(cuenta, ModContabilidad::tipoCuenta)) return;
        MsgBox(QStringLiteral("La cuenta %1 NO es de ultimo NIVEL debe captura otro nivel, verifique....").arg(cuenta),
               vbCritical, QStringLiteral("ERROR"));
        FG.Select(renglon, columna);
        ventana.FocoARejilla();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

void Requisicion::TerminoEdicion()
{
    if (renglonPorQuitar_ < 1) return;
    const int r = renglonPorQuitar_;
    renglonPorQuitar_ = -1;
    QuitaRenglon(r);
}

// ---- Rows -----------------------------------------------------------------------------------------

void Requisicion::QuitaRenglon(int renglon)
{
    if (renglon < 1 || renglon >= FG.Rows()) return;
    rqa::QuitaFilaDeRejilla(FG, renglon, kRenglonesMinimos);
    CalculaTotales();
    CambioEnEncabezado();
    FG.Select(std::min(renglon, FG.Rows() - 1), 0);
    vr().MuestraExistencias({});
}

void Requisicion::InsertaRenglon(int renglon)
{
    if (renglon < 1 || renglon >= FG.Rows()) return;
    abreRenglon(renglon);
    FG.Select(renglon, 0);
}

QString Requisicion::CodigoRenglon(int renglon, int tipo) const
{
    const bool cuenta = tipo == ModContabilidad::tipoCuenta;
    const int desde = cuenta ? col.ColCuenta1 : col.ColCCosto1;
    const int niveles = cuenta ? col.NumSegCuenta : col.NumSegCCosto;
    if (!Parametros.EMP_EnlaceContable || niveles == 0 || desde < 0) return {};
    QStringList segmentos;
    for (int i = 0; i < niveles; ++i)
        segmentos << FG.TextMatrix(renglon, desde + i);
    return ModContabilidad::CodigoDeSegmentos(segmentos, tipo, true);
}

void Requisicion::MuestraCodigoRenglon(int renglon, const QString& codigo, int tipo)
{
    const bool cuenta = tipo == ModContabilidad::tipoCuenta;
    const int desde = cuenta ? col.ColCuenta1 : col.ColCCosto1;
    const int niveles = cuenta ? col.NumSegCuenta : col.NumSegCCosto;
    if (niveles == 0 || desde < 0) return;
    const QStringList segmentos = ModContabilidad::SegmentosDeCodigo(codigo, tipo);
    for (int i = 0; i < niveles; ++i)
        FG.setTextMatrix(renglon, desde + i, segmentos.value(i));
}

// ---- Keys and lookups -------------------------------------------------------------------------------

void Requisicion::BuscaProducto()
{
    const int r = std::max(1, FG.Row());
    const QString elegido = localizaProducto();
    if (!elegido.isEmpty()) TecleaCelda(r, 0, elegido);
    if (FG.Habilitada()) ventana.FocoARejilla();
}

void Requisicion::celdaRevisada(int renglon, int columna, bool aceptada)
{
    // The product's code as the catalogue writes it, before the row is filled from it.
    if (aceptada && columna == 0 && productoPendiente_) FG.setTextMatrix(renglon, 0, productoPendiente_->codigo);
}

// ---- Keys: the family's steps of the stock documents' keys ----------------------------------------

void Requisicion::enterEnEdicion(int r, int k)
{
    if (rehusada_) {
        rehusada_ = false;
        if (!EsRenglonVacio(r) || k != 0) FG.Select(r, k);
        return;
    }
    // A budget refusal of the row has put the cursor where the row is to be corrected.
    if (cursorDevuelto_) {
        cursorDevuelto_ = false;
        return;
    }
    // The product cell goes on by its own after-edit handling.
    if (k != 0) celdaSiguiente(r, k);
}

DocumentoAlmacen::Enter Requisicion::enterEnRejilla(int r)
{
    if (!EsRenglonVacio(r)) return Enter::Sigue;
    return RenglonesCapturados() > 0 ? Enter::Guardar : Enter::Nada;
}

// The quantity ends a row: the next row's product; any other cell, the next one the row takes.
void Requisicion::celdaSiguiente(int r, int k)
{
    if (k >= col.ColCantidad) {
        if (r + 1 >= FG.Rows()) FG.AddItem();
        FG.Select(r + 1, 0);
        return;
    }
    FG.Select(r, columnaSiguiente(k));
    ColumnaDejada(r, k, r, FG.Col());
}

void Requisicion::celdaAnterior(int r, int k)
{
    if (k > 0)
        FG.Select(r, k - 1);
    else
        FG.Select(r - 1, col.ColCantidad);
}

void Requisicion::suprimeRenglon(int r)
{
    if (EsRenglonVacio(r)) return;
    if (variante.entradasYSalidas &&
        MsgBox(QStringLiteral("¿Desea ELIMINAR el renglon?"), vbYesNo + vbDefaultButton2 + vbQuestion,
               QStringLiteral("BORRAR")) == vbNo) {
        ventana.FocoARejilla();
        return;
    }
    QuitaRenglon(r);
    ventana.FocoARejilla();
}

// The new window takes no Ins.
bool Requisicion::tomaInsercion(int r) const
{
    return variante.entradasYSalidas && DocumentoAlmacen::tomaInsercion(r);
}

// ---- The whole grid -----------------------------------------------------------------------------------

bool Requisicion::VerificaExistencias()
{
    // Every row's stock and pending exits are read together, a few statements for the whole grid,
    // where a statement a row cost a server a round trip each.
    LecturaRejilla leida;
    if (!EsEntrada()) {
        QStringList codigos;
        for (int r = 1; r < FG.Rows(); ++r)
            if (!EsRenglonVacio(r)) codigos << Inventario::NormalizaCodigo(FG.TextMatrix(r, 0));
        codigos.removeDuplicates();
        leida.existencias = Inventario::ExistenciasDeAlmacen(gCnn, gEmpClave, Almacen(), codigos);
        if (c.Marcado(ChReqNoProcesadas))
            leida.pendientes = Inventario::PendientesDeSalida(gCnn, gEmpClave, Almacen(), codigos, Folio(), FormaClave);
    }
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        FG.Select(r, col.ColCantidad);
        if (!revisaCantidad(r, FG.TextMatrix(r, col.ColCantidad), &leida)) {
            ExistenciaInsuficiente = false;
            return false;
        }
    }
    CalculaTotales();
    return true;
}

bool Requisicion::ValidaDatosCompletos()
{
    if (variante.completosConImporte) return VerificaRenglones();
    // The classic window: the rows up to the first without a product have every cell.
    for (int r = 1; r < FG.Rows() && !EsRenglonVacio(r); ++r) {
        for (int k : {0, 1, col.ColCantidad, col.ColCosto, col.ColImporte})
            if (FG.TextMatrix(r, k).trimmed().isEmpty()) return incompletos();
    }
    return true;
}

bool Requisicion::VerificaRenglones()
{
    // The new window: every row with a product has its description, quantity, cost and amount.
    for (int r = 1; r < FG.Rows(); ++r) {
        if (EsRenglonVacio(r)) continue;
        if (FG.TextMatrix(r, 1).trimmed().isEmpty() || ValorCelda(r, col.ColCantidad) <= Decimal() ||
            ValorCelda(r, col.ColCosto) <= Decimal() || ValorCelda(r, col.ColImporte) <= Decimal())
            return incompletos();
    }
    return true;
}

bool Requisicion::incompletos()
{
    MsgBox(QStringLiteral("Los datos están incompletos"), vbInformation, kTitulo);
    return false;
}

void Requisicion::AsignaRenglon()
{
    // The engine's lines are the grid's rows with a product, each under its grid position.
    const QStringList claves = Documento.ClavesDetalle();
    for (auto it = claves.crbegin(); it != claves.crend(); ++it) {
        const int numero = it->mid(3).toInt();
        Documento.EliminaDetalle(*it, numero);
    }
    for (int r = 1; r < FG.Rows(); ++r)
        if (!EsRenglonVacio(r)) AgregaRenglonDocumento(QStringLiteral("ROW%1").arg(r - 1), r);
}

void Requisicion::AgregaRenglonDocumento(const QString& clave, int r)
{
    const bool enlace = Parametros.EMP_EnlaceContable;
    Documento.AgregaDetalle(clave);
    auto pon = [&](const char* campo, const QVariant& valor) {
        Documento.SetCampoDetalle(clave, QString::fromLatin1(campo), valor);
    };
    const QString codigo = Inventario::NormalizaCodigo(FG.TextMatrix(r, 0));
    pon("EMP_Clave", gEmpClave);
    for (const char* campo : {"CRQ_Fecha", "FOR_Clave", "CRQ_Folio", "ALM_Clave"})
        pon(campo, Documento.Campo(QString::fromLatin1(campo)).ValorActual);
    pon("PRD_Codigo", codigo);
    pon("DRQ_Consecutivo", r - 1);
    pon("DRQ_Cantidad", QVariant::fromValue(ValorCelda(r, col.ColCantidad)));
    pon("DRQ_Costo", QVariant::fromValue(ValorCelda(r, col.ColCosto)));
    pon("DRQ_Importe", QVariant::fromValue(ValorCelda(r, col.ColImporte)));
    pon("DRQ_Estatus", QStringLiteral(""));
    pon("DRQ_TieneLote", 0);
    pon("DRQ_TieneCaducidad", 0);
    pon("DRQ_TieneSerie", 0);
    for (int i = 1; i <= 3; ++i) {
        const char* campo = i == 1 ? "DRQ_SubCta" : i == 2 ? "DRQ_SSubCta" : "DRQ_SSSubCta";
        const Decimal segmento =
            enlace && i < col.NumSegCuenta ? rGenerales::QuitaComas(FG.TextMatrix(r, col.ColCuenta1 + i)) : Decimal();
        pon(campo, QVariant::fromValue(segmento));
    }
    pon("DRQ_Cuenta", enlace ? CodigoRenglon(r, ModContabilidad::tipoCuenta) : QStringLiteral("SC"));
    pon("DRQ_CCosto", enlace ? CodigoRenglon(r, ModContabilidad::tipoCCosto) : QStringLiteral("SC"));
}

} // namespace talvero
