// A function object that shows its protected side and notes what happens to it.
#pragma once

#include <plinth/funcobj.h>

#include <cwchar>
#include <functional>
#include <string>

namespace test {

class Probe : public CFunctionObjEx {
public:
    using CFunctionObjEx::CFunctionObjEx;

    using CFunctionObjEx::CancelPrepareData;
    using CFunctionObjEx::CheckRight;
    using CFunctionObjEx::CheckRights;
    using CFunctionObjEx::DeleteData;
    using CFunctionObjEx::KillYkTimer;
    using CFunctionObjEx::LoginQSSrv;
    using CFunctionObjEx::OnYkObjEvent;
    using CFunctionObjEx::SetParentPointer;
    using CFunctionObjEx::SetYkTimer;

    using CFunctionObjEx::m_backgroundColor;
    using CFunctionObjEx::m_changeFlags;
    using CFunctionObjEx::m_children;
    using CFunctionObjEx::m_environment;
    using CFunctionObjEx::m_parent;

    long GetParam(unsigned long id, void* value) override {
        return onGetParam && onGetParam(id, value) ? OBJR_OK : CFunctionObjEx::GetParam(id, value);
    }
    long PrepareData(unsigned short type, void* request, tagPrepairParamAttr* attributes,
                     CFunctionObj* requester) override {
        lastRequester = requester;
        return CFunctionObjEx::PrepareData(type, request, attributes, requester);
    }
    long ListenerFunc(unsigned eventId, void*, CFunctionObj*) override {
        Note("event" + std::to_string(eventId));
        return 0;
    }
    void ReInitConf() override {
        CFunctionObjEx::ReInitConf();
        Note("reinit");
    }
    void RefreshView(bool) override { Note("refresh"); }
    void OnHide() override { Note("hide"); }
    void OnRefreshData() override { Note("data"); }
    void OnYkTimer(unsigned id, unsigned) override { Note("tick" + std::to_string(id)); }
    int OnYkObjUpdateCommand(void*) override {
        Note("update");
        return kUpdateAnswer;
    }
    void OnNotifyPlugin(const wchar_t* text, unsigned data) override {
        Note("plugin" + std::to_string(std::wcslen(text)) + "," + std::to_string(data));
    }

    static constexpr int kUpdateAnswer = 3;

    // What has happened since the last look, separated by blanks.
    std::string Happened() { return std::exchange(m_notes, {}); }

    // Answers true for a parameter that it has dealt with.
    std::function<bool(unsigned long id, void* value)> onGetParam;
    std::function<void()> onNote;
    CFunctionObj* lastRequester = nullptr;

private:
    void Note(const std::string& what) {
        m_notes += (m_notes.empty() ? "" : " ") + what;
        if (const auto action = onNote)
            action();
    }

    std::string m_notes;
};

// The root of a page, which answers the environment as one of the host's objects does.
class PageRoot : public Probe {
public:
    explicit PageRoot(const std::wstring& pageName) {
        onGetParam = [pageName](unsigned long id, void* value) {
            if (id == IDOBJP_ENVIRONMENT)
                pageName.copy(static_cast<tagObjEnvironment*>(value)->pageName, pageName.size());
            return id == IDOBJP_ENVIRONMENT;
        };
    }
};

// The pointer as it travels through a void*.
inline CFunctionObj* AsObj(CFunctionObjEx& object) {
    return &object;
}

} // namespace test
