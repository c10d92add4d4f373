// The works-by-contract table: reading its rows, the contract totals, the panel and the
// information frame (obras_escritura.cpp holds the writes).
#include "contracts/obras.h"

#include "accounting/presupuesto.h"
#include "core/db/connection.h"
#include "core/platform/printmask.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"

namespace talvero::Obras {

using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The trailing blank matters: each reader appends its WHERE directly. All columns are selected
// because LeeRenglon picks them up by name.
const QString kSeleccion = QStringLiteral("SELECT * FROM COM_Corvi_ControldeObra ");

// Takes the first row and ignores the rest; no row gives an empty optional, which the callers pass
// on as "not found".
std::optional<Renglon> primero(const db::Recordset& rs)
{
    if (rs.eof()) return std::nullopt;
    return LeeRenglon(rs);
}

QDate fechaDe(const QVariant& v)
{
    return NzFecha(v).date();
}

// The rule of the contract total as a column expression.
const QString kImporteTotal = QStringLiteral(
    "SUM(CASE WHEN OBR_TipoObra = 'ALTA' THEN OBR_Importe WHEN OBR_TipoObra IN ('RA', 'AM') THEN OBR_ImporteMOV "
    "WHEN OBR_TipoObra IN ('RR', 'RD') THEN -OBR_ImporteMOV ELSE 0 END)");
// A payment counts as spent only once it carries a payment order number: payments of 100 with a
// number and 50 without one give 100. A null number fails the comparison too and adds 0.
const QString kImporteEjercido = QStringLiteral(
    "SUM(CASE WHEN OBR_TipoObra = 'PG' AND TRIM(OBR_NoOrdendePago) <> '' THEN OBR_ImporteMOV ELSE 0 END)");

// The expression and the condition are pasted into the statement, so they must be constants of
// this code, while anything typed goes through `valores`. Rows with status 'B' are left out here,
// and so from every total below.
Decimal suma(db::Connection& cnn, const QString& expresion, const QString& condicion, const QVariantList& valores)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT ") + expresion +
                        QStringLiteral(" FROM COM_Corvi_ControldeObra WHERE OBR_Estatus <> 'B' AND ") + condicion,
                    valores);
    // Sums of NUMERIC columns come back as REAL on SQLite: to the cent, as the column holds them.
    return rs.eof() ? Decimal() : NzDecimal(rs.value(0)).rounded(2);
}

} // namespace

// Contract and movements live in the same table and share this structure: internal number 0 is the
// contract itself, numbers above 0 are its movements. Every column named here must be in the
// result, so the query has to select them all.
Renglon LeeRenglon(const db::Recordset& rs)
{
    Renglon r;
    r.folio = NzLargo(rs.value(QStringLiteral("OBR_Folio")));
    r.folioInterno = NzLargo(rs.value(QStringLiteral("OBR_FolioInterno")));
    r.tipoObra = NzTexto(rs.value(QStringLiteral("OBR_TipoObra")));
    r.estatus = NzTexto(rs.value(QStringLiteral("OBR_Estatus")));
    r.contrato = NzTexto(rs.value(QStringLiteral("OBR_Contrato")));
    r.fecha = fechaDe(rs.value(QStringLiteral("OBR_Fecha")));
    r.oficioAutorizacion = NzTexto(rs.value(QStringLiteral("OBR_OficioAutorizacion")));
    r.oficioModificatorio = NzTexto(rs.value(QStringLiteral("OBR_OficioModificatorio")));
    r.numeroObra = NzTexto(rs.value(QStringLiteral("OBR_NumerodeObra")));
    r.nombreObra = NzTexto(rs.value(QStringLiteral("OBR_NombredeObra")));
    r.ejecucionIni = fechaDe(rs.value(QStringLiteral("OBR_FechadeEjecucionIni")));
    r.ejecucionFin = fechaDe(rs.value(QStringLiteral("OBR_FechadeEjecucionFin")));
    r.rfcContratista = NzTexto(rs.value(QStringLiteral("OBR_RFCContratista")));
    r.contratista = NzTexto(rs.value(QStringLiteral("OBR_Contratista")));
    r.programa = NzTexto(rs.value(QStringLiteral("OBR_Programa")));
    r.fondo = NzTexto(rs.value(QStringLiteral("OBR_Fondo")));
    r.origen = NzTexto(rs.value(QStringLiteral("OBR_Origen")));
    r.tipoInversion = NzTexto(rs.value(QStringLiteral("OBR_TipoInversion")));
    r.cuenta = NzTexto(rs.value(QStringLiteral("OBR_Cuenta")));
    r.ccosto = NzTexto(rs.value(QStringLiteral("OBR_CCosto")));
    r.cuentaSupervision = NzTexto(rs.value(QStringLiteral("OBR_CuentaSupervision")));
    r.ccostoSupervision = NzTexto(rs.value(QStringLiteral("OBR_CCostoSupervision")));
    // The contract's own amount and a movement's amount are separate columns; the totals choose
    // between them by the type of the row.
    r.importe = NzDecimal(rs.value(QStringLiteral("OBR_Importe"))).rounded(2);
    r.importeMov = NzDecimal(rs.value(QStringLiteral("OBR_ImporteMOV"))).rounded(2);
    r.fechaMov = fechaDe(rs.value(QStringLiteral("OBR_FechaMov")));
    r.noReferencia = NzTexto(rs.value(QStringLiteral("OBR_NoReferencia")));
    r.noOrdenPago = NzTexto(rs.value(QStringLiteral("OBR_NoOrdendePago")));
    r.conceptoMov = NzTexto(rs.value(QStringLiteral("OBR_ConceptoMov")));
    return r;
}

