/*
 * Supplies what report windows have in common: a title band, the print and exit buttons, a date
 * box and a wait-cursor wrapper. BotonesReporte() creates the buttons first, and MarcoReporte()
 * then places them under the window's own content.
 */
#include "inventory/ui/ventanainventario.h"

#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero::Inventario {

QLabel* BandaTitulo(const QString& titulo, QWidget* padre)
{
    auto* banda = new QLabel(titulo, padre);
    banda->setObjectName(QStringLiteral("NewSkin1"));
    QFont f = banda->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    banda->setFont(f);
    banda->setStyleSheet(QStringLiteral("color: white; background: #1f4e8c; padding: 6px;"));
    return banda;
}

void BotonesReporte(QWidget* ventana, chameleonButton*& imprimir, chameleonButton*& salir)
{
    imprimir = Administracion::Boton(QStringLiteral("Imprimir"), "IMPRIMIR", QString(), ventana);
    salir = Administracion::Boton(QStringLiteral("Salir"), "SALIR", QString(), ventana);
    for (chameleonButton* b : {imprimir, salir})
        b->setMinimumWidth(110);
}

// Installs the window's main layout, so `ventana` must not have one yet, and `cuerpo` must not
// already belong to another layout.
void MarcoReporte(QWidget* ventana, const QString& titulo, QVBoxLayout* cuerpo, chameleonButton* imprimir,
                  chameleonButton* salir)
{
    auto* botones = FilaBotones({imprimir, salir});
    cuerpo->setContentsMargins(8, 8, 8, 8);
    cuerpo->addLayout(botones);
    auto* raiz = new QVBoxLayout(ventana);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(BandaTitulo(titulo, ventana));
    raiz->addLayout(cuerpo);
}

CajaFecha::CajaFecha(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("DD/MM/AAAA"));
    // The sample has one digit more than a real date, so ten characters fit with room left.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
}

QDate CajaFecha::Fecha() const
{
    return QDate::fromString(text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// An invalid date empties the box, and Fecha() reads an empty box back as invalid.
void CajaFecha::setFecha(const QDate& fecha)
{
    setText(fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// The cursor is restored after the action whether Protegido() reports success or failure, and that
// result is passed on.
bool ConReloj(const std::function<void()>& accion)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hecho = Administracion::Protegido(accion);
    QApplication::restoreOverrideCursor();
    return hecho;
}

} // namespace talvero::Inventario
