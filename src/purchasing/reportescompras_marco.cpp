// The frame of the purchasing reports: filters into bound conditions, the refusals, the print
// recipe, the busy flag.
#include "purchasing/reportescompras_p.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/dberror.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "requests/textos_solicitud.h"

namespace talvero::ReportesCompras {

using namespace detalle;

// ---- The frame's rules -----------------------------------------------------------------------------

bool CondicionTipos(QString& condicion, QVariantList& valores, const QString& columna, QList<int>& tipos)
{
    // Builds one OR term per ticked type and binds its number, going from 1 to 5 whatever the
    // order in tipos: {4, 1} gives "(col = ? OR col = ?)" with 1 and 4 bound. Numbers outside 1 to
    // 5 are passed over, so a list holding nothing else is refused like an empty one.
    QStringList terminos;
    for (int k = 1; k <= 5; ++k) {
        if (!tipos.contains(k)) continue;
        terminos << columna + QStringLiteral(" = ?");
        valores << k;
    }
    if (terminos.isEmpty()) {
        MsgBox(QStringLiteral("Debe de seleccionar al menos UN TIPO DE SOLICITUD, Verifique..."), vbCritical,
               QStringLiteral("ERROR"));
        // tipos is the caller's own list, so after a refusal it is left with type 1 chosen.
        // condicion and valores are still as they came in, since a value is bound only together
        // with a term.
        tipos = {1};
        return false;
    }
    // The parentheses keep the ORs together once other conditions are joined with AND, which binds
    // tighter in SQL.
    const QString cuerpo = u'(' + terminos.join(QStringLiteral(" OR ")) + u')';
    condicion = condicion.isEmpty() ? cuerpo : condicion + QStringLiteral(" AND ") + cuerpo;
    return true;
}

bool Rango(RangoFechas regla, const QString& inicio, const QString& fin, const QDate& hoy, QDate& desde, QDate& hasta)
{
    // Both texts are parsed before the rule is looked at; each rule decides what an invalid date
    // turns into. No rule compares the two ends, so desde may come out later than hasta.
    const QDate a = TextosSolicitud::LeeFecha(inicio);
    const QDate b = TextosSolicitud::LeeFecha(fin);
    switch (regla) {
    case RangoFechas::Abierto:
        // The open rule leaves missing ends to the two helpers and does not use hoy.
        desde = TextosSolicitud::DesdeAbierto(a);
        hasta = TextosSolicitud::HastaAbierto(b);
        return true;
    case RangoFechas::Desde1900: {
        const QDate limite(1900, 1, 1);
        // A start that is missing or before 1900 becomes 1 January 1900, while an end in the same
        // state becomes hoy: "31/12/1899" in both boxes would give 1900-01-01 up to today.
        desde = a.isValid() && a >= limite ? a : limite;
        hasta = b.isValid() && b >= limite ? b : hoy;
        return true;
    }
    case RangoFechas::SoloConInicio:
        // The one rule that can refuse. It returns before writing, so desde and hasta keep what
        // the caller had in them.
        if (!a.isValid()) return false;
        desde = a;
        hasta = b.isValid() ? b : hoy;
        return true;
    }
    return false;
}

void CondicionFechas(QString& condicion, QVariantList& valores, const QString& columna, const QDate& desde,
                     const QDate& hasta)
{
    // The upper end is exclusive so that the whole last day counts whatever its time: 1 to 31
    // March binds 1 March 00:00 and 1 April 00:00, and a row of 31 March at 18:30 is inside.
    const QString termino = u'(' + columna + QStringLiteral(" >= ? AND ") + columna + QStringLiteral(" < ?)");
    condicion = condicion.isEmpty() ? termino : condicion + QStringLiteral(" AND ") + termino;
    // The marks are positional: these two values must follow those of the terms already in
    // condicion, in the same order as the text.
    valores << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta.addDays(1), QTime(0, 0));
}

