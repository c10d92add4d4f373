// The statements the program runs on its SQLite databases, taken from the engine's own trace: the
// engine's handle of each connection the program opens (caught as the engine opens it), the
// recording of a connection's statements with their values, and the replay of what a recorded
// run wrote (its inserts, updates, deletes and transaction boundaries) through the bare sqlite3
// interface, each statement prepared once and its values bound: the baseline "raw sqlite3
// writing the same rows".
#pragma once

#include "core/db/connection.h"

#include "medicion.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace talvero::bench {

// One statement as it ran: its text with its value marks, the same with the values written in,
// and the connection it ran on (the number given to graba()).
struct SentenciaGrabada {
    int conexion = 0;
    std::string sql;
    std::string expandida;
};

namespace grabacion {

inline std::vector<sqlite3*>& abiertas()
{
    static std::vector<sqlite3*> v;
    return v;
}

struct Destino {
    std::vector<SentenciaGrabada>* lista = nullptr;
    int conexion = 0;
    bool soloEscrituras = false;
};

// Whether a statement changes the database, bounds a transaction or sets how it is checked.
inline bool escribe(sqlite3_stmt* s)
{
    if (!sqlite3_stmt_readonly(s)) return true;
    const char* sql = sqlite3_sql(s);
    while (*sql == ' ' || *sql == '\n' || *sql == '\t')
        ++sql;
    for (const char* palabra : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "END", "PRAGMA"})
        if (sqlite3_strnicmp(sql, palabra, int(std::char_traits<char>::length(palabra))) == 0) return true;
    return false;
}

inline int alEjecutar(unsigned tipo, void* contexto, void* dato, void* texto)
{
    if (tipo == SQLITE_TRACE_CLOSE) {
        std::erase(abiertas(), static_cast<sqlite3*>(dato));
        return 0;
    }
    auto* destino = static_cast<Destino*>(contexto);
    if (tipo != SQLITE_TRACE_STMT || !destino || !destino->lista) return 0;
    // A trigger's statements are reported with a comment in place of their text: its statement is
    // already recorded.
    if (texto && std::string_view(static_cast<const char*>(texto)).starts_with("--")) return 0;
    auto* s = static_cast<sqlite3_stmt*>(dato);
    if (destino->soloEscrituras && !escribe(s)) return 0;
    char* expandida = sqlite3_expanded_sql(s);
    destino->lista->push_back({destino->conexion, sqlite3_sql(s), expandida ? expandida : ""});
    sqlite3_free(expandida);
    return 0;
}

inline int alAbrir(sqlite3* db, char**, const sqlite3_api_routines*)
{
    abiertas().push_back(db);
    sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, alEjecutar, nullptr);
    return SQLITE_OK;
}

// A value written into an expanded statement: NULL, an integer, a real, 'text' or x'bytes'.
using Valor = std::variant<std::nullptr_t, sqlite3_int64, double, std::string, QByteArray>;

inline size_t literal(const std::string& s, size_t i, Valor& valor)
{
    if (s.compare(i, 4, "NULL") == 0) {
        valor = nullptr;
        return i + 4;
    }
    if (s[i] == '\'') {
        std::string texto;
        for (++i; i < s.size(); ++i) {
            if (s[i] == '\'') {
                if (i + 1 < s.size() && s[i + 1] == '\'') {
                    texto += '\'';
                    ++i;
                    continue;
                }
                break;
            }
            texto += s[i];
        }
        valor = texto;
        return i + 1;
    }
    if ((s[i] == 'x' || s[i] == 'X') && i + 1 < s.size() && s[i + 1] == '\'') {
        const size_t fin = s.find('\'', i + 2);
        valor = QByteArray::fromHex(QByteArray::fromStdString(s.substr(i + 2, fin - i - 2)));
        return fin + 1;
    }
    size_t j = i;
    bool real = false;
    while (j < s.size() &&
           (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '-' || s[j] == '+')) {
        if (s[j] == '.' || s[j] == 'e' || s[j] == 'E' || s[j] == 'I' || s[j] == 'N') real = true;
        ++j;
    }
    const std::string numero = s.substr(i, j - i);
    if (real)
        valor = std::stod(numero);
    else
        valor = sqlite3_int64(std::stoll(numero));
    return j;
}

