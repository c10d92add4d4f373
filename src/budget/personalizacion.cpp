// The budget personalisations (see personalizacion.h).
#include "budget/personalizacion.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <optional>

namespace talvero::Personalizacion {

namespace {

const QString kMeses = QStringLiteral("GEN_Empresa_PptoEgresosXIngresos");
const QString kEtiquetas = QStringLiteral("GEN_Empresa_EtiquetasNombres");
const QString kPorEmpresa = QStringLiteral("EMP_Clave = ?");

// The order is a contract with mesesDe and valoresDe, which work by position: 0 is the use flag, 1
// to 12 the state months, 13 to 24 the federal months and 25 the users' text. A column added or
// moved here must be moved in both of them.
QStringList columnasMeses()
{
    QStringList c{QStringLiteral("EMP_UsaPptoEgresosXIngresos")};
    for (int m = 1; m <= 12; ++m)
        c << QStringLiteral("EMP_Estatal%1").arg(m);
    for (int m = 1; m <= 12; ++m)
        c << QStringLiteral("EMP_Federal%1").arg(m);
    c << QStringLiteral("EMP_UsuariosNO");
    return c;
}

MesesPresupuesto mesesDe(const QVariantList& v)
{
    MesesPresupuesto m;
    m.usa = MenuModulo::NzBooleano(v.value(0));
    for (int mes = 1; mes <= 12; ++mes) {
        m.estatal[mes] = MenuModulo::NzBooleano(v.value(mes));
        // The federal months follow the twelve state ones, so March (mes = 3) reads its state flag
        // from position 3 and its federal flag from position 15.
        m.federal[mes] = MenuModulo::NzBooleano(v.value(12 + mes));
    }
    m.usuariosNo = MenuModulo::NzTexto(v.value(25));
    return m;
}

QVariantList valoresDe(const MesesPresupuesto& m)
{
    QVariantList v{m.usa ? 1 : 0};
    for (int mes = 1; mes <= 12; ++mes)
        v << (m.estatal[mes] ? 1 : 0);
    for (int mes = 1; mes <= 12; ++mes)
        v << (m.federal[mes] ? 1 : 0);
    v << m.usuariosNo.trimmed().left(255);
    return v;
}

// Shares its order with nombresDe and the matching valoresDe: positions 0 to 8 are the account
// level names, 9 to 13 the cost-centre level names and 14 the printing level.
QStringList columnasNombres()
{
    QStringList c;
    for (int n = 1; n <= kNivelesCuenta; ++n)
        c << QStringLiteral("EMP_CtaNivel%1").arg(n);
    for (int n = 1; n <= kNivelesCCosto; ++n)
        c << QStringLiteral("EMP_CCNivel%1").arg(n);
    c << QStringLiteral("EMP_NivelImprimirNombreCta");
    return c;
}

NombresNiveles nombresDe(const QVariantList& v)
{
    NombresNiveles n;
    // Names are trimmed on reading, both for the window and for the check before a save, so
    // padding in the stored text never passes for another workstation's change.
    for (int i = 0; i < kNivelesCuenta; ++i)
        n.cuenta[size_t(i)] = MenuModulo::NzTexto(v.value(i)).trimmed();
    for (int i = 0; i < kNivelesCCosto; ++i)
        n.ccosto[size_t(i)] = MenuModulo::NzTexto(v.value(kNivelesCuenta + i)).trimmed();
    n.nivelImprimirNombreCta = MenuModulo::NzEntero(v.value(kNivelesCuenta + kNivelesCCosto));
    return n;
}

QVariantList valoresDe(const NombresNiveles& n)
{
    QVariantList v;
    for (const QString& nombre : n.cuenta)
        v << nombre.trimmed().left(30);
    for (const QString& nombre : n.ccosto)
        v << nombre.trimmed().left(30);
    // A level out of range is brought to the nearest limit instead of being refused: 12 is stored
    // as 9 and -1 as 0.
    v << std::clamp(n.nivelImprimirNombreCta, 0, kNivelesCuenta);
    return v;
}

// The company's row of `tabla`, its `columnas` as stored, read without holding it.
std::optional<QVariantList> lee(db::Connection& cnn, const QString& tabla, const QStringList& columnas, int empresa)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas.join(QStringLiteral(", ")), tabla, kPorEmpresa),
        {empresa});
    // No row is told apart from a row of empty values here; LeeMeses and LeeNombres then turn the
    // missing row into a default structure.
    if (rs.eof()) return std::nullopt;
    QVariantList v;
    for (int i = 0; i < columnas.size(); ++i)
        v << rs.value(i);
    return v;
}

