-- The company's settings as the settings window (DATOSEMPRESA) shows them: the rest of its
-- address, its withholding accounts of fees and rents for the cheques' journal entries (in the
-- demo's accounting database), the transfer of one to the other, and the accounts of the
-- warehouse exits that need no budget.
UPDATE GEN_Empresa SET EMP_Estado = 'QUERÉTARO', EMP_Pais = 'MEXICO', EMP_Referencia = 'Frente a la Plaza de Armas',
    EMP_Fax = '442 212 3401' WHERE EMP_Clave = 1;
INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1);
UPDATE GEN_Empresa_Parametros SET PAR_RetencionesEnCheque = 1, PAR_CtaISRHonorarios = '2117 001 001',
    PAR_CtaISRArrendamientos = '2117 001 002', PAR_AnioEjercicio = 2022, PAR_DecimalesRedondeo = 2
WHERE PAR_ClaveEmpresa = 1;
INSERT INTO GEN_Empresa_CuentasRetenciones (EMP_Cuenta) VALUES ('2117 001 001');
INSERT INTO GEN_Empresa_CuentasRetenciones (EMP_Cuenta) VALUES ('2117 001 002');
INSERT INTO GEN_Empresa_CuentasRetencionesTraspaso (EMP_CtaCargo, EMP_CtaAbono) VALUES ('2117 001 001', '2117 001 002');
INSERT INTO GEN_Empresa_CuentaNoValidar (EMP_Cuenta) VALUES ('5124 001 001');
GO
