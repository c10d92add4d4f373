// The comparison table of a quotation group (the windows SCuadroCot and SCuadroCot1): the
// group's load with its request's heading, the columns of the answers marked for the table,
// each row's award (the lowest price above 0), the printed table, and the marks that record on
// the quotations who prepared it, its observations and the moment of its first print. Nothing
// is stored per row: the award lives only on the printed table.
//
// Rows are the lines of the group's quotation 1; every answer's line is matched to its row by
// the line number, so an answer that lacks a line leaves that row of its column empty. The
// marks of one print are one transaction.
#pragma once

#include "purchasing/cotizacion_comun.h"

#include <QList>
#include <optional>

namespace talvero::CuadroCotizaciones {

struct Renglon {
    qint32 renglon = 0; // SCOC_Renglon of quotation 1's line
    QString codigo;
    QString descripcion;
    Decimal cantidad;
    QString unidad;
    QString textoImpresion; // the formatted product code, a blank and the description
    QString cuenta;         // the account without its first level (with the accounting link)
};

// A loaded group.
struct Grupo {
    qint32 consecutivo = 0;
    qint32 grupo = 0;
    QList<Renglon> renglones;
    QString elaboro;       // who prepared the table (stored on the quotations)
    QString observaciones; // the table's observations
    QDateTime horaCuadro;  // the first print; before 2000: never printed
    bool yaHecho = false;  // printed before, or an order exists: the first print's moment stays
    QDate fecha;           // the table's date: today
    // The request's heading.
    qint32 solicitud = 0;
    QDateTime fechaSolicitud;
    QString textoCuenta;
    bool urgente = false;
    QString paraUsoEn;
    QString direccion;
    QString departamento;
};

// The consecutive must have quotations; says so otherwise (title "ERROR").
bool ConsecutivoExiste(qint32 consecutivo);

enum class Carga { Cargado, NoExiste, SinSenalar };
// Loads a group (group above 0): its quotations 1, 2, 3 ... until one is missing, at least one
// marked for the table, the rows of quotation 1 and the request's heading; tells when an order
// was issued from one of them or the table was printed before.
Carga CargaGrupo(qint32 consecutivo, qint32 grupo, const QDate& hoy, Grupo& g);

struct Valores {
    bool hay = false; // the answer has this row's line
    QString marca;
    qint32 dias = 0;
    Decimal precio, importe, impuesto;
};

struct Columna {
    qint32 numero = 0;
    QString proveedor;       // name, 35 blanks and "  -  "
    QString textoCotizacion; // "Cotización No.: c-g-n"
    QString cotizo;
    QString telefono;
    QString moneda;
    QString pago1, pago2;   // the terms' two lines
    QString observaciones;  // first 42 characters of the answer's
    QList<Valores> valores; // one per row of the table
    Decimal sumaImporte, sumaImpuesto, sumaTotal;
};

// The answers of the group marked for the table, in number order.
QList<Columna> RecolectaColumnas(const Grupo& g);

struct Adjudicacion {
    QList<int> elegida; // per row: the column awarded (index), -1 none
    Decimal subtotal, impuesto;
};
// Per row the column with the lowest unit price above 0 (the earlier column on a tie); its
// amount and tax count in the award totals when its amount is above 0.
Adjudicacion Adjudica(const Grupo& g, const QList<Columna>& columnas);

// What the dialog SCuadroCot1 hands to the print.
struct Firmas {
    QString elaboro;
    QString autorizo;
    QString observaciones;
};

// Prints the table; false (after saying why) when the print failed.
bool ImprimeCuadro(const Grupo& g, const QList<Columna>& columnas, const Adjudicacion& a, const Firmas& f);
// Records on each column's quotation who prepared the table and its observations and, unless
// done before, the moment of this first print. One transaction; false after saying it failed.
bool GuardaMarcas(Grupo& g, const QList<Columna>& columnas, const Firmas& f, const QDateTime& ahora);
// The whole print button after the dialog: columns, print, marks.
bool Imprime(Grupo& g, const Firmas& f, const QDateTime& ahora);

// ---- Purchasing staff (SCuadroCot1) -----------------------------------------------------------
// The staff member (type 1) whose name is this one, compared without regard to case.
std::optional<std::pair<qint32, QString>> PreparadorPorNombre(const QString& nombre);
// The name of a staff member of a type (1 staff, 2 authorisers of tables).
std::optional<QString> NombrePersona(qint32 clave, int tipo);
// Registers an authoriser as typed, or renames one in capitals. False after saying it failed.
bool GuardaAutorizador(qint32 clave, const QString& nombre);

inline const QString kTitulo = QStringLiteral("Cuadro de COTIZACIONES");

} // namespace talvero::CuadroCotizaciones
