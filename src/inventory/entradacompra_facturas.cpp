// The receipt's invoices: the row checks of the invoice frame, and the archive where their files
// are kept, by year, month and budget chapter of the order.
#include "inventory/entradacompra_datos.h"

#include "core/base/suma.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Inventario {

// The text fields are trimmed, so blanks count as missing, while a porIva of "0" counts as given.
// Only with conArchivos true must both the XML and the PDF be there; with it false a row passes
// without them.
bool FacturaCompleta(const FacturaEntrada& f, bool conArchivos)
{
    if (f.factura.trimmed().isEmpty() || !f.fecha.isValid() || !f.vencimiento.isValid() || f.porIva.trimmed().isEmpty())
        return false;
    // Any amount above zero: an invoice of a few cents is an invoice (rounded to a whole number
    // it would read as none).
    if (f.importe <= Decimal() || f.directorio == 0) return false;
    return !conArchivos || (f.xml && f.pdf);
}

LocalizarCampos BusquedaDirectorio()
{
    LocalizarCampos l = CamposBusqueda(QStringLiteral("Directorio Proveedores"), QStringLiteral("Directorio"),
                                       QStringLiteral("DIR_CVE"), QStringLiteral("DIR_NOM"), 10);
    l.BDConta = 1;
    // Only the first character of the setting decides: a leading "1" gives 1, anything else, an
    // empty setting included, gives 0.
    l.TipoBD = Parametros.EMP_DBaseContableCta.startsWith(u'1') ? 1 : 0;
    // Key 0 is kept out of the list because FacturaCompleta reads a directorio of 0 as none
    // chosen.
    l.FldFiltro = QStringLiteral("DIR_CVE <> 0");
    return l;
}

QString EligeXmlFactura(const QString& actual)
{
    return ui().openFileName(QStringLiteral("Seleccione el XML de la factura"), actual,
                             QStringLiteral("Archivos XML (*.XML)|*.XML;*.xml|Todos los archivos (*.*)|*"));
}

QString EligePdfFactura(const QString& actual)
{
    return ui().openFileName(QStringLiteral("Seleccione el PDF de la factura"), actual,
                             QStringLiteral("Archivos PDF (*.PDF)|*.PDF;*.pdf|Todos los archivos (*.*)|*"));
}

// Compares the row only with those before it, so of two equal rows the later one is reported: with
// rows 0 and 2 equal, index 2 gives true and index 0 false. Number, porIva and directory key must
// all match; an index outside the list gives false.
bool FacturaRepetida(const QList<FacturaEntrada>& facturas, int indice)
{
    if (facturas.size() <= 1 || indice <= 0 || indice >= facturas.size()) return false;
    const FacturaEntrada& f = facturas.at(indice);
    for (int i = 0; i < indice; ++i) {
        const FacturaEntrada& otra = facturas.at(i);
        if (otra.factura.trimmed() == f.factura.trimmed() && otra.porIva.trimmed() == f.porIva.trimmed() &&
            otra.directorio == f.directorio)
            return true;
    }
    return false;
}

Decimal TotalFacturas(const QList<FacturaEntrada>& facturas)
{
    return Suma(facturas, &FacturaEntrada::importe);
}

// The document's own rows are left out, so saving it again does not find itself. Company, kind and
// folio must all match for that: the same folio under another kind still counts. A negative
// empresa stands for gEmpClave, while 0 is used as given.
bool FacturaRegistrada(const QString& uuid, qint32 folioPropio, int tipo, int empresa)
{
    if (uuid.trimmed().isEmpty()) return false;
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_UUID = ? AND "
                                                   "CXP_Estatus <> 'B' AND NOT (EMP_Clave = ? AND CXP_Tipo = ? AND "
                                                   "CXP_Folio = ?)"),
                                    {uuid.trimmed(), empresa < 0 ? gEmpClave : empresa, tipo, folioPropio});
    return !rs.eof() && rs.value(0).toLongLong() > 0;
}

// ---- The archive ----------------------------------------------------------------------------------

QString CapituloOrden(qint32 orden)
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MIN(SUBSTR(SMSD_Cuenta, 11, 1)) AS Capitulo, COUNT(*) FROM COM_OrdenCOMPRAD WHERE "
                       "SMSC_FolioORC = ?"),
        {orden});
    // An aggregate without GROUP BY answers one row even for an order without lines, so the count
    // tells that case and "Error" becomes the chapter in the folder's name.
    if (rs.eof() || rs.value(1).toLongLong() == 0) return QStringLiteral("Error");
    const Decimal digito = rGenerales::ValDecimal(MenuModulo::NzTexto(rs.value(0)));
    // MIN keeps the lowest digit when the lines differ: digits 2 and 5 give 2, and so chapter
    // "2000".
    return (digito * Decimal(1000)).toString();
}

QString CarpetaFacturas(const QDate& fecha, qint32 orden)
{
    return CarpetaFacturas(fecha, CapituloOrden(orden));
}

// The result begins and ends with a backslash, so a file name can be appended directly. March 2024
// with chapter "2000" starts with "\2024\03 " and ends with "\Cap 2000\".
QString CarpetaFacturas(const QDate& fecha, const QString& capitulo)
{
    return QStringLiteral("\\%1\\%2 %3\\Cap %4\\")
        .arg(fecha.year())
        .arg(fecha.month(), 2, 10, QChar(u'0'))
        .arg(rGenerales::Mes2Letra(fecha.month(), 2), capitulo);
}

QString NombreFactura(qint32 folio, int numero, const QString& prefijo)
{
    // Folio 123 and number 4 give the prefix followed by "00000123_004", without extension. Longer
    // numbers widen the name and are not cut.
    return prefijo + QStringLiteral("%1_%2").arg(folio, 8, 10, QChar(u'0')).arg(numero, 3, 10, QChar(u'0'));
}

QString RutaEnDisco(const QString& raiz, const QString& relativa)
{
    // The company keeps its archive under its own folder; without one, under the program's.
    QString base = raiz.trimmed().isEmpty() ? gRutaApp : raiz.trimmed();
    base.replace(u'\\', u'/');
    // Trailing slashes go because resto brings its own: "D:\Archivo\" and "\2024\a.xml" join as
    // "D:/Archivo/2024/a.xml". The size test keeps a lone "/" from becoming empty.
    while (base.endsWith(u'/') && base.size() > 1)
        base.chop(1);
    QString resto = relativa;
    resto.replace(u'\\', u'/');
    if (!resto.startsWith(u'/')) resto.prepend(u'/');
    return base + resto;
}

} // namespace talvero::Inventario
