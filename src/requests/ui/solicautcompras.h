// The purchasing intake list (SolicAutCOMPRASSub, "Autorización COMPRAS", menu Compras1), its
// purchasing person dialog (SolicAutCOMPRAS1) and its search box (SolicAUTCOMPRASLocalizar).
// An ordinary or urgent request goes on to the quotation-request window; a contract or assigned
// one opens in the request window in purchasing mode. The list also sets the company switch
// that stops the capture of requests.
#pragma once

#include "core/ui/frmautusuariocaja.h"
#include "requests/ui/ventanalistasolicitudes.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace talvero {

class sText;

class SolicAutCOMPRASSub : public VentanaListaSolicitudes {
    Q_OBJECT
public:
    explicit SolicAutCOMPRASSub(QWidget* parent = nullptr);

    void AbreSolicitud() override; // AtiendeSolicitud
    void AtiendeSolicitud() { AbreSolicitud(); }
    void Form_Activate() override;
    void LocalizaFolio();
    // The person dialog for a grid row (F9: any kind of staff; the right button: kind 1).
    void AbreDialogoPersona(int renglon, bool porRaton);
    bool DireccionTieneSubdirecciones(qint32 folio) const;

    chameleonButton* BtnLOCALIZAR = nullptr;
    chameleonButton* cmdSMS = nullptr;
    QGroupBox* fraSMS = nullptr;
    QCheckBox* chkNoPermititSMS = nullptr;
    QPlainTextEdit* txtMensajeNoPermitirSMS = nullptr;
    chameleonButton* cmdGrabarSMS = nullptr;
    QLabel* lblPassword = nullptr;    // "OK" once the purchasing passcode was accepted
    QLabel* lblBUSCAR = nullptr;      // "0" none, "1" purchasing number, "2" request, "3" order
    QLabel* lblBUSCARFOLIO = nullptr; // its folio, "0" none
    int renglonRecordado = 0;

protected:
    bool AntesDeBuscar() override;
    Autorizacion::FiltroLista FiltroActual() const override;
    void ColocaCursor() override;
    QWidget* AnclaGestiones() const override;
    void SinResultados() override;
    void FiltroRechazado(Autorizacion::Falta falta) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abreLocalizar();
    bool omite_ = false;
    int renglonesIniciales_ = 1;
};

// The purchasing person dialog: the purchasing passcode (once per opening of the list), then the
// person by key, new or with a corrected name, written into the request.
class SolicAutCOMPRAS1 : public FrmAutUsuarioCaja {
    Q_OBJECT
public:
    // `lista` is the purchasing list whose passcode mark the dialog reads and sets.
    SolicAutCOMPRAS1(SolicAutCOMPRASSub* lista, QWidget* parent = nullptr);

    QLabel* lblSolicitud = nullptr;
    sText* txtClavePERSONA = nullptr;
    QLabel* lblPERSONA = nullptr;
    QLineEdit* txtPERSONA = nullptr;
    QPushButton* btnCORREGIR = nullptr;

    void Aceptar();

protected:
    void ClaveAceptada() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void dejaClave();
    void dejaNombre();
    void muestraNombre(const QString& nombre);
    SolicAutCOMPRASSub* lista_;
    bool omiteClave_ = false;
};

// The search box of "Localizar REGISTRO".
class SolicAUTCOMPRASLocalizar : public QDialog {
    Q_OBJECT
public:
    SolicAUTCOMPRASLocalizar(SolicAutCOMPRASSub* lista, QWidget* parent = nullptr);

    QRadioButton* Option1[3] = {};
    sText* stxtFOLIO = nullptr;
    QPushButton* btnACEPTAR = nullptr;
    QPushButton* btnCANCELAR = nullptr;

    void Aceptar();

private:
    void elige(int opcion);
    SolicAutCOMPRASSub* lista_;
};

} // namespace talvero
