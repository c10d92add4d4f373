#include "support/interrupcion.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_folios.h"
#include "core/sesion/session.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace talvero::test {
namespace {

void abreContable()
{
    gConexionContablePermanente = true;
    ModContabilidad::AbreConexionContable();
    if (!gCnnContable.isOpen()) throw std::runtime_error("the accounting link does not open");
}

QStringList menos(QStringList tablas, const QStringList& fuera)
{
    tablas.removeIf([&](const QString& t) { return fuera.contains(t, Qt::CaseInsensitive); });
    return tablas;
}

// The tables compared: the company's, then the accounting database's.
struct Tablas {
    QStringList empresa, contable;
};

class Corrida {
public:
    Corrida(const db::ConnectionInfo& info, const Interrupcion& como) : info_(info), como_(como) {}

    QStringList lee(const Tablas& t)
    {
        QStringList filas = empresa_.lee(gCnn, t.empresa);
        if (como_.dosBases)
            for (const QString& f : contable_.lee(gCnnContable, t.contable))
                filas << QStringLiteral("contable/") + f;
        return filas;
    }
    QHash<QString, QStringList> porTablaEmpresa(const QStringList& t) { return empresa_.porTabla(gCnn, t); }
    QHash<QString, QStringList> porTablaContable(const QStringList& t)
    {
        return como_.dosBases ? contable_.porTabla(gCnnContable, t) : QHash<QString, QStringList>();
    }

    // Every state the save of document i may rightly leave, worked out in the parent: the save
    // run inside transactions that are rolled back afterwards.
    QList<QStringList> estadosDe(const Tablas& t, int i)
    {
        QList<QStringList> estados{lee(t)};
        {
            db::Transaccion empresa(gCnn);
            std::optional<db::Transaccion> contable;
            if (como_.dosBases) contable.emplace(gCnnContable);
            como_.guarda(i, [&] { estados << lee(t); });
            estados << lee(t);
            if (contable) contable->rollback();
            empresa.rollback();
        }
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        return estados;
    }

    Estacion lanza(int i)
    {
        SueltaEnlaces();
        const Interrupcion& como = como_;
        return LanzaEstacion(info_, QStringLiteral("ESTACION-2"), [&como, i](Reporte& r) {
            if (como.abre) como.abre(r);
            r.linea(QStringLiteral("EMPIEZA"));
            como.guarda(i, [] {});
            r.linea(QStringLiteral("TERMINA"));
        });
    }

    // The parent's links again once a child has ended, and the next session's start: what the
    // stopped session held is let go, and what a two-database save left between its commits is
    // settled.
    void retoma(const QStringList& lineas)
    {
        RetomaEnlaces(info_);
        QList<qint64> sesiones;
        for (const QString& l : lineas)
            if (l.startsWith(u"SESION ")) sesiones << l.mid(7).toLongLong();
        ASSERT_TRUE(EsperaQueTerminen(gCnn, sesiones)) << "the killed workstation's server sessions did not end";
        EXPECT_EQ(Integridad(gCnn), QStringLiteral("ok"));
        AseguraCandadoSesion();
        GLOBALES::SueltaFoliosDeSesionesTerminadas(gCnn, gFichaSesion);
        if (como_.dosBases) {
            abreContable();
            EXPECT_EQ(Integridad(gCnnContable), QStringLiteral("ok"));
        }
        if (como_.iniciaSesion) como_.iniciaSesion();
    }

private:
    const db::ConnectionInfo& info_;
    const Interrupcion& como_;
    Volcador empresa_, contable_;
};

// Waits for the child to begin the save: the lines it reported until then.
QStringList hastaQueEmpieza(Estacion& e)
{
    QStringList lineas;
    for (QString l = e.siguienteLinea(); !l.isNull(); l = e.siguienteLinea()) {
        lineas << l;
        if (l == u"EMPIEZA") break;
    }
    return lineas;
}

// The rows of `a` that `b` lacks, each as often as it is missing.
QStringList sobrantes(QStringList a, const QStringList& b)
{
    for (const QString& f : b)
        a.removeOne(f);
    return a;
}

// What the state left differs in from the nearest of the save's states.
void muestraDiferencia(const QStringList& ahora, const QList<QStringList>& estados, const QStringList& lineas)
{
    ADD_FAILURE() << "the kill left a state that is none of the save's (the workstation said: "
                  << lineas.join(u'|').toStdString() << ")";
    qsizetype cerca = 0, menor = -1;
    for (qsizetype i = 0; i < estados.size(); ++i) {
        const qsizetype n = sobrantes(ahora, estados.at(i)).size() + sobrantes(estados.at(i), ahora).size();
        if (menor < 0 || n < menor) {
            menor = n;
            cerca = i;
        }
    }
    for (const QString& f : sobrantes(ahora, estados.at(cerca)))
        ADD_FAILURE() << "  state " << cerca << " + " << f.toStdString();
    for (const QString& f : sobrantes(estados.at(cerca), ahora))
        ADD_FAILURE() << "  state " << cerca << " - " << f.toStdString();
}

} // namespace

