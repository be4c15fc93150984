// The host's notifier and command interpreter: what is sent and posted to the terminal, and its active view.
#pragma once

#include "host/services/message_loop.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <set>

namespace host {

struct Message {
    UINT message;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const Message&) const = default;
};

// A MSG_GOTOVIEW command, with a copy of each parameter's record.
struct OpenedView {
    std::wstring name;
    std::map<int, std::vector<BYTE>> parameters;

    template <class Record>
    const Record& Parameter(int id) const {
        return *reinterpret_cast<const Record*>(parameters.at(id).data());
    }
};

class Notifier : public Service {
public:
    explicit Notifier(SampleHost& host);

    // Change broadcasts go down the tree of each root, and to its window, until it is released.
    void AddRoot(CFunctionObj& root) { m_roots.insert(&root); }

    CFunctionObj* activeView = nullptr;
    // Called when a MSG_GOTOVIEW command has been carried out.
    std::function<void(const OpenedView&)> onViewOpened;
    // Called from the message loop when MSG_WANTEDMARKETSCHANGED has been posted.
    std::function<void()> onWantsChanged;

    std::vector<Message> posted;
    std::vector<Message> sent;
    std::vector<OpenedView> openedViews;
    std::vector<std::wstring> poppedUpAddresses;
    std::vector<std::wstring> commands;

private:
    long Send(const Message& message);
    long Post(const Message& message);
    void Broadcast(const Message& message);
    long Forget(CFunctionObj* object);

    SampleHost& m_host;
    MessageLoop& m_loop;
    std::set<CFunctionObj*> m_roots;
};

} // namespace host
