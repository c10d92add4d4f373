// The fuel order window's print: what the window shows read into the printed order
// (fuel/impresion_energeticos.h).
#include "fuel/impresion_energeticos.h"
#include "fuel/ordenenergeticos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/parametros.h"

namespace talvero {

using namespace oen;

// Also called by GuardaDatos when the user accepts the print offer, before cmdGrabar_Click blanks
// the window with Nuevo(): the values come from the boxes and the grid, not from the database.
void OrdenEnergeticos::cmdImprimir_Click()
{
    if (EsNueva() || EsCancelada()) return;
    ventana.Pista(QString());
    ImpresionEnergeticos::Pantalla p;
    p.folio = c.Texto(txtFolio).trimmed();
    p.subtotal = c.Texto(lblSUBTOTAL);
    p.impuesto = c.Texto(lblIMPUESTO);
    p.total = c.Texto(lblTOTAL);
    p.observaciones1 = c.Texto(txtObservaciones);
    p.observaciones2 = c.Texto(txtObservaciones2);
    p.observaciones3 = c.Texto(txtObservaciones3);
    p.centroCosto = CentroCostoEncabezado();
    p.cuenta = CodigoDeTexto(c.Texto(txtCuenta));
    p.tipo = CodigoDeTexto(c.Texto(txtTipo));
    p.cuentas = Parametros.EMP_EnlaceContable;
    // Decided by the column's presence, so a negative col.meta never reaches TextMatrix below.
    p.metas = col.meta >= 0;
    // Rows start at 1 and empty ones are passed on too; there is no EsRenglonVacio test here.
    for (int r = 1; r < FG.Rows(); ++r) {
        ImpresionEnergeticos::Renglon g{RenglonesCaptura::TextosDe(FG, col, r)};
        if (p.cuentas) {
            // One column per account level, side by side: with 3 levels, col.cuenta to col.cuenta
            // + 2.
            for (int i = 0; i < col.nivelesCuenta; ++i)
                g.segmentos << FG.TextMatrix(r, col.cuenta + i);
            g.cuenta = CodigoRenglon(r, ModContabilidad::tipoCuenta);
            g.centro = CodigoRenglon(r, ModContabilidad::tipoCCosto);
        }
        if (p.metas) {
            g.meta = FG.TextMatrix(r, col.meta);
            g.actividad = FG.TextMatrix(r, col.actividad);
        }
        p.renglones.append(g);
    }
    ImpresionEnergeticos::Imprime(p, [this] { vo().EligeFormato(); });
}

} // namespace talvero
