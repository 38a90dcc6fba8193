/*
 * Implements the Reg functions over a tree of keys kept in a database. An A or W entry point turns
 * its text into UTF-16, an operation runs through OnKey, and the answer goes back in the caller's
 * character type. OnKey opens a transaction, and Resolve turns the handle into one or two key ids
 * for the operation to use. Handles and overrides are shared by all threads under g_handleMutex
 * and carry a root generation, because ids mean nothing under another root. Resolve takes that
 * mutex inside a transaction, so do not start a transaction while holding it.
 */
#include "Platform/Registry/Registry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_set>

#include "Platform/Base/Account.h"
#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Registry/Database.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Registry/Transaction.h"
#include "Platform/Registry/Tree.h"

namespace lk::registry {

// What an open key refers to. A key seen through HKEY_CLASSES_ROOT has two layers: `top` in
// the current user's Software\Classes, `base` in the machine's; either may be missing (0).
// Every other key has only `top`. Reads look at top first; values are written to top when it
// exists, new subkeys go to base when it exists (as Windows does below HKEY_CLASSES_ROOT).
struct KeyRef {
    KeyId top = 0;
    KeyId base = 0;

    // The layer that takes a value write or a deletion: {5, 9} gives 5 and {0, 9} gives 9. The
    // result 0 means that the key is in neither layer.
    KeyId Target() const { return top ? top : base; }
    std::array<KeyId, 2> Layers() const { return {top, base}; }
};

// Where a handle's last enumeration stopped, so that asking for the next index continues from
// there instead of counting from the first item again; it holds while the registry is unchanged.
template <typename Item>
struct EnumMark {
    KeyId key = 0;
    DWORD index = 0;
    std::array<std::int64_t, 2> version{};
    Item last;  // the item at index

    bool Continues(KeyId target, DWORD next, const std::array<std::int64_t, 2>& now) const {
        // After index 4 of key 12, only index 5 of key 12 continues. Asking for 4 again, as a
        // caller may after ERROR_MORE_DATA, counts from the first item.
        return key == target && next == index + 1 && version == now;
    }
};

}  // namespace lk::registry

// What a handle made by NewHandle points to. The predefined keys are plain numbers in the same
// pointer type with no such object behind them, so test PredefinedIndex before reading a member.
struct HKEY__ {
    lk::registry::KeyRef ref;
    unsigned generation;  // the root the key belongs to
    lk::registry::EnumMark<lk::registry::StoredKey> subkeys;
    lk::registry::EnumMark<lk::registry::StoredValue> values;
};

namespace {

using namespace lk::registry;
using lk::BytesWide;
using lk::WideBytes;

// Both length limits count UTF-16 units, so a name from an A caller is measured after its
// conversion.
constexpr size_t kMaxKeyNameLength = 255;
constexpr size_t kMaxValueNameLength = 16383;
constexpr size_t kPredefinedCount = 4;

// Open handles and predefined-key overrides, guarded apart from the database so that closing
// a key needs no database.
std::mutex g_handleMutex;
// Holds each object from NewHandle until RegCloseKey deletes it. Being in this set is what makes a
// handle valid.
std::unordered_set<HKEY> g_handles;
std::array<std::optional<KeyRef>, kPredefinedCount> g_overrides;
// The root generation that the ids in g_overrides belong to. RegOverridePredefKey alone sets it;
// Resolve empties the array when it differs.
unsigned g_overrideGeneration = 0;

// Relies on the four predefined values being consecutive with HKEY_CLASSES_ROOT the lowest: that
// one gives 0, the fourth gives 3, and the next value up is no longer predefined.
std::optional<size_t> PredefinedIndex(HKEY key) {
    const auto v = reinterpret_cast<ULONG_PTR>(key);
    const auto first = reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT);
    if (v < first || v >= first + kPredefinedCount)
        return std::nullopt;
    return v - first;
}

// ---- Paths and layers -------------------------------------------------------------------

// Splits "a\b\c" into its names. A trailing backslash is allowed; an empty name inside the
// path, or a leading backslash, is not.
LONG SplitPath(WStringView path, std::vector<WString>& names) {
    // Just one is taken off: "a\b\" gives a and b, while "a\\" leaves "a\" and fails below on its
    // empty last name. A lone backslash becomes the empty path.
    if (!path.empty() && path.back() == u'\\')
        path.remove_suffix(1);
    if (path.empty())
        return ERROR_SUCCESS;
    for (size_t start = 0;;) {
        const size_t end = std::min(path.find(u'\\', start), path.size());
        if (end == start)
            return ERROR_BAD_PATHNAME;
        if (end - start > kMaxKeyNameLength)
            return ERROR_INVALID_PARAMETER;
        names.emplace_back(path.substr(start, end - start));
        if (end == path.size())
            return ERROR_SUCCESS;
        start = end + 1;
    }
}

// A missing name turns the id into 0, which passes through the remaining names without a lookup.
// An empty list gives from back.
KeyId Walk(Tree& tree, KeyId from, std::initializer_list<WStringView> names) {
    for (WStringView name : names)
        from = from ? tree.Child(from, name) : 0;
    return from;
}

