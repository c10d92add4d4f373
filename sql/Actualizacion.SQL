-- Talvero: changes applied to an existing company database at login.
--
-- The login compares the schema the program ships (Instalacion.SQL followed by this script)
-- with the copy it last applied to each company database. When they differ it offers the
-- update: a backup of the database, a new database built from Instalacion.SQL, every table's
-- rows copied into it and counted, then this script run on it, and only then the new database
-- put in place of the old one.
--
-- Instalacion.SQL already holds the whole schema, so a new table or column goes there; this
-- script holds what only an update does to the company's rows once they are in the new
-- database (fixes of data, for instance). Same rules as Instalacion.SQL: the common subset of
-- both engines, statements ended by ";" at the end of a line, "GO" alone on a line closes a
-- batch.
--
-- CXP_DetalleFacturas got its company column (EMP_Clave); the rows copied from a database
-- without it arrive with 0. A receipt's invoices (kind 1) take the company of the receipt of
-- that folio; where several companies have a receipt of the folio the lowest key, since the
-- former rows could not tell them apart. The other kinds keep 0. Rows already filled are left
-- alone, so the script may run again.
UPDATE CXP_DetalleFacturas SET EMP_Clave = (SELECT MIN(C.EMP_Clave) FROM INV_CuerpoEntradaCompra C
    WHERE C.CEC_ForClave = 1 AND C.CEC_Folio = CXP_DetalleFacturas.CXP_Folio)
    WHERE EMP_Clave = 0 AND CXP_Tipo = 1 AND EXISTS (SELECT 1 FROM INV_CuerpoEntradaCompra C
    WHERE C.CEC_ForClave = 1 AND C.CEC_Folio = CXP_DetalleFacturas.CXP_Folio);
GO
--
-- The kardex's KAR_FechaMinPosterior held the least date of the later lines only (9999-12-31 on
-- a product's last line in a warehouse); it now holds the least date of the line itself and the
-- later ones, which a line's own date lowers where it is earlier. A second run finds nothing to
-- change.
UPDATE INV_Kardex SET KAR_FechaMinPosterior = KAR_Fecha WHERE KAR_Fecha < KAR_FechaMinPosterior;
GO
