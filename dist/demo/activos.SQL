-- The demo company's asset register beyond the vehicles of energeticos.SQL: the custodians with
-- their directorate and department, office and plant assets (some held, some in the warehouse,
-- one deleted), the label texts, and the warehouse rows of the vehicles nobody holds. Asset 1
-- (the pick-up truck) and the desk are held on custody record 1, the computers on record 2.

UPDATE GEN_Empresa_Parametros SET PAR_IdDoctoEtiquetaActivo = 'CONTROL PATRIMONIAL',
    PAR_EtiquetaActivo1 = 'COMISIÓN ESTATAL DE AGUA', PAR_EtiquetaActivo2 = 'PROPIEDAD DEL ORGANISMO',
    PAR_EspaciosInicioEtiquetaActivo = 2 WHERE PAR_ClaveEmpresa = 1;

INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (4, 'PATRICIA GÓMEZ RÍOS', 0);
INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (5, 'ADRIANA SOLÍS CANO', 0);
INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (6, 'JORGE ALBERTO VEGA NAVA', 1);
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (1, 1, '000002');
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (2, 2, '000001');
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (3, 1, '000002');
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (4, 1, '000001');
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (5, 2, '000001');
INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (6, 1, '000001');

INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca,
    ACT_Modelo, ACT_Serie, ACT_NResguardo, ACT_Importe, ACT_Proveedor, ACT_Factura, ACT_Ubicacion, ACT_FechaCaptura, CLS_Clave,
    ACT_Garantia, ACT_Vigencia, ACT_Unidad)
VALUES (5, 'CMP-0001', 'COMPUTADORA DE ESCRITORIO DELL OPTIPLEX 7010', '2022-05-16 00:00:00', 1, 1, 'ESCRITORIO', 'DELL',
    'OPTIPLEX 7010', 'CN-0X7K2M-2201', 2, 18500.50, 21, 'F-10422', 1, '2022-05-16 00:00:00', 1, 1, '2025-05-16 00:00:00', 1);
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Marca, ACT_Modelo,
    ACT_Serie, ACT_NResguardo, ACT_Importe, ACT_Ubicacion, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia, ACT_Unidad)
VALUES (6, 'CMP-0002', 'MONITOR LED DE 24 PULGADAS', '2022-05-16 00:00:00', 1, 2, 'DELL', 'P2422H', 'CN-0GKR4P-4410', 2,
    3890, 1, '2022-05-16 00:00:00', 1, '1900-01-01 00:00:00', 1);
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Marca, ACT_Modelo,
    ACT_Serie, ACT_Importe, ACT_Ubicacion, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia, ACT_Conjunto, ACT_Cantidad)
VALUES (7, 'MOB-0002', 'JUEGO DE SILLAS DE VISITA', '2021-09-01 00:00:00', 2, 2, 'OFFIHO', 'VISITA-4', NULL, 9600, 2,
    '2021-09-01 00:00:00', 1, '1900-01-01 00:00:00', 1, 4);
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Marca, ACT_Modelo,
    ACT_Serie, ACT_Importe, ACT_Ubicacion, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (8, 'BOM-0001', 'BOMBA SUMERGIBLE 50 HP', '2019-11-20 00:00:00', 3, 1, 'GRUNDFOS', 'SP 95-5', 'GF-95510023', 152000, 3,
    '2019-11-20 00:00:00', 6, '1900-01-01 00:00:00');
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Marca, ACT_Modelo,
    ACT_Importe, ACT_Eliminado, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (9, 'HER-0001', 'TALADRO PERCUTOR 1/2 PULGADA', '2023-02-14 00:00:00', 4, 1, 'MAKITA', 'HP1630', 1890, 1,
    '2018-04-10 00:00:00', 3, '1900-01-01 00:00:00');
UPDATE INV_Activo SET ACT_NResguardo = 1 WHERE ACT_Clave IN (1, 4);

INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (1, 1);
INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (4, 1);
INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (5, 4);
INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (6, 4);
INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (1, 1, 1);
INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (1, 4, 1);
INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (2, 5, 4);
INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (2, 6, 4);
INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (2, '2022-01-10 09:00:00');
INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (3, '2022-02-10 09:00:00');
INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (7, '2021-09-01 09:00:00');
INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (8, '2019-11-20 09:00:00');
GO
