#pragma once

#include "SimMib.h"

#include <string>
#include <vector>

// Reads the simulator's data files into a MIB: scalar, table and column
// declarations, rows, later values of instances and clears of tables. The
// first bad line ends the reading with SimDataError "FILE:LINE: reason".
class SimDataReader
{
public:
    explicit SimDataReader(SimMib &mib) : m_mib(mib) {}

    // One data file, or every *.sim file of a directory in name order.
    void loadPath(const std::string &path);
    // The lines of one file; `name` is used in messages.
    void loadText(const std::string &text, const std::string &name);

private:
    void processLine(const std::vector<std::string> &tokens);
    void declareScalar(const std::vector<std::string> &tokens);
    void declareTable(const std::vector<std::string> &tokens);
    void declareColumn(const std::vector<std::string> &tokens);
    void addRowLine(const std::vector<std::string> &tokens);
    void setLine(const std::vector<std::string> &tokens);
    void clearLine(const std::vector<std::string> &tokens);

    // The attributes of a scalar or column (tokens first to last), then the
    // check that its default and the values its actions set fit it.
    void parseAttributes(SimObjectDef &def, const std::vector<std::string> &tokens, size_t first, size_t last) const;
    void readAttribute(SimObjectDef &def, const std::string &token) const;
    SimAction readAction(const SimObjectDef &def, const std::string &value) const;
    // "set:TARGET=V" or "after:MS:TARGET=V" (rest) of the action text value.
    void readSetAction(const SimObjectDef &def, const std::string &value, std::string rest, SimAction &action) const;

    SimMib &m_mib;
};

// Splits a line into tokens: whitespace separated, double-quoted strings kept
// whole (with their quotes), "#" outside quotes starts a comment.
std::vector<std::string> simTokenize(const std::string &line);
