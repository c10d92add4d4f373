// The two-database protocol step by step: a failure at any step leaves both databases as they
// were, or, between the two commits, leaves the pending row that the next start settles by what
// the company database holds; and a company without a link is told so in one text.
#include "polizas_fixture.h"

#include "accounting/dosbases.h"
#include "core/db/dberror.h"
#include "mainwin/despachador.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

class ProtocoloDosBasesTest : public PolizasTest {
protected:
    const QDate dia{2024, 3, 4};
    const AsientoPendiente asiento{QStringLiteral("Cont_GenPoliza"), QStringLiteral("D"), 7, 1, dia};

    // What both databases hold of the entry.
    struct Estado {
        int lineas = 0;     // "Polizas Diario"
        int pendientes = 0; // "Polizas En Proceso"
        int empresa = 0;    // CON_PolizasGeneradas
        bool operator==(const Estado&) const = default;
        friend void PrintTo(const Estado& e, std::ostream* os)
        {
            *os << e.lineas << " lines, " << e.pendientes << " pending, " << e.empresa << " company rows";
        }
    };
    Estado estado()
    {
        return {cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 7")),
                cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")),
                cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_NoPoliza = 7"))};
    }

    // One entry through the protocol's steps as its writers take them, with a failure thrown at
    // the step named `falla` (`confirma`: how the company's commit ends).
    enum class Confirma { Bien, Rehusada, RespuestaPerdida, EnlacePerdido };
    void escribe(const std::string& falla, Confirma confirma, bool deshaceElProtocolo = false)
    {
        const auto paso = [&](const char* nombre) {
            if (falla == nombre) throw db::DbError(db::native::Other, QString::fromLatin1(nombre));
        };
        ProtocoloDosBases protocolo;
        ASSERT_TRUE(protocolo.AbreEnlace());
        try {
            protocolo.BloqueaYSalda();
            protocolo.IniciaEmpresa();
            paso("iniciaEmpresa");
            gCnn.executeBatch({PolizaGenerada(asiento.ventana, asiento.tipo, asiento.numero, asiento.usuario,
                                              asiento.dia, {{documento::Cheque, 3}})});
            paso("escribeEmpresa");
            protocolo.IniciaContable();
            paso("iniciaContable");
            LineaDiario linea;
            linea.fecha = dia;
            linea.tipo = asiento.tipo;
            linea.numero = asiento.numero;
            linea.usuario = asiento.usuario;
            linea.concepto = QStringLiteral("PAGO");
            linea.cnc2 = 1;
            gCnnContable.executeBatch({LineasDiario({linea}), protocolo.RegistraPendiente(asiento)});
            paso("escribeContable");
            protocolo.ConfirmaContable();
            // A stop between the two commits.
            paso("entreConfirmaciones");
        } catch (const db::DbError&) {
            // Left to the protocol's end, or undone by the caller as the writers do.
            if (!deshaceElProtocolo) protocolo.Deshace();
            return;
        }
        try {
            protocolo.ConfirmaEmpresa([confirma] {
                switch (confirma) {
                case Confirma::Bien:
                    gCnn.CommitTrans();
                    break;
                case Confirma::Rehusada:
                    throw db::DbError(db::native::ReferenceViolated, QStringLiteral("rehusada"));
                case Confirma::RespuestaPerdida:
                    gCnn.CommitTrans();
                    throw db::DbError(db::native::ConnectionLost, QStringLiteral("sin respuesta"));
                case Confirma::EnlacePerdido:
                    throw db::DbError(db::native::ConnectionLost, QStringLiteral("sin enlace"));
                }
            });
        } catch (const db::DbError&) {
            return;
        }
        protocolo.TerminaPendiente();
    }

    // The next start: the lock, then the settling of what waits.
    void siguienteInicio()
    {
        ProtocoloDosBases protocolo;
        ASSERT_TRUE(protocolo.AbreEnlace());
        protocolo.BloqueaYSalda();
    }
};

TEST_F(ProtocoloDosBasesTest, AFailureAtEachStepLeavesBothDatabasesAsTheyWereOrSettledOnTheNextStart)
{
    const Estado nada{0, 0, 0};
    const Estado completa{1, 0, 2}; // the entry's company row and its document's
    struct Caso {
        const char* falla;
        Confirma confirma;
        bool deshaceElProtocolo; // the caller leaves the undoing to the protocol's end
        Estado despues;          // right after the write
        Estado alSiguienteInicio;
    };
    const QList<Caso> casos = {
        {"", Confirma::Bien, false, completa, completa},
        {"iniciaEmpresa", Confirma::Bien, false, nada, nada},
        {"escribeEmpresa", Confirma::Bien, false, nada, nada},
        {"escribeEmpresa", Confirma::Bien, true, nada, nada},
        {"iniciaContable", Confirma::Bien, false, nada, nada},
        {"escribeContable", Confirma::Bien, false, nada, nada},
        {"escribeContable", Confirma::Bien, true, nada, nada},
        // The accounting side committed, the company side never: the entry waits as pending.
        {"entreConfirmaciones", Confirma::Bien, false, {1, 1, 0}, nada},
        // The company refuses its commit: the entry is deleted at once.
        {"", Confirma::Rehusada, false, nada, nada},
        // The link goes with the commit: whether it was taken is settled by what is stored.
        {"", Confirma::RespuestaPerdida, false, {1, 1, 2}, completa},
        {"", Confirma::EnlacePerdido, false, {1, 1, 0}, nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.falla) + " / confirma " + std::to_string(int(c.confirma)) +
                     (c.deshaceElProtocolo ? " / left to the protocol" : ""));
        conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas Diario\""));
        conta->ejecuta(QStringLiteral("DELETE FROM \"Polizas En Proceso\""));
        gCnn.execute(QStringLiteral("DELETE FROM CON_PolizasGeneradas"));

        escribe(c.falla, c.confirma, c.deshaceElProtocolo);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        EXPECT_FALSE(gCnnContable.isOpen());
        EXPECT_EQ(estado(), c.despues);

        siguienteInicio();
        EXPECT_EQ(estado(), c.alSiguienteInicio);
    }
}

