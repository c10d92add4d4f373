-- The paying cash office and the productive chains: official receipts of 2023 carried over
-- unpaid ("RO Ant."), a cash limit of 5,000.00, dispatch 1 to the paying cash office of
-- 18/03/2024 with three of them (2306 paid by the cash office on 27/03/2024, a day waiting for
-- its replenishment; 2301 and 2302 still waiting to be paid), and productive chain 1 uploaded on
-- 26/03/2024, due 25/04/2024, with 2304. Receipt 2303 is left for the clerk to send to the cash
-- office and 2305 to upload to a chain.
UPDATE GEN_Empresa_Parametros SET PAR_LimiteCajaPagadora = 5000 WHERE PAR_ClaveEmpresa = 1;

INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio, ROE_Nombre, ROE_Referencia, ROE_CtaProv, ROE_ImporteIVA) VALUES
    (2023, 1, 'JOSEFINA ARREDONDO SALAS', '2301', '2112 001 001', 0),
    (2023, 2, 'TALLER MECÁNICO HERMANOS OLVERA', '2302', '2112 001 001', 0),
    (2023, 3, 'MARIO CENTENO LUNA', '2303', '2112 001 001', 0),
    (2023, 4, 'CONSTRUCCIONES Y PAVIMENTOS DEL VALLE S.A. DE C.V.', '2304', '2112 001 001', 0),
    (2023, 5, 'LLANTAS Y SERVICIOS LA GLORIA S.A. DE C.V.', '2305', '2112 001 001', 0),
    (2023, 6, 'ROSA ELENA GÁMEZ', '2306', '2112 001 001', 0);
INSERT INTO CXP_ADEFASRecibosD (ROD_Anio, ROD_Folio, ROD_Importe) VALUES
    (2023, 1, 850), (2023, 2, 1480), (2023, 3, 620), (2023, 4, 9800), (2023, 5, 3150), (2023, 6, 430);

INSERT INTO CXP_CajaPagadora (CAJ_Folio, CAJ_Fecha, CAJ_Estatus) VALUES (1, '2024-03-18 00:00:00', 'P');
INSERT INTO CXP_CajaPagadoraDet (CJD_Folio, CJD_TipoDoc, CJD_Anio, CJD_Referencia, CJD_FolioDoc, CJD_Beneficiario,
    CJD_CtaProveedor, CJD_Total, CJD_Estatus) VALUES
    (1, 4, 2023, '2301', 1, 'JOSEFINA ARREDONDO SALAS', '2112 001 001', 850, 'G'),
    (1, 4, 2023, '2302', 2, 'TALLER MECÁNICO HERMANOS OLVERA', '2112 001 001', 1480, 'G'),
    (1, 4, 2023, '2306', 6, 'ROSA ELENA GÁMEZ', '2112 001 001', 430, 'P');
INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_TipoPoliza, CJP_NoPoliza, CJP_CtaCaja, CJP_Total, CJP_Estatus)
VALUES ('2024-03-27 00:00:00', '', 0, '', 430, '');
INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_Anio, CPD_FolioDoc, CPD_Beneficiario, CPD_CtaProveedor,
    CPD_Total, CPD_Estatus, CPD_Referencia)
VALUES ('2024-03-27 00:00:00', 4, 2023, 6, 'ROSA ELENA GÁMEZ', '2112 001 001', 430, '', '2306');

INSERT INTO CXP_CadenaProductiva (CAP_Folio, CAP_Fecha, CAP_FechaVence, CAP_Estatus)
VALUES (1, '2024-03-26 00:00:00', '2024-04-25 00:00:00', 'G');
INSERT INTO CXP_CadenaProductivaDet (CPD_Folio, CPD_TipoDoc, CPD_Anio, CPD_Referencia, CPD_FolioDoc, CPD_Beneficiario,
    CPD_CtaProveedor, CPD_Total, CPD_Estatus)
VALUES (1, 4, 2023, '2304', 4, 'CONSTRUCCIONES Y PAVIMENTOS DEL VALLE S.A. DE C.V.', '2112 001 001', 9800, 'G');
