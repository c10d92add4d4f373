// The procedure registry and the reading of a statement that only names a procedure.
#include "core/db/procedures.h"

#include "core/db/connection_p.h"
#include "core/db/dberror.h"
#include "core/base/decimal.h"

#include <map>

namespace talvero::db {
namespace {

// Node-based, so a pointer handed out by findProcedure stays valid as others register.
std::map<QString, Procedure>& registry()
{
    // Built at the first call, so a registration that runs while other files' statics are still
    // being set up finds a ready map.
    static std::map<QString, Procedure> procedures;
    return procedures;
}

// "@" passes here, but both readers that use this test turn it away as a first character, so "@x"
// is neither a name nor a bare word.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'#' || c == u'@';
}
// The dot is left out on purpose of the callers: name() takes it as a separator, and a bare-word
// argument stops at it.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@';
}

// Reads procedure calls: a small cursor over the statement text.
class CallReader {
public:
    // Keeps a view of the text and a reference to the values, so both must outlive the reader.
    CallReader(QStringView text, const QVariantList& params) : s_(text), params_(params) {}

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    bool atEnd()
    {
        skipBlanks();
        return pos_ >= s_.size();
    }
    // Moves past blanks even when the answer is false; only take() consumes the character itself.
    bool peek(QChar c)
    {
        skipBlanks();
        return pos_ < s_.size() && s_[pos_] == c;
    }
    bool take(QChar c)
    {
        if (!peek(c)) return false;
        ++pos_;
        return true;
    }
    // A keyword followed by a blank (or the end).
    bool takeKeyword(QStringView word)
    {
        skipBlanks();
        if (s_.mid(pos_).size() < word.size() || s_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = pos_ + word.size();
        // The word must end here: "EXEC" does not match the start of "EXECUTE" or of a procedure
        // called "EXECX", and the cursor then stays before the word.
        if (after < s_.size() && isNameChar(s_[after])) return false;
        pos_ = after;
        return true;
    }

    // "name", "[name]", "dbo.name": the procedure's own name, without owner.
    std::optional<QString> name()
    {
        skipBlanks();
        std::optional<QString> part = namePart();
        // Each further part replaces the one before, so "dbo.X" gives "X". A dot with nothing
        // readable right behind it, as in "dbo.", makes the whole name unreadable.
        while (part && pos_ < s_.size() && s_[pos_] == u'.') {
            ++pos_;
            part = namePart();
        }
        return part;
    }

    // One argument: ?, NULL, a number, a quoted text, or a bare word (which the original
    // server takes as a text, e.g. a table name).
    std::optional<QVariant> argument()
    {
        skipBlanks();
        if (pos_ >= s_.size()) return std::nullopt;
        const QChar c = s_[pos_];
        if (c == u'?') {
            ++pos_;
            // More marks than values make the argument unreadable; values left over are found
            // later, in finishArguments.
            if (nextParam_ >= params_.size()) return std::nullopt;
            usedMarks_ = true;
            return params_.at(nextParam_++);
        }
        // Must come before the bare-word case, which would read the N of N'abc' as a word and
        // leave the quoted text behind.
        if (c == u'\'' || ((c == u'N' || c == u'n') && pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\'')) {
            if (c != u'\'') ++pos_;
            return quoted();
        }
        if (c.isDigit() || c == u'-' || c == u'+' || c == u'.') return number();
        if (isNameStart(c) && c != u'@') {
            const qsizetype start = pos_;
            while (pos_ < s_.size() && isNameChar(s_[pos_]))
                ++pos_;
            const QString word = s_.mid(start, pos_ - start).toString();
            // A null value that was read, unlike nullopt, which means that no argument could be
            // read.
            if (word.compare(u"NULL", Qt::CaseInsensitive) == 0) return QVariant();
            return QVariant(word);
        }
        return std::nullopt;
    }

    // A comma-separated list up to the end or to `close`.
    std::optional<QVariantList> arguments(QChar close = QChar())
    {
        QVariantList args;
        // An empty list is a valid result and differs from nullopt. `close` is only looked for
        // here, so that "()" is not taken for a missing argument; consuming it is left to the
        // caller.
        if (atEnd() || (!close.isNull() && peek(close))) return args;
        while (true) {
            auto arg = argument();
            if (!arg) return std::nullopt;
            args.append(*arg);
            // Stops at the first thing that is not a comma and leaves it for the caller to judge.
            // After a comma an argument is required, so "5," fails.
            if (!take(u',')) break;
        }
        return args;
    }

    bool usedMarks() const { return usedMarks_; }
    int paramsUsed() const { return nextParam_; }

private:
    std::optional<QString> namePart()
    {
        if (pos_ < s_.size() && s_[pos_] == u'[') {
            const qsizetype end = s_.indexOf(u']', pos_);
            if (end < 0) return std::nullopt;
            QString part = s_.mid(pos_ + 1, end - pos_ - 1).toString();
            pos_ = end + 1;
            // "[]" names nothing and counts as unreadable.
            return part.isEmpty() ? std::nullopt : std::optional<QString>(part);
        }
        if (pos_ >= s_.size() || !isNameStart(s_[pos_]) || s_[pos_] == u'@') return std::nullopt;
        const qsizetype start = pos_;
        while (pos_ < s_.size() && isNameChar(s_[pos_]))
            ++pos_;
        return s_.mid(start, pos_ - start).toString();
    }

    std::optional<QVariant> quoted()
    {
        ++pos_; // opening apostrophe
        QString text;
        while (pos_ < s_.size()) {
            // A doubled apostrophe stands for one and reading goes on; a single one ends the text.
            // 'O''Brien' gives O'Brien.
            if (s_[pos_] == u'\'') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == u'\'') {
                    text += u'\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return QVariant(text);
            }
            text += s_[pos_++];
        }
        return std::nullopt; // unterminated
    }

