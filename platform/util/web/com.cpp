#include "util/web/com.h"

#include <classlib/boundary.h>
#include <util/text.h>

#include <dispex.h>

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace util::web {
namespace {

static_assert(sizeof(Variant) == sizeof(VARIANT));

class HandlerObject : public ComObject<IDispatch> {
public:
    HandlerObject(DispatchHandler handler, std::wstring_view method, REFIID alias)
        : m_handler(std::move(handler)), m_method(method), m_alias(alias) {}

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        return ComObject::QueryInterface(id == m_alias ? IID_IDispatch : id, object);
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        const bool known = count == 1 && EqualsNoCase(names[0], m_method);
        std::fill_n(ids, count, known ? kMethodId : DISPID_UNKNOWN);
        return known ? S_OK : DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        if (!(flags & DISPATCH_METHOD) || !params)
            return DISP_E_MEMBERNOTFOUND;
        const ComPtr<IDispatch> keepAlive(this);
        return Guarded(E_FAIL, [&] {
            Variant answer = m_handler(member, *params);
            if (result)
                *result = std::exchange<VARIANT>(answer, {});
            return S_OK;
        });
    }

private:
    static constexpr DISPID kMethodId = 1;

    DispatchHandler m_handler;
    std::wstring m_method;
    IID m_alias;
};

// The system's own conversion stops at 15 digits and follows the user's locale.
std::wstring ShortestText(double number) {
    constexpr size_t kLongestFixedDouble = 400;
    std::array<char, kLongestFixedDouble> digits;
    char* const begin = digits.data();
    return {begin, std::to_chars(begin, begin + digits.size(), number, std::chars_format::fixed).ptr};
}

} // namespace

Variant::Variant(std::wstring_view text) : Variant() {
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

Variant::Variant(long number) : Variant() {
    vt = VT_I4;
    lVal = number;
}

Variant::Variant(bool truth) : Variant() {
    vt = VT_BOOL;
    boolVal = truth ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(IDispatch* object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant::Variant(const Variant& other) : Variant() {
    VariantCopy(this, const_cast<Variant*>(&other));
}

Arguments::Arguments(std::vector<Variant> inOrder)
    : m_reversed(std::make_move_iterator(inOrder.rbegin()), std::make_move_iterator(inOrder.rend())) {}

Variant ArgumentAt(const DISPPARAMS& params, UINT index) {
    Variant value;
    if (index + params.cNamedArgs < params.cArgs)
        VariantCopyInd(&value, &params.rgvarg[params.cArgs - 1 - index]);
    return value;
}

std::optional<std::wstring> TextOf(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_ERROR:
        return std::nullopt;
    case VT_BSTR:
        return std::wstring(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)));
    case VT_BOOL:
        return value.boolVal ? L"true" : L"false";
    case VT_R8:
        if (std::isfinite(value.dblVal))
            return ShortestText(value.dblVal);
        return std::isnan(value.dblVal) ? L"NaN" : value.dblVal < 0 ? L"-Infinity" : L"Infinity";
    default:
        Variant text;
        VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, VT_BSTR);
        return TextOf(text);
    }
}

long NumberOf(const VARIANT& value) {
    Variant number;
    return SUCCEEDED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_I4)) ? number.lVal : 0;
}

Variant GetProperty(IDispatch* object, std::wstring_view name) {
    Variant value;
    Variant key(name);
    DISPID member = DISPID_UNKNOWN;
    DISPPARAMS none{};
    if (object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, &key.bstrVal, 1, LOCALE_USER_DEFAULT, &member)))
        object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
    return value;
}

void PutProperty(IDispatch* object, std::wstring_view name, Variant value) {
    const auto expando = Query<IDispatchEx>(object);
    DISPID member = DISPID_UNKNOWN;
    if (!expando || FAILED(expando->GetDispID(Variant(name).bstrVal, fdexNameEnsure | fdexNameCaseSensitive, &member)))
        return;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &put, 1, 1};
    expando->InvokeEx(member, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

std::optional<Variant> CallFunction(IDispatch* function, Arguments arguments) {
    Variant result;
    DISPPARAMS params = arguments.Params();
    if (!function || FAILED(function->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                             &result, nullptr, nullptr)))
        return std::nullopt;
    return result;
}

ComPtr<IDispatch> MakeDispatch(DispatchHandler handler, std::wstring_view method, REFIID alias) {
    return MakeCom<HandlerObject>(std::move(handler), method, alias).Get();
}

} // namespace util::web
