// frmcatproducto: the product catalog's printout, "Imprimir Catalogo Productos" (menu
// Productos2). The product codes to print, eight filters (a check box that opens the filter, a
// key box and a lookup button each: supplier, location, grouper, the four classification levels
// the company uses, genre), the order, the data and the grouping; prints through
// ImpresionProductos (catalogs/impresionproductos.h).
#pragma once

#include "catalogs/impresionproductos.h"
#include "core/documento/localizar_busqueda.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class sText;

class frmcatproducto : public QWidget {
    Q_OBJECT

public:
    explicit frmcatproducto(QWidget* parent = nullptr);

    OpcionesCatalogoProductos Opciones() const;
    // The Click of Imprimir: prints and writes each filter's cleaned list back into its box.
    ImpresionProductos::Resultado ImprimeCatalogo();
    // A lookup of filter f (ImpresionProductos::Filtro) or, with -1, of the products: the chosen
    // key goes into the box (after a comma when it holds something).
    void Busca(int filtro);

    // Controls, named as the window names them.
    sText* sTxtCLI = nullptr; // products
    QPushButton* btnBuscaCLI = nullptr;
    QList<QCheckBox*> chk;       // chkLIP, chkREG, chkZON, ChkRUT, ChkVEN, ChkCOB, ChkTIL, ChkAGC
    QList<sText*> cajas;         // sTxtLIP, sTxtREG, sTxtZON, sTxtRUT, sTxtVEN, stxtCOB, stxtTIL, stxtAGC
    QList<QPushButton*> botones; // btnBuscaLIP ... btnBuscaAGC
    QList<QLabel*> etiquetas;    // lblLIP, lblREG, lblZON, lblLIN, lblSLI, lblSSL, LblSSS, lblAGC
    QRadioButton* OptionNumerico = nullptr;
    QRadioButton* OptionAlfabetico = nullptr;
    QRadioButton* optBasicos = nullptr;
    QRadioButton* optTodos = nullptr;
    QList<QRadioButton*> agrupaciones; // OpcSinAgrupar, OpcLIP, OpcREG, OpcZON, OpcRUT, OpcVEN, OpcCOB, OpcTIL, OpcAGC
    chameleonButton* Imprimir = nullptr;
    chameleonButton* SALIR = nullptr;

protected:
    // The lookup dialogs (tests answer them themselves): the chosen key, 0 / empty for none.
    virtual int Localiza(const LocalizarCampos& campos);
    virtual QString LocalizaProducto();
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* construyeFiltros();
    void filtraTeclas();
    QVBoxLayout* construyeOpciones();
    QHBoxLayout* construyeBotones();
    void muestraNiveles();
    void casillaCambiada(int filtro, bool marcada);
    bool nivelesSuperioresCapturados(int filtro);
    void agregaClave(sText* caja, const QString& clave);
};

} // namespace talvero
