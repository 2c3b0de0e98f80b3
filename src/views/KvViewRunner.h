#pragma once

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewRules.h"

#include <string>

class QWidget;
class TConfigForm;

// Opens catalogue views: a configuration form built from an entry's data.

// Builds the form of an entry (title and caption, one request per view
// copying CurrentDevice, the descriptor tables, the form type and the
// adjustments in order). Raises KvException for a view that cannot be built.
TConfigForm *KvBuildView(const KvViewEntry &entry, const std::string &address, QWidget *owner);

// Builds the form with the entry's protocol version, shows it modally and
// frees it when it closes.
void KvRunView(const KvViewEntry &entry, const std::string &address, QWidget *owner);
