// The printing control every report and printed document goes through (the one instance the
// main window owns, reached through sPrinter()). A job is laid out here as fixed-width text
// pages: each page a list of lines, each line its characters with their print attributes.
// Nothing here draws: the preview window and the PDF/paper rendering (core/platform/ui/
// printrender.h) read the finished job, and tests read each page's text.
//
// Page model (letter paper, 0.4 inch margins, all in the job's own units):
//   - type pitch: normal 10 characters per inch (or what ConfiguraPagina's first number
//     says), semi-condensed 1.2 times that, condensed 2.1 times that, so the widest reports
//     (213 columns) fit across a landscape page; double width halves the pitch of its
//     characters. The renderer shrinks a page whose widest line still would not fit.
//   - line spacing: six lines per inch, or eight (attribute 4); a portrait page holds 61 lines
//     at six per inch, a landscape one 46.
//   - orientation: landscape when asked (ConfiguraPagina's fourth number 1); otherwise the
//     control turns a job landscape when its column headings are wider than a portrait line
//     at the job's pitch.
//   - every page starts with the standard heading (company name and page number, tax id,
//     title, heading lines) unless the job switched it off (EncabezadoEstandar with false
//     flags, or ModoForma for pre-printed forms and print layouts).
// Columns are counted from 1. Operation names are the control's own; where the program's
// windows know one operation by two names both are offered.
#pragma once

#include "core/platform/printmask.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvero {

inline constexpr char kImpresionCancelada[] = "** IMPRESION CANCELADA POR EL USUARIO **";

// The printer the printer and layout chooser offers on every workstation, the first when no
// printer is installed: the print preview, from which the person prints or saves a PDF. Every
// ended job shows in the preview; a job for this choice (or for no printer) is treated exactly
// as a report, and one for an installed printer comes with that printer chosen for Imprimir.
inline constexpr char kVistaPrevia[] = "Vista previa";
inline bool esVistaPrevia(const QString& impresora)
{
    return impresora.isEmpty() || impresora == QLatin1String(kVistaPrevia);
}

// The print attributes of one character.
struct PrintFormat {
    enum Pitch : quint8 { Normal = 0, SemiCondensed = 1, Condensed = 2 };
    quint8 pitch = Normal;
    bool doubleWidth = false;
    bool underline = false;
    bool bold = false;

    bool operator==(const PrintFormat&) const = default;
    char encode() const { return char(pitch | (doubleWidth << 2) | (underline << 3) | (bold << 4)); }
    static PrintFormat decode(char code)
    {
        const auto c = quint8(code);
        return {quint8(c & 3), bool(c & 4), bool(c & 8), bool(c & 16)};
    }
};

// A run of characters with the same attributes.
struct PrintSpan {
    int start = 0;
    int length = 0;
    PrintFormat format;
};

struct PrintLine {
    QString text;
    QByteArray attributes;   // one PrintFormat code per character of text
    int height = 20;         // in 1/120 inch: 20 at six lines per inch, 15 at eight
    double charsPerInch = 0; // a heading line's own type (AgregaEncabezado's size); 0: the page's

    QList<PrintSpan> spans() const;
    PrintFormat formatAt(int index) const { return PrintFormat::decode(attributes.at(index)); }
};

// A picture placed on a page: left from the left margin and top from the top of the line it
// was placed at, sizes in centimetres; keepAspect fits the picture inside the box unstretched.
struct PrintPicture {
    QString file;
    double left = 0, top = 0, width = 0, height = 0;
    bool keepAspect = true;
    int line = 0;
};

struct PrintPage {
    int number = 0;
    bool landscape = false;
    double charsPerInch = 10; // of normal type
    QList<PrintLine> lines;
    QList<PrintPicture> pictures;
    QString footer; // the job's additional text, printed at the foot of the page...
    QString header; // ...or at its head, above the first line (TextoAdicional's number)

    QStringList text() const; // each line's characters
};

struct PrintJob {
    QString company;
    QString taxId;
    QString title;
    QList<PrintPage> pages;
    QList<int> columnWidths;
    bool cancelled = false;

    // The text of page n (from 1), lines joined by "\n"; empty for a page that does not exist.
    QString pageText(int page) const;
};

