#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

// A captioned group of radio buttons built from a list of item texts, with
// the selected item as an index (-1: none). clicked() fires when the user
// picks an item; program changes of the index are silent.
class KvRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit KvRadioGroup(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    QStringList Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    int ItemIndex() const;
    // An index outside the items clears the selection.
    void SetItemIndex(int index);
    // Text of the selected item; empty without a selection.
    QString SelectedText() const;

signals:
    void clicked(int index);

private:
    QStringList m_items;
    QButtonGroup *m_buttons;
    QVBoxLayout *m_layout;
};
