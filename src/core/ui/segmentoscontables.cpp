// Segment boxes and grid columns of account and cost-centre codes.
#include "core/ui/segmentoscontables.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui/grid.h"

#include <QBoxLayout>
#include <cmath>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <optional>

namespace talvero::ModContabilidad {

namespace {

constexpr int kTwipsPorPixel = 15;
// Twips between stacked boxes (the labels follow the boxes' steps).
constexpr int kSeparacionApilados = 10;

const char* const kPropCreado = "segmentoCreado";
const char* const kPropLongitud = "segmentoLongitud";
const char* const kPropConectado = "segmentoConectado";

int pixeles(double twips)
{
    return int(std::lround(twips / kTwipsPorPixel));
}

// The layout of the parent that holds `w` (searched through nested layouts); null when `w`
// stands at a fixed place.
QLayout* layoutQueContiene(QLayout* layout, QWidget* w)
{
    if (!layout) return nullptr;
    if (layout->indexOf(w) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* hijo = layout->itemAt(i)->layout())
            if (QLayout* encontrado = layoutQueContiene(hijo, w)) return encontrado;
    return nullptr;
}

QLayout* layoutDe(QWidget* w)
{
    return w->parentWidget() ? layoutQueContiene(w->parentWidget()->layout(), w) : nullptr;
}

// Puts `nuevo` at step j after `base` (j from 1): in base's layout when it has one, else by
// geometry (to the right of `anterior` side by side, under it when stacked).
void coloca(QWidget* base, QWidget* anterior, QWidget* nuevo, int j, bool apilado, int paso)
{
    if (QLayout* layout = layoutDe(base)) {
        const int indice = layout->indexOf(base);
        if (auto* caja = qobject_cast<QBoxLayout*>(layout)) {
            caja->insertWidget(indice + j, nuevo);
            return;
        }
        if (auto* rejilla = qobject_cast<QGridLayout*>(layout)) {
            int fila = 0, columna = 0, filas = 0, columnas = 0;
            rejilla->getItemPosition(indice, &fila, &columna, &filas, &columnas);
            if (apilado)
                rejilla->addWidget(nuevo, fila + j, columna);
            else
                rejilla->addWidget(nuevo, fila, columna + j);
            return;
        }
        layout->addWidget(nuevo);
        return;
    }
    if (apilado)
        nuevo->move(base->x(), anterior->y() + paso);
    else
        nuevo->move(anterior->x() + anterior->width(), base->y());
}

// A new widget j of a set with element 0's look: name, type, alignment, colours, sizing.
template <typename W> W* copiaAspecto(W* base, int j, W* w = nullptr)
{
    if (!w) w = new W(base->parentWidget());
    if (!base->objectName().isEmpty()) w->setObjectName(QStringLiteral("%1_%2").arg(base->objectName()).arg(j));
    w->setFont(base->font());
    w->setAlignment(base->alignment());
    w->setStyleSheet(base->styleSheet());
    w->setPalette(base->palette());
    w->setSizePolicy(base->sizePolicy());
    w->setToolTip(base->toolTip());
    w->setStatusTip(base->statusTip());
    w->setProperty(kPropCreado, true);
    return w;
}

// A box of box 0's own class when that class can be made by name (the program's sText, whose
// leave checks the window connects), a plain line edit otherwise.
QLineEdit* nuevaCaja(QLineEdit* base)
{
    if (base->metaObject() != &QLineEdit::staticMetaObject)
        if (auto* caja =
                qobject_cast<QLineEdit*>(base->metaObject()->newInstance(Q_ARG(QWidget*, base->parentWidget()))))
            return caja;
    return new QLineEdit(base->parentWidget());
}

QLineEdit* copiaCaja(QLineEdit* base, int j)
{
    QLineEdit* caja = copiaAspecto(base, j, nuevaCaja(base));
    caja->setWhatsThis(base->whatsThis());
    caja->setReadOnly(base->isReadOnly());
    caja->setFocusPolicy(base->focusPolicy());
    caja->setFrame(base->hasFrame());
    if (base->minimumHeight() == base->maximumHeight()) caja->setFixedHeight(base->height());
    caja->resize(caja->width(), base->height());
    return caja;
}

QLabel* copiaEtiqueta(QLabel* base, int j)
{
    QLabel* etiqueta = copiaAspecto(base, j);
    etiqueta->resize(base->size());
    return etiqueta;
}

// Drops the widgets a previous call created (element 0 stays).
template <typename W> void quitaCreados(QList<W*>& lista)
{
    for (int i = int(lista.size()) - 1; i >= 1; --i) {
        W* w = lista.at(i);
        if (!w || !w->property(kPropCreado).toBool()) continue;
        w->hide();
        w->setParent(nullptr); // leaves its layout
        w->deleteLater();
        lista.removeAt(i);
    }
}

// Completes the box's number to its segment when the box is left (focus moving on) or Enter
// ends the typing.
class CompletaAlSalir : public QObject {
public:
    explicit CompletaAlSalir(QLineEdit* caja) : QObject(caja), caja_(caja)
    {
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::editingFinished, this, &CompletaAlSalir::completa);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == caja_ && evento->type() == QEvent::FocusOut) completa();
        return false;
    }

private:
    void completa()
    {
        const QVariant longitud = caja_->property(kPropLongitud);
        if (!longitud.isValid()) return;
        const QString completo = CompletaSegmento(caja_->text(), longitud.toInt());
        if (completo == caja_->text()) return;
        // The zeros complete what the user typed: the box stays changed by the user, so the
        // window's check of a finished segment still runs on it.
        const bool modificada = caja_->isModified();
        caja_->setText(completo);
        caja_->setModified(modificada);
    }

