// The one database error handler (GLOBALES::ManejaErrorADO) that every routine calls from
// its error trap, and the run-time errors of the program itself that it reports too.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace talvero::db {
class Connection;
}

namespace talvero::GLOBALES {

// A failure of the program itself being handled (the original's run-time error): its number
// and description. Number 0 means there is none.
struct ErrorEjecucion {
    int numero = 0;
    QString descripcion;
};

// Run-time numbers the program knows. The first five are the data layer's own failures: a
// handler called with them (or with 0) reports the connection's errors and nothing else.
namespace ejecucion {
inline constexpr int FalloNoEspecificado = int(0x80004005);
inline constexpr int ErroresEnComando = int(0x80040E14);
inline constexpr int ViolacionIntegridad = int(0x80040E2F);
inline constexpr int TablaNoEncontrada = int(0x80040E37);
inline constexpr int AutenticacionFallida = int(0x80040E4D);
inline constexpr int FaltanValores = int(0x80040E10);
inline constexpr int LlamadaNoValida = 5;
inline constexpr int Desbordamiento = 6; // an amount out of range (ImporteFueraDeRango)
inline constexpr int SubindiceFueraDeIntervalo = 9;
inline constexpr int TiposNoCoinciden = 13;
inline constexpr int ErrorInterno = 51;
inline constexpr int SinObjeto = 91;
inline constexpr int ClaveRepetidaEnColeccion = 457;
inline constexpr int ElementoNoEncontrado = 3265;
} // namespace ejecucion

// True for the run-time numbers that stand for a failed database operation (0 included).
bool esErrorDeDatos(int numeroEjecucion);

// The exception that carries a run-time error to the caller's trap.
class FalloEjecucion : public std::runtime_error {
public:
    FalloEjecucion(int numero, const QString& descripcion);
    const ErrorEjecucion& error() const { return error_; }

private:
    ErrorEjecucion error_;
};

// The run-time error that stands for a caught exception: a FalloEjecucion is itself; a
// database failure is the data layer's number (its errors are in the connection); an amount
// out of range is an overflow, "importe fuera de rango"; anything else is an internal error
// with its text.
ErrorEjecucion errorDeEjecucion(const std::exception& e);

// The error handler. It reports the errors of the statement that failed and answers through
// the two values the caller set to false and 0: reintentar comes back true when the user asked
// to reconnect, codigoError 547 when a reference was violated (the caller words that message).
// The errors read are: a caught database failure's own (whichever connection it ran on, the
// company's or the accounting one); those of the connection a caller passes; otherwise those
// of the company connection gCnn. A connection's collection is emptied by every statement that
// succeeds, so nothing of an earlier failure is shown again. A run-time error that is not the
// data layer's is reported on its own, without any connection's errors.
void ManejaErrorADO(bool& reintentar, int& codigoError, const ErrorEjecucion& ejecucion = {});
void ManejaErrorADO(const db::Connection& conexion, bool& reintentar, int& codigoError,
                    const ErrorEjecucion& ejecucion = {});
void ManejaErrorADO(const std::exception& fallo, bool& reintentar, int& codigoError);
// The same, for a caller that neither reconnects nor words a reference message of its own.
void ManejaErrorADO(const std::exception& fallo);
// While a save runs (the object's life), a lookup that fails throws its failure to the save
// instead of reporting it and answering its default (EjecutaComando's, a key's, the accounting
// link's): a name, a budget or a key that could not be read is no empty text, no 0 and no "does
// not exist", and the save that needs it must stop, write nothing and say why. A window's lookups
// while the clerk types are not a save: they report and answer their default as ever. Saves may
// nest.
class DuranteGuardado {
public:
    DuranteGuardado();
    ~DuranteGuardado();
    DuranteGuardado(const DuranteGuardado&) = delete;
    DuranteGuardado& operator=(const DuranteGuardado&) = delete;
};
bool EnGuardado();

// What a save (or a load) stopped by a failure tells: what was not done, in the program's words,
// and then on a line of its own the failure as the error handler words it ("Error número: ...").
// An engine's text alone tells the clerk nothing of what became of the work.
void MuestraFallaConMotivo(const std::exception& fallo, const QString& queNoSeHizo, const QString& titulo);

// What unloads the main window when the server ends the session (native 50998). The main
// window sets it while it is loaded; with none set only the connection is closed.
void setMainWindowUnload(std::function<void()> unload);

} // namespace talvero::GLOBALES

namespace talvero {

// Runs a step of a window with the database's failures reported: the step's answer, or `siFalla`
// after the error handler's report.
template <class Paso, class Valor> Valor conErrores(Paso paso, Valor siFalla)
{
    try {
        return paso();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
        return siFalla;
    }
}

} // namespace talvero
