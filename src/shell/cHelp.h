#pragma once
// The help documents installed with the program and the texts of the About box.

#include <QString>

namespace Help {

// The manual and the list of frequently asked questions, in the documents
// folder (Paths::DocsFolder). The names are given whether or not the files exist.
QString ManualPath();
QString FaqPath();

// Shows the help document at path in the desktop's browser; false when
// nothing could show it. The desktop's opener (xdg-open, when on the PATH) is
// run and given waitMs to answer: its failure (no program for the document,
// no browser) answers false; still running then (it waits for a browser that
// keeps it) counts as shown. Without xdg-open the desktop services decide.
bool OpenDocument(const QString& path, int waitMs = 1500);

// What the user is told when no program could be started to show the help
// document at path: where to find it.
QString NotOpenedMessage(const QString& path);

} // namespace Help

// What the About box shows.
struct TAboutTexts
{
    QString Caption;      // "About Quirlbeckworks Music Almanac " and the version
    QString Product;      // "Music Almanac"
    QString VersionLine;  // "Version " and the version
    QString Description;
    QString SupportAddress;  // mailto: addresses
    QString SalesAddress;
};

TAboutTexts AboutTexts(const QString& version);
