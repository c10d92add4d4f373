// frmImprimeEntradasSalidas: the window "Otras Entradas y Salidas" (menu RepInvfisico6).
// frmImprimeDevREQUISICIONES: the window "Devoluciones de Requisiciones" (menu RepInvfisico5).
// The listing windows of the warehouse's movement documents, rows of the listing-options window
// (inventory/ui/listadomovimientos.h): "Otras Entradas y Salidas" (frmImprimeEntradasSalidas,
// menu key RepInvfisico6) and "Devoluciones de Requisiciones" (frmImprimeDevREQUISICIONES, menu
// key RepInvfisico5). Their IMPRIMIR prints through inventory/movimientos_listado.h.
#pragma once

#include "inventory/movimientos_datos.h"
#include "inventory/ui/listadomovimientos.h"

namespace talvero::Inventario {

class frmImprimeEntradasSalidas : public VentanaListado {
    Q_OBJECT
public:
    explicit frmImprimeEntradasSalidas(QWidget* parent = nullptr);
};

class frmImprimeDevREQUISICIONES : public VentanaListado {
    Q_OBJECT
public:
    explicit frmImprimeDevREQUISICIONES(QWidget* parent = nullptr);
};

// What IMPRIMIR of either window does with its values (the window's class says which listing).
void ImprimeListadoDeVentana(VentanaListado& v, ClaseMovimiento clase);

} // namespace talvero::Inventario
