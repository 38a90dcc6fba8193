/*
 * Tests the COM object base, aggregation and the class table with a small dog class of two
 * interfaces. Objects are made directly or through a class factory, queried for their interfaces
 * and released again. The module's lock count ties the tests together: a live object raises it,
 * and it must be back at zero at the end, so a leaked reference shows up as a failure.
 */
#include <gtest/gtest.h>

#include "Platform/Com/ClassTable.h"
#include "Platform/Com/ComPtr.h"

namespace {

using namespace lk::com;

struct IAnimal : IDispatch {
    static constexpr IID iid = MakeGuid("{11111111-0000-0000-0000-000000000001}");
    virtual HRESULT Legs(LONG* legs) = 0;
};
// Base names the parent interface; the first test asks a dog for IAnimal as well as for IDog.
struct IDog : IAnimal {
    using Base = IAnimal;
    static constexpr IID iid = MakeGuid("{11111111-0000-0000-0000-000000000002}");
    virtual HRESULT Bark() = 0;
};
struct IOwner : IUnknown {
    static constexpr IID iid = MakeGuid("{11111111-0000-0000-0000-000000000003}");
    virtual HRESULT Name(BSTR* name) = 0;
};

// IDog and IOwner each bring their own IUnknown base, so one dog has two IUnknown addresses, and
// QueryInterface must settle on one of them.
class CDog : public ComObject<CDog, IDog, IOwner> {
  public:
    // Needed for the aggregation test, which creates a dog with an outer object.
    static constexpr bool aggregatable = true;
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT Legs(LONG* legs) override {
        *legs = 4;
        return S_OK;
    }
    HRESULT Bark() override { return S_OK; }
    HRESULT Name(BSTR* name) override {
        *name = nullptr;
        return S_OK;
    }
};

TEST(ComObject, AnswersItsInterfacesAndTheirBases) {
    ComPtr<IDog> dog;
    ASSERT_EQ(CreateObject<CDog>(nullptr, IDog::iid, dog.AsOut()), S_OK);
    EXPECT_EQ(module_local::LockCount(), 1);
    for (const IID& iid : {IUnknown::iid, IDispatch::iid, IAnimal::iid, IDog::iid, IOwner::iid}) {
        ComPtr<IUnknown> p;
        EXPECT_EQ(dog->QueryInterface(iid, p.AsOut()), S_OK);
    }
    // COM compares objects by their IUnknown pointer, so asking through either interface must give
    // the same address.
    ComPtr<IUnknown> a, b;
    ComPtr<IOwner> owner;
    dog.As(&owner);
    dog->QueryInterface(IID_IUnknown, a.AsOut());
    owner->QueryInterface(IID_IUnknown, b.AsOut());
    EXPECT_EQ(a, b);  // one identity
    ComPtr<IClassFactory> none;
    EXPECT_EQ(dog->QueryInterface(IID_IClassFactory, none.AsOut()), E_NOINTERFACE);
    EXPECT_EQ(dog->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    // Every pointer has to go before the count is read, as one remaining reference keeps the dog
    // alive.
    dog.Reset();
    a.Reset();
    b.Reset();
    owner.Reset();
    EXPECT_EQ(module_local::LockCount(), 0);
}

// An outer object that holds an aggregated dog and hands out its interfaces.
class COuter : public ComObject<COuter, IOwner> {
  public:
    HRESULT Name(BSTR* name) override {
        *name = SysAllocString(u"outer");
        return S_OK;
    }
    // IDog is not among this class's own interfaces, so it is passed to the inner object, which
    // must have been created by then. Requests for IUnknown stay here, which makes the outer
    // object the identity.
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (riid == IDog::iid)
            return inner_->QueryInterface(riid, object);
        return ComObject::QueryInterface(riid, object);
    }
    ComPtr<IUnknown> inner_;
};

TEST(ComObject, AggregatedObjectPassesIdentityToTheOuter) {
    COuter* outer = MakeObject<COuter>();
    ASSERT_EQ(CreateObject<CDog>(outer, IID_IUnknown, outer->inner_.AsOut()), S_OK);
    ComPtr<IDog> dog;
    // With an outer object, only IUnknown may be asked for at creation, because the outer needs
    // the inner object's own IUnknown to control its lifetime.
    EXPECT_EQ(CreateObject<CDog>(outer, IDog::iid, dog.AsOut()), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(outer->QueryInterface(IDog::iid, dog.AsOut()), S_OK);
    ComPtr<IUnknown> identity;
    dog->QueryInterface(IID_IUnknown, identity.AsOut());
    EXPECT_EQ(identity.Get(), static_cast<IUnknown*>(outer));
    identity.Reset();
    dog.Reset();
    // The last reference to the outer goes here; its inner_ member then releases the dog, and the
    // count falls to zero.
    outer->Release();
    EXPECT_EQ(module_local::LockCount(), 0);
}

TEST(ClassTable, HandsOutFactoriesForKnownClassesOnly) {
    const CLSID dogClass = MakeGuid("{11111111-0000-0000-0000-0000000000AA}");
    const ClassEntry classes[] = {Class<CDog>(dogClass)};
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(module_local::GetClassObject(classes, GUID_NULL, IID_IClassFactory, factory.AsOut()),
              CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(module_local::GetClassObject(classes, dogClass, IID_IClassFactory, factory.AsOut()), S_OK);
    // A factory that is merely held does not keep the module loaded; a live object or
    // LockServer(TRUE) does, as the next steps show.
    EXPECT_EQ(module_local::CanUnloadNow(), S_OK);
    ComPtr<IDog> dog;
    ASSERT_EQ(factory->CreateInstance(nullptr, IDog::iid, dog.AsOut()), S_OK);
    EXPECT_EQ(module_local::CanUnloadNow(), S_FALSE);
    dog.Reset();
    factory->LockServer(TRUE);
    EXPECT_EQ(module_local::CanUnloadNow(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(module_local::CanUnloadNow(), S_OK);
}

}  // namespace
