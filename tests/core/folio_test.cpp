// Folio reservation: skipping folios other workstations hold, keeping one already held,
// releasing a kind, two workstations reserving at the same moment never holding the same folio
// (two connections, one per workstation), two sessions of one workstation name held apart, and
// the folios of sessions that are gone let go at a session's start.
#include "core/db/sessionlock.h"
#include "core/documento/globales_folios.h"
#include "core/sesion/session.h"
#include "support/estaciones.h"
#include "support/testdb.h"

#include <QSet>

namespace talvero::test {
namespace {

class FolioTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        gEmpClave = 1;
        gNombreComputadora = QStringLiteral("CAJA-01");
    }

    void reserva(int empresa, const QString& estacion, int clase, int folio)
    {
        gCnn.execute(QStringLiteral("INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, "
                                    "FOU_Folio) VALUES (?, ?, ?, ?)"),
                     {empresa, estacion, clase, folio});
    }

    QStringList filas()
    {
        QStringList out;
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT EMP_Clave, FOU_NombreComputadora, FOU_ForClave, FOU_Folio FROM GEN_FolioUtilizado "
                           "ORDER BY EMP_Clave, FOU_ForClave, FOU_Folio"));
        for (const QVariantList& f : rs.rows())
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(f.at(0).toInt())
                       .arg(f.at(1).toString())
                       .arg(f.at(2).toInt())
                       .arg(f.at(3).toInt());
        return out;
    }
};

TEST_F(FolioTest, ReservingSkipsFoliosHeldByOtherWorkstations)
{
    reserva(1, QStringLiteral("CAJA-02"), 6, 120);
    reserva(1, QStringLiteral("CAJA-03"), 6, 121);
    reserva(2, QStringLiteral("CAJA-02"), 6, 122); // another company
    reserva(1, QStringLiteral("CAJA-02"), 4, 122); // another kind
    QString caja;
    GLOBALES::ReservaFolio(caja, true, 120, 6);
    EXPECT_EQ(caja, QStringLiteral("122"));
    EXPECT_TRUE(filas().contains(QStringLiteral("1/CAJA-01/6/122")));
    EXPECT_EQ(filas().size(), 5);

    // Already held by this workstation: kept, nothing added.
    bool hecho = false;
    GLOBALES::ReservaFolio(hecho, caja, true, 122, 6);
    EXPECT_TRUE(hecho);
    EXPECT_EQ(caja, QStringLiteral("122"));
    EXPECT_EQ(filas().size(), 5);

    // Another company's or kind's reservations do not move the folio.
    GLOBALES::ReservaFolio(caja, true, 123, 6);
    EXPECT_EQ(caja, QStringLiteral("123"));
}

TEST_F(FolioTest, ReleasingLetsGoEveryFolioOfTheKindOfThisWorkstation)
{
    reserva(1, QStringLiteral("CAJA-01"), 6, 10);
    reserva(1, QStringLiteral("CAJA-01"), 6, 11);
    reserva(1, QStringLiteral("CAJA-01"), 4, 12);
    reserva(1, QStringLiteral("CAJA-02"), 6, 13);
    QString caja = QStringLiteral("10");
    GLOBALES::ReservaFolio(caja, false, 999, 6);
    EXPECT_EQ(caja, QStringLiteral("10"));
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("1/CAJA-01/4/12"), QStringLiteral("1/CAJA-02/6/13")}));
}

// Two workstations reserve at the same moment from the same proposed folio, again and again:
// each folio ends up held by one workstation only, and each reservation got its own folio.
TEST_F(FolioTest, TwoWorkstationsNeverHoldTheSameFolio)
{
    constexpr int kReservas = 40;
    QList<qlonglong> obtenidos[2];
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const QString nombre = QStringLiteral("EST-%1").arg(n);
        for (int i = 0; i < kReservas; ++i)
            obtenidos[n] << GLOBALES::ReservaFolio(cnn, 1, nombre, true, 1 + i / 4, 4);
    });

    ASSERT_EQ(obtenidos[0].size(), kReservas);
    ASSERT_EQ(obtenidos[1].size(), kReservas);
    const QSet<qlonglong> de0(obtenidos[0].begin(), obtenidos[0].end());
    const QSet<qlonglong> de1(obtenidos[1].begin(), obtenidos[1].end());
    EXPECT_TRUE(QSet<qlonglong>(de0).intersect(de1).isEmpty());
    const qlonglong distintos =
        gCnn.execute(QStringLiteral("SELECT COUNT(DISTINCT FOU_Folio) FROM GEN_FolioUtilizado WHERE FOU_ForClave = 4"))
            .value(0)
            .toLongLong();
    const qlonglong total =
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_ForClave = 4"))
            .value(0)
            .toLongLong();
    EXPECT_EQ(distintos, total);
    EXPECT_EQ(total, de0.size() + de1.size());
}

