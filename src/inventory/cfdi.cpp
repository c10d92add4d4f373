// The CFDI reader: one pass of QXmlStreamReader over the file's bytes.
#include "inventory/cfdi.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/ui.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QXmlStreamReader>

namespace talvero::Inventario {

namespace {

const QString kCfd3 = QStringLiteral("http://www.sat.gob.mx/cfd/3");
const QString kCfd4 = QStringLiteral("http://www.sat.gob.mx/cfd/4");
const QString kTimbre = QStringLiteral("http://www.sat.gob.mx/TimbreFiscalDigital");

// Versions 3.2 and 3.3 share the first of the two namespaces, so this says only that a name
// belongs to a CFDI. Which attribute spelling applies is settled later, in comprobante().
bool esCfdi(QStringView ns)
{
    return ns == kCfd3 || ns == kCfd4;
}

// An attribute by its local name, without a namespace of its own (as the CFDI writes them).
QString atributo(const QXmlStreamAttributes& a, const char* nombre)
{
    // The name is compared with its case, so "version" and "Version" are different attributes;
    // comprobante() relies on this to tell 3.2 from the later versions. A missing attribute and a
    // blank one both come back empty.
    for (const QXmlStreamAttribute& x : a)
        if (x.namespaceUri().isEmpty() && x.name() == QLatin1String(nombre)) return x.value().toString().trimmed();
    return {};
}

// Text that is missing or is not a number gives zero, so a caller cannot tell it from a written 0.
Decimal numero(const QString& texto)
{
    const std::optional<Decimal> d = Decimal::parse(texto.trimmed());
    return d ? *d : Decimal();
}

// "2024-03-05T10:11:12": characters 1 to 4, 6 to 7 and 9 to 10.
QDate fechaDe(const QString& texto)
{
    // Shorter text gives an invalid date. A part that is not a number becomes 0, which QDate also
    // takes as invalid for a month or a day.
    if (texto.size() < 10) return {};
    return QDate(texto.mid(0, 4).toInt(), texto.mid(5, 2).toInt(), texto.mid(8, 2).toInt());
}

// The reading of one invoice: the path of the element being read, each level its namespace and
// local name, and what its elements gave.
class LectorCfdi {
public:
    // The data is filled in place through the reference, so `d` must outlive the reader.
    explicit LectorCfdi(DatosCfdi& d) : d_(d) {}

    // Call it once per start tag, with Sale() at each end tag, or the path no longer matches the
    // document. The element is added first because en() compares the path with the element itself
    // included. The match runs from the root, so a Traslado inside a concept has a longer path and
    // is passed over.
    void Entra(const QXmlStreamReader& xml)
    {
        camino_.append({xml.namespaceUri().toString(), xml.name().toString()});
        const QXmlStreamAttributes a = xml.attributes();
        if (en({"Comprobante"}))
            comprobante(a);
        else if (en({"Comprobante", "Emisor"}))
            d_.rfc = atributo(a, moderna_ ? "Rfc" : "rfc");
        else if (en({"Comprobante", "Impuestos", "Traslados", "Traslado"}))
            traslado(a);
        else if (en({"Comprobante", "Complemento", "TimbreFiscalDigital"})) {
            timbre_ = true;
            d_.uuid = atributo(a, "UUID");
        }
    }
    void Sale()
    {
        if (!camino_.isEmpty()) camino_.removeLast();
    }
    // What the invoice read was: without its voucher, not stamped, or read.
    LecturaCfdi Estado()
    {
        // To be asked after the last element. The stamp counts only inside a Comprobante, so the
        // missing voucher is tested first.
        if (!comprobante_) return LecturaCfdi::SinComprobante;
        if (!timbre_) return LecturaCfdi::NoTimbrado;
        // Left until the end because the UUID is read after the Comprobante's own attributes: one
        // ending in "4F9A1B2C" gives the folio "9A1B2C".
        if (d_.folio.isEmpty()) d_.folio = d_.uuid.right(6);
        return LecturaCfdi::Leido;
    }

private:
    struct Nivel {
        QString ns, nombre;
    };

    // True when the path is exactly `nombres`, from the root down, with each level in its proper
    // namespace: the stamp's for TimbreFiscalDigital, a CFDI one for the rest.
    bool en(std::initializer_list<const char*> nombres) const
    {
        if (camino_.size() != qsizetype(nombres.size())) return false;
        qsizetype i = 0;
        for (const char* n : nombres) {
            const Nivel& nivel = camino_.at(i++);
            if (nivel.nombre != QLatin1String(n)) return false;
            const bool deTimbre = qstrcmp(n, "TimbreFiscalDigital") == 0;
            if (deTimbre ? nivel.ns != kTimbre : !esCfdi(nivel.ns)) return false;
        }
        return true;
    }
    void comprobante(const QXmlStreamAttributes& a)
    {
        comprobante_ = true;
        // Set before the other reads, here and in the child elements, since it chooses between
        // "Fecha" and "fecha" and the like. Moneda and TipoCambio are spelled alike in both forms.
        moderna_ = !atributo(a, "Version").isEmpty();
        d_.version = moderna_ ? atributo(a, "Version") : atributo(a, "version");
        d_.fecha = fechaDe(atributo(a, moderna_ ? "Fecha" : "fecha"));
        d_.total = numero(atributo(a, moderna_ ? "Total" : "total"));
        d_.moneda = atributo(a, "Moneda");
        d_.tipoCambio = numero(atributo(a, "TipoCambio"));
        if (d_.tipoCambio <= Decimal()) d_.tipoCambio = Decimal();
        d_.folio = atributo(a, moderna_ ? "Folio" : "folio");
    }
    // VAT only: 3.3 and 4.0 name it "002" and give the rate as a fraction; 3.2 "IVA", in per cent.
    void traslado(const QXmlStreamAttributes& a)
    {
        const QString impuesto = atributo(a, moderna_ ? "Impuesto" : "impuesto");
        if (impuesto != (moderna_ ? QLatin1String("002") : QLatin1String("IVA"))) return;
        Decimal tasa = numero(atributo(a, moderna_ ? "TasaOCuota" : "tasa"));
        // Brings both forms to per cent: a TasaOCuota of 0.16 becomes 16, as a 3.2 file already
        // writes it.
        if (moderna_) tasa = tasa * Decimal(100);
        // Another rate leaves the earlier one in place: transfers of 16, 0 and 8 end as 8, while
        // 16 and 0 end as 16.
        if (tasa == Decimal(8) || tasa == Decimal(16)) d_.porIva = tasa;
    }