// The values of an expanded statement, read beside its text with value marks.
inline std::vector<Valor> valores(const std::string& sql, const std::string& expandida)
{
    std::vector<Valor> v;
    size_t i = 0, j = 0;
    while (i < sql.size() && j < expandida.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // The same quoted text in both.
            const size_t fin = sql.find(c, i + 1);
            const size_t largo = (fin == std::string::npos ? sql.size() : fin + 1) - i;
            i += largo;
            j += largo;
        } else if (c == '?') {
            Valor valor;
            j = literal(expandida, j, valor);
            v.push_back(std::move(valor));
            ++i;
            while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i])))
                ++i;
        } else {
            ++i;
            ++j;
        }
    }
    return v;
}

} // namespace grabacion

// Catches every connection the engine opens from now on; call first thing in main().
inline void registraConexiones()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(grabacion::alAbrir));
}

// The engine's handle of an open connection of the program (by its file).
inline sqlite3* manejador(const db::Connection& cnn)
{
    const QString ruta = QFileInfo(cnn.info().path).canonicalFilePath();
    auto& abiertas = grabacion::abiertas();
    for (auto it = abiertas.rbegin(); it != abiertas.rend(); ++it) {
        const char* archivo = sqlite3_db_filename(*it, "main");
        if (archivo && QFileInfo(QString::fromUtf8(archivo)).canonicalFilePath() == ruta) return *it;
    }
    throw std::runtime_error("la conexión no está abierta");
}

// Records the statements a connection runs into `lista`, as connection number `conexion` (all of
// them, or only those that write); null stops the recording.
inline void graba(const db::Connection& cnn, std::vector<SentenciaGrabada>* lista, int conexion = 0,
                  bool soloEscrituras = false)
{
    static std::map<sqlite3*, grabacion::Destino> destinos;
    sqlite3* db = manejador(cnn);
    grabacion::Destino& d = destinos[db];
    d = {lista, conexion, soloEscrituras};
    sqlite3_trace_v2(db, lista ? SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE : SQLITE_TRACE_CLOSE, grabacion::alEjecutar,
                     lista ? &d : nullptr);
}

// The recorded writes replayed through bare sqlite3 connections, one per recorded connection
// number: each statement prepared once, its values bound as the engine received them.
class Reproduccion {
public:
    explicit Reproduccion(const std::vector<SentenciaGrabada>& grabadas)
    {
        for (const SentenciaGrabada& s : grabadas) {
            auto [it, nueva] = indices_.try_emplace({s.conexion, s.sql}, int(textos_.size()));
            if (nueva) textos_.push_back({s.conexion, s.sql});
            pasos_.push_back({it->second, grabacion::valores(s.sql, s.expandida)});
            expandidas_.push_back(s.expandida);
        }
    }

