/*
 * Joins fields into one record. CSV quotes any field holding a comma, quote, CR or LF and doubles
 * its quotes, so a"b becomes "a""b". Tab text turns tabs and line ends into spaces. An empty field
 * list gives just the line end.
 */
#include "viewer/KvViewerRecord.h"

std::string KvRecordText(const std::vector<std::string> &fields, bool csv)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += csv ? ',' : '\t';
        const std::string &field = fields[i];
        if (csv && field.find_first_of(",\"\r\n") != std::string::npos) {
            line += '"';
            for (char c : field) {
                if (c == '"')
                    line += '"';
                line += c;
            }
            line += '"';
        } else if (!csv && field.find_first_of("\t\r\n") != std::string::npos) {
            // A tab or line end inside a value would split the record.
            for (char c : field)
                line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        } else {
            line += field;
        }
    }
    line += csv ? "\r\n" : "\n";
    return line;
}
