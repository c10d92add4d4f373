-- What the asset inquiry, the book of assets and the custody printout show on the demo company:
-- the custody printout's document heading and the inventory officer who signs it, and the remarks
-- of the computer on custody record 2 (printed with "Incluir Observaciones").

UPDATE GEN_Empresa_Parametros SET PAR_IdDoctoResguardo = 'CONTROL PATRIMONIAL RA-01',
    PAR_NombreControlInventarios = 'LIC. MARIO ESTRADA LUNA' WHERE PAR_ClaveEmpresa = 1;
UPDATE GEN_Empresa_Parametros SET PAR_AnioEjercicio = 2024 WHERE PAR_ClaveEmpresa = 1 AND PAR_AnioEjercicio IS NULL;

UPDATE INV_Activo SET ACT_Observacion = 'EQUIPO CON TECLADO Y RATON INALAMBRICOS. GARANTIA EN SITIO DEL PROVEEDOR.'
WHERE ACT_Clave = 5;
GO
