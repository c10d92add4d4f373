-- One valid row in every table of the company schema (two where a table holds both kinds of a
-- document), each naming the rows it refers to: the fixture of the schema test, and an example
-- of what each area's fixtures must insert first. Common subset, as sql/Instalacion.SQL.

INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA DE PRUEBA', 'XAXX010101000');

-- Catalogs
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES (1, 1, 'ALMACÉN GENERAL', '1150 001');
INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, INV_DestinoPartidaAlterna)
VALUES (1, 5, 'PLANTA NORTE', '5101');
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('E', 1, 'DONACIÓN', 1, 1);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('S', 1, 'MERMA');
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion) VALUES (1, 'PLANTA NORTE', 'NORTE');
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA 16%', 16);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_EntidadFed, PRO_Estado, PRO_TipoMoneda)
VALUES (1, 'FERRETERÍA DEL CENTRO', 22, 'QUERÉTARO', 1);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_CuentaMayor) VALUES (10, 0, 'OPERACIÓN', 5101);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 10201, 'MANTENIMIENTO');
INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD) VALUES (10, 1, 'REDES');

-- Products
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (1, 'MATERIALES');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'FERRETERÍA');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');
INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2461, 'MATERIAL ELÉCTRICO');
INSERT INTO GEN_SubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSL_Descripcion) VALUES (2000, 2461, 1, 'CABLES');
INSERT INTO GEN_SubSubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave, SSS_Descripcion)
VALUES (2000, 2461, 1, 1, 'CALIBRE 12');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TIP_Clave, LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave,
    TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, AGP_Clave, PRO_Clave)
VALUES (1, '01 02 003 0004', 'CABLE THW CAL. 12', 1, 2000, 2461, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 02 003 0004', 1);

-- Company settings
INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES ('5101');
INSERT INTO GEN_Empresa_CuentaNoValidar (EMP_Cuenta) VALUES ('5102');
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion) VALUES (1, 'NO DEFINIDA');

-- Accounting
INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe)
VALUES ('5101 246 001', '01 02 03', 202403, 116);
INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES ('5101 246 001', '01 02 03', 116);
INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC) VALUES (5001, 'T', 116);

-- Requests
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, PRO_Clave, DYD_ClaveDire, DYD_ClaveDepa, TOD_Clave,
    SMSC_ParaUsoEn, SMSC_ConsecCOM, SMSC_FolioORC, AGP_Clave)
VALUES (1001, '2024-03-01 00:00:00', 1, 10, 10201, 1, 1, 77, 5001, 1);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe)
VALUES (1001, 1, '01 02 003 0004', 10, 10, 100);
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Meta, SMSD_Actividad)
VALUES (1001, 1, '01 02 003 0004', 1, 1);
INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto) VALUES (1001, 'PROVEEDOR ÚNICO', 1, 100);
INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, PAG_FormaPago, TIM_Clave)
VALUES (1001, 1, 1, 1);
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 1, 'JUAN PÉREZ');
INSERT INTO COM_ReordenPreSolicitud (RPS_Computadora, RPS_Numero, ALM_Clave, LIN_Clave, RPS_ParaUsoEn, RPS_Linea)
VALUES ('CAJA-01', 1, 1, 2000, 'ALMACÉN GENERAL', 'MATERIALES');
INSERT INTO COM_ReordenPreSolicitudD (RPS_Computadora, PRD_Codigo, RPS_Numero, RPD_Cantidad) VALUES ('CAJA-01', '01 02 003 0004', 1, 5);
INSERT INTO COM_ReordenHistorial (ALM_Clave, SMSC_Consecutivo, RHI_Fecha) VALUES (1, 1001, '2024-03-01 00:00:00');
INSERT INTO COM_ReordenHistorialProd (ALM_Clave, SMSC_Consecutivo, PRD_Codigo, RHP_Cantidad, RHP_Fecha)
VALUES (1, 1001, '01 02 003 0004', 5, '2024-03-01 00:00:00');

-- Purchasing
INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, SMSC_Consecutivo, TIM_Clave, SMSC_FolioORC)
VALUES (77, 1, 1, 1, 1001, 1, 5001);
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SCOC_Cantidad)
VALUES (77, 1, 1, 1, '01 02 003 0004', 10);
INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo, PAG_FormaPago, TIM_Clave)
VALUES (77, 1, 1, 1, 1, 1);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo,
    PRO_Clave, TIM_Clave, ORDC_EntregarEN)
VALUES (5001, '2024-03-02 00:00:00', 77, 1, 1, 1001, 1, 1, 1);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Cantidad, ORDC_Importe, ORDC_Total)
VALUES (5001, 1, '01 02 003 0004', 10, 100, 116);
INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, NombreProg, NombreSprog, NombreObra) VALUES (5001, 1, 1, 1);
INSERT INTO COM_FormaPagoOC (SMSC_FolioORC, PAG_Consecutivo, PAG_FormaPago, PAG_ImportePago) VALUES (5001, 1, 1, 116);
INSERT INTO COM_OrdenCompraParcialidades (OCP_Folio, OCP_Parcialidad, OCP_Entrada, OCP_Total) VALUES (5001, 1, 3001, 116);
INSERT INTO COM_EntradaSolPago (SPE_FolioEnt, SPE_FolioOC, SPE_FechaSol) VALUES (3001, 5001, '2024-03-06 00:00:00');

