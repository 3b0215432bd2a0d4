/*
 * Message boxes and the busy cursor forward to the user-interface port, and the desktop opener
 * filters what it hands over. The path functions read old-platform paths with '\' as a separator
 * and run them through PortablePath and QDir::cleanPath before comparing or probing. The geometry
 * functions clamp pictures and windows into a given rectangle. The busy-cursor depth is the only
 * state kept here.
 */
#include "shell/cGeneral.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>

// ---- messages and questions

void ShowInfo(const QString& text)
{
    UserInterface().ShowInfo(text);
}

bool AskOkCancel(const QString& text)
{
    return UserInterface().AskOkCancel(text);
}

bool AskYesNo(const QString& text)
{
    return UserInterface().AskYesNo(text);
}

TAnswer AskYesNoCancel(const QString& text)
{
    return UserInterface().AskYesNoCancel(text);
}

namespace {
// Counts ShowBusy calls not yet matched, so that ShowNormal never ends a busy state the port did
// not begin.
int BusyDepth = 0;
} // namespace

void ShowBusy()
{
    ++BusyDepth;
    UserInterface().BeginBusy();
}

void ShowNormal()
{
    if (BusyDepth == 0)
        return;
    --BusyDepth;
    UserInterface().EndBusy();
}

// ---- the desktop

bool OpenWithShell(const QString& target, const QStringList& allowedSuffixes)
{
    // Web addresses are tested before the file checks, as they name no local file; in StrictMode a
    // malformed address comes out invalid and is refused.
    if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        const QUrl url(target, QUrl::StrictMode);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    const QFileInfo info(target);
    // A folder, a missing file and an executable file are refused here, so only plain documents
    // reach the desktop opener.
    if (target.isEmpty() || !info.isFile() || info.isExecutable())
        return false;
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return false;
    if (!allowedSuffixes.isEmpty() && !allowedSuffixes.contains(suffix, Qt::CaseInsensitive))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// ---- program folder and comparisons

QString ApplicationFolder()
{
    return Paths::ProgramFolder();
}

int CompareInt(qint64 a, qint64 b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

int CompareFloat(double a, double b)
{
    const bool nanA = std::isnan(a);
    const bool nanB = std::isnan(b);
    if (nanA || nanB)
        return nanA == nanB ? 0 : (nanA ? -1 : 1);
    return a > b ? 1 : (a < b ? -1 : 0);
}

// ---- paths

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "C:\" or "C:/" at the start.
bool HasDrivePrefix(const QString& path)
{
    return path.size() >= 3 && IsAsciiLetter(path.at(0)) && path.at(1) == u':' &&
           (path.at(2) == u'\\' || path.at(2) == u'/');
}

bool IsLocalAbsolute(const QString& cleaned)
{
    return cleaned.startsWith(u'/') && !IsForeignAbsolutePath(cleaned);
}

QString Clean(const QString& path)
{
    return QDir::cleanPath(path);
}

QString Join(const QString& folder, const QString& relative)
{
    return Clean(folder + u'/' + relative);
}

} // namespace

QString PortablePath(const QString& path)
{
    if (!path.contains(u'\\'))
        return path;
    // Example: C:\Music\x.jpg becomes C:/Music/x.jpg and Covers\x.jpg becomes Covers/x.jpg, while
    // a/b\c keeps its backslash as part of a file name.
    if (HasDrivePrefix(path) || path.startsWith(QLatin1String("\\\\")) || !path.contains(u'/')) {
        QString p = path;
        p.replace(u'\\', u'/');
        return p;
    }
    return path;
}

bool IsForeignAbsolutePath(const QString& path)
{
    return HasDrivePrefix(path) || path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

bool IsAbsolutePath(const QString& path)
{
    return path.startsWith(u'/') || IsForeignAbsolutePath(path);
}

QString MakeRelative(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return path;
    const QString p = Clean(PortablePath(path));
    QString prefix = Clean(PortablePath(folder));
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    // The trailing '/' keeps folder /m/ab from matching /m/abc/x, and the size test refuses a path
    // equal to the folder; /m/ab/x.jpg in /m/ab gives x.jpg.
    if (p.size() > prefix.size() && p.startsWith(prefix))
        return p.mid(prefix.size());
    return path;
}

TResolvedFile ResolveFile(const QString& path, const QString& folder)
{
    if (path.isEmpty())
        return {};

    // A path read from a collection is looked at only as an absolute local
    // path: a relative or foreign result is never resolved against the
    // current directory.
    const auto probe = [](const QString& full) {
        return TResolvedFile{IsLocalAbsolute(full) && QFileInfo(full).isFile(), full};
    };

    // The path as written, in case a '\' is part of a file name here.
    if (!IsForeignAbsolutePath(path) && path.contains(u'\\')) {
        const QString literal = path.startsWith(u'/') ? Clean(path)
                                : folder.isEmpty()    ? QString()
                                                      : Join(PortablePath(folder), path);
        if (!literal.isEmpty()) {
            const TResolvedFile r = probe(literal);
            if (r.Exists)
                return r;
        }
    }

    if (IsForeignAbsolutePath(path))
        return {false, path};
    const QString p = PortablePath(path);
    if (p.startsWith(u'/'))
        return probe(Clean(p));
    if (folder.isEmpty())
        return {false, path};
    return probe(Join(PortablePath(folder), p));
}

// ---- file names

QString ReplaceFileNameChars(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'"': case u'*': case u'/': case u':': case u'<': case u'>':
        case u'?': case u'\\': case u'|': case 0:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return out;
}

bool CanCreateFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists()) {
        // Only regular files: opening a FIFO for writing could block.
        if (!info.isFile())
            return false;
        QFile f(path);
        // Append mode opens for writing without truncating, so an existing file's content is left
        // as it was.
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append);
        f.close();
        return ok;
    }
    QFile f(path);
    // NewOnly fails if the file appeared after the exists check, so a file made by someone else in
    // between is never removed below.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.close();
    f.remove();  // created by us a moment ago
    return true;
}