// Two sessions under one workstation name (a terminal server): each holds its own folios, keeps
// them, and releases only its own; a row without a token still belongs to its workstation name.
TEST_F(FolioTest, TwoSessionsOfOneWorkstationHoldFoliosApart)
{
    const QString a = QStringLiteral("00000000000000aa"), b = QStringLiteral("00000000000000bb");
    reserva(1, QStringLiteral("CAJA-01"), 4, 7); // written before tokens: this workstation's
    struct Paso {
        const char* caso;
        QString ficha;
        bool reservar;
        qlonglong propuesto;
        qlonglong obtenido;
    };
    const Paso pasos[] = {
        {"a takes the folio proposed", a, true, 10, 10},
        {"b, same name, moves past a's", b, true, 10, 11},
        {"a keeps its own", a, true, 10, 10},
        {"b keeps its own", b, true, 11, 11},
        {"a row without a token is its workstation's, for each of its sessions", a, true, 7, 7},
        {"a lets go of its own, and of the workstation's row", a, false, 0, 0},
        {"b still holds 11", b, true, 11, 11},
        {"a finds 10 free again", a, true, 10, 10},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.caso);
        EXPECT_EQ(GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("CAJA-01"), p.ficha, p.reservar, p.propuesto, 4),
                  p.obtenido);
    }
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("1/CAJA-01/4/10"), QStringLiteral("1/CAJA-01/4/11")}));
    // Released by the name alone (no token): the rows of the name go, the sessions' stay.
    reserva(1, QStringLiteral("CAJA-01"), 4, 30);
    GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("CAJA-01"), false, 0, 4);
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("1/CAJA-01/4/10"), QStringLiteral("1/CAJA-01/4/11")}));
}

// Sessions of one workstation name reserving at the same moment never hold the same folio.
TEST_F(FolioTest, TwoSessionsOfOneWorkstationNeverHoldTheSameFolio)
{
    constexpr int kReservas = 40;
    QList<qlonglong> obtenidos[2];
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const QString ficha = db::newSessionToken();
        for (int i = 0; i < kReservas; ++i)
            obtenidos[n] << GLOBALES::ReservaFolio(cnn, 1, QStringLiteral("TERMINAL"), ficha, true, 1 + i / 4, 4);
    });
    const QSet<qlonglong> de0(obtenidos[0].begin(), obtenidos[0].end());
    const QSet<qlonglong> de1(obtenidos[1].begin(), obtenidos[1].end());
    EXPECT_TRUE(QSet<qlonglong>(de0).intersect(de1).isEmpty());
    EXPECT_EQ(filas().size(), de0.size() + de1.size());
}

// A session's start lets go of what sessions that are gone held; a live session's folios, its
// own and those written without a token stay.
TEST_F(FolioTest, ASessionsStartLetsGoWhatGoneSessionsHeld)
{
    db::Connection otra;
    db::ConnectionInfo info = gCnn.info();
    info.reuseSession = false;
    otra.open(info);
    db::SessionLock viva;
    const QString fichaViva = db::newSessionToken(), ida = db::newSessionToken(), propia = db::newSessionToken();
    viva.hold(otra, fichaViva);
    GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("CAJA-02"), fichaViva, true, 20, 4);
    GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("CAJA-03"), ida, true, 21, 4);
    GLOBALES::ReservaFolio(gCnn, 2, QStringLiteral("CAJA-03"), ida, true, 5, 6);
    GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("CAJA-01"), propia, true, 22, 1);
    reserva(1, QStringLiteral("CAJA-04"), 4, 23);
    GLOBALES::SueltaFoliosDeSesionesTerminadas(gCnn, propia);
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("1/CAJA-01/1/22"), QStringLiteral("1/CAJA-02/4/20"),
                                    QStringLiteral("1/CAJA-04/4/23")}));
    viva.release();
    otra.close();
}

} // namespace
} // namespace talvero::test
