#include "ui/sorted_combo_box.h"

#include <QStandardItemModel>

namespace brevalon {

SortedComboBox::SortedComboBox(QWidget* parent) : QComboBox(parent) {
  auto* items = qobject_cast<QStandardItemModel*>(model());
  items->setSortRole(kSortKeyRole);
  connect(items, &QAbstractItemModel::rowsInserted, this,
          &SortedComboBox::Model_RowsInserted);
  connect(items, &QAbstractItemModel::dataChanged, this,
          &SortedComboBox::Model_DataChanged);
}

void SortedComboBox::Model_RowsInserted(const QModelIndex& parent, int first,
                                        int last) {
  if (parent.isValid()) return;
  UpdateSortKeys(first, last);
  SortItems();
}

// An item added empty and named afterwards (insertRow, then setData) is put
// in its place once it has its text.
void SortedComboBox::Model_DataChanged(const QModelIndex& top_left,
                                       const QModelIndex& bottom_right,
                                       const QList<int>& roles) {
  if (top_left.parent().isValid()) return;
  const bool text_changed = roles.isEmpty() ||
                            roles.contains(Qt::DisplayRole) ||
                            roles.contains(Qt::EditRole);
  if (!text_changed) return;
  UpdateSortKeys(top_left.row(), bottom_right.row());
  SortItems();
}

void SortedComboBox::UpdateSortKeys(int first, int last) {
  QAbstractItemModel* items = model();
  const QSignalBlocker no_echo(items);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = items->index(row, modelColumn());
    items->setData(index, index.data(Qt::DisplayRole).toString().toCaseFolded(),
                   kSortKeyRole);
  }
}

// A stable sort, so items that differ only in case keep the order in which
// they were added.
void SortedComboBox::SortItems() {
  model()->sort(modelColumn(), Qt::AscendingOrder);
}

}  // namespace brevalon
