// The receipt's save, the undo of its exercise and its cancellation: each one transaction on the
// connection the caller names, with the log line inside it.
#include "payables/recibooficial_datos.h"

#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/db/vigencia.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/documento/documentocaptura.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "inventory/entradacompra_escritura.h"
#include "payables/procedures.h"

#include <QHash>

namespace talvero::Recibos {

namespace {

std::function<void(const QString&)>& puntoRecibo()
{
    static std::function<void(const QString&)> p;
    return p;
}

void Punto(const QString& paso)
{
    if (puntoRecibo()) puntoRecibo()(paso);
}

QVariant Monto(const Decimal& d)
{
    return QVariant::fromValue(d);
}
// A date as the procedures take it: midnight of the day, Null for none.
QVariant Dia(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}
// Texts are never bound as Null.
QString T(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}
QString Mes(const QDate& d)
{
    return QStringLiteral("%1").arg(d.month(), 2, 10, QChar(u'0'));
}

// The coupled flag of an account: its budget is held per cost centre.
int Acoplada(db::Connection& cnn, const QString& cuenta)
{
    db::Recordset rs = cnn.callProcedure(QStringLiteral("GEN_CuentaAcoplada"), {T(cuenta.trimmed())});
    return !rs.eof() && MenuModulo::NzLargo(rs.value(0)) != 0 ? 1 : 0;
}

// The cost centre a line's report rows carry: none when the company validates by account only.
QString CCostoReporte(const RenglonRecibo& l)
{
    return Parametros.EMP_PttosValidarSoloCuenta ? QString() : l.ccosto;
}

// Runs `trabajo` in one transaction of `cnn` (the document window's, with its messages and
// retries). A refusal found inside it (false) writes nothing and commits the empty transaction.
// A refusal thrown inside it (db::CambioDeOtraEstacion) rolls it back; its text goes to `motivo`.
Resultado EnTransaccion(db::Connection& cnn, const std::function<bool()>& trabajo, QString* motivo = nullptr)
{
    bool hecho = false;
    try {
        if (!DocumentoCaptura::EnTransaccion(cnn, [&] { hecho = trabajo(); })) return Resultado::Fallido;
    } catch (const db::CambioDeOtraEstacion& cambio) {
        if (motivo) *motivo = cambio.mensaje;
        return Resultado::Rechazado;
    }
    return hecho ? Resultado::Hecho : Resultado::Rechazado;
}

// A row with neither account nor amount is no line of the receipt.
bool EsRenglon(const RenglonRecibo& l)
{
    return !l.cuenta.trimmed().isEmpty() || !l.importe.isZero();
}

// The line amounts a reversal writes rows for, in their order.
QList<Decimal> Importes(const QList<RenglonRecibo>& renglones)
{
    QList<Decimal> importes;
    for (const RenglonRecibo& l : renglones)
        if (EsRenglon(l)) importes << l.importe;
    return importes;
}

// The receipt as stored, its header row held until the transaction ends (another workstation's
// save, undo, cancellation or payment of it waits), checked against what the window shows: its
// state `estatus`, the journal entry it was exercised with (`poliza`, for an exercised one) and
// its line amounts. Whatever differs refuses the write with the words that say how another
// workstation changed it (db::CambioDeOtraEstacion). What a reversal writes is computed from
// what this answers, not from the window's copy.
DatosRecibo ReciboComoSeMuestra(db::Connection& cnn, const DatosRecibo& r, const QString& estatus,
                                const PolizaPrevia& poliza)
{
    const std::optional<QVariantList> fila =
        db::RetieneFila(cnn, QStringLiteral("COM_CorviReciboSolicPago"), {QStringLiteral("SPA_Estatus")},
                        QStringLiteral("SPA_Folio = ?"), {r.folio});
    const std::optional<DatosRecibo> guardado = fila ? CargaRecibo(cnn, r.folio) : std::nullopt;
    db::ExigeSinCambio(guardado && guardado->estatus != u"B", QString::fromUtf8(kYaCancelado));
    const DatosRecibo& g = *guardado;
    const QString folio = QString::number(r.folio);
    if (g.estatus != estatus.trimmed())
        throw db::CambioDeOtraEstacion{
            g.estatus == u"A"
                ? QStringLiteral("El recibo oficial %1 fue ejercido por otro usuario con la póliza %2, Verifique...")
                      .arg(folio, g.poliza)
                : QStringLiteral(
                      "El recibo oficial %1 ya no está ejercido: otro usuario deshizo su ejercicio, Verifique...")
                      .arg(folio)};
    if (g.estatus == u"A")
        db::ExigeSinCambio(
            g.numeroPoliza() == poliza.numero && g.tipoPol == poliza.tipo.trimmed() && g.fechaEjercido == poliza.fecha,
            QStringLiteral("El recibo oficial %1 fue ejercido de nuevo por otro usuario con la póliza %2 %3 "
                           "del %4, Verifique...")
                .arg(folio, g.tipoPol, g.poliza, g.fechaEjercido.toString(QStringLiteral("dd/MM/yyyy"))));
    db::ExigeSinCambio(
        Importes(g.renglones) == Importes(r.renglones),
        QStringLiteral("Los renglones del recibo oficial %1 fueron modificados por otro usuario, Verifique...")
            .arg(folio));
    return g;
}

// The window's receipt with what a reversal reads from the stored one: its date, state and
// journal entry, and each line's amount. The names the rows carry (accounts, programs) stay the
// window's, looked up before the transaction.
DatosRecibo ConLoGuardado(DatosRecibo r, const DatosRecibo& g)
{
    r.fecha = g.fecha;
    r.estatus = g.estatus;
    r.poliza = g.poliza;
    r.tipoPol = g.tipoPol;
    r.fechaEjercido = g.fechaEjercido;
    const QList<Decimal> importes = Importes(g.renglones);
    qsizetype i = 0;
    for (RenglonRecibo& l : r.renglones)
        if (EsRenglon(l)) l.importe = importes.at(i++);
    return r;
}

// The values of one commitment-report row, the sixteen every form shares; `fecha` is the
// receipt's date as Dia gives it (made once for all the lines: each one looks up the time zone).
QVariantList FilaReporte(const DatosRecibo& r, const QVariant& fecha, const RenglonRecibo& l,
                         const QVariant& fechaPoliza, const QString& poliza, const Decimal& comprometido,
                         const Decimal& ejercido, const QString& mes, bool conPoliza)
{
    return {QStringLiteral(""),  QStringLiteral(""),
            T(l.nombreCuenta),   T(l.cuenta),
            T(CCostoReporte(l)), fecha,
            fechaPoliza,         r.folio,
            T(poliza),           T(l.partida),
            T(r.beneficiario),   Monto(comprometido),
            Monto(ejercido),     mes,
            Monto(l.asignado),   conPoliza ? 1 : 0};
}

// The program and sub-program the report rows of the road-board lines name, by each line's
// program; a program without names keeps the previous line's (none for the first).
class Programas {
public:
    Programas(db::Connection& cnn, const VarianteRecibo& v) : cnn_(cnn), v_(v) {}
    void pon(QVariantList& fila, const RenglonRecibo& l)
    {
        if (!v_.programas) return;
        db::Recordset p = cnn_.callProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), {T(l.prog)});
        if (!p.eof()) {
            programa_ = MenuModulo::NzTexto(p.value(QStringLiteral("Programa")));
            subPrograma_ = MenuModulo::NzTexto(p.value(QStringLiteral("SubPrograma")));
        }
        fila[0] = T(programa_);
        fila[1] = T(subPrograma_);
    }

private:
    db::Connection& cnn_;
    const VarianteRecibo& v_;
    QString programa_, subPrograma_;
};

