// The supplier listing of the window CatProveedor: the statement its filters give and the
// printout, one line per supplier ("Clave y Nombre") or a block of five or six lines
// ("Completo"), for all suppliers or those that match the filters.
//
// Safety: the typed words (name, city, municipality, country) and the date range reach SQL as
// bound values, the words sought as typed ("%", "_" and "\" taken literally); the typed lists
// are parsed and written back by the range conditions, never pasted.
#pragma once

#include "core/platform/printmask.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace talvero {

class PrinterControl;

namespace db {
class Recordset;
}

// The window's filters (its boxes, dates, check boxes and options).
struct FiltrosProveedores {
    QString claves;          // RtxtBox1(0): keys and ranges
    QString nombre;          // RtxtBox1(1): words of the name
    QString ciudad;          // RtxtBox1(2)
    QString municipio;       // RtxtBox1(3)
    QString estados;         // RtxtBox1(4): state keys and ranges
    QString pais;            // RtxtBox1(5)
    QString codigosPostales; // RtxtBox1(6): postcodes and ranges
    QString fechas;          // RtxtBox1(7): registration dates and ranges
    QString tipos;           // RtxtBox1(8): 1 person, 2 company
    QString grupos;          // RtxtBox1(9): 1 goods, 2 services, 3 both
    QDate desde, hasta;      // stFecha1, stFecha2: a registration-date range when both are set
    bool local = true, nacional = true, extranjero = true; // Check1(0..2)
    bool numerico = true;                                  // Option1(0) "Numérico"; Option1(1) "Alfabético"
    bool completo = false;                                 // Option2(0) "Completo"; Option2(1) "Clave y   Nombre"
};

class CatalogoProveedores {
public:
    struct Consulta {
        QString sql;
        QVariantList valores;
    };
    // The statement of the filters; the typed lists come back cleaned in `filtros`.
    static Consulta ConsultaDe(FiltrosProveedores& filtros);

    struct Resultado {
        int registros = 0; // suppliers printed
        bool impreso = false;
    };
    // The Click of IMPRIMIR: the query, then the listing on the printing control, or the
    // message that nothing matches (no job is begun).
    static Resultado Imprime(FiltrosProveedores& filtros, PrinterControl& impresora,
                             const QDate& hoy = QDate::currentDate());
    // The lines of one supplier (the current row of a listing's query): each a print mask and
    // its values. "Completo" gives five lines, six when the telephone, fax, e-mail or web page
    // is not empty; otherwise one.
    struct Linea {
        QString mascara;
        PrintValues valores;
    };
    static QList<Linea> Lineas(const db::Recordset& rs, bool completo);

    // Texts of the codes.
    static QString TextoOrigen(int origen);
    static QString TextoTipo(int tipo);
    static QString TextoGrupo(int grupo);
};

} // namespace talvero
