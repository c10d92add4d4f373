// The layout files: names, field tables, masks, and the designers' writing and reading.
#include "core/formato/formato.h"

#include "core/platform/cp1252.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "core/estado/estado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace talvero::Formato {

namespace {

// The first line of a layout file: reading takes it as laser only when it is exactly this text,
// and anything else as not laser.
const QString kLaser = QStringLiteral("LASER");
const QString kMatriz = QStringLiteral("MATRIZ");
// The end mark: reading stops at the first line that begins with it, and what follows is ignored.
const QString kFin = QStringLiteral("/*");

// The result can still be empty when the program folder is not set; the callers then use the
// current folder.
QString carpetaDe(const QString& carpeta)
{
    return carpeta.isEmpty() ? gDirectorioPrograma : carpeta;
}

} // namespace

int Numero(QStringView texto)
{
    const double v = rGenerales::Val(texto);
    // Converting an infinite, undefined or too large double to int has no defined result, hence
    // this test and the clamp: 12.9 gives 12 and -5e12 gives -1000000000.
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(std::trunc(v), -1e9, 1e9));
}

// A value outside the listed kinds gives an empty extension, for which Lista returns no names.
QString Extension(Clase clase)
{
    switch (clase) {
    case Clase::Solicitud:
        return QStringLiteral(".SOL");
    case Clase::OrdenCompra:
        return QStringLiteral(".ORD");
    case Clase::SolicitudAlmacen:
        return QStringLiteral(".SAL");
    case Clase::OrdenEnergeticos:
        return QStringLiteral(".OEN");
    case Clase::ReciboOficial:
        return QStringLiteral(".ROF");
    }
    return {};
}

int AtributoDeCodigo(int codigo)
{
    // 50 normal, 51 semi-condensed, 52 condensed, 53 double width, 54/56 emphasis on/off,
    // 55/57 underline on/off, 58 six and 59 eight lines per inch.
    static constexpr int kAtributos[] = {0, 1, 2, 6, 11, 8, 12, 9, 3, 4};
    // The code's distance from LetraNormal is the index, so the table must keep the order of the
    // codes: 53 is index 3 and gives 6. EsAtributo has to be asked first, since a code outside the
    // range would read beyond the table.
    return EsAtributo(codigo) ? kAtributos[codigo - LetraNormal] : -1;
}

// ---- Field tables ----------------------------------------------------------------------------------

const CampoFormato& TablaCampos::campo(int codigo) const
{
    // One shared empty entry answers for codes outside the table, so a layout line with an unknown
    // code gets an empty name instead of a failure.
    static const CampoFormato kNinguno;
    return codigo >= 0 && codigo < int(campos.size()) ? campos[codigo] : kNinguno;
}

TablaCampos TablaComun(Clase clase, const QString& titulo, const QString& formatoInicial)
{
    TablaCampos t;
    t.clase = clase;
    t.titulo = titulo;
    t.formatoInicial = formatoInicial;
    const auto pon = [&t](int codigo, const char* nombre) { t.campos[codigo].nombre = QString::fromUtf8(nombre); };
    pon(FinRenglon, "@ Fin de Renglón");
    pon(LetraNormal, "Letra normal");
    pon(LetraSemicompacta, "Letra semicompacta");
    pon(LetraCompacta, "Letra compacta");
    pon(LetraDobleAncho, "Letra doble ancho");
    pon(Resaltado, "Resaltado");
    pon(Subrayado, "Subrayado");
    pon(CancelarResaltado, "Cancelar resaltado");
    pon(CancelarSubrayado, "Cancelar subrayado");
    pon(Sextos, "Sextos");
    pon(Octavos, "Octavos");
    pon(SaltoHoja, "Salto de Hoja");
    pon(InicioDetalle, "Inicio de DETALLE");
    pon(FinDetalle, "Fin de DETALLE");
    pon(Comentario, "'");
    pon(Constante, "C o n s t a n t e");
    return t;
}

