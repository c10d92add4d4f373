-- The demo company's fuel orders: the vehicles of the asset register (group 5, the company's
-- vehicle group) and an office desk that is no vehicle, the employees who drive them, a fuel
-- station, the fuel and lubricant products, and two orders: 1 recorded for the warehouses'
-- pick-up truck, 2 cancelled for a rented truck (a private vehicle). talvero_makedemo runs it
-- after the other scripts; the fuel accounts and their budget are in contabilidad.SQL.

UPDATE GEN_Empresa_Parametros SET PAR_GrupoVehiculos = 5 WHERE PAR_ClaveEmpresa = 1;

INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca,
    ACT_Modelo, ACT_Serie, ACT_Importe, ACT_Placas, ACT_Color, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (1, 'VEH-0001', 'CAMIONETA ESTAQUITAS NISSAN NP300 2021', '2021-03-15 00:00:00', 5, 1, 'PICK UP', 'NISSAN', 'NP300',
    '3N6AD33A5MK812345', 389900, 'SL-45-821', 'BLANCO', '2021-03-15 00:00:00', 1, '1900-01-01 00:00:00');
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca,
    ACT_Modelo, ACT_Serie, ACT_Importe, ACT_Placas, ACT_Color, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (2, 'VEH-0002', 'PIPA DE AGUA INTERNATIONAL 4300 10,000 LITROS', '2018-08-01 00:00:00', 5, 2, 'CAMIÓN', 'INTERNATIONAL',
    '4300', '1HTMMAAL8JH556712', 1450000, 'SR-12-090', 'BLANCO', '2018-08-01 00:00:00', 1, '1900-01-01 00:00:00');
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca,
    ACT_Modelo, ACT_Serie, ACT_Importe, ACT_Placas, ACT_Color, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (3, 'VEH-0003', 'MOTOCICLETA HONDA CARGO 150 (LECTURISTAS)', '2022-02-10 00:00:00', 5, 3, 'MOTOCICLETA', 'HONDA',
    'CARGO 150', 'LTMKD0796N5201187', 38500, 'J4-7TR', 'ROJO', '2022-02-10 00:00:00', 1, '1900-01-01 00:00:00');
INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca,
    ACT_Modelo, ACT_Importe, ACT_FechaCaptura, CLS_Clave, ACT_Vigencia)
VALUES (4, 'MOB-0001', 'ESCRITORIO EJECUTIVO DE MADERA', '2020-01-20 00:00:00', 2, 1, 'MOBILIARIO', 'OFFIHO', 'EJ-160',
    7850, '2020-01-20 00:00:00', 1, '1900-01-01 00:00:00');

INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (1, 'JOSÉ LUIS RAMÍREZ TORRES', 0);
INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (2, 'MIGUEL ÁNGEL HERNÁNDEZ SOTO', 0);
INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre, CAT_Eliminado) VALUES (3, 'RAÚL ORTIZ MEDINA', 0);

INSERT INTO GEN_Proveedor (PRO_Clave, PRO_TipoProveedor, PRO_Nombre, PRO_Domicilio, PRO_NumExterior, PRO_Colonia, PRO_Ciudad,
    PRO_Estado, PRO_EntidadFed, PRO_Pais, PRO_CodigoPostal, PRO_Telefono, PRO_Tipo, PRO_Grupo, PRO_DiasCredito, PRO_TipoPago,
    PRO_FechaAlta, PRO_TipoMoneda, PRO_CuentaContab, PRO_Retencion, PRO_RFC)
VALUES (21, 1, 'GASOLINERA LOS ARCOS S.A. DE C.V.', 'Av. 5 de Febrero', '1450', 'Zona Industrial Benito Juárez',
    'SANTIAGO DE QUERÉTARO', 'QUERÉTARO', 22, 'MÉXICO', '76120', '442 217 4410', 2, 1, 15, -1, '2022-01-10 00:00:00', 1,
    '2112 001 001', 0, 'GLA050110KT2');

INSERT INTO GEN_SubLinea (LIN_Clave, SLI_Clave, SLI_Descripcion) VALUES (2000, 2611, 'COMBUSTIBLES, LUBRICANTES Y ADITIVOS');
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_EsPRODUCTO, PRD_UsaTipo, TIP_Clave,
    PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_Factor,
    PRD_Operacion, PRO_Clave)
VALUES (101, '04 01 001 0001', 'GASOLINA MAGNA', '2022-01-10 00:00:00', 1, 1, 1, 1, 1, 2000, 2611, 1, 1, 4, 4, 1, 3, 21);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_EsPRODUCTO, PRD_UsaTipo, TIP_Clave,
    PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_Factor,
    PRD_Operacion, PRO_Clave)
