-- The demo company's own rows: the company record, its warehouses, movement types, origins
-- and destinations, and the administrators' group. talvero_makedemo runs it on a database made
-- from sql/Instalacion.SQL, then adds the folders of this program folder and the demo user.

INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC, EMP_CalleNumero, EMP_Colonia, EMP_CodigoPostal,
    EMP_Ciudad, EMP_Telefono, EMP_Email, EMP_SegmentoProducto)
VALUES (1, 'ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA', 'OOA950316KT4', 'Av. Benito Juárez 245',
    'Centro', '76000', 'Santiago de Querétaro, Qro.', '442 212 3400', 'compras@aguavillaesperanza.gob.mx',
    'XX XX XXX XXXX');

INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista)
VALUES (1, 1, 'ALMACÉN GENERAL', 'Planta Norte, Carr. a San Luis km 3.5', 'C.P. María Elena Ruiz Ortega', 'Jorge Luis Vázquez Mendoza');
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista)
VALUES (1, 2, 'ALMACÉN DE REFACCIONES', 'Taller Central, Calle Hidalgo 18', 'C.P. María Elena Ruiz Ortega', 'Ramón Estrada Pérez');
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista)
VALUES (1, 3, 'ALMACÉN DE QUÍMICOS', 'Planta Potabilizadora El Batán', 'C.P. María Elena Ruiz Ortega', 'Ing. Adriana Solís Cano');

INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('E', 1, 'SOBRANTE DE INVENTARIO FÍSICO', 1, 0);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('E', 2, 'DONACIÓN RECIBIDA', 1, 1);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('E', 3, 'TRASPASO ENTRE ALMACENES (ENTRADA)', 0, 0);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('S', 1, 'FALTANTE DE INVENTARIO FÍSICO', 0, 0);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('S', 2, 'MERMA POR CADUCIDAD', 0, 0);
INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_CapturaCosto, TES_ActualizaCosto)
VALUES ('S', 3, 'TRASPASO ENTRE ALMACENES (SALIDA)', 0, 0);

INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion) VALUES (1, 'PLANTA POTABILIZADORA EL BATÁN', 'Carr. Querétaro–Celaya km 12');
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion) VALUES (2, 'POZO 14 LA LOMA', 'Col. La Loma');
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion) VALUES (3, 'CUADRILLA DE FUGAS ZONA SUR', 'Base Sur, Av. Constituyentes');
GO

-- The organisation the authorisation lists work with: two directorates (the second with two
-- sub-directorates), their departments, and the purchasing staff. The passcodes of their lists
-- are the files AutDIR1.PSW, AutDIR2.PSW, AutSDIR2.PSW and AutCOMPRAS.PSW of the program folder
-- (README.md names them).
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
VALUES (1, 0, 'DIRECCIÓN GENERAL', 'Lic. Rosa María Ibarra Soto');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
VALUES (1, 10101, 'ADMINISTRACIÓN Y FINANZAS', 'C.P. Jaime Orozco León');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
VALUES (2, 0, 'DIRECCIÓN DE OPERACIÓN', 'Ing. Héctor Salinas Rivera');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
VALUES (2, 20101, 'MANTENIMIENTO DE REDES', 'Ing. Laura Campos Díaz');
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD)
VALUES (2, 20201, 'POTABILIZACIÓN', 'Ing. Andrés Medina Ruiz');
INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD)
VALUES (2, 1, 'SUBDIRECCIÓN DE REDES', 'Ing. Mario Gutiérrez Paz');
INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD)
VALUES (2, 2, 'SUBDIRECCIÓN DE PLANTAS', 'Ing. Silvia Rangel Ortiz');
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 1, 'JUAN CARLOS PÉREZ LUNA');
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 2, 'MARÍA FERNANDA LÓPEZ VEGA');
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (2, 1, 'LIC. ALBERTO RUIZ CASTRO');
GO
