#pragma once
// What the commands of musicalmanac-cli share: the parsed arguments, the
// command table's rows, the session's model objects, loading and saving, field
// names, conditions and the rows a command works on. Each subsystem keeps its
// commands in its own folder and hands them over through one Add...Commands.

#include "Music/cMusicData.h"
#include "platform/cUserInterface.h"

#include <QList>
#include <QStringList>
#include <QIODevice>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A refused command: the message goes to standard error, with the exit code
// (1 for a refused file or bad arguments, 2 for a value the command cannot read).
struct ECommand
{
    QString Message;
    int ExitCode = 1;
};

// The parsed arguments of one command: positional files and --options.
struct TArgs
{
    QStringList Files;
    std::map<QString, QStringList> Options;  // name -> values (flags hold one empty value)

    bool Has(const QString& name) const { return Options.count(name) > 0; }
    QString Value(const QString& name, const QString& def = QString()) const
    {
        const auto it = Options.find(name);
        return it == Options.end() || it->second.isEmpty() ? def : it->second.last();
    }
    QStringList Values(const QString& name) const
    {
        const auto it = Options.find(name);
        return it == Options.end() ? QStringList() : it->second;
    }
};

struct TCommand
{
    const char* Name;
    const char* Usage;
    const char* Summary;
    int Files;                     // positional files required
    QStringList ValueOptions;      // options taking a value
    QStringList FlagOptions;       // options without a value
    std::function<void(const TArgs&, QTextStream&)> Run;
};

// The process-wide model objects a command works on.
struct TSession
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    // Records what the model would show the user; questions are answered No.
    TScriptedUserInterface Ui;
    TScopedUserInterface Scope{Ui};
};

// The session's model objects, made on first use.
TSession& Session();
// Loads FILE into the session's root; a missing or refused file is an ECommand.
void Load(const QString& path);
// Saves the session's root as FILE; a write error is an ECommand. The file
// loaded is refused when another program changed it since; any other file
// that exists is refused unless force.
void Save(const QString& path, bool force = false);
// A field by its identifier, its display name or its built-in name.
const TDataField& FieldNamed(const QString& name);
// The named fields ("A,B,..."), or every field of the level when the list is empty.
QList<const TDataField*> FieldsOfLevel(int level, const QString& list);
// --level album|track as LevelAlbum or LevelTrack (album when absent).
int LevelOption(const TArgs& args);
// --columns, or the list's default columns.
QList<const TDataField*> ColumnsOption(const TArgs& args, int level);
// "F,-F,..." as sort keys (- for descending).
TSortKeys SortKeysFrom(const QString& list);
// One --where condition (FIELD~TEXT, FIELD=VALUE, FIELD=LOW..HIGH) added to the filter.
void AddCondition(TFilterFieldRefList& filter, const QString& text);
// Loads Files[0] and answers its albums or tracks that pass --where (--any, --case)
// and hold the words of --search, sorted by --sort: the rows the explorer's list would show.
std::vector<TMusicItem*> SelectRows(const TArgs& args, int level);
// A value on one line: tabs and line breaks become blanks.
QString Cell(QString text);

// A streaming JSON writer producing UTF-8 straight into its buffer.
class TJson
{
public:
    explicit TJson(QTextStream& out) : FOut(out) { FBuffer.reserve(1 << 21); }
    TJson(const TJson&) = delete;
    TJson& operator=(const TJson&) = delete;
    ~TJson() { Flush(); }

    void Begin(char bracket) { Separate(); FBuffer += bracket; FFirst = true; }
    void End(char bracket) { FBuffer += bracket; FFirst = false; if (FBuffer.size() > (1 << 20)) Flush(); }
    void Key(const QString& key) { Separate(); String(key); FBuffer += ':'; FFirst = true; }
    void Str(const QString& s) { Separate(); String(s); }
    void Num(double v) { Separate(); FBuffer += QByteArray::number(v, 'g', 17).toStdString(); }
    void Int(qint64 v) { Separate(); FBuffer += std::to_string(v); }
    void Bool(bool v) { Separate(); FBuffer += v ? "true" : "false"; }
    void Flush()
    {
        FOut.flush();
        if (QIODevice* device = FOut.device())
            device->write(FBuffer.data(), qint64(FBuffer.size()));
        else
            FOut << QString::fromUtf8(FBuffer.data(), qsizetype(FBuffer.size()));
        FBuffer.clear();
    }

private:
    void Separate()
    {
        if (!FFirst)
            FBuffer += ',';
        FFirst = false;
    }
    void String(const QString& s)
    {
        FBuffer += '"';
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        const qsizetype n = s.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = p[i];
            if (c < 0x80) {
                switch (c) {
                case '"': FBuffer += "\\\""; break;
                case '\\': FBuffer += "\\\\"; break;
                case '\n': FBuffer += "\\n"; break;
                case '\r': FBuffer += "\\r"; break;
                case '\t': FBuffer += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char esc[8];
                        std::snprintf(esc, sizeof esc, "\\u%04x", unsigned(c));
                        FBuffer += esc;
                    } else {
                        FBuffer += char(c);
                    }
                }
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
                c = QChar::surrogateToUcs4(char16_t(c), p[++i]);
            else if (QChar::isSurrogate(c))
                c = 0xFFFD;  // a lone half of a pair
            if (c < 0x800) {
                FBuffer += char(0xC0 | (c >> 6));
            } else if (c < 0x10000) {
                FBuffer += char(0xE0 | (c >> 12));
                FBuffer += char(0x80 | ((c >> 6) & 0x3F));
            } else {
                FBuffer += char(0xF0 | (c >> 18));
                FBuffer += char(0x80 | ((c >> 12) & 0x3F));
                FBuffer += char(0x80 | ((c >> 6) & 0x3F));
            }
            FBuffer += char(0x80 | (c & 0x3F));
        }
        FBuffer += '"';
    }

    QTextStream& FOut;
    std::string FBuffer;
    bool FFirst = true;
};

// The commands of each subsystem, defined in its own folder.
void AddCdCommands(std::vector<TCommand>& commands);
void AddReleaseCommands(std::vector<TCommand>& commands);
void AddMp3Commands(std::vector<TCommand>& commands);
void AddExchangeCommands(std::vector<TCommand>& commands);
void AddReportCommands(std::vector<TCommand>& commands);
void AddStatsCommands(std::vector<TCommand>& commands);
void AddBackupCommands(std::vector<TCommand>& commands);
void AddCollectorCommands(std::vector<TCommand>& commands);
// Leaves the rows (albums or tracks of root) that hold every word of words,
// as the explorer's quick search finds them (explorer/cExplorerCommandLine.cpp).
void KeepQuickSearchMatches(const TMusicRoot& root, std::vector<TMusicItem*>& rows, const QString& words);
