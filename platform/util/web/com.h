// The little COM that a page needs: objects that we implement, variants, and calls by name.
#pragma once

#include <classlib/base.h>

#include <ole2.h>
#include <wrl/client.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace util::web {

using Microsoft::WRL::ComPtr;

// Keeps OLE started on this thread.
class OleScope {
public:
    OleScope() = default;
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    ~OleScope() {
        if (m_started)
            OleUninitialize();
    }

private:
    bool m_started = SUCCEEDED(OleInitialize(nullptr));
};

// Reference counting and QueryInterface for an object that is used on one thread.
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        if (!Offer<IUnknown, First>(id, object) && !Offer<First>(id, object) && !(Offer<Others>(id, object) || ...))
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    template <class Interface, class Through = Interface>
    bool Offer(REFIID id, void** object) {
        if (id == __uuidof(Interface))
            *object = static_cast<Interface*>(static_cast<Through*>(this));
        return *object != nullptr;
    }

    ULONG m_references = 0;
};

template <class Object, class... Args>
ComPtr<Object> MakeCom(Args&&... args) {
    return ComPtr<Object>(new Object(std::forward<Args>(args)...));
}

// Null when the object is null or lacks the interface.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(IID_PPV_ARGS(result.GetAddressOf()));
    return result;
}

template <class Interface>
ComPtr<Interface> CreateCom(REFCLSID classId) {
    ComPtr<Interface> result;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(result.GetAddressOf()));
    return result;
}

// Owns its value, and adds nothing to the layout, so that an array of these is an argument list.
struct Variant : VARIANT {
    Variant() : VARIANT{} {}
    explicit Variant(std::wstring_view text);
    explicit Variant(long number);
    explicit Variant(bool truth);
    explicit Variant(IDispatch* object);
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }

    // Null unless the value is an object.
    IDispatch* Object() const { return vt == VT_DISPATCH ? pdispVal : nullptr; }
};

// The arguments of a call, which COM keeps last first.
class Arguments {
public:
    explicit Arguments(std::vector<Variant> inOrder = {});
    DISPPARAMS Params() { return {m_reversed.data(), nullptr, static_cast<UINT>(m_reversed.size()), 0}; }

private:
    std::vector<Variant> m_reversed;
};

// The value of the index-th argument from the left; empty when it was left out.
Variant ArgumentAt(const DISPPARAMS& params, UINT index);

// The value as script would write it; nothing for null and undefined.
std::optional<std::wstring> TextOf(const VARIANT& value);
// 0 for anything but a number.
long NumberOf(const VARIANT& value);

// Empty when the object is null or has no such property.
Variant GetProperty(IDispatch* object, std::wstring_view name);
// Adds the property to a script object that lacks it.
void PutProperty(IDispatch* object, std::wstring_view name, Variant value);
// Nothing when the function is null or throws.
std::optional<Variant> CallFunction(IDispatch* function, Arguments arguments);

// An object that hands every call to `handler`. Script calls it as a function, or its one `method` if it has one.
using DispatchHandler = std::function<Variant(DISPID member, DISPPARAMS& params)>;
ComPtr<IDispatch> MakeDispatch(DispatchHandler handler, std::wstring_view method = {}, REFIID alias = IID_IDispatch);

} // namespace util::web
