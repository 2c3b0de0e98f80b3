/*
 * Edits the device's summer-time settings through three bindings: one for the mode and offset, one
 * for the start and end of the repeating rule, and one for the start and end of the annual rule.
 * Each rule end travels as an octet string in a hidden edit. ReadRules splits the strings it reads
 * into the visible lists and edits, and SetChecked composes them back before writing. Six include
 * boxes choose which rows go out, and ApplyMode shows only the rule group of the current mode.
 * Refresh reads the mode first, because the mode decides which rule binding, if any, is read next.
 */
#include "dialogs/time/TfrmSummerTime.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The texts here must match Disable, Repeating and Annually below, because Refresh and ApplyMode
// compare the list's current text with those names, not its value.
const KvOptionRow modeRows[] = {{0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}};
const KvOptionList summerMode(modeRows);

// Row indexes into modeRowsDesc. They equal ModeBox and OffsetBox, so the constructor uses one
// index for the description row, the grid row and the include box.
enum ModeRow { Mode, Offset };

constexpr KvSNMPVarDesc modeRowsDesc[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", KvSyntax::integer, KvAccess::readwrite, &summerMode),
    KvRow("1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset", KvSyntax::integer, KvAccess::readwrite),
    KvEndRows(),
};
// In each rule table, row 0 is the start and row 1 the end, matching both RuleStart/RuleEnd and
// Start/Finish.
constexpr KvSNMPVarDesc repeatRowsDesc[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};
constexpr KvSNMPVarDesc annualRowsDesc[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

// Combo positions are the rule values: week 0 is last and 1 to 4 are the numbered weeks, and month
// 0 is none. Weekdays are listed from 0, but the rule counts them from 1 (Sun = 1), and ReadRules
// and RepeatRule shift by one.
const QStringList weeks = {"last", "1st", "2nd", "3rd", "4th"};
const QStringList weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const QStringList months = {"none", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The only offsets, in minutes, that SetChecked accepts.
constexpr int Offsets[] = {30, 60, 90, 120};
constexpr const char *Disable = "disable";
constexpr const char *Repeating = "repeating";
constexpr const char *Annually = "annual";
constexpr const char *TimeError = "time error!!";

// The whole number an edit holds; -1 for any other text.
int number(const QLineEdit *edit)
{
    // The text is trimmed before the check, so " 7 " gives 7. Empty or non-numeric text gives -1,
    // which the offset check and every range test in RulesValid reject.
    const std::string text = edit->text().trimmed().toStdString();
    return KvIsWholeNumberIn(text, 0, 9999) ? std::stoi(text) : -1;
}

QComboBox *newList(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

QLineEdit *newEdit(QWidget *parent, const QString &name, int width = 40)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Hour, minute and day edits take at most two characters, so number() never gets more than 99
    // from them.
    edit->setMaxLength(2);
    edit->setFixedWidth(width);
    return edit;
}

QLineEdit *hiddenEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->hide();
    return edit;
}

void setPosition(QComboBox *list, int position)
{
    // A position outside the list clears the selection instead of picking a wrong item. Examples
    // are a weekday of 0 read from the device (0 - 1 = -1) or a month of 13.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// The first control whose value is outside its range; null when none is.
QWidget *firstBad(std::initializer_list<std::pair<QWidget *, bool>> checks)
{
    // Checks run in list order and the first failure wins. With hour 25 and minute 70, the hour
    // edit is the control returned.
    for (const auto &[control, ok] : checks)
        if (!ok)
            return control;
    return nullptr;
}

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

TfrmSummerTime::TfrmSummerTime(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_modeBinding(AddBinding(modeRowsDesc, SVT_SV, 0))
    , m_repeatBinding(AddBinding(repeatRowsDesc, SVT_SV, 0))
    , m_annualBinding(AddBinding(annualRowsDesc, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Summer Time"));
    for (KvSNMPRequest2Edits *binding : {&m_modeBinding, &m_repeatBinding, &m_annualBinding})
        binding->asynchronous = 0;
    // The include boxes are made before the rule groups, because BuildRepeatGroup and
    // BuildAnnualGroup reparent and place four of them. The other two stay in the mode grid.
    for (int box = 0; box < int(m_boxes.size()); ++box) {
        m_boxes[box] = new QCheckBox(Content());
        m_boxes[box]->setObjectName(QStringLiteral("CheckBox%1").arg(box + 1));
    }

    auto *outer = new QHBoxLayout(Content());
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    auto *grid = new QGridLayout;
    left->addLayout(grid);
    m_mode = new QComboBox(Content());
    m_mode->setObjectName(QStringLiteral("cbxTimeStatus"));
    m_offset = new QLineEdit(Content());
    m_offset->setObjectName(QStringLiteral("edtTimeOffset"));
    // One value serves as the grid row, the description row and the box index; see ModeRow.
    const std::pair<int, QWidget *> modeFields[] = {{Mode, m_mode}, {Offset, m_offset}};
    for (const auto &[row, control] : modeFields) {
        grid->addWidget(m_boxes[row], row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(modeRowsDesc[row].label), Content()), row, 1);
        grid->addWidget(control, row, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("(30,60,90,120 min)"), Content()), Offset, 3);
    grid->setColumnStretch(4, 1);
    m_repeatGroup = BuildRepeatGroup();
    m_annualGroup = BuildAnnualGroup();
    left->addWidget(m_repeatGroup);
    left->addWidget(m_annualGroup);
    left->addStretch(1);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set Checked"), QStringLiteral("btnSetChecked"), [this] { SetChecked(); });
    AddButton(buttons, QStringLiteral("Check All"), QStringLiteral("btnCheckAll"), [this] { SetIncludeBoxes(true); });
    AddButton(buttons, QStringLiteral("Clear Checks"), QStringLiteral("btnClearChecks"),
              [this] { SetIncludeBoxes(false); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    // Bindings are set up only after all controls exist. The rule rows bind to the hidden text
    // edits, not to the visible lists, so a read only fills the strings until ReadRules splits
    // them.
    m_modeBinding.BindDropDownList(Mode, m_mode);
    m_modeBinding.BindEdits(Offset, "%i{n30x120l3}", {m_offset});
    m_repeatTexts = {hiddenEdit(Content(), "edt_RepeatStart"), hiddenEdit(Content(), "edt_RepeatEnd")};
    m_annualTexts = {hiddenEdit(Content(), "edt_AnnualStart"), hiddenEdit(Content(), "edt_AnnualEnd")};
    for (int row : {RuleStart, RuleEnd}) {
        m_repeatBinding.BindEdits(row, "%s", {m_repeatTexts[row]});
        m_annualBinding.BindEdits(row, "%s", {m_annualTexts[row]});
    }
    // Ties each include box to one row of its binding. The rows follow Mode/Offset and
    // RuleStart/RuleEnd.
    SetIncludeBox(m_modeBinding, Mode, m_boxes[ModeBox]);
    SetIncludeBox(m_modeBinding, Offset, m_boxes[OffsetBox]);
    SetIncludeBox(m_repeatBinding, RuleStart, m_boxes[RepeatStartBox]);
    SetIncludeBox(m_repeatBinding, RuleEnd, m_boxes[RepeatEndBox]);
    SetIncludeBox(m_annualBinding, RuleStart, m_boxes[AnnualStartBox]);
    SetIncludeBox(m_annualBinding, RuleEnd, m_boxes[AnnualEndBox]);
    // The change signal keeps the groups in step with a choice made by hand. Refresh also calls
    // ApplyMode itself, since a read that leaves the index unchanged emits no signal.
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { ApplyMode(); });
    resize(700, 230);
    Refresh();
}

QWidget *TfrmSummerTime::BuildRepeatGroup()
{
    auto *group = new QWidget(Content());
    group->setObjectName(QStringLiteral("RepeatGroup"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 8, 0, 0);
    const char *headers[] = {"Week", "Weekday", "Month", "Hour", "Minute"};
    for (int k = 0; k < 5; ++k)
        grid->addWidget(new QLabel(QString::fromUtf8(headers[k]), group), 0, k + 2);
    // Start goes in grid row 1 and Finish in row 2, under the headers in row 0. Column 0 holds the
    // include box, and column 1 holds the label taken from the rule description of the same end.
    for (int end : {Start, Finish}) {
        const QString suffix = end == Start ? QStringLiteral("S") : QStringLiteral("E");
        RepeatControls &c = m_repeat[end];
        c.week = newList(group, QStringLiteral("cbxRepeatWeek") + suffix, weeks);
        c.weekday = newList(group, QStringLiteral("cbxRepeatWeekday") + suffix, weekdays);
        c.month = newList(group, QStringLiteral("cbxRepeatMonth") + suffix, months);
        c.hour = newEdit(group, QStringLiteral("edtRepeatH") + suffix);
        c.minute = newEdit(group, QStringLiteral("edtRepeatM") + suffix);
        // Reparenting moves the box made in the constructor into this group, so hiding the group
        // also hides its boxes.
        QCheckBox *box = m_boxes[end == Start ? RepeatStartBox : RepeatEndBox];
        box->setParent(group);
        const int line = end + 1;
        grid->addWidget(box, line, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(repeatRowsDesc[end].label), group), line, 1);
        QWidget *controls[] = {c.week, c.weekday, c.month, c.hour, c.minute};
        for (int k = 0; k < 5; ++k)
            grid->addWidget(controls[k], line, k + 2);
    }
    // Columns 2 to 6 hold the five controls; column 7 takes the spare width.
    grid->setColumnStretch(7, 1);
    return group;
}

QWidget *TfrmSummerTime::BuildAnnualGroup()
{
    auto *group = new QWidget(Content());
    group->setObjectName(QStringLiteral("AnnualGroup"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 8, 0, 0);
    const char *headers[] = {"Day", "Month", "Hour", "Minute"};
    for (int k = 0; k < 4; ++k)
        grid->addWidget(new QLabel(QString::fromUtf8(headers[k]), group), 0, k + 2);
    for (int end : {Start, Finish}) {
        const QString suffix = end == Start ? QStringLiteral("S") : QStringLiteral("E");
        AnnualControls &c = m_annual[end];
        c.day = newEdit(group, QStringLiteral("edtAnnualDay") + suffix);
        c.month = newList(group, QStringLiteral("cbxAnnualMonth") + suffix, months);
        c.hour = newEdit(group, QStringLiteral("edtAnnualH") + suffix);
        c.minute = newEdit(group, QStringLiteral("edtAnnualM") + suffix);
        QCheckBox *box = m_boxes[end == Start ? AnnualStartBox : AnnualEndBox];
        box->setParent(group);
        const int line = end + 1;
        grid->addWidget(box, line, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(annualRowsDesc[end].label), group), line, 1);
        QWidget *controls[] = {c.day, c.month, c.hour, c.minute};
        for (int k = 0; k < 4; ++k)
            grid->addWidget(controls[k], line, k + 2);
    }
    grid->setColumnStretch(6, 1);
    return group;
}

void TfrmSummerTime::ApplyMode()
{
    // An empty selection gives an empty mode, which hides both groups, as disable does.
    const QString mode = m_mode->currentIndex() < 0 ? QString() : m_mode->currentText();
    m_repeatGroup->setVisible(mode == QLatin1String(Repeating));
    m_annualGroup->setVisible(mode == QLatin1String(Annually));
    // Unchecking the rule boxes on every mode change stops SetChecked from writing a rule whose
    // group is now hidden.
    for (int box : {RepeatStartBox, RepeatEndBox, AnnualStartBox, AnnualEndBox})
        m_boxes[box]->setChecked(false);
}

void TfrmSummerTime::Refresh()
{
    ReadBinding(m_modeBinding);
    ApplyMode();
    // An index of -1, for example a read value that matches no list entry, falls through to the
    // error. Disable reads no rules.
    const QString mode = m_mode->currentIndex() < 0 ? QString() : m_mode->currentText();
    if (mode == QLatin1String(Disable))
        return;
    if (mode == QLatin1String(Repeating))
        return ReadRules(m_repeatBinding);
    if (mode == QLatin1String(Annually))
        return ReadRules(m_annualBinding);
    Refuse("Get time status error!");
}

void TfrmSummerTime::ReadRules(KvSNMPRequest2Edits &binding)
{
    // A failed read leaves the visible controls as they were.
    if (!ReadBinding(binding))
        return;
    if (&binding == &m_repeatBinding) {
        KvRepeatRule rules[2];
        // Both strings must parse before any control changes, so one bad end leaves both ends
        // untouched.
        if (!KvReadRepeatRule(m_repeatTexts[Start]->text().toStdString(), rules[Start])
            || !KvReadRepeatRule(m_repeatTexts[Finish]->text().toStdString(), rules[Finish]))
            return;
        for (int end : {Start, Finish}) {
            const RepeatControls &c = m_repeat[end];
            setPosition(c.week, rules[end].week);
            // The rule's weekday counts from 1 and the list from 0, so a stored 2 (Mon) lands at
            // position 1.
            setPosition(c.weekday, rules[end].weekday - 1);
            setPosition(c.month, rules[end].month);
            c.hour->setText(QString::number(rules[end].hour));
            c.minute->setText(QString::number(rules[end].minute));
        }
    } else {
        KvAnnualRule rules[2];
        if (!KvReadAnnualRule(m_annualTexts[Start]->text().toStdString(), rules[Start])
            || !KvReadAnnualRule(m_annualTexts[Finish]->text().toStdString(), rules[Finish]))
            return;
        for (int end : {Start, Finish}) {
            const AnnualControls &c = m_annual[end];
            // Day is an edit, not a list, so any number read is shown as it is.
            c.day->setText(QString::number(rules[end].day));
            setPosition(c.month, rules[end].month);
            c.hour->setText(QString::number(rules[end].hour));
            c.minute->setText(QString::number(rules[end].minute));
        }
    }
}

KvRepeatRule TfrmSummerTime::RepeatRule(int end) const
{
    const RepeatControls &c = m_repeat.at(end);
    // This reverses ReadRules by adding 1 to the weekday position. Sun at position 0 gives 1, and
    // no selection (-1) gives 0, which RulesValid flags.
    return {c.week->currentIndex(), c.weekday->currentIndex() + 1, c.month->currentIndex(), number(c.hour),
            number(c.minute)};
}

KvAnnualRule TfrmSummerTime::AnnualRule(int end) const
{
    const AnnualControls &c = m_annual.at(end);
    // Day, hour and minute come from number(), so blank or non-numeric edits give -1.
    return {number(c.day), c.month->currentIndex(), number(c.hour), number(c.minute)};
}

bool TfrmSummerTime::RulesValid(bool repeat)
{
    for (int end : {Start, Finish}) {
        QWidget *bad = nullptr;
        if (repeat) {
            const KvRepeatRule rule = RepeatRule(end);
            const RepeatControls &c = m_repeat[end];
            // The field checks run only after KvRepeatRuleValid rejects the rule, and only to find
            // a control to point at; they do not replace it.
            if (!KvRepeatRuleValid(rule))
                bad = firstBad({{c.week, rule.week >= 0}, {c.weekday, rule.weekday >= 1}, {c.month, rule.month >= 0},
                                {c.hour, between(rule.hour, 0, 23)}, {c.minute, between(rule.minute, 0, 59)}});
        } else {
            const KvAnnualRule rule = AnnualRule(end);
            const AnnualControls &c = m_annual[end];
            if (!KvAnnualRuleValid(rule))
                bad = firstBad({{c.month, rule.month >= 0}, {c.hour, between(rule.hour, 0, 23)},
                                {c.minute, between(rule.minute, 0, 59)}, {c.day, false}});
        }
        // The start is checked before the finish, and the first bad end stops the loop; Refuse's
        // result is returned.
        if (bad)
            return Refuse(TimeError, bad);
    }
    return true;
}

bool TfrmSummerTime::Write(KvSNMPRequest2Edits &binding)
{
    // The exclusion is built inside the step, so unchecked rows are left out only for this Set.
    return RunStep([this, &binding] {
        KvColumnExclusion unchecked(binding.request.variables);
        ExcludeUnchecked(binding, unchecked);
        return binding.Set(true, true);
    });
}

void TfrmSummerTime::SetChecked()
{
    auto checked = [this](int box) { return m_boxes[box]->isChecked(); };
    // Mode and offset share one binding, so checking either box writes that binding, with the
    // unchecked row excluded.
    const bool mode = checked(ModeBox) || checked(OffsetBox);
    if (checked(OffsetBox)) {
        const int offset = number(m_offset);
        // number() gives -1 for blank text, which is not in Offsets. 45 is refused too, while 90
        // passes.
        if (std::find(std::begin(Offsets), std::end(Offsets), offset) == std::end(Offsets))
            return void(Refuse("Time Offset error!", m_offset));
    }
    // The repeating rule first; the annual boxes count only without it.
    const bool repeat = checked(RepeatStartBox) || checked(RepeatEndBox);
    const bool annual = !repeat && (checked(AnnualStartBox) || checked(AnnualEndBox));
    // One end of a rule alone is refused, because both ends go out in one Set of the rule binding.
    if (repeat && !(checked(RepeatStartBox) && checked(RepeatEndBox)))
        return void(Refuse("The Repeat Summer Time Start and Repeat Summer Time End should be set together!"));
    if (annual && !(checked(AnnualStartBox) && checked(AnnualEndBox)))
        return void(Refuse("The Annual Summer Time Start and Annual Summer Time End should be set together!"));
    // Only the group about to be written is validated. When repeat is true, the annual controls
    // are ignored.
    if ((repeat || annual) && !RulesValid(repeat))
        return;
    // If nothing is checked, there is no message and no request.
    if (!mode && !repeat && !annual)
        return;
    // The hidden edits are rewritten from the visible controls before Write, because the rule
    // bindings send those strings.
    for (int end : {Start, Finish}) {
        if (repeat)
            m_repeatTexts[end]->setText(QString::fromStdString(KvRepeatRuleText(RepeatRule(end))));
        if (annual)
            m_annualTexts[end]->setText(QString::fromStdString(KvAnnualRuleText(AnnualRule(end))));
    }
    // The mode goes out before the rule, and a failed mode write skips the rule write. At most one
    // rule binding is written per call.
    bool written = !mode || Write(m_modeBinding);
    if (written && repeat)
        written = Write(m_repeatBinding);
    else if (written && annual)
        written = Write(m_annualBinding);
    // A write that could not be sent keeps the fields as typed.
    if (written)
        Refresh();
}
