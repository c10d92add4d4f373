// The journal-entry writer: the run of "Generar", one entry a day, each day all or nothing
// across the company and the accounting databases (see polizas.h).
#include "accounting/importesentrada.h"
#include "accounting/numerospoliza.h"
#include "accounting/ordenesdeldia.h"
#include "accounting/polizas.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/trozos.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QFileInfo>

namespace talvero::Polizas {

namespace {

// A text field of a source's row; '' when the column is missing or Null.
QString campoTexto(const db::Recordset& rs, const QString& campo)
{
    if (!rs.hasField(campo)) return QStringLiteral("");
    const QVariant v = rs.value(campo);
    return v.isNull() ? QStringLiteral("") : TextoNoNulo(v.toString());
}

constexpr int kLargoConcepto = 30;
constexpr int kLargoConceptoPoliza = 300;
constexpr int kPiezasConcepto = 10;

} // namespace

QDate LeeFechaPoliza(const QString& texto)
{
    const QString s = texto.trimmed();
    QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    return d;
}

bool PolizaDelDia::Publico(int tipoDocumento, qint32 folio) const
{
    return documentos.isEmpty() || documentos.contains(Documento{tipoDocumento, folio});
}

void PolizaDelDia::Aviso(const QString& texto) const
{
    if (entrada && entrada->avisoLiberacion) entrada->avisoLiberacion(texto);
}

GeneradorPolizas::GeneradorPolizas(const DefinicionPoliza& definicion, const EntradaPoliza& entrada)
    : definicion_(definicion), entrada_(entrada)
{
}

bool GeneradorPolizas::Verifica(ResultadoPoliza& resultado)
{
    inicio_ = LeeFechaPoliza(entrada_.fechaInicio);
    fin_ = LeeFechaPoliza(entrada_.fechaFin);
    // A box that holds no date is refused like an empty one: nothing is written.
    if (!inicio_.isValid() || !fin_.isValid()) {
        MsgBox(QStringLiteral("Debe especificar las fechas de inicio y final"), vbInformation);
        return false;
    }
    if (inicio_ > fin_) {
        MsgBox(QStringLiteral("La fecha inicial debe de ser menor a la fecha final"), vbInformation,
               definicion_.titulo);
        resultado.foco = QStringLiteral("txtFechaINI");
        return false;
    }
    numero_ = MenuModulo::ValLargo(entrada_.numero.trimmed());
    if (numero_ == 0) {
        MsgBox(QStringLiteral("Debe especificar el número de poliza"), vbInformation);
        resultado.foco = QStringLiteral("txtNUMERO");
        return false;
    }
    // The user number goes into every line and the number test: anything but digits is refused
    // here rather than failing the run half-way.
    const QString usuario = entrada_.usuario.trimmed();
    bool esNumero = !usuario.isEmpty() && usuario.size() <= 9;
    for (QChar c : usuario)
        esNumero = esNumero && c.isDigit();
    if (!esNumero) {
        MsgBox(QStringLiteral("Debe indicar el número de usuario en Brelith."), vbInformation, definicion_.titulo);
        resultado.foco = QStringLiteral("txtUsuario");
        return false;
    }
    usuario_ = usuario.toInt();
    if (!definicion_.verificaPrevia) return true;
    // The window's own check reads the documents of the range: a failure there stops the run
    // before anything is written, and is told as any other.
    try {
        return definicion_.verificaPrevia(entrada_, resultado);
    } catch (const std::exception& e) {
        MuestraFalla(e, definicion_.titulo, QStringLiteral("No se generó ninguna póliza; no se guardó nada."));
        return false;
    }
}

GeneradorPolizas::LineasDelDia GeneradorPolizas::LeeLineas(const QDate& dia)
{
    const QDateTime fecha = InicioDelDia(dia);
    QVariantList parametros{fecha};
    const int primerAlmacen = entrada_.almacen == 0 ? 1 : entrada_.almacen;
    const int ultimoAlmacen = entrada_.almacen == 0 ? 3200 : entrada_.almacen;
    switch (definicion_.parametros) {
    case ParametrosFuente::Ninguno:
        break;
    case ParametrosFuente::Almacenes:
        parametros << primerAlmacen << ultimoAlmacen;
        break;
    case ParametrosFuente::SalidaAlmacenes:
        parametros << fecha << primerAlmacen << ultimoAlmacen
                   << (GLOBALES::NombreEmpresa().contains(QStringLiteral("VELASMO")) ? 1 : 0);
        break;
    case ParametrosFuente::FolioRO:
        parametros << MenuModulo::ValLargo(entrada_.folioRO.trimmed());
        break;
    }

    LineasDelDia dia_;
    auto lee = [&](db::Recordset rs, bool abono) {
        for (; !rs.eof(); rs.moveNext()) {
            Linea l;
            l.cuenta = campoTexto(rs, QStringLiteral("Cuenta"));
            l.centroCosto = campoTexto(rs, QStringLiteral("CentroCosto"));
            l.concepto = campoTexto(rs, QStringLiteral("Concepto"));
            l.tipo = campoTexto(rs, QStringLiteral("tipo")).trimmed();
            const QVariant total =
                rs.hasField(QStringLiteral("TOTAL")) ? rs.value(QStringLiteral("TOTAL")) : QVariant();
            if (!total.isNull()) l.total = MenuModulo::NzDecimal(total);
            l.senal = campoTexto(rs, QStringLiteral("Senal"));
            l.datosSAT = campoTexto(rs, QStringLiteral("DatosSAT"));
            l.abono = abono;
            dia_.lineas.append(l);
            if (rs.hasField(QStringLiteral("Documento")) && rs.hasField(QStringLiteral("TipoDocumento"))) {
                const Documento d{MenuModulo::NzEntero(rs.value(QStringLiteral("TipoDocumento"))),
                                  MenuModulo::NzLargo(rs.value(QStringLiteral("Documento")))};
                if (d.tipo > 0 && d.folio != 0 && !dia_.documentos.contains(d)) dia_.documentos.append(d);
            }
        }
    };
    db::Recordset cargos = gCnn.callProcedure(definicion_.fuente, parametros);
    // A day whose source gives nothing, or a first total that is Null, is passed over whole.
    if (cargos.eof() || !cargos.hasField(QStringLiteral("TOTAL")) || cargos.value(QStringLiteral("TOTAL")).isNull())
        return {};
    lee(cargos, false);
    if (definicion_.dosFuentes()) lee(gCnn.callProcedure(definicion_.fuenteAbonos, parametros), true);
    return dia_;
}

void GeneradorPolizas::escribeLineas(const QDate& dia, qint32 numero, const LineasDelDia& lineas)
{
    static const QStringList columnasDatosSAT =
        QStringLiteral("DTP_MES DTP_TPOL DTP_PNPOL DTP_PFEC DTP_PCNC1 DTP_PCNC2 DTP_TipoTransaccion "
                       "DTP_Consecutivo DTP_Datos")
            .split(u' ');
    const QString tipo = TextoNoNulo(entrada_.tipo);
    const QDateTime fecha = InicioDelDia(dia);
    // The entry's lines and fiscal rows are gathered and written together: a statement per line
    // would cost a round trip each on a server.
    QList<LineaDiario> escritas;
    QList<QVariantList> datosSAT;
    auto linea = [&](const QString& cuenta, const QString& concepto, const QString& lado, const Decimal& importe,
                     const QString& senal, const QString& ccosto, int cnc1, int cnc2) {
        escritas.append(
            {cuenta, dia, tipo, numero, concepto, lado, importe, senal, ccosto, QString(), cnc1, cnc2, usuario_});
    };

    // The concept lines.
    const QStringList piezas = PiezasConcepto(entrada_.concepto);
    for (int pieza = 0; pieza < piezas.size(); ++pieza)
        linea({}, piezas.at(pieza), {}, Decimal(), {}, {}, 0, pieza + 1);

    // The amount lines, in the order the sources gave them.
    const bool dosFuentes = definicion_.dosFuentes();
    int contador = 0;
    for (const Linea& l : lineas.lineas) {
        const Decimal total = l.total.value_or(Decimal());
        if (total.isZero()) continue;
        ++contador;
        QString conceptoLinea;
        QString lado;
        if (dosFuentes) {
            conceptoLinea = (l.concepto.trimmed().isEmpty() ? entrada_.concepto : l.concepto).left(kLargoConcepto);
            conceptoLinea.remove(u'\'');
            lado = l.abono ? QStringLiteral("H") : QStringLiteral("D");
        } else {
            conceptoLinea = (l.concepto.isEmpty() ? entrada_.concepto : l.concepto).left(kLargoConcepto);
            if (l.tipo == QLatin1String("C"))
                lado = QStringLiteral("D");
            else if (l.tipo == QLatin1String("A"))
                lado = QStringLiteral("H");
        }
        // A classified line of another kind keeps its counter but writes no line.
        if (!lado.isEmpty()) {
            linea(dosFuentes ? l.cuenta : l.cuenta.trimmed(), conceptoLinea, lado, rGenerales::Redondea2(total),
                  definicion_.conSenal ? l.senal : QString(),
                  dosFuentes ? (l.abono ? QString() : l.centroCosto) : l.centroCosto.trimmed(),
                  dosFuentes ? 1 : contador, dosFuentes ? contador : 0);
        }
        if (definicion_.conDatosSAT && !l.datosSAT.isEmpty() && !l.datosSAT.startsWith(QLatin1String("||")))
            datosSAT.append({dia.month(), tipo, numero, fecha, contador, 0, QStringLiteral("X"), 1, l.datosSAT});
    }
    // With them the pending row: until the company side commits, the entry is pending, under this
    // session's token. All of it goes without waiting; the entry's commit reads the answers, in
    // the same round trip on a server.
    QList<db::Connection::Sentencia> asiento{LineasDiario(escritas)};
    if (!datosSAT.isEmpty())
        asiento << db::FilasInsertadas(QStringLiteral("\"Polizas Diario DatosSAT\""), columnasDatosSAT, datosSAT);
    asiento << protocolo_.RegistraPendiente({definicion_.ventana, tipo, numero, usuario_, dia});
    gCnnContable.executeBatchNoWait(asiento);
}

qint32 GeneradorPolizas::EscribeEnContabilidad(const QDate& dia, qint32 desde, const LineasDelDia& lineas,
                                               const std::function<void(qint32 numero)>& mientras,
                                               const std::function<void()>& otraVez)
{
    return protocolo_.EscribeConNumeroLibre(
        entrada_.tipo, desde, usuario_,
        [&](qint32 numero) {
            NumeroTomado(numero);
            escribeLineas(dia, numero, lineas);
        },
        mientras, otraVez);
}

void GeneradorPolizas::MarcaEnEmpresa(const QDate& dia, qint32 numero, const LineasDelDia& lineas)
{
    PolizaDelDia poliza;
    poliza.dia = dia;
    poliza.tipo = entrada_.tipo;
    poliza.numero = numero;
    poliza.usuario = usuario_;
    poliza.documentos = lineas.documentos;
    poliza.entrada = &entrada_;
    if (definicion_.despuesDePoliza) definicion_.despuesDePoliza(poliza);

    RegistraPolizaGenerada(definicion_.ventana, entrada_.tipo, numero, usuario_, dia, lineas.documentos);
}

void GeneradorPolizas::TerminaPendiente(const QDate& dia, qint32 numero)
{
    Polizas::TerminaPendiente(entrada_.tipo, numero, usuario_, dia);
}

QStringList PiezasConcepto(const QString& texto)
{
    const QString recortado = texto.trimmed().left(kLargoConceptoPoliza);
    if (recortado.size() <= kLargoConcepto) return {texto.left(kLargoConcepto)};
    QStringList piezas;
    for (int pieza = 0; qsizetype(pieza) * kLargoConcepto < recortado.size() && pieza < kPiezasConcepto; ++pieza)
        piezas << recortado.mid(qsizetype(pieza) * kLargoConcepto, kLargoConcepto);
    return piezas;
}

db::Connection::Sentencia LineasDiario(const QList<LineaDiario>& lineas)
{
    static const QStringList columnas =
        QStringLiteral("PCUENTA PMES PTPOL PNPOL PFEC PCONC PDH PIMP PBCU PCONTAD PCONCILIA PCNC1 PCNC2 "
                       "PMUSUARIO PMFECHA PDOLAR PFLUJOE PAGADO FECPAGO NOIETU REFERENCIA1 REFERENCIA2")
            .split(u' ');
    const QVariant cero = QVariant::fromValue(Decimal());
    const QDateTime hoy = InicioDelDia(QDate::currentDate());
    QList<QVariantList> filas;
    filas.reserve(lineas.size());
    for (const LineaDiario& l : lineas)
        filas.append({TextoNoNulo(l.cuenta),
                      l.fecha.month(),
                      TextoNoNulo(l.tipo),
                      l.numero,
                      InicioDelDia(l.fecha),
                      TextoNoNulo(l.concepto),
                      TextoNoNulo(l.lado),
                      QVariant::fromValue(l.importe),
                      TextoNoNulo(l.senal),
                      TextoNoNulo(l.centroCosto),
                      TextoNoNulo(l.concilia),
                      l.cnc1,
                      l.cnc2,
                      l.usuario,
                      hoy,
                      cero,
                      QStringLiteral(""),
                      cero,
                      noDate(),
                      0,
                      0,
                      QStringLiteral("")});
    return db::FilasInsertadas(QStringLiteral("\"Polizas Diario\""), columnas, filas);
}

void RegistraPolizaGenerada(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                            const QDate& dia, const QList<Documento>& documentos, bool conservaRegistrados)
{
    gCnn.executeBatchNoWait({PolizaGenerada(ventana, tipo, numero, usuario, dia, documentos, conservaRegistrados)});
}

db::Connection::Sentencia PolizaGenerada(const QString& ventana, const QString& tipo, qint32 numero, qint32 usuario,
                                         const QDate& dia, const QList<Documento>& documentos, bool conservaRegistrados)
{
    static const QStringList columnas =
        QStringLiteral("EMP_Clave CPG_Ventana CPG_TipoPoliza CPG_NoPoliza CPG_UsuarioConta CPG_MesPoliza "
                       "CPG_FechaPoliza CPG_TipoDocumento CPG_Documento CPG_FechaGenerada")
            .split(u' ');
    const QDateTime ahora = QDateTime::currentDateTime();
    QList<QVariantList> filas;
    auto fila = [&](int tipoDocumento, qint32 folio) {
        filas.append({gEmpClave, ventana, TextoNoNulo(tipo), numero, usuario, dia.month(), InicioDelDia(dia),
                      tipoDocumento, folio, ahora});
    };
    fila(0, 0);
    for (const Documento& d : documentos)
        fila(d.tipo, d.folio);
    // A document another workstation posted meanwhile is refused here (a duplicate key): the
    // day fails and its entry goes. A row kept is the one the unique index of posted documents
    // already holds (the entry's own row, of kind 0, is never in it).
    return db::FilasInsertadas(QStringLiteral("CON_PolizasGeneradas"), columnas, filas,
                               conservaRegistrados
                                   ? QStringLiteral("ON CONFLICT (EMP_Clave, CPG_Ventana, CPG_TipoDocumento, "
                                                    "CPG_Documento) WHERE CPG_TipoDocumento > 0 DO NOTHING")
                                   : QString());
}

QString IdentidadBaseEmpresa()
{
    return IdentidadBaseEmpresa(gCnn);
}

QString IdentidadBaseEmpresa(const db::Connection& empresa)
{
    const db::ConnectionInfo& info = empresa.info();
    QString nombre = !info.database.isEmpty() ? info.database : QFileInfo(info.path).completeBaseName();
    if (!info.schema.isEmpty()) nombre += u'.' + info.schema;
    return nombre.right(100);
}

void MuestraFalla(const std::exception& e, const QString& titulo, const QString& queNoSeGuardo)
{
    QString descripcion;
    int numero = 0;
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e)) {
        descripcion = dbError->description();
        numero = dbError->nativeNumber();
    } else {
        const GLOBALES::ErrorEjecucion error = GLOBALES::errorDeEjecucion(e);
        descripcion = error.descripcion;
        numero = error.numero;
    }
    MsgBox(queNoSeGuardo + u'\n' + descripcion + QStringLiteral(" - ") + QString::number(numero), vbInformation,
           titulo);
}

