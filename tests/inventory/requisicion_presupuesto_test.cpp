// The accounts and the budget of a requisition with the accounting link on: whether a row's
// account is a postable one (and its cost centre under mixed validation), the exemption list,
// the classic window's check of its rows grouped per account and cost centre, the new window's
// check of the stored requisitions of the ledger account, and the budget row of a row's account.
#include "requisicion_fixture.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "support/contabilidad.h"

namespace talvero::test {
namespace {

using namespace Inventario;

class Presupuesto : public RequisicionTest {
protected:
    void SetUp() override
    {
        RequisicionTest::SetUp();
        conta = std::make_unique<ContabilidadPrueba>();
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = conta->enlace();
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 3};
        conta->cuenta(QStringLiteral("5121"), QStringLiteral("MATERIALES Y SUMINISTROS"), false);
        conta->cuenta(QStringLiteral("5121 001"), QStringLiteral("MATERIALES DE ADMINISTRACIÓN"), false);
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("PAPELERÍA"), true, QStringLiteral("D"), true);
        conta->cuenta(QStringLiteral("5121 001 002"), QStringLiteral("LIMPIEZA"), true);
        conta->ccosto(QStringLiteral("01"), QStringLiteral("DIRECCIÓN GENERAL"), false);
        conta->ccosto(QStringLiteral("01 001"), QStringLiteral("REDES"), true);
        conta->ccosto(QStringLiteral("01 002"), QStringLiteral("POZOS"), true);
        Parametros.EMP_PttosValidarRequisiciones = true;
    }
    void TearDown() override
    {
        gConexionContablePermanente = false;
        gCnnContable.close();
        conta.reset();
        RequisicionTest::TearDown();
    }

    // A budget of `importe` in every month, per account or per account and cost centre.
    void presupuesto(const QString& cuenta, const char* importe, const QString& centro = {})
    {
        QStringList columnas{QStringLiteral("PCTAS"), QStringLiteral("PPTIPO"), QStringLiteral("PPREG")};
        QVariantList valores{cuenta, QStringLiteral("P"), QStringLiteral("S")};
        if (!centro.isEmpty()) {
            columnas << QStringLiteral("PCONTAD");
            valores << centro;
        }
        for (int m = 1; m <= 12; ++m) {
            columnas << QStringLiteral("PPVAL%1").arg(m, 2, 10, QChar(u'0'));
            valores << QVariant::fromValue(D(importe));
        }
        conta->ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(centro.isEmpty() ? QStringLiteral("\"Presupuestos\"")
                                                 : QStringLiteral("\"Presupuestos Adicionales\""),
                                columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u',')),
                       valores);
    }
    // A grid row with its account, cost centre and amount, as the row checks leave it.
    static void renglon(VentanaEnMemoria& v, int r, const QString& cuenta, const QString& centro, const char* importe)
    {
        Requisicion& q = *v;
        v.rejilla.setTextMatrix(r, 0, codigo(r));
        q.MuestraCodigoRenglon(r, cuenta, ModContabilidad::tipoCuenta);
        q.MuestraCodigoRenglon(r, centro, ModContabilidad::tipoCCosto);
        v.rejilla.setTextMatrix(r, q.col.ColImporte, QString::fromLatin1(importe));
    }
    std::unique_ptr<VentanaEnMemoria> ventana(const VarianteRequisicion& variante)
    {
        auto v = abre(variante);
        v->controles.FijaTexto(rqa::stxtCES(rqa::kFecha), QStringLiteral("15/03/2024"));
        v->controles.FijaTexto(rqa::txtCuentaMAYOR, QStringLiteral("5121"));
        return v;
    }

    std::unique_ptr<ContabilidadPrueba> conta;
};

