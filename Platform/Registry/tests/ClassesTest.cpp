#include "Platform/Registry/tests/RegTestSupport.h"

namespace lk::testing {
namespace {

class ClassesRoot : public FreshRoot {
  protected:
    void TearDown() override {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        FreshRoot::TearDown();
    }

    static WString Read(HKEY root, WStringView path, WStringView name) {
        RegKey key;
        WString text;
        if (key.Open(root, path) != ERROR_SUCCESS || key.ReadString(name, text) != ERROR_SUCCESS)
            return u"<none>";
        return text;
    }
};

TEST_F(ClassesRoot, IsTheUsersClassesOverTheMachines) {
    RegKey machine = MakeKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\.tif");
    ASSERT_EQ(machine.WriteString(u"", u"machine"), ERROR_SUCCESS);
    ASSERT_EQ(machine.WriteString(u"Content Type", u"image/tiff"), ERROR_SUCCESS);
    MakeKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\.tif\\OpenWith");
    RegKey user = MakeKey(HKEY_CURRENT_USER, u"Software\\Classes\\.TIF");
    ASSERT_EQ(user.WriteString(u"", u"user"), ERROR_SUCCESS);
    MakeKey(HKEY_CURRENT_USER, u"Software\\Classes\\.tif\\ShellNew");
    MakeKey(HKEY_CURRENT_USER, u"Software\\Classes\\.tif\\openwith");

    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u".tif", u""), u"user");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u".tif", u"Content Type"), u"image/tiff");
    RegKey merged;
    ASSERT_EQ(merged.Open(HKEY_CLASSES_ROOT, u".tif"), ERROR_SUCCESS);
    EXPECT_EQ(SubkeyNames(merged), (std::vector<WString>{u"openwith", u"ShellNew"}));
    EXPECT_EQ(ValueNames(merged), (std::vector<WString>{u"", u"Content Type"}));

    // A write goes to the user's layer where the key is there, else to the machine's.
    ASSERT_EQ(merged.WriteString(u"Written", u"w"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_CURRENT_USER, u"Software\\Classes\\.tif", u"Written"), u"w");
    ASSERT_EQ(MakeKey(HKEY_CLASSES_ROOT, u"CLSID\\{1}").WriteString(u"", u"server"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\CLSID\\{1}", u""), u"server");
    EXPECT_EQ(Read(HKEY_CURRENT_USER, u"Software\\Classes\\CLSID\\{1}", u""), u"<none>");

    // Deleting through the view removes the user's key first, uncovering the machine's.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u".tif"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u".tif", u""), u"machine");
}

TEST_F(ClassesRoot, PerUserOverrideSendsEverythingToTheUsersClasses) {
    ASSERT_EQ(MakeKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\Machine.Only").WriteString(u"", u"m"),
              ERROR_SUCCESS);
    {
        RegKey userClasses = MakeKey(HKEY_CURRENT_USER, u"Software\\Classes");
        ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, userClasses.Handle()), ERROR_SUCCESS);
    }  // the override outlives the handle it was made from
    ASSERT_EQ(MakeKey(HKEY_CLASSES_ROOT, u"CLSID\\{2}\\InprocServer32").WriteString(u"", u"lib.so"),
              ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_CURRENT_USER, u"Software\\Classes\\CLSID\\{2}\\InprocServer32", u""), u"lib.so");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\CLSID\\{2}\\InprocServer32", u""), u"<none>");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u"Machine.Only", u""), u"<none>");

    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u"Machine.Only", u""), u"m");
    EXPECT_EQ(Read(HKEY_CLASSES_ROOT, u"CLSID\\{2}\\InprocServer32", u""), u"lib.so");
    EXPECT_EQ(RegOverridePredefKey(reinterpret_cast<HKEY>(0x1234), nullptr), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace lk::testing
