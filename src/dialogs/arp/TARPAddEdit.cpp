/*
 * Lays out the editor of one ARP entry on KvValueEditor: four fields keyed by the translation
 * table's column numbers, an Add/Set submit button and Close. Prepare switches the editor between
 * adding a new entry and changing a shown one.
 */
#include "dialogs/arp/TARPAddEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using Column = TARPAddEdit::Column;

// The column values 0, 2, 3 and 4 skip 1, the address type, which the editor never shows. Type is
// a list whose choices the owning list copies in.
constexpr KvEditorField fields[] = {
    {Column::InterfaceIndex, "IndexEdit", "Index", "%i{n1x65535}"},
    {Column::Ip, "IPEdit", "IP Address", "%s"},
    {Column::Mac, "MACEdit", "MAC", "%s{M}"},
    {.column = Column::Type, .name = "TypeComb", .caption = "Type", .list = true},
};
constexpr KvEditorButton buttons[] = {
    {"Add", "btnSet", KvEditorAction::Submit},
    {"Close", "btnClose", KvEditorAction::Close},
};
// The caption, with the switch's address, is given when the list opens it.
constexpr KvEditorLayout kLayout{
    .objectName = "TARPAddEdit", .fields = fields, .buttons = buttons, .editWidth = 200};

} // namespace

TARPAddEdit::TARPAddEdit(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void TARPAddEdit::Prepare(bool adding, const QString &caption)
{
    m_adding = adding;
    setWindowTitle(caption);
    SetButton()->setText(adding ? QStringLiteral("Add") : QStringLiteral("Set"));
    // When editing, the index and the IP are the entry's address and stay fixed, so only the MAC
    // and the type can change.
    Edit(Column::InterfaceIndex)->setEnabled(adding);
    Edit(Column::Ip)->setEnabled(adding);
}
