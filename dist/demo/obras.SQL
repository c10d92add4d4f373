-- The demo company's works by contract: the investment types and their funds, and contract 1
-- (JC-OP-001/2024, network rehabilitation in the hydraulic operation's budget for pipes,
-- 5124 001 001 / 02 02 001, 60,000.00 of budget) registered for 40,000.00 with an enlargement of
-- 5,000.00 and an advance of 10,000.00 whose payment order is registered, so its total is
-- 45,000.00, its balance 35,000.00 and 15,000.00 of the budget stay available. The commitments and commitment-report rows are those the windows would
-- have written. talvero_makedemo runs it after the official receipts (dist/demo/guiones.txt).

INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, TII_TipoDescripcion, TII_FondoDescripcion) VALUES (1, 0, 'OBRA PÚBLICA', '');
INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, TII_TipoDescripcion, TII_FondoDescripcion) VALUES (1, 1, 'OBRA PÚBLICA', 'FAFEF');
INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, TII_TipoDescripcion, TII_FondoDescripcion) VALUES (1, 2, 'OBRA PÚBLICA', 'RECURSOS PROPIOS');
INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, TII_TipoDescripcion, TII_FondoDescripcion) VALUES (2, 0, 'MANTENIMIENTO', '');
INSERT INTO COM_Corvi_TipoInversionFondo (TII_Clave, TII_Renglon, TII_TipoDescripcion, TII_FondoDescripcion) VALUES (2, 1, 'MANTENIMIENTO', 'RECURSOS PROPIOS');

INSERT INTO COM_Corvi_ControldeObra (OBR_Folio, OBR_FolioInterno, OBR_TipoObra, OBR_Estatus, OBR_Contrato, OBR_Fecha,
    OBR_OficioAutorizacion, OBR_OficioModificatorio, OBR_NumerodeObra, OBR_NombredeObra, OBR_FechadeEjecucionIni,
    OBR_FechadeEjecucionFin, OBR_RFCContratista, OBR_Contratista, OBR_Programa, OBR_Fondo, OBR_Origen, OBR_TipoInversion,
    OBR_Cuenta, OBR_CCosto, OBR_CuentaSupervision, OBR_CCostoSupervision, OBR_Importe, OBR_ImporteMOV, OBR_FechaMov,
    OBR_NoReferencia, OBR_NoOrdendePago, OBR_ConceptoMov)
VALUES (1, 0, 'ALTA', 'A', 'JC-OP-001/2024', '2024-03-04 00:00:00', 'OF-DG-115/2024', ' ', 'OB-0117',
    'REHABILITACIÓN DE LA RED DE AGUA POTABLE DEL BARRIO DE SAN JUAN', '2024-03-15 00:00:00', '2024-09-30 00:00:00',
    'CPS980312K45', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', '02 OPERACIÓN HIDRÁULICA', 'FAFEF', 'ESTATAL',
    'OBRA PÚBLICA', '5124 001 001', '02 02 001', '5124 001 001', '02 02 001', 40000, 0, '2024-03-04 00:00:00', 'NoREF',
    'NoOrdPago', ' ');
INSERT INTO COM_Corvi_ControldeObra (OBR_Folio, OBR_FolioInterno, OBR_TipoObra, OBR_Estatus, OBR_Contrato, OBR_Fecha,
    OBR_OficioAutorizacion, OBR_OficioModificatorio, OBR_NumerodeObra, OBR_NombredeObra, OBR_FechadeEjecucionIni,
    OBR_FechadeEjecucionFin, OBR_RFCContratista, OBR_Contratista, OBR_Programa, OBR_Fondo, OBR_Origen, OBR_TipoInversion,
    OBR_Cuenta, OBR_CCosto, OBR_CuentaSupervision, OBR_CCostoSupervision, OBR_Importe, OBR_ImporteMOV, OBR_FechaMov,
    OBR_NoReferencia, OBR_NoOrdendePago, OBR_ConceptoMov)
VALUES (1, 1, 'AM', 'A', 'JC-OP-001/2024', '2024-03-04 00:00:00', 'ACUERDO DG-33/2024', 'OF-MOD-07/2024', 'OB-0117',
    'REHABILITACIÓN DE LA RED DE AGUA POTABLE DEL BARRIO DE SAN JUAN', '1900-01-01 00:00:00', '1900-01-01 00:00:00',
    'CPS980312K45', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', '02 OPERACIÓN HIDRÁULICA', 'FAFEF', 'ESTATAL',
    'OBRA PÚBLICA', '5124 001 001', '02 02 001', '5124 001 001', '02 02 001', 0, 5000, '2024-04-10 00:00:00', ' ',
    'NoREF', ' ');
