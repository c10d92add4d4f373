-- The daily lists of exercised and paid documents: on 20/03/2024 order 6901 (stationery) and
-- official receipt 1002 (chemicals of the El Batán plant, folio 2) were marked exercised; on
-- 22/03/2024 receipt 1002, paid by cheque 1, was marked paid. Order 6902 and receipt 1001 are
-- left for the clerk to mark, and the withdrawal lists are empty, for the clerk to withdraw a
-- mark of either list.
INSERT INTO COM_EjercidoDocumentos (EJE_Fecha, EJE_Tipo, EJE_Folio, EJE_Nombre, EJE_Importe, EJE_Referencia,
    EJE_Cancelado)
VALUES ('2024-03-20 00:00:00', 1, 6901, 'PAPELERÍA Y SUMINISTROS DEL CENTRO SA DE CV', 1107.80, '6901', 0);
INSERT INTO COM_EjercidoDocumentos (EJE_Fecha, EJE_Tipo, EJE_Folio, EJE_Nombre, EJE_Importe, EJE_Referencia,
    EJE_Cancelado)
VALUES ('2024-03-20 00:00:00', 2, 2, 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 12500, '1002', 0);
INSERT INTO COM_PagoDocumentos (PAG_Fecha, PAG_Tipo, PAG_Folio, PAG_Nombre, PAG_Importe, PAG_Referencia, PAG_Cancelado)
VALUES ('2024-03-22 00:00:00', 2, 2, 'QUÍMICOS Y REACTIVOS DE MÉXICO S.A. DE C.V.', 12500, '1002', 0);
