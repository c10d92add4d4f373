// CorvifrmObrasXContratoPagar: the window "OBRAS POR CONTRATO - Anticipo y Estimaciones" (menu OBRCONTRATOPAG).
// CorvifrmObrasXContratoCambio: the window "OBRAS POR CONTRATO - Cambios" (menu OBRCONTRATOCAM).
// The three works windows: the registration of a contract (CorvifrmObrasXContrato), its
// advances and estimates (CorvifrmObrasXContratoPagar) and its changes
// (CorvifrmObrasXContratoCambio). Every rule is the logic's (contracts/obras_ventanas.h): a
// window lays its controls out under the logic's names, copies them into the logic's `pantalla`
// before an event, runs the step and shows `pantalla` again, moving the focus where the step
// says. The contract frame, the budget panel "Control Presupuestal", the frame "Información:"
// and the toolbar are built once here for the three.
#pragma once

#include "contracts/obras_ventanas.h"
#include "controls/ui/ventanapaso.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace talvero {

class BtnBarra;
class sText;

class VentanaObraUi : public VentanaPaso {
    Q_OBJECT
public:
    sText* txtFolio = nullptr;
    std::array<sText*, 26> txtDato{};
    std::array<sText*, 8> txtCCosto{};
    QLabel *lblCuenta = nullptr, *lblCCosto = nullptr, *LblCuentaSupervision = nullptr, *LblCcostoSupervision = nullptr;
    std::array<QLabel*, 6> lblPanel{}; // by Obras::PanelEtiqueta
    QLabel *lblUltimaReprogramacion = nullptr, *lblUltimaAmpliacion = nullptr, *lblUltimaReduccion = nullptr,
           *lblUltimaEstimacion = nullptr;
    QLabel* lblProceso = nullptr;
    QLabel* lblFolioInterno = nullptr;
    BtnBarra* Barra = nullptr;

    // The control a focus name of the logic stands for (null for none).
    QWidget* Control(const QString& nombre) const;

protected:
    VentanaObraUi(Obras::VentanaObra& logica, QWidget* parent);

    // Builds the contract frame, the panel, the information frame and the toolbar; `movimiento`
    // (null for the registration) is the movement frame the window puts between them.
    void construye(QWidget* movimiento);
    // The toolbar's Alta, Otro, Guardar, Baja and the four browsing buttons to the logic's steps.
    template <class Logica> void conectaBarra(Logica& logica);
    void lee() override;
    void muestra() override;
    // The window's answers to its boxes: a box left or confirmed, a box entered.
    virtual void aceptaDato(int, bool&) {}
    virtual void entraADato(int) {}
    virtual void aceptaCCosto(int, bool&) {}
    virtual void cambioFolio() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // A box of the movement frame with its caption, placed in `rejilla` at the row given.
    sText* cajaMovimiento(int i, const QString& titulo, int largo, QGridLayout* rejilla, int fila, int columna = 0);
    QGroupBox* marcoPanel_ = nullptr;
    bool sincronizando_ = false;

private:
    void creaCajas();
    QGroupBox* construyeContrato();
    void construyePanel();
    QGroupBox* construyeInformacion();
    void conectaCajas();
    static void ajusta(QGridLayout* rejilla);
    sText* nuevaCaja(const QString& nombre, int largo);
    // Boxes 12, 13, 18 and 19: the later segments of the two accounts.
    static bool esSegmentoSiguiente(int i);
    // The segment control of one code from its first box cajas[primera]: the boxes of the
    // following levels made by it and kept at their numbers, named after `nombre`.
    template <std::size_t N>
    void segmentoCajas(std::array<sText*, N>& cajas, int primera, const QList<int>& niveles, const QString& nombre);
    Obras::VentanaObra& logica_;
};

// "OBRAS POR CONTRATO - Registro de contratos" (menu OBRCONTRATO).
class CorvifrmObrasXContrato : public VentanaObraUi {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContrato(QWidget* parent = nullptr);
    Obras::RegistroObra& Logica() { return logica_; }
    QComboBox* cboTipo = nullptr;
    QComboBox* cboFondo = nullptr;
    QSize sizeHint() const override { return {1020, 580}; }

protected:
    void abre() override;
    void lee() override;
    void muestra() override;
    void aceptaDato(int i, bool& cancelar) override;
    void entraADato(int i) override;
    void aceptaCCosto(int i, bool& cancelar) override;
    void cambioFolio() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Obras::RegistroObra logica_;
};

// The advances and the changes windows: the contract found by its folio or its number, and the
// movement's amount (box 25) left; each window answers its own box of the movement frame.
class VentanaMovimientoObraUi : public VentanaObraUi {
    Q_OBJECT
protected:
    VentanaMovimientoObraUi(Obras::MovimientoObra& logica, QWidget* parent);

    void abre() override;
    void aceptaDato(int i, bool& cancelar) override;
    void cambioFolio() override;
    // A box of the movement frame left, other than the amount.
    virtual void aceptaMovimiento(int i) = 0;

private:
    Obras::MovimientoObra& movimiento_;
};

// "OBRAS POR CONTRATO - Anticipo y Estimaciones" (menu OBRCONTRATOPAG).
class CorvifrmObrasXContratoPagar : public VentanaMovimientoObraUi {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContratoPagar(QWidget* parent = nullptr);
    Obras::PagoObra& Logica() { return logica_; }
    QSize sizeHint() const override { return {1020, 650}; }

protected:
    void aceptaMovimiento(int i) override;

private:
    Obras::PagoObra logica_;
};

// "OBRAS POR CONTRATO - Cambios" (menu OBRCONTRATOCAM).
class CorvifrmObrasXContratoCambio : public VentanaMovimientoObraUi {
    Q_OBJECT
public:
    explicit CorvifrmObrasXContratoCambio(QWidget* parent = nullptr);
    Obras::CambioObra& Logica() { return logica_; }
    std::array<QCheckBox*, 3> CheckTipoCambio{};
    QSize sizeHint() const override { return {1020, 650}; }

protected:
    void lee() override;
    void muestra() override;
    void aceptaMovimiento(int i) override;

private:
    Obras::CambioObra logica_;
};

} // namespace talvero
