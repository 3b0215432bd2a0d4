// The explorer's part of the command line: the quick search of the list command.

#include "explorer/cQuickSearch.h"
#include "shell/cCommandLineSupport.h"

void KeepQuickSearchMatches(const TMusicRoot& root, std::vector<TMusicItem*>& rows, const QString& words)
{
    TQuickSearch search;
    search.SetText(root, words);
    std::erase_if(rows, [&search](const TMusicItem* item) { return !search.Passes(*item); });
}
