/*
 * Holds the process-wide port, which is a pointer to the installed TUserInterface. Without one, a
 * built-in silent implementation is used that shows nothing, answers No or Cancel and returns
 * empty paths. The rest implements TScriptedUserInterface. Each of its calls first appends a TCall
 * with its kind and text, then takes its answer from the front of a queue filled beforehand, with
 * a fixed fallback when that queue is empty.
 */
#include "platform/cUserInterface.h"

namespace {

class TSilentUserInterface : public TUserInterface
{
public:
    void ShowInfo(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    bool AskOkCancel(const QString&) override { return false; }
    TAnswer AskYesNoCancel(const QString&) override { return TAnswer::Cancel; }
    QString PickOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString PickSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString PickFolder(const QString&, const QString&) override { return {}; }
};

TSilentUserInterface SilentUi;
TUserInterface* CurrentUi = nullptr;

} // namespace

TUserInterface& UserInterface()
{
    // The installed port is not owned, so it must be uninstalled with SetUserInterface(nullptr)
    // before it is destroyed.
    return CurrentUi ? *CurrentUi : SilentUi;
}

void SetUserInterface(TUserInterface* ui)
{
    CurrentUi = ui;
}

QStringList TScriptedUserInterface::Messages() const
{
    QStringList out;
    for (const TCall& c : FCalls)
        if (c.Kind == QLatin1String("Info") || c.Kind == QLatin1String("Warning"))
            out << c.Text;
    return out;
}

TAnswer TScriptedUserInterface::NextAnswer(TAnswer fallback)
{
    // AskYesNo, AskOkCancel and AskYesNoCancel share this one queue, so answers are used in call
    // order across all three kinds. A queued Yes taken by AskOkCancel gives false.
    if (FAnswers.empty())
        return fallback;
    const TAnswer a = FAnswers.front();
    FAnswers.pop_front();
    return a;
}

QString TScriptedUserInterface::NextPath()
{
    // An empty path is how the port reports a cancelled picker.
    if (FPaths.empty())
        return {};
    QString p = FPaths.front();
    FPaths.pop_front();
    return p;
}

void TScriptedUserInterface::ShowInfo(const QString& text)
{
    FCalls.push_back({QStringLiteral("Info"), text});
}

void TScriptedUserInterface::ShowWarning(const QString& text)
{
    FCalls.push_back({QStringLiteral("Warning"), text});
}

bool TScriptedUserInterface::AskYesNo(const QString& text)
{
    FCalls.push_back({QStringLiteral("YesNo"), text});
    return NextAnswer(TAnswer::No) == TAnswer::Yes;
}

bool TScriptedUserInterface::AskOkCancel(const QString& text)
{
    FCalls.push_back({QStringLiteral("OkCancel"), text});
    return NextAnswer(TAnswer::Cancel) == TAnswer::Ok;
}

TAnswer TScriptedUserInterface::AskYesNoCancel(const QString& text)
{
    FCalls.push_back({QStringLiteral("YesNoCancel"), text});
    return NextAnswer(TAnswer::Cancel);
}

int TScriptedUserInterface::AskChoice(const QString& text, const QStringList&)
{
    FCalls.push_back({QStringLiteral("Choice"), text});
    // Gives -1 when nothing is queued, the same as a user closing the question.
    if (FChoices.empty())
        return -1;
    const int choice = FChoices.front();
    FChoices.pop_front();
    return choice;
}

QString TScriptedUserInterface::PickOpenFile(const QString& caption, const QString&, const QString&)
{
    FCalls.push_back({QStringLiteral("OpenFile"), caption});
    return NextPath();
}

QString TScriptedUserInterface::PickSaveFile(const QString& caption, const QString&, const QString&)
{
    FCalls.push_back({QStringLiteral("SaveFile"), caption});
    return NextPath();
}

QString TScriptedUserInterface::PickFolder(const QString& caption, const QString&)
{
    FCalls.push_back({QStringLiteral("Folder"), caption});
    return NextPath();
}

QString TScriptedUserInterface::PickOpenFileFiltered(const QString& caption, const QString& folder,
                                                     const QString& filter, int& filterIndex)
{
    // Recorded before PickOpenFile, which logs an "OpenFile" call and takes the next queued path.
    FOfferedFilterIndex = filterIndex;
    const QString path = PickOpenFile(caption, folder, filter);
    if (!FFilterIndexes.empty()) {
        // Every filtered open uses up one queued index, but filterIndex changes only when a path
        // came back, just as a cancelled real dialog leaves it alone.
        if (!path.isEmpty())
            filterIndex = FFilterIndexes.front();
        FFilterIndexes.pop_front();
    }
    return path;
}
