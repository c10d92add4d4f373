// The printing control: lays a job out as pages of fixed-width lines with their attributes.
// Pages start lazily, when the first line meant for them arrives, so headings declared after
// a page break still head the new page and a break at the end of a job leaves no empty page.
#include "core/platform/printer.h"

#include "core/platform/ui.h"

#include <QtMath>
#include <algorithm>

namespace talvero {

namespace {

constexpr int kRenglonPica = 20; // the height of a line of normal type (10 per inch): 1/6 inch

// Centring adds blanks on the left only: "ABC" in 10 columns gets 3 and comes out 6 long.
// lineasEncabezado relies on this to find where the name starts. Text wider than the line comes
// back whole.
QString alinea(const QString& texto, int alineacion, int ancho)
{
    if (alineacion == 1) return texto.rightJustified(ancho, u' ');
    if (alineacion == 2 && texto.size() < ancho) return QString((ancho - texto.size()) / 2, u' ') + texto;
    return texto;
}

// Control characters would upset the fixed columns: each becomes one blank.
QString limpia(const QString& texto)
{
    // Most lines hold no control character: they are returned without a copy.
    const auto control = std::find_if(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 32; });
    if (control == texto.cend()) return texto;
    QString out = texto;
    for (QChar& c : out)
        if (c.unicode() < 32) c = u' ';
    return out;
}

} // namespace

// ---- Page model ----------------------------------------------------------------------------------

QList<PrintSpan> PrintLine::spans() const
{
    // Neighbours with equal codes share a span, so codes A, A, B, B, B give spans at 0 (length 2)
    // and 2 (length 3). A character with no stored attribute counts as code 0.
    QList<PrintSpan> out;
    for (int i = 0; i < text.size(); ++i) {
        const char code = i < attributes.size() ? attributes.at(i) : 0;
        if (!out.isEmpty() && out.last().format.encode() == code) {
            ++out.last().length;
        } else {
            out.append({i, 1, PrintFormat::decode(code)});
        }
    }
    return out;
}

QStringList PrintPage::text() const
{
    QStringList out;
    out.reserve(lines.size());
    for (const PrintLine& line : lines)
        out.append(line.text);
    return out;
}

// Pages count from 1; a number outside the job gives an empty text.
QString PrintJob::pageText(int page) const
{
    if (page < 1 || page > pages.size()) return {};
    return pages.at(page - 1).text().join(u'\n');
}

namespace printgeom {

// Multiplies the characters per inch: a narrower pitch fits more of them, and double width halves
// whatever the pitch gives.
double pitchFactor(PrintFormat format)
{
    double factor = format.pitch == PrintFormat::SemiCondensed ? kSemiCondensed
                    : format.pitch == PrintFormat::Condensed   ? kCondensed
                                                               : 1.0;
    return format.doubleWidth ? factor / 2 : factor;
}

// Landscape swaps the sides of the paper; the margin is taken off both ends.
double printableWidth(bool landscape)
{
    return (landscape ? kPaperHeight : kPaperWidth) - 2 * kMargin;
}

int printableHeightUnits(bool landscape)
{
    return qRound(((landscape ? kPaperWidth : kPaperHeight) - 2 * kMargin) * kUnitsPerInch);
}

int columnsAcross(bool landscape, double charsPerInch, quint8 pitch)
{
    PrintFormat format;
    format.pitch = pitch;
    // The small addition keeps a product that floating point leaves just under a whole number from
    // losing a column.
    return int(std::floor(printableWidth(landscape) * charsPerInch * pitchFactor(format) + 1e-9));
}

int widestLine()
{
    // Landscape, the highest density and the condensed pitch together give the upper limit that
    // pon cuts lines to. It is worked out once, on the first call.
    static const int n = columnsAcross(true, kMaxCharsPerInch, PrintFormat::Condensed);
    return n;
}

int mostLines()
{
    // Multiplying before dividing rounds down just once, at the end.
    return printableHeightUnits(false) * kMaxLinesPerInch / kUnitsPerInch;
}

} // namespace printgeom

// ---- The control ---------------------------------------------------------------------------------

PrinterControl::PrinterControl() = default;

