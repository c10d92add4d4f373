/*
 * Ties a unit of work to the connection's transaction counter and decides which failures earn
 * another run. Transaccion remembers the level it opened and undoes it unless commit() went
 * through. ConReintento builds one for each attempt, so a failed attempt is already rolled back by
 * unwinding when its handler looks at the error.
 */
#include "core/db/transaccion.h"

#include <QRandomGenerator>
#include <QThread>

namespace talvero::db {

Transaccion::Transaccion(Connection& cnn, Connection::Guard guard) : cnn_(cnn)
{
    cnn_.BeginTrans(guard);
    nivel_ = cnn_.transactionLevel();
}

Transaccion::~Transaccion()
{
    rollback();
}

void Transaccion::commit()
{
    cnn_.CommitTrans();
    // Cleared only once CommitTrans has returned: if it throws, the destructor still calls
    // rollback(), which compares levels before undoing anything.
    abierta_ = false;
}

void Transaccion::rollback() noexcept
{
    if (!abierta_) return;
    // Cleared first, so the destructor does nothing after an explicit rollback().
    abierta_ = false;
    // A refused commit has already rolled everything back and left the level below ours.
    if (cnn_.transactionLevel() < nivel_) return;
    try {
        cnn_.RollbackTrans();
    } catch (...) {
        // A lost link has already undone the transaction on the server.
    }
}

bool EsLlaveTomada(const DbError& error)
{
    return error.nativeNumber() == native::DuplicateKey;
}

bool EsInterbloqueo(const DbError& error)
{
    for (const ErrorInfo& e : error.errors())
        if (e.nativeNumber == native::Deadlock) return true;
    return false;
}

bool EsColision(const DbError& error)
{
    for (const ErrorInfo& e : error.errors()) {
        if (e.nativeNumber == native::DuplicateKey || e.nativeNumber == native::Deadlock ||
            e.nativeNumber == native::LockTimeout)
            return true;
        // SQLSTATE class 40, transaction rollback: a serialization failure or a deadlock.
        if (e.sqlState.startsWith(QLatin1String("40"))) return true;
        const QString texto = e.description.toLower();
        if (texto.contains(QLatin1String("deadlock")) || texto.contains(QLatin1String("database is locked")))
            return true;
    }
    return false;
}

void PausaEntreIntentos(int intento)
{
    // The upper bound is exclusive: 5 to 24 ms after attempt 1, 5 to 64 ms after attempt 3.
    QThread::msleep(5 + QRandomGenerator::global()->bounded(20 * intento));
}

void ConReintento(Connection& cnn, const std::function<void()>& trabajo, const Reintento& como)
{
    // Nested, `como` is not consulted at all, its guard included.
    if (cnn.transactionLevel() > 0) {
        Transaccion t(cnn);
        trabajo();
        t.commit();
        return;
    }
    for (int intento = 1;; ++intento) {
        try {
            Transaccion t(cnn, como.guard);
            trabajo();
            t.commit();
            return;
        } catch (const DbError& e) {
            // The caller's choice comes first: a deadlock that `repite` accepts goes to
            // antesDeRepetir and gets no pause here.
            const bool delLlamador = como.repite ? como.repite(e) : EsLlaveTomada(e);
            const bool interbloqueo = !delLlamador && EsInterbloqueo(e);
            // With intentos = 5 the fifth failure leaves. Exceptions other than DbError, such as
            // CambioDeOtraEstacion, are not caught and end the loop at once.
            if ((!delLlamador && !interbloqueo) || intento >= como.intentos) throw;
            if (interbloqueo)
                PausaEntreIntentos(intento);
            else if (como.antesDeRepetir)
                como.antesDeRepetir(e, intento);
        }
    }
}

} // namespace talvero::db