    QLineEdit* caja_;
};

// Side-by-side boxes complete a typed number with zeros on its left when they are left.
void completaAlSalir(QLineEdit* caja, int longitud)
{
    caja->setProperty(kPropLongitud, longitud);
    if (caja->property(kPropConectado).toBool()) return;
    caja->setProperty(kPropConectado, true);
    new CompletaAlSalir(caja);
}

// Sizes a box for its segment: the width of the table, widened where the screen's type needs
// more room for the segment's characters.
void dimensiona(QLineEdit* caja, int disposicion, int longitud)
{
    int ancho = pixeles(AnchoSegmento(disposicion, longitud));
    if (disposicion == segmentosEnLinea && longitud > 0) {
        const int necesario = caja->fontMetrics().horizontalAdvance(QString(longitud, u'0')) + 14;
        ancho = std::max(ancho, necesario);
    }
    caja->setFixedWidth(ancho);
}

} // namespace

void CreaControlesSegmentos(int disposicion, const QString& mascara, QList<QLineEdit*>& cajas,
                            QList<QLabel*>& etiquetas, int tabInicial, int& siguienteTab)
{
    const QList<int> piezas = NivelesDeMascara(mascara);
    siguienteTab = tabInicial + int(piezas.size());
    if (cajas.isEmpty() || !cajas.first()) return;
    quitaCreados(cajas);
    quitaCreados(etiquetas);
    const bool apilado = disposicion == segmentosApilados;
    QLineEdit* base = cajas.first();
    QLabel* etiquetaBase = apilado && !etiquetas.isEmpty() ? etiquetas.first() : nullptr;

    for (int j = 0; j < piezas.size(); ++j) {
        const int longitud = piezas.at(j);
        QLineEdit* caja = j == 0 ? base : copiaCaja(base, j);
        caja->setMaxLength(apilado ? std::max(1, 20 * longitud) : std::max(1, longitud));
        caja->setProperty("TabIndex", tabInicial + j);
        dimensiona(caja, disposicion, longitud);
        if (!apilado)
            completaAlSalir(caja, longitud);
        else
            caja->setProperty(kPropLongitud, QVariant());
        if (j > 0) {
            QLineEdit* anterior = cajas.at(j - 1);
            const int paso = anterior->height() + pixeles(kSeparacionApilados);
            coloca(base, anterior, caja, j, apilado, paso);
            QWidget::setTabOrder(anterior, caja);
            caja->setEnabled(true);
            caja->setVisible(true);
            cajas.append(caja);
        }
        if (etiquetaBase) {
            QLabel* etiqueta = j == 0 ? etiquetaBase : copiaEtiqueta(etiquetaBase, j);
            etiqueta->setText(QStringLiteral("Nivel ") + QString::number(j + 1));
            if (j > 0) {
                QLabel* anterior = etiquetas.at(j - 1);
                const int paso = cajas.at(j - 1)->height() + pixeles(kSeparacionApilados);
                coloca(etiquetaBase, anterior, etiqueta, j, true, paso);
                etiqueta->setEnabled(true);
                etiqueta->setVisible(true);
                etiquetas.append(etiqueta);
            }
        }
    }
}

