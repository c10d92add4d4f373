// The physical-inventory cycle: the count of a warehouse (captured in CapInvFisico, which
// changes no stock), the differences of the captured counts against the theoretical stock
// (DiferenciasInvFisico, table INV_InventarioFisico) and their adjustment into stock
// (AjustesInvFisico), which posts physical - theoretical through the posting rule as kardex kind
// 99 and marks exactly the counts the differences read as applied. Each step that writes is one
// transaction; printing writes nothing.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// ---- The count (CapInvFisico) ------------------------------------------------------------------

inline constexpr const char* kTituloConteo = "Captura de INVENTARIO FISICO";

struct LineaConteo {
    QString producto;
    QString descripcion;
    Decimal teorica, fisica, costo;
};

struct Conteo {
    int forClave = 0;
    int folio = 0;
    QDate fecha;
    int almacen = 0;
    QString nombreAlmacen;
    QString observaciones;
    QString estatus; // '' captured, 'A' applied, 'B' cancelled
    QList<LineaConteo> lineas;
};

// A product typed on a count line: its code fitted to the company's mask, whether it exists,
// its description, and its theoretical stock and cost in the warehouse at the count date.
struct ProductoConteo {
    QString codigo;
    bool existe = false;
    QString descripcion;
    Decimal teorica, costo;
};
ProductoConteo LeeProductoConteo(const QString& tecleado, int almacen, const QDate& fecha);

// The activity-log text of a count: "Inv. Físico - Alta - Folio: " (Baja, Cambio), the folio,
// " Fecha: ", the date "dd/MMM/yyyy", " Alm: ", the warehouse, " con Renglones = ", the lines
// and " Cantidad Existecia Física: " with the whole sum of the counts.
QString TextoBitacoraConteo(int accion, const Conteo& conteo);

// The printout of a count, as it stands on the window (nothing is saved).
void ImprimeConteo(const Conteo& conteo);

// ---- The differences (DiferenciasInvFisico) ---------------------------------------------------

class DiferenciasInventario {
public:
    enum Opcion { Todos = 0, SoloCapturados = 1, NoCapturados = 2 };
    static QString Titulo() { return QStringLiteral("Direfencias de Inventario Físico"); }

    int almacen = 1;
    int opcion = Todos;
    bool numerico = false;

    // The question, the differences table rebuilt in one transaction, the listing and the log.
    // Without "Hecho" nothing was listed: the user said No, the warehouse was refused, there was
    // nothing to list, or a failure undid everything (after its message).
    enum class Resultado { Hecho, NoConfirmado, Rechazado, SinRegistros, Fallo };
    Resultado Procesar();
};

// ---- The adjustment (AjustesInvFisico) --------------------------------------------------------

class AjusteInventario {
public:
    static QString Titulo() { return QStringLiteral("Aplicación de ajustes de INVENTARIO FISICO"); }
    // Called after every row posted, with the rows done.
    std::function<void(int)> alAvanzar;
    int procesados = 0;

    enum class Resultado { Hecho, NoConfirmado, SinDiferencias, Fallo };
    Resultado Procesar();
};

// The procedures the differences call, registered by registerInventoryProcedures().
void registraProcedimientosInventarioFisico();

} // namespace talvero::Inventario
