// Rendering of the printing control's pages with QPainter.
#include "core/platform/ui/printrender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <cstdio>

namespace talvero::printrender {

namespace {

constexpr double kCmPorPulgada = 2.54;
// The glyphs may be squeezed across to fit their pitch, but not beyond this ratio: narrower
// pitches take a smaller type instead, so condensed letters stay readable.
constexpr double kCompresionMaxima = 0.62;

// Fonts of one drawing, by boldness and pixel size, with the advance of one character.
class Tipos {
public:
    struct Tipo {
        QFont font;
        double advance = 0; // pixels per character as Qt lays the text out
        double ascent = 0, descent = 0;
    };

    // The returned reference points into the cache, and a later call that adds an entry may move
    // it, so use it before asking for another type.
    const Tipo& tipo(bool negrita, double pixeles)
    {
        // Bit 0 holds the boldness and the bits above it the size in sixteenths of a pixel: bold
        // at 10 px gives (160 << 1) | 1 = 321.
        const int clave = (negrita ? 1 : 0) | (qRound(pixeles * 16) << 1);
        auto it = cache_.find(clave);
        if (it != cache_.end()) return *it;
        Tipo t;
        t.font = QFont(QStringLiteral("DejaVu Sans Mono"));
        t.font.setStyleHint(QFont::Monospace);
        t.font.setFixedPitch(true);
        t.font.setKerning(false);
        t.font.setHintingPreference(QFont::PreferNoHinting);
        t.font.setBold(negrita);
        // Qt takes whole pixels, at least 1, so 10.1 and 10.2 both get a 10 px font. dibujaTramo's
        // horizontal scaling makes up the difference in width.
        t.font.setPixelSize(std::max(1, qRound(pixeles)));
        const QFontMetricsF fm(t.font);
        // Measuring a run of 100 letters averages out any rounding in the advance of a single one.
        t.advance = fm.horizontalAdvance(QString(100, u'M')) / 100.0;
        t.ascent = fm.ascent();
        t.descent = fm.descent();
        return *cache_.insert(clave, t);
    }

private:
    QHash<int, Tipo> cache_;
};

// Characters per inch of a line's normal type: its own (a heading with a size) or the page's.
double letrasPorPulgada(const PrintLine& line, double cpiPagina)
{
    return line.charsPerInch > 0 ? line.charsPerInch : cpiPagina;
}

// Width of a line in inches: each character advances by the inverse of its pitch.
double anchoLinea(const PrintLine& line, double cpiPagina)
{
    const double cpi = letrasPorPulgada(line, cpiPagina);
    double ancho = 0;
    // At 10 characters per inch, 80 characters of factor 1 take 8 inches; a factor of 2 would
    // halve that.
    for (const PrintSpan& span : line.spans())
        ancho += span.length / (cpi * printgeom::pitchFactor(span.format));
    return ancho;
}

// Draws one run in a box whose top-left corner is (x, y) and whose height is alto. Each character
// takes exactly avance pixels whatever the font's own advance, so runs placed one after another
// keep their columns.
void dibujaTramo(QPainter& p, Tipos& tipos, const QString& texto, PrintFormat formato, double x, double y, double alto,
                 double avance)
{
    // The type's height follows the line's, unless the pitch would squeeze the letters more
    // than a condensed type does.
    const double ratio = tipos.tipo(false, 100).advance / 100.0; // advance per pixel of type size
    // With a ratio of 0.6 and a 16 px line, an advance of 9.6 allows 25.8 px, so the height
    // decides: 12.8 px. An advance of 4 allows only 10.75 px, and the type shrinks to that.
    const double pixeles = std::min(alto * 0.80, avance / (ratio * kCompresionMaxima));
    const Tipos::Tipo& t = tipos.tipo(formato.bold, pixeles);
    // Centres the type in the line: with alto 16, ascent 12 and descent 3 the baseline falls at y
    // + 12.5, leaving half a pixel above and below.
    const double base = y + (alto + t.ascent - t.descent) / 2;
    const double escala = avance / t.advance;

    p.save();
    p.setFont(t.font);
    // Moving the origin before scaling keeps x itself unscaled; only the glyphs are stretched or
    // squeezed.
    p.translate(x, base);
    p.scale(escala, 1);
    p.drawText(QPointF(0, 0), texto);
    p.restore();
    // Drawn after the restore, in unscaled coordinates, so it spans the whole run, blanks
    // included, and is at least one pixel thick.
    if (formato.underline) {
        const double grosor = std::max(1.0, alto / 20);
        p.fillRect(QRectF(x, base + t.descent * 0.4, avance * texto.size(), grosor), Qt::black);
    }
}

void dibujaImagen(QPainter& p, const PrintPicture& imagen, double x0, double y0, double dpi)
{
    QImage foto(imagen.file);
    if (foto.isNull()) return; // a missing logo leaves its place empty
    // Picture positions and sizes are in centimetres: at 96 dpi one centimetre is about 37.8
    // pixels.
    const double aPx = dpi / kCmPorPulgada;
    QRectF caja(x0 + imagen.left * aPx, y0 + imagen.top * aPx, imagen.width * aPx, imagen.height * aPx);
    if (imagen.keepAspect && foto.width() > 0 && foto.height() > 0) {
        // A 200 x 100 picture in a 50 x 50 box becomes 50 x 25, held to the top-left corner with
        // the rest of the box left empty.
        QSizeF ajustada = QSizeF(foto.size()).scaled(caja.size(), Qt::KeepAspectRatio);
        caja = QRectF(caja.topLeft(), ajustada);
    }
    p.drawImage(caja, foto);
}

// Paper size in inches, with the sides swapped for landscape.
QSizeF papel(const PrintPage& page)
{
    return page.landscape ? QSizeF(printgeom::kPaperHeight, printgeom::kPaperWidth)
                          : QSizeF(printgeom::kPaperWidth, printgeom::kPaperHeight);
}

} // namespace

// Measures all the lines first, because one reduction applies to the whole page, then draws
// header, lines, pictures and footer. The painter's state is saved and restored, so the caller
// gets it back unchanged.
void dibujaPagina(QPainter& p, const PrintPage& page, double dpi)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    Tipos tipos;
    const double margen = printgeom::kMargin * dpi;
    const double ancho = printgeom::printableWidth(page.landscape);
    // Used as a divisor, so it must be above zero wherever a line has no pitch of its own or there
    // is additional text.
    const double cpi = page.charsPerInch;

