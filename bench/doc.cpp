// The document engine and the folio reservations on an SQLite company database. The engine is the
// tests' own document (tests/core/doc_documento.h), of 500 lines each naming an article whose
// description is looked up.
//   - Shape: saving the stored document again, its amounts typed again before each save. Floor: raw
//     sqlite3 updating the header, deleting the lines and inserting them sixteen a statement on a
//     database made alike (the same statements through the database layer are printed for
//     information). Goal: at most 1.5 times the floor.
//   - Shape: loading it. Floor: raw sqlite3 reading the header and the lines with their descriptions.
//     Goal: at most twice the floor.
//   - Shape: capturing a new one in memory. Floor: each line's amounts read from their text and its
//     description looked up by one prepared raw statement. Goal: at most three times the floor.
//   - Shape: 1,000 folio reservations from ten workstations, each committed alone, then released.
//     Floor: raw sqlite3 finding each first free folio and inserting it. Goal: at most 1.5 times.
// All on the wall clock, alternating inside the program: fifteen rounds of three runs of each of
// the first three (a save waits on its commit's flush to the disk, which swings most: the more
// rounds, the steadier the median), five rounds of two of the reservations.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/doc_documento.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <vector>

#include "medicion.h"

using namespace talvero;
using talvero::bench::archivoNuevo;
using talvero::bench::fuente;

namespace {

constexpr int kLineas = 500;
constexpr int kArticulos = 200;
constexpr int kFolios = 1000;
constexpr int kPorSentencia = 16; // the lines a multi-row insert of the engine carries

// The insert of `filas` lines in one statement.
std::string insercion(int filas)
{
    std::string sql = "INSERT INTO PRU_DetalleMovimiento (EMP_Clave, FOR_Clave, MOV_Folio, DMV_Consecutivo, "
                      "PRD_Codigo, DMV_Cantidad, DMV_Costo, DMV_Caducidad) VALUES ";
    for (int i = 0; i < filas; ++i)
        sql += i ? ", (?, ?, ?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?, ?, ?)";
    return sql;
}

// A fresh company database with the test document tables and the articles.
void abreEmpresa()
{
    gCnn.close();
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = archivoNuevo();
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.executeScript(fuente(QStringLiteral("tests/support/docschema.sql")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO PRU_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'GENERAL')"));
    for (int i = 0; i < kArticulos; ++i)
        gCnn.execute(
            QStringLiteral("INSERT INTO PRU_Articulo (EMP_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, ?, ?)"),
            {QStringLiteral("A%1").arg(i), QStringLiteral("ARTÍCULO NÚMERO %1").arg(i)});
    gCnn.CommitTrans();
    gEmpClave = 1;
}

void captura(cCuerpoDetalle& d, int folio)
{
    d.Restaura();
    d.Campo(QStringLiteral("EMP_Clave")).ValorActual = 1;
    d.Campo(QStringLiteral("FOR_Clave")).ValorActual = 1;
    d.Campo(QStringLiteral("MOV_Folio")).ValorActual = folio;
    d.Campo(QStringLiteral("MOV_Fecha")).ValorActual = QStringLiteral("15/06/2024");
    d.Campo(QStringLiteral("ALM_Clave")).ValorActual = 1;
    for (int i = 0; i < kLineas; ++i) {
        const QString clave = QStringLiteral("Row%1").arg(i);
        d.AgregaDetalle(clave);
        d.SetCampoDetalle(clave, QStringLiteral("EMP_Clave"), 1);
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Consecutivo"), i);
        d.SetCampoDetalle(clave, QStringLiteral("PRD_Codigo"), QStringLiteral("A%1").arg(i % kArticulos));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Cantidad"), QStringLiteral("1,234.50"));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Costo"), QStringLiteral("17.3456"));
    }
}

// The amounts typed again into every line of a captured document, as a clerk's edit leaves them:
// the next save converts them afresh, where a save of a document already saved would find
// them converted by the one before.
void reescribe(cCuerpoDetalle& d)
{
    for (int i = 0; i < kLineas; ++i) {
        const QString clave = QStringLiteral("Row%1").arg(i);
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Cantidad"), QStringLiteral("1,234.50"));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Costo"), QStringLiteral("17.3456"));
    }
}

