/*
 * Ranks the menu leaves against a typed query. The query becomes lowercase words; each must score
 * in the leaf's own caption or in the menus above it, or the leaf is dropped. Word scores add up,
 * captions equal to or starting with the whole query get a bonus, and a stable sort by score
 * leaves ties in menu order before the list is cut to the limit.
 */
#include "views/catalogue/KvMenuSearch.h"

#include "views/catalogue/KvMainMenu.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> words(const std::string &query)
{
    std::vector<std::string> out;
    std::string word;
    for (char c : lower(query)) {
        // '>' separates like a space, so a pasted path splits into its captions: "Port > VLAN"
        // gives "port" and "vlan".
        if (std::isspace(static_cast<unsigned char>(c)) || c == '>') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        out.push_back(word);
    return out;
}

bool wordStart(const std::string &text, size_t at)
{
    // Example: in "port table", "table" at 5 follows a space and is a word start; "able" at 6
    // follows 't' and is not.
    return at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
}

// The best place of needle in text: 2 at the start of a word, 1 inside one,
// 0 nowhere; startsText tells whether a hit is at the text's very start.
int place(const std::string &text, const std::string &needle, bool &startsText)
{
    int best = 0;
    startsText = false;
    // Every occurrence is tried, so a later word-start hit raises an earlier inner hit from 1 to
    // 2.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        if (at == 0)
            startsText = true;
        best = std::max(best, wordStart(text, at) ? 2 : 1);
    }
    return best;
}

// Score of one query word in a leaf, 0 when it does not occur.
int wordScore(const std::string &caption, const std::string &above, const std::string &word)
{
    std::vector<std::string> forms = {word};
    // Only words longer than three letters lose a final 's': "groups" also tries "group", "bus"
    // stays as is.
    if (word.size() > 3 && word.back() == 's')
        forms.push_back(word.substr(0, word.size() - 1));
    int best = 0;
    for (const std::string &form : forms) {
        bool startsCaption = false;
        bool unused = false;
        const int inCaption = place(caption, form, startsCaption);
        const int inAbove = place(above, form, unused);
        int score = 0;
        // Caption hits score 4 to 7, hits above only 1 or 3, so any caption hit outranks any hit
        // in the menus above.
        if (inCaption)
            score = (inCaption == 2 ? 6 : 4) + (startsCaption ? 1 : 0);
        else if (inAbove)
            score = inAbove == 2 ? 3 : 1;
        best = std::max(best, score);
    }
    return best;
}

} // namespace

std::vector<KvMenuMatch> KvSearchMenu(const std::string &query, size_t limit)
{
    const std::vector<std::string> queryWords = words(query);
    std::vector<KvMenuMatch> matches;
    if (queryWords.empty())
        return matches;
    std::string phrase;
    for (const std::string &word : queryWords)
        phrase += (phrase.empty() ? "" : " ") + word;
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        const std::string caption = lower(leaf.item->caption);
        const std::string path = lower(leaf.path);
        // The path minus the caption's length at its end, i.e. the menus above with the trailing "
        // > ": "vlan > port table" with caption "port table" gives "vlan > ".
        const std::string above = path.substr(0, path.size() - std::min(path.size(), caption.size()));
        int total = 0;
        for (const std::string &word : queryWords) {
            const int score = wordScore(caption, above, word);
            // One missing word zeroes the leaf.
            if (score == 0) {
                total = 0;
                break;
            }
            total += score;
        }
        if (total == 0)
            continue;
        // Example: "igmp groups" against caption "igmp groups": 7 + 6, plus 10 for the exact
        // phrase, gives 23.
        if (caption == phrase)
            total += 10;
        else if (caption.rfind(phrase, 0) == 0)
            total += 3;
        matches.push_back({&leaf, total});
    }
    // Ties keep menu order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const KvMenuMatch &a, const KvMenuMatch &b) { return a.score > b.score; });
    if (matches.size() > limit)
        matches.resize(limit);
    return matches;
}
