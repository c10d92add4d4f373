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

bool esCfdi(QStringView ns)
{
    return ns == kCfd3 || ns == kCfd4;
}

// An attribute by its local name, without a namespace of its own (as the CFDI writes them).
QString atributo(const QXmlStreamAttributes& a, const char* nombre)
{
    for (const QXmlStreamAttribute& x : a)
        if (x.namespaceUri().isEmpty() && x.name() == QLatin1String(nombre)) return x.value().toString().trimmed();
    return {};
}

Decimal numero(const QString& texto)
{
    const std::optional<Decimal> d = Decimal::parse(texto.trimmed());
    return d ? *d : Decimal();
}

// "2024-03-05T10:11:12": characters 1 to 4, 6 to 7 and 9 to 10.
QDate fechaDe(const QString& texto)
{
    if (texto.size() < 10) return {};
    return QDate(texto.mid(0, 4).toInt(), texto.mid(5, 2).toInt(), texto.mid(8, 2).toInt());
}

} // namespace

ResultadoCfdi LeeCfdiDeBytes(const QByteArray& bytes)
{
    ResultadoCfdi r;
    if (bytes.size() > kTamanoMaximoCfdi) return r;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(true);

    // The path of the element being read, each level its namespace and local name.
    struct Nivel {
        QString ns, nombre;
    };
    QList<Nivel> camino;
    bool comprobante = false, timbre = false, moderna = false;
    DatosCfdi& d = r.datos;
    const auto en = [&camino](std::initializer_list<const char*> nombres) {
        if (camino.size() != qsizetype(nombres.size())) return false;
        qsizetype i = 0;
        for (const char* n : nombres) {
            const Nivel& nivel = camino.at(i++);
            if (nivel.nombre != QLatin1String(n)) return false;
            const bool deTimbre = qstrcmp(n, "TimbreFiscalDigital") == 0;
            if (deTimbre ? nivel.ns != kTimbre : !esCfdi(nivel.ns)) return false;
        }
        return true;
    };

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type declaration may bring entities of its own: no invoice carries one.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) return r;
        if (token == QXmlStreamReader::EndElement) {
            if (!camino.isEmpty()) camino.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        camino.append({xml.namespaceUri().toString(), xml.name().toString()});
        const QXmlStreamAttributes a = xml.attributes();
        if (en({"Comprobante"})) {
            comprobante = true;
            moderna = !atributo(a, "Version").isEmpty();
            d.version = moderna ? atributo(a, "Version") : atributo(a, "version");
            d.fecha = fechaDe(atributo(a, moderna ? "Fecha" : "fecha"));
            d.total = numero(atributo(a, moderna ? "Total" : "total"));
            d.moneda = atributo(a, "Moneda");
            d.tipoCambio = numero(atributo(a, "TipoCambio"));
            if (d.tipoCambio <= Decimal()) d.tipoCambio = Decimal();
            d.folio = atributo(a, moderna ? "Folio" : "folio");
        } else if (en({"Comprobante", "Emisor"})) {
            d.rfc = atributo(a, moderna ? "Rfc" : "rfc");
        } else if (en({"Comprobante", "Impuestos", "Traslados", "Traslado"})) {
            // VAT only: 3.3 and 4.0 name it "002" and give the rate as a fraction; 3.2 "IVA", in per cent.
            const QString impuesto = atributo(a, moderna ? "Impuesto" : "impuesto");
            if (impuesto != (moderna ? QLatin1String("002") : QLatin1String("IVA"))) continue;
            Decimal tasa = numero(atributo(a, moderna ? "TasaOCuota" : "tasa"));
            if (moderna) tasa = tasa * Decimal(100);
            if (tasa == Decimal(8) || tasa == Decimal(16)) d.porIva = tasa;
        } else if (en({"Comprobante", "Complemento", "TimbreFiscalDigital"})) {
            timbre = true;
            d.uuid = atributo(a, "UUID");
        }
    }
    if (xml.hasError()) return r;
    if (!comprobante) {
        r.estado = LecturaCfdi::SinComprobante;
        return r;
    }
    if (!timbre) {
        r.estado = LecturaCfdi::NoTimbrado;
        return r;
    }
    if (d.folio.isEmpty()) d.folio = d.uuid.right(6);
    r.estado = LecturaCfdi::Leido;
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
    if (otrasFilas.contains(d.uuid, Qt::CaseInsensitive) || FacturaRegistrada(d.uuid, folioEntrada, tipo, empresa))
        return aviso(QStringLiteral("La factura ya esta registrada."), vbInformation);

    if (fila.factura.trimmed().isEmpty()) fila.factura = d.folio.right(6);
    if (!fila.fecha.isValid()) fila.fecha = d.fecha;
    if (!fila.vencimiento.isValid()) fila.vencimiento = d.fecha;
    if (fila.porIva.trimmed().isEmpty()) fila.porIva = d.porIva.toString();
    fila.uuid = d.uuid;
    fila.rfc = d.rfc;
    if (fila.importe.isZero()) fila.importe = d.total;
    if (d.moneda.size() != 3) {
        fila.moneda = QStringLiteral("MXN");
        fila.tipoCambio = Decimal(1);
    } else {
        fila.moneda = d.moneda;
        fila.tipoCambio = d.tipoCambio.isZero() ? Decimal(1) : d.tipoCambio;
    }
    if (fila.directorio == 0) {
        const qint32 clave = ModContabilidad::ClaveDirectorioPorRFC(d.rfc);
        if (clave > 0) fila.directorio = clave;
    }
    fila.totalCfdi = d.total;
    return true;
}

} // namespace talvero::Inventario
