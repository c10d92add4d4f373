// The works workbooks (works by contract, investment, authorised budget): selection, amounts and
// the cells each writes.
#include "contracts/obras_reportes.h"

#include "accounting/presupuesto.h"
#include "contracts/obras_libro.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/session.h"

#include <array>

namespace talvero::Obras {

using namespace ModAppExcel;
using Libro::celda;

namespace {

// A typed filter: the column without trailing blanks against the value without them.
void filtroTexto(QString& condicion, QVariantList& valores, const QString& columna, const QString& valor)
{
    // A value that is empty or all blanks adds no condition, so an unused filter does not narrow
    // the report. The column is pasted into the statement and must be text fixed in the code; the
    // value is bound as a parameter.
    const QString v = Libro::sinBlancosFinales(valor);
    if (v.isEmpty()) return;
    condicion += QStringLiteral(" AND RTRIM(") + columna + QStringLiteral(") = ?");
    valores << v;
}

// Adds up one amount column over the rows of an account and cost centre that are not cancelled.
// expresion and tipos become part of the statement, so callers pass fixed text. SUM over no rows
// still returns one row holding NULL, which is why the value goes through NzDecimal and the eof
// test alone would not do.
Decimal sumaObra(db::Connection& cnn, const QString& expresion, const QString& tipos, const QString& cuenta,
                 const QString& ccosto)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT SUM(") + expresion +
                                       QStringLiteral(") FROM COM_Corvi_ControldeObra WHERE OBR_Estatus <> 'B' AND "
                                                      "OBR_Cuenta = ? AND OBR_CCosto = ? AND OBR_TipoObra IN (") +
                                       tipos + u')',
                                   {cuenta, ccosto});
    return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0)).rounded(2);
}

// The program is the fourth and fifth characters of the cost centre: 01-07-03 gives 07. mid counts
// from 0 and SUBSTR from 1, so this is the same piece that RenglonesReporte sorts by. The two must
// stay equal, or the rows of one program would no longer be contiguous and would be split into
// several groups.
QString programaDe(const Renglon& r)
{
    return r.ccosto.mid(3, 2);
}

// Tests the four characters after the first five, so an account that starts 1234-6107 is a
// supervision account.
bool esSupervision(const QString& cuenta)
{
    return cuenta.mid(5, 4) == QLatin1String("6107");
}

// The program heading rows, lines, program sums and total of the investment and authorised-
// budget reports: one line per contract and one for its supervision (or the supervision alone),
// grouped by program. `linea` writes one line at its row; the sums cover columns I to `ultima`.
class Agrupador {
public:
    // `formatoDesde`: the first column a program sum row formats (the investment report formats
    // K and L only, the authorised budget every amount).
    Agrupador(ExcelApp& x, QChar ultima, bool soloSupervision, QChar formatoDesde, QChar formatoHasta)
        : x_(x), ultima_(ultima), solo_(soloSupervision), formatoDesde_(formatoDesde), formatoHasta_(formatoHasta)
    {
        // One running formula per amount column, with index 0 for column I. Up to N that makes
        // six, up to P eight. suma appends a cell to each, so after two programs the first may
        // read =+I17+I22.
        for (QChar c = u'I'; c <= ultima_; c = QChar(c.unicode() + 1))
            totales_.push_back(QStringLiteral("="));
    }

    // Writes every contract row; false when the user cancelled.
    bool escribe(const std::vector<Renglon>& renglones,
                 const std::function<void(const Renglon&, int, bool supervision)>& linea)
    {
        // Row 12 is the last heading row. The first contract moves to 13, the program heading goes
        // on 14 and its first line on 15, which leaves 13 blank.
        int r = 12;
        int cuenta = 0;
        // The list must not be empty. GeneraReporteObra returns before this point when the
        // selection finds no rows.
        QString programa = programaDe(renglones.front());
        int hecho = 0;
        for (const Renglon& c : renglones) {
            if (!ui().progressStep(++hecho)) return false;
            // Here r moves from the last written line to the first free row. That row takes either
            // the next line or, when the program changes, the sum of the program just ended.
            ++r;
            if (programaDe(c) != programa) {
                // With one contract and its supervision on rows 15 and 16, the sum lands on 17 and
                // 18 stays blank. Resetting the count then makes the block below write the next
                // heading on 19 and its first line on 20.
                suma(r, cuenta, QStringLiteral("#,###,##0.00"), formatoDesde_, formatoHasta_);
                ++r;
                cuenta = 0;
                programa = programaDe(c);
            }
            if (cuenta == 0) {
                ++r;
                // The first five characters of the cost centre, such as 01-07, name the program
                // within its residence. Column B takes the first six characters of that name and D
                // the whole of it.
                const QString nombre = ModContabilidad::NombreCCosto(c.ccosto.left(5));
                Libro::dato(x_, celda(u'B', r), nombre.left(6), 11, true);
                Libro::dato(x_, celda(u'D', r), nombre, 11, true);
                Libro::bordes(x_, Libro::fila(u'B', ultima_, r));
                ++r;
            }
            if (!solo_) {
                linea(c, r, false);
                ++r;
            }
            linea(c, r, true);
            // Must match the number of rows written for this contract, because suma uses the count
            // to find where the program's lines begin.
            cuenta += solo_ ? 1 : 2;
        }
        ++r;
        suma(r, cuenta, QStringLiteral("###,###,##0.00"), u'I', ultima_);
        r += 2;
        Libro::texto(x_, celda(u'H', r), QStringLiteral("TOTAL"), 12, true);
        int i = 0;
        // The totals add the SUMA cells and not the lines, so no amount is counted twice.
        for (QChar c = u'I'; c <= ultima_; c = QChar(c.unicode() + 1), ++i)
            Libro::texto(x_, celda(c, r), totales_.at(i), 12, true);
        Libro::bordes(x_, QStringLiteral("B%1:H%1").arg(r));
        Libro::bordes(x_, Libro::fila(u'I', ultima_, r));
        FormatoNumero(x_, Libro::fila(u'I', ultima_, r), Libro::kFormato);
        ColorRango(x_, Libro::fila(u'B', ultima_, r), Libro::kAmarillo);
        return true;
    }

private:
    void suma(int r, int lineas, const QString& formato, QChar desde, QChar hasta)
    {
        Libro::texto(x_, celda(u'H', r), QStringLiteral("SUMA"), 11, true);
        int i = 0;
        for (QChar c = u'I'; c <= ultima_; c = QChar(c.unicode() + 1), ++i) {
            Libro::texto(x_, celda(c, r), Libro::sumaLocal(c, r - lineas, r - 1), 11, true);
            totales_[i] += u'+' + celda(c, r);
        }
        FormatoNumero(x_, Libro::fila(desde, hasta, r), formato);
        Libro::bordes(x_, QStringLiteral("B%1:H%1").arg(r));
        Libro::bordes(x_, Libro::fila(u'I', ultima_, r));
    }

