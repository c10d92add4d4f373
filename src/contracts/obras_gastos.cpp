// The expense report: the heading data row, the budget lines of the accounting database, the
// group keys and titles, and the workbook.
#include "contracts/obras_gastos.h"

#include "accounting/presupuesto.h"
#include "contracts/obras_libro.h"
#include "core/contabilidad/contabilidad_corrida.h"
#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/documento/ccuerpodetalle_valores.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <array>

namespace talvero::Obras {

using namespace ModAppExcel;
using Libro::celda;

namespace {

// "04/Marzo/2024"; empty for no date.
QString fechaLarga(const QDate& d)
{
    if (!d.isValid()) return {};
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(rGenerales::Mes2Letra(d.month(), 2))
        .arg(d.year());
}

// The typed segments of one kind as conditions on a column of the budget tables.
void condicionesSegmentos(QString& condicion, QVariantList& valores, const QString& columna,
                          const QStringList& segmentos, const QList<int>& niveles)
{
    // SUBSTR counts from 1, and each level takes its width plus one character for the separator:
    // with widths 4, 3 and 2 the segments start at 1, 6 and 10. The position moves on even when a
    // box is blank, so a level typed after an empty one is still compared at its own place.
    // Segments missing from the end of the list count as blank.
    int posicion = 1;
    for (int i = 0; i < niveles.size(); ++i) {
        const QString valor = i < segmentos.size() ? segmentos.at(i).trimmed() : QString();
        if (!valor.isEmpty())
            SQL::CondicionRangos(condicion, valores,
                                 QStringLiteral("SUBSTR(%1, %2, %3)").arg(columna).arg(posicion).arg(niveles.at(i)),
                                 valor, true);
        posicion += niveles.at(i) + 1;
    }
}

QString donde(const QString& condicion)
{
    // With no segment typed there is no WHERE at all, and the query reads the whole table.
    return condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion;
}

// One step of the run: a failure is reported; after a lost connection answered Yes the step
// runs once more. False when it failed for good.
bool conReintento(const std::function<void()>& paso)
{
    return documento::conReintentos(paso, 2);
}

} // namespace

QString BuscaTituloPartida(db::Connection& cnn, qint64 clave)
{
    // Indexed by level minus two, so the order of the three texts must stay as it is. Only the
    // first row of the answer is read; the ORDER BY on the parent keys decides which one that is
    // when a key repeats under several parents.
    static const std::array<const char*, 3> consultas = {
        "SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = ?",
        "SELECT SLI_Descripcion FROM GEN_SubLinea WHERE SLI_Clave = ? ORDER BY LIN_Clave",
        "SELECT SSL_Descripcion FROM GEN_SubSubLinea WHERE SSL_Clave = ? ORDER BY LIN_Clave, SLI_Clave",
    };
    const int nivel = Parametros.EMP_PttosNivelPartidaenCuenta;
    const QString kNoRegistrado = QStringLiteral("No Registrado");
    // Levels 2, 3 and 4 map to indexes 0, 1 and 2. Another setting has to leave here, before it
    // indexes outside the array, and gives the same text as a key that is not found.
    if (nivel < 2 || nivel > 4) return kNoRegistrado;
    db::Recordset rs = cnn.execute(QString::fromLatin1(consultas[nivel - 2]), {clave});
    return rs.eof() ? kNoRegistrado : MenuModulo::NzTexto(rs.value(0));
}

void GuardaDatosRepGastos(db::Connection& cnn, const DatosGastos& d)
{
    // Names and values pair up by position: a column added here needs its value at the same place
    // in the list passed to execute.
    const QStringList columnas = {QStringLiteral("Cuenta"),
                                  QStringLiteral("CCostos"),
                                  QStringLiteral("Acuerdo"),
                                  QStringLiteral("FechaIni"),
                                  QStringLiteral("FechaFin"),
                                  QStringLiteral("TipoInversion"),
                                  QStringLiteral("OficioAutorizacion"),
                                  QStringLiteral("FechaIniRep"),
                                  QStringLiteral("FechaFinRep"),
                                  QStringLiteral("Ministrado")};
    // An invalid date is bound as NULL. The execution dates fall back to kSinFecha first, so a
    // missing one is stored as that date, while a missing reprogramming date stays NULL.
    auto fecha = [](const QDate& f) { return f.isValid() ? QVariant(f) : QVariant(); };
    const QDate sinFecha = kSinFecha;
    // The account and cost centre are trimmed because they are the key: the same pair with stray
    // blanks would otherwise become a second row. The three free texts are cut to 50 characters
    // and the released amount is rounded to two decimals before binding.
    cnn.execute(cnn.dialect().upsert(QStringLiteral("COM_CorviDatosRepGastos"), columnas,
                                     {QStringLiteral("Cuenta"), QStringLiteral("CCostos")}),
                {d.cuenta.trimmed(), d.ccosto.trimmed(), d.acuerdo.trimmed().left(50),
                 fecha(d.fechaIni.isValid() ? d.fechaIni : sinFecha),
                 fecha(d.fechaFin.isValid() ? d.fechaFin : sinFecha), d.tipoInversion.trimmed().left(50),
                 d.oficioAutorizacion.trimmed().left(50), fecha(d.fechaIniRep), fecha(d.fechaFinRep),
                 QVariant::fromValue(d.ministrado.rounded(2))});
}

// The settings choose the table: accounts alone, accounts with cost centres, or both together. The
// conditions and their values are built once, and each branch then lines the values up with the
// placeholders of its own text.
std::vector<LineaPresupuesto> LineasPresupuesto(db::Connection& contable, const DatosGastos& d)
{
    QString cuentas, ccostos;
    QVariantList valoresCuenta, valoresCCosto;
    condicionesSegmentos(cuentas, valoresCuenta, QStringLiteral("PCTAS"), d.segmentosCuenta, gNivelesCuenta);
    condicionesSegmentos(ccostos, valoresCCosto, QStringLiteral("PCONTAD"), d.segmentosCCosto, gNivelesCCosto);
    QString sql;
    QVariantList valores;
    // Under this setting the typed cost centre has no effect on the query, and each row comes back
    // with an empty one.
    if (Parametros.EMP_PttosValidarSoloCuenta) {
        sql = QStringLiteral("SELECT PCTAS, '' AS PCONTAD FROM \"Presupuestos\"") + donde(cuentas) +
              QStringLiteral(" ORDER BY PCTAS ASC");
        valores = valoresCuenta;
    } else if (Parametros.EMP_PttosValidarCuentayCCosto || !ccostos.isEmpty()) {
        // A typed cost centre leads here even with the setting off, because the other table is
        // read without a cost centre to compare. AND goes in only when both sides have text, and
        // the account values must precede the cost centre values, as their conditions do.
        QString ambas = cuentas;
        if (!ambas.isEmpty() && !ccostos.isEmpty()) ambas += QStringLiteral(" AND ");
        ambas += ccostos;
        sql = QStringLiteral("SELECT PCTAS, PCONTAD FROM \"Presupuestos Adicionales\"") + donde(ambas) +
              QStringLiteral(" ORDER BY PCTAS ASC, PCONTAD ASC");
        valores = valoresCuenta + valoresCCosto;
    } else {
        // No cost centre was typed, so the account condition stands in both halves and its values
        // are bound twice: two values become four. UNION ALL keeps equal rows of the two tables.
        // The single ORDER BY sorts the joined result by account, an order Llena relies on to keep
        // the accounts of a group together.
        sql = QStringLiteral("SELECT PCTAS, PCONTAD FROM \"Presupuestos Adicionales\"") + donde(cuentas) +
              QStringLiteral(" UNION ALL SELECT PCTAS, '' AS PCONTAD FROM \"Presupuestos\"") + donde(cuentas) +
              QStringLiteral(" ORDER BY PCTAS ASC, PCONTAD ASC");
        valores = valoresCuenta + valoresCuenta;
    }
    std::vector<LineaPresupuesto> lineas;
    for (db::Recordset rs = contable.execute(sql, valores); !rs.eof(); rs.moveNext())
        lineas.push_back({MenuModulo::NzTexto(rs.value(0)), MenuModulo::NzTexto(rs.value(1))});
    return lineas;
}

qint64 ClaveGrupo(const QString& cuenta)
{
    const int segmento = ModContabilidad::NivelFamiliaEnCuenta(Parametros.EMP_PttosNivelPartidaenCuenta);
    if (DBINSGRAL.CIANOM.contains(QLatin1String("VELASMO"))) {
        const QString partida = ModContabilidad::ObtieneSegmento(cuenta, segmento, ModContabilidad::tipoCuenta);
        // An item that is empty or does not start with a digit gets key 0, which
        // BuscaTituloPartida then looks up like another key.
        if (partida.isEmpty() || !partida.at(0).isDigit()) return 0;
        qint64 clave = partida.at(0).digitValue();
        // One zero for each remaining character, so the key is as long as the item: "51301" goes
        // 5, 50, 500, 5000, 50000.
        for (int i = 1; i < partida.size(); ++i)
            clave *= 10;
        return clave;
    }
    // toLongLong gives 0 for a segment that is empty or not a number, so such an account falls in
    // group 0 instead of stopping the run.
    return ModContabilidad::ObtieneSegmento(cuenta, segmento - 1, ModContabilidad::tipoCuenta).trimmed().toLongLong();
}

QString ArchivoGastos(const QString& cuenta, const QString& ccosto, const QDateTime& ahora)
{
    // The directory is joined without a separator, so gDirectorioPrograma must already end in one.
    // The time down to the second gives runs of the same account and day different names, as in
    // "REP DE GASTOS 5100 - 20 (18 Dic 2026 093005).xls".
    return gDirectorioPrograma + QStringLiteral("REP DE GASTOS ") + cuenta + QStringLiteral(" - ") + ccosto +
           QStringLiteral(" (") + Libro::fechaCorta(ahora.date()) + u' ' +
           ahora.time().toString(QStringLiteral("HHmmss")) + QStringLiteral(")") + QStringLiteral(".xls");
}

// Llena may call this twice for the same line after a lost connection, so an override has to be
// repeatable from the start.
ImportesLinea ReporteGastos::Importes(const LineaPresupuesto& linea)
{
    const bool usaCCosto = ModContabilidad::CuentaUsaCCostoEnConexion(linea.cuenta);
    // The cost centre is passed on when the setting asks for both codes or the account itself uses
    // cost centres, and never when accounts are validated alone. An empty second code stands for
    // the account without one.
    const QString segunda =
        !Parametros.EMP_PttosValidarSoloCuenta && (Parametros.EMP_PttosValidarCuentayCCosto || usaCCosto) ? linea.ccosto
                                                                                                          : QString();
    ImportesLinea l;
    // Computed first because DatosPresupuesto takes the committed amount as an argument.
    l.comprometido = ModContabilidad::ImporteCuenta(linea.cuenta, segunda).rounded(2);
    const ModContabilidad::DatosPresupuestoCuenta p =
        ModContabilidad::DatosPresupuesto(linea.cuenta.trimmed(), segunda, l.comprometido, 0);
    // The account the budget lookup gives back wins over the one of the row. It has to be settled
    // before the name query below and before ClaveGrupo, since both work on l.cuenta.
    l.cuenta = p.Cuenta.isEmpty() ? linea.cuenta.trimmed() : p.Cuenta;
    l.asignado = p.Presupuesto;
    l.ejercido = p.Ejercido;
    l.disponible = p.Disponible;
    // Needs the accounting connection that Genera holds open. An account without a name row is
    // still printed, with its amounts.
    db::Recordset rs = gCnnContable.execute(QStringLiteral("SELECT CNOM FROM CUENTAS WHERE CCTAS = ?"), {l.cuenta});
    l.concepto = rs.eof() ? QStringLiteral("Cuenta no Encontrada") : MenuModulo::NzTexto(rs.value(0));
    return l;
}

bool ReporteGastos::Llena(ExcelApp& x, const DatosGastos& d, const std::vector<LineaPresupuesto>& lineas)
{
    // Llena returns false both for a cancelled run and for a failed line, and Genera tells them
    // apart by this flag. The reset keeps an earlier cancellation on the same object from marking
    // this run.
    cancelado_ = false;
    x.WorkbooksAdd();
    x.DisplayGridlines(false);
    AnchoColumna(x, QStringLiteral("A:A"), 1);
    AnchoColumna(x, QStringLiteral("B:B"), 22);
    AnchoColumna(x, QStringLiteral("C:C"), 50);
    AnchoColumna(x, QStringLiteral("D:H"), 17);
    Libro::dato(x, QStringLiteral("B1"), DBINSGRAL.CIANOM, 11, true);
    Libro::texto(x, QStringLiteral("B2"), QStringLiteral(" OFICINA DE CONTROL PRESUPUESTAL "), 10);
    Libro::texto(x, QStringLiteral("B3"), QStringLiteral(" REPORTE DE GASTOS "), 10);
    for (int r = 1; r <= 3; ++r)
        CombinaCeldas(x, QStringLiteral("B%1:G%1").arg(r), xl::Center, xl::Center);
    Libro::dato(x, QStringLiteral("B4"), QStringLiteral("CUENTA: ") + d.cuenta + QStringLiteral(" - ") + d.nombreCuenta,
                8, true);
    AltoRenglon(x, QStringLiteral("$5:$9"), 10);
    Libro::dato(x, QStringLiteral("B5"),
                QStringLiteral("PROGRAMA/C.COSTO ") + d.ccosto + QStringLiteral(" - ") + d.nombreCCosto, 8);
    Libro::dato(x, QStringLiteral("B6"), QStringLiteral("OFICIO DE AUTORIZACION: ") + d.oficioAutorizacion, 8, true);
    Libro::texto(x, QStringLiteral("F6"), QStringLiteral("ENCARGADO: "), 8);
    Libro::dato(x, QStringLiteral("B7"), QStringLiteral("TIPO DE INVERSION: ") + d.tipoInversion, 8, true);
    Libro::texto(x, QStringLiteral("F7"), QStringLiteral("PERIODO DE EJECUCION: "), 8);
    // Missing execution dates print as kSinFecha, the value GuardaDatosRepGastos stores for them;
    // a missing reprogramming date leaves G9 empty instead.
    Libro::texto(x, QStringLiteral("G7"), fechaLarga(d.fechaIni.isValid() ? d.fechaIni : kSinFecha), 8);
    Libro::dato(x, QStringLiteral("B8"), QStringLiteral("ACUERDO: ") + d.acuerdo, 8);
    Libro::texto(x, QStringLiteral("G8"), fechaLarga(d.fechaFin.isValid() ? d.fechaFin : kSinFecha), 8);
    Libro::texto(x, QStringLiteral("B9"),
                 QStringLiteral("FECHA: ") + rGenerales::Mes2Letra(d.fechaImpresion.month(), 2) + u' ' +
                     QString::number(d.fechaImpresion.year()),
                 8, true);
    Libro::texto(x, QStringLiteral("F9"), QStringLiteral("REPROGRAMACION: "), 8);
    if (d.fechaFinRep.isValid()) Libro::texto(x, QStringLiteral("G9"), fechaLarga(d.fechaFinRep), 8);
    const std::array<std::pair<const char*, const char*>, 7> cabezas = {{{"B10", "PARTIDAS"},
                                                                         {"C10", "CONCEPTO"},
                                                                         {"D10", "IMPORTE"},
                                                                         {"D11", "ASIGNADO"},
                                                                         {"E11", "EJERCIDO"},
                                                                         {"F11", "COMPROMETIDO"},
                                                                         {"G11", "DISPONIBLE"}}};
    for (const auto& [c, t] : cabezas)
        Libro::texto(x, QString::fromLatin1(c), QString::fromLatin1(t), 10, true);
    AlineaRango(x, QStringLiteral("B10:G11"), xl::Center, xl::Bottom, false);
    ColorRango(x, QStringLiteral("B10:G11"), Libro::kAmarillo);
    // A merged range keeps the content of its top left cell, which is why the headings were
    // written to B10, C10 and D10.
    CombinaCeldas(x, QStringLiteral("B10:B11"), xl::Center, xl::Bottom);
    CombinaCeldas(x, QStringLiteral("C10:C11"), xl::Center, xl::Bottom);
    CombinaCeldas(x, QStringLiteral("D10:G10"), xl::Center, xl::Bottom);
    for (const char* rango : {"B10:B11", "C10:C11", "B11:G11", "D10:G10"})
        Libro::bordes(x, QString::fromLatin1(rango));

    // r is the last row written, here the lower heading row; c counts the detail rows of the open
    // group.
    int r = 11;
    int c = 0;
    // Empty until the first line, so that a first key of 0 still opens a group with its title.
    std::optional<qint64> grupo;
    std::array<QString, 4> totales;
    // Each total grows into a formula over the sum cells, such as "=+D15+D20".
    totales.fill(QStringLiteral("="));
    const QString columnas = QStringLiteral("DEFG");
    // Writes the sum row at r over the c rows just above it, adds its cells to the totals and
    // starts the count again. The caller must have moved r past the last detail row. With r = 15
    // and c = 2 the sum covers rows 13 to 14; with c = 0 the cell gets "0".
    auto suma = [&](float tamanoTitulo) {
        Libro::texto(x, celda(u'C', r), QStringLiteral("SUMA"), tamanoTitulo, true);
        for (int i = 0; i < 4; ++i) {
            Libro::texto(x, celda(columnas.at(i), r), Libro::sumaLocal(columnas.at(i), r - c, r - 1), 11, true);
            totales[i] += u'+' + celda(columnas.at(i), r);
        }
        FormatoNumero(x, QStringLiteral("D%1:G%1").arg(r), Libro::kFormato);
        Libro::bordes(x, QStringLiteral("B%1:G%1").arg(r));
        c = 0;
    };
    int hecho = 0;
    // Two lines of one group followed by one of another give: title in row 12, details in 13 and
    // 14, sum in 15, next title in 16, next detail in 17.
    for (const LineaPresupuesto& linea : lineas) {
        // Asked before the line's queries, so a cancellation takes effect between lines.
        if (!ui().progressStep(++hecho)) {
            cancelado_ = true;
            return false;
        }
        ImportesLinea l;
        qint64 clave = 0;
        QString titulo;
        // All the lookups of a line are done before a cell is written or r moves, so a second
        // attempt cannot leave a half-written or repeated row.
        if (!conReintento([&] {
                l = Importes(linea);
                clave = ClaveGrupo(l.cuenta);
                titulo = BuscaTituloPartida(cnn_, clave);
            }))
            return false;
        ++r;
        // Only the previous key is compared: a key that returns after another one opens a new
        // group with its own title and sum.
        if (grupo != clave) {
            if (grupo) {
                suma(11);
                ++r;
            }
            Libro::texto(x, celda(u'B', r), QString::number(clave), 10, true);
            Libro::dato(x, celda(u'C', r), titulo, 10, true);
            ModAppExcel::BordesRango(x, QStringLiteral("B%1:G%1").arg(r), xl::Continuous, xl::Thin, xl::None, xl::None);
            ++r;
            grupo = clave;
        }
        Libro::dato(x, celda(u'B', r), l.cuenta, 10);
        Libro::dato(x, celda(u'C', r), l.concepto, 10);
        Libro::texto(x, celda(u'D', r), Libro::importe(l.asignado), 10);
        Libro::texto(x, celda(u'E', r), Libro::importe(l.ejercido), 10);
        Libro::texto(x, celda(u'F', r), Libro::importe(l.comprometido), 10);
        Libro::texto(x, celda(u'G', r), Libro::importe(l.disponible), 10);
        FormatoNumero(x, QStringLiteral("D%1:G%1").arg(r), Libro::kFormato);
        Libro::bordes(x, QStringLiteral("B%1:G%1").arg(r));
        ++c;
    }
    // The loop closes a group only when the next one starts, so the last one is closed here. With
    // no lines this writes a sum row of zeros in row 12 and the total lands in row 14.
    ++r;
    suma(10);
    r += 2;
    Libro::texto(x, celda(u'C', r), QStringLiteral("TOTAL"), 12, true);
    // The total adds the sum rows and not the details, so no amount counts twice.
    for (int i = 0; i < 4; ++i)
        Libro::texto(x, celda(columnas.at(i), r), totales[i], 12, true);
    FormatoNumero(x, QStringLiteral("D%1:G%1").arg(r), Libro::kFormato);
    Libro::bordes(x, QStringLiteral("B%1:G%1").arg(r));
    ColorRango(x, QStringLiteral("B%1:G%1").arg(r), Libro::kAmarillo);
    x.RangeSelect(QStringLiteral("A1"));
    ConfiguraPagina(x, true, false, xl::Portrait, xl::PaperLetter, 1, 1, QString());
    return true;
}

ResultadoReporte ReporteGastos::Genera(const DatosGastos& d, const QString& titulo, const QDateTime& ahora)
{
    ResultadoReporte resultado;
    // Stored before the accounting connection opens, so the heading data stays saved even if the
    // report is later cancelled or fails.
    if (!conReintento([&] { GuardaDatosRepGastos(cnn_, d); })) return resultado;
    // Must outlive the queries and Llena: they read through gCnnContable, which serves for as long
    // as this object holds the run's connection.
    ModContabilidad::ConexionDeCorrida conexion;
    if (!conexion.abierta()) return resultado;
    std::vector<LineaPresupuesto> lineas;
    if (!conReintento([&] { lineas = LineasPresupuesto(gCnnContable, d); })) return resultado;
    ExcelApp x;
    {
        // The inner block ends the progress on each way out, and before SaveAs on the good one.
        Libro::Avance avance(titulo, int(lineas.size()));
        try {
            if (!Llena(x, d, lineas)) {
                if (cancelado_) resultado.fin = FinReporte::Cancelado;
                return resultado;
            }
        } catch (const std::exception& e) {
            // A workbook address or an amount out of range: the program's own fault, reported.
            GLOBALES::ManejaErrorADO(e);
            return resultado;
        }
    }
    // The workbook is shown only once it is saved. The path handed back is the one the workbook
    // reports, not the name built here.
    if (!x.SaveAs(ArchivoGastos(d.cuenta, d.ccosto, ahora))) return resultado;
    x.Visible(true);
    resultado.fin = FinReporte::Guardado;
    resultado.archivo = x.savedPath();
    return resultado;
}

} // namespace talvero::Obras
