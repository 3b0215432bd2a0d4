/*
 * Builds the options page for spreadsheets and text tables and keeps its controls, its options
 * copy and the table read from the file in step. Load copies the header and delimiter from the
 * options and calls Reload. Reload writes the controls into FOptions, reads the table again and
 * refills the sheet list. It then takes the columns' fields (given, remembered or guessed), the
 * rows, date and rating choices, and has ShowTable rebuild the column choices and the first rows.
 * Store turns the controls back into options, and Imported remembers the fields. While FLoading is
 * set, changes made by code emit no Changed.
 */
#include "exchange/fTableImportPage.h"
#include "Music/cMusicPrefs.h"
#include "platform/cSettingsStore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The delimiters offered: the character, and its name.
const std::pair<char16_t, const char*> Delimiters[] = {
    {0, QT_TRANSLATE_NOOP("TTableImportPage", "Guess")},
    {u',', QT_TRANSLATE_NOOP("TTableImportPage", "Comma")},
    {u';', QT_TRANSLATE_NOOP("TTableImportPage", "Semicolon")},
    {u'\t', QT_TRANSLATE_NOOP("TTableImportPage", "Tab")},
    {u'|', QT_TRANSLATE_NOOP("TTableImportPage", "Vertical bar")},
};

// Items and data pair by index; data.value(i) gives an empty variant past its end, so a box built
// without data, such as cbRows, is read by its index.
QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items, const QStringList& data = {})
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < items.size(); ++i)
        box->addItem(items[i], data.value(i));
    return box;
}

} // namespace

TTableImportPage::TTableImportPage(QWidget* parent) : TImportPage(parent)
{
    setObjectName(QStringLiteral("TableImportPage"));
    // Without prefs FStore stays null, and fields are neither recalled nor remembered.
    if (TMusicPrefs* prefs = MusicPrefs())
        FStore = &prefs->Store();

    cbSheet = Choice(this, "cbSheet", {});
    cbDelimiter = Choice(this, "cbDelimiter", {});
    // "Guess" carries an empty string, which Reload and Store turn into a null QChar.
    for (const auto& [character, name] : Delimiters)
        cbDelimiter->addItem(tr(name), character ? QString(QChar(character)) : QString());
    chHeader = new QCheckBox(tr("The &first row names the columns"), this);
    chHeader->setObjectName(QStringLiteral("chHeader"));
    cbRows = Choice(this, "cbRows", {tr("One row is one album"), tr("One row is one track")});
    cbDateOrder = Choice(this, "cbDateOrder", {tr("Day, month, year (31/12/1999)"), tr("Month, day, year (12/31/1999)"),
                                               tr("Year, month, day (1999-12-31)")},
                         {QStringLiteral("dmy"), QStringLiteral("mdy"), QStringLiteral("ymd")});
    cbRatingScale = Choice(this, "cbRatingScale", {tr("1 to 5"), tr("1 to 10"), tr("Percent")},
                           {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("100")});

    auto* form = new QFormLayout;
    // The buddy lets the label's & key move the focus to the field. The accessible name drops &
    // and the colon, so "S&heet:" gives "Sheet".
    const auto row = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        form->addRow(label, field);
        field->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    };
    row(tr("S&heet:"), cbSheet);
    row(tr("&Delimiter:"), cbDelimiter);
    form->addRow(QString(), chHeader);
    row(tr("&Rows:"), cbRows);
    row(tr("D&ates:"), cbDateOrder);
    row(tr("Ra&tings:"), cbRatingScale);

    lbColumns = new QLabel(tr("&Columns go to:"), this);
    lbColumns->setObjectName(QStringLiteral("lbColumns"));
    sbColumns = new QScrollArea(this);
    sbColumns->setObjectName(QStringLiteral("sbColumns"));
    sbColumns->setWidgetResizable(true);
    // The combo boxes inside take the focus, not the area; the panel is two rows high, so it
    // scrolls only sideways.
    sbColumns->setFocusPolicy(Qt::NoFocus);
    sbColumns->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    tvPreview = new QTableWidget(this);
    tvPreview->setObjectName(QStringLiteral("tvPreview"));
    tvPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvPreview->setAccessibleName(tr("First rows"));
    tvPreview->verticalHeader()->setVisible(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lbColumns);
    layout->addWidget(sbColumns);
    layout->addWidget(tvPreview, 1);

    // Sheet, delimiter and header change what is read, so the table is read again. A failed read
    // leaves FTable and the shown columns as they were, and its error is dropped.
    const auto reload = [this] {
        if (FLoading)
            return;
        QString error;
        Reload(error);
        emit Changed();
    };
    connect(cbSheet, &QComboBox::currentIndexChanged, this, reload);
    connect(cbDelimiter, &QComboBox::currentIndexChanged, this, reload);
    connect(chHeader, &QCheckBox::toggled, this, reload);
    // These choices only change the options, so they emit Changed without reading the table again.
    for (QComboBox* box : {cbRows, cbDateOrder, cbRatingScale})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!FLoading)
                emit Changed();
        });
}

