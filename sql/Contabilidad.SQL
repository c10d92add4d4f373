-- Talvero: schema of the stand-in accounting database (the accounting product Brelith's own
-- database is not part of this system). It holds what the program reads and writes there, so
-- the demo company and the tests have an accounting link to open.
--
-- The same common subset as Instalacion.SQL. The product's table names carry blanks
-- ("Configuracion de Empresa", "Centros de Costo"): they are written in double quotes, here
-- and in every statement that reaches them. Codes are stored in their text form: the segments
-- of the masks joined by one blank ("1101 001 001").

-- One row per setting of the accounting company. RCTA is the account mask and RCCTO the
-- cost-centre mask: segments separated by single blanks, whose characters only count
-- ("XXXX XXX XXX" gives three levels of 4, 3 and 3 characters).
CREATE TABLE "Configuracion de Empresa" (
    ID VARCHAR(20) NOT NULL PRIMARY KEY,
    VALOR VARCHAR(255)
);

-- The chart of accounts: NIVEL is the level of the code (from 1), NIVELA 1 for a postable
-- (last-level) account, CCCTO 'S' when the account requires a cost centre.
CREATE TABLE CUENTAS (
    CCTAS VARCHAR(50) NOT NULL PRIMARY KEY,
    NIVEL SMALLINT NOT NULL,
    NIVELA SMALLINT NOT NULL DEFAULT 0,
    CCCTO VARCHAR(1) NOT NULL DEFAULT 'N',
    CNOM VARCHAR(100) NOT NULL DEFAULT '',
    CNOMLARGO VARCHAR(255) NOT NULL DEFAULT ''
);

-- The cost centres, with the same level columns as the accounts.
CREATE TABLE "Centros de Costo" (
    CCTO_CVE VARCHAR(50) NOT NULL PRIMARY KEY,
    NIVEL SMALLINT NOT NULL,
    NIVELA SMALLINT NOT NULL DEFAULT 0,
    CCTO_NOM VARCHAR(100) NOT NULL DEFAULT ''
);
GO