-- Inventory
INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, COC_Folio, PRO_Clave)
VALUES (1, 1, 3001, '2024-03-05 00:00:00', 5001, 1);
INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, DEC_Consecutivo, PRD_Codigo,
    DEC_Cantidad, DEC_CostoUnitario, DEC_Subtotal, DEC_Total, ALM_Clave)
VALUES (1, 1, 3001, '2024-03-05 00:00:00', 0, '01 02 003 0004', 10, 10, 100, 116, 1);
INSERT INTO INV_SerieLote (PRD_Codigo, SEL_Serie, FOR_ClaveEntrada, SEL_FolioEntrada) VALUES ('01 02 003 0004', 'S-1', 1, 3001);
INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, EXI_CostoActual,
    EXI_ImporteActual)
VALUES (1, '01 02 003 0004', 202403, 1, 10, 10, 100);
INSERT INTO INV_ExiGlobal (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual)
VALUES (1, '01 02 003 0004', 202403, 1, 10);
INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, KAR_Folio, KAR_Tipo,
    KAR_TipoDocumento, KAR_Renglon, KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia)
VALUES (1, '01 02 003 0004', 1, 1, '2024-03-05 00:00:00', 1, 3001, 1, 1, 0, 10, 100, 10, 10);
INSERT INTO INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, CIF_Fecha, ALM_Clave)
VALUES (1, 0, 1, '2024-03-31 00:00:00', 1);
INSERT INTO INV_DetalleInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio, DIF_Consecutivo, PRD_Codigo, DIF_ExiTeorica,
    DIF_ExiFisica)
VALUES (1, 0, 1, 1, '01 02 003 0004', 10, 9);
INSERT INTO INV_InventarioFisico (EMP_Clave, ALM_Clave, PRD_Codigo, CIF_ForClave, CIF_Folio, INF_ExiTeorica, INF_ExiFisica)
VALUES (1, 1, '01 02 003 0004', 0, 1, 10, 9);
INSERT INTO INV_AcumComprasProveedor (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso, ACP_CantidadComprada)
VALUES (1, '01 02 003 0004', 1, 202403, 10);
INSERT INTO FAC_TablaPrecioCriterio (TPC_Clave, TPC_Descripcion, TPC_Limite, TPC_EsUnico) VALUES (1, 'Precio Unico', 999999, 1);
INSERT INTO FAC_DetalleListaPrecio (PRD_Codigo) VALUES ('01 02 003 0004');
INSERT INTO FAC_TablaPrecio (PRD_Codigo, TPC_Clave, TAP_Precio) VALUES ('01 02 003 0004', 1, 15);
INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_OrdenCompra) VALUES (601, 1, 1, 5001);
INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad) VALUES (601, 1, '01 02 003 0004', 4);
INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave,
    CRQ_SolAlmacen)
VALUES (1, 1, 4001, '2024-03-07 00:00:00', 'S', 1, 1, 1, 601);
INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, ALM_Clave, PRD_Codigo,
    DRQ_Cantidad)
VALUES (1, 1, 4001, 0, '2024-03-07 00:00:00', 1, '01 02 003 0004', 4);
INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave,
    CES_Observaciones)
VALUES (1, 1, 2001, '2024-03-08 00:00:00', 'E', 1, 1, 1, 'DONATIVO DEL MUNICIPIO');
INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, CES_Fecha, PRD_Codigo, DES_Cantidad,
    DES_Costo, DES_Importe)
VALUES (1, 1, 2001, 0, '2024-03-08 00:00:00', '01 02 003 0004', 2, 10, 20);
INSERT INTO INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave,
    CRQ_FolioREQ)
VALUES (1, 1, 7001, '2024-03-09 00:00:00', 'E', 1, 1, 1, 4001);
INSERT INTO INV_DetalleDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, ALM_Clave, PRD_Codigo, DRQ_Cantidad)
VALUES (1, 1, 7001, 0, 1, '01 02 003 0004', 1);

-- Payables
INSERT INTO CXP_DetalleFacturas (CXP_Tipo, CXP_Folio, CXP_Factura, CXP_Importe) VALUES (1, 3001, 'A-100', 116);
INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (5001, '2024-03-06 00:00:00');
INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_Beneficiario, SPA_FechaComprometido) VALUES (8001, 'JUAN PÉREZ', '2024-03-10 00:00:00');
INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_ImporteActual) VALUES (8001, '5101 246 001', 50);
INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_FolioDoc, CPD_Total) VALUES ('2024-03-11 00:00:00', 1, 5001, 116);

-- Budget
INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion) VALUES ('01', 1, 'RED SIN FUGAS');
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion) VALUES ('01', 1, 1, 'REPARAR TOMAS');
INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'AGUA POTABLE');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (1, 1, 'DISTRIBUCIÓN', '02');
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (1, 1, 1, 'TANQUE NORTE');

-- Contracts
INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor) VALUES (9001, 0, 1);
INSERT INTO COM_ContratosDet (COD_Folio, COD_FolioSMS) VALUES (9001, 1001);
INSERT INTO COM_ContratosCC (CCC_Folio, CCC_CentroCostos, CCC_Importe) VALUES (9001, '01 02 03', 1000);
INSERT INTO COM_ContratosProd (COP_Folio, COP_Producto, COP_PrecioUnitario) VALUES (9001, '01 02 003 0004', 10);
