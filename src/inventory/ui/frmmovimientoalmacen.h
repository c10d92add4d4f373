// frmOtrasEntradasSalidas: the window "Otras Entradas/Salidas" (menu Inventario7).
// frmDEVREQUISICIONES: the window "DEVOLUCIÓN de REQUISICIONES al ALMACEN" (menu Inventario6).
// The warehouse's two movement windows: frmOtrasEntradasSalidas ("Otras Entradas/Salidas", menu
// key Inventario7) and frmDEVREQUISICIONES ("DEVOLUCIÓN de REQUISICIONES al ALMACEN", menu key
// Inventario6). Both are one document window (controls/ui/ventanadocumento.h) built from their
// row of the table of differences (the stock windows' shared pieces are inventory/ui/ventanaalmacen.h);
// every rule lives in MovimientoAlmacen
// (inventory/movimientoalmacen.h), to which each event is forwarded under the name of the
// routine it runs.
#pragma once

#include "inventory/movimientoalmacen.h"
#include "inventory/ui/ventanaalmacen.h"

#include <memory>

class QRadioButton;

namespace talvero {

class VentanaMovimientoAlmacen : public VentanaAlmacenDe<MovimientoAlmacen> {
    Q_OBJECT
public:
    VentanaMovimientoAlmacen(const VarianteMovimiento& variante, QWidget* parent = nullptr);
    ~VentanaMovimientoAlmacen() override;

    QList<sText*> stxtCES; // by index 0, 1, 2, 3, 6, 7 (the others null)
    QRadioButton* opcENTRADA = nullptr;
    QRadioButton* opcSALIDA = nullptr;
    sText* txtFolREQUISICION = nullptr;

    QSize sizeHint() const override { return {1120, 620}; }

    // ---- VentanaRequisicion ----
    int CreaCajasCentroCosto(const QString&) override { return 1; }
    void FiltraCatalogo(const QString&, const QString&, const QVariantList&) override {}

protected:
    bool AlCargar() override;
    void RejillaRecibeFoco() override;
    void RejillaPierdeFoco() override;
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override;

private:
    void construye(const VarianteMovimiento& variante);
    void conecta();
    void preparaRejilla();
};

class frmOtrasEntradasSalidas : public VentanaMovimientoAlmacen {
    Q_OBJECT
public:
    explicit frmOtrasEntradasSalidas(QWidget* parent = nullptr);
};

class frmDEVREQUISICIONES : public VentanaMovimientoAlmacen {
    Q_OBJECT
public:
    explicit frmDEVREQUISICIONES(QWidget* parent = nullptr);
};

} // namespace talvero
