// frmUbicaciones: the window "Mantenimiento a Tipos de UBICACIONES" (menu Activo_Ubicaciones).
// The asset register's grid catalog windows: the groups (frmActivo_Grupo, menu Act2) with a
// button (or a double click on a row) to the sub-groups of the group under the cursor
// (frmActivo_SubGrupo, which shows the group above its grid), and the locations
// (frmUbicaciones, menu Activo_Ubicaciones). Each is the one grid-catalog window built with its
// definition (assets/catalogos_activos.h). The group window hides while its sub-groups are
// open; closing the sub-group window any way shows it again.
#pragma once

#include "assets/catalogos_activos.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace talvero {

class frmActivo_SubGrupo;

class frmActivo_Grupo : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmActivo_Grupo(QWidget* parent = nullptr);
    // Opens the sub-groups of the current row (a row not yet written opens nothing).
    void AbreSubGrupos();
    QPushButton* btnSubGrupos = nullptr;

protected:
    void colocaExtras(int x0, int yArriba, int yCuenta) override;
};

class frmActivo_SubGrupo : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmActivo_SubGrupo(QWidget* parent = nullptr);
    // The owning group; lists its sub-groups afresh.
    void lee_LINEA(int grupo, const QString& descripcion);
    // The group window to show again when this one closes.
    void FijaVentanaGrupo(QWidget* grupo) { grupo_ = grupo; }
    QLabel* lblGrupo = nullptr;
    QLabel* lblDescripcion = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void colocaExtras(int x0, int yArriba, int yCuenta) override;

private:
    QPointer<QWidget> grupo_;
    bool listado_ = false;
};

class frmUbicaciones : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmUbicaciones(QWidget* parent = nullptr) : VentanaCatalogoRejilla(CatalogosActivos::Ubicaciones(), parent)
    {
    }
};

} // namespace talvero
