-- Talvero: schema of the stand-in accounting database (the accounting product Brelith's own
-- database is not part of this system). It holds what the program reads and writes there, so
-- the demo company and the tests have an accounting link to open: a database file for the file
-- kind of the link, a database on the server for the server kind.
--
-- The same common subset as Instalacion.SQL. The product's table names carry blanks
-- ("Configuracion de Empresa", "Polizas Diario"): they are written in double quotes, always
-- with the one spelling used here, in this script and in every statement that reaches them
-- (a quoted name is matched with its capitals on the server). Codes are stored in their text
-- form: the segments of the masks joined by one blank ("1101 001 001"). Amounts are NUMERIC.

-- One row per setting of the accounting company. RCTA is the account mask and RCCTO the
-- cost-centre mask: segments separated by single blanks, whose characters only count
-- ("XXXX XXX XXX" gives three levels of 4, 3 and 3 characters).
CREATE TABLE "Configuracion de Empresa" (
    ID VARCHAR(20) NOT NULL PRIMARY KEY,
    VALOR VARCHAR(255)
);

-- The chart of accounts: NIVEL is the level of the code (from 1), NIVELA 1 for a postable
-- (last-level) account, CCCTO 'S' when the account requires a cost centre, CNAT the nature
-- ('D' debit, 'A' credit: which side of the balances is the exercised amount) and CTIPO the
-- account's type letter (some customers' budget rules look at it).
CREATE TABLE CUENTAS (
    CCTAS VARCHAR(50) NOT NULL PRIMARY KEY,
    NIVEL SMALLINT NOT NULL,
    NIVELA SMALLINT NOT NULL DEFAULT 0,
    CCCTO VARCHAR(1) NOT NULL DEFAULT 'N',
    CNOM VARCHAR(100) NOT NULL DEFAULT '',
    CNOMLARGO VARCHAR(255) NOT NULL DEFAULT '',
    CNAT VARCHAR(1) NOT NULL DEFAULT 'D',
    CTIPO VARCHAR(1) NOT NULL DEFAULT ''
);

-- The cost centres, with the same level columns as the accounts.
CREATE TABLE "Centros de Costo" (
    CCTO_CVE VARCHAR(50) NOT NULL PRIMARY KEY,
    NIVEL SMALLINT NOT NULL,
    NIVELA SMALLINT NOT NULL DEFAULT 0,
    CCTO_NOM VARCHAR(100) NOT NULL DEFAULT ''
);