// Each layer is walked by itself, so they can part on the way: from {5, 9}, a name that only the
// machine's hive holds leads to {0, id}. Both 0 means not found.
KeyRef Walk(Tree& tree, KeyRef from, const std::vector<WString>& names) {
    for (const WString& name : names)
        from = {from.top ? tree.Child(from.top, name) : 0, from.base ? tree.Child(from.base, name) : 0};
    return from;
}

// The current user's hive, created by a write when it does not exist yet.
KeyId UserHive(Tree& tree, bool write) {
    static const WString user = Utf8ToWide(lk::UserName());
    return write ? tree.CreateChild(kUsersRoot, user) : tree.Child(kUsersRoot, user);
}

// Without write nothing is created, and a missing hive or key leaves its layer 0. With write both
// layers exist afterwards, missing parents included.
KeyRef ClassesRoot(Tree& tree, bool write) {
    if (!write)
        return {Walk(tree, UserHive(tree, false), {u"Software", u"Classes"}),
                Walk(tree, kMachineRoot, {u"SOFTWARE", u"Classes"})};
    auto create = [&](KeyId from, WStringView software) {
        return tree.CreateChild(tree.CreateChild(from, software), u"Classes");
    };
    return {create(UserHive(tree, true), u"Software"), create(kMachineRoot, u"SOFTWARE")};
}

