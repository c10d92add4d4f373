-- A small document for the document engine's tests: a movement header and its lines, with the
-- two catalogues they name (warehouses with a second description, articles), and a header
-- without primary key. Common DDL subset, as sql/Instalacion.SQL.

CREATE TABLE PRU_Almacen (
    EMP_Clave INTEGER NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    ALM_Nombre VARCHAR(50) NOT NULL DEFAULT '',
    ALM_Responsable VARCHAR(50),
    PRIMARY KEY (EMP_Clave, ALM_Clave)
);

CREATE TABLE PRU_Articulo (
    EMP_Clave INTEGER NOT NULL,
    PRD_Codigo VARCHAR(20) NOT NULL,
    PRD_Descripcion VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, PRD_Codigo)
);

CREATE TABLE PRU_CuerpoMovimiento (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL,
    MOV_Folio INTEGER NOT NULL,
    MOV_Fecha TIMESTAMP NOT NULL,
    ALM_Clave INTEGER NOT NULL,
    MOV_Referencia VARCHAR(60),
    MOV_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    MOV_Estatus VARCHAR(1) NOT NULL DEFAULT '',
    PRIMARY KEY (EMP_Clave, FOR_Clave, MOV_Folio),
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES PRU_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE
);

CREATE TABLE PRU_DetalleMovimiento (
    EMP_Clave INTEGER NOT NULL,
    FOR_Clave INTEGER NOT NULL,
    MOV_Folio INTEGER NOT NULL,
    DMV_Consecutivo INTEGER NOT NULL,
    PRD_Codigo VARCHAR(20) NOT NULL,
    DMV_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    DMV_Costo NUMERIC(18,4) NOT NULL DEFAULT 0,
    DMV_Caducidad TIMESTAMP,
    PRIMARY KEY (EMP_Clave, FOR_Clave, MOV_Folio, DMV_Consecutivo),
    FOREIGN KEY (EMP_Clave, FOR_Clave, MOV_Folio) REFERENCES PRU_CuerpoMovimiento (EMP_Clave, FOR_Clave, MOV_Folio)
        DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (EMP_Clave, PRD_Codigo) REFERENCES PRU_Articulo (EMP_Clave, PRD_Codigo) DEFERRABLE INITIALLY IMMEDIATE
);

CREATE TABLE PRU_SinLlave (
    SLL_A INTEGER,
    SLL_B VARCHAR(10),
    SLL_C TIMESTAMP
);

CREATE TABLE PRU_SinLlaveDetalle (
    SLL_A INTEGER,
    SLL_B VARCHAR(10),
    SLL_C TIMESTAMP,
    SLD_Renglon INTEGER
);
GO
