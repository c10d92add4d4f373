/*
 * Asks for a passcode in a modal dialog before a request is marked for stock. Autoriza builds the
 * dialog, fills in the folio and reports only whether it was accepted; the marking itself is left
 * to the caller.
 */
#include "requests/ui/solicitautstock.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

SolicAutSTOCK::SolicAutSTOCK(const QString& ruta, const QString& respaldo, QWidget* parent)
    : FrmAutUsuarioCaja(ruta, respaldo, parent)
{
    setObjectName(QStringLiteral("SolicAutSTOCK"));
    setWindowTitle(QStringLiteral("Marcar Solicitud para Stock"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Solicitud No."), this));
    lblSolicitud = new QLabel(this);
    lblSolicitud->setObjectName(QStringLiteral("lblSolicitud"));
    lblSolicitud->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    fila->addWidget(lblSolicitud);
    fila->addStretch();
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertLayout(0, fila);
}

bool SolicAutSTOCK::Autoriza(const QString& carpetaPrograma, qint32 solicitud, QWidget* parent)
{
    const QString archivo = QLatin1String(kArchivoAutStock);
    // One file name serves both to build the path in the program folder and to look up the
    // fallback value.
    SolicAutSTOCK dialogo(QDir(carpetaPrograma).filePath(archivo), ClaveRespaldo(archivo, QString()), parent);
    dialogo.lblSolicitud->setText(QString::number(solicitud));
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace talvero