// Inside one transaction: the company's row held and read again; when it is no longer what
// `sinCambio` expects the transaction is refused, nothing is written and the refusal `cambiado`
// is answered. Otherwise the row is written (inserted when the company has none: another
// workstation inserting it at the same moment makes the whole work run again, and then it finds
// that row).
template <class Valores>
QString guarda(db::Connection& cnn, const QString& tabla, const QStringList& columnas, int empresa,
               const std::function<bool(const std::optional<QVariantList>&)>& sinCambio, const Valores& nuevos,
               const QString& cambiado)
{
    try {
        // The whole block may run more than once, so whatever depends on the stored row, and the
        // list of values that grows below, is built inside it afresh on each attempt.
        db::ConReintento(cnn, [&] {
            const std::optional<QVariantList> guardada = db::RetieneFila(cnn, tabla, columnas, kPorEmpresa, {empresa});
            // A failed comparison leaves the block as the CambioDeOtraEstacion caught below,
            // before anything has been written.
            db::ExigeSinCambio(sinCambio(guardada), cambiado);
            QVariantList valores = valoresDe(nuevos);
            if (!guardada) {
                // Only the key is inserted. The UPDATE that follows fills in the rest, so new and
                // existing rows share one list of assignments.
                cnn.execute(QStringLiteral("INSERT INTO %1 (EMP_Clave) VALUES (?)").arg(tabla), {empresa});
            }
            QStringList asignaciones;
            for (const QString& c : columnas)
                asignaciones << c + QStringLiteral(" = ?");
            // The company goes last because the placeholder of the WHERE comes after those of the
            // SET: for the months, 26 column values and then the key as the 27th.
            valores << empresa;
            cnn.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(tabla, asignaciones.join(QStringLiteral(", ")), kPorEmpresa),
                        valores);
        });
    } catch (const db::CambioDeOtraEstacion& cambio) {
        // Only another workstation's change becomes a returned text; other exceptions pass on to
        // the caller.
        return cambio.mensaje;
    }
    return {};
}

} // namespace

MesesPresupuesto LeeMeses(db::Connection& cnn, int empresa)
{
    const auto v = lee(cnn, kMeses, columnasMeses(), empresa);
    return v ? mesesDe(*v) : MesesPresupuesto{};
}

QString GuardaMeses(db::Connection& cnn, int empresa, const MesesPresupuesto& leidos, const MesesPresupuesto& nuevos)
{
    const QString rechazo = guarda(
        cnn, kMeses, columnasMeses(), empresa,
        [&](const std::optional<QVariantList>& guardada) {
            // A missing row compares as the same defaults that LeeMeses gives for it, so a company
            // without a row can be saved the first time, and is refused if a row with other values
            // has appeared since.
            return (guardada ? mesesDe(*guardada) : MesesPresupuesto{}) == leidos;
        },
        nuevos,
        QStringLiteral("Los meses del presupuesto se cambiaron en otra estación mientras usted los tenía en pantalla. "
                       "No se guardó nada: vuelva a abrir la ventana para verlos como están."));
    // The session's parameters follow the months saved at once.
    if (rechazo.isEmpty() && !Parametros.LeerParametros(cnn, empresa)) MsgBox(Parametros.ultimoError(), vbInformation);
    // When only the reading of the parameters failed, the user has been told in a box and this is
    // still empty, because the months themselves were saved.
    return rechazo;
}

NombresNiveles LeeNombres(db::Connection& cnn, int empresa)
{
    const auto v = lee(cnn, kEtiquetas, columnasNombres(), empresa);
    return v ? nombresDe(*v) : NombresNiveles{};
}

QString GuardaNombres(db::Connection& cnn, int empresa, const NombresNiveles& leidos, const NombresNiveles& nuevos)
{
    return guarda(
        cnn, kEtiquetas, columnasNombres(), empresa,
        [&](const std::optional<QVariantList>& guardada) {
            // The stored row goes through the same conversion as LeeNombres, defaults for a
            // missing row included, so both sides of the comparison are built alike.
            return (guardada ? nombresDe(*guardada) : NombresNiveles{}) == leidos;
        },
        nuevos,
        QStringLiteral("Los nombres de los niveles se cambiaron en otra estación mientras usted los tenía en "
                       "pantalla. No se guardó nada: vuelva a abrir la ventana para verlos como están."));
}

} // namespace talvero::Personalizacion
