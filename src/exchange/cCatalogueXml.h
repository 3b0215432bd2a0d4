#pragma once
// What the readers of other catalogue programs' XML files share: a reader
// set up for outside bytes, a small bounded element tree, and the readings
// of the values such programs store as people typed them (lengths, dates,
// amounts) into the forms an imported record holds.

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace CatalogueXml {

// An element read whole: its name (without namespace), its attributes, its
// own text (trimmed) and its child elements. Reading stops at MaxDepth
// levels below the element, at MaxChildren children of one element and at
// MaxNodes elements in all (memory stays bounded whatever the file holds);
// what lies beyond is skipped and counted.
struct TNode
{
    QString Name;
    QXmlStreamAttributes Attributes;
    QString Text;
    std::vector<TNode> Children;

    // The first child named name, or null.
    const TNode* Child(QStringView name) const;
    // The text of the first child named name (empty when there is none).
    QString ChildText(QStringView name) const;
};

inline constexpr int MaxDepth = 4;
inline constexpr int MaxChildren = 10000;
inline constexpr int MaxNodes = 100000;

// The bytes an XML reader may produce from one entity reference (an
// internal entity whose expansion grows past it ends the document with an
// error: the "billion laughs").
inline constexpr int EntityExpansionLimit = 4096;

// Prepares a reader for outside bytes.
void SetUp(QXmlStreamReader& reader);

// Reads the element the reader stands on (a StartElement) up to its end,
// within the limits above; texts longer than maxText characters are cut to
// maxText and counted in cut; elements beyond the limits are counted in
// skipped when given. Leaves the reader on the EndElement.
TNode ReadNode(QXmlStreamReader& reader, int maxText, int& cut, int* skipped = nullptr);

// The first start element of the bytes (its local name and attributes), or
// an empty name when the bytes hold none in the first part read.
QString RootElement(const QByteArray& head, QXmlStreamAttributes* attributes = nullptr);

// A length typed as "m:ss", "mm:ss", "h:mm:ss" or as plain seconds; -1 for
// anything else (and for more than 100 hours).
int LengthSeconds(const QString& text);

// A date as yyyy-mm-dd from "yyyy-mm-dd" (a time after it is ignored),
// "yyyy/mm/dd" and, when dayFirst, "dd/mm/yyyy", "dd.mm.yyyy" or
// "dd-mm-yyyy"; empty for anything else and for dates that do not exist.
QString IsoDate(const QString& text, bool dayFirst);

// An amount with a dot as the decimal sign and two decimals ("12.50") from
// what people type: a currency sign or code before or after, thousands
// separators, a decimal comma ("1.234,50 EUR", "$1,234.50", "12,5"); empty
// when the text holds no such amount.
QString Amount(const QString& text);

// A four-digit year (1000-2999) the text is or starts with ("1999",
// "1999-04", "12/03/1999" gives the year at its end); empty otherwise.
QString YearOf(const QString& text);

} // namespace CatalogueXml
