// The sweep of a save's statements (barrido.h): snapshots of the databases table by table, their
// comparison, and the return to the state before the save between runs.
#include "barrido.h"

#include "core/base/decimal.h"
#include "core/db/dberror.h"
#include "core/db/pruebas/fallas.h"
#include "core/db/transaccion.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <cstdio>

namespace talvero::test {
namespace {

namespace pruebas = db::pruebas;

struct Tabla {
    QStringList columnas;
    QList<QVariantList> filas;
    QStringList textos; // each row as text, sorted: what is compared
};
using Foto = QMap<QString, Tabla>; // by the catalogue's name

QString comillas(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A value as compared: a moment from the sweep's start on is "now", whatever its second.
QString textoDe(const QVariant& v, const QDateTime& desde)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("∅");
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return d >= desde ? QStringLiteral("<ahora>") : d.toString(Qt::ISODateWithMs);
    }
    if (v.typeId() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray().toHex());
    return v.toString();
}

// One database the sweep watches, on a connection of its own that the switch never counts.
struct Base {
    db::ConnectionInfo info;
    QString nombre; // as the switch names it
    std::unique_ptr<db::Connection> cnn;
    QHash<QString, QString> tablas; // lower-case name -> the catalogue's
    // The columns that number themselves, by table: a server's numbers a failed run used are not
    // given back (nor should they be), so they are left out of what is compared.
    mutable QHash<QString, QSet<QString>> autonumeradas;
    struct Secuencia {
        QString nombre;
        qint64 valor = 0;
        bool llamada = false;
    };
    QList<Secuencia> secuencias;

    // Open while it is used; a database the save replaces whole is let go after each use, so that
    // no session of the sweep's holds it.
    bool efimera = false;
    struct EnUso {
        const Base& b;
        explicit EnUso(const Base& base) : b(base)
        {
            if (!b.cnn->isOpen()) b.cnn->open(b.info);
        }
        ~EnUso()
        {
            if (b.efimera) b.cnn->close();
        }
        EnUso(const EnUso&) = delete;
        EnUso& operator=(const EnUso&) = delete;
    };

