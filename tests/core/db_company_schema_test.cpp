// The company schema of sql/Instalacion.SQL on the engine: each table's key and unique
// constraints, a reference the schema refuses (547), lines written before their header inside
// a transaction, and the report views. One valid row per table comes from db_company_rows.sql.
#include "core/db/dberror.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Overrides of a copied row: column and the SQL literal it takes.
using Cambios = QList<QPair<const char*, const char*>>;

// Tests the schema's rules by running statements against the fixture's rows and comparing the
// native error number, or -1 for success. SetUp loads the rows once the base class has prepared
// the company database. The tests then derive new rows with copia, turn each outcome into a number
// with numeroDe and count what was stored with cuenta. Rows accepted early in a test stay for its
// later steps, so the order of cases matters where one copy becomes the source of the next.
class CompanySchema : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        QFile file(test::sourcePath(QStringLiteral("tests/core/db_company_rows.sql")));
        // A failure here ends SetUp, and GoogleTest then skips the test body, so no test runs on
        // tables without their rows.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        gCnn.executeScript(QString::fromUtf8(file.readAll()));
    }

    // Inserts a copy of the table's highest-keyed row with the given columns changed (the test's
    // own literals). A numbered key is copied too unless `sinSerie`.
    void copia(const QString& tabla, const Cambios& cambios, bool sinSerie = false)
    {
        // Two lists kept in step, target columns and the expressions that fill them. For
        // GEN_TipoMoneda with TIM_Clave changed to 2, the statement inserts into (TIM_Clave, ...)
        // a SELECT of 2 and the other columns, taken from the row with the highest TIM_Clave.
        QStringList destino, origen;
        for (const db::ColumnInfo& c : gCnn.columns(tabla)) {
            // Leaving the numbered column out lets the engine assign the next number, so the copy
            // does not collide on that column.
            if (sinSerie && c.autoIncrement) continue;
            // By default a column is selected by its own name, which copies the source value. An
            // override replaces the name with a literal, and its column is matched without regard
            // to case.
            QString valor = c.name;
            for (const auto& [columna, literal] : cambios)
                if (c.name.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
                    valor = QString::fromUtf8(literal);
            destino << c.name;
            origen << valor;
        }
        // DESC goes on each key column, since a single one at the end would apply to the last
        // column alone. Where a table also holds a row with key 0, a higher-keyed row is the one
        // copied.
        QStringList orden;
        for (const QString& k : gCnn.primaryKey(tabla))
            orden << k + QStringLiteral(" DESC");
        // The literals go into the SQL as they are, so text must bring its own quotes, as in '01
        // 02 003 0005', and NULL must not have them. On an empty table the SELECT yields no row,
        // and the INSERT succeeds without adding anything.
        gCnn.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 ORDER BY %4 LIMIT 1")
                         .arg(tabla, destino.join(u','), origen.join(u','), orden.join(u',')));
    }

    qlonglong cuenta(const QString& tabla, const QString& condicion = QStringLiteral("1 = 1"))
    {
        // The default condition 1 = 1 holds for each row, so a call without one counts the whole
        // table.
        return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, condicion))
            .value(0)
            .toLongLong();
    }

    // The native number a statement fails with, -1 when it succeeds.
    static int numeroDe(const std::function<void()>& paso)
    {
        // Only database errors become a number; another kind of exception passes through and fails
        // the test.
        try {
            paso();
        } catch (const db::DbError& e) {
            return e.nativeNumber();
        }
        return -1;
    }
};

