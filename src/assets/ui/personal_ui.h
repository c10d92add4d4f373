// The custodians' windows: the catalog frmActivo_Personal (menu Act1) with the key, name,
// directorate and department of one employee over the list of the active ones, and its printout
// frmActivo_PersonalImp (opened by name from the catalog's print button), the printout pattern's
// window without key list, filtered by directorate and department or by their absence. The
// rules are assets/personal.h.
#pragma once

#include "assets/personal.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmActivo_Personal : public QWidget {
    Q_OBJECT
public:
    explicit frmActivo_Personal(QWidget* parent = nullptr);

    sText* txtClave = nullptr;
    sText* txtNombre = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    FlexGrid* FG = nullptr;
    chameleonButton* btnGrabar = nullptr;
    chameleonButton* btnMODIFICAR = nullptr;
    chameleonButton* btnBorrar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    // Fills the list of the active employees.
    void CargaPersonal();
    // Shows an employee: name, directorate and department, the list on its row.
    void CargaEmpleado(qint32 clave);
    bool Cargado() const { return cargado_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void conecta();
    void entraClave();
    void cambioDireccion();
    void filtraDepartamento();
    void graba();
    void modifica();
    void daDeBaja();
    void limpiaCajas();
    void habilitaLiga(bool si);
    qint32 clave() const;
    bool cargado_ = false;
    bool sinEventos_ = false;
    QString claveEntrada_; // the key the last entry looked up (Enter, then leaving, looks once)
};

class frmActivo_PersonalImp : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmActivo_PersonalImp(QWidget* parent = nullptr);

    QCheckBox* chkDireccion = nullptr;
    QCheckBox* chkDepartamento = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;

    // The choices on the window as the printout's filter.
    PersonalActivos::FiltroImpresion Filtro() const;

protected:
    void AlImprimir() override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace talvero
