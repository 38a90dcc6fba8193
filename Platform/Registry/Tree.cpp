#include "Platform/Registry/Tree.h"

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

StoredValue ReadValue(const Query& q) {
    const Bytes data = q.Blob(2);
    return {std::string(q.Text(0)), static_cast<DWORD>(q.Int(1)), {data.begin(), data.end()}};
}

constexpr const char* kSubtree =
    "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id) ";

}  // namespace

bool Tree::Exists(KeyId key) {
    Query q(db_, "SELECT 1 FROM keys WHERE id = ?", key);
    return q.Step();
}

KeyId Tree::Child(KeyId parent, WStringView name) {
    Query q(db_, "SELECT id FROM keys WHERE parent = ? AND fold = ?", parent, Fold(name));
    return q.Step() ? q.Int(0) : 0;
}

KeyId Tree::CreateChild(KeyId parent, WStringView name, bool* created) {
    KeyId id = Child(parent, name);
    if (created)
        *created = id == 0;
    if (id == 0)
        id = ChildOrCreate(parent, {0, WideToUtf8(name), Fold(name), SortKey(name)});
    return id;
}

KeyId Tree::ChildOrCreate(KeyId parent, const StoredKey& like) {
    {
        Query q(db_, "SELECT id FROM keys WHERE parent = ? AND fold = ?", parent, like.fold);
        if (q.Step())
            return q.Int(0);
    }
    Query q(db_, "INSERT INTO keys(parent, name, fold, sort) VALUES(?, ?, ?, ?)", parent, like.name,
            like.fold, AsBytes(like.sort));
    q.Step();
    return sqlite3_last_insert_rowid(db_);
}

std::vector<StoredKey> Tree::Children(KeyId parent) {
    std::vector<StoredKey> children;
    Query q(db_, "SELECT id, name, fold, sort FROM keys WHERE parent = ? ORDER BY sort", parent);
    while (q.Step()) {
        const Bytes sort = q.Blob(3);
        children.push_back({q.Int(0), std::string(q.Text(1)), std::string(q.Text(2)),
                            std::string(reinterpret_cast<const char*>(sort.data()), sort.size())});
    }
    return children;
}

std::optional<std::string> Tree::ChildAt(KeyId parent, DWORD index) {
    Query q(db_, "SELECT name FROM keys WHERE parent = ? ORDER BY sort LIMIT 1 OFFSET ?", parent,
            static_cast<std::int64_t>(index));
    if (!q.Step())
        return std::nullopt;
    return std::string(q.Text(0));
}

bool Tree::HasChildren(KeyId parent) {
    Query q(db_, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1", parent);
    return q.Step();
}

std::optional<StoredValue> Tree::Value(KeyId key, WStringView name) {
    Query q(db_, "SELECT name, type, data FROM vals WHERE key = ? AND fold = ?", key, Fold(name));
    if (!q.Step())
        return std::nullopt;
    return ReadValue(q);
}

std::optional<StoredValue> Tree::ValueAt(KeyId key, DWORD index) {
    Query q(db_, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY seq LIMIT 1 OFFSET ?", key,
            static_cast<std::int64_t>(index));
    if (!q.Step())
        return std::nullopt;
    return ReadValue(q);
}

std::vector<StoredValue> Tree::Values(KeyId key) {
    std::vector<StoredValue> values;
    Query q(db_, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY seq", key);
    while (q.Step())
        values.push_back(ReadValue(q));
    return values;
}

void Tree::SetValue(KeyId key, WStringView name, DWORD type, Bytes data) {
    Query q(db_,
            "INSERT INTO vals(key, name, fold, type, data) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
            key, WideToUtf8(name), Fold(name), static_cast<std::int64_t>(type), data);
    q.Step();
}

bool Tree::DeleteValue(KeyId key, WStringView name) {
    Query q(db_, "DELETE FROM vals WHERE key = ? AND fold = ?", key, Fold(name));
    q.Step();
    return sqlite3_changes(db_) > 0;
}

void Tree::DeleteTree(KeyId key, bool keepKey) {
    static const std::string values = std::string(kSubtree) + "DELETE FROM vals WHERE key IN sub";
    static const std::string keys = std::string(kSubtree) + "DELETE FROM keys WHERE id IN sub AND id != ?2";
    Query(db_, values.c_str(), key).Step();
    Query(db_, keys.c_str(), key, keepKey ? key : KeyId{0}).Step();
}

Tree::Node Tree::Snapshot(const StoredKey& key) {
    Node node{key, {}};
    for (const StoredKey& child : Children(key.id))
        node.children.push_back(Snapshot(child));
    return node;
}

void Tree::Paste(const Node& node, KeyId to) {
    Query(db_,
          "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, name, fold, type, data FROM vals "
          "WHERE key = ?2 ORDER BY seq "
          "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
          to, node.key.id)
        .Step();
    for (const Node& child : node.children)
        Paste(child, ChildOrCreate(to, child.key));
}

void Tree::CopyTree(KeyId from, KeyId to) {
    // The source's shape is taken first, so that a copy into its own subtree ends.
    Paste(Snapshot({from, {}, {}, {}}), to);
}

}  // namespace lk::registry
