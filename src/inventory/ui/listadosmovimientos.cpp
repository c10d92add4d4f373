// frmImprimeEntradasSalidas: the window "Otras Entradas y Salidas" (menu RepInvfisico6).
// frmImprimeDevREQUISICIONES: the window "Devoluciones de Requisiciones" (menu RepInvfisico5).
#include "inventory/ui/listadosmovimientos.h"

#include "inventory/movimientos_listado.h"

#include <QCheckBox>

namespace talvero::Inventario {

// Builds the two listing windows of movement documents from one table row and prints what they ask
// for. definicion() turns a ClaseMovimiento into captions, boxes, check boxes and defaults, and
// stores in the row a lambda that remembers the class. When that lambda runs,
// ImprimeListadoDeVentana reads the window into a filter, prints with it and hands the resulting
// texts back to the window.
void ImprimeListadoDeVentana(VentanaListado& v, ClaseMovimiento clase)
{
    FiltrosListadoMovimientos f;
    v.LeeFiltros(f);
    f.clase = clase;
    // value() gives a null pointer for an index that is not in the hash, so a window without this
    // check box counts as unticked.
    f.entradas = v.Check2.value(0) && v.Check2.value(0)->isChecked();
    f.salidas = v.Check2.value(1) && v.Check2.value(1)->isChecked();
    f.tiposEntrada = v.Texto(0);
    f.tiposSalida = v.Texto(1);
    f.origenes = v.Texto(2);
    const ResultadoListado r = ImprimeListadoMovimientos(f);
    // The texts are taken from f after printing, because the listing may have normalised them;
    // each pair is a box number and its text.
    v.Devuelve(f, {{0, f.tiposEntrada}, {1, f.tiposSalida}, {2, f.origenes}}, r);
}

namespace {

VentanaListado::Definicion definicion(ClaseMovimiento clase)
{
    using B = VentanaListado::Busqueda;
    const bool dev = clase == ClaseMovimiento::DevRequisicion;
    VentanaListado::Definicion d;
    d.nombre = dev ? QStringLiteral("frmImprimeDevREQUISICIONES") : QStringLiteral("frmImprimeEntradasSalidas");
    d.caption = dev ? QStringLiteral("Devoluciones de Requisiciones") : QStringLiteral("Otras Entradas y Salidas");
    d.titulo = dev ? QStringLiteral("RELACION DE DEVOLUCION DE REQUISICIONES AL ALMACEN")
                   : QStringLiteral("VERIFICADOR DE OTRAS ENTRADAS Y SALIDAS");
    // Boxes 0, 1 and 2 are read by these numbers in ImprimeListadoDeVentana, so renumbering one
    // means changing both places.
    d.cajas = {
        {0, QStringLiteral("Tipo(s) de Entrada(s):"),
         QStringLiteral(
             "Teclee la clave o rangos de claves de Tipos de Entradas. Numérico hasta 999 VACIO para indicar "
             "TODOS. <F3> Catálogo"),
         B::Entradas, true},
        {1, QStringLiteral("Tipo(s) de Salida(s):"),
         QStringLiteral("Teclee la clave o rango de claves de Tipos de Salidas. Numérico hasta 999 VACIO para indicar "
                        "TODOS. <F3> Catálogo"),
         B::Salidas, true},
        {2, dev ? QStringLiteral("Clave(s) de Origen(es):") : QStringLiteral("Tipo(s) de Origen(es)/Destino(s):"),
         QStringLiteral(
             "Teclee la clave o rango de claves de Tipos de Origenes/Destinos. Numérico hasta 999 VACIO para "
             "indicar TODOS. <F3> Catálogo"),
         B::Destinos, true},
    };
    d.cajas.append(VentanaListado::CajasComunes());
    d.casillas = {
        {0, QStringLiteral("Entradas"),
         QStringLiteral("Marque esta opcion para incluir los movimientos de ENTRADA en el reporte"), 0},
        {1, QStringLiteral("Salidas"),
         QStringLiteral("Marque esta opcion para incluir los movimientos de SALIDA en el reporte"), 1},
        VentanaListado::CasillaDetalle(),
    };
    // Must be the index that CasillaDetalle() carries, since the detail option is looked up by it.
    d.casillaDetalle = 2;
    d.opcionDestino = dev ? QStringLiteral("Clave de Destino") : QStringLiteral("Tipo de Origen/Destino");
    d.encabezadoDestinos = dev ? QStringLiteral("Catálogo de Tipos de Destinos")
                               : QStringLiteral("Catálogo de Tipos de ORIGENES/Destinos");
    d.agrupacionInicial = 0;
    d.ordenInicial = dev ? 1 : 0;
    d.inicioDeMes = !dev;
    // Captured by value: the lambda is kept in the window's definition and runs long after this
    // call has returned.
    d.imprime = [clase](VentanaListado& v) { ImprimeListadoDeVentana(v, clase); };
    return d;
}

} // namespace

frmImprimeEntradasSalidas::frmImprimeEntradasSalidas(QWidget* parent)
    : VentanaListado(definicion(ClaseMovimiento::OtraEntradaSalida), parent)
{
}

frmImprimeDevREQUISICIONES::frmImprimeDevREQUISICIONES(QWidget* parent)
    : VentanaListado(definicion(ClaseMovimiento::DevRequisicion), parent)
{
}

} // namespace talvero::Inventario