// The coupled flag a line's report row carries: the receipt's for the road-board window, the
// line account's otherwise, asked once for each account of the receipt.
class AcopladaDeRenglon {
public:
    AcopladaDeRenglon(db::Connection& cnn, const DatosRecibo& r, const VarianteRecibo& v) : cnn_(cnn), r_(r), v_(v) {}
    int operator()(const RenglonRecibo& l)
    {
        if (v_.conAcoplada) return r_.acoplada ? 1 : 0;
        const QString cuenta = l.cuenta.trimmed();
        const auto it = cuentas_.constFind(cuenta);
        if (it != cuentas_.constEnd()) return *it;
        return *cuentas_.insert(cuenta, Acoplada(cnn_, cuenta));
    }

private:
    db::Connection& cnn_;
    const DatosRecibo& r_;
    const VarianteRecibo& v_;
    QHash<QString, int> cuentas_;
};

void EscribeEncabezado(db::Connection& cnn, DatosRecibo& r, const OpcionesGuardado& o)
{
    const bool ejercido = r.numeroPoliza() != 0;
    const bool separaIVA = Parametros.PAR_SepararIVA;
    Punto(QStringLiteral("COM_CorviReciboSolicPago"));
    const VarianteRecibo& v = *o.variante;
    db::Recordset rs = cnn.callProcedure(
        v.encabezado,
        v.porUnidad ? QVariantList{QString::number(r.folio), MenuModulo::ValLargo(r.referencia.trimmed()),
                                   T(r.unidadResp), T(r.concepto), Dia(r.fecha), T(r.nombre), T(r.beneficiario),
                                   T(r.cuenta.trimmed()), T(r.poliza), T(r.tipoPol), Dia(r.fechaEjercido),
                                   ejercido ? QStringLiteral("A") : QStringLiteral(""), o.nuevo ? 1 : 0}
                    : QVariantList{
                          QString::number(r.folio), T(r.referencia), T(r.unidadResp), T(r.concepto), Dia(r.fecha),
                          T(r.nombre), T(r.beneficiario), QStringLiteral(""), T(r.poliza), T(r.tipoPol),
                          Dia(r.fechaEjercido), ejercido ? QStringLiteral("A") : QStringLiteral(""), o.nuevo ? 1 : 0,
                          T(r.cuentaProv.trimmed()), T(Tipo(r.tipo).porComprobar ? r.cuentaXComprobar : QString()),
                          r.tipo, T(separaIVA ? r.cuentaIVA : QString()), Monto(separaIVA ? r.importeIVA : Decimal())});
    if (!rs.eof()) r.folio = MenuModulo::NzLargo(rs.value(QStringLiteral("FoliO")), r.folio);
    r.estatus = ejercido ? QStringLiteral("A") : QString();
}

