#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class KvSNMPRequest2Edits;
class QCheckBox;
class QTabWidget;

// Number of ports shown for a switch model name (exact match; 0 for an
// unknown model).
int ModelPortCount(const QString &model);

// Name of the file whose presence in the working directory lays the grids
// out ten boxes per row.
inline constexpr const char *KvDeviceInfoFile = "DeviceInfo.ini";

// Borderless grid of numbered port check boxes, one page per switch unit,
// that dialogs embed to pick ports and bind to a port bit string.
class TPortUitForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPortUitForm(QWidget *parent = nullptr);
    ~TPortUitForm() override;

    // Appends a page captioned `caption` with `count` hidden check boxes
    // numbered 1..count, `columns` per row (10 when DeviceInfo.ini exists in
    // the working directory), and hides the page's tab. firstPort is not used.
    void AddUnit(const QString &caption, int firstPort, int count, int columns);

    // Shows unit `unitText` (a decimal number): its caption gains " " and the
    // model name, its tab stays hidden, the page becomes current and its
    // first portCount boxes are shown. A text that is no number or names no
    // page shows nothing; nothing is ever raised.
    void ShowUnit(const QString &unitText, const QString &model, int unitNumber, int portCount);

    // Unchecks every box.
    void ClearAll();

    // Every box of every unit in creation order; unit u begins at (u - 1) * 64.
    const QList<QCheckBox *> &CheckBoxList() const { return m_checkBoxes; }
    // One page per unit, in creation order.
    const QList<QWidget *> &PageList() const { return m_pages; }
    // Captions of the pages, in creation order.
    QString PageCaption(int index) const;

    QTabWidget *UnitPageControl = nullptr;

protected:
    void FormCreate();

    QList<QCheckBox *> m_checkBoxes;
    QList<QWidget *> m_pages;
};

// Binds a grid to a port bit string variable of the request: box k of the
// first 64 shows and sets bit k (port k + 1; bit 0 is the most significant
// bit of the first octet).
void BindPortGrid(KvSNMPRequest2Edits &request, int variable, TPortUitForm *grid);
