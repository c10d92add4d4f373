// The capture grid and its row check: amounts and taxes to the cent (the one-cent rule on the
// rows and the totals), the load keeping stored amounts, repeated rows merged, the row limit,
// the product refusals, the account proposed for a product, and the account levels and budget
// checked against the accounting database.
#include "solicitudes_fixture.h"

namespace talvero::test {
namespace {

using namespace sms;

class RenglonTest : public SolicitudesTest {
protected:
    // A new contract request (priced by whoever captures it) without the accounting link.
    void conPrecio()
    {
        abre(false);
        nueva();
        encabezado();
        c.Marca(Option1(Contrato), true);
    }
    QStringList totales() const { return {c.Texto(lblSUBTOTAL), c.Texto(lblIMPUESTO), c.Texto(lblTOTAL)}; }
};

// The rates of a long document's products read together: each product's own tax kind (16, 8, or
// the kind of no tax), 0 for a code no product has, a code named twice answered once; more codes
// than one statement's list takes (the lists are filled up to a few sizes) answer alike.
TEST_F(RenglonTest, TaxRatesOfManyProductsComeFromEachProductsTaxKind)
{
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (2, 'IVA 8%', 8)"));
    QStringList codigos;
    QHash<QString, Decimal> esperadas;
    for (int i = 1; i <= 530; ++i) {
        const QString codigo = QStringLiteral("TT-%1").arg(i, 4, 10, QLatin1Char('0'));
        const int clase = i % 10 == 0 ? 0 : i % 2 == 1 ? 1 : 2;
        ejecuta(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_EsProducto, "
                               "TII_Clave) VALUES (?, ?, ?, 1, ?)"),
                {9000 + i, codigo, QStringLiteral("ARTÍCULO %1").arg(i), clase});
        codigos << codigo;
        esperadas.insert(codigo, Decimal(clase == 1 ? 16 : clase == 2 ? 8 : 0));
    }
    codigos << QStringLiteral("TT-0001") << QStringLiteral("NO-EXISTE");
    esperadas.insert(QStringLiteral("NO-EXISTE"), Decimal(0));
    for (const QStringList& lista : {codigos.mid(0, 3), codigos.mid(525), codigos}) {
        const QHash<QString, Decimal> tasas = RenglonesCaptura::TasasImpuesto(lista);
        EXPECT_EQ(tasas.size(), QSet<QString>(lista.cbegin(), lista.cend()).size());
        for (const QString& codigo : lista)
            EXPECT_EQ(tasas.value(codigo, Decimal(-1)), esperadas.value(codigo)) << codigo.toStdString();
    }
    EXPECT_TRUE(RenglonesCaptura::TasasImpuesto({}).isEmpty());
}

TEST_F(RenglonTest, OneCentRuleOnRowsAndTotals)
{
    struct Caso {
        const char* empresa;
        const char* codigo;
        const char* cantidad;
        const char* precio;
        QStringList renglon; // amount, tax
        QStringList totales; // subtotal, tax, total
    };
    const QList<Caso> casos{
        {"ORGANISMO DE PRUEBA", "PAP-001", "1", "100.01", {"100.00", "15.99"}, {"100.00", "16.00", "116.00"}},
        {"ORGANISMO DE PRUEBA", "PAP-001", "3", "10", {"30.00", "4.80"}, {"30.00", "4.80", "34.80"}},
        {"ORGANISMO DE PRUEBA", "EXE-001", "2", "49.995", {"99.99", "0.00"}, {"99.99", ".00", "99.99"}},
        {"ORGANISMO DE PRUEBA",
         "PAP-001",
         "1,250",
         "12.5",
         {"15,625.00", "2500.00"},
         {"15,625.00", "2,500.00", "18,125.00"}},
        // This customer keeps the row's cent; the totals still lose it.
        {"COMISION DE AGUA ZORUMAS DE VELASMO",
         "PAP-001",
         "1",
         "100.01",
         {"100.01", "16.00"},
         {"100.01", "15.99", "116.00"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.precio);
        DBINSGRAL.CIANOM = QString::fromUtf8(caso.empresa);
        conPrecio();
        renglon(1, QString::fromLatin1(caso.codigo), {}, QString::fromLatin1(caso.cantidad),
                QString::fromLatin1(caso.precio));
        s->CalculaTotales();
        EXPECT_EQ((QStringList{g.TextMatrix(1, s->col.importe), g.TextMatrix(1, s->col.impuesto)}), caso.renglon);
        EXPECT_EQ(totales(), caso.totales);
        s.reset();
    }
}

// The load shows stored amounts to the cent and completes a tax that was kept as 0.
TEST_F(RenglonTest, LoadKeepsStoredAmounts)
{
    ejecuta(QStringLiteral(
        "INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, DYD_ClaveDire, DYD_ClaveDepa, "
        "SMSC_Tipo1SolMA, SMSC_Situacion, TOD_Clave, SMSC_ParaUsoEn) VALUES (5, 10, 101001, 3, 1, 1, 1)"));
    const QString linea =
        QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Cantidad, "
                       "SMSD_PrecioUNITARIO, SMSD_Importe, SMSD_Impuesto) VALUES (5, ?, ?, ?, ?, ?, ?)");
    ejecuta(linea, {1, QStringLiteral("PAP-001"), 3, 10, 30, 0});
    ejecuta(linea,
            {2, QStringLiteral("EXE-001"), 1, QVariant::fromValue(D("12.35")), QVariant::fromValue(D("12.35")), 0});
    Parametros.EMP_UsaMetas = true;
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                           "SMSD_Cantidad, SMSD_Meta, SMSD_Actividad) VALUES (5, 1, 'PAP-001', 3, 1, 1)"));
    abre(false);
    folio(QStringLiteral("5"));
    ASSERT_FALSE(s->EsNueva());
    // Goals on: the prices and amounts are the stored lines' all the same.
    EXPECT_EQ(g.TextMatrix(1, s->col.importe), QStringLiteral("30.00"));
    EXPECT_EQ(g.TextMatrix(1, s->col.impuesto), QStringLiteral("4.80"));
    EXPECT_EQ(g.TextMatrix(2, s->col.importe), QStringLiteral("12.35"));
    EXPECT_EQ(totales(), (QStringList{QStringLiteral("42.35"), QStringLiteral("4.80"), QStringLiteral("47.15")}));
}