// Every table with its key, in key order; a copy of its row is refused as a duplicate.
TEST_F(CompanySchema, KeysAndUniqueConstraints)
{
    struct Llave {
        const char* tabla;
        // Key columns joined by commas, in key order. Both sides are lowered before comparing, so
        // the case of a name does not count but the order of the columns does.
        const char* llave;
    };
    const QList<Llave> llaves{
        {"INV_Almacen", "emp_clave,alm_clave"},
        {"INV_DestinosPartidas", "emp_clave,inv_destinoclave"},
        {"INV_TipoEntradaSalida", "tes_tipo,tes_clave"},
        {"INV_TipoOrigenDestino", "tod_clave"},
        {"GEN_TipoMoneda", "tim_clave"},
        {"GEN_TipoImpuesto", "tii_clave"},
        {"GEN_Estado", "esa_clave"},
        {"GEN_Proveedor", "pro_clave"},
        {"GEN_DirecDepa", "dyd_clavedire,dyd_clavedepa"},
        {"GEN_SubDirecDepa", "sdd_clavedire,sdd_clavesubdire"},
        {"GEN_TipoProducto", "tip_clave"},
        {"GEN_AgrupadorProducto", "agp_clave"},
        {"GEN_Unidad", "uni_clave"},
        {"GEN_Linea", "lin_clave"},
        {"GEN_SubLinea", "lin_clave,sli_clave"},
        {"GEN_SubSubLinea", "lin_clave,sli_clave,ssl_clave"},
        {"GEN_SubSubSubLinea", "lin_clave,sli_clave,ssl_clave,sss_clave"},
        {"GEN_Producto", "prd_clave"},
        {"INV_ProveedorProducto", "prd_codigo,pro_clave"},
        {"GEN_Empresa_CuentasAcopladasConCCosto", "emp_cuenta"},
        {"GEN_Empresa_CuentaNoValidar", "emp_cuenta"},
        {"COM_PresupuestoComprometido", "pre_cuenta,pre_ccosto,pre_aaaamm"},
        {"COM_CorviPresupuestoComprometido", "pre_cuenta,pre_ccosto"},
        {"COM_OrdenCompraPagada", "pag_foliooc"},
        {"COM_SolicMaterialC", "smsc_consecutivo"},
        {"COM_SolicMaterialD", "smsc_consecutivo,smsd_renglon"},
        {"COM_SolicMaterialDxMetas", "smsc_consecutivo,smsd_renglon"},
        {"COM_CuadroASIG", "smsc_consecutivo"},
        {"COM_FormaPagoCuadroAsignacion", "smsc_consecutivo,pag_consecutivo"},
        {"COM_PersonalCOMPRAS", "pco_tipo,pco_clave"},
        {"COM_ReordenPreSolicitud", "rps_computadora,rps_numero"},
        {"COM_ReordenPreSolicitudD", "rps_computadora,prd_codigo"},
        {"COM_ReordenHistorial", "alm_clave,smsc_consecutivo"},
        {"COM_ReordenHistorialProd", "rhp_id"},
        {"COM_SolicCOTC", "smsc_consecCOM,scoc_grupo,scoc_numero"},
        {"COM_SolicCOTD", "smsc_consecCOM,scoc_grupo,scoc_numero,scoc_renglon"},
        {"COM_FormaPagoCotizacion", "smsc_consecCOM,scoc_grupo,scoc_numero,pag_consecutivo"},
        {"COM_OrdenCOMPRA", "smsc_folioorc"},
        {"COM_OrdenCOMPRAD", "smsc_folioorc,ordc_renglon"},
        {"COM_OrdenCompra_Datos", "smsc_folioorc"},
        {"COM_FormaPagoOC", "smsc_folioorc,pag_consecutivo"},
        {"COM_OrdenCompraParcialidades", "ocp_folio,ocp_parcialidad"},
        {"COM_EntradaSolPago", "spe_folioent"},
        {"INV_CuerpoEntradaCompra", "emp_clave,cec_forclave,cec_folio"},
        {"INV_DetalleEntradaCompra", "emp_clave,cec_forclave,cec_folio,dec_consecutivo"},
        {"INV_SerieLote", "prd_codigo,sel_serie,for_claveentrada,sel_folioentrada,for_clavesalida,sel_foliosalida"},
        {"INV_Existencias", "emp_clave,prd_codigo,exi_aaaammproceso,alm_clave"},
        {"INV_ExiGlobal", "emp_clave,prd_codigo,exi_aaaammproceso,alm_clave"},
        {"INV_Kardex", "emp_clave,prd_codigo,alm_clave,kar_consecutivo"},
        {"INV_CuerpoInventarioFisico", "emp_clave,cif_forclave,cif_folio"},
        {"INV_DetalleInventarioFisico", "emp_clave,cif_forclave,cif_folio,dif_consecutivo"},
        {"INV_InventarioFisico", "emp_clave,alm_clave,prd_codigo"},
        {"INV_AcumComprasProveedor", "emp_clave,prd_codigo,pro_clave,acp_anomesproceso"},
        {"FAC_TablaPrecioCriterio", "tpc_clave"},
        {"FAC_DetalleListaPrecio", "prd_codigo"},
        {"FAC_TablaPrecio", "prd_codigo,tpc_clave"},
        {"INV_SolicitudAlmacen", "sol_folio"},
        {"INV_SolicitudAlmacenDet", "sad_folio,sad_renglon"},
        {"INV_CuerpoRequisicion", "emp_clave,for_clave,crq_folio"},
        {"INV_DetalleRequisicion", "emp_clave,for_clave,crq_folio,drq_consecutivo"},
        {"INV_CuerpoEntradaSalida", "emp_clave,for_clave,ces_folio"},
        {"INV_DetalleEntradaSalida", "emp_clave,for_clave,ces_folio,des_consecutivo"},
        {"INV_CuerpoDEVREQUISICION", "emp_clave,for_clave,crq_folio"},
        {"INV_DetalleDEVREQUISICION", "emp_clave,for_clave,crq_folio,drq_consecutivo"},
        {"CXP_DetalleFacturas", "cxp_id"},
        {"COM_OrdenCompraSolPago", "spa_foliooc"},
        {"COM_CorviReciboSolicPago", "spa_folio"},
        {"COM_CorviReciboSolicPagoD", "spd_id"},
        {"CXP_CajaPagadoraPagoDet", "cpd_fecha,cpd_tipodoc,cpd_anio,cpd_foliodoc"},
        {"PPT_Metas", "met_ccostos,met_clave"},
        {"PPT_Actividades", "act_ccostos,act_meta,act_clave"},
        {"GEN_Programa", "prg_clave"},
        {"GEN_SubPrograma", "prg_clave,sprg_clave"},
        {"GEN_Obra", "prg_clave,sprg_clave,obr_clave"},
        {"COM_Contratos", "con_folio"},
        {"COM_ContratosDet", "cod_folio,cod_foliosms"},
        {"COM_ContratosCC", "ccc_folio,ccc_centrocostos"},
        {"COM_ContratosProd", "cop_folio,cop_producto"},
    };
    for (const Llave& caso : llaves) {
        const QString tabla = QString::fromLatin1(caso.tabla);
        SCOPED_TRACE(caso.tabla);
        EXPECT_EQ(gCnn.primaryKey(tabla).join(u',').toLower(), QString::fromLatin1(caso.llave).toLower());
        // Needed for the next check to mean anything: copying from an empty table inserts nothing
        // and would give -1 instead of a duplicate.
        EXPECT_EQ(cuenta(tabla) > 0, true) << "the fixture has no row";
        // sinSerie stays false here, so a numbered key is copied with its value too and collides
        // with the row it came from.
        EXPECT_EQ(numeroDe([&] { copia(tabla, {}); }), db::native::DuplicateKey);
    }

    // Unique constraints besides the keys: a copy under a new key still collides (2627), or,
    // where the constraint leaves it free, is accepted (-1).
    struct Unica {
        const char* tabla;
        Cambios cambios;
        // What numeroDe must return: the duplicate-key number, or -1 when the copy has to be
        // accepted.
        int numero;
    };
    // Cases run in order, and accepted copies remain. For COM_SolicMaterialC, 1002 is first
    // refused over its purchasing number, so the key is still free for the second case, which
    // stores it with 0. The third adds 1003, also with 0, showing that zeros may repeat, and 1004
    // does the same with NULL. In GEN_TipoMoneda, TIM_Activo = 0 is what lets the second row in.
    const QList<Unica> unicas{
        {"GEN_Producto", {{"PRD_Clave", "2"}}, db::native::DuplicateKey}, // the code
        {"GEN_Producto", {{"PRD_Clave", "2"}, {"PRD_Codigo", "'01 02 003 0005'"}}, -1},
        {"COM_SolicMaterialC", {{"SMSC_Consecutivo", "1002"}}, db::native::DuplicateKey}, // purchasing number
        {"COM_SolicMaterialC", {{"SMSC_Consecutivo", "1002"}, {"SMSC_ConsecCOM", "0"}}, -1},
        {"COM_SolicMaterialC", {{"SMSC_Consecutivo", "1003"}, {"SMSC_ConsecCOM", "0"}}, -1},
        {"COM_SolicMaterialC", {{"SMSC_Consecutivo", "1004"}, {"SMSC_ConsecCOM", "NULL"}}, -1},
        {"GEN_TipoMoneda", {{"TIM_Clave", "2"}}, db::native::DuplicateKey}, // a second base
        {"GEN_TipoMoneda", {{"TIM_Clave", "2"}, {"TIM_Activo", "0"}}, -1},
        {"INV_DetalleInventarioFisico", {{"DIF_Consecutivo", "2"}}, db::native::DuplicateKey}, // product twice
        {"INV_SolicitudAlmacenDet", {{"SAD_Renglon", "2"}}, -1},                               // product twice is fine
        {"CXP_DetalleFacturas", {}, -1},                                                       // next number
    };
    for (const Unica& caso : unicas) {
        SCOPED_TRACE(caso.tabla);
        // With sinSerie set, a numbered column takes its next value. That is why
        // CXP_DetalleFacturas is accepted here with no changes, although the loop above saw its
        // exact copy refused.
        EXPECT_EQ(numeroDe([&] { copia(QString::fromLatin1(caso.tabla), caso.cambios, true); }), caso.numero);
    }

    // The seeded rows: the 32 states, and the "none" rows of the code tables documents name.
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Estado")), 32);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ESA_Descripcion FROM GEN_Estado WHERE ESA_Clave = 26")).value(0),
              QStringLiteral("SONORA"));
    // Each text holds a table and its condition, to be appended to the same SELECT COUNT(*). The
    // expected count is exactly 1: a missing row and a repeated one both fail.
    for (const char* ninguno : {"GEN_TipoProducto WHERE TIP_Clave = 0", "GEN_AgrupadorProducto WHERE AGP_Clave = 0",
                                "GEN_Unidad WHERE UNI_Clave = 0", "GEN_Linea WHERE LIN_Clave = 0",
                                "GEN_TipoMoneda WHERE TIM_Clave = 0", "GEN_TipoImpuesto WHERE TII_Clave = 0",
                                "GEN_Proveedor WHERE PRO_Clave = 0", "INV_TipoOrigenDestino WHERE TOD_Clave = 0"})
        EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(ninguno)).value(0).toInt(),
                  1)
            << ninguno;
}

