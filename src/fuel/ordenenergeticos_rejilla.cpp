// The fuel order's lines grid: where the cursor may stand and go, what a cell allows before it
// is edited and when its edit is committed, the keys, the lookups on F3, line deletion and the
// totals under the grid.
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_codigos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "fuel/ordenenergeticos_p.h"
#include "core/platform/vbkeys.h"

namespace talvero {

using namespace oen;

namespace {

// The columns the cursor passes over: the hidden ones and those only the window writes.
bool columnaSoloLecturaOE(const RejillaDocumento& FG, const ColumnasSolicitud& col, int columna)
{
    return FG.ColHidden(columna) || columna == col.descripcion || columna == col.importe || columna == col.unidad;
}

} // namespace

// ---- Where the cursor goes ------------------------------------------------------------------------

// The next column the cursor may stand in, up to the price (the column itself when none).
int OrdenEnergeticos::columnaSiguiente(int columna) const
{
    for (int k = columna + 1; k <= col.precio; ++k)
        if (!columnaSoloLecturaOE(FG, col, k)) return k;
    return columna;
}

int OrdenEnergeticos::columnaAnterior(int columna) const
{
    for (int k = columna - 1; k >= 0; --k)
        if (!columnaSoloLecturaOE(FG, col, k)) return k;
    return 0;
}

// Column 0 of the next row, adding a row at the end when there is none.
void OrdenEnergeticos::siguienteRenglon(int renglon)
{
    if (renglon + 1 >= FG.Rows()) FG.AddItem();
    FG.Select(renglon + 1, 0);
}

void OrdenEnergeticos::RejillaRecibeFoco()
{
    auto rehusa = [this](const QString& caja) {
        ui().beep();
        c.Foco(caja);
    };
    if (c.Texto(cboDepartamento).trimmed().isEmpty()) return rehusa(cboDepartamento);
    if (c.Texto(txtClavePROVEEDOR).trimmed().isEmpty()) return rehusa(txtClavePROVEEDOR);
    if (Parametros.EMP_EnlaceContable && Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 &&
        CentroCostoEncabezado().isEmpty())
        return rehusa(txtCentroCOSTO(0));
    if (PrimerFocoRejilla) {
        PrimerFocoRejilla = false;
        FG.Select(std::max(1, FG.Row()), 0);
    }
}

void OrdenEnergeticos::ClickRejilla()
{
    if (!FG.Habilitada() || Cargando) return;
    const int r = FG.Row();
    const int k = FG.Col();
    if (r > RenglonesCapturados + 1) {
        FG.Select(std::min(RenglonesCapturados + 1, FG.Rows() - 1), 0);
    } else if (r >= 1 && (k == col.descripcion || k == col.importe || k == col.unidad ||
                          (Parametros.EMP_EnlaceContable && k == col.ultimaCuenta() && EsRenglonVacio(r)))) {
        FG.Select(r, 0);
    }
}

void OrdenEnergeticos::AntesDeCambiarCelda()
{
    ventana.Pista(QString());
}

// ---- Before an edit ---------------------------------------------------------------------------------

void OrdenEnergeticos::AntesDeEditar(int renglon, int columna, bool& cancelar)
{
    if (columna == col.unidad || columna == col.descripcion || columnaSoloLecturaOE(FG, col, columna)) {
        cancelar = true;
        FG.Select(renglon, columnaAnterior(columna));
        return;
    }
    if ((renglon > RenglonesCapturados + 1 && EsRenglonVacio(renglon)) || (columna != 0 && EsRenglonVacio(renglon))) {
        cancelar = true;
        FG.Select(std::min(RenglonesCapturados + 1, FG.Rows() - 1), 0);
        return;
    }
    if (columna == 0) {
        ventana.Pista(QStringLiteral("Código del Producto, <F3>=Ver catálogo."));
        return;
    }
    if (columna != col.cantidad) return;
    ventana.Pista(QStringLiteral("Cantidad a solicitar."));
    RenglonesCaptura::ExigeDatosContables(FG, col, renglon, cancelar);
}

// ---- The commit of an edit ------------------------------------------------------------------------------

void OrdenEnergeticos::ValidaCelda(int renglon, int columna, bool& cancelar)
{
    rehusada_ = false;
    if (Cargando || Ocupada) return;
    const QString texto = FG.EditText();
    auto rehusa = [&](const QString& mensaje) {
        if (!mensaje.isEmpty()) MsgBox(mensaje, vbCritical, kTituloError);
        cancelar = true;
        rehusada_ = true;
    };
    try {
        if (columna == col.cantidad) {
            if (GLOBALES::ValorMoneda(texto) <= Decimal(0))
                return rehusa(QStringLiteral("Debe de especificar la CANTIDAD a solicitar..."));
            if (renglon >= RenglonesCapturados) RenglonesCapturados = renglon;
            return;
        }
        if (columna == col.precio) {
            if (GLOBALES::ValorMoneda(texto) < *Decimal::parse(u"0.01"))
                rehusa(QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto..."));
            return;
        }
        if (columna != 0) return;
        if (texto.trimmed().isEmpty()) {
            if (RenglonesCapturados == 0) rehusa(QStringLiteral("Debe de especificar el código del producto...."));
            return;
        }
        QString codigo = texto.trimmed();
        int modo = 0;
        const bool valido = GLOBALES::ValidaCodigoNiveles(codigo, modo) && !codigo.isEmpty();
        if (!valido || !RenglonesCaptura::MuestraProducto(FG, col, renglon, codigo)) {
            FG.setTextMatrix(renglon, columna, QString());
            return rehusa(QStringLiteral("No existe el producto con el código ") + texto + QStringLiteral("..."));
        }
        FG.setEditText(codigo);
    } catch (const std::exception& e) {
        ReportaError(e);
        rehusa(QString());
    }
}

void OrdenEnergeticos::TerminoEdicion()
{
    if (renglonPorQuitar_ < 0) return;
    const int r = renglonPorQuitar_;
    renglonPorQuitar_ = -1;
    quitaRenglon(r);
}

// A line goes, and an empty row takes its place at the end.
void OrdenEnergeticos::quitaRenglon(int renglon)
{
    if (FG.Editando()) FG.CancelaEdicion();
    const bool eraLinea = renglon <= RenglonesCapturados;
    FG.RemoveItem(renglon);
    FG.AddItem();
    if (eraLinea && RenglonesCapturados > 0) --RenglonesCapturados;
    FG.Select(std::min(renglon, FG.Rows() - 1), 0);
    CalculaTotales();
}

// ---- Keys ----------------------------------------------------------------------------------------------

void OrdenEnergeticos::TeclaEnEdicion(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (tecla == vbKeyF3) { // F3
        tecla = 0;
        buscaEnColumna(k);
        return;
    }
    if (tecla != vbKeyReturn && !(tecla == vbKeyRight && k == col.precio)) return;
    tecla = 0;
    // The edit is committed first: a refused commit keeps the cursor in its cell.
    FG.TerminaEdicion();
    if (rehusada_) {
        rehusada_ = false;
        FG.Select(r, k);
        return;
    }
    // The line's check may already have moved the cursor (to the quantity, back to the account).
    if (FG.Row() != r || FG.Col() != k) return;
    if (r == FG.Rows() - 1) FG.AddItem();
    if (k == col.precio) {
        c.Habilita(cmdGrabar, true);
        siguienteRenglon(r);
        return;
    }
    FG.Select(r, columnaSiguiente(k));
}

void OrdenEnergeticos::TeclaEnRejilla(int& tecla)
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (r < 1) return;
    switch (tecla) {
    case 46: // Supr
        tecla = 0;
        if (k != 0 || EsRenglonVacio(r) || !RenglonesCaptura::ConfirmaBorrarRenglon()) return;
        quitaRenglon(r);
        c.Habilita(cmdGrabar, true);
        return;
    case 114: // F3
        tecla = 0;
        buscaEnColumna(k);
        return;
    case 13: // Enter
    case 39: // Right
        tecla = 0;
        if (k == col.precio) {
            if (ValorCelda(r, col.precio) < *Decimal::parse(u"0.01")) {
                MsgBox(QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto..."), vbCritical, kTituloError);
                return;
            }
            siguienteRenglon(r);
            return;
        }
        FG.Select(r, columnaSiguiente(k));
        return;
    case 37: // Left
        tecla = 0;
        if (k == 0) {
            if (r > 1) FG.Select(r - 1, col.precio);
        } else {
            FG.Select(r, columnaAnterior(k));
        }
        return;
    case 27: // Esc
        tecla = 0;
        if (k != 0) {
            FG.Select(r, columnaAnterior(k));
        } else if (r == 1) {
            // Back to the header: its cost centre, or its last box without one.
            if (c.Visible(txtCentroCOSTO(0)) && c.Habilitado(txtCentroCOSTO(0)))
                c.Foco(txtCentroCOSTO(0));
            else
                c.Foco(txtObservaciones3);
        } else {
            FG.Select(r - 1, col.precio);
        }
        return;
    default:
        return;
    }
}

// ---- Lookups ------------------------------------------------------------------------------------------

// F3 in column k: the product catalogue or the accounts of the column's level.
void OrdenEnergeticos::buscaEnColumna(int columna)
{
    const int nivel = RenglonesCaptura::NivelDeBusqueda(col, columna);
    if (nivel == 0)
        BuscaProducto();
    else if (nivel > 0)
        BuscaCuenta(nivel);
}

void OrdenEnergeticos::BuscaProducto()
{
    buscaEnCelda(RenglonesCaptura::BusquedaProducto());
}

void OrdenEnergeticos::BuscaCuenta(int nivel)
{
    if (nivel < 1 || nivel > gNivelesCuenta.size()) return;
    buscaEnCelda(RenglonesCaptura::BusquedaCuenta(FG, col, FG.Row(), nivel));
}

// What a lookup chose is typed into the cell and Enter pressed, so the cell's checks run.
void OrdenEnergeticos::buscaEnCelda(const LocalizarCampos& campos)
{
    Ocupada = true;
    const QString elegido = vo().Localiza(campos).trimmed();
    Ocupada = false;
    if (!elegido.isEmpty()) {
        const int r = FG.Row();
        const int k = FG.Col();
        if (!FG.Editando()) {
            bool cancelar = false;
            AntesDeEditar(r, k, cancelar);
            if (cancelar) return;
            FG.Select(r, k);
        }
        if (FG.Editando()) {
            FG.setEditText(elegido);
        } else {
            // The grid opens no editor of its own here: the choice is committed as an edit is.
            FG.setTextMatrix(r, k, elegido);
            bool cancelar = false;
            ValidaCelda(r, k, cancelar);
            if (!cancelar) ValidaRenglon(r, k);
            TerminoEdicion();
            if (cancelar || FG.Row() != r || FG.Col() != k) return;
            FG.Select(r, columnaSiguiente(k));
            if (FG.Habilitada()) ventana.FocoARejilla();
            return;
        }
        int enter = 13;
        TeclaEnEdicion(enter);
    }
    if (FG.Habilitada()) ventana.FocoARejilla();
}

// ---- Totals ---------------------------------------------------------------------------------------------

void OrdenEnergeticos::CalculaTotales()
{
    if (col.total == 0) return;
    const bool antes = Cargando;
    Cargando = true;
    try {
        const bool zorumas = GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
        RenglonesCaptura::CalculaTotales(FG, c, col, true, zorumas ? "#,##0.00" : "#,##0.0000",
                                         [this](int r) { return impuestoGuardado(r); });
    } catch (const std::exception& e) {
        ReportaError(e);
    }
    Cargando = antes;
}

} // namespace talvero
