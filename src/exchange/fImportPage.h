#pragma once
// A kind's options page in the import dialog (File > Import From).
//
// The dialog asks the kind for its page (TImportPageFactory) after the file
// is chosen, calls Load with the file and the options as they stand, shows the
// page, and calls Store before it reads the file for the preview, and again
// whenever the user goes back to the page and on. A page changes nothing but
// the options; the dialog reads, previews and imports, and calls Imported once
// the import is done.
//
// A page's controls carry objectNames so tests find them; every control is
// reachable with the keyboard. A kind without a page of its own goes straight
// from the file to the preview.

#include "exchange/cImportSource.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class TImportPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows what fileName holds and the options (Columns, Tracks, DateOrder,
    // ...). Answers false with error when the file cannot be shown (the
    // dialog then tells it and ends).
    virtual bool Load(const QString& fileName, const Import::TImportOptions& options, QString& error) = 0;
    // Puts what the user chose into options.
    virtual void Store(Import::TImportOptions& options) const = 0;
    // The import with options (as Store left them) ran to its end: the page
    // may remember the user's choices for the next file. Not called when the
    // user cancels or imports nothing.
    virtual void Imported(const Import::TImportOptions& options) { (void)options; }

signals:
    // What the page shows changed in a way that changes the preview.
    void Changed();
};

// Makes the options page of a kind (by TImportSource::Kind()), or null for a
// kind without one. The windows keep one factory per kind.
using TImportPageFactory = std::function<std::unique_ptr<TImportPage>(QWidget* parent)>;

// The kinds' pages are listed in fImportPage.cpp: one line each, the kind and
// its factory (std::unique_ptr<TImportPage> MakeXxxPage(QWidget* parent),
// defined beside the page and declared above the list); tests may register more.
namespace ImportPages {
// Registers the page of kind (replacing one listed or registered before).
void Register(const QString& kind, TImportPageFactory factory);
// The page of kind, or null.
std::unique_ptr<TImportPage> Make(const QString& kind, QWidget* parent);
} // namespace ImportPages