// One control is shared by all callers and built on the first call, so a report's settings stay in
// it until IniciaReporte or FinReporte resets them.
PrinterControl& sPrinter()
{
    static PrinterControl control;
    return control;
}

void PrinterControl::IniciaReporte(const QString& empresa, const QString& rfc)
{
    // A job that never reached FinReporte may still have its progress display open; it is closed
    // before the state is reset.
    if (progresoIniciado_) ui().progressEnd();
    job_ = PrintJob();
    job_.company = empresa;
    job_.taxId = rfc;
    // A set-up given while no report was open is meant for this one and is kept; otherwise the job
    // starts from the defaults. Headings, title and additional text are cleared regardless, so
    // they must be declared after this call.
    if (!setupPendiente_) setup_ = Setup();
    setupPendiente_ = false;
    abierto_ = true;
    muestraEmpresa_ = muestraPagina_ = muestraTitulos_ = true;
    modoForma_ = false;
    horizontal_ = false;
    encabezados_.clear();
    alineacionTitulo_ = 0;
    pie_.clear();
    adicionalArriba_ = false;
    linea_ = PrintLine();
    cursor_ = 0;
    hayPagina_ = false;
    saltoPendiente_ = false;
    usado_ = 0;
    progresoIniciado_ = false;
}

// Takes effect from the next page started, since a page's heading lines are built when it starts.
void PrinterControl::EncabezadoEstandar(bool empresa, bool pagina, bool titulos)
{
    muestraEmpresa_ = empresa;
    muestraPagina_ = pagina;
    muestraTitulos_ = titulos;
}

// In this mode lineasEncabezado returns nothing and the headings no longer influence the choice of
// landscape.
void PrinterControl::ModoForma(bool activo)
{
    modoForma_ = activo;
}

void PrinterControl::ConfiguraPagina(int letrasPorPulgada, int renglonesPorPulgada, int atributo, int orientacion)
{
    // Zero or a negative value leaves the density as it is; others are brought into the supported
    // range.
    if (letrasPorPulgada > 0)
        setup_.charsPerInch = std::clamp(letrasPorPulgada, printgeom::kMinCharsPerInch, printgeom::kMaxCharsPerInch);
    if (renglonesPorPulgada > 0)
        setup_.lineHeight =
            qRound(double(printgeom::kUnitsPerInch) /
                   std::clamp(renglonesPorPulgada, printgeom::kMinLinesPerInch, printgeom::kMaxLinesPerInch));
    // Runs after the line height is set, so code 3 or 4 here overrides renglonesPorPulgada from
    // the same call. Code 0 is a real attribute, which is why a negative value means no change.
    if (atributo >= 0) Atributo(atributo);
    if (orientacion >= 0) setup_.orientation = orientacion == 1 ? 1 : 0;
    if (!abierto_) setupPendiente_ = true;
}

// Type changes apply to text put afterwards, so one line may mix several. The line height is read
// when the line ends, so codes 3 and 4 also affect a line already begun. An unknown code returns
// without marking the set-up as pending.
void PrinterControl::Atributo(int codigo)
{
    PrintFormat& f = setup_.format;
    switch (codigo) {
    case 0:
        f.pitch = PrintFormat::Normal;
        break;
    case 1:
        f.pitch = PrintFormat::SemiCondensed;
        break;
    case 2:
        f.pitch = PrintFormat::Condensed;
        break;
    case 3:
        setup_.lineHeight = printgeom::kUnitsPerInch / 6;
        break;
    case 4:
        setup_.lineHeight = printgeom::kUnitsPerInch / 8;
        break;
    case 6:
        f.doubleWidth = true;
        break;
    case 7:
        f.doubleWidth = false;
        break;
    case 8:
        f.underline = true;
        break;
    case 9:
        f.underline = false;
        break;
    case 11:
        f.bold = true;
        break;
    case 12:
        f.bold = false;
        break;
    default:
        return;
    }
    if (!abierto_) setupPendiente_ = true;
}

