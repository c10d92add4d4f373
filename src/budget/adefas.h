// ADEFAS: the debts of earlier years. A company names the database of an earlier year (the
// company database of that year: its folder or PostgreSQL server, user, password and name), maps
// supplier accounts to the accounts its earlier-year debts are paid from, and carries the unpaid
// purchase orders and official receipts of that year into its own CXP_ADEFAS* tables, where the
// payment windows take them as "OC Ant." and "RO Ant.". An order delivered in parts carries its
// deliveries still to be paid (their receipts' unpaid invoices) with the same numbers, and is then
// paid by delivery ("folio-n") as it was there.
//
// A transfer is all or nothing across both databases, as a journal posting is. On the earlier
// year's database the documents get a pending mark (CXP_ADEFASTraspasos, 'P', under this
// session's token) in one transaction, committed first; then the copies are written here in one
// transaction; then the marks become 'T'. When this side fails the marks go again; a stop between
// the commits leaves pending marks, which the next transfer settles before it lists or moves
// anything: with the copies here the mark becomes 'T', without them it goes. A document marked, or
// already here, is never moved twice.
#pragma once

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace talvero::ADEFAS {

inline constexpr char kTituloConfiguracion[] = "Configuración de ADEFAS";
inline constexpr char kTituloCuentas[] = "Cuentas de ADEFAS";
inline constexpr char kTituloDocumentos[] = "Traspaso de documentos a ADEFAS";

// The earlier year's database of the company (gEmpClave). The password travels in clear only in
// memory; it is stored in at-sign form under the accounting link's key.
struct Configuracion {
    int anio = 0;
    QString servidor; // a folder (SQLite) or host[:port] (PostgreSQL), as in the companies file
    QString usuario;
    QString clave;
    QString baseDatos;
    bool claveGuardada = false; // read back: a password is stored (never shown)
};
std::optional<Configuracion> LeeConfiguracion(db::Connection& cnn);
// The refusal of a configuration (the box named in `foco`), nullopt when it may be saved.
struct Rechazo {
    QString mensaje;
    QString foco;
};
std::optional<Rechazo> RevisaConfiguracion(const Configuracion& c);
// Saves the company's row; an empty password keeps the one stored.
void GuardaConfiguracion(db::Connection& cnn, const Configuracion& c);
// Opens `origen` on the configured database, only when it is there (db::DbError otherwise).
void AbreOrigen(db::Connection& origen, const Configuracion& c);

// ---- Accounts ------------------------------------------------------------------------------------

struct Cuenta {
    QString proveedor; // the supplier's account
    QString adefas;    // the account its earlier-year debts are paid from
};
QList<Cuenta> Cuentas(db::Connection& cnn);
// Replaces the whole list in one transaction. Refused (nothing written) when a row lacks one of
// its accounts or a supplier account is twice.
std::optional<Rechazo> GuardaCuentas(db::Connection& cnn, const QList<Cuenta>& cuentas);
// The account a document of the supplier's account is carried with: its mapping, or itself.
QString CuentaDeTraspaso(db::Connection& cnn, const QString& proveedor);

// ---- Documents -------------------------------------------------------------------------------------

enum class Tipo { Orden = 1, Recibo = 2 };
struct Documento {
    Tipo tipo = Tipo::Orden;
    qint32 folio = 0;
    QString referencia; // a receipt's reference, as the payment windows find it
    QDate fecha;
    QString nombre;  // supplier or beneficiary
    QString cuenta;  // the supplier's account in that database
    Decimal importe; // the unpaid invoices
};
// The documents of the year on `origen` still to be paid (not cancelled, with live unpaid
// invoices of their own or, for an order, of its deliveries' receipts) and not carried over yet;
// orders first, by folio. The amount is those invoices' sum.
QList<Documento> PorTraspasar(db::Connection& origen, int anio);

struct Resultado {
    int traspasados = 0; // carried over now
    int yaEstaban = 0;   // found here already: only marked there
};
// Carries the chosen documents over (see above). Each document's row on `origen` is held while it
// is re-read there, so a payment or cancel of it at that database and the transfer never both
// pass. A document that changed on `origen` since it was listed (paid, cancelled, or carried over
// by another workstation, which the words then say) refuses the whole transfer with db::DbError
// naming it; nothing is written on either side.
Resultado Traspasa(db::Connection& empresa, db::Connection& origen, int anio, const QList<Documento>& elegidos,
                   const QString& ficha);
// What Traspasa throws when the link to this company's database is lost while its side is written:
// whether its commit took the copies is known only from what this database holds, which the next
// listing settles (the marks there wait as pending). A link lost on the earlier year's side keeps
// nothing and is thrown as it came.
class EnlacePerdidoEnEmpresa : public db::DbError {
public:
    using db::DbError::DbError;
};
// The settlement of pending marks of this company's database left by a stop between the commits:
// this session's own, or another's that no longer holds its lock.
void SaldaPendientes(db::Connection& empresa, db::Connection& origen, const QString& ficha);

} // namespace talvero::ADEFAS
