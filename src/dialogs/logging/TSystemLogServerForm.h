#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The system log hosts (up to four) the switch sends its log to.
class TSystemLogServerForm : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *BadPortText = "The range of Server UDP Port for syslog is 514 or 6000-65535.";

    explicit TSystemLogServerForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;

    // 514, or 6000 to 65535.
    static bool ValidPort(const std::string &text);

protected:
    void ClearEditor() override;

private:
    bool AddressAndPortValid();
};
