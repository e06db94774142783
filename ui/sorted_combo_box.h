#ifndef BREVALON_UI_SORTED_COMBO_BOX_H_
#define BREVALON_UI_SORTED_COMBO_BOX_H_

#include <QComboBox>
#include <QList>
#include <QModelIndex>

namespace brevalon {

// A drop-down list that keeps its items in alphabetical order without regard
// to case, however they are added (addItem, insertItem, or straight into its
// model). The chosen item stays chosen when the items move.
class SortedComboBox : public QComboBox {
  Q_OBJECT

 public:
  // The role that holds each item's sort key, its case-folded text.
  // Qt::UserRole is the combo box's own item data, so the key lives above it.
  static constexpr int kSortKeyRole = Qt::UserRole + 1;

  explicit SortedComboBox(QWidget* parent = nullptr);

 private:
  void Model_RowsInserted(const QModelIndex& parent, int first, int last);
  void Model_DataChanged(const QModelIndex& top_left,
                         const QModelIndex& bottom_right,
                         const QList<int>& roles);
  void UpdateSortKeys(int first, int last);
  void SortItems();
};

}  // namespace brevalon

#endif  // BREVALON_UI_SORTED_COMBO_BOX_H_
