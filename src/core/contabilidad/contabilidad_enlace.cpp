// The accounting link: its connection and the account and cost-centre code structures.
#include "core/contabilidad/contabilidad_enlace.h"

#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

#include <QFileInfo>
#include <cmath>

namespace talvero::ModContabilidad {

namespace {

// Keeps the link to the accounting database, from the text stored in
// Parametros.EMP_DBaseContableCta to an open gCnnContable, and turns the masks read there into the
// level lengths that shape account and cost-centre codes. AbreEnlaceContableSesion tests the link,
// loads both structures and copies their levels to the company's own database through gCnn. The
// lookups hand their query to EnConexionContable with a value to fall back on. The formatting and
// segment functions work from gNivelesCuenta and gNivelesCCosto, so the masks must be loaded
// before those are called.
const QString kTituloBrelith = QStringLiteral("Conexión con Brelith");

int valorPalabra(const QString& palabra)
{
    // Val reads only the leading number, so "2abc" gives 2 and a word without a number gives 0.
    // The range test comes before the conversion because an infinite or oversized double has no
    // int value; such words read as 0 too.
    const double v = rGenerales::Val(palabra);
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? int(std::nearbyint(v)) : 0;
}

const QList<int>& niveles(int tipo)
{
    // Whatever is not tipoCCosto counts as an account, here and in the three helpers below. The
    // reference is to the global list itself, so loading a mask changes what a held reference
    // shows.
    return tipo == tipoCCosto ? gNivelesCCosto : gNivelesCuenta;
}

QString tablaCodigos(int tipo)
{
    // The table name carries its own quotes because it contains blanks and is spliced into the
    // SQL; a table or column name cannot be a bound value.
    return tipo == tipoCCosto ? QStringLiteral("\"Centros de Costo\"") : QStringLiteral("CUENTAS");
}
QString columnaCodigo(int tipo)
{
    return tipo == tipoCCosto ? QStringLiteral("CCTO_CVE") : QStringLiteral("CCTAS");
}
QString idMascara(int tipo)
{
    return tipo == tipoCCosto ? QStringLiteral("RCCTO") : QStringLiteral("RCTA");
}

QString leeMascara(int tipo)
{
    // Needs gCnnContable already open. A missing row and a NULL value both come back as an empty
    // text, which the loader takes as "no mask"; a database error passes on to the caller.
    db::Recordset rs = gCnnContable.execute(
        QStringLiteral("SELECT ID, VALOR FROM \"Configuracion de Empresa\" WHERE ID = ?"), {idMascara(tipo)});
    if (rs.eof()) return {};
    const QVariant v = rs.value(QStringLiteral("VALOR"));
    return v.isNull() ? QString() : v.toString();
}

// Loads one mask into its level array; answers the levels (empty when there is no mask).
QList<int> cargaMascara(int tipo)
{
    GLOBALES::LiberaRecordset();
    QList<int> cargados;
    AbreConexionContable();
    // A missing link or a failed opening both end up here with the connection closed, and the
    // levels loaded earlier stay in force. The connection is left open on the other paths: the
    // callers close it.
    if (!gCnnContable.isOpen()) return cargados;
    try {
        cargados = NivelesDeMascara(leeMascara(tipo));
        // An empty mask replaces nothing: the global list and its count in Parametros change
        // together or not at all.
        if (!cargados.isEmpty()) {
            if (tipo == tipoCCosto) {
                gNivelesCCosto = cargados;
                Parametros.EMP_NivelesCCosto = int(cargados.size());
            } else {
                gNivelesCuenta = cargados;
                Parametros.EMP_NivelesCuenta = int(cargados.size());
            }
        }
    } catch (const std::exception& e) {
        ReportaErrorContable(e);
    }
    return cargados;
}

// Calls `procedimiento` with the level number and its characters for each level, in one
// transaction on gCnn (after `borrado` when one is given). Throws after rolling back.
void grabaNiveles(const QString& procedimiento, const QList<int>& niveles, const QString& borrado = {})
{
    // The delete and all the inserts share this transaction, so an exception before commit leaves
    // the old rows. Levels are numbered from 1: lengths {4, 3, 3} give the calls (1, 4), (2, 3)
    // and (3, 3).
    db::Transaccion transaccion(gCnn);
    if (!borrado.isEmpty()) gCnn.execute(borrado);
    for (int k = 0; k < niveles.size(); ++k)
        gCnn.callProcedure(procedimiento, {k + 1, niveles.at(k)});
    transaccion.commit();
}

// GEN_Empresa_NivelesCCosto rewritten from the cost-centre levels, the old rows' delete
// included, in one transaction: a failure leaves the levels the company had.
void grabaNivelesCCosto(const QList<int>& caracteres)
{
    try {
        grabaNiveles(QStringLiteral("GEN_ActualizaNivelesCCosto"), caracteres,
                     QStringLiteral("DELETE FROM GEN_Empresa_NivelesCCosto"));
    } catch (const std::exception& e) {
        // The error ends here, so loading a structure goes on even when its levels could not be
        // saved.
        GLOBALES::ManejaErrorADO(e);
    }
}

// The text form of a code over `profundidad` levels (see FormateaCuenta).
QString formatea(QString& codigo, const QList<int>& niv, int profundidad)
{
    // The caller's code itself is lengthened. With levels {4, 3} and depth 2, "11012" gives "1101"
    // and a short "2"; a zero is added and the pass restarts, until "1101200" reads as "1101 200".
    // Each restart adds one character to the short level, so the loop ends. A depth of 0 or an
    // empty code gives an empty text.
    for (;;) {
        QString resultado;
        int consumidos = 0;
        bool completado = false;
        for (int i = 0; i < niv.size() && consumidos < codigo.size() && i < profundidad; ++i) {
            const QString pieza = codigo.mid(consumidos, niv.at(i));
            resultado += pieza;
            if (pieza.size() < niv.at(i)) {
                // The code ends inside this level: complete it with a zero and start again.
                codigo += u'0';
                completado = true;
                break;
            }
            consumidos += niv.at(i);
            if (i + 1 < niv.size() && consumidos < codigo.size()) resultado += u' ';
        }
        if (!completado) return resultado;
    }
}

} // namespace

void ReportaErrorContable(const std::exception& e)
{
    // Only a database error carries a list of errors and a native number; the list is copied to
    // gCnnContable for code that consults the connection afterwards. Any other exception is shown
    // under the fixed number 51.
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e)) {
        gCnnContable.setErrors(dbError->errors());
        MsgBox(QStringLiteral("Error número: %1, %2").arg(dbError->nativeNumber()).arg(dbError->description()),
               vbCritical, QStringLiteral("Error de Acceso a la Base de Datos"));
        return;
    }
    MsgBox(QStringLiteral("Error número: %1, %2").arg(51).arg(QString::fromUtf8(e.what())), vbOKOnly,
           QStringLiteral("Error de ejecución del Programa"));
}

