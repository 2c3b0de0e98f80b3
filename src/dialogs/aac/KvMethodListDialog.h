#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <optional>

class KvOptionList;

// What the login and the enable method list dialogs differ in: their table,
// its method types, the object names of their controls and the texts of
// their refusals.
struct KvMethodListKind
{
    const char *title;            // the dialog's own title (the menu may give another)
    const char *entry;            // OID of the table's entry
    const KvOptionList *methods;  // the method types, in the positions the checks use
    const char *rowStatusLabel;
    const char *nameEdit;
    const char *typeLists[4];
    const char *groupEdits[4];
    const char *nameMissing;      // Add or Edit without a name
    const char *nameListed;       // Add of a name already listed
};

// The ordered lists of up to four authentication methods, by list name: a
// method is a type and, for the type "server-group", the name of the group.
// The list "default" cannot be deleted. A "local" (or "local-enable") or
// "none" method ends the list: methods after it are never tried, and the
// dialog asks before it writes such a list.
class KvMethodListDialog : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Name, Type1, Group1, Type2, Group2, Type3, Group3, Type4, Group4, RowStatus };
    static constexpr int Methods = 4;
    // Positions in the type lists.
    static constexpr int ServerGroupPosition = 4;
    static constexpr int LocalPosition = 5;
    static constexpr int NonePosition = 6;
    static constexpr const char *DefaultList = "default";
    static constexpr const char *IneffectiveText =
        "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
    static constexpr const char *NotCreateText = "Row State must be createAndGo.";

    static int TypeColumn(int method) { return 2 * method - 1; }
    static int GroupColumn(int method) { return 2 * method; }

    void Add() override;
    void EditRow() override;
    void Delete() override;

    // The list position of a method's type; -1 when the method is unset
    // (no type, or "other").
    int MethodPosition(int method) const;
    // Whether a method is set after the first "local" or "none".
    bool HasIneffectiveMethods() const;

protected:
    // Builds, binds and reads the list: the kinds add nothing after it.
    KvMethodListDialog(QWidget *owner, const KvMethodListKind &kind);

    void SetDefaults() override;
    void EditorStateChanged() override;

private:
    // Asks about ineffective methods: no answer when the user wants to change
    // them (nothing is sent), else whether the methods after the first
    // "local" or "none" are left out of the write.
    std::optional<bool> ConfirmMethods();
    void SelectMethods(KvColumnExclusion &exclusion, bool dropIneffective) const;
    // A type list changed: the method's group edit is emptied and takes a
    // name only for a server group. keepGroup: the group a shown row holds stays.
    void TypeChanged(int method, bool keepGroup);

    const KvMethodListKind &m_kind;
};
