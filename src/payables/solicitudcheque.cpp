// The cheque request of a purchase order (solicitudcheque.h).
#include "payables/solicitudcheque.h"

#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace talvero::SolicitudCheque {

namespace {

const QString kNoEscrito = QStringLiteral("No se pudo guardar el folio de la solicitud en el archivo ");

// The number the first field of the file's first line holds; 0 for none.
std::optional<qint32> leeUltimo(const QString& ruta)
{
    QFile f(ruta);
    // A missing file is created empty and counts as 0, so nullopt is left for a file that cannot
    // be opened or created. TomaFolio stops on nullopt, while UltimoFolio turns it into 0.
    if (!f.exists()) {
        if (!f.open(QIODevice::WriteOnly)) return std::nullopt;
        return 0;
    }
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString linea = QString::fromLatin1(f.readLine()).trimmed();
    const QString campo = linea.section(u',', 0, 0).trimmed();
    bool ok = false;
    const qlonglong n = campo.toLongLong(&ok);
    // Text that is no number, zero, negatives and anything above 2147483647 read as 0, so the cast
    // to qint32 cannot overflow. A first line "1520,7" gives 1520.
    return ok && n > 0 && n <= 2147483647LL ? qint32(n) : 0;
}

Decimal sumaOrden(db::Connection& cnn, qint32 folioOrden)
{
    // A SUM without GROUP BY returns one row even for an order without lines, with NULL in it;
    // that case goes through NzDecimal, not through the eof branch.
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SUM(ORDC_Total) AS Importe FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"),
                    {folioOrden});
    return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0));
}

// The blank line of the form.
void vacias(PrinterControl& imp, int n)
{
    for (int i = 0; i < n; ++i)
        imp.ImprimeLinea(QString());
}

QString blancos(int n)
{
    return QString(n, u' ');
}

} // namespace

QString RutaFolios()
{
    return QDir(gDirectorioPrograma).filePath(QString::fromLatin1(kArchivoFolios));
}

qint32 UltimoFolio(const QString& ruta)
{
    // An unreadable file gives 0 here without a message; TomaFolio is the one that reports it when
    // printing.
    return leeUltimo(ruta).value_or(0);
}

std::optional<Impresion> TomaFolio(const QString& ruta, qint32 tecleado, qint32 ultimoLeido,
                                   const std::function<void(qint32 folio)>& imprime, int espera)
{
    // The lock is a file of its own beside the folio file, because saving replaces the folio file.
    // It is held until this function returns, so reading, printing and writing form one step for
    // the other workstations.
    QLockFile candado(ruta + QStringLiteral(".lck"));
    if (!candado.tryLock(espera)) {
        MsgBox(QStringLiteral("El archivo ") + QString::fromLatin1(kArchivoFolios) +
                   QStringLiteral(" está en uso en otra estación, intente de nuevo."),
               vbExclamation, QString());
        return std::nullopt;
    }
    // The file is read again under the lock, since `ultimoLeido` may be out of date by now.
    const std::optional<qint32> ultimo = leeUltimo(ruta);
    if (!ultimo) {
        MsgBox(QStringLiteral("No se pudo leer el archivo ") + QString::fromLatin1(kArchivoFolios), vbCritical,
               QString());
        return std::nullopt;
    }
    Impresion r;
    r.folio = tecleado;
    // Another workstation printed since the folio was proposed, and reached the typed one.
    if (*ultimo != ultimoLeido && *ultimo >= tecleado && *ultimo < 2147483647) {
        // With 100 read by the window and 101 typed, a file now at 101 gives 102; a typed 150
        // stays 150. If the file still holds 100, the typed folio stays whatever it is. The upper
        // bound in the condition keeps this addition within qint32.
        r.folio = *ultimo + 1;
        r.movido = true;
    }
    // The page comes before the write, so an exception from `imprime` leaves the file's number as
    // it was. A nullopt from the write below therefore does not mean that no page was made.
    imprime(r.folio);
    // QSaveFile writes to a temporary file and replaces the real one only in commit(). If a step
    // fails, the chain skips the rest and the previous number stays in place.
    QSaveFile f(ruta);
    bool escrito = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    escrito = escrito && f.write(QByteArray::number(r.folio) + "\r\n") > 0;
    escrito = escrito && f.commit();
    if (!escrito) {
        MsgBox(kNoEscrito + QString::fromLatin1(kArchivoFolios) + QStringLiteral(": ") + f.errorString(), vbCritical,
               QString());
        return std::nullopt;
    }
    return r;
}

