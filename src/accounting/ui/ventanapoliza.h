// The posting window: the one frame of the eight Cont_* windows. It holds the entry type with its
// name from the accounting product (REGISTRO 'TPOL1'), the first entry number, the concept, the
// user's accounting number and the date range, a tool bar with "Nuevo", "Generar" and "Salir",
// and the progress label of the release of purchase orders. "Generar" hands the boxes to the
// journal-entry writer (accounting/polizas.h) with the window's row of the posting table. A
// window with controls of its own (Cont_GenPoliza, Cont_PolizaRO) adds them as rows of its own
// and their values to the run; the other six are this frame alone:
//
//     new VentanaPoliza(QStringLiteral("Cont_PolizaCompromiso"));
#pragma once

#include "accounting/polizas.h"
#include "controls/ui/nuevacaja.h"

#include <QWidget>

class QAction;
class QGridLayout;
class QLabel;
class QLayout;
class QToolBar;

namespace talvero {

class sText;

class VentanaPoliza : public QWidget {
    Q_OBJECT

public:
    explicit VentanaPoliza(const QString& ventana, QWidget* parent = nullptr);

    // The controls, named as the windows name them.
    QLabel* Encabezado1 = nullptr;
    QToolBar* Barra = nullptr;
    QAction* herramientaNuevo = nullptr;
    QAction* herramientaGenerar = nullptr;
    QAction* herramientaSalir = nullptr;
    sText* txtTipo = nullptr;
    QLabel* lblTipo = nullptr;
    sText* txtNUMERO = nullptr;
    sText* txtConcepto = nullptr;
    sText* txtUsuario = nullptr;
    sText* txtFechaINI = nullptr;
    sText* txtFechaFIN = nullptr;
    QLabel* lblMensajeDes = nullptr;

    // The reset: both dates today, the user's accounting number, number and concept empty (the
    // type stays).
    virtual void Nuevo();
    // The tool "Generar": runs the window's posting with its boxes; the window resets after a
    // run that ended normally, and a refused check puts the focus on its box.
    Polizas::ResultadoPoliza Generar();
    const Polizas::ResultadoPoliza& UltimoResultado() const { return resultado_; }

protected:
    // The posting "Generar" runs now (Cont_GenPoliza chooses by its options).
    virtual const Polizas::DefinicionPoliza& DefinicionActual() const;
    // Adds the values of the window's own controls.
    virtual void CompletaEntrada(Polizas::EntradaPoliza& /*entrada*/) const {}

    // Rows of the window's own controls under the common boxes: a caption and its control in
    // the boxes' columns, or a row across both.
    void AgregaFilaPropia(const QString& titulo, QWidget* control);
    void AgregaFilaPropia(QLayout* fila);
    // The box of a number the posting starts from or posts alone (an entry's, a receipt's
    // folio): nine digits.
    static FormaCaja FormaNumero(const QString& pista);
    const QString& ventana() const { return ventana_; }

    void showEvent(QShowEvent* event) override;

private:
    void tipoModificado();

    QString ventana_;
    QGridLayout* campos_ = nullptr;
    int filaPropia_ = 0;
    Polizas::ResultadoPoliza resultado_;
    bool cargada_ = false;
};

} // namespace talvero