QString RellenaSegmento(const QString& texto, int ancho)
{
    // Pads each code with zeros on the left up to the level's width, keeping the commas and
    // hyphens: with width 3, "1-5, 12" becomes "001-005,012".
    const QString t = texto.trimmed();
    if (t.isEmpty() || ancho < 1) return t;
    // Only digits, commas and hyphens are a list of level codes; anything else stays as typed.
    for (QChar c : t)
        if (!c.isDigit() && c != u',' && c != u'-' && c != u' ') return t;
    QStringList items;
    for (const QString& item : t.split(u',')) {
        QStringList cotas;
        for (const QString& cota : item.split(u'-')) {
            // An empty bound stays empty, so "5-" with width 3 gives "005-" and not a range ending
            // in "000". A code already as long as the level, or longer, is not cut.
            const QString limpia = cota.trimmed();
            cotas << (limpia.isEmpty() || limpia.size() >= ancho ? limpia
                                                                 : QString(ancho - limpia.size(), u'0') + limpia);
        }
        items << cotas.join(u'-');
    }
    return items.join(u',');
}

QString CondicionSegmentos(QVariantList& valores, const QString& columna, const QStringList& cajas,
                           const QList<int>& niveles, TextoSegmento comoTexto)
{
    // Each box filters one level of a composite code through its slice of the column. Values are
    // bound level by level, the same order in which the pieces are joined below.
    QStringList condiciones;
    // SUBSTR counts from 1, not from 0.
    int inicio = 1;
    // The shorter list sets the end: a box without a defined level, or a level without a box, is
    // ignored.
    for (int i = 0; i < cajas.size() && i < niveles.size(); ++i) {
        const int largo = niveles.at(i);
        const QString texto =
            comoTexto == TextoSegmento::Rellenado ? RellenaSegmento(cajas.at(i), largo) : cajas.at(i).trimmed();
        if (!texto.isEmpty()) {
            // Starts empty for each level, so that the test below tells whether this box gave a
            // condition.
            QString condicion;
            SQL::CondicionRangos(condicion, valores,
                                 QStringLiteral("SUBSTR(%1, %2, %3)").arg(columna).arg(inicio).arg(largo), texto, true);
            if (!condicion.isEmpty()) condiciones << condicion;
        }
        // Moves past the level and the one separator character after it, also when the box was
        // blank; otherwise the later levels would read the wrong slice. Widths 4, 3 and 2 start at
        // 1, 6 and 10.
        inicio += largo + 1;
    }
    // With no usable box the result is an empty string, which callers must test before putting an
    // AND in front.
    return condiciones.join(QStringLiteral(" AND "));
}

QStringList EtiquetasNiveles(int tipo, int niveles)
{
    const CParametros& p = Parametros;
    // The lists hold pointers to the strings inside Parametros, so nothing is copied until a
    // caption is chosen. Type 1 takes the account captions; another value takes the cost centre
    // ones.
    const QList<const QString*> cuentas{&p.EMP_CtaNivel1, &p.EMP_CtaNivel2, &p.EMP_CtaNivel3,
                                        &p.EMP_CtaNivel4, &p.EMP_CtaNivel5, &p.EMP_CtaNivel6,
                                        &p.EMP_CtaNivel7, &p.EMP_CtaNivel8, &p.EMP_CtaNivel9};
    const QList<const QString*> centros{&p.EMP_CCNivel1, &p.EMP_CCNivel2, &p.EMP_CCNivel3, &p.EMP_CCNivel4,
                                        &p.EMP_CCNivel5};
    const QList<const QString*>& propias = tipo == 1 ? cuentas : centros;
    // What lets the deeper levels take the company's captions.
    const bool profundas = !(tipo == 1 ? p.EMP_CtaNivel2 : p.EMP_CCNivel1).isEmpty();
    QStringList etiquetas;
    for (int i = 0; i < niveles; ++i) {
        QString etiqueta = QStringLiteral("Nivel");
        // The first level needs just its own caption; the deeper ones also need profundas. For
        // accounts captioned "Mayor", empty, "Sub", the result is "Mayor", "Nivel", "Nivel",
        // because the second is empty. Levels beyond the list also get "Nivel".
        if (i < propias.size() && !propias.at(i)->isEmpty() && (i == 0 || profundas)) etiqueta = *propias.at(i);
        etiquetas << etiqueta;
    }
    return etiquetas;
}

