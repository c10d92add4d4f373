/*
 * Backs the users window without touching its widgets: rows of AU_Usuario are read into
 * `pantalla`, and `pantalla` is checked before it is written back. Abre fills the warehouse and
 * cost-centre lists before it shows a user, because MuestraUsuario turns stored keys into
 * positions in those lists. Moving about or leaving the number box either shows a stored row or
 * prepares a new user under the number in `actual`. GuardaUsuario takes its number from the box
 * and compares it with `actual`, so `claveGuardada_` counts only for the user that was loaded.
 * Saving and deleting write inside a transaction, and their trace is recorded only once it
 * succeeded.
 */
#include "mainwin/catusuarios.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/documento/globales_bitacora.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/administracion.h"

namespace talvero {

using MenuModulo::NzEntero;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// Comes back at eof when the number is not stored; loading, saving and deleting rely on that to
// tell a new user from an existing one.
db::Recordset filaUsuario(qint32 numero)
{
    return gCnn.execute(QStringLiteral("SELECT * FROM AU_Usuario WHERE usuario_id = ?"), {numero});
}

QString textoBitacora(qint32 numero, const QString& nombre)
{
    return QStringLiteral("Usuario: ") + QString::number(numero) + QStringLiteral(" Nombre: ") + nombre;
}

} // namespace

// ---- Lists ------------------------------------------------------------------------------------

int CatUsuarios::AlmacenDeEntrada(const QString& entrada)
{
    if (entrada.isEmpty()) return 0;
    return MenuModulo::ValLargo(entrada.section(u' ', 0, 0));
}

QString CatUsuarios::CodigoDeEntrada(const QString& entrada)
{
    // The entries are built as code, " - ", name, so the character before the dash is a blank to
    // drop: in "101 - Ventas" the dash is at 4 and left(3) gives "101". With no dash, or one at
    // the very start, the whole entry is returned.
    const int guion = entrada.indexOf(u'-');
    return guion < 1 ? entrada : entrada.left(guion - 1);
}

void CatUsuarios::Abre()
{
    almacenes = {QStringLiteral("0 Todos")};
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ALM_CLAVE,ALM_NOMBRE FROM INV_Almacen WHERE ALM_Activo = 1 ORDER BY ALM_Clave"));
    for (; !rs.eof(); rs.moveNext())
        almacenes << QString::number(NzEntero(rs.value(0), 0)) + u' ' + NzTexto(rs.value(1));

    cambios = false;
    actual = 0;
    centros.clear();
    conEnlace = Parametros.EMP_EnlaceContable;
    // The accounting connection is open only while the cost centres are read. If the link is off
    // or the connection fails, `centros` stays empty and the window still opens with its users.
    if (conEnlace) {
        ModContabilidad::AbreConexionContable();
        if (gConexionContableOK && gCnnContable.isOpen()) {
            db::Recordset cc =
                gCnnContable.execute(QStringLiteral("SELECT * FROM \"Centros de Costo\"  WHERE NIVELA = 1"));
            // Only the name is cut to 30 characters; the code stays whole, since CodigoDeEntrada
            // has to recover it from this text.
            for (; !cc.eof(); cc.moveNext())
                centros << NzTexto(cc.value(QStringLiteral("CCTO_CVE"))) + QStringLiteral(" - ") +
                               NzTexto(cc.value(QStringLiteral("CCTO_NOM"))).left(30);
            ModContabilidad::CierraConexionContable();
        }
    }
    // Comes last because showing the first user looks up its warehouse and cost centres in the
    // lists just filled.
    Primero();
}

// ---- Showing and preparing ------------------------------------------------------------------