    std::optional<QVariant> number()
    {
        const qsizetype start = pos_;
        if (s_[pos_] == u'-' || s_[pos_] == u'+') ++pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == u'.'))
            ++pos_;
        const QStringView text = s_.mid(start, pos_ - start);
        // A number that runs into a name character, such as "5abc" or "1e5", is refused whole
        // rather than split in two.
        if (pos_ < s_.size() && isNameChar(s_[pos_])) return std::nullopt;
        // Whole numbers become qlonglong. One too large for it, such as 9223372036854775808, falls
        // through to Decimal, as does anything with a dot.
        if (!text.contains(u'.')) {
            bool ok = false;
            const qlonglong v = text.toLongLong(&ok);
            if (ok) return QVariant(v);
        }
        if (auto d = Decimal::parse(text)) return QVariant::fromValue(*d);
        return std::nullopt;
    }

    QStringView s_;
    const QVariantList& params_;
    qsizetype pos_ = 0;
    int nextParam_ = 0;
    bool usedMarks_ = false;
};

// The arguments of a call: its own, or the values given with a call that names none.
std::optional<QVariantList> finishArguments(CallReader& reader, std::optional<QVariantList> args,
                                            const QVariantList& params)
{
    if (!args) return std::nullopt;
    // "EXEC X" given the values 1 and 2 receives both.
    if (!reader.usedMarks() && args->isEmpty()) return params;
    // Once a call writes arguments, the marks must use up the values exactly: "EXEC X ?, 5" with
    // the value 7 gives 7 and 5, while "EXEC X 5" with a value given is refused.
    if (reader.paramsUsed() != params.size()) return std::nullopt;
    return args;
}

} // namespace

void registerProcedure(const QString& name, Procedure procedure)
{
    // The lower-case key is what makes names compare without case; findProcedure must fold them
    // the same way. Registering again assigns into the same entry, so a pointer already handed out
    // then leads to the new procedure.
    registry()[name.toLower()] = std::move(procedure);
}

const Procedure* findProcedure(const QString& name)
{
    auto& procedures = registry();
    const auto it = procedures.find(name.toLower());
    return it == procedures.end() ? nullptr : &it->second;
}

