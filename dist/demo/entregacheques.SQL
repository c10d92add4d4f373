-- Cheque hand-overs: three cheques generated from the bank account 1112 001 001 and still at the
-- treasury (folios 21 to 23, for the clerk to hand to the cashier on a new list), one handed to
-- the cashier on list 1 of 26/03/2024 (folio 24, for the clerk to deliver to its supplier) and a
-- cancelled one (folio 25, listed by the cheque report as "CANCELADO"). They pay documents of
-- earlier years, so the cheque window's documents of this year stay free.
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (21, '2024-03-25 00:00:00', 'E', 21, '1112 001 001', 921, '2112 001 001',
    'PAGO DE TUBERÍA DE PVC HIDRÁULICO DEL EJERCICIO 2023', 'TUBOS Y CONEXIONES DEL BAJÍO S.A. DE C.V.', 18560.00, 'G', 0, 1);
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (22, '2024-03-25 00:00:00', 'E', 22, '1112 001 001', 922, '2112 001 001',
    'PAGO DE MANTENIMIENTO DE BOMBAS DEL POZO 7', 'TALLER ELECTROMECÁNICO HERNÁNDEZ', 7250.50, 'G', 0, 1);
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (23, '2024-03-26 00:00:00', 'E', 23, '1112 001 001', 923, '2112 001 001',
    'PAGO DE PAPELERÍA DE OFICINAS CENTRALES', 'PAPELERÍA Y CÓMPUTO DEL CENTRO S.A. DE C.V.', 3480.00, 'G', 0, 1);
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (24, '2024-03-26 00:00:00', 'E', 24, '1112 001 001', 924, '2112 001 001',
    'PAGO DE MEDIDORES DE AGUA DEL EJERCICIO 2023', 'MEDIDORES Y VÁLVULAS DE OCCIDENTE S.A. DE C.V.', 42920.00, 'C', 0, 1);
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (25, '2024-03-26 00:00:00', 'E', 25, '1112 001 001', 925, '2112 001 001',
    'PAGO DE ARENA SÍLICA PARA FILTROS', 'AGREGADOS EL CERRITO', 9860.00, 'B', 0, 1);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (21, 3, 2023, '4410', 4410, 'TUBOS Y CONEXIONES DEL BAJÍO S.A. DE C.V.', 18560.00);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (22, 4, 2023, '877', 877, 'TALLER ELECTROMECÁNICO HERNÁNDEZ', 7250.50);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (23, 4, 2023, '880', 880, 'PAPELERÍA Y CÓMPUTO DEL CENTRO S.A. DE C.V.', 3480.00);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (24, 3, 2023, '4425', 4425, 'MEDIDORES Y VÁLVULAS DE OCCIDENTE S.A. DE C.V.', 30000.00);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (24, 3, 2023, '4431', 4431, 'MEDIDORES Y VÁLVULAS DE OCCIDENTE S.A. DE C.V.', 12920.00);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (25, 3, 2023, '4436', 4436, 'AGREGADOS EL CERRITO', 9860.00);
INSERT INTO CXP_ChequesEntCaja (CHC_Folio, CHC_Fecha, CHC_FolioCheque, CHC_TipoPoliza, CHC_NoPoliza, CHC_FechaPoliza,
    CHC_Beneficiario, CHC_Importe, CHC_Estatus)
VALUES (1, '2024-03-26 00:00:00', 24, 'E', 24, '2024-03-26 00:00:00', 'MEDIDORES Y VÁLVULAS DE OCCIDENTE S.A. DE C.V.',
    42920.00, '');
