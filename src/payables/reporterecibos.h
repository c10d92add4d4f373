// The official receipts report ("Recibos Oficiales", SReporteRecibosOficiales): the receipts of
// the chosen states, dates, accounts, cost centres, folios, type and payee, grouped by state,
// as a summary (one entry per receipt), with their budget lines ("Detalle de movimientos") or as
// a journal-entry support list ("Soporte póliza"), printed on the program's printing control.
// Every value typed goes into the statement as a bound value.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::ReporteRecibos {

inline constexpr int kTodos = 10; // the type list's "Todos"

struct Filtro {
    bool comprometidos = false, ejercidos = false, cancelados = false;
    QDate desde, hasta;
    QStringList cuentas;  // per account segment: a list of values and ranges ("001,003-005"), or empty
    QStringList ccostos;  // the same per cost-centre segment
    QString folios;       // "1,3,5-9"
    QString beneficiario; // text contained in the payee
    int tipo = kTodos;
    bool detalle = false, soporte = false;
    QDateTime ahora = QDateTime::currentDateTime(); // the clock of the heading's day and hour lines
};

enum class Campo { Ninguno, Estado, Cuenta, CCosto, Folios };
struct Rechazo {
    QString mensaje;
    QString titulo;
    Campo campo = Campo::Ninguno;
    int indice = -1; // the segment box at fault
};
// The checks before printing: a state at least ("Debe de seleccionar al menos un ESTADO de Recibos
// Oficiales , Verifique..." under "ERROR"); a list that names no value is refused naming its
// field. The lists come back normalised and a start date before 1900 as 01/01/1900, an end date
// before 1900 as today. nullopt when it may print.
std::optional<Rechazo> RevisaFiltro(Filtro& filtro);

// The page heading's title: " REPORTE DE RECIBOS OFICIALES del " and the period in words.
QString Titulo(const Filtro& filtro);

// Prints the report; false (after "No se encontraron RECIBOS OFICIALES con esos criterios,
// Verifique...") when nothing matches. Committed receipts are those whose state is blank;
// exercised ones need a journal-entry number above 0.
bool Imprime(db::Connection& cnn, const Filtro& filtro);

} // namespace talvero::ReporteRecibos