void PrinterControl::FinReporte()
{
    if (!abierto_) return;
    // The open line must be ended while the report is still open, because terminaLinea does
    // nothing once abierto_ is false.
    if (lineaAbierta()) terminaLinea();
    // A job with no lines still gets one page, with its headings.
    if (!hayPagina_) iniciaPagina();
    abierto_ = false;
    if (progresoIniciado_) ui().progressEnd();
    progresoIniciado_ = false;
    // The defaults return here, so a set-up made from now on belongs to the next report and is
    // marked as pending.
    setup_ = Setup();
    setupPendiente_ = false;
    if (salida_) salida_(job_);
}

void PrinterControl::Titulo(const QString& texto, int alineacion)
{
    job_.title = limpia(texto);
    alineacionTitulo_ = alineacion;
}

void PrinterControl::AgregaEncabezado(const QString& texto, int alineacion, int, int tamano)
{
    // tamano is in characters per inch, so a larger number means smaller letters. Zero or less is
    // stored as 0, meaning the job's own type; the clamp keeps the later divisions by it within
    // bounds.
    encabezados_.append({limpia(texto), alineacion, tamano > 0 ? std::clamp(tamano, 4, 40) : 0});
}

// The title stays, and pages already started keep their headings.
void PrinterControl::LimpiaCabeceras()
{
    encabezados_.clear();
}

void PrinterControl::AnchoColumnas(const QString& anchos)
{
    // The new list replaces the old one. Empty parts are skipped and unreadable ones count as 0:
    // "10, 20,,x" gives 10, 20, 0.
    job_.columnWidths.clear();
    for (const QString& parte : anchos.split(u',', Qt::SkipEmptyParts))
        job_.columnWidths.append(parte.trimmed().toInt());
}

void PrinterControl::TextoAdicional(const QString& texto, int posicion)
{
    pie_ = limpia(texto);
    adicionalArriba_ = posicion == 0;
    // The page in progress takes the text too, and both fields are written so that moving it from
    // one end to the other leaves no copy behind. The page's capacity changes at once, so the next
    // line may already need a new page.
    if (hayPagina_) {
        job_.pages.last().footer = adicionalArriba_ ? QString() : pie_;
        job_.pages.last().header = adicionalArriba_ ? pie_ : QString();
    }
}

void PrinterControl::ImprimeUsingValores(const QString& mascara, const PrintValues& valores)
{
    pon(printmask::aplica(mascara, valores, true), 0, -1);
    terminaLinea();
}

void PrinterControl::ValorMascara(const QString& mascara, const PrintValue& valor)
{
    // The line stays open, so successive values can build up one line until something ends it.
    pon(printmask::aplica(mascara, {valor}, true), 0, -1);
}

void PrinterControl::ImprimeLinea(const QString& texto, int ancho, int columna)
{
    ImprimeTexto(texto, ancho, columna);
    terminaLinea();
}

void PrinterControl::ImprimeTexto(const QString& texto, int ancho, int columna)
{
    QString resto = texto;
    // Done before splitting, or limpia would turn the carriage return into a blank at the end of
    // the line.
    resto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList partes = resto.split(u'\n');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0) terminaLinea();
        // The column applies to the first part; later ones start at the left edge, where
        // terminaLinea leaves the cursor. The last part's line stays open.
        pon(partes.at(i), ancho, i == 0 ? columna : -1);
    }
}

void PrinterControl::Columna(int columna)
{
    // Columns count from 1 and the cursor from 0; zero or less means the first column.
    cursor_ = std::max(columna, 1) - 1;
}

void PrinterControl::SaltaLineas(int n)
{
    // The first step ends the line in progress, so after open text n = 2 leaves one blank line.
    for (int i = 0; i < n; ++i)
        terminaLinea();
}

void PrinterControl::Imagen(const QString& archivo, float izquierda, float arriba, float ancho, float alto,
                            bool proporcional)
{
    if (!abierto_) return;
    // A pending break or a full page is settled first, so the picture lands on the page the next
    // line will use. The count of finished lines stored with it, headings included, records where
    // in the job it came.
    aseguraPagina();
    PrintPage& page = job_.pages.last();
    page.pictures.append({archivo, izquierda, arriba, ancho, alto, proporcional, int(page.lines.size())});
}

