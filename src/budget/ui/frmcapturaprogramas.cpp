#include "budget/ui/frmcapturaprogramas.h"

#include "budget/ui/capturapresupuesto_p.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QLabel>

namespace talvero {

namespace {

enum { kProgramaCP, kSubprogramaCP, kObraCP, kDescripcionCP, kCentroCP };
const QString kTituloProgramas = QStringLiteral("Catálogo de programas");

QString claveCP(int n)
{
    return n ? QString::number(n) : QString();
}

} // namespace

frmCapturaProgramas::frmCapturaProgramas(QWidget* parent)
    : VentanaCapturaPresupuesto(kTituloProgramas,
                                {{QStringLiteral("Programa"), 1100, true, 4, true},
                                 {QStringLiteral("Subprograma"), 1300, true, 4, true},
                                 {QStringLiteral("Obra"), 900, true, 4, true},
                                 {QStringLiteral("Descripción"), 6000, true, 100},
                                 {QStringLiteral("C. Costos"), 1200, true, 10}},
                                parent)
{
    setObjectName(QStringLiteral("frmCapturaProgramas"));
    lblMensaje->setText(
        QStringLiteral("Subprograma vacío: el programa mismo; obra vacía: el subprograma, con el código de "
                       "centro de costos de sus departamentos. <Ins> inserta un renglón, <Supr> lo quita."));
    Consulta();
}

bool frmCapturaProgramas::Editable(int renglon, int columna) const
{
    if (columna == kCentroCP)
        return fg->TextMatrix(renglon, kSubprogramaCP).trimmed().toInt() > 0 &&
               fg->TextMatrix(renglon, kObraCP).trimmed().toInt() == 0;
    return VentanaCapturaPresupuesto::Editable(renglon, columna);
}

void frmCapturaProgramas::Consulta()
{
    leidos_ = Programas::Lista(gCnn);
    QList<QStringList> filas;
    for (const Programas::Renglon& r : leidos_)
        filas << QStringList{claveCP(r.programa), claveCP(r.subprograma), claveCP(r.obra), r.descripcion, r.centro};
    Llena(filas);
}

bool frmCapturaProgramas::GuardaRejilla()
{
    QList<Programas::Renglon> nuevos;
    for (int r = 1; r <= RenglonesDatos(); ++r) {
        Programas::Renglon p;
        if (!CapturaPresupuesto::Entero(Texto(r, kProgramaCP), p.programa) ||
            !CapturaPresupuesto::Entero(Texto(r, kSubprogramaCP), p.subprograma) ||
            !CapturaPresupuesto::Entero(Texto(r, kObraCP), p.obra)) {
            MsgBox(QStringLiteral("Las claves del renglón %1 deben ser números. Verifique...").arg(r), vbInformation,
                   kTituloProgramas);
            fg->Select(r, kProgramaCP);
            return false;
        }
        p.descripcion = Texto(r, kDescripcionCP);
        p.centro = Texto(r, kCentroCP);
        nuevos << p;
    }
    return TerminaGuardado(Programas::Guarda(gCnn, leidos_, nuevos),
                           QStringLiteral("El catálogo de programas se guardó."));
}

} // namespace talvero
