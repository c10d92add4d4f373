// The companies file: reading, rewriting (after a backup copy) and deleting a company.
#include "core/sesion/empresas.h"

#include "core/platform/cp1252.h"
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace talvero {

db::ConnectionInfo CEmpresa::conexion() const
{
    if (conexion_) return *conexion_;
    return db::ConnectionInfo::fromDataSource(DataSource, NombreBD, Usuario, Contrasena);
}

EmpresaPtr CollEmpresas::Add(const QString& Nombre, const QString& NombreCorto, const QString& DataSource,
                             const QString& NombreBD, qint16 Clave, const QString& Imagen, const QString& Usuario,
                             const QString& Contrasena, const QString& sKey)
{
    if (!sKey.isEmpty() && Item(sKey)) return nullptr;
    auto e = std::make_shared<CEmpresa>();
    e->Nombre = Nombre;
    e->NombreCorto = NombreCorto;
    e->DataSource = DataSource;
    e->NombreBD = NombreBD;
    e->Clave = Clave;
    e->ImageFile = Imagen;
    e->Usuario = Usuario;
    e->Contrasena = Contrasena;
    items_.append({sKey, e, {}});
    return e;
}

int CollEmpresas::Count() const
{
    return int(std::count_if(items_.cbegin(), items_.cend(), [](const Entry& e) { return bool(e.empresa); }));
}

namespace {

// The position in `items` of the index-th company (from 1), or -1.
template <typename Items> qsizetype posicionDe(const Items& items, int index)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).empresa && --index == 0) return i;
    return -1;
}

} // namespace

EmpresaPtr CollEmpresas::Item(int index) const
{
    const qsizetype i = index < 1 ? -1 : posicionDe(items_, index);
    return i < 0 ? nullptr : items_.at(i).empresa;
}

EmpresaPtr CollEmpresas::Item(const QString& key) const
{
    for (const Entry& e : items_)
        if (e.empresa && !e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) return e.empresa;
    return nullptr;
}

bool CollEmpresas::Remove(int index)
{
    const qsizetype i = index < 1 ? -1 : posicionDe(items_, index);
    if (i < 0) return false;
    items_.removeAt(i);
    return true;
}

bool CollEmpresas::Remove(const QString& key)
{
    for (qsizetype i = 0; i < items_.size(); ++i) {
        const Entry& e = items_.at(i);
        if (e.empresa && !e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) {
            items_.removeAt(i);
            return true;
        }
    }
    return false;
}

QList<EmpresaPtr> CollEmpresas::lista() const
{
    QList<EmpresaPtr> out;
    out.reserve(items_.size());
    for (const Entry& e : items_)
        if (e.empresa) out.append(e.empresa);
    return out;
}

void CollEmpresas::AgregaLineaConservada(const QString& linea)
{
    items_.append({QString(), nullptr, linea});
}

QList<CollEmpresas::Renglon> CollEmpresas::renglones() const
{
    QList<Renglon> out;
    out.reserve(items_.size());
    for (const Entry& e : items_)
        out.append({e.empresa, e.linea});
    return out;
}