void PrinterControl::SaltoPagina()
{
    if (lineaAbierta()) terminaLinea();
    // The break is only noted, so several in a row make one new page, and one before the first
    // page has no effect.
    if (hayPagina_) saltoPendiente_ = true;
}

int PrinterControl::Pagina() const
{
    if (!abierto_) return 0;
    // Gives the page the next line will fall on: with two pages and the second full, the answer is
    // 3.
    return int(job_.pages.size()) + (necesitaPagina() ? 1 : 0);
}

int PrinterControl::RenglonActual() const
{
    if (!abierto_) return 0;
    // A page not yet started is foreseen from its headings: five heading lines put the next line
    // at 6.
    if (necesitaPagina()) return int(lineasEncabezado(Pagina()).size()) + 1;
    return int(job_.pages.last().lines.size()) + 1;
}

int PrinterControl::RenglonesRestantes() const
{
    if (!abierto_) return 0;
    const int h = setup_.lineHeight;
    if (necesitaPagina()) {
        // Must follow the same choice of orientation as iniciaPagina, or the count would not match
        // the page that is then made. The additional text is read from pie_ because no page holds
        // it yet.
        const bool landscape = job_.pages.isEmpty() ? decideHorizontal() : horizontal_ || setup_.orientation == 1;
        const int cap = printgeom::printableHeightUnits(landscape) - (pie_.isEmpty() ? 0 : printgeom::kAdditionalText);
        return std::max(0, (cap - alturaEncabezado(Pagina())) / h);
    }
    // Whole lines of the current height; a remainder too small for one is not counted.
    return std::max(0, (capacidad(job_.pages.last()) - usado_) / h);
}

// ---- Layout ----------------------------------------------------------------------------------------

void PrinterControl::pon(const QString& texto, int ancho, int columna)
{
    if (!abierto_) return;
    // Nothing goes past the widest line a page shows: a column or a width beyond it would only
    // fill memory with blanks no page prints.
    const int ultima = printgeom::widestLine();
    // A negative column leaves the cursor where it is.
    if (columna >= 0) Columna(columna);
    if (cursor_ >= ultima) return;
    QString t = limpia(texto);
    // Pads a short text to the width and cuts a longer one to it.
    if (ancho > 0) t = t.leftJustified(std::min(ancho, ultima), u' ', true);
    if (t.size() > ultima - cursor_) t.truncate(ultima - cursor_);
    if (t.isEmpty()) return;

    // Blanks that fill the gap up to the cursor keep the pitch and width, so columns stay aligned,
    // but carry no underline or bold.
    PrintFormat blanco = setup_.format;
    blanco.underline = blanco.bold = false;
    if (linea_.text.size() < cursor_) {
        const qsizetype faltan = cursor_ - linea_.text.size();
        linea_.text.append(QString(faltan, u' '));
        linea_.attributes.append(faltan, blanco.encode());
    }
    // The text overwrites what the line holds from the cursor on and the rest is appended, in
    // whole runs (listings lay out tens of thousands of lines).
    const char code = setup_.format.encode();
    const qsizetype n = t.size();
    // With "ABCDE" held, the cursor at 3 and "xyz" to put, two characters replace "DE" and one is
    // appended, giving "ABCxyz". The gap was filled above, so this is never negative.
    const qsizetype dentro = std::min<qsizetype>(n, linea_.text.size() - cursor_);
    if (dentro > 0) {
        linea_.text.replace(cursor_, dentro, QStringView(t).left(dentro).toString());
        std::fill(linea_.attributes.begin() + cursor_, linea_.attributes.begin() + cursor_ + dentro, code);
    }
    if (n > dentro) {
        linea_.text.append(QStringView(t).mid(dentro));
        linea_.attributes.append(n - dentro, code);
    }
    cursor_ += int(n);
}

void PrinterControl::terminaLinea()
{
    if (!abierto_) return;
    // The page is chosen when the line ends, not when its text is put. It must come before the
    // height is added, because starting a page resets usado_ and cuerpo_.
    aseguraPagina();
    linea_.height = setup_.lineHeight;
    usado_ += linea_.height;
    ++cuerpo_;
    job_.pages.last().lines.append(std::move(linea_));
    linea_ = PrintLine();
    cursor_ = 0;
}

