-- Orders delivered straight to a department and their payment requests: the company's
-- direct-delivery warehouse, order 6910 (released, no request yet: the one to mark in
-- "Marcar Orden de Compra con solicitud de pago") and order 6911 (marked on 05/03/2024 with
-- its supplier's invoice), both from request 5 and supplier 901. Each order carries its
-- request's directorate, department and sub-directorate (1, 1, 1), as the order window copies
-- them, so the reports that read orders through their request find them.
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista, ALM_CuentaContab)
VALUES (1, 4, 'ENTREGA DIRECTA EN DEPENDENCIA', 'Entrega en el área solicitante', 'C.P. María Elena Ruiz Ortega', '', '1115 001 001');
UPDATE GEN_Empresa_Parametros SET PAR_AlmacenEntregaDirecta = 4 WHERE PAR_ClaveEmpresa = 1;
GO

INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire)
VALUES (6910, '2024-03-01 00:00:00', 901, 5, 3, 1, 5, 1, 1, 4, 'CONTADO', 1, '', 1, '2024-03-02 00:00:00',
    '1899-12-30 09:30:00', 1, 1, 1);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6910, 1, '2024-03-01 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', 10,
    'PAQUETE', 'SCRIBE', 3, 95.50, 955, 152.80, 1107.80, 10, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, SMSC_ConsecCOM, SCOC_Grupo,
    SCOC_Numero, SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC,
    ORDC_Liberada, ORDC_FechaLib, ORDC_HoraLib, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire)
VALUES (6911, '2024-03-01 00:00:00', 901, 5, 3, 1, 6, 1, 1, 4, 'CONTADO', 1, '', 1, '2024-03-02 00:00:00',
    '1899-12-30 09:45:00', 1, 1, 1);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6911, 1, '2024-03-01 00:00:00', '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', 100, 'PIEZA', 'OXFORD',
    4, 5, 500, 80, 580, 100, '5121 001 001', '01 01 001', '2111');
INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha, SPA_Factura) VALUES (6911, '2024-03-05 00:00:00', '');
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA,
    CXP_Importe, CXP_ClaveDirectorio, CXP_Pagado, CXP_NoPoliza, CXP_TipoPoliza, CXP_FechaPoliza, CXP_UUID, CXP_RetISR,
    CXP_RutaXML, CXP_RutaPDF, CXP_Moneda, CXP_TipoCambio, CXP_RFC, CXP_TotalCFDI)
VALUES (0, 3, 6911, 'A-7730', '2024-03-04 00:00:00', '2024-04-03 00:00:00', '16', 580, 1, 0, 0, '',
    '1900-01-01 00:00:00', '', 0, '', '', 'MXN', 1, '', 0);
GO
