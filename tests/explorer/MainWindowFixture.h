#pragma once
// The main window offscreen on the small collection written to a file.

#include "ExplorerFixture.h"
#include "explorer/fMain.h"

#include <QTableView>
#include <QTreeView>

struct TMainWindowBase : ExplorerFixture
{
    QString path = folder.Path(QStringLiteral("fixture.mua"));
    std::unique_ptr<TfmMain> window;
    QTreeView* tree = nullptr;
    QTableView* list = nullptr;

    // Saves the collection, opens it in a new main window and shows it.
    void ShowWindow()
    {
        root.SaveToFile(path);
        window = std::make_unique<TfmMain>(store);
        window->RegisterOnClose = false;
        EXPECT_TRUE(window->OpenCollection(path));
        window->OpenView();
        window->show();
        tree = window->findChild<QTreeView*>("tvMain");
        list = window->findChild<QTableView*>("lvMain");
    }
};