// Geometry shared with the renderer.
namespace printgeom {
inline constexpr double kPaperWidth = 8.5; // inches, portrait
inline constexpr double kPaperHeight = 11.0;
inline constexpr double kMargin = 0.4;
inline constexpr int kUnitsPerInch = 120;     // line heights
inline constexpr double kSemiCondensed = 1.2; // pitch factors over normal type
inline constexpr double kCondensed = 2.1;
inline constexpr int kAdditionalText = 30; // 1/120 inch kept for the additional text (1/4 inch)
inline constexpr int kMinCharsPerInch = 4; // the pitches and spacings ConfiguraPagina accepts
inline constexpr int kMaxCharsPerInch = 40;
inline constexpr int kMinLinesPerInch = 3;
inline constexpr int kMaxLinesPerInch = 12;
double pitchFactor(PrintFormat format);   // characters per inch over normal type
double printableWidth(bool landscape);    // inches
int printableHeightUnits(bool landscape); // 1/120 inch
// Characters of that pitch across the printable width.
int columnsAcross(bool landscape, double charsPerInch, quint8 pitch);
// The widest line the control lays out (a landscape page in its smallest type): nothing is
// written past this column. And the most lines a page holds (a portrait page at the closest
// spacing).
int widestLine();
int mostLines();
} // namespace printgeom

class PrinterControl {
public:
    PrinterControl();

    // ---- The job ----------------------------------------------------------------------------
    // Starts a job with the company name and tax id of the standard heading. A job still
    // open is dropped unprinted. Page set-up made since the last job ended applies to this
    // job; otherwise it starts from the defaults.
    void IniciaReporte(const QString& empresa, const QString& rfc);
    void DatosEmpresa(const QString& empresa, const QString& rfc) { IniciaReporte(empresa, rfc); }
    // Which parts of the standard heading print on every page: the company name and tax id,
    // the page number, the title and heading lines. All false: no heading of the control's own.
    void EncabezadoEstandar(bool empresa = true, bool pagina = true, bool titulos = true);
    void IniciaTrabajo(bool empresa = true, bool pagina = true, bool titulos = true)
    {
        EncabezadoEstandar(empresa, pagina, titulos);
    }
    // Pre-printed paper and print layouts: the caller writes every line of the page.
    void ModoForma(bool activo);
    // Page set-up, -1 keeping a setting: characters per inch of normal type (10, 12, 20);
    // lines per inch (6, 8, 10, 12); an attribute code taken from here on (see Atributo);
    // orientation (1 landscape, 0 the control chooses).
    void ConfiguraPagina(int letrasPorPulgada = -1, int renglonesPorPulgada = -1, int atributo = -1,
                         int orientacion = -1);
    // Ends the job: the open line is printed and the job goes to the output (print preview in
    // the program). A job that printed no line still prints its headings on one page.
    void FinReporte();
    void TerminaTrabajo() { FinReporte(); }

    // ---- Headings repeated on every page --------------------------------------------------------
    // Alignment: 0 left, 1 right, 2 centred (over the width of the column headings).
    void Titulo(const QString& texto, int alineacion = 0);
    // One more heading line, under the title, in the order of the calls. Without a size it
    // prints in the job's type; with one, in a type of its own of that many characters per
    // inch (the unit of ConfiguraPagina's first number: 10 the normal type, 12, 20 narrower,
    // 5 twice as wide and as tall), aligned over the same width as the other headings.
    void AgregaEncabezado(const QString& texto, int alineacion = 0, int reservado = 0, int tamano = 0);
    void LineaCabecera(const QString& texto, int alineacion = 0, int reservado = 0, int tamano = 0)
    {
        AgregaEncabezado(texto, alineacion, reservado, tamano);
    }
    // Drops the heading lines (the title stays) before the next document of the same job.
    void LimpiaCabeceras();
    // Column widths of the column-title heading line ("10,100,75,20,20,15"), kept with the job.
    void AnchoColumnas(const QString& anchos);
    void AnchosColumnas(const QString& anchos) { AnchoColumnas(anchos); }
    // A text printed on every page from the current one on (document identification): at the
    // foot of the page with posicion 1 (what the program passes), at its head, above the
    // standard heading, with 0; any other number is taken as 1. An empty text drops it.
    void TextoAdicional(const QString& texto, int posicion = 1);

