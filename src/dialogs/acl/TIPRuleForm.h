#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// IPv4 rules: the addresses, DSCP, protocol fields and ports an IPv4
// profile's masks compare, and the action (deny, permit or mirror, a new
// priority or DSCP, a rate). The CPU-interface variant derives from it.
class TIPRuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TIPRuleForm(QWidget *owner);

    // The columns a rule leaves out of its write for one protocol, when the
    // protocol's include box is checked.
    struct ProtocolRule
    {
        const char *protocol;      // the protocol list's text
        std::uint64_t columns;     // bit k: column k
    };
    static constexpr std::uint64_t Columns(std::initializer_list<int> columns)
    {
        std::uint64_t set = 0;
        for (int column : columns)
            set |= std::uint64_t(1) << column;
        return set;
    }
    static constexpr std::uint64_t ColumnRange(int from, int to)
    {
        std::uint64_t set = 0;
        for (int column = from; column <= to; ++column)
            set |= std::uint64_t(1) << column;
        return set;
    }

protected:
    // For the variant over another table whose first seven columns
    // (indexes, VLAN, IP addresses, DSCP, protocol) are those of the IPv4
    // rule table and whose messages are the same; the variant calls Open()
    // itself.
    TIPRuleForm(QWidget *owner, const KvTableLayout &layout, int permitColumn, bool editDestroyDeletes,
                std::span<const ProtocolRule> protocolRule);

    void SetDefaults() override;
    bool ValueChecks() override;
    void SelectColumns(KvColumnExclusion &exclusion) override;
    // The source and destination IP checks of both tables.
    bool AddressChecks();

private:
    // Priority and Replace Priority take input only while Enable Priority
    // reads "enabled".
    void EnablePriorityChanged();

    std::span<const ProtocolRule> m_protocolRule;
};
