-- Payments: a cheque already generated from the bank account 1112 001 001 (cheque 1000, the
-- bank's counter of the demo accounting database stands at 1001), paying the official receipt
-- 1002 of the chemicals supplier, with its journal entry E 3 of 22/03/2024. Receipt 1001 is left
-- for the clerk to pay by the cheque window.
INSERT INTO CXP_Cheques (CHE_Folio, CHE_Fecha, CHE_TipoPoliza, CHE_NoPoliza, CHE_CtaBanco, CHE_NoCheque,
    CHE_CtaProveedor, CHE_Concepto, CHE_Beneficiario, CHE_Total, CHE_Estatus, CHE_Transferencia, CHE_ParaAbono)
VALUES (1, '2024-03-22 00:00:00', 'E', 3, '1112 001 001', 1000, '2112 001 001',
    'PAGO DE HIPOCLORITO DE SODIO PARA LA PLANTA EL BATÁN', 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 12500, 'G', 0, 1);
INSERT INTO CXP_ChequesDet (CHD_Folio, CHD_Tipo, CHD_Anio, CHD_Referencia, CHD_FolioDoc, CHD_Nombre, CHD_Importe)
VALUES (1, 2, 0, '1002', 2, 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 12500);
