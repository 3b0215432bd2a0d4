#pragma once
// The album editor's values without a window: what each control shows of an
// album, and how the values go back into it. A value the user left as it was
// loaded stores nothing, so the album keeps exactly what it had (an unrated
// album stays unrated, a date keeps its time of day).

#include "Music/cMusicData.h"
#include "editors/cItemEditing.h"

#include <QDate>
#include <optional>

struct TAlbumValues
{
    // Main
    QString Title;
    QString TitleSort;
    QString TitleThe;
    TLookupChoice Artist;
    TLookupChoice Conductor;
    TLookupChoice Orchestra;
    QString Soloists;
    TLookupChoice Label;
    QString IndexText;
    TLookupChoice Year;
    TLookupChoice Format;
    bool InCollection = true;
    bool Rare = false;
    QString LabelNumber;
    // Recording
    TLookupChoice Studio;
    TLookupChoice Producer;
    TLookupChoice Engineer;
    std::optional<QDate> RecordingDate;
    QString Tourname;
    bool Mono = false;
    int Live = 2;  // 0 no, 1 yes, 2 not set
    int AD = 3;    // 0 AAD .. 4 N/A
    // Personal
    TLookupChoice Genre;
    TLookupChoice Genre2;
    TLookupChoice Owner;
    QString Location;
    std::optional<QDate> PurchaseDate;
    QString PriceText;
    TLookupChoice Store;
    int Rating = 0;  // 0 to 100
    // Cover, notes, user defined
    QString CoverFile;  // as stored: relative to the covers folder where possible
    QString Notes;
    QString AlbumText1;
    QString AlbumText2;
    TLookupChoice AlbumLookup1;
    TLookupChoice AlbumLookup2;
    // Collecting
    QString Barcode;
    TLookupChoice Status;
    TLookupChoice LoanedTo;
    std::optional<QDate> LoanedOn;
    std::optional<QDate> Due;
    TLookupChoice MediaCondition;
    TLookupChoice SleeveCondition;
    QString ValueText;
    std::optional<QDate> ValuedOn;
    QString ReleaseDetails;

    bool operator==(const TAlbumValues&) const = default;
};

// The values the controls show for album.
TAlbumValues LoadAlbumValues(const TAlbum& album);

// The text of the price box for an amount, and the amount of a text: empty
// text is 0, text that is no amount gives none.
QString PriceText(qint64 tenThousandths);
std::optional<qint64> PriceOfText(const QString& text);
// The message for a price text that is no amount.
QString InvalidPriceMessage(const QString& text);

// Stores the values that differ from loaded into album; lookup text is found
// or added in the collection's lookup lists. The price and the value are
// checked first: text that is no amount stores nothing and answers false.
// A status chosen sets the In Collection flag; a flag changed alone makes the
// status In collection or Wanted.
bool StoreAlbumValues(const TAlbumValues& values, const TAlbumValues& loaded, TAlbum& album);

// The warning for a barcode whose check digit is wrong, or empty (a text that
// is no EAN or UPC code is taken as it is: catalogue marks are typed there too).
QString BarcodeWarning(const QString& barcode);
// The warning for a barcode that other albums of the collection carry already
// (adding a copy of an album one owns), or empty.
QString DuplicateBarcodeWarning(const TAlbum& album, const QString& barcode);

// The album editor's caption: "Edit Album: title - artist (year)".
QString AlbumEditorCaption(bool editMode, const QString& title, const QString& artist, const QString& year);

// An album without discs gets one empty disc (the tree always has a disc to add to).
void EnsureAlbumHasDisc(TAlbum& album);

// In add mode, leaving the title box names the album's only disc after the
// album while that disc has no title; answers whether it did.
bool NameSingleDisc(TAlbum& album, const QString& title);
