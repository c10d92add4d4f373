-- The demo company's purchasing: request 4 of the purchasing department (purchasing number 2)
-- for paper and toner, quoted by two suppliers in group 1, and the quotation 2-1-1 awarded to
-- the stationer at 30 days of credit, waiting to become a purchase order in "Generación /
-- Impresión de Orden de Compra" (keys 2, 1, 1). talvero_makedemo runs it after the catalog,
-- the requests and the postings (dist/demo/guiones.txt); the products, suppliers and payment
-- forms it names are theirs.
-- Then request 5 (cleaning and office supplies) with four issued orders for the follow-up windows:
-- 6901 released, 6902 released and paid (journal entry E 12), 6903 cancelled, and 6904 still
-- open (nothing received), to cancel whole or by lines, release or mark paid; all four name the
-- purchasing department of the general directorate, as their request does.

-- The stationer of the postings gets its address for the printed order.
UPDATE GEN_Proveedor SET PRO_Domicilio = 'AV. CORREGIDORA NORTE', PRO_NumExterior = '118', PRO_Colonia = 'CENTRO',
    PRO_CodigoPostal = '76000', PRO_Ciudad = 'SANTIAGO DE QUERÉTARO', PRO_Municipio = 'QUERÉTARO', PRO_Estado = 'QRO.',
    PRO_Telefono = '442 215 0808', PRO_ClabeBancaria = '030680900012345678'
WHERE PRO_Clave = 901;
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion)
SELECT 4, 'OFICINAS CENTRALES', 'Av. Benito Juárez 245', 1 WHERE NOT EXISTS (SELECT 1 FROM INV_TipoOrigenDestino WHERE TOD_Clave = 4);

-- The program the purchasing department's cost centre belongs to, with a work.
INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion)
SELECT 1, 'ADMINISTRACIÓN DEL ORGANISMO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Programa WHERE PRG_Clave = 1);
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto)
SELECT 1, 1, 'RECURSOS MATERIALES', '01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_SubPrograma WHERE PRG_Clave = 1 AND SPRG_Clave = 1);
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion)
SELECT 1, 1, 1, 'OFICINAS CENTRALES'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Obra WHERE PRG_Clave = 1 AND SPRG_Clave = 1 AND OBR_Clave = 1);

-- The request, authorised by its directorate and received by purchasing.
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, TOD_Clave, SMSC_ParaUsoEn,
    SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_FechaREC,
    SMSC_Recibio, SMSC_ValidaPresupuesto)
VALUES (4, 1, '2024-03-11 00:00:00', 1, 2, 1, 'ING. ROBERTO SALINAS GARZA', 1, 'LIC. PATRICIA GÓMEZ RÍOS', 1, 4,
    1, 'PAPELERÍA Y CONSUMIBLES DEL SEGUNDO TRIMESTRE', '5121', '01 01 001', 2, 2, '2024-03-12 00:00:00',
    'JUAN PÉREZ', 1);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion,
    SMSD_Cantidad, SMSD_UnidadM, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (4, 1, '2024-03-11 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 20, 'PAQUETE',
    '5121 001 001', '01 01 001', '2111', '*');
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion,
    SMSD_Cantidad, SMSD_UnidadM, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, SMSD_Estatus)
VALUES (4, 2, '2024-03-11 00:00:00', '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', 4, 'PIEZA',
    '5121 001 001', '01 01 001', '2141', '*');
-- Its lines' goal and activity (metas.SQL), which the company asks of every request line.
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta,
    SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (4, 1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', '5121 001 001', '01 01 001', 'PAQUETE', 20, 1, 1);
INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta,
    SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad)
VALUES (4, 2, '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', '5121 001 001', '01 01 001', 'PIEZA', 4, 1, 1);

-- The two answers; the comparison table chose the first.
INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, PRO_Clave, SMSC_Consecutivo,
    SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, SCOC_Observaciones, SCOC_FechaCOT, SCOC_SenCuadro, SCOC_ElabCuadro,
    SCOC_ObseCuadro, SCOC_FechaCuadro)
VALUES (2, 1, 1, '2024-03-13 00:00:00', 901, 4, 'SRA. LAURA MÉNDEZ', 1, 'CREDITO A 30 DIAS',
    'PRECIOS SOSTENIDOS 30 DÍAS', '2024-03-14 00:00:00', 1, 'JUAN PÉREZ', 'MEJOR PRECIO Y ENTREGA', '2024-03-15 00:00:00');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2, 1, 1, 1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 20, 'PAQUETE', 'SCRIBE', 3,
    95.50, 1910, 305.60, 2215.60, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2, 1, 1, 2, '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', 4, 'PIEZA', 'HP', 5, 1250, 5000, 800, 5800,
    '5121 001 001', '01 01 001', '2141');
INSERT INTO COM_FormaPagoCotizacion (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo, PAG_FormaPago,
    PAG_DiasCredito, TIM_Clave)
VALUES (2, 1, 1, 1, 2, 30, 1);
INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_FechaELAB, PRO_Clave, SMSC_Consecutivo,
    SCOC_Cotizo, TIM_Clave, SCOC_FormaPAGO, SCOC_FechaCOT, SCOC_SenCuadro)
