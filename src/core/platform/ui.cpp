/*
 * Routes message boxes, input boxes and the opening of files to whichever Ui port is installed,
 * and gives ScriptedUi its queued answers. The installed pointer, the fallback port and the
 * UnSoloAviso state are function-local statics, built on first use and shared by the whole
 * process. MsgBox checks the UnSoloAviso state before it reaches the port. ScriptedUi takes each
 * answer from the front of its queue, so a test must queue answers before the calls and in the
 * order of the calls.
 */
#include "core/platform/ui.h"

#include <QDir>
#include <QFileInfo>

namespace talvero {

namespace {

ScriptedUi& fallbackUi()
{
    static ScriptedUi port;
    return port;
}

Ui*& installedUi()
{
    static Ui* port = nullptr;
    return port;
}

// alcances counts the open scopes; mostrado tells whether a box has gone out since the outermost
// one opened.
struct Avisos {
    int alcances = 0;
    bool mostrado = false;
};

Avisos& avisos()
{
    static Avisos a;
    return a;
}

} // namespace

UnSoloAviso::UnSoloAviso()
{
    // Only the step from 0 to 1 clears mostrado: an inner scope opened after a box was shown still
    // passes over the later ones.
    if (avisos().alcances++ == 0) avisos().mostrado = false;
}

UnSoloAviso::~UnSoloAviso()
{
    if (--avisos().alcances == 0) avisos().mostrado = false;
}

Ui& ui()
{
    Ui* port = installedUi();
    return port ? *port : fallbackUi();
}

// Passing nullptr brings the fallback port back. The returned pointer may itself be null, and
// ScopedUi hands it back here as it is.
Ui* setUi(Ui* port)
{
    Ui* previous = installedUi();
    installedUi() = port;
    return previous;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    if (Avisos& a = avisos(); a.alcances > 0) {
        // The low three bits hold the buttons, so icons do not count: vbInformation (64) gives 0
        // and is passed over, while vbYesNo + vbQuestion (36) gives 4 and is still asked.
        if (a.mostrado && (style & 7) == vbOKOnly) return vbOK;
        a.mostrado = true;
    }
    return ui().msgBox(text, style, title.isEmpty() ? QString::fromUtf8(kAppTitle) : title);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return ui().inputBox(prompt, title.isEmpty() ? QString::fromUtf8(kAppTitle) : title, defaultText, false);
}

void AbreArchivoGenerado(const QString& path)
{
    if (ui().openFile(path)) return;
    const QFileInfo archivo(path);
    MsgBox(QStringLiteral("Se generó el archivo ") + archivo.fileName() + QStringLiteral(" en ") +
               QDir::toNativeSeparators(archivo.absolutePath()),
           vbInformation);
}

int defaultAnswer(int style)
{
    // Buttons of each style, left to right; the default-button bits pick one of them.
    static const QList<QList<int>> buttons = {
        {vbOK},                       // vbOKOnly
        {vbOK, vbCancel},             // vbOKCancel
        {vbAbort, vbRetry, vbIgnore}, // vbAbortRetryIgnore
        {vbYes, vbNo, vbCancel},      // vbYesNoCancel
        {vbYes, vbNo},                // vbYesNo
        {vbRetry, vbCancel},          // vbRetryCancel
    };
    const int set = style & 7;
    // Three bits reach 7 but the table has six rows, so 6 and 7 fall back to the vbOKOnly row.
    const QList<int>& row = buttons.value(set < buttons.size() ? set : 0);
    // vbYesNo + vbDefaultButton2 is 260: the row is 4 and the index 1, so the answer is vbNo. An
    // index past the row's end gives its first button.
    const int index = (style >> 8) & 3;
    return index < row.size() ? row.at(index) : row.first();
}

QStringList ScriptedUi::messages() const
{
    QStringList texts;
    for (const Shown& s : shown_)
        if (s.kind == QLatin1String("msgbox")) texts << s.text;
    return texts;
}

ScriptedUi::Shown ScriptedUi::lastMessage() const
{
    for (qsizetype i = shown_.size() - 1; i >= 0; --i)
        if (shown_.at(i).kind == QLatin1String("msgbox")) return shown_.at(i);
    return {};
}

int ScriptedUi::msgBox(const QString& text, int style, const QString& title)
{
    shown_.push_back({QStringLiteral("msgbox"), text, title, style});
    if (msgAnswers_.isEmpty()) return defaultAnswer(style);
    return msgAnswers_.takeFirst();
}

std::optional<QString> ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                            bool password)
{
    Q_UNUSED(defaultText);
    shown_.push_back({QStringLiteral("inputbox"), prompt, title, password ? 1 : 0});
    if (inputAnswers_.isEmpty()) return std::nullopt;
    return inputAnswers_.takeFirst();
}

QString ScriptedUi::nextFile()
{
    return fileAnswers_.isEmpty() ? QString() : fileAnswers_.takeFirst();
}

QString ScriptedUi::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    Q_UNUSED(filter);
    shown_.push_back({QStringLiteral("open"), folder, title, 0});
    return nextFile();
}

QString ScriptedUi::saveFileName(const QString& title, const QString& folder, const QString& filter)
{
    Q_UNUSED(filter);
    shown_.push_back({QStringLiteral("save"), folder, title, 0});
    return nextFile();
}

QString ScriptedUi::chooseFolder(const QString& title, const QString& folder)
{
    shown_.push_back({QStringLiteral("folder"), folder, title, 0});
    return nextFile();
}

void ScriptedUi::progressBegin(const QString& text, int maximum, bool cancellable)
{
    Q_UNUSED(cancellable);
    shown_.push_back({QStringLiteral("progress"), text, QString(), maximum});
    lastProgress_ = 0;
}

bool ScriptedUi::progressStep(int value, const QString& text)
{
    Q_UNUSED(text);
    lastProgress_ = value;
    // With cancelAt_ at -1 no step cancels; with 5, steps 0 to 4 go on and from 5 onwards each
    // returns false.
    return !(cancelAt_ >= 0 && value >= cancelAt_);
}

void ScriptedUi::progressEnd() {}

bool ScriptedUi::openFile(const QString& path)
{
    shown_.push_back({QStringLiteral("openfile"), path, QString(), 0});
    return abre_;
}

QStringList ScriptedUi::openedFiles() const
{
    QStringList paths;
    for (const Shown& s : shown_)
        if (s.kind == QLatin1String("openfile")) paths << s.text;
    return paths;
}

} // namespace talvero
