/*
 * Builds a purchasing report window from one entry of a table, so the reports listed here share a
 * single class and differ in data. The constructor turns the entry into a date and unit panel, a
 * group of the report's own boxes, and the print and exit buttons, filing the own controls in maps
 * keyed by their names. Those names are the contract with the report: a click on print copies the
 * controls into a Filtros under the same keys and hands it to marco_, which runs the report. The
 * report may change the Filtros, so types and own boxes are written back afterwards and the focus
 * goes where it asks. Product, warehouse and stage boxes carry extra checks that run while the
 * user moves between them.
 */
#include "purchasing/ui/ventanareportecompras.h"
#include "purchasing/ui/frmrepocdirectassolicpagoseleccionar.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/statushint.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/globales_codigos.h"
#include "core/ui/localizar.h"
#include "core/ui/segmentoscontables.h"
#include "core/platform/ui.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/ui/activacion.h"
#include "requests/ui/controles_compras.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using ReportesCompras::Reporte;
using ReportesCompras::Resultado;

namespace {

using D = DefinicionReporte;

// Day first with leading zeros, so 1 March 2024 becomes 01/03/2024. The constructor uses it to
// prefill the start date box of the panel.
QString fechaVentana(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Shared by the definitions that offer amounts per account, so the name the report looks up in
// Filtros::casillas is the same in all of them.
D::Casilla cuentas()
{
    return {QStringLiteral("chkImprimeCuentas"), QStringLiteral("Imprimir importes por cuenta"), false, true};
}

D::Caja productos()
{
    return {QStringLiteral("txtProductos"), QStringLiteral("Productos"),
            QStringLiteral("Códigos de producto: rangos con guión o separados por coma, Nada = todos."), 60};
}

// The report receives the position of the chosen option, not its text: "Fecha" arrives as 1 under
// opOrdenadoPor. Reordering or inserting captions therefore changes what the reports sort by.
D::Grupo ordenSolicitudes()
{
    return {QStringLiteral("opOrdenadoPor"),
            QStringLiteral("Ordenado por"),
            {QStringLiteral("Folio"), QStringLiteral("Fecha"), QStringLiteral("Cuenta"),
             QStringLiteral("Centro de costo"), QStringLiteral("Dirección/Deparatmento"),
             QStringLiteral("Tipo de Solicitud")}};
}

// The hint of the delivered listing's range boxes.
QString pistaRangos()
{
    return QStringLiteral("Escriba los rangos separados por guión       o los  intervalos "
                          "separados por coma.     Ejemplo 1,3,5-12,14,20-23");
}

// The hint of the product range's boxes.
QString pistaProducto()
{
    return QStringLiteral("<F3> Consultar Catalogo de Productos");
}

// The name Check2 is used again by other definitions with another caption. That works because a
// name has to be unique only within one window, whose map of check boxes it keys.
D::Casilla saltoTipo()
{
    return {QStringLiteral("Check2"), QStringLiteral("Salto de hoja por Tipo"), false, false};
}

} // namespace

// A table, one definition per report: its length is the reports', not logic's.
// NOLINTNEXTLINE(readability-function-size,readability-function-cognitive-complexity)
const QList<DefinicionReporte>& DefinicionesReportesCompras()
{
    // Built on the first call and kept until the program ends, so references to the list stay
    // valid. Designated initialisers must follow the declaration order of DefinicionReporte, and a
    // member left out takes its default. The names of boxes, check boxes and groups are lookup
    // keys, so renaming one here also means renaming it where the filters are read.
    static const QList<DefinicionReporte> definiciones{
        {.ventana = QStringLiteral("SRepxTipoGLOBAL"),
         .titulo = QStringLiteral("ORDENES DE COMPRA por Tipo GLOBAL"),
         .reporte = Reporte::TipoGlobal,
         .tipos = true,
         .nombresEmpresa = true,
         .casillas = {saltoTipo(), cuentas()}},
        {.ventana = QStringLiteral("SRepGlobalxTipoDIRECC"),
         .titulo = QStringLiteral("ORDENES DE COMPRA por DIRECCION y TIPO"),
         .reporte = Reporte::GlobalTipoDireccion,
         .tipos = true,
         .direccion = true,
         .casillas = {saltoTipo(), cuentas()}},
        {.ventana = QStringLiteral("SRepGlobalxDIRECCION"),
         .titulo = QStringLiteral("Global de ORDENES DE COMPRA por DIRECCION"),
         .reporte = Reporte::GlobalDireccion,
         .tipos = true},
        {.ventana = QStringLiteral("SRepOrdenesREALIZADAS"),
         .titulo = QStringLiteral("Relación de ORDENES DE COMPRA realizadas"),
         .reporte = Reporte::OrdenesRealizadas,
         .tipos = true,
         .nombresEmpresa = true,
         .cajas = {{QStringLiteral("txtAlmacen"), QStringLiteral("Almacén"),
                    QStringLiteral("Clave del almacén, Nada o 0 = todos los almacenes."), 3}},
         .casillas = {cuentas()}},
        {.ventana = QStringLiteral("SRepBitacoraORDENES"),
         .titulo = QStringLiteral("Bitácora de control de ORDENES DE COMPRA"),
         .reporte = Reporte::BitacoraOrdenes},
        {.ventana = QStringLiteral("SRepPrincPROVEEDORES"),
         .titulo = QStringLiteral("Relación de los principales PROVEEDORES"),
         .reporte = Reporte::PrincipalesProveedores,
         .tipos = true,
         .fechas = D::Fechas::InicioAnio,
         .cajas = {{QStringLiteral("txtNumeroPROV"), QStringLiteral("Se imprimirán"),
                    QStringLiteral("Número de proveedores a imprimir, Nada = todos."), 5}}},
        {.ventana = QStringLiteral("SRepSolicGLOBAL"),
         .titulo = QStringLiteral("SOLICITUDES DE MATS. Y SERV. GLOBAL POR DIRECCION"),
         .reporte = Reporte::SolicitudesGlobal,
         .tipos = true,
         .nombresEmpresa = true,
         .fechas = D::Fechas::InicioMes},
        {.ventana = QStringLiteral("ReporteOrdenesCompra"),
         .titulo = QStringLiteral("Reporte de surtido de ORDENES DE COMPRA"),
         .reporte = Reporte::SurtidoOrdenes,
         .fechas = D::Fechas::InicioMes,
         .trampaListado = true,
         .cajas = {{QStringLiteral("sText1_0"), QStringLiteral("Ordenes de compra"),
                    QStringLiteral("Folios de las órdenes: rangos con guión o separados por coma, Nada = todas."), 40},
                   {QStringLiteral("txtProv"), QStringLiteral("Proveedores"),
                    QStringLiteral("Claves de proveedor: rangos con guión o separadas por coma, Nada = todos."), 40}},
         // The four states the report knows, "NO Surtidas" first chosen: printing at once lists
         // the month's orders with nothing received.
         .grupos = {{QStringLiteral("Option1"),
                     QStringLiteral("Órdenes de Compra"),
                     {QStringLiteral("TODAS"), QStringLiteral("NO Surtidas"), QStringLiteral("Surtidas Parcialmente"),
                      QStringLiteral("Surtidas Totalmente")},
                     1}}},
        {.ventana = QStringLiteral("ReporteOrdenesPorProveedor"),
         .titulo = QStringLiteral("Reporte de ORDENES DE COMPRA por proveedor"),
         .reporte = Reporte::OrdenesPorProveedor,
         .fechas = D::Fechas::InicioMes,
         .trampaListado = true,
         .cajas = {{QStringLiteral("txtProv"), QStringLiteral("Proveedor"),
                    QStringLiteral("Clave del proveedor, Nada = todos los proveedores."), 6}}},
        {.ventana = QStringLiteral("frmRepOCNoLiberadas"),
         .titulo = QStringLiteral("Reporte de ORDENES DE COMPRA no liberadas"),
         .reporte = Reporte::NoLiberadas},
        {.ventana = QStringLiteral("frmRepOCCanceladas"),
         .titulo = QStringLiteral("Reporte de ORDENES DE COMPRA Canceladas"),
         .reporte = Reporte::Canceladas,
         .segundasFechas = true},
        {.ventana = QStringLiteral("frmRepProductosCancelados"),
         .titulo = QStringLiteral("Reporte de productos cancelados"),
         .reporte = Reporte::ProductosCancelados},
        {.ventana = QStringLiteral("frmRepOCEntParciales"),
         .titulo = QStringLiteral("Orden de Compra con Entradas Parciales"),
         .reporte = Reporte::EntradasParciales,
         .conFechas = false,
         .cajas = {{QStringLiteral("txtFolioOC"), QStringLiteral("FOLIO OC"),
                    QStringLiteral("Folio de la orden de compra, Nada = todas las órdenes."), 8}}},
        {.ventana = QStringLiteral("frmRepOCEntregado"),
         .titulo = QStringLiteral("Relación de ORDENES DE COMPRA con lo ENTREGADO"),
         .reporte = Reporte::Entregado,
         .conFechas = false,
         .trampaListado = true,
         .cajas = {{QStringLiteral("sText1_0"), QStringLiteral("Dirección"), pistaRangos(), 40},
                   {QStringLiteral("sText1_1"), QStringLiteral("Departamento"), pistaRangos(), 40},
                   {QStringLiteral("sText1_2"), QStringLiteral("SubDirección"), pistaRangos(), 40},
                   {QStringLiteral("sText1_3"), QStringLiteral("Almacén"), pistaRangos(), 40},
                   {QStringLiteral("sText1_4"), QStringLiteral("Orden de Compra"), pistaRangos(), 40}}},
        {.ventana = QStringLiteral("SRepSolicRECIBIDAS"),
         .titulo = QStringLiteral("Relación de SOLICITUDES RECIBIDAS"),
         .reporte = Reporte::SolicitudesRecibidas,
         .tipos = true,
         .nombresEmpresa = true,
         .almacen = true,
         .segmentosCuenta = true,
         .segmentosCCosto = true,
         .fechas = D::Fechas::InicioMes,
         .cajas = {productos()},
         .grupos = {{QStringLiteral("opTramites"),
                     QStringLiteral("Tiempos de gestión"),
                     {QStringLiteral("Si"), QStringLiteral("No")}},
                    ordenSolicitudes()}},
        {.ventana = QStringLiteral("SRepSolicRECIBIDASSinSC"),
         .titulo = QStringLiteral("Relación de SOLICITUDES RECIBIDAS"),
         .reporte = Reporte::SolicitudesRecibidasSinSC,
         .tipos = true,
         .nombresEmpresa = true,
         .direccion = true,
         .departamento = true,
         .fechas = D::Fechas::InicioMes,
         .grupos = {ordenSolicitudes()}},
        {.ventana = QStringLiteral("SRepOrdComPorDeptoProd"),
         .titulo = QStringLiteral("ORDENES DE COMPRA por DEPARTAMENTO"),
         .reporte = Reporte::OrdenesPorDepartamento,
         .direccion = true,
         .departamento = true,
         .cajas = {{QStringLiteral("txtClaveDepa_2"), QStringLiteral("Departamento al"),
                    QStringLiteral("Clave del departamento, de 1 a 9999,  0/Nada y Enter = Todos los "
                                   "departamentos."),
                    6}},
         .casillas = {{QStringLiteral("Check2"), QStringLiteral("Salto de hoja por Centro de Costo"), false, true},
                      {QStringLiteral("chkSinDetalle"), QStringLiteral("Sin detalle de productos")}}},
        {.ventana = QStringLiteral("SRepCentroCOSTOProd"),
         .titulo = QStringLiteral("ORDENES DE COMPRA por CENTRO DE COSTO"),
         .reporte = Reporte::CentroCosto,
         .segmentosCCosto = true,
         .casillas = {{QStringLiteral("Check2"), QStringLiteral("Salto de hoja por Centro de Costo")}}},
        {.ventana = QStringLiteral("SRepAuxiliarProdPED"),
         .titulo = QStringLiteral("Auxiliar de PRODUCTOS"),
         .reporte = Reporte::AuxiliarProductos,
         .productos = true,
         .cajas = {{QStringLiteral("txtproducto_1"), QStringLiteral("Producto del"), pistaProducto(), 30},
                   {QStringLiteral("txtproducto_2"), QStringLiteral("al"), pistaProducto(), 30}},
         .casillas = {{QStringLiteral("Check2"), QStringLiteral("Salto de hoja por Producto")}}},
        {.ventana = QStringLiteral("frmRepOrdenPorCuentaCCosto"),
         .titulo = QStringLiteral("Ordenes por Cuenta y Centro de Costo"),
         .reporte = Reporte::CuentaCCosto,
         .segmentosCuenta = true,
         .segmentosCCosto = true,
         .grupos = {{QStringLiteral("OrdenxCuenta"),
                     QStringLiteral("ORDENAR POR"),
                     {QStringLiteral("Cuenta, Centro de Costo, Fecha de Generación"),
                      QStringLiteral("Centro de Costo, Cuenta, Fecha de Generación")}}}},
        {.ventana = QStringLiteral("frmRepOrdenPorFechaLibeacion"),
         .titulo = QStringLiteral("Ordenes por Fecha "),
         .reporte = Reporte::FechaLiberacion,
         .cajas = {{QStringLiteral("txtCuenta_0"), QStringLiteral("Cuentas de mayor"),
                    QStringLiteral("Cuentas de mayor: rangos con guión o separadas por coma, Nada = todas."), 40}},
         .grupos = {{QStringLiteral("OpFechaDe"),
                     QStringLiteral("POR FECHA"),
                     {QStringLiteral("de Elaboracion"), QStringLiteral("de Liberacion"), QStringLiteral("de Pago")}},
                    {QStringLiteral("OpEstado"),
                     QStringLiteral("ELABORADAS"),
                     {QStringLiteral("No Liberadas"), QStringLiteral("Liberadas"), QStringLiteral("No Pagadas"),
                      QStringLiteral("Pagadas"), QStringLiteral("Todas")},
                     4}}},
        {.ventana = QStringLiteral("frmProdSolicitadosEntregados"),
         .titulo = QStringLiteral("Reporte de Productos Solicitados/Comprados y Entregados"),
         .reporte = Reporte::SolicitadosEntregados,
         .almacen = true,
         .segmentosCuenta = true,
         .segmentosCCosto = true,
         .cajas = {productos()},
         .casillas = {{QStringLiteral("ChkDetalle"), QStringLiteral("Detalle de Salidas")},
                      {QStringLiteral("chkImportesSalidas"), QStringLiteral("Incluir importes de Salidas")}},
         .grupos = {{QStringLiteral("opSolicitados"),
                     QStringLiteral("Tipo"),
                     {QStringLiteral("Solicitados"), QStringLiteral("Comprados")}},
                    {QStringLiteral("OpOrdenadoPor"),
                     QStringLiteral("Ordenado por"),
                     {QStringLiteral("Cuenta/Producto"), QStringLiteral("Centro de Costo/Producto"),
                      QStringLiteral("Producto/Centro de Costo")}}}},
        {.ventana = QStringLiteral("SRepEstadChequeOC"),
         .titulo = QStringLiteral("Estadísticas de Cheques por OC"),
         .reporte = Reporte::EtapasCheque,
         .etapas = true,
         .fechas = D::Fechas::Vacias,
         .cajas = {{QStringLiteral("txtProv"), QStringLiteral("Proveedor"), QStringLiteral("Clave del Proveedor"), 6},
                   {QStringLiteral("txtOC"), QStringLiteral("Orden de C"),
                    QStringLiteral("No. de Orden de Compra (0 para mostrar todas)"), 6}},
         .grupos = {{QStringLiteral("optTipoEt"),
                     QStringLiteral("ETAPAS Y ESTADOS"),
                     {QStringLiteral("Todas las etapas y estados"), QStringLiteral("Especificar etapa y estado")}}}},
        {.ventana = QStringLiteral("SRepSolChequeOC"),
         .titulo = QStringLiteral("Solicitudes de Cheques Por OC"),
         .reporte = Reporte::SolicitudesCheque,
         .direccion = true,
         .departamento = true,
         .subDireccion = true,
         .fechas = D::Fechas::Vacias,
         .cajas = {{QStringLiteral("txtProv"), QStringLiteral("Proveedor"), QStringLiteral("Clave del Proveedor"), 6},
                   {QStringLiteral("txtOC"), QStringLiteral("Orden de C"),
                    QStringLiteral("No. de Orden de Compra (poner 0 ó vacío para mostrar todas)"), 6},
                   {QStringLiteral("txtNFact"), QStringLiteral("Número de  Factura"),
                    QStringLiteral("No. de Factura (Poner 0 ó vacío para mostrar todas)"), 6}}},
        {.ventana = QStringLiteral("frmRepOCDirectasSolicPago"),
         .titulo = QStringLiteral("OC Directas con Solicitud de pago"),
         .reporte = Reporte::OCDirectasSolicPago,
         .casillas = {{QStringLiteral("chkSeleccionar"), QStringLiteral("Seleccionar")}},
         .otraVia = [](QWidget* ventana, ReportesCompras::Filtros& f) -> std::optional<Resultado> {
             // With the box unticked the empty optional tells btnIMPRIMIR_Click to go on with the
             // ordinary print.
             if (!f.casilla(QStringLiteral("chkSeleccionar"))) return std::nullopt;
             // A value returned here ends the click: the selection window's result is passed on as
             // it is, and marco_ does not print.
             return frmRepOCDirectasSolicPagoSeleccionar::Elige(ventana, f);
         }},
        {.ventana = QStringLiteral("frmRepOCDirectasLibSinSolPago"),
         .titulo = QStringLiteral("OC Directas Liberadas SIN Solicitud de pago"),
         .reporte = Reporte::OCDirectasLibSinSolPago}};
    return definiciones;
}

// The order of the steps matters: the filter panel and the report's own rows come first, the
// buttons are laid out under them, and only then are values filled in and signals connected. Work
// that looks up a box by name has to follow the loop that creates it.
VentanaReporteCompras::VentanaReporteCompras(DefinicionReporte definicion, QWidget* parent)
    : QWidget(parent), def_(std::move(definicion))
{
    // The parameter has been moved into def_, so everything from here on must read def_ and not
    // definicion.
    setObjectName(def_.ventana);
    setWindowTitle(def_.titulo);

    // The panel creates only the boxes this configuration asks for, which is why later code tests
    // its date and unit pointers before using them.
    FiltroSolicitudes::Config config;
    config.tipos = def_.tipos;
    config.direccion = def_.direccion;
    config.subDireccion = def_.subDireccion;
    config.departamento = def_.departamento;
    config.etiquetaDireccion = QStringLiteral("Dirección");
    config.fechas = def_.conFechas;
    config.horas = false;
    config.vaciaFinSinInicio = true;
    filtro = new FiltroSolicitudes(config, this);
    // A report of code lists only has nothing to show in the panel.
    filtro->setVisible(def_.tipos || def_.direccion || def_.conFechas);

    // fila is the next free row of this grid. Each block that adds a row advances it, the helpers
    // through a reference, and its final value tells whether the group has any content.
    auto* propios = new QGroupBox(this);
    auto* rejilla = new QGridLayout(propios);
    int fila = 0;
    // Both cancellation boxes stay null in windows without this second range, and FiltrosActuales
    // relies on that to skip them.
    if (def_.segundasFechas) {
        txtFechaINICan = CajaFiltro(propios, QStringLiteral("txtFechaINICan"), 10,
                                    QStringLiteral("Fecha inicial de cancelación, Nada = desde la primer fecha."));
        txtFechaFINCan = CajaFiltro(propios, QStringLiteral("txtFechaFINCan"), 10,
                                    QStringLiteral("Fecha final de cancelación, Nada = hasta hoy."));
        rejilla->addWidget(new QLabel(QStringLiteral("Cancelación del"), propios), fila, 0);
        auto* dos = new QHBoxLayout;
        dos->addWidget(txtFechaINICan);
        dos->addWidget(new QLabel(QStringLiteral("al"), propios));
        dos->addWidget(txtFechaFINCan);
        dos->addStretch();
        rejilla->addLayout(dos, fila++, 1);
    }
    // Rows appear in the order of these blocks, and Qt's default tab order follows the order of
    // creation, so moving a block changes both the look and the way Enter and Tab travel.
    if (def_.almacen) creaAlmacen(propios, rejilla, fila);
    if (def_.segmentosCuenta)
        creaSegmentos(propios, rejilla, fila, 1, def_.etiquetaCuenta, QStringLiteral("txtCuenta"),
                      QStringLiteral("lblCuenta_"), txtCuenta);
    if (def_.segmentosCCosto)
        creaSegmentos(propios, rejilla, fila, 2, QStringLiteral("Centro de costo"), QStringLiteral("txtCCostos"),
                      QStringLiteral("lblCCosto_"), txtCCostos);
    // The bank boxes are cut by the same mask as the accounts, type 1. Their texts later travel by
    // object name in Filtros::textos instead of in the list of account levels.
    if (def_.segmentosBanco)
        creaSegmentos(propios, rejilla, fila, 1, def_.etiquetaBanco, QStringLiteral("txtBanco"),
                      QStringLiteral("lblBanco_"), txtBanco);
    // Each box is filed under its definition name, the key that FiltrosActuales and muestraFiltros
    // use. Two boxes with one name would leave only the last in the map, with the first on screen
    // but unread.
    for (const D::Caja& c : def_.cajas) {
        sText* caja = CajaFiltro(propios, c.nombre, c.ancho, c.pista);
        if (c.numerica) caja->setEdit(1);
        if (!c.valor.isEmpty()) caja->setText(c.valor);
        rejilla->addWidget(new QLabel(c.etiqueta, propios), fila, 0);
        rejilla->addWidget(caja, fila++, 1);
        cajas.insert(c.nombre, caja);
    }
    // Has to follow the loop above, because it finds its two boxes in the map and their rows in
    // the grid.
    if (def_.productos) preparaProductos(propios, rejilla);
    for (const D::Casilla& c : def_.casillas) {
        // Without the accounting link the box is not created at all, so its name is also missing
        // from the filters the report gets, as opposed to being there as false.
        if (c.soloConEnlace && !Parametros.EMP_EnlaceContable) continue;
        auto* casilla = new QCheckBox(c.texto, propios);
        casilla->setObjectName(c.nombre);
        casilla->setChecked(c.marcada);
        // Lets eventFilter see the keys of the box, so that Enter and Esc move the focus.
        casilla->installEventFilter(this);
        rejilla->addWidget(casilla, fila++, 0, 1, 2);
        casillas.insert(c.nombre, casilla);
    }
    for (const D::Grupo& g : def_.grupos) {
        // The group's own frame is the parent of its radio buttons. Qt makes radio buttons
        // exclusive among siblings, so a choice in one group leaves the other groups alone.
        auto* marco = new QGroupBox(g.titulo, propios);
        auto* fila2 = new QHBoxLayout(marco);
        QList<QRadioButton*> botones;
        for (int i = 0; i < g.opciones.size(); ++i) {
            auto* b = new QRadioButton(g.opciones.at(i), marco);
            b->setObjectName(g.nombre + u'_' + QString::number(i));
            // elegida is a zero-based position: with 4 in OpEstado the window opens on "Todas",
            // the fifth caption.
            b->setChecked(i == g.elegida);
            fila2->addWidget(b);
            botones << b;
        }
        rejilla->addWidget(marco, fila++, 0, 1, 2);
        grupos.insert(g.nombre, botones);
    }
    // Follows the groups because it connects to the radio buttons of optTipoEt.
    if (def_.etapas) creaEtapas(propios, rejilla, fila);
    // A report with no rows of its own, such as SRepBitacoraORDENES, would otherwise show an empty
    // frame.
    propios->setVisible(fila > 0);

    // The amounts of the issues go with their detail only.
    if (QCheckBox* detalle = casillas.value(QStringLiteral("ChkDetalle"))) {
        // A definition with ChkDetalle must also declare chkImportesSalidas, because the pointer
        // is used without a test.
        QCheckBox* importes = casillas.value(QStringLiteral("chkImportesSalidas"));
        importes->setEnabled(false);
        connect(detalle, &QCheckBox::toggled, importes, [importes](bool marcada) {
            // A disabled check box keeps its tick and FiltrosActuales would still read it as true,
            // so the tick is removed before the box is disabled.
            if (!marcada) importes->setChecked(false);
            importes->setEnabled(marcada);
        });
    }

    const BotonesReporte botones = DisponeReporte(this, filtro, propios);
    btnIMPRIMIR = botones.imprimir;
    btnSALIR = botones.salir;

    // Runs before the dates and company names below, which build on what the panel holds after
    // this call.
    filtro->Inicializa({1, 2, 3, 4, 5}, {});
    if (def_.nombresEmpresa) filtro->AplicaNombresEmpresa();
    const QDate hoy = QDate::currentDate();
    // Null in the windows defined without dates, which then skip the whole switch.
    if (filtro->txtFechaINI) {
        switch (def_.fechas) {
        // Nothing is written in this case: the panel keeps the dates it has after Inicializa.
        case D::Fechas::Hoy:
            break;
        case D::Fechas::InicioMes:
            // Opened on 17 May 2024, the start reads 01/05/2024, and 01/01/2024 in the yearly case
            // below. The end date is left as it was in both.
            filtro->txtFechaINI->setText(fechaVentana(QDate(hoy.year(), hoy.month(), 1)));
            break;
        case D::Fechas::InicioAnio:
            filtro->txtFechaINI->setText(fechaVentana(QDate(hoy.year(), 1, 1)));
            break;
        case D::Fechas::Vacias:
            filtro->txtFechaINI->clear();
            filtro->txtFechaFIN->clear();
            break;
        }
    }
    // The type boxes belong to the panel, not to casillas, so they need the same key handling
    // installed here.
    for (QCheckBox* c : filtro->Check1)
        c->installEventFilter(this);

    connect(btnIMPRIMIR, &chameleonButton::Click, this, [this] { btnIMPRIMIR_Click(); });
    // Esc goes back to the end date, or to the first account box of a window without dates.
    connect(btnIMPRIMIR, &chameleonButton::KeyDown, this, [this](int& codigo, int&) {
        if (codigo != vbKeyEscape) return;
        if (filtro->txtFechaFIN)
            filtro->txtFechaFIN->setFocus(Qt::BacktabFocusReason);
        else if (!txtCuenta.isEmpty())
            txtCuenta.first()->setFocus(Qt::BacktabFocusReason);
    });
    AlActivarse(this, [this] { Form_Activate(); });
    // The || binds tighter than the conditional operator: a unit panel or at least one own box
    // gives the taller window, and the rest open at 340.
    resize(760, def_.direccion || !def_.cajas.isEmpty() ? 420 : 340);
}

// Adds one row with the code box and the name beside it and advances fila by one. FiltrosActuales
// sends the code under the object name stxtCES_2, so that name is part of what the report reads.
void VentanaReporteCompras::creaAlmacen(QWidget* padre, QGridLayout* rejilla, int& fila)
{
    // The label is created before the box because CajaAlmacen takes it as an argument.
    slblCES_2 = new QLabel(padre);
    stxtCES_2 = CajaAlmacen(padre, slblCES_2);
    stxtCES_2->setObjectName(QStringLiteral("stxtCES_2"));
    slblCES_2->setObjectName(QStringLiteral("slblCES_2"));
    auto* linea = new QHBoxLayout;
    linea->addWidget(stxtCES_2);
    linea->addWidget(slblCES_2);
    linea->addStretch();
    rejilla->addWidget(new QLabel(QStringLiteral("Almacén"), padre), fila, 0);
    rejilla->addLayout(linea, fila++, 1);
    // Leaving the box: a warehouse the user may work in (the check says why not), and one that
    // exists; an empty box is left to the report's own check.
    connect(stxtCES_2, &sText::Validar, this, [this](int, bool& cancelar) {
        const QString clave = stxtCES_2->text().trimmed();
        if (clave.isEmpty()) return;
        // The user's permission is tested before existence. This branch refuses without a message
        // of its own, since the check has already given the reason.
        if (!MenuModulo::ValidaAlmacenUsuario(qint16(MenuModulo::ValLargo(clave)))) {
            cancelar = true;
            return;
        }
        if (stxtCES_2->Encontrado()) return;
        const QString texto = QStringLiteral("La clave ") + clave +
                              QStringLiteral(" del ALMACEN no existe. Favor de verificar su captura...");
        // The two branches carry the same text; this one window adds the information icon and its
        // own title.
        if (def_.ventana == QStringLiteral("frmProdSolicitadosEntregados"))
            MsgBox(texto, vbInformation, windowTitle());
        else
            MsgBox(texto);
        cancelar = true;
    });
    // The first warehouse of the company, as the window opens.
    conErrores(
        [&] {
            // Ordering by code with LIMIT 1 picks the lowest code of the company in gEmpClave. A
            // company without warehouses returns no row, and the box and its name stay empty for
            // the user to fill.
            db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ALM_Clave, ALM_Nombre FROM INV_Almacen WHERE "
                                                           "EMP_Clave = ? ORDER BY ALM_Clave LIMIT 1"),
                                            {gEmpClave});
            if (!rs.eof()) {
                stxtCES_2->setText(MenuModulo::NzTexto(rs.value(0)));
                slblCES_2->setText(MenuModulo::NzTexto(rs.value(1)).trimmed());
            }
            // The value only satisfies conErrores, which needs a result to return; nobody reads it
            // here.
            return true;
        },
        false);
}