    // Runs every recorded write on these connections (conexiones[n] for connection number n). A
    // statement refused by a constraint undoes itself and the replay goes on, as the program did
    // (a number taken meanwhile, tried again); any other failure throws with the engine's message.
    std::vector<int> corre(const std::vector<sqlite3*>& conexiones, bool cuentaCambios = false)
    {
        std::vector<int> cambios;
        std::vector<sqlite3_stmt*> preparadas(textos_.size(), nullptr);
        for (size_t i = 0; i < textos_.size(); ++i) {
            sqlite3* db = conexiones.at(size_t(textos_[i].first));
            if (sqlite3_prepare_v2(db, textos_[i].second.c_str(), -1, &preparadas[i], nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            if (lecturas_.size() <= i) lecturas_.resize(i + 1, false);
            lecturas_[i] = sqlite3_stmt_readonly(preparadas[i]) && !grabacion::escribe(preparadas[i]);
        }
        for (const Paso& p : pasos_) {
            sqlite3_stmt* s = preparadas[size_t(p.sentencia)];
            for (size_t k = 0; k < p.valores.size(); ++k) {
                const int n = int(k) + 1;
                std::visit(
                    [&](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::nullptr_t>)
                            sqlite3_bind_null(s, n);
                        else if constexpr (std::is_same_v<T, sqlite3_int64>)
                            sqlite3_bind_int64(s, n, v);
                        else if constexpr (std::is_same_v<T, double>)
                            sqlite3_bind_double(s, n, v);
                        else if constexpr (std::is_same_v<T, std::string>)
                            sqlite3_bind_text(s, n, v.data(), int(v.size()), SQLITE_STATIC);
                        else
                            sqlite3_bind_blob(s, n, v.constData(), int(v.size()), SQLITE_STATIC);
                    },
                    p.valores[k]);
            }
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CONSTRAINT)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(s)));
            if (cuentaCambios) cambios.push_back(rc == SQLITE_DONE ? sqlite3_changes(sqlite3_db_handle(s)) : 0);
            sqlite3_reset(s);
        }
        for (sqlite3_stmt* s : preparadas)
            sqlite3_finalize(s);
        return cambios;
    }

    size_t sentencias() const { return pasos_.size(); }

    // Keeps only what the stored result needs, the least the engine can do for it: from one run
    // on fresh copies of the databases (`conexiones`, as for corre), the statements that changed
    // no row (a lock's update that sets a column to itself, an update or delete that found
    // nothing, an insert a key refused) go, and so do savepoints no rollback returns to and a
    // read asked again on its connection with the same values before any write or transaction
    // boundary there (its answer is the one already read); the reads left are the ones the
    // program must make. Then a run of one-row inserts of one statement becomes multi-row
    // inserts of up to kFilas rows, the reads among them made before it.
    void dejaLoMenos(const std::vector<sqlite3*>& conexiones)
    {
        bool regresa = false;
        for (const auto& t : textos_)
            regresa = regresa || empiezaCon(t.second, "ROLLBACK TO");
        const std::vector<int> cambios = corre(conexiones, true);
        std::vector<Paso> quedan;
        std::map<int, std::set<std::string>> leidas; // by connection, as the engine expanded them
        for (size_t i = 0; i < pasos_.size(); ++i) {
            const auto& [conexion, sql] = textos_[size_t(pasos_[i].sentencia)];
            const bool control = empiezaCon(sql, "BEGIN") || empiezaCon(sql, "COMMIT") || empiezaCon(sql, "ROLLBACK") ||
                                 empiezaCon(sql, "END") || empiezaCon(sql, "PRAGMA");
            const bool marca = empiezaCon(sql, "SAVEPOINT") || empiezaCon(sql, "RELEASE");
            if (lecturas_[size_t(pasos_[i].sentencia)]) {
                if (!leidas[conexion].insert(expandidas_[i]).second) continue;
            } else {
                if (marca && !regresa) continue;
                if (!control && !marca && (cambios[i] == 0 || seAsignaASiMisma(sql))) continue;
                leidas[conexion].clear();
            }
            quedan.push_back(std::move(pasos_[i]));
        }
        pasos_.clear();
        expandidas_.clear();
        for (size_t i = 0; i < quedan.size();) {
            const int n = quedan[i].sentencia;
            std::vector<size_t> filas{i}, antes; // the rows joined; the reads made before them
            size_t j = i + 1;
            if (deUnaFila(textos_[size_t(n)].second)) {
                std::vector<size_t> entre;
                for (size_t k = i + 1; k < quedan.size() && filas.size() < kFilas; ++k) {
                    if (quedan[k].sentencia == n) {
                        filas.push_back(k);
                        antes.insert(antes.end(), entre.begin(), entre.end());
                        entre.clear();
                        j = k + 1;
                    } else if (lecturas_[size_t(quedan[k].sentencia)]) {
                        entre.push_back(k);
                    } else {
                        break;
                    }
                }
            }
            for (size_t k : antes)
                pasos_.push_back(std::move(quedan[k]));
            if (filas.size() == 1) {
                pasos_.push_back(std::move(quedan[i]));
            } else {
                Paso junto{variasFilas(n, int(filas.size())), {}};
                for (size_t k : filas)
                    junto.valores.insert(junto.valores.end(), quedan[k].valores.begin(), quedan[k].valores.end());
                pasos_.push_back(std::move(junto));
            }
            i = j;
        }
    }

