/*
 * Defines the shared option lists. Each wraps a row array from the anonymous namespace, and each
 * array ends with a {0, nullptr} row. The arrays have static storage, so the lists can point at
 * them for the whole run.
 */
#include "views/catalogue/KvViewOptionSets.h"

namespace {

const KvOptionRow setA[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const KvOptionRow setB[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
const KvOptionRow setC[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// D holds all six row-status values; E keeps active and the two texts list views write,
// createAndGo and destroy.
const KvOptionRow setD[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"},
                            {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                            {0, nullptr}};
const KvOptionRow setE[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const KvOptionRow setF[] = {{1, "other"}, {2, "volatile"}, {3, "nonVolatile"},
                            {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
const KvOptionRow setG[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
const KvOptionRow setH[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"},
                            {4, "RADIUS"}, {5, "none"}, {6, "other"}, {0, nullptr}};
const KvOptionRow setI[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
const KvOptionRow setJ[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// The first row here has value 0 with a real label, so only the null label sets the closing row
// apart.
const KvOptionRow setK[] = {{0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"},
                            {4, "crosstalk"}, {5, "unknown"}, {6, "count"}, {7, "no-cable"},
                            {8, "other"}, {0, nullptr}};
const KvOptionRow setL[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
// Starts with -1, shown as "-" for no priority, then 0 to 7 labelled with their digits.
const KvOptionRow groupPriorityRows[] = {{-1, "-"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"},
                                         {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {0, nullptr}};

} // namespace

namespace KvViewOptionSets {
// Each list takes its array by name; adding an option means adding a row before the array's
// closing {0, nullptr}.
const KvOptionList A(setA);
const KvOptionList B(setB);
const KvOptionList C(setC);
const KvOptionList D(setD);
const KvOptionList E(setE);
const KvOptionList F(setF);
const KvOptionList G(setG);
const KvOptionList H(setH);
const KvOptionList I(setI);
const KvOptionList J(setJ);
const KvOptionList K(setK);
const KvOptionList L(setL);
const KvOptionList GroupPriority(groupPriorityRows);
} // namespace KvViewOptionSets
