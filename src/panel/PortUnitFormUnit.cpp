/*
 * Lays out port check boxes on tabs, one per stack unit, and lets the SNMP binding layer treat the
 * grid as one control for a port bit string. AddUnit appends a unit's boxes to one shared list,
 * hidden, on a tab that stays hidden. ShowUnit reveals a unit's boxes, counting 64 positions per
 * unit from the start of that list. A once-registered PortGridAdapter maps the first 64 boxes to
 * bits 0, 1, ... when BindPortGrid ties a request variable to the grid.
 */
#include "panel/PortUnitFormUnit.h"

#include "binding/KvControlAdapters.h"
#include "binding/KvSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace {

// Ports of a unit: each unit owns this many positions of the box list.
constexpr int kBoxesPerUnit = 64;

// Falls back from pixel size to points at 3/4: 16 px gives 12.
int FontSize(const QWidget *widget)
{
    const QFontInfo info(widget->font());
    const int points = info.pointSize();
    return points > 0 ? points : std::max(1, info.pixelSize() * 3 / 4);
}

// The boxes a bound grid maps, and their bit positions 0, 1, ...
std::vector<QWidget *> boundBoxes(const TPortUitForm *grid)
{
    const QList<QCheckBox *> &boxes = grid->CheckBoxList();
    // At most kBoxesPerUnit boxes, taken in list order from the start, so bit k is box k.
    return std::vector<QWidget *>(boxes.begin(), boxes.begin() + std::min<qsizetype>(boxes.size(), kBoxesPerUnit));
}

std::vector<int> bitPositions(std::size_t count)
{
    std::vector<int> positions(count);
    for (std::size_t k = 0; k < count; ++k)
        positions[k] = static_cast<int>(k);
    return positions;
}

// A port grid bound as one control to a port bit string.
class PortGridAdapter : public KvControlAdapter
{
public:
    // Takes a grid only in whole-value mode; bit-mode bindings go to other adapters.
    bool Accepts(const QWidget *control, bool bits) const override
    {
        return !bits && qobject_cast<const TPortUitForm *>(control);
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        const std::vector<QWidget *> boxes = boundBoxes(gridOf(binding));
        ShowBits(boxes, bitPositions(boxes.size()), value.octets());
    }
    std::vector<uint8_t> Read(const KvEditBinding &binding, const KvReadContext &) const override
    {
        const std::vector<QWidget *> boxes = boundBoxes(gridOf(binding));
        return ReadBits(boxes, bitPositions(boxes.size()));
    }

private:
    static const TPortUitForm *gridOf(const KvEditBinding &binding)
    {
        // Relies on the binding's first control being the grid.
        return static_cast<const TPortUitForm *>(binding.controls.front().data());
    }
};

void registerPortGridAdapter()
{
    static std::once_flag once;
    // call_once registers a single adapter however many grids are constructed.
    std::call_once(once, [] { KvControlAdapters::Register(std::make_shared<PortGridAdapter>()); });
}

} // namespace

void BindPortGrid(KvSNMPRequest2Edits &request, int variable, TPortUitForm *grid)
{
    // Binds part 0 of the whole variable to the grid, with the variable's own syntax and no label.
    request.BindPart(variable, 0, request.request.variables.Row(variable).syntax, nullptr, grid);
}

int ModelPortCount(const QString &model)
{
    if (model == QLatin1String("QSX-6104"))
        return 10;
    if (model == QLatin1String("QSX-6116"))
        return 18;
    if (model == QLatin1String("QSX-6132") || model == QLatin1String("QSX-6132F"))
        return 28;
    if (model == QLatin1String("QSX-6120"))
        return 26;
    // Any model not listed, the empty string included, gives 0.
    return 0;
}

TPortUitForm::TPortUitForm(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("PortUitForm"));
    resize(543, 252);
    registerPortGridAdapter();
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UnitPageControl);
    FormCreate();
}

TPortUitForm::~TPortUitForm() = default;

void TPortUitForm::FormCreate()
{
    m_checkBoxes.clear();
    m_pages.clear();
}

void TPortUitForm::AddUnit(const QString &caption, int firstPort, int count, int columns)
{
    (void)firstPort;
    // The presence of the device info file forces ten columns whatever the caller passed.
    if (QFileInfo::exists(QString::fromLatin1(KvDeviceInfoFile)))
        columns = 10;
    columns = std::max(1, columns);
    count = std::max(0, count);

    auto *page = new QWidget;
    page->setObjectName(caption);
    const int index = UnitPageControl->addTab(page, caption);
    m_pages.append(page);

    auto *scrollBox = new QScrollArea(page);
    scrollBox->setObjectName(caption + QStringLiteral("ScrollBox"));
    scrollBox->setFrameShape(QFrame::NoFrame);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollBox);
    auto *grid = new QWidget;

    int right = 0;
    int bottom = 0;
    for (int k = 0; k < count; ++k) {
        auto *box = new QCheckBox(QString::number(k + 1), grid);
        box->setObjectName(QStringLiteral("PortCheckBox%1").arg(m_checkBoxes.size() + 1));
        const int fontSize = FontSize(box);
        const int boxHeight = box->sizeHint().height();
        // Columns are 5 font sizes apart: with size 9 and ten columns, box 14 (k = 13) sits at
        // left 155 on the second row.
        const int left = (k % columns) * fontSize * 5 + 20;
        const int width = std::max<int>(box->text().size() * fontSize + 3 * fontSize, box->sizeHint().width());
        const int top = (k / columns) * boxHeight + 4;
        box->setGeometry(left, top, width, boxHeight);
        box->hide();
        right = std::max(right, left + width);
        bottom = std::max(bottom, top + boxHeight);
        m_checkBoxes.append(box);
    }
    // The grid's minimum size is the outermost box corner plus 4 px, so the scroll area can reach
    // every box.
    grid->setMinimumSize(right + 4, bottom + 4);
    scrollBox->setWidget(grid);
    UnitPageControl->setTabVisible(index, false);
}

void TPortUitForm::ShowUnit(const QString &unitText, const QString &model, int unitNumber, int portCount)
{
    (void)unitNumber;
    bool ok = false;
    const int unit = unitText.trimmed().toInt(&ok, 10);
    // Only a number from 1 to the count of added units is accepted; anything else returns without
    // change.
    if (!ok || unit < 1 || unit > m_pages.size())
        return;
    const int index = unit - 1;
    UnitPageControl->setTabVisible(index, true);
    UnitPageControl->setTabText(index, UnitPageControl->tabText(index) + QLatin1Char(' ') + model);
    UnitPageControl->setTabVisible(index, false);
    UnitPageControl->setCurrentIndex(index);
    m_pages[index]->setVisible(true);
    // Unit 2 starts at position 64. A count that runs past the list stops at its end.
    const int first = index * kBoxesPerUnit;
    for (int k = 0; k < portCount; ++k) {
        const int position = first + k;
        if (position < 0 || position >= m_checkBoxes.size())
            break;
        m_checkBoxes[position]->show();
    }
}

void TPortUitForm::ClearAll()
{
    for (QCheckBox *box : std::as_const(m_checkBoxes))
        box->setChecked(false);
}

QString TPortUitForm::PageCaption(int index) const
{
    // Out-of-range indexes give an empty caption.
    return index >= 0 && index < UnitPageControl->count() ? UnitPageControl->tabText(index) : QString();
}
