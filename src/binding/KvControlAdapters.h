#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KvOptionList;

// One variable (or a part of its packed value) bound to form controls.
struct KvEditBinding
{
    int variable = 0;                 // row of the variable list
    int byteOffset = 0;               // start of the bound part in the packed value
    uint32_t syntax = 0;              // syntax code of the bound part
    const KvOptionList *options = nullptr;  // labels of the part; not owned
    int controlCount = 0;             // controls, or bit positions
    std::vector<int> bitPositions;    // bit numbers of check-box style bindings
    std::vector<QPointer<QWidget>> controls;
};

// A bound part on its way into the controls.
struct KvShowContext
{
    const std::string &text;          // the part as text, labels put in
    const KvOptionList *options;      // the binding's option list, or null
    // The part packed into octets; packed on first use (it may raise).
    std::function<const std::vector<uint8_t> &()> octets;
};

// A bound part on its way back from the controls.
struct KvReadContext
{
    const KvOptionList *options;      // the binding's option list, or null
    // The value before the write: size and fallback of a port list.
    const std::string &reference;
};

// Shows and reads one kind of bound control. The binding's first control
// decides the kind; a binding with bit positions is a bit binding whatever
// its controls are.
class KvControlAdapter
{
public:
    virtual ~KvControlAdapter() = default;

    virtual bool Accepts(const QWidget *control, bool bitBinding) const = 0;
    // Checks and prepares a control being bound (fills a list from the
    // option list); options is the binding's, second the optional second
    // control. Raises the binding errors.
    virtual void Attach(QWidget *control, const KvOptionList *options, QWidget *second) const;
    virtual void Show(const KvEditBinding &binding, const KvShowContext &value) const = 0;
    // The part's octets in the binding's syntax.
    virtual std::vector<uint8_t> Read(const KvEditBinding &binding, const KvReadContext &context) const = 0;
};

// An adapter whose controls hold the part as text: the label read back is
// turned into its value and packed by the binding's syntax.
class KvTextControlAdapter : public KvControlAdapter
{
public:
    std::vector<uint8_t> Read(const KvEditBinding &binding, const KvReadContext &context) const final;

protected:
    virtual std::string ReadText(const KvEditBinding &binding, const KvReadContext &context) const = 0;
};

// Bit b of a bit string: octet b / 8, mask 0x80 >> (b % 8).
// Shows the bits of octets in checkable buttons (button k shows positions[k];
// -519 for a position beyond the octets) and reads them back.
void ShowBits(const std::vector<QWidget *> &buttons, const std::vector<int> &positions,
              const std::vector<uint8_t> &octets);
std::vector<uint8_t> ReadBits(const std::vector<QWidget *> &buttons, const std::vector<int> &positions);

// The table of adapters: those registered, newest first, then the built-in
// ones (label, check box, combo box, radio group, edits, bit controls).
namespace KvControlAdapters {

// The adapter of a control; null when none accepts it.
const KvControlAdapter *Find(const QWidget *control, bool bitBinding);
// The same; raises -521 when none accepts it.
const KvControlAdapter &Require(const QWidget *control, bool bitBinding);
// Adds an adapter in front of the others for the rest of the run.
void Register(std::shared_ptr<const KvControlAdapter> adapter);
void Unregister(const KvControlAdapter *adapter);

} // namespace KvControlAdapters
