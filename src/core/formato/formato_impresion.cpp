// The layout interpreter: the layout read into entries, and the page loop on the printing
// control.
#include "core/formato/formato_impresion.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/rgenerales.h"
#include "core/estado/estado.h"

#include <QFileInfo>
#include <stdexcept>

namespace talvero::Formato {

namespace {

const QString kTituloError = QStringLiteral("ERROR");

// The width after the "X" of a text mask.
int anchoTrasX(const QString& mascara)
{
    return Numero(QStringView(mascara).mid(mascara.indexOf(u'X') + 1));
}

// The print mask of an entry outside the detail block: a numeric mask as it is, a text mask n
// characters wide (never below 2), none for any other text.
QString mascaraDeEncabezado(const QString& mascara)
{
    if (mascara.contains(u'#')) return mascara;
    if (!mascara.contains(u'X')) return {};
    const int n = anchoTrasX(mascara);
    return n > 2 ? u'\\' + QString(n - 2, u' ') + u'\\' : QStringLiteral("\\\\");
}

// Inside the detail block a text mask is two characters wider than its width.
QString mascaraDeDetalle(const QString& mascara)
{
    if (mascara.contains(u'#')) return mascara;
    if (!mascara.contains(u'X')) return {};
    return u'\\' + QString(std::max(0, anchoTrasX(mascara)), u' ') + u'\\';
}

// The printer control characters a constant may hold, and the attribute each stands for.
struct Control {
    QString texto;
    int codigo;
};
const QList<Control>& controles()
{
    static const QList<Control> c = {
        {QString(QChar(15)), LetraCompacta},            // SI: condensed
        {QString(QChar(18)), LetraNormal},              // DC2: condensed off
        {QString(QChar(27)) + u'2', Sextos},            // ESC 2: six lines per inch
        {QString(QChar(27)) + u'0', Octavos},           // ESC 0: eight lines per inch
        {QString(QChar(27)) + u'M', LetraSemicompacta}, // ESC M: twelve characters per inch
        {QString(QChar(14)), LetraDobleAncho},          // SO: double width
    };
    return c;
}

QString mensajeComas(int linea, const QString& texto, int comas)
{
    return QStringLiteral("El formato no se puede imprimir: la línea %1 (\"%2\") lleva %3 %4; una línea de "
                          "campo lleva el código, la posición, el formato de fecha y la mascarilla separados "
                          "por tres comas, Verifique...")
        .arg(linea)
        .arg(texto.trimmed())
        .arg(comas)
        .arg(comas == 1 ? QStringLiteral("coma") : QStringLiteral("comas"));
}

const QString& mensajeSinDetalle()
{
    static const QString m = QStringLiteral(
        "El formato no se puede imprimir: le falta el bloque de detalle, un renglón \"Inicio de DETALLE\" con "
        "el número de renglones por hoja (mayor que cero) y después un renglón \"Fin de DETALLE\", Verifique...");
    return m;
}

// A line beyond the bounds: the message that refuses the layout, or empty.
QString fueraDeLimites(const EntradaFormato& e, const QString& linea)
{
    QString texto = linea.trimmed();
    if (texto.size() > 60) texto = texto.left(60) + QStringLiteral("...");
    const QString fuera = FueraDeLimites(QStringLiteral("de la línea %1 (\"%2\")").arg(e.linea).arg(texto), e.codigo,
                                         e.posicion, e.codigo == Constante ? QString() : e.mascara);
    return fuera.isEmpty() ? fuera : QStringLiteral("El formato no se puede imprimir: ") + fuera;
}

// A 77 with lines per page followed by an 88: the block that takes the document's lines.
bool tieneBloque(const TablaImpresion& layout)
{
    bool abierto = false;
    for (const EntradaFormato& e : layout.entradas) {
        if (e.codigo == InicioDetalle) abierto = e.posicion > 0;
        if (e.codigo == FinDetalle && abierto) return true;
    }
    return false;
}

// One printout: the page loop over the layout with its state.
class Impresion {
public:
    Impresion(const TablaCampos& tabla, const TablaImpresion& layout, const RegistroImpresion& registro,
              const QString& empresa, PrinterControl& impresora)
        : tabla_(tabla), layout_(layout), registro_(registro), p_(impresora), orden_(tabla.clase == Clase::OrdenCompra),
          recibo_(tabla.clase == Clase::ReciboOficial), zorumas_(empresa.contains(QLatin1String(kZorumas))),
          total_(int(registro.renglones.size()))
    {
    }

