#pragma once

#include <string>
#include <vector>

struct KvMenuLeaf;

// Finding menu entries by any part of their path: "trunk", "port table
// vlan", "igmp groups". Every word of the query must occur in the entry's
// path (case does not matter; a word ending in "s" also matches without it).
// Entries rank by where their words hit (the entry's own caption before the
// menus above it, the start of a word before its middle, the caption's start
// first), then in menu order.
struct KvMenuMatch
{
    const KvMenuLeaf *leaf;
    int score;
};

std::vector<KvMenuMatch> KvSearchMenu(const std::string &query, size_t limit = 50);
