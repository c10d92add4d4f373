// The work lists that carry a request through its authorisations and into purchasing: the
// sub-directorate's and the directorate's authorisation lists and the purchasing intake list.
// One shape serves the three (and the consolidation and listing windows' filters): a filter
// panel, a search that lists request headers, one grid row per request, and a row action that
// opens the request in the capture window in the list's mode. Here is what they do without
// widgets: the search statement, the row texts, the refusals of the row action and the
// directorate whose passcode a request asks for.
//
// Every value of a filter travels as a bound value; the terms are the program's own text.
#pragma once

#include "core/db/connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace talvero::Autorizacion {

// A statement and its values, in order.
struct Consulta {
    QString sql;
    QVariantList valores;
};

// The terms of a search on the request header COM_SolicMaterialC, joined by AND.
class Condicion {
public:
    // A term of the program's own text with its values.
    void Agrega(const QString& termino, const QVariantList& valores = {});
    // "columna IN (?, ...)" over the values; nothing for an empty list.
    void EnLista(const QString& columna, const QList<int>& valores);
    // The day range of a date column, open as the reports make it (TextosSolicitud): from the
    // start of the first day to the end of the last.
    void RangoFechas(const QString& columna, const QDate& desde, const QDate& hasta);
    // The hour and minute of a moment column as hour × 100 + minute between the two hour boxes'
    // "HHMM" readings (empty boxes: 0000 and 2359).
    void RangoHoras(const db::Dialect& dialecto, const QString& columna, const QString& desde, const QString& hasta);
    // The organisational unit, only when a directorate is given: its department when above 0,
    // and its sub-directorate when above 0. `prefijo` names the header's alias ("S.") or nothing.
    void Unidad(qint32 direccion, qint64 departamento, qint32 subDireccion, const QString& prefijo = {});
    // The requests attended by a person: the column begins with the name, without regard to case.
    void PersonaPrefijo(const QString& columna, const QString& nombre);

    bool Vacia() const { return terminos_.isEmpty(); }
    // The terms joined by " AND " ("1 = 1" when there is none).
    QString Texto() const;
    const QVariantList& Valores() const { return valores_; }

private:
    QStringList terminos_;
    QVariantList valores_;
};

// The LIKE pattern of a text's beginning, upper-cased, with "%", "_" and "\" taken literally
// (the statements say ESCAPE '\').
QString PatronComienza(const QString& texto);

enum class Lista { SubDireccion, Direccion, Compras };

// What the filter panel of a list holds.
struct FiltroLista {
    Lista lista = Lista::Direccion;
    qint32 direccion = 0;
    qint32 subDireccion = 0;
    qint64 departamento = 0;
    QList<int> tipos;       // the ticked request types, 1 to 5
    QList<int> situaciones; // the ticked situations, by value 1 to 5
    // The directorate list: the box "Autorizadas x SubDirección" is shown (the directorate has
    // sub-directorates); with it ticked, a request with a sub-directorate must be in situation 5.
    bool subDireccionesVisible = false;
    QDate desde, hasta;           // of the last change of situation; invalid: open
    QString horaDesde, horaHasta; // the hour boxes as typed
    bool sinAceptar = false;      // purchasing: "Sin Aceptar" (no order, not consolidated)
    bool aceptadas = false;       // purchasing: "Aceptadas" (an order or a mark of the order folio)
    QString persona;              // purchasing: the attending person's name shown by the filter
};

// What a list refuses to search for, with its message already shown; Ninguna when it may search.
enum class Falta { Ninguna, Direccion, SubDireccion, Situacion, Aceptacion };
Falta ValidaFiltro(const FiltroLista& filtro);

// The search: the request headers of the filter, in the order of their last change of
// situation. The sub-directorate list lists exactly the situations ticked.
Consulta ConsultaLista(const FiltroLista& filtro, const db::Dialect& dialecto);

// Columns of the lists' grid: 0 folio zero-filled to 6, 1 request date, 2 situation date, 3 its
// hour, 4 type, 5 situation, 6 purchasing number, 7 order folio, 8 attending person,
// 9 observations, 10 sub-directorate (the directorate list only).
enum Columna {
    ColSolicitud,
    ColFecha,
    ColFechaSit,
    ColHora,
    ColTipo,
    ColSituacion,
    ColConsecCompras,
    ColOrdenCompra,
    ColAtiende,
    ColObservaciones,
    ColSubDireccion
};
QStringList TextosRenglon(const db::Recordset& rs, Lista lista);
// The grid's headings of the list.
QStringList Encabezados(Lista lista);
// Their widths in twips.
QList<int> Anchos(Lista lista);

// The row action's first refusals (both authorisation lists): a row shown as authorised by the
// directorate that purchasing already worked on, and a cancelled request (shown so, or stored
// so: a request without sub-directorate shows "Aut.S." whatever its situation). The message is
// shown; true when the row is refused.
bool RechazaAutorizadaOCancelada(db::Connection& cnn, const QStringList& fila);

// True when the directorate of the request has sub-directorates.
bool DireccionTieneSubdirecciones(db::Connection& cnn, qint32 folio);
// True when the directorate has sub-directorates (a row of GEN_SubDirecDepa carries its key).
bool TieneSubdirecciones(db::Connection& cnn, qint32 direccion);

// The directorate of the stored request, nullopt when it is gone: the one whose passcode the
// sub-directorate's list asks for the request it opens, whatever its filter boxes hold.
std::optional<qint32> DireccionDeSolicitud(db::Connection& cnn, qint32 folio);

// The passcode a request of the directorate list asks for: its directorate, except for the
// customer "ZORUMAS DE VELASMO", whose directorate 20 asks every time (siempre) and whose
// departments 1 to 6 of it give directorate 7. existe is false when the request is gone.
struct ClaveDeSolicitud {
    bool existe = false;
    qint32 direccion = 0;
    bool siempre = false;
};
ClaveDeSolicitud DireccionDeClave(db::Connection& cnn, qint32 folio, const QString& nombreEmpresa);

} // namespace talvero::Autorizacion