// ---- geometry

QSize FitImageSize(const QSize& picture, const QSize& area)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize();
    const qint64 pw = picture.width();
    const qint64 ph = picture.height();
    // The area shrinks by 2 for the one-pixel margin on each side; 64-bit sizes keep the cross
    // products below from overflowing int.
    const qint64 w = std::max(0, area.width() - 2);
    const qint64 h = std::max(0, area.height() - 2);
    // Comparing pw*h with ph*w finds the limiting side without dividing. Example: picture 400x200
    // in area 102x102 gives w = h = 100; 40000 > 20000, so width limits and the result is 100x50.
    if (pw * h <= ph * w)
        return QSize(int(pw * h / ph), int(h));
    return QSize(int(w), int(ph * w / pw));
}

QPoint CenteredOverOwner(const QRect& owner, const QSize& window, const QRect& screen)
{
    // Example: screen at 0,0 sized 1920x1080, owner at 100,100 sized 400x300, window 600x400:
    // centred left is 100 + (400 - 600)/2 = 0, kept by both bounds; top is 100 + (300 - 400)/2 =
    // 50.
    const int left = std::min(screen.x() + screen.width() - window.width(),
                              std::max(screen.x(), owner.x() + (owner.width() - window.width()) / 2));
    const int top = std::min(screen.y() + screen.height() - window.height(),
                             std::max(screen.y(), owner.y() + (owner.height() - window.height()) / 2));
    return QPoint(left, top);
}

QPoint CenteredOnScreen(const QSize& window, const QRect& screen)
{
    return QPoint(screen.x() + (screen.width() - window.width()) / 2,
                  screen.y() + (screen.height() - window.height()) / 2);
}

QRect FittedOnScreen(const QRect& window, const QRect& screen)
{
    if (screen.isEmpty())
        return window;
    const int width = std::clamp(window.width(), 1, screen.width());
    const int height = std::clamp(window.height(), 1, screen.height());
    // Example: a 400x300 window at 1800,900 on a 1920x1080 screen at 0,0 moves to 1520,780, its
    // right and bottom edges on the screen's.
    const int left = std::clamp(window.x(), screen.x(), screen.x() + screen.width() - width);
    const int top = std::clamp(window.y(), screen.y(), screen.y() + screen.height() - height);
    return QRect(left, top, width, height);
}
