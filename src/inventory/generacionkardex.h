// The kardex rebuild behind the window GeneracionKARDEX ("Generacion de KARDEX"): for one
// product or all, between two dates, every processed stock document line becomes a kardex line
// again (the lines of the range that are not adjustments are replaced), and each product
// touched is replayed from its first line (reproceso.h). All of it is one transaction that
// holds every posting of the products off until it ends: a cancel, a failure or a range without
// lines changes nothing.
//
// What a rebuilt line is: one per line of a processed receipt (also one whose order or supplier
// is gone), other movement, requisition or return dated in the range; entries and exits follow
// the document's movement type; a line that replaces a kardex line of the same document line
// keeps that line's texts and, for a receipt, its net amount and cost (the receipt's lines do
// not hold them). Lines outside the range and adjustments stay and are renumbered with the rest.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>

namespace talvero {

class GeneracionKardex {
public:
    // The five passes and their captions.
    enum Paso { Compras, OtrasEntradas, OtrasSalidas, Requisiciones, Devoluciones, kPasos };
    static QString Titulo() { return QStringLiteral("Generacion de KARDEX"); }
    static QString NombrePaso(int paso);

    QDate fechaInicial;
    QDate fechaFinal;
    QString producto;                     // blank: all products
    std::array<int, kPasos> contadores{}; // lines rebuilt by each pass
    // Called after every product (the window shows the counters).
    std::function<void()> alAvanzar;

    // The range of the stock documents not cancelled (today for a date there is none of).
    void CargaFechas();
    // The minimum date: before the process date (except for a company whose name holds
    // "CORVINA") the user is told "La fecha mínima para regenerar kardex es " and the date, and
    // the first date becomes the process date. True when the first date stands.
    bool ValidaFechaMinima();

    enum class Resultado { Hecho, Rechazado, NoConfirmado, Pendientes, SinRegistros, Cancelado, Fallo };
    // The whole rebuild with its question, checks, progress (cancellable) and messages.
    Resultado Procesar();

    // Whether the company has stock documents still captured; their list on the printing control.
    static bool HayDocumentosSinProcesar();
    static void ImprimeDocumentosSinProcesar();

private:
    Resultado proceso();
    QString textoBitacora(const QString& fin) const;
};

} // namespace talvero
