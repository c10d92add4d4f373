// The general catalogs' test company: the catalogs' company with the accounting link on a
// stand-in chart of accounts and cost centres, a table that refers to every general catalog (so
// a referenced row cannot change its key or go), and a grid catalog window held in memory.
#pragma once

#include "catalogos_fixture.h"
#include "rejilla_memoria.h"
#include "support/contabilidad.h"

#include "core/sesion/parametros.h"

#include <memory>

namespace talvero::test {

// The window in memory; a lookup of a text key (the chart of accounts) answers `cuenta`.
class VentanaConCuentas : public VentanaMemoria {
public:
    QString cuenta;
    QString LocalizaTexto(const LocalizarCampos& campos, const QString&) override
    {
        camposLocaliza = campos;
        return cuenta;
    }
};

// One grid catalog window over the test company, listed as its activation lists it.
struct EscenaRejilla {
    explicit EscenaRejilla(DefinicionCatalogo d)
        : rejilla(int(d.columnas.size())), cat(std::move(d), rejilla, ventana), usuario(cat, rejilla)
    {
        cat.Activa();
    }
    RejillaMemoria rejilla;
    VentanaConCuentas ventana;
    CatalogoRejilla cat;
    UsuarioRejilla usuario;

    QString celda(int r, int c) const { return rejilla.Texto(r, c); }
    // Places the cursor on a cell, types the text and presses Enter.
    void escribe(int r, int c, const QString& texto)
    {
        rejilla.Coloca(r, c);
        usuario.teclea(texto);
        usuario.enter();
    }
    // The clerk leaves the row he is on for the one below it, as Down does: a new row he
    // completed is written then.
    void deja() { cat.MueveComoUsuario(rejilla.Renglon() + 1, rejilla.Columna()); }
    // The calls that wrote (Accion 3 or 4), with their values.
    QList<CatalogoRejilla::Llamada> escrituras() const
    {
        QList<CatalogoRejilla::Llamada> lista;
        for (const auto& l : cat.Llamadas())
            if (l.accion == 3 || l.accion == 4) lista << l;
        return lista;
    }
};

class CatalogosGeneralesTest : public CatalogosDbTest {
protected:
    void SetUp() override
    {
        CatalogosDbTest::SetUp();
        conta = std::make_unique<ContabilidadPrueba>();
        conta->mascaras(QStringLiteral("XXXX XXX"), QStringLiteral("XX XX XXX"));
        conta->cuenta(QStringLiteral("1150"), QStringLiteral("ALMACENES"), false);
        conta->cuenta(QStringLiteral("1150 001"), QStringLiteral("ALMACEN GENERAL"));
        conta->cuenta(QStringLiteral("5121 002"), QStringLiteral("PRODUCTOS QUIMICOS"));
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = conta->enlace();
    }
    QStringList scripts() const override
    {
        return CatalogosDbTest::scripts() << QStringLiteral("tests/catalogs/usos_de_catalogos.sql");
    }
    void TearDown() override
    {
        gConexionContablePermanente = false;
        gCnnContable.close();
        conta.reset();
        CatalogosDbTest::TearDown();
    }

    // A row of PRB_Usos naming a catalog row: column and value pairs.
    static void uso(const QStringList& columnas, const QVariantList& valores)
    {
        static int siguiente = 1;
        gCnn.execute(QStringLiteral("INSERT INTO PRB_Usos (PRB_Clave, %1) VALUES (?, %2)")
                         .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u',')),
                     QVariantList{siguiente++} + valores);
    }
    static void ejecuta(const QString& sql, const QVariantList& valores = {}) { gCnn.execute(sql, valores); }
    // The rows of a query, each as its fields' texts joined by "|".
    static QStringList filas(const QString& sql, const QVariantList& valores = {})
    {
        QStringList lista;
        db::Recordset rs = gCnn.execute(sql, valores);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.fieldCount(); ++i)
                campos << MenuModulo::NzTexto(rs.value(i));
            lista << campos.join(u'|');
        }
        return lista;
    }

    std::unique_ptr<ContabilidadPrueba> conta;
};

} // namespace talvero::test
