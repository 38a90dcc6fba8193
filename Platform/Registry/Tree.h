// The key tree as stored in the database: lookups, creation, values, tree delete and copy.
// Every method runs inside a transaction of Database::Run; names are UTF-16 on the way in and
// UTF-8 (as stored) on the way out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Registry/Database.h"
#include "Platform/Registry/Registry.h"

namespace lk::registry {

using KeyId = std::int64_t;
inline constexpr KeyId kMachineRoot = 1;  // HKEY_LOCAL_MACHINE
inline constexpr KeyId kUsersRoot = 2;    // HKEY_USERS

struct StoredValue {
    std::string name;  // UTF-8, as created
    DWORD type = 0;
    std::vector<BYTE> data;
    std::int64_t seq = 0;  // its place in the creation order
};

struct StoredKey {
    KeyId id = 0;
    std::string name;  // UTF-8, as created
    std::string fold;  // the lookup form
    std::string sort;  // the enumeration order's form
};

class Tree {
  public:
    explicit Tree(sqlite3* db) : db_(db) {}

    bool Exists(KeyId key);
    // The child of that name, 0 when there is none.
    KeyId Child(KeyId parent, WStringView name);
    KeyId CreateChild(KeyId parent, WStringView name, bool* created = nullptr);
    // Subkeys in enumeration order (sorted without regard to case).
    std::vector<StoredKey> Children(KeyId parent);
    std::optional<StoredKey> ChildAt(KeyId parent, DWORD index);
    // The subkey that follows `last` in enumeration order.
    std::optional<StoredKey> ChildAfter(KeyId parent, const StoredKey& last);
    bool HasChildren(KeyId parent);

    std::optional<StoredValue> Value(KeyId key, WStringView name);
    // Values in creation order.
    std::optional<StoredValue> ValueAt(KeyId key, DWORD index);
    // The value created next after the one of creation order `seq`.
    std::optional<StoredValue> ValueAfter(KeyId key, std::int64_t seq);
    std::vector<StoredValue> Values(KeyId key);
    void SetValue(KeyId key, WStringView name, DWORD type, Bytes data);
    bool DeleteValue(KeyId key, WStringView name);

    // Removes the key with its tree, or with keepKey only its values and subkeys.
    void DeleteTree(KeyId key, bool keepKey);
    // Merges the tree below `from` (its values and subkeys) into `to`; a value present in
    // both takes from's type and data and keeps to's place and name. The source is the tree as
    // it was when the copy began, so that a copy into its own subtree ends.
    void CopyTree(KeyId from, KeyId to);
    // Makes the tree below `to` an exact copy of the one below `from`, writing only what
    // differs: what `from` lacks goes, what it adds is created (new values after the old ones),
    // and a changed value or a key whose name changed case keeps its place. Neither tree may
    // hold the other (the caller checks with Contains).
    void ReplaceTree(KeyId from, KeyId to);
    // Merges the tree below `from` into `to` as CopyTree does, but only where a key of either
    // tree changed since the last merge of the two. Neither tree may hold the other.
    void MergeTree(KeyId from, KeyId to);
    // True when `inner` is `outer` or lies below it.
    bool Contains(KeyId outer, KeyId inner);

    // The tree below `root` whole, names and data as stored.
    RegTreeKey ReadTree(KeyId root);

  private:
    KeyId ChildByFold(KeyId parent, const std::string& fold);
    KeyId ChildOrCreate(KeyId parent, const StoredKey& like);
    // Creates below `to` every key of from's tree that has no counterpart there yet.
    void CreateMissingKeys(KeyId from, KeyId to, KeyId newest);
    // The keys from `top` (excluded) down to `key`; false when `key` is not below `top`.
    bool PathBelow(KeyId top, KeyId key, std::vector<StoredKey>& path);
    // Brings one key's counterpart up to date: from's values, and from's subkeys that `to`
    // lacks copied whole.
    void MergeKey(KeyId from, KeyId to);
    // The counterpart below `to` of the source key at the end of `path`, 0 when it had to be
    // made (its tree is then copied whole).
    KeyId CounterpartOrCopy(KeyId to, const std::vector<StoredKey>& path);

    sqlite3* db_;
};

}  // namespace lk::registry
