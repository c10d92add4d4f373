-- The catalogs' tests: a small table of products that refer to genres, so that a genre
-- referred to cannot change its key or go.
CREATE TABLE PRB_ProductoGenero (
    PRB_Clave INTEGER NOT NULL PRIMARY KEY,
    TIP_Clave SMALLINT NOT NULL REFERENCES GEN_TipoProducto (TIP_Clave) DEFERRABLE INITIALLY IMMEDIATE
);
