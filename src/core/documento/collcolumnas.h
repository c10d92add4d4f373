// A row written one column at a time without the document engine: callers collect column and
// value pairs and turn them into one INSERT or one UPDATE. Every value travels bound ("?"):
// a text with apostrophes is stored as typed, and a number column only ever receives a number.
#pragma once

#include <QString>
#include <QVariant>
#include <list>

namespace talvero::db {
class Connection;
}

namespace talvero {

// One column and its value.
class cColumnas {
public:
    // 0: a number (a text value must read as one); 1: a text or a date; any other value
    // leaves the column out of the statements.
    int tipo = 0;
    QVariant ValorColumna;
    QString NombreColumna;
};

class CollColumnas {
public:
    using iterator = std::list<cColumnas>::iterator;
    using const_iterator = std::list<cColumnas>::const_iterator;

    // Appends a pair, under sKey when it is not empty (keys compare without regard to case).
    // A key already in use throws GLOBALES::FalloEjecucion (457).
    cColumnas& Add(const QString& NombreColumna, const QVariant& ValorColumna, int tipo, const QString& sKey = {});
    // By position (from 1) or key; an unknown one throws GLOBALES::FalloEjecucion (9 or 5).
    cColumnas& Item(int posicion);
    cColumnas& Item(const QString& clave);
    int Count() const { return int(pares_.size()); }
    void Remove(int posicion);
    void Remove(const QString& clave);

    iterator begin() { return pares_.begin(); }
    iterator end() { return pares_.end(); }
    const_iterator begin() const { return pares_.begin(); }
    const_iterator end() const { return pares_.end(); }

    // "INSERT INTO Tabla (a, b) VALUES (?, ?)" run on Conexion; sqlWHERE is not used.
    void InsertSQL(db::Connection& Conexion, const QString& Tabla, const QString& sqlWHERE = {});
    // "UPDATE Tabla SET a = ?, b = ?" and " WHERE " sqlWHERE when it is not blank: with a
    // blank condition every row is updated. sqlWHERE is program text, never typed input.
    void UpdateSQL(db::Connection& Conexion, const QString& Tabla, const QString& sqlWHERE);

    // The statements and their values, as InsertSQL and UpdateSQL run them. A tipo 0 value that
    // does not read as a number throws GLOBALES::FalloEjecucion (13) before anything runs.
    QString textoInsert(const QString& Tabla, QVariantList& valores) const;
    QString textoUpdate(const QString& Tabla, const QString& sqlWHERE, QVariantList& valores) const;

private:
    iterator posicionDe(int posicion);
    iterator claveDe(const QString& clave);

    std::list<cColumnas> pares_; // a list: a pair keeps its address while others come and go
    std::list<QString> claves_;  // the key of each pair, in the same order ("" for none)
};

} // namespace talvero