TEST_F(Presupuesto, SinLaValidacionDeRequisicionesNadaSeLee)
{
    Parametros.EMP_PttosValidarRequisiciones = false;
    for (const VarianteRequisicion* variante : {&VarianteRequisicion::Clasica(), &VarianteRequisicion::Nueva()}) {
        auto v = ventana(*variante);
        renglon(*v, 1, QStringLiteral("5121 001 001"), QStringLiteral("01 001"), "99999");
        EXPECT_EQ((*v)->ValidaPresupuesto(), -1);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The classic window holds each account and cost centre once, with its rows' amounts summed.
TEST_F(Presupuesto, LaVentanaClasicaSumaPorCuentaYCentro)
{
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    presupuesto(QStringLiteral("5121 001 001"), "100", QStringLiteral("01 001"));
    presupuesto(QStringLiteral("5121 001 001"), "100", QStringLiteral("01 002"));
    struct Caso {
        const char* nombre;
        QList<std::pair<QString, const char*>> renglones; // cost centre, amount
        int esperado;
    };
    const QList<Caso> casos{
        {"dos centros, cada uno cabe", {{QStringLiteral("01 001"), "60"}, {QStringLiteral("01 002"), "60"}}, -1},
        {"un centro, la suma no cabe", {{QStringLiteral("01 001"), "60"}, {QStringLiteral("01 001"), "50"}}, 0},
        {"un centro, la suma cabe", {{QStringLiteral("01 001"), "60"}, {QStringLiteral("01 001"), "40"}}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = ventana(VarianteRequisicion::Clasica());
        for (int i = 0; i < c.renglones.size(); ++i)
            renglon(*v, i + 1, QStringLiteral("5121 001 001"), c.renglones.at(i).first, c.renglones.at(i).second);
        ui.clear();
        EXPECT_EQ((*v)->ValidaPresupuesto(), c.esperado);
        EXPECT_EQ(
            ui.messages().contains(QStringLiteral("No hay suficiente presupuesto para una o mas de las cuentas. La "
                                                  "orden de compra no puede ser generada.")),
            c.esperado == 0);
    }
}

// The new window sums the stored requisitions of the ledger account from the process date to
// the end of its year, and asks each sum of an account that stands in its rows, in the month of
// its own date.
TEST_F(Presupuesto, LaVentanaNuevaSumaLasRequisicionesGuardadas)
{
    Parametros.EMP_PttosValidarSoloCuenta = true;
    presupuesto(QStringLiteral("5121 001 001"), "100");
    presupuesto(QStringLiteral("5121 001 002"), "100");
    gFechaProceso = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    auto cuentaDe = [](qint32 folio, const char* cuenta) {
        gCnn.execute(QStringLiteral("UPDATE INV_DetalleRequisicion SET DRQ_Cuenta = ? WHERE CRQ_Folio = ?"),
                     {QString::fromLatin1(cuenta), folio});
    };
    guarda(1, 1, {{1, "70", "1"}}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 5));
    cuentaDe(1, "5121 001 001");
    guarda(2, 1, {{1, "45", "1"}}, QStringLiteral("A"), QStringLiteral("S"), 1, QDate(2024, 3, 9));
    cuentaDe(2, "5121 001 001");
    guarda(3, 1, {{1, "500", "1"}}, QStringLiteral("B"), QStringLiteral("S"), 1, QDate(2024, 3, 9));
    cuentaDe(3, "5121 001 001");
    guarda(4, 1, {{1, "500", "1"}}, QString(), QStringLiteral("S"), 1, QDate(2024, 2, 9)); // before the process date
    cuentaDe(4, "5121 001 001");
    guarda(5, 1, {{1, "300", "1"}}, QString(), QStringLiteral("S"), 1, QDate(2024, 3, 9));
    cuentaDe(5, "5121 001 002");

    auto v = ventana(VarianteRequisicion::Nueva());
    renglon(*v, 1, QStringLiteral("5121 001 001"), QString(), "1");
    ui.clear();
    EXPECT_EQ((*v)->ValidaPresupuesto(), 0);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(" Las siguientes partidas no tienen suficiente presupuesto para esta "
                                         "requisición:\n\n 5121 001 001   -->    se excede con :          "
                                         "15.00\n")});
    // The account without a row here is not asked; under its budget the check passes.
    gCnn.execute(QStringLiteral("UPDATE INV_DetalleRequisicion SET DRQ_Importe = 30 WHERE CRQ_Folio = 2"));
    ui.clear();
    EXPECT_EQ((*v)->ValidaPresupuesto(), -1);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Presupuesto, UnaCuentaExisteSiEsDeUltimoNivel)
{
    auto v = ventana(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    struct Caso {
        QString cuenta, centro;
        bool mixto;
        bool esperado;
        QString centroDespues;
    };
    const QList<Caso> casos{
        {QStringLiteral("5121 001 001"), QString(), false, true, QString()},
        {QStringLiteral("5121 001"), QString(), false, false, QString()},
        {QStringLiteral("5121 009 001"), QString(), false, false, QString()},
        {QStringLiteral("5121 001 002"), QStringLiteral("01 001"), true, true, QString()}, // takes no cost centre
        {QStringLiteral("5121 001 001"), QStringLiteral("01 001"), true, true, QStringLiteral("01 001")},
        {QStringLiteral("5121 001 001"), QStringLiteral("01"), true, false, QStringLiteral("01")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.cuenta + u'/' + c.centro).toStdString());
        Parametros.EMP_PttosValidarMixto = c.mixto;
        renglon(*v, 1, c.cuenta, c.centro, "1");
        EXPECT_EQ(r.ValidarSiExisteCuenta(1), c.esperado);
        EXPECT_EQ(r.CodigoRenglon(1, ModContabilidad::tipoCCosto), c.centroDespues);
    }
}

