// The clipboard. Each function opens it for the given owner window and closes it again.
#pragma once

#include <classlib/base.h>

// Whether the clipboard holds a picture and no text that a page would paste instead.
BOOL CanPasteBitmapOnly(HWND owner);
// Saves in the format whose MIME type the extension names, else as JPEG. `size` may be null.
BOOL SaveClipboardBitmapToFile(HWND owner, const wchar_t* path, SIZE* size);
// Replaces the clipboard's content by the fragment in "HTML Format". An empty one is refused.
BOOL SetClipboardHtml(HWND owner, const wchar_t* fragment);

// `size` brings the buffer's room and takes back the bytes copied; without a buffer, the size of the data.
BOOL GetClipboardDataOf(HWND owner, UINT format, void* buffer, DWORD* size);
BOOL IsClipboardFormatReady(HWND owner, UINT format);
// Replaces the clipboard's content by a copy of the bytes. With size 0, `data` is a handle that the clipboard takes.
BOOL SetClipboardDataOf(HWND owner, UINT format, const void* data, DWORD size);
BOOL ClearClipboard(HWND owner);
