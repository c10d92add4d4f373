// The statements the program runs on its SQLite databases, taken from the engine's own trace: the
// engine's handle of each connection the program opens (caught as the engine opens it), the
// recording of a connection's statements with their values, and their replay through the bare
// sqlite3 interface, each statement prepared once and its values bound.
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
        }
    }

    // Runs every recorded statement on these connections (conexiones[n] for connection number
    // n), each prepared once. A statement refused by a constraint undoes itself and the replay
    // goes on, as the program did (a number taken meanwhile, tried again); any other failure
    // throws with the engine's message.
    void corre(const std::vector<sqlite3*>& conexiones)
    {
        std::vector<sqlite3_stmt*> preparadas(textos_.size(), nullptr);
        for (size_t i = 0; i < textos_.size(); ++i) {
            sqlite3* db = conexiones.at(size_t(textos_[i].first));
            if (sqlite3_prepare_v2(db, textos_[i].second.c_str(), -1, &preparadas[i], nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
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
            sqlite3_reset(s);
        }
        for (sqlite3_stmt* s : preparadas)
            sqlite3_finalize(s);
    }

    size_t sentencias() const { return pasos_.size(); }

private:
    struct Paso {
        int sentencia;
        std::vector<grabacion::Valor> valores;
    };
    std::map<std::pair<int, std::string>, int> indices_;
    std::vector<std::pair<int, std::string>> textos_;
    std::vector<Paso> pasos_;
};

} // namespace talvero::bench
