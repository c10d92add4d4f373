// The one way a piece of work is put in a transaction (Transaccion), and the one way work that may
// meet a key another workstation just took is run again (ConReintento).
#pragma once

#include "core/db/connection.h"

#include <functional>
#include <type_traits>

namespace talvero::db {

// A transaction of `cnn` for the life of the object: begun on construction, committed by
// commit(), rolled back when it is left without one (a return, a throw). Inside a transaction
// already open it is one more level of the connection's counter, as BeginTrans is: its commit
// leaves the work to the outer one, and leaving it uncommitted makes the outer commit refuse.
// The rollback never throws: after a lost link the server has already undone the work, and
// the failure that made the caller leave is the one it must see.
class Transaccion {
public:
    explicit Transaccion(Connection& cnn, Connection::Guard guard = Connection::Guard::EachStatement);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    // CommitTrans; a refused commit throws as CommitTrans does and leaves nothing committed.
    void commit();
    // The rollback now, before the object is left (a message shown with nothing held).
    void rollback() noexcept;

private:
    Connection& cnn_;
    int nivel_ = 0; // the level this transaction opened
    bool abierta_ = true;
};

// Runs `trabajo` in a Transaccion and commits it; its value, if it has one, is returned. A
// failure rolls it back and is thrown as it came.
template <class Trabajo> auto EnTransaccion(Connection& cnn, Trabajo&& trabajo)
{
    Transaccion transaccion(cnn);
    if constexpr (std::is_void_v<decltype(trabajo())>) {
        trabajo();
        transaccion.commit();
    } else {
        auto r = trabajo();
        transaccion.commit();
        return r;
    }
}

// Whether a failure is a key another workstation just took: a duplicate key.
bool EsLlaveTomada(const DbError& error);
// Whether a failure is the engine undoing our transaction so that another workstation's can go
// on: a deadlock's victim or a serialization failure (native::Deadlock).
bool EsInterbloqueo(const DbError& error);
// Whether a failure is another workstation's work colliding with ours: a duplicate key, a
// deadlock or a serialization failure, a database busy past its wait.
bool EsColision(const DbError& error);
// A short random pause, longer at each attempt, so that two workstations that met do not meet
// again: the other one finishes first.
void PausaEntreIntentos(int intento);

struct Reintento {
    // Runs of the work at most, the first one included.
    int intentos = 5;
    Connection::Guard guard = Connection::Guard::EachStatement;
    // Which failures run the work again; none given: EsLlaveTomada.
    std::function<bool(const DbError&)> repite = {};
    // After the rollback and before the next run (the attempt that failed, from 1): a folio
    // moved to the next free one, a pause.
    std::function<void(const DbError&, int intento)> antesDeRepetir = {};
};

// Runs `trabajo` in a Transaccion of its own and commits it. A failure that `como.repite`
// accepts rolls everything back and runs the whole work again, at most `como.intentos` runs;
// the last one's failure, and any other failure, is thrown as it came, after the rollback.
// A deadlock's victim (EsInterbloqueo) is run again too, after a short pause, whatever
// `como.repite` says, within the same count: the engine undid it only so that the other could
// finish. The last one's failure then says kBaseOcupada.
// Inside a transaction the caller already holds, the work runs once, in a nested Transaccion:
// the owner of the outer transaction retries it, and a failure refuses the outer commit.
void ConReintento(Connection& cnn, const std::function<void()>& trabajo, const Reintento& como = {});

} // namespace talvero::db
