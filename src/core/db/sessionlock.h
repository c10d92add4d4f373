// The lock a program session holds on its company database for its whole life, so that another
// session can tell whether it still runs. Work a session leaves half done on purpose (a journal
// entry between its two commits) carries the session's token; another session settles it only
// once the owner is provably gone, whatever workstation name the two share (two sessions of one
// terminal server, two copies of the program on one PC).
//   PostgreSQL: a session-level advisory lock on the session's connection, keyed by the token;
//               the server lets it go when that connection ends, however it ends.
//   SQLite:     an exclusive lock on a file named after the token in a folder beside the
//               database file ("<file>-sesiones"); the system lets it go when the process ends.
#pragma once

#include "core/db/connection.h"

#include <QString>

namespace talvero::db {

// A fresh token: 16 hexadecimal digits.
QString newSessionToken();

class SessionLock {
public:
    SessionLock() = default;
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // Takes the lock of `token` on the database of `connection`, or checks that it is still
    // held: while the link that took it is up (Connection::linkId) its server session holds it,
    // and nothing is asked of the server, as each save and posting checks it first. A link of
    // this session that was lost and reopened lost the lock with it: it is taken again, waiting
    // up to `seconds` for the former link to end on the server (a commit that link had sent is
    // settled by then). Throws DbError when it cannot be taken: at once, naming the folder and the
    // system's reason, when the lock file or its folder cannot be made (a folder without write
    // rights, a file in the folder's place), since waiting will not mend that.
    void hold(Connection& connection, const QString& token, int seconds = 30);
    // Lets the lock go (closing the connection does too).
    void release();
    const QString& token() const { return token_; }

private:
    bool heldOn(Connection& connection) const;

    Connection* connection_ = nullptr;
    quint64 link_ = 0; // the link of connection_ it was held on when last taken or checked
    QString token_;
    QString where_; // the database it was taken on
    int file_ = -1; // SQLite: the locked file
    QString path_;
};

// Whether the session of `token` still holds its lock on the database of `connection` (a lock
// held by this process counts). A session gone leaves nothing behind: its lock file goes here.
bool sessionAlive(Connection& connection, const QString& token);

// How many program sessions other than the one of `except` hold their lock on the database of
// `connection` (locks held by this process count), whatever their workstation's name: what a
// database file cannot tell of its readers otherwise. A lock file its owner left behind when it
// stopped goes here.
int otherSessionLocks(Connection& connection, const QString& except);

} // namespace talvero::db