QString LlaveEnlaceContable()
{
    // EnlaceServidor enciphers with this key and ConexionDeEnlace deciphers with it, so both must
    // find the same setting for a stored link to be readable.
    return GetSetting(QLatin1String(MenuModulo::kSeccionSeguridad), QLatin1String(kLlaveEnlaceContableSetting),
                      QLatin1String(kLlaveEnlaceContableDefecto));
}

QStringList PalabrasEnlace(const QString& enlace)
{
    // Splitting an empty text would give one empty word, not none, hence this case. Empty words
    // between two blanks are kept, because the words count by position: type, file or server,
    // user, password, database.
    if (enlace.isEmpty()) return {};
    return enlace.split(u' ');
}

db::ConnectionInfo ConexionDeEnlace(const QString& enlace, int* tipo)
{
    // Every refusal here is thrown as a DbError, the one type that the functions opening the link
    // catch.
    const QStringList palabras = PalabrasEnlace(enlace);
    auto falla = [](const QString& texto) { return db::DbError(db::native::ServerUnreachable, texto); };
    if (palabras.size() < 2) throw falla(QStringLiteral("El enlace contable no tiene ruta ni servidor"));
    const QString primera = palabras.at(0).trimmed();
    // Without this test a word such as "abc" would read as 0 and be taken for a server link, since
    // only 1 selects the file form.
    if (primera.isEmpty() || !(primera.at(0).isDigit() || primera.at(0) == u'-' || primera.at(0) == u'+'))
        throw falla(QStringLiteral("El tipo del enlace contable no es un número: %1").arg(primera));
    const int valor = valorPalabra(primera);
    if (tipo) *tipo = valor;
    if (valor == 1) {
        // The file form names the database file itself.
        const QFileInfo archivo(palabras.at(1));
        db::ConnectionInfo info =
            db::ConnectionInfo::fromDataSource(archivo.absolutePath(), archivo.completeBaseName());
        // The data source is built from the folder and the name without its last suffix; this puts
        // the full file name back. For "/datos/conta.db" those are "/datos" and "conta", and the
        // path becomes "/datos/conta.db".
        info.path = archivo.absoluteFilePath();
        return info;
    }
    // A server link needs all five words. The text may end in a blank, which makes the fifth word
    // empty, so that is refused as well.
    if (palabras.size() < 5 || palabras.at(4).isEmpty())
        throw falla(QStringLiteral("El enlace contable no indica la base de datos"));
    const QString llave = LlaveEnlaceContable();
    QString usuario, clave;
    try {
        usuario = MenuModulo::DesencriptaClave(palabras.at(2), llave);
        clave = MenuModulo::DesencriptaClave(palabras.at(3), llave);
    } catch (const std::exception&) {
        // A deciphering failure of any standard exception type becomes a DbError, so that it
        // reaches the same warning as a server that does not answer.
        throw falla(QStringLiteral("Las credenciales del enlace contable no se pueden leer"));
    }
    db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(palabras.at(1), palabras.at(4), usuario, clave);
    // The link is opened and closed around every lookup: its server session is kept between them.
    info.reuseSession = true;
    return info;
}