    DatosCfdi& d_;
    QList<Nivel> camino_;
    bool comprobante_ = false, timbre_ = false, moderna_ = false;
};

} // namespace

ResultadoCfdi LeeCfdiDeBytes(const QByteArray& bytes)
{
    // The state starts as NoEsCfdi, so each early return below is a refusal, even when `datos` is
    // already partly filled.
    ResultadoCfdi r;
    if (bytes.size() > kTamanoMaximoCfdi) return r;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(true);
    LectorCfdi lector(r.datos);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type declaration may bring entities of its own: no invoice carries one.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) return r;
        if (token == QXmlStreamReader::EndElement)
            lector.Sale();
        else if (token == QXmlStreamReader::StartElement)
            lector.Entra(xml);
    }
    // Tested before the state is asked: a file cut short may already have given its Comprobante
    // and stamp, and would otherwise pass as read.
    if (xml.hasError()) return r;
    r.estado = lector.Estado();
    return r;
}

ResultadoCfdi LeeCfdi(const QString& ruta)
{
    ResultadoCfdi r;
    QFile archivo(ruta);
    if (QFileInfo(ruta).size() > kTamanoMaximoCfdi) return r;
    if (!archivo.open(QIODevice::ReadOnly)) {
        r.estado = LecturaCfdi::NoSeAbre;
        return r;
    }
    // One byte above the limit is asked for, so a file that grew after the size check is still
    // seen as too large, without loading all of it.
    return LeeCfdiDeBytes(archivo.read(kTamanoMaximoCfdi + 1));
}

bool LeerArchivo(const QString& ruta, FacturaEntrada& fila, qint32 folioEntrada, const QString& titulo,
                 const QStringList& otrasFilas, int tipo, int empresa)
{
    const auto aviso = [&titulo](const QString& texto, int icono) {
        MsgBox(texto, icono, titulo);
        return false;
    };
    if (ruta.trimmed().isEmpty()) return aviso(QStringLiteral("Debe seleccionar un archivo."), vbInformation);
    const QFileInfo info(ruta);
    if (!info.exists() || !info.isFile()) return aviso(QStringLiteral("El archivo no existe."), vbInformation);
    // The extension is what follows the last dot, in either case: "compra.05.xml" passes.
    const int punto = int(ruta.lastIndexOf(u'.'));
    if (punto < 0 || ruta.mid(punto + 1).toUpper() != QLatin1String("XML"))
        return aviso(QStringLiteral("Debe seleccionar un archivo .XML"), vbInformation);

    const ResultadoCfdi r = LeeCfdi(ruta);
    switch (r.estado) {
    case LecturaCfdi::NoSeAbre:
        return aviso(QStringLiteral("No se puede abrir el archivo ") + ruta, vbCritical);
    case LecturaCfdi::NoEsCfdi:
        return aviso(QStringLiteral("El archivo: ") + ruta + QStringLiteral(" no es de un CFDI."), vbCritical);
    case LecturaCfdi::SinComprobante:
        return false;
    case LecturaCfdi::NoTimbrado:
        return aviso(QStringLiteral("El archivo: ") + ruta + QStringLiteral(" no esta timbrado o es incorrecto."),
                     vbCritical);
    case LecturaCfdi::Leido:
        break;
    }
    const DatosCfdi& d = r.datos;
    // The other rows of the receipt are looked at first, and the registered invoices only if none
    // matches. Nothing has been written to `fila` up to here, which keeps a refused row as it was.
    if (otrasFilas.contains(d.uuid, Qt::CaseInsensitive) || FacturaRegistrada(d.uuid, folioEntrada, tipo, empresa))
        return aviso(QStringLiteral("La factura ya esta registrada."), vbInformation);

    if (fila.factura.trimmed().isEmpty()) fila.factura = d.folio.right(6);
    if (!fila.fecha.isValid()) fila.fecha = d.fecha;
    if (!fila.vencimiento.isValid()) fila.vencimiento = d.fecha;
    if (fila.porIva.trimmed().isEmpty()) fila.porIva = d.porIva.toString();
    fila.uuid = d.uuid;
    fila.rfc = d.rfc;
    if (fila.importe.isZero()) fila.importe = d.total;
    // Without a three-letter currency the row is in pesos at 1, whatever rate the file gives; with
    // one, a rate of zero also becomes 1.
    if (d.moneda.size() != 3) {
        fila.moneda = QStringLiteral("MXN");
        fila.tipoCambio = Decimal(1);
    } else {
        fila.moneda = d.moneda;
        fila.tipoCambio = d.tipoCambio.isZero() ? Decimal(1) : d.tipoCambio;
    }
    // A directory key already chosen stays; one not found leaves the 0.
    if (fila.directorio == 0) {
        const qint32 clave = ModContabilidad::ClaveDirectorioPorRFC(d.rfc);
        if (clave > 0) fila.directorio = clave;
    }
    fila.totalCfdi = d.total;
    return true;
}

} // namespace talvero::Inventario
