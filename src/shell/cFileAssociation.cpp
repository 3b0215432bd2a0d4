/*
 * Registers the collection file type with a freedesktop desktop under the user's own data and
 * config folders, or removes what an earlier run registered there. TLocations gathers the XDG
 * folders once; Register builds the desktop entry and MIME package texts, writes each through
 * WriteIfChanged only when its bytes differ, adds a default handler to the user's mimeapps.list
 * only when no file names one, then runs the cache tools for the kinds of file that changed.
 * TakeBack deletes each file only while it still matches byte for byte what the current settings
 * would write. RegisterCollectionFileType picks between the two, and every failure comes back in
 * TResult rather than as an exception.
 */
#include "shell/cFileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace {

// Answers the variable, cleaned, when it is set and absolute, else the fallback;
// XDG_DATA_HOME="data" gives the fallback.
QString EnvironmentFolder(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    // Relative values are invalid and ignored, as the base directory rules say.
    return (!value.isEmpty() && QDir::isAbsolutePath(value)) ? QDir::cleanPath(value) : fallback;
}

// Keeps only the absolute parts of the colon-separated list; the fallback is used whole only when
// none survive. "/opt/share::rel" gives {"/opt/share"}, and an unset or all-relative value gives
// the fallback.
QStringList EnvironmentFolders(const char* name, const QStringList& fallback)
{
    QStringList out;
    for (const QString& part : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(part))
            out << QDir::cleanPath(part);
    return out.isEmpty() ? fallback : out;
}

// Tab and line feed count too; such text cannot stand on one line of a desktop entry, so HasIcon
// and QuoteExecArgument refuse it.
bool HasControlCharacters(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// A value of type string in a desktop entry.
QString EscapeDesktopValue(QString text)
{
    // Backslashes are doubled first, so the backslashes the next three replacements add are not
    // doubled again.
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'\n', QLatin1String("\\n"));
    text.replace(u'\t', QLatin1String("\\t"));
    text.replace(u'\r', QLatin1String("\\r"));
    return text;
}

QString EscapeXml(const QString& text)
{
    // The apostrophe is added so the text stays valid inside an attribute quoted either way.
    QString out = text.toHtmlEscaped();  // & < > "
    out.replace(u'\'', QLatin1String("&apos;"));
    return out;
}

// Bytes as a shared-mime-info string value: printable ASCII as is, all else as \xHH.
QString MagicValue(const QByteArray& bytes)
{
    // Space and backslash are encoded as well; a byte 0x0A becomes "\x0a" in lower-case hex, two
    // digits padded with '0'.
    QString out;
    for (char ch : bytes) {
        const auto b = uchar(ch);
        if (b > 0x20 && b < 0x7F && b != '\\')
            out += QLatin1Char(char(b));
        else
            out += QStringLiteral("\\x%1").arg(uint(b), 2, 16, QLatin1Char('0'));
    }
    // The printable part may hold & < > " or ', so the whole value is XML-escaped afterwards.
    return EscapeXml(out);
}

// The desktop ids of the [Default Applications] entry for mimeType in one
// mimeapps.list: nullopt when the file has no such entry.
std::optional<QStringList> DefaultEntry(const QString& path, const QString& mimeType)
{
    QFile f(path);
    // An unreadable file or one over 4 MiB counts as holding no entry, so the search moves on to
    // the next file.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4 * 1024 * 1024)
        return std::nullopt;
    bool inDefaults = false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Any other section header ends the defaults section; only lines inside it are looked
            // at.
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 demands a non-empty key; "type=" gives an empty list, which is still a found
        // entry and so stops FindDefaultEntry.
        if (eq > 0 && line.left(eq).trimmed() == mimeType)
            return line.mid(eq + 1).split(u';', Qt::SkipEmptyParts);
    }
    return std::nullopt;
}