// The lines as COM_Corvi_CapturaReciboSolicPagoDet takes them, all in few statements.
void EscribeRenglones(db::Connection& cnn, const DatosRecibo& r, const VarianteRecibo& v)
{
    Punto(QStringLiteral("COM_CorviReciboSolicPagoD"));
    const bool metas = Parametros.EMP_UsaMetas;
    QList<QVariantList> renglones;
    renglones.reserve(r.renglones.size());
    for (const RenglonRecibo& l : r.renglones)
        if (v.porUnidad)
            renglones.append({r.folio, T(l.ur), T(l.prog), T(l.dpto), T(l.partida), Monto(l.asignado),
                              Monto(l.ejercido), Monto(l.comprometido), Monto(l.importe), Monto(l.saldo),
                              r.acoplada ? 1 : 0, T(l.cuenta)});
        else
            renglones.append({r.folio, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), T(l.cuenta),
                              T(l.ccosto), T(l.partida), Monto(l.asignado), Monto(l.ejercido), Monto(l.comprometido),
                              Monto(l.importe), Monto(l.saldo), metas ? l.meta : 0, metas ? l.actividad : 0});
    EscribeRenglonesRecibo(cnn, renglones);
}

// The commitment-report rows of the lines, all in few statements: the rows the report
// procedure of the mode would write one by one (the initial-balance form's values set out in the
// body's order, its has-entry flag 0).
void EscribeReporte(db::Connection& cnn, const DatosRecibo& r, Modo modo, const VarianteRecibo& v)
{
    Punto(QStringLiteral("COM_CorviReporteCompromiso"));
    const bool ejercido = r.numeroPoliza() != 0;
    const QString mes = Mes(ejercido ? r.fechaEjercido : r.fecha);
    const QVariant fecha = Dia(r.fecha), fechaEjercido = Dia(r.fechaEjercido);
    // The road-board rows carry the receipt's coupled flag as one more value.
    const QVariantList acoplada = v.conAcoplada ? QVariantList{r.acoplada} : QVariantList{};
    Programas programas(cnn, v);
    AcopladaDeRenglon acopladaDe(cnn, r, v);
    QList<QVariantList> filas;
    filas.reserve(r.renglones.size() * (modo == Modo::Anterior ? 2 : 1));
    const auto agrega = [&](QVariantList fila, const RenglonRecibo& l) {
        programas.pon(fila, l);
        filas.append(std::move(fila));
    };
    for (const RenglonRecibo& l : r.renglones) {
        switch (modo) {
        case Modo::Anterior:
            agrega(FilaReporte(r, fecha, l, QVariant(), QString(), l.importe, l.importe, mes, false) + acoplada, l);
            agrega(FilaReporte(r, fecha, l, fechaEjercido, r.poliza, l.importe, l.importe, mes, true) + acoplada, l);
            break;
        case Modo::SaldosIniciales:
            agrega(FilaReporte(r, fecha, l, QVariant(), QString(), Decimal(), l.importe, mes, false).mid(0, 15) +
                       QVariantList{0} + acoplada,
                   l);
            break;
        case Modo::Normal:
            agrega(FilaReporte(r, fecha, l, fechaEjercido, r.poliza, l.importe, l.importe, mes, ejercido) +
                       QVariantList{acopladaDe(l)},
                   l);
            break;
        }
    }
    EscribeReporteCompromiso(cnn, filas, QStringLiteral("RO"));
}