// The same save written straight with sqlite3, as little as it can cost: on a company database
// made the same way, one transaction (foreign keys on and checked at commit, as the database
// layer does) that updates the header by its key, deletes its lines and inserts the 500 lines
// again, sixteen a statement as the engine does, with the values the engine writes (a blank line
// date is 01/01/1900).
class GuardadoCrudo {
public:
    explicit GuardadoCrudo(const QString& archivo)
    {
        db_ = bench::abreCrudo(archivo);
        actualiza_ = bench::preparaCrudo(
            db_, "UPDATE PRU_CuerpoMovimiento SET MOV_Fecha = ?, ALM_Clave = ?, MOV_Referencia = ?, "
                 "MOV_Total = ?, MOV_Estatus = ? WHERE EMP_Clave = ? AND FOR_Clave = ? AND MOV_Folio = ?");
        borra_ = bench::preparaCrudo(
            db_, "DELETE FROM PRU_DetalleMovimiento WHERE EMP_Clave = ? AND FOR_Clave = ? AND MOV_Folio = ?");
        inserta_ = bench::preparaCrudo(db_, insercion(kPorSentencia).c_str());
        resto_ = bench::preparaCrudo(db_, insercion(kLineas % kPorSentencia).c_str());
        for (int i = 0; i < kArticulos; ++i)
            codigos_ << QStringLiteral("A%1").arg(i).toUtf8();
    }
    ~GuardadoCrudo()
    {
        sqlite3_finalize(actualiza_);
        sqlite3_finalize(borra_);
        sqlite3_finalize(inserta_);
        sqlite3_finalize(resto_);
        sqlite3_close(db_);
    }

    bool guarda()
    {
        bool bien = exec("BEGIN IMMEDIATE") && exec("PRAGMA defer_foreign_keys = ON");
        static const QByteArray fecha("2024-06-15 00:00:00");
        static const QByteArray sinFecha("1900-01-01 00:00:00");
        sqlite3_bind_text(actualiza_, 1, fecha.constData(), int(fecha.size()), SQLITE_STATIC);
        sqlite3_bind_int(actualiza_, 2, 1);
        sqlite3_bind_null(actualiza_, 3);
        sqlite3_bind_double(actualiza_, 4, 0);
        sqlite3_bind_text(actualiza_, 5, "", 0, SQLITE_STATIC);
        llave(actualiza_, 6);
        bien = paso(actualiza_) && bien;
        llave(borra_, 1);
        bien = paso(borra_) && bien;
        for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
            sqlite3_stmt* const st = kLineas - desde >= kPorSentencia ? inserta_ : resto_;
            for (int i = desde, m = 0; i < std::min(kLineas, desde + kPorSentencia); ++i, m += 8) {
                llave(st, m + 1);
                const QByteArray& codigo = codigos_.at(i % kArticulos);
                sqlite3_bind_int(st, m + 4, i);
                sqlite3_bind_text(st, m + 5, codigo.constData(), int(codigo.size()), SQLITE_STATIC);
                sqlite3_bind_double(st, m + 6, 1234.5);
                sqlite3_bind_double(st, m + 7, 17.3456);
                // A line's blank date is 01/01/1900, the engine's "no date".
                sqlite3_bind_text(st, m + 8, sinFecha.constData(), int(sinFecha.size()), SQLITE_STATIC);
            }
            bien = paso(st) && bien;
        }
        return exec("COMMIT") && bien;
    }

private:
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    static void llave(sqlite3_stmt* stmt, int desde)
    {
        sqlite3_bind_int(stmt, desde, 1);     // EMP_Clave
        sqlite3_bind_int(stmt, desde + 1, 1); // FOR_Clave
        sqlite3_bind_int(stmt, desde + 2, 1); // MOV_Folio
    }
    static bool paso(sqlite3_stmt* stmt)
    {
        const bool hecho = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return hecho;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* actualiza_ = nullptr;
    sqlite3_stmt* borra_ = nullptr;
    sqlite3_stmt* inserta_ = nullptr;
    sqlite3_stmt* resto_ = nullptr;
    QList<QByteArray> codigos_;
};

