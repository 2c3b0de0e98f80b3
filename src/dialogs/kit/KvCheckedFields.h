#pragma once

#include <span>
#include <vector>

class KvFeatureDialog;
class KvSNMPRequest2Edits;
class QCheckBox;
class QGridLayout;
class QWidget;

// A field of a dialog whose checked fields alone are written: the row it
// shows, its caption and control name, the edit's constraint (none: a
// drop-down list) and whether an include box stands in front of it.
struct KvCheckedField
{
    int row;
    const char *caption;
    const char *name;
    const char *constraint;
    bool included;
};

struct KvCheckedFieldGrid
{
    std::vector<QWidget *> controls;   // by row (null where none)
    std::vector<QCheckBox *> boxes;    // by row (null where none)
};

// Puts the fields into the grid (box, caption, control), binds each to its
// row and makes each box the row's include box.
KvCheckedFieldGrid KvBuildCheckedFields(KvFeatureDialog &dialog, KvSNMPRequest2Edits &binding, QGridLayout *grid,
                                        std::span<const KvCheckedField> fields);
