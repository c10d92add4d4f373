// The stock documents' windows over memory, typed into as a user types: the requisition's and
// the other movements' logic with their controls, grid and a recorder of what they ask of their
// window. No test framework here: workstations in processes of their own and the benchmarks use
// them too.
#pragma once

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/documento/documentocaptura.h"
#include "inventory/movimientoalmacen.h"
#include "inventory/requisicion.h"
#include "support/ventana_captura_prueba.h"

#include <memory>

namespace talvero::test {

// What the requisition asks of its window, recorded, beyond what every line-capturing window
// is asked; the lookups answer as the test says.
class VentanaRequisicionPrueba : public VentanaCapturaPrueba<VentanaRequisicion> {
public:
    QList<QStringList> existencias; // the stock per warehouse last shown
    int vecesExistencias = 0;
    int fechasDeProceso = 0;

    void MuestraExistencias(const QList<QStringList>& renglones) override
    {
        existencias = renglones;
        if (!renglones.isEmpty()) ++vecesExistencias;
    }
    void CambiaFechaProceso() override { ++fechasDeProceso; }
};

// One window of a stock document: its controls, grid and recorder, and the logic over them.
template <class L, class Variante> struct LogicaEnMemoria {
    ControlesEnMemoria controles;
    RejillaEnMemoria rejilla;
    VentanaRequisicionPrueba ventana;
    std::unique_ptr<L> logica;

    explicit LogicaEnMemoria(const Variante& variante)
    {
        logica = std::make_unique<L>(variante, controles, rejilla, ventana);
    }
    L& operator*() { return *logica; }
    L* operator->() { return logica.get(); }
};

// A requisition window.
struct VentanaEnMemoria : LogicaEnMemoria<Requisicion, VarianteRequisicion> {
    explicit VentanaEnMemoria(const VarianteRequisicion& variante) : LogicaEnMemoria(variante)
    {
        // The classic window's options: Salidas selected.
        if (variante.entradasYSalidas) controles.Marca(rqa::OptSalidas, true);
    }
};

// A box of the requisition's header typed as a user types it: validated and its change handled.
inline void TecleaEncabezado(Requisicion& r, ControlesDocumento& c, const QString& control, const QString& texto)
{
    c.FijaTexto(control, texto);
    bool cancelar = false;
    for (int i : {0, 1, 2, 3, 6, 7})
        if (control == rqa::stxtCES(i)) {
            r.stxtCES_Validar(i, cancelar);
            if (!cancelar) r.stxtCES_Cambio(i);
            return;
        }
    if (control == rqa::txtClaveDire) {
        r.txtClaveDire_Validar(cancelar);
        if (!cancelar) r.txtClaveDire_LostFocus();
    } else if (control == rqa::txtClaveDepa) {
        r.txtClaveDepa_GotFocus();
        r.txtClaveDepa_Validar(cancelar);
        r.txtClaveDepa_LostFocus();
    }
}

// A window of other movements or returns over memory.
using VentanaMovimiento = LogicaEnMemoria<MovimientoAlmacen, VarianteMovimiento>;

// A header box typed as a user types it: validated and its change handled.
inline void TecleaMovimiento(MovimientoAlmacen& m, ControlesDocumento& c, int caja, const QString& texto)
{
    c.FijaTexto(mva::stxtCES(caja), texto);
    bool cancelar = false;
    m.stxtCES_Validar(caja, cancelar);
    if (!cancelar) m.stxtCES_Cambio(caja);
}

// A new other movement: kind, type, origin, warehouse, observations.
inline void CapturaOtroMovimiento(VentanaMovimiento& v, bool entrada, int tipo, int almacen = 1, int origen = 1)
{
    MovimientoAlmacen& m = *v;
    m.btnALTAClick();
    if (m.EsEntrada() != entrada) {
        v.controles.Marca(entrada ? mva::opcENTRADA : mva::opcSALIDA, true);
        m.TipoMovimiento_Click(entrada);
    }
    TecleaMovimiento(m, v.controles, mva::kTipo, QString::number(tipo));
    TecleaMovimiento(m, v.controles, mva::kOrigen, QString::number(origen));
    TecleaMovimiento(m, v.controles, mva::kAlmacen, QString::number(almacen));
    TecleaMovimiento(m, v.controles, mva::kObservaciones, QStringLiteral("VALE 17"));
}

} // namespace talvero::test