// The mimeapps.list files in the order the desktop consults them.
QStringList MimeAppsFiles(const TAssociate::TLocations& loc)
{
    QStringList folders;
    // Order: config home, config dirs, data home's applications, then each data dir's
    // applications; within a folder the desktop-specific files come first. With Desktops {"gnome"}
    // and ConfigHome "/h/.config" the first two are "/h/.config/gnome-mimeapps.list" and
    // "/h/.config/mimeapps.list".
    folders << loc.ConfigHome << loc.ConfigDirs << loc.DataHome + QStringLiteral("/applications");
    for (const QString& d : loc.DataDirs)
        folders << d + QStringLiteral("/applications");
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : loc.Desktops)
            files << folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    // The data dirs' defaults.list files come after every mimeapps.list.
    for (const QString& d : loc.DataDirs)
        files << d + QStringLiteral("/applications/defaults.list");
    return files;
}

std::optional<QStringList> FindDefaultEntry(const TAssociate::TLocations& loc, const QString& mimeType)
{
    // The first file holding an entry decides, even when the entry names no program.
    for (const QString& file : MimeAppsFiles(loc))
        if (auto entry = DefaultEntry(file, mimeType))
            return entry;
    return std::nullopt;
}

void StartDetached(const QString& program, const QStringList& arguments)
{
    // A tool missing from PATH is skipped without error, and the outcome of starting it is not
    // checked.
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty())
        QProcess::startDetached(path, arguments);
}

} // namespace