private:
    struct Paso {
        int sentencia;
        std::vector<grabacion::Valor> valores;
    };
    static constexpr size_t kFilas = 16;

    static bool empiezaCon(const std::string& sql, const char* palabra)
    {
        size_t i = sql.find_first_not_of(" \n\t");
        return i != std::string::npos &&
               sqlite3_strnicmp(sql.c_str() + i, palabra, int(std::char_traits<char>::length(palabra))) == 0;
    }
    // An update whose every assignment sets a column to itself: it takes the row's lock and
    // stores nothing.
    static bool seAsignaASiMisma(const std::string& sql)
    {
        static const std::regex actualiza(R"(^\s*UPDATE\s+\S+\s+SET\s+(.*?)\s+WHERE\s)", std::regex::icase);
        std::smatch m;
        if (!std::regex_search(sql, m, actualiza)) return false;
        static const std::regex asignacion(R"(^\s*(\w+)\s*=\s*(\w+)\s*$)");
        const std::string lista = m[1].str();
        size_t desde = 0;
        while (desde <= lista.size()) {
            const size_t coma = std::min(lista.find(',', desde), lista.size());
            std::smatch a;
            const std::string parte = lista.substr(desde, coma - desde);
            if (!std::regex_match(parte, a, asignacion) || sqlite3_stricmp(a[1].str().c_str(), a[2].str().c_str()) != 0)
                return false;
            desde = coma + 1;
        }
        return true;
    }
    // A plain insert of one row of marks (plain or numbered), which more rows can follow.
    static bool deUnaFila(const std::string& sql)
    {
        static const std::regex unaFila(R"(^\s*INSERT\s+INTO\s+[^()]+\([^()]*\)\s*VALUES\s*\([?\d,\s]*\)\s*$)",
                                        std::regex::icase);
        return std::regex_match(sql, unaFila);
    }
    // The statement of `filas` rows of statement `n`'s marks, on its connection: every row of
    // plain marks, one a value as the row's were written (a row's values are taken in the order
    // its marks stand, numbered or not).
    int variasFilas(int n, int filas)
    {
        const std::string& sql = textos_[size_t(n)].second;
        const size_t abre = sql.rfind('(');
        std::string fila = "(";
        for (size_t i = abre; i < sql.size(); ++i)
            if (sql[i] == '?') fila += fila.size() > 1 ? ", ?" : "?";
        fila += ')';
        std::string varias = sql.substr(0, abre) + fila;
        for (int f = 1; f < filas; ++f)
            varias += ", " + fila;
        auto [it, nueva] = indices_.try_emplace({textos_[size_t(n)].first, varias}, int(textos_.size()));
        if (nueva) textos_.push_back({textos_[size_t(n)].first, varias});
        return it->second;
    }
    std::map<std::pair<int, std::string>, int> indices_;
    std::vector<std::pair<int, std::string>> textos_;
    std::vector<Paso> pasos_;
    std::vector<std::string> expandidas_; // of each recorded step, while none is cut
    std::vector<bool> lecturas_;          // by statement: whether it only reads (known once run)
};

// The benchmark of a recorded run's writes replayed raw, cut to the least that stores the same
// result (Reproduccion::dejaLoMenos, from one untimed run): before each run `restaura` makes fresh
// copies of the databases, whose files `archivos` names in connection-number order (foreign keys
// on, as the program has them); each run's wall time is noted under `clave`, whose median the
// ratios take (over every round where the benchmark is registered in several).
template <class Restaura>
void ReproduceCrudo(benchmark::State& state, const std::vector<SentenciaGrabada>& grabadas, Restaura restaura,
                    const std::vector<QString>& archivos, const char* clave)
{
    Reproduccion reproduccion(grabadas);
    {
        restaura();
        std::vector<sqlite3*> conexiones;
        conexiones.reserve(archivos.size());
        for (const QString& archivo : archivos)
            conexiones.push_back(abreCrudo(archivo));
        reproduccion.dejaLoMenos(conexiones);
        for (sqlite3* db : conexiones)
            sqlite3_close(db);
    }
    std::vector<double> pared, proceso;
    for (auto _ : state) {
        state.PauseTiming();
        restaura();
        std::vector<sqlite3*> conexiones;
        conexiones.reserve(archivos.size());
        for (const QString& archivo : archivos)
            conexiones.push_back(abreCrudo(archivo));
        state.ResumeTiming();
        mide([&] { reproduccion.corre(conexiones); }, pared, proceso);
        anota(clave, pared.back());
        state.PauseTiming();
        for (sqlite3* db : conexiones)
            sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["sentencias"] = double(reproduccion.sentencias());
}

} // namespace talvero::bench