TEST_F(RenglonTest, RepeatedProductsMergeOnlyWhenChargedAlike)
{
    conPrecio();
    renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("2"), QStringLiteral("10"));
    renglon(2, QStringLiteral("PAP-001"), {}, QStringLiteral("3"), QStringLiteral("10"));
    renglon(3, QStringLiteral("PAP-001"), {}, QStringLiteral("4"), QStringLiteral("11"));
    renglon(4, QStringLiteral("SER-001"), {}, QStringLiteral("1"), QStringLiteral("5"));
    renglon(5, QStringLiteral("SER-001"), {}, QStringLiteral("1"), QStringLiteral("5"));
    s->AgrupaRenglones();
    QStringList filas;
    for (int r = 1; r <= 4; ++r)
        filas << g.TextMatrix(r, 0) + u'/' + g.TextMatrix(r, s->col.cantidad);
    EXPECT_EQ(filas, (QStringList{QStringLiteral("PAP-001/5"), QStringLiteral("PAP-001/4.00"),
                                  QStringLiteral("SER-001/1.00"), QStringLiteral("SER-001/1.00")}));
    EXPECT_GE(g.Rows(), 9);
}

TEST_F(RenglonTest, RowsBeyondTheLimitAndDeletedRows)
{
    abre(false);
    nueva();
    encabezado();
    for (int r = 1; r <= 20; ++r) {
        if (r >= g.Rows()) g.AddItem();
        renglon(r, QStringLiteral("PAP-001"), {}, QStringLiteral("1"));
    }
    g.AddItem();
    EXPECT_FALSE(edita(21, 0, QStringLiteral("PAP-002")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Sólo se permiten hasta 20 renglones en la captura, en caso de "
                                                    "ocupar mas inicie una nueva...."));
    EXPECT_EQ(g.Row(), 20);
    EXPECT_EQ(g.Col(), 0);

    const int filas = g.Rows();
    g.Select(3, 0);
    ui.answer(vbYes);
    int tecla = 46;
    s->TeclaEnRejilla(tecla);
    EXPECT_EQ(g.Rows(), filas);
    EXPECT_EQ(s->UltimoRenglonCapturado, 19);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Desea eliminar el renglón ?..."));
}

