#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <span>
#include <vector>

class QCloseEvent;
class QLabel;

// How a snooping dialog treats its ready flag (set once a read of its
// table has ended, whatever its result; cleared when it starts a read).
struct KvSnoopingBehaviour
{
    const char *refreshRefusal = nullptr;   // a Refresh while not ready: this message; none: nothing happens
    const char *notReady = KvFeatureDialog::ReadRunningText;  // writes refused while not ready
    bool closeNeedsReady = false;           // closing refused (notReady) while not ready
    bool stopMarksReady = false;            // "Stop" makes the dialog ready at once
    bool readyOnceReadStarts = false;       // only the first read blocks a Refresh
};

// A value of the selected row shown in a static text.
struct KvSnoopingText
{
    int column;
    const char *caption;
    const char *objectName;
};

// What the IGMP and MLD snooping dialogs do alike: the ready flag and the
// refusals that follow it, a read that marks the dialog not ready, static
// texts for read-only values, and port views whose boxes only show.
class KvSnoopingDialog : public KvTableDialog
{
    Q_OBJECT

public:
    KvSnoopingDialog(QWidget *owner, const KvTableLayout &layout, const KvSnoopingBehaviour &behaviour);

    bool Loaded() const { return m_loaded; }
    QLabel *StaticText(int column) const;

    // When ready and idle: marks not ready, starts the read and resets the
    // editor; otherwise refuses or does nothing, as the dialog does.
    void Refresh() override;
    void Add() override {}
    void Delete() override {}

protected:
    // Static texts for the columns, two on a line, below the fields.
    void AddStaticTexts(std::span<const KvSnoopingText> texts);
    // Binds the controls, starts the first read and keeps the dialog ready
    // when it could not be started.
    void OpenAndRead();
    // False (refused with the not-ready text) while not ready or a request runs.
    bool RequireLoaded();
    // Marks not ready and starts a read; a read that cannot start leaves
    // the dialog ready with the reason in the status panel.
    void StartRead();
    // Every box of the port view enabled or disabled.
    static void SetBoxesEnabled(TPortUitForm *ports, bool enabled);
    // After every read, once it has ended.
    virtual void ReadDone() {}

    void ClearEditor() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    KvSnoopingBehaviour m_behaviour;
    bool m_loaded = false;
    std::vector<std::pair<int, QLabel *>> m_texts;
};
