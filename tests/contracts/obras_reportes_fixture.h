// The works reports' company: the works fixture with a program folder of its own for the
// workbooks, and three contracts on the road board's stand-in accounting database — two of
// program 01 ("01 01 001") and one of program 02 ("01 02 001") — plus a cancelled one that no
// report may read.
#pragma once

#include "contracts/obras_gastos.h"
#include "obras_fixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace talvero::test {

class ObrasReportesTest : public ObrasTest {
protected:
    static inline const QString kCuenta2 = QStringLiteral("6100 6151 002");
    static inline const QString kCCosto2 = QStringLiteral("01 02 001");

    void SetUp() override
    {
        ObrasTest::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        directorioAntes_ = gDirectorioPrograma;
        gDirectorioPrograma = carpeta.path() + u'/';
    }
    void TearDown() override
    {
        gDirectorioPrograma = directorioAntes_;
        ObrasTest::TearDown();
    }

    // A contract of the account and cost centre given.
    qint32 registraEn(const char* monto, const QString& numero, const QString& cuenta, const QString& ccosto,
                      const QString& contratista = QStringLiteral("CONSTRUCTORA PEÑA Y SOTO SA DE CV"))
    {
        Obras::Renglon r = contrato(monto, numero);
        r.cuenta = cuenta;
        r.ccosto = ccosto;
        r.ccostoSupervision = ccosto;
        r.contratista = contratista;
        const Obras::Escritura e = Obras::GuardaContrato(gCnn, r, contexto());
        EXPECT_TRUE(e.hecho()) << ui.messages().join(u'|').toStdString();
        return e.folio;
    }
    // A movement of the kind, amount and date given.
    Obras::Escritura movimiento(qint32 folio, const QString& tipo, const char* monto, const QDate& fecha)
    {
        Obras::Renglon m;
        m.folio = folio;
        m.tipoObra = tipo;
        m.importeMov = importe(monto);
        m.fechaMov = fecha;
        m.oficioAutorizacion = QStringLiteral("ACUERDO ") + tipo;
        m.ejecucionIni = QDate(2024, 3, 15);
        m.ejecucionFin = QDate(2024, 11, 30);
        m.conceptoMov = QStringLiteral("ESTIMACIÓN 1");
        m.noReferencia = QStringLiteral("FAC-2231");
        return tipo == Obras::tipo::Pago ? Obras::GuardaPago(gCnn, m) : Obras::GuardaCambio(gCnn, m, contexto());
    }

    // A: 1,000 with an enlargement of 100 and a payment of 300 (01 01); B: 250 (01 02);
    // C: 400 (01 01, the same account and cost centre as A); D: 500, cancelled.
    struct Contratos {
        qint32 a = 0, b = 0, c = 0, d = 0;
    };
    Contratos registraTres()
    {
        Contratos k;
        k.a = registraEn("1000", QStringLiteral("JC-OP-001/2024"), kCuenta, kCCosto);
        EXPECT_TRUE(movimiento(k.a, Obras::tipo::Pago, "300", QDate(2024, 5, 2)).hecho());
        // Captured after the payment, dated before it: the report lists it first.
        EXPECT_TRUE(movimiento(k.a, Obras::tipo::Ampliacion, "100", QDate(2024, 4, 10)).hecho());
        k.b = registraEn("250", QStringLiteral("JC-OP-002/2024"), kCuenta2, kCCosto2,
                         QStringLiteral("CONSTRUCTORA DEL NORTE SA"));
        k.c =
            registraEn("400", QStringLiteral("JC-OP-003/2024"), kCuenta, kCCosto, QStringLiteral("PAVIMENTOS O'HARA"));
        k.d = registraEn("500", QStringLiteral("JC-OP-004/2024"), kCuenta, kCCosto);
        EXPECT_TRUE(Obras::BajaContrato(gCnn, k.d, contexto()).hecho());
        ui.clear();
        return k;
    }

    // The workbooks left in the program folder.
    QStringList libros() const { return QDir(carpeta.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files); }

    QTemporaryDir carpeta;

private:
    QString directorioAntes_;
};

} // namespace talvero::test