// Turns two plain boxes into a product range: each gets a name label, a catalogue key and a check
// on leaving. The end box follows the start, and inicioAceptado_ links the two.
void VentanaReporteCompras::preparaProductos(QWidget* padre, QGridLayout* rejilla)
{
    // Both boxes come from the definition's list, so a definition that sets productos without
    // declaring these two names gets no range behaviour.
    sText* del = cajas.value(QStringLiteral("txtproducto_1"));
    sText* al = cajas.value(QStringLiteral("txtproducto_2"));
    if (!del || !al) return;
    lblNomProducto = new QLabel(padre);
    lblNomProducto->setObjectName(QStringLiteral("lblNomProducto"));
    lblNomProducto1 = new QLabel(padre);
    lblNomProducto1->setObjectName(QStringLiteral("lblNomProducto1"));
    const QList<std::pair<sText*, QLabel*>> pares{{del, lblNomProducto}, {al, lblNomProducto1}};
    for (const auto& [caja, nombre] : pares) {
        nombre->setFrameShape(QFrame::StyledPanel);
        nombre->setMinimumWidth(300);
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        // The boxes are already in the grid, so the row is asked of the layout instead of counted.
        // With no rows above them, the start sits in row 0 and the end in row 1, and each name
        // goes in column 2 of its row.
        rejilla->getItemPosition(rejilla->indexOf(caja), &fila, &columna, &filas, &columnas);
        rejilla->addWidget(nombre, fila, 2);
        // The init-capture copies the pointer out of the structured binding. The lambda outlives
        // the loop, so capturing the loop's variables by reference would leave it dangling.
        connect(caja, &sText::KeyDown, this, [this, caja = caja](int& codigo, int) {
            if (codigo == vbKeyF2 || codigo == vbKeyF3) {
                // Zeroed through the reference before the catalogue opens, to mark the key as
                // used.
                codigo = 0;
                buscaProducto(caja);
            }
        });
        connect(caja, &sText::Validar, this,
                [this, caja = caja, nombre = nombre](int, bool& cancelar) { validaProducto(caja, nombre, cancelar); });
    }
    // The end of the range waits for an accepted start.
    al->setEnabled(false);
    // Leaving an accepted start copies its code and name to the end, so a single product needs to
    // be typed only once. It happens on every exit from the start box: a different end has to be
    // entered after the start is settled.
    connect(del, &sText::LostFocus, this, [this, del, al] {
        if (!inicioAceptado_) return;
        al->setText(del->text());
        lblNomProducto1->setText(lblNomProducto->text());
    });
    connect(al, &sText::LostFocus, this, [this, al] {
        if (al->text().trimmed().isEmpty()) lblNomProducto1->clear();
    });
}

