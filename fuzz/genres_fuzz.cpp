// Fuzzes the reader of the table of genres seen (a file of the data folder
// that may be damaged): any bytes give at most MaxGenresSeen genres with
// distinct ids in their range, valid categories and bounded names.

#include "cd/cDiscDbControl.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto genres =
        TDiscDbControl::ParseGenresSeen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (genres.size() > size_t(TDiscDbControl::MaxGenresSeen))
        __builtin_trap();
    std::set<int> ids;
    for (const TDiscDbControl::TSeenGenre& g : genres)
        if (!ids.insert(g.Id).second || g.Id < 1000 || !TDiscDbControl::ValidCategory(g.Category) ||
            g.Name.isEmpty() || g.Name.size() > TDiscDbControl::MaxGenreLength)
            __builtin_trap();
    return 0;
}