QString EnlaceServidor(const QString& servidor, const QString& usuario, const QString& clave, const QString& baseDatos)
{
    // The words must keep the order ConexionDeEnlace reads. An empty result means the link was
    // refused; that also happens with a blank inside the server or database name, as only the
    // outer ones are trimmed.
    const QString llave = LlaveEnlaceContable();
    const QStringList palabras{QStringLiteral("2"), servidor.trimmed(), MenuModulo::EncriptaClave(usuario, llave),
                               MenuModulo::EncriptaClave(clave, llave), baseDatos.trimmed()};
    // The words are separated by blanks: a credential whose cipher text holds a blank could
    // not be read back, so it is refused here rather than stored broken.
    for (const QString& p : palabras)
        if (p.contains(u' ')) return {};
    return palabras.join(u' ');
}

void AbreExistente(db::Connection& cnn, const db::ConnectionInfo& info)
{
    // Only a file is made by opening it; a server refuses a database that is not there, with
    // the reason, and a probe first would cost a connection of its own on every opening.
    if (info.engine == db::Engine::PostgreSQL) {
        cnn.open(info);
        return;
    }
    QString detalle;
    // The probe's explanation becomes the text of the exception, so a caller handles a missing
    // file and a malformed link alike.
    if (db::probe(info, &detalle) != db::Reach::Ok) throw db::DbError(db::native::ServerUnreachable, detalle);
    cnn.open(info);
}

void AbreConexionContable()
{
    // gConexionContableOK does not mean that the connection is open: it is also true when no link
    // is defined. Callers that need the database must ask gCnnContable.isOpen(), as cargaMascara
    // does.
    if (gCnnContable.isOpen()) {
        gConexionContableOK = true;
        return;
    }
    // A text with fewer than two words names no database. It is cleared for the session and
    // treated as no link at all, without a warning.
    if (PalabrasEnlace(Parametros.EMP_DBaseContableCta).size() < 2) {
        Parametros.EMP_DBaseContableCta.clear();
        gConexionContableOK = true;
        return;
    }
    try {
        int tipo = 0;
        // The link is parsed before any global changes, so a malformed one leaves
        // gTipoBaseContable as it was.
        const db::ConnectionInfo info = ConexionDeEnlace(Parametros.EMP_DBaseContableCta, &tipo);
        gTipoBaseContable = tipo;
        gConexionContablePermanente = false;
        AbreExistente(gCnnContable, info);
        gConexionContableOK = true;
    } catch (const db::DbError& e) {
        gCnnContable.setErrors(e.errors());
        gConexionContableOK = false;
        MsgBox(QStringLiteral("La conexión con Brelith no esta bien configuarada, Favor de configurarla en el menú "
                              "/Datos generales/Empresa\n\nNo habrá conexión con Brelith hasta que se configure "
                              "correctamente,\nEl sistema no funcionara correctamente sin acceso a Brelith"),
               vbInformation, kTituloBrelith);
    }
}

