-- The demo company's own rows: the company record, its warehouses, movement types, origins
-- and destinations, and the administrators' group. talvero_makedemo runs it on a database made
-- from sql/Instalacion.SQL, then adds the folders of this program folder and the demo user.

-- Its budget is checked by account and cost centre: a request's header names the centre of its
-- department, which its user must have. The budget item is the product's sub-line (2111, 2461, ...),
-- carried by the account's first level: its first digit is the chapter official receipts and
-- receipts file their invoices under.
INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC, EMP_CalleNumero, EMP_Colonia, EMP_CodigoPostal,
    EMP_Ciudad, EMP_Telefono, EMP_Email, EMP_SegmentoProducto, EMP_PttosValidarCuentayCCosto,
    EMP_PttosNivelPartidaenCuenta, EMP_PttosNivelSubLineaenCuenta)
VALUES (1, 'ORGANISMO OPERADOR DE AGUA POTABLE DE VILLA ESPERANZA', 'OOA950316KT4', 'Av. Benito Juárez 245',
    'Centro', '76000', 'Santiago de Querétaro, Qro.', '442 212 3400', 'compras@aguavillaesperanza.gob.mx',
    'XX XX XXX XXXX', 1, 2, 1);

INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista, ALM_CuentaContab)
VALUES (1, 1, 'ALMACÉN GENERAL', 'Planta Norte, Carr. a San Luis km 3.5', 'C.P. María Elena Ruiz Ortega', 'Jorge Luis Vázquez Mendoza', '1115 001 001');
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista, ALM_CuentaContab)
VALUES (1, 2, 'ALMACÉN DE REFACCIONES', 'Taller Central, Calle Hidalgo 18', 'C.P. María Elena Ruiz Ortega', 'Ramón Estrada Pérez', '1115 001 002');
INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_Ubicacion, ALM_NombreControlInventarios, ALM_NombreAlmacenista, ALM_CuentaContab)
VALUES (1, 3, 'ALMACÉN DE QUÍMICOS', 'Planta Potabilizadora El Batán', 'C.P. María Elena Ruiz Ortega', 'Ing. Adriana Solís Cano', '1115 001 001');

-- Currencies (pesos the base currency) and taxes.
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS MEXICANOS', 1, 1);
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (2, 'DÓLARES AMERICANOS', 17.25, 0);
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (3, 'EUROS', 18.9, 0);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (1, 'IVA 16%', 16, 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (2, 'IVA TASA CERO', 0, 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (3, 'RETENCIÓN ISR 10%', 10, 1);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (4, 'RETENCIÓN IVA', 10.67, 0);

-- Suppliers; their ledger account is the accounting database's suppliers of the year.
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_Ciudad,
    PRO_Municipio, PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_Fax, PRO_Correo, PRO_RFC, PRO_Tipo,
    PRO_Grupo, PRO_DiasCredito, PRO_TiempoEntrega, PRO_Descuento1, PRO_TipoPago, PRO_FechaAlta, PRO_ContactoNombre, PRO_ContactoTel,
    PRO_TipoMoneda, PRO_ClabeBancaria, PRO_Banco, PRO_Sucursal, PRO_CuentaContab, PRO_Retencion)
VALUES (1, 1, 'FERRETERÍA INDUSTRIAL DEL BAJÍO S.A. DE C.V.', 'Av. Constituyentes', '120', 'El Jacal', 'SANTIAGO DE QUERÉTARO',
    'QUERÉTARO', 'QUERÉTARO', 22, 'MÉXICO', '76180', '442 215 8800', '442 215 8801', 'ventas@ferrebajio.mx', 'FIB980312K48', 2,
    1, 30, 3, 5, -1, '2022-01-10 00:00:00', 'Lic. Rosa Martínez', '442 215 8810', 1, '012680001234567891', 'BBVA MÉXICO',
    'QUERÉTARO CENTRO', '2112 001 001', 0);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_Ciudad,
    PRO_Municipio, PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_Fax, PRO_Correo, PRO_RFC, PRO_Tipo,
    PRO_Grupo, PRO_DiasCredito, PRO_TiempoEntrega, PRO_TipoPago, PRO_FechaAlta, PRO_TipoMoneda, PRO_CuentaContab, PRO_Retencion)
VALUES (2, 2, 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 'Calz. de Tlalpan', '2850', 'Santa Úrsula Coapa', 'CIUDAD DE MÉXICO',
    'COYOACÁN', 'CIUDAD DE MÉXICO', 9, 'MÉXICO', '04650', '55 5677 1200', '55 5677 1201', 'pedidos@quimreac.mx', 'QRM010517J88', 2,
    1, 45, 7, -1, '2022-03-02 00:00:00', 1, '2112 001 001', 0);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_Ciudad,
    PRO_Municipio, PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_Fax, PRO_Correo, PRO_RFC, PRO_Tipo,
    PRO_Grupo, PRO_TipoPago, PRO_FechaAlta, PRO_TipoMoneda, PRO_CuentaContab, PRO_Retencion)
