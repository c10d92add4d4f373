-- The demo company's documents to post to the accounting database: the accounts of its
-- warehouses, its VAT and its suppliers, two purchase orders with their commitment, the
-- processed receipts of March 2024 (one completes its order, two receive another in part) and a
-- processed requisition, all waiting for "Póliza para Brelith" (Contabilidad - Pólizas); and a
-- requisition still captured on 15/03/2024, which refuses the exits of a range that holds it and
-- lists itself. talvero_makedemo runs it after empresa.SQL. Rows that another part of the demo
-- may already hold are added only when missing.

UPDATE INV_Almacen SET ALM_CuentaContab = '1115 001 001' WHERE EMP_Clave = 1 AND ALM_Clave = 1;
UPDATE INV_Almacen SET ALM_CuentaContab = '1115 001 002' WHERE EMP_Clave = 1 AND ALM_Clave = 2;
UPDATE INV_Almacen SET ALM_CuentaContab = '1115 001 003' WHERE EMP_Clave = 1 AND ALM_Clave = 3;
INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1);
-- The freight and expenses a receipt's supplier does not invoice are owed on their own account.
-- "Pagos de caja" pays out of the paying cash office's own box, 1111 001 001, which its
-- replenishment fills again from the bank 1112 001 001: the box nets to zero and the bank pays
-- once.
UPDATE GEN_Empresa_Parametros SET PAR_CuentaIVA = '1119 001 001', PAR_CtaCajaPagadora = '1111 001 001',
    PAR_CtaGastosPorPagar = '2119 001 001'
WHERE PAR_ClaveEmpresa = 1;

-- The stationer gives the organism a 5 % discount on every purchase.
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_RFC, PRO_CuentaContab, PRO_Descuento1)
SELECT 901, 'PAPELERÍA Y SUMINISTROS DEL CENTRO SA DE CV', 'PSC980312KL8', '2112 001 001', 5
WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 901);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_RFC, PRO_CuentaContab)
SELECT 902, 'QUÍMICOS Y REACTIVOS DEL NORTE SA DE CV', 'QRN050621HB1', '2112 001 001'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 902);

-- Two orders and the budget they hold.
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES (7001, '2024-03-01 00:00:00', 901);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta,
    SMSD_CCostos, SMSD_Partida, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total)
VALUES (7001, 1, '2024-03-01 00:00:00', '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA', '5121 001 001', '01 01 001',
    '2111', 10, 100, 1000, 160, 1160);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES (7002, '2024-03-04 00:00:00', 902);
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, SMSD_Cuenta,
    SMSD_CCostos, SMSD_Partida, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total)
VALUES (7002, 1, '2024-03-04 00:00:00', '01 03 001 0001', 'HIPOCLORITO DE SODIO AL 13%', '5121 002 001', '02 02 001',
    '2531', 40, 500, 20000, 3200, 23200);
INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe)
VALUES ('5121 001 001', '01 01 001', 202403, 1160);
INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe)
VALUES ('5121 002 001', '02 02 001', 202403, 23200);
INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES ('5121 001 001', '01 01 001', 1160);
INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES ('5121 002 001', '02 02 001', 23200);

-- The processed receipts, not posted yet, with the supplier's electronic invoice of the first.
INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, COC_Folio, PRO_Clave, CEC_Estatus,
    CEC_FechaProcesada, CEC_ImporteProductos, CEC_Impuesto1Productos)
VALUES (1, 1, 8001, '2024-03-05 00:00:00', 7001, 901, 'A', '2024-03-05 00:00:00', 1000, 160);
INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, DEC_Consecutivo, PRD_Codigo,
    DEC_Cantidad, DEC_CostoUnitario, DEC_Subtotal, DEC_Impuesto1, DEC_Total, ALM_Clave)
VALUES (1, 1, 8001, '2024-03-05 00:00:00', 0, '01 01 001 0001', 10, 100, 1000, 160, 1160, 1);
INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, COC_Folio, PRO_Clave, CEC_Estatus,
    CEC_FechaProcesada, CEC_ImporteProductos, CEC_Impuesto1Productos)
VALUES (1, 1, 8002, '2024-03-06 00:00:00', 7002, 902, 'A', '2024-03-06 00:00:00', 10000, 1600);
INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, DEC_Consecutivo, PRD_Codigo,
    DEC_Cantidad, DEC_CostoUnitario, DEC_Subtotal, DEC_Impuesto1, DEC_Total, ALM_Clave)
VALUES (1, 1, 8002, '2024-03-06 00:00:00', 0, '01 03 001 0001', 20, 500, 10000, 1600, 11600, 3);
INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, COC_Folio, PRO_Clave, CEC_Estatus,
    CEC_FechaProcesada, CEC_ImporteProductos, CEC_Impuesto1Productos)
VALUES (1, 1, 8003, '2024-03-06 00:00:00', 7002, 902, 'A', '2024-03-06 00:00:00', 5000, 800);
INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, DEC_Consecutivo, PRD_Codigo,
    DEC_Cantidad, DEC_CostoUnitario, DEC_Subtotal, DEC_Impuesto1, DEC_Total, ALM_Clave)
VALUES (1, 1, 8003, '2024-03-06 00:00:00', 0, '01 03 001 0001', 10, 500, 5000, 800, 5800, 3);
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_Importe, CXP_UUID,
    CXP_RFC, CXP_TotalCFDI)
VALUES (1, 1, 8001, 'A-1234', '2024-03-04 00:00:00', 1160, '6F1C2A4E-8B3D-4E7A-9C21-5D0B7A3E1F90', 'PSC980312KL8', 1160);
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_Importe, CXP_RFC)
VALUES (1, 1, 8002, 'QR-5521', '2024-03-06 00:00:00', 11600, 'QRN050621HB1');
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_Importe, CXP_RFC)
VALUES (1, 1, 8003, 'QR-5522', '2024-03-06 00:00:00', 5800, 'QRN050621HB1');

-- A processed requisition of the paper to the purchasing department, and one still captured (the
-- chlorine at the average cost of warehouse 3, as the window gives it: 2 x 7.14).
INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave,
    CRQ_Observaciones, CRQ_Estatus, CRQ_OrdenCompra, CRQ_FechaProcesada)
VALUES (1, 1, 9001, '2024-03-07 00:00:00', 'S', 1, 1, 1, 'LIC. ANA LUISA MORENO', 'A', 7001, '2024-03-07 00:00:00');
INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, ALM_Clave, PRD_Codigo,
    DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, DRQ_CCosto)
VALUES (1, 1, 9001, 0, '2024-03-07 00:00:00', 1, '01 01 001 0001', 4, 100, 400, '5121 001 001', '01 01 001');
INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave,
    CRQ_Observaciones, CRQ_Estatus)
VALUES (1, 1, 9002, '2024-03-15 00:00:00', 'S', 1, 2, 3, 'ING. RAÚL CASTAÑEDA', '');
INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, CRQ_Fecha, ALM_Clave, PRD_Codigo,
    DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, DRQ_CCosto)
VALUES (1, 1, 9002, 0, '2024-03-15 00:00:00', 3, '01 03 001 0001', 2, 7.14, 14.28, '5121 002 001', '02 02 001');
GO