    ExcelApp& x_;
    QChar ultima_;
    bool solo_;
    QChar formatoDesde_, formatoHasta_;
    std::vector<QString> totales_;
};

// The heading lines of the investment and authorised-budget reports: bold where given, each
// merged and centred from B to the last column.
void titulos(ExcelApp& x, QChar ultima, const std::vector<std::tuple<QString, float, bool>>& lineas)
{
    // The lines fill rows from 1 down, one per entry, and the column headings start at row 10, so
    // a list of more than nine would run into them.
    int r = 1;
    for (const auto& [texto, tamano, negrita] : lineas) {
        Libro::texto(x, celda(u'B', r), texto, tamano, negrita);
        AlineaRango(x, celda(u'B', r), xl::Left, xl::Bottom, false);
        CombinaCeldas(x, Libro::fila(u'B', ultima, r), xl::Center, xl::Center);
        ++r;
    }
}

// The columns C to H shared by the investment and authorised-budget lines.
void columnasComunes(ExcelApp& x, const Renglon& c, int r, bool supervision, bool solo)
{
    // The supervision has its own account and cost centre, so its residence may differ from the
    // one on the contract's line.
    const QString& cuenta = supervision ? c.cuentaSupervision : c.cuenta;
    const QString& ccosto = supervision ? c.ccostoSupervision : c.ccosto;
    QString numero = c.numeroObra, nombre = c.nombreObra;
    // Under its contract line the supervision needs no work number, so the cell gets a blank and a
    // fixed name. When supervision is listed alone there is no line above to identify the work, so
    // the number is repeated and the account's name is shown.
    if (supervision) {
        numero = solo ? c.numeroObra : QStringLiteral(" ");
        nombre = solo ? ModContabilidad::NombreCuenta(c.cuentaSupervision)
                      : QStringLiteral(" - Supervisión (Gastos Indirectos )");
    }
    Libro::dato(x, celda(u'C', r), numero, 10);
    Libro::dato(x, celda(u'D', r), nombre, 10);
    Libro::texto(x, celda(u'E', r), NombreResidencia(ccosto.left(2)), 10);
    Libro::dato(x, celda(u'F', r), c.fondo, 10);
    // The label follows the account and not the supervision flag, so a contract charged to a 6107
    // account also reads SUPERVISION.
    Libro::texto(x, celda(u'G', r), esSupervision(cuenta) ? QStringLiteral("SUPERVISION") : QStringLiteral("CONTRATO"),
                 10);
    Libro::dato(x, celda(u'H', r), c.origen, 10);
}

// The headings of columns B to H, the same on both reports, and the report's own after them.
void encabezadosColumnas(ExcelApp& x, QChar ultima, const std::vector<std::pair<QString, QString>>& propios)
{
    std::vector<std::pair<QString, QString>> textos = {
        {QStringLiteral("B10"), QStringLiteral("CLAVE\nDEL\nPROGRAMA")},
        {QStringLiteral("C10"), QStringLiteral("NO. DE\nOBRA")},
        {QStringLiteral("D10"), QStringLiteral("NOMBRE  \n DE LA OBRA")},
        {QStringLiteral("E10"), QStringLiteral("DEPTO Y/O \nRESIDENCIA \nENCARGADA")},
        {QStringLiteral("F10"), QStringLiteral("FONDO")},
        {QStringLiteral("G10"), QStringLiteral("TIPO DE\n EJECUCION")},
        {QStringLiteral("H10"), QStringLiteral("ORIGEN")},
    };
    textos.insert(textos.end(), propios.begin(), propios.end());
    for (const auto& [c, t] : textos)
        Libro::texto(x, c, t, 10, true);
    AlineaRango(x, QStringLiteral("B10:G11"), xl::Center, xl::Bottom, false);
    ColorRango(x, QStringLiteral("B10:") + Libro::celda(ultima, 12), Libro::kAmarillo);
}

} // namespace

// ---- Selection and amounts -------------------------------------------------------------------------