void CatUsuarios::MuestraUsuario(const db::Recordset& rs)
{
    // User 1 is the supervisor: its name and number are locked, and it alone is offered the box
    // for having no password.
    actual = NzLargo(rs.value(QStringLiteral("Usuario_ID")));
    const bool supervisor = actual == 1;
    PantallaUsuario& p = pantalla;
    p.nombreHabilitado = !supervisor;
    p.numeroHabilitado = !supervisor;
    p.sinClaveVisible = supervisor;
    // Read before the lines below, which derive from it. For user 1 with nothing stored,
    // `sinClave` is ticked and the passcode boxes are disabled; with a stored password it is
    // unticked and they are enabled.
    claveGuardada_ = !NzTexto(rs.value(QStringLiteral("Usuario_Password"))).isEmpty();
    p.sinClave = supervisor && !claveGuardada_;
    p.clavesHabilitadas = !p.sinClave;
    p.conservaClave = claveGuardada_;
    BlanqueaClaves();

    p.numero = QString::number(actual);
    p.nombre = NzTexto(rs.value(QStringLiteral("Usuario_Nombre")));
    p.recordar = MenuModulo::NzBooleano(rs.value(QStringLiteral("Usuario_RememberLastCaptured")));
    p.usuarioConta = QString::number(NzLargo(rs.value(QStringLiteral("Usuario_NoUserConta")), 0));
    const int almacen = NzEntero(rs.value(QStringLiteral("Usuario_Almacen")), 0);
    // Stays at -1 when the stored warehouse is not on the list, which holds active warehouses
    // only.
    p.almacen = -1;
    for (int i = 0; i < almacenes.size(); ++i)
        if (AlmacenDeEntrada(almacenes.at(i)) == almacen) {
            p.almacen = i;
            break;
        }
    p.vigente = MenuModulo::NzBooleano(rs.value(QStringLiteral("Usuario_Vigente")));

    const QVariant guardados = rs.value(QStringLiteral("Usuario_CCostos"));
    // The codes are stored joined by "&": "101&205" ticks the entries whose code is exactly 101 or
    // 205. A null column is read as the single code "00".
    const QStringList partes = (guardados.isNull() ? QStringLiteral("00") : guardados.toString()).split(u'&');
    p.centros.clear();
    for (int i = 0; i < centros.size(); ++i)
        if (partes.contains(CodigoDeEntrada(centros.at(i)))) p.centros.insert(i);
    // Filling the boxes is not an edit, so the flag is cleared once they hold the stored values.
    cambios = false;
}

// Leaves the number box alone, because TeclaEnNumero calls this while the number is still being
// typed.
void CatUsuarios::LimpiaCaptura()
{
    pantalla.nombre.clear();
    BlanqueaClaves();
    pantalla.almacen = -1;
    pantalla.centros.clear();
}

void CatUsuarios::BlanqueaClaves()
{
    pantalla.clave.clear();
    pantalla.confirmacion.clear();
}

// Expects `actual` to hold the new number already, since the number box and the special handling
// of user 1 are derived from it. Clearing `claveGuardada_` makes GuardaUsuario demand a password
// rather than keep the one of the user shown before.
void CatUsuarios::PreparaNuevoUsuario()
{
    LimpiaCaptura();
    claveGuardada_ = false;
    pantalla.conservaClave = false;
    pantalla.numero = QString::number(actual);
    pantalla.sinClaveVisible = actual == 1;
    pantalla.sinClave = false;
    pantalla.clavesHabilitadas = true;
    pantalla.nombreHabilitado = pantalla.numeroHabilitado = actual != 1;
    if (actual == 1) pantalla.nombre = QStringLiteral("Supervisor");
}

qint32 CatUsuarios::SiguienteNumeroUsuario()
{
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(usuario_id) as MaxClave FROM AU_Usuario"));
    // MAX over an empty table still returns one row, holding NULL, so the null test is the one
    // that yields 1. Gaps are not reused: with users 1, 2 and 7 the next is 8. The upper limit is
    // not applied here but when saving.
    if (rs.eof() || rs.value(0).isNull()) return 1;
    return NzLargo(rs.value(0)) + 1;
}

// ---- Record tools ------------------------------------------------------------------------------