    // ---- Lines ------------------------------------------------------------------------------------
    // One line through a print mask, the values filling its fields in order.
    template <typename... V> void ImprimeUsing(const QString& mascara, const V&... valores)
    {
        ImprimeUsingValores(mascara, PrintValues{PrintValue(valores)...});
    }
    template <typename... V> void ImprimeMascara(const QString& mascara, const V&... valores)
    {
        ImprimeUsingValores(mascara, PrintValues{PrintValue(valores)...});
    }
    void ImprimeUsingValores(const QString& mascara, const PrintValues& valores);
    // One value through a mask at the current position; the line stays open.
    void ValorMascara(const QString& mascara, const PrintValue& valor);
    // A text, cut or padded to ancho when ancho > 0, at columna when columna > 0 (else at the
    // current position); ImprimeLinea ends the line, ImprimeTexto leaves it open. A text with
    // line breaks prints as several lines.
    void ImprimeLinea(const QString& texto = {}, int ancho = 0, int columna = -1);
    void ImprimeLinea2(const QString& texto = {}, int ancho = 0, int columna = -1)
    {
        ImprimeLinea(texto, ancho, columna);
    }
    void ImprimeTexto(const QString& texto, int ancho = 0, int columna = -1);
    // Moves to a column of the current line (0 counts as 1); text already there is overwritten.
    void Columna(int columna);
    // n line feeds: the first ends the current line, each further one leaves a blank line.
    void SaltaLineas(int n = 1);
    void Salta(int n = 1) { SaltaLineas(n); }
    // 0 normal, 1 semi-condensed, 2 condensed type; 3 six, 4 eight lines per inch; 6/7 double
    // width on/off; 8/9 underline on/off; 11/12 emphasis on/off. Other codes change nothing.
    void Atributo(int codigo);
    void FijaAtributo(int codigo) { Atributo(codigo); }
    // A picture file at the current place (see PrintPicture).
    void Imagen(const QString& archivo, float izquierda, float arriba, float ancho, float alto,
                bool proporcional = true);
    void ImprimeImagen(const QString& archivo, float izquierda, float arriba, float ancho, float alto,
                       bool proporcional = true)
    {
        Imagen(archivo, izquierda, arriba, ancho, alto, proporcional);
    }
    // Ends the page; the next line starts a new one with the headings.
    void SaltoPagina();
    void SaltoHoja() { SaltoPagina(); }
    // The line a listing prints when the user cancelled.
    void ImprimeCancelacion() { ImprimeLinea(QString::fromLatin1(kImpresionCancelada)); }

    // ---- Read-only state --------------------------------------------------------------------------
    // The page the next line goes to (from 1); 0 without a job.
    int Pagina() const;
    int PaginaActual() const { return Pagina(); }
    // The line of that page the next line takes (from 1, headings counted).
    int RenglonActual() const;
    // Lines still free on that page at the current line spacing (the open line counts as free).
    int RenglonesRestantes() const;
    // True once the user cancelled the job (in the progress shown while pages are laid out).
    bool Cancelado() const { return job_.cancelled; }
    bool CanceladoPorUsuario() const { return Cancelado(); }

    // ---- For the program and tests ----------------------------------------------------------------
    bool trabajoAbierto() const { return abierto_; }
    // The open job, or the last one ended.
    const PrintJob& trabajo() const { return job_; }
    // Where ended jobs go (the program opens the print preview); none keeps them here only.
    using Salida = std::function<void(const PrintJob&)>;
    void setSalida(Salida salida) { salida_ = std::move(salida); }
    // Lets a cancel made outside the progress (a window's own cancel button) reach the listing.
    void cancelar() { job_.cancelled = true; }

private:
    struct Encabezado {
        QString texto;
        int alineacion = 0;
        int tamano = 0; // characters per inch of its own type; 0: the job's
    };
    struct Setup {
        double charsPerInch = 10;
        int lineHeight = 20;
        int orientation = 0; // 0 the control chooses, 1 landscape
        PrintFormat format;
    };

    void pon(const QString& texto, int ancho, int columna);
    void terminaLinea();
    bool lineaAbierta() const { return !linea_.text.isEmpty(); }
    bool necesitaPagina() const;
    void aseguraPagina();
    void iniciaPagina();
    QList<PrintLine> lineasEncabezado(int numero) const;
    int anchoEncabezados(bool landscape) const;
    double letrasPorPulgadaTrabajo() const;
    int columnasDeTrabajo(const Encabezado& e) const;
    bool decideHorizontal() const;
    int capacidad(const PrintPage& page) const;
    int alturaEncabezado(int numero) const;

    PrintJob job_;
    Setup setup_;
    bool setupPendiente_ = false; // set-up made between jobs, for the next one
    bool abierto_ = false;
    bool muestraEmpresa_ = true, muestraPagina_ = true, muestraTitulos_ = true;
    bool modoForma_ = false;
    bool horizontal_ = false; // the job's orientation, fixed at its first page
    QList<Encabezado> encabezados_;
    int alineacionTitulo_ = 0;
    QString pie_;                  // the additional text
    bool adicionalArriba_ = false; // ... at the head of the page rather than at its foot
    PrintLine linea_;              // the open line
    int cursor_ = 0;               // position in the open line (0-based)
    bool hayPagina_ = false;
    bool saltoPendiente_ = false;
    int usado_ = 0;  // height used on the current page
    int cuerpo_ = 0; // lines under the headings on the current page
    bool progresoIniciado_ = false;
    Salida salida_;
};

// The program's one printing control.
PrinterControl& sPrinter();

} // namespace talvero
