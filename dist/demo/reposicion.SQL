-- Replenishment of the paying cash office and payment of productive chains: two debts carried
-- over from 2023 and what the cash office and a productive chain did with them (the dispatch
-- and the chain are those of caja.SQL, which runs first).
-- * Earlier order "OC Ant." 2023/7101 (MATERIALES ELÉCTRICOS DEL BAJÍO, 1,850.00) went to the
--   paying cash office in dispatch 1 and was paid in cash on 20/03/2024: that day (1,850.00)
--   waits in "Reposición de Caja Pagadora", to be replenished from the bank 1112 001 001 to the
--   cash office's account 1111 001 001.
-- * Earlier receipt "RO Ant." 2023 of reference 7001 (folio 7001, JUAN PÉREZ MORALES, 3,480.00
--   with its VAT, invoice A-7001) stands on the live productive chain 1, waiting to be paid in
--   "Pago de Cadenas Productivas".
INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio, OCE_ProvNombre, OCE_CtaProv)
VALUES (2023, 7101, 'MATERIALES ELÉCTRICOS DEL BAJÍO', '2112 001 001');
INSERT INTO CXP_ADEFASOrdenesD (OCD_Anio, OCD_Folio, OCD_Total) VALUES (2023, 7101, 1850);
INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc, FAC_Factura, FAC_Importe)
VALUES (1, 2023, 7101, 'ME-1185', 1850);
INSERT INTO CXP_CajaPagadoraDet (CJD_Folio, CJD_TipoDoc, CJD_Anio, CJD_Referencia, CJD_FolioDoc, CJD_Beneficiario,
    CJD_CtaProveedor, CJD_Total, CJD_Estatus)
VALUES (1, 3, 2023, '7101', 7101, 'MATERIALES ELÉCTRICOS DEL BAJÍO', '2112 001 001', 1850, 'P');
INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_TipoPoliza, CJP_NoPoliza, CJP_CtaCaja, CJP_Total, CJP_Estatus)
VALUES ('2024-03-20 00:00:00', '', 0, '', 1850, '');
INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_Anio, CPD_FolioDoc, CPD_Beneficiario, CPD_CtaProveedor,
    CPD_Total, CPD_Estatus, CPD_Referencia)
VALUES ('2024-03-20 00:00:00', 3, 2023, 7101, 'MATERIALES ELÉCTRICOS DEL BAJÍO', '2112 001 001', 1850, '', '7101');

INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio, ROE_Nombre, ROE_Referencia, ROE_CtaProv, ROE_ImporteIVA)
VALUES (2023, 7001, 'JUAN PÉREZ MORALES', '7001', '2112 001 001', 480);
INSERT INTO CXP_ADEFASRecibosD (ROD_Anio, ROD_Folio, ROD_Importe) VALUES (2023, 7001, 3000);
INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc, FAC_Factura, FAC_Importe)
VALUES (2, 2023, 7001, 'A-7001', 3480);
INSERT INTO CXP_CadenaProductivaDet (CPD_Folio, CPD_TipoDoc, CPD_Anio, CPD_Referencia, CPD_FolioDoc, CPD_Beneficiario,
    CPD_CtaProveedor, CPD_Total, CPD_Estatus)
VALUES (1, 4, 2023, '7001', 7001, 'JUAN PÉREZ MORALES', '2112 001 001', 3480, 'G');