    // Prints the pages; false when the user cancelled, or when a page took no new document
    // line (the layout starts the lines again on every page), after telling the user. A
    // document without lines prints one page: its heading, an empty detail block and its
    // totals, as the layout lays them out.
    bool Paginas()
    {
        int pagina = 0;
        do {
            ++pagina;
            const int antes = maxFila_;
            lineasHoja_ = 0;
            for (const EntradaFormato& e : layout_.entradas)
                Entrada(e);
            recoger_ = false;
            if (p_.Cancelado()) return false; // the user stopped it in the progress
            // Done once every line has printed (a layout whose last page break starts the
            // lines again, for ZORUMAS DE VELASMO, would otherwise go round once more).
            if (fila_ >= total_ || maxFila_ >= total_) break;
            if (maxFila_ == antes) {
                MsgBox(QStringLiteral("La impresión se detuvo en la hoja %1: el formato no imprimió en ella ningún "
                                      "renglón nuevo del documento (%2 de %3 impresos), Verifique el formato...")
                           .arg(pagina)
                           .arg(maxFila_)
                           .arg(total_),
                       vbCritical, kTituloError);
                return false;
            }
            p_.SaltoPagina();
        } while (fila_ < total_);
        return true;
    }

private:
    void Entrada(const EntradaFormato& e)
    {
        switch (e.codigo) {
        case FinRenglon:
            p_.SaltaLineas(1);
            return;
        case InicioDetalle:
            enDetalle_ = true;
            // An official receipt's block of N lines has always taken N - 1 of them, on its one
            // page: its layouts are drawn to that.
            lineasPorHoja_ = recibo_ ? std::max(0, e.posicion - 1) : e.posicion;
            return;
        case FinDetalle:
            enDetalle_ = false;
            Detalle();
            return;
        default:
            break;
        }
        if (enDetalle_) {
            if (recoger_) plantilla_.append(&e);
            return;
        }
        Encabezado(e);
    }

    // An entry outside the detail block.
    void Encabezado(const EntradaFormato& e)
    {
        const int codigo = e.codigo;
        if (codigo == Comentario) return;
        if (!orden_ && (codigo == 78 || codigo == 79)) return;
        if (codigo == Constante) {
            if (e.posicion != 0) p_.Columna(e.posicion);
            p_.ImprimeTexto(e.mascara);
            return;
        }
        if (!e.mascaraEncabezado.isEmpty()) mascara_ = e.mascaraEncabezado;
        if (EsAtributo(codigo)) {
            p_.Atributo(AtributoDeCodigo(codigo));
            return;
        }
        if (codigo == SaltoHoja) {
            p_.SaltoPagina();
            // ZORUMAS DE VELASMO prints copies of a short order on one sheet: after a break the
            // next block starts the order's lines again.
            if (orden_ && zorumas_) {
                plantilla_.clear();
                recoger_ = true;
                fila_ = 0;
                lineasHoja_ = 0;
            }
            return;
        }
        const CampoFormato& campo = tabla_.campo(codigo);
        if (campo.nombre.isEmpty() || campo.detalle) return;
        p_.Columna(e.posicion);
        if (codigo == tabla_.codigoLogotipo) {
            Logotipo();
            return;
        }
        if (campo.fecha) {
            const auto f = registro_.fechas.constFind(codigo);
            if (f == registro_.fechas.cend() || !f->isValid()) return;
            const FechaImpresa impresa = FormateaFecha(tabla_.clase, codigo, e.fecha, *f);
            p_.ValorMascara(impresa.mascara.isEmpty() ? mascara_ : impresa.mascara, impresa.texto);
            return;
        }
        if (fila_ < total_) {
            const auto h = registro_.hastaUltimo.constFind(codigo);
            if (h != registro_.hastaUltimo.cend()) {
                if (h->has_value()) Aviso(**h);
                return;
            }
        }
        const auto v = registro_.valores.constFind(codigo);
        if (v != registro_.valores.cend()) p_.ValorMascara(mascara_, *v);
    }