// Puts a code picked in the catalogue into the box and checks it at once, because setting the text
// from code is not the same as the user leaving the box.
void VentanaReporteCompras::buscaProducto(sText* caja)
{
    QString codigo = LocalizarProd::Elige(this);
    // An empty code means nothing was picked; the box keeps its text and name.
    if (codigo.isEmpty()) return;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    caja->setText(codigo);
    // The refusal flag is needed only for the call: focus goes back to the box below whatever the
    // check decided.
    bool cancelar = false;
    validaProducto(caja, caja == cajas.value(QStringLiteral("txtproducto_1")) ? lblNomProducto : lblNomProducto1,
                   cancelar);
    caja->setFocus(Qt::OtherFocusReason);
    caja->end(false);
}

// Runs when a product box is left and after a catalogue pick. A known code shows its description,
// an empty box is accepted with no name, and an unknown code empties the box and sets cancelar.
// For the start box it also keeps inicioAceptado_ and unlocks the end.
void VentanaReporteCompras::validaProducto(sText* caja, QLabel* nombre, bool& cancelar)
{
    // The flag is up while the error message below is open. If that message makes the box lose
    // focus and be checked again, the nested call ends here and does not raise a second message.
    if (saltaValidacion_) {
        saltaValidacion_ = false;
        return;
    }
    StatusHint::instance().clear();
    // The box is identified by comparing its pointer with the one filed in the map, since both
    // boxes share this method.
    const bool inicio = caja == cajas.value(QStringLiteral("txtproducto_1"));
    const QString tecleado = caja->text().trimmed();
    if (tecleado.isEmpty()) {
        // With no start there is nothing to copy, so the next LostFocus of this box must leave the
        // end alone.
        if (inicio) inicioAceptado_ = false;
        nombre->clear();
        return;
    }
    QString codigo = tecleado;
    // The empty optional is also the fallback given to conErrores, so a failed query ends in the
    // same refusal as a code that does not exist.
    const std::optional<QString> descripcion =
        conErrores([&] { return ReportesCompras::DescripcionProducto(gCnn, codigo); }, std::optional<QString>());
    if (descripcion) {
        nombre->setText(*descripcion);
        if (inicio) {
            // The end opens in the same step that marks the start as accepted; its LostFocus
            // handler then fills it with this code and name.
            cajas.value(QStringLiteral("txtproducto_2"))->setEnabled(true);
            inicioAceptado_ = true;
        }
        return;
    }
    // Must be raised before the message opens, since the message itself can take the focus away.
    saltaValidacion_ = true;
    MsgBox(QStringLiteral("No existe el PRODUCTO ") + tecleado + QStringLiteral(", Verifique..."), vbCritical,
           QStringLiteral("ERROR"));
    caja->clear();
    nombre->clear();
    // Lowered by hand in case no nested check consumed it; left up, it would make the next real
    // check pass unexamined.
    saltaValidacion_ = false;
    cancelar = true;
}

