-- The demo company's goals and activities, their quarterly progress and its budget programs.
-- The rows are those of a demo made in the fourth quarter: the company opens the third quarter to
-- capture and blocks the fourth; the purchasing department's cost centre (first segment 01) has
-- the progress of every quarter up to the third, while the plant's centre (02) still lacks the
-- third quarter's, so with goals per line ("Usa metas", which the demo maker switches on) its
-- requests stop until that progress is captured. A demo made earlier in the year moves these to
-- its own quarter (src/app/empresademo.cpp). The programs add to the one of the purchases
-- (compras.SQL) a program of water works with two sub-programs, tied to the plants' cost-centre
-- code 02, and their works.
UPDATE GEN_Empresa_Parametros SET PAR_TrimCapturaAvance = 3, PAR_TrimBlock = 4 WHERE PAR_ClaveEmpresa = 1;

INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1, MET_AvanceTrim2, MET_AvanceTrim3)
VALUES ('01', 1, 'ABASTECER A LAS ÁREAS DEL ORGANISMO EN TIEMPO', 25, 50, 75);
INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1, MET_AvanceTrim2, MET_AvanceTrim3)
VALUES ('01', 2, 'REDUCIR EL COSTO DE LAS COMPRAS MENORES', 20, 45, 70);
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2,
    ACT_AvanceTrim3)
VALUES ('01', 1, 1, 'SURTIR LAS SOLICITUDES DE MATERIAL', 'SOLICITUD', 40, 85, 130);
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2,
    ACT_AvanceTrim3)
VALUES ('01', 1, 2, 'LEVANTAR EL INVENTARIO DEL ALMACÉN GENERAL', 'INVENTARIO', 1, 1, 2);
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2,
    ACT_AvanceTrim3)
VALUES ('01', 2, 1, 'COTIZAR CON TRES PROVEEDORES CADA COMPRA', 'COTIZACIÓN', 12, 30, 44);

INSERT INTO PPT_Metas (MET_CCostos, MET_Clave, MET_Descripcion, MET_AvanceTrim1, MET_AvanceTrim2)
VALUES ('02', 1, 'GARANTIZAR LA CALIDAD DEL AGUA POTABLE', 25, 50);
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2)
VALUES ('02', 1, 1, 'CLORAR LOS TANQUES DE LAS PLANTAS', 'TANQUE', 90, 180);
INSERT INTO PPT_Actividades (ACT_CCostos, ACT_Meta, ACT_Clave, ACT_Descripcion, ACT_Unidad, ACT_AvanceTrim1, ACT_AvanceTrim2)
VALUES ('02', 1, 2, 'MUESTREAR LA RED DE DISTRIBUCIÓN', 'MUESTRA', 60, 120);

INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (2, 'AGUA POTABLE Y SANEAMIENTO');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (2, 1, 'POTABILIZACIÓN', '02');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (2, 2, 'REDES DE DISTRIBUCIÓN', '02');
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (2, 1, 1, 'PLANTA POTABILIZADORA EL BATÁN');
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (2, 2, 1, 'RED DEL SECTOR NORTE');
INSERT INTO GEN_Obra (PRG_Clave, SPRG_Clave, OBR_Clave, OBR_Descripcion) VALUES (2, 2, 2, 'RED DEL SECTOR SUR');
GO