VALUES (2, 1, 2, '2024-03-13 00:00:00', 1, 4, 'LIC. PEDRO SALAS', 1, 'CONTADO', '2024-03-14 00:00:00', 1);
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2, 1, 2, 1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 20, 'PAQUETE', 'FACIA', 7, 102,
    2040, 326.40, 2366.40, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon, PRD_Codigo, SMSD_Descripcion,
    SCOC_Cantidad, SCOC_UnidadM, SCOC_Marca, SCOC_TiempoENT, SCOC_PrecioUNITARIO, SCOC_Importe, SCOC_Impuesto,
    SCOC_Total, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (2, 1, 2, 2, '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', 4, 'PIEZA', 'GENÉRICO', 7, 1190, 4760,
    761.60, 5521.60, '5121 001 001', '01 01 001', '2141');

-- Request 5 and the four orders issued from it (no quotation rows: bought by purchasing number 3).
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, TOD_Clave, SMSC_ParaUsoEn,
    SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_FechaREC,
    SMSC_Recibio, SMSC_ValidaPresupuesto, SMSC_FolioORC)
VALUES (5, 1, '2024-02-01 00:00:00', 1, 2, 1, 'ING. ROBERTO SALINAS GARZA', 1, 'LIC. PATRICIA GÓMEZ RÍOS', 1, 4,
    1, 'PAPELERÍA DEL PRIMER TRIMESTRE', '5121', '01 01 001', 2, 3, '2024-02-02 00:00:00', 'JUAN PÉREZ', 1, 6904);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib, DYD_ClaveDire, DYD_ClaveDepa)
VALUES (6901, '2024-02-05 00:00:00', 901, 5, 3, 1, 1, 1, 1, 1, 'CREDITO Días: 30', 1, '', 1, CURRENT_TIMESTAMP,
    '1899-12-30 10:15:00', 1, 1);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib, DYD_ClaveDire, DYD_ClaveDepa)
VALUES (6902, '2024-02-12 00:00:00', 901, 5, 3, 1, 2, 1, 1, 1, 'CONTADO', 1, '', 1, CURRENT_TIMESTAMP,
    '1899-12-30 12:40:00', 1, 1);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_FechaCan, ORDC_MotivoCan, DYD_ClaveDire, DYD_ClaveDepa)
VALUES (6903, '2024-02-15 00:00:00', 902, 5, 3, 1, 3, 1, 1, 1, 'CONTADO', 1, 'C', '2024-02-20 00:00:00',
    'EL PROVEEDOR NO SURTIÓ EN TIEMPO', 1, 1);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    DYD_ClaveDire, DYD_ClaveDepa)
VALUES (6904, '2024-02-26 00:00:00', 901, 5, 3, 1, 4, 1, 1, 1, 'CREDITO Días: 30', 1, '', 1, 1);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6901, 1, '2024-02-05 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 10,
    'PAQUETE', 'SCRIBE', 3, 95.50, 955, 152.80, 1107.80, 10, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6902, 1, '2024-02-12 00:00:00', '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', 2, 'PIEZA', 'HP', 5,
    1250, 2500, 400, 2900, 2, '5121 001 001', '01 01 001', '2141');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6903, 1, '2024-02-15 00:00:00', '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', 100, 'PIEZA', 'OXFORD',
    4, 4.80, 480, 76.80, 556.80, 100, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6904, 1, '2024-02-26 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 20,
    'PAQUETE', 'SCRIBE', 3, 95.50, 1910, 305.60, 2215.60, 20, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6904, 2, '2024-02-26 00:00:00', '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', 50, 'PIEZA', 'OXFORD',
    4, 4.80, 240, 38.40, 278.40, 50, '5121 001 001', '01 01 001', '2111');
-- Their additional data, as the order's issue stores it (who authorised, the dependency, the
-- request and the commitment date).
INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, Solicito, Dependencia, Unidad, NumReq, FechaCompromiso)
VALUES (6901, 'LIC. PATRICIA GÓMEZ RÍOS', 'DIRECCIÓN GENERAL', 'DEPARTAMENTO DE COMPRAS', '5', '2024-02-08 00:00:00');
INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, Solicito, Dependencia, Unidad, NumReq, FechaCompromiso)
VALUES (6902, 'LIC. PATRICIA GÓMEZ RÍOS', 'DIRECCIÓN GENERAL', 'DEPARTAMENTO DE COMPRAS', '5', '2024-02-17 00:00:00');
INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, Solicito, Dependencia, Unidad, NumReq, FechaCompromiso)
VALUES (6903, 'LIC. PATRICIA GÓMEZ RÍOS', 'DIRECCIÓN GENERAL', 'DEPARTAMENTO DE COMPRAS', '5', '2024-02-19 00:00:00');
INSERT INTO COM_OrdenCompra_Datos (SMSC_FolioORC, Solicito, Dependencia, Unidad, NumReq, FechaCompromiso)
VALUES (6904, 'LIC. PATRICIA GÓMEZ RÍOS', 'DIRECCIÓN GENERAL', 'DEPARTAMENTO DE COMPRAS', '5', '2024-02-29 00:00:00');
INSERT INTO COM_LiberacionORDENCOMPRA (SMSC_FolioORC, COM_FechaLIBERACION) VALUES (6901, CURRENT_TIMESTAMP);
INSERT INTO COM_LiberacionORDENCOMPRA (SMSC_FolioORC, COM_FechaLIBERACION) VALUES (6902, CURRENT_TIMESTAMP);
INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, PAG_ImportePagado, PAG_ImportePago,
    PAG_NoPoliza, PAG_TipoPoliza, PAG_FechaPoliza)
VALUES (6902, 'T', 2900, 2900, 2900, 12, 'E', '2024-02-28 00:00:00');
GO
