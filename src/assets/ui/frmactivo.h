// frmActivo: the asset record window, "Mantenimiento de Activos" (menu Act4). One asset at a
// time on two tabs (its data; its picture), with its first holders in the grid FG below. The
// rules live in assets/activo.h: this window copies its boxes into a DatosActivo, calls the
// logic, and shows what comes back. Its own state is the proposed key (the window is capturing
// a new asset while the key box holds it), the joined flag (the holders were taken from an
// existing custody record), the picture file shown and the stored usage of the loaded asset.
//
// The asset search (frmActivo_Buscar) hands an asset over through gClaveActivoBuscado; the next
// activation of this window loads it and resets the hand-over.
#pragma once

#include "assets/activo.h"
#include "controls/ui/ventanadocumento.h"
#include "core/documento/localizar_busqueda.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace talvero {

class sText;

class frmActivo : public VentanaDocumento {
    Q_OBJECT

public:
    explicit frmActivo(QWidget* parent = nullptr);
    ~frmActivo() override;

    QSize sizeHint() const override { return {900, 700}; }

    // ---- The window's routines, named as the window names them ----
    // The proposed key (also kept as the new-record key); 0 after a failure, which closes the window.
    qint32 SiguienteClave();
    // The next custody number into txtResg when it holds 0.
    void SiguienteResguardo();
    // Blank capture (btnNuevo; also after every save, change and delete).
    void Nuevo();
    // Empties the boxes before a load fills them.
    void LimpiaCaptura();
    // Loads the asset of the key or inventory box; true when a stored asset is on screen.
    bool CargaActivo();
    void CargaResponsables();
    void LimpiaResponsables();
    // Shows a picture file (empty: none) on the picture tab.
    void MuestraImagen(const QString& archivo);
    // Removes the picture; mode 2 without asking.
    void QuitaImagen(int modo);
    void SeleccionaImagen();
    void btnGrabar_Click();
    void btnMODIFICAR_Click();
    void btnBorrar_Click();
    void btnIMPRIMIR_Click();
    // F3 in the description or inventory box: the asset search.
    void AbreBusqueda();
    // The lookups of the key, inventory and custody-number boxes.
    void btnBuscaCLAVE_Click();
    void btnBuscaINV_Click();
    void BuscaResguardo();

    bool EsNuevo() const;
    bool Unido() const { return unido_; }

    // ---- Controls ----
    sText *txtClave = nullptr, *txtInven = nullptr, *txtDesc = nullptr, *txtMarca = nullptr, *txtModelo = nullptr,
          *txtSerie = nullptr, *txtTipo = nullptr, *txtGpo = nullptr, *txtSGpo = nullptr, *txtClasificacion = nullptr,
          *txtPzas = nullptr, *txtResg = nullptr, *txtImporte = nullptr, *txtProveedor = nullptr, *txtFactura = nullptr,
          *txtOrdenCompra = nullptr, *txtColor = nullptr, *txtUbicacion = nullptr, *txtPlacas = nullptr,
          *txtAseguradora = nullptr, *txtPoliza = nullptr, *txtCobertura = nullptr, *txtTelAsignado = nullptr,
          *txtUnidadMedida = nullptr;
    QLineEdit *txtFecha = nullptr, *txtVigencia = nullptr;
    QList<QLineEdit*> txtCuenta;
    QPlainTextEdit* txtObs = nullptr;
    QCheckBox *sCheck1 = nullptr, *chkGarantia = nullptr;
    QLabel *lblgrupo = nullptr, *lblsubgrupo = nullptr, *lblClasificacion = nullptr, *lblProveedor = nullptr,
           *lblUbicacion = nullptr, *lblUnidadMedida = nullptr, *lblCuenta = nullptr, *lblNuevo = nullptr,
           *lblF3 = nullptr, *lblImpresora = nullptr, *lblNombreArchivo = nullptr, *lblNoEncontrada = nullptr,
           *Pb_Imagen = nullptr, *Picture1 = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QComboBox* cboImpresoras = nullptr;
    QPushButton *btnNuevo = nullptr, *btnGrabar = nullptr, *btnMODIFICAR = nullptr, *btnBorrar = nullptr,
                *btnIMPRIMIR = nullptr, *btnSALIR = nullptr, *btnBuscaCLAVE = nullptr, *btnBuscaINV = nullptr,
                *btnAgregarImagen = nullptr, *btnQuitarImagen = nullptr;

protected:
    bool AlCargar() override;
    void AlActivar() override;
    void AlDescargar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // The dialogs (tests answer them through the Ui port or override these).
    virtual QString Localiza(const LocalizarCampos& campos);

private:
    void construye();
    void construyeDatos(QWidget* marco);
    void construyeIdentidad(QGridLayout* g, int& r);
    void construyeClasificacion(QGridLayout* g, int& r);
    void construyeResguardo(QGridLayout* g, int& r);
    void construyeCompra(QGridLayout* g, int& r);
    sText* claveConNombre(const QString& nombre, int largo, const QString& pista, QLabel*& etiqueta,
                          const QString& objetoEtiqueta);
    void parClave(QGridLayout* g, int fila, int mitad, const QString& texto, sText* c, QLabel* nombre);
    void construyeImagen(QWidget* marco);
    void construyeResponsables(QVBoxLayout* raiz);
    void construyeBotones(QVBoxLayout* raiz);
    void ordenaTabulador();
    void ponCatalogos();
    QLineEdit* cajaFecha(const QString& nombre);
    static LocalizarCampos camposInventarios(const QString& clave, int largo);
    void conecta();
    void construyeCuentas();
    void conectaCuenta(QLineEdit* caja, int indice);
    void revisaSegmento(int indice);
    Activos::DatosActivo leePantalla() const;
    void muestraActivo(const Activos::DatosActivo& a);
    void muestraResponsables(const QList<Activos::Responsable>& lista);
    QList<Activos::Responsable> responsablesEnRejilla() const;
    void claveTecleada();
    void inventarioTecleado();
    void resguardoTecleado();
    void grupoCambiado();
    void estadoCargado();
    void llenaImpresoras();
    void enfoca(QWidget* w);
    void enfocaCampo(Activos::Campo campo);
    QString cuentaDePantalla() const;
    bool conEnlace() const;

    qint32 claveNueva_ = 0;
    bool unido_ = false;
    bool ocupado_ = false;   // a routine sets boxes: their handlers stay quiet
    QString archivoImagen_;  // the picture file shown; empty: none
    QString uso_;            // the loaded asset's stored usage, kept by a change
    bool segmentos_ = false; // the account goes in one box per mask segment
    bool claveTocada_ = false, inventarioTocado_ = false, resguardoTocado_ = false;
    QObject* teclaComoTab_ = nullptr;
};

} // namespace talvero
