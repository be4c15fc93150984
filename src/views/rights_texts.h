// What the placeholders say.
#pragma once

namespace plinth {

inline constexpr wchar_t kNoRightsText[] = L"您没有相应产品的权限，不能查看当前内容！";
inline constexpr wchar_t kNotSupportedText[] = L"该商品不支持";

} // namespace plinth
