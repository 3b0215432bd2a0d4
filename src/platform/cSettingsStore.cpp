/*
 * Keeps the settings in memory as a map from case-folded, normalised section path to a section,
 * and each section maps case-folded key to the key's written name and value; the whole map is
 * mirrored to one INI-style text file. The constructor loads the file once, and reads only look
 * things up, returning the given default when nothing matches. Every write or delete that changes
 * something goes through Changed, which marks the store dirty and calls Flush at once unless a
 * TBatch is open. Flush rewrites the whole file from Serialise, Escape lets any name or value
 * survive that text form, and Load undoes it through Unescape.
 */
#include "platform/cSettingsStore.h"

#include "platform/cErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Characters escaped as %XX in the file: the escape itself, line breaks, the
// separators of the format, and blanks at either end (so that values keep them).
bool MustEscape(QChar c, bool inKey, bool atEdge)
{
    // Controls, DEL and '%' are escaped everywhere, so a '%' in the file always starts an escape
    // and no name or value can break a line.
    const ushort u = c.unicode();
    if (u < 0x20 || u == 0x7F || c == u'%')
        return true;
    // Load trims keys and values, so blanks at the ends would be lost unless escaped; blanks in
    // the middle stay as they are.
    if (atEdge && (c == u' ' || c == u'\t'))
        return true;
    // In keys and section names these would read as the separator, a section bracket or a comment
    // start. Values need none of them escaped because Load splits at the first '=' and keys never
    // hold a bare one.
    if (inKey && (c == u'=' || c == u'[' || c == u']' || c == u';' || c == u'#'))
        return true;
    return false;
}