// Finds the contract whatever its status, including 'B'; ContratoActivo is the variant that leaves
// those out.
std::optional<Renglon> Contrato(db::Connection& cnn, qint32 folio)
{
    return primero(cnn.execute(kSeleccion + QStringLiteral("WHERE OBR_Folio = ? AND OBR_FolioInterno = 0"), {folio}));
}

std::optional<Renglon> ContratoActivo(db::Connection& cnn, qint32 folio)
{
    return primero(cnn.execute(
        kSeleccion + QStringLiteral("WHERE OBR_Folio = ? AND OBR_Estatus <> 'B' AND OBR_FolioInterno = 0"), {folio}));
}

// A number held only by a contract with status 'B' counts as not found.
std::optional<Renglon> ContratoPorNumero(db::Connection& cnn, const QString& contrato)
{
    // Typed numbers compare without the blanks around them.
    return primero(cnn.execute(kSeleccion + QStringLiteral("WHERE TRIM(OBR_Contrato) = ? AND OBR_Estatus <> 'B' AND "
                                                           "OBR_FolioInterno = 0"),
                               {contrato.trimmed()}));
}

std::optional<Renglon> Movimiento(db::Connection& cnn, qint32 folio, qint32 folioInterno, Clase clase)
{
    // The last condition looks redundant but keeps an internal number of 0 from returning the
    // contract row as if it were a movement. Status is not tested, so a movement with status 'B'
    // is found as well.
    QString sql = kSeleccion + QStringLiteral("WHERE OBR_Folio = ? AND OBR_FolioInterno = ? AND OBR_FolioInterno > 0");
    if (clase == Clase::Pagos) sql += QStringLiteral(" AND OBR_TipoObra = 'PG'");
    if (clase == Clase::Cambios) sql += QStringLiteral(" AND OBR_TipoObra <> 'PG'");
    return primero(cnn.execute(sql, {folio, folioInterno}));
}

// The contract row is counted along with its movements, so a contract with two active movements
// gives 3.
int RenglonesActivos(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT COUNT(OBR_Folio) FROM COM_Corvi_ControldeObra WHERE OBR_Folio = ? AND OBR_Estatus <> 'B'"),
        {folio});
    return rs.eof() ? 0 : NzLargo(rs.value(0));
}

// The maximum runs over all rows, including those with status 'B', so their numbers are not handed
// out again. An empty table gives 1.
qint32 FolioSiguiente(db::Connection& cnn)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(OBR_Folio), 0) + 1 FROM COM_Corvi_ControldeObra"));
    return NzLargo(rs.value(0), 1);
}

// Numbering restarts for each contract: its own row holds 0, so the first movement gets 1.
// Movements with status 'B' keep their numbers taken.
qint32 FolioInternoSiguiente(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT COALESCE(MAX(OBR_FolioInterno), 0) + 1 FROM COM_Corvi_ControldeObra WHERE OBR_Folio = ?"),
        {folio});
    return NzLargo(rs.value(0), 1);
}

