/*
 * A read-only model holds the entries and makes a row's text on request; the view wraps it,
 * passing rows and selection through Qt's own indexes.
 */
#include "NamesList.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

class NamesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(entries_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Invalid or outdated rows give an empty value, so text() answers with an empty string for
        // them.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= entries_.size())
            return {};
        return entries_.at(index.row());
    }

    void Set(ClassList::Entries entries) {
        // The reset makes the view forget its current entry and selection, without a
        // selectionChanged signal: callers of SetEntries() get no itemSelectionChanged().
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

    qsizetype size() const { return entries_.size(); }

private:
    ClassList::Entries entries_;
};

NamesList::NamesList(QWidget* parent) : QListView(parent), model_(new NamesModel(this)) {
    setModel(model_);
    // Has to follow setModel(), which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NamesList::itemSelectionChanged);
}

void NamesList::SetEntries(ClassList::Entries entries) {
    model_->Set(std::move(entries));
}

void NamesList::Clear() {
    SetEntries({});
}

int NamesList::count() const {
    return int(model_->size());
}

QString NamesList::text(int row) const {
    return model_->index(row).data().toString();
}

// -1 when there is no current entry.
int NamesList::currentRow() const {
    return currentIndex().row();
}

void NamesList::setCurrentRow(int row) {
    setCurrentIndex(model_->index(row));
}

QString NamesList::SelectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}