TEST_F(RenglonTest, ProductRefusals)
{
    abre(false);
    nueva();
    encabezado();
    // A code not in the catalogue.
    EXPECT_FALSE(edita(1, 0, QStringLiteral("NADA-9")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No existe el producto con el código NADA-9..."));
    EXPECT_TRUE(g.TextMatrix(1, 0).isEmpty());

    // Capture switched off: a service passes, a good does not, except for purchasing.
    Parametros.PAR_NoPermiteSMS = true;
    Parametros.PAR_NoPermiteSMSMensaje = QStringLiteral("SMS CERRADAS POR INVENTARIO");
    ui.clear();
    ASSERT_TRUE(edita(1, 0, QStringLiteral("SER-001")));
    ASSERT_TRUE(edita(1, s->col.cantidad, QStringLiteral("1")));
    EXPECT_EQ(g.TextMatrix(1, s->col.descripcion), QStringLiteral("SERVICIO DE FOTOCOPIADO"));
    EXPECT_TRUE(ui.messages().isEmpty());
    edita(2, 0, QStringLiteral("PAP-001"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("SMS CERRADAS POR INVENTARIO")});
    EXPECT_TRUE(g.TextMatrix(2, 0).isEmpty());
    gModoCompras = true;
    ui.clear();
    edita(2, 0, QStringLiteral("PAP-001"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("PAP-001"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The quarter's goal progress blocks product entry in its quarter; setting 1 checks nothing.
TEST_F(RenglonTest, QuarterlyGoalProgress)
{
    Parametros.EMP_UsaMetas = true;
    struct Caso {
        int bloqueo;
        int mes;
        bool rehusa;
    };
    const QString mensaje = QStringLiteral("Es necesario capturar el avance trimestral de las metas de este centro de "
                                           "costos para poder continuar con el proceso de requisiciones.");
    for (const Caso& caso : {Caso{2, 5, true}, Caso{2, 3, false}, Caso{1, 2, false}, Caso{0, 5, false}}) {
        SCOPED_TRACE(caso.mes);
        Parametros.PAR_TrimBlock = caso.bloqueo;
        abre(false);
        nueva();
        encabezado();
        c.FijaTexto(lblFechaCaptura, QDate(2024, caso.mes, 10).toString(QStringLiteral("dd/MM/yyyy")));
        c.FijaTexto(txtCentroCOSTO(0), QStringLiteral("01"));
        ui.clear();
        edita(1, 0, QStringLiteral("PAP-001"));
        EXPECT_EQ(ui.messages(), caso.rehusa ? QStringList{mensaje} : QStringList{});
        EXPECT_EQ(g.TextMatrix(1, 0).isEmpty(), caso.rehusa);
        // Refused, the product leaves nothing of its own in the row (its unit, its kind).
        EXPECT_EQ(g.TextMatrix(1, s->col.unidad).isEmpty(), caso.rehusa);
        EXPECT_EQ(g.TextMatrix(1, s->col.esprse).isEmpty(), caso.rehusa);
        s.reset();
    }
}

// The account proposed for a product: from the destination's alternate budget item, or from the
// product's classification placed in the account.
TEST_F(RenglonTest, AccountProposedForAProduct)
{
    ejecuta(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (211, 'MATERIALES')"));
    ejecuta(QStringLiteral("UPDATE GEN_Producto SET LIN_Clave = 211 WHERE PRD_Codigo = 'PAP-002'"));
    ejecuta(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                           "INV_DestinoPartidaAlterna) VALUES (1, 1, 'PLANTA NORTE', '2111')"));
    ejecuta(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                           "INV_DestinoPartidaAlterna) VALUES (1, 3, 'TALLER', '4411')"));
    ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Direccion) VALUES (4, "
                           "'SIN PARTIDA', 0)"));
    // The catalogue keeps an account of the accounting database: the line takes it whole.
    ejecuta(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion, TOD_Direccion) VALUES (5, "
                           "'CUADRILLA', 0)"));
    ejecuta(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                           "INV_DestinoPartidaAlterna) VALUES (1, 5, 'CUADRILLA', '5121 002 001')"));
    Parametros.EMP_CapturarSolicitudesSinPresupuesto = true;
    struct Caso {
        int destino;
        int nivelLinea;
        int nivelPartida;
        const char* codigo;
        QStringList cuenta;
    };
    const QList<Caso> casos{
        {1, 0, 0, "PAP-001", {"5121", "211", "2111"}}, {3, 0, 0, "PAP-001", {"5244", "441", "4411"}},
        {4, 2, 1, "PAP-002", {"5121", "211", ""}},     {4, 0, 0, "PAP-002", {"51", "", ""}},
        {5, 2, 1, "PAP-002", {"5121", "002", "001"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        Parametros.EMP_PttosNivelLineaenCuenta = caso.nivelLinea;
        Parametros.EMP_PttosNivelPartidaenCuenta = caso.nivelPartida;
        abre(true);
        nueva();
        encabezado(10, 101001, 1, caso.destino);
        edita(1, 0, QString::fromLatin1(caso.codigo));
        EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 3)}), caso.cuenta);
        s.reset();
    }
}

TEST_F(RenglonTest, AccountLevelsAndBudgetOfTheRow)
{
    // Another account's budget holds the code inside it: it is no budget of this account.
    conta->ejecuta(
        QStringLiteral("INSERT INTO \"Presupuestos\" (PCTAS, PPTIPO, PPREG) VALUES ('95121 003 001', 'P', 'S')"));
    abre(true);
    nueva();
    encabezado();
    ASSERT_TRUE(edita(1, 0, QStringLiteral("PAP-001")));
    edita(1, 1, QStringLiteral("5121"));
    edita(1, 2, QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("001"));
    ui.clear();
    edita(1, 3, QStringLiteral("9"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La CUENTA 5121 001 009 no está registrada en Contabilidad, Verifique...")});
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("009"));
    EXPECT_EQ(g.Col(), 1);

    ui.clear();
    edita(1, 3, QStringLiteral("1"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(g.Col(), s->col.cantidad);
    EXPECT_EQ(c.Texto(lblNOMCTAS), QStringLiteral("PAPELERÍA"));

    ui.clear();
    edita(1, 2, QStringLiteral("3"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("NO EXISTE PRESUPUESTO para la cuenta 5121 003 001")});
    EXPECT_TRUE(g.TextMatrix(1, 2).isEmpty());

    // Bought for stock: no budget asked.
    c.Marca(chkValidaPresupuesto, true);
    ui.clear();
    edita(1, 2, QStringLiteral("3"));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("003"));
}

} // namespace
} // namespace talvero::test
