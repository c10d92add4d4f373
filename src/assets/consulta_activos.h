// The asset inquiry (frmActivos_Consulta) without its widgets: the filters a clerk switches on,
// the statement they give (assets with their holders, and the assets nobody holds, joined by
// UNION ALL when both are asked for; every value bound), the rows of the grid with each asset's
// amount counted once, the total, and the printout in its two layouts. The listing file
// (listado_activos.h) runs the same statement with more columns.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvero {
class PrinterControl;
}

namespace talvero::ConsultaActivos {

// The one text box shared by the serial, brand and model filters: which of them is on.
enum class TextoBuscado { Ninguno, Serie, Marca, Modelo };

// The filters as the window's check boxes and boxes leave them; a filter counts only when its
// flag is on. Keys 0 stand for an empty box.
struct Filtros {
    bool sinAsignar = false;
    bool asignados = false;
    bool eliminados = false;
    QDate fechaEliminado; // invalid: not typed
    bool descripcion = false;
    QString textoDescripcion;
    bool grupo = false;
    qint32 claveGrupo = 0;
    bool subgrupo = false;
    qint32 claveSubgrupo = 0;
    bool cuenta = false;
    QString textoCuenta; // the account as the boxes join it
    bool fecha = false;
    QDate fechaDesde, fechaHasta;
    bool fechaCaptura = false;
    QDate capturaDesde, capturaHasta;
    bool garantia = false;
    bool direccion = false;
    qint32 claveDireccion = 0;
    bool departamento = false;
    qint32 claveDepartamento = 0;
    bool usuario = false;
    qint32 claveUsuario = 0;
    bool ubicacion = false;
    qint32 claveUbicacion = 0;
    bool clasificacion = false;
    qint32 claveClasificacion = 0;
    TextoBuscado buscado = TextoBuscado::Ninguno;
    QString textoBuscado;
};

// The two column lists: the grid's 17, or every column of the asset the listing file writes.
enum class Columnas { Rejilla, Listado };

struct Sentencia {
    QString sql;
    QVariantList valores;
};
// The statement of the filters, ordered by asset key (then holder key).
Sentencia ArmaSentencia(const Filtros& f, Columnas columnas);

// One row of the grid.
struct Renglon {
    qint32 clave = 0;
    QString inventario, descripcion;
    QDate fecha; // the asset date; the deletion date of a deleted asset
    QString marca, modelo, serie;
    qint32 empleado = 0;
    QString responsable, direccion, departamento;
    QString resguardo; // the custody number, empty when not above 0
    QString cuenta, ubicacion;
    Decimal importe; // 0 on the later rows of an asset listed more than once
    bool garantia = false;
    QDate vigencia; // invalid without warranty

    // The 17 texts of the grid's columns.
    QStringList celdas() const;
};

struct Resultado {
    bool hayRenglones = false;
    QList<Renglon> renglones;
    Decimal total;
};
// The query of the button "Generar": refuses a deleted-assets filter without its date
// ("Debe especificar la fecha de eliminacion"); says "No existen registros" when nothing
// matches. Database errors reach the caller.
Resultado Genera(const Filtros& f);

// The amount column counts each asset once: a row whose key repeats the row above shows 0;
// a row without warranty shows no validity. Returns the total.
Decimal AplicaReglasRejilla(QList<Renglon>& renglones);
// The total as the label shows it ("1,234,567.50").
QString TextoTotal(Decimal total);

// The names of the last query's filters, for the printout's heading.
struct TextosFiltro {
    QString direccion, departamento, grupo, subgrupo, usuario, descripcion, clasificacion;
};
// The printout "REPORTE  DE  ACTIVOS al ...": the normal layout (three lines an asset) or the
// deleted-assets one (one wide line), the company logo once at the top of each page, the total
// and the count of rows.
void ImprimeConsulta(const QList<Renglon>& renglones, const TextosFiltro& textos, bool eliminados, PrinterControl& p,
                     const QDate& hoy = QDate::currentDate());

// True when the company name of the headings contains the text (capitals compared).
bool EmpresaContiene(const char* texto);

} // namespace talvero::ConsultaActivos