std::vector<Renglon> RenglonesReporte(db::Connection& cnn, const FiltrosReporte& f, bool soloContratos)
{
    // Text and values grow together: each condition adds its placeholders and its values in the
    // same step. The parameters are matched by position, so adding a condition without its value
    // in the same place would shift the ones after it. A row with a NULL status also fails this
    // first test, as SQL comparisons with NULL are not true.
    QString condicion = QStringLiteral("OBR_Estatus <> 'B'");
    QVariantList valores;
    // The reports with one line per contract take just the ALTA rows. The works by contract report
    // also needs the movements, which are stored as rows of the same table.
    if (soloContratos) condicion += QStringLiteral(" AND OBR_TipoObra = 'ALTA'");
    if (!f.cuenta.trimmed().isEmpty())
        SQL::CondicionRangos(condicion, valores, QStringLiteral("OBR_Cuenta"), f.cuenta.trimmed(), true);
    // Residence and program are not columns of their own: they are cut from the cost centre,
    // characters 1 to 2 and 4 to 5. For 01-07-03 the residence is 01 and the program 07.
    if (!f.residencia.trimmed().isEmpty())
        SQL::CondicionRangos(condicion, valores, QStringLiteral("SUBSTR(OBR_CCosto, 1, 2)"), f.residencia.trimmed(),
                             true);
    if (!f.programa.trimmed().isEmpty())
        SQL::CondicionRangos(condicion, valores, QStringLiteral("SUBSTR(OBR_CCosto, 4, 2)"), f.programa.trimmed(),
                             true);
    filtroTexto(condicion, valores, QStringLiteral("OBR_Contrato"), f.contrato);
    filtroTexto(condicion, valores, QStringLiteral("OBR_TipoInversion"), f.tipoInversion);
    filtroTexto(condicion, valores, QStringLiteral("OBR_Fondo"), f.fondo);
    filtroTexto(condicion, valores, QStringLiteral("OBR_NumerodeObra"), f.numeroObra);
    filtroTexto(condicion, valores, QStringLiteral("OBR_OficioAutorizacion"), f.oficioAutorizacion);
    // Contractors are compared on their first ten characters, with both sides cut alike, so two
    // names that share those ten are both selected.
    filtroTexto(condicion, valores, QStringLiteral("SUBSTR(OBR_Contratista, 1, 10)"), f.contratista.left(10));
    // The contract row first, then its movements by date: the kind decides the first place and
    // the movement date the rest, each a column of its own type.
    const QString orden =
        soloContratos ? QStringLiteral(" ORDER BY SUBSTR(OBR_CCosto, 4, 2), OBR_CCosto, OBR_Folio, OBR_FolioInterno")
                      : QStringLiteral(" ORDER BY SUBSTR(OBR_CCosto, 4, 2), OBR_Folio, "
                                       "CASE WHEN OBR_TipoObra = 'ALTA' THEN 0 ELSE 1 END, OBR_FechaMov, "
                                       "OBR_FolioInterno");
    // Both orders put the program first because the writers start a new group or sheet whenever it
    // changes. In the works by contract report the folio comes next, which keeps a contract and
    // its movements together.
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT * FROM COM_Corvi_ControldeObra WHERE ") + condicion + orden, valores);
    std::vector<Renglon> renglones;
    for (; !rs.eof(); rs.moveNext())
        renglones.push_back(LeeRenglon(rs));
    return renglones;
}

// The original amounts come from the contract rows and use OBR_Importe; the two functions below
// read the movement amount, OBR_ImporteMOV.
Decimal ImporteObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    return sumaObra(cnn, QStringLiteral("OBR_Importe"), QStringLiteral("'ALTA'"), cuenta, ccosto);
}

Decimal ImporteAmpliacionObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    return sumaObra(cnn, QStringLiteral("OBR_ImporteMOV"), QStringLiteral("'AM', 'RA'"), cuenta, ccosto);
}

// Returns the sum as stored, without turning its sign. The authorised budget subtracts it in the
// formula of column L.
Decimal ImporteReduccionObra(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    return sumaObra(cnn, QStringLiteral("OBR_ImporteMOV"), QStringLiteral("'RD', 'RR'"), cuenta, ccosto);
}

Decimal ImporteMinistrado(db::Connection& cnn, const QString& cuenta, const QString& ccosto)
{
    // The cost centre without what may follow its last level (a product sub-line).
    int largo = int(gNivelesCCosto.size()) - 1;
    // The starting value counts the separators between levels and the loop adds the digits. Levels
    // of 2, 2 and 2 give 2 + 6 = 8 characters, enough for 01-07-03. With no levels loaded the
    // result is -1, and the query falls back to 8.
    for (int n : gNivelesCCosto)
        largo += n;
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT Ministrado FROM COM_CorviDatosRepGastos WHERE Cuenta = ? AND CCostos = ?"),
                    {cuenta, ccosto.left(largo > 0 ? largo : 8).trimmed()});
    // An account and cost centre without a row count as nothing released. Only the first row is
    // read.
    return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(0)).rounded(2);
}

Decimal ImporteEjercidoCompro(const QString& cuenta, const QString& ccosto)
{
    return ModContabilidad::PresupuestoEjercido(cuenta, ccosto);
}

QString NombreResidencia(const QString& residencia)
{
    QString codigo = residencia.trimmed();
    if (codigo.isEmpty()) return {};
    return ModContabilidad::NombreCCosto(ModContabilidad::FormateaCCostoSubLinea(QString(), codigo, 0).trimmed());
}