// Skips status 'B', unlike FolioSiguiente. If 41 has only 'B' rows and 40 is active, this gives 40
// while the next number is 42. With no active row it gives 0.
qint32 UltimoFolioActivo(db::Connection& cnn)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT COALESCE(MAX(OBR_Folio), 0) FROM COM_Corvi_ControldeObra WHERE OBR_Estatus <> 'B'"));
    return NzLargo(rs.value(0));
}

// Starts from the original amount and applies the changes with their sign: ALTA 1,000, AM 200 and
// RD 50 give 1,150. Payments and plain reprogrammings add 0.
Decimal TotalContrato(db::Connection& cnn, qint32 folio)
{
    return suma(cnn, kImporteTotal, QStringLiteral("OBR_Folio = ?"), {folio});
}

Decimal EjercidoContrato(db::Connection& cnn, qint32 folio)
{
    return suma(cnn, kImporteEjercido, QStringLiteral("OBR_Folio = ?"), {folio});
}

// Adds up all contracts charged to the account and cost centre. Rows are chosen by their own
// account columns, so a movement counts only if it carries them as its contract does. Just the
// arguments are trimmed; the stored codes are compared as they are.
Decimal Contratado(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    return suma(cnn, kImporteTotal, QStringLiteral("OBR_Cuenta = ? AND OBR_CCosto = ?"),
                {cuenta.trimmed(), ccosto.trimmed()});
}

Decimal EjercidoContratado(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    return suma(cnn, kImporteEjercido, QStringLiteral("OBR_Cuenta = ? AND OBR_CCosto = ?"),
                {cuenta.trimmed(), ccosto.trimmed()});
}

Informacion CargarInformacion(db::Connection& cnn, qint32 folio)
{
    // "Last" means the highest internal number, not the latest date. The type list is pasted in
    // because one placeholder binds one value, so only literals may be passed.
    auto ultima = [&](const QString& tipos) {
        db::Recordset rs = cnn.execute(
            QStringLiteral(
                "SELECT OBR_FechaMov FROM COM_Corvi_ControldeObra WHERE OBR_Folio = ? AND OBR_Estatus <> 'B' "
                "AND OBR_TipoObra IN (%1) ORDER BY OBR_FolioInterno DESC LIMIT 1")
                .arg(tipos),
            {folio});
        const QString texto = rs.eof() ? QString() : FormatoFecha(fechaDe(rs.value(0)));
        // A single blank replaces the missing date, whether there was no movement or its date was
        // not valid.
        return texto.isEmpty() ? QStringLiteral(" ") : texto;
    };
    Informacion i;
    // Combined types feed two dates: an 'RA' movement shows as the last reprogramming and also as
    // the last increase.
    i.reprogramacion = ultima(QStringLiteral("'RE', 'RA', 'RR'"));
    i.ampliacion = ultima(QStringLiteral("'AM', 'RA'"));
    i.reduccion = ultima(QStringLiteral("'RD', 'RR'"));
    i.movimiento = ultima(QStringLiteral("'PG'"));
    return i;
}

TipoCambio TipoMovto(int re, int am, int rd)
{
    // Each choice is one bit and any non-zero argument sets it: reprogramming with increase is 4 +
    // 2 = 6. Increase and reduction together (3 or 7) have no type and, like no choice at all (0),
    // return an empty one.
    const int clave = (re ? 4 : 0) + (am ? 2 : 0) + (rd ? 1 : 0);
    switch (clave) {
    case 4:
        return {tipo::Reprogramacion, QStringLiteral("REPROGRAMACION")};
    case 6:
        return {tipo::ReprogAmpliacion, QStringLiteral("REPROG-AMPLIACION")};
    case 5:
        return {tipo::ReprogReduccion, QStringLiteral("REPROG-REDUCCION")};
    case 2:
        return {tipo::Ampliacion, QStringLiteral("AMPLIACION")};
    case 1:
        return {tipo::Reduccion, QStringLiteral("REDUCCION")};
    default:
        return {};
    }
}

// Searches the five results of TipoMovto, so each code and its name are written in one place. Any
// other code gives an empty text.
QString NombreTipo(const QString& codigo)
{
    for (const TipoCambio& t :
         {TipoMovto(1, 0, 0), TipoMovto(1, 1, 0), TipoMovto(1, 0, 1), TipoMovto(0, 1, 0), TipoMovto(0, 0, 1)})
        if (t.codigo == codigo) return t.nombre;
    return {};
}

