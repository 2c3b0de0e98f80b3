/*
 * Turns a catalogue page into request state and answers the per-row questions a runner asks.
 * KvLoadViewPage builds the request's variable list from the page's rows, kind and index count,
 * then walks the page's adjustment steps. KvRowConstraint, KvRowConstraintCheck and KvPageHasStep
 * scan that same step list. A small name table maps the check names a constraint step may give to
 * check functions.
 */
#include "views/catalogue/KvViewRequest.h"

#include "snmp/KvSNMPRequest.h"

#include <algorithm>
#include <cctype>
#include <iterator>

bool KvLoadViewPage(KvSNMPRequest &request, const KvViewPage &page)
{
    // The list is replaced before the steps run, so RowAccess steps patch the new rows; a step row
    // outside 0..Count()-1 is skipped.
    request.variables = KvSNMPVarList(page.rows, page.kind, page.indexCount);
    bool synchronous = false;
    for (const KvViewAdjustment &step : page.adjustments) {
        switch (step.step) {
        case KvViewStep::Timeout:
            request.timeout = uint32_t(step.value);
            break;
        case KvViewStep::RowAccess:
            if (step.row >= 0 && step.row < request.variables.Count())
                request.variables.Row(step.row).access = uint32_t(step.value);
            break;
        case KvViewStep::SynchronousReads:
            synchronous = true;
            break;
        default:
            break;
        }
    }
    return synchronous;
}

std::string KvRowConstraint(const KvViewPage &page, int row, uint32_t syntax)
{
    std::string constraint = syntax == KvSyntax::ipaddress ? "%s{I}" : "%s";
    // Later matching steps overwrite earlier ones, so the last constraint for the row wins; a step
    // with null text keeps the previous value.
    for (const KvViewAdjustment &step : page.adjustments)
        if ((step.step == KvViewStep::Constraint || step.step == KvViewStep::ConstraintWithCheck)
            && step.row == row && step.text)
            constraint = step.text;
    return constraint;
}

std::string KvRowConstraintCheck(const KvViewPage &page, int row)
{
    std::string check;
    for (const KvViewAdjustment &step : page.adjustments)
        if ((step.step == KvViewStep::Constraint || step.step == KvViewStep::ConstraintWithCheck)
            && step.row == row)
            check = step.step == KvViewStep::ConstraintWithCheck && step.check ? step.check : "";
    return check;
}

bool KvPageHasStep(const KvViewPage &page, KvViewStep step)
{
    for (const KvViewAdjustment &s : page.adjustments)
        if (s.step == step)
            return true;
    return false;
}

namespace {

// The BPDU protection recovery time: 0 (never recover) or 60 to 1000000 seconds.
std::string checkBpduRecoveryTime(const std::string &text)
{
    static const std::string refused = "Pleaase Input a Number between 60 and 1000000 or 0!";
    if (text.empty() || text.size() > 7 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isdigit(c);
        }))
        return refused;
    const long value = std::stol(text);
    // At most seven digits keeps stol within long; "59" is refused, while "0", "60" and "0060"
    // (read as 60) pass.
    return value == 0 || (value >= 60 && value <= 1000000) ? std::string() : refused;
}

struct NamedCheck
{
    std::string_view name;
    KvViewCheck check;
};

constexpr NamedCheck namedChecks[] = {
    {"BpduRecoveryTime", checkBpduRecoveryTime},
};

// The static_assert ties this list's length to namedChecks, so a new check needs its name added
// here too.
constexpr std::string_view checkNames[] = {namedChecks[0].name};
static_assert(std::size(checkNames) == std::size(namedChecks));

} // namespace

std::span<const std::string_view> KvViewCheckNames()
{
    return checkNames;
}

KvViewCheck KvFindViewCheck(std::string_view name)
{
    for (const NamedCheck &named : namedChecks)
        if (named.name == name)
            return named.check;
    return nullptr;
}