// A row that names a missing row is refused, and so is removing a row that others name: one
// case per table that refers to another.
TEST_F(CompanySchema, MissingReferencesAreRefusedWith547)
{
    // The values 9 and 'NO EXISTE' stand for keys that the referenced table does not hold. A
    // refused statement changes nothing, so each one starts from the same rows and the order of
    // the list does not matter. A new entry must be refused as well, or it would alter the rows
    // for those after it.
    const QList<const char*> refusals{
        "UPDATE INV_Almacen SET EMP_Clave = 9",
        "UPDATE INV_DestinosPartidas SET EMP_Clave = 9",
        "UPDATE GEN_Proveedor SET PRO_TipoMoneda = 9 WHERE PRO_Clave = 1",
        "UPDATE GEN_SubLinea SET LIN_Clave = 9",
        "UPDATE GEN_SubSubLinea SET SLI_Clave = 9",
        "UPDATE GEN_SubSubSubLinea SET SSL_Clave = 9",
        "UPDATE GEN_Producto SET TIP_Clave = 9 WHERE PRD_Clave = 1",
        "UPDATE GEN_Producto SET AGP_Clave = 9 WHERE PRD_Clave = 1",
        "UPDATE GEN_Producto SET PRD_UnidadVenta = 9 WHERE PRD_Clave = 1",
        "UPDATE GEN_Producto SET TII_Clave2 = 9 WHERE PRD_Clave = 1",
        "UPDATE GEN_Producto SET PRO_Clave = 9 WHERE PRD_Clave = 1",
        "UPDATE GEN_Producto SET SSS_Clave = 9 WHERE PRD_Clave = 1", // a path the tree does not hold
        "UPDATE GEN_Producto SET SLI_Clave = 9 WHERE PRD_Clave = 1",
        "UPDATE INV_ProveedorProducto SET PRO_Clave = 9",
        "UPDATE COM_SolicMaterialC SET TOD_Clave = 9",
        "UPDATE COM_SolicMaterialD SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE COM_SolicMaterialDxMetas SET SMSC_Consecutivo = 9",
        "UPDATE COM_CuadroASIG SET PRO_Clave = 9",
        "UPDATE COM_FormaPagoCuadroAsignacion SET PAG_FormaPago = 9",
        "UPDATE COM_ReordenPreSolicitudD SET RPS_Numero = 9",
        "UPDATE COM_ReordenPreSolicitudD SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE COM_SolicCOTC SET SMSC_Consecutivo = 9",
        "UPDATE COM_SolicCOTD SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE COM_FormaPagoCotizacion SET TIM_Clave = 9",
        "UPDATE COM_OrdenCOMPRA SET PRO_Clave = 9",
        "UPDATE COM_OrdenCOMPRAD SET SMSC_FolioORC = 9",
        "UPDATE COM_OrdenCompra_Datos SET SMSC_FolioORC = 9",
        "UPDATE COM_FormaPagoOC SET PAG_FormaPago = 9",
        "UPDATE COM_OrdenCompraParcialidades SET OCP_Folio = 9",
        "UPDATE COM_EntradaSolPago SET SPE_FolioOC = 9",
        "UPDATE INV_CuerpoEntradaCompra SET EMP_Clave = 9",
        "UPDATE INV_DetalleEntradaCompra SET ALM_Clave = 9",
        "UPDATE INV_Existencias SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE INV_ExiGlobal SET EMP_Clave = 9",
        "UPDATE INV_Kardex SET ALM_Clave = 9",
        "UPDATE INV_CuerpoInventarioFisico SET ALM_Clave = 9",
        "UPDATE INV_DetalleInventarioFisico SET CIF_Folio = 9",
        "UPDATE INV_InventarioFisico SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE INV_AcumComprasProveedor SET PRO_Clave = 9",
        "UPDATE FAC_DetalleListaPrecio SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE FAC_TablaPrecio SET TPC_Clave = 9",
        "UPDATE INV_SolicitudAlmacenDet SET SAD_Producto = 'NO EXISTE'",
        "UPDATE INV_CuerpoRequisicion SET TES_Clave = 9",
        "UPDATE INV_DetalleRequisicion SET CRQ_Folio = 9",
        "UPDATE INV_CuerpoEntradaSalida SET TOD_Clave = 9",
        "UPDATE INV_DetalleEntradaSalida SET PRD_Codigo = 'NO EXISTE'",
        "UPDATE INV_CuerpoDEVREQUISICION SET CRQ_FolioREQ = 9",
        "UPDATE INV_DetalleDEVREQUISICION SET CRQ_Folio = 9",
        "UPDATE COM_OrdenCompraSolPago SET SPA_FolioOC = 9",
        "UPDATE COM_CorviReciboSolicPagoD SET SPA_Folio = 9",
        "UPDATE PPT_Actividades SET ACT_Meta = 9",
        "UPDATE GEN_SubPrograma SET PRG_Clave = 9",
        "UPDATE GEN_Obra SET SPRG_Clave = 9",
        "UPDATE COM_Contratos SET CON_Proveedor = 9",
        "UPDATE COM_ContratosDet SET COD_FolioSMS = 9",
        "UPDATE COM_ContratosCC SET CCC_Folio = 9",
        "UPDATE COM_ContratosProd SET COP_Producto = 'NO EXISTE'",
        // Nothing cascades: a row that others name stays, whole.
        "DELETE FROM GEN_Producto",
        "DELETE FROM COM_OrdenCOMPRA",
        "DELETE FROM INV_CuerpoRequisicion",
        "DELETE FROM GEN_Linea WHERE LIN_Clave = 2000",
        "UPDATE GEN_SubSubSubLinea SET SSS_Clave = 2", // a key change that products carry
        "DELETE FROM GEN_TipoMoneda WHERE TIM_Clave = 0",
        // Check constraints answer the same way.
        "UPDATE INV_TipoEntradaSalida SET TES_Tipo = 'X'",
        "UPDATE INV_DetalleInventarioFisico SET DIF_ExiFisica = -1",
        "UPDATE INV_CuerpoEntradaSalida SET CES_Folio = 0",
    };
    for (const char* sql : refusals)
        EXPECT_EQ(numeroDe([&] { gCnn.execute(QString::fromLatin1(sql)); }), db::native::ReferenceViolated) << sql;
    // The list tried to delete the purchase orders and the products. Had a delete cascaded, the
    // order's line would be gone; had one removed part of its rows before failing, product 1 might
    // be. Both are still there.
    EXPECT_EQ(cuenta(QStringLiteral("COM_OrdenCOMPRAD")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("GEN_Producto"), QStringLiteral("PRD_Clave = 1")), 1);

    // A product without the lower levels of the tree names none of them.
    EXPECT_EQ(numeroDe([&] {
                  // A foreign key with a NULL in one of its columns is not checked, so clearing
                  // the three lower levels is accepted. With the levels filled in, SSS_Clave = 9
                  // was refused above because the whole path must exist.
                  gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET SLI_Clave = NULL, SSL_Clave = NULL, "
                                              "SSS_Clave = NULL WHERE PRD_Clave = 1"));
              }),
              -1);
}

