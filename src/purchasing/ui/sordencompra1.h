// SOrdenCOMPRA1: the modal dialog of a purchase order's folio and additional data, opened by the
// print buttons of SOrdenCOMPRA and SOrdenCOMPRAD just before an order is written (and, for an
// order printed again, when the user wants to change its data). It shows the proposed folio,
// takes the date, the two signature names, who requested, the dependency, the program,
// sub-program and work (F3 looks them up), two requisitions with their units, the commitment
// date, the kind of material and two marks; "Aceptar" checks the date against the process date
// and hands everything back in the caller's OrdenCompra::Dialogo. "Cancelar", Esc in the folio
// box and the close box stop the issue (SWCancelar).
#pragma once

#include "purchasing/ordencompra.h"

#include <QDialog>

class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class sText;

class SOrdenCOMPRA1 : public QDialog {
    Q_OBJECT

public:
    explicit SOrdenCOMPRA1(QWidget* parent = nullptr);

    bool SWesDirecta = false;
    bool SWCancelar = false;
    qint32 Solicitud = 0;

    // What the caller sets before showing it, and reads back after "Aceptar".
    void Prepara(const OrdenCompra::Dialogo& datos);
    OrdenCompra::Dialogo Resultado() const { return resultado_; }

    sText* txtFolioORDEN = nullptr;
    sText* txtFecha = nullptr;
    sText* txtDireccion = nullptr;
    sText* txtAutorizacion = nullptr;
    sText* txtAutoriza = nullptr;
    sText* txtDependencia = nullptr;
    sText* txtClavePrograma = nullptr;
    sText* txtPrograma = nullptr;
    sText* txtClaveSubPrograma = nullptr;
    sText* txtSubPrograma = nullptr;
    sText* txtClaveObra = nullptr;
    sText* txtObra = nullptr;
    sText* txtRequisicion = nullptr;
    sText* txtUnidad = nullptr;
    sText* txtRequisicion1 = nullptr;
    sText* txtUnidad1 = nullptr;
    sText* txtFechaCompromiso = nullptr;
    sText* txtTipoMaterial = nullptr;
    QRadioButton* optLab[2] = {};
    QRadioButton* optCheque[2] = {};
    chameleonButton* btnACEPTAR = nullptr;
    chameleonButton* btnCORREGIR = nullptr;
    chameleonButton* btnCancelar = nullptr;

    void btnACEPTAR_Click();
    void btnCancelar_Click();
    // F3 in the key boxes.
    void BuscaPrograma();
    void BuscaSubPrograma();
    void BuscaObra();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void construyeFolio(QVBoxLayout* todo);
    void construyeDatos(QVBoxLayout* todo);
    void construyeBotones(QVBoxLayout* todo);
    void conecta();
    void llena();
    void folioValidado();
    void nombrePrograma();
    void nombreSubPrograma();
    void nombreObra();
    void busca(const QString& encabezado, const QString& tabla, const QString& descripcion, const QString& clave,
               const QList<std::pair<QString, sText*>>& padres, sText* cajaClave, sText* cajaNombre,
               const QList<sText*>& inferiores);
    void habilitaBotones(bool habilitar);
    // The date of the order against the process date; the text it ends with.
    QString revisaFecha(const QString& texto);

    OrdenCompra::Dialogo resultado_;
    bool activado_ = false;
    bool cerrando_ = false;
};

} // namespace talvero
