-- The demo company's material and service requests and the catalogue rows they name beyond the
-- company's own (empresa.SQL: organisation, suppliers, currencies, taxes): units and payment forms;
-- the products are productos.SQL's; then three requests: one in valuation,
-- one authorised by its directorate and received by purchasing, and one assigned directly to a
-- supplier with its payment terms. talvero_makedemo runs it after empresa.SQL. A catalogue row
-- that the company rows already hold is left as it is.

INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 1, 'PIEZA' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 1);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 2, 'PAQUETE' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 2);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 3, 'SERVICIO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 3);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) SELECT 1, 'IVA 16%', 16 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoImpuesto WHERE TII_Clave = 1);
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) SELECT 1, 'PESOS', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoMoneda WHERE TIM_Clave = 1);

-- The payment forms every company starts with (the login writes them into an empty table).
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, PAG_Indeterminado)
SELECT 1, 'NO DEFINIDA', 0, 0, 0, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 1);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, PAG_Indeterminado)
SELECT 2, 'CREDITO', 0, 1, 0, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 2);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, PAG_Indeterminado)
SELECT 3, 'ESTIMACION', 0, 0, 0, 0, 0, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 3);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, PAG_Indeterminado)
SELECT 4, 'CONTADO', 0, 0, 0, 0, 1, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 4);
INSERT INTO COM_FormaPago (PAG_FormaPago, PAG_Descripcion, PAG_Porcentaje, PAG_Plazo, PAG_DefineRestante, PAG_SinDefinicionDePago, PAG_UnaSolaExibicion, PAG_RedefineImporte, PAG_Indeterminado)
SELECT 5, 'ANTICIPO', 1, 0, 1, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM COM_FormaPago WHERE PAG_FormaPago = 5);




-- Request 1: the purchasing department asks for paper and folders; still in valuation.
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_HoraSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    SMSC_FechaElab, SMSC_HoraElab, DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, TOD_Clave,
    SMSC_ParaUsoEn, SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_FechaSituac, SMSC_HoraSituac, SMSC_ConsecCOM)
VALUES (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 'ING. ROBERTO SALINAS GARZA', 1,
    'LIC. PATRICIA GÓMEZ RÍOS', -1, 3, 1, 'CONSUMIBLES DEL TRIMESTRE', '5121', '01 01 001', 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 0);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Estatus)
VALUES (1, 1, CURRENT_TIMESTAMP, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', '5121 001 001', '01 01 001', 'PAQUETE', 40, 'X');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Estatus)
VALUES (1, 2, CURRENT_TIMESTAMP, '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', '5121 001 001', '01 01 001', 'PIEZA', 150, 'X');
-- Its lines' goal and activity (metas.SQL), which the company asks of every request line.
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (1, 1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', '5121 001 001', '01 01 001', 'PAQUETE', 40, 1, 1);
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (1, 2, '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', '5121 001 001', '01 01 001', 'PIEZA', 150, 1, 1);

-- Request 2: chlorine for the treatment plant, authorised by its directorate and received by
-- purchasing under purchasing number 1.
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_HoraSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    SMSC_FechaElab, SMSC_HoraElab, DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, SMSC_NombreSD,
    SMSC_TitularSD, TOD_Clave, SMSC_ParaUsoEn, SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_FechaSituac,
    SMSC_HoraSituac, SMSC_ConsecCOM, SMSC_FechaREC, SMSC_HoraREC)
VALUES (2, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'ING. ARTURO MENDOZA LUNA', 1,
    'ING. ADRIANA SOLÍS CANO', 1, 'SUBDIRECCIÓN DE POTABILIZACIÓN', 'ING. CLAUDIA REYES TORRES', 1, 1, 'ABASTO PARA LA SEMANA 12', '5121', '02 02 001', 2,
    CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Estatus)
VALUES (2, 1, CURRENT_TIMESTAMP, '01 03 001 0001', 'CLORO LÍQUIDO AL 13% TAMBO DE 200 LITROS', '5121 002 001', '02 02 001', 'PIEZA', 12, 'X');
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (2, 1, '01 03 001 0001', 'CLORO LÍQUIDO AL 13% TAMBO DE 200 LITROS', '5121 002 001', '02 02 001', 'PIEZA', 12, 1, 1);

-- Request 3: the pumps' preventive service, assigned directly to the supplier that holds its contract,
-- half in advance and the rest on credit.
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_HoraSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    PRO_Clave, SMSC_FechaElab, SMSC_HoraElab, DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire,
    TOD_Clave, SMSC_ParaUsoEn, SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_FechaSituac, SMSC_HoraSituac,
    SMSC_ConsecCOM)
VALUES (3, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 4, 2, 3, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 1, 'ING. ROBERTO SALINAS GARZA',
    2, 'C.P. MARÍA ELENA RUIZ ORTEGA', -1, 3, 1, 'MANTENIMIENTO PREVENTIVO ANUAL', '5121', '01 01 002', 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP,
    0);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos,
    SMSD_UnidadM, SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe, SMSD_Impuesto, SMSD_Total, SMSD_Estatus)
VALUES (3, 1, CURRENT_TIMESTAMP, '03 01 001 0001', 'MANTENIMIENTO PREVENTIVO DE EQUIPO DE BOMBEO', '5121 001 001', '01 01 002', 'SERVICIO',
    1, 8500, 8500, 1360, 9860, 'X');
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (3, 1, '03 01 001 0001', 'MANTENIMIENTO PREVENTIVO DE EQUIPO DE BOMBEO', '5121 001 001', '01 01 002', 'SERVICIO', 1, 1, 1);
INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto, CUAA_TipoMoneda)
VALUES (3, 'PROVEEDOR CON CONTRATO DE SERVICIO VIGENTE', 3, 8500, 1);
INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, PAG_FormaPago, PAG_PorcAnticipo, PAG_ImporteAnticipo,
    PAG_Detalle, TIM_Clave, PAG_ImporteTotal, PAG_FechaEstimada)
VALUES (3, 1, 5, 50, 4930, 'CONTRA ENTREGA DEL REPORTE DE SERVICIO', 1, 9860, CURRENT_TIMESTAMP);
INSERT INTO COM_FormaPagoCuadroAsignacion (SMSC_Consecutivo, PAG_Consecutivo, PAG_FormaPago, PAG_DiasCredito, PAG_Periodos,
    PAG_ImportePago, PAG_Detalle, TIM_Clave, PAG_ImporteTotal, PAG_FechaEstimada)
VALUES (3, 2, 2, 30, 1, 4930, 'CONTRA ENTREGA DEL REPORTE DE SERVICIO', 1, 9860, CURRENT_TIMESTAMP);
GO