QString Escape(const QString& s, bool inKey)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // In a one-character string that character is at both edges.
        const bool atEdge = i == 0 || i == s.size() - 1;
        if (MustEscape(c, inKey, atEdge)) {  // only characters below 0x100 are escaped
            out += u'%';
            // A tab (9) becomes "%09" and '%' becomes "%25"; two hex digits suffice because
            // MustEscape only picks characters below 0x100.
            out += QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

QString Unescape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A '%' without two hex digits after it stays a plain character, so a lone '%' typed into
        // the file by hand still loads.
        if (s[i] == u'%' && i + 2 < s.size()) {
            const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // "%3D" gives 3*16+13 = 61, which is '='.
                out += QChar(char16_t(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

} // namespace

TSettingsStore::TSettingsStore(const QString& path, bool readOnly)
    : FPath(path), FReadOnly(readOnly)
{
    // A missing or unreadable file leaves the store empty; nothing is written until something
    // changes.
    Load();
}

TSettingsStore::~TSettingsStore()
{
    try {
        // Writes only when a change is still pending, such as one left by a TBatch whose flush
        // failed.
        Flush();
    } catch (...) {
        // A store that cannot be written at exit loses the last changes; there
        // is nobody left to tell.
    }
}

QString TSettingsStore::DefaultUserPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quirlbeckworks/Music.ini");
}

QString TSettingsStore::DefaultMachinePath()
{
    return QStringLiteral("/etc/xdg/Quirlbeckworks/Machine.ini");
}

QString TSettingsStore::Fold(const QString& s)
{
    return s.toCaseFolded();
}

QString TSettingsStore::NormaliseSection(const QString& section)
{
    // Leading, trailing and doubled backslashes vanish: "\fmMain\\pnTree\" becomes
    // "fmMain\pnTree". A path of only backslashes becomes the empty root path.
    const QStringList parts = section.split(u'\\', Qt::SkipEmptyParts);
    return parts.join(u'\\');
}

const TSettingsStore::TSection* TSettingsStore::FindSection(const QString& section) const
{
    // Every method that touches FSections builds its lookup key this way, so every spelling of a
    // path reaches the same section.
    const auto it = FSections.find(Fold(NormaliseSection(section)));
    return it == FSections.end() ? nullptr : &it->second;
}

TSettingsStore::TSection& TSettingsStore::SectionForWrite(const QString& section)
{
    const QString name = NormaliseSection(section);
    // operator[] creates an empty section on first use. The first spelling's case is kept; later
    // spellings only find the section.
    TSection& s = FSections[Fold(name)];
    if (s.Name.isEmpty())
        s.Name = name;
    return s;
}

bool TSettingsStore::SectionExists(const QString& section) const
{
    const QString folded = Fold(NormaliseSection(section));
    // The empty path is the root, which always exists.
    if (folded.isEmpty())
        return true;
    // A section exists when it or any section below it exists (as a registry
    // key exists when it has sub-keys).
    const auto it = FSections.lower_bound(folded);
    // Only the first stored path not ordered before folded is checked: it must be the section
    // itself or start with folded and a backslash.
    if (it == FSections.end())
        return false;
    return it->first == folded || it->first.startsWith(folded + u'\\');
}

bool TSettingsStore::ValueExists(const QString& section, const QString& key) const
{
    const TSection* s = FindSection(section);
    // A section that exists but lacks the key gives false, as does a missing section.
    return s && s->Entries.count(Fold(key)) > 0;
}

QString TSettingsStore::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const TSection* s = FindSection(section);
    if (!s)
        return def;
    const auto it = s->Entries.find(Fold(key));
    // A value stored as empty is returned as it is, not replaced by def.
    return it == s->Entries.end() ? def : it->second.Value;
}

int TSettingsStore::ReadInteger(const QString& section, const QString& key, int def) const
{
    const TSection* s = FindSection(section);
    if (!s)
        return def;
    const auto it = s->Entries.find(Fold(key));
    if (it == s->Entries.end())
        return def;
    bool ok = false;
    // Blanks around the number are allowed. "0x10", "1.5" or a number beyond the int range fail,
    // and def is returned.
    const int v = it->second.Value.trimmed().toInt(&ok, 10);
    return ok ? v : def;
}

bool TSettingsStore::ReadBool(const QString& section, const QString& key, bool def) const
{
    // "2" and "-1" read as true, while "abc" gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TSettingsStore::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Writing to a read-only store throws, whereas DeleteKey and DeleteSection return quietly.
    if (FReadOnly)
        throw EStoreError(
            QCoreApplication::translate("TSettingsStore", "The settings file \"%1\" is read only").arg(FPath));
    TSection& s = SectionForWrite(section);
    // try_emplace keeps the key name from the first write; a later write in another case only
    // changes the value.
    const auto [it, added] = s.Entries.try_emplace(Fold(key), TEntry{key, value});
    if (!added) {
        // Writing the value already stored changes nothing and so causes no file write.
        if (it->second.Value == value)
            return;
        it->second.Value = value;
    }
    Changed();
}

void TSettingsStore::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TSettingsStore::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TSettingsStore::DeleteKey(const QString& section, const QString& key)
{
    if (FReadOnly)
        return;
    // This uses find rather than SectionForWrite, so deleting from a missing section creates
    // nothing. The section stays in memory even when emptied, but Serialise leaves it out of the
    // file.
    const auto sit = FSections.find(Fold(NormaliseSection(section)));
    if (sit == FSections.end())
        return;
    if (sit->second.Entries.erase(Fold(key)) > 0)
        Changed();
}

void TSettingsStore::DeleteSection(const QString& section)
{
    if (FReadOnly)
        return;
    const QString folded = Fold(NormaliseSection(section));
    // Deleting the root is refused.
    if (folded.isEmpty())
        return;
    bool any = false;
    // Walks on from the section's own place in key order and stops at the first path that is
    // neither the section nor below it.
    for (auto it = FSections.lower_bound(folded); it != FSections.end();) {
        if (it->first == folded || it->first.startsWith(folded + u'\\')) {
            it = FSections.erase(it);
            any = true;
        } else {
            break;
        }
    }
    if (any)
        Changed();
}

QStringList TSettingsStore::SubSections(const QString& section) const
{
    const QString folded = Fold(NormaliseSection(section));
    // For the root the prefix is empty, which matches every path, so the children are the first
    // components of all stored paths.
    const QString prefix = folded.isEmpty() ? QString() : folded + u'\\';
    QStringList result;
    QString lastFolded;
    for (auto it = FSections.lower_bound(prefix); it != FSections.end(); ++it) {
        if (!it->first.startsWith(prefix))
            break;
        // The section itself is not its own child.
        if (it->first == folded)
            continue;
        // The child's name is the next path component, in the stored case.
        const QString rest = it->second.Name.mid(prefix.size());
        // The rest "pnTree\pnLeft" gives the child "pnTree"; it comes from the stored Name so that
        // it keeps its written case.
        const QString child = rest.section(u'\\', 0, 0);
        const QString childFolded = Fold(child);
        // Consecutive paths that share a child add it once: "a\b" and "a\b\c" give a single "b".
        if (childFolded != lastFolded) {
            result << child;
            lastFolded = childFolded;
        }
    }
    return result;
}

QStringList TSettingsStore::KeyNames(const QString& section) const
{
    QStringList result;
    if (const TSection* s = FindSection(section))
        for (const auto& [folded, entry] : s->Entries)
            result << entry.Name;
    return result;
}

void TSettingsStore::Changed()
{
    // FDirty stays set when Flush throws, so the next change or Flush tries again.
    FDirty = true;
    if (FBatchDepth == 0)
        Flush();
}

QByteArray TSettingsStore::Serialise() const
{
    QString text;
    for (const auto& [folded, section] : FSections) {
        // A section without values is not written. One kept only for its sub-sections survives a
        // reload through their own full paths, while an empty leaf disappears.
        if (section.Entries.empty())
            continue;
        // Each section becomes a block of "[path]", then "key=value" lines, then a blank line. The
        // path is escaped under key rules so that brackets in it cannot end the header.
        text += u'[' + Escape(section.Name, true) + QStringLiteral("]\n");
        for (const auto& [key, entry] : section.Entries)
            text += Escape(entry.Name, true) + u'=' + Escape(entry.Value, false) + u'\n';
        text += u'\n';
    }
    return text.toUtf8();
}

void TSettingsStore::Flush()
{
    // With nothing pending, or a read-only store, the file is left untouched.
    if (!FDirty || FReadOnly)
        return;
    // Creates the folder on the first save; if that fails, the failure shows up as the open error
    // below.
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    // QSaveFile writes to a temporary file and renames it over FPath only on commit, so a failed
    // save leaves the old file whole.
    QSaveFile file(FPath);
    if (!file.open(QIODevice::WriteOnly))
        throw EStoreError(QCoreApplication::translate("TSettingsStore", "Cannot write the settings file \"%1\": %2")
                              .arg(FPath, file.errorString()));
    const QByteArray bytes = Serialise();
    // A short write or a failed commit throws with FDirty still set.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EStoreError(QCoreApplication::translate("TSettingsStore", "Cannot write the settings file \"%1\": %2")
                              .arg(FPath, file.errorString()));
    FDirty = false;
}

