// The key of the stored record a record window shows. Such a window opens on that key: another
// key shows its record, Esc closes the window, and the key left as it is reads nothing again,
// so Tab goes on into the record's boxes (reading it again would hand the keyboard to the
// record bar and throw away what was typed in the boxes).
#pragma once

#include <QString>

namespace talvero {

class ClaveMostrada {
public:
    // A stored record is on the screen under this key.
    void Muestra(const QString& clave) { clave_ = clave.trimmed(); }
    // No stored record is on the screen (a new one, an empty catalog).
    void Olvida() { clave_.clear(); }
    // Whether the key box, left with this key, still names the record shown.
    bool EsLaMostrada(const QString& clave) const { return !clave_.isEmpty() && clave.trimmed() == clave_; }

private:
    QString clave_;
};

} // namespace talvero