namespace detail {

namespace {

// Whether a statement opens with one of SQL's own verbs: then it is SQL, never a procedure's
// name (no procedure is registered under such a name), and reading the rest of it as a call's
// arguments would only cost what the statement itself costs to run.
bool opensWithSqlVerb(QStringView text)
{
    static const char* const kVerbs[] = {"SELECT",   "INSERT",    "UPDATE",  "DELETE", "WITH",
                                         "CREATE",   "DROP",      "ALTER",   "BEGIN",  "COMMIT",
                                         "ROLLBACK", "SAVEPOINT", "RELEASE", "PRAGMA", "VALUES"};
    // The longest verb has nine letters, so ten are enough to tell that a word is none of them.
    qsizetype n = 0;
    while (n < text.size() && n < 10 && text[n].isLetter())
        ++n;
    // A verb with nothing behind it, such as "COMMIT", is not caught here: it is read below as a
    // call without EXEC and without arguments.
    if (n == 0 || n >= text.size() || !(text[n].isSpace() || text[n] == u'(')) return false;
    const QStringView word = text.left(n);
    for (const char* verb : kVerbs)
        if (word.compare(QLatin1StringView(verb), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

// Three outcomes: a call, nullopt for text to be run as SQL, or DbError when EXEC, CALL or a brace
// shows that a call was meant. The registry is not consulted, so the name returned may be
// unregistered.
std::optional<ProcedureCall> parseProcedureCall(const QString& sql, const QVariantList& params)
{
    QStringView text = QStringView(sql).trimmed();
    if (opensWithSqlVerb(text)) return std::nullopt;
    // Strips repeated semicolons and the blanks between them; one left in place would count as
    // text after the arguments.
    while (text.endsWith(u';'))
        text = text.chopped(1).trimmed();
    if (text.isEmpty()) return std::nullopt;

    auto malformed = [&](const QString& what) {
        return DbError(native::Other, QStringLiteral("Llamada a procedimiento mal formada (%1): %2").arg(what, sql),
                       sql);
    };

    if (text.startsWith(u'{')) {
        if (!text.endsWith(u'}')) throw malformed(QStringLiteral("falta '}'"));
        CallReader reader(text.mid(1, text.size() - 2), params);
        if (!reader.takeKeyword(u"CALL")) throw malformed(QStringLiteral("se esperaba CALL"));
        auto name = reader.name();
        if (!name) throw malformed(QStringLiteral("falta el nombre"));
        // "{CALL X}" without parentheses is a call that names no argument, so finishArguments
        // gives it the values sent along.
        std::optional<QVariantList> args = QVariantList();
        if (reader.take(u'(')) {
            args = reader.arguments(u')');
            if (!args || !reader.take(u')')) throw malformed(QStringLiteral("argumentos"));
        }
        if (!reader.atEnd()) throw malformed(QStringLiteral("texto sobrante"));
        args = finishArguments(reader, args, params);
        if (!args) throw malformed(QStringLiteral("los valores no corresponden a las marcas '?'"));
        return ProcedureCall{*name, *args, true};
    }

    CallReader reader(text, params);
    const bool explicitForm = reader.takeKeyword(u"EXECUTE") || reader.takeKeyword(u"EXEC");
    auto name = reader.name();
    if (!name) {
        if (explicitForm) throw malformed(QStringLiteral("falta el nombre"));
        return std::nullopt;
    }
    // The arguments are read before finishArguments starts, so the reader's count of used values
    // is already complete when it is compared.
    auto args = finishArguments(reader, reader.arguments(), params);
    // Leftover text means this was no call: "TRUNCATE TABLE x" reads as a name and one bare word,
    // and the "x" behind them sends it back as SQL.
    if (args && !reader.atEnd()) args.reset();
    if (!args) {
        if (explicitForm) throw malformed(QStringLiteral("argumentos"));
        return std::nullopt;
    }
    return ProcedureCall{*name, *args, explicitForm};
}

} // namespace detail
} // namespace talvero::db
