-- Talvero: schema of a new company database.
--
-- Written once in the subset both engines speak: INTEGER, BIGINT, SMALLINT (yes/no as 0/1),
-- NUMERIC(p,s) for every amount, VARCHAR(n), TIMESTAMP, "SERIAL PRIMARY KEY" for numbered
-- keys (turned into each engine's form when the script runs), CHECK constraints, views in plain
-- SELECT form, and partial unique indexes (CREATE UNIQUE INDEX ... WHERE ...) for a value that
-- must be unique only once it is set. Foreign keys are declared
-- DEFERRABLE INITIALLY IMMEDIATE: a save checks them at its commit. None cascades: a row that
-- others still name cannot be deleted or re-keyed by itself (native error 547).
--
-- Statements end with ";" at the end of a line; "GO" alone on a line closes a batch. The whole
-- script runs in one transaction. Each area keeps its tables in its own section below, in the
-- order the areas build on each other; a table comes after every table it names.
--
-- Conventions every area relies on:
--   - Key 0 of a code table means "none". The tables that documents name with 0 for "none"
--     (product genres, groupers, units, lines, currencies, taxes, suppliers, origins and
--     destinations) are created with their key-0 row, which no window lists or counts.
--   - The classification levels 2 to 4 of a product (SLI_Clave, SSL_Clave, SSS_Clave) hold
--     NULL where the product does not use the level: a lower level is keyed under its parents,
--     so no "none" row can stand for every parent. Readers take NULL as 0.
--   - Money and quantities: NUMERIC(18,2) for amounts kept in cents, NUMERIC(18,4) for prices,
--     quantities, costs and the amounts that are kept with four decimals.
--   - Dates and moments are TIMESTAMP; "no date" is 1900-01-01 where a column says so.
--   - A department key (DYD_ClaveDepa) is the number formed by the digits of its cost-centre
--     code (up to ten digits), so it is BIGINT wherever it is stored.

-- =============================================================================================
-- General: the company
-- =============================================================================================

-- One row per company (legal body) kept in this database.
CREATE TABLE GEN_Empresa (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY,
    EMP_Nombre VARCHAR(150) NOT NULL DEFAULT '',
    EMP_RFC VARCHAR(20) NOT NULL DEFAULT '',
    EMP_CalleNumero VARCHAR(100),
    EMP_Colonia VARCHAR(60),
    EMP_CodigoPostal VARCHAR(10),
    EMP_Ciudad VARCHAR(60),
    EMP_Estado VARCHAR(30),
    EMP_Pais VARCHAR(10),
    EMP_Telefono VARCHAR(40),
    EMP_Fax VARCHAR(40),
    EMP_Email VARCHAR(100),
    EMP_Referencia VARCHAR(100),
    EMP_Logotipo VARCHAR(255),
    -- Backup folders: as the workstation sees it (logical) and as the server sees it (physical).
    EMP_RutaLogicaRespaldo VARCHAR(255),
    EMP_RutaFisicaRespaldo VARCHAR(255),
    -- Warehouse supervisor passcode: a salted hash of its at-sign cipher form.
    EMP_ClaveSupervisorAlmacen VARCHAR(128),
    -- Link to the accounting database. EMP_DBaseContable holds its words: "1 <file>" or
    -- "2 <server> @user@ @password@ <database>", each field up to 150 characters and the
    -- credentials enciphered (longer than typed).
    EMP_EnlaceContable SMALLINT NOT NULL DEFAULT 0,
    EMP_DataSource VARCHAR(100) NOT NULL DEFAULT '',
    EMP_DBaseContable VARCHAR(1200) NOT NULL DEFAULT '',
    EMP_NombreBD VARCHAR(100) NOT NULL DEFAULT '',
    EMP_UserID VARCHAR(50) NOT NULL DEFAULT '',
    EMP_Password VARCHAR(100) NOT NULL DEFAULT '',
    EMP_Provider VARCHAR(50) NOT NULL DEFAULT '',
    EMP_NivelDeAcoplamientoEnContab INTEGER NOT NULL DEFAULT 0,
    EMP_CombinaCCostoSLI SMALLINT NOT NULL DEFAULT 0,
    -- Products: code kind and segments.
    EMP_TipoCodigoProducto SMALLINT NOT NULL DEFAULT 0,
    EMP_SegmentoProducto VARCHAR(50) NOT NULL DEFAULT '',
    -- Requests and budget checks.
    EMP_CapturarSolicitudesSinPresupuesto SMALLINT NOT NULL DEFAULT 0,
    EMP_SolicAutorizaAutomaticoDireccion SMALLINT,
    EMP_ComparaPresupuestoAcumulado INTEGER NOT NULL DEFAULT 0,
    EMP_PttosValidarCuentayCCosto SMALLINT,
    EMP_PttosValidarSoloCuenta SMALLINT,
    EMP_PttosValidarMixto SMALLINT,
    EMP_PttosValidarRequisiciones SMALLINT,
    EMP_PttosNivelDeptoenCuenta INTEGER,
    EMP_PttosNivelLineaenCuenta INTEGER,
    EMP_PttosNivelPartidaenCuenta INTEGER,
    EMP_PttosNivelSubLineaenCuenta INTEGER,
    EMP_PttosNivelSubSubLineaenCuenta INTEGER,
    EMP_PttosNivelSubSubSubLineaenCuenta INTEGER,
    EMP_UsaMetas SMALLINT,
    EMP_UsaPptoEgresosXIngresos SMALLINT
);
GO

-- =============================================================================================
-- Catalogs: warehouses, movement types, origins and destinations, destinations with an
-- alternate budget item, currencies, taxes, states, suppliers and the organisational units
-- =============================================================================================

-- One row per warehouse of a company; ALM_CuentaContab is the ledger account into which its
-- entries and exits are posted.
CREATE TABLE INV_Almacen (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_Clave INTEGER NOT NULL,
    ALM_Nombre VARCHAR(50) NOT NULL DEFAULT '',
    ALM_Ubicacion VARCHAR(50),
    ALM_NombreControlInventarios VARCHAR(50),
    ALM_NombreAlmacenista VARCHAR(50),
    ALM_CuentaContab VARCHAR(30) NOT NULL DEFAULT '',
    ALM_Activo SMALLINT NOT NULL DEFAULT 1,
    ALM_Prioridad INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, ALM_Clave)
);

-- One row per destination of a company whose document lines carry an alternate budget item.
CREATE TABLE INV_DestinosPartidas (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    INV_DestinoClave INTEGER NOT NULL,
    INV_DestinoNombre VARCHAR(50) NOT NULL DEFAULT '',
    INV_DestinoCuentaMayor VARCHAR(50) NOT NULL DEFAULT ' ',
    INV_DestinoPartidaAlterna VARCHAR(50),
    INV_DestinoTipo VARCHAR(50) NOT NULL DEFAULT 'A',
    PRIMARY KEY (EMP_Clave, INV_DestinoClave)
);

-- One row per movement type of other entries ('E') and other exits ('S'); an entry type and an
-- exit type may share a key. The cost flags say whether documents of the type capture the line
-- cost and whether processing them recalculates the average cost.
CREATE TABLE INV_TipoEntradaSalida (
    TES_Tipo VARCHAR(1) NOT NULL CHECK (TES_Tipo IN ('E', 'S')),
    TES_Clave INTEGER NOT NULL,
    TES_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    TES_CapturaCosto SMALLINT NOT NULL DEFAULT 0,
    TES_ActualizaCosto SMALLINT NOT NULL DEFAULT 0,
    TES_Activo SMALLINT NOT NULL DEFAULT 1,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (TES_Tipo, TES_Clave)
);

-- One row per origin or destination of stock movements and requests. TOD_Direccion ties it to
-- one directorate (0: any). Key 0 is "none". TOD_TipoRegistro and TOD_Estatus travel in the site
-- exchange file as the central office keeps them.
CREATE TABLE INV_TipoOrigenDestino (
    TOD_Clave INTEGER NOT NULL PRIMARY KEY,
    TOD_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    TOD_Ubicacion VARCHAR(30),
    TOD_Direccion INTEGER NOT NULL DEFAULT 0,
    TOD_Activo SMALLINT NOT NULL DEFAULT 1,
    TOD_TipoRegistro SMALLINT NOT NULL DEFAULT 0,
    TOD_Estatus VARCHAR(1) NOT NULL DEFAULT ''
);
INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Ubicacion, TOD_Direccion, TOD_Activo)
VALUES (0, '', '', 0, 0);