    double masAncha = 0;
    for (const PrintLine& line : page.lines)
        masAncha = std::max(masAncha, anchoLinea(line, cpi));
    // A widest line of 10 inches on 8 printable ones gives 0.8, applied to the advance of every
    // line so that columns still match between lines. Line heights do not change.
    const double ajuste = masAncha > ancho ? ancho / masAncha : 1.0;

    // The additional text in small type across the top or the foot, in the quarter inch the
    // control kept for it.
    PrintFormat condensada;
    condensada.pitch = PrintFormat::Condensed;
    const double altoAdicional = dpi / 8;
    auto dibujaAdicional = [&](const QString& texto, double yTexto) {
        // Takes the condensed pitch, or a narrower one if the text would overrun: 200 characters
        // over 8 inches at 96 dpi get 3.84 px each. The text must not be empty, since its length
        // divides; both callers check that it is not blank.
        const double avance = std::min(dpi / (cpi * printgeom::kCondensed), ancho * dpi / texto.size());
        dibujaTramo(p, tipos, texto, condensada, margen, yTexto, altoAdicional, avance);
    };
    const bool arriba = !page.header.trimmed().isEmpty();
    if (arriba) dibujaAdicional(page.header, margen);

    // The lines start below the header only when there is one; a blank header takes no room. The
    // cast avoids an integer division.
    const double inicio = margen + (arriba ? double(printgeom::kAdditionalText) / printgeom::kUnitsPerInch * dpi : 0);
    double y = inicio;
    for (int i = 0; i < page.lines.size(); ++i) {
        const PrintLine& line = page.lines.at(i);
        const double alto = double(line.height) / printgeom::kUnitsPerInch * dpi;
        const double cpiLinea = letrasPorPulgada(line, cpi);
        double x = margen;
        for (const PrintSpan& span : line.spans()) {
            // The same pitch formula as anchoLinea, times the reduction, so the drawn width agrees
            // with the measured one. At 96 dpi, 10 per inch and a reduction of 0.8, a character
            // takes 7.68 px.
            const double avance = dpi / (cpiLinea * printgeom::pitchFactor(span.format)) * ajuste;
            const QString texto = line.text.mid(span.start, span.length);
            // A blank run draws nothing unless it is underlined, but x still advances past it.
            if (!texto.trimmed().isEmpty() || span.format.underline)
                dibujaTramo(p, tipos, texto, span.format, x, y, alto, avance);
            x += avance * span.length;
        }
        y += alto;
    }
    // Pictures go over the text, at the line they were placed on.
    for (const PrintPicture& imagen : page.pictures) {
        // Adds up the heights of the lines above the picture's line. A line number past the end
        // places it just below the last line.
        double yLinea = inicio;
        for (int i = 0; i < imagen.line && i < page.lines.size(); ++i)
            yLinea += double(page.lines.at(i).height) / printgeom::kUnitsPerInch * dpi;
        dibujaImagen(p, imagen, margen, yLinea, dpi);
    }
    if (!page.footer.trimmed().isEmpty())
        dibujaAdicional(page.footer, papel(page).height() * dpi - margen - altoAdicional);
    p.restore();
}