INSERT INTO COM_Corvi_ControldeObra (OBR_Folio, OBR_FolioInterno, OBR_TipoObra, OBR_Estatus, OBR_Contrato, OBR_Fecha,
    OBR_OficioAutorizacion, OBR_OficioModificatorio, OBR_NumerodeObra, OBR_NombredeObra, OBR_FechadeEjecucionIni,
    OBR_FechadeEjecucionFin, OBR_RFCContratista, OBR_Contratista, OBR_Programa, OBR_Fondo, OBR_Origen, OBR_TipoInversion,
    OBR_Cuenta, OBR_CCosto, OBR_CuentaSupervision, OBR_CCostoSupervision, OBR_Importe, OBR_ImporteMOV, OBR_FechaMov,
    OBR_NoReferencia, OBR_NoOrdendePago, OBR_ConceptoMov)
VALUES (1, 2, 'PG', 'A', 'JC-OP-001/2024', '2024-03-04 00:00:00', 'AUT-PAGO-7', '', 'OB-0117',
    'REHABILITACIÓN DE LA RED DE AGUA POTABLE DEL BARRIO DE SAN JUAN', '1900-01-01 00:00:00', '1900-01-01 00:00:00',
    'CPS980312K45', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', '02 OPERACIÓN HIDRÁULICA', 'FAFEF', 'ESTATAL',
    'OBRA PÚBLICA', '5124 001 001', '02 02 001', '5124 001 001', '02 02 001', 0, 10000, '2024-05-02 00:00:00', 'FAC-2231',
    'OP-0451', 'ANTICIPO 30%');

-- What the contract holds committed: 40,000 + 5,000 - 10,000 exercised, under the contract's month.
INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) VALUES ('5124 001 001', '02 02 001', 202403, 35000);
INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES ('5124 001 001', '02 02 001', 35000);

INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_Programa, RCO_SubPrograma, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto,
    RCO_FechaDocumento, RCO_FechaPoliza, RCO_Folio, RCO_Poliza, RCO_Partida, RCO_Beneficiario, RCO_Importe,
    RCO_ImporteEjercido, RCO_Mes, RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada)
VALUES ('OB', '02 OPERACIÓN HIDRÁULICA', '02 OPERACIÓN HIDRÁULICA', 'TUBERÍA Y CONEXIONES', '5124 001 001', '02 02 001',
    '2024-03-04 00:00:00', '2024-03-04 00:00:00', 1, ' POLIZA ', '001', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', 40000, 0,
    '3', 720000, 0, 0);
INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_Programa, RCO_SubPrograma, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto,
    RCO_FechaDocumento, RCO_FechaPoliza, RCO_Folio, RCO_Poliza, RCO_Partida, RCO_Beneficiario, RCO_Importe,
    RCO_ImporteEjercido, RCO_Mes, RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada)
VALUES ('OB', '02 OPERACIÓN HIDRÁULICA', '02 OPERACIÓN HIDRÁULICA', 'TUBERÍA Y CONEXIONES', '5124 001 001', '02 02 001',
    '2024-04-10 00:00:00', '2024-04-10 00:00:00', 1, ' POLIZA ', '001', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', 5000, 0,
    '4', 720000, 0, 0);
INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_Programa, RCO_SubPrograma, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto,
    RCO_FechaDocumento, RCO_FechaPoliza, RCO_Folio, RCO_Poliza, RCO_Partida, RCO_Beneficiario, RCO_Importe,
    RCO_ImporteEjercido, RCO_Mes, RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada)
VALUES ('OB', '02 OPERACIÓN HIDRÁULICA', '02 OPERACIÓN HIDRÁULICA', 'TUBERÍA Y CONEXIONES', '5124 001 001', '02 02 001',
    '2024-05-02 00:00:00', '2024-05-02 00:00:00', 1, 'OP-0451', '001', 'CONSTRUCTORA PEÑA Y SOTO S.A. DE C.V.', 0, 10000,
    '5', 720000, 1, 0);

-- The heading data the expense report keeps for the contract's account and cost centre (what a
-- run of "Reporte de Gastos" would have stored): the investment report reads its released amount.
INSERT INTO COM_CorviDatosRepGastos (Cuenta, CCostos, Acuerdo, FechaIni, FechaFin, TipoInversion, OficioAutorizacion,
    FechaIniRep, FechaFinRep, Ministrado)
VALUES ('5124 001 001', '02 02 001', 'ACUERDO DG-12/2024', '2024-03-15 00:00:00', '2024-09-30 00:00:00', 'OBRA PÚBLICA',
    'OF-DG-115/2024', NULL, NULL, 20000);
