/*
 * Builds the Dot3 control table dialog, handing its port rows, one index field and one counter row
 * to KvDot3Dialog, which reads the table asynchronously and shows the counter for the selected
 * port. The constructor adds eight check boxes and binds them to the bit string of "Function
 * Supported", but shows and places only the first one, "pause". ClearEditor lets the base class
 * clear its editor first and then unchecks the boxes.
 */
#include "dialogs/dot3/Tdot3ControlForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

enum Column { Index, FunctionSupported };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.10.7.2.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.10.7.9.1.1", "Function Supported", KvSyntax::bitstr, KvAccess::readonly),
    KvEndRows(),
};

constexpr KvSNMPVarDesc counterRows[] = {
    KvRow("1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", KvSyntax::counter, KvAccess::readonly),
    KvEndRows(),
};

constexpr const char *counterCaptions[] = {"Recived Unknown Opcodes"};

constexpr KvTableField fields[] = {
    {Index, "edtIndex", "%i", nullptr, nullptr, true},
};

constexpr KvTableLayout kLayout{
    .title = "Dot3 Control Table",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .close = "btnClose"},
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

constexpr int FunctionBits = 8;

} // namespace

Tdot3ControlForm::Tdot3ControlForm(QWidget *owner)
    : KvDot3Dialog(owner, kLayout, counterRows, counterCaptions)
{
    // Eight boxes match the eight bit positions listed to BindCheckBoxes as "0,1,2,3,4,5,6,7". The
    // hidden boxes stay bound but get no place in the grid.
    for (int k = 0; k < FunctionBits; ++k) {
        auto *box = new QCheckBox(Content());
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        box->setVisible(k == 0);
        m_boxes.push_back(box);
    }
    m_boxes.front()->setText(QStringLiteral("pause"));
    QGridLayout *grid = FieldGrid();
    // The label and the pause box go on the next two free rows of the field grid, below the rows
    // it already holds.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Function Support"), Content()), row, 0);
    grid->addWidget(m_boxes.front(), row + 1, 0);
    Binding().BindCheckBoxes(FunctionSupported, "0,1,2,3,4,5,6,7", m_boxes);
    resize(520, 500);
    Open();
}

void Tdot3ControlForm::ClearEditor()
{
    KvDot3Dialog::ClearEditor();
    // With eight boxes, k runs from 0 to 6, so the eighth box is not touched. Of the rest, only
    // boxes that are not hidden are unchecked, which here means only the pause box.
    for (size_t k = 0; k + 1 < m_boxes.size(); ++k)
        if (!m_boxes[k]->isHidden())
            m_boxes[k]->setChecked(false);
}
