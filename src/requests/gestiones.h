// The steps narrative ("gestiones") of a request: in Spanish sentences, whether it waits for an
// authorisation or was rejected or cancelled, whether purchasing received it, which quotations
// were asked of which suppliers, whether the comparison table was made and the supplier
// answered, which purchase order was issued, and which products still wait for a quotation.
//
// One set of rules gives it in two forms: printed, one block per request, by the steps report
// window (SImpGestiones); and as text, for the balloon of the "Ver GESTIONES" button of the
// sub-directorate, directorate and purchasing lists. Producer says which: the differences
// (headings, masks, totals, the consolidation followed) are in gestiones.cpp, one table.
//
// The narrative reads the request, quotation and purchase-order tables through a Fuente, which
// runs the queries of one request as it is told, or (for a report) reads everything of the
// selected requests in a handful of statements beforehand.
#pragma once

#include "core/platform/printmask.h"
#include "core/base/decimal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

namespace talvero {
class PrinterControl;
namespace db {
class Connection;
class Recordset;
} // namespace db
} // namespace talvero

namespace talvero::Gestiones {

enum class Productor { Reporte, SubDireccion, Direccion, Compras };

// The printed form's two options ("Incluir detalle de COTIZACIONES (Productos)", "Incluir
// productos PENDIENTES de COTIZAR"); the lists always include both.
struct Opciones {
    bool detalleCotizaciones = true;
    bool pendientes = true;
};

// ---- What the narrative reads ------------------------------------------------------------------

struct LineaSolicitud {
    QString codigo;
    QString descripcion;
    Decimal cantidad, precio, importe, impuesto, total;
    QString estatus;
};

struct Solicitud {
    qint32 folio = 0;
    QDateTime horaElab;
    QString recibio;
    int situacion = 0;
    QDateTime fechaSituac;
    int tipo = 0;
    qint32 consecCompras = 0;
    qint32 folioOrden = 0;
    bool concentrado = false;
    qint32 folioConcentra = 0;
    qint32 proveedor = 0;
    QList<LineaSolicitud> lineas;
};

// One line of a supplier's quotation with its header's columns.
struct RenglonCotizacion {
    int grupo = 0, numero = 0;
    qint32 proveedor = 0;
    QDateTime horaElab;
    bool senCuadro = false;
    QVariant fechaCuadro;
    QDateTime horaCuadro;
    QString elabCuadro;
    QVariant fechaCot;
    QDateTime horaCot;
    QString cotizo;
    qint32 folioOrden = 0;
    QString codigo, descripcion;
    Decimal cantidad, precio, importe, impuesto, total;
};

struct Orden {
    QDateTime horaElab;
    int tipo = 0;
    int entregarEn = 0;
};

class Fuente {
public:
    explicit Fuente(db::Connection& cnn);

    // Reads, in a few statements, everything the narratives of the requests that a condition on
    // COM_SolicMaterialC selects will ask for. `seleccion` holds those requests' headers.
    void Precarga(const QString& condicion, const QVariantList& valores, const db::Recordset& seleccion);

    // The request with its lines (by line number); nullopt when it has no line.
    std::optional<Solicitud> LeeSolicitud(qint32 folio);
    // The quotation lines of a purchasing number, by group, number and line.
    QList<RenglonCotizacion> Cotizaciones(qint32 consecCompras);
    std::optional<Orden> OrdenCompra(qint32 folio);
    // The supplier's name, or "** EL PROVEEDOR NO ESTA DADO DE ALTA ** = " and the key.
    QString NombreProveedor(qint32 clave);
    // When the request was made (the heading of its printed block, lines or not).
    QDateTime HoraElaboracion(qint32 folio);

private:
    void leeSolicitudes(const QString& condicion, const QVariantList& valores);
    void leeCotizaciones(const QString& condicion, const QVariantList& valores);
    void leeOrdenes(const QString& condicion, const QVariantList& valores);

    db::Connection& cnn_;
    QHash<qint32, Solicitud> solicitudes_;
    QSet<qint32> solicitudesLeidas_;
    QHash<qint32, QList<RenglonCotizacion>> cotizaciones_;
    QSet<qint32> consecutivosLeidos_;
    QHash<qint32, Orden> ordenes_;
    QSet<qint32> ordenesLeidas_;
    QHash<qint32, QString> proveedores_;
    QHash<qint32, QDateTime> horasElab_;
};

// ---- Where it goes -----------------------------------------------------------------------------

class Salida {
public:
    virtual ~Salida() = default;
    virtual void Linea(const QString& texto) = 0;
    virtual void Blanco() = 0;
    virtual void Mascara(const QString& mascara, const PrintValues& valores) = 0;
    virtual void Negrita(bool activa) = 0;
};

// The balloon's text: lines ended by CR LF, a blank line empty, a masked line through
// GLOBALES::PrintUSING in its mode 0 (blanks widened for the balloon's proportional type).
class SalidaTexto : public Salida {
public:
    void Linea(const QString& texto) override;
    void Blanco() override;
    void Mascara(const QString& mascara, const PrintValues& valores) override;
    void Negrita(bool) override {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// The print job: text lines, skipped lines, masked lines and bold on the printing control.
class SalidaImpresion : public Salida {
public:
    explicit SalidaImpresion(PrinterControl& impresora) : impresora_(impresora) {}
    void Linea(const QString& texto) override;
    void Blanco() override;
    void Mascara(const QString& mascara, const PrintValues& valores) override;
    void Negrita(bool activa) override;

private:
    PrinterControl& impresora_;
};

// ---- The narrative -----------------------------------------------------------------------------

struct Resultado {
    bool hayLineas = false; // the request has lines (otherwise the narrative ended at once)
    bool amplio = false;    // quotations were listed, or an assigned request's lines: a larger balloon
};

// The narrative of request `folio`. `hoy` is the date the waiting days count to.
Resultado Narra(qint32 folio, Productor productor, const Opciones& opciones, Fuente& fuente, Salida& salida,
                const QDate& hoy);

// The lists' balloon text of a request (the lists' producers).
QString TextoGestiones(qint32 folio, Productor productor, Fuente& fuente, const QDate& hoy, bool* amplio = nullptr);

} // namespace talvero::Gestiones
