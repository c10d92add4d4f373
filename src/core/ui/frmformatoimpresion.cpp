/*
 * Lets the user pair a printer with a print layout and hands the pair back through the globals
 * gImpresora and gFormato. The constructor only builds empty boxes; Form_Load fills them on the
 * first show, because the layout list depends on ExtensionConPunto, which the caller sets after
 * construction. Aceptar copies the two selected texts into the globals and Cancelar empties them,
 * so they are meant to be read once the dialog has closed.
 */
#include "core/ui/frmformatoimpresion.h"

#include "core/formato/formato.h"
#include "core/platform/printer.h"
#include "core/sesion/session.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>

namespace talvero {

FrmFormatoImpresion::FrmFormatoImpresion(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormatoImpresion"));
    setWindowTitle(QStringLiteral("Formato de impresión"));
    setModal(true);

    Encabezado = new QLabel(this);
    Encabezado->setObjectName(QStringLiteral("Encabezado"));
    LetraDeEncabezado(Encabezado, 1.25);
    Encabezado->setContentsMargins(4, 4, 4, 8);

    cmbImpresora = new QComboBox(this);
    cmbImpresora->setObjectName(QStringLiteral("cmbImpresora"));
    cmbImpresora->setMinimumWidth(280);
    cmbFormato = new QComboBox(this);
    cmbFormato->setObjectName(QStringLiteral("cmbFormato"));
    auto* lblImpresora = new QLabel(QStringLiteral("Impresora:"), this);
    auto* lblFormato = new QLabel(QStringLiteral("Formato:"), this);
    lblImpresora->setBuddy(cmbImpresora);
    lblFormato->setBuddy(cmbFormato);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmFormatoImpresion::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmFormatoImpresion::Cancelar);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(lblImpresora, 0, 0);
    rejilla->addWidget(cmbImpresora, 0, 1);
    rejilla->addWidget(lblFormato, 1, 0);
    rejilla->addWidget(cmbFormato, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Encabezado);
    principal->addLayout(rejilla);
    principal->addSpacing(8);
    principal->addLayout(botones);
}

// The preview goes in after the installed names, so an index found in instaladas is also valid in
// nombres. With "A" and "B" installed and "B" the default, elegida is 1; with nothing installed
// indexOf gives -1, raised to 0, which is then the preview entry.
FrmFormatoImpresion::Impresoras FrmFormatoImpresion::impresoras(const QStringList& instaladas,
                                                                const QString& predeterminada)
{
    Impresoras out;
    out.nombres = instaladas;
    out.nombres.append(QString::fromLatin1(kVistaPrevia));
    out.elegida = std::max(0, int(instaladas.indexOf(predeterminada)));
    return out;
}

void FrmFormatoImpresion::Form_Load()
{
    GLOBALES::CentraForma(this);
    // Emptied before anything can be chosen, so leaving this first showing with Esc, which does
    // not run Cancelar, also ends with both empty.
    gImpresora.clear();
    gFormato.clear();
    cmbImpresora->clear();
    const Impresoras lista = impresoras(QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());
    cmbImpresora->addItems(lista.nombres);
    // The tooltip belongs to the preview entry, which impresoras puts last.
    cmbImpresora->setItemData(int(lista.nombres.size()) - 1,
                              QStringLiteral("Muestra el documento en pantalla; desde ahí se imprime o se "
                                             "guarda como PDF"),
                              Qt::ToolTipRole);
    cmbImpresora->setCurrentIndex(lista.elegida);
    cmbFormato->clear();
    // Each layout is selected as it is added, so the last one found stays selected.
    for (const QString& nombre : Formato::Lista(ExtensionConPunto)) {
        cmbFormato->addItem(nombre);
        cmbFormato->setCurrentIndex(cmbFormato->count() - 1);
    }
    if (cmbFormato->count() > 0 && cmbFormato->currentIndex() < 0) cmbFormato->setCurrentIndex(0);
}

void FrmFormatoImpresion::showEvent(QShowEvent* event)
{
    // Loading once keeps the user's selections when the same dialog is shown again.
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
    }
    // Override cursors are stacked and each restore removes one, so the loop runs until none is
    // left; otherwise a wait cursor set by the caller would stay over the dialog.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QDialog::showEvent(event);
}

void FrmFormatoImpresion::Aceptar()
{
    // A blank selection is not copied: with no layouts found, gFormato stays empty after the load.
    if (!cmbImpresora->currentText().trimmed().isEmpty()) gImpresora = cmbImpresora->currentText();
    if (!cmbFormato->currentText().trimmed().isEmpty()) gFormato = cmbFormato->currentText();
    accept();
}

void FrmFormatoImpresion::Cancelar()
{
    gImpresora.clear();
    gFormato.clear();
    reject();
}

} // namespace talvero