// A program code has no meaning without the residence level before it, so a blank residence is
// taken as 01: program 07 alone becomes 0107 before it is formatted.
QString NombrePrograma(const QString& residencia, const QString& programa)
{
    QString codigo =
        (residencia.trimmed().isEmpty() ? QStringLiteral("01") : residencia.trimmed()) + programa.trimmed();
    return ModContabilidad::NombreCCosto(ModContabilidad::FormateaCCostoSubLinea(QString(), codigo, 0).trimmed());
}

// Joins the boxes up to the first blank one, since a lower level cannot follow a gap. Boxes
// holding 5000, blank and 01 give the name of 5000; if the first is blank the result is empty.
QString NombreCuentaCajas(const QStringList& cajas)
{
    QString codigo;
    for (const QString& c : cajas) {
        if (c.trimmed().isEmpty()) break;
        codigo += c.trimmed();
    }
    if (codigo.isEmpty()) return {};
    return ModContabilidad::NombreCuenta(ModContabilidad::FormateaCuenta(codigo));
}

bool AcopladaConCCosto(db::Connection& cnn, const QString& nivel1)
{
    return !cnn.execute(
                   QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto WHERE EMP_Cuenta = ?"),
                   {nivel1.trimmed()})
                .eof();
}

QString ArchivoReporte(ReporteObra reporte, const QDateTime& ahora)
{
    // The time goes into the name to the second, so runs made at different moments of a day get
    // different files.
    const QString hora = ahora.time().toString(QStringLiteral("HHmmss"));
    switch (reporte) {
    case ReporteObra::PorContrato:
        return gDirectorioPrograma + QStringLiteral("OBRAS POR CONTRATO ") + Libro::fechaCorta(ahora.date()) + u' ' +
               hora + QStringLiteral(".xls");
    case ReporteObra::Inversion:
        return gDirectorioPrograma + QStringLiteral("REPORTE DE INVERSION AL ") +
               GLOBALES::PeriodoEnLetra(ahora.date(), QDate()) + QStringLiteral(" - ") + hora + QStringLiteral(".xls");
    case ReporteObra::PresupuestoAutorizado:
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the three cases.
        break;
    }
    return gDirectorioPrograma + QStringLiteral("REPORTE DE PRESUPUESTO AUTORIZADO AL ") +
           GLOBALES::PeriodoEnLetra(ahora.date(), QDate()) + QStringLiteral(" - ") + hora + QStringLiteral(".xls");
}

// ---- Works by contract -------------------------------------------------------------------------------

namespace {

// One sheet for one program. The constructor draws the headings, renglon takes the rows in query
// order, and cierra must be called once after the last of them, because the final subtotal and the
// totals are written there. The row, line count, folio and balance carry over from one call of
// renglon to the next.
class HojaObras {
public:
    HojaObras(ExcelApp& x, int numero, const Renglon& primero, const QDate& hoy) : x_(x)
    {
        // The workbook already has a sheet when it is created, so a new one is added only from the
        // second program on.
        if (numero > 1) x.SheetsAdd();
        const QString programa = NombrePrograma(primero.ccosto.left(2), primero.ccosto.mid(3, 2));
        // Excel accepts at most 31 characters in a sheet name, so the program's name is cut to 30.
        // A program without a name gets the sheet's number instead.
        const QString nombre = programa.left(30).trimmed();
        x.ActiveSheetName(nombre.isEmpty() ? QStringLiteral("HOJA %1").arg(numero) : nombre);
        x.DisplayGridlines(false);
        const std::array<double, 14> anchos = {1, 10, 30, 40, 17, 35, 12, 12, 12, 12, 15, 15, 27, 27};
        for (int i = 0; i < int(anchos.size()); ++i)
            AnchoColumna(x, QStringLiteral("%1:%1").arg(QChar(u'A' + i)), anchos[i]);
        const std::array<std::tuple<const char*, QString, float, bool>, 4> titulo = {{
            {"B1", DBINSGRAL.CIANOM, 11, true},
            {"B2", QStringLiteral(" OFICINA DE CONTROL PRESUPUESTAL "), 10, false},
            {"B3", QStringLiteral(" REPORTE DE GASTOS "), 10, false},
            {"B4", QStringLiteral("OBRAS POR CONTRATO"), 12, true},
        }};
        int r = 1;
        for (const auto& [c, texto, tamano, negrita] : titulo) {
            Libro::texto(x, QString::fromLatin1(c), texto, tamano, negrita);
            AlineaRango(x, QString::fromLatin1(c), xl::Left, xl::Bottom, false);
            CombinaCeldas(x, QStringLiteral("B%1:N%1").arg(r++), xl::Center, xl::Center);
        }
        Libro::texto(x, QStringLiteral("B6"), QStringLiteral("PROGRAMA: ") + programa, 10, true);
        AltoRenglon(x, QStringLiteral("$7:$9"), 10);
        Libro::texto(x, QStringLiteral("B7"), QStringLiteral("TIPO DE INVERSION: ") + primero.tipoInversion, 8);
        Libro::texto(x, QStringLiteral("L8"), QStringLiteral("TIPO DE INVERSION: ") + primero.tipoInversion, 8);
        Libro::texto(x, QStringLiteral("B8"),
                     QStringLiteral("FECHA: ") + QStringLiteral("%1  %2  %3")
                                                     .arg(hoy.day(), 2, 10, QLatin1Char('0'))
                                                     .arg(rGenerales::Mes2Letra(hoy.month(), 2))
                                                     .arg(hoy.year()),
                     8, true);
        const std::vector<std::pair<QString, QString>> cabezas = {
            {QStringLiteral("B10"), QStringLiteral("No. DE OBRA")},
            {QStringLiteral("C10"), QStringLiteral(" CONTRATO")},
            {QStringLiteral("D10"), QStringLiteral("NOMBRE  \n DE LA OBRA")},
            {QStringLiteral("E10"), QStringLiteral("AUTORIZADO \n POR OBRA")},
            {QStringLiteral("F10"), QStringLiteral("NOMBRE DEL \n CONTRATISTA")},
            {QStringLiteral("G10"), QStringLiteral("AUTORIZACION DE PAGO")},
            {QStringLiteral("G11"), QStringLiteral("FAC.")},
            {QStringLiteral("H11"), QStringLiteral("FECHA")},
            {QStringLiteral("I11"), QStringLiteral("ESTIMACION")},
            {QStringLiteral("J11"), QStringLiteral("ORD.PAGO")},
            {QStringLiteral("K11"), QStringLiteral("IMPORTE")},
            {QStringLiteral("L11"), QStringLiteral("SALDO PEND.")},
            {QStringLiteral("M10"), QStringLiteral("FECHA DE \n EJECUCION")},
            {QStringLiteral("N10"), QStringLiteral("OFICIOS DE \n AUTORIZACION")},
        };
        for (const auto& [c, t] : cabezas)
            Libro::texto(x, c, t, 10, true);
        AlineaRango(x, QStringLiteral("B10:G11"), xl::Center, xl::Bottom, false);
        ColorRango(x, QStringLiteral("B10:N11"), Libro::kAmarillo);
        for (const char* rango :
             {"B10:B11", "C10:C11", "D10:D11", "E10:E11", "F10:F11", "G10:L10", "M10:M11", "N10:N11"})
            CombinaCeldas(x, QString::fromLatin1(rango), xl::Center, xl::Center);
        Libro::bordes(x, QStringLiteral("B10:N10"));
        Libro::bordes(x, QStringLiteral("H11:L11"));
    }