namespace ModInicioSesion {

namespace {

const QString kLlave = QLatin1String(kLlaveArchivoEmpresas);

// A field without the blanks (U+0020) around it; a tab or any other character stays.
QString sinBlancos(const QString& campo)
{
    qsizetype inicio = 0, fin = campo.size();
    while (inicio < fin && campo.at(inicio) == u' ')
        ++inicio;
    while (fin > inicio && campo.at(fin - 1) == u' ')
        --fin;
    return campo.mid(inicio, fin - inicio);
}

// The file cannot be read whole: say so; the list is marked so that nothing is written over it.
void reportaLecturaIncompleta(const QString& ruta, const QString& detalle)
{
    gEmpresas.marcaLecturaIncompleta();
    MsgBox(QStringLiteral("No se pudo leer completo el archivo ") + QFileInfo(ruta).fileName() + QStringLiteral(" (") +
               detalle + QStringLiteral("). La lista de empresas no se grabará mientras no se pueda leer."),
           vbExclamation, QStringLiteral("Archivo de empresas"));
}

// The key field: the value of "0" followed by the field, blanks ignored (so "-5" reads 0, as
// the original's reading does); nullopt beyond the 16-bit range.
std::optional<qint16> leeClave(const QString& campo)
{
    const double v = rGenerales::Val(QString(u'0' + campo));
    const double redondeado = std::nearbyint(v); // halves to even, as the original's integers do
    if (!std::isfinite(redondeado) || redondeado < -32768 || redondeado > 32767) return std::nullopt;
    return qint16(redondeado);
}

bool copiaRespaldo(const QString& ruta)
{
    const QString respaldo = QFileInfo(ruta).absoluteDir().filePath(QLatin1String(kRespaldoEmpresas));
    if (QFile::exists(respaldo) && !QFile::remove(respaldo)) return false;
    return QFile::copy(ruta, respaldo);
}

// A line whose fields hold a ";" or a line break (typed, or produced by the cipher) could not
// be read back: such a list is not written at all. The kept lines go back as they stood; a
// list read in part is never written.
bool escribeEmpresas(const QString& ruta)
{
    if (gEmpresas.lecturaIncompleta()) return false;
    QByteArray contenido;
    for (const CollEmpresas::Renglon& r : gEmpresas.renglones()) {
        const QString linea = r.empresa ? LineaEmpresa(*r.empresa) : r.linea;
        if (r.empresa && (linea.count(u';') != 8 || linea.contains(u'\r') || linea.contains(u'\n'))) return false;
        contenido += cp1252::encode(linea + QStringLiteral("\r\n"));
    }
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    archivo.write(contenido);
    return archivo.commit();
}

} // namespace

QString LineaEmpresa(const CEmpresa& e)
{
    const QStringList campos{e.Nombre,
                             e.NombreCorto,
                             e.DataSource,
                             e.NombreBD,
                             QString::number(e.Clave),
                             e.ImageFile,
                             MenuModulo::EncriptaClave(e.Usuario, kLlave),
                             MenuModulo::EncriptaClave(e.Contrasena, kLlave)};
    return campos.join(u';') + u';';
}

LecturaLinea LeeLineaEmpresa(const QString& linea)
{
    LecturaLinea r;
    if (!linea.contains(u';')) {
        r.vacia = true;
        return r;
    }
    // Fields 1 to 5 each end at a ";"; 6 to 8 at a ";" or at the end of the line.
    QStringList partes = linea.split(u';');
    if (partes.size() < 6) return r; // fewer than five ";"-terminated fields
    while (partes.size() < 9)
        partes.append(QString());
    const std::optional<qint16> clave = leeClave(QString(partes.at(4)).remove(u' '));
    if (!clave) return r;
    CEmpresa& e = r.empresa;
    e.Nombre = sinBlancos(partes.at(0));
    e.NombreCorto = sinBlancos(partes.at(1));
    e.DataSource = sinBlancos(partes.at(2));
    e.NombreBD = sinBlancos(partes.at(3));
    e.Clave = *clave;
    e.ImageFile = sinBlancos(partes.at(5));
    if (e.ImageFile.isEmpty()) e.ImageFile = QStringLiteral("default");
    try {
        const QString usuario = sinBlancos(partes.at(6));
        e.Usuario = usuario.isEmpty() ? QStringLiteral("SA") : MenuModulo::DesencriptaClave(usuario, kLlave);
        e.Contrasena = MenuModulo::DesencriptaClave(sinBlancos(partes.at(7)), kLlave);
    } catch (const std::exception&) {
        return r; // a one-character scrambled field cannot be read
    }
    r.valida = true;
    return r;
}

QList<int> LeeEmpresas(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.exists()) return {};
    if (!archivo.open(QIODevice::ReadOnly)) {
        reportaLecturaIncompleta(ruta, archivo.errorString());
        return {};
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        reportaLecturaIncompleta(ruta, archivo.errorString());
        return {};
    }
    QStringList lineas = cp1252::decode(bytes).split(u'\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast(); // after the last CR LF
    QList<int> noLeidas;
    QStringList detalle;
    for (int numero = 1; numero <= lineas.size(); ++numero) {
        QString linea = lineas.at(numero - 1);
        if (linea.endsWith(u'\r')) linea.chop(1);
        const LecturaLinea l = LeeLineaEmpresa(linea);
        const CEmpresa& e = l.empresa;
        // Lines without a company (comments) stay too: a rewrite loses nothing of the file.
        if (l.vacia || !l.valida ||
            !gEmpresas.Add(e.Nombre, e.NombreCorto, e.DataSource, e.NombreBD, e.Clave, e.ImageFile, e.Usuario,
                           e.Contrasena, e.NombreCorto)) {
            gEmpresas.AgregaLineaConservada(linea);
            if (l.vacia) continue;
            noLeidas << numero;
            // The name only: the other fields may hold the database credentials.
            detalle << QStringLiteral("Línea %1: %2%3")
                           .arg(numero)
                           .arg(sinBlancos(linea.section(u';', 0, 0)))
                           .arg(l.valida ? QStringLiteral(" (nombre corto repetido)") : QString());
        }
    }
    if (!noLeidas.isEmpty())
        MsgBox(QStringLiteral("El archivo ") + QFileInfo(ruta).fileName() +
                   QStringLiteral(" tiene líneas que no se pudieron leer; se conservan en el archivo tal como "
                                  "están:\r\n") +
                   detalle.join(QStringLiteral("\r\n")),
               vbExclamation, QStringLiteral("Archivo de empresas"));
    return noLeidas;
}

bool SeleccionaEmpresa(const QString& nombreCorto)
{
    EmpresaPtr e = gEmpresas.Item(nombreCorto);
    gEmpresa = e ? e : std::make_shared<CEmpresa>();
    return bool(e);
}

bool GrabaEmpresas(const QString& ruta)
{
    if (gEmpresas.lecturaIncompleta()) return false;
    if (QFile::exists(ruta) && !copiaRespaldo(ruta)) return false;
    return escribeEmpresas(ruta);
}

bool EliminaEmpresa(const QString& ruta, const QString& textoElemento)
{
    const int estilo = vbYesNo + vbExclamation + vbDefaultButton2;
    if (MsgBox(QStringLiteral("Desea eliminar: ") + textoElemento + u'?', estilo, QStringLiteral("Eliminar empresa")) ==
        vbNo)
        return false;
    if (MsgBox(QStringLiteral("Realmente desea eliminar la empresa del menú ?"), estilo,
               QStringLiteral("Eliminar Empresa")) == vbNo)
        return false;
    // The old list stays in MNUResp.mnu; the new one replaces the file in one step, so a
    // failure never leaves the workstation without its list.
    if (gEmpresas.lecturaIncompleta() || !QFile::exists(ruta) || !copiaRespaldo(ruta)) {
        MsgBox(QStringLiteral("No se puede Eliminar la Empresa. Contacte a su proveedor"), vbInformation,
               QStringLiteral("Eliminar Empresa."));
        return false;
    }
    const CollEmpresas antes = gEmpresas;
    gEmpresas.Remove(gEmpresa->NombreCorto);
    if (!escribeEmpresas(ruta)) {
        gEmpresas = antes;
        MsgBox(QStringLiteral("No se puede Eliminar la Empresa. Contacte a su proveedor"), vbInformation,
               QStringLiteral("Eliminar Empresa."));
        return false;
    }
    gEmpresa = std::make_shared<CEmpresa>();
    return true;
}

} // namespace ModInicioSesion

} // namespace talvero