    Base(const db::ConnectionInfo& i, bool deUsoBreve) : info(i), nombre(pruebas::NombreBase(i)), efimera(deUsoBreve)
    {
        info.reuseSession = false;
        cnn = std::make_unique<db::Connection>();
        const EnUso uso(*this);
        for (const QString& t : cnn->tables())
            tablas.insert(t.toLower(), t);
        if (cnn->engine() == db::Engine::SQLite &&
            !cnn->execute(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'sqlite_sequence'")).eof())
            tablas.insert(QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_sequence"));
        if (cnn->engine() == db::Engine::PostgreSQL)
            for (db::Recordset rs = cnn->execute(
                     QStringLiteral("SELECT quote_ident(schemaname) || '.' || quote_ident(sequencename), "
                                    "coalesce(last_value, start_value), last_value IS NOT NULL FROM pg_sequences"));
                 !rs.eof(); rs.moveNext())
                secuencias.append({rs.value(0).toString(), rs.value(1).toLongLong(), rs.value(2).toBool()});
    }

    // The catalogue's name of a table a statement names; empty for one it does not hold.
    QString tabla(const QString& escrita) const
    {
        QString t = escrita;
        if (t.contains(u'.')) t = t.section(u'.', -1);
        return tablas.value(t.toLower());
    }

    Tabla lee(const QString& tabla, const QDateTime& desde) const
    {
        Tabla t;
        auto propias = autonumeradas.find(tabla);
        if (propias == autonumeradas.end()) {
            QSet<QString> columnas;
            if (tabla != u"sqlite_sequence")
                for (const db::ColumnInfo& c : cnn->columns(tabla))
                    if (c.autoIncrement) columnas.insert(c.name.toLower());
            propias = autonumeradas.insert(tabla, columnas);
        }
        const db::Recordset rs = cnn->execute(QStringLiteral("SELECT * FROM ") + comillas(tabla));
        QList<bool> comparada;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            t.columnas << rs.fieldName(i);
            comparada << !propias->contains(rs.fieldName(i).toLower());
        }
        t.filas = rs.rows();
        for (const QVariantList& fila : t.filas) {
            QStringList valores;
            for (qsizetype i = 0; i < fila.size(); ++i)
                if (comparada.value(i, true)) valores << textoDe(fila.at(i), desde);
            t.textos << valores.join(u'|');
        }
        std::sort(t.textos.begin(), t.textos.end());
        return t;
    }

    Foto foto(const QStringList& cuales, const QDateTime& desde) const
    {
        const EnUso uso(*this);
        Foto f;
        for (const QString& t : cuales)
            f.insert(t, lee(t, desde));
        return f;
    }
    Foto fotoCompleta(const QDateTime& desde) const { return foto(tablas.values(), desde); }

    // The tables back to `antes`, rows and numbering, outside any check of their references; on a
    // server in one round trip.
    void restaura(const Foto& antes, const QStringList& cuales) const
    {
        const EnUso uso(*this);
        const bool sqlite = cnn->engine() == db::Engine::SQLite;
        if (sqlite) cnn->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        {
            db::Transaccion t(*cnn);
            QList<db::Connection::Sentencia> sentencias;
            if (!sqlite) sentencias.append({QStringLiteral("SET LOCAL session_replication_role = replica"), {}});
            for (const QString& tabla : cuales) {
                sentencias.append({QStringLiteral("DELETE FROM ") + comillas(tabla), {}});
                const Tabla& filas = antes[tabla];
                if (filas.filas.isEmpty()) continue;
                QStringList columnas, marcas;
                for (const QString& c : filas.columnas) {
                    columnas << comillas(c);
                    marcas << QStringLiteral("?");
                }
                const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(comillas(tabla), columnas.join(u','), marcas.join(u','));
                for (const QVariantList& fila : filas.filas)
                    sentencias.append({sql, fila});
            }
            cnn->executeBatch(sentencias, db::Connection::Guard::WholeTransaction);
            t.commit();
        }
        if (sqlite) cnn->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (!secuencias.isEmpty()) {
            QStringList llamadas;
            QVariantList valores;
            for (const Secuencia& s : secuencias) {
                llamadas << QStringLiteral("setval(CAST(? AS regclass), CAST(? AS bigint), CAST(? AS boolean))");
                valores << s.nombre << s.valor << (s.llamada ? QStringLiteral("true") : QStringLiteral("false"));
            }
            cnn->execute(QStringLiteral("SELECT ") + llamadas.join(QStringLiteral(", ")), valores);
        }
    }
};

using Bases = std::vector<std::unique_ptr<Base>>;

// What differs between two snapshots of one database over the tables of either: empty when
// nothing does. Names a few rows of the first table that differs.
QString diferencia(const Foto& a, const Foto& b, const QString& base)
{
    QStringList tablas = a.keys();
    for (const QString& t : b.keys())
        if (!tablas.contains(t)) tablas << t;
    for (const QString& t : tablas) {
        const QStringList x = a.value(t).textos, y = b.value(t).textos;
        if (x == y) continue;
        QStringList solo;
        for (const QString& fila : x)
            if (!y.contains(fila) && solo.size() < 4) solo << QStringLiteral("  antes: ") + fila;
        for (const QString& fila : y)
            if (!x.contains(fila) && solo.size() < 8) solo << QStringLiteral("  ahora: ") + fila;
        return QStringLiteral("%1.%2 (%3 filas, ahora %4):\n%5")
            .arg(base, t)
            .arg(x.size())
            .arg(y.size())
            .arg(solo.join(u'\n'));
    }
    return {};
}

// The last message that holds one of the texts (-1: none).
qsizetype ultimoQueDice(const QStringList& mensajes, const QStringList& textos)
{
    for (qsizetype k = mensajes.size() - 1; k >= 0; --k)
        for (const QString& t : textos)
            if (mensajes.at(k).contains(t)) return k;
    return -1;
}
bool dice(const QStringList& mensajes, const QStringList& textos)
{
    return ultimoQueDice(mensajes, textos) >= 0;
}

std::string comoSeVe(const QStringList& mensajes)
{
    return (mensajes.isEmpty() ? QStringLiteral("(ningún mensaje)") : mensajes.join(QStringLiteral(" | ")))
        .toStdString();
}

// The sweep's state of one database: what it held before, the tables the save writes, the rows the
// save leaves in them, and in each run the tables compared and what they held before the run.
struct Vigilada {
    std::unique_ptr<Base> base;
    Foto inicial;
    QSet<QString> tocadas;
    Foto referencia;
    Foto parcial; // what the first step of a save of two steps leaves
    QSet<QString> comparadas;
    Foto antes;

    QStringList lista(const QSet<QString>& tablas) const
    {
        QStringList l(tablas.cbegin(), tablas.cend());
        std::sort(l.begin(), l.end());
        return l;
    }
    // The tables the counted statements wrote in this database.
    QSet<QString> escritas(const QList<pruebas::Contada>& contadas) const
    {
        QSet<QString> t;
        for (const pruebas::Contada& c : contadas)
            if (!c.tabla.isEmpty() && c.base == base->nombre)
                if (const QString nombre = base->tabla(c.tabla); !nombre.isEmpty()) t.insert(nombre);
        return t;
    }
    // `foto` over the compared tables, each one the save's reference does not hold as it was before.
    Foto sobreComparadas(Foto foto) const
    {
        for (const QString& t : comparadas)
            if (!foto.contains(t)) foto.insert(t, inicial.value(t));
        return foto;
    }
};

class Corredor {
public:
    Corredor(ScriptedUi& ui, const Guardado& g) : ui_(ui), g_(g), desde_(inicio())
    {
        agrega(g.empresa ? *g.empresa : gCnn.info(), g.reemplazaBase);
        for (const db::ConnectionInfo& i : g.otras)
            agrega(i, false);
    }

    Barrido corre()
    {
        referencia();
        const bool todas = !g_.elige || qEnvironmentVariableIsSet("TALVERO_BARRIDO_COMPLETO");
        for (const pruebas::Falla falla : pruebas::FallasDe(vigiladas_.front().base->info.engine))
            for (qint64 n = 1; n <= contadas_.size(); ++n) {
                if (!pruebas::PuedeFallarAsi(falla, contadas_.at(n - 1).clase)) continue;
                if (!todas && !g_.elige(falla, n, contadas_)) continue;
                const int partes = partesFallidas();
                corrida(falla, n);
                // A few runs that fail are enough to mend what they show; the rest would repeat it.
                if (partesFallidas() > partes && ++fallidas_ >= kCorridasFallidas) {
                    ADD_FAILURE() << "el barrido se detuvo tras " << fallidas_ << " corridas con fallas";
                    return r_;
                }
            }
        return r_;
    }

private:
    static constexpr int kCorridasFallidas = 5;

    // The sweep's start as "now" begins: the start of its minute, for the moments a save keeps to
    // the minute (an order's time of issue).
    static QDateTime inicio()
    {
        const QDateTime ahora = QDateTime::currentDateTime().addSecs(-2);
        return QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute()));
    }

