/*
 * Shared rules a view runner applies around a read or write: a scoped switch of CurrentDevice's
 * SNMP version, and the check of editor values before a write. KvConstraintValidator builds the
 * validate functions that KvCheckEditorValues later calls, one per checked row.
 */
#include "views/catalogue/KvViewRules.h"

#include "snmp/KvSNMPSession.h"

KvViewVersionSwitch::KvViewVersionSwitch(const KvViewEntry &entry)
{
    // Only V1 is raised; a device at any other version is left alone, and the destructor then
    // restores nothing.
    if (entry.snmpV2c && CurrentDevice.security.version == KvSNMPVersion::V1) {
        m_saved = CurrentDevice.security.version;
        CurrentDevice.security.version = KvSNMPVersion::V2c;
        m_switched = true;
    }
}

KvViewVersionSwitch::~KvViewVersionSwitch()
{
    if (m_switched)
        CurrentDevice.security.version = m_saved;
}

KvEditorCheck KvCheckEditorValues(const std::vector<KvEditorValue> &values)
{
    KvEditorCheck result;
    for (const KvEditorValue &value : values) {
        // A text of blanks alone is as empty as no text.
        const bool blank = value.text.find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank && !value.mayStayEmpty) {
            result.status = KvEditorCheck::Empty;
            result.row = value.row;
            result.message = "Some items are empty.";
            return result;
        }
    }
    // This pass starts only after the blank pass has finished, so an empty row is reported even
    // when an earlier row would be refused.
    for (const KvEditorValue &value : values) {
        if (!value.validate)
            continue;
        const KvValidationOutcome outcome = value.validate(value.text);
        if (outcome.status == KvValidationOutcome::Failed) {
            result.status = KvEditorCheck::Refused;
            result.row = value.row;
            result.message = outcome.message;
            return result;
        }
    }
    return result;
}

std::function<KvValidationOutcome(const std::string &text)> KvConstraintValidator(const std::string &constraint)
{
    std::vector<KvConstraintItem> pieces;
    // Each piece is parsed once here and captured by value, so the returned function does not
    // depend on the constraint string after this call.
    for (const std::string &piece : KvConstraintItem::SplitComposite(constraint))
        pieces.push_back(KvConstraintItem::Parse(piece));
    return [pieces](const std::string &text) {
        for (const KvConstraintItem &piece : pieces) {
            const KvValidationOutcome outcome = piece.Validate(text, false);
            if (outcome.status == KvValidationOutcome::Failed)
                return outcome;
        }
        return KvValidationOutcome{KvValidationOutcome::Passed, 0, {}};
    };
}