// Inside a transaction lines may come before their header, and a header may take a new key
// before its lines follow; at the commit every line must have its header.
TEST_F(CompanySchema, LinesMayPrecedeTheirHeaderUntilTheCommit)
{
    struct Documento {
        const char* cuerpo;
        const char* detalle;
        // Header and line name their folio column separately because the names can differ:
        // INV_SolicitudAlmacen uses SOL_Folio and its lines SAD_Folio.
        const char* folioCuerpo;
        const char* folioDetalle;
        // Further overrides for the copied header. COM_SolicMaterialC has a unique purchasing
        // number that a plain copy would repeat, so its SMSC_ConsecCOM is set to NULL, which may
        // occur more than once.
        Cambios extraCuerpo; // a new header must not collide elsewhere
    };
    const QList<Documento> documentos{
        {"COM_SolicMaterialC",
         "COM_SolicMaterialD",
         "SMSC_Consecutivo",
         "SMSC_Consecutivo",
         {{"SMSC_ConsecCOM", "NULL"}}},
        {"COM_SolicCOTC", "COM_SolicCOTD", "SCOC_Numero", "SCOC_Numero", {}},
        {"COM_OrdenCOMPRA", "COM_OrdenCOMPRAD", "SMSC_FolioORC", "SMSC_FolioORC", {}},
        {"INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CEC_Folio", "CEC_Folio", {}},
        {"INV_CuerpoInventarioFisico", "INV_DetalleInventarioFisico", "CIF_Folio", "CIF_Folio", {}},
        {"INV_SolicitudAlmacen", "INV_SolicitudAlmacenDet", "SOL_Folio", "SAD_Folio", {}},
        {"INV_CuerpoRequisicion", "INV_DetalleRequisicion", "CRQ_Folio", "CRQ_Folio", {}},
        {"INV_CuerpoEntradaSalida", "INV_DetalleEntradaSalida", "CES_Folio", "CES_Folio", {}},
        {"INV_CuerpoDEVREQUISICION", "INV_DetalleDEVREQUISICION", "CRQ_Folio", "CRQ_Folio", {}},
        {"COM_CorviReciboSolicPago", "COM_CorviReciboSolicPagoD", "SPA_Folio", "SPA_Folio", {}},
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.cuerpo);
        const QString cuerpo = QString::fromLatin1(d.cuerpo), detalle = QString::fromLatin1(d.detalle);
        const QString enDetalle = QString::fromLatin1(d.folioDetalle);

        // Line first, then its header: one commit stores both.
        gCnn.BeginTrans();
        // No header has folio 999 yet, so this insert passes only because the reference is checked
        // at the commit and not at the statement. A numbered column, if the table has one, gets a
        // new value.
        copia(detalle, {{d.folioDetalle, "999"}}, true);
        // Works on a copy because d is const; the folio is added after the document's own
        // overrides, so header and line end up with the same 999.
        Cambios cambios = d.extraCuerpo;
        cambios.append(qMakePair(d.folioCuerpo, "999"));
        copia(cuerpo, cambios, true);
        EXPECT_NO_THROW(gCnn.CommitTrans());
        // Exactly one row on each side: the commit stored both copies, and neither was inserted
        // twice.
        EXPECT_EQ(cuenta(cuerpo, QString::fromLatin1(d.folioCuerpo) + QStringLiteral(" = 999")), 1);
        EXPECT_EQ(cuenta(detalle, enDetalle + QStringLiteral(" = 999")), 1);

        // A line whose header never comes: the commit is refused and nothing stays.
        gCnn.BeginTrans();
        // A fresh folio is needed: 999 has its header by now, so another line under it would not
        // break the reference.
        copia(detalle, {{d.folioDetalle, "998"}}, true);
        // The insert above goes through, and it is CommitTrans that throws, which is why only the
        // commit is wrapped in numeroDe.
        EXPECT_EQ(numeroDe([&] { gCnn.CommitTrans(); }), db::native::ReferenceViolated);
        // The refused commit has also ended the transaction. No rollback is called here, and the
        // 997 check below depends on level 0 to run outside a transaction.
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        // The line was visible inside the transaction; a count of 0 shows that the failed commit
        // took it back.
        EXPECT_EQ(cuenta(detalle, enDetalle + QStringLiteral(" = 998")), 0);

        // Outside a transaction the same line is refused at once.
        EXPECT_EQ(numeroDe([&] { copia(detalle, {{d.folioDetalle, "997"}}, true); }), db::native::ReferenceViolated);
    }
}