// The same statements as the raw save, through the database layer (gCnn's execute with the
// values bound): what the layer costs apart from the document engine's own work.
class GuardadoCapa {
public:
    explicit GuardadoCapa(db::Connection& cnn) : cnn_(cnn)
    {
        for (int i = 0; i < kLineas; ++i)
            renglones_.append(QVariantList{
                1, 1, 1, i, QStringLiteral("A%1").arg(i % kArticulos), QVariant::fromValue(*Decimal::parse(u"1234.5")),
                QVariant::fromValue(*Decimal::parse(u"17.3456")), QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    }

    bool guarda()
    {
        try {
            cnn_.BeginTrans();
            cnn_.execute(QStringLiteral("UPDATE PRU_CuerpoMovimiento SET MOV_Fecha = ?, ALM_Clave = ?, "
                                        "MOV_Referencia = ?, MOV_Total = ?, MOV_Estatus = ? WHERE EMP_Clave = ? "
                                        "AND FOR_Clave = ? AND MOV_Folio = ?"),
                         {QDateTime(QDate(2024, 6, 15), QTime(0, 0)), 1, QVariant(), QVariant::fromValue(Decimal()),
                          QStringLiteral(""), 1, 1, 1});
            cnn_.execute(QStringLiteral("DELETE FROM PRU_DetalleMovimiento WHERE EMP_Clave = ? AND FOR_Clave = ? "
                                        "AND MOV_Folio = ?"),
                         {1, 1, 1});
            for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
                QVariantList valores;
                const int hasta = std::min(kLineas, desde + kPorSentencia);
                for (int i = desde; i < hasta; ++i)
                    valores << renglones_.at(i);
                cnn_.execute(QString::fromStdString(insercion(hasta - desde)), valores);
            }
            cnn_.CommitTrans();
            return true;
        } catch (const std::exception&) {
            if (cnn_.transactionLevel() > 0) cnn_.RollbackTrans();
            return false;
        }
    }

private:
    db::Connection& cnn_;
    QList<QVariantList> renglones_;
};

// The measures' companies, each made alike with its document of 500 lines saved once: the engine's
// (the session's connection), the raw save's, the layer's and the raw load's.
struct Escena {
    std::unique_ptr<cCuerpoDetalle> documento, lector;
    std::unique_ptr<GuardadoCrudo> crudo;
    db::Connection cnnCapa;
    std::unique_ptr<GuardadoCapa> capa;
    sqlite3* lectura = nullptr;
    sqlite3_stmt *encabezado = nullptr, *lineas = nullptr, *descripcion = nullptr;

