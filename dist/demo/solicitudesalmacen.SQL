-- The demo company's warehouse requests: order 6920 of the plant El Batán (directorate 2,
-- sub-directorate 1, department 1), released today, of pipe and cable to be delivered to
-- warehouse 1, and three requests of the plant on it waiting at each step: 1 captured (for the
-- sub-directorate's list, passcode Subdir02), 2 authorised by the sub-directorate (for the
-- directorate's list, passcode Direc02) and 3 authorised by the directorate (for the warehouse
-- desk, which hands it to a requisition). What is still to ask of the order: 18 tubes and 20
-- rolls of cable. Order 6921 of the same plant, also released today, is the one warehouse request
-- 4 (made with the requisitions, inventory/demorequisiciones.cpp) asks its elbows, clamps and
-- cable of.
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire, PRO_Clave,
    SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC, ORDC_Liberada,
    ORDC_FechaLib, ORDC_HoraLib)
VALUES (6920, CURRENT_TIMESTAMP, 2, 1, 1, 901, 1, 1, 1, 'CREDITO Días: 30', 1, '', 1, CURRENT_TIMESTAMP,
    '1899-12-30 09:30:00');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6920, 1, CURRENT_TIMESTAMP, '02 02 001 0001', 'TUBO PVC HIDRÁULICO 4 PULGADAS CLASE 10', 30, 'PIEZA', 'DURMAN',
    5, 48.50, 1455, 232.80, 1687.80, 30, '5124 001 001', '02 02 001', '2461');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6920, 2, CURRENT_TIMESTAMP, '02 01 001 0001', 'CABLE THW CALIBRE 12 ROLLO DE 100 M', 40, 'ROLLO', 'CONDUMEX',
    5, 9.85, 394, 63.04, 457.04, 40, '5124 001 001', '02 02 001', '2461');
INSERT INTO COM_LiberacionORDENCOMPRA (SMSC_FolioORC, COM_FechaLIBERACION) VALUES (6920, CURRENT_TIMESTAMP);
INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire, PRO_Clave,
    SMSC_Tipo1SolMA, ORDC_TipoORDEN, ORDC_EntregarEN, ORDC_FormaPago, TIM_Clave, ORDC_EstatusC, ORDC_Liberada,
    ORDC_FechaLib, ORDC_HoraLib)
VALUES (6921, CURRENT_TIMESTAMP, 2, 1, 1, 901, 1, 1, 1, 'CREDITO Días: 30', 1, '', 1, CURRENT_TIMESTAMP,
    '1899-12-30 10:00:00');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6921, 1, CURRENT_TIMESTAMP, '02 02 001 0002', 'CODO PVC HIDRÁULICO 4 PULGADAS 90 GRADOS', 24, 'PIEZA', 'DURMAN',
    5, 32.50, 780, 124.80, 904.80, 24, '5124 001 001', '02 02 001', '2561');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6921, 2, CURRENT_TIMESTAMP, '02 02 002 0001', 'ABRAZADERA DE REPARACIÓN 6 PULGADAS', 6, 'PIEZA', 'TUBOTEC',
    5, 185, 1110, 177.60, 1287.60, 6, '5124 001 001', '02 02 001', '2491');
INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, SMSD_Descripcion, ORDC_Cantidad,
    ORDC_UnidadM, ORDC_Marca, ORDC_TiempoENT, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total,
    DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida)
VALUES (6921, 3, CURRENT_TIMESTAMP, '02 01 001 0001', 'CABLE THW CALIBRE 12 ROLLO DE 100 M', 40, 'ROLLO', 'CONDUMEX',
    5, 9.85, 394, 63.04, 457.04, 40, '5124 001 001', '02 02 001', '2461');
INSERT INTO COM_LiberacionORDENCOMPRA (SMSC_FolioORC, COM_FechaLIBERACION) VALUES (6921, CURRENT_TIMESTAMP);

INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, SOL_Departamento, SOL_Recibe,
    SOL_OrdenCompra, SOL_Estatus, SOL_FechaSituacion, SOL_HoraSituacion)
VALUES (1, 2, 1, 2, 1, 'ING. ADRIANA SOLÍS CANO', 6920, '', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);
INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos)
VALUES (1, 1, '02 02 001 0001', 4, 'PIEZA', '5124 001 001', '02 02 001');
INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, SOL_Departamento, SOL_Recibe,
    SOL_OrdenCompra, SOL_Estatus, SOL_FechaSituacion, SOL_HoraSituacion)
VALUES (2, 2, 1, 2, 1, 'ING. ADRIANA SOLÍS CANO', 6920, 'S', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);
INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos)
VALUES (2, 1, '02 01 001 0001', 12, 'ROLLO', '5124 001 001', '02 02 001');
INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, SOL_Direccion, SOL_Departamento, SOL_Recibe,
    SOL_OrdenCompra, SOL_Estatus, SOL_FechaSituacion, SOL_HoraSituacion)
VALUES (3, 2, 1, 2, 1, 'ING. ADRIANA SOLÍS CANO', 6920, 'D', CURRENT_TIMESTAMP, CURRENT_TIMESTAMP);
INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos)
VALUES (3, 1, '02 02 001 0001', 8, 'PIEZA', '5124 001 001', '02 02 001');
INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos)
VALUES (3, 2, '02 01 001 0001', 8, 'ROLLO', '5124 001 001', '02 02 001');
