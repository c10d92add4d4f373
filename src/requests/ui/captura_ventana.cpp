/*
 * Builds and adjusts widgets for capture windows: named labels, a footer of totals, the cost
 * centre boxes and catalogue filters. The functions keep no state and hand the created widgets
 * back to the caller.
 */
#include "requests/ui/captura_ventana.h"

#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/documento/documentocaptura.h"
#include "core/ui/segmentoscontables.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace talvero::CapturaVentana {

QLabel* Nombre(QWidget* padre, const QString& objeto)
{
    return EtiquetaNombre(padre, objeto);
}

std::array<QLabel*, 3> Totales(QWidget* padre, QHBoxLayout* pie, const std::array<QString, 3>& textos,
                               const std::array<QString, 3>& nombres)
{
    std::array<QLabel*, 3> cifras{};
    for (size_t i = 0; i < cifras.size(); ++i)
        cifras[i] = Nombre(padre, nombres[i]);
    for (size_t i = 0; i < cifras.size(); ++i) {
        QLabel* l = cifras[i];
        l->setMinimumWidth(110);
        // The fixed policy stops the footer from stretching the figure, which keeps its own width
        // but never less than 110.
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pie->addWidget(Etiqueta(textos[i], padre));
        pie->addWidget(l);
    }
    return cifras;
}

QList<QLineEdit*> CreaCajasCentroCosto(const QString& mascara, QLineEdit* primera,
                                       const std::function<void(QLineEdit*, int)>& conecta)
{
    QList<QLineEdit*> cajas{primera};
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, cajas, 0, siguiente);
    // Starts at 1 because box 0 is the caller's `primera`, which is neither renamed nor passed to
    // `conecta` here; the caller must connect it.
    for (int i = 1; i < cajas.size(); ++i) {
        cajas.at(i)->setObjectName(ControlDeArreglo(QStringLiteral("txtCentroCOSTO"), i));
        conecta(cajas.at(i), i);
    }
    return cajas;
}

void FiltraCatalogo(QWidget* control, const QString& filtro, const QVariantList& valores)
{
    // A null control or one that is not an sText is silently left alone.
    if (auto* c = qobject_cast<sText*>(control)) c->setFiltro(filtro, valores);
}

} // namespace talvero::CapturaVentana