void TSettingsStore::Load()
{
    FSections.clear();
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Only the first MaxFileSize bytes are read. A longer file loses its tail, and a line cut
    // there is parsed as far as it goes.
    const QByteArray bytes = file.read(MaxFileSize);
    // Invalid UTF-8 turns into replacement characters instead of failing the load.
    const QString text = QString::fromUtf8(bytes);
    TSection* current = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Lets files with CRLF line ends load too.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        // The header test runs on the trimmed line, so blanks around "[...]" are allowed.
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString name = NormaliseSection(Unescape(trimmed.mid(1, trimmed.size() - 2)));
            // A header whose path normalises to empty sets current to null, so the values under it
            // are skipped until the next valid header. A repeated header merges into the same
            // section.
            current = name.isEmpty() ? nullptr : &SectionForWrite(name);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips values before any header, lines without '=' and lines that start with '='.
        if (!current || eq <= 0)
            continue;
        const QString key = Unescape(line.left(eq).trimmed());
        if (key.isEmpty())
            continue;
        // When a key repeats within a section, the last line wins for both its value and its
        // spelling.
        TEntry& e = current->Entries[Fold(key)];
        e.Name = key;
        // Trimming comes before unescaping, so bare blanks at the ends are dropped while escaped
        // ones survive.
        e.Value = Unescape(line.mid(eq + 1).trimmed());
    }
}

TSettingsStore::TBatch::TBatch(TSettingsStore& store) : FStore(store)
{
    // Batches nest by count alone; writes inside a batch only set FDirty.
    ++FStore.FBatchDepth;
}

TSettingsStore::TBatch::~TBatch()
{
    // Only the outermost batch flushes. An error swallowed here leaves FDirty set.
    if (--FStore.FBatchDepth == 0) {
        try {
            FStore.Flush();
        } catch (...) {
            // Reported by the next explicit Flush; a destructor must not throw.
        }
    }
}