    // "Continua..." shows in the field whatever its mask: a numeric mask would print a text as
    // the number 0, that is blanks, so the text takes a text field as wide as the mask.
    void Aviso(const PrintValue& valor)
    {
        if (!mascara_.contains(u'#')) {
            p_.ValorMascara(mascara_, valor);
            return;
        }
        p_.ValorMascara(u'\\' + QString(std::max(0, int(mascara_.size()) - 2), u' ') + u'\\', valor);
    }

    void Logotipo()
    {
        if (registro_.logotipo.isEmpty()) return;
        if (orden_ && zorumas_)
            p_.Imagen(registro_.logotipo, 0.4f, 0.2f, 5.8f, 2.8f, false);
        else if (orden_ || !zorumas_)
            p_.Imagen(registro_.logotipo, 1.0f, 0.2f, 1.8f, 1.8f, true);
    }

    // The detail block at its 88: the next lines of the document, at most as many as the block
    // has lines on this page, then blank lines up to that number.
    void Detalle()
    {
        while (lineasHoja_ < lineasPorHoja_ && fila_ < total_) {
            ++fila_;
            maxFila_ = std::max(maxFila_, fila_);
            ++lineasHoja_;
            Renglon(registro_.renglones.at(fila_ - 1));
        }
        while (lineasHoja_ < lineasPorHoja_) {
            p_.SaltaLineas(1);
            ++lineasHoja_;
        }
        // The receipt's lines past its block are not printed: it has no further pages.
        if (recibo_) fila_ = maxFila_ = total_;
    }

    void Renglon(const QHash<int, PrintValue>& renglon)
    {
        if (renglon.isEmpty()) {
            p_.SaltaLineas(1);
            return;
        }
        QString resto, mascaraResto;
        int columnaResto = 0;
        for (const EntradaFormato* e : plantilla_) {
            if (e->codigo == Constante) {
                if (!orden_) continue;
                if (e->posicion != 0) p_.Columna(e->posicion);
                p_.ImprimeTexto(e->mascara);
                continue;
            }
            if (!e->mascaraDetalle.isEmpty()) mascara_ = e->mascaraDetalle;
            const auto v = renglon.constFind(e->codigo);
            if (v == renglon.cend()) continue;
            if (e->posicion != 0) p_.Columna(e->posicion);
            if (zorumas_ && e->codigo == tabla_.codigoDescripcion) {
                const int ancho = int(mascara_.size()) - 2;
                const QString texto = v->text().trimmed();
                if (ancho >= 1 && texto.size() > ancho) {
                    p_.ValorMascara(mascara_, texto.left(ancho));
                    resto = texto.mid(ancho);
                    mascaraResto = mascara_;
                    columnaResto = e->posicion;
                    continue;
                }
            }
            p_.ValorMascara(mascara_, *v);
        }
        p_.SaltaLineas(1);
        const int ancho = int(mascaraResto.size()) - 2;
        for (qsizetype i = 0; i < resto.size(); i += ancho) {
            if (columnaResto != 0) p_.Columna(columnaResto);
            p_.ImprimeUsing(mascaraResto, resto.mid(i, ancho));
            ++lineasHoja_;
        }
    }

    const TablaCampos& tabla_;
    const TablaImpresion& layout_;
    const RegistroImpresion& registro_;
    PrinterControl& p_;
    const bool orden_;
    const bool recibo_;
    const bool zorumas_;
    const int total_;

