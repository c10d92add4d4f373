// The road-board receipts' fixture: the official receipts' company with an account structure of
// four levels and a cost-centre structure of four (unit, program, department, budget item), three
// expense accounts (one per kind: not coupled, coupled, account-only), a program named by the
// program code "02", and the road-board window's logic over in-memory controls.
#pragma once

#include "payables/recibocaminos.h"
#include "recibos_fixture.h"

#include <memory>

namespace talvero::test {

// Stands in for the real window: the logic's calls to move the focus, show a hint, close or resize
// do nothing, while the bar's state and the authorization requests are kept for the tests to
// check.
class VentanaCaminosPrueba : public VentanaReciboCaminos {
public:
    void AplicaBarra(const EstadoBarra& b) override { barra = b; }
    void FocoABarra() override {}
    void FocoARejilla() override {}
    void Pista(const QString&) override {}
    void Cierra() override {}
    void Ocupado(bool) override {}
    bool PideClaveAutorizacion(const QString&) override
    {
        // Counted before the answer is given, so a refused request counts as well as a granted
        // one.
        ++clavesPedidas;
        return claveValida;
    }
    void LargoCaja(int, int) override {}
    EstadoBarra barra;
    // Authorization is refused unless the test sets this to true first.
    bool claveValida = false;
    int clavesPedidas = 0;
};

// The three ways a road-board receipt's account is kept.
enum class Forma { NoAcoplada, Acoplada, SoloCuenta };

class CaminosTest : public RecibosTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the steps below use the accounting helper and
        // the connection.
        RecibosTest::SetUp();
        conta->ejecuta(QStringLiteral("DELETE FROM \"Configuracion de Empresa\" WHERE ID IN ('RCTA', 'RCCTO')"));
        // The account groups have 4, 3, 3 and 3 characters, and the cost-centre groups 2, 2, 3 and
        // 3; the keys added below follow these widths.
        conta->mascaras(QStringLiteral("XXXX XXX XXX XXX"), QStringLiteral("XX XX XXX XXX"));
        // Accounts with others beneath them pass false as the last argument; the last account of
        // each branch leaves it at its default.
        conta->cuenta(QStringLiteral("5211"), QStringLiteral("MATERIALES"), false);
        conta->cuenta(QStringLiteral("5211 211"), QStringLiteral("MATERIALES DE CONSTRUCCIÓN"));
        conta->cuenta(QStringLiteral("5311"), QStringLiteral("SERVICIOS"), false);
        conta->cuenta(QStringLiteral("5311 311"), QStringLiteral("SERVICIOS BÁSICOS"), false);
        conta->cuenta(QStringLiteral("5311 311 001"), QStringLiteral("CONSERVACIÓN DE CAMINOS"));
        conta->cuenta(QStringLiteral("5411"), QStringLiteral("ARRENDAMIENTOS"), false);
        conta->cuenta(QStringLiteral("5411 411"), QStringLiteral("ARRENDAMIENTO DE MAQUINARIA"), false);
        conta->cuenta(QStringLiteral("5411 411 001"), QStringLiteral("MAQUINARIA PESADA"), false);
        conta->cuenta(QStringLiteral("5411 411 001 001"), QStringLiteral("MOTOCONFORMADORAS"));
        conta->cuenta(QStringLiteral("5411 411 001 002"), QStringLiteral("COMPACTADORAS"));
        conta->ccosto(QStringLiteral("01 02 003"), QStringLiteral("RESIDENCIA NORTE"));
        // Both structures are loaded after the masks are set and before any window logic is built.
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        // Only 5311 is added here as coupled; it is the account that llena types for the Acoplada
        // form.
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa_CuentasAcopladasConCCosto (EMP_Cuenta) VALUES ('5311')"));
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'PROGRAMA CARRETERO')"));
        // The '02' ties this program to the second group of the cost centres typed by llena, as in
        // 01 02 003.
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, SPRG_CCosto) "
                           "VALUES (1, 1, 'CONSERVACIÓN RUTINARIA', '02')"));
        Parametros.PAR_CapturaFacturas = false;
        // Comes last so that Carga runs with the catalogues and settings above already in place; a
        // test wanting another form calls it again.
        nueva();
    }

    void TearDown() override
    {
        // The logic goes before the base tear-down and while its controls still exist. The company
        // setting is global, so it is put back to false or it would carry over into the next test.
        logica.reset();
        Parametros.EMP_PttosValidarSoloCuenta = false;
        RecibosTest::TearDown();
    }

    // A fresh window under the layout of the form (the company setting read at opening).
    void nueva(Forma f = Forma::NoAcoplada)
    {
        // Remembered because llena and renglon choose their values by it; calling them after a
        // change of form without nueva would mix two layouts. NoAcoplada and Acoplada open with
        // the same setting and differ only in what is typed.
        forma = f;
        Parametros.EMP_PttosValidarSoloCuenta = f == Forma::SoloCuenta;
        // Destroys the old logic before the new one is built on the same controls. The controls
        // themselves are not recreated, so the count of requests, for one, carries on from the
        // earlier window.
        logica.reset();
        logica = std::make_unique<CapturaReciboCaminos>(c, g, v);
        logica->Carga();
    }

    // The header and two lines of 1,500.00 and 500.00 typed as a clerk leaves them.
    void llena(const QString& fecha = QStringLiteral("15/03/2026"))
    {
        using namespace rsp;
        c.FijaTexto(txtDato(dReferencia), QStringLiteral("77"));
        c.FijaTexto(txtDato(dUnidad), QStringLiteral("DIRECCIÓN DE CONSERVACIÓN"));
        c.FijaTexto(txtDato(dConcepto), QStringLiteral("BACHEO DEL TRAMO 4"));
        c.FijaTexto(txtDato(dNombre), QStringLiteral("CONSTRUCTORA DEL NORTE"));
        c.FijaTexto(txtDato(dFecha), fecha);
        c.FijaTexto(txtDato(dBeneficiario), QStringLiteral("CONSTRUCTORA DEL NORTE"));
        // The header holds the upper levels and the lines complete them. NoAcoplada types 5211 and
        // each line adds 211, giving 5211 211; SoloCuenta types 5411 411 001 and the lines add 001
        // and 002, giving the two machinery accounts. Acoplada types the whole account 5311 311
        // 001 here, and its lines carry 311 as budget item.
        const QStringList cuenta = forma == Forma::NoAcoplada ? QStringList{"5211", "", ""}
                                   : forma == Forma::Acoplada ? QStringList{"5311", "311", "001"}
                                                              : QStringList{"5411", "411", "001"};
        // Relies on the three account boxes having consecutive numbers from dCuenta1; unused
        // levels are written as blanks, which clears what an earlier call left.
        for (int i = 0; i < 3; ++i)
            c.FijaTexto(txtDato(dCuenta1 + i), cuenta.at(i));
        // Matches no account name added in SetUp, so a test can tell a name taken from the screen
        // from one read from the catalogue.
        c.FijaTexto(lblCuenta, QStringLiteral("NOMBRE EN PANTALLA"));
        const QString partida = forma == Forma::NoAcoplada ? QStringLiteral("211")
                                : forma == Forma::Acoplada ? QStringLiteral("311")
                                                           : QString();
        // The two lines add up to 2,000.00 and differ in department, 003 and 004, except in
        // SoloCuenta, where they differ only in the last account level.
        renglon(1, {"01", "02", "003", forma == Forma::SoloCuenta ? "001" : partida}, "1,500.00");
        renglon(2, {"01", "02", "004", forma == Forma::SoloCuenta ? "002" : partida}, "500.00");
    }

    // Needs four keys in the list, one for each of the first four columns. In SoloCuenta the
    // columns before cPartida are left blank, whatever keys were given.
    void renglon(int r, const QStringList& llaves, const char* importe)
    {
        using namespace rsp;
        for (int col = 0; col < 4; ++col)
            g.setTextMatrix(r, col, forma == Forma::SoloCuenta && col < cPartida ? QString() : llaves.at(col));
        g.setTextMatrix(r, cAsignado, QStringLiteral("10,000.00"));
        g.setTextMatrix(r, cEjercido, QStringLiteral("0"));
        g.setTextMatrix(r, cComprometido, QStringLiteral("0"));
        g.setTextMatrix(r, cImporte, QString::fromLatin1(importe));
        // Does not follow from the other columns, where 10,000.00 less 1,500.00 would leave
        // 8,500.00, so a recalculated balance can be told from the typed one.
        g.setTextMatrix(r, cSaldo, QStringLiteral("1.00"));
    }

    // The report rows of a folio, in order: the values the table of movements names.
    QList<QStringList> filasReporte(qint32 folio)
    {
        // Each row becomes ten texts in the order of the SELECT, from the policy date at 0 to the
        // account name at 9, so a change in the column list must be matched below. Amounts go
        // through TextoTotal, so expected values must be written in its format.
        QList<QStringList> filas;
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT RCO_FechaPoliza, RCO_Poliza, RCO_Importe, RCO_ImporteEjercido, RCO_Mes, "
                           "RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada, RCO_Programa, RCO_NombreCuenta "
                           "FROM COM_CorviReporteCompromiso WHERE RCO_Folio = ? ORDER BY RCO_Id"),
            {folio});
        for (; !rs.eof(); rs.moveNext()) {
            // A date that is not valid gives an empty text, which lets a test expect a row without
            // a policy date.
            const QDate f = MenuModulo::NzFecha(rs.value(0)).date();
            filas << QStringList{f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                 MenuModulo::NzTexto(rs.value(1)).trimmed(),
                                 Recibos::TextoTotal(MenuModulo::NzDecimal(rs.value(2))),
                                 Recibos::TextoTotal(MenuModulo::NzDecimal(rs.value(3))),
                                 MenuModulo::NzTexto(rs.value(4)).trimmed(),
                                 Recibos::TextoTotal(MenuModulo::NzDecimal(rs.value(5))),
                                 QString::number(MenuModulo::NzLargo(rs.value(6))),
                                 QString::number(MenuModulo::NzLargo(rs.value(7))),
                                 MenuModulo::NzTexto(rs.value(8)).trimmed(),
                                 MenuModulo::NzTexto(rs.value(9)).trimmed()};
        }
        // A folio with no rows gives an empty list.
        return filas;
    }

    Forma forma = Forma::NoAcoplada;
    ControlesEnMemoria c;
    RejillaEnMemoria g;
    VentanaCaminosPrueba v;
    // Declared after the controls it was built with, so it is destroyed before them.
    std::unique_ptr<CapturaReciboCaminos> logica;
};

} // namespace talvero::test