// Amplia and Reduce have to agree with the signs in kImporteTotal. A plain reprogramming is
// neither, as it leaves the amount alone.
bool Amplia(const QString& codigo)
{
    return codigo == tipo::ReprogAmpliacion || codigo == tipo::Ampliacion;
}

bool Reduce(const QString& codigo)
{
    return codigo == tipo::ReprogReduccion || codigo == tipo::Reduccion;
}

// The first figures describe the account and cost centre over all their contracts, the last two
// just this contract. With 1,000 budgeted and 800 contracted, 200 is available; a contract of 300
// with 120 spent has a balance of 180.
Panel CalculaPanel(db::Connection& cnn, const QString& cuenta, const QString& ccosto, qint32 folio,
                   const Decimal& importeContrato)
{
    Panel p;
    p.presupuestado = ModContabilidad::PresupuestoModificado(cuenta, ccosto, 0);
    p.ejercido = EjercidoContratado(cnn, cuenta, ccosto);
    p.contratado = Contratado(cnn, cuenta, ccosto);
    p.disponible = p.presupuestado - p.contratado;
    // A contract without a number yet has spent nothing, so its balance is the whole amount the
    // caller passes in.
    p.ejercidoContrato = folio > 0 ? EjercidoContrato(cnn, folio) : Decimal();
    p.saldo = importeContrato - p.ejercidoContrato;
    return p;
}

QString FormatoImporte(const Decimal& importe)
{
    return printmask::formatoNumero(importe, u"###,###,##0.00");
}

Decimal LeeImporte(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto).rounded(2);
}

// An invalid date becomes an empty text, which CargarInformacion relies on to detect a missing
// one.
QString FormatoFecha(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate LeeFecha(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Positions count from 0: a coupled account takes characters 10 to 13 of the cost centre, any
// other takes characters 6 to 9 of the account, as "5678" in "1234-5678". A shorter code gives a
// shorter or empty text.
QString PartidaPresupuestal(const QString& cuenta, const QString& ccosto, bool acoplada)
{
    return acoplada ? ccosto.mid(9, 4) : cuenta.mid(5, 4);
}

// Only the part before the first blank is sent, so "1234-5678 OBRAS" asks for "1234-5678". An
// answer without rows means not coupled.
bool CuentaAcoplada(db::Connection& cnn, const QString& cuenta)
{
    db::Recordset rs = cnn.callProcedure(QStringLiteral("GEN_CuentaAcoplada"), {cuenta.trimmed().section(u' ', 0, 0)});
    return !rs.eof() && MenuModulo::NzBooleano(rs.value(QStringLiteral("EsCuentaAcoplada")));
}

// The list is positional: a value added, removed or moved shifts the meaning of all that follow,
// so it must change together with whatever consumes it.
QVariantList ValoresCaptura(const Renglon& r, const QStringList& textosPanel)
{
    // An invalid date is replaced by kSinFecha at midnight, so the list carries a date in that
    // position and not an empty value.
    auto fecha = [](const QDate& d) { return QVariant(QDateTime(d.isValid() ? d : kSinFecha, QTime(0, 0))); };
    // Missing panel texts become 0: with two texts given, the third position holds 0 and the
    // length of the list stays the same.
    auto panel = [&](int i) { return textosPanel.size() > i ? QVariant(textosPanel.at(i)) : QVariant(0); };
    return {r.folio,
            fecha(r.fecha),
            r.contrato,
            r.programa,
            r.programa,
            r.fondo,
            r.origen,
            r.tipoInversion,
            r.numeroObra,
            r.nombreObra,
            fecha(r.ejecucionIni),
            fecha(r.ejecucionFin),
            r.rfcContratista,
            r.contratista,
            r.cuenta,
            r.ccosto,
            r.cuentaSupervision,
            r.ccostoSupervision,
            panel(0),
            panel(1),
            panel(2),
            0,
            QVariant::fromValue(r.importe),
            0,
            r.oficioModificatorio,
            r.oficioAutorizacion,
            r.folioInterno,
            r.noReferencia,
            fecha(r.fechaMov),
            r.noOrdenPago,
            r.conceptoMov,
            QVariant::fromValue(r.importeMov),
            r.tipoObra,
            QStringLiteral(" "),
            r.estatus};
}

} // namespace talvero::Obras