    static int partesFallidas()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    void agrega(const db::ConnectionInfo& info, bool reemplazada)
    {
        Vigilada v;
        v.base = std::make_unique<Base>(info, reemplazada);
        v.inicial = v.base->fotoCompleta(desde_);
        vigiladas_.push_back(std::move(v));
    }
    void cierra() const
    {
        if (g_.cierra) g_.cierra();
    }
    void revisa() const
    {
        if (g_.revisa) g_.revisa();
    }
    // Whether the clerk was told, last, that the save went through (its message after any that said
    // it did not: a save tried again once the link was back), or, with no such message, what its
    // window shows; or, last, that it did not.
    bool dijoGuardado(const QStringList& mensajes) const
    {
        const qsizetype si = ultimoQueDice(mensajes, exitos()), no = ultimoQueFalla(mensajes);
        if (si >= 0 || no >= 0) return si > no;
        return g_.dijoGuardado && g_.dijoGuardado();
    }
    bool dijoQueNo(const QStringList& mensajes) const
    {
        return ultimoQueFalla(mensajes) > ultimoQueDice(mensajes, exitos());
    }
    // The last message in the save's own words for failure, or that of a lock waited past its
    // bound, which any save may say alone (it asks the clerk to try again); -1: none.
    qsizetype ultimoQueFalla(const QStringList& mensajes) const
    {
        const qsizetype propio = ultimoQueDice(mensajes, g_.fracaso);
        const qsizetype ocupada = mensajes.lastIndexOf(db::kBaseOcupada);
        return std::max(propio, ocupada);
    }
    // The save's own words for success, and those of a document saved on the try the clerk asked
    // for once the link was back (core/documento/documentocaptura.cpp), which any save may say.
    QStringList exitos() const
    {
        return g_.exito + QStringList{QStringLiteral("Se restableció la conexión y se guardó la información.")};
    }
    // The save; whatever it lets escape is a fault of its own (the window would end the program).
    void guarda() const
    {
        try {
            g_.guarda();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "el guardado dejó escapar una excepción: " << e.what();
        }
    }
    void restaura(bool soloTocadas) const
    {
        for (const Vigilada& v : vigiladas_)
            v.base->restaura(v.inicial, v.lista(soloTocadas ? v.tocadas : v.comparadas));
    }
    QString contra(Foto Vigilada::*esperado) const
    {
        for (const Vigilada& v : vigiladas_) {
            QSet<QString> comparadas = v.comparadas;
            for (const QString& t : g_.noComparadas)
                comparadas.remove(v.base->tabla(t));
            // SQLite's numbering of the tables that number themselves, as a server's sequences:
            // numbers a failed run used are not given back.
            comparadas.remove(QStringLiteral("sqlite_sequence"));
            const Foto ahora = v.base->foto(v.lista(comparadas), desde_);
            Foto esperada = v.sobreComparadas(v.*esperado);
            for (auto it = esperada.begin(); it != esperada.end();)
                it = comparadas.contains(it.key()) ? std::next(it) : esperada.erase(it);
            const QString d = diferencia(esperada, ahora, v.base->nombre);
            if (!d.isEmpty()) return d;
        }
        return {};
    }

