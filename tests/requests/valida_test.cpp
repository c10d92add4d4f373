// The whole-request check behind Guardar: the checks in their order, each failure with its
// message and focus, nothing saved and nothing on screen lost; then the cases that decide the
// sub-directorate, the user's cost centres and the goals.
#include "solicitudes_fixture.h"

#include "core/servicios/menumodulo.h"

#include <functional>

namespace talvero::test {
namespace {

using namespace sms;

class ValidaTest : public SolicitudesTest {
protected:
    // A request that passes every check, with the accounting link on (budget per account).
    void completa()
    {
        ui.clear();
        abre(true);
        nueva();
        encabezado();
        ASSERT_EQ(c.Texto(txtCuentaMAYOR), QStringLiteral("5121"));
        renglon(1, QStringLiteral("PAP-001"), {QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")},
                QStringLiteral("5"));
        ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    }
    qlonglong guardadas() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicMaterialC")); }
};

TEST_F(ValidaTest, ChecksRunInOrderAndTheFirstFailureSavesNothing)
{
    struct Caso {
        const char* nombre;
        std::function<void()> cambia;
        QString mensaje;
        QString foco;
    };
    const QString corregir = QStringLiteral(" \r\n! Favor de corregir !");
    const QList<Caso> casos{
        {"directorate", [this] { c.FijaTexto(txtClaveDire, QStringLiteral("99")); },
         QStringLiteral("La clave de la dirección no es valida") + corregir, txtClaveDire},
        {"department", [this] { c.FijaTexto(txtClaveDepa, QStringLiteral("777")); },
         QStringLiteral("La clave del departamento o centro de costo no es valida") + corregir, txtClaveDepa},
        {"warehouse", [this] { c.FijaTexto(TxtSolicitud(1), QStringLiteral("9")); },
         QStringLiteral("La clave del Almacen no es valida") + corregir, TxtSolicitud(1)},
        // No warehouse has key 0: an empty box fails as an unknown warehouse.
        {"no warehouse", [this] { c.FijaTexto(TxtSolicitud(1), QString()); },
         QStringLiteral("La clave del Almacen no es valida") + corregir, TxtSolicitud(1)},
        {"no use-in", [this] { c.FijaTexto(stxtCES1, QString()); },
         QStringLiteral("Debe capturar el campo de [ Para Usar en ] "), stxtCES1},
        {"unknown use-in", [this] { c.FijaTexto(stxtCES1, QStringLiteral("9")); },
         QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no existe o es incorrecto!!  favor de "
                        "corregir "),
         stxtCES1},
        {"use-in of another directorate", [this] { c.FijaTexto(stxtCES1, QStringLiteral("2")); },
         QStringLiteral("El valor capturado en el campo de [ Para Usar en ] no pertenece a la Dirección indicada, "
                        "favor de corregir "),
         stxtCES1},
        // The supplier box is open only to contract requests: the focus cannot go there.
        {"supplier", [this] { c.FijaTexto(txtClavePROVEEDOR, QStringLiteral("99")); },
         QStringLiteral("La clave del proveedor no es valida") + corregir, QString()},
        // An account with sub-accounts exists but is no account to buy on.
        {"account with sub-accounts", [this] { g.setTextMatrix(1, s->col.cuenta + 2, QString()); },
         QStringLiteral("Los datos contables del renglon 1 estan incorrectos!! "), QString()},
        {"no quantities", [this] { g.setTextMatrix(1, s->col.cantidad, QStringLiteral("0")); },
         QStringLiteral("Debe capturar al menos un producto con su cantidad"), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        completa();
        caso.cambia();
        const QString antes = c.Texto(txtClaveDire) + g.TextMatrix(1, 0);
        c.Foco(txtConsecutivo);
        ui.clear();
        s->ValidaSolicitud();
        EXPECT_EQ(ui.messages(), QStringList{caso.mensaje});
        EXPECT_EQ(c.ConFoco(), caso.foco.isEmpty() ? txtConsecutivo : caso.foco);
        EXPECT_EQ(guardadas(), 0);
        EXPECT_EQ(c.Texto(txtClaveDire) + g.TextMatrix(1, 0), antes);
        EXPECT_TRUE(s->EsNueva());
        s.reset();
    }
    // Untouched, the same request is saved.
    completa();
    s->ValidaSolicitud();
    EXPECT_EQ(guardadas(), 1);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT SMSD_Cuenta FROM COM_SolicMaterialD")).value(0).toString(),
              QStringLiteral("5121 001 001"));
}

// A new request of a directorate with sub-directorates and none typed asks once; Yes saves it
// with sub-directorate -1, No returns without moving the focus. A stored one is not asked.
TEST_F(ValidaTest, RequestWithoutSubDirectorateIsAskedOnce)
{
    abre(false);
    nueva();
    encabezado(20, 201001, 1, 1);
    renglon(1, QStringLiteral("PAP-001"), {}, QStringLiteral("2"));
    const QString pregunta =
        QStringLiteral("AVISO: Se dará de alta la solicitud con la presente dirección que no se ha "
                       "especificado subdirección\r\n¿Desea proceder de todas formas?");
    c.Foco(TxtSolicitud(2));
    ui.answer(vbNo);
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages(), QStringList{pregunta});
    EXPECT_EQ(c.ConFoco(), TxtSolicitud(2));
    EXPECT_EQ(guardadas(), 0);

    ui.clear();
    ui.answer(vbYes);
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages().value(0), pregunta);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SDD_ClaveSubDire FROM COM_SolicMaterialC")), -1);

