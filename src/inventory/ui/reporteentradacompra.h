// ReporteEntradaCompra: "Reporte de Entradas Por Compra", opened by the menu option RepInvfisico3.
// It gathers the report's choices (inventory/entradacompra_reporte.h) and prints it.
#pragma once

#include "inventory/entradacompra_reporte.h"
#include "inventory/ui/ventanainventario.h"

#include <QList>

class QCheckBox;
class QRadioButton;

namespace talvero {

class chameleonButton;
class sText;

class ReporteEntradaCompra : public Inventario::VentanaInventario {
    Q_OBJECT

public:
    explicit ReporteEntradaCompra(QWidget* parent = nullptr);

    QCheckBox* sCheck1 = nullptr;    // "Detallado", always
    QList<sText*> sText1;            // 0 folios, 1 and 2 dates, 3 suppliers, 4 products, 5 warehouses
    QList<QRadioButton*> optEstatus; // "Procesados", "Eliminados", "Sin Procesar"
    QList<QRadioButton*> Option1;    // "Proveedor", "Folio", "Fecha", "Código Producto", "Nombre Producto"
    chameleonButton* IMPRIMIR = nullptr;
    chameleonButton* SALIR = nullptr;

    // The window's choices as the report takes them, and the lists written back as read.
    Inventario::FiltrosEntradas Filtros() const;
    void Devuelve(const Inventario::FiltrosEntradas& filtros);
    // "Imprimir".
    void Imprime();
    // F2 or F3 in "Proveedor" or "Producto": the key chosen goes after the box's list.
    void LocalizaProveedor(const QString& texto);
    void LocalizaProducto(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString localiza(const QString& encabezado, const QString& tabla, const QString& clave, const QString& nombre,
                     int largo, const QString& texto);
    void agregaClave(sText* caja, const QString& clave);
    // The date boxes' check on leaving: false (and the message) when the range is reversed.
    bool revisaFechas(int caja);
};

} // namespace talvero
