// The catalog printout: every catalog has a small window where the user types which keys to
// print ("1,3,5-12") and chooses numeric or alphabetic order, and the catalog prints as
// fixed-width lines through the printing control, ending with "TOTAL DE REGISTROS: " and the
// count. Each printout is a DefinicionImpresion (names, texts, page layout) given to the one
// engine below; its window is VentanaImpresionCatalogo (catalogs/ui/) built with the same table.
//
// How to add a catalog printout:
//   1. Write its DefinicionImpresion (catalogos_definiciones.cpp): caption, help context, the
//      key box's name and label, table, starting condition, key / description / in-use columns
//      (InicioImpresion, definiciones_inicio.h), title before the date, and the page layout
//      (heading, mask, rule, the values of a row) when it differs from the three-column layout
//      of the genres.
//   2. Choose what a printout without rows does (sinRenglones).
//   3. The window is VentanaImpresionCatalogo with that definition, registered under its menu
//      key; a printout with more choices adds its controls to the frame's extra area and gives
//      the engine its extra condition and values through the hooks.
//
// The typed list never becomes SQL text as typed: the core's range conditions parse each item
// and write the numbers (or quoted texts) back themselves. The query runs before the job starts.
#pragma once

#include "core/db/recordset.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printmask.h"

#include <QDate>
#include <QList>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

class PrinterControl;

// n blanks (none for n below 1).
QString Espacios(int n);

// How to type a key list, as the printouts show it under their key boxes.
inline const QString kAyudaRangos = QStringLiteral(
    "Escriba los rangos separados por guión       o los  intervalos separados por coma.     Ejemplo 1,3,5-12,14,20-23");

// What a printout does when its query finds no rows.
enum class SinRenglones {
    ImprimeTotal, // headings and "TOTAL DE REGISTROS: 0" (genres, units)
    Aviso,        // "Aviso: no se encontraron registros por mostrar"; no job is begun
    Silencio,     // nothing is said and no job is begun (origins and destinations)
};

struct DefinicionImpresion {
    QString ventana; // "frmCatTipoProducto"
    QString titulo;  // caption
    int temaAyuda = 0;
    QString cajaClaves;     // name of the key box: "RtxtTIP"
    QString etiquetaClaves; // "Género:"
    QString ayudaClaves = kAyudaRangos;
    QString tabla;              // "GEN_TipoProducto"
    QString condicionInicial;   // "TIP_clave <> 0"
    QString columnaClave;       // "TIP_Clave": the list and the numeric order
    QString columnaDescripcion; // the alphabetic order and the second value
    QString columnaActivo;      // "SI" / "NO"
    QString tituloReporte;      // "CATALOGO DE GENEROS DE PRODUCTOS al "
    bool relojDeArena = false;  // hourglass pointer while printing
    SinRenglones sinRenglones = SinRenglones::ImprimeTotal;
    QString textoSinRenglones = QStringLiteral("Aviso: no se encontraron registros por mostrar");
    // A lookup button beside the key box (btnBuscaALM): the chosen key is added to the list;
    // with busquedaConTeclas F2 and F3 in the box do the same.
    LocalizarCampos busqueda;
    QString botonBusqueda;
    bool busquedaConTeclas = false;
    // Page layout: each text after `margen` blanks.
    int margen = 43;
    QString encabezado = QStringLiteral("Clave       D e s c r i p c i ó n        Vigente");
    QString mascara = QStringLiteral("####        \\                     \\       \\   \\ ");
    QString raya = QString(48, u'-');
    // The values of one row for the mask; empty: key, description and "SI"/"NO".
    std::function<PrintValues(const db::Recordset& renglon)> valores;
    // The mask of one row (after the margin) when it differs by row; empty: `mascara`.
    std::function<QString(const db::Recordset& renglon)> mascaraDe;
    // A printout chosen by other controls than the key list and the order (the custodians'):
    // the window shows no order frame and no key box, and prints through ImprimeConsulta.
    bool conListaClaves = true;
    bool fechaEnTitulo = true; // the title ends with today's date
    int margenTotal = -1;      // blanks before "TOTAL DE REGISTROS: " (-1: `margen`)
    // Page set-up given to the control before the job begins (empty: the control's own).
    QList<int> pagina;
    // A cancel prints its line after the margin and still ends with the total so far.
    bool totalTrasCancelar = false;
};

class ImpresionCatalogo {
public:
    explicit ImpresionCatalogo(DefinicionImpresion definicion);

    const DefinicionImpresion& definicion() const { return def_; }

    struct Resultado {
        QString lista;          // the cleaned list, for the key box
        QString sql;            // the statement that ran
        int registros = 0;      // rows printed
        bool impreso = false;   // a job went to its output
        bool cancelado = false; // the user cancelled while it printed
    };

    // The statement of a key list and order (numeric: by key; else by description), and the
    // cleaned list.
    QString Consulta(const QString& lista, bool numerico, QString* listaLimpia = nullptr) const;

    // Prints on the control: query, then (when there are rows, or the definition prints an
    // empty catalog) the job with its headings, one masked line a row, the total, and its end.
    Resultado Imprime(const QString& lista, bool numerico, PrinterControl& impresora,
                      const QDate& hoy = QDate::currentDate()) const;
    // The same job over a statement of the caller's (its values bound): a printout whose rows
    // are chosen otherwise than by the key list, or ordered by a third column.
    Resultado ImprimeConsulta(const QString& sql, const QVariantList& valores, PrinterControl& impresora,
                              const QDate& hoy = QDate::currentDate()) const;
    // "SELECT * FROM table WHERE starting condition ORDER BY column".
    QString ConsultaOrdenada(const QString& columnaOrden) const;

    // The title's date, "DD/MMM/YYYY" with the month's three letters: "05/Mar/2024".
    static QString FechaTitulo(const QDate& fecha);

private:
    DefinicionImpresion def_;
};

} // namespace talvero
