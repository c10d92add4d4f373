// The document engine's schema side (the catalogue, the fields, the save statements) and its
// rows in memory. Loading is in ccuerpodetalle_carga.cpp, saving in ccuerpodetalle_guarda.cpp.
#include "core/documento/ccuerpodetalle.h"

#include "core/documento/ccuerpodetalle_valores.h"
#include "core/db/dberror.h"
#include "core/servicios/globales_errores.h"

namespace talvero {
namespace {

QString minusculas(const QString& nombre)
{
    return nombre.trimmed().toLower();
}

// Whether `texto` is a whole number: an optional minus sign and one digit or more. Read by hand:
// every field a window sets on a line looks its row up through its key, so this runs thousands
// of times in a long document's save.
bool esNumeroDeClave(QStringView texto)
{
    if (texto.startsWith(u'-')) texto = texto.mid(1);
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A key of plain ASCII letters and digits (what windows write: "Row12", "ROW3") in lower case,
// made at once; nullopt for any other text, which goes through trimming and Unicode folding.
std::optional<QString> minusculasAscii(const QString& clave)
{
    const qsizetype n = clave.size();
    if (n == 0) return std::nullopt;
    const char16_t* u = reinterpret_cast<const char16_t*>(clave.constData());
    bool mayuscula = false;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = u[k];
        if (c >= u'A' && c <= u'Z')
            mayuscula = true;
        else if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return std::nullopt;
    }
    if (!mayuscula) return clave;
    QString k(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(k.data());
    for (qsizetype i = 0; i < n; ++i)
        out[i] = u[i] >= u'A' && u[i] <= u'Z' ? char16_t(u[i] + (u'a' - u'A')) : u[i];
    return k;
}

// Row keys compare without regard to case; "3Row" (the number first, as some windows write
// it) names the same row as "ROW3".
QString normalizaClave(const QString& clave)
{
    // Keys are folded for every row added or looked up: the common form skips the general path.
    const std::optional<QString> ascii = minusculasAscii(clave);
    const QString k = ascii ? *ascii : minusculas(clave);
    if (k.endsWith(QLatin1String("row")) && esNumeroDeClave(QStringView(k).chopped(3)))
        return QStringLiteral("row") + k.chopped(3);
    return k;
}

// The number of a key "Row<n>" (any case); nullopt for any other key.
std::optional<int> numeroDeClave(const QString& clave)
{
    const QString k = normalizaClave(clave);
    if (!k.startsWith(QLatin1String("row")) || !esNumeroDeClave(QStringView(k).mid(3))) return std::nullopt;
    return QStringView(k).mid(3).toInt();
}

[[noreturn]] void faltaTabla(db::Connection& cnn, const QString& tabla)
{
    // The server's own number for an unknown object, kept in the connection like any other
    // error of a statement so the handler reports it.
    const QList<db::ErrorInfo> errores{
        {208, QStringLiteral("El nombre de objeto '%1' no es válido.").arg(tabla), QString()}};
    cnn.setErrors(errores);
    throw db::DbError(errores);
}

} // namespace

// ---- Collections ----------------------------------------------------------------------------

cCampo* cCuerpoDetalle::Campos::busca(const QString& nombre) const
{
    // A window names a field as the schema spells it nearly always: found so without folding.
    if (const auto exacto = exactos.constFind(nombre); exacto != exactos.constEnd()) return lista[size_t(*exacto)];
    const auto it = indice.constFind(minusculas(nombre));
    return it == indice.constEnd() ? nullptr : lista[size_t(*it)];
}

cCampo* cCuerpoDetalle::Campos::buscaEn(qsizetype posicion, const QString& nombre) const
{
    if (posicion >= 0 && size_t(posicion) < lista.size()) {
        // A line's field names share the schema's texts: the same text is the same name at once.
        const QString& aqui = lista[size_t(posicion)]->Nombre;
        if (aqui.isSharedWith(nombre) || aqui == nombre) return lista[size_t(posicion)];
    }
    return busca(nombre);
}

qsizetype cCuerpoDetalle::Campos::posicion(const QString& nombre) const
{
    if (const auto exacto = exactos.constFind(nombre); exacto != exactos.constEnd()) return *exacto;
    const auto it = indice.constFind(minusculas(nombre));
    return it == indice.constEnd() ? -1 : *it;
}

void cCuerpoDetalle::Campos::agrega(std::unique_ptr<cCampo> campo)
{
    indice.insert(minusculas(campo->Nombre), int(lista.size()));
    exactos.insert(campo->Nombre, int(lista.size()));
    lista.push_back(campo.get());
    propios.push_back(std::move(campo));
}

// ---- Life ----------------------------------------------------------------------------------

cCuerpoDetalle::cCuerpoDetalle(QObject* parent) : QObject(parent), campoInexistente_(std::make_unique<cCampo>())
{
    TextoFolioCambiado = [](qlonglong anterior, qlonglong nuevo) {
        return QStringLiteral("Este Documento se registrará con el folio [ %1 ] debido a que el folio Anterior [ %2 ] "
                              "ya fue utilizado por otro usuario")
            .arg(nuevo)
            .arg(anterior);
    };
}

cCuerpoDetalle::~cCuerpoDetalle() = default;

// ---- Schema ----------------------------------------------------------------------------------

void cCuerpoDetalle::INICIALIZA(db::Connection& conexion)
{
    cnn_ = &conexion;
    documento::conReintentos([this] { leeEsquema(); });
}

bool cCuerpoDetalle::esLlaveCuerpo(const QString& columna) const
{
    return llaveCuerpo_.contains(columna, Qt::CaseInsensitive);
}

void cCuerpoDetalle::leeEsquema()
{
    if (!cnn_->tableExists(TablaCuerpo)) faltaTabla(*cnn_, TablaCuerpo);
    if (!cnn_->tableExists(TablaDetalle)) faltaTabla(*cnn_, TablaDetalle);
    const QList<db::ColumnInfo> columnasCuerpo = cnn_->columns(TablaCuerpo);
    const QList<db::ColumnInfo> columnasDetalle = cnn_->columns(TablaDetalle);
    const QStringList llavePrimaria = cnn_->primaryKey(TablaCuerpo);

    columnasCuerpo_ = columnasCuerpo;
    columnasDetalle_ = columnasDetalle;
    llaveCuerpo_.clear();
    // A table without a primary key makes every column a key column.
    for (const db::ColumnInfo& c : columnasCuerpo_)
        if (llavePrimaria.isEmpty() || llavePrimaria.contains(c.name, Qt::CaseInsensitive)) llaveCuerpo_ << c.name;
    llaveEnDetalle_.clear();
    origenLlaveEnDetalle_.clear();
    for (const QString& llave : llaveCuerpo_) {
        QString enDetalle = llave;
        for (auto it = ColumnasLlaveEnDetalle.cbegin(); it != ColumnasLlaveEnDetalle.cend(); ++it)
            if (it.key().compare(llave, Qt::CaseInsensitive) == 0) enDetalle = it.value();
        for (const db::ColumnInfo& c : columnasDetalle_)
            if (c.name.compare(enDetalle, Qt::CaseInsensitive) == 0) {
                llaveEnDetalle_ << c.name;
                origenLlaveEnDetalle_ << llave;
            }
    }

    // The header: its fields and its UPDATE and INSERT, one parameter per column in column
    // order, then (UPDATE) one per key column. The shape of the text is the original's.
    cuerpo_ = Campos();
    QStringList asignaciones, llaves, columnas, marcas;
    for (const db::ColumnInfo& c : columnasCuerpo_) {
        auto campo = std::make_unique<cCampo>();
        campo->Nombre = c.name;
        campo->tipo = documento::tipoDeColumna(c.type);
        if (esLlaveCuerpo(c.name)) llaves << c.name + QStringLiteral(" = ? ");
        asignaciones << c.name + QStringLiteral(" = ? ");
        columnas << c.name;
        marcas << QStringLiteral("?");
        cuerpo_.agrega(std::move(campo));
    }
    sqlActualiza_ = QStringLiteral("UPDATE ") + TablaCuerpo + QStringLiteral(" SET ") +
                    asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                    llaves.join(QStringLiteral(" AND "));
    sqlInsertaCuerpo_ = QStringLiteral("INSERT INTO ") + TablaCuerpo + QStringLiteral(" (") +
                        columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marcas.join(QStringLiteral(", ")) + QStringLiteral(")");

    // The lines: the row template and the line INSERT.
    plantilla_ = Campos();
    libres_.clear(); // rows of the former template
    columnas.clear();
    marcas.clear();
    for (const db::ColumnInfo& c : columnasDetalle_) {
        auto campo = std::make_unique<cCampo>();
        campo->Nombre = c.name;
        campo->tipo = documento::tipoDeColumna(c.type);
        if (!relacionDetalle_.campoClave.isEmpty() &&
            c.name.compare(relacionDetalle_.campoClave, Qt::CaseInsensitive) == 0) {
            campo->FK = true;
            campo->TablaRef = relacionDetalle_.tabla;
        }
        columnas << c.name;
        marcas << QStringLiteral("?");
        plantilla_.agrega(std::move(campo));
    }
    pasos_.clear();
    paso_ = 0;
    renglonDePasos_ = nullptr;
    posicionRelacion_ = -2;
    ++generacionPlantilla_;
    marcasDetalle_ = QStringLiteral("(") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    sqlInsertaDetalle_ = QStringLiteral("INSERT INTO ") + TablaDetalle + QStringLiteral(" (") +
                         columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + marcasDetalle_;
    insertaDetalleFilas_.clear();
}

QString cCuerpoDetalle::SentenciaActualizaCuerpo() const
{
    return sqlActualiza_;
}
QString cCuerpoDetalle::SentenciaInsertaCuerpo() const
{
    return sqlInsertaCuerpo_;
}
QString cCuerpoDetalle::SentenciaInsertaDetalle() const
{
    return sqlInsertaDetalle_;
}

const QString& cCuerpoDetalle::sentenciaInsertaDetalle(int filas)
{
    if (filas <= 1) return sqlInsertaDetalle_;
    auto it = insertaDetalleFilas_.find(filas);
    if (it == insertaDetalleFilas_.end()) {
        QString sql = sqlInsertaDetalle_;
        sql.reserve(sql.size() + (marcasDetalle_.size() + 2) * (filas - 1));
        for (int i = 1; i < filas; ++i)
            sql += QStringLiteral(", ") + marcasDetalle_;
        it = insertaDetalleFilas_.insert(filas, sql);
    }
    return *it;
}

void cCuerpoDetalle::RelacionaFK(const QString& CampoClave, const QString& CampoDescripcion,
                                 const QString& TablaReferencia, const QString& CampoDescripcion2)
{
    cCampo* campo = cuerpo_.busca(CampoClave);
    if (!campo) return;
    campo->FK = true;
    campo->TablaRef = TablaReferencia;
    campo->CampoRef = CampoDescripcion;
    campo->CampoRef2 = CampoDescripcion2;
}

void cCuerpoDetalle::RelacionaFKDetalle(const QString& CampoClave, const QString& CampoDescripcion,
                                        const QString& TablaReferencia, const QString& CampoDescripcion2)
{
    relacionDetalle_ = {CampoClave, CampoDescripcion, TablaReferencia, CampoDescripcion2};
    posicionRelacion_ = -2;
    ++generacionPlantilla_;
}

// ---- Fields ----------------------------------------------------------------------------------

namespace {

[[noreturn]] void campoDesconocido(const QString& nombre, const QString& tabla)
{
    throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::LlamadaNoValida,
                                   QStringLiteral("El campo %1 no existe en la tabla %2").arg(nombre, tabla));
}

[[noreturn]] void posicionDesconocida()
{
    throw GLOBALES::FalloEjecucion(GLOBALES::ejecucion::SubindiceFueraDeIntervalo,
                                   QStringLiteral("Subíndice fuera del intervalo"));
}

} // namespace

cCampo& cCuerpoDetalle::Campo(const QString& nombre)
{
    cCampo* campo = cuerpo_.busca(nombre);
    if (!campo) campoDesconocido(nombre, TablaCuerpo);
    return *campo;
}

cCampo& cCuerpoDetalle::Campo(int posicion)
{
    if (posicion < 1 || posicion > int(cuerpo_.lista.size())) posicionDesconocida();
    return *cuerpo_.lista[size_t(posicion - 1)];
}

cCampo& cCuerpoDetalle::Registro(const QString& nombre)
{
    cCampo* campo = plantilla_.busca(nombre);
    if (!campo) campoDesconocido(nombre, TablaDetalle);
    ++generacionPlantilla_; // the caller may change any of the field
    return *campo;
}

cCampo& cCuerpoDetalle::Registro(int posicion)
{
    if (posicion < 1 || posicion > int(plantilla_.lista.size())) posicionDesconocida();
    ++generacionPlantilla_;
    return *plantilla_.lista[size_t(posicion - 1)];
}

cCampo* cCuerpoDetalle::campoDeRenglon(Renglon& r, const QString& nombre)
{
    if (&r != renglonDePasos_) {
        renglonDePasos_ = &r;
        paso_ = 0;
    }
    if (paso_ < pasos_.size() && pasos_[paso_].nombre == nombre) {
        const qsizetype p = pasos_[paso_].posicion;
        // The row's field at that place is the template's column when it shares its name.
        if (p < 0) {
            ++paso_;
            return nullptr;
        }
        if (size_t(p) < r.campos.lista.size() && size_t(p) < plantilla_.lista.size() &&
            r.campos.lista[size_t(p)]->Nombre.isSharedWith(plantilla_.lista[size_t(p)]->Nombre)) {
            ++paso_;
            return r.campos.lista[size_t(p)];
        }
    }
    const qsizetype p = r.campos.posicion(nombre);
    // Steps are kept for a row's worth of fields and a few more, however a window writes.
    if (paso_ < pasos_.size())
        pasos_[paso_] = {nombre, p};
    else if (pasos_.size() < 2 * plantilla_.lista.size() + 8)
        pasos_.push_back({nombre, p});
    ++paso_;
    return p < 0 ? nullptr : r.campos.lista[size_t(p)];
}

cCampo& cCuerpoDetalle::GetCampoDetalle(const QString& RegKey, const QString& FieldName)
{
    if (Renglon* r = renglon(RegKey))
        if (cCampo* campo = campoDeRenglon(*r, FieldName)) {
            r->intacto = false; // the caller may change any of the field
            return *campo;
        }
    *campoInexistente_ = cCampo();
    campoInexistente_->INICIALIZA();
    campoInexistente_->CampoNoExiste = true;
    return *campoInexistente_;
}

void cCuerpoDetalle::SetCampoDetalle(const QString& RegKey, const QString& FieldName, QVariant valor)
{
    Renglon* r = renglon(RegKey);
    cCampo* campo = r ? campoDeRenglon(*r, FieldName) : nullptr;
    if (!campo) return;
    campo->ValorActual = std::move(valor);
    if (!campo->FK) return;
    r->intacto = false; // its descriptions are looked up
    try {
        buscaDescripcion(*campo, r->campos);
    } catch (const std::exception&) {
        // A description that cannot be read leaves the previous one; the value stays set.
    }
}

int cCuerpoDetalle::CountDetalle()
{
    countDetalle_ = int(renglones_.size());
    return countDetalle_;
}

QStringList cCuerpoDetalle::ClavesDetalle() const
{
    QStringList claves;
    for (const auto& r : renglones_)
        claves << r->clave;
    return claves;
}

// ---- Rows ------------------------------------------------------------------------------------

cCuerpoDetalle::Renglon* cCuerpoDetalle::renglon(const QString& clave) const
{
    // A window sets a line's fields one after another under the same key: the key found last
    // is answered without folding it again.
    if (ultimoRenglon_ && (clave.isSharedWith(ultimaClave_) || clave == ultimaClave_)) return ultimoRenglon_;
    Renglon* r = indiceRenglones_.value(normalizaClave(clave), nullptr);
    if (r) {
        ultimaClave_ = clave;
        ultimoRenglon_ = r;
    }
    return r;
}

void cCuerpoDetalle::olvidaUltimoRenglon()
{
    ultimoRenglon_ = nullptr;
    ultimaClave_.clear();
    // A row made again may stand where the one written last stood: its writing starts afresh.
    renglonDePasos_ = nullptr;
}

namespace {

// A text set to another, skipped when both already stand on the same characters (a row made
// again from the template keeps nearly all of its texts). Null texts and literals share no
// block, so the characters themselves are compared by where they lie.
void igualaTexto(QString& a, const QString& b)
{
    if (a.isSharedWith(b)) return;
    if (a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size()) return;
    a = b;
}

} // namespace

qsizetype cCuerpoDetalle::posicionRelacion() const
{
    if (posicionRelacion_ == -2) {
        posicionRelacion_ = -1;
        if (!relacionDetalle_.campoClave.isEmpty())
            for (size_t i = 0; i < plantilla_.lista.size(); ++i)
                if (plantilla_.lista[i]->Nombre.compare(relacionDetalle_.campoClave, Qt::CaseInsensitive) == 0) {
                    posicionRelacion_ = qsizetype(i);
                    break;
                }
    }
    return posicionRelacion_;
}

// A line's field as the template's, with the lines' relation when it is the related column
// (`relacionado`: the template field's name is the relation's key column).
void cCuerpoDetalle::comoPlantilla(cCampo& campo, const cCampo& molde, bool relacionado) const
{
    igualaTexto(campo.Nombre, molde.Nombre);
    campo.tipo = molde.tipo;
    campo.ValorActual = molde.ValorActual;
    campo.CampoNoExiste = molde.CampoNoExiste;
    campo.FK = molde.FK;
    igualaTexto(campo.Descripcion, molde.Descripcion);
    igualaTexto(campo.Descripcion2, molde.Descripcion2);
    // The description columns come from the lines' relation alone.
    igualaTexto(campo.TablaRef, relacionado ? relacionDetalle_.tabla : molde.TablaRef);
    igualaTexto(campo.CampoRef, relacionado ? relacionDetalle_.campoDescripcion : QString());
    igualaTexto(campo.CampoRef2, relacionado ? relacionDetalle_.campoDescripcion2 : QString());
}

std::unique_ptr<cCuerpoDetalle::Renglon> cCuerpoDetalle::nuevoRenglon(const QString& clave)
{
    // A row the document let go of is made again rather than a new one: a window that writes
    // its lines afresh before each save would otherwise free and allocate hundreds of rows of
    // fields each time.
    if (!libres_.empty()) {
        std::unique_ptr<Renglon> r = std::move(libres_.back());
        libres_.pop_back();
        r->clave = clave;
        if (r->intacto && r->generacion == generacionPlantilla_) {
            // Only its values can stand apart from the template's: the rest of each field is
            // not even read (a long document's rows no longer fit the processor's caches).
            for (size_t i = 0; i < plantilla_.lista.size(); ++i)
                r->campos.bloque[i].ValorActual = plantilla_.lista[i]->ValorActual;
            return r;
        }
        const qsizetype relacion = posicionRelacion();
        for (size_t i = 0; i < plantilla_.lista.size(); ++i)
            comoPlantilla(r->campos.bloque[i], *plantilla_.lista[i], qsizetype(i) == relacion);
        r->intacto = true;
        r->generacion = generacionPlantilla_;
        return r;
    }
    auto r = std::make_unique<Renglon>();
    r->clave = clave;
    // One block for the line's fields rather than one allocation each: a long document adds
    // hundreds of lines at every save.
    r->campos.bloque.resize(plantilla_.lista.size());
    r->campos.lista.reserve(plantilla_.lista.size());
    const qsizetype relacion = posicionRelacion();
    for (size_t i = 0; i < plantilla_.lista.size(); ++i) {
        comoPlantilla(r->campos.bloque[i], *plantilla_.lista[i], qsizetype(i) == relacion);
        r->campos.lista.push_back(&r->campos.bloque[i]);
    }
    // The fields stand as in the template, so its index of names serves the row as it is.
    r->campos.indice = plantilla_.indice;
    r->campos.exactos = plantilla_.exactos;
    r->intacto = true;
    r->generacion = generacionPlantilla_;
    return r;
}

void cCuerpoDetalle::agregaRenglon(std::unique_ptr<Renglon> r)
{
    olvidaUltimoRenglon();
    indiceRenglones_.insert(normalizaClave(r->clave), r.get());
    renglones_.push_back(std::move(r));
}

std::unique_ptr<cCuerpoDetalle::Renglon> cCuerpoDetalle::quitaRenglon(const QString& clave)
{
    olvidaUltimoRenglon();
    const QString k = normalizaClave(clave);
    for (auto it = renglones_.begin(); it != renglones_.end(); ++it) {
        if (normalizaClave((*it)->clave) != k) continue;
        std::unique_ptr<Renglon> r = std::move(*it);
        renglones_.erase(it);
        indiceRenglones_.remove(k);
        return r;
    }
    return nullptr;
}

void cCuerpoDetalle::quitaTodosLosRenglones()
{
    olvidaUltimoRenglon();
    // Rows built from the template as it stands now are kept to be made again (nuevoRenglon).
    for (auto& r : renglones_)
        if (r->campos.bloque.size() == plantilla_.lista.size() && r->campos.propios.empty())
            libres_.push_back(std::move(r));
    renglones_.clear();
    indiceRenglones_.clear();
}

void cCuerpoDetalle::AgregaDetalle(const QString& R)
{
    // The key folded once for the search and the index.
    const QString k = normalizaClave(R);
    if (indiceRenglones_.contains(k)) return; // a key in use keeps its row
    olvidaUltimoRenglon();
    std::unique_ptr<Renglon> r = nuevoRenglon(R);
    indiceRenglones_.insert(k, r.get());
    // The row just added is the one its fields are set on next, under the same key.
    ultimaClave_ = R;
    ultimoRenglon_ = r.get();
    renglones_.push_back(std::move(r));
}

// A row keyed "Row<desde>" becomes "Row<hacia>": it leaves its place and goes to the end, and
// its order column takes the new number.
void cCuerpoDetalle::recorreClave(int desde, int hacia)
{
    const QString nueva = QStringLiteral("Row%1").arg(hacia);
    if (renglon(nueva)) return;
    std::unique_ptr<Renglon> r = quitaRenglon(QStringLiteral("Row%1").arg(desde));
    if (!r) return;
    r->clave = nueva;
    agregaRenglon(std::move(r));
    if (!CampoORDENDetalle.isEmpty()) SetCampoDetalle(nueva, CampoORDENDetalle, hacia);
}

void cCuerpoDetalle::InsertaDetalle(const QString& R, int Row)
{
    // The numbered rows at Row and above move up by one, the highest first.
    QList<int> numeros;
    for (const auto& r : renglones_)
        if (const auto n = numeroDeClave(r->clave); n && *n >= Row) numeros << *n;
    std::sort(numeros.begin(), numeros.end(), std::greater<int>());
    for (int n : numeros)
        recorreClave(n, n + 1);
    AgregaDetalle(R);
}

void cCuerpoDetalle::EliminaDetalle(const QString& R, int Row)
{
    if (!quitaRenglon(R)) return;
    // The numbered rows above Row close the gap, the lowest first.
    QList<int> numeros;
    for (const auto& r : renglones_)
        if (const auto n = numeroDeClave(r->clave); n && *n > Row) numeros << *n;
    std::sort(numeros.begin(), numeros.end());
    for (int n : numeros)
        recorreClave(n, n - 1);
}

void cCuerpoDetalle::VaciaDetalle()
{
    quitaTodosLosRenglones();
}

void cCuerpoDetalle::Restaura()
{
    quitaTodosLosRenglones();
    for (const auto& campo : cuerpo_.lista)
        campo->ValorActual = campo->tipo == cCampo::Numero ? QVariant(qlonglong(0)) : QVariant(QString());
    guardado_ = false;
    llaveGuardada_.clear();
}

bool cCuerpoDetalle::DocumentoGuardado() const
{
    if (!guardado_) return false;
    try {
        return llaveGuardada_ == valoresLlave();
    } catch (const std::exception&) {
        return false; // a key that no longer reads (a date typed wrong) is not the stored one
    }
}

} // namespace talvero