// The report views, on both engines, over the fixture's rows.
TEST_F(CompanySchema, ReportViewsJoinTheirRows)
{
    struct Vista {
        const char* vista;
        // Only the columns worth checking, not the view's full list. The type of the expected
        // value, int or text, decides how it is compared.
        QList<QPair<const char*, QVariant>> valores;
    };
    const QList<Vista> vistas{
        {"INV_VW_ImprimeEntradasSalidas",
         {{"CES_Folio", 2001},
          {"TES_Descripcion", QStringLiteral("DONACIÓN")},
          {"TOD_Descripcion", QStringLiteral("PLANTA NORTE")},
          {"ALM_Nombre", QStringLiteral("ALMACÉN GENERAL")},
          {"PRD_Descripcion", QStringLiteral("CABLE THW CAL. 12")},
          {"CES_Observaciones", QStringLiteral("DONATIVO DEL MUNICIPIO")},
          {"LIN_Clave", 2000},
          {"LIN_Descripcion", QStringLiteral("MATERIALES")},
          {"AGP_Clave", 1},
          {"AGP_Descripcion", QStringLiteral("FERRETERÍA")},
          {"DES_CANTIDAD", 2},
          {"DES_Importe", 20}}},
        {"INV_VW_DetalleEntradaCompra",
         {{"CEC_Folio", 3001},
          {"PRO_Nombre", QStringLiteral("FERRETERÍA DEL CENTRO")},
          {"COC_Folio", 5001},
          {"PRD_Descripcion", QStringLiteral("CABLE THW CAL. 12")},
          {"LIN_Clave", 2000},
          {"DEC_Total", 116}}},
        {"INV_VW_ResumenExistencias",
         {{"EXI_AAAAMMProceso", 202403},
          {"EXI_ExistenciaActual", 10},
          {"KAR_Tipo", 1},
          {"KAR_Cantidad", 10},
          {"SLI_Clave", 2461},
          {"SLI_Descripcion", QStringLiteral("MATERIAL ELÉCTRICO")},
          {"SSS_Descripcion", QStringLiteral("CALIBRE 12")},
          {"TES_Clave", 0}}},
    };
    for (const Vista& v : vistas) {
        SCOPED_TRACE(v.vista);
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(v.vista));
        // One row per view means that the joins neither drop the fixture's row nor multiply it. It
        // is fatal because the values below are read from that row.
        ASSERT_EQ(rs.recordCount(), 1);
        for (const auto& [columna, valor] : v.valores) {
            const QVariant leido = rs.value(QString::fromLatin1(columna));
            // Numbers are compared as doubles because a column may come back as an integer, a
            // decimal or text depending on its type and the engine: 20 and 20.00 are equal as
            // numbers but not as text.
            if (valor.typeId() == QMetaType::Int)
                EXPECT_EQ(leido.toDouble(), valor.toDouble()) << columna;
            else
                EXPECT_EQ(leido.toString(), valor.toString()) << columna;
        }
    }

    // An unused level of the tree reads as 0 in the summary, whatever the engine.
    gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET SSL_Clave = NULL, SSS_Clave = NULL"));
    // The update cleared the two lowest levels and left SLI_Clave in place, so the product still
    // hangs from the upper part of the tree while its last description has nothing to join to.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SSL_Clave, SSS_Descripcion FROM INV_VW_ResumenExistencias"));
    EXPECT_EQ(rs.value(0).toInt(), 0);
    // In Qt a null QString equals an empty one, so the check passes whether the view gives NULL or
    // an empty text.
    EXPECT_EQ(rs.value(1).toString(), QString());
}

} // namespace
