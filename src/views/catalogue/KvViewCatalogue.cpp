/*
 * Joins the per-menu data files into one catalogue, built on first use, and answers questions
 * about entries: lookup by path, window caption, rows an add dialog hides and descriptor row
 * count. KvDescribeView writes an entry as tab-separated lines, one fact each, using Line to
 * prefix every field with a tab and stepLine for each adjustment.
 */
#include "views/catalogue/KvViewCatalogue.h"

#include "support/KvOptionList.h"

bool KvIsRequestStep(KvViewStep step)
{
    // These steps change the request itself, so they must be applied before the view is built.
    return step == KvViewStep::Timeout || step == KvViewStep::SynchronousReads
        || step == KvViewStep::RowAccess;
}

const std::vector<const KvViewEntry *> &KvViewCatalogue()
{
    // A function-local static: filled once on the first call, in the order of the list below.
    static const std::vector<const KvViewEntry *> all = [] {
        std::vector<const KvViewEntry *> entries;
        for (const auto &menu : {KvBasicConfigurationViews(), KvRmonViews(), KvBridgeViews(), KvVlanViews(),
                                 KvSnmpV3Views(), KvSecurityViews(), KvLayer2Views(), KvLayer2LldpViews(), KvLayer3Views(),
                                 KvUnisiteViews()})
            for (const KvViewEntry &entry : menu)
                entries.push_back(&entry);
        return entries;
    }();
    return all;
}

const KvViewEntry *KvFindView(std::string_view path)
{
    // Linear search with exact comparison; the first match wins, so case and separators must match
    // the data.
    for (const KvViewEntry *entry : KvViewCatalogue())
        if (path == entry->path)
            return entry;
    return nullptr;
}

std::string KvViewCaption(const KvViewEntry &entry, const std::string &address)
{
    std::string caption = entry.title ? entry.title : "";
    // A null title gives ": " plus the address; "Ports" becomes "Ports: " and then the address,
    // while a title already ending in ": " gets nothing added.
    if (caption.size() < 2 || caption.compare(caption.size() - 2, 2, ": ") != 0)
        caption += ": ";
    return caption + address;
}

std::vector<int> KvHiddenAddRows(const KvViewAdjustment &step)
{
    std::vector<int> rows;
    // Example: KvAddDialogStep(1, 4, 2, 5) stores mask 36 (bits 2 and 5), giving {2, 5}. The cast
    // to uint32_t keeps bit 31 although the int holding it is negative.
    if (step.step == KvViewStep::AddDialogRows)
        for (int row = 0; row < 32; ++row)
            if (uint32_t(step.value2) & (1u << row))
                rows.push_back(row);
    return rows;
}

int KvPageRowCount(const KvViewPage &page)
{
    int count = 0;
    // Rows end at the first descriptor with a null oid; a page without rows counts 0.
    if (page.rows)
        while (page.rows[count].oid)
            ++count;
    return count;
}

namespace {

// Each field is prefixed by a tab, so the key started with Line{...} stays first and every field
// after it is tab-separated.
struct Line
{
    std::string text;

    Line &operator<<(const std::string &field)
    {
        text += '\t';
        text += field;
        return *this;
    }
    Line &operator<<(long long number) { return *this << std::to_string(number); }
};

void addLine(std::string &out, const Line &line)
{
    out += line.text;
    out += '\n';
}

Line adjust(const char *what)
{
    return Line{"adjust"} << what;
}

std::string stepLine(const KvViewAdjustment &step)
{
    Line line;
    switch (step.step) {
    case KvViewStep::Constraint:
        line = adjust("constraint") << step.row << step.text;
        break;
    case KvViewStep::ConstraintWithCheck:
        line = adjust("check") << step.row << step.text << step.check;
        break;
    case KvViewStep::ValueWidth:
        line = adjust("width") << step.value;
        break;
    case KvViewStep::BitEditor:
        line = adjust("bits") << step.row << step.value << step.value2;
        break;
    case KvViewStep::Timeout:
        line = adjust("timeout") << step.value;
        break;
    case KvViewStep::NoEditButton:
        line = adjust("noedit");
        break;
    case KvViewStep::EditButtonHidden:
        line = adjust("edithidden");
        break;
    case KvViewStep::SynchronousReads:
        line = adjust("sync");
        break;
    case KvViewStep::RowAccess:
        line = adjust("rowaccess") << step.row << step.value;
        break;
    case KvViewStep::HideRow:
        line = adjust("hiderow") << step.row;
        break;
    case KvViewStep::MayStayEmpty:
        line = adjust("maystayempty") << step.row;
        break;
    case KvViewStep::ColumnsFromRows:
        line = adjust("columnsfromrows");
        break;
    case KvViewStep::AddDialogRows:
        line = adjust("adddialog") << step.row << step.value;
        for (int row : KvHiddenAddRows(step))
            line << row;
        break;
    }
    return line.text;
}

const char *formName(KvViewForm form)
{
    // Anything but List prints as "editor".
    return form == KvViewForm::List ? "list" : "editor";
}

} // namespace

std::string KvDescribeView(const KvViewEntry &entry)
{
    std::string out;
    addLine(out, Line{"title"} << (entry.title ? entry.title : ""));
    // "pages" for a paged entry, "editor" when there are no pages, otherwise the first page's
    // form.
    addLine(out, Line{"form"} << (entry.paged ? "pages" : entry.pages.empty() ? "editor"
                                                                             : formName(entry.pages[0].form)));
    for (size_t p = 0; p < entry.pages.size(); ++p) {
        const KvViewPage &page = entry.pages[p];
        addLine(out, Line{"page"} << formName(page.form) << (page.caption ? page.caption : ""));
        // v2c goes with the first page and height with the last, so each appears at most once per
        // entry.
        if (p == 0 && entry.snmpV2c)
            addLine(out, adjust("v2c"));
        if (page.statusRow >= 0)
            addLine(out, adjust("addrow") << page.statusRow);
        for (const KvViewAdjustment &step : page.adjustments)
            addLine(out, Line{stepLine(step)});
        if (p + 1 == entry.pages.size() && entry.height > 0)
            addLine(out, adjust("height") << entry.height);
        const int count = KvPageRowCount(page);
        addLine(out, Line{"table"} << page.kind << page.indexCount << count);
        for (int i = 0; i < count; ++i) {
            const KvSNMPVarDesc &row = page.rows[i];
            // A single-space OID prints as an empty field.
            Line line = Line{"row"} << i << (std::string_view(row.oid) == " " ? "" : row.oid)
                                    << (row.label ? row.label : "") << row.syntax << row.access;
            // Each option is added as one VALUE=LABEL field, in list order.
            for (int k = 0; row.options && k < row.options->count(); ++k)
                line << row.options->value(k) + "=" + row.options->label(k);
            addLine(out, line);
        }
    }
    return out;
}