QStringList EtiquetasTipos()
{
    // Both lists go by type number minus one and must keep the same order. A company name made of
    // blanks falls back to the default here; any other is returned as stored, untrimmed.
    const QStringList diseno{QStringLiteral("Ordinarias"), QStringLiteral("Urgentes"), QStringLiteral("Contratos"),
                             QStringLiteral("Asignadas Ordinarias"), QStringLiteral("Asignadas Urgentes")};
    const QStringList empresa{Parametros.EMP_NombreSMSTipoOrdinaria, Parametros.EMP_NombreSMSTipoUrgente,
                              Parametros.EMP_NombreSMSTipoContrato, Parametros.EMP_NombreSMSTipoAsignadaOrdinaria,
                              Parametros.EMP_NombreSMSTipoAsignadaUrgente};
    QStringList etiquetas;
    for (int i = 0; i < 5; ++i)
        etiquetas << (empresa.at(i).trimmed().isEmpty() ? diseno.at(i) : empresa.at(i));
    return etiquetas;
}

QString NombreTipo(int tipo)
{
    static const char* const nombres[] = {"ORDINARIAS", "URGENTES", "CONTRATOS", "ASIGNADAS ORDINARIAS",
                                          "ASIGNADAS URGENTES"};
    // The range test guards the array index; a number outside 1 to 5 gives an empty name.
    return tipo >= 1 && tipo <= 5 ? QString::fromLatin1(nombres[tipo - 1]) : QString();
}

// ---- Pieces shared by the reports --------------------------------------------------------------------

