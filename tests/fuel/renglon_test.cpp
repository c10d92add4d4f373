// The checks of a fuel order line as typed into the grid, the user's cost centres in the
// order's header, the totals with their one-cent rule, and the folding of repeated lines.
#include "energeticos_fixture.h"

namespace talvero::test {
namespace {

using namespace oen;

class RenglonEnergeticos : public EnergeticosTest {};

const QStringList kCuenta{QStringLiteral("5126"), QStringLiteral("001"), QStringLiteral("001")};

// Quantity and price are refused below their least values with their messages; a product the
// catalogue lacks empties the cell.
TEST_F(RenglonEnergeticos, QuantityPriceAndCodeChecks)
{
    abre(false);
    encabezado();
    ASSERT_TRUE(edita(1, 0, QStringLiteral("GAS-001")));
    EXPECT_EQ(g.TextMatrix(1, o->col.descripcion), QStringLiteral("GASOLINA MAGNA"));
    EXPECT_EQ(g.TextMatrix(1, o->col.unidad), QStringLiteral("LITROS D"));
    struct Caso {
        const char* columna;
        const char* texto;
        bool aceptada;
        const char* mensaje;
    };
    const QString cantidad = QStringLiteral("Debe de especificar la CANTIDAD a solicitar...");
    const QString precio = QStringLiteral("Debe de especificar el PRECIO UNITARIO del producto...");
    for (const Caso& k :
         {Caso{"cantidad", "0", false, "c"}, Caso{"cantidad", "-3", false, "c"}, Caso{"cantidad", "2.5", true, ""},
          Caso{"precio", "0.009", false, "p"}, Caso{"precio", "0", false, "p"}, Caso{"precio", "0.01", true, ""}}) {
        SCOPED_TRACE(std::string(k.columna) + " " + k.texto);
        ui.clear();
        const int columna = QLatin1String(k.columna) == QLatin1String("cantidad") ? o->col.cantidad : o->col.precio;
        EXPECT_EQ(edita(1, columna, QString::fromLatin1(k.texto)), k.aceptada);
        const QStringList esperados = k.aceptada ? QStringList{} : QStringList{k.mensaje[0] == 'c' ? cantidad : precio};
        EXPECT_EQ(ui.messages(), esperados);
    }
    EXPECT_EQ(o->RenglonesCapturados, 1);

    ui.clear();
    edita(2, 0, QStringLiteral("NO-HAY"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existe el producto con el código NO-HAY...")});
    EXPECT_TRUE(g.TextMatrix(2, 0).isEmpty());
}

// The budget an account must have, by mode: account only (a row containing the account),
// account and cost centre (a row of that account and the order's cost centre); capturing
// without budget accepts a missing one silently.
TEST_F(RenglonEnergeticos, BudgetByMode)
{
    struct Caso {
        const char* nombre;
        bool soloCuenta;
        const char* centro;
        const char* cuenta3;
        bool sinPresupuesto;
        const char* mensaje; // empty: accepted
    };
    const Caso casos[] = {
        {"account with budget", true, "01 01 001", "001", false, ""},
        {"account without budget", true, "01 01 001", "002", false,
         "NO EXISTE PRESUPUESTO para la cuenta 5126 001 002"},
        {"without budget, captured anyway", true, "01 01 001", "002", true, ""},
        {"account and centre with budget", false, "01 01 001", "001", false, ""},
        {"centre without budget", false, "01 01 002", "001", false,
         "No existe presupuesto para el CENTRO DE COSTO 01 01 002 y la CUENTA 5126 001 001, Verifique..."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Parametros.EMP_PttosValidarSoloCuenta = k.soloCuenta;
        Parametros.EMP_PttosValidarCuentayCCosto = !k.soloCuenta;
        Parametros.EMP_CapturarSolicitudesSinPresupuesto = k.sinPresupuesto;
        abre();
        encabezado(QString::fromLatin1(k.centro));
        ui.clear();
        ASSERT_TRUE(edita(1, 0, QStringLiteral("GAS-001")));
        edita(1, o->col.cuenta, QStringLiteral("5126"));
        edita(1, o->col.cuenta + 1, QStringLiteral("001"));
        edita(1, o->col.cuenta + 2, QString::fromLatin1(k.cuenta3));
        const QStringList esperados =
            QString::fromUtf8(k.mensaje).isEmpty() ? QStringList{} : QStringList{QString::fromUtf8(k.mensaje)};
        EXPECT_EQ(ui.messages(), esperados);
        // A refused account leaves its last segment empty.
        EXPECT_EQ(g.TextMatrix(1, o->col.ultimaCuenta()).isEmpty(), !esperados.isEmpty());
        if (!k.soloCuenta) {
            EXPECT_EQ(o->CodigoRenglon(1, 2), QString::fromLatin1(k.centro));
        }
        o.reset();
    }
}

// The quarter's goal progress: with PAR_TrimBlock 3 an order dated in the third quarter is
// refused products while a goal of its cost centre lacks the second quarter's progress; one
// dated in May is not; setting 1 and 0 lock nothing.
TEST_F(RenglonEnergeticos, QuarterLockOnGoals)
{
    Parametros.EMP_UsaMetas = true;
    const int anio = QDate::currentDate().year();
    struct Caso {
        int trimBlock;
        int mes;
        bool bloquea;
    };
    for (const Caso& k :
         {Caso{3, 8, true}, Caso{3, 5, false}, Caso{1, 2, false}, Caso{0, 8, false}, Caso{2, 4, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.trimBlock).arg(k.mes).toStdString());
        Parametros.PAR_TrimBlock = k.trimBlock;
        abre();
        encabezado();
        c.FijaTexto(txtFecha, QDate(anio, k.mes, 10).toString(QStringLiteral("dd/MM/yyyy")));
        ui.clear();
        edita(1, 0, QStringLiteral("GAS-001"));
        EXPECT_EQ(g.TextMatrix(1, 0).isEmpty(), k.bloquea);
        if (k.bloquea) {
            EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                         "Es necesario capturar el avance trimestral de las metas de este centro de "
                                         "costos para poder continuar con el proceso de requisiciones.")});
        }
        o.reset();
    }
}

// The order's cost centre must be one of the user's: the list holding it, "00" only for user
// id 0, and an empty list refusing every complete cost centre.
TEST_F(RenglonEnergeticos, UsersCostCentres)
{
    const QString noTiene = QStringLiteral("El Usuario no tiene registrado Centros de Costo autorizados, \nFavor de "
                                           "cominicarse con su departamento de sistemas paa que le habilite cuando "
                                           "menos un centro de costos");
    const QString noValido = QStringLiteral("Centro de Costos no válido para este Usuario");
    struct Caso {
        QStringList lista;
        int usuario;
        QString mensaje;
    };
    const Caso casos[] = {
        {{QStringLiteral("01 01 001")}, 7, {}},
        {{QStringLiteral("01 01 002")}, 7, noValido},
        {{}, 7, noTiene},
        {{QStringLiteral("00")}, 7, noValido},
        {{QStringLiteral("00")}, 0, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.lista.join(u',').toStdString() + " " + std::to_string(k.usuario));
        gCCostosUsuario = k.lista;
        gUsuarioID = k.usuario;
        abre();
        ui.clear();
        encabezado(QStringLiteral("01 01 001"));
        EXPECT_EQ(ui.messages(), k.mensaje.isEmpty() ? QStringList{} : QStringList{k.mensaje});
        o.reset();
    }
}

// 100.01 at 16 %: the line shows 100.00 and 15.99 and the order 100.00, 16.00 and 116.00; a
// product without tax is never moved a cent.
TEST_F(RenglonEnergeticos, TotalsAndTheirCent)
{
    abre(false);
    encabezado();
    renglon(1, QStringLiteral("GAS-001"), {}, QStringLiteral("1"), QStringLiteral("100.01"));
    EXPECT_EQ(g.TextMatrix(1, o->col.importe), QStringLiteral("100.00"));
    EXPECT_EQ(g.TextMatrix(1, o->col.impuesto), QStringLiteral("15.99"));
    EXPECT_EQ(c.Texto(lblSUBTOTAL), QStringLiteral("100.00"));
    EXPECT_EQ(c.Texto(lblIMPUESTO), QStringLiteral("16.00"));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("116.00"));

