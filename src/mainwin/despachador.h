// The option dispatcher: every tool of the menu bar carries the option key of its menu entry
// (Menu_NombreInterno); a click hands that key here. One table says, for every key, which window
// it opens, which gate guards it (the accounting database, the accounting link, product lines),
// which twin window a company gets, and which values the window receives before or after it
// shows. The table names windows of every area by name only: the windows themselves are opened
// by the openers that each area registers (mainwin/ui/despachador_ventanas.h gives the one-line
// form). An option whose window has no opener yet answers that it is not available in this
// version, so wiring a new window is one registration line and no change here.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

namespace talvero::Despachador {

// The gate of an option. A and A2: refused while the accounting database is unreachable (two
// wordings of the message). L: refused while it is unreachable and the company uses the
// accounting link.
enum class Compuerta { Ninguna, A, A2, L };

// How the window is chosen.
enum class Eleccion {
    Fija,                // always `ventana`
    NombreEmpresa,       // `ventana` when the company name contains one of `textos` (capitals count), else
                         // `alterna`
    SinContabilidad,     // `ventana`; `alterna` while the accounting database is unreachable
    SoloConContabilidad, // `ventana` only while the accounting database is reachable; else nothing
    Lineas,              // `ventana` only when the company uses product lines; else the lines message
    Ninguna,             // opens nothing (past the gate)
    CierraPrincipal,     // closes the main window (the session ends)
};

// How the window shows: modeless inside the main window (the usual), brought to the front, or
// as a window of its own owned by the main window.
enum class Modo { Normal, AlFrente, PropiedadPrincipal };

// A value the window receives: a property of the window (Q_PROPERTY) set before it shows, or
// after it has shown (its load has run by then).
struct Valor {
    QString propiedad{};
    QVariant valor{};
    bool despues = false;
};

// One row of the table.
struct Opcion {
    QString clave{};   // the option key, as the menu tables store it (matched without regard to case)
    QString ventana{}; // the window's name (its class name); empty when it opens none
    Compuerta compuerta = Compuerta::Ninguna;
    Eleccion eleccion = Eleccion::Fija;
    QString alterna{};    // the twin window (NombreEmpresa, SinContabilidad)
    QStringList textos{}; // NombreEmpresa: texts looked for in the company name
    QList<Valor> valores{};
    Modo modo = Modo::Normal;
    int modoCompras = -1; // 1 / 0: gModoCompras set before the window opens; -1 untouched
};

// The whole table, in the order keys are compared.
const QList<Opcion>& Tabla();
// The row of a key, compared in capitals; nullptr for an unknown key.
const Opcion* BuscaOpcion(const QString& clave);

// What the session says when a click arrives (read at each click).
struct Contexto {
    bool baseContable = false;   // gBaseContableDisponible
    bool enlaceContable = false; // Parametros.EMP_EnlaceContable
    bool lineas = false;         // Parametros.EMP_Linea
    QString nombreEmpresa;       // GLOBALES::NombreEmpresa()
    static Contexto Sesion();
};

// What a click comes to.
struct Decision {
    enum class Tipo { Nada, Mensaje, Abre, CierraPrincipal };
    Tipo tipo = Tipo::Nada;
    QString mensaje, titulo;  // Mensaje
    int estilo = 0;           // Mensaje: icon (vbInformation / vbCritical)
    QString ventana;          // Abre
    QList<Valor> valores;     // Abre
    Modo modo = Modo::Normal; // Abre
    int modoCompras = -1;     // Abre
};
Decision Decide(const QString& clave, const Contexto& contexto);

// The messages of the gates.
QString MensajeBrelith1(); // gate A and L
QString MensajeBrelith2(); // gate A2
QString MensajeLineas();
inline const QString kTituloBrelith = QStringLiteral("Conexión con Brelith");
// An option whose window is not in this version yet.
inline const QString kNoDisponible = QStringLiteral("Esta opción no está disponible en esta versión.");

// ---- Openers --------------------------------------------------------------------------------

// What an opener receives: the window to show, the values it gets, how it shows.
struct Apertura {
    QString clave;
    QString ventana;
    QList<Valor> valores;
    Modo modo = Modo::Normal;
};
using Abridor = std::function<void(const Apertura&)>;

// Makes `abridor` the way to open the window named `ventana` (compared without regard to case;
// a later registration replaces an earlier one). Windows normally register through
// RegistraVentana of mainwin/ui/despachador_ventanas.h, which builds the opener.
void RegistraAbridor(const QString& ventana, const Abridor& abridor);
bool HayAbridor(const QString& ventana);
// The windows that have an opener, by the names they were registered under, sorted (HACKING.md's
// table of windows is made from them and checked against them).
QStringList VentanasConAbridor();
void QuitaAbridores(); // tests

// Opens a window by its name through its opener, as an option naming it would, with the values
// it receives: how one window opens another (the request window opens the direct purchase order
// and brings back the purchasing list; a maintenance window opens its printout; the quotation
// windows open the request and supplier windows). A window
// without an opener answers that it is not available in this version, and one that fails to
// open says why; false then.
bool AbreVentana(const QString& ventana, const QList<Valor>& valores = {}, Modo modo = Modo::Normal);

// What SALIR does (the main window registers its close).
void FijaCierrePrincipal(std::function<void()> cerrar);

// The click on a tool named `clave`: decides, shows a gate's message, opens the window through
// its opener, or tells the user the option is not available in this version. An unknown key
// does nothing. Returns the decision taken.
Decision EjecutaOpcion(const QString& clave);
// The items of the menu that belong to the main window itself rather than to the option keys
// (no gate, not in the table): the window each opens, brought to the front; empty for any other.
QString VentanaDeItemPrincipal(const QString& clave);
// Every window an option opens (one with an opener), with the keys that open it: the table's
// rows, in their order, then the main window's own items among `clavesDelMenu` (the menu's keys).
std::map<QString, QStringList> VentanasDeOpciones(const QStringList& clavesDelMenu);

} // namespace talvero::Despachador
