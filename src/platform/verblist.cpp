/*
 * Shows a WortarrayView as a flat list without copying its entries. The model holds only a pointer
 * to the list, and the delegate reads verb and attributes through that pointer while painting. The
 * box owns both as child objects and reports selections made by key or mouse through userSelected,
 * while setItemIndex changes the selection without that signal.
 */
#include "platform/verblist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "lexicon/attributes.h"
#include "platform/text.h"

namespace flexin::platform {

void VerbListModel::setList(const WortarrayView* list) {
    beginResetModel();
    // The pointer changes between the two reset calls, so that attached views drop their indexes
    // into the old list. Null is allowed and leaves the model empty.
    list_ = list;
    endResetModel();
}

int VerbListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is an entry, and entries have no children.
    if (parent.isValid() || !list_) return 0;
    return list_->count();
}

QModelIndex VerbListModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || parent.isValid() || !list_ || row < 0 || row >= list_->count()) return {};
    return createIndex(row, column);
}

QVariant VerbListModel::data(const QModelIndex& index, int role) const {
    // Checked again here, since an index made earlier may lie past the end of a list that has
    // become shorter.
    if (!list_ || !index.isValid() || index.row() >= list_->count()) return {};
    if (role == Qt::DisplayRole) return ToQt(list_->verb(index.row()));
    if (role == Qt::UserRole) return static_cast<int>(list_->wort(index.row()).attributes);
    return {};
}

void VerbListDelegate::setLetters(const QString& letters, const std::array<int, 6>& columns) {
    letters_ = letters;
    columns_ = columns;
}

// The width is nominal: paint takes its positions from option.rect.
QSize VerbListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {1, itemHeight_}; }

void VerbListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Painting goes past data() straight to the list, so it needs this very model: behind a proxy
    // model the cast gives null and nothing is drawn.
    const auto* model = qobject_cast<const VerbListModel*>(index.model());
    if (!model || !model->list()) return;
    const WortarrayView& list = *model->list();
    const int row = index.row();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    const QPalette& pal = option.palette;
    painter->fillRect(r, selected ? pal.brush(QPalette::Highlight) : pal.brush(QPalette::Base));
    painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    painter->setFont(option.font);
    // drawText wants the baseline, not the top: with top 32 and ascent 11 it is 44.
    const int baseline = r.top() + 1 + option.fontMetrics.ascent();
    painter->drawText(r.left() + 1, baseline, ToQt(list.verb(row)));
    const std::uint16_t attributes = list.wort(row).attributes;
    if (attributes & notInListBit) {
        // QRect::right() is the last pixel inside, hence the + 1: in a row from 0 to 199, an
        // offset of 60 starts the text at 140.
        painter->drawText(r.right() + 1 - columns_[0], baseline, QStringLiteral("??????"));
        return;
    }
    for (int i = 0; i < 6 && i < letters_.size(); ++i) {
        // Bit i goes with letter i: attributes 5 draw letters 0 and 2, each in its own column, so
        // a missing letter leaves a gap.
        if (attributes & (1u << i))
            painter->drawText(r.right() + 1 - columns_[static_cast<std::size_t>(i)], baseline, letters_.at(i));
    }
}

VerbListBox::VerbListBox(QWidget* parent)
    : QListView(parent), model_(new VerbListModel(this)), delegate_(new VerbListDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, moves arrive only while a button is held, and mouseMoved would not report
    // plain hovering.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int VerbListBox::itemIndex() const {
    const QModelIndex current = currentIndex();
    // A view's current entry need not be selected, so both are tested.
    if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
    return current.row();
}

void VerbListBox::setItemIndex(int index) {
    if (index < 0 || index >= model_->rowCount()) {
        selectionModel()->clear();
        return;
    }
    // A layout the list still owes runs first, while no index of the new
    // selection is persistent: it would look each row up among those.
    executeDelayedItemsLayout();
    const QModelIndex i = model_->index(index);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    // An entry chosen by typing stands in the middle, with the entries after
    // it in sight, not at the bottom edge; one in the middle half stays put,
    // so that typing on does not make the list jump at every letter.
    const QRect middle = viewport()->rect().adjusted(0, viewport()->height() / 4, 0, -viewport()->height() / 4);
    // In a viewport 200 high the middle runs from 50 to 149. The entry must lie wholly inside, so
    // one across the edge is centred too.
    if (!middle.contains(visualRect(i))) scrollTo(i, QAbstractItemView::PositionAtCenter);
}

int VerbListBox::itemAt(const QPoint& viewportPos) const {
    const QModelIndex i = indexAt(viewportPos);
    return i.isValid() ? i.row() : -1;
}

void VerbListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    QListView::keyPressEvent(event);
    // Keys that leave the row as it was are not reported.
    if (itemIndex() != before) Q_EMIT userSelected();
}

void VerbListBox::mousePressEvent(QMouseEvent* event) {
    // Sent for any button and before the selection changes, so a directly connected slot still
    // finds the old itemIndex().
    Q_EMIT mouseDown();
    // Below the last line there is nothing to select, and the selected
    // verb stays selected.
    if (!indexAt(event->position().toPoint()).isValid()) {
        // Otherwise the release could report the verb that merely stayed selected.
        pressed_ = false;
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    QListView::mousePressEvent(event);
}

void VerbListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // Unlike a key, a click on the entry already selected is reported again.
    if (pressed_ && event->button() == Qt::LeftButton && itemIndex() >= 0) Q_EMIT userSelected();
    pressed_ = false;
}

void VerbListBox::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    Q_EMIT mouseMoved(event->position().toPoint());
}

}  // namespace flexin::platform
