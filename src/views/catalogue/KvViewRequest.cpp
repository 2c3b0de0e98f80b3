#include "views/catalogue/KvViewRequest.h"

#include "snmp/KvSNMPRequest.h"

#include <cctype>

bool KvLoadViewPage(KvSNMPRequest &request, const KvViewPage &page)
{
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

std::span<const std::string_view> KvViewCheckNames()
{
    return {};
}