bool TTableImportPage::Load(const QString& fileName, const Import::TImportOptions& options, QString& error)
{
    FFileName = fileName;
    FOptions = options;
    // Setting the checkbox and the delimiter fires their signals; the guard stops each of them
    // from reading the table a separate time before Reload below.
    FLoading = true;
    chHeader->setChecked(options.Header);
    // findData answers -1 for a delimiter not in the list, and max turns that into 0 ("Guess").
    cbDelimiter->setCurrentIndex(std::max(0, cbDelimiter->findData(options.Delimiter.isNull() ? QString() : QString(options.Delimiter))));
    const bool loaded = Reload(error);
    FLoading = false;
    return loaded;
}

bool TTableImportPage::Reload(QString& error)
{
    // What the controls hold now goes into the options the table is read with.
    const bool wasLoading = FLoading;
    FLoading = true;
    // Before the first read the sheet list is empty, so the sheet the options gave is kept.
    if (cbSheet->count() > 0)
        FOptions.Sheet = cbSheet->currentText();
    const QString delimiter = cbDelimiter->currentData().toString();
    FOptions.Delimiter = delimiter.isEmpty() ? QChar() : delimiter.front();
    // Toggling the header switches the names between the header texts and "Column N", so fields
    // keyed by the old names would no longer match.
    const bool headerChanged = FOptions.Header != chHeader->isChecked();
    FOptions.Header = chHeader->isChecked();
    if (headerChanged)
        FOptions.Columns.clear();  // the column names are others now

    Table::TTable table;
    if (!Table::ReadTableFile(FFileName, FOptions.Sheet, FOptions.Delimiter, table, error)) {
        FLoading = wasLoading;
        return false;
    }
    FTable = std::move(table);
    // Refilling fires currentIndexChanged, which the guard silences; the current item is the sheet
    // the table says it read.
    cbSheet->clear();
    cbSheet->addItems(FTable.Sheets);
    cbSheet->setCurrentText(FTable.Sheet);
    // The sheet can be chosen only when there are two or more, and the delimiter only for a text
    // table (FTable.Lines).
    cbSheet->setEnabled(FTable.Sheets.size() > 1);
    cbDelimiter->setEnabled(FTable.Lines);

    const QStringList names = Table::ColumnNames(FTable, FOptions.Header);
    QList<int> fields;
    // Remembered fields are looked up only when the options name no columns (first load or header
    // just toggled) and a store exists. Otherwise, or when nothing is remembered, ColumnFields
    // derives them from the table and the options.
    if (FOptions.Columns.isEmpty() && FStore)
        fields = Table::RememberedFields(*FStore, names);
    if (fields.isEmpty())
        fields = Table::ColumnFields(FTable, FOptions);

    // Store clears TracksGuess, so once the user has moved on from the page, their rows choice
    // comes back unchanged.
    const bool tracks = FOptions.TracksGuess ? Table::GuessTracks(FTable, fields, FOptions.Header) : FOptions.Tracks;
    cbRows->setCurrentIndex(tracks ? 1 : 0);
    const QString order = FOptions.DateOrder.isEmpty() ? Table::GuessDateOrder(FTable, fields, FOptions.Header)
                                                       : FOptions.DateOrder;
    // An order or scale not offered gives -1, so the first item is taken: day-month-year, or 1 to
    // 5.
    cbDateOrder->setCurrentIndex(std::max(0, cbDateOrder->findData(order)));
    const QString scale = FOptions.RatingScale.isEmpty() ? Table::GuessRatingScale(FTable, fields, FOptions.Header)
                                                         : FOptions.RatingScale;
    cbRatingScale->setCurrentIndex(std::max(0, cbRatingScale->findData(scale)));
    ShowTable(fields);
    FLoading = wasLoading;
    return true;
}

