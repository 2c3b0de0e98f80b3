/*
 * Builds a group box of exclusive radio buttons, one per item text, inside a vertical layout. Each
 * button's id in the QButtonGroup is its item index, so checkedId and idClicked give item indexes
 * directly. SetItems must run before any index can be selected.
 */
#include "binding/KvRadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

KvRadioGroup::KvRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this))
    , m_layout(new QVBoxLayout(this))
{
    m_buttons->setExclusive(true);
    // The button group emits idClicked only for user clicks, so the checks that SetItemIndex makes
    // do not reach clicked().
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { emit clicked(id); });
}

void KvRadioGroup::SetItems(const QStringList &items)
{
    // The old buttons are removed from the group and deleted, so neither a stale id nor a stale
    // widget remains. The new buttons start unchecked, so the selection is -1 after SetItems.
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        m_layout->addWidget(button);
        // The id is the item's position, which keeps ItemIndex equal to an index into m_items.
        m_buttons->addButton(button, i);
    }
}

int KvRadioGroup::ItemIndex() const
{
    return m_buttons->checkedId();
}

void KvRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < Count()) {
        m_buttons->button(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; drop exclusivity to clear.
    if (QAbstractButton *checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

QString KvRadioGroup::SelectedText() const
{
    const int index = ItemIndex();
    // QStringList::value gives an empty string for an index it does not hold.
    return index >= 0 ? m_items.value(index) : QString();
}
