// Budget availability checks and the reclassification notice.
#include "accounting/validapresupuesto.h"

#include "accounting/presupuesto.h"
#include "accounting/presupuesto_tablas.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDateTime>

namespace talvero::ModContabilidad {

using namespace tablas;

namespace {

const QString kTituloPresupuestos = QStringLiteral("PRESUPUESTOS");
const QString kSinPresupuestoSuficiente = QStringLiteral(
    "No hay suficiente presupuesto para una o mas de las cuentas. La orden de compra no puede ser generada.");

// The amount committed to the account by earlier documents, whatever the month. A check per
// account of gathered lines counts only the rows without cost centre.
Decimal comprometido(const QString& cuenta, const QString& ccosto, bool porCCosto, bool soloSinCCosto)
{
    QString sql = QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido WHERE PRE_Cuenta = ?");
    QVariantList valores{cuenta};
    // porCCosto wins over soloSinCCosto. An account budgeted by cost centre counts that centre's
    // rows alone. Otherwise a gathered line counts the rows whose PRE_CCosto is the empty text,
    // and a purchase-order line counts the account's rows whatever their cost centre.
    if (porCCosto) {
        sql += QStringLiteral(" AND PRE_CCosto = ?");
        valores << ccosto;
    } else if (soloSinCCosto) {
        sql += QStringLiteral(" AND PRE_CCosto = ''");
    }
    // The rows are added here in Decimal rather than by the query, so an account without matching
    // rows gives zero.
    Decimal suma;
    for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext())
        suma += MenuModulo::NzDecimal(rs.value(0));
    return suma;
}

// The one-account check; failures reach the caller.
QString validaImporte(const QDate& fecha, const QString& cuentaDada, const Decimal& importe, const QString& ccostoDado,
                      bool lista)
{
    QString cuenta = cuentaDada, ccosto = ccostoDado;
    // The quotes go before the blanks are trimmed, because blanks can stand inside them: "' 100 '"
    // first becomes " 100 " and then "100". The codes are compared as text further down, so a
    // blank left over would miss the account.
    if (lista) {
        cuenta.remove(u'\'');
        ccosto.remove(u'\'');
    }
    cuenta = cuenta.trimmed();
    ccosto = ccosto.trimmed();
    // Thrown before the accounting connection is opened, so there is nothing to close yet; both
    // public callers catch it and show it.
    if (!fecha.isValid())
        throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::TiposNoCoinciden,
                                       QStringLiteral("La fecha del documento no es válida"));
    const QString no = QStringLiteral("NO,") + importe.toString();
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    AbreConexionContable();
    // A connection that did not open gives the empty text without throwing.
    // ValidaImporteCuentaLista therefore returns it at once, without its second attempt, and
    // LeeResultadoPresupuesto reads it as not valid.
    if (!gCnnContable.isOpen()) return {};
    // Closes the accounting connection on each way out from here on, the early refusals and
    // exceptions included. It is declared after the isOpen test, so it only stands over a
    // connection that did open.
    struct Cierra {
        ~Cierra() { CierraConexionContable(); }
    } cierra;

    const Periodo periodo = periodoDe(fecha.month());
    const Decimal presupuesto = presupuestoDelPeriodo({cuenta, ccosto, porCCosto, {}, false}, periodo);
    // A budget of zero or below is answered like a missing one. The number after "NO," is then the
    // requested amount itself: a request of 300 comes back with 300 as its shortfall, whatever was
    // exercised or committed.
    if (presupuesto <= Decimal()) {
        MsgBox(QStringLiteral("No existe un registro de presupuesto para la cuenta especificada"), vbInformation,
               kTituloPresupuestos);
        return no;
    }
    const std::optional<DatosCuenta> datos = leeCuenta(cuenta);
    // An account that leeCuenta does not find and one whose data give no term end alike in
    // Ninguno. Without the term the exercised amount can't be worked out from the balances, so the
    // request is refused.
    const Termino termino = datos ? terminoEjercido(Consulta::Basica, periodo.acumulado, *datos) : Termino::Ninguno;
    if (termino == Termino::Ninguno) {
        MsgBox(textoSinNaturaleza(), vbInformation, kTituloPresupuestos);
        return no;
    }
    const std::optional<Saldos> saldos = leeSaldos(cuenta, ccosto, porCCosto);
    // An account without a balances row has exercised nothing, which is no reason to refuse it.
    const Decimal ejercido = saldos ? ejercidoDelPeriodo(*saldos, periodo, termino) : Decimal();
    const Decimal total = importe + ejercido + comprometido(cuenta, ccosto, porCCosto, lista);
    // With a budget of 1000, a request of 300, 500 exercised and 250 committed, the total is 1050
    // and the answer is "NO," with 50. With 200 committed the total is exactly 1000, which still
    // fits: "SI," with 0. A number below zero is the budget left over after the request.
    return (presupuesto >= total ? QStringLiteral("SI,") : QStringLiteral("NO,")) + (total - presupuesto).toString();
}

