-- The general catalogs' tests: a table that refers to every general catalog, so that a row
-- referred to cannot change its key or go.
CREATE TABLE PRB_Usos (
    PRB_Clave INTEGER NOT NULL PRIMARY KEY,
    EMP_Clave INTEGER, ALM_Clave INTEGER, TOD_Clave INTEGER, TES_Tipo VARCHAR(1), TES_Clave INTEGER,
    TIM_Clave INTEGER, TII_Clave INTEGER,
    FOREIGN KEY (EMP_Clave, ALM_Clave) REFERENCES INV_Almacen (EMP_Clave, ALM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TOD_Clave) REFERENCES INV_TipoOrigenDestino (TOD_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TES_Tipo, TES_Clave) REFERENCES INV_TipoEntradaSalida (TES_Tipo, TES_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TIM_Clave) REFERENCES GEN_TipoMoneda (TIM_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    FOREIGN KEY (TII_Clave) REFERENCES GEN_TipoImpuesto (TII_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