bool PrinterControl::necesitaPagina() const
{
    if (!hayPagina_ || saltoPendiente_) return true;
    // A page that holds only its headings takes the line whatever its height, so oversized
    // headings cannot make the job page forever.
    return cuerpo_ > 0 && usado_ + setup_.lineHeight > capacidad(job_.pages.last());
}

void PrinterControl::aseguraPagina()
{
    if (necesitaPagina()) iniciaPagina();
}

int PrinterControl::capacidad(const PrintPage& page) const
{
    // An empty additional text takes no room.
    const bool adicional = !page.footer.isEmpty() || !page.header.isEmpty();
    return printgeom::printableHeightUnits(page.landscape) - (adicional ? printgeom::kAdditionalText : 0);
}

void PrinterControl::iniciaPagina()
{
    // The first page decides from the headings; later ones can turn to landscape but never back to
    // portrait within the job.
    if (job_.pages.isEmpty())
        horizontal_ = decideHorizontal();
    else if (setup_.orientation == 1)
        horizontal_ = true;

    PrintPage page;
    page.number = int(job_.pages.size()) + 1;
    page.landscape = horizontal_;
    page.charsPerInch = setup_.charsPerInch;
    (adicionalArriba_ ? page.header : page.footer) = pie_;
    // Built before the page is appended, while the number and the test for a first page still
    // refer to the page being made.
    page.lines = lineasEncabezado(page.number);
    usado_ = 0;
    // Heading lines use up height but do not count as body, which is what lets necesitaPagina
    // accept a first line under tall headings.
    cuerpo_ = 0;
    for (const PrintLine& line : page.lines)
        usado_ += line.height;
    job_.pages.append(std::move(page));
    hayPagina_ = true;
    saltoPendiente_ = false;

    if (!progresoIniciado_) {
        ui().progressBegin(QStringLiteral("Preparando la impresión..."), 0, true);
        progresoIniciado_ = true;
    }
    // Cancelling just marks the job; layout goes on, and whatever receives the job finds the mark.
    if (!ui().progressStep(job_.pages.size(), QStringLiteral("Página %1").arg(job_.pages.size())))
        job_.cancelled = true;
}

int PrinterControl::alturaEncabezado(int numero) const
{
    // Summed line by line, since a heading with its own type may be taller than the rest.
    int total = 0;
    for (const PrintLine& line : lineasEncabezado(numero))
        total += line.height;
    return total;
}

// Characters per inch of the job's type (the heading lines' pitch).
double PrinterControl::letrasPorPulgadaTrabajo() const
{
    // Only the pitch is carried over, so double width in the body does not change how headings are
    // measured.
    PrintFormat f;
    f.pitch = setup_.format.pitch;
    return setup_.charsPerInch * printgeom::pitchFactor(f);
}

// How many columns of the job's type a heading line takes across the page.
int PrinterControl::columnasDeTrabajo(const Encabezado& e) const
{
    if (e.tamano <= 0) return int(e.texto.size());
    // In a job of 10 per inch, 60 characters at 5 per inch take 120 columns. The small subtraction
    // keeps an exact result from rounding up to one more.
    return int(std::ceil(e.texto.size() * letrasPorPulgadaTrabajo() / e.tamano - 1e-9));
}

int PrinterControl::anchoEncabezados(bool landscape) const
{
    // The widest left-aligned heading sets the width against which the others are centred or
    // pushed right. With none, the full width of the page is used.
    int ancho = 0;
    for (const Encabezado& e : encabezados_)
        if (e.alineacion != 1 && e.alineacion != 2) ancho = std::max(ancho, columnasDeTrabajo(e));
    if (ancho > 0) return ancho;
    return printgeom::columnsAcross(landscape, setup_.charsPerInch, setup_.format.pitch);
}

bool PrinterControl::decideHorizontal() const
{
    if (setup_.orientation == 1) return true;
    int ancho = 0;
    if (muestraTitulos_ && !modoForma_)
        for (const Encabezado& e : encabezados_)
            ancho = std::max(ancho, columnasDeTrabajo(e));
    // Headings of any alignment count here, the title does not. One that exactly fills the
    // portrait width stays in portrait.
    return ancho > printgeom::columnsAcross(false, setup_.charsPerInch, setup_.format.pitch);
}