QString MensajeSinEnlace(FormaSinEnlace forma)
{
    // The two forms differ only in blanks: one before the line break and one after the hyphen.
    const bool segunda = forma == FormaSinEnlace::Segunda;
    return QStringLiteral("No se ha definido la base de datos de Brelith") +
           (segunda ? QStringLiteral(" \n") : QStringLiteral("\n")) +
           QStringLiteral("o se perdio la conexión, favor de verificar los datos en: Datos Generales") +
           (segunda ? QStringLiteral(" - Empresa") : QStringLiteral(" -Empresa"));
}

QString TituloEnlace()
{
    return kTituloBrelith;
}

void CierraConexionContable()
{
    // An open transaction holds back the close, so a lookup made in the middle of one does not end
    // its caller's work.
    if (!gConexionContablePermanente && gCnnContable.isOpen() && gCnnContable.transactionLevel() == 0)
        gCnnContable.close();
}

int TipoBaseContable()
{
    // Answers from the link's text alone, without opening anything; a number other than 1 or 2
    // reads as 0.
    const QStringList palabras = PalabrasEnlace(Parametros.EMP_DBaseContableCta);
    const int valor = palabras.isEmpty() ? 0 : valorPalabra(palabras.at(0));
    return valor == 1 || valor == 2 ? valor : 0;
}

QList<int> NivelesDeMascara(const QString& mascara)
{
    QList<int> niv;
    // The added blank closes the last level, so the search always finds one. "XXXX XXX XXX" has
    // blanks at 4, 8 and, added, 12, which gives {4, 3, 3}. Only the lengths count, not the
    // characters; an empty mask gives an empty list.
    const QString conBlanco = mascara + u' ';
    qsizetype posicion = 0;
    while (posicion < mascara.size()) {
        const qsizetype blanco = conBlanco.indexOf(u' ', posicion);
        niv.append(int(blanco - posicion));
        posicion = blanco + 1;
    }
    return niv;
}

void CargaEstructuraCuenta()
{
    cargaMascara(tipoCuenta);
    CierraConexionContable();
    GLOBALES::LiberaRecordset();
}

void CargaEstructuraCCosto()
{
    const QList<int> cargados = cargaMascara(tipoCCosto);
    // With nothing loaded the saved rows are left alone, and LeeNivelesCCosto below then reads the
    // levels of the last successful save. When there are new levels they must be written before
    // that reading.
    if (!cargados.isEmpty()) grabaNivelesCCosto(cargados);
    CierraConexionContable();
    LeeNivelesCCosto();
    GLOBALES::LiberaRecordset();
}