VALUES (3, 1, 'JUAN CARLOS HERNÁNDEZ LÓPEZ', 'Calle Morelos', 'S/N', 'Centro', 'CORREGIDORA', 'CORREGIDORA', 'QUERÉTARO', 22,
    'MÉXICO', '76900', '442 225 1030', '442 225 1030', 'jchernandez@correo.mx', 'HELJ750214AB3', 1, 2, 0, '2023-06-15 00:00:00',
    1, '2112 001 001', 3);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_Ciudad,
    PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_Fax, PRO_Correo, PRO_Tipo, PRO_Grupo, PRO_TipoPago,
    PRO_FechaAlta, PRO_TipoMoneda, PRO_CuentaContab, PRO_Retencion, PRO_RFC)
VALUES (4, 3, 'PUMPS AND VALVES INTERNATIONAL INC.', 'Industrial Blvd.', '4500', 'Northwest', 'HOUSTON', 'TEXAS', 0,
    'ESTADOS UNIDOS', '77041', '+1 713 555 0140', '+1 713 555 0141', 'sales@pumpsvalves.com', 2, 1, -1,
    '2024-02-20 00:00:00', 2, '2112 001 001', 0, 'XEXX010101000');

-- Directorates with their departments and sub-directorates. A department's cost centre in the
-- accounting database is its function code, its directorate and its own key (01 01 001: the
-- purchasing department of the general directorate).
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor)
VALUES (1, 0, 'DIRECCIÓN GENERAL', 'ING. ROBERTO SALINAS GARZA', 5121);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_Funcion)
VALUES (1, 1, 'DEPARTAMENTO DE COMPRAS', 'LIC. PATRICIA GÓMEZ RÍOS', 1);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_Funcion)
VALUES (1, 2, 'DEPARTAMENTO DE ALMACENES', 'C.P. MARÍA ELENA RUIZ ORTEGA', 1);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_CuentaMayor)
VALUES (2, 0, 'DIRECCIÓN DE OPERACIÓN', 'ING. ARTURO MENDOZA LUNA', 5121);
INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD, DYD_TitularDD, DYD_Funcion)
VALUES (2, 1, 'PLANTA EL BATÁN', 'ING. ADRIANA SOLÍS CANO', 2);
INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD)
VALUES (1, 1, 'SUBDIRECCIÓN ADMINISTRATIVA', 'LIC. JORGE PEÑA ÁVILA');
INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD, SDD_TitularSD)
VALUES (2, 1, 'SUBDIRECCIÓN DE POTABILIZACIÓN', 'ING. CLAUDIA REYES TORRES');

-- Destinations whose documents carry an alternate budget item: an account of the accounting
-- database, which the lines of their requests and requisitions take whole.
INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, INV_DestinoCuentaMayor, INV_DestinoPartidaAlterna,
    INV_DestinoTipo)
VALUES (1, 1, 'PLANTA POTABILIZADORA EL BATÁN', ' ', '5121 002 001', 'A');
INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, INV_DestinoCuentaMayor, INV_DestinoPartidaAlterna,
    INV_DestinoTipo)
VALUES (1, 3, 'CUADRILLA DE FUGAS ZONA SUR', ' ', '5121 001 001', 'A');
INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, INV_DestinoCuentaMayor, INV_DestinoPartidaAlterna,
    INV_DestinoTipo)
VALUES (1, 2, 'POZO 14 LA LOMA', ' ', '5124 001 001', 'A');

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

INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) VALUES (1, 'PLANTA POTABILIZADORA EL BATÁN', 'Carr. Querétaro–Celaya km 12', 2);
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) VALUES (2, 'POZO 14 LA LOMA', 'Col. La Loma', 2);
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion) VALUES (3, 'CUADRILLA DE FUGAS ZONA SUR', 'Base Sur, Av. Constituyentes', 0);
GO

-- The purchasing staff (the purchasing list assigns them to requests). The passcodes of the
-- authorisation lists of the directorates above and of the purchasing person are the files
-- AutDIR1.PSW, AutDIR2.PSW, AutSDIR1.PSW, AutSDIR2.PSW and AutCOMPRAS.PSW of the program folder
-- (README.md names them).
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 1, 'JUAN CARLOS PÉREZ LUNA');
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (1, 2, 'MARÍA FERNANDA LÓPEZ VEGA');
INSERT INTO COM_PersonalCOMPRAS (PCO_Tipo, PCO_Clave, PCO_Nombre) VALUES (2, 1, 'LIC. ALBERTO RUIZ CASTRO');
GO

-- The consolidations of requests are charged to the purchasing department of the general
-- directorate and delivered to the general warehouse. Receipts capture the supplier's invoices,
-- and a supplier's tax id is required and checked.
INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1);
UPDATE GEN_Empresa_Parametros SET PAR_CONClaveDire = 1, PAR_CONClaveSubDire = 1, PAR_CONClaveDepa = 1,
    PAR_CONUsarEn = 3, PAR_CONEntregarEn = 1, PAR_CapturaFacturas = 1, PAR_RFCProveedor = 1
WHERE PAR_ClaveEmpresa = 1;
GO
