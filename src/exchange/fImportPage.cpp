/*
 * Makes a kind's options page from one of two sources: factories registered at run time, which are
 * checked first, and the fixed list below. A kind registered with an empty factory gets no page
 * even when the list names it.
 */
#include "exchange/fImportPage.h"

#include "exchange/fTableImportPage.h"

#include <QHash>

namespace {

struct TListedPage
{
    const char* Kind;
    std::unique_ptr<TImportPage> (*Make)(QWidget* parent);
};

// Every kind's page: one line each.
const TListedPage Listed[] = {
    {"table", &MakeTableImportPage},
};

// Built on first use, so registering works whenever it is first called.
QHash<QString, TImportPageFactory>& Registered()
{
    static QHash<QString, TImportPageFactory> registered;
    return registered;
}

} // namespace

namespace ImportPages {

void Register(const QString& kind, TImportPageFactory factory)
{
    Registered().insert(kind, std::move(factory));
}

std::unique_ptr<TImportPage> Make(const QString& kind, QWidget* parent)
{
    // A registered entry decides alone: the list is consulted only for kinds never registered.
    if (const auto found = Registered().constFind(kind); found != Registered().constEnd())
        return found.value() ? found.value()(parent) : nullptr;
    for (const TListedPage& page : Listed)
        if (page.Kind && kind == QLatin1String(page.Kind))
            return page.Make(parent);
    return nullptr;
}

} // namespace ImportPages
