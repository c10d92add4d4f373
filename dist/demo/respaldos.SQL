-- The commitment report of payment requests of the account 5121 001 001 (centre 01 01 001), so
-- that "Regenerar saldos" has rows to rebuild: a commitment in January, its
-- payment in February and a further commitment in March 2024. Their balances are left at 0 for
-- the rebuild to compute; the committed-budget tables get the months and the total from them.
INSERT INTO COM_CorviReporteSolicPago (SPA_Folio, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_Consecutivo,
    CPC_FechaComprometido, CPC_Poliza, CPC_Beneficiario, CPC_Comprometido, CPC_Liquidado, cpc_asignado)
VALUES (1, '5121 001 001', '01 01 001', '001', 1, '2024-01-15 00:00:00', '', 'PAPELERÍA Y SUMINISTROS DEL CENTRO SA DE CV',
    1160, 0, 50000);
INSERT INTO COM_CorviReporteSolicPago (SPA_Folio, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_Consecutivo,
    CPC_FechaComprometido, CPC_Poliza, CPC_Beneficiario, CPC_Comprometido, CPC_Liquidado, cpc_asignado)
VALUES (1, '5121 001 001', '01 01 001', '001', 2, '2024-02-10 00:00:00', 'E-12', 'PAPELERÍA Y SUMINISTROS DEL CENTRO SA DE CV',
    0, 1160, 50000);
INSERT INTO COM_CorviReporteSolicPago (SPA_Folio, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_Consecutivo,
    CPC_FechaComprometido, CPC_Poliza, CPC_Beneficiario, CPC_Comprometido, CPC_Liquidado, cpc_asignado)
VALUES (2, '5121 001 001', '01 01 001', '001', 3, '2024-03-05 00:00:00', '', 'QUÍMICOS Y REACTIVOS DEL NORTE SA DE CV',
    2320, 0, 50000);
