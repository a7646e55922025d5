// The verb list box: a list view over a model that reads the shown list in
// place, drawn with the attribute letters in fixed columns at the right.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <array>

#include "lexicon/wort.h"

namespace flexin::platform {

class VerbListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The list stays the caller's; it must outlive its use here.
    void setList(const WortarrayView* list);
    const WortarrayView* list() const { return list_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // Without hasIndex's calls of rowCount and columnCount: a layout asks
    // for every row, a million of them on a large list.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const WortarrayView* list_ = nullptr;
};

class VerbListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Six letters for attribute bits 0..5 and their offsets from the right edge.
    void setLetters(const QString& letters, const std::array<int, 6>& columns);
    void setItemHeight(int height) { itemHeight_ = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString letters_;
    std::array<int, 6> columns_{};
    int itemHeight_ = 16;
};

// Tells a user's selection (mouse click, keys) apart from the program's.
class VerbListBox : public QListView {
    Q_OBJECT
public:
    explicit VerbListBox(QWidget* parent = nullptr);

    VerbListModel* verbModel() const { return model_; }
    VerbListDelegate* verbDelegate() const { return delegate_; }
    // -1 when nothing is selected.
    int itemIndex() const;
    // Out of range selects nothing.
    void setItemIndex(int index);
    // The row under a point of the viewport, -1 below the last item.
    int itemAt(const QPoint& viewportPos) const;

Q_SIGNALS:
    void userSelected();
    void mouseDown();
    void mouseMoved(const QPoint& viewportPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    VerbListModel* model_;
    VerbListDelegate* delegate_;
    bool pressed_ = false;
};

}  // namespace flexin::platform