    Escena()
    {
        const auto guardada = [] {
            abreEmpresa();
            auto d = test::documentoDePrueba();
            captura(*d, 1);
            if (!d->ActualizaDocumento()) throw std::runtime_error("the first save failed");
            return d;
        };
        guardada();
        crudo = std::make_unique<GuardadoCrudo>(gCnn.info().path);
        guardada();
        cnnCapa.open(gCnn.info());
        capa = std::make_unique<GuardadoCapa>(cnnCapa);
        documento = guardada();
        lector = test::documentoDePrueba();
        lectura = bench::abreCrudo(gCnn.info().path);
        encabezado = bench::preparaCrudo(lectura, "SELECT EMP_Clave, FOR_Clave, MOV_Folio, MOV_Fecha, ALM_Clave, "
                                                  "MOV_Referencia, MOV_Total, MOV_Estatus FROM PRU_CuerpoMovimiento "
                                                  "WHERE EMP_Clave = 1 AND FOR_Clave = 1 AND MOV_Folio = 1");
        lineas = bench::preparaCrudo(
            lectura,
            "SELECT D.EMP_Clave, D.FOR_Clave, D.MOV_Folio, D.DMV_Consecutivo, D.PRD_Codigo, D.DMV_Cantidad, "
            "D.DMV_Costo, D.DMV_Caducidad, A.PRD_Descripcion FROM PRU_DetalleMovimiento D LEFT JOIN "
            "PRU_Articulo A ON A.EMP_Clave = D.EMP_Clave AND A.PRD_Codigo = D.PRD_Codigo WHERE D.EMP_Clave = 1 "
            "AND D.FOR_Clave = 1 AND D.MOV_Folio = 1 ORDER BY D.DMV_Consecutivo");
        descripcion = bench::preparaCrudo(
            lectura, "SELECT PRD_Descripcion FROM PRU_Articulo WHERE EMP_Clave = 1 AND PRD_Codigo = ?");
    }
};

Escena& escena()
{
    static Escena e;
    return e;
}

// Saving the stored document again, its amounts typed again before each save (untimed): header
// update, lines deleted and inserted.
double guardaMotor(benchmark::State& state)
{
    Escena& e = escena();
    reescribe(*e.documento);
    return bench::cronometra([&] {
        if (!e.documento->ActualizaDocumento()) state.SkipWithError("a save failed");
    });
}
double guardaCrudo(benchmark::State& state)
{
    return bench::cronometra([&] {
        if (!escena().crudo->guarda()) state.SkipWithError("a raw save failed");
    });
}
double guardaCapa(benchmark::State& state)
{
    return bench::cronometra([&] {
        if (!escena().capa->guarda()) state.SkipWithError("a layer save failed");
    });
}

// Loading it: one header, 500 lines, and the article descriptions.
double cargaMotor(benchmark::State& state)
{
    Escena& e = escena();
    const double t = bench::cronometra(
        [&] { e.lector->Buscar(QStringLiteral("EMP_Clave = 1 AND FOR_Clave = 1 AND MOV_Folio = 1")); });
    if (e.lector->CountDetalle() != kLineas) state.SkipWithError("lines missing");
    return t;
}

// The same rows read by raw sqlite3 into plain lines: the header, then the lines with their
// articles' descriptions in one join, each value taken as its type.
double cargaCruda(benchmark::State& state)
{
    Escena& e = escena();
    struct Linea {
        int consecutivo = 0;
        QString codigo, descripcion, caducidad;
        double cantidad = 0, costo = 0;
    };
    std::vector<Linea> lineas;
    const auto texto = [](sqlite3_stmt* st, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c));
    };
    const double t = bench::cronometra([&] {
        while (sqlite3_step(e.encabezado) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(e.encabezado); ++c)
                benchmark::DoNotOptimize(texto(e.encabezado, c));
        sqlite3_reset(e.encabezado);
        lineas.clear();
        while (sqlite3_step(e.lineas) == SQLITE_ROW)
            lineas.push_back({sqlite3_column_int(e.lineas, 3), texto(e.lineas, 4), texto(e.lineas, 8),
                              texto(e.lineas, 7), sqlite3_column_double(e.lineas, 5),
                              sqlite3_column_double(e.lineas, 6)});
        sqlite3_reset(e.lineas);
    });
    if (lineas.size() != size_t(kLineas)) state.SkipWithError("lines missing");
    return t;
}

// Capturing a new document of 500 lines in memory (rows, values, description look-ups).
double capturaMotor(benchmark::State&)
{
    Escena& e = escena();
    return bench::cronometra([&] { captura(*e.lector, 1); });
}

// The same capture as plain work: each line's two amounts read from their text and its article's
// description looked up by one prepared raw statement, the lines kept in a vector.
double capturaCruda(benchmark::State&)
{
    Escena& e = escena();
    struct Linea {
        QByteArray codigo;
        Decimal cantidad, costo;
        QString descripcion;
    };
    std::vector<Linea> lineas;
    return bench::cronometra([&] {
        lineas.clear();
        lineas.reserve(kLineas);
        for (int i = 0; i < kLineas; ++i) {
            Linea l{QStringLiteral("A%1").arg(i % kArticulos).toUtf8(),
                    *Decimal::parse(u"1234.50"),
                    *Decimal::parse(u"17.3456"),
                    {}};
            sqlite3_bind_text(e.descripcion, 1, l.codigo.constData(), int(l.codigo.size()), SQLITE_STATIC);
            if (sqlite3_step(e.descripcion) == SQLITE_ROW)
                l.descripcion = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(e.descripcion, 0)));
            sqlite3_reset(e.descripcion);
            lineas.push_back(std::move(l));
        }
    });
}

