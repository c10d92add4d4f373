// The Ui port shown with Qt dialogs: message boxes with the original's Spanish buttons and
// icons, the input box, the file choosers and a progress dialog. The program installs one
// instance at start; the logic reaches it only through core/platform/ui.h.
#pragma once

#include "core/platform/ui.h"

#include <QPointer>

class QMessageBox;
class QProgressDialog;
class QWidget;

namespace talvero {

class QtUi : public Ui {
public:
    QtUi();
    ~QtUi() override;

    int msgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    bool password) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    void progressBegin(const QString& text, int maximum, bool cancellable) override;
    bool progressStep(int value, const QString& text = {}) override;
    void progressEnd() override;
    void beep() override;
    bool openFile(const QString& path) override;

    // The message box msgBox shows, built but not run: its buttons carry the answers of
    // the style (property "answer"), its default and escape buttons are set.
    static QMessageBox* buildMessageBox(const QString& text, int style, const QString& title, QWidget* parent);
    // A chooser filter in either the original's form ("Texto (*.txt)|*.txt|Todos|*.*") or
    // Qt's own ("Texto (*.txt);;Todos (*)"), in Qt's form.
    static QString qtFilter(const QString& filter);

private:
    QPointer<QProgressDialog> progress_;
};

} // namespace talvero
