// The warehouse's two movement windows: frmOtrasEntradasSalidas ("Otras Entradas/Salidas", menu
// key Inventario7) and frmDEVREQUISICIONES ("DEVOLUCIÓN de REQUISICIONES al ALMACEN", menu key
// Inventario6). Both are one document window (controls/ui/ventanadocumento.h) built from their
// row of the table of differences; every rule lives in MovimientoAlmacen
// (inventory/movimientoalmacen.h), to which each event is forwarded under the name of the
// routine it runs.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "inventory/movimientoalmacen.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvero {

class sText;

class VentanaMovimientoAlmacen : public VentanaDocumento, public VentanaRequisicion {
    Q_OBJECT
public:
    VentanaMovimientoAlmacen(const VarianteMovimiento& variante, QWidget* parent = nullptr);
    ~VentanaMovimientoAlmacen() override;

    MovimientoAlmacen& Logica() { return *logica_; }

    QList<sText*> stxtCES; // by index 0, 1, 2, 3, 6, 7 (the others null)
    QRadioButton* opcENTRADA = nullptr;
    QRadioButton* opcSALIDA = nullptr;
    sText* txtFolREQUISICION = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QPushButton* btnPROCESAR = nullptr;
    FlexGrid* FgALMACEN = nullptr;

    QSize sizeHint() const override { return {1120, 620}; }

    // ---- VentanaRequisicion ----
    int CreaCajasCentroCosto(const QString&) override { return 1; }
    QString Localiza(const LocalizarCampos& campos) override;
    void MuestraExistencias(const QList<QStringList>& renglones) override;
    void CambiaFechaProceso() override;
    void FiltraCatalogo(const QString&, const QString&, const QVariantList&) override {}
    void AplicaBarra(const EstadoBarra& barra) override { VentanaDocumento::AplicaBarra(barra); }
    void FocoABarra() override { VentanaDocumento::FocoABarra(); }
    void FocoARejilla() override { VentanaDocumento::FocoARejilla(); }
    void Pista(const QString& texto) override { VentanaDocumento::Pista(texto); }
    void Cierra() override { VentanaDocumento::Cierra(); }
    void Ocupado(bool ocupado) override { VentanaDocumento::Ocupado(ocupado); }

protected:
    bool AlCargar() override;
    void AlActivar() override { logica_->Activa(); }
    void AlDescargar() override { logica_->Descarga(); }

    void Alta() override { logica_->btnALTAClick(); }
    void Baja() override { logica_->btnBAJAClick(); }
    void Inicio() override { logica_->btnINICIOClick(); }
    void Anterior() override { logica_->btnANTERIORClick(); }
    void Siguiente() override { logica_->btnSIGUIENTEClick(); }
    void Fin() override { logica_->btnFINClick(); }
    void Otro() override { logica_->btnOTROClick(); }
    void Guardar() override { logica_->btnGUARDARClick(); }
    // Cancelar stands where Cerrar stood while a document is being changed.
    void Cerrar() override;

    void RejillaRecibeFoco() override;
    void RejillaPierdeFoco() override;
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override;
    void AntesDeEditar(int r, int c, bool& cancelar) override { logica_->AntesDeEditar(r, c, cancelar); }
    void ValidaEdicion(int r, int c, bool& cancelar) override { logica_->ValidaCelda(r, c, cancelar); }
    void DespuesDeEditar(int r, int c) override { logica_->DespuesDeEditar(r, c); }
    void TeclaEnEdicion(int& tecla) override { logica_->TeclaEnEdicion(tecla); }
    void TeclaEnRejilla(int& tecla) override { logica_->TeclaEnRejilla(tecla); }

private:
    void construye(const VarianteMovimiento& variante);
    void conecta();
    void preparaRejilla();
    sText* caja(const QString& nombre, int largo, const QString& pista, int edicion = 0);

    std::unique_ptr<MovimientoAlmacen> logica_;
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
