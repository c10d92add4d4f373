// The accounting area's test fixture: a company linked to a stand-in accounting database whose
// masks are "XXXX XXX XXX" (accounts) and "XX XXX" (cost centres), with the procedures of the
// core and of this area registered, and helpers that write budgets, balances and commitments.
#pragma once

#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "support/contabilidad.h"

#include <QStringList>
#include <array>

namespace talvero::test {

inline Decimal dec(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}
inline QVariant v(const char* texto)
{
    return QVariant::fromValue(dec(texto));
}

class CuentasTest : public EnlaceContableTest {
protected:
    void SetUp() override
    {
        EnlaceContableTest::SetUp();
        registerCoreProcedures();
        registerAccountingProcedures();
        addCompany(gCnn);
        gEmpClave = 1;
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OPR010101AB1");
        conta->mascaras(QStringLiteral("XXXX XXX XXX"), QStringLiteral("XX XXX"));
        gNivelesCuenta = {4, 3, 3};
        gNivelesCCosto = {2, 3};
        Parametros.EMP_NivelesCuenta = 3;
        Parametros.EMP_NivelesCCosto = 2;
    }

    // A budget row: twelve monthly amounts as texts ("" counts 0). Per account and cost centre
    // when ccosto is given.
    void presupuesto(const QString& cuenta, const QString& ccosto, const QString& tipo, const QStringList& meses,
                     const QString& registrado = QStringLiteral("S"))
    {
        QStringList columnas{QStringLiteral("PCTAS"), QStringLiteral("PPTIPO"), QStringLiteral("PPREG")};
        QVariantList valores{cuenta, tipo, registrado};
        if (!ccosto.isEmpty()) {
            columnas << QStringLiteral("PCONTAD");
            valores << ccosto;
        }
        agregaMeses(QStringLiteral("PPVAL"), meses, columnas, valores);
        inserta(ccosto.isEmpty() ? QStringLiteral("\"Presupuestos\"") : QStringLiteral("\"Presupuestos Adicionales\""),
                columnas, valores);
    }
    // The same amount in every month.
    static QStringList cadaMes(const QString& importe) { return QStringList(12, importe); }
    // Amounts in the first months given, 0 in the rest.
    static QStringList meses(std::initializer_list<const char*> importes)
    {
        QStringList l;
        for (const char* i : importes)
            l << QString::fromLatin1(i);
        return l;
    }

    // A balances row: debits and credits of the months.
    void saldos(const QString& cuenta, const QString& ccosto, const QStringList& debe, const QStringList& haber,
                const QString& registrado = QStringLiteral("S"))
    {
        QStringList columnas{QStringLiteral("EECTAS"), QStringLiteral("EEREG")};
        QVariantList valores{cuenta, registrado};
        if (!ccosto.isEmpty()) {
            columnas << QStringLiteral("EECONTAD");
            valores << ccosto;
        }
        agregaMeses(QStringLiteral("EEMOVD"), debe, columnas, valores);
        agregaMeses(QStringLiteral("EEMOVH"), haber, columnas, valores);
        inserta(ccosto.isEmpty() ? QStringLiteral("\"Saldos Mensuales\"") : QStringLiteral("\"Saldos Mensuales CA\""),
                columnas, valores);
    }

    void comprometido(const QString& cuenta, const QString& ccosto, const char* importe)
    {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                           "VALUES (?, ?, ?)"),
            {cuenta, ccosto.isNull() ? QStringLiteral("") : ccosto, v(importe)});
    }

private:
    static void agregaMeses(const QString& prefijo, const QStringList& meses, QStringList& columnas,
                            QVariantList& valores)
    {
        for (int m = 0; m < meses.size() && m < 12; ++m) {
            if (meses.at(m).isEmpty()) continue;
            columnas << prefijo + QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            valores << QVariant::fromValue(*Decimal::parse(meses.at(m)));
        }
    }
    void inserta(const QString& tabla, const QStringList& columnas, const QVariantList& valores)
    {
        conta->ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabla, columnas.join(QStringLiteral(", ")),
                                QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       valores);
    }
};

} // namespace talvero::test
