// frmActualizacionBD ("Actualizando base de datos..."): the progress of the database update.
#pragma once

#include "core/sesion/actualizacion.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace talvero {

class frmActualizacionBD : public QDialog, public AvanceActualizacion {
    Q_OBJECT
public:
    explicit frmActualizacionBD(QWidget* parent = nullptr);

    void inicia() override;
    void progreso(int valor) override;
    void tabla(const QString& nombre) override;
    void verificando(bool visible) override;
    void termina() override;

private:
    QProgressBar* ProgressBar1;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* lblNombreTabla;
    QLabel* lblMsgVerificando;
};

} // namespace talvero
