// The dispatcher's table: every option key of the menu tables, the window it opens and its gate.
// Wiring a window that exists is not done here: the window registers an opener under its name
// (mainwin/ui/despachador_ventanas.h) and this table already names it.
#include "mainwin/despachador.h"

namespace talvero::Despachador {

namespace {

// The gate is the third cell of a row, and these short names let it fit on one line beside the key
// and the window. They sit in the unnamed namespace, so no other file can see or clash with them.
// A row that stops before its third cell gets Compuerta::Ninguna from the default in Opcion, so
// leaving the gate out means the option opens whatever the state of the accounting database.
constexpr Compuerta A = Compuerta::A;
// Refuses under the same condition as A, so moving a row from one to the other changes the text
// the user reads and not when the option opens.
constexpr Compuerta A2 = Compuerta::A2;
// The weaker gate: with the accounting database unreachable and the company's accounting link off,
// a row under A is refused while a row under L goes on to its window. Changing L to A therefore
// closes the option to companies that work without the link, and changing A to L opens it to them.
constexpr Compuerta L = Compuerta::L;

// Shared by Inventario5 and SolMat4, so that both keys settle on the same requisition window for a
// given company. One match is enough, and case matters: a name holding "TORVANEL" gets
// frmRequisicionesNueva, while one written "Torvanel" falls to frmREQUISICIONES. Unlike the
// constants above, this list is built at program start, and construyeTabla copies it into the
// rows, so Tabla() must not be called for the first time from another file's static initialiser,
// which may run before this one.
const QStringList kRequisicionesNueva{QStringLiteral("DE PRAVELIA"), QStringLiteral("TORVANEL")};

// Builds the row of a reorder report. The three ReordenReporte keys open one and the same window
// without a gate and differ only in the number it receives as TipoReporte. That number is passed
// in and not read from the end of the key, so a new report needs both arguments to agree. For
// example, ("ReordenReporte2", 2) gives a row whose single value is TipoReporte = 2.
Opcion reporteReorden(const char* clave, int tipo)
{
    // The cells are filled by position, so the two empty braces hold the places of alterna and
    // textos; without them the value list would land in the wrong member. The inner pair gives
    // propiedad and valor and leaves despues false, so the window has its TipoReporte before it
    // shows. The last two members keep their defaults, Modo::Normal and -1, which leaves
    // gModoCompras untouched.
    return {clave, "frmGenAutoSMS_Reporte", Compuerta::Ninguna, Eleccion::Fija, {}, {}, {{"TipoReporte", tipo}}};
}

// A table, one entry per menu option: its length is the menu's, not logic's.
// NOLINTNEXTLINE(readability-function-size,readability-function-cognitive-complexity)
QList<Opcion> construyeTabla()
{
    // Each row fills Opcion by position: clave, ventana, compuerta, eleccion, alterna, textos,
    // valores, modo, modoCompras. Cells left off the end take the defaults in the struct, so a row
    // with two texts is a plain window with no gate. A later cell needs every earlier one written
    // out, which is why SUBDIR carries three empty braces before Modo::AlFrente. Inserting or
    // reordering members of Opcion shifts the meaning of all these rows. In SolMat4 the value
    // {"UsuarioComun", true, true} reads as property, value and despues, so it is set once the
    // window has loaded.
    return {
        // Options that open no window of an area, and the end of the session.
        {"mnuReporteSolPago", {}, A, Eleccion::Ninguna},
        {"Mulsolic", {}, Compuerta::Ninguna, Eleccion::Ninguna},
        {"SALIR", "frmMAIN", Compuerta::Ninguna, Eleccion::CierraPrincipal},
        {"VerifProdSolic", {}, A, Eleccion::Ninguna},

        // Core: own passcode, supervisor passcode, process date.
        {"CAMBIARPASS", "frmCambiarPass"},
        {"mnuClaveSupervisor", "frmPasswordSupervisor"},
        {"mnuFechaProceso", "frmCambiaFechaProceso"},

        // Users, groups, rights, menu editor, connected users.
        {"CATUSUARIOSNEW", "frmCatUsuarios"},
        {"CAT_GRUPOS", "frmCatGruposUsuarios"},
        {"FRMADMINUSUARIOS", "frmAdminUsuarios"},
        {"ID_CATMENU", "frmCatMenu"},
        {"ID_FRMPERMISOSMENU", "frmPermisosMenu"},
        {"USUARIOSCONECTADO", "frmUsuariosConectados"},

        // Product catalog.
        {"AGRUPP1", "frmAgrupProducto"},
        {"AGRUPP2", "FrmCatAgrupProducto"},
        {"GENEROS1", "frmTipoProducto"},
        {"GENEROS2", "frmCatTipoProducto"},
        {"LINSUB1", "frmLINEA", Compuerta::Ninguna, Eleccion::Lineas},
        {"LINSUB2", "frmCatLinea", Compuerta::Ninguna, Eleccion::Lineas},
        {"Productos1", "frmPRODUCTO"},
        {"Productos2", "frmcatproducto"},
        {"UNIDINV1", "frmUNIDADINV"},
        {"UNIDINV2", "frmCatUnidadINV"},

        // General catalogs, suppliers and organisational units.
        {"DIRECCDEPA", "MantDirecDepa"},
        {"Inventario1", "frmALMACEN"},
        {"Inventario2", "frmTipoEntradaSalida"},
        {"Inventario3", "frmTipoOrigenDestino"},
        {"Inventario9", "frmPartidasAlternas", A},
        {"MantProv1", "MantProveedores"},
        {"MantProv2", "CatProveedor"},
        {"SUBDIR", "MantSubDirecDepa", Compuerta::Ninguna, Eleccion::Fija, {}, {}, {}, Modo::AlFrente},
        {"TipoIMP1", "FrmTipoImpuesto"},
        {"TipoIMP2", "frmCatTipoImpuesto"},
        {"TipoMon1", "frmTipoMoneda"},
        {"TipoMon2", "frmCatTipoMoneda"},

        // Accounting link and journal postings.
        {"mnuPolizaConta", "Cont_GenPoliza", A},
        {"POLCOMPROMETIDOS", "Cont_PolizaCompromiso", A2},
        {"POLCTASORDEN", "Cont_PolizaCtasOrden", A2},
        {"POLCTASORDENEJERCIDO", "Cont_PolizaCtasOrdenEjercido", A2},
        {"POLOCDIRECTAS", "Cont_PolizaOCDirecta", A2},
        {"POLPAGADO", "Cont_PolizaPagado", A},
        {"POLPAGOCAJA", "Cont_PolizaPagosCaja", A},
        {"POLRECIBOSOFICIALES", "Cont_PolizaRO", A2},

        // Material and service requests. The request window opens for purchasing work from
        // COMPRASSOL only; SolMat1 clears the flag so a later plain request is not taken as purchasing.
        {"COMPRASSOL", "Solmaterial", L, Eleccion::Fija, {}, {}, {}, Modo::Normal, 1},
        {"FORMATO_SOLMAT", "Formato_SolMat"},
        {"IMPRIMESMS", "frmImpresionSMS"},
        {"SolMat1", "Solmaterial", L, Eleccion::Fija, {}, {}, {}, Modo::Normal, 0},

        // Request authorisation, purchasing intake and consolidation.
        {"CANCELACONCENTRADO", "frmCancelacionConcentradoSMS"},
        {"Compras1", "SolicAutCOMPRASSub", L},
        {"Direccion1", "SolicAutDIRECCION", L},
        {"GENERACONCENTRADO", "frmGenerarConcentradoSol"},
        {"IMPRESIONCONCENTRADO", "frmImpresionConcentradoSMS"},
        {"InventarioReorden0", "frmGenAutoSMS"},
        {"InventarioReorden2", "frmLimpiarHistorialPSR"},
        {"LISTASMS", "frmListadoSMS"},
        reporteReorden("ReordenReporte0", 0),
        reporteReorden("ReordenReporte1", 1),
        reporteReorden("ReordenReporte2", 2),
        {"ReportesCOMPRAS10", "SImpTiemposG"},
        {"SolMat2", "SImpGestiones"},
        {"SUBDIRECCION0", "SolicAutSubDIRECCION", A},

        // Quotations and purchase orders.
        {"Compras2", "SolCotizacion", L},
        {"Compras3", "SCuadroCot", L},
        {"FORMATO_ORDENCOMPRA", "Formato_OrdenCompra"},
        {"mnuReimprimirOC", "SReimprimeOC"},
        {"OrdenCOMPRA1", "SOrdenCOMPRA", L},

        // Stock, kardex and physical inventory.
        {"APLInvfisico", "AjustesInvFisico"},
        {"GeneracionKARDEX", "GeneracionKARDEX"},
        {"Inventario8", "ConsultaINV"},
        {"Invfisico1", "ListadoTomaInvFisico"},
        {"Invfisico2", "CapInvFisico"},
        {"Invfisico4", "DiferenciasInvFisico"},
        {"RepInvfisico1", "ReporteInventarios"},
        {"RepInvfisico2", "Kardex"},
        {"RepInvfisico7", "ReportePuntoReorden"},
        {"ResumenInventario", "ResumenInventario"},
        {"SolMat3", "ConsultaINV"},

        // Purchase receipts.
        {"Inventario4", "EntradaXCompra", L},
        {"RepInvfisico3", "ReporteEntradaCompra"},
        {"SOLPAGOENT", "frmEntSolicPago"},

        // Warehouse requisitions (twin windows by company name; SolMat4 is the department user's).
        {"Inventario5", "frmRequisicionesNueva", L, Eleccion::NombreEmpresa, "frmREQUISICIONES", kRequisicionesNueva},
        {"RepInvfisico4", "frmImprimeREQUISICIONES"},
        {"SolMat4",
         "frmRequisicionesNueva",
         A,
         Eleccion::NombreEmpresa,
         "frmREQUISICIONES",
         kRequisicionesNueva,
         {{"UsuarioComun", true, true}}},

        // Returns and other stock movements.
        {"Inventario6", "frmDEVREQUISICIONES", L},
        {"Inventario7", "frmOtrasEntradasSalidas", L},
        {"RepInvfisico5", "frmImprimeDevREQUISICIONES"},
        {"RepInvfisico6", "frmImprimeEntradasSalidas"},

        // Payment requests and official receipts.
        {"BITFAC", "frmBitacoraFacturas"},
        {"FORMATO_RO", "Formato_ReciboOficial"},
        {"mnuCapturaSolicPago",
         "CorvifrmReciboSolPago",
         A,
         Eleccion::NombreEmpresa,
         "CorvifrmReciboSolPagoAlt",
         {QStringLiteral("CORVINA")}},
        {"MNUREPORTERECIBOSOFICIALES", "SReporteRecibosOficiales"},
        {"mnuSolicitarPagoOC", "frmOCSolicPago", A},
        {"REPBITFAC", "frmBitacoraFacturasReporte"},
        {"ReportesCOMPRAS15", "frmRepOCDirectasSolicPago", A},
        {"ReportesCOMPRAS16", "frmRepOCDirectasLibSinSolPago", A},

        // Payables: cheques, paying cash office, productive chains.
        {"ANTISALDOS", "frmReporteAntiguedad", A},
        {"CADENAPROD", "frmCadenasProductivas", A},
        {"CADENAPRODPAGO", "frmCadenasProductivasPagar", A},
        {"CAJAENTREGAR", "frmCajaPagadoraEnviar", A},
        {"CAJAPAGAR", "frmCajaPagadoraPagar", A},
        {"CAJAREPOSICION", "frmCajaPagadoraReposicion", A},
        {"CHENTREGADOSCAJA", "frmChequesEntregaCaja"},
        {"CHENTREGADOSPROV", "frmChequesEntregaProv", A},
        {"GENCHEQUES", "frmGeneraCheques", A},
        {"MNUOCYROEJERCIDOS", "frmMarcarEjercidoOCyRO", A2},
        {"MNUOCYROEJERCIDOSCANCELA", "frmMarcarEjercidoOCyROCancela", A2},
        {"MNUSELECCIONAROCYRO", "frmMarcarPagoOCyRO", A2},
        {"MNUSELECCIONAROCYROCANCELA", "frmMarcarPagoOCyROCancela", A2},
        {"mnusolcheque", "SChequeLocalizar"},
        {"PAGAROCYRO", "frmPagarOCyRO", A},
        {"REPCHEQUES", "frmReporteCheques", A},
        {"RESUMENSALDOS", "frmReporteSaldos", A},

        // Purchase-order follow-up and purchasing reports.
        {"CANPRODUCTOS", "SCancOrdenCOMPRAProd"},
        {"CANPRODUCTOSREP", "frmRepProductosCancelados"},
        {"mnuPagarOC", "SDefineOCPagada", A},
        {"mnuRepOrdenCuentaCCosto", "frmRepOrdenPorCuentaCCosto", A},
        {"mnuRepOrdenporFechaLibeacion", "frmRepOrdenPorFechaLibeacion"},
        {"mnuRepOrdenProveedor", "ReporteOrdenesPorProveedor"},
        {"OCCANCELADAS", "frmRepOCCanceladas"},
        {"OCCONENTPRACIAL", "frmRepOCEntParciales"},
        {"OCNOLIBERADAS", "frmRepOCNoLiberadas"},
        {"OrdenCOMPRA2", "SCancOrdenCOMPRA", L},
        {"OrdenCOMPRA3", "SFechaLiberacionOC", L},
        {"RepInvfisico8", "RelOCompras"},
        {"REPOCENTREGADO", "frmRepOCEntregado"},
        {"ReportesCOMPRAS1", "SRepOrdenesREALIZADAS"},
        {"ReportesCOMPRAS11", "ReporteOrdenesCompra"},
        {"ReportesCOMPRAS12", "SRepSolicRECIBIDAS", Compuerta::Ninguna, Eleccion::SinContabilidad,
         "SRepSolicRECIBIDASSinSC"},
        {"ReportesCOMPRAS13", "SRepSolicGLOBAL"},
        {"ReportesCOMPRAS14", "SRepCentroCOSTOProd", A},
        {"ReportesCOMPRAS2", "SRepxTipoGLOBAL"},
        {"ReportesCOMPRAS3", "SRepGlobalxTipoDIRECC"},
        {"ReportesCOMPRAS4", "SRepGlobalxDIRECCION"},
        {"ReportesCOMPRAS5", "SRepOrdComPorDeptoProd"},
        {"ReportesCOMPRAS6", "SRepAuxiliarProdPED"},
        {"ReportesCOMPRAS7", "SRepPrincPROVEEDORES"},
        {"ReportesCOMPRAS8", "SRepBitacoraORDENES"},
        {"RepPedidosSolic", "frmProdSolicitadosEntregados", A},

        // Warehouse requests.
        {"Direccion2", "SolicAutDIRECCIONAlm", A},
        {"FORMATO_SOLALM", "Formato_SolAlm"},
        {"REPSOLALMACEN", "frmRepSolicitudAlmacen"},
        {"SOLALMACEN", "SolAlmacen", A},
        {"SOLICITUDESALMACEN", "SolicAutALMACEN"},
        {"SUBDIRECCION1", "SolicAutSubDIRECCIONAlm", A},

        // Budget reports, programs, goals and prior-year debts.
        {"ADEFASCONFIG", "frmADEFAS_Configuracion"},
        {"ADEFASCTAS", "frmADEFAS_Cuentas", A},
        {"ADEFASDOCS", "frmADEFAS_Documentos"},
        {"AVANCEMETASYACT", "frmMetasYActividadesAvance", A2},
        {"AVANCEMETASYACTREP", "frmMetasYActividadesAvanceRep", A2},
        // The month and level personalisations, keyed by their windows' names.
        {"frmPersonalizarMesPpto", "frmPersonalizarMesPpto"},
        {"frmPersonalizarNombreNiveles", "frmPersonalizarNombreNiveles"},
        {"METASYACT", "frmMetasYActividades", A2},
        {"mnuCatalogoProgramas", "frmCapturaProgramas"},
        {"mnuReporteSolicPago", "CorvifrmReporteSolicPago", A},
        {"mnuSaldoComprometido", "frmSaldosComprometidos", A},
        {"REPCOMPROMETIDO", "frmReporteComprometido", A},
        {"REPMETASYACT", "frmMetasYActividadesReporte", A2},
        {"REPPRESUPUESTOS", "frmReportePresupuestos", A2},
        {"REPREQXCUENTA", "frmReporteRequisicionesporCuenta", A2},

        // Contracts and public works.
        {"CONTRATOSREP", "frmContratosRep", A},
        {"INVERSION", "CorvifrmObrasXContratoInversion", A},
        {"OBRCONTRATO", "CorvifrmObrasXContrato", A},
        {"OBRCONTRATOCAM", "CorvifrmObrasXContratoCambio", A},
        {"OBRCONTRATOPAG", "CorvifrmObrasXContratoPagar", A},
        {"OBRCONTRATOREP", "CorvifrmObrasXContratoReporte", A},
        {"PPTOAUT", "CorvifrmObrasXContratoPttoAutorizado", A},
        {"REGCONTRATOS", "frmContratos", A},
        {"REPGASTOS", "CorvifrmReporteGastos", A},
        {"TIPOINVERSION", "corvifrmobrasxcontratotipos"},

        // Fuel orders.
        {"FORMATO_OE", "Formato_OrdenEnergeticos"},
        {"ORDENERGETICO", "frmOrdenEnergeticos"},

        // Fixed assets and custody records.
        {"Act1", "frmActivo_Personal"},
        {"Act2", "frmActivo_Grupo"},
        {"Act3", "frmActivo_Clasificacion"},
        {"Act4", "frmActivo"},
        {"Act51", "frmActivo_Resguardo"},
        {"Act52", "frmActivo_ResguardoImp"},
        {"Act53", "frmActivos_Historial"},
        {"Act54", "frmActivo_ResguardoMttoCompartidos"},
        {"Act6", "frmActivo_Movimientos"},
        {"Act7", "frmActivo_Bodega"},
        {"Act8", "frmActivos_Consulta"},
        {"Act9", "frmActivo_Rep_Mov"},
        {"frmActivo_Rep_Ubc", "frmActivo_Rep_Ubc"},
        {"Activo_Reporte", "frmActivoRep"},
        {"Activo_Ubicaciones", "frmUbicaciones"},

        // Company settings and database administration (VACIARBASEXZ only with the accounting
        // database at hand).
        {"VACIARBASEXZ", "frmInicializaBase", Compuerta::Ninguna, Eleccion::SoloConContabilidad},
        {"ID_RESPALDO", "SQLServer", Compuerta::Ninguna, Eleccion::Fija, {}, {}, {}, Modo::PropiedadPrincipal},
        {"DATOSEMPRESA", "frmDatosEMPRESA"},
        {"ID_RESPALDOAUTO", "frmProgramadorRespaldos"},
        {"REGENERARSALDOS", "frmRegenerarSaldos", A},

        // Data exchange between sites.
        {"EXPORTADATOS", "frmExportacionDatos"},
        {"EXPORTADATOS2", "frmExportacionDatos2"},
        {"IMPORTADATOS", "frmImportacionDatos"},
        {"IMPORTADATOS2", "frmImportacionDatos2"},
        // Imports of an earlier system's fixed-width files, keyed by their windows' names.
        {"ZTraspasoPROD", "ZTraspasoPROD"},
        {"ZTraspasoPROV", "ZTraspasoPROV"},
        {"ZTraspasoLINSUB", "ZTraspasoLINSUB"},
        {"ZTraspasoPersonal", "ZTraspasoPersonal"},
        {"ZTraspasoActivos", "ZTraspasoActivos"},
        {"ZTraspasoAsignaciones", "ZTraspasoAsignaciones"},
    };
}

} // namespace

// Gives every caller the same list. Keys are compared in capitals, so two rows whose keys differ
// only in case would stand for one option, and a new key has to differ from the others by more
// than that. Windows may repeat freely: ConsultaINV is reached from both Inventario8 and SolMat3,
// and Solmaterial from COMPRASSOL and SolMat1, where only the value for gModoCompras tells the two
// apart. Row order also carries over to VentanasDeOpciones, which lists the keys in it.
const QList<Opcion>& Tabla()
{
    // Built on the first call and kept until the program ends; the language guarantees that the
    // initialiser runs once even if several threads arrive together. Waiting for that first call
    // also lets kRequisicionesNueva be ready before the rows copy it, as long as the call comes
    // after static initialisation. Because the list is const and never rebuilt, its rows do not
    // move.
    static const QList<Opcion> tabla = construyeTabla();
    // Handed out by reference, so a look-up copies nothing, and a pointer to a row, such as the
    // one BuscaOpcion returns, can be held for as long as the program runs. A table rebuilt or
    // changed at run time would break that promise.
    return tabla;
}

} // namespace talvero::Despachador
