// The raw libpq floor of a server's figures: a connection of its own to a database, statements
// prepared once by name, and round trips of several statements sent together in a pipeline (one
// wait for all of them, as the least a client can wait), their values as text (a list of values
// as one array's text). A failed statement stops the benchmark: a floor that wrote nothing would
// make any posting look slow.
#pragma once

#include "core/db/connection.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvero::bench {

// One result of a round trip, freed with it.
using ResultadoPG = std::unique_ptr<PGresult, decltype(&PQclear)>;

class CrudoPG {
public:
    // A value of a statement: its text, or NULL.
    using Valor = std::optional<std::string>;
    struct Paso {
        const char* sentencia; // a name given to prepara()
        std::vector<Valor> valores;
    };

    explicit CrudoPG(const db::ConnectionInfo& info)
    {
        const std::string conexion = "host=" + info.host.toStdString() + " port=" + std::to_string(info.port) +
                                     " dbname=" + info.database.toStdString() + " user=" + info.user.toStdString() +
                                     (info.password.isEmpty() ? "" : " password=" + info.password.toStdString());
        cnn_ = PQconnectdb(conexion.c_str());
        if (PQstatus(cnn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(cnn_));
    }
    CrudoPG(const CrudoPG&) = delete;
    CrudoPG& operator=(const CrudoPG&) = delete;
    ~CrudoPG() { PQfinish(cnn_); }

    // A statement prepared once under `nombre` (the server plans it as it sees fit).
    void prepara(const char* nombre, const std::string& sql)
    {
        const ResultadoPG r(PQprepare(cnn_, nombre, sql.c_str(), 0, nullptr), PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string(nombre) + ": " + PQerrorMessage(cnn_));
    }

    // One round trip: the statements sent one after another, then every result read; the results
    // of those that return rows, in order.
    std::vector<ResultadoPG> ida(const std::vector<Paso>& pasos)
    {
        if (PQenterPipelineMode(cnn_) != 1) throw std::runtime_error(PQerrorMessage(cnn_));
        for (const Paso& p : pasos) {
            std::vector<const char*> valores;
            valores.reserve(p.valores.size());
            for (const Valor& v : p.valores)
                valores.push_back(v ? v->c_str() : nullptr);
            if (PQsendQueryPrepared(cnn_, p.sentencia, int(valores.size()), valores.data(), nullptr, nullptr, 0) != 1)
                throw std::runtime_error(PQerrorMessage(cnn_));
        }
        if (PQpipelineSync(cnn_) != 1) throw std::runtime_error(PQerrorMessage(cnn_));
        std::vector<ResultadoPG> filas;
        std::string error;
        for (size_t i = 0; i < pasos.size(); ++i) {
            while (PGresult* r = PQgetResult(cnn_)) {
                ResultadoPG resultado(r, PQclear);
                const ExecStatusType estado = PQresultStatus(r);
                if (estado == PGRES_TUPLES_OK)
                    filas.push_back(std::move(resultado));
                else if (estado != PGRES_COMMAND_OK && error.empty())
                    error = std::string(pasos[i].sentencia) + ": " + PQresultErrorMessage(r);
            }
        }
        const ResultadoPG sincronia(PQgetResult(cnn_), PQclear);
        if (PQresultStatus(sincronia.get()) != PGRES_PIPELINE_SYNC) error = "el servidor no cerró la ida";
        PQexitPipelineMode(cnn_);
        if (!error.empty()) throw std::runtime_error(error);
        return filas;
    }

    // The text of a list of values as one array: every element quoted.
    template <typename Lista, typename Texto> static std::string arreglo(const Lista& lista, Texto&& texto)
    {
        std::string a = "{";
        for (const auto& elemento : lista) {
            if (a.size() > 1) a += ',';
            a += '"';
            for (char c : std::string(texto(elemento))) {
                if (c == '"' || c == '\\') a += '\\';
                a += c;
            }
            a += '"';
        }
        return a + '}';
    }
    static std::string numero(double v)
    {
        char texto[40];
        std::snprintf(texto, sizeof texto, "%.17g", v);
        return texto;
    }

private:
    PGconn* cnn_ = nullptr;
};

} // namespace talvero::bench