void MuestraFallaGuardado(const std::exception& e, const QString& titulo, const QString& que, bool alConfirmar,
                          const QString& queNoSeGuardo)
{
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    if (!dbError || dbError->nativeNumber() != db::native::ConnectionLost)
        return MuestraFalla(e, titulo, queNoSeGuardo);
    MsgBox(alConfirmar ? QStringLiteral("Se perdió la conexión con la base de datos mientras se guardaba el ") + que +
                             QStringLiteral(". Cuando se restablezca, verifique si quedó guardado antes de intentarlo "
                                            "de nuevo.")
                       : QStringLiteral("Se perdió la conexión con la base de datos y no se guardó nada del ") + que +
                             QStringLiteral(". Verifique la conexión e intente de nuevo."),
           vbInformation, titulo);
}

ResultadoPoliza GeneraPolizasDiarias(const DefinicionPoliza& definicion, const EntradaPoliza& entrada)
{
    GeneradorPolizas generador(definicion, entrada);
    return generador.Ejecuta();
}

std::optional<qint32> GeneradorPolizas::PosteaDia(const QDate& dia, qint32 desde)
{
    // The day's receipts are read once for its lines, its marks and its releases.
    const RecuerdaImportesEntrada recuerda;
    LineasDelDia lineas;
    qint32 numero = 0;
    // The day stands or falls whole on the company side too.
    protocolo_.IniciaEmpresa(db::Connection::Guard::WholeTransaction);
    try {
        lineas = LeeLineas(dia);
        if (lineas.vacio()) {
            protocolo_.Deshace();
            return std::nullopt;
        }
        // The company side is done while a server writes the entry, and before the entry's
        // commit: a failure of either leaves nothing of the day on both sides. Under a number
        // another workstation took meanwhile it is done again under the next.
        numero = EscribeEnContabilidad(dia, desde, lineas, [&](qint32 n) { MarcaEnEmpresa(dia, n, lineas); });
    } catch (...) {
        protocolo_.Deshace();
        throw;
    }
    confirmando_ = true;
    protocolo_.ConfirmaEmpresa([this] { ConfirmaEmpresa(); });
    confirmando_ = false;
    protocolo_.TerminaPendiente();
    return numero;
}

