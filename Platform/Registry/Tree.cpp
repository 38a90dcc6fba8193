#include "Platform/Registry/Tree.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "Platform/Base/Text.h"

namespace lk::registry {
namespace {

std::string Fold(WStringView name) {
    return WideToUtf8(FoldCase(name));
}

// Subkeys enumerate in the order of their upper-case names, compared by UTF-16 code unit;
// UTF-16BE bytes compare that way as a blob.
std::string SortKey(WStringView name) {
    std::string key;
    for (char16_t c : ToUpper(name)) {
        key.push_back(static_cast<char>(c >> 8));
        key.push_back(static_cast<char>(c & 0xFF));
    }
    return key;
}

Bytes AsBytes(const std::string& s) {
    return Bytes(reinterpret_cast<const BYTE*>(s.data()), s.size());
}

// A row of `name, type, data, seq`.
StoredValue ReadValue(const Query& q) {
    const Bytes data = q.Blob(2);
    return {std::string(q.Text(0)), static_cast<DWORD>(q.Int(1)), {data.begin(), data.end()}, q.Int(3)};
}

// A row of `id, name, fold, sort`.
StoredKey ReadKey(const Query& q) {
    const Bytes sort = q.Blob(3);
    return {q.Int(0), std::string(q.Text(1)), std::string(q.Text(2)),
            std::string(reinterpret_cast<const char*>(sort.data()), sort.size())};
}

// The first row of q as a T, if there is one.
template <typename T>
std::optional<T> First(Query& q, T (*read)(const Query&)) {
    if (!q.Step())
        return std::nullopt;
    return read(q);
}

constexpr const char* kSubtree =
    "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id) ";

// The keys of the tree below ?1 (ids up to ?3) paired with their counterparts of the same
// name below ?2, level by level; a key without a counterpart ends its branch.
constexpr const char* kPairs =
    "WITH RECURSIVE pairs(src, dst) AS (SELECT ?1, ?2 UNION ALL SELECT s.id, d.id FROM pairs p "
    "JOIN keys s ON s.parent = p.src AND s.id <= ?3 JOIN keys d ON d.parent = p.dst AND d.fold = s.fold) ";

// A statement text made of a shared head and its own body, built once: the statement cache
// knows a text by its address.
class Sql {
  public:
    Sql(std::initializer_list<const char*> parts) {
        for (const char* part : parts)
            text_ += part;
    }
    operator const char*() const { return text_.c_str(); }

  private:
    std::string text_;
};

constexpr KeyId kAnyKey = std::numeric_limits<KeyId>::max();

// Puts values in the order of their creation numbers (`seqs`, one per value).
void InCreationOrder(std::vector<RegTreeValue>& values, const std::vector<std::int64_t>& seqs) {
    if (std::is_sorted(seqs.begin(), seqs.end()))
        return;
    std::vector<size_t> order(seqs.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return seqs[a] < seqs[b]; });
    std::vector<RegTreeValue> sorted;
    sorted.reserve(values.size());
    for (size_t k : order)
        sorted.push_back(std::move(values[k]));
    values = std::move(sorted);
}

}  // namespace

bool Tree::Exists(KeyId key) {
    Query q(db_, "SELECT 1 FROM keys WHERE id = ?", key);
    return q.Step();
}

KeyId Tree::Child(KeyId parent, WStringView name) {
    return ChildByFold(parent, Fold(name));
}

KeyId Tree::CreateChild(KeyId parent, WStringView name, bool* created) {
    KeyId id = Child(parent, name);
    if (created)
        *created = id == 0;
    if (id == 0)
        id = ChildOrCreate(parent, {0, WideToUtf8(name), Fold(name), SortKey(name)});
    return id;
}

KeyId Tree::ChildByFold(KeyId parent, const std::string& fold) {
    Query q(db_, "SELECT id FROM keys WHERE parent = ? AND fold = ?", parent, fold);
    return q.Step() ? q.Int(0) : 0;
}

KeyId Tree::ChildOrCreate(KeyId parent, const StoredKey& like) {
    if (const KeyId id = ChildByFold(parent, like.fold))
        return id;
    Query q(db_, "INSERT INTO keys(parent, name, fold, sort) VALUES(?, ?, ?, ?)", parent, like.name,
            like.fold, AsBytes(like.sort));
    q.Step();
    return sqlite3_last_insert_rowid(db_);
}

// Subkeys enumerate by their sort key; ties (names that differ only beyond case) by creation.
std::vector<StoredKey> Tree::Children(KeyId parent) {
    std::vector<StoredKey> children;
    Query q(db_, "SELECT id, name, fold, sort FROM keys WHERE parent = ? ORDER BY sort, id", parent);
    while (q.Step())
        children.push_back(ReadKey(q));
    return children;
}

