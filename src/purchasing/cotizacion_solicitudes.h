// The quotation requests of a material and service request (the window SGenSolCOT): the
// request's load and checks, the new group, the rows to quote, and the generation that saves
// one quotation request per supplier into the group, marks the request rows sent, prints one
// page per supplier and, when asked, writes one workbook per supplier.
//
// The whole group, its lines and the '*' marks of the request rows are one transaction, and the
// pages print only after it committed: a failed save writes and prints nothing, so no supplier
// receives a request that does not exist. A group taken meanwhile by another workstation moves
// to the next free one and the user is told.
#pragma once

#include "purchasing/cotizacion_comun.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>

namespace talvero {
class ExcelApp;
}

namespace talvero::SolicitudesCotizacion {

// One row of the window's grid, its columns by name.
struct Renglon {
    QString codigo;                        // 0 product code
    QString descripcion;                   // 1 the request row's description
    QString cotizar = QStringLiteral("1"); // 2 "1" marked (as loaded), "-1" marked again, "0" not
    QString cantidad;                      // 3 quantity to quote, as shown
    QString unidad;                        // 4 unit (8 characters)
    QString marca;                         // 5 brand
    QString subcuentas;                    // 6 sub-account "*" sub-sub-account "#" sub-sub-sub-account
    QString tiempoEntrega;                 // 7 delivery time, empty
    QString cantidadSolicitada;            // 8 the requested quantity, the limit of column 3
    QString cuenta;                        // 15
    QString centroCostos;                  // 16
    QString partida;                       // 17
    // Sent to quotation: the flag reads 1 or -1 and the quantity is above 0.
    bool seleccionado() const;
};

// The request the window works on.
struct Solicitud {
    qint32 folio = 0;
    qint32 consecutivoCompras = 0;
    qint32 grupo = 0;      // the group proposed
    qint16 tipo = 1;       // SMSC_Tipo1SolMA; "Urgente" for any type but 1
    QString recibio;       // the purchasing person who received it (author of the pages)
    QString observaciones; // the request's observations
    QList<Renglon> renglones;
    qint32 proveedorContrato = 0; // the supplier of a contract that covers the request
    QString nombreProveedorContrato;
    bool urgente() const { return tipo != 1; }
};

enum class Carga { Cargada, NoExiste, SinConsecutivo, TipoDirecto, NoAutorizada };

// The request of a folio: it must exist, carry a purchasing number, be neither a contract nor an
// assigned request, and be authorised by its directorate. A refusal shows its message (the
// window then empties the folio box); a request that passes gets its new group and its rows.
Carga CargaSolicitud(qint32 folio, Solicitud& solicitud);
// The next group of a purchasing number: its highest group plus 1, or 1.
qint32 GrupoNuevo(qint32 consecutivoCompras);
// Every row of the request, marked with its requested quantity, and a contract's supplier.
// Without rows it says the request does not exist.
void CargaRenglones(Solicitud& solicitud);
// The name of a registered supplier (nullopt for an unknown key).
std::optional<QString> NombreProveedor(qint32 clave);

// The three sub-accounts of grid column 6 (Null: not found; the line then stores 0).
struct Subcuentas {
    QVariant subCta, sSubCta, ssSubCta;
};
Subcuentas SeparaSubcuentas(const QString& texto);

// One generation run: the request, the group shown, the six supplier boxes (keys as typed, 0
// empty) and the moment of the run.
struct Generacion {
    Solicitud solicitud;
    std::array<qint32, 6> proveedores{};
    QDateTime ahora;
};

struct Resultado {
    bool guardado = false;
    qint32 grupo = 0; // the group written (another one when the proposed was taken)
    QList<Cotizaciones::LlaveCotizacion> cotizaciones;
    QString especificaciones; // the text printed under "ESPECIFICACIONES:"
};

// The numbered suppliers of a run: boxes with a key above 0, numbered 1, 2, 3 in box order.
QList<std::pair<qint32, qint32>> ProveedoresNumerados(const Generacion& g); // (number, key)

// The specifications text: the request's observations for ZORUMAS DE VELASMO, otherwise asked.
QString PideEspecificaciones(const Solicitud& solicitud);
// Saves the group (one transaction, see above) and prints the pages. The group written goes
// back into the run's request.
Resultado GeneraSolicitudes(Generacion& g, const QString& especificaciones);
// The pages of a saved group, one per supplier, in one print job.
void ImprimeSolicitudes(const Generacion& g, const QString& especificaciones);
// One workbook per supplier of the group written, "Cotizacion No. c-g-n.xlsx" in the folder
// "Solicitudes de Cotizacion" of the program folder, each opened in the desktop's spreadsheet
// program once saved. A folder or file that cannot be written says so and ends the run.
bool GenerarArchivos(const Generacion& g, const QString& especificaciones);
// The sheet of one supplier's workbook (quotation number, supplier key), before it is saved.
void LlenaLibro(ExcelApp& libro, const Generacion& g, qint32 numero, qint32 proveedor, const QString& especificaciones);
inline const QString kCarpetaLibros = QStringLiteral("Solicitudes de Cotizacion");

} // namespace talvero::SolicitudesCotizacion