void GeneradorPolizas::ConfirmaEmpresa()
{
    gCnn.CommitTrans();
}

// The failure that stopped a run, at `dia`: nothing of that day was saved, unless the link went
// while its company side's commit was on its way, when whether it was is settled by the next
// run. The days posted before it stay posted.
void GeneradorPolizas::MuestraFallaDelDia(const std::exception& e, const QDate& dia, int posteadas)
{
    const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
    const QString anteriores = posteadas > 0
                                   ? QStringLiteral(" Las pólizas de los días anteriores quedaron generadas: ") +
                                         QString::number(posteadas) + u'.'
                                   : QString();
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    if (confirmando_ && dbError && dbError->nativeNumber() == db::native::ConnectionLost) {
        confirmando_ = false;
        MsgBox(QStringLiteral("Se perdió la conexión con la base de datos mientras se guardaba la póliza del día ") +
                   fecha + QStringLiteral(": la siguiente generación de pólizas la deja completa o la deshace.") +
                   anteriores,
               vbInformation, definicion_.titulo);
        return;
    }
    confirmando_ = false;
    MuestraFalla(e, definicion_.titulo,
                 (dia.isValid() ? QStringLiteral("No se generó la póliza del día ") + fecha +
                                      QStringLiteral("; no se guardó nada de ese día.")
                                : QStringLiteral("No se generó ninguna póliza; no se guardó nada.")) +
                     anteriores);
}

