#pragma once
// The general routines every window and many logic units use: messages and
// questions through the user-interface port, the busy cursor, the program's
// folder and version, comparisons, file names relative to base folders and a
// few small file-name helpers. None of them keeps state of its own.

#include "platform/cPaths.h"
#include "platform/cUserInterface.h"
#include "platform/cVersion.h"  // GetVersionString

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// ---- messages and questions (application title as caption, text as plain text)

void ShowInfo(const QString& text);
bool AskOkCancel(const QString& text);  // true for OK
bool AskYesNo(const QString& text);     // true for Yes
TAnswer AskYesNoCancel(const QString& text);

// The busy cursor. ShowBusy and ShowNormal nest like brackets; a ShowNormal
// without a matching ShowBusy does nothing. Prefer the TBusyCursor guard.
void ShowBusy();
void ShowNormal();

// ---- the desktop

// Opens target with the desktop's program for it: a web address (http, https),
// or an existing regular file. A folder, a program (an executable file or a
// desktop entry) and, when allowedSuffixes is not empty, a file whose suffix
// is not among them are refused. Answers whether the desktop took it.
bool OpenWithShell(const QString& target, const QStringList& allowedSuffixes = {});

// ---- program folder and comparisons

// The folder of the program file, ending with '/'.
QString ApplicationFolder();

constexpr int MinInt(int a, int b) { return a < b ? a : b; }
// 1 when a > b, -1 when a < b, 0 when equal.
int CompareInt(qint64 a, qint64 b);
// As CompareInt; a NaN equals another NaN and sorts before every number, so the
// result is a consistent order for sorting whatever the values are.
int CompareFloat(double a, double b);

// ---- paths relative to base folders
//
// Paths stored in collections may come from the program's earlier platform:
// "Covers\x.jpg", "C:\Music\x.jpg", "\\server\share\x.jpg". Such paths are read
// with '\' as a separator; a path that has a '/' already is a path of this
// platform and keeps any '\' as part of a file name.

// The path with '\' read as a separator when it is written the old way (a
// drive letter, a leading "\\", or '\' but no '/'); other paths unchanged.
QString PortablePath(const QString& path);
// True for "/x" and for the old platform's drive ("C:\", "C:/") and network
// ("\\", "//") paths.
bool IsAbsolutePath(const QString& path);
// True for a drive or network path, which names no file on this platform.
bool IsForeignAbsolutePath(const QString& path);

// When path lies inside folder (compared on cleaned paths, at folder
// boundaries, with regard to case), the rest of path after the folder and its
// separator; otherwise path unchanged. An empty folder leaves path unchanged.
QString MakeRelative(const QString& path, const QString& folder);

struct TResolvedFile
{
    bool Exists = false;  // an existing file (not a folder)
    QString FullPath;     // the path looked at; empty for an empty path
};
// An empty path gives an empty full path and false. An absolute path is taken
// as it is; a relative one is appended to folder. With an empty folder a
// relative path cannot be resolved: it comes back unchanged with false. Old
// platform paths are read as PortablePath says, unless the path as written
// names an existing file.
TResolvedFile ResolveFile(const QString& path, const QString& folder);

// ---- file names

// Every character " * / : < > ? \ | and the NUL character becomes a space; all
// others stay.
QString ReplaceFileNameChars(const QString& text);
// Whether a file could be created at path, without ever changing an existing
// file: an existing file is opened for appending and closed untouched; a new
// one is created exclusively and removed again. Folders answer false.
bool CanCreateFile(const QString& path);

// ---- geometry

// The size an image control takes to show a picture of size picture within an
// area, keeping the picture's proportions and leaving a one-pixel margin on
// each side. Answers an invalid size when the picture has no area.
QSize FitImageSize(const QSize& picture, const QSize& area);

// Top-left of a window of size window centred over owner and kept inside
// screen: left := min(screen right edge - width, max(screen left, centred
// left)); likewise for top. The minimum is taken last, so a window larger
// than the screen keeps its bottom-right corner on screen.
QPoint CenteredOverOwner(const QRect& owner, const QSize& window, const QRect& screen);
// Top-left of a window of size window centred on screen.
QPoint CenteredOnScreen(const QSize& window, const QRect& screen);
// A window's rectangle brought onto screen: no larger than the screen, then
// moved the least so that it lies wholly on it. A rectangle on the screen
// stays as it is.
QRect FittedOnScreen(const QRect& window, const QRect& screen);