// Adds one row with a box per level of the accounting mask, each under its caption, and leaves the
// boxes in cajas in level order. Type 1 serves accounts and banks, type 2 cost centres. The boxes
// are named with an underscore added here, txtCuenta_0, while the caption prefix already brings
// its own, lblCuenta_0.
void VentanaReporteCompras::creaSegmentos(QWidget* padre, QGridLayout* rejilla, int& fila, int tipo,
                                          const QString& etiqueta, const QString& nombre, const QString& nombreNivel,
                                          QList<QLineEdit*>& cajas)
{
    const QString mascara = ModContabilidad::MascaraContable(tipo).trimmed();
    // Without a mask no row is added: fila does not move and cajas stays empty, so FiltrosActuales
    // sends no levels.
    if (mascara.isEmpty()) {
        // The clerk learns why the window has no boxes to narrow by (it then prints unnarrowed).
        if (!sinMascaraMostrado_)
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
                   vbOKOnly);
        // Kept per window, so one that asks for both account and cost centre levels shows the
        // message once.
        sinMascaraMostrado_ = true;
        return;
    }
    auto* linea = new QHBoxLayout;
    auto* primera = new QLineEdit(padre);
    linea->addWidget(primera);
    // The line joins the window's grid first: the other levels' boxes are put beside the first
    // one in its layout, which they can only find once that layout is in the window.
    rejilla->addWidget(new QLabel(etiqueta, padre), fila, 0);
    rejilla->addLayout(linea, fila++, 1);
    // The list starts with the first box and CreaControlesSegmentos adds the boxes of the
    // remaining levels, so its size is the number of levels only after that call.
    cajas = {primera};
    int siguiente = 0;
    ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, cajas, 0, siguiente);
    const QString pista = QStringLiteral("Códigos del nivel: rangos con guión o separados por coma, Nada = todos.");
    // One caption is asked for per box actually created, because the loop below indexes both lists
    // with the same i.
    const QStringList etiquetas = ReportesCompras::EtiquetasNiveles(tipo, int(cajas.size()));
    for (int i = 0; i < cajas.size(); ++i) {
        QLineEdit* caja = cajas.at(i);
        // Each level's caption over its box.
        auto* columna = new QVBoxLayout;
        columna->setSpacing(1);
        auto* titulo = new QLabel(etiquetas.at(i), padre);
        titulo->setObjectName(nombreNivel + QString::number(i));
        columna->addWidget(titulo);
        // The place has to be read before the box is taken out of the line. For the second of
        // three boxes the line holds column, box, box, so lugar is 1 and the new column goes back
        // between its neighbours.
        const int lugar = linea->indexOf(caja);
        linea->removeWidget(caja);
        columna->addWidget(caja);
        linea->insertLayout(lugar, columna);
        caja->setObjectName(nombre + u'_' + QString::number(i));
        // A level takes a list of its codes, not only one.
        caja->setMaxLength(40);
        // Sized for about six digits plus a margin, far less than the text it accepts; a longer
        // list of codes scrolls inside the box.
        caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        caja->setToolTip(pista);
        // Under this parameter the cost centre boxes remain visible but cannot be typed in, so
        // they reach the report empty.
        if (tipo == 2 && Parametros.EMP_PttosValidarSoloCuenta) caja->setEnabled(false);
    }
    linea->addStretch();
}