// ---- Names and places ----------------------------------------------------------------------------

QString RevisaNombre(const QString& nombre)
{
    // An empty result means the name is accepted.
    const QString n = nombre.trimmed();
    if (n.isEmpty()) return QString::fromUtf8(kSinNombre);
    for (QChar c : n) {
        // Lista cuts a file name at its first dot, so a name with a dot would be listed shortened;
        // diagonals and colons could lead the path to another folder.
        if (c.unicode() < 32 || c.unicode() == 127 || c == u'/' || c == u'\\' || c == u':' || c == u'.')
            return QStringLiteral("El nombre del formato no puede llevar puntos, diagonales, dos puntos ni "
                                  "caracteres de control, Verifique...");
    }
    return {};
}

QString ArchivoExistente(const QString& archivo, const QString& carpeta)
{
    const QString dir = carpetaDe(carpeta);
    // A site's file may carry the extension (or the name) in other letters.
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    // Hidden files count here, though Lista leaves them out. If several names differ only in case,
    // the first one listed is taken.
    for (const QString& existente : d.entryList(QDir::Files | QDir::Hidden))
        if (existente.compare(archivo, Qt::CaseInsensitive) == 0) return d.filePath(existente);
    return {};
}

void AvisaFormatoFaltante(const QString& archivo)
{
    const QDir carpeta(gDirectorioPrograma.isEmpty() ? QStringLiteral(".") : gDirectorioPrograma);
    MsgBox(QStringLiteral("No se encontró el formato de impresión %1 en la carpeta del programa:\n%2\n\n"
                          "Verifique que no se haya borrado o cambiado de nombre; el documento no se imprimió.")
               .arg(archivo, QDir::toNativeSeparators(carpeta.absolutePath())),
           vbCritical, QStringLiteral("ERROR"));
}

QString Ruta(const QString& nombre, Clase clase, const QString& carpeta)
{
    const QString archivo = nombre.trimmed() + Extension(clase);
    const QString existente = ArchivoExistente(archivo, carpeta);
    // Returning the file under its existing spelling makes a save rewrite it, rather than add a
    // second file that differs only in case. Otherwise the path is the one a new file would have.
    if (!existente.isEmpty()) return existente;
    const QString dir = carpetaDe(carpeta);
    return QDir(dir.isEmpty() ? QStringLiteral(".") : dir).filePath(archivo);
}

QStringList Lista(Clase clase, const QString& carpeta)
{
    return Lista(Extension(clase), carpeta);
}

QStringList Lista(const QString& ext, const QString& carpeta)
{
    const QString dir = carpetaDe(carpeta);
    QStringList out;
    if (ext.isEmpty()) return out;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    for (const QString& archivo : d.entryList(QDir::Files, QDir::Name)) {
        if (!archivo.endsWith(ext, Qt::CaseInsensitive)) continue;
        // carta.SOL and carta.v2.SOL both give "carta", which is listed once.
        const QString nombre = archivo.left(archivo.indexOf(u'.'));
        if (!nombre.isEmpty() && !out.contains(nombre)) out.append(nombre);
    }
    return out;
}

// ---- Masks ---------------------------------------------------------------------------------------

std::optional<int> AnchoTexto(const QString& mascara)
{
    // Only a capital X at the start marks a text width. Having no width (nullopt) differs from a
    // width below 1, which RevisaRenglones refuses.
    if (!mascara.startsWith(u'X')) return std::nullopt;
    return Numero(QStringView(mascara).mid(1));
}

QString MascaraGuardada(int ancho)
{
    // The saved mask is as long as the width it stands for: 5 gives a backslash, three blanks and
    // a backslash. One letter has no room for two backslashes, so it is "!", and so is anything
    // lower.
    if (ancho <= 1) return QStringLiteral("!");
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}

