#pragma once

#include "views/catalogue/KvViewCatalogue.h"

#include <span>
#include <string>
#include <string_view>

class KvSNMPRequest;

// What every runner of a catalogue view (the configuration form, the command
// line) does the same way: loading a page into a request and the constraint
// of a row (the texts of list cells: snmp/KvListColumns.h).

// Loads the page's descriptor table into the request's variable list and
// applies the steps that change the request (timeout, row access codes).
// Returns true when the page asks for synchronous reads.
bool KvLoadViewPage(KvSNMPRequest &request, const KvViewPage &page);

// The constraint string of a row's edit: the page's last constraint for the
// row, else "%s{I}" for an IpAddress row and "%s" for every other row.
std::string KvRowConstraint(const KvViewPage &page, int row, uint32_t syntax);
// The name of the check function given with the row's constraint, or empty.
std::string KvRowConstraintCheck(const KvViewPage &page, int row);

// Whether the page has the step (for the steps without a row).
bool KvPageHasStep(const KvViewPage &page, KvViewStep step);

// A named check of a row's text (KvCheckStep): empty when the text passes,
// else the message that refuses it.
using KvViewCheck = std::string (*)(const std::string &text);

// Names of the check functions a constraint step may give (KvCheckStep).
std::span<const std::string_view> KvViewCheckNames();
// The check function of a name, or null for an unknown name.
KvViewCheck KvFindViewCheck(std::string_view name);