// Adds the stage and state lists in one row, hidden until the user chooses to specify them. Stages
// are loaded once here; states are queried again for each stage chosen.
void VentanaReporteCompras::creaEtapas(QWidget* padre, QGridLayout* rejilla, int& fila)
{
    txtEtapa = new QComboBox(padre);
    txtEtapa->setObjectName(QStringLiteral("txtEtapa"));
    txtEstado = new QComboBox(padre);
    txtEstado->setObjectName(QStringLiteral("txtEstado"));
    auto* linea = new QHBoxLayout;
    auto* lbEtapa = new QLabel(QStringLiteral("Etapa"), padre);
    lbEtapa->setObjectName(QStringLiteral("lbEtapa"));
    auto* lbEstado = new QLabel(QStringLiteral("Estado"), padre);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    linea->addWidget(lbEtapa);
    linea->addWidget(txtEtapa, 1);
    linea->addWidget(lbEstado);
    linea->addWidget(txtEstado, 1);
    rejilla->addLayout(linea, fila++, 0, 1, 2);
    // Filling and hiding come before the connections below, so these first changes to the lists do
    // not set off a query for states.
    LlenaEtapas();
    MuestraEtapas(false);
    const QList<QRadioButton*> opciones = grupos.value(QStringLiteral("optTipoEt"));
    // The group comes from the definition table, so its two options are confirmed before the
    // second one is used.
    if (opciones.size() == 2)
        connect(opciones.at(1), &QRadioButton::toggled, this, [this](bool especificar) {
            // One connection covers both options: choosing "Todas las etapas y estados" unticks
            // this button, toggled arrives with false, and the lists are hidden and reset.
            MuestraEtapas(especificar);
            if (especificar) txtEtapa->setFocus(Qt::OtherFocusReason);
        });
    // A stage chosen: its states, "0_TODAS" first.
    connect(txtEtapa, &QComboBox::currentIndexChanged, this, [this] {
        // The states of the previous stage go first, so none of them can stay selected beside the
        // new stage.
        VaciarCombos(false);
        const int etapa = MenuModulo::ValLargo(txtEtapa->currentText());
        // With no stage selected the text is empty and there is no number to look up, so the state
        // list stays empty.
        if (etapa == 0) return;
        txtEstado->addItems(conErrores([&] { return ReportesCompras::EstadosDeEtapa(gCnn, etapa); }, QStringList()));
    });
}

