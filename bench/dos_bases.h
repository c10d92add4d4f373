// The company and accounting databases a posting benchmark works on, on one engine: generated
// once by the program (on SQLite files, or on the PostgreSQL server TALVERO_BENCH_PG names), and
// before each run a fresh copy of each opened as the session's two databases. A server's copies
// are named by the run, so a session the accounting link keeps to the last copy never stops the
// next one. Copies and templates go when the program ends: nothing of a run serves the next,
// whose schema may differ.
#pragma once

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "medicion.h"

namespace talvero::bench {

class DosBases {
public:
    using Genera = void (*)(db::Connection&);

    DosBases(const QString& nombre, bool postgres, Genera empresa, Genera conta) : postgres_(postgres)
    {
        const QString sufijo = postgres ? QString() : QStringLiteral("_%1").arg(QCoreApplication::applicationPid());
        empresa0_ = empresaGenerada(nombre + sufijo, postgres, "de la empresa", empresa);
        conta0_ = empresaGenerada(nombre + QStringLiteral("_conta") + sufijo, postgres, "contable", conta);
        bases_ << empresa0_ << conta0_;
        hechas().append(this);
    }
    DosBases(const DosBases&) = delete;
    DosBases& operator=(const DosBases&) = delete;

    // Fresh copies of both, opened as the session's company and accounting databases.
    void restaura()
    {
        gCnn.close();
        gCnnContable.close();
        const QString corrida = postgres_ ? QStringLiteral("corrida%1").arg(++corridas_) : QStringLiteral("corrida");
        empresa_ = copia(empresa0_, corrida);
        conta_ = copia(conta0_, corrida);
        if (postgres_ || corridas_++ == 0) bases_ << empresa_ << conta_;
        gCnn.open(empresa_);
        gEmpClave = 1;
        gUsuarioConta = 1;
        Parametros.EMP_DBaseContableCta =
            postgres_ ? ModContabilidad::EnlaceServidor(QStringLiteral("%1:%2").arg(conta_.host).arg(conta_.port),
                                                        conta_.user, conta_.password, conta_.database)
                      : QStringLiteral("1 ") + conta_.path;
    }

    // The copies of the last run (their files, on SQLite).
    const db::ConnectionInfo& empresa() const { return empresa_; }
    const db::ConnectionInfo& conta() const { return conta_; }

    // Every copy and every template of the program's benchmarks, gone; called as it ends.
    static void borraTodas()
    {
        for (DosBases* b : hechas())
            b->borra();
    }

private:
    static QList<DosBases*>& hechas()
    {
        static QList<DosBases*> lista;
        return lista;
    }

    void borra()
    {
        gCnn.close();
        gCnnContable.close();
        for (const db::ConnectionInfo& c : bases_) {
            try {
                db::dropDatabase(c);
            } catch (const std::exception&) {
            }
        }
        bases_.clear();
    }

    bool postgres_;
    int corridas_ = 0;
    db::ConnectionInfo empresa0_, conta0_, empresa_, conta_;
    QList<db::ConnectionInfo> bases_;
};

// A benchmark's two databases on the engine asked, made at the first call of each engine.
template <DosBases::Genera Empresa, DosBases::Genera Conta> DosBases& basesDe(const QString& nombre, bool postgres)
{
    if (postgres) {
        static DosBases servidor(nombre, true, Empresa, Conta);
        return servidor;
    }
    static DosBases archivos(nombre, false, Empresa, Conta);
    return archivos;
}

} // namespace talvero::bench
