// Database errors as the rest of the program sees them: one exception type carrying the
// native number that the error handler branches on, whatever engine raised it.
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace talvero::db {

// The native numbers the program tests, in the numbering of the server it was written for.
namespace native {
inline constexpr int ConnectionLost = 0;
inline constexpr int ServerUnreachable = 6;
inline constexpr int StatementTerminated = 3621;
inline constexpr int ReferenceViolated = 547; // foreign key or check
inline constexpr int DuplicateKey = 2627;
inline constexpr int SessionEnded = 50998;     // raised by procedures to end the session
inline constexpr int Other = 50000;            // any other failure of a statement
inline constexpr int ProcedureNotFound = 2812; // EXEC or CALL of a procedure nobody registered
inline constexpr int Deadlock = 1205;          // chosen as a deadlock's victim, or a serialization failure
inline constexpr int LockTimeout = 1222;       // a lock waited for past kEsperaBloqueoSegundos
} // namespace native

// How long a statement waits for a lock another session holds (a row another workstation is
// saving, SQLite's one writer) before it fails with native::LockTimeout.
inline constexpr int kEsperaBloqueoSegundos = 10;
// What a lock waited for past that bound, and a collision with other workstations that the
// retries did not get past, say to the clerk.
inline const QString kBaseOcupada =
    QStringLiteral("La base de datos está ocupada por otra estación; intente de nuevo.");

// One entry of a connection's error collection. As on the original server, a duplicate key
// (2627) or a violated reference (547) is followed by a second entry 3621, "Se terminó la
// instrucción.", which the error handler passes over.
struct ErrorInfo {
    int nativeNumber = native::Other;
    QString description;
    QString sqlState; // engine code as reported ("23505", "2067"), for the log
};

class DbError : public std::runtime_error {
public:
    DbError(int nativeNumber, const QString& description, const QString& sql = {}, const QString& sqlState = {});
    explicit DbError(QList<ErrorInfo> errors, const QString& sql = {});

    int nativeNumber() const { return errors_.isEmpty() ? native::Other : errors_.first().nativeNumber; }
    QString description() const { return errors_.isEmpty() ? QString() : errors_.first().description; }
    const QList<ErrorInfo>& errors() const { return errors_; }
    const QString& sql() const { return sql_; }

private:
    QList<ErrorInfo> errors_;
    QString sql_;
};

// What a failure says: the engine's description for a database error, the text of any other.
QString DescripcionDe(const std::exception& e);

} // namespace talvero::db