void CreaControlesSegmentos(int disposicion, const QString& mascara, QList<QLineEdit*>& cajas, int tabInicial,
                            int& siguienteTab)
{
    QList<QLabel*> sinEtiquetas;
    CreaControlesSegmentos(disposicion, mascara, cajas, sinEtiquetas, tabInicial, siguienteTab);
}

QString LeeCodigoDeControles(const QList<QLineEdit*>& cajas, int tipo)
{
    QStringList textos;
    for (QLineEdit* caja : cajas)
        textos << (caja ? caja->text() : QString());
    return CodigoDeSegmentos(textos, tipo);
}

void MuestraCodigoEnControles(const QString& codigo, const QList<QLineEdit*>& cajas, int tipo)
{
    const QStringList segmentos = SegmentosDeCodigo(codigo, tipo);
    for (int i = 0; i < segmentos.size() && i < cajas.size(); ++i)
        if (cajas.at(i)) cajas.at(i)->setText(segmentos.at(i));
}

namespace {

// A cell of a grid, whichever kind it is; nullopt for a widget that is no grid.
std::optional<QString> celda(QWidget* grid, int fila, int columna)
{
    if (auto* flex = qobject_cast<FlexGrid*>(grid)) return flex->TextMatrix(fila, columna);
    if (auto* tabla = qobject_cast<QTableWidget*>(grid)) {
        const QTableWidgetItem* item = tabla->item(fila, columna);
        return item ? item->text() : QString();
    }
    return std::nullopt;
}

void escribeCelda(QWidget* grid, int fila, int columna, const QString& texto)
{
    if (auto* flex = qobject_cast<FlexGrid*>(grid)) {
        flex->setTextMatrix(fila, columna, texto);
    } else if (auto* tabla = qobject_cast<QTableWidget*>(grid)) {
        if (fila < 0 || columna < 0 || fila >= tabla->rowCount() || columna >= tabla->columnCount()) return;
        if (QTableWidgetItem* item = tabla->item(fila, columna))
            item->setText(texto);
        else
            tabla->setItem(fila, columna, new QTableWidgetItem(texto));
    }
}

int nivelesDe(int tipo)
{
    return int((tipo == tipoCCosto ? gNivelesCCosto : gNivelesCuenta).size());
}

} // namespace

QString LeeCodigoDeGrid(QWidget* grid, int tipo, int fila, int columnaInicial)
{
    QStringList textos;
    for (int c = columnaInicial; c < columnaInicial + nivelesDe(tipo); ++c) {
        const std::optional<QString> texto = celda(grid, fila, c);
        if (!texto) return {};
        textos << *texto;
    }
    return CodigoDeSegmentos(textos, tipo, true);
}

void MuestraCodigoEnGrid(QWidget* grid, const QString& codigo, int fila, int columnaInicial, int tipo, bool sinLimpiar)
{
    if (!celda(grid, fila, columnaInicial)) return;
    const QStringList segmentos = SegmentosDeCodigo(codigo, tipo);
    // Without clearing, the cells the code does not reach keep their text.
    for (int i = 0; i < segmentos.size(); ++i)
        if (!sinLimpiar || !segmentos.at(i).isEmpty()) escribeCelda(grid, fila, columnaInicial + i, segmentos.at(i));
}

} // namespace talvero::ModContabilidad