namespace detalle {

QString Campo(int ancho)
{
    // In a print mask the two backslashes count as part of the width: Campo(12) is a backslash,
    // ten blanks and a backslash. One character cannot hold the pair, so it uses "!".
    return ancho < 2 ? QStringLiteral("!") : u'\\' + QString(ancho - 2, u' ') + u'\\';
}

QString Blancos(int n)
{
    // A negative count is taken as zero, so a computed margin cannot ask for a negative length.
    return QString(std::max(n, 0), u' ');
}

QString FechaRep(const QDate& fecha)
{
    // The comparison is strict: 1 January 1900 itself prints as blank, like earlier and invalid
    // dates.
    return fecha.isValid() && fecha > QDate(1900, 1, 1) ? TextosSolicitud::FechaMes(fecha) : QString();
}

QString FechaRep(const QVariant& valor)
{
    // A null is answered here, so the printed blank does not depend on what NzFecha makes of it.
    if (!valor.isValid() || valor.isNull()) return {};
    return FechaRep(MenuModulo::NzFecha(valor).date());
}

QString FechaCorta(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    const QDate d = MenuModulo::NzFecha(valor).date();
    // Unlike FechaRep, an old but valid date is printed, 01/01/1900 included.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Decimal Num(const QVariant& valor)
{
    return MenuModulo::NzDecimal(valor);
}

qint64 Entero(const Decimal& cantidad)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return cantidad.roundedHalfEven(0).toLongLong();
}

Decimal Porcentaje(const Decimal& parte, const Decimal& todo)
{
    // A zero total gives a zero share instead of a division by zero. For 25 of 200 the result is
    // 12.5.
    return todo.isZero() ? Decimal() : parte * Decimal(100) / todo;
}

QString LineaDia(const QDate& hoy)
{
    return rGenerales::DiaSemana(hoy).toUpper() + u'-' + TextosSolicitud::FechaMes(hoy);
}

void IniciaTrabajo(PrinterControl& imp, const Encabezado& e)
{
    // Opens the job first; everything after it configures the page or adds headings to that job. A
    // report without its own rfc takes the company's.
    imp.IniciaReporte(DBINSGRAL.CIANOM, e.rfc.isEmpty() ? DBINSGRAL.ERFC1 : e.rfc);
    imp.EncabezadoEstandar();
    // Entries absent from the list are passed as -1, so {-1, -1, 2} sends -1 as the fourth setting
    // too.
    if (!e.pagina.isEmpty())
        imp.ConfiguraPagina(e.pagina.value(0, -1), e.pagina.value(1, -1), e.pagina.value(2, -1), e.pagina.value(3, -1));
    QString titulo = e.titulo;
    // The period is glued to the end of the title, which is why titles with a period end in "del "
    // with the blank. An invalid desde leaves the title as it is.
    if (e.desde.isValid()) titulo += GLOBALES::PeriodoEnLetra(e.desde, e.hasta);
    imp.Titulo(titulo, e.alineacion);
    if (e.diaHora) {
        // Date and time both come from e.ahora and not from the clock, so they belong to the same
        // instant.
        imp.AgregaEncabezado(LineaDia(e.ahora.date()), 1);
        imp.AgregaEncabezado(e.ahora.time().toString(QStringLiteral("HH:mm:ss")), 1);
    }
    if (!e.anchosColumnas.isEmpty()) imp.AnchoColumnas(e.anchosColumnas);
    for (const QString& linea : e.lineas)
        imp.AgregaEncabezado(linea);
}

namespace {

// The walk of both forms: one row at a time while there is one, the cancel read after each.
Resultado recorreFilas(PrinterControl& imp, const std::function<bool()>& hayOtra, const std::function<void()>& porFila,
                       const std::function<void()>& alFinal)
{
    // hayOtra moves on as well as testing, so it must run exactly once per row; a second call
    // would skip one.
    while (hayOtra()) {
        porFila();
        // The cancel is seen once the row in hand has been processed. alFinal is then skipped, so
        // a report that closes its last group there prints neither that group nor its totals;
        // FinReporte still ends the job.
        if (imp.Cancelado()) {
            imp.ImprimeCancelacion();
            imp.FinReporte();
            return Resultado::Cancelado;
        }
    }
    // An empty function is accepted for a report with nothing to print at the end.
    if (alFinal) alFinal();
    imp.FinReporte();
    return Resultado::Impreso;
}

} // namespace

Resultado Recorre(PrinterControl& imp, db::Recordset& rs, const std::function<void(const db::Recordset&)>& porFila,
                  const std::function<void()>& alFinal)
{
    rs.moveFirst();
    bool primera = true;
    return recorreFilas(
        imp,
        [&] {
            // The first call must not move, or the first row would be lost. Moving before the
            // test, and not after porFila, leaves the recordset on the row just printed if the
            // walk is cancelled.
            if (!primera) rs.moveNext();
            primera = false;
            return !rs.eof();
        },
        [&] { porFila(rs); }, alFinal);
}

Resultado RecorreLista(PrinterControl& imp, int cuantos, const std::function<void(int)>& porFila,
                       const std::function<void()>& alFinal)
{
    // Starts one before the first index because the test increments first: three items give 0, 1
    // and 2, and none goes straight to alFinal.
    int i = -1;
    return recorreFilas(
        imp, [&] { return ++i < cuantos; }, [&] { porFila(i); }, alFinal);
}

Encabezado EncabezadoPeriodo(const Contexto& c, const QString& titulo, const QDate& desde, const QDate& hasta)
{
    Encabezado e;
    e.titulo = titulo;
    e.desde = desde;
    e.hasta = hasta;
    e.ahora = c.f.ahora;
    return e;
}

bool CondicionTiposFiltro(Contexto& c, const QString& columna, QString& condicion, QVariantList& valores)
{
    // The filter's own list is handed over, so a refusal also resets the ticked types, and the
    // focus goes to the first box.
    if (CondicionTipos(condicion, valores, columna, c.f.tipos)) return true;
    c.f.foco = QStringLiteral("Check1_1");
    return false;
}

void CondicionLista(Contexto& c, const QString& caja, const QString& columna, QString& condicion, QVariantList& valores)
{
    const QString texto = c.f.texto(caja);
    if (texto.trimmed().isEmpty()) return;
    QString lista;
    // The text that CondicionRangos returns is written back into the box, so this call can change
    // the filters and not just read them.
    c.f.textos[caja] = SQL::CondicionRangos(lista, valores, columna, texto, true);
    // The AND is added without looking, so condicion must already hold a term; the same goes for
    // CondicionCuentas.
    if (!lista.isEmpty()) condicion += QStringLiteral(" AND ") + lista;
}

void CondicionCuentas(Contexto& c, const QString& columnaCuenta, const QString& columnaCCosto, bool conCCostos,
                      QString& condicion, QVariantList& valores)
{
    // Accounts go before cost centres both in the text and in valores; swapping one without the
    // other would bind values to the wrong marks.
    const QString cuentas = CondicionSegmentos(valores, columnaCuenta, c.f.cuentas, gNivelesCuenta);
    if (!cuentas.isEmpty()) condicion += QStringLiteral(" AND ") + cuentas;
    // Cost centres typed in the boxes are ignored when the report does not ask for them.
    if (!conCCostos) return;
    const QString ccostos = CondicionSegmentos(valores, columnaCCosto, c.f.ccostos, gNivelesCCosto);
    if (!ccostos.isEmpty()) condicion += QStringLiteral(" AND ") + ccostos;
}

bool VerificaAlmacenYFechas(Contexto& c, bool conAlmacen, const QDate& desde, const QDate& hasta, int estilo)
{
    // Both checks run, so two messages can appear in one call; the focus stays on the first box
    // that failed.
    bool bien = true;
    if (conAlmacen && c.f.texto(QStringLiteral("stxtCES_2")).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("La Clave del Almacen es requerida"), estilo, QString());
        c.f.foco = QStringLiteral("stxtCES_2");
        bien = false;
    }
    if (desde > hasta) {
        MsgBox(QStringLiteral("La Fecha Final no puede ser menor que la fecha inicial"), estilo, QString());
        if (bien) c.f.foco = QStringLiteral("txtFechaFIN");
        bien = false;
    }
    return bien;
}

