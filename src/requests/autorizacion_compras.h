// What the purchasing intake list writes besides opening requests: the purchasing person who
// attends a request (the person dialog over the purchasing staff COM_PersonalCOMPRAS, kind 1),
// and the company switch that stops the capture of requests. Names travel as bound values and
// are compared without regard to case.
#pragma once

#include <QString>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::Autorizacion {

// A member of the purchasing staff.
struct Persona {
    qint32 clave = 0;
    QString nombre;
};

// The person of kind 1 with the key; nullopt when there is none.
std::optional<Persona> PersonaPorClave(db::Connection& cnn, qint32 clave);
// The person whose name is the text (trimmed, without regard to case); of kind 1 only when
// `soloTipo1` (the right mouse button), of any kind otherwise (F9). nullopt when none or for a
// blank name.
std::optional<Persona> PersonaPorNombre(db::Connection& cnn, const QString& nombre, bool soloTipo1);

// "Aceptar" of the person dialog, in one transaction: the request takes the name in capitals as
// its attending person; the staff row of the key (kind 1) takes the name in capitals, or is
// added with the name as typed when the key is new. A failure is reported through the error
// handler, nothing is written, and false comes back.
bool AsignaPersona(db::Connection& cnn, qint32 folio, qint32 clave, const QString& nombre);

// "Grabar" of the switch: the company's PAR_NoPermiteSMS and its message, written to its
// parameters row (made when the company has none) and kept in Parametros. A failure is reported
// and false comes back; Parametros then keeps its values.
bool GrabaNoPermiteSMS(db::Connection& cnn, int empresa, bool noPermitir, const QString& mensaje);

// The search box of the purchasing list: what its options look for. 1 the purchasing number,
// 2 the request folio, 3 the purchase-order folio; the list column each one is sought in.
int ColumnaDeBusqueda(int tipo);

} // namespace talvero::Autorizacion
