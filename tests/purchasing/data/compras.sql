-- The purchase-order tests' company: two warehouses, a supplier, two products and a service,
-- the payment forms, a directorate with its department, and request 1001 (purchasing number
-- 77) with its awarded quotation 77-1-1: a product at 100.01 (16 %), a line taken back to 0 and
-- a service at 500 without stored tax, paid on credit at 30 days. Request 2001 is assigned to
-- the same supplier for a direct order: half in advance, the rest at 15 days.

INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL');
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'REFACCIONES');
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS', 1, 1);
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (2, 'DOLARES', 17, 0);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA 16%', 16);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_CodigoPostal,
    PRO_Ciudad, PRO_Municipio, PRO_Estado, PRO_Telefono, PRO_Fax, PRO_RFC, PRO_ClabeBancaria)
VALUES (1, 'FERRETERÍA DEL CENTRO', 'AV. JUÁREZ', '12', 'CENTRO', '76000', 'QUERÉTARO', 'QUERÉTARO', 'QRO.',
    '442 100 2000', '442 100 2001', 'FCE900101AB1', '012345678901234567');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, PRD_UnidadCompra)
VALUES (1, '01 02 003 0004', 'CABLE THW CAL. 12', 1, 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, PRD_UnidadCompra)
VALUES (2, '01 02 003 0005', 'CABLE THW CAL. 14', 1, 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, PRD_EsProducto)
VALUES (3, '02 01 001 0001', 'MANTENIMIENTO DE BOMBA', 1, 0);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion) VALUES (1, 'CONTADO');
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion) VALUES (2, 'CREDITO');
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion) VALUES (3, 'ANTICIPO');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 0, 'OPERACIÓN');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD) VALUES (10, 10201, 'MANTENIMIENTO');
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, 'PLANTA NORTE');
INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'AGUA POTABLE');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (1, 2, 'DISTRIBUCIÓN', '02');
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (1, 2, 3, 'TANQUE NORTE');

INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, PRO_Clave,
    DYD_ClaveDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, TOD_Clave, SMSC_ParaUsoEn, SMSC_Observaciones,
    SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_ValidaPresupuesto)
VALUES (1001, '2024-03-01 00:00:00', 1, 2, 0, 10, 10201, 'ING. LUIS PÉREZ', 3, 1, 1, 'PARA LA RED NORTE', '5121',
    '01 02 03', 2, 77, 1);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (1001, 1, '01 02 003 0004', 'CABLE THW CAL. 12', 10, '5121 001 001', '01 02 03', '2461', '*');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (1001, 2, '01 02 003 0005', 'CABLE THW CAL. 14', 5, '5121 001 001', '01 02 03', '2461', '*');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (1001, 3, '02 01 001 0001', 'MANTENIMIENTO DE BOMBA', 1, '5121 001 002', '01 02 04', '3571', '*');

INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, PRO_Clave, SMSC_Consecutivo,
    SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, SCOC_Observaciones, SCOC_ObseCuadro)
VALUES (77, 1, 1, '2024-03-04 00:00:00', 1, 1001, 'ANA RUIZ', 1, 'CREDITO', 'PRECIOS FIRMES 30 DIAS',
    'MEJOR PRECIO');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (77, 1, 1, 1, '01 02 003 0004', 'CABLE THW CAL. 12', 10, 'PIEZA', 'CONDUMEX', 5, 100.01, 1000.10, 160.02,
    1160.12, '5121 001 001', '01 02 03', '2461');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SMSD_Cuenta, SMSD_CCostos,
    SMSD_Partida)
VALUES (77, 1, 1, 2, '01 02 003 0005', 'CABLE THW CAL. 14', 0, 'PIEZA', 'CONDUMEX', 5, 30, '5121 001 001',
    '01 02 03', '2461');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (77, 1, 1, 3, '02 01 001 0001', 'MANTENIMIENTO DE BOMBA', 1, 'SERV', '', 2, 500, 500, 0, 500,
    '5121 001 002', '01 02 04', '3571');
INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo, PAG_FormaPago,
    PAG_DiasCredito, TIM_Clave)
VALUES (77, 1, 1, 1, 2, 30, 1);

INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, PRO_Clave,
    DYD_ClaveDire, DYD_ClaveDepa, SMSC_TitularDepa, TOD_Clave, SMSC_ParaUsoEn, SMSC_Observaciones, SMSC_CuentaMayor,
    SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_ValidaPresupuesto)
VALUES (2001, '2024-03-05 00:00:00', 4, 2, 1, 10, 10201, 'ING. LUIS PÉREZ', 1, 2, 'BOMBA DEL POZO 14', '5121',
    '01 02 03', 2, 78, 1);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_UnidadM, SMSD_Marca, SMSD_TiempoENT, SMSD_PrecioUNITARIO, SMSD_Importe, SMSD_Impuesto, SMSD_Total,
    SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2001, 1, '01 02 003 0004', 'CABLE THW CAL. 12', 4, 'PIEZA', 'CONDUMEX', 3, 100, 400, 64, 464,
    '5121 001 001', '01 02 03', '2461');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_UnidadM, SMSD_PrecioUNITARIO, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2001, 2, '01 02 003 0005', 'CABLE THW CAL. 14', 3, 'PIEZA', 0, '5121 001 001', '01 02 03', '2461');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_UnidadM, SMSD_PrecioUNITARIO, SMSD_Importe, SMSD_Impuesto, SMSD_Total, SMSD_Cuenta, SMSD_CCostos,
    SMSD_Partida)
VALUES (2001, 3, '02 01 001 0001', 'MANTENIMIENTO DE BOMBA', 1, 'SERV', 625, 0, 100, 0, '5121 001 002', '01 02 04',
    '3571');
INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto, CUAA_FormaPago, CUAA_TipoMoneda,
    CUAA_PorcAnticipo)
VALUES (2001, 'PROVEEDOR ÚNICO', 1, 1025, 3, 1, 50);
INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, PAG_FormaPago, PAG_PorcAnticipo,
    PAG_ImporteAnticipo, TIM_Clave)
VALUES (2001, 1, 3, 50, 594.50, 1);
INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, PAG_FormaPago, PAG_DiasCredito,
    TIM_Clave)
VALUES (2001, 2, 2, 15, 1);
GO
