// What the works workbooks share: cell addresses, texts in Arial as the reports write them,
// the bordered ranges, the yellow fill, the local sum formula, amounts and dates as cell texts,
// and the progress of a run.
#pragma once

#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/servicios/rgenerales.h"

#include <QDate>
#include <QString>

namespace talvero::Obras::Libro {

inline constexpr long kAmarillo = 65535;
inline const QString kFormato = QStringLiteral("#,###,##0.00");

inline QString celda(QChar columna, int renglon)
{
    return QString(columna) + QString::number(renglon);
}

// The cells of one row from one column to another ("B14:N14").
inline QString fila(QChar desde, QChar hasta, int renglon)
{
    return celda(desde, renglon) + u':' + celda(hasta, renglon);
}

// A text, number or local formula in Arial.
inline void texto(ExcelApp& x, const QString& rango, const QString& valor, float tamano, bool negrita = false)
{
    ModAppExcel::TextoCelda(x, rango, valor, tamano, negrita, false, xl::None);
}

// A stored text (a name, a number of a document): a text that begins with "=" stays a text and
// never becomes a formula of the workbook.
inline void dato(ExcelApp& x, const QString& rango, const QString& valor, float tamano, bool negrita = false)
{
    texto(x, rango, valor.startsWith(u'=') ? u'\'' + valor : valor, tamano, negrita);
}

// Thin continuous edges and inside vertical lines, no inside horizontal lines.
inline void bordes(ExcelApp& x, const QString& rango)
{
    ModAppExcel::BordesRango(x, rango, xl::Continuous, xl::Thin, xl::None, xl::Continuous);
}

// "=SUMA(K14:K19)"; a group without rows sums nothing rather than the sum row itself.
inline QString sumaLocal(QChar columna, int desde, int hasta)
{
    if (hasta < desde) return QStringLiteral("0");
    return QStringLiteral("=SUMA(%1%2:%1%3)").arg(columna).arg(desde).arg(hasta);
}

inline QString importe(const Decimal& d)
{
    return d.rounded(2).toString(2);
}

inline QString sinBlancosFinales(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// "18 Dic 2026", the date of the workbooks' file names.
inline QString fechaCorta(const QDate& d)
{
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(rGenerales::Mes2Letra(d.month(), 1))
        .arg(d.year());
}

// The progress of one run, cancellable, ended when the object goes.
class Avance {
public:
    Avance(const QString& texto, int total) { ui().progressBegin(texto, total, true); }
    ~Avance() { termina(); }
    void termina()
    {
        if (abierto_) ui().progressEnd();
        abierto_ = false;
    }

private:
    bool abierto_ = true;
};

} // namespace talvero::Obras::Libro
