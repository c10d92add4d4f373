// The asset movement and situation reports (frmActivo_Rep_Mov, frmActivo_Rep_Ubc) without their
// widgets: the parameters and rows of the movement list, the situation query, and their
// printouts; with the one listing job the asset printouts share (storage, movements, situation)
// and the error message of the asset windows.
#pragma once

#include "core/platform/printmask.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <exception>

namespace talvero {
class PrinterControl;
}

namespace talvero::ReportesActivos {

// Each error of a failed statement as "Error número: " + number + ", " + description under
// "ERROR" (critical icon).
void MuestraError(const std::exception& e);

// "DD/MMM/YYYY" with the month's three letters ("05/Mar/2024"); empty for no date.
QString FechaReporte(const QDate& fecha);

// A listing on the printing control: the title, heading lines repeated on every page (each after
// `margen` blanks), one line a row through the mask (after `margen` blanks), a line of one blank,
// "TOTAL DE REGISTROS: " and the count after `margenTotal` blanks, page break, end of the job.
struct Listado {
    QString rfc;       // the heading's tax id; empty: the company's
    QList<int> pagina; // page set-up before the job (four values); empty: none
    QString titulo;
    int margen = 0;
    QStringList encabezados;
    QString mascara;
    QList<PrintValues> renglones;
    int margenTotal = 13;
};
// The rows printed (a cancel stops there and still prints the total so far).
int ImprimeListado(const Listado& l, PrinterControl& impresora);
// An asset query's heading lines: "CONSULTA: " + what was asked, a rule of `ancho` dashes, the
// columns' captions and the rule again.
QStringList EncabezadosConsulta(const QString& consulta, const QString& columnas, int ancho);

// ---- Movement report --------------------------------------------------------------------------

struct FiltroMovimientos {
    QDate desde, hasta;        // both, or the range is not sent
    QString clave, inventario; // as typed
    QString direccionOrigen, departamentoOrigen;
    QString direccionDestino, departamentoDestino;
};
// The eight values of ACT_ListaMovimientos: the range (the end plus one day) only with both
// dates; the key above 0; the inventory number; a directorate above 0, and its department
// above 0 only with it (the origin's widened to six digits, the destination's as typed). Null
// for each one not given.
QVariantList ParametrosMovimientos(const FiltroMovimientos& f);
// The movements found: inventory, description, previous place, place, date
// ("DD/MM/YYYY HH:MM"), reason. Empty after "No existen registros" when none; an error
// after its message.
QList<QStringList> ListaMovimientos(const FiltroMovimientos& f);
// "REPORTE DE MOVIMIENTOS DE ACTIVOS DEL <desde> AL <hasta>" of the grid's rows.
int ImprimeMovimientos(const QList<QStringList>& renglones, const QString& desde, const QString& hasta,
                       PrinterControl& impresora);

// ---- Situation report -------------------------------------------------------------------------

struct FiltroSituacion {
    qint32 direccion = 0, departamento = 0, usuario = 0, activo = 0; // 0: any
    bool conUbicacion = false;                                       // "Activos con Movimientos"
};
// Every asset once per holder, or once without one, by key: key, inventory, description, brand,
// model, serial, holder key, holder name, directorate name, department name, custody number,
// location. The unit is the asset's own directorate and department, else its holder's.
// Empty after "No existen registros" when none.
QList<QStringList> ConsultaSituacion(const FiltroSituacion& f);
// The name of the employee and the description of the asset a typed key names, as the
// situation report shows them beside its boxes; empty for a key not above 0, no row or an error
// (after its message).
QString NombrePersonal(const QString& clave);
QString DescripcionActivo(const QString& clave);
// "REPORTE  DE  ACTIVOS al <hoy>" of the rows, headed "CONSULTA: " + the query's text.
int ImprimeSituacion(const QList<QStringList>& renglones, const QString& consulta, PrinterControl& impresora,
                     const QDate& hoy = QDate::currentDate());

} // namespace talvero::ReportesActivos