void PieTotalGeneral(PrinterControl& imp, const QString& margen, const Decimal& total)
{
    // The dashes lie over the amount: 112 blanks plus 14 dashes end at column 126, as do 87
    // blanks, the 24-wide label and the 15 characters of the amount mask.
    imp.ImprimeLinea(margen + Blancos(112) + QString(14, u'-') + Blancos(8));
    imp.Atributo(11);
    imp.ImprimeUsing(margen + Blancos(87) + Campo(24) + T(" ###,###,##0.00") + Blancos(8), T("TOTAL GENERAL"), total);
    imp.Atributo(12);
}

Resultado ListaOrdenes(Contexto& c, db::Recordset& rs, const QString& mascara, const QString& margen,
                       bool conLiberacion)
{
    // There is no grouping here: each row is one printed line, so the query must bring one row per
    // order with its sum in TotalOC.
    Decimal total;
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const Decimal importe = Num(fila.value(QStringLiteral("TotalOC")));
            PrintValues valores{PrintValue(fila.value(QStringLiteral("SMSC_FolioORC"))),
                                PrintValue(FechaCorta(fila.value(QStringLiteral("ORDC_FechaELAB"))))};
            // mascara must have a field for this extra date exactly when conLiberacion is set,
            // since values fill the mask in order.
            if (conLiberacion) valores << PrintValue(FechaCorta(fila.value(QStringLiteral("ORDC_FechaLib"))));
            valores << PrintValue(MenuModulo::NzTexto(fila.value(QStringLiteral("PRO_Nombre")))) << PrintValue(importe);
            c.imp.ImprimeUsingValores(mascara, valores);
            total += importe;
        },
        [&] { PieTotalGeneral(c.imp, margen, total); });
}

