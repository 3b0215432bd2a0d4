#pragma once
// Barcodes for the tests, and a MusicBrainz-like server on 127.0.0.1 whose
// release search answers by the barcode asked for.

#include "cd/ReleaseFixture.h"

#include <QRegularExpression>
#include <functional>

// The EAN-13 (or, of 11 digits, the UPC-A) of body with its check digit.
inline QString WithCheckDigit(const QString& body)
{
    int sum = 0;
    for (qsizetype i = 0; i < body.size(); ++i)
        sum += (body[body.size() - 1 - i].unicode() - u'0') * (i % 2 == 0 ? 3 : 1);
    return body + QString::number((10 - sum % 10) % 10);
}

inline QString MbidOf(int n)
{
    return QStringLiteral("1a2b3c4d-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

inline QJsonObject ReleaseOf(int n, const QString& barcode, const QString& title)
{
    return {{"id", MbidOf(n)},
            {"title", title},
            {"date", "2001"},
            {"country", "GB"},
            {"barcode", barcode},
            {"artist-credit", CreditOf("Mara Hollow", "Hollow, Mara")},
            {"media", QJsonArray{MediumOf(1, "", "CD", "Song ", 2)}}};
}

// What the server answers: the search by the first barcode of its query,
// each release by its path; anything else is not found.
struct TBarcodeAnswers
{
    QMap<QString, QJsonArray> Releases;    // by barcode
    QMap<QString, TCddbResponse> Answers;  // by path
    QStringList Searched;                  // the barcodes searched, in order
    std::function<void()> OnSearch;        // called at each search the server gets

    TCddbResponse Answer(const TCddbRequest& r)
    {
        if (r.Path == QStringLiteral("/ws/2/release")) {
            const QString query = r.Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
            static const QRegularExpression first(QStringLiteral("^barcode:(\\d+)"));
            const QString code = first.match(query).captured(1);
            Searched << code;
            if (OnSearch)
                OnSearch();
            return TCddbResponse{SearchReply(Releases.value(code))};
        }
        return Answers.value(r.Path, TCddbResponse{"{\"error\": \"Not Found\"}", 404});
    }
    // A release the server knows, found by code and read by its MBID.
    void Offer(int n, const QString& code, const QString& title, const QString& barcode = QString())
    {
        const QJsonObject release = ReleaseOf(n, barcode.isEmpty() ? code : barcode, title);
        Releases[code].append(release);
        Answers[ReleasePath(MbidOf(n))] = {ReleaseReply(release)};
    }
};

struct BarcodeStackDb : ReleaseDb, TBarcodeAnswers
{
    BarcodeStackDb()
    {
        Client->ShowDialog = false;
        Server.Handler = [this](const TCddbRequest& r) { return Answer(r); };
    }
};
