// The failure switch (fallas.h): a link around each engine's own that counts the statements it
// passes on and, at the armed one, makes the engine fail instead. An error is a statement the
// engine refuses, sent in the armed one's place with the same guard (so a server aborts a
// transaction that stands or falls whole, as it would); a cut link is the server ending the
// session at that statement; a busy or a full SQLite database is the engine's own error, the full
// one after the engine has rolled the transaction back behind the link's back, as SQLite may.
#include "core/db/pruebas/fallas.h"

#include "core/db/connection_p.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>
#include <optional>

namespace talvero::db::pruebas {
namespace {

constexpr int kSqliteBusy = 5;
constexpr int kSqliteFull = 13;

struct Estado {
    std::mutex mutex;
    bool contando = false;
    qint64 contadas = 0;
    qint64 objetivo = 0; // 0: none armed
    Falla falla = Falla::Error;
    bool disparada = false;
    QList<Contada> registro;
    // The last statement counted asked for the server's sessions with these values (empty text:
    // it did not).
    QString ultimaEspera;
    QVariantList valoresEspera;
};

// A wait for the server's sessions to end asks the same question again as long as the server
// takes to end them, so a busy server makes more of them: only the first asking in a row is
// counted, and every run of a save counts the same statements whatever the server's load.
bool repiteLaEspera(Estado& e, const QString& base, const QString& texto, const QVariantList* valores)
{
    const bool espera = valores && texto.contains(u"pg_stat_activity");
    const QString clave = espera ? base + u'|' + texto : QString();
    const bool repite = espera && clave == e.ultimaEspera && *valores == e.valoresEspera;
    e.ultimaEspera = clave;
    e.valoresEspera = espera ? *valores : QVariantList();
    return repite;
}

Estado& estado()
{
    static Estado e;
    return e;
}

// The table a statement writes, when its text starts by writing one.
QString tablaEscrita(const QString& sql)
{
    static const QRegularExpression escritura(
        QStringLiteral(R"(^\s*(?:INSERT\s+(?:OR\s+\w+\s+)?INTO|UPDATE|DELETE\s+FROM|REPLACE\s+INTO|)"
                       R"((?:CREATE|DROP|ALTER)\s+(?:TEMP(?:ORARY)?\s+)?TABLE(?:\s+IF\s+(?:NOT\s+)?EXISTS)?)\s+)"
                       R"(("(?:[^"]|"")+"|[\w.]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = escritura.match(sql);
    if (!m.hasMatch()) return {};
    QString tabla = m.captured(1);
    if (tabla.startsWith(u'"'))
        tabla = tabla.mid(1, tabla.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return tabla;
}

Clase claseDe(const QString& sql, const QString& tabla)
{
    if (!tabla.isEmpty()) return Clase::Escritura;
    static const QRegularExpression otra(
        QStringLiteral(R"(^\s*(?:CREATE|DROP|ALTER|TRUNCATE|WITH\b.*\b(?:INSERT|UPDATE|DELETE)\b))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return otra.match(sql).hasMatch() ? Clase::Escritura : Clase::Lectura;
}

class EnlaceConFallas final : public detail::Link {
public:
    EnlaceConFallas(std::unique_ptr<detail::Link> real, const ConnectionInfo& info)
        : real_(std::move(real)), motor_(info.engine), base_(NombreBase(info))
    {
    }

    void open(const ConnectionInfo& info) override
    {
        base_ = NombreBase(info);
        real_->open(info);
    }
    void close() noexcept override
    {
        enTransaccion_ = false;
        real_->close();
    }
    bool isUp() const override { return real_->isUp(); }
    quint64 roundTrips() const override { return real_->roundTrips(); }
    bool transactionEnded() const override { return real_->transactionEnded(); }

    Recordset execute(const QString& sql, const QVariantList& params, bool guarded) override
    {
        if (const auto f = toca(sql, {}, &params)) falla(*f, guarded);
        return real_->execute(sql, params, guarded);
    }
    Recordset executeUnsynced(const QString& sql, const QVariantList& params) override
    {
        if (const auto f = toca(sql)) falla(*f, false);
        return real_->executeUnsynced(sql, params);
    }
    void executeUnsyncedLater(const QString& sql, const QVariantList& params) override
    {
        if (const auto f = toca(sql)) {
            // Held back as the statement would be: it fails with the next one sent.
            if (*f == Falla::Error || *f == Falla::Corte) return real_->executeUnsyncedLater(rechazo(*f), {});
            falla(*f, false);
        }
        real_->executeUnsyncedLater(sql, params);
    }
    std::unique_ptr<detail::RowSource> query(const QString& sql, const QVariantList& params, bool guarded) override
    {
        if (const auto f = toca(sql, {}, &params)) falla(*f, guarded);
        return real_->query(sql, params, guarded);
    }
    QString dropForeignKeysForBulk(const QString& table, qsizetype rows) override
    {
        if (const auto f = toca(QStringLiteral("ALTER TABLE ") + table)) falla(*f, true);
        return real_->dropForeignKeysForBulk(table, rows);
    }
    qsizetype writeRows(const detail::RowsWrite& w, bool guarded) override
    {
        if (w.rows.isEmpty()) return real_->writeRows(w, guarded);
        if (const auto f = toca(w.table, w.table)) falla(*f, guarded);
        return real_->writeRows(w, guarded);
    }

    QList<Recordset> executeBatch(const QList<Connection::Sentencia>& sentencias) override
    {
        return enLote(sentencias, [this](const QList<Connection::Sentencia>& s) { return real_->executeBatch(s); });
    }
    QList<Recordset> executeBatchWhole(const QList<Connection::Sentencia>& sentencias) override
    {
        return enLote(sentencias,
                      [this](const QList<Connection::Sentencia>& s) { return real_->executeBatchWhole(s); });
    }
    void executeBatchNoWait(const QList<Connection::Sentencia>& sentencias) override
    {
        enLote(sentencias, [this](const QList<Connection::Sentencia>& s) {
            real_->executeBatchNoWait(s);
            return QList<Recordset>();
        });
    }
    void awaitAnswers() override { real_->awaitAnswers(); }

    void executeAll(const QStringList& statements) override
    {
        QStringList enviadas;
        for (qsizetype k = 0; k < statements.size(); ++k) {
            const std::optional<Falla> f = toca(statements.at(k));
            if (!f) {
                enviadas << statements.at(k);
                continue;
            }
            if (*f == Falla::Error || *f == Falla::Corte) {
                // The engine meets the refusal in the statement's place, the rest behind it.
                enviadas << rechazo(*f) << statements.mid(k + 1);
                real_->executeAll(enviadas);
                sinDisparo();
            }
            if (!enviadas.isEmpty()) real_->executeAll(enviadas);
            falla(*f, false);
        }
        real_->executeAll(enviadas);
    }

    void begin() override
    {
        if (const auto f = toca(QStringLiteral("BEGIN"))) falla(*f, false);
        real_->begin();
        enTransaccion_ = true;
    }
    void commit() override
    {
        const std::optional<Falla> f = toca(QStringLiteral("COMMIT"));
        if (!f) {
            enTransaccion_ = false;
            real_->commit();
            return;
        }
        if (*f == Falla::Corte) falla(*f, false); // the session ends: the server undoes the transaction
        enTransaccion_ = false;
        if (*f == Falla::Error && motor_ == Engine::PostgreSQL) {
            // The server refuses the commit of a transaction a refused statement aborted: it
            // ends in a rollback, told by the link's own commit.
            try {
                real_->execute(rechazo(*f), {}, false);
            } catch (const DbError&) {
            }
            real_->commit();
            sinDisparo();
        }
        // A refused commit leaves nothing of the transaction.
        try {
            falla(*f, false);
        } catch (...) {
            real_->rollback();
            throw;
        }
    }
    void rollback() noexcept override
    {
        enTransaccion_ = false;
        real_->rollback();
    }

private:
    // Counts the statement; the failure to make when it is the armed one.
    std::optional<Falla> toca(const QString& texto, const QString& escrita = {}, const QVariantList* valores = nullptr)
    {
        Estado& e = estado();
        const std::lock_guard<std::mutex> lock(e.mutex);
        if (!e.contando || repiteLaEspera(e, base_, texto, valores)) return std::nullopt;
        Contada c;
        c.texto = texto;
        c.base = base_;
        c.tabla = escrita.isEmpty() ? tablaEscrita(texto) : escrita;
        c.clase = texto == u"BEGIN"    ? Clase::Inicio
                  : texto == u"COMMIT" ? Clase::Confirmacion
                                       : claseDe(texto, c.tabla);
        e.registro.append(c);
        if (++e.contadas != e.objetivo) return std::nullopt;
        e.disparada = true;
        return e.falla;
    }

    // The statement the engine refuses in the armed one's place.
    QString rechazo(Falla f) const
    {
        if (f == Falla::Corte && motor_ == Engine::PostgreSQL)
            return QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())");
        return motor_ == Engine::SQLite ? QStringLiteral("SELECT abs(-9223372036854775807 - 1)")
                                        : QStringLiteral("SELECT 1 / 0");
    }

    // The failure, thrown as the engine's.
    [[noreturn]] void falla(Falla f, bool guarded)
    {
        if (motor_ == Engine::SQLite && (f == Falla::Ocupada || f == Falla::Llena)) {
            if (f == Falla::Llena && enTransaccion_) {
                // The engine rolls the transaction back by itself; the link is not told.
                real_->execute(QStringLiteral("ROLLBACK"), {}, false);
            }
            throw DbError(f == Falla::Ocupada
                              ? detail::sqliteErrors(kSqliteBusy, QStringLiteral("database is locked"))
                              : detail::sqliteErrors(kSqliteFull, QStringLiteral("database or disk is full")));
        }
        real_->execute(rechazo(f), {}, guarded);
        sinDisparo();
    }

    [[noreturn]] static void sinDisparo()
    {
        throw DbError(native::Other, QStringLiteral("La falla preparada no se produjo"));
    }

    // A batch whose armed statement is the kth: the engine's refusal takes its place, with the
    // statements before it and after it as the engine would have met them; the engine's own error
    // of a busy or full database comes after those before it.
    template <typename Enviar> QList<Recordset> enLote(const QList<Connection::Sentencia>& sentencias, Enviar&& enviar)
    {
        for (qsizetype k = 0; k < sentencias.size(); ++k) {
            const Connection::Sentencia& s = sentencias.at(k);
            if (s.filas && s.filas->rows.isEmpty()) continue;
            const std::optional<Falla> f = s.filas ? toca(s.filas->table, s.filas->table) : toca(s.sql);
            if (!f) continue;
            // The rest of the batch is counted as it goes by the engine, which may run it.
            for (qsizetype j = k + 1; j < sentencias.size(); ++j) {
                const Connection::Sentencia& t = sentencias.at(j);
                if (!t.filas) {
                    toca(t.sql);
                } else if (!t.filas->rows.isEmpty()) {
                    toca(t.filas->table, t.filas->table);
                }
            }
            if (*f == Falla::Error || *f == Falla::Corte) {
                QList<Connection::Sentencia> cambiadas = sentencias;
                cambiadas[k] = Connection::Sentencia{rechazo(*f), {}};
                enviar(cambiadas);
                sinDisparo();
            }
            if (k > 0) enviar(sentencias.mid(0, k));
            falla(*f, false);
        }
        return enviar(sentencias);
    }

    std::unique_ptr<detail::Link> real_;
    Engine motor_;
    QString base_;
    bool enTransaccion_ = false;
};

std::unique_ptr<detail::Link> envuelve(std::unique_ptr<detail::Link> link, const ConnectionInfo& info)
{
    return std::make_unique<EnlaceConFallas>(std::move(link), info);
}

} // namespace

QString NombreBase(const ConnectionInfo& info)
{
    if (info.engine == Engine::SQLite) return QFileInfo(info.path).completeBaseName();
    return info.schema.isEmpty() ? info.database : info.database + u'.' + info.schema;
}

QString NombreDe(Falla falla)
{
    switch (falla) {
    case Falla::Error:
        return QStringLiteral("error");
    case Falla::Corte:
        return QStringLiteral("enlace cortado");
    case Falla::Ocupada:
        return QStringLiteral("SQLITE_BUSY");
    case Falla::Llena:
        return QStringLiteral("SQLITE_FULL");
    }
    return {};
}

QList<Falla> FallasDe(Engine engine)
{
    if (engine == Engine::SQLite) return {Falla::Error, Falla::Ocupada, Falla::Llena};
    return {Falla::Error, Falla::Corte};
}

bool PuedeFallarAsi(Falla falla, Clase clase)
{
    switch (falla) {
    case Falla::Error:
    case Falla::Corte:
        return true;
    case Falla::Ocupada:
        return clase != Clase::Lectura;
    case Falla::Llena:
        return clase == Clase::Escritura || clase == Clase::Confirmacion;
    }
    return false;
}

void Instala()
{
    detail::setLinkWrapper(&envuelve);
}

void Cuenta()
{
    FallaEn(0, Falla::Error);
}

void FallaEn(qint64 n, Falla falla)
{
    Estado& e = estado();
    const std::lock_guard<std::mutex> lock(e.mutex);
    e.contando = true;
    e.contadas = 0;
    e.ultimaEspera.clear();
    e.objetivo = n;
    e.falla = falla;
    e.disparada = false;
    e.registro.clear();
}

void Detiene()
{
    Estado& e = estado();
    const std::lock_guard<std::mutex> lock(e.mutex);
    e.contando = false;
    e.objetivo = 0;
}

QList<Contada> Contadas()
{
    Estado& e = estado();
    const std::lock_guard<std::mutex> lock(e.mutex);
    return e.registro;
}

bool Disparada()
{
    Estado& e = estado();
    const std::lock_guard<std::mutex> lock(e.mutex);
    return e.disparada;
}

} // namespace talvero::db::pruebas