void EscribeRetenciones(db::Connection& cnn, const DatosRecibo& r)
{
    if (!Tipo(r.tipo).retenciones) return;
    Punto(QStringLiteral("COM_CorviReciboSolicPagoRet"));
    for (const RetencionRecibo& ret : r.retenciones) {
        if (ret.cuenta.trimmed().isEmpty() || ret.importe.isZero()) continue;
        cnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoRet (SPA_Folio, SPA_CuentaRet, SPA_Importe) "
                                   "VALUES (?, ?, ?)"),
                    {r.folio, ret.cuenta.trimmed(), Monto(ret.importe)});
    }
}

void Bitacora(db::Connection& cnn, int accion, const QString& texto)
{
    Punto(QStringLiteral("GEN_Bitacora"));
    GLOBALES::RecordTrace(cnn, GLOBALES::bitacora::ReciboOficial, accion, texto);
}

} // namespace

const VarianteRecibo& VarianteRecibo::General()
{
    static const VarianteRecibo v{QStringLiteral("COM_Corvi_CapturaReciboSolicPagoAlt"),
                                  QStringLiteral("COM_Corvi_ComprometePresupuestoAlt")};
    return v;
}

const VarianteRecibo& VarianteRecibo::Caminos()
{
    static const VarianteRecibo v{QStringLiteral("COM_Corvi_CapturaReciboSolicPago"),
                                  QStringLiteral("COM_Corvi_ComprometePresupuesto"),
                                  /*porUnidad*/ true,
                                  /*conAcoplada*/ true,
                                  /*programas*/ true,
                                  /*retencionesYFacturas*/ false,
                                  /*bitacora*/ false};
    return v;
}

void FijaPuntoDeEscrituraRecibo(std::function<void(const QString& paso)> punto)
{
    puntoRecibo() = std::move(punto);
}

void PreparaDocumento(cCuerpoDetalle& documento, db::Connection& cnn)
{
    documento.TablaCuerpo = QStringLiteral("COM_CorviReciboSolicPago");
    documento.TablaDetalle = QStringLiteral("COM_CorviReciboSolicPagoD");
    documento.CampoFOLIOCuerpo = QStringLiteral("SPA_Folio");
    documento.CampoORDENDetalle = QStringLiteral("SPD_Id");
    documento.INICIALIZA(cnn);
}

void NombresDeCuentas(DatosRecibo& r)
{
    for (RenglonRecibo& l : r.renglones)
        if (l.nombreCuenta.isEmpty() && !l.cuenta.trimmed().isEmpty())
            l.nombreCuenta = ModContabilidad::NombreCuenta(l.cuenta.trimmed());
}

