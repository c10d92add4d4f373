// What the quotation requests, the suppliers' answers and the comparison table share: the key of
// a quotation, the supplier's printed data, the company's printed address and footer lines, the
// date forms of their printouts and the customer switches chosen by the company's name.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace talvero::Cotizaciones {

// A quotation: the request's purchasing number, the group of one generation run and the
// supplier's number within the group; shown as "c-g-n".
struct LlaveCotizacion {
    qint32 consecutivo = 0;
    qint32 grupo = 0;
    qint32 numero = 0;
    QString texto() const;
    bool operator==(const LlaveCotizacion&) const = default;
};

// The condition on the three key columns of COM_SolicCOTC / COM_SolicCOTD (prefix: a table or
// alias and "."), and its values.
QString CondicionLlave(const QString& prefijo = {});
QVariantList ValoresLlave(const LlaveCotizacion& llave);

// "DD/MMM/YYYY HH:MM" and "DD/MMM/YYYY" of the printouts ("09/May/2024 10:05").
QString FechaHoraReporte(const QDateTime& momento);
QString FechaReporte(const QDate& fecha);
// A stored date counts when its YYYYMMDD form is above 20000101 (earlier ones mean "none").
bool HayFecha(const QDateTime& fecha);

// The company name (as read at login) contains the text, in any letter case.
bool EmpresaEs(const QString& texto);
inline const QString kZorumasDeVelasmo = QStringLiteral("ZORUMAS DE VELASMO");
inline const QString kZorumas = QStringLiteral("ZORUMAS");
inline const QString kTorvanel = QStringLiteral("TECNOLOGICA DE TORVANEL");

// A supplier as the printouts and workbooks show it; all empty when the key is not registered.
struct DatosProveedor {
    bool existe = false;
    QString nombre;    // PRO_Nombre as stored
    QString domicilio; // street, numbers, neighbourhood and postcode
    QString ciudad;    // city, municipality and state
    QString telefonos; // phone, two blanks, fax
    QString telefono;  // PRO_Telefono alone
};
DatosProveedor LeeProveedor(qint32 clave);

// The company's address line: street, reference, neighbourhood, fax and phone.
QString DomicilioEmpresa();
// The ten lines of the program folder's SolCotizacionPieDePagina.txt (missing lines empty); the
// file is created empty when it does not exist.
QStringList PieDePagina();
inline const QString kArchivoPieDePagina = QStringLiteral("SolCotizacionPieDePagina.txt");

// A text field of a print mask n characters wide: a backslash, n - 2 blanks and a backslash.
QString CampoTexto(int n);
// A text cut into printed lines: the first `primera` characters wide, the others `siguientes`,
// each broken after the last blank that fits (a word longer than the line is cut), without the
// blanks at the break. Empty text: no line.
QStringList PartesDeTexto(const QString& texto, int primera, int siguientes);
// A text of n repetitions of a character.
inline QString Repite(QChar c, int n)
{
    return QString(n, c);
}
// The language's Mid: from a position counted from 1, at most n characters (all when n < 0).
QString Medio(const QString& texto, int desde, int n = -1);

// A text bound to a statement: an empty text stays '' (a null QString would be bound as NULL,
// which the text columns refuse).
inline QString NoNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// The number a typed or shown cell holds ("1,234.50", "$ 12"): thousands commas, "$" and
// blanks dropped.
Decimal ValorCelda(const QString& texto);

} // namespace talvero::Cotizaciones
