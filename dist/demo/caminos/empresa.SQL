-- The second demo company, the state road board: its company record, the coupled works account,
-- the programs its cost centres name, and its settings. talvero_makedemo runs it on a database
-- made from sql/Instalacion.SQL, linked to the accounting database of dist/demo/caminos/
-- contabilidad.SQL; its name holds "CORVINA", so its official receipts are captured by unit,
-- program, department and budget item.

-- Its budget is checked by account and cost centre; the budget item is the account's second
-- level (the line level), as its chart keeps it.
INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC, EMP_CalleNumero, EMP_Colonia, EMP_CodigoPostal,
    EMP_Ciudad, EMP_Telefono, EMP_Email, EMP_SegmentoProducto, EMP_PttosValidarCuentayCCosto, EMP_PttosValidarSoloCuenta,
    EMP_PttosNivelLineaenCuenta, EMP_PttosNivelPartidaenCuenta)
VALUES (1, 'JUNTA ESTATAL DE CAMINOS CORVINA', 'JEC870701QX5', 'Blvd. Bernardo Quintana 1100',
    'Centro Sur', '76090', 'Santiago de Querétaro, Qro.', '442 238 5000', 'recursos@caminoscorvina.gob.mx',
    'XX XX XXX XXXX', 1, 0, 2, 1);

-- The works accounts keep their budget per cost centre.
INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES ('6100');

-- The programs and sub-programs the program code of a line names in the commitment report.
INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'CONSERVACIÓN DE LA RED CARRETERA');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (1, 1, 'CONSERVACIÓN DE CARRETERAS', '01');
INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) VALUES (1, 2, 'CAMINOS RURALES', '02');

INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion, TIM_Paridad, TIM_Activo) VALUES (1, 'PESOS MEXICANOS', 1, 1);

INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = 1);
GO
