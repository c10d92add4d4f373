-- The demo company's official receipts and invoice log: receipt 1, committed, for the cleaning
-- of the central offices (stationery budget of the purchasing department) with its invoice;
-- its line charged to the purchasing department's first goal and activity (metas.SQL); receipt 2,
-- exercised with journal entry D-12, for chemicals of the El Batán plant; and one
-- supplier invoice in the log, received and tied to no order. talvero_makedemo runs it after
-- the purchasing rows (dist/demo/guiones.txt).

INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_Referencia, SPA_UnidadResp, SPA_Concepto,
    SPA_Nombre, SPA_Beneficiario, SPA_FechaComprometido, SPA_Tipo, SPA_CuentaProv, SPA_Estatus, SPA_Comprometido)
VALUES (1, '1001', 1001, 'SUBDIRECCIÓN ADMINISTRATIVA', 'LIMPIEZA DE OFICINAS CENTRALES, MARZO',
    'FERRETERÍA INDUSTRIAL DEL BAJÍO S.A. DE C.V.', 'FERRETERÍA INDUSTRIAL DEL BAJÍO S.A. DE C.V.',
    '2024-03-18 00:00:00', 1, '2112 001 001', '', 1);
INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, SPD_Partida, SPD_AsignadoAnual, SPD_Ejercido,
    SPD_Comprometido, SPD_ImporteActual, SPD_Saldo, SPD_Meta, SPD_Actividad)
VALUES (1, '5121 001 001', '01 01 001', '001', 15000, 6870, 1160, 2320, 4650, 1, 1);
INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA,
    CXP_Importe, CXP_ClaveDirectorio, CXP_Pagado, CXP_NoPoliza, CXP_TipoPoliza, CXP_FechaPoliza, CXP_UUID, CXP_RetISR,
    CXP_RutaXML, CXP_RutaPDF, CXP_Moneda, CXP_TipoCambio, CXP_RFC, CXP_TotalCFDI)
VALUES (0, 2, 1, 'FB-2231', '2024-03-15 00:00:00', '2024-04-14 00:00:00', '16', 2320, 4, 0, 0, '',
    '1900-01-01 00:00:00', '', 0, '', '', 'MXN', 1, 'FIB980312K45', 2320);
INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto, RCO_FechaDocumento,
    RCO_Folio, RCO_Partida, RCO_Beneficiario, RCO_Importe, RCO_ImporteEjercido, RCO_Mes, RCO_PresupuestoAnual)
VALUES ('RO', 'PAPELERÍA', '5121 001 001', '01 01 001', '2024-03-18 00:00:00', 1, '001',
    'FERRETERÍA INDUSTRIAL DEL BAJÍO S.A. DE C.V.', 2320, 2320, '03', 15000);
-- What receipt 1 commits, added to what the company holds committed already.
UPDATE COM_PresupuestoComprometido SET PRE_Importe = PRE_Importe + 2320
WHERE PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001' AND PRE_AAAAMM = 202403;
INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe)
SELECT '5121 001 001', '01 01 001', 202403, 2320 WHERE NOT EXISTS (SELECT 1 FROM COM_PresupuestoComprometido
    WHERE PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001' AND PRE_AAAAMM = 202403);
UPDATE COM_CorviPresupuestoComprometido SET PRE_Importe = PRE_Importe + 2320
WHERE PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001';
INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe)
SELECT '5121 001 001', '01 01 001', 2320 WHERE NOT EXISTS (SELECT 1 FROM COM_CorviPresupuestoComprometido
    WHERE PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 01 001');

INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_Referencia, SPA_UnidadResp, SPA_Concepto,
    SPA_Nombre, SPA_Beneficiario, SPA_FechaComprometido, SPA_Tipo, SPA_CuentaProv, SPA_Estatus, SPA_Poliza, SPA_TipoPol,
    SPA_FechaEjercido, SPA_Comprometido)
VALUES (2, '1002', 1002, 'SUBDIRECCIÓN DE POTABILIZACIÓN', 'HIPOCLORITO DE SODIO PARA LA PLANTA EL BATÁN',
    'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.',
    '2024-03-19 00:00:00', 4, '2112 001 001', 'A', '12', 'D', '2024-03-20 00:00:00', 0);
INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, SPD_Partida, SPD_AsignadoAnual, SPD_Ejercido,
    SPD_Comprometido, SPD_ImporteActual, SPD_Saldo)
VALUES (2, '5121 002 001', '02 01 001', '002', 180000, 98400.25, 0, 12500, 69099.75);
INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto, RCO_FechaDocumento,
    RCO_FechaPoliza, RCO_Folio, RCO_Poliza, RCO_Partida, RCO_Beneficiario, RCO_Importe, RCO_ImporteEjercido, RCO_Mes,
    RCO_PresupuestoAnual, RCO_ConPoliza)
VALUES ('RO', 'PRODUCTOS QUÍMICOS', '5121 002 001', '02 01 001', '2024-03-19 00:00:00', '2024-03-20 00:00:00', 2, '12',
    '002', 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 12500, 12500, '03', 180000, 1);

INSERT INTO COM_BitacoraFacturas (BF_Fecha, BF_Proveedor, BF_FolioFac, BF_FechaFac, BF_TotalFac, BF_Observaciones,
    BF_Estatus)
VALUES ('2024-03-21 00:00:00', 2, 'QR-5512', '2024-03-20 00:00:00', 8352.00, 'PENDIENTE DE FIRMA DEL SUBDIRECTOR', 'R');
