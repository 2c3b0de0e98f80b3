#pragma once

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewRules.h"

#include <functional>
#include <string>

class QWidget;
class TConfigForm;

// Opens catalogue views: a configuration form built from an entry's data.

// Builds the form of an entry (title and caption, one request per view
// copying CurrentDevice, the descriptor tables, the form type and the
// adjustments in order). Raises KvException for a view that cannot be built.
TConfigForm *KvBuildView(const KvViewEntry &entry, const std::string &address, QWidget *owner);

// Builds the form with the entry's protocol version, shows it modally and
// frees it when it closes; prepare, when given, runs on the built form
// before it is shown.
void KvRunView(const KvViewEntry &entry, const std::string &address, QWidget *owner,
               const std::function<void(TConfigForm &)> &prepare = {});

// Selects, once it arrives, the first row of the form's list whose first
// index column holds value (a port number), and scrolls to it.
void KvSelectListRowWhenRead(TConfigForm &form, const std::string &value);