void LeeNivelesCCosto()
{
    // Level n goes to position n - 1. Rows for levels outside 1 to 4 are ignored, and a level
    // without a row keeps the value it had.
    int* destinos[] = {&gCaracteresNivelCCosto1, &gCaracteresNivelCCosto2, &gCaracteresNivelCCosto3,
                       &gCaracteresNivelCCosto4};
    try {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT * FROM GEN_Empresa_NivelesCCosto"));
        for (; !rs.eof(); rs.moveNext()) {
            const int nivel = MenuModulo::NzEntero(rs.value(QStringLiteral("EMP_NivelCCosto")));
            if (nivel >= 1 && nivel <= 4)
                *destinos[nivel - 1] = MenuModulo::NzEntero(rs.value(QStringLiteral("EMP_NumCaracteresCCosto")));
        }
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

QString MascaraContable(int tipo)
{
    if (Parametros.EMP_DBaseContableCta.isEmpty()) return {};
    // The mask is trimmed here for its readers, while cargaMascara measures it as stored.
    return EnConexionContable<QString>([&] { return leeMascara(tipo).trimmed(); }, QString());
}

int NivelMaximo(const QString& codigo, int tipo)
{
    if (codigo.trimmed().isEmpty() || niveles(tipo).isEmpty()) return 0;
    // The depth sought is that of the deepest code sharing the first level, not of this code
    // alone. With levels {4, 3, 3}, "1101002" searches everything under "1101". A code shorter
    // than the first level is compared over its own length, which is why the size of the prefix
    // goes into the SQL.
    const QString prefijo = codigo.left(niveles(tipo).at(0));
    const QString sql = QStringLiteral("SELECT MAX(NIVEL) AS MaxNivel FROM %1 WHERE SUBSTR(%2, 1, %3) = ?")
                            .arg(tablaCodigos(tipo), columnaCodigo(tipo))
                            .arg(prefijo.size());
    return EnConexionContable<int>(
        [&] {
            db::Recordset rs = gCnnContable.execute(sql, {prefijo});
            // MAX over no rows still returns one row, holding NULL; NzEntero turns that into 0.
            return rs.eof() ? 0 : MenuModulo::NzEntero(rs.value(QStringLiteral("MaxNivel")), 0);
        },
        0);
}

bool EsUltimoNivel(const QString& codigo, int tipo)
{
    const QString sql = QStringLiteral("SELECT NIVELA AS UltimoNivel FROM %1 WHERE %2 = ?")
                            .arg(tablaCodigos(tipo), columnaCodigo(tipo));
    return EnConexionContable<bool>(
        [&] {
            db::Recordset rs = gCnnContable.execute(sql, {codigo.trimmed()});
            // A code that does not exist answers false, the same as one that has further levels
            // below it.
            return !rs.eof() && MenuModulo::NzBooleano(rs.value(QStringLiteral("UltimoNivel")));
        },
        false);
}

bool CuentaUsaCCostoEnConexion(const QString& cuenta)
{
    // Runs on gCnnContable as it stands, so the caller must have it open and handle its
    // exceptions; CuentaUsaCCosto is the form that takes care of the connection. Only the exact
    // text "S" answers true.
    db::Recordset rs =
        gCnnContable.execute(QStringLiteral("SELECT CCCTO FROM CUENTAS WHERE CCTAS = ?"), {cuenta.trimmed()});
    return !rs.eof() && MenuModulo::NzTexto(rs.value(QStringLiteral("CCCTO"))) == QLatin1String("S");
}

bool CuentaUsaCCosto(const QString& cuenta)
{
    return EnConexionContable<bool>([&] { return CuentaUsaCCostoEnConexion(cuenta); }, false);
}

QString FormateaCuenta(QString& codigo)
{
    // The depth comes from the accounting database: when NivelMaximo gives 0, because the code is
    // blank, no levels are loaded or no account matches, the result is an empty text.
    return formatea(codigo, gNivelesCuenta, NivelMaximo(codigo.trimmed(), tipoCuenta));
}

QString FormateaCCosto(QString& codigo)
{
    return formatea(codigo, gNivelesCCosto, NivelMaximo(codigo, tipoCCosto));
}

bool EsCuentaAcoplada(const QString& cuenta)
{
    try {
        // Asked of the company's database through gCnn, so it does not depend on the accounting
        // link.
        db::Recordset rs = gCnn.callProcedure(QStringLiteral("GEN_CuentaAcoplada"), {cuenta});
        return !rs.eof() && MenuModulo::NzBooleano(rs.value(QStringLiteral("EsCuentaAcoplada")));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    return false;
}

QString FormateaCCostoSubLinea(const QString& cuenta, QString& codigo, int subLinea)
{
    // Uses every level of the mask instead of asking NivelMaximo, so no accounting lookup is made
    // and short codes are filled with zeros to the level they end in.
    QString resultado = formatea(codigo, gNivelesCCosto, int(gNivelesCCosto.size()));
    if (!Parametros.EMP_CombinaCCostoSLI || subLinea <= 0) return resultado;
    bool acopladaConCCosto = false;
    try {
        // The presence of a row is the whole answer; its columns are not read. After an error the
        // flag stays false and the code goes out without its sub-line.
        acopladaConCCosto = !gCnn.callProcedure(QStringLiteral("GEN_CuentaAcopladaConCCosto"), {cuenta}).eof();
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    if (acopladaConCCosto && EsCuentaAcoplada(cuenta)) resultado += u' ' + QString::number(subLinea);
    return resultado;
}

int PosicionSegmento(const QString& /*codigo*/, int n, int tipo)
{
    const QList<int>& niv = niveles(tipo);
    if (n < 1 || n > niv.size()) return 0;
    // Positions count from 1 in the formatted text, where one blank follows each level. With
    // levels {4, 3, 3} the third segment starts at 1 + 5 + 4 = 10. A result of 0 means there is no
    // such segment.
    int posicion = 1;
    for (int i = 0; i < n - 1; ++i)
        posicion += niv.at(i) + 1;
    return posicion;
}

QString ObtieneSegmento(const QString& codigo, int n, int tipo)
{
    const int posicion = PosicionSegmento(codigo, n, tipo);
    if (posicion == 0) return {};
    // The code must already be in its formatted form. From "1101 002 015" the third segment is
    // taken at index 9 with length 3, "015".
    return codigo.mid(posicion - 1, niveles(tipo).at(n - 1));
}

namespace {

// The link's place for the warning: the kind, the file or server and, for a server, the
// database; never the credentials' words (secrets even enciphered).
QString lugarDelEnlace(const QString& enlace)
{
    const QStringList palabras = PalabrasEnlace(enlace.trimmed());
    QStringList visibles = palabras.mid(0, 2);
    if (palabras.size() > 4) visibles << palabras.at(4);
    return visibles.join(u' ');
}

void grabaNivelesCuenta()
{
    try {
        grabaNiveles(QStringLiteral("GEN_ActualizaNivelesCuenta"), gNivelesCuenta,
                     QStringLiteral("DELETE FROM GEN_Empresa_NivelesCuenta"));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
}

// Opens gCnnContable for the session's link.
void abreEnlaceSesion()
{
    AbreExistente(gCnnContable, ConexionDeEnlace(Parametros.EMP_DBaseContableCta));
}

} // namespace

EnlaceSesion AbreEnlaceContableSesion()
{
    // Lowered first, so that every early return leaves the accounting database marked as
    // unavailable.
    gBaseContableDisponible = false;
    if (!Parametros.EMP_EnlaceContable) return EnlaceSesion::SinEnlace;
    // Any earlier connection is dropped so that the session's link is really tried, and errors
    // from before are not mistaken for its own.
    gCnnContable.close();
    gCnnContable.clearErrors();
    if (PalabrasEnlace(Parametros.EMP_DBaseContableCta).size() < 2) {
        Parametros.EMP_DBaseContableCta.clear();
        CierraConexionContable();
        return EnlaceSesion::SinEnlace;
    }
    try {
        abreEnlaceSesion();
    } catch (const db::DbError& e) {
        gCnnContable.setErrors(e.errors());
        MsgBox(QStringLiteral("La BASE DE DATOS de Brelith que debe de estar ubicada en \r\n") +
                   lugarDelEnlace(Parametros.EMP_DBaseContableCta) +
                   QStringLiteral("\r\n NO SE ENCUENTRA, La RUTA de la base de datos ES INCORRECTA, el EQUIPO donde "
                                  "está instalada está APAGADO o no hay conexión a la RED. \r\n\r\n** NO HABRÁ "
                                  "ENLACE A Brelith **"),
               vbExclamation, QStringLiteral("NO HAY ACCESO A LA BASE DE DATOS DE Brelith"));
        Parametros.EMP_EnlaceContable = false;
        // With the link cleared in memory, later calls to AbreConexionContable find no link and
        // return without repeating the warning.
        Parametros.EMP_DBaseContableCta.clear();
        return EnlaceSesion::NoDisponible;
    }
    CargaEstructuraCCosto();
    CargaEstructuraCuenta();
    // Each loader ends by calling CierraConexionContable, so the connection is asked for again
    // before the database is declared available.
    AbreConexionContable();
    if (gCnnContable.isOpen()) {
        gBaseContableDisponible = true;
        // A structure that could not be loaded leaves its previous count of levels in place.
        if (!gNivelesCuenta.isEmpty()) gNumNivelesCuenta = int(gNivelesCuenta.size());
        if (!gNivelesCCosto.isEmpty()) gNumNivelesCCosto = int(gNivelesCCosto.size());
        // A list of one level or none does not replace the account levels already saved.
        if (gNivelesCuenta.size() > 1) grabaNivelesCuenta();
    }
    CierraConexionContable();
    return gBaseContableDisponible ? EnlaceSesion::Disponible : EnlaceSesion::NoDisponible;
}

} // namespace talvero::ModContabilidad
