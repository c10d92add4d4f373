-- The demo company's stock catalogue: two movement types, units, product lines and the products the demo's stock
-- movements use. talvero_makedemo runs it after empresa.SQL, then stores and processes a few
-- months of other entries and exits of these products (their lines posted through the stock
-- rule), so the stock windows and reports have something to show. A row already there (same
-- key) is left as it is. Product codes follow the company's mask XX XX XXX XXXX.

INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 11, 'PIEZA' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 11);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 12, 'METRO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 12);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 13, 'KILOGRAMO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 13);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) SELECT 14, 'LITRO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Unidad WHERE UNI_Clave = 14);

INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
SELECT 'E', 4, 'REPOSICIÓN DE EXISTENCIAS', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'E' AND TES_Clave = 4);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
SELECT 'S', 4, 'CONSUMO DE OPERACIÓN', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'S' AND TES_Clave = 4);

INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) SELECT 10, 'MATERIAL HIDRÁULICO' WHERE NOT EXISTS (SELECT 1 FROM GEN_Linea WHERE LIN_Clave = 10);
INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) SELECT 20, 'PRODUCTOS QUÍMICOS' WHERE NOT EXISTS (SELECT 1 FROM GEN_Linea WHERE LIN_Clave = 20);
INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) SELECT 30, 'REFACCIONES Y LUBRICANTES' WHERE NOT EXISTS (SELECT 1 FROM GEN_Linea WHERE LIN_Clave = 30);

INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 10, 1, 'TUBERÍA' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 10 AND SLI_Clave = 1);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 10, 2, 'VÁLVULAS Y CONEXIONES' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 10 AND SLI_Clave = 2);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 10, 3, 'REPARACIÓN DE FUGAS' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 10 AND SLI_Clave = 3);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 20, 1, 'DESINFECCIÓN' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 20 AND SLI_Clave = 1);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 20, 2, 'COAGULACIÓN' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 20 AND SLI_Clave = 2);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 30, 1, 'EQUIPO DE BOMBEO' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 30 AND SLI_Clave = 1);
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) SELECT 30, 2, 'LUBRICANTES' WHERE NOT EXISTS (SELECT 1 FROM GEN_SubLinea WHERE LIN_Clave = 30 AND SLI_Clave = 2);

-- Products: key, code, description, line, sub-line, purchase and issue unit, minimum, reorder
-- point, maximum, location. Levels 3 and 4 are unused (NULL).
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 901, '10 01 001 0001', 'TUBO PVC HIDRÁULICO 2" RD-26', 1, 1, 10, 1, 12, 12, 60, 120, 600, 'A-01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 901 OR PRD_Codigo = '10 01 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 902, '10 01 001 0002', 'TUBO PVC HIDRÁULICO 4" RD-26', 1, 1, 10, 1, 12, 12, 36, 72, 300, 'A-02'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 902 OR PRD_Codigo = '10 01 001 0002');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 903, '10 02 001 0001', 'VÁLVULA DE COMPUERTA 2" BRIDADA', 1, 1, 10, 2, 11, 11, 4, 8, 30, 'B-01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 903 OR PRD_Codigo = '10 02 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 904, '10 02 002 0001', 'CODO PVC 90° 2" CEMENTAR', 1, 1, 10, 2, 11, 11, 40, 80, 400, 'B-02'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 904 OR PRD_Codigo = '10 02 002 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 905, '10 03 001 0001', 'ABRAZADERA DE REPARACIÓN 4" ACERO INOX.', 1, 1, 10, 3, 11, 11, 10, 20, 80, 'B-05'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 905 OR PRD_Codigo = '10 03 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 906, '20 01 001 0001', 'HIPOCLORITO DE SODIO 13%', 1, 1, 20, 1, 14, 14, 2000, 4000, 12000, 'Q-01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 906 OR PRD_Codigo = '20 01 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 907, '20 02 001 0001', 'SULFATO DE ALUMINIO GRANULADO', 1, 1, 20, 2, 13, 13, 1500, 3000, 10000, 'Q-02'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 907 OR PRD_Codigo = '20 02 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 908, '20 02 002 0001', 'POLÍMERO FLOCULANTE ANIÓNICO', 1, 1, 20, 2, 13, 13, 100, 250, 1000, 'Q-03'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 908 OR PRD_Codigo = '20 02 002 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 909, '30 01 001 0001', 'SELLO MECÁNICO PARA BOMBA 1-1/2"', 1, 1, 30, 1, 11, 11, 2, 4, 12, 'R-01'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 909 OR PRD_Codigo = '30 01 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 910, '30 01 002 0001', 'RODAMIENTO 6205 2RS', 1, 1, 30, 1, 11, 11, 6, 12, 40, 'R-02'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 910 OR PRD_Codigo = '30 01 002 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 911, '30 02 001 0001', 'ACEITE HIDRÁULICO ISO 68', 1, 1, 30, 2, 14, 14, 40, 80, 400, 'R-05'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 911 OR PRD_Codigo = '30 02 001 0001');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave,
    PRD_UnidadCompra, PRD_UnidadVenta, PRD_Minimo, PRD_Reorden, PRD_Maximo, PRD_Ubicacion)
SELECT 912, '30 02 002 0001', 'GRASA DE LITIO EP-2', 1, 1, 30, 2, 13, 13, 10, 20, 80, 'R-06'
WHERE NOT EXISTS (SELECT 1 FROM GEN_Producto WHERE PRD_Clave = 912 OR PRD_Codigo = '30 02 002 0001');
GO
