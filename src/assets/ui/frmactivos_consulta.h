// frmActivos_Consulta ("Consulta de Activos", menu Act8): the asset inquiry. Each filter is
// switched on by its check box (the array Check1, numbered as the window always was), which
// enables its boxes; Generar fills the grid through ConsultaActivos::Genera, Imprimir prints it,
// the CSV button writes the listing file (ListadoActivos::Municipio). Changing a filter box
// after a query disables both until the next one. Esc asks before closing.
#pragma once

#include "assets/consulta_activos.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class frmActivos_Consulta : public QWidget {
    Q_OBJECT
public:
    explicit frmActivos_Consulta(QWidget* parent = nullptr);

    QMap<int, QCheckBox*> Check1;
    QMap<int, sText*> txtDato;      // 0 holder, 1 group, 2 sub-group, 3 description, 4 location, 11 brand/model/serial
    QMap<int, QDateEdit*> txtFecha; // 5, 6 asset date; 7, 8 capture date
    QDateEdit* txtFechaEliminado = nullptr;
    QList<QLineEdit*> txtCuentaContable; // one box per segment of the account mask with the link
    QLabel* lblCuenta = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveDepa = nullptr;
    sText* txtClasificacion = nullptr;
    QLabel* lblgrupo = nullptr;
    QLabel* lblsubgrupo = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblNomTitDire = nullptr;
    QLabel* lblNomTitDepa = nullptr;
    QLabel* lblUbicacion = nullptr;
    QLabel* lblClasificacion = nullptr;
    QLabel* lblF3 = nullptr;
    QLabel* lblTotal = nullptr;
    FlexGrid* FG = nullptr;
    chameleonButton* btnGenerar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnExcel = nullptr;
    chameleonButton* btnSalir = nullptr;

    // The filters as the window shows them.
    ConsultaActivos::Filtros Filtros() const;
    // btnGenerar: the query into the grid (LlenaGrid) and the total.
    void Genera();
    void LlenaGrid(const ConsultaActivos::Resultado& r);
    void Imprime();
    void Municipio();

private:
    void construye();
    QGroupBox* construyeActivo();
    QGroupBox* construyeResponsables();
    void construyeRejilla();
    void ordenaTab();
    QCheckBox* casilla(int i, const QString& texto, QWidget* padre);
    void conecta();
    void alMarcar(int indice, bool marcado);
    void invalidaResultado();
    void filtraDepartamento();
    void filtraUsuario();
    void alActivar();
    void construyeCuentas();
    void revisaSegmento(int indice);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QList<ConsultaActivos::Renglon> renglones_;
    ConsultaActivos::TextosFiltro textos_; // the names of the last query's filters
    bool segmentos_ = false;               // the account is typed in segment boxes
};

} // namespace talvero