    // The save as it runs, twice: the first run finds what the save takes once for a session (the
    // session's lock, prepared statements), the second counts the statements every later run
    // sends. The tables either run wrote or changed are the ones compared; the second run's rows
    // are the reference.
    void referencia()
    {
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            g_.prepara();
            ui_.clear();
            pruebas::Cuenta();
            guarda();
            contadas_ = pruebas::Contadas();
            pruebas::Detiene();
            EXPECT_TRUE(dijoGuardado(ui_.messages())) << "la referencia no se guardó: " << comoSeVe(ui_.messages());
            revisa();
            // Compared while the window is still open, as every run is: what it holds for its
            // next document (a folio's reservation) counts too.
            for (Vigilada& v : vigiladas_) {
                v.tocadas.unite(v.escritas(contadas_));
                const Foto despues = v.base->fotoCompleta(desde_);
                for (auto it = despues.cbegin(); it != despues.cend(); ++it)
                    if (it->textos != v.inicial.value(it.key()).textos) v.tocadas.insert(it.key());
                if (vuelta == 1) v.referencia = v.base->foto(v.lista(v.tocadas), desde_);
            }
            cierra();
            for (Vigilada& v : vigiladas_) {
                const Foto cerrada = v.base->fotoCompleta(desde_);
                for (auto it = cerrada.cbegin(); it != cerrada.cend(); ++it)
                    if (it->textos != v.inicial.value(it.key()).textos) v.tocadas.insert(it.key());
            }
            restaura(true);
        }
        r_.sentencias = int(contadas_.size());
        if (qEnvironmentVariableIsSet("TALVERO_BARRIDO_LISTA"))
            for (const pruebas::Contada& c : contadas_)
                std::fprintf(stderr, "SENT %s | %s\n", qPrintable(c.base), qPrintable(c.texto.left(150)));
        EXPECT_FALSE(contadas_.isEmpty());
        if (!g_.primerPaso) return;
        g_.prepara();
        g_.primerPaso();
        for (Vigilada& v : vigiladas_)
            v.parcial = v.base->foto(v.lista(v.tocadas), desde_);
        cierra();
        restaura(true);
    }