TAssociate::TLocations TAssociate::TLocations::FromEnvironment()
{
    TLocations loc;
    const QString home = QDir::homePath();
    loc.DataHome = EnvironmentFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    loc.ConfigHome = EnvironmentFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    loc.DataDirs = EnvironmentFolders("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    loc.ConfigDirs = EnvironmentFolders("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    // "ubuntu:GNOME" gives {"ubuntu", "gnome"}, the prefixes of the desktop-specific mimeapps.list
    // files.
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        loc.Desktops << d.toLower();
    return loc;
}

TAssociate::TAssociate() : TAssociate(TLocations::FromEnvironment()) {}

// RunCommand starts as StartDetached; a caller may replace it or clear it to run nothing.
TAssociate::TAssociate(TLocations locations) : RunCommand(&StartDetached), FLocations(std::move(locations)) {}

QString TAssociate::NormaliseExtension(const QString& extension)
{
    // The search starts at index 1 so a leading dot is not taken for a later one: "mua" and ".mua"
    // give ".mua", "x.tar.mua" gives ".mua". An empty text gives ".", which Register refuses by
    // its size check.
    const qsizetype dot = extension.indexOf(u'.', 1);
    if (dot < 0)
        return extension.startsWith(u'.') ? extension : u'.' + extension;
    return extension.mid(extension.lastIndexOf(u'.'));
}

QString TAssociate::DesktopFilePath() const
{
    return FLocations.DataHome + QStringLiteral("/applications/") + DesktopId + QStringLiteral(".desktop");
}

QString TAssociate::MimePackagePath() const
{
    return FLocations.DataHome + QStringLiteral("/mime/packages/") + DesktopId + QStringLiteral(".xml");
}

QString TAssociate::UserMimeAppsPath() const
{
    return FLocations.ConfigHome + QStringLiteral("/mimeapps.list");
}

QString TAssociate::AppIconPath() const
{
    return FLocations.DataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + IconName + QStringLiteral(".svg");
}

QString TAssociate::MimeIconName() const
{
    // Works on a copy, since replace changes its string in place:
    // "application/x-musicalmanac-collection" gives "application-x-musicalmanac-collection".
    return QString(MimeType).replace(u'/', u'-');
}

QString TAssociate::MimeIconPath() const
{
    return FLocations.DataHome + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + MimeIconName() +
           QStringLiteral(".svg");
}

void TAssociate::RefreshCaches(bool mime, bool desktop) const
{
    // A cleared RunCommand turns the refresh into nothing.
    if (!RunCommand)
        return;
    if (mime)
        RunCommand(QStringLiteral("update-mime-database"), {FLocations.DataHome + QStringLiteral("/mime")});
    if (desktop)
        RunCommand(QStringLiteral("update-desktop-database"), {FLocations.DataHome + QStringLiteral("/applications")});
}

bool TAssociate::HasIcon() const
{
    // The name becomes a file name and a line of the desktop entry.
    return !IconSvg.isEmpty() && !IconName.isEmpty() && !HasControlCharacters(IconName) &&
           !IconName.contains(u'/') && !IconName.startsWith(u'.');
}

// Looks in the program's folder, its parent and its grandparent, and stops early at the file
// system root. For /b/src/app/prog with /b/src/CMakeCache.txt the second look succeeds.
bool TAssociate::IsBuildFolderProgram(const QString& executable)
{
    QDir folder = QFileInfo(executable).absoluteDir();
    for (int up = 0; up <= 2; ++up) {
        if (QFileInfo(folder.filePath(QStringLiteral("CMakeCache.txt"))).isFile())
            return true;
        if (!folder.cdUp())
            break;
    }
    return false;
}

bool TAssociate::IsInstalledProgram(const QString& executable, const QString& desktopId)
{
    const QFileInfo program(executable);
    QDir folder = program.absoluteDir();
    // The program's folder must be named "bin": /usr/bin/prog is installed when
    // /usr/share/applications/musicalmanac.desktop exists.
    if (desktopId.isEmpty() || folder.dirName() != QLatin1String("bin") || !folder.cdUp())
        return false;
    return QFileInfo(folder.filePath(QStringLiteral("share/applications/") + desktopId + QStringLiteral(".desktop")))
        .isFile();
}

TAssociate::TResult TAssociate::TakeBack(const QString& extension) noexcept
{
    TResult result;
    try {
        const QString normalised = NormaliseExtension(extension);
        // The installation's own files, which are never taken (an installation into the user's data folder).
        QStringList own;
        // When the installation's share folder is the user's data folder (a prefix of ~/.local),
        // its files sit where Register writes, so their canonical paths are kept here and spared.
        if (IsInstalledProgram(Executable, DesktopId)) {
            const QDir prefix(QFileInfo(Executable).absoluteDir().filePath(QStringLiteral("..")));
            for (const QString& relative :
                 {QStringLiteral("share/applications/") + DesktopId + QStringLiteral(".desktop"),
                  QStringLiteral("share/mime/packages/") + DesktopId + QStringLiteral(".xml"),
                  QStringLiteral("share/icons/hicolor/scalable/apps/") + IconName + QStringLiteral(".svg"),
                  QStringLiteral("share/icons/hicolor/scalable/mimetypes/") + MimeIconName() + QStringLiteral(".svg")})
                own << QFileInfo(prefix.filePath(relative)).canonicalFilePath();
        }
        const auto take = [&](const QString& path, const QByteArray& content) {
            const QFileInfo info(path);
            // Refuses empty content (no icon, for instance), anything that is not a plain file,
            // symbolic links and the installation's files.
            if (content.isEmpty() || !info.isFile() || info.isSymLink() || own.contains(info.canonicalFilePath()))
                return false;
            QFile file(path);
            // Sizes are compared before reading; reading one byte more than expected makes any
            // extra content show up as a mismatch.
            if (file.size() != content.size() || !file.open(QIODevice::ReadOnly) || file.read(content.size() + 1) != content)
                return false;
            file.close();
            // A failed removal marks the result as failed but the remaining files are still tried.
            if (!file.remove()) {
                result.Ok = false;
                result.Error = QStringLiteral("Cannot remove %1").arg(path);
                return false;
            }
            result.Written << path;
            return true;
        };
        // The entry is compared with what the current settings give, so an entry written for
        // another program path no longer matches and stays.
        const bool desktopGone = take(DesktopFilePath(), DesktopEntry(normalised));
        const bool mimeGone = take(MimePackagePath(), MimePackage(normalised));
        if (HasIcon()) {
            take(AppIconPath(), IconSvg);
            take(MimeIconPath(), IconSvg);
        }
        // Icons do not trigger a refresh; only a removed package or desktop entry does.
        RefreshCaches(mimeGone, desktopGone);
    } catch (const std::exception& e) {
        result.Ok = false;
        result.Error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.Ok = false;
        result.Error = QStringLiteral("Unknown failure");
    }
    return result;
}

QString TAssociate::QuoteExecArgument(const QString& argument)
{
    // An empty answer stands for an argument that cannot be written; Register refuses the
    // registration on it.
    if (HasControlCharacters(argument))
        return QString();
    QString quoted;
    for (QChar c : argument) {
        // Inside double quotes these four characters are escaped; % is then doubled because it
        // starts a field code. "/opt/a$b" becomes "/opt/a\$b" in quotes, and the string escape
        // below doubles that backslash to "/opt/a\\$b".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'%', QLatin1String("%%"));
    // The string escape of the file format comes on top of the quoting.
    return EscapeDesktopValue(quoted);
}

// The extension is not used: the entry is the same for every extension and names the type, not the
// glob.
QByteArray TAssociate::DesktopEntry(const QString&) const
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + EscapeDesktopValue(FileClass) + u'\n';
    if (!Description.isEmpty())
        text += QStringLiteral("Comment=") + EscapeDesktopValue(Description) + u'\n';
    // " %f" passes the single opened file to the program.
    text += QStringLiteral("Exec=") + QuoteExecArgument(Executable) + QStringLiteral(" %f\n");
    if (HasIcon())
        text += QStringLiteral("Icon=") + EscapeDesktopValue(IconName) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("MimeType=") + MimeType + QStringLiteral(";\n");
    text += QStringLiteral("Categories=AudioVideo;Audio;\n");
    return text.toUtf8();
}

QByteArray TAssociate::MimePackage(const QString& extension) const
{
    // The glob is built from the stem without its dot: ".mua" gives the pattern "*.mua".
    const QString stem = NormaliseExtension(extension).mid(1);
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    text += QStringLiteral("  <mime-type type=\"%1\">\n").arg(EscapeXml(MimeType));
    if (!Description.isEmpty())
        text += QStringLiteral("    <comment>%1</comment>\n").arg(EscapeXml(Description));
    if (HasIcon())
        text += QStringLiteral("    <icon name=\"%1\"/>\n").arg(EscapeXml(MimeIconName()));
    if (!Magic.isEmpty()) {
        text += QStringLiteral("    <magic priority=\"80\">\n");
        text += QStringLiteral("      <match type=\"string\" offset=\"0\" value=\"%1\"/>\n").arg(MagicValue(Magic));
        text += QStringLiteral("    </magic>\n");
    }
    text += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(EscapeXml(stem));
    text += QStringLiteral("  </mime-type>\n");
    text += QStringLiteral("</mime-info>\n");
    return text.toUtf8();
}

QString TAssociate::CurrentDefaultHandler() const
{
    const auto entry = FindDefaultEntry(FLocations, MimeType);
    // Answers the first desktop id of the deciding entry; none or an empty entry gives an empty
    // text.
    return entry && !entry->isEmpty() ? entry->first() : QString();
}

bool TAssociate::WriteIfChanged(const QString& path, const QByteArray& content, TResult& result) const
{
    QFile existing(path);
    // Identical content counts as success without being listed in Written, so Written names only
    // real changes, which Register uses to decide which caches to refresh.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == content.size() && existing.readAll() == content)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        result.Error = QStringLiteral("Cannot create the folder of %1").arg(path);
        return false;
    }
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file as it was.
    // Error is set here, but Ok is left for the caller to combine.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        result.Error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    result.Written << path;
    return true;
}

