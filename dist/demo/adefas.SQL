-- The debts of earlier years: an order of 2023 still to be paid, ready to be carried over in
-- "Traspaso de documentos a ADEFAS" (the demo maker configures the company's own database as
-- the one of 2023) and then paid as "OC Ant." 2023/6801 by cheque from the bank 1112 001 001.
-- * Order 6801 of 20/11/2023 to FERRETERÍA INDUSTRIAL DEL BAJÍO (account 2112 001 001):
--   ten boxes of paper, 2,320.00 with VAT, its invoice FB-6801 not paid.
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib)
VALUES (6801, '2023-11-20 00:00:00', 1, 0, 0, 0, 0, 1, 1, 1, 'CREDITO Días: 30', 1, 'T', 1, '2023-11-21 00:00:00',
    '2023-11-21 10:15:00');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantEntrada, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6801, 1, '2023-11-20 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 20,
    'PAQUETE', 'SCRIBE', 3, 100, 2000, 320, 2320, 20, '5121 001 001', '01 01 001', '2111');
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA,
    CXP_Importe, CXP_RFC, CXP_TotalCFDI)
VALUES (0, 3, 6801, 'FB-6801', '2023-11-25 00:00:00', '2023-12-25 00:00:00', '16', 2320, 'FIB980312K48', 2320);
