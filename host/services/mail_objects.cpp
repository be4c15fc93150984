/*
 * Answers requests for mail windows and attachment dialogs without showing anything. One shared
 * object records each window it is asked to open, while the dialogs are registered by class id and
 * built on request for a parent. A dialog's StartUp runs whileOpen first and reads the choices in
 * AttachmentDialogs afterwards, so a choice changed by that callback still counts.
 */
#include "host/services/mail_objects.h"

#include "host/services/blocks.h"
#include "host/services/object_factory.h"

#include <plinth/webbridge/web_process.h>

namespace host {
namespace {

class Dialog : public CFunctionObjEx {
public:
    Dialog(SampleHost& host, CFunctionObj* parent)
        : CFunctionObjEx(parent), m_host(host), m_user(host.Get<AttachmentDialogs>()) {}

protected:
    SampleHost& m_host;
    AttachmentDialogs& m_user;
};

class BlockSelector : public Dialog {
public:
    using Dialog::Dialog;

    // Another kind of selection, or none given, is refused before whileOpen runs. The result says
    // only that a block number was chosen; GetParam looks the block up.
    long StartUp(tagObjStartup* startup) override {
        CComboParamParser parameters(startup->parameters);
        const tagParamItem* kind = parameters.GetParam(IDOBJP_SELKIND);
        if (!kind || static_cast<tagLongParam*>(kind->pValue)->value != BLOCKKIND_SELF_SELECTED)
            return OBJR_NOTSUPPORTED;
        m_user.whileOpen();
        return m_user.chosenBlock ? OBJR_OK : OBJR_NOTDONE;
    }

    long GetParam(unsigned long id, void* value) override {
        if (id != IDOBJP_SELBLOCK)
            return Dialog::GetParam(id, value);
        // The count is the caller's room on entry and the number of blocks written on return: room
        // for 5 comes back as 1. It becomes 0 without room, without a choice or when Blocks lacks
        // the chosen number, and the result is still OBJR_OK.
        auto& chosen = *static_cast<tagSelectedBlocksParam*>(value);
        const Block* block = m_user.chosenBlock ? m_host.Get<Blocks>().Find(*m_user.chosenBlock) : nullptr;
        chosen.count = block && chosen.count > 0 ? 1 : 0;
        if (chosen.count > 0)
            chosen.items[0] = block->info;
        return OBJR_OK;
    }
};

class FormulaSelector : public Dialog {
public:
    using Dialog::Dialog;

    long StartUp(tagObjStartup*) override {
        m_user.whileOpen();
        auto* bridge = dynamic_cast<CWebProcess*>(m_parent);
        // A copy, so the name and source passed on stay valid even if the choice changes during
        // the call.
        auto formula = m_user.chosenFormula;
        if (!bridge || !formula)
            return OBJR_NOTDONE;
        return bridge->AddAttachData(ATTACHTYPE_FORMULA, formula->name.c_str(), formula->source.data(),
                                     static_cast<long>(formula->source.size()), nullptr);
    }
};

// Like a real dialog, it keeps the caller's pointer and reads the formula only once the user has agreed.
class FormulaInstaller : public Dialog {
public:
    using Dialog::Dialog;

    long SetParam(unsigned long id, void* value) override {
        if (id != IDOBJP_APPLYFORMULA)
            return Dialog::SetParam(id, value);
        const auto& formula = *static_cast<tagMailAttachParam*>(value);
        // Only a view: the caller's buffer must live until StartUp has copied it into
        // installedFormulas, and changes made to it during whileOpen are installed too.
        m_source = {formula.data, static_cast<size_t>(formula.length)};
        return OBJR_OK;
    }

    long StartUp(tagObjStartup*) override {
        m_user.whileOpen();
        m_user.installedFormulas.emplace_back(m_source);
        return OBJR_OK;
    }

private:
    std::string_view m_source;
};

template <class Class>
void AddDialog(SampleHost& host, DWORD classId) {
    host.Get<ObjectFactory>().AddClass(classId,
                                       [&host](CFunctionObj* parent) { return std::make_unique<Class>(host, parent); });
}

} // namespace

MailWindows::MailWindows(SampleHost& host) : m_host(host) {
    host.Get<ObjectFactory>().Share(CLASSID_MAIL, this);
}

long MailWindows::SetParam(unsigned long id, void* value) {
    if (id == IDOBJP_MAILLARKWND) {
        m_host.Record(openedProducts, *static_cast<tagTempRightParam*>(value));
    } else if (id >= IDOBJP_MAILOPEN && id <= IDOBJP_MAILRETURNWND) {
        // Every id in this range is read as the same record, so a new id between the two bounds
        // must use it as well.
        const auto& request = *static_cast<tagMailWindowParam*>(value);
        m_host.Record(opened, {id, std::wstring(request.text, request.length)});
    } else {
        return CFunctionObjEx::SetParam(id, value);
    }
    return OBJR_OK;
}

AttachmentDialogs::AttachmentDialogs(SampleHost& host) {
    AddDialog<BlockSelector>(host, CLASSID_SELECT_BLOCK);
    AddDialog<FormulaSelector>(host, CLASSID_SELECT_FORMULA);
    AddDialog<FormulaInstaller>(host, CLASSID_APPLY_FORMULA);
}

} // namespace host