Decimal ImporteSolicitado(db::Connection& cnn, qint32 solicitud, qint32 folioOrden, const Decimal& total)
{
    db::Recordset asig = cnn.execute(
        QStringLiteral("SELECT CUAA_FormaPago, CUAA_PorcAnticipo, CUAA_ImpoAnticipo FROM COM_CuadroASIG WHERE "
                       "SMSC_Consecutivo = ?"),
        {solicitud});
    // An award decides alone: the order's own payment form is read only when the request has no
    // row here.
    if (!asig.eof()) {
        switch (MenuModulo::NzLargo(asig.value(0))) {
        case 1:
            return rGenerales::AMoneda(total);
        case 2:
            return rGenerales::AMoneda(sumaOrden(cnn, folioOrden));
        case 3: {
            Decimal a;
            const Decimal porcentaje = MenuModulo::NzDecimal(asig.value(1));
            const Decimal fijo = MenuModulo::NzDecimal(asig.value(2));
            // For a total of 1000, 30 percent and no fixed amount give 300; a fixed 450 replaces
            // that and gives 450; with neither above 0 the amount is 0.
            if (porcentaje > Decimal()) a = total * porcentaje / Decimal(100);
            if (fijo > Decimal()) a = fijo;
            return rGenerales::AMoneda(a);
        }
        default:
            // An award with another payment code asks for 0; it does not fall back to the order's
            // payment form.
            return Decimal();
        }
    }
    // Stays empty unless the payment form names an advance with usable digits; empty means the
    // whole line total.
    std::optional<Decimal> porcentaje;
    db::Recordset orden =
        cnn.execute(QStringLiteral("SELECT ORDC_FormaPago FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folioOrden});
    if (!orden.eof()) {
        const QString forma = MenuModulo::NzTexto(orden.value(0)).toUpper();
        // "CONT" wins over "ANT" when the text holds both. The upper-casing above makes both tests
        // ignore case.
        if (!forma.contains(u"CONT") && forma.contains(u"ANT")) {
            QString digitos;
            for (QChar c : forma)
                if (c.isDigit()) digitos += c;
            // "Anticipo 30%" leaves "30". Nine digits at most always fit in an int; a longer run
            // is ignored and the whole line total is asked.
            if (!digitos.isEmpty() && digitos.size() <= 9) porcentaje = Decimal(digitos.toInt());
        }
    }
    const Decimal importe = sumaOrden(cnn, folioOrden);
    // The base here is the sum of the order's lines, not `total`: 30 percent of lines adding up to
    // 2000 gives 600.
    return rGenerales::AMoneda(porcentaje ? *porcentaje / Decimal(100) * importe : importe);
}

QString ImporteVentana(const Decimal& importe)
{
    return printmask::formatoNumero(importe, u"#,###,###.#0");
}

void Imprime(PrinterControl& imp, const Datos& d)
{
    imp.IniciaReporte(QStringLiteral(" "), QStringLiteral(" "));
    imp.EncabezadoEstandar();
    imp.ImprimeLinea(blancos(40) + d.folio);
    vacias(imp, 5);
    const QString nombre = d.beneficiario;
    // Both branches use five lines, so the amount lands on the same line of the form whether the
    // name takes one line or two.
    if (nombre.size() <= 70) {
        imp.ImprimeLinea(blancos(51) + nombre);
        vacias(imp, 4);
    } else {
        imp.ImprimeLinea(blancos(51) + nombre.left(70));
        imp.ImprimeLinea(blancos(10) + nombre.mid(70));
        vacias(imp, 3);
    }
    const QString cifra = printmask::formatoNumero(d.importe, u"##,###,###.#0");
    imp.ImprimeLinea(blancos(35) + cifra + blancos(8) + d.letras.left(60));
    // The words take two lines either way, the second blank when 60 characters are enough, which
    // keeps the concept in its place.
    if (d.letras.size() > 60)
        imp.ImprimeLinea(blancos(15) + d.letras.mid(60));
    else
        vacias(imp, 1);
    vacias(imp, 3);
    imp.ImprimeLinea(blancos(28) + QStringLiteral("No. Orden: ") + d.orden + u' ' + d.concepto.left(75));
    const QString resto = d.concepto.mid(75);
    // After the 75 characters beside the order number, the concept always takes two more lines.
    // One of 200 characters splits into 75, 100 and 25. An empty piece prints a blank line so that
    // the date does not move up.
    for (const QString& pieza : {resto.left(100), resto.mid(100)}) {
        if (pieza.isEmpty())
            vacias(imp, 1);
        else
            imp.ImprimeLinea(blancos(15) + pieza);
    }
    vacias(imp, 5);
    imp.ImprimeLinea(blancos(20) + d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    imp.SaltoPagina();
    imp.FinReporte();
}

OrdenSolicitud Localiza(db::Connection& cnn, const QString& folioTecleado)
{
    OrdenSolicitud o;
    const qint32 folio = MenuModulo::ValLargo(folioTecleado.trimmed());
    // Folio 0 leaves before the shared flag and payment form are touched, so both keep what an
    // earlier search left.
    if (folio == 0) return o;
    gDesdeSolicitudCheque = true;
    // Cleared before the query so that a refused search does not leave the previous order's
    // payment form on show.
    FormaPago().clear();
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SMSC_FolioORC, ORDC_EstatusC, ORDC_FormaPago, SCOC_Grupo, SCOC_Numero, "
                                   "SMSC_ConsecCOM, SMSC_Consecutivo FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"),
                    {folio});
    if (rs.eof()) {
        gDesdeSolicitudCheque = false;
        MsgBox(QStringLiteral("NO Existe Folio de Orden de Compra"), vbInformation, QString());
        return o;
    }
    // The question appears only for status C, and its default button is No. Declining returns with
    // Tipo::Ninguna and the flag lowered, as for an order not found; on success the flag stays
    // raised.
    if (MenuModulo::NzTexto(rs.value(1)).trimmed().toUpper() == u"C" &&
        MsgBox(QStringLiteral("La ORDEN DE COMPRA número.") + folioTecleado.trimmed() +
                   QStringLiteral(" está cancelada, Desea continuar con la impresión de la solicitud de cheque ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("MENSAJE")) != vbYes) {
        gDesdeSolicitudCheque = false;
        return o;
    }
    o.formaPago = MenuModulo::NzTexto(rs.value(2));
    FormaPago() = o.formaPago;
    o.grupo = MenuModulo::NzLargo(rs.value(3));
    o.numero = MenuModulo::NzLargo(rs.value(4));
    o.consecCom = MenuModulo::NzLargo(rs.value(5));
    o.solicitud = MenuModulo::NzLargo(rs.value(6));
    o.tipo = o.grupo != 0 ? OrdenSolicitud::Tipo::Grupo : OrdenSolicitud::Tipo::Directa;
    return o;
}

QString& FormaPago()
{
    // One text for the whole process, handed out by reference: Localiza writes it and later
    // readers see the value of the last search.
    static QString forma;
    return forma;
}

} // namespace talvero::SolicitudCheque
