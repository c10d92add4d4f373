// frmImprimeREQUISICIONES: the window "Relación de Requisiciones al Almacén" (menu RepInvfisico4).
// The listing-options window of the warehouse's stock documents: range boxes (sText1) that take
// single keys and ranges ("1,3,5-12"), the two dates, a product box that formats the codes as
// they are typed, the status filter (optEstatus: "Procesados", "Eliminados", "Sin Procesar"),
// the grouping (OpcAgrupador) and the order (OpcOrden), check boxes (Check2, one of them
// "Detalle de Productos", which alone offers the "Producto" options), the lookups behind F3 and
// behind the captions, the colours of the options, and the buttons IMPRIMIR and SALIR.
//
// One window, many listings: a Definicion row says which boxes and check boxes a listing has,
// their captions, hints and lookups, the caption of the destination options, the defaults and
// what IMPRIMIR prints. The requisitions listing (frmImprimeREQUISICIONES, below) is the first
// row; the listings of requisition returns and of other entries and exits are meant to be rows
// of the same table.
#pragma once

#include "inventory/listado_almacen.h"
#include "inventory/ui/ventanainventario.h"

#include <QHash>
#include <QList>
#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace talvero {
class chameleonButton;
}

namespace talvero::Inventario {

class VentanaListado : public VentanaInventario {
    Q_OBJECT
public:
    enum class Busqueda { Ninguna, Departamentos, Direcciones, Destinos, Almacenes, Productos, Entradas, Salidas };
    // A range box sText1(indice) with its caption; `busqueda` opens on F3 and, with
    // etiquetaBusca, on a click on the caption. Boxes 5 and 6 are the dates ("Del", "Al").
    struct Caja {
        int indice = 0;
        QString etiqueta;
        QString pista;
        Busqueda busqueda = Busqueda::Ninguna;
        bool etiquetaBusca = false;
    };
    // A check box Check2(indice).
    struct Casilla {
        int indice = 0;
        QString texto;
        QString pista;
        int caja = -1; // the range box (and its caption) enabled only while it is ticked
    };
    struct Definicion {
        QString nombre, caption, titulo;
        QList<Caja> cajas;
        QList<Casilla> casillas;
        int casillaDetalle = 0;     // the Check2 that asks for the lines
        QString opcionDestino;      // caption of option 2 of both groups
        QString encabezadoDestinos; // heading of the destinations lookup
        int agrupacionInicial = 0, ordenInicial = 0;
        bool inicioDeMes = false; // the start date opens on the first of the month (else today)
        std::function<void(VentanaListado&)> imprime;
    };

    VentanaListado(const Definicion& definicion, QWidget* parent = nullptr);

    // The boxes every listing has: warehouses (3), folios (4), the two dates (5, 6) and
    // products (7); and the check box "Detalle de Productos" (2).
    static QList<Caja> CajasComunes();
    static Casilla CasillaDetalle();

    // The controls, named as in the original.
    QHash<int, QLineEdit*> sText1;
    QHash<int, QLabel*> Label1;
    QList<QRadioButton*> optEstatus, OpcAgrupador, OpcOrden;
    QHash<int, QCheckBox*> Check2;
    chameleonButton* IMPRIMIR = nullptr;
    chameleonButton* SALIR = nullptr;

    // The options chosen (-1: none).
    int Estatus() const;
    int Agrupacion() const;
    int Orden() const;
    bool Detalle() const;
    QString Texto(int caja) const;
    void FijaTexto(int caja, const QString& texto);
    void Foco(int caja);
    // IMPRIMIR of a listing: the values every listing reads (boxes 3 to 7 and the options) into
    // `filtros`, and after it the range boxes (those and the listing's own, by box) show their
    // texts as the listing normalised them; a date the listing refused takes the focus.
    void LeeFiltros(FiltrosListado& filtros) const;
    void Devuelve(const FiltrosListado& filtros, const QList<std::pair<int, QString>>& propias,
                  ResultadoListado resultado);

    // The lookup of a box: the key chosen is written into it, or appended after a comma.
    void Busca(Busqueda busqueda, int caja);
    // IMPRIMIR.
    void Imprime();
    // "Detalle de Productos" ticked or cleared.
    void DetalleCambiado();

    // The product box's text split into its codes (each formatted with the company's product
    // segments) and the separator that followed each ("-", "," or "" for a carriage return);
    // characters after the last separator are not kept.
    static void SeparaCodigos(const QString& texto, QStringList& codigos, QStringList& separadores);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* construyeCajas();
    QWidget* construyeOpciones();
    bool teclaProducto(QKeyEvent* tecla);
    void pintaGrupo(const QList<QRadioButton*>& grupo, bool conFoco);

    Definicion d_;
};

// "RELACION DE REQUISICIONES AL ALMACEN" (menu key RepInvfisico4).
class frmImprimeREQUISICIONES : public VentanaListado {
    Q_OBJECT
public:
    explicit frmImprimeREQUISICIONES(QWidget* parent = nullptr);
};

} // namespace talvero::Inventario
