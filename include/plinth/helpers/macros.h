// Filling the placeholders of a text, such as a web address, from the settings.
#pragma once

#include <plinth/base.h>

#include <string>

// Replaces each "[M:name]". The names are QSID, ACCOUNT, those of the global section MReplace (lines of
// "name,section,key[,type]", read once) and the keys of the memory store's section WEB_SEC. A macro without a value
// stays as it is.
PLINTH_API void MacroReplace(std::wstring& text);