    renglon(2, QStringLiteral("EXE-001"), {}, QStringLiteral("1"), QStringLiteral("100.01"));
    EXPECT_EQ(g.TextMatrix(2, o->col.importe), QStringLiteral("100.01"));
    EXPECT_EQ(GLOBALES::ValorMoneda(g.TextMatrix(2, o->col.impuesto)), Decimal(0));
    EXPECT_EQ(c.Texto(lblSUBTOTAL), QStringLiteral("200.01"));
    EXPECT_EQ(c.Texto(lblIMPUESTO), QStringLiteral("15.99"));
    EXPECT_EQ(c.Texto(lblTOTAL), QStringLiteral("216.00"));

    // Deleting both lines leaves no line and the totals at zero.
    for (int vez = 0; vez < 2; ++vez) {
        ui.answer(vbYes);
        g.Select(1, 0);
        int tecla = 46;
        o->TeclaEnRejilla(tecla);
    }
    EXPECT_EQ(o->RenglonesCapturados, 0);
    for (const QString& total : {lblSUBTOTAL, lblIMPUESTO, lblTOTAL})
        EXPECT_EQ(GLOBALES::ValorMoneda(c.Texto(total)), Decimal(0)) << c.Texto(total).toStdString();
}

// At save, lines of the same stock product charged alike fold into the first with the sum of
// their quantities; a differing price, or a service, keeps its own line.
TEST_F(RenglonEnergeticos, FoldingOfRepeatedLines)
{
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* precio2;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {"same stock product and price", "GAS-001", "20", {QStringLiteral("GAS-001|50")}},
        {"differing price", "GAS-001", "21", {QStringLiteral("GAS-001|20"), QStringLiteral("GAS-001|30")}},
        {"a service", "SER-001", "20", {QStringLiteral("SER-001|20"), QStringLiteral("SER-001|30")}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuta(QStringLiteral("DELETE FROM COM_OrdenEnergeticosDet"));
        ejecuta(QStringLiteral("DELETE FROM COM_OrdenEnergeticos"));
        abre(false);
        encabezado();
        renglon(1, QString::fromLatin1(k.codigo), {}, QStringLiteral("20"), QStringLiteral("20"));
        renglon(2, QString::fromLatin1(k.codigo), {}, QStringLiteral("30"), QString::fromLatin1(k.precio2));
        ASSERT_TRUE(o->cmdGrabar_Click()) << ui.messages().join(u'|').toStdString();
        QStringList guardadas;
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT OED_Producto, OED_Cantidad FROM COM_OrdenEnergeticosDet ORDER BY OED_Renglon"));
        for (const QVariantList& f : rs.rows())
            guardadas << f.at(0).toString() + u'|' + Decimal::parse(f.at(1).toString())->toString();
        EXPECT_EQ(guardadas, k.esperadas);
        o.reset();
    }
}

// The vehicle box lists the live assets of the company's vehicle group, or every live asset
// when the company names no group.
TEST_F(RenglonEnergeticos, VehiclesByGroup)
{
    Parametros.PAR_GrupoVehiculos = 5;
    abre(false);
    EXPECT_EQ(v.filtros.value(txtVehiculo), (QVariantList{QStringLiteral("ACT_Eliminado = 0 AND LIN_Clave = ?"), 5}));
    const QVariantList f = v.filtros.value(txtVehiculo);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Activo WHERE ") + f.at(0).toString(), f.mid(1)), 2);
    o.reset();
    Parametros.PAR_GrupoVehiculos = 0;
    abre(false);
    EXPECT_EQ(v.filtros.value(txtVehiculo), QVariantList{QStringLiteral("ACT_Eliminado = 0")});
}

} // namespace
} // namespace talvero::test