bool GuardaRecibo(db::Connection& cnn, cCuerpoDetalle& documento, DatosRecibo& r, const OpcionesGuardado& o)
{
    const DatosRecibo original = r;
    const VarianteRecibo& v = *o.variante;
    DatosRecibo trabajo;
    Inventario::ArchivosPendientes archivos;
    const bool guardado = DocumentoCaptura::GuardaEnTransaccion(
        cnn, documento, o.nuevo,
        [&] {
            // A retry starts again from what the window handed over.
            archivos.descarta();
            trabajo = original;
            EscribeEncabezado(cnn, trabajo, o);
            EscribeRenglones(cnn, trabajo, v);
            if (o.nuevo && trabajo.numeroPoliza() == 0 && o.modo == Modo::Normal) {
                Punto(QStringLiteral("COM_Corvi_ComprometePresupuestoAlt"));
                cnn.callProcedure(v.compromiso, v.conAcoplada ? QVariantList{trabajo.folio, trabajo.acoplada ? 1 : 0}
                                                              : QVariantList{trabajo.folio});
                trabajo.comprometido = true;
            }
            EscribeReporte(cnn, trabajo, o.modo, v);
            if (v.retencionesYFacturas) {
                EscribeRetenciones(cnn, trabajo);
                if (Parametros.PAR_CapturaFacturas)
                    Inventario::EscribeFacturas(cnn, 0, kTipoFactura, trabajo.folio, CarpetaFacturas(trabajo),
                                                trabajo.facturas, archivos, QString::fromLatin1(kPrefijoArchivo));
            }
            if (v.bitacora)
                Bitacora(cnn, o.nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                         TextoBitacora(trabajo, o.estado));
        },
        {});
    if (!guardado) {
        archivos.descarta();
        return false;
    }
    archivos.confirma();
    if (o.nuevo && trabajo.folio != original.folio)
        MsgBox(QStringLiteral("El folio %1 ya ha sido utilizado en otro recibo. El folio actual se cambiará a: [%2]")
                   .arg(original.folio)
                   .arg(trabajo.folio),
               vbInformation);
    r = trabajo;
    // The invoices are the archived ones now.
    if (Parametros.PAR_CapturaFacturas && v.retencionesYFacturas) {
        const QString carpeta = CarpetaFacturas(r);
        int n = 1;
        for (Inventario::FacturaEntrada& f : r.facturas) {
            if (f.vacia()) continue;
            const QString base =
                carpeta + Inventario::NombreFactura(r.folio, n++, QString::fromLatin1(kPrefijoArchivo));
            if (f.xml) f.rutaXml = Inventario::RutaEnDisco(Parametros.PAR_RutaXML, base + QStringLiteral(".xml"));
            if (f.pdf) f.rutaPdf = Inventario::RutaEnDisco(Parametros.PAR_RutaXML, base + QStringLiteral(".pdf"));
        }
    }
    return true;
}

Resultado DesejerceRecibo(db::Connection& cnn, const DatosRecibo& visto, const PolizaPrevia& previa,
                          const VarianteRecibo& v, QString* motivo)
{
    QString razon;
    const Resultado resultado = EnTransaccion(
        cnn,
        [&] {
            // Undone as stored: exercised still, with the entry and the lines the window showed.
            const DatosRecibo r = ConLoGuardado(visto, ReciboComoSeMuestra(cnn, visto, QStringLiteral("A"), previa));
            Punto(QStringLiteral("COM_CorviReporteCompromiso"));
            const QString mes = Mes(previa.numero != 0 ? previa.fecha : r.fecha);
            const QVariant fecha = Dia(r.fecha), fechaPrevia = Dia(previa.fecha);
            Programas programas(cnn, v);
            AcopladaDeRenglon acopladaDe(cnn, r, v);
            for (const RenglonRecibo& l : r.renglones) {
                if (l.cuenta.trimmed().isEmpty()) continue;
                QVariantList fila =
                    FilaReporte(r, fecha, l, fechaPrevia, QString(), l.importe, -l.importe, mes, previa.numero != 0) +
                    QVariantList{acopladaDe(l), 1};
                // The account-only layout's undo rows name no account.
                if (v.porUnidad && Parametros.EMP_PttosValidarSoloCuenta) fila[2] = QStringLiteral("");
                programas.pon(fila, l);
                cnn.callProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromiso"), fila);
            }
            Punto(QStringLiteral("COM_CorviReciboSolicPago"));
            cnn.execute(QStringLiteral(
                            "UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = '', SPA_Poliza = '', SPA_TipoPol = '', "
                            "SPA_FechaEjercido = NULL WHERE SPA_Folio = ?"),
                        {r.folio});
            DatosRecibo comprometido = r;
            comprometido.poliza.clear();
            if (v.bitacora)
                Bitacora(cnn, GLOBALES::bitacora::Cambio, TextoBitacora(comprometido, QStringLiteral(" Comprometido")));
            return true;
        },
        &razon);
    if (motivo) *motivo = razon;
    return resultado;
}