const QString kTituloImporteCuenta = QStringLiteral("VALIDACION DE IMPORTE POR CUENTA");

// A text field of a print mask, as wide as n characters.
QString campo(int n)
{
    // The two backslashes count towards the width, so campo(25) is 23 blanks between them; n must
    // be at least 2.
    return u'\\' + QString(n - 2, u' ') + u'\\';
}

const QString kCampoImporte = QStringLiteral("###,###,##0.00");

QString mascaraAviso(AvisoPresupuesto tipo)
{
    // The widths add up to the 130 columns of encabezadoColumnas. For an order:
    // 25+1+31+1+17+1+39+1 = 116, plus 14 for the amount. The cost centre starts after 58
    // characters in each mask, under its heading, so a change to one width has to be made up in
    // the same row and checked against the heading.
    switch (tipo) {
    case AvisoPresupuesto::OrdenCompra:
        return campo(25) + u' ' + campo(31) + u' ' + campo(17) + u' ' + campo(39) + u' ' + kCampoImporte;
    case AvisoPresupuesto::Solicitud:
        // The codes get wider fields here, 26 and 20 characters, at the cost of the blanks after
        // them and of two characters of the last name; the row still ends at 130.
        return campo(26) + campo(31) + u' ' + campo(20) + campo(37) + u' ' + kCampoImporte;
    case AvisoPresupuesto::SinRegistro:
        break;
    }
    return campo(25) + u' ' + campo(31) + u' ' + campo(17) + u' ' + campo(39);
}

// The description of a cost centre in the notice: the name of its first level, followed by
// its own name when the structure has more levels.
QString descripcionCCosto(const QString& ccosto)
{
    // The first level is the code up to its first blank: "010 020" looks up "010". When that level
    // has no row, the name of the whole code stands alone. The accounting connection must be open
    // already.
    db::Recordset rs = gCnnContable.execute(
        QStringLiteral("SELECT CCTO_NOM FROM \"Centros de Costo\" WHERE CCTO_CVE = ?"), {ccosto.section(u' ', 0, 0)});
    if (rs.eof()) return NombreCCostoEnConexion(ccosto);
    const QString primerNivel = MenuModulo::NzTexto(rs.value(0));
    if (gNivelesCCosto.size() > 1) return primerNivel + QStringLiteral(", ") + NombreCCostoEnConexion(ccosto);
    return primerNivel;
}

// The column heading of the notice: "Cuenta" at column 1, "Centro de Costo" at 59, "Faltante"
// at 123, 130 characters in all.
QString encabezadoColumnas(bool conFaltante)
{
    // The line is made at full width and the words replace as many blanks as they have letters, so
    // the length stays 130. The positions count from 0: 58 is column 59, and "Faltante" fills 122
    // to 129, flush with the end of the amounts.
    QString linea(130, u' ');
    linea.replace(0, 6, QStringLiteral("Cuenta"));
    linea.replace(58, 15, QStringLiteral("Centro de Costo"));
    if (conFaltante) linea.replace(122, 8, QStringLiteral("Faltante"));
    return linea;
}

bool esZorumas()
{
    // The text may stand anywhere in the company name, but only in capitals.
    return DBINSGRAL.CIANOM.contains(QLatin1String("ZORUMAS"), Qt::CaseSensitive);
}

// The rows of the company procedure that lists an order's charged accounts.
QList<RenglonPresupuesto> cuentasDeOrden(qint32 solicitud, qint32 clave2, qint32 clave3)
{
    QList<RenglonPresupuesto> renglones;
    db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_CuentasImportesOC"), {solicitud, clave2, clave3});
    for (; !rs.eof(); rs.moveNext())
        renglones.append({MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))),
                          MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto"))),
                          MenuModulo::NzDecimal(rs.value(QStringLiteral("Importe")))});
    return renglones;
}

// A check that could not give its result fails the document check.
[[noreturn]] void sinResultado(const QString& cuenta)
{
    throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::SubindiceFueraDeIntervalo,
                                   QStringLiteral("No se pudo validar el presupuesto de la cuenta ") + cuenta);
}

// The document checks' common end: refusal and notice when an account falls short.
bool concluye(const QList<CuentaSinPresupuesto>& cortas, AvisoPresupuesto aviso, const QString& titulo,
              const QString& encabezado, QList<CuentaSinPresupuesto>* faltantes)
{
    // The caller's list is overwritten even when no account falls short, so it never keeps
    // accounts of an earlier check. It is filled before the message and the notice, so it holds
    // the accounts even if printing fails. A check that throws before this point leaves the list
    // as it was.
    if (faltantes) *faltantes = cortas;
    if (cortas.isEmpty()) return true;
    MsgBox(kSinPresupuestoSuficiente, vbInformation);
    ImprimeAvisoReclasificacion(aviso, titulo, encabezado, cortas);
    return false;
}

