-- The demo company's purchasing: request 3001 of the purchasing department (purchasing number
-- 101), quoted by two suppliers in group 1, and the quotation 101-1-1 awarded to the paper
-- supplier at 30 days of credit, waiting to become a purchase order in "Generación / Impresión
-- de Orden de Compra" (keys 101, 1, 1). talvero_makedemo runs it after polizas.SQL. Rows that
-- another part of the demo may already hold are added only when missing.

INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo)
SELECT 1, 'PESOS', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoMoneda WHERE TIM_Clave = 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje)
SELECT 1, 'IVA 16%', 16 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoImpuesto WHERE TII_Clave = 1);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion)
SELECT 1, 'PIEZA' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 1);
-- The payment forms the first login would write into the empty catalogue, as it writes them.
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Plazo)
SELECT 1, 'NO DEFINIDA', 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 1);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Plazo)
SELECT 2, 'CREDITO', 1 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 2);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_RedefineImporte)
SELECT 3, 'ESTIMACION', 1 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 3);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_UnaSolaExibicion)
SELECT 4, 'CONTADO', 1 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 4);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_DefineRestante)
SELECT 5, 'ANTICIPO', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 5);

UPDATE GEN_Producto SET TII_Clave = 1, PRD_UnidadCompra = 1 WHERE PRD_Codigo IN ('99 01 001 0001', '99 02 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave, PRD_UnidadCompra)
SELECT 9003, '99 01 001 0002', 'TÓNER NEGRO PARA IMPRESORA LÁSER', 1, 1
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 9003 OR PRD_Codigo = '99 01 001 0002');
UPDATE GEN_Proveedor SET PRO_Domicilio = 'AV. CONSTITUYENTES', PRO_NumExterior = '118', PRO_Colonia = 'CENTRO',
    PRO_CodigoPostal = '76000', PRO_Ciudad = 'SANTIAGO DE QUERÉTARO', PRO_Municipio = 'QUERÉTARO', PRO_Estado = 'QRO.',
    PRO_Telefono = '442 215 0808', PRO_ClabeBancaria = '030680900012345678'
WHERE PRO_Clave = 901;
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_RFC, PRO_Ciudad, PRO_Estado, PRO_CuentaContab)
SELECT 903, 'OFICINAS Y EQUIPOS DEL BAJÍO SA DE CV', 'OEB010203QW5', 'CELAYA', 'GTO.', '2112 001 001'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 903);

-- The organisation the request comes from, and the program its cost centre belongs to.
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor)
SELECT 1, 0, 'DIRECCIÓN GENERAL', 'ING. MANUEL ARREDONDO', 5121
WHERE NOT EXISTS (SELECT 1 FROM GEN_DirecDepa WHERE DYD_ClaveDire = 1 AND DYD_ClaveDepa = 0);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
SELECT 1, 101001, 'DEPARTAMENTO DE COMPRAS', 'LIC. ANA LUISA MORENO'
WHERE NOT EXISTS (SELECT 1 FROM GEN_DirecDepa WHERE DYD_ClaveDire = 1 AND DYD_ClaveDepa = 101001);
INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion)
SELECT 1, 'ADMINISTRACIÓN DEL ORGANISMO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Programa WHERE PRG_Clave = 1);
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto)
SELECT 1, 1, 'RECURSOS MATERIALES', '01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_SubPrograma WHERE PRG_Clave = 1 AND SPRG_Clave = 1);
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion)
SELECT 1, 1, 1, 'OFICINAS CENTRALES'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Obra WHERE PRG_Clave = 1 AND SPRG_Clave = 1 AND OBR_Clave = 1);

-- The request, authorised by its directorate and received by purchasing.
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, PRO_Clave,
    DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, TOD_Clave, SMSC_ParaUsoEn, SMSC_Observaciones,
    SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_FechaREC, SMSC_Recibio,
    SMSC_ValidaPresupuesto)
VALUES (3001, '2024-03-11 00:00:00', 1, 2, 0, 1, 'ING. MANUEL ARREDONDO', 101001, 'LIC. ANA LUISA MORENO', 1, 1,
    'PAPELERÍA Y CONSUMIBLES DEL SEGUNDO TRIMESTRE', '5121', '01 01 001', 2, 101, '2024-03-12 00:00:00',
    'JUAN PÉREZ', 1);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_UnidadM, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (3001, 1, '99 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA, PAQUETE DE 500', 20, 'PIEZA', '5121 001 001',
    '01 01 001', '2111', '*');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cantidad,
    SMSD_UnidadM, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (3001, 2, '99 01 001 0002', 'TÓNER NEGRO PARA IMPRESORA LÁSER', 4, 'PIEZA', '5121 001 001', '01 01 001',
    '2111', '*');

-- The two answers; the comparison table chose the first.
INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, PRO_Clave, SMSC_Consecutivo,
    SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, SCOC_Observaciones, SCOC_FechaCOT, SCOC_SenCuadro, SCOC_ElabCuadro,
    SCOC_ObseCuadro, SCOC_FechaCuadro)
VALUES (101, 1, 1, '2024-03-13 00:00:00', 901, 3001, 'SRA. LAURA MÉNDEZ', 1, 'CREDITO A 30 DIAS',
    'PRECIOS SOSTENIDOS 30 DÍAS', '2024-03-14 00:00:00', 1, 'JUAN PÉREZ', 'MEJOR PRECIO Y ENTREGA', '2024-03-15 00:00:00');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (101, 1, 1, 1, '99 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA, PAQUETE DE 500', 20, 'PIEZA', 'SCRIBE', 3,
    95.50, 1910, 305.60, 2215.60, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (101, 1, 1, 2, '99 01 001 0002', 'TÓNER NEGRO PARA IMPRESORA LÁSER', 4, 'PIEZA', 'HP', 5, 1250, 5000, 800,
    5800, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo, PAG_FormaPago,
    PAG_DiasCredito, TIM_Clave)
VALUES (101, 1, 1, 1, 2, 30, 1);
INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, PRO_Clave, SMSC_Consecutivo,
    SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, SCOC_FechaCOT, SCOC_SenCuadro)
VALUES (101, 1, 2, '2024-03-13 00:00:00', 903, 3001, 'LIC. PEDRO SALAS', 1, 'CONTADO', '2024-03-14 00:00:00', 1);
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (101, 1, 2, 1, '99 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA, PAQUETE DE 500', 20, 'PIEZA', 'FACIA', 7,
    102, 2040, 326.40, 2366.40, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (101, 1, 2, 2, '99 01 001 0002', 'TÓNER NEGRO PARA IMPRESORA LÁSER', 4, 'PIEZA', 'GENÉRICO', 7, 1190, 4760,
    761.60, 5521.60, '5121 001 001', '01 01 001', '2111');
GO
