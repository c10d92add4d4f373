-- The demo company's product catalog: genres, groupers, units, the classification tree
-- (chapters and budget items of the expense classification) and the products a water utility
-- buys, with their suppliers. talvero_makedemo runs it after empresa.SQL. The currencies, taxes
-- and suppliers the products name are added only when the company does not have them yet.

INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo)
SELECT 1, 'PESOS', 1, 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoMoneda WHERE TIM_Clave = 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje)
SELECT 1, 'IVA 16%', 16 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoImpuesto WHERE TII_Clave = 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje)
SELECT 2, 'IVA 0%', 0 WHERE NOT EXISTS (SELECT 1 FROM GEN_TipoImpuesto WHERE TII_Clave = 2);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda)
SELECT 1, 'FERRETERÍA Y MATERIALES DEL CENTRO, S.A. DE C.V.', 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 1);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda)
SELECT 2, 'PAPELERÍA EL ESCRITORIO, S.A. DE C.V.', 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 2);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda)
SELECT 3, 'QUÍMICOS Y CLORO DEL BAJÍO, S.A. DE C.V.', 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 3);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda)
SELECT 4, 'REFACCIONARIA HIDRÁULICA QUERETANA, S.A. DE C.V.', 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 4);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_TipoMoneda, PRO_CuentaContab, PRO_RFC)
SELECT 5, 'DISTRIBUIDORA ELÉCTRICA INDUSTRIAL, S.A. DE C.V.', 1, '2112 001 001', 'DEI990412MN3' WHERE NOT EXISTS (SELECT 1 FROM GEN_Proveedor WHERE PRO_Clave = 5);

INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (1, 'MATERIALES');
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (2, 'REFACCIONES');
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (3, 'QUÍMICOS');
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (4, 'HERRAMIENTA');
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion) VALUES (5, 'SERVICIOS');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (1, 'FERRETERÍA');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (2, 'PAPELERÍA');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (3, 'LIMPIEZA');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (4, 'POTABILIZACIÓN');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (5, 'ELÉCTRICO');
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion) VALUES (6, 'SEGURIDAD');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (2, 'CAJA');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (3, 'PAQUETE');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (4, 'LITRO');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (5, 'KILOGRAMO');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (6, 'METRO');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (7, 'ROLLO');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (8, 'TAMBO');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (9, 'CUBETA');
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (10, 'JUEGO');

INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (2000, 'MATERIALES Y SUMINISTROS');
INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (3000, 'SERVICIOS GENERALES');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2111, 'MATERIALES, ÚTILES Y EQUIPOS MENORES DE OFICINA');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2141, 'MATERIALES DE TECNOLOGÍAS DE LA INFORMACIÓN');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2161, 'MATERIAL DE LIMPIEZA');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2461, 'MATERIAL ELÉCTRICO Y ELECTRÓNICO');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2491, 'OTROS MATERIALES DE CONSTRUCCIÓN Y REPARACIÓN');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2511, 'PRODUCTOS QUÍMICOS BÁSICOS');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2561, 'FIBRAS SINTÉTICAS, HULES, PLÁSTICOS Y DERIVADOS');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2721, 'PRENDAS DE SEGURIDAD Y PROTECCIÓN PERSONAL');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2911, 'HERRAMIENTAS MENORES');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2961, 'REFACCIONES MENORES DE EQUIPO DE TRANSPORTE');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (3000, 3511, 'CONSERVACIÓN Y MANTENIMIENTO MENOR DE INMUEBLES');
INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (3000, 3571, 'REPARACIÓN Y MANTENIMIENTO DE MAQUINARIA');

INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (1, '01 01 001 0001', 'HOJAS BLANCAS TAMAÑO CARTA PAQUETE DE 500', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2111, 1, 1, 3, 3, 1, 0, 3, 2, 2, 'A-01', 200, 50, 20, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 01 001 0001', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (2, '01 01 001 0002', 'HOJAS BLANCAS TAMAÑO OFICIO PAQUETE DE 500', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2111, 1, 1, 3, 3, 1, 0, 3, 2, 2, 'A-01', 100, 30, 10, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 01 001 0002', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (3, '01 01 002 0001', 'BOLÍGRAFO TINTA AZUL PUNTO MEDIANO', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2111, 1, 1, 2, 1, 12, 12, 2, 2, 2, 'A-02', 50, 15, 5, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 01 002 0001', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (4, '01 01 002 0002', 'FOLDER TAMAÑO CARTA COLOR CREMA', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2111, 1, 1, 2, 1, 100, 100, 2, 2, 2, 'A-02', 40, 10, 5, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 01 002 0002', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (5, '01 02 001 0001', 'TÓNER PARA IMPRESORA LÁSER NEGRO', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2141, 1, 1, 1, 1, 1, 0, 3, 2, 2, 'A-03', 12, 4, 2, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 02 001 0001', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (6, '01 03 001 0001', 'CLORO LÍQUIDO AL 13% TAMBO DE 200 LITROS', '2022-01-10 00:00:00', 1, 3, 1, 1, 2000, 2511, 1, 1, 8, 4, 200, 200, 2, 4, 3, 'P-01', 30, 10, 5, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 03 001 0001', 3);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (7, '01 03 001 0002', 'HIPOCLORITO DE CALCIO AL 65% CUBETA DE 45 KG', '2022-01-10 00:00:00', 1, 3, 1, 1, 2000, 2511, 1, 1, 9, 5, 45, 45, 2, 4, 3, 'P-01', 20, 8, 4, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 03 001 0002', 3);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (8, '01 03 002 0001', 'SULFATO DE ALUMINIO GRANULADO', '2022-01-10 00:00:00', 1, 3, 1, 1, 2000, 2511, 1, 1, 5, 5, 1, 0, 3, 4, 3, 'P-02', 5000, 1500, 800, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 03 002 0001', 3);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (9, '01 04 001 0001', 'DETERGENTE EN POLVO BOLSA DE 1 KG', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2161, 1, 1, 5, 5, 1, 0, 3, 3, 1, 'A-04', 60, 20, 10, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 04 001 0001', 1);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 04 001 0001', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (10, '01 04 001 0002', 'JABÓN LÍQUIDO PARA MANOS', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2161, 1, 1, 4, 4, 1, 0, 3, 3, 1, 'A-04', 40, 12, 6, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 04 001 0002', 1);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('01 04 001 0002', 2);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (11, '02 01 001 0001', 'CABLE THW CALIBRE 12 ROLLO DE 100 M', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2461, 1, 1, 7, 6, 100, 100, 2, 5, 5, 'E-01', 20, 6, 3, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 01 001 0001', 5);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (12, '02 01 001 0002', 'CABLE THW CALIBRE 10 ROLLO DE 100 M', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2461, 1, 1, 7, 6, 100, 100, 2, 5, 5, 'E-01', 15, 5, 2, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 01 001 0002', 5);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (13, '02 01 002 0001', 'CONTACTOR TRIFÁSICO 40 A 220 V', '2022-01-10 00:00:00', 1, 2, 1, 1, 2000, 2461, 1, 1, 1, 1, 1, 0, 3, 5, 5, 'E-02', 10, 3, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 01 002 0001', 5);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (14, '02 01 002 0002', 'ARRANCADOR SUAVE PARA BOMBA 25 HP', '2022-01-10 00:00:00', 1, 2, 1, 1, 2000, 2461, 1, 1, 1, 1, 1, 0, 3, 5, 5, 'E-02', 4, 2, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 01 002 0002', 5);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 01 002 0002', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (15, '02 02 001 0001', 'TUBO PVC HIDRÁULICO 4 PULGADAS CLASE 10', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2561, 1, 1, 1, 1, 1, 0, 3, 1, 1, 'T-01', 80, 25, 10, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 001 0001', 1);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 001 0001', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (16, '02 02 001 0002', 'CODO PVC HIDRÁULICO 4 PULGADAS 90 GRADOS', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2561, 1, 1, 1, 1, 1, 0, 3, 1, 1, 'T-01', 60, 20, 10, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 001 0002', 1);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 001 0002', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (17, '02 02 002 0001', 'ABRAZADERA DE REPARACIÓN 6 PULGADAS', '2022-01-10 00:00:00', 1, 2, 1, 1, 2000, 2491, 1, 1, 1, 1, 1, 0, 3, 1, 4, 'T-02', 30, 10, 5, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 002 0001', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (18, '02 02 002 0002', 'VÁLVULA DE COMPUERTA BRIDADA 6 PULGADAS', '2022-01-10 00:00:00', 1, 2, 1, 1, 2000, 2491, 1, 1, 1, 1, 1, 0, 3, 1, 4, 'T-02', 8, 3, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 02 002 0002', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (19, '02 03 001 0001', 'CASCO DE SEGURIDAD CLASE E', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2721, 1, 1, 1, 1, 1, 0, 3, 6, 1, 'S-01', 30, 10, 5, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 03 001 0001', 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (20, '02 03 001 0002', 'GUANTES DE CARNAZA PAR', '2022-01-10 00:00:00', 1, 1, 1, 1, 2000, 2721, 1, 1, 1, 1, 1, 0, 3, 6, 1, 'S-01', 100, 30, 15, '1115 001 001');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 03 001 0002', 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (21, '02 04 001 0001', 'LLAVE STILLSON 24 PULGADAS', '2022-01-10 00:00:00', 1, 4, 1, 1, 2000, 2911, 1, 1, 1, 1, 1, 0, 3, 1, 1, 'H-01', 6, 2, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 04 001 0001', 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (22, '02 04 001 0002', 'JUEGO DE DESARMADORES 6 PIEZAS', '2022-01-10 00:00:00', 1, 4, 1, 1, 2000, 2911, 1, 1, 10, 10, 1, 0, 3, 1, 1, 'H-01', 6, 2, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 04 001 0002', 1);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_UnidadEXC, PRD_Factor, PRD_Operacion, AGP_Clave, PRO_Clave, PRD_Ubicacion, PRD_Maximo, PRD_Reorden, PRD_Minimo, PRD_CuentaContab)
VALUES (23, '02 05 001 0001', 'BALATAS DELANTERAS CAMIONETA PICK UP', '2022-01-10 00:00:00', 1, 2, 1, 1, 2000, 2961, 1, 1, 10, 10, 1, 0, 3, 1, 4, 'R-01', 8, 2, 1, '1115 001 002');
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('02 05 001 0001', 4);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_Operacion, AGP_Clave)
VALUES (24, '03 01 001 0001', 'MANTENIMIENTO PREVENTIVO DE EQUIPO DE BOMBEO', 0, '2022-01-10 00:00:00', 1, 5, 1, 1, 3000, 3571, 1, 1, 3, 0);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, PRD_FechaAlta, PRD_UsaTipo, TIP_Clave, PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_Operacion, AGP_Clave)
VALUES (25, '03 01 002 0001', 'IMPERMEABILIZACIÓN DE TANQUE ELEVADO', 0, '2022-01-10 00:00:00', 1, 5, 1, 1, 3000, 3511, 1, 1, 3, 0);
GO