void falloDeValidacion(const std::exception& e)
{
    // The message comes first, then the accounting connection is closed, since the failure may
    // have come while the notice had it open.
    muestraError(e, QStringLiteral("VALIDAR PRESUPUESTO"));
    CierraConexionContable();
}

QString numeroDe(double valor)
{
    return Decimal::fromDouble(valor).toString();
}

} // namespace

QString ValidaImporteCuenta(const QDate& fecha, const QString& cuenta, const Decimal& importe, const QString& ccosto)
{
    try {
        // Without a retry: a failure is shown once and the empty text below makes the document
        // check fail through sinResultado.
        return validaImporte(fecha, cuenta, importe, ccosto, false);
    } catch (const std::exception& e) {
        muestraError(e, kTituloImporteCuenta);
    }
    return {};
}

QString ValidaImporteCuentaLista(const QDate& fecha, const QString& cuenta, const Decimal& importe,
                                 const QString& ccosto)
{
    // Only an exception leads to the second round; a "NO" is an answer and returns at once. Two
    // failures in a row show two messages.
    for (int intento = 0; intento < 2; ++intento) {
        try {
            return validaImporte(fecha, cuenta, importe, ccosto, true);
        } catch (const std::exception& e) {
            muestraError(e, kTituloImporteCuenta);
        }
    }
    return {};
}

ResultadoPresupuesto LeeResultadoPresupuesto(const QString& resultado)
{
    ResultadoPresupuesto r;
    // Anything not of the form "SI,number" or "NO,number" returns r with valido false, the empty
    // text of a failed check among them. Callers must test valido before suficiente, which is
    // false in that case too. A well-formed "NO,50" gives suficiente false and faltante 50.
    const qsizetype coma = resultado.indexOf(u',');
    if (coma < 0) return r;
    const QString respuesta = resultado.left(coma);
    const std::optional<Decimal> numero = Decimal::parse(QStringView(resultado).mid(coma + 1));
    if ((respuesta != u"SI" && respuesta != u"NO") || !numero) return r;
    r.valido = true;
    r.suficiente = respuesta == u"SI";
    r.faltante = *numero;
    return r;
}

bool ValidaPresupuestoOC(const QDate& fecha, qint32 solicitud, qint32 clave2, qint32 clave3, double consecutivoCompras,
                         QList<CuentaSinPresupuesto>* faltantes)
{
    try {
        QList<CuentaSinPresupuesto> cortas;
        for (const RenglonPresupuesto& r : cuentasDeOrden(solicitud, clave2, clave3)) {
            // The cost centre is blanked for the check alone; the row added to cortas keeps the
            // order's own, so the notice still shows where the charge was made.
            const QString ccosto = PresupuestoPorCCosto(r.cuenta) ? r.ccosto : QString();
            const ResultadoPresupuesto res =
                LeeResultadoPresupuesto(ValidaImporteCuenta(fecha, r.cuenta, r.importe, ccosto));
            // One account without an answer ends the whole check: no notice is printed, and the
            // order is refused by the handler below. Accounts that merely fall short are gathered,
            // so the loop goes on to the last one.
            if (!res.valido) sinResultado(r.cuenta);
            if (!res.suficiente) cortas.append({r.cuenta, r.ccosto, res.faltante});
        }
        return concluye(cortas, AvisoPresupuesto::OrdenCompra, QString::number(solicitud),
                        QStringLiteral("Consecutivo de Compras: ") + numeroDe(consecutivoCompras), faltantes);
    } catch (const std::exception& e) {
        falloDeValidacion(e);
    }
    return false;
}

bool ValidaPresupuestoSolicitud(const QDate& fecha, qint32 cotizacion, qint32 grupo, qint32 numero, qint32 solicitud,
                                const QList<RenglonPresupuesto>& renglones, QList<CuentaSinPresupuesto>* faltantes)
{
    try {
        QList<CuentaSinPresupuesto> cortas;
        for (const RenglonPresupuesto& r : renglones) {
            const ResultadoPresupuesto res =
                LeeResultadoPresupuesto(ValidaImporteCuentaLista(fecha, r.cuenta, r.importe, r.ccosto));
            if (!res.valido) sinResultado(r.cuenta);
            // The check drops the quotes from its own copies only, so they are dropped again here
            // for the notice, which looks the names up by these codes.
            if (!res.suficiente)
                cortas.append({QString(r.cuenta).remove(u'\''), QString(r.ccosto).remove(u'\''), res.faltante});
        }
        return concluye(cortas, AvisoPresupuesto::Solicitud, QString::number(solicitud),
                        QStringLiteral("Cotización: %1, Grupo: %2 y No.: %3").arg(cotizacion).arg(grupo).arg(numero),
                        faltantes);
    } catch (const std::exception& e) {
        falloDeValidacion(e);
    }
    return false;
}