// Empties the states, and the stages too when etapas is true. The calls here pass false, because
// the stages are loaded once and have to survive a change of choice.
void VentanaReporteCompras::VaciarCombos(bool etapas)
{
    if (etapas) txtEtapa->clear();
    txtEstado->clear();
    txtEstado->setEditText(QString());
}

// Shows or hides the row. Hiding also drops the selection, because FiltrosActuales reads both
// lists even when they are invisible and would otherwise send a stage the user no longer sees.
void VentanaReporteCompras::MuestraEtapas(bool mostrar)
{
    // The labels are not kept as members; they are found by the object names given in creaEtapas.
    for (const char* nombre : {"lbEtapa", "lbEstado"})
        if (auto* l = findChild<QLabel*>(QLatin1String(nombre))) l->setVisible(mostrar);
    txtEtapa->setVisible(mostrar);
    txtEstado->setVisible(mostrar);
    if (!mostrar) {
        txtEtapa->setCurrentIndex(-1);
        // Resetting the index signals only if it changes, so the states are emptied explicitly for
        // the case where no stage was selected.
        VaciarCombos(false);
    }
}

void VentanaReporteCompras::LlenaEtapas()
{
    // Adding items to an empty combo box selects the first and signals it. The blocker keeps that
    // quiet until the method returns, and the index is then set to -1 so that no stage appears
    // chosen.
    const QSignalBlocker bloqueo(txtEtapa);
    txtEtapa->addItems(conErrores([] { return ReportesCompras::Etapas(gCnn); }, QStringList()));
    txtEtapa->setCurrentIndex(-1);
}