void CatUsuarios::Nuevo()
{
    actual = SiguienteNumeroUsuario();
    PreparaNuevoUsuario();
    cambios = false;
}

// A stored number is shown at once, and the next free number is prepared without a question. With
// 7 as the highest user, typing 20 offers 8: Yes prepares 8, No prepares the 20 in the number box,
// and Cancel leaves the other boxes as they are.
void CatUsuarios::CargaUsuario()
{
    const db::Recordset rs = filaUsuario(actual);
    if (!rs.eof()) {
        MuestraUsuario(rs);
        return;
    }
    const qint32 siguiente = SiguienteNumeroUsuario();
    if (actual != siguiente) {
        const int respuesta =
            MsgBox(QStringLiteral("El número de usuario sugerido para registrar un nuevo usuario es ") +
                       QString::number(siguiente) + QStringLiteral(", ¿desea usar el número sugerido?"),
                   vbYesNoCancel + vbQuestion);
        if (respuesta == vbCancel) return;
        actual = respuesta == vbYes ? siguiente : MenuModulo::ValLargo(pantalla.numero);
    }
    PreparaNuevoUsuario();
    cambios = false;
}

// Finding no row is normal at either end of the table, and the user on screen then stays. The
// check that follows tells that case from a table with no users at all.
void CatUsuarios::Navega(const QString& sql, const QVariantList& valores)
{
    const db::Recordset rs = gCnn.execute(sql, valores);
    if (!rs.eof()) MuestraUsuario(rs);
    VerificaTablaVacia();
}

void CatUsuarios::VerificaTablaVacia()
{
    if (gCnn.execute(QStringLiteral("SELECT usuario_id FROM AU_Usuario LIMIT 1")).eof()) {
        pantalla.panelEstado = kSinUsuarios;
        // On an empty table this gives 1, so the screen is prepared for the supervisor, with the
        // name filled in and locked.
        actual = SiguienteNumeroUsuario();
        PreparaNuevoUsuario();
        cambios = false;
    } else {
        pantalla.panelEstado.clear();
    }
}

void CatUsuarios::Primero()
{
    Navega(QStringLiteral("SELECT * FROM AU_Usuario ORDER BY usuario_id LIMIT 1"), {});
}

void CatUsuarios::Ultimo()
{
    Navega(QStringLiteral("SELECT * FROM AU_Usuario ORDER BY usuario_id DESC LIMIT 1"), {});
}

void CatUsuarios::Siguiente()
{
    // The move goes by number, not by row, so it also works from a number not yet stored: from a
    // new user 8, Anterior reaches the highest stored number below 8.
    if (actual <= 0) return;
    Navega(QStringLiteral("SELECT * FROM AU_Usuario WHERE usuario_id > ? ORDER BY usuario_id LIMIT 1"), {actual});
}

void CatUsuarios::Anterior()
{
    if (actual <= 0) return;
    Navega(QStringLiteral("SELECT * FROM AU_Usuario WHERE usuario_id < ? ORDER BY usuario_id DESC LIMIT 1"), {actual});
}

bool CatUsuarios::PreguntaGuardar()
{
    return Administracion::PreguntaGuardar(cambios, [this] { return GuardaUsuario(); });
}

// ---- Events of the boxes -------------------------------------------------------------------------

void CatUsuarios::TeclaEnNumero()
{
    // What was shown belonged to the previous number. `actual` is left alone until SaleDeNumero
    // reads the finished number.
    LimpiaCaptura();
    cambios = false;
}

void CatUsuarios::SaleDeNumero()
{
    const qint32 numero = MenuModulo::ValLargo(pantalla.numero);
    // A blank or non-positive number loads nothing and leaves `actual` as it was.
    if (numero <= 0) return;
    actual = numero;
    CargaUsuario();
    cambios = false;
}

