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
#include <cmath>

namespace talvero {

db::ConnectionInfo CEmpresa::conexion() const
{
    if (conexion_) return *conexion_;
    return db::ConnectionInfo::fromDataSource(DataSource, NombreBD, Usuario, Contrasena);
}

EmpresaPtr CollEmpresas::Add(const QString& Nombre, const QString& NombreCorto, const QString& DataSource,
                             const QString& NombreBD, qint16 Clave, const QString& Imagen,
                             const QString& Usuario, const QString& Contrasena, const QString& sKey)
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
    items_.append({sKey, e});
    return e;
}

EmpresaPtr CollEmpresas::Item(int index) const
{
    if (index < 1 || index > items_.size()) return nullptr;
    return items_.at(index - 1).empresa;
}

EmpresaPtr CollEmpresas::Item(const QString& key) const
{
    for (const Entry& e : items_)
        if (!e.key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0) return e.empresa;
    return nullptr;
}

bool CollEmpresas::Remove(int index)
{
    if (index < 1 || index > items_.size()) return false;
    items_.removeAt(index - 1);
    return true;
}

bool CollEmpresas::Remove(const QString& key)
{
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (!items_.at(i).key.isEmpty() && items_.at(i).key.compare(key, Qt::CaseInsensitive) == 0) {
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
        out.append(e.empresa);
    return out;
}

namespace ModInicioSesion {

namespace {

const QString kLlave = QLatin1String(kLlaveArchivoEmpresas);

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
// be read back: such a list is not written at all.
bool escribeEmpresas(const QString& ruta)
{
    QByteArray contenido;
    for (const EmpresaPtr& e : gEmpresas.lista()) {
        const QString linea = LineaEmpresa(*e);
        if (linea.count(u';') != 8 || linea.contains(u'\r') || linea.contains(u'\n')) return false;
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
    e.Nombre = partes.at(0).trimmed();
    e.NombreCorto = partes.at(1).trimmed();
    e.DataSource = partes.at(2).trimmed();
    e.NombreBD = partes.at(3).trimmed();
    e.Clave = *clave;
    e.ImageFile = partes.at(5).trimmed();
    if (e.ImageFile.isEmpty()) e.ImageFile = QStringLiteral("default");
    try {
        const QString usuario = partes.at(6).trimmed();
        e.Usuario = usuario.isEmpty() ? QStringLiteral("SA") : MenuModulo::DesencriptaClave(usuario, kLlave);
        e.Contrasena = MenuModulo::DesencriptaClave(partes.at(7).trimmed(), kLlave);
    } catch (const std::exception&) {
        return r; // a one-character scrambled field cannot be read
    }
    r.valida = true;
    return r;
}

void LeeEmpresas(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return;
    const QString texto = cp1252::decode(archivo.readAll());
    for (QString linea : texto.split(u'\n')) {
        if (linea.endsWith(u'\r')) linea.chop(1);
        const LecturaLinea l = LeeLineaEmpresa(linea);
        if (l.vacia) continue;
        if (!l.valida) return;
        const CEmpresa& e = l.empresa;
        gEmpresas.Add(e.Nombre, e.NombreCorto, e.DataSource, e.NombreBD, e.Clave, e.ImageFile, e.Usuario,
                      e.Contrasena, e.NombreCorto);
    }
}

bool SeleccionaEmpresa(const QString& nombreCorto)
{
    EmpresaPtr e = gEmpresas.Item(nombreCorto);
    gEmpresa = e ? e : std::make_shared<CEmpresa>();
    return bool(e);
}

bool GrabaEmpresas(const QString& ruta)
{
    if (QFile::exists(ruta) && !copiaRespaldo(ruta)) return false;
    return escribeEmpresas(ruta);
}

bool EliminaEmpresa(const QString& ruta, const QString& textoElemento)
{
    const int estilo = vbYesNo + vbExclamation + vbDefaultButton2;
    if (MsgBox(QStringLiteral("Desea eliminar: ") + textoElemento + u'?', estilo,
               QStringLiteral("Eliminar empresa")) == vbNo)
        return false;
    if (MsgBox(QStringLiteral("Realmente desea eliminar la empresa del menú ?"), estilo,
               QStringLiteral("Eliminar Empresa")) == vbNo)
        return false;
    // The old list stays in MNUResp.mnu; the new one replaces the file in one step, so a
    // failure never leaves the workstation without its list.
    if (!QFile::exists(ruta) || !copiaRespaldo(ruta)) {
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
