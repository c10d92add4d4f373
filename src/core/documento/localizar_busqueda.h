// What the lookup dialogs (Localizar, LocalizarProd) search: the public fields a calling window
// sets, and the statement each search runs. The words a person types reach SQL only as bound
// values ("?"), never as text of the statement: a word with an apostrophe, "%" or "_" is
// sought as typed. Table, column and condition texts come from the calling window's code.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace talvero {

// The public fields of Localizar that shape its search, kept between uses of one instance
// (the dialog adds FldTxtBUS, CodigoSalida and Descripcion).
struct LocalizarCampos {
    QString FldEnca;      // the dialog's heading
    QString DabaseName;   // the table searched (may be a FROM list with joins)
    QString FldCve;       // the key column (first list column, returned in CodigoSalida)
    QString FldName;      // the description column (second list column, searched)
    QString FldName1;     // optional third column; when set, the words are sought in it
    int FldCveMaxLen = 0; // key length in characters (the key column's width)
    int FldFind = 0;      // 2, 3 or 4: one, two or three parent-level equalities
    QString FldSCve;      // parent levels: column and value
    QVariant FldSVal;
    QString FldSSCve;
    QVariant FldSSVal;
    QString FldSSSCve;
    QVariant FldSSSVal;
    QString FldFiltro; // extra condition joined with AND; cleared on unload
    // The values of FldFiltro's "?" marks, bound in order (a value the calling window holds, a
    // company key or a typed code, never goes into the condition's text); cleared on unload.
    QVariantList FldFiltroValores;
    QString FldSQlstr;      // text put right after DabaseName; cleared on unload
    bool FldAgrupa = false; // only grouping rows (CLI_Esagrupador = 1)
    QString OrderBy;        // ORDER BY clause; empty: by FldName
    int TipoBD = 0;         // 1: the accounting database is a file database (kept; the key test needs it not)
    int TipoFldCve = 0;     // 0 or 1: rows whose key is 0 ('0') are left out; other: no key test
    int BDConta = 0;        // 1: search the accounting database (gCnnContable)
    // Accepted and kept; the dialog never reads them.
    int FldTipoDB = 0;
    QVariant FldVal;
    int FldClasiF = 0;
    int FldSCveMaxLen = 0;
    int FldNameMaxLen = 0;
};

// What every lookup names: its heading, the table, the key and description columns and the key's
// width in characters; the caller adds what its search needs besides (a filter, parent levels,
// the key's kind).
LocalizarCampos CamposBusqueda(const QString& encabezado, const QString& tabla, const QString& clave,
                               const QString& nombre, int largoClave);

// The lookups many windows open alike: the product catalogue (codes as wide as the company's
// product segment) and the accounting database's chart (accounts as text keys, `largoClave`
// characters wide).
LocalizarCampos BusquedaProducto();
LocalizarCampos BusquedaCuentas(int largoClave);

// A statement and its values.
struct ConsultaLocalizar {
    QString sql;
    QVariantList valores;
};

// The words of a search text: split at blanks, runs of blanks counting as one.
QStringList PalabrasDeBusqueda(const QString& texto);

// The LIKE pattern that finds a word anywhere in a text, upper-cased, with "%", "_" and "\"
// taken literally (the statements say ESCAPE '\').
QString PatronContiene(const QString& palabra);

// The list statement of Localizar for a search text (trimmed): key, description and (when
// set) FldName1, of the rows whose key passes the key test, with the parent equalities, the
// extra condition and every word in the searched column, in the requested order.
ConsultaLocalizar ConsultaLocalizarLista(const LocalizarCampos& campos, const QString& texto);

// The list statement of LocalizarProd: code, description and purchase unit of the products
// whose code is the text (a text that reads as a number) or whose description contains the
// whole text; every product for a blank text.
ConsultaLocalizar ConsultaLocalizarProd(const QString& texto);

// A parent level's value as a bound value: a text between apostrophes (as the callers write a
// text value) is that text; a number is the number.
QVariant ValorDeNivel(const QVariant& valor);

} // namespace talvero