    void corrida(pruebas::Falla falla, qint64 n)
    {
        const pruebas::Contada& c = contadas_.at(n - 1);
        SCOPED_TRACE(QStringLiteral("%1 en la sentencia %2 de %3 (%4): %5")
                         .arg(pruebas::NombreDe(falla))
                         .arg(n)
                         .arg(contadas_.size())
                         .arg(c.base, c.texto.left(160))
                         .toStdString());
        ++r_.corridas;
        g_.prepara();
        for (Vigilada& v : vigiladas_)
            v.antes = v.base->foto(v.lista(v.tocadas), desde_);
        ui_.clear();
        pruebas::FallaEn(n, falla);
        guarda();
        const bool disparada = pruebas::Disparada();
        const QList<pruebas::Contada> contadas = pruebas::Contadas();
        pruebas::Detiene();
        const QStringList mensajes = ui_.messages();
        EXPECT_TRUE(disparada) << "la corrida no llegó a la sentencia: contó " << contadas.size();
        EXPECT_EQ(gCnn.transactionLevel(), 0) << "quedó abierta la transacción de la empresa";
        EXPECT_EQ(gCnnContable.transactionLevel(), 0) << "quedó abierta la transacción contable";
        revisa();
        // What this run wrote beyond the save's tables is compared too.
        for (Vigilada& v : vigiladas_)
            v.comparadas = v.tocadas + v.escritas(contadas);

        QString comoAntes = contra(&Vigilada::antes), comoReferencia = contra(&Vigilada::referencia);
        if (!comoAntes.isEmpty() && !comoReferencia.isEmpty() && g_.salda) {
            // What the protocol left between its two commits, settled as the next start does.
            g_.salda();
            comoAntes = contra(&Vigilada::antes);
            comoReferencia = contra(&Vigilada::referencia);
        }
        const bool incierto = dice(mensajes, g_.incierto);
        const bool parcial =
            g_.primerPaso && !comoAntes.isEmpty() && !comoReferencia.isEmpty() && contra(&Vigilada::parcial).isEmpty();
        if (parcial) {
            // Its first step stands: told so, and the next click completes it.
            EXPECT_TRUE(dice(mensajes, g_.parcial)) << "no se dijo qué quedó: " << comoSeVe(mensajes);
            EXPECT_FALSE(dijoGuardado(mensajes)) << "se dijo guardado: " << comoSeVe(mensajes);
            ui_.clear();
            guarda();
            revisa();
            EXPECT_TRUE(dijoGuardado(ui_.messages())) << "al completarlo: " << comoSeVe(ui_.messages());
            const QString otraVez = contra(&Vigilada::referencia);
            EXPECT_TRUE(otraVez.isEmpty()) << "al completarlo: " << otraVez.toStdString();
        } else if (comoAntes.isEmpty()) {
            EXPECT_TRUE(incierto || dijoQueNo(mensajes)) << "no se dijo que no se guardó: " << comoSeVe(mensajes);
            EXPECT_FALSE(dijoGuardado(mensajes)) << "se dijo guardado: " << comoSeVe(mensajes);
            if (g_.conservaCaptura) {
                EXPECT_TRUE(g_.conservaCaptura()) << "se perdió lo capturado";
            }
            // Saved again, it goes through whole.
            ui_.clear();
            guarda();
            revisa();
            EXPECT_TRUE(dijoGuardado(ui_.messages())) << "al guardar de nuevo: " << comoSeVe(ui_.messages());
            const QString otraVez = contra(&Vigilada::referencia);
            EXPECT_TRUE(otraVez.isEmpty()) << "al guardar de nuevo: " << otraVez.toStdString();
        } else if (comoReferencia.isEmpty()) {
            EXPECT_TRUE(incierto || dijoGuardado(mensajes)) << "se guardó sin decirlo: " << comoSeVe(mensajes);
        } else {
            ADD_FAILURE() << "ni como antes ni guardado entero; " << comoSeVe(mensajes)
                          << "\ncontra antes: " << comoAntes.toStdString()
                          << "\ncontra lo guardado: " << comoReferencia.toStdString();
        }
        cierra();
        restaura(false);
    }

    ScriptedUi& ui_;
    const Guardado& g_;
    const QDateTime desde_;
    std::vector<Vigilada> vigiladas_;
    QList<pruebas::Contada> contadas_;
    Barrido r_;
    int fallidas_ = 0;
};

} // namespace

Barrido BarreFallas(ScriptedUi& ui, const Guardado& g)
{
    pruebas::Detiene();
    return Corredor(ui, g).corre();
}

} // namespace talvero::test
