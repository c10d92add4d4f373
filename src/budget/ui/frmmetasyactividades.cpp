#include "budget/ui/frmmetasyactividades.h"

#include "budget/ui/capturapresupuesto_p.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QLabel>

namespace talvero {

namespace {

enum { kMetaMYA, kActividadMYA, kDescripcionMYA, kUnidadMYA };

} // namespace

frmMetasYActividades::frmMetasYActividades(QWidget* parent)
    : VentanaMetasCentro(QStringLiteral("Metas y actividades"),
                         {{QStringLiteral("Meta"), 900, true, 4, true},
                          {QStringLiteral("Actividad"), 1000, true, 4, true},
                          {QStringLiteral("Descripción"), 6000, true, 255},
                          {QStringLiteral("Unidad de medida"), 1800, true, 30}},
                         parent)
{
    setObjectName(QStringLiteral("frmMetasYActividades"));
    lblMensaje->setText(QStringLiteral("Teclee el centro de costos y <Enter>. Actividad vacía: la meta misma. "
                                       "<Ins> inserta un renglón, <Supr> lo quita."));
}

bool frmMetasYActividades::Editable(int renglon, int columna) const
{
    if (Centro().isEmpty()) return false;
    if (columna == kUnidadMYA) return fg->TextMatrix(renglon, kActividadMYA).trimmed().toInt() > 0;
    return VentanaCapturaPresupuesto::Editable(renglon, columna);
}

bool frmMetasYActividades::MuestraLeidos()
{
    QList<QStringList> filas;
    for (const Metas::Renglon& r : leidos())
        filas << QStringList{QString::number(r.meta), r.actividad ? QString::number(r.actividad) : QString(),
                             r.descripcion, r.unidad};
    Llena(filas);
    return true;
}

bool frmMetasYActividades::GuardaRejilla()
{
    if (!HayCentro()) return false;
    QList<Metas::Renglon> nuevos;
    for (int r = 1; r <= RenglonesDatos(); ++r) {
        Metas::Renglon m;
        if (!CapturaPresupuesto::Entero(Texto(r, kMetaMYA), m.meta) ||
            !CapturaPresupuesto::Entero(Texto(r, kActividadMYA), m.actividad)) {
            MsgBox(QStringLiteral("La meta y la actividad del renglón %1 deben ser números. Verifique...").arg(r),
                   vbInformation, windowTitle());
            fg->Select(r, kMetaMYA);
            return false;
        }
        m.descripcion = Texto(r, kDescripcionMYA);
        m.unidad = Texto(r, kUnidadMYA);
        nuevos << m;
    }
    return TerminaGuardado(Metas::Guarda(gCnn, Centro(), leidos(), nuevos),
                           QStringLiteral("Las metas y actividades del centro de costos ") + Centro() +
                               QStringLiteral(" se guardaron."));
}

} // namespace talvero