    QList<const EntradaFormato*> plantilla_;
    bool recoger_ = true; // the detail block's entries are gathered on the first page
    bool enDetalle_ = false;
    QString mascara_;    // the print mask in force
    int fila_ = 0;       // document lines taken
    int maxFila_ = 0;    // the furthest line ever printed
    int lineasHoja_ = 0; // lines of the detail block on this page
    int lineasPorHoja_ = 0;
};

} // namespace

// ---- Reading -------------------------------------------------------------------------------------

TablaImpresion LeeTablaTexto(const QByteArray& bytes, Clase clase)
{
    TablaImpresion t;
    if (bytes.size() > kBytesMaximos) {
        t.vacio = false;
        t.error = MensajeDemasiadoGrande(bytes.size());
        return t;
    }
    const QStringList lineas = Lineas(bytes);
    if (lineas.isEmpty()) return t;
    t.vacio = false;
    const bool orden = clase == Clase::OrdenCompra;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& linea = lineas.at(i);
        if (linea.startsWith(QLatin1String("/*"))) break;
        EntradaFormato e;
        e.linea = int(i + 1);
        e.codigo = CodigoDeLinea(linea);
        if (linea.startsWith(QLatin1String("77"))) {
            const qsizetype coma = linea.indexOf(u',');
            e.posicion = coma < 0 ? 0 : Numero(QStringView(linea).mid(coma + 1));
            t.error = fueraDeLimites(e, linea);
            if (!t.error.isEmpty()) return t;
            t.entradas.append(e);
            continue;
        }
        const bool sinCampos =
            linea.startsWith(u'@') || linea.startsWith(u'\'') || linea.startsWith(QLatin1String("88")) ||
            (!orden && (linea.startsWith(QLatin1String("78")) || linea.startsWith(QLatin1String("79"))));
        if (sinCampos) {
            t.entradas.append(e);
            continue;
        }
        // A field line: the code alone (no comma), or code, column, date format and mask.
        const PartesLinea partes = Separa(linea);
        if (partes.comas == 1 || partes.comas == 2) {
            t.error = mensajeComas(e.linea, linea, partes.comas);
            return t;
        }
        e.posicion = Numero(partes.posicion);
        e.fecha = Numero(partes.fecha);
        if (e.codigo == Constante) {
            // A constant made of printer control characters sets the attributes they stand for.
            QList<int> atributos;
            for (const Control& c : controles())
                if (partes.mascara.contains(c.texto)) atributos.append(c.codigo);
            for (int codigo : atributos) {
                EntradaFormato a;
                a.codigo = codigo;
                a.linea = e.linea;
                t.entradas.append(a);
            }
            if (!atributos.isEmpty()) continue;
            e.mascara = partes.mascara; // printed as typed
        } else {
            e.mascara = MascaraMostrada(partes.mascara);
            if (!orden && e.codigo == 11 && e.mascara.startsWith(u'#')) e.mascara = QStringLiteral("X22");
        }
        // Checked before any print mask is made of it.
        t.error = fueraDeLimites(e, linea);
        if (!t.error.isEmpty()) return t;
        if (e.codigo != Constante) {
            e.mascaraEncabezado = mascaraDeEncabezado(e.mascara);
            e.mascaraDetalle = mascaraDeDetalle(e.mascara);
        }
        t.entradas.append(e);
    }
    return t;
}

TablaImpresion LeeTabla(const QString& ruta, Clase clase)
{
    if (const qint64 tamano = QFileInfo(ruta).size(); tamano > kBytesMaximos) {
        TablaImpresion t;
        t.vacio = false;
        t.error = MensajeDemasiadoGrande(tamano);
        return t;
    }
    return LeeTablaTexto(LeeBytes(ruta), clase);
}

// ---- Dates ---------------------------------------------------------------------------------------

FechaImpresa FormateaFecha(Clase clase, int codigo, int formato, const QDate& fecha)
{
    static const QString kCuatro = QStringLiteral("\\  \\");
    static const QString kCinco = QStringLiteral("\\   \\");
    static const QString kSeis = QStringLiteral("\\    \\");
    const bool orden = clase == Clase::OrdenCompra;
    switch (formato) {
    case 0:
        return {QString(), kCuatro};
    case 1:
        return {fecha.toString(QStringLiteral("dd")), kCuatro};
    case 2:
        return {fecha.toString(QStringLiteral("MM")), kCuatro};
    case 3:
        return {fecha.toString(QStringLiteral("yy")), kCuatro};
    case 4:
        if (!orden) return {rGenerales::Mes2Letra(fecha.month(), 2), kCinco};
        // The order date prints the whole name padded to ten; other dates its first three.
        if (codigo == 4) return {rGenerales::Mes2Letra(fecha.month(), 0), QString()};
        return {rGenerales::Mes2Letra(fecha.month(), 0).left(3), kCinco};
    case 5:
        return {fecha.toString(QStringLiteral("yyyy")), kSeis};
    case 6:
        return {GLOBALES::PeriodoEnLetra(fecha, QDate()), QString()};
    case 7:
        return {fecha.toString(QStringLiteral("dd/MM/yyyy")), QString()};
    case 8:
        return {fecha.toString(QStringLiteral("dd/")) + rGenerales::Mes2Letra(fecha.month(), 1) +
                    fecha.toString(QStringLiteral("/yyyy")),
                QString()};
    case 9:
        if (orden) return {rGenerales::Mes2Letra(fecha.month(), 0), QString()};
        break;
    default:
        break;
    }
    return {QString(), QString()};
}