bool TAssociate::SetDefaultHandler(TResult& result) const
{
    // Any entry for the type, even an empty one, is a choice made by someone
    // else; only a type nobody has a default for gets this program.
    if (FindDefaultEntry(FLocations, MimeType))
        return true;
    const QString path = UserMimeAppsPath();
    const QFileInfo info(path);
    // A symbolic link or a non-file at the path is left alone and counts as success, with
    // DefaultSet staying false.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return true;  // a managed file: not ours to rewrite
    QByteArray text;
    if (info.exists()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || info.size() > 4 * 1024 * 1024) {
            result.Error = QStringLiteral("Cannot read %1").arg(path);
            return false;
        }
        text = f.readAll();
    }
    // FindDefaultEntry found no entry for the type in any file, this one included, so the line
    // added cannot duplicate a key.
    const QByteArray line = (MimeType + u'=' + DesktopId + QStringLiteral(".desktop;\n")).toUtf8();
    QList<QByteArray> lines = text.split('\n');
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == "[Default Applications]") {
            header = i;
            break;
        }
    if (header >= 0) {
        // The line goes right after the first [Default Applications] header; its '\n' is dropped
        // because join supplies the separators.
        lines.insert(header + 1, line.chopped(1));
        text = lines.join('\n');
    } else {
        // Otherwise a new section is appended, after a blank line when the file already has text;
        // an empty file becomes just the header and the line.
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
        if (!text.isEmpty())
            text += '\n';
        text += "[Default Applications]\n" + line;
    }
    if (!WriteIfChanged(path, text, result))
        return false;
    result.DefaultSet = true;
    return true;
}