// Drops the layers of a key deleted since it was opened; a key with none left is deleted.
LONG Live(Tree& tree, KeyRef& ref) {
    // ref is the caller's copy, so a handle keeps its dead id and the check is made again at each
    // use. A handle with {5, 9} whose key 5 was deleted goes on as {0, 9}.
    if (ref.top && !tree.Exists(ref.top))
        ref.top = 0;
    if (ref.base && !tree.Exists(ref.base))
        ref.base = 0;
    return ref.Target() ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Turns a handle into key ids, inside the transaction that tree belongs to. Success can still
// leave ref empty, when a predefined key has no hive yet and write is false; OnKey reports that as
// ERROR_FILE_NOT_FOUND.
LONG Resolve(Tree& tree, HKEY key, bool write, KeyRef& ref) {
    if (const auto index = PredefinedIndex(key)) {
        {
            std::lock_guard lock(g_handleMutex);
            // Ids from an earlier root could name unrelated keys in this one. The stamp is left
            // alone, so the clearing repeats until an override is set under the new root.
            if (g_overrideGeneration != Database::Generation())
                g_overrides.fill(std::nullopt);
            // An override comes before the built-in meaning. If its key was deleted, the answer is
            // ERROR_KEY_DELETED, with no return to the usual root.
            if (g_overrides[*index]) {
                ref = *g_overrides[*index];
                return Live(tree, ref);
            }
        }
        if (key == HKEY_CLASSES_ROOT)
            ref = ClassesRoot(tree, write);
        else if (key == HKEY_CURRENT_USER)
            ref = {UserHive(tree, write)};
        else
            ref = {key == HKEY_LOCAL_MACHINE ? kMachineRoot : kUsersRoot};
        return ERROR_SUCCESS;
    }
    std::lock_guard lock(g_handleMutex);
    // The set is asked first because key may point to an object already freed; only a member of
    // the set may be dereferenced.
    if (!key || !g_handles.contains(key))
        return ERROR_INVALID_HANDLE;
    if (key->generation != Database::Generation())
        return ERROR_KEY_DELETED;
    ref = key->ref;
    return Live(tree, ref);
}

// The current user's hive and both Software\Classes keys, made once per root, so that the
// predefined keys always have something to stand for.
void EnsureHives() {
    static std::atomic<unsigned> ready{0};
    // Read before the work: if the root changes meanwhile, ready gets the older number and the
    // next call does the work again.
    const unsigned generation = lk::RootGeneration();
    if (ready == generation)
        return;
    const LONG rc = Database::Run(true, [](sqlite3* db) -> LONG {
        Tree tree(db);
        ClassesRoot(tree, true);
        return ERROR_SUCCESS;
    });
    // Inside a batch (an import) the hives commit only with it, and may yet be rolled back.
    if (rc == ERROR_SUCCESS && !Database::InTransaction())
        ready = generation;
}

// Runs op on the key behind a handle, in one transaction.
LONG OnKey(HKEY key, bool write, const std::function<LONG(Tree&, KeyRef&)>& op) {
    // Has to come before the operation's own transaction: a read resolves without creating
    // anything, so a missing hive would end as ERROR_FILE_NOT_FOUND. An opened handle refers to a
    // key that existed already.
    if (PredefinedIndex(key))
        EnsureHives();
    return Database::Run(write, [&](sqlite3* db) -> LONG {
        Tree tree(db);
        KeyRef ref;
        if (const LONG rc = Resolve(tree, key, write, ref))
            return rc;
        return ref.Target() ? op(tree, ref) : ERROR_FILE_NOT_FOUND;
    });
}

HKEY NewHandle(const KeyRef& ref, unsigned generation) {
    auto* handle = new HKEY__{ref, generation, {}, {}};
    std::lock_guard lock(g_handleMutex);
    g_handles.insert(handle);
    return handle;
}

// The layer a key path names for deletion: the user's when it is there, else the machine's.
LONG LayerToDelete(Tree& tree, const KeyRef& ref, const std::vector<WString>& names, KeyId& id) {
    const KeyRef found = Walk(tree, ref, names);
    id = found.Target();
    if (!id)
        return ERROR_FILE_NOT_FOUND;
    // A handle opened on HKEY_LOCAL_MACHINE with an empty path is not a predefined key, so
    // DeleteKey's own test lets it through; its id is still the machine's root and is refused
    // here.
    return id == kMachineRoot || id == kUsersRoot ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
}

// ---- The operations, on UTF-16 names and stored (UTF-16) data -----------------------------

LONG OpenKey(HKEY key, WStringView subKey, bool create, PHKEY result, LPDWORD disposition) {
    if (!result)
        return ERROR_INVALID_PARAMETER;
    std::vector<WString> names;
    if (const LONG rc = SplitPath(subKey, names))
        return rc;
    KeyRef opened;
    bool created = false;
    unsigned generation = 0;
    const LONG rc = OnKey(key, create, [&](Tree& tree, KeyRef& ref) -> LONG {
        created = false;
        opened = ref;
        for (const WString& name : names) {
            KeyRef next = Walk(tree, opened, {name});
            // The last name decides: for "a\b" with only a present, this goes false, then true,
            // and the caller gets REG_CREATED_NEW_KEY. An empty path counts as existing.
            created = !next.Target();
            if (created && !create)
                return ERROR_FILE_NOT_FOUND;
            // The new key goes into one layer and the other stays 0. With opened {5, 9} it is made
            // below 9 and next becomes {0, new}; with {5, 0} it is made below 5 and next becomes
            // {new, 0}.
            if (created)
                (opened.base ? next.base : next.top) =
                    tree.CreateChild(opened.base ? opened.base : opened.top, name);
            opened = next;
        }
        // Taken inside the transaction, so that the handle's stamp and its ids come from the same
        // root.
        generation = Database::Generation();
        return opened.Target() ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (rc != ERROR_SUCCESS)
        return rc;
    *result = NewHandle(opened, generation);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

// The first layer that has the name answers, so a user's value hides the machine's, type and data
// together. Data comes as stored; GetValue is what adds terminators.
LONG QueryValue(HKEY key, WStringView name, StoredValue& value) {
    return OnKey(key, false, [&](Tree& tree, KeyRef& ref) -> LONG {
        for (KeyId layer : ref.Layers()) {
            if (auto found = layer ? tree.Value(layer, name) : std::nullopt) {
                value = std::move(*found);
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

LONG SetValue(HKEY key, WStringView name, DWORD type, Bytes data) {
    if (name.size() > kMaxValueNameLength)
        return ERROR_INVALID_PARAMETER;
    return OnKey(key, true, [&](Tree& tree, KeyRef& ref) -> LONG {
        tree.SetValue(ref.Target(), name, type, data);
        return ERROR_SUCCESS;
    });
}

// Removes the value from one layer per call. Where both have it, the user's goes and the machine's
// shows through from then on.
LONG DeleteValue(HKEY key, WStringView name) {
    return OnKey(key, true, [&](Tree& tree, KeyRef& ref) -> LONG {
        for (KeyId layer : ref.Layers())
            if (layer && tree.DeleteValue(layer, name))
                return ERROR_SUCCESS;
        return ERROR_FILE_NOT_FOUND;
    });
}

LONG DeleteKey(HKEY key, WStringView subKey, bool wholeTree) {
    std::vector<WString> names;
    if (const LONG rc = SplitPath(subKey, names))
        return rc;
    const bool clearOnly = wholeTree && names.empty();  // RegDeleteTree without a subkey
    // An empty path would mean the predefined key itself. Through an opened handle it is allowed
    // and names the key behind that handle.
    if (names.empty() && !clearOnly && PredefinedIndex(key))
        return ERROR_ACCESS_DENIED;
    return OnKey(key, true, [&](Tree& tree, KeyRef& ref) -> LONG {
        if (clearOnly) {
            tree.DeleteTree(ref.Target(), true);
            return ERROR_SUCCESS;
        }
        KeyId id = 0;
        if (const LONG rc = LayerToDelete(tree, ref, names, id))
            return rc;
        // Just the chosen layer is asked: subkeys in the machine's layer do not stop the user's
        // key from being deleted.
        if (!wholeTree && tree.HasChildren(id))
            return ERROR_ACCESS_DENIED;
        tree.DeleteTree(id, false);
        return ERROR_SUCCESS;
    });
}

bool Merged(const KeyRef& ref) {
    return ref.top && ref.base;
}

// RegCopyTree merges the source into dest; RegReplaceTree makes dest an exact copy of it;
// RegMergeTree gives what RegCopyTree gives, writing only what changed since its last merge.
enum class CopyMode { Copy, Replace, Merge };

LONG CopyTree(HKEY source, WStringView subKey, HKEY dest, CopyMode mode) {
    std::vector<WString> names;
    if (const LONG rc = SplitPath(subKey, names))
        return rc;
    return OnKey(source, true, [&](Tree& tree, KeyRef& ref) -> LONG {
        const KeyRef from = Walk(tree, ref, names);
        if (!from.Target())
            return ERROR_FILE_NOT_FOUND;
        KeyRef to;
        if (const LONG rc = Resolve(tree, dest, true, to))
            return rc;
        const KeyId target = to.Target();
        // The machine's layer first, so that the user's wins where both have a value; a
        // replace takes the first layer whole and merges the user's over it. A merge remembers
        // one source per destination, so a view of two layers is copied whole.
        bool first = true;
        for (KeyId layer : {from.base, from.top}) {
            if (!layer)
                continue;
            // Tested in both directions, because replacing or merging a key with one above or
            // below it would change the source during the work.
            if (mode != CopyMode::Copy && (tree.Contains(layer, target) || tree.Contains(target, layer)))
                return ERROR_INVALID_PARAMETER;
            // With base 7 and top 9, Replace runs ReplaceTree on 7 and then CopyTree on 9, since a
            // second replace would discard what 7 brought. Merge copies 7, then 9. With a single
            // layer, Replace and Merge each use their own call.
            if (mode == CopyMode::Replace && first)
                tree.ReplaceTree(layer, target);
            else if (mode == CopyMode::Merge && !Merged(from))
                tree.MergeTree(layer, target);
            else
                tree.CopyTree(layer, target);
            first = false;
        }
        return ERROR_SUCCESS;
    });
}

// The subkeys of both layers, in enumeration order, each name once.
std::vector<StoredKey> MergedChildren(Tree& tree, const KeyRef& ref) {
    std::vector<StoredKey> top = ref.top ? tree.Children(ref.top) : std::vector<StoredKey>();
    if (!ref.base)
        return top;
    std::vector<StoredKey> base = tree.Children(ref.base), merged;
    std::unordered_set<std::string> seen;
    // Folded names, so "Foo" and "FOO" count as one key, and the user's spelling is the one that
    // stays.
    for (const StoredKey& k : top)
        seen.insert(k.fold);
    merged = top;
    for (StoredKey& k : base)
        if (!seen.contains(k.fold))
            merged.push_back(std::move(k));
    std::stable_sort(merged.begin(), merged.end(),
                     [](const StoredKey& a, const StoredKey& b) { return a.sort < b.sort; });
    return merged;
}

// The values of both layers: the user's in creation order, then the machine's it lacks.
std::vector<StoredValue> MergedValues(Tree& tree, const KeyRef& ref) {
    std::vector<StoredValue> values = ref.top ? tree.Values(ref.top) : std::vector<StoredValue>();
    if (!ref.base)
        return values;
    std::unordered_set<std::string> seen;
    for (const StoredValue& v : values)
        seen.insert(FoldCaseUtf8(v.name));
    for (StoredValue& v : tree.Values(ref.base))
        if (!seen.contains(FoldCaseUtf8(v.name)))
            values.push_back(std::move(v));
    return values;
}

// The item at `index` of a single-layer key (`at` counts from the first, `after` goes on from
// one), continuing from the handle's mark when it can.
template <typename Item, typename At, typename After>
std::optional<Item> Enumerate(HKEY key, EnumMark<Item> HKEY__::*which, KeyId target, DWORD index, At at,
                              After after) {
    // A predefined key has no HKEY__ to keep a mark in, so each call counts from the first item.
    if (PredefinedIndex(key))
        return at(target, index);
    EnumMark<Item>& mark = key->*which;
    const auto now = Database::Version();
    // Index 0 goes through at and sets the mark; index 1 then takes after with the item of index
    // 0, as long as the version is the same. A miss leaves the mark where it was.
    auto found = mark.Continues(target, index, now) ? after(target, mark.last) : at(target, index);
    if (found)
        mark = {target, index, now, *found};
    return found;
}

LONG EnumKey(HKEY key, DWORD index, std::string& name) {
    return OnKey(key, false, [&](Tree& tree, KeyRef& ref) -> LONG {
        // A single layer can use the handle's mark. A merged view builds its whole list again for
        // each index, since an item's position depends on both layers.
        if (!Merged(ref)) {
            auto found = Enumerate(
                key, &HKEY__::subkeys, ref.Target(), index,
                [&](KeyId k, DWORD i) { return tree.ChildAt(k, i); },
                [&](KeyId k, const StoredKey& last) { return tree.ChildAfter(k, last); });
            name = found ? found->name : std::string();
            return found ? ERROR_SUCCESS : ERROR_NO_MORE_ITEMS;
        }
        const auto all = MergedChildren(tree, ref);
        if (index >= all.size())
            return ERROR_NO_MORE_ITEMS;
        name = all[index].name;
        return ERROR_SUCCESS;
    });
}

LONG EnumValue(HKEY key, DWORD index, StoredValue& value) {
    return OnKey(key, false, [&](Tree& tree, KeyRef& ref) -> LONG {
        if (!Merged(ref)) {
            auto found = Enumerate(
                key, &HKEY__::values, ref.Target(), index,
                [&](KeyId k, DWORD i) { return tree.ValueAt(k, i); },
                [&](KeyId k, const StoredValue& last) { return tree.ValueAfter(k, last.seq); });
            if (!found)
                return ERROR_NO_MORE_ITEMS;
            value = std::move(*found);
            return ERROR_SUCCESS;
        }
        auto all = MergedValues(tree, ref);
        if (index >= all.size())
            return ERROR_NO_MORE_ITEMS;
        value = std::move(all[index]);
        return ERROR_SUCCESS;
    });
}

// Both lists come from one transaction, so the counts and lengths in QueryInfoT describe the same
// state.
LONG Contents(HKEY key, std::vector<StoredKey>& children, std::vector<StoredValue>& values) {
    return OnKey(key, false, [&](Tree& tree, KeyRef& ref) -> LONG {
        children = MergedChildren(tree, ref);
        values = MergedValues(tree, ref);
        return ERROR_SUCCESS;
    });
}

// ---- RegGetValue's checks ---------------------------------------------------------------

DWORD TypeFlag(DWORD type) {
    switch (type) {
        case REG_NONE:
            return RRF_RT_REG_NONE;
        case REG_SZ:
            return RRF_RT_REG_SZ;
        case REG_EXPAND_SZ:
            return RRF_RT_REG_EXPAND_SZ;
        case REG_BINARY:
            return RRF_RT_REG_BINARY;
        case REG_DWORD:
            return RRF_RT_REG_DWORD;
        case REG_MULTI_SZ:
            return RRF_RT_REG_MULTI_SZ;
        case REG_QWORD:
            return RRF_RT_REG_QWORD;
        default:
            return RRF_RT_ANY;
    }
}

// %NAME% replaced by the environment variable; an unknown name stays as it is.
WString ExpandEnvironment(WStringView text) {
    WString out;
    for (size_t i = 0; i < text.size();) {
        // A percent sign without a partner is copied, as in "100%". After an unknown name only the
        // first sign is copied, so the second can open another: with just HOME set, "%no%HOME%"
        // gives "%no" and the value of HOME.
        const size_t end = text[i] == u'%' ? text.find(u'%', i + 1) : WStringView::npos;
        const char* value = end == WStringView::npos
                                ? nullptr
                                : std::getenv(WideToUtf8(text.substr(i + 1, end - i - 1)).c_str());
        if (value) {
            out += Utf8ToWide(value);
            i = end + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Reads a value as RegGetValue gives it: REG_EXPAND_SZ expanded (as REG_SZ) unless
// RRF_NOEXPAND, strings terminated, and a type outside `flags` refused.
LONG GetValue(HKEY key, WStringView subKey, WStringView name, DWORD flags, StoredValue& value) {
    // Asking for no type is refused. So is REG_EXPAND_SZ without RRF_NOEXPAND, because expansion
    // hands such a value out as REG_SZ; a caller who accepts all types is let through.
    if (!(flags & RRF_RT_ANY) ||
        ((flags & RRF_RT_REG_EXPAND_SZ) && !(flags & RRF_NOEXPAND) && (flags & RRF_RT_ANY) != RRF_RT_ANY))
        return ERROR_INVALID_PARAMETER;
    HKEY opened = key;
    if (!subKey.empty())
        if (const LONG rc = OpenKey(key, subKey, false, &opened, nullptr))
            return rc;
    const LONG rc = QueryValue(opened, name, value);
    // Closed before the result is looked at, so that a failed query leaves no handle behind. key
    // itself stays the caller's.
    if (opened != key)
        RegCloseKey(opened);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (lk::IsStringType(value.type)) {
        WString text = BytesWide(value.data);
        if (value.type == REG_EXPAND_SZ && !(flags & RRF_NOEXPAND)) {
            // Cut at the first NUL, so that the terminator and what follows it stay out of the
            // expansion; the loop below terminates the text again.
            text = ExpandEnvironment(text.substr(0, text.find(u'\0')));
            value.type = REG_SZ;
        }
        // REG_MULTI_SZ must end in two NULs, the other string types in one. "a" as REG_SZ gains
        // one, "a\0" as REG_MULTI_SZ gains one, and an empty REG_MULTI_SZ gains two. Data that
        // already ends so keeps its length.
        auto unterminated = [&] {
            const size_t n = text.size();
            return n == 0 || text[n - 1] != u'\0' ||
                   (value.type == REG_MULTI_SZ && (n < 2 || text[n - 2] != u'\0'));
        };
        while (unterminated())
            text.push_back(u'\0');
        value.data = WideBytes(text);
    }
    // A type without a flag of its own passes only RRF_RT_ANY.
    const DWORD wanted = TypeFlag(value.type);
    return (flags & wanted) == wanted ? ERROR_SUCCESS : ERROR_UNSUPPORTED_TYPE;
}

// ---- The A and W forms ------------------------------------------------------------------

template <class Ch>
constexpr bool kAnsi = std::is_same_v<Ch, char>;

// Null becomes the empty string, which the operations take as the default value's name or as the
// key itself. A function that must tell null from empty has to test before this.
template <class Ch>
WString In(const Ch* text) {
    if (!text)
        return {};
    if constexpr (kAnsi<Ch>)
        return AnsiToWide(text);
    else
        return text;
}

template <class Ch>
std::basic_string<Ch> Out(std::string_view utf8) {
    if constexpr (kAnsi<Ch>)
        return WideToAnsi(Utf8ToWide(utf8));
    else
        return Utf8ToWide(utf8);
}

// Value data as the caller passes it: the A forms give strings in the thread's code page.
template <class Ch>
std::vector<BYTE> InData(DWORD type, Bytes data) {
    // Other types are bytes without a character set, and W strings already have the stored form,
    // so both pass unchanged.
    if (!kAnsi<Ch> || !lk::IsStringType(type))
        return {data.begin(), data.end()};
    return WideBytes(AnsiToWide(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
}

// The reverse of InData. The byte count can differ from the stored one, so a size told to the
// caller must be taken from this result.
template <class Ch>
std::vector<BYTE> OutData(DWORD type, std::vector<BYTE> data) {
    if (!kAnsi<Ch> || !lk::IsStringType(type))
        return data;
    const std::string text = WideToAnsi(BytesWide(data));
    return {text.begin(), text.end()};
}

// Hands data to a caller's buffer: the size alone for a null buffer, ERROR_MORE_DATA and the
// size needed for a short one.
LONG Deliver(const std::vector<BYTE>& bytes, void* data, LPDWORD cbData) {
    if (!cbData)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    // Kept because the caller's size is overwritten next. For 10 bytes and room for 4, *cbData
    // becomes 10 and the buffer is not touched.
    const DWORD room = *cbData;
    *cbData = static_cast<DWORD>(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (bytes.size() > room)
        return ERROR_MORE_DATA;
    std::copy_n(bytes.data(), bytes.size(), static_cast<BYTE*>(data));
    return ERROR_SUCCESS;
}

// Hands a name to a caller's buffer of *cch characters, which must hold its terminator.
template <class Ch>
LONG DeliverName(const std::basic_string<Ch>& name, Ch* buffer, LPDWORD cch) {
    if (!buffer || !cch)
        return ERROR_INVALID_PARAMETER;
    // Equal is already too long, because of the terminator: "Soft" needs *cch to be at least 5 and
    // sets it to 4. With ERROR_MORE_DATA *cch keeps the caller's number and does not tell the
    // length needed.
    if (name.size() >= *cch)
        return ERROR_MORE_DATA;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = Ch{};
    *cch = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// The type is written before the size is checked, so the caller has it with ERROR_MORE_DATA as
// well.
template <class Ch>
LONG DeliverValue(StoredValue value, LPDWORD type, void* data, LPDWORD cbData) {
    if (type)
        *type = value.type;
    return Deliver(OutData<Ch>(value.type, std::move(value.data)), data, cbData);
}

// ASCII reads the same in every code page we know, and most names and texts are ASCII; the
// conversions are the larger part of reading a whole tree.
bool IsAscii(std::string_view utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A string value's UTF-16LE bytes as ANSI bytes when every unit is ASCII.
std::optional<std::vector<BYTE>> AsciiData(const std::vector<BYTE>& data) {
    if (data.size() % 2)
        return std::nullopt;
    std::vector<BYTE> narrow(data.size() / 2);
    for (size_t i = 0; i < narrow.size(); ++i) {
        // The low byte comes first: 41 00 gives 41, while 41 01 is the unit 0x0141 and sends the
        // whole value to the general conversion.
        if (data[2 * i] >= 0x80 || data[2 * i + 1] != 0)
            return std::nullopt;
        narrow[i] = data[2 * i];
    }
    return narrow;
}

// The tree as the A forms give it, in place: names and string data in the thread's code page.
void ToAnsi(lk::RegTreeKey& tree) {
    // Names are taken as UTF-8, which they need not be after the conversion, so a tree must pass
    // through here only once.
    if (!IsAscii(tree.name))
        tree.name = Out<char>(tree.name);
    for (lk::RegTreeValue& v : tree.values) {
        if (!IsAscii(v.name))
            v.name = Out<char>(v.name);
        // The type is tested first because binary data could look like ASCII text to AsciiData and
        // would lose every second byte.
        if (!lk::IsStringType(v.type))
            continue;
        if (auto ascii = AsciiData(v.data))
            v.data = std::move(*ascii);
        else
            v.data = OutData<char>(v.type, std::move(v.data));
    }
    for (lk::RegTreeKey& k : tree.subkeys)
        ToAnsi(k);
}

// A view of two layers (below HKEY_CLASSES_ROOT, where both hives hold the key) is refused.
LONG ReadTree(HKEY key, WStringView subKey, lk::RegTreeKey& result) {
    std::vector<WString> names;
    if (const LONG rc = SplitPath(subKey, names))
        return rc;
    const LONG rc = OnKey(key, false, [&](Tree& tree, KeyRef& ref) -> LONG {
        const KeyRef found = Walk(tree, ref, names);
        if (!found.Target())
            return ERROR_FILE_NOT_FOUND;
        if (Merged(found))
            return ERROR_INVALID_PARAMETER;
        result = tree.ReadTree(found.Target());
        return ERROR_SUCCESS;
    });
    if (rc == ERROR_SUCCESS)
        ToAnsi(result);
    return rc;
}

template <class Ch>
LONG CreateKeyT(HKEY key, const Ch* subKey, PHKEY result, LPDWORD disposition) {
    return OpenKey(key, In(subKey), true, result, disposition);
}

template <class Ch>
LONG QueryValueT(HKEY key, const Ch* name, LPDWORD type, LPBYTE data, LPDWORD cbData) {
    // Deliver makes the same test, but *type would have been written by then.
    if (data && !cbData)
        return ERROR_INVALID_PARAMETER;
    StoredValue value;
    const LONG rc = QueryValue(key, In(name), value);
    return rc ? rc : DeliverValue<Ch>(std::move(value), type, data, cbData);
}

template <class Ch>
LONG SetValueT(HKEY key, const Ch* name, DWORD type, const BYTE* data, DWORD cbData) {
    if (!data && cbData)
        return ERROR_NOACCESS;
    return SetValue(key, In(name), type, InData<Ch>(type, Bytes(data, data ? cbData : 0)));
}

template <class Ch>
LONG GetValueT(HKEY key, const Ch* subKey, const Ch* name, DWORD flags, LPDWORD type, void* data,
               LPDWORD cbData) {
    if (data && !cbData)
        return ERROR_INVALID_PARAMETER;
    StoredValue value;
    const LONG rc = GetValue(key, In(subKey), In(name), flags, value);
    return rc ? rc : DeliverValue<Ch>(std::move(value), type, data, cbData);
}

template <class Ch>
LONG EnumKeyT(HKEY key, DWORD index, Ch* name, LPDWORD cchName, Ch* keyClass, LPDWORD cchClass,
              void* lastWriteTime) {
    std::string found;
    if (const LONG rc = EnumKey(key, index, found))
        return rc;
    // No key class is kept, so the answer is an empty one; its terminator is written only where
    // the caller has room for it.
    if (keyClass && cchClass && *cchClass)
        *keyClass = Ch{};
    if (cchClass)
        *cchClass = 0;
    if (lastWriteTime)
        std::memset(lastWriteTime, 0, 8);
    return DeliverName(Out<Ch>(found), name, cchName);
}

template <class Ch>
LONG EnumValueT(HKEY key, DWORD index, Ch* name, LPDWORD cchName, LPDWORD type, LPBYTE data, LPDWORD cbData) {
    if (data && !cbData)
        return ERROR_INVALID_PARAMETER;
    StoredValue value;
    if (const LONG rc = EnumValue(key, index, value))
        return rc;
    // If the name does not fit, type and data are left alone. If the name fits but the data does
    // not, *cchName already holds the length without terminator, so a caller must set it again
    // before another try.
    if (const LONG rc = DeliverName(Out<Ch>(value.name), name, cchName))
        return rc;
    return DeliverValue<Ch>(std::move(value), type, data, cbData);
}

template <class Ch>
LONG QueryInfoT(HKEY key, Ch* keyClass, LPDWORD cchClass, LPDWORD subKeys, LPDWORD maxSubKeyLen,
                LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen, LPDWORD maxValueLen,
                LPDWORD securityDescriptor, void* lastWriteTime) {
    std::vector<StoredKey> children;
    std::vector<StoredValue> stored;
    if (const LONG rc = Contents(key, children, stored))
        return rc;
    DWORD longestKey = 0, longestName = 0, largest = 0;
    // Measured in the caller's character type, since a name can have another length in ANSI than
    // in UTF-16. The terminator is not counted, so a buffer for RegEnumKeyEx needs one character
    // more.
    for (const StoredKey& k : children)
        longestKey = std::max(longestKey, static_cast<DWORD>(Out<Ch>(k.name).size()));
    for (StoredValue& v : stored) {
        longestName = std::max(longestName, static_cast<DWORD>(Out<Ch>(v.name).size()));
        largest = std::max(largest, static_cast<DWORD>(OutData<Ch>(v.type, std::move(v.data)).size()));
    }
    const std::pair<LPDWORD, DWORD> answers[] = {{subKeys, static_cast<DWORD>(children.size())},
                                                 {maxSubKeyLen, longestKey},
                                                 {maxClassLen, 0},
                                                 {values, static_cast<DWORD>(stored.size())},
                                                 {maxValueNameLen, longestName},
                                                 {maxValueLen, largest},
                                                 {securityDescriptor, 0},
                                                 {cchClass, 0}};
    for (auto [out, v] : answers)
        if (out)
            *out = v;
    if (keyClass)
        *keyClass = Ch{};
    if (lastWriteTime)
        std::memset(lastWriteTime, 0, 8);
    return ERROR_SUCCESS;
}

}  // namespace

// The options and the access mask have no effect: a handle carries no rights, and one opened for
// reading takes writes too.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    return OpenKey(key, In(subKey), false, result, nullptr);
}
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
    return OpenKey(key, In(subKey), false, result, nullptr);
}
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition) {
    return CreateKeyT(key, subKey, result, disposition);
}
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition) {
    return CreateKeyT(key, subKey, result, disposition);
}

// Asks nothing of the database, so a handle can be closed after its key was deleted or the root
// has changed.
LONG RegCloseKey(HKEY key) {
    if (PredefinedIndex(key))
        return ERROR_SUCCESS;
    std::lock_guard lock(g_handleMutex);
    // Erasing is the check and the removal in one step: a second close finds nothing and returns
    // ERROR_INVALID_HANDLE before the delete.
    if (!key || !g_handles.erase(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD cbData) {
    return QueryValueT(key, valueName, type, data, cbData);
}
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD cbData) {
    return QueryValueT(key, valueName, type, data, cbData);
}
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD cbData) {
    return SetValueT(key, valueName, type, data, cbData);
}
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD cbData) {
    return SetValueT(key, valueName, type, data, cbData);
}
LONG RegGetValueA(HKEY key, LPCSTR subKey, LPCSTR value, DWORD flags, LPDWORD type, void* data,
                  LPDWORD cbData) {
    return GetValueT(key, subKey, value, flags, type, data, cbData);
}
LONG RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR value, DWORD flags, LPDWORD type, void* data,
                  LPDWORD cbData) {
    return GetValueT(key, subKey, value, flags, type, data, cbData);
}
LONG RegDeleteValueA(HKEY key, LPCSTR valueName) {
    return DeleteValue(key, In(valueName));
}
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    return DeleteValue(key, In(valueName));
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    return RegDeleteKeyExA(key, subKey, 0, 0);
}
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    return RegDeleteKeyExW(key, subKey, 0, 0);
}
LONG RegDeleteKeyExA(HKEY key, LPCSTR subKey, REGSAM, DWORD) {
    // Null is refused here because In would turn it into the empty path, which names the key
    // behind the handle.
    return subKey ? DeleteKey(key, In(subKey), false) : ERROR_INVALID_PARAMETER;
}
LONG RegDeleteKeyExW(HKEY key, LPCWSTR subKey, REGSAM, DWORD) {
    return subKey ? DeleteKey(key, In(subKey), false) : ERROR_INVALID_PARAMETER;
}
// Here a null subKey is meaningful: it becomes the empty path, and DeleteKey then clears the key's
// contents.
LONG RegDeleteTreeA(HKEY key, LPCSTR subKey) {
    return DeleteKey(key, In(subKey), true);
}
LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
    return DeleteKey(key, In(subKey), true);
}
LONG RegCopyTreeA(HKEY source, LPCSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Copy);
}
LONG RegCopyTreeW(HKEY source, LPCWSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Copy);
}
LONG RegReplaceTreeA(HKEY source, LPCSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Replace);
}
LONG RegReplaceTreeW(HKEY source, LPCWSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Replace);
}
LONG RegMergeTreeA(HKEY source, LPCSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Merge);
}
LONG RegMergeTreeW(HKEY source, LPCWSTR subKey, HKEY dest) {
    return CopyTree(source, In(subKey), dest, CopyMode::Merge);
}
LONG RegReadTreeA(HKEY key, LPCSTR subKey, lk::RegTreeKey& tree) {
    return ReadTree(key, In(subKey), tree);
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD cchName, LPDWORD, LPSTR keyClass,
                   LPDWORD cchClass, void* lastWriteTime) {
    return EnumKeyT(key, index, name, cchName, keyClass, cchClass, lastWriteTime);
}
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD, LPWSTR keyClass,
                   LPDWORD cchClass, void* lastWriteTime) {
    return EnumKeyT(key, index, name, cchName, keyClass, cchClass, lastWriteTime);
}
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD cchValueName, LPDWORD, LPDWORD type,
                   LPBYTE data, LPDWORD cbData) {
    return EnumValueT(key, index, valueName, cchValueName, type, data, cbData);
}
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD cchValueName, LPDWORD, LPDWORD type,
                   LPBYTE data, LPDWORD cbData) {
    return EnumValueT(key, index, valueName, cchValueName, type, data, cbData);
}
LONG RegQueryInfoKeyA(HKEY key, LPSTR keyClass, LPDWORD cchClass, LPDWORD, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, void* lastWriteTime) {
    return QueryInfoT(key, keyClass, cchClass, subKeys, maxSubKeyLen, maxClassLen, values, maxValueNameLen,
                      maxValueLen, securityDescriptor, lastWriteTime);
}
LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD cchClass, LPDWORD, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, void* lastWriteTime) {
    return QueryInfoT(key, keyClass, cchClass, subKeys, maxSubKeyLen, maxClassLen, values, maxValueNameLen,
                      maxValueLen, securityDescriptor, lastWriteTime);
}