ResultadoInterrupcion Interrumpe(const db::ConnectionInfo& info, const Interrupcion& como, int veces)
{
    ResultadoInterrupcion r;
    Corrida corrida(info, como);
    // The first save runs whole: its time is the span of the kills, and the tables it changes
    // are the ones compared from then on.
    if (como.dosBases) abreContable();
    const Tablas todas{menos(gCnn.tables(), como.fuera),
                       como.dosBases ? menos(gCnnContable.tables(), como.fuera) : QStringList()};
    como.prepara(0);
    const QHash<QString, QStringList> antesEmpresa = corrida.porTablaEmpresa(todas.empresa);
    const QHash<QString, QStringList> antesContable = corrida.porTablaContable(todas.contable);
    const QList<QStringList> previstos = corrida.estadosDe(todas, 0);
    Estacion primera = corrida.lanza(0);
    QStringList lineas = hastaQueEmpieza(primera);
    QElapsedTimer reloj;
    reloj.start();
    bool ok = false;
    lineas += primera.termina(&ok);
    const qint64 duracion = std::max<qint64>(reloj.nsecsElapsed() / 1000, 1000);
    EXPECT_TRUE(ok && lineas.contains(QStringLiteral("TERMINA"))) << lineas.join(u'|').toStdString();
    corrida.retoma(lineas);
    const Tablas t{TablasCambiadas(antesEmpresa, corrida.porTablaEmpresa(todas.empresa)),
                   TablasCambiadas(antesContable, corrida.porTablaContable(todas.contable))};
    // The save run whole in a workstation leaves what its run in the parent foresaw.
    EXPECT_EQ(corrida.lee(todas), previstos.constLast());
    r.tablas = t.empresa;
    for (const QString& c : t.contable)
        r.tablas << QStringLiteral("contable/") + c;
    r.porEstado.fill(0, int(previstos.size()));
    if (como.revisa) como.revisa();
    if (::testing::Test::HasFailure()) return r;

    // A kill that left the state before the save tries the same document again: what it may
    // leave is still what was worked out.
    int documento = 0;
    QList<QStringList> estados;
    for (int vez = 1; vez <= veces; ++vez) {
        SCOPED_TRACE(vez);
        if (estados.isEmpty()) {
            como.prepara(++documento);
            estados = corrida.estadosDe(t, documento);
        }
        Estacion e = corrida.lanza(documento);
        QStringList vistas = hastaQueEmpieza(e);
        // The moment is chosen at random within the save's time: the clock here is the dice.
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(qint64(duracion * 5 / 4))));
        e.mata();
        vistas += e.termina();
        corrida.retoma(vistas);
        const QStringList ahora = corrida.lee(t);
        const qsizetype cual = estados.indexOf(ahora);
        if (cual < 0) {
            muestraDiferencia(ahora, estados, vistas);
            break;
        }
        ++r.porEstado[int(cual)];
        if (cual > 0) estados.clear();
        if (como.revisa) como.revisa();
        if (::testing::Test::HasFailure()) break;
    }
    return r;
}

void InterrumpeYRevisa(const db::ConnectionInfo& info, const Interrupcion& como, const QStringList& estados,
                       const QString& tabla, int veces)
{
    const ResultadoInterrupcion r = Interrumpe(info, como, veces);
    ASSERT_EQ(r.porEstado.size(), estados.size());
    EXPECT_TRUE(r.tablas.contains(tabla, Qt::CaseInsensitive)) << r.tablas.join(u' ').toStdString();
    EXPECT_GT(r.porEstado.constFirst(), 0);
    EXPECT_GT(r.porEstado.constLast(), 0);
    QStringList reparto;
    for (qsizetype i = 0; i < estados.size(); ++i)
        reparto << QStringLiteral("%1 %2").arg(r.porEstado.at(i)).arg(estados.at(i));
    std::printf("kills: %s; tables %s\n", qPrintable(reparto.join(QStringLiteral(", "))),
                qPrintable(r.tablas.join(u' ')));
}

} // namespace talvero::test
