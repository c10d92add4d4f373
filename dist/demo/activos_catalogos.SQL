-- The demo company's asset catalogs: the six classifications a company starts with, the asset
-- groups with their sub-groups (group 5 holds the vehicles the fuel orders use) and the places
-- where assets stand. Runs before energeticos.SQL, whose vehicles name these groups.

INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (1, 'ACTIVO', 1, 1, 0, 1);
INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (2, 'VENDIDO', 0, 0, 0, 1);
INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (3, 'ROBADO', 0, 0, 0, 1);
INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (4, 'PERDIDO', 0, 0, 1, 1);
INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (5, 'OBSOLETO', 0, 1, 0, 1);
INSERT INTO INV_Clasificacion (CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, CLS_Default) VALUES (6, 'DESCOMPUESTO', 0, 0, 1, 1);

INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (1, 'EQUIPO DE CÓMPUTO', 1);
INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (2, 'MOBILIARIO DE OFICINA', 1);
INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (3, 'EQUIPO DE BOMBEO', 1);
INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (4, 'HERRAMIENTA', 1);
INSERT INTO GEN_Grupo (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (5, 'VEHÍCULOS', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (1, 1, 'CPU', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (1, 2, 'MONITOR', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (1, 3, 'IMPRESORA', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (1, 4, 'COMPUTADORA PORTÁTIL', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (2, 1, 'ESCRITORIO', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (2, 2, 'SILLA', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (2, 3, 'ARCHIVERO', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (3, 1, 'BOMBA SUMERGIBLE', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (4, 1, 'HERRAMIENTA ELÉCTRICA', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (5, 1, 'CAMIONETA', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (5, 2, 'CAMIÓN', 1);
INSERT INTO GEN_SubGrupo (LIN_Clave, SLI_Clave, SLI_Descripcion, SLI_Activo) VALUES (5, 3, 'MOTOCICLETA', 1);

INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (1, 'OFICINAS CENTRALES, PLANTA ALTA', 'ING. ROBERTO SALINAS GARZA');
INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (2, 'ALMACÉN GENERAL', 'C.P. MARÍA ELENA RUIZ ORTEGA');
INSERT INTO INV_Ubicaciones (UBI_Clave, UBI_Descripcion, UBI_Responsable) VALUES (3, 'PLANTA POTABILIZADORA EL BATÁN', 'ING. ADRIANA SOLÍS CANO');
GO