-- The budget of an account, month by month: PPTIPO 'P' the authorised budget, 'R' a
-- modification; PPREG 'S' once registered. An account may hold several rows of one type:
-- the lookups that read "the first row" take the one with the lowest PPCLAVE.
CREATE TABLE "Presupuestos" (
    PPCLAVE SERIAL PRIMARY KEY,
    PCTAS VARCHAR(50) NOT NULL,
    PPTIPO VARCHAR(1) NOT NULL,
    PPREG VARCHAR(1) NOT NULL DEFAULT 'S',
    PPVAL01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL12 NUMERIC(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_Presupuestos_Cuenta ON "Presupuestos" (PCTAS, PPTIPO);

-- The same per account and cost centre (PCONTAD).
CREATE TABLE "Presupuestos Adicionales" (
    PPCLAVE SERIAL PRIMARY KEY,
    PCTAS VARCHAR(50) NOT NULL,
    PCONTAD VARCHAR(50) NOT NULL,
    PPTIPO VARCHAR(1) NOT NULL,
    PPREG VARCHAR(1) NOT NULL DEFAULT 'S',
    PPVAL01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PPVAL12 NUMERIC(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_PresupuestosAdicionales_Cuenta ON "Presupuestos Adicionales" (PCTAS, PCONTAD, PPTIPO);

-- The monthly movements of an account: debits EEMOVDmm and credits EEMOVHmm of each month of
-- the fiscal year; EEREG 'S' once registered.
CREATE TABLE "Saldos Mensuales" (
    EECTAS VARCHAR(50) NOT NULL PRIMARY KEY,
    EEREG VARCHAR(1) NOT NULL DEFAULT 'S',
    EEMOVD01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD12 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH12 NUMERIC(19,4) NOT NULL DEFAULT 0
);

-- The same per account and cost centre (EECONTAD).
CREATE TABLE "Saldos Mensuales CA" (
    EECTAS VARCHAR(50) NOT NULL,
    EECONTAD VARCHAR(50) NOT NULL,
    EEREG VARCHAR(1) NOT NULL DEFAULT 'S',
    EEMOVD01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVD12 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH01 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH02 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH03 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH04 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH05 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH06 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH07 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH08 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH09 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH10 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH11 NUMERIC(19,4) NOT NULL DEFAULT 0,
    EEMOVH12 NUMERIC(19,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (EECTAS, EECONTAD)
);

-- The directory of beneficiaries. A company's 12-character tax id is stored with one leading
-- blank, making 13 characters like a person's.
CREATE TABLE Directorio (
    DIR_CVE INTEGER NOT NULL PRIMARY KEY,
    DIR_NOM VARCHAR(150) NOT NULL DEFAULT '',
    DIR_RFC VARCHAR(13) NOT NULL DEFAULT ''
);
CREATE INDEX IX_Directorio_RFC ON Directorio (DIR_RFC);

-- The journal lines of the entries being captured. All lines of one entry share PMES, PTPOL,
-- PNPOL, PFEC, PMUSUARIO and PMFECHA; concept lines carry (PCNC1, PCNC2) = (0, piece), amount
-- lines their line counter. No two lines share type, number, user, month and counters: an
-- entry number taken by another workstation meanwhile makes the insert fail, and the writer
-- takes the next number. FECPAGO 01/01/1900 means no date.
CREATE TABLE "Polizas Diario" (
    PCUENTA VARCHAR(50) NOT NULL DEFAULT '',
    PMES SMALLINT NOT NULL,
    PTPOL VARCHAR(5) NOT NULL,
    PNPOL INTEGER NOT NULL,
    PFEC TIMESTAMP NOT NULL,
    PCONC VARCHAR(30) NOT NULL DEFAULT '',
    PDH VARCHAR(1) NOT NULL DEFAULT '',
    PIMP NUMERIC(19,2) NOT NULL DEFAULT 0,
    PBCU VARCHAR(50) NOT NULL DEFAULT '',
    PCONTAD VARCHAR(50) NOT NULL DEFAULT '',
    PCONCILIA VARCHAR(1) NOT NULL DEFAULT '',
    PCNC1 INTEGER NOT NULL DEFAULT 0,
    PCNC2 INTEGER NOT NULL DEFAULT 0,
    PMUSUARIO INTEGER NOT NULL,
    PMFECHA TIMESTAMP,
    PDOLAR NUMERIC(19,4) NOT NULL DEFAULT 0,
    PFLUJOE VARCHAR(10) NOT NULL DEFAULT '',
    PAGADO NUMERIC(19,2) NOT NULL DEFAULT 0,
    FECPAGO TIMESTAMP NOT NULL DEFAULT '1900-01-01 00:00:00',
    NOIETU SMALLINT NOT NULL DEFAULT 0,
    REFERENCIA1 INTEGER NOT NULL DEFAULT 0,
    REFERENCIA2 VARCHAR(50) NOT NULL DEFAULT '',
    CONSTRAINT UQ_PolizasDiario_Linea UNIQUE (PTPOL, PNPOL, PMUSUARIO, PMES, PCNC1, PCNC2)
);
CREATE INDEX IX_PolizasDiario_Tipo ON "Polizas Diario" (PTPOL, PNPOL);

-- The fiscal data (CFDI) attached to one amount line of an entry.
CREATE TABLE "Polizas Diario DatosSAT" (
    DTP_MES SMALLINT NOT NULL,
    DTP_TPOL VARCHAR(5) NOT NULL,
    DTP_PNPOL INTEGER NOT NULL,
    DTP_PFEC TIMESTAMP NOT NULL,
    DTP_PCNC1 INTEGER NOT NULL DEFAULT 0,
    DTP_PCNC2 INTEGER NOT NULL DEFAULT 0,
    DTP_TipoTransaccion VARCHAR(1) NOT NULL DEFAULT '',
    DTP_Consecutivo INTEGER NOT NULL DEFAULT 1,
    DTP_Datos VARCHAR(4000) NOT NULL DEFAULT ''
);
CREATE INDEX IX_PolizasDiarioDatosSAT_Poliza ON "Polizas Diario DatosSAT" (DTP_TPOL, DTP_PNPOL, DTP_MES);

-- The entries of the fiscal year once the accounting product has posted them: the journal
-- columns of "Polizas Diario".
CREATE TABLE "Polizas Ejercicio" (
    PCUENTA VARCHAR(50) NOT NULL DEFAULT '',
    PMES SMALLINT NOT NULL,
    PTPOL VARCHAR(5) NOT NULL,
    PNPOL INTEGER NOT NULL,
    PFEC TIMESTAMP NOT NULL,
    PCONC VARCHAR(30) NOT NULL DEFAULT '',
    PDH VARCHAR(1) NOT NULL DEFAULT '',
    PIMP NUMERIC(19,2) NOT NULL DEFAULT 0,
    PBCU VARCHAR(50) NOT NULL DEFAULT '',
    PCONTAD VARCHAR(50) NOT NULL DEFAULT '',
    PCONCILIA VARCHAR(1) NOT NULL DEFAULT '',
    PCNC1 INTEGER NOT NULL DEFAULT 0,
    PCNC2 INTEGER NOT NULL DEFAULT 0,
    PMUSUARIO INTEGER NOT NULL,
    PMFECHA TIMESTAMP,
    PDOLAR NUMERIC(19,4) NOT NULL DEFAULT 0,
    PFLUJOE VARCHAR(10) NOT NULL DEFAULT '',
    PAGADO NUMERIC(19,2) NOT NULL DEFAULT 0,
    FECPAGO TIMESTAMP NOT NULL DEFAULT '1900-01-01 00:00:00',
    NOIETU SMALLINT NOT NULL DEFAULT 0,
    REFERENCIA1 INTEGER NOT NULL DEFAULT 0,
    REFERENCIA2 VARCHAR(50) NOT NULL DEFAULT ''
);
CREATE INDEX IX_PolizasEjercicio_Tipo ON "Polizas Ejercicio" (PTPOL, PNPOL);

-- The bank accounts: the next cheque number (FOLIO) and the next transfer number (FOLIOT).
CREATE TABLE BANCOS (
    CUENTA VARCHAR(50) NOT NULL PRIMARY KEY,
    FOLIO INTEGER NOT NULL DEFAULT 1,
    FOLIOT INTEGER NOT NULL DEFAULT 1
);

-- The accounting product's own settings, one value per key. 'TPOL1' lists the journal-entry
-- types in slots of 15 characters, each a type letter followed by its name.
CREATE TABLE REGISTRO (
    CLAVE VARCHAR(20) NOT NULL PRIMARY KEY,
    VALOR VARCHAR(1000) NOT NULL DEFAULT ''
);

-- The accounting product's list of journal-entry types in its older form: TIPPOL1 holds slots of
-- 12 characters, each a type letter followed by its name; the first row counts.
CREATE TABLE TIPOPOL (
    TIPPOL1 VARCHAR(255) NOT NULL DEFAULT ''
);

-- Ours, not the accounting product's: one row per entry written into "Polizas Diario" whose
-- company-side marks are not committed yet. The posting commits the entry with this row, then
-- the company's marks, then deletes the row; a row left by a stop in between is settled by the
-- next posting run (the entry is kept when the company database holds its marks, deleted
-- otherwise). BASEEMPRESA names the company database, EMPRESA its key, VENTANA the posting
-- window; ESTACION and PMFECHA say who wrote it and when; SESION is the writing session's token:
-- another session settles the row only once that session no longer holds its lock on the company
-- database (a row without one, only once a day old). CUENTABANCO names the bank account whose
-- counter the entry's payment moved on from FOLIOBANCO (its FOLIOT when TRANSFERENCIA is 1):
-- an entry deleted by the settling gives the number back, as it was never issued.
CREATE TABLE "Polizas En Proceso" (
    PTPOL VARCHAR(5) NOT NULL,
    PNPOL INTEGER NOT NULL,
    PMUSUARIO INTEGER NOT NULL,
    PMES SMALLINT NOT NULL,
    PFEC TIMESTAMP NOT NULL,
    BASEEMPRESA VARCHAR(100) NOT NULL DEFAULT '',
    EMPRESA INTEGER NOT NULL DEFAULT 0,
    VENTANA VARCHAR(50) NOT NULL DEFAULT '',
    ESTACION VARCHAR(30) NOT NULL DEFAULT '',
    PMFECHA TIMESTAMP,
    SESION VARCHAR(40) NOT NULL DEFAULT '',
    CUENTABANCO VARCHAR(50) NOT NULL DEFAULT '',
    FOLIOBANCO INTEGER NOT NULL DEFAULT 0,
    TRANSFERENCIA SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (PTPOL, PNPOL, PMUSUARIO, PMES)
);
GO