void VentanaReporteCompras::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Inside the main window the frame is activated before the window is shown: the first
    // activation is the showing itself.
    if (!mostrada_) {
        // Set before the timer is queued, so hiding and showing the window again does not repeat
        // the first activation.
        mostrada_ = true;
        // A zero timer runs once control is back in the event loop, after the show has been
        // handled. With the window as context, Qt drops the call if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

// The window opens on its first field, and the clerk coming back finds the field he left: the
// activation moves no focus.
void VentanaReporteCompras::Form_Activate()
{
    // Makes the button usable again on return to the window. It does not allow two prints at once:
    // btnIMPRIMIR_Click still asks marco_ whether it is busy.
    btnIMPRIMIR->setEnabled(true);
}

// Receives the keys of the check boxes that installed it, both the panel's and the report's own.
// Returning true stops the key there; other keys, such as the space that toggles a box, go on to
// normal handling.
bool VentanaReporteCompras::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter and Esc move through the check boxes as Tab and Shift+Tab; Esc on the first type box
    // of the windows that open on it, or on the box the window opened on, closes the window.
    if (evento->type() == QEvent::KeyPress && qobject_cast<QCheckBox*>(objeto)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // The closing test has to come before the general Esc case below, which would otherwise
        // step back from the first box and never leave the window.
        if (tecla == Qt::Key_Escape && ((objeto == filtro->Check1.value(1) && def_.nombresEmpresa) ||
                                        rGenerales::EscSaleDe(static_cast<QWidget*>(objeto)))) {
            CierraVentana(this);
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            focusNextPrevChild(false);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Gathers the controls into a plain Filtros without changing or checking them. Many controls exist
// only in some windows, so each group is read behind a null test, a flag or a loop over a possibly
// empty list.
ReportesCompras::Filtros VentanaReporteCompras::FiltrosActuales() const
{
    ReportesCompras::Filtros f;
    if (filtro->txtFechaINI) f.fechaIni = filtro->txtFechaINI->text();
    if (filtro->txtFechaFIN) f.fechaFin = filtro->txtFechaFIN->text();
    if (txtFechaINICan) f.fechaIniCan = txtFechaINICan->text();
    if (txtFechaFINCan) f.fechaFinCan = txtFechaFINCan->text();
    // Left empty in windows without type boxes; btnIMPRIMIR_Click tests the same flag before it
    // treats an empty list as a missing choice.
    if (def_.tipos) f.tipos = filtro->Tipos();
    f.direccion = filtro->Direccion();
    f.subDireccion = filtro->SubDireccion();
    f.departamento = filtro->Departamento();
    // The unit boxes by name too, for the reports that read them as typed.
    for (sText* unidad : {filtro->txtClaveDire, filtro->txtClaveSubDire, filtro->txtClaveDepa})
        if (unidad) f.textos.insert(unidad->objectName(), unidad->text());
    if (stxtCES_2) f.textos.insert(stxtCES_2->objectName(), stxtCES_2->text());
    // Empty levels are added too, so that a position in the list is the level: boxes holding 5-7,
    // nothing and 3 give three entries, with the 3 still third.
    for (QLineEdit* c : txtCuenta)
        f.cuentas << c->text();
    for (QLineEdit* c : txtCCostos)
        f.ccostos << c->text();
    for (int i = 0; i < txtBanco.size(); ++i)
        f.textos.insert(txtBanco.at(i)->objectName(), txtBanco.at(i)->text());
    // With no selection the text is empty, which is also what a hidden stage list sends.
    if (txtEtapa) f.textos.insert(txtEtapa->objectName(), txtEtapa->currentText());
    if (txtEstado) f.textos.insert(txtEstado->objectName(), txtEstado->currentText());
    if (filtro->lblNomTitDire) f.nombreDireccion = filtro->lblNomTitDire->text();
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it)
        f.textos.insert(it.key(), it.value()->text());
    // This box is sent twice: as typed in textos, and here as a number for the upper end of the
    // department range.
    if (const sText* hasta = cajas.value(QStringLiteral("txtClaveDepa_2")))
        f.departamentoHasta = MenuModulo::ValLargo(hasta->text());
    for (auto it = casillas.cbegin(); it != casillas.cend(); ++it)
        f.casillas.insert(it.key(), it.value()->isChecked());
    // Each group gives one number, the position of its ticked option: "NO Surtidas" is sent as 1
    // under Option1. A group with nothing ticked leaves no entry.
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            if (it.value().at(i)->isChecked()) f.opciones.insert(it.key(), i);
    return f;
}

// Shows what the report left in the filters after running. Only the types and the report's own
// boxes come back; dates, accounts, check boxes and options stay as the user set them.
void VentanaReporteCompras::muestraFiltros(const ReportesCompras::Filtros& f)
{
    if (def_.tipos)
        for (auto it = filtro->Check1.cbegin(); it != filtro->Check1.cend(); ++it)
            it.value()->setChecked(f.tipos.contains(it.key()));
    // A box whose name is missing from the texts keeps its content and is not blanked.
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it)
        if (f.textos.contains(it.key())) it.value()->setText(f.texto(it.key()));
    filtro->RepintaCasillas();
}

// Reads the window, lets the definition take over if it wants to, prints through marco_, then
// brings the window in line with the filters and places the focus. The Resultado is returned to
// direct callers; the button's own connection ignores it.
Resultado VentanaReporteCompras::btnIMPRIMIR_Click()
{
    // Asked before anything is read, so a second click during a running report changes neither the
    // filters nor the window.
    if (marco_.Ocupado()) return Resultado::Ocupado;
    ReportesCompras::Filtros f = FiltrosActuales();
    // Runs before the wait cursor is set, since this route can open a window of its own that the
    // user has to work in.
    if (def_.otraVia)
        if (const std::optional<Resultado> propia = def_.otraVia(this, f)) return *propia;
    // Copied now because the print receives f and may fill in the types; the focus rule below
    // needs to know what the user had ticked.
    const QList<int> tiposAntes = f.tipos;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A definition that carries its own cuerpo is run by that; the others are chosen by the
    // reporte value. Both go through the same marco_, so its busy test covers them alike.
    const Resultado r = def_.cuerpo ? marco_.Imprime(def_.cuerpo, gCnn, f, sPrinter(), def_.trampaListado)
                                    : marco_.Imprime(def_.reporte, gCnn, f, sPrinter(), def_.trampaListado);
    // Override cursors are stacked in Qt, so each one set needs its own restore. A return added
    // between the two calls would leave the wait cursor on the whole application.
    QApplication::restoreOverrideCursor();
    muestraFiltros(f);
    // A refusal with no type ticked sends the user to the first type box, ahead of any control the
    // report named. In the other cases the report's wish in f.foco decides.
    if (def_.tipos && tiposAntes.isEmpty() && r == Resultado::Rechazado) {
        filtro->Check1.value(1)->setFocus(Qt::OtherFocusReason);
    } else if (!f.foco.isEmpty()) {
        // The report names a control by its object name, which is why the constructor names the
        // boxes it creates. A name not found in this window leaves the focus where it is.
        if (auto* w = findChild<QWidget*>(f.foco)) w->setFocus(Qt::OtherFocusReason);
    }
    return r;
}

} // namespace talvero
