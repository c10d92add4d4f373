// The fuel order's lines grid: where the cursor may stand and go, what a cell allows before it
// is edited and when its edit is committed, the keys, the lookups on F3, line deletion and the
// totals under the grid.
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/documento/localizar_busqueda.h"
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

// The grid's keys and moves, and the commit checks it shares with the request.
std::unique_ptr<RejillaRenglones> OrdenEnergeticos::creaRejilla()
{
    return std::make_unique<RejillaRenglones>(
        FG, col, DiferenciasRejilla::OrdenEnergeticos(),
        AccionesRejilla{
            .ultimaColumna = [this] { return col.precio; },
            .saltaColumna = [this](int k) { return k == col.descripcion || k == col.importe || k == col.unidad; },
            .fijaSalto = {},
            .buscaProducto = [this] { BuscaProducto(); },
            .buscaCuenta = [this](int nivel) { BuscaCuenta(nivel); },
            .quitaLinea =
                [this](int r) {
                    quitaRenglon(r);
                    c.Habilita(cmdGrabar, true);
                },
            .finDeRenglon =
                [this](int r) {
                    c.Habilita(cmdGrabar, true);
                    rejilla_->SiguienteRenglon(r);
                },
            .alEncabezado =
                [this] {
                    // Back to the header: its cost centre, or its last box without one.
                    if (c.Visible(txtCentroCOSTO(0)) && c.Habilitado(txtCentroCOSTO(0)))
                        c.Foco(txtCentroCOSTO(0));
                    else
                        c.Foco(txtObservaciones3);
                },
            .reportaError = [](const std::exception& e) { ReportaError(e); },
        });
}

QString OrdenEnergeticos::CajaQueEsperaLaRejilla() const
{
    if (c.Texto(cboDepartamento).trimmed().isEmpty()) return cboDepartamento;
    if (c.Texto(txtClavePROVEEDOR).trimmed().isEmpty()) return txtClavePROVEEDOR;
    if (Parametros.EMP_EnlaceContable && Parametros.EMP_PttosValidarCuentayCCosto && NumCajasCCosto > 0 &&
        CentroCostoEncabezado().isEmpty())
        return txtCentroCOSTO(0);
    return {};
}

void OrdenEnergeticos::RejillaRecibeFoco()
{
    if (const QString caja = CajaQueEsperaLaRejilla(); !caja.isEmpty()) {
        ui().beep();
        c.Foco(caja);
        return;
    }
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
        FG.Select(renglon, rejilla_->ColumnaAnterior(columna));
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
    rejilla_->Rehusada = false;
    if (Cargando || Ocupada) return;
    QString codigo;
    switch (rejilla_->RevisaCelda(renglon, columna, FG.EditText(), RenglonesCapturados, &codigo)) {
    case RejillaRenglones::Revision::Rehusada:
        cancelar = true;
        // A code the catalogue does not know empties its cell: nothing of the product it
        // replaced may stay on the line, nor in the total.
        if (columna == 0 && FG.TextMatrix(renglon, 0).trimmed().isEmpty()) vaciaRenglonRehusado(renglon);
        return;
    case RejillaRenglones::Revision::Cantidad:
        if (renglon >= RenglonesCapturados) RenglonesCapturados = renglon;
        return;
    case RejillaRenglones::Revision::Producto:
        FG.setEditText(codigo);
        return;
    default:
        return;
    }
}

void OrdenEnergeticos::TerminoEdicion()
{
    if (renglonVaciado_ >= 0) {
        // The editor of the refused code is gone, and the keyboard with it: it comes back to
        // that code cell, never to the window's buttons (a space there would press one).
        const int r = renglonVaciado_;
        renglonVaciado_ = -1;
        FG.Select(r, 0);
        if (FG.Habilitada()) ventana.FocoARejilla();
    }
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

void OrdenEnergeticos::vaciaRenglonRehusado(int renglon)
{
    const bool antes = Cargando;
    Cargando = true;
    VaciaRenglon(FG, renglon);
    Cargando = antes;
    CalculaTotales();
    renglonVaciado_ = renglon;
}

// ---- Keys ----------------------------------------------------------------------------------------------

void OrdenEnergeticos::TeclaEnEdicion(int& tecla)
{
    rejilla_->TeclaEnEdicion(tecla);
}

bool OrdenEnergeticos::TabEnRejilla()
{
    const int r = FG.Row();
    const int k = FG.Col();
    if (r < 1 || k < 0 || k > col.precio || Cargando || Ocupada || !FG.Habilitada()) return false;
    const bool editando = FG.Editando();
    if ((editando && k == 0 ? FG.EditText() : FG.TextMatrix(r, 0)).trimmed().isEmpty()) return false;
    if (k == col.precio) {
        // The price ends the line: Tab there goes on as Enter does (the price checked, the next
        // row's code), never back to this line's own code.
        int enter = vbKeyReturn;
        if (editando)
            rejilla_->TeclaEnEdicion(enter);
        else
            rejilla_->TeclaEnRejilla(enter);
        return true;
    }
    if (editando) {
        tabulando_ = true;
        FG.TerminaEdicion();
        tabulando_ = false;
        if (rejilla_->Rehusada) {
            rejilla_->Rehusada = false;
            FG.Select(r, k);
            return true;
        }
        // The line's check sent the cursor back to what it refused.
        if (FG.Row() != r || FG.Col() != k) return true;
    }
    FG.Select(r, rejilla_->ColumnaSiguiente(k));
    return true;
}

void OrdenEnergeticos::TeclaEnRejilla(int& tecla)
{
    rejilla_->TeclaEnRejilla(tecla);
}

// ---- Lookups ------------------------------------------------------------------------------------------

void OrdenEnergeticos::BuscaProducto()
{
    buscaEnCelda(BusquedaProducto());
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
            FG.Select(r, rejilla_->ColumnaSiguiente(k));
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
        const bool zorumas =
            GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS DE VELASMO"), Qt::CaseInsensitive);
        // A total of nothing shows "0.00", as the blank order does, never ".00".
        RenglonesCaptura::CalculaTotales(
            FG, c, col, true, zorumas ? "#,##0.00" : "#,##0.0000", [this](int r) { return impuestoGuardado(r); },
            "#,##0.00");
    } catch (const std::exception& e) {
        ReportaError(e);
    }
    Cargando = antes;
}

} // namespace talvero
