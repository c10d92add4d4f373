/*
 * Builds the widgets and layouts of the official receipt windows, leaving their behaviour to the
 * caller. The functions create widgets under the parent they are given and hand back what the
 * window must keep, as the result or through reference parameters. The header boxes have to be
 * made first, because the grid takes them from the finished list by their rof index. Layouts come
 * back without a parent, so the window still has to install them. The state marks and the
 * access-code frame start hidden.
 */
#include "payables/ui/recibo_controles.h"

#include "controls/ui/stext.h"
#include "payables/recibocaptura.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvero::ControlesRecibo {

QLabel* Panel(QWidget* padre, const QString& nombre, int ancho, bool cifra)
{
    QLabel* l = EtiquetaHundida(padre, nombre, ancho);
    if (cifra) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* Marca(const QString& texto, QWidget* padre, const QString& nombre)
{
    auto* l = Etiqueta(texto, padre, nombre);
    l->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    // The explicit hide() matters: Qt shows a child together with its parent unless the child was
    // itself hidden, so without it each mark would appear when the window opens.
    l->hide();
    return l;
}

// Replaces whatever pointer txtFolio held with the new box, which padre owns. Each mark takes its
// object name from rof, so a window can find it by that name.
QHBoxLayout* FilaFolio(QWidget* padre, sText*& txtFolio, bool conNoValidar)
{
    auto* arriba = new QHBoxLayout;
    auto* lf = Etiqueta(QStringLiteral("FOLIO:"), padre);
    arriba->addWidget(lf);
    txtFolio = new sText(padre);
    txtFolio->setObjectName(rof::txtFolio);
    txtFolio->setEdit(1);
    txtFolio->setMaxLength(8);
    txtFolio->setMaximumWidth(90);
    txtFolio->setPista(QStringLiteral("Folio del Recibo Oficial"));
    lf->setBuddy(txtFolio);
    arriba->addWidget(txtFolio);
    arriba->addSpacing(12);
    QList<std::pair<QString, const char*>> marcas{{rof::lblComprometido, "**COMPROMETIDO**"},
                                                  {rof::lblActualizado, "**EJERCIDO**"},
                                                  {rof::lblBaja, "**BAJA**"},
                                                  {rof::lblAnterior, "**ANTERIOR**"},
                                                  {rof::lblSaldos, "**SALDOS INICIALES**"}};
    if (conNoValidar) marcas.append({rof::lblSinPresupuesto, "**NO VALIDAR**"});
    for (const auto& [nombre, texto] : marcas)
        arriba->addWidget(Marca(QString::fromLatin1(texto), padre, nombre));
    // Hidden marks take no room in the row, so the visible ones close up beside the folio and the
    // stretch absorbs the rest.
    arriba->addStretch();
    return arriba;
}

// Position in the list, setIndex and object name all carry the same number, 0 to 11, and the rof
// constants index the list by it; keep the three in step. The boxes are only created here, not
// placed: RejillaEncabezado lays out six of them, and the journal entry's number, type and date
// are left for the caller to place.
QList<sText*> CajasEncabezado(QWidget* padre, int largoReferencia)
{
    using namespace rof;
    QList<sText*> txtDato;
    for (int i = 0; i < 12; ++i) {
        auto* c = new sText(padre);
        c->setObjectName(rof::txtDato(i));
        c->setIndex(i);
        txtDato << c;
    }
    txtDato[rof::dReferencia]->setEdit(1);
    txtDato[rof::dReferencia]->setMaxLength(largoReferencia);
    txtDato[rof::dUnidad]->setMaxLength(100);
    txtDato[rof::dConcepto]->setMaxLength(255);
    txtDato[rof::dNombre]->setMaxLength(100);
    txtDato[rof::dFecha]->setMaxLength(10);
    txtDato[rof::dFecha]->setPista(QStringLiteral("Fecha del recibo (DD/MM/AAAA)"));
    txtDato[rof::dBeneficiario]->setMaxLength(100);
    txtDato[dPoliza]->setEdit(1);
    txtDato[dPoliza]->setMaxLength(8);
    txtDato[dTipoPol]->setMaxLength(1);
    txtDato[dFechaEjercido]->setMaxLength(10);
    return txtDato;
}

QGridLayout* RejillaEncabezado(QWidget* padre, const QList<sText*>& txtDato, int anchoBeneficiario)
{
    auto* enc = new QGridLayout;
    enc->setHorizontalSpacing(6);
    enc->setVerticalSpacing(3);
    // Puts the label in `col` and the box from `col + 1` over `ancho` columns. "Nombre" at column
    // 0 with width 3 fills columns 1 to 3, which leaves 4 and 5 for "Fecha" and its box. The buddy
    // is what makes the caption's & shortcut move the focus to the box.
    auto campo = [&](int fila, int col, const QString& texto, QWidget* w, int ancho = 1) {
        auto* l = Etiqueta(texto, padre);
        l->setBuddy(w);
        enc->addWidget(l, fila, col);
        enc->addWidget(w, fila, col + 1, 1, ancho);
    };
    campo(0, 0, QStringLiteral("Referencia"), txtDato[rof::dReferencia]);
    campo(0, 2, QStringLiteral("Unida&d Resp."), txtDato[rof::dUnidad], 3);
    campo(1, 0, QStringLiteral("Conce&pto:"), txtDato[rof::dConcepto], 5);
    campo(2, 0, QStringLiteral("Nombr&e:"), txtDato[rof::dNombre], 3);
    campo(2, 4, QStringLiteral("Fec&ha:"), txtDato[rof::dFecha]);
    campo(3, 0, QStringLiteral("Beneficiario:"), txtDato[rof::dBeneficiario], anchoBeneficiario);
    return enc;
}

// The three boxes come from the caller; adding them to this frame's layout makes them its
// children, whatever parent they had, so they are hidden, disabled and destroyed with it.
QGroupBox* MarcoEjercicio(QWidget* padre, QCheckBox*& chkEjercer, QLineEdit* poliza, QLineEdit* tipo, QLineEdit* fecha)
{
    auto* ejercicio = new QGroupBox(padre);
    ejercicio->setObjectName(QStringLiteral("Frame3"));
    auto* ej = new QGridLayout(ejercicio);
    chkEjercer = new QCheckBox(QStringLiteral("Saldo E&jercido"), ejercicio);
    chkEjercer->setObjectName(rof::chkEjercer);
    ej->addWidget(chkEjercer, 0, 0, 1, 2);
    ej->addWidget(Etiqueta(QStringLiteral("Poliza:"), ejercicio), 1, 0);
    ej->addWidget(poliza, 1, 1);
    ej->addWidget(Etiqueta(QStringLiteral("Tipo:"), ejercicio), 2, 0);
    auto* tipoPol = new QHBoxLayout;
    tipoPol->addWidget(tipo);
    tipoPol->addWidget(Panel(ejercicio, rof::lblTipo, 110), 1);
    ej->addLayout(tipoPol, 2, 1);
    ej->addWidget(Etiqueta(QStringLiteral("Fecha ejercido:"), ejercicio), 3, 0);
    ej->addWidget(fecha, 3, 1);
    return ejercicio;
}

QGroupBox* MarcoContrasena(QWidget* padre, QLineEdit*& txtContrasena, QPushButton*& btnAceptar)
{
    auto* marco = new QGroupBox(padre);
    marco->setObjectName(rof::fraContrasena);
    auto* fc = new QHBoxLayout(marco);
    fc->addWidget(Etiqueta(QStringLiteral("Contraseña:"), marco));
    txtContrasena = new QLineEdit(marco);
    txtContrasena->setObjectName(rof::txtContrasena);
    txtContrasena->setEchoMode(QLineEdit::Password);
    fc->addWidget(txtContrasena);
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), marco);
    btnAceptar->setObjectName(QStringLiteral("btnAceptarContra"));
    // In a dialog an auto-default button can be pressed by Enter from another field; turning it
    // off keeps Enter elsewhere from submitting the access code.
    btnAceptar->setAutoDefault(false);
    fc->addWidget(btnAceptar);
    marco->hide();
    return marco;
}

} // namespace talvero::ControlesRecibo