// 1,000 reservations by ten workstations, each proposing the folio after the last one taken,
// so every workstation skips the folios the others hold; then each releases its own.
double reservaMotor(benchmark::State&)
{
    escena();
    return bench::cronometra([] {
        qlonglong propuesto = 1;
        for (int i = 0; i < kFolios; ++i) {
            const qlonglong tomado =
                GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("EST-%1").arg(i % 10), true, propuesto - i % 10, 4);
            propuesto = tomado + 1;
        }
        for (int e = 0; e < 10; ++e)
            GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("EST-%1").arg(e), false, 0, 4);
    });
}

// The same reservations by raw sqlite3, each committed on its own as the program's are: from the
// folio proposed, the first one no workstation holds, found by looking the folios up one by one,
// then inserted; each workstation's folios deleted at the end.
double reservaCruda(benchmark::State&)
{
    Escena& e = escena();
    static sqlite3_stmt* tomado = bench::preparaCrudo(
        e.lectura, "SELECT 1 FROM GEN_FolioUtilizado WHERE EMP_Clave = 1 AND FOU_ForClave = 4 AND FOU_Folio = ?");
    static sqlite3_stmt* inserta = bench::preparaCrudo(
        e.lectura, "INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, FOU_Folio) "
                   "VALUES (1, ?, 4, ?)");
    static sqlite3_stmt* libera = bench::preparaCrudo(
        e.lectura,
        "DELETE FROM GEN_FolioUtilizado WHERE EMP_Clave = 1 AND FOU_ForClave = 4 AND FOU_NombreComputadora = ?");
    std::vector<QByteArray> estaciones;
    estaciones.reserve(10);
    for (int i = 0; i < 10; ++i)
        estaciones.push_back(QStringLiteral("EST-%1").arg(i).toUtf8());
    const double t = bench::cronometra([&] {
        sqlite3_int64 propuesto = 1;
        for (int i = 0; i < kFolios; ++i) {
            sqlite3_int64 folio = std::max<sqlite3_int64>(1, propuesto - i % 10);
            for (;; ++folio) {
                sqlite3_bind_int64(tomado, 1, folio);
                const bool ocupado = sqlite3_step(tomado) == SQLITE_ROW;
                sqlite3_reset(tomado);
                if (!ocupado) break;
            }
            const QByteArray& estacion = estaciones[size_t(i % 10)];
            sqlite3_bind_text(inserta, 1, estacion.constData(), int(estacion.size()), SQLITE_STATIC);
            sqlite3_bind_int64(inserta, 2, folio);
            bench::pasoCrudo(inserta);
            propuesto = folio + 1;
        }
        for (const QByteArray& estacion : estaciones) {
            sqlite3_bind_text(libera, 1, estacion.constData(), int(estacion.size()), SQLITE_STATIC);
            bench::pasoCrudo(libera);
        }
    });
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    ScriptedUi silencioso; // a failure shows no window here; the benchmark reports it
    ScopedUi instalado(&silencioso);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(15,
                    {{"motor", guardaMotor},
                     {"sqlite3", guardaCrudo},
                     {"capa", guardaCapa},
                     {"carga", cargaMotor},
                     {"carga_cruda", cargaCruda},
                     {"captura", capturaMotor},
                     {"captura_cruda", capturaCruda}},
                    3);
    bench::enRondas(5, {{"reserva", reservaMotor}, {"reserva_cruda", reservaCruda}}, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("motor", "sqlite3", "500-line document save / raw sqlite3", 1.5);
    bench::informa("capa", "sqlite3", "  of which the database layer alone, the same statements / raw sqlite3");
    bench::sobrePiso("carga", "carga_cruda", "500-line document load with its descriptions / raw sqlite3", 2);
    bench::sobrePiso("captura", "captura_cruda", "500-line document captured in memory / plain lines and raw look-ups",
                     3);
    bench::sobrePiso("reserva", "reserva_cruda", "1,000 folio reservations from ten workstations / raw sqlite3", 1.5);
    gCnn.close();
    return 0;
}