    // Writes one row and starts a new block when the folio changes. The first contract goes on row
    // 14. With one movement on 15, the next contract puts the subtotal on 16, leaves 17 blank and
    // starts on 18. Rows of one folio must arrive together with the contract row first, as the
    // query orders them.
    void renglon(const Renglon& m)
    {
        ++r_;
        if (m.folio != folio_) {
            // Folio 0 means that no contract has been written on this sheet yet, so there is
            // nothing to subtotal.
            if (folio_ != 0) {
                subtotal();
                ++r_;
                n_ = 0;
                saldo_ = Decimal();
            }
            ++r_;
            folio_ = m.folio;
        }
        const QString numero = Libro::importe(m.importeMov);
        // The first row of a folio is treated as the contract: it sets the opening balance, and
        // its cell in E joins the formula for the authorised total.
        if (n_ == 0) {
            Libro::dato(x_, celda(u'B', r_), m.numeroObra, 10);
            Libro::dato(x_, celda(u'C', r_), m.contrato, 10);
            Libro::dato(x_, celda(u'D', r_), m.nombreObra, 10);
            Libro::texto(x_, celda(u'E', r_), Libro::importe(m.importe), 10);
            Libro::dato(x_, celda(u'F', r_), m.contratista, 10);
            saldo_ = m.importe;
            importes_ += u'+' + celda(u'E', r_);
        } else if (m.tipoObra == tipo::Pago) {
            Libro::dato(x_, celda(u'G', r_), m.noReferencia, 10);
            Libro::texto(x_, celda(u'H', r_), FormatoFecha(m.fechaMov), 10);
            Libro::dato(x_, celda(u'I', r_), m.conceptoMov, 10);
            Libro::dato(x_, celda(u'J', r_), m.noOrdenPago.isEmpty() ? QStringLiteral(" ") : m.noOrdenPago, 10);
            Libro::texto(x_, celda(u'K', r_), numero, 10);
            // Payments lower the balance but stay out of importes_, which gathers authorised
            // amounts only. They reach the totals through the subtotals of column K.
            saldo_ -= m.importeMov;
        } else if (Amplia(m.tipoObra) || Reduce(m.tipoObra)) {
            // Increases and reductions change what is authorised, so they go in column E with
            // their sign and join the same formula as the contract. A contract of 1000, an
            // increase of 200 and a payment of 300 show balances of 1000, 1200 and 900 in column
            // L.
            const bool amplia = Amplia(m.tipoObra);
            Libro::texto(x_, celda(u'I', r_), FormatoFecha(m.fechaMov), 10);
            Libro::texto(x_, celda(u'D', r_), amplia ? QStringLiteral("AMPLIACION") : QStringLiteral("REDUCCION"), 10);
            Libro::texto(x_, celda(u'E', r_), Libro::importe(amplia ? m.importeMov : -m.importeMov), 10);
            saldo_ = amplia ? saldo_ + m.importeMov : saldo_ - m.importeMov;
            importes_ += u'+' + celda(u'E', r_);
        }
        // The execution dates appear on rows without a movement amount, which keeps them off the
        // payments and changes that carry one.
        if (m.importeMov.isZero())
            Libro::texto(x_, celda(u'M', r_),
                         FormatoFecha(m.ejecucionIni) + QStringLiteral(" al ") + FormatoFecha(m.ejecucionFin), 10);
        Libro::dato(x_, celda(u'N', r_), m.oficioAutorizacion, 10);
        Libro::texto(x_, celda(u'L', r_), Libro::importe(n_ == 0 ? m.importe : saldo_), 10);
        FormatoNumero(x_, QStringLiteral("E%1:F%1").arg(r_), Libro::kFormato);
        FormatoNumero(x_, QStringLiteral("K%1:L%1").arg(r_), Libro::kFormato);
        Libro::bordes(x_, QStringLiteral("B%1:N%1").arg(r_));
        // The contract row is counted too, so the subtotal's range starts there; its cell in K is
        // empty and adds nothing.
        ++n_;
    }