TEST_F(Presupuesto, LasCuentasExentasNoPidenPresupuesto)
{
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentaNoValidar (EMP_Cuenta) VALUES ('5122')"));
    auto v = ventana(VarianteRequisicion::Clasica());
    EXPECT_TRUE((*v)->CuentaMayorSeValida());
    v->controles.FijaTexto(rqa::txtCuentaMAYOR, QStringLiteral("5122"));
    EXPECT_FALSE((*v)->CuentaMayorSeValida());
    // The box is read as a number: what follows it never reaches the statement.
    v->controles.FijaTexto(rqa::txtCuentaMAYOR, QStringLiteral("9' OR '1' = '1"));
    EXPECT_TRUE((*v)->CuentaMayorSeValida());
    // A list that cannot be read exempts nothing: the account is validated.
    gCnn.execute(QStringLiteral("DROP TABLE GEN_Empresa_CuentaNoValidar"));
    v->controles.FijaTexto(rqa::txtCuentaMAYOR, QStringLiteral("5122"));
    EXPECT_TRUE((*v)->CuentaMayorSeValida());
}

// The classic window keeps the account it gives a line; one it could not make a postable account
// of (no alternate item of the destination and no classification placed: "51") is the clerk's to
// complete. A destination whose alternate item names an account gives the line that account.
TEST_F(Presupuesto, LaCuentaQueLaVentanaNoFormoLaCompletaElUsuario)
{
    existencia(1, 1, "10", "2");
    existencia(2, 1, "10", "2");
    gCnn.execute(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, INV_DestinoNombre, "
                                "INV_DestinoPartidaAlterna) VALUES (1, 2, 'POZO 14 LA LOMA', '5121 001 002')"));
    auto v = ventana(VarianteRequisicion::Clasica());
    Requisicion& r = **v;
    encabezado(*v, 1);
    ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(v->rejilla.TextMatrix(1, r.col.ColCuenta1), QStringLiteral("51"));
    ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCuenta1, QStringLiteral("5121"))) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCuenta1 + 1, QStringLiteral("1")));
    ASSERT_TRUE(r.TecleaCelda(1, r.col.ColCuenta1 + 2, QStringLiteral("1")));
    EXPECT_EQ(r.CodigoRenglon(1, ModContabilidad::tipoCuenta), QStringLiteral("5121 001 001"));
    // A postable account stays as it is.
    EXPECT_FALSE(r.TecleaCelda(1, r.col.ColCuenta1 + 2, QStringLiteral("2")));
    EXPECT_EQ(r.CodigoRenglon(1, ModContabilidad::tipoCuenta), QStringLiteral("5121 001 001"));

    auto otra = ventana(VarianteRequisicion::Clasica());
    Requisicion& q = **otra;
    encabezado(*otra, 1, 2);
    ASSERT_TRUE(q.TecleaCelda(1, 0, codigo(2))) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(q.CodigoRenglon(1, ModContabilidad::tipoCuenta), QStringLiteral("5121 001 002"));
}

// A row's account of the last level needs a budget row of an account that begins with it.
TEST_F(Presupuesto, ElRenglonPideUnPresupuestoQueEmpieceConSuCuenta)
{
    Parametros.EMP_PttosValidarSoloCuenta = true;
    presupuesto(QStringLiteral("9 5121 001 002"), "100"); // holds the account, does not begin with it
    presupuesto(QStringLiteral("5121 001 001"), "100");
    existencia(1, 1, "10", "2");
    existencia(2, 1, "10", "2");
    auto v = ventana(VarianteRequisicion::Nueva());
    Requisicion& r = **v;
    encabezado(*v, 1);
    v->controles.FijaTexto(rqa::txtCuentaMAYOR, QStringLiteral("5121"));
    ASSERT_TRUE(r.TecleaCelda(1, 0, codigo(1))) << ui.messages().join(u'|').toStdString();
    const int ultima = r.col.ColCuenta1 + 2;
    r.MuestraCodigoRenglon(1, QStringLiteral("5121 001"), ModContabilidad::tipoCuenta);
    ui.clear();
    ASSERT_TRUE(r.TecleaCelda(1, ultima, QStringLiteral("1")));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(r.CodigoRenglon(1, ModContabilidad::tipoCuenta), QStringLiteral("5121 001 001"));

    ASSERT_TRUE(r.TecleaCelda(2, 0, codigo(2)));
    r.MuestraCodigoRenglon(2, QStringLiteral("5121 001"), ModContabilidad::tipoCuenta);
    ui.clear();
    r.TecleaCelda(2, ultima, QStringLiteral("2"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("NO EXISTE PRESUPUESTO para la cuenta 5121 001 002")});
    EXPECT_EQ(v->rejilla.TextMatrix(2, ultima), QString());
    EXPECT_FALSE(v->ventana.barra.upGUARDAR);
}

} // namespace
} // namespace talvero::test
