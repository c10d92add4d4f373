// Panel 1 of the main window's status bar, as the program's controls see it. The controls are
// built long before the main window exists and must not know it, so they write their hints
// here; the main window connects textChanged to its status bar once it loads, and the windows
// that write field hints can use the same object.
#pragma once

#include <QObject>
#include <QString>

namespace talvero {

// The hint the record toolbar shows while it or one of its buttons has the focus.
inline constexpr const char* kHintSalir = "PARA SALIR OPRIMA LA TECLA <ESC>.";

class StatusHint : public QObject {
    Q_OBJECT
public:
    // The one panel of the program (created on first use).
    static StatusHint& instance();

    QString text() const { return text_; }

public slots:
    // Every write is announced, even of the text already shown: a status bar connected late
    // still learns what the controls wrote.
    void setText(const QString& text);
    void clear() { setText(QString()); }

signals:
    void textChanged(const QString& text);

private:
    QString text_;
};

} // namespace talvero
