#include "budget/ui/frmmetasyactividadesavance.h"

#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"

#include <QGridLayout>
#include <QLabel>

namespace talvero {

namespace {

enum { kMetaAV, kActividadAV, kDescripcionAV, kTrimestre1AV };

} // namespace

frmMetasYActividadesAvance::frmMetasYActividadesAvance(QWidget* parent)
    : VentanaMetasCentro(QStringLiteral("Avance de metas y actividades"),
                         {{QStringLiteral("Meta"), 900, false, 0, true},
                          {QStringLiteral("Actividad"), 1000, false, 0, true},
                          {QStringLiteral("Descripción"), 6000, false},
                          {QStringLiteral("1er. Trim."), 1200, true, 12, true},
                          {QStringLiteral("2o. Trim."), 1200, true, 12, true},
                          {QStringLiteral("3er. Trim."), 1200, true, 12, true},
                          {QStringLiteral("4o. Trim."), 1200, true, 12, true}},
                         parent)
{
    setObjectName(QStringLiteral("frmMetasYActividadesAvance"));
    FijaRenglonesLibres(0);
    lblTrimestre = new QLabel(this);
    lblTrimestre->setObjectName(QStringLiteral("lblTrimestre"));
    arriba()->addWidget(lblTrimestre, 0, 3);
    trimestre_ = Metas::TrimestreAbierto();
    lblTrimestre->setText(trimestre_ ? QStringLiteral("Trimestre a capturar: %1").arg(trimestre_)
                                     : QStringLiteral("No hay trimestre abierto para capturar avance"));
    lblMensaje->setText(trimestre_
                            ? QStringLiteral("Teclee el centro de costos y <Enter>; capture el avance del trimestre %1 "
                                             "de cada meta y actividad y pulse Guardar.")
                                  .arg(trimestre_)
                            : QStringLiteral("El trimestre a capturar avance se indica en Datos Generales - Empresa "
                                             "(Parámetros). Solo puede consultar el avance."));
}

bool frmMetasYActividadesAvance::Editable(int renglon, int columna) const
{
    return trimestre_ > 0 && columna == kTrimestre1AV + trimestre_ - 1 && renglon >= 1 && renglon <= leidos().size();
}

bool frmMetasYActividadesAvance::MuestraLeidos()
{
    QList<QStringList> filas;
    for (const Metas::Renglon& r : leidos()) {
        QStringList f{QString::number(r.meta), r.actividad ? QString::number(r.actividad) : QString(), r.descripcion};
        for (const Decimal& d : r.avance)
            f << d.toString(2);
        filas << f;
    }
    Llena(filas);
    if (leidos().isEmpty()) {
        MsgBox(QStringLiteral("El centro de costos ") + Centro() + QStringLiteral(" no tiene metas registradas."),
               vbInformation, windowTitle());
        return false;
    }
    if (trimestre_) fg->Select(1, kTrimestre1AV + trimestre_ - 1);
    return true;
}

bool frmMetasYActividadesAvance::GuardaRejilla()
{
    if (!HayCentro()) return false;
    QList<Metas::Renglon> nuevos = leidos();
    for (int i = 0; i < nuevos.size() && trimestre_; ++i) {
        const QString texto = Texto(i + 1, kTrimestre1AV + trimestre_ - 1).remove(u',');
        const std::optional<Decimal> d = texto.isEmpty() ? Decimal() : Decimal::parse(texto);
        if (!d) {
            MsgBox(QStringLiteral("El avance del renglón %1 no es un número. Verifique...").arg(i + 1), vbInformation,
                   windowTitle());
            fg->Select(i + 1, kTrimestre1AV + trimestre_ - 1);
            return false;
        }
        nuevos[i].avance[trimestre_ - 1] = d->rounded(2);
    }
    const QString error = Metas::GuardaAvance(gCnn, Centro(), trimestre_, leidos(), nuevos);
    QString aviso = QStringLiteral("El avance del trimestre %1 se guardó.").arg(trimestre_);
    if (error.isEmpty())
        if (const QList<int> faltan = Metas::MetasSinAvance(gCnn, Centro(), trimestre_); !faltan.isEmpty()) {
            QStringList l;
            for (int m : faltan)
                l << QString::number(m);
            aviso += QStringLiteral(" Metas aún sin avance: ") + l.join(QStringLiteral(", ")) + u'.';
        }
    return TerminaGuardado(error, aviso);
}

} // namespace talvero
