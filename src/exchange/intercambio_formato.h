// The two exchange files between the central office and its remote sites: the site file
// ("EnviarASitioRemoto.exp", record types 1-19: catalogs and purchase orders) and the office file
// ("EnviarAOficina.exp", types 20-29: the sites' documents). Everything here is pure: bytes in,
// records or an error out; the database side lives in intercambio.h.
//
// A file is Windows-1252 text, one record a line ended by CR LF; a record is its type number and
// its fields joined by "," (no quoting). A reader ends a line at a CR (CR LF counts once); a lone
// LF belongs to the text, and a last line without its CR LF still counts.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

namespace talvero::intercambio {

enum class Archivo { Sitio, Oficina };

// How a field is written: raw (keys, numbers, codes: as they are, "" for Null), text ("," as "^",
// CR as "¬"), flag ("1"/"0"), date ("YYYYMMDD"), date and time ("YYYYMMDD HH:MM:SS").
// CrudoDecodificado is a raw field that the reader nevertheless decodes as a text (a few codes of
// the site file that existing sites have always read that way).
enum class Clase { Crudo, CrudoDecodificado, Texto, Bandera, Fecha, FechaHora };

struct Campo {
    QString columna;
    Clase clase = Clase::Crudo;
};

struct TipoRegistro {
    int tipo = 0;
    QString tabla;
    QString leyendaExporta;    // shown while writing
    QString leyendaImporta;    // shown while reading
    std::vector<Campo> campos; // field 1 is campos[0]
    std::vector<int> llave;    // field numbers of the lookup key
    bool soloInserta = false;  // an existing row is left as it is (otherwise it is updated)
    int tipoPadre = 0;         // a line's header type: its key columns must exist first
};

// The record types of a file, in the order the file holds them.
const std::vector<TipoRegistro>& TiposRegistro(Archivo archivo);
const TipoRegistro* BuscaTipo(Archivo archivo, int tipo);
// The type a line's field 0 names (the line's bytes, or that field alone); null for none.
const TipoRegistro* TipoDeLinea(Archivo archivo, QByteArrayView linea);
// The window's default file name and the reader's progress offset (type - offset = 1..n).
QString NombreArchivo(Archivo archivo);

// The value codings both writers and readers share.
QString CodificaTextoSitio(const QString& texto);
QString CodificaTextoOficina(const QString& texto);
QString DecodificaTextoSitio(const QString& texto);
QString DecodificaTextoOficina(const QString& texto);
int CodificaBandera(bool valor);
QString FormatoFecha(const QDateTime& fecha);
QString FormatoFechaHora(const QDateTime& fecha);
inline QString FormatoFecha(const QDate& fecha)
{
    return FormatoFecha(QDateTime(fecha, QTime(0, 0)));
}

// The lines of a file's bytes, with their 1-based line numbers (blank lines keep their numbers but
// are left out).
struct Linea {
    int numero = 0;
    QByteArray bytes;
};
QList<Linea> SeparaLineas(const QByteArray& contenido);

// One record written: the type and the encoded fields, without the line end. Values as the
// database layer gives them (Null, qlonglong, Decimal, QString, QDateTime). A raw value holding
// "," cannot travel: nullopt, with the 0-based index of the field in *campoMalo.
std::optional<QString> EscribeRegistro(const TipoRegistro& tipo, const QVariantList& valores, int* campoMalo = nullptr);

// One line read. `tipo` is null when field 0 names no type of this file (the line is skipped).
// Values by field: Null for an empty field; QString for raw (as written) and text fields (decoded);
// qlonglong 0/1 for flags; QDate for dates; QDateTime for dates and times.
struct Registro {
    const TipoRegistro* tipo = nullptr;
    QVariantList valores;
};
struct LecturaRegistro {
    std::optional<Registro> registro; // set when the line is a record of the file or is skipped
    QString error;                    // what is wrong, without the line number
};
// What a field becomes in the column it goes to, when the reader is told the columns: a text
// ('' for an empty field), a whole number, an exact number (Decimal), or a date column, which
// takes only a date field. A raw or text field is converted to the column's kind (or named as
// what it should have been); flags, dates and empty fields of other columns stay as above.
enum class Destino { Texto, Entero, Numero, Fecha };
using Destinos = QHash<int, std::vector<Destino>>; // by type number, one per field
// `reuso`: a list whose room the values take (a caller reading many lines passes back the last
// record's list).
LecturaRegistro LeeRegistro(Archivo archivo, const QByteArray& linea, const Destinos* destinos = nullptr,
                            QVariantList reuso = {});

// "el registro de tipo 10, campo 23 (PRD_Factor)": how messages name a field.
QString NombraCampo(const TipoRegistro& tipo, int campo);

} // namespace talvero::intercambio
