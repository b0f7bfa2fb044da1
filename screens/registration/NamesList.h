#pragma once

// The registration screen's names list. It shows a class list's entries straight from the lines
// read, with no item object a name, so that even a list of hundreds of thousands of names comes
// up at once. It answers the few questions the
// screen and its tests ask of a list box: how many entries, which text, which one is selected.

#include "ClassList.h"

#include <QListView>

class NamesModel;

class NamesList : public QListView {
    Q_OBJECT

public:
    explicit NamesList(QWidget* parent);

    void SetEntries(ClassList::Entries entries);
    void Clear();

    int count() const;
    QString text(int row) const;
    int currentRow() const;
    void setCurrentRow(int row);
    // The selected entry's text; empty when nothing is selected.
    QString SelectedText() const;

signals:
    // The selection moved, by the pupil or by the program.
    void itemSelectionChanged();

private:
    NamesModel* model_;
};
