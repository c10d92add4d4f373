// SQLServer, "Respaldar/Restaurar/Eliminar base de datos": backs up, restores and deletes the
// databases of the company's server. The work is SQLServer's (admin/respaldo.h); the window
// reads the boxes, asks and tells.
#pragma once

#include "admin/respaldo.h"
#include "mainwin/ui/administracion_ui.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace talvero {

class chameleonButton;

class frmSQLServer : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmSQLServer(QWidget* parent = nullptr);

    static inline const QString kCaption = QStringLiteral("Respaldar/Restaurar/Eliminar base de datos");

    QRadioButton* optRespaldar = nullptr;
    QRadioButton* optRestaurar = nullptr;
    QRadioButton* optEliminar = nullptr;
    QLabel* lblBaseDeDatos = nullptr;
    QComboBox* stBaseDeDatos = nullptr;
    QLineEdit* stBaseDeDatosNueva = nullptr;
    QLabel* slblAccion = nullptr;
    QLineEdit* stDestino = nullptr;
    chameleonButton* cbExaminar = nullptr;
    QLabel* lblDatos = nullptr;
    QLineEdit* stDatos = nullptr;
    QCheckBox* chkReemplazar = nullptr;
    QLabel* slblRespaldo = nullptr;
    QLabel* lblPrecaucion = nullptr;
    QProgressBar* pgbProgreso = nullptr;
    chameleonButton* sbRespaldar = nullptr;
    chameleonButton* sbRestaurar = nullptr;
    chameleonButton* sbEliminar = nullptr;
    chameleonButton* sbSalir = nullptr;
    chameleonButton* imgHelp = nullptr;

    SQLServer servidor;

    // The modes of the option buttons.
    void Modo(int accion);
    void sbRespaldar_Click();
    void sbRestaurar_Click();
    void sbEliminar_Click();
    // The help: the three actions and the caution, under "Ayuda acerca de " and the caption.
    void imgHelp_Click();

protected:
    void Activada() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* construyeCampos();
    QHBoxLayout* construyeBotones();
    void ponAyudasYOrden();
    void conecta();
    void cargaLista();
    void eligeBase();
    void destinoCambiado();
    void nuevaCambiada();
    void cbExaminar_Click();

    bool listaCargada_ = false;
    bool primeraActivacion_ = true;
};

} // namespace talvero
