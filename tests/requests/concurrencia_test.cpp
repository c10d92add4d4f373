// Two workstations saving new requests at the same moment, each on its own connection to the
// PostgreSQL server, with the same folio in hand and both handing their request to purchasing:
// each request is stored whole under a folio of its own, with a purchasing number of its own.
// (The engine of one file has one writer at a time: the race exists only on the server.)
#include "solicitudes_fixture.h"

#include <QMutex>
#include <barrier>
#include <thread>

namespace talvero::test {
namespace {

struct ResultadoEstacion {
    bool guardada = false;
    qint32 folio = 0;
    qint32 compras = 0;
    QList<QPair<qint32, qint32>> avisos;
    QString error;
};

// One workstation's save of request `folio` on a connection of its own.
void guardaEn(const db::ConnectionInfo& info, qint32 folio, std::barrier<>& salida, ResultadoEstacion& r)
{
    try {
        db::Connection cnn;
        cnn.open(info);
        cCuerpoDetalle doc;
        doc.TablaCuerpo = QStringLiteral("COM_SolicMaterialC");
        doc.TablaDetalle = QStringLiteral("COM_SolicMaterialD");
        doc.INICIALIZA(cnn);
        doc.CampoFOLIOCuerpo = QStringLiteral("SMSC_Consecutivo");
        doc.CampoORDENDetalle = QStringLiteral("SMSD_Renglon");
        doc.Restaura();
        doc.Campo(QStringLiteral("SMSC_Consecutivo")).ValorActual = folio;
        doc.Campo(QStringLiteral("DYD_ClaveDire")).ValorActual = 10;
        doc.Campo(QStringLiteral("DYD_ClaveDepa")).ValorActual = 101001;
        doc.Campo(QStringLiteral("SMSC_Situacion")).ValorActual = 2;
        doc.Campo(QStringLiteral("SDD_ClaveSubDire")).ValorActual = -1;
        doc.AgregaDetalle(QStringLiteral("Row1"));
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("SMSD_Renglon"), 1);
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("PRD_Codigo"), QStringLiteral("PAP-001"));
        doc.SetCampoDetalle(QStringLiteral("Row1"), QStringLiteral("SMSD_Cantidad"), 3);
        cCampo& campo = doc.Campo(QStringLiteral("SMSC_Consecutivo"));
        salida.arrive_and_wait();
        r.guardada = DocumentoCaptura::GuardaEnTransaccion(
            cnn, doc, true,
            [&] {
                doc.GuardaEnTransaccion();
                r.compras = SolicitudMaterial::EntregaACompras(cnn, qint32(campo.ValorActual.toLongLong()), 0);
                // Both stay in their transaction together for a moment, as two real saves do (a
                // pause on purpose).
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            },
            [&](qint32 anterior, qint32 nuevo) { r.avisos << qMakePair(anterior, nuevo); });
        r.folio = qint32(campo.ValorActual.toLongLong());
    } catch (const std::exception& e) {
        r.error = QString::fromUtf8(e.what());
    }
}

class ConcurrenciaTest : public SolicitudesTest {};

TEST_F(ConcurrenciaTest, TwoConnectionsSavingAtOnceGetTheirOwnFolioAndPurchasingNumber)
{
    if (!usingPostgres()) GTEST_SKIP() << "two writers at once need the server";
    ejecuta(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_ConsecCOM) VALUES (500, 40)"));
    for (int ronda = 0; ronda < 3; ++ronda) {
        SCOPED_TRACE(ronda);
        const qint32 folio = qint32(cuenta(QStringLiteral("SELECT MAX(SMSC_Consecutivo) FROM COM_SolicMaterialC"))) + 1;
        std::barrier salida(2);
        ResultadoEstacion a, b;
        std::thread uno(guardaEn, gCnn.info(), folio, std::ref(salida), std::ref(a));
        std::thread dos(guardaEn, gCnn.info(), folio, std::ref(salida), std::ref(b));
        uno.join();
        dos.join();
        ASSERT_TRUE(a.error.isEmpty()) << a.error.toStdString();
        ASSERT_TRUE(b.error.isEmpty()) << b.error.toStdString();
        EXPECT_TRUE(a.guardada);
        EXPECT_TRUE(b.guardada);
        EXPECT_EQ((QList<qint32>{std::min(a.folio, b.folio), std::max(a.folio, b.folio)}),
                  (QList<qint32>{folio, folio + 1}));
        EXPECT_NE(a.compras, b.compras);
        // The one that lost the folio moved to the next and said so.
        EXPECT_EQ(a.avisos.size() + b.avisos.size(), 1);
        for (qint32 f : {a.folio, b.folio})
            EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialD WHERE SMSC_Consecutivo = ?"), {f}),
                      1);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT SMSC_ConsecCOM) FROM COM_SolicMaterialC")), 7);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT MAX(SMSC_ConsecCOM) FROM COM_SolicMaterialC")), 46);
}

} // namespace
} // namespace talvero::test