ResultadoPoliza GeneradorPolizas::Ejecuta()
{
    ResultadoPoliza resultado;
    if (!Verifica(resultado)) return resultado;
    // The lookups of the after-entry steps run on the link: it stays open for the run.
    if (!protocolo_.AbreEnlace()) return resultado;

    const int dias = int(inicio_.daysTo(fin_)) + 1;
    const CatalogosDelProceso catalogos;
    ui().progressBegin(definicion_.titulo, dias, true);
    qint32 numero = numero_;
    QDate enCurso; // the day being posted when a failure stops the run
    try {
        protocolo_.BloqueaYSalda();
        // The user may cancel between days; the days posted stay.
        for (int i = 0; i < dias; ++i) {
            const QDate dia = inicio_.addDays(i);
            enCurso = dia;
            if (!ui().progressStep(i, QStringLiteral("Día ") + dia.toString(QStringLiteral("dd/MM/yyyy")))) break;
            const std::optional<qint32> escrito = PosteaDia(dia, numero);
            if (!escrito) continue;
            resultado.numeros.append(*escrito);
            ++resultado.polizas;
            numero = *escrito + 1;
        }
    } catch (const std::exception& e) {
        ui().progressEnd();
        if (entrada_.avisoLiberacion) entrada_.avisoLiberacion({});
        MuestraFallaDelDia(e, enCurso, resultado.polizas);
        protocolo_.CierraEnlace();
        return resultado;
    }
    ui().progressEnd();

    if (resultado.polizas > 0)
        MsgBox(QString::number(resultado.polizas) + definicion_.textoExito, vbInformation, definicion_.titulo);
    else
        MsgBox(QStringLiteral("No se encontro información que procesar."), vbInformation, definicion_.titulo);
    resultado.terminada = true;
    protocolo_.CierraEnlace();
    return resultado;
}

