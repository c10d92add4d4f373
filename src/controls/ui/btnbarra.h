// BtnBarra: the record toolbar along the bottom of the catalog and document windows. Twelve
// buttons (Alta, Baja, Cambio, Inicio, aNt, Sig, Fin, buscaR, Otro, Grabar, and Salir or
// Cancelar in the last place); the bar holds no record and runs no query. The window enables
// the buttons through the up... properties, swaps Salir for Cancelar with viCANCELAR, picks the
// button focused on entry with btnDEFAULT, and handles the events below (a press, the button's
// letter key, a mouse press, Esc).
//
// While the focus is in the bar the status bar shows "PARA SALIR OPRIMA LA TECLA <ESC>."
// (through StatusHint, which the main window shows).
#pragma once

#include "controls/recordbar.h"

#include <QWidget>
#include <array>

namespace talvero {

class PropertyBag;
class chameleonButton;

class BtnBarra : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool upALTA READ upALTA WRITE setUpALTA)
    Q_PROPERTY(bool upBAJA READ upBAJA WRITE setUpBAJA)
    Q_PROPERTY(bool upCAMBIO READ upCAMBIO WRITE setUpCAMBIO)
    Q_PROPERTY(bool upINICIO READ upINICIO WRITE setUpINICIO)
    Q_PROPERTY(bool upFIN READ upFIN WRITE setUpFIN)
    Q_PROPERTY(bool upANTERIOR READ upANTERIOR WRITE setUpANTERIOR)
    Q_PROPERTY(bool upSIGUIENTE READ upSIGUIENTE WRITE setUpSIGUIENTE)
    Q_PROPERTY(bool upBUSCAR READ upBUSCAR WRITE setUpBUSCAR)
    Q_PROPERTY(bool upOTRO READ upOTRO WRITE setUpOTRO)
    Q_PROPERTY(bool upGUARDAR READ upGUARDAR WRITE setUpGUARDAR)
    Q_PROPERTY(bool upCERRAR READ upCERRAR WRITE setUpCERRAR)
    Q_PROPERTY(bool viCANCELAR READ viCANCELAR WRITE setViCANCELAR)
    Q_PROPERTY(bool viCERRAR READ viCERRAR WRITE setViCERRAR)
    Q_PROPERTY(int btnDEFAULT READ btnDEFAULT WRITE setBtnDEFAULT)

public:
    explicit BtnBarra(QWidget* parent = nullptr);
    // Shown or hidden with its buttons' access keys.
    void setVisible(bool visible) override;

    // Each up... property enables its button; a read gives the value written, not the
    // button's current state (viCANCELAR also enables Grabar without touching upGUARDAR).
    bool upALTA() const { return up_[barra::Alta]; }
    void setUpALTA(bool on) { setUp(barra::Alta, on); }
    bool upBAJA() const { return up_[barra::Baja]; }
    void setUpBAJA(bool on) { setUp(barra::Baja, on); }
    bool upCAMBIO() const { return up_[barra::Cambio]; }
    void setUpCAMBIO(bool on) { setUp(barra::Cambio, on); }
    bool upINICIO() const { return up_[barra::Inicio]; }
    void setUpINICIO(bool on) { setUp(barra::Inicio, on); }
    bool upFIN() const { return up_[barra::Fin]; }
    void setUpFIN(bool on) { setUp(barra::Fin, on); }
    bool upANTERIOR() const { return up_[barra::Anterior]; }
    void setUpANTERIOR(bool on) { setUp(barra::Anterior, on); }
    bool upSIGUIENTE() const { return up_[barra::Siguiente]; }
    void setUpSIGUIENTE(bool on) { setUp(barra::Siguiente, on); }
    bool upBUSCAR() const { return up_[barra::Localizar]; }
    void setUpBUSCAR(bool on) { setUp(barra::Localizar, on); }
    bool upOTRO() const { return up_[barra::Otro]; }
    void setUpOTRO(bool on) { setUp(barra::Otro, on); }
    bool upGUARDAR() const { return up_[barra::Guardar]; }
    void setUpGUARDAR(bool on) { setUp(barra::Guardar, on); }
    bool upCERRAR() const { return up_[barra::Cerrar]; }
    void setUpCERRAR(bool on) { setUp(barra::Cerrar, on); }

    // True shows Cancelar in Salir's place and enables Grabar.
    bool viCANCELAR() const { return viCANCELAR_; }
    void setViCANCELAR(bool on);
    // True shows Salir and hides Cancelar; also decides what the L key raises.
    bool viCERRAR() const { return viCERRAR_; }
    void setViCERRAR(bool on);
    // The button focused when the bar is entered (1 Alta ... 10 Grabar, 11 Grabar or Salir,
    // 12 Cancelar); writing it runs the entry at once.
    int btnDEFAULT() const { return btnDEFAULT_; }
    void setBtnDEFAULT(int button);

    // The window gives the bar the focus: the first button that can take it gets it, and the
    // entry moves it on to btnDEFAULT.
    void SetFocus();

    // The window's stored settings: values equal to their defaults are not stored; on loading
    // the up... values are applied, viCANCELAR, viCERRAR and btnDEFAULT only remembered.
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    chameleonButton* boton(barra::Boton b) const { return buttons_[b]; }

    QSize sizeHint() const override;

signals:
    void btnALTAClick();
    void btnALTAKeyDown(); // declared by the original bar, never raised
    void btnANTERIORClick();
    void btnBAJAClick();
    void btnCambioClick();
    void btnCERRARClick();
    void btnFINClick();
    void btnGUARDARClick();
    void btnINICIOClick();
    void btnLOCALIZARClick();
    void btnOTROClick();
    void btnSIGUIENTEClick();
    // The focus came into the bar through a mouse press on one of its buttons.
    void EntradaConMouse();
    void btnCANCELARClick();
    void MouseDown(int Button, int Shift, float X, float Y); // of the bar itself: never raised
    void btnALTAMouseDown(int Button, int Shift, float X, float Y);
    void btnANTERIORMouseDown(int Button, int Shift, float X, float Y);
    void btnBAJAMouseDown(int Button, int Shift, float X, float Y);
    void btnCAMBIOMouseDown(int Button, int Shift, float X, float Y);
    void btnFINMouseDown(int Button, int Shift, float X, float Y);
    void btnGUARDARMouseDown(int Button, int Shift, float X, float Y);
    void btnINICIOMouseDown(int Button, int Shift, float X, float Y);
    void btnLOCALIZARMouseDown(int Button, int Shift, float X, float Y);
    void btnOTROMouseDown(int Button, int Shift, float X, float Y);
    void btnSIGUIENTEMouseDown(int Button, int Shift, float X, float Y);
    void btncerrarMouseDown(int Button, int Shift, float X, float Y);
    void btnCANCELARMouseDown(int Button, int Shift, float X, float Y);
    // Esc on any button, or any key that reaches the bar itself; a handler may set KeyCode to 0.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    // The focus entered or left the bar (within its window).
    void GotFocus();
    void LostFocus();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUp(barra::Boton b, bool on);
    void buildButton(barra::Boton b);
    void onFocusChanged(QWidget* old, QWidget* now);
    void focusEntry();
    void raiseClick(barra::Boton b);
    void onButtonKeyDown(int& keyCode, int& shift);

    std::array<chameleonButton*, barra::kBotones> buttons_{};
    std::array<bool, barra::kBotones> up_{};
    bool viCANCELAR_ = false;
    bool viCERRAR_ = true;
    int btnDEFAULT_ = 9;
    bool enteredByMouse_ = false;
    bool focusInside_ = false;
};

} // namespace talvero