QString MascaraMostrada(const QString& guardada)
{
    // Undoes MascaraGuardada by counting the whole mask, backslashes included: five characters
    // give X5. Masks of other forms are shown as saved.
    if (guardada.startsWith(u'\\')) return u'X' + QString::number(guardada.size());
    if (guardada.startsWith(u'!')) return QStringLiteral("X1");
    return guardada;
}

// ---- Bounds --------------------------------------------------------------------------------------

int ColumnaMaxima()
{
    return printgeom::widestLine();
}

int RenglonesMaximos()
{
    return printgeom::mostLines();
}

int AnchoImpreso(const QString& mascara)
{
    // A numeric mask prints as wide as it is long: ###,###.## takes 10 columns. Otherwise the
    // number after the first X counts, and a mask with neither has width 0.
    if (mascara.contains(u'#')) return int(std::min<qsizetype>(mascara.size(), 1000000000));
    const qsizetype x = mascara.indexOf(u'X');
    if (x < 0) return 0;
    return std::max(0, Numero(QStringView(mascara).mid(x + 1)));
}

QString FueraDeLimites(const QString& donde, int codigo, int posicion, const QString& mascara)
{
    // For the start of the detail the position field holds lines per page, so it is measured
    // against the sheet's lines and not its columns. Only upper limits are tested in this method;
    // an empty result means the row fits.
    if (codigo == InicioDetalle) {
        if (posicion <= RenglonesMaximos()) return {};
        return QStringLiteral("Los %1 renglones por hoja %2 pasan de %3, los que caben en una hoja, Verifique...")
            .arg(posicion)
            .arg(donde)
            .arg(RenglonesMaximos());
    }
    if (posicion > ColumnaMaxima())
        return QStringLiteral("La posición %1 %2 pasa de la columna %3, la última que cabe en una hoja, Verifique...")
            .arg(posicion)
            .arg(donde)
            .arg(ColumnaMaxima());
    // A constant's mask is the text to print, so an X or # in it says nothing about width.
    if (codigo == Constante) return {};
    if (const int ancho = AnchoImpreso(mascara); ancho > ColumnaMaxima())
        return QStringLiteral("La mascarilla %1 pasa de %2 letras, las que caben a lo ancho de una hoja, Verifique...")
            .arg(donde)
            .arg(ColumnaMaxima());
    return {};
}

// ---- Lines ---------------------------------------------------------------------------------------

QStringList Lineas(const QByteArray& bytes)
{
    // CR LF, a lone CR and a lone LF each end a line. Empty lines in between are kept; a last line
    // without an ending is kept too, and an ending at the very end adds no empty line.
    QStringList out;
    const QString texto = cp1252::decode(bytes);
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n') continue;
        out.append(texto.mid(inicio, i - inicio));
        // Steps over the LF of a CR LF pair, which would otherwise count as an empty line.
        if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) out.append(texto.mid(inicio));
    return out;
}

