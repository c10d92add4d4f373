// CapInvFisico, "Captura de INVENTARIO FISICO": the physical count of a warehouse. A count is
// a header (folio typed by the user, count date, warehouse, observations) and its lines
// (product, theoretical stock at the count date, physical count, unit cost); it changes no
// stock. Counts are captured, corrected, cancelled ('B') and printed here; DiferenciasInvFisico
// and AjustesInvFisico take them on. An applied or cancelled count is read-only; a new count
// never takes the place of a stored one (the document engine moves it to the next free
// folio); printing writes nothing.
#pragma once

#include "inventory/inventariofisico.h"
#include "inventory/ui/ventanainventario.h"

#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace talvero {
class BtnBarra;
class FlexGrid;
class cCuerpoDetalle;
class chameleonButton;
} // namespace talvero

namespace talvero::Inventario {

class CapInvFisico : public VentanaInventario {
    Q_OBJECT
public:
    explicit CapInvFisico(QWidget* parent = nullptr);
    ~CapInvFisico() override;

    // Grid columns.
    enum Columna { Clave, Descripcion, Teorica, Fisica, Costo };

    QLineEdit* txtFolio = nullptr;
    CajaFecha* txtFecha = nullptr;
    QLineEdit* txtAlmacen = nullptr;
    QLabel* slblALM_Descripcion = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    QLabel* lblAlta = nullptr;
    QLabel* lblActualizada = nullptr;
    QLabel* lblBaja = nullptr;
    QLabel* lblRenglones = nullptr;
    FlexGrid* FG = nullptr;
    BtnBarra* BtnBarra1 = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    std::unique_ptr<cCuerpoDetalle> Documento;

    // The actions of the toolbar and the window, callable by the tests as by the user.
    void Guardar();
    void CamposADocumento(const Conteo& conteo);
    void RenglonesADocumento(const Conteo& conteo);
    void Baja();
    void Cancelar();
    void Alta(bool limpiaFolio);
    void Navega(int boton);
    void Imprimir();
    void SaleFolio();
    bool SaleAlmacen();
    // The grid entered: the folio, the date and the warehouse first.
    void ValidaCampos();
    // The product typed on a line (the edit's validation): false when refused.
    bool ValidaProducto(int renglon, const QString& tecleado);
    bool ValidaFisica(int renglon, const QString& tecleado);
    void EliminaRenglon(int renglon);
    // The count as its status leaves it: read-only for 'A' (applied) and 'B' (cancelled).
    void BloqueaDocumento(const QString& estatus);
    int renglones() const { return n_; }
    bool soloLectura() const { return soloLectura_; }

protected:
    void Activada() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QGridLayout* construyeEncabezado();
    void construyeRejilla();
    void dispone(QGridLayout* encabezado);
    void preparaDocumento();
    void conectaEncabezado();
    void conectaRejilla();
    void conectaBarra();
    void datosNuevos(int msg);
    void documentoAPantalla();
    void limpiaPantalla();
    void habilitaCampos(bool si);
    void estadoBarra(bool edicion);
    void primerDocumento();
    void cambiaEncabezado();
    Conteo conteoEnPantalla() const;
    void buscaAlmacen();
    void buscaProducto();
    void aseguraRenglones(int n);
    // The header box the grid waits for (the folio, the date, the warehouse), or none once the
    // lines can be typed or the count is read-only.
    QLineEdit* cajaQueEsperaLaRejilla() const;
    // The grid stands in the Tab chain only once it can be entered: until then Tab goes from
    // the header on to the buttons.
    void rejillaEnTab();

    int n_ = 0;
    bool soloLectura_ = false;
    bool primeraActivacion_ = true;
    bool modoPrimerDocumento_ = false;
    bool llenando_ = false;
    bool esNuevo_ = false;
};

} // namespace talvero::Inventario