void TTableImportPage::ShowTable(const QList<int>& fields)
{
    // The names as shown: a column without a header text is named "Column N",
    // which the options keep in English; shown, it is translated.
    QStringList names = Table::ColumnNames(FTable, FOptions.Header);
    // Only with Header on is the first row the names. A blank or missing header cell gets a
    // translated name, so a blank third cell is shown as "Column 3".
    const QStringList header = FOptions.Header && !FTable.Rows.empty() ? FTable.Rows.front() : QStringList();
    for (int c = 0; c < names.size(); ++c)
        if (header.value(c).simplified().isEmpty())
            names[c] = tr("Column %1").arg(c + 1);
    // One choice per column, each under the column's name.
    FColumnChoices.clear();
    // A new panel each time: setWidget below deletes the earlier one with its boxes, which is why
    // FColumnChoices is emptied first.
    FColumnsPanel = new QWidget;
    FColumnsPanel->setObjectName(QStringLiteral("pnColumns"));
    auto* grid = new QGridLayout(FColumnsPanel);
    QWidget* previous = chHeader;
    for (int c = 0; c < names.size(); ++c) {
        auto* box = new QComboBox(FColumnsPanel);
        box->setObjectName(QStringLiteral("cbColumn%1").arg(c + 1));
        for (const auto& [field, caption] : Table::FieldChoices())
            box->addItem(QCoreApplication::translate("Table", caption.toUtf8().constData()), field);
        // A column past the end of fields gets Table::Ignore, and a field not among the choices
        // selects the first item.
        box->setCurrentIndex(std::max(0, box->findData(fields.value(c, Table::Ignore))));
        box->setAccessibleName(tr("Column %1 (%2)").arg(c + 1).arg(names[c]));
        // Watched by eventFilter so a focused box is scrolled into view.
        box->installEventFilter(this);
        auto* label = new QLabel(names[c], FColumnsPanel);
        // Plain text, so a header cell is never taken for rich text.
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        grid->addWidget(label, 0, c);
        grid->addWidget(box, 1, c);
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!FLoading)
                emit Changed();
        });
        FColumnChoices << box;
        previous = box;
    }
    (void)previous;
    sbColumns->setWidget(FColumnsPanel);  // the earlier panel goes
    if (!FColumnChoices.isEmpty())
        lbColumns->setBuddy(FColumnChoices.front());
    // Tab order: the options, then the columns left to right, then the rows.
    QWidget* last = cbRatingScale;
    for (QComboBox* box : FColumnChoices) {
        setTabOrder(last, box);
        last = box;
    }
    setTabOrder(last, tvPreview);

    // The first rows below the names.
    const size_t first = FOptions.Header ? 1 : 0;
    // The inner min keeps the subtraction from wrapping on an empty table with a header. For
    // example, 35 rows with a header give 34, cut to PreviewRows (20); 0 rows give 0.
    const int rows = int(std::min<size_t>(FTable.Rows.size() - std::min(first, FTable.Rows.size()), PreviewRows));
    tvPreview->clear();
    tvPreview->setColumnCount(int(names.size()));
    tvPreview->setRowCount(rows);
    tvPreview->setHorizontalHeaderLabels(names);
    QStringList places;
    for (int r = 0; r < rows; ++r) {
        const QStringList& row = FTable.Rows[first + size_t(r)];
        // Row headers show each row's place in the file (FTable.Numbers), not its place in the
        // preview.
        places << QString::number(FTable.Numbers[first + size_t(r)]);
        for (int c = 0; c < row.size() && c < names.size(); ++c)
            tvPreview->setItem(r, c, new QTableWidgetItem(row[c].left(200)));
    }
    tvPreview->setVerticalHeaderLabels(places);
}

QList<int> TTableImportPage::ChosenFields() const
{
    QList<int> fields;
    for (const QComboBox* box : FColumnChoices)
        fields << box->currentData().toInt();
    return fields;
}

void TTableImportPage::Store(Import::TImportOptions& options) const
{
    // A text table has no sheet, so its options name none.
    options.Sheet = FTable.Lines ? QString() : FTable.Sheet;
    const QString delimiter = cbDelimiter->currentData().toString();
    options.Delimiter = delimiter.isEmpty() ? QChar() : delimiter.front();
    options.Header = chHeader->isChecked();
    const QStringList names = Table::ColumnNames(FTable, options.Header);
    const QList<int> fields = ChosenFields();
    options.Columns.clear();
    for (int c = 0; c < names.size() && c < fields.size(); ++c)
        options.Columns.insert(names[c], fields[c]);
    // From here on the rows choice is the user's, not a guess.
    options.TracksGuess = false;
    options.Tracks = cbRows->currentIndex() == 1;
    options.DateOrder = cbDateOrder->currentData().toString();
    options.RatingScale = cbRatingScale->currentData().toString();
}

void TTableImportPage::Imported(const Import::TImportOptions& options)
{
    // Only tables with a header row are remembered, keyed by their own header texts.
    if (!FStore || !options.Header)
        return;
    // The page shows what Store stored: the dialog stores it again whenever the user comes back.
    Table::RememberFields(*FStore, Table::ColumnNames(FTable, options.Header), ChosenFields());
}

bool TTableImportPage::eventFilter(QObject* watched, QEvent* event)
{
    // A column's choice that takes the focus is scrolled into view.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QComboBox*>(watched); box && FColumnChoices.contains(box))
            sbColumns->ensureWidgetVisible(box);
    return TImportPage::eventFilter(watched, event);
}

// The factory that the list in fImportPage.cpp names for the "table" kind.
std::unique_ptr<TImportPage> MakeTableImportPage(QWidget* parent)
{
    return std::make_unique<TTableImportPage>(parent);
}
