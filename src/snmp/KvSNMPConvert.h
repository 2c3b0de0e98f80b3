#pragma once

#include "snmp/KvSNMPValue.h"
#include "support/KvHex.h"

#include <cstdint>
#include <string>
#include <vector>

class KvOptionList;
class KvSNMPVarList;
struct KvSNMPVarRow;

// Conversions between a row's value text and the other forms a value takes:
// received and sent binding values, instance OID components, expression
// literals and packed octets. All are pure functions of their arguments.
//
// Errors raise KvException through RaiseKvError with these codes:
//   -511 syntax code the conversion does not know
//   -512 "(NULL)" used in an expression
//   -513 value of this syntax cannot be an expression literal
//   -514 instance suffix too short (or not a dotted number) for the index rows
//   -518 a value text or packed value that cannot hold a value of the syntax
//        (bad dotted quad, bad OID text, bad date, too few packed octets, an
//        index component too large for an octet, a NaN formula result)
//   -519 a slice that reaches past the end of the packed value
//
// Numbers never overflow: decimal texts are read as a leading optionally
// signed integer (an empty text or no digits give 0) and saturate at the
// range of the syntax (INTEGER -2^31..2^31-1, unsigned 32-bit 0..2^32-1,
// Counter64 0..2^64-1).

// Value text of a received absent value, and of a table column with no
// instance in the current row.
inline constexpr const char *KvNullText = "(NULL)";
inline constexpr const char *KvNotDoneText = "(NOTDONE)";

// ---- TimeTicks text ---------------------------------------------------------

// "h:mm:ss.hh", "1 day h:mm:ss.hh" or "N days, h:mm:ss.hh".
std::string TimeTicksText(uint32_t ticks);
// Reads the form above; parts that are not found count 0 (a bare number reads
// as 0). Negative parts count 0; the total saturates at 2^32-1. Never raises.
uint32_t ReadTimeTicksText(const std::string &text);

// ---- Small readers shared with the engine -------------------------------

// Dotted OID text to components (a leading '.' is allowed, an empty text gives
// no components). Raises -518 for an empty or non-numeric component, a
// component above 2^32-1 or more than 128 components.
std::vector<uint32_t> ReadOidText(const std::string &text);
std::string OidText(const std::vector<uint32_t> &components);
// Shortest general number format, up to 15 significant digits; "NAN", "INF"
// and "-INF" for the non-finite values.
std::string GeneralNumberText(double value);
// Value text of a computed formula result for a row of syntax code: 1 true /
// false, 2 truncated signed, 65/66/71 truncated unsigned, 67 truncated as
// TimeTicks text, 70 truncated Counter64, 72 general number, 75 date text.
// Results outside the syntax's range saturate; NaN raises -518; any other
// syntax raises -513. No option mapping.
std::string FormulaResultText(uint32_t syntax, double result);

// ---- Conversion 1 and 2: binding values ------------------------------------

// Value text of a received value for a row of the given syntax, then mapped to
// its option label. A value that carries no value (or whose type does not fit
// the syntax, or a 72/75 value of fewer than 8 octets) gives "(NULL)", or the
// empty text for code 76 and the octet-string codes 3, 4, 68, 73, 77, 78, 81.
// Raises -511 for an unknown syntax.
std::string RenderText(uint32_t syntax, const KvSNMPValue &value,
                       const KvOptionList *options = nullptr);
// Sets row.value from a received value.
void RenderValue(KvSNMPVarRow &row, const KvSNMPValue &value);

// Value to send for a value text: label mapped to its number first; "(NULL)"
// gives NULL for every code. Counter32, Gauge32 and UInteger32 rows are sent
// as Gauge32, nsapaddr as IpAddress, the system's own codes as OCTET STRING.
// Raises -511 for an unknown syntax and -518 for an unreadable text.
KvSNMPValue EncodeText(uint32_t syntax, const std::string &text,
                       const KvOptionList *options = nullptr);
KvSNMPValue EncodeValue(const KvSNMPVarRow &row);

// Strict check of a value text typed for a write, for tools that must send a
// value exactly as typed instead of saturating it like the edit fields: true
// when EncodeText sends the value the text names. Otherwise false and why, a
// message that quotes the text (cut to 80 characters) and names the form and
// range of the syntax, for example "'4294967301' is not an INTEGER from
// -2147483648 to 2147483647". The label of options is mapped to its number
// first; "(NULL)" passes for every syntax. Never raises.
bool KvCheckValueText(const std::string &text, uint32_t syntax, std::string &why,
                      const KvOptionList *options = nullptr);

// ---- Conversion 3: instance components of index rows ----------------------

// Sets the value of index row i from the front of suffix (dotted components)
// and returns the dotted rest. The last index row (i == indexCount - 1) with
// the implied bit takes all remaining components when its value has variable
// length; other variable-length values carry a length prefix. Raises -514 when
// the suffix is too short or not a dotted number, -518 for a component above
// 255 where an octet is expected, -511 for a syntax without an index form.
std::string DecodeIndex(KvSNMPVarList &list, int i, const std::string &suffix);
// Instance components of index row i, dotted (may be empty). Codes 73 and 77
// give no components for fewer than 6 / 16 octets. Raises -511 and -518.
std::string EncodeIndex(const KvSNMPVarList &list, int i);
std::vector<uint32_t> EncodeIndexComponents(const KvSNMPVarList &list, int i);

// ---- Conversion 4: expression literals -------------------------------------

// Literal of row's value in a formula or condition: numbers as they are,
// TimeTicks in hundredths, code 75 as its day count; other syntaxes in double
// quotes when quote is set, else -513. "(NULL)" raises -512.
std::string ExpressionLiteral(const KvSNMPVarRow &row, bool quote);

// ---- Conversion 5: packed octets --------------------------------------------

// Octets of a value text by syntax or sub-field code; "(NULL)" packs to none.
// "Host order" is fixed as little-endian so results match on every machine;
// the 16-bit sub-fields are big-endian. The text is mapped from label to
// number first when options is given. Raises -511 and -518.
std::vector<uint8_t> PackValue(const std::string &text, uint32_t code,
                               const KvOptionList *options = nullptr);
// Text of packed octets; no octets give "(NULL)" (empty text for 76), fewer
// octets than the code's size raise -518. No option mapping.
std::string UnpackValue(const std::vector<uint8_t> &octets, uint32_t code);
// The octets a sub-field of code occupies at byte position in the packed whole.
// Raises -519 for a part that reaches past the end (or a negative position)
// and -511 for an unknown code.
std::vector<uint8_t> SliceValue(const std::vector<uint8_t> &octets, int position,
                                uint32_t code);
