// The Ui port: every message box, input box, file chooser and progress report of the logic
// goes through here, so the logic never touches a widget. The program installs the Qt
// implementation (core/platform/ui/qtui.h); tests install ScriptedUi, which answers from a
// queue and records every text shown.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace talvero {

// Buttons, icons and answers as the message box of the original program numbers them, so a
// call reads MsgBox(text, vbYesNo + vbQuestion, "BORRAR").
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline constexpr const char* kAppTitle = "Talvero 2022";

class Ui {
public:
    virtual ~Ui() = default;

    // style = buttons + icon + default button; an empty title shows kAppTitle.
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // nullopt when the user cancels (the original's empty answer is also returned as "").
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                            bool password) = 0;
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;

    // Progress of a long job. progressStep returns false when the user asked to cancel; it
    // also lets the event loop run so the window stays responsive.
    virtual void progressBegin(const QString& text, int maximum, bool cancellable) = 0;
    virtual bool progressStep(int value, const QString& text = {}) = 0;
    virtual void progressEnd() = 0;

    virtual void beep() = 0;

    // Opens a saved file in the desktop's own program for its kind (a workbook in the
    // spreadsheet program), as a double click on it would; the program goes on at once. False
    // when the desktop has no program to hand it to.
    virtual bool openFile(const QString& path) = 0;
};

// The installed port (a ScriptedUi until the program installs its own).
Ui& ui();
// Installs a port; returns the previous one. The caller keeps ownership.
Ui* setUi(Ui* port);

// The original's calls, routed through the installed port.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = {});

// One message for one leave: a box or cell checked on leaving it (and whatever its handlers
// set off) tells the user once. While a scope is open the first message box shows; a later one
// that only informs (Aceptar alone) is passed over with its answer, so two handlers of the
// same leave never stack "not valid" on "does not exist". A question is always asked. Scopes
// nest; the outermost one counts.
class UnSoloAviso {
public:
    UnSoloAviso();
    ~UnSoloAviso();
    UnSoloAviso(const UnSoloAviso&) = delete;
    UnSoloAviso& operator=(const UnSoloAviso&) = delete;
};
std::optional<QString> InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
// A file the program has just written (a report's workbook or listing) opened for the clerk;
// where nothing can open it he is told its name and folder ("Se generó el archivo … en …"), so
// a written report never goes unseen.
void AbreArchivoGenerado(const QString& path);

// A port that answers from a queue and records everything shown. Tests install it through
// ScopedUi; with an empty queue a message box answers its default button and an input box
// answers cancel.
class ScriptedUi : public Ui {
public:
    struct Shown {
        QString kind; // "msgbox", "inputbox", "open", "save", "folder", "progress", "openfile"
        QString text;
        QString title;
        int style = 0;
    };

    void answer(int msgResult) { msgAnswers_.push_back(msgResult); }
    void answerInput(std::optional<QString> text) { inputAnswers_.push_back(std::move(text)); }
    void answerFile(const QString& path) { fileAnswers_.push_back(path); }
    void cancelProgressAt(int value) { cancelAt_ = value; }

    const QList<Shown>& shown() const { return shown_; }
    QStringList messages() const; // texts of message boxes, in order
    Shown lastMessage() const;
    void clear() { shown_.clear(); }
    int beeps() const { return beeps_; }
    int lastProgress() const { return lastProgress_; }

    int msgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    bool password) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    void progressBegin(const QString& text, int maximum, bool cancellable) override;
    bool progressStep(int value, const QString& text) override;
    void progressEnd() override;
    void beep() override { ++beeps_; }
    // Recorded as kind "openfile" with the path as its text; nothing opens. Answers as the
    // desktop would: a program took it, unless sinProgramaQueAbra() was called.
    bool openFile(const QString& path) override;
    void sinProgramaQueAbra() { abre_ = false; }
    QStringList openedFiles() const; // paths, in order

private:
    QString nextFile();
    QList<int> msgAnswers_;
    QList<std::optional<QString>> inputAnswers_;
    QStringList fileAnswers_;
    QList<Shown> shown_;
    int cancelAt_ = -1;
    int lastProgress_ = -1;
    int beeps_ = 0;
    bool abre_ = true;
};

// Installs a port for the life of the object (tests).
class ScopedUi {
public:
    explicit ScopedUi(Ui* port) : previous_(setUi(port)) {}
    ~ScopedUi() { setUi(previous_); }
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

private:
    Ui* previous_;
};

// The default answer of a message box style: its default button.
int defaultAnswer(int style);

} // namespace talvero