bool ValidaRegistroPresupuestoOC(qint32 clave1, qint32 clave2, qint32 clave3)
{
    try {
        QList<CuentaSinPresupuesto> sinRegistro;
        // Only the existence of a budget row is asked, not its amount. The zero put in the third
        // field is a filler that the notice leaves out for this kind.
        for (const RenglonPresupuesto& r : cuentasDeOrden(clave1, clave2, clave3))
            if (!ExistePresupuesto(r.cuenta, PresupuestoPorCCosto(r.cuenta) ? r.ccosto : QString()))
                sinRegistro.append({r.cuenta, r.ccosto, Decimal()});
        if (sinRegistro.isEmpty()) return true;
        MsgBox(QStringLiteral("Una o mas de las cuentas no esta registrada en Presupuestos. La orden de compra no "
                              "puede ser generada."),
               vbInformation);
        ImprimeAvisoReclasificacion(AvisoPresupuesto::SinRegistro,
                                    QStringLiteral("Cuentas sin Registro en Presupuesto %1, grupo %2 y numero %3")
                                        .arg(clave1)
                                        .arg(clave2)
                                        .arg(clave3),
                                    QString(), sinRegistro);
        return false;
    } catch (const std::exception& e) {
        falloDeValidacion(e);
    }
    return false;
}

void ImprimeAvisoReclasificacion(AvisoPresupuesto tipo, const QString& titulo, const QString& encabezado,
                                 const QList<CuentaSinPresupuesto>& cuentas)
{
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    // False for SinRegistro even with the matching company name, so that kind gets neither the
    // special title nor the closing note.
    const bool zorumas = esZorumas() && tipo != AvisoPresupuesto::SinRegistro;
    if (tipo == AvisoPresupuesto::SinRegistro) {
        p.Titulo(titulo);
    } else if (zorumas) {
        p.Titulo(QStringLiteral("AVISO DE RECLASIFICACIÓN SMS ") + titulo);
        p.AgregaEncabezado(QStringLiteral("Cuentas Sin Presupuesto Suficiente para esta solicitud"), 2, 0, 10);
    } else {
        p.Titulo(QStringLiteral("Cuentas Sin Presupuesto para la solicitud ") + titulo);
    }
    if (!encabezado.isEmpty()) p.AgregaEncabezado(encabezado);
    p.AgregaEncabezado(
        QStringLiteral("Fecha: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), 0);
    p.AgregaEncabezado(encabezadoColumnas(tipo != AvisoPresupuesto::SinRegistro));
    p.AgregaEncabezado(QString(130, u'-'));

    const QString mascara = mascaraAviso(tipo);
    // Opened anew for the names, since each account's check has closed its own connection. If it
    // does not open, the notice is still printed, with codes and amounts but blank names.
    AbreConexionContable();
    const bool abierta = gCnnContable.isOpen();
    for (const CuentaSinPresupuesto& c : cuentas) {
        QString nombreCuenta, nombreCCosto;
        if (abierta) {
            // A failed lookup is reported and costs that row its names, not the notice; the next
            // account is tried as usual.
            try {
                nombreCuenta = NombreCuentaEnConexion(c.cuenta);
                nombreCCosto = descripcionCCosto(c.ccosto);
            } catch (const std::exception& e) {
                ReportaErrorContable(e);
            }
        }
        PrintValues valores{c.cuenta, nombreCuenta, c.ccosto, nombreCCosto};
        // The values must match the mask field by field: four texts, and the amount only for the
        // kinds whose mask ends in kCampoImporte.
        if (tipo != AvisoPresupuesto::SinRegistro) valores << c.faltante;
        p.ImprimeUsingValores(mascara, valores);
    }
    CierraConexionContable();

    if (zorumas) {
        p.SaltaLineas(2);
        // The sentence goes out in pieces because the attribute changes in the middle of it;
        // ImprimeLinea ends the line.
        p.ImprimeTexto(QStringLiteral(" NOTA: El monto indicado en este aviso de reclasificación como “FALTANTE” "));
        p.Atributo(8);
        p.ImprimeTexto(QStringLiteral("No es el gasto total del producto o servicio"));
        p.Atributo(9);
        p.ImprimeLinea(QStringLiteral(" solicitado,"));
        p.ImprimeLinea(
            QStringLiteral("       es necesario asegurar esta cantidad para la reclasificación correspondiente."));
    }
    p.FinReporte();
}

} // namespace talvero::ModContabilidad
