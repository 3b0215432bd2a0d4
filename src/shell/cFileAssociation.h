#pragma once
// TAssociate: registers the collection file type with the desktop, so that
// opening a ".mua" file in a file manager starts the program with the file on
// its command line. On a freedesktop desktop the registration is
//   - the program's desktop entry, $XDG_DATA_HOME/applications/<id>.desktop,
//     with the command and the MIME type it opens;
//   - a shared-mime-info package, $XDG_DATA_HOME/mime/packages/<id>.xml,
//     naming the type, its glob and the file signature as magic;
//   - the user's default handler for the type in $XDG_CONFIG_HOME/mimeapps.list,
//     added only when no default handler for the type is set anywhere;
//   - the program's icon in the user's icon theme folder,
//     $XDG_DATA_HOME/icons/hicolor/scalable/{apps,mimetypes}/, named by the
//     desktop entry and the MIME type;
// then update-mime-database and update-desktop-database run when present and
// something changed. A file is written only when its content differs, and
// nothing here ever throws: a registration that fails is reported in the
// result and the program goes on.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class TAssociate
{
public:
    // Runs a helper program without waiting for it (tests record the calls).
    using TCommandRunner = std::function<void(const QString& program, const QStringList& arguments)>;

    struct TLocations
    {
        QString DataHome;         // $XDG_DATA_HOME, else $HOME/.local/share
        QString ConfigHome;       // $XDG_CONFIG_HOME, else $HOME/.config
        QStringList DataDirs;     // $XDG_DATA_DIRS, else /usr/local/share, /usr/share
        QStringList ConfigDirs;   // $XDG_CONFIG_DIRS, else /etc/xdg
        QStringList Desktops;     // $XDG_CURRENT_DESKTOP, lower case
        // From the environment.
        static TLocations FromEnvironment();
    };

    struct TResult
    {
        bool Ok = true;            // every step that was needed succeeded
        QStringList Written;       // files written (changed or new)
        bool DefaultSet = false;   // this program became the default handler
        QString Error;             // what failed, for the log
    };

    TAssociate();
    explicit TAssociate(TLocations locations);

    // The registration's settings; all are set before Register runs.
    QString FileClass;       // the name the desktop shows for the program
    QString Description;     // the file type's name
    QString Executable;      // absolute path of the program file
    QString IconName;        // the icon's name in the icon theme; none when empty
    QByteArray IconSvg;      // the icon as an SVG image, installed under IconName
    // Whether the desktop entry (and the default handler) is written; the
    // type itself and the icon are registered either way.
    bool RegisterProgram = true;
    QString DesktopId = QStringLiteral("musicalmanac");
    QString MimeType = QStringLiteral("application/x-musicalmanac-collection");
    QByteArray Magic;        // the bytes every file of the type starts with
    TCommandRunner RunCommand;  // default: start detached when found on PATH

    // Writes the desktop entry and the MIME package for extension ("mua",
    // ".mua" or a file name ending in it), sets the default handler where
    // none is set, and refreshes the desktop's caches when anything changed.
    TResult Register(const QString& extension) noexcept;

    // "mua" and ".mua" give ".mua"; a text with a later '.' gives the part
    // from that '.' on ("x.mua" gives ".mua").
    static QString NormaliseExtension(const QString& extension);

    // The texts written, for the given extension.
    QByteArray DesktopEntry(const QString& extension) const;
    QByteArray MimePackage(const QString& extension) const;
    // The default handler the desktop would use for MimeType, by the
    // mimeapps.list rules; empty when none is set.
    QString CurrentDefaultHandler() const;

    QString DesktopFilePath() const;
    QString MimePackagePath() const;
    QString UserMimeAppsPath() const;
    // Where the icon goes for the desktop entry and for the MIME type.
    QString AppIconPath() const;
    QString MimeIconPath() const;
    // The icon name of the MIME type: its name with '-' for '/'.
    QString MimeIconName() const;

    // Whether executable was started from a build folder rather than an
    // installation: the build's CMakeCache.txt lies in its folder or one or
    // two folders above it. Such a program does not register itself.
    static bool IsBuildFolderProgram(const QString& executable);

    // Whether executable belongs to an installation that registers the
    // program with the desktop itself (the Debian package): it lies in a
    // folder "bin" whose sibling "share/applications" holds the program's
    // desktop entry (desktopId.desktop). Such a program writes no registration
    // of its own: once the package is removed, nothing of it is left behind.
    static bool IsInstalledProgram(const QString& executable, const QString& desktopId = QStringLiteral("musicalmanac"));

    // Removes the registration files an earlier run of this program wrote for
    // the user (desktop entry, MIME package, icons), each only when it still
    // holds exactly what Register would write and is not a file of the
    // installation itself; the user's own files and mimeapps.list stay. The
    // desktop's caches are refreshed when something went. The result's
    // Written names the files removed.
    TResult TakeBack(const QString& extension) noexcept;

    // A desktop entry Exec argument, quoted and escaped as the Desktop Entry
    // format requires. Control characters cannot be expressed: empty answer.
    static QString QuoteExecArgument(const QString& argument);

private:
    // Whether an icon is given, under a name usable as a file name.
    bool HasIcon() const;
    bool WriteIfChanged(const QString& path, const QByteArray& content, TResult& result) const;
    bool SetDefaultHandler(TResult& result) const;
    // Refreshes the desktop's caches of what changed.
    void RefreshCaches(bool mime, bool desktop) const;

    TLocations FLocations;
};

// The program's association of collection files: "Music Almanac", "Music
// Collection", the program file at executable, the program's icon; a program
// in a build folder registers the type and the icon only.
TAssociate CollectionFileType(const QString& executable);
// The association made at the end of every run, for the extension "mua". An
// installed program (IsInstalledProgram) registers nothing and takes back
// what an earlier run wrote (TakeBack).
// runner: how the cache tools are started (null: the default, detached).
// Never throws.
TAssociate::TResult RegisterCollectionFileType(const QString& executable,
                                               TAssociate::TCommandRunner runner = nullptr);