QList<PrintLine> PrinterControl::lineasEncabezado(int numero) const
{
    QList<PrintLine> out;
    if (modoForma_) return out;
    // Before the first page horizontal_ is not decided yet, and callers such as RenglonActual may
    // ask for the headings that early.
    const bool landscape = job_.pages.isEmpty() ? decideHorizontal() : horizontal_;
    const int ancho = anchoEncabezados(landscape);

    PrintFormat normal;
    normal.pitch = setup_.format.pitch;
    PrintFormat negrita = normal;
    negrita.bold = true;
    auto agrega = [&](const QString& texto, PrintFormat f) {
        PrintLine line;
        line.text = texto;
        line.attributes = QByteArray(texto.size(), f.encode());
        line.height = setup_.lineHeight;
        out.append(std::move(line));
    };
    // Text in bold where the name stands, plain elsewhere on the line (the page number).
    auto agregaConNombre = [&](const QString& texto, int inicio, int largo) {
        agrega(texto, normal);
        PrintLine& line = out.last();
        for (int i = inicio; i < inicio + largo && i < line.attributes.size(); ++i)
            line.attributes[i] = negrita.encode();
    };

    const QString nombre = muestraEmpresa_ ? job_.company.trimmed() : QString();
    const QString rfc = muestraEmpresa_ ? job_.taxId.trimmed() : QString();
    const QString pagina = muestraPagina_ ? QStringLiteral("Página: %1").arg(numero) : QString();
    const QString nombreCentrado = alinea(nombre, 2, ancho);
    const QString lineaRfc = rfc.isEmpty() ? QString() : alinea(QStringLiteral("R.F.C.: ") + rfc, 2, ancho);
    // The page number goes at the right of the company line, or of the next line when the
    // name leaves no room for it.
    const bool paginaConNombre =
        !nombre.isEmpty() && !pagina.isEmpty() && nombreCentrado.size() + 2 + pagina.size() <= ancho;
    if (!nombre.isEmpty()) {
        QString primera = nombreCentrado;
        // For 80 columns and a name of 20, the centred text ends at 50; the line is padded to 71
        // and the 9 characters of "Página: 1" finish it at 80.
        if (paginaConNombre) primera = primera.leftJustified(ancho - pagina.size(), u' ') + pagina;
        agregaConNombre(primera, int(nombreCentrado.size() - nombre.size()), int(nombre.size()));
    }
    QString segunda = lineaRfc;
    if (!pagina.isEmpty() && !paginaConNombre) {
        // Keeps two blanks between the tax line and the page number, even if that runs past the
        // width.
        const qsizetype hueco = segunda.isEmpty() ? 0 : segunda.size() + 2;
        segunda = segunda.leftJustified(std::max<qsizetype>(ancho - pagina.size(), hueco), u' ') + pagina;
    }
    if (!segunda.isEmpty()) agrega(segunda, normal);
    if (muestraTitulos_) {
        if (!job_.title.isEmpty()) agrega(alinea(job_.title, alineacionTitulo_, ancho), negrita);
        for (const Encabezado& e : encabezados_) {
            if (e.tamano <= 0) {
                agrega(alinea(e.texto, e.alineacion, ancho), normal);
                continue;
            }
            // A type of its own: aligned over the same width in its own columns, and a type
            // wider than the normal one takes a taller line.
            const int propio = int(std::floor(ancho * e.tamano / letrasPorPulgadaTrabajo() + 1e-9));
            agrega(alinea(e.texto, e.alineacion, propio), PrintFormat());
            PrintLine& line = out.last();
            line.charsPerInch = e.tamano;
            // At 5 per inch the line takes 20 * 10 / 5 = 40 units; at 20 per inch the result is
            // 10, and the job's line height applies if it is larger.
            line.height = std::max(setup_.lineHeight, qRound(double(kRenglonPica) * 10 / e.tamano));
        }
    }
    return out;
}

} // namespace talvero
