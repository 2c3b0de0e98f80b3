#pragma once

// The module's --help text: its launch switches and its own options.
const char *KvModuleUsage();

// What the module says when it is started without any argument (from the
// desktop's menu, say): the reason, then how to start it.
const char *KvNoParameterText();