void CatUsuarios::Edita()
{
    // Without a usable number GuardaUsuario would refuse anyway, so such typing does not raise the
    // question about saving.
    if (MenuModulo::ValLargo(pantalla.numero) > 0) cambios = true;
}

void CatUsuarios::UsuarioBuscado(qint32 clave, const QString& descripcion)
{
    // Takes over the number and name only; an answer of 0 or less changes nothing.
    if (clave <= 0) return;
    actual = clave;
    pantalla.numero = QString::number(clave);
    pantalla.nombre = descripcion;
    cambios = false;
}

// ---- Saving ------------------------------------------------------------------------------------

void CatUsuarios::AgregaMensaje(const QString& mensaje)
{
    if (!pendiente.isEmpty()) pendiente += u',';
    pendiente += mensaje;
}

// Walks the list rather than the set of ticks, because a QSet has no fixed order; the codes
// therefore come out in list order, as in "101&205".
QString CatUsuarios::CentrosMarcados() const
{
    QStringList codigos;
    for (int i = 0; i < centros.size(); ++i)
        if (pantalla.centros.contains(i)) codigos << CodigoDeEntrada(centros.at(i));
    return Administracion::Texto(codigos.join(u'&'));
}

void CatUsuarios::CreaGrupoSupervisores()
{
    // The group has to exist before user 1 is pointed at it. The insert is skipped when group 1 is
    // already there, while the update runs each time.
    if (gCnn.execute(QStringLiteral("SELECT grupo_id FROM AU_GrupoUsuarios WHERE grupo_id = 1")).eof())
        gCnn.execute(
            QStringLiteral("INSERT INTO AU_GrupoUsuarios(grupo_id,grupo_nombre,grupo_su) VALUES(1,?,?)"),
            {QStringLiteral("Supervisores"),
             MenuModulo::EncriptaClave(QLatin1String(MenuModulo::kMarcaAdministradores), QStringLiteral("1"))});
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = 1 WHERE usuario_id = 1"));
}