Resultado SinDatos(const QString& mensaje, int estilo, const QString& titulo)
{
    MsgBox(mensaje, estilo, titulo);
    return Resultado::SinDatos;
}

NombresUnidades::NombresUnidades(db::Connection& cnn)
{
    // Reads the whole table once, so that naming a unit on each printed line costs no further
    // query.
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD FROM GEN_DirecDepa"));
    for (; !rs.eof(); rs.moveNext())
        nombres_.insert(MenuModulo::NzTexto(rs.value(0)) + u'|' + MenuModulo::NzTexto(rs.value(1)),
                        MenuModulo::NzTexto(rs.value(2)));
}

QString NombresUnidades::Direccion(qint32 direccion) const
{
    // A directorate's own name is kept under department 0: directorate 12 is looked up as "12|0".
    // An unknown key gives an empty string, which the reports replace with their own text.
    return nombres_.value(QString::number(direccion) + QStringLiteral("|0"));
}

QString NombresUnidades::Departamento(qint32 direccion, qint64 departamento) const
{
    return nombres_.value(QString::number(direccion) + u'|' + QString::number(departamento));
}

QString NombresContables::Cuenta(const QString& cuenta)
{
    // Each distinct account is asked for once and then served from the map. An empty name is
    // remembered as well, so an unknown account is not looked up again.
    const auto it = cuentas_.constFind(cuenta);
    if (it != cuentas_.cend()) return *it;
    return cuentas_.insert(cuenta, ModContabilidad::NombreCuenta(cuenta)).value();
}

QString NombresContables::CCosto(const QString& ccosto)
{
    const auto it = ccostos_.constFind(ccosto);
    if (it != ccostos_.cend()) return *it;
    return ccostos_.insert(ccosto, ModContabilidad::NombreCCosto(ccosto)).value();
}

bool CCostoVisible(const QString& ccosto)
{
    // With the validation parameter off, the user's list is not consulted. With it on, an empty
    // list hides the cost centre.
    if (!Parametros.EMP_PttosValidarCuentayCCosto) return true;
    const QString propio = ccosto.trimmed();
    for (const QString& entrada : gCCostosUsuario) {
        const QString e = entrada.trimmed();
        if (e == propio) return true;
        // The "00" entry opens every cost centre, but just for user 0; for other users it matches
        // a cost centre "00" and nothing else.
        if (gUsuarioID == 0 && e == QLatin1String("00")) return true;
    }
    return false;
}

} // namespace detalle

// ---- The busy flag and the dispatch -----------------------------------------------------------------

