#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

#include "support/KvTimeRules.h"

#include <array>

class QComboBox;
class QLineEdit;

// Daylight-saving time: the mode and offset, and the start and end of
// summer time either as a repeating rule (a weekday of a week of a month)
// or as an annual one (a day of a month). The rules travel as octet
// strings that hidden edits hold; the visible controls are composed into
// them and decomposed from them.
class TfrmSummerTime : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Box { ModeBox, OffsetBox, RepeatStartBox, RepeatEndBox, AnnualStartBox, AnnualEndBox };
    enum End { Start, Finish };

    explicit TfrmSummerTime(QWidget *owner);

    void Refresh();
    void SetChecked();
    // Shows the rule controls of the mode chosen, hides the others.
    void ApplyMode();

    QComboBox *ModeList() const { return m_mode; }
    QLineEdit *OffsetEdit() const { return m_offset; }
    QCheckBox *Box(int box) const { return m_boxes.at(box); }
    QWidget *RepeatGroup() const { return m_repeatGroup; }
    QWidget *AnnualGroup() const { return m_annualGroup; }

    // The visible controls of one end of each rule.
    struct RepeatControls
    {
        QComboBox *week = nullptr;
        QComboBox *weekday = nullptr;
        QComboBox *month = nullptr;
        QLineEdit *hour = nullptr;
        QLineEdit *minute = nullptr;
    };
    struct AnnualControls
    {
        QLineEdit *day = nullptr;
        QComboBox *month = nullptr;
        QLineEdit *hour = nullptr;
        QLineEdit *minute = nullptr;
    };
    const RepeatControls &Repeat(int end) const { return m_repeat.at(end); }
    const AnnualControls &Annual(int end) const { return m_annual.at(end); }

private:
    enum RuleRow { RuleStart, RuleEnd };

    QWidget *BuildRepeatGroup();
    QWidget *BuildAnnualGroup();
    void ReadRules(KvSNMPRequest2Edits &binding);
    void ShowRules();
    KvRepeatRule RepeatRule(int end) const;
    KvAnnualRule AnnualRule(int end) const;
    bool RulesValid(bool repeat);
    bool Write(KvSNMPRequest2Edits &binding);

    KvSNMPRequest2Edits &m_modeBinding;
    KvSNMPRequest2Edits &m_repeatBinding;
    KvSNMPRequest2Edits &m_annualBinding;
    QComboBox *m_mode = nullptr;
    QLineEdit *m_offset = nullptr;
    std::array<QCheckBox *, 6> m_boxes{};
    std::array<QLineEdit *, 2> m_repeatTexts{};   // the rule octets as read and written
    std::array<QLineEdit *, 2> m_annualTexts{};
    std::array<RepeatControls, 2> m_repeat{};
    std::array<AnnualControls, 2> m_annual{};
    QWidget *m_repeatGroup = nullptr;
    QWidget *m_annualGroup = nullptr;
};
