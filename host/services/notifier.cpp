/*
 * Stands in for the terminal's notifier and command tables: it records what function objects send,
 * post and command, and acts on a few of the messages. Sent messages are handled at once, while
 * reactions to posted ones go through the message loop, after the caller has returned. Releasing
 * an object comes back here too, and clears it from the roots, the active view, the timers and the
 * data feed.
 */
#include "host/services/notifier.h"

#include "host/services/data_feed.h"
#include "host/services/timers.h"

#include <classlib/string.h>

namespace host {
namespace {

OpenedView CopyOpenedView(const Message& message) {
    OpenedView view{reinterpret_cast<const wchar_t*>(message.lParam)};
    const CComboParamParser parameters(*reinterpret_cast<const tagComboParam*>(message.wParam));
    for (int index = 0; index < parameters.Count(); ++index) {
        const auto* record = static_cast<const BYTE*>(parameters[index].pValue);
        // Each record begins with a DWORD that holds its own length in bytes, that DWORD included:
        // a record that starts with 12 is copied as 12 bytes.
        view.parameters[parameters[index].nID].assign(record, record + *reinterpret_cast<const DWORD*>(record));
    }
    return view;
}

} // namespace

Notifier::Notifier(SampleHost& host) : m_host(host), m_loop(host.Get<MessageLoop>()) {
    host.Publish<_IMarketIntra>();
    table<_IMarketIntra>.pNotifier = &table<_INotifierFuncs>;
    table<_IMarketIntra>.pCommand = &table<_ICommandFuncs>;

    HOST_OFFER(host, _INotifierFuncs, SendComboCmd, [this](auto... words) { return Send({words...}); });
    HOST_OFFER(host, _INotifierFuncs, PostMsg, [this](auto... words) { return Post({words...}); });
    HOST_OFFER(host, _INotifierFuncs, ObjReleased, [this](CFunctionObj* object) { return Forget(object); });
    HOST_OFFER(host, _INotifierFuncs, GetActiveView, [this](CFunctionObj** view) {
        *view = CFunctionObjEx::IsFuncObj(activeView) ? activeView : nullptr;
        return *view ? OBJR_OK : OBJR_ERROR;
    });
    HOST_OFFER(host, _ICommandFuncs, ExecCommand, [this](const wchar_t* command) {
        m_host.Record(commands, command);
        return OBJR_OK;
    });
}

long Notifier::Send(const Message& message) {
    m_host.Record(sent, message);
    if (message.message == MSG_POPUPWEBWND)
        m_host.Record(poppedUpAddresses, std::wstring(util::ViewOf(reinterpret_cast<const wchar_t*>(message.wParam))));
    if (message.message == MSG_GOTOVIEW) {
        // The copy is made while the sender's records still exist, so the recorded view can be
        // read long after the command.
        const OpenedView view = CopyOpenedView(message);
        m_host.Record(openedViews, view);
        if (onViewOpened)
            onViewOpened(view);
    }
    return OBJR_OK;
}

long Notifier::Post(const Message& message) {
    m_host.Record(posted, message);
    // Roots are looked up when the broadcast runs, so one released in the meantime is left out.
    if (message.message == MSG_CFGCHANGED && !m_roots.empty())
        m_loop.Later([this, message] { Broadcast(message); });
    if (message.message == MSG_WANTEDMARKETSCHANGED && onWantsChanged)
        m_loop.Later(onWantsChanged);
    return OBJR_OK;
}

void Notifier::Broadcast(const Message& message) {
    // Handling the change may release roots or add new ones, so the loop walks a copy and checks
    // each root against the live set before using it.
    for (CFunctionObj* root : std::set(m_roots)) {
        if (!m_roots.contains(root) || !CFunctionObjEx::IsFuncObj(root))
            continue;
        // The window is asked for before the object handles the message, because the object may be
        // gone afterwards; IsWindow then covers a window that went with it.
        HWND window = nullptr;
        root->GetParam(IDOBJP_HWND, static_cast<void*>(&window));
        root->YkWindowProc(message.message, message.wParam, message.lParam);
        if (IsWindow(window))
            SendMessageW(window, message.message, message.wParam, message.lParam);
    }
}

long Notifier::Forget(CFunctionObj* object) {
    m_roots.erase(object);
    if (activeView == object)
        activeView = nullptr;
    m_host.Get<Timers>().StopAllOf(object);
    m_host.Get<DataFeed>().Unsubscribe(object);
    return OBJR_OK;
}

} // namespace host
