/*
 * Builds a grid of bound fields from a table. Each field gets its own grid row: an optional
 * include box in column 0, a caption in column 1 and its control (an edit when it has a
 * constraint, otherwise a drop-down list) in column 2. Each control is bound to the binding's
 * variable whose number equals the field's row.
 */
#include "dialogs/kit/KvCheckedFields.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

KvCheckedFieldGrid KvBuildCheckedFields(KvFeatureDialog &dialog, KvSNMPRequest2Edits &binding, QGridLayout *grid,
                                        std::span<const KvCheckedField> fields)
{
    KvCheckedFieldGrid built;
    int rows = 0;
    // The vectors are sized by the highest row plus one, so rows the table skips stay null; for
    // example rows 0, 1 and 4 give five slots.
    for (const KvCheckedField &field : fields)
        rows = std::max(rows, field.row + 1);
    built.controls.assign(rows, nullptr);
    built.boxes.assign(rows, nullptr);
    QWidget *parent = dialog.Content();
    for (const KvCheckedField &field : fields) {
        QWidget *control = field.constraint ? static_cast<QWidget *>(new QLineEdit(parent)) : new QComboBox(parent);
        const QString name = QString::fromUtf8(field.name);
        control->setObjectName(name);
        built.controls[field.row] = control;
        if (field.included) {
            auto *box = new QCheckBox(parent);
            // The box name is "chk" plus the control name without its first three characters, for
            // example edtTimeout gives chkTimeout.
            box->setObjectName(QStringLiteral("chk") + name.mid(3));
            grid->addWidget(box, field.row, 0);
            built.boxes[field.row] = box;
            dialog.SetIncludeBox(binding, field.row, box);
        }
        grid->addWidget(new QLabel(QString::fromUtf8(field.caption), parent), field.row, 1);
        grid->addWidget(control, field.row, 2);
        if (field.constraint)
            binding.BindEdits(field.row, field.constraint, {static_cast<QLineEdit *>(control)});
        else
            binding.BindDropDownList(field.row, static_cast<QComboBox *>(control));
    }
    return built;
}