// An entry whose number another workstation took between its test and the lines: the key refuses
// them (here the entry's own first line, sent twice), and both sides are written under the next
// number. The lines go without waiting: a server tells the refusal at the entry's commit, after the
// company side was done for that number, which is undone with its transaction begun again (SQLite
// tells it at once, before the company side).
TEST_F(ProtocoloDosBasesTest, ANumberTakenMeanwhileIsWrittenUnderTheNextWithTheCompanySideDoneAgain)
{
    QList<qint32> intentos;
    qint32 numero = 0;
    {
        ProtocoloDosBases protocolo;
        ASSERT_TRUE(protocolo.AbreEnlace());
        protocolo.BloqueaYSalda();
        protocolo.IniciaEmpresa(db::Connection::Guard::WholeTransaction);
        numero = protocolo.EscribeConNumeroLibre(
            asiento.tipo, asiento.numero, asiento.usuario,
            [&](qint32 n) {
                intentos << n;
                LineaDiario linea;
                linea.fecha = dia;
                linea.tipo = asiento.tipo;
                linea.numero = n;
                linea.usuario = asiento.usuario;
                linea.cnc2 = 1;
                AsientoPendiente pendiente = asiento;
                pendiente.numero = n;
                QList<db::Connection::Sentencia> lineas{LineasDiario({linea}), protocolo.RegistraPendiente(pendiente)};
                if (intentos.size() == 1) lineas.prepend(LineasDiario({linea}));
                gCnnContable.executeBatchNoWait(lineas);
            },
            [&](qint32 n) {
                gCnn.executeBatch({PolizaGenerada(asiento.ventana, asiento.tipo, n, asiento.usuario, asiento.dia,
                                                  {{documento::Cheque, 3}})});
            });
        protocolo.ConfirmaEmpresa();
        protocolo.TerminaPendiente();
    }
    // The link closed, the pending row's removal has gone with it.
    EXPECT_EQ(numero, 8);
    EXPECT_EQ(intentos, (QList<qint32>{7, 8}));
    EXPECT_EQ(estado(), (Estado{0, 0, 0}));
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas Diario\" WHERE PNPOL = 8")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_NoPoliza = 8")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas")), 2);
}

// A link held open by a run (a range of payments) stays held; one opened for the write closes.
TEST_F(ProtocoloDosBasesTest, TheLinkIsGivenBackAsItWasFound)
{
    {
        ProtocoloDosBases protocolo;
        ASSERT_TRUE(protocolo.AbreEnlace());
        EXPECT_TRUE(gConexionContablePermanente);
    }
    EXPECT_FALSE(gCnnContable.isOpen());
    EXPECT_FALSE(gConexionContablePermanente);

    ModContabilidad::AbreConexionContable();
    gConexionContablePermanente = true;
    {
        ProtocoloDosBases protocolo;
        ASSERT_TRUE(protocolo.AbreEnlace());
    }
    EXPECT_TRUE(gCnnContable.isOpen());
    EXPECT_TRUE(gConexionContablePermanente);
    gConexionContablePermanente = false;
    ModContabilidad::CierraConexionContable();
}

// The text a company without a link is told comes from one place: the protocol and the menu's
// gates show the same words.
TEST_F(ProtocoloDosBasesTest, ACompanyWithoutALinkIsToldInOneText)
{
    Parametros.EMP_DBaseContableCta.clear();
    ProtocoloDosBases protocolo;
    EXPECT_FALSE(protocolo.AbreEnlace());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se ha definido la base de datos de Brelith\no se perdio la conexión, favor de "
                             "verificar los datos en: Datos Generales -Empresa"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Conexión con Brelith"));
    EXPECT_EQ(ui.lastMessage().text, Despachador::MensajeBrelith1());
    EXPECT_EQ(cuentaConta(QStringLiteral("SELECT COUNT(*) FROM \"Polizas En Proceso\"")), 0);
}

} // namespace
} // namespace talvero::test