    // Closes the last contract, which no change of folio has closed, and writes the sheet's totals
    // two rows below. Paid is the sum of the subtotals, and pending is the authorised amounts less
    // that cell: with the total on row 24, L24 reads =(+E14+E18)- K24.
    void cierra()
    {
        ++r_;
        subtotal();
        r_ += 2;
        Libro::texto(x_, celda(u'J', r_), QStringLiteral("TOTAL"), 12, true);
        Libro::texto(x_, celda(u'K', r_), u'=' + subtotales_, 12, true);
        Libro::texto(x_, celda(u'L', r_), importes_ + QStringLiteral(")- K%1").arg(r_), 12, true);
        FormatoNumero(x_, QStringLiteral("K%1:L%1").arg(r_), Libro::kFormato);
        Libro::bordes(x_, QStringLiteral("B%1:N%1").arg(r_));
        ColorRango(x_, QStringLiteral("B%1:N%1").arg(r_), Libro::kAmarillo);
        // Row 12, between the headings and the first contract, repeats the authorised total at the
        // top. It can only be filled now that importes_ holds the cells of the whole sheet.
        Libro::texto(x_, QStringLiteral("E12"), importes_ + u')', 10, true);
        FormatoNumero(x_, QStringLiteral("E12:L12"), Libro::kFormato);
        Libro::bordes(x_, QStringLiteral("B12:N12"));
        x_.RangeSelect(QStringLiteral("A1"));
        ConfiguraPagina(x_, true, false, xl::Landscape, xl::PaperLegal, 1, 1, QString());
    }

private:
    // Expects r_ on the free row below the block and n_ as its number of rows: r_ 16 and n_ 2 sum
    // K14 to K15. The caller resets n_ afterwards.
    void subtotal()
    {
        Libro::texto(x_, celda(u'J', r_), QStringLiteral("SUMA"), 11, true);
        Libro::texto(x_, celda(u'K', r_), Libro::sumaLocal(u'K', r_ - n_, r_ - 1), 11, true);
        subtotales_ += u'+' + celda(u'K', r_);
        FormatoNumero(x_, QStringLiteral("K%1:L%1").arg(r_), Libro::kFormato);
        Libro::bordes(x_, QStringLiteral("B%1:L%1").arg(r_));
        Libro::bordes(x_, QStringLiteral("M%1:N%1").arg(r_));
    }

    ExcelApp& x_;
    int r_ = 12;
    int n_ = 0;
    qint32 folio_ = 0;
    Decimal saldo_;
    QString subtotales_;
    // The parenthesis stays open while cells are added; cierra closes it separately in each of the
    // two formulas that use the text.
    QString importes_ = QStringLiteral("=(");
};

} // namespace

// Splits the rows into one sheet per program and returns false if the user cancels, leaving the
// current sheet without its totals. The list must not be empty, since hoja is used after the loop
// without a test.
bool LlenaObrasPorContrato(ExcelApp& x, const std::vector<Renglon>& renglones, const QDate& hoy)
{
    x.WorkbooksAdd();
    std::unique_ptr<HojaObras> hoja;
    int hojas = 0;
    QString programa;
    int hecho = 0;
    for (const Renglon& r : renglones) {
        if (!ui().progressStep(++hecho)) return false;
        if (!hoja || programaDe(r) != programa) {
            // The finished sheet is closed before the next is created: both write through the same
            // ExcelApp without naming a sheet, so its totals have to be written before another
            // sheet is added.
            if (hoja) hoja->cierra();
            programa = programaDe(r);
            hoja = std::make_unique<HojaObras>(x, ++hojas, r, hoy);
        }
        hoja->renglon(r);
    }
    hoja->cierra();
    x.SheetsSelect(0);
    return true;
}

// ---- Investment --------------------------------------------------------------------------------------

