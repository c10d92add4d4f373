// The names the accounting database gives to accounts, cost centres and beneficiaries, and the
// beneficiary key of a tax id: what windows show beside a code and what printouts name.
//
// Each lookup exists twice: the plain form opens the accounting connection on entry and closes
// it on exit (core/contabilidad/contabilidad_enlace.h); the form ending in EnConexion runs on a
// connection the caller holds open (postings, long reports) and leaves it alone. Both answer
// the same. Codes are in their text form (segments joined by one blank). A key that does not
// exist answers the empty text (names) or 0 (directory key), with no message; a failing lookup
// is reported on the accounting connection and answers the same.
#pragma once

#include <QString>

namespace talvero::ModContabilidad {

// CNOM of the account; with Parametros.EMP_NivelImprimirNombreCta = n (not 0) and an account of
// more than n segments, the name of its ancestor of level n (its first n segments).
QString NombreCuenta(const QString& cuenta);
QString NombreCuentaEnConexion(const QString& cuenta);
// CNOMLARGO of the account, or CNOM when the long name is blank. The level setting does not
// apply.
QString NombreLargoCuenta(const QString& cuenta);
QString NombreLargoCuentaEnConexion(const QString& cuenta);
// CCTO_NOM of the cost centre (the code as given, not trimmed).
QString NombreCCosto(const QString& ccosto);
QString NombreCCostoEnConexion(const QString& ccosto);
// DIR_NOM of the directory key.
QString NombreDirectorio(qint32 clave);
QString NombreDirectorioEnConexion(qint32 clave);
// DIR_CVE of the tax id. A company's 12-character tax id is looked up with the leading blank
// the directory stores it with; any other as given.
qint32 ClaveDirectorioPorRFC(const QString& rfc);

} // namespace talvero::ModContabilidad