QString TiposPolizaRegistrados()
{
    return ModContabilidad::EnConexionContable<QString>(
        [] {
            db::Recordset rs =
                gCnnContable.execute(QStringLiteral("SELECT CLAVE, VALOR FROM REGISTRO WHERE CLAVE = 'TPOL1'"));
            if (rs.eof() || rs.value(QStringLiteral("VALOR")).isNull()) return QString();
            return rs.value(QStringLiteral("VALOR")).toString();
        },
        QString());
}

QString TiposPolizaTipoPol()
{
    return ModContabilidad::EnConexionContable<QString>(
        [] {
            db::Recordset rs = gCnnContable.execute(QStringLiteral("SELECT TIPPOL1 FROM TIPOPOL"));
            return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
        },
        QString());
}

std::optional<QString> NombreTipoPoliza(const QString& valor, const QString& tipo, int ancho)
{
    const QString buscado = tipo.toUpper();
    if (buscado.isEmpty() || ancho < 2) return std::nullopt;
    for (qsizetype inicio = 0; inicio < valor.size(); inicio += ancho) {
        const QString ranura = valor.mid(inicio, ancho);
        const QString clave = ranura.left(std::max(11, ancho - 2)).trimmed().left(1).toUpper();
        if (buscado == clave) return ranura.left(11).trimmed().mid(1);
    }
    return std::nullopt;
}

} // namespace talvero::Polizas