bool LlenaInversion(ExcelApp& x, db::Connection& cnn, const std::vector<Renglon>& renglones, const FiltrosReporte& f)
{
    // Without a valid report date the heading carries today's. The date is only printed; it does
    // not limit the amounts.
    const QDate fecha = f.fechaReporte.isValid() ? f.fechaReporte : QDate::currentDate();
    x.WorkbooksAdd();
    x.DisplayGridlines(false);
    const std::array<double, 14> anchos = {1, 12, 12, 50, 25, 15, 15, 12, 17, 17, 17, 17, 17, 17};
    for (int i = 0; i < int(anchos.size()); ++i)
        AnchoColumna(x, QStringLiteral("%1:%1").arg(QChar(u'A' + i)), anchos[i]);
    titulos(x, u'N',
            {{DBINSGRAL.CIANOM, 18, true},
             {QStringLiteral(" CONTROL PRESUPUESTAL "), 12, false},
             {QStringLiteral(" DIRECCION ADMINISTRATIVA "), 12, false},
             {QStringLiteral(" REPORTE DE INVERSION "), 16, true},
             {QStringLiteral("AL ") + GLOBALES::PeriodoEnLetra(fecha, QDate()).toUpper(), 12, false}});
    encabezadosColumnas(x, u'N',
                        {{QStringLiteral("I10"), QStringLiteral("INVERSION\n APROBADA")},
                         {QStringLiteral("J10"), QStringLiteral("IMPORTE \nMINISTRADO")},
                         {QStringLiteral("K10"), QStringLiteral("POR \nMINISTRAR")},
                         {QStringLiteral("L10"), QStringLiteral("EJERCIDO")},
                         {QStringLiteral("M10"), QStringLiteral("SALDO ")},
                         {QStringLiteral("M12"), QStringLiteral("AUTORIZADO")},
                         {QStringLiteral("N12"), QStringLiteral("MINISTRADO")}});
    // Columns B to L have a single heading over rows 10 to 12. M and N share theirs on rows 10 and
    // 11, and row 12 tells the two balances apart.
    for (QChar c = u'B'; c <= u'L'; c = QChar(c.unicode() + 1))
        CombinaCeldas(x, Libro::celda(c, 10) + u':' + Libro::celda(c, 12), xl::Center, xl::Center);
    CombinaCeldas(x, QStringLiteral("M10:N11"), xl::Center, xl::Center);
    Libro::bordes(x, QStringLiteral("B10:N11"));
    Libro::bordes(x, QStringLiteral("M12:N12"));

    Agrupador grupos(x, u'N', f.soloSupervision, u'K', u'L');
    // The lambda writes one line at the row escribe chooses. It holds references to locals of this
    // function, which is sound because escribe calls it before returning and does not keep it.
    const bool escrito = grupos.escribe(renglones, [&](const Renglon& c, int r, bool supervision) {
        columnasComunes(x, c, r, supervision, f.soloSupervision);
        const QString& cuenta = supervision ? c.cuentaSupervision : c.cuenta;
        const QString& ccosto = supervision ? c.ccostoSupervision : c.ccosto;
        const Decimal aprobada = supervision ? ModContabilidad::PresupuestoModificadoTotal(cuenta, ccosto, 0)
                                             : ModContabilidad::PresupuestoModificado(cuenta, ccosto, 0);
        // A contract counts as fully released, so its K column comes to zero. Only supervision
        // lines look up a released amount of their own.
        const Decimal ministrado = supervision ? ImporteMinistrado(cnn, cuenta, ccosto) : aprobada;
        Libro::texto(x, celda(u'I', r), Libro::importe(aprobada), 10);
        Libro::texto(x, celda(u'J', r), Libro::importe(ministrado), 10);
        // The differences are formulas, so they follow if an amount is edited in the sheet. With
        // 1000 approved, 800 released and 300 spent, K gives 200, M 700 and N 500.
        Libro::texto(x, celda(u'K', r), QStringLiteral("=I%1-J%1").arg(r), 10);
        Libro::texto(x, celda(u'L', r), Libro::importe(ImporteEjercidoCompro(cuenta, ccosto)), 10);
        Libro::texto(x, celda(u'M', r), QStringLiteral("=I%1-L%1").arg(r), 10);
        Libro::texto(x, celda(u'N', r), QStringLiteral("=J%1-L%1").arg(r), 10);
        FormatoNumero(x, QStringLiteral("I%1:N%1").arg(r), QStringLiteral("##,###,###,##0.00"));
        Libro::bordes(x, QStringLiteral("B%1:N%1").arg(r));
    });
    if (!escrito) return false;
    x.RangeSelect(QStringLiteral("A1"));
    ConfiguraPagina(x, true, false, xl::Landscape, xl::PaperLegal, 1, 1, QString());
    return true;
}

// ---- Authorised budget -------------------------------------------------------------------------------

