// frmCatLinea's printout of the classification tree: the selected lines and, for each level
// ticked, the rows under every line printed, indented by level, with a count under each group
// of more than one row and a count per level at the end. Each level's key list is typed in the
// catalog printouts' grammar ("1,3,5-12") and restricts that level under every parent.
//
// Each level is read with one statement (lines, then every selected sub-line, ...) and the rows
// are put under their parents here, so a tree of thousands of rows costs four queries, not one
// per parent. Level 1 reads "SELECT * FROM GEN_Linea" with its condition and order; the lower
// levels skip key 0 like the lines do.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace talvero {

class PrinterControl;

struct OpcionesCatalogoLineas {
    std::array<QString, 4> listas; // the key lists of levels 1 to 4 as typed
    bool sublineas = false;        // chkSLI
    bool subsublineas = false;     // chkSSL
    bool subsubsublineas = false;  // chkSSS
    bool numerico = true;          // "Numérico"; else "Alfabético"
};

class ImpresionLineas {
public:
    struct Resultado {
        std::array<QString, 4> listas; // cleaned, for the boxes
        QString sql;                   // the level-1 statement
        std::array<int, 4> totales{};  // rows printed per level
        bool impreso = false;
        bool cancelado = false;
    };

    // The level-1 statement of the options (and the cleaned lists).
    static QString Consulta(const OpcionesCatalogoLineas& opciones, std::array<QString, 4>* listas = nullptr);
    // "CATALOGO DE " + the level names of the ticked levels, joined with "," and " y " (" e "
    // before a name beginning with I) + " al " + the date.
    static QString Titulo(const OpcionesCatalogoLineas& opciones, const QDate& hoy);

    // Prints on the control. A level-1 list that finds no line shows "Aviso: No se encontraron
    // registros por mostrar" under the window's caption and starts no job.
    Resultado Imprime(const OpcionesCatalogoLineas& opciones, PrinterControl& impresora,
                      const QDate& hoy = QDate::currentDate()) const;

    static inline const QString kTituloVentana = QStringLiteral("Catálogo de LINEAS");
};

} // namespace talvero
