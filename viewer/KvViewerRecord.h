#pragma once

#include <string>
#include <vector>

// One output record of a table: tab-separated text ending in "\n", or an
// RFC 4180 CSV record ending in CRLF (fields with commas, quotes or line
// ends quoted, quotes doubled).
std::string KvRecordText(const std::vector<std::string> &fields, bool csv);
