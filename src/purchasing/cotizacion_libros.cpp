// The quotation requests as workbooks: the printed page's content laid into the cells of one
// sheet per supplier, for suppliers who answer by filling the workbook in.
#include "purchasing/cotizacion_solicitudes.h"

#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_archivos.h"
#include "core/sesion/session.h"

#include <QDir>

namespace talvero::SolicitudesCotizacion {

using namespace Cotizaciones;
using namespace ModAppExcel;

namespace {

// A text of the data (a description, a name) always stays a text: one that begins with "="
// would otherwise be read as a formula.
void texto(ExcelApp& x, const QString& celda, const QString& valor, float tamano = 9, bool negrita = false)
{
    TextoCelda(x, celda, valor.startsWith(u'=') ? u'\'' + valor : valor, tamano, negrita, false, xl::None);
}

// The column is a single letter, so this reaches A to Z and no further.
QString celda(char columna, int renglon)
{
    return QLatin1Char(columna) + QString::number(renglon);
}

} // namespace

// Rows are fixed down to the headings in row 14; below that they count from l, the last product
// row, and then from m, the last row of the answer block. A row added in between has to shift
// these two, or later blocks overwrite it. The workbook stays open in x, and saving it is up to
// the caller.
void LlenaLibro(ExcelApp& x, const Generacion& g, qint32 numero, qint32 proveedor, const QString& especificaciones)
{
    const Solicitud& s = g.solicitud;
    x.WorkbooksAdd();
    x.DisplayGridlines(false);
    const std::pair<const char*, double> anchos[] = {{"A:A", 16}, {"B:B", 36}, {"C:C", 10}, {"D:D", 11},
                                                     {"E:E", 11}, {"F:F", 9},  {"G:G", 11}, {"H:H", 11}};
    for (const auto& [columna, ancho] : anchos)
        AnchoColumna(x, QString::fromLatin1(columna), ancho);

    // The text goes into the first cell of the range merged next, since a merged range shows its
    // upper-left cell.
    texto(x, QStringLiteral("A1"), DBINSGRAL.CIANOM, 11, true);
    CombinaCeldas(x, QStringLiteral("A1:H1"), xl::Center, xl::Center);
    texto(x, QStringLiteral("A2"), QStringLiteral("SOLICITUD DE COTIZACION"), 10, true);
    CombinaCeldas(x, QStringLiteral("A2:H2"), xl::Center, xl::Center);
    texto(x, QStringLiteral("F3"), FechaHoraReporte(g.ahora));
    CombinaCeldas(x, QStringLiteral("F3:G3"), xl::Center, xl::Center);
    texto(x, QStringLiteral("A4"), QStringLiteral("Cotización No."));
    texto(x, QStringLiteral("B4"), QString::number(s.consecutivoCompras));
    texto(x, QStringLiteral("C4"), QString::number(s.grupo));
    texto(x, QStringLiteral("D4"), QString::number(numero));
    texto(x, QStringLiteral("F4"), QStringLiteral("Tipo:"));
    texto(x, QStringLiteral("G4"), s.urgente() ? QStringLiteral("URGENTE.") : QStringLiteral("ORDINARIA."));
    // An unregistered supplier does not stop the sheet: existe is not consulted and the four
    // address cells get empty texts.
    const DatosProveedor p = LeeProveedor(proveedor);
    texto(x, QStringLiteral("A6"), p.nombre);
    texto(x, QStringLiteral("A7"), p.domicilio);
    texto(x, QStringLiteral("A8"), p.ciudad);
    texto(x, QStringLiteral("A9"), p.telefonos);
    texto(x, QStringLiteral("A11"), QStringLiteral("EL DEPARTAMENTO DE COMPRAS SOLICITA DE LA MANERA MAS ATENTA"));
    texto(x, QStringLiteral("A12"), QStringLiteral("LA COTIZACION DE LOS SIGUIENTES PRODUCTOS:"));
    const char* titulos[] = {"P R O D U C T O", "CANTIDAD", "UNID.", "MARCA", "T.ENTREGA", "P.UNITARIO", "IMPORTE"};
    // The seven titles run from B14 (i = 0) to H14 (i = 6); column A carries the product code
    // without a title.
    for (int i = 0; i < 7; ++i)
        texto(x, celda(char('B' + i), 14), QString::fromUtf8(titulos[i]));
    BordeLado(x, QStringLiteral("A14:H14"), xl::Continuous, xl::Thin, xl::EdgeBottom);

    // l is the last row in use and moves before each write: the first product lands in row 15,
    // three selected products leave l at 17, and none leaves it at 14.
    int l = 14;
    for (const Renglon& r : s.renglones) {
        // Skipping before l moves keeps unselected products from leaving gaps.
        if (!r.seleccionado()) continue;
        ++l;
        // Only A to E are filled; F, G and H, for delivery time, unit price and amount, stay empty
        // for the supplier.
        texto(x, celda('A', l), r.codigo.trimmed());
        texto(x, celda('B', l), r.descripcion);
        // The quantity is read as a number first, so a stored "1,234.50" loses its comma here and
        // gets its grouping from the cell's format.
        texto(x, celda('C', l), ValorCelda(r.cantidad).toString());
        FormatoNumero(x, celda('C', l), QStringLiteral("#,###,##0.00"));
        texto(x, celda('D', l), r.unidad.trimmed());
        texto(x, celda('E', l), r.marca.trimmed());
    }

    texto(x, celda('A', l + 2), QStringLiteral("ESPECIFICACIONES:"));
    // The specifications take 110 characters beside their label and positions 111 to 240 on the
    // next row, the same cut as on the printed page; anything beyond is not shown.
    texto(x, celda('B', l + 2), especificaciones.left(110));
    texto(x, celda('A', l + 3), Medio(especificaciones, 111, 130));
    texto(x, celda('G', l + 3), QStringLiteral("SUBTOTAL :"));
    texto(x, celda('G', l + 4), QStringLiteral("I.V.A.   :"));
    texto(x, celda('G', l + 5), QStringLiteral("T O T A L:"));
    texto(x, celda('A', l + 6), QStringLiteral("Cotizó (Nombre y Firma)  :"));
    texto(x, celda('E', l + 6), QStringLiteral("Tipo Moneda:"));
    texto(x, celda('A', l + 7), QStringLiteral("Forma de Pago:"));
    texto(x, celda('E', l + 7), QStringLiteral("Fecha y Hora de Cotización:"));
    const bool velasmo = EmpresaEs(kZorumasDeVelasmo);
    if (velasmo) texto(x, celda('A', l + 8), QStringLiteral("Vigencia de la cotización:"));
    // The validity row shifts everything below by one: with l at 17, m is 25 when that row is
    // present and 24 otherwise. The two rows after OBSERVACIONES, m + 2 and m + 3, stay free for
    // writing.
    const int m = velasmo ? l + 8 : l + 7;
    texto(x, celda('A', m + 1), QStringLiteral("OBSERVACIONES:"));
    texto(x, celda('A', m + 4),
          QStringLiteral("LAS PROPUESTAS QUE NO CONTEMPLEN ALGUN REQUISITO SOLICITADO, NO SE TOMARAN EN CUENTA PARA "
                         "LA PRESENTE COMPRA."));
    // The standard closing ends at m + 8, so m + 10 leaves one empty row before the signature.
    int siguiente = m + 10;
    if (!velasmo) {
        texto(x, celda('A', m + 5), QStringLiteral("AGRADECEMOS SU ATENCION"));
        texto(x, celda('A', m + 6),
              QStringLiteral("SI LA COTIZACION SE ELABORA EN HOJA PROPIA MEMBRETADA FAVOR DE RESPONDER O COMPLETAR "
                             "LA INFORMACION REQUERIDA EN ESTA SOLICITUD."));
        texto(x, celda('A', m + 7), QStringLiteral("SU COTIZACION LA PUEDE HACER LLEGAR A ESTA OFICINA:"));
        texto(x, celda('A', m + 8), DomicilioEmpresa());
    } else {
        // The ten lines of the footer file in the closing rows' place, with the same gap after them.
        const QStringList pie = PieDePagina();
        for (int i = 0; i < pie.size(); ++i)
            texto(x, celda('A', m + 5 + i), pie.at(i));
        // PieDePagina gives ten lines, which fill m + 5 to m + 14; the signature then starts at m
        // + 16, after one empty row.
        siguiente = m + 5 + int(pie.size()) + 1;
    }
    texto(x, celda('A', siguiente), QStringLiteral("ATENTAMENTE:   DEPARTAMENTO DE COMPRAS."));
    texto(x, celda('A', siguiente + 1), QStringLiteral("ELABORO: ") + s.recibio);

    ConfiguraPagina(x, true, false, xl::Portrait, xl::PaperLetter, 1, 1, QString());
    x.RangeSelect(QStringLiteral("A1"));
}

// Workbooks are saved one by one, so a false return leaves those of the earlier suppliers on disk.
// Without numbered suppliers nothing is written and the result is true.
bool GenerarArchivos(const Generacion& g, const QString& especificaciones)
{
    const QString carpeta = gDirectorioPrograma + kCarpetaLibros + u'/';
    for (const auto& [numero, proveedor] : ProveedoresNumerados(g)) {
        // Made inside the loop, so each supplier gets an Excel object and a workbook of its own.
        ExcelApp libro;
        LlenaLibro(libro, g, numero, proveedor, especificaciones);
        const LlaveCotizacion llave{g.solicitud.consecutivoCompras, g.solicitud.grupo, numero};
        // Key 120, 2, 3 gives "Cotizacion No. 120-2-3.xls"; the supplier's number within the group
        // keeps the names of one run apart.
        const QString archivo = carpeta + QStringLiteral("Cotizacion No. ") + llave.texto() + QStringLiteral(".xls");
        if (!QDir(carpeta).exists()) {
            // A folder that cannot be made has been reported; the run ends there.
            GLOBALES::CreaRuta(GLOBALES::RutaDeArchivo(archivo, QStringLiteral("/")));
            if (!QDir(carpeta).exists()) return false;
        }
        // The writer refuses a file it cannot write and says so; the run ends there too.
        if (!libro.SaveAs(archivo)) return false;
        // Shown only after a successful save, so a workbook that could not be written is not
        // presented to the user.
        libro.Visible(true);
    }
    return true;
}

} // namespace talvero::SolicitudesCotizacion
