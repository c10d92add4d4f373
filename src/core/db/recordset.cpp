#include "core/db/recordset.h"

#include "core/db/dberror.h"

#include <QHash>

namespace talvero::db {

struct Recordset::Data {
    QStringList names;
    QHash<QString, int> index; // lower-case name -> column; the first of equal names wins
    QList<QVariantList> rows;
    int affected = -1;
    bool open = false;
};

Recordset::Recordset() : d_(QSharedPointer<Data>::create()) {}

Recordset::Recordset(QStringList fieldNames, QList<QVariantList> rows, int recordsAffected)
    : d_(QSharedPointer<Data>::create())
{
    d_->names = std::move(fieldNames);
    d_->rows = std::move(rows);
    d_->affected = recordsAffected;
    d_->open = true;
    // A row shorter than the columns (a reader that met a row before all its columns were
    // declared) reads Null in the columns it lacks, never past its end.
    const qsizetype columnas = d_->names.size();
    for (QVariantList& fila : d_->rows)
        if (fila.size() < columnas) fila.resize(columnas);
    d_->index.reserve(d_->names.size());
    for (int i = 0; i < d_->names.size(); ++i) {
        const QString key = d_->names.at(i).toLower();
        if (!d_->index.contains(key)) d_->index.insert(key, i);
    }
}

Recordset Recordset::affected(int recordsAffected)
{
    Recordset rs;
    rs.d_->affected = recordsAffected;
    return rs;
}

bool Recordset::isOpen() const
{
    return d_->open;
}

void Recordset::close()
{
    // Other copies keep their rows: each copy reads on its own, as ADO clones do.
    const int affected = d_->affected;
    d_ = QSharedPointer<Data>::create();
    d_->affected = affected;
    pos_ = 0;
}

bool Recordset::eof() const
{
    return pos_ >= d_->rows.size();
}
bool Recordset::bof() const
{
    return pos_ < 0 || d_->rows.isEmpty();
}

void Recordset::moveNext()
{
    if (pos_ < d_->rows.size()) ++pos_;
}

void Recordset::movePrevious()
{
    if (pos_ >= 0) --pos_;
}

void Recordset::moveFirst()
{
    pos_ = 0;
}
void Recordset::moveLast()
{
    pos_ = d_->rows.isEmpty() ? 0 : int(d_->rows.size()) - 1;
}
int Recordset::recordCount() const
{
    return int(d_->rows.size());
}
int Recordset::position() const
{
    return pos_;
}
void Recordset::setPosition(int row)
{
    pos_ = qBound(-1, row, int(d_->rows.size()));
}

int Recordset::fieldCount() const
{
    return int(d_->names.size());
}
QString Recordset::fieldName(int index) const
{
    return d_->names.value(index);
}

int Recordset::fieldIndex(const QString& name) const
{
    // Readers ask for fields by name row after row: an ASCII name is folded into a buffer on
    // the stack and sought without a new string.
    constexpr qsizetype kLargo = 64;
    const qsizetype n = name.size();
    if (n <= kLargo) {
        char16_t folded[kLargo];
        const char16_t* u = reinterpret_cast<const char16_t*>(name.constData());
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i) {
            const char16_t c = u[i];
            ascii = c < 0x80;
            folded[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        if (ascii) return d_->index.value(QString::fromRawData(reinterpret_cast<const QChar*>(folded), n), -1);
    }
    return d_->index.value(name.toLower(), -1);
}

QVariant Recordset::value(int index) const
{
    if (!d_->open) throw DbError(native::Other, QStringLiteral("El recordset está cerrado"));
    if (index < 0 || index >= d_->names.size())
        throw DbError(native::Other, QStringLiteral("No existe el campo número %1 en el recordset").arg(index));
    if (pos_ < 0 || pos_ >= d_->rows.size())
        throw DbError(native::Other, QStringLiteral("No hay registro actual: el recordset está en BOF o EOF"));
    return d_->rows.at(pos_).value(index);
}

QVariant Recordset::value(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0 && d_->open)
        throw DbError(native::Other, QStringLiteral("No existe el campo '%1' en el recordset").arg(name));
    return value(index);
}

int Recordset::recordsAffected() const
{
    return d_->affected;
}
const QList<QVariantList>& Recordset::rows() const
{
    return d_->rows;
}

} // namespace talvero::db