-- One row per currency with its exchange rate; TIM_Activo marks the base currency, which at
-- most one row carries. Key 0 is "none".
CREATE TABLE GEN_TipoMoneda (
    TIM_Clave INTEGER NOT NULL PRIMARY KEY,
    TIM_Descripcion VARCHAR(30) NOT NULL DEFAULT '',
    TIM_Paridad NUMERIC(18,4) NOT NULL DEFAULT 0,
    TIM_Activo SMALLINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_GEN_TipoMoneda_Base ON GEN_TipoMoneda (TIM_Activo) WHERE TIM_Activo = 1;
INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (0, '', 0, 0);

-- One row per tax type with its percentage; TII_Activo: the tax is in force. Key 0 is "none".
CREATE TABLE GEN_TipoImpuesto (
    TII_Clave INTEGER NOT NULL PRIMARY KEY,
    TII_Descripcion VARCHAR(30) NOT NULL DEFAULT '',
    TII_Porcentaje NUMERIC(18,4) NOT NULL DEFAULT 0,
    TII_Activo SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje, TII_Activo) VALUES (0, '', 0, 0);

-- One row per Mexican state, numbered as the supplier window lists them.
CREATE TABLE GEN_Estado (
    ESA_Clave INTEGER NOT NULL PRIMARY KEY,
    ESA_Descripcion VARCHAR(30) NOT NULL DEFAULT ''
);
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (1, 'AGUASCALIENTES');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (2, 'BAJA CALIFORNIA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (3, 'BAJA CALIFORNIA SUR');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (4, 'CAMPECHE');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (5, 'COAHUILA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (6, 'COLIMA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (7, 'CHIAPAS');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (8, 'CHIHUAHUA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (9, 'CIUDAD DE MÉXICO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (10, 'DURANGO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (11, 'GUANAJUATO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (12, 'GUERRERO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (13, 'HIDALGO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (14, 'JALISCO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (15, 'MÉXICO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (16, 'MICHOACÁN');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (17, 'MORELOS');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (18, 'NAYARIT');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (19, 'NUEVO LEÓN');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (20, 'OAXACA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (21, 'PUEBLA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (22, 'QUERÉTARO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (23, 'QUINTANA ROO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (24, 'SAN LUIS POTOSÍ');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (25, 'SINALOA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (26, 'SONORA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (27, 'TABASCO');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (28, 'TAMAULIPAS');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (29, 'TLAXCALA');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (30, 'VERACRUZ');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (31, 'YUCATÁN');
INSERT INTO GEN_Estado (ESA_Clave, ESA_Descripcion) VALUES (32, 'ZACATECAS');

-- One row per supplier, keyed 1 to 99999 (key 0 is "none"). PRO_TipoProveedor: 1 local,
-- 2 national, 3 foreign; PRO_Tipo: 1 person, 2 company; PRO_Grupo: 1 goods, 2 services,
-- 3 both; PRO_EntidadFed: the state's ESA_Clave; PRO_TipoPago: 0 cash, any other value credit
-- (the window writes -1); PRO_Retencion: a withholding tax type (0 or less: none).
-- PRO_Referencia is written only by the fixed-width catalog import.
CREATE TABLE GEN_Proveedor (
    PRO_Clave INTEGER NOT NULL PRIMARY KEY,
    PRO_TipoProveedor SMALLINT NOT NULL DEFAULT 1,
    PRO_Nombre VARCHAR(100) NOT NULL DEFAULT '',
    PRO_Domicilio VARCHAR(50) NOT NULL DEFAULT '',
    PRO_NumExterior VARCHAR(10) NOT NULL DEFAULT '',
    PRO_NumInterior VARCHAR(10) NOT NULL DEFAULT '',
    PRO_Colonia VARCHAR(30) NOT NULL DEFAULT '',
    PRO_Ciudad VARCHAR(30) NOT NULL DEFAULT '',
    PRO_Municipio VARCHAR(20) NOT NULL DEFAULT '',
    PRO_Estado VARCHAR(30) NOT NULL DEFAULT '',
    PRO_EntidadFed INTEGER NOT NULL DEFAULT 0,
    PRO_Pais VARCHAR(20) NOT NULL DEFAULT '',
    PRO_CodigoPostal VARCHAR(10) NOT NULL DEFAULT '',
    PRO_Telefono VARCHAR(70) NOT NULL DEFAULT '',
    PRO_Fax VARCHAR(70) NOT NULL DEFAULT '',
    PRO_Correo VARCHAR(50) NOT NULL DEFAULT '',
    PRO_WEB VARCHAR(50) NOT NULL DEFAULT '',
    PRO_RFC VARCHAR(15) NOT NULL DEFAULT '',
    PRO_CURP VARCHAR(18) NOT NULL DEFAULT '',
    PRO_Tipo SMALLINT NOT NULL DEFAULT 0,
    PRO_Grupo SMALLINT NOT NULL DEFAULT 0,
    PRO_DiasCredito INTEGER NOT NULL DEFAULT 0,
    PRO_TiempoEntrega INTEGER NOT NULL DEFAULT 0,
    PRO_Descuento1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_Descuento2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_Descuento3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_Descuento4 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_Descuento5 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_Descuento6 NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRO_TipoPago SMALLINT NOT NULL DEFAULT 0,
    PRO_FechaAlta TIMESTAMP,
    PRO_ContactoNombre VARCHAR(60) NOT NULL DEFAULT '',
    PRO_ContactoDomicilio VARCHAR(50) NOT NULL DEFAULT '',
    PRO_ContactoColonia VARCHAR(30) NOT NULL DEFAULT '',
    PRO_ContactoCiudad VARCHAR(30) NOT NULL DEFAULT '',
    PRO_ContactoMunicipio VARCHAR(20) NOT NULL DEFAULT '',
    PRO_ContactoEstado VARCHAR(30) NOT NULL DEFAULT '',
    PRO_ContactoPais VARCHAR(20) NOT NULL DEFAULT '',
    PRO_ContactoCodigoP VARCHAR(10) NOT NULL DEFAULT '',
    PRO_ContactoTel VARCHAR(70) NOT NULL DEFAULT '',
    PRO_ContactoFax VARCHAR(70) NOT NULL DEFAULT '',
    PRO_ContactoCorreo VARCHAR(50) NOT NULL DEFAULT '',
    PRO_ContactoRFC VARCHAR(15) NOT NULL DEFAULT '',
    PRO_TipoMoneda INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRO_ClabeBancaria VARCHAR(50) NOT NULL DEFAULT '',
    PRO_Banco VARCHAR(50) NOT NULL DEFAULT '',
    PRO_Sucursal VARCHAR(50) NOT NULL DEFAULT '',
    PRO_CuentaContab VARCHAR(50) NOT NULL DEFAULT '',
    PRO_Retencion INTEGER NOT NULL DEFAULT 0,
    PRO_Referencia VARCHAR(50) NOT NULL DEFAULT ''
);
INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (0, '');

-- The organisational tree: per directorate one row with DYD_ClaveDepa 0 (the directorate
-- itself, with its ledger account) and one row per department, whose key is the number formed
-- by the digits of its cost-centre code (with its function code). A directorate exists while
-- its row 0 exists.
CREATE TABLE GEN_DirecDepa (
    DYD_ClaveDire INTEGER NOT NULL,
    DYD_ClaveDepa BIGINT NOT NULL,
    DYD_NombreDD VARCHAR(40) NOT NULL DEFAULT '',
    DYD_TitularDD VARCHAR(60) NOT NULL DEFAULT '',
    DYD_CuentaMayor INTEGER NOT NULL DEFAULT 0,
    DYD_Funcion INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (DYD_ClaveDire, DYD_ClaveDepa)
);

-- One row per sub-directorate of a directorate.
CREATE TABLE GEN_SubDirecDepa (
    SDD_ClaveDire INTEGER NOT NULL,
    SDD_ClaveSubDire INTEGER NOT NULL,
    SDD_NombreSD VARCHAR(40) NOT NULL DEFAULT '',
    SDD_TitularSD VARCHAR(60) NOT NULL DEFAULT '',
    PRIMARY KEY (SDD_ClaveDire, SDD_ClaveSubDire)
);
GO

-- =============================================================================================
-- Catalogs (products): genres, groupers, units, the four classification levels, the products
-- and their suppliers
-- =============================================================================================

-- One row per product genre (key 1 to 99; 0 is "none").
CREATE TABLE GEN_TipoProducto (
    TIP_Clave INTEGER NOT NULL PRIMARY KEY,
    TIP_Descripcion VARCHAR(30) NOT NULL DEFAULT '',
    TIP_Activo SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO GEN_TipoProducto (TIP_Clave, TIP_Descripcion, TIP_Activo) VALUES (0, '', 0);

-- One row per product grouper (key 1 to 9999; 0 is "none").
CREATE TABLE GEN_AgrupadorProducto (
    AGP_Clave INTEGER NOT NULL PRIMARY KEY,
    AGP_Descripcion VARCHAR(30) NOT NULL DEFAULT '',
    AGP_Activo SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO GEN_AgrupadorProducto (AGP_Clave, AGP_Descripcion, AGP_Activo) VALUES (0, '', 0);

-- One row per unit of measure (key 1 to 999; 0 is "none", the unit of a service).
CREATE TABLE GEN_Unidad (
    UNI_Clave INTEGER NOT NULL PRIMARY KEY,
    UNI_Descripcion VARCHAR(20) NOT NULL DEFAULT '',
    UNI_Activo SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion, UNI_Activo) VALUES (0, '', 0);

-- Classification level 1: one row per line (key 1 to 9999; 0 is "none").
CREATE TABLE GEN_Linea (
    LIN_Clave INTEGER NOT NULL PRIMARY KEY,
    LIN_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    LIN_Activo SMALLINT NOT NULL DEFAULT 1
);
INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion, LIN_Activo) VALUES (0, '', 0);

-- Level 2: one row per sub-line of a line (key 1 to 99999 under its line).
CREATE TABLE GEN_SubLinea (
    LIN_Clave INTEGER NOT NULL REFERENCES GEN_Linea (LIN_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SLI_Clave INTEGER NOT NULL,
    SLI_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    SLI_Activo SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (LIN_Clave, SLI_Clave)
);

-- Level 3: one row per sub-sub-line of a sub-line.
CREATE TABLE GEN_SubSubLinea (
    LIN_Clave INTEGER NOT NULL,
    SLI_Clave INTEGER NOT NULL,
    SSL_Clave INTEGER NOT NULL,
    SSL_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    SSL_Activo SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (LIN_Clave, SLI_Clave, SSL_Clave),
    FOREIGN KEY (LIN_Clave, SLI_Clave) REFERENCES GEN_SubLinea (LIN_Clave, SLI_Clave)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- Level 4: one row per sub-sub-sub-line of a sub-sub-line.
CREATE TABLE GEN_SubSubSubLinea (
    LIN_Clave INTEGER NOT NULL,
    SLI_Clave INTEGER NOT NULL,
    SSL_Clave INTEGER NOT NULL,
    SSS_Clave INTEGER NOT NULL,
    SSS_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    SSS_Activo SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave),
    FOREIGN KEY (LIN_Clave, SLI_Clave, SSL_Clave) REFERENCES GEN_SubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per product or service. Users know it by its code PRD_Codigo (the segments of the
-- company's code mask joined by one blank); PRD_Clave is the internal number. Every document
-- line names a product by its code. LIN_Clave 0 means unclassified; SLI_Clave, SSL_Clave and
-- SSS_Clave are NULL for the levels the product does not use. PRD_Operacion: 1 divides by the
-- factor, 2 multiplies, 3 nothing, 0 no choice; PRD_TipoCosteo: 1 weighted average.
CREATE TABLE GEN_Producto (
    PRD_Clave INTEGER NOT NULL PRIMARY KEY,
    PRD_Codigo VARCHAR(24) NOT NULL UNIQUE,
    PRD_Descripcion VARCHAR(100) NOT NULL DEFAULT '',
    PRD_Observaciones VARCHAR(250) NOT NULL DEFAULT '',
    PRD_EsProducto SMALLINT NOT NULL DEFAULT 1,
    PRD_Activo SMALLINT NOT NULL DEFAULT 1,
    PRD_FechaAlta TIMESTAMP,
    PRD_UsaTipo SMALLINT NOT NULL DEFAULT 0,
    TIP_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_TipoProducto (TIP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_UsaLinea SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaSLinea SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaSSLinea SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaSSSLinea SMALLINT NOT NULL DEFAULT 0,
    LIN_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_Linea (LIN_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SLI_Clave INTEGER,
    SSL_Clave INTEGER,
    SSS_Clave INTEGER,
    TII_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_TipoImpuesto (TII_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    TII_Clave2 INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_TipoImpuesto (TII_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    TIM_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_UnidadCompra INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_Unidad (UNI_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_UnidadVenta INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_Unidad (UNI_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_UnidadEXC NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRD_Factor NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRD_Operacion SMALLINT NOT NULL DEFAULT 0,
    PRD_TipoCosteo SMALLINT NOT NULL DEFAULT 1,
    AGP_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_AgrupadorProducto (AGP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRO_Clave INTEGER NOT NULL DEFAULT 0
        REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_CodigoProveedor VARCHAR(30) NOT NULL DEFAULT '',
    PRD_CodigoAlterno VARCHAR(50) NOT NULL DEFAULT '',
    PRD_Ubicacion VARCHAR(10) NOT NULL DEFAULT '',
    PRD_Maximo NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRD_Reorden NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRD_Minimo NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRD_CuentaContab VARCHAR(30) NOT NULL DEFAULT '',
    PRD_Atributo SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaSerie SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaLote SMALLINT NOT NULL DEFAULT 0,
    PRD_KIT SMALLINT NOT NULL DEFAULT 0,
    PRD_Sustituto SMALLINT NOT NULL DEFAULT 0,
    PRD_UsaFechaCad SMALLINT NOT NULL DEFAULT 0,
    FOREIGN KEY (LIN_Clave, SLI_Clave) REFERENCES GEN_SubLinea (LIN_Clave, SLI_Clave)
        DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (LIN_Clave, SLI_Clave, SSL_Clave) REFERENCES GEN_SubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave)
        DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave)
        REFERENCES GEN_SubSubSubLinea (LIN_Clave, SLI_Clave, SSL_Clave, SSS_Clave) DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per supplier of a product (a product may have none, one or several); the fixed-width
-- product import writes supplier 0.
CREATE TABLE INV_ProveedorProducto (
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    PRO_Clave INTEGER NOT NULL REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRP_Observacion VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (PRD_Codigo, PRO_Clave)
);
GO

-- =============================================================================================
-- Core: activity log, folio reservations, remembered values
-- =============================================================================================

-- The activity log: one line per save, cancellation, processing, posting or payment of a
-- document and per change to a user, supplier or asset. Written only by the procedure
-- BIT_InsertarRegistroBitacora.
CREATE TABLE GEN_Bitacora (
    BIT_Id SERIAL PRIMARY KEY,
    BIT_Documento SMALLINT NOT NULL,
    BIT_FechaHora TIMESTAMP NOT NULL,
    BIT_UsuarioID INTEGER NOT NULL,
    BIT_Accion INTEGER NOT NULL,
    BIT_Descripcion VARCHAR(2000) NOT NULL DEFAULT '',
    BIT_NombreComputadora VARCHAR(30) NOT NULL DEFAULT ''
);

-- Folios held by a session while it captures a new document (FOU_ForClave: 1 purchase
-- receipt, 2 other entry, 3 other exit, 4 requisition, 5 official receipt, 6 request,
-- 10 fuel order, 11 warehouse request). A folio of a kind is held by one session at a time.
-- FOU_Sesion is the holding session's token: two sessions of one workstation name (a terminal
-- server, two copies of the program) hold folios apart. A row without one (written before the
-- token was kept) belongs to its workstation name.
CREATE TABLE GEN_FolioUtilizado (
    EMP_Clave INTEGER NOT NULL,
    FOU_NombreComputadora VARCHAR(30) NOT NULL,
    FOU_ForClave INTEGER NOT NULL,
    FOU_Folio INTEGER NOT NULL,
    FOU_Sesion VARCHAR(16) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, FOU_ForClave, FOU_Folio)
);

-- The last value a user typed into a field of a window, offered again by some windows.
CREATE TABLE GEN_RememberLastCaptured (
    REM_UserID INTEGER NOT NULL,
    REM_Form VARCHAR(60) NOT NULL,
    REM_Key VARCHAR(30) NOT NULL,
    REM_Value VARCHAR(255),
    REM_DateLastCaptured TIMESTAMP,
    PRIMARY KEY (REM_UserID, REM_Form, REM_Key)
);
GO

-- =============================================================================================
-- Login: registered sessions and the payment forms every company starts with
-- =============================================================================================

-- One row per user session open on a workstation: written at login (AU_IniciaSesion), removed
-- when the main window closes (AU_CierraSesion); the connected-users window lists them.
CREATE TABLE AU_Usuario_Hostname (
    Usuario_ID INTEGER NOT NULL,
    HostName VARCHAR(30) NOT NULL,
    -- A warning for the workstation (the administrator is about to restore or delete the
    -- database): its main window reads it every 30 seconds, shows it once and clears it.
    Mensaje VARCHAR(500),
    PRIMARY KEY (Usuario_ID, HostName)
);

-- The scheduled backup of this database: how often (freq_type 4 daily, 8 weekly, 16 monthly;
-- freq_interval every n days, the weekdays summed Sunday 1 ... Saturday 64, or the day of the
-- month; freq_recurrence_factor every n weeks or months), from which day (YYYYMMDD) and at
-- what time (HHMMSS), and the workstation whose timer writes it. One row per database.
CREATE TABLE GEN_RespaldoProgramado (
    RPG_BaseDatos VARCHAR(128) NOT NULL PRIMARY KEY,
    freq_type SMALLINT NOT NULL,
    freq_interval INTEGER NOT NULL,
    freq_recurrence_factor INTEGER NOT NULL DEFAULT 1,
    active_start_date INTEGER NOT NULL,
    active_start_time INTEGER NOT NULL DEFAULT 0,
    RPG_Equipo VARCHAR(30) NOT NULL
);

-- Payment forms of purchase orders; the login writes the five basic ones into an empty table.
CREATE TABLE COM_FormaPago (
    PAG_FormaPago INTEGER NOT NULL PRIMARY KEY,
    PAG_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    PAG_Porcentaje SMALLINT NOT NULL DEFAULT 0,
    PAG_Plazo SMALLINT NOT NULL DEFAULT 0,
    PAG_DefineRestante SMALLINT NOT NULL DEFAULT 0,
    PAG_SinDefinicionDePago SMALLINT NOT NULL DEFAULT 0,
    PAG_UnaSolaExibicion SMALLINT NOT NULL DEFAULT 0,
    PAG_RedefineImporte SMALLINT NOT NULL DEFAULT 0,
    PAG_Indeterminado SMALLINT NOT NULL DEFAULT 0
);
GO

-- =============================================================================================
-- Company settings, process date, code-structure levels
-- =============================================================================================

-- The company's settings of purchasing, budget, printing and accounting (one row a company;
-- a company without a row works with the program's defaults).
CREATE TABLE GEN_Empresa_Parametros (
    PAR_ClaveEmpresa INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PAR_ModificarPartida SMALLINT NOT NULL DEFAULT 1,
    PAR_CapturaCtasSinRegEnPptos SMALLINT,
    PAR_MaxRenCapturaSMS INTEGER,
    PAR_NombreControlInventarios VARCHAR(100) NOT NULL DEFAULT '',
    PAR_NombreAlmacenista VARCHAR(100) NOT NULL DEFAULT '',
    PAR_TextoPiePaginaCuadroCot VARCHAR(1000),
    PAR_RFCProveedor SMALLINT,
    PAR_IdDoctoCuadroCot VARCHAR(50),
    PAR_IdDoctoDRQ VARCHAR(50),
    PAR_IdDoctoEC VARCHAR(50),
    PAR_IdDoctoOC VARCHAR(50),
    PAR_IdDoctoOE VARCHAR(50),
    PAR_IdDoctoOS VARCHAR(50),
    PAR_IdDoctoRO VARCHAR(50),
    PAR_IdDoctoRQ VARCHAR(50),
    PAR_IdDoctoSMS VARCHAR(50),
    PAR_IdDoctoSolCot VARCHAR(50),
    PAR_IdDoctoResguardo VARCHAR(50),
    PAR_IdDoctoEtiquetaActivo VARCHAR(50),
    PAR_NoPermiteSMS SMALLINT,
    PAR_NoPermiteSMSMensaje VARCHAR(255),
    PAR_AlmacenEntregaDirecta INTEGER,
    PAR_FolioInicialSMS INTEGER,
    PAR_CONClaveDire INTEGER,
    PAR_CONClaveSubDire INTEGER,
    PAR_CONClaveDepa INTEGER,
    PAR_CONEntregarEn INTEGER,
    PAR_CONUsarEn INTEGER,
    PAR_GenPolCtasOrdenConCC SMALLINT,
    PAR_SepararIVA SMALLINT,
    PAR_CuentaIVA VARCHAR(50),
    PAR_TrimCapturaAvance SMALLINT,
    PAR_TrimBlock SMALLINT,
    PAR_AgrupadorEnSMS SMALLINT,
    PAR_DecimalesRedondeo SMALLINT,
    PAR_IVARecuperacion SMALLINT,
    PAR_CarteraCtaProveedor SMALLINT,
    PAR_CtaIVARecuperacion VARCHAR(50),
    PAR_CtaIVARecuperacion0 VARCHAR(50),
    PAR_CtaIVARecuperacionE VARCHAR(50),
    PAR_CtaIVARecuperacionAbono VARCHAR(50),
    PAR_CapturaFacturas SMALLINT,
    PAR_EtiquetaActivo1 VARCHAR(100),
    PAR_EtiquetaActivo2 VARCHAR(100),
    PAR_EspaciosInicioEtiquetaActivo SMALLINT,
    PAR_LimiteCajaPagadora NUMERIC(19,4),
    PAR_CtaCajaPagadora VARCHAR(50),
    PAR_CtaGastosPorPagar VARCHAR(50),
    PAR_GrupoVehiculos INTEGER,
    PAR_MomentoPagadoCheque SMALLINT,
    PAR_AnioEjercicio INTEGER,
    PAR_XMLFactura SMALLINT,
    PAR_RutaXML VARCHAR(255),
    -- Accounts and switches of the postings (read by the accounting, payables and inventory
    -- areas). The four SMALLINT switches: entries and exits take the products' warehouse
    -- account, the entry's expense account, complete memorandum accounts, memorandum accounts of
    -- expenses to be accounted for.
    PAR_CuentaAlmacenDeProductos SMALLINT,
    PAR_CtaGastoAlmacen SMALLINT,
    PAR_CtaGastoADEFAS VARCHAR(50),
    PAR_CCGastoADEFAS VARCHAR(50),
    PAR_CtaOrdenCompleta SMALLINT,
    PAR_CtasOrdenGtosXComp SMALLINT,
    PAR_CtaISRHonorarios VARCHAR(50),
    PAR_CtaISRArrendamientos VARCHAR(50),
    PAR_CtaAsimilableSueldo VARCHAR(50),
    PAR_CtaOtrasRetenciones VARCHAR(50),
    PAR_RetencionesEnCheque SMALLINT
);

-- Captions of the product classification levels, the organisation units, the request kinds
-- and the account and cost-centre levels, with the switches of the classification levels.
CREATE TABLE GEN_Empresa_EtiquetasNombres (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    EMP_Linea SMALLINT DEFAULT 1,
    EMP_Slinea SMALLINT DEFAULT 1,
    EMP_SSlinea SMALLINT DEFAULT 0,
    EMP_SSSlinea SMALLINT DEFAULT 0,
    EMP_NomLinea VARCHAR(30) DEFAULT 'CAPITULO',
    EMP_NomSLinea VARCHAR(30) DEFAULT 'PARTIDA',
    EMP_NomSSLinea VARCHAR(30) DEFAULT '',
    EMP_NOMSSSLinea VARCHAR(30) DEFAULT '',
    EMP_NombreDepartamento VARCHAR(30) DEFAULT 'Departamento',
    EMP_NombreDireccion VARCHAR(30) DEFAULT 'Dirección',
    EMP_NombreSubDireccion VARCHAR(30) DEFAULT 'SubDirección',
    EMP_NombreEntregarEn VARCHAR(30) DEFAULT 'Entregar en',
    EMP_NombreParaUsarEn VARCHAR(30) DEFAULT 'Para usar en',
    EMP_NombreSMSTipoOrdinaria VARCHAR(30) DEFAULT 'Ordinaria',
    EMP_NombreSMSTipoUrgente VARCHAR(30) DEFAULT 'Urgente',
    EMP_NombreSMSTipoAsignadaOrdinaria VARCHAR(30) DEFAULT 'Asignada Ordinaria',
    EMP_NombreSMSTipoAsignadaUrgente VARCHAR(30) DEFAULT 'Asignada Urgente',
    EMP_NombreSMSTipoContrato VARCHAR(30) DEFAULT 'Contrato',
    EMP_CtaNivel1 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel2 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel3 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel4 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel5 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel6 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel7 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel8 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel9 VARCHAR(30) DEFAULT '',
    EMP_CCNivel1 VARCHAR(30) DEFAULT '',
    EMP_CCNivel2 VARCHAR(30) DEFAULT '',
    EMP_CCNivel3 VARCHAR(30) DEFAULT '',
    EMP_CCNivel4 VARCHAR(30) DEFAULT '',
    EMP_CCNivel5 VARCHAR(30) DEFAULT '',
    EMP_NivelImprimirNombreCta SMALLINT DEFAULT 0
);

-- Expenses bound to income: whether the company uses it, the state and federal months open
-- for it, and the users it does not apply to.
CREATE TABLE GEN_Empresa_PptoEgresosXIngresos (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    EMP_UsaPptoEgresosXIngresos SMALLINT,
    EMP_Estatal1 SMALLINT, EMP_Estatal2 SMALLINT, EMP_Estatal3 SMALLINT, EMP_Estatal4 SMALLINT,
    EMP_Estatal5 SMALLINT, EMP_Estatal6 SMALLINT, EMP_Estatal7 SMALLINT, EMP_Estatal8 SMALLINT,
    EMP_Estatal9 SMALLINT, EMP_Estatal10 SMALLINT, EMP_Estatal11 SMALLINT, EMP_Estatal12 SMALLINT,
    EMP_Federal1 SMALLINT, EMP_Federal2 SMALLINT, EMP_Federal3 SMALLINT, EMP_Federal4 SMALLINT,
    EMP_Federal5 SMALLINT, EMP_Federal6 SMALLINT, EMP_Federal7 SMALLINT, EMP_Federal8 SMALLINT,
    EMP_Federal9 SMALLINT, EMP_Federal10 SMALLINT, EMP_Federal11 SMALLINT, EMP_Federal12 SMALLINT,
    EMP_UsuariosNO VARCHAR(255)
);

-- Characters of each level of the accounting product's account and cost-centre codes, as the
-- login last read them from its masks.
CREATE TABLE GEN_Empresa_NivelesCuenta (
    EMP_NivelCuenta SMALLINT NOT NULL PRIMARY KEY,
    EMP_NumCaracteresCuenta SMALLINT NOT NULL
);

CREATE TABLE GEN_Empresa_NivelesCCosto (
    EMP_NivelCCosto SMALLINT NOT NULL PRIMARY KEY,
    EMP_NumCaracteresCCosto SMALLINT NOT NULL
);

-- The process date and its history: the latest row is the date in force (written by
-- GEN_NuevaFechaProceso with the reason and the moment of the change).
CREATE TABLE GEN_FechaProceso (
    FPR_Id SERIAL PRIMARY KEY,
    FPR_FechaProceso TIMESTAMP NOT NULL,
    FPR_Motivo VARCHAR(30) NOT NULL DEFAULT '',
    FPR_FechaCambio TIMESTAMP NOT NULL,
    FPR_Usuario INTEGER NOT NULL DEFAULT 0,
    FPR_Computadora VARCHAR(30) NOT NULL DEFAULT ''
);

-- One row per ledger account (text as typed) whose budget is held with a cost centre of a
-- fourth level: the coupled accounts of the budget checks and of the cost centre combined with
-- the sub-line.
CREATE TABLE GEN_Empresa_CuentasAcopladasConCCosto (
    EMP_Cuenta VARCHAR(50) NOT NULL PRIMARY KEY
);

-- One row per ledger account (text as typed) whose warehouse exits need no budget row.
CREATE TABLE GEN_Empresa_CuentaNoValidar (
    EMP_Cuenta VARCHAR(50) NOT NULL PRIMARY KEY
);

-- One row per withholding account (segments joined by one blank) that the cheques' journal
-- entries post.
CREATE TABLE GEN_Empresa_CuentasRetenciones (
    EMP_Cuenta VARCHAR(50) NOT NULL PRIMARY KEY
);

-- One row per pair of charge and credit accounts of a withholding transfer in the cheques'
-- journal entries.
CREATE TABLE GEN_Empresa_CuentasRetencionesTraspaso (
    EMP_CtaCargo VARCHAR(50) NOT NULL,
    EMP_CtaAbono VARCHAR(50) NOT NULL,
    PRIMARY KEY (EMP_CtaCargo, EMP_CtaAbono)
);
GO

-- =============================================================================================
-- Users and groups
-- =============================================================================================

-- Groups of users; grupo_su marks an administrators' group (a marker in at-sign cipher form,
-- keyed with the group number).
CREATE TABLE AU_GrupoUsuarios (
    grupo_id INTEGER NOT NULL PRIMARY KEY,
    grupo_nombre VARCHAR(100) NOT NULL DEFAULT '',
    grupo_su VARCHAR(100)
);

-- The system's users. Usuario_Password holds a salted hash (an existing site's value in
-- at-sign cipher form is replaced by a hash at the user's next login).
CREATE TABLE AU_Usuario (
    Usuario_ID INTEGER NOT NULL PRIMARY KEY,
    Usuario_Nombre VARCHAR(50) NOT NULL,
    Usuario_Password VARCHAR(128) NOT NULL DEFAULT '',
    Usuario_Vigente SMALLINT,
    Usuario_Almacen INTEGER,
    Usuario_CCostos VARCHAR(2000),
    Usuario_RememberLastCaptured SMALLINT NOT NULL DEFAULT 0,
    Usuario_NoUserConta SMALLINT,
    grupo_id INTEGER REFERENCES AU_GrupoUsuarios (grupo_id) DEFERRABLE INITIALLY IMMEDIATE
);
GO

-- =============================================================================================
-- Menu: the entries of the menu bar and of the quick-launch bars, their appearance and the
-- rights of each user over each entry. Filled from Menus.xml of the program folder at the first
-- login (and when a newer file is accepted); the menu editor and the rights window keep them.
-- =============================================================================================

-- One row of appearance settings and the version of the menu definition now in the tables.
-- Colours are OLE colour numbers (system colours have the high bit set).
CREATE TABLE AU_OpcionesGenerales (
    OpcionesMenu_Version SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_FontName VARCHAR(100),
    OpcionesMenu_ColorFondo BIGINT,
    OpcionesMenu_ColorLetras BIGINT,
    OpcionesMenu_ColorResalte BIGINT,
    OpcionesMenu_ColorSombra BIGINT,
    OpcionesMenu_XMLAutomatico SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_FontStyle SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_AnchoBarraInicio SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_AltoBarraInicio SMALLINT NOT NULL DEFAULT 0
);

-- One row per entry. Positive ids: the menu bar; negative ids: a quick-launch bar and its
-- buttons (a button's parent is its bar's negative id). Level 0 is a bar of its own; entries are
-- read by level, then position. Menu_NombreInterno is the option key the dispatcher maps to a
-- window (a quick-launch button carries the key of the option it launches).
CREATE TABLE AU_OpcionesMenu (
    Menu_ID INTEGER NOT NULL PRIMARY KEY,
    Menu_Posicion INTEGER NOT NULL DEFAULT 0,
    Menu_Nombre VARCHAR(100) NOT NULL DEFAULT '',
    Menu_Padre INTEGER NOT NULL DEFAULT 0,
    Menu_Nivel INTEGER NOT NULL DEFAULT 0,
    Menu_extensionimagen VARCHAR(10),
    Menu_Imagen BYTEA,
    Menu_Descripcion VARCHAR(255),
    Menu_NombreInterno VARCHAR(60),
    Menu_ToolTip VARCHAR(255),
    Menu_ControlType SMALLINT NOT NULL DEFAULT 0,
    Menu_Style SMALLINT NOT NULL DEFAULT 0,
    Menu_CaptionPos SMALLINT NOT NULL DEFAULT 0,
    Menu_Alignment SMALLINT NOT NULL DEFAULT 0,
    Menu_Width SMALLINT NOT NULL DEFAULT 0,
    Menu_Height SMALLINT NOT NULL DEFAULT 0,
    Menu_BeginGroup SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_AU_OpcionesMenu_Orden ON AU_OpcionesMenu (Menu_Nivel, Menu_Posicion);

-- The access word of a user over an entry ("PERMITIR"/"NEGAR" for options,
-- "BARRAVISIBLE"/"BARRAOCULTA" for bars) in at-sign cipher form, keyed with the entry id
-- followed by the user id. Deleting an entry deletes its rights rows first.
CREATE TABLE AU_DerechosUsuario (
    Usuario_ID INTEGER NOT NULL,
    Menu_ID INTEGER NOT NULL,
    Usuario_Acceso VARCHAR(100),
    PRIMARY KEY (Usuario_ID, Menu_ID)
);
GO

-- =============================================================================================
-- Accounting: committed budget, the paid mark of purchase orders, the posted journal entries,
-- the budget-moment accounts and the commitment report
-- =============================================================================================

-- The budget committed by purchase orders: one row per account, cost centre ('' when the
-- account takes none) and month (year * 100 + month).
CREATE TABLE COM_PresupuestoComprometido (
    PRE_Cuenta VARCHAR(50) NOT NULL,
    PRE_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    PRE_AAAAMM INTEGER NOT NULL,
    PRE_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM)
);

-- The same commitment per account and cost centre, without month (the budget checks count all
-- of it).
CREATE TABLE COM_CorviPresupuestoComprometido (
    PRE_Cuenta VARCHAR(50) NOT NULL,
    PRE_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    PRE_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (PRE_Cuenta, PRE_CCosto)
);

-- One row per purchase order that has been paid: PAG_Estatus 'T' paid in total, 'P' in part,
-- with the order's amount, the amount paid so far and the last payment, and the journal entry
-- of the last payment (PAG_FolioEntrada: the receipt of a payment in part). Written by
-- COM_DefineOCPagada; withdrawing a payment removes the row.
-- It names its order by folio only: this section comes before the orders' tables.
CREATE TABLE COM_OrdenCompraPagada (
    PAG_FolioOC INTEGER NOT NULL PRIMARY KEY,
    PAG_Estatus VARCHAR(1) NOT NULL DEFAULT 'T' CHECK (PAG_Estatus IN ('T', 'P')),
    PAG_ImporteOC NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_ImportePagado NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_ImportePago NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_NoPoliza INTEGER NOT NULL DEFAULT 0,
    PAG_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    PAG_FechaPoliza TIMESTAMP,
    PAG_FolioEntrada INTEGER NOT NULL DEFAULT 0
);

-- The journal entries the posting windows wrote into the accounting database, and the documents
-- each one posted: one row per entry (CPG_TipoDocumento 0) and one per document. A document is
-- posted once per posting (CPG_Ventana: the window, and for Cont_GenPoliza its entries or exits);
-- the postings' line sources skip the documents found here. CPG_TipoDocumento: 1 purchase
-- receipt, 2 requisition, 3 purchase order, 4 official receipt, 11 to 14 a payment of the paying
-- cash office of document kind 1 to 4, 20 a cheque or transfer, 21 a replenishment of the cash
-- office, 22 a payment of productive chains (CPG_Documento: their folio). The entry's key is the journal's: type, number,
-- accounting user, month and day. A posting's company rows and its entry are committed together
-- or not at all: the accounting database keeps a pending row of an entry until these rows are
-- committed.
CREATE TABLE CON_PolizasGeneradas (
    CPG_Id SERIAL PRIMARY KEY,
    EMP_Clave INTEGER NOT NULL DEFAULT 0,
    CPG_Ventana VARCHAR(50) NOT NULL,
    CPG_TipoPoliza VARCHAR(5) NOT NULL,
    CPG_NoPoliza INTEGER NOT NULL,
    CPG_UsuarioConta INTEGER NOT NULL,
    CPG_MesPoliza SMALLINT NOT NULL,
    CPG_FechaPoliza TIMESTAMP NOT NULL,
    CPG_TipoDocumento SMALLINT NOT NULL DEFAULT 0,
    CPG_Documento INTEGER NOT NULL DEFAULT 0,
    CPG_FechaGenerada TIMESTAMP
);
CREATE UNIQUE INDEX UX_CON_PolizasGeneradas_Documento ON CON_PolizasGeneradas (EMP_Clave, CPG_Ventana, CPG_TipoDocumento, CPG_Documento) WHERE CPG_TipoDocumento > 0;
CREATE INDEX IX_CON_PolizasGeneradas_Poliza ON CON_PolizasGeneradas (CPG_TipoPoliza, CPG_NoPoliza, CPG_UsuarioConta, CPG_MesPoliza);

-- The accounts of the budget moments that the moment postings write, per company: the account
-- charged and the account credited by the amounts of a moment's documents. CMO_Momento:
-- 'COMPROMETIDO' orders issued, 'CTASORDEN' orders issued in memorandum accounts, 'EJERCIDO'
-- purchase receipts processed, 'PAGADO' orders paid. A moment without a row posts nothing.
CREATE TABLE CON_CuentasMomento (
    EMP_Clave INTEGER NOT NULL,
    CMO_Momento VARCHAR(20) NOT NULL,
    CMO_CuentaCargo VARCHAR(50) NOT NULL DEFAULT '',
    CMO_CuentaAbono VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, CMO_Momento)
);

-- The commitment report of the budget programs: one row per account of a purchase order or an
-- official receipt, written when its journal entry is posted (COM_Corvi_ActualizaReporteCompromisoOC
-- and COM_Corvi_ActualizaReporteCompromiso). RCO_Origen 'OC' or 'RO'; RCO_Folio the document;
-- RCO_FechaDocumento its date (of the order, or of the receipt's commitment) and
-- RCO_FechaPoliza the day of the entry (NULL when none); RCO_Mes the month as two digits;
-- RCO_Importe the amount committed and RCO_ImporteEjercido the amount exercised (a negative
-- amount records a release); RCO_PresupuestoAnual the account's budget of the year;
-- RCO_ConPoliza 1 when the document has its entry; RCO_CuentaAcoplada 1 for a coupled account.
CREATE TABLE COM_CorviReporteCompromiso (
    RCO_Id SERIAL PRIMARY KEY,
    RCO_Origen VARCHAR(2) NOT NULL DEFAULT 'OC',
    RCO_Programa VARCHAR(100) NOT NULL DEFAULT '',
    RCO_SubPrograma VARCHAR(100) NOT NULL DEFAULT '',
    RCO_NombreCuenta VARCHAR(255) NOT NULL DEFAULT '',
    RCO_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    RCO_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    RCO_FechaDocumento TIMESTAMP,
    RCO_FechaPoliza TIMESTAMP,
    RCO_Folio INTEGER NOT NULL DEFAULT 0,
    RCO_Poliza VARCHAR(10) NOT NULL DEFAULT '',
    RCO_Partida VARCHAR(50) NOT NULL DEFAULT '',
    RCO_Beneficiario VARCHAR(255) NOT NULL DEFAULT '',
    RCO_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    RCO_ImporteEjercido NUMERIC(18,4) NOT NULL DEFAULT 0,
    RCO_Mes VARCHAR(2) NOT NULL DEFAULT '',
    RCO_PresupuestoAnual NUMERIC(19,4) NOT NULL DEFAULT 0,
    RCO_ConPoliza SMALLINT NOT NULL DEFAULT 0,
    RCO_CuentaAcoplada SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_COM_CorviReporteCompromiso_Folio ON COM_CorviReporteCompromiso (RCO_Origen, RCO_Folio);

-- The commitment report of payment requests, one row per commitment or payment of an account,
-- cost centre and budget item (CPC_Partida, the account's item segment), numbered by
-- CPC_Consecutivo. The rebuild of committed balances recomputes its amounts (CPC_Saldo the
-- balance after the row, cpc_acumulado the paid amount so far, cpc_disponible = cpc_asignado
-- - cpc_acumulado) and from them the rows of the two committed-budget tables above.
CREATE TABLE COM_CorviReporteSolicPago (
    CPC_Id SERIAL PRIMARY KEY,
    SPA_Folio INTEGER NOT NULL DEFAULT 0,
    CPC_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    CPC_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    CPC_Partida VARCHAR(50) NOT NULL DEFAULT '',
    CPC_Consecutivo INTEGER NOT NULL DEFAULT 0,
    CPC_FechaComprometido TIMESTAMP,
    CPC_Poliza VARCHAR(20) NOT NULL DEFAULT '',
    CPC_Beneficiario VARCHAR(255) NOT NULL DEFAULT '',
    CPC_Obra VARCHAR(100) NOT NULL DEFAULT '',
    CPC_Cancelacion SMALLINT NOT NULL DEFAULT 0,
    CPC_Comprometido NUMERIC(18,4) NOT NULL DEFAULT 0,
    CPC_Liquidado NUMERIC(18,4) NOT NULL DEFAULT 0,
    CPC_Saldo NUMERIC(18,4) NOT NULL DEFAULT 0,
    cpc_acumulado NUMERIC(18,4) NOT NULL DEFAULT 0,
    cpc_asignado NUMERIC(18,4) NOT NULL DEFAULT 0,
    cpc_disponible NUMERIC(18,4) NOT NULL DEFAULT 0,
    CPC_Tipo VARCHAR(10) NOT NULL DEFAULT ''
);
CREATE INDEX IX_COM_CorviReporteSolicPago_Grupo ON COM_CorviReporteSolicPago (CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_FechaComprometido);
GO

-- =============================================================================================
-- Requests: material and service requests, their goals and direct assignment, purchasing staff
-- =============================================================================================

-- One row per material and service request, keyed by its folio. SMSC_Situacion: 1 in
-- valuation, 5 authorised by the sub-directorate, 2 by the directorate, 3 rejected,
-- 4 cancelled. SMSC_Tipo1SolMA: 1 ordinary, 2 urgent, 3 contract, 4 assigned ordinary,
-- 5 assigned urgent; SMSC_Tipo2SolMA: 1 quote, 2 buy, 3 fixed asset. SMSC_ConsecCOM is the
-- purchasing number given at intake (0 or NULL before it; unique once given).
-- SMSC_FolioORC: the purchase order, or the marks 9999999 (petty cash) and 8888888 (quote only).
-- SMSC_ParaUsoEn: a warehouse key, negative for a direct charge. SDD_ClaveSubDire: -1 none.
-- SMSC_ValidaPresupuesto: 1 validate, 0 bought for stock. SMSC_GSR: generated from reorder
-- points (ALM_Clave then is its warehouse). SMSC_Concentrado, SMSC_FolioConcentra: merged into
-- the consolidated request of that folio.
CREATE TABLE COM_SolicMaterialC (
    SMSC_Consecutivo INTEGER NOT NULL PRIMARY KEY,
    Usuario_ID INTEGER,
    SMSC_FechaSolMA TIMESTAMP,
    SMSC_HoraSolMA TIMESTAMP,
    SMSC_Tipo1SolMA SMALLINT NOT NULL DEFAULT 1,
    SMSC_Tipo2SolMA SMALLINT NOT NULL DEFAULT 0,
    PRO_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SMSC_FechaElab TIMESTAMP,
    SMSC_HoraElab TIMESTAMP,
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    SMSC_TitularDire VARCHAR(60) NOT NULL DEFAULT '',
    DYD_ClaveDepa BIGINT NOT NULL DEFAULT 0,
    SMSC_TitularDepa VARCHAR(60) NOT NULL DEFAULT '',
    SDD_ClaveSubDire INTEGER NOT NULL DEFAULT -1,
    SMSC_NombreSD VARCHAR(40) NOT NULL DEFAULT '',
    SMSC_TitularSD VARCHAR(60) NOT NULL DEFAULT '',
    TOD_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES INV_TipoOrigenDestino (TOD_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SMSC_ObsDirector VARCHAR(255) NOT NULL DEFAULT '',
    SMSC_ParaUsoEn INTEGER NOT NULL DEFAULT 0,
    SMSC_Observaciones VARCHAR(255) NOT NULL DEFAULT '',
    SMSC_CuentaMayor VARCHAR(20) NOT NULL DEFAULT '',
    SMSC_CentroCosto VARCHAR(50) NOT NULL DEFAULT '',
    SMSC_Situacion SMALLINT NOT NULL DEFAULT 1,
    SMSC_FechaSituac TIMESTAMP,
    SMSC_HoraSituac TIMESTAMP,
    SMSC_ConsecCOM INTEGER,
    SMSC_FechaREC TIMESTAMP,
    SMSC_HoraREC TIMESTAMP,
    SMSC_Recibio VARCHAR(40) NOT NULL DEFAULT '',
    SMSC_FolioORC INTEGER NOT NULL DEFAULT 0,
    SMSC_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    SMSC_ValidaPresupuesto SMALLINT NOT NULL DEFAULT 1,
    SMSC_GSR SMALLINT NOT NULL DEFAULT 0,
    ALM_Clave INTEGER NOT NULL DEFAULT 0,
    AGP_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_AgrupadorProducto (AGP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SMSC_Concentrado SMALLINT NOT NULL DEFAULT 0,
    SMSC_FolioConcentra INTEGER NOT NULL DEFAULT 0
);
-- Two workstations never give one purchasing number twice.
CREATE UNIQUE INDEX UX_COM_SolicMaterialC_ConsecCOM ON COM_SolicMaterialC (SMSC_ConsecCOM) WHERE SMSC_ConsecCOM > 0;
CREATE INDEX IX_COM_SolicMaterialC_FolioORC ON COM_SolicMaterialC (SMSC_FolioORC);

-- One row per line of a request, numbered by its grid row. SMSD_Estatus: 'X' pending, '*' sent
-- to quotation. SMSD_Cuenta and SMSD_CCostos are "SC" without the accounting link.
CREATE TABLE COM_SolicMaterialD (
    SMSC_Consecutivo INTEGER NOT NULL,
    SMSD_Renglon INTEGER NOT NULL,
    SMSC_FechaSolMA TIMESTAMP,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    SMSD_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    SMSD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_Partida VARCHAR(20) NOT NULL DEFAULT '',
    SMSD_SubCta INTEGER DEFAULT 0,
    SMSD_SSubCta INTEGER DEFAULT 0,
    SMSD_SSSubCta INTEGER DEFAULT 0,
    SMSD_UnidadM VARCHAR(20) NOT NULL DEFAULT '',
    SMSD_Marca VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_TiempoENT NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_PrecioUNITARIO NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Estatus VARCHAR(1) NOT NULL DEFAULT 'X',
    PRIMARY KEY (SMSC_Consecutivo, SMSD_Renglon),
    FOREIGN KEY (SMSC_Consecutivo) REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per request line with the goal and activity it is charged to (SMSD_Meta,
-- SMSD_Actividad of the cost centre's goals), numbered as the line.
CREATE TABLE COM_SolicMaterialDxMetas (
    SMSC_Consecutivo INTEGER NOT NULL,
    SMSD_Renglon INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL DEFAULT '',
    SMSD_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    SMSD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_UnidadM VARCHAR(20) NOT NULL DEFAULT '',
    SMSD_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    SMSD_Meta INTEGER NOT NULL DEFAULT 0,
    SMSD_Actividad INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SMSC_Consecutivo, SMSD_Renglon),
    FOREIGN KEY (SMSC_Consecutivo) REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE
);

-- The direct assignment of an assigned request (one row per request): motive, supplier and
-- amount without taxes; its payment terms are in COM_FormaPagoCuadroAsignacion.
CREATE TABLE COM_CuadroASIG (
    SMSC_Consecutivo INTEGER NOT NULL PRIMARY KEY
        REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE,
    CUAA_Motivo VARCHAR(255) NOT NULL DEFAULT '',
    PRO_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    CUAA_Monto NUMERIC(18,4) NOT NULL DEFAULT 0,
    CUAA_FormaPago INTEGER NOT NULL DEFAULT 0,
    CUAA_TipoMoneda INTEGER NOT NULL DEFAULT 0,
    CUAA_DiasCredito INTEGER NOT NULL DEFAULT 0,
    CUAA_PorcAnticipo NUMERIC(18,4) NOT NULL DEFAULT 0,
    CUAA_ImpoAnticipo NUMERIC(18,4) NOT NULL DEFAULT 0
);

-- The payment terms of a direct assignment: one row per part (PAG_Consecutivo 1 the first
-- payment, 2 the remaining balance), written by COM_GuardaFormaPago. A column left empty by the
-- dialog is NULL. PAG_ImportePago is the amount of each period; PAG_ImporteTotal the request's
-- total; PAG_FechaEstimada the save date plus the part's days of credit.
CREATE TABLE COM_FormaPagoCuadroAsignacion (
    SMSC_Consecutivo INTEGER NOT NULL
        REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_Consecutivo SMALLINT NOT NULL,
    PAG_FormaPago INTEGER NOT NULL REFERENCES COM_FormaPago (PAG_FormaPago) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_PorcAnticipo NUMERIC(18,4),
    PAG_ImporteAnticipo NUMERIC(18,4),
    PAG_DiasCredito INTEGER,
    PAG_Periodos INTEGER,
    PAG_ImportePago NUMERIC(18,4),
    PAG_Detalle VARCHAR(255) NOT NULL DEFAULT '',
    TIM_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_ImporteTotal NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_FechaEstimada TIMESTAMP,
    PRIMARY KEY (SMSC_Consecutivo, PAG_Consecutivo)
);

-- One row per member of the purchasing staff: PCO_Tipo 1 receives requests and prepares
-- comparison tables, 2 authorises comparison tables.
CREATE TABLE COM_PersonalCOMPRAS (
    PCO_Tipo SMALLINT NOT NULL,
    PCO_Clave INTEGER NOT NULL,
    PCO_Nombre VARCHAR(40) NOT NULL DEFAULT '',
    PRIMARY KEY (PCO_Tipo, PCO_Clave)
);

-- Requests from reorder points (the PSR_ procedures). A process belongs to the workstation that
-- runs it (RPS_Computadora) and lives until that workstation ends it: one pre-request per product
-- line of the warehouse, numbered 1, 2, 3 ... in line order, with the products whose present
-- stock in the warehouse is at or below their reorder point, each marked to be generated (1) or
-- not (0). RPS_ParaUsoEn is the warehouse's name, RPS_Linea the line's.
CREATE TABLE COM_ReordenPreSolicitud (
    RPS_Computadora VARCHAR(60) NOT NULL,
    RPS_Numero INTEGER NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    LIN_Clave INTEGER NOT NULL,
    RPS_ParaUsoEn VARCHAR(60) NOT NULL DEFAULT '',
    RPS_Linea VARCHAR(60) NOT NULL DEFAULT '',
    RPS_Generar SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (RPS_Computadora, RPS_Numero)
);

-- The products of a pre-request: the quantity to ask (the maximum less the stock, or the reorder
-- point less the stock for a product without a maximum) and the figures it came from.
CREATE TABLE COM_ReordenPreSolicitudD (
    RPS_Computadora VARCHAR(60) NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    RPS_Numero INTEGER NOT NULL,
    RPD_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    RPD_Existencia NUMERIC(18,4) NOT NULL DEFAULT 0,
    RPD_Reorden NUMERIC(18,4) NOT NULL DEFAULT 0,
    RPD_Minimo NUMERIC(18,4) NOT NULL DEFAULT 0,
    RPD_Maximo NUMERIC(18,4) NOT NULL DEFAULT 0,
    RPD_Generar SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (RPS_Computadora, PRD_Codigo),
    FOREIGN KEY (RPS_Computadora, RPS_Numero) REFERENCES COM_ReordenPreSolicitud (RPS_Computadora, RPS_Numero)
        DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_COM_ReordenPreSolicitudD_Numero ON COM_ReordenPreSolicitudD (RPS_Computadora, RPS_Numero);

-- The history of the reorder generation, per warehouse: one row per request generated from a
-- pre-request (the workstation and the moment it was recorded) ...
CREATE TABLE COM_ReordenHistorial (
    ALM_Clave INTEGER NOT NULL,
    SMSC_Consecutivo INTEGER NOT NULL,
    RHI_Computadora VARCHAR(60) NOT NULL DEFAULT '',
    RHI_Fecha TIMESTAMP NOT NULL,
    PRIMARY KEY (ALM_Clave, SMSC_Consecutivo)
);

-- ... and one row per product of a process: the request it went into, or folio 0 for a product
-- under its reorder point that went into no request.
CREATE TABLE COM_ReordenHistorialProd (
    RHP_Id SERIAL PRIMARY KEY,
    ALM_Clave INTEGER NOT NULL,
    SMSC_Consecutivo INTEGER NOT NULL DEFAULT 0,
    PRD_Codigo VARCHAR(24) NOT NULL,
    RHP_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    RHP_Fecha TIMESTAMP NOT NULL
);
CREATE INDEX IX_COM_ReordenHistorialProd_Almacen ON COM_ReordenHistorialProd (ALM_Clave, SMSC_Consecutivo);
GO

-- =============================================================================================
-- Purchasing: quotations, purchase orders, their payment schedule, instalments and payment
-- requests of receipts, cancelled order lines and release dates
-- =============================================================================================

-- One row per quotation request to a supplier: purchasing number of the request, group (one per
-- generation run) and number within the group (1 to 6). SCOC_SenCuadro: takes part in the
-- comparison table; SCOC_Estatus '' in force, 'D' freed (its order was cancelled);
-- SMSC_FolioORC: the order issued from it, 0 none. A date before 2000 is "no date".
CREATE TABLE COM_SolicCOTC (
    SMSC_ConsecCOM INTEGER NOT NULL,
    SCOC_Grupo INTEGER NOT NULL,
    SCOC_Numero INTEGER NOT NULL,
    SCOC_FechaELAB TIMESTAMP,
    SCOC_HoraELAB TIMESTAMP,
    PRO_Clave INTEGER NOT NULL REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SMSC_Consecutivo INTEGER NOT NULL
        REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE,
    SCOC_Cotizo VARCHAR(60) NOT NULL DEFAULT '',
    TIM_Clave INTEGER NOT NULL DEFAULT 1 REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SCOC_FormaPAGO VARCHAR(255) NOT NULL DEFAULT '',
    SCOC_Observaciones VARCHAR(255) NOT NULL DEFAULT '',
    SCOC_FechaCOT TIMESTAMP,
    SCOC_HoraCOT TIMESTAMP,
    SMSC_FolioORC INTEGER NOT NULL DEFAULT 0,
    SCOC_SenCuadro SMALLINT NOT NULL DEFAULT 0,
    SCOC_FechaCuadro TIMESTAMP,
    SCOC_HoraCuadro TIMESTAMP,
    SCOC_ElabCuadro VARCHAR(60) NOT NULL DEFAULT '',
    SCOC_ObseCuadro VARCHAR(255) NOT NULL DEFAULT '',
    SCOC_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero)
);
CREATE INDEX IX_COM_SolicCOTC_Solicitud ON COM_SolicCOTC (SMSC_Consecutivo);

-- One row per line of a quotation request, numbered 1, 2, 3 ... the same in every quotation of
-- a group; the answer fills brand, delivery days, price, amount, tax and total.
CREATE TABLE COM_SolicCOTD (
    SMSC_ConsecCOM INTEGER NOT NULL,
    SCOC_Grupo INTEGER NOT NULL,
    SCOC_Numero INTEGER NOT NULL,
    SCOC_Renglon INTEGER NOT NULL,
    SCOC_FechaELAB TIMESTAMP,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    SMSD_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    SMSD_SubCta INTEGER DEFAULT 0,
    SMSD_SSubCta INTEGER DEFAULT 0,
    SMSD_SSSubCta INTEGER DEFAULT 0,
    SCOC_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    SCOC_UnidadM VARCHAR(20) NOT NULL DEFAULT '',
    SCOC_Marca VARCHAR(50) NOT NULL DEFAULT '',
    SCOC_TiempoENT INTEGER NOT NULL DEFAULT 0,
    SCOC_PrecioUNITARIO NUMERIC(18,4) NOT NULL DEFAULT 0,
    SCOC_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    SCOC_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    SCOC_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    SCOC_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    SMSD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_Partida VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SCOC_Renglon),
    FOREIGN KEY (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero) REFERENCES COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- The payment terms a supplier offers in a quotation: one row per part (PAG_Consecutivo 1 the
-- first payment, 2 the remaining balance), written by COM_GuardaFormaPago; columns as in
-- COM_FormaPagoCuadroAsignacion.
CREATE TABLE COM_FormaPagoCotizacion (
    SMSC_ConsecCOM INTEGER NOT NULL,
    SCOC_Grupo INTEGER NOT NULL,
    SCOC_Numero INTEGER NOT NULL,
    PAG_Consecutivo SMALLINT NOT NULL,
    PAG_FormaPago INTEGER NOT NULL REFERENCES COM_FormaPago (PAG_FormaPago) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_PorcAnticipo NUMERIC(18,4),
    PAG_ImporteAnticipo NUMERIC(18,4),
    PAG_DiasCredito INTEGER,
    PAG_Periodos INTEGER,
    PAG_ImportePago NUMERIC(18,4),
    PAG_Detalle VARCHAR(255) NOT NULL DEFAULT '',
    TIM_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_ImporteTotal NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_FechaEstimada TIMESTAMP,
    PRIMARY KEY (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PAG_Consecutivo),
    FOREIGN KEY (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero) REFERENCES COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per purchase order, keyed by its folio (1 to 9,999,999, unique over all orders,
-- cancelled ones included). A direct order has group and number 0, currency 0 and its request
-- number in SMSC_ConsecCOM. ORDC_TipoORDEN: 1 purchase, 2 work, 0 neither. ORDC_EntregarEN: the
-- delivery warehouse (negative: direct charge). ORDC_EstatusC: '' issued, 'P' partly received,
-- 'T' received, 'C' cancelled (ORDC_FechaCan the day, ORDC_MotivoCan the reason). ORDC_FechaLib
-- 1900-01-01: not released; a released order has ORDC_Liberada 1 with its release date and the
-- moment the release was recorded (ORDC_HoraLib).
CREATE TABLE COM_OrdenCOMPRA (
    SMSC_FolioORC INTEGER NOT NULL PRIMARY KEY,
    ORDC_FechaELAB TIMESTAMP,
    ORDC_HoraELAB TIMESTAMP,
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDepa BIGINT NOT NULL DEFAULT 0,
    SDD_ClaveSubDire INTEGER NOT NULL DEFAULT 0,
    SMSC_Tipo1SolMA SMALLINT NOT NULL DEFAULT 0,
    SMSC_Tipo2SolMA SMALLINT NOT NULL DEFAULT 0,
    ORDC_TipoORDEN SMALLINT NOT NULL DEFAULT 0,
    ORDC_EntregarEN INTEGER NOT NULL DEFAULT 0,
    SMSC_ConsecCOM INTEGER NOT NULL DEFAULT 0,
    SCOC_Grupo INTEGER NOT NULL DEFAULT 0,
    SCOC_Numero INTEGER NOT NULL DEFAULT 0,
    SMSC_Consecutivo INTEGER NOT NULL DEFAULT 0,
    PRO_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ORDC_FormaPago VARCHAR(500) NOT NULL DEFAULT '',
    TIM_Clave INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ORDC_EstatusC VARCHAR(1) NOT NULL DEFAULT '',
    ORDC_SinValidarPpto SMALLINT NOT NULL DEFAULT 0,
    ORDC_FechaLib TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    ORDC_HoraLib TIMESTAMP,
    ORDC_Liberada SMALLINT NOT NULL DEFAULT 0,
    ORDC_FechaCan TIMESTAMP,
    ORDC_MotivoCan VARCHAR(255) NOT NULL DEFAULT '',
    ORDC_MulSolic SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_COM_OrdenCOMPRA_Solicitud ON COM_OrdenCOMPRA (SMSC_Consecutivo);

-- One row per line of a purchase order with a quantity above 0, numbered 1, 2, 3 ... within the
-- order. The DOC_ columns follow its receipts, returns and cancellations; their dates are NULL
-- until the first one.
CREATE TABLE COM_OrdenCOMPRAD (
    SMSC_FolioORC INTEGER NOT NULL,
    ORDC_Renglon INTEGER NOT NULL,
    ORDC_FechaELAB TIMESTAMP,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    SMSD_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    SMSD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_Partida VARCHAR(20) NOT NULL DEFAULT '',
    SMSD_SubCta INTEGER NOT NULL DEFAULT 0,
    SMSD_SSubCta INTEGER NOT NULL DEFAULT 0,
    SMSD_SSSubCta INTEGER NOT NULL DEFAULT 0,
    ORDC_UnidadM VARCHAR(20) NOT NULL DEFAULT '',
    ORDC_Marca VARCHAR(50) NOT NULL DEFAULT '',
    ORDC_TiempoENT NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_PrecioUNITARIO NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_EstatusD VARCHAR(1) NOT NULL DEFAULT '',
    DOC_CantEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltEntrada INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltEntrada TIMESTAMP,
    DOC_CantDevuelta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltDevol INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltDevol TIMESTAMP,
    DOC_CantCancelada NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltCancel INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltCancel TIMESTAMP,
    DOC_CantDevueltaDef NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltDevolDef INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltDevolDef TIMESTAMP,
    DOC_CantSaldo NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (SMSC_FolioORC, ORDC_Renglon),
    FOREIGN KEY (SMSC_FolioORC) REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE
);

-- The additional data of an order (one row per order), captured at its issue. NombreProg,
-- NombreSprog and NombreObra hold the KEYS of the program, sub-program and work (joined to
-- GEN_Programa, GEN_SubPrograma and GEN_Obra); 0 none.
CREATE TABLE COM_OrdenCompra_Datos (
    SMSC_FolioORC INTEGER NOT NULL PRIMARY KEY
        REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    NombreProg INTEGER NOT NULL DEFAULT 0,
    NombreSprog INTEGER NOT NULL DEFAULT 0,
    NombreObra INTEGER NOT NULL DEFAULT 0,
    Solicito VARCHAR(100) NOT NULL DEFAULT '',
    Dependencia VARCHAR(100) NOT NULL DEFAULT '',
    Unidad VARCHAR(100) NOT NULL DEFAULT '',
    NumReq VARCHAR(30) NOT NULL DEFAULT '',
    Unidad1 VARCHAR(100) NOT NULL DEFAULT '',
    NumReq1 VARCHAR(30) NOT NULL DEFAULT '',
    FechaCompromiso TIMESTAMP,
    TipoMaterial VARCHAR(100) NOT NULL DEFAULT '',
    Laboratorio SMALLINT NOT NULL DEFAULT 0,
    ChequeUrgente SMALLINT NOT NULL DEFAULT 0
);

-- The payment schedule of an order: one row per expected payment, numbered by PAG_Consecutivo
-- (an order from a quotation gets one row; a direct order the rows of its assignment terms).
CREATE TABLE COM_FormaPagoOC (
    SMSC_FolioORC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_Consecutivo INTEGER NOT NULL,
    SMSC_Consecutivo INTEGER NOT NULL DEFAULT 0,
    SMSC_ConsecCOM INTEGER NOT NULL DEFAULT 0,
    SCOC_Grupo INTEGER NOT NULL DEFAULT 0,
    SCOC_Numero INTEGER NOT NULL DEFAULT 0,
    PAG_FormaPago INTEGER NOT NULL REFERENCES COM_FormaPago (PAG_FormaPago) DEFERRABLE INITIALLY IMMEDIATE,
    PAG_ImportePago NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_ImporteDcto NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_FechaEstimada TIMESTAMP,
    PAG_Generada SMALLINT NOT NULL DEFAULT 0,
    PAG_ImportePagado NUMERIC(18,4) NOT NULL DEFAULT 0,
    PAG_PermiteActualizarPago SMALLINT NOT NULL DEFAULT 0,
    SCH_Folio INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SMSC_FolioORC, PAG_Consecutivo)
);

-- One row per instalment of an order delivered by a purchase receipt (OCP_Entrada), numbered
-- within the order; the amounts are the receipt's products without expenses.
CREATE TABLE COM_OrdenCompraParcialidades (
    OCP_Folio INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    OCP_Parcialidad INTEGER NOT NULL,
    OCP_Entrada INTEGER NOT NULL,
    OCP_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    OCP_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    OCP_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (OCP_Folio, OCP_Parcialidad)
);

-- One row per purchase receipt marked with a payment request; the row's existence is the mark.
-- SPE_Factura: the invoice reference typed, empty when the receipt's invoices are captured.
CREATE TABLE COM_EntradaSolPago (
    SPE_FolioEnt INTEGER NOT NULL PRIMARY KEY,
    SPE_FolioOC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    SPE_FechaSol TIMESTAMP,
    SPE_Factura VARCHAR(50) NOT NULL DEFAULT ''
);

-- One row per order line whose pending part was cancelled (a line is cancelled once): the reason,
-- the department that cancelled it (DAT_CAncelPor 'ALM GRAL', 'SERV GRAL' or 'COMPRAS'), the
-- quantity that was pending, its unit price, the amount, tax and total released (DAT_Importe =
-- pending x price; DAT_Impuesto the pending part's share of the line's tax), the line's account
-- and cost centre, and the day. The order's commitment no longer holds these amounts
-- (DAT_Importe without VAT when the company holds commitments without it, else DAT_Total).
CREATE TABLE COM_OrdenCompraD_DatosCancel (
    SMSC_FolioORC INTEGER NOT NULL,
    ORDC_Renglon INTEGER NOT NULL,
    DAT_Motivo VARCHAR(255) NOT NULL DEFAULT '',
    DAT_CAncelPor VARCHAR(20) NOT NULL DEFAULT '',
    DAT_Pendiente NUMERIC(18,4) NOT NULL DEFAULT 0,
    DAT_PUnitario NUMERIC(18,4) NOT NULL DEFAULT 0,
    DAT_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    DAT_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    DAT_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    DAT_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    DAT_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    DAT_Fecha TIMESTAMP NOT NULL,
    PRIMARY KEY (SMSC_FolioORC, ORDC_Renglon),
    FOREIGN KEY (SMSC_FolioORC, ORDC_Renglon) REFERENCES COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- The release date of each released order (one row per order, replaced when the order is
-- released again); the order itself carries the date, the time and ORDC_Liberada 1.
CREATE TABLE COM_LiberacionORDENCOMPRA (
    SMSC_FolioORC INTEGER NOT NULL PRIMARY KEY
        REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    COM_FechaLIBERACION TIMESTAMP NOT NULL
);

-- The road of an order from its invoice to its cheque, kept by the body outside this program
-- (no window writes these six tables; the cheque-stage reports read them). The stages an order
-- passes through, numbered (stage 5 is the cheque), and the states of each stage.
CREATE TABLE COM_Etapas (
    CET_IdEtapa INTEGER NOT NULL PRIMARY KEY,
    CET_EtaDescripcion VARCHAR(60) NOT NULL DEFAULT ''
);
CREATE TABLE COM_EtapasDetalle (
    CET_IdEtapa INTEGER NOT NULL REFERENCES COM_Etapas (CET_IdEtapa) DEFERRABLE INITIALLY IMMEDIATE,
    CED_IdDetalle INTEGER NOT NULL,
    CED_Descripcion VARCHAR(60) NOT NULL DEFAULT '',
    PRIMARY KEY (CET_IdEtapa, CED_IdDetalle)
);
-- One row per stage an order reached: its state, the estimated date and the real one (NULL or
-- 1900-01-01 while the stage is not completed).
CREATE TABLE COM_OrdenesEtapa (
    SMSC_FolioORC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    CET_IdEtapa INTEGER NOT NULL,
    CED_IdDetalle INTEGER NOT NULL,
    COE_FechaEnt TIMESTAMP,
    COE_FechaReal TIMESTAMP,
    PRIMARY KEY (SMSC_FolioORC, CET_IdEtapa),
    FOREIGN KEY (CET_IdEtapa, CED_IdDetalle) REFERENCES COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle)
        DEFERRABLE INITIALLY IMMEDIATE
);
-- The supplier's invoices of an order.
CREATE TABLE COM_Factura (
    SMSC_FolioORC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    CFA_NumFactura INTEGER NOT NULL,
    CFA_Importe NUMERIC(18,2),
    PRIMARY KEY (SMSC_FolioORC, CFA_NumFactura)
);
-- The cheques of an order: number, day it was handed over, bank account and who received it.
CREATE TABLE COM_Cheque (
    SMSC_FolioORC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    CCH_FolioCheque INTEGER NOT NULL,
    CCH_FechaCheque TIMESTAMP,
    CCH_Banco VARCHAR(30),
    CCH_Recibio VARCHAR(60),
    PRIMARY KEY (SMSC_FolioORC, CCH_FolioCheque)
);
-- The cheque requests of an order: number and date, supplier, and the request, directorate,
-- department and sub-directorate they are charged to.
CREATE TABLE COM_SolCheque (
    CSC_SolCheque INTEGER NOT NULL,
    SMSC_FolioORC INTEGER NOT NULL REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    CSC_FechaSol TIMESTAMP,
    PRO_Clave INTEGER NOT NULL DEFAULT 0,
    SMSC_Consecutivo INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDepa BIGINT NOT NULL DEFAULT 0,
    SDD_ClaveSubDire INTEGER,
    PRIMARY KEY (CSC_SolCheque, SMSC_FolioORC)
);
GO

-- =============================================================================================
-- Inventory: purchase receipts, stock and kardex, physical inventory, requisitions, warehouse
-- requests, other entries and exits, requisition returns, and the views of their reports
-- =============================================================================================

-- One row per purchase receipt, keyed by company, kind (CEC_ForClave, 1 for every receipt) and
-- folio. COC_Folio is the purchase order (NULL for a receipt carried in by the data exchange
-- without its order); the two freight pairs are exclusive. CEC_Estatus: '' captured, 'A'
-- posted (CEC_FechaProcesada), 'B' cancelled. CEC_PolizaGenerada: its day's journal entry was
-- written. The posting, the journal's day and a cancellation rewrite a receipt's row in place,
-- no indexed column changing: the server keeps half of each page free (fillfactor), so its new
-- version stays in its page and leaves the indexes alone.
CREATE TABLE INV_CuerpoEntradaCompra (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    CEC_ForClave INTEGER NOT NULL DEFAULT 1,
    CEC_Folio INTEGER NOT NULL,
    CEC_Fecha TIMESTAMP NOT NULL,
    CEC_Referencia VARCHAR(50) NOT NULL DEFAULT '',
    CEC_ObservacionesAdic VARCHAR(255) NOT NULL DEFAULT '',
    COC_Folio INTEGER,
    PRO_Clave INTEGER NOT NULL DEFAULT 0,
    CEC_Descuento1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Descuento2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Descuento3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Descuento4 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Descuento5 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Descuento6 NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_FleteFacturado NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAFleteFacturado NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_FleteXPagar NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAFleteXPagar NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_Maniobras NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAManiobras NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_OtrosGastos NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAOtrosGastos NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_GastosdeImportacion NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAGastosdeImportacion NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_AgenciaAduanal NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_IVAAgenciaAduanal NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_ImporteProductos NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_Impuesto1Productos NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_Impuesto2Productos NUMERIC(18,2) NOT NULL DEFAULT 0,
    CEC_PorcentajeVenta NUMERIC(18,4) NOT NULL DEFAULT 0,
    CEC_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    CEC_FechaProcesada TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    CEC_PolizaGenerada SMALLINT NOT NULL DEFAULT 0,
    COC_FORClave INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, CEC_ForClave, CEC_Folio)
) WITH (fillfactor = 50);
CREATE INDEX IX_INV_CuerpoEntradaCompra_Orden ON INV_CuerpoEntradaCompra (COC_Folio);
-- A day's receipts by their date: the journal postings read them a day at a time, which the key
-- (form, folio) would answer only by a walk over every receipt of the company.
CREATE INDEX IX_INV_CuerpoEntradaCompra_Fecha ON INV_CuerpoEntradaCompra (EMP_Clave, CEC_Fecha);

-- One row per received product line of a receipt, numbered from 0 in grid order
-- (DEC_Consecutivo); each line names the warehouse that receives it. DEC_CostoUnitario is the
-- unit cost before discounts and expenses (three decimals); DEC_Subtotal, DEC_Impuesto1 and
-- DEC_Total are in cents.
CREATE TABLE INV_DetalleEntradaCompra (
    EMP_Clave INTEGER NOT NULL,
    CEC_ForClave INTEGER NOT NULL DEFAULT 1,
    CEC_Folio INTEGER NOT NULL,
    CEC_Fecha TIMESTAMP NOT NULL,
    DEC_Consecutivo INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    DEC_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_CostoUnitario NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_Subtotal NUMERIC(18,2) NOT NULL DEFAULT 0,
    DEC_Impuesto1 NUMERIC(18,2) NOT NULL DEFAULT 0,
    DEC_Impuesto2 NUMERIC(18,2) NOT NULL DEFAULT 0,
    DEC_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    DEC_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    ALM_Clave INTEGER NOT NULL,
    DEC_PorImpuesto1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_PorImpuesto2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_ClaveImpuesto1 INTEGER NOT NULL DEFAULT 0,
    DEC_ClaveImpuesto2 INTEGER NOT NULL DEFAULT 0,
    DEC_CantEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_CantSaldo NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_PorDesc NUMERIC(18,4) NOT NULL DEFAULT 0,
    DEC_PrecioVenta NUMERIC(18,2) NOT NULL DEFAULT 0,
    DEC_CantidadVendida NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, CEC_ForClave, CEC_Folio, DEC_Consecutivo),
    FOREIGN KEY (EMP_Clave, CEC_ForClave, CEC_Folio) REFERENCES INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio)
        DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_INV_DetalleEntradaCompra_Folio ON INV_DetalleEntradaCompra (CEC_Folio, CEC_Fecha);

-- Serial and batch numbers: one row per product, serial and document that brought the unit in
-- or took it out. Kept for sites that carry them; no document of this system writes it.
CREATE TABLE INV_SerieLote (
    PRD_Codigo VARCHAR(24) NOT NULL,
    SEL_Serie VARCHAR(50) NOT NULL,
    FOR_ClaveEntrada INTEGER NOT NULL DEFAULT 0,
    SEL_FolioEntrada INTEGER NOT NULL DEFAULT 0,
    SEL_FechaEntrada TIMESTAMP,
    FOR_ClaveSalida INTEGER NOT NULL DEFAULT 0,
    SEL_FolioSalida INTEGER NOT NULL DEFAULT 0,
    SEL_FechaSalida TIMESTAMP,
    PRIMARY KEY (PRD_Codigo, SEL_Serie, FOR_ClaveEntrada, SEL_FolioEntrada, FOR_ClaveSalida, SEL_FolioSalida)
);

-- The stock position: one row per company, product, period and warehouse. Period 999999 with
-- warehouse 0 is the company's present position, YYYY00 with warehouse 0 the company's year,
-- 999999 with a warehouse the warehouse's present position (EXI_UltimoMovKardex: number of its
-- last kardex line), YYYYMM with a warehouse the warehouse's month. The receipt columns keep
-- the last three purchases (slot 1 the latest); the physical-inventory columns the last
-- adjustment. Every posting reads and writes its rows by their key, so the table is kept in
-- the order of its key where the engine can (WITHOUT ROWID): one B-tree to seek, not the key's
-- index and then the table. A row (about 60 columns, most of them numbers) stays well within
-- what such a table keeps in its page. Every posting rewrites its rows in place, no key
-- column changing: the server keeps half of each page free (fillfactor), so a row's new version
-- goes in the same page and the indexes are left alone, where full pages sent most of them to
-- another page with a new entry in each index.
CREATE TABLE INV_Existencias (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    EXI_AAAAMMProceso INTEGER NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    EXI_ExistenciaActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CostoActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_UltimoMovKardex INTEGER NOT NULL DEFAULT 0,
    EXI_CantidadEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadSalida NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteSalida NUMERIC(18,4) NOT NULL DEFAULT 0,
    ENS_FechaEntrada TIMESTAMP,
    ENS_FolioEntrada INTEGER NOT NULL DEFAULT 0,
    ENS_ForClaveEntrada INTEGER NOT NULL DEFAULT 0,
    EXI_CostoUltimaEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    ENS_FechaSalida TIMESTAMP,
    ENS_FolioSalida INTEGER NOT NULL DEFAULT 0,
    ENS_ForClaveSalida INTEGER NOT NULL DEFAULT 0,
    EXI_CostoUltimaSalida NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadRecibida NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteOriginal NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_Descuentos NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FletesyGastos NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FechaCompra1 TIMESTAMP,
    EXI_Folio1 INTEGER NOT NULL DEFAULT 0,
    FOR_Clave1 INTEGER NOT NULL DEFAULT 0,
    PRO_Clave1 INTEGER NOT NULL DEFAULT 0,
    EXI_CantidadCompra1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteOriginal1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_Descuentos1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FletesyGastos1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteNeto1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FechaCompra2 TIMESTAMP,
    EXI_Folio2 INTEGER NOT NULL DEFAULT 0,
    FOR_Clave2 INTEGER NOT NULL DEFAULT 0,
    PRO_Clave2 INTEGER NOT NULL DEFAULT 0,
    EXI_CantidadCompra2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteOriginal2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_Descuentos2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FletesyGastos2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteNeto2 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FechaCompra3 TIMESTAMP,
    EXI_Folio3 INTEGER NOT NULL DEFAULT 0,
    FOR_Clave3 INTEGER NOT NULL DEFAULT 0,
    PRO_Clave3 INTEGER NOT NULL DEFAULT 0,
    EXI_CantidadCompra3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteOriginal3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_Descuentos3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FletesyGastos3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteNeto3 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_FechaInvFisico TIMESTAMP,
    EXI_FolioInvFisico INTEGER NOT NULL DEFAULT 0,
    EXI_ForClaveInvFisico INTEGER NOT NULL DEFAULT 0,
    EXI_CantidadAjustada NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteAjustado NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadDevuelta NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteDevuelto NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadDevuelta1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteDevuelto1 NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadTraspasoE NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadTraspasoR NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CantidadVendidaAcum NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave)
) WITH (fillfactor = 50) WITHOUT ROWID;

-- The current rows of a company (the products and warehouses that have a kardex), for the
-- stock at a date.
CREATE INDEX IX_INV_Existencias_Periodo ON INV_Existencias (EMP_Clave, EXI_AAAAMMProceso, ALM_Clave, PRD_Codigo);

-- A second copy of the stock position (same key and meaning), kept beside INV_Existencias and
-- rewritten as often (the same room for new versions on the server).
CREATE TABLE INV_ExiGlobal (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    EXI_AAAAMMProceso INTEGER NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    EXI_ExistenciaActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_CostoActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_ImporteActual NUMERIC(18,4) NOT NULL DEFAULT 0,
    EXI_UltimoMovKardex INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave)
) WITH (fillfactor = 50) WITHOUT ROWID;

-- The kardex: one row per posted document line, numbered 1, 2, 3 ... per company, product and
-- warehouse in posting order (KAR_Consecutivo). KAR_Tipo: 1 purchase receipt, 2 entry, 12 exit,
-- 99 physical-inventory adjustment. KAR_Costo and KAR_Existencia are the warehouse's position
-- after the line. The source line: KAR_TipoDocumento (1 purchase receipt, 2 other entry or
-- exit, 3 requisition, 4 requisition return, 5 physical count), KAR_ForClave, KAR_Folio and
-- KAR_Renglon (the line's consecutive in its document). KAR_CostoUnitario and
-- KAR_ActualizaCosto: the line's own unit cost and whether its entry averaged the cost, so a
-- replay posts the line again exactly as it was first posted. KAR_FechaMinPosterior: the least
-- KAR_Fecha of the line itself and the later lines of the same product and warehouse, kept by
-- posting and replay so that the stock at a date is one index seek per product and warehouse
-- (the last line whose least date lies on or before the date: its own date does, and every
-- later line lies after it). A line posted in date order takes its own date and leaves the
-- stored lines alone; only a back-dated one lowers the least date of the earlier lines.
-- The table is kept in the order of its key where the engine can (WITHOUT ROWID, which the
-- other engine leaves out), and indexed only where a query seeks: by that least date (the
-- stock at a date, the posting's update of that date) and by source document (the
-- recalculation of a cancelled document). A product's lines by date are read through the key.
-- A replay or a backdated posting rewrites the running cost and existence of many stored lines,
-- no indexed column changing: the server keeps half of each page free (fillfactor), so such a
-- line's new version stays in its page and leaves the indexes alone, where a full page sent it
-- to another page with a new entry in all three indexes, and that much more to the server's log.
CREATE TABLE INV_Kardex (
    EMP_Clave INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_Clave INTEGER NOT NULL,
    KAR_Consecutivo INTEGER NOT NULL,
    KAR_Fecha TIMESTAMP NOT NULL,
    KAR_ForClave INTEGER NOT NULL DEFAULT 0,
    KAR_Folio INTEGER NOT NULL DEFAULT 0,
    KAR_Tipo SMALLINT NOT NULL,
    KAR_TipoDocumento SMALLINT NOT NULL DEFAULT 0,
    KAR_Renglon INTEGER NOT NULL DEFAULT 0,
    TES_Clave INTEGER NOT NULL DEFAULT 0,
    TOD_Clave INTEGER NOT NULL DEFAULT 0,
    KAR_Observacion VARCHAR(120) NOT NULL DEFAULT '',
    KAR_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    KAR_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    KAR_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    KAR_Existencia NUMERIC(18,4) NOT NULL DEFAULT 0,
    KAR_VendidoOCompradoA VARCHAR(120) NOT NULL DEFAULT '',
    KAR_FechaProcesada TIMESTAMP,
    KAR_CostoUnitario NUMERIC(18,4) NOT NULL DEFAULT 0,
    KAR_ActualizaCosto SMALLINT NOT NULL DEFAULT 0,
    KAR_FechaMinPosterior TIMESTAMP NOT NULL DEFAULT '9999-12-31 00:00:00',
    PRIMARY KEY (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE
) WITH (fillfactor = 50) WITHOUT ROWID;
CREATE INDEX IX_INV_Kardex_Documento ON INV_Kardex (KAR_TipoDocumento, KAR_Folio);
CREATE INDEX IX_INV_Kardex_FechaMinPosterior
    ON INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_FechaMinPosterior, KAR_Consecutivo);

-- One row per physical count of a warehouse, keyed by company, format (0 for every count) and a
-- typed folio. CIF_Estatus: '' captured, 'A' applied to stock, 'B' cancelled.
CREATE TABLE INV_CuerpoInventarioFisico (
    EMP_Clave INTEGER NOT NULL,
    CIF_ForClave INTEGER NOT NULL DEFAULT 0,
    CIF_Folio INTEGER NOT NULL,
    CIF_Fecha TIMESTAMP NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    CIF_Observaciones VARCHAR(100) NOT NULL DEFAULT '',
    CIF_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    CIF_FechaProcesada TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    PRIMARY KEY (EMP_Clave, CIF_ForClave, CIF_Folio),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per counted product of a count (a product at most once per count), numbered 1 to n:
-- the theoretical stock and unit cost at the count date, and the physical count.
CREATE TABLE INV_DetalleInventarioFisico (
    EMP_Clave INTEGER NOT NULL,
    CIF_ForClave INTEGER NOT NULL DEFAULT 0,
    CIF_Folio INTEGER NOT NULL,
    CIF_Fecha TIMESTAMP,
    DIF_Consecutivo INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    DIF_ExiTeorica NUMERIC(18,4) NOT NULL DEFAULT 0,
    DIF_ExiFisica NUMERIC(18,4) NOT NULL DEFAULT 0 CHECK (DIF_ExiFisica >= 0),
    DIF_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, CIF_ForClave, CIF_Folio, DIF_Consecutivo),
    UNIQUE (EMP_Clave, CIF_ForClave, CIF_Folio, PRD_Codigo),
    FOREIGN KEY (EMP_Clave, CIF_ForClave, CIF_Folio) REFERENCES INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- The differences of the latest physical-inventory run: one row per company, warehouse and
-- product, with the first count that named it (none for a product nobody counted).
CREATE TABLE INV_InventarioFisico (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_Clave INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    INF_Fecha TIMESTAMP,
    CIF_ForClave INTEGER,
    CIF_Folio INTEGER,
    INF_ExiTeorica NUMERIC(18,4) NOT NULL DEFAULT 0,
    INF_ExiFisica NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, ALM_Clave, PRD_Codigo)
);

-- The counts that the latest differences run read (every one, also a count whose products all
-- stood in an earlier count): the adjustment marks exactly these applied.
CREATE TABLE INV_InventarioFisicoConteo (
    EMP_Clave INTEGER NOT NULL,
    CIF_ForClave INTEGER NOT NULL,
    CIF_Folio INTEGER NOT NULL,
    PRIMARY KEY (EMP_Clave, CIF_ForClave, CIF_Folio),
    FOREIGN KEY (EMP_Clave, CIF_ForClave, CIF_Folio) REFERENCES INV_CuerpoInventarioFisico (EMP_Clave, CIF_ForClave, CIF_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- Purchases of a product from a supplier in a period (YYYYMM, or 999999 for the running
-- total), with the latest receipt's figures; written by the posting of receipts. Each posting
-- rewrites the running totals of its products in place, no key column changing: the server keeps
-- half of each page free (fillfactor), so their new versions stay in their pages and the key's
-- index is left alone.
CREATE TABLE INV_AcumComprasProveedor (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    PRO_Clave INTEGER NOT NULL REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ACP_AnoMesProceso INTEGER NOT NULL,
    ACP_CantidadComprada NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_ImporteOriginal NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_Descuentos NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_FletesyGastos NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_FechaUltimaCompra TIMESTAMP,
    ACP_FORClave INTEGER NOT NULL DEFAULT 1,
    ACP_FolioCOmpra INTEGER NOT NULL DEFAULT 0,
    ACP_CantidadUltimaCompra NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_ImporteUltimaCompra NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_DescuentosUltimaCompra NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_FletesyGastosUltimaCompra NUMERIC(18,4) NOT NULL DEFAULT 0,
    ACP_ImporteDevuelto NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso)
) WITH (fillfactor = 50);

-- The criteria of the sale-price list (the posting of receipts writes criterion 1, "Precio
-- Unico").
CREATE TABLE FAC_TablaPrecioCriterio (
    TPC_Clave INTEGER NOT NULL PRIMARY KEY,
    TPC_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    TPC_Limite NUMERIC(18,4) NOT NULL DEFAULT 0,
    TPC_EsUnico SMALLINT NOT NULL DEFAULT 0
);

-- The products of the sale-price list, one row each.
CREATE TABLE FAC_DetalleListaPrecio (
    PRD_Codigo VARCHAR(24) NOT NULL PRIMARY KEY
        REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE
);

-- The sale price of a product under a criterion, first set by the posting of its first receipt
-- and never changed by it afterwards.
CREATE TABLE FAC_TablaPrecio (
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    TPC_Clave INTEGER NOT NULL REFERENCES FAC_TablaPrecioCriterio (TPC_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRD_Clave INTEGER NOT NULL DEFAULT 0,
    TAP_Precio NUMERIC(18,4) NOT NULL DEFAULT 0,
    TAP_FechaUltimoCambio TIMESTAMP,
    TAP_StatusCambio VARCHAR(1) NOT NULL DEFAULT '0',
    PRIMARY KEY (PRD_Codigo, TPC_Clave)
);

-- One row per warehouse request of a department: the goods bought for it that it asks the
-- warehouse to issue. SOL_Estatus: '' in process, 'C' cancelled; the date and hour of its last
-- change of status.
CREATE TABLE INV_SolicitudAlmacen (
    SOL_Folio INTEGER NOT NULL PRIMARY KEY,
    SOL_Destino INTEGER NOT NULL DEFAULT 0,
    SOL_Almacen INTEGER NOT NULL DEFAULT 0,
    SOL_Direccion INTEGER NOT NULL DEFAULT 0,
    SOL_Departamento BIGINT NOT NULL DEFAULT 0,
    SOL_Recibe VARCHAR(100) NOT NULL DEFAULT '',
    SOL_OrdenCompra INTEGER NOT NULL DEFAULT 0,
    SOL_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    SOL_FechaSituacion TIMESTAMP,
    SOL_HoraSituacion TIMESTAMP
);

-- One row per line of a warehouse request, numbered within it (a product may stand on two
-- lines, for instance under two accounts).
CREATE TABLE INV_SolicitudAlmacenDet (
    SAD_Folio INTEGER NOT NULL REFERENCES INV_SolicitudAlmacen (SOL_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    SAD_Renglon INTEGER NOT NULL,
    SAD_Producto VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    SAD_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    SAD_Unidad VARCHAR(20) NOT NULL DEFAULT '',
    SAD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SAD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (SAD_Folio, SAD_Renglon)
);

-- One row per warehouse requisition, keyed by company, format (1 for every requisition) and
-- folio. TES_Tipo 'S' issues goods to a department, 'E' takes goods in. CRQ_Estatus: ''
-- captured, 'A' processed (CRQ_FechaProcesada, 1900-01-01 before), 'B' cancelled.
-- CRQ_Observaciones: the receiver. CRQ_CuentaMayor: first level of the account.
-- CRQ_Referencia: the area's requisition number. CRQ_OrdenCompra: the order the goods came
-- from (NULL as 0). CRQ_SolAlmacen: the warehouse request it was made from (0 none).
-- CRQ_PolizaGenerada: its exit's journal entry was written.
CREATE TABLE INV_CuerpoRequisicion (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CRQ_Folio INTEGER NOT NULL,
    CRQ_Fecha TIMESTAMP NOT NULL,
    TES_Tipo VARCHAR(1) NOT NULL DEFAULT 'S',
    TES_Clave INTEGER NOT NULL,
    TOD_Clave INTEGER NOT NULL REFERENCES INV_TipoOrigenDestino (TOD_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    CRQ_Observaciones VARCHAR(100) NOT NULL DEFAULT '',
    CRQ_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    ALM_Clave INTEGER NOT NULL,
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDepa BIGINT NOT NULL DEFAULT 0,
    CRQ_CuentaMayor INTEGER NOT NULL DEFAULT 0,
    CRQ_Referencia BIGINT NOT NULL DEFAULT 0,
    CRQ_OrdenCompra INTEGER,
    CRQ_FechaProcesada TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    CRQ_SolAlmacen INTEGER NOT NULL DEFAULT 0,
    CRQ_PolizaGenerada SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, FOR_Clave, CRQ_Folio),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TES_Tipo, TES_Clave) REFERENCES INV_TipoEntradaSalida (TES_Tipo, TES_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_INV_CuerpoRequisicion_Fecha ON INV_CuerpoRequisicion (EMP_Clave, CRQ_Fecha);

-- One row per line of a requisition, numbered from 0 in grid order. DRQ_Cuenta and DRQ_CCosto
-- are "SC" without the accounting link; the sub-account columns hold segments 2 to 4 of it.
CREATE TABLE INV_DetalleRequisicion (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CRQ_Folio INTEGER NOT NULL,
    DRQ_Consecutivo INTEGER NOT NULL,
    CRQ_Fecha TIMESTAMP,
    ALM_Clave INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    DRQ_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    DRQ_TieneLote SMALLINT NOT NULL DEFAULT 0,
    DRQ_TieneCaducidad SMALLINT NOT NULL DEFAULT 0,
    DRQ_TieneSerie SMALLINT NOT NULL DEFAULT 0,
    DRQ_SubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_SSubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_SSSubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    DRQ_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo),
    FOREIGN KEY (EMP_Clave, FOR_Clave, CRQ_Folio) REFERENCES INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_INV_DetalleRequisicion_Producto ON INV_DetalleRequisicion (PRD_Codigo, ALM_Clave);

-- One row per other entry ('E') or other exit ('S'); entries and exits share one folio
-- sequence per company, key (company, format 1, folio). CES_Estatus: '' captured, 'A'
-- processed (CES_FechaProcesada, 1900-01-01 before), 'B' cancelled.
CREATE TABLE INV_CuerpoEntradaSalida (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CES_Folio INTEGER NOT NULL CHECK (CES_Folio > 0),
    CES_Fecha TIMESTAMP NOT NULL,
    TES_Tipo VARCHAR(1) NOT NULL,
    TES_Clave INTEGER NOT NULL,
    TOD_Clave INTEGER NOT NULL REFERENCES INV_TipoOrigenDestino (TOD_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_Clave INTEGER NOT NULL,
    CES_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    CES_Observaciones VARCHAR(100) NOT NULL DEFAULT '',
    CES_FechaProcesada TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    PRIMARY KEY (EMP_Clave, FOR_Clave, CES_Folio),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TES_Tipo, TES_Clave) REFERENCES INV_TipoEntradaSalida (TES_Tipo, TES_Clave) DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per line of an other entry or exit, numbered from 0 in grid order.
CREATE TABLE INV_DetalleEntradaSalida (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CES_Folio INTEGER NOT NULL,
    DES_Consecutivo INTEGER NOT NULL,
    CES_Fecha TIMESTAMP,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    DES_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    DES_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    DES_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    DES_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    DES_TieneLote SMALLINT NOT NULL DEFAULT 0,
    DES_TieneCaducidad SMALLINT NOT NULL DEFAULT 0,
    DES_TieneSerie SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo),
    FOREIGN KEY (EMP_Clave, FOR_Clave, CES_Folio) REFERENCES INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per return of goods that a processed requisition (CRQ_FolioREQ, same company and
-- format) issued; key (company, format 1, folio). Statuses as requisitions.
CREATE TABLE INV_CuerpoDEVREQUISICION (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CRQ_Folio INTEGER NOT NULL,
    CRQ_Fecha TIMESTAMP NOT NULL,
    TES_Tipo VARCHAR(1) NOT NULL DEFAULT 'E',
    TES_Clave INTEGER NOT NULL,
    TOD_Clave INTEGER NOT NULL REFERENCES INV_TipoOrigenDestino (TOD_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    CRQ_Observaciones VARCHAR(100) NOT NULL DEFAULT '',
    ALM_Clave INTEGER NOT NULL,
    CRQ_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDepa BIGINT NOT NULL DEFAULT 0,
    CRQ_CuentaMayor INTEGER NOT NULL DEFAULT 0,
    CRQ_FolioREQ INTEGER NOT NULL,
    CRQ_FechaProcesada TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    PRIMARY KEY (EMP_Clave, FOR_Clave, CRQ_Folio),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TES_Tipo, TES_Clave) REFERENCES INV_TipoEntradaSalida (TES_Tipo, TES_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (EMP_Clave, FOR_Clave, CRQ_FolioREQ) REFERENCES INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_INV_CuerpoDEVREQUISICION_Req ON INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_FolioREQ);

-- One row per line of a requisition return, numbered from 0 in grid order.
CREATE TABLE INV_DetalleDEVREQUISICION (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL DEFAULT 1,
    CRQ_Folio INTEGER NOT NULL,
    DRQ_Consecutivo INTEGER NOT NULL,
    CRQ_Fecha TIMESTAMP,
    ALM_Clave INTEGER NOT NULL,
    PRD_Codigo VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    DRQ_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    DRQ_TieneLote SMALLINT NOT NULL DEFAULT 0,
    DRQ_TieneCaducidad SMALLINT NOT NULL DEFAULT 0,
    DRQ_TieneSerie SMALLINT NOT NULL DEFAULT 0,
    DRQ_SubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_SSubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_SSSubCta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DRQ_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    DRQ_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo),
    FOREIGN KEY (EMP_Clave, FOR_Clave, CRQ_Folio) REFERENCES INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio)
        DEFERRABLE INITIALLY IMMEDIATE
);

-- The lines of the four stock documents by product: the kardex rebuild reads them a few
-- products at a time.
CREATE INDEX IX_INV_DetalleEntradaCompra_Producto ON INV_DetalleEntradaCompra (PRD_Codigo);
CREATE INDEX IX_INV_DetalleEntradaSalida_Producto ON INV_DetalleEntradaSalida (PRD_Codigo);
CREATE INDEX IX_INV_DetalleDEVREQUISICION_Producto ON INV_DetalleDEVREQUISICION (PRD_Codigo);

-- The purchase-receipts report: one row per line of a receipt with the supplier's name and the
-- product's description, line and grouper.
CREATE VIEW INV_VW_DetalleEntradaCompra AS
SELECT C.EMP_Clave, C.CEC_ForClave, C.CEC_Folio, C.CEC_Fecha, C.CEC_Estatus, C.COC_Folio, C.CEC_Referencia,
       C.CEC_ObservacionesAdic, C.PRO_Clave, COALESCE(PR.PRO_Nombre, '') AS PRO_Nombre, D.DEC_Consecutivo,
       D.PRD_Codigo, COALESCE(P.PRD_Descripcion, '') AS PRD_Descripcion, COALESCE(P.LIN_Clave, 0) AS LIN_Clave,
       COALESCE(P.AGP_Clave, 0) AS AGP_Clave, D.ALM_Clave, D.DEC_Cantidad, D.DEC_CostoUnitario, D.DEC_Subtotal,
       D.DEC_Impuesto1, D.DEC_Total
FROM INV_CuerpoEntradaCompra C
INNER JOIN INV_DetalleEntradaCompra D
    ON D.EMP_Clave = C.EMP_Clave AND D.CEC_ForClave = C.CEC_ForClave AND D.CEC_Folio = C.CEC_Folio
LEFT JOIN GEN_Proveedor PR ON PR.PRO_Clave = C.PRO_Clave
LEFT JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo;

-- The stock summary: per product and warehouse, each month row of the stock position joined with
-- every kardex line of that product and warehouse (NULL kardex columns when it has none), with
-- the descriptions of the product's classification levels (unused levels as 0).
CREATE VIEW INV_VW_ResumenExistencias AS
SELECT E.EMP_Clave, E.PRD_Codigo, P.PRD_Descripcion, E.ALM_Clave, P.LIN_Clave,
       COALESCE(P.SLI_Clave, 0) AS SLI_Clave, COALESCE(P.SSL_Clave, 0) AS SSL_Clave,
       COALESCE(P.SSS_Clave, 0) AS SSS_Clave, COALESCE(L.LIN_Descripcion, '') AS LIN_Descripcion,
       COALESCE(S1.SLI_Descripcion, '') AS SLI_Descripcion, COALESCE(S2.SSL_Descripcion, '') AS SSL_Descripcion,
       COALESCE(S3.SSS_Descripcion, '') AS SSS_Descripcion, E.EXI_AAAAMMProceso, E.EXI_ExistenciaActual,
       E.EXI_CostoActual, K.KAR_Fecha, K.KAR_Tipo, K.KAR_Cantidad, K.KAR_Importe, K.KAR_Costo, K.TES_Clave
FROM INV_Existencias E
INNER JOIN GEN_Producto P ON P.PRD_Codigo = E.PRD_Codigo
LEFT JOIN INV_Kardex K ON K.EMP_Clave = E.EMP_Clave AND K.PRD_Codigo = E.PRD_Codigo AND K.ALM_Clave = E.ALM_Clave
LEFT JOIN GEN_Linea L ON L.LIN_Clave = P.LIN_Clave
LEFT JOIN GEN_SubLinea S1 ON S1.LIN_Clave = P.LIN_Clave AND S1.SLI_Clave = P.SLI_Clave
LEFT JOIN GEN_SubSubLinea S2 ON S2.LIN_Clave = P.LIN_Clave AND S2.SLI_Clave = P.SLI_Clave AND S2.SSL_Clave = P.SSL_Clave
LEFT JOIN GEN_SubSubSubLinea S3
    ON S3.LIN_Clave = P.LIN_Clave AND S3.SLI_Clave = P.SLI_Clave AND S3.SSL_Clave = P.SSL_Clave AND S3.SSS_Clave = P.SSS_Clave
WHERE E.ALM_Clave > 0 AND E.EXI_AAAAMMProceso < 999999 AND E.EXI_AAAAMMProceso % 100 <> 0;

-- The other entries and exits listing: one row per line with its header, movement type,
-- origin or destination, warehouse and product (line and grouper with their names).
CREATE VIEW INV_VW_ImprimeEntradasSalidas AS
SELECT C.EMP_Clave, C.CES_Fecha, C.FOR_Clave, C.CES_Folio, C.CES_Estatus, C.CES_Observaciones, C.TES_Tipo,
       C.TES_Clave, COALESCE(T.TES_Descripcion, '') AS TES_Descripcion, C.TOD_Clave,
       COALESCE(O.TOD_Descripcion, '') AS TOD_Descripcion, C.ALM_Clave, COALESCE(A.ALM_Nombre, '') AS ALM_Nombre,
       D.DES_Consecutivo, D.PRD_Codigo, COALESCE(P.PRD_Descripcion, '') AS PRD_Descripcion,
       COALESCE(P.LIN_Clave, 0) AS LIN_Clave, COALESCE(L.LIN_Descripcion, '') AS LIN_Descripcion,
       COALESCE(P.AGP_Clave, 0) AS AGP_Clave, COALESCE(G.AGP_Descripcion, '') AS AGP_Descripcion,
       D.DES_Cantidad, D.DES_Costo, D.DES_Importe
FROM INV_CuerpoEntradaSalida C
INNER JOIN INV_DetalleEntradaSalida D
    ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND D.CES_Folio = C.CES_Folio
LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave
LEFT JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave
LEFT JOIN INV_Almacen A ON A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave
LEFT JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo
LEFT JOIN GEN_Linea L ON L.LIN_Clave = P.LIN_Clave
LEFT JOIN GEN_AgrupadorProducto G ON G.AGP_Clave = P.AGP_Clave;
GO

-- =============================================================================================
-- Payables: invoices of payable documents, payment requests of direct orders, official
-- receipts and the paying cash office's payments
-- =============================================================================================

-- One row per invoice of a payable document: CXP_Tipo 1 purchase receipt, 2 official receipt,
-- 3 purchase order with a payment request, and that document's folio (CXP_Folio); EMP_Clave is
-- the receipt's company for kind 1 (two companies' receipts of one folio each keep their own
-- invoices) and 0 for the other kinds, whose documents belong to no company. CXP_Estatus:
-- '' live, 'B' cancelled with its document, 'P' paid (then the payment's journal entry and
-- cheque folio, 99999 for the cash office). CXP_FechaPoliza 1900-01-01: not paid.
-- CXP_RutaXML and CXP_RutaPDF are relative to the company's invoice folder.
CREATE TABLE CXP_DetalleFacturas (
    CXP_Id SERIAL PRIMARY KEY,
    EMP_Clave INTEGER NOT NULL DEFAULT 0,
    CXP_Tipo SMALLINT NOT NULL CHECK (CXP_Tipo IN (1, 2, 3)),
    CXP_Folio INTEGER NOT NULL,
    CXP_Factura VARCHAR(40) NOT NULL DEFAULT '',
    CXP_FechaFac TIMESTAMP,
    CXP_FechaVen TIMESTAMP,
    CXP_PorcIVA VARCHAR(10) NOT NULL DEFAULT '',
    CXP_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    CXP_ClaveDirectorio INTEGER NOT NULL DEFAULT 0,
    CXP_Pagado SMALLINT NOT NULL DEFAULT 0,
    CXP_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CXP_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CXP_FechaPoliza TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    CXP_UUID VARCHAR(36) NOT NULL DEFAULT '',
    CXP_RetISR NUMERIC(18,4) NOT NULL DEFAULT 0,
    CXP_RutaXML VARCHAR(255) NOT NULL DEFAULT '',
    CXP_RutaPDF VARCHAR(255) NOT NULL DEFAULT '',
    CXP_Moneda VARCHAR(10) NOT NULL DEFAULT 'MXN',
    CXP_TipoCambio NUMERIC(18,4) NOT NULL DEFAULT 1,
    CXP_RFC VARCHAR(15) NOT NULL DEFAULT '',
    CXP_TotalCFDI NUMERIC(18,4) NOT NULL DEFAULT 0,
    CXP_FolioCheque INTEGER NOT NULL DEFAULT 0,
    CXP_Estatus VARCHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX IX_CXP_DetalleFacturas_Documento ON CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio);
CREATE INDEX IX_CXP_DetalleFacturas_UUID ON CXP_DetalleFacturas (CXP_UUID);
-- The unpaid invoices of an owner kind (the balances and their ageing).
CREATE INDEX IX_CXP_DetalleFacturas_Pagado ON CXP_DetalleFacturas (CXP_Pagado, CXP_Tipo, CXP_Folio);

-- The payment request of a purchase order delivered straight to a department (one row per
-- order; the row's existence is the mark). SPA_Factura: the invoice typed in simple mode.
CREATE TABLE COM_OrdenCompraSolPago (
    SPA_FolioOC INTEGER NOT NULL PRIMARY KEY
        REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    SPA_Fecha TIMESTAMP NOT NULL,
    SPA_Factura VARCHAR(20) NOT NULL DEFAULT ''
);

-- One row per official receipt (an expense without purchase order). SPA_Estatus: ''
-- committed, 'A' exercised (journal entry SPA_TipoPol / SPA_Poliza of SPA_FechaEjercido), 'B'
-- cancelled. SPA_Tipo: the receipt type, 1 to 9. SPA_Referencia holds the number
-- SPA_ReferenciaAlt holds (0 when none). SPA_Comprometido: 1 while the receipt holds its lines'
-- amounts in the two commitment tables (saved committed; its cancellation takes them back).
CREATE TABLE COM_CorviReciboSolicPago (
    SPA_Folio INTEGER NOT NULL PRIMARY KEY,
    SPA_ReferenciaAlt VARCHAR(20) NOT NULL DEFAULT '',
    SPA_Referencia INTEGER NOT NULL DEFAULT 0,
    SPA_UnidadResp VARCHAR(100) NOT NULL DEFAULT '',
    SPA_Concepto VARCHAR(255) NOT NULL DEFAULT '',
    SPA_Nombre VARCHAR(100) NOT NULL DEFAULT '',
    SPA_Beneficiario VARCHAR(100) NOT NULL DEFAULT '',
    SPA_FechaComprometido TIMESTAMP,
    SPA_Tipo SMALLINT NOT NULL DEFAULT 1,
    SPA_CuentaProv VARCHAR(50) NOT NULL DEFAULT '',
    SPA_CuentaXComprobar VARCHAR(50) NOT NULL DEFAULT '',
    SPA_CuentaIVA VARCHAR(50) NOT NULL DEFAULT '',
    SPA_ImporteIVA NUMERIC(18,2) NOT NULL DEFAULT 0,
    SPA_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    SPA_Poliza VARCHAR(10) NOT NULL DEFAULT '',
    SPA_TipoPol VARCHAR(5) NOT NULL DEFAULT '',
    SPA_FechaEjercido TIMESTAMP,
    SPA_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SPA_Comprometido SMALLINT NOT NULL DEFAULT 0
);

-- One row per budget line of an official receipt, in capture order (SPD_Id): account, cost
-- centre, budget item, goal and activity, the budget figures shown at capture and the line's
-- amount.
CREATE TABLE COM_CorviReciboSolicPagoD (
    SPD_Id SERIAL PRIMARY KEY,
    SPA_Folio INTEGER NOT NULL REFERENCES COM_CorviReciboSolicPago (SPA_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    SPD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SPD_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    SPD_Partida VARCHAR(20) NOT NULL DEFAULT '',
    SPD_Meta INTEGER NOT NULL DEFAULT 0,
    SPD_Actividad INTEGER NOT NULL DEFAULT 0,
    SPD_AsignadoAnual NUMERIC(18,2) NOT NULL DEFAULT 0,
    SPD_Ejercido NUMERIC(18,2) NOT NULL DEFAULT 0,
    SPD_Comprometido NUMERIC(18,2) NOT NULL DEFAULT 0,
    SPD_ImporteActual NUMERIC(18,2) NOT NULL DEFAULT 0,
    SPD_Saldo NUMERIC(18,2) NOT NULL DEFAULT 0
);
CREATE INDEX IX_COM_CorviReciboSolicPagoD_Folio ON COM_CorviReciboSolicPagoD (SPA_Folio);

-- One row per withholding or deduction of an official receipt of type 3 or 5, in capture order
-- (SPR_Id): the account it goes to and the amount withheld from the payee.
CREATE TABLE COM_CorviReciboSolicPagoRet (
    SPR_Id SERIAL PRIMARY KEY,
    SPA_Folio INTEGER NOT NULL REFERENCES COM_CorviReciboSolicPago (SPA_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    SPA_CuentaRet VARCHAR(50) NOT NULL DEFAULT '',
    SPA_Importe NUMERIC(18,2) NOT NULL DEFAULT 0
);
CREATE INDEX IX_COM_CorviReciboSolicPagoRet_Folio ON COM_CorviReciboSolicPagoRet (SPA_Folio);

-- The invoice log: one row per supplier invoice as it arrives, the supplier and the invoice's
-- series and folio its key. BF_Estatus: 'R' received, 'F' being signed, 'O' official, 'E' sent,
-- 'C' cancelled. BF_OrdenCompra: the purchase order it belongs to, Null when none.
CREATE TABLE COM_BitacoraFacturas (
    BF_Fecha TIMESTAMP NOT NULL,
    BF_Proveedor INTEGER NOT NULL REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    BF_FolioFac VARCHAR(20) NOT NULL,
    BF_FechaFac TIMESTAMP,
    BF_TotalFac NUMERIC(18,2) NOT NULL DEFAULT 0,
    BF_Observaciones VARCHAR(255) NOT NULL DEFAULT '',
    BF_Estatus VARCHAR(1) NOT NULL DEFAULT 'R' CHECK (BF_Estatus IN ('R', 'F', 'O', 'E', 'C')),
    BF_OrdenCompra INTEGER REFERENCES COM_OrdenCOMPRA (SMSC_FolioORC) DEFERRABLE INITIALLY IMMEDIATE,
    PRIMARY KEY (BF_Proveedor, BF_FolioFac)
);

-- One row per document paid by the paying cash office on a day: CPD_TipoDoc 1 purchase order,
-- 2 official receipt, 3 and 4 the same of an earlier year (CPD_Anio; 0 otherwise).
-- CPD_Estatus: '' paid, 'C' cancelled.
CREATE TABLE CXP_CajaPagadoraPagoDet (
    CPD_Fecha TIMESTAMP NOT NULL,
    CPD_TipoDoc SMALLINT NOT NULL,
    CPD_Anio INTEGER NOT NULL DEFAULT 0,
    CPD_FolioDoc INTEGER NOT NULL,
    CPD_Beneficiario VARCHAR(100) NOT NULL DEFAULT '',
    CPD_CtaProveedor VARCHAR(50) NOT NULL DEFAULT '',
    CPD_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CPD_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    CPD_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (CPD_Fecha, CPD_TipoDoc, CPD_Anio, CPD_FolioDoc)
);

-- The payment channels name a payable document by its kind (1 purchase order, 2 official
-- receipt, 3 and 4 the same of an earlier year), its year (0 for kinds 1 and 2) and its reference
-- (the folio text typed, with "-" and the partial delivery where there is one); each detail row
-- also keeps the document's own folio. A channel's rows are live while their header is not 'B'.

-- One row per cheque or transfer. CHE_Estatus: 'G' generated, 'C' handed to the cashier, 'E'
-- delivered to the supplier, 'B' cancelled. CHE_NoCheque: the bank's cheque number, or its
-- transfer number when the transfer counter was used (CHE_Transferencia; a company that pays at
-- the cheque moment marks every cheque a transfer while it takes the cheque counter).
CREATE TABLE CXP_Cheques (
    CHE_Folio INTEGER NOT NULL PRIMARY KEY,
    CHE_Fecha TIMESTAMP NOT NULL,
    CHE_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CHE_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CHE_CtaBanco VARCHAR(50) NOT NULL DEFAULT '',
    CHE_NoCheque INTEGER NOT NULL DEFAULT 0,
    CHE_CtaProveedor VARCHAR(50) NOT NULL DEFAULT '',
    CHE_Concepto VARCHAR(1000) NOT NULL DEFAULT '',
    CHE_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CHE_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CHE_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (CHE_Estatus IN ('G', 'C', 'E', 'B')),
    CHE_Transferencia SMALLINT NOT NULL DEFAULT 0,
    CHE_ParaAbono SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_CXP_Cheques_Banco ON CXP_Cheques (CHE_CtaBanco, CHE_NoCheque);

-- One row per document a cheque pays.
CREATE TABLE CXP_ChequesDet (
    CHD_Folio INTEGER NOT NULL REFERENCES CXP_Cheques (CHE_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CHD_Tipo SMALLINT NOT NULL,
    CHD_Anio INTEGER NOT NULL DEFAULT 0,
    CHD_Referencia VARCHAR(20) NOT NULL,
    CHD_FolioDoc INTEGER NOT NULL DEFAULT 0,
    CHD_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    CHD_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia)
);
CREATE INDEX IX_CXP_ChequesDet_Documento ON CXP_ChequesDet (CHD_Tipo, CHD_Anio, CHD_Referencia);

-- The numbered lists of generated cheques handed to the cashier: one row per cheque of a list.
-- CHC_Estatus: '' at the cashier, 'E' delivered to the supplier, 'B' the list was cancelled (all
-- of its rows). The cheque's entry, date, payee and amount are copied from CXP_Cheques.
CREATE TABLE CXP_ChequesEntCaja (
    CHC_Folio INTEGER NOT NULL,
    CHC_Fecha TIMESTAMP NOT NULL,
    CHC_FolioCheque INTEGER NOT NULL REFERENCES CXP_Cheques (CHE_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CHC_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CHC_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CHC_FechaPoliza TIMESTAMP,
    CHC_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CHC_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    CHC_Estatus VARCHAR(1) NOT NULL DEFAULT '' CHECK (CHC_Estatus IN ('', 'E', 'B')),
    PRIMARY KEY (CHC_Folio, CHC_FolioCheque)
);
CREATE INDEX IX_CXP_ChequesEntCaja_Cheque ON CXP_ChequesEntCaja (CHC_FolioCheque, CHC_Estatus);

-- The cheques delivered to the suppliers, by day: the rows of one day form its list, replaced as
-- a whole each time the day is saved. CHP_Estatus is always ''.
CREATE TABLE CXP_ChequesEntProv (
    CHP_Fecha TIMESTAMP NOT NULL,
    CHP_FolioCheque INTEGER NOT NULL REFERENCES CXP_Cheques (CHE_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CHP_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CHP_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CHP_FechaPoliza TIMESTAMP,
    CHP_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CHP_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    CHP_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (CHP_Fecha, CHP_FolioCheque)
);
CREATE INDEX IX_CXP_ChequesEntProv_Cheque ON CXP_ChequesEntProv (CHP_FolioCheque);

-- One row per dispatch of documents to the paying cash office. CAJ_Estatus: 'G' sent, 'P' some
-- document paid (it can no longer be cancelled), 'B' cancelled.
CREATE TABLE CXP_CajaPagadora (
    CAJ_Folio INTEGER NOT NULL PRIMARY KEY,
    CAJ_Fecha TIMESTAMP NOT NULL,
    CAJ_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (CAJ_Estatus IN ('G', 'P', 'B'))
);

-- One row per document of a dispatch. CJD_Estatus: 'G' waiting, 'P' paid by the cash office.
CREATE TABLE CXP_CajaPagadoraDet (
    CJD_Folio INTEGER NOT NULL REFERENCES CXP_CajaPagadora (CAJ_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CJD_TipoDoc SMALLINT NOT NULL,
    CJD_Anio INTEGER NOT NULL DEFAULT 0,
    CJD_Referencia VARCHAR(20) NOT NULL,
    CJD_FolioDoc INTEGER NOT NULL DEFAULT 0,
    CJD_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CJD_CtaProveedor VARCHAR(50) NOT NULL DEFAULT '',
    CJD_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CJD_Estatus VARCHAR(1) NOT NULL DEFAULT 'G',
    PRIMARY KEY (CJD_Folio, CJD_TipoDoc, CJD_Anio, CJD_Referencia)
);
CREATE INDEX IX_CXP_CajaPagadoraDet_Documento ON CXP_CajaPagadoraDet (CJD_TipoDoc, CJD_Anio, CJD_Referencia);

-- One row per productive chain (a list a supplier factors with a financial institution).
-- CAP_Estatus: 'G' live, 'B' cancelled.
CREATE TABLE CXP_CadenaProductiva (
    CAP_Folio INTEGER NOT NULL PRIMARY KEY,
    CAP_Fecha TIMESTAMP NOT NULL,
    CAP_FechaVence TIMESTAMP,
    CAP_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (CAP_Estatus IN ('G', 'B'))
);

-- One row per document of a chain. CPD_Estatus: 'G' listed, 'P' paid by a chain payment.
CREATE TABLE CXP_CadenaProductivaDet (
    CPD_Folio INTEGER NOT NULL REFERENCES CXP_CadenaProductiva (CAP_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CPD_TipoDoc SMALLINT NOT NULL,
    CPD_Anio INTEGER NOT NULL DEFAULT 0,
    CPD_Referencia VARCHAR(20) NOT NULL,
    CPD_FolioDoc INTEGER NOT NULL DEFAULT 0,
    CPD_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CPD_CtaProveedor VARCHAR(50) NOT NULL DEFAULT '',
    CPD_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CPD_Estatus VARCHAR(1) NOT NULL DEFAULT 'G',
    PRIMARY KEY (CPD_Folio, CPD_TipoDoc, CPD_Anio, CPD_Referencia)
);
CREATE INDEX IX_CXP_CadenaProductivaDet_Documento ON CXP_CadenaProductivaDet (CPD_TipoDoc, CPD_Anio, CPD_Referencia);

-- One row per day the paying cash office paid documents (their rows: CXP_CajaPagadoraPagoDet).
-- CJP_Estatus: '' waiting for its replenishment, 'P' replenished by the entry CJP_TipoPoliza /
-- CJP_NoPoliza of CJP_FechaPoliza from the cash office's account CJP_CtaCaja.
CREATE TABLE CXP_CajaPagadoraPago (
    CJP_Fecha TIMESTAMP NOT NULL PRIMARY KEY,
    CJP_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CJP_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CJP_FechaPoliza TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    CJP_CtaCaja VARCHAR(50) NOT NULL DEFAULT '',
    CJP_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CJP_Estatus VARCHAR(1) NOT NULL DEFAULT ''
);

-- One row per replenishment of the paying cash office by cheque or transfer; its days in
-- CXP_CajaPagadoraReposicionDet. CPR_Estatus: 'G' generated, 'B' cancelled.
CREATE TABLE CXP_CajaPagadoraReposicion (
    CPR_Folio INTEGER NOT NULL PRIMARY KEY,
    CPR_Fecha TIMESTAMP NOT NULL,
    CPR_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CPR_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CPR_CtaBanco VARCHAR(50) NOT NULL DEFAULT '',
    CPR_NoCheque INTEGER NOT NULL DEFAULT 0,
    CPR_CtaCajaPagadora VARCHAR(50) NOT NULL DEFAULT '',
    CPR_Concepto VARCHAR(1000) NOT NULL DEFAULT '',
    CPR_Beneficiario VARCHAR(300) NOT NULL DEFAULT '',
    CPR_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CPR_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (CPR_Estatus IN ('G', 'B')),
    CPR_Transferencia SMALLINT NOT NULL DEFAULT 0,
    CPR_ParaAbono SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_CXP_CajaPagadoraReposicion_Banco ON CXP_CajaPagadoraReposicion (CPR_CtaBanco, CPR_NoCheque);

CREATE TABLE CXP_CajaPagadoraReposicionDet (
    CPRD_Folio INTEGER NOT NULL REFERENCES CXP_CajaPagadoraReposicion (CPR_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CPRD_Fecha TIMESTAMP NOT NULL,
    CPRD_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (CPRD_Folio, CPRD_Fecha)
);

-- One row per payment of documents of live productive chains; its documents in
-- CXP_CadenaProductivaPagoDet. CPP_Estatus: 'G' generated, 'B' cancelled.
CREATE TABLE CXP_CadenaProductivaPago (
    CPP_Folio INTEGER NOT NULL PRIMARY KEY,
    CPP_Fecha TIMESTAMP NOT NULL,
    CPP_FechaVen TIMESTAMP,
    CPP_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    CPP_NoPoliza INTEGER NOT NULL DEFAULT 0,
    CPP_CtaBanco VARCHAR(50) NOT NULL DEFAULT '',
    CPP_Concepto VARCHAR(1000) NOT NULL DEFAULT '',
    CPP_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    CPP_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (CPP_Estatus IN ('G', 'B'))
);

CREATE TABLE CXP_CadenaProductivaPagoDet (
    CPPD_Folio INTEGER NOT NULL REFERENCES CXP_CadenaProductivaPago (CPP_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CPPD_Tipo SMALLINT NOT NULL,
    CPPD_Anio INTEGER NOT NULL DEFAULT 0,
    CPPD_Referencia VARCHAR(20) NOT NULL,
    CPPD_FolioDoc INTEGER NOT NULL DEFAULT 0,
    CPPD_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    CPPD_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (CPPD_Folio, CPPD_Tipo, CPPD_Anio, CPPD_Referencia)
);
CREATE INDEX IX_CXP_CadenaProductivaPagoDet_Documento ON CXP_CadenaProductivaPagoDet (CPPD_Tipo, CPPD_Anio, CPPD_Referencia);

-- The purchase orders (PAG_Tipo 1) and official receipts (2) recorded as paid on a day, the
-- document's own folio and the reference typed; a save replaces the day's rows. PAG_Cancelado:
-- 1 once the payment was undone (the mark no longer counts).
CREATE TABLE COM_PagoDocumentos (
    PAG_Fecha TIMESTAMP NOT NULL,
    PAG_Tipo SMALLINT NOT NULL,
    PAG_Folio INTEGER NOT NULL,
    PAG_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    PAG_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    PAG_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    PAG_Cancelado SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (PAG_Fecha, PAG_Tipo, PAG_Folio)
);
-- A document is marked paid on one day only while its mark stands (two workstations cannot both
-- mark it).
CREATE UNIQUE INDEX UX_COM_PagoDocumentos_Vigente ON COM_PagoDocumentos (PAG_Tipo, PAG_Folio) WHERE PAG_Cancelado = 0;

-- The same record for the documents marked exercised on a day.
CREATE TABLE COM_EjercidoDocumentos (
    EJE_Fecha TIMESTAMP NOT NULL,
    EJE_Tipo SMALLINT NOT NULL,
    EJE_Folio INTEGER NOT NULL,
    EJE_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    EJE_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    EJE_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    EJE_Cancelado SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (EJE_Fecha, EJE_Tipo, EJE_Folio)
);
CREATE UNIQUE INDEX UX_COM_EjercidoDocumentos_Vigente ON COM_EjercidoDocumentos (EJE_Tipo, EJE_Folio) WHERE EJE_Cancelado = 0;

-- The marks withdrawn on a day (the exercised ones and the paid ones of a cancelled cheque): each
-- row sets the cancelled flag of the mark of its kind and folio. A document is withdrawn on one
-- day only.
CREATE TABLE COM_EjercidoDocumentosCancela (
    CAN_Fecha TIMESTAMP NOT NULL,
    CAN_Tipo SMALLINT NOT NULL,
    CAN_Folio INTEGER NOT NULL,
    CAN_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    CAN_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    CAN_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (CAN_Fecha, CAN_Tipo, CAN_Folio)
);
CREATE UNIQUE INDEX UX_COM_EjercidoDocumentosCancela_Documento ON COM_EjercidoDocumentosCancela (CAN_Tipo, CAN_Folio);

CREATE TABLE COM_PagoDocumentosCancela (
    CAN_Fecha TIMESTAMP NOT NULL,
    CAN_Tipo SMALLINT NOT NULL,
    CAN_Folio INTEGER NOT NULL,
    CAN_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    CAN_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    CAN_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    PRIMARY KEY (CAN_Fecha, CAN_Tipo, CAN_Folio)
);
CREATE UNIQUE INDEX UX_COM_PagoDocumentosCancela_Documento ON COM_PagoDocumentosCancela (CAN_Tipo, CAN_Folio);
GO

-- =============================================================================================
-- Budget: goals and activities per cost centre, programs, sub-programs and works
-- =============================================================================================

-- The documents of earlier years still to be paid, carried over into this database: purchase
-- orders (payable kind 3, "OC Ant.") with their lines and partial deliveries, and official
-- receipts (kind 4, "RO Ant.") with their lines and withholdings.
CREATE TABLE CXP_ADEFASOrdenes (
    OCE_Anio INTEGER NOT NULL,
    OCE_Folio INTEGER NOT NULL,
    OCE_ProvNombre VARCHAR(300) NOT NULL DEFAULT '',
    OCE_CtaProv VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (OCE_Anio, OCE_Folio)
);

CREATE TABLE CXP_ADEFASOrdenesD (
    OCD_Id SERIAL PRIMARY KEY,
    OCD_Anio INTEGER NOT NULL,
    OCD_Folio INTEGER NOT NULL,
    OCD_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    FOREIGN KEY (OCD_Anio, OCD_Folio) REFERENCES CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_CXP_ADEFASOrdenesD_Orden ON CXP_ADEFASOrdenesD (OCD_Anio, OCD_Folio);

-- OCP_Entrada: the folio of the receipt of that delivery (its invoices: FAC_TipoDoc 3).
CREATE TABLE CXP_ADEFASOrdenesParcialidades (
    OCP_Anio INTEGER NOT NULL,
    OCP_Folio INTEGER NOT NULL,
    OCP_Parcialidad INTEGER NOT NULL,
    OCP_Entrada INTEGER NOT NULL DEFAULT 0,
    OCP_ProvNombre VARCHAR(300) NOT NULL DEFAULT '',
    OCP_CtaProv VARCHAR(50) NOT NULL DEFAULT '',
    OCP_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (OCP_Anio, OCP_Folio, OCP_Parcialidad)
);

CREATE TABLE CXP_ADEFASRecibos (
    ROE_Anio INTEGER NOT NULL,
    ROE_Folio INTEGER NOT NULL,
    ROE_Nombre VARCHAR(300) NOT NULL DEFAULT '',
    ROE_Referencia VARCHAR(20) NOT NULL DEFAULT '',
    ROE_CtaProv VARCHAR(50) NOT NULL DEFAULT '',
    ROE_ImporteIVA NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (ROE_Anio, ROE_Folio)
);
CREATE INDEX IX_CXP_ADEFASRecibos_Referencia ON CXP_ADEFASRecibos (ROE_Anio, ROE_Referencia);

CREATE TABLE CXP_ADEFASRecibosD (
    ROD_Id SERIAL PRIMARY KEY,
    ROD_Anio INTEGER NOT NULL,
    ROD_Folio INTEGER NOT NULL,
    ROD_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    FOREIGN KEY (ROD_Anio, ROD_Folio) REFERENCES CXP_ADEFASRecibos (ROE_Anio, ROE_Folio) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_CXP_ADEFASRecibosD_Recibo ON CXP_ADEFASRecibosD (ROD_Anio, ROD_Folio);

CREATE TABLE CXP_ADEFASRecibosRet (
    ROR_Id SERIAL PRIMARY KEY,
    ROR_Anio INTEGER NOT NULL,
    ROR_Folio INTEGER NOT NULL,
    ROR_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    FOREIGN KEY (ROR_Anio, ROR_Folio) REFERENCES CXP_ADEFASRecibos (ROE_Anio, ROE_Folio) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_CXP_ADEFASRecibosRet_Recibo ON CXP_ADEFASRecibosRet (ROR_Anio, ROR_Folio);

-- The invoices of earlier-year documents: FAC_TipoDoc 1 purchase order, 2 official receipt, 3 the
-- receipt of a partial delivery (FAC_FolioDoc its folio). Paid marks as in CXP_DetalleFacturas:
-- FAC_Estatus '' open, 'P' paid by the entry and the paying folio; FAC_FechaPoliza 1900-01-01 not
-- paid.
CREATE TABLE CXP_ADEFASDetalleFacturas (
    FAC_Id SERIAL PRIMARY KEY,
    FAC_TipoDoc SMALLINT NOT NULL CHECK (FAC_TipoDoc IN (1, 2, 3)),
    FAC_Anio INTEGER NOT NULL,
    FAC_FolioDoc INTEGER NOT NULL,
    FAC_Factura VARCHAR(40) NOT NULL DEFAULT '',
    FAC_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    FAC_Pagado SMALLINT NOT NULL DEFAULT 0,
    FAC_NoPoliza INTEGER NOT NULL DEFAULT 0,
    FAC_TipoPoliza VARCHAR(5) NOT NULL DEFAULT '',
    FAC_FechaPoliza TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    FAC_FolioCheque INTEGER NOT NULL DEFAULT 0,
    FAC_Estatus VARCHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX IX_CXP_ADEFASDetalleFacturas_Documento ON CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc);

-- Where a company's debts of an earlier year come from: the company database of that year (its
-- folder or PostgreSQL server as in the companies file, the user, the password in at-sign form,
-- the database's name). One row per company.
CREATE TABLE CXP_ADEFASConfiguracion (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY,
    ADC_Anio INTEGER NOT NULL DEFAULT 0,
    ADC_Servidor VARCHAR(255) NOT NULL DEFAULT '',
    ADC_Usuario VARCHAR(100) NOT NULL DEFAULT '',
    ADC_Password VARCHAR(255) NOT NULL DEFAULT '',
    ADC_BaseDatos VARCHAR(100) NOT NULL DEFAULT ''
);

-- The account a supplier's earlier-year documents are carried over with (OCE_CtaProv,
-- ROE_CtaProv) in place of its own.
CREATE TABLE CXP_ADEFASCuentas (
    ADC_CtaProveedor VARCHAR(50) NOT NULL PRIMARY KEY,
    ADC_CtaADEFAS VARCHAR(50) NOT NULL
);

-- On the database the documents were carried over from: one row per document carried over
-- (TRA_TipoDoc 1 purchase order, 2 official receipt), into the database TRA_Destino names. 'P'
-- while the copies there are not committed yet (under the session's token TRA_Sesion), 'T' once
-- they are; a document with a row is never carried over again.
CREATE TABLE CXP_ADEFASTraspasos (
    TRA_TipoDoc SMALLINT NOT NULL CHECK (TRA_TipoDoc IN (1, 2)),
    TRA_Anio INTEGER NOT NULL,
    TRA_Folio INTEGER NOT NULL,
    TRA_Destino VARCHAR(255) NOT NULL DEFAULT '',
    TRA_Estatus VARCHAR(1) NOT NULL DEFAULT 'P' CHECK (TRA_Estatus IN ('P', 'T')),
    TRA_Sesion VARCHAR(64) NOT NULL DEFAULT '',
    TRA_Fecha TIMESTAMP,
    PRIMARY KEY (TRA_TipoDoc, TRA_Anio, TRA_Folio)
);

-- One row per goal of a cost centre (its first segment), with the progress captured for each
-- quarter (0: not captured).
CREATE TABLE PPT_Metas (
    MET_CCostos VARCHAR(20) NOT NULL,
    MET_Clave INTEGER NOT NULL,
    MET_Descripcion VARCHAR(255) NOT NULL DEFAULT '',
    MET_AvanceTrim1 NUMERIC(18,2) NOT NULL DEFAULT 0,
    MET_AvanceTrim2 NUMERIC(18,2) NOT NULL DEFAULT 0,
    MET_AvanceTrim3 NUMERIC(18,2) NOT NULL DEFAULT 0,
    MET_AvanceTrim4 NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (MET_CCostos, MET_Clave)
);

-- One row per activity of a goal, with its own progress per quarter as the goals have.
CREATE TABLE PPT_Actividades (
    ACT_CCostos VARCHAR(20) NOT NULL,
    ACT_Meta INTEGER NOT NULL,
    ACT_Clave INTEGER NOT NULL,
    ACT_Descripcion VARCHAR(255) NOT NULL DEFAULT '',
    ACT_Unidad VARCHAR(30) NOT NULL DEFAULT '',
    ACT_AvanceTrim1 NUMERIC(18,2) NOT NULL DEFAULT 0,
    ACT_AvanceTrim2 NUMERIC(18,2) NOT NULL DEFAULT 0,
    ACT_AvanceTrim3 NUMERIC(18,2) NOT NULL DEFAULT 0,
    ACT_AvanceTrim4 NUMERIC(18,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (ACT_CCostos, ACT_Meta, ACT_Clave),
    FOREIGN KEY (ACT_CCostos, ACT_Meta) REFERENCES PPT_Metas (MET_CCostos, MET_Clave) DEFERRABLE INITIALLY IMMEDIATE
);

-- One row per budget program.
CREATE TABLE GEN_Programa (
    PRG_Clave INTEGER NOT NULL PRIMARY KEY,
    PRG_Descripcion VARCHAR(100) NOT NULL DEFAULT ''
);

-- One row per sub-program of a program; SPRG_CCosto is the two-digit cost-centre code that
-- ties departments to it.
CREATE TABLE GEN_SubPrograma (
    PRG_Clave INTEGER NOT NULL REFERENCES GEN_Programa (PRG_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SPRG_Clave INTEGER NOT NULL,
    SPRG_Descripcion VARCHAR(100) NOT NULL DEFAULT '',
    SPRG_CCosto VARCHAR(10) NOT NULL DEFAULT '',
    PRIMARY KEY (PRG_Clave, SPRG_Clave)
);

-- One row per work of a sub-program, kept with the programs in their catalog.
CREATE TABLE GEN_Obra (
    PRG_Clave INTEGER NOT NULL,
    SPRG_Clave INTEGER NOT NULL,
    OBR_Clave INTEGER NOT NULL,
    OBR_Descripcion VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (PRG_Clave, SPRG_Clave, OBR_Clave),
    FOREIGN KEY (PRG_Clave, SPRG_Clave) REFERENCES GEN_SubPrograma (PRG_Clave, SPRG_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
GO

-- =============================================================================================
-- Contracts: supplier contracts with the requests they cover, their amounts per cost centre and
-- their products; the road board's works let by contract, their investment types and funds, and
-- the heading data of its expense report
-- =============================================================================================

-- One row per supplier contract, keyed by the number the clerk gives it (up to 8 digits):
-- CON_Tipo 0 by amount (per cost centre), 1 by product. CON_FechaLib is the release date the
-- clerk types, only kept and shown (1900-01-01 when none).
CREATE TABLE COM_Contratos (
    CON_Folio INTEGER NOT NULL PRIMARY KEY,
    CON_Tipo SMALLINT NOT NULL DEFAULT 0,
    CON_Proveedor INTEGER NOT NULL REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    CON_Fecha TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    CON_Observaciones VARCHAR(255) NOT NULL DEFAULT '',
    CON_FechaLib TIMESTAMP DEFAULT '1900-01-01 00:00:00'
);

-- One row per material and service request a contract covers, numbered 1, 2, ... in the order
-- the contract lists them, with the request's date and observations as they were then.
CREATE TABLE COM_ContratosDet (
    COD_Folio INTEGER NOT NULL REFERENCES COM_Contratos (CON_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    COD_FolioSMS INTEGER NOT NULL REFERENCES COM_SolicMaterialC (SMSC_Consecutivo) DEFERRABLE INITIALLY IMMEDIATE,
    COD_Renglon INTEGER NOT NULL DEFAULT 0,
    COD_FechaSMS TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    COD_Observaciones VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (COD_Folio, COD_FolioSMS)
);
CREATE INDEX IX_COM_ContratosDet_Solicitud ON COM_ContratosDet (COD_FolioSMS);

-- The amount a contract by amount assigns to a cost centre (the code as the requests carry it).
CREATE TABLE COM_ContratosCC (
    CCC_Folio INTEGER NOT NULL REFERENCES COM_Contratos (CON_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    CCC_CentroCostos VARCHAR(50) NOT NULL,
    CCC_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    CCC_Renglon INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (CCC_Folio, CCC_CentroCostos)
);

-- The products of a contract by product with their agreed brand, delivery time and unit price,
-- the quantity the covered requests ask and what it comes to. Description, unit and brand are
-- stored with every "," written as "^".
CREATE TABLE COM_ContratosProd (
    COP_Folio INTEGER NOT NULL REFERENCES COM_Contratos (CON_Folio) DEFERRABLE INITIALLY IMMEDIATE,
    COP_Producto VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    COP_Marca VARCHAR(50) NOT NULL DEFAULT '',
    COP_TiempoENT INTEGER NOT NULL DEFAULT 0,
    COP_PrecioUnitario NUMERIC(18,4) NOT NULL DEFAULT 0,
    COP_Renglon INTEGER NOT NULL DEFAULT 0,
    COP_DescripcionP VARCHAR(500) NOT NULL DEFAULT '',
    COP_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    COP_UnidadM VARCHAR(30) NOT NULL DEFAULT '',
    COP_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    COP_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    COP_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (COP_Folio, COP_Producto)
);

-- The road board's works let by contract. One row registers a contract (OBR_FolioInterno 0,
-- kind 'ALTA', its amount in OBR_Importe); every later event of the contract is a further row
-- of its folio, numbered 1, 2, ... whatever its kind: 'RE' reprogramming (a new execution
-- period), 'RA' and 'RR' reprogramming with enlargement or reduction, 'AM' enlargement, 'RD'
-- reduction, 'PG' advance or estimate payment (amounts in OBR_ImporteMOV, always positive).
-- Rows are never deleted: a cancellation sets OBR_Estatus 'B'. A payment counts as exercised
-- once its payment-order number (OBR_NoOrdendePago) is set. A contract number is unique among
-- the active contract rows; a cancelled contract's number may be registered again.
-- Accounts and cost centres are in their text form (segments joined by one blank); the
-- residence and the program are cost-centre levels 1 and 2. "No date" is 1900-01-01.
CREATE TABLE COM_Corvi_ControldeObra (
    OBR_Folio INTEGER NOT NULL CHECK (OBR_Folio > 0),
    OBR_FolioInterno INTEGER NOT NULL CHECK (OBR_FolioInterno >= 0),
    OBR_TipoObra VARCHAR(4) NOT NULL CHECK (OBR_TipoObra IN ('ALTA', 'RE', 'RA', 'RR', 'AM', 'RD', 'PG')),
    OBR_Estatus VARCHAR(1) NOT NULL DEFAULT 'A' CHECK (OBR_Estatus IN ('A', 'B')),
    OBR_Contrato VARCHAR(35) NOT NULL DEFAULT '',
    OBR_Fecha TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    OBR_OficioAutorizacion VARCHAR(30) NOT NULL DEFAULT '',
    OBR_OficioModificatorio VARCHAR(50) NOT NULL DEFAULT '',
    OBR_NumerodeObra VARCHAR(20) NOT NULL DEFAULT '',
    OBR_NombredeObra VARCHAR(100) NOT NULL DEFAULT '',
    OBR_FechadeEjecucionIni TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    OBR_FechadeEjecucionFin TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    OBR_RFCContratista VARCHAR(20) NOT NULL DEFAULT '',
    OBR_Contratista VARCHAR(80) NOT NULL DEFAULT '',
    OBR_Programa VARCHAR(50) NOT NULL DEFAULT '',
    OBR_Fondo VARCHAR(50) NOT NULL DEFAULT '',
    OBR_Origen VARCHAR(50) NOT NULL DEFAULT '',
    OBR_TipoInversion VARCHAR(50) NOT NULL DEFAULT '',
    OBR_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    OBR_CCosto VARCHAR(50) NOT NULL DEFAULT '',
    OBR_CuentaSupervision VARCHAR(50) NOT NULL DEFAULT '',
    OBR_CCostoSupervision VARCHAR(50) NOT NULL DEFAULT '',
    OBR_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    OBR_ImporteMOV NUMERIC(18,2) NOT NULL DEFAULT 0 CHECK (OBR_ImporteMOV >= 0),
    OBR_FechaMov TIMESTAMP DEFAULT '1900-01-01 00:00:00',
    OBR_NoReferencia VARCHAR(30) NOT NULL DEFAULT '',
    OBR_NoOrdendePago VARCHAR(30) NOT NULL DEFAULT '',
    OBR_ConceptoMov VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (OBR_Folio, OBR_FolioInterno)
);
CREATE UNIQUE INDEX UX_COM_Corvi_ControldeObra_Contrato ON COM_Corvi_ControldeObra (OBR_Contrato) WHERE OBR_FolioInterno = 0 AND OBR_Estatus = 'A';
CREATE INDEX IX_COM_Corvi_ControldeObra_Cuenta ON COM_Corvi_ControldeObra (OBR_Cuenta, OBR_CCosto);

-- The investment types of the works and, for each, its funds: the type row (TII_Renglon 0) and
-- one row per fund numbered 1, 2, ... in list order, each repeating the type's description.
-- Contracts keep the chosen descriptions as text; nothing refers to these rows by key.
CREATE TABLE COM_Corvi_TipoInversionFondo (
    TII_Clave INTEGER NOT NULL CHECK (TII_Clave BETWEEN 1 AND 32767),
    TII_Renglon INTEGER NOT NULL CHECK (TII_Renglon >= 0),
    TII_TipoDescripcion VARCHAR(50) NOT NULL DEFAULT '',
    TII_FondoDescripcion VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (TII_Clave, TII_Renglon)
);

-- The heading data of the expense report, one row per account and cost centre ('' when none),
-- as its last run typed them; the investment report reads the released amount (Ministrado).
-- Emptied with the other yearly tables when the database is initialised.
CREATE TABLE COM_CorviDatosRepGastos (
    Cuenta VARCHAR(50) NOT NULL,
    CCostos VARCHAR(50) NOT NULL DEFAULT '',
    Acuerdo VARCHAR(50) NOT NULL DEFAULT '',
    FechaIni TIMESTAMP,
    FechaFin TIMESTAMP,
    TipoInversion VARCHAR(50) NOT NULL DEFAULT '',
    OficioAutorizacion VARCHAR(50) NOT NULL DEFAULT '',
    FechaIniRep TIMESTAMP,
    FechaFinRep TIMESTAMP,
    Ministrado NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (Cuenta, CCostos)
);
GO

-- =============================================================================================
-- Fuel orders: a supplier serves fuel or lubricants to a vehicle and its driver, line by line
-- against products, accounts and goals
-- =============================================================================================

-- One row per fuel order (one company per database), keyed by its folio. OEN_Estatus: 'G'
-- recorded (every save), 'C' cancelled (never saved again). OEN_Tipo, the fuel: 1 GASOLINA,
-- 2 LUB, 3 DIESEL, 4 GAS AUT., 5 GAS BUT.; OEN_Cuenta, the funding: 1 ESTADO, 2 FEDERACION,
-- 4 RECURSOS PROPIOS. OEN_Particular 1: a private vehicle, typed into OEN_VehiculoDesc and
-- OEN_ConductorNom with vehicle and driver 0; otherwise the vehicle is an asset (INV_Activo)
-- and the driver an employee (GEN_Personal). The window writes the directorate, sub-directorate
-- and department keys 0 and names the department in OEN_DepartamentoNombre. The amounts are the
-- order's totals as its lines make them.
CREATE TABLE COM_OrdenEnergeticos (
    OEN_Folio INTEGER NOT NULL PRIMARY KEY CHECK (OEN_Folio > 0),
    OEN_Fecha TIMESTAMP NOT NULL,
    OEN_Direccion INTEGER NOT NULL DEFAULT 0,
    OEN_SubDireccion INTEGER NOT NULL DEFAULT 0,
    OEN_Departamento BIGINT NOT NULL DEFAULT 0,
    OEN_Proveedor INTEGER NOT NULL DEFAULT 0 REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    OEN_Vehiculo INTEGER NOT NULL DEFAULT 0,
    OEN_Conductor INTEGER NOT NULL DEFAULT 0,
    OEN_Observaciones VARCHAR(100) NOT NULL DEFAULT '',
    OEN_SubTotal NUMERIC(18,2) NOT NULL DEFAULT 0,
    OEN_Impuestos NUMERIC(18,2) NOT NULL DEFAULT 0,
    OEN_Total NUMERIC(18,2) NOT NULL DEFAULT 0,
    OEN_Estatus VARCHAR(1) NOT NULL DEFAULT 'G' CHECK (OEN_Estatus IN ('G', 'C')),
    OEN_Observaciones2 VARCHAR(100) NOT NULL DEFAULT '',
    OEN_Observaciones3 VARCHAR(100) NOT NULL DEFAULT '',
    OEN_Tipo SMALLINT NOT NULL DEFAULT 0,
    OEN_Cuenta SMALLINT NOT NULL DEFAULT 0,
    OEN_Particular SMALLINT NOT NULL DEFAULT 0,
    OEN_VehiculoDesc VARCHAR(100) NOT NULL DEFAULT '',
    OEN_ConductorNom VARCHAR(100) NOT NULL DEFAULT '',
    OEN_DepartamentoNombre VARCHAR(100) NOT NULL DEFAULT ''
);

-- One row per line of a fuel order, numbered by its grid row (rows passed over at the save
-- leave gaps). OED_Cuenta and OED_CCostos are "SC" without the accounting link, and the goal
-- and activity 0 when the company keeps no goals. OED_Importe is quantity times price unrounded;
-- OED_Total the line's amount with its tax.
CREATE TABLE COM_OrdenEnergeticosDet (
    OED_Folio INTEGER NOT NULL,
    OED_Renglon INTEGER NOT NULL,
    OED_Producto VARCHAR(24) NOT NULL REFERENCES GEN_Producto (PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE,
    OED_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    OED_Unidad VARCHAR(30) NOT NULL DEFAULT '',
    OED_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    OED_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    OED_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    OED_PrecioUnitario NUMERIC(18,4) NOT NULL DEFAULT 0,
    OED_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    OED_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    OED_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    OED_Meta INTEGER NOT NULL DEFAULT 0,
    OED_Actividad INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (OED_Folio, OED_Renglon),
    FOREIGN KEY (OED_Folio) REFERENCES COM_OrdenEnergeticos (OEN_Folio) DEFERRABLE INITIALLY IMMEDIATE
);
GO

-- =============================================================================================
-- Fixed assets: the asset register with its classifications, groups, sub-groups and locations;
-- the employees who hold assets in custody (and drive the vehicles of fuel orders); custody
-- records and their history; the warehouse, storage and movements of assets. A key left empty
-- on screen is stored as NULL, so that every foreign key below checks only what was typed.
-- =============================================================================================

-- The classifications of assets (active, sold, stolen ...). CLS_Base: the one classification a
-- new asset takes; CLS_Utilizable / CLS_Restaurable: assets of it can be used / restored (never
-- both); CLS_Default: a system row, shown but never edited or deleted. A row that assets carry
-- cannot be deleted (foreign key of INV_Activo).
CREATE TABLE INV_Clasificacion (
    CLS_Clave INTEGER NOT NULL PRIMARY KEY CHECK (CLS_Clave > 0),
    CLS_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    CLS_Base SMALLINT NOT NULL DEFAULT 0,
    CLS_Utilizable SMALLINT NOT NULL DEFAULT 0,
    CLS_Restaurable SMALLINT NOT NULL DEFAULT 0,
    CLS_Default SMALLINT NOT NULL DEFAULT 0,
    CHECK (CLS_Utilizable = 0 OR CLS_Restaurable = 0)
);

-- Where assets stand (a building, a room), with the person in charge of the place.
CREATE TABLE INV_Ubicaciones (
    UBI_Clave INTEGER NOT NULL PRIMARY KEY,
    UBI_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    UBI_Responsable VARCHAR(60) NOT NULL DEFAULT ''
);

-- Asset groups (1 to 9999) and their sub-groups (1 to 9999 within the group). Key 0 is never
-- listed. LIN_Activo / SLI_Activo: "Vigente".
CREATE TABLE GEN_Grupo (
    LIN_Clave SMALLINT NOT NULL PRIMARY KEY,
    LIN_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    LIN_Activo SMALLINT NOT NULL DEFAULT 1
);
CREATE TABLE GEN_SubGrupo (
    LIN_Clave SMALLINT NOT NULL REFERENCES GEN_Grupo (LIN_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    SLI_Clave SMALLINT NOT NULL,
    SLI_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    SLI_Activo SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (LIN_Clave, SLI_Clave)
);

-- One row per employee, keyed 1 and on. CAT_Eliminado 1: discharged ("BAJA"), kept for the
-- custody records that name the employee and left out of the lists; employees are never deleted.
CREATE TABLE GEN_Personal (
    CAT_Clave INTEGER NOT NULL PRIMARY KEY CHECK (CAT_Clave > 0),
    CAT_Nombre VARCHAR(100) NOT NULL DEFAULT '',
    CAT_Eliminado SMALLINT NOT NULL DEFAULT 0
);

-- The directorate and department of each employee (one row per employee). DYD_ClaveDepa is the
-- department key as text padded with zeros to six digits ("000007"); readers compare it with
-- GEN_DirecDepa.DYD_ClaveDepa as whole numbers.
CREATE TABLE GEN_PersonalDpto (
    CAT_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Personal (CAT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    DYD_ClaveDire INTEGER NOT NULL DEFAULT 0,
    DYD_ClaveDepa VARCHAR(6) NOT NULL DEFAULT '000000'
);

-- One row per fixed asset, keyed 1 and on (a new key is the highest + 1, deleted assets
-- included). LIN_Clave and SLI_Clave: its group and sub-group; the fuel orders take as vehicles
-- the live assets of the group the company's settings name (PAR_GrupoVehiculos). ACT_Uso
-- "PERSONAL", "COMPARTIDO" or "COLECTIVO" (the custody windows set it; the asset window writes
-- it empty on a new asset and keeps it on a change). ACT_NResguardo: the custody record that
-- holds it now (NULL or 0 none). ACT_Eliminado 1: deleted (ACT_Fecha is then the day of the
-- deletion) or withdrawn to storage. ACT_Cuenta: the account in the code form of the accounting
-- link (free text without it). ACT_Vigencia: the warranty's end, 1900-01-01 when none.
-- ACT_Imagen: the picture's bytes, ACT_ExtensionImagen its file extension (NULL without a
-- picture). CLS_Clave: the classification; ACT_Ubicacion the location; ACT_Unidad the unit of
-- measure; DYD_ClaveD and CAT_Departamento the directorate and department the asset belongs to.
CREATE TABLE INV_Activo (
    ACT_Clave INTEGER NOT NULL PRIMARY KEY CHECK (ACT_Clave > 0),
    ACT_Inventario VARCHAR(15) DEFAULT '',
    ACT_Descripcion VARCHAR(80) NOT NULL DEFAULT '',
    ACT_Fecha TIMESTAMP,
    ACT_Uso VARCHAR(20) DEFAULT '',
    LIN_Clave SMALLINT,
    SLI_Clave SMALLINT,
    ACT_Tipo VARCHAR(30),
    ACT_Marca VARCHAR(30),
    ACT_Modelo VARCHAR(30),
    ACT_Serie VARCHAR(30),
    ACT_NResguardo INTEGER,
    ACT_Conjunto SMALLINT NOT NULL DEFAULT 0,
    ACT_Cantidad INTEGER NOT NULL DEFAULT 0,
    ACT_Observacion VARCHAR(1000) DEFAULT '',
    ACT_Importe NUMERIC(18,2) NOT NULL DEFAULT 0,
    ACT_Cuenta VARCHAR(50) DEFAULT '',
    ACT_Eliminado SMALLINT NOT NULL DEFAULT 0,
    ACT_Proveedor INTEGER REFERENCES GEN_Proveedor (PRO_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ACT_Factura VARCHAR(20),
    ACT_OrdenCompra VARCHAR(20),
    ACT_Color VARCHAR(20),
    ACT_Ubicacion INTEGER REFERENCES INV_Ubicaciones (UBI_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ACT_Placas VARCHAR(30),
    ACT_Aseguradora VARCHAR(100),
    ACT_NoPoliza VARCHAR(50),
    ACT_Cobertura VARCHAR(50),
    ACT_TelAsignado VARCHAR(50),
    ACT_FechaCaptura TIMESTAMP,
    CLS_Clave INTEGER REFERENCES INV_Clasificacion (CLS_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ACT_Garantia SMALLINT NOT NULL DEFAULT 0,
    ACT_Vigencia TIMESTAMP,
    ACT_Unidad INTEGER REFERENCES GEN_Unidad (UNI_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ACT_Imagen BYTEA,
    ACT_ExtensionImagen VARCHAR(10),
    DYD_ClaveD INTEGER NOT NULL DEFAULT 0,
    CAT_Departamento BIGINT NOT NULL DEFAULT 0,
    FOREIGN KEY (LIN_Clave, SLI_Clave) REFERENCES GEN_SubGrupo (LIN_Clave, SLI_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX IX_INV_Activo_Inventario ON INV_Activo (ACT_Inventario);
CREATE INDEX IX_INV_Activo_Grupo ON INV_Activo (LIN_Clave, SLI_Clave);
CREATE INDEX IX_INV_Activo_Resguardo ON INV_Activo (ACT_NResguardo);

-- The assets held in the warehouse by nobody: one row per asset, with the directorate and
-- department it came back from (NULL when it never had holders or came back from storage).
CREATE TABLE INV_ActivoAlmacen (
    ACT_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_FechaIngreso TIMESTAMP NOT NULL,
    DYD_ClaveDire INTEGER,
    DYD_ClaveDepa VARCHAR(6)
);

-- The current holders of each asset: one row per asset and holder (a shared asset has several).
CREATE TABLE INV_Asigna (
    INV_Clave INTEGER NOT NULL REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    INV_Usuario INTEGER NOT NULL REFERENCES GEN_Personal (CAT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PRIMARY KEY (INV_Clave, INV_Usuario)
);
CREATE INDEX IX_INV_Asigna_Usuario ON INV_Asigna (INV_Usuario);

-- The custody lines: a custody record is the set of lines with one number. INV_FechaCambio:
-- when a capture or a transfer last touched the line (NULL while untouched).
CREATE TABLE INV_Resguardo (
    INV_Resguardo INTEGER NOT NULL,
    INV_Clave INTEGER NOT NULL REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    INV_Usuario INTEGER NOT NULL REFERENCES GEN_Personal (CAT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    INV_FechaCambio TIMESTAMP,
    PRIMARY KEY (INV_Resguardo, INV_Clave, INV_Usuario)
);
CREATE INDEX IX_INV_Resguardo_Activo ON INV_Resguardo (INV_Clave);

-- The chain of earlier numbers of a custody record: INV_Anterior replaced by INV_Resguardo,
-- INV_Indice 1, 2, 3 ... in the order they were linked.
CREATE TABLE INV_ResguardoHistorial (
    INV_Resguardo INTEGER NOT NULL,
    INV_Indice INTEGER NOT NULL,
    INV_Anterior INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (INV_Resguardo, INV_Indice)
);

-- Assets staged in a custody capture still open on some workstation: an asset is staged on one
-- record at a time.
CREATE TABLE INV_ActivosEnAsignacion (
    RTM_Activo INTEGER NOT NULL PRIMARY KEY REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    RTM_Resguardo INTEGER NOT NULL,
    RTM_Usuario INTEGER NOT NULL DEFAULT 0,
    RTM_Fecha VARCHAR(8) NOT NULL DEFAULT '',
    RTM_Equipo VARCHAR(50) NOT NULL DEFAULT ''
);

-- Assets withdrawn to storage: one row while the asset is there.
CREATE TABLE INV_Bodega (
    ACT_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    BOD_FechaIngreso TIMESTAMP NOT NULL,
    BOD_Motivo VARCHAR(500) NOT NULL DEFAULT '',
    BOD_NuevaUbicacion VARCHAR(100),
    BOD_Sirve SMALLINT NOT NULL DEFAULT 0
);

-- The movements of assets; the latest row of an asset tells where it stands. MOV_Serie orders
-- the rows written within one moment (MOV_Fecha alone could tie).
CREATE TABLE INV_Movimiento (
    MOV_Serie SERIAL PRIMARY KEY,
    ACT_Clave INTEGER NOT NULL REFERENCES INV_Activo (ACT_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    MOV_Fecha TIMESTAMP NOT NULL,
    MOV_UbicacionAnterior VARCHAR(100),
    MOV_UbicacionActual VARCHAR(100),
    MOV_Motivo VARCHAR(500) NOT NULL DEFAULT ''
);
CREATE INDEX IX_INV_Movimiento_Activo ON INV_Movimiento (ACT_Clave, MOV_Fecha);
GO
