#pragma once
// The port through which logic talks to the user: messages, questions and the
// common file and folder pickers. The windows install the Qt implementation;
// tests install TScriptedUserInterface, which answers from a script and records
// what was asked, so no test ever blocks on a dialog.

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

enum class TAnswer { Yes, No, Ok, Cancel };

class TUserInterface
{
public:
    virtual ~TUserInterface() = default;

    virtual void ShowInfo(const QString& text) = 0;
    // A message about something that went wrong (a file that cannot be read),
    // shown with a warning icon.
    virtual void ShowWarning(const QString& text) { ShowInfo(text); }
    virtual bool AskYesNo(const QString& text) = 0;        // true for Yes
    virtual bool AskOkCancel(const QString& text) = 0;     // true for OK
    virtual TAnswer AskYesNoCancel(const QString& text) = 0;
    // A question answered by one of choices (button captions, the first the
    // default); answers its position, or -1 when the user closed the question.
    virtual int AskChoice(const QString& text, const QStringList& choices)
    {
        (void)text;
        (void)choices;
        return -1;
    }
    // Pickers answer an empty string when the user cancels.
    virtual QString PickOpenFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString PickSaveFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString PickFolder(const QString& caption, const QString& folder) = 0;
    // As PickOpenFile, opening with the filter at filterIndex (from 0) of the
    // ";;"-separated list selected and answering there the one chosen last.
    virtual QString PickOpenFileFiltered(const QString& caption, const QString& folder, const QString& filter,
                                         int& filterIndex)
    {
        (void)filterIndex;
        return PickOpenFile(caption, folder, filter);
    }

    // Shows a busy cursor until the matching EndBusy; nests.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
};

// The process-wide port. Without an installed one, a silent default answers
// every question with its "safe" answer (No, Cancel) and shows nothing.
TUserInterface& UserInterface();
// Installs ui (not owned) as the port; nullptr restores the silent default.
void SetUserInterface(TUserInterface* ui);

// Shows the busy cursor for its lifetime, restored on every path.
class TBusyCursor
{
public:
    TBusyCursor() { UserInterface().BeginBusy(); }
    ~TBusyCursor() { UserInterface().EndBusy(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// A test double: answers from a queue and records every message and question.
class TScriptedUserInterface : public TUserInterface
{
public:
    struct TCall
    {
        QString Kind;  // "Info", "Warning", "YesNo", "OkCancel", "YesNoCancel", "Choice", "OpenFile", "SaveFile", "Folder"
        QString Text;
    };

    void QueueAnswer(TAnswer a) { FAnswers.push_back(a); }
    void QueuePath(const QString& path) { FPaths.push_back(path); }
    // The position the next AskChoice answers (-1 when none is queued).
    void QueueChoice(int choice) { FChoices.push_back(choice); }
    // The filter the next filtered open dialog answers as chosen.
    void QueueFilterIndex(int index) { FFilterIndexes.push_back(index); }
    // The filter the last filtered open dialog opened with.
    int OfferedFilterIndex() const { return FOfferedFilterIndex; }

    const std::deque<TCall>& Calls() const { return FCalls; }
    QStringList Messages() const;  // texts of the ShowInfo and ShowWarning calls
    void ClearCalls() { FCalls.clear(); }
    int BusyDepth() const { return FBusy; }

    void ShowInfo(const QString& text) override;
    void ShowWarning(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    TAnswer AskYesNoCancel(const QString& text) override;
    int AskChoice(const QString& text, const QStringList& choices) override;
    QString PickOpenFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString PickSaveFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString PickFolder(const QString& caption, const QString& folder) override;
    QString PickOpenFileFiltered(const QString& caption, const QString& folder, const QString& filter,
                                 int& filterIndex) override;
    void BeginBusy() override { ++FBusy; }
    void EndBusy() override { --FBusy; }

private:
    TAnswer NextAnswer(TAnswer fallback);
    QString NextPath();

    std::deque<TAnswer> FAnswers;
    std::deque<QString> FPaths;
    std::deque<int> FChoices;
    std::deque<int> FFilterIndexes;
    int FOfferedFilterIndex = -1;
    std::deque<TCall> FCalls;
    int FBusy = 0;
};

// Installs a scripted port for the lifetime of the guard (tests).
class TScopedUserInterface
{
public:
    explicit TScopedUserInterface(TUserInterface& ui) { SetUserInterface(&ui); }
    ~TScopedUserInterface() { SetUserInterface(nullptr); }
};
