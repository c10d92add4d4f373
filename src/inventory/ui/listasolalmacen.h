// The work lists of the warehouse requests, in the shape of the material requests' lists: a
// filter panel, "Procesar", the grid of requests in the order of their last change, the
// products and the purchase follow-up of the current request in the balloon, and the list
// searched again each time it becomes the active window (when the request it opened closes).
// ListaSolAlmacen is that shape; the windows on it:
//   SolicAutSubDIRECCIONAlm ("Autorización SubDIRECCION Almacén", menu SUBDIRECCION1) and
//   SolicAutDIRECCIONAlm ("Autorización DIRECCION Almacén", menu Direccion2): Enter opens the
//   request, after its checks and the directorate's passcode, in the request window's
//   authorising mode;
//   SolicAutALMACEN, the warehouse desk: inventory/ui/ventanillaalmacen.h.
// frmRepSolicitudAlmacen (menu REPSOLALMACEN), the listing of requests with their lines, is the
// report frame's window with its definition.
#pragma once

#include "inventory/solicitudalmacen.h"
#include "requests/autorizacion_claves.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace talvero {

class FlexGrid;
class chameleonButton;

class ListaSolAlmacen : public QWidget {
    Q_OBJECT
public:
    struct Casilla {
        QString estatus;
        QString texto;
        bool marcada = false;
    };
    ListaSolAlmacen(const QList<Casilla>& casillas, bool conUnidad, QWidget* parent = nullptr);

    // Grid columns.
    enum Columna {
        ColSolicitud,
        ColFecha,
        ColHora,
        ColSituacion,
        ColOrden,
        ColDireccion,
        ColSubDireccion,
        ColDepartamento,
        ColAlmacen,
        ColRecibe,
        NumColumnas
    };

    QLineEdit* txtClaveDire = nullptr;
    QLineEdit* txtClaveSubDire = nullptr;
    QLineEdit* txtClaveDepa = nullptr;
    QLineEdit* txtAlmacen = nullptr;
    QLineEdit* txtFechaINI = nullptr;
    QLineEdit* txtFechaFIN = nullptr;
    QList<QCheckBox*> Check2;
    FlexGrid* FG = nullptr;
    QLabel* lblSolicitudes = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnPRODUCTOS = nullptr;
    chameleonButton* btnGESTIONES = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // Procesar: true when it listed requests.
    bool CargaLista();
    // Enter on a row.
    virtual void AbreSolicitud() = 0;
    // The balloon of the current row: its products, or the follow-up of its purchase.
    void MuestraProductos();
    void MuestraGestiones();

    qint32 FolioDe(int renglon) const;
    const QList<SolicitudesAlmacen::Fila>& Filas() const { return filas_; }

protected:
    virtual bool RevisaFiltro() { return true; }
    // The directorate (and the sub-directorate) and a situation the authorisation lists need:
    // the message under `titulo` and the focus on the box when one is missing.
    bool RevisaUnidad(const QString& titulo, bool conSubDireccion);
    virtual SolicitudesAlmacen::Filtro FiltroActual() const;
    virtual void RenglonCambiado() {}
    // The row of a folio, 0 when not listed.
    const SolicitudesAlmacen::Fila* FilaActual() const;
    // Opens the request window in the mode on the folio.
    void AbreEnModo(qint32 folio, SolicitudesAlmacen::Modo modo);
    QLayout* zonaExtra = nullptr;
    QString titulo_;

private:
    // The balloon of the current row under `titulo` and its folio, with the text `texto` reads.
    void muestraGlobo(const QString& titulo, QString (*texto)(db::Connection&, qint32));
    QList<Casilla> casillas_;
    QList<SolicitudesAlmacen::Fila> filas_;
};

class SolicAutSubDIRECCIONAlm : public ListaSolAlmacen {
    Q_OBJECT
public:
    explicit SolicAutSubDIRECCIONAlm(QWidget* parent = nullptr);
    void AbreSolicitud() override;
    Autorizacion::MarcaClave marcaClave;

protected:
    bool RevisaFiltro() override;
};

class SolicAutDIRECCIONAlm : public ListaSolAlmacen {
    Q_OBJECT
public:
    explicit SolicAutDIRECCIONAlm(QWidget* parent = nullptr);
    void AbreSolicitud() override;
    Autorizacion::MarcaClave marcaClave;

protected:
    bool RevisaFiltro() override;
};

// The listing window: the report frame's window with its definition.
QWidget* NuevoReporteSolicitudAlmacen();

} // namespace talvero
