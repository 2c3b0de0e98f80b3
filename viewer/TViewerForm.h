#pragma once

#include "viewer/KvViewerReader.h"

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <map>
#include <string>
#include <vector>

class KvSNMPListModel;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QTreeView;
class QValueAxis;

// The table viewer's window: one list per part of a viewer entry (tabs when
// there are several), read again on demand and every N seconds, with a rate
// beside every counter, a live plot of the selected rows' rates, a text
// filter, copy and CSV export. Caption "TITLE: ADDRESS".
class TViewerForm : public QMainWindow
{
    Q_OBJECT

public:
    // Reads with CurrentDevice's settings, as every request copies them.
    TViewerForm(const KvViewerTable &table, const QString &address, QWidget *parent = nullptr);
    ~TViewerForm() override;

    // Reads the shown page now (the Refresh button); false while a read of
    // it is under way.
    bool Refresh();
    // Seconds between two reads; 0 stops the timer.
    void SetInterval(int seconds);
    void SetPaused(bool paused);
    // Writes the shown page's rows (filtered and sorted as shown) as CSV.
    bool ExportCsv(const QString &path, QString *error = nullptr) const;
    // The shown page's rows (selected ones, or all shown) as tab-separated
    // text with the header first; also put on the clipboard by Copy.
    QString CopyText() const;
    // Selects the rows of these keys (index suffixes) on the shown page.
    void SelectKeys(const std::vector<std::string> &keys);

    // State for tests and the status line.
    int PageCount() const { return int(m_pages.size()); }
    int CurrentPage() const;
    KvSNMPListModel *Model(int page) const;
    QTreeView *List(int page) const;
    const KvViewerReader *Reader(int page) const;
    int ReadsFinished(int page) const;
    QString LastError(int page) const;
    QString StatusText() const;
    // Points of the plot's series on the shown page.
    int PlotSeries() const;
    int PlotPoints() const;

signals:
    // A read of a page ended (error empty when it went through).
    void ReadFinished(int page, const QString &error);

private:
    struct Page
    {
        KvViewerReader *reader = nullptr;
        KvSNMPListModel *model = nullptr;
        QTreeView *list = nullptr;
        QWidget *plotPanel = nullptr;
        QComboBox *plotColumn = nullptr;
        QChartView *chartView = nullptr;
        QChart *chart = nullptr;
        QValueAxis *timeAxis = nullptr;
        QValueAxis *rateAxis = nullptr;
        std::map<std::string, int> rowOfKey;              // model row of a key
        std::vector<std::string> keyOfRow;
        std::vector<std::pair<std::string, std::vector<std::string>>> lines;   // this read's
        // Rates per key: time (ms since the epoch) and one value per column.
        std::map<std::string, std::deque<std::pair<qint64, std::vector<std::optional<double>>>>> history;
        int finished = 0;
        QString lastError;
    };

    void BuildLayout(const KvViewerTable &table);
    void BuildPage(int index, const KvViewerPart &part);
    void SetUpColumns(Page &page);
    void TakeLines(int index, const std::vector<KvViewerLine> &lines);
    void ReadEnded(int index, const QString &error, int lines);
    void UpdatePlot(int index);
    void FillPlotColumns(Page &page);
    void ShowStatus();
    void CopyRows();
    void ExportRows();
    void ApplyFilter(const QString &text);

    std::vector<Page> m_pages;
    QString m_title;
    QString m_address;
    qint64 m_opened = 0;   // ms since the epoch; the plot's time counts from here
    QTabWidget *m_tabs = nullptr;
    QPushButton *Button_Refresh = nullptr;
    QSpinBox *SpinBox_Interval = nullptr;
    QCheckBox *CheckBox_Pause = nullptr;
    QLineEdit *Edit_Filter = nullptr;
    QPushButton *Button_Copy = nullptr;
    QPushButton *Button_Export = nullptr;
    QLabel *StatusText_ = nullptr;
    QProgressBar *ProgressBar_Fill = nullptr;
    QTimer *m_timer = nullptr;
};
