// frmRequisicionesNueva: the window "REQUISICIONES de ALMACEN" (menu Inventario5, SolMat4).
// The two warehouse requisition windows ("REQUISICIONES de ALMACEN"): frmREQUISICIONES, the
// classic one (entries and exits, the warehouse desk's hand-over), and frmRequisicionesNueva,
// the newer one (exits only, with the stock of every warehouse beside the lines). Both are one
// document window (controls/ui/ventanadocumento.h) built from their row of the table of
// differences (the stock windows' shared pieces are inventory/ui/ventanaalmacen.h); every rule
// lives in Requisicion (inventory/requisicion.h), to which each event
// is forwarded under the name of the routine it runs.
//
// The menu keys Inventario5 and SolMat4 open one or the other by company name (the dispatcher's
// table); SolMat4 sets UsuarioComun once the window shows (capture only: no processing).
#pragma once

#include "inventory/requisicion.h"
#include "inventory/ui/ventanaalmacen.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace talvero {

class VentanaRequisiciones : public VentanaAlmacenDe<Requisicion> {
    Q_OBJECT
    Q_PROPERTY(bool UsuarioComun READ usuarioComun WRITE setUsuarioComun)

public:
    VentanaRequisiciones(const VarianteRequisicion& variante, QWidget* parent = nullptr);
    ~VentanaRequisiciones() override;

    bool usuarioComun() const { return logica_->UsuarioComun; }
    void setUsuarioComun(bool comun) { logica_->setUsuarioComun(comun); }

    // The controls, named as the logic names them.
    QList<sText*> stxtCES;  // by index 0, 1, 2, 3, 6, 7 (the others null)
    QList<QLabel*> slblCES; // 0, 1, 2
    QRadioButton* OptEntradas = nullptr;
    QRadioButton* OptSalidas = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    sText* txtCuentaMAYOR = nullptr;
    QList<QLineEdit*> txtCentrodeCostos;
    sText* txtReferencia = nullptr;
    sText* txtOrdenCompra = nullptr;
    QCheckBox* ChReqNoProcesadas = nullptr;
    QLabel* MensajeALTA = nullptr;
    QLabel* MensajeACTUALIZADA = nullptr;
    QLabel* MensajeBAJA = nullptr;

    QSize sizeHint() const override { return {1180, 660}; }

    // ---- VentanaRequisicion ----
    int CreaCajasCentroCosto(const QString& mascara) override;
    void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) override;

protected:
    bool AlCargar() override;
    bool AlCerrar() override { return logica_->PuedeCerrar(); }

    void RejillaRecibeFoco() override { logica_->RejillaRecibeFoco(); }
    void RejillaPierdeFoco() override { logica_->RejillaPierdeFoco(); }
    void FinDeEdicion() override { logica_->TerminoEdicion(); }
    void DespuesDeCambiarCelda(int renglonAnterior, int columnaAnterior, int renglon, int columna) override
    {
        logica_->ColumnaDejada(renglonAnterior, columnaAnterior, renglon, columna);
    }

private:
    void construye(const VarianteRequisicion& variante);
    void conecta();
    void conectaCentroCosto(QLineEdit* caja, int indice);
};

class frmREQUISICIONES : public VentanaRequisiciones {
    Q_OBJECT
public:
    explicit frmREQUISICIONES(QWidget* parent = nullptr);
    // The warehouse desk's hand-over of an authorised warehouse request.
    void CargaSolAlmacen(qint32 folio) { Logica().CargaSolAlmacen(folio); }
};

class frmRequisicionesNueva : public VentanaRequisiciones {
    Q_OBJECT
public:
    explicit frmRequisicionesNueva(QWidget* parent = nullptr);
};

} // namespace talvero