TAssociate::TResult TAssociate::Register(const QString& extension) noexcept
{
    TResult result;
    try {
        const QString normalised = NormaliseExtension(extension);
        // Refuses an extension with nothing after the dot, a relative program path, a path
        // QuoteExecArgument cannot express, and any empty name.
        if (normalised.size() < 2 || !QDir::isAbsolutePath(Executable) || QuoteExecArgument(Executable).isEmpty() ||
            FileClass.isEmpty() || DesktopId.isEmpty() || MimeType.isEmpty()) {
            result.Ok = false;
            result.Error = QStringLiteral("The file type cannot be registered for this program file or extension");
            return result;
        }
        // The package is written even when RegisterProgram is false, and a failure here does not
        // stop the later steps.
        const bool mimeOk = WriteIfChanged(MimePackagePath(), MimePackage(normalised), result);
        const bool mimeChanged = result.Written.contains(MimePackagePath());
        bool iconsOk = true;
        if (HasIcon())
            iconsOk = WriteIfChanged(AppIconPath(), IconSvg, result) && WriteIfChanged(MimeIconPath(), IconSvg, result);
        bool desktopOk = true;
        if (RegisterProgram)
            desktopOk = WriteIfChanged(DesktopFilePath(), DesktopEntry(normalised), result) && SetDefaultHandler(result);
        const bool desktopChanged = result.Written.contains(DesktopFilePath());
        // Error holds the message of the last step that failed; a later success does not clear it.
        result.Ok = mimeOk && iconsOk && desktopOk;

        RefreshCaches(mimeChanged, desktopChanged);
    } catch (const std::exception& e) {
        result.Ok = false;
        result.Error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        result.Ok = false;
        result.Error = QStringLiteral("Unknown failure");
    }
    return result;
}

static QByteArray ProgramIcon()
{
    // The program's resources must be registered before the icon can be opened; a failure gives no
    // icon, so HasIcon is false and no icon file is written.
    Q_INIT_RESOURCE(musicalmanac);
    QFile icon(QStringLiteral(":/icons/musicalmanac.svg"));
    return icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
}

TAssociate CollectionFileType(const QString& executable)
{
    TAssociate associate;
    associate.FileClass = QStringLiteral("Music Almanac");
    associate.Description = QStringLiteral("Music Collection");
    associate.Executable = executable;
    associate.IconName = QStringLiteral("musicalmanac");
    associate.IconSvg = ProgramIcon();
    associate.Magic = QByteArray("\x06\x0E", 2) + QByteArrayLiteral("Quirlbeckworks");
    // A program run from a build folder registers the type and icon but no desktop entry or
    // default handler.
    associate.RegisterProgram = !TAssociate::IsBuildFolderProgram(executable);
    return associate;
}

TAssociate::TResult RegisterCollectionFileType(const QString& executable, TAssociate::TCommandRunner runner)
{
    TAssociate associate = CollectionFileType(executable);
    // A null runner keeps the default detached start.
    if (runner)
        associate.RunCommand = std::move(runner);
    // The package registers the program, the type and the icon for every user.
    if (TAssociate::IsInstalledProgram(executable, associate.DesktopId))
        return associate.TakeBack(QStringLiteral("mua"));
    return associate.Register(QStringLiteral("mua"));
}
