// frmProgramadorRespaldos, "Programador de respaldos": the scheduled backup of the company's
// database (admin/programador.h): how often, from which day, at what time, on this workstation.
#pragma once

#include "admin/programador.h"
#include "mainwin/ui/administracion_ui.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;

class frmProgramadorRespaldos : public Administracion::VentanaAdministracion {
    Q_OBJECT
public:
    explicit frmProgramadorRespaldos(QWidget* parent = nullptr);

    static inline const QString kCaption = QStringLiteral("Programador de respaldos");

    QComboBox* cmbProgramarRespaldo = nullptr;
    QLineEdit* stFrecuencia = nullptr;
    QLabel* lblDiasSemanas = nullptr;
    QGroupBox* fmSemanal = nullptr;
    QCheckBox* chDia[7] = {};
    QGroupBox* fmMensual = nullptr;
    QCalendarWidget* Mes = nullptr;
    QLabel* lblFecha = nullptr;
    QDateEdit* stFecha = nullptr;
    QLineEdit* stHora = nullptr;
    QLabel* lblFechayHora = nullptr;
    chameleonButton* Btn_Grabar = nullptr;
    chameleonButton* btnEliminar = nullptr;
    chameleonButton* Btn_Salir = nullptr;

    void LeerProgramacion();
    void Btn_Grabar_Click();
    void btnEliminar_Click();

    // What the timer runs (the program itself) and its folder; tests point them elsewhere.
    QString programa;
    QString carpetaPrograma;

protected:
    void Activada() override;

private:
    void frecuenciaCambiada();
    Programacion programacion() const;
    QString baseDatos() const;

    bool primeraActivacion_ = true;
};

} // namespace talvero
