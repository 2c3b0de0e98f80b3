/*
 * Fills a QComboBox or a KvRadioGroup with an option list's labels and selects an item by text.
 * The items keep the list's order, so an item's index is the option's index, and the Select
 * functions depend on that match.
 */
#include "binding/KvOptionListControls.h"

#include "binding/KvRadioGroup.h"
#include "support/KvOptionList.h"

#include <QComboBox>
#include <QStringList>

namespace {

QStringList labels(const KvOptionList &options)
{
    QStringList items;
    for (int i = 0; i < options.count(); ++i)
        items << QString::fromStdString(options.label(i));
    return items;
}

int indexOf(const KvOptionList &options, const std::string &text)
{
    // A label match wins over a value match. When neither matches, the result is -1, which clears
    // the combo box's current item and the radio group's selection.
    const int index = options.IndexOfLabel(text);
    return index >= 0 ? index : options.IndexOfValue(text);
}

} // namespace

void FillComboBox(const KvOptionList &options, QComboBox *combo)
{
    // Clearing first makes a refill replace the items instead of adding to them.
    combo->clear();
    combo->addItems(labels(options));
}

void SelectInComboBox(const KvOptionList &options, QComboBox *combo, const std::string &text)
{
    combo->setCurrentIndex(indexOf(options, text));
}

void FillRadioGroup(const KvOptionList &options, KvRadioGroup *group)
{
    group->SetItems(labels(options));
}

void SelectInRadioGroup(const KvOptionList &options, KvRadioGroup *group, const std::string &text)
{
    group->SetItemIndex(indexOf(options, text));
}
