// The purchasing report windows: one window shape for the reports whose filters are the request
// panel (request types, dates, directorate) plus a few boxes, check boxes and option groups of
// their own. Each window is a row of a table (DefinicionReporte): its name, caption, report,
// which parts of the panel it shows, its date defaults and its own controls. The window reads
// what it shows into ReportesCompras::Filtros and hands it to the frame's Marco, which refuses,
// says nothing was found or prints into the print preview.
#pragma once

#include "purchasing/reportescompras.h"
#include "requests/ui/filtrosolicitudes.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace talvero {
class chameleonButton;
class sText;

struct DefinicionReporte {
    enum class Fechas { Hoy, InicioMes, InicioAnio, Vacias };
    struct Caja {
        QString nombre, etiqueta, pista;
        int ancho = 10;
        QString valor = QString(); // the text it opens with
        bool numerica = false;     // digits only
    };
    struct Casilla {
        QString nombre, texto;
        bool marcada = false;
        bool soloConEnlace = false; // shown only with the accounting link
    };
    struct Grupo {
        QString nombre, titulo;
        QStringList opciones;
        int elegida = 0; // the option chosen when the window opens
    };
    QString ventana; // the window's name, its dispatcher key
    QString titulo;  // its caption
    ReportesCompras::Reporte reporte{};
    bool tipos = false;                                // Check1(1) to Check1(5)
    bool nombresEmpresa = false;                       // the company's type names on the type boxes
    bool direccion = false;                            // the directorate box
    bool departamento = false;                         // and the department box with it
    bool subDireccion = false;                         // and the sub-directorate box between them
    bool almacen = false;                              // stxtCES_2: the warehouse, the first one when the window opens
    bool segmentosCuenta = false;                      // txtCuenta_i, one per level of the account mask
    QString etiquetaCuenta = QStringLiteral("Cuenta"); // the caption beside them
    bool segmentosCCosto = false;                      // txtCCostos_i, one per level of the cost-centre mask
    bool segmentosBanco = false; // txtBanco_i, one per level of the account mask, for a bank account
    QString etiquetaBanco = QStringLiteral("BANCO"); // read into Filtros::textos as "txtBanco_i"
    bool etapas = false;                             // the stage and state lists of the cheque stages (optTipoEt)
    bool productos = false;                          // its boxes txtproducto_1 and _2 are a product range with lookups
    bool conFechas = true;                           // the date boxes
    Fechas fechas = Fechas::Hoy;
    bool segundasFechas = false; // frmRepOCCanceladas: the cancellation dates
    bool trampaListado = false;  // the listing windows report errors by number
    // A report of another area on this frame: printed instead of `reporte` when set.
    ReportesCompras::CuerpoReporte cuerpo;
    QList<Caja> cajas;
    QList<Casilla> casillas;
    QList<Grupo> grupos;
    // A window whose print may take another road first (the direct orders' request chooser):
    // called with the window and its filters; a result ends the click, nullopt lets the frame
    // print as usual.
    std::function<std::optional<ReportesCompras::Resultado>(QWidget* ventana, ReportesCompras::Filtros& filtros)>
        otraVia;
};

// The definitions of the windows built on this shape, in the menu's order.
const QList<DefinicionReporte>& DefinicionesReportesCompras();

class VentanaReporteCompras : public QWidget {
    Q_OBJECT
public:
    explicit VentanaReporteCompras(DefinicionReporte definicion, QWidget* parent = nullptr);

    FiltroSolicitudes* filtro = nullptr;
    sText* txtFechaINICan = nullptr;
    sText* txtFechaFINCan = nullptr;
    QMap<QString, sText*> cajas;
    QMap<QString, QCheckBox*> casillas;
    QMap<QString, QList<QRadioButton*>> grupos;
    sText* stxtCES_2 = nullptr;
    QLabel* slblCES_2 = nullptr;
    QList<QLineEdit*> txtCuenta, txtCCostos, txtBanco;
    QLabel* lblNomProducto = nullptr;
    QLabel* lblNomProducto1 = nullptr;
    QComboBox* txtEtapa = nullptr;
    QComboBox* txtEstado = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // The Click of Imprimir.
    ReportesCompras::Resultado btnIMPRIMIR_Click();
    ReportesCompras::Filtros FiltrosActuales() const;
    const DefinicionReporte& Definicion() const { return def_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Each time the window becomes the active one: Imprimir enabled (and given the focus, so that
    // Enter prints with the filters shown).
    void Form_Activate();
    void muestraFiltros(const ReportesCompras::Filtros& f);
    void creaAlmacen(QWidget* padre, QGridLayout* rejilla, int& fila);
    // The segment boxes of a mask (tipo 1 account, 2 cost centre) named nombre_i, with the level
    // captions nombreNivel_i over them. A mask the accounting database cannot give makes no boxes
    // and says so, once per window.
    void creaSegmentos(QWidget* padre, QGridLayout* rejilla, int& fila, int tipo, const QString& etiqueta,
                       const QString& nombre, const QString& nombreNivel, QList<QLineEdit*>& cajas);
    void creaEtapas(QWidget* padre, QGridLayout* rejilla, int& fila);
    // The product range boxes: F2/F3 open the product lookup, leaving a box checks the product
    // and shows its name, an accepted start is copied into the end.
    void preparaProductos(QWidget* padre, QGridLayout* rejilla);
    void buscaProducto(sText* caja);
    void validaProducto(sText* caja, QLabel* nombre, bool& cancelar);
    // The stage lists: VaciarCombos empties the states (and the stages with `etapas`),
    // MuestraEtapas shows or hides both lists, LlenaEtapas fills the stages.
    void VaciarCombos(bool etapas);
    void MuestraEtapas(bool mostrar);
    void LlenaEtapas();
    DefinicionReporte def_;
    ReportesCompras::Marco marco_;
    bool inicioAceptado_ = false;  // the start product was found
    bool saltaValidacion_ = false; // the next product check does nothing (a message of its own is up)
    bool mostrada_ = false;
    bool sinMascaraMostrado_ = false;
};

} // namespace talvero