// Keeps the id behind newKey rather than the handle, so newKey may be closed afterwards. It is
// resolved like any key, so it may itself be a predefined one.
LONG RegOverridePredefKey(HKEY key, HKEY newKey) {
    const auto index = PredefinedIndex(key);
    if (!index)
        return ERROR_INVALID_HANDLE;
    if (!newKey) {
        std::lock_guard lock(g_handleMutex);
        g_overrides[*index].reset();
        return ERROR_SUCCESS;
    }
    return OnKey(newKey, false, [&](Tree&, KeyRef& ref) -> LONG {
        std::lock_guard lock(g_handleMutex);
        // The old ids must go before the stamp moves on, or they would pass for keys of the new
        // root.
        if (g_overrideGeneration != Database::Generation()) {
            g_overrides.fill(std::nullopt);
            g_overrideGeneration = Database::Generation();
        }
        // One layer is kept: when newKey is a view of two, the predefined key shows only the
        // user's.
        g_overrides[*index] = KeyRef{ref.Target()};
        return ERROR_SUCCESS;
    });
}

LONG RegFlushKey(HKEY key) {
    // The key must resolve, but SyncLog is not told which one it is.
    return OnKey(key, false, [](Tree&, KeyRef&) -> LONG {
        Database::SyncLog();
        return ERROR_SUCCESS;
    });
}

namespace lk {

// The rules SplitPath has for one part of a path: 1 to 255 UTF-16 units and no backslash.
bool IsKeyName(WStringView name) {
    return !name.empty() && name.size() <= kMaxKeyNameLength && name.find(u'\\') == WStringView::npos;
}

bool IsKeyName(std::string_view ansiName) {
    return IsKeyName(AnsiToWide(ansiName));
}

// Registry calls made by work enter Database::Run again while this transaction is open. What work
// returns is handed on as the operation's result.
LONG RegRunInTransaction(const std::function<LONG()>& work) {
    return Database::Run(true, [&](sqlite3*) { return work(); });
}

std::string RegistryUserName() {
    return UserName();
}

std::filesystem::path RegistryPath() {
    return RootFolder() / "registry.db";
}

}  // namespace lk
