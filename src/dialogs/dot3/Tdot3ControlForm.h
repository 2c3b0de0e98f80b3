#pragma once

#include "dialogs/dot3/KvDot3Dialog.h"

#include <vector>

// The MAC control functions each port supports and, for the selected port,
// its count of unknown control opcodes.
class Tdot3ControlForm : public KvDot3Dialog
{
    Q_OBJECT

public:
    explicit Tdot3ControlForm(QWidget *owner);

    // CheckBox1 to CheckBox8: bit 0 (pause) to bit 7 of the functions.
    const std::vector<QCheckBox *> &FunctionBoxes() const { return m_boxes; }

protected:
    void ClearEditor() override;
    bool RearmsOnRefresh() const override { return false; }

private:
    std::vector<QCheckBox *> m_boxes;
};