VALUES (102, '04 01 001 0002', 'DIÉSEL', '2022-01-10 00:00:00', 1, 1, 1, 1, 1, 2000, 2611, 1, 1, 4, 4, 1, 3, 21);
INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_FechaAlta, PRD_EsPRODUCTO, PRD_UsaTipo, TIP_Clave,
    PRD_UsaLinea, PRD_UsaSLinea, LIN_Clave, SLI_Clave, TII_Clave, TIM_Clave, PRD_UnidadCompra, PRD_UnidadVenta, PRD_Factor,
    PRD_Operacion, PRO_Clave)
VALUES (103, '04 01 002 0001', 'ACEITE PARA MOTOR A GASOLINA SAE 15W-40', '2022-01-10 00:00:00', 1, 1, 1, 1, 1, 2000, 2611, 1, 1,
    4, 4, 1, 3, 21);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('04 01 001 0001', 21);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('04 01 001 0002', 21);
INSERT INTO INV_ProveedorProducto (PRD_Codigo, PRO_Clave) VALUES ('04 01 002 0001', 21);
GO

-- Order 1: forty litres of petrol and four of engine oil for the warehouses' pick-up truck,
-- charged to the fuel account of the warehouses' department and to its centre's first goal and
-- activity (metas.SQL), as the company asks of every line.
INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor, OEN_Vehiculo, OEN_Conductor, OEN_Observaciones,
    OEN_SubTotal, OEN_Impuestos, OEN_Total, OEN_Estatus, OEN_Tipo, OEN_Cuenta, OEN_Particular, OEN_DepartamentoNombre)
VALUES (1, CURRENT_TIMESTAMP, 21, 1, 1, 'RECORRIDO DE ENTREGA A POZOS DE LA ZONA NORTE', 1680, 268.80, 1948.80, 'G', 1, 4, 0,
    'DEPARTAMENTO DE ALMACENES');
INSERT INTO COM_OrdenEnergeticosDet (OED_Folio, OED_Renglon, OED_Producto, OED_Descripcion, OED_Unidad, OED_Cuenta,
    OED_CCostos, OED_Cantidad, OED_PrecioUnitario, OED_Importe, OED_Impuesto, OED_Total, OED_Meta, OED_Actividad)
VALUES (1, 1, '04 01 001 0001', 'GASOLINA MAGNA', 'LITRO', '5126 001 001', '01 01 002', 40, 23.50, 940, 150.40, 1090.40, 1, 1);
INSERT INTO COM_OrdenEnergeticosDet (OED_Folio, OED_Renglon, OED_Producto, OED_Descripcion, OED_Unidad, OED_Cuenta,
    OED_CCostos, OED_Cantidad, OED_PrecioUnitario, OED_Importe, OED_Impuesto, OED_Total, OED_Meta, OED_Actividad)
VALUES (1, 2, '04 01 002 0001', 'ACEITE PARA MOTOR A GASOLINA SAE 15W-40', 'LITRO', '5126 001 001', '01 01 002', 4, 185,
    740, 118.40, 858.40, 1, 1);

-- Order 2: diesel for a rented truck, typed as a private vehicle; cancelled.
INSERT INTO COM_OrdenEnergeticos (OEN_Folio, OEN_Fecha, OEN_Proveedor, OEN_Vehiculo, OEN_Conductor, OEN_Observaciones,
    OEN_SubTotal, OEN_Impuestos, OEN_Total, OEN_Estatus, OEN_Tipo, OEN_Cuenta, OEN_Particular, OEN_VehiculoDesc,
    OEN_ConductorNom, OEN_DepartamentoNombre)
VALUES (2, CURRENT_TIMESTAMP, 21, 0, 0, 'CAMIÓN RENTADO PARA LA OBRA DEL COLECTOR SUR', 1230, 196.80, 1426.80, 'C', 3, 1, 1,
    'CAMIÓN DE VOLTEO RENTADO (PLACAS RT-88-310)', 'ARMANDO ZÚÑIGA PÉREZ', 'DEPARTAMENTO DE ALMACENES');
INSERT INTO COM_OrdenEnergeticosDet (OED_Folio, OED_Renglon, OED_Producto, OED_Descripcion, OED_Unidad, OED_Cuenta,
    OED_CCostos, OED_Cantidad, OED_PrecioUnitario, OED_Importe, OED_Impuesto, OED_Total, OED_Meta, OED_Actividad)
VALUES (2, 1, '04 01 001 0002', 'DIÉSEL', 'LITRO', '5126 001 001', '01 01 002', 50, 24.60, 1230, 196.80, 1426.80, 1, 1);
GO
