// The custody history of one asset (frmActivos_Historial) without its widgets: the asset by key
// or inventory number, its current holders and custody number, the holders of the earlier
// records of its chain, and the history printout. Reads only.
#pragma once

#include "assets/ficha_activo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace talvero {
class PrinterControl;
}

namespace talvero::HistorialActivos {

struct ActivoHistorial : Activos::FichaActivo {
    bool encontrado = false;
    qint32 grupo = 0, subgrupo = 0;
    QString uso; // "Personal", "Compartido", "Colectivo" as stored (the same case); else empty
    bool conjunto = false;
    qint32 piezas = 0;
};
// By key (inventario empty) or by inventory number.
ActivoHistorial CargaActivoHistorial(qint32 clave, const QString& inventario = {});

struct Titular {
    qint32 clave = 0;
    QString nombre;
};
struct TitularAnterior {
    qint32 clave = 0;
    QString nombre;
    QDateTime fecha; // when its line was closed
    qint32 resguardo = 0;
};

struct Actuales {
    bool existe = false;  // the asset is stored
    qint32 resguardo = 0; // its custody number (0 none)
    QList<Titular> titulares;
};
// The current holders (by key) and the asset's custody number.
Actuales CargaResponsablesActuales(qint32 clave);
// The holders of this asset on the earlier records of the chain of `resguardo` (every link,
// however far back), each holder once per record with the date its line was closed; lines
// still open are left out. By record, then holder.
QList<TitularAnterior> CargaResponsablesAnteriores(qint32 clave, qint32 resguardo);

// "HISTORIAL DE RESGUARDO DE ACTIVOS": the asset, its current holders (each with the current
// number) and the earlier ones.
void ImprimeHistorial(const ActivoHistorial& activo, const Actuales& actuales, const QList<TitularAnterior>& anteriores,
                      PrinterControl& impresora);

} // namespace talvero::HistorialActivos