namespace {

Resultado imprimeReporte(Reporte reporte, Contexto& c)
{
    // The switch has no default, so compilers that warn about unhandled enumerators can point to a
    // report added to the enum and not here. At run time such a value ends in Error.
    switch (reporte) {
    case Reporte::OrdenesRealizadas:
        return OrdenesRealizadas(c);
    case Reporte::TipoGlobal:
        return TipoGlobal(c);
    case Reporte::GlobalTipoDireccion:
        return GlobalTipoDireccion(c);
    case Reporte::GlobalDireccion:
        return GlobalDireccion(c);
    case Reporte::OrdenesPorDepartamento:
        return OrdenesPorDepartamento(c);
    case Reporte::AuxiliarProductos:
        return AuxiliarProductos(c);
    case Reporte::PrincipalesProveedores:
        return PrincipalesProveedores(c);
    case Reporte::BitacoraOrdenes:
        return BitacoraOrdenes(c);
    case Reporte::SurtidoOrdenes:
        return SurtidoOrdenes(c);
    case Reporte::SolicitudesRecibidas:
        return SolicitudesRecibidas(c);
    case Reporte::SolicitudesRecibidasSinSC:
        return SolicitudesRecibidasSinSC(c);
    case Reporte::SolicitudesGlobal:
        return SolicitudesGlobal(c);
    case Reporte::CentroCosto:
        return CentroCosto(c);
    case Reporte::OrdenesPorProveedor:
        return OrdenesPorProveedor(c);
    case Reporte::CuentaCCosto:
        return CuentaCCosto(c);
    case Reporte::FechaLiberacion:
        return FechaLiberacion(c);
    case Reporte::SolicitadosEntregados:
        return SolicitadosEntregados(c);
    case Reporte::NoLiberadas:
        return NoLiberadas(c);
    case Reporte::EntradasParciales:
        return EntradasParciales(c);
    case Reporte::ProductosCancelados:
        return ProductosCancelados(c);
    case Reporte::Entregado:
        return Entregado(c);
    case Reporte::Canceladas:
        return Canceladas(c);
    case Reporte::EtapasCheque:
        return EtapasCheque(c);
    case Reporte::SolicitudesCheque:
        return SolicitudesCheque(c);
    case Reporte::OCDirectasSolicPago:
        return OCDirectasSolicPago(c);
    case Reporte::OCDirectasLibSinSolPago:
        return OCDirectasLibSinSolPago(c);
    }
    return Resultado::Error;
}

// Clears the flag on every way out.
class Ocupacion {
public:
    explicit Ocupacion(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~Ocupacion() { bandera_ = false; }

private:
    bool& bandera_;
};

} // namespace

Resultado Marco::Imprime(Reporte reporte, db::Connection& cnn, Filtros& filtros, PrinterControl& impresora,
                         bool trampaListado)
{
    // Tested before the no-data mark, so a call that arrives while a report is running does not
    // use the mark up.
    if (ocupado_) return Resultado::Ocupado;
    // After the main suppliers report ends without data, the next request for it is swallowed: it
    // clears the mark and answers Ocupado without running. The one after that runs normally.
    // Requests for other reports leave the mark alone.
    if (reporte == Reporte::PrincipalesProveedores && sinDatosMostrado_) {
        sinDatosMostrado_ = false;
        return Resultado::Ocupado;
    }
    // The busy flag and the error handling are in the other overload; this one just wraps the
    // dispatch as a body for it.
    const Resultado r = Imprime(
        [reporte](db::Connection& c, Filtros& f, PrinterControl& imp) {
            Contexto contexto{c, f, imp};
            return imprimeReporte(reporte, contexto);
        },
        cnn, filtros, impresora, trampaListado);
    if (reporte == Reporte::PrincipalesProveedores && r == Resultado::SinDatos) sinDatosMostrado_ = true;
    return r;
}

Resultado Marco::Imprime(const CuerpoReporte& cuerpo, db::Connection& cnn, Filtros& filtros, PrinterControl& impresora,
                         bool trampaListado)
{
    // Repeated here because this overload can also be called directly with a body of its own.
    if (ocupado_) return Resultado::Ocupado;
    // Raised before the body and dropped when the function ends, so the flag is still up while an
    // error message is on screen and a nested call gets Ocupado.
    Ocupacion ocupacion(ocupado_);
    // Forgets the box named by an earlier refusal; after this run foco holds a name only if this
    // run set one.
    filtros.foco.clear();
    Resultado r = Resultado::Error;
    try {
        r = cuerpo(cnn, filtros, impresora);
    } catch (const std::exception& e) {
        if (trampaListado) {
            // The pointer cast gives null for an exception that is not a database error, and the
            // message then falls back to what().
            const auto* error = dynamic_cast<const db::DbError*>(&e);
            MsgBox(error ? QString::number(error->nativeNumber()) + u' ' + error->description()
                         : QString::fromUtf8(e.what()),
                   vbCritical, QStringLiteral("ERROR"));
        } else {
            GLOBALES::ManejaErrorADO(e);
        }
        return Resultado::Error;
    }
    return r;
}

} // namespace talvero::ReportesCompras