bool CatUsuarios::GuardaUsuario()
{
    const qint32 numero = MenuModulo::ValLargo(pantalla.numero);
    // Returns without a message and before `pendiente` is cleared.
    if (numero <= 0) return false;
    const QString codigos = CentrosMarcados();
    // Decides between INSERT and UPDATE further down, and whether a password is required.
    const bool nuevo = filaUsuario(numero).eof();
    pendiente.clear();

    // The password: a new one typed twice, none (user 1 only), or the stored one kept.
    enum class Clave { Nueva, Ninguna, Conserva, Falta } clave = Clave::Falta;
    const QString tecleada = pantalla.clave.trimmed();
    const QString confirmada = pantalla.confirmacion.trimmed();
    // The tick for no password wins over anything typed, but only for user 1.
    if (pantalla.sinClave && numero == 1) {
        clave = Clave::Ninguna;
    } else if (!tecleada.isEmpty() && !confirmada.isEmpty()) {
        if (tecleada == confirmada) {
            clave = Clave::Nueva;
        } else {
            AgregaMensaje(kNoCoincide);
            BlanqueaClaves();
            pantalla.clavesHabilitadas = true;
        }
    } else if (tecleada.isEmpty() && confirmada.isEmpty() && !nuevo && claveGuardada_ && numero == actual) {
        clave = Clave::Conserva;
    } else {
        // Reached when only one box is filled, or when both are blank and there is no stored
        // password to keep.
        AgregaMensaje(kFaltaClave);
    }
    if (numero > kUltimoNumero) AgregaMensaje(kNumeroFueraDeRango);

    // The name: unique among users whatever the letter case (compared here, not by the
    // engine, so accented capitals count too).
    const QString nombre = pantalla.nombre.trimmed();
    // The whole table is read only when the earlier checks passed. The user's own row is skipped,
    // so saving under an unchanged name is accepted.
    if (pendiente.isEmpty()) {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT usuario_id, usuario_nombre FROM AU_Usuario"));
        for (; !rs.eof(); rs.moveNext()) {
            if (NzLargo(rs.value(0)) == numero) continue;
            if (NzTexto(rs.value(1)).compare(nombre, Qt::CaseInsensitive) == 0) {
                AgregaMensaje(kNombreExiste);
                BlanqueaClaves();
                pantalla.clavesHabilitadas = true;
                break;
            }
        }
    }
    // The messages gathered so far appear in one box, joined by commas, and nothing has been
    // written yet.
    if (nombre.isEmpty() || !pendiente.isEmpty()) {
        if (nombre.isEmpty()) AgregaMensaje(kFaltaNombre);
        MsgBox(pendiente, vbCritical);
        return false;
    }
    // The only current administrator cannot leave himself (or anyone) without a way back.
    if (!nuevo && !pantalla.vigente && Administracion::SonLosUltimosAdministradores({numero})) {
        AgregaMensaje(Administracion::kUltimoAdministrador);
        MsgBox(pendiente, vbCritical);
        return false;
    }

    // Holds a hash only for a newly typed password. It is empty for user 1 without one, and
    // MuestraUsuario reads an empty column as no password.
    const QString guardada =
        Administracion::Texto(clave == Clave::Nueva ? MenuModulo::HashClaveUsuario(tecleada) : QString());
    const int vigente = pantalla.vigente ? 1 : 0;
    const int recordar = pantalla.recordar ? 1 : 0;
    const int almacen = pantalla.almacen >= 0 && pantalla.almacen < almacenes.size()
                            ? AlmacenDeEntrada(almacenes.at(pantalla.almacen))
                            : 0;
    const int conta = MenuModulo::ValEntero(pantalla.usuarioConta);
    const bool escrito = Administracion::Transaccion(gCnn, [&] {
        if (nuevo) {
            gCnn.execute(
                QStringLiteral("INSERT INTO AU_Usuario(usuario_id, usuario_nombre, usuario_password, usuario_vigente, "
                               "Usuario_Almacen, Usuario_CCostos, Usuario_RememberLastCaptured, Usuario_NoUserConta) "
                               "values(?, ?, ?, ?, ?, ?, ?, ?)"),
                {numero, Administracion::Texto(nombre), guardada, vigente, almacen, codigos, recordar, conta});
            // Shares the transaction with the insert, so user 1 is not stored without its group if
            // this step fails.
            if (numero == 1) CreaGrupoSupervisores();
            return;
        }
        gCnn.execute(
            QStringLiteral("UPDATE AU_Usuario SET usuario_nombre = ?, usuario_vigente = ?, Usuario_Almacen = ?, "
                           "Usuario_CCostos = ?, Usuario_RememberLastCaptured = ?, Usuario_NoUserConta = ? "
                           "WHERE usuario_id = ?"),
            {Administracion::Texto(nombre), vigente, almacen, codigos, recordar, conta, numero});
        // The password has its own statement so that keeping it leaves the column untouched.
        if (clave != Clave::Conserva)
            gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET usuario_password = ? WHERE usuario_id = ?"),
                         {guardada, numero});
    });
    // `cambios` and the typed boxes are left as they were, so the save can be tried again.
    if (!escrito) {
        pendiente = QStringLiteral("No se guardó el usuario");
        return false;
    }
    GLOBALES::RecordTrace(GLOBALES::bitacora::Usuario, nuevo ? GLOBALES::bitacora::Alta : GLOBALES::bitacora::Cambio,
                          textoBitacora(numero, nombre));
    actual = numero;
    // Brings the flag in line with the row just written, so a second save with blank boxes keeps
    // the new password.
    claveGuardada_ = clave == Clave::Nueva || (clave == Clave::Conserva && claveGuardada_);
    pantalla.conservaClave = claveGuardada_;
    BlanqueaClaves();
    pantalla.nombre = nombre;
    cambios = false;
    pantalla.panelEstado.clear();
    if (!nuevo) pantalla.numeroHabilitado = true;
    return true;
}

