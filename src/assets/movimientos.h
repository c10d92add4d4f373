// Movements of assets that nobody holds (frmActivo_Movimientos) and the storage list with its
// return to the warehouse (frmActivo_Bodega), without their widgets: the load of an asset that
// may move, the save of a movement and the return (one transaction each), the storage rows and
// their printout. Messages go through the Ui port in the windows' words.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace talvero {
class PrinterControl;
}

namespace talvero::MovimientosActivos {

// The places a movement writes and reads back.
inline constexpr char kAlmacen[] = "ALMACEN";
inline constexpr char kBodega[] = "BODEGA";

enum class Destino { Ninguno = -1, Almacen = 0, Bodega = 1, Otro = 2 };

// An asset shown in the movement window.
struct ActivoMovible {
    bool cargado = false;
    qint32 clave = 0;
    QString inventario, descripcion, clasificacion, ubicacion;
    bool almacenHabilitado = false; // the option "Almacén": the asset is not already there
};

// The load by key: the asset with its classification and latest place. Unknown, without a
// classification row, or with a latest place other than the warehouse: refused after
// "El activo especificado no puede ser enviado a otra ubicacion" (cargado false).
ActivoMovible CargaActivoMovible(qint32 clave);
// The key of the asset with that inventory number (any asset), 0 after the same message when
// there is none; 0 without a message for an empty number.
qint32 ClavePorInventario(const QString& inventario);

// Observations the save takes: not empty and not a text that reads as the number 0.
bool ObservacionesValidas(const QString& observaciones);

struct Movimiento {
    qint32 clave = 0;
    Destino destino = Destino::Ninguno;
    QString nuevaUbicacion;      // "Otro"
    QString observaciones;       // the reason
    QString clasificacionActual; // as the window shows it
    bool reclasifica = false;    // "Clasificacion" ticked
    qint32 clasificacion = 0;    // the new one
};

enum class CampoMovimiento { Ninguno, Clave, Clasificacion, NuevaUbicacion };
struct ResultadoMovimiento {
    bool guardado = false;
    CampoMovimiento foco = CampoMovimiento::Ninguno;
    bool marcaClasificacion = false; // the window ticks "Clasificacion"
};
// The save: key, reason and a destination (for "Otro" its place) are required ("Favor de
// completar datos..."); a usable asset going to the warehouse, or an unusable one going
// elsewhere, needs a new classification. Then one transaction: the movement, for storage its
// row, the deleted mark and the warehouse row gone, the new classification. An asset that moved
// meanwhile is refused; a failure writes nothing and says so.
ResultadoMovimiento GuardaMovimiento(const Movimiento& m);

// ---- Storage ------------------------------------------------------------------------------------

struct RenglonBodega {
    qint32 clave = 0;
    QString inventario, descripcion;
    qint32 linea = 0, sublinea = 0;
    QString tipo, marca, modelo, serie;
    QDateTime ingreso;
    QString motivo;
};
// The assets in storage, by key.
QList<RenglonBodega> CargaBodega();

enum class ResultadoRegreso { Regresado, Cancelado, Fallo };
// Sends the asset in storage back to the warehouse: a not restorable one only after the
// question (No: Cancelado). One transaction: storage row out, warehouse row in, live again,
// the movement "BODEGA" to "ALMACEN". An asset no longer in storage is refused.
ResultadoRegreso RegresaDeBodega(qint32 clave);

// "REPORTE  DE  ACTIVOS EN BODEGA" of the rows given; an empty list prints its headings and a
// total of 0. The number of rows printed.
int ImprimeBodega(const QList<RenglonBodega>& renglones, PrinterControl& impresora,
                  const QDate& hoy = QDate::currentDate());

} // namespace talvero::MovimientosActivos
