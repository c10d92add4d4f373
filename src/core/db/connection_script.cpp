// Schema scripts (Instalacion.SQL and the like): batches separated by lines that say only
// "GO", statements of a batch ended by a ";" at the end of a line, "--" comments anywhere.
#include "core/db/connection.h"

#include "core/db/connection_p.h"
#include "core/db/procedures.h"

namespace talvero::db {
namespace {

// Removes a "--" comment outside quotes from a line; `inQuote` carries an open text across
// lines. Returns the line without the comment.
QString stripComment(const QString& line, bool& inQuote)
{
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\'')
            inQuote = !inQuote; // a doubled '' toggles twice
        else if (!inQuote && c == u'-' && i + 1 < line.size() && line[i + 1] == u'-')
            return line.left(i);
    }
    return line;
}

} // namespace

QStringList Connection::splitScript(const QString& script)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    auto flush = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty()) statements << statement;
        current.clear();
    };
    const QStringList lines = script.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (!inQuote && line.trimmed().compare(u"GO", Qt::CaseInsensitive) == 0) {
            flush();
            continue;
        }
        const QString code = stripComment(line, inQuote);
        const QString trimmed = code.trimmed();
        if (!inQuote && trimmed.endsWith(u';')) {
            current += trimmed.chopped(1);
            flush();
            continue;
        }
        if (!trimmed.isEmpty() || inQuote) current += code + u'\n';
    }
    flush();
    return statements;
}

void Connection::executeScript(const QString& script)
{
    // All or nothing: a script that stops half-way leaves no half-built schema behind. As the
    // outermost transaction, a failure of any statement rolls the whole script back, so its
    // statements go to the engine together, without a guard each.
    const bool outermost = d_->level == 0;
    BeginTrans();
    QStringList batch;
    auto flush = [&] {
        if (batch.isEmpty()) return;
        d_->requireOpen();
        try {
            d_->link->executeAll(batch);
        } catch (const DbError& e) {
            d_->failFrom(e, batch.first());
        }
        batch.clear();
    };
    try {
        for (const QString& statement : splitScript(script)) {
            const QString sql = dialect().translateDdl(statement);
            std::optional<detail::ProcedureCall> call;
            try {
                call = detail::parseProcedureCall(sql, {});
            } catch (const DbError& e) {
                d_->fail(e.errors(), sql);
            }
            if (call && (call->explicitForm || findProcedure(call->name))) {
                flush();
                callProcedure(call->name, call->args);
            } else if (outermost) {
                batch << sql;
            } else {
                execute(sql);
            }
        }
        flush();
        d_->errors.clear();
        CommitTrans();
    } catch (...) {
        RollbackTrans();
        throw;
    }
}

} // namespace talvero::db
