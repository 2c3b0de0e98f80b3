#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

// The IGMP multicast VLANs: a VLAN is added with its name and settings, its
// source, member, tagged member and untagged source ports are given with
// "Set" once it is listed. Reads and writes keep the window live; while
// one runs, Add, Set, Delete and closing are refused.
class TISMVLANForm : public KvSnoopingDialog
{
    Q_OBJECT

public:
    enum Column {
        Vlan, Name, SourcePorts, MemberPorts, TagMemberPorts, State, SourceIp, RowStatus,
        UntagSourcePorts, RemapPriority, ReplacePriority
    };

    explicit TISMVLANForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;

protected:
    void SetDefaults() override;
    void EditorStateChanged() override;

private:
    // A non-empty source IP must be a dotted quad; empty values that the
    // switch keeps as they are stay out of the write.
    bool SelectOptional(KvColumnExclusion &exclusion);
};
