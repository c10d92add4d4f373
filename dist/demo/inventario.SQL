-- The demo company's movement types for its stock movements: a replenishment entry and an
-- operating-consumption exit. talvero_makedemo runs it with the other demo scripts
-- (dist/demo/guiones.txt), then stores and processes four months of other entries and exits of
-- the product catalog's products (productos.SQL), their lines posted through the stock rule, so
-- the stock windows and reports have something to show. A row already there is left as it is.

INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
SELECT 'E', 4, 'REPOSICIÓN DE EXISTENCIAS', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'E' AND TES_Clave = 4);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
SELECT 'S', 4, 'CONSUMO DE OPERACIÓN', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM INV_TipoEntradaSalida WHERE TES_Tipo = 'S' AND TES_Clave = 4);

-- The stock levels of the products the movements use, set to the quantities they move.
UPDATE GEN_Producto SET PRD_Minimo = 60, PRD_Reorden = 120, PRD_Maximo = 600 WHERE PRD_Codigo = '02 02 001 0001';
UPDATE GEN_Producto SET PRD_Minimo = 36, PRD_Reorden = 72, PRD_Maximo = 300 WHERE PRD_Codigo = '02 02 001 0002';
UPDATE GEN_Producto SET PRD_Minimo = 4, PRD_Reorden = 8, PRD_Maximo = 30 WHERE PRD_Codigo = '02 02 002 0002';
UPDATE GEN_Producto SET PRD_Minimo = 40, PRD_Reorden = 80, PRD_Maximo = 400 WHERE PRD_Codigo = '02 01 001 0001';
UPDATE GEN_Producto SET PRD_Minimo = 10, PRD_Reorden = 20, PRD_Maximo = 80 WHERE PRD_Codigo = '02 02 002 0001';
UPDATE GEN_Producto SET PRD_Minimo = 2000, PRD_Reorden = 4000, PRD_Maximo = 12000 WHERE PRD_Codigo = '01 03 001 0001';
UPDATE GEN_Producto SET PRD_Minimo = 1500, PRD_Reorden = 3000, PRD_Maximo = 10000 WHERE PRD_Codigo = '01 03 002 0001';
UPDATE GEN_Producto SET PRD_Minimo = 100, PRD_Reorden = 250, PRD_Maximo = 1000 WHERE PRD_Codigo = '01 03 001 0002';
UPDATE GEN_Producto SET PRD_Minimo = 2, PRD_Reorden = 4, PRD_Maximo = 12 WHERE PRD_Codigo = '02 01 002 0002';
UPDATE GEN_Producto SET PRD_Minimo = 6, PRD_Reorden = 12, PRD_Maximo = 40 WHERE PRD_Codigo = '02 01 002 0001';
UPDATE GEN_Producto SET PRD_Minimo = 40, PRD_Reorden = 80, PRD_Maximo = 400 WHERE PRD_Codigo = '02 03 001 0002';
UPDATE GEN_Producto SET PRD_Minimo = 10, PRD_Reorden = 20, PRD_Maximo = 80 WHERE PRD_Codigo = '02 05 001 0001';
GO