// ---- Printing ------------------------------------------------------------------------------------

Resultado Imprime(const TablaCampos& tabla, const TablaImpresion& layout, const RegistroImpresion& registro,
                  const QString& empresa, const QString& rfc, PrinterControl& impresora)
{
    if (!layout.error.isEmpty()) {
        MsgBox(layout.error, vbCritical, kTituloError);
        return Resultado::Rechazado;
    }
    if (layout.vacio) return Resultado::SinFormato;
    if (!registro.renglones.isEmpty() && !tieneBloque(layout)) {
        MsgBox(mensajeSinDetalle(), vbCritical, kTituloError);
        return Resultado::Rechazado;
    }
    impresora.IniciaReporte(empresa, rfc);
    impresora.EncabezadoEstandar(false, false, false);
    impresora.ModoForma(true);
    bool completo = false;
    try {
        Impresion impresion(tabla, layout, registro, empresa, impresora);
        completo = impresion.Paginas();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbCritical, kTituloError);
    }
    if (!completo) impresora.cancelar();
    impresora.FinReporte();
    return completo ? Resultado::Impreso : Resultado::Cancelado;
}

Resultado ImprimeFormato(const TablaCampos& tabla, const QString& nombre, const RegistroImpresion& registro)
{
    const QString error = RevisaNombre(nombre);
    if (!error.isEmpty()) {
        MsgBox(error, vbCritical, kTituloError);
        return Resultado::Rechazado;
    }
    // A layout chosen earlier may be gone by now: say so and print nothing (reading it would
    // create it empty).
    const QString archivo = nombre.trimmed() + Extension(tabla.clase);
    const QString ruta = ArchivoExistente(archivo);
    if (ruta.isEmpty()) {
        AvisaFormatoFaltante(archivo);
        return Resultado::Rechazado;
    }
    const TablaImpresion layout = LeeTabla(ruta, tabla.clase);
    return Imprime(tabla, layout, registro, DBINSGRAL.CIANOM, DBINSGRAL.ERFC1, sPrinter());
}

Resultado ImprimeElegido(const TablaCampos& tabla, const std::function<void()>& eligeFormato,
                         const std::function<RegistroImpresion()>& registro)
{
    try {
        gImpresora.clear();
        gFormato.clear();
        if (eligeFormato) eligeFormato();
        const QString ruta = GLOBALES::ArchivoFormatoElegido(Extension(tabla.clase));
        if (ruta.isEmpty()) return Resultado::SinFormato;
        const TablaImpresion layout = LeeTabla(ruta, tabla.clase);
        if (layout.vacio) return Resultado::SinFormato;
        return Imprime(tabla, layout, registro(), DBINSGRAL.CIANOM, DBINSGRAL.ERFC1, sPrinter());
    } catch (const std::exception& e) {
        AvisaError(e);
        return Resultado::Rechazado;
    }
}

void PonPorPartes(RegistroImpresion& registro, const QString& texto, const QList<int>& codigos, int largo)
{
    for (qsizetype k = 0; k < codigos.size(); ++k)
        registro.valores.insert(codigos.at(k), texto.mid(k * largo, largo));
}

void AvisaError(const std::exception& e)
{
    const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
    MsgBox(QString::number(error.numero) + u' ' + error.descripcion, vbCritical, kTituloError);
}

} // namespace talvero::Formato
