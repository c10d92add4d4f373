// One database a hand-written floor works on, raw sqlite3 or raw libpq behind the same calls, so
// the floor's own work (what it reads, what it works out, what it writes) is written once for
// both engines: statements in SQLite's numbered marks (?1, ?2...), which a server's side turns
// into its own ($1, $2...); every statement prepared once by its text; rows read as text. On
// SQLite each call runs at once; a server's side waits the least a client can: the transaction's
// beginning goes with its first reads, the reads asked together go in one round trip, and the
// writes wait to go with the commit, all in one.
#pragma once

#include <QByteArray>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "crudo_pg.h"
#include "medicion.h"

namespace talvero::bench {

class LadoCrudo {
public:
    using Filas = std::vector<std::vector<std::string>>;
    struct Lectura {
        std::string sql;
        std::vector<ValorCrudo> valores;
    };

    virtual ~LadoCrudo() = default;
    // The transaction begun (on a server, with the next round trip).
    virtual void comienza() = 0;
    // The rows of each read, asked together.
    virtual std::vector<Filas> lee(const std::vector<Lectura>& lecturas) = 0;
    // A write: its changes, in the transaction.
    virtual void escribe(const std::string& sql, const std::vector<ValorCrudo>& valores) = 0;
    // The transaction committed (on a server, with the writes waiting).
    virtual void confirma() = 0;
    // A write on its own, committed by itself.
    virtual void escribeSolo(const std::string& sql, const std::vector<ValorCrudo>& valores) = 0;
};

class LadoSqlite : public LadoCrudo {
public:
    explicit LadoSqlite(sqlite3* db) : db_(db), sentencias_(db) {}
    void comienza() override { ejecutaCrudo(db_, "BEGIN IMMEDIATE"); }
    std::vector<Filas> lee(const std::vector<Lectura>& lecturas) override
    {
        std::vector<Filas> todas;
        for (const Lectura& l : lecturas) {
            sqlite3_stmt* st = sentencia(l.sql);
            ligaCrudo(st, l.valores);
            Filas filas;
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<std::string> fila;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    fila.emplace_back(t ? t : "");
                }
                filas.push_back(std::move(fila));
            }
            sqlite3_reset(st);
            todas.push_back(std::move(filas));
        }
        return todas;
    }
    void escribe(const std::string& sql, const std::vector<ValorCrudo>& valores) override
    {
        corre(sentencia(sql), valores);
    }
    void confirma() override { ejecutaCrudo(db_, "COMMIT"); }
    void escribeSolo(const std::string& sql, const std::vector<ValorCrudo>& valores) override { escribe(sql, valores); }

private:
    sqlite3_stmt* sentencia(const std::string& sql)
    {
        auto it = preparadas_.find(sql);
        if (it == preparadas_.end()) it = preparadas_.emplace(sql, sentencias_.prepara(sql)).first;
        return it->second;
    }
    sqlite3* db_;
    SentenciasCrudas sentencias_;
    std::map<std::string, sqlite3_stmt*> preparadas_;
};

class LadoPG : public LadoCrudo {
public:
    explicit LadoPG(const db::ConnectionInfo& info) : pg_(info) {}
    void comienza() override { pendientes_.push_back({"begin", {}}); }
    std::vector<Filas> lee(const std::vector<Lectura>& lecturas) override
    {
        for (const Lectura& l : lecturas)
            pendientes_.push_back({nombre(l.sql), texto(l.valores)});
        const std::vector<ResultadoPG> resultados = envia();
        std::vector<Filas> todas;
        for (const ResultadoPG& r : resultados) {
            Filas filas;
            for (int i = 0; i < PQntuples(r.get()); ++i) {
                std::vector<std::string> fila;
                fila.reserve(size_t(PQnfields(r.get())));
                for (int c = 0; c < PQnfields(r.get()); ++c)
                    fila.emplace_back(PQgetvalue(r.get(), i, c));
                filas.push_back(std::move(fila));
            }
            todas.push_back(std::move(filas));
        }
        return todas;
    }
    void escribe(const std::string& sql, const std::vector<ValorCrudo>& valores) override
    {
        pendientes_.push_back({nombre(sql), texto(valores)});
    }
    void confirma() override
    {
        pendientes_.push_back({"commit", {}});
        envia();
    }
    void escribeSolo(const std::string& sql, const std::vector<ValorCrudo>& valores) override
    {
        escribe(sql, valores);
        envia();
    }

private:
    // The statement's name, prepared the first time its text is seen.
    const char* nombre(const std::string& sql)
    {
        auto it = nombres_.find(sql);
        if (it == nombres_.end()) {
            if (nombres_.empty()) {
                pg_.prepara("begin", "BEGIN");
                pg_.prepara("commit", "COMMIT");
            }
            it = nombres_.emplace(sql, "s" + std::to_string(nombres_.size())).first;
            pg_.prepara(it->second.c_str(), deServidor(sql));
        }
        return it->second.c_str();
    }
    // ?1 becomes $1.
    static std::string deServidor(const std::string& sql)
    {
        std::string s;
        for (size_t i = 0; i < sql.size(); ++i)
            s += sql[i] == '?' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])) ? '$'
                                                                                                             : sql[i];
        return s;
    }
    static std::vector<CrudoPG::Valor> texto(const std::vector<ValorCrudo>& valores)
    {
        std::vector<CrudoPG::Valor> t;
        t.reserve(valores.size());
        for (const ValorCrudo& v : valores) {
            if (const auto* s = std::get_if<std::string>(&v))
                t.emplace_back(*s);
            else if (const auto* n = std::get_if<sqlite3_int64>(&v))
                t.emplace_back(std::to_string(*n));
            else
                t.emplace_back(CrudoPG::numero(std::get<double>(v)));
        }
        return t;
    }
    std::vector<ResultadoPG> envia()
    {
        std::vector<ResultadoPG> r = pg_.ida(pendientes_);
        pendientes_.clear();
        return r;
    }

    CrudoPG pg_;
    std::map<std::string, std::string> nombres_;
    std::vector<CrudoPG::Paso> pendientes_;
};

} // namespace talvero::bench
