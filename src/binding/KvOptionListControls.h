#pragma once

#include <string>

class KvOptionList;
class KvRadioGroup;
class QComboBox;

// Option lists shown in drop-down lists and radio groups: the items are the
// labels in list order; selecting a text picks the item with that label, or
// else the item with that value (no item when neither matches).
void FillComboBox(const KvOptionList &options, QComboBox *combo);
void SelectInComboBox(const KvOptionList &options, QComboBox *combo, const std::string &text);
void FillRadioGroup(const KvOptionList &options, KvRadioGroup *group);
void SelectInRadioGroup(const KvOptionList &options, KvRadioGroup *group, const std::string &text);
