// The reorder generation (frmGenAutoSMS, "Generación Automática de Solicitudes", menu
// InventarioReorden0): a warehouse's products at or below their reorder point become
// pre-requests, one per product line; each is handed to the request window, where the user
// completes and saves it, and the save reports back (RegistroGenerado), which records it and
// drops a pre-request with nothing left. The product list of a pre-request, with its generate
// marks, is frmGenAutoSMS_Prod.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmGenAutoSMS : public QWidget {
    Q_OBJECT
public:
    explicit frmGenAutoSMS(QWidget* parent = nullptr);
    ~frmGenAutoSMS() override;

    sText* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    chameleonButton* btnGenerar = nullptr;
    QGroupBox* Frame2 = nullptr; // "Solicitudes Generadas"
    FlexGrid* FG = nullptr;
    chameleonButton* btnMostrar = nullptr;
    chameleonButton* btnProcesar = nullptr;
    chameleonButton* btnSalir = nullptr;

    // Columns of the pre-request list.
    enum { ColNumero, ColParaUsoEn, ColLinea, ColGenerar };

    // Starts the process for the warehouse; true when pre-requests were prepared.
    bool btnGenerar_Click();
    // The products of the current pre-request in their window.
    bool btnMostrar_Click();
    // Hands the current pre-request to the request window and hides this one.
    bool btnProcesar_Click();
    // What the request save calls after it stored a request generated from a pre-request.
    void RegistroGenerado(int preSolicitud, qint32 folio);

    bool ProcesoIniciado() const { return procesoIniciado_; }
    bool HuboGeneradas() const { return huboGeneradas_; }
    // The pre-request rows listed.
    int PreSolicitudesListadas() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initGrid();
    void habilitaProcesar();
    qint32 almacen() const;

    bool procesoIniciado_ = false;
    bool huboGeneradas_ = false;
};

class frmGenAutoSMS_Prod : public QWidget {
    Q_OBJECT
public:
    explicit frmGenAutoSMS_Prod(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr; // "Productos"
    FlexGrid* FG = nullptr;
    chameleonButton* btnProcesar = nullptr;
    chameleonButton* btnSalir = nullptr;

    enum { ColCodigo, ColDescripcion, ColSubLinea, ColCantidad, ColReorden, ColMinimo, ColMaximo, ColGenerar };

    // Loads the products of the pre-request; false (the failure told) when they could not be read.
    bool Solicitud(qint32 numero);
    // Sends every product's generate mark, all in one transaction; true when sent.
    bool btnProcesar_Click();
    bool MarcasPendientes() const { return pendientes_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initGrid();
    bool pendientes_ = false; // a mark was changed and not sent
};

} // namespace talvero