bool LlenaPresupuestoAutorizado(ExcelApp& x, db::Connection& cnn, const std::vector<Renglon>& renglones,
                                const FiltrosReporte& f)
{
    const QDate fecha = f.fechaReporte.isValid() ? f.fechaReporte : QDate::currentDate();
    x.WorkbooksAdd();
    x.DisplayGridlines(false);
    const std::array<double, 16> anchos = {1, 12, 12, 50, 25, 15, 15, 12, 17, 17, 17, 17, 17, 17, 17, 17};
    for (int i = 0; i < int(anchos.size()); ++i)
        AnchoColumna(x, QStringLiteral("%1:%1").arg(QChar(u'A' + i)), anchos[i]);
    titulos(x, u'P',
            {{DBINSGRAL.CIANOM, 18, true},
             {QStringLiteral(" DIRECCION ADMINISTRATIVA "), 12, false},
             {QStringLiteral(" REPORTE DE PRESUPUESTO AUTORIZADO "), 16, true},
             {QStringLiteral("AL ") + GLOBALES::PeriodoEnLetra(fecha, QDate()).toUpper(), 12, false}});
    encabezadosColumnas(x, u'P',
                        {{QStringLiteral("I10"), QStringLiteral("ANTEPROYECTO\nDE EGRESO")},
                         {QStringLiteral("J10"), QStringLiteral("MODIFICADO")},
                         {QStringLiteral("J12"), QStringLiteral("AMPLIACION")},
                         {QStringLiteral("K12"), QStringLiteral("CANCELACION")},
                         {QStringLiteral("L10"), QStringLiteral("AUTORIZADO \nMODIFICADO")},
                         {QStringLiteral("M10"), QStringLiteral("TRANSFERENCIAS")},
                         {QStringLiteral("N10"), QStringLiteral("AUTORIZADO\nFINAL")},
                         {QStringLiteral("O10"), QStringLiteral("TOTAL\nINVERSION\nAPROBADA")},
                         {QStringLiteral("P10"), QStringLiteral("PENDIENTE\nPOR LIBERAR")}});
    AlineaRango(x, QStringLiteral("B10:P12"), xl::Center, xl::Bottom, false);
    // J and K are left out because they share one heading across rows 10 and 11 and have their own
    // on row 12; merging them down the column would cover those.
    for (QChar c : {u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'L', u'M', u'N', u'O', u'P'})
        CombinaCeldas(x, Libro::celda(c, 10) + u':' + Libro::celda(c, 12), xl::Center, xl::Center);
    CombinaCeldas(x, QStringLiteral("J10:K11"), xl::Center, xl::Center);
    Libro::bordes(x, QStringLiteral("B10:P12"));
    Libro::bordes(x, QStringLiteral("M12:P12"));
    Libro::bordes(x, QStringLiteral("J12:K12"));

    Agrupador grupos(x, u'P', f.soloSupervision, u'I', u'P');
    const bool escrito = grupos.escribe(renglones, [&](const Renglon& c, int r, bool supervision) {
        columnasComunes(x, c, r, supervision, f.soloSupervision);
        const QString& cuenta = supervision ? c.cuentaSupervision : c.cuenta;
        const QString& ccosto = supervision ? c.ccostoSupervision : c.ccosto;
        // The three amounts are found by account and cost centre, not by folio, so they cover the
        // uncancelled rows with that pair.
        Libro::texto(x, celda(u'I', r), Libro::importe(ImporteObra(cnn, cuenta, ccosto)), 10);
        Libro::texto(x, celda(u'J', r), Libro::importe(ImporteAmpliacionObra(cnn, cuenta, ccosto)), 10);
        Libro::texto(x, celda(u'K', r), Libro::importe(ImporteReduccionObra(cnn, cuenta, ccosto)), 10);
        // From here the line builds up by formula. An original 1000 with 200 of increases and 50
        // of reductions gives 1150 in L; transfers of 100 make N 1250, and with 900 approved P
        // leaves 350 to release.
        Libro::texto(x, celda(u'L', r), QStringLiteral("=I%1+J%1-K%1").arg(r), 10);
        // Supervision lines carry zero here, so for them N equals L.
        Libro::texto(x, celda(u'M', r),
                     Libro::importe(supervision ? Decimal() : ModContabilidad::PresupuestoTotal(cuenta, ccosto, 0)),
                     10);
        Libro::texto(x, celda(u'N', r), QStringLiteral("=L%1+M%1").arg(r), 10);
        const Decimal aprobada = supervision ? ModContabilidad::PresupuestoModificadoTotal(cuenta, ccosto, 0)
                                             : ModContabilidad::PresupuestoModificado(cuenta, ccosto, 0);
        Libro::texto(x, celda(u'O', r), Libro::importe(aprobada), 10);
        Libro::texto(x, celda(u'P', r), QStringLiteral("=N%1-O%1").arg(r), 10);
        FormatoNumero(x, QStringLiteral("I%1:P%1").arg(r), QStringLiteral("##,###,###,##0.00"));
        Libro::bordes(x, QStringLiteral("B%1:P%1").arg(r));
    });
    if (!escrito) return false;
    x.RangeSelect(QStringLiteral("A1"));
    ConfiguraPagina(x, true, false, xl::Landscape, xl::PaperLegal, 1, 1, QString());
    return true;
}

// ---- A run ---------------------------------------------------------------------------------------------

ResultadoReporte GeneraReporteObra(db::Connection& cnn, ReporteObra reporte, const FiltrosReporte& f,
                                   const QString& titulo, const QDateTime& ahora,
                                   const std::function<void(const Renglon&)>& primerRenglon)
{
    // Returned with its default outcome when the file cannot be saved or when an exception stops
    // the run before that; the other endings set fin themselves.
    ResultadoReporte resultado;
    try {
        const std::vector<Renglon> renglones = RenglonesReporte(cnn, f, reporte != ReporteObra::PorContrato);
        // Has to stop here: the writers below read the first row, or use a sheet made from it,
        // without checking for an empty list.
        if (renglones.empty()) {
            MsgBox(kSinInformacion, vbInformation, titulo);
            resultado.fin = FinReporte::SinDatos;
            return resultado;
        }
        // The callback is optional. It gets the first selected row before Excel is started.
        if (primerRenglon) primerRenglon(renglones.front());
        ExcelApp x;
        // Sized to the number of rows, as the writers advance it once per row and not once per
        // line written.
        Libro::Avance avance(titulo, int(renglones.size()));
        bool completo = false;
        switch (reporte) {
        case ReporteObra::PorContrato:
            completo = LlenaObrasPorContrato(x, renglones, ahora.date());
            break;
        case ReporteObra::Inversion:
            completo = LlenaInversion(x, cnn, renglones, f);
            break;
        case ReporteObra::PresupuestoAutorizado:
            completo = LlenaPresupuestoAutorizado(x, cnn, renglones, f);
            break;
        }
        // Ends the progress display before the outcome is examined, so it is closed after a
        // cancellation as well as after a full run.
        avance.termina();
        if (!completo) {
            resultado.fin = FinReporte::Cancelado;
            return resultado;
        }
        // The workbook becomes visible only once it has been saved; a cancelled run returns
        // earlier and leaves no file.
        if (!x.SaveAs(ArchivoReporte(reporte, ahora))) return resultado;
        x.Visible(true);
        resultado.fin = FinReporte::Guardado;
        resultado.archivo = x.savedPath();
    } catch (const std::exception& e) {
        // Errors from the queries or from Excel that derive from std::exception are reported here
        // and do not reach the caller, who sees them only through the result.
        GLOBALES::ManejaErrorADO(e);
    }
    return resultado;
}

} // namespace talvero::Obras