Resultado CancelaRecibo(db::Connection& cnn, const DatosRecibo& visto, QString* motivo, const VarianteRecibo& v)
{
    QString razon;
    const Resultado resultado = EnTransaccion(
        cnn,
        [&] {
            // Cancelled as stored: in the state, with the entry and the lines the window showed.
            const DatosRecibo r = ConLoGuardado(
                visto, ReciboComoSeMuestra(cnn, visto, visto.estatus,
                                           PolizaPrevia{visto.numeroPoliza(), visto.tipoPol, visto.fechaEjercido}));
            db::Recordset pagadas =
                cnn.execute(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE EMP_Clave = 0 AND "
                                           "CXP_Tipo = ? AND CXP_Folio = ? AND (CXP_Pagado <> 0 OR "
                                           "CXP_Estatus = 'P')"),
                            {kTipoFactura, r.folio});
            if (!pagadas.eof() && pagadas.value(0).toLongLong() > 0) {
                razon = QString::fromUtf8(kFacturasPagadas);
                return false;
            }
            Punto(QStringLiteral("COM_CorviReciboSolicPago"));
            cnn.callProcedure(QStringLiteral("COM_Corvi_EliminaDocumento"), {r.folio});
            Punto(QStringLiteral("COM_CorviReporteCompromiso"));
            QString programa, subPrograma;
            const bool ejercido = r.numeroPoliza() != 0;
            const QVariant fecha = Dia(r.fecha), fechaEjercido = Dia(r.fechaEjercido);
            Programas programas(cnn, v);
            AcopladaDeRenglon acopladaDe(cnn, r, v);
            for (const RenglonRecibo& l : r.renglones) {
                if (l.cuenta.trimmed().isEmpty()) continue;
                QVariantList fila =
                    FilaReporte(r, fecha, l, fechaEjercido, r.poliza, -l.importe, -l.importe, Mes(r.fecha), ejercido);
                if (v.programas) {
                    // The road-board rows name the receipt's account as its window shows it.
                    fila[2] = T(r.nombreCuenta);
                    programas.pon(fila, l);
                } else {
                    db::Recordset p = cnn.callProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), {0});
                    if (!p.eof()) {
                        programa = MenuModulo::NzTexto(p.value(QStringLiteral("Programa")));
                        subPrograma = MenuModulo::NzTexto(p.value(QStringLiteral("SubPrograma")));
                    }
                    fila[0] = T(programa);
                    fila[1] = T(subPrograma);
                }
                cnn.callProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromiso"),
                                  fila + QVariantList{acopladaDe(l)});
            }
            Inventario::PuntoDeEscrituraEntrada(QStringLiteral("CXP_DetalleFacturas"));
            cnn.execute(QStringLiteral(
                            "UPDATE CXP_DetalleFacturas SET CXP_Estatus = 'B' WHERE EMP_Clave = 0 AND CXP_Tipo = ? AND "
                            "CXP_Folio = ?"),
                        {kTipoFactura, r.folio});
            DatosRecibo baja = r;
            if (v.bitacora) Bitacora(cnn, GLOBALES::bitacora::Baja, TextoBitacora(baja, QStringLiteral(" Baja")));
            return true;
        },
        &razon);
    if (motivo) *motivo = razon;
    return resultado;
}

} // namespace talvero::Recibos
