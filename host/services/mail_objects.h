// The objects that mail pages drive: the mail windows, and the dialogs on blocks and formulas. They show nothing.
#pragma once

#include "host/sample_host.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/helpers/product_applications.h>

#include <optional>

namespace host {

// The shared mail object, which only notes the windows that it is asked for.
class MailWindows : public Service, public CFunctionObjEx {
public:
    explicit MailWindows(SampleHost& host);

    long SetParam(unsigned long id, void* value) override;

    // The parameter, and the page's text.
    std::vector<std::pair<DWORD, std::wstring>> opened;
    std::vector<tagTempRightParam> openedProducts;

private:
    SampleHost& m_host;
};

// The dialogs answer as a user would who makes these choices; without a choice the user cancels.
class AttachmentDialogs : public Service {
public:
    struct Formula {
        std::wstring name;
        std::string source;
    };

    explicit AttachmentDialogs(SampleHost& host);

    std::optional<WORD> chosenBlock = 2;
    std::optional<Formula> chosenFormula = Formula{L"五日均线", "MA5:MA(CLOSE,5);"};
    // Runs while a dialog is open, as page calls and timers would.
    std::function<void()> whileOpen = [] {};

    std::vector<std::string> installedFormulas;
};

} // namespace host
