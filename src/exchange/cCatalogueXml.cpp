/*
 * Turns untrusted XML from other catalogue programs into bounded element trees and reads
 * free-typed field values into normalised forms. SetUp must be applied to a reader before ReadNode
 * or RootElement parse anything, so namespaces are split off and entity expansion is capped.
 * ReadNode walks tokens with an explicit stack and silently skips whatever exceeds the depth,
 * child or node limits, while AppendText caps each element's text. LengthSeconds, IsoDate, Amount
 * and YearOf are independent parsers that answer -1 or an empty string when the text does not fit.
 */
#include "exchange/cCatalogueXml.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace CatalogueXml {

// Linear scan in document order, so with duplicate names the earliest child wins.
const TNode* TNode::Child(QStringView name) const
{
    for (const TNode& child : Children)
        if (child.Name == name)
            return &child;
    return nullptr;
}

QString TNode::ChildText(QStringView name) const
{
    const TNode* child = Child(name);
    return child ? child->Text : QString();
}

void SetUp(QXmlStreamReader& reader)
{
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(EntityExpansionLimit);
}

namespace {

// Once text is full, later chunks count as cut only when they hold more than whitespace, so
// trailing indentation in a full element does not raise the cut count.
void AppendText(QString& text, QStringView more, int maxText, bool& wasCut)
{
    if (text.size() >= maxText) {
        wasCut = wasCut || !more.trimmed().isEmpty();
        return;
    }
    const qsizetype room = maxText - text.size();
    // Example: maxText 10, text of 8 characters and a chunk of 5 keeps 2 characters and marks the
    // element as cut.
    if (more.size() > room) {
        wasCut = true;
        more = more.left(room);
    }
    text += more;
}

} // namespace

TNode ReadNode(QXmlStreamReader& reader, int maxText, int& cut, int* skipped)
{
    // An explicit stack: the depth is bounded, and no recursion follows the file's nesting.
    TNode root;
    root.Name = reader.name().toString();
    root.Attributes = reader.attributes();
    // open holds the chain of elements currently being filled, with root at index 0; cutFlags runs
    // parallel to it, one flag per open element.
    std::vector<TNode*> open{&root};
    std::vector<bool> cutFlags{false};
    int skippedDepth = 0;  // levels inside an element that is not kept
    int nodes = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            TNode* parent = open.back();
            // open.size() includes root, so children are kept down to MaxDepth levels below it.
            // Once one element is refused, skippedDepth makes all of its descendants skipped too,
            // and only that outermost refused element is counted.
            if (skippedDepth > 0 || int(open.size()) > MaxDepth || parent->Children.size() >= size_t(MaxChildren) ||
                nodes >= MaxNodes) {
                if (skippedDepth == 0 && skipped)
                    ++*skipped;
                ++skippedDepth;
                continue;
            }
            ++nodes;
            // Pointers into Children stay valid because a parent gets no more children while one
            // of its children is still open on the stack.
            parent->Children.emplace_back();
            TNode* child = &parent->Children.back();
            child->Name = reader.name().toString();
            child->Attributes = reader.attributes();
            open.push_back(child);
            cutFlags.push_back(false);
        } else if (token == QXmlStreamReader::EndElement) {
            if (skippedDepth > 0) {
                --skippedDepth;
                continue;
            }
            TNode* node = open.back();
            // Trimming happens only at the end, after every text chunk (including ones split
            // around entities or CDATA) has been appended.
            node->Text = node->Text.trimmed();
            if (cutFlags.back())
                ++cut;
            open.pop_back();
            cutFlags.pop_back();
            // Popping root means its own end tag was reached; breaking here leaves the reader on
            // that EndElement.
            if (open.empty())
                break;
        } else if (token == QXmlStreamReader::Characters && skippedDepth == 0) {
            bool wasCut = cutFlags.back();
            AppendText(open.back()->Text, reader.text(), maxText, wasCut);
            cutFlags.back() = wasCut;
        }
    }
    return root;
}

QString RootElement(const QByteArray& head, QXmlStreamAttributes* attributes)
{
    QXmlStreamReader reader(head);
    SetUp(reader);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (attributes)
                *attributes = reader.attributes();
            return reader.name().toString();
        }
    }
    return {};
}

