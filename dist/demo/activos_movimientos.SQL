-- The demo company's asset movements after activos.SQL: where each held asset went when it was
-- assigned, the computer's partial transfer from custody record 1 to record 2 (its line on
-- record 1 closed, record 2 linked to record 1), and the broken pump withdrawn to storage, from
-- where the storage window can send it back to the warehouse. The chairs and the two vehicles
-- nobody holds stand in the warehouse, never moved, ready for the movement window.

INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (1, '2021-03-08 09:15:00', NULL, '1-2', 'ASIGNACION');
INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (4, '2021-03-08 09:15:00', NULL, '1-2', 'ASIGNACION');
INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (5, '2022-05-16 12:00:00', NULL, '1-2', 'ASIGNACION');
INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (6, '2022-05-16 12:05:00', NULL, '1-1', 'ASIGNACION');
INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (5, '2023-06-01 10:00:00', '1-2', '1-1', 'REASIGNACION');
INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario, INV_FechaCambio) VALUES (1, 5, 1, '2023-06-01 10:00:00');
INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Indice, INV_Anterior) VALUES (2, 1, 1);

INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, MOV_Motivo)
VALUES (8, '2024-08-19 08:30:00', NULL, 'BODEGA', 'MOTOR QUEMADO, EN ESPERA DE REPARACION');
INSERT INTO INV_Bodega (ACT_Clave, BOD_FechaIngreso, BOD_Motivo, BOD_NuevaUbicacion, BOD_Sirve)
VALUES (8, '2024-08-19 08:30:00', 'MOTOR QUEMADO, EN ESPERA DE REPARACION', NULL, 0);
UPDATE INV_Activo SET ACT_Eliminado = 1 WHERE ACT_Clave = 8;
DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = 8;
GO