std::optional<StoredKey> Tree::ChildAt(KeyId parent, DWORD index) {
    Query q(db_, "SELECT id, name, fold, sort FROM keys WHERE parent = ? ORDER BY sort, id LIMIT 1 OFFSET ?",
            parent, static_cast<std::int64_t>(index));
    return First(q, ReadKey);
}

std::optional<StoredKey> Tree::ChildAfter(KeyId parent, const StoredKey& last) {
    Query q(db_,
            "SELECT id, name, fold, sort FROM keys WHERE parent = ?1 AND (sort, id) > (?2, ?3) "
            "ORDER BY sort, id LIMIT 1",
            parent, AsBytes(last.sort), last.id);
    return First(q, ReadKey);
}

bool Tree::HasChildren(KeyId parent) {
    Query q(db_, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1", parent);
    return q.Step();
}

std::optional<StoredValue> Tree::Value(KeyId key, WStringView name) {
    Query q(db_, "SELECT name, type, data, seq FROM vals WHERE key = ? AND fold = ?", key, Fold(name));
    return First(q, ReadValue);
}

std::optional<StoredValue> Tree::ValueAt(KeyId key, DWORD index) {
    Query q(db_, "SELECT name, type, data, seq FROM vals WHERE key = ? ORDER BY seq LIMIT 1 OFFSET ?", key,
            static_cast<std::int64_t>(index));
    return First(q, ReadValue);
}

std::optional<StoredValue> Tree::ValueAfter(KeyId key, std::int64_t seq) {
    Query q(db_, "SELECT name, type, data, seq FROM vals WHERE key = ? AND seq > ? ORDER BY seq LIMIT 1", key,
            seq);
    return First(q, ReadValue);
}

std::vector<StoredValue> Tree::Values(KeyId key) {
    std::vector<StoredValue> values;
    Query q(db_, "SELECT name, type, data, seq FROM vals WHERE key = ? ORDER BY seq", key);
    while (q.Step())
        values.push_back(ReadValue(q));
    return values;
}

// Writing what a value already holds changes nothing in the file, so that a program that
// writes the same value at each start leaves the log empty. The stored value is looked at
// first: that spares a program writing back what it read (a link at each load) the dearest
// statement to prepare, the write with the triggers it runs.
void Tree::SetValue(KeyId key, WStringView name, DWORD type, Bytes data) {
    if (const std::optional<StoredValue> stored = Value(key, name);
        stored && stored->type == type && std::ranges::equal(stored->data, data))
        return;
    Query q(db_,
            "INSERT INTO vals(key, name, fold, type, data) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data "
            "WHERE vals.type != excluded.type OR vals.data != excluded.data",
            key, WideToUtf8(name), Fold(name), static_cast<std::int64_t>(type), data);
    q.Step();
}

bool Tree::DeleteValue(KeyId key, WStringView name) {
    Query q(db_, "DELETE FROM vals WHERE key = ? AND fold = ?", key, Fold(name));
    q.Step();
    return sqlite3_changes(db_) > 0;
}

void Tree::DeleteTree(KeyId key, bool keepKey) {
    static const Sql values{kSubtree, "DELETE FROM vals WHERE key IN sub"};
    static const Sql keys{kSubtree, "DELETE FROM keys WHERE id IN sub AND id != ?2"};
    Query(db_, values, key).Step();
    Query(db_, keys, key, keepKey ? key : KeyId{0}).Step();
}

bool Tree::Contains(KeyId outer, KeyId inner) {
    Query q(
        db_,
        "WITH RECURSIVE up(id) AS (SELECT ?2 UNION ALL SELECT k.parent FROM keys k JOIN up ON k.id = up.id) "
        "SELECT 1 FROM up WHERE id = ?1",
        outer, inner);
    return q.Step();
}

void Tree::CreateMissingKeys(KeyId from, KeyId to, KeyId newest) {
    static const Sql create{
        kPairs,
        "INSERT INTO keys(parent, name, fold, sort) SELECT p.dst, s.name, s.fold, s.sort "
        "FROM pairs p JOIN keys s ON s.parent = p.src AND s.id <= ?3 "
        "WHERE NOT EXISTS (SELECT 1 FROM keys d WHERE d.parent = p.dst AND d.fold = s.fold)"};
    // Each round pairs the keys it made and so reaches one level deeper.
    do
        Query(db_, create, from, to, newest).Step();
    while (sqlite3_changes(db_) > 0);
}

void Tree::CopyTree(KeyId from, KeyId to) {
    static const Sql pairs{kPairs, "SELECT src, dst FROM pairs"};
    // Keys made by the copy have larger ids than any before it, so they are no source.
    KeyId newest = 0;
    {
        Query q(db_, "SELECT max(id) FROM keys");
        q.Step();
        newest = q.Int(0);
    }
    CreateMissingKeys(from, to, newest);
    std::vector<std::pair<KeyId, KeyId>> copies;
    for (Query q(db_, pairs, from, to, newest); q.Step();)
        copies.emplace_back(q.Int(0), q.Int(1));
    // Key by key, so that the values come in their order without sorting them all.
    for (auto [src, dst] : copies)
        Query(db_,
              "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, name, fold, type, data FROM vals "
              "WHERE key = ?2 ORDER BY seq "
              "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
              dst, src)
            .Step();
}

void Tree::ReplaceTree(KeyId from, KeyId to) {
    static const char* const kGone =
        ", dsub(id) AS (SELECT ?2 UNION ALL SELECT k.id FROM keys k JOIN dsub ON k.parent = dsub.id), "
        "gone(id) AS (SELECT id FROM dsub EXCEPT SELECT dst FROM pairs) ";
    static const Sql goneValues{kPairs, kGone, "DELETE FROM vals WHERE key IN gone"};
    static const Sql goneKeys{kPairs, kGone, "DELETE FROM keys WHERE id IN gone"};
    static const Sql renamed{
        kPairs,
        "UPDATE keys SET name = s.name, sort = s.sort FROM pairs p JOIN keys s ON s.id = p.src "
        "WHERE keys.id = p.dst AND p.dst != ?2 AND keys.name != s.name"};
    // The pairs whose values may differ: those not recorded as copies since.
    static const char* const kStale =
        ", stale(src, dst) AS (SELECT src, dst FROM pairs p "
        "WHERE NOT EXISTS (SELECT 1 FROM copies c WHERE c.dst = p.dst AND c.src = p.src)) ";
    static const Sql lostValues{
        kPairs, kStale,
        "DELETE FROM vals WHERE seq IN (SELECT d.seq FROM stale p JOIN vals d ON d.key = p.dst "
        "WHERE NOT EXISTS (SELECT 1 FROM vals s WHERE s.key = p.src AND s.fold = d.fold))"};
    static const Sql changedValues{kPairs, kStale,
                                   "UPDATE vals SET name = s.name, type = s.type, data = s.data "
                                   "FROM stale p JOIN vals s ON s.key = p.src "
                                   "WHERE vals.key = p.dst AND vals.fold = s.fold "
                                   "AND (vals.name != s.name OR vals.type != s.type OR vals.data != s.data)"};
    static const Sql newValues{
        kPairs, kStale,
        "INSERT INTO vals(key, name, fold, type, data) "
        "SELECT p.dst, s.name, s.fold, s.type, s.data FROM stale p JOIN vals s ON s.key = p.src "
        "WHERE NOT EXISTS (SELECT 1 FROM vals d WHERE d.key = p.dst AND d.fold = s.fold) "
        "ORDER BY s.seq"};
    static const Sql recorded{kPairs, kStale,
                              "INSERT OR REPLACE INTO copies(dst, src) SELECT dst, src FROM stale"};
    // Keys first, so that the values then pair over the final shape of the tree.
    for (const Sql* sql : {&goneValues, &goneKeys})
        Query(db_, *sql, from, to, kAnyKey).Step();
    CreateMissingKeys(from, to, kAnyKey);
    for (const Sql* sql : {&renamed, &lostValues, &changedValues, &newValues, &recorded})
        Query(db_, *sql, from, to, kAnyKey).Step();
}

bool Tree::PathBelow(KeyId top, KeyId key, std::vector<StoredKey>& path) {
    path.clear();
    for (KeyId at = key; at != top;) {
        Query q(db_, "SELECT id, name, fold, sort, parent FROM keys WHERE id = ?", at);
        if (!q.Step())
            return false;  // past a hive's root: `key` lies elsewhere
        path.push_back(ReadKey(q));
        at = q.Int(4);
    }
    std::reverse(path.begin(), path.end());
    return true;
}

void Tree::MergeKey(KeyId from, KeyId to) {
    Query(db_,
          "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, name, fold, type, data FROM vals "
          "WHERE key = ?2 ORDER BY seq "
          "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data "
          "WHERE vals.type != excluded.type OR vals.data != excluded.data",
          to, from)
        .Step();
    std::vector<StoredKey> missing;
    for (Query q(db_,
                 "SELECT id, name, fold, sort FROM keys s WHERE parent = ?1 "
                 "AND NOT EXISTS (SELECT 1 FROM keys d WHERE d.parent = ?2 AND d.fold = s.fold)",
                 from, to);
         q.Step();)
        missing.push_back(ReadKey(q));
    for (const StoredKey& key : missing)
        CopyTree(key.id, ChildOrCreate(to, key));
}

KeyId Tree::CounterpartOrCopy(KeyId to, const std::vector<StoredKey>& path) {
    for (const StoredKey& key : path) {
        const KeyId next = ChildByFold(to, key.fold);
        if (!next) {
            CopyTree(key.id, ChildOrCreate(to, key));
            return 0;
        }
        to = next;
    }
    return to;
}

// After a merge of two trees, the destination holds everything the source holds. Only a change
// to a key of either tree can undo that: a source key's values or subkeys that changed, a
// destination key's values or subkeys that went. So a merge brings up to date the keys that
// changed since the last one, on either side, and leaves every other key as it is.
void Tree::MergeTree(KeyId from, KeyId to) {
    std::optional<std::int64_t> since;
    {
        Query q(db_, "SELECT epoch FROM merges WHERE dst = ? AND src = ?", to, from);
        if (q.Step())
            since = q.Int(0);
    }
    if (since) {
        std::vector<KeyId> changed;
        for (Query q(db_, "SELECT id FROM keys WHERE changed >= ?", *since); q.Step();)
            changed.push_back(q.Int(0));
        if (changed.empty())
            return;  // nothing changed anywhere: the last merge still holds
        std::vector<StoredKey> path;
        for (KeyId key : changed) {
            if (PathBelow(from, key, path)) {
                if (const KeyId counterpart = CounterpartOrCopy(to, path))
                    MergeKey(key, counterpart);
            } else if (PathBelow(to, key, path)) {
                KeyId source = from;
                for (auto k = path.begin(); source && k != path.end(); ++k)
                    source = ChildByFold(source, k->fold);
                if (source)
                    MergeKey(source, key);
            }
        }
    } else {
        CopyTree(from, to);
    }
    // What changes from now on belongs to a new epoch, which the next merge starts from.
    Query(db_, "UPDATE clock SET epoch = epoch + 1").Step();
    Query(db_, "INSERT OR REPLACE INTO merges(dst, src, epoch) SELECT ?, ?, epoch FROM clock", to, from)
        .Step();
}

RegTreeKey Tree::ReadTree(KeyId root) {
    static const Sql keys{
        kSubtree, "SELECT k.id, k.name, k.fold, k.sort, k.parent FROM sub JOIN keys k ON k.id = sub.id"};
    static const Sql values{
        kSubtree, "SELECT v.key, v.name, v.type, v.data, v.seq FROM sub JOIN vals v ON v.key = sub.id"};
    struct Node {
        StoredKey key;
        KeyId parent;
        RegTreeKey tree;
        std::vector<std::int64_t> seqs;  // of the values, to put them in creation order
        std::vector<size_t> children;
    };
    std::vector<Node> nodes;
    std::unordered_map<KeyId, size_t> index;
    for (Query q(db_, keys, root); q.Step();) {
        index[q.Int(0)] = nodes.size();
        nodes.push_back({ReadKey(q), q.Int(4), {std::string(q.Text(1)), {}, {}}, {}, {}});
    }
    // A key's values come together, nearly always in creation order already (sorting them all
    // in the query would cost more than the query); sibling keys have much the same values, so
    // each key makes room for as many as the one before had.
    Node* node = nullptr;
    for (Query q(db_, values, root); q.Step();) {
        const Bytes data = q.Blob(3);
        if (!node || node->key.id != q.Int(0)) {
            const size_t hint = node ? node->seqs.size() : 0;
            node = &nodes[index.at(q.Int(0))];
            node->tree.values.reserve(hint);
            node->seqs.reserve(hint);
        }
        node->tree.values.push_back(
            {std::string(q.Text(1)), static_cast<DWORD>(q.Int(2)), {data.begin(), data.end()}});
        node->seqs.push_back(q.Int(4));
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].key.id != root)
            nodes[index.at(nodes[i].parent)].children.push_back(i);
    // Subkeys in enumeration order, as Children gives them.
    auto build = [&](auto& self, size_t i) -> RegTreeKey {
        Node& node = nodes[i];
        InCreationOrder(node.tree.values, node.seqs);
        std::sort(node.children.begin(), node.children.end(), [&](size_t a, size_t b) {
            return std::tie(nodes[a].key.sort, nodes[a].key.id) <
                   std::tie(nodes[b].key.sort, nodes[b].key.id);
        });
        for (size_t child : node.children)
            node.tree.subkeys.push_back(self(self, child));
        return std::move(node.tree);
    };
    return nodes.empty() ? RegTreeKey{} : build(build, index.at(root));
}

}  // namespace lk::registry