int LengthSeconds(const QString& text)
{
    // Example: "75:30" gives 4530; minutes of 60 or more are allowed when no hours are given.
    // "1:75:00" is refused, and plain "999999" is refused by the 100-hour cap.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,3}):)?(\\d{1,4}):(\\d{1,2})$|^(\\d{1,6})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    qint64 seconds = 0;
    if (!m.captured(4).isEmpty()) {
        seconds = m.captured(4).toLongLong();
    } else {
        const qint64 hours = m.captured(1).toLongLong();
        const qint64 minutes = m.captured(2).toLongLong();
        const qint64 secs = m.captured(3).toLongLong();
        // The 100-hour cap (360000 seconds) is applied after the sum, using 64-bit arithmetic.
        if (secs >= 60 || (m.capturedLength(1) > 0 && minutes >= 60))
            return -1;
        seconds = hours * 3600 + minutes * 60 + secs;
    }
    return seconds <= 100 * 3600 ? int(seconds) : -1;
}

QString IsoDate(const QString& text, bool dayFirst)
{
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[T ].*)?$"));
    // The backreference requires the same separator both times, so "31/12.1999" does not match.
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})([-/.])(\\d{1,2})\\2(\\d{4})$"));
    const QString t = text.trimmed();
    QDate date;
    // QDate rejects non-existent days, so "2001-02-30" ends up invalid and yields an empty string.
    if (const QRegularExpressionMatch m = ymd.match(t); m.hasMatch())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if (const QRegularExpressionMatch d = dmy.match(t); dayFirst && d.hasMatch())
        date = QDate(d.captured(4).toInt(), d.captured(3).toInt(), d.captured(1).toInt());
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString Amount(const QString& text)
{
    // A number with its separators, alone apart from a currency sign or code around it.
    static const QRegularExpression form(
        QStringLiteral("^[^\\d\\-+.,]{0,4}\\s*([-+]?)\\s*([^\\d\\-+.,\\s]{0,4})\\s*(\\d[\\d.,' ]*\\d|\\d)\\s*[^\\d.,]{0,4}$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    // Example "1.234,50 EUR": group 3 is "1.234,50", the last comma comes after the last dot, so
    // the comma is the decimal sign and the result is "1234.50".
    QString number = m.captured(3);
    number.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    const qsizetype lastDot = number.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = number.lastIndexOf(QLatin1Char(','));
    QChar decimal;
    if (lastDot >= 0 && lastComma >= 0) {
        // When both separators occur, the later one is the decimal sign and every other separator
        // is dropped.
        decimal = lastDot > lastComma ? QLatin1Char('.') : QLatin1Char(',');
    } else if (lastDot >= 0 || lastComma >= 0) {
        const QChar sign = lastDot >= 0 ? QLatin1Char('.') : QLatin1Char(',');
        const qsizetype at = std::max(lastDot, lastComma);
        // One separator with other than three digits after it is a decimal sign
        // ("12,5", "12.50"); several, or one before three digits, separate thousands
        // ("1,234", "1.234.567") - except a dot before three digits ("1.234" is a
        // decimal in the form a program writes).
        const bool several = number.count(sign) > 1;
        const qsizetype after = number.size() - at - 1;
        // Traces: "1,234" has a comma before three digits and gives "1234.00"; "12,5" gives
        // "12.50"; "1.234" gives "1.23".
        if (!several && (after != 3 || sign == QLatin1Char('.')))
            decimal = sign;
    }
    QString plain;
    for (const QChar c : number) {
        // Digits are kept, the chosen decimal sign becomes a dot, and every other separator is
        // dropped.
        if (c.isDigit())
            plain += c;
        else if (c == decimal)
            plain += QLatin1Char('.');
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Amounts of 1e12 or more are refused, as are values that fail to parse.
    if (!ok || !std::isfinite(value) || value >= 1e12)
        return {};
    // Only the sign captured before a currency symbol negates the value; a sign written after it
    // cannot match the pattern.
    return QString::number(m.captured(1) == QLatin1String("-") ? -value : value, 'f', 2);
}

QString YearOf(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("^([12]\\d{3})(?:$|[-/. ])"));
    static const QRegularExpression end(QStringLiteral("(?:^|[-/. ])([12]\\d{3})$"));
    const QString t = text.trimmed();
    // The year at the start is tried first, so "1999-04" gives 1999 and "12/03/1999" falls through
    // to the year at the end.
    if (const QRegularExpressionMatch m = start.match(t); m.hasMatch())
        return m.captured(1);
    if (const QRegularExpressionMatch m = end.match(t); m.hasMatch())
        return m.captured(1);
    return {};
}

} // namespace CatalogueXml
