#pragma once
// Three albums whose values hold what trips exports up: the qualifiers, the
// delimiters, a line break, a tab, markup and text beyond Latin-1; and the
// golden files written from them by an independent CSV writer.

#include "Music/MusicFixture.h"
#include "exchange/cExport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <csignal>
#include <sys/resource.h>


struct ExportFixture : MusicFixture
{
    TTempFolder folder;
    std::vector<const TDataItem*> items;
    QList<const TDataField*> fields{&F(MusicField::Title), &F(MusicField::Artist), &F(MusicField::Year)};

    ExportFixture()
    {
        TAlbum* a = NewAlbum("Say \"Hi\", it's; fine");
        a->Artist = Named(MusicField::Artist, "Björk");
        a->Year = Named(MusicField::Year, "1997");
        TAlbum* b = NewAlbum("Two\nLines\tand tab");
        b->Artist = Named(MusicField::Artist, "Чайковский 東京");
        TAlbum* c = NewAlbum("<b>Bold</b> & Co");
        c->Year = Named(MusicField::Year, "2001");
        items = {a, b, c};
    }

    // The cells of the golden files, field names first.
    static QList<QStringList> Cells()
    {
        return {{"Title", "Artist/Composer", "Year"},
                {"Say \"Hi\", it's; fine", "Björk", "1997"},
                {"Two\nLines\tand tab", "Чайковский 東京", ""},
                {"<b>Bold</b> & Co", "", "2001"}};
    }

    static QString Golden(const QString& name)
    {
        return QDir::cleanPath(QStringLiteral(ALMANAC_TEST_DATA "/../exchange/golden/") + name);
    }

    static QByteArray WithoutFirstLine(const QByteArray& bytes) { return bytes.mid(bytes.indexOf("\r\n") + 2); }

    template <class T>
    void Setup(T& process, const QString& path) const
    {
        process.Items = items;
        process.Fields = fields;
        process.FileName = path;
    }
};

// Files may not grow beyond limit bytes for its lifetime: a write past it
// fails as on a full disk.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit reduced{limit, FSaved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FSaved{};
    void (*FOldHandler)(int) = nullptr;
};