    folio(QStringLiteral("1"));
    EXPECT_EQ(c.Texto(lblNomTitSubDire), QStringLiteral("SIN NOMBRE - SIN TITULAR"));
    ASSERT_TRUE(edita(1, s->col.cantidad, QStringLiteral("4")));
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// With the budget per account and cost centre the header's cost centre must be complete and one
// of the user's: an entry "00" opens every cost centre only to the login without a user.
TEST_F(ValidaTest, HeaderCostCentreMustBeCompleteAndTheUsers)
{
    Parametros.EMP_PttosValidarSoloCuenta = false;
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    struct Caso {
        QStringList centros;
        int usuario;
        QString centro;
        QString mensaje;
    };
    const QString noValido = QStringLiteral("Centro de Costos no válido para este Usuario");
    const QList<Caso> casos{
        {{QStringLiteral("01 01 001")}, 7, QStringLiteral("01 01 001"), QString()},
        {{QStringLiteral("00")}, 0, QStringLiteral("01 01 001"), QString()},
        {{QStringLiteral("00")}, 7, QStringLiteral("01 01 001"), noValido},
        {{QStringLiteral("01 01 002")}, 7, QStringLiteral("01 01 001"), noValido},
        {{},
         7,
         QStringLiteral("01 01 001"),
         QStringLiteral("El Usuario no tiene registrado Centros de Costo autorizados, \nFavor de cominicarse con su "
                        "departamento de sistemas paa que le habilite cuando menos un centro de costos")},
        {{QStringLiteral("01 01 001")},
         7,
         QStringLiteral("01 01"),
         QStringLiteral("Debe indicar el centro de costos completo.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        gCCostosUsuario = caso.centros;
        gUsuarioID = caso.usuario;
        abre(true);
        nueva();
        encabezado();
        const QStringList completo{QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("001")};
        for (int i = 0; i < 3; ++i)
            c.FijaTexto(txtCentroCOSTO(i), completo.at(i));
        renglon(1, QStringLiteral("PAP-001"), {QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")},
                QStringLiteral("5"));
        // The header's cost centre as the case has it when Guardar is pressed.
        const QStringList segmentos = caso.centro.split(u' ');
        for (int i = 0; i < 3; ++i)
            c.FijaTexto(txtCentroCOSTO(i), segmentos.value(i));
        ui.clear();
        s->ValidaSolicitud();
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(guardadas(), 1);
            EXPECT_EQ(
                gCnn.execute(QStringLiteral("SELECT SMSC_CentroCosto FROM COM_SolicMaterialC")).value(0).toString(),
                caso.centro);
            ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialD"));
            ejecuta(QStringLiteral("DELETE FROM COM_SolicMaterialC"));
        } else {
            EXPECT_EQ(ui.messages().value(0), caso.mensaje);
            EXPECT_EQ(c.ConFoco(), txtCentroCOSTO(0));
            EXPECT_EQ(guardadas(), 0);
        }
        s.reset();
    }
}

// With goals on, every row's goal and activity must exist for the cost centre, except when
// purchasing saves the request.
TEST_F(ValidaTest, GoalsAreCheckedOutsidePurchasing)
{
    Parametros.EMP_UsaMetas = true;
    abre(true);
    nueva();
    encabezado();
    c.FijaTexto(txtCentroCOSTO(0), QStringLiteral("01"));
    renglon(1, QStringLiteral("PAP-001"), {QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("5"));
    ASSERT_GE(s->col.meta, 0);
    g.setTextMatrix(1, s->col.meta, QStringLiteral("1"));
    g.setTextMatrix(1, s->col.actividad, QStringLiteral("2"));
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "La ACTIVIDAD del renglón 1 no existe para el Centro de costos 01 y META 1, Verifique!! ")});
    g.setTextMatrix(1, s->col.meta, QStringLiteral("3"));
    ui.clear();
    s->ValidaSolicitud();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La META del renglón 1 no existe para el Centro de costos 01, Verifique!! ")});
    EXPECT_EQ(guardadas(), 0);

    gModoCompras = true;
    ui.clear();
    EXPECT_TRUE(s->RevisaSolicitud()) << ui.messages().join(u'|').toStdString();
    gModoCompras = false;

    // Goals that exist: the request saves, and each of its rows keeps its goal and activity.
    renglon(2, QStringLiteral("PAP-002"), {QStringLiteral("5121"), QStringLiteral("001"), QStringLiteral("001")},
            QStringLiteral("2"));
    for (int r = 1; r <= 2; ++r) {
        g.setTextMatrix(r, s->col.meta, QStringLiteral("1"));
        g.setTextMatrix(r, s->col.actividad, QStringLiteral("1"));
    }
    ui.clear();
    s->ValidaSolicitud();
    ASSERT_EQ(guardadas(), 1) << ui.messages().join(u'|').toStdString();
    QStringList metas;
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SMSD_Renglon, PRD_Codigo, SMSD_Cantidad, SMSD_Meta, "
                                                        "SMSD_Actividad FROM COM_SolicMaterialDxMetas "
                                                        "ORDER BY SMSD_Renglon"));
         !rs.eof(); rs.moveNext())
        metas << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(rs.value(0).toInt())
                     .arg(rs.value(1).toString().trimmed(), MenuModulo::NzDecimal(rs.value(2)).toString())
                     .arg(rs.value(3).toInt())
                     .arg(rs.value(4).toInt());
    EXPECT_EQ(metas, (QStringList{QStringLiteral("1 PAP-001 5 1 1"), QStringLiteral("2 PAP-002 2 1 1")}));
}

} // namespace
} // namespace talvero::test
