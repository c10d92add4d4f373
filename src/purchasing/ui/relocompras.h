// RelOCompras, "Órdenes de Compra" (menu option RepInvfisico8): the released purchase orders
// within a range of release dates and hours, for one supplier and delivery warehouse or all (the
// orders delivered straight to a department only when asked), one row per order with its amount.
// Localizar finds an order of the list by supplier or folio (RelOComprasLocalizar), Imprimir
// prints the list, and a double click (or Enter) on a row reprints that order.
#pragma once

#include "purchasing/seguimientoorden.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

// The search of the list: by supplier key or by order folio.
class RelOComprasLocalizar : public QDialog {
    Q_OBJECT

public:
    explicit RelOComprasLocalizar(QWidget* parent = nullptr);

    QRadioButton* Option1[2] = {};
    sText* stxtFOLIO = nullptr;
    chameleonButton* btnACEPTAR = nullptr;
    chameleonButton* btnCANCELAR = nullptr;

    // What was asked: 1 supplier, 2 folio (0 nothing), and the number.
    int Busqueda = 0;
    qint32 Numero = 0;

    void btnACEPTAR_Click();

private:
    void pinta();
};

class RelOCompras : public QWidget {
    Q_OBJECT

public:
    explicit RelOCompras(QWidget* parent = nullptr);

    QLabel* Encabezado = nullptr;
    sText* txtFechaINI = nullptr;
    sText* txtFechaFIN = nullptr;
    sText* txtHoraINI = nullptr;
    sText* txtHoraFIN = nullptr;
    sText* txtProv = nullptr;
    QLabel* lblNomProv = nullptr;
    sText* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    QCheckBox* chkCargo = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSolicitudes = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* BtnLOCALIZAR = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // The last search asked of the dialog (kept when it is cancelled).
    int lblBUSCAR = 0;
    qint32 lblBUSCARFOLIO = 0;

    void btnPROCESAR_Click();
    void BtnLOCALIZAR_Click();
    void btnIMPRIMIR_Click();
    // Selects the first row of the last search; false (told) when none matches.
    bool BuscaEnLista();
    // Reprints the order of the current row.
    void ReimprimeOrden();
    const QList<SeguimientoOrden::OrdenLiberada>& lista() const { return lista_; }

protected:
private:
    SeguimientoOrden::FiltroLiberadas filtro() const;
    void resalta(int anterior, int nueva);

    QList<SeguimientoOrden::OrdenLiberada> lista_;
    bool llenando_ = false;
};

} // namespace talvero