// ---- Deleting ----------------------------------------------------------------------------------

void CatUsuarios::EliminaUsuario()
{
    if (MsgBox(QStringLiteral("¿Desea eliminar este usuario?"), vbOKCancel + vbQuestion) != vbOK) return;
    // Deletes the user in `actual`, not the number that may stand in the box.
    const qint32 numero = actual;
    if (filaUsuario(numero).eof()) {
        VerificaTablaVacia();
        LimpiaCaptura();
        cambios = false;
        return;
    }
    if (numero == 1) {
        MsgBox(QStringLiteral("El usuario Supervisor no puede ser eliminado"), vbCritical);
        cambios = false;
        return;
    }
    // Refused before any write, so at least one administrator remains able to manage the users.
    if (Administracion::SonLosUltimosAdministradores({numero})) {
        MsgBox(Administracion::kUltimoAdministrador, vbCritical);
        cambios = false;
        return;
    }
    const QString nombre = pantalla.nombre;
    const bool borrado = Administracion::Transaccion(gCnn, [&] {
        // The user's rights go first and in the same transaction, so neither rights without a user
        // nor a user stripped of rights is left behind by a failure.
        gCnn.execute(QStringLiteral("DELETE FROM AU_DerechosUsuario WHERE usuario_id = ?"), {numero});
        gCnn.execute(QStringLiteral("DELETE FROM AU_Usuario WHERE usuario_id = ?"), {numero});
    });
    if (borrado) {
        GLOBALES::RecordTrace(GLOBALES::bitacora::Usuario, GLOBALES::bitacora::Baja, textoBitacora(numero, nombre));
        LimpiaCaptura();
        // Shows the highest remaining user; if none remains, Navega prepares the supervisor
        // instead.
        Ultimo();
    }
    cambios = false;
}

// ---- Report ------------------------------------------------------------------------------------

bool CatUsuarios::ImprimeUsuarios(PrinterControl& impresora)
{
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM AU_Usuario"));
    // Tested before the job starts, so no empty report is sent to the printer.
    if (rs.eof()) return false;
    const QString margen(8, u' ');
    const QString regla = margen + QString(132, u'-');
    impresora.DatosEmpresa(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    impresora.IniciaTrabajo();
    impresora.ConfiguraPagina(-1, -1, 2, 0);
    impresora.Titulo(QStringLiteral("Reporte de Usuarios"));
    impresora.LineaCabecera(regla);
    impresora.LineaCabecera(margen + QStringLiteral("Clave") + QString(7, u' ') + QStringLiteral("Nombre") +
                            QString(45, u' ') + QStringLiteral("Vigente"));
    impresora.LineaCabecera(regla);
    // The mask lines up with the header: after the margin, six digits and six blanks put the name
    // at column 12, as "Clave" plus seven blanks does. The name field is 50 wide, and one blank
    // later "Vigente" starts at column 63 in both.
    const QString mascara = margen + QStringLiteral("######") + QString(6, u' ') + u'\\' + QString(48, u' ') +
                            QStringLiteral("\\ \\     \\");
    int impresos = 0;
    for (; !rs.eof(); rs.moveNext(), ++impresos)
        impresora.ImprimeMascara(mascara, NzLargo(rs.value(QStringLiteral("Usuario_ID"))),
                                 NzTexto(rs.value(QStringLiteral("Usuario_Nombre"))),
                                 MenuModulo::NzBooleano(rs.value(QStringLiteral("Usuario_Vigente")))
                                     ? QStringLiteral("Si")
                                     : QStringLiteral("No"));
    impresora.ImprimeLinea(QStringLiteral(" "));
    impresora.ImprimeLinea(margen + QStringLiteral("Total de registros: ") + QString::number(impresos));
    impresora.SaltoHoja();
    impresora.TerminaTrabajo();
    return true;
}

} // namespace talvero
