-- The demo company's cheque stages of the purchase orders, for "Estadísticas Estapa de Cheques
-- por OC" and "Relación de Solicitudes de Cheques por OC" (the purchasing reports). These rows
-- come from the payments office, not from a window of the system: the stages and their states,
-- orders 6901 and 6902 (dist/demo/compras.SQL) on their stages, their invoices, a cheque request
-- each, and the cheque of 6902, which was paid.
INSERT INTO COM_Etapas (CET_IdEtapa, CET_EtaDescripcion) VALUES (1, 'RECEPCION DE FACTURA');
INSERT INTO COM_Etapas (CET_IdEtapa, CET_EtaDescripcion) VALUES (2, 'REVISION');
INSERT INTO COM_Etapas (CET_IdEtapa, CET_EtaDescripcion) VALUES (5, 'CHEQUE');
INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (1, 1, 'RECIBIDA');
INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (2, 1, 'EN REVISION');
INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (2, 2, 'REVISADA');
INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (5, 1, 'ELABORADO');
INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (5, 2, 'ENTREGADO');
INSERT INTO COM_OrdenesEtapa (SMSC_FolioORC, CET_IdEtapa, CED_IdDetalle, COE_FechaEnt, COE_FechaReal)
VALUES (6901, 2, 1, '2024-02-14 00:00:00', '2024-02-16 00:00:00');
INSERT INTO COM_OrdenesEtapa (SMSC_FolioORC, CET_IdEtapa, CED_IdDetalle, COE_FechaEnt, COE_FechaReal)
VALUES (6902, 5, 2, '2024-02-27 00:00:00', '2024-02-28 00:00:00');
INSERT INTO COM_Factura (SMSC_FolioORC, CFA_NumFactura, CFA_Importe) VALUES (6901, 1187, 1107.80);
INSERT INTO COM_Factura (SMSC_FolioORC, CFA_NumFactura, CFA_Importe) VALUES (6902, 1203, 2900);
INSERT INTO COM_SolCheque (CSC_SolCheque, SMSC_FolioORC, CSC_FechaSol, PRO_Clave, SMSC_Consecutivo, DYD_ClaveDire,
    DYD_ClaveDepa, SDD_ClaveSubDire)
VALUES (41, 6901, '2024-02-15 00:00:00', 901, 5, 1, 1, 1);
INSERT INTO COM_SolCheque (CSC_SolCheque, SMSC_FolioORC, CSC_FechaSol, PRO_Clave, SMSC_Consecutivo, DYD_ClaveDire,
    DYD_ClaveDepa, SDD_ClaveSubDire)
VALUES (42, 6902, '2024-02-20 00:00:00', 901, 5, 1, 1, 1);
INSERT INTO COM_Cheque (SMSC_FolioORC, CCH_FolioCheque, CCH_FechaCheque, CCH_Banco, CCH_Recibio)
VALUES (6902, 10452, '2024-02-28 00:00:00', '0123456789 BANORTE', 'MARTHA LÓPEZ');
GO
