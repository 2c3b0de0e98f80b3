#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TCtrlBtnPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;

// One row of an edits panel.
struct sSetComponentsProperties
{
    int itemKind = 0;          // 1 read-only edit, 2 edit, 3 combo box, 4 read-only edit of a label
    std::string constraint;    // constraint string of the row's edit
    QWidget *valueControl = nullptr;
    QCheckBox *checkBox = nullptr;
    QLabel *label = nullptr;
    bool bitEditor = false;    // AssignOctetItem was called
    int bitColumns = 0;
    int bitCount = 0;
};

// Rows of check box, label and value control for the variable list of a request.
class TEditsPanel : public QWidget
{
    Q_OBJECT

public:
    TEditsPanel(QWidget *parent, KvSNMPRequest2Edits *request);

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *buttons);
    // Bit editor on a row's edit (kinds 1 and 2 only).
    void AssignOctetItem(int row, int columns, int bitCount);
    void HideItem(int row);
    void ShowItem(int row);
    void UncheckItem(int row);
    void ClearValues();
    void SetValueWidth(int width);
    void LayoutRows();
    void SetReadOnlyLook(int row);
    void SetEditableLook(int row, bool checked);
    // Enables the set button when a visible row is checked.
    void UpdateSetButton();
    // Opens the bit editor of a row (also run by a click or key in its edit).
    void OpenBitEditor(int row);
    void ScrollToTop();

    KvSNMPRequest2Edits *Request() const { return m_request; }
    QPushButton *SetButton() const { return m_setButton; }
    int ValueWidth() const { return m_valueWidth; }
    // The value width a read-only value needs to show whole (at most
    // MaxFittedValueWidth); the editor panel widens its rows and form.
    static constexpr int MaxFittedValueWidth = 420;
    std::function<void(int width)> onValueWidthWanted;

    std::vector<sSetComponentsProperties> items;
    bool defaultChecked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool RowIsReadOnly(int row) const;

    void FitReadOnlyText(QLineEdit *edit);

    KvSNMPRequest2Edits *m_request;
    QScrollArea *m_scrollBox;
    QWidget *m_rowArea;
    QLabel *m_spareLabel;
    QPointer<QPushButton> m_setButton;
    int m_valueWidth = 121;
};
