#pragma once
// The collector's desk: barcode check digits, lending and returning albums,
// the loans list, and "do I own this?" by barcode.

#include "Music/cMusicData.h"

#include <QDate>
#include <vector>

// ---------------------------------------------------------------- barcodes

enum class TBarcodeCheck { Valid, WrongCheckDigit, NotABarcode };

struct TBarcodeResult
{
    TBarcodeCheck Check = TBarcodeCheck::NotABarcode;
    QString Kind;    // "EAN-13", "UPC-A", "EAN-8", "UPC-E"; empty when not a barcode
    QString Digits;  // the digits, blanks and hyphens left out
    int Expected = -1;  // the right check digit when it is wrong
};

// Checks a barcode as printed (digits, with blanks or hyphens between them):
// EAN-13 (13 digits), UPC-A (12), EAN-8 or UPC-E (8; UPC-E begins with 0 or 1).
// A wrong check digit is reported, never refused: the caller warns.
TBarcodeResult CheckBarcode(const QString& text);
// The form two barcodes are compared in: the digits, UPC-A and UPC-E as the
// EAN-13 they stand for; other text with blanks and hyphens left out.
QString BarcodeKey(const QString& text);

// ---------------------------------------------------------------- dates

// Days since 1899-12-30, as the collection file keeps dates, and back.
double DaysOfDate(const QDate& date);
QDate DateOfDays(double days);

// ---------------------------------------------------------------- loans

// Lends album to person (found in, or added to, the Loaned To list) on day
// loanedOn until due.
void LendAlbum(TMusicRoot& root, TAlbum& album, const QString& person, const QDate& loanedOn, const QDate& due);
// Forgets the loan; answers false when the album was not on loan.
bool ReturnAlbum(TAlbum& album);
// The albums on loan (only the overdue ones with overdueOnly): overdue first,
// each part by due date (albums without one last), then by collection order.
std::vector<TAlbum*> Loans(const TMusicRoot& root, const QDate& today, bool overdueOnly);

// ---------------------------------------------------------------- do I own this?

enum class TOwnedAnswer { Owned, Wanted, None };

struct TOwnedResult
{
    TOwnedAnswer Answer = TOwnedAnswer::None;
    std::vector<TAlbum*> Albums;  // every album of that barcode, in collection order
};

// Owned when an album of that barcode is in the collection (In collection,
// For sale); else Wanted when one is wanted or on order; else None (albums
// that are gone are still listed).
TOwnedResult FindByBarcode(const TMusicRoot& root, const QString& barcode);
QString OwnedAnswerText(TOwnedAnswer answer);  // "owned", "wanted", "none"
// The albums other than except that carry that barcode (a duplicate to warn about).
std::vector<TAlbum*> AlbumsWithBarcode(const TMusicRoot& root, const QString& barcode, const TAlbum* except = nullptr);