QByteArray LeeBytes(const QString& ruta)
{
    QFile f(ruta);
    // Opening for reading and writing creates the missing file, as every reader of the
    // layouts has always done; a folder that cannot be written only reads.
    if (!f.exists() && f.open(QIODevice::ReadWrite)) f.close();
    // A file that cannot be opened gives no bytes, which LeeTexto turns into an empty layout
    // without an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

PartesLinea Separa(const QString& linea)
{
    PartesLinea p;
    // Each part runs from its comma to the next one; the mask, the last, to the line's end.
    QString* const partes[] = {&p.posicion, &p.fecha, &p.mascara};
    qsizetype coma = linea.indexOf(u',');
    for (QString* parte : partes) {
        if (coma < 0) break;
        ++p.comas;
        // The mask may hold commas of its own, so no further comma is sought for it: 12, 15,
        // ,"##,##0.00" gives position " 15", a blank date, the mask ##,##0.00 and comas 3. A line
        // with fewer commas leaves the later parts empty.
        const qsizetype siguiente = parte == &p.mascara ? -1 : linea.indexOf(u',', coma + 1);
        *parte = linea.mid(coma + 1, siguiente < 0 ? -1 : siguiente - coma - 1);
        coma = siguiente;
    }
    // Trimming after the quotes are gone also drops blanks just inside them.
    p.mascara = p.mascara.remove(u'"').trimmed();
    return p;
}

int CodigoDeLinea(const QString& linea)
{
    // These two line types carry no number, so they are recognised by their first character before
    // the two-digit code is read.
    if (linea.startsWith(u'@')) return FinRenglon;
    if (linea.startsWith(u'\'')) return Comentario;
    return Numero(QStringView(linea).left(2));
}

// ---- Writing -------------------------------------------------------------------------------------

namespace {

bool seEscribe(const RenglonFormato& r)
{
    // A row whose trimmed description has fewer than two characters counts as blank: it is neither
    // checked nor written. This includes a comment that is just an apostrophe.
    return r.descripcion.trimmed().size() >= 2;
}

QString lineaDe(const RenglonFormato& r)
{
    if (r.codigo == FinRenglon) return QStringLiteral("@");
    if (r.codigo == Comentario) return r.descripcion;
    // Adding 100 and keeping two digits pads the code: 5 becomes 105 and then "05". CodigoDeLinea
    // reads exactly two characters, so the width matters.
    QString codigo = QString::number(std::abs(r.codigo) % 100 + 100).right(2);
    const QString posicion = r.posicion.trimmed().rightJustified(3, u' ');
    // A missing date is written as one blank, which reads back as 0 and so as no date.
    const QString fecha = r.fecha.trimmed().isEmpty() ? QStringLiteral(" ") : r.fecha.trimmed();
    QString mascara = r.mascara.trimmed();
    mascara.remove(u'"'); // the quotes around the mask cannot hold one
    // Constants are left out because their text may begin with X and would be taken for a width.
    if (r.codigo != Constante)
        if (const auto ancho = AnchoTexto(mascara)) mascara = MascaraGuardada(*ancho);
    return codigo + u',' + posicion + u',' + fecha + QStringLiteral(",\"") + mascara + u'"';
}

} // namespace

QString RevisaRenglones(const QList<RenglonFormato>& renglones)
{
    // Stops at the first row that cannot be saved. Rows are numbered from 1 as they stand in the
    // list, counting the blank ones that are skipped.
    for (qsizetype i = 0; i < renglones.size(); ++i) {
        const RenglonFormato& r = renglones.at(i);
        if (!seEscribe(r) || r.codigo == FinRenglon || r.codigo == Comentario) continue;
        const QString fuera =
            FueraDeLimites(QStringLiteral("del renglón %1 (%2)").arg(i + 1).arg(r.descripcion.trimmed()), r.codigo,
                           Numero(r.posicion), r.codigo == Constante ? QString() : r.mascara.trimmed());
        if (!fuera.isEmpty()) return fuera;
        if (r.codigo == Constante) continue;
        const auto ancho = AnchoTexto(r.mascara.trimmed());
        // Without this test, X0 would be saved as "!" and come back as X1.
        if (ancho && *ancho < 1)
            return QStringLiteral("La mascarilla \"%1\" del renglón %2 (%3) no indica cuántas letras imprimir; "
                                  "escriba X y el número de letras, por ejemplo X30, Verifique...")
                .arg(r.mascara.trimmed())
                .arg(i + 1)
                .arg(r.descripcion.trimmed());
    }
    return {};
}

QByteArray Texto(bool laser, const QList<RenglonFormato>& renglones)
{
    QStringList lineas;
    lineas.reserve(renglones.size() + 2);
    lineas.append(laser ? kLaser : kMatriz);
    for (const RenglonFormato& r : renglones)
        if (seEscribe(r)) lineas.append(lineaDe(r));
    lineas.append(kFin);
    QByteArray out;
    for (const QString& l : lineas) {
        out += cp1252::encode(l);
        // Each line gets CR LF, the end mark included.
        out += "\r\n";
    }
    return out;
}

bool Escribe(const QString& ruta, bool laser, const QList<RenglonFormato>& renglones, QString& error)
{
    // The check comes before the file is opened, so a refused layout leaves the stored one as it
    // was.
    error = RevisaRenglones(renglones);
    if (!error.isEmpty()) return false;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the real one only in commit, which also
    // fails if this write did; that is why its result is not tested here.
    f.write(Texto(laser, renglones));
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

// ---- Reading into the designer -------------------------------------------------------------------

ContenidoFormato LeeTexto(const QByteArray& bytes, const TablaCampos& tabla)
{
    ContenidoFormato out;
    // Lee tests the size before loading; this test covers callers that already hold the bytes.
    if (bytes.size() > kBytesMaximos) {
        out.error = MensajeDemasiadoGrande(bytes.size());
        return out;
    }
    const QStringList lineas = Lineas(bytes);
    if (lineas.isEmpty()) return out;
    out.laser = lineas.first() == kLaser;
    // Starts at the second line, as the first names the printer type.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& linea = lineas.at(i);
        if (linea.startsWith(kFin)) break;
        RenglonFormato r;
        r.codigo = CodigoDeLinea(linea);
        if (r.codigo == Comentario) {
            r.descripcion = linea;
        } else {
            // The name comes from the kind's table, not from the file, and is cut to 30 letters.
            r.descripcion = tabla.campo(r.codigo).nombre.left(30);
            if (r.codigo != FinRenglon) {
                const PartesLinea p = Separa(linea);
                r.posicion = p.posicion.trimmed();
                const int fecha = Numero(p.fecha);
                if (fecha != 0) r.fecha = QString::number(fecha);
                // A constant keeps its text as saved, since one starting with "!" or a backslash
                // would otherwise turn into an X width.
                r.mascara = r.codigo == Constante ? p.mascara : MascaraMostrada(p.mascara);
            }
        }
        // One row out of bounds rejects the whole layout: the rows read so far are dropped and
        // only the message is left to show. The row number in it leaves out the printer type line.
        if (r.codigo != Comentario && r.codigo != FinRenglon) {
            const QString fuera = FueraDeLimites(
                QStringLiteral("del renglón %1 (%2)").arg(out.renglones.size() + 1).arg(r.descripcion.trimmed()),
                r.codigo, Numero(r.posicion), r.mascara);
            if (!fuera.isEmpty()) {
                out.renglones.clear();
                out.error = fuera;
                return out;
            }
        }
        out.renglones.append(r);
    }
    return out;
}

ContenidoFormato Lee(const QString& ruta, const TablaCampos& tabla)
{
    // The size is asked of the file system, so an oversized file is never loaded. A missing file
    // counts as 0 bytes and goes on to LeeBytes.
    if (const qint64 tamano = QFileInfo(ruta).size(); tamano > kBytesMaximos) {
        ContenidoFormato out;
        out.error = MensajeDemasiadoGrande(tamano);
        return out;
    }
    return LeeTexto(LeeBytes(ruta), tabla);
}

QString MensajeDemasiadoGrande(qint64 bytes)
{
    return QStringLiteral("El archivo del formato mide %1 bytes, más de lo que mide un formato de impresión; no se "
                          "lee, Verifique...")
        .arg(bytes);
}

} // namespace talvero::Formato

namespace talvero::GLOBALES {

QString ArchivoFormatoElegido(const QString& extensionConPunto)
{
    // With no printer or layout chosen, as after Cancelar, the result is empty and no message
    // appears. A chosen layout whose file is missing also gives an empty path, but the user has
    // then been told.
    if (gImpresora.trimmed().isEmpty() || gFormato.trimmed().isEmpty()) return {};
    const QString archivo = gFormato + extensionConPunto;
    const QString ruta = Formato::ArchivoExistente(archivo);
    if (ruta.isEmpty()) Formato::AvisaFormatoFaltante(archivo);
    return ruta;
}

} // namespace talvero::GLOBALES