QImage imagenPagina(const PrintPage& page, double dpi)
{
    const QSizeF tam = papel(page) * dpi;
    QImage imagen(tam.toSize(), QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 96 dpi becomes 3780.
    imagen.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagen.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds undefined pixels, so the paper must be filled before drawing.
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    dibujaPagina(p, page, dpi);
    return imagen;
}

bool imprime(const PrintJob& job, QPrinter& printer)
{
    // An empty job counts as printed, and the printer is never started.
    if (job.pages.isEmpty()) return true;
    auto orientacion = [](const PrintPage& page) {
        return page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    };
    // Puts the origin at the paper's corner, as dibujaPagina expects, since it adds the margin
    // itself.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(orientacion(job.pages.first()));
    QPainter p;
    if (!p.begin(&printer)) return false;
    for (qsizetype i = 0; i < job.pages.size(); ++i) {
        const PrintPage& page = job.pages.at(i);
        if (i > 0) {
            // A new orientation takes effect on the next page, so it must be set before newPage.
            if (orientacion(page) != orientacion(job.pages.at(i - 1))) printer.setPageOrientation(orientacion(page));
            printer.newPage();
        }
        dibujaPagina(p, page, printer.resolution());
    }
    p.end();
    return true;
}

bool guardaPdf(const PrintJob& job, const QString& archivo, QString* error)
{
    const QFileInfo info(archivo);
    auto falla = [&](const QString& motivo) {
        if (error) *error = motivo;
        return false;
    };
    if (!info.absoluteDir().exists()) return falla(QStringLiteral("La carpeta no existe."));
    if (info.isDir()) return falla(QStringLiteral("Ya existe una carpeta con ese nombre."));
    // Being in the target's own folder, the file can be renamed without crossing file systems; the
    // random eight hex digits keep simultaneous saves apart.
    const QString temporal =
        info.absoluteDir().filePath(QStringLiteral(".%1.%2.tmp")
                                        .arg(info.fileName())
                                        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    {
        // The inner block destroys the printer before the file is renamed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporal);
        printer.setDocName(job.title.isEmpty() ? QStringLiteral("Reporte") : job.title);
        printer.setCreator(QStringLiteral("Talvero 2022"));
        if (!imprime(job, printer)) {
            QFile::remove(temporal);
            return falla(QStringLiteral("No se pudo crear el archivo."));
        }
    }
    // On POSIX systems the rename replaces an existing file in one step, so the old PDF stays
    // whole until the new one is complete.
    if (!QFileInfo::exists(temporal) || std::rename(QFile::encodeName(temporal).constData(),
                                                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporal);
        return falla(QStringLiteral("No se pudo escribir el archivo."));
    }
    return true;
}

} // namespace talvero::printrender
