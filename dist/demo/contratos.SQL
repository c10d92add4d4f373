-- The demo company's supplier contract: contract 1 of 01/02/2024 with the stationer (supplier 901)
-- by product, covering request 5 (the first quarter's stationery), with its paper, toner and
-- folders at agreed brands, delivery days and prices. Orders 6901, 6902 and 6904 of the same
-- supplier for request 5 count as bought in "Reporte de Contratos"; 6903 is cancelled and of
-- another supplier. Requests 1 and 2 stay free for a new contract. Descriptions, units and brands
-- keep every "," as "^", as the contracts window stores them. talvero_makedemo runs it after the
-- purchasing rows (dist/demo/guiones.txt).

INSERT INTO COM_Contratos (CON_Folio, CON_Fecha, CON_Proveedor, CON_Tipo, CON_Observaciones, CON_FechaLib)
VALUES (1, '2024-02-01 00:00:00', 901, 1, 'CONTRATO DE PAPELERÍA DEL PRIMER TRIMESTRE', '2024-02-03 00:00:00');
INSERT INTO COM_ContratosDet (COD_Folio, COD_Renglon, COD_FolioSMS, COD_FechaSMS, COD_Observaciones)
VALUES (1, 1, 5, '2024-02-01 00:00:00', 'PAPELERÍA DEL PRIMER TRIMESTRE');
INSERT INTO COM_ContratosProd (COP_Folio, COP_Renglon, COP_Producto, COP_DescripcionP, COP_Cantidad, COP_UnidadM, COP_Marca,
    COP_TiempoENT, COP_PrecioUnitario, COP_Importe, COP_Impuesto, COP_Total)
VALUES (1, 1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA^ PAQUETE DE 500', 40, 'PAQUETE', 'SCRIBE^ BOND', 3, 98.50, 3940.00,
    630.40, 4570.40);
INSERT INTO COM_ContratosProd (COP_Folio, COP_Renglon, COP_Producto, COP_DescripcionP, COP_Cantidad, COP_UnidadM, COP_Marca,
    COP_TiempoENT, COP_PrecioUnitario, COP_Importe, COP_Impuesto, COP_Total)
VALUES (1, 2, '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', 4, 'PIEZA', 'HP', 5, 1250.00, 5000.00, 800.00, 5800.00);
INSERT INTO COM_ContratosProd (COP_Folio, COP_Renglon, COP_Producto, COP_DescripcionP, COP_Cantidad, COP_UnidadM, COP_Marca,
    COP_TiempoENT, COP_PrecioUnitario, COP_Importe, COP_Impuesto, COP_Total)
VALUES (1, 3, '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', 150, 'PIEZA', 'OXFORD', 3, 3.20, 480.00, 76.80, 556.80);
