// SCuadroCot, "Cuadro de COTIZACIONES" (menu option Compras3): chooses a quotation group by
// purchasing consecutive and group, shows its request and rows, and prints its comparison table
// after the dialog SCuadroCot1 has asked who prepared it, who authorised it and its
// observations. The three carrier labels hold what the dialog hands to the print.
//
// SCuadroCot1: the modal dialog of the signatures; it keeps the authorisers in the purchasing
// staff table.
#pragma once

#include "purchasing/cuadrocot.h"

#include <QDialog>
#include <QWidget>
#include <optional>

class QLabel;
class QRadioButton;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class SCuadroCot : public QWidget {
    Q_OBJECT

public:
    explicit SCuadroCot(QWidget* parent = nullptr);

    void LimpiaPantalla();
    // Leaving the group box: loads the group.
    void txtGRUPO_LostFocus();
    // The print button: the dialog, then the table and its marks. The dialog is shown by a
    // function the tests may replace (it answers true when the dialog was accepted).
    void btnIMPRIMIR_Click();
    std::function<bool(SCuadroCot&)> muestraDialogo;
    const CuadroCotizaciones::Grupo& grupo() const { return grupo_; }
    QSize sizeHint() const override { return {920, 560}; }

    sText* txtConsecutivo;
    sText* txtGRUPO;
    QLabel* lblFechaELAB;
    QLabel* lblFolioSol;
    QLabel* lblFechaSol;
    QLabel* lblDireccion;
    QLabel* lblDepartamento;
    QLabel* lblUsoEn;
    QRadioButton* Option1[2];
    FlexGrid* FG;
    // Carrier labels, not shown: preparer, authoriser, observations.
    QLabel* lblElaboro;
    QLabel* lblAutorizo;
    QLabel* lblObsCuadro;
    chameleonButton* btnIMPRIMIR;
    chameleonButton* btnOTRO;
    chameleonButton* btnSALIR;

private:
    void muestraGrupo();
    int mensaje(const QString& texto, int estilo, const QString& titulo);

    CuadroCotizaciones::Grupo grupo_;
    int renglonesCargados_ = 0;
    bool cerrando_ = false;
    bool mensajePropio_ = false;
};

class SCuadroCot1 : public QDialog {
    Q_OBJECT

public:
    // The caller whose carrier labels the dialog fills.
    explicit SCuadroCot1(SCuadroCot* cuadro, QWidget* parent = nullptr);

    bool SWCancelar = false;

    // The dialog's routines, as its events call them.
    void Activa();
    void ClavePersonaPerdioFoco();
    bool ValidaElaboro();
    void ClaveAutorizoPerdioFoco();
    bool ValidaAutorizo();
    // The authoriser's name box left without its check (back towards the key): an empty name
    // asks for the key and the name, and the key takes the focus.
    void PersonaAutorizoPerdioFoco();
    void Corregir();
    void Aceptar();
    void Cancelar();

    sText* txtClavePERSONA;
    QLabel* lblPERSONA;
    sText* txtELABORO;
    sText* txtClaveAutorizo;
    QLabel* lblAutorizo;
    sText* txtPersonaAutorizo;
    sText* txtObservaciones;
    chameleonButton* btnACEPTAR;
    chameleonButton* btnCANCELAR;
    chameleonButton* btnCORREGIR;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitaBotones(bool habilitar);
    int mensaje(const QString& texto, int estilo, const QString& titulo);
    void enfoca(QWidget* control);
    // The person's key typed in `caja`, or nullopt with the focus sent back to it when the key
    // is under 1.
    std::optional<qint32> claveTecleada(sText* caja);
    // True when leaving a name box checks nothing: while cancelling or while a message of the
    // dialog's own is up, or when it is left with Esc, which cancels the dialog.
    bool salidaSinRevisar(sText* caja);

    SCuadroCot* cuadro_;
    bool cancelando_ = false;
    bool mensajePropio_ = false;
};

} // namespace talvero
