#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <array>

// Named weekly time ranges (days of the week and a daily start and end
// time) that access-control rules refer to.
class TTimeRangeForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Name, Days, StartTime, EndTime, Status };

    explicit TTimeRangeForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;

    // Monday first.
    QCheckBox *DayBox(int day) const { return m_days.at(day); }

protected:
    void ClearEditor() override;
    void EditorStateChanged() override;

private:
    // The three checks of Add and Edit, then the days text composed.
    bool RangeValid();

    std::array<QCheckBox *, 7> m_days{};
};
