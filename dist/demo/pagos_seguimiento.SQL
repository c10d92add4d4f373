-- The payables' follow-up: what the exercise and payment from posted journal entries, the
-- balances with their ageing and the cheque request work on. Order 6912 (supplier 901, 1,160.00,
-- not paid) and the official receipt of reference 1001 (recibos.SQL: committed, no journal entry)
-- are the two documents that entry E 501 of 08/03/2024 names in its concept lines 21 and 22 of
-- the accounting database ("Pagar ordenes de compra y recibos oficiales", type E, March 2024).
-- The order's invoices, due on two days, join the balances and the ageing; it also has the
-- award of its request 6 (assigned to the supplier, half in advance) for its cheque request
-- ("Localizar Solicitud de Cheque", order 6912).
INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, Usuario_ID, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA,
    PRO_Clave, DYD_ClaveDire, SMSC_TitularDire, DYD_ClaveDepa, SMSC_TitularDepa, SDD_ClaveSubDire, TOD_Clave,
    SMSC_ParaUsoEn, SMSC_Observaciones, SMSC_CuentaMayor, SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM,
    SMSC_FechaREC, SMSC_Recibio, SMSC_ValidaPresupuesto, SMSC_FolioORC)
VALUES (6, 1, '2024-03-01 00:00:00', 4, 2, 901, 1, 'ING. ROBERTO SALINAS GARZA', 1, 'LIC. PATRICIA GÓMEZ RÍOS', 1, 4,
    1, 'PAPELERÍA PARA LAS OFICINAS CENTRALES, PRIMER TRIMESTRE', '5121', '01 01 001', 2, 0, '2024-03-02 00:00:00',
    'JUAN PÉREZ', 1, 6912);
INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, SMSC_FechaSolMA, PRD_Codigo, SMSD_Descripcion,
    SMSD_Cuenta, SMSD_CCostos, SMSD_UnidadM, SMSD_Cantidad, SMSD_PrecioUNITARIO, SMSD_Importe, SMSD_Impuesto,
    SMSD_Total, SMSD_Estatus)
VALUES (6, 1, '2024-03-01 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', '5121 001 001',
    '01 01 001', 'PAQUETE', 10, 100, 1000, 160, 1160, 'X');
INSERT INTO COM_CuadroASIG (SMSC_Consecutivo, CUAA_Motivo, PRO_Clave, CUAA_Monto, CUAA_FormaPago, CUAA_TipoMoneda,
    CUAA_PorcAnticipo)
VALUES (6, 'PROVEEDOR ÚNICO DEL PAPEL OFICIAL', 901, 1160, 3, 1, 50);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire)
VALUES (6912, '2024-03-04 00:00:00', 901, 6, 0, 0, 0, 4, 1, 1, 'ANTICIPO 50 %', 1, '', 1, '2024-03-05 00:00:00',
    '1899-12-30 10:15:00', 1, 1, 1);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6912, 1, '2024-03-04 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 10,
    'PAQUETE', 'SCRIBE', 3, 100, 1000, 160, 1160, 10, '5121 001 001', '01 01 001', '2111');
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA,
    CXP_Importe, CXP_ClaveDirectorio, CXP_Pagado, CXP_RFC, CXP_TotalCFDI)
VALUES (0, 3, 6912, 'A-7801', '2024-03-06 00:00:00', '2024-03-20 00:00:00', '16', 580, 1, 0, '', 0);
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA,
    CXP_Importe, CXP_ClaveDirectorio, CXP_Pagado, CXP_RFC, CXP_TotalCFDI)
VALUES (0, 3, 6912, 'A-7802', '2024-01-10 00:00:00', '2024-02-09 00:00:00', '16', 580, 1, 0, '', 0);
GO
