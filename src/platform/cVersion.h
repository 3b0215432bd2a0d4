#pragma once
// The program's version, compiled in from the build (stands in for the
// program file's version resource).

#include <QString>

// "%d.%d.%d" (major, minor, release) when withRelease is set and the release
// number is not 0, else "%d.%d"; with a suffix, "%s %s".
QString GetVersionString(bool withRelease = true, const QString& suffix = QString());
// The version string of the program (with release).
inline QString VersionString() { return GetVersionString(true); }
// The version the package carries and --version prints: the same text as
// VersionString (the build makes them one).
QString PackageVersionString();

// The product's web address, as the reports and the HTML export print it:
// "WebAddress" in section "Product" of the machine's settings, else the
// program's own.
QString ProductWebAddress();
